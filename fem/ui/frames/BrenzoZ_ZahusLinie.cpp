/*
 * Draws the model's densification lines, hit-tests them, turns a clicked edge into a new one and
 * lists them in a table. The lines live in the document's list; layer and panel reach them through
 * a zero-based item number, which is also the table row. The band outline is built in model
 * coordinates and converted to the display while drawing. A click on an edge fills a record, has
 * the document check it as a temporary line and then opens the dialog; the panel's new command
 * fills the same kind of record from a table row.
 */
#include "BrenzoZ_ZahusLinie.h"

#include "BrenzoZ_Dlg_1ZahusLinie.h"
#include "Brenzo_Base.h"
#include "Brenzo_LayerBody.h"
#include "Brenzo_LineRecords.h"
#include "Brenzo_ZahusLinie.h"
#include "ComUtils.h"
#include "FClasses.h"
#include "FConst.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "HXGeom2D.h"
#include "HXOPoly.h"
#include "HXOblouk.h"
#include "KVMessage.h"
#include "QLZ_GrSupp.h"
#include "QL_Units.h"
#include "RCHooks.h"
#include "VGLWorld.h"
#include "VglLoad.h"

#include <algorithm>
#include <cmath>

namespace velt::brenzo {

namespace {

// Runs during static initialisation, so the layer class is registered as soon as this unit is
// loaded. The constructor mentions the constant merely to keep it used.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_ZahusLinie::StaticClass());
  return true;
}();

// Walks from the list's own base index to its last one, so the result counts from 0 whatever base
// the list has.
std::vector<TXYPt> Vertices(const TXYPtList& List) {
  std::vector<TXYPt> out;
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i) out.push_back(List.GetPoint(i));
  return out;
}

}  // namespace

// The geometry helpers report success as 0 and hand their outline back through a pointer. Both are
// tested before use, so a failed step leaves the result empty instead of raising an error.
std::vector<std::vector<TXYPt>> ZahusLinieBand(const TBrenzo_LinieBase& Line, double R) {
  constexpr int kSteps = 20;
  std::vector<std::vector<TXYPt>> bands;
  // Written as a negation so that a NaN radius is turned away together with zero and negative
  // ones.
  if (!(R > 0)) return bands;
  // The line's own radius, not the band's.
  const double radius = Line.TBrenzo_LinieBase::Polomer;
  switch (Line.GeometrickyTyp) {
    case TBrenzo_LinieBase::kUsecka: {
      std::unique_ptr<TXYPtList> outline;
      if (SegmentBuffer(Line.GetStartPoint(), Line.GetEndPoint(), kSteps, outline, R) == 0 && outline)
        bands.push_back(Vertices(*outline));
      break;
    }
    case TBrenzo_LinieBase::kOblouk: {
      TOblouk arc;
      // The arc is rebuilt from its ends, centre, radius and sense of rotation. The buffer step
      // below needs the centre, direction and radius again beside the polyline, so both steps read
      // them from this one arc.
      MakeArc(Line.GetStartPoint(), Line.GetEndPoint(), Line.Stred, radius, Line.KladnySmysl ? 1 : 0, arc);
      std::unique_ptr<TXYPtList> polyline, outline;
      if (ArcToPolyline(arc, kSteps, polyline) != 0 || !polyline) break;
      if (ArcPolylineBuffer(arc.Centre, arc.Direction, *polyline, outline, kSteps, R, arc.Radius) == 0 && outline)
        bands.push_back(Vertices(*outline));
      break;
    }
    case TBrenzo_LinieBase::kKruznice: {
      std::unique_ptr<THXPolygon> polygon, inner;
      if (CircleToPolygon(Line.Stred, kSteps, polygon, radius) != 0 || !polygon) break;
      // Repeats the first vertex at the end, which closes the polygon before it is buffered.
      polygon->Add(polygon->GetPoint(polygon->GetBaseIndex()));
      std::unique_ptr<TXYPtList> outer;
      if (CircleBuffer(Line.Stred, *polygon, outer, inner, R, radius) != 0 || !outer) break;
      bands.push_back(Vertices(*outer));
      // The inner ring is optional. One with fewer than two vertices has no edge to draw and is
      // left out, while the outer ring stays.
      if (inner && inner->GetCount() > 1) bands.push_back(Vertices(*inner));
      break;
    }
    default: RaiseInternalError(kZahusLinieFrameUnit, 4);
  }
  return bands;
}

// --- Layer ---------------------------------------------------------------------------------------

