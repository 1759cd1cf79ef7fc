/*
 * Draws the current stage's reinforcements on the canvas and lists them in a side panel where they
 * are added, edited and deleted. Layer and panel point at each other and clear the other's pointer
 * when destroyed. Both look the list up through the document on each call, and the same index
 * stands for the list item, the canvas item and the grid row. Focus, selection and the delete mark
 * are flags on the reinforcement itself: the panel sets them and asks the layer to redraw, and
 * ItemDraw turns them into colours and widths.
 */
#include "VerizaZ_Verizay.h"

#include "FClasses.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "KVMessage.h"
#include "KVNumber.h"
#include "QL_EditLimits.h"
#include "QLZ_GrSupp.h"
#include "QLZ_ListGrid.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_Obrys.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "ScopedFlag.h"
#include "VGLSchem.h"
#include "VerizaZ_Dlg_1Verizaa.h"
#include "Veriza_Base.h"
#include "VglLoad.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace velt::veriza {

namespace {

constexpr char kUnit[] = "VerizaZ_Verizay";
// The unit system's force per length (kN/m) and its dimensionless ratio.
constexpr int kForcePerLength = 32;
constexpr int kRatio = ql_unit::kRatio2;

// The initialiser runs during static initialisation, so both classes get registered without a call
// from elsewhere.
const bool registered = [] {
  RegisterGDESchemaLayer(TLayer_Verizay::StaticClass());
  RegisterPersistentClasses({TNastaveniVerizay::StaticClass()});
  return true;
}();

QString Q(const char* Text) { return QString::fromUtf8(Text); }
QString Q(const std::string& Text) { return QString::fromStdString(Text); }

// The order is that of the column definitions in the panel's constructor; a column moved there
// must move here too.
enum TColumnNo { kColVyska, kColPocatek, kColDelka, kColPevnost, kColPevnostD, kColSirka, kColVytrzeni };

}  // namespace

VELT_DEFINE_CLASS(TNastaveniVerizay, TNastaveniKotev)

bool TerrainRisesRight(const TVerizaFaze& Stage) {
  // Compares only the heights of the terrain's first and last point: from (0, 0) to (20, 6) it
  // rises to the right, whatever lies between. Equal heights give false, while a missing terrain
  // or one of fewer than two points gives true.
  const TQLRozhrani2DList& list = Stage.GetRozhrani();
  if (list.GetCount() == 0) return true;
  const TQLRadaBodu& t = *list.GetItem(list.GetBaseIndex());
  if (t.GetCount() < 2) return true;
  return t.GetY(t.GetBaseIndex()) < t.GetY(t.GetLastIndex());
}

// ---- Layer -------------------------------------------------------------------------------------

TLayer_Verizay::TLayer_Verizay(TPolyCollectionAdapter* Adapter)
    : TLayer_LineItems(Adapter), Settings(std::make_unique<TNastaveniVerizay>()) {}

TLayer_Verizay::~TLayer_Verizay() {
  // The frame may meanwhile belong to another layer, whose link must stay.
  if (Frame && Frame->Layer == this) Frame->Layer = nullptr;
}

void TLayer_Verizay::SetDocument(TVerizaBase* Value) {
  // The first call covers what the old document drew, the second what the new one draws.
  Invalidate();
  Document = Value;
  Invalidate();
}

// Looked up anew each time, because the current stage can change under the layer. Null without a
// document or a stage.
TQLVerizayList* TLayer_Verizay::List() const {
  TVerizaFaze* stage = Document ? Document->GetAktVerizaFaze() : nullptr;
  return stage ? &stage->GetVerizay() : nullptr;
}

// An index outside the list gives null, which callers have to expect.
TQLVerizaa* TLayer_Verizay::Item(std::int32_t Index) const {
  TQLVerizayList* list = List();
  return list && Index >= 0 && Index < list->GetCount() ? list->GetVerizaa(Index) : nullptr;
}

std::int32_t TLayer_Verizay::GetItemCount() { return List() ? List()->GetCount() : 0; }

