// The reinforcement and punching design: rigid directions, the early ends of the punching check,
// the punching force and shear of an interior column by hand, the resistances of the standards
// against their formulas worked by hand, the codes of a thin slab and of the largest admissible
// shear, the moment threshold with either sign, the governing load, a section that cannot carry
// its moment, and an old record's v_max.
#include "ZarvokTestSupport.h"

#include "../../support/DamagedField.h"

#include "MaterialCatalogue.h"
#include "MemVystup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using zarvoktest::Document;
constexpr double pi = std::numbers::pi;
constexpr double Rbtd = 0.9, Rbd = 11.5, Rsd = 375;

// A square footing B x B with a centred column c x c, thickness t, and known materials.
struct Footing : Document {
  explicit Footing(double B = 2, double c = 0.4, double t = 0.5, std::int32_t Norma = 0) {
    Square(B, t, 1.2, 1.2);
    TVudidGeometrie& g = geo();
    g.cx = g.cy = c;
    g.ax = g.bx = g.ay = g.by = (B - c) / 2;
    doc.GeometryChanged();
    doc.Norma = Norma;
    velt::materials::OwnMaterialValues concrete;
    concrete.kind = velt::materials::kKindConcrete;
    concrete.compressive = Rbd;
    concrete.tensile = Rbtd;
    concrete.modulus = 27000;
    doc.GetMaterial().Beton = velt::materials::CreateOwnMaterial(concrete);
    velt::materials::OwnMaterialValues steel;
    steel.kind = velt::materials::kKindReinforcement;
    steel.compressive = steel.tensile = Rsd;
    steel.modulus = 200000;
    doc.GetMaterial().OcelPodelna = velt::materials::CreateOwnMaterial(steel);
    doc.GetMaterial().OcelPricna = velt::materials::CreateOwnMaterial(steel);
  }
  TVudid_Dimenzace& AddDesign(std::int32_t Load = 0) {
    TVudid_DimenzaceList& list = stage().GetDimenzace();
    auto* r = new TVudid_Dimenzace(&list);
    r->Zatizeni = Load;
    list.Add(r);
    return *r;
  }
};

TEST(VypocetDimenzace, AThickFootingIsRigidInBothDirections) {
  Footing f(2, 0.4, 0.9);  // cantilever 0.8 + 0.15 0.4 = 0.86 < 0.9
  f.AddLoad(800);
  TVudid_Dimenzace& r = f.AddDesign();
  auto full = velt::report::NewMemVystup();
  f.stage().VypocetDimenzace(1, nullptr, full.Get());
  EXPECT_EQ(r.Areq_x, 0);
  EXPECT_EQ(r.Areq_y, 0);
  EXPECT_EQ(r.util_x, 0);
  EXPECT_TRUE(r.ok_x);
  EXPECT_TRUE(r.ok_y);
  EXPECT_NEAR(r.Aprov_x, 4 * pi * 16 * 16 / 4, 1e-9);
  const std::string text = zarvoktest::Text(full.Get());
  std::size_t first = text.find("základ je tuhý");
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_NE(text.find("základ je tuhý", first + 1), std::string::npos) << text;
}

TEST(CheckProtlaceni, EarlyEnds) {
  struct Case {
    double c, t;
    double ax, ay;  // overhangs beyond the column faces
    std::int32_t code;
  } cases[] = {
      {2, 0.6, 0, 0, TVudid_Dimenzace::kSloupPresPatku},     // the column covers the footing
      {0.4, 0.6, 0.2, 0.48, TVudid_Dimenzace::kBezSily},      // d/3 in x, 0.8 d in y
  };
  for (const Case& c : cases) {
    Footing f(2, 0.4, c.t);
    TVudidGeometrie& g = f.geo();
    g.ax = g.bx = c.ax, g.ay = g.by = c.ay;
    g.cx = g.cy = c.c;
    g.x = c.c + 2 * c.ax;
    g.y = c.c + 2 * c.ay;
    f.doc.GeometryChanged();
    f.AddLoad(800);
    TVudid_Dimenzace& r = f.AddDesign();
    f.stage().VypocetDimenzace(1, nullptr, nullptr);
    EXPECT_EQ(r.VysledekP, c.code);
    EXPECT_TRUE(r.ok_p);
    EXPECT_EQ(r.util_p, 0);
    if (c.code == TVudid_Dimenzace::kBezSily) EXPECT_EQ(r.F, 0);
  }
}

