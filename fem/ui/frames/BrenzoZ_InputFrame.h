#pragma once
// What every item input mode of the finite-element program shares: a canvas layer that draws the
// items of one model list, hit-tests them and turns clicks into edits; a side panel with the mode
// buttons, a read-only table of the items and the buttons Přidat, Editovat and Odstranit; and the
// one-item dialog that adds or edits one item. An item is its position in the list: table row r,
// layer item r and list item r are the same. Each item carries a flags byte (bit 0 the current
// item, bit 1 selected, bit 2 marked for deletion while the question is on screen), which the
// model stores, so the focus and the selection survive saving and leaving the mode.
//
// The main window creates the layers once, gives them its cursor list and the document, and
// creates a mode's panel while the mode is current (its layer's Panel points to it meanwhile).
// The frames change the model only through the document's operations. Main thread only.

#include "Brenzo_ItemMarks.h"
#include "Brenzo_StageItems.h"
#include "QLZ_LayerUi.h"
#include "QLZ_ListGrid.h"
#include "QL_EditLimits.h"
#include "XYPoints.h"

#include <QDialog>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QToolBar;
class QToolButton;
class TBrenzoBase;
class TCellGrid;
class TCustomCursorList;
class TFloatEdit;
class THXPolygon;

namespace velt {
class TGDESchemaLayerUserMode;
}

namespace velt::brenzo {

class TLayer_BrenzoPick;
class TSubForm_BrenzoItems;

inline constexpr std::uint8_t kItemFocus = 1;
inline constexpr std::uint8_t kItemSelect = 2;
inline constexpr std::uint8_t kItemToDelete = 4;
static_assert((kItemFocus | kItemSelect | kItemToDelete) == kBrenzoViewMarks);

// The overview flag: set while the main window shows its drawing-settings mode, when every layer
// draws in its own colours whatever its state.
bool DrawingSettingsModeActive();
void SetDrawingSettingsModeActive(bool Value);

// How an item is drawn in its state: the pen width (mm; 0 leaves the pen as it is) and the
// colour that replaces each of the settings' colours (none keeps them).
struct TItemLook {
  double PenWidthMM = 0;
  bool Replace = false;
  TColor Colour = 0;
  // Labels and numbers are drawn (an inactive layer keeps only the mark).
  bool Texts = true;
  TColor Of(TColor Own) const { return Replace ? Colour : Own; }
};
TItemLook ItemLook(bool LayerActive, std::uint8_t Flags);

// The length unit in brackets, "[m]" before the units exist.
QString BracketedLengthUnit();

// A copy of a model polygon as drawn (height exaggeration applied); empty for none.
std::unique_ptr<THXPolygon> DisplayedPolygon(const THXPolygon* Polygon);
// The meshed region Index's outline and the outlines of its holes, as drawn.
struct TDisplayedRegion {
  std::unique_ptr<THXPolygon> Outline;
  std::vector<std::unique_ptr<THXPolygon>> Holes;
  std::vector<const THXPolygon*> HoleList;  // the holes again, for the drawing calls
};
TDisplayedRegion DisplayedRegion(const TBrenzoBase& Document, std::int32_t Index);

// The rectangle an item covers as Draw draws it (the world's bounds), widened by MarginMM on
// paper; an empty rectangle when nothing was drawn.
TXYRect DrawnItemRect(velt::TWorld& World, const std::function<void()>& Draw, double MarginMM);
// A dialog's row of Grid: the label, a float edit of 11 places and 2 decimals that takes no empty
// value, and its unit label; the edit is an entry of Quantity as How says (the unit label unless
// How names another). The row's label and unit follow the edit in SetEditRowEnabled and
// SetEditRowShown.
TFloatEdit* AddEditRow(QGridLayout* Grid, int Row, const char* Label, const char* Name, QWidget* Parent, int Quantity,
                       const TQuantityEntry& How = {}, QLabel** Caption = nullptr, QLabel** Unit = nullptr);
void SetEditRowEnabled(TFloatEdit* Edit, bool Enabled);
void SetEditRowShown(TFloatEdit* Edit, bool Shown);

// Over an item of an active layer the hand, leaving it the arrow.
void ShowItemCursor(const TQelLayer& Layer, velt::TSchemaControl* Root, bool Over);

// The cursor-list indexes of the click modes.
inline constexpr int kCursorEditActive = 0;
inline constexpr int kCursorDeleteActive = 1;
inline constexpr int kCursorClick = 2;
inline constexpr int kCursorPick = 3;
inline constexpr int kCursorLineEdit = 4;

class TLayer_BrenzoItems : public TQelLayer {
  VELT_POLY_ITEM(TLayer_BrenzoItems)
 public:
  explicit TLayer_BrenzoItems(TPolyCollectionAdapter* Adapter);

