/*
 * Draws a stage's supports and lets the engineer edit them: one layer shows point supports,
 * another line supports, and a panel lists both on two tabs. A page reads its rows through its
 * layer, and the layer fetches them from the document on each call, so table and drawing share the
 * same objects. Clicks in the drawing and the page's buttons both end in the support dialog calls.
 * Regime decides which line list is shown and whether items may be added or removed. SetLayers has
 * to come before SetRegime, which reaches only layers already attached.
 */
#include "BrenzoZ_Podepreni.h"

#include "BrenzoZ_Dlg_1Podepreni.h"
#include "Brenzo_Base.h"
#include "Brenzo_LayerBody.h"
#include "Brenzo_LineRecords.h"
#include "Brenzo_NastaveniKresby.h"
#include "Brenzo_ReportSupp.h"
#include "Brenzo_Sit.h"
#include "Brenzo_SupportDraw.h"
#include "Brenzo_Vysledky.h"
#include "FClasses.h"
#include "FConst.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "KVMessage.h"
#include "QLZ_GrSupp.h"
#include "QLZ_ListGrid.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Units.h"
#include "RCHooks.h"
#include "ScopedFlag.h"
#include "VGLWorld.h"
#include "VglLoad.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velt::brenzo {

namespace {

// The registration runs as the initialiser of a namespace-scope constant, so no other code has to
// call it. The point layer's constructor refers to the constant.
const bool unitStarted = [] {
  RegisterGDESchemaLayer(TLayer_Podepreni::StaticClass());
  return true;
}();

// Colours keep red in the lowest byte and blue in the highest of the three, so 0x0000FF is red and
// not blue.
constexpr TColor kSilver = 0xC0C0C0;
constexpr TColor kLime = 0x00FF00;
constexpr TColor kRed = 0x0000FF;

// The pieces of the look of one item: its colours replaced by its state, the pen width, whether
// texts show.
struct TSupportLook {
  // While this is set, Of answers Colour for whatever own colour it is given, so symbol, marker
  // and texts of an item change together.
  bool Replace = false;
  TColor Colour = 0;
  // In millimetres on the drawing; 0 tells the drawing code to leave the pen width as it is.
  double PenMM = 0;
  bool Texts = true;
  TColor Of(std::int32_t Own) const { return Replace ? Colour : static_cast<TColor>(Own); }
};

// The cases are tried in a fixed order: an inactive layer is silver without texts, the drawing
// settings show an item's own colours, and only then do the item's flags count. Selection beats
// the deletion mark, so an item with both is lime. An item both current and selected gets a 0.6 mm
// pen on the point layer and 0.8 mm on the line layer.
TSupportLook LookOf(bool Active, std::uint8_t Flags, bool LinesFirstSelected, double Plain, double Overview) {
  TSupportLook look;
  const bool overview = DrawingSettingsModeActive();
  if (!Active && !overview) {
    look.Replace = true;
    look.Colour = kSilver;
    look.Texts = false;
    return look;
  }
  // This returns before the flags are read, so the drawing settings preview the configured colours
  // even on a selected item.
  if (overview) {
    look.PenMM = Overview;
    return look;
  }
  const bool focus = Flags & kItemFocus, selected = Flags & kItemSelect;
  // The point layer shows the current item before the selection, the line layer the reverse.
  look.PenMM = LinesFirstSelected ? (selected ? 0.8 : focus ? 0.6 : Plain) : (focus ? 0.6 : selected ? 0.8 : Plain);
  if (selected) {
    look.Replace = true;
    look.Colour = kLime;
  } else if (Flags & kItemToDelete) {
    look.Replace = true;
    look.Colour = kRed;
  }
  return look;
}

// The stage's stress results with the node displacements, when the canvas shows them.
const TQMKVysledky* ShownResults(const TBrenzoBase* Document, const std::function<bool()>& Shown) {
  // Shown is tested before it is called because calling an empty std::function throws. The
  // returned pointer still belongs to the stage and must not be kept beyond the drawing call.
  if (!Document || !Shown || !Shown()) return nullptr;
  const TBrenzoFaze* stage = Document->GetCurrentStage();
  if (!stage || !stage->Vysledky || !stage->Vysledky->IsComputed()) return nullptr;
  return stage->Vysledky.get();
}

// Nil also when the document's drawing settings are of another class. The callers then fall back
// to the undeformed position, no reactions and clRed.
const TBrenzoNastaveniKresby* ResultSettings(const TBrenzoBase* Document) {
  return Document ? dynamic_cast<const TBrenzoNastaveniKresby*>(Document->NastaveniKresby.get()) : nullptr;
}

// Node Node moved by its displacements times the deformation scale, when the deformed mesh is shown.
TXYPt DisplacedNode(const TBrenzoBase& Document, const TQMKVysledky& Results, std::int32_t Node, TXYPt P) {
  const TBrenzoNastaveniKresby* settings = ResultSettings(&Document);
  if (!settings || !settings->DeformovanaSit || Node < 0) return P;
  // Quantities 0 and 1 are read as the displacements in X and Z, indexed by mesh node. If either
  // array is too short for the node the point stays where it is, so it never moves in one
  // direction alone.
  const std::vector<double>& dx = Results.GetQuantity(0).Values;
  const std::vector<double>& dz = Results.GetQuantity(1).Values;
  const auto n = static_cast<std::size_t>(Node);
  if (n >= dx.size() || n >= dz.size()) return P;
  // With P.X = 10, a displacement of 0.002 and a scale of 500 the node is drawn at X = 11.
  return TXYPt{P.X + dx[n] * settings->NasobekZkresleni, P.Y + dz[n] * settings->NasobekZkresleni};
}

// The world keeps no state of a temporary drawing of the administrator: the reactions follow the
// result settings alone.
bool ReactionsShown(const TBrenzoBase& Document) {
  const TBrenzoNastaveniKresby* settings = ResultSettings(&Document);
  return settings && settings->KreslitReakce;
}

TColor ReactionColour(const TBrenzoBase& Document) {
  const TBrenzoNastaveniKresby* settings = ResultSettings(&Document);
  return settings ? static_cast<TColor>(settings->BarvaReakce) : clRed;
}

// The symbols of one line-support point: springs, or the fixed support's symbol.
void DrawLineSupportSymbol(TWorld& W, const TBrenzoPodepreni& P, const TXYPt& At) {
  // The springs get no texts here because this symbol repeats along the line; the line layer
  // writes the parameters once, at the middle of the line.
  if (P.Typ == TBrenzoPodepreni::kPruzne) {
    if (P.PruzinaX) DrawSpring(W, 0, At, 270, 0, std::string(), true);
    if (P.PruzinaZ) DrawSpring(W, 0, At, 180, 0, std::string(), true);
    if (P.PruzinaOy) W.CircleXY(dfPen, At, W.MMToWorld(1.0), false);
    return;
  }
  // The edge argument is false, so a line's symbols keep the angle from GetSymbol even on the
  // right edge of the model.
  const TSupportSymbol s = FixedSupportSymbol(P, false);
  if (s.Drawn) DrawSupportSymbol(W, At, s.Kind, s.Angle, std::string(), true);
}

}  // namespace

