#pragma once
// The analysis mode "Výpočet" of the sheeting check. The frame analyses the current stage when it
// is not computed, says how the analysis ended in a short text, lets the user choose the page of
// results (subgrade modulus and pressures, internal forces, deformation and pressure) and how the
// courses are drawn, analyses again on request and opens the detailed results in a preview.
//
// Two display-only layers draw the results: the main view's layer the structure scheme with the
// anchors and supports and, by page, the subgrade modulus or two result courses; the result
// view's layer (shown beside the main view on the first page only) the limiting pressures with
// the pressure on the wall and the deformation. Each layer owns its colour set; the two pages of
// the drawing settings edit both.
//
// The main window makes the layers once and the frame each time the mode is entered, hands both
// the document and links them while the mode is shown. Main thread only; the analysis and its
// modal iteration dialog run inside the frame's Compute.

#include "Dud2N_Nastaveni.h"
#include "QLZ_LayerUi.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TDud2Base;
class TDud2Faze;
class TDud2_Vypocet;
class TQLRadaBodu;
class TSubForm_Vypocet;

namespace velt {
class TSchemaView;
namespace report {
class TRichEdit98X;
struct IVeltVystupPreview;
}  // namespace report
}  // namespace velt

// The pages of results.
enum TDud2Stranka : std::int32_t { kStrankaKhZirer = 0, kStrankaVnitrniSily = 1, kStrankaDeformace = 2 };

class TLayer_Vypocet : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Vypocet)
 public:
  explicit TLayer_Vypocet(TPolyCollectionAdapter* Adapter);
  ~TLayer_Vypocet() override;

  void SetDocument(TDud2Base* Value) { Document = Value; }
  // 0 without a document or frame, 2 on the first page (the extent and the scheme with Kh), else
  // 4 (the extent, the scheme and the two result courses).
  std::int32_t GetItemCount() override;
  std::unique_ptr<velt::TXYExtent> GetItemExtent(velt::TWorld* World, std::int32_t Item) override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  std::int32_t GetDimensionCount(std::int32_t) override { return 0; }

  // The two result rows the frame prepared go; nothing is drawn of them until the next ones.
  void ClearRows();

  std::unique_ptr<TNastaveniDud2_Vypocet> Settings;
  TDud2Base* Document = nullptr;
  TSubForm_Vypocet* Frame = nullptr;  // while the mode is shown
  bool Zobrazit = true;               // whether the results are drawn
  std::unique_ptr<TQLRadaBodu> Rada1, Rada2;
};

class TLayer_Vypocet_Vystup : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Vypocet_Vystup)
 public:
  explicit TLayer_Vypocet_Vystup(TPolyCollectionAdapter* Adapter);
  ~TLayer_Vypocet_Vystup() override;

  void SetDocument(TDud2Base* Value) { Document = Value; }
  // 2 with a document: the extent and the pressures with the deformation.
  std::int32_t GetItemCount() override;
  std::unique_ptr<velt::TXYExtent> GetItemExtent(velt::TWorld* World, std::int32_t Item) override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  std::int32_t GetDimensionCount(std::int32_t) override { return 0; }

  std::unique_ptr<TNastaveniDud2_Vypocet> Settings;
  TDud2Base* Document = nullptr;
  TSubForm_Vypocet* Frame = nullptr;
};

