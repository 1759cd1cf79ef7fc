/*
 * Edits a document's list of footing steps in a grid and draws the same steps in plan and in
 * section. Grid rows and layer items share one zero-based number, which Step turns into a list
 * index. The focus, selection and pending-deletion marks live as bits in each step's Flags: the
 * panel writes them and the section layer picks its pen from them. A change follows a fixed order:
 * invalidate the affected layers, alter the steps, call UpdateStepRects when sizes or the list
 * changed, then refresh.
 */
#include "VizivZ_StupneZakl.h"

#include "ScopedFlag.h"
#include "VizivZ_1StupneZakl.h"

#include "FClasses.h"
#include "KVMessage.h"
#include "QLZ_GrSupp.h"
#include "QLZ_ListGrid.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLSchem.h"
#include "VGLWorld.h"
#include "Viziv_Base.h"

#include <QPushButton>

#include <cmath>
#include <cstdio>

using namespace velt;

VELT_DEFINE_CLASS(TNastaveniViziv_StupneZakl, TQelNastaveni)

namespace {

constexpr char kUnit[] = "VizivZ_StupneZakl";
// Pen colours that replace the step colour from the settings: kSelected for selected rows,
// kToDelete for steps awaiting the answer to the deletion question.
constexpr TColor kSelected = 0x00FF00, kToDelete = 0x0000FF;

const bool unitStarted = [] {
  RegisterPersistentClasses({TNastaveniViziv_StupneZakl::StaticClass()});
  RegisterGDESchemaLayers(
      {TLayer_Viziv_StupneZakl_Pudorys::StaticClass(), TLayer_Viziv_StupneZakl_Rez::StaticClass()});
  return true;
}();

QString Q(const char* Text) { return QString::fromUtf8(Text); }

// Bit is a bit number, not a mask: Bit 2 tests the value 4.
bool Has(const TViziv_StupneZakl& S, std::uint8_t Bit) { return (S.Flags >> Bit) & 1u; }
// Changes one bit and keeps the others: Flags 5 with bit 2 switched off becomes 1. The cast brings
// the promoted int back to the width of Flags.
void SetBit(TViziv_StupneZakl& S, std::uint8_t Bit, bool On) {
  S.Flags = static_cast<std::uint8_t>(On ? S.Flags | (1u << Bit) : S.Flags & ~(1u << Bit));
}

}  // namespace

// --- Settings ---------------------------------------------------------------------------------------

TNastaveniViziv_StupneZakl::TNastaveniViziv_StupneZakl() : TNastaveniVizivVrstva(kUnit, 6) {
  (void)unitStarted;
  Reset(1);
}

// The two lists run in parallel, so a colour field added to the first needs its pair of values at
// the same position in the second.
TNastaveniVizivVrstva::TColours TNastaveniViziv_StupneZakl::ColourFields() {
  return {{&BarvaStupnu, &BarvaCelkoveKoty, &BarvaPodrobneKoty, &BarvaVyplneStupnu},
          {{0x00FFFF, 0xFF0000}, {0xFFFFFF, 0x000000}, {0xFFFF00, 0xFF0000}, {0x808080, 0x808080}}};
}

// --- Layers -----------------------------------------------------------------------------------------

std::int32_t TLayer_Viziv_StupneZakl::GetItemCount() { return Document ? Document->GetStupneZakl().GetCount() : 0; }

// Item counts from zero, while the list starts at its own base index: with base 1, item 0 is index
// 1. An item outside the list, or no document, gives null.
TViziv_StupneZakl* TLayer_Viziv_StupneZakl::Step(std::int32_t Item) const {
  if (!Document) return nullptr;
  const TViziv_StupneZaklList& steps = Document->GetStupneZakl();
  const std::int32_t i = steps.GetBaseIndex() + Item;
  return steps.ValidIndex(i) ? steps.GetStep(i) : nullptr;
}

// The dimension index plays no part: a step's dimensions are shown or hidden together.
bool TLayer_Viziv_StupneZakl::IsDimensionShown(std::int32_t Item, std::int32_t) {
  return Step(Item) && DimensionsShown(Settings->PodrobneKoty);
}

