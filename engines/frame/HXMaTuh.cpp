// Member axes, transformation and local stiffness.
#include "HXMaTuh.h"

#include <cmath>

// Sets up a member's local axes, carries them into a block-diagonal 12x12 transformation, and
// assembles the local stiffness. MemberTransformation combines MemberAxes with the coordinate
// system of each end node. MemberStiffness works by flexibility: the compliances of beam, springs
// and joints are summed first and then inverted, and the subsoil is added directly as stiffness.
// It fills the upper triangle alone and mirrors it at the end, so new terms belong before that
// step and at Row <= Col. The two ends must not coincide, because the length divides.
void MemberAxes(const TBod3& Start, const TBod3& End, TMatice3& R) {
  const double d[3] = {End.X - Start.X, End.Y - Start.Y, End.Z - Start.Z};
  const double L = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
  const double x[3] = {d[0] / L, d[1] / L, d[2] / L};
  const double r = std::sqrt(x[0] * x[0] + x[1] * x[1]);
  double z[3];
  if (std::sqrt(d[0] * d[0] + d[1] * d[1]) / L < 0.001) {
    // A vertical member: local z lies along global Y.
    z[0] = 0.0;
    z[1] = 1.0;
    z[2] = r;
  } else {
    // z is the unit vector normal to x in the vertical plane through the member, and it points
    // upwards since r is positive. Dividing by r is why near-vertical members take the other
    // branch.
    z[0] = -x[0] * x[2] / r;
    z[1] = -x[1] * x[2] / r;
    z[2] = r;
  }
  // y = z × x, which makes x, y, z right-handed. A member along global X gets y = (0,1,0) and z =
  // (0,0,1); one pointing straight up gets y = (1,0,0) and z = (0,1,0).
  const double y[3] = {x[2] * z[1] - x[1] * z[2], z[2] * x[0] - x[2] * z[0], x[1] * z[0] - z[1] * x[0]};
  for (int i = 0; i < 3; ++i) {
    R[i][0] = x[i];
    R[i][1] = y[i];
    R[i][2] = z[i];
  }
}

namespace {

// The end's 3x3 block: R, or A·R when the node has its own coordinate system.
TMatice3 EndBlock(const TVysledky& Store, std::int32_t Node, const TMatice3& R) {
  // System 0 means the global axes. Otherwise F1, F2 and F3 are the rows of A, so the product
  // expresses the member axes in the node's system.
  const std::int32_t s = Store.Uzel(Node).Soustava;
  if (s == 0) return R;
  const TVypSoustava& sys = Store.Soustava(s);
  const double* A[3] = {sys.F1, sys.F2, sys.F3};
  TMatice3 B{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) B[i][j] = A[i][0] * R[0][j] + A[i][1] * R[1][j] + A[i][2] * R[2][j];
  return B;
}

}  // namespace

void MemberTransformation(const TVysledky& Store, std::int32_t Member, TMatice12& T) {
  TBod3 a, b;
  MemberEnds(Store, Member, a, b);
  TMatice3 R;
  MemberAxes(a, b, R);
  const TVypPrut& p = Store.Prut(Member);
  const TMatice3 blocks[2] = {EndBlock(Store, p.Zac, R), EndBlock(Store, p.Kon, R)};
  T.fill(0.0);
  // k / 2 picks the start block for k = 0 and 1 and the end block for 2 and 3; each serves once
  // for translations and once for rotations.
  for (int k = 0; k < 4; ++k) {
    const TMatice3& B = blocks[k / 2];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) M12(T, 3 * k + i + 1, 3 * k + j + 1) = B[i][j];
  }
}

void MemberTransformationTransposed(const TVysledky& Store, std::int32_t Member, TMatice12& Tt) {
  TMatice12 T;
  MemberTransformation(Store, Member, T);
  for (int i = 1; i <= 12; ++i)
    for (int j = 1; j <= 12; ++j) M12(Tt, i, j) = M12(T, j, i);
}

