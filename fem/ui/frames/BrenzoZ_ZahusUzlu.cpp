/*
 * Draws the model's densification points with their zones, turns a clicked model point into a new
 * one and lists them in a table. The points live in the document's list, and layer and panel share
 * one zero-based item number for them. A click passes through three stages: the document resolves
 * the position to a free or an interface point, checks a temporary densification there, and the
 * dialog then takes the record. The panel's new command skips the first two stages and goes from a
 * table row straight to its dialog.
 */
#include "BrenzoZ_ZahusUzlu.h"

#include "BrenzoZ_Dlg_1ZahusUzlu.h"
#include "Brenzo_Base.h"
#include "Brenzo_LayerBody.h"
#include "Brenzo_ZahusUzlu.h"
#include "FClasses.h"
#include "FConst.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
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

// Registers the layer class during static initialisation, before the unit's other code is called
// on. The constructor refers to the constant so that it counts as used.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_ZahusUzlu::StaticClass());
  return true;
}();

constexpr double kPi = 3.14159265358979323846;

}  // namespace

// --- Layer ---------------------------------------------------------------------------------------

TLayer_ZahusUzlu::TLayer_ZahusUzlu(TPolyCollectionAdapter* Adapter)
    : TLayer_BrenzoPickedItems(Adapter), Settings(std::make_unique<TNastaveniZahusUzlu>()) {
  (void)unitStarted;
  SetItemClass(icNodes);
}

// Gives 0 without a document or a list, which makes Point return null for any item in that state.
std::int32_t TLayer_ZahusUzlu::ItemTotal() const {
  return Document && Document->ZahusUzly ? Document->ZahusUzly->GetCount() : 0;
}

// The item number is shifted by the list's base index. Callers must expect null, for instance when
// a row is no longer there.
TBrenzo_ZahusUzlu* TLayer_ZahusUzlu::Point(std::int32_t Item) const {
  if (Item < 0 || Item >= ItemTotal()) return nullptr;
  return Document->ZahusUzly->GetItem(Document->ZahusUzly->GetBaseIndex() + Item);
}

std::uint8_t TLayer_ZahusUzlu::ItemFlags(std::int32_t Item) const {
  const TBrenzo_ZahusUzlu* p = Point(Item);
  return p ? p->Priznaky : 0;
}

void TLayer_ZahusUzlu::SetItemFlags(std::int32_t Item, std::uint8_t Flags) {
  if (TBrenzo_ZahusUzlu* p = Point(Item)) p->Priznaky = Flags;
}

// A missing item gives the origin, which looks the same as a real point at 0, 0. Where the
// difference matters, test Point for null instead.
TXYPt TLayer_ZahusUzlu::ItemPoint(std::int32_t Item) const {
  const TBrenzo_ZahusUzlu* p = Point(Item);
  return p ? p->GetPoint() : TXYPt{0, 0};
}

// Hides the points from display in other modes; ItemTotal still reports them to the table.
std::int32_t TLayer_ZahusUzlu::GetItemCount() {
  return Document && (Active() || DrawingSettingsModeActive()) ? ItemTotal() : 0;
}