void TLayer_Verizay::ItemDraw(TWorld* World, std::int32_t Index, const TXYRect& UpdateRect) {
  TQelLayer::ItemDraw(World, Index, UpdateRect);
  const TQLVerizaa* v = Item(Index);
  if (!v) return;
  const TNastaveniVerizay& s = *Settings;
  // Without this the item is drawn as a plain thin line in one subdued colour, and perhaps its
  // strength.
  const bool full = Active() || KreslitZadani;
  // The order decides: the inactive colour beats everything, and the delete mark beats the
  // selection. With KreslitZadani set, the flags do not show at all.
  auto colour = [&](TColor Own) {
    if (!full) return ColorSleepZadavani;
    if (!KreslitZadani && v->HasFlag(c_VerizaaToDelete)) return TColor(0x0000FF);
    if (!KreslitZadani && v->HasFlag(c_VerizaaSelect)) return TColor(0x00FF00);
    return Own;
  };
  const TUnitsValue thin = World->Tag() != 0 ? TUnitsValue{0.1, unMM} : TUnitsValue{0, unWorld};
  TUnitsValue width = thin;
  // The focused reinforcement is drawn 1.6 mm wide, the others 0.6 mm.
  if (full) width = TUnitsValue{!KreslitZadani && v->HasFlag(c_VerizaaFocus) ? 1.6 : 0.6, unMM};
  // Hiding the lines hides their texts, symbols and numbers too, since nothing below is reached.
  if (!IsDrawn(s.KreslitKotvy)) return;
  // The drawing uses display coordinates, but the coordinate texts further down are made from
  // v->Start and v->End and so give the true values.
  const TXYPt start = XYPtToDisplay(v->Start), end = XYPtToDisplay(v->End);
  World->SetPenStyle(psSolid);
  World->SetPenWidth(width);
  World->SetPenColor(colour(s.BarvaKotvy));
  World->LineXY(dfPen, end, start, false);
  if (IsDrawn(s.KreslitPopisKotev) && v->Material) {
    const TColor c = colour(s.BarvaPopisKotvy);
    World->SetTextFontColor(c);
    World->SetTextColor(c);
    // The text stands at the start, on the side away from the reinforcement.
    World->SetTextAlign(TextAlign(end.X > start.X ? 2 : 0, 0));
    World->Text(WorldPt(start), QuantityText(kForcePerLength, v->Material->Pevnost) + QuantityUnit(kForcePerLength),
                false);
  }
  if (!full) return;
  World->SetPenWidth(thin);
  const TUnitsValue arm{2.0, unMM};
  const bool startCoords = IsDrawn(s.KreslitSourZacatku), number = IsDrawn(s.KreslitCislaKotev);
  const bool endCoords = IsDrawn(s.KreslitSourKonce), endMark = IsDrawn(s.KreslitZnackaKonce);
  // The parts are bits of a mask: coordinates and number at the start give 4 + 32 = 36, mark and
  // coordinates at the end 1 + 4 = 5. A mask of 0 skips the symbol altogether.
  const std::uint8_t startParts = (startCoords ? 4 : 0) | (number ? 32 : 0);
  const std::uint8_t endParts = (endMark ? 1 : 0) | (endCoords ? 4 : 0);
  // Index + 1 is the number shown, matching the one named in the delete question.
  if (startParts)
    DrawPointSymbol(*World, start, Index + 1, arm, arm, startParts,
                    MakeSymbolColors4(colour(s.BarvaKotvy), colour(s.BarvaSourZacatkuKotvy), 0,
                                      colour(s.BarvaCislaKotvy)),
                    startCoords ? XYPtToText(v->Start, 2) : std::string(), false, 0);
  if (endParts)
    DrawPointSymbol(*World, end, 0, arm, arm, endParts,
                    MakeSymbolColors4(colour(s.BarvaZnackaKonceKotvy), colour(s.BarvaSourKonceKotvy), 0, 0),
                    endCoords ? XYPtToText(v->End, 2) : std::string(), false, 0);
}

bool TLayer_Verizay::ItemLine(std::int32_t Index, TXYPt& Start, TXYPt& End) const {
  const TQLVerizaa* v = Item(Index);
  // Without an item the caller's points stay as they were and the result is false.
  if (v) {
    Start = XYPtToDisplay(v->Start);
    End = XYPtToDisplay(v->End);
  }
  return v;
}

