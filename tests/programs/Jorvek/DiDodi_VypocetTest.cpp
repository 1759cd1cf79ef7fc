// The three rock-slope computations against closed forms and against independent solutions
// written here: the plane-failure formula, a block-by-block force equilibrium with the factor
// found by bisection, and the vector solution of the wedge.

#include "DiDodi_Vypocet.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <tuple>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;
double Rad(double d) { return d * kPi / 180.0; }

struct TPlaneOut {
  double F = 0, T = 0;
  std::int32_t Flag = -1, Code = 99;
};

TPlaneOut Plane(double Alfa, double C, double Phi, double W, double P, double Beta, double T, double Theta,
                double FReq, double U, double UT, double L) {
  TPlaneOut out;
  out.Code = VypocetRovinneSmykovePlochy(Alfa, C, Phi, W, P, Beta, T, Theta, FReq, U, UT, L, out.F, out.T, out.Flag);
  return out;
}

// ---- Plane ----------------------------------------------------------------------------------------

TEST(PlaneSlip, DryBlockWithBoltMatchesTheClosedForm) {
  struct Case {
    double alfa, c, phi, w, t, theta, l;
  };
  const Case cases[] = {{35, 20, 30, 8000, 0, 0, 30}, {35, 20, 30, 8000, 500, 10, 30}, {50, 0, 35, 1200, 150, -20, 12},
                        {25, 5, 20, 300, 40, 45, 8}, {60, 15, 40, 5000, 1000, 0, 25}};
  for (const Case& k : cases) {
    const double a = Rad(k.alfa), t = Rad(k.theta), tp = std::tan(Rad(k.phi));
    const double expected = (k.c * k.l + tp * (k.w * std::cos(a) + k.t * std::sin(a + t))) /
                            (k.w * std::sin(a) - k.t * std::cos(a + t));
    const TPlaneOut out = Plane(k.alfa, k.c, k.phi, k.w, 0, 0, k.t, k.theta, 0, 0, 0, k.l);
    EXPECT_NEAR(out.F, expected, 1e-12 * expected) << k.alfa << " " << k.t;
    EXPECT_EQ(out.Code, 0);
    EXPECT_EQ(out.Flag, 0);
    EXPECT_DOUBLE_EQ(out.T, k.t);
  }
}

TEST(PlaneSlip, TextbookWaterForcesEnteredAsLoad) {
  // Uplift U on the base and crack water V pushing outwards, as one load: the horizontal part
  // -V - U sin(alpha) (out of the slope), the vertical part -U cos(alpha) (upwards).
  const double alfa = Rad(35), u = 900, v = 200;
  const double h = -v - u * std::sin(alfa), vert = -u * std::cos(alfa);
  const double p = std::hypot(h, vert), beta = std::atan2(vert, h) * 180 / kPi;
  const TPlaneOut out = Plane(35, 20, 30, 8000, p, beta, 0, 0, 0, 0, 0, 30);
  const double tp = std::tan(Rad(30));
  const double textbook =
      (20 * 30 + tp * (8000 * std::cos(alfa) - u - v * std::sin(alfa))) / (8000 * std::sin(alfa) + v * std::cos(alfa));
  EXPECT_NEAR(out.F, textbook, 1e-10);
  EXPECT_NEAR(out.F, 0.79910, 5e-6);

  // Without the uplift the textbook gives 0.90843; the same waters entered as U and U_T give the
  // textbook's factors, also with a bolt whose split along its direction takes the crack water.
  const TPlaneOut noUplift = Plane(35, 20, 30, 8000, v, 180, 0, 0, 0, 0, 0, 30);
  EXPECT_NEAR(noUplift.F, 0.90843, 5e-6);
  for (const double theta : {0.0, 25.0, -15.0}) {
    const TPlaneOut crack = Plane(35, 20, 30, 8000, 0, 0, 0, theta, 0, 0, v, 30);
    EXPECT_NEAR(crack.F, noUplift.F, 1e-12) << theta;
    EXPECT_EQ(crack.Flag, 0);
    EXPECT_NEAR(Plane(35, 20, 30, 8000, 0, 0, 0, theta, 0, u, v, 30).F, textbook, 1e-12) << theta;
  }
}

TEST(PlaneSlip, LimitsFlagsAndCodes) {
  // A flat base or an anchor pulling harder than the weight drives: no sliding, factor 1000.
  for (const TPlaneOut& out : {Plane(0, 10, 30, 100, 0, 0, 0, 0, 0, 0, 0, 5), Plane(20, 10, 30, 100, 0, 0, 200, 0, 0, 0, 0, 5)}) {
    EXPECT_EQ(out.F, 1000.0);
    EXPECT_EQ(out.Code, 0);
  }
  // A factor above 1000 is capped.
  EXPECT_EQ(Plane(1, 1000, 30, 10, 0, 0, 0, 0, 0, 0, 0, 50).F, 1000.0);
  // The slip-surface water force reduces the normal force: (600 + tan 30 (8000 cos 35 - 200)) / 8000 sin 35.
  EXPECT_NEAR(Plane(35, 20, 30, 8000, 0, 0, 0, 0, 0, 200, 0, 30).F, 0.93014, 5e-6);
}

