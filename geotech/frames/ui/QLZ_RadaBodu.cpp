/*
 * Edits the points of one interface through a grid, rings on the canvas and a modal coordinate
 * dialog, all working on the same row held by the panel. Whatever the source of a change, a new
 * point ends in the panel's AddPoint, a removed one in DeletePoint and a moved one in the dialog's
 * Apply. These change the row directly while a new interface is entered (Mode 1) and go through
 * the owner's hooks while an existing one is edited (Mode 2); Mode 4 shows the row without
 * editing. Points are numbered from 1, whereas grid rows and canvas items start at 0. SetRadaBodu
 * selects row and mode, and the hooks must be set before the user can reach the action that calls
 * them.
 */
#include "QLZ_RadaBodu.h"

#include "FClasses.h"
#include "GDEAdmin.h"
#include "KVMessage.h"
#include "QLZ_GrSupp.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_Base.h"
#include "QL_EditLimits.h"
#include "QL_RadaBodu.h"
#include "QL_Units.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "QLZ_ListGrid.h"
#include "QL_FormSupp.h"
#include "RCGrid.h"
#include "RCHooks.h"
#include "ScopedFlag.h"
#include "VGLWorld.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>

using namespace velt;

namespace {

// The number given to RaiseInternalError with a unit name is different at each call of that unit,
// so the pair identifies the check that failed. Keep new numbers unique.
constexpr char kUnit[] = "QLZ_RadaBodu";
constexpr char kDlgUnit[] = "QLZ_Dlg_RadaBodu";

// TColor holds red in its lowest byte, so 0x0000FF is red and 0x00FFFF is red plus green, which is
// yellow.
constexpr TColor kRed = 0x0000FF;
constexpr TColor kLime = 0x00FF00;
constexpr TColor kYellow = 0x00FFFF;

// The entry cursors of the panel: a pencil over a point for editing, a cross for deleting.
constexpr int kCursorEdit = 16620;
constexpr int kCursorDelete = 16621;

// The small circle is centred on the hot spot at 8, 8, so the position that counts for a click is
// the middle of the circle. Moving one means moving the other.
QCursor MakeEntryCursor(bool Delete) {
  QPixmap pixmap(32, 32);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(8, 8), 5, 5);
  if (Delete) {
    p.setPen(QPen(Qt::red, 3));
    p.drawLine(16, 16, 28, 28);
    p.drawLine(28, 16, 16, 28);
  } else {
    p.setPen(QPen(Qt::darkGreen, 3));
    p.drawLine(15, 29, 29, 15);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(13, 31, 15, 29);
  }
  p.end();
  return QCursor(pixmap, 8, 8);
}

// The registration runs once, however many panels are created. The cursors are static because
// SetCursorEntry gets their addresses, which must stay valid after this function returns.
void RegisterEntryCursors() {
  static const bool done = [] {
    static const QCursor edit = MakeEntryCursor(false);
    static const QCursor del = MakeEntryCursor(true);
    SetCursorEntry(kCursorEdit, &edit);
    SetCursorEntry(kCursorDelete, &del);
    return true;
  }();
  (void)done;
}

// Static initialisation registers the layer class, ahead of any AttachSchema that asks the schema
// to add a layer of it.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_RadaBodu::StaticClass());
  return true;
}();

// Falls back to metres when there is no length unit or its name cannot be read, so captions still
// show a unit.
QString LengthUnitName() {
  if (const auto unit = QLUnit(ql_unit::kMainLength)) {
    std::string name;
    if (com::SUCCEEDED(unit->GetUnitName(&name))) return QString::fromStdString(name);
  }
  return QStringLiteral("m");
}

void ShowError(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

// Accepts null, because the panel's OK, Storno and end-of-editing buttons are optional.
void StyleToolButton(QAbstractButton* Button, const char* Colour) {
  if (!Button) return;
  QFont f = Button->font();
  f.setBold(true);
  Button->setFont(f);
  Button->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(Colour)));
}

}  // namespace

// --- TLayer_RadaBodu ------------------------------------------------------------------------------

TLayer_RadaBodu::TLayer_RadaBodu(TPolyCollectionAdapter* Adapter) : TQelLayer(Adapter) {
  SetItemClass(icNodes);
}

// An inactive layer reports no items, so the rings vanish in Mode 4 although the row is still set
// in the frame.
std::int32_t TLayer_RadaBodu::GetItemCount() {
  if (!Frame || !Frame->RadaBodu || !Active()) return 0;
  return Frame->RadaBodu->GetCount();
}

// The range is checked again here because the row can change between counting and drawing. Item 0
// is point 1, hence the + 1 in GetPoint.
void TLayer_RadaBodu::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  if (!Frame || !Frame->RadaBodu || Item < 0 || Item >= Frame->RadaBodu->GetCount()) return;
  const TBodRady p = Frame->RadaBodu->GetPoint(Item + 1);
  // The mark for deletion wins over the selection: selected points turn red while the user is
  // asked about removing them, and go back to green if they stay.
  const TColor colour = (p.Marks & kBodToDelete) ? kRed : (p.Marks & kBodSelected) ? kLime : kYellow;
  // The focused point stands out only by its thicker pen, 0.8 mm against 0.1 mm, so its colour can
  // still show its marks.
  const double width = Item == Frame->FocusedRow() ? 0.8 : 0.1;
  World->SetPenStyle(psSolid);
  World->SetPenColor(colour);
  World->SetPenWidth(TUnitsValue{width, unMM});
  // The outer edge of the ring lies 2 mm from the point, whatever the pen: the drawing world
  // strokes a closed shape inside its outline, so the radius is the outer edge itself.
  World->CircleXY(dfPen, XYPtToDisplay(TXYPt{p.X, p.Y}), World->MMToWorld(2), true);
}

