/*
 * Draws the active stage's entered forces as arrows, lets the user pick them with the mouse, and
 * supplies the side panel that lists and edits them and the page that sets how they are drawn.
 * Layer item, grid row and force share one zero-based position, and the list index is that
 * position plus the list's base index; the layer has one further item, the axes. Focus, selection
 * and pending deletion live as bits in each force's Flags, which the panel writes and the layer
 * reads when drawing. Changes to the picture follow one order: invalidate, change the data,
 * refresh.
 */
#include "TLZ_ZadaneSily.h"

#include "Dlg_Barvy.h"
#include "FClasses.h"
#include "HXGeom2D.h"
#include "KVMessage.h"
#include "KVNumber.h"
#include "QLZ_GrSupp.h"
#include "QL_FormSupp.h"
#include "RCCells.h"
#include "RCGrid.h"
#include "ScopedFlag.h"
#include "TL_Base.h"
#include "TLZ_SpocteneSily.h"
#include "TL_ReportValues.h"
#include "VGLSchem.h"
#include "VGLUtil.h"
#include "VGLWorld.h"
#include "VglLoad.h"
#include "gg_geom.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <numbers>

using namespace velt;

// The panel reaches the layer only through this pointer and tests it before each use, so the table
// also works while no layer exists.
TLayer_ZadaneSily* LayerZadaneSily = nullptr;

namespace {

// The constant exists for its initializer, which registers the layer class during static
// initialization.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_ZadaneSily::StaticClass());
  return true;
}();

// The red component is in the low byte, so 0x0000FF is red, not blue.
constexpr TColor kLime = 0x00FF00, kRed = 0x0000FF;

TUnitsValue BasePenWidth(const TWorld& World) {
  return World.Tag() != 0 ? TUnitsValue{0.1, unMM} : TUnitsValue{0, unPixels};
}

double Rad(double Deg) { return Deg * std::numbers::pi / 180; }

}  // namespace

// --- layer ------------------------------------------------------------------------------------------

TLayer_ZadaneSily::TLayer_ZadaneSily(TPolyCollectionAdapter* Adapter)
    : TQelLayer(Adapter), Settings(std::make_unique<TNastaveniZadaneSily>()) {
  // The flag is added to the attributes set by the base class; a plain assignment would drop
  // those.
  SetAttributes(Attributes() | laMouseMove);
}

// The global pointer is cleared only if it names this layer, so destroying another instance leaves
// the registered one reachable.
TLayer_ZadaneSily::~TLayer_ZadaneSily() {
  if (LayerZadaneSily == this) LayerZadaneSily = nullptr;
}

// The extra item is the axes, placed after the forces. A stage with no forces still has one item,
// while a missing document or stage gives none, so then not even the axes are drawn.
std::int32_t TLayer_ZadaneSily::GetItemCount() {
  if (!Document || !Document->GetAktFaze()) return 0;
  return Document->GetAktFaze()->GetZadaneSily().GetCount() + 1;
}

// Answers nullptr for the axes item as well, since its index lies one past the last force: with
// base index 1 and three forces, items 0 to 2 map to 1 to 3 and item 3 maps to 4, which is not
// valid.
TTLZadanaSila* TLayer_ZadaneSily::ForceOfItem(std::int32_t Item) const {
  if (!Document || !Document->GetAktFaze()) return nullptr;
  TTLZadanaSilaList& list = Document->GetAktFaze()->GetZadaneSily();
  const std::int32_t i = Item + list.GetBaseIndex();
  return list.ValidIndex(i) ? list.GetSila(i) : nullptr;
}

// Needs a document with an active stage; ItemDraw calls it only after ForceOfItem has found a
// force. The results stay in the members because ItemContainsPt uses them for its own arrow
// lengths without searching again.
void TLayer_ZadaneSily::FindExtremes() {
  MaxSila = -1e38, MinSila = 1e38;
  const TTLZadanaSilaList& list = Document->GetAktFaze()->GetZadaneSily();
  for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i) {
    const double m = std::hypot(list.GetSila(i)->Fx, list.GetSila(i)->Fz);
    MaxSila = std::max(MaxSila, m);
    MinSila = std::min(MinSila, m);
  }
}

// Maps magnitudes linearly to 5 to 10 mm, the weakest force getting 5 and the strongest 10. With
// Min 100 and Max 300, a force of 150 gets 5 + 5 * 50 / 200 = 6.25 mm. Equal extremes, as with a
// single force, would divide by zero and get 10 mm instead.
double TLayer_ZadaneSily::ArrowLengthMM(double M, double Max, double Min) {
  if (std::fabs(Max - Min) <= 1e-5) return 10;
  return 5 + (10 - 5) * (M - Min) / (Max - Min);
}

