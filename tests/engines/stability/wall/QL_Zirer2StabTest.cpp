// The slope-stability section built from a wall stage, checked against sections worked by hand:
// the world range, every interface point by point with the soil under it, which soil fills which
// part of the section (the wall itself is the rigid body), the water table and the parts copied
// over.

#include "CzechReportTexts.h"
#include "QL_Pritizeni.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Voda_2D.h"
#include "QL_Zirer2Stab.h"
#include "Stab_Base.h"
#include "WallTestDocument.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

using namespace walltest;
using velt::stab::BuildStabTask;
using velt::stab::IntersectHorizontal;

class BuildStabTaskTest : public ::testing::Test {
 protected:
  void SetUp() override { reporttest::InstallCzechTexts({{&Zirer2StabTextBase, &Zirer2StabCzechTexts()}}); }
  void TearDown() override { reporttest::RemoveCzechTexts(); }
};

// A rectangular wall 1 m wide and H deep, its back face at x = 0.
std::vector<TXYPt> Rectangle(double H) { return {{0, 0}, {0, H}, {-1, H}, {-1, 0}}; }

std::unique_ptr<TStabBase> Build(TTLBase& Doc) {
  std::unique_ptr<TVeltObject> roda;
  std::string msg = "old";
  BuildStabTask(Doc, roda, msg);
  EXPECT_EQ(msg, "");
  auto* doc = dynamic_cast<TStabBase*>(roda.release());
  EXPECT_NE(doc, nullptr);
  return std::unique_ptr<TStabBase>(doc);
}

// The soil (or rigid body) at a point given as (x, depth) of the wall, elevation 100 - depth.
std::string SoilAt(const TStabBase& Doc, double X, double Depth) {
  const TQLZemina* soil = Doc.GetStabFaze(1)->GetRozhrani().SoilAt({X, 100 - Depth});
  return soil ? soil->Nazev : "-";
}

std::vector<TXYPt> RowPoints(const TQLRadaBodu& Row) {
  std::vector<TXYPt> points;
  for (std::int32_t i = Row.GetBaseIndex(); i <= Row.GetLastIndex(); ++i) points.push_back(GetRadaXYPt(Row, i));
  return points;
}

void ExpectPoints(const std::vector<TXYPt>& Actual, const std::vector<TXYPt>& Expected) {
  ASSERT_EQ(Actual.size(), Expected.size());
  for (std::size_t i = 0; i < Expected.size(); ++i) {
    EXPECT_NEAR(Actual[i].X, Expected[i].X, 1e-6) << "point " << i;
    EXPECT_NEAR(Actual[i].Y, Expected[i].Y, 1e-6) << "point " << i;
  }
}

constexpr char kBody[] = "Tuhé těleso - konstrukce";

// One interface of the section as the builder should leave it: its points (x, elevation) from left
// to right and the name of the soil under it ("-" for none).
struct TInterface {
  std::string Soil;
  std::vector<TXYPt> Points;
};

void ExpectInterfaces(const TStabBase& Doc, const std::vector<TInterface>& Expected) {
  const TQLRozhrani2DList& rows = Doc.GetRozhrani();
  ASSERT_EQ(rows.GetCount(), static_cast<std::int32_t>(Expected.size()));
  for (std::size_t i = 0; i < Expected.size(); ++i) {
    SCOPED_TRACE("interface " + std::to_string(i));
    const TQLRozhrani2D& row = *rows.GetItem(static_cast<std::int32_t>(i));
    ExpectPoints(RowPoints(row), Expected[i].Points);
    EXPECT_EQ(row.Zemina ? row.Zemina->Nazev : "-", Expected[i].Soil);
  }
}

TEST(IntersectHorizontal, MeetsTheLineOrAnswersTheLevelPointWhenParallel) {
  const TXYPt p = IntersectHorizontal({0, 0}, {2, 1}, {-5, 3});
  EXPECT_DOUBLE_EQ(p.X, 6);
  EXPECT_DOUBLE_EQ(p.Y, 3);
  const TXYPt q = IntersectHorizontal({0, 2}, {5, 2}, {-7, 3});
  EXPECT_DOUBLE_EQ(q.X, -7);
  EXPECT_DOUBLE_EQ(q.Y, 3);
}

