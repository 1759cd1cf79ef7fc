#include "St_BishopInc.h"

#include "QL_Pritizeni.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velt::stab {

namespace {

constexpr int kSlices = 20;
constexpr int kSubSlices = 10;

// Where the anchor A-B (its segment, or its whole line when Line) meets the segment C-D.
bool AnchorMeets(const TXYPt& A, const TXYPt& B, const TXYPt& C, const TXYPt& D, bool Line, TXYPt& P) {
  const double rx = B.X - A.X, ry = B.Y - A.Y, sx = D.X - C.X, sy = D.Y - C.Y;
  const double den = rx * sy - ry * sx;
  if (std::fabs(den) < 1e-14) return false;
  const double qx = C.X - A.X, qy = C.Y - A.Y;
  const double t = (qx * sy - qy * sx) / den;
  const double u = (qx * ry - qy * rx) / den;
  if (u < 0 || u > 1) return false;
  if (!Line && (t < 0 || t > 1)) return false;
  P = TXYPt{A.X + t * rx, A.Y + t * ry};
  return true;
}

// The surcharges' vertical and horizontal force on [Xa, Xb] (the horizontal one positive towards
// the mass's motion, -x).
void SliceSurcharges(const TStabSlope& S, double Xa, double Xb, double& Fv, double& Fh) {
  Fv = Fh = 0;
  for (const TSurcharge& q : S.Loads) {
    double overlap = 0, f = 0;
    const double a = std::max(Xa, q.X), b = std::min(Xb, q.X + q.Length);
    switch (q.Kind) {
      case 0:
        overlap = Xb - std::max(0.0, Xa);
        f = overlap * q.Q1;
        break;
      case 1:
        overlap = b - a;
        f = overlap * q.Q1;
        break;
      case 2:
        overlap = b - a;
        f = overlap * (q.TrapezoidAt(a) + q.TrapezoidAt(b)) / 2;
        break;
      case 3:
        overlap = b - a;
        // A point load is spread over its length and its width across the section, as the
        // surcharge's resultant spreads it.
        f = q.Length > 0 ? overlap * q.Q1 / (TQLPritizeni::SpreadWidth(q.Width) * q.Length) : 0.0;
        break;
      default: break;
    }
    if (overlap <= 0) continue;
    const double t = q.Angle * std::numbers::pi / 180.0;
    Fv += f * std::cos(t);
    Fh += f * std::sin(t);
  }
}

}  // namespace

TPointData CirclePointData(const TStabSlope& S, double X, double Y) {
  TPointData d;
  double* ys = S.Scratch();
  S.InterfacesAt(X, ys);
  const double t = std::isnan(ys[0]) ? S.TerrainAt(X) : ys[0];
  if (t + 1e-6 <= Y) return d;
  d.H = t - Y;
  // The soil of the interface above the point; under the lowest interface its soil goes on.
  const std::int32_t k = S.SoilRegionAt(Y, ys);
  if (k < 0) {
    // No interface reaches this x: the column keeps its height and nothing else.
    d.Gama = d.H < 1e-6 ? 20.0 : 0.0;
    return d;
  }
  const TSoil& soil = S.SoilOfRegion(k);
  d.Fi = soil.Fi;
  d.C = soil.C;

  // The column from the point up to the terrain, region by region: the band below a valid
  // interface j down to the next lower one belongs to region j; a water table splits its band.
  double wt = 0;
  if (S.WaterKind == 1) {
    wt = S.Hpv.At(X);
    d.Hw = wt < t ? wt - Y : d.H;
  }
  double sum = 0, lower = Y;
  for (std::int32_t j = k; j >= 0; --j) {
    if (std::isnan(ys[j])) continue;
    const double upper = std::min(ys[j], t);
    if (upper <= lower) continue;
    const TSoil& soil = S.SoilOfRegion(j);
    switch (S.WaterKind) {
      case 1: {
        const double split = std::min(std::max(wt, lower), upper);
        sum += (split - lower) * (soil.GamaSat - kGamaW) + (upper - split) * soil.Gama;
        break;
      }
      case 2:
      case 3: sum += (upper - lower) * (soil.Gama + soil.GamaSat) / 2; break;
      default: sum += (upper - lower) * soil.Gama;
    }
    lower = upper;
  }
  d.Gama = d.H < 1e-6 ? 20.0 : sum / d.H;

  switch (S.WaterKind) {
    case 2:
    case 3: d.U = S.IsoValueAt(X, Y); break;
    case 1: {
      // The pressure head along the equipotential through the point, for a straight water table
      // of the local slope.
      const double yx = wt;
      const double slope =
          X + 0.1 >= S.XMax ? (yx - S.Hpv.At(X - 0.1)) * 10.0 : (S.Hpv.At(X + 0.1) - yx) * 10.0;
      // cos and sin of the table's inclination atan(slope).
      const double cb = 1 / std::sqrt(1 + slope * slope), sb = slope * cb;
      const double dd = (yx - Y) * cb;
      if (dd < 0) {
        d.U = 0;
        break;
      }
      const double h1 = dd * cb;
      const double h2 = S.Hpv.At(X - dd * sb) - Y;
      d.U = std::min(std::max(h2, h1), yx - S.HpvMinY);
      break;
    }
    default: break;
  }
  return d;
}

