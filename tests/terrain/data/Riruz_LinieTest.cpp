// A linear structure's derived data: the section developed into one plane (stations, extent,
// vertical factor), the reference boreholes projected on the axis, and, against the built engine,
// the heights along a bent axis and its section over a terrain of planar layers, checked against
// the planes.

#include "EngineLoaded.h"
#include "Riruz_Config.h"
#include "Riruz_Linie.h"
#include "QL_ProfilConnect.h"
#include "QL_Rozhrani_2D.h"
#include "Riruz_Vypocet.h"

#include <cmath>

using namespace velt::riruz;

namespace {

void AddAxisPoint(TTRLiniovaStavba& S, double X, double Y, double Z = 0) {
  auto* b = new TTRBodTerenu(S.Data);
  b->Cislo = S.BodyLinie->GetCount() + 1;
  b->Bod = {X, Y, Z};
  S.BodyLinie->Add(b);
}

// One polygon per segment whose upper boundary runs along the segment at height Z, plus a point
// off the axis at (Off.X, Off.Y) as its last point.
void AddSegmentPolygon(TTRLiniovaStavba& S, const TXYZPt& A, const TXYZPt& B, const TXYPt& Off, double Z) {
  TPolygonLinioveStavby p;
  p.Body = {{A.X, A.Y, Z}, {B.X, B.Y, Z}, {Off.X, Off.Y, Z - 1}};
  p.Posledni = 1;
  S.Rezy.push_back({p});
}

TEST(LinearSectionDevelopment, EachDirectionTurnsOntoPlusXAndDropsTheLateralOffset) {
  // Segments from the origin to (0, 10), (0, -10), (-10, 0): the directions pi/2, 3pi/2 and pi.
  // A point 1 m beside the segment's midpoint lies at station 5 exactly when the turn is right.
  struct Case {
    TXYZPt B;
    TXYPt Off;
  };
  for (const Case& c : {Case{{0, 10, 0}, {1, 5}}, Case{{0, -10, 0}, {1, -5}}, Case{{-10, 0, 0}, {-5, 1}},
                        Case{{10, 0, 0}, {5, -1}}}) {
    TTRData d;
    TTRLiniovaStavba s(&d);
    AddAxisPoint(s, 0, 0);
    AddAxisPoint(s, c.B.X, c.B.Y);
    AddSegmentPolygon(s, {0, 0, 0}, c.B, c.Off, 100);
    const TRezLinioveStavby r = RozvinRez(d, s);
    ASSERT_EQ(r.RezVrstvy.size(), 1u);
    const auto& pts = r.RezVrstvy[0][0].Body;
    EXPECT_NEAR(pts[0].X, 0, 1e-9);
    EXPECT_NEAR(pts[1].X, 10, 1e-9) << c.B.X << " " << c.B.Y;
    EXPECT_NEAR(pts[2].X, 5, 1e-9) << c.B.X << " " << c.B.Y;
    EXPECT_NEAR(pts[2].Y, 99, 1e-12);
    EXPECT_NEAR(r.PrvniStanice, 0, 1e-9);
    EXPECT_NEAR(r.PosledniStanice, 10, 1e-9);
  }
}

TEST(LinearSectionDevelopment, ThreePointsGiveNegativeStationsBeforeTheLastSegment) {
  TTRData d;
  TTRLiniovaStavba s(&d);
  AddAxisPoint(s, 0, 0);
  AddAxisPoint(s, 6, 8);  // 10 m
  AddAxisPoint(s, 6, 12);  // 4 m, turned by the bend
  AddSegmentPolygon(s, {0, 0, 0}, {6, 8, 0}, {3, 4}, 50);
  AddSegmentPolygon(s, {6, 8, 0}, {6, 12, 0}, {6, 10}, 60);
  const TRezLinioveStavby r = RozvinRez(d, s);
  ASSERT_EQ(r.RezVrstvy.size(), 2u);
  EXPECT_NEAR(r.RezVrstvy[0][0].Body[0].X, -10, 1e-9);
  EXPECT_NEAR(r.RezVrstvy[0][0].Body[1].X, 0, 1e-9);
  EXPECT_NEAR(r.RezVrstvy[0][0].Body[2].X, -5, 1e-9);
  EXPECT_NEAR(r.RezVrstvy[1][0].Body[0].X, 0, 1e-9);
  EXPECT_NEAR(r.RezVrstvy[1][0].Body[1].X, 4, 1e-9);
  EXPECT_NEAR(r.PrvniStanice, -10, 1e-9);
  EXPECT_NEAR(r.PosledniStanice, 4, 1e-9);
  EXPECT_DOUBLE_EQ(r.MinVyska, 49);
  EXPECT_DOUBLE_EQ(r.MaxVyska, 60);
}

TEST(LinearSectionDevelopment, TheVerticalFactorFillsTheViewAndCheckingAndUncheckingRestores) {
  TTRData d;
  TTRLiniovaStavba flat(&d);
  AddAxisPoint(flat, 0, 0);
  AddAxisPoint(flat, 20, 0);
  TPolygonLinioveStavby p;
  p.Body = {{0, 0, 10}, {20, 0, 10}};
  p.Posledni = 1;
  flat.Rezy.push_back({p});
  TRezLinioveStavby r = RozvinRez(d, flat);
  NastavMeritko(r, 100, 400);
  EXPECT_EQ(r.MeritkoSvisle, 1.0);
  UplatniMeritko(r, 0, true);
  EXPECT_EQ(r.RezVrstvy[0][0].Body[1].Y, 10);

  // 20 m long, 2 m high, in a view 100 x 400 px: (100 / 400) x 20 / 2 = 2.5.
  TTRLiniovaStavba s(&d);
  AddAxisPoint(s, 0, 0);
  AddAxisPoint(s, 20, 0);
  p.Body = {{0, 0, 10}, {20, 0, 12}, {20, 0, 11}};
  s.Rezy.push_back({p});
  auto* na = new TTRRariruNaLinii(&d, 3, &s);
  na->Bod.Z = 11;
  na->SrovnavaciVyska = 10.5;
  na->Mocnosti->SetValue(1, 1.5);
  na->Mocnosti->SetValue(2, 0.5);
  s.BodoveNaLinii->Add(na);
  r = RozvinRez(d, s);
  ASSERT_EQ(r.PrvkyBodove.size(), 1u);
  EXPECT_DOUBLE_EQ(r.PrvkyBodove[0].Mocnost, 2.0);
  NastavMeritko(r, 100, 400);
  EXPECT_DOUBLE_EQ(r.MeritkoSvisle, 2.5);
  const TRezLinioveStavby before = r;
  UplatniMeritko(r, 0, true);
  EXPECT_DOUBLE_EQ(r.RezVrstvy[0][0].Body[1].Y, 30);
  EXPECT_DOUBLE_EQ(r.MinVyska, 25);
  EXPECT_DOUBLE_EQ(r.PrvkyBodove[0].SrovnavaciVyska, 26.25);
  UplatniMeritko(r, 0, false);
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_DOUBLE_EQ(r.RezVrstvy[0][0].Body[i].Y, before.RezVrstvy[0][0].Body[i].Y);
  EXPECT_DOUBLE_EQ(r.MinVyska, before.MinVyska);
  EXPECT_DOUBLE_EQ(r.PrvkyBodove[0].Vyska, 11);
}

TEST(ReferenceBoreholes, ProjectOnTheFirstSegmentOrGo) {
  TTRData d;
  struct Hole {
    std::int32_t n;
    double x, y;
  };
  for (const Hole& h : {Hole{1, 5, 5}, Hole{2, 0, -3}, Hole{3, 10, 2}, Hole{4, 10.5, 1}}) {
    auto* v = new TTRVrt(&d, d.PocetVrstev());
    v->Cislo = h.n;
    v->Bod = {h.x, h.y, 300};
    d.Vrty->Add(v);
  }
  TTRLiniovaStavba s(&d);
  AddAxisPoint(s, 0, 0, 7);
  AddAxisPoint(s, 10, 0, 9);
  for (std::int32_t n : {1, 2, 3, 4, 9}) {
    auto* vv = new TTRVztaznyVrt(&d);
    vv->CisloVrtu = n;
    s.VztazneVrty->Add(vv);
  }
  PrepoctiVztazneVrty(d, s);
  // 4 lies beyond B, 9 is no borehole of the document; feet exactly on A and B stay.
  ASSERT_EQ(s.VztazneVrty->GetCount(), 3);
  auto vv = [&](std::int32_t I) { return static_cast<TTRVztaznyVrt*>(s.VztazneVrty->GetItem(I)); };
  EXPECT_EQ(vv(1)->CisloVrtu, 1);
  EXPECT_NEAR(vv(1)->KolmaVzdalenost, 5, 1e-12);
  EXPECT_NEAR(vv(1)->VztaznaVzdalenost, 5, 1e-12);
  EXPECT_NEAR(vv(1)->PataKolmice.X, 5, 1e-12);
  EXPECT_EQ(vv(1)->PataKolmice.Z, 0);
  EXPECT_FALSE(vv(1)->Strana);  // left of the direction A to B
  EXPECT_TRUE(vv(2)->Strana);
  EXPECT_NEAR(vv(2)->VztaznaVzdalenost, 0, 1e-12);
  EXPECT_NEAR(vv(3)->VztaznaVzdalenost, 10, 1e-12);

  // Axis points closer than 0.01 m in plan (though far apart in height) project nothing.
  TTRLiniovaStavba shortAxis(&d);
  AddAxisPoint(shortAxis, 0, 0, 0);
  AddAxisPoint(shortAxis, 0.005, 0, 50);
  auto* one = new TTRVztaznyVrt(&d);
  one->CisloVrtu = 1;
  shortAxis.VztazneVrty->Add(one);
  PrepoctiVztazneVrty(d, shortAxis);
  EXPECT_EQ(shortAxis.VztazneVrty->GetCount(), 0);
}

TEST(LinearAxis, LengthInPlan) {
  TTRData d;
  TTRLiniovaStavba s(&d);
  AddAxisPoint(s, 0, 0, 5);
  AddAxisPoint(s, 3, 4, 50);
  AddAxisPoint(s, 3, 10, 0);
  EXPECT_DOUBLE_EQ(DelkaOsy(s), 11);
}

// The terrain 0.5x + 0.25y + 100, the layer below it 3 + 0.1x thick, the design water 2 m deep.
double Terrain(double X, double Y) { return 0.5 * X + 0.25 * Y + 100; }
double Interface(double X, double Y) { return Terrain(X, Y) - (3 + 0.1 * X); }

class PlanarLayers : public EngineLoaded {
 protected:
  void SetUp() override {
    EngineLoaded::SetUp();
    d_.PridejVrstvu();
    d_.HPV1 = true;
    PlanePoints(d_, Terrain);
    std::int32_t n = 0;
    for (auto [x, y] : {std::pair{-7.0, -4.0}, std::pair{7.0, -4.0}, std::pair{7.0, 4.0}, std::pair{-7.0, 4.0}}) {
      auto* v = new TTRVrt(&d_, d_.PocetVrstev());
      v->Cislo = ++n;
      v->Bod = {x, y, Terrain(x, y)};
      v->Hloubka = 10;
      v->HPVVypoctova1 = 2;
      v->Mocnosti->SetValue(1, 3 + 0.1 * x);
      d_.Vrty->Add(v);
    }
    TTRConfigData config;
    ASSERT_TRUE(GenerujTeren(folder_, d_, &config)) << (boxes_.empty() ? "" : boxes_.front());
  }
  TTRData d_;
};

TEST_F(PlanarLayers, TheSectionAlongABentAxisFollowsThePlanesHeightsAndSlopes) {
  TTRLiniovaStavba s(&d_);
  const TXYPt axis[] = {{-5, -3}, {5, 1}, {6, 3}};
  for (const TXYPt& p : axis) AddAxisPoint(s, p.X, p.Y);
  ASSERT_EQ(VyskyNaLinii(folder_, d_, s), kVyskyOk);
  for (std::int32_t i = 1; i <= 3; ++i) {
    const TXYZPt b = static_cast<TTRBodTerenu*>(s.BodyLinie->GetItem(i))->Bod;
    EXPECT_NEAR(b.Z, Terrain(b.X, b.Y), 1e-9);
  }
  ASSERT_EQ(s.Rezy.size(), 2u);
  ASSERT_EQ(s.HPV1Rez.size(), 2u);
  EXPECT_TRUE(s.HPV2Rez.empty());
  for (const auto& seg : s.Rezy) {
    ASSERT_EQ(seg.size(), 2u);
    for (std::int32_t k = 0; k <= seg[0].Posledni; ++k)
      EXPECT_NEAR(seg[0].Body[k].Z, Terrain(seg[0].Body[k].X, seg[0].Body[k].Y), 1e-9);
    for (std::int32_t k = 0; k <= seg[1].Posledni; ++k)
      EXPECT_NEAR(seg[1].Body[k].Z, Interface(seg[1].Body[k].X, seg[1].Body[k].Y), 1e-9);
  }
  for (const auto& w : s.HPV1Rez)
    for (const TXYZPt& p : w.Body) EXPECT_NEAR(p.Z, Terrain(p.X, p.Y) - 2, 1e-9);

  // Developed: along segment i the terrain rises by (0.5 dx + 0.25 dy) / L per metre of station,
  // the interface by (0.4 dx + 0.25 dy) / L; the last segment starts at station 0.
  const TRezLinioveStavby r = RozvinRez(d_, s);
  ASSERT_EQ(r.RezVrstvy.size(), 2u);
  const double starts[] = {-std::hypot(10, 4), 0};
  for (std::size_t i = 0; i < 2; ++i) {
    const double dx = axis[i + 1].X - axis[i].X, dy = axis[i + 1].Y - axis[i].Y, l = std::hypot(dx, dy);
    const double slope[] = {(0.5 * dx + 0.25 * dy) / l, (0.4 * dx + 0.25 * dy) / l};
    const double z0[] = {Terrain(axis[i].X, axis[i].Y), Interface(axis[i].X, axis[i].Y)};
    for (std::size_t k = 0; k < 2; ++k) {
      const T2DPolygonLinioveStavby& p = r.RezVrstvy[i][k];
      ASSERT_GE(p.Posledni, 1);
      EXPECT_NEAR(p.Body[0].X, starts[i], 1e-9);
      EXPECT_NEAR(p.Body[static_cast<std::size_t>(p.Posledni)].X, starts[i] + l, 1e-9);
      for (std::int32_t j = 0; j <= p.Posledni; ++j)
        EXPECT_NEAR(p.Body[j].Y, z0[k] + slope[k] * (p.Body[j].X - starts[i]), 1e-9) << i << " " << k << " " << j;
    }
  }
  EXPECT_NEAR(r.PrvniStanice, starts[0], 1e-9);
  EXPECT_NEAR(r.PosledniStanice, std::hypot(1, 2), 1e-9);
  ASSERT_EQ(r.RezHPV1.size(), 2u);

  // A point structure on the line takes the model's values where it stands; beyond the axis's end
  // it stands on the last point and keeps its distance.
  const std::unique_ptr<TTRRariruNaLinii> na = VytvorBodovouNaLinii(folder_, d_, s, 5);
  ASSERT_TRUE(na);
  const double t = 5 / std::hypot(10, 4);
  const double x = -5 + 10 * t, y = -3 + 4 * t;
  EXPECT_NEAR(na->Bod.X, x, 1e-9);
  EXPECT_NEAR(na->Bod.Z, Terrain(x, y), 1e-9);
  EXPECT_NEAR(Mocnost(*na->Mocnosti, 1), 3 + 0.1 * x, 1e-9);
  EXPECT_NEAR(na->HPVVypoctova1, 2, 1e-9);
  EXPECT_EQ(na->PosunNaLinii, 5);
  EXPECT_EQ(na->Linie, &s);
  const std::unique_ptr<TTRRariruNaLinii> beyond = VytvorBodovouNaLinii(folder_, d_, s, 40);
  ASSERT_TRUE(beyond);
  EXPECT_NEAR(beyond->Bod.X, 6, 1e-12);
  EXPECT_NEAR(beyond->Bod.Y, 3, 1e-12);
  EXPECT_EQ(beyond->PosunNaLinii, 40);

  // An axis point outside the model: no heights and no section.
  AddAxisPoint(s, 30, 3);
  EXPECT_EQ(VyskyNaLinii(folder_, d_, s), kVyskyMimoModel);
  EXPECT_TRUE(s.Rezy.empty());
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(PlanarLayers, TheSectionOfATwoPointAxisIsHandedOverAsThePlanesInterfaces) {
  auto* s = new TTRLiniovaStavba(&d_);
  d_.LinioveStavby->Add(s);
  AddAxisPoint(*s, -6, 3);
  AddAxisPoint(*s, 6, -2);
  ASSERT_EQ(VyskyNaLinii(folder_, d_, *s), kVyskyOk);
  const std::unique_ptr<TQLProfilConnect> c = s->CreateProfilConnect();
  ASSERT_TRUE(c->Rozhrani2D);
  ASSERT_EQ(c->Rozhrani2D->GetCount(), 2);
  const double l = 13;  // hypot(12, 5)
  for (std::int32_t k = 0; k < 2; ++k) {
    const TQLRadaBodu* row = c->Rozhrani2D->GetRow(c->Rozhrani2D->GetBaseIndex() + k);
    ASSERT_GE(row->GetCount(), 2);
    for (std::int32_t j = row->GetBaseIndex(); j <= row->GetLastIndex(); ++j) {
      const TBodRady p = row->GetPoint(j);
      const double x = -6 + 12 * p.X / l, y = 3 - 5 * p.X / l;
      EXPECT_NEAR(p.Y, k == 0 ? Terrain(x, y) : Interface(x, y), 1e-9) << k << " " << p.X;
    }
    EXPECT_NEAR(row->GetPoint(row->GetLastIndex()).X, l, 1e-12);
  }
}

}  // namespace