void TLayer_ZadaneSily::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  TWorld& W = *World;
  const TUnitsValue pen = BasePenWidth(W);
  W.SetPenWidth(pen);
  W.SetPenStyle(psSolid);
  const TNastaveniZadaneSily& S = *Settings;
  // In this mode the forces get their full colours even on an inactive layer, and the focus,
  // selection and deletion bits are ignored.
  const bool settingsMode = KreslitZadani;
  const bool lit = Active() || settingsMode;
  TArrowPoints points;
  // The axes must be handled before the force lookup, which finds nothing for this item. They
  // depend on their own setting alone and stay visible when the forces are switched off.
  if (Item == GetItemCount() - 1) {
    if (!IsDrawn(S.KreslitOsy)) return;
    const TColor c = lit ? S.BarvaOsy : ColorSleepZadavani;
    W.SetPenColor(c);
    W.SetTextFontColor(c);
    const double L = Document ? Document->DrawingSize() : 0;
    DrawForceAxes(W, TXYPt{0, 0}, L);
    return;
  }
  TTLZadanaSila* force = ForceOfItem(Item);
  if (!force || !IsDrawn(S.KreslitZadaneSily)) return;
  // Searched again on each draw because one edited, added or removed force can change the length
  // of the others' arrows.
  FindExtremes();
  // The bits tell DrawPointSymbol what to draw at the point of action: 1 the mark, 2 the
  // coordinates, 32 the force number. An unlit layer keeps only the mark.
  std::uint8_t parts = 0;
  if (IsDrawn(S.KreslitZnackyBodu)) parts |= 1;
  if (lit && IsDrawn(S.KreslitPopisBodu)) parts |= 2;
  if (lit && IsDrawn(S.KreslitCisloSily)) parts |= 32;
  const double m = std::hypot(force->Fx, force->Fz);
  // The length is in paper millimetres and never falls below 1, so a force stays visible at any
  // zoom.
  const double length = ZoomedSymbolSize(W, ArrowLengthMM(m, MaxSila, MinSila), 1);
  const TXYPt anchor = force->Bod;
  const double theta = AngleDeg(force->Fx, force->Fz);

  // The sleeping colour is the default for everything; the block below replaces it only when the
  // layer is lit.
  TSymbolColors colours = MakeSymbolColors(ColorSleepZadavani);
  TColor penColour = ColorSleepZadavani, textColour = ColorSleepZadavani;
  if (lit) {
    const bool focused = !settingsMode && (force->Flags & c_ZadanaSilaFocus);
    W.SetPenWidth(TUnitsValue{focused ? 0.8 : 0.1, unMM});
    // Selection is tested before deletion, so a force with both bits would show lime. The panel
    // therefore clears the selection bit when it marks a force for deletion.
    if (!settingsMode && (force->Flags & c_ZadanaSilaSelect)) {
      penColour = textColour = kLime;
      colours = MakeSymbolColors(kLime);
    } else if (!settingsMode && (force->Flags & c_ZadanaSilaToDelete)) {
      penColour = textColour = kRed;
      colours = MakeSymbolColors(kRed);
    } else {
      penColour = S.BarvaSily;
      textColour = S.BarvaHodnota;
      // The settings have no colour for the Spare part, so it keeps the one from the sleeping set.
      colours = MakeSymbolColors4(S.BarvaZnackyBodu, S.BarvaPopisBodu, colours.Spare, S.BarvaCisloSily);
    }
  }
  W.SetPenColor(penColour);
  W.SetTextFontColor(textColour);
  const bool values = lit && IsDrawn(S.KreslitHodnota);
  // With values switched off, or on an unlit layer, the arrows get an empty label.
  auto text = [values](double V) { return values ? FloatToStrWD(0, 2, true, V) : std::string(); };
  const TUnitsValue head{ZoomedSymbolSize(W, 3, 1), unMM};
  // The components keep the fixed directions 0 and 90 degrees and carry their sign in the length.
  // For Fx = 3, Fz = 4 and a 10 mm arrow they are 6 mm and 8 mm long; with Fx = -3 the first
  // becomes -6 mm. The labels show the real components, not the paper lengths.
  if (IsDrawn(S.KreslitSlozkySil)) {
    DrawForce(W, 0, anchor, TUnitsValue{std::cos(Rad(theta)) * length, unMM}, head, 0, 20, 0, text(force->Fx), false,
              points);
    DrawForce(W, 0, anchor, TUnitsValue{std::sin(Rad(theta)) * length, unMM}, head, 90, 20, 0, text(force->Fz), false,
              points);
  } else {
    DrawForce(W, 0, anchor, TUnitsValue{length, unMM}, head, theta, 20, 0, text(m), false, points);
  }
  W.SetTextHeight(TUnitsValue{2, unMM});
  // The number shown is the list index, base included, not the zero-based item.
  const std::int32_t number = Item + Document->GetAktFaze()->GetZadaneSily().GetBaseIndex();
  DrawPointSymbol(W, anchor, number, TUnitsValue{2, unMM}, TUnitsValue{2, unMM}, parts, colours,
                  XYPtToText(force->Bod, 1), false, 0);
}

