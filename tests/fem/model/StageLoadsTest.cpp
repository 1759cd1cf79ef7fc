// The mesh-level data of a stage for the solver input, on a generated mesh of two layers over
// 0..20 m (the terrain at 0, a layer boundary at -4, the world bottom at -10): surcharge, anchor and
// water loads checked against closed forms, generated supports, node status, terrain nodes,
// geo-reinforcement pieces, line-support reactions, constraint lists and the unloading test.

#include "Brenzo_Base.h"
#include "Brenzo_StageLoads.h"
#include "KVMessage.h"
#include "ModelTestSupport.h"
#include "QL_Zeminy.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kDeg = std::numbers::pi / 180;

struct Sum {
  double Fx = 0, Fy = 0, Mx = 0;  // Mx: the sum of Fy × x
  std::size_t Count = 0;
};
Sum Total(const TBrenzoZatizeniArray& Loads) {
  Sum s;
  for (const TBrenzoZatizeni& z : Loads) {
    s.Fx += z.Fx;
    s.Fy += z.Fy;
    s.Mx += z.Fy * z.X;
    ++s.Count;
  }
  return s;
}

std::vector<std::string> Messages(TBrenzoFaze& Stage) {
  std::vector<std::string> out;
  std::int32_t count = 0;
  Stage.ChybyVstupu->get_Count(&count);
  for (std::int32_t i = 0; i < count; ++i) {
    std::u16string t;
    Stage.ChybyVstupu->get_Text(i, &t);
    std::string s;
    for (char16_t c : t) {
      if (c < 0x80) {
        s += static_cast<char>(c);
      } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
      } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
      }
    }
    out.push_back(s);
  }
  return out;
}

class StageLoads : public ::testing::Test {
 protected:
  TBrenzoBase doc;
  TQLZemina* upper = nullptr;
  TQLZemina* lower = nullptr;

  void SetUp() override {
    modeltest::InstallCzechTexts({{&BrenzoBaseTextBase, &BrenzoBaseCzechTexts()}});
    ProgramVariant = 1;
    velt::SetMessageBoxAnswerer([](const velt::TMessageRequest&) { return velt::mrYes; });
    doc.XMin = doc.GetRozhrani()->XMin = 0;
    doc.XMax = doc.GetRozhrani()->XMax = 20;
    doc.YMin = -10;
    std::int32_t index = -1;
    upper = new TQLZemina();
    doc.SetZemina(index, upper);
    index = -1;
    lower = new TQLZemina();
    doc.SetZemina(index, lower);
    AddInterface(0, upper);
    AddInterface(-4, lower);
    doc.ProfilChanged();  // the stages take the interfaces over
    doc.YMin = -10;       // which has moved the world bottom
    doc.TopologyChanged(true, true);
    ASSERT_TRUE(doc.GenerateMesh());
    ASSERT_GT(Mesh().MeshNodes.size(), 20u);
    ASSERT_EQ(doc.YMin, -10);
  }
  void TearDown() override {
    velt::SetMessageBoxAnswerer(nullptr);
    modeltest::RemoveCzechTexts();
  }

  void AddInterface(double Y, TQLZemina* Soil) {
    auto* row = new TQLRozhrani2D(doc.XMin, doc.XMax);
    row->Clear();
    for (const TBodRady& p : {MakeBodRady(true, doc.XMin, Y), MakeBodRady(true, doc.XMax, Y)}) row->Add(&p);
    row->Zemina = Soil;
    doc.GetRozhrani()->Add(row);
  }

  velt::fem::TQMKData& Mesh() { return *doc.SitData; }
  TBrenzoFaze& Stage(std::int32_t S) { return *doc.GetFaze(S); }
  std::int32_t RegionAt(const TXYPt& P) {
    for (std::int32_t r = 0; r < Mesh().Regions->GetCount(); ++r)
      if (Mesh().PointInRegion(r, P.X, P.Y) == 1) return r;
    return -1;
  }

  TBrenzoPritizeni* Surcharge(std::int32_t Typ, double X1, double X2, double Q1, double Q2, double Sklon = 0,
                              bool OnInterface = false) {
    auto* s = new TBrenzoPritizeni();
    s->Typ = Typ;
    s->X1 = X1;
    s->X2 = X2;
    s->Z1 = s->Z2 = 0;
    s->Vel1 = Q1;
    s->Vel2 = Q2;
    s->Sklon = Sklon;
    s->ChytatNaRozhrani = OnInterface;
    s->Rozhrani = 0;
    return s;
  }

  // The corner nodes on the terrain from X1 to X2 with both ends: where the mesh edges cut the load.
  std::vector<double> TerrainCuts(double X1, double X2) {
    std::vector<double> xs{X1, X2};
    std::vector<bool> mid(Mesh().MeshNodes.size(), false);
    for (const velt::fem::TEdge& e : Mesh().Edges)
      if (e.MidNode >= 0) mid[static_cast<std::size_t>(e.MidNode)] = true;
    for (std::size_t n = 0; n < Mesh().MeshNodes.size(); ++n) {
      const TXYPt p = Mesh().MeshNodes[n];
      if (!mid[n] && std::fabs(p.Y) < 1e-9 && p.X > X1 + 1e-6 && p.X < X2 - 1e-6) xs.push_back(p.X);
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end(), [](double A, double B) { return std::fabs(A - B) <= 1e-6; }), xs.end());
    return xs;
  }

  void SetWaterTable(TBrenzoFaze& S, double H) {
    TQLVoda2D& water = S.GetVoda();
    water.TypVody = 1;
    water.HPV = TQLRadaBodu::CreateAtHeight(0, 20, H);
  }
};

