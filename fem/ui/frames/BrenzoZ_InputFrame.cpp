/*
 * Provides the common base for pages that show model items as a table beside the drawing: a
 * drawing layer, a side panel and a one-item dialog. A table row and a layer item share the same
 * index from 0, and the item flags for focus, selection and deletion tie the two views together
 * and steer the look of the drawing. Toolbar buttons set the layer's edit mode, whose clicks lead
 * back to the panel for editing or deleting. A dialog needs Setup before it is run; accepting it
 * validates the controls and then changes the model through the derived class's methods. The last
 * functions serve pages that choose free lines or interface segments.
 */
#include "BrenzoZ_InputFrame.h"

#include "Brenzo_Base.h"
#include "Brenzo_LayerBody.h"
#include "Brenzo_VolneLinie.h"
#include "FClasses.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "HXOPoly.h"
#include "KVMessage.h"
#include "QLZ_GrSupp.h"
#include "QL_FormSupp.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "RCHooks.h"
#include "ScopedFlag.h"
#include "VGLSchem.h"
#include "VGLWorld.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>

namespace velt::brenzo {

namespace {

constexpr TColor kLime = 0x00FF00;
// Colours keep red in the lowest byte, so this value is red and not blue.
constexpr TColor kRed = 0x0000FF;
constexpr TColor kSilver = 0xC0C0C0;

// One switch for the whole program. While it is on, ItemLook disregards both the item flags and
// whether the layer is active.
bool gOverview = false;

// The initialiser registers the layer class once while static objects are being set up. The value
// itself carries no information.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_BrenzoItems::StaticClass());
  return true;
}();

// Pattern is a printf format and may contain conversions for just these two int values, in this
// order. Text longer than 511 bytes is cut.
std::string FormatCounts(const std::string& Pattern, int A, int B) {
  char text[512];
  std::snprintf(text, sizeof text, Pattern.c_str(), A, B);
  return text;
}

}  // namespace

bool DrawingSettingsModeActive() { return gOverview; }

// A unit named mm gives [mm]; an empty unit name falls back to [m].
QString BracketedLengthUnit() {
  const std::string unit = QuantityUnit(ql_unit::kMainLength);
  return QStringLiteral("[%1]").arg(unit.empty() ? QStringLiteral("m") : QString::fromStdString(unit));
}

// A null polygon gives an empty one rather than null, so callers can use the result without a
// test.
std::unique_ptr<THXPolygon> DisplayedPolygon(const THXPolygon* Polygon) {
  auto out = std::make_unique<THXPolygon>();
  if (Polygon)
    for (std::int32_t i = Polygon->GetBaseIndex(); i <= Polygon->GetLastIndex(); ++i)
      out->Add(XYPtToDisplay(Polygon->GetPoint(i)));
  return out;
}

// An invalid index gives an empty outline and no holes. Outline and holes are copies in display
// coordinates, so they do not follow later changes of the mesh.
TDisplayedRegion DisplayedRegion(const TBrenzoBase& Document, std::int32_t Index) {
  TDisplayedRegion r;
  const fem::TQMKData& mesh = *Document.GetSitData();
  r.Outline = DisplayedPolygon(mesh.Regions->ValidIndex(Index) ? mesh.Region(Index)->Polygon.get() : nullptr);
  if (!mesh.Regions->ValidIndex(Index)) return r;
  for (const auto& hole : mesh.IslandPolygons(Index)) {
    r.Holes.push_back(DisplayedPolygon(hole.get()));
    // HoleList points to polygons owned by Holes. Growth of the Holes vector moves the owning
    // pointers but not the polygons, so these plain pointers stay valid as long as Holes keeps its
    // entries.
    r.HoleList.push_back(r.Holes.back().get());
  }
  return r;
}
void SetDrawingSettingsModeActive(bool Value) { gOverview = Value; }

TItemLook ItemLook(bool LayerActive, std::uint8_t Flags) {
  TItemLook look;
  // Items of an inactive layer turn grey and lose their texts, whatever flags they carry.
  if (!LayerActive && !gOverview) {
    look.Replace = true;
    look.Colour = kSilver;
    look.Texts = false;
    return look;
  }
  if (gOverview) {
    look.PenWidthMM = 0.1;
    return look;
  }
  // Selection outranks focus in width and deletion in colour. An item that is selected, focused
  // and marked for deletion is drawn 0.8 wide in lime, so code that wants the red mark has to
  // clear kItemSelect first.
  look.PenWidthMM = (Flags & kItemSelect) ? 0.8 : (Flags & kItemFocus) ? 0.6 : 0.1;
  if (Flags & kItemSelect) {
    look.Replace = true;
    look.Colour = kLime;
  } else if (Flags & kItemToDelete) {
    look.Replace = true;
    look.Colour = kRed;
  }
  return look;
}

// --- Layer ---------------------------------------------------------------------------------------

TLayer_BrenzoItems::TLayer_BrenzoItems(TPolyCollectionAdapter* Adapter) : TQelLayer(Adapter) {
  (void)unitStarted;
  SetAttributes(Attributes() | laMouseButton | laMouseMove);
}

// Mode 0 ends editing, 1 adds, 2 edits and 3 deletes. Setting the current mode again does nothing,
// so an add mode that is already on is not started twice.
void TLayer_BrenzoItems::SetEditMode(std::int32_t Mode) {
  if (Mode == FEditMode) return;
  if (Mode < 0 || Mode > 3) RaiseInternalError(UnitName(), 1);
  FEditMode = Mode;
  TCustomGDEAdmin* admin = GetAdmin();
  if (Mode == 0) {
    LeaveLinkedModes();
    if (admin) admin->ResetMode();
    // The layer can end a mode by itself, for example after the last item is deleted, so the
    // toolbar buttons have to be raised from here.
    if (Panel) Panel->ShowEditMode(0);
    return;
  }
  if (Mode == 1) {
    StartAddMode();
    return;
  }
  Activate();
  TGDESchemaLayerMode* mode =
      Mode == 2 ? static_cast<TGDESchemaLayerMode*>(EditUserMode) : static_cast<TGDESchemaLayerMode*>(DeleteUserMode);
  // Without the user modes from CreateUserModes the pointer is null and the layer keeps its
  // current mode.
  if (mode) SetCurrentMode(mode);
  if (admin) admin->SetMode(3);
}

