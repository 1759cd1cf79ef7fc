// The bearing-capacity analysis of a footing stage: the resultant of a load on the base, the
// vertical bearing capacity on the effective area and the horizontal resistance, per record over
// its design loads.

#include "Vudid_Base.h"

#include "HXGeom2D.h"
#include "QL_NumSupp.h"
#include "QL_Zeminy.h"
#include "Vudid_Unosnost.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRad = kPi / 180.0;

}  // namespace

namespace velt::footing {

// Recasts the state as a larger footing resting on the bottom of the cushion. A base at 1.5 m with
// a 2 m cushion moves to 3.5 m, and a width of 3 m with a 0.5 m overhang becomes 4 m. A second
// call would enlarge it again, so Vypocet1MS applies it to a fresh copy for each load.
void TFootingState::MoveToCushionBase() {
  hz += h_sp;
  d += h_sp;
  ax += d_sp;
  bx += d_sp;
  B += 2 * d_sp;
  // A strip is computed per metre of its length: it widens in x only.
  if (!Pas) {
    ay += d_sp;
    by += d_sp;
    L += 2 * d_sp;
  }
  // With the flag cleared, UniformSubsoil can accept the ground, and Unosnost1MS takes the soil
  // below the cushion instead of PolstarZemina.
  Polstar = false;
}

}  // namespace velt::footing

using velt::footing::TFootingState;
using velt::footing::TResultant;

// Gathers geometry, weight factors and cushion into one value that callers may alter without
// touching the document. PolstarZemina stays a borrowed pointer, so the soil must outlive the
// copy.
TFootingState TVudidFaze::FootingState() const {
  TFootingState s;
  const TVudidBase* document = GetVudidBase();
  if (!document) RaiseInternalError("Vudid_1MS", 1, "fáze nemá dokument patky");
  const TVudidGeometrie& g = document->GetGeometrie();
  const TVudidSterkPolstar& p = document->GetSterkPolstar();
  s.Typ = g.TypVudid;
  s.Pas = g.Pas;
  s.Excentricka = g.Excentricka;
  s.B = g.x;
  s.L = g.y;
  s.ax = g.ax, s.bx = g.bx, s.cx = g.cx, s.ay = g.ay, s.by = g.by, s.cy = g.cy;
  s.t = g.t, s.tv = g.tv, s.avx = g.avx, s.bvx = g.bvx, s.avy = g.avy, s.bvy = g.bvy;
  s.D = g.Prumer_d, s.dv = g.Prumer_dv, s.c = g.PrumerSloupu;
  s.hz = g.hz, s.d = g.d, s.DelkaPasu = g.DelkaPasu, s.Alfa = g.Alfa;
  s.gama_o = g.gama_Nadlozi, s.gama_mp = g.gama_m_Vudid, s.gama_mn = g.gama_m_Nadlozi;
  s.Polstar = p.Zadano;
  s.d_sp = p.d_sp;
  s.h_sp = p.h_sp;
  s.PolstarZemina = p.Zemina;
  return s;
}

TResultant TVudidFaze::ResultantOnBase(bool Design, bool UnderCushion, double N, double M1, double M2, double Hx,
                                       double Hy) const {
  return ResultantOnBase(FootingState(), Design, UnderCushion, N, M1, M2, Hx, Hy);
}

