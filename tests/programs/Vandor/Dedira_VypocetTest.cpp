// The beam analysis against closed forms: Hetényi's infinite beam on Winkler subsoil under a point
// load, a beam resting evenly under its own weight, and a simple beam without subsoil.
#include "DediraTestSupport.h"

#include <cmath>

namespace {

using dediratest::At;
using dediratest::Beam;

// b 1.0, h 0.4: I = 0.005333 m⁴; E 27000 MPa: EI = 144000 kNm².
constexpr double kE = 27000, kB = 1.0, kH = 0.4;
constexpr double kEI = kE * 1000 * kB * kH * kH * kH / 12;

TEST(DediraVypocet, PointLoadOnLongBeamMatchesHetenyi) {
  const double L = 30, P = 200, C1 = 20;
  Beam beam(L, kB, kH, kE, C1, 0);
  beam.Load(beam.Case(), TDediraPritizeni::kSila, 15, P);
  beam.Combination(true, false);
  beam.Analyse();
  ASSERT_TRUE(beam.doc.VypocetOK);
  const double k = C1 * 1000 * kB;                       // kN/m²
  const double lambda = std::pow(k / (4 * kEI), 0.25);  // 0.43167 1/m
  const double w = P * lambda / (2 * k) * 1000;          // 2.1584 mm
  const double M = P / (4 * lambda);                     // 115.83 kNm
  EXPECT_NEAR(lambda, 0.43167, 5e-6);
  const TVystupy_MKP& r = beam.Result();
  EXPECT_NEAR(At(*r.Deformace, 15), w, w * 1e-3);
  EXPECT_NEAR(std::fabs(At(*r.Moment, 15)), M, M * 1e-3);
  EXPECT_NEAR(r.ExtDeformace, w, w * 1e-3);
  // Contact stress in compression under the load: C1 · w.
  EXPECT_NEAR(At(*r.Napeti, 15), C1 * w, C1 * w * 2e-3);
}

// Hetényi's free beam of finite length: with λ = (k / 4EI)^¼ the force P at mid-span sinks by
// Pλ/(2k) · (ch λL + cos λL + 2)/(sh λL + sin λL) and bends by P/(4λ) · (ch λL − cos λL)/(sh λL + sin λL).
TEST(DediraVypocet, PointLoadAtMidSpanOfAShortBeamMatchesHetenyi) {
  const double L = 10, P = 100, C1 = 10, h = 0.3;
  Beam beam(L, kB, h, 30000, C1, 0);
  beam.Load(beam.Case(), TDediraPritizeni::kSila, L / 2, P);
  beam.Combination(true, false);
  beam.Analyse();
  ASSERT_TRUE(beam.doc.VypocetOK);
  const double EI = 30000 * 1000 * kB * h * h * h / 12, k = C1 * 1000 * kB;  // 67 500 kNm², 10 000 kN/m²
  const double lambda = std::pow(k / (4 * EI), 0.25), a = lambda * L, below = std::sinh(a) + std::sin(a);
  const double w = P * lambda / (2 * k) * (std::cosh(a) + std::cos(a) + 2) / below * 1000;  // 2.341 mm
  const double M = P / (4 * lambda) * (std::cosh(a) - std::cos(a)) / below;                 // 58.85 kNm
  const TVystupy_MKP& r = beam.Result();
  EXPECT_NEAR(At(*r.Deformace, L / 2), w, w * 2e-3);
  EXPECT_NEAR(std::fabs(At(*r.Moment, L / 2)), M, M * 2e-3);
}

TEST(DediraVypocet, SelfWeightSinksEvenly) {
  const double L = 10, C1 = 20;
  Beam beam(L, kB, kH, kE, C1, 0);
  beam.Case(TDediraZatStav::kVlastniTiha);
  ASSERT_EQ(beam.doc.GetZatStavy().GetZatStav(0)->GetZatizeni().GetCount(), 1);
  EXPECT_DOUBLE_EQ(beam.doc.GetZatStavy().GetZatStav(0)->GetPritizeni(1)->Hodnota1, 10.0);  // γ·b·h
  beam.Combination(true, false);
  beam.Analyse();
  const TVystupy_MKP& r = beam.Result();
  const double w = 10.0 / (C1 * 1000 * kB) * 1000;  // 0.5 mm
  for (double x : {0.0, 2.5, 5.0, 10.0}) EXPECT_NEAR(At(*r.Deformace, x), w, w * 1e-3) << x;
  // The load on the subsoil enters each element as its consistent loads: the beam sinks as a
  // rigid body and bends nowhere.
  EXPECT_LT(r.Moment->MaxAbsY(), 1e-6);
}

// A strip load between the nodes of the default 20 elements. On two supports without subsoil the
// moment's maximum is where the shear force passes zero (statics, below); on Winkler subsoil of a
// long beam the moment under the middle of a strip 2a is q/(4λ²)·2·e^(−λa)·sin λa (Hetényi),
// with the middle of the beam no node.
TEST(DediraVypocet, StripLoadMaximumIsTheCoursesOwnAtTheDefaultDivision) {
  {
    const double L = 10, q = 20, x1 = 1.3, x2 = 6.1;
    Beam beam(L, kB, kH, kE, 0, 0, 20);
    beam.Load(beam.Case(), TDediraPritizeni::kSpojite, x1, q, x2 - x1);
    beam.Support(0, true, false);
    beam.Support(L, true, false);
    beam.Combination(true, false);
    beam.Analyse();
    ASSERT_TRUE(beam.doc.VypocetOK);
    const double F = q * (x2 - x1), R = F * (L - (x1 + x2) / 2) / L;  // 96 kN, 60.48 kN
    const double x0 = x1 + R / q;                                     // 4.324 m
    const double M = R * x0 - q * (x0 - x1) * (x0 - x1) / 2;          // 170.07 kNm
    const TVystupy_MKP& r = beam.Result();
    EXPECT_NEAR(r.MaxAbsMoment, M, 1e-6);
    EXPECT_NEAR(std::fabs(At(*r.Moment, x0)), M, 1e-6);
    EXPECT_NEAR(r.ExtPosouvajici, R, 1e-6);
  }
  {
    const double L = 30, q = 50, C1 = 20;
    Beam beam(L, kB, kH, kE, C1, 0, 20);
    const double k = C1 * 1000 * kB, lambda = std::pow(k / (4 * kEI), 0.25), a = 0.6 / lambda;  // a = 1.39 m
    beam.Load(beam.Case(), TDediraPritizeni::kSpojite, L / 2 - a, q, 2 * a);
    beam.Combination(true, false);
    beam.Analyse();
    ASSERT_TRUE(beam.doc.VypocetOK);
    const double M = q / (4 * lambda * lambda) * 2 * std::exp(-lambda * a) * std::sin(lambda * a);  // 41.6 kNm
    EXPECT_NEAR(beam.Result().MaxAbsMoment / M, 1.0, 2e-3);
  }
}

// Two forces P a distance d apart on a long beam on Winkler subsoil, with no node between them:
// by Hetényi's infinite beam, superposed, w(x) = Σ Pλ/(2k) e^(−λr)(cos λr + sin λr) and
// M(x) = Σ P/(4λ) e^(−λr)(cos λr − sin λr), r the distance to each force. The beam sinks most
// midway between the forces, so that the contact stress C1·w is greatest there too, and the
// moment is least beyond the forces, both away from every node: each extreme of a course is the
// course's own between the nodes, within the method's tolerance: elements of 1 m (the forces'
// 1.4 m one member), whose cubic deflection is off the exact one by about (λh)⁴/96, 0.1 %.
TEST(DediraVypocet, PointLoadExtremesAreTheCoursesOwnBetweenTheNodes) {
  const double L = 40, P = 200, C1 = 20, x1 = 19, d = 1.4;
  Beam beam(L, kB, kH, kE, C1, 0, 40);
  TDediraZatStav& zs = beam.Case();
  beam.Load(zs, TDediraPritizeni::kSila, x1, P);
  beam.Load(zs, TDediraPritizeni::kSila, x1 + d, P);
  beam.Combination(true, false);
  beam.Analyse();
  ASSERT_TRUE(beam.doc.VypocetOK);
  const double k = C1 * 1000 * kB, lambda = std::pow(k / (4 * kEI), 0.25);
  const auto hetenyi = [&](double X, bool Moment) {
    double v = 0;
    for (double xi : {x1, x1 + d}) {
      const double u = lambda * std::fabs(X - xi), e = std::exp(-u);
      v += Moment ? P / (4 * lambda) * e * (std::cos(u) - std::sin(u)) : P * lambda / (2 * k) * e * (std::cos(u) + std::sin(u)) * 1000;
    }
    return v;
  };
  const double wMid = hetenyi(x1 + d / 2, false);  // 1.85 · Pλ/(2k) = 4.00 mm, 5 % above w under a force
  double mMin = 0, mMax = 0;
  for (double x = x1 - 10; x <= x1 + d + 10; x += 1e-4) {
    mMin = std::min(mMin, hetenyi(x, true));
    mMax = std::max(mMax, hetenyi(x, true));
  }
  const TVystupy_MKP& r = beam.Result();
  EXPECT_NEAR(r.ExtDeformace / wMid, 1.0, 2e-3);
  EXPECT_NEAR(r.Napeti->MaxY() / (C1 * wMid), 1.0, 2e-3);
  EXPECT_NEAR(r.ExtNapeti / (C1 * wMid), 1.0, 2e-3);
  // The moment follows the net load of that deflection, twice integrated: closer still.
  EXPECT_NEAR(r.Moment->MaxY() / mMax, 1.0, 5e-4);
  EXPECT_NEAR(r.Moment->MinY() / mMin, 1.0, 5e-4);
  EXPECT_NEAR(r.MaxAbsMoment / mMax, 1.0, 5e-4);
}

TEST(DediraVypocet, SimpleBeamWithoutSubsoilAndItsTwoRuns) {
  const double L = 6, q = 10;
  Beam beam(L, kB, kH, kE, 0, 0, 20);
  TDediraZatStav& zs = beam.Case(TDediraZatStav::kSilovy, 1.5);
  beam.doc.CopyLoadCaseEntry(zs, *beam.doc.GetZatStavEntries().GetZatStav(0));
  beam.Load(zs, TDediraPritizeni::kSpojite, 0, q, L, 999);  // the second value is not used
  beam.Support(0, true, false);
  beam.Support(L, true, false);
  beam.Combination(true, true);
  beam.Analyse();
  ASSERT_TRUE(beam.doc.VypocetOK);
  ASSERT_EQ(beam.doc.GetVysledky().GetCount(), 2);
  EXPECT_EQ(beam.doc.PocetProvoznich, 1);
  EXPECT_EQ(beam.doc.PocetExtremnich, 1);
  EXPECT_EQ(beam.doc.GetSpocteneKombinace().GetKombinace(0)->Name, "kombinace čís.1 - provozní");
  EXPECT_EQ(beam.doc.GetSpocteneKombinace().GetKombinace(1)->Name, "kombinace čís.1 - extrémní");
  const double w = 5 * q * std::pow(L, 4) / (384 * kEI) * 1000;  // 1.1719 mm
  EXPECT_NEAR(w, 1.1719, 5e-5);
  EXPECT_NEAR(At(*beam.Result(1).Deformace, L / 2), w, 1e-6);
  EXPECT_NEAR(At(*beam.Result(2).Deformace, L / 2), 1.5 * w, 1.5e-6);
  EXPECT_NEAR(beam.Result(1).Seznam2->GetValue(beam.Result(1).Seznam2->GetBaseIndex()), q * L / 2, 1e-6);
}

TEST(DediraVypocet, TensionExclusionRemovesTheSubsoilWhereTheBeamLiftsOff) {
  // A stiff short beam tilted by an end moment: one end presses in, the other lifts.
  const double L = 4;
  Beam beam(L, kB, kH, kE, 20, 0, 20);
  beam.doc.GetReakcePodl().VylouceniTahu = true;
  TDediraZatStav& zs = beam.Case();
  beam.Load(zs, TDediraPritizeni::kSpojite, 0, 20, L);
  beam.Load(zs, TDediraPritizeni::kMoment, 0, 60);
  beam.Combination(true, false);
  beam.Analyse();
  ASSERT_TRUE(beam.doc.VypocetOK);
  const TQLRadaBodu& c1 = *beam.doc.GetVysledky().C1;
  const TVystupy_MKP& r = beam.Result();
  bool zero = false, kept = false;
  for (std::int32_t i = c1.GetBaseIndex(); i <= c1.GetLastIndex(); ++i) {
    zero = zero || c1.GetPoint(i).Y == 0;
    kept = kept || c1.GetPoint(i).Y > 0;
  }
  EXPECT_TRUE(zero && kept);
  // Without the exclusion the lifting end pulls on the soil; three passes leave little of it.
  Beam pulling(L, kB, kH, kE, 20, 0, 20);
  TDediraZatStav& same = pulling.Case();
  pulling.Load(same, TDediraPritizeni::kSpojite, 0, 20, L);
  pulling.Load(same, TDediraPritizeni::kMoment, 0, 60);
  pulling.Combination(true, false);
  pulling.Analyse();
  ASSERT_LT(pulling.Result().Napeti->MinY(), -5);
  EXPECT_GT(r.Napeti->MinY(), 0.1 * pulling.Result().Napeti->MinY());
  // Equilibrium of the vertical forces: the contact stress carries the load q·L.
  EXPECT_NEAR(r.Napeti->AreaBetween(0, L), 20 * L, 20 * L * 1e-3);
}

TEST(DediraVypocet, NothingLiftingLeavesTheCoursesAsBuilt) {
  Beam beam(10, kB, kH, kE, 20, 5, 20);
  beam.doc.GetReakcePodl().VylouceniTahu = true;
  beam.Case(TDediraZatStav::kVlastniTiha);
  beam.Combination(true, false);
  beam.Analyse();
  EXPECT_EQ(beam.doc.GetVysledky().C1->GetCount(), 2);
  EXPECT_EQ(beam.doc.GetVysledky().C2->GetCount(), 2);
}

}  // namespace
