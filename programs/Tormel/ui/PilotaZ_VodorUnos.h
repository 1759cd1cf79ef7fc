#pragma once
// The horizontal-capacity mode of the pile program: the stage's numbered list of horizontal
// records in tabs, the record's load choice, the way its Kh is given (the user's points or the
// layer parameters), the head and toe conditions, the reinforcement, the verdicts and how the
// diagrams are drawn; every change stores the panel, discards the results and recomputes. The
// input view draws the Kh diagram beside the pile, the result view the diagrams of deformation,
// shear force and bending moment. Main thread only.

#include "QLZ_Layer.h"
#include "QLZ_LayerUi.h"
#include "VeltVystup.h"
#include "XYPoints.h"

#include <QDialog>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabBar;
class TCellGrid;
class TCheckCell;
class TFloatEdit;
class TFloatEditCell;
class TPilotaBase;
class TPilota_VodorUnos;
class TQLRadaBodu;
class TVrstvaZivira;
class TSubForm_VodorUnos;
class TZiviraZ_Dlg_1_Editace;

namespace velt {
class TSchemaView;
}

// The eight colours (0x00BBGGRR) of the Kh and of the result drawing.
class TNastaveniPilota_VodorUnos : public TQelNastaveni {
  VELT_CLASS(TNastaveniPilota_VodorUnos)
  TNastaveniPilota_VodorUnos() { Reset(1); }

  static constexpr std::int32_t kVersion = 0;
  enum TBarva : std::int32_t { kKrivka, kPopisy, kNadpis, kKonstrukce, kTeren, kOsa, kMeritko, kVypln };

  using TQelNastaveni::Reset;
  void Reset(std::int32_t Scheme) override;
  void SaveSettings(TStream& Stream) const override;
  void LoadSettings(TStream& Stream) override;

  std::array<std::int32_t, 8> Barvy{};
};

// The Kh diagram along the pile, in the input view.
class TLayer_VodorUnos : public TQelLayer {
  VELT_POLY_ITEM(TLayer_VodorUnos)
 public:
  explicit TLayer_VodorUnos(TPolyCollectionAdapter* Adapter);
  ~TLayer_VodorUnos() override;

  void SetDocument(TPilotaBase* Value) { Document = Value; }
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;

  std::unique_ptr<TNastaveniPilota_VodorUnos> Settings;
  TPilotaBase* Document = nullptr;
  TSubForm_VodorUnos* Frame = nullptr;
  std::unique_ptr<TQLRadaBodu> Kh;  // the record's computed distribution, filled by the frame
};

// Deformation, shear force and bending moment along the pile, in the result view.
class TLayer_VodorUnos_Vystup : public TQelLayer {
  VELT_POLY_ITEM(TLayer_VodorUnos_Vystup)
 public:
  explicit TLayer_VodorUnos_Vystup(TPolyCollectionAdapter* Adapter);
  ~TLayer_VodorUnos_Vystup() override;

  void SetDocument(TPilotaBase* Value) { Document = Value; }
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  // The scale both envelopes of Item (1 to 3) share, -1 for the automatic one.
  std::int32_t CommonScale(std::int32_t Item) const;

  std::unique_ptr<TNastaveniPilota_VodorUnos> Settings;
  TPilotaBase* Document = nullptr;
  TSubForm_VodorUnos* Frame = nullptr;
  // Deformation, shear and moment of the first set, then of the second (empty with one set).
  std::array<std::unique_ptr<TQLRadaBodu>, 6> Rady;
};

