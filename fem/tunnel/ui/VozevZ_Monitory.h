#pragma once
// The monitors input mode of the tunnel program: the canvas layer that draws every monitor of the
// current phase (point monitors as markers, line monitors as their measuring lines), writes the
// monitored values of the selected monitors once the phase is computed, takes new monitors
// entered with the mouse and opens the edit or the deletion of a clicked monitor; and the side
// frame with the pages "Body" (point monitors), "Spojnice" (line monitors) and "Nosníky" (the
// phase's beams, whose results are chosen for drawing), the buttons Přidat, Editovat, Odstranit
// and Nastavení and an information line.
//
// A grid row shows the monitor at RowMap[row] of the phase's list (the monitors of the page's
// kind in list order); layer item i is the monitor at list position i. The monitors' own flags
// (current, selected, marked for deletion) say how they are drawn and survive the mode. The main
// window creates the layer once and the frame while the mode is current (the layer's Form points
// to it meanwhile). Main thread only.

#include "BrenzoZ_InputFrame.h"
#include "VozevZ_NastaveniMonitory.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTabWidget;
class QToolBar;
class QToolButton;
class TBrenzo_DediraPrvek;
class TBrenzo_DediraPrvekList;
class TCellGrid;
class TVozevBase;
class TVozevFaze;
class TVozev_Monitor;
class TVozev_MonitorList;

namespace velt::brenzo {
class TLayer_DediraPrvky;
}

namespace velt::tunnel {

class TSubForm_Monitory;

// The widest name of the written quantities, in the world's text font.
double MonitorNamesWidth(velt::TWorld& World, const TKresbaVelicinyMonitoruArr& List);
// The value block of a point monitor: the widest " = value unit" line plus the names column, and
// the sum of the names' heights.
void MonitorLabelSize(velt::TWorld& World, const TVozev_Monitor& Monitor, const TKresbaVelicinyMonitoruArr& List,
                      double& Width, double& Height);
// "[x;#13z]": the coordinates in the length format, split in two lines by the point symbol.
std::string MonitorCoordinateText(TXYPt P);
// The point the add mode entered, as the model keeps it: each coordinate rounded to the decimals
// the length format shows, then the height freed of the drawing's vertical exaggeration.
TXYPt EnteredMonitorPoint(TXYPt Shown);

// The page control of the frame and of the settings dialog: "Body", "Spojnice", "Nosníky".
QTabWidget* MakeMonitorPages(QWidget* Parent, QWidget*& Body, QWidget*& Lines, QWidget*& Beams);

class TLayer_Monitory : public velt::brenzo::TLayer_BrenzoItems {
  VELT_POLY_ITEM(TLayer_Monitory)
 public:
  explicit TLayer_Monitory(TPolyCollectionAdapter* Adapter);
  ~TLayer_Monitory() override;

  const char* UnitName() const override { return kVozevZMonitoryUnit; }
  void SetDocument(TBrenzoBase* ADocument) override;
  TVozevBase* TunnelDocument() const;
  TVozevFaze* Phase() const;
  TVozev_MonitorList* List() const;
  TVozev_Monitor* Monitor(std::int32_t Item) const;

  // The edit and delete click modes; raises internal error 19 without the cursor list.
  void InitUserModes();
  // 0 none, 1 add (a point on page 0, a line on page 1), 2 edit by clicking, 3 delete by
  // clicking; another mode is internal error 20.
  void SetEditMode(std::int32_t Mode) override;
  // The frame's row of the monitor at list index Item; -1 without a frame or such a row.
  std::int32_t GetRowOfItem(std::int32_t Item) const;
  // Whether the values are written: a computed phase, a page of monitors, an open frame and no
  // left button held on the canvas in an entry or click mode.
  bool ValuesShown() const;

  std::int32_t ItemTotal() const override;
  std::uint8_t ItemFlags(std::int32_t Item) const override;
  void SetItemFlags(std::int32_t Item, std::uint8_t Flags) override;
  std::int32_t GetItemCount() override;
  void ItemDraw(velt::TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override;
  TXYRect GetItemRect(velt::TWorld* World, std::int32_t Item) override;
  // Page 0 hits point monitors within 3 pixels, page 1 line monitors within 1 pixel, page 2 none.
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  bool ItemMouseClick(velt::TSchemaControl* Root, std::int32_t Item, TMouseButton Button, TShiftState Shift,
                      TXYPt Pt) override;
  bool ItemMouseDblClick(velt::TSchemaControl* Root, std::int32_t Item, TMouseButton Button, TShiftState Shift,
                         TXYPt Pt) override;
  void ItemMouseEnter(velt::TSchemaControl* Root, std::int32_t Item) override;
  void ItemMouseLeave(velt::TSchemaControl* Root, std::int32_t Item) override;
  void ItemAdd(const TItemAddInfo& Info) override;
  void EditModeClick(std::int32_t Item) override;
  void DeleteModeClick(std::int32_t Item) override;

  TSubForm_Monitory* Form = nullptr;  // not owned; set while the mode's frame exists
  std::unique_ptr<TNastaveniMonitory> Nastaveni;
  // 0 point monitors, 1 line monitors, 2 beams: the frame's page.
  std::int32_t PageMode = 0;
  // The label fonts: the text and the symbol font (the symbol runs of the line labels).
  TTextFont TextFont;
  TTextFont SymbolFont;

 protected:
  void StartAddMode() override;
  int EditActiveCursor() const override { return velt::brenzo::kCursorLineEdit; }

 private:
  void DrawValues(velt::TWorld& World, std::int32_t Item, const TVozev_Monitor& M, bool Own, bool Active);
};

class TSubForm_Monitory : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  explicit TSubForm_Monitory(QWidget* Parent);
  ~TSubForm_Monitory() override;