// Adds the weights of footing, overburden and cushion to the load, then divides the moments about
// the centre of the base by the total to get the eccentricities and effective dimensions. State is
// copied first because the cushion step widens it. At zero Alfa, M1 drives e_x and M2 drives e_y
// with the opposite sign.
TResultant TVudidFaze::ResultantOnBase(const TFootingState& State, bool Design, bool UnderCushion, double N,
                                       double M1, double M2, double Hx, double Hy) const {
  TFootingState s = State;
  TResultant r;
  const bool circular = s.IsCircular();
  // A circle has no eccentric column: the flag a user set for another type is ignored here and
  // kept in the document.
  if (circular) s.Excentricka = false;
  const double l = circular ? std::sqrt(kPi * s.D * s.D / 4) : 0.0;
  const TVudidBase* document = GetVudidBase();
  const double gama_c = document ? document->GetMaterial().Gama : 0.0;

  const double Ac = s.cx * s.cy;
  const double Av = (s.avx + s.cx + s.bvx) * (s.avy + s.cy + s.bvy);
  const double ho = std::max(0.0, s.d - s.t);
  // Height of the cover displaced by the upper step, at most the step's own height. With d = 1.5,
  // t = 0.5 and tv = 0.6 it is 0.6 m, while ho is 1 m.
  const double hov = std::max(std::min(s.d - s.t, s.tv), 0.0);
  const double circleD = kPi * s.D * s.D / 4, circleC = kPi * s.c * s.c / 4, circleV = kPi * s.dv * s.dv / 4;
  double Tx = 0, Ty = 0;
  switch (s.Typ) {
    case TVudidGeometrie::kCentricka:
    case TVudidGeometrie::kExcentricka:
    case TVudidGeometrie::kPas:
      r.G = gama_c * s.B * s.L * s.t;
      r.Gs = ho * (s.B * s.L - Ac) * s.gama_o;
      break;
    case TVudidGeometrie::kStupnovitaCentricka:
    case TVudidGeometrie::kStupnovitaExcentricka: {
      r.G = gama_c * (s.B * s.L * s.t + Av * s.tv);
      r.Gs = (ho * (s.B * s.L - Ac) - hov * (Av - Ac)) * s.gama_o;
      const double Gv = gama_c * Av * s.tv;
      Ty = Gv * (s.L / 2 - ((s.ay - s.avy) + (s.ay + s.cy + s.bvy)) / 2);
      Tx = Gv * (s.B / 2 - ((s.ax - s.avx) + (s.ax + s.cx + s.bvx)) / 2);
      break;
    }
    case TVudidGeometrie::kKruhova:
      r.G = gama_c * s.t * circleD;
      r.Gs = ho * (circleD - circleC) * s.gama_o;
      break;
    case TVudidGeometrie::kStupnovitaKruhova:
      r.G = gama_c * (s.t * circleD + s.tv * circleV);
      r.Gs = (ho * (circleD - circleC) - hov * (circleV - circleC)) * s.gama_o;
      break;
    default: break;
  }

  if (UnderCushion) {
    double V = 0;
    if (circular) {
      s.D += 2 * s.d_sp;
      V = kPi * s.D * s.D * s.h_sp / 4;
    } else if (s.Pas) {
      s.B += 2 * s.d_sp;
      s.ax += s.d_sp;
      s.bx += s.d_sp;
      V = s.h_sp * s.B * s.L;
    } else {
      s.B += 2 * s.d_sp;
      s.L += 2 * s.d_sp;
      s.ax += s.d_sp, s.bx += s.d_sp, s.ay += s.d_sp, s.by += s.d_sp;
      V = s.h_sp * s.B * s.L;
    }
    r.G += V * (s.PolstarZemina ? s.PolstarZemina->gama : 0.0);
  }
  if (Design) {
    r.G *= s.gama_mp;
    r.Gs *= s.gama_mn;
  }
  r.Ntot = r.G + r.Gs + N;

  const double mx = s.Excentricka ? s.ax - (s.B - s.cx) / 2 : 0.0;
  const double my = s.Excentricka ? s.ay - (s.L - s.cy) / 2 : 0.0;
  const double M1b = M1 - Tx + Hx * s.t;
  const double M2b = M2 + Ty + Hy * s.t;
  const double alfa = s.Alfa * kRad;
  const double sumX = N * mx + M1b * std::cos(alfa) + M2b * std::sin(alfa);
  const double sumY = N * my + M1b * std::sin(alfa) - M2b * std::cos(alfa);
  if (r.Ntot >= 1e-6) {
    r.e_x = sumX / r.Ntot;
    r.e_y = sumY / r.Ntot;
  } else if (std::fabs(r.Ntot) < 1e-6) {
    // There is no vertical force to divide by. An eccentricity of 100 m makes the effective width
    // negative for bases under 200 m, which Unosnost1MS then reports as kMalaPlocha.
    r.e_x = r.e_y = 100;
  } else {
    // Uplift: the column's eccentricity keeps the sign it has under compression.
    r.e_x = std::fabs(sumX / r.Ntot);
    r.e_y = std::fabs(sumY / r.Ntot);
  }
  r.H = std::hypot(Hx, Hy);
  r.delta = std::fabs(r.Ntot) < 1e-6 ? (r.H > 0 ? 90.0 : 0.0) : std::atan(r.H / r.Ntot) / kRad;
  if (!circular) {
    r.B_ef = s.B - std::fabs(2 * r.e_x);
    r.L_ef = s.L - std::fabs(2 * r.e_y);
  } else {
    // The direction needs both signed components, so it is taken before e_x is overwritten by
    // their length and e_y by zero.
    r.Smer = velt::PtAngle(TXYPt{0.0, 0.0}, TXYPt{-r.e_y, r.e_x});
    r.e_x = std::hypot(r.e_x, r.e_y);
    r.e_y = 0;
    r.B_ef = l - std::fabs(2 * r.e_x);
    r.L_ef = l;
  }
  return r;
}