// A hit is anywhere inside the ring, using the same 2 mm as ItemDraw. The distance is measured in
// display coordinates, so the point is converted first.
bool TLayer_RadaBodu::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  if (!Frame || !Frame->RadaBodu || Item < 0 || Item >= Frame->RadaBodu->GetCount()) return false;
  const TBodRady p = Frame->RadaBodu->GetPoint(Item + 1);
  const TXYPt d = XYPtToDisplay(TXYPt{p.X, p.Y});
  return std::hypot(Pt.X - d.X, Pt.Y - d.Y) < World->MMToWorld(2);
}

// The half side of 2.5 mm leaves 0.5 mm around the 2 mm ring. If the ring is enlarged, this has to
// grow with it, or redrawing one item would leave parts of the ring behind.
TXYRect TLayer_RadaBodu::GetItemRect(TWorld* World, std::int32_t Item) {
  if (!Frame || !Frame->RadaBodu || Item < 0 || Item >= Frame->RadaBodu->GetCount()) return TXYRect{0, 0, 0, 0};
  const TBodRady p = Frame->RadaBodu->GetPoint(Item + 1);
  const TXYPt d = XYPtToDisplay(TXYPt{p.X, p.Y});
  const double r = World->MMToWorld(2.5);
  return TXYRect{d.X - r, d.Y - r, d.X + r, d.Y + r};
}

void TLayer_RadaBodu::ItemAdd(const TItemAddInfo& Info) {
  if (Frame) Frame->CanvasAdd(Info.Pt);
}

// --- TSubForm_RadaBodu ----------------------------------------------------------------------------

TSubForm_RadaBodu::TSubForm_RadaBodu(QWidget* Owner, QAbstractButton* OK, QAbstractButton* Storno,
                                     QAbstractButton* EndEdit, QWidget* ASeparator)
    : QWidget(Owner), ButtonOK(OK), ButtonStorno(Storno), ButtonEndEdit(EndEdit), Separator(ASeparator) {
  // The tool buttons belong to the caller and may be null. The panel only connects to them, styles
  // them and shows or hides them.
  setObjectName(QStringLiteral("TSubForm_RadaBodu"));
  RegisterEntryCursors();
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);

  PN_Left = new QWidget(this);
  auto* left = new QVBoxLayout(PN_Left);
  left->setContentsMargins(2, 2, 2, 2);
  LA_Typ = new QLabel(QStringLiteral("Typ rozhraní:"), PN_Left);
  left->addWidget(LA_Typ);
  // The buttons are connected to clicked, which setChecked does not emit, so showing a row's type
  // in SetRadaBodu does not come back as a change of type.
  auto typeButton = [&](const char* Caption) {
    auto* b = new QPushButton(QString::fromUtf8(Caption), PN_Left);
    b->setCheckable(true);
    b->setAutoExclusive(true);
    left->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this] { TypeClick(); });
    return b;
  };
  RB_Prubezne = typeButton("________");
  RB_KotlinaVlevo = typeButton("\\_______");
  RB_KotlinaVpravo = typeButton("_______/");
  RB_Kotlina = typeButton("\\_______/");
  left->addStretch();
  PN_Left->setFixedWidth(90);
  layout->addWidget(PN_Left);
  PN_Left2 = new QWidget(this);
  PN_Left2->setFixedWidth(4);
  layout->addWidget(PN_Left2);

  CG_Rozhrani2D = new TCellGrid(this);
  CG_Rozhrani2D->setObjectName(QStringLiteral("CG_Rozhrani2D"));
  // Both columns share this one cell object, so OnDataRead has to fill it anew for each column it
  // is asked about.
  FC_Souradnice = new TFloatEditCell(this);
  QuantityEntry(FC_Souradnice->Data(), ql_unit::kMainLength);
  CG_Rozhrani2D->Appereance().SetHeaderRowCount(2);
  CG_Rozhrani2D->Description().Row0()->SetCaption(QStringLiteral("Bod"));
  CG_Rozhrani2D->Description().Row1()->SetCaption(QStringLiteral("číslo"));
  const QString unit = QStringLiteral("[%1]").arg(LengthUnitName());
  for (int c = 0; c < 2; ++c) {
    TColumn* column = CG_Rozhrani2D->Columns().Add();
    column->SetEnabled(true);
    column->SetCell(FC_Souradnice);
    column->SetWidth(80);
    column->Header().Row1()->SetCaption((c == 0 ? QStringLiteral("X ") : QStringLiteral("Z ")) + unit);
  }
  CG_Rozhrani2D->Columns().Items(0)->Header().Row0()->SetCaption(QStringLiteral("Souřadnice"));
  CG_Rozhrani2D->Columns().Items(0)->Header().Row0()->SetSize(2);
  CG_Rozhrani2D->OnCaptionRow = [](TCustomCellGrid*, int Row, QString& Caption) { Caption = QString::number(Row + 1); };
  // The grid keeps no coordinates of its own: they are read from the row on demand, so a changed
  // point shows up after RefreshAll. A row index beyond the points leaves the cell as it is.
  CG_Rozhrani2D->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell* Cell) {
    if (Column != 0 && Column != 1) RaiseInternalError(kUnit, 2);
    if (!RadaBodu || Row < 0 || Row >= RadaBodu->GetCount()) return;
    const TBodRady p = RadaBodu->GetPoint(Row + 1);
    static_cast<TFloatEditCell*>(Cell)->SetValue(Column == 0 ? p.X : p.Y);
  };
  CG_Rozhrani2D->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  CG_Rozhrani2D->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  // Carries the user's selection into the point marks, which colour the rings. Selection changes
  // made by the panel itself run under Updating and are skipped, since grid rows and points may
  // not match at that moment.
  CG_Rozhrani2D->OnLSelect = [this](TCustomCellGrid*, int Row, bool Selected) {
    if (Updating || !RadaBodu || Row < 0 || Row >= RadaBodu->GetCount()) return;
    SetPointMarks(Row + 1, kBodSelected, Selected);
    if (Layer) Layer->RefreshItem(Row);
  };
  // The whole layer is redrawn because two rings change: the one losing the focus gets thin and
  // the one gaining it gets thick.
  CG_Rozhrani2D->OnLFocus = [this](TCustomCellGrid*, int) {
    if (Layer) Layer->Refresh();
  };
  // The double click takes the path of the button, whose enabled state is tested there, so it does
  // nothing in Mode 4.
  CG_Rozhrani2D->OnLDblClick = [this](TCustomCellGrid*) { BB_EditovatBodClick(); };
  layout->addWidget(CG_Rozhrani2D, 1);

  PN_Right = new QWidget(this);
  auto* right = new QVBoxLayout(PN_Right);
  right->setContentsMargins(2, 2, 2, 2);
  LA_Bod = new QLabel(QStringLiteral("Bod:"), PN_Right);
  right->addWidget(LA_Bod);
  BB_PridatBod = new QPushButton(QStringLiteral("&Přidat"), PN_Right);
  BB_EditovatBod = new QPushButton(QStringLiteral("&Editovat"), PN_Right);
  BB_OdstranitBod = new QPushButton(QStringLiteral("O&dstranit"), PN_Right);
  for (QPushButton* b : {BB_PridatBod, BB_EditovatBod, BB_OdstranitBod}) right->addWidget(b);
  right->addStretch();
  PN_Right->setFixedWidth(90);
  layout->addWidget(PN_Right);
  connect(BB_PridatBod, &QPushButton::clicked, this, [this] { BB_PridatBodClick(); });
  connect(BB_EditovatBod, &QPushButton::clicked, this, [this] { BB_EditovatBodClick(); });
  connect(BB_OdstranitBod, &QPushButton::clicked, this, [this] { BB_OdstranitBodClick(); });

  if (ButtonOK) connect(ButtonOK, &QAbstractButton::clicked, this, [this] { OKClick(); });
  if (ButtonStorno) connect(ButtonStorno, &QAbstractButton::clicked, this, [this] { StornoClick(); });
  if (ButtonEndEdit) connect(ButtonEndEdit, &QAbstractButton::clicked, this, [this] { EndEditClick(); });
  StyleToolButton(ButtonOK, "green");
  StyleToolButton(ButtonEndEdit, "green");
  StyleToolButton(ButtonStorno, "red");
  SetShowTyp(false);
  // The panel starts idle and without a row. There is no layer yet, so AttachSchema has to catch
  // up with the mode later.
  SetRadaBodu(4, nullptr, nullptr);
}