TEST_F(BuildStabTaskTest, WorldRangeFollowsTheWallDepthAndAStripThatEndsFurther) {
  struct Case {
    double H;
    double StripEnd;  // 0: no strip
    double XMin, XMax;
  };
  // 3 m: min(-7.5, -10), max(9, 10); 8 m: min(-20, -10), max(24, 10); a strip from 2 m over 28 m
  // on a 3 m wall ends at 30 m.
  for (const Case& c : {Case{3, 0, -10, 10}, Case{8, 0, -20, 24}, Case{3, 30, -10, 30}}) {
    auto wall = WallDocument({"Hlína"}, {{0, 1}}, Rectangle(c.H));
    if (c.StripEnd > 0) {
      auto* strip = new TQLPritizeni;
      strip->Typ = TQLPritizeni::kPasove;
      strip->PoradniceX = 2;
      strip->Delka = c.StripEnd - 2;
      strip->Velikost = 10;
      strip->Sklon = 15;
      strip->Hloubka = 1;
      std::int32_t index = -1;
      wall->GetAktFaze()->AddPritizeni(index, strip);
      // A full-area surcharge has no end.
      auto* area = new TQLPritizeni;
      area->Typ = TQLPritizeni::kCeloplosne;
      area->PoradniceX = 100;
      area->Delka = 100;
      wall->GetAktFaze()->AddPritizeni(index, area);
    }
    auto doc = Build(*wall);
    EXPECT_DOUBLE_EQ(doc->XMin, c.XMin) << c.H;
    EXPECT_DOUBLE_EQ(doc->XMax, c.XMax) << c.H;
    EXPECT_DOUBLE_EQ(doc->GetRozhrani().XMin, c.XMin);
    EXPECT_DOUBLE_EQ(doc->GetRozhrani().XMax, c.XMax);
    if (c.StripEnd > 0) {
      // The surcharges act on the surface, without slope or depth.
      const TQLPritizeniList& loads = doc->GetStabFaze(1)->GetPritizeni();
      ASSERT_EQ(loads.GetCount(), 2);
      const auto* strip = static_cast<const TQLPritizeni*>(loads.GetItem(loads.GetBaseIndex()));
      EXPECT_EQ(strip->Typ, TQLPritizeni::kPasove);
      EXPECT_DOUBLE_EQ(strip->Velikost, 10);
      EXPECT_DOUBLE_EQ(strip->Sklon, 0);
      EXPECT_DOUBLE_EQ(strip->Hloubka, 0);
      EXPECT_TRUE(strip->GetNaPovrchu());
    }
  }
}

TEST_F(BuildStabTaskTest, StoredDocumentIsHandedBackUnchanged) {
  auto wall = WallDocument({"Hlína"}, {{0, 1}}, Rectangle(3));
  auto kept = std::make_unique<TStabBase>();
  kept->JobName = "kept";
  TStabBase* before = kept.get();
  std::unique_ptr<TVeltObject> roda = std::move(kept);
  std::string msg = "untouched";
  BuildStabTask(*wall, roda, msg);
  EXPECT_EQ(roda.get(), before);
  EXPECT_EQ(static_cast<TStabBase*>(roda.get())->JobName, "kept");
  EXPECT_EQ(static_cast<TStabBase*>(roda.get())->GetRozhrani().GetCount(), 0);
  EXPECT_EQ(msg, "untouched");
}

TEST_F(BuildStabTaskTest, OutlineOfTooFewPointsIsRefusedWithAMessage) {
  auto wall = WallDocument({"Hlína"}, {{0, 1}}, {{0, 0}, {0, 3}});
  std::unique_ptr<TVeltObject> roda;
  std::string msg;
  BuildStabTask(*wall, roda, msg);
  EXPECT_FALSE(roda);
  EXPECT_FALSE(msg.empty());
}