QAction* TLayer_Verizay::EntryButton() const { return Frame ? Frame->TB_Add : nullptr; }

bool TLayer_Verizay::ItemMouseClick(TSchemaControl* Root, std::int32_t Index, TMouseButton Button, TShiftState Shift,
                                    TXYPt Pt) {
  // The grid follows the canvas: the row is focused first, and through the panel the item gets its
  // focus flag.
  if (Frame) Frame->FocusRow(Index);
  return TQelLayer::ItemMouseClick(Root, Index, Button, Shift, Pt);
}

bool TLayer_Verizay::ItemMouseDblClick(TSchemaControl* Root, std::int32_t Index, TMouseButton Button,
                                       TShiftState Shift, TXYPt Pt) {
  if (!Frame || !Item(Index)) return TQelLayer::ItemMouseDblClick(Root, Index, Button, Shift, Pt);
  // Mode 2 edits the item in place. The base class gets the double click only when there is no
  // panel or no such item.
  Frame->RunDialog(2, Index);
  return false;
}

void TLayer_Verizay::ItemAdd(const TItemAddInfo& Info) {
  TQelLayer::ItemAdd(Info);
  if (!Frame) return;
  // The drawn points come back from the canvas without the height exaggeration.
  TQLVerizaa drawn;
  drawn.Start = XYPtFromDisplay(Info.Start.Pt);
  drawn.End = XYPtFromDisplay(Info.End.Pt);
  // The drawn line is only the dialog's starting value, not yet an item of the list. The local
  // object lasts long enough because RunDialog returns only after the dialog has closed.
  Frame->RunDialog(5, -1, &drawn);
}

std::int32_t TLayer_Verizay::GetDimensionCount(std::int32_t Index) { return Item(Index) ? 1 : 0; }

bool TLayer_Verizay::IsDimensionShown(std::int32_t, std::int32_t) {
  return IsDrawn(Settings->KotovatKotvy) && (Active() || KreslitZadani);
}

void TLayer_Verizay::DrawItemDimension(std::int32_t Index, std::int32_t) {
  const TQLVerizaa* v = Item(Index);
  if (!v || !Dimension()->World()) return;
  Dimension()->Attr.Color = Settings->BarvaKotvy;
  Dimension()->Attr.Font.Color = Settings->BarvaKotvy;
  TXYPt a = XYPtToDisplay(v->Start), b = XYPtToDisplay(v->End);
  // Puts the left end first, as a reinforcement may run either way from its start.
  if (a.X > b.X) std::swap(a, b);
  TDimensionGeometry g;
  Dimension()->DrawHorizontal(a, b, "", 1, 0, false, g);
}

double TLayer_Verizay::GetDimensionValue(std::int32_t Index, std::int32_t) {
  const TQLVerizaa* v = Item(Index);
  // The length is measured horizontally and has no sign: a start at X = 10 and an end at X = 4
  // give 6.
  return v ? std::fabs(v->Start.X - v->End.X) : 0.0;
}

// The reinforcement dialog's length: longer than 0.1 m, within what a drawing shows.
TFloatRangeAttr* TLayer_Verizay::GetDimensionRange(std::int32_t, std::int32_t) {
  TFloatRangeAttr* range = DimensionRange(0, 0);
  SetFieldRange(range, TQLVerizaa::kDelkaRange);
  return range;
}

QString TLayer_Verizay::GetDimensionCaption(std::int32_t, std::int32_t) { return Q("Délka"); }

void TLayer_Verizay::SetDimensionValue(std::int32_t Index, std::int32_t, double Value) {
  TQLVerizaa* v = Item(Index);
  TVerizaFaze* stage = Document ? Document->GetAktVerizaFaze() : nullptr;
  if (!v || !stage) return;
  // Called while the old end is still in place, so that the longer or shorter old line is erased
  // as well.
  Invalidate();
  // The start and both heights stay; only the end moves, to the side where the terrain rises. With
  // a start at X = 12 and a length of 5 the end goes to 17 if it rises to the right, otherwise to
  // 7.
  v->End.X = TerrainRisesRight(*stage) ? v->Start.X + Value : v->Start.X - Value;
  if (Frame) Frame->RefreshRow(Index);
  // Reported after the new end is written, since the stage must see the changed reinforcement; the
  // grid is filled after that.
  stage->VerizaaChanged(Index);
  if (Frame) Frame->Fill();
  Refresh();
}