TSubForm_RadaBodu::~TSubForm_RadaBodu() {
  if (Layer) {
    // The entry mode is ended while the layer it works on still exists. Clearing Frame before the
    // delete keeps the layer's methods from reaching into a panel that is being destroyed.
    if (Admin && EntryMode != 0 && Layer->IsActive()) Admin->ResetMode();
    Layer->Frame = nullptr;
    delete Layer;
    Layer = nullptr;
  }
}

void TSubForm_RadaBodu::AttachSchema(TCustomGDESchema* ASchema, TCustomGDEAdmin* AAdmin) {
  Schema = ASchema;
  Admin = AAdmin;
  if (!Schema) return;
  Layer = static_cast<TLayer_RadaBodu*>(Schema->Layers().AddLayer(TLayer_RadaBodu::StaticClass()));
  Layer->SetItemClass(icNodes);
  Layer->Frame = this;
  // SetRadaBodu may have run before there was a layer, so the layer takes its active state from
  // the current mode here.
  Layer->SetActive(Mode == 1 || Mode == 2);
  EditMode = Layer->UserModes().Add();
  EditMode->Cursor = kCursorEdit;
  EditMode->ActiveCursor = 0;
  // Continue is set to false first, so the click is finished here even when it hits no point. The
  // focus moves before the dialog opens, so grid and canvas show which point is being edited.
  EditMode->OnModeMouseClick = [this](TGDESchemaLayerUserMode*, TSchemaControl*, std::int32_t Item, TMouseButton,
                                      TShiftState, TXYPt, bool& Continue) {
    Continue = false;
    if (Item < 0 || !RadaBodu || Item >= RadaBodu->GetCount()) return;
    SetFocusedRow(Item);
    EditPointDialog(this, Item + 1);
  };
  DeleteMode = Layer->UserModes().Add();
  DeleteMode->Cursor = kCursorDelete;
  DeleteMode->ActiveCursor = 1;
  // A click in this mode removes the point at once, without the question that BB_OdstranitBodClick
  // asks for a selection.
  DeleteMode->OnModeMouseClick = [this](TGDESchemaLayerUserMode*, TSchemaControl*, std::int32_t Item, TMouseButton,
                                        TShiftState, TXYPt, bool& Continue) {
    Continue = false;
    if (Item < 0 || !RadaBodu || Item >= RadaBodu->GetCount()) return;
    DeletePoint(Item);
  };
}

void TSubForm_RadaBodu::SetTypeButtons(bool Enabled) {
  for (QWidget* w : {static_cast<QWidget*>(LA_Typ), static_cast<QWidget*>(RB_Prubezne),
                     static_cast<QWidget*>(RB_KotlinaVlevo), static_cast<QWidget*>(RB_KotlinaVpravo),
                     static_cast<QWidget*>(RB_Kotlina)})
    w->setEnabled(Enabled);
}

