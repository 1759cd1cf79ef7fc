// The check of the circular pile section: its input errors, the bars' positions, the load ray
// in pure bending and beyond the compression cap, and every point of the interaction diagram and
// the resistance on random rays against an integration of the same strain states over thin
// strips of the 24-gon.
#include "Pilota_Prurez.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using velt::pilota::TCircularSectionCheck;
using velt::pilota::TSectionInput;

// C25/30 with B500 (MPa), alpha 0.85, six bars of 16 mm with 40 mm cover in a 1.3 m pile.
TSectionInput Pile(double N = 0, double M = 0.5) {
  TSectionInput in;
  in.NEd = N;
  in.MEd = M;
  in.Ec = 30500;
  in.fcd = 14.17;
  in.Es = 200000;
  in.fyd = 434.8;
  in.fycd = 400;
  in.Alpha = 0.85;
  in.d = 1.3;
  in.Cover = 0.04;
  in.n = 6;
  in.Phi = 0.016;
  return in;
}

// The forces of a strain state summed over 40000 strips of the polygon and over the bars, with
// the material laws written out again here.
void StripForces(const TCircularSectionCheck& C, const TSectionInput& In, double Et, double Eb, double& N, double& M) {
  const std::vector<TXYPt>& P = C.Polygon();
  const double h = C.Height();
  const double yc = h / 2;
  const double ecEl = -In.fcd / In.Ec;
  auto concrete = [&](double e) { return e >= 0 ? 0.0 : (e >= ecEl ? In.Ec * e : -In.fcd); };
  auto steel = [&](double e) {
    const double s = In.Es * e;
    return std::max(std::min(s, In.fyd), -In.fycd);
  };
  auto strain = [&](double y) { return Et - (Et - Eb) * y / h; };
  N = M = 0;
  const int strips = 40000;
  for (int i = 0; i < strips; ++i) {
    const double y = (i + 0.5) * h / strips;
    // The polygon's width at depth y: its crossings with the horizontal line.
    double xmin = 1e9, xmax = -1e9;
    for (std::size_t k = 0; k + 1 < P.size(); ++k) {
      const TXYPt a = P[k], b = P[k + 1];
      if ((a.Y - y) * (b.Y - y) > 0 || a.Y == b.Y) continue;
      const double x = a.X + (y - a.Y) / (b.Y - a.Y) * (b.X - a.X);
      xmin = std::min(xmin, x);
      xmax = std::max(xmax, x);
    }
    if (xmax < xmin) continue;
    const double dA = (xmax - xmin) * h / strips;
    const double s = concrete(strain(y));
    N += s * dA;
    M += s * dA * (y - yc);
  }
  for (const TXYPt& b : C.Bars()) {
    const double s = steel(strain(b.Y));
    N += C.BarArea() * s;
    M += C.BarArea() * s * (b.Y - yc);
  }
  N *= In.Alpha;
  M *= In.Alpha;
}

TEST(CircularSection, InputErrors) {
  TSectionInput none = Pile();
  none.n = 0.9;
  EXPECT_EQ(velt::pilota::CheckCircularSection(none).Code, velt::pilota::kSectionNoBar);
  TSectionInput weak = Pile();
  weak.fcd = 0.05;
  const velt::pilota::TSectionResult r = velt::pilota::CheckCircularSection(weak);
  EXPECT_EQ(r.Code, velt::pilota::kSectionBadMaterial);
  EXPECT_EQ(r.NRd, 0);
  EXPECT_EQ(r.MRd, 0);
}

TEST(CircularSection, BarsOnTheirCircle) {
  TCircularSectionCheck c(Pile());
  ASSERT_EQ(c.Run().Code, 0);
  ASSERT_EQ(c.Bars().size(), 6u);
  for (const TXYPt& b : c.Bars()) EXPECT_NEAR(std::hypot(b.X, b.Y - 0.65), 0.602, 1e-12);
  EXPECT_NEAR(c.TopBar(), 0.65 - 0.602 * std::sin(M_PI / 3), 1e-12);
  EXPECT_NEAR(c.BottomBar(), 0.65 + 0.602 * std::sin(M_PI / 3), 1e-12);
  EXPECT_NEAR(c.TopBar(), 0.1287, 5e-5);
  EXPECT_NEAR(c.BottomBar(), 1.1713, 5e-5);
  // The 24-gon inscribed in the circle.
  EXPECT_NEAR(c.Area(), 24 * 0.5 * 0.65 * 0.65 * std::sin(M_PI / 12), 1e-12);
  TSectionInput two = Pile();
  two.n = 2;
  TCircularSectionCheck c2(two);
  ASSERT_EQ(c2.Run().Code, 0);
  EXPECT_EQ(c2.TopBar(), 0.0);
  // States 7 to 9 put the top fibre itself at the ultimate steel strain.
  EXPECT_NEAR(c2.Points()[8].Et, TCircularSectionCheck::kEsu, 1e-12);
}