// Tests the point against the line of the arrow, rebuilt with the same length formula as in
// ItemDraw, so a change to the arrow's geometry there has to be repeated here. The axes item is
// never picked.
bool TLayer_ZadaneSily::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  if (Item == GetItemCount() - 1) return false;
  if (const TTLZadanaSila* force = ForceOfItem(Item)) {
    const double m = std::hypot(force->Fx, force->Fz);
    const double length = World->MMToWorld(ZoomedSymbolSize(*World, ArrowLengthMM(m, MaxSila, MinSila), 1));
    // The arrow ends at the point of action, so its tail lies against the direction of the force:
    // for Fx = 3, Fz = 4 and length L it is at Bod minus (0.6 L, 0.8 L).
    const double back = Rad(AngleDeg(force->Fx, force->Fz) + 180);
    const TXYPt a = force->Bod;
    // The tolerance is 1 mm on paper converted to world units, so the catching distance follows
    // the view's scale.
    const double tol = World->MMToWorld(1);
    auto near = [&](TXYPt Tail) { return PtNearSegment(a, Tail, Pt, tol) >= 0; };
    // With components drawn there are two lines to hit, one along each axis, and the slanted line
    // of the whole force is not tested.
    if (Settings->KreslitSlozkySil.Always) {
      if (near(TXYPt{a.X + std::cos(back) * length, a.Y}) || near(TXYPt{a.X, a.Y + std::sin(back) * length}))
        return true;
    } else if (near(TXYPt{a.X + std::cos(back) * length, a.Y + std::sin(back) * length})) {
      return true;
    }
  }
  // A miss on the arrow still leaves the decision to the base class.
  return TQelLayer::ItemContainsPt(World, Item, Pt);
}

void TLayer_ZadaneSily::ItemMouseEnter(TSchemaControl* Root, std::int32_t) {
  if (Active() && Root) Root->setCursor(Qt::PointingHandCursor);
}

void TLayer_ZadaneSily::ItemMouseLeave(TSchemaControl* Root, std::int32_t) {
  if (Active() && Root) Root->setCursor(Qt::ArrowCursor);
}

bool TLayer_ZadaneSily::ItemMouseClick(TSchemaControl*, std::int32_t Item, TMouseButton, TShiftState, TXYPt) {
  // The item number serves directly as the grid row, which holds only while rows and forces stay
  // in the same order.
  if (Frame) Frame->CG_ZadaneSily->Cells()->SetFocusedRow(Item);
  return false;
}

bool TLayer_ZadaneSily::ItemMouseDblClick(TSchemaControl*, std::int32_t Item, TMouseButton Button, TShiftState,
                                          TXYPt) {
  // The dialog takes a list index, so the base index is added to the item.
  if (Button == Qt::LeftButton && Frame && Document && Document->GetAktFaze())
    ShowEditForceDialog(Item + Document->GetAktFaze()->GetZadaneSily().GetBaseIndex(), Frame);
  return false;
}

// --- side panel --------------------------------------------------------------------------------------

