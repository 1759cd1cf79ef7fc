/*
 * Draws and edits the abutment's wings through two layers, plan and section, and a panel, which
 * all work on the same wing fields of the document's geometry. A change in the panel runs through
 * ValueChanged, which stores the controls, sends the structure notice, loads the controls back and
 * narrows their ranges. A change on a drawing writes the field first, then loads the panel and
 * applies it the same way. Asymmetric types hold separate left and right fields, and the panel's
 * tab tells which wing its edits stand for. While Updating is set, the panel's handlers return at
 * once, so values set by code do not count as user input.
 */
#include "VizivZ_Kridla.h"
#include "QL_EditLimits.h"

#include "FClasses.h"
#include "KVMessage.h"
#include "KVNumber.h"
#include "QL_FormSupp.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCLabels.h"
#include "ScopedFlag.h"
#include "VGLWorld.h"
#include "Viziv_Base.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QTabBar>

#include <cmath>
#include <cstdio>

using namespace velt;

VELT_DEFINE_CLASS(TNastaveniViziv_Kridla, TQelNastaveni)

namespace {

constexpr char kUnit[] = "VizivZ_Kridla";

// The value itself carries nothing: the initialiser exists so that both registrations run during
// static initialisation, before the settings or the layers are used.
const bool unitStarted = [] {
  RegisterPersistentClasses({TNastaveniViziv_Kridla::StaticClass()});
  RegisterGDESchemaLayers({TLayer_Viziv_Kridla_Pudorys::StaticClass(), TLayer_Viziv_Kridla_Rez::StaticClass()});
  return true;
}();

// The texts are UTF-8 because the captions carry Czech letters, which a Latin-1 conversion would
// break.
QString Q(const char* Text) { return QString::fromUtf8(Text); }

// These are the two types with a second set of fields. For the others, including the one without
// wings, the left set is the one in use.
bool Asymmetric(std::int32_t Type) {
  return Type == TVizivGeometrie::kZavesenaAsym || Type == TVizivGeometrie::kRovnobeznaAsym;
}
bool Suspended(std::int32_t Type) { return Type == TVizivGeometrie::kZavesenaSym || Type == TVizivGeometrie::kZavesenaAsym; }
bool Extended(std::int32_t Type) { return Type == TVizivGeometrie::kRovnobeznaSym || Type == TVizivGeometrie::kRovnobeznaAsym; }

// The stored fields of one wing (the left ones for the symmetric types).
struct WingRefs {
  double *a1, *a2, *v1, *v2, *s, *d1, *d2, *t, *reduk;
  bool* redukOn;
};
// The pointers lead into g, so writing through them changes the geometry directly, and they hold
// only as long as g lives. Right is ignored for a symmetric type: Refs(g, true) with kZavesenaSym
// still gives &g.a1L. The initialisers are positional and must keep the order of the struct's
// members.
WingRefs Refs(TVizivGeometrie& g, bool Right) {
  if (Right && Asymmetric(g.TypKridla))
    return {&g.a1P, &g.a2P, &g.v1P, &g.v2P, &g.sP, &g.d1P, &g.d2P, &g.tP, &g.RedukVyskaProDimenzaciP,
            &g.RedukProDimenzaciP};
  return {&g.a1L, &g.a2L, &g.v1L, &g.v2L, &g.sL, &g.d1L, &g.d2L, &g.tL, &g.RedukVyskaProDimenzaciL,
          &g.RedukProDimenzaciL};
}

// Lengths below a thousandth of a millimetre count as zero, so a rounding remainder in one field
// does not let its partner be entered as 0.
bool NotZero(double V) { return std::fabs(V) >= 1e-6; }

// A wing's dimension, a length, within what the rest of the wing leaves it.
// The wings' ranges follow the geometry, which may change under them (a lower wall, a shorter
// abutment): a bound the geometry has taken below the least value leaves the least value, so that
// no field is left without a value it takes and a wing too large for the geometry can be made
// smaller.
void Limit(TFloatEdit* Edit, double Min, bool IncludeMin, double Max, bool IncludeMax = true) {
  // Where nothing is left, the range becomes a single allowed value. With Min 0 excluded and Max
  // 2.0 - 2.5 = -0.5, the upper bound is raised to 0 and IncludeMin turns true, giving exactly 0;
  // with 0 still excluded the range would be empty.
  QuantityEntry(Edit, ql_unit::kMainLength,
                {.KeepFormat = true, .Range = TFieldRange{Min, std::max(Min, Max), IncludeMin || Max <= Min, IncludeMax}});
}


}  // namespace

// --- Settings ---------------------------------------------------------------------------------------

TNastaveniViziv_Kridla::TNastaveniViziv_Kridla() : TNastaveniVizivVrstva(kUnit, 6) {
  (void)unitStarted;
  Reset(1);
}

TNastaveniVizivVrstva::TColours TNastaveniViziv_Kridla::ColourFields() {
  return {{&BarvaKridla, &BarvaCelkoveKoty, &BarvaPodrobneKoty},
          {{0x00FF00, 0xFF0000}, {0xFFFFFF, 0x000000}, {0xFFFF00, 0xFF0000}}};
}

// --- Plan geometry ----------------------------------------------------------------------------------

double VizivPlanBackFace(const TVizivGeometrie& g) {
  // This X is where the wings start in plan. VizivWingPlan and the plan layer's Dimensions both
  // take it from here, so that the dimensions stay on the drawn lines. With k6 = 0.8 types 1, 2
  // and 4 give -0.8, while type 3 with k11 = 0.5 gives -0.3. A new shape type needs its own case,
  // otherwise it ends in the internal error.
  switch (g.Rez.TypOpery) {
    case 1: case 2: case 4: return -g.Rez.k6;
    case 3: return g.Rez.k11 - g.Rez.k6;
    default: RaiseInternalError(kUnit, 2);
  }
}