// Outlines no wall program draws (flat, collapsed onto a line, running the wrong way round) still
// give a document over the standard world range and no failure.
TEST_F(BuildStabTaskTest, OddOutlinesStillGiveADocument) {
  const std::vector<std::vector<TXYPt>> outlines = {{{0, 0}, {1, 0}, {2, 0}},
                                                    {{0, 0}, {0, 3}, {0, 3}, {0, 0}},
                                                    {{0, 0}, {-1, 0}, {-1, 3}, {0, 3}}};
  for (const std::vector<TXYPt>& outline : outlines) {
    auto wall = WallDocument({"Hlína"}, {{0, 1}}, outline);
    auto doc = Build(*wall);
    ASSERT_TRUE(doc);
    EXPECT_DOUBLE_EQ(doc->XMin, -10);
    EXPECT_DOUBLE_EQ(doc->XMax, 10);
  }
}

// Case 1 (the back face ends at the deepest point), no soil in front: the terrain runs at the
// toe's depth up to the toe, up the front face, over the top and on behind the wall.
TEST_F(BuildStabTaskTest, SimpleWallWithoutSoilInFront) {
  auto wall = WallDocument({"Hlína", "Písek"}, {{0, 1}, {1.5, 2}}, Rectangle(3));
  wall->GetMaterial().Gama = 24;
  auto doc = Build(*wall);
  // A = toe (-1, 3), B = heel (0, 3), C1 = B; layers [0, 1.5] and [1.5, 3].
  ExpectInterfaces(*doc, {
      // The ground: T at the toe's depth, the front face, the top and the terrain behind.
      {"Hlína", {{-10, 97}, {-1, 97}, {-1, 100}, {0, 100}, {10, 100}}},
      // The first layer's bottom: from P1 down the back face to (0, 1.5) and on to the right edge;
      // its free end rests on the ground.
      {"Písek", {{-10, 97}, {-1, 97}, {-1, 100}, {0, 100}, {0, 98.5}, {10, 98.5}}},
      // The second layer's bottom: (0, 1.5) down to the heel and on; (0, 98.5) stands in the
      // middle of one vertical and goes.
      {kBody, {{-10, 97}, {-1, 97}, {-1, 100}, {0, 100}, {0, 97}, {10, 97}}},
      // The underside (the base from the toe to the heel), carried on along the row above.
      {"Písek", {{-10, 97}, {-1, 97}, {0, 97}, {10, 97}}},
  });
  // Nothing but the ground lies in front of the wall: every interface runs along it there, so no
  // band of soil in front is formed.
  for (std::int32_t r = 0; r <= doc->GetRozhrani().GetLastIndex(); ++r)
    for (const TXYPt& p : RowPoints(*doc->GetRozhrani().GetItem(r)))
      if (p.X < -1 - 1e-6) {
        EXPECT_NEAR(p.Y, 97, 1e-9) << "interface " << r << " at x " << p.X;
      }
  // The wall is the one rigid body, with the structure's unit weight.
  ASSERT_EQ(doc->GetTuhaTelesa().GetCount(), 1);
  const TQLZemina& body = *doc->GetTuhaTelesa().GetZemina(doc->GetTuhaTelesa().GetBaseIndex());
  EXPECT_TRUE(body.GetTuheTeleso());
  EXPECT_DOUBLE_EQ(body.gama, 24);
  EXPECT_DOUBLE_EQ(body.gama_sat, 24);
  EXPECT_EQ(body.Vzorek, "TUHE_TELESO");
  EXPECT_EQ(body.Nazev, kBody);
  // The soils are copies in the document's own list.
  ASSERT_EQ(doc->GetZeminy().GetCount(), 2);
  EXPECT_NE(doc->GetZeminy().GetZemina(1), wall->GetZeminy().GetZemina(1));
  EXPECT_EQ(doc->GetZeminy().GetZemina(2)->Nazev, "Písek");

  struct Probe {
    double X, Depth;
    std::string Soil;
  };
  for (const Probe& p : {Probe{-0.5, 0.5, kBody}, Probe{-0.5, 2.9, kBody}, Probe{5, 1, "Hlína"},
                         Probe{5, 2, "Písek"}, Probe{5, 4, "Písek"}, Probe{-0.5, 4, "Písek"},
                         Probe{-5, 5, "Písek"}})
    EXPECT_EQ(SoilAt(*doc, p.X, p.Depth), p.Soil) << p.X << ", " << p.Depth;
  EXPECT_EQ(doc->GetStabFaze(1)->GetVoda().TypVody, 0);
}

