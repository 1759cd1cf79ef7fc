/*
 * Draws the excavations of the document's current stage as layer items and lists the same
 * excavations in a table with buttons. Both classes look the list up again on each call, so a
 * change of stage or document needs no copying here. Layer items and table rows are the same
 * zero-based numbers, and the list's own base index is added where the list is accessed. Focus,
 * selection and delete marks are bits in the excavation itself, which ItemDraw turns into widths
 * and colours. The table side changes data through the dialog functions or through the phase's
 * delete call, never from a cell.
 */
#include "VozevZ_Excavation.h"

#include "Brenzo_Sit.h"
#include "Brenzo_SupportDraw.h"
#include "FClasses.h"
#include "GDESchem.h"
#include "HXOPoly.h"
#include "QLZ_GrSupp.h"
#include "QLZ_NastaveniKresby.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLSchem.h"
#include "VGLWorld.h"
#include "VglLoad.h"
#include "Vozev_Base.h"
#include "VozevZ_Dlg_1Excavation.h"

#include <QPushButton>
#include <QToolBar>

#include <cstdio>
#include <vector>

namespace velt::tunnel {

using namespace velt::brenzo;

namespace {

// The class is registered as a side effect of initializing this constant, so there is no start
// call to keep in order; the constructor merely mentions the constant.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_Excavation::StaticClass());
  return true;
}();

// The lowest byte of a TColor is red, so 0x0000FF is red and not blue.
constexpr TColor kLime = 0x00FF00;
constexpr TColor kRed = 0x0000FF;
constexpr double kDefaultWidthMM = 0.1;

// One null stands for no document, no current stage and a stage of another class, so callers need
// a single test.
TVozevFaze* CurrentPhase(const TBrenzoBase* Document) {
  return Document ? dynamic_cast<TVozevFaze*>(Document->GetCurrentStage()) : nullptr;
}

std::string Percent(double Value) { return VozevNumber(Value) + "%"; }

// Where an edge's number stands: the middle of its drawn polyline, else of its ends.
TXYPt EdgeReferencePoint(velt::fem::TQMKLinie& Line) {
  // An edge of kind 0, or one with a missing or empty polyline, is treated as straight. Otherwise
  // the middle vertex by count is taken, not the middle by length: five points from base index 1
  // give 1 + 5 / 2 = 3, the third point.
  if (Line.LineKind == 0 || !Line.Polyline || Line.Polyline->GetCount() == 0) {
    const TXYPt a = Line.StartPoint(), b = Line.EndPoint();
    return TXYPt{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
  }
  const TXYPtList& p = *Line.Polyline;
  return p.GetPoint(p.GetBaseIndex() + p.GetCount() / 2);
}

}  // namespace

// --- Layer ---------------------------------------------------------------------------------------

TLayer_Excavation::TLayer_Excavation(TPolyCollectionAdapter* Adapter)
    : TLayer_BrenzoItems(Adapter), Settings(std::make_unique<TNastaveniExcavation>()) {
  (void)unitStarted;
}

TLayer_Excavation::~TLayer_Excavation() = default;

TVozev_ExcavationList* TLayer_Excavation::List() const {
  TVozevFaze* phase = CurrentPhase(Document);
  return phase ? phase->Excavations.get() : nullptr;
}

// The one place that checks an item number and adds the base index. The other methods pass their
// number through here and treat null as nothing to do.
TVozev_Excavation* TLayer_Excavation::Excavation(std::int32_t Item) const {
  TVozev_ExcavationList* list = List();
  if (!list || Item < 0 || Item >= list->GetCount()) return nullptr;
  return list->GetItem(list->GetBaseIndex() + Item);
}

std::int32_t TLayer_Excavation::ItemTotal() const {
  const TVozev_ExcavationList* list = List();
  return list ? list->GetCount() : 0;
}

std::uint8_t TLayer_Excavation::ItemFlags(std::int32_t Item) const {
  const TVozev_Excavation* e = Excavation(Item);
  return e ? e->Flags : 0;
}

void TLayer_Excavation::SetItemFlags(std::int32_t Item, std::uint8_t Flags) {
  // Only the three low bits are replaced: stored 0x0A with 5 passed gives 0x08 | 0x05 = 0x0D. Bits
  // above them belong to others and must survive.
  if (TVozev_Excavation* e = Excavation(Item)) e->Flags = static_cast<std::uint8_t>((e->Flags & ~7) | (Flags & 7));
}

// Paints from the bottom up: hatch, outline, edge numbers, then the region label, so text is not
// covered by the item's own hatch. GetItemRect runs this method too, so it must not change the
// excavation.
void TLayer_Excavation::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  const TVozev_Excavation* e = Excavation(Item);
  if (!e) return;
  const std::unique_ptr<THXPolygon> shown = DisplayedPolygon(e->Outline.get());
  const bool overview = DrawingSettingsModeActive();
  // Drawing settings mode counts as active, but ignores the focus, selection and delete bits so
  // that the configured colours are seen unaltered. An inactive layer uses the sleeping colour and
  // no hatch.
  const bool own = Active() || overview;
  const bool screen = World->Tag() == 0;
  const bool outline = IsDrawn(Settings->KreslitExcavation);
  const bool labels = IsDrawn(Settings->KreslitPopis);
  World->SetPenStyle(psSolid);

