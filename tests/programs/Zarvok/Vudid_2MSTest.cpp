// The settlement and rotation analysis: the corner and circle stress formulas against Boussinesq,
// the settlement of a thin compressible layer against its one-dimensional compression, the
// refusal rules, the governing load over several service loads, and the record's stream.
#include "ZarvokTestSupport.h"

#include "MaterialCatalogue.h"
#include "MemVystup.h"
#include "Sed_Pritizeni.h"
#include "gg_geom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace {

using namespace velt::footing;
using zarvoktest::Document;
constexpr double pi = std::numbers::pi;

// The vertical stress under the corner (0, 0) of the rectangle a x b at depth z from point loads
// of intensity q(x, y), integrated by Simpson's rule.
template <class Load>
double IntegratedCornerStress(double a, double b, double z, Load q) {
  const int n = 400;
  const double hx = a / n, hy = b / n;
  auto w = [n](int i) { return i == 0 || i == n ? 1.0 : (i % 2 ? 4.0 : 2.0); };
  double sum = 0;
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= n; ++j) {
      const double x = i * hx, y = j * hy, R2 = x * x + y * y + z * z;
      sum += w(i) * w(j) * q(x, y) * 3 * z * z * z / (2 * pi * R2 * R2 * std::sqrt(R2));
    }
  return sum * hx * hy / 9;
}

TEST(CornerStress, AgainstBoussinesq) {
  // Newmark's and Fadum's factor for m = n = 1: (2/3 sqrt 3 + pi/3) / (4 pi).
  EXPECT_NEAR(CornerStressUniform(1, 1, 1, 1), (2 * std::sqrt(3.0) / 3 + pi / 3) / (4 * pi), 1e-12);
  EXPECT_NEAR(CornerStressUniform(2.5, 2.5, 2.5, 100), 17.522, 1e-3);
  std::mt19937 random(7);
  std::uniform_real_distribution<double> side(0.5, 4), depth(0.4, 5);
  for (int i = 0; i < 4; ++i) {
    const double a = side(random), b = side(random), z = depth(random);
    SCOPED_TRACE(testing::Message() << a << " " << b << " " << z);
    const double uniform = CornerStressUniform(a, b, z, 1), zero = CornerStressZeroEnd(a, b, z, 1),
                 peak = CornerStressPeak(a, b, z, 1);
    EXPECT_NEAR(zero + peak, uniform, 1e-12);
    EXPECT_NEAR(uniform, IntegratedCornerStress(a, b, z, [](double, double) { return 1.0; }), 1e-6);
    EXPECT_NEAR(zero, IntegratedCornerStress(a, b, z, [b](double, double y) { return y / b; }), 1e-6);
    EXPECT_NEAR(peak, IntegratedCornerStress(a, b, z, [b](double, double y) { return 1 - y / b; }), 1e-6);
  }
  // The centre of a circle at the depth of its radius.
  EXPECT_NEAR(CircleCentreStress(1.5, 1.5, 1), 1 - 1 / std::pow(2, 1.5), 1e-12);
  EXPECT_NEAR(CircleCentreStress(1.5, 1.5, 100), 64.64, 1e-2);
}

// A subsoil of one soil with the deformation modulus Edef [MPa], Poisson's ratio 0.3 and the
// structural-strength coefficient m.
void SetSoil(Document& f, double Edef, double m) {
  TQLZemina& soil = *f.soil(1);
  soil.SetZadavatEoed(false);
  soil.Edef = Edef;
  soil.ny = 0.3;
  soil.m = m;
}

TVudid_2MS& AddSettlement(Document& f, std::int32_t Load = 0, std::int32_t Geostatic = TVudid_2MS::kNeuvazovat) {
  TVudid_2MSList& list = f.stage().Get2MS();
  auto* r = new TVudid_2MS(&list);
  r->Zatizeni = Load;
  r->Geostatika = Geostatic;
  list.Add(r);
  return *r;
}