TSubForm_ZadaneSily::TSubForm_ZadaneSily(QWidget* Parent)
    : QWidget(Parent),
      TG_NazevZadaneSily(std::make_unique<TTextEditCell>()),
      FC_Fx(std::make_unique<TFloatEditCell>()),
      FC_Fy(std::make_unique<TFloatEditCell>()),
      FC_x(std::make_unique<TFloatEditCell>()),
      FC_y(std::make_unique<TFloatEditCell>()) {
  setObjectName(QStringLiteral("SubForm_ZadaneSily"));
  setWindowTitle(QString::fromUtf8("Zadané síly"));
  setMinimumSize(675, 134);
  CG_ZadaneSily = new TCellGrid(this);
  CG_ZadaneSily->setObjectName(QStringLiteral("CG_ZadaneSily"));
  CG_ZadaneSily->Appereance().SetHeaderRowCount(2);
  CG_ZadaneSily->Description().Row0()->SetCaption(QString::fromUtf8("Č. síly"));
  CG_ZadaneSily->SetScrollbars(ssVertical);
  struct Col {
    TCell* cell;
    const char* head0;
    std::string head1;
    int width;
  };
  const std::string force = tl::BracketedUnit(tl::kForceQuantity), length = tl::BracketedUnit(tl::kLengthQuantity);
  // The column order must match the cases in OnDataRead. The cells named for y carry the z values:
  // FC_Fy shows Fz, and FC_y shows Bod.Y under the caption z.
  const Col cols[] = {{TG_NazevZadaneSily.get(), "Název zadané síly", "", 200},
                      {FC_Fx.get(), "F\\_x", force, 90},
                      {FC_Fy.get(), "F\\_z", force, 90},
                      {FC_x.get(), "Působiště", "x " + length, 90},
                      {FC_y.get(), "", "z " + length, 90}};
  for (const Col& c : cols) {
    TColumn* column = CG_ZadaneSily->Columns().Add();
    column->SetCell(c.cell);
    column->SetWidth(c.width);
    column->Header().Row0()->SetCaption(QString::fromUtf8(c.head0));
    column->Header().Row1()->SetCaption(QString::fromStdString(c.head1));
  }
  for (TFloatEditCell* c : {FC_Fx.get(), FC_Fy.get(), FC_x.get(), FC_y.get()}) {
    c->AttrFormat()->SetPlaces(11);
    c->AttrFormat()->SetDecPlaces(2);
  }
  CG_ZadaneSily->SetMode(cmListbox);
  // The grid holds no copy of the forces: each cell is filled from the active stage when the grid
  // asks for it. One cell object serves a whole column, and a row with no force behind it leaves
  // the cell as it was.
  CG_ZadaneSily->OnDataRead = [this](TCustomCellGrid*, int Row, int Column, TCell*) {
    TTLFaze* stage = ForcesStage();
    if (!stage) return;
    const TTLZadanaSilaList& list = stage->GetZadaneSily();
    const std::int32_t i = Row + list.GetBaseIndex();
    if (!list.ValidIndex(i)) return;
    const TTLZadanaSila& f = *list.GetSila(i);
    switch (Column) {
      case 0: TG_NazevZadaneSily->SetText(QString::fromStdString(f.Nazev)); break;
      case 1: FC_Fx->SetValue(f.Fx); break;
      case 2: FC_Fy->SetValue(f.Fz); break;
      case 3: FC_x->SetValue(f.Bod.X); break;
      case 4: FC_y->SetValue(f.Bod.Y); break;
    }
  };
  CG_ZadaneSily->OnDataEnabled = [](TCustomCellGrid*, int, int) { return true; };
  CG_ZadaneSily->OnDataQuery = [](TCustomCellGrid*, int, int, TCell*) { return true; };
  CG_ZadaneSily->OnLFocus = [this](TCustomCellGrid*, int Row) { FocusRow(Row); };
  // Copies the row's selection into the force's flag, from which the layer takes the colour. The
  // item is invalidated before the change and refreshed after it, so that both its old and new
  // look are covered.
  CG_ZadaneSily->OnLSelect = [this](TCustomCellGrid*, int Row, bool Selected) {
    TTLFaze* stage = ForcesStage();
    if (!stage) return;
    const std::int32_t i = Row + stage->GetZadaneSily().GetBaseIndex();
    if (!stage->GetZadaneSily().ValidIndex(i)) return;
    if (LayerZadaneSily) LayerZadaneSily->InvalidateItem(Row);
    std::uint8_t& flags = stage->GetZadaneSily().GetSila(i)->Flags;
    flags = Selected ? (flags | c_ZadanaSilaSelect) : (flags & ~c_ZadanaSilaSelect);
    if (LayerZadaneSily) LayerZadaneSily->RefreshItem(Row);
  };
  // The row is checked here because BB_EditovatClick passes the focused row on unchecked; a double
  // click with no valid row focused does nothing.
  CG_ZadaneSily->OnLDblClick = [this](TCustomCellGrid*) {
    const int row = CG_ZadaneSily->Cells()->FocusedRow();
    if (row >= 0 && row < CG_ZadaneSily->Rows().Count() && CG_ZadaneSily->Rows().Count() > 0) BB_EditovatClick();
  };

  auto button = [this](const char* Name, const char* Caption, int Top) {
    auto* b = new QPushButton(QString::fromUtf8(Caption), this);
    b->setObjectName(QString::fromLatin1(Name));
    b->setGeometry(0, Top, 80, 29);
    return b;
  };
  BB_Pridat = button("BB_Pridat", "&Přidat", 4);
  BB_Vsunout = button("BB_Vsunout", "&Vsunout", 36);
  BB_Editovat = button("BB_Editovat", "&Editovat", 68);
  BB_Odstranit = button("BB_Odstranit", "O&dstranit", 100);
  connect(BB_Pridat, &QPushButton::clicked, this, [this] { BB_PridatClick(); });
  connect(BB_Vsunout, &QPushButton::clicked, this, [this] { BB_VsunoutClick(); });
  connect(BB_Editovat, &QPushButton::clicked, this, [this] { BB_EditovatClick(); });
  connect(BB_Odstranit, &QPushButton::clicked, this, [this] { BB_OdstranitClick(); });
  CG_ZadaneSily->setGeometry(0, 0, 580, 134);
  for (QPushButton* b : {BB_Pridat, BB_Vsunout, BB_Editovat, BB_Odstranit}) b->move(590, b->y());
}

// Members are destroyed after this body but before QWidget deletes its children. Left to the
// parent, the grid would outlive the cell objects its columns point to.
TSubForm_ZadaneSily::~TSubForm_ZadaneSily() {
  // The grid refers to the cells: it goes first.
  delete CG_ZadaneSily;
}

// The stage is looked up on each call and not stored, so the handlers work on the stage that is
// active at that moment.
TTLFaze* TSubForm_ZadaneSily::ForcesStage() { return Document ? Document->GetAktFaze() : nullptr; }