  // The unit whose internal errors the layer raises.
  virtual const char* UnitName() const { return "BrenzoZ_Frame"; }
  virtual void SetDocument(TBrenzoBase* ADocument) { Document = ADocument; }
  TBrenzoBase* GetDocument() const { return Document; }

  std::int32_t EditMode() const { return FEditMode; }
  // 0 none, 1 add, 2 edit by clicking, 3 delete by clicking.
  virtual void SetEditMode(std::int32_t Mode);
  // The edit and delete click modes; the cursor list must be set.
  void CreateUserModes();

  // The items: their count, flags byte and, for point items, the model position.
  virtual std::int32_t ItemTotal() const { return 0; }
  virtual std::uint8_t ItemFlags(std::int32_t Item) const { return (void)Item, 0; }
  virtual void SetItemFlags(std::int32_t Item, std::uint8_t Flags) { (void)Item, (void)Flags; }
  virtual TXYPt ItemPoint(std::int32_t Item) const { return (void)Item, TXYPt{0, 0}; }
  // Clicks of the user modes.
  virtual void EditModeClick(std::int32_t Item);
  virtual void DeleteModeClick(std::int32_t Item);

  std::int32_t GetItemCount() override;
  // Only an active layer hits its items: within 3 mm on paper of the displayed point.
  bool ItemContainsPt(velt::TWorld* World, std::int32_t Item, TXYPt Pt) override;
  bool ItemMouseClick(velt::TSchemaControl* Root, std::int32_t Item, TMouseButton Button, TShiftState Shift,
                      TXYPt Pt) override;
  bool ItemMouseDblClick(velt::TSchemaControl* Root, std::int32_t Item, TMouseButton Button, TShiftState Shift,
                         TXYPt Pt) override;
  void ItemMouseEnter(velt::TSchemaControl* Root, std::int32_t Item) override;
  void ItemMouseLeave(velt::TSchemaControl* Root, std::int32_t Item) override;

  TSubForm_BrenzoItems* Panel = nullptr;    // not owned; set while the mode's panel exists
  TCustomCursorList* CursorList = nullptr;  // not owned
  // The regime the main window gives the layer (0 topology, 1 stage).
  std::int32_t Regime = 0;

 protected:
  friend class TSubForm_BrenzoItems;
  // The flags of one item changed: drawn again in its new state.
  void ChangeFlags(std::int32_t Item, std::uint8_t Flags);
  // Mode 0 leaves the modes of the layers it uses (the points or edges layer).
  virtual void LeaveLinkedModes() {}
  // Mode 1: the layer's own add mode takes the administrator's point entry; frames that place
  // their items on existing points or lines switch a pick mode on instead.
  virtual void StartAddMode();
  // The cursor-list index of the edit mode's active cursor.
  virtual int EditActiveCursor() const { return kCursorEditActive; }

  TBrenzoBase* Document = nullptr;
  velt::TGDESchemaLayerUserMode* EditUserMode = nullptr;
  velt::TGDESchemaLayerUserMode* DeleteUserMode = nullptr;

 private:
  std::int32_t FEditMode = 0;
};

// A layer whose new items stand on an item of a pick layer (the points or the edges layer): its
// add mode switches that layer's pick mode on with this layer's click handler, and every other
// mode switches it off. The host's add mode (never switched on by the frame itself) takes the
// administrator's point mode instead.
class TLayer_BrenzoPickedItems : public TLayer_BrenzoItems {
 public:
  using TLayer_BrenzoItems::TLayer_BrenzoItems;

