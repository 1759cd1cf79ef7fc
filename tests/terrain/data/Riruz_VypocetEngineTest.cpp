// The engine runs against the built terrain engine, loaded from its folder as the program loads
// it: generation of a sampled plane, heights inside and outside, surfaces from boreholes and a
// volume run whose cut is known in closed form.

#include "Atlas_Engine.h"
#include "EngineLoaded.h"
#include "Riruz_Config.h"
#include "Riruz_Stavby.h"
#include "Riruz_Vypocet.h"

#include <cmath>

using namespace velt::riruz;

namespace {

double Plane(double X, double Y) { return 0.5 * X + 0.25 * Y + 100; }

TEST_F(EngineLoaded, APlaneGeneratesAndAnswersItsHeights) {
  ASSERT_TRUE(AtlasEngine().LibraryLoaded());
  TTRData d;
  PlanePoints(d, Plane);
  TTRConfigData config;
  ASSERT_TRUE(GenerujTeren(folder_, d, &config)) << (boxes_.empty() ? "" : boxes_.front());
  EXPECT_TRUE(d.ModelVygenerovan);
  ASSERT_FALSE(d.Trojuhelniky.empty());
  // 2n - h - 2 triangles: 40 points, 22 of them on the hull.
  EXPECT_EQ(d.Trojuhelniky[0].size(), 2u * 40 - 22 - 2);
  for (const TTriangle3D& t : d.Trojuhelniky[0])
    for (const TXYZPt& p : t.P) ASSERT_NEAR(p.Z, Plane(p.X, p.Y), 1e-9);
  EXPECT_FALSE(d.Vrstevnice.empty());
  EXPECT_FALSE(d.SitRozhrani.empty() || d.SitRozhrani[0].empty());

  const THeightResult inside = HeightFromModel(folder_, TModel::Teren, 1.3, 2.7);
  ASSERT_EQ(inside.Outcome, THeightOutcome::Ok);
  EXPECT_NEAR(inside.Z, Plane(1.3, 2.7), 1e-9);
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(HeightFromModel(folder_, TModel::Teren, 50, 0).Outcome, THeightOutcome::Refused);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0], "Alespoň jedna z výšek není definována (bod leží mimo síť nebo v ostrově/obalu).");
}

// A height the engine refuses (an older file's, beyond what entry takes): the generation says in
// Czech what failed and why, and the data are refused by name before anything is written.
TEST_F(EngineLoaded, ARefusedGenerationSaysInCzechWhatFailed) {
  TTRData d;
  PlanePoints(d, Plane);
  static_cast<TTRBodTerenu*>(d.Body->GetItem(d.Body->GetBaseIndex() + 6))->Bod.Z = 5e9;
  EXPECT_EQ(SouradniceMimoRozsah(d), "Bod číslo 7 leží mimo rozsah souřadnic ±10 000 000 m: terén nelze generovat.");
  TTRConfigData config;
  EXPECT_FALSE(GenerujTeren(folder_, d, &config));
  EXPECT_FALSE(d.ModelVygenerovan);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0], "Interní chyba: generování terénu: poškozený soubor (číslo mimo rozsah nebo chybný záznam)");

  static_cast<TTRBodTerenu*>(d.Body->GetItem(d.Body->GetBaseIndex() + 6))->Bod.Z = Plane(0, 0);
  EXPECT_EQ(SouradniceMimoRozsah(d), "");
}