// The abutment lies between Y = 0 and Y = SirkaOpery, with the right wing at 0 and the left one at
// the far end. Each line carries its side in Right, which the plan layer uses to thicken the wing
// being edited.
std::vector<TVizivWingPlanLine> VizivWingPlan(const TVizivGeometrie& g) {
  const double xb = VizivPlanBackFace(g);
  // The footing stands out equally at both ends: for an abutment 10 long on a footing of 12, c is
  // 1 and the footing reaches from -1 to 11.
  const double L = g.SirkaOpery, c = std::fabs(g.SirkaZakladu - g.SirkaOpery) / 2;
  std::vector<TVizivWingPlanLine> lines;
  // A line from Start by the relative steps.
  auto path = [&](TXYPt Start, std::initializer_list<TXYPt> Steps, bool Right, bool Closed) {
    TVizivWingPlanLine line;
    line.Right = Right, line.Closed = Closed;
    line.Points.push_back(Start);
    for (const TXYPt& d : Steps) {
      const TXYPt last = line.Points.back();
      line.Points.push_back({last.X + d.X, last.Y + d.Y});
    }
    lines.push_back(std::move(line));
  };
  const std::int32_t type = g.TypKridla;
  if (type == TVizivGeometrie::kBezKridel) {
    // Without wings there is one open line, centred on the abutment: length 10 and SirkaZeminy 6
    // give Y from 2 to 8.
    path({xb, (L - g.SirkaZeminy) / 2}, {{0, g.SirkaZeminy}}, false, false);
    return lines;
  }
  for (const bool right : {true, false}) {
    // VizivWingFields is passed the opposite sense to Refs, true standing for the left wing, hence
    // the negation.
    const TVizivWing w = VizivWingFields(g, !right);
    // Thickness is measured inwards from the abutment's end, so the right wing grows towards +Y
    // and the left one towards -Y.
    const double sign = right ? 1.0 : -1.0;
    const double y0 = right ? 0.0 : L;
    double length = w.a1 + w.a2;
    if (Extended(type)) {
      // The footing's extension is drawn from X = 0 and left open on the abutment's side. For the
      // left wing with L = 10, c = 1, d1 = 2 and d2 = 1.5 it runs (0, 11), (2, 11), (2, 9.5), (0,
      // 9.5). The length then changes from a1 + a2 to s, the extended wing's own length.
      path({0, right ? -c : L + c}, {{w.d1, 0}, {0, sign * w.d2}, {-w.d1, 0}}, right, false);
      length = w.s;
    }
    // The last step returns to the start, so the line holds five points. For the right wing with
    // xb = -0.5, length 3 and t = 0.4 they are (-0.5, 0), (2.5, 0), (2.5, 0.4), (-0.5, 0.4) and
    // (-0.5, 0) again.
    path({xb, y0}, {{length, 0}, {0, sign * w.t}, {-length, 0}, {0, -sign * w.t}}, right, true);
  }
  return lines;
}

// --- Layers -----------------------------------------------------------------------------------------

bool TLayer_Viziv_Kridla::RightTab() const {
  // The document's type is asked as well as the panel's, because the two differ between a click on
  // a type and its storing. With no panel attached the answer is false, so the left wing is taken.
  return Document && Asymmetric(Document->GetGeometrie().TypKridla) && Frame && Frame->RightWing();
}

TColor TLayer_Viziv_Kridla::WingColour() const {
  // The colour comes from the layer Rez points to, if there is one, so both views show the wings
  // alike; the plan's settings page therefore has no row for it.
  return Shown((Rez ? Rez->Settings : Settings)->BarvaKridla);
}

std::int32_t TLayer_Viziv_Kridla::GetDimensionCount(std::int32_t Item) {
  // Dimensions() is built anew on each call, and an index is merely a position in that list. It
  // stays valid only while the wing type stays the same.
  return Item == 0 && Document ? static_cast<std::int32_t>(Dimensions().size()) : 0;
}

bool TLayer_Viziv_Kridla::IsDimensionShown(std::int32_t Item, std::int32_t) {
  return Item == 0 && Document && DimensionsShown(Settings->PodrobneKoty);
}

double TLayer_Viziv_Kridla::GetDimensionValue(std::int32_t Item, std::int32_t Index) {
  const std::vector<TVizivWingDimension> dims = Dimensions();
  if (Item != 0 || Index < 0 || Index >= static_cast<std::int32_t>(dims.size())) RaiseInternalError(kUnit, 3);
  return *dims[static_cast<std::size_t>(Index)].Field;
}

bool TLayer_Viziv_Kridla::DimensionRange(std::int32_t Index, double& Min, bool& IncludeMin, double& Max,
                                         bool& IncludeMax) {
  const std::vector<TVizivWingDimension> dims = Dimensions();
  if (Index < 0 || Index >= static_cast<std::int32_t>(dims.size())) RaiseInternalError(kUnit, 5);
  const TVizivWingDimension& d = dims[static_cast<std::size_t>(Index)];
  // The upper bound belongs to the range in either layer. The lower one comes from the dimension,
  // because in the section 0 is allowed or not depending on the partner field.
  Min = d.Min, IncludeMin = d.IncludeMin, Max = d.Max, IncludeMax = true;
  return true;
}

// The wing frame's field of a dimension: the one of the wing shown, else the same field of the
// other wing, which is named alike.
QString TLayer_Viziv_Kridla::GetDimensionCaption(std::int32_t Item, std::int32_t Index) {
  const std::vector<TVizivWingDimension> dims = Dimensions();
  if (Item != 0 || Index < 0 || Index >= static_cast<std::int32_t>(dims.size()) || !Document) return {};
  TVizivGeometrie& g = Document->GetGeometrie();
  // The field is recognised by its address, not its value, since two fields may well hold the same
  // number. Both sides are tried, and for a symmetric type both give the left fields. SirkaZeminy
  // is none of the eight and yields an empty caption.
  const double* field = dims[static_cast<std::size_t>(Index)].Field;
  static const char* const captions[] = {"a1", "a2", "v1", "v2", "s", "d1", "d2", "t"};
  for (const bool right : {false, true}) {
    const WingRefs w = Refs(g, right);
    // The order must match the captions above, as the position found here picks the text.
    const double* const refs[] = {w.a1, w.a2, w.v1, w.v2, w.s, w.d1, w.d2, w.t};
    for (std::size_t i = 0; i < std::size(refs); ++i)
      if (refs[i] == field) return Q(captions[i]);
  }
  return {};
}