// Soil 1 m high in front of the wall; level ground (beta 0) and ground rising away from the wall
// (beta 10°): T lies at depth 2 - 9 tan 10° = 0.413057 at x = -10, and the front soil's bottom
// starts at the left edge, since rising ground never comes down to the toe's depth on the left.
// Ground falling away (beta -10°) comes down to depth 3 at x = -1 - 1 / tan 10° = -6.671282.
TEST_F(BuildStabTaskTest, SoilInFrontOfTheWall) {
  struct Case {
    double Beta;
    double TDepth;
    double ProbeX, ProbeDepth;  // a point in front below the ground
    std::string Soil;
  };
  const double t = std::tan(10 * std::numbers::pi / 180);
  // Left of where falling ground reaches the toe's depth (at x = -9 the ground lies 3.41 deep)
  // the deeper soil takes over.
  for (const Case& c : {Case{0, 2, -8, 2.9, "Štěrk"}, Case{10, 2 - 9 * t, -8, 2.9, "Štěrk"},
                        Case{-10, 2 + 9 * t, -3, 2.9, "Štěrk"}, Case{-10, 2 + 9 * t, -9, 3.6, "Hlína"}}) {
    auto wall = WallDocument({"Hlína", "Štěrk"}, {{0, 1}}, Rectangle(3));
    TTLOdporNaLici& odpor = wall->GetAktFaze()->GetOdporNaLici();
    odpor.Typ = TTLOdporNaLici::kPasivni;
    odpor.Vyska = 1;
    odpor.Sklon = c.Beta;
    odpor.Zemina = wall->GetZeminy().GetZemina(2);
    auto doc = Build(*wall);
    ExpectPoints(RowPoints(*doc->GetRozhrani().GetItem(0)),
                 {{-10, 100 - c.TDepth}, {-1, 98}, {-1, 100}, {0, 100}, {10, 100}});
    EXPECT_EQ(SoilAt(*doc, c.ProbeX, c.ProbeDepth), c.Soil) << c.Beta;
    EXPECT_EQ(SoilAt(*doc, -0.5, 2.5), kBody);
    EXPECT_EQ(SoilAt(*doc, -0.9, 2.2), kBody);
    EXPECT_EQ(SoilAt(*doc, 3, 2), "Hlína");
    EXPECT_EQ(SoilAt(*doc, -5, 4), "Hlína");
  }
}

// Case 0: the base falls from the heel (0, 3) to the toe (-1, 3.5). The profile splits at the
// heel's depth; the deeper soil fills what lies below the base.
TEST_F(BuildStabTaskTest, WallWithAnInclinedBase) {
  auto wall = WallDocument({"Hlína", "Písek"}, {{0, 1}, {2, 2}}, {{0, 0}, {0, 3}, {-1, 3.5}, {-1, 0}});
  auto doc = Build(*wall);
  EXPECT_DOUBLE_EQ(doc->XMax, 10.5);
  ExpectPoints(RowPoints(*doc->GetRozhrani().GetItem(0)), {{-10, 96.5}, {-1, 96.5}, {-1, 100}, {0, 100}, {10.5, 100}});
  struct Probe {
    double X, Depth;
    std::string Soil;
  };
  // Under x = -0.5 the base lies at depth 3.25.
  for (const Probe& p : {Probe{-0.5, 3.2, kBody}, Probe{-0.5, 3.3, "Písek"}, Probe{-0.5, 1, kBody},
                         Probe{5, 1, "Hlína"}, Probe{5, 2.5, "Písek"}, Probe{5, 3.2, "Písek"},
                         Probe{-5, 4, "Písek"}})
    EXPECT_EQ(SoilAt(*doc, p.X, p.Depth), p.Soil) << p.X << ", " << p.Depth;
}