// ---- Decisions of the drawing ------------------------------------------------------------------------

TSupportSymbol FixedSupportSymbol(const TBrenzoPodepreni& Support, bool OnRightEdge) {
  // A support fixed in X alone is turned to 270 on the right edge, the same angle
  // AutomaticEdgeSymbols uses there, so entered and generated supports look alike. Kind and Angle
  // count only when Drawn is true.
  TSupportSymbol s;
  s.Drawn = Support.GetSymbol(s.Kind, s.Angle);
  if (s.Drawn && Support.FixedXOnly() && OnRightEdge) s.Angle = 270;
  return s;
}

std::vector<TEdgeSupportSymbol> AutomaticEdgeSymbols(double Left, double Right, double Bottom, double Z0Left,
                                                     double Z0Right) {
  // Eleven symbols go to each of the bottom, left and right edges, 33 in all. The bottom is
  // divided by 10 and so reaches both corners, while the sides are divided by 11 and stop one step
  // above it. With Z0Left = 11 and Bottom = 0 the left symbols lie at 11, 10 and so on down to 1,
  // and the corner at 0 keeps just its bottom symbol.
  std::vector<TEdgeSupportSymbol> out;
  out.reserve(33);
  for (int i = 0; i <= 10; ++i) out.push_back({TXYPt{Left + (Right - Left) * i / 10.0, Bottom}, 1, 180});
  for (int i = 0; i <= 10; ++i)
    out.push_back({TXYPt{Left, Z0Left - std::fabs(Z0Left - Bottom) * i / 11.0}, 2, 90});
  for (int i = 0; i <= 10; ++i)
    out.push_back({TXYPt{Right, Z0Right - std::fabs(Z0Right - Bottom) * i / 11.0}, 2, 270});
  return out;
}

// Answers positions along the line as fractions from 0 to 1. A length of 10 with a step of 3
// rounds to 3 pieces: a segment gets 0, 1/3, 2/3 and 1, while the other kinds leave out 1, which
// on a full circle would draw the first symbol twice. An unknown kind raises an internal error.
std::vector<double> LineSupportSymbolFractions(std::int32_t Kind, double Length, double Step) {
  if (Kind < TBrenzo_LinieBase::kUsecka || Kind > TBrenzo_LinieBase::kKruznice)
    RaiseInternalError(kPodepreniFrameUnit, 4);
  std::vector<double> out;
  // Written as a negation so that a step that is not a number is refused as well. A length that is
  // not finite must not reach llround, whose result would then be unspecified.
  if (!(Step > 0) || !std::isfinite(Length)) return out;
  const auto n = static_cast<std::int64_t>(std::llround(Length / Step));
  // A line shorter than half a step rounds to no pieces and gets no symbols: a length of 2 with a
  // step of 6 gives 0. The return also guards the division by pieces below.
  if (n <= 0) return out;
  // A support drawn denser than a symbol per step is no longer readable: the count stays bounded.
  const std::int64_t pieces = std::min<std::int64_t>(n, 100000);
  const std::int64_t last = Kind == TBrenzo_LinieBase::kUsecka ? pieces : pieces - 1;
  for (std::int64_t i = 0; i <= last; ++i) out.push_back(static_cast<double>(i) / static_cast<double>(pieces));
  return out;
}

// Springs get an empty text, since DrawSupport writes each stiffness beside its own spring.
std::string FixedSupportText(const TBrenzoPodepreni& Support) {
  if (Support.Typ != TBrenzoPodepreni::kPevne) return std::string();
  return Support.DescribeValues(false);
}

// ---- Point layer ------------------------------------------------------------------------------------------

TLayer_Podepreni::TLayer_Podepreni(TPolyCollectionAdapter* Adapter)
    : TLayer_BrenzoPickedItems(Adapter), Settings(std::make_unique<TNastaveniPodepreni>()) {
  (void)unitStarted;
  SetItemClass(icNodes);
}

TBrenzoPodepreniList* TLayer_Podepreni::GetList() const {
  TBrenzoFaze* stage = Document ? Document->GetCurrentStage() : nullptr;
  return stage ? stage->Podepreni.get() : nullptr;
}

// Item counts from 0 and is shifted by the list's base index here, so callers never add it
// themselves. Nil for an index out of range, which includes the extra item that GetItemCount adds
// for the generated edge supports.
TBrenzoPodepreni* TLayer_Podepreni::Support(std::int32_t Item) const {
  TBrenzoPodepreniList* list = GetList();
  if (!list || Item < 0 || Item >= list->GetCount()) return nullptr;
  return list->GetItem(list->GetBaseIndex() + Item);
}

// Counts the entered supports alone. The index equal to this total is the item of the generated
// edge supports, a rule that GetItemRect and ItemDraw rely on.
std::int32_t TLayer_Podepreni::ItemTotal() const {
  const TBrenzoPodepreniList* list = GetList();
  return list ? list->GetCount() : 0;
}

std::uint8_t TLayer_Podepreni::ItemFlags(std::int32_t Item) const {
  const TBrenzoPodepreni* s = Support(Item);
  return s ? s->Priznaky : 0;
}

void TLayer_Podepreni::SetItemFlags(std::int32_t Item, std::uint8_t Flags) {
  if (TBrenzoPodepreni* s = Support(Item)) s->Priznaky = Flags;
}

TXYPt TLayer_Podepreni::ItemPoint(std::int32_t Item) const {
  const TBrenzoPodepreni* s = Support(Item);
  // An index without a support, the generated edges' included, answers the origin.
  return s ? s->GetSupportRect() : TXYPt{0, 0};
}

// Without interfaces nothing is drawn, as the edge symbols take their upper ends from the terrain.
// With 3 supports and automatic edges there are 4 items: 0 to 2 are the supports and 3 is all the
// edges together.
std::int32_t TLayer_Podepreni::GetItemCount() {
  if (!Document || Document->GetRozhrani()->GetCount() == 0) return 0;
  const TBrenzoPodepreniList* list = GetList();
  if (!list) return 0;
  return list->GetCount() + (list->AutomatickeOkraje ? 1 : 0);
}

TXYRect TLayer_Podepreni::GetItemRect(TWorld* World, std::int32_t Item) {
  // The generated edges span the whole model, so their rectangle is its extent plus 4 mm. The
  // corners are sorted after the conversion because the display may reverse an axis.
  if (Item == ItemTotal() && Document) {
    const double m = World->MMToWorld(4.0);
    const TXYPt a = XYPtToDisplay(TXYPt{Document->XMin, Document->YMin});
    const TXYPt b = XYPtToDisplay(TXYPt{Document->XMax, Document->YMax});
    return TXYRect{std::min(a.X, b.X) - m, std::min(a.Y, b.Y) - m, std::max(a.X, b.X) + m, std::max(a.Y, b.Y) + m};
  }
  const TXYPt p = XYPtToDisplay(ItemPoint(Item));
  // The margin is given in millimetres on the drawing, like the symbols and texts around the
  // point, so it suits them at any zoom.
  const double m = World->MMToWorld(25.0);
  return TXYRect{p.X - m, p.Y - m, p.X + m, p.Y + m};
}