// The Step test here is a precondition of DrawStep, whose overrides use the step without testing
// it again. Pen style and width are set as defaults that DrawStep may replace.
void TLayer_Viziv_StupneZakl::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) {
  if (!World || !Step(Item) || !VizivDrawsIn(World, View)) return;
  TQelLayer::ItemDraw(World, Item, UpdateRect);
  World->SetPenStyle(psSolid);
  World->SetPenWidth(VizivThinPen(*World));
  DrawStep(*World, Item);
}

TLayer_Viziv_StupneZakl_Pudorys::TLayer_Viziv_StupneZakl_Pudorys(TPolyCollectionAdapter* Adapter)
    : TLayer_Viziv_StupneZakl(Adapter) {
  // Plan and section layers each own a separate settings object, so changing a colour in one view
  // leaves the other alone.
  Settings = std::make_unique<TNastaveniViziv_StupneZakl>();
}

TXYRect TLayer_Viziv_StupneZakl_Pudorys::StepRect(std::int32_t Item) const {
  const TVizivGeometrie& g = Document->GetGeometrie();
  const double W = VizivFootingWidth(g), F = g.SirkaZakladu, c = (F - g.SirkaOpery) / 2;
  double front = 0, back = 0;
  for (std::int32_t i = 0; i <= Item; ++i) {
    const TViziv_StupneZakl* s = Step(i);
    front += s->PredniVystupek;
    back += s->ZadniVystupek;
  }
  return TXYRect{-W - front, -c, back, F - c};
}

void TLayer_Viziv_StupneZakl_Pudorys::DrawStep(TWorld& World, std::int32_t Item) {
  const TXYRect r = StepRect(Item);
  World.SetPenColor(Shown(Settings->BarvaStupnu));
  // Outside the own-colour mode the width set by ItemDraw stays in force.
  if (OwnColours()) World.SetPenWidth(TUnitsValue{kVizivThinLine, unMM});
  const std::vector<TXYPt> corners{{r.X1, r.Y1}, {r.X2, r.Y1}, {r.X2, r.Y2}, {r.X1, r.Y2}};
  World.PolygonPts(dfPen, corners, true);
}

void TLayer_Viziv_StupneZakl_Pudorys::SetDimensionValue(std::int32_t, std::int32_t, double) {
  Invalidate();
  if (Other) Other->Invalidate();
  Refresh();
  if (Other) Other->Refresh();
}

// A step's own projection is measured inwards from its outer edge, ending where the previous
// step's edge lies. If the front edges of steps 0 and 1 are at -3.5 and -3.9, dimension 0 of item
// 1 runs from -3.9 to -3.5. The visibility test comes first because it also establishes that the
// step exists, which StepRect needs.
void TLayer_Viziv_StupneZakl_Pudorys::DrawItemDimension(std::int32_t Item, std::int32_t Index) {
  if (!IsDimensionShown(Item, Index)) return;
  const TViziv_StupneZakl* s = Step(Item);
  const TXYRect r = StepRect(Item);
  if (Index == 0)
    DrawDimensionLine({r.X1, r.Y1}, {r.X1 + s->PredniVystupek, r.Y1}, false, Settings->BarvaPodrobneKoty);
  else if (Index == 1)
    DrawDimensionLine({r.X2 - s->ZadniVystupek, r.Y1}, {r.X2, r.Y1}, false, Settings->BarvaPodrobneKoty);
  else
    RaiseInternalError(kUnit, 57);
}

TLayer_Viziv_StupneZakl_Rez::TLayer_Viziv_StupneZakl_Rez(TPolyCollectionAdapter* Adapter)
    : TLayer_Viziv_StupneZakl(Adapter) {
  Settings = std::make_unique<TNastaveniViziv_StupneZakl>();
}

// Expands the two stored opposite corners into four points going round the rectangle, so points 0
// and 2 are opposite; ItemContainsPt depends on that. A missing step gives an empty list.
std::vector<TXYPt> TLayer_Viziv_StupneZakl_Rez::Outline(std::int32_t Item) const {
  const TViziv_StupneZakl* s = Step(Item);
  if (!s) return {};
  const TXYPt a = s->Obdelnik1, b = s->Obdelnik2;
  return {{a.X, a.Y}, {a.X, b.Y}, {b.X, b.Y}, {b.X, a.Y}};
}