// A strip q over [x1, x2] adds up to q × length, acting at the middle; inclined by β it splits into
// −R sin β and −R cos β. On the terrain interface the same load comes out.
TEST_F(StageLoads, AStripSurchargeSumsToItsResultant) {
  struct Case {
    double Sklon;
    bool OnInterface;
  };
  for (const Case c : {Case{0, false}, Case{30, false}, Case{0, true}}) {
    SCOPED_TRACE(c.Sklon);
    Stage(1).Pritizeni->Clear();
    Stage(1).Pritizeni->Add(Surcharge(TBrenzoPritizeni::kPasove, 5, 11, 10, 0, c.Sklon, c.OnInterface));
    TBrenzoZatizeniArray loads, unplaced;
    Stage(1).PritizeniNaZatizeni(0, loads, true, unplaced);
    EXPECT_TRUE(unplaced.empty());
    EXPECT_GE(loads.size(), 3u);
    const Sum s = Total(loads);
    EXPECT_NEAR(s.Fx, -60 * std::sin(c.Sklon * kDeg), 1e-9);
    EXPECT_NEAR(s.Fy, -60 * std::cos(c.Sklon * kDeg), 1e-9);
    EXPECT_NEAR(s.Mx / s.Fy, 8.0, 1e-9);
    for (const TBrenzoZatizeni& z : loads) {
      EXPECT_GT(z.Prvek, 0);
      EXPECT_EQ(z.Zdroj, 0);
      EXPECT_LE(Mesh().ElementOutline(z.Prvek - 1)->ContainsPoint({z.X, z.Y}), 1) << z.X;
    }
  }
}

// On an inclined interface a load given per horizontal metre is scaled by the slope's cosine
// along the slope: q × the horizontal extent in all, acting on the interface.
TEST_F(StageLoads, ASurchargeOnAnInclinedInterfaceKeepsItsHorizontalResultant) {
  TQLRozhrani2D& row = *Stage(1).GetRozhrani().GetItem(Stage(1).GetRozhrani().GetBaseIndex() + 1);
  row.SetPointY(row.GetBaseIndex(), -3);
  row.SetPointY(row.GetLastIndex(), -5);
  TBrenzoPritizeni* s = Surcharge(TBrenzoPritizeni::kLichobeznikove, 4, 12, 10, 30, 0, true);
  s->Rozhrani = 1;
  Stage(1).Pritizeni->Add(s);
  TBrenzoZatizeniArray loads, unplaced;
  Stage(1).PritizeniNaZatizeni(0, loads, true, unplaced);
  loads.insert(loads.end(), unplaced.begin(), unplaced.end());
  const Sum total = Total(loads);
  EXPECT_NEAR(total.Fy, -(10 + 30) * 8 / 2.0, 1e-9);
  EXPECT_NEAR(total.Fx, 0, 1e-12);
  EXPECT_NEAR(total.Mx / total.Fy, 4 + 8 * (10 + 60) / (3.0 * 40), 1e-9);
  for (const TBrenzoZatizeni& z : loads) EXPECT_NEAR(z.Y, -3 - 0.1 * z.X, 1e-9) << z.X;
}

// Each piece between consecutive terrain nodes carries (qa + qb)|ab|/2 with its resultant at
// t = (qa + 2qb)/(3(qa + qb)) from its start, as two loads inside the piece (its edge point loads).
TEST_F(StageLoads, ATrapezoidGivesEachSegmentItsTrapezoidResultant) {
  Stage(1).Pritizeni->Add(Surcharge(TBrenzoPritizeni::kLichobeznikove, 2, 14, 0, 30));
  TBrenzoZatizeniArray loads, unplaced;
  Stage(1).PritizeniNaZatizeni(0, loads, true, unplaced);
  const std::vector<double> cuts = TerrainCuts(2, 14);
  // The first piece starts at zero: it still carries a load, acting at two thirds.
  ASSERT_EQ(loads.size(), 2 * (cuts.size() - 1));
  const auto q = [](double X) { return 30 * (X - 2) / 12; };
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    const double a = cuts[i], b = cuts[i + 1], qa = q(a), qb = q(b);
    const Sum piece = Total({loads[2 * i], loads[2 * i + 1]});
    EXPECT_NEAR(piece.Fy, -(qa + qb) * (b - a) / 2, 1e-9) << i;
    EXPECT_NEAR(piece.Mx / piece.Fy, a + (qa + 2 * qb) / (3 * (qa + qb)) * (b - a), 1e-9) << i;
    for (const TBrenzoZatizeni& z : {loads[2 * i], loads[2 * i + 1]}) {
      EXPECT_GT(z.X, a);
      EXPECT_LT(z.X, b);
      EXPECT_NEAR(z.Y, 0, 1e-12);
    }
  }
  // The whole: 180 kN/m at two thirds of the 12 m.
  const Sum s = Total(loads);
  EXPECT_NEAR(s.Fy, -180, 1e-9);
  EXPECT_NEAR(s.Mx / s.Fy, 10, 1e-9);
}

TEST_F(StageLoads, ATrapezoidThroughZeroGivesTwoOppositeResultantsMeetingAtTheMiddle) {
  Stage(1).Pritizeni->Add(Surcharge(TBrenzoPritizeni::kLichobeznikove, 4, 12, 10, -10));
  TBrenzoZatizeniArray loads, unplaced;
  Stage(1).PritizeniNaZatizeni(0, loads, true, unplaced);
  TBrenzoZatizeniArray down, up;
  for (const TBrenzoZatizeni& z : loads) {
    ASSERT_TRUE(std::isfinite(z.X) && std::isfinite(z.Fy));
    (z.Fy < 0 ? down : up).push_back(z);
    EXPECT_TRUE(z.Fy < 0 ? z.X <= 8 : z.X >= 8) << z.X;
  }
  const Sum d = Total(down), u = Total(up);
  EXPECT_NEAR(d.Fy, -20, 1e-9);  // 10 × 4 / 2
  EXPECT_NEAR(u.Fy, 20, 1e-9);
  EXPECT_NEAR(d.Mx / d.Fy, 4 + 4.0 / 3, 1e-9);
  EXPECT_NEAR(u.Mx / u.Fy, 12 - 4.0 / 3, 1e-9);
}

