// The settlement and rotation analysis of a footing stage: the additional vertical stress under
// four edge points, the centre and the characteristic point of the base, summed with the
// compression of the subsoil down to the depth where the stress falls to the structural strength
// of the soil (m times the initial geostatic stress); the rotations from the edge settlements,
// and the report.

#include "Vudid_Base.h"

#include "MaterialCatalogue.h"
#include "OutputStyles.h"
#include "QL_Napeti.h"
#include "QL_NumSupp.h"
#include "QL_Vystup_Supp.h"
#include "QL_Zeminy.h"
#include "String_Common.h"
#include "gg_geom.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRad = kPi / 180.0;
constexpr int kValueNy = 9, kValueEdef = 12;
// The depth table in Sedani2MS fills exactly this many entries: 1 + 4 x 10 + 9. The two must
// change together, and a Profile must still hold index kPoints + 1, which the shift at the end of
// the analysis writes.
constexpr int kPoints = 50;  // depths below the base
using Profile = std::array<double, 60>;  // 1-based

// Links the two moduli: Edef = Beta * Eoed. For ny = 0.3 it gives 1 - 0.18 / 0.7 = 0.743. It
// reaches 0 at ny = 0.5, so the places that divide by it need a smaller ny.
double Beta(double ny) { return 1 - 2 * ny * ny / (1 - ny); }

std::string OutText(std::int32_t N) { return velt::ReportText(VudidBaseTextBase + N); }

// The working state of one load's computation.
struct Work {
  Profile z{}, sor{}, msor{};
  // One stress profile for each point under the base. gov is a copy of the profile that has given
  // the greatest settlement so far. For a circular base smaxx and sminx stay zero.
  Profile smaxy{}, sminy{}, smaxx{}, sminx{}, centre{}, charp{}, gov{};
  std::int32_t n = 0;
};

// A depth outside the listed layers still gets a layer: the first one when it lies above that
// layer's top, the last one otherwise. The list must not be empty, because the result is
// dereferenced at once.
const TQLVrstva1D& LayerAt(const TQLVrstva1DList& Layers, double z) {
  std::int32_t i = Layers.IndexAtDepth(z);
  if (!Layers.ValidIndex(i)) i = z < Layers.GetVrstva(Layers.GetBaseIndex())->Horni ? Layers.GetBaseIndex()
                                                                                       : Layers.GetLastIndex();
  return *Layers.GetVrstva(i);
}

}  // namespace

using velt::footing::CornerStressPeak;
using velt::footing::CornerStressUniform;
using velt::footing::CornerStressZeroEnd;
using velt::footing::TFootingState;