TEST(PlaneSlip, WaterReducesTheNormalForceNotTheCohesion) {
  // Infinite slope with seepage parallel to it and the water table at the ground: a strip of
  // length L, vertical depth z, W = gamma z L cos(psi), U = gamma_w z L cos^2(psi), and
  // F = c / (gamma z sin(psi) cos(psi)) + (gamma - gamma_w) / gamma tan(phi) / tan(psi).
  struct Case {
    double psi, c, phi, gamma, z, l;
  };
  const Case cases[] = {{30, 2, 35, 22, 4, 10}, {40, 0, 38, 24, 6, 15}, {25, 10, 30, 20, 3, 8}};
  for (const Case& k : cases) {
    const double psi = Rad(k.psi), gw = 10;
    const double w = k.gamma * k.z * k.l * std::cos(psi), u = gw * k.z * k.l * std::cos(psi) * std::cos(psi);
    const double closed = k.c / (k.gamma * k.z * std::sin(psi) * std::cos(psi)) +
                          (k.gamma - gw) / k.gamma * std::tan(Rad(k.phi)) / std::tan(psi);
    const TPlaneOut wet = Plane(k.psi, k.c, k.phi, w, 0, 0, 0, 0, 0, u, 0, k.l);
    EXPECT_NEAR(wet.F, closed, 1e-12 * closed) << k.psi;
    EXPECT_EQ(wet.Flag, 0);
    // The anchor force that brings the wet strip to 1.5.
    const TPlaneOut need = Plane(k.psi, k.c, k.phi, w, 0, 0, 0, 10, 1.5, u, 0, k.l);
    ASSERT_EQ(need.Code, 0);
    EXPECT_NEAR(Plane(k.psi, k.c, k.phi, w, 0, 0, need.T, 10, 0, u, 0, k.l).F, 1.5, 1e-10) << k.psi;
  }
  // Water beyond the normal force: no friction, the cohesion alone resists the weight's and the
  // crack water's push, and the flag.
  const double a = Rad(35);
  for (const auto& [u, ut] : {std::pair{7000.0, 0.0}, std::pair{5000.0, 3000.0}, std::pair{0.0, 12000.0}}) {
    ASSERT_LT(8000 * std::cos(a) - u - ut * std::sin(a), 0);
    const TPlaneOut lifted = Plane(35, 1, 30, 8000, 0, 0, 0, 0, 0, u, ut, 10);
    EXPECT_EQ(lifted.Flag, 1);
    EXPECT_NEAR(lifted.F, 10 / (8000 * std::sin(a) + ut * std::cos(a)), 1e-15);
  }
  // ... also when the anchor force is asked for and even the anchor leaves the base lifted:
  // F (W sin a - T cos a) = c L.
  const TPlaneOut need = Plane(35, 10, 30, 8000, 0, 0, 0, 0, 1.2, 20000, 0, 10);
  ASSERT_LT(8000 * std::cos(a) + need.T * std::sin(a) - 20000, 0);
  EXPECT_EQ(need.Flag, 1);
  EXPECT_NEAR(need.T, (1.2 * 8000 * std::sin(a) - 100) / (1.2 * std::cos(a)), 1e-9);
}

TEST(PlaneSlip, AnchorForceOfTheInverseReturnsTheRequiredFactor) {
  struct Case {
    double alfa, c, phi, w, p, beta, theta, u, ut, l, freq;
  };
  const Case cases[] = {{35, 20, 30, 8000, 0, 0, 0, 0, 0, 30, 1.5}, {35, 20, 30, 8000, 300, 70, 15, 100, 150, 30, 1.3},
                        {48, 0, 32, 2500, 0, 0, -10, 0, 0, 14, 2.0}};
  for (const Case& k : cases) {
    const TPlaneOut inverse = Plane(k.alfa, k.c, k.phi, k.w, k.p, k.beta, 0, k.theta, k.freq, k.u, k.ut, k.l);
    ASSERT_EQ(inverse.Code, 0);
    EXPECT_GT(inverse.T, 0);
    EXPECT_EQ(inverse.F, k.freq);
    const TPlaneOut back = Plane(k.alfa, k.c, k.phi, k.w, k.p, k.beta, inverse.T, k.theta, 0, k.u, k.ut, k.l);
    EXPECT_NEAR(back.F, k.freq, 1e-10);
  }
  // Already above the required factor: a negative force and -1.
  const TPlaneOut above = Plane(20, 50, 40, 1000, 0, 0, 0, 0, 1.2, 0, 0, 10);
  EXPECT_LT(above.T, 0);
  EXPECT_EQ(above.Code, -1);
}