void TLayer_Podepreni::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  if (!World || !Document || !IsDrawn(Settings->KreslitPodepreni)) return;
  if (Item == ItemTotal()) {
    // The generated supports stand for the analysis, which shows its own on the results.
    if (!ShownResults(Document, ResultsShown)) DrawEdgeSupports(*World);
    return;
  }
  if (const TBrenzoPodepreni* s = Support(Item)) DrawSupport(*World, *s);
}

void TLayer_Podepreni::DrawEdgeSupports(TWorld& World) {
  const TQLRozhrani2DList& interfaces = *Document->GetRozhrani();
  if (interfaces.GetCount() == 0) return;
  // The first interface is taken as the terrain, its first point as the top of the left edge and
  // its last as the top of the right edge.
  const TQLRozhrani2D& terrain = *interfaces.GetItem(interfaces.GetBaseIndex());
  if (terrain.GetCount() == 0) return;
  const double z0Left = terrain.GetPoint(terrain.GetBaseIndex()).Y;
  const double z0Right = terrain.GetPoint(terrain.GetLastIndex()).Y;
  const TSupportSymbolSizes sizes(3, 3, 0.8);
  const bool shown = Active() || DrawingSettingsModeActive();
  World.SetPenStyle(psSolid);
  World.SetPenColor(shown ? static_cast<TColor>(Settings->BarvaPodepreni) : kSilver);
  for (const TEdgeSupportSymbol& e :
       AutomaticEdgeSymbols(Document->XMin, Document->XMax, Document->YMin, z0Left, z0Right))
    DrawSupportSymbol(World, ExaggeratedPoint(e.Point), e.Kind, e.Angle, std::string(), true);
}

// The position passes through two stages: p is the support in model coordinates, moved by the
// displacements when results show, and at is p with the height exaggeration. Symbols are drawn at
// at; the right-edge test and the reactions take p.
void TLayer_Podepreni::DrawSupport(TWorld& World, const TBrenzoPodepreni& S) {
  const TNastaveniPodepreni& st = *Settings;
  const TSupportLook look = LookOf(Active(), S.Priznaky, false, 0.1, 0.1);
  TXYPt p = S.GetSupportRect();
  const TQMKVysledky* results = ShownResults(Document, ResultsShown);
  if (results) p = DisplacedNode(*Document, *results, S.Uzel, p);
  const TXYPt at = ExaggeratedPoint(p);
  if (look.PenMM > 0) World.SetPenWidth(TUnitsValue{look.PenMM, unMM});
  const TColor symbol = look.Of(st.BarvaPodepreni), marker = look.Of(st.BarvaZnacky), label = look.Of(st.BarvaPopisu);
  const TColor parameters = look.Of(st.BarvaParametru);
  // A bit mask for DrawPointSymbol: 1 is the marker and 4 the label, so both together give 5. On
  // an inactive layer look.Texts is false and at most the marker remains; with 0 the point symbol
  // is skipped.
  std::uint8_t parts = 0;
  if (IsDrawn(st.KreslitZnacky)) parts |= 1;
  if (look.Texts && IsDrawn(st.KreslitPopis)) parts |= 4;
  const bool texts = IsDrawn(st.KreslitParametry);
  if (Regime != 0 && Regime != 1) RaiseInternalError(kPodepreniFrameUnit, 8);
  // A support that is not active in the stage is dotted in regime 1. Regime 0 draws it solid
  // whatever Aktivni says.
  World.SetPenStyle(Regime == 1 && !S.Aktivni ? psDot : psSolid);
  World.SetPenColor(symbol);
  World.SetTextFontColor(parameters);
  World.SetTextHeight(TUnitsValue{3.5, unMM});
  const TSymbolColors colours = MakeSymbolColors4(marker, label, symbol, label);
  const TLoadSymbolSettings& ls = LoadSymbolSettings();
  // The point symbol is drawn in its own set of colours, so the pen is put back to the symbol's
  // colour for the springs or the fixed support that follow.
  const auto marker45 = [&](double Psi) {
    if (parts) DrawPointSymbol(World, at, 0, ls.PointArmA, ls.PointArmB, parts, colours, std::string(), true, Psi);
    World.SetPenColor(symbol);
  };
  switch (S.Typ) {
    case TBrenzoPodepreni::kPruzne: {
      marker45(0);
      const TSupportSymbolSizes sizes(2, 3, 0.8);
      const auto stiffness = [&](double K) {
        return texts ? fem::QuantityText(fem::TBrenzoQuantity::SpringStiffness, K) : std::string();
      };
      if (S.PruzinaX) DrawSpring(World, 0, at, 270, 0, stiffness(S.TuhostX), true);
      if (S.PruzinaZ) DrawSpring(World, 0, at, 180, 0, stiffness(S.TuhostZ), true);
      if (S.PruzinaOy) World.CircleXY(dfPen, at, World.MMToWorld(2.0), false);
      break;
    }
    case TBrenzoPodepreni::kPevne: {
      const TSupportSymbol s = FixedSupportSymbol(S, fem::SameLength(p.X, Document->XMax));
      if (!s.Drawn) {
        // A fixed support without a symbol is shown by its marker alone, turned by 45 degrees. The
        // break leaves just the switch, so the reactions and the pen reset below still run.
        marker45(45);
        break;
      }
      marker45(0);
      const TSupportSymbolSizes sizes(s.Kind == 5 ? 1.5 : 3, 3, 0.8);
      DrawSupportSymbol(World, at, s.Kind, s.Angle, texts ? FixedSupportText(S) : std::string(), true);
      break;
    }
    default: RaiseInternalError(kPodepreniFrameUnit, 5);
  }
  if (results && ReactionsShown(*Document)) DrawSupportReactions(World, p, S, ReactionColour(*Document));
  // Style and width are reset so that a dotted or thick pen does not carry over to what is drawn
  // next.
  World.SetPenStyle(psSolid);
  World.SetPenWidth(TUnitsValue{0, unMM});
}

