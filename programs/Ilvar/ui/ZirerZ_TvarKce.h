#pragma once
// The input mode "Geometrie" of the earth-pressure program: the structure's back face given as
// points (depth z, horizontal coordinate X) in ascending depth. The side panel lists the points
// with buttons to add, edit and delete them; the canvas layer draws the face, its points and its
// overall height and answers clicks on the points; the settings page edits how the layer draws.
//
// The first point is the structure's origin (0, 0) and is never edited or deleted, nor is the last
// point deleted, so the face keeps its two ends. A point's second flag byte holds its input state,
// shared by the panel and the layer: bit 0 the current point, bit 1 selected, bit 2 marked for
// deletion while the delete question is open.
//
// The main window creates the layer with its schema and the panel when the mode is chosen, binds
// them to each other and hands both the document. Main thread only.

#include "QLZ_LayerUi.h"
#include "QLZ_RadaBodu.h"
#include "ZirerN_TvarKce.h"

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
class TSubForm_Zirer_TvarKce;
class TZirerBase;

inline constexpr std::uint8_t kTvarKceAktualni = kBodCurrent;
inline constexpr std::uint8_t kTvarKceVybrany = kBodSelected;
inline constexpr std::uint8_t kTvarKceMazany = kBodToDelete;

// The second flag byte of shape point I (from 1) and its setter; the byte is stored with the row.
std::uint8_t TvarKceState(const TQLRadaBodu& Row, std::int32_t I);
void SetTvarKceState(TQLRadaBodu& Row, std::int32_t I, std::uint8_t State);

class TLayer_Zirer_TvarKce : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Zirer_TvarKce)
 public:
  explicit TLayer_Zirer_TvarKce(TPolyCollectionAdapter* Adapter);
  ~TLayer_Zirer_TvarKce() override;

  void SetDocument(TZirerBase* Value) { Document = Value; }
  // Item 0 the whole face, item k (1..n) shape point k; none without a document.
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  // A point item within 3 mm of paper of its point; the face item by the inherited test.
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  bool ItemMouseClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                      velt::TShiftState Shift, TXYPt Pt) override;
  bool ItemMouseDblClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                         velt::TShiftState Shift, TXYPt Pt) override;
  void ItemMouseEnter(velt::TSchemaControl* Root, std::int32_t Item) override;
  void ItemMouseLeave(velt::TSchemaControl* Root, std::int32_t Item) override;

  // One dimension per item, shown and fixed; only the last item draws it: the overall height at
  // the smallest X of the face.
  std::int32_t GetDimensionCount(std::int32_t Item) override;
  bool IsDimensionShown(std::int32_t Item, std::int32_t Index) override;
  bool IsDimensionEditable(std::int32_t Item, std::int32_t Index) override;
  void DrawItemDimension(std::int32_t Item, std::int32_t Index) override;

  // Whether the layer draws in its own colours: while active or in the drawing-settings mode.
  bool OwnColours() const;

  std::unique_ptr<TNastaveniZirer_TvarKce> Settings;
  TZirerBase* Document = nullptr;
  TSubForm_Zirer_TvarKce* Frame = nullptr;  // while the mode is shown
};

class TSubForm_Zirer_TvarKce : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Zirer_TvarKce(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* Value) override;
  void Refresh() override;

  void SetCurrentPoint(std::int32_t Row);
  void UpdateButtons();
  void RefreshRows();
  std::int32_t FocusedRow() const;
  // Focuses a row, which makes its point current.
  void FocusRow(std::int32_t Row);
  // The drawing follows a change of the shape.
  void RedrawLayer();
  void RedrawItem(std::int32_t Point);

  // Inserts a point through the row's checks (asking where a point of an existing depth goes);
  // true when it was inserted.
  bool InsertPoint(double Z, double X);

  void BB_PridatClick();
  void BB_EditovatClick();
  void BB_OdstranitClick();
  // The point dialog on point Index (mode 2) or for new points (mode 1, Index ignored).
  void OpenDialog(std::int32_t Mode, std::int32_t Index);

  TQLRadaBodu* Shape() const;

  TZirerBase* Document = nullptr;
  TLayer_Zirer_TvarKce* Layer = nullptr;
  bool Updating = false;

  TCellGrid* CG_GeometrieKce;
  TFloatEditCell* FC_Y;
  TFloatEditCell* FC_X;
  QPushButton* BB_Pridat;
  QPushButton* BB_Editovat;
  QPushButton* BB_Odstranit;

 protected:
  void showEvent(QShowEvent* Event) override;
};

// The page "Konstrukce" of the drawing settings.
class TSubForm_NastaveniZirer_TvarKce : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniZirer_TvarKce(QWidget* Parent = nullptr);
  void Setup(TLayer_Zirer_TvarKce* ALayer, TQLBase* ADocument);
  void LoadControls();
  void StoreControls();
  void CB_CelkoveKotyClick();

  TLayer_Zirer_TvarKce* Layer = nullptr;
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