// ---- Side panel --------------------------------------------------------------------------------

TSubForm_Verizay::TSubForm_Verizay(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_Verizay"));
  setWindowTitle(Q("Výztuhy"));
  setMinimumSize(640, 160);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  TP_Edit = new QToolBar(Q("Výztuhy"), this);
  TP_Edit->addWidget(new QLabel(Q(" Výztuhy: "), TP_Edit));
  TB_Add = TP_Edit->addAction(Q("Přidat"));
  TB_Add->setCheckable(true);
  TB_Edit = TP_Edit->addAction(Q("Editovat"));
  TB_Del = TP_Edit->addAction(Q("Odstranit"));
  outer->addWidget(TP_Edit);
  auto* row = new QHBoxLayout;
  outer->addLayout(row);
  const QString length = Q(BracketedUnit(ql_unit::kMainLength));
  using list_grid::TColumnDef;
  const auto F = TColumnDef::kFloat;
  // The two strength columns have no top caption of their own, because SpanHeader below puts a
  // common one over both. They are labels rather than numbers, as they must also show a text when
  // no material is assigned.
  const std::vector<TColumnDef> defs{{Q("Výška"), length, 60, F, ql_unit::kMainLength},
                                     {Q("Počátek"), length, 60, F, ql_unit::kMainLength},
                                     {Q("Délka"), length, 60, F, ql_unit::kMainLength},
                                     {QString(), Q("okamž."), 70, TColumnDef::kLabel},
                                     {QString(), Q("výpočt."), 70, TColumnDef::kLabel},
                                     {Q("Efekt. šířka"), length, 70, F, ql_unit::kMainLength},
                                     {Q("Únos. vytrž."), Q(BracketedUnit(kRatio)), 70, F, kRatio}};
  list_grid::TEvents events;
  events.Read = [this](int Row, int Column) {
    using V = list_grid::TCellValue;
    const TQLVerizaa* v = ItemAt(Row);
    // During a deletion the grid can ask for a row the stage no longer has; it gets an empty
    // value.
    if (!v) return V{};
    auto number = [](double X) { return V{V::kNumber, 0, {}, X, false}; };
    switch (Column) {
      case kColVyska: return number(v->Start.Y);
      case kColPocatek: return number(v->Start.X);
      // The grid shows positive lengths for both directions, as the dimension on the canvas does.
      case kColDelka: return number(std::fabs(v->End.X - v->Start.X));
      case kColPevnost:
      case kColPevnostD: return V{V::kText, 0, CellText(Row, Column), 0, false};
      case kColSirka: return number(v->EffectiveWidth);
      case kColVytrzeni: return number(v->PullOut);
      default: RaiseInternalError(kUnit, 1);
    }
  };
  events.Focus = [this](int Row) { LFocus(Row); };
  events.Select = [this](int Row, bool Selected) { LSelect(Row, Selected); };
  events.DoubleClick = [this] { BB_EditovatClick(); };
  CG_Verizay = list_grid::CreateGrid(this, QString(), defs, std::move(events));
  list_grid::SpanHeader(CG_Verizay, kColPevnost, Q("Pevnost ") + Q(BracketedUnit(kForcePerLength)), 2);
  row->addWidget(list_grid::Widget(CG_Verizay), 1);
  auto* buttons = new QVBoxLayout;
  row->addLayout(buttons);
  BB_Pridat = new QPushButton(Q("&Přidat"), this);
  BB_Editovat = new QPushButton(Q("&Editovat"), this);
  BB_Odstranit = new QPushButton(Q("O&dstranit"), this);
  for (QPushButton* b : {BB_Pridat, BB_Editovat, BB_Odstranit}) buttons->addWidget(b);
  buttons->addStretch();
  connect(BB_Pridat, &QPushButton::clicked, this, [this] { BB_PridatClick(); });
  connect(BB_Editovat, &QPushButton::clicked, this, [this] { BB_EditovatClick(); });
  connect(BB_Odstranit, &QPushButton::clicked, this, [this] { BB_OdstranitClick(); });
  // triggered comes from the user's click and, unlike toggled, not from setChecked, so the program
  // can change the button's state without starting this handler.
  connect(TB_Add, &QAction::triggered, this, [this] { TB_AddClick(); });
  connect(TB_Edit, &QAction::triggered, this, [this] { BB_EditovatClick(); });
  connect(TB_Del, &QAction::triggered, this, [this] { BB_OdstranitClick(); });
  UpdateButtons();
}