TCustomFloatEdit* TLayer_Viziv_Kridla::GetDimensionField(std::int32_t Item, std::int32_t Index) {
  const std::vector<TVizivWingDimension> dims = Dimensions();
  // The edits stand for one wing of one document. A dimension of the wing on the other tab, or a
  // panel showing another document, gives null, so that the value does not land in the wrong
  // wing's edit.
  if (!Frame || Frame->Document != Document || !Document || Item != 0 || Index < 0 ||
      Index >= static_cast<std::int32_t>(dims.size()))
    return nullptr;
  const WingRefs w = Refs(Document->GetGeometrie(), Frame->RightWing());
  const double* const refs[] = {w.a1, w.a2, w.v1, w.v2, w.s, w.d1, w.d2, w.t};
  // This list runs parallel to refs: an edit added to one needs its field at the same position in
  // the other.
  TFloatEdit* const edits[] = {Frame->FE_a1, Frame->FE_a2, Frame->FE_v1, Frame->FE_v2,
                               Frame->FE_s,  Frame->FE_d1, Frame->FE_d2, Frame->FE_t};
  for (std::size_t i = 0; i < std::size(refs); ++i)
    if (refs[i] == dims[static_cast<std::size_t>(Index)].Field) return edits[i];
  return nullptr;
}

void TLayer_Viziv_Kridla::SetDimensionValue(std::int32_t Item, std::int32_t Index, double Value) {
  const std::vector<TVizivWingDimension> dims = Dimensions();
  if (Item != 0 || Index < 0 || Index >= static_cast<std::int32_t>(dims.size())) RaiseInternalError(kUnit, 4);
  // Both layers draw the same geometry, so both are invalidated before the write and refreshed
  // after it, the order ValueChanged keeps too.
  Invalidate();
  if (Other) Other->Invalidate();
  *dims[static_cast<std::size_t>(Index)].Field = Value;
  if (Frame && Frame->Document == Document) {
    // The controls must be loaded before Apply, because Apply begins by storing them and would put
    // the edit's old number back over the new value. If the dimension belongs to the wing not on
    // the tab, Apply stores only the shown wing and the value just written stays.
    Frame->LoadControls();
    Frame->Apply();
  } else {
    // With no panel on this document nobody else sends the notice, so it is sent from here.
    Document->StructureChanged();
  }
  Refresh();
  if (Other) Other->Refresh();
}

void TLayer_Viziv_Kridla::DrawItemDimension(std::int32_t Item, std::int32_t Index) {
  if (!IsDimensionShown(Item, Index)) return;
  const std::vector<TVizivWingDimension> dims = Dimensions();
  if (Index < 0 || Index >= static_cast<std::int32_t>(dims.size())) return;
  const TVizivWingDimension& d = dims[static_cast<std::size_t>(Index)];
  DrawDimensionLine(d.A, d.B, d.Vertical, Settings->BarvaPodrobneKoty);
}

TLayer_Viziv_Kridla_Pudorys::TLayer_Viziv_Kridla_Pudorys(TPolyCollectionAdapter* Adapter)
    : TLayer_Viziv_Kridla(Adapter) {
  Settings = std::make_unique<TNastaveniViziv_Kridla>();
}

void TLayer_Viziv_Kridla_Pudorys::DrawBody(TWorld& World) {
  const TVizivGeometrie& g = Document->GetGeometrie();
  World.SetPenColor(WingColour());
  const TUnitsValue base = VizivThinPen(World);
  // With an asymmetric type and the panel attached, the wing on the current tab is drawn thick and
  // the other thin. A footing line carries the same side as its wing and is thickened with it.
  const bool marked = Asymmetric(g.TypKridla) && Frame;
  const bool right = RightTab();
  for (const TVizivWingPlanLine& line : VizivWingPlan(g)) {
    // The width is set anew for each line, so that no line inherits the one chosen for the line
    // before it.
    if (g.TypKridla == TVizivGeometrie::kBezKridel)
      World.SetPenWidth(TUnitsValue{2 * kVizivThickLine, unMM});
    else if (marked)
      World.SetPenWidth(TUnitsValue{line.Right == right ? kVizivThickLine : kVizivThinLine, unMM});
    else
      World.SetPenWidth(base);
    World.PolylinePts(dfPen, line.Points, line.Closed);
  }
}

