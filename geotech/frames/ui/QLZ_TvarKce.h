#pragma once
// The input mode "Geometrie" of a structure whose shape is a point row (depth, horizontal
// coordinate X) from its origin downwards: the side panel with the table of the points and the
// buttons to add, edit and delete them, the canvas layer that draws the shape, its points and its
// height and answers clicks on the points, and the page that edits how the layer draws.
//
// The earth-pressure and the soil-nailing programs enter their structures so. Each derives its
// own panel, layer and page, which name the document's row, the point dialog, the deletion and
// the settings object (QLN_TvarKce.h), and hands what else differs over as data: a
// TTvarKceLayerKind and a TTvarKceFrameKind.
//
// The first point is the structure's origin and is never edited or deleted. A point's second
// flag byte holds its input state, shared by the panel and the layer and stored with the row:
// bit 0 the current point, bit 1 selected, bit 2 marked for deletion while the delete question is
// open. The main window creates the layer with its schema and the panel when the mode is chosen,
// binds them to each other and hands both the document. Main thread only.

#include "QLN_TvarKce.h"
#include "QLZ_LayerUi.h"
#include "QLZ_RadaBodu.h"

#include <QWidget>

#include <cstdint>
#include <string>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QVBoxLayout;
class TCellGrid;
class TFloatEdit;
class TFloatEditCell;
class TQLRadaBodu;
class TSubForm_TvarKce;

inline constexpr std::uint8_t kTvarKceAktualni = kBodCurrent;
inline constexpr std::uint8_t kTvarKceVybrany = kBodSelected;
inline constexpr std::uint8_t kTvarKceMazany = kBodToDelete;

// The second flag byte of shape point I (from 1) and its setter; the byte is stored with the row.
std::uint8_t TvarKceState(const TQLRadaBodu& Row, std::int32_t I);
void SetTvarKceState(TQLRadaBodu& Row, std::int32_t I, std::uint8_t State);

// How one program's shape layer draws and answers the mouse where the programs differ.
struct TTvarKceLayerKind {
  // The inherited dimension part of an item is drawn before the shape, not after it.
  bool DimensionFirst = false;
  // A click hits a point this near it [mm of paper].
  double HitRadius = 3.0;
  // An active layer draws a point that is not current with a hairline on the screen.
  bool HairlineOnScreen = false;
  // An inactive layer draws its points with the pen of the shape's line.
  bool InactivePointsKeepLinePen = false;
  // The coordinate labels are written while the layer is active, and in the drawing-settings mode
  // when switched on; otherwise by their draw flags and for the current point.
  bool LabelsWhileActive = false;
  // A click on the whole shape, or while no panel serves the layer, passes on.
  bool OtherClicksPassOn = false;
};

class TLayer_TvarKce : public TQelLayer {
 public:
  TLayer_TvarKce(TPolyCollectionAdapter* Adapter, const TTvarKceLayerKind& Kind);

  // The document's shape; none without a document.
  virtual const TQLRadaBodu* ShapeRow() const = 0;
  virtual TNastaveniTvarKce& ShapeSettings() = 0;
  // The value the overall dimension writes: the depth of the last point.
  virtual double DimensionValue() const;

  // Item 0 the whole shape, item k (1..n) shape point k; none without a document.
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  // A point item within the kind's radius of its point; the shape item by the inherited test.
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  bool ItemMouseClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                      velt::TShiftState Shift, TXYPt Pt) override;
  bool ItemMouseDblClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                         velt::TShiftState Shift, TXYPt Pt) override;
  void ItemMouseEnter(velt::TSchemaControl* Root, std::int32_t Item) override;
  void ItemMouseLeave(velt::TSchemaControl* Root, std::int32_t Item) override;

  // One dimension per item, shown and fixed; only the last item draws it: the overall height at
  // the smallest X of the shape.
  std::int32_t GetDimensionCount(std::int32_t Item) override;
  bool IsDimensionShown(std::int32_t Item, std::int32_t Index) override;
  bool IsDimensionEditable(std::int32_t Item, std::int32_t Index) override;
  void DrawItemDimension(std::int32_t Item, std::int32_t Index) override;

  // Whether the layer draws in its own colours: while active or in the drawing-settings mode.
  bool OwnColours() const;

  TSubForm_TvarKce* Frame = nullptr;  // while the mode is shown

 private:
  void DrawShape(velt::TWorld& World, const TQLRadaBodu& Row, std::int32_t Item);

  TTvarKceLayerKind kind_;
};