// A point load acts where it stands; a zero strip has no point of action and adds nothing.
TEST_F(StageLoads, PointLoadsAndZeroStrips) {
  Stage(1).Pritizeni->Add(Surcharge(TBrenzoPritizeni::kPrimkove, 5, 0, 50, 0, 90));
  Stage(1).Pritizeni->Add(Surcharge(TBrenzoPritizeni::kPasove, 2, 9, 0, 0));
  Stage(1).Pritizeni->Add(Surcharge(TBrenzoPritizeni::kPrimkove, 7, 0, 40, 0, 0, true));
  TBrenzoZatizeniArray loads, unplaced;
  Stage(1).PritizeniNaZatizeni(0, loads, true, unplaced);
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_NEAR(loads[0].Fx, -50, 1e-9);
  EXPECT_NEAR(loads[0].Fy, 0, 1e-9);
  EXPECT_DOUBLE_EQ(loads[0].X, 5);
  EXPECT_NEAR(loads[1].Fy, -40, 1e-9);
  EXPECT_EQ(loads[1].Zdroj, 2);
  EXPECT_TRUE(Messages(Stage(1)).empty());

  Stage(1).Pritizeni->Add(Surcharge(7, 5, 0, 50, 0));
  EXPECT_THROW(Stage(1).PritizeniNaZatizeni(0, loads, true, unplaced), EVeltException);
  EXPECT_THROW(Stage(1).PritizeniNaZatizeni(2, loads, true, unplaced), EVeltException);
}

// A load that finds no element is reported and kept with element 0; one of a removed surcharge is
// reported and dropped.
TEST_F(StageLoads, LoadsOffTheMeshAreReportedNeverLostSilently) {
  TBrenzoPritizeni* above = Surcharge(TBrenzoPritizeni::kPrimkove, 5, 0, 50, 0);
  above->Z1 = 3;
  Stage(1).AddPritizeni(above);
  TBrenzoZatizeniArray loads, unplaced;
  Stage(1).PritizeniNaZatizeni(0, loads, true, unplaced);
  EXPECT_TRUE(loads.empty());
  ASSERT_EQ(unplaced.size(), 1u);
  EXPECT_EQ(unplaced[0].Prvek, 0);
  EXPECT_NEAR(unplaced[0].Fy, -50, 1e-9);
  const std::vector<std::string> first = Messages(Stage(1));
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].rfind("Přitížení č. 1 není umístěno na aktivní prvky (náhr. břemeno x=", 0), 0u) << first[0];

  doc.AddFaze();
  Stage(2).DeletePritizeni(1);
  loads.clear();
  unplaced.clear();
  Stage(2).PritizeniNaZatizeni(0, loads, true, unplaced);
  EXPECT_TRUE(loads.empty());
  EXPECT_TRUE(unplaced.empty());
  const std::vector<std::string> second = Messages(Stage(2));
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].rfind("Odtěžované přítíž. č. 1 není umístěno", 0), 0u) << second[0];
  std::int32_t kind = 0;
  Stage(2).ChybyVstupu->get_Kind(0, &kind);
  EXPECT_EQ(kind, 1);
}

// In stage 2 an unchanged copy adds nothing, a deleted surcharge the negative of its stage-1 loads
// and a copy with its own magnitudes the difference; the safety factor takes every load whole.
TEST_F(StageLoads, LaterStressStagesAddOnlyWhatChanged) {
  Stage(1).AddPritizeni(Surcharge(TBrenzoPritizeni::kPasove, 1, 5, 10, 0));
  Stage(1).AddPritizeni(Surcharge(TBrenzoPritizeni::kPasove, 6, 10, 20, 0));
  Stage(1).AddPritizeni(Surcharge(TBrenzoPritizeni::kPasove, 12, 18, 5, 0));
  doc.AddFaze();
  TBrenzoPritizeni& changed = *Stage(2).Pritizeni->GetItem(3);
  changed.Vel1 = 8;
  changed.ZmenaPritizeni = true;
  Stage(2).DeletePritizeni(2);

  TBrenzoZatizeniArray stage1, unplaced;
  Stage(1).PritizeniNaZatizeni(0, stage1, true, unplaced);
  TBrenzoZatizeniArray removedBefore;
  for (const TBrenzoZatizeni& z : stage1)
    if (z.Zdroj == 1) removedBefore.push_back(z);

  TBrenzoZatizeniArray stage2;
  Stage(2).PritizeniNaZatizeni(0, stage2, true, unplaced);
  TBrenzoZatizeniArray removed, raised;
  for (const TBrenzoZatizeni& z : stage2) {
    EXPECT_GE(z.X, 6 - 1e-9);  // nothing from the unchanged strip over 1..5
    (z.X <= 10 ? removed : raised).push_back(z);
  }
  ASSERT_EQ(removed.size(), removedBefore.size());
  for (std::size_t i = 0; i < removed.size(); ++i) {
    EXPECT_NEAR(removed[i].Fy, -removedBefore[i].Fy, 1e-9);
    EXPECT_DOUBLE_EQ(removed[i].X, removedBefore[i].X);
    EXPECT_EQ(removed[i].Prvek, removedBefore[i].Prvek);
  }
  EXPECT_NEAR(Total(removed).Fy, 80, 1e-9);
  EXPECT_NEAR(Total(raised).Fy, -3 * 6, 1e-9);
  EXPECT_TRUE(unplaced.empty());

  TBrenzoZatizeniArray whole;
  Stage(2).PritizeniNaZatizeni(1, whole, true, unplaced);
  EXPECT_NEAR(Total(whole).Fy, -(10 * 4 + 8 * 6), 1e-9);
}