std::vector<TVizivWingDimension> TLayer_Viziv_Kridla_Pudorys::Dimensions() {
  std::vector<TVizivWingDimension> d;
  if (!Document) return d;
  TVizivGeometrie& g = Document->GetGeometrie();
  const double xb = VizivPlanBackFace(g);
  const double L = g.SirkaOpery, F = g.SirkaZakladu, c = std::fabs(F - L) / 2;
  // Min and IncludeMin are not set here, so the plan's dimensions keep the defaults of
  // TVizivWingDimension. For an asymmetric type both wings are listed, whichever tab is chosen.
  auto dim = [](double* Field, TXYPt A, TXYPt B, bool Vertical, double Max) {
    TVizivWingDimension x;
    x.Field = Field, x.A = A, x.B = B, x.Vertical = Vertical, x.Max = Max;
    return x;
  };
  const std::int32_t type = g.TypKridla;
  const bool asym = Asymmetric(type);
  // A wing leaves the earth pressure its least length beside the wings.
  auto tL = [&] { return dim(&g.tL, {xb, L}, {xb, L - g.tL}, true, g.NejvetsiTloustkaKridla(false)); };
  auto tP = [&] { return dim(&g.tP, {xb, g.tP}, {xb, 0}, true, g.NejvetsiTloustkaKridla(true)); };
  switch (type) {
    case TVizivGeometrie::kZavesenaSym: d.push_back(tL()); break;
    case TVizivGeometrie::kZavesenaAsym:
      d.push_back(tL());
      d.push_back(tP());
      break;
    case TVizivGeometrie::kRovnobeznaSym:
    case TVizivGeometrie::kRovnobeznaAsym:
      d.push_back(dim(&g.d1L, {g.d1L, L + c}, {0, L + c}, false, kMaxFieldLength));
      // The two wings' footings share the footing's length. With F = 12 a symmetric pair may have
      // 6 each, while an asymmetric left one beside d2P = 5 may have 7.
      d.push_back(dim(&g.d2L, {g.d1L, L + c - g.d2L}, {g.d1L, L + c}, true, asym ? F - g.d2P : F / 2));
      d.push_back(tL());
      if (asym) {
        d.push_back(dim(&g.d1P, {0, -c}, {g.d1P, -c}, false, kMaxFieldLength));
        d.push_back(dim(&g.d2P, {g.d1P, -c}, {g.d1P, -c + g.d2P}, true, F - g.d2L));
        d.push_back(tP());
      }
      break;
    case TVizivGeometrie::kBezKridel:
      // The ends match the centred line VizivWingPlan draws, and the loaded length cannot exceed
      // the abutment's own.
      d.push_back(dim(&g.SirkaZeminy, {xb, (L - g.SirkaZeminy) / 2}, {xb, (L + g.SirkaZeminy) / 2}, true, L));
      break;
    default: RaiseInternalError(kUnit, 1);
  }
  return d;
}

TLayer_Viziv_Kridla_Rez::TLayer_Viziv_Kridla_Rez(TPolyCollectionAdapter* Adapter) : TLayer_Viziv_Kridla(Adapter) {
  Settings = std::make_unique<TNastaveniViziv_Kridla>();
}

void TLayer_Viziv_Kridla_Rez::DrawBody(TWorld& World) {
  const TVizivGeometrie& g = Document->GetGeometrie();
  TVizivFaze* stage = Document->GetAktVizivFaze();
  // Without a stage there is no outline to attach the wing to, and the type without wings has
  // nothing to show in the section.
  if (g.TypKridla == TVizivGeometrie::kBezKridel || !stage) return;
  const TXYPtList& outline = stage->GetKonstrukce().GetObrys();
  // The footing below starts at the outline's sixth point, so an outline that is empty or too
  // short must not get that far.
  if (outline.GetCount() < 13) return;
  const bool right = RightTab();
  World.SetPenColor(WingColour());
  if (Asymmetric(g.TypKridla) && Frame && Active()) World.SetPenWidth(TUnitsValue{kVizivThickLine, unMM});
  // The layer owns the wing's outline only while it draws it.
  const std::unique_ptr<THXPolygon> wing = VizivWingPolygon(outline, g, !right);
  std::vector<TXYPt> points;
  // The polygon's index starts at its own base and the last index is included, hence the <= in the
  // condition.
  for (std::int32_t i = wing->GetBaseIndex(); i <= wing->GetLastIndex(); ++i) points.push_back(wing->GetPoint(i));
  World.PolylinePts(dfPen, points, true);
  if (Extended(g.TypKridla)) {
    // The sixth point is counted from the base index, whatever that is, not from 0.
    const TXYPt p6 = outline.GetPoint(outline.GetBaseIndex() + 5);
    const double d1 = VizivWingFields(g, !right).d1;
    // The extension keeps the depth k3 and is left open towards the abutment. With p6 = (0, 4), d1
    // = 2 and k3 = 0.8 it runs (0, 4), (2, 4), (2, 4.8), (0, 4.8).
    const std::vector<TXYPt> footing{p6, {p6.X + d1, p6.Y}, {p6.X + d1, p6.Y + g.Rez.k3}, {p6.X, p6.Y + g.Rez.k3}};
    World.PolylinePts(dfPen, footing, false);
  }
}

std::vector<TVizivWingDimension> TLayer_Viziv_Kridla_Rez::Dimensions() {
  std::vector<TVizivWingDimension> d;
  if (!Document) return d;
  TVizivGeometrie& g = Document->GetGeometrie();
  // The dimensions follow the panel's tab only while the layer is the one being entered.
  const WingRefs w = Refs(g, RightTab() && Active());
  const double a1 = *w.a1, a2 = *w.a2, v1 = *w.v1, v2 = *w.v2;
  // The suspended wing's two heights together may take at most this much: with top = 5 and v2 =
  // 1.5, v1 may reach 3.5.
  const double top = g.Rez.k1 + g.Rez.k7;
  auto dim = [](double* Field, TXYPt A, TXYPt B, bool Vertical, double Max, bool IncludeMin) {
    TVizivWingDimension x;
    x.Field = Field, x.A = A, x.B = B, x.Vertical = Vertical, x.Max = Max, x.Min = 0, x.IncludeMin = IncludeMin;
    return x;
  };
  if (Suspended(g.TypKridla)) {
    // Zero is allowed for a length only while its partner is not zero, so that a1 + a2 and v1 + v2
    // cannot both parts become 0. UpdateRanges sets the same condition on the panel's edits; the
    // two must be changed together.
    d.push_back(dim(w.a1, {a1, v1 + v2}, {0, v1 + v2}, false, kMaxFieldLength, NotZero(a2)));
    d.push_back(dim(w.a2, {a1 + a2, v1 + v2}, {a1, v1 + v2}, false, kMaxFieldLength, NotZero(a1)));
    d.push_back(dim(w.v1, {a1 + a2, 0}, {a1 + a2, v1}, true, top - v2, NotZero(v2)));
    d.push_back(dim(w.v2, {a1 + a2, v1}, {a1 + a2, v1 + v2}, true, top - v1, NotZero(v1)));
  } else if (Extended(g.TypKridla)) {
    // The extended wing has only its length here; its footing and thickness are dimensioned in the
    // plan.
    d.push_back(dim(w.s, {0, 0}, {*w.s, 0}, false, kMaxFieldLength, false));
  }
  return d;
}