TLayer_ZahusLinie::TLayer_ZahusLinie(TPolyCollectionAdapter* Adapter)
    : TLayer_BrenzoPickedItems(Adapter), Settings(std::make_unique<TNastaveniZahusLinie>()) {
  (void)unitStarted;
  SetItemClass(icDontCare);
}

void TLayer_ZahusLinie::BeforeHostAddMode() {
  if (TCustomGDEAdmin* admin = GetAdmin()) {
    admin->SetEntryLinieKind(lkLine);
    admin->SetEntryLinieMethod(lmSelectOnly);
  }
}

// A missing document or list counts as zero items. Line relies on this: its range test then fails
// before either pointer is followed.
std::int32_t TLayer_ZahusLinie::ItemTotal() const {
  return Document && Document->ZahusLinie ? Document->ZahusLinie->GetCount() : 0;
}

// Item counts from 0 and the list from its own base: with a base of 1, item 0 would be entry 1. An
// item out of range gives null, which callers have to test.
TBrenzo_ZahusLinie* TLayer_ZahusLinie::Line(std::int32_t Item) const {
  if (Item < 0 || Item >= ItemTotal()) return nullptr;
  return Document->ZahusLinie->GetItem(Document->ZahusLinie->GetBaseIndex() + Item);
}

std::uint8_t TLayer_ZahusLinie::ItemFlags(std::int32_t Item) const {
  const TBrenzo_ZahusLinie* l = Line(Item);
  return l ? l->Stav : 0;
}

void TLayer_ZahusLinie::SetItemFlags(std::int32_t Item, std::uint8_t Flags) {
  if (TBrenzo_ZahusLinie* l = Line(Item)) l->Stav = Flags;
}

// Limits what the layer shows, not what exists: ItemTotal keeps the full number, so Line and the
// table still work while this returns 0.
std::int32_t TLayer_ZahusLinie::GetItemCount() {
  return Document && (Active() || DrawingSettingsModeActive()) ? ItemTotal() : 0;
}

void TLayer_ZahusLinie::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  const TBrenzo_ZahusLinie* line = Line(Item);
  if (!line || !IsDrawn(Settings->KreslitZahusteni)) return;
  // The test relies on the three kinds being consecutive, from segment to circle. It comes before
  // any drawing, so an unknown kind leaves no half-drawn item.
  if (line->GeometrickyTyp < TBrenzo_LinieBase::kUsecka || line->GeometrickyTyp > TBrenzo_LinieBase::kKruznice)
    RaiseInternalError(kZahusLinieFrameUnit, 4);
  const TItemLook look = ItemLook(Active(), line->Stav);
  // A width of 0 means the look asks for none, and the world keeps its current pen width.
  if (look.PenWidthMM > 0) World->SetPenWidth(TUnitsValue{look.PenWidthMM, unMM});
  const TColor outline = look.Of(static_cast<TColor>(Settings->BarvaZahusteni));
  // The ends carry no number of their own: the number switch shows nothing for them.
  std::uint8_t parts = 0;
  if (IsDrawn(Settings->KreslitPopis)) parts |= 4;
  if (IsDrawn(Settings->KreslitZnacky)) parts |= 1;
  World->SetPenStyle(psSolid);
  World->SetPenColor(outline);
  // A circle has no end points to mark, so it gets the band alone.
  if (line->GeometrickyTyp != TBrenzo_LinieBase::kKruznice) {
    const TSymbolColors colours =
        MakeSymbolColors4(look.Of(static_cast<TColor>(Settings->BarvaZnacky)),
                          look.Of(static_cast<TColor>(Settings->BarvaPopisu)), outline,
                          look.Of(static_cast<TColor>(Settings->BarvaCisla)));
    // The symbol is placed at the displayed position, but its text gives the model coordinates.
    for (const TXYPt& p : {line->GetStartPoint(), line->GetEndPoint()})
      DrawPointSymbol(*World, XYPtToDisplay(p), 0, TUnitsValue{2.0, unMM}, TUnitsValue{2.0, unMM}, parts, colours,
                      XYPtToText(p, 2), false, 0);
  }
  World->SetPenStyle(psDot);
  World->SetPenColor(outline);
  World->SetPenWidth(TUnitsValue{0.1, unMM});
  // Joins neighbouring vertices and adds no closing stroke, so a band must already end where it
  // begins. Starting at 1 also lets an empty chain pass without drawing.
  for (const std::vector<TXYPt>& band : ZahusLinieBand(*line, line->Polomer))
    for (std::size_t i = 1; i < band.size(); ++i)
      World->LineXY(dfPen, XYPtToDisplay(band[i - 1]), XYPtToDisplay(band[i]), false);
  World->SetPenStyle(psSolid);
}