// Tells whether the parameters directly under the base can be used without averaging. For a 2 m by
// 3 m base at 1.5 m depth, a layer boundary or water table strictly between 1.5 and 6.5 m makes it
// false; one exactly at either limit does not.
bool TVudidFaze::UniformSubsoil(const TFootingState& S) const {
  if (S.Polstar) return false;
  const double z0 = S.hz, z1 = S.hz + 2.5 * std::min(S.B, S.L);
  const TSedVoda& water = GetVoda();
  if (water.JeHPV && water.HloubkaHPV > z0 && water.HloubkaHPV < z1) return false;
  const TQLRozhrani1DList& rows = GetRozhrani();
  for (std::int32_t i = rows.GetBaseIndex(); i <= rows.GetLastIndex(); ++i) {
    const double z = rows.GetRozhrani(i)->Hloubka;
    if (z > z0 && z < z1) return false;
  }
  return true;
}

namespace {

// The layers from the finished terrain (hz - d) to the base, split at the footing's top.
std::unique_ptr<TQLVrstva1DList> LayersBesideFooting(TVudidFaze& Stage, const TFootingState& S) {
  std::unique_ptr<TQLVrstva1DList> layers = Stage.CreateVrstvyToDepth(S.hz - S.d, S.hz);
  // After the split no layer straddles the footing's top, so a layer's midpoint is enough to place
  // it wholly above or wholly beside the slab.
  layers->SplitAt(S.hz - S.t);
  return layers;
}

}  // namespace

double TVudidFaze::EarthForce(const TFootingState& S, bool Passive) {
  if (S.d < 0.01) return 0.0;
  std::unique_ptr<TQLVrstva1DList> layers = LayersBesideFooting(*this, S);
  double sigma = 0, sum = 0;
  for (std::int32_t i = layers->GetBaseIndex(); i <= layers->GetLastIndex(); ++i) {
    const TQLVrstva1D& layer = *layers->GetVrstva(i);
    if (!(layer.Stred > S.hz - S.d)) continue;
    const double top = sigma, bottom = sigma + layer.Mocnost * layer.Gama;
    // The stress advances before the skip below, since rock and the soil above the slab still load
    // the layers under them although they add no resistance themselves.
    sigma = bottom;
    if (GetHornina(layer) || !(layer.Stred > S.hz - S.t)) continue;
    const double phi = layer.Fi * kRad;
    if (Passive) {
      const double tq = std::tan(kPi / 4 + phi / 2);
      const double Kp = tq * tq;
      const double cohesion = 2 * layer.C * std::sqrt(Kp);
      sum += layer.Mocnost * ((cohesion + top * Kp) + (cohesion + bottom * Kp)) / 2;
    } else {
      const double K0 = 1 - std::sin(phi);
      sum += layer.Mocnost * (top * K0 + bottom * K0) / 2;
    }
  }
  return sum * (S.IsCircular() ? S.D : S.L);
}

