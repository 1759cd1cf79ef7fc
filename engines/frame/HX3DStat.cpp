// Member-load end actions.
#include "HX3DStat.h"

#include <cmath>
#include <cstring>

double NotGivenReal() {
  double v;
  std::memset(&v, 0xFF, sizeof v);
  return v;
}

bool IsNotGiven(double Value) {
  std::uint64_t bits;
  std::memcpy(&bits, &Value, sizeof bits);
  return bits == ~std::uint64_t{0};
}

namespace {

constexpr double kPi = 3.14159265358979323846;

double Flex(double k) { return k > 0.0 ? 0.001 / k : 0.0; }

// One bending plane in the sense (v, φ = dv/dx): stiffness EI in kNm², shear stiffness in kN (0
// for none) and the end springs as flexibilities (translations in m/kN, rotations in rad/kNm).
struct TPlane {
  double EI, GAs, t1, t2, r1, r2;
};

// What the load does to the simply supported member: the shares S1, S2 carried to the supports
// (along the load) and the end rotations th1, th2.
struct TSimple {
  double S1 = 0, S2 = 0, th1 = 0, th2 = 0;
};

// Equivalent nodal values F1, m1, F2, m2 of one plane, moments in the φ sense.
void SolvePlane(const TPlane& P, double L, TSimple s, double out[4]) {
  const double sh = P.GAs > 0.0 ? 1.0 / (P.GAs * L) : 0.0;
  const double tr = (P.t1 + P.t2) / (L * L);
  const double f11 = L / (3.0 * P.EI) + P.r1 + sh + tr;
  const double f22 = L / (3.0 * P.EI) + P.r2 + sh + tr;
  const double f12 = -L / (6.0 * P.EI) + sh + tr;
  // Supports on springs yield under their shares and turn the chord.
  const double chord = (s.S2 * P.t2 - s.S1 * P.t1) / L;
  s.th1 += chord;
  s.th2 += chord;
  // Clamping moments (reactions on the member): f·M = −θ.
  const double det = f11 * f22 - f12 * f12;
  const double M1 = (-s.th1 * f22 + s.th2 * f12) / det;
  const double M2 = (-s.th2 * f11 + s.th1 * f12) / det;
  out[0] = s.S1 - (M1 + M2) / L;
  out[1] = -M1;
  out[2] = s.S2 + (M1 + M2) / L;
  out[3] = -M2;
}

// A force F across the member at a.
TSimple PointForce(double F, double a, double L, double EI) {
  const double b = L - a;
  TSimple s;
  s.S1 = F * b / L;
  s.S2 = F * a / L;
  s.th1 = F * a * b * (L + b) / (6.0 * L * EI);
  s.th2 = -F * a * b * (L + a) / (6.0 * L * EI);
  return s;
}

// A moment M in the φ sense at a; the shear term is that of a moment at the member's end.
TSimple PointMoment(double M, double a, double L, double EI, double GAs) {
  TSimple s;
  const double sh = GAs > 0.0 ? 1.0 / (GAs * L) : 0.0;
  s.S1 = -M / L;
  s.S2 = M / L;
  s.th1 = M * (2.0 * L * L - 6.0 * L * a + 3.0 * a * a) / (6.0 * L * EI) + M * sh;
  s.th2 = -M * (L * L - 3.0 * a * a) / (6.0 * L * EI) + M * sh;
  return s;
}

// A load varying linearly from p1 at x1 to p2 at x2; three Gauss points integrate the quartic
// kernels exactly.
template <class F>
void Integrate(double p1, double p2, double x1, double x2, F&& f) {
  static const double xi[3] = {-0.7745966692414834, 0.0, 0.7745966692414834};
  static const double wi[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
  const double h = (x2 - x1) / 2.0, m = (x1 + x2) / 2.0;
  for (int i = 0; i < 3; ++i) {
    const double x = m + h * xi[i];
    const double t = (xi[i] + 1.0) / 2.0;
    f(x, (p1 + (p2 - p1) * t) * wi[i] * h);
  }
}

TSimple Distributed(double p1, double p2, double x1, double x2, double L, double EI) {
  TSimple s;
  Integrate(p1, p2, x1, x2, [&](double x, double w) {
    s.S1 += w * (L - x) / L;
    s.S2 += w * x / L;
    s.th1 += w * x * (L - x) * (2.0 * L - x) / (6.0 * L * EI);
    s.th2 -= w * x * (L - x) * (L + x) / (6.0 * L * EI);
  });
  return s;
}

// The axial (or torsion) line: start share R1 and end share R2 of a load P whose first moment
// about the start is Px, with the member flexibility per length 1/EA and the end springs.
void SplitAxial(double P, double Px, double EA, double L, double n1, double n2, double& R1, double& R2) {
  const double f = L / EA + n1;
  const double d = Px / EA + P * n1;
  R2 = d / (f + n2);
  R1 = P - R2;
}

}  // namespace

bool MemberLoadEndActions(const TVysledky& Store, const TVypPrut& p, const TZatizeniPrutu& z, TDvanact& A,
                          const TDvanact& Springs, bool HasSprings, const TMatice3& R, double L) {
  // A load placed beyond the member would be turned into actions of a longer beam.
  constexpr double tol = 1e-6;
  if ((z.Druh == 0 || z.Druh == 1) && (z.D1 < -tol || z.D1 > L + tol)) return false;
  if ((z.Druh == 3 || z.Druh == 4) && (z.D1 < -tol || z.D2 < -tol || z.D1 + z.D2 > L + tol)) return false;
  double sp[12];
  for (int i = 0; i < 12; ++i) sp[i] = HasSprings ? Flex(Springs[static_cast<std::size_t>(i)]) : 0.0;
  const bool shear = (p.Priznaky & 1) != 0;
  const double EA = p.E * p.A * 1e-3;
  const double GIt = p.G * p.IIk * 1e-9;
  // y plane: transverse springs Q2, rotations M3; z plane: Q3 and M2.
  TPlane py{p.E * p.IIzh * 1e-9, shear && p.Ay > 0 ? p.G * p.Ay * 1e-3 : 0.0, sp[1], sp[7], sp[5], sp[11]};
  TPlane pz{p.E * p.IIyh * 1e-9, shear && p.Az > 0 ? p.G * p.Az * 1e-3 : 0.0, sp[2], sp[8], sp[4], sp[10]};

  const auto addAxial = [&](double R1, double R2, int first) {
    A[static_cast<std::size_t>(first - 1)] += R1;
    A[static_cast<std::size_t>(first + 5)] += R2;
  };
  // y plane: v along y, φ = rotation about z. z plane: w along z, φ = −rotation about y.
  const auto addY = [&](const double o[4]) {
    A[1] += o[0];
    A[5] += o[1];
    A[7] += o[2];
    A[11] += o[3];
  };
  const auto addZ = [&](const double o[4]) {
    A[2] += o[0];
    A[4] -= o[1];
    A[8] += o[2];
    A[10] -= o[3];
  };

  // Direction of a force or moment as multipliers along local x, y, z.
  double c[3] = {0, 0, 0};
  const int dir = z.Smer;
  if (z.Druh == 1) {
    if (dir <= 2) {
      c[dir] = 1.0;
    } else if (dir <= 5) {
      for (int j = 0; j < 3; ++j) c[j] = R[static_cast<std::size_t>(dir - 3)][static_cast<std::size_t>(j)];
    }
  } else if (dir == 0) {
    c[0] = 1.0;
  } else if (dir == 1 || dir == 2) {
    const double a = z.D3 * kPi / 180.0;
    c[0] = std::cos(a);
    c[dir] = std::sin(a);
  } else if (dir <= 8) {
    const int axis = (dir - 3) % 3;
    double scale = 1.0;
    if (dir >= 6) {
      // Projected: the intensity is per length of the member's projection across the axis.
      const TVypUzel& a = Store.Uzel(p.Zac);
      const TVypUzel& b = Store.Uzel(p.Kon);
      const double d[3] = {b.X - a.X, b.Y - a.Y, b.Z - a.Z};
      const double q1 = d[(axis + 1) % 3], q2 = d[(axis + 2) % 3];
      scale = std::sqrt(q1 * q1 + q2 * q2) / L;
    }
    for (int j = 0; j < 3; ++j) c[j] = R[static_cast<std::size_t>(axis)][static_cast<std::size_t>(j)] * scale;
  }

  switch (z.Druh) {
    case 0: {
      const double a = z.D1, F = z.P1;
      double R1, R2;
      SplitAxial(F * c[0], F * c[0] * a, EA, L, sp[0], sp[6], R1, R2);
      addAxial(R1, R2, 1);
      double o[4];
      SolvePlane(py, L, PointForce(F * c[1], a, L, py.EI), o);
      addY(o);
      SolvePlane(pz, L, PointForce(F * c[2], a, L, pz.EI), o);
      addZ(o);
      break;
    }
    case 1: {
      const double a = z.D1, M = z.P1;
      double R1, R2;
      SplitAxial(M * c[0], M * c[0] * a, GIt, L, sp[3], sp[9], R1, R2);
      addAxial(R1, R2, 4);
      double o[4];
      SolvePlane(py, L, PointMoment(M * c[2], a, L, py.EI, py.GAs), o);
      addY(o);
      SolvePlane(pz, L, PointMoment(-M * c[1], a, L, pz.EI, pz.GAs), o);
      addZ(o);
      break;
    }
    case 2:
    case 3:
    case 4: {
      double x1 = 0.0, x2 = L, p1 = z.P1, p2 = z.P1;
      if (z.Druh == 3) {
        x1 = z.D1;
        x2 = z.D1 + z.D2;
      } else if (z.Druh == 4) {
        x1 = z.D1;
        x2 = z.D1 + z.D2;
        p2 = z.P2;
      }
      double o[4];
      if (z.Druh != 2 && HasSprings) {
        // With end springs a partial load goes as two forces at its third points.
        const double d = x2 - x1;
        const double F1 = p1 * d / 2.0, F2 = p2 * d / 2.0, a1 = x1 + d / 3.0, a2 = x1 + 2.0 * d / 3.0;
        double R1, R2;
        if (z.Druh == 3)
          SplitAxial(p1 * d * c[0], p1 * d * c[0] * (x1 + d / 2.0), EA, L, sp[0], sp[6], R1, R2);
        else
          SplitAxial((F1 + F2) * c[0], (F1 * a1 + F2 * a2) * c[0], EA, L, sp[0], sp[6], R1, R2);
        addAxial(R1, R2, 1);
        for (int plane = 0; plane < 2; ++plane) {
          const TPlane& P = plane == 0 ? py : pz;
          const double k = c[plane + 1];
          TSimple s = PointForce(F1 * k, a1, L, P.EI);
          const TSimple s2 = PointForce(F2 * k, a2, L, P.EI);
          s.S1 += s2.S1;
          s.S2 += s2.S2;
          s.th1 += s2.th1;
          s.th2 += s2.th2;
          SolvePlane(P, L, s, o);
          plane == 0 ? addY(o) : addZ(o);
        }
      } else {
        double P = 0.0, Px = 0.0;
        Integrate(p1, p2, x1, x2, [&](double x, double w) {
          P += w;
          Px += w * x;
        });
        double R1, R2;
        SplitAxial(P * c[0], Px * c[0], EA, L, sp[0], sp[6], R1, R2);
        addAxial(R1, R2, 1);
        // Partial loads without springs take the clamped-beam values without the shear term.
        TPlane qy = py, qz = pz;
        if (z.Druh != 2) qy.GAs = qz.GAs = 0.0;
        SolvePlane(qy, L, Distributed(p1 * c[1], p2 * c[1], x1, x2, L, qy.EI), o);
        addY(o);
        SolvePlane(qz, L, Distributed(p1 * c[2], p2 * c[2], x1, x2, L, qz.EI), o);
        addZ(o);
      }
      break;
    }
    case 100: {
      // Temperatures t1, t2, t3 of the section; gradients across the two section dimensions (mm)
      // and the reference temperature of the axis.
      const double t1 = z.P1, t2 = z.P2, t3 = z.P3;
      const double g1 = z.D1 != 0.0 ? (t1 + t2 - 2.0 * t3) / z.D1 : 0.0;
      const double g2 = z.D2 != 0.0 ? (t1 - t2) / z.D2 : 0.0;
      const double ref = t3 + (t2 - t1) / 2.0;
      const double N1 = -L * (p.alfa * ref) / (L / EA + sp[0] + sp[6]);
      addAxial(N1, -N1, 1);
      // A fibre hotter on the positive side curves the member away from it.
      double o[4];
      const auto thermal = [&](double kappa) {
        TSimple s;
        s.th1 = -kappa * L / 2.0;
        s.th2 = kappa * L / 2.0;
        return s;
      };
      SolvePlane(pz, L, thermal(-p.alfa * g1 * 1000.0), o);
      addZ(o);
      SolvePlane(py, L, thermal(-p.alfa * g2 * 1000.0), o);
      addY(o);
      break;
    }
    default:
      break;
  }
  return true;
}

bool CompleteFibreTemperatures(double& t1, double& t2, double& t3, double& t4, double a, double b) {
  if (a == 0.0 && b == 0.0) return false;
  const bool g1 = !IsNotGiven(t1), g2 = !IsNotGiven(t2), g3 = !IsNotGiven(t3), g4 = !IsNotGiven(t4);
  const int n = g1 + g2 + g3 + g4;
  if (n == 0 || n == 4) return false;
  const double l = 2.0 * b * b, c = a * a + b * b;
  if (n == 1) {
    const double v = g1 ? t1 : g2 ? t2 : g3 ? t3 : t4;
    t1 = t2 = t3 = t4 = v;
  } else if (n == 3) {
    if (!g1) t1 = t3 + t4 - t2;
    if (!g2) t2 = t3 + t4 - t1;
    if (!g3) t3 = t1 + t2 - t4;
    if (!g4) t4 = t1 + t2 - t3;
  } else if (g1 && g2) {
    t3 = t4 = (t1 + t2) / 2.0;
  } else if (g3 && g4) {
    t1 = t2 = (t3 + t4) / 2.0;
  } else if (g1 && g3) {
    t4 = t3 + l * (t1 - t3) / c;
    t2 = t3 + t4 - t1;
  } else if (g2 && g3) {
    t4 = t3 + l * (t2 - t3) / c;
    t1 = t3 + t4 - t2;
  } else if (g1 && g4) {
    t3 = t4 + l * (t1 - t4) / c;
    t2 = t3 + t4 - t1;
  } else {  // t2 and t4
    t3 = t4 + l * (t2 - t4) / c;
    t1 = t3 + t4 - t2;
  }
  return true;
}