// The prestress per metre h = P / spacing acts at the head: h cos α, −h sin α.
TEST_F(StageLoads, AnchorPrestressActsAtItsHead) {
  auto* anchor = modeltest::NewAnchor();
  anchor->Hlava = {0.5, -2};
  anchor->Sklon = 30;
  anchor->Delka = 6;
  anchor->Predpeti = 100;
  anchor->Rozestup = 2;
  anchor->CalcKonec();
  Stage(1).Kotvy->Add(anchor);
  auto* strut = modeltest::NewAnchor();
  strut->Druh = TBrenzoKotva::kRozpera;
  strut->Hlava = {3, -1};
  Stage(1).Kotvy->Add(strut);
  auto* outside = modeltest::NewAnchor();
  outside->Hlava = {5, 2};
  Stage(1).Kotvy->Add(outside);
  TBrenzoZatizeniArray loads, unplaced;
  Stage(1).KotvyNaZatizeni(loads, unplaced);
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_NEAR(loads[0].Fx, 50 * std::cos(30 * kDeg), 1e-9);
  EXPECT_NEAR(loads[0].Fy, -25, 1e-9);
  EXPECT_EQ(loads[0].Zdroj, -1);
  EXPECT_DOUBLE_EQ(loads[0].X, 0.5);
  EXPECT_LE(Mesh().ElementOutline(loads[0].Prvek - 1)->ContainsPoint({0.5, -2}), 1);
  ASSERT_EQ(unplaced.size(), 1u);
  const std::vector<std::string> messages = Messages(Stage(1));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("Přitížení od kotvy č. 3 není umístěno", 0), 0u) << messages[0];
}

// Water 2 m over the terrain presses 20 kPa on all 20 m of it; an unchanged table in stage 2 adds
// nothing, one raised by 1 m adds 10 kPa, and the safety factor takes the whole pressure.
TEST_F(StageLoads, WaterOnTheTerrainLoadsItsChange) {
  SetWaterTable(Stage(1), 2);
  Stage(1).VytvorStatusUzlu(nullptr);
  TBrenzoZatizeniArray loads, unplaced;
  Stage(1).VodaNaZatizeni(0, loads, unplaced);
  EXPECT_NEAR(Total(loads).Fy, -400, 1e-9);
  EXPECT_NEAR(Total(loads).Fx, 0, 1e-9);
  EXPECT_NEAR(Total(loads).Mx / Total(loads).Fy, 10, 1e-9);
  EXPECT_TRUE(unplaced.empty());

  doc.AddFaze();
  SetWaterTable(Stage(2), 2);
  Stage(2).VytvorStatusUzlu(nullptr);
  loads.clear();
  Stage(2).VodaNaZatizeni(0, loads, unplaced);
  EXPECT_TRUE(loads.empty());
  SetWaterTable(Stage(2), 3);
  Stage(2).VodaNaZatizeni(0, loads, unplaced);
  EXPECT_NEAR(Total(loads).Fy, -200, 1e-9);
  loads.clear();
  Stage(2).VodaNaZatizeni(1, loads, unplaced);
  EXPECT_NEAR(Total(loads).Fy, -600, 1e-9);
}

// With the upper layer dug out on the right of x = 10, the terrain steps down there: the water
// (table at +1) presses 10 kPa on the left part, 50 kPa on the pit's bottom and from 10 to 50 kPa
// on the 4 m wall, pushing it to the left, into the soil.
TEST_F(StageLoads, WaterFollowsTheTerrainOfTheActiveModelDownAWall) {
  // The regions laid out by hand: the upper layer in two halves over the lower one.
  velt::fem::TQMKData& mesh = Mesh();
  mesh.ClearData();
  mesh.AddRegion(*NewXYPtList(std::vector<TXYPt>{{0, -4}, {10, -4}, {10, 0}, {0, 0}}));
  mesh.AddRegion(*NewXYPtList(std::vector<TXYPt>{{10, -4}, {20, -4}, {20, 0}, {10, 0}}));
  mesh.AddRegion(*NewXYPtList(std::vector<TXYPt>{{0, -10}, {20, -10}, {20, -4}, {0, -4}}));
  ASSERT_TRUE(mesh.Correct(nullptr));
  mesh.RebuildPolylines();
  ASSERT_TRUE(mesh.Generate(nullptr));
  Stage(1).Oblasti->Clear();
  for (std::int32_t r = 0; r < mesh.Regions->GetCount(); ++r) {
    auto* region = new TBrenzo_Oblast();
    region->Zemina = upper;
    Stage(1).Oblasti->Add(region);
  }
  const std::int32_t pit = RegionAt({15, -1});
  ASSERT_GE(pit, 0);
  ASSERT_NE(pit, RegionAt({5, -1}));
  Stage(1).Oblasti->GetItem(pit)->Aktivni = TBrenzo_Oblast::kNeaktivni;
  Stage(1).VytvorStatusUzlu(nullptr);
  TLongintList terrain;
  Stage(1).NajdiUzlyTerenu(terrain);
  ASSERT_GT(terrain.GetCount(), 4);
  for (std::int32_t i = terrain.GetBaseIndex(); i <= terrain.GetLastIndex(); ++i) {
    const TXYPt p = Mesh().MeshNodes[terrain.GetValue(i)];
    EXPECT_TRUE(p.X < 10 - 1e-9 ? std::fabs(p.Y) < 1e-9 : p.X > 10 + 1e-9 ? std::fabs(p.Y + 4) < 1e-9 : true) << p.X;
    EXPECT_TRUE(Stage(1).StatusUzlu[terrain.GetValue(i)].AktivniOblast);
  }
  SetWaterTable(Stage(1), 1);
  TBrenzoZatizeniArray loads, unplaced;
  Stage(1).VodaNaZatizeni(0, loads, unplaced);
  EXPECT_TRUE(unplaced.empty());
  TBrenzoZatizeniArray wall;
  for (const TBrenzoZatizeni& z : loads)
    if (std::fabs(z.X - 10) < 1e-9) wall.push_back(z);
  EXPECT_NEAR(Total(wall).Fx, -120, 1e-9);
  EXPECT_NEAR(Total(wall).Fy, 0, 1e-9);
  EXPECT_NEAR(Total(loads).Fx, -120, 1e-9);
  EXPECT_NEAR(Total(loads).Fy, -100 - 500, 1e-9);
  // The wall's resultant acts at the centroid of the trapezoid 10..50 kPa: 4 × (10 + 100)/(3 × 60)
  // below its top.
  double moment = 0;
  for (const TBrenzoZatizeni& z : wall) moment += z.Fx * z.Y;
  EXPECT_NEAR(moment / Total(wall).Fx, -4.0 * 110 / 180, 1e-9);
}