TEST(Sedani2MS, AThinLayerCompressesOneDimensionally) {
  Document f({{0, 30, 0, 18}});
  SetSoil(f, 10, 0);
  f.Square(40, 0.4, 0, 1.0);
  f.stage().GetVoda().JeNP = true;
  f.stage().GetVoda().HloubkaNP = 3.0;  // 2 m below the base
  f.AddLoad(144000, 0, 0, 0, 0, false);  // with the weight 100 kPa
  TVudid_2MS& r = AddSettlement(f);
  f.stage().Vypocet2MS(1, nullptr, nullptr);
  const double Eoed = 10 / (1 - 2 * 0.09 / 0.7);
  EXPECT_NEAR(Eoed, 13.4615, 1e-4);
  EXPECT_NEAR(r.sStred, 100 * 2 / Eoed, 100 * 2 / Eoed * 1e-3);
  EXPECT_NEAR(r.sStred, 14.86, 0.015);
  EXPECT_FALSE(r.Tuhy);
  EXPECT_EQ(r.s, r.sStred);
  EXPECT_NEAR(r.Es, 10, 1e-9);
  // Centric and without moment: equal edges, no rotation, the whole base in contact.
  EXPECT_NEAR(r.sMaxX, r.sMinX, 1e-9);
  EXPECT_NEAR(r.sMaxX, r.sMaxY, 1e-9);
  EXPECT_NEAR(r.sMaxY, r.sMinY, 1e-9);
  EXPECT_EQ(r.NatoceniX, 0);
  EXPECT_EQ(r.NatoceniY, 0);
  EXPECT_FALSE(r.OdlehnutiX);
  EXPECT_FALSE(r.OdlehnutiY);
  EXPECT_EQ(r.x_, 40);
  EXPECT_EQ(r.y_, 40);
  // Under a middle of an edge of a wide footing the stress is about half the pressure.
  EXPECT_NEAR(r.sMaxX, r.sStred / 2, r.sStred * 0.02);
  // The zone ends at the incompressible subsoil, the sigma_z diagram from the base down to it.
  EXPECT_NEAR(r.HloubkaZony, 2.0, 1e-9);
  const TQLRadaBodu& sz = *r.DiagramSigmaZ;
  ASSERT_GE(sz.GetCount(), 3);
  EXPECT_NEAR(sz.GetPoint(sz.GetLastIndex()).X, 2.0, 1e-9);
  EXPECT_NEAR(sz.GetPoint(2).Y, 100, 1e-6);
  // The stiffness of the slab against the soil.
  const double Eb = velt::materials::ValuesOf(f.doc.GetMaterial().Beton.Get()).modulus;
  EXPECT_NEAR(r.kx, Eb / 10 * std::pow(0.4 / 40, 3), 1e-12);
}

TEST(Sedani2MS, TheCushionsModuliOverItsThickness) {
  // An overhang beyond h_sp sin(phi): the cushion's own modulus over the whole 1 m.
  Document f({{0, 30, 0, 18}, {20, 35, 0, 20}});
  SetSoil(f, 10, 0);
  TQLZemina& gravel = *f.soil(2);
  gravel.SetZadavatEoed(false);
  gravel.Edef = 100;
  gravel.ny = 0.3;
  TVudidSterkPolstar& cushion = f.doc.GetSterkPolstar();
  cushion.Zadano = true;
  cushion.Zemina = &gravel;
  cushion.d_sp = 1.0;
  cushion.h_sp = 1.0;
  f.Square(40, 0.4, 0, 1.0);
  f.stage().GetVoda().JeNP = true;
  f.stage().GetVoda().HloubkaNP = 3.0;
  f.AddLoad(144000, 0, 0, 0, 0, false);
  TVudid_2MS& r = AddSettlement(f);
  f.stage().Vypocet2MS(1, nullptr, nullptr);
  const double beta = 1 - 2 * 0.09 / 0.7;
  const double expected = 100 * (1 / (100 / beta) + 1 / (10 / beta));
  EXPECT_NEAR(r.sStred, expected, expected * 1e-3);
}