// Case 2: a heel slab reaches under the backfill below a notch of the stem:
// (0,0) (0,2) (-0.5,2) (-0.5,3) (1,3) (1,3.5) (-2,3.5) (-2,0). The soil fills the notch above the
// slab; the slab and the stem are the rigid body.
TEST_F(BuildStabTaskTest, WallWithAHeelSlabUnderTheBackfill) {
  const std::vector<TXYPt> outline = {{0, 0}, {0, 2}, {-0.5, 2}, {-0.5, 3}, {1, 3}, {1, 3.5}, {-2, 3.5}, {-2, 0}};
  auto wall = WallDocument({"Hlína", "Jíl"}, {{0, 1}, {5, 2}}, outline);
  auto doc = Build(*wall);
  struct Probe {
    double X, Depth;
    std::string Soil;
  };
  for (const Probe& p : {Probe{-1, 1, kBody}, Probe{-1, 2.5, kBody}, Probe{0.5, 2.5, "Hlína"},
                         Probe{0.5, 3.2, kBody}, Probe{-1.5, 3.4, kBody}, Probe{0.5, 4, "Hlína"},
                         Probe{5, 1, "Hlína"}, Probe{5, 3.2, "Hlína"}, Probe{5, 6, "Jíl"}, Probe{-5, 6, "Jíl"}})
    EXPECT_EQ(SoilAt(*doc, p.X, p.Depth), p.Soil) << p.X << ", " << p.Depth;
}

// Case 2 whose step stands over no part of the base: the base is the one point of the toe
// (-2, 3.6), the slab's bottom rises from it to (1, 3.3). The wall's lower envelope (base, then
// the heel as far as it runs to the right) is its underside; the slab and the stem are rigid.
TEST_F(BuildStabTaskTest, HeelStepOverNoPartOfTheBaseUsesTheLowerEnvelope) {
  const std::vector<TXYPt> outline = {{0, 0}, {0, 2}, {-0.5, 2}, {-0.5, 3}, {1, 3}, {1, 3.3}, {-2, 3.6}, {-2, 0}};
  auto wall = WallDocument({"Hlína"}, {{0, 1}}, outline);
  auto doc = Build(*wall);
  struct Probe {
    double X, Depth;
    std::string Soil;
  };
  // Under x = 0.5 the slab's bottom lies at depth 3.35.
  for (const Probe& p : {Probe{-1, 1, kBody}, Probe{-1, 3.4, kBody}, Probe{0.5, 3.2, kBody}, Probe{0.5, 3.4, "Hlína"},
                         Probe{5, 1, "Hlína"}, Probe{0, 6, "Hlína"}})
    EXPECT_EQ(SoilAt(*doc, p.X, p.Depth), p.Soil) << p.X << ", " << p.Depth;
}

