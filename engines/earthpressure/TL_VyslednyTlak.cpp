/*
 * Adds the pressure diagrams of the computed forces into one horizontal and one vertical diagram,
 * finds the resultants with their point of action, and prints the tables. A diagram is a list of
 * points with the depth in X and the pressure in Y; a step is two points at one depth, so each
 * reading must say from which side it comes. ComputeResultingPressure folds the forces in list
 * order through AddDiagrams, carries the negative part of the active pressure from force to force,
 * and leaves the integration to DiagramResultant. It also replaces horizontal diagrams of the
 * forces themselves, so the diagrams as first built are gone afterwards.
 */
#include "TL_VyslednyTlak.h"

#include "GeomFramework.h"
#include "OutputStyles.h"
#include "QL_ReportItem.h"
#include "String_Common.h"
#include "TL_ReportValues.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

namespace {

// Report texts: see VyslednyTlakCzechTexts (k from 1).
std::string OutText(std::int32_t N) { return velt::ReportText(TlakIncTextBase + velt::tl::kVyslednyTlakTexts + N); }

// Section kinds of the result report.
constexpr std::int32_t kSectionResultingPressure = 19;
constexpr std::int32_t kSectionResultingForces = 5;
constexpr std::int32_t kSectionForces = 3;

// Two depths closer than this are one depth of a diagram.
constexpr double kSameDepth = 1e-9;
// The minimum dimensioning pressure as a part of the vertical geostatic stress.
constexpr double kMinimumPressureRatio = 0.2;

bool SameDepth(double A, double B) { return std::fabs(A - B) <= kSameDepth; }

// The value of a diagram at depth D, approached from above (Below false) or from below; 0 outside
// its depth range, so that a diagram steps from 0 at its ends.
double ValueAt(std::span<const TXYPt> p, double D, bool Below) {
  // For the points (0, 0), (2, 10), (2, 4), (5, 7), depth 2 reads 10 from above and 4 from below,
  // and depth 3.5 reads 5.5 from either side. Depth 5 reads 7 from above and 0 from below, where
  // the diagram has ended.
  const std::size_t n = p.size();
  if (n == 0 || D < p[0].X - kSameDepth || D > p[n - 1].X + kSameDepth) return 0.0;
  std::size_t first = n, last = n;
  // Finds the whole run of points at this depth: its first point holds the value reached from
  // above, its last the value from below.
  for (std::size_t i = 0; i < n; ++i)
    if (SameDepth(p[i].X, D)) {
      if (first == n) first = i;
      last = i;
    }
  if (first != n) {
    if (Below) return last == n - 1 ? 0.0 : p[last].Y;
    return first == 0 ? 0.0 : p[first].Y;
  }
  // The strict comparisons exclude segments of zero length, so the interpolation does not divide
  // by zero.
  for (std::size_t i = 0; i + 1 < n; ++i)
    if (p[i].X < D && D < p[i + 1].X) return p[i].Y + (D - p[i].X) / (p[i + 1].X - p[i].X) * (p[i + 1].Y - p[i].Y);
  return 0.0;
}

// ValueAt for a run of depths that never decreases: the cursor remembers where the last depth
// was found, so walking a whole diagram costs one pass instead of one scan per depth. The answers
// are those of ValueAt to the bit. A diagram whose depths are not in order (none of the engine's)
// is read by ValueAt itself.
class TDiagramCursor {
 public:
  // Holds a view of the list, which must outlive the cursor and must not gain or lose points
  // meanwhile. Comparing a depth with itself is false for NaN, so such a diagram also falls back
  // to scanning.
  explicit TDiagramCursor(const TXYPtList& L) : p_(velt::Pts(L)) {
    for (std::size_t i = 0; i < p_.size() && sorted_; ++i) sorted_ = p_[i].X == p_[i].X && (i == 0 || p_[i].X >= p_[i - 1].X);
  }

