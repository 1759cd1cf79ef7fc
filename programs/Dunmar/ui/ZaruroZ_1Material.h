#pragma once
// The dialog of one zaruro material: adds materials (mode 1), inserts them at a position (mode
// 3), both staying open for the next one, or edits one (mode 2); its help button shows the input
// help of the materials. Created, shown modally and freed by the materials frame. Main thread only.

#include "BlockWall.h"
#include "ZaruroZ_Material.h"

class QLineEdit;
class TFloatEdit;

class TQL_Dlg_1_Material : public TBlockItemDialog {
  Q_OBJECT
 public:
  explicit TQL_Dlg_1_Material(TSubForm_Zaruro_Material* AFrame);

  // Another mode raises internal error 1 of "ZaruroZ_1Material".
  void Setup(std::int32_t AMode, const TIO_Material_Rec& Template, std::int32_t AIndex);
  void TakeIn() override;
  void StoreEdit() override;
  TIO_Material_Rec Edits() const;
  void BB_NapovedaClick();

  TSubForm_Zaruro_Material* Frame;
  QLineEdit* TE_Nazev;
  TFloatEdit *FE_Vypln_Gama, *FE_Vypln_fi, *FE_Vypln_Soudrznost, *FE_Pletivo_Pevnost, *FE_VzdalenostSvislychSiti,
      *FE_UnosnostSpiral;
  QPushButton* BB_Napoveda;

 protected:
  void showEvent(QShowEvent* Event) override;
};