void TSubForm_RadaBodu::SetToolButtons(bool OKStorno, bool EndEdit) {
  if (ButtonOK) ButtonOK->setVisible(OKStorno);
  if (ButtonStorno) ButtonStorno->setVisible(OKStorno);
  if (ButtonEndEdit) ButtonEndEdit->setVisible(EndEdit);
}

// Switches the panel to another row and mode: 1 enters a new interface, 2 edits an existing one, 4
// only shows; any other value is an internal error. The row is only referred to, so it must
// outlive its stay here. Call this with another row or null before freeing it.
void TSubForm_RadaBodu::SetRadaBodu(std::int32_t AMode, TQLRadaBodu* Row, TQLBase* AData) {
  const velt::ScopedFlag updatingGuard(Updating);
  Data = AData;
  Mode = AMode;
  RadaBodu = Row;
  // Exclusive buttons cannot be all unchecked while exclusive.
  auto uncheckAll = [this] {
    for (QPushButton* b : {RB_Prubezne, RB_KotlinaVlevo, RB_KotlinaVpravo, RB_Kotlina}) {
      b->setAutoExclusive(false);
      b->setChecked(false);
      b->setAutoExclusive(true);
    }
  };
  uncheckAll();
  // A new interface shows no type, and its type buttons are disabled; a type can be picked only in
  // Mode 2. The numbers of the kinds do not follow the order of the buttons: 1 is the basin open
  // to both sides, 2 the left one, 3 the right one.
  if (Row && Mode != 1) {
    switch (Row->Kind) {
      case 0: RB_Prubezne->setChecked(true); break;
      case 1: RB_Kotlina->setChecked(true); break;
      case 2: RB_KotlinaVlevo->setChecked(true); break;
      case 3: RB_KotlinaVpravo->setChecked(true); break;
      default: RaiseInternalError(kUnit, 1);
    }
  }
  // The grid must have its new row count before UpdatePointButtons runs below, since that method
  // decides by the number of grid rows.
  ReloadGrid();
  switch (Mode) {
    case 1:
      if (Layer) Layer->SetActive(true);
      SetTypeButtons(false);
      BB_PridatBod->setEnabled(true);
      CG_Rozhrani2D->setEnabled(true);
      SetToolButtons(true, false);
      break;
    case 2:
      if (Layer) Layer->SetActive(true);
      SetTypeButtons(true);
      BB_PridatBod->setEnabled(true);
      CG_Rozhrani2D->setEnabled(true);
      SetToolButtons(false, true);
      break;
    // The enabled state of the grid is left as it was, and all three tool buttons are hidden.
    case 4:
      if (Layer) Layer->SetActive(false);
      SetTypeButtons(false);
      BB_PridatBod->setEnabled(false);
      SetToolButtons(false, false);
      break;
    default: RaiseInternalError(kUnit, 3);
  }
  UpdatePointButtons();
  if (Layer) Layer->Refresh();
}

// Matches the grid to the row: first the number of lines, then the selection from the point marks,
// then a redraw that reads the coordinates. Updating keeps the selection from being written back
// to the points on the way. Without a row the grid is emptied.
void TSubForm_RadaBodu::ReloadGrid() {
  const velt::ScopedFlag updatingGuard(Updating);
  const std::int32_t n = RadaBodu ? RadaBodu->GetCount() : 0;
  CG_Rozhrani2D->Rows().SetCount(n);
  for (std::int32_t r = 0; r < n; ++r)
    CG_Rozhrani2D->Rows().SetLSelected(r, (RadaBodu->GetPoint(r + 1).Marks & kBodSelected) != 0);
  CG_Rozhrani2D->Cells()->RefreshAll();
}

// Has to follow each change in the number of grid rows: the first point added enables editing and
// deleting, the last one removed disables them. Adding is only switched off here; SetRadaBodu
// switches it on.
void TSubForm_RadaBodu::UpdatePointButtons() {
  const bool editable = Mode == 1 || Mode == 2;
  const bool rows = CG_Rozhrani2D->Rows().Count() > 0;
  BB_EditovatBod->setEnabled(editable && rows);
  BB_OdstranitBod->setEnabled(editable && rows);
  if (!editable) BB_PridatBod->setEnabled(false);
}

std::int32_t TSubForm_RadaBodu::FocusedRow() const { return CG_Rozhrani2D->Cells()->FocusedRow(); }

void TSubForm_RadaBodu::SetFocusedRow(std::int32_t Row) {
  CG_Rozhrani2D->Cells()->SetFocusedRow(Row);
  if (Layer) Layer->Refresh();
}

// Needs a row to be set; Index is the point number from 1.
void TSubForm_RadaBodu::SetPointMarks(std::int32_t Index, std::uint8_t Bits, bool On) {
  SetRowMarks(*RadaBodu, Index, Bits, On);
}

// Only one of the two left strips is visible. The minimum width is that strip, 160 for the two
// columns of 80, and the right strip of 90: 340 with the types, 254 without.
void TSubForm_RadaBodu::SetShowTyp(bool Value) {
  ShowTyp = Value;
  PN_Left->setVisible(Value);
  PN_Left2->setVisible(!Value);
  const int shown = Value ? PN_Left->width() : PN_Left2->width();
  setMinimumWidth(shown + 160 + PN_Right->width());
}