// The line is tested in model coordinates, so the height exaggeration is taken off the clicked
// point first. The tolerance is 3 mm converted to world units. An inactive layer or a missing line
// falls back on the inherited test.
bool TLayer_ZahusLinie::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  const TBrenzo_ZahusLinie* line = Line(Item);
  if (!Active() || !line) return TQelLayer::ItemContainsPt(World, Item, Pt);
  return line->HitTest(RemoveHeightExaggeration(Pt), World->MMToWorld(3.0));
}

TXYRect TLayer_ZahusLinie::GetItemRect(TWorld* World, std::int32_t Item) {
  const TBrenzo_ZahusLinie* line = Line(Item);
  if (!line) return TXYRect{0, 0, 0, 0};
  const TXYRect own = LineItemRect(*World, *line);
  // The band reaches R beyond the line.
  const double r = std::max(0.0, line->Polomer);
  // Converting both corners and halving their distance cancels any offset of the display and
  // leaves the scaled reach. With r = 2 and heights stretched threefold, the Y values are 12 apart
  // and dy is 6. The absolute value covers an axis that runs the other way.
  const TXYPt low = XYPtToDisplay(TXYPt{-r, -r}), high = XYPtToDisplay(TXYPt{r, r});
  const double dx = std::fabs(high.X - low.X) / 2, dy = std::fabs(high.Y - low.Y) / 2;
  return TXYRect{own.X1 - dx, own.Y1 - dy, own.X2 + dx, own.Y2 + dy};
}

// Item belongs to the edges layer, not to this one. Each failed condition ends the click before
// anything is added to the document.
void TLayer_ZahusLinie::EdgeClick(std::int32_t Item) {
  auto* edges = dynamic_cast<TLayer_Hrany*>(PickLayer);
  if (!Document || !edges) return;
  const TBrenzo_LinieBase* edge = edges->Edge(Item);
  if (!edge) return;
  IO_Linie_Rec record;
  TZahusLiniePair pair;
  ZahusLinieToRecord(record, pair, nullptr, Document);
  if (!PickLine(edge->GetStartPoint(), edge->GetEndPoint(), Item, *Document, record) || !Panel) return;
  // The probe is a local object outside the document's list, so a rejected pick leaves nothing to
  // undo. The index -1 says that it is no existing line, and an empty text means that the check
  // passed.
  TBrenzo_ZahusLinie probe(Document);
  RecordToZahusLinie(record, pair, probe);
  std::string text;
  Document->CheckZahusLinie(probe, -1, text);
  if (!text.empty()) {
    AppMessageDlg(text, mkError, mbOK, 0, -1);
    return;
  }
  ExecutePickedZahusLinie(record, pair, Panel);
  Panel->UpdateButtons();
}

// --- Panel ---------------------------------------------------------------------------------------

namespace {

// AskMany has two number places, the current count and the total. A reworded text must keep both
// in this order.
TPanelTexts ZahusLinieTexts() {
  TPanelTexts t;
  t.Name = QStringLiteral("Zahuštění linie");
  t.ItemLabel = QStringLiteral(" Zahuštění linie: ");
  t.ButtonPrefix = QStringLiteral("TB_ZahusLinie");
  t.GridName = QStringLiteral("CG_ZahusLinie");
  t.AskOne = "Chcete odstranit zahuštění linie č.: ";
  t.AskMany = "Opravdu odstranit všechna vybrané zahuštění linie (aktuální počet: %d z %d)";
  t.BadRow = "Pozice pro zrušení zahuštění linie v řádku není správně nastavena\rKončím odstranění zahuštění linie.";
  return t;
}

// The column order is a contract with ReadCell: 0 is the kind, 1 and 2 the start, 3 and 4 the end,
// 5 is R and 6 is D. The kind names must follow the order of GeometrickyTyp, because the cell
// passes that value on as the item.
std::vector<list_grid::TColumnDef> ZahusLinieColumns() {
  using C = list_grid::TColumnDef;
  const QString unit = BracketedLengthUnit();
  const int length = ql_unit::kMainLength;
  return {{QStringLiteral("Typ"), QString(), 60, C::kKindList, 0,
           {QStringLiteral("Úsečka"), QStringLiteral("Oblouk"), QStringLiteral("Kružnice")}},
          {QStringLiteral("Zač. zahuš. linie"), QStringLiteral("X ") + unit, 70, C::kFloat, length},
          {QString(), QStringLiteral("Z ") + unit, 70, C::kFloat, length},
          {QStringLiteral("Kon. zahuš. linie"), QStringLiteral("X ") + unit, 70, C::kFloat, length},
          {QString(), QStringLiteral("Z ") + unit, 70, C::kFloat, length},
          {QStringLiteral("Zahuštění"), QStringLiteral("R ") + unit, 70, C::kFloat, length},
          {QString(), QStringLiteral("D ") + unit, 70, C::kFloat, length}};
}

}  // namespace