void Invert2x2(const double F[2][2], double G[2][2]) {
  const double det = F[0][0] * F[1][1] - F[0][1] * F[1][0];
  // A singular matrix has no inverse, so the error is raised before det divides.
  if (det == 0.0) RaiseInternalError("HXMaTuh", 1);
  G[0][0] = F[1][1] / det;
  G[1][1] = F[0][0] / det;
  G[0][1] = -F[0][1] / det;
  G[1][0] = -F[1][0] / det;
}

namespace {

// The 2x2 bending flexibility of one plane and its inverse. Comp is the shear component (2 or 3)
// and Mom the moment component (6 or 5) of the plane; I and As its section values.
void BendingStiffness(const TVypPrut& p, const TOsm& State, double L, int Comp, int Mom, double I, double As,
                      double G[2][2]) {
  double f[2][2];
  // End rotations in mrad per kNm of end moment on the simply supported member. Without further
  // terms the matrix is L/(6EI) times [2 -1; -1 2], whose inverse gives the familiar 4EI/L and
  // 2EI/L.
  f[0][0] = f[1][1] = L / (3.0 * p.E * I) * 1e12;
  f[0][1] = f[1][0] = -L / (6.0 * p.E * I) * 1e12;
  if ((p.Priznaky & 1) && As > 0.0) {
    // End moments cause the shear force (M1 + M2)/L, which tilts both ends equally; hence the same
    // amount goes into all four entries.
    const double s = 1.0 / (p.G * As * L) * 1e6;
    for (auto& row : f)
      for (double& v : row) v += s;
  }
  // A rotational spring yields only to the moment at its own end, so it enters one diagonal entry.
  // Support code 2 with a value that is not positive adds nothing and acts as rigid.
  if (p.ZacPodm[Mom - 1] == 2 && p.ZacPero[Mom - 1] > 0.0) f[0][0] += 1.0 / p.ZacPero[Mom - 1];
  if (p.KonPodm[Mom - 1] == 2 && p.KonPero[Mom - 1] > 0.0) f[1][1] += 1.0 / p.KonPero[Mom - 1];
  double t = 0.0;
  // A transverse spring carries M/L and its shift turns the chord by a further 1/L, so 1/(k·L²) is
  // added to all four entries, as for shear.
  if (p.ZacPodm[Comp - 1] == 2 && p.ZacPero[Comp - 1] > 0.0) t += 1.0 / (p.ZacPero[Comp - 1] * L * L);
  if (p.KonPodm[Comp - 1] == 2 && p.KonPero[Comp - 1] > 0.0) t += 1.0 / (p.KonPero[Comp - 1] * L * L);
  for (auto& row : f)
    for (double& v : row) v += t;
  // Semi-rigid joints: the secant stiffness of the previous solution, K1 before there is one.
  const bool y = Mom == 6;
  const double thetaZ = y ? State[1] : State[0], thetaK = y ? State[3] : State[2];
  const double momZ = y ? State[5] : State[4], momK = y ? State[7] : State[6];
  const double k1Z = y ? p.ZacPolotuhy[3] : p.ZacPolotuhy[0], k1K = y ? p.KonPolotuhy[3] : p.KonPolotuhy[0];
  // The secant is |M/θ|: 30 kNm at 2 mrad gives 15 kNm/mrad and adds 1/15 to the flexibility. A
  // zero rotation, as in the first solution, has no secant, so K1 is used.
  if (p.ZacPodm[Mom - 1] == 3) f[0][0] += 1.0 / (thetaZ != 0.0 ? std::fabs(momZ / thetaZ) : k1Z);
  if (p.KonPodm[Mom - 1] == 3) f[1][1] += 1.0 / (thetaK != 0.0 ? std::fabs(momK / thetaK) : k1K);
  Invert2x2(f, G);
}

// Springs in series on the axial and torsion lines. A spring that is not positive stands for a
// rigid connection, as on the bending lines (its reciprocal would be infinite).
double SeriesSprings(const TVypPrut& p, int Comp) {
  // Flexibilities in series add up: springs of 10 and 40 give 0.1 + 0.025 = 0.125.
  double f = 0.0;
  if (p.ZacPodm[Comp - 1] == 2 && p.ZacPero[Comp - 1] > 0.0) f += 1.0 / p.ZacPero[Comp - 1];
  if (p.KonPodm[Comp - 1] == 2 && p.KonPero[Comp - 1] > 0.0) f += 1.0 / p.KonPero[Comp - 1];
  return f;
}

double NodeDistance(const TVysledky& Store, std::int32_t A, std::int32_t B) {
  const TVypUzel& a = Store.Uzel(A);
  const TVypUzel& b = Store.Uzel(B);
  return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) + (a.Z - b.Z) * (a.Z - b.Z));
}