  // The values from above and from below at one depth.
  void AtBoth(double D, double& Above, double& Below) {
    const std::size_t n = p_.size();
    // A depth smaller than the previous one is answered by a scan and leaves the cursor where it
    // was, so a later larger depth still finds its place.
    if (!sorted_ || D < last_) {
      Above = Scan(D, false);
      Below = Scan(D, true);
      return;
    }
    last_ = D;
    if (n == 0 || D < p_[0].X - kSameDepth || D > p_[n - 1].X + kSameDepth) {
      Above = Below = 0.0;
      return;
    }
    while (k_ < n && p_[k_].X < D - kSameDepth) ++k_;
    if (k_ < n && SameDepth(p_[k_].X, D)) {
      // k_ stays on the first point of the run, so the same depth can be asked again; the end of
      // the run is sought with a local index.
      Above = k_ == 0 ? 0.0 : p_[k_].Y;
      std::size_t last = k_;
      while (last + 1 < n && SameDepth(p_[last + 1].X, D)) ++last;
      Below = last == n - 1 ? 0.0 : p_[last].Y;
      return;
    }
    if (k_ == 0 || k_ >= n) {
      Above = Scan(D, false);
      Below = Scan(D, true);
      return;
    }
    // Point k_ lies deeper than D and point k_ - 1 higher, each by more than kSameDepth, so the
    // segment has a length to divide by.
    const std::size_t i = k_ - 1;
    Above = Below = p_[i].Y + (D - p_[i].X) / (p_[i + 1].X - p_[i].X) * (p_[i + 1].Y - p_[i].Y);
  }

  // The one-sided form of AtBoth; a change to the search or to the end rules belongs in both, and
  // in ValueAt.
  double At(double D, bool Below) {
    const std::size_t n = p_.size();
    if (!sorted_ || D < last_) return Scan(D, Below);
    last_ = D;
    if (n == 0 || D < p_[0].X - kSameDepth || D > p_[n - 1].X + kSameDepth) return 0.0;
    // In depth order the points within kSameDepth of D are one run, starting at the first point
    // not above D - kSameDepth.
    while (k_ < n && p_[k_].X < D - kSameDepth) ++k_;
    if (k_ < n && SameDepth(p_[k_].X, D)) {
      if (!Below) return k_ == 0 ? 0.0 : p_[k_].Y;
      std::size_t last = k_;
      while (last + 1 < n && SameDepth(p_[last + 1].X, D)) ++last;
      return last == n - 1 ? 0.0 : p_[last].Y;
    }
    // No point at D: D lies inside the segment that ends at k (k > 0, since D is below the first
    // point by more than kSameDepth).
    if (k_ == 0 || k_ >= n) return Scan(D, Below);
    const std::size_t i = k_ - 1;
    return p_[i].Y + (D - p_[i].X) / (p_[i + 1].X - p_[i].X) * (p_[i + 1].Y - p_[i].Y);
  }

 private:
  double Scan(double D, bool Below) const;