// --- Panel ------------------------------------------------------------------------------------------

TSubForm_Viziv_Kridla::TSubForm_Viziv_Kridla(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("TSubForm_Viziv_Kridla"));
  setWindowTitle(Q("Geometrie"));
  setMinimumSize(660, 180);
  RB_TypKridla = new QGroupBox(Q("Typ křídla"), this);
  RB_TypKridla->setObjectName(QStringLiteral("RB_TypKridla"));
  RB_TypKridla->setGeometry(4, 4, 200, 150);
  group_ = new QButtonGroup(this);
  // A button's position is its type number: GetWingType returns it, and LoadControls picks the
  // button by TypKridla. The order must therefore follow the values of the wing types.
  const char* items[] = {"Zavěšené &souměrné", "Zavěšené &nesouměrné", "Prodloužené sy&metrické",
                         "Prodloužené n&esymetrické", "Nez&adávat"};
  for (int i = 0; i < 5; ++i) {
    auto* b = new QRadioButton(Q(items[i]), RB_TypKridla);
    b->setGeometry(8, 20 + i * 25, 188, 22);
    group_->addButton(b, i);
    TypeItems.push_back(b);
    // The clicked signal comes from the user only, so setChecked in LoadControls does not start a
    // change of type.
    connect(b, &QRadioButton::clicked, this, [this] { TypeClick(); });
  }
  auto* tabs = new QWidget(this);
  tabs->setObjectName(QStringLiteral("TC_GeometrieKridla_Area"));
  tabs->setGeometry(210, 4, 230, 124);
  TC_GeometrieKridla = new QTabBar(tabs);
  TC_GeometrieKridla->setObjectName(QStringLiteral("TC_GeometrieKridla"));
  TC_GeometrieKridla->setGeometry(0, 0, 230, 24);
  // Unlike clicked, currentChanged also comes when code adds, removes or selects tabs, which is
  // why ArrangeControls sets Updating while it rebuilds them.
  connect(TC_GeometrieKridla, &QTabBar::currentChanged, this, [this] { TabChanged(); });
  // The suspended wing's dimensions from 0, the others from 5 cm, as the geometry's reader holds them.
  const TEntryRange& fromZero = TVizivGeometrie::kRozmerOdNulyRange;
  const TEntryRange& dimension = TVizivGeometrie::kRozmerRange;
  // Builds a row of label, edit and unit. Labels, when given, receives the label and the unit, for
  // rows that have to be hidden on their own; the other rows vanish with their panel.
  auto edit = [this](QWidget* Owner, const char* Name, const char* Caption, int X, int Y, const TEntryRange& Range,
                     std::vector<QWidget*>* Labels = nullptr) {
    auto* label = new TIndexLabel(Owner);
    label->SetCaption(Q(Caption));
    label->setGeometry(X, Y + 2, 30, 17);
    auto* e = new TFloatEdit(Owner);
    e->setObjectName(QString::fromLatin1(Name));
    e->setGeometry(X + 32, Y, 60, 21);
    // This is the first range only. UpdateRanges later replaces it with one that follows the
    // geometry and keeps the format set here.
    QuantityEntry(e, ql_unit::kMainLength, {.Places = 11, .DecPlaces = 2, .Range = FieldRange(Range)});
    e->SetCapturedEnter(true);
    e->OnChangedValue = [this](TCustomTextEdit*) { ValueChanged(); };
    auto* unit = new TIndexLabel(Owner);
    unit->SetCaption(QString::fromStdString(BracketedUnit(ql_unit::kMainLength)));
    unit->setGeometry(X + 94, Y + 2, 20, 17);
    if (Labels) *Labels = {label, unit};
    return e;
  };
  // The three panels lie on each other inside the tab control.
  for (QWidget** panel : {&PN_1, &PN_2, &PN_3}) {
    *panel = new QWidget(tabs);
    (*panel)->setGeometry(3, 26, 224, 56);
  }
  PN_1->setObjectName(QStringLiteral("PN_1"));
  PN_2->setObjectName(QStringLiteral("PN_2"));
  PN_3->setObjectName(QStringLiteral("PN_3"));
  FE_a1 = edit(PN_1, "FE_a1", "a\\_1\\- :", 0, 2, fromZero);
  FE_a2 = edit(PN_1, "FE_a2", "a\\_2\\- :", 0, 30, fromZero);
  FE_v1 = edit(PN_1, "FE_v1", "v\\_1\\- :", 112, 2, fromZero);
  FE_v2 = edit(PN_1, "FE_v2", "v\\_2\\- :", 112, 30, fromZero);
  FE_s = edit(PN_2, "FE_s", "s :", 0, 2, dimension);
  FE_d1 = edit(PN_2, "FE_d1", "d\\_1\\- :", 112, 2, dimension);
  FE_d2 = edit(PN_2, "FE_d2", "d\\_2\\- :", 112, 30, dimension);
  auto* soil = new QLabel(Q("Délka opěry pro zatížení zeminou :"), PN_3);
  soil->setGeometry(0, 4, 224, 17);
  FE_SirkaZeminy = edit(PN_3, "FE_SirkaZeminy", "b :", 0, 26, dimension);
  // The thickness belongs to suspended and extended wings alike, so it lies on the tab area itself
  // and not in one of the panels that are switched.
  FE_t = edit(tabs, "FE_t", "t :", 3, 88, dimension, &LabelsT);
  CB_RedukProDimenzaci = new QCheckBox(Q("&Redukovat pro dimenzaci"), this);
  CB_RedukProDimenzaci->setObjectName(QStringLiteral("CB_RedukProDimenzaci"));
  CB_RedukProDimenzaci->setGeometry(4, 156, 180, 20);
  connect(CB_RedukProDimenzaci, &QCheckBox::clicked, this, [this] { ValueChanged(); });
  auto* reduk = new QLabel(Q("Reduk. délka spáry\npro dimenzaci :"), this);
  reduk->setGeometry(210, 130, 120, 34);
  FE_RedukVyskaProDimenzaci = edit(this, "FE_RedukVyskaProDimenzaci", "", 310, 136, dimension, &LabelsReduk);
  // This must come after the call above, which assigns the whole list and would drop a label added
  // earlier.
  LabelsReduk.push_back(reduk);
  GB_Parametry = new QGroupBox(Q("Parametry křídel"), this);
  GB_Parametry->setObjectName(QStringLiteral("GB_Parametry"));
  GB_Parametry->setGeometry(444, 130, 212, 46);
  CB_DobetonovatKOpere = new QCheckBox(Q("Dobetonovat k opěře"), GB_Parametry);
  CB_DobetonovatKOpere->setObjectName(QStringLiteral("CB_DobetonovatKOpere"));
  CB_DobetonovatKOpere->setGeometry(8, 20, 210, 20);
  connect(CB_DobetonovatKOpere, &QCheckBox::clicked, this, [this] { ValueChanged(); });
  IM_Schema = new QLabel(this);
  IM_Schema->setObjectName(QStringLiteral("IM_Schema"));
  IM_Schema->setGeometry(444, 4, 212, 124);
}