void TLayer_ZahusUzlu::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  const TBrenzo_ZahusUzlu* p = Point(Item);
  if (!p || !IsDrawn(Settings->KreslitZahusteni)) return;
  // The look depends on the item's flags and on whether the layer is active. The colours below go
  // through it, so a change of state reaches the symbol, the disc and the zone alike.
  const TItemLook look = ItemLook(Active(), p->Priznaky);
  if (look.PenWidthMM > 0) World->SetPenWidth(TUnitsValue{look.PenWidthMM, unMM});
  const TColor a = look.Of(static_cast<TColor>(Settings->BarvaZahusteni));
  const TColor b = look.Of(static_cast<TColor>(Settings->BarvaRozhrani));
  const TColor zone = look.Of(static_cast<TColor>(Settings->BarvaZony));
  const TColor mark = look.Of(static_cast<TColor>(Settings->BarvaZnacky));
  // Each switch sets its own bit of the symbol: 4 from KreslitPopis, 1 from KreslitZnacky, 32 from
  // KreslitCisla. With the first two on, parts is 5.
  std::uint8_t parts = 0;
  if (IsDrawn(Settings->KreslitPopis)) parts |= 4;
  if (IsDrawn(Settings->KreslitZnacky)) parts |= 1;
  if (IsDrawn(Settings->KreslitCisla)) parts |= 32;
  const TXYPt model = p->GetPoint();
  const TXYPt shown = XYPtToDisplay(model);
  World->SetPenStyle(psSolid);
  // Flags outlive the mode, so the focus bit alone is not enough: the ring also needs the layer to
  // be active.
  if ((p->Priznaky & kItemFocus) && Active()) {
    World->SetPenColor(a);
    World->CircleXY(dfPen, shown, World->MMToWorld(2.5), false);
  }
  const TSymbolColors colours = MakeSymbolColors4(mark, look.Of(static_cast<TColor>(Settings->BarvaPopisu)), a,
                                                  look.Of(static_cast<TColor>(Settings->BarvaCisla)));
  // Items count from 0 but the drawn number from 1, so item 0 is labelled 1. The text is made from
  // the model position, not the displayed one.
  DrawPointSymbol(*World, shown, Item + 1, TUnitsValue{2.0, unMM}, TUnitsValue{2.0, unMM}, parts, colours,
                  XYPtToText(model, 2), false, 0);
  // The disc comes after the symbol and so lies on top of its centre. Its fill tells the two kinds
  // apart: one colour on a free point, the other on an interface point.
  World->SetBrushStyle(bsSolid);
  World->SetBrushColor(p->NaVolnemBode ? a : b);
  if (parts & 1) World->SetPenColor(mark);
  World->CircleXY(dfPen | dfBrush, shown, World->MMToWorld(0.8), false);
  // The zone: 50 points on the circle of radius R about the model position, as displayed.
  World->SetPenStyle(psDot);
  World->SetPenColor(zone);
  World->SetPenWidth(TUnitsValue{0.1, unMM});
  constexpr int kZonePoints = 50;
  // The start is the point at angle 0. Points are computed in the model and converted one by one,
  // so a height exaggeration stretches the zone just as it stretches the model.
  TXYPt previous = XYPtToDisplay(TXYPt{model.X + p->Polomer, model.Y});
  for (int i = 1; i <= kZonePoints; ++i) {
    // Steps of 7.2 degrees: i = 25 gives half a turn. The remainder turns the last i = 50 into
    // angle 0, so the outline ends exactly on its first point instead of near it through rounding.
    const double angle = 2 * kPi * (i % kZonePoints) / kZonePoints;
    const TXYPt next =
        XYPtToDisplay(TXYPt{model.X + p->Polomer * std::cos(angle), model.Y + p->Polomer * std::sin(angle)});
    World->LineXY(dfPen, previous, next, false);
    previous = next;
  }
  // Puts the pen back to solid and zero width, so that the dotted zone style does not carry over
  // into later drawing.
  World->SetPenStyle(psSolid);
  World->SetPenWidth(TUnitsValue{0, unWorld});
}

TXYRect TLayer_ZahusUzlu::GetItemRect(TWorld* World, std::int32_t Item) {
  const TBrenzo_ZahusUzlu* p = Point(Item);
  if (!p) return TXYRect{0, 0, 0, 0};
  const TXYPt model = p->GetPoint();
  // Two opposite corners of the square around the zone are enough, as the circle touches its
  // sides.
  const TXYPt low = XYPtToDisplay(TXYPt{model.X - p->Polomer, model.Y - p->Polomer});
  const TXYPt high = XYPtToDisplay(TXYPt{model.X + p->Polomer, model.Y + p->Polomer});
  // The label reaches right of and below the point.
  const double m = World->MMToWorld(30.0);
  // The conversion may swap low and high on an axis, hence the minimum and maximum. The 30 mm
  // margin goes on all four sides, which covers the label as well as the symbol and the ring.
  return TXYRect{std::min(low.X, high.X) - m, std::min(low.Y, high.Y) - m, std::max(low.X, high.X) + m,
                 std::max(low.Y, high.Y) + m};
}

// Item counts the points of the pick layer, so it must not be used with this layer's Point. A pick
// layer of another type ends the click silently.
void TLayer_ZahusUzlu::PickPointClick(std::int32_t Item) {
  auto* body = dynamic_cast<TLayer_Body*>(PickLayer);
  if (!Document || !body) return;
  const TXYPt position = body->Point(Item);
  TZahusUzluRecord record;
  ZahusUzelToRecord(record, nullptr, Document);
  TBrenzoBase::TPointRef ref;
  // The pick layer supplies a bare position, while a densification refers to a model point. The
  // search gives that reference, and without one there is nothing to attach to.
  if (!Document->ResolvePoint(position, ref)) {
    AppMessageDlg("Bod nebyl nalezen!\rOpravte zadání!", mkError, mbOK, 0, -1);
    return;
  }
  // A free point has no interface, which is stored as -1. Free point 5 becomes true, -1, 5; point
  // 5 of interface 2 becomes false, 2, 5.
  record.NaVolnemBode = ref.Volny;
  record.Rozhrani = ref.Volny ? -1 : ref.Rozhrani;
  record.Bod = ref.Index;
  record.Bod2D = position;
  // The check runs on a local object that is not in the list, hence the index -1. The text it
  // returns is the verdict: empty lets the pick go on, anything else is shown and ends it.
  TBrenzo_ZahusUzlu probe(Document);
  RecordToZahusUzel(record, &probe);
  std::string text;
  Document->CheckZahusUzel(probe, -1, text);
  if (!text.empty()) {
    AppMessageDlg(text, mkError, mbOK, 0, -1);
    return;
  }
  // Tested this late, the panel matters to the dialog alone; the messages above appear without one
  // too.
  if (!Panel) return;
  ExecutePickedZahusUzel(record, Panel);
  Panel->UpdateButtons();
}