TEST_F(StageLoads, SupportsAreGeneratedAlongTheBottomAndTheSides) {
  Stage(1).GenerujPodepreni(*Stage(1).PodepreniGener);
  const TBrenzoPodepreniList& list = *Stage(1).PodepreniGener;
  std::size_t expected = 0;
  for (const TXYPt& p : Mesh().MeshNodes)
    if (std::fabs(p.Y + 10) < 1e-9 || std::fabs(p.X) < 1e-9 || std::fabs(p.X - 20) < 1e-9) ++expected;
  ASSERT_EQ(static_cast<std::size_t>(list.GetCount()), expected);
  bool corner = false;
  for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i) {
    const TBrenzoPodepreni& s = *list.GetItem(i);
    const TXYPt p = Mesh().MeshNodes.at(static_cast<std::size_t>(s.Uzel));
    const bool bottom = std::fabs(p.Y + 10) < 1e-9;
    EXPECT_TRUE(s.Sx);
    EXPECT_EQ(s.Sz, bottom) << p.X << " " << p.Y;
    EXPECT_FALSE(s.Oy);
    EXPECT_EQ(s.Typ, TBrenzoPodepreni::kPevne);
    if (std::fabs(p.X) < 1e-9 && bottom) corner = true;
  }
  EXPECT_TRUE(corner);
  // Generating again replaces the list.
  Stage(1).GenerujPodepreni(*Stage(1).PodepreniGener);
  EXPECT_EQ(static_cast<std::size_t>(list.GetCount()), expected);
}

TEST_F(StageLoads, TheNodeStatusKnowsRegionsSupportsAndPositions) {
  const std::int32_t top = RegionAt({5, -1});
  Stage(1).Oblasti->GetItem(top)->Aktivni = TBrenzo_Oblast::kNeaktivni;
  Stage(1).GenerujPodepreni(*Stage(1).PodepreniGener);
  std::vector<std::string> shown;
  velt::fem::SetBrenzoProgressHandler([&](const std::string&, const std::string& Text, bool Closed) {
    if (!Closed && !Text.empty()) shown.push_back(Text);
  });
  {
    velt::fem::TBrenzoProgress progress("status");
    Stage(1).VytvorStatusUzlu(&progress);
  }
  velt::fem::SetBrenzoProgressHandler(nullptr);
  const auto count = static_cast<std::int32_t>(Mesh().MeshNodes.size());
  ASSERT_EQ(Stage(1).StatusUzlu.size(), static_cast<std::size_t>(count));
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), "Status bodů... (0 z " + std::to_string(count - 1) + ")");
  EXPECT_EQ(shown.size(), static_cast<std::size_t>((count + 499) / 500));
  for (std::int32_t n = 0; n < count; ++n) {
    const TStatusUzlu& s = Stage(1).StatusUzlu[n];
    const TXYPt p = Mesh().MeshNodes[n];
    EXPECT_EQ(s.Podepreny != 0, std::fabs(p.Y + 10) < 1e-9 || std::fabs(p.X) < 1e-9 || std::fabs(p.X - 20) < 1e-9);
    // The node sits at its position in the first triangle holding it.
    const std::int32_t corner = Mesh().TriangleCornerOfNode(n);
    EXPECT_EQ(s.PoziceVPrvku, corner);
    EXPECT_EQ(s.Oblast, Mesh().RegionOfNode(n));
    // Nodes of the layer boundary belong to the first region that holds them.
    EXPECT_EQ(s.AktivniOblast != 0, s.Oblast != top);
    EXPECT_EQ(s.Volny, 0);
  }
}