// The whole rectangle counts as a hit, edges included, so a step can be picked by its inside. A
// point elsewhere still goes to the inherited test.
bool TLayer_Viziv_StupneZakl_Rez::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  if (!VizivDrawsIn(World, View)) return false;
  const std::vector<TXYPt> o = Outline(Item);
  if (o.size() == 4) {
    // The stored corners may come in either order: X values 0 and -4 give the range -4 to 0.
    const double x1 = std::min(o[0].X, o[2].X), x2 = std::max(o[0].X, o[2].X);
    const double y1 = std::min(o[0].Y, o[2].Y), y2 = std::max(o[0].Y, o[2].Y);
    if (Pt.X >= x1 && Pt.X <= x2 && Pt.Y >= y1 && Pt.Y <= y2) return true;
  }
  return TQelLayer::ItemContainsPt(World, Item, Pt);
}

bool TLayer_Viziv_StupneZakl_Rez::ItemMouseClick(TSchemaControl* Root, std::int32_t Item, TMouseButton Button,
                                                 TShiftState Shift, TXYPt Pt) {
  // Item and grid row are the same number, so a click in the drawing moves the grid's focus and
  // the Focus bit together.
  if (Frame && Step(Item)) Frame->SetFocusedRow(Item);
  return TQelLayer::ItemMouseClick(Root, Item, Button, Shift, Pt);
}

bool TLayer_Viziv_StupneZakl_Rez::ItemMouseDblClick(TSchemaControl* Root, std::int32_t Item, TMouseButton Button,
                                                    TShiftState Shift, TXYPt Pt) {
  if (Button == Qt::LeftButton && Frame) {
    // The edit command takes no item: it works on the grid's focused row, which ItemMouseClick
    // sets.
    Frame->BB_EditovatClick();
    return false;
  }
  return TQelLayer::ItemMouseDblClick(Root, Item, Button, Shift, Pt);
}

void TLayer_Viziv_StupneZakl_Rez::ItemMouseEnter(TSchemaControl* Root, std::int32_t Item) {
  if (Root && Active()) Root->setCursor(Qt::PointingHandCursor);
  TQelLayer::ItemMouseEnter(Root, Item);
}

void TLayer_Viziv_StupneZakl_Rez::ItemMouseLeave(TSchemaControl* Root, std::int32_t Item) {
  // Reset without asking Active(), so the hand cursor does not remain if the layer stopped being
  // active while the pointer was over the step.
  if (Root) Root->setCursor(Qt::ArrowCursor);
  TQelLayer::ItemMouseLeave(Root, Item);
}

// The index order thickness, front projection, back projection is shared by the range, caption,
// setter and drawing methods below and has to change in all of them at once. A missing step yields
// 0 before the index is looked at.
double TLayer_Viziv_StupneZakl_Rez::GetDimensionValue(std::int32_t Item, std::int32_t Index) {
  const TViziv_StupneZakl* s = Step(Item);
  if (!s) return 0;
  switch (Index) {
    case 0: return s->Tloustka;
    case 1: return s->PredniVystupek;
    case 2: return s->ZadniVystupek;
    default: RaiseInternalError(kUnit, 49);
  }
}

// Both projections share one range; the thickness has its own.
bool TLayer_Viziv_StupneZakl_Rez::DimensionRange(std::int32_t Index, double& Min, bool& IncludeMin, double& Max,
                                                 bool& IncludeMax) {
  if (Index < 0 || Index > 2) RaiseInternalError(kUnit, 9);
  // Within what the step's dialog takes.
  const TEntryRange& range = Index == 0 ? TViziv_StupneZakl::kTloustkaRange : TViziv_StupneZakl::kVystupekRange;
  Min = range.Min, IncludeMin = range.IncludeMin, Max = range.Max, IncludeMax = range.IncludeMax;
  return true;
}