TEST(Sedani2MS, RefusedLoads) {
  Document f({{0, 30, 0, 18}});
  SetSoil(f, 10, 0.1);
  f.Square(2);
  f.AddLoad(500, 0, 0, 0, 0, false);
  TVudid_2MS& r = AddSettlement(f, 1);
  TVudidFaze& stage = f.stage();
  struct Case {
    double ex, ey;
    std::int32_t code;
    double ratio;
  } cases[] = {
      {2.0 / 3 - 1e-4, 0, TVudid_2MS::kSpocteno, 0},
      {2.0 / 3 + 1e-4, 0, TVudid_2MS::kVelkaExcentricita, (2.0 / 3 + 1e-4) / 2},
      {0, -(2.0 / 3 + 1e-4), TVudid_2MS::kVelkaExcentricita, (2.0 / 3 + 1e-4) / 2},
      {0.5, 0.5, TVudid_2MS::kMimoElipsu, std::sqrt(0.125)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ex << " " << c.ey);
    EXPECT_EQ(stage.Sedani2MS(r, 600, c.ex, c.ey), c.code);
    if (c.code != TVudid_2MS::kSpocteno) {
      EXPECT_NEAR(r.PomerExc, c.ratio, 1e-12);
      EXPECT_EQ(r.s, 0);
      EXPECT_EQ(r.DiagramSigmaZ->GetCount(), 0);
    }
  }
  EXPECT_EQ(stage.Sedani2MS(r, 0.99, 0, 0), TVudid_2MS::kMalaSila);

  // Lift-off: the part of the base in contact is three times the distance of the resultant
  // from the edge.
  ASSERT_EQ(stage.Sedani2MS(r, 600, 0.5, 0), TVudid_2MS::kSpocteno);
  EXPECT_TRUE(r.OdlehnutiX);
  EXPECT_FALSE(r.OdlehnutiY);
  EXPECT_NEAR(r.x_, 3 * (1 - 0.5), 1e-12);
  EXPECT_GT(r.NatoceniX, 0);
  EXPECT_EQ(r.NatoceniY, 0);

  // The incompressible subsoil right below the base refuses; three metres below ends the zone.
  stage.GetVoda().JeNP = true;
  stage.GetVoda().HloubkaNP = 1.2 + 0.05;
  EXPECT_EQ(stage.Sedani2MS(r, 600, 0, 0), TVudid_2MS::kNestlacitelne);
  stage.GetVoda().HloubkaNP = 1.2 + 3;
  ASSERT_EQ(stage.Sedani2MS(r, 1200, 0, 0), TVudid_2MS::kSpocteno);
  EXPECT_NEAR(r.HloubkaZony, 3.0, 1e-9);
}

TEST(Sedani2MS, TheGeostaticStressInTheBaseByTheOption) {
  // 2 x 2 m, base 1.2 m below the existing terrain and 0.8 m below the finished one; the contact
  // pressure under the centre at the base is N/A less the option's geostatic stress, while the
  // structural strength always starts from the existing terrain.
  struct Case {
    std::int32_t option;
    double sigmaBase;
  } cases[] = {{TVudid_2MS::kStavajiciTeren, 18 * 1.2}, {TVudid_2MS::kUpravenyTeren, 18 * 0.8}, {TVudid_2MS::kNeuvazovat, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    Document f({{0, 30, 0, 18}});
    SetSoil(f, 10, 0.2);
    f.Square(2, 0.4, 0.8, 1.2);
    f.AddLoad(800, 0, 0, 0, 0, false);
    TVudid_2MS& r = AddSettlement(f, 1, c.option);
    f.stage().Vypocet2MS(1, nullptr, nullptr);
    const velt::footing::TResultant res = f.stage().ResultantOnBase(false, false, 800, 0, 0, 0, 0);
    ASSERT_GE(r.DiagramSigmaZ->GetCount(), 2);
    EXPECT_NEAR(r.DiagramSigmaZ->GetPoint(2).Y, res.Ntot / 4 - c.sigmaBase, 1e-6);
    EXPECT_NEAR(r.DiagramMSigmaOr->GetPoint(2).Y, 0.2 * 18 * 1.2, 1e-9);
    EXPECT_NEAR(r.DiagramSigmaOr->GetPoint(2).Y, -18 * 1.2, 1e-9);
  }
}

// A surcharge acting at the base whose edge passes under the footing's centre loads the centre's
// top point by the limit of the rectangle's closed form there: half its intensity on a side, a
// quarter at a corner, also when the surcharge is turned.
TEST(Sedani2MS, ASurchargesEdgeUnderTheCentreGivesTheClosedFormsLimit) {
  const struct {
    double x, y, sideX, sideY, angle, share;
  } cases[] = {
      {1.5, 0.0, 3, 2, 0, 0.5},    // its left side through the centre
      {1.5, 1.5, 3, 3, 0, 0.25},   // its corner on the centre
      {0.0, 1.5, 3, 1, 90, 0.5},   // 3 m along y when turned: its lower side through the centre
      {0.0, 0.0, 3, 1, 0, 1.0},    // the centre inside
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " " << c.y << " " << c.angle);
    Document f({{0, 30, 0, 18}});
    SetSoil(f, 10, 0.2);
    f.Square(2, 0.4, 0.8, 1.2);
    f.AddLoad(800, 0, 0, 0, 0, false);
    auto* q = new TSedPritizeni;
    q->Stred = {c.x, c.y};
    q->RozmerX = c.sideX;
    q->RozmerY = c.sideY;
    q->Natoceni = c.angle;
    q->Velikost = 40;
    std::int32_t index = -1;
    f.stage().SetSedPritizeni(index, q);
    TVudid_2MS& r = AddSettlement(f, 1, TVudid_2MS::kNeuvazovat);
    f.stage().Vypocet2MS(1, nullptr, nullptr);
    const velt::footing::TResultant res = f.stage().ResultantOnBase(false, false, 800, 0, 0, 0, 0);
    ASSERT_GE(r.DiagramSigmaZ->GetCount(), 2);
    EXPECT_NEAR(r.DiagramSigmaZ->GetPoint(2).Y, res.Ntot / 4 + c.share * 40, 1e-6);
  }
}

