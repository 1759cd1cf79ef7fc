// The straight-beam wrapper against closed forms of beam statics and of a beam on elastic subsoil.
#include "QL_MKP.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <tuple>
#include <string>
#include <utility>

namespace {

constexpr double kE = 210000, kA = 0.01, kI = 2e-4;  // MPa, m², m⁴
double EI() { return kE * 1000 * kI; }                // kNm²

struct TBeam {
  TQLMKP m;
  explicit TBeam(double L, double B = 1.0) {
    auto u = std::make_unique<TQLUsek>();
    u->E = kE;
    u->G = 81000;
    u->A = kA;
    u->I = kI;
    u->B = B;
    u->Delka = L;
    m.Useky->Add(std::unique_ptr<TVeltObject>(std::move(u)));
  }
  TQLOkrajovaPodminka* Support(double X, int Deflection, int Rotation, double Posun = 0.0) {
    auto c = std::make_unique<TQLOkrajovaPodminka>();
    c->X = X;
    c->TypPosunu = Deflection;
    c->TypPootoceni = Rotation;
    c->Posun = Posun;
    TQLOkrajovaPodminka* r = c.get();
    m.Podminky->Add(std::unique_ptr<TVeltObject>(std::move(c)));
    return r;
  }
  void Force(double X, double P) {
    auto z = std::make_unique<TQLZatizeniBodove>();
    z->X = X;
    z->Sila = P;
    m.RariruZatizeni->Add(std::unique_ptr<TVeltObject>(std::move(z)));
  }
  void Uniform(double L, double q) {
    m.RadaZatizeni->Clear();
    const TBodRady a = MakeBodRady(true, 0.0, q), b = MakeBodRady(false, L, q);
    m.RadaZatizeni->Add(&a);
    m.RadaZatizeni->Add(&b);
  }
  TQLMKPStav Run() {
    std::string msg;
    const TQLMKPStav s = m.Compute(msg);
    Message = msg;
    return s;
  }
  static double At(const TQLRadaBodu& R, double X) {
    for (std::int32_t i = 1; i <= R.GetCount(); ++i)
      if (std::fabs(R.GetPoint(i).X - X) < 1e-6) return R.GetPoint(i).Y;
    ADD_FAILURE() << "no point at " << X;
    return 0.0;
  }
  double MaxAbs(const TQLRadaBodu& R) const { return R.MaxAbsY(); }
  // A load row of straight pieces through the points (x, q), a step where two points share x.
  void Load(std::initializer_list<TXYPt> Points) {
    TXYPtList points;
    for (const TXYPt& p : Points) points.Add(p);
    m.RadaZatizeni->AssignXYPtList(points);
  }
  std::string Message;
};

// The row's point of the largest magnitude with From < x < To.
TBodRady Largest(const TQLRadaBodu& R, double From, double To) {
  TBodRady best = MakeBodRady(false, 0.0, 0.0);
  for (std::int32_t i = R.GetBaseIndex(); i <= R.GetLastIndex(); ++i) {
    const TBodRady p = R.GetPoint(i);
    if (p.X > From && p.X < To && std::fabs(p.Y) > std::fabs(best.Y)) best = p;
  }
  return best;
}

TEST(BeamModel, SectionEntersTheModelInMillimetres) {
  // 0.01 m² and 2e-4 m⁴ are 1e4 mm² and 2e8 mm⁴; the torsion estimate A⁴ / (40·(Iy + Iz)) is
  // 1e16 / 1.6e10 = 625000 mm⁴; a width of 0.8 m is 800 mm.
  TQLUsek u;
  u.A = 0.01;
  u.I = 2e-4;
  u.B = 0.8;
  u.E = 210000;
  u.G = 81000;
  TVypPrut p{};
  SetMemberSection(p, u);
  EXPECT_DOUBLE_EQ(double{p.A}, 1e4);
  EXPECT_DOUBLE_EQ(double{p.IIyh}, 2e8);
  EXPECT_DOUBLE_EQ(double{p.IIzh}, 2e8);
  EXPECT_NEAR(double{p.IIk}, 625000, 1e-6);
  EXPECT_DOUBLE_EQ(double{p.Podlozi3[2]}, 800);
  EXPECT_DOUBLE_EQ(double{p.E}, 210000);
  EXPECT_DOUBLE_EQ(double{p.G}, 81000);
}

TEST(BeamModel, CantileverUnderTipForce) {
  const double L = 4.0, P = 20.0;
  TBeam b(L);
  TQLOkrajovaPodminka* c = b.Support(0, 1, 1);
  b.Force(L, P);
  EXPECT_EQ(b.Run(), TQLMKPStav::Ok);
  EXPECT_TRUE(b.Message.empty());
  EXPECT_EQ(b.m.RadaW->GetCount(), 2);  // one section: nodes 0 and L
  EXPECT_NEAR(TBeam::At(*b.m.RadaW, L), P * L * L * L / (3 * EI()) * 1000, 1e-9);
  EXPECT_NEAR(std::fabs(TBeam::At(*b.m.RadaFi, L)), std::atan(P * L * L / (2 * EI())) * 1000, 1e-9);
  EXPECT_NEAR(std::fabs(TBeam::At(*b.m.RadaM, 0)), P * L, 1e-9);
  EXPECT_NEAR(TBeam::At(*b.m.RadaM, L), 0.0, 1e-9);
  EXPECT_NEAR(std::fabs(TBeam::At(*b.m.RadaQ, 0)), P, 1e-9);
  EXPECT_NEAR(std::fabs(c->Reakce), P, 1e-9);
  EXPECT_NEAR(std::fabs(c->ReakceMoment), P * L, 1e-9);
}

TEST(BeamModel, SimpleBeamUnderUniformLoadInTwentyElements) {
  const double L = 6.0, q = 10.0;
  TBeam b(L);
  TQLOkrajovaPodminka* a = b.Support(0, 1, 0);
  TQLOkrajovaPodminka* c = b.Support(L, 1, 0);
  b.Uniform(L, q);
  b.m.MaxDelkaPrvku = L / 20;
  EXPECT_EQ(b.Run(), TQLMKPStav::Ok);
  EXPECT_EQ(b.m.RadaW->GetCount(), 21);
  EXPECT_NEAR(TBeam::At(*b.m.RadaW, L / 2), 5 * q * std::pow(L, 4) / (384 * EI()) * 1000, 1e-9);
  EXPECT_NEAR(std::fabs(TBeam::At(*b.m.RadaM, L / 2)), q * L * L / 8, 1e-9);
  EXPECT_NEAR(b.MaxAbs(*b.m.RadaM), q * L * L / 8, 1e-9);
  EXPECT_NEAR(b.MaxAbs(*b.m.RadaQ), q * L / 2, 1e-9);
  EXPECT_NEAR(std::fabs(a->Reakce), q * L / 2, 1e-9);
  EXPECT_NEAR(a->Reakce, c->Reakce, 1e-9);
  EXPECT_NEAR(b.MaxAbs(*b.m.RadaSigma), 0.0, 1e-12);  // no subsoil
}

TEST(BeamModel, StaticallyIndeterminateBeams) {
  const double L = 5.0, q = 12.0, P = 30.0, a = 2.0, c = L - a;
  {
    // Propped cantilever: clamp moment qL²/8, prop reaction 3qL/8.
    TBeam b(L);
    b.Support(0, 1, 1);
    TQLOkrajovaPodminka* prop = b.Support(L, 1, 0);
    b.Uniform(L, q);
    b.m.MaxDelkaPrvku = L / 10;
    EXPECT_EQ(b.Run(), TQLMKPStav::Ok);
    EXPECT_NEAR(std::fabs(TBeam::At(*b.m.RadaM, 0)), q * L * L / 8, 1e-9);
    EXPECT_NEAR(std::fabs(prop->Reakce), 3 * q * L / 8, 1e-9);
  }
  {
    // Both ends fixed, a point force at a: end moments Pab²/L² and Pa²b/L².
    TBeam b(L);
    TQLOkrajovaPodminka* left = b.Support(0, 1, 1);
    TQLOkrajovaPodminka* right = b.Support(L, 1, 1);
    b.Force(a, P);
    EXPECT_EQ(b.Run(), TQLMKPStav::Ok);
    EXPECT_EQ(b.m.RadaW->GetCount(), 3);
    EXPECT_NEAR(std::fabs(left->ReakceMoment), P * a * c * c / (L * L), 1e-9);
    EXPECT_NEAR(std::fabs(right->ReakceMoment), P * a * a * c / (L * L), 1e-9);
    EXPECT_NEAR(std::fabs(left->Reakce + right->Reakce), P, 1e-9);
  }
}

TEST(BeamModel, PrescribedSupportDisplacementAlone) {
  // Three supports over two spans, the middle one moved by d: it takes 48·EI·d/L³.
  const double L = 8.0, d = 5.0;  // mm
  TBeam b(L);
  TQLOkrajovaPodminka* s1 = b.Support(0, 1, 0);
  TQLOkrajovaPodminka* mid = b.Support(L / 2, 2, 0, d);
  TQLOkrajovaPodminka* s3 = b.Support(L, 1, 0);
  EXPECT_EQ(b.Run(), TQLMKPStav::Ok);
  EXPECT_NEAR(TBeam::At(*b.m.RadaW, L / 2), d, 1e-9);
  EXPECT_NEAR(std::fabs(mid->Reakce), 48 * EI() * d / 1000 / (L * L * L), 1e-6);
  EXPECT_NEAR(s1->Reakce + mid->Reakce + s3->Reakce, 0.0, 1e-9);  // no load: reactions balance
}

TEST(BeamModel, UnsupportedBeamAndUnloadedBeam) {
  TBeam b(4.0);
  TQLOkrajovaPodminka* c = b.Support(0, 1, 0);
  b.Force(4.0, 10);
  // Rows and reactions of an earlier call are not left to pass for this one's.
  const TBodRady old = MakeBodRady(false, 1.0, 99.0);
  b.m.RadaM->Add(&old);
  c->Reakce = 7;
  EXPECT_EQ(b.Run(), TQLMKPStav::ChybaPodepreni);
  EXPECT_EQ(b.Message, "Chyba podepření");
  EXPECT_EQ(b.m.RadaM->GetCount(), 0);
  EXPECT_EQ(c->Reakce, 0.0);

  TBeam e(4.0);
  TQLOkrajovaPodminka* s = e.Support(0, 1, 1);
  s->Reakce = 3;
  EXPECT_EQ(e.Run(), TQLMKPStav::Ok);
  ASSERT_EQ(e.m.RadaW->GetCount(), 2);
  EXPECT_EQ(e.m.RadaW->GetPoint(2).X, 4.0);
  EXPECT_EQ(e.m.RadaW->MaxAbsY(), 0.0);
  EXPECT_EQ(s->Reakce, 0.0);
}

TEST(BeamModel, BeamOnWinklerSubsoilUnderCentralForce) {
  // C1 in MN/m³, B in m: the subgrade reaction per metre is k = C1·1000·B kN/m².
  const double C1 = 30, B = 0.8, P = 100;
  const double k = C1 * 1000 * B, lambda = std::pow(k / (4 * EI()), 0.25), L = 12 / lambda;
  TBeam b(L, B);
  b.m.MaxDelkaPrvku = L / 200;
  b.Force(L / 2, P);
  const TBodRady c0 = MakeBodRady(true, 0.0, C1), c1 = MakeBodRady(false, L, C1);
  b.m.RadaC1->Add(&c0);
  b.m.RadaC1->Add(&c1);
  EXPECT_EQ(b.Run(), TQLMKPStav::Ok);
  // One point per node, and the deflection's turns between two of them, where it swings back up.
  std::int32_t nodes = 0;
  for (std::int32_t i = 1; i <= b.m.RadaW->GetCount(); ++i) {
    const double at = b.m.RadaW->GetPoint(i).X / (L / 200);
    nodes += std::fabs(at - std::round(at)) < 1e-6;
  }
  EXPECT_EQ(nodes, 201);
  const double w = P * lambda / (2 * k);  // m
  EXPECT_NEAR(TBeam::At(*b.m.RadaW, L / 2) / (w * 1000), 1.0, 0.01);
  EXPECT_NEAR(std::fabs(TBeam::At(*b.m.RadaM, L / 2)) / (P / (4 * lambda)), 1.0, 0.01);
  // Contact stress in kPa: C1·w.
  EXPECT_NEAR(std::fabs(TBeam::At(*b.m.RadaSigma, L / 2)) / (k / B * w), 1.0, 0.01);
}

TEST(BeamModel, FreeBeamOnSubsoilUnderUniformLoadSettlesEvenly) {
  const double C1 = 20, B = 1.5, q = 60, L = 10;
  TBeam b(L, B);
  b.Uniform(L, q);
  const TBodRady c0 = MakeBodRady(true, 0.0, C1), c1 = MakeBodRady(false, L, C1);
  b.m.RadaC1->Add(&c0);
  b.m.RadaC1->Add(&c1);
  EXPECT_EQ(b.Run(), TQLMKPStav::Ok);
  EXPECT_GE(b.m.RadaW->GetCount(), 11);  // subsoil keeps elements to a tenth of the beam
  const double w = q / (C1 * 1000 * B);
  EXPECT_NEAR(TBeam::At(*b.m.RadaW, L / 2) / (w * 1000), 1.0, 0.01);
  EXPECT_NEAR(std::fabs(TBeam::At(*b.m.RadaSigma, L / 2)) / (q / B), 1.0, 0.01);
  EXPECT_LT(b.MaxAbs(*b.m.RadaM), 0.01 * q * L * L / 8);
}

// A course's extreme between two nodes is where its derivative changes sign: the moment's where
// the shear force passes zero, the shear force's where the load does, each worked out by statics.
TEST(BeamModel, CourseExtremesBetweenNodesAreWhereTheirSlopeChangesSign) {
  {
    // Simply supported over 10 m, 20 kN/m over 2 .. 6 m: R = 20·4·6/10 = 48 kN, the shear force
    // passes zero at 2 + 48/20 = 4.4 m, M = 48·4.4 − 20·2.4²/2 = 153.6 kNm. The elements of
    // 4/3 m under the load put no node there.
    const double L = 10;
    TBeam b(L);
    b.Support(0, 1, 0);
    b.Support(L, 1, 0);
    b.Load({{0, 0}, {2, 0}, {2, 20}, {6, 20}, {6, 0}, {L, 0}});
    b.m.MaxDelkaPrvku = L / 7;
    EXPECT_EQ(b.Run(), TQLMKPStav::Ok);
    const TBodRady top = Largest(*b.m.RadaM, 0, L);
    EXPECT_NEAR(top.X, 4.4, 1e-9);
    EXPECT_NEAR(std::fabs(top.Y), 153.6, 1e-9);
    EXPECT_NEAR(TBeam::At(*b.m.RadaQ, 4.4), 0.0, 1e-9);
    EXPECT_NEAR(b.MaxAbs(*b.m.RadaM), 153.6, 1e-9);
    EXPECT_NEAR(b.MaxAbs(*b.m.RadaQ), 48.0, 1e-9);
  }
  {
    // One element, the load falling linearly from q at 0 to −q at L: R = qL/6 at either end,
    // V(x) = qL/6 − q(x − x²/L), zero at x = L(3 ∓ √3)/6 with M = ±(qLx/6 − qx²/2 + qx³/(3L)),
    // and V(L/2) = −qL/12 where the load passes zero. The nodes hold no moment at all.
    const double L = 6, q = 10;
    TBeam b(L);
    b.Support(0, 1, 0);
    b.Support(L, 1, 0);
    b.Load({{0, q}, {L, -q}});
    EXPECT_EQ(b.Run(), TQLMKPStav::Ok);
    EXPECT_EQ(b.m.RadaW->GetCount(), 2);
    const double x1 = L * (3 - std::sqrt(3.0)) / 6;
    const double m1 = q * L * x1 / 6 - q * x1 * x1 / 2 + q * x1 * x1 * x1 / (3 * L);
    for (auto [from, to, x] : {std::tuple{0.0, L / 2, x1}, std::tuple{L / 2, L, L - x1}}) {
      const TBodRady p = Largest(*b.m.RadaM, from, to);
      EXPECT_NEAR(p.X, x, 1e-9);
      EXPECT_NEAR(std::fabs(p.Y), m1, 1e-9);
    }
    EXPECT_NEAR(TBeam::At(*b.m.RadaM, x1), -TBeam::At(*b.m.RadaM, L - x1), 1e-9);
    EXPECT_NEAR(std::fabs(TBeam::At(*b.m.RadaQ, L / 2)), q * L / 12, 1e-9);
  }
  {
    // A propped cantilever under q keeps its clamp moment qL²/8 and shows the span's own maximum
    // 9qL²/128 at 5L/8, between the nodes of L/10.
    const double L = 5, q = 12;
    TBeam b(L);
    b.Support(0, 1, 1);
    b.Support(L, 1, 0);
    b.Uniform(L, q);
    b.m.MaxDelkaPrvku = L / 10;
    EXPECT_EQ(b.Run(), TQLMKPStav::Ok);
    const TBodRady span = Largest(*b.m.RadaM, L / 2, L);
    EXPECT_NEAR(span.X, 5 * L / 8, 1e-9);
    EXPECT_NEAR(std::fabs(span.Y), 9 * q * L * L / 128, 1e-9);
    EXPECT_NEAR(b.MaxAbs(*b.m.RadaM), q * L * L / 8, 1e-9);
  }
}

// A strip load on a beam on subsoil enters the nodes as the element's consistent loads: the
// moment under a strip of 2a at the middle of a long beam on Winkler subsoil is
// q/(4β²)·2·e^(−βa)·sin βa (Hetényi), reached with the elements a program gives by default.
TEST(BeamModel, StripLoadOnSubsoilIsIntegratedOverTheElements) {
  const double C1 = 20, B = 1.0, q = 50;
  const double k = C1 * 1000 * B, beta = std::pow(k / (4 * EI()), 0.25), L = 12 / beta, a = 0.6 / beta;
  TBeam b(L, B);
  b.m.MaxDelkaPrvku = L / 20;
  b.Load({{0, 0}, {L / 2 - a, 0}, {L / 2 - a, q}, {L / 2 + a, q}, {L / 2 + a, 0}, {L, 0}});
  const TBodRady c0 = MakeBodRady(true, 0.0, C1), c1 = MakeBodRady(false, L, C1);
  b.m.RadaC1->Add(&c0);
  b.m.RadaC1->Add(&c1);
  EXPECT_EQ(b.Run(), TQLMKPStav::Ok);
  const double M = q / (4 * beta * beta) * 2 * std::exp(-beta * a) * std::sin(beta * a);
  const double w = q / (2 * k) * (2 - 2 * std::exp(-beta * a) * std::cos(beta * a));  // m
  EXPECT_NEAR(b.MaxAbs(*b.m.RadaM) / M, 1.0, 0.002);
  EXPECT_NEAR(std::fabs(TBeam::At(*b.m.RadaM, L / 2)) / M, 1.0, 0.005);
  EXPECT_NEAR(TBeam::At(*b.m.RadaW, L / 2) / (w * 1000), 1.0, 0.005);
}

}  // namespace
