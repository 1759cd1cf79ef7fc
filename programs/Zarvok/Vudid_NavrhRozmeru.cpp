#include "Vudid_NavrhRozmeru.h"

#include "String_Common.h"
#include "Vudid_Base.h"
#include "Vudid_Rozmery.h"
#include "gg_geom.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace velt::footing {

namespace {

constexpr double kRad = 3.14159265358979323846 / 180.0;

std::string OutText(std::int32_t N) { return velt::ReportText(VudidBaseTextBase + N); }

// The design loads on the current footing, each through the bearing-capacity analysis of a fresh
// record. ByResistance: σ and R of the load with the smallest resistance, else of the largest
// σ/R. G and Z are the weights of the last load evaluated; Code the last result code.
struct TCheck {
  double Sigma = 0, R = 1e10, G = 0, Z = 0;
  std::int32_t Code = 0;
  bool Ok = false;
};

TCheck CheckDesignLoads(TVudidFaze& Stage, TVudid_1MS& Record, bool ByResistance) {
  TCheck out;
  double ratio = 0;
  const TFootingState state = Stage.FootingState();
  const TSedZatizeniList& loads = Stage.GetZatizeni();
  for (std::int32_t j = loads.GetBaseIndex(); j <= loads.GetLastIndex(); ++j) {
    const TSedZatizeni& load = *loads.GetItem(j);
    if (!load.Vypoctove) continue;
    const TResultant res = Stage.ResultantOnBase(state, true, false, load.N, load.MyOld, load.MxOld, load.Hx, load.Hy);
    out.G = res.G;
    out.Z = res.Gs;
    Record.B_ef = res.B_ef, Record.L_ef = res.L_ef, Record.delta = res.delta, Record.e_x = res.e_x,
    Record.e_y = res.e_y, Record.Smer = res.Smer;
    out.Code = Stage.Unosnost1MS(Record, res.Ntot, state);
    if (out.Code >= TVudid_1MS::kSkalaVeSmyku) return out;
    if (ByResistance) {
      if (Record.Rd < out.R) {
        out.R = Record.Rd;
        out.Sigma = Record.sigma;
      }
    } else if (Record.Rd > 0 && Record.sigma / Record.Rd > ratio) {
      out.Sigma = Record.sigma;
      out.R = Record.Rd;
      ratio = Record.sigma / Record.Rd;
    }
  }
  out.Ok = true;
  return out;
}

}  // namespace

double EquivalentHeight(const TVudidGeometrie& g, double GamaC) {
  // Overburden and slab with their own design factors, so that h_eq·γ_c is the design weight per
  // area on the base.
  return std::max(g.d - g.t, 0.0) * g.gama_Nadlozi * g.gama_m_Nadlozi / GamaC + g.t * g.gama_m_Vudid;
}