  if (own && outline && IsDrawn(Settings->KreslitVypln) && shown->GetCount() >= 3) {
    TGraphicGallery* gallery = GetGraphicGallery();
    // A missing gallery, a missing pattern or an object that is not a TFill just leaves the hatch
    // out; the outline and labels still follow.
    std::unique_ptr<TGraphicObject> object = gallery ? gallery->LoadObject(gkFill, "ZEMINA_45_135_CARKOVANA") : nullptr;
    if (auto* fill = dynamic_cast<TFill*>(object.get())) {
      World->SetPenWidth(screen ? TUnitsValue{0, unWorld} : TUnitsValue{kDefaultWidthMM, unMM});
      World->SetPenColor(static_cast<TColor>(Settings->BarvaVypln));
      World->SetTextColor(static_cast<TColor>(Settings->BarvaVypln));
      World->SetBrushStyle(bsClear);
      World->FillPolygonXY(0, *fill, *shown, false);
    }
  }

  TColor pen = ColorSleepZadavani, label = ColorSleepZadavani;
  // Outline widths come to 0.3 mm when inactive, 0.8 mm when active and 1.2 mm for the focused
  // item.
  double width = 3 * kDefaultWidthMM;
  if (own) {
    width = 8 * kDefaultWidthMM;
    if (!overview && (e->Flags & (1u << c_ExcavationFocus))) width = 2 * 0.6;
    pen = static_cast<TColor>(Settings->BarvaExcavation);
    label = static_cast<TColor>(Settings->BarvaPopis);
    // Selection is tested before the delete mark, so an item carrying both bits is lime. Code that
    // wants it red has to clear the selection bit first.
    if (!overview && (e->Flags & (1u << c_ExcavationSelect)))
      pen = label = kLime;
    else if (!overview && (e->Flags & (1u << c_ExcavationToDelete)))
      pen = label = kRed;
  }
  World->SetPenWidth(TUnitsValue{width, unMM});
  World->SetPenColor(pen);
  if (outline && shown->GetCount() >= 2) World->PolygonXY(dfPen, *shown, false);

  const velt::fem::TQMKData* mesh = Document ? Document->GetSitData() : nullptr;
  if (labels && mesh) {
    World->SetPenWidth(screen ? TUnitsValue{0, unWorld} : TUnitsValue{kDefaultWidthMM, unMM});
    const TSymbolColors colours = MakeSymbolColors4(label, label, label, label);
    const TLongintList& edges = *e->BoundaryEdges;
    for (std::int32_t i = edges.GetBaseIndex(); i <= edges.GetLastIndex(); ++i) {
      // Edge numbers are stored zero-based and drawn as n + 1. The range test skips numbers that
      // the present mesh does not have, and lines of kind 2 stay unnumbered.
      const std::int32_t n = edges.GetValue(i);
      if (n < 0 || n >= mesh->Lines->GetCount()) continue;
      auto* line = static_cast<velt::fem::TQMKLinie*>(mesh->Lines->GetItem(n));
      if (!line || line->LineKind == 2) continue;
      DrawPointSymbol(*World, XYPtToDisplay(EdgeReferencePoint(*line)), n + 1, TUnitsValue{2.0, unMM},
                      TUnitsValue{2.0, unMM}, 1 | 32, colours, std::string(), false, 0);
    }
  }
  if (outline && labels && e->Outline && e->Outline->GetCount() >= 3) {
    // For the third excavation with a share of 40 that continues one from before and has reached
    // 70 in total, the text is built as "3 40%;70%". Without a predecessor the part from the
    // semicolon on is left out.
    std::string text = std::to_string(Item + 1) + " " + Percent(e->Fraction);
    if (e->Prev) text += ";" + Percent(e->CumulativeFraction());
    std::vector<TXYPt> model;
    for (std::int32_t i = e->Outline->GetBaseIndex(); i <= e->Outline->GetLastIndex(); ++i)
      model.push_back(e->Outline->GetPoint(i));
    DrawRegionLabel(*World, model, label, &text, Item + 1, BarvaPozadi);
  }
  // The pen goes back to solid and zero width, so the next item drawn in this world does not
  // inherit the outline's width.
  World->SetPenStyle(psSolid);
  World->SetPenWidthWorld(0);
}