void TSubForm_ZadaneSily::SetDocument(TQLBase* ADocument) {
  // A document of another type becomes nullptr here, and the table is then empty.
  Document = dynamic_cast<TTLBase*>(ADocument);
  TTLFaze* stage = ForcesStage();
  CG_ZadaneSily->Rows().SetCount(stage ? stage->GetZadaneSily().GetCount() : 0);
  UpdateButtons();
}

void TSubForm_ZadaneSily::Refresh() {
  // Passing the document in again recounts the rows, which is needed when the active stage or its
  // number of forces has changed; the cells are reread afterwards.
  SetDocument(Document);
  CG_ZadaneSily->Cells()->RefreshAll();
}

void TSubForm_ZadaneSily::UpdateButtons() {
  // Adding stays possible on an empty table; the other three actions need an existing row.
  SetControlsEnabled(CG_ZadaneSily->Rows().Count() > 0, {BB_Vsunout, BB_Editovat, BB_Odstranit});
}

// Index is the zero-based row or layer item, not the list index.
void TSubForm_ZadaneSily::RedrawForce(std::int32_t Index) {
  if (!LayerZadaneSily) return;
  LayerZadaneSily->InvalidateItem(Index);
  LayerZadaneSily->RefreshItem(Index);
}

// Moves the focus bit to the force of Row. The bit is first cleared wherever it is set, so at most
// one force in the stage carries it.
void TSubForm_ZadaneSily::FocusRow(int Row) {
  TTLFaze* stage = ForcesStage();
  if (!stage || stage->GetZadaneSily().GetCount() == 0) return;
  TTLZadanaSilaList& list = stage->GetZadaneSily();
  for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i) {
    TTLZadanaSila& f = *list.GetSila(i);
    if (!(f.Flags & c_ZadanaSilaFocus)) continue;
    if (LayerZadaneSily) LayerZadaneSily->InvalidateItem(i - list.GetBaseIndex());
    f.Flags &= ~c_ZadanaSilaFocus;
    if (LayerZadaneSily) LayerZadaneSily->RefreshItem(i - list.GetBaseIndex());
  }
  const std::int32_t i = Row + list.GetBaseIndex();
  // A row outside the list, such as -1 for no focus, leaves no force focused, as the old bit is
  // already cleared.
  if (!list.ValidIndex(i)) return;
  if (LayerZadaneSily) LayerZadaneSily->InvalidateItem(Row);
  list.GetSila(i)->Flags |= c_ZadanaSilaFocus;
  if (LayerZadaneSily) LayerZadaneSily->RefreshItem(Row);
}

// The forces' flags outlast the hidden panel, so on showing, the grid takes its focus and
// selection from them.
void TSubForm_ZadaneSily::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  TTLFaze* stage = ForcesStage();
  if (!stage) return;
  const TTLZadanaSilaList& list = stage->GetZadaneSily();
  for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i) {
    const int row = i - list.GetBaseIndex();
    if (list.GetSila(i)->Flags & c_ZadanaSilaFocus) CG_ZadaneSily->Cells()->SetFocusedRow(row);
    CG_ZadaneSily->Rows().SetLSelected(row, (list.GetSila(i)->Flags & c_ZadanaSilaSelect) != 0);
  }
  // Writes the grid's focused row back to the flags, so the two agree even if no force carried the
  // focus bit.
  FocusRow(CG_ZadaneSily->Cells()->FocusedRow());
}

namespace {
IO_ZadanaSila_Rec NewRecord(TTLFaze* Stage) {
  IO_ZadanaSila_Rec r;
  // The proposed number is the count plus one, wherever the force will go: inserting before the
  // first of three forces still proposes 4. Without a stage it is 1.
  r.Nazev = "Síla číslo: " + std::to_string((Stage ? Stage->GetZadaneSily().GetCount() : 0) + 1);
  return r;
}
}  // namespace

void TSubForm_ZadaneSily::BB_PridatClick() {
  ShowNewForceDialog(NewRecord(ForcesStage()), this);
  // The first force added makes the other buttons usable.
  UpdateButtons();
}

void TSubForm_ZadaneSily::BB_VsunoutClick() {
  TTLFaze* stage = ForcesStage();
  if (!stage) return;
  // With no focused row the new force goes in front of the first one.
  const int row = std::max(0, CG_ZadaneSily->Cells()->FocusedRow());
  ShowInsertForceDialog(NewRecord(stage), this, stage->GetZadaneSily().GetBaseIndex() + row);
  UpdateButtons();
}

void TSubForm_ZadaneSily::BB_EditovatClick() {
  TTLFaze* stage = ForcesStage();
  if (!stage) return;
  ShowEditForceDialog(stage->GetZadaneSily().GetBaseIndex() + CG_ZadaneSily->Cells()->FocusedRow(), this);
}