TSubForm_Verizay::~TSubForm_Verizay() {
  // The layer can outlive the panel and must not keep calling it; a layer already tied to another
  // panel is left alone.
  if (Layer && Layer->Frame == this) Layer->Frame = nullptr;
}

TVerizaFaze* TSubForm_Verizay::Stage() const { return Document ? Document->GetAktVerizaFaze() : nullptr; }

TQLVerizayList* TSubForm_Verizay::List() const { return Stage() ? &Stage()->GetVerizay() : nullptr; }

TQLVerizaa* TSubForm_Verizay::ItemAt(std::int32_t Row) const {
  TQLVerizayList* list = List();
  return list && Row >= 0 && Row < list->GetCount() ? list->GetVerizaa(Row) : nullptr;
}

std::int32_t TSubForm_Verizay::CurrentRow() const { return list_grid::FocusedRow(CG_Verizay); }

// The strengths are worked out here and the read event fetches them from here. The other columns
// go the opposite way, from the grid's value to text, so a column must not be handled by both.
QString TSubForm_Verizay::CellText(std::int32_t Row, std::int32_t Column) {
  const TQLVerizaa* v = ItemAt(Row);
  if (!v) return QString();
  if (Column != kColPevnost && Column != kColPevnostD) {
    const list_grid::TCellValue value = list_grid::CellValue(CG_Verizay, Row, Column);
    return Q(QuantityText(Column == kColVytrzeni ? kRatio : ql_unit::kMainLength, value.Number)).trimmed();
  }
  if (!v->Material) return Q("(nezadáno)");
  // The first strength is the material's own, the second the design value, which depends on the
  // soil at the reinforcement's end. Stage() is not null here, because ItemAt has found an item in
  // it.
  const double value = Column == kColPevnost ? v->Material->Pevnost : DesignStrength(*v, Stage()->SoilAt(v->End));
  return Q(QuantityText(kForcePerLength, value)).trimmed();
}

void TSubForm_Verizay::SetDocument(TQLBase* Value) {
  Document = dynamic_cast<TVerizaBase*>(Value);
  Fill();
}

void TSubForm_Verizay::Fill() {
  const std::int32_t n = List() ? List()->GetCount() : 0;
  // Changing the rows, selection and focus of the grid raises its events. The flag keeps LFocus
  // and LSelect from rewriting the very flags this loop reads.
  velt::ScopedFlag updatingGuard(Updating);
  list_grid::SetRowCount(CG_Verizay, n);
  std::int32_t focused = -1;
  for (std::int32_t r = 0; r < n; ++r) {
    const TQLVerizaa* v = ItemAt(r);
    if (v->HasFlag(c_VerizaaFocus)) focused = r;
    list_grid::SetSelected(CG_Verizay, r, v->HasFlag(c_VerizaaSelect));
  }
  if (focused >= 0) list_grid::SetFocusedRow(CG_Verizay, focused);
  updatingGuard.Release();
  UpdateButtons();
  // Done after the flag is released, so that LFocus does run and leaves exactly one reinforcement
  // focused. Without a focused row, -1 becomes 0 and the first one gets the focus.
  if (n > 0) FocusRow(std::max(CurrentRow(), 0));
  list_grid::Repaint(CG_Verizay);
}

bool TSubForm_Verizay::CanLeave() {
  // Drawing new reinforcements on the canvas ends with the mode; leaving is not refused.
  if (Layer && Layer->Entry()) Layer->SetEntry(false);
  return true;
}