// Unlike the other dimension methods, an index outside 0 to 2 gives an empty caption and raises no
// error.
QString TLayer_Viziv_StupneZakl_Rez::GetDimensionCaption(std::int32_t, std::int32_t Index) {
  static const char* const captions[] = {"Tloušťka", "Přední výstupek", "Zadní výstupek"};
  return Index >= 0 && Index <= 2 ? Q(captions[Index]) : QString();
}

void TLayer_Viziv_StupneZakl_Rez::SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) {
  TViziv_StupneZakl* s = Step(Item);
  if (!s) return;
  if (Index < 0 || Index > 2) RaiseInternalError(kUnit, 48);
  // Both views are invalidated while the step still has its old size and refreshed at the end,
  // once the rectangles match the new value.
  Invalidate();
  if (Other) Other->Invalidate();
  (Index == 0 ? s->Tloustka : Index == 1 ? s->PredniVystupek : s->ZadniVystupek) = Value;
  // The panel may be absent or showing another document. Its rows and Recompute are used just when
  // it shows this one; otherwise the rectangles are updated directly, since the outline is drawn
  // from them and not from the edited sizes.
  if (Frame && Frame->Document == Document) {
    Frame->SetRowCount(Document->GetStupneZakl().GetCount());
    Frame->Recompute();
  } else {
    Document->UpdateStepRects();
  }
  Document->SetModified(true);
  Refresh();
  if (Other) Other->Refresh();
}

// The thickness is drawn along the front edge at a.X, and both projections along the edge at b.Y.
// With a = (-3.9, 1), b = (0.5, 1.6) and a front projection of 0.4, dimension 1 runs from (-3.9,
// 1.6) to (-3.5, 1.6).
void TLayer_Viziv_StupneZakl_Rez::DrawItemDimension(std::int32_t Item, std::int32_t Index) {
  if (!IsDimensionShown(Item, Index)) return;
  const TViziv_StupneZakl* s = Step(Item);
  const TXYPt a = s->Obdelnik1, b = s->Obdelnik2;
  const TColor colour = Settings->BarvaPodrobneKoty;
  switch (Index) {
    case 0: DrawDimensionLine({a.X, a.Y}, {a.X, b.Y}, true, colour); break;
    case 1: DrawDimensionLine({a.X, b.Y}, {a.X + s->PredniVystupek, b.Y}, false, colour); break;
    case 2: DrawDimensionLine({b.X - s->ZadniVystupek, b.Y}, {b.X, b.Y}, false, colour); break;
    default: RaiseInternalError(kUnit, 49);
  }
}

void TLayer_Viziv_StupneZakl_Rez::DrawStep(TWorld& World, std::int32_t Item) {
  const TViziv_StupneZakl& s = *Step(Item);
  const std::vector<TXYPt> outline = Outline(Item);
  // Outside the own-colour mode the step is a plain outline in the sleeping colour, without marks
  // or hatch.
  if (!OwnColours()) {
    World.SetPenColor(ColorSleepZadavani);
    World.PolygonPts(dfPen, outline, true);
    return;
  }
  // With KreslitZadani set, the panel's marks are ignored and the hatch may be drawn; without it
  // the marks show and there is no hatch.
  const bool desktop = KreslitZadani;
  const bool focused = Has(s, c_StupenZaklUsekFocus) && !desktop;
  World.SetPenWidth(TUnitsValue{focused ? kVizivThickLine : kVizivThinLine, unMM});
  TColor colour = Settings->BarvaStupnu;
  // Pending deletion takes precedence over selection, and the settings colour is used when neither
  // bit applies.
  if (!desktop && Has(s, c_StupenZaklUsekToDelete))
    colour = kToDelete;
  else if (!desktop && Has(s, c_StupenZaklUsekSelect))
    colour = kSelected;
  World.SetPenColor(colour);
  if (desktop && IsDrawn(Settings->VyplnStupnu)) {
    TGraphicGallery* gallery = GetGraphicGallery();
    std::unique_ptr<TGraphicObject> object = gallery ? gallery->LoadObject(gkFill, kProfilHatchName) : nullptr;
    // A missing gallery, a missing object or one of another type leaves the pointer null, and the
    // step is then drawn without hatch.
    if (auto* fill = dynamic_cast<TFill*>(object.get())) {
      const TColor hatch = Settings->BarvaVyplneStupnu;
      World.SetBrushColor(hatch);
      World.SetTextColor(hatch);
      const TColor pen = colour;
      // The hatch is filled with its own pen colour; the step's colour is put back for the
      // outline.
      World.SetPenColor(hatch);
      World.FillPolygonPts(0, *fill, outline, true);
      World.SetPenColor(pen);
    }
  }
  // Drawn after the fill so that the hatch does not cover the outline.
  World.PolygonPts(dfPen, outline, true);
}

