#pragma once
// The input mode "Vnitřní daridovuv" of the soil-nailing program: the internal-stability records
// of the active stage as tabs (a planar or broken slip surface through a nail row, or the nails'
// capacity), the settings of the record shown, and its result text. Every change computes the
// record again at once; the search for the critical surface repaints every trial. The canvas
// layer draws the slip surface of the record shown over the model; the settings page edits how.
//
// The main window creates the layer with its schema and the panel when the mode is chosen, links
// them and hands both the document. Main thread only.

#include "QLZ_LayerUi.h"
#include "VoviN_Nastaveni.h"
#include "VoviZ_Supp.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabBar;
class TFloatEdit;
class TIntEdit;
class TSubForm_VnitrStab;
class TVoviBase;
class TVoviFaze;
class TVoviVnitrStab;

namespace velt::report {
class IVeltVystupPreview;
class TRichEdit98X;
}  // namespace velt::report

class TLayer_VnitrStab : public TQelLayer {
  VELT_POLY_ITEM(TLayer_VnitrStab)
 public:
  explicit TLayer_VnitrStab(TPolyCollectionAdapter* Adapter);
  ~TLayer_VnitrStab() override;

  void SetDocument(TVoviBase* Value) { Document = Value; }
  // One item while the frame shows a record, else none.
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;

  std::unique_ptr<TNastaveni_VnitrStab> Settings;
  TVoviBase* Document = nullptr;
  TSubForm_VnitrStab* Frame = nullptr;  // while the mode is shown
};

class TSubForm_VnitrStab : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_VnitrStab(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* Value) override;
  void Refresh() override { Recompute(); }
  TVoviFaze* Stage() const;
  // The record of the selected tab; nullptr without tabs.
  TVoviVnitrStab* CurrentRecord() const;
  std::int32_t CurrentNumber() const;

  void RebuildTabs();
  // Record I (from 0 among the tabs) into the controls; without tabs the inputs empty and off.
  void ShowRecord(std::int32_t I);
  void StoreRecord();
  void UpdateControls();
  void Recompute();
  void BB_Posouzeni_AddClick();
  void BB_Posouzeni_DelClick();
  void IE_HrebikCisloChangedValue();
  void BB_PodrobneClick();

  std::function<void(velt::report::IVeltVystupPreview* Preview, const std::string& Title)> OnShowPreview;

  TVoviBase* Document = nullptr;
  TLayer_VnitrStab* Layer = nullptr;
  bool Loading = false;

  QPushButton* BB_Posouzeni_Add;
  QPushButton* BB_Posouzeni_Del;
  QTabBar* TC_Posouzeni;
  QPushButton* BB_Podrobne;
  QComboBox* CX_TypVypoctu;
  QCheckBox* CB_Optimalizace;
  QGroupBox* GB_Optimalizace;
  TIntEdit* IE_HrebikCislo;
  TFloatEdit* FE_Uhel;
  QWidget* PN_GamaC1;
  TFloatEdit* FE_GamaC1;
  QWidget* PN_GamaC2;
  TFloatEdit* FE_GamaC2;
  QWidget* PN_Redukce;
  TFloatEdit* FE_RedukceTlaku;
  velt::report::TRichEdit98X* RE_Vysledky;

 protected:
  void showEvent(QShowEvent* Event) override;
};

// The page "Vnitř. stab." of the drawing settings.
class TSubForm_NastaveniVnitrStab : public velt::vovi::TVoviSettingsPage {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniVnitrStab(QWidget* Parent = nullptr);
  void Setup(TLayer_VnitrStab* ALayer, TQLBase* ADocument);
  void LoadControls() override;
  void CB_CelkoveKotyClick();
  void ControlsChanged() override { CB_CelkoveKotyClick(); }

  TLayer_VnitrStab* Layer = nullptr;
  QCheckBox* CB_KreslitPopis;
  QCheckBox* CB_Vypln;
  QPushButton* BB_BarvaSmykovaPlocha;
  QPushButton* BB_BarvaPopisu;
  QPushButton* BB_BarvaVypln;
  QPushButton* BB_BarvaHrebik;
};