// The interior column of a 2 x 2 m footing, column 0.4 m, d = t: free distances beyond d are
// 0.8 - d on every side.
double PunchingForce(double N, double d) {
  const double o = 0.8 - d;
  return N * (2 * 2 * o + (2 - 2 * o) * 2 * o) / 4;
}

TEST(CheckProtlaceni, AnInteriorColumnByHand) {
  Footing f(2, 0.4, 0.5);
  f.AddLoad(1000);
  TVudid_Dimenzace& r = f.AddDesign();
  double vEd = 0;
  f.stage().CheckProtlaceni(r, *f.stage().GetZatizeni().GetItem(1), vEd);
  const double F = PunchingForce(1000, 0.5), u = 2 * (0.9 + 0.9);
  EXPECT_NEAR(r.F, 510, 1e-9);
  EXPECT_NEAR(F, 510, 1e-9);
  EXPECT_NEAR(r.u, u, 1e-12);
  EXPECT_NEAR(vEd, F / u, 1e-9);
  EXPECT_EQ(r.v_Ed, vEd);
  EXPECT_EQ(r.N, 1000);
}

// The reinforcement ratio of the interior column with n bars of fi both ways.
double Rho(double n, double fi, double d, double c = 0.4) {
  return n * pi * fi * fi / 4 * 1e-6 / (d * (3 * d + d + c));
}

TEST(CheckProtlaceni, ResistancesOfTheStandards) {
  struct Case {
    std::int32_t norma;
    double t, n, fi;
    double vRc, vMax;
  };
  auto csn = [](double d, double rho) {
    const double rhoMin = Rbtd / (3 * Rsd);
    const double krho = rho < rhoMin ? 1.0 : std::min(1.5, 1 + 50 * (rho - rhoMin));
    return 0.42 * krho * std::max(1.0, 1.4 - 2 * d / 3) * d * Rbtd * 1000;
  };
  auto ec2 = [](double d, double rho, double k) { return 0.25 * 0.7 * Rbtd / 1.5 * k * (1.2 + 40 * rho) * d * 1000; };
  const double rho4 = Rho(4, 16, 0.5), rho40 = Rho(40, 25, 0.5);
  ASSERT_LT(rho4, Rbtd / (3 * Rsd));             // k_rho 1
  ASSERT_GT(rho40, Rbtd / (3 * Rsd) + 0.01);      // k_rho at its limit
  const Case cases[] = {
      {0, 0.5, 4, 16, 0.42 * 1.0 * (1.4 - 1.0 / 3) * 0.5 * Rbtd * 1000, 0},
      {0, 0.5, 40, 25, 0.42 * 1.5 * (1.4 - 1.0 / 3) * 0.5 * Rbtd * 1000, 0},
      {1, 0.7, 4, 16, ec2(0.7, Rho(4, 16, 0.7), 1.0), 0},
      {1, 0.4, 4, 16, ec2(0.4, Rho(4, 16, 0.4), 1.2), 0},
      {4, 0.5, 4, 16, Rbtd / 1.5 * 0.5 * 1000, 0},
      {2, 0.5, 4, 16, 1.0 * 0.25 * std::sqrt(Rbtd) * 1000 * 0.5, 0},
  };
  const double factor[] = {2, 1.6, 1.5, 0, 2};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.norma << " " << c.t << " " << c.n);
    Footing f(2, 0.4, c.t, c.norma);
    f.AddLoad(100);
    TVudid_Dimenzace& r = f.AddDesign();
    r.n_x = r.n_y = c.n;
    r.fi_x = r.fi_y = c.fi;
    double vEd = 0;
    f.stage().CheckProtlaceni(r, *f.stage().GetZatizeni().GetItem(1), vEd);
    EXPECT_NEAR(r.v_Rc, c.vRc, 1e-9);
    EXPECT_NEAR(r.v_max, factor[c.norma] * c.vRc, 1e-9);
    if (c.norma == 0) EXPECT_NEAR(r.v_Rc, csn(c.t, Rho(c.n, c.fi, c.t)), 1e-9);
  }
}