// --- Panel ------------------------------------------------------------------------------------------

TSubForm_Viziv_StupneZakl::TSubForm_Viziv_StupneZakl(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_Viziv_StupneZakl"));
  setWindowTitle(Q("Stupně základu"));
  setMinimumSize(660, 180);
  const QString unit = QString::fromStdString(BracketedUnit(ql_unit::kMainLength));
  using list_grid::TColumnDef;
  // The column order has to match the cases in the Read event below: a fourth column without its
  // case would raise the internal error.
  const std::vector<TColumnDef> columns{{Q("Tloušťka"), unit, 90, TColumnDef::kFloat, ql_unit::kMainLength},
                                        {Q("Přední výstupek"), unit, 110, TColumnDef::kFloat, ql_unit::kMainLength},
                                        {Q("Zadní výstupek"), unit, 110, TColumnDef::kFloat, ql_unit::kMainLength}};
  list_grid::TEvents events;
  events.Read = [this](int Row, int Column) {
    list_grid::TCellValue v;
    v.Type = list_grid::TCellValue::kNumber;
    const TViziv_StupneZakl* s = Step(Row);
    // A row without a step gives a number cell holding its default value.
    if (!s) return v;
    switch (Column) {
      case 0: v.Number = s->Tloustka; break;
      case 1: v.Number = s->PredniVystupek; break;
      case 2: v.Number = s->ZadniVystupek; break;
      default: RaiseInternalError(kUnit, 56);
    }
    return v;
  };
  events.Focus = [this](int Row) { FocusStep(Row); };
  // Copies the grid's selection into the step's Flags, which the section layer's colour choice and
  // showEvent read.
  events.Select = [this](int Row, bool Selected) {
    TViziv_StupneZakl* s = Step(Row);
    if (!s) return;
    InvalidateItem(Row);
    SetBit(*s, c_StupenZaklUsekSelect, Selected);
    RefreshItem(Row);
  };
  events.DoubleClick = [this] { BB_EditovatClick(); };
  CG_StupneZakl = list_grid::CreateGrid(this, Q("Č. stupně"), columns, std::move(events));
  list_grid::Widget(CG_StupneZakl)->setGeometry(4, 4, 420, 170);
  BB_Pridat = new QPushButton(Q("&Přidat"), this);
  BB_Editovat = new QPushButton(Q("&Editovat"), this);
  BB_Odstranit = new QPushButton(Q("O&dstranit"), this);
  int y = 4;
  for (QPushButton* b : {BB_Pridat, BB_Editovat, BB_Odstranit}) {
    b->setGeometry(432, y, 90, 25);
    y += 30;
  }
  connect(BB_Pridat, &QPushButton::clicked, this, [this] { BB_PridatClick(); });
  connect(BB_Editovat, &QPushButton::clicked, this, [this] { BB_EditovatClick(); });
  connect(BB_Odstranit, &QPushButton::clicked, this, [this] { BB_OdstranitClick(); });
}

// Same mapping as the layers' Step, so a row number can be passed to InvalidateItem and
// RefreshItem as an item.
TViziv_StupneZakl* TSubForm_Viziv_StupneZakl::Step(std::int32_t Row) const {
  if (!Document) return nullptr;
  const TViziv_StupneZaklList& steps = Document->GetStupneZakl();
  const std::int32_t i = steps.GetBaseIndex() + Row;
  return steps.ValidIndex(i) ? steps.GetStep(i) : nullptr;
}