// Handles a click on a point of the pick layer: the click gives coordinates, ResolvePoint turns
// them into a reference to a document point, the stage checks the place, and only then does the
// dialog open. Any step that fails ends the click with nothing changed.
void TLayer_Podepreni::PointClick(std::int32_t Item) {
  auto* points = dynamic_cast<TLayer_Body*>(PickLayer);
  TBrenzoFaze* stage = Document ? Document->GetCurrentStage() : nullptr;
  if (!points || !stage) return;
  const TXYPt at = points->Point(Item);
  IO_Linie_Rec line;
  TParametryPodepreni record;
  // The records are filled with their initial values first; the place fields are overwritten
  // below, so this call has to stay ahead of them.
  PodepreniToRecords(line, record, nullptr, false, false, false, Document);
  TBrenzoBase::TPointRef ref;
  if (!Document->ResolvePoint(at, ref)) {
    AppMessageDlg("Bod nebyl nalezen!\rOpravte zadání!", mkError, mbOK, 0, -1);
    return;
  }
  record.NaVolnemBode = ref.Volny;
  // A free point belongs to no interface and carries -1. Free point 4 gives NaVolnemBode true,
  // Rozhrani -1 and Bod 4.
  record.Rozhrani = ref.Volny ? -1 : ref.Rozhrani;
  record.Bod = ref.Index;
  record.Poloha = at;
  // The probe holds nothing but the place and is dropped on return. CheckPodepreni reports a
  // refusal through text, so a place that cannot be used is turned down before any values are
  // entered.
  TBrenzoPodepreni probe(Document);
  probe.NaVolnemBode = record.NaVolnemBode;
  probe.IndexRozhrani = record.Rozhrani;
  probe.IndexBodu = record.Bod;
  probe.Bod = at;
  std::string text;
  stage->CheckPodepreni(probe, -1, text);
  if (!text.empty()) {
    AppMessageDlg(text, mkError, mbOK, 0, -1);
    return;
  }
  auto* page = dynamic_cast<TSubForm_PodepreniPage*>(Panel);
  if (!page) return;
  ExecutePodepreni(page, 5, record, -1, line);
  page->UpdateButtons();
}

// ---- Line layer ------------------------------------------------------------------------------------------

TLayer_PodepreniLinie::TLayer_PodepreniLinie(TPolyCollectionAdapter* Adapter) : TLayer_BrenzoPickedItems(Adapter) {
  SetItemClass(icDontCare);
}

// In add mode a line support is put on an existing line, so the administrator is set to pick lines
// and not to draw them.
void TLayer_PodepreniLinie::BeforeHostAddMode() {
  if (TCustomGDEAdmin* admin = GetAdmin()) {
    admin->SetEntryLinieKind(lkLine);
    admin->SetEntryLinieMethod(lmSelectOnly);
  }
}

// The list depends on Regime: 0 gives the first stage's entered line supports whichever stage is
// current, 1 gives the current stage's PodepreniLinieSit. An item index is therefore valid only in
// the regime in which it was obtained.
TBrenzoPodepreniLinieList* TLayer_PodepreniLinie::GetList() const {
  if (Regime != 0 && Regime != 1) RaiseInternalError(kPodepreniFrameUnit, 17);
  if (!Document) return nullptr;
  if (Regime == 0) {
    // Line supports are entered in the first stage and copied into the later ones.
    const TBrenzoFazeList& stages = Document->GetStages();
    if (stages.GetCount() == 0) return nullptr;
    return stages.GetItem(stages.GetBaseIndex())->PodepreniLinie.get();
  }
  TBrenzoFaze* stage = Document->GetCurrentStage();
  return stage ? stage->PodepreniLinieSit.get() : nullptr;
}

TBrenzoPodepreniLinie* TLayer_PodepreniLinie::Line(std::int32_t Item) const {
  TBrenzoPodepreniLinieList* list = GetList();
  if (!list || Item < 0 || Item >= list->GetCount()) return nullptr;
  return list->GetItem(list->GetBaseIndex() + Item);
}

std::int32_t TLayer_PodepreniLinie::ItemTotal() const {
  const TBrenzoPodepreniLinieList* list = GetList();
  return list ? list->GetCount() : 0;
}

std::uint8_t TLayer_PodepreniLinie::ItemFlags(std::int32_t Item) const {
  const TBrenzoPodepreniLinie* l = Line(Item);
  return l ? l->Stav : 0;
}

void TLayer_PodepreniLinie::SetItemFlags(std::int32_t Item, std::uint8_t Flags) {
  if (TBrenzoPodepreniLinie* l = Line(Item)) l->Stav = Flags;
}

// The mouse point is freed of the height exaggeration first, because the line is tested in model
// coordinates; the tolerance is 3 mm on the drawing. An inactive layer and a miss both go on to
// the base's test, which gets the point unchanged.
bool TLayer_PodepreniLinie::ItemContainsPt(TWorld* World, std::int32_t Item, TXYPt Pt) {
  const TBrenzoPodepreniLinie* line = Line(Item);
  if (Active() && line && line->HitTest(RemoveHeightExaggeration(Pt), World->MMToWorld(3.0))) return true;
  return TQelLayer::ItemContainsPt(World, Item, Pt);
}

TXYRect TLayer_PodepreniLinie::GetItemRect(TWorld* World, std::int32_t Item) {
  const TBrenzoPodepreniLinie* line = Line(Item);
  if (!line) return TXYRect{0, 0, 0, 0};
  const TXYRect own = LineItemRect(*World, *line);
  // The line's own rectangle is widened by 25 mm on each side, the margin the point layer uses, to
  // leave room for the symbols and texts beside the line.
  const double m = World->MMToWorld(25.0);
  return TXYRect{own.X1 - m, own.Y1 - m, own.X2 + m, own.Y2 + m};
}

