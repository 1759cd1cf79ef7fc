#pragma once
// The finite-element mode of the pile program: the stage's numbered list of finite-element
// analyses in tabs, the load of the analysis shown, what the result view shows (the
// load-settlement curve, the forces along the pile per load increment, or shear against
// displacement at a depth) and the two analysis parameters. The analysis runs only when its
// results are not valid; switching the display reuses them. The input view draws the pile in the
// profile as the vertical mode does. Main thread only.

#include "PilotaZ_SvislaUnos.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabBar;
class TFloatEdit;
class TPilotaBase;
class TQL_MKP_Pilota_SvislaUnos;
class TQLRadaBodu;
class TSubForm_SvislaUnosMKP;
struct TPrubehyPoPiloteDorvik;

namespace velt {
class TSchemaView;
}

// The vertical mode's flags and colours, then the scales' flags and the scales' and the four
// courses' colours.
class TNastaveniPilota_SvislaUnosMKP : public TNastaveniPilota_SvislaUnos {
  VELT_CLASS(TNastaveniPilota_SvislaUnosMKP)
  TNastaveniPilota_SvislaUnosMKP() { Reset(1); }

  static constexpr std::int32_t kVersion = 1;
  enum TFlag2 : std::int32_t { kVodorMeritka, kSvislaMeritka };
  enum TBarva2 : std::int32_t {
    kBarvaVodorMeritka, kBarvaSvislaMeritka, kBarvaNormalSila, kBarvaRelatNormalSila, kBarvaSmykNaPlasti,
    kBarvaRelatSmykNaPlasti
  };

  using TQelNastaveni::Reset;
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  std::array<TDrawFlags, 2> Flags2{};
  std::array<std::int32_t, 6> Barvy2{};
};

// The pile in the profile while the mode shows an analysis with results.
class TLayer_SvislaUnosMKP : public TLayer_SvislaUnos {
  VELT_POLY_ITEM(TLayer_SvislaUnosMKP)
 public:
  explicit TLayer_SvislaUnosMKP(TPolyCollectionAdapter* Adapter);
  std::int32_t GetItemCount() override;
  TNastaveniPilota_SvislaUnosMKP& MKPSettings() const;

  TSubForm_SvislaUnosMKP* MKPFrame = nullptr;
};

// The display of the analysis shown, in the result view.
class TLayer_SvislaUnosMKP_Vystup : public TQelLayer {
  VELT_POLY_ITEM(TLayer_SvislaUnosMKP_Vystup)
 public:
  explicit TLayer_SvislaUnosMKP_Vystup(TPolyCollectionAdapter* Adapter);
  ~TLayer_SvislaUnosMKP_Vystup() override;

  void SetDocument(TPilotaBase* Value) { Document = Value; }
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;

  std::unique_ptr<TNastaveniPilota_SvislaUnosMKP> Settings;
  // The message of a failed analysis.
  velt::com::ComPtr<velt::report::IVeltStringList> Lines;
  TPilotaBase* Document = nullptr;
  TSubForm_SvislaUnosMKP* Frame = nullptr;

 private:
  // Each in Area, a world rectangle of the view.
  void DrawCurve(velt::TWorld& World, const TXYRect& Area, const TQLRadaBodu& Curve, bool Shear,
                 const TQL_MKP_Pilota_SvislaUnos& Record);
  void DrawCourses(velt::TWorld& World, const TXYRect& Area, const TQL_MKP_Pilota_SvislaUnos& Record);
  void DrawCourseAlongPile(velt::TWorld& World, const TXYRect& Rect, std::int32_t Kind,
                           const TPrubehyPoPiloteDorvik& Course);
};

class TSubForm_SvislaUnosMKP : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_SvislaUnosMKP(QWidget* Parent = nullptr);
  ~TSubForm_SvislaUnosMKP() override;

  void SetDocument(TQLBase* Value) override;

  // The analysis of the current tab (nullptr without tabs); its number from 1 (0 without).
  TQL_MKP_Pilota_SvislaUnos* CurrentAnalysis() const;
  std::int32_t CurrentNumber() const;

  void FillTabs();
  void ShowAnalysis(std::int32_t Number);
  void StoreControls();
  void UpdateDepthEdit();
  void Recompute();
  // The analysis of the current record on a copy of the document, on the calculation thread under
  // "Průběh výpočtu"; the record takes its results unless the user stopped it (then it keeps what
  // it had and false is answered).
  bool ComputeUnderProgress();
  void BB_Posouzeni_AddClick();
  void BB_Posouzeni_DelClick();
  void FE_ChangedValue();
  void RB_MezniZatezKrivkaClick();
  void BB_PodrobneClick();
  std::function<void(velt::report::IVeltVystupPreview* Preview, const std::string& Caption)> OnShowPreview;
  // After the views were shown or hidden: the window fits their worlds to their new sizes.
  std::function<void()> OnViewsLaidOut;

  TPilotaBase* Document = nullptr;
  TLayer_SvislaUnosMKP* Layer = nullptr;
  TLayer_SvislaUnosMKP_Vystup* VystupLayer = nullptr;
  velt::TSchemaView* MainView = nullptr;
  velt::TSchemaView* ResultView = nullptr;
  bool Updating = false;
  // The record whose analysis the user stopped: it keeps its last results and is not analysed
  // again until one of its inputs changes.
  const TQL_MKP_Pilota_SvislaUnos* Stopped = nullptr;
  // Whether the analysis shown is one the user stopped, and whether it keeps the results of an
  // earlier analysis to draw (no longer valid for its inputs).
  bool ShowsStopped() const;
  bool ShowsKeptResults() const;

  QTabBar* TC_Posouzeni;
  QPushButton* BB_Posouzeni_Add;
  QPushButton* BB_Posouzeni_Del;
  QPushButton* BB_Podrobne;
  QComboBox* CX_ZatezStavy;
  QGroupBox* GB_Zobrazeni;
  QRadioButton* RB_MezniZatezKrivka;
  QRadioButton* RB_PrubehyPoPilote;
  QRadioButton* RB_ZavislostSmykuNaDef;
  QLabel* IL_HloubkaProSmyk;
  TFloatEdit* FE_HloubkaProSmyk;
  QLabel* IL_U_HloubkaProSmyk;
  QGroupBox* GB_ParametryVypoctu;
  TFloatEdit* FE_HloubkaMaxDef;
  TFloatEdit* FE_KoefPlastTreni;
  // Stored, never shown.
  TFloatEdit* FE_DelkaZatKrivky;
  TFloatEdit* IE_PocetPrirZat;
  TFloatEdit* FE_Pomer_l_d;

 protected:
  void showEvent(QShowEvent* Event) override;
  void hideEvent(QHideEvent* Event) override;

 private:
  void EnableAnalysis(bool On);
  void LayOutViews(std::int32_t Display);
};