  // Another mode than 0 to 3 is internal error 3.
  void SetEditMode(std::int32_t Mode) override;
  void SetAddMode(bool On);
  bool AddModeOn() const { return FAddMode; }

  TLayer_BrenzoPick* PickLayer = nullptr;  // not owned

 protected:
  // Item Item of the pick layer was clicked in the add mode.
  virtual void PickClick(std::int32_t Item) = 0;
  // The host's add mode is about to start.
  virtual void BeforeHostAddMode() {}
  void LeaveLinkedModes() override;
  void StartAddMode() override;

 private:
  bool FAddMode = false;
};

// The parts of a side panel: the toolbar "TP_Edit" headed by the bold Label, a checkable mode
// button on it, and a button of the button column at Top.
QToolBar* MakePanelToolbar(QWidget* Parent, const QString& Name, const QString& Label, QLabel** LabelOut = nullptr);
QToolButton* AddModeButton(QToolBar* Bar, const QString& Name, const char* Caption);
QPushButton* AddPanelButton(QWidget* Panel, const char* Name, const char* Caption, int Top);

// What a panel shows and says; the frame fills it.
struct TPanelTexts {
  QString Name;          // the toolbar's caption and the table's header
  QString ItemLabel;     // the bold label before the mode buttons
  QString ButtonPrefix;  // the mode buttons' names: <prefix>Add, <prefix>Edit, <prefix>Del
  QString GridName;
  std::string AskOne;      // followed by the item's number
  std::string AskMany;     // "%d z %d": the selected rows and all rows
  std::string BadRow;      // the focused row names no item
};

class TSubForm_BrenzoItems : public QWidget, public TQelFrame {
  Q_OBJECT
 public:
  TSubForm_BrenzoItems(QWidget* Parent, TPanelTexts Texts, const std::vector<velt::list_grid::TColumnDef>& Columns);
  ~TSubForm_BrenzoItems() override;

  // The main window's calls.
  void SetDocument(TQLBase* ADocument) override;
  void Refresh() override { FillGrid(); }
  // Ends the host's add mode and the layer's edit mode.
  bool CanLeave() override;
  TBrenzoBase* GetDocument() const { return Document; }

  void FillGrid();
  virtual void UpdateButtons();
  virtual void FocusItem(std::int32_t Row);
  // A new item at Index: its row is added and becomes the current one.
  void ItemAdded(std::int32_t Index);
  // The rows read the items again.
  void RefreshCells();
  // The mode the mode buttons say, handed to the layer.
  void ToolbarClick(QToolButton* Pressed);
  // The layer's mode shown on the buttons (all up for 0).
  void ShowEditMode(std::int32_t Mode);

  void BB_PridatClick();
  void BB_EditovatClick();
  void BB_OdstranitClick();
  // "Ed&itovat vybr." of the frames that edit all selected items at once (none without).
  void BB_EditovatVybrClick();

  TCellGrid* Grid() const { return FGrid; }
  std::int32_t FocusedRow() const;
  std::int32_t RowCount() const;

  TLayer_BrenzoItems* Layer = nullptr;  // not owned
  // The question before the item of Row goes: AskOne and the item's number unless the frame says
  // otherwise.
  virtual std::string DeleteQuestion(std::int32_t Row) const { return Texts.AskOne + std::to_string(Row + 1); }
  // Why the item of Row may not be deleted here (shown as an error before anything changes; with
  // several selected rows the first refusal stops the whole deletion); empty lets it go.
  virtual std::string DeleteRefusal(std::int32_t Row) const { return (void)Row, std::string(); }
  // Set by the host before SetDocument: 1 takes positions beyond the world's x-limits.
  bool Unlimited = false;
  const TPanelTexts Texts;

