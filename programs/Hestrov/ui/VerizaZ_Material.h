#pragma once
// The reinforced-slope program's materials mode ("Materiály"): the document's reinforcement
// materials, which every stage shares, in a read-only grid, and the dialog in which one material
// is entered or edited. The mode has no canvas layer. Main thread only.

#include "QLZ_LayerUi.h"

#include <QDialog>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

class QComboBox;
class TTextEdit;
class QPushButton;
class TCellGrid;
class TFloatEdit;
class TLabelCell;
class TVerizaBase;
class TVerizaMaterial;

namespace velt::veriza {

// What the grid and the dialog hand each other of one material.
struct IO_Material_Rec {
  std::string Nazev;
  double Pevnost = 0;           // short-term strength [kN/m]
  std::int32_t Zivotnost = 0;   // 0 "7", 1 "60 (70)", 2 "120" years
  std::int32_t TypVyrobku = 0;  // 0 to 7
};
// From Material, or from a new material's defaults without one.
IO_Material_Rec MaterialRecord(const TVerizaMaterial* Material);

class TSubForm_VerizaMaterialy : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_VerizaMaterialy(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* Value) override;
  void Refresh() override { Fill(); }
  void Fill();
  std::int32_t MaterialCount() const;

  // "&Přidat", "&Editovat" and "O&dstranit"; the first two answer whether the dialog confirmed.
  bool AddMaterial();
  bool EditMaterial(std::int32_t Row);
  void DeleteMaterials();
  void UpdateButtons();

  TVerizaBase* Document = nullptr;
  TCellGrid* CG_Materialy;
  TLabelCell* LC_Cells[4];
  QPushButton* BB_Pridat;
  QPushButton* BB_Editovat;
  QPushButton* BB_Odstranit;
  // Answers the dialog in the tests instead of showing it (nullptr: shown).
  std::function<int(QDialog&)> ExecuteDialog;

 private:
  bool RunDialog(std::int32_t Mode, std::int32_t Row);
};

// One material. Mode 1 a new material ("&Přidej" appends and keeps the dialog open), 2 editing
// material Index (OK writes it back).
class TVYZ_Dlg_1_Material : public QDialog {
  Q_OBJECT
 public:
  TVYZ_Dlg_1_Material(QWidget* Parent, TSubForm_VerizaMaterialy* AFrame, std::int32_t AMode, std::int32_t AIndex);

  void Load(const IO_Material_Rec& Record);
  IO_Material_Rec Read() const;
  // Appends a material with the dialog's values when every edit is valid.
  bool AddClick();
  void accept() override;

  TSubForm_VerizaMaterialy* Frame;
  std::int32_t Mode;
  std::int32_t Index;

  TTextEdit* ED_Nazev;
  QComboBox* CB_Typ;
  TFloatEdit* FE_Pevnost;
  QComboBox* CB_Zivotnost;
  QPushButton* BB_Pridej;
  QPushButton* BB_OK;
  QPushButton* BB_Storno;

 protected:
  void showEvent(QShowEvent* Event) override;
};

}  // namespace velt::veriza
