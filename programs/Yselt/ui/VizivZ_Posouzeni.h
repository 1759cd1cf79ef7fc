#pragma once
// The abutment's overall-verification mode: the active stage's verification records as tabs,
// each with the construction state it verifies, whether sliding is checked, the soil parameters
// and the coefficients of the computed forces; every change verifies the record again and shows
// the four verdicts. Its layer draws the forces and, in grey, the level the construction state
// stands on or the terrain and the left wing of the service states. Main thread only.

#include "QLZ_Vypocet_Base.h"
#include "TLZ_SpocteneSily.h"

class QCheckBox;
class QComboBox;
class TSubForm_Viziv_Posouzeni;
class TVizivBase;
class TVizivPosouzeni;

namespace velt {
class TWorld;
}

// The grey outline of construction state State in the section: the level of the top without the
// ballast wall (state 0) or the terrain behind the abutment (states 1, 2) and then, when Wing is
// 1 (left) or 0 (right), that wing's outline. Unit names the source of the internal errors: 1 for
// a state outside 0..2, 2 for an unknown terrain type.
void VizivDrawStateOutline(velt::TWorld& World, const TVizivBase& Document, std::int32_t State, int Wing,
                           const char* Unit);

class TLayer_Viziv_Posouzeni : public TLayer_SpocteneSily {
  VELT_POLY_ITEM(TLayer_Viziv_Posouzeni)
 public:
  explicit TLayer_Viziv_Posouzeni(TPolyCollectionAdapter* Adapter);
  // The forces, then the state's outline of the record the frame shows.
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;

  TSubForm_Viziv_Posouzeni* Frame = nullptr;  // while the mode is shown
};

class TSubForm_Viziv_Posouzeni : public TSubForm_Vypocet_Posouzeni {
  Q_OBJECT
 public:
  explicit TSubForm_Viziv_Posouzeni(QWidget* Parent = nullptr);

  TTLPosouzeniList* Records() const override;
  std::unique_ptr<TTLPosouzeni> NewRecord() const override;
  TVizivPosouzeni* CurrentVizivRecord() const;

  void RebuildTabs() override;
  void StoreInputs() override;
  void SelectVerification(std::int32_t Number) override;
  // A changed input, state or sliding check: stored, verified and shown again.
  void InputChanged();
  void BB_PodrobneClick();

  QCheckBox* CB_PosouzeniNaPosun;
  QWidget* PN_4;
  QLabel* LA_StavStav;
  QComboBox* CX_StavebniStav;
  // Under the state: the lengths the forces of the table and the checks are per metre of, and
  // the factors between them.
  QLabel* LA_Delky;

 protected:
  void hideEvent(QHideEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void ShowPreview(velt::report::IVeltVystupPreview* Preview) override;

 private:
  void ShowLengths();
};

// The abutment's texts of the three construction states, in the order of StavebniStav.
const QStringList& VizivConstructionStates();
// The active stage's plain section outline from the geometry, as the other modes show it.
void VizivRestoreSection(TVizivBase* Document);