class TSubForm_Vypocet : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Vypocet(QWidget* Parent = nullptr);
  ~TSubForm_Vypocet() override;

  void SetDocument(TQLBase* Value) override;
  // After a stage change: the controls, the analysis when the stage is not computed, the text and
  // the rows.
  void Refresh() override;

  TDud2Faze* Stage() const;
  TDud2_Vypocet* Vypocet() const;
  // The checked page.
  std::int32_t Page() const;

  void LoadControls();
  void StoreControls();
  void UpdatePageButtons();
  void Compute();
  void ClearResultRows();
  void PrepareResultRows();
  void RefreshViews();
  void ApplyMargins();
  void AnalysisLayout();
  void WriteResultsText();

  void RB_KhZirerClick();
  void RB_KreslitVsechnyHodnotyClick();
  void BB_NovyVypocetClick();
  void BB_PodrobneClick();

  // The iteration dialog over Anchor: Count comes in as the proposal and goes out as the user's
  // answer, Finish whether to end after this step. Both stay as they were when the dialog fails.
  void ShowIterationDialog(std::int32_t& Count, bool& Finish, QWidget* Anchor);

  TDud2Base* Document = nullptr;
  TLayer_Vypocet* Layer = nullptr;
  TLayer_Vypocet_Vystup* LayerVystup = nullptr;
  velt::TSchemaView* MainView = nullptr;
  velt::TSchemaView* ResultView = nullptr;
  // What the main window does for the frame: shows the result view beside the main view (with half
  // the width) or hides it; the next stage's button after a computed stage; the control the
  // iteration dialog stands over.
  std::function<void(bool Shown)> OnResultView;
  std::function<void()> OnStageComputed;
  QWidget* DialogAnchor = nullptr;
  // The preview of the detailed results; a seam for tests, which show none.
  std::function<void(velt::report::IVeltVystupPreview* Preview, const std::string& Title)> ShowPreview;
  // The iteration dialog; a seam for tests, which answer without a window. By default the modal
  // dialog over DialogAnchor.
  std::function<void(std::int32_t& Count, bool& Finish)> IterationDialog;

  QRadioButton* RB_KhZirer;
  QRadioButton* RB_VnitrniSily;
  QRadioButton* RB_Deformace;
  QPushButton* BB_NovyVypocet;
  QPushButton* BB_Podrobne;
  QGroupBox* GB_Kresba;
  QRadioButton* RB_KreslitVsechnyHodnoty;
  QRadioButton* RB_NereslitHodnoty;
  QRadioButton* RB_KreslitVyznamneHodnoty;
  QCheckBox* CB_Srafovat;
  QCheckBox* CB_PrubehySilne;
  QRadioButton* RB_PopisMaly;
  QRadioButton* RB_PopisStredni;
  QRadioButton* RB_PopisVelky;
  velt::report::TRichEdit98X* RE_Vysledky;

 protected:
  void showEvent(QShowEvent* Event) override;
  void hideEvent(QHideEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  bool updating_ = false;
  bool savedWorld_ = false;
  TXYRect world_{};
};

// What the two result pages of the drawing settings share: the links to the main view's and the
// result view's layers and the document, and the buttons loaded from the colours on every paint.
class TSubForm_NastaveniDud2_Vysledky : public QWidget {
 public:
  using QWidget::QWidget;
  void Setup(TLayer_Vypocet* First, TLayer_Vypocet_Vystup* Second, TQLBase* ADocument);
  virtual void LoadControls() = 0;

  TLayer_Vypocet* Layer1 = nullptr;
  TLayer_Vypocet_Vystup* Layer2 = nullptr;
  TQLBase* Document = nullptr;

 protected:
  void paintEvent(QPaintEvent* Event) override;
};

// The page "Kh + Zirer" of the drawing settings: the scheme colours (read from the main view's
// layer, written into both but the supports), the subgrade modulus (main view's layer) and the
// limiting pressures (result view's layer).
class TSubForm_NastaveniDud2_Kh_Zirer : public TSubForm_NastaveniDud2_Vysledky {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniDud2_Kh_Zirer(QWidget* Parent = nullptr);
  void LoadControls() override;

  QPushButton *BB_BarvaKonstrukce, *BB_BarvaRiruz, *BB_BarvaVoda, *BB_BarvaRozhrani, *BB_BarvaKotvy, *BB_BarvaPodpory,
      *BB_BarvaNavazka;
  QPushButton *BB_BarvaKh, *BB_BarvaKo, *BB_BarvaKn, *BB_BarvaPopisyKh, *BB_BarvaNadpisKh, *BB_BarvaVyplnKh,
      *BB_BarvaMeritkoKh;
  QPushButton *BB_BarvaAktivni, *BB_BarvaPasivni, *BB_BarvaKlidovy, *BB_BArvaDeformace, *BB_BarvaPopisyZirer,
      *BB_BarvaNadpisZirer, *BB_BarvaMeritkoZirer, *BB_BarvaTlak;
};

// The page "Vnitř. síly + Def.": the scheme colours and those of the internal-force courses.
class TSubForm_NastaveniDud2_VnitrSily : public TSubForm_NastaveniDud2_Vysledky {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniDud2_VnitrSily(QWidget* Parent = nullptr);
  void LoadControls() override;

  QPushButton *BB_BarvaKonstrukce, *BB_BarvaRiruz, *BB_BarvaVoda, *BB_BarvaRozhrani, *BB_BarvaKotvy,
      *BB_BarvaMeritkoKonstrukce, *BB_BarvaNavazka;
  QPushButton *BB_BarvaVnitrniSily, *BB_BarvaPopisyVnitrniSily, *BB_BarvaNadpisVnitrniSily, *BB_BarvaVyplnVnitrniSily,
      *BB_BarvaOsaVnitrniSily, *BB_BarvaMeritkoVnitrniSily;
};
