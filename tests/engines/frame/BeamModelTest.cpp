// The straight-beam wrapper against closed forms of beam statics and of a beam on elastic subsoil.
#include "QL_MKP.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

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
  std::string Message;
};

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
  EXPECT_EQ(b.m.RadaW->GetCount(), 201);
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

}  // namespace