TXYRect TLayer_Excavation::GetItemRect(TWorld* World, std::int32_t Item) {
  if (!Excavation(Item)) return TXYRect{0, 0, 0, 0};
  // The extent is measured by running ItemDraw, so it includes labels and follows the current
  // flags and settings. The empty rectangle does no harm because ItemDraw ignores that argument.
  return DrawnItemRect(*World, [&] { ItemDraw(World, Item, TXYRect{}); }, 1.0);
}

bool TLayer_Excavation::ItemContainsPt(TWorld*, std::int32_t Item, TXYPt Pt) {
  const TVozev_Excavation* e = Active() ? Excavation(Item) : nullptr;
  if (!e) return false;
  const std::unique_ptr<THXPolygon> shown = DisplayedPolygon(e->Outline.get());
  // The result 2 of ContainsPoint is the one that means outside; every other result counts as a
  // hit. The test uses the displayed polygon, since Pt is in display coordinates.
  return shown->GetCount() >= 2 && shown->ContainsPoint(Pt) != 2;
}

bool TLayer_Excavation::ItemMouseClick(TSchemaControl* Root, std::int32_t Item, TMouseButton Button, TShiftState Shift,
                                       TXYPt Pt) {
  if (!Panel) return false;
  return TLayer_BrenzoItems::ItemMouseClick(Root, Item, Button, Shift, Pt);
}

bool TLayer_Excavation::ItemMouseDblClick(TSchemaControl* Root, std::int32_t Item, TMouseButton Button,
                                          TShiftState Shift, TXYPt Pt) {
  return TLayer_BrenzoItems::ItemMouseDblClick(Root, Item, Button, Shift, Pt);
}

// --- Panel ---------------------------------------------------------------------------------------

namespace {

TPanelTexts ExcavationTexts() {
  TPanelTexts t;
  t.Name = QStringLiteral("Exkavace");
  t.ItemLabel = QStringLiteral("Exkavace: ");
  t.ButtonPrefix = QStringLiteral("TB_Excavation");
  t.GridName = QStringLiteral("CG_Excavation");
  t.AskOne = "Chcete odstranit exkavaci: ";
  // The two %d are the count and the total, in that order; a reworded text must keep both.
  t.AskMany = "Chcete odstranit všechny vybrané exkavace (aktuální počet: %d z %d)";
  t.BadRow = "Pozice pro zrušení exkavace v řádku není správně nastavena.\rKončím odstranění exkavace!";
  return t;
}

std::vector<list_grid::TColumnDef> ExcavationColumns() {
  using C = list_grid::TColumnDef;
  // The column order is the contract with ReadCell, whose cases 0 to 4 follow it. The last column
  // has no upper heading because "Deaktivace" is spanned over columns 3 and 4.
  return {{QStringLiteral("Nová"), QStringLiteral("exkav."), 45, C::kLabel},
          {QStringLiteral("Název exkavace"), QString(), 130, C::kText},
          {QStringLiteral("Seznam oblastí"), QString(), 120, C::kText},
          {QStringLiteral("Deaktivace"), QStringLiteral("aktuální [%]"), 80, C::kFloat},
          {QString(), QStringLiteral("zbývá [%]"), 90, C::kLabel}};
}

}  // namespace

TSubForm_Excavation::TSubForm_Excavation(QWidget* Parent)
    : TSubForm_BrenzoItems(Parent, ExcavationTexts(), ExcavationColumns()) {
  setObjectName(QStringLiteral("TSubForm_Excavation"));
  setWindowTitle(QStringLiteral("Exkavace"));
  // No click modes: the buttons beside the table are the whole of it.
  TP_Edit->hide();
  // The columns take 465 pixels and 80 more are added, so the grid is 545 wide and the panel at
  // least 645. A changed column width has to be changed here as well.
  list_grid::Widget(Grid())->setFixedWidth(45 + 130 + 120 + 80 + 90 + 80);
  list_grid::SpanHeader(Grid(), 0, QStringLiteral("Nová"), 1);
  list_grid::SpanHeader(Grid(), 1, QStringLiteral("Název exkavace"), 1);
  list_grid::SpanHeader(Grid(), 2, QStringLiteral("Seznam oblastí"), 1);
  list_grid::SpanHeader(Grid(), 3, QStringLiteral("Deaktivace"), 2);
  BB_Vsunout = new QPushButton(QStringLiteral("&Vsunout"), PN_Butt);
  BB_Vsunout->setObjectName(QStringLiteral("BB_Vsunout"));
  BB_Vsunout->setGeometry(5, 34, 80, 29);
  // The inserted button takes the place at 34, and the two inherited ones move down to keep the
  // step of 32: 34, 66, 98.
  BB_Editovat->move(5, 66);
  BB_Odstranit->move(5, 98);
  connect(BB_Vsunout, &QPushButton::clicked, this, [this] { BB_VsunoutClick(); });
  setMinimumWidth(list_grid::Widget(Grid())->width() + 100);
  UpdateButtons();
}