// The whole section of one outline of each case, worked out step by step from the wall, its
// profile and the soil in front. Points are (x, elevation 100 - depth); each interface's free ends
// are carried along the interface above it, and a point in the middle of one vertical goes.
TEST_F(BuildStabTaskTest, InterfacesOfEachCaseMatchTheSectionWorkedByHand) {
  const double t = std::tan(10 * std::numbers::pi / 180);
  // Case 1, the rectangle 1 m wide and 3 m deep with 1 m of soil in front, ground falling away
  // at 10°: L = (-1, 2) on the front face; T = (-10, 2 + 9 tan 10°); the front soil's bottom F
  // lies where the ground line comes down to the toe's depth 3, x = -1 - 1 / tan 10°; the layer
  // below the wall at depth 4 meets that line at x = -1 - 2 / tan 10° < -10: it starts at the
  // left edge.
  const double tz = 100 - 2 - 9 * t, fx = -1 - 1 / t;
  {
    auto wall = WallDocument({"Hlína", "Písek", "Štěrk", "Jíl"}, {{0, 1}, {1.5, 2}, {4, 4}}, Rectangle(3));
    TTLOdporNaLici& odpor = wall->GetAktFaze()->GetOdporNaLici();
    odpor.Typ = TTLOdporNaLici::kPasivni;
    odpor.Vyska = 1;
    odpor.Sklon = -10;
    odpor.Zemina = wall->GetZeminy().GetZemina(3);
    auto doc = Build(*wall);
    SCOPED_TRACE("case 1");
    ExpectInterfaces(*doc, {
        // The ground: T, L, up the front face, over the top, behind; the front soil under it.
        {"Štěrk", {{-10, tz}, {-1, 98}, {-1, 100}, {0, 100}, {10, 100}}},
        // The front soil's bottom: F, the toe, up the face to L; the first layer under it.
        {"Hlína", {{-10, tz}, {fx, 97}, {-1, 97}, {-1, 100}, {0, 100}, {10, 100}}},
        // Layer [0, 1.5]: P1, (0, 1.5), (1e6, 1.5) cut at the right edge.
        {"Písek", {{-10, tz}, {fx, 97}, {-1, 97}, {-1, 100}, {0, 100}, {0, 98.5}, {10, 98.5}}},
        // Layer [1.5, 3]: (0, 1.5), the heel, (1e6, 3); the wall under it.
        {kBody, {{-10, tz}, {fx, 97}, {-1, 97}, {-1, 100}, {0, 100}, {0, 97}, {10, 97}}},
        // The underside (the base), the last layer to H under it.
        {"Písek", {{-10, tz}, {fx, 97}, {-1, 97}, {0, 97}, {10, 97}}},
        // Below the wall: the profile's interface at depth 4.
        {"Jíl", {{-10, 96}, {10, 96}}},
    });
  }
  // Case 0, the base falling from the heel C1 = (0, 3) to the toe A = B = (-1, 3.5), no soil in
  // front: H = 3.5, world -10 to 10.5. The layers down to H, split at C1's depth: [0, 2] Hlína,
  // [2, 3] and [3, 3.25] Písek, [3.25, 3.5] Štěrk. The heel runs from B to C1; the layer
  // [3, 3.25] lying beside it ends on it at (-0.5, 3.25).
  {
    auto wall = WallDocument({"Hlína", "Písek", "Štěrk", "Jíl"}, {{0, 1}, {2, 2}, {3.25, 3}, {5, 4}},
                             {{0, 0}, {0, 3}, {-1, 3.5}, {-1, 0}});
    auto doc = Build(*wall);
    SCOPED_TRACE("case 0");
    ExpectInterfaces(*doc, {
        {"Hlína", {{-10, 96.5}, {-1, 96.5}, {-1, 100}, {0, 100}, {10.5, 100}}},
        // Layers behind the back face: [0, 2] and [2, 3].
        {"Písek", {{-10, 96.5}, {-1, 96.5}, {-1, 100}, {0, 100}, {0, 98}, {10.5, 98}}},
        {kBody, {{-10, 96.5}, {-1, 96.5}, {-1, 100}, {0, 100}, {0, 97}, {10.5, 97}}},
        // The underside: the base (the toe alone) and the heel up to C1; [3, 3.25] under it.
        {"Písek", {{-10, 96.5}, {-1, 96.5}, {0, 97}, {10.5, 97}}},
        // Beside the heel: its crossing at depth 3.25 and on to the right; the last layer's soil.
        {"Štěrk", {{-10, 96.5}, {-1, 96.5}, {-0.5, 96.75}, {10.5, 96.75}}},
        // Below the wall: the profile's interface at depth 5.
        {"Jíl", {{-10, 95}, {10.5, 95}}},
    });
  }
  // Case 2, the heel slab under the backfill below a notch of the stem: C1 = (0, 2),
  // C2 = (-0.5, 3), A = (-2, 3.5), B = (1, 3.5). The layers down to H = 3.5, split at both steps:
  // [0, 2] and [2, 2.5] Hlína, [2.5, 3] and [3, 3.25] Písek, [3.25, 3.5] Štěrk. The line from C2
  // towards (-10000.5, 1e6) meets the base at K, depth 3.5.
  {
    auto wall = WallDocument({"Hlína", "Písek", "Štěrk", "Jíl"}, {{0, 1}, {2.5, 2}, {3.25, 3}, {5, 4}},
                             {{0, 0}, {0, 2}, {-0.5, 2}, {-0.5, 3}, {1, 3}, {1, 3.5}, {-2, 3.5}, {-2, 0}});
    auto doc = Build(*wall);
    SCOPED_TRACE("case 2");
    const double kx = -0.5 - 10000 * 0.5 / (1e6 - 3);
    ExpectInterfaces(*doc, {
        {"Hlína", {{-10, 96.5}, {-2, 96.5}, {-2, 100}, {0, 100}, {10.5, 100}}},
        // The one layer above C1: [0, 2].
        {kBody, {{-10, 96.5}, {-2, 96.5}, {-2, 100}, {0, 100}, {0, 98}, {10.5, 98}}},
        // The underside: A, K, C2, up the notch to C1; [2, 2.5] under it.
        {"Hlína", {{-10, 96.5}, {-2, 96.5}, {kx, 96.5}, {-0.5, 97}, {-0.5, 98}, {0, 98}, {10.5, 98}}},
        // Beside the notch, from the last crossing with the heel: depth 2.5, then depth 3.
        {"Písek", {{-10, 96.5}, {-2, 96.5}, {kx, 96.5}, {-0.5, 97}, {-0.5, 97.5}, {10.5, 97.5}}},
        {kBody, {{-10, 96.5}, {-2, 96.5}, {kx, 96.5}, {-0.5, 97}, {10.5, 97}}},
        // The slab beyond K: K, the base's points to its right, (B.x, C2's depth); [3, 3.25] under it.
        {"Písek", {{-10, 96.5}, {-2, 96.5}, {kx, 96.5}, {1, 96.5}, {1, 97}, {10.5, 97}}},
        // Beside the slab's end, from the first crossing with the heel at depth 3.25.
        {"Štěrk", {{-10, 96.5}, {-2, 96.5}, {kx, 96.5}, {1, 96.5}, {1, 96.75}, {10.5, 96.75}}},
        {"Jíl", {{-10, 95}, {10.5, 95}}},
    });
  }
}