void TLayer_PodepreniLinie::ItemDraw(TWorld* World, std::int32_t Item, const TXYRect&) {
  const TBrenzoPodepreniLinie* line = Line(Item);
  if (!World || !line || !Settings || !line->Parametry) return;
  const TNastaveniPodepreni& st = *Settings;
  const TBrenzoPodepreni& p = *line->Parametry;
  const bool shown = Active() || DrawingSettingsModeActive();
  const TSupportLook look = LookOf(Active(), line->Stav, true, 0.2, 0.1);
  // On an inactive layer the look carries a width of 0 and the pen keeps the width it has.
  if (shown && look.PenMM > 0) World->SetPenWidth(TUnitsValue{look.PenMM, unMM});
  const TColor colour = look.Of(st.BarvaLinie), marker = look.Of(st.BarvaZnackyLinie),
               label = look.Of(st.BarvaPopisuLinie);
  World->SetTextHeight(TUnitsValue{3.5, unMM});
  World->SetPenColor(marker);
  const std::int32_t kind = line->GeometrickyTyp;
  // Only segments and arcs get end markers; a circle has no ends to mark.
  if (IsDrawn(st.KreslitLinie) && (kind == TBrenzo_LinieBase::kUsecka || kind == TBrenzo_LinieBase::kOblouk)) {
    std::uint8_t parts = 0;
    if (IsDrawn(st.KreslitZnackyLinie)) parts |= 1;
    // Line labels set bit 32 in addition to the 4 of the point layer, so marker and label together
    // give 1 + 4 + 32 = 37. Both ends carry the same number, Item + 1, so the first line is
    // labelled 1.
    if (look.Texts && IsDrawn(st.KreslitPopisLinie)) parts |= 4 | 32;
    if (parts) {
      const TSymbolColors colours = MakeSymbolColors4(marker, label, colour, label);
      for (const TXYPt& end : {line->GetStartPoint(), line->GetEndPoint()})
        DrawPointSymbol(*World, ExaggeratedPoint(end), Item + 1, TUnitsValue{2, unMM}, TUnitsValue{2, unMM}, parts,
                        colours, std::string(), true, 0);
    }
  }
  if (Regime != 0 && Regime != 1) RaiseInternalError(kPodepreniFrameUnit, 18);
  World->SetPenColor(colour);
  World->SetPenStyle(Regime == 1 && !p.Aktivni ? psDot : psSolid);
  if (IsDrawn(st.KreslitLinie)) {
    if (kind < TBrenzo_LinieBase::kUsecka || kind > TBrenzo_LinieBase::kKruznice)
      RaiseInternalError(kPodepreniFrameUnit, 4);
    const TSupportSymbolSizes sizes(2, 2, 0.8);
    // Two parallels, one on each side of the axis, with the support symbols placed along the axis
    // between them.
    DrawOffsetLine(*World, *line, nullptr, 0.5);
    DrawOffsetLine(*World, *line, nullptr, -0.5);
    // The spacing is 6 mm on the drawing, so zooming in brings more symbols. A segment 60 mm long
    // on the drawing is cut into 10 pieces and gets 11 symbols.
    const double step = World->MMToWorld(6.0);
    const TXYPt a = ExaggeratedPoint(line->GetStartPoint()), b = ExaggeratedPoint(line->GetEndPoint());
    // The straight distance between the ends holds for a segment; for arcs and circles it is
    // replaced below by the length along the curve.
    double length = std::hypot(b.X - a.X, b.Y - a.Y);
    double a0 = 0, sweep = 0, radius = 0;
    TXYPt centre{0, 0};
    if (kind != TBrenzo_LinieBase::kUsecka) {
      centre = ExaggeratedPoint(line->Stred);
      radius = std::hypot(a.X - centre.X, a.Y - centre.Y);
      if (kind == TBrenzo_LinieBase::kKruznice) {
        // A circle takes its radius from the record, not from a start point. The absolute value
        // matters: a negative radius would make the length negative, and
        // LineSupportSymbolFractions would then return no symbols.
        radius = std::fabs(line->Polomer);
        a0 = 0;
        sweep = 2 * std::numbers::pi;
      } else {
        a0 = std::atan2(a.Y - centre.Y, a.X - centre.X);
        double a1 = std::atan2(b.Y - centre.Y, b.X - centre.X);
        sweep = a1 - a0;
        // atan2 answers between -180 and 180 degrees, so the difference may run the wrong way
        // round and is shifted by a full turn to match the line's sense. From 170 to -170 degrees
        // the difference is -340: in the positive sense it becomes 20, in the negative sense it
        // stays -340. Equal angles become a full turn, never an empty arc.
        if (line->KladnySmysl && sweep <= 0) sweep += 2 * std::numbers::pi;
        if (!line->KladnySmysl && sweep >= 0) sweep -= 2 * std::numbers::pi;
      }
      length = std::fabs(sweep) * radius;
    }
    // A fixed support that holds no direction keeps its two parallels but gets no symbols along
    // them.
    const bool nothingFixed = p.Typ == TBrenzoPodepreni::kPevne && p.FixedNone();
    if (!nothingFixed)
      for (double f : LineSupportSymbolFractions(kind, length, step)) {
        // A segment is interpolated between its ends; the curves turn from the start angle by the
        // same fraction of the sweep, so a sweep of 90 degrees at fraction 1/3 adds 30.
        const TXYPt at = kind == TBrenzo_LinieBase::kUsecka
                             ? TXYPt{a.X + (b.X - a.X) * f, a.Y + (b.Y - a.Y) * f}
                             : TXYPt{centre.X + radius * std::cos(a0 + sweep * f),
                                     centre.Y + radius * std::sin(a0 + sweep * f)};
        DrawLineSupportSymbol(*World, p, at);
      }
  }
  if (IsDrawn(st.KreslitParametryLinie)) {
    const std::string text = p.DescribeValues(false);
    if (!text.empty()) {
      World->SetPenWidth(TUnitsValue{0, unMM});
      World->SetPenStyle(psSolid);
      World->SetPenColor(colour);
      World->SetBrushStyle(bsSolid);
      // The white box hides the line and symbols behind the text. It is drawn before the text, 4.5
      // mm high around letters of 3.5 mm, and its width is measured with two extra spaces to leave
      // a margin at the sides.
      World->SetBrushColor(clWhite);
      World->SetTextAlign(TextAlign(1, 2));
      World->SetTextAngle(0);
      World->SetTextFontColor(look.Of(st.BarvaParametruLinie));
      const TXYPt mid = ExaggeratedPoint(line->GetMidPoint());
      const double w = World->TextWidth("  " + text), h = World->MMToWorld(4.5);
      World->RectangleXY(dfPen | dfBrush, TXYRect{mid.X - w / 2, mid.Y - h / 2, mid.X + w / 2, mid.Y + h / 2}, false);
      World->TextOutXY(mid, text, false);
    }
  }
  const TQMKVysledky* results = ShownResults(Document, ResultsShown);
  const auto* mesh = Document ? Document->GetSitData() : nullptr;
  if (results && mesh && ReactionsShown(*Document)) {
    for (const TInfoReakceLinie& r : line->Reakce) {
      // The negative index is refused first, since the cast to std::size_t would turn it into a
      // huge number; the second test covers a node that the present mesh does not have.
      if (r.Uzel < 0 || static_cast<std::size_t>(r.Uzel) >= mesh->MeshNodes.size()) continue;
      // DrawSupportReactions takes its values from a support, so a temporary one carries the two
      // components of this node. It never enters a list.
      TBrenzoPodepreni reaction(Document);
      reaction.ReakceX = r.Hodnoty[0];
      reaction.ReakceZ = r.Hodnoty[1];
      const TXYPt node = DisplacedNode(*Document, *results, r.Uzel, mesh->MeshNodes[static_cast<std::size_t>(r.Uzel)]);
      DrawSupportReactions(*World, node, reaction, ReactionColour(*Document));
    }
  }
  World->SetPenStyle(psSolid);
  World->SetPenWidth(TUnitsValue{0, unMM});
}

