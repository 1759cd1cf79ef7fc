#pragma once
// The geometry input mode of the beam program: the beam's segments in a display-only table with
// the buttons to add, insert, edit and delete them; the canvas layer that draws the segments
// along the beam axis with their numbers, the overall dimension and one editable length
// dimension per segment; and the settings page of that layer. Every change of the segments goes
// through the document's GeometryChanged.
//
// A segment's mark byte is shared by the frame and the layer: the hot segment (the grid's focus),
// selected, marked for deletion while the delete question is open. The main window creates the
// layer with its schema and the frame when the mode is chosen; main thread only.

#include "DediraN_Nastaveni.h"
#include "QLZ_LayerUi.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class QCheckBox;
class QGroupBox;
class QPushButton;
class TCellGrid;
class TDediraBase;
class TDediraUsek;
class TFloatEditCell;
class TSubForm_Dedira_Geometrie;

// The drawings' common font at Height paper millimetres in Colour, for the labels of the beam
// program's layers.
void SetLabelFont(velt::TWorld& World, double Height, TColor Colour);

class TLayer_Dedira_Geometrie : public TQelLayer {
  VELT_POLY_ITEM(TLayer_Dedira_Geometrie)
 public:
  explicit TLayer_Dedira_Geometrie(TPolyCollectionAdapter* Adapter);
  ~TLayer_Dedira_Geometrie() override;

  void SetDocument(TDediraBase* Value) { Document = Value; }
  // One item per segment.
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  // Inside or on the segment's rectangle, else the dimensions' test.
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  bool ItemMouseClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                      velt::TShiftState Shift, TXYPt Pt) override;
  bool ItemMouseDblClick(velt::TSchemaControl* Root, std::int32_t Item, velt::TMouseButton Button,
                         velt::TShiftState Shift, TXYPt Pt) override;
  void ItemMouseEnter(velt::TSchemaControl* Root, std::int32_t Item) override;
  void ItemMouseLeave(velt::TSchemaControl* Root, std::int32_t Item) override;

  // One editable dimension per segment: its length, above 0 and below 1000 m.
  std::int32_t GetDimensionCount(std::int32_t Item) override;
  bool IsDimensionShown(std::int32_t Item, std::int32_t Index) override;
  TFloatRangeAttr* GetDimensionRange(std::int32_t Item, std::int32_t Index) override;
  QString GetDimensionCaption(std::int32_t Item, std::int32_t Index) override;
  double GetDimensionValue(std::int32_t Item, std::int32_t Index) override;
  void SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) override;
  void DrawItemDimension(std::int32_t Item, std::int32_t Index) override;

  // Whether the layer draws in its own colours: while active or in the overview mode.
  bool Shown() const;
  TDediraUsek* Segment(std::int32_t Item) const;

  std::unique_ptr<TNastaveniDedira_Geometrie> Settings;
  std::unique_ptr<TFloatRangeAttr> Range;
  TDediraBase* Document = nullptr;
  TSubForm_Dedira_Geometrie* Frame = nullptr;  // while the mode is shown
};

class TSubForm_Dedira_Geometrie : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Dedira_Geometrie(QWidget* Parent = nullptr);

  void SetDocument(TQLBase* Value) override;
  void Refresh() override;

  void UpdateSegmentButtons();
  // The document's geometry update, then the buttons.
  void ApplyGeometryChange();
  void SetHotSegment(std::int32_t Row);
  std::int32_t FocusedRow() const;
  void FocusRow(std::int32_t Row);
  void RedrawSegment(std::int32_t Index);
  void RedrawCanvas();
  void RefreshRows();

  void BB_PridatClick();
  void BB_VsunoutClick();
  void BB_EditovatClick();
  void BB_OdstranitClick();
  // The segment dialog: 1 new (appended), 2 edit of segment Index (from the list's base), 3 insert
  // at grid row Index; true when it closed with OK.
  bool OpenSegmentDialog(std::int32_t Mode, std::int32_t Index);

  TDediraBase* Document = nullptr;
  TLayer_Dedira_Geometrie* Layer = nullptr;
  bool Updating = false;

  TCellGrid* CG_Useky;
  QPushButton* BB_Pridat;
  QPushButton* BB_Vsunout;
  QPushButton* BB_Editovat;
  QPushButton* BB_Odstranit;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  void SelectRow(std::int32_t Row, bool Selected);
};

// The page "Geometrie" of the drawing settings.
class TSubForm_NastaveniDedira_Geometrie : public QWidget {
  Q_OBJECT
 public:
  explicit TSubForm_NastaveniDedira_Geometrie(QWidget* Parent = nullptr);
  void Setup(TLayer_Dedira_Geometrie* ALayer, TQLBase* ADocument);
  void LoadControls();
  void StoreControls();

  TLayer_Dedira_Geometrie* Layer = nullptr;
  TQLBase* Document = nullptr;
  bool Updating = false;
  QGroupBox* GB_KresleniKonstrukce;
  QCheckBox* CB_CelkoveKoty;
  QCheckBox* CB_PodrobneKoty;
  QCheckBox* CB_Vypln;
  QPushButton* BB_BarvaKonstrukce;
  QPushButton* BB_BarvaCelkoveKoty;
  QPushButton* BB_BarvaPodrobneKoty;
  QPushButton* BB_BarvaVyplne;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  void EditColour(TColor& Colour);
};