// M is 0 for no entry, 1 to add, 2 to edit and 3 to delete points on the canvas. The mode is
// remembered even without a schema, and setting the current one again does nothing.
void TSubForm_RadaBodu::SetEntryMode(std::int32_t M) {
  if (M == EntryMode) return;
  if (M < 0 || M > 3) RaiseInternalError(kUnit, 7);
  EntryMode = M;
  if (!Admin || !Layer) return;
  if (M == 0) {
    Admin->ResetMode();
    return;
  }
  // The layer is made current and given its mode before the admin switches over, so that the
  // admin's mode meets the right layer and the right action.
  Layer->Activate();
  Layer->SetCurrentMode(M == 1 ? static_cast<TGDESchemaLayerMode*>(Layer->AddMode())
                               : M == 2 ? static_cast<TGDESchemaLayerMode*>(EditMode) : DeleteMode);
  Admin->SetMode(3);
}

// The canvas gives display coordinates, which are turned into those of the document before the
// common path. Clicking stays set during the whole AddPoint, so hooks called from it can tell a
// click from a typed point.
void TSubForm_RadaBodu::CanvasAdd(TXYPt Drawn) {
  const velt::ScopedFlag clickingGuard(Clicking);
  AddPoint(XYPtFromDisplay(Drawn));
}

// Tries the insertion until it is settled: result 0 means added, 1 refused with a message, 2 that
// the side must be chosen. The first try passes side 0; after the answer the same point is tried
// again with 1 for left or 2 for right.
void TSubForm_RadaBodu::AddPoint(TXYPt Point) {
  if (!RadaBodu) return;
  std::int32_t side = 0;
  for (;;) {
    std::string msg;
    std::int32_t index = -1, result = -1;
    if (Mode == 1) {
      RadaBodu->InsertPoint(Point, side, msg, index, result);
    } else if (Mode == 2) {
      if (!OnInsertPoint) RaiseInternalError(kUnit, 12);
      OnInsertPoint(*RadaBodu, Point, msg, index, result, side);
    } else {
      RaiseInternalError(kUnit, 6);
    }
    switch (result) {
      case 0:
        // Success must come with a point number within the row and no message. Anything else would
        // put the grid out of step with the points, so it is treated as an internal error.
        if (index < 1 || index > RadaBodu->GetCount() || !msg.empty()) RaiseInternalError(kUnit, 5);
        {
          const velt::ScopedFlag updatingGuard(Updating);
          // Point 3 becomes grid row 2. The guard ends with this block, before the focus is set
          // and the hook is called.
          CG_Rozhrani2D->Rows().Insert(index - 1);
        }
        SetFocusedRow(index - 1);
        CG_Rozhrani2D->Cells()->RefreshAll();
        // The hook runs once row, grid and focus agree, so it may read the panel's state.
        if (OnPointAdded) OnPointAdded(index);
        UpdatePointButtons();
        if (Layer) Layer->Refresh();
        return;
      case 1: ShowError(msg); return;
      case 2:
        // With UniqueX a second point at the same X is not allowed at all, so the question about
        // the side is not asked.
        if (UniqueX) {
          ShowError("Body musí mít různé souřadnice X!");
          return;
        }
        switch (AskLeftRight(msg)) {
          case kAnswerLeft: side = 1; break;
          case kAnswerRight: side = 2; break;
          // Storno or closing the question gives up the insertion; nothing has been added by then.
          default: return;
        }
        break;
      default: RaiseInternalError(kUnit, 4);
    }
  }
}

// Row counts from 0, the point operations from 1. A non-zero result means the point was not
// removed, so the grid stays untouched and the message is shown.
void TSubForm_RadaBodu::DeletePoint(std::int32_t Row) {
  if (!RadaBodu) return;
  std::string msg;
  std::int32_t result = 0;
  if (Mode == 1) {
    RadaBodu->DeletePointUnchecked(Row + 1, result, msg);
  } else if (Mode == 2) {
    if (!OnDeletePoint) RaiseInternalError(kUnit, 13);
    OnDeletePoint(*RadaBodu, Row + 1, msg, result);
  } else {
    RaiseInternalError(kUnit, 11);
  }
  if (result != 0) {
    ShowError(msg);
    return;
  }
  // While the grid drops its line, selection events must not reach the marks: the points have
  // already moved up, and an event could mark the wrong one. The guard is released before the hook
  // runs.
  velt::ScopedFlag updatingGuard(Updating);
  CG_Rozhrani2D->Rows().Delete(Row);
  updatingGuard.Release();
  CG_Rozhrani2D->Cells()->RefreshAll();
  // This hook gets the grid row counted from 0, unlike OnPointAdded and OnPointChanged, which get
  // the point number from 1.
  if (OnPointDeleted) OnPointDeleted(Row);
  UpdatePointButtons();
  if (Layer) Layer->Refresh();
}

void TSubForm_RadaBodu::EditPoint(std::int32_t Row) { EditPointDialog(this, Row + 1); }

void TSubForm_RadaBodu::BB_PridatBodClick() { NewPoints(this); }

void TSubForm_RadaBodu::BB_EditovatBodClick() {
  // The grid's double click also arrives here, even while the button is disabled.
  if (!BB_EditovatBod->isEnabled()) return;
  const std::int32_t row = FocusedRow();
  if (RadaBodu && row >= 0 && row < RadaBodu->GetCount()) EditPoint(row);
}