TEST(Sedani2MS, ACircleAndAStrip) {
  Document f({{0, 30, 0, 18}});
  SetSoil(f, 10, 0.2);
  TVudidGeometrie& g = f.geo();
  g.TypVudid = TVudidGeometrie::kKruhova;
  g.Prumer_d = 2.0;
  g.PrumerSloupu = 0.4;
  g.t = 0.4, g.d = g.hz = 1.2;
  f.doc.GeometryChanged();
  f.AddLoad(800, 0, 0, 0, 0, false);
  TVudid_2MS& r = AddSettlement(f, 1, TVudid_2MS::kNeuvazovat);
  f.stage().Vypocet2MS(1, nullptr, nullptr);
  const velt::footing::TResultant res = f.stage().ResultantOnBase(false, false, 800, 0, 0, 0, 0);
  EXPECT_NEAR(r.DiagramSigmaZ->GetPoint(2).Y, res.Ntot / pi, 1e-6);
  EXPECT_NEAR(r.sMaxY, r.sMinY, 1e-9);
  EXPECT_EQ(r.NatoceniX, 0);
  EXPECT_EQ(r.sMaxX, 0);
  EXPECT_FALSE(r.OdlehnutiX);

  // A strip with an eccentricity along it: ignored, and the report says so.
  Document s({{0, 30, 0, 18}});
  SetSoil(s, 10, 0.2);
  s.geo().TypVudid = TVudidGeometrie::kPas;
  s.geo().Pas = true;
  s.doc.GeometryChanged();
  s.AddLoad(300, 20, 0, 0, 0, false);
  TVudid_2MS& strip = AddSettlement(s, 1);
  auto full = velt::report::NewMemVystup();
  s.stage().Vypocet2MS(1, nullptr, full.Get());
  EXPECT_TRUE(strip.PasExcIgnorovana);
  EXPECT_EQ(strip.NatoceniY, 0);
  EXPECT_NE(zarvoktest::Text(full.Get()).find("výstředností podél pásu"), std::string::npos);
}

TEST(Vypocet2MS, TheReportOfARefusal) {
  Document f({{0, 30, 0, 18}});
  SetSoil(f, 10, 0.1);
  f.Square(2);
  const velt::footing::TResultant weights = f.stage().ResultantOnBase(false, false, 0, 0, 0, 0, 0);
  f.AddLoad(0.5 - weights.G - weights.Gs, 0, 0, 0, 0, false);
  AddSettlement(f, 1);
  auto full = velt::report::NewMemVystup();
  f.stage().Vypocet2MS(1, nullptr, full.Get());
  const std::string text = zarvoktest::Text(full.Get());
  EXPECT_NE(text.find("N = 0.50 kN je menší"), std::string::npos) << text;
  EXPECT_NE(text.find("sedání nebylo spočteno"), std::string::npos) << text;
}