// The edge counterpart of the point layer's PointClick. The record is prepared first, then
// PickLine fills line from the edge's ends or refuses, and the result is checked before the dialog
// opens.
void TLayer_PodepreniLinie::EdgeClick(std::int32_t Item) {
  auto* edges = dynamic_cast<TLayer_Hrany*>(PickLayer);
  if (!Document || !edges) return;
  const TBrenzo_LinieBase* edge = edges->Edge(Item);
  if (!edge) return;
  IO_Linie_Rec line;
  TParametryPodepreni record;
  PodepreniToRecords(line, record, nullptr, false, true, true, Document);
  if (!PickLine(edge->GetStartPoint(), edge->GetEndPoint(), Item, *Document, line)) return;
  auto* page = dynamic_cast<TSubForm_PodepreniPage*>(Panel);
  if (!page) return;
  TBrenzoPodepreniLinie probe(Document);
  RecordToPodepreniLinie(line, probe);
  std::string text;
  const TBrenzoFazeList& stages = Document->GetStages();
  // The check runs against the first stage because line supports are entered there, whichever
  // stage is current.
  if (stages.GetCount() > 0) stages.GetItem(stages.GetBaseIndex())->CheckPodepreniLinie(probe, -1, text);
  if (!text.empty()) {
    AppMessageDlg(text, mkError, mbOK, 0, -1);
    return;
  }
  ExecutePodepreni(page, 5, record, -1, line);
  page->UpdateButtons();
}

// ---- Pages -------------------------------------------------------------------------------------------------

namespace {

TPanelTexts PageTexts(bool Lines) {
  TPanelTexts t;
  t.Name = Lines ? QStringLiteral("Liniové podepření") : QStringLiteral("Bodové podepření");
  t.ItemLabel = QStringLiteral(" Okrajové podmínky: ");
  t.ButtonPrefix = QStringLiteral("TB_Podepreni");
  t.GridName = Lines ? QStringLiteral("CG_PodepreniLinie") : QStringLiteral("CG_Podepreni");
  t.AskOne = Lines ? "Chcete odstranit podepření linie č.: " : "Chcete odstranit podepření č.: ";
  // Keep both %d placeholders in this order: the text reads as the number selected out of the
  // total.
  t.AskMany = Lines ? "Opravdu odstranit všechna vybraná podepření linií (aktuální počet: %d z %d)"
                    : "Opravdu odstranit všechna vybraná podepření (aktuální počet: %d z %d)";
  t.BadRow = "Pozice pro zrušení podepření v řádku není správně nastavena\rKončím odstranění podepření.";
  return t;
}

// ReadCell hands over the support's Typ as the index into this list, so the order must follow the
// type constants.
QStringList TypeNames() { return {QStringLiteral("pevné"), QStringLiteral("pružné")}; }

// The line page has 10 columns and the point page 11, because a line's place takes one text column
// and a point's takes two numbers. ReadCell checks its column against the same counts, so a column
// added here must be added there too.
std::vector<list_grid::TColumnDef> PageColumns(bool Lines) {
  using C = list_grid::TColumnDef;
  std::vector<C> c{{QStringLiteral("Aktivní"), QString(), 50, C::kLabel},
                   {QStringLiteral("Změna"), QStringLiteral("param."), 50, C::kLabel}};
  if (Lines) {
    c.push_back({QStringLiteral("Topologie"), QString(), 200, C::kLabel});
  } else {
    const QString unit = BracketedLengthUnit();
    c.push_back({QStringLiteral("Souřadnice"), QStringLiteral("X ") + unit, 80, C::kFloat, ql_unit::kMainLength});
    c.push_back({QString(), QStringLiteral("Z ") + unit, 80, C::kFloat, ql_unit::kMainLength});
  }
  c.push_back({QStringLiteral("Typ"), QStringLiteral("podepření"), 70, C::kKindList, 0, TypeNames()});
  // The size is read before the push, so the group title lands on the first of its three columns
  // and the other two stay blank: at size 4 for lines and 5 for points, then at 7 and 8 for the
  // springs.
  for (const char* h : {"S_x", "S_z", "O_y"})
    c.push_back({c.size() == (Lines ? 4u : 5u) ? QStringLiteral("Param. pevné") : QString(), QString::fromLatin1(h),
                 30, C::kCheck});
  for (const char* h : {"K_x", "K_z", "O_y"})
    c.push_back({c.size() == (Lines ? 7u : 8u) ? QStringLiteral("Param. pružné") : QString(), QString::fromLatin1(h),
                 30, C::kCheck});
  return c;
}

}  // namespace

TSubForm_PodepreniPage::TSubForm_PodepreniPage(TSubForm_Podepreni* AOwner, bool ALines, QWidget* Parent)
    : TSubForm_BrenzoItems(Parent, PageTexts(ALines), PageColumns(ALines)), Lines(ALines), Owner(AOwner) {
  setObjectName(ALines ? QStringLiteral("TS_Liniove") : QStringLiteral("TS_Bodove"));
  list_grid::Widget(Grid())->setFixedWidth(ALines ? 640 : 600);
  list_grid::SpanHeader(Grid(), 0, QStringLiteral("Aktivní"), 1);
  list_grid::SpanHeader(Grid(), 1, QStringLiteral("Změna"), 1);
  // The index of the type column. The fixed parameters start one after it and the spring ones four
  // after it: columns 4 and 7 for lines, 5 and 8 for points.
  const int first = ALines ? 3 : 4;
  if (ALines)
    list_grid::SpanHeader(Grid(), 2, QStringLiteral("Topologie"), 1);
  else
    list_grid::SpanHeader(Grid(), 2, QStringLiteral("Souřadnice"), 2);
  list_grid::SpanHeader(Grid(), first, QStringLiteral("Typ"), 1);
  list_grid::SpanHeader(Grid(), first + 1, QStringLiteral("Param. pevné"), 3);
  list_grid::SpanHeader(Grid(), first + 4, QStringLiteral("Param. pružné"), 3);
  AddEditSelectedButton();
  setMinimumWidth((ALines ? 640 : 600) + 130);
}

// A page without an owner behaves as in regime 0, where supports may be added and removed.
std::int32_t TSubForm_PodepreniPage::Regime() const { return Owner ? Owner->Regime : 0; }

// Regime 1 shows the active and changed columns and allows editing alone; regime 0 hides them and
// also allows adding and deleting. Any other value raises an internal error. Call it after a
// change of rows, selection or regime, as nothing here watches for one.
void TSubForm_PodepreniPage::UpdateButtons() {
  const std::int32_t regime = Regime();
  if (regime < 0 || regime > 1) RaiseInternalError(kPodepreniFrameUnit, 7);
  list_grid::SetColumnVisible(Grid(), 0, regime == 1);
  list_grid::SetColumnVisible(Grid(), 1, regime == 1);
  PN_Butt->show();
  TP_Edit->show();
  const bool rows = RowCount() > 0;
  BB_Pridat->setEnabled(regime == 0);
  BB_Editovat->setEnabled(rows);
  BB_EditovatVybr->setEnabled(rows && list_grid::SelectedCount(Grid()) > 0);
  BB_Odstranit->setEnabled(rows && regime == 0);
  // The tool buttons copy the state of the push buttons, so the conditions above are kept in one
  // place.
  TB_Add->setEnabled(BB_Pridat->isEnabled());
  TB_Edit->setEnabled(BB_Editovat->isEnabled());
  TB_Del->setEnabled(BB_Odstranit->isEnabled());
  if (Owner) Owner->ShowInfo();
}

