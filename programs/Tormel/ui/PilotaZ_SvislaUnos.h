#pragma once
// The vertical-capacity mode of the pile program: the stage's numbered list of vertical-capacity
// records in tabs, the inputs of the record shown (method, load, technology factor, curve
// coefficients, concreting), stored and recomputed at every change. The input view draws the
// pile in the profile with the layers it crosses; the result view draws the record's verdict
// text in its colours or, for the limit curve, the load-settlement curve. Main thread only.

#include "QLZ_Layer.h"
#include "QLZ_LayerUi.h"
#include "VeltVystup.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <memory>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTabBar;
class TCellGrid;
class TFloatEditCell;
class TFloatEdit;
class TPilotaBase;
class TPilota_SvislaUnos;
class TSubForm_SvislaUnos;
class TZiviraZ_Dlg_1_Editace;

namespace velt {
class TSchemaView;
}

// How the two layers of the mode draw: ten flag pairs and twelve colours (0x00BBGGRR).
class TNastaveniPilota_SvislaUnos : public TQelNastaveni {
  VELT_CLASS(TNastaveniPilota_SvislaUnos)
  TNastaveniPilota_SvislaUnos() { Reset(1); }

  static constexpr std::int32_t kVersion = 0;
  enum TFlag : std::int32_t { kCelkoveKoty, kKoty, kVypln, kPT, kUT, kPopisTerenu, kProfil, kPopisVrstev, kMrizka, kPopisKrivky };
  enum TBarva : std::int32_t {
    kBarvaKonstrukce, kBarvaCelkoveKoty, kBarvaKoty, kBarvaVypln, kBarvaPT, kBarvaUT, kBarvaPopisTerenu,
    kBarvaProfil, kBarvaPopisVrstev, kBarvaKrivka, kBarvaMrizka, kBarvaPopisKrivky
  };

  using TQelNastaveni::Reset;
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  std::array<TDrawFlags, 10> Flags{};
  std::array<std::int32_t, 12> Barvy{};
};

// The pile in the profile while the mode is shown.
class TLayer_SvislaUnos : public TQelLayer {
  VELT_POLY_ITEM(TLayer_SvislaUnos)
 public:
  explicit TLayer_SvislaUnos(TPolyCollectionAdapter* Adapter);
  ~TLayer_SvislaUnos() override;

  void SetDocument(TPilotaBase* Value) { Document = Value; }
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;

  std::unique_ptr<TNastaveniPilota_SvislaUnos> Settings;
  TPilotaBase* Document = nullptr;
  TSubForm_SvislaUnos* Frame = nullptr;
};

// The verdict text or the limit curve of the record shown, in the result view.
class TLayer_SvislaUnos_Vystup : public TQelLayer {
  VELT_POLY_ITEM(TLayer_SvislaUnos_Vystup)
 public:
  explicit TLayer_SvislaUnos_Vystup(TPolyCollectionAdapter* Adapter);
  ~TLayer_SvislaUnos_Vystup() override;

  void SetDocument(TPilotaBase* Value) { Document = Value; }
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  // The limit load-settlement curve of Record into World's visible rectangle.
  void DrawCurve(velt::TWorld& World, const TPilota_SvislaUnos& Record);

  std::unique_ptr<TNastaveniPilota_SvislaUnos> Settings;
  velt::com::ComPtr<velt::report::IVeltStringList> Lines;
  TPilotaBase* Document = nullptr;
  TSubForm_SvislaUnos* Frame = nullptr;
};

class TSubForm_SvislaUnos : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_SvislaUnos(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* Value) override;

  // The record of the current tab, nullptr without tabs; its number from 1 (0 without).
  TPilota_SvislaUnos* CurrentRecord() const;
  std::int32_t CurrentIndex() const;

  void FillTabs();
  void ShowAnalysis(std::int32_t Number);
  void StoreControls();
  void UpdateGroups();
  // Computes the record shown into the result layer's lines and redraws both views.
  void Recompute();
  void BB_Posouzeni_AddClick();
  void BB_Posouzeni_DelClick();
  void ControlChanged();
  // The layer-parameter dialog in Mode (0 a and b, 1 Es of the curve, 2 e and f, 3 Es of the
  // end-bearing pile) on the layer of the focused grid row; true when it closed with OK.
  bool OpenLayerParamDialog(std::int32_t Mode);
  // Runs the dialog modally; tests may replace how.
  std::function<int(TZiviraZ_Dlg_1_Editace&)> OnExecuteDialog;
  // "Po&drobně": the short results of the record shown, in the report preview.
  void BB_PodrobneClick();
  // The preview with its caption; by default it is shown (tests look at it instead).
  std::function<void(velt::report::IVeltVystupPreview* Preview, const std::string& Caption)> OnShowPreview;
  // A layer-grid cell of Row (from 0) and Column: the record's layer at that row, made (with the
  // defaults, and every one before it) when the list is shorter; Value stored only when it differs.
  double LayerValue(bool MS, std::int32_t Row, std::int32_t Column);
  void SetLayerValue(bool MS, std::int32_t Row, std::int32_t Column, double Value);

  TPilotaBase* Document = nullptr;
  TLayer_SvislaUnos* Layer = nullptr;
  TLayer_SvislaUnos_Vystup* VystupLayer = nullptr;
  velt::TSchemaView* ResultView = nullptr;
  bool Updating = false;

  QTabBar* TC_Posouzeni;
  QPushButton* BB_Posouzeni_Add;
  QPushButton* BB_Posouzeni_Del;
  QPushButton* BB_Podrobne;
  QPushButton* BB_Editace_a_b;
  QPushButton* BB_Editace_Es;
  QPushButton* BB_Editace_e_f;
  QPushButton* BB_Editace_Es2;
  QComboBox* CX_TypVypoctu;
  QComboBox* CX_ZatezStavy;
  QGroupBox* GB_MezniStavy;
  QGroupBox* GB_MezniZatezKrivka;
  QGroupBox* GB_OprenaPilota;
  std::array<QRadioButton*, 7> RB_TypBet{};
  QButtonGroup* TypBetGroup;
  TFloatEdit* FE_Koef_k;
  TFloatEdit* FE_e;
  TFloatEdit* FE_f;
  std::array<QRadioButton*, 3> RB_Betonaz{};
  TCellGrid* CG_MS;  // a, b and Es of each layer along the pile, for the limit curve
  TCellGrid* CG_Es;  // Es of each layer, for the end-bearing pile
  TFloatEditCell* FC_a;
  TFloatEditCell* FC_b;
  TFloatEditCell* FC_Es_MS;
  TFloatEditCell* FC_Es;
  std::int32_t LayerRows = 0;
  QButtonGroup* BetonazGroup;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void FillLoads();
  void EnableAnalysis(bool On);
};