void TLayer_BrenzoItems::StartAddMode() {
  Activate();
  SetCurrentMode(AddMode());
  if (TCustomGDEAdmin* admin = GetAdmin()) admin->SetMode(3);
}

// CursorList has to be set before this runs. The handlers capture this layer, so the modes must
// not be used after it is gone.
void TLayer_BrenzoItems::CreateUserModes() {
  if (!CursorList) RaiseInternalError(UnitName(), 14);
  EditUserMode = UserModes().Add();
  EditUserMode->Cursor = CursorList->Item(kCursorClick).CursorID();
  EditUserMode->ActiveCursor = CursorList->Item(EditActiveCursor()).CursorID();
  EditUserMode->OnModeMouseClick = [this](TGDESchemaLayerUserMode*, TSchemaControl*, std::int32_t Item, TMouseButton,
                                          TShiftState, TXYPt, bool& Continue) {
    // The click counts as handled even if Item lies outside the list and nothing is opened.
    Continue = false;
    if (Item >= 0 && Item < ItemTotal()) EditModeClick(Item);
  };
  DeleteUserMode = UserModes().Add();
  DeleteUserMode->Cursor = CursorList->Item(kCursorClick).CursorID();
  DeleteUserMode->ActiveCursor = CursorList->Item(kCursorDeleteActive).CursorID();
  DeleteUserMode->OnModeMouseClick = [this](TGDESchemaLayerUserMode*, TSchemaControl*, std::int32_t Item,
                                            TMouseButton, TShiftState, TXYPt, bool& Continue) {
    Continue = false;
    if (Item >= 0 && Item < ItemTotal()) DeleteModeClick(Item);
  };
}

// Measures an item by running its drawing code between BeginBounds and EndBounds, so the rectangle
// follows what is really drawn, line widths and texts included where World counts them.
TXYRect DrawnItemRect(TWorld& World, const std::function<void()>& Draw, double MarginMM) {
  World.BeginBounds();
  Draw();
  const TXYRect r = World.EndBounds();
  // An all-zero rectangle is returned without a margin, so callers can still recognise that
  // nothing was drawn.
  if (r.X1 == 0 && r.Y1 == 0 && r.X2 == 0 && r.Y2 == 0) return r;
  const double m = World.MMToWorld(MarginMM);
  // Puts the corners in order before widening. Corners (5, 2) and (1, 8) with a margin of 0.5
  // become (0.5, 1.5) and (5.5, 8.5).
  return TXYRect{std::min(r.X1, r.X2) - m, std::min(r.Y1, r.Y2) - m, std::max(r.X1, r.X2) + m,
                 std::max(r.Y1, r.Y2) + m};
}

// Builds one row of label, edit and unit in columns 0 to 2. Parent owns the widgets; Caption and
// Unit are optional outputs and may be null.
TFloatEdit* AddEditRow(QGridLayout* Grid, int Row, const char* Label, const char* Name, QWidget* Parent, int Quantity,
                       const TQuantityEntry& How, QLabel** Caption, QLabel** Unit) {
  auto* l = new QLabel(QString::fromUtf8(Label), Parent);
  auto* e = new TFloatEdit(Parent);
  e->setObjectName(QLatin1String(Name));
  e->AttrFormat()->SetPlaces(11);
  e->AttrFormat()->SetDecPlaces(2);
  auto* u = new QLabel(Parent);
  TQuantityEntry how = How;
  // A unit label given by the caller is kept. Otherwise the label created here is passed to
  // QuantityEntry; How itself stays unchanged because a copy is edited.
  if (!how.UnitLabel) how.UnitLabel = u;
  QuantityEntry(e, Quantity, how);
  // Without a range nothing else here forbids an empty field, so it is forbidden explicitly.
  if (!how.Range) e->AttrRange()->SetAllowEmpty(false);
  e->SetCapturedEnter(true);
  Grid->addWidget(l, Row, 0);
  Grid->addWidget(e, Row, 1);
  Grid->addWidget(u, Row, 2);
  // The edit remembers its label and unit, so that ForRow can later enable or hide the whole row
  // from the edit alone. They are stored as QObject pointers because ForRow reads them back as
  // that type.
  e->setProperty("RowLabel", QVariant::fromValue(static_cast<QObject*>(l)));
  e->setProperty("RowUnit", QVariant::fromValue(static_cast<QObject*>(u)));
  if (Caption) *Caption = l;
  if (Unit) *Unit = u;
  return e;
}

namespace {
// An edit without these properties gives null pointers, and Apply then reaches just the edit
// itself.
void ForRow(TFloatEdit* Edit, const std::function<void(QWidget*)>& Apply) {
  Apply(Edit);
  for (const char* part : {"RowLabel", "RowUnit"})
    if (auto* w = qobject_cast<QWidget*>(Edit->property(part).value<QObject*>())) Apply(w);
}
}  // namespace

void SetEditRowEnabled(TFloatEdit* Edit, bool Enabled) {
  ForRow(Edit, [Enabled](QWidget* W) { W->setEnabled(Enabled); });
}

void SetEditRowShown(TFloatEdit* Edit, bool Shown) {
  ForRow(Edit, [Shown](QWidget* W) { W->setVisible(Shown); });
}

