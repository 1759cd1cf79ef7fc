#pragma once
// The zaruro wall's materials mode: the document's materials listed by name, the values of the
// focused one beside the list, and the buttons that add, insert, edit and delete materials
// through the one-material dialog. Deleting a material takes it away from every block that uses
// it. The mode has no drawing layer. Main thread only.

#include "QLZ_LayerUi.h"

#include <QWidget>

#include <cstdint>
#include <string>

class QGroupBox;
class QLabel;
class QPushButton;
class TCellGrid;
class TTextEditCell;
class TZaruroBase;
class TZaruroMaterial;

// The one-material dialog's template.
struct TIO_Material_Rec {
  std::string Nazev;
  double Gama = 0, Fi = 0, Soudrznost = 0, PevnostSite = 0, UnosnostSpoje = 0, VzdalenostPricek = 0;
};
TIO_Material_Rec MaterialToRecord(const TZaruroMaterial& Material);
void RecordToMaterial(const TIO_Material_Rec& Record, TZaruroMaterial& Material);

class TSubForm_Zaruro_Material : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Zaruro_Material(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* ADocument) override;
  void Refresh() override;
  void UpdateButtons();
  // The focused material's values beside the list.
  void ShowValues();
  std::int32_t FocusedRow() const;
  // The template of "&Přidat" and "&Vsunout": the focused material's values (or the defaults)
  // named "Materiál číslo " and the next number.
  TIO_Material_Rec Template() const;
  // The dialog of Mode on material Index (the edited one, the insert position; 0 when adding).
  bool OpenDialog(std::int32_t Mode, std::int32_t Index, const TIO_Material_Rec& Template);

  void BB_PridatClick();
  void BB_VsunoutClick();
  void BB_EditovatClick();
  void BB_OdstranitClick();

  TZaruroBase* Document = nullptr;
  bool Updating = false;
  TCellGrid* CG_Materialy;
  TTextEditCell* TC_Nazev;
  QPushButton *BB_Pridat, *BB_Vsunout, *BB_Editovat, *BB_Odstranit;
  QGroupBox *GB_Vypln, *GB_Pletivo;
  QLabel *LA_Gama, *LA_Fi, *LA_Soudrznost, *LA_PevnostSite, *LA_VzdalenostPricek, *LA_UnosnostSpoje;
  QLabel* LA_UnosnostSpoje_1;
  QLabel* LA_U_UnosnostSpoje;

 protected:
  void resizeEvent(QResizeEvent* Event) override;

 private:
  // A material's blocks lose it, then the material goes.
  void DeleteMaterial(std::int32_t Index);
};