  void SetDocument(TQLBase* ADocument) override;
  void Refresh() override;
  // Ends the layer's edit mode; always true.
  bool CanLeave() override;

  TVozevBase* GetDocument() const { return Document; }
  TVozevFaze* Phase() const;
  // The grid of the page: internal error 16 for another page.
  TCellGrid* CurrentGrid() const;
  // 0 on the points page, 1 on the lines page; internal error 17 on the beams page.
  std::int32_t MonitorKind() const;
  void RebuildRowMap();
  void UpdateButtons();
  // The monitor at ListIndex becomes the phase's current one.
  void SelectMonitor(std::int32_t ListIndex);
  // The one-item dialog on the monitor at ListIndex; true on OK.
  bool EditMonitor(std::int32_t ListIndex);
  // A new monitor at the end of the list: its row is added and becomes current and selected.
  void MonitorAdded(std::int32_t ListIndex, bool Select);
  // The mode buttons show the layer's mode (all up for 0).
  void ShowEditMode(std::int32_t Mode);
  void RepaintCells();
  std::int32_t FocusedRow() const;
  std::int32_t RowCount() const;

  void TB_MonitorAddClick(QToolButton* Pressed);
  void PC_MonitoryChange();
  void BB_PridatClick();
  void BB_EditovatClick();
  void BB_OdstranitClick();
  void BB_NastaveniClick();
  // Which page is shown: 0 "Body", 1 "Spojnice", 2 "Nosníky".
  void ShowPage(std::int32_t Page);

  TLayer_Monitory* Layer = nullptr;  // not owned
  // The main window's beams layer: redrawn with the selection of the beams page, where it shows
  // the beams' results (regime 3; 1 on the monitor pages). None without.
  velt::brenzo::TLayer_DediraPrvky* BeamLayer = nullptr;
  std::int32_t PageMode = 0;
  std::vector<std::int32_t> RowMap;

  QToolBar* TP_Edit = nullptr;
  QLabel* LA_Monitory = nullptr;
  QToolButton* TB_MonitorAdd = nullptr;
  QToolButton* TB_MonitorEdit = nullptr;
  QToolButton* TB_MonitorDel = nullptr;
  QTabWidget* PC_Monitory = nullptr;
  QWidget* TS_Body = nullptr;
  QWidget* TS_Spojnice = nullptr;
  QWidget* TS_Dediray = nullptr;
  TCellGrid* CG_Body = nullptr;
  TCellGrid* CG_Spojnice = nullptr;
  TCellGrid* CG_Dediray = nullptr;
  QWidget* PN_Butt = nullptr;
  QPushButton* BB_Pridat = nullptr;
  QPushButton* BB_Editovat = nullptr;
  QPushButton* BB_Odstranit = nullptr;
  QPushButton* BB_Nastaveni = nullptr;
  QLabel* IL_Info = nullptr;

 protected:
  void showEvent(QShowEvent* Event) override;

 private:
  velt::list_grid::TCellValue ReadMonitorCell(std::int32_t Row, std::int32_t Column, bool Lines) const;
  velt::list_grid::TCellValue ReadBeamCell(std::int32_t Row, std::int32_t Column) const;
  void FocusRow(std::int32_t Row);
  void SelectRow(std::int32_t Row, bool Selected);
  void SelectBeamRow(std::int32_t Row, bool Selected);
  void UpdateInfo();
  void ChangeMonitorFlags(std::int32_t ListIndex, std::uint8_t Flags);
  bool Computed() const;
  std::int32_t BeamCount() const;
  TBrenzo_DediraPrvekList* Beams() const;
  TBrenzo_DediraPrvek* Beam(std::int32_t Row) const;
  TVozevBase* Document = nullptr;
  bool Filling = false;
};

}  // namespace velt::tunnel