std::int32_t TSubForm_Viziv_StupneZakl::FocusedRow() const { return list_grid::FocusedRow(CG_StupneZakl); }
// Calls FocusStep itself, so the Focus bit is set without depending on the grid to report the
// move. A repeated call ends with the same bits.
void TSubForm_Viziv_StupneZakl::SetFocusedRow(std::int32_t Row) {
  list_grid::SetFocusedRow(CG_StupneZakl, Row);
  FocusStep(Row);
}
std::int32_t TSubForm_Viziv_StupneZakl::RowCount() const { return list_grid::RowCount(CG_StupneZakl); }
void TSubForm_Viziv_StupneZakl::SetRowCount(std::int32_t Count) { list_grid::SetRowCount(CG_StupneZakl, Count); }
void TSubForm_Viziv_StupneZakl::RepaintGrid() { list_grid::Repaint(CG_StupneZakl); }

// A document of another type becomes null, which empties the grid and disables the edit and delete
// buttons.
void TSubForm_Viziv_StupneZakl::SetDocument(TQLBase* ADocument) {
  const velt::ScopedFlag updatingGuard(Updating);
  Document = dynamic_cast<TVizivBase*>(ADocument);
  SetRowCount(Document ? Document->GetStupneZakl().GetCount() : 0);
  UpdateButtons();
}

void TSubForm_Viziv_StupneZakl::UpdateButtons() {
  const bool any = Document && Document->GetStupneZakl().GetCount() > 0;
  BB_Editovat->setEnabled(any);
  BB_Odstranit->setEnabled(any);
}

void TSubForm_Viziv_StupneZakl::Recompute() {
  if (!Document) return;
  const velt::ScopedFlag updatingGuard(Updating);
  // The rectangles come first; the row count then follows the list in case its length changed.
  Document->UpdateStepRects();
  SetRowCount(Document->GetStupneZakl().GetCount());
}

// Clears the Focus bit on whichever steps carry it before setting it on one, so at most one step
// ends up focused. An index outside the list just clears the mark; an empty list returns at once.
void TSubForm_Viziv_StupneZakl::FocusStep(std::int32_t Index) {
  if (!Document || Document->GetStupneZakl().GetCount() == 0) return;
  for (std::int32_t r = 0; r < Document->GetStupneZakl().GetCount(); ++r)
    if (TViziv_StupneZakl* s = Step(r); s && Has(*s, c_StupenZaklUsekFocus)) {
      InvalidateItem(r);
      SetBit(*s, c_StupenZaklUsekFocus, false);
      RefreshItem(r);
    }
  if (TViziv_StupneZakl* s = Step(Index)) {
    InvalidateItem(Index);
    SetBit(*s, c_StupenZaklUsekFocus, true);
    RefreshItem(Index);
  }
}

void TSubForm_Viziv_StupneZakl::InvalidateItem(std::int32_t Item) {
  for (TLayer_Viziv_StupneZakl* l : {LayerPudorys, LayerRez})
    if (l) l->InvalidateItem(Item);
}

void TSubForm_Viziv_StupneZakl::RefreshItem(std::int32_t Item) {
  for (TLayer_Viziv_StupneZakl* l : {LayerPudorys, LayerRez})
    if (l) l->RefreshItem(Item);
}

// Covers the geometry layers as well as the step layers. LayerPudorys and LayerRez may be null,
// but the entries of GeometryLayers are used without a test and must not be.
void TSubForm_Viziv_StupneZakl::InvalidateAll() {
  for (TLayer_Viziv_StupneZakl* l : {LayerPudorys, LayerRez})
    if (l) l->Invalidate();
  for (TQelLayer* l : GeometryLayers) l->Invalidate();
}

void TSubForm_Viziv_StupneZakl::RefreshAll() {
  for (TLayer_Viziv_StupneZakl* l : {LayerPudorys, LayerRez})
    if (l) l->Refresh();
  for (TQelLayer* l : GeometryLayers) l->Refresh();
}