// What one program's shape panel is where the programs differ.
struct TTvarKceFrameKind {
  const char* Name;  // the panel's object name
  int MinWidth;
  int MinHeight;
  double MinDepth;  // the least depth the table shows
  double Limit;     // the largest X and depth the table shows; the least X is -Limit
  // The last point is never deleted; otherwise any point but the first while the shape has more
  // than two.
  bool KeepsLastPoint;
};

class TSubForm_TvarKce : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  TSubForm_TvarKce(QWidget* Parent, const TTvarKceFrameKind& Kind);

  // With the updating flag set: binds the document and fills the table; then the buttons.
  void SetDocument(TQLBase* Value) override;
  void Refresh() override;

  // The document's shape; none without a document.
  virtual TQLRadaBodu* Shape() const = 0;
  // The point dialog on point Index (mode 2) or for new points (mode 1, Index ignored).
  virtual void OpenDialog(std::int32_t Mode, std::int32_t Index) = 0;
  virtual void BB_OdstranitClick() = 0;

  // The current mark moves to the point of table row Row; the points it leaves and reaches are
  // redrawn.
  void SetCurrentPoint(std::int32_t Row);
  void UpdateButtons();
  void RefreshRows();
  std::int32_t FocusedRow() const;
  // Focuses a row, which makes its point current.
  void FocusRow(std::int32_t Row);
  // The drawing follows a change of the shape.
  void RedrawLayer();
  void RedrawItem(std::int32_t Point);

  void BB_PridatClick();
  // The origin refused, the point dialog on the focused point otherwise.
  void BB_EditovatClick();

  TLayer_TvarKce* Layer = nullptr;
  bool Updating = false;

  TCellGrid* CG_GeometrieKce;
  TFloatEditCell* FC_Y;
  TFloatEditCell* FC_X;
  QPushButton* BB_Pridat;
  QPushButton* BB_Editovat;
  QPushButton* BB_Odstranit;
  // The column of the three buttons, for what a program puts below them.
  QVBoxLayout* SideColumn;

 protected:
  // Keeps the document as the program's own; called with the updating flag set.
  virtual void BindDocument(TQLBase* Value) = 0;
  // Point (from 1) marked for deletion, no longer selected, and redrawn.
  void MarkForDeletion(std::int32_t Point);
  // "Chcete vypustit bod:" with point Point's X and depth in the table's formats.
  std::string DeletePointQuestion(std::int32_t Point) const;
  // The question before the selected rows of Count go.
  static std::string DeleteSelectedQuestion(std::int32_t Selected, std::int32_t Count);
  void showEvent(QShowEvent* Event) override;

 private:
  TQLBase* bound_ = nullptr;
  bool keepsLastPoint_;
};

// The page "Konstrukce" of the drawing settings.
class TSubForm_NastaveniTvarKce : public QWidget {
  Q_OBJECT
 public:
  TSubForm_NastaveniTvarKce(QWidget* Parent, const char* Name);
  void Setup(TLayer_TvarKce* ALayer, TQLBase* ADocument);
  void LoadControls();
  // Only the "always" switches belong to the page; the ones for the active layer stay. The
  // document becomes modified.
  void StoreControls();
  // A check box or the width changed: the layer redrawn with the stored controls.
  void CB_CelkoveKotyClick();

  TLayer_TvarKce* Layer = nullptr;
  TQLBase* Document = nullptr;
  bool Updating = false;
  QGroupBox* GB_KresleniKonstrukce;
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

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void EditColour(TColor& Colour);
};