// Points that make no surface (a file read with an X scale of 0 puts them all on the line X = 0,
// two on one spot) are the user's data, not a fault of the program: the generation and the volume
// run say what the points lack, and keep no model.
TEST_F(EngineLoaded, PointsThatMakeNoSurfaceAreRefusedSayingWhatTheyLack) {
  const std::string need = " Plocha potřebuje nejméně tři body, které neleží na jedné přímce: ";
  const struct {
    std::vector<TXYPt> points;
    std::string message;
  } cases[] = {
      {{{0, 1}, {0, 2}, {0, 2}, {0, 7.5}},
       "Terén nelze generovat: všechny body terénu a vrty leží na jedné přímce." + need + "chybí bod mimo tuto přímku."},
      {{{3, 4}, {3, 4}, {5, 4}},
       "Terén nelze generovat: body terénu a vrty leží jen ve dvou místech." + need +
           "chybí bod mimo přímku, která je spojuje."},
      {{{1.5, -2}}, "Terén nelze generovat: všechny body terénu a vrty leží v jednom místě (X 1.50, Y -2.00)." + need +
                        "chybí dva body v jiných místech."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    boxes_.clear();
    TTRData d;
    std::int32_t n = 0;
    for (const TXYPt& p : c.points) {
      auto* b = new TTRBodTerenu(&d);
      b->Cislo = ++n;
      b->Bod = {p.X, p.Y, 10};
      d.Body->Add(b);
    }
    TTRConfigData config;
    EXPECT_FALSE(GenerujTeren(folder_, d, &config));
    EXPECT_FALSE(d.ModelVygenerovan);
    EXPECT_EQ(boxes_, std::vector<std::string>{c.message});
  }

  TTRData d;
  PlanePoints(d, Plane);
  TTRConfigData config;
  ASSERT_TRUE(GenerujTeren(folder_, d, &config)) << (boxes_.empty() ? "" : boxes_.front());
  boxes_.clear();
  TTRKubaturyData k(&d);
  for (std::int32_t i = 1; i <= 3; ++i) {
    auto* b = new TTRBodTerenu(&k);
    b->Cislo = i;
    b->Bod = {-7.0 + i, -4.0 + 2 * i, 100};
    k.Body->Add(b);
  }
  EXPECT_FALSE(GenerujKubatury(folder_, k));
  EXPECT_FALSE(k.ModelVygenerovan);
  EXPECT_EQ(boxes_, std::vector<std::string>{"Kubatury nelze spočítat: všechny body upraveného terénu leží na jedné "
                                             "přímce." + need + "chybí bod mimo tuto přímku."});
}

TEST_F(EngineLoaded, BoreholesGiveTheInterfaceAndALoweredTerrainCutsDTimesA) {
  TTRData d;
  d.PridejVrstvu();  // the terrain and one interface
  ASSERT_EQ(d.PocetVrstev(), 2);
  PlanePoints(d, Plane);
  for (auto [n, x, y] : {std::tuple{1, -7.0, -4.0}, std::tuple{2, 7.0, 4.0}}) {
    auto* v = new TTRVrt(&d, d.PocetVrstev());
    v->Cislo = n;
    v->Bod = {x, y, Plane(x, y)};
    v->Hloubka = 10;
    v->Mocnosti->SetValue(1, 3.0);
    d.Vrty->Add(v);
  }
  TTRConfigData config;
  config.CtvercovaSit->Krok = 2;  // the modified terrain's grid keeps it
  ASSERT_TRUE(GenerujTeren(folder_, d, &config)) << (boxes_.empty() ? "" : boxes_.front());
  ASSERT_GE(d.Trojuhelniky.size(), 2u);
  ASSERT_FALSE(d.Trojuhelniky[1].empty());
  // Both boreholes put the interface 3 m below the surface: so does the interpolation.
  for (const TTriangle3D& t : d.Trojuhelniky[1])
    for (const TXYZPt& p : t.P) ASSERT_NEAR(p.Z, Plane(p.X, p.Y) - 3, 1e-9);

  // The same points lowered by 1 m: a cut of 1 m over the hull's 14 x 8 m.
  TTRKubaturyData k(&d);
  std::int32_t n = 0;
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 5; ++j) {
      auto* b = new TTRBodTerenu(&k);
      b->Cislo = ++n;
      const double x = -7 + 2 * i, y = -4 + 2 * j;
      b->Bod = {x, y, Plane(x, y) - 1};
      k.Body->Add(b);
    }
  ASSERT_TRUE(GenerujKubatury(folder_, k)) << (boxes_.empty() ? "" : boxes_.front());
  ASSERT_GE(k.Vrstvy->GetCount(), 1);
  double cut = 0, fill = 0;
  for (std::int32_t i = k.Vrstvy->GetBaseIndex(); i <= k.Vrstvy->GetLastIndex(); ++i) {
    const auto* v = static_cast<const TTRKubaturyVrstva*>(k.Vrstvy->GetItem(i));
    cut += v->Vytezeno;
    fill += v->Nasypano;
  }
  EXPECT_NEAR(cut, -112.0, 1e-6);
  EXPECT_NEAR(fill, 0.0, 1e-6);
  EXPECT_TRUE(k.ModelVygenerovan);
  EXPECT_FALSE(k.Trojuhelniky.empty());
  // The modified terrain's own grid and contours, 1 m below the base terrain's: the grid along
  // the multiples of the terrain's grid step, the contours at multiples of its contour step.
  ASSERT_FALSE(k.SitPovrchu.empty());
  for (const TPole3DBodu& line : k.SitPovrchu) {
    ASSERT_GE(line.size(), 2u);
    const bool alongY = line.front().X == line.back().X;
    const double along = alongY ? line.front().X : line.front().Y;
    EXPECT_NEAR(std::remainder(along, 2.0), 0, 1e-9) << along;
    for (const TXYZPt& p : line) {
      EXPECT_EQ(alongY ? p.X : p.Y, along);
      EXPECT_NEAR(p.Z, Plane(p.X, p.Y) - 1, 1e-9) << p.X << " " << p.Y;
    }
  }
  ASSERT_FALSE(k.Vrstevnice.empty());
  for (const TTRPolygonVrstevnice& line : k.Vrstevnice)
    for (const TXYZPt& p : line.Body) {
      EXPECT_NEAR(std::remainder(p.Z, 0.5), 0, 1e-9) << p.Z;
      EXPECT_NEAR(p.Z, Plane(p.X, p.Y) - 1, 1e-9) << p.X << " " << p.Y;
    }
  const THeightResult h = HeightFromModel(folder_, TModel::Kubatury, 0.5, 0.5);
  ASSERT_EQ(h.Outcome, THeightOutcome::Ok);
  EXPECT_NEAR(h.Z, Plane(0.5, 0.5) - 1, 1e-9);
}

}  // namespace