// Deletes the selected forces or, if none is selected, the focused one. The candidates are shown
// in red while the question is open, and answering no puts back the flags they had before.
void TSubForm_ZadaneSily::BB_OdstranitClick() {
  TTLFaze* stage = ForcesStage();
  if (!stage) return;
  TTLZadanaSilaList& list = stage->GetZadaneSily();
  const std::int32_t base = list.GetBaseIndex();
  // Holds the flags by zero-based row, taken before any marking, since marking overwrites the
  // selection bit as well.
  std::vector<std::uint8_t> remembered;
  for (std::int32_t i = base; i <= list.GetLastIndex(); ++i) remembered.push_back(list.GetSila(i)->Flags);
  auto markForDeletion = [&](int Row) {
    TTLZadanaSila& f = *list.GetSila(base + Row);
    if (LayerZadaneSily) LayerZadaneSily->InvalidateItem(Row);
    // The selection bit has to go because ItemDraw would otherwise paint the force lime instead of
    // red.
    f.Flags = (f.Flags & ~c_ZadanaSilaSelect) | c_ZadanaSilaToDelete;
    if (LayerZadaneSily) LayerZadaneSily->RefreshItem(Row);
  };
  TRows& rows = CG_ZadaneSily->Rows();
  const int selected = rows.LSelectedCount();
  if (selected == 0) {
    const int r = CG_ZadaneSily->Cells()->FocusedRow();
    if (r < 0 || r >= rows.Count() || !list.ValidIndex(base + r)) {
      AppMessage("Pozice pro zrušení síly v řádku není správně nastavena.\rKončím odstranění zadaných sil!", mkError,
                 mbOK);
      return;
    }
    markForDeletion(r);
    if (AppMessage("Chcete odstranit sílu: " + list.GetSila(base + r)->Nazev, mkConfirmation, mbYesNo) == mrYes) {
      // The force and its row are removed together; otherwise later rows would show and edit the
      // wrong forces.
      stage->DeleteZadanaSila(base + r);
      rows.Delete(r);
      // The whole scheme is redrawn, as the items after the deleted one move up and the remaining
      // arrows may change length.
      if (LayerZadaneSily && LayerZadaneSily->GetSchema()) LayerZadaneSily->GetSchema()->Refresh();
      UpdateButtons();
    } else {
      list.GetSila(base + r)->Flags = remembered[static_cast<std::size_t>(r)];
      RedrawForce(r);
    }
    return;
  }
  for (int r = 0; r < rows.Count(); ++r)
    if (rows.LSelected(r) && list.ValidIndex(base + r)) markForDeletion(r);
  char text[160];
  std::snprintf(text, sizeof text, "Chcete odstranit všechny vybrané síly (aktuální počet: %d z %d)", selected,
                rows.Count());
  if (AppMessage(text, mkConfirmation, mbYesNo) == mrYes) {
    // The row advances only if nothing was deleted, because the next row moves into the freed
    // place. With rows 1 and 2 of 0 to 3 selected, r stays at 1 for both deletions, then meets the
    // old row 3 and ends at 2.
    for (int r = 0; r < rows.Count();) {
      if (rows.LSelected(r) && list.ValidIndex(base + r)) {
        stage->DeleteZadanaSila(base + r);
        rows.Delete(r);
      } else {
        ++r;
      }
    }
    if (LayerZadaneSily && LayerZadaneSily->GetSchema()) LayerZadaneSily->GetSchema()->Refresh();
    UpdateButtons();
  } else {
    for (std::int32_t i = base; i <= list.GetLastIndex(); ++i) {
      const int r = i - base;
      list.GetSila(i)->Flags = remembered[static_cast<std::size_t>(r)];
      // The flags of all forces are restored, but only those selected in the grid or by their flag
      // need redrawing.
      if (rows.LSelected(r) || (list.GetSila(i)->Flags & c_ZadanaSilaSelect)) RedrawForce(r);
    }
  }
}

// The force must already be in the stage's list, because FocusRow sets the bit on the force found
// at this row.
void TSubForm_ZadaneSily::ForceRowInserted(int Row, bool Focus) {
  CG_ZadaneSily->Rows().Insert(Row);
  if (Focus) {
    CG_ZadaneSily->Cells()->SetFocusedRow(Row);
    FocusRow(Row);
  }
  // All rows are reread, since those below the new one now show different forces.
  CG_ZadaneSily->Cells()->RefreshAll();
}

void TSubForm_ZadaneSily::ForceRowChanged(int Row) { CG_ZadaneSily->Cells()->RefreshRow(Row); }

QPoint TSubForm_ZadaneSily::TableBottomLeft() { return CG_ZadaneSily->mapToGlobal(QPoint(0, CG_ZadaneSily->height())); }

QPoint TSubForm_ZadaneSily::TableTopLeft() { return CG_ZadaneSily->mapToGlobal(QPoint(0, 0)); }

// --- settings page ----------------------------------------------------------------------------------