// Analyses one load and returns its result code. The refusals come first; then the stress profiles
// are built for the table of depths, each point is settled against m times the geostatic stress,
// and the zone boundary is interpolated. Only after that are the profiles shifted for the
// diagrams. N is the resultant force on the base, and for a strip it belongs to a one-metre run.
std::int32_t TVudidFaze::Sedani2MS(TVudid_2MS& R, double N, double e_x, double e_y) {
  R.s = R.NatoceniX = R.NatoceniY = 0;
  const TFootingState S = FootingState();
  const TSedVoda& water = GetVoda();
  const bool circular = S.IsCircular();
  const double x = S.B, y = S.Pas ? 1.0 : S.L, D = S.D;
  auto refuse = [&](std::int32_t Code) {
    R.ClearResults();
    return Code;
  };
  if (N < 1.0) return refuse(TVudid_2MS::kMalaSila);
  // Past this check the incompressible subsoil lies at least 0.051 below the base, which is deeper
  // than the second table point (0.05). The first interval therefore counts in full, and the ratio
  // used in the effective depth stays positive.
  if (water.JeNP && S.hz + 0.051 > water.HloubkaNP) return refuse(TVudid_2MS::kNestlacitelne);
  if (circular) {
    if (D / 3 < std::fabs(e_x)) {
      R.PomerExc = std::fabs(e_x) / D;
      return refuse(TVudid_2MS::kVelkaExcentricita);
    }
  } else {
    R.PomerExc = 0;
    if (y / 3 < std::fabs(e_y) || x / 3 < std::fabs(e_x)) {
      R.PomerExc = std::max(std::fabs(e_y) / y, std::fabs(e_x) / x);
      return refuse(TVudid_2MS::kVelkaExcentricita);
    }
    // Both ratios can pass the limit of one third and still fail together: 0.25 and 0.25 give
    // 0.0625 + 0.0625 = 0.125, more than 1/9, and the reported ratio is then 0.354.
    const double sum = std::pow(e_y / y, 2) + std::pow(e_x / x, 2);
    if (sum > 1.0 / 9.0) {
      R.PomerExc = std::sqrt(sum);
      return refuse(TVudid_2MS::kMimoElipsu);
    }
  }
  // The signs of the surcharge offsets follow the arguments as given.
  const double u = e_x >= 0 ? -x / 2 : x / 2, v = e_y >= 0 ? y / 2 : -y / 2;
  // The offset v has been fixed by now, so zeroing e_y changes the contact stress but not the
  // point where the surcharges are taken. The flag is only ever raised here; Vypocet2MS clears it
  // once before its loop over the loads.
  if (S.Pas && !circular) {
    if (std::fabs(e_y) > 1e-6) R.PasExcIgnorovana = true;
    e_y = 0;
  }

  Work w;
  // Depth table below the base.
  {
    int k = 1;
    // The first point stands for the base itself but is not zero. The steps grow with depth, from
    // 0.05 near the base to 150 at the end, as the stress changes fastest at the top.
    w.z[k++] = 1e-6;
    for (int i = 1; i <= 10; ++i) w.z[k++] = 0.05 * i;
    for (int i = 6; i <= 15; ++i) w.z[k++] = 0.1 * i;
    for (int i = 7; i <= 16; ++i) w.z[k++] = 0.25 * i;
    for (int i = 9; i <= 18; ++i) w.z[k++] = 0.5 * i;
    for (double d : {11.0, 13.0, 15.0, 17.0, 30.0, 50.0, 75.0, 100.0, 250.0}) w.z[k++] = d;
  }

  // Geostatic stress: the full overburden from the existing terrain, and in the base by the
  // record's option.
  double sor0 = 0, sorBase = 0;
  {
    std::unique_ptr<TQLVrstva1DList> above = CreateVrstvyToDepth(std::max(S.hz - S.d, 0.0), S.hz);
    double finished = 0;
    for (std::int32_t i = above->GetBaseIndex(); i <= above->GetLastIndex(); ++i) {
      const TQLVrstva1D& l = *above->GetVrstva(i);
      sor0 += l.Mocnost * l.Gama;
      // A layer counts towards the finished terrain whole or not at all, judged by its middle.
      // With hz = 2, d = 1.2 and layers 0 to 0.8 and 0.8 to 2 of weight 20, sor0 is 16 + 24 = 40
      // and finished is 24.
      if (l.Stred > S.hz - S.d) finished += l.Mocnost * l.Gama;
    }
    // This option only sets what is deducted from the contact stress. The geostatic profile starts
    // from sor0 whichever option is chosen.
    sorBase = R.Geostatika == TVudid_2MS::kStavajiciTeren ? sor0
              : R.Geostatika == TVudid_2MS::kUpravenyTeren ? finished
                                                             : 0.0;
  }
  std::unique_ptr<TQLVrstva1DList> layers = CreateVrstvyToDepth(S.hz, 250.0);
  if (layers->GetCount() == 0) RaiseInternalError("Vudid_2MS", 1, "fáze nemá profil");
  w.sor[1] = sor0;
  for (int k = 2; k <= kPoints; ++k) {
    // The layer is looked up at the upper end of each interval, so a boundary inside an interval
    // takes effect from the next point on. settle uses the same rule, which keeps weights and
    // moduli in step.
    const TQLVrstva1D& L = LayerAt(*layers, S.hz + w.z[k - 1]);
    const double m = L.Value(velt::footing::kValueM);
    w.sor[k] = w.sor[k - 1] + L.Gama * (w.z[k] - w.z[k - 1]);
    w.msor[k] = m * w.sor[k];
    // The value at the base has no interval above it and takes m from the layer just below the
    // base.
    if (k == 2) w.msor[1] = m * sor0;
  }

  // Effective depth: the footing's embedment and an incompressible subsoil shorten it.
  auto effective = [&](double z) {
    // Only the first point falls under this limit; it keeps its depth and avoids a division by
    // almost zero.
    if (z < 0.01) return z;
    // For a positive embedment kappa is above 1 and lengthens the depth: a strip with d = z = 2
    // gets 1 + 0.61 * 0.785 = 1.48. The factor wnp lies between 0.2 and 1 and shortens it: 0.8 at
    // the depth of the incompressible subsoil, 0.95 at half of it.
    const double kappa = S.Pas ? 1 + 0.61 * std::atan(S.d / z) : 1 + 0.35 * std::atan(1.55 * S.d / z);
    const double wnp = water.JeNP ? 1 - 0.8 * std::pow(0.25, (water.HloubkaNP - S.hz) / z) : 1.0;
    return z * kappa * wnp;
  };
  // The stage's surcharges under a point at (du, dv) of the footing's own axes.
  const TSedPritizeniList& surcharges = GetSedPritizeni();
  auto surcharge = [&](double du, double dv, double zeff) {
    // Turns the point from the footing's axes into those of the surcharges. With Alfa = 90 the
    // point (1, 0) becomes X = 0, Y = 1.
    const double a = S.Alfa * kRad;
    const double X = du * std::cos(a) - dv * std::sin(a), Y = dv * std::cos(a) + du * std::sin(a);
    double sum = 0;
    for (std::int32_t i = surcharges.GetBaseIndex(); i <= surcharges.GetLastIndex(); ++i) {
      const TSedPritizeni& p = *surcharges.GetItem(i);
      const double z = zeff - p.Hloubka;
      // A surcharge acting below the point does not load it.
      if (z < 0) continue;
      sum += p.Velikost * RectangleStressFactor(p.Natoceni * kRad, p.RozmerY / 2, p.RozmerX / 2, z, p.Stred.Y + Y,
                                                p.Stred.X + X);
    }
    return sum;
  };

  if (circular) {
    const double r = D / 2;
    const double p0 = N / (kPi * r * r) - sorBase;
    R.OdlehnutiX = R.OdlehnutiY = false;
    R.x_ = R.y_ = D;
    // The edge stresses use a square of the same area as the circle. For D = 2 its side is 1.772
    // and W is 0.928, so N = 314.16 at e = 0.1 adds and takes 33.9 around a mean of 100.
    const double a = std::sqrt(kPi * r * r), W = a * a * a / 6, M = N * std::fabs(e_x);
    const double smax = p0 + M / W, smin = std::max(0.0, p0 - M / W), dp = std::fabs(smin - smax);
    for (int k = 1; k <= kPoints; ++k) {
      const double z = effective(w.z[k]);
      // The middle of an edge is the common corner of two rectangles a/2 by a, hence the factor 2.
      // The trapezoid of stress is split into a uniform part smin and a triangle dp, which has its
      // peak at this edge and its zero at the opposite one.
      w.smaxy[k] = 2 * CornerStressUniform(a / 2, a, z, smin) + 2 * CornerStressPeak(a / 2, a, z, dp);
      w.sminy[k] = 2 * CornerStressUniform(a / 2, a, z, smin) + 2 * CornerStressZeroEnd(a / 2, a, z, dp);
      w.centre[k] = velt::footing::CircleCentreStress(r, z, p0);
      // The characteristic point divides the side in the ratio 0.13 to 0.87. The four rectangles
      // that meet there cover the whole base, so their corner stresses add up to the stress at the
      // point.
      w.charp[k] = CornerStressUniform(0.13 * a, 0.13 * a, z, p0) + CornerStressUniform(0.13 * a, 0.87 * a, z, p0) +
                   CornerStressUniform(0.87 * a, 0.87 * a, z, p0) + CornerStressUniform(0.87 * a, 0.13 * a, z, p0);
    }
  } else {
    const double A = x * y, Wx = x * y * y / 6, Wy = y * x * x / 6;
    const double s1 = N / A + N * std::fabs(e_y) / Wx, s3 = N / A + N * std::fabs(e_x) / Wy;
    double s2 = N / A - N * std::fabs(e_y) / Wx, s4 = N / A - N * std::fabs(e_x) / Wy;
    (void)s1, (void)s3;
    double xc = x, yc = y;
    R.OdlehnutiX = s4 < 0;
    // A negative far-edge stress means the base lifts, and contact shrinks to three times the
    // distance of the force from the loaded edge. With x = 3 and e_x = 0.7 that is 3 * 0.8 = 2.4.
    // The earlier limit of x/3 keeps it at no less than half of x.
    if (R.OdlehnutiX) xc = 3 * (x / 2 - std::fabs(e_x)), s4 = 0;
    R.OdlehnutiY = s2 < 0;
    if (R.OdlehnutiY) yc = 3 * (y / 2 - std::fabs(e_y)), s2 = 0;
    R.x_ = xc;
    R.y_ = yc;
    const double Wx_ = x * yc * yc / 6, Wy_ = y * xc * xc / 6;
    // Without uplift this returns the given eccentricity. With uplift the far stress is 0 and it
    // becomes xc / 6, so for a contact length of 2.4 it is 0.4: the stress then runs from twice
    // the mean to zero.
    const double ex_ = (N / (xc * y) - s4) * Wy_ / N, ey_ = (N / (x * yc) - s2) * Wx_ / N;
    const double p0 = N / (xc * yc);
    const double p1 = std::max(0.0, p0 + N * ey_ / Wx_ - sorBase), p2 = std::max(0.0, p0 - N * ey_ / Wx_ - sorBase);
    const double p3 = std::max(0.0, p0 + N * ex_ / Wy_ - sorBase), p4 = std::max(0.0, p0 - N * ex_ / Wy_ - sorBase);
    // The pressures above belong to a one-metre run and must be ready before this. From here on yc
    // is the loaded length used to spread the stress into the soil.
    if (S.Pas) yc = std::max(1.0, S.DelkaPasu);
    const double dy = std::fabs(p2 - p1), dx = std::fabs(p4 - p3), pc = (p1 + p2 + p3 + p4) / 4, pch = (p1 + p2) / 2;
    for (int k = 1; k <= kPoints; ++k) {
      const double z = effective(w.z[k]);
      w.smaxy[k] = 2 * CornerStressUniform(xc / 2, yc, z, p2) + 2 * CornerStressPeak(xc / 2, yc, z, dy) +
                   surcharge(0, v, z);
      w.sminy[k] = 2 * CornerStressUniform(xc / 2, yc, z, p2) + 2 * CornerStressZeroEnd(xc / 2, yc, z, dy) +
                   surcharge(0, -v, z);
      w.smaxx[k] = 2 * CornerStressUniform(yc / 2, xc, z, p4) + 2 * CornerStressPeak(yc / 2, xc, z, dx) +
                   surcharge(u, 0, z);
      w.sminx[k] = 2 * CornerStressUniform(yc / 2, xc, z, p4) + 2 * CornerStressZeroEnd(yc / 2, xc, z, dx) +
                   surcharge(-u, 0, z);
      w.centre[k] = 4 * CornerStressUniform(yc / 2, xc / 2, z, pc) + surcharge(0, 0, z);
      w.charp[k] = CornerStressUniform(0.13 * xc, 0.13 * yc, z, pch) + CornerStressUniform(0.87 * xc, 0.13 * yc, z, pch) +
                   CornerStressUniform(0.87 * xc, 0.87 * yc, z, pch) +
                   CornerStressUniform(0.13 * xc, 0.87 * yc, z, pch) + surcharge(0, 0, z);
    }
  }

  // The cushion's moduli and the depth down to which they apply alone.
  const TQLZemina* cushion = S.Polstar ? S.PolstarZemina : nullptr;
  double EoedC = 0, EdefC = 0, tEff = 0, sinFi = 0;
  if (cushion) {
    const double beta = Beta(cushion->ny);
    EoedC = cushion->GetZadavatEoed() ? cushion->Eoed : cushion->Edef / beta;
    EdefC = cushion->GetZadavatEoed() ? beta * cushion->Eoed : cushion->Edef;
    sinFi = std::sin(cushion->fi * kRad);
    // The depth where the cushion's spread, h * sin(fi), reaches its overlap d_sp. With d_sp =
    // 0.3, h_sp = 1 and fi = 30 it is 0.6. When the spread never reaches the overlap, tEff equals
    // h_sp and the mixed zone in settle is empty, so its division by h_sp - tEff is not reached.
    tEff = S.d_sp < S.h_sp * sinFi && sinFi > 0 ? S.d_sp / sinFi : S.h_sp;
    layers->SplitAt(S.hz + S.h_sp);
    layers->SplitAt(S.hz + tEff);
  }

  // The settlement under one point; the zone index n and the record's s are shared by the calls.
  double Es = 0;
  // Sums the compression of one profile into f. It also has effects beyond f: it can push the
  // shared n deeper, raises R.s and replaces gov when f is the greatest so far, and overwrites Es,
  // so the order of the calls matters.
  auto settle = [&](double& f, const Profile& sz) {
    f = 0;
    double A = 0, B = 0;
    bool below = false;
    for (int k = 2; k <= kPoints; ++k) {
      const double z = S.hz + w.z[k - 1];
      const TQLVrstva1D& L = LayerAt(*layers, z);
      const double EdefL = L.Value(kValueEdef), EoedL = EdefL / Beta(L.Value(kValueNy));
      double Eoed = EoedL, Edef = EdefL;
      if (cushion && z < S.hz + tEff) {
        Eoed = EoedC, Edef = EdefC;
      } else if (cushion && z < S.hz + S.h_sp) {
        const double dk = S.d_sp + (w.z[k - 1] - tEff) / (S.h_sp - tEff) * (S.h_sp * sinFi - S.d_sp);
        // Below tEff the moduli are averaged by area between the cushion and the soil beside it.
        // With x = 2, d_sp = 0.3 and dk = 0.4 the areas are 6.76 and 7.84, so the cushion has a
        // weight of 0.86.
        const double A1 = std::pow(x + 2 * S.d_sp, 2), A2 = std::pow(x + 2 * dk, 2);
        Eoed = (A1 * EoedC + (A2 - A1) * EoedL) / A2;
        Edef = (A1 * EdefC + (A2 - A1) * EdefL) / A2;
      }
      const double dk = sz[k] - w.msor[k], dk1 = sz[k - 1] - w.msor[k - 1];
      if (water.JeNP && water.HloubkaNP - S.hz < w.z[k] && !below) {
        if (dk > 0 && w.n < k) w.n = k;
        // Set before the sums, so the interval that reaches into the incompressible subsoil adds
        // no compression, nor does anything deeper.
        below = true;
      }
      // A change of sign of the excess marks the zone boundary. Because n only grows, it ends at
      // the deepest crossing of all the profiles settled. Where the structural strength is
      // practically zero, n moves down with each point.
      if ((dk * dk1 <= 0 || w.msor[k] < 1e-5) && w.n < k && !below) w.n = k;
      if (!below) {
        // The mean excess over the interval, floored at zero. Stresses 60 and 50 against strengths
        // 20 and 22 give 55 - 21 = 34; over h = 0.25 with Eoed = 5 that adds 1.7 to f.
        const double ds = std::max(0.0, (sz[k] + sz[k - 1]) / 2 - (w.msor[k] + w.msor[k - 1]) / 2);
        const double h = w.z[k] - w.z[k - 1];
        f += ds * h / Eoed;
        A += ds * h * Edef;
        B += ds * h;
      }
    }
    if (f > R.s) {
      R.s = f;
      w.gov = sz;
    }
    // The mean of Edef weighted by excess stress times thickness. With no compression there is
    // nothing to weight by, and the layer at the base supplies the value.
    Es = B > 1e-6 ? A / B : LayerAt(*layers, S.hz).Value(kValueEdef);
  };

  w.n = 0;
  R.s = 0;
  settle(R.sMaxX, w.smaxx);
  settle(R.sMinX, w.sminx);
  settle(R.sMaxY, w.smaxy);
  settle(R.sMinY, w.sminy);
  settle(R.sStred, w.centre);
  if (circular) {
    R.NatoceniX = std::fabs(R.sMinY - R.sMaxY) / D;
    R.NatoceniY = 0;
  } else {
    // The far edge's settlement extrapolated from the contact length to the whole length.
    if (R.OdlehnutiX) R.sMinX = velt::LinearInterpolate(0, R.x_, x, R.sMaxX, R.sMinX);
    if (R.OdlehnutiY) R.sMinY = velt::LinearInterpolate(0, R.y_, y, R.sMaxY, R.sMinY);
    R.NatoceniY = std::fabs(R.sMinY - R.sMaxY) / y;
    R.NatoceniX = std::fabs(R.sMinX - R.sMaxX) / x;
  }
  // Kept as the last call, because the Es it leaves behind is the one used for the stiffness of
  // the footing and stored in the record.
  settle(R.sChar, w.charp);

  // The boundary of the deformation zone.
  int& n = w.n;
  // No profile crossed its strength, so the zone is reduced to the first interval and the drawn
  // stress is set to zero.
  if (n < 2) {
    n = 2;
    w.gov[1] = w.gov[2] = w.centre[1] = w.centre[2] = 0;
  } else if (n > 2) {
    // The boundary is where the governing excess falls to zero. An excess of 4 at depth 4.5 and -6
    // at 5 puts it at 4.5 + 4 * 0.5 / 10 = 4.7. The old depth is kept because the profiles are
    // then interpolated over the original interval.
    const double d1 = w.gov[n - 1] - w.msor[n - 1], d2 = w.gov[n] - w.msor[n], zOld = w.z[n];
    if (water.JeNP && water.HloubkaNP - S.hz < w.z[n])
      w.z[n] = water.HloubkaNP - S.hz;
    else if (std::fabs(d2 - d1) >= 1e-6)
      w.z[n] = w.z[n - 1] + (0 - d1) * (w.z[n] - w.z[n - 1]) / (d2 - d1);
    // (equal differences: the boundary stays at the depth point)
    for (Profile* X : {&w.gov, &w.smaxy, &w.sminy, &w.smaxx, &w.sminx, &w.centre, &w.charp, &w.sor}) {
      Profile& p = *X;
      p[n] = p[n - 1] + (w.z[n] - w.z[n - 1]) * (p[n] - p[n - 1]) / (zOld - w.z[n - 1]);
    }
  }
  // Moves n along with the values, which go one index down next. The loop runs from the end so
  // that no value is overwritten before it is copied, and index 1 is freed for the zero point that
  // starts each diagram.
  ++n;

  // One index down, depths below the existing terrain, sigma_or negated for its diagram.
  for (int k = 51; k >= 2; --k) {
    w.z[k] = S.hz + w.z[k - 1];
    for (Profile* X : {&w.gov, &w.smaxy, &w.sminy, &w.smaxx, &w.sminx, &w.centre, &w.charp, &w.msor})
      (*X)[k] = (*X)[k - 1];
    w.sor[k] = -w.sor[k - 1];
  }
  for (Profile* X : {&w.gov, &w.smaxy, &w.sminy, &w.smaxx, &w.sminx, &w.centre, &w.charp, &w.msor, &w.sor})
    (*X)[1] = 0;

  R.Es = Es;
  const TVudidBase* document = GetVudidBase();
  const double Eb = document ? velt::materials::ValuesOf(document->GetMaterial().Beton.Get()).modulus : 0.0;
  if (circular) {
    R.kx = R.ky = Es > 0 ? Eb / Es * std::pow(S.t / D, 3) : 0.0;
  } else {
    R.kx = Es > 0 ? Eb / Es * std::pow(S.t / x, 3) : 0.0;
    R.ky = Es > 0 ? Eb / Es * std::pow(S.t / y, 3) : 0.0;
  }
  R.Tuhy = R.kx >= 1 && R.ky >= 1;
  // Until now R.s held the greatest settlement of any point. From here it is the settlement of the
  // footing: the characteristic point for a rigid one, the centre for a flexible one.
  R.s = R.Tuhy ? R.sChar : R.sStred;
  layers.reset();

  const std::pair<TQLRadaBodu*, const Profile*> rows[] = {
      {R.DiagramSigmaZ.get(), &w.centre}, {R.DiagramMSigmaOr.get(), &w.msor}, {R.DiagramSigmaOr.get(), &w.sor}};
  for (const auto& [row, values] : rows) {
    row->Clear();
    std::string msg;
    std::int32_t index = 0, err = 0;
    row->InsertPoint(velt::TXYPt{0.0, 0.0}, 1, msg, index, err);
    for (int k = 2; k <= n; ++k)
      row->InsertPoint(velt::TXYPt{k == 2 ? 0.0 : w.z[k] - S.hz, (*values)[k]}, 2, msg, index, err);
  }
  R.HloubkaZony = w.z[n] - S.hz;
  return TVudid_2MS::kSpocteno;
}