// Evaluates one load: R brings the effective dimensions and delta of the resultant and receives
// the resistances. The early returns come before Rd, sigma and Rh are computed, so the caller must
// test the result before using them.
std::int32_t TVudidFaze::Unosnost1MS(TVudid_1MS& R, double Ntot, const TFootingState& S) {
  if (S.Pas) {
    // The warning has to be taken from the computed length before that is replaced by one metre.
    if (R.L_ef < 0.99) R.PasVarovani = true;
    R.L_ef = 1.0;
  }
  if (R.B_ef <= 0.1 || R.L_ef <= 0.1) return TVudid_1MS::kMalaPlocha;
  if (!S.Pas && R.B_ef > R.L_ef) std::swap(R.B_ef, R.L_ef);

  R.gama1 = 0;
  if (S.d >= 0.01) {
    std::unique_ptr<TQLVrstva1DList> above = LayersBesideFooting(*this, S);
    double sum = 0;
    for (std::int32_t i = above->GetBaseIndex(); i <= above->GetLastIndex(); ++i) {
      const TQLVrstva1D& layer = *above->GetVrstva(i);
      if (layer.Stred > S.hz - S.d) sum += layer.Mocnost * layer.Gama;
    }
    // When d exceeds hz, the terrain lies above depth zero and the raised part gets the unit
    // weight of the first layer: d = 2 and hz = 1.5 add 0.5 m of it.
    if (S.d > S.hz && above->GetCount() > 0) sum += above->GetVrstva(above->GetBaseIndex())->Gama * (S.d - S.hz);
    R.gama1 = sum / S.d;
  }

  std::unique_ptr<TQLVrstva1DList> layers = CreateVrstvyToDepth(S.hz, 1000.0);
  if (layers->GetCount() == 0) RaiseInternalError("Vudid_1MS", 2, "fáze nemá profil");
  const TQLVrstva1D& k = *layers->GetVrstva(layers->IndexAtDepth(S.hz));
  R.Zemina = S.Polstar ? const_cast<TQLZemina*>(S.PolstarZemina) : k.Zemina;

  std::int32_t result = TVudid_1MS::kZemina;
  if (GetHornina(k)) {
    double s = 0, F = 0;
    R.Rd = RockBearingCapacity(k.Value(velt::footing::kValueSigmaC), k.Value(12), k.Value(9), s, F);
    result = TVudid_1MS::kHornina;
  } else {
    if (UniformSubsoil(S)) {
      R.fi = k.Fi;
      R.c = k.C;
      const TSedVoda& water = GetVoda();
      // UniformSubsoil has already ruled out water strictly inside the checked depth, so the water
      // table is either at or above the base, which calls for the submerged weight, or too deep to
      // matter here.
      R.gama2 = water.JeHPV && S.hz + 1e-6 > water.HloubkaHPV ? k.GamaSu : k.Gama;
    } else if (!AverageAlongShearSurface(R, S)) {
      return TVudid_1MS::kSkalaVeSmyku;
    }
    R.Rd = DesignBearingCapacity(S.d, S.Pas ? S.DelkaPasu : R.L_ef, R.B_ef, R.fi, R.c, R.gama1, R.gama2,
                                 std::fabs(R.delta));
  }

  R.sigma = S.Pas ? std::max(Ntot / R.B_ef, 0.0) : std::max(Ntot / (R.B_ef * R.L_ef), 0.0);
  if (!R.VlastniParametry) {
    R.fi_s = R.Zemina ? R.Zemina->fi : 0.0;
    R.a = R.Zemina ? R.Zemina->c : 0.0;
  }
  R.fi_d = R.fi_s / velt::footing::FrictionPartialFactor(R.fi_s);
  R.a_d = R.a / 2.0;
  switch (R.ZemniOdpor) {
    case TVudid_1MS::kTlakVKlidu:
      R.S = EarthForce(S, false);
      R.S_d = R.S / 1.3;
      break;
    case TVudid_1MS::kPasivni:
      R.S = EarthForce(S, true);
      R.S_d = R.S / 1.5;
      break;
    default: R.S = R.S_d = 0; break;
  }
  // With Ntot = 500 kN, fi_d = 20°, an effective area of 3 m2, a_d = 5 kPa and S_d = 10 kN, the
  // sum is about 182 + 15 + 10 = 207 kN.
  R.Rh = std::max(Ntot, 0.0) * std::tan(R.fi_d * kRad) + R.L_ef * R.B_ef * R.a_d + R.S_d;
  return result;
}