// The layers below the wall go down to three times its depth: under the 3 m wall the profile's
// interfaces at 4 m and 8.99 m are kept, the one at 9.01 m is left out.
TEST_F(BuildStabTaskTest, LayersBelowTheWallReachThreeTimesItsDepth) {
  auto wall = WallDocument({"Hlína", "Písek", "Štěrk", "Jíl"}, {{0, 1}, {4, 2}, {8.99, 3}, {9.01, 4}}, Rectangle(3));
  auto doc = Build(*wall);
  ExpectInterfaces(*doc, {
      {"Hlína", {{-10, 97}, {-1, 97}, {-1, 100}, {0, 100}, {10, 100}}},
      {kBody, {{-10, 97}, {-1, 97}, {-1, 100}, {0, 100}, {0, 97}, {10, 97}}},
      {"Hlína", {{-10, 97}, {-1, 97}, {0, 97}, {10, 97}}},
      {"Písek", {{-10, 96}, {10, 96}}},
      {"Štěrk", {{-10, 91.01}, {10, 91.01}}},
  });
}

// The water: level behind 1 m deep; in front 2 m deep for the seepage types, the wall's lowest
// point (3 m) for water behind the wall only; no water for the other types.
TEST_F(BuildStabTaskTest, WaterTableInFrontAndBehind) {
  struct Case {
    std::int32_t Typ;
    double Front;  // depth in front, -1: no water
  };
  for (const Case& c : {Case{TTLVoda::kProudeni, 2}, Case{TTLVoda::kZaKonstrukci, 3}, Case{TTLVoda::kNepropustne, 2},
                        Case{TTLVoda::kBezVody, -1}, Case{TTLVoda::kPorovyTlak, -1}}) {
    auto wall = WallDocument({"Hlína"}, {{0, 1}}, Rectangle(3));
    TTLVoda& voda = wall->GetAktFaze()->GetVoda();
    voda.Typ = c.Typ;
    voda.HladinaZa = 1;
    voda.HladinaPred = 2;
    auto doc = Build(*wall);
    const TQLVoda2D& water = doc->GetStabFaze(1)->GetVoda();
    if (c.Front < 0) {
      EXPECT_EQ(water.TypVody, 0) << c.Typ;
      continue;
    }
    EXPECT_EQ(water.TypVody, 1) << c.Typ;
    ASSERT_TRUE(water.HPV);
    // The level meets the back face at (0, 1).
    ExpectPoints(RowPoints(*water.HPV), {{-10, 100 - c.Front}, {0, 100 - c.Front}, {0, 99}, {10, 99}});
  }
}

}  // namespace