TEST(CheckProtlaceni, AThinSlabWithShearReinforcementAndTheUpperLimit) {
  // t 0.15: v_Rc = 0.42 k_rho 1.3 0.15 0.9 1000 with k_rho = 1 + 50 (rho - rho_min), v_Ed = 1.5 v_Rc.
  const double d = 0.15, krho = 1 + 50 * (Rho(4, 16, d) - Rbtd / (3 * Rsd));
  ASSERT_LT(krho, 1.5);
  const double vRc = 0.42 * krho * (1.4 - 2 * d / 3) * d * Rbtd * 1000;
  const double u = 2 * (2 * (d + 0.4)), N = 1.5 * vRc * u / (PunchingForce(1, d));
  Footing f(2, 0.4, d);
  f.AddLoad(N);
  TVudid_Dimenzace& r = f.AddDesign();
  r.SmykovaVyztuz = true;
  f.stage().VypocetDimenzace(1, nullptr, nullptr);
  EXPECT_NEAR(r.v_Rc, vRc, 1e-9);
  EXPECT_NEAR(r.v_Ed, 1.5 * vRc, 1e-6);
  EXPECT_EQ(r.VysledekP, TVudid_Dimenzace::kTenkaDeska);
  EXPECT_NEAR(r.util_p, 150, 1e-4);
  EXPECT_FALSE(r.ok_p);
  EXPECT_EQ(r.v_R, 0);

  // Strong bent-up bars in a 0.5 m slab: v_R stops at v_max = 2 v_Rc.
  Footing g(2, 0.4, 0.5);
  const double vRc5 = 0.42 * (1.4 - 1.0 / 3) * 0.5 * Rbtd * 1000;
  g.AddLoad(1.2 * vRc5 * 3.6 / PunchingForce(1, 0.5));
  TVudid_Dimenzace& s = g.AddDesign();
  s.SmykovaVyztuz = true;
  s.n_b = 40, s.fi_b = 25, s.alfa_b = 45;
  g.stage().VypocetDimenzace(1, nullptr, nullptr);
  EXPECT_EQ(s.VysledekP, TVudid_Dimenzace::kSVyztuzi);
  EXPECT_NEAR(s.v_R, 2 * vRc5, 1e-9);
  EXPECT_TRUE(s.ok_p);
  EXPECT_NEAR(s.util_p, 1.2 * vRc5 / (2 * vRc5) * 100, 1e-4);
}

TEST(CheckProtlaceni, SmallMomentsCountAsNoneAndANegativeOneAsItsSize) {
  Footing f(2, 0.4, 0.5);
  const double F = PunchingForce(1000, 0.5), threshold = 0.2 * F * 0.5;
  const double moments[] = {0, threshold * 0.99, 2 * threshold, -2 * threshold};
  double v[4] = {};
  for (int i = 0; i < 4; ++i) f.AddLoad(1000, 0, -moments[i]);  // My entered: M1 = -My
  TVudid_Dimenzace& r = f.AddDesign();
  for (int i = 0; i < 4; ++i) f.stage().CheckProtlaceni(r, *f.stage().GetZatizeni().GetItem(i + 1), v[i]);
  EXPECT_EQ(v[1], v[0]);
  // Interior column: v = F/u + |M| (1 - gamma1) (E/2) / J1 with E = F_p = 0.9.
  const double E = 0.9, g1 = 1 / (1 + 2.0 / 3), J1 = E * E * E / 6 + 0.25 * E / 6 + E * E * E / 2;
  EXPECT_NEAR(v[2], F / 3.6 + 2 * threshold * (1 - g1) * (E / 2) / J1, 1e-9);
  EXPECT_NEAR(v[3], v[2], 1e-9);
}

