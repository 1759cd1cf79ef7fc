#pragma once
// The mode "Vnitřní daridovuv" of the sheeting check: the internal stability of the current
// stage's anchors, computed each time the frame is shown: per anchor its force, the largest force
// its soil block carries, the degree and the verdict, and the stage's smallest degree. The canvas
// shows the soil block of the anchor focused in the grid, the root marks and the excavation
// bottom. While the frame is shown the selection marks of the wall sections and anchors are kept
// aside and cleared, so that no other mode's highlight shows here; hiding it gives them back.
// Main thread only.

#include "Dud2N_Nastaveni.h"
#include "QLZ_LayerUi.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TCellGrid;
class TDud2Base;
class TDud2Faze;
class TFloatEditCell;
class TLayer_Dud2_Hloubeni;
class TQLKotva;
class TSubForm_Dud2_VnitrStab;
class TTextEditCell;

namespace velt::report {
struct IVeltVystupPreview;
}

class TLayer_Dud2_VnitrStab : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Dud2_VnitrStab)
 public:
  explicit TLayer_Dud2_VnitrStab(TPolyCollectionAdapter* Adapter);
  ~TLayer_Dud2_VnitrStab() override;

  void SetDocument(TDud2Base* Value) { Document = Value; }
  // The stage's anchors, then the excavation bottom.
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  // An anchor within 1 mm of paper of its line.
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  bool ItemMouseClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                      velt::TShiftState Shift, TXYPt Pt) override;
  void ItemMouseEnter(velt::TSchemaControl* Root, std::int32_t Item) override;
  void ItemMouseLeave(velt::TSchemaControl* Root, std::int32_t Item) override;

  bool OwnColours() const;
  TDud2Faze* Stage() const;
  TQLKotva* Kotva(std::int32_t Item) const;
  // The soil block of an anchor: the wall top, the terrain's break when it lies before the
  // anchor's end, the terrain above the end, the end and the wall toe.
  std::vector<TXYPt> SoilBlock(const TQLKotva& Anchor) const;

  std::unique_ptr<TNastaveniDud2_VnitrStab> Settings;
  std::unique_ptr<TFloatRangeAttr> Range;
  TDud2Base* Document = nullptr;
  TSubForm_Dud2_VnitrStab* Frame = nullptr;    // while the mode is shown
  TLayer_Dud2_Hloubeni* Hloubeni = nullptr;    // its settings draw the bottom
};

class TSubForm_Dud2_VnitrStab : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Dud2_VnitrStab(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* Value) override;
  void Refresh() override;
  void ShowResults();
  void SaveAndClearFlags();
  void RestoreFlags();
  // Before the main window switches the stage.
  void Leave();
  std::int32_t FocusedRow() const;
  void FocusRow(std::int32_t Row);
  void BB_PodrobneClick();
  TDud2Faze* Stage() const;

  // The preview of the detailed report; a seam for tests, which show none.
  std::function<void(velt::report::IVeltVystupPreview* Preview, const std::string& Title)> ShowPreview;

  TDud2Base* Document = nullptr;
  TLayer_Dud2_VnitrStab* Layer = nullptr;

  TCellGrid* CG_VnitrStab;
  TFloatEditCell* FC_Sila;
  TFloatEditCell* FC_SilaMax;
  TFloatEditCell* FC_Stupen;
  TTextEditCell* TC_Vyhovuje;
  QGroupBox* GB_Vysledky;
  QLabel* LA_Vysledky_MinStupen;
  QLabel* LA_Vysledky_3;
  QPushButton* BB_Podrobne;

 protected:
  void showEvent(QShowEvent* Event) override;
  void hideEvent(QHideEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  std::vector<std::uint8_t> keptSections_, keptAnchors_;
  bool kept_ = false;
};

// The page "Vnitřní daridovuv" of the drawing settings.
class TSubForm_NastaveniDud2_VnitrStab : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniDud2_VnitrStab(QWidget* Parent = nullptr);
  void Setup(TLayer_Dud2_VnitrStab* ALayer, TQLBase* ADocument);
  void LoadControls();
  void CB_CelkoveKotyClick();

  TLayer_Dud2_VnitrStab* Layer = nullptr;
  TQLBase* Document = nullptr;
  bool Updating = false;
  QGroupBox* GB_VnitrStab;
  QCheckBox* CB_KorenKotvy;
  QPushButton* BB_BarvaKorenKotvy;
  QPushButton* BB_BarvaPosuzKotva;
  QCheckBox* CB_Vypln;
  QPushButton* BB_BarvaVypln;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
};
