// The reinforcement and punching design of a footing stage: the bottom bars in x and in y
// against the moments of the footing's cantilevers under the contact stress, and the slab against
// punching by the column (optionally with bent-up bars) by the document's design standard.

#include "Vudid_Base.h"

#include "MaterialCatalogue.h"
#include "OutputStyles.h"
#include "QL_Beton.h"
#include "QL_NumSupp.h"
#include "QL_Vystup_Supp.h"
#include "String_Common.h"
#include "gg_geom.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRad = kPi / 180.0;

std::string OutText(std::int32_t N) { return velt::ReportText(VudidBaseTextBase + N); }

struct Symbols {
  const char *action, *concrete, *steel, *resistance, *maximum;
};

// The names are padded to one width within each standard so that the report's columns line up.
// Standard 3 has no names of its own, and CheckProtlaceni raises an error for it before a report
// is written.
Symbols SymbolsOf(std::int32_t Norma) {
  switch (Norma) {
    case 0: return {" Qd   ", " Qbu  ", " Qsu  ", " Qu   ", " Qmax "};
    case 1: return {" Vsd ", " Vrd1", " Vsw ", " Vrd ", " Vrd2"};
    case 2: return {" V   ", " Vc  ", " Vus ", " Vrd ", " Vmax"};
    case 4: return {" Vsd ", " Nrd1", " Nus ", " Vrd ", " Vrd2"};
    default: return {" V   ", " Vc  ", " Vus ", " Vrd ", " Vu  "};
  }
}

}  // namespace

using velt::footing::TFootingState;
using velt::footing::TOverhangs;

// Returns what is left of the four overhangs beyond Offset from the column, in the order x, x, y,
// y that the callers index by. Step measures to the edge of the upper step instead of the base. An
// overhang of 1.0 with an offset of 0.6 leaves 0.4, and a shorter one leaves 0.
TOverhangs TVudidFaze::ProtlaceniOverhangs(bool Step, double Offset) const {
  const TVudidGeometrie& g = GetVudidBase()->GetGeometrie();
  const bool step = Step && g.IsStepped();
  const double d[4] = {step ? g.avx : g.ax, step ? g.bvx : g.bx, step ? g.avy : g.ay, step ? g.bvy : g.by};
  TOverhangs r;
  for (int i = 0; i < 4; ++i) r.o[i] = std::max(0.0, d[i] - Offset);
  return r;
}