TEST(PlaneSlip, CrackWaterPushesTheBlockOutOfTheSlope) {
  // A block on a 30 degree plane, L 40 m, W 4928.2 kN/m, c 10 kPa, phi 30 degrees. The crack water V
  // acts horizontally out of the slope, the plane water U on the plane; with an anchor T at theta:
  // F = (c L + (W cos psi - U - V sin psi + T sin(psi + theta)) tan phi)
  //     / (W sin psi + V cos psi - T cos(psi + theta)).
  const double psi = Rad(30), tp = std::tan(Rad(30)), c = 10, l = 40, w = 4928.2;
  auto hand = [&](double U, double V, double T, double Theta) {
    const double t = Rad(Theta);
    return (c * l + (w * std::cos(psi) - U - V * std::sin(psi) + T * std::sin(psi + t)) * tp) /
           (w * std::sin(psi) + V * std::cos(psi) - T * std::cos(psi + t));
  };
  struct Row {
    double u, v, f;
  };
  for (const Row& r : {Row{400, 100, 1.021}, Row{0, 100, 1.112}, Row{0, 600, 0.902}}) {
    EXPECT_NEAR(hand(r.u, r.v, 0, 0), r.f, 5e-4);
    const TPlaneOut out = Plane(30, c, 30, w, 0, 0, 0, 0, 0, r.u, r.v, l);
    EXPECT_EQ(out.Code, 0);
    EXPECT_EQ(out.Flag, 0);
    EXPECT_NEAR(out.F, hand(r.u, r.v, 0, 0), 1e-12) << r.u << " " << r.v;
  }
  EXPECT_LT(Plane(30, c, 30, w, 0, 0, 0, 0, 0, 0, 600, l).F, 1.0);

  // The anchor force that brings the wet block to 1.5, at three inclinations: substituted into the
  // formula above it gives 1.5, and it is the formula solved for T.
  for (const double theta : {0.0, 20.0, -10.0}) {
    const TPlaneOut need = Plane(30, c, 30, w, 0, 0, 0, theta, 1.5, 400, 600, l);
    ASSERT_EQ(need.Code, 0) << theta;
    EXPECT_EQ(need.Flag, 0);
    EXPECT_NEAR(hand(400, 600, need.T, theta), 1.5, 1e-12) << theta;
    const double t = Rad(theta);
    const double closed = (1.5 * (w * std::sin(psi) + 600 * std::cos(psi)) - c * l -
                           tp * (w * std::cos(psi) - 400 - 600 * std::sin(psi))) /
                          (tp * std::sin(psi + t) + 1.5 * std::cos(psi + t));
    EXPECT_NEAR(need.T, closed, 1e-9 * closed) << theta;
  }
}

// ---- Polygonal ------------------------------------------------------------------------------------

struct TBlock {
  double alfa, cohesion, phi, w, p, beta, u;
  double jointIncl = 0, jointCohesion = 0, jointPhi = 0, jointWater = 0;
};

struct TPolyOut {
  double F = 0;
  std::vector<double> forces, angles;
  std::int32_t a = -1, b = -1, flag = -1, code = 99;
};

TPolyOut Polygonal(const std::vector<TBlock>& blocks) {
  const std::size_t n = blocks.size();
  std::vector<std::vector<double>> v(11, std::vector<double>(n, 0.0));
  for (std::size_t i = 0; i < n; ++i) {
    const TBlock& k = blocks[i];
    const double values[11] = {k.alfa,      k.cohesion,      k.phi,      k.w,          k.p, k.beta,
                               k.jointIncl, k.jointCohesion, k.jointPhi, k.jointWater, k.u};
    for (int a = 0; a < 11; ++a) v[a][i] = values[a];
  }
  TPolygonalInput in{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10]};
  TPolyOut out;
  out.forces.assign(n - 1, 0.0);
  out.angles.assign(n - 1, 0.0);
  out.code = VypocetPolygonalniSmykovePlochy(static_cast<std::int32_t>(n), in, out.F, out.forces, out.angles, out.a,
                                             out.b, out.flag);
  return out;
}

// Independent solution: x into the slope, y downwards. For a trial F the blocks are solved from
// the top one down, each from its two force equations with the base and the left joint at limit
// equilibrium (strength over F); what the lowest block leaves unbalanced is the residual whose zero
// the bisection finds.
struct TV {
  double x, y;
};
TV operator+(TV a, TV b) { return {a.x + b.x, a.y + b.y}; }
TV operator*(double s, TV a) { return {s * a.x, s * a.y}; }
double Cross(TV a, TV b) { return a.x * b.y - a.y * b.x; }

double Residual(const std::vector<TBlock>& blocks, double F) {
  const std::size_t n = blocks.size();
  TV right{0, 0};  // force on the current block from its right neighbour
  for (std::size_t k = n; k-- > 0;) {
    const TBlock& b = blocks[k];
    const double a = Rad(b.alfa), mu = std::tan(Rad(b.phi));
    const double c = b.cohesion - mu * b.u;
    const TV nIn{-std::sin(a), -std::cos(a)}, tUp{std::cos(a), -std::sin(a)};
    const TV known = TV{b.p * std::cos(Rad(b.beta)), b.w + b.p * std::sin(Rad(b.beta))} + (c / F) * tUp + right;
    const TV base = nIn + (mu / F) * tUp;
    if (k == 0) return Cross(base, known);
    const TBlock& left = blocks[k - 1];
    const double th = 1.5 * kPi - Rad(left.jointIncl);
    const double s = b.alfa < left.alfa ? -1.0 : 1.0;
    const TV en{std::cos(th), std::sin(th)}, et{std::sin(th), -std::cos(th)};
    // The joint's shear (cj + muj Nj) / F on its normal force Nj:
    // N base - Nj (en + s muj/F et) = -(known) + s cj/F et.
    auto solveJoint = [&](double Cj, double Muj, double& Nj) {
      const TV joint = en + (s * Muj / F) * et;
      const TV rhs = (-1.0) * known + (s * Cj / F) * et;
      Nj = Cross(base, rhs) / Cross(base, (-1.0) * joint);
      return Nj * joint + (s * Cj / F) * et;
    };
    // The joint water takes its share of the normal force, friction acts on the rest and not below
    // zero: shear (c* L + muj max(Nj - Fv, 0)) / F.
    const double muj = std::tan(Rad(left.jointPhi));
    double nj = 0;
    right = solveJoint(left.jointCohesion - left.jointWater * muj, muj, nj);
    if (left.jointWater > 0 && nj < left.jointWater) right = solveJoint(left.jointCohesion, 0.0, nj);
  }
  return 0;
}