// An inactive layer leaves the cursor alone, so it does not disturb the layer that is in use.
void ShowItemCursor(const TQelLayer& Layer, TSchemaControl* Root, bool Over) {
  if (Layer.Active() && Root) Root->setCursor(Over ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

std::int32_t TLayer_BrenzoItems::GetItemCount() { return Document ? ItemTotal() : 0; }

// An item is hit within 3 mm of its point. The distance is converted to world units, so the hit
// area follows the drawing scale. An inactive layer, a missing document or an invalid item goes to
// the base class.
bool TLayer_BrenzoItems::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  if (!Active() || !Document || Item < 0 || Item >= ItemTotal()) return TQelLayer::ItemContainsPt(World, Item, Pt);
  const TXYPt d = XYPtToDisplay(ItemPoint(Item));
  return std::hypot(Pt.X - d.X, Pt.Y - d.Y) <= World->MMToWorld(3.0);
}

bool TLayer_BrenzoItems::ItemMouseClick(TSchemaControl* Root, std::int32_t Item, TMouseButton Button,
                                        TShiftState Shift, TXYPt Pt) {
  // The layer may hold an item the table has no row for, so the index is tested against the table
  // and not against ItemTotal.
  if (Panel && Item >= 0 && Item < Panel->RowCount()) list_grid::SetFocusedRow(Panel->Grid(), Item);
  return TQelLayer::ItemMouseClick(Root, Item, Button, Shift, Pt);
}

// Returns false after opening the editor, and true when the click was not used here.
bool TLayer_BrenzoItems::ItemMouseDblClick(TSchemaControl*, std::int32_t Item, TMouseButton Button, TShiftState,
                                           TXYPt) {
  if (!Panel || Button != Qt::LeftButton || Item < 0 || Item >= ItemTotal()) return true;
  Panel->ExecuteEdit(Item);
  return false;
}

void TLayer_BrenzoItems::ItemMouseEnter(TSchemaControl* Root, std::int32_t Item) {
  TQelLayer::ItemMouseEnter(Root, Item);
  if (Root) Root->setCursor(Qt::PointingHandCursor);
}

void TLayer_BrenzoItems::ItemMouseLeave(TSchemaControl* Root, std::int32_t Item) {
  TQelLayer::ItemMouseLeave(Root, Item);
  if (Root) Root->unsetCursor();
}

// The order matters: InvalidateItem runs while the old flags still give the old pen width, and
// RefreshItem runs with the new ones. An item going from 0.8 to 0.1 could otherwise leave parts of
// its wide outline behind.
void TLayer_BrenzoItems::ChangeFlags(std::int32_t Item, std::uint8_t Flags) {
  InvalidateItem(Item);
  SetItemFlags(Item, Flags);
  RefreshItem(Item);
}

void TLayer_BrenzoItems::EditModeClick(std::int32_t Item) {
  if (!Panel) return;
  // BB_EditovatClick edits the focused row, so the focus has to move to the clicked item first.
  list_grid::SetFocusedRow(Panel->Grid(), Item);
  Panel->BB_EditovatClick();
}

void TLayer_BrenzoItems::DeleteModeClick(std::int32_t Item) {
  // MeshMayGoFor uses Document without testing it, so the document test has to stand before it.
  // Here the mesh question comes before the question about deleting.
  if (!Panel || !Document || !Panel->MeshMayGoFor({Item})) return;
  const std::uint8_t saved = ItemFlags(Item);
  // Replaces all flags, selection included, so the item shows red. FocusItem then adds the focus
  // flag, which widens the pen to 0.6.
  ChangeFlags(Item, kItemToDelete);
  list_grid::SetFocusedRow(Panel->Grid(), Item);
  Panel->FocusItem(Item);
  if (AppMessageDlg(Panel->DeleteQuestion(Item), mkConfirmation, mbYesNo, 0, -1) == mrYes) {
    list_grid::DeleteRow(Panel->Grid(), Item);
    // Must run before DeleteItem, while the index still names the item to be removed.
    InvalidateItem(Item);
    Panel->DeleteItem(Item, true);
    if (TCustomGDESchema* schema = GetSchema()) schema->Refresh();
    Panel->FocusItem(Panel->FocusedRow());
    Panel->UpdateButtons();
    // With nothing left to delete, the layer leaves the delete mode, and the toolbar button comes
    // up too.
    if (ItemTotal() == 0) SetEditMode(0);
  } else {
    ChangeFlags(Item, saved);
  }
}

// --- Layers of items on picked points or lines --------------------------------------------------------

void TLayer_BrenzoPickedItems::SetEditMode(std::int32_t Mode) {
  if (Mode < 0 || Mode > 3) RaiseInternalError(UnitName(), 3);
  // Leaving mode 1 for mode 0 runs LeaveLinkedModes here and again in the base class, so that
  // method has to stand being called twice.
  if (Mode == EditMode()) return;
  // The pick mode ends before another mode of this layer starts.
  if (EditMode() == 1) LeaveLinkedModes();
  TLayer_BrenzoItems::SetEditMode(Mode);
}

// Switches the layer's own add mode, kept in FAddMode apart from EditMode. It calls the base
// StartAddMode by name, since the one of this class would start picking on PickLayer instead.
void TLayer_BrenzoPickedItems::SetAddMode(bool On) {
  FAddMode = On;
  if (On) {
    BeforeHostAddMode();
    TLayer_BrenzoItems::StartAddMode();
  } else if (TCustomGDEAdmin* admin = GetAdmin()) {
    admin->ResetMode();
  }
  // Setting the check state does not emit clicked, so ToolbarClick does not run and the edit mode
  // stays as it is.
  if (Panel) Panel->TB_Add->setChecked(On);
}

// Adding means picking an item of another layer: the pick mode of PickLayer gets a handler that
// passes the picked index to PickClick. Without a PickLayer nothing starts.
void TLayer_BrenzoPickedItems::StartAddMode() {
  if (!PickLayer) return;
  TLayer_BrenzoPick* pick = PickLayer;
  pick->PickMode->OnModeMouseClick = [this, pick](TGDESchemaLayerUserMode*, TSchemaControl*, std::int32_t Item,
                                                  TMouseButton, TShiftState, TXYPt, bool& Continue) {
    Continue = false;
    // The index belongs to the pick layer, so it is compared with that layer's count and not with
    // ItemTotal.
    if (Item >= 0 && Item < pick->GetItemCount()) PickClick(Item);
  };
  if (CursorList) {
    pick->PickMode->Cursor = CursorList->Item(kCursorClick).CursorID();
    pick->PickMode->ActiveCursor = CursorList->Item(kCursorPick).CursorID();
  }
  // Turned on last, when the handler and cursors are already in place.
  pick->SetPickMode(1);
}

void TLayer_BrenzoPickedItems::LeaveLinkedModes() {
  if (!PickLayer) return;
  // Picking stops before the handler is removed. The handler captures this layer, so it must not
  // stay on PickLayer after the mode ends.
  PickLayer->SetPickMode(0);
  PickLayer->PickMode->OnModeMouseClick = nullptr;
}

// --- Side panel ------------------------------------------------------------------------------------

QToolBar* MakePanelToolbar(QWidget* Parent, const QString& Name, const QString& Label, QLabel** LabelOut) {
  auto* bar = new QToolBar(Name, Parent);
  bar->setObjectName(QStringLiteral("TP_Edit"));
  bar->setFixedHeight(26);
  auto* label = new QLabel(Label, bar);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  bar->addWidget(label);
  bar->addSeparator();
  if (LabelOut) *LabelOut = label;
  return bar;
}

QToolButton* AddModeButton(QToolBar* Bar, const QString& Name, const char* Caption) {
  auto* b = new QToolButton(Bar);
  b->setObjectName(Name);
  b->setText(QString::fromUtf8(Caption));
  // The buttons do not exclude one another by themselves; ToolbarClick raises the others.
  b->setCheckable(true);
  b->setFixedSize(85, 22);
  Bar->addWidget(b);
  return b;
}

QPushButton* AddPanelButton(QWidget* Panel, const char* Name, const char* Caption, int Top) {
  auto* b = new QPushButton(QString::fromUtf8(Caption), Panel);
  b->setObjectName(QLatin1String(Name));
  // The position is fixed and outside any layout. Buttons are 29 high and the panel uses tops of
  // 2, 34, 66 and 98, which leaves a gap of 3 between them.
  b->setGeometry(5, Top, 80, 29);
  return b;
}

TSubForm_BrenzoItems::TSubForm_BrenzoItems(QWidget* Parent, TPanelTexts ATexts,
                                           const std::vector<list_grid::TColumnDef>& Columns)
    : QWidget(Parent), Texts(std::move(ATexts)) {
  setMinimumSize(650, 200);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  TP_Edit = MakePanelToolbar(this, Texts.Name, Texts.ItemLabel);
  auto modeButton = [&](const char* Suffix, const char* Caption) {
    QToolButton* b = AddModeButton(TP_Edit, Texts.ButtonPrefix + QLatin1String(Suffix), Caption);
    // The signal clicked comes from the user and not from setChecked, so code can change the
    // buttons without starting a mode.
    connect(b, &QToolButton::clicked, this, [this, b] { ToolbarClick(b); });
    return b;
  };
  TB_Add = modeButton("Add", "Přidat");
  TB_Edit = modeButton("Edit", "Editovat");
  TB_Del = modeButton("Del", "Odstranit");
  layout->addWidget(TP_Edit);

  auto* row = new QHBoxLayout;
  row->setContentsMargins(0, 0, 0, 0);
  list_grid::TEvents events;
  events.Read = [this](int Row, int Column) { return ReadCell(Row, Column); };
  events.Focus = [this](int Row) { FocusItem(Row); };
  events.Select = [this](int Row, bool Selected) {
    // The table can report rows while the panel has no layer or document yet, or rows the layer
    // does not have; these are ignored.
    if (!Layer || !Document || Row < 0 || Row >= Layer->ItemTotal()) return;
    const std::uint8_t f = Layer->ItemFlags(Row);
    // Just the selection bit changes, so focus and deletion marks survive.
    Layer->ChangeFlags(Row, Selected ? (f | kItemSelect) : (f & ~kItemSelect));
    UpdateButtons();
  };
  events.DoubleClick = [this] { BB_EditovatClick(); };
  FGrid = list_grid::CreateGrid(this, Texts.Name, Columns, std::move(events));
  QWidget* grid = list_grid::Widget(FGrid);
  grid->setObjectName(Texts.GridName);
  grid->setFixedWidth(260);
  if (!Columns.empty()) list_grid::SpanHeader(FGrid, 0, Texts.Name, static_cast<int>(Columns.size()));
  row->addWidget(grid);
  PN_Butt = new QWidget(this);
  PN_Butt->setObjectName(QStringLiteral("PN_Butt"));
  PN_Butt->setFixedWidth(90);
  BB_Pridat = AddPanelButton(PN_Butt, "BB_Pridat", "&Přidat", 2);
  BB_Editovat = AddPanelButton(PN_Butt, "BB_Editovat", "&Editovat", 34);
  BB_Odstranit = AddPanelButton(PN_Butt, "BB_Odstranit", "O&dstranit", 66);
  connect(BB_Pridat, &QPushButton::clicked, this, [this] { BB_PridatClick(); });
  connect(BB_Editovat, &QPushButton::clicked, this, [this] { BB_EditovatClick(); });
  connect(BB_Odstranit, &QPushButton::clicked, this, [this] { BB_OdstranitClick(); });
  row->addWidget(PN_Butt);
  row->addStretch(1);
  layout->addLayout(row, 1);
}

TSubForm_BrenzoItems::~TSubForm_BrenzoItems() = default;

void TSubForm_BrenzoItems::SetDocument(TQLBase* ADocument) {
  // A document of another type gives null, and FillGrid then empties the table.
  Document = dynamic_cast<TBrenzoBase*>(ADocument);
  FillGrid();
}

// Does not refuse. It ends the add mode of picked items first and then the edit mode, so no mode
// of this page stays active in the drawing.
bool TSubForm_BrenzoItems::CanLeave() {
  if (auto* picked = dynamic_cast<TLayer_BrenzoPickedItems*>(Layer); picked && picked->AddModeOn())
    picked->SetAddMode(false);
  if (Layer) Layer->SetEditMode(0);
  return true;
}

std::int32_t TSubForm_BrenzoItems::FocusedRow() const { return list_grid::FocusedRow(FGrid); }
std::int32_t TSubForm_BrenzoItems::RowCount() const { return list_grid::RowCount(FGrid); }

void TSubForm_BrenzoItems::FillGrid() {
  const std::int32_t n = Layer && Document ? Layer->ItemTotal() : 0;
  // The stored flags say which row is current and which are selected; the grid's own events
  // while it is filled would change them first.
  std::vector<std::uint8_t> flags(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) flags[static_cast<std::size_t>(i)] = Layer->ItemFlags(i);
  list_grid::SetRowCount(FGrid, n);
  for (std::int32_t i = 0; i < n; ++i) {
    const std::uint8_t f = flags[static_cast<std::size_t>(i)];
    if (f & kItemFocus) list_grid::SetFocusedRow(FGrid, i);
    list_grid::SetSelected(FGrid, i, (f & kItemSelect) != 0);
    // Restores only the selection bit, since the table's events may have changed it meanwhile. The
    // other bits stay as they are now, and FocusItem below settles the focus bit.
    Layer->SetItemFlags(i, static_cast<std::uint8_t>((Layer->ItemFlags(i) & ~kItemSelect) | (f & kItemSelect)));
  }
  UpdateButtons();
  // Brings the layer into line with the row the table finally has, also when no stored flag named
  // a current item.
  FocusItem(FocusedRow());
  list_grid::Repaint(FGrid);
}

void TSubForm_BrenzoItems::UpdateButtons() {
  const bool rows = RowCount() > 0;
  for (QWidget* w : {static_cast<QWidget*>(BB_Editovat), static_cast<QWidget*>(BB_Odstranit),
                     static_cast<QWidget*>(TB_Edit), static_cast<QWidget*>(TB_Del)})
    w->setEnabled(rows);
  BB_Pridat->setEnabled(true);
  TB_Add->setEnabled(true);
  // The button exists only after AddEditSelectedButton has been called.
  if (BB_EditovatVybr) BB_EditovatVybr->setEnabled(rows && list_grid::SelectedCount(FGrid) > 0);
}

// Keeps the focus flag on at most one item. An invalid Row clears the old focus and sets no new
// one. Items without the flag are skipped, so they are not redrawn.
void TSubForm_BrenzoItems::FocusItem(std::int32_t Row) {
  if (!Layer || !Document) return;
  const std::int32_t n = Layer->ItemTotal();
  if (n == 0) return;
  for (std::int32_t i = 0; i < n; ++i) {
    const std::uint8_t f = Layer->ItemFlags(i);
    if (f & kItemFocus) Layer->ChangeFlags(i, f & ~kItemFocus);
  }
  if (Row >= 0 && Row < n) Layer->ChangeFlags(Row, Layer->ItemFlags(Row) | kItemFocus);
}

// Index is the row from 0. The table has to grow before that row can take the focus.
void TSubForm_BrenzoItems::ItemAdded(std::int32_t Index) {
  list_grid::SetRowCount(FGrid, Layer ? Layer->ItemTotal() : Index + 1);
  list_grid::SetFocusedRow(FGrid, Index);
  UpdateButtons();
  FocusItem(Index);
  if (Layer) Layer->Refresh();
}

void TSubForm_BrenzoItems::RefreshCells() { list_grid::Repaint(FGrid); }

void TSubForm_BrenzoItems::ToolbarClick(QToolButton* Pressed) {
  // At most one mode button is down; pressing the down one again puts all up.
  if (Pressed && Pressed->isChecked())
    for (QToolButton* b : {TB_Add, TB_Edit, TB_Del})
      if (b != Pressed) b->setChecked(false);
  // A pressed button that is already up again leaves all three up, which gives mode 0. With
  // Editovat down, pressing Odstranit raises Editovat and gives mode 3.
  const std::int32_t mode = TB_Add->isChecked() ? 1 : TB_Edit->isChecked() ? 2 : TB_Del->isChecked() ? 3 : 0;
  if (Layer) Layer->SetEditMode(mode);
}

void TSubForm_BrenzoItems::ShowEditMode(std::int32_t Mode) {
  const std::array<QToolButton*, 3> buttons{TB_Add, TB_Edit, TB_Del};
  for (std::int32_t i = 0; i < 3; ++i) {
    // Signals are blocked because the buttons follow the layer's mode here and must not set it
    // again.
    const QSignalBlocker block(buttons[static_cast<std::size_t>(i)]);
    buttons[static_cast<std::size_t>(i)]->setChecked(Mode == i + 1);
  }
}

void TSubForm_BrenzoItems::BB_PridatClick() {
  ExecuteNew(FocusedRow());
  // The first item added makes editing and deleting possible, so the buttons are checked again.
  UpdateButtons();
}

void TSubForm_BrenzoItems::BB_EditovatClick() {
  if (RowCount() > 0) ExecuteEdit(FocusedRow());
}

void TSubForm_BrenzoItems::AddEditSelectedButton() {
  // The new button ends at 5 + 112 = 117, which the usual width of 90 would cut off.
  PN_Butt->setFixedWidth(119);
  BB_EditovatVybr = new QPushButton(QStringLiteral("Ed&itovat vybr."), PN_Butt);
  BB_EditovatVybr->setObjectName(QStringLiteral("BB_EditovatVybr"));
  BB_EditovatVybr->setGeometry(5, 98, 112, 29);
  connect(BB_EditovatVybr, &QPushButton::clicked, this, [this] { BB_EditovatVybrClick(); });
}

void TSubForm_BrenzoItems::BB_EditovatVybrClick() {
  if (RowCount() > 0 && list_grid::SelectedCount(FGrid) > 0) ExecuteEditSelected(FocusedRow());
}

void TSubForm_BrenzoItems::BB_OdstranitClick() {
  if (!Layer || !Document) return;
  // Selected rows take precedence: the focused row is deleted only if nothing is selected.
  if (list_grid::SelectedCount(FGrid) == 0)
    DeleteFocused();
  else
    DeleteSelected();
}

void TSubForm_BrenzoItems::DeleteFocused() {
  const std::int32_t row = FocusedRow();
  // The row has to exist in both the table and the layer before flags or texts are asked for.
  if (row < 0 || row >= RowCount() || row >= Layer->ItemTotal()) {
    AppMessageDlg(Texts.BadRow, mkError, mbOK, 0, -1);
    return;
  }
  if (const std::string refusal = DeleteRefusal(row); !refusal.empty()) {
    AppMessageDlg(refusal, mkError, mbOK, 0, -1);
    return;
  }
  const std::uint8_t saved = Layer->ItemFlags(row);
  // Clearing the selection bit lets the red deletion colour show, because selection would win in
  // ItemLook.
  Layer->ChangeFlags(row, static_cast<std::uint8_t>((saved & ~kItemSelect) | kItemToDelete));
  // The mesh question comes only when the user wants the item gone.
  if (AppMessageDlg(DeleteQuestion(row), mkConfirmation, mbYesNo, 0, -1) == mrYes &&
      MeshMayGoFor({row})) {
    DeleteItem(row, true);
    list_grid::DeleteRow(FGrid, row);
    FocusItem(FocusedRow());
    if (TCustomGDESchema* schema = Layer->GetSchema()) schema->Refresh();
    UpdateButtons();
  } else {
    // A refusal in either question brings back the exact flags from before the mark.
    Layer->ChangeFlags(row, saved);
  }
}

// Gathers the free lines that would go with all the rows and asks once for the lot. Document must
// be set unless the page does not ask about the mesh at all.
bool TSubForm_BrenzoItems::MeshMayGoFor(const std::vector<std::int32_t>& Rows) const {
  if (!DeleteAsksMeshLoss()) return true;
  std::vector<std::int32_t> gone;
  for (std::int32_t row : Rows) {
    const std::vector<std::int32_t> lines = FreeLinesGoneWith(row);
    gone.insert(gone.end(), lines.begin(), lines.end());
  }
  return Document->ConfirmMeshLossMerging(gone);
}

void TSubForm_BrenzoItems::DeleteSelected() {
  // All selected rows are tested before anything changes, so one refusal stops the whole deletion
  // and not half of it.
  for (std::int32_t row = 0; row < RowCount(); ++row) {
    if (!list_grid::Selected(FGrid, row)) continue;
    if (const std::string refusal = DeleteRefusal(row); !refusal.empty()) {
      AppMessageDlg(refusal, mkError, mbOK, 0, -1);
      return;
    }
  }
  std::vector<std::int32_t> rows;
  for (std::int32_t row = 0; row < RowCount(); ++row)
    if (list_grid::Selected(FGrid, row)) rows.push_back(row);
  if (!MeshMayGoFor(rows)) return;
  const std::int32_t n = Layer->ItemTotal();
  // The flags are saved by index. That is sound because they are restored only when nothing was
  // deleted.
  std::vector<std::uint8_t> saved(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) {
    saved[static_cast<std::size_t>(i)] = Layer->ItemFlags(i);
    if (list_grid::Selected(FGrid, i))
      Layer->ChangeFlags(i, static_cast<std::uint8_t>((saved[static_cast<std::size_t>(i)] & ~kItemSelect) |
                                                      kItemToDelete));
  }
  const std::string text = FormatCounts(Texts.AskMany, list_grid::SelectedCount(FGrid), RowCount());
  if (AppMessageDlg(text, mkConfirmation, mbYesNo, 0, -1) == mrYes) {
    std::int32_t row = 0;
    // After a deletion the next row moves up into the same place, so row does not advance. With
    // rows A, B and C and the first two selected, row 0 is deleted twice and C, now row 0, is
    // stepped over.
    while (row < RowCount()) {
      if (!list_grid::Selected(FGrid, row)) {
        ++row;
        continue;
      }
      // The second argument is true just for the last item of the batch. The count still includes
      // the current row, so DeleteRow has to come after this call.
      DeleteItem(row, list_grid::SelectedCount(FGrid) == 1);
      list_grid::DeleteRow(FGrid, row);
    }
    FocusItem(FocusedRow());
    if (TCustomGDESchema* schema = Layer->GetSchema()) schema->Refresh();
    UpdateButtons();
    return;
  }
  for (std::int32_t i = 0; i < n; ++i) {
    // All flags are restored, but only items whose look changed through the deletion mark are
    // redrawn.
    const bool shown = list_grid::Selected(FGrid, i) || (saved[static_cast<std::size_t>(i)] & kItemSelect);
    if (shown) Layer->InvalidateItem(i);
    Layer->SetItemFlags(i, saved[static_cast<std::size_t>(i)]);
    if (shown) Layer->RefreshItem(i);
  }
}

void TSubForm_BrenzoItems::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  // Fills the table again on every showing, so changes made while the page was hidden appear.
  FillGrid();
}