// Checks one load and writes its forces, perimeter and capacities into R, so R describes the load
// checked last. vEd is a force per metre of perimeter. It stays 0 on the early returns, which also
// leave the stresses and capacities in R as they were.
std::int32_t TVudidFaze::CheckProtlaceni(TVudid_Dimenzace& R, const TSedZatizeni& Load, double& vEd) {
  vEd = 0;
  const TVudidBase& document = *GetVudidBase();
  const TVudidGeometrie& g = document.GetGeometrie();
  const std::int32_t norma = document.Norma;
  if (norma == 3 || norma < 0 || norma > 5)
    RaiseInternalError("Vudid_DimenzaceInc", 2, "posouzení na protlačení nezná normu");
  const velt::materials::OwnMaterialValues concrete = velt::materials::ValuesOf(document.GetMaterial().Beton.Get());
  const velt::materials::OwnMaterialValues steel = velt::materials::ValuesOf(document.GetMaterial().OcelPricna.Get());
  const double Rbd = concrete.compressive, Rbtd = concrete.tensile, Rsd = steel.tensile, Rscd = steel.compressive;
  const double B = g.x, L = g.y, cx = g.cx, cy = g.cy;
  const double d = g.IsStepped() ? g.t + g.tv : g.t;

  // The part of the column force outside the base of the punching cone (uniform contact pressure).
  const TOverhangs o = ProtlaceniOverhangs(false, d);
  // The two full-length strips in x plus the rest in y, so the corners are counted once. For a 3
  // by 3 base with 0.7 left on each side it is 4.2 + 2.24 = 6.44, and N = 900 gives F = 900 * 6.44
  // / 9 = 644.
  const double Aout = L * (o.o[0] + o.o[1]) + (B - o.o[0] - o.o[1]) * (o.o[2] + o.o[3]);
  R.N = Load.N;
  R.F = Load.N * Aout / (B * L);
  const double F = R.F;

  const TOverhangs p = ProtlaceniOverhangs(true, d / 2);
  // A side is cut when the perimeter at d / 2 from the column would fall on or beyond the edge.
  // One cut direction means an edge column and two a corner column; cuts on opposite sides have no
  // formula below.
  const bool cut[4] = {p.o[0] < 1e-5, p.o[1] < 1e-5, p.o[2] < 1e-5, p.o[3] < 1e-5};
  if ((cut[0] && cut[1]) || (cut[2] && cut[3])) {
    if (p.o[0] + p.o[1] + p.o[2] + p.o[3] < 0.01) return TVudid_Dimenzace::kSloupPresPatku;
    return F < 1e-5 ? TVudid_Dimenzace::kBezSily : TVudid_Dimenzace::kNeposouzeno;
  }
  const bool edgeX = cut[0] || cut[1], edgeY = cut[2] || cut[3];
  const double ex = edgeX ? std::min(g.ax, g.bx) : 0.0, ey = edgeY ? std::min(g.ay, g.by) : 0.0;
  // A moment too small against the force's lever counts as none, whichever its sign.
  auto moment = [&](double M) { return std::fabs(M) < 0.2 * std::fabs(F) * d ? 0.0 : M; };
  const double Mx = moment(Load.MyOld), My = moment(Load.MxOld);

  double Ex = 0, Ey = 0;  // extents of the perimeter in x and in y
  if (!edgeX && !edgeY) {
    // For a 0.4 column and d = 0.6 both sides are 1.0 and u is 4, so F = 644 alone gives 161 per
    // metre.
    const double E = d + cx, Fp = d + cy, u = 2 * (E + Fp);
    // g1 and g2 are the shares of the moment carried by bending; the rest loads the perimeter in
    // shear. Equal sides give 0.6, so 0.4 of the moment counts here.
    const double g1 = 1 / (1 + 2.0 / 3 * std::sqrt(E / Fp)), g2 = 1 / (1 + 2.0 / 3 * std::sqrt(Fp / E));
    // The thickness is left out as a factor of J1 and J2, so the moment terms are forces per metre
    // like F / u. With sides of 1.0 and d = 0.6, J1 is 0.727 and Mx = 100 adds 100 * 0.4 * 0.5 /
    // 0.727 = 27.5.
    const double J1 = E * E * E / 6 + d * d * E / 6 + Fp * E * E / 2, J2 = Fp * Fp * Fp / 6 + d * d * Fp / 6 + E * Fp * Fp / 2;
    R.u = u;
    vEd = F / u + std::fabs(Mx) * (1 - g1) * (E / 2) / J1 + std::fabs(My) * (1 - g2) * (Fp / 2) / J2;
    Ex = E, Ey = Fp;
  } else if (edgeX != edgeY) {
    // An edge column: the direction across the edge (x or y) takes the role of x in the formulas.
    const double e = edgeX ? ex : ey, cA = edgeX ? cx : cy, cB = edgeX ? cy : cx;
    const double MA = edgeX ? Mx : My, MB = edgeX ? My : Mx;
    const double E = d / 2 + cA + e, Fp = d + cB, u = Fp + 2 * E;
    const double g1 = 1 / (1 + 2.0 / 3 * std::sqrt(E / Fp)), g2 = 1 / (1 + 2.0 / 3 * std::sqrt(Fp / E));
    // c is the distance of the centroid of the three sides from the inner one, and eN the offset
    // of that centroid from the column's centre. With cA = 0.4, d = 0.6, e = 0.2 and Fp = 1, E is
    // 0.9, u is 2.8, c is 0.289 and eN is 0.211.
    const double vN = F / u, c = E * E / u, eN = (E - c) - e - cA / 2;
    const double J1 = 2 * E * std::pow(E / 2 - c, 2) + E * E * E / 6 + d * d * E / 6 + Fp * c * c;
    const double J2 = Fp * Fp * Fp / 12 + d * d * Fp / 12 + 2 * E * std::pow(Fp / 2, 2);
    const double A1 = (1 - g1) * (MA - F * eN), v2 = std::fabs(MB) * (1 - g2) * (Fp / 2) / J2;
    R.u = u;
    // The stress is not symmetric across the edge, so both the ends at the edge and the inner side
    // are tried. The moment along the edge can act either way and enters by its absolute value.
    vEd = std::max(vN - (E - c) * A1 / J1 + v2, vN + c * A1 / J1 + v2);
    // Turns the extents back into x and y, since the reinforcement ratio below is taken by
    // direction.
    Ex = edgeX ? E : Fp, Ey = edgeX ? Fp : E;
  } else {
    const double E = d / 2 + cx + ex, Fp = d / 2 + cy + ey, u = E + Fp;
    const double g1 = 1 / (1 + 2.0 / 3 * std::sqrt(E / Fp)), g2 = 1 / (1 + 2.0 / 3 * std::sqrt(Fp / E));
    const double vN = F / u;
    // The centroid of the two perimeter sides from the inner corner, in x and in y.
    const double c1 = E * E / (2 * u), c2 = Fp * Fp / (2 * u);
    const double K1 = E - c1, K2 = Fp - c2, e1 = K1 - ex - cx / 2, e2 = K2 - ey - cy / 2;
    const double J1 = E * std::pow(E / 2 - c1, 2) + E * E * E / 12 + d * d * E / 12 + Fp * c1 * c1;
    const double J2 = Fp * std::pow(Fp / 2 - c2, 2) + Fp * Fp * Fp / 12 + d * d * Fp / 12 + E * c2 * c2;
    const double A1 = (1 - g1) * (Mx - F * e1), A2 = (1 - g2) * (My - F * e2);
    R.u = u;
    // Three points are compared, the two free ends and the inner corner of the perimeter, because
    // the sign of either moment can make any of them the worst.
    vEd = std::max({vN - K1 * A1 / J1 - c2 * A2 / J2, vN + c1 * A1 / J1 - c2 * A2 / J2,
                    vN + c1 * A1 / J1 + K2 * A2 / J2});
    Ex = E, Ey = Fp;
  }
  R.v_Ed = vEd;

  const double Asx = R.n_x * kPi * R.fi_x * R.fi_x / 4, Asy = R.n_y * kPi * R.fi_y * R.fi_y / 4;
  // The bars counted lie within 1.5 d beyond the perimeter on each side; at a cut edge the strip
  // ends at the edge of the base instead.
  const double wx = edgeX ? ex + Ex + 1.5 * d : 3 * d + Ex, wy = edgeY ? ey + Ey + 1.5 * d : 3 * d + Ey;
  // The geometric mean of the ratios in x and y; 1e-6 turns mm2 into m2. An area of 2000 over d =
  // 0.6 and a width of 2.8 is a ratio of 0.0012.
  const double rho = std::sqrt(Asx * 1e-6 / (d * wx) * (Asy * 1e-6 / (d * wy)));
  // The area of bent-up bars per metre of perimeter, which makes the steel's share a force per
  // metre as well.
  const double asw = R.n_b * kPi * R.fi_b * R.fi_b / 4 / R.u;
  const double s = std::sin(R.alfa_b * kRad);
  double Vs = 0;
  switch (norma) {
    case 0: {
      const double rhoMin = Rbtd / (3 * Rsd);
      // Bars below the minimum ratio bring no gain, and the gain from richer reinforcement stops
      // at 1.5.
      const double krho = rhoMin > rho ? 1.0 : std::min(1.5, 1 + 50 * (rho - rhoMin));
      const double kh = std::max(1.0, 1.4 - 2 * d / 3);
      R.v_Rc = 0.42 * krho * kh * d * Rbtd * 1000;
      Vs = s * asw * Rsd / 1000;
      R.v_max = 2 * R.v_Rc;
      break;
    }
    case 1: {
      const double tau = 0.25 * (0.7 * Rbtd) / 1.5, k = std::max(1.0, 1.6 - d);
      R.v_Rc = tau * k * (1.2 + 40 * rho) * d * 1000;
      Vs = s * asw * Rsd / 1.15 / 1000;
      R.v_max = 1.6 * R.v_Rc;
      break;
    }
    case 2: {
      // The slimmer the column, the lower the capacity: 0.3 by 0.6 still gives the full factor 1,
      // while 0.2 by 0.8 gives 0.75.
      const double beta = std::min(cy / cx, cx / cy), ks = std::min(1.0, 0.5 + beta);
      R.v_Rc = ks * 0.25 * std::sqrt(Rbtd) * 1000 * d;
      Vs = s * 0.87 * asw * Rsd / 1.15 / 1000;
      R.v_max = 1.5 * R.v_Rc;
      break;
    }
    case 4:
      R.v_Rc = Rbtd / 1.5 * d * 1000;
      Vs = s * asw * Rscd / 1000;
      R.v_max = 2 * R.v_Rc;
      break;
    // Only standard 5 can arrive here, because the check at the top has turned away 3 and the
    // numbers out of range.
    default:
      BetonShearCapacity(5, false, Rbtd, Rbd, rho, d, d, R.v_Rc, R.v_max);
      Vs = s * 0.87 * asw * 0.87 * Rsd / 1000;
      break;
  }
  if (!R.SmykovaVyztuz) Vs = 0;
  R.V_s = Vs;
  if ((norma == 2 || norma == 5) && R.v_Rc > vEd) {
    R.V_s = 0;
    R.v_R = R.v_Rc;
  } else {
    // Under standard 2 the concrete keeps half of its share once the steel is needed. A concrete
    // capacity of 300 and steel of 200 give 350 there and 500 under the others.
    R.v_R = (norma == 2 ? 0.5 * R.v_Rc : R.v_Rc) + R.V_s;
  }

  // The sum made above is withdrawn when the verdict does not rest on the steel, so that the
  // report omits the steel lines.
  auto without = [&](std::int32_t Code) {
    R.V_s = R.v_R = 0;
    return Code;
  };
  // The order matters: the concrete alone is tried first, then the upper limit, then what rules
  // out steel. kBeton is returned both for a slab that passes without steel and for one that fails
  // because it has none; the caller tells them apart by comparing vEd with v_Rc.
  if (vEd < R.v_Rc) return without(TVudid_Dimenzace::kBeton);
  if (vEd > R.v_max) return without(TVudid_Dimenzace::kMaximum);
  if (vEd > R.v_Rc && d < 0.2) return without(TVudid_Dimenzace::kTenkaDeska);
  if (vEd > R.v_Rc && !R.SmykovaVyztuz) return without(TVudid_Dimenzace::kBeton);
  R.v_R = std::min(R.v_R, R.v_max);
  R.V_s = std::min(R.V_s, R.v_max);
  return TVudid_Dimenzace::kSVyztuzi;
}