// Pieces of a geo-reinforcement between mesh edges chain their free nodes from the item's head
// node to its end node, each numbered from the document's counter; the copy in the next stage
// takes them over.
TEST_F(StageLoads, AGeoReinforcementIsCutIntoChainedPieces) {
  auto* g = modeltest::NewAnchor();
  g->Druh = TBrenzoKotva::kGeovyztuha;
  g->Hlava = {1.3, -2.1};
  g->Delka = 9;
  g->Sklon = 0;
  g->NaRozhrani = false;
  g->CalcKonec();
  Stage(1).AddKotva(g);
  auto* tiny = modeltest::NewAnchor();
  tiny->Druh = TBrenzoKotva::kGeovyztuha;
  tiny->Hlava = {15.01, -7.01};
  tiny->Delka = 0.01;  // the least its field takes
  tiny->NaRozhrani = false;
  tiny->CalcKonec();
  Stage(1).AddKotva(tiny);
  doc.AddFaze();
  const std::int32_t counter = doc.PocitadloKotev;
  TBrenzoKotva& item = *Stage(1).Kotvy->GetItem(1);
  Stage(1).KotvyNaVolnePrvky();
  const TInfoFreeElemChildArr& pieces = item.Prvky;
  ASSERT_GE(pieces.size(), 3u);
  EXPECT_EQ(doc.PocitadloKotev, counter + static_cast<std::int32_t>(pieces.size()));
  EXPECT_EQ(pieces.front().UzelZac, item.UzelHlavy);
  EXPECT_EQ(pieces.back().UzelKon, item.UzelKonce);
  double length = 0;
  std::vector<std::int32_t> nodes{pieces.front().UzelZac};
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_EQ(pieces[i].Cislo, counter + static_cast<std::int32_t>(i) + 1);
    EXPECT_EQ(pieces[i].IndexPolozky, 0);
    if (i > 0) {
      EXPECT_EQ(pieces[i].UzelZac, pieces[i - 1].UzelKon);
      EXPECT_NEAR(pieces[i].Zacatek.X, pieces[i - 1].Konec.X, 1e-12);
    }
    nodes.push_back(pieces[i].UzelKon);
    length += pieces[i].Konec.X - pieces[i].Zacatek.X;
  }
  std::sort(nodes.begin(), nodes.end());
  EXPECT_EQ(std::adjacent_find(nodes.begin(), nodes.end()), nodes.end());
  EXPECT_NEAR(length, 9, 1e-9);
  // The short one lies inside one element: one piece with the item's own numbers.
  const TBrenzoKotva& single = *Stage(1).Kotvy->GetItem(2);
  ASSERT_EQ(single.Prvky.size(), 1u);
  EXPECT_EQ(single.Prvky[0].Cislo, single.CisloReseni);
  EXPECT_EQ(single.Prvky[0].UzelZac, 2 * single.CisloReseni - 1);
  EXPECT_EQ(single.Prvky[0].UzelKon, 2 * single.CisloReseni);

  // Built once: the next stage copies, and building again changes nothing.
  Stage(2).KotvyNaVolnePrvky();
  Stage(1).KotvyNaVolnePrvky();
  EXPECT_EQ(doc.PocitadloKotev, counter + static_cast<std::int32_t>(pieces.size()));
  ASSERT_EQ(Stage(2).Kotvy->GetItem(1)->Prvky.size(), pieces.size());
  EXPECT_EQ(Stage(2).Kotvy->GetItem(1)->Prvky.back().Cislo, pieces.back().Cislo);
}

// A line support's reaction records are the end nodes of the mesh edges along its line, each once.
TEST_F(StageLoads, ALineSupportGetsOneReactionRecordPerNodeOfItsLine) {
  std::int32_t line = -1;
  for (std::int32_t l = 0; l < Mesh().Lines->GetCount(); ++l)
    if (Mesh().Line(l)->LineKind == 0 && std::fabs(Mesh().Line(l)->StartPoint().Y + 10) < 1e-9 &&
        std::fabs(Mesh().Line(l)->EndPoint().Y + 10) < 1e-9)
      line = l;
  ASSERT_GE(line, 0);
  auto* support = new TBrenzoPodepreniLinie(&doc);
  support->IndLinie = line;
  support->Reakce.resize(2);
  Stage(1).PodepreniLinieSit->Add(support);
  Stage(1).PodepreniLinieNaReakce();
  std::vector<std::int32_t> expected;
  std::vector<bool> mid(Mesh().MeshNodes.size(), false);
  for (const velt::fem::TEdge& e : Mesh().Edges)
    if (e.MidNode >= 0) mid[e.MidNode] = true;
  const double from = std::min(Mesh().Line(line)->StartPoint().X, Mesh().Line(line)->EndPoint().X);
  const double to = std::max(Mesh().Line(line)->StartPoint().X, Mesh().Line(line)->EndPoint().X);
  for (std::size_t n = 0; n < Mesh().MeshNodes.size(); ++n) {
    const TXYPt p = Mesh().MeshNodes[n];
    if (std::fabs(p.Y + 10) < 1e-9 && p.X >= from - 1e-9 && p.X <= to + 1e-9 && !mid[n])
      expected.push_back(static_cast<std::int32_t>(n));
  }
  std::vector<std::int32_t> got;
  for (const TInfoReakceLinie& r : support->Reakce) {
    got.push_back(r.Uzel);
    EXPECT_EQ(r.Hodnoty[0], 0);
  }
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, expected);
}

TEST_F(StageLoads, ConstraintListsFollowTheRestraints) {
  struct Case {
    bool Sx, Sz, Oy;
    std::vector<std::int32_t> Lists;
  };
  const Case cases[] = {
      {true, true, false, {kVazbaKloub}},     {true, false, false, {kVazbaPosunX}},
      {false, true, false, {kVazbaPosunY}},   {false, false, true, {kVazbaPootoceni}},
      {true, true, true, {kVazbaVetknuti}},   {false, false, false, {}},
      {true, false, true, {kVazbaPosunX, kVazbaPootoceni}},
      {false, true, true, {kVazbaPosunY, kVazbaPootoceni}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Sx) + std::to_string(c.Sz) + std::to_string(c.Oy));
    TBrenzoPodepreni support(&doc);
    support.Sx = c.Sx;
    support.Sz = c.Sz;
    support.Oy = c.Oy;
    TBrenzoVazbyUzlu lists;
    Stage(1).AddSupportNode(lists, support, 4);
    Stage(1).AddSupportNode(lists, support, 6);
    for (std::int32_t l = 0; l < kVazbaPocet; ++l) {
      const bool used = std::find(c.Lists.begin(), c.Lists.end(), l) != c.Lists.end();
      EXPECT_EQ(lists.Pouzito[l], used) << l;
      EXPECT_EQ(lists.Uzly[l], used ? "5,7," : "") << l;
    }
  }
  // The two combinations no single type holds are told once per node.
  const std::vector<std::string> messages = Messages(Stage(1));
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[0],
            "Podpora v uzlu č. 5 omezuje posun x a pootočení: do výpočtu zadána jako dvě podpory (posun x, pootočení).");

  TBrenzoPodepreni spring(&doc);
  spring.Typ = TBrenzoPodepreni::kPruzne;
  TBrenzoVazbyUzlu lists;
  Stage(1).AddSupportNode(lists, spring, 1);
  EXPECT_EQ(lists.Pouzito, (std::array<bool, kVazbaPocet>{}));
  spring.Typ = 2;
  EXPECT_THROW(Stage(1).AddSupportNode(lists, spring, 1), EVeltException);

  // At a point: every mesh node there; the second operation fills the list it is given.
  const TXYPt corner{0, -10};
  TBrenzoPodepreni fixed(&doc);
  Stage(1).AddSupportNodesAt(lists, fixed, corner);
  Stage(1).AddListNodesAt(lists, kVazbaPootoceni, corner);
  const std::string node = std::to_string(Mesh().FindMeshNode(corner) + 1) + ",";
  EXPECT_EQ(lists.Uzly[kVazbaKloub], node);
  EXPECT_EQ(lists.Uzly[kVazbaPootoceni], node);
  EXPECT_TRUE(lists.Pouzito[kVazbaPootoceni]);
}