// Without a selection the focused point is removed at once; with one the user is asked first. The
// points in question are drawn red while the question is open.
void TSubForm_RadaBodu::BB_OdstranitBodClick() {
  if (!RadaBodu || RadaBodu->GetCount() == 0) return;
  TRows& rows = CG_Rozhrani2D->Rows();
  if (rows.LSelectedCount() == 0) {
    const std::int32_t row = FocusedRow();
    if (row >= 0 && row < RadaBodu->GetCount()) DeletePoint(row);
    return;
  }
  for (std::int32_t i = 1; i <= RadaBodu->GetCount(); ++i)
    if (RadaBodu->GetPoint(i).Marks & kBodSelected) SetPointMarks(i, kBodToDelete, true);
  if (Layer) Layer->Refresh();
  const int answer = AppMessageDlg("Opravdu odstranit vybrané body?", mkConfirmation, mbYesNo, 0, -1);
  if (answer == mrYes) {
    // Runs from the last row to the first, so a removal shifts only rows already handled: with
    // rows 1 and 3 selected, row 3 goes first and row 1 keeps its index. A refused point does not
    // stop the others.
    for (std::int32_t r = rows.Count() - 1; r >= 0; --r)
      if (rows.LSelected(r)) DeletePoint(r);
  }
  // Takes the red mark off whatever is left, after a No as well as after a refused removal. The
  // selection itself is kept.
  for (std::int32_t i = 1; i <= RadaBodu->GetCount(); ++i) SetPointMarks(i, kBodToDelete, false);
  if (Layer) Layer->Refresh();
}

void TSubForm_RadaBodu::TypeClick() {
  // Only an existing interface can change its type.
  if (Updating || Mode != 2 || !RadaBodu) return;
  std::int32_t kind;
  if (RB_Prubezne->isChecked())
    kind = 0;
  else if (RB_KotlinaVlevo->isChecked())
    kind = 2;
  else if (RB_KotlinaVpravo->isChecked())
    kind = 3;
  else if (RB_Kotlina->isChecked())
    kind = 1;
  else
    RaiseInternalError(kUnit, 15);
  if (!OnChangeType) RaiseInternalError(kUnit, 14);
  std::string msg;
  OnChangeType(*RadaBodu, kind, msg);
  if (!msg.empty()) {
    ShowError(msg);
    return;
  }
  // The change of type may alter the points too, so the grid is rebuilt from the row instead of
  // being patched.
  ReloadGrid();
  UpdatePointButtons();
  // The interface's line is drawn by other layers, so redrawing the rings alone would not be
  // enough.
  if (Schema) Schema->InvalidateAll();
}

void TSubForm_RadaBodu::OKClick() {
  if (!OnOK) RaiseInternalError(kUnit, 8);
  // The document may refuse here, for instance when the user keeps its computed results.
  if (Data && !Data->IsEnabled(EnableKind)) return;
  bool result = false;
  // The result is not looked at here: whatever follows, such as leaving the mode, is up to the
  // hook.
  OnOK(RadaBodu, result);
}

// Giving up does not ask the document for permission, unlike OKClick.
void TSubForm_RadaBodu::StornoClick() {
  if (!OnStorno) RaiseInternalError(kUnit, 10);
  bool result = false;
  OnStorno(RadaBodu, result);
}

void TSubForm_RadaBodu::EndEditClick() {
  if (!OnEndEdit) RaiseInternalError(kUnit, 16);
  OnEndEdit();
}

// --- TDlg_GEBod -----------------------------------------------------------------------------------

TDlg_GEBod::TDlg_GEBod(TSubForm_RadaBodu* AFrame, std::int32_t AMode, std::int32_t AIndex)
    : QDialog(AFrame), Frame(AFrame), DlgMode(AMode), Index(AIndex) {
  // Mode 1 adds new points and stays open between them, with AIndex unused; mode 2 edits the point
  // with the number AIndex. The frame's own Mode is a different value, which decides how a change
  // is carried out.
  if (DlgMode != 1 && DlgMode != 2) RaiseInternalError(kDlgUnit, 1);
  setObjectName(QStringLiteral("TDlg_GEBod"));
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(QStringLiteral("Souřadnice bodu"), this);
  auto* grid = new QGridLayout(group);
  FE_X = new TFloatEdit(group);
  FE_Y = new TFloatEdit(group);
  const QString unit = QStringLiteral("[%1]").arg(LengthUnitName());
  LA_U_X = new QLabel(unit, group);
  LA_U_Y = new QLabel(unit, group);
  // A point anywhere within the length's bound.
  for (auto [e, label] : {std::pair{FE_X, LA_U_X}, {FE_Y, LA_U_Y}}) {
    // An empty field is not allowed, so CheckValid refuses it before a value is read.
    e->AttrRange()->SetAllowEmpty(false);
    QuantityEntry(e, ql_unit::kMainLength, {.UnitLabel = label});
  }
  grid->addWidget(new QLabel(QStringLiteral("X :"), group), 0, 0);
  grid->addWidget(FE_X, 0, 1);
  grid->addWidget(LA_U_X, 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("Z :"), group), 1, 0);
  grid->addWidget(FE_Y, 1, 1);
  grid->addWidget(LA_U_Y, 1, 2);
  layout->addWidget(group);
  auto* row1 = new QHBoxLayout;
  BB_OK = new QPushButton(QStringLiteral("OK"), this);
  BB_Pridej = new QPushButton(QStringLiteral("&Přidat"), this);
  BB_Storno = new QPushButton(QStringLiteral("Storno"), this);
  row1->addWidget(BB_OK);
  row1->addWidget(BB_Pridej);
  row1->addWidget(BB_Storno);
  layout->addLayout(row1);
  auto* row2 = new QHBoxLayout;
  BB_OK_Predch = new QPushButton(QStringLiteral("OK +"), this);
  BB_OK_Dalsi = new QPushButton(QStringLiteral("OK +"), this);
  ShowStepDirections(BB_OK_Predch, BB_OK_Dalsi);
  row2->addWidget(BB_OK_Predch);
  row2->addWidget(BB_OK_Dalsi);
  layout->addLayout(row2);
  connect(BB_OK, &QPushButton::clicked, this, [this] { accept(); });
  connect(BB_Storno, &QPushButton::clicked, this, [this] { reject(); });
  connect(BB_Pridej, &QPushButton::clicked, this, [this] { PridejClick(); });
  connect(BB_OK_Predch, &QPushButton::clicked, this, [this] { ApplyAndMove(-1); });
  connect(BB_OK_Dalsi, &QPushButton::clicked, this, [this] { ApplyAndMove(1); });
  if (DlgMode == 1) {
    setWindowTitle(QStringLiteral("Nové body"));
    // The owner may narrow X for new points; the field is then set up a second time with that
    // range. Z keeps the general bound of a length.
    if (Frame->NewPointXRange)
      if (const std::optional<TEntryRange> x = Frame->NewPointXRange())
        QuantityEntry(FE_X, ql_unit::kMainLength, {.UnitLabel = LA_U_X, .Range = FieldRange(*x)});
    BB_OK->hide();
    BB_OK_Predch->hide();
    BB_OK_Dalsi->hide();
    // Enter adds the typed point and leaves the dialog open for the next. Storno only closes it:
    // points already added stay.
    BB_Pridej->setDefault(true);
  } else {
    setWindowTitle(QStringLiteral("Editace bodu"));
    BB_Pridej->hide();
    BB_OK->setDefault(true);
    Load(Index);
  }
}