// The base moves the focus first, because ShowInfo reads the focused row back from the page.
void TSubForm_PodepreniPage::FocusItem(std::int32_t Row) {
  TSubForm_BrenzoItems::FocusItem(Row);
  if (Owner) Owner->ShowInfo();
}

// Answers the value of one cell, left empty when the row has no support or no layer is attached.
// The static casts below rely on SetLayers giving the line layer to the line page and the point
// layer to the other.
list_grid::TCellValue TSubForm_PodepreniPage::ReadCell(std::int32_t Row, std::int32_t Column) const {
  if (Column < 0 || Column > (Lines ? 9 : 10)) RaiseInternalError(kPodepreniFrameUnit, 2);
  list_grid::TCellValue v;
  const TBrenzoPodepreni* p = nullptr;
  const TBrenzoPodepreniLinie* line = nullptr;
  if (Lines) {
    line = Layer ? static_cast<const TLayer_PodepreniLinie*>(Layer)->Line(Row) : nullptr;
    p = line ? line->Parametry.get() : nullptr;
  } else {
    p = Layer ? static_cast<const TLayer_Podepreni*>(Layer)->Support(Row) : nullptr;
  }
  if (!p) return v;
  const auto yesNo = [](bool Yes) { return Yes ? QStringLiteral("ANO") : QStringLiteral("NE"); };
  // The columns after the place are the same on both pages.
  const std::int32_t c = Lines ? (Column >= 3 ? Column + 1 : Column) : Column;
  const bool spring = p->Typ == TBrenzoPodepreni::kPruzne;
  const auto check = [&](bool On) {
    v.Type = list_grid::TCellValue::kCheck;
    v.Checked = On;
  };
  switch (c) {
    case 0: v.Text = yesNo(p->Aktivni); break;
    case 1: v.Text = yesNo(p->Zmena); break;
    case 2:
      if (Lines) {
        v.Text = QString::fromStdString(line->DescribeLocation(false));
      } else {
        v.Type = list_grid::TCellValue::kNumber;
        v.Number = p->GetSupportRect().X;
      }
      break;
    case 3:
      v.Type = list_grid::TCellValue::kNumber;
      v.Number = p->GetSupportRect().Y;
      break;
    case 4:
      if (p->Typ != TBrenzoPodepreni::kPevne && p->Typ != TBrenzoPodepreni::kPruzne)
        RaiseInternalError(kPodepreniFrameUnit, 6);
      v.Type = list_grid::TCellValue::kKind;
      v.Item = p->Typ;
      break;
    // Each group of ticks shows only for its own support type. A spring support whose Sx is still
    // set from earlier input shows that box unticked.
    case 5: check(!spring && p->Sx); break;
    case 6: check(!spring && p->Sz); break;
    case 7: check(!spring && p->Oy); break;
    case 8: check(spring && p->PruzinaX); break;
    case 9: check(spring && p->PruzinaZ); break;
    default: check(spring && p->PruzinaOy); break;
  }
  return v;
}

// Line rows are removed from the first stage, the list the line layer shows in regime 0, the one
// regime in which UpdateButtons enables deletion. Point rows belong to the current stage. Row
// counts from 0 and is shifted by the list's base index.
void TSubForm_PodepreniPage::DeleteItem(std::int32_t Row, bool) {
  if (!Document) return;
  if (Lines) {
    const TBrenzoFazeList& stages = Document->GetStages();
    TBrenzoFaze* first = stages.GetItem(stages.GetBaseIndex());
    first->DeletePodepreniLinie(first->PodepreniLinie->GetBaseIndex() + Row);
  } else if (TBrenzoFaze* stage = Document->GetCurrentStage()) {
    stage->DeletePodepreni(stage->Podepreni->GetBaseIndex() + Row);
  }
}

// FromRow names the item whose values start the new record. A row outside the list, such as -1,
// makes Support or Line answer nil, so no existing item is passed on.
void TSubForm_PodepreniPage::ExecuteNew(std::int32_t FromRow) {
  if (Regime() != 0 || !Document) return;
  IO_Linie_Rec line;
  TParametryPodepreni record;
  if (Lines) {
    const auto* layer = static_cast<const TLayer_PodepreniLinie*>(Layer);
    PodepreniToRecords(line, record, nullptr, false, true, true, Document, layer ? layer->Line(FromRow) : nullptr);
  } else {
    const auto* layer = static_cast<const TLayer_Podepreni*>(Layer);
    PodepreniToRecords(line, record, layer ? layer->Support(FromRow) : nullptr, false, true, false, Document);
  }
  // The number tells the dialog call where it comes from: 1 for a new item from the page, 2 for
  // editing a row, 4 for editing the selected rows and 5 for a click in the drawing.
  ExecutePodepreni(this, 1, record, -1, line);
}

void TSubForm_PodepreniPage::ExecuteEdit(std::int32_t Row) {
  if (Row < 0 || Row >= RowCount()) return;
  ExecutePodepreniOnRow(this, 2, Row);
  // The info box is filled again here because the dialog may have changed the very support it
  // describes.
  if (Owner) Owner->ShowInfo();
}

void TSubForm_PodepreniPage::ExecuteEditSelected(std::int32_t Row) {
  ExecutePodepreniOnRow(this, 4, Row);
  if (Owner) Owner->ShowInfo();
}

// ---- Panel ---------------------------------------------------------------------------------------------