// --- One-item dialog -------------------------------------------------------------------------------

TBrenzo_Dlg_1_Base::TBrenzo_Dlg_1_Base(TSubForm_BrenzoItems* APanel, const char* Name)
    : QDialog(APanel), Panel(APanel) {
  setObjectName(QLatin1String(Name));
}

// Creates the three buttons and returns the row, which the caller has to place in its own layout.
// Setup later hides either BB_OK or BB_Pridej.
QWidget* TBrenzo_Dlg_1_Base::MakeButtonRow() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(5, 5, 5, 5);
  layout->setSpacing(5);
  layout->addStretch(1);
  BB_Pridej = new QPushButton(QStringLiteral("&Přidej"), row);
  BB_Pridej->setObjectName(QStringLiteral("BB_Pridej"));
  BB_OK = new QPushButton(QStringLiteral("&OK"), row);
  BB_OK->setObjectName(QStringLiteral("BB_OK"));
  BB_OK->setDefault(true);
  BB_Storno = new QPushButton(QStringLiteral("&Storno"), row);
  BB_Storno->setObjectName(QStringLiteral("BB_Storno"));
  for (QPushButton* b : {BB_Pridej, BB_OK, BB_Storno}) layout->addWidget(b);
  connect(BB_Pridej, &QPushButton::clicked, this, [this] { BB_PridejClick(); });
  connect(BB_OK, &QPushButton::clicked, this, [this] { accept(); });
  connect(BB_Storno, &QPushButton::clicked, this, [this] { reject(); });
  return row;
}