// The punching check of a 2 x 2 m footing, d 0.5, column 0.4 with the given overhangs and the
// entered moments: u, F and v_Ed.
struct Punching {
  double u, F, vEd;
};
Punching Punch(double ax, double bx, double ay, double by, double Mx, double My) {
  Footing f(2, 0.4, 0.5);
  TVudidGeometrie& g = f.geo();
  g.ax = ax, g.bx = bx, g.ay = ay, g.by = by;
  f.doc.GeometryChanged();
  f.AddLoad(1000, Mx, My);
  TVudid_Dimenzace& r = f.AddDesign();
  double vEd = 0;
  f.stage().CheckProtlaceni(r, *f.stage().GetZatizeni().GetItem(1), vEd);
  return {r.u, r.F, vEd};
}

TEST(CheckProtlaceni, EdgeAndCornerColumns) {
  // An edge column at x = 0: E = d/2 + c = 0.65, F_p = d + c = 0.9, u = F_p + 2 E = 2.2; outside
  // the cone 2 1.1 + 0.9 0.6 = 2.74 m2 of 4. The moment M1 = 100 (My entered -100).
  const Punching x = Punch(0, 1.6, 0.8, 0.8, 0, -100);
  EXPECT_NEAR(x.u, 2.2, 1e-12);
  EXPECT_NEAR(x.F, 1000 * 2.74 / 4, 1e-9);
  EXPECT_GT(x.vEd, x.F / x.u);
  // The same footing turned by a right angle: the edge in y, the moment about the other axis.
  const Punching y = Punch(0.8, 0.8, 0, 1.6, 100, 0);
  EXPECT_NEAR(y.u, 2.2, 1e-12);
  EXPECT_NEAR(y.vEd, x.vEd, 1e-9);
  // A corner column: u = E + F_p = 2 0.65; outside the cone 2 1.1 + 0.9 1.1 = 3.19 m2.
  const Punching c = Punch(0, 1.6, 0, 1.6, 0, 0);
  EXPECT_NEAR(c.u, 1.3, 1e-12);
  EXPECT_NEAR(c.F, 1000 * 3.19 / 4, 1e-9);
  EXPECT_GE(c.vEd, c.F / c.u);
}

TEST(VypocetDimenzace, TheLargestPunchingShearGovernsAndTiesKeepTheEarlierLoad) {
  Footing f(2, 0.4, 0.5);
  f.AddLoad(700);
  f.AddLoad(1000);
  f.AddLoad(1000, 0, 0, 0, 0, false);
  TVudid_Dimenzace& r = f.AddDesign();
  f.stage().VypocetDimenzace(1, nullptr, nullptr);
  EXPECT_EQ(r.N, 1000);
  EXPECT_NEAR(r.F, 510, 1e-9);
  EXPECT_NEAR(r.v_Ed, 510 / 3.6, 1e-9);
  EXPECT_NEAR(r.Aprov_y, 4 * pi * 64, 1e-9);
  EXPECT_GT(r.Areq_x, 0);
  EXPECT_GT(r.util_x, 0);
}