TEST_F(EngineLoaded, HeightsOfEverySurfaceAtAPointFollowPlanarLayers) {
  // Three layers whose thicknesses at the four corner boreholes are linear in x (and constant):
  // the boreholes' linear interpolation gives planes, and the water 1.2 m below the terrain.
  TTRData d;
  d.SetPocetVrstev(3);
  d.HPV1 = true;
  PlanePoints(d, Plane);
  auto t1 = [](double X) { return 2 + 0.1 * X; };
  std::int32_t n = 0;
  for (auto [x, y] : {std::pair{-7.0, -4.0}, std::pair{7.0, -4.0}, std::pair{7.0, 4.0}, std::pair{-7.0, 4.0}}) {
    auto* v = new TTRVrt(&d, d.PocetVrstev());
    v->Cislo = ++n;
    v->Bod = {x, y, Plane(x, y)};
    v->Hloubka = 10;
    v->HPVVypoctova1 = 1.2;
    v->Mocnosti->SetValue(1, t1(x));
    v->Mocnosti->SetValue(2, 1.5);
    d.Vrty->Add(v);
  }
  TTRConfigData config;
  ASSERT_TRUE(GenerujTeren(folder_, d, &config)) << (boxes_.empty() ? "" : boxes_.front());
  for (auto [x, y] : {std::pair{1.3, 2.7}, std::pair{-6.5, -3.9}, std::pair{0.0, 0.0}}) {
    TVyskyVBode v;
    ASSERT_EQ(VyskyModelu(folder_, x, y, 3, true, false, v), kVyskyOk) << x << " " << y;
    EXPECT_NEAR(v.Z, Plane(x, y), 1e-9);
    ASSERT_EQ(v.Mocnosti.size(), 2u);
    EXPECT_NEAR(v.Mocnosti[0], t1(x), 1e-9) << x << " " << y;
    EXPECT_NEAR(v.Mocnosti[1], 1.5, 1e-9);
    EXPECT_NEAR(v.HPVVypoctova1, 1.2, 1e-9);
    EXPECT_EQ(v.HPVVypoctova2, 0);
  }
  TVyskyVBode v;
  EXPECT_EQ(VyskyModelu(folder_, 50, 0, 3, true, false, v), kVyskyMimoModel);
  // A document with more layers than the model has surfaces has no heights for them.
  EXPECT_EQ(VyskyModelu(folder_, 0, 0, 5, false, false, v), kVyskyChybaModelu);
  EXPECT_TRUE(boxes_.empty());
}