// With the free entry, interface i stands at position i + 1, and code that reads the list has to
// undo this shift. Filling changes the current entry and emits signals, so Updating should be set,
// as it is during Setup.
void TBrenzo_Dlg_1_Base::FillInterfaceList(QComboBox* List, const QString& FreeEntry, bool WithFree) const {
  List->clear();
  if (WithFree) List->addItem(FreeEntry);
  const std::int32_t n = Document ? Document->GetRozhrani()->GetCount() : 0;
  for (std::int32_t i = 0; i < n; ++i)
    List->addItem(i == 0 ? QStringLiteral("rozhraní číslo 0 (terén)") : QStringLiteral("rozhraní číslo %1").arg(i));
}

// Visits rows known to both table and layer, with the redraw calls around each change. The item
// count is read once, so Apply must not add or remove items.
void TBrenzo_Dlg_1_Base::ForEachSelectedRow(const std::function<void(std::int32_t Row)>& Apply) {
  if (!Panel) return;
  TLayer_BrenzoItems* layer = Panel->Layer;
  const std::int32_t n = layer ? layer->ItemTotal() : 0;
  for (std::int32_t row = 0; row < Panel->RowCount() && row < n; ++row) {
    if (!list_grid::Selected(Panel->Grid(), row)) continue;
    layer->InvalidateItem(row);
    Apply(row);
    layer->RefreshItem(row);
  }
  Panel->RefreshCells();
}