struct TPodlozi {
  double ca = 0, cb = 0, cc = 0, cd = 0, h = 0;
};

TPodlozi SubsoilCoefficients(double C1, double C2, double B) {
  TPodlozi s;
  // Half the width, in m. The guards below keep roots off negative products and divisions off a
  // vanishing h or C1; a coefficient whose guard fails stays 0.
  s.h = B / 2.0 / 1000.0;
  const double c12 = C1 * C2;
  // With C1 = 50, C2 = 2 and B = 1000, h is 0.5 and the root is 10, so ca = 50 + 10/0.5 = 70 and
  // cb = 2 + 0.4/1 = 2.4.
  if (c12 >= 0.0 && s.h > 9e-5) s.ca = C1 + std::sqrt(c12) / s.h;
  if (c12 > 0.0 && std::fabs(C1) > 1e-6 && s.h > 9e-5) s.cb = C2 + std::sqrt(C2 * C2 * C2 / C1) / (2.0 * s.h);
  if (c12 >= 0.0) s.cc = std::sqrt(c12) * s.h + C2 + s.h * s.h * C1 / 3.0;
  if (c12 > 0.0 && std::fabs(C1) > 1e-6) s.cd = std::sqrt(C2 * C2 * C2 / C1) * s.h / 2.0 + s.h * s.h * C2 / 3.0;
  return s;
}

}  // namespace