void TSubForm_Verizay::UpdateButtons() {
  const bool rows = list_grid::RowCount(CG_Verizay) > 0;
  BB_Editovat->setEnabled(rows);
  BB_Odstranit->setEnabled(rows);
  TB_Edit->setEnabled(rows);
  TB_Del->setEnabled(rows);
}

// Goes before a change of flags and RefreshItem after it, so that both the old and the new look
// are repainted.
void TSubForm_Verizay::Invalidate(std::int32_t Row) {
  if (Layer) Layer->InvalidateItem(Row);
}

void TSubForm_Verizay::RefreshItem(std::int32_t Row) {
  if (Layer) Layer->RefreshItem(Row);
}

// The row is not used: the whole grid is repainted.
void TSubForm_Verizay::RefreshRow(std::int32_t) { list_grid::Repaint(CG_Verizay); }

void TSubForm_Verizay::FocusRow(std::int32_t Row) {
  if (list_grid::FocusedRow(CG_Verizay) != Row) {
    list_grid::SetFocusedRow(CG_Verizay, Row);  // the grid's focus event lands in LFocus
    // If the grid took the new row, its event has already run LFocus. If it did not, or the row
    // was focused before, LFocus is called directly, so the flags are set in either case.
    if (list_grid::FocusedRow(CG_Verizay) == Row) return;
  }
  LFocus(Row);
}

void TSubForm_Verizay::LFocus(int Row) {
  if (Updating) return;
  TQLVerizayList* list = List();
  if (!list) return;
  // Goes through all items instead of stopping at the first, so that no second focus flag
  // survives. A row outside the list only clears the focus.
  for (std::int32_t r = 0; r < list->GetCount(); ++r) {
    TQLVerizaa* v = ItemAt(r);
    if (!v->HasFlag(c_VerizaaFocus)) continue;
    Invalidate(r);
    v->SetFlag(c_VerizaaFocus, false);
    RefreshItem(r);
  }
  if (TQLVerizaa* v = ItemAt(Row)) {
    v->SetFlag(c_VerizaaFocus, true);
    RefreshItem(Row);
  }
}

void TSubForm_Verizay::LSelect(int Row, bool Selected) {
  if (Updating) return;
  TQLVerizaa* v = ItemAt(Row);
  if (!v) return;
  Invalidate(Row);
  v->SetFlag(c_VerizaaSelect, Selected);
  RefreshItem(Row);
}

// Mode 1 starts a new reinforcement from the focused one or from the defaults, mode 2 edits the
// given row, and mode 5 starts from a line drawn on the canvas. A std::exception counts as not
// accepted.
bool TSubForm_Verizay::RunDialog(std::int32_t Mode, std::int32_t Row, const TQLVerizaa* Drawn) {
  if (!Stage()) return false;
  bool ok = false;
  try {
    TVYZ_Dlg_1_Verizaa dialog(this, this);
    const TQLVerizaa defaults;
    const TQLVerizaa* source = &defaults;
    if (Mode == 2 || (Mode == 1 && ItemAt(Row))) source = ItemAt(Row);
    if (Mode == 5 && Drawn) source = Drawn;
    // Only mode 2 gets here without a source, when its row does not exist.
    if (!source) return false;
    // Only editing passes a row on; the other modes give -1, even when a row served as the
    // template.
    dialog.Setup(Mode, *source, Mode == 2 ? Row : -1);
    PlaceFormAtPoint(&dialog, list_grid::Widget(CG_Verizay)->mapToGlobal(QPoint(0, list_grid::Widget(CG_Verizay)->height())),
                     list_grid::Widget(CG_Verizay)->mapToGlobal(QPoint(0, 0)));
    ok = (ExecuteDialog ? ExecuteDialog(dialog) : dialog.exec()) == QDialog::Accepted;
  } catch (const std::exception&) {
    ok = false;
  }
  UpdateButtons();
  return ok;
}

void TSubForm_Verizay::RowAdded(std::int32_t Row) {
  // The grid needs the new row before it can be focused, and the callback comes last, when both
  // are in order.
  Fill();
  FocusRow(Row);
  if (OnVerizaaAdded) OnVerizaaAdded(Row);
}