void TBrenzo_Dlg_1_Base::Setup(std::int32_t AMode, std::int32_t AIndex) {
  FMode = AMode;
  FIndex = AIndex;
  setWindowTitle(Caption(AMode));
  // Modes 1, 2 and 5 work in every dialog; 4 and 3 need the derived class to offer them. Caption
  // has already run, so a derived class may reject a mode earlier.
  if (AMode != 1 && AMode != 2 && AMode != 5 && !(AMode == 4 && OffersSelectedEdit()) && !(AMode == 3 && OffersInsert()))
    RaiseInternalError(UnitName(), SetupModeError());
  Document = Panel ? Panel->GetDocument() : nullptr;
  // Loading the controls makes them emit change events; the flag lets handlers ignore these until
  // the values are complete.
  velt::ScopedFlag updatingGuard(Updating);
  LoadControls();
  updatingGuard.Release();
  // One of BB_OK and BB_Pridej is shown and the other hidden, depending on the mode.
  BB_OK->setVisible(AMode != 1 && AMode != 3);
  BB_Pridej->setVisible(AMode == 1 || AMode == 3);
  SetRanges();
}

bool TBrenzo_Dlg_1_Base::Validate() {
  if (!CheckControlsValid(this) || !ValidateMore()) return false;
  // Modes 2 and 4 write to existing items, so the check for a new item does not apply to them.
  if (FMode == 2 || FMode == 4) return true;
  const std::string text = CheckNew();
  if (text.empty()) return true;
  AppMessageDlg(text, mkError, mbOK, 0, -1);
  if (QWidget* edit = FirstEdit()) edit->setFocus();
  return false;
}