TSubForm_ZahusLinie::TSubForm_ZahusLinie(QWidget* Parent)
    : TSubForm_BrenzoItems(Parent, ZahusLinieTexts(), ZahusLinieColumns()) {
  setObjectName(QStringLiteral("TSubForm_ZahusLinie"));
  // The columns take 60 + 6 * 70 = 480 of this width. The same 553 is part of the minimum width
  // below, so the two change together.
  list_grid::Widget(Grid())->setFixedWidth(553);
  // The arguments are the first column, the title and the number of columns it covers. They have
  // to match the column list, where the second column of a pair has an empty title.
  list_grid::SpanHeader(Grid(), 0, QStringLiteral("Typ"), 1);
  list_grid::SpanHeader(Grid(), 1, QStringLiteral("Zač. zahuš. linie"), 2);
  list_grid::SpanHeader(Grid(), 3, QStringLiteral("Kon. zahuš. linie"), 2);
  list_grid::SpanHeader(Grid(), 5, QStringLiteral("Zahuštění"), 2);
  AddEditSelectedButton();
  setMinimumWidth(553 + 130);
  UpdateButtons();
}

list_grid::TCellValue TSubForm_ZahusLinie::ReadCell(std::int32_t Row, std::int32_t Column) const {
  // The column is checked before the row, so a wrong column raises the error even when the row has
  // no line. A missing line gives a default cell.
  if (Column < 0 || Column > 6) RaiseInternalError(kZahusLinieFrameUnit, 2);
  list_grid::TCellValue v;
  const auto* layer = static_cast<const TLayer_ZahusLinie*>(Layer);
  const TBrenzo_ZahusLinie* line = layer ? layer->Line(Row) : nullptr;
  if (!line) return v;
  if (Column == 0) {
    v.Type = list_grid::TCellValue::kKind;
    v.Item = line->GeometrickyTyp;
    return v;
  }
  v.Type = list_grid::TCellValue::kNumber;
  // The unset value stays in columns 1 to 4 of a circle, which has no ends to show.
  v.Number = UnsetDouble();
  if (Column >= 5) {
    v.Number = Column == 5 ? line->Polomer : line->Delka;
  } else if (line->GeometrickyTyp != TBrenzo_LinieBase::kKruznice) {
    // Odd columns hold X and even ones Y, shown as Z. Column 3 is thus the X of the end point and
    // column 4 its Z.
    const TXYPt p = Column <= 2 ? line->GetStartPoint() : line->GetEndPoint();
    v.Number = Column % 2 == 1 ? p.X : p.Y;
  }
  return v;
}

// Row has to be an existing table row, since it is turned into a list index without a range test.
// The notify argument is not used.
void TSubForm_ZahusLinie::DeleteItem(std::int32_t Row, bool) {
  Document->DeleteZahusLinie(Document->ZahusLinie->GetBaseIndex() + Row);
}

void TSubForm_ZahusLinie::ExecuteNew(std::int32_t FromRow) {
  IO_Linie_Rec record;
  TZahusLiniePair pair;
  const auto* layer = static_cast<const TLayer_ZahusLinie*>(Layer);
  // A row without a line, such as -1, passes null here, so the record is filled without a source
  // line, as it is after a click on an edge.
  ZahusLinieToRecord(record, pair, layer ? layer->Line(FromRow) : nullptr, Document);
  ExecuteNewZahusLinie(record, pair, this);
}

void TSubForm_ZahusLinie::ExecuteEdit(std::int32_t Row) { ExecuteEditZahusLinie(this, Row); }

void TSubForm_ZahusLinie::ExecuteEditSelected(std::int32_t Row) { ExecuteEditSelectedZahusLinie(this, Row); }

}  // namespace velt::brenzo