// Collects the greatest moments over the chosen loads, designs and checks the bars in both
// directions, then repeats the punching check for the governing load. The moments and the punching
// result may thus come from different loads.
void TVudidFaze::VypocetDimenzace(std::int32_t Index, velt::report::IVeltVystup* Summary,
                                  velt::report::IVeltVystup* Full) {
  TVudid_DimenzaceList& list = *DimenzaceList;
  if (!list.ValidIndex(Index)) RaiseInternalError("Vudid_Dimenzace", 1, "takový záznam dimenzace neexistuje");
  TVudid_Dimenzace& R = *list.GetDimenzace(Index);
  const TSedZatizeniList& loads = GetZatizeni();
  if (R.Zatizeni > loads.GetCount() || R.Zatizeni < 0) R.Zatizeni = 0;
  const TVudidBase& document = *GetVudidBase();
  const TVudidGeometrie& g = document.GetGeometrie();
  const TFootingState state = FootingState();
  const std::int32_t norma = document.Norma;
  velt::com::IUnknown* beton = document.GetMaterial().Beton.Get();
  velt::com::IUnknown* ocel = document.GetMaterial().OcelPodelna.Get();
  const bool stepped = g.IsStepped();

  // The cantilever runs to a section 0.15 of the column's width inside its face: an overhang of
  // 1.3 with a 0.4 column gives 1.36. A slab at least as thick as this is rigid and gets no
  // bending check.
  const double lx = std::max(g.ax, g.bx) + 0.15 * g.cx, ly = std::max(g.ay, g.by) + 0.15 * g.cy;
  const bool rigidX = g.t + 1e-6 > lx, rigidY = g.t + 1e-6 > ly;
  // The cantilever of the lower slab beyond the upper step, used for the second section of a
  // stepped footing.
  const double lvx = std::max(g.ax - g.avx, g.bx - g.bvx), lvy = std::max(g.ay - g.avy, g.by - g.bvy);

  // The input check keeps a stage without loads from here.
  if (loads.GetCount() == 0) RaiseInternalError("Vudid_Dimenzace", 2, "fáze nemá zatížení");
  const std::int32_t first = R.Zatizeni == 0 ? loads.GetBaseIndex() : R.Zatizeni;
  const std::int32_t last = R.Zatizeni == 0 ? loads.GetLastIndex() : R.Zatizeni;
  double Mx = 0, My = 0, Mvx = 0, Mvy = 0, vMax = 0;
  std::int32_t governing = first;
  bool notAssessed = false, noArea = false;
  for (std::int32_t j = first; j <= last; ++j) {
    const TSedZatizeni& load = *loads.GetItem(j);
    const velt::footing::TResultant res =
        ResultantOnBase(state, true, false, load.N, load.MyOld, load.MxOld, load.Hx, load.Hy);
    // A resultant beyond the base leaves no contact area: no moment can be given for it, and the
    // bending checks fail below instead of passing on a moment of nothing.
    if (res.B_ef <= 1e-6 || res.L_ef <= 1e-6) noArea = true;
    // The flag stays set, so loads after such a resultant add no moment either.
    const double sigma = noArea ? 0.0 : res.Ntot / (res.B_ef * res.L_ef);
    double vEd = 0;
    // Whether a perimeter can be formed depends on the geometry, which all the loads share, so
    // once it cannot be assessed the remaining loads are not tried.
    if (!notAssessed && CheckProtlaceni(R, load, vEd) == TVudid_Dimenzace::kNeposouzeno) notAssessed = true;
    // The contact stress acts on the effective area only. A stress of 120 on L_ef = 3 with lx =
    // 1.36 gives 120 * 1.85 * 3 / 2 = 333.
    Mx = std::max(Mx, sigma * lx * lx * res.L_ef / 2);
    My = std::max(My, sigma * ly * ly * res.B_ef / 2);
    if (stepped) {
      Mvx = std::max(Mvx, sigma * lvx * lvx * res.L_ef / 2);
      Mvy = std::max(Mvy, sigma * lvy * lvy * res.B_ef / 2);
    }
    // The first load governs until a later one has a greater vEd; on a tie the earlier one stays.
    if (j == first || vEd > vMax) {
      if (j != first) governing = j;
      vMax = vEd;
    }
  }

  R.M_x = Mx, R.M_y = My, R.M_vx = Mvx, R.M_vy = Mvy;
  R.Aprov_x = R.n_x * kPi * R.fi_x * R.fi_x / 4;
  R.Aprov_y = R.n_y * kPi * R.fi_y * R.fi_y / 4;
  // The area a section needs; a section that cannot carry the moment at all is marked instead of
  // being given the minimum area.
  auto design = [&](double M, double cover, double fi, double H, double width, bool& cannot) {
    double area = 0;
    bool minimum = false;
    // On failure the flag is set but never cleared here, so a stepped footing, which designs two
    // sections with the same flag, fails if either one does.
    if (!BetonDesignReinforcement(norma, beton, ocel, M, cover, fi, H, width, area, minimum)) {
      cannot = true;
      return 0.0;
    }
    return area;
  };
  // Gathers the inputs of one direction and pointers to its results in R, so one loop serves x and
  // y and writes straight into the record. The width of the section is the base's size across the
  // bars.
  struct Direction {
    bool rigid;
    double Mslab, Mcol, n, fi, cover, width;
    double *Areq, *Aprov;
    bool *ok, *cannot, *over;
    double* util;
  };
  const Direction dirs[2] = {{rigidX, stepped ? Mvx : Mx, Mx, R.n_x, R.fi_x, R.kryti_x, g.y, &R.Areq_x, &R.Aprov_x,
                              &R.ok_x, &R.Nelze_x, &R.Prevyztuzeno_x, &R.util_x},
                             {rigidY, stepped ? Mvy : My, My, R.n_y, R.fi_y, R.kryti_y, g.x, &R.Areq_y, &R.Aprov_y,
                              &R.ok_y, &R.Nelze_y, &R.Prevyztuzeno_y, &R.util_y}};
  for (const Direction& dir : dirs) {
    *dir.cannot = noArea;
    *dir.over = false;
    *dir.Areq = noArea ? 0.0 : design(dir.Mslab, dir.cover, dir.fi, g.t, dir.width, *dir.cannot);
    // The same bars serve two sections: the lower slab of thickness t beyond the step and the full
    // thickness t + tv at the column. The larger area decides.
    if (stepped && !dir.rigid && !noArea)
      *dir.Areq = std::max(*dir.Areq, design(dir.Mcol, dir.cover, dir.fi, g.t + g.tv, dir.width, *dir.cannot));
    // Comes after the design on purpose: it overrides whatever the design or a missing contact
    // area has put into the record for this direction.
    if (dir.rigid) {
      *dir.ok = true;
      *dir.util = 0;
      *dir.Areq = 0;
      *dir.cannot = false;
      continue;
    }
    velt::TCheckResult check;
    BetonCheckReinforcement(norma, beton, ocel, nullptr, check, dir.Mslab, dir.n, dir.cover, dir.fi, g.t, dir.width);
    bool checked = check.Vyhovuje[0] && check.Vyhovuje[1];
    if (stepped) {
      velt::TCheckResult column;
      BetonCheckReinforcement(norma, beton, ocel, nullptr, column, dir.Mcol, dir.n, dir.cover, dir.fi, g.t + g.tv,
                              dir.width);
      checked = checked && column.Vyhovuje[0] && column.Vyhovuje[1];
    }
    // The verdict and its percentage are those of the area line beside them: the area needed (for
    // the moment, no less than the minimum) against the area given. A section that cannot carry
    // its moment, or whose bars pass the area but fail the check of the section (too many for it),
    // fails at 1000 % with the line saying why.
    if (*dir.cannot) {
      *dir.ok = false;
      *dir.util = 1000;
      continue;
    }
    velt::UtilisationPercent(*dir.util, *dir.ok, *dir.Areq, *dir.Aprov);
    if (*dir.ok && !checked) {
      *dir.over = true;
      *dir.ok = false;
      *dir.util = 1000;
    }
  }

  double vEd = 0;
  // Run again because the loop has left R with the punching values of the last load checked, not
  // of the governing one.
  R.VysledekP = CheckProtlaceni(R, *loads.GetItem(governing), vEd);
  switch (R.VysledekP) {
    case TVudid_Dimenzace::kNeposouzeno:
      R.ok_p = false;
      // Not a percentage but a mark that there is no verdict; the report looks at the sign and
      // leaves the verdict line out.
      R.util_p = -1;
      break;
    case TVudid_Dimenzace::kSloupPresPatku:
    case TVudid_Dimenzace::kBezSily:
      R.ok_p = true;
      R.util_p = 0;
      break;
    case TVudid_Dimenzace::kSVyztuzi: velt::UtilisationPercent(R.util_p, R.ok_p, vEd, R.v_R); break;
    // Without steel in the result the concrete's capacity is the measure, because v_R has been set
    // to zero for these codes.
    default: velt::UtilisationPercent(R.util_p, R.ok_p, vEd, R.v_Rc); break;
  }
  if (Summary) WriteDimenzaceReport(R, Summary, false);
  if (Full) WriteDimenzaceReport(R, Full, true);
}