  QToolBar* TP_Edit = nullptr;
  QToolButton* TB_Add = nullptr;
  QToolButton* TB_Edit = nullptr;
  QToolButton* TB_Del = nullptr;
  QPushButton* BB_Pridat = nullptr;
  QPushButton* BB_Editovat = nullptr;
  QPushButton* BB_Odstranit = nullptr;
  QPushButton* BB_EditovatVybr = nullptr;
  QWidget* PN_Butt = nullptr;

 protected:
  // The fourth button under the three, for frames with a dialog of the selected items.
  void AddEditSelectedButton();
  // The dialog of the selected items, opened on the focused row.
  virtual void ExecuteEditSelected(std::int32_t Row) { (void)Row; }
  // Whether a deletion asks first whether the mesh may go (the densification frames' deletions
  // drop it without a question).
  virtual bool DeleteAsksMeshLoss() const { return true; }
  // The free lines (list indexes) that deleting the item of Row takes with it: the mesh question
  // says when one of them parts regions that the stages treat differently.
  virtual std::vector<std::int32_t> FreeLinesGoneWith(std::int32_t Row) const {
    (void)Row;
    return {};
  }
  // The mesh question for deleting the items of Rows.
  bool MeshMayGoFor(const std::vector<std::int32_t>& Rows) const;
  // The frame's own parts: a cell's value, the dialogs, and the deletion through the document
  // (Notify tells the document's listeners, which the last of several deletions does).
  virtual velt::list_grid::TCellValue ReadCell(std::int32_t Row, std::int32_t Column) const = 0;
  virtual void ExecuteNew(std::int32_t FromRow) = 0;
  virtual void ExecuteEdit(std::int32_t Row) = 0;
  virtual void DeleteItem(std::int32_t Row, bool Notify) = 0;
  void showEvent(QShowEvent* Event) override;

  TBrenzoBase* Document = nullptr;

 private:
  friend class TLayer_BrenzoItems;
  void DeleteFocused();
  void DeleteSelected();
  TCellGrid* FGrid = nullptr;
};

// The one-item dialog: mode 1 new items with "&Přidej" (the dialog stays open), 2 the edit of
// item Index, 3 new items inserted at Index (dialogs that offer it; the dialog stays open), 4 the
// parameters of every selected item (dialogs that offer it), 5 a new item confirmed with OK. The frame's dialog fills in the controls and the
// model calls.
class TBrenzo_Dlg_1_Base : public QDialog {
  Q_OBJECT
 public:
  TBrenzo_Dlg_1_Base(TSubForm_BrenzoItems* APanel, const char* Name);

  void Setup(std::int32_t AMode, std::int32_t AIndex);
  // False keeps the dialog open: a control holds no valid value, or a new item is refused by the
  // document (its text shown).
  bool Validate();
  void BB_PridejClick();
  void accept() override;

  std::int32_t Mode() const { return FMode; }
  std::int32_t Index() const { return FIndex; }

  QPushButton* BB_Storno = nullptr;
  QPushButton* BB_Pridej = nullptr;
  QPushButton* BB_OK = nullptr;