// The largest root: scanning down from a factor no slope here reaches, the first change of sign
// (the residual also jumps where a joint's equations turn singular at small factors).
double Bisect(const std::vector<TBlock>& blocks) {
  double hi = 20.0;
  const bool above = Residual(blocks, hi) > 0;
  double lo = hi - 0.01;
  while (lo > 0.02 && (Residual(blocks, lo) > 0) == above) {
    hi = lo;
    lo -= 0.01;
  }
  for (int i = 0; i < 100; ++i) {
    const double mid = (lo + hi) / 2;
    if ((Residual(blocks, mid) > 0) == above)
      hi = mid;
    else
      lo = mid;
  }
  return (lo + hi) / 2;
}

TEST(PolygonalSlip, OneBlockEqualsThePlaneCase) {
  struct Case {
    double alfa, c, phi, w, p, beta, u, l;
  };
  const Case cases[] = {{35, 20, 30, 8000, 0, 0, 0, 30}, {35, 20, 30, 8000, 400, 60, 200, 30}, {40, 5, 28, 900, 150, -10, 50, 9}};
  for (const Case& k : cases) {
    const TPlaneOut plane = Plane(k.alfa, k.c, k.phi, k.w, k.p, k.beta, 0, 0, 0, k.u, 0, k.l);
    const TPolyOut poly = Polygonal({{k.alfa, k.c * k.l, k.phi, k.w, k.p, k.beta, k.u}});
    ASSERT_EQ(poly.code, 0);
    EXPECT_NEAR(poly.F, plane.F, 1e-6 * plane.F);
  }
}

TEST(PolygonalSlip, ChainsEqualTheBlockByBlockEquilibrium) {
  // A toe block on a flat part and a steep head block behind a vertical joint.
  const std::vector<TBlock> two = {{10, 10 * 12, 30, 1500, 0, 0, 0, 90, 8 * 10, 30},
                                   {50, 10 * 10, 30, 1800, 0, 0, 0}};
  // Five blocks of a concave surface, with loads, uplift, joint water and inclined joints.
  const std::vector<TBlock> five = {{5, 8 * 6, 32, 400, 30, 80, 20, 80, 6 * 5, 28, 10},
                                    {15, 10 * 6, 30, 900, 0, 0, 40, 85, 9 * 5, 30, 0},
                                    {25, 10 * 6, 30, 1300, 80, 45, 0, 90, 12 * 5, 30, 25},
                                    {38, 12 * 6, 30, 1100, 0, 0, 60, 95, 11 * 5, 35, 0},
                                    {55, 10 * 7, 35, 700, 50, 90, 0}};
  // A convex surface: the head block flatter than the one below it.
  // A convex surface: a weak head block on a flatter base pushes a strong steeper toe block, and
  // the joint slips the other way.
  const std::vector<TBlock> convex = {{35, 400, 40, 900, 0, 0, 0, 90, 30, 30, 0}, {20, 0, 10, 2000, 0, 0, 0}};
  for (const auto* blocks : {&two, &five, &convex}) {
    const TPolyOut out = Polygonal(*blocks);
    ASSERT_EQ(out.code, 0) << blocks->size();
    EXPECT_NEAR(out.F, Bisect(*blocks), 1e-4) << blocks->size();
    EXPECT_EQ(out.forces.size(), blocks->size() - 1);
    for (double e : out.forces) EXPECT_GT(e, 0);
  }
}

// Two blocks behind a smooth vertical joint, the joint force E horizontal, the head block pushed
// out of the slope by the water V in a vertical crack behind it. Head block (a2):
// F (W2 sin a2 + V cos a2 - E cos a2) = C2 + mu2 (W2 cos a2 - V sin a2 + E sin a2 - U2); toe block
// (a1): F (W1 sin a1 + E cos a1) = C1 + mu1 (W1 cos a1 - E sin a1 - U1). Eliminating E leaves a
// quadratic in F, with the driving forces D1 = W1 sin a1, D2 = W2 sin a2 + V cos a2 and the
// strengths R1 = C1 + mu1 (W1 cos a1 - U1), R2 = C2 + mu2 (W2 cos a2 - V sin a2 - U2).
struct TTwoBlocks {
  double F, E, headNormal;
};
TTwoBlocks SmoothJoint(double A1, double W1, double U1, double C1, double Mu1, double A2, double W2, double U2,
                       double C2, double Mu2, double V = 0) {
  const double s1 = std::sin(Rad(A1)), c1 = std::cos(Rad(A1)), s2 = std::sin(Rad(A2)), c2 = std::cos(Rad(A2));
  const double r1 = C1 + Mu1 * (W1 * c1 - U1), r2 = C2 + Mu2 * (W2 * c2 - V * s2 - U2);
  const double d1 = W1 * s1, d2 = W2 * s2 + V * c2;
  const double qa = d2 * c1 + d1 * c2;
  const double qb = d2 * Mu1 * s1 - r2 * c1 + d1 * Mu2 * s2 - r1 * c2;
  const double qc = -(r2 * Mu1 * s1 + r1 * Mu2 * s2);
  const double f = (-qb + std::sqrt(qb * qb - 4 * qa * qc)) / (2 * qa);
  const double e = (f * d2 - r2) / (f * c2 + Mu2 * s2);
  return {f, e, W2 * c2 - V * s2 + e * s2 - U2};
}