namespace {
// The button itself stores its colour in the Tag property, from which StoreControls reads it back.
// A button never given a colour answers 0, so LoadControls has to run before anything is stored.
TColor ButtonColour(const QPushButton* B) { return B->property("Tag").toInt(); }
void SetButtonColour(QPushButton* B, TColor C) {
  B->setProperty("Tag", C);
  SetColorButtonGlyph(B, C);
}
}  // namespace

TSubForm_NastaveniZadaneSily::TSubForm_NastaveniZadaneSily(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("SubForm_NastaveniZadaneSily"));
  GB_KresleniZadaneSily = new QGroupBox(QString::fromUtf8("Kreslení zadaných sil"), this);
  QWidget* g = GB_KresleniZadaneSily;
  // The helpers below capture this offset by reference and place their controls at its current
  // value; each step of 24 starts a new line.
  int top = 20;
  auto label = [&](const char* Text) {
    auto* l = new QLabel(QString::fromUtf8(Text), g);
    l->setGeometry(8, top + 2, 110, 17);
    return l;
  };
  auto check = [&](const char* Name) {
    auto* c = new QCheckBox(QString::fromUtf8("Kreslit"), g);
    c->setObjectName(QString::fromLatin1(Name));
    c->setGeometry(120, top, 100, 21);
    return c;
  };
  auto colour = [&](const char* Name) {
    auto* b = new QPushButton(g);
    b->setObjectName(QString::fromLatin1(Name));
    b->setGeometry(230, top, 40, 21);
    return b;
  };
  label("Zadané síly :");
  CB_KreslitZadaneSily = check("CB_KreslitZadaneSily");
  CB_KreslitZadaneSily->setChecked(true);
  BB_BarvaSily = colour("BB_BarvaSily");
  top += 24;
  RB_KreslitSily = new QRadioButton(QString::fromUtf8("Kreslit síly"), g);
  RB_KreslitSily->setGeometry(8, top, 200, 21);
  top += 24;
  RB_KreslitSlozkySil = new QRadioButton(QString::fromUtf8("Kreslit složky sil"), g);
  RB_KreslitSlozkySil->setGeometry(8, top, 200, 21);
  // Rows collects what the main check box enables and disables. That box and the force colour
  // button are left out, so both stay usable when the forces are off.
  Rows = {RB_KreslitSily, RB_KreslitSlozkySil};
  auto row = [&](const char* Text, QCheckBox*& Box, const char* BoxName, QPushButton*& Button, const char* ButtonName) {
    top += 24;
    Rows.push_back(label(Text));
    Box = check(BoxName);
    Button = colour(ButtonName);
    Rows.push_back(Box);
    Rows.push_back(Button);
  };
  row("Hodnota :", CB_KreslitHodnota, "CB_KreslitHodnota", BB_BarvaHodnota, "BB_BarvaHodnota");
  row("Značky bodů :", CB_KreslitZnackyBodu, "CB_KreslitZnackyBodu", BB_BarvaZnackyBodu, "BB_BarvaZnackyBodu");
  row("Popis bodů :", CB_KreslitPopisBodu, "CB_KreslitPopisBodu", BB_BarvaPopisBodu, "BB_BarvaPopisBodu");
  row("Číslo síly :", CB_KreslitCisloSily, "CB_KreslitCisloSily", BB_BarvaCisloSily, "BB_BarvaCisloSily");
  row("Osy :", CB_KreslitOsy, "CB_KreslitOsy", BB_BarvaOsy, "BB_BarvaOsy");
  // After two radio lines and five rows top is 20 + 7 * 24 = 188, which makes the box 220 high.
  GB_KresleniZadaneSily->setGeometry(4, 4, 290, top + 32);
  // The clicked signal comes from user action and not from setChecked, so loading the controls
  // does not store them again.
  for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
           CB_KreslitZadaneSily, RB_KreslitSily, RB_KreslitSlozkySil, CB_KreslitHodnota, CB_KreslitZnackyBodu,
           CB_KreslitPopisBodu, CB_KreslitCisloSily, CB_KreslitOsy})
    connect(b, &QAbstractButton::clicked, this, [this] { ControlClick(); });
  const std::pair<QPushButton*, TColor TNastaveniZadaneSily::*> colours[] = {
      {BB_BarvaSily, &TNastaveniZadaneSily::BarvaSily},
      {BB_BarvaHodnota, &TNastaveniZadaneSily::BarvaHodnota},
      {BB_BarvaZnackyBodu, &TNastaveniZadaneSily::BarvaZnackyBodu},
      {BB_BarvaPopisBodu, &TNastaveniZadaneSily::BarvaPopisBodu},
      {BB_BarvaCisloSily, &TNastaveniZadaneSily::BarvaCisloSily},
      {BB_BarvaOsy, &TNastaveniZadaneSily::BarvaOsy}};
  for (const auto& [button, member] : colours)
    connect(button, &QPushButton::clicked, this, [this, member = member] {
      // The layer is read at the moment of the click, so it may be assigned after the page is
      // built.
      if (!Layer) return;
      // The dialog works on a copy, so cancelling leaves the settings untouched.
      TColor c = (*Layer->Settings).*member;
      if (!ExecuteDlgBarva(c, this)) return;
      Layer->Invalidate();
      (*Layer->Settings).*member = c;
      // Brings the new colour into the button's Tag; without it the next StoreControls would write
      // the old colour back.
      LoadControls();
      Layer->Refresh();
      if (Layer->Document) Layer->Document->SetModified(true);
    });
}