void TSubForm_Verizay::TB_AddClick() {
  if (Layer) Layer->SetEntry(!Layer->Entry());
}

void TSubForm_Verizay::BB_PridatClick() {
  RunDialog(1, list_grid::RowCount(CG_Verizay) > 0 ? CurrentRow() : -1);
}

void TSubForm_Verizay::BB_EditovatClick() {
  if (ItemAt(CurrentRow())) RunDialog(2, CurrentRow());
}

void TSubForm_Verizay::BB_OdstranitClick() {
  TQLVerizayList* list = List();
  if (!list) return;
  const std::int32_t rows = list_grid::RowCount(CG_Verizay), selected = list_grid::SelectedCount(CG_Verizay);
  std::vector<std::uint8_t> saved;
  // The flags as they were before the question, for restore to put back after a no.
  for (std::int32_t r = 0; r < rows; ++r) saved.push_back(ItemAt(r) ? ItemAt(r)->Flags : 0);
  // Recolours the reinforcement on the canvas while the question is open, so the user sees what
  // would go. The selection flag is cleared, but the grid's own selection stays.
  auto mark = [&](std::int32_t Row) {
    TQLVerizaa* v = ItemAt(Row);
    Invalidate(Row);
    v->SetFlag(c_VerizaaSelect, false);
    v->SetFlag(c_VerizaaToDelete, true);
    RefreshItem(Row);
  };
  auto restore = [&] {
    for (std::int32_t r = 0; r < rows; ++r) {
      TQLVerizaa* v = ItemAt(r);
      // Rows whose flags did not change are skipped, which saves their repainting.
      if (!v || v->Flags == saved[std::size_t(r)]) continue;
      Invalidate(r);
      v->Flags = saved[std::size_t(r)];
      RefreshItem(r);
    }
  };
  if (selected == 0) {
    const std::int32_t row = CurrentRow();
    if (row < 0 || row >= rows) {
      AppMessage("Pozice pro zrušení výztuhy v řádku není správně nastavena.\rKončím odstranění výztuh.", mkError, mbOK);
      return;
    }
    mark(row);
    if (AppMessage("Chcete odstranit výztuhu č.: " + std::to_string(row + 1), mkConfirmation, mbYesNo) != mrYes) {
      restore();
      return;
    }
    Stage()->DeleteVerizaa(row);
    // The callback gets the row of a single deletion; after several it is called once with -1, as
    // no one row would describe them.
    if (OnVerizaaDeleted) OnVerizaaDeleted(row);
    list_grid::DeleteRow(CG_Verizay, row);
  } else {
    for (std::int32_t r = 0; r < rows; ++r)
      if (list_grid::Selected(CG_Verizay, r)) mark(r);
    char text[160];
    std::snprintf(text, sizeof text, "Opravdu odstranit všechny vybrané výztuhy (aktuální počet: %d z %d)", selected,
                  rows);
    if (AppMessage(text, mkConfirmation, mbYesNo) != mrYes) {
      restore();
      return;
    }
    for (std::int32_t r = 0; r < list_grid::RowCount(CG_Verizay);) {
      // Asks the grid and not the reinforcement, whose selection flag mark has cleared. After a
      // deletion the same row number is tested again, because the next row has moved up into it.
      if (list_grid::Selected(CG_Verizay, r)) {
        Stage()->DeleteVerizaa(r);
        list_grid::DeleteRow(CG_Verizay, r);
      } else {
        ++r;
      }
    }
    if (OnVerizaaDeleted) OnVerizaaDeleted(-1);
  }
  // The focused reinforcement may be among the deleted ones, so the focus flag is set again on the
  // row the grid now has, or on the first.
  if (list_grid::RowCount(CG_Verizay) > 0) FocusRow(std::max(CurrentRow(), 0));
  // The whole drawing is repainted, because the numbers of all reinforcements after a deleted one
  // drop: without number 2, the old number 3 is drawn as 2.
  if (Layer && Layer->GetSchema()) Layer->GetSchema()->InvalidateAll();
  UpdateButtons();
}

}  // namespace velt::veriza