TEST(PolygonalSlip, UpliftReducesTheNormalForce) {
  const double mu = std::tan(Rad(30));
  // A wet spoil heap without cohesion: the water lowers the factor from the dry 1.16804 to 0.40950.
  const std::vector<TBlock> dry = {{10, 0, 30, 1500, 0, 0, 0, 90, 0, 0}, {40, 0, 30, 1800, 0, 0, 0}};
  std::vector<TBlock> wet = dry;
  wet[0].u = 600;
  wet[1].u = 1500;
  const TTwoBlocks dryHand = SmoothJoint(10, 1500, 0, 0, mu, 40, 1800, 0, 0, mu);
  const TTwoBlocks wetHand = SmoothJoint(10, 1500, 600, 0, mu, 40, 1800, 1500, 0, mu);
  EXPECT_NEAR(dryHand.F, 1.16804, 5e-6);
  EXPECT_NEAR(wetHand.F, 0.40950, 5e-6);
  ASSERT_GT(wetHand.headNormal, 0);
  const std::pair<const std::vector<TBlock>*, TTwoBlocks> runs[] = {{&dry, dryHand}, {&wet, wetHand}};
  for (const auto& [blocks, hand] : runs) {
    const TPolyOut out = Polygonal(*blocks);
    ASSERT_EQ(out.code, 0);
    EXPECT_NEAR(out.F, hand.F, 1e-5);
    EXPECT_NEAR(out.forces[0], hand.E, 1e-2 * hand.E);
    EXPECT_EQ(out.flag, 0);
  }
  // The head block's water exceeds its normal force: its base keeps only its cohesion force of 200
  // and the flag rises.
  wet[1].u = 2500;
  wet[1].cohesion = 200;
  const TTwoBlocks lifted = SmoothJoint(10, 1500, 600, 0, mu, 40, 1800, 2500, 200, 0);
  ASSERT_LT(SmoothJoint(10, 1500, 600, 0, mu, 40, 1800, 2500, 200, mu).headNormal, 0);
  EXPECT_NEAR(lifted.F, 0.38874, 5e-6);
  const TPolyOut out = Polygonal(wet);
  ASSERT_EQ(out.code, 0);
  EXPECT_NEAR(out.F, lifted.F, 1e-5);
  EXPECT_EQ(out.flag, 1);
  // A block lighter than its uplift and without load raises the flag.
  wet[1].u = 2000;
  EXPECT_EQ(Polygonal(wet).flag, 1);
}

TEST(PolygonalSlip, CrackWaterBehindTheTopBlockPushesIt) {
  const double mu = std::tan(Rad(30));
  auto run = [](const std::vector<TBlock>& Blocks, double V) {
    const std::size_t n = Blocks.size();
    std::vector<std::vector<double>> v(11, std::vector<double>(n, 0.0));
    for (std::size_t i = 0; i < n; ++i) {
      const TBlock& k = Blocks[i];
      const double values[11] = {k.alfa,      k.cohesion,      k.phi,      k.w,          k.p, k.beta,
                                 k.jointIncl, k.jointCohesion, k.jointPhi, k.jointWater, k.u};
      for (int a = 0; a < 11; ++a) v[a][i] = values[a];
    }
    TPolygonalInput in{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10]};
    in.VodaTrhliny = V;
    TPolyOut out;
    out.forces.assign(n - 1, 0.0);
    out.angles.assign(n - 1, 0.0);
    out.code = VypocetPolygonalniSmykovePlochy(static_cast<std::int32_t>(n), in, out.F, out.forces, out.angles, out.a,
                                               out.b, out.flag);
    return out;
  };
  // The smooth-jointed pair with a crack of 300 kN/m behind the head block, also with uplift and a
  // load on the head block (a vertical load of 200 stands for a heavier block).
  const std::vector<TBlock> two = {{10, 120, 30, 1500, 0, 0, 0, 90, 0, 0}, {40, 100, 30, 1800, 0, 0, 0}};
  std::vector<TBlock> loaded = two;
  loaded[0].u = 300;
  loaded[1].u = 500;
  loaded[1].p = 200;
  loaded[1].beta = 90;
  const TTwoBlocks dryHand = SmoothJoint(10, 1500, 0, 120, mu, 40, 1800, 0, 100, mu);
  const TTwoBlocks wetHand = SmoothJoint(10, 1500, 0, 120, mu, 40, 1800, 0, 100, mu, 300);
  const TTwoBlocks loadedHand = SmoothJoint(10, 1500, 300, 120, mu, 40, 2000, 500, 100, mu, 300);
  EXPECT_LT(wetHand.F, dryHand.F);
  const std::tuple<const std::vector<TBlock>*, double, TTwoBlocks> runs[] = {
      {&two, 0.0, dryHand}, {&two, 300.0, wetHand}, {&loaded, 300.0, loadedHand}};
  for (const auto& [blocks, v, hand] : runs) {
    const TPolyOut out = run(*blocks, v);
    ASSERT_EQ(out.code, 0) << v;
    EXPECT_NEAR(out.F, hand.F, 1e-5) << v;
    EXPECT_NEAR(out.forces[0], hand.E, 1e-2 * hand.E) << v;
  }
  // One block: the plane surface's crack water.
  const TPolyOut one = run({{30, 400, 30, 4928.2, 0, 0, 400}}, 100);
  ASSERT_EQ(one.code, 0);
  EXPECT_NEAR(one.F, Plane(30, 10, 30, 4928.2, 0, 0, 0, 0, 0, 400, 100, 40).F, 1e-6);
}