  std::span<const TXYPt> p_;
  bool sorted_ = true;
  std::size_t k_ = 0;
  // Minus infinity lets the first depth asked, negative ones included, go through the cursor.
  double last_ = -std::numeric_limits<double>::infinity();
};

double TDiagramCursor::Scan(double D, bool Below) const { return ValueAt(p_, D, Below); }

// Whether point J of a list reads other diagrams from below: the upper point of a step reads from
// above, the lower from below; the first point from below and the last from above.
bool ReadsFromBelow(const TXYPtList& L, std::int32_t J) {
  const auto p = velt::Pts(L);
  const std::size_t j = static_cast<std::size_t>(J), n = p.size();
  // For depths 0, 2, 2, 5 the answers are below, above, below, above. This test comes first, so
  // the middle one of three points at one depth reads from above. A point inside the diagram
  // without a step reads from below, where both sides agree unless the other diagram steps there.
  if (j + 1 < n && SameDepth(p[j + 1].X, p[j].X)) return false;
  if (j > 0 && SameDepth(p[j - 1].X, p[j].X)) return true;
  return j + 1 < n;
}

// The value of Diagram at point J of Points, on the side that point stands for.
double ValueAtPoint(const TXYPtList& Diagram, const TXYPtList& Points, std::int32_t J) {
  return ValueAt(velt::Pts(Diagram), velt::Pts(Points)[static_cast<std::size_t>(J)].X, ReadsFromBelow(Points, J));
}

// Builds a new list with the same depths and leaves the source alone. Only the points are mapped,
// so clipping is exact only where a sign change already has a point at zero; WithZeroCrossings
// supplies those.
std::unique_ptr<TXYPtList> Mapped(const TXYPtList& L, double (*F)(double)) {
  auto out = std::make_unique<TXYPtList>();
  out->SetCapacity(L.GetCount());
  for (const TXYPt& p : velt::Pts(L)) out->Add(TXYPt{p.X, F(p.Y)});
  return out;
}
double Positive(double Y) { return std::max(0.0, Y); }
double Negative(double Y) { return std::min(0.0, Y); }
double Zero(double) { return 0.0; }

// Inserts the zero crossings where consecutive values change sign.
std::unique_ptr<TXYPtList> WithZeroCrossings(const TXYPtList& L) {
  auto out = std::make_unique<TXYPtList>();
  const auto p = velt::Pts(L);
  out->SetCapacity(static_cast<std::int32_t>(2 * p.size()));
  for (std::size_t i = 0; i < p.size(); ++i) {
    out->Add(p[i]);
    // The threshold skips pairs that are zero to within rounding, which would add needless points.
    // A product below it means opposite signs, so the divisor is not 0: from (1, -4) to (3, 6) the
    // crossing is 1 + 2 * (-4) / (-10) = 1.8.
    if (i + 1 < p.size() && p[i].Y * p[i + 1].Y < -1e-6) {
      const double z = p[i].X + (p[i + 1].X - p[i].X) * p[i].Y / (p[i].Y - p[i + 1].Y);
      out->Add(TXYPt{z, 0.0});
    }
  }
  return out;
}

double CoefficientAt(const TFloatList* Coefficients, std::int32_t I) {
  if (!Coefficients) return 1.0;
  const std::int32_t at = Coefficients->GetBaseIndex() + I - 1;
  if (!Coefficients->ValidIndex(at)) return 1.0;
  double value;
  Coefficients->GetItemTo(at, &value);
  return value;
}

// Only lengthens the list; coefficients already entered stay as they are, and a null list is left
// alone.
void AppendOnesUpTo(TFloatList* Coefficients, std::int32_t Count) {
  const double one = 1.0;
  while (Coefficients && Coefficients->GetCount() < Count) Coefficients->Add(&one);
}

void Line(velt::report::IVeltVystup* Doc, const std::string& Text) { Doc->WriteLine(Text.c_str()); }

velt::com::ComPtr<velt::report::IVeltVystup> NewSection(velt::report::IVeltVystup* Report, std::int32_t Text,
                                                       std::int32_t Kind) {
  velt::com::ComPtr<velt::report::IVeltVystup> section;
  velt::com::OleCheck(Report->AddSection(OutText(Text).c_str(), Kind, section.Put()));
  // Covers a call that reports success but hands back no section, so the callers can use the
  // result without a test.
  if (!section) throw velt::com::ComError(velt::com::E_FAIL);
  return section;
}

}  // namespace

