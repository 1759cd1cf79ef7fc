#pragma once
// The input mode "Geometrie" of the soil-nailing program: the face of the nailed slope as points
// (depth Z, abscissa X) from the top of the face down to its toe, and the thickness of the
// concrete facing. The side panel lists the points with buttons to add, edit and delete them;
// the canvas layer draws the outline, its points and its height and answers clicks on the points;
// the settings page edits how the layer draws.
//
// The first point is the origin of the structure and is never edited or deleted, the face keeps
// at least two points and never overhangs: going down, the abscissa never grows. A point's second
// flag byte holds its input state, shared by the panel and the layer and stored with the file:
// bit 0 the current point, bit 1 selected, bit 2 marked for deletion while the question is open.
// Every change ends in the document's GeometryChanged.
//
// The main window creates the layer with its schema and the panel when the mode is chosen, binds
// them to each other and hands both the document. Main thread only.

#include "QLZ_LayerUi.h"
#include "QLZ_RadaBodu.h"
#include "VoviN_Nastaveni.h"
#include "VoviZ_Supp.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class QCheckBox;
class QGroupBox;
class QPushButton;
class TCellGrid;
class TFloatEdit;
class TFloatEditCell;
class TQLRadaBodu;
class TSubForm_Vovi_TvarKce;
class TVoviBase;

inline constexpr std::uint8_t kVoviBodAktualni = kBodCurrent;
inline constexpr std::uint8_t kVoviBodVybrany = kBodSelected;
inline constexpr std::uint8_t kVoviBodMazany = kBodToDelete;

class TLayer_Vovi_TvarKce : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Vovi_TvarKce)
 public:
  explicit TLayer_Vovi_TvarKce(TPolyCollectionAdapter* Adapter);
  ~TLayer_Vovi_TvarKce() override;

  void SetDocument(TVoviBase* Value) { Document = Value; }
  // Item 0 the outline, item k (1..n) face point k; none without a document.
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  bool ItemMouseClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                      velt::TShiftState Shift, TXYPt Pt) override;
  bool ItemMouseDblClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                         velt::TShiftState Shift, TXYPt Pt) override;
  void ItemMouseEnter(velt::TSchemaControl* Root, std::int32_t Item) override;
  void ItemMouseLeave(velt::TSchemaControl* Root, std::int32_t Item) override;

  // One dimension per item, shown and fixed; only the last item draws it: the height of the face
  // at its smallest abscissa.
  std::int32_t GetDimensionCount(std::int32_t Item) override;
  bool IsDimensionShown(std::int32_t Item, std::int32_t Index) override;
  bool IsDimensionEditable(std::int32_t Item, std::int32_t Index) override;
  void DrawItemDimension(std::int32_t Item, std::int32_t Index) override;

  bool OwnColours() const;

  std::unique_ptr<TNastaveniVovi_TvarKce> Settings;
  TVoviBase* Document = nullptr;
  TSubForm_Vovi_TvarKce* Frame = nullptr;  // while the mode is shown
};

class TSubForm_Vovi_TvarKce : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Vovi_TvarKce(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* Value) override;
  void Refresh() override;

  // The focus bit moves to the point of grid row Row.
  void HighlightPoint(std::int32_t Row);
  void UpdateButtons();
  void RefreshRows();
  std::int32_t FocusedRow() const;
  void FocusRow(std::int32_t Row);
  void RedrawLayer();
  void RedrawItem(std::int32_t Point);
  // The document derives its nails and stages from the changed face; the drawing follows.
  void GeometryChanged();

  // The point dialog on point Index (mode 2) or for new points from (0, 0) (mode 1).
  bool ShowPointDialog(std::int32_t Mode, std::int32_t Index);
  void BB_PridatClick();
  void BB_EditovatClick();
  void BB_OdstranitClick();
  void FE_TlBetKrytuChangedValue();

  TQLRadaBodu* Body() const;

  TVoviBase* Document = nullptr;
  TLayer_Vovi_TvarKce* Layer = nullptr;
  bool Updating = false;

  TCellGrid* CG_GeometrieKce;
  TFloatEditCell* FC_Y;
  TFloatEditCell* FC_X;
  QPushButton* BB_Pridat;
  QPushButton* BB_Editovat;
  QPushButton* BB_Odstranit;
  TFloatEdit* FE_TlBetKrytu;

 protected:
  void showEvent(QShowEvent* Event) override;
};

// The page "Konstrukce" of the drawing settings.
class TSubForm_NastaveniVovi_TvarKce : public velt::vovi::TVoviSettingsPage {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniVovi_TvarKce(QWidget* Parent = nullptr);
  void Setup(TLayer_Vovi_TvarKce* ALayer, TQLBase* ADocument);
  void LoadControls() override;
  void StoreControls();
  void CB_CelkoveKotyClick();
  void ControlsChanged() override { CB_CelkoveKotyClick(); }

  TLayer_Vovi_TvarKce* Layer = nullptr;
  QPushButton* BB_BarvaKonstrukce;
  TFloatEdit* FE_TlCary;
  QCheckBox* CB_CelkoveKoty;
  QPushButton* BB_BarvaCelkoveKoty;
  QCheckBox* CB_ZnackyBodu;
  QPushButton* BB_BarvaZnackyBodu;
  QCheckBox* CB_PopisBodu;
  QPushButton* BB_BarvaPopisBodu;
  QCheckBox* CB_CislaBodu;
  QPushButton* BB_BarvaCislaBodu;
};