TEST(VypocetDimenzace, ASectionThatCannotCarryItsMomentSaysSo) {
  Footing f(4, 0.4, 0.2);
  f.AddLoad(20000);
  TVudid_Dimenzace& r = f.AddDesign();
  auto full = velt::report::NewMemVystup();
  f.stage().VypocetDimenzace(1, nullptr, full.Get());
  EXPECT_TRUE(r.Nelze_x);
  EXPECT_FALSE(r.ok_x);
  EXPECT_EQ(r.Areq_x, 0);
  EXPECT_NE(zarvoktest::Text(full.Get()).find("Průřez nepřenese moment"), std::string::npos);

  // A resultant beyond the base: no contact area, and no bending check passes for it.
  Footing g(2, 0.4, 0.5);
  g.AddLoad(500);
  g.AddLoad(100, 0, 5000);
  TVudid_Dimenzace& q = g.AddDesign();
  g.stage().VypocetDimenzace(1, nullptr, nullptr);
  EXPECT_TRUE(q.Nelze_x);
  EXPECT_FALSE(q.ok_x);
  EXPECT_FALSE(q.ok_y);
}

// The verdict of a direction and its percentage are those of its area line: the area needed
// against the area given, the area needed no less than the minimum of the whole width.
TEST(VypocetDimenzace, TheVerdictIsTheAreaLinesCheck) {
  // The home standard's minimum is Rbtd / (3 Rsd) = 0.9 / 1125 = 0.08 % of the full height over
  // the whole width: 0.0008 2 0.8 = 1280 mm2 under a footing 2 m wide and 0.8 m thick (not rigid:
  // 0.8 + 0.15 0.4 = 0.86 > 0.8), against four bars of 16 mm, 4 pi 64 = 804.25 mm2.
  Footing f(2, 0.4, 0.8);
  f.AddLoad(100);
  TVudid_Dimenzace& r = f.AddDesign();
  f.stage().VypocetDimenzace(1, nullptr, nullptr);
  const double minimum = 0.9 / (3 * 375) * 2 * 0.8 * 1e6, given = 4 * pi * 64;
  EXPECT_NEAR(r.Areq_x, minimum, 1e-6);
  EXPECT_NEAR(r.Areq_y, minimum, 1e-6);
  EXPECT_FALSE(r.ok_x);
  EXPECT_NEAR(r.util_x, minimum / given * 100, 1e-9);
  // Bars enough for the minimum pass at the same ratio.
  r.n_x = 7;  // 7 pi 64 = 1407.4 mm2
  f.stage().VypocetDimenzace(1, nullptr, nullptr);
  EXPECT_TRUE(r.ok_x);
  EXPECT_NEAR(r.util_x, minimum / (7 * pi * 64) * 100, 1e-9);

  // The moment governs in a thin footing under a large load: the area that carries it by the
  // home standard's block (alpha_h = 1 - 20 / (1000 t + 50), d = t - 0.008 - 0.040) against the
  // area given.
  Footing g(2, 0.4, 0.5);
  g.AddLoad(1500);
  TVudid_Dimenzace& q = g.AddDesign();
  g.stage().VypocetDimenzace(1, nullptr, nullptr);
  const double d = 0.5 - 0.008 - 0.040, alpha = 1 - 20 / (1000 * 0.5 + 50), m = q.M_x / 1000;
  const double x = d - std::sqrt(d * d - m / 0.5 / 2 / Rbd / alpha), needed = 2 * Rbd * x / Rsd * 1e6;
  ASSERT_GT(needed, 0.0008 * 2 * 0.5 * 1e6);
  EXPECT_NEAR(q.Areq_x, needed, 1e-6);
  EXPECT_FALSE(q.ok_x);
  EXPECT_NEAR(q.util_x, needed / given * 100, 1e-9);
  EXPECT_FALSE(q.Prevyztuzeno_x);

  // Bars past the maximum ratio pass the area but not the section: the line's verdict fails and
  // says why.
  q.n_x = 200;
  q.fi_x = 32;
  g.stage().VypocetDimenzace(1, nullptr, nullptr);
  EXPECT_LT(q.Areq_x, q.Aprov_x);
  EXPECT_TRUE(q.Prevyztuzeno_x);
  EXPECT_FALSE(q.ok_x);
  EXPECT_EQ(q.util_x, 1000);
}