// Zatizeni selects one load, or all of them when it is 0; a number out of range is reset to 0.
// Each run of compute overwrites the record, while sMax and the two rotation maxima gather over
// the loads.
void TVudidFaze::Vypocet2MS(std::int32_t Index, velt::report::IVeltVystup* Brief, velt::report::IVeltVystup* Full) {
  TVudid_2MSList& list = *Vypocet2MSList;
  if (!list.ValidIndex(Index)) RaiseInternalError("Vudid_2MS", 2, "takový záznam sedání neexistuje");
  TVudid_2MS& R = *list.Get2MS(Index);
  const TSedZatizeniList& loads = GetZatizeni();
  if (R.Zatizeni > loads.GetCount() || R.Zatizeni < 0) R.Zatizeni = 0;
  const TFootingState state = FootingState();
  const bool circular = state.IsCircular();
  const std::int32_t first = R.Zatizeni == 0 ? loads.GetBaseIndex() : R.Zatizeni;
  std::int32_t last = R.Zatizeni == 0 ? loads.GetLastIndex() : R.Zatizeni;
  R.NatoceniYMax = R.NatoceniXMax = 0;
  // Below any possible settlement, so that a load which settles by exactly zero can still become
  // the governing one.
  R.sMax = -1.0;
  R.PasExcIgnorovana = false;
  std::int32_t governing = 0;
  velt::footing::TLast2MS done;
  auto compute = [&](std::int32_t j) {
    const TSedZatizeni& load = *loads.GetItem(j);
    const velt::footing::TResultant res =
        ResultantOnBase(state, false, false, load.N, load.MyOld, load.MxOld, load.Hx, load.Hy);
    if (circular) R.Smer = res.Smer;
    done.N = res.Ntot, done.G = res.G, done.Gs = res.Gs;
    done.Vysledek = Sedani2MS(R, res.Ntot, res.e_x, circular ? res.e_x : res.e_y);
    return done.Vysledek;
  };
  for (std::int32_t j = first; j <= last; ++j) {
    if (loads.GetItem(j)->Vypoctove) continue;
    const std::int32_t code = compute(j);
    // Relies on the order of the result codes: a refusal from kNestlacitelne up ends the loop and
    // is itself reported. A lower code other than kSpocteno merely skips the load.
    if (code >= TVudid_2MS::kNestlacitelne) {
      governing = last = j;
      break;
    }
    if (code != TVudid_2MS::kSpocteno) continue;
    if (R.s > R.sMax) R.sMax = R.s, governing = j;
    if (std::fabs(R.NatoceniYMax) < std::fabs(R.NatoceniY)) R.NatoceniYMax = R.NatoceniY;
    if (std::fabs(R.NatoceniXMax) < std::fabs(R.NatoceniX)) R.NatoceniXMax = R.NatoceniX;
  }
  // The results, diagrams and report belong to the governing load.
  std::int32_t lastComputed = last;
  while (lastComputed >= first && loads.GetItem(lastComputed)->Vypoctove) --lastComputed;
  // The record holds the last load computed. If load 2 of 4 governs, it is computed again so that
  // its diagrams and the values in done match the report.
  if (governing != 0 && governing != lastComputed) compute(governing);
  if (Brief) Vystup2MS(R, false, Brief, done);
  if (Full) Vystup2MS(R, true, Full, done);
}