// Two blocks behind a vertical joint with friction and water in it: the steep head block 2 pushes
// down on the toe block 1, the joint's normal force E is horizontal and its shear
// Tj = (C* + mu* max(E - Fv, 0)) / F holds the head block up. Along and across each base:
// head: F (W2 s2 - E c2 - Tj s2) = C2 + mu2 (W2 c2 + E s2 - Tj c2),
// toe:  F (W1 s1 + E c1 + Tj s1) = C1 + mu1 (W1 c1 - E s1 + Tj c1).
// With Tj = (k + m E) / F (k = C* - mu* Fv, m = mu* while E >= Fv; else k = C*, m = 0) the head
// equation gives E for a trial F; the toe equation's residual is zero at the factor.
struct TWetJoint {
  double F, E;
};
TWetJoint WetJoint(double A1, double W1, double C1, double Mu1, double A2, double W2, double C2, double Mu2,
                   double Cj, double Muj, double Fv) {
  const double s1 = std::sin(Rad(A1)), c1 = std::cos(Rad(A1)), s2 = std::sin(Rad(A2)), c2 = std::cos(Rad(A2));
  auto jointForce = [&](double f, double& k, double& m) {
    for (const bool wet : {true, false}) {
      k = wet ? Cj - Muj * Fv : Cj;
      m = wet ? Muj : 0.0;
      const double e = (f * W2 * s2 - C2 - Mu2 * W2 * c2 - k * s2 + Mu2 * k * c2 / f) /
                       (f * c2 + m * s2 + Mu2 * s2 - Mu2 * m * c2 / f);
      if (!wet || e >= Fv) return e;
    }
    return 0.0;
  };
  auto residual = [&](double f) {
    double k = 0, m = 0;
    const double e = jointForce(f, k, m), tj = (k + m * e) / f;
    return f * (W1 * s1 + e * c1 + tj * s1) - C1 - Mu1 * (W1 * c1 - e * s1 + tj * c1);
  };
  double lo = 0.2, hi = 5.0;
  EXPECT_LT(residual(lo) * residual(hi), 0);
  for (int i = 0; i < 200; ++i) {
    const double mid = (lo + hi) / 2;
    ((residual(mid) > 0) == (residual(hi) > 0) ? hi : lo) = mid;
  }
  double k = 0, m = 0;
  const double f = (lo + hi) / 2;
  return {f, jointForce(f, k, m)};
}

TEST(PolygonalSlip, JointWaterReducesTheJointsNormalForce) {
  const double mu = std::tan(Rad(30));
  // A toe block on 10 degrees and a head block on 50 behind a vertical joint of c* L = 80 kN/m and
  // 30 degrees. A joint water of 300 takes more friction (300 tan 30 = 173) than the joint has
  // cohesion; one of 3000 exceeds the joint's normal force, which leaves the cohesion alone.
  for (const double fv : {0.0, 300.0, 3000.0}) {
    const TWetJoint hand = WetJoint(10, 1500, 120, mu, 50, 1800, 100, mu, 80, mu, fv);
    EXPECT_EQ(hand.E < fv, fv == 3000.0) << fv;
    const TPolyOut out = Polygonal({{10, 120, 30, 1500, 0, 0, 0, 90, 80, 30, fv}, {50, 100, 30, 1800, 0, 0, 0}});
    ASSERT_EQ(out.code, 0) << fv;
    EXPECT_NEAR(out.F, hand.F, 1e-5) << fv;
    // The joint force's horizontal part is the joint's normal force.
    EXPECT_NEAR(out.forces[0] * std::fabs(std::cos(Rad(out.angles[0]))), hand.E, 1e-3 * hand.E) << fv;
  }
  // The water lowers the factor, the more of it the lower.
  const double dry = WetJoint(10, 1500, 120, mu, 50, 1800, 100, mu, 80, mu, 0).F;
  const double wet = WetJoint(10, 1500, 120, mu, 50, 1800, 100, mu, 80, mu, 300).F;
  const double open = WetJoint(10, 1500, 120, mu, 50, 1800, 100, mu, 80, mu, 3000).F;
  EXPECT_GT(dry, wet);
  EXPECT_GT(wet, open);
}

TEST(PolygonalSlip, FailureCodes) {
  // A joint that must pull: the head block rests on a flat base, pulled back by a load.
  const TPolyOut negative = Polygonal({{45, 0, 20, 2000, 0, 0, 0, 90, 0, 20}, {2, 50, 40, 100, 300, 180, 0}});
  EXPECT_EQ(negative.code, -1);
  EXPECT_EQ(negative.a, 1);
  EXPECT_EQ(negative.b, 2);
  // A weightless block without load or cohesion: the system is singular.
  EXPECT_EQ(Polygonal({{30, 0, 30, 0, 0, 0, 0}}).code, -3);
  // A horizontal joint without strength: its force would be vertical.
  EXPECT_EQ(Polygonal({{10, 10, 30, 100, 0, 0, 0, 0, 0, 0}, {40, 10, 30, 100, 0, 0, 0}}).code, -4);
  // A block pushed up its slope: no factor exists. The factor grows without end; the weight is
  // large enough that the system stays regular over all four attempts, which then fail.
  EXPECT_EQ(Polygonal({{30, 0, 30, 100, 500, 0, 0}}).code, -3);
  const TPolyOut none = Polygonal({{30, 0, 30, 1e12, 1e13, 0, 0}});
  EXPECT_EQ(none.code, -5);
  EXPECT_EQ(none.F, 0);
}