TSubForm_Podepreni::TSubForm_Podepreni(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_Podepreni"));
  setWindowTitle(QStringLiteral("Okrajové podmínky"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  CB_AutomatickaGeneraceNaKrajich =
      new QCheckBox(QStringLiteral("Automatická generace podmínek na krajích"), this);
  CB_AutomatickaGeneraceNaKrajich->setObjectName(QStringLiteral("CB_AutomatickaGeneraceNaKrajich"));
  layout->addWidget(CB_AutomatickaGeneraceNaKrajich);
  auto* row = new QHBoxLayout;
  PC_Podepreni = new QTabWidget(this);
  PC_Podepreni->setObjectName(QStringLiteral("PC_Podepreni"));
  TS_Bodove = new TSubForm_PodepreniPage(this, false, PC_Podepreni);
  TS_Liniove = new TSubForm_PodepreniPage(this, true, PC_Podepreni);
  PC_Podepreni->addTab(TS_Bodove, QStringLiteral("Bodové podepření"));
  PC_Podepreni->addTab(TS_Liniove, QStringLiteral("Liniové podepření"));
  row->addWidget(PC_Podepreni, 1);
  GB_InfoStr = new QGroupBox(QStringLiteral("Informace"), this);
  GB_InfoStr->setObjectName(QStringLiteral("GB_InfoStr"));
  GB_InfoStr->setFixedWidth(260);
  auto* info = new QVBoxLayout(GB_InfoStr);
  // ShowInfo writes to labels 0 to 5 for a line support, so IL_Info must keep at least six
  // entries.
  for (std::size_t i = 0; i < IL_Info.size(); ++i) {
    IL_Info[i] = new QLabel(GB_InfoStr);
    IL_Info[i]->setObjectName(QStringLiteral("IL_Info%1").arg(i + 1));
    info->addWidget(IL_Info[i]);
  }
  info->addStretch(1);
  row->addWidget(GB_InfoStr);
  layout->addLayout(row, 1);
  setMinimumSize(1000, 220);
  // clicked is sent for the user's click and not for setChecked, so FillGrid can set the box
  // without marking the document modified.
  connect(CB_AutomatickaGeneraceNaKrajich, &QCheckBox::clicked, this, [this] { AutomaticEdgesClick(); });
  // Connected after the tabs were added, because adding the first tab already sends
  // currentChanged.
  connect(PC_Podepreni, &QTabWidget::currentChanged, this, [this] { PageChange(); });
}

// The links go both ways: pages read their rows through Layer, and the layers' click handlers find
// the page for the dialog through Panel.
void TSubForm_Podepreni::SetLayers(TLayer_Podepreni* Points, TLayer_PodepreniLinie* Lines) {
  TS_Bodove->Layer = Points;
  TS_Liniove->Layer = Lines;
  if (Points) Points->Panel = TS_Bodove;
  if (Lines) Lines->Panel = TS_Liniove;
}

// The tables are not refilled here. In the line layer the list behind the rows changes with the
// regime, so a Refresh has to follow for the rows to match.
void TSubForm_Podepreni::SetRegime(std::int32_t ARegime) {
  Regime = ARegime;
  for (TSubForm_PodepreniPage* page : {TS_Bodove, TS_Liniove})
    if (page->Layer) page->Layer->Regime = ARegime;
}

void TSubForm_Podepreni::SetDocument(TQLBase* ADocument) {
  Document = dynamic_cast<TBrenzoBase*>(ADocument);
  // While the flag is up, ShowInfo and PageChange return at once, so neither runs while one page
  // has the new document and the other still has the old. It is released before FillGrid, which
  // raises it again for itself.
  velt::ScopedFlag updatingGuard(Updating);
  TS_Bodove->SetDocument(ADocument);
  TS_Liniove->SetDocument(ADocument);
  updatingGuard.Release();
  FillGrid();
}

void TSubForm_Podepreni::Refresh() { FillGrid(); }

bool TSubForm_Podepreni::CanLeave() {
  TS_Bodove->CanLeave();
  TS_Liniove->CanLeave();
  return true;
}

// Any current widget other than the line page counts as the point page, so the answer is never
// nil.
TSubForm_PodepreniPage* TSubForm_Podepreni::ActivePage() const {
  return PC_Podepreni->currentWidget() == TS_Liniove ? TS_Liniove : TS_Bodove;
}

bool TSubForm_Podepreni::LinePageActive() const { return ActivePage() == TS_Liniove; }

void TSubForm_Podepreni::FillGrid() {
  velt::ScopedFlag updatingGuard(Updating);
  TS_Bodove->FillGrid();
  TS_Liniove->FillGrid();
  const TBrenzoFaze* stage = Document ? Document->GetCurrentStage() : nullptr;
  // Without a stage or a support list the box is cleared. The flag belongs to the stage, so the
  // box has to be read again whenever the current stage changes.
  CB_AutomatickaGeneraceNaKrajich->setChecked(stage && stage->Podepreni && stage->Podepreni->AutomatickeOkraje);
  updatingGuard.Release();
  // PageChange must come after the release, or it would return at once and leave the buttons and
  // the info box as they were before the refill.
  PageChange();
}

void TSubForm_Podepreni::ShowInfo() {
  if (Updating) return;
  // The labels are emptied first, so a return further down leaves a blank box and not the texts of
  // the previous row.
  for (QLabel* l : IL_Info) l->clear();
  TSubForm_PodepreniPage* page = ActivePage();
  const std::int32_t row = page->FocusedRow();
  const TBrenzoPodepreni* p = nullptr;
  const TBrenzoPodepreniLinie* line = nullptr;
  if (page->Lines) {
    line = page->Layer ? static_cast<TLayer_PodepreniLinie*>(page->Layer)->Line(row) : nullptr;
    p = line ? line->Parametry.get() : nullptr;
  } else {
    p = page->Layer ? static_cast<TLayer_Podepreni*>(page->Layer)->Support(row) : nullptr;
  }
  // ItemTotal leaves out the generated edge supports, so a stage that has nothing else shows the
  // box disabled.
  const bool any = page->Layer && page->Layer->ItemTotal() > 0;
  for (QLabel* l : IL_Info) l->setEnabled(any);
  if (!any || !p) return;
  const auto q = [](const std::string& S) { return QString::fromStdString(S); };
  IL_Info[0]->setText(QStringLiteral("Typ: %1").arg(q(TBrenzoPodepreni::TypeName(p->Typ, false))));
  if (line) {
    std::string start, end, radius;
    line->DescribeEnds(start, end, radius);
    IL_Info[1]->setText(q(start));
    IL_Info[2]->setText(q(end));
    IL_Info[3]->setText(q(radius));
    IL_Info[4]->setText(q(p->DescribeFixity()));
    IL_Info[5]->setText(q(p->DescribeValues(false)));
  } else {
    IL_Info[1]->setText(q(p->DescribePosition()));
    IL_Info[2]->setText(q(p->DescribeFixity()));
    IL_Info[3]->setText(q(p->DescribeValues(false)));
  }
}

void TSubForm_Podepreni::PageChange() {
  if (Updating) return;
  // Only the shown page's layer takes clicks.
  TSubForm_PodepreniPage* other = LinePageActive() ? TS_Bodove : TS_Liniove;
  if (other->Layer) other->Layer->SetEditMode(0);
  if (OnPageChange) OnPageChange(LinePageActive());
  TSubForm_PodepreniPage* page = ActivePage();
  // Focusing the row that is already focused runs the base's focus handling for the page now
  // shown. UpdateButtons follows, as its states depend on that page's rows and selection.
  page->FocusItem(page->FocusedRow());
  page->UpdateButtons();
  if (page->Layer)
    if (TCustomGDESchema* schema = page->Layer->GetSchema()) schema->Refresh();
}

void TSubForm_Podepreni::AutomaticEdgesClick() {
  if (Updating || !Document) return;
  TBrenzoFaze* stage = Document->GetCurrentStage();
  if (!stage || !stage->Podepreni) return;
  TQelLayer* layer = TS_Bodove->Layer;
  // Invalidate comes before the flag changes, while GetItemCount still matches what is on the
  // screen. Switching the box off removes the edges' item, and its old area could no longer be
  // found afterwards; Refresh then draws the new state.
  if (layer) layer->Invalidate();
  stage->Podepreni->AutomatickeOkraje = CB_AutomatickaGeneraceNaKrajich->isChecked();
  stage->ItemsChanged();
  Document->SetModified(true);
  if (layer) layer->Refresh();
}

}  // namespace velt::brenzo