void MemberStiffness(const TVysledky& Store, const TVypPrut& p, const TOsm& State, TMatice12& K, double L) {
  K.fill(0.0);
  // Axial.
  {
    const double f = L / (p.E * p.A) * 1e6 + SeriesSprings(p, 1);
    const double k = 1.0 / f;
    M12(K, 1, 1) = M12(K, 7, 7) = k;
    M12(K, 1, 7) = -k;
  }
  // Bending in the plane of y.
  {
    double g[2][2];
    BendingStiffness(p, State, L, 2, 6, p.IIzh, p.Ay, g);
    // End shears follow from equilibrium: the sum of the end moments divided by L. For a plain
    // beam g holds 4, 2, 2, 4 times EI/L, which gives 12EI/L³ here and 6EI/L² for k26.
    const double k22 = (g[0][0] + g[0][1] + g[1][0] + g[1][1]) / (L * L);
    const double k26 = (g[0][0] + g[1][0]) / L, k212 = (g[0][1] + g[1][1]) / L;
    M12(K, 2, 2) = M12(K, 8, 8) = k22;
    M12(K, 2, 6) = k26;
    M12(K, 2, 8) = -k22;
    M12(K, 2, 12) = k212;
    M12(K, 6, 6) = g[0][0];
    M12(K, 6, 8) = -k26;
    M12(K, 6, 12) = g[0][1];
    M12(K, 8, 12) = -k212;
    M12(K, 12, 12) = g[1][1];
  }
  // Bending in the plane of z.
  {
    double g[2][2];
    BendingStiffness(p, State, L, 3, 5, p.IIyh, p.Az, g);
    const double k33 = (g[0][0] + g[0][1] + g[1][0] + g[1][1]) / (L * L);
    const double k35 = -(g[0][0] + g[1][0]) / L, k311 = -(g[0][1] + g[1][1]) / L;
    M12(K, 3, 3) = M12(K, 9, 9) = k33;
    M12(K, 3, 5) = k35;
    M12(K, 3, 9) = -k33;
    M12(K, 3, 11) = k311;
    M12(K, 5, 5) = g[0][0];
    M12(K, 5, 9) = -k35;
    M12(K, 5, 11) = g[0][1];
    M12(K, 9, 11) = -k311;
    M12(K, 11, 11) = g[1][1];
  }
  // Torsion, with the warping restraint of the member's zone when it has one.
  {
    const double GIt = p.G * p.IIk;
    double f;
    // Without a warping restraint at either end of the zone, or without a warping constant, plain
    // torsion remains. This branch also keeps IIomega = 0 out of the division below.
    if ((p.zacMZDepl <= 0.0 && p.konMZDepl <= 0.0) || p.IIomega == 0.0) {
      f = L / GIt * 1e12;
    } else {
      const double lambda = 1000.0 * std::sqrt(GIt / (p.E * p.IIomega));
      // Positions are measured from the zone's first node, since the member may be just a part of
      // the zone between zacduz and konduz.
      const double ds = NodeDistance(Store, p.zacduz, p.Zac);
      const double de = NodeDistance(Store, p.zacduz, p.Kon);
      const double dp = NodeDistance(Store, p.zacduz, p.konduz);
      const double w1 = p.zacMZDepl, w2 = p.konMZDepl;
      const double wmin = std::min(w1, w2);
      // The restraint is split into a part common to both ends and the excess at the stronger end;
      // at most one of e1 and e2 is nonzero.
      const double e1 = w1 > w2 ? w1 - w2 : 0.0, e2 = w2 > w1 ? w2 - w1 : 0.0;
      const double F = std::exp(lambda * dp);
      const double a = wmin * (F - 1.0) / (F + 1.0) + e1 * (F * F - 1.0) / (F * F + 1.0);
      const double b = wmin + e1 + e2 * 2.0 * F / (F * F + 1.0);
      // The difference of one function at the member's two ends. With both restraints 1 and the
      // member filling the zone, delta = -2·tanh(λL/2), so warping restraint shortens the
      // effective length and stiffens the member.
      const double delta = (a * std::cosh(lambda * de) - b * std::sinh(lambda * de)) -
                           (a * std::cosh(lambda * ds) - b * std::sinh(lambda * ds));
      f = (L + delta / lambda) / GIt * 1e12;
    }
    f += SeriesSprings(p, 4);
    const double k = 1.0 / f;
    M12(K, 4, 4) = M12(K, 10, 10) = k;
    M12(K, 4, 10) = -k;
  }
  // A member on a two-parameter subsoil (Winkler spring layer and shear layer).
  if (p.Typ == 1) {
    const TPodlozi py = SubsoilCoefficients(p.Podlozi2[0], p.Podlozi2[1], p.Podlozi2[2]);
    const TPodlozi pz = SubsoilCoefficients(p.Podlozi3[0], p.Podlozi3[1], p.Podlozi3[2]);
    const auto shearRatio = [&](double I, double As) {
      return (p.Priznaky & 1) && As > 0.0 ? 6.0 * p.E * I / (p.G * As * L * L) * 1e-6 : 0.0;
    };
    {
      // P resists the twist itself and Q its change along the member: for equal end twists Q
      // cancels between the diagonal and entry 4,10. Both planes add to the same torsion terms.
      const double P = L * py.h / 3.0 * py.cc, Q = 2.0 * py.h / L * py.cd;
      const double P2 = L * pz.h / 3.0 * pz.cc, Q2 = 2.0 * pz.h / L * pz.cd;
      M12(K, 4, 4) += 2 * P + Q + 2 * P2 + Q2;
      M12(K, 4, 10) += P - Q + P2 - Q2;
      M12(K, 10, 10) += 2 * P + Q + 2 * P2 + Q2;
    }
    for (int plane = 0; plane < 2; ++plane) {
      const TPodlozi& c = plane == 0 ? py : pz;
      const double s = plane == 0 ? shearRatio(p.IIzh, p.Ay) : shearRatio(p.IIyh, p.Az);
      const double d = (1.0 + 2.0 * s) * (1.0 + 2.0 * s);
      // W scales the resistance to displacement and V the resistance to slope. The factors a1 to
      // a6 are the same shear-dependent polynomials as the translational mass terms in
      // MemberMassMatrix, so both must keep the same shape functions and the divisor d.
      const double W = L * 2.0 * c.h * c.ca / d, V = 2.0 * c.h * c.cb / L / d;
      const double a1 = 13.0 / 35 + 7 * s / 5 + 4 * s * s / 3, a2 = L * (11.0 / 210 + 11 * s / 60 + s * s / 6);
      const double a3 = 9.0 / 70 + 3 * s / 5 + 2 * s * s / 3, a4 = L * (13.0 / 420 + 3 * s / 20 + s * s / 6);
      const double a5 = L * L * (1.0 / 105 + s / 30 + s * s / 30), a6 = L * L * (1.0 / 140 + s / 30 + s * s / 30);
      const double b1 = 6.0 / 5 + 4 * s + 4 * s * s, b2 = L / 10;
      const double b5 = L * L * (2.0 / 15 + s / 3 + s * s / 3), b6 = L * L * (1.0 / 30 + s / 3 + s * s / 3);
      if (plane == 0) {
        M12(K, 2, 2) += W * a1 + V * b1;
        M12(K, 2, 6) += W * a2 + V * b2;
        M12(K, 2, 8) += W * a3 - V * b1;
        M12(K, 2, 12) += -W * a4 + V * b2;
        M12(K, 6, 6) += W * a5 + V * b5;
        M12(K, 6, 8) += W * a4 - V * b2;
        M12(K, 6, 12) += -W * a6 - V * b6;
        M12(K, 8, 8) += W * a1 + V * b1;
        M12(K, 8, 12) += -W * a2 - V * b2;
        M12(K, 12, 12) += W * a5 + V * b5;
      } else {
        M12(K, 3, 3) += W * a1 + V * b1;
        M12(K, 3, 5) += -W * a2 - V * b2;
        M12(K, 3, 9) += W * a3 - V * b1;
        M12(K, 3, 11) += W * a4 - V * b2;
        M12(K, 5, 5) += W * a5 + V * b5;
        M12(K, 5, 9) += -W * a4 + V * b2;
        M12(K, 5, 11) += -W * a6 - V * b6;
        M12(K, 9, 9) += W * a1 + V * b1;
        M12(K, 9, 11) += W * a2 + V * b2;
        M12(K, 11, 11) += W * a5 + V * b5;
      }
    }
    const auto beyond = [](double C1, double C2, double B) {
      // An extra transverse spring at a flagged end. C1 = 50, C2 = 2 and B = 1000 give 2·0.5·10 +
      // 1.5·2 = 13. Bits 2 and 4 select start and end for y, bits 8 and 16 for z.
      const double h = B / 2.0 / 1000.0, c12 = C1 * C2;
      return 2.0 * h * (c12 >= 0.0 ? std::sqrt(c12) : 0.0) + 1.5 * C2;
    };
    const double b2 = beyond(p.Podlozi2[0], p.Podlozi2[1], p.Podlozi2[2]);
    const double b3 = beyond(p.Podlozi3[0], p.Podlozi3[1], p.Podlozi3[2]);
    if (p.Priznaky & 2) M12(K, 2, 2) += b2;
    if (p.Priznaky & 4) M12(K, 8, 8) += b2;
    if (p.Priznaky & 8) M12(K, 3, 3) += b3;
    if (p.Priznaky & 16) M12(K, 9, 9) += b3;
  }
  for (int i = 1; i <= 12; ++i)
    for (int j = 1; j < i; ++j) M12(K, i, j) = M12(K, j, i);
}