void ComputeCircle(TStabSlope& S, const SmPlochaKruh& Circle, VystupBishop& Result) {
  const double xc = Circle.Stred.X, yc = Circle.Stred.Y, r = Circle.R;
  const double deg = std::numbers::pi / 180.0;
  const double xl = xc + r * std::sin(Circle.Alfa2 * deg);
  const double xr = xc + r * std::sin(Circle.Alfa1 * deg);
  const double b = (xr - xl) / kSlices;
  double driving = 0, resisting = 0, me = 0, ma = 0;
  for (TAnchor& a : S.Anchors) {
    a.Crosses = false;
    a.Length = 0;
  }

  double w[kSlices], alfa[kSlices], len[kSlices], fi[kSlices], c[kSlices], u[kSlices];
  double tanfi[kSlices], cosa[kSlices], sina[kSlices];
  for (int i = 0; i < kSlices; ++i) {
    const double xa = xl + i * b, xb = xa + b;
    const double ya = CircleLowerZ(xc, yc, r, xa), yb = CircleLowerZ(xc, yc, r, xb);
    double fv = 0, fh = 0;
    SliceSurcharges(S, xa, xb, fv, fh);
    ma += ((S.TerrainAt(xa) + S.TerrainAt(xb)) / 2 - yc) * fh;

    if (!S.Anchors.empty()) {
      const TXYPt ca{xa, ya}, cb{xb + 1e-6, yb};
      for (TAnchor& a : S.Anchors) {
        if (a.Crosses) continue;
        TXYPt p{0, 0};
        if (!AnchorMeets(a.Head, a.End, ca, cb, S.AnchorLengths, p)) continue;
        a.Crosses = true;
        a.Length = S.AnchorLengths ? std::hypot(p.X - a.Head.X, p.Y - a.Head.Y) : 0.0;
      }
    }

    alfa[i] = xb - xa <= 1e-6 ? std::numbers::pi / 2 : std::atan((yb - ya) / (xb - xa));
    double l = 0, sh = 0, sfi = 0, sc = 0, sg = 0, su = 0, shw = 0, ym = 0;
    const double sb = b / kSubSlices;
    double y2 = ya;
    for (int j = 0; j < kSubSlices; ++j) {
      const double x1 = xa + j * sb, x2 = x1 + sb;
      const double y1 = y2;
      y2 = CircleLowerZ(xc, yc, r, x2);
      l += std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
      ym = (y1 + y2) / 2;
      const TPointData d = CirclePointData(S, (x1 + x2) / 2, ym);
      sh += d.H;
      sfi += d.Fi;
      sc += d.C;
      sg += d.Gama;
      su += d.U;
      shw += d.Hw;
    }
    const double h = sh / kSubSlices, g = sg / kSubSlices;
    double hw = shw / kSubSlices;
    u[i] = su / kSubSlices;
    fi[i] = sfi / kSubSlices;
    c[i] = sc / kSubSlices;
    len[i] = l;
    w[i] = (b * h * g + fv) * (1 + S.Kv) + S.Kv * b * hw * kGamaW;
    double uw = 0;
    if (S.WaterKind == 1) {
      uw = b * u[i] * kGamaW;
      u[i] = 0;
    } else {
      hw = 0;
    }
    me += S.Kh * std::fabs(yc - (ym + h / 2)) * b * h * g + S.Kh * std::fabs(yc - (ym + hw / 2)) * b * hw * kGamaW;
    const double tf = std::tan(fi[i]);
    tanfi[i] = tf;
    cosa[i] = std::cos(alfa[i]);
    sina[i] = std::sin(alfa[i]);
    if (S.WaterKind == 2)
      resisting += c[i] * l + (1 - u[i]) * w[i] * cosa[i] * tf;
    else
      resisting += c[i] * l + (w[i] * cosa[i] - u[i] * l) * tf;
    driving += sina[i] * (w[i] + uw);
  }

  for (const TAnchor& a : S.Anchors) {
    if (!a.Crosses) continue;
    // The anchor's moment about the centre, positive when it holds the mass back.
    const double dx = a.End.X - a.Head.X, dy = a.End.Y - a.Head.Y;
    const double len2 = dx * dx + dy * dy;
    if (len2 <= 0) continue;
    const double t = ((xc - a.Head.X) * dx + (yc - a.Head.Y) * dy) / len2;
    const TXYPt foot{a.Head.X + t * dx, a.Head.Y + t * dy};
    double d = std::hypot(foot.X - xc, foot.Y - yc);
    if ((foot.Y > yc && dx > 0) || (foot.Y < yc && dx < 0)) d = -d;
    ma += d * a.Force;
  }

  double fp = driving < 1e-6 ? kNoDriving : (r * resisting + ma) / (r * driving + me);
  Result.StupenPetterson = fp;

  // Without any strength the factor is the anchors' share alone and needs no iteration to hold;
  // with strength, an iteration driven down to the lowest trial factor has found no factor.
  bool strength = false;
  for (int i = 0; i < kSlices; ++i) strength = strength || c[i] * len[i] > 0 || tanfi[i] > 0;
  bool clamped = false;  // the last pass started from the lowest trial factor
  double f = fp, fnew = fp, sum_terms = 0;
  double sigma[kSlices] = {};
  Result.MAlfa = false;
  for (int pass = 0; pass < 101; ++pass) {
    sum_terms = 0;
    clamped = f < 1e-6;
    if (clamped) f = 1e-6;
    for (int i = 0; i < kSlices; ++i) {
      const double tf = tanfi[i], ca = cosa[i], sa = sina[i];
      const double m = tf * sa / f + ca;
      if (m > 1e-6 && 1 / m < 0.2) Result.MAlfa = true;
      const double num = S.WaterKind == 2 ? c[i] * len[i] * ca + (1 - u[i]) * w[i] * tf
                                          : c[i] * len[i] * ca + tf * (w[i] - u[i] * len[i] * ca);
      sum_terms += num / m;
      sigma[i] = len[i] > 1e-6 ? w[i] * ca / len[i] : 0.0;
    }
    fnew = driving > 1e-6 ? (r * sum_terms + ma) / (r * driving + me) : kNoDriving;
    if (std::fabs(fnew - f) < 0.001) break;
    if (pass < 100) f = fnew;
  }
  double fb = fnew;
  if (std::fabs(fnew - f) > 0.001) fb = kNotSettled;
  if (fb < 0) fb = kNegative;
  if (driving > 1e-6 && strength && fb != kNotSettled) {
    // A resisting moment that is not positive gives no factor, nor does an iteration that ran
    // into the lowest trial factor: near zero the terms lose their meaning and any tiny value
    // looks settled.
    if (r * sum_terms + ma <= 0)
      fb = kNegative;
    else if (clamped)
      fb = kNotSettled;
  }
  Result.StupenBishop = fb;
  Result.SumaAktivnich = driving;
  Result.SumaPasivnich = sum_terms;
  Result.MaxEfNapeti = 0;
  Result.MaxPorTlak = 0;
  if (S.WaterKind > 3) return;
  for (int i = 0; i < kSlices; ++i) {
    const double ui = S.WaterKind == 2 ? sigma[i] * u[i] : u[i];
    Result.PorTlak[i] = ui;
    Result.EfNapeti[i] = sigma[i] - ui;
    Result.MaxEfNapeti = std::max(Result.MaxEfNapeti, std::fabs(Result.EfNapeti[i]));
    Result.MaxPorTlak = std::max(Result.MaxPorTlak, std::fabs(ui));
  }
}

}  // namespace velt::stab