// A text output designs every record, but what it computes for itself stays out of the job: the
// design mode designed the first record, the second still holds what an older design stored, and
// the job saves to the bytes it had before the output. The output's report of the second record
// is its design now: four bars of 16 mm, 804.25 mm2 over 2 m x 0.8 m, are 0.050 % against the
// minimum 0.08 %.
TEST(VypocetDimenzace, ATextOutputLeavesTheResultsOfRecordsNoModeShowed) {
  Footing f(2, 0.4, 0.8);
  f.AddLoad(100);
  f.AddDesign();
  TVudid_Dimenzace& older = f.AddDesign();
  f.stage().VypocetDimenzace(1, nullptr, nullptr);
  older.Areq_x = older.Areq_y = 431.26;
  const std::vector<std::uint8_t> before = zarvoktest::Written(f.doc);
  f.doc.PrepareOutput();
  const std::string report = zarvoktest::Text(older.Vystup.Get());
  f.doc.PrepareOutputFazes();
  f.doc.FinishOutputFazes();
  EXPECT_EQ(zarvoktest::Written(f.doc), before);
  EXPECT_EQ(older.Areq_y, 431.26);
  EXPECT_NE(report.find("0.050 % < 0.080 %"), std::string::npos) << report;
}

TEST(TVudid_Dimenzace, AVersionZeroRecordGetsTwiceTheConcreteResistance) {
  TVudid_Dimenzace r;
  r.v_Rc = 123.5;
  r.v_max = 1;
  std::vector<std::uint8_t> bytes = zarvoktest::Written(r);
  const std::size_t at = 4 + std::string("TVudid_Dimenzace").size() + 4;
  std::int32_t version = 0;
  std::memcpy(&version, bytes.data() + at, 4);
  ASSERT_EQ(version, 1);
  const std::int32_t zero = 0;
  std::memcpy(bytes.data() + at, &zero, 4);
  bytes.resize(bytes.size() - 8);
  zarvoktest::Bytes b;
  b.raw(bytes.data(), bytes.size());
  auto stream = b.stream();
  std::unique_ptr<TVudid_Dimenzace> back = velt::ReadObjectAs<TVudid_Dimenzace>(*stream, 0);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->v_max, 247);
  EXPECT_EQ(back->v_Rc, 123.5);
}

// The bars, covers and bent-up bars as the design frame takes them: a record holding another is
// refused where it is read.
TEST(TVudid_Dimenzace, AValueItsEntryWouldRefuseIsAReadError) {
  using R = TVudid_Dimenzace;
  const double nan = std::nan(""), inf = HUGE_VAL;
  std::vector<velt::test::TFieldValues<R>> rows;
  for (double R::*count : {&R::n_x, &R::n_y})
    rows.push_back({"počet vložek", count, {0, 4, 99999}, {nan, inf, -inf, -1, 100000, 2.5}});
  for (double R::*profile : {&R::fi_x, &R::fi_y})
    rows.push_back({"profil vložky", profile, {2, 16, 50}, {nan, inf, -inf, 1.99, 50.01}});
  for (double R::*cover : {&R::kryti_x, &R::kryti_y})
    rows.push_back({"krytí", cover, {10, 40, 100}, {nan, inf, -inf, 9.99, 100.01}});
  rows.push_back({"počet ohybů", &R::n_b, {2, 2.5, 100}, {nan, inf, -inf, 1.99, 100.01}});
  rows.push_back({"profil ohybu", &R::fi_b, {5, 32}, {nan, inf, -inf, 4.99, 32.01}});
  rows.push_back({"úhel sklonu ohybu", &R::alfa_b, {30, 60}, {nan, inf, -inf, 29.99, 60.01}});
  velt::test::ExpectOnlyTakenValuesRead(rows);
}

}  // namespace