void TSubForm_NastaveniZadaneSily::LoadControls() {
  if (!Layer) return;
  const TNastaveniZadaneSily& S = *Layer->Settings;
  // While the flag is set ControlClick returns at once, so a half-loaded page cannot overwrite the
  // settings.
  const velt::ScopedFlag updatingGuard(Updating);
  CB_KreslitZadaneSily->setChecked(S.KreslitZadaneSily.Always);
  RB_KreslitSily->setChecked(!S.KreslitSlozkySil.Always);
  RB_KreslitSlozkySil->setChecked(S.KreslitSlozkySil.Always);
  CB_KreslitHodnota->setChecked(S.KreslitHodnota.Always);
  CB_KreslitZnackyBodu->setChecked(S.KreslitZnackyBodu.Always);
  CB_KreslitPopisBodu->setChecked(S.KreslitPopisBodu.Always);
  CB_KreslitCisloSily->setChecked(S.KreslitCisloSily.Always);
  CB_KreslitOsy->setChecked(S.KreslitOsy.Always);
  SetButtonColour(BB_BarvaSily, S.BarvaSily);
  SetButtonColour(BB_BarvaHodnota, S.BarvaHodnota);
  SetButtonColour(BB_BarvaZnackyBodu, S.BarvaZnackyBodu);
  SetButtonColour(BB_BarvaPopisBodu, S.BarvaPopisBodu);
  SetButtonColour(BB_BarvaCisloSily, S.BarvaCisloSily);
  SetButtonColour(BB_BarvaOsy, S.BarvaOsy);
  UpdateEnabling();
}

// Writes only the Always member of each drawing switch; whatever else the switch holds is kept.
void TSubForm_NastaveniZadaneSily::StoreControls() {
  if (!Layer) return;
  TNastaveniZadaneSily& S = *Layer->Settings;
  S.KreslitZadaneSily.Always = CB_KreslitZadaneSily->isChecked();
  S.KreslitSlozkySil.Always = RB_KreslitSlozkySil->isChecked();
  S.KreslitHodnota.Always = CB_KreslitHodnota->isChecked();
  S.KreslitZnackyBodu.Always = CB_KreslitZnackyBodu->isChecked();
  S.KreslitPopisBodu.Always = CB_KreslitPopisBodu->isChecked();
  S.KreslitCisloSily.Always = CB_KreslitCisloSily->isChecked();
  S.KreslitOsy.Always = CB_KreslitOsy->isChecked();
  S.BarvaSily = ButtonColour(BB_BarvaSily);
  S.BarvaHodnota = ButtonColour(BB_BarvaHodnota);
  S.BarvaZnackyBodu = ButtonColour(BB_BarvaZnackyBodu);
  S.BarvaPopisBodu = ButtonColour(BB_BarvaPopisBodu);
  S.BarvaCisloSily = ButtonColour(BB_BarvaCisloSily);
  S.BarvaOsy = ButtonColour(BB_BarvaOsy);
  if (Layer->Document) Layer->Document->SetModified(true);
}

// Switching the forces off also clears the four boxes for value, mark, coordinates and number, and
// switching them on again does not bring the checks back. The axes box is disabled but keeps its
// check, as the axes are drawn independently of the forces.
void TSubForm_NastaveniZadaneSily::UpdateEnabling() {
  const bool on = CB_KreslitZadaneSily->isChecked();
  if (!on)
    for (QCheckBox* c : {CB_KreslitHodnota, CB_KreslitZnackyBodu, CB_KreslitPopisBodu, CB_KreslitCisloSily})
      c->setChecked(false);
  SetControlsEnabled(on, TControlList(Rows));
}

void TSubForm_NastaveniZadaneSily::ControlClick() {
  if (Updating || !Layer) return;
  Layer->Invalidate();
  // Must come before StoreControls, so that the boxes it clears are stored as cleared.
  UpdateEnabling();
  StoreControls();
  Layer->Refresh();
}

void TSubForm_NastaveniZadaneSily::paintEvent(QPaintEvent* Event) {
  // Reloading on each paint lets the page show settings that were changed elsewhere; without a
  // layer it does nothing.
  LoadControls();
  QWidget::paintEvent(Event);
}

void TSubForm_NastaveniZadaneSily::resizeEvent(QResizeEvent* Event) {
  // The 8 pixels leave the same margin of 4 on the right as the box has on the left.
  GB_KresleniZadaneSily->resize(width() - 8, GB_KresleniZadaneSily->height());
  QWidget::resizeEvent(Event);
}