namespace {

// The dialog below the grid (or above it when it does not fit), modal; the hook stands in for the
// user in tests.
void RunStepDialog(TSubForm_Viziv_StupneZakl* Panel, int Mode, const TViziv_StupneZakl* Template,
                   std::int32_t Index) {
  TQL_Dlg_1_StupenZakl dialog(Panel, Panel);
  // Mode 1 adds, taking a template and the index -1; mode 2 edits, taking the row and no template.
  dialog.Setup(Mode, Template, Index);
  const QWidget* grid = list_grid::Widget(Panel->CG_StupneZakl);
  PlaceFormAtPoint(&dialog, grid->mapToGlobal(grid->rect().bottomLeft()), grid->mapToGlobal(QPoint(0, 0)));
  // With the hook set the dialog is shown without its modal loop and the function returns before
  // exec, so nothing waits for input.
  if (OnStepDialogShown) {
    dialog.show();
    OnStepDialogShown(&dialog);
    dialog.hide();
    return;
  }
  dialog.exec();
}

}  // namespace

void TSubForm_Viziv_StupneZakl::BB_PridatClick() {
  if (!Document) return;
  std::unique_ptr<TViziv_StupneZakl> templ;
  // A new step starts from a copy of the focused one, or from default values when no row is
  // focused.
  if (const TViziv_StupneZakl* focused = Step(FocusedRow()); focused && RowCount() > 0) {
    std::unique_ptr<TVeltObject> copy = focused->Clone(0);
    // Clone returns the base type, so ownership is released from one pointer and taken by the
    // typed one. The template stays alive until RunStepDialog returns.
    templ.reset(static_cast<TViziv_StupneZakl*>(copy.release()));
  } else {
    templ = std::make_unique<TViziv_StupneZakl>();
  }
  RunStepDialog(this, 1, templ.get(), -1);
  // The dialog's outcome is not passed back; the buttons are set from the document's current step
  // count.
  UpdateButtons();
}

void TSubForm_Viziv_StupneZakl::BB_EditovatClick() {
  if (!Document || RowCount() == 0 || !Step(FocusedRow())) return;
  RunStepDialog(this, 2, nullptr, FocusedRow());
  UpdateButtons();
}

// Deletes the selected rows, or the focused one when none is selected. The steps are marked before
// the question, so the section shows what would go, and a refusal restores their marks.
void TSubForm_Viziv_StupneZakl::BB_OdstranitClick() {
  if (!Document) return;
  TViziv_StupneZaklList& steps = Document->GetStupneZakl();
  const std::int32_t rows = RowCount();
  const std::int32_t selected = list_grid::SelectedCount(CG_StupneZakl);
  std::vector<std::uint8_t> saved;
  // A copy of the flags per row, needed because marking clears the Select bit and a refusal has to
  // bring it back.
  for (std::int32_t r = 0; r < rows; ++r) saved.push_back(Step(r) ? Step(r)->Flags : 0);
  auto mark = [&](std::int32_t Row) {
    TViziv_StupneZakl* s = Step(Row);
    InvalidateItem(Row);
    SetBit(*s, c_StupenZaklUsekSelect, false);
    SetBit(*s, c_StupenZaklUsekToDelete, true);
    RefreshItem(Row);
  };
  auto restore = [&] {
    for (std::int32_t r = 0; r < rows; ++r) {
      TViziv_StupneZakl* s = Step(r);
      // Rows whose flags did not change are not redrawn.
      if (!s || s->Flags == saved[static_cast<std::size_t>(r)]) continue;
      InvalidateItem(r);
      s->Flags = saved[static_cast<std::size_t>(r)];
      RefreshItem(r);
    }
  };
  if (selected == 0) {
    const std::int32_t row = FocusedRow();
    if (row < 0 || row >= rows || !Step(row)) {
      AppMessageDlg("Pozice pro zrušení stupně základu v řádku není správně nastavena.\n"
                    "Končím odstranění stupně základu!",
                    mkError, mbOK, 0, -1);
      return;
    }
    mark(row);
    // Rows count from zero but the message counts from one: row 0 is announced as step 1.
    if (AppMessageDlg("Chcete odstranit stupneň základu: " + std::to_string(row + 1), mkConfirmation, mbYesNo, 0,
                      -1) != mrYes) {
      restore();
      return;
    }
    // Invalidated before the list shrinks, while the layers can still reach the steps about to go.
    InvalidateAll();
    // The list and the grid lose the same row together; otherwise the row numbers after it would
    // point at the wrong steps.
    steps.AtClear(steps.GetBaseIndex() + row);
    list_grid::DeleteRow(CG_StupneZakl, row);
  } else {
    // Marking clears the Select bit in Flags but not the grid's selection, which the deleting loop
    // below still reads.
    for (std::int32_t r = 0; r < rows; ++r)
      if (list_grid::Selected(CG_StupneZakl, r)) mark(r);
    char text[200];
    std::snprintf(text, sizeof text, "Chcete odstranit všechny vybrané stupně základu (aktuální počet: %d z %d)",
                  selected, rows);
    if (AppMessageDlg(text, mkConfirmation, mbYesNo, 0, -1) != mrYes) {
      restore();
      return;
    }
    InvalidateAll();
    // After a deletion the next row moves into position r, so r advances just past rows that stay.
    // With rows 0 to 3 and rows 1 and 2 selected, r = 1 deletes twice, then steps over the former
    // row 3 and stops at a count of 2. The count is read again on each pass for the same reason.
    for (std::int32_t r = 0; r < RowCount();) {
      if (list_grid::Selected(CG_StupneZakl, r)) {
        steps.AtClear(steps.GetBaseIndex() + r);
        list_grid::DeleteRow(CG_StupneZakl, r);
      } else {
        ++r;
      }
    }
  }
  // The remaining steps get their rectangles before RefreshAll redraws them.
  Document->UpdateStepRects();
  Document->SetModified(true);
  RefreshAll();
  UpdateButtons();
}