namespace velt::tl {

// This name also serves as a key: ComputeResultingPressure recognizes the active pressure by
// comparing Nazev with it, so the force must have been named from the same text.
std::string AktivniTlakText() { return ReportText(TlakIncTextBase + 1); }

const std::vector<std::string>& VyslednyTlakCzechTexts() {
  // The position from 1 is the number given to OutText, which adds kVyslednyTlakTexts because
  // these texts share the TlakInc unit with others. Keep the order when changing a text.
  static const std::vector<std::string> texts{
      "Výsledný tlak",
      "Celkový tlak působící na konstrukci: ",
      "Výsledné síly",
      "Soudržnost zemin nebyla odečtena od tlaků vyvolaných přitížením.",
      "Při stanovení celkového tlaku byl uvaž. minimální dimenzační tlak Ta=0,2*Sigma,Z.",
      "Při stanovení tlaku bylo uvažováno vytvoření zemního klínu.",
      "Celkový vodorovný tlak působící na konstrukci = ",
      " kN/m",
      "Působiště vodorovné složky je v hloubce       = ",
      " m",
      "Celkový svislý tlak působící na konstrukci    = ",
      "Vzdál. těžiště svislé složky od vršku konstr. = ",
      "Bod ",
      "Hloubka ",
      "Vod.složka",
      "Svis. složka",
      "čís.",
      "  [m]   ",
      "  [kPa]  ",
      "    [kPa]",
      "Síly na konstr.",
      "Spočtené síly působící na konstrukci: ",
      "Název  ",
      "F,vod ",
      "Působiště",
      "F,svis",
      " Výpočtový",
      "       ",
      "[kN/m]",
      "  Z [m]  ",
      "  X [m]  ",
      " koeficient",
  };
  return texts;
}

// Evaluates FactorA * A + FactorB * B at each depth of either diagram, on both sides. With A = 10
// over 0 to 4, B = 5 over 2 to 6 and factors 1 and 2, the result is (0, 10), (2, 10), (2, 20), (4,
// 20), (4, 10), (6, 10). An empty diagram counts as 0, which is how a sum can start from an empty
// list.
std::unique_ptr<TXYPtList> AddDiagrams(const TXYPtList& A, double FactorA, const TXYPtList& B, double FactorB) {
  const auto pa = Pts(A), pb = Pts(B);
  // The depth list is working memory only; one per thread serves every call.
  thread_local std::vector<double> depths;
  // Sets the exact length for this call; the loops below overwrite every entry, so values left
  // from an earlier call do no harm.
  depths.resize(pa.size() + pb.size());
  // Diagrams run down the depth, so their depths only need merging; sorting the whole gives the
  // same sequence for any other.
  auto byDepth = [](const TXYPt& P, const TXYPt& Q) { return P.X < Q.X; };
  if (std::is_sorted(pa.begin(), pa.end(), byDepth) && std::is_sorted(pb.begin(), pb.end(), byDepth)) {
    std::size_t i = 0, j = 0, k = 0;
    while (i < pa.size() && j < pb.size()) depths[k++] = pb[j].X < pa[i].X ? pb[j++].X : pa[i++].X;
    while (i < pa.size()) depths[k++] = pa[i++].X;
    while (j < pb.size()) depths[k++] = pb[j++].X;
  } else {
    std::size_t k = 0;
    for (const TXYPt& p : pa) depths[k++] = p.X;
    for (const TXYPt& p : pb) depths[k++] = p.X;
    std::sort(depths.begin(), depths.end());
  }
  // Steps and depths shared by both diagrams collapse to one entry here; the two sides are
  // restored when the points are written.
  depths.erase(std::unique(depths.begin(), depths.end(), SameDepth), depths.end());
  auto out = std::make_unique<TXYPtList>();
  out->SetCapacity(static_cast<std::int32_t>(2 * depths.size()));
  TDiagramCursor ca(A), cb(B);
  for (std::size_t i = 0; i < depths.size(); ++i) {
    const double d = depths[i];
    double va_above, va_below, vb_above, vb_below;
    ca.AtBoth(d, va_above, va_below);
    cb.AtBoth(d, vb_above, vb_below);
    const double above = FactorA * va_above + FactorB * vb_above;
    const double below = FactorA * va_below + FactorB * vb_below;
    if (i == 0) {
      // The first depth gets only its value from below and the last only its value from above,
      // since the other side lies outside and would add a step from 0. A single depth has neither
      // neighbour and takes the larger value.
      out->Add(TXYPt{d, depths.size() == 1 ? std::max(above, below) : below});
    } else if (i + 1 == depths.size()) {
      out->Add(TXYPt{d, above});
    } else {
      out->Add(TXYPt{d, above});
      // A second point is written only for a real step, so smooth places do not collect
      // duplicates.
      if (std::fabs(above - below) > 1e-12) out->Add(TXYPt{d, below});
    }
  }
  return out;
}

// Integrates the positive part by trapezoids. Depth is measured from the first point of the
// diagram, not from depth 0. For (0, 0), (3, 30) the force is 45 and its depth 3 * (0 + 60) / (3 *
// 30) = 2.
void DiagramResultant(const TXYPtList& Diagram, double& Force, double& Depth) {
  Force = 0.0;
  double moment = 0.0;
  const auto p = Pts(Diagram);
  if (p.empty()) {
    Depth = 0.0;
    return;
  }
  const double top = p[0].X;
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    const double z1 = p[i].X, z2 = p[i + 1].X;
    // Skips the zero-length segment of a step; written as a negation, it also skips NaN depths.
    if (!(z2 > z1)) continue;
    const double p1 = std::max(0.0, p[i].Y), p2 = std::max(0.0, p[i + 1].Y);
    const double area = (p1 + p2) / 2.0 * (z2 - z1);
    // Without this test a segment with no pressure would divide by p1 + p2 = 0 in the centroid.
    if (area <= 0.0) continue;
    const double centroid = z1 + (z2 - z1) * (p1 + 2.0 * p2) / (3.0 * (p1 + p2));
    Force += area;
    moment += area * (centroid - top);
  }
  // A negligible force would give a meaningless quotient, so its depth is reported as 0.
  Depth = std::fabs(Force) <= 1e-4 ? 0.0 : moment / Force;
}