TEST(PolygonalSlip, TwentyBlocksRunClean) {
  std::vector<TBlock> blocks;
  for (int i = 0; i < 20; ++i) blocks.push_back({10.0 + 2.0 * i, 60, 32, 500, 20, 90, 10, 90, 40, 30, 0});
  const TPolyOut out = Polygonal(blocks);
  EXPECT_EQ(out.code, 0);
  EXPECT_NEAR(out.F, Bisect(blocks), 1e-4);
}

TEST(Gauss, SolvesAndRefusesZeroPivots) {
  std::vector<double> a = {4, 1, 2, 2, 5, 1, 1, 1, 3}, b = {4 + 2 + 6, 2 + 10 + 3, 1 + 2 + 9};
  ASSERT_EQ(ResSoustavuGauss(3, a, b), 0);
  EXPECT_NEAR(b[0], 1, 1e-12);
  EXPECT_NEAR(b[1], 2, 1e-12);
  EXPECT_NEAR(b[2], 3, 1e-12);
  std::vector<double> first = {0, 1, 1, 1}, rhs = {1, 1};
  EXPECT_EQ(ResSoustavuGauss(2, first, rhs), 1);
  std::vector<double> last = {1, 1, 1, 1}, rhs2 = {1, 1};
  EXPECT_EQ(ResSoustavuGauss(2, last, rhs2), 1);
}

// ---- Wedge ----------------------------------------------------------------------------------------

