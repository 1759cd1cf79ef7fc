#pragma once
// The dialog of one zaruro block: adds blocks on top of the wall (mode 1), inserts them at a
// position (mode 3), both staying open for the next block, or edits one block (mode 2): its fill
// material, width, height, step and the mesh that may overlap into the backfill with its
// anchorage length and capacity. Switching the overlap off and on again brings back what was
// typed. Created, shown modally and freed by the shape frame. Main thread only.

#include "BlockWall.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class TFloatEdit;
class TSubForm_Zaruro_TvarZdi;
class TZaruroBlok;
class TZaruroMaterial;

namespace velt::zaruro {

class TQL_Dlg_1_Blok : public TBlockItemDialog {
  Q_OBJECT
 public:
  explicit TQL_Dlg_1_Blok(TSubForm_Zaruro_TvarZdi* AFrame);

  // Mode 1 and 3 start from Template, mode 2 from block Block; Block is the insert position in
  // mode 3. Another mode raises internal error 1 of "ZaruroZ_1TvarZdi".
  void Setup(std::int32_t AMode, const TZaruroBlok& Template, std::int32_t Block);
  void TakeIn() override;
  void StoreEdit() override;
  void EditsToBlock(TZaruroBlok& Block) const;
  // The anchorage and capacity edits follow the overlap box.
  void UpdateAnchorage();
  // A click of the overlap box: what was typed is kept, then the group follows the box.
  void CB_PresahSiteClick();

  TSubForm_Zaruro_TvarZdi* Frame;
  bool Filling = false;
  // The kept values: width, height, step, anchorage, capacity, overlap.
  double Sirka = 0, Vyska = 0, Odstup = 0, Kotveni = 0, Unosnost = 0;
  bool PresahSite = false;
  QComboBox* CX_MaterialVyplne;
  TFloatEdit *FE_Sirka, *FE_Vyska, *FE_Odstup, *FE_Kotveni, *FE_Unosnost;
  QCheckBox* CB_PresahSite;
  QGroupBox* GB_PresahSite;

 protected:
  void showEvent(QShowEvent* Event) override;
};

}  // namespace velt::zaruro