void TBrenzo_Dlg_1_Base::Added(std::int32_t NewIndex) {
  // A negative index means no row was added, so the panel stays as it is.
  if (Panel && NewIndex >= 0) Panel->ItemAdded(NewIndex);
}

void TBrenzo_Dlg_1_Base::BB_PridejClick() {
  if (!Validate()) return;
  // NewItemMayGo may use Document, so it has to come after the document test. The dialog stays
  // open, ready for the next item.
  if ((FMode == 1 || FMode == 3 || FMode == 5) && Document && NewItemMayGo()) Added(AddNew());
  if (QWidget* edit = FirstEdit()) edit->setFocus();
}

// Checks the new item alone, without the controls or the mesh question that BB_PridejClick goes
// through.
void TBrenzo_Dlg_1_Base::AddCheckedItem() {
  const std::string text = CheckNew();
  if (!text.empty())
    AppMessageDlg(text, mkError, mbOK, 0, -1);
  else
    Added(AddNew());
}

void TBrenzo_Dlg_1_Base::accept() {
  if (!Validate()) return;
  // An edit that changes nothing closes at once, so the user is not asked to give up the mesh for
  // it.
  if (FMode == 2 && Document && EditChangesNothing()) {
    QDialog::accept();
    return;
  }
  // A declined mesh question closes the dialog and leaves the model as it was.
  if (FMode == 2 && Document && MeshMayGo() && !ApplyEdit()) return;
  // In modes 4 and 5 declining the mesh question skips the change, and the dialog still closes as
  // accepted.
  if (FMode == 4 && Document && MeshMayGo()) ApplySelected();
  if (FMode == 5 && Document && NewItemMayGo()) Added(AddNew());
  QDialog::accept();
}

// The question is asked only if the change affects the mesh, and Document must then be set.
bool TBrenzo_Dlg_1_Base::MeshMayGo() const { return !ChangesMesh() || Document->ConfirmMeshLoss(); }

bool TBrenzo_Dlg_1_Base::NewItemMayGo() const { return !NewItemDropsMesh() || MeshMayGo(); }

void TBrenzo_Dlg_1_Base::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  // The focus is set here because the visibility tests need a shown dialog. In mode 3 BB_OK is
  // hidden, so the focus goes to FirstEdit.
  QPushButton* adding = FMode == 1 ? BB_Pridej : BB_OK;
  if (FocusesAddButton() && adding->isVisible() && adding->isEnabled()) {
    adding->setFocus();
  } else if (FMode == 5 && BB_OK->isVisible() && BB_OK->isEnabled()) {
    BB_OK->setFocus();
  } else if (QWidget* edit = FirstEdit()) {
    edit->setFocus();
  }
}

namespace {

// Being static inside the function, the question is created at first use, so it can be set even
// while other static objects are being initialised.
THandOverQuestion& HandOver() {
  static THandOverQuestion question;
  return question;
}

}  // namespace

void SetHandOverQuestion(THandOverQuestion Question) { HandOver() = std::move(Question); }

fem::TTransferChoice AskHandOver(bool MarkDrop) {
  // With no question installed the answer is Unchanged.
  return HandOver() ? HandOver()(MarkDrop) : fem::TTransferChoice::Unchanged;
}