struct TP3 {
  double x, y, z;
};
TP3 operator-(TP3 a, TP3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
TP3 CrossP(TP3 a, TP3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double DotP(TP3 a, TP3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Norm(TP3 a) { return std::sqrt(DotP(a, a)); }
TP3 Unit(TP3 a) {
  const double l = Norm(a);
  return {a.x / l, a.y / l, a.z / l};
}
double Det(TP3 a, TP3 b, TP3 c) { return DotP(a, CrossP(b, c)); }

// The vector solution: the weight resolved onto the outward normals of ABC and ACD and the line
// AC; strength over driving force.
double VectorSolution(TP3 A, TP3 B, TP3 C, TP3 D, double Gama, double Phi1, double Phi2, double C1, double C2) {
  TP3 n1 = Unit(CrossP(B - A, C - A));
  if (DotP(D - A, n1) > 0) n1 = {-n1.x, -n1.y, -n1.z};
  TP3 n2 = Unit(CrossP(C - A, D - A));
  if (DotP(B - A, n2) > 0) n2 = {-n2.x, -n2.y, -n2.z};
  const TP3 i = Unit(C - A);
  const double w = std::fabs(Det(A - C, B - C, D - C)) / 6 * Gama;
  const TP3 g{0, 0, -w};
  const double det = Det(n1, n2, i);
  const double N1 = Det(g, n2, i) / det, N2 = Det(n1, g, i) / det, S = Det(n1, n2, g) / det;
  const double a1 = Norm(CrossP(B - A, C - A)) / 2, a2 = Norm(CrossP(C - A, D - A)) / 2;
  return (N1 * std::tan(Rad(Phi1)) + N2 * std::tan(Rad(Phi2)) + C1 * a1 + C2 * a2) / S;
}

struct TWedgeOut {
  double F;
  TWedgeResult r;
  std::int32_t code;
};

TWedgeOut Wedge(TP3 A, TP3 B, TP3 C, TP3 D, double Gama, double Phi1, double Phi2, double C1, double C2, double FReq = 0,
                double T = 0, double Theta = 0, double AlfaF = 0, double Load = 0, double LoadH = 0) {
  auto yxz = [&](TP3 p) { return std::array<double, 3>{p.y - C.y, p.x - C.x, p.z - C.z}; };
  const auto a = yxz(A), b = yxz(B), c = yxz(C), d = yxz(D);
  TWedgeOut out{FReq, {}, 0};
  out.code = VypocetSkalnihoKlinu(a.data(), b.data(), c.data(), d.data(), Gama, Phi1, Phi2, Theta, C1, C2, T, AlfaF,
                                  Load, LoadH, out.F, out.r);
  return out;
}

const TP3 kB{8, 2, 10}, kC{0, 0, 0}, kD{-8, 2, 10};

TEST(RockWedge, SymmetricWedgeMatchesTheVectorSolution) {
  const TP3 a{0, 20, 10};
  EXPECT_NEAR(VectorSolution(a, kB, kC, kD, 25, 30, 30, 0, 0), 1.63809, 5e-6);
  const TWedgeOut dry = Wedge(a, kB, kC, kD, 25, 30, 30, 0, 0);
  EXPECT_EQ(dry.code, 0);
  EXPECT_NEAR(dry.F, 1.63809, 5e-6);
  EXPECT_NEAR(dry.r.W, 480 * 25, 1e-9);
  const TWedgeOut cohesive = Wedge(a, kB, kC, kD, 25, 30, 30, 10, 10);
  EXPECT_NEAR(cohesive.F, VectorSolution(a, kB, kC, kD, 25, 30, 30, 10, 10), 1e-6);
  EXPECT_NEAR(cohesive.F, 2.11096, 5e-6);
}

TEST(RockWedge, MirrorImagesAndUnequalFriction) {
  // The wedges of the mend: each answer is the vector solution's, and a mirror image with the
  // frictions swapped gives the same factor.
  struct Case {
    double ax, phi1, phi2, expected;
  };
  const Case cases[] = {{-4, 30, 30, 1.69196}, {4, 30, 30, 1.69196}, {-4, 35, 25, 1.70342},
                        {4, 25, 35, 1.70342}, {0, 35, 25, 1.65485}};
  for (const Case& k : cases) {
    const TP3 a{k.ax, 20, 10};
    const TWedgeOut out = Wedge(a, kB, kC, kD, 25, k.phi1, k.phi2, 0, 0);
    EXPECT_EQ(out.code, 0);
    EXPECT_NEAR(out.F, k.expected, 5e-6) << k.ax << " " << k.phi1;
    EXPECT_NEAR(out.F, VectorSolution(a, kB, kC, kD, 25, k.phi1, k.phi2, 0, 0), 1e-9) << k.ax << " " << k.phi1;
  }
}

TEST(RockWedge, TurningTheWedgeInPlanChangesNothing) {
  // Unequal planes and strengths, the top face ABD level and turned 0, 4.09, 15 and 90 degrees in
  // plan: the factor, the dips and the plunge stay those of the wedge, and the factor is the vector
  // solution's.
  const TP3 a{-3, 18, 10}, b{9, 1, 10}, d{-7, 3, 10};
  const double closed = VectorSolution(a, b, kC, d, 26, 34, 28, 6, 12);
  const double plunge = std::atan(10 / std::hypot(-3, 18)) * 180 / kPi;
  std::vector<TWedgeOut> turned;
  for (const double angle : {0.0, 4.09, 15.0, 90.0}) {
    const double co = std::cos(Rad(angle)), si = std::sin(Rad(angle));
    auto turn = [&](TP3 p) { return TP3{co * p.x - si * p.y, si * p.x + co * p.y, p.z}; };
    turned.push_back(Wedge(turn(a), turn(b), kC, turn(d), 26, 34, 28, 6, 12));
    const TWedgeOut& out = turned.back();
    ASSERT_EQ(out.code, 0) << angle;
    EXPECT_NEAR(out.F, closed, 1e-9) << angle;
    EXPECT_NEAR(out.r.PsiI, plunge, 1e-9) << angle;
    EXPECT_NEAR(out.r.Psi1, turned.front().r.Psi1, 1e-9) << angle;
    EXPECT_NEAR(out.r.Psi2, turned.front().r.Psi2, 1e-9) << angle;
  }
  // The anchor force for a required factor turns with it.
  for (const double angle : {4.09, 90.0}) {
    const double co = std::cos(Rad(angle)), si = std::sin(Rad(angle));
    auto turn = [&](TP3 p) { return TP3{co * p.x - si * p.y, si * p.x + co * p.y, p.z}; };
    EXPECT_NEAR(Wedge(turn(a), turn(b), kC, turn(d), 26, 34, 28, 6, 12, 2.5).r.Kotva,
                Wedge(a, b, kC, d, 26, 34, 28, 6, 12, 2.5).r.Kotva, 1e-6)
        << angle;
  }
}

TEST(RockWedge, CapsAnchorForceAndCodes) {
  const TP3 a{0, 20, 10};
  // An anchor pulling far harder than the weight drives: D1 <= 1e-6 and the cap.
  const TWedgeOut capped = Wedge(a, kB, kC, kD, 25, 30, 30, 0, 0, 0, 1e6, 0);
  EXPECT_EQ(capped.code, 0);
  EXPECT_EQ(capped.F, 1000.0);
  // The required anchor force of a wedge that needs one is positive.
  // The required anchor force, fed back as the anchor force, gives the required factor.
  for (const double theta : {0.0, 15.0, -20.0}) {
    const TWedgeOut need = Wedge(a, kB, kC, kD, 25, 30, 30, 10, 10, 2.5, 0, theta);
    EXPECT_EQ(need.code, 0);
    EXPECT_GT(need.r.Kotva, 0);
    EXPECT_EQ(need.F, 2.5);
    EXPECT_NEAR(Wedge(a, kB, kC, kD, 25, 30, 30, 10, 10, 0, need.r.Kotva, theta).F, 2.5, 1e-9) << theta;
  }
  // A required factor below the one it has: no anchor needed, -1.
  const TWedgeOut enough = Wedge(a, kB, kC, kD, 25, 30, 30, 0, 0, 1.2, 0, 0);
  EXPECT_EQ(enough.code, -1);
  EXPECT_LE(enough.r.Kotva, 1e-6);
  // A weightless wedge without surcharge: no factor, never NaN.
  const TWedgeOut weightless = Wedge(a, kB, kC, kD, 0, 30, 30, 0, 0);
  EXPECT_EQ(weightless.code, -6);
  EXPECT_FALSE(std::isnan(weightless.F));
}

}  // namespace