// Shows point AIndex and makes it the one Apply will change. The step buttons are switched off at
// the first and the last point.
void TDlg_GEBod::Load(std::int32_t AIndex) {
  Index = AIndex;
  TQLRadaBodu* row = Frame->RadaBodu;
  if (!row || Index < 1 || Index > row->GetCount()) return;
  const TBodRady p = row->GetPoint(Index);
  FE_X->SetValue(p.X);
  FE_Y->SetValue(p.Y);
  const bool first = Index == 1, last = Index == row->GetCount();
  BB_OK_Predch->setEnabled(!first);
  BB_OK_Dalsi->setEnabled(!last);
  bool x = true, z = true;
  // The ends of an interface lie on the world edge (only the height moves) or on another
  // interface (only the position along it moves).
  if (Frame->Mode == 2 && (first || last) && !(first && last)) {
    const std::int32_t k = row->Kind;
    const bool onEdge = first ? (k == 0 || k == 3) : (k == 0 || k == 2);
    x = !onEdge;
    z = onEdge;
  }
  FE_X->setEnabled(x);
  FE_Y->setEnabled(z);
}

void TDlg_GEBod::PridejClick() {
  if (!(FE_X->CheckValid() && FE_Y->CheckValid())) return;
  Frame->AddPoint(TXYPt{FE_X->Value(), FE_Y->Value()});
  // The values stay in the fields and the focus returns to X, ready for the next point.
  FE_X->setFocus();
}

// Returns false when the dialog has to stay on this point: an invalid field, no row, or a refused
// change. The loop works as in AddPoint, asking for the side on result 2 and trying again.
bool TDlg_GEBod::Apply() {
  if (!(FE_X->CheckValid() && FE_Y->CheckValid())) return false;
  TQLRadaBodu* row = Frame->RadaBodu;
  if (!row) return false;
  const TXYPt p{FE_X->Value(), FE_Y->Value()};
  // A point of the document confirmed where it is changes nothing: what was computed on the
  // interface stays.
  if (Frame->Mode == 2 && Index >= row->GetBaseIndex() && Index <= row->GetLastIndex()) {
    const TBodRady here = row->GetPoint(Index);
    if (here.X == p.X && here.Y == p.Y) return true;
  }
  std::int32_t side = 0;
  for (;;) {
    // Set anew on each pass, because the call may change it; the retry with a side has to start
    // from the same point.
    std::int32_t index = Index, result = -1;
    std::string msg;
    if (Frame->Mode == 1) {
      row->MovePoint(index, p, result, side, msg);
    } else if (Frame->Mode == 2) {
      if (!Frame->OnChangePoint) RaiseInternalError(kDlgUnit, 5);
      Frame->OnChangePoint(*row, index, msg, result, side, p);
    } else {
      RaiseInternalError(kDlgUnit, 2);
    }
    switch (result) {
      case 0:
        if (index < 1 || index > row->GetCount() || !msg.empty()) RaiseInternalError(kDlgUnit, 3);
        // The move may give the point another number, so the dialog and the focus follow it to the
        // new one.
        Index = index;
        Frame->ReloadGrid();
        Frame->SetFocusedRow(index - 1);
        if (Frame->OnPointChanged) Frame->OnPointChanged(index);
        return true;
      case 1: ShowError(msg); return false;
      case 2:
        switch (AskLeftRight(msg)) {
          case kAnswerLeft: side = 1; break;
          case kAnswerRight: side = 2; break;
          default: return true;
        }
        break;
      default: RaiseInternalError(kDlgUnit, 4);
    }
  }
}

// The step counts from the number the point has after the change: if point 2 became point 4, a
// step of 1 goes to point 5. With no neighbour in that direction the change still holds and the
// dialog stays where it is.
void TDlg_GEBod::ApplyAndMove(std::int32_t Step) {
  if (!Apply()) return;
  const std::int32_t next = Index + Step;
  if (!Frame->RadaBodu || next < 1 || next > Frame->RadaBodu->GetCount()) return;
  Load(next);
  Frame->SetFocusedRow(next - 1);
}

// OK and Enter both come through here. When editing, the dialog closes only if the change went
// through; a refused value leaves it open for correction.
void TDlg_GEBod::accept() {
  if (DlgMode == 2 && !Apply()) return;
  QDialog::accept();
}