// Gives -1 when no button is checked, a value ArrangeControls refuses.
std::int32_t TSubForm_Viziv_Kridla::GetWingType() const { return group_->checkedId(); }

bool TSubForm_Viziv_Kridla::RightWing() const {
  // A symmetric type has a single tab with index 0, so it always edits the left fields.
  return Asymmetric(GetWingType()) && TC_GeometrieKridla->currentIndex() == 1;
}

void TSubForm_Viziv_Kridla::SetDocument(TQLBase* ADocument) {
  // With the flag set, ArrangeControls skips its own loading and the structure notice: taking over
  // a document only shows it. A document of another kind becomes null, and the methods below then
  // do nothing.
  const velt::ScopedFlag updatingGuard(Updating);
  Document = dynamic_cast<TVizivBase*>(ADocument);
  if (Document) {
    LoadControls();
    ArrangeControls();
  }
}

void TSubForm_Viziv_Kridla::LoadControls() {
  if (!Document) return;
  const velt::ScopedFlag updatingGuard(Updating);
  TVizivGeometrie& g = Document->GetGeometrie();
  // The type is used as an index into the buttons, so it is checked first.
  if (g.TypKridla < 0 || g.TypKridla > 4) RaiseInternalError(kUnit, 1);
  // The button must be checked before the fields are read, because RightWing asks the panel for
  // the type. FE_RedukVyskaProDimenzaci is not filled here but in UpdateReduction, which also
  // handles its empty state.
  TypeItems[static_cast<std::size_t>(g.TypKridla)]->setChecked(true);
  if (g.TypKridla == TVizivGeometrie::kBezKridel) {
    FE_SirkaZeminy->SetValue(g.SirkaZeminy);
  } else {
    const WingRefs w = Refs(g, RightWing());
    FE_a1->SetValue(*w.a1);
    FE_a2->SetValue(*w.a2);
    FE_v1->SetValue(*w.v1);
    FE_v2->SetValue(*w.v2);
    FE_s->SetValue(*w.s);
    FE_d1->SetValue(*w.d1);
    FE_d2->SetValue(*w.d2);
    FE_t->SetValue(*w.t);
    CB_RedukProDimenzaci->setChecked(*w.redukOn);
    CB_DobetonovatKOpere->setChecked(g.DobetonovatKOpere);
  }
}

// Only the fields of the type in use are written. The dimensions of the other type stay in the
// geometry and are there again when the user goes back to it.
void TSubForm_Viziv_Kridla::StoreControls() {
  if (!Document) return;
  TVizivGeometrie& g = Document->GetGeometrie();
  g.TypKridla = GetWingType();
  if (g.TypKridla == TVizivGeometrie::kBezKridel) {
    g.SirkaZeminy = FE_SirkaZeminy->Value();
    return;
  }
  const WingRefs w = Refs(g, RightWing());
  if (Suspended(g.TypKridla)) {
    *w.a1 = FE_a1->Value();
    *w.a2 = FE_a2->Value();
    *w.v1 = FE_v1->Value();
    *w.v2 = FE_v2->Value();
  } else {
    *w.s = FE_s->Value();
    *w.d1 = FE_d1->Value();
    *w.d2 = FE_d2->Value();
  }
  *w.t = FE_t->Value();
  *w.redukOn = CB_RedukProDimenzaci->isChecked();
  // While disabled, the edit holds the unset value from UpdateReduction, which must not overwrite
  // the stored length. When the box has just been ticked the edit is still disabled, so the old
  // length survives and UpdateReduction then shows it.
  if (FE_RedukVyskaProDimenzaci->isEnabled()) *w.reduk = FE_RedukVyskaProDimenzaci->Value();
  g.DobetonovatKOpere = CB_DobetonovatKOpere->isChecked();
}