void TVudidFaze::Vystup2MS(const TVudid_2MS& R, bool Full, velt::report::IVeltVystup* Doc,
                           const velt::footing::TLast2MS& Last) const {
  if (!Doc) return;
  const TFootingState S = FootingState();
  const bool circular = S.IsCircular();
  auto F = [](std::int32_t Width, std::int32_t Decimals, double Value) {
    return velt::FloatToFixedStr(Width, Decimals, Value);
  };
  auto line = [&](const std::string& Text) { Doc->WriteLine(Text.c_str()); };
  auto text = [&](std::int32_t N) { line(OutText(N)); };
  auto empty = [&] { Doc->WriteLine(""); };
  auto value = [&](std::int32_t N, std::int32_t W, std::int32_t Dec, double V, const std::string& Unit) {
    line(OutText(N) + F(W, Dec, V) + Unit);
  };
  if (Full) {
    WriteZatizeniLine(Doc, R.Zatizeni);
    if (S.Pas)
      value(63, 3, 2, S.DelkaPasu, OutText(64));
    else
      text(65);
    // The option picks one of three consecutive texts, 66 to 68; the clamp keeps a value outside 0
    // to 2 from picking an unrelated one.
    text(66 + std::clamp(R.Geostatika, 0, 2));
    const std::string unit = OutText(S.Pas ? 133 : 13);
    value(S.Pas ? 155 : 12, 6, 2, Last.G, unit);
    value(14, 6, 2, Last.Gs, unit);
    empty();
  }
  WriteOutputHeading(Doc, OutText(Full ? 69 : 70));
  const std::string mm = OutText(83);
  switch (Last.Vysledek) {
    case TVudid_2MS::kSpocteno:
      value(Full ? 71 : 73, 5, 1, R.s, OutText(72));
      if (circular) {
        if (R.kx > 1)
          value(156, 5, 1, R.kx, ")");
        else
          value(157, 5, 3, R.kx, ")");
        empty();
        value(158, 5, 1, R.sMaxY, mm);
        value(159, 5, 1, R.sMinY, mm);
      } else {
        if (R.kx > 1)
          value(74, 5, 1, R.kx, ")");
        else
          value(75, 5, 3, R.kx, ")");
        if (R.ky > 1)
          value(76, 5, 1, R.ky, ")");
        else
          value(77, 5, 3, R.ky, ")");
        empty();
        if (Full && !S.Pas && (R.OdlehnutiY || R.OdlehnutiX)) {
          text(78);
          text(79);
          value(80, 6, 1, R.x_, OutText(20));
          value(81, 6, 1, R.y_, OutText(20));
          empty();
        }
        if (S.Pas) {
          value(82, 5, 1, R.sMaxY, mm);
          value(84, 5, 1, R.sMaxX, mm);
          value(85, 5, 1, R.sMinX, mm);
        } else {
          value(86, 5, 1, R.sMaxY, mm);
          value(87, 5, 1, R.sMinY, mm);
          value(88, 5, 1, R.sMaxX, mm);
          value(89, 5, 1, R.sMinX, mm);
        }
      }
      value(90, 5, 1, R.sStred, mm);
      value(91, 5, 1, R.sChar, mm);
      if (!circular) text(92);
      empty();
      empty();
      WriteOutputHeading(Doc, OutText(93));
      value(94, 5, 2, R.HloubkaZony, OutText(20));
      // The greatest settlement and the rotations below come from all the loads computed, while
      // the lines above describe the governing load.
      value(95, 5, 1, R.sMax, mm);
      empty();
      if (circular) {
        value(160, 5, 3, R.NatoceniXMax, OutText(97));
      } else if (S.Pas) {
        value(Full ? 96 : 98, 5, 3, R.NatoceniXMax, OutText(97));
        empty();
      } else {
        value(99, 5, 3, R.NatoceniXMax, OutText(97));
        value(100, 5, 3, R.NatoceniYMax, OutText(97));
        empty();
      }
      if (S.Pas && R.PasExcIgnorovana) {
        WriteOutputWarning(Doc, OutText(174));
        WriteOutputWarning(Doc, OutText(175));
      }
      break;
    case TVudid_2MS::kMalaSila:
      empty();
      value(103, 3, 2, Last.N, OutText(104));
      text(105);
      break;
    case TVudid_2MS::kNestlacitelne:
      empty();
      text(106);
      text(105);
      break;
    // The refusals for eccentricity end here. Both print PomerExc, which is the larger single
    // ratio for the simple limit and the combined one for the ellipse.
    default: {
      const bool ellipse = Last.Vysledek == TVudid_2MS::kMimoElipsu;
      if (!ellipse) empty();
      if (Full) {
        text(ellipse ? 111 : 107);
        value(151, 3, 3, R.PomerExc, OutText(152));
      } else {
        text(ellipse ? 112 : 108);
        text(ellipse ? 113 : 109);
        empty();
        line("e = " + F(3, 3, R.PomerExc) + OutText(153));
      }
      empty();
      WriteOutputWarning(Doc, OutText(110));
      break;
    }
  }
}
