#pragma once
// The abutment's design mode: the active stage's design records as tabs, each naming a place
// (ballast wall, working joint, stem, toe, wings), a construction state, the coefficients of the
// computed forces and the section's reinforcement; every change designs the record again and shows
// its two verdicts. Its layer draws the forces, the joint's depth, the toe's section and, in grey,
// the state's level or terrain and the wing checked. Main thread only.

#include "TLZ_SpocteneSily.h"
#include "WallRecords.h"

#include <QStringList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class TFloatEdit;
class TIntEdit;
class TIndexLabel;
class TSubForm_Viziv_Dimenzace;
class TVizivDimenzace;

class TLayer_Viziv_Dimenzace : public TLayer_SpocteneSily {
  VELT_POLY_ITEM(TLayer_Viziv_Dimenzace)
 public:
  explicit TLayer_Viziv_Dimenzace(TPolyCollectionAdapter* Adapter);
  // Nothing without a record; one item for a wing, whose design leaves no forces; else the forces.
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;

  TSubForm_Viziv_Dimenzace* Frame = nullptr;  // while the mode is shown
};

class TSubForm_Viziv_Dimenzace : public TSubForm_WallRecords {
  Q_OBJECT
 public:
  explicit TSubForm_Viziv_Dimenzace(QWidget* Parent = nullptr);

  TVizivDimenzace* CurrentVizivRecord() const;
  // The place texts by Misto; internal error 8 for a place outside 0..6.
  static QString PlaceText(std::int32_t Place);
  // 0..5 for the first six texts, 6 for any other.
  static std::int32_t PlaceFromText(const QString& Text);
  std::int32_t PlaceFromCombo() const;
  bool IsPlaceOffered(std::int32_t Place) const;
  // Whether the toe is offered (and so drawn) for the record shown.
  bool HasToe() const { return FToe; }

  void RebuildTabs() override;
  void StoreInputs() override;
  void SelectVerification(std::int32_t Number) override;
  void ShowResults(std::int32_t Number) override;
  void EnableRecordControls(bool Enabled) override;
  TTLDimenzace* NewRecord() const override;
  TTLDimenzace* CopyRecord(const TTLDimenzace& Record) const override;
  TFloatList& Koeficienty(TTLDimenzace& Record) const override;
  void Check(std::int32_t Number, velt::report::IVeltVystup* Viewer) override;

  void UpdatePlaceRows();
  void UpdateReinforcementGroup();
  void CX_MistoChange();
  void CB_VyztuzeniClick();

  QWidget* PN_3;
  QLabel* LA_StavStav;
  QComboBox* CX_StavebniStav;
  QGroupBox* GB_Dimenzace;
  QComboBox* CX_Misto;
  TIndexLabel *LA_Hloubka, *IL_U_Hloubka, *LA_Pritizeni, *IL_U_Pritizeni;
  TFloatEdit *FE_Hloubka, *FE_Pritizeni;
  QCheckBox* CB_Vyztuzeni;
  QGroupBox* GB_DataDimenzace;
  TIndexLabel *LA_Kryti, *IL_U_Kryti, *LA_ProfVyzt, *IL_U_ProfVyzt, *LA_PocetVlozek, *IL_U_PocetVlozek;
  TFloatEdit *FE_Kryti, *FE_ProfVyzt;
  TIntEdit* IE_PocetVlozek;
  QCheckBox* CB_VznikTrhlin;
  QWidget* PN_4;
  TIndexLabel *LA_SoucDovNamah, *IL_U_SoucDovNamah;
  TFloatEdit* FE_SoucDovNamah;
  QGroupBox* GB_Posouzeni;
  QLabel *LA_Unosnost_1, *LA_Unosnost_2, *LA_Unosnost_3;
  QLabel *LA_Daridovuv_1, *LA_Daridovuv_2, *LA_Daridovuv_3;

 protected:
  void showEvent(QShowEvent* Event) override;
  void hideEvent(QHideEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void ShowPreview(velt::report::IVeltVystupPreview* Preview) override;

 private:
  // The places offered for Record (Algorithm of the place list); a place not offered becomes the stem.
  void OfferPlaces(TVizivDimenzace& Record);
  void ClearReinforcementEdits();
  bool FToe = false;
};