TVozevFaze* TSubForm_Excavation::Phase() const { return CurrentPhase(Document); }

void TSubForm_Excavation::UpdateButtons() {
  TSubForm_BrenzoItems::UpdateButtons();
  // The null test covers a call that arrives before the constructor has made this button.
  if (BB_Vsunout) BB_Vsunout->setEnabled(RowCount() > 0);
}

list_grid::TCellValue TSubForm_Excavation::ReadCell(std::int32_t Row, std::int32_t Column) const {
  list_grid::TCellValue v;
  const TVozev_Excavation* e = ExcavationLayer() ? ExcavationLayer()->Excavation(Row) : nullptr;
  if (!e) return v;
  double remaining = 0;
  switch (Column) {
    case 0:
      v.Text = e->Prev ? QStringLiteral("NE") : QStringLiteral("ANO");
      return v;
    case 1:
      v.Text = QString::fromStdString(e->Name);
      return v;
    case 2:
      v.Text = QString::fromStdString(e->RegionText(false));
      return v;
    case 3:
      v.Type = list_grid::TCellValue::kNumber;
      v.Number = e->Fraction;
      return v;
    case 4:
      // IsComplete also fills in the remaining share, so it has to be called before that number is
      // formatted; the condition guarantees the order.
      v.Text = e->IsComplete(remaining) ? QStringLiteral("Vyčerpána!") : QString::fromStdString(VozevNumber(remaining));
      return v;
    default:
      RaiseInternalError(kExcavationFrameUnit, 2);
  }
}

void TSubForm_Excavation::ExecuteNew(std::int32_t FromRow) {
  IO_Excavation_Rec record;
  // A row without an excavation passes null, which leaves the record to be filled with no source
  // to copy from.
  FillExcavationRec(record, ExcavationLayer() ? ExcavationLayer()->Excavation(FromRow) : nullptr, Phase());
  NewExcavationDlg(record, this, RegionLayer);
}

void TSubForm_Excavation::BB_VsunoutClick() {
  const std::int32_t row = FocusedRow();
  if (row < 0 || row >= RowCount() || !ExcavationLayer()) return;
  IO_Excavation_Rec record;
  FillExcavationRec(record, ExcavationLayer()->Excavation(row), Phase());
  InsertExcavationDlg(record, this, row, RegionLayer);
  UpdateButtons();
}

void TSubForm_Excavation::ExecuteEdit(std::int32_t Row) {
  if (ExcavationLayer() && ExcavationLayer()->Excavation(Row)) EditExcavationDlg(this, Row, RegionLayer);
}

std::string TSubForm_Excavation::DeleteQuestion(std::int32_t Row) const {
  const TVozev_Excavation* e = ExcavationLayer() ? ExcavationLayer()->Excavation(Row) : nullptr;
  return Texts.AskOne + (e ? e->Name : std::string());
}

// An empty text means there is no objection. A refusal names the phase of origin, found by
// counting predecessors: in phase 4 with two links back, 4 - 2 = 2. This relies on the chain
// having one link for each phase.
std::string TSubForm_Excavation::DeleteRefusal(std::int32_t Row) const {
  const TVozev_Excavation* e = ExcavationLayer() ? ExcavationLayer()->Excavation(Row) : nullptr;
  const TVozevFaze* phase = Phase();
  if (!e || !e->Prev || !phase) return {};
  std::int32_t back = 0;
  for (const TVozev_Excavation* p = e->Prev; p; p = p->Prev) ++back;
  char text[256];
  std::snprintf(text, sizeof text, "Odstranit lze pouze novou exkavaci!\rExkavaci číslo %d odstraňte v %d. fázi!",
                Row + 1, phase->GetIndex() - back);
  return text;
}

void TSubForm_Excavation::DeleteItem(std::int32_t Row, bool) {
  if (TVozevFaze* phase = Phase()) phase->DeleteExcavation(phase->Excavations->GetBaseIndex() + Row);
}

}  // namespace velt::tunnel