// Setup must have run before this. An exception while placing or running the dialog gives false,
// just like Storno, but changes already made to the model remain.
bool RunItemDialog(TBrenzo_Dlg_1_Base& Dialog, TSubForm_BrenzoItems* Panel) {
  try {
    if (Panel) {
      const QWidget* grid = list_grid::Widget(Panel->Grid());
      PlaceFormAtPoint(&Dialog, grid->mapToGlobal(grid->rect().bottomLeft()), grid->mapToGlobal(QPoint(0, 0)));
    }
    return Dialog.exec() == QDialog::Accepted;
  } catch (const std::exception&) {
    return false;
  }
}

// --- Line choice of the topology pages ----------------------------------------------------------------

bool ModelHasFreeLines(const TBrenzoBase* Document) {
  return Document && Document->GetVolneLinie() && Document->GetVolneLinie()->GetCount() > 0;
}

bool FreeLinesChosen(const TBrenzoBase* Document, const QComboBox* List) {
  // Entry 0 stands for the free lines only when the model has some.
  return ModelHasFreeLines(Document) && List->currentIndex() == 0;
}

std::int32_t ChosenInterface(const TBrenzoBase* Document, const QComboBox* List) {
  const std::int32_t base = Document ? Document->GetRozhrani()->GetBaseIndex() : 0;
  // With base index 1 and free lines present, entry 3 gives 1 + (3 - 1) = 3. No selection gives
  // the base index.
  return base + std::max(0, List->currentIndex() - (ModelHasFreeLines(Document) ? 1 : 0));
}

std::int32_t ChosenSegmentCount(const TBrenzoBase* Document, const QComboBox* List) {
  if (!Document) return 0;
  const TQLRozhrani2DList& interfaces = *Document->GetRozhrani();
  const std::int32_t f = ChosenInterface(Document, List);
  // A chain of n points has n - 1 segments. The lower limit of 0 keeps an interface without points
  // from giving -1.
  return interfaces.ValidIndex(f) ? std::max(0, interfaces.GetItem(f)->GetCount() - 1) : 0;
}

std::int32_t ChosenLineCount(const TBrenzoBase* Document, const QComboBox* List) {
  return FreeLinesChosen(Document, List) ? Document->GetVolneLinie()->GetCount() : ChosenSegmentCount(Document, List);
}

list_grid::TCellValue SegmentGridCell(const TBrenzoBase* Document, const QComboBox* List, int Row, int Column) {
  list_grid::TCellValue v;
  v.Type = list_grid::TCellValue::kNumber;
  v.Number = UnsetDouble();
  if (FreeLinesChosen(Document, List) || Row < 0 || Row >= ChosenSegmentCount(Document, List)) return v;
  const TQLRozhrani2D* row = Document->GetRozhrani()->GetItem(ChosenInterface(Document, List));
  // Columns 0 and 1 show the segment's start and 2 and 3 its end, which is the next point. Row 2,
  // column 3 reads the point at base + 3 and shows its Y under the Z heading.
  const TBodRady p = row->GetPoint(row->GetBaseIndex() + Row + (Column >= 2 ? 1 : 0));
  v.Number = Column % 2 == 0 ? p.X : p.Y;
  return v;
}

list_grid::TCellValue FreeLineGridCell(const TBrenzoBase* Document, int Row, int Column) {
  list_grid::TCellValue v;
  // Without a matching line the cell is returned in its default state.
  if (!ModelHasFreeLines(Document) || Row < 0 || Row >= Document->GetVolneLinie()->GetCount()) return v;
  const TBrenzo_VolnaLinieList* list = Document->GetVolneLinie();
  const TBrenzo_LinieBase* line = list->GetItem(list->GetBaseIndex() + Row);
  if (Column == 0) {
    v.Type = list_grid::TCellValue::kKind;
    // The kind number is passed on unchanged, so the order of names in CreateFreeLineGrid has to
    // match the values of GeometrickyTyp.
    v.Item = line->GeometrickyTyp;
  } else {
    v.Text = QString::fromStdString(line->DescribeLocation(false));
  }
  return v;
}

// The column order has to match SegmentGridCell, which works out the point and coordinate from the
// column number. The caller supplies the events, including the one that reads cells.
TCellGrid* CreateSegmentGrid(QWidget* Parent, list_grid::TEvents Events) {
  using C = list_grid::TColumnDef;
  const QString shown = BracketedLengthUnit();
  const int length = ql_unit::kMainLength;
  TCellGrid* grid = list_grid::CreateGrid(Parent, QString(),
                                          {{QStringLiteral("Začátek"), QStringLiteral("X ") + shown, 80, C::kFloat, length},
                                           {QString(), QStringLiteral("Z ") + shown, 80, C::kFloat, length},
                                           {QStringLiteral("Konec"), QStringLiteral("X ") + shown, 80, C::kFloat, length},
                                           {QString(), QStringLiteral("Z ") + shown, 80, C::kFloat, length}},
                                          std::move(Events));
  list_grid::SpanHeader(grid, 0, QStringLiteral("Začátek"), 2);
  list_grid::SpanHeader(grid, 2, QStringLiteral("Konec"), 2);
  list_grid::Widget(grid)->setObjectName(QStringLiteral("CG_Linie"));
  return grid;
}

// The first column shows a kind by its name from this list, and the second shows the text from
// FreeLineGridCell.
TCellGrid* CreateFreeLineGrid(QWidget* Parent, list_grid::TEvents Events) {
  using C = list_grid::TColumnDef;
  TCellGrid* grid = list_grid::CreateGrid(
      Parent, QString(),
      {{QStringLiteral("Typ"), QString(), 70, C::kKindList, 0,
        {QStringLiteral("Úsečka"), QStringLiteral("Oblouk"), QStringLiteral("Kružnice")}},
       {QStringLiteral("Topologie"), QString(), 250, C::kText}},
      std::move(Events));
  list_grid::Widget(grid)->setObjectName(QStringLiteral("CG_VolneLinie"));
  return grid;
}

}  // namespace velt::brenzo