void ComputeResultingPressure(TTLSpoctenaSilaList& Forces, std::uint8_t Options, TFloatList* Coefficients,
                              bool HasSurcharges, velt::report::IVeltVystup* Report) {
  // Starts from empty diagrams, so totals of an earlier run do not add up with this one.
  Forces.VyslTlakX = std::make_unique<TXYPtList>();
  Forces.VyslTlakZ = std::make_unique<TXYPtList>();
  Forces.CelkovaSilaZ = 0.0;
  // Stays unset until the resultants are known; an exception on the way leaves no stale point
  // behind.
  Forces.VyslBod = UnsetPoint();
  double moment = 0.0;

  const std::string active_name = AktivniTlakText();
  const bool carry_tension = Options & kOptionTensionFromSurcharges;
  const TTLSpoctenaSila* active = nullptr;
  std::unique_ptr<TXYPtList> tension;
  bool wedge = false;

  for (std::int32_t i = 1; i <= Forces.GetCount(); ++i) {
    TTLSpoctenaSila& s = *Forces.GetSila(Forces.GetBaseIndex() + i - 1);
    // Tested before the filter below, because the wedge's weight is not a pressure and would be
    // skipped; the mark only decides a note in the report.
    if (s.Typ == TTLSpoctenaSila::kTihaKlinu) wedge = true;
    if (s.Typ != TTLSpoctenaSila::kTlak) continue;
    // Fills the list up to this force, including places of skipped forces before it, so that
    // position i stays the coefficient of force i. Forces after the last pressure may have no
    // entry and read as 1.
    AppendOnesUpTo(Coefficients, i);
    const double k = CoefficientAt(Coefficients, i);

    // Only the first force of that name is taken; a second one is treated like the other pressures
    // that follow.
    const bool is_active = !active && s.Nazev == active_name;
    if (is_active) {
      active = &s;
      // The negative part must be taken before the next line overwrites the diagram. Without the
      // option the carried diagram has the same depths but all zeros.
      tension = Mapped(*s.TlakX, carry_tension ? Negative : Zero);
      s.TlakX = Mapped(*s.TlakX, Positive);
    }
    // A coefficient below 1e-6 takes the force out of the result altogether.
    if (k >= 1e-6) {
      Forces.VyslTlakZ = AddDiagrams(*Forces.VyslTlakZ, 1.0, *s.TlakZ, k);
      Forces.CelkovaSilaZ += k * s.Fz;
      moment += k * s.Fz * velt::tl::Coordinate(s.Bod.X);
      Forces.VyslTlakX = AddDiagrams(*Forces.VyslTlakX, 1.0, *s.TlakX, k);
    }
    // Forces listed before the active pressure keep their horizontal diagrams, so the order of the
    // list matters.
    if (!is_active && active) {
      if (k >= 1e-6) {
        // With a carried value of -6 at some depth and a force of 4 (k = 1), the sum -2 is carried
        // on and the force keeps 0 there; a next force of 5 then keeps 3 and nothing remains. The
        // crossings go in before the split, because clipping a segment that runs from -4 to 6 by
        // its end points alone would change its shape.
        const auto sum = WithZeroCrossings(*AddDiagrams(*tension, 1.0, *s.TlakX, k));
        tension = Mapped(*sum, Negative);
        s.TlakX = Mapped(*sum, Positive);
      } else {
        // A force left out of the result neither consumes the tension nor loses more than its
        // negative part.
        s.TlakX = Mapped(*WithZeroCrossings(*s.TlakX), Positive);
      }
    }
  }

  // The minimum dimensioning pressure: never below 0.2 sigma,z of the active pressure.
  if ((Options & kOptionMinimumPressure) && active) {
    TXYPtList& result = *Forces.VyslTlakX;
    // The result's depths do not decrease, so one cursor serves the whole loop.
    TDiagramCursor sigma(*active->SigmaZ);
    TXYPt* points = result.GetPoints();
    for (std::int32_t j = 0; j < result.GetCount(); ++j) {
      TXYPt& p = points[j];
      // Only Y changes, while ReadsFromBelow looks at the depths, so editing in place does not
      // disturb later points. A stress of 50 kPa sets the floor at 10, raising a pressure of 7 to
      // 10. This has to precede the integration below for the total force to include it.
      p.Y = std::max(kMinimumPressureRatio * sigma.At(p.X, ReadsFromBelow(result, j)), p.Y);
    }
  }

  double depth = 0.0;
  DiagramResultant(*Forces.VyslTlakX, Forces.CelkovaSilaX, depth);
  // Weighted mean of the x positions: vertical forces of 20 at 0.5 and 10 at 2 give 30 / 30 = 1.
  // Forces that nearly cancel give 0 instead of a huge distance.
  const double distance = std::fabs(Forces.CelkovaSilaZ) <= 1e-5 ? 0.0 : moment / Forces.CelkovaSilaZ;
  Forces.VyslBod = TXYPt{distance, depth};

  // All results are stored by now, so a call without a report computes just the same.
  if (!Report) return;
  auto pressure = NewSection(Report, 1, kSectionResultingPressure);
  // The vertical diagram comes first; both arguments have one type, so the compiler would not
  // notice a swap.
  WriteDiagramTable(pressure.Get(), OutText(2), *Forces.VyslTlakZ, *Forces.VyslTlakX);

  auto forces = NewSection(Report, 3, kSectionResultingForces);
  // Printed only when surcharges exist and the active pressure's tension was not carried over to
  // them.
  if (!carry_tension && HasSurcharges && active) Line(forces.Get(), OutText(4));
  if ((Options & kOptionMinimumPressure) && active) Line(forces.Get(), OutText(5));
  if ((Options & kOptionEarthWedge) && active && wedge) Line(forces.Get(), OutText(6));
  Line(forces.Get(), "");
  // This size and colour apply to the four total lines and are taken back by ResetOutputStyle
  // after them.
  forces->SetFontSize(ScaledOutputSize(11));
  forces->SetTextColor(kOutputBlue);
  Line(forces.Get(), OutText(7) + QuantityText(kForceQuantity, Forces.CelkovaSilaX) + OutText(8));
  Line(forces.Get(), OutText(9) + QuantityText(kLengthQuantity, depth) + OutText(10));
  Line(forces.Get(), OutText(11) + QuantityText(kForceQuantity, Forces.CelkovaSilaZ) + OutText(8));
  Line(forces.Get(), OutText(12) + QuantityText(kLengthQuantity, distance) + OutText(10));
  ResetOutputStyle(forces.Get());
  Line(forces.Get(), "");
  Line(forces.Get(), "");
}