TEST(CircularSection, PureBendingAndTheCompressionCap) {
  const TSectionInput pure = Pile(0, 1.0);
  TCircularSectionCheck b(pure);
  const velt::pilota::TSectionResult bending = b.Run();
  ASSERT_EQ(bending.Code, 0);
  EXPECT_NEAR(bending.NRd, 0, 1e-4);
  EXPECT_GT(bending.MRd, 0);
  double N = 1, M = 0;
  StripForces(b, pure, bending.Et, bending.Eb, N, M);
  EXPECT_NEAR(N, 0, 1e-3 * M);
  EXPECT_NEAR(M, bending.MRd, 1e-3 * M);
  TCircularSectionCheck c(Pile(-100, 0.01));
  const velt::pilota::TSectionResult squeezed = c.Run();
  ASSERT_EQ(squeezed.Code, 0);
  const double as = M_PI * 0.016 * 0.016 / 4;
  const double cap = 0.85 * (-0.8 * c.Area() * 14.17 - 6 * as * 400);
  EXPECT_NEAR(c.NMin(), cap, 1e-12);
  EXPECT_NEAR(squeezed.NRd, cap, 1e-9);
  // Moved back along the load ray (which the search meets to 1e-5 in the normal component of
  // the direction: near pure compression that leaves the small moment within a few per cent).
  EXPECT_NEAR(squeezed.MRd / squeezed.NRd, 0.01 / -100, 1e-6);
}

TEST(CircularSection, DiagramAndResistancesAgreeWithAStripIntegration) {
  const TSectionInput in = Pile();
  TCircularSectionCheck c(in);
  ASSERT_EQ(c.Run().Code, 0);
  for (const auto& p : c.Points()) {
    double N = 0, M = 0;
    StripForces(c, in, p.Et, p.Eb, N, M);
    const double scale = std::max(std::fabs(p.N) * c.Height(), std::fabs(p.M));
    EXPECT_NEAR(p.N * c.Height(), N * c.Height(), 1e-3 * scale) << p.Et << " " << p.Eb;
    EXPECT_NEAR(p.M, M, 1e-3 * scale) << p.Et << " " << p.Eb;
  }
  std::mt19937 random(7);
  std::uniform_real_distribution<double> angle(-M_PI, M_PI);
  int found = 0;
  for (int i = 0; i < 40; ++i) {
    const double a = angle(random);
    TSectionInput load = in;
    load.NEd = 10 * std::cos(a) / c.Height();
    load.MEd = 10 * std::sin(a);
    if (std::fabs(load.MEd) < 0.01) continue;
    const velt::pilota::TSectionResult r = velt::pilota::CheckCircularSection(load);
    ASSERT_EQ(r.Code, 0) << a;
    // On the load's ray...
    EXPECT_NEAR(std::atan2(r.MRd, r.NRd * c.Height()), std::atan2(load.MEd, load.NEd * c.Height()), 2e-4) << a;
    if (r.NRd <= c.NMin() + 1e-9) continue;  // moved back to the cap
    // ...and the forces of its strain state.
    double N = 0, M = 0;
    StripForces(c, in, r.Et, r.Eb, N, M);
    const double scale = std::hypot(r.NRd * c.Height(), r.MRd);
    EXPECT_NEAR(r.NRd * c.Height(), N * c.Height(), 1e-3 * scale) << a;
    EXPECT_NEAR(r.MRd, M, 1e-3 * scale) << a;
    ++found;
  }
  EXPECT_GT(found, 20);
}

}  // namespace