 protected:
  virtual const char* UnitName() const = 0;
  virtual QString Caption(std::int32_t Mode) const = 0;
  virtual void LoadControls() = 0;
  virtual void SetRanges() {}
  // The internal error of a mode the dialog does not know.
  virtual int SetupModeError() const { return 1; }
  // Further checks of the controls in every mode (the dialog has told the user why).
  virtual bool ValidateMore() { return true; }
  // The document's check of a new item's values: empty accepts.
  virtual std::string CheckNew() const = 0;
  // A new item from the controls, added through the document; answers its index, or -1 when the
  // document refused it (the dialog has shown why).
  virtual std::int32_t AddNew() = 0;
  // The edited item takes the controls' values and the document is told; false keeps the dialog
  // open (the document refused the values and the item is as it was).
  virtual bool ApplyEdit() = 0;
  // Mode 2: whether the controls would leave the edited item as it is (its stored data the
  // same): such an OK closes the dialog and leaves the model, its mesh and what the stages
  // computed, as they were, without asking about the mesh. By default the dialog cannot tell, and
  // OK applies.
  virtual bool EditChangesNothing() const { return false; }
  // Mode 4: the controls' parameters into every selected item.
  virtual void ApplySelected() {}
  virtual bool OffersSelectedEdit() const { return false; }
  virtual bool OffersInsert() const { return false; }
  // Whether the frame's items belong to the mesh, so that a change asks first whether it may go.
  virtual bool ChangesMesh() const { return true; }
  // The first visible, enabled edit.
  virtual QWidget* FirstEdit() const = 0;
  void showEvent(QShowEvent* Event) override;
  // The buttons in a row at the bottom right, added by the frame's dialog after its controls.
  QWidget* MakeButtonRow();
  // The sources of points or lines: FreeEntry first when the model has free ones, then every
  // interface ("rozhraní číslo 0 (terén)", "rozhraní číslo 1", ...).
  void FillInterfaceList(QComboBox* List, const QString& FreeEntry, bool WithFree) const;
  // Mode 4: Apply on the list item of every selected table row, in row order, each redrawn;
  // then the table reads its items again.
  void ForEachSelectedRow(const std::function<void(std::int32_t Row)>& Apply);
  // Opening in modes 1 and 5 focuses the button that adds (Přidej, OK) instead of the first edit.
  virtual bool FocusesAddButton() const { return false; }
  // Whether a new item makes the mesh go (the user is asked first); supports keep it.
  virtual bool NewItemDropsMesh() const { return true; }
  // A new item from a picked place, checked on its way in: a refused one is told and not added
  // (the dialog closes either way).
  void AddCheckedItem();

  TSubForm_BrenzoItems* Panel;
  TBrenzoBase* Document = nullptr;
  bool Updating = false;

 private:
  void Added(std::int32_t Index);
  bool MeshMayGo() const;
  bool NewItemMayGo() const;
  std::int32_t FMode = 0;
  std::int32_t FIndex = -1;
};

// The window's parameter hand-over question ("Předání parametrů") that the item dialogs ask
// before a stage edit overwrites later stages' own changes; MarkDrop adds to its all-stages choice
// that the stages' own changes go. Without a question the edit reaches the unchanged stages only.
using THandOverQuestion = std::function<velt::fem::TTransferChoice(bool MarkDrop)>;
void SetHandOverQuestion(THandOverQuestion Question);
velt::fem::TTransferChoice AskHandOver(bool MarkDrop);

// Runs a dialog modally under the panel's table; true when it closed with OK, false also when it
// failed.
bool RunItemDialog(TBrenzo_Dlg_1_Base& Dialog, TSubForm_BrenzoItems* Panel);

// The line a dialog's topology page chooses: the list offers the free lines first when the model
// has any, then every interface (TBrenzo_Dlg_1_Base::FillInterfaceList); the grid below shows the
// free lines or the chosen interface's segments.
bool ModelHasFreeLines(const TBrenzoBase* Document);
bool FreeLinesChosen(const TBrenzoBase* Document, const QComboBox* List);
// The chosen interface's index (the first when the free lines are chosen).
std::int32_t ChosenInterface(const TBrenzoBase* Document, const QComboBox* List);
// The segments of the chosen interface, or the free lines when they are chosen.
std::int32_t ChosenSegmentCount(const TBrenzoBase* Document, const QComboBox* List);
std::int32_t ChosenLineCount(const TBrenzoBase* Document, const QComboBox* List);
// A cell of the segment grid (the X and Z of the segment's start and end; nothing while the free
// lines are chosen) and of the free-line grid (the line kind and its topology text).
velt::list_grid::TCellValue SegmentGridCell(const TBrenzoBase* Document, const QComboBox* List, int Row, int Column);
velt::list_grid::TCellValue FreeLineGridCell(const TBrenzoBase* Document, int Row, int Column);
// The two grids, named "CG_Linie" and "CG_VolneLinie".
TCellGrid* CreateSegmentGrid(QWidget* Parent, velt::list_grid::TEvents Events);
TCellGrid* CreateFreeLineGrid(QWidget* Parent, velt::list_grid::TEvents Events);

}  // namespace velt::brenzo