void WriteDiagramTable(velt::report::IVeltVystup* Output, const std::string& Heading, const TXYPtList& Vertical,
                       const TXYPtList& Horizontal) {
  if (!Output) return;
  WriteOutputHeading(Output, Heading);
  Output->BeginTable(0, 0, 1, 1);
  Output->SetColumnCount(4);
  const char* const samples[4] = {"1234", "12345678", "123456789", "123456789"};
  for (std::int32_t c = 0; c < 4; ++c) Output->SetColumn(c, samples[c], velt::report::AlignRight, 0);
  WriteReportRow(Output, kOutputBlue, {OutText(13), OutText(14), OutText(15), OutText(16)});
  WriteReportRow(Output, kOutputBlue, {OutText(17), OutText(18), OutText(19), OutText(20)});
  Output->EndHeader();
  std::int32_t number = 0;
  TXYPt previous{};
  double previous_vertical = 0.0;
  // The rows follow the points of the horizontal diagram, and the vertical one is read at the same
  // depth and side. A depth that occurs only in the vertical diagram gets no row.
  for (std::int32_t j = 0; j < Horizontal.GetCount(); ++j) {
    const TXYPt p = Pts(Horizontal)[static_cast<std::size_t>(j)];
    const double vertical = ValueAtPoint(Vertical, Horizontal, j);
    // Drops a point that would print the same row again; a step in either component still gets two
    // rows. The comparison is with the preceding point even if that one was dropped, and the
    // number advances only for printed rows.
    const bool repeated = j > 0 && SameDepth(p.X, previous.X) && std::fabs(p.Y - previous.Y) <= 1e-6 &&
                          std::fabs(vertical - previous_vertical) <= 1e-6;
    previous = p;
    previous_vertical = vertical;
    if (repeated) continue;
    ++number;
    WriteReportRow(Output, kOutputBlack,
                   {std::to_string(number) + "  ", QuantityText(kLengthQuantity, p.X) + "  ",
                    QuantityText(kForceQuantity, p.Y) + "  ", QuantityText(kForceQuantity, vertical)});
  }
  Output->EndTable();
  Output->WriteLine("");
}