bool DesignFootingSize(TVudidBase& Document, bool Computed, TSizeDesign& Design) {
  TVudidFaze& stage = *Document.GetAktVudidFaze();
  TVudidGeometrie& g = Document.GetGeometrie();
  const double gamaC = Document.GetMaterial().Gama;
  double Rd = Computed ? 300.0 : std::max(50.0, Design.Rd);
  TVudid_1MS record;

  // The envelope of the design loads' moments about the base.
  double maxM1 = -1e6, maxM2 = -1e6, maxN = -1e6, minM1 = 1e6, minM2 = 1e6;
  const double a = g.Alfa * kRad;
  const TSedZatizeniList& loads = stage.GetZatizeni();
  for (std::int32_t j = loads.GetBaseIndex(); j <= loads.GetLastIndex(); ++j) {
    const TSedZatizeni& load = *loads.GetItem(j);
    if (!load.Vypoctove) continue;
    const double m1 = load.MyOld, m2 = load.MxOld;
    const double M1 = m1 * std::cos(a) + m2 * std::sin(a) + (load.Hx * std::cos(a) + load.Hy * std::sin(a)) * g.t;
    const double M2 = m2 * std::cos(a) - m1 * std::sin(a) + (load.Hy * std::cos(a) - load.Hx * std::sin(a)) * g.t;
    maxM1 = std::max(maxM1, M1), minM1 = std::min(minM1, M1);
    maxM2 = std::max(maxM2, M2), minM2 = std::min(minM2, M2);
    maxN = std::max(maxN, load.N);
  }

  double axEnv = 0, bxEnv = 0, ayEnv = 0, byEnv = 0;
  std::int32_t i = 1;
  // A design that fails leaves the plan as it found it: its steps pass through overhangs no entry
  // takes (below 0 while the footing centre moves), which a job must never keep.
  double* const plan[] = {&g.x, &g.y, &g.ax, &g.bx, &g.ay, &g.by};
  double before[std::size(plan)];
  for (std::size_t k = 0; k < std::size(plan); ++k) before[k] = *plan[k];
  const auto fail = [&] {
    for (std::size_t k = 0; k < std::size(plan); ++k) *plan[k] = before[k];
    Document.UpdatePlanPoints();
    Design.Rd = Rd;
    return false;
  };
  for (int pass = 1; pass <= 2; ++pass) {
    const double Nd = maxN;
    const double M1d = pass == 1 ? minM1 : maxM1;
    const double M2d = pass == 1 ? minM2 : maxM2;
    TPlanSize size;
    for (;;) {
      if (++i > kSizeDesignIterations + 1) return fail();
      const double RdOld = Rd;
      if (Computed) {
        const TCheck check = CheckDesignLoads(stage, record, true);
        if (check.Ok)
          Rd = RdOld + 0.33 * (check.R - RdOld);
        else if (check.Code == TVudid_1MS::kSkalaVeSmyku)
          return fail();
        else
          Rd = std::max(50.0, RdOld - 20);
      }
      TPlanSizeLoad load;
      load.Excentricka = g.Excentricka;
      load.gama_c = gamaC;
      load.N = Nd;
      load.M1 = M1d;
      load.M2 = -M2d;
      load.h_eq = 100 * EquivalentHeight(g, gamaC);
      load.Rd = Rd;
      load.cx = 100 * g.cx;
      load.cy = 100 * g.cy;
      size = TPlanSize{};
      PlanSizeSearch(load, size);
      if (size.Error) return fail();
      size.x /= 100, size.y /= 100, size.dx /= 100, size.dy /= 100;
      g.x = size.x;
      g.y = size.y;
      g.ax = (size.x - g.cx) / 2 + size.dx;
      g.bx = (size.x - g.cx) / 2 - size.dx;
      g.ay = (size.y - g.cy) / 2 + size.dy;
      g.by = (size.y - g.cy) / 2 - size.dy;
      Document.UpdatePlanPoints();
      if (!(Computed && std::fabs(Rd - RdOld) >= 1 && i <= kSizeDesignIterations + 1)) break;
    }
    const double dx = g.Excentricka ? size.dx : 0.0, dy = g.Excentricka ? size.dy : 0.0;
    axEnv = std::max(axEnv, (size.x - g.cx) / 2 + dx);
    bxEnv = std::max(bxEnv, (size.x - g.cx) / 2 - dx);
    ayEnv = std::max(ayEnv, (size.y - g.cy) / 2 + dy);
    byEnv = std::max(byEnv, (size.y - g.cy) / 2 - dy);
    g.x = axEnv + bxEnv + g.cx;
    g.y = ayEnv + byEnv + g.cy;
    Document.UpdatePlanPoints();
  }

  g.ax = std::max(0.05, axEnv);
  g.bx = std::max(0.05, bxEnv);
  g.ay = std::max(0.05, ayEnv);
  g.by = std::max(0.05, byEnv);
  // A stepped slab is never narrower than its step.
  if (g.TypVudid == TVudidGeometrie::kStupnovitaCentricka || g.TypVudid == TVudidGeometrie::kStupnovitaExcentricka) {
    g.ax = std::max(g.ax, g.avx);
    g.bx = std::max(g.bx, g.bvx);
    g.ay = std::max(g.ay, g.avy);
    g.by = std::max(g.by, g.bvy);
  }
  g.x = g.ax + g.bx + g.cx;
  g.y = g.ay + g.by + g.cy;
  // A footing larger than its entries take cannot be designed here.
  if (!g.PlanInRange()) return fail();
  Document.UpdatePlanPoints();
  Design.x = g.x;
  Design.y = g.y;
  Design.dx = (g.bx - g.ax) / 2;
  Design.dy = (g.by - g.ay) / 2;

  // The final check does not turn the design into a failure; without a governing load it reports
  // no stress.
  const TCheck check = CheckDesignLoads(stage, record, false);
  Design.G = check.G;
  Design.Z = check.Z;
  const double sigma = check.Ok ? check.Sigma : 0.0;
  if (Computed && check.Ok) Rd = check.R;
  Design.Rd = Rd;
  // The stress against R_d with the decimals at which they part, the sign true of both as shown.
  const std::int32_t d = ComparisonDecimals(Rd, sigma, sigma < Rd);
  Design.Text = OutText(147) + FloatToFixedStr(2, d, sigma) + OutText(148) +
                PrintedComparisonSign(sigma, Rd, d).substr(1, 1) + " " + FloatToFixedStr(2, d, Rd) + OutText(149);
  return true;
}

}  // namespace velt::footing
