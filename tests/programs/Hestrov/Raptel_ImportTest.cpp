// The solver binding against the stand-in library: how a stage is packed into the export's
// arguments, how result codes and factors become case states, and what the binding does when the
// library is missing or broken.

#include "Raptel_Import.h"

#include "../ReaderRoundTrip.h"
#include "ByteFixture.h"
#include "HestrovTestSupport.h"
#include "KVSysUtils.h"
#include "Registry.h"
#include "ScopedRegistryDir.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>

namespace {

using namespace hestrovtest;
namespace fs = std::filesystem;

// A folder of the test's own, removed with everything in it.
struct TempFolder {
  TempFolder() {
    std::random_device r;
    path = fs::temp_directory_path() / ("hestrov-" + std::to_string(r()) + std::to_string(r()));
    fs::create_directories(path);
  }
  ~TempFolder() { fs::remove_all(path); }
  fs::path path;
};

TQLPritizeni* Surcharge(TVerizaFaze& Stage, std::int32_t Kind, double X, double Length, double Q1, double Q2 = 0) {
  auto* q = new TQLPritizeni;
  q->Typ = Kind;
  q->PoradniceX = X;
  q->Delka = Length;
  q->Velikost = Q1;
  q->VelikostVpravo = Q2;
  std::int32_t index = -1;
  Stage.AddPritizeni(index, q);
  return q;
}

// The homogeneous slope with a circle of centre (12, 25) and radius 26: it cuts the toe's level at
// x = 12 - sqrt(51) and the crest at x = 12 + sqrt(451).
std::unique_ptr<TVerizaBase> SlopeWithCircle() {
  auto doc = HomogeneousSlope();
  Case(Stage(*doc)).Kruh = SmPlochaKruh{{12, 25}, 26, 0, 0};
  Stage(*doc).RebuildRozhrani();
  return doc;
}

TEST(SolverBinding, ResultCodesBecomeStates) {
  BoundSolver solver(StubFolder());
  struct Row {
    std::int32_t code;
    double factor;
    std::int32_t state;
    bool accepted;
  };
  const Row rows[] = {{0, 1.25, 0, true},    {5, 7999, 10, true},     {6, 2.5, 11, true},  {0, 8000, 4, false},
                      {0, 9000, 5, false},   {0, 8500, 3, false},     {5, 8001, 3, false}, {6, 9000, 3, false},
                      {1, 1.2, 6, false},    {2, 1.2, 7, false},      {3, 1.2, 8, false},  {4, 1.2, 12, false},
                      {7, 1.2, 3, false},    {-1, 1.2, 3, false},     {0, -INFINITY, 3, false},
                      {5, NAN, 3, false}};
  for (const Row& r : rows) {
    auto doc = SlopeWithCircle();
    TVerizaFaze& stage = Stage(*doc);
    doc->AddMaterial(Material(55));
    std::int32_t index = 0;
    stage.AddVerizaa(Layer(15, 30, 5, doc->GetMaterialy().GetItem(0)), index);
    TVerizaDataVypocet& c = Case(stage);
    c.StupenKruh = 77.0;
    c.GetVysledky1().Add(-1);
    solver.Script({r.code}, {r.factor}, {4.5, 0.75});
    stage.AnalyseCase(1);
    EXPECT_EQ(c.Stav, r.state) << r.code << " " << r.factor;
    EXPECT_EQ(c.StupenKruh, r.accepted ? r.factor : 77.0) << r.code << " " << r.factor;
    ASSERT_EQ(c.GetVysledky1().GetCount(), 1);
    EXPECT_EQ(c.GetVysledky1().GetValue(c.GetVysledky1().GetBaseIndex()), r.accepted ? 4.5 : -1.0);
    if (r.accepted) {
      EXPECT_EQ(c.GetVysledky2().GetValue(c.GetVysledky2().GetBaseIndex()), 0.75);
    }
  }
}

// A reinforcement's value the solver gives as no number is stored as not given: the case keeps
// what its reader takes, and the job saves to one that opens again.
TEST(SolverBinding, AResultThatIsNoNumberIsStoredAsNotGiven) {
  BoundSolver solver(StubFolder());
  auto doc = SlopeWithCircle();
  TVerizaFaze& stage = Stage(*doc);
  doc->AddMaterial(Material(55));
  std::int32_t index = 0;
  stage.AddVerizaa(Layer(15, 30, 5, doc->GetMaterialy().GetItem(0)), index);
  TVerizaDataVypocet& c = Case(stage);
  solver.Script({0}, {1.25}, {NAN, INFINITY});
  stage.AnalyseCase(1);
  EXPECT_EQ(c.Stav, 0);
  EXPECT_TRUE(IsUnsetDouble(c.GetVysledky1().GetValue(c.GetVysledky1().GetBaseIndex())));
  EXPECT_TRUE(IsUnsetDouble(c.GetVysledky2().GetValue(c.GetVysledky2().GetBaseIndex())));
  EXPECT_EQ(velt::test::ReadBackAnswer(c), "");
}

TEST(SolverBinding, UnboundLibraryEndsInStateNine) {
  velt::veriza::FreeSolverLibrary();
  auto doc = SlopeWithCircle();
  Stage(*doc).AnalyseCase(1);
  EXPECT_EQ(Case(Stage(*doc)).Stav, 9);
  EXPECT_EQ(Case(Stage(*doc)).StupenKruh, 6000.0);
}

TEST(SolverBinding, AThreeInterfaceStageIsPackedColumnAfterColumn) {
  BoundSolver solver(StubFolder());
  auto doc = Document(0, 40,
                      {{{0, 0}, {10, 0}, {20, 10}, {40, 10}}, {{0, -3}, {40, -3}}, {{0, -6}, {20, -5}, {40, -6}}},
                      {Soil(30, 10, 19, 21), Soil(25, 5, 18, 20), Soil(35, 0, 22, 23)});
  TVerizaFaze& stage = Stage(*doc);
  Case(stage).Kruh = SmPlochaKruh{{12, 25}, 26, 0, 0};
  Surcharge(stage, TQLPritizeni::kPasove, 22, 4, 10);
  Surcharge(stage, TQLPritizeni::kBodove, 25, 0, 50);
  Surcharge(stage, TQLPritizeni::kLichobeznikove, 30, 5, 5, 15);
  Surcharge(stage, TQLPritizeni::kCeloplosne, 35, 0, 8);
  doc->AddMaterial(Material(55));  // type 0, 120 years, in d50 class 2: 55 / (2.0 1.1 1.0) = 25
  std::int32_t index = 0;
  stage.AddVerizaa(Layer(12, 30, 2, doc->GetMaterialy().GetItem(0)), index);
  stage.AddVerizaa(Layer(15, 30, 5, doc->GetMaterialy().GetItem(0)), index);
  solver.Script({0}, {1.4});
  stage.AnalyseCase(1);
  const TStubCall& call = solver.Last();
  ASSERT_EQ(call.Calls, 1);
  EXPECT_EQ(std::vector<std::int32_t>(call.Counts, call.Counts + 7), (std::vector<std::int32_t>{3, 4, 1, 3, 21, 21, 2}));
  // x block (point j of interface i at j n + i), the point counts, the z block, an empty third block.
  const std::vector<double> interfaces{0, 0, 0, 10, 40, 20, 20, 0, 40, 40, 0, 0,  // x
                                       4, 2, 3,                                   // counts
                                       0, -3, -6, 0, -3, -5, 10, 0, -6, 10, 0, 0, 0, 0, 0,  // z, then counts row
                                       0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(call.Interfaces, interfaces);
  EXPECT_EQ(call.Soils, (std::vector<double>{30, 25, 35, 10, 5, 0, 19, 18, 22, 21, 20, 23}));
  EXPECT_EQ(call.Point, (std::vector<double>{25, 50}));
  EXPECT_EQ(call.Distributed, (std::vector<double>{22, 30, 35, 10, 5, 8, 26, 35, 40, 10, 15, 8}));
  const std::vector<double> layers{25, 25, 15 - 0.00001, 12 - 0.00001, 30, 30, 5, 2, 1, 1, 0.8, 0.8, 1, 1};
  ASSERT_EQ(call.Reinforcements.size(), layers.size());
  for (std::size_t k = 0; k < layers.size(); ++k) EXPECT_NEAR(call.Reinforcements[k], layers[k], 1e-12) << k;
  EXPECT_EQ(call.Required, 1.3);
  EXPECT_EQ(call.FactorOnEntry, 0.0);
}

TEST(SolverBinding, ACircleGivesTwentyOnePointsAndADryStageItsWaterTenMetresLower) {
  BoundSolver solver(StubFolder());
  auto doc = SlopeWithCircle();
  solver.Script({0}, {1.4});
  Stage(*doc).AnalyseCase(1);
  const TStubCall& call = solver.Last();
  ASSERT_EQ(call.Counts[5], 21);
  ASSERT_EQ(call.Slip.size(), 42u);
  const double left = 12 - std::sqrt(51.0), right = 12 + std::sqrt(451.0);
  EXPECT_NEAR(call.Slip[0], left, 1e-9);
  EXPECT_NEAR(call.Slip[20], right, 1e-9);
  EXPECT_NEAR(call.Slip[21], 0.00001, 1e-9);
  EXPECT_NEAR(call.Slip[41], 10.00001, 1e-9);
  for (std::size_t i = 1; i < 20; ++i) {
    EXPECT_GT(call.Slip[i], call.Slip[i - 1]);
    EXPECT_NEAR(std::hypot(call.Slip[i] - 12, call.Slip[21 + i] - 25), 26, 1e-9);
  }
  ASSERT_EQ(call.Counts[4], 21);
  for (std::size_t i = 0; i < 21; ++i) {
    EXPECT_EQ(call.Water[i], call.Slip[i]);
    EXPECT_NEAR(call.Water[21 + i], call.Slip[21 + i] - 10.0, 1e-12);
  }
}

TEST(SolverBinding, AMirroredUniformSurchargeReachesMinusTheLeftLimit) {
  BoundSolver solver(StubFolder());
  auto doc = Document(-5, 40, {{{-5, 10}, {20, 10}, {30, 0}, {40, 0}}}, {Soil(30, 10, 20, 20)});
  TVerizaFaze& stage = Stage(*doc);
  Case(stage).Kruh = SmPlochaKruh{{28, 25}, 26, 0, 0};
  stage.RebuildRozhrani();
  Surcharge(stage, TQLPritizeni::kCeloplosne, 2, 0, 8);
  solver.Script({0}, {1.4});
  stage.AnalyseCase(1);
  const TStubCall& call = solver.Last();
  ASSERT_EQ(call.Counts[3], 1);
  EXPECT_EQ(call.Distributed, (std::vector<double>{-2, 8, 5, 8}));
  // The terrain the solver sees rises to the right.
  EXPECT_EQ(std::vector<double>(call.Interfaces.begin(), call.Interfaces.begin() + 4),
            (std::vector<double>{-40, -30, -20, 5}));
}

TEST(SolverBinding, LimitStatesReduceTheStrengthAndRigidBodiesStayAsEntered) {
  BoundSolver solver(StubFolder());
  TQLZemina* rigid = Soil(20, 5, 24, 0);
  rigid->SetTuheTeleso(true);
  auto doc = Document(0, 40, {{{0, 0}, {10, 0}, {20, 10}, {40, 10}}, {{0, -2}, {40, -2}}},
                      {Soil(30, 10, 20, 21), rigid});
  Case(Stage(*doc)).Kruh = SmPlochaKruh{{12, 25}, 26, 0, 0};
  TMemoryStream before;
  WriteObject(before, &doc->GetTuhaTelesa(), 0);

  solver.Script({0}, {1.4});
  Stage(*doc).AnalyseCase(1);
  // The rigid body as the solver needs it: 89 degrees, 10000 kPa, its unit weight also saturated.
  EXPECT_EQ(solver.Last().Soils, (std::vector<double>{30, 89, 10, 10000, 20, 24, 21, 24}));

  doc->GetNastaveni().SetMethod(TVerizaNastaveni::kLimitStates);
  Stage(*doc).AnalyseCase(1);
  const auto& soils = solver.Last().Soils;
  const double deg = M_PI / 180;
  EXPECT_NEAR(soils[0], std::atan(std::tan(30 * deg) / 1.25) / deg, 1e-12);
  EXPECT_NEAR(soils[2], 10 / 1.6, 1e-12);
  doc->GetNastaveni().UserReduceTangent = false;
  doc->GetNastaveni().SetMethod(TVerizaNastaveni::kLimitStates);
  Stage(*doc).AnalyseCase(1);
  EXPECT_NEAR(solver.Last().Soils[0], 30 / 1.25, 1e-12);
  // The method's own values, whatever those in force hold: limit states take the user's.
  doc->GetNastaveni().GamaFi = doc->GetNastaveni().GamaC = 1.0;
  doc->GetNastaveni().ReduceTangent = true;
  Stage(*doc).AnalyseCase(1);
  EXPECT_NEAR(solver.Last().Soils[0], 30 / 1.25, 1e-12);
  EXPECT_NEAR(solver.Last().Soils[2], 10 / 1.6, 1e-12);

  TMemoryStream after;
  WriteObject(after, &doc->GetTuhaTelesa(), 0);
  EXPECT_EQ(Contents(after), Contents(before));
}

TEST(SolverBinding, TheLibraryIsFoundByAbsolutePathOnly) {
  TempFolder temp;
  velt::test::TScopedRegistryDir registry(temp.path / "registry");
  std::string error;
  // The setting names the folder.
  {
    velt::registry::Registry reg(velt::registry::RootKey::LocalMachine);
    ASSERT_TRUE(reg.OpenKey(velt::kSettingsKey, true));
    ASSERT_TRUE(reg.WriteString("StaticsPath", StubFolder()));
  }
  EXPECT_EQ(velt::veriza::SolverFolder(), StubFolder() + "/");
  velt::veriza::LoadSolverLibrary(error);
  EXPECT_EQ(error, "");
  EXPECT_TRUE(velt::veriza::SolverBound());
  // A folder without the library, and a library without the export.
  const std::string empty = (temp.path / "empty").string();
  fs::create_directories(empty);
  velt::veriza::LoadSolverLibrary(error, empty);
  EXPECT_EQ(error, "Nenalezena knihovna " + empty + "/libRaptel.so!");
  EXPECT_FALSE(velt::veriza::SolverBound());
  const fs::path wrong = temp.path / "wrong";
  fs::create_directories(wrong);
  fs::copy_file(fs::path(RealFolder()) / "libRaptel.so", wrong / "libRaptel.so");
  // A copy of the real library binds; one whose export is missing does not.
  velt::veriza::LoadSolverLibrary(error, wrong.string());
  EXPECT_EQ(error, "");
  velt::veriza::FreeSolverLibrary();
  fs::remove(wrong / "libRaptel.so");
  fs::copy_file(StubFolder() + "/../hestrov_tests", wrong / "libRaptel.so", fs::copy_options::overwrite_existing);
  velt::veriza::LoadSolverLibrary(error, wrong.string());
  EXPECT_FALSE(velt::veriza::SolverBound());
  EXPECT_FALSE(error.empty());
  // A relative folder is never handed to the loader's search.
  velt::veriza::LoadSolverLibrary(error, "relative/folder");
  EXPECT_EQ(error, "Nenalezena knihovna relative/folder/libRaptel.so!");
  EXPECT_FALSE(velt::veriza::SolverBound());
}

}  // namespace