void TSubForm_Viziv_Kridla::ArrangeControls() {
  if (!Document) return;
  TVizivGeometrie& g = Document->GetGeometrie();
  // Reached with the flag clear when the panel is shown; SetDocument and TypeClick come with it
  // set and do their own loading.
  if (!Updating) {
    LoadControls();
    // Showing the frame changes nothing the user made.
    const bool modified = Document->GetModified();
    Document->StructureChanged();
    Document->SetModified(modified);
  }
  const std::int32_t type = GetWingType();
  if (type < 0 || type > 4) RaiseInternalError(kUnit, 1);
  // Removing and adding tabs emits currentChanged. Without the flag TabChanged would load the
  // controls from a half-built tab bar.
  velt::ScopedFlag tabsGuard(Updating);
  // The chosen tab is remembered before the tabs go, so that rearranging an asymmetric type leaves
  // the user on the same wing. Coming from any other type, the left wing is shown.
  const int tab = TC_GeometrieKridla->currentIndex();
  while (TC_GeometrieKridla->count() > 0) TC_GeometrieKridla->removeTab(0);
  if (Asymmetric(type)) {
    TC_GeometrieKridla->addTab(Q("Levé křídlo"));
    TC_GeometrieKridla->addTab(Q("Pravé křídlo"));
    TC_GeometrieKridla->setCurrentIndex(tab == 1 ? 1 : 0);
  } else if (type != TVizivGeometrie::kBezKridel) {
    TC_GeometrieKridla->addTab(Q("Geometrie křídel"));
  }
  tabsGuard.Release();
  IM_Schema->setPixmap(QPixmap::fromImage(VizivWingsPicture(type, 212, 124)));
  const bool suspended = Suspended(type), extended = Extended(type);
  PN_1->setVisible(suspended);
  PN_2->setVisible(extended);
  PN_3->setVisible(type == TVizivGeometrie::kBezKridel);
  for (QWidget* w : std::initializer_list<QWidget*>{FE_a1, FE_a2, FE_v1, FE_v2}) w->setEnabled(suspended);
  for (QWidget* w : std::initializer_list<QWidget*>{FE_s, FE_d1, FE_d2}) w->setEnabled(extended);
  const bool wings = suspended || extended;
  FE_t->setVisible(wings);
  FE_t->setEnabled(wings);
  for (QWidget* w : LabelsT) w->setVisible(wings);
  CB_RedukProDimenzaci->setVisible(wings);
  FE_RedukVyskaProDimenzaci->setVisible(wings);
  for (QWidget* w : LabelsReduk) w->setVisible(wings);
  // This comes before the forced case below, which disables the group again so that the user
  // cannot untick the box.
  GB_Parametry->setEnabled(wings);
  // Extended wings and the shapes with an offset back face are always cast up to the abutment.
  if (extended || g.Rez.TypOpery == 2 || g.Rez.TypOpery == 4) {
    g.DobetonovatKOpere = true;
    velt::ScopedFlag updatingGuard(Updating);
    CB_DobetonovatKOpere->setChecked(true);
    updatingGuard.Release();
    GB_Parametry->setEnabled(false);
  }
  UpdateReduction();
  UpdateRanges();
}

// The bounds come from the current geometry, and one field's value limits another's, so this runs
// after each store, change of type and change of tab.
void TSubForm_Viziv_Kridla::UpdateRanges() {
  if (!Document) return;
  TVizivGeometrie& g = Document->GetGeometrie();
  const std::int32_t type = GetWingType();
  const double L = g.SirkaOpery, F = g.SirkaZakladu;
  const bool right = RightWing();
  const WingRefs w = Refs(g, right);
  const bool asym = Asymmetric(type);
  // The wing not on the tab limits the one being edited: with F = 12 and the other d2 = 5, this
  // one may reach 7.
  const double d2Other = right ? g.d2L : g.d2P;
  // A wing leaves the earth pressure its least length beside the wings.
  Limit(FE_t, 0.05, true, g.NejvetsiTloustkaKridla(right));
  Limit(FE_d1, 0.05, true, kMaxFieldLength);
  Limit(FE_d2, 0.05, true, asym ? F - d2Other : F / 2);
  Limit(FE_SirkaZeminy, 0.05, true, L);
  Limit(FE_RedukVyskaProDimenzaci, 0.05, true, g.Rez.k1 + g.Rez.k2 + g.Rez.k7);
  if (Suspended(type)) {
    const double top = g.Rez.k1 + g.Rez.k7;
    // a1 and a2 may not both be 0, nor v1 and v2.
    Limit(FE_a1, 0, NotZero(*w.a2), kMaxFieldLength);
    Limit(FE_a2, 0, NotZero(*w.a1), kMaxFieldLength);
    // With top = 5 and v2 = 1.5, v1 may be 0 to 3.5; with v2 = 0 it may reach 5 but must be more
    // than 0.
    Limit(FE_v1, 0, NotZero(*w.v2), top - *w.v2);
    Limit(FE_v2, 0, NotZero(*w.v1), top - *w.v1);
  }
}

void TSubForm_Viziv_Kridla::UpdateReduction() {
  if (!Document) return;
  const WingRefs w = Refs(Document->GetGeometrie(), RightWing());
  const bool on = *w.redukOn;
  FE_RedukVyskaProDimenzaci->setEnabled(on);
  for (QWidget* l : LabelsReduk) l->setEnabled(on);
  // Unticked, the edit shows no value, but the length stays in the geometry and returns when the
  // box is ticked again.
  FE_RedukVyskaProDimenzaci->SetValue(on ? *w.reduk : UnsetDouble());
}

void TSubForm_Viziv_Kridla::Apply() {
  if (!Document) return;
  // The loading below sets the edits' values, and without the flag each could start ValueChanged
  // again.
  const velt::ScopedFlag updatingGuard(Updating);
  StoreControls();
  Document->StructureChanged();
  // The controls are read back after the notice, so they show what the geometry holds then. The
  // ranges come last, as they depend on the values just stored.
  LoadControls();
  UpdateReduction();
  UpdateRanges();
}

void TSubForm_Viziv_Kridla::InvalidateLayers() {
  for (TLayer_Viziv_Kridla* l : {LayerPudorys, LayerRez})
    if (l) l->Invalidate();
}

void TSubForm_Viziv_Kridla::RefreshLayers() {
  for (TLayer_Viziv_Kridla* l : {LayerPudorys, LayerRez})
    if (l) l->Refresh();
}

void TSubForm_Viziv_Kridla::ValueChanged() {
  if (Updating || !Document) return;
  InvalidateLayers();
  Apply();
  RefreshLayers();
}