TEST(Vypocet2MS, TheLargestSettlementGovernsAndDesignLoadsAreSkipped) {
  Document f({{0, 30, 0, 18}});
  SetSoil(f, 10, 0.1);
  f.Square(2);
  f.AddLoad(900, 0, 0, 0, 0, false);
  f.AddLoad(5000);  // a design load: not a settlement load
  f.AddLoad(400, 50, 0, 0, 0, false);
  TVudid_2MS& all = AddSettlement(f, 0, TVudid_2MS::kStavajiciTeren);
  TVudid_2MS& first = AddSettlement(f, 1, TVudid_2MS::kStavajiciTeren);
  TVudid_2MS& third = AddSettlement(f, 3, TVudid_2MS::kStavajiciTeren);
  auto full = velt::report::NewMemVystup();
  f.stage().Vypocet2MS(1, nullptr, full.Get());
  f.stage().Vypocet2MS(2, nullptr, nullptr);
  f.stage().Vypocet2MS(3, nullptr, nullptr);
  ASSERT_GT(first.s, third.s);
  EXPECT_EQ(all.s, first.s);
  EXPECT_EQ(all.sMax, first.s);
  EXPECT_EQ(all.HloubkaZony, first.HloubkaZony);
  EXPECT_EQ(all.DiagramSigmaZ->GetCount(), first.DiagramSigmaZ->GetCount());
  // The rotation comes from the eccentric third load, the largest over the loads.
  EXPECT_EQ(all.NatoceniYMax, third.NatoceniY);
  EXPECT_GT(third.NatoceniY, 0);
  const std::string text = zarvoktest::Text(full.Get());
  EXPECT_NE(text.find("Vlastní tíha patky"), std::string::npos) << text;
}

TEST(Vypocet2MS, ARefusedLoadLeavesNoDiagramsOfAnEarlierOne) {
  Document f({{0, 30, 0, 18}});
  SetSoil(f, 10, 0.1);
  f.Square(2);
  f.AddLoad(900, 0, 0, 0, 0, false);
  f.AddLoad(100, 0, 2000, 0, 0, false);  // e_x far beyond a third
  TVudid_2MS& r = AddSettlement(f);
  auto brief = velt::report::NewMemVystup();
  f.stage().Vypocet2MS(1, brief.Get(), nullptr);
  EXPECT_EQ(r.s, 0);
  EXPECT_EQ(r.sStred, 0);
  EXPECT_GT(r.PomerExc, 1.0 / 3);
  for (const TQLRadaBodu* row : {r.DiagramSigmaZ.get(), r.DiagramSigmaOr.get(), r.DiagramMSigmaOr.get()})
    EXPECT_EQ(row->GetCount(), 0);
  EXPECT_NE(zarvoktest::Text(brief.Get()).find("Sedání a natočení nebylo spočteno"), std::string::npos);
}

TEST(TVudid_2MS, StreamsItsResultsAndDiagrams) {
  Document f({{0, 30, 0, 18}});
  SetSoil(f, 10, 0.1);
  f.Square(2);
  f.AddLoad(900, 0, 0, 0, 0, false);
  TVudid_2MS& r = AddSettlement(f, 1, TVudid_2MS::kUpravenyTeren);
  f.stage().Vypocet2MS(1, nullptr, nullptr);
  r.Smer = 12.5;
  const std::vector<std::uint8_t> bytes = zarvoktest::Written(r);
  zarvoktest::Bytes b;
  b.raw(bytes.data(), bytes.size());
  auto stream = b.stream();
  std::unique_ptr<TVudid_2MS> back = velt::ReadObjectAs<TVudid_2MS>(*stream, 0);
  ASSERT_TRUE(back);
  EXPECT_EQ(zarvoktest::Written(*back), bytes);
  EXPECT_EQ(back->Geostatika, TVudid_2MS::kUpravenyTeren);
  EXPECT_EQ(back->s, r.s);
  EXPECT_EQ(back->DiagramSigmaZ->GetCount(), r.DiagramSigmaZ->GetCount());
  EXPECT_EQ(back->Smer, 12.5);
}

}  // namespace