namespace {

// The point dialog opens under the frame's point table, or over it where the screen ends.
void PlaceAtTable(TDlg_GEBod& Dialog, const TSubForm_RadaBodu* Frame) {
  if (!Frame || !Frame->CG_Rozhrani2D) return;
  const QWidget* grid = velt::list_grid::Widget(Frame->CG_Rozhrani2D);
  if (!grid) return;
  // The first position is the lower left corner of the table, the second its upper left corner for
  // when there is no room below.
  PlaceFormAtPoint(&Dialog, grid->mapToGlobal(grid->rect().bottomLeft()), grid->mapToGlobal(QPoint(0, 0)));
}

}  // namespace

// Points go into the row one by one while the dialog is open, so there is no result to return.
void NewPoints(TSubForm_RadaBodu* Frame) {
  TDlg_GEBod dialog(Frame, 1, 0);
  PlaceAtTable(dialog, Frame);
  dialog.exec();
}

bool EditPointDialog(TSubForm_RadaBodu* Frame, std::int32_t Index) {
  TDlg_GEBod dialog(Frame, 2, Index);
  PlaceAtTable(dialog, Frame);
  return dialog.exec() == QDialog::Accepted;
}

// --- TDlg_VlevoVpravoStorno -------------------------------------------------------------------------

TDlg_VlevoVpravoStorno::TDlg_VlevoVpravoStorno(const QString& Message, QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("TDlg_VlevoVpravoStorno"));
  setWindowTitle(QStringLiteral("Nový bod rozhraní"));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* icon = new QLabel(this);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
  top->addWidget(icon);
  LA_Message = new QLabel(Message, this);
  top->addWidget(LA_Message, 1);
  layout->addLayout(top);
  auto* buttons = new QHBoxLayout;
  BB_Vlevo = new QPushButton(QStringLiteral("Vlevo"), this);
  BB_Vpravo = new QPushButton(QStringLiteral("Vpravo"), this);
  BB_Storno = new QPushButton(QStringLiteral("Storno"), this);
  buttons->addWidget(BB_Vlevo);
  buttons->addWidget(BB_Vpravo);
  buttons->addWidget(BB_Storno);
  layout->addLayout(buttons);
  // The answer is the dialog's result code. Storno, Escape and closing the window all give
  // QDialog::Rejected, which the callers handle in their default branch.
  connect(BB_Vlevo, &QPushButton::clicked, this, [this] { done(kAnswerLeft); });
  connect(BB_Vpravo, &QPushButton::clicked, this, [this] { done(kAnswerRight); });
  connect(BB_Storno, &QPushButton::clicked, this, [this] { reject(); });
}

int AskLeftRight(const std::string& Message) {
  // The active window is the parent, so the question stays above the point dialog when it is
  // raised from there.
  TDlg_VlevoVpravoStorno dialog(QString::fromStdString(Message), QApplication::activeWindow());
  return dialog.exec();
}

// Carries the marks from the points to the grid, the opposite way to the panel's OnLSelect. The
// grid must already have a row for each point. If no point is marked current, the focus stays
// where it is.
void ShowRowMarks(const TQLRadaBodu& Row, TCellGrid& Grid) {
  for (std::int32_t i = 1; i <= Row.GetCount(); ++i) {
    const std::uint8_t marks = Row.GetPoint(i).Marks;
    if (marks & kBodCurrent) Grid.Cells()->SetFocusedRow(i - 1);
    Grid.Rows().SetLSelected(i - 1, (marks & kBodSelected) != 0);
  }
}

// The point is changed as a copy and written back; its coordinates and other marks stay as they
// were.
void SetRowMarks(TQLRadaBodu& Row, std::int32_t Point, std::uint8_t Bits, bool On) {
  TBodRady p = Row.GetPoint(Point);
  p.Marks = On ? (p.Marks | Bits) : (p.Marks & ~Bits);
  Row.PutPoint(Point, p);
}

void MoveCurrentMark(TQLRadaBodu& Row, std::int32_t Line, const std::function<void(std::int32_t Point)>& Redraw) {
  for (std::int32_t i = 1; i <= Row.GetCount(); ++i) {
    TBodRady p = Row.GetPoint(i);
    if (!(p.Marks & kBodCurrent)) continue;
    p.Marks = static_cast<std::uint8_t>(p.Marks & ~kBodCurrent);
    Row.PutPoint(i, p);
    Redraw(i);
  }
  if (Line < 0 || Line >= Row.GetCount()) return;
  TBodRady p = Row.GetPoint(Line + 1);
  p.Marks = static_cast<std::uint8_t>(p.Marks | kBodCurrent);
  Row.PutPoint(Line + 1, p);
  Redraw(Line + 1);
}

TPointRowButtons MakePointRowButtons(QWidget* Owner, const std::function<void()>& Pridat,
                                     const std::function<void()>& Editovat, const std::function<void()>& Odstranit) {
  // The column is created without a parent, so the caller has to put it into a layout of its own;
  // the buttons belong to Owner.
  TPointRowButtons b{};
  b.Column = new QVBoxLayout;
  const struct {
    QPushButton** button;
    const char* caption;
    const char* name;
    const std::function<void()>* action;
  } buttons[] = {{&b.Pridat, "&Přidat", "BB_Pridat", &Pridat},
                 {&b.Editovat, "&Editovat", "BB_Editovat", &Editovat},
                 {&b.Odstranit, "&Odstranit", "BB_Odstranit", &Odstranit}};
  for (const auto& d : buttons) {
    *d.button = new QPushButton(QString::fromUtf8(d.caption), Owner);
    (*d.button)->setObjectName(QLatin1String(d.name));
    b.Column->addWidget(*d.button);
  }
  // Connecting copies the action, so the functions passed in need not outlive this call, but
  // whatever they capture must last as long as the buttons can be clicked.
  for (const auto& d : buttons) QObject::connect(*d.button, &QPushButton::clicked, Owner, *d.action);
  return b;
}
