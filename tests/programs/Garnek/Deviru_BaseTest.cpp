// The settlement document and its analysis: settlement and deformation zone against values worked
// by hand, the lazy computation of the stages before, the report, the output tree, the stream and
// the invalidation of results.
#include "GarnekTestSupport.h"

#include "MemVystup.h"
#include "QL_Voda_2D.h"
#include "RtlStreams.h"
#include "WRStream.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>

namespace {

using garnektest::AddStrip;
using garnektest::ColumnAt;
using garnektest::Environment;
using garnektest::MakeLevelGround;

// The hand-worked case: γ 20, Eoed 10 MPa, m 0.2 under a level terrain over −500 .. 500, grid
// steps 12 m and 0.5 m, 20 m deep; stage 2 loads a strip of q 50 kPa from −400, 800 m wide.
struct Strip {
  Environment env;
  TDeviruBase doc;
  TDeviruFaze* first = nullptr;
  TDeviruFaze* second = nullptr;
  Strip() {
    MakeLevelGround(doc, -500, 500, 12, 0.5, 20);
    first = doc.GetDeviruFaze(1);
    second = AddStage();
    AddStrip(*second, -400, 800, 50);
  }
  TDeviruFaze* AddStage() {
    TDeviruFaze* stage = doc.AddFaze();
    doc.SetAktFaze(stage);
    stage->RebuildRozhrani();
    return stage;
  }
  std::string Report(TDeviruFaze& Stage) {
    auto out = velt::report::NewMemVystup();
    Stage.Compute(nullptr, out.Get());
    std::string text;
    out->GetText(&text);
    return text;
  }
};

TEST(DeviruAnalysis, UniformStripSettlesAsWorkedByHand) {
  Strip s;
  s.second->Compute(nullptr, nullptr);
  ASSERT_TRUE(s.first->Spocteno);
  ASSERT_TRUE(s.second->Spocteno);
  ASSERT_EQ(s.second->GetColumns().GetCount(), 83);
  const TSloupecSite* column = ColumnAt(*s.second, 0);
  ASSERT_NE(column, nullptr);
  EXPECT_EQ(column->PointCount(), 41);
  // Δσ = q − mγz crosses zero at z = q/(mγ) = 12.5 m; ∫(q − mγz)/Eoed dz = q²/(2mγEoed) = 31.25 mm.
  EXPECT_NEAR(column->Settlement, 31.25, 31.25e-3);
  EXPECT_NEAR(column->ZoneDepth, 12.5, 12.5e-3);
  double y = 0;
  ASSERT_TRUE(s.second->GetRadaSednuti().TryYAt(0, y));
  EXPECT_NEAR(y, 31.25, 31.25e-3);
  ASSERT_TRUE(s.second->GetRadaHloubkyZony().TryYAt(0, y));
  EXPECT_NEAR(y, 12.5, 12.5e-3);
  EXPECT_EQ(s.second->GetRadaSednuti().GetCount(), 83);
  // The first stage is the reference: its rows hold zeros.
  EXPECT_EQ(s.first->GetRadaSednuti().GetCount(), 83);
  EXPECT_DOUBLE_EQ(s.first->GetRadaSednuti().MaxAbsY(), 0.0);
  EXPECT_TRUE(s.env.Messages.empty());
}

// The vertical stress under a uniform strip of half-width B centred at 0, at depth Z and offset
// X, over its intensity: the closed form for Z > 0 and its limit at the loaded surface.
double StripInfluence(double Z, double X, double B) {
  if (Z < 1e-9) return std::fabs(X) < B - 1e-9 ? 1.0 : (std::fabs(X) <= B + 1e-9 ? 0.5 : 0.0);
  const double delta = std::atan((X - B) / Z), alpha = std::atan((X + B) / Z) - delta;
  return (alpha + std::sin(alpha) * std::cos(alpha + 2 * delta)) / std::numbers::pi;
}

// The same under a uniform rectangle Bx by Ly at a point on the middle of its side across x: two
// corner rectangles Bx by Ly/2 (Newmark's corner factor), and half the load at the surface.
double RectangleSideInfluence(double Z, double Bx, double Ly) {
  if (Z < 1e-9) return 0.5;
  const double m = Bx / Z, n = Ly / 2 / Z, s = m * m + n * n + 1;
  const double corner = (2 * m * n * std::sqrt(s) / (s + m * m * n * n) * (s + 1) / s +
                         std::atan2(2 * m * n * std::sqrt(s), s - m * m * n * n)) /
                        (4 * std::numbers::pi);
  return 2 * corner;
}

// A column standing on a load's edge takes half the load at the surface, as the closed form does
// there; its settlement is the grid's sum over the closed form's stresses: γ 20, Eoed 10 MPa,
// m 0.2, the grid 0.5 m deep steps 10 m deep.
TEST(DeviruAnalysis, AColumnOnALoadsEdgeTakesTheClosedFormsStress) {
  const double q = 100, eoed = 10, m = 0.2, gama = 20, dz = 0.5, depth = 10;
  const auto hand = [&](const std::function<double(double)>& Influence) {
    double sum = 0;
    for (int j = 0; j < static_cast<int>(depth / dz); ++j) {
      const auto eff = [&](double z) { return q * Influence(z) - m * gama * z; };
      sum += std::max(dz * (eff(j * dz) + eff((j + 1) * dz)) / 2 / eoed, 0.0);
    }
    return sum;
  };
  const struct {
    const char* load;
    double x;
    std::function<double(double)> influence;
  } cases[] = {
      {"strip -2..2, right edge", 2, [](double z) { return StripInfluence(z, 2, 2); }},
      {"strip -2..2, left edge", -2, [](double z) { return StripInfluence(z, -2, 2); }},
      {"strip -2..2, centre", 0, [](double z) { return StripInfluence(z, 0, 2); }},
      {"strip -2..2, outside", 5, [](double z) { return StripInfluence(z, 5, 2); }},
      {"point force on 4 x 6 m, side", 2, [](double z) { return RectangleSideInfluence(z, 4, 6); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.load);
    Environment env;
    TDeviruBase doc;
    MakeLevelGround(doc, -15, 15, 1, dz, depth);
    TDeviruFaze* second = doc.AddFaze();
    doc.SetAktFaze(second);
    second->RebuildRozhrani();
    TQLPritizeni* load = AddStrip(*second, -2, 4, q);
    if (std::string(c.load).rfind("point", 0) == 0) {
      load->Typ = TQLPritizeni::kBodove;
      load->Sirka = 6;
      load->Velikost = q * 4 * 6;  // the force spread over 4 x 6 m gives q
    }
    second->Compute(nullptr, nullptr);
    const TSloupecSite* column = ColumnAt(*second, c.x);
    ASSERT_NE(column, nullptr);
    EXPECT_NEAR(column->Settlement, hand(c.influence), 1e-6);
  }
}

// A load over the whole area loads the whole terrain as it is drawn, from the world's left edge
// to its right one: with no structural strength every column settles by q h / Eoed (10 m of
// 10 MPa under 60 kPa), the columns left of x = 0 and at the world's edges as well.
TEST(DeviruAnalysis, AFullAreaLoadSettlesEveryColumnAlike) {
  Environment env;
  TDeviruBase doc;
  MakeLevelGround(doc, -15, 15, 1, 0.5, 10);
  doc.GetZeminy().GetZemina(doc.GetZeminy().GetBaseIndex())->m = 0;
  TDeviruFaze* second = doc.AddFaze();
  doc.SetAktFaze(second);
  second->RebuildRozhrani();
  TQLPritizeni* load = AddStrip(*second, 3, 1, 60);
  load->Typ = TQLPritizeni::kCeloplosne;
  second->Compute(nullptr, nullptr);
  const double hand = 60 * 10 / 10.0;
  ASSERT_EQ(second->GetColumns().GetCount(), 31);
  for (std::int32_t c = 1; c <= second->GetColumns().GetCount(); ++c)
    EXPECT_NEAR(second->GetColumn(c)->Settlement, hand, 1e-9) << second->GetColumn(c)->X;
}

TEST(DeviruAnalysis, AnUnchangedStageSettlesNothingAndTotalsAddUp) {
  Strip s;
  TDeviruFaze* third = s.AddStage();  // the same strip, linked to stage 2's
  third->Compute(nullptr, nullptr);
  EXPECT_TRUE(s.first->Spocteno && s.second->Spocteno && third->Spocteno);
  EXPECT_DOUBLE_EQ(third->GetRadaSednuti().MaxAbsY(), 0.0);
  EXPECT_DOUBLE_EQ(third->GetRadaHloubkyZony().MaxAbsY(), 0.0);
  // The effective change of an unchanged stage is minus the previous structural strength.
  const TSloupecSite& c = *ColumnAt(*third, 0);
  EXPECT_NEAR(c.Points.front().DSigma, -c.Points.front().PrevSigmaStr, 1e-9);
  double total = 0;
  ASSERT_TRUE(third->GetRadaSednutiCelkem().TryYAt(0, total));
  EXPECT_NEAR(total, 31.25, 31.25e-3);
  EXPECT_NEAR(third->GetRadaSednutiCelkem().MaxAbsY(), s.second->GetRadaSednuti().MaxAbsY(), 1e-12);
}

TEST(DeviruAnalysis, WaterRaisedAboveTheTerrainAddsItsWeight) {
  Environment env;
  TDeviruBase doc;
  MakeLevelGround(doc, -50, 50, 10, 1, 10);
  const auto water = [&](TDeviruFaze& Stage, double Level) {
    Stage.GetVoda().TypVody = 1;
    Stage.GetVoda().HPV = TQLRadaBodu::CreateAtHeight(-50, 50, Level);
    Stage.VodaChanged();
  };
  water(*doc.GetDeviruFaze(1), 0);  // at the terrain: the soil is submerged in both stages
  TDeviruFaze* second = doc.AddFaze();
  doc.SetAktFaze(second);
  second->RebuildRozhrani();
  water(*second, 2.5);
  second->Compute(nullptr, nullptr);
  const TSloupecSite& before = *ColumnAt(*doc.GetDeviruFaze(1), 0);
  const TSloupecSite& after = *ColumnAt(*second, 0);
  ASSERT_EQ(before.PointCount(), after.PointCount());
  for (std::int32_t i = 1; i <= after.PointCount(); ++i)
    EXPECT_NEAR(const_cast<TSloupecSite&>(after).Point(i).Sigma - const_cast<TSloupecSite&>(before).Point(i).Sigma, 25.0,
                1e-9)
        << i;
}

TEST(DeviruAnalysis, ALaterStageComputesEachStageBeforeItOnce) {
  Environment env;
  TDeviruBase doc;
  MakeLevelGround(doc, -100, 100, 10, 1, 3);  // a grid too shallow for the zones
  for (int i = 0; i < 2; ++i) {
    TDeviruFaze* stage = doc.AddFaze();
    doc.SetAktFaze(stage);
    stage->RebuildRozhrani();
    AddStrip(*stage, -50, 100, 100);
  }
  TDeviruFaze& third = *doc.GetDeviruFaze(3);
  third.Compute(nullptr, nullptr);
  // Stages 2 and 3 each warned once that the zone reaches below the grid, stage 2 first.
  ASSERT_EQ(env.Messages.size(), 2u);
  EXPECT_EQ(env.Messages[0], "Hloubka deformační zóny je větší než hloubka vygenerované sítě.\rDoporučujeme zadat "
                             "hlubší síť - výsledky neodpovídají skutečnosti.");
  EXPECT_TRUE(doc.GetDeviruFaze(1)->Spocteno && doc.GetDeviruFaze(2)->Spocteno && third.Spocteno);
  third.Compute(nullptr, nullptr);
  EXPECT_EQ(env.Messages.size(), 2u);
  // The zone of such a column is the whole depth from the terrain to the lowest grid point.
  EXPECT_DOUBLE_EQ(ColumnAt(third, 0)->ZoneDepth, 3.0);
  auto preview = velt::report::NewMemVystup();
  third.Compute(preview.Get(), nullptr);
  std::string text;
  preview->GetText(&text);
  EXPECT_NE(text.find("Maximální celkové sednutí od počátku budování"), std::string::npos) << text;
  EXPECT_NE(text.find("Doporučujeme zadat hlubší síť"), std::string::npos);
}

TEST(DeviruAnalysis, ReportTablesOfStageTwoAndThree) {
  Strip s;
  TDeviruFaze* third = s.AddStage();
  const std::string two = s.Report(*s.second);
  const std::string three = s.Report(*third);
  EXPECT_NE(two.find("Výsledky - fáze budování č. 2"), std::string::npos) << two;
  EXPECT_NE(two.find("Souřadnice x"), std::string::npos);
  EXPECT_EQ(two.find("Celkové"), std::string::npos) << two;
  EXPECT_EQ(two.find("Maximální celkové sednutí"), std::string::npos);
  EXPECT_NE(two.find("    31.2"), std::string::npos);
  EXPECT_NE(three.find("Celkové"), std::string::npos) << three;
  EXPECT_NE(three.find("sednutí [mm]"), std::string::npos);
  EXPECT_NE(three.find("Maximální celkové sednutí od počátku budování s max = "), std::string::npos);
  // The first stage has no results section, only its preview.
  EXPECT_EQ(s.Report(*s.first), "");
  auto preview = velt::report::NewMemVystup();
  s.first->Compute(preview.Get(), nullptr);
  std::string text;
  preview->GetText(&text);
  EXPECT_NE(text.find("sednutí se v ní nepočítá"), std::string::npos) << text;
}

TEST(DeviruBase, ASavedComputedDocumentReopensWithItsResults) {
  Strip s;
  s.second->Compute(nullptr, nullptr);
  TMemoryStream stream;
  WriteObject(stream, &s.doc, 0);
  stream.SetPosition(0);
  auto back = velt::ReadObjectAs<TDeviruBase>(stream, 0);
  ASSERT_TRUE(back);
  EXPECT_EQ(stream.GetPosition(), stream.GetSize());
  back->Loaded();
  TDeviruFaze& stage = *back->GetDeviruFaze(2);
  EXPECT_TRUE(stage.Spocteno);
  EXPECT_EQ(stage.GetColumns().GetCount(), 83);
  EXPECT_TRUE(TQLRadaBodu::RowsEqual(stage.GetRadaSednuti(), s.second->GetRadaSednuti()));
  EXPECT_TRUE(TQLRadaBodu::RowsEqual(stage.GetRadaHloubkyZony(), s.second->GetRadaHloubkyZony()));
  TMemoryStream again;
  WriteObject(again, back.get(), 0);
  ASSERT_EQ(again.GetSize(), stream.GetSize());
  EXPECT_EQ(std::memcmp(again.Memory(), stream.Memory(), static_cast<std::size_t>(stream.GetSize())), 0);
}

TEST(DeviruBase, AStageComputedOnAnotherGridGivesTheNextOneTheGridText) {
  Strip s;
  s.first->Compute(nullptr, nullptr);
  // The grid changes behind the stored results, as in a file written so.
  s.doc.GridStep = {12.5, 0.5};
  TMemoryStream stream;
  WriteObject(stream, &s.doc, 0);
  stream.SetPosition(0);
  auto back = velt::ReadObjectAs<TDeviruBase>(stream, 0);
  ASSERT_TRUE(back);
  back->Loaded();
  TDeviruFaze& second = *back->GetDeviruFaze(2);
  second.Compute(nullptr, nullptr);
  ASSERT_EQ(s.env.Messages.size(), 1u);
  EXPECT_EQ(s.env.Messages[0].rfind("Síť předchozí fáze má 83 sloupců, síť této fáze 81.", 0), 0u) << s.env.Messages[0];
  EXPECT_EQ(second.GetRadaSednuti().GetCount(), 0);
  EXPECT_FALSE(second.Spocteno);
  // Run again, the stage before is computed on the grid of now.
  second.Compute(nullptr, nullptr);
  EXPECT_TRUE(second.Spocteno);
  EXPECT_EQ(second.GetRadaSednuti().GetCount(), 81);
}

TEST(DeviruBase, OutputTreeOfThreeStages) {
  Strip s;
  s.AddStage();
  std::int32_t count = 0;
  ASSERT_EQ(s.doc.GetCount(&count), velt::com::S_OK);
  EXPECT_EQ(count, 9);
  velt::com::IUnknown* item = nullptr;
  s.doc.GetItem(6, &item);
  EXPECT_EQ(item, nullptr);
  s.doc.GetItem(7, &item);
  EXPECT_EQ(item, velt::ReportNodeOf(s.doc.GetDeviruFaze(2)));
  s.doc.GetItem(8, &item);
  EXPECT_EQ(item, velt::ReportNodeOf(s.doc.GetDeviruFaze(3)));
  s.doc.GetItem(4, &item);
  EXPECT_EQ(item, nullptr);  // no surcharge in the first stage
  s.doc.GetItem(5, &item);
  EXPECT_NE(item, nullptr);
  std::string title;
  s.doc.GetDeviruFaze(3)->GetTitle(&title);
  EXPECT_EQ(title, "Fáze budování č. 3");
  s.second->GetCount(&count);
  EXPECT_EQ(count, 6);
  EXPECT_NE(s.second->GetItem(6, &item), velt::com::S_OK);
  // The results document exists between the output's preparation and its finish.
  s.doc.PrepareOutput();
  s.second->GetItem(5, &item);
  EXPECT_NE(item, nullptr);
  if (item) item->Release();
  s.doc.FinishOutputFazes();
  s.second->GetItem(5, &item);
  EXPECT_EQ(item, nullptr);
}

TEST(DeviruBase, ChangesClearTheResultsTheyCanAlter) {
  Strip s;
  TDeviruFaze* third = s.AddStage();
  TDeviruFaze* fourth = s.AddStage();
  const auto computeAll = [&] { fourth->Compute(nullptr, nullptr); };
  const auto flags = [&] {
    std::vector<bool> f;
    for (std::int32_t i = 1; i <= 4; ++i) f.push_back(s.doc.GetDeviruFaze(i)->Spocteno);
    return f;
  };
  computeAll();
  EXPECT_EQ(flags(), (std::vector<bool>{true, true, true, true}));
  s.doc.SetAktFaze(s.second);
  s.second->PritizeniChanged(s.second->GetPritizeni().GetBaseIndex());
  EXPECT_EQ(flags(), (std::vector<bool>{true, false, false, false}));
  computeAll();
  s.doc.ZeminaChanged(s.doc.GetZeminy().GetBaseIndex());
  EXPECT_EQ(flags(), (std::vector<bool>{false, false, false, false}));
  computeAll();
  s.doc.GridChanged();
  EXPECT_EQ(flags(), (std::vector<bool>{false, false, false, false}));
  (void)third;
}

TEST(DeviruBase, StagesAddedAndDeleted) {
  Strip s;
  s.second->Compute(nullptr, nullptr);
  TDeviruFaze* third = s.doc.AddFaze();
  // A copy of the last stage: its surcharge linked to the one before, its results as they were.
  ASSERT_EQ(third->GetPritizeni().GetCount(), 1);
  EXPECT_EQ(s.second->GetPritizeni().GetPritizeni(1)->Next, third->GetPritizeni().GetPritizeni(1));
  EXPECT_TRUE(third->Spocteno);
  s.doc.SetAktFaze(third);
  third->RebuildRozhrani();
  EXPECT_FALSE(third->Spocteno);
  s.doc.DeleteLastFaze();
  EXPECT_EQ(s.doc.GetFazeList().GetCount(), 2);
  EXPECT_EQ(s.doc.GetAktDeviruFaze(), s.second);
  EXPECT_EQ(s.second->GetPritizeni().GetPritizeni(1)->Next, nullptr);
}

// A world too wide for the grid's step in x widens the step to the first of 1, 2, 2.5, 5 times a
// power of ten that lays at most 100 columns over it, and says so; a step that fits, or a world no
// step of the settings can cover, keeps its step (the grid then refuses the world with its own
// message).
TEST(DeviruBase, TheGridStepFollowsAWorldTooWideForIt) {
  const struct {
    double xmin, xmax, step, expected;
  } cases[] = {
      {-15, 15, 1, 1},        // 31 columns
      {0, 99, 1, 1},          // 100 columns exactly
      {0, 100, 1, 2},         // 101 with 1 m, 51 with 2 m
      {0, 1000, 1, 20},       // 101 with 10 m
      {-500, 500, 10, 20},    // 101 with 10 m
      {-500, 500, 12, 12},    // 83 columns
      {0, 1000, 0.5, 20},
      {0, 20000, 1, 1},       // 201 columns even with 100 m
  };
  for (const auto& c : cases) {
    Environment env;
    TDeviruBase doc;
    doc.GridStep = {c.step, 1};
    doc.SetWorldRange(c.xmin, c.xmax);
    EXPECT_EQ(doc.GridStep.X, c.expected) << c.xmin << " " << c.xmax << " " << c.step;
    EXPECT_EQ(doc.GridStep.Y, 1.0);
    if (c.expected != c.step) {
      ASSERT_EQ(env.Messages.size(), 1u) << c.xmax;
      EXPECT_NE(env.Messages[0].find("Krok sítě ve směru X byl zvětšen na "), std::string::npos) << env.Messages[0];
    } else {
      EXPECT_TRUE(env.Messages.empty()) << c.xmax << ": " << env.Messages.front();
    }
  }
  // With a terrain the widened step gives the grid at once: 51 columns, -500 to 500 by 20 m.
  Environment env;
  TDeviruBase doc;
  MakeLevelGround(doc, -15, 15, 1, 1, 10);
  doc.SetWorldRange(-500, 500);
  doc.GetRozhrani().XMin = -500;
  doc.GetRozhrani().XMax = 500;
  doc.ProfilChanged();
  EXPECT_EQ(doc.GetAktDeviruFaze()->GetColumns().GetCount(), 51);
  std::string text;
  doc.GetAktDeviruFaze()->CheckData(text);
  EXPECT_EQ(text, "");
  for (const std::string& m : env.Messages) EXPECT_EQ(m.find("Maximální dovolený počet sloupců"), std::string::npos) << m;
}

TEST(DeviruBase, InputCheckWantsAGrid) {
  Environment env;
  TDeviruBase doc;
  std::string text;
  doc.GetAktDeviruFaze()->CheckData(text);
  EXPECT_FALSE(text.empty());  // no interfaces yet
  MakeLevelGround(doc, 0, 20, 1, 1, 5);
  doc.GetAktDeviruFaze()->CheckData(text);
  EXPECT_EQ(text, "");
  doc.GetAktDeviruFaze()->GetColumns().Clear();
  doc.GetAktDeviruFaze()->CheckData(text);
  EXPECT_EQ(text, "Síť není vytvořena!\rOpravte zadání parametrů sítě!");
  EXPECT_EQ(doc.GetProgramKind(), 14);
}

TEST(DeviruNastavSite, StreamKeepsEveryFieldAndRefusesANewerVersion) {
  Environment env;
  TDeviruNastavSite record;
  record.Extra = 5;
  record.Tisknout = false;
  record.First = {1.5, -2};
  record.Second = {3, 0.25};
  record.Value = 12;
  TMemoryStream stream;
  WriteObject(stream, &record, 0);
  stream.SetPosition(0);
  auto back = velt::ReadObjectAs<TDeviruNastavSite>(stream, 0);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Extra, 5);
  EXPECT_FALSE(back->Tisknout);
  EXPECT_EQ(back->First.X, 1.5);
  EXPECT_EQ(back->Second.Y, 0.25);
  EXPECT_EQ(back->Value, 12);
  std::string title;
  back->GetTitle(&title);
  EXPECT_EQ(title, "Nastavení sítě");
  // The class level's version sits after the class name and the base level's version.
  const std::int64_t at = 4 + static_cast<std::int64_t>(std::string("TDeviruNastavSite").size()) + 4;
  std::int32_t newer = 1;
  stream.SetPosition(at);
  stream.WriteBuffer(&newer, 4);
  stream.SetPosition(0);
  EXPECT_THROW(velt::ReadObjectAs<TDeviruNastavSite>(stream, 0), EVeltNovejsiVerzeDat);
}

// The world's depth below the last interface is read as its field takes it: the grid reaches
// below that interface, so a world ending on it (depth 0) is refused, as is one beyond 100 m or
// no number; the least depth the field shows and its upper bound are read.
TEST(DeviruBase, TheWorldsDepthIsReadAsItsFieldTakesIt) {
  const struct {
    double Depth;
    bool Read;
  } cases[] = {{0.01, true}, {100, true}, {0, false}, {-0.01, false}, {100.01, false}, {std::nan(""), false},
               {HUGE_VAL, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Depth);
    Strip s;
    s.doc.HloubkaPod = c.Depth;
    TMemoryStream stream;
    WriteObject(stream, &s.doc, 0);
    stream.SetPosition(0);
    if (c.Read) {
      std::unique_ptr<TDeviruBase> doc;
      ASSERT_NO_THROW(doc = velt::ReadObjectAs<TDeviruBase>(stream, 0));
      ASSERT_NE(doc, nullptr);
      EXPECT_EQ(doc->HloubkaPod, c.Depth);
    } else {
      EXPECT_THROW(velt::ReadObjectAs<TDeviruBase>(stream, 0), EReadError);
    }
  }
}

// Every cut of a saved document's stream, and a stream with bytes changed at many places, is
// refused with the stream's error or read whole; nothing reads past the data.
TEST(DeviruBase, DamagedStreamsAreRefused) {
  Strip s;
  s.second->Compute(nullptr, nullptr);
  TMemoryStream stream;
  WriteObject(stream, &s.doc, 0);
  const auto* bytes = static_cast<const std::uint8_t*>(stream.Memory());
  const std::vector<std::uint8_t> whole(bytes, bytes + stream.GetSize());
  const auto read = [](const std::vector<std::uint8_t>& Data) {
    TMemoryStream in;
    in.WriteBuffer(Data.data(), static_cast<std::int64_t>(Data.size()));
    in.SetPosition(0);
    try {
      auto doc = velt::ReadObjectAs<TDeviruBase>(in, 0);
      if (doc) doc->Loaded();
      return doc != nullptr;
    } catch (const Exception&) {
      return false;
    }
  };
  for (std::size_t cut = 0; cut < whole.size(); cut += 1 + whole.size() / 97)
    EXPECT_FALSE(read(std::vector<std::uint8_t>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)))) << cut;
  for (std::size_t at = 0; at < whole.size(); at += 1 + whole.size() / 61) {
    std::vector<std::uint8_t> changed = whole;
    changed[at] ^= 0xA5;
    read(changed);
  }
  EXPECT_TRUE(read(whole));
}

}  // namespace