// Writes from the record alone and stores nothing in it. The section checks are run once more with
// Doc passed in, and their verdict is not read: the judgement printed comes from the record.
void TVudidFaze::WriteDimenzaceReport(const TVudid_Dimenzace& R, velt::report::IVeltVystup* Doc, bool Full) const {
  if (!Doc) return;
  const TVudidBase& document = *GetVudidBase();
  const TVudidGeometrie& g = document.GetGeometrie();
  const std::int32_t norma = document.Norma;
  velt::com::IUnknown* beton = document.GetMaterial().Beton.Get();
  velt::com::IUnknown* ocel = document.GetMaterial().OcelPodelna.Get();
  auto F = [](std::int32_t Width, std::int32_t Decimals, double Value) {
    return velt::FloatToFixedStr(Width, Decimals, Value);
  };
  auto line = [&](const std::string& Text) { Doc->WriteLine(Text.c_str()); };
  auto empty = [&] { Doc->WriteLine(""); };
  auto value = [&](std::int32_t N, double V, std::int32_t Unit) { line(OutText(N) + F(7, 2, V) + OutText(Unit)); };
  if (Full) {
    WriteZatizeniLine(Doc, R.Zatizeni);
    empty();
  } else {
    WriteOutputHeading(Doc, OutText(114));
    empty();
  }

  // The same lever arms and tolerance as in VypocetDimenzace; they must stay equal, or a direction
  // designed as rigid would be reported with a section check.
  const double lx = std::max(g.ax, g.bx) + 0.15 * g.cx, ly = std::max(g.ay, g.by) + 0.15 * g.cy;
  const bool stepped = g.IsStepped();
  auto direction = [&](bool Y) {
    const bool rigid = Y ? g.t + 1e-6 > ly : g.t + 1e-6 > lx;
    WriteOutputHeading(Doc, OutText(Y ? 115 : 121));
    if (rigid) {
      line(OutText(154));
      empty();
      empty();
      return;
    }
    const double n = Y ? R.n_y : R.n_x, fi = Y ? R.fi_y : R.fi_x, cover = Y ? R.kryti_y : R.kryti_x;
    const double width = Y ? g.x : g.y;
    if (Full) {
      value(116, fi, 83);
      line(OutText(117) + F(7, 2, n));
      value(118, cover, 83);
      value(119, width, 20);
      value(120, g.t, 20);
      empty();
    }
    if (Y ? R.Nelze_y : R.Nelze_x) line(OutText(176));
    velt::TCheckResult check;
    if (stepped) {
      line(OutText(161) + F(3, 2, g.t) + OutText(162));
      BetonCheckReinforcement(norma, beton, ocel, Doc, check, Y ? R.M_vy : R.M_vx, n, cover, fi, g.t, width);
      empty();
      line(OutText(163) + F(3, 2, g.t + g.tv) + OutText(162));
      BetonCheckReinforcement(norma, beton, ocel, Doc, check, Y ? R.M_y : R.M_x, n, cover, fi, g.t + g.tv, width);
    } else {
      BetonCheckReinforcement(norma, beton, ocel, Doc, check, Y ? R.M_y : R.M_x, n, cover, fi, g.t, width);
    }
    empty();
  };
  // For a strip only the bars in x are reported.
  if (!g.Pas) direction(true);
  direction(false);

  WriteOutputHeading(Doc, OutText(125));
  const Symbols sym = SymbolsOf(norma);
  switch (R.VysledekP) {
    case TVudid_Dimenzace::kSloupPresPatku: line(OutText(123)); break;
    case TVudid_Dimenzace::kBezSily: line(OutText(124)); break;
    case TVudid_Dimenzace::kNeposouzeno: line(OutText(122)); break;
    default: {
      if (Full && R.SmykovaVyztuz) {
        value(126, R.fi_b, 83);
        line(OutText(127) + F(7, 2, R.n_b));
        value(128, R.alfa_b, 27);
        empty();
      }
      value(129, R.N, 13);
      // The part of the column force that goes straight into the ground under the punching cone;
      // the next line gives the rest.
      value(130, R.N - R.F, 13);
      value(131, R.F, 13);
      empty();
      line(OutText(164) + sym.action + " =  " + F(7, 2, R.v_Ed) + OutText(133));
      line(OutText(165) + " " + F(7, 2, R.u) + OutText(20));
      line(OutText(166) + sym.concrete + " =  " + F(7, 2, R.v_Rc) + OutText(133));
      // Non-zero only when the bent-up bars count towards the resistance, since the other verdicts
      // clear it.
      if (R.V_s > 1e-6) {
        line(OutText(167) + sym.steel + " =  " + F(7, 2, R.V_s) + OutText(133));
        line(OutText(168) + sym.resistance + " =  " + F(7, 2, R.v_R) + OutText(133));
      }
      switch (R.VysledekP) {
        case TVudid_Dimenzace::kBeton:
          // Printed only on a pass, because kBeton also covers a slab that fails for want of
          // steel.
          if (R.ok_p) line(std::string(sym.action) + " < " + sym.concrete + OutText(169));
          break;
        case TVudid_Dimenzace::kMaximum:
          line(OutText(170) + sym.maximum + " =  " + F(7, 2, R.v_max) + OutText(133));
          line(std::string(sym.action) + " > " + sym.maximum + OutText(171));
          break;
        case TVudid_Dimenzace::kTenkaDeska: line(std::string(sym.action) + " > " + sym.concrete + OutText(172)); break;
        default:
          if (R.ok_p) line(std::string(sym.action) + " < " + sym.resistance + OutText(173));
          break;
      }
      empty();
      break;
    }
  }
  // The small tolerance lets a percentage of 0 through, as for a column that covers the base, and
  // stops the mark of -1.
  if (R.util_p > -1e-6) {
    velt::SetVerdictText(Doc, OutText(142), R.ok_p);
    empty();
  }
}