// Runs one record over its design loads, leaves the results in the record and collects the
// governing values for the output. A load number of 0 means all loads, and one out of range is
// reset to 0. Either output may be null and is then skipped.
void TVudidFaze::Vypocet1MS(std::int32_t Index, velt::report::IVeltVystup* Brief, velt::report::IVeltVystup* Full) {
  TVudid_1MSList& list = *Vypocet1MSList;
  if (!list.ValidIndex(Index)) RaiseInternalError("Vudid_1MS", 3, "takový záznam únosnosti neexistuje");
  TVudid_1MS& R = *list.Get1MS(Index);
  const TSedZatizeniList& loads = GetZatizeni();
  if (R.Zatizeni > loads.GetCount() || R.Zatizeni < 0) R.Zatizeni = 0;
  const TFootingState state = FootingState();
  const bool under = state.Polstar && R.PodPolstarem;
  R.PasVarovani = false;
  velt::footing::TGoverning1MS gov;

  const std::int32_t first = R.Zatizeni == 0 ? loads.GetBaseIndex() : R.Zatizeni;
  const std::int32_t last = R.Zatizeni == 0 ? loads.GetLastIndex() : R.Zatizeni;
  auto take = [&](const TResultant& res) {
    R.B_ef = res.B_ef, R.L_ef = res.L_ef, R.delta = res.delta, R.e_x = res.e_x, R.e_y = res.e_y, R.Smer = res.Smer;
  };
  for (std::int32_t j = first; j <= last; ++j) {
    const TSedZatizeni& load = *loads.GetItem(j);
    if (!load.Vypoctove) continue;
    // The unmoved state goes in because ResultantOnBase adds the cushion itself; the moved copy
    // would count the overhang twice.
    const TResultant res = ResultantOnBase(state, true, under, load.N, load.MyOld, load.MxOld, load.Hx, load.Hy);
    take(res);
    if (std::fabs(R.delta) > 30) gov.Sklon = true;
    TFootingState work = state;
    if (under) work.MoveToCushionBase();
    R.Vysledek = Unosnost1MS(R, res.Ntot, work);
    if (R.Vysledek == TVudid_1MS::kSkalaVeSmyku || R.Vysledek == TVudid_1MS::kMalaPlocha) {
      // Fixed markers replace the percentages: -1 for rock in the shear surface, 1000 for too
      // small an area. The first such load ends the loop, so later loads are not evaluated.
      R.VyuzitiV = R.VyuzitiH = R.Vysledek == TVudid_1MS::kSkalaVeSmyku ? -1.0 : 1000.0;
      R.VyhovujeV = R.VyhovujeH = false;
      break;
    }
    velt::UtilisationPercent(R.VyuzitiV, R.VyhovujeV, R.sigma, R.Rd);
    velt::UtilisationPercent(R.VyuzitiH, R.VyhovujeH, res.H, R.Rh);
    if (R.VyuzitiV > gov.VyuzitiV) {
      gov.VyuzitiV = R.VyuzitiV;
      gov.Rd = R.Rd;
      gov.sigma = R.sigma;
      gov.Zatizeni = j;
    }
    // Vertical and horizontal maxima are tracked apart and may come from different loads;
    // gov.Zatizeni follows the vertical one alone.
    if (R.VyuzitiH > gov.VyuzitiH) {
      gov.VyuzitiH = R.VyuzitiH;
      gov.Rh = R.Rh;
      gov.H = res.H;
    }
    double u = 0;
    velt::UtilisationPercent(u, gov.VyhovujeV, gov.sigma, gov.Rd);
    velt::UtilisationPercent(u, gov.VyhovujeH, gov.H, gov.Rh);
  }

  if (loads.ValidIndex(gov.Zatizeni)) {
    const TSedZatizeni& load = *loads.GetItem(gov.Zatizeni);
    // The record still holds the resultant of the last load evaluated, so that of the governing
    // load is computed again and put back before the output.
    gov.Last = ResultantOnBase(state, true, under, load.N, load.MyOld, load.MxOld, load.Hx, load.Hy);
    take(gov.Last);
  }
  if (Brief) Vystup1MS(R, false, Brief, gov);
  if (Full) Vystup1MS(R, true, Full, gov);
}
