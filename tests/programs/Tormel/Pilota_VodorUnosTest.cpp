// The horizontal capacity: the main loads of a head load, the Kh diagrams of the four
// distributions, the laterally loaded long pile against the semi-infinite beam on a Winkler
// subgrade, envelopes over loads, and the reinforcement check of the section.
#include "PileTestSupport.h"

#include "Pilota_Prurez.h"
#include "Sed_Zatizeni.h"

#include <cmath>

namespace {

using piletest::Pile;

TEST(PileMainLoads, MomentAndForceOfAHeadLoad) {
  struct Case {
    double Hx, Hy, Mx, My, M1, H1, H2, M2;
  } cases[] = {
      // No moment: M1 is 0.001 and H1 the whole force.
      {40, 0, 0, 0, 0.001, 40, 40, 0},
      // Moment and force in one plane: both pairs agree.
      {0, 20, 100, 0, 100, 20, 20, 100},
  };
  for (const Case& c : cases) {
    double m1 = 0, h1 = 0, h2 = 0, m2 = 0;
    velt::ResolveMainLoad(0, c.Hy, c.Hx, c.Mx, -c.My, m1, h1);
    velt::ResolveMainLoad(1, c.Mx, -c.My, c.Hy, c.Hx, h2, m2);
    EXPECT_NEAR(m1, c.M1, 1e-12) << c.Hx << " " << c.Hy;
    EXPECT_NEAR(std::fabs(h1), c.H1, 1e-12) << c.Hx << " " << c.Hy;
    EXPECT_NEAR(std::fabs(h2), c.H2, 1e-12);
    EXPECT_NEAR(std::fabs(m2), c.M2, 1e-12);
  }
}

// A 10 m pile 1.0 m wide, head 1 m above the finished ground at 2 m, two layers along it.
struct KhPile : Pile {
  KhPile() : Pile(30, 0, 19) {
    soil->Edef = 20;
    auto* clay = new TQLZemina;
    clay->Nazev = "Jíl";
    clay->fi = 10;
    clay->c = 20;
    clay->Edef = 9;
    std::int32_t index = -1;
    doc.SetZemina(index, clay);
    stage().AddRozhrani(6.0);
    stage().GetRozhrani().GetRozhrani(1)->Zemina = clay;
    TPilotaGeometrie& g = doc.GetGeometrie();
    g.DelkaZivira = 10;
    g.PrumerZivira = 1.0;
    g.Vysazeni = 1;
    g.hz = 2;
    doc.UpdateGeometry();
  }
};

TEST(PileKh, TheFourDistributions) {
  KhPile p;
  TPilota_VodorUnos& r = p.AddHorizontal();
  p.doc.SyncPileLayers(r.GetVrstvy());
  ASSERT_EQ(r.GetVrstvy().GetCount(), 2);
  // Layers below the finished ground: 0..4 m in sand, 4..9 m in clay.
  TVrstvaZivira& sand = *r.GetVrstvy().At(0);
  TVrstvaZivira& clay = *r.GetVrstvy().At(1);
  sand.Beta = 14, sand.K = 60, sand.Nh = 4, sand.Soudrzna = false;
  clay.Beta = 0, clay.K = 30, clay.Soudrzna = true;
  const double c = 1.584 * 1.0 / 10 + 0.308;
  const double rs = 1.0 + 2 * std::tan(14 / 1.4 * M_PI / 180);  // phi 30 > 12: beta / 1.4
  const double rc = 1.0;                                       // beta 0
  struct Case {
    std::int32_t Kind;
    double SandTop, SandBottom, ClayTop, ClayBottom;
  } cases[] = {
      {TPilota_VodorUnos::kKhLinearni, 0, 60 * c * 4 / (rs * 10), 30 * c * 4 / (rc * 10), 30 * c * 9 / (rc * 10)},
      {TPilota_VodorUnos::kKhKonstantni, 3 * 20 / (2 * rs), 3 * 20 / (2 * rs), 3 * 9 / (2 * rc), 3 * 9 / (2 * rc)},
      {TPilota_VodorUnos::kKhCSN, 0, 4 * 4 / 1.0, 2 * 9 / 3.0, 2 * 9 / 3.0},
  };
  for (const Case& k : cases) {
    r.TypVypoctu = k.Kind;
    p.stage().ComputeKh(1);
    const TQLRadaBodu& kh = r.GetKhPrubeh();
    ASSERT_EQ(kh.GetCount(), 7) << k.Kind;
    const double x[7] = {0, 1, 1, 5, 5, 10, 10};
    const double y[7] = {0, 0, k.SandTop, k.SandBottom, k.ClayTop, k.ClayBottom, 0};
    for (int i = 0; i < 7; ++i) {
      EXPECT_NEAR(kh.GetPoint(i + 1).X, x[i], 1e-12) << k.Kind << " " << i;
      EXPECT_NEAR(kh.GetPoint(i + 1).Y, y[i], 1e-9) << k.Kind << " " << i;
    }
  }
  // Given by points: the row kept, the points (0, 0), (h_v, 0) and (L, 0) around it.
  r.TypVypoctu = TPilota_VodorUnos::kKhUzivatelske;
  r.GetKh().Clear();
  for (const TBodRady& q : {MakeBodRady(true, 1, 12), MakeBodRady(true, 10, 40)}) r.GetKh().Add(&q);
  p.stage().ComputeKh(1);
  const TQLRadaBodu& kh = r.GetKhPrubeh();
  ASSERT_EQ(kh.GetCount(), 5);
  EXPECT_EQ(kh.GetPoint(3).Y, 12);
  EXPECT_EQ(kh.GetPoint(3).First, 0);
  EXPECT_EQ(kh.GetPoint(4).Y, 40);
  EXPECT_EQ(kh.GetPoint(5).Y, 0);
}

// d 0.8, L 20, h_v 0, E 27000 MPa, one layer Edef 16 MPa, beta 0, Kh = 3 E / (2 d) = 30 MN/m3:
// beta = (Kh d / (4 EI))^(1/4) = 0.32424 1/m, head deflection 2 H beta / (Kh d), M(z) =
// (H / beta) e^(-beta z) sin(beta z).
TEST(PileHorizontal, ALongPileAgainstTheSemiInfiniteBeam) {
  Pile p(30, 0, 19);
  p.soil->Edef = 16;
  TPilotaGeometrie& g = p.doc.GetGeometrie();
  g.DelkaZivira = 20;
  g.PrumerZivira = 0.8;
  g.Vysazeni = 0;
  g.hz = 0;
  p.doc.UpdateGeometry();
  velt::materials::OwnMaterialValues v;
  v.kind = velt::materials::kKindConcrete;
  v.compressive = 14.5;
  v.modulus = 27000;
  v.shear = 1e9;  // no shear deformation: the beam of the closed form
  p.doc.GetMaterial().Beton = velt::materials::CreateOwnMaterial(v);
  TPilota_VodorUnos& r = p.AddHorizontal(TPilota_VodorUnos::kKhKonstantni);
  p.doc.SyncPileLayers(r.GetVrstvy());
  p.stage().ComputeKh(1);
  // The head at the finished ground: (0, 0), then Kh from 0 to the toe, then (L, 0).
  ASSERT_EQ(r.GetKhPrubeh().GetCount(), 4);
  EXPECT_NEAR(r.GetKhPrubeh().GetPoint(2).Y, 30, 1e-9);
  const double H = 100, kd = 30000 * 0.8, EI = 27e6 * M_PI * std::pow(0.8, 4) / 64;
  const double beta = std::pow(kd / (4 * EI), 0.25);
  ASSERT_NEAR(beta, 0.32424, 1e-5);
  p.stage().AnalyseBeam(1, H, 0);
  ASSERT_EQ(r.Zprava, "");
  const TVystupy_MKP& s = *r.Vystupy[0];
  const double head = 2 * H * beta / kd * 1000;  // mm
  ASSERT_NEAR(head, 2.7020, 1e-4);
  EXPECT_NEAR(std::fabs(s.Deformace->YAt(0)), head, 1e-3 * head);
  EXPECT_NEAR(s.ExtDeformace, head, 1e-3 * head);
  const double peak = 0.3224 * H / beta;
  for (int z = 1; z <= 8; ++z) {
    const double m = H / beta * std::exp(-beta * z) * std::sin(beta * z);
    EXPECT_NEAR(std::fabs(s.Moment->YAt(z)), std::fabs(m), 1e-3 * peak) << z;
  }
  EXPECT_NEAR(std::fabs(s.Moment->YAt(2)), 97.38, 0.1);
}

TEST(PileHorizontal, EnvelopesOverTwoLoadsAndOneRunForALoadInOnePlane) {
  KhPile p;
  p.SetConcrete(14.5, 30000);
  p.AddHeadLoad(500, 0, 20, 100, 0);
  p.AddHeadLoad(800, 30, 0, 0, -60);
  TPilota_VodorUnos& r = p.AddHorizontal();
  r.Zelezobeton = false;
  r.ZatezStav = 1;
  p.stage().ComputeVodorUnos(1, nullptr, nullptr);
  EXPECT_EQ(r.Zprava, "");
  EXPECT_FALSE(p.stage().HasTwoResults(1));
  EXPECT_EQ(r.Vystupy[2]->Moment->GetCount(), 0);
  r.ZatezStav = 0;
  r.Spocteno = false;
  p.stage().ComputeVodorUnos(1, nullptr, nullptr);
  EXPECT_TRUE(p.stage().HasTwoResults(1));
  const TVystupy_MKP& lo = *r.Vystupy[1];
  const TVystupy_MKP& hi = *r.Vystupy[2];
  ASSERT_GT(hi.Moment->GetCount(), 2);
  for (std::int32_t i = hi.Moment->GetBaseIndex(); i <= hi.Moment->GetLastIndex(); ++i)
    EXPECT_GE(hi.Moment->GetY(i), lo.Moment->YAt(hi.Moment->GetPoint(i).X) - 1e-9);
  EXPECT_DOUBLE_EQ(r.Vystupy[0]->MaxAbsMoment, std::max(std::fabs(hi.MaxMoment), std::fabs(lo.MinMoment)));
  EXPECT_TRUE(r.Spocteno);
  EXPECT_EQ(r.VyuzitiUnosnost, -1);
}

TEST(PileHorizontal, TheReinforcementCheckHandsTheSectionOver) {
  for (std::int32_t norma : {1, 2, 4}) {
    KhPile p;
    p.doc.Norma = norma;
    p.SetConcrete(14.5, 30000);
    velt::materials::OwnMaterialValues s;
    s.kind = velt::materials::kKindReinforcement;
    s.compressive = 375;
    s.tensile = 375;
    s.modulus = 210000;
    p.doc.GetMaterial().OcelPodelna = velt::materials::CreateOwnMaterial(s);
    p.AddHeadLoad(600, 50, 0, 0, 0);
    p.AddHeadLoad(200, 50, 0, 0, 0);
    TPilota_VodorUnos& r = p.AddHorizontal();
    r.Pocet = 10, r.Profil = 20, r.Kryti = 60;
    p.stage().CheckReinforcement(1, 250);
    EXPECT_NEAR(r.Ro, 10 * M_PI * 0.02 * 0.02 / 4 / (M_PI * 1.0 / 4) / 2, 1e-15) << norma;
    EXPECT_EQ(r.Nmin, -600);
    EXPECT_EQ(r.Nmax, -200);
    EXPECT_EQ(r.M, 250);
    // The capacity for the larger compression with the standard's factor.
    velt::pilota::TSectionInput in;
    in.NEd = -0.6, in.MEd = 0.25, in.Ec = r.Ec, in.fcd = r.fcd, in.Es = r.Es, in.fyd = r.fyd, in.fycd = r.fycd;
    in.Alpha = norma == 1 ? 0.95 : norma == 2 ? 1.0 : 0.85;
    in.d = 1.0, in.Cover = 0.06, in.n = 10, in.Phi = 0.02;
    const velt::pilota::TSectionResult direct = velt::pilota::CheckCircularSection(in);
    ASSERT_EQ(r.KodMin, 0);
    EXPECT_NEAR(r.MRdMin, direct.MRd * 1000, 1e-9) << norma;
    EXPECT_NEAR(r.VyuzitiUnosnost, std::max(250 / r.MRdMin, 250 / r.MRdMax) * 100, 1e-9);
    if (norma == 2) {
      EXPECT_GE(r.RoMin, 0.002);
    }
  }
}

// Seven bars of 25.45 mm in a pile of 1.0 m, half the section counted: rho = 7 * 0.02545^2 / 1.0^2
// / 2 = 0.22670 %, just above the least ratio of 0.22667 %; both print 0.227 at three decimals, so
// the line shows the decimal at which the ratio stands above its bound, as the check found it.
TEST(PileHorizontal, AReinforcementRatioThatTiesWithItsLeastShowsTheDecimalThatDecides) {
  piletest::CzechTexts texts;
  KhPile p;
  p.doc.Norma = 2;
  p.SetConcrete(14.5, 30000);
  velt::materials::OwnMaterialValues s;
  s.kind = velt::materials::kKindReinforcement;
  s.compressive = s.tensile = 375;
  s.modulus = 210000;
  p.doc.GetMaterial().OcelPodelna = velt::materials::CreateOwnMaterial(s);
  p.AddHeadLoad(600, 40, 0, 0, 0);
  TPilota_VodorUnos& r = p.AddHorizontal();
  r.Pocet = 7, r.Profil = 25.45, r.Kryti = 60;
  auto full = velt::report::NewMemVystup();
  p.stage().ComputeVodorUnos(1, nullptr, full.Get());
  ASSERT_NEAR(r.Ro, 7 * 0.02545 * 0.02545 / 2, 1e-15);
  ASSERT_NEAR(r.RoMin, 0.0022667, 1e-7);
  const std::string text = piletest::PlainText(full.Get());
  EXPECT_NE(text.find("0.22670 % > 0.22667 %"), std::string::npos) << text;
  EXPECT_EQ(text.find("0.227 % > 0.227 %"), std::string::npos) << text;
}

TEST(PileHorizontal, AReportWithTheCoursesMaximaAndReinforcement) {
  piletest::CzechTexts texts;
  KhPile p;
  p.SetConcrete(14.5, 30000);
  velt::materials::OwnMaterialValues s;
  s.kind = velt::materials::kKindReinforcement;
  s.compressive = s.tensile = 375;
  s.modulus = 210000;
  p.doc.GetMaterial().OcelPodelna = velt::materials::CreateOwnMaterial(s);
  p.AddHeadLoad(600, 40, 0, 0, 0);
  TPilota_VodorUnos& r = p.AddHorizontal(TPilota_VodorUnos::kKhCSN);
  r.VetknutaVPate = true;
  auto summary = velt::report::NewMemVystup();
  auto full = velt::report::NewMemVystup();
  p.stage().ComputeVodorUnos(1, summary.Get(), full.Get());
  const std::string text = piletest::PlainText(full.Get());
  for (const char* line : {"Modul k ", "Modul reakce podloží k vypočten podle ČSN 73 1004.",
                           "Pilota je vetknutá do horniny (posun paty je roven nule).",
                           "Průběhy vnitřních sil a deformace zivira:", "Maximální vnitřní síly a deformace:",
                           "Dimenzace výztuže:", "Navržená výztuž zivira "})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  const std::string shortText = piletest::PlainText(summary.Get());
  EXPECT_NE(shortText.find("Max.deformace zivira   = "), std::string::npos) << shortText;
  EXPECT_EQ(shortText.find("Průběhy vnitřních sil"), std::string::npos);
}

}  // namespace