// Lists forces of every kind, not just pressures, and changes nothing. A coefficient missing from
// the list is shown as 1, the value the computation uses for it.
void ReportPressures(const TTLSpoctenaSilaList& Forces, const TFloatList* Coefficients,
                     velt::report::IVeltVystup* Report) {
  if (!Report) return;
  auto section = NewSection(Report, 21, kSectionForces);
  velt::report::IVeltVystup* doc = section.Get();
  WriteOutputHeading(doc, OutText(22));
  doc->BeginTable(0, 0, 1, 1);
  doc->SetColumnCount(6);
  doc->SetColumn(0, "123456789012345678", velt::report::AlignLeft, 0);
  for (std::int32_t c = 1; c < 5; ++c) doc->SetColumn(c, "123456789", velt::report::AlignRight, 0);
  doc->SetColumn(5, "1234567890", velt::report::AlignRight, 0);
  // Text 25 heads two columns; the second header row tells them apart as Z and X.
  WriteReportRow(doc, kOutputBlue, {OutText(23), OutText(24), OutText(25), OutText(26), OutText(25), OutText(27)});
  WriteReportRow(doc, kOutputBlue, {OutText(28), OutText(29), OutText(30), OutText(29), OutText(31), OutText(32)});
  doc->EndHeader();
  for (std::int32_t i = 1; i <= Forces.GetCount(); ++i) {
    const TTLSpoctenaSila& s = *Forces.GetSila(Forces.GetBaseIndex() + i - 1);
    // Fx is printed with its sign turned, so a force with Fx = -45 appears as 45. Bod.Y is the
    // depth and Bod.X the horizontal distance.
    WriteReportRow(doc, kOutputBlack,
                   {s.Nazev, QuantityText(kForceQuantity, -s.Fx), QuantityText(kLengthQuantity, s.Bod.Y) + "  ",
                    QuantityText(kForceQuantity, s.Fz), QuantityText(kLengthQuantity, s.Bod.X) + "  ",
                    QuantityText(kCoefficientQuantity, CoefficientAt(Coefficients, i)) + "  "});
  }
  doc->EndTable();
  doc->WriteLine("");
}

void ComputeResultingPressure(TTLFaze& Stage, std::uint8_t Options, TFloatList* Coefficients,
                              velt::report::IVeltVystup* Report) {
  // Works on the stage's own force list, so the totals and changed diagrams stay in the stage. The
  // number of surcharges only matters for the note on cohesion.
  ComputeResultingPressure(Stage.GetSpocteneSily(), Options, Coefficients, Stage.GetPritizeni().GetCount() > 0, Report);
}

void ReportPressures(const TTLFaze& Stage, const TFloatList* Coefficients, velt::report::IVeltVystup* Report) {
  ReportPressures(Stage.GetSpocteneSily(), Coefficients, Report);
}

}  // namespace velt::tl