// --- Panel ---------------------------------------------------------------------------------------

namespace {

TPanelTexts ZahusUzluTexts() {
  TPanelTexts t;
  t.Name = QStringLiteral("Zahuštění uzlů");
  t.ItemLabel = QStringLiteral("Zahuštění uzlu: ");
  t.ButtonPrefix = QStringLiteral("TB_ZahusUzlu");
  t.GridName = QStringLiteral("CG_ZahusUzlu");
  t.AskOne = "Chcete odstranit zahuštění bodu č.: ";
  t.AskMany = "Opravdu odstranit všechna vybraná zahuštění bodů (aktuální počet: %d z %d)";
  t.BadRow = "Pozice pro zrušení zahuštění bodu v řádku není správně nastavena\rKončím odstranění zahuštění bodu.";
  return t;
}

// ReadCell picks its values by these positions: X, Z, R, D. A column added or moved here needs the
// same change there, in the range test and in the header spans.
std::vector<list_grid::TColumnDef> ZahusUzluColumns() {
  using C = list_grid::TColumnDef;
  const QString unit = BracketedLengthUnit();
  const int length = ql_unit::kMainLength;
  return {{QStringLiteral("Bod"), QStringLiteral("X ") + unit, 100, C::kFloat, length},
          {QString(), QStringLiteral("Z ") + unit, 100, C::kFloat, length},
          {QStringLiteral("Zahuštění"), QStringLiteral("R ") + unit, 100, C::kFloat, length},
          {QString(), QStringLiteral("D ") + unit, 100, C::kFloat, length}};
}

}  // namespace

TSubForm_ZahusUzlu::TSubForm_ZahusUzlu(QWidget* Parent)
    : TSubForm_BrenzoItems(Parent, ZahusUzluTexts(), ZahusUzluColumns()) {
  setObjectName(QStringLiteral("TSubForm_ZahusUzlu"));
  TP_Edit->setWindowTitle(QStringLiteral("Zahuštění uzlů"));
  // Four columns of 100 take 400 of the 473. The minimum width below repeats the number and has to
  // follow it.
  list_grid::Widget(Grid())->setFixedWidth(473);
  list_grid::SpanHeader(Grid(), 0, QStringLiteral("Bod"), 2);
  list_grid::SpanHeader(Grid(), 2, QStringLiteral("Zahuštění"), 2);
  AddEditSelectedButton();
  setMinimumWidth(473 + 130);
  UpdateButtons();
}

list_grid::TCellValue TSubForm_ZahusUzlu::ReadCell(std::int32_t Row, std::int32_t Column) const {
  // Guards the array of four values below, which is indexed by the column without another test.
  if (Column < 0 || Column > 3) RaiseInternalError(kZahusUzluUnit, 2);
  list_grid::TCellValue v;
  v.Type = list_grid::TCellValue::kNumber;
  const auto* layer = static_cast<const TLayer_ZahusUzlu*>(Layer);
  const TBrenzo_ZahusUzlu* p = layer ? layer->Point(Row) : nullptr;
  // A row without a point returns a cell already marked as a number but with its default content.
  if (!p) return v;
  const TXYPt position = p->GetPoint();
  // Y of the model position fills the column headed Z.
  const double values[4] = {position.X, position.Y, p->Polomer, p->DelkaPrvku};
  v.Number = values[Column];
  return v;
}

void TSubForm_ZahusUzlu::DeleteItem(std::int32_t Row, bool) {
  // Every deletion tells the document: it drops the mesh and the results itself.
  Document->DeleteZahusUzel(Document->ZahusUzly->GetBaseIndex() + Row);
}

// With a valid row the record starts from that point; otherwise null is passed and it is filled
// without a source, as after a click.
void TSubForm_ZahusUzlu::ExecuteNew(std::int32_t FromRow) {
  TZahusUzluRecord record;
  const auto* layer = static_cast<const TLayer_ZahusUzlu*>(Layer);
  ZahusUzelToRecord(record, layer ? layer->Point(FromRow) : nullptr, Document);
  ExecuteNewZahusUzel(record, this);
}

void TSubForm_ZahusUzlu::ExecuteEdit(std::int32_t Row) { ExecuteEditZahusUzel(this, Row); }

void TSubForm_ZahusUzlu::ExecuteEditSelected(std::int32_t Row) { ExecuteEditSelectedZahusUzly(this, Row); }

}  // namespace velt::brenzo