void TSubForm_Viziv_Kridla::TypeClick() {
  if (Updating || !Document) return;
  const velt::ScopedFlag updatingGuard(Updating);
  TVizivGeometrie& g = Document->GetGeometrie();
  // Wings that the abutment's length cannot hold beside the earth pressure are not taken: the
  // message names the length to change, and the type in use stays.
  if (const std::int32_t type = GetWingType(); g.SirkaOpery < g.NejmensiSirkaOpery(type)) {
    char text[256];
    std::snprintf(text, sizeof text,
                  "Křídla tloušťky %.2f m se na délku opěry %.2f m nevejdou: zemní tlak potřebuje délku "
                  "alespoň %.2f m. Zvětšete \"Délka opěry\" (Geometrie) alespoň na %.2f m.",
                  g.DelkaKridel(type), g.SirkaOpery, TVizivGeometrie::kNejmensiZatizenaDelka,
                  g.NejmensiSirkaOpery(type));
    velt::AppMessageDlg(text, velt::mkError, velt::mbOK, 0, -1);
    // Puts the button back to the type in use; setChecked emits no clicked, so this does not come
    // back here.
    TypeItems[static_cast<std::size_t>(g.TypKridla)]->setChecked(true);
    return;
  }
  InvalidateLayers();
  // Only the type is stored, not the edits: coming from the type without wings, they need not hold
  // the wing's values, as LoadControls does not fill them for that type.
  g.TypKridla = GetWingType();
  // The results wait for the next change of a value, but the new type is the document's now.
  Document->SetModified(true);
  // The tabs must be arranged before the loading, because RightWing reads the current tab to
  // choose the wing.
  ArrangeControls();
  LoadControls();
  UpdateReduction();
  UpdateRanges();
  RefreshLayers();
}

void TSubForm_Viziv_Kridla::TabChanged() {
  if (Updating || !Document) return;
  // Nothing is stored on a change of tab, as each edit was applied when it changed. The layers are
  // redrawn because the thick lines and the wing in the section follow the tab.
  InvalidateLayers();
  const velt::ScopedFlag updatingGuard(Updating);
  LoadControls();
  RefreshLayers();
  UpdateReduction();
  UpdateRanges();
}

void TSubForm_Viziv_Kridla::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  // The abutment's shape and lengths may have changed while the panel was hidden, so limits and
  // forced settings are worked out anew at each showing.
  ArrangeControls();
}

QImage VizivWingsPicture(std::int32_t WingType, int Width, int Height) {
  QImage image(Width, Height, QImage::Format_RGB32);
  image.fill(Qt::white);
  // Only the type is set on a default geometry, so the picture shows a sample wing and does not
  // follow the document's dimensions.
  TVizivGeometrie g;
  g.TypKridla = WingType;
  const TVizivPlan plan = VizivPlan(g);
  std::vector<TVizivWingPlanLine> lines = VizivWingPlan(g);
  TVizivWingPlanLine body;
  body.Closed = true;
  body.Points = {{plan.Body.X1, plan.Body.Y1}, {plan.Body.X2, plan.Body.Y1}, {plan.Body.X2, plan.Body.Y2},
                 {plan.Body.X1, plan.Body.Y2}};
  // The body must be added last: the loop below recognises it by its place and gives it its own
  // colour.
  lines.push_back(body);
  double minX = 1e99, maxX = -1e99, minY = 1e99, maxY = -1e99;
  for (const auto& l : lines)
    for (const TXYPt& p : l.Points)
      minX = std::min(minX, p.X), maxX = std::max(maxX, p.X), minY = std::min(minY, p.Y), maxY = std::max(maxY, p.Y);
  // The smaller scale keeps the proportions. In 212 by 124 pixels the drawing may take 127.2 by
  // 105.4, so a plan of 6 by 10 gets min(21.2, 10.54) = 10.54 pixels per metre. The space left on
  // the right is for the names.
  const double scale = std::min(Width * 0.6 / (maxX - minX), Height * 0.85 / (maxY - minY));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // The drawing starts 6 pixels from the left edge and is centred vertically.
  auto P = [&](TXYPt p) { return QPointF(6 + (p.X - minX) * scale, (Height - (maxY - minY) * scale) / 2 + (p.Y - minY) * scale); };
  for (const auto& l : lines) {
    painter.setPen(QPen(&l == &lines.back() ? QColor(0, 0, 160) : QColor(0, 128, 0), 1.5));
    QPolygonF polygon;
    for (const TXYPt& p : l.Points) polygon << P(p);
    if (l.Closed)
      painter.drawPolygon(polygon);
    else
      painter.drawPolyline(polygon);
  }
  const char* names = Suspended(WingType)   ? "a1 a2 v1 v2 t"
                      : Extended(WingType) ? "s d1 d2 t"
                                           : "b";
  painter.setPen(Qt::black);
  QFont font = painter.font();
  font.setPixelSize(11);
  painter.setFont(font);
  // The names stand 15 pixels apart, so the longest list, with five, ends at 76.
  int y = 16;
  for (const QString& name : QString::fromLatin1(names).split(QLatin1Char(' '))) {
    painter.drawText(QPointF(Width * 0.72, y), name);
    y += 15;
  }
  return image;
}

// --- Settings pages ---------------------------------------------------------------------------------

TSubForm_NastaveniViziv_KridlaRez::TSubForm_NastaveniViziv_KridlaRez(TLayer_Viziv_Kridla_Rez* Layer,
                                                                     TQLBase* Document, QWidget* Parent)
    : TSubForm_NastaveniRadky(Q("Kreslení křídel"), Layer, Document,
                              {{"Křídla:", nullptr, &Layer->Settings->BarvaKridla},
                               {"Podrobné kóty:", &Layer->Settings->PodrobneKoty, &Layer->Settings->BarvaPodrobneKoty}},
                              Parent) {}

// The rows take addresses inside the layer's settings, so the layer must already have them; both
// layer constructors create them.
TSubForm_NastaveniViziv_KridlaPudorys::TSubForm_NastaveniViziv_KridlaPudorys(TLayer_Viziv_Kridla_Pudorys* Layer,
                                                                             TQLBase* Document, QWidget* Parent)
    : TSubForm_NastaveniRadky(Q("Kreslení křídel"), Layer, Document,
                              {{"Podrobné kóty:", &Layer->Settings->PodrobneKoty, &Layer->Settings->BarvaPodrobneKoty}},
                              Parent) {}