class TSubForm_VodorUnos : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_VodorUnos(QWidget* Parent = nullptr);
  ~TSubForm_VodorUnos() override;

  void SetDocument(TQLBase* Value) override;

  // The record of the current tab (nullptr without tabs); its list number (0 without).
  TPilota_VodorUnos* CurrentRecord() const;
  std::int32_t CurrentIndex() const;

  void FillTabs();
  void ShowRecord(std::int32_t Index);
  void StoreRecord();
  void UpdateState();
  void ComputeAndShow();
  void ClearResults();
  void BuildKhRow();
  void BuildResultRows();
  void ShowVerdicts();
  void InvalidateLayers();
  void RedrawLayers();

  void BB_Posouzeni_AddClick();
  void BB_Posouzeni_DelClick();
  void FE_ChangedValue();
  void RB_KreslitVsechnyHodnotyClick();
  void BB_PridatClick();
  void BB_EditovatClick();
  void BB_OdstranitClick();
  void BB_PodrobneClick();
  // The layer-parameter dialog in Mode (4 k, 5 beta, 7 nh) on the focused row's layer.
  bool OpenLayerParamDialog(std::int32_t Mode);

  // How modal dialogs run; tests may replace them.
  std::function<int(TZiviraZ_Dlg_1_Editace&)> OnExecuteDialog;
  std::function<int(QDialog&)> OnExecuteKhDialog;
  std::function<void(velt::report::IVeltVystupPreview* Preview, const std::string& Caption)> OnShowPreview;
  // The window gives the result view Result quarters of the views' width (1 to 3).
  std::function<void(std::int32_t Result)> OnShareViews;

  // A grid cell of the table modes (Row from 0): the record's layer, made when the list is short.
  TVrstvaZivira& LayerAt(std::int32_t Row);
  void WriteCell(std::int32_t Row, std::int32_t Column);
  // After a change of the user's Kh points: results cleared and recomputed, the grid refilled.
  void KhPointChanged();

  TPilotaBase* Document = nullptr;
  TLayer_VodorUnos* Layer = nullptr;
  TLayer_VodorUnos_Vystup* VystupLayer = nullptr;
  velt::TSchemaView* MainView = nullptr;
  velt::TSchemaView* ResultView = nullptr;
  bool Updating = false;
  std::int32_t LayerCount = 0;
  std::int32_t FirstInterface = 0;

  QTabBar* TC_Posouzeni;
  QPushButton* BB_Posouzeni_Add;
  QPushButton* BB_Posouzeni_Del;
  QPushButton* BB_Podrobne;
  QComboBox* CX_TypVypoctu;
  QComboBox* CX_ZatezStavy;
  TCellGrid* CG_Kh;
  TCheckCell* CC_Soudrzna;
  TFloatEditCell* FC_1;
  TFloatEditCell* FC_2;
  QPushButton* BB_Pridat;
  QPushButton* BB_Editovat;
  QPushButton* BB_Odstranit;
  QPushButton* BB_Editace_k;
  QPushButton* BB_Editace_beta;
  QPushButton* BB_Editace_nh;
  QGroupBox* GB_OkrajovePodminky;
  QCheckBox* CB_VetknutaVPate;
  QGroupBox* GB_OkrajovePodminkyHlava;
  QCheckBox* CB_DeformaceHlavy;
  TFloatEdit* FE_DeformaceHlavy;
  QCheckBox* CB_PootoceniHlavy;
  TFloatEdit* FE_PootoceniHlavy;
  QCheckBox* CB_Zelezobeton;
  QGroupBox* GB_VyztuzeniZivira;
  TFloatEdit* FE_Profil;
  TFloatEdit* FE_Pocet;
  TFloatEdit* FE_Kryti;
  QGroupBox* GB_Vysledky;
  QLabel* LA_Unosnost;
  QLabel* LA_UnosnostProc;
  QLabel* LA_Vyztuzeni;
  QLabel* LA_VyztuzeniProc;
  QLabel* LA_VypocetNeproveden;
  QGroupBox* GB_Kresba;
  QRadioButton* RB_KreslitVsechnyHodnoty;
  QRadioButton* RB_NekreslitHodnoty;
  QRadioButton* RB_KreslitVyznamne;
  QCheckBox* CB_Srafovat;
  QCheckBox* CB_PrubehySilne;
  std::array<QRadioButton*, 3> RB_Popis{};

 protected:
  void showEvent(QShowEvent* Event) override;
  void hideEvent(QHideEvent* Event) override;

 private:
  void SetupGrid(TPilota_VodorUnos& Record);
  void EnableRecordControls(bool On);
};

// One point of the user's Kh distribution: its depth Z along the pile and its Kh.
class TZiviraZ_Dlg_1Kh : public QDialog {
  Q_OBJECT
 public:
  static constexpr std::int32_t kNovy = 1, kEditace = 2;
  TZiviraZ_Dlg_1Kh(TSubForm_VodorUnos& Frame);

  // Mode kNovy (Point is the start values) or kEditace (of the point at Index, from 1).
  void Setup(std::int32_t Mode, const TXYPt& Point, std::int32_t Index);
  TXYPt GetPoint() const;
  void UpdateStepButtons();
  // Moves the edited point to the edits' values; false when the row refused it.
  bool ApplyEdit();
  void SetModeCaption();
  void BB_PridejClick();
  void BB_OKClick();
  void Step(std::int32_t By);

  TSubForm_VodorUnos& Frame;
  std::int32_t Mode = kNovy;
  std::int32_t Index = 0;
  TFloatEdit* FE_Z;
  TFloatEdit* FE_Kh;
  QPushButton* BB_OK;
  QPushButton* BB_Pridej;
  QPushButton* BB_Storno;
  QPushButton* BB_OK_Predch;
  QPushButton* BB_OK_Dalsi;
};

// Runs the point dialog of Frame modally for a new point, or to edit the point at Index (from 1);
// true when it closed with OK.
bool OpenKhPointDialogForAdd(TSubForm_VodorUnos& Frame);
bool OpenKhPointDialogForEdit(TSubForm_VodorUnos& Frame, std::int32_t Index);