// An excavated region unloads with total stress only when beams bound it all round and none of
// them is taken out.
TEST_F(StageLoads, TotalStressUnloadingNeedsAnActiveBeamAllRound) {
  const std::int32_t top = RegionAt({5, -1});
  velt::fem::TQMKOblast& region = *Mesh().Region(top);
  EXPECT_FALSE(Stage(1).IsTotalStressUnloading(top));
  for (std::int32_t i = 0; i < region.Lines->GetCount(); ++i) region.Line(i)->IsBeam = true;
  EXPECT_TRUE(Stage(1).IsTotalStressUnloading(top));
  auto* beam = new TBrenzo_DediraPrvek(&doc);
  beam->IndLinie = Mesh().Lines->IndexOf(region.Line(0));
  beam->Aktivni = false;
  Stage(1).DediraySit->Add(beam);
  EXPECT_FALSE(Stage(1).IsTotalStressUnloading(top));
  beam->Aktivni = true;
  EXPECT_TRUE(Stage(1).IsTotalStressUnloading(top));
}

TEST(StageLoadRecords, AppendersNumberFromOne) {
  TBrenzoZatizeniArray loads;
  AppendZatizeni(loads, 6, 2, 1.5, -2, 3, -4);
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0].Prvek, 7);
  EXPECT_EQ(loads[0].Zdroj, 2);
  TBrenzoTypyPruzinArray springs;
  AppendPruzina(springs, {1, 2}, 0, -1, false, 1000, 0, 0, true, false, false, true);
  AppendPruzina(springs, {0, 0}, 4, 4, true, 0, 5, 0, false, true, false, false);
  EXPECT_EQ(springs[0].Nazev, "Pruzina1");
  EXPECT_EQ(springs[0].Cislo, 1);
  EXPECT_EQ(springs[1].Nazev, "PruzinaLinie5");
  EXPECT_EQ(springs[1].IndexLinie, 4);
  EXPECT_EQ(springs[1].Aktivni, 0);
}

}  // namespace

// ---- Completion of the read results ------------------------------------------------------------