// Rebuilds the grid's focus and selection from the steps' Flags, which keep the marks while the
// panel is hidden.
void TSubForm_Viziv_StupneZakl::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  if (!Document) return;
  velt::ScopedFlag updatingGuard(Updating);
  for (std::int32_t r = 0; r < RowCount(); ++r) {
    const TViziv_StupneZakl* s = Step(r);
    if (!s) continue;
    // Uses the grid function directly rather than the panel's SetFocusedRow: the bit is already
    // set, so FocusStep is not needed.
    if (Has(*s, c_StupenZaklUsekFocus)) list_grid::SetFocusedRow(CG_StupneZakl, r);
    list_grid::SetSelected(CG_StupneZakl, r, Has(*s, c_StupenZaklUsekSelect));
  }
  updatingGuard.Release();
  UpdateButtons();
}

// --- Settings pages ---------------------------------------------------------------------------------

TSubForm_NastaveniViziv_StupneZaklRez::TSubForm_NastaveniViziv_StupneZaklRez(TLayer_Viziv_StupneZakl_Rez* Layer,
                                                                             TQLBase* Document, QWidget* Parent)
    : TSubForm_NastaveniRadky(Q("Kreslení stupňů základu"), Layer, Document,
                              {{"Stupně základu:", nullptr, &Layer->Settings->BarvaStupnu},
                               {"Podrobné kóty:", &Layer->Settings->PodrobneKoty, &Layer->Settings->BarvaPodrobneKoty},
                               {"Výplň stupňů:", &Layer->Settings->VyplnStupnu, &Layer->Settings->BarvaVyplneStupnu}},
                              Parent) {}

// The row holds pointers straight into Layer->Settings, so the layer must not be null and must
// stay alive while the page uses them. The plan offers its dimensions alone; the section page
// above also has rows for the step colour and the hatch.
TSubForm_NastaveniViziv_StupneZaklPudorys::TSubForm_NastaveniViziv_StupneZaklPudorys(
    TLayer_Viziv_StupneZakl_Pudorys* Layer, TQLBase* Document, QWidget* Parent)
    : TSubForm_NastaveniRadky(Q("Kreslení stupňů základu"), Layer, Document,
                              {{"Podrobné kóty:", &Layer->Settings->PodrobneKoty, &Layer->Settings->BarvaPodrobneKoty}},
                              Parent) {}