namespace {

class Completion : public StageLoads {
 protected:
  std::int32_t Count() { return static_cast<std::int32_t>(Mesh().MeshNodes.size()); }
  // Results as the reader leaves them: every node with output, values made from the node index.
  void Read(TBrenzoFaze& S, double Shift, std::int32_t Without = -1) {
    S.Vysledky->AllocateValues(Count());
    S.VystupniUzly->Clear();
    for (std::int32_t n = 0; n < Count(); ++n) {
      if (n != Without) S.VystupniUzly->Add(n);
      for (std::int32_t q : {2, 3, 9, 10, 11, 33, 34, 35, 36, 44, 45})
        S.Vysledky->GetQuantity(q).Values[n] = Shift + q * 0.5 - n * 0.25;
    }
    S.Vysledky->Stav = TQMKVysledky::kComputed;
  }
  double V(TBrenzoFaze& S, std::int32_t Q, std::int32_t N) { return S.Vysledky->GetQuantity(Q).Values.at(N); }
};

struct RecordedProgress : IBrenzoDopocetProgress {
  std::int32_t Maximum = -1, Positions = 0, FailAt = -1;
  std::string Text;
  velt::com::HRESULT SetMaximum(std::int32_t V) override {
    Maximum = V;
    return velt::com::S_OK;
  }
  velt::com::HRESULT SetText(const std::string& T) override {
    Text = T;
    return velt::com::S_OK;
  }
  velt::com::HRESULT SetPosition(std::int32_t V) override {
    ++Positions;
    return V == FailAt ? velt::com::E_FAIL : velt::com::S_OK;
  }
};

// First stage, water table at -2: no displacement against itself, its own as the first stage's,
// total stresses the effective ones less 10 kPa per metre below the table.
TEST_F(Completion, TheFirstStressStageIsItsOwnReference) {
  SetWaterTable(Stage(1), -2);
  Stage(1).VytvorStatusUzlu(nullptr);
  Read(Stage(1), 1, /*Without*/ 3);
  RecordedProgress progress;
  Stage(1).DopocetVysledku(0, *Stage(1).Vysledky, &progress);
  EXPECT_EQ(progress.Maximum, Count());
  EXPECT_EQ(progress.Positions, Count());
  EXPECT_EQ(progress.Text, "Dopočet výsledků...");
  double minSigma = 1e300;
  for (std::int32_t n = 0; n < Count(); ++n) {
    const TXYPt p = Mesh().MeshNodes[n];
    const double u = p.Y < -2 ? 10 * (-2 - p.Y) : 0;
    EXPECT_NEAR(V(Stage(1), 32, n), u, 1e-9) << p.X << " " << p.Y;
    EXPECT_NEAR(V(Stage(1), 6, n), V(Stage(1), 34, n) - u, 1e-9);
    EXPECT_NEAR(V(Stage(1), 7, n), V(Stage(1), 35, n) - u, 1e-9);
    EXPECT_NEAR(V(Stage(1), 8, n), V(Stage(1), 36, n) - u, 1e-9);
    EXPECT_NEAR(V(Stage(1), 31, n), V(Stage(1), 33, n) - u, 1e-9);
    EXPECT_EQ(V(Stage(1), 0, n), 0);
    EXPECT_EQ(V(Stage(1), 1, n), 0);
    EXPECT_EQ(V(Stage(1), 4, n), V(Stage(1), 2, n));
    EXPECT_EQ(V(Stage(1), 5, n), V(Stage(1), 3, n));
    minSigma = std::min(minSigma, V(Stage(1), 6, n));
  }
  const TQMKVelicina& sigma = Stage(1).Vysledky->GetQuantity(6);
  EXPECT_EQ(sigma.Min, minSigma);
  EXPECT_EQ(sigma.Values[sigma.MinIndex], minSigma);
  EXPECT_EQ(sigma.AbsMax, std::max(std::fabs(sigma.Min), std::fabs(sigma.Max)));
  EXPECT_EQ(Stage(1).Vysledky->GetQuantity(0).Max, 0);
  EXPECT_GT(Stage(1).UzlyTerenu->GetCount(), 2);
}

// In stage 3, a node with output in every stage counts from the first stage; one that first has
// output in stage 3 counts from the displacements it entered with.
TEST_F(Completion, LaterStagesCountFromTheFirstOrFromTheNodesEntry) {
  doc.AddFaze();
  doc.AddFaze();
  Stage(1).VytvorStatusUzlu(nullptr);
  Stage(3).VytvorStatusUzlu(nullptr);
  const std::int32_t late = 5, always = 7;
  Read(Stage(1), 1, late);
  Stage(1).DopocetVysledku(0, *Stage(1).Vysledky, nullptr);
  Read(Stage(2), 2, late);
  Read(Stage(3), 4);
  Stage(3).DopocetVysledku(0, *Stage(3).Vysledky, nullptr);
  EXPECT_EQ(V(Stage(3), 0, late), V(Stage(3), 2, late) - V(Stage(3), 44, late));
  EXPECT_EQ(V(Stage(3), 1, late), V(Stage(3), 3, late) - V(Stage(3), 45, late));
  EXPECT_EQ(V(Stage(3), 23, late), 0);
  EXPECT_NEAR(V(Stage(3), 0, always), 3, 1e-12);  // 4 + ... less 1 + ...
  EXPECT_NEAR(V(Stage(3), 23, always), 3, 1e-12);
  EXPECT_NEAR(V(Stage(3), 12, always), 2, 1e-12);  // against stage 2
  EXPECT_NEAR(V(Stage(3), 14, always), 2, 1e-12);
  // The first stage's displacements stay on show.
  EXPECT_EQ(V(Stage(3), 4, always), V(Stage(1), 2, always));
  EXPECT_EQ(V(Stage(3), 5, always), V(Stage(1), 3, always));
}

TEST_F(Completion, TheSafetyFactorCountsFromEntryAndAStoppedRunLeavesNothing) {
  Stage(1).VytvorStatusUzlu(nullptr);
  TQMKVysledky& stab = *Stage(1).VysledkyStab;
  stab.AllocateValues(Count());
  Stage(1).VystupniUzly->Clear();
  Stage(1).VystupniUzly->Add(2);
  stab.GetQuantity(2).Values[2] = 7;
  stab.GetQuantity(44).Values[2] = 3;
  stab.Stav = TQMKVysledky::kComputed;
  Stage(1).DopocetVysledku(1, stab, nullptr);
  EXPECT_EQ(stab.GetQuantity(0).Values[2], 4);
  EXPECT_TRUE(stab.IsComputed());

  Stage(1).GetNastaveni(1).KodVysledku = 16;
  Stage(1).DopocetVysledku(1, stab, nullptr);
  EXPECT_FALSE(stab.IsComputed());
  EXPECT_THROW(Stage(1).DopocetVysledku(2, stab, nullptr), EVeltException);

  Read(Stage(1), 0);
  RecordedProgress failing;
  failing.FailAt = 3;
  EXPECT_ANY_THROW(Stage(1).DopocetVysledku(0, *Stage(1).Vysledky, &failing));
  EXPECT_EQ(failing.Positions, 4);
}

// A document read with computed results rebuilds the node status and the terrain nodes.
TEST_F(Completion, ReadingAComputedDocumentRebuildsStatusAndTerrainNodes) {
  Read(Stage(1), 0);
  TMemoryStream out;
  WriteObject(out, &doc, 0);
  out.SetPosition(0);
  std::unique_ptr<TBrenzoBase> read = velt::ReadObjectAs<TBrenzoBase>(out, 0);
  ASSERT_TRUE(read);
  read->Loaded();
  const TBrenzoFaze& stage = *read->GetFaze(1);
  EXPECT_EQ(stage.StatusUzlu.size(), Mesh().MeshNodes.size());
  EXPECT_GT(stage.UzlyTerenu->GetCount(), 2);
  for (std::int32_t i = stage.UzlyTerenu->GetBaseIndex(); i <= stage.UzlyTerenu->GetLastIndex(); ++i)
    EXPECT_NEAR(read->SitData->MeshNodes[stage.UzlyTerenu->GetValue(i)].Y, 0, 1e-9);
}

}  // namespace
