#include "DS_Analysis.h"

#include "ComObject.h"
#include "DS_Data.h"
#include "DS_Dimenzace.h"
#include "DS_Exchange.h"
#include "DS_Kombinace.h"
#include "DS_Linie.h"
#include "DS_Obalka.h"
#include "DS_Oblast.h"
#include "DS_Texts.h"
#include "DS_ZatStav.h"
#include "DS_Zatizeni.h"
#include "PlateMessageBoxes.h"
#include "PlateSupportedSquare.h"
#include "PlateTestMaterials.h"
#include "FClasses.h"
#include "KVSysUtils.h"
#include "PlateSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Other test programs run beside this one, and some leave their exchange files in the temporary
// folder for a moment: this program counts in a temporary folder of its own.
class OwnTemporaryFolder : public ::testing::Environment {
 public:
  void SetUp() override {
    base_ = std::filesystem::temp_directory_path().string();
    std::string pattern = base_ + "/plate-analysis-XXXXXX";
    if (mkdtemp(pattern.data())) {
      dir_ = pattern;
      setenv("TMPDIR", dir_.c_str(), 1);
    }
  }
  void TearDown() override {
    if (dir_.empty()) return;
    setenv("TMPDIR", base_.c_str(), 1);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

 private:
  std::string base_, dir_;
};

[[maybe_unused]] auto* const g_ownTemporaryFolder = ::testing::AddGlobalTestEnvironment(new OwnTemporaryFolder);

}  // namespace

namespace velt::plate {
namespace {

using Boxes = MessageBoxes;

// A simply supported square plate of side A and thickness T (E 30 000 MPa, nu 0.3), element size
// 1, quadrilaterals, one force case with Q kN/m2 over it and one extreme combination of it.
struct Square : SupportedSquare {
  static constexpr double E = 30000, Nu = 0.3;
  Square(double A, double T, double Q) : SupportedSquare(A, T, Q, E / (2 * (1 + Nu))) {}
  std::int32_t Centre() const {
    for (std::size_t i = 0; i < m.MeshPoints.size(); ++i)
      if (std::fabs(m.MeshPoints[i].X - 5) < 1e-9 && std::fabs(m.MeshPoints[i].Y - 5) < 1e-9)
        return static_cast<std::int32_t>(i);
    return -1;
  }
};

TEST(PlateAnalysis, NoMeshAndNoToMeshingChangesNothing) {
  Boxes boxes;
  Square s(10, 0.1, -10);
  ASSERT_EQ(s.m.State, 1);
  boxes.answer = mrNo;
  boxes.texts.clear();
  EXPECT_FALSE(s.m.RunAnalysis());
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Není vygenerována síť! \r Vygenerovat síť a pak spustit výpočet?"}));
  EXPECT_EQ(s.m.State, 1);
  EXPECT_TRUE(s.m.MeshElements.empty());
}

// A solver that answers a given code and remembers the file it was given.
struct CodeSolver : com::ComObject<CodeSolver, platesolver::IVeltVavov> {
  std::int32_t code = 0;
  std::string file;
  bool existed = false;
  platesolver::IVavovVypProgress* progress = nullptr;
  std::int32_t VypocetFile(const char16_t* Name) override {
    for (const char16_t* p = Name; *p; ++p) file += static_cast<char>(*p);
    existed = std::filesystem::exists(file);
    return code;
  }
  std::int32_t VypocetStream(com::IUnknown*) override { return -9; }
  platesolver::IVavovVypProgress* get_Progress() override { return progress; }
  void put_Progress(platesolver::IVavovVypProgress* Value) override { progress = Value; }
};

TEST(PlateAnalysis, SolverFailureShowsItsMessageAndLeavesNoFile) {
  Boxes boxes;
  Square s(4, 0.1, -10);
  ASSERT_TRUE(s.m.GenerateMesh());
  auto* solver = new CodeSolver;
  solver->code = -6;
  s.m.Solver = solver;
  boxes.texts.clear();
  EXPECT_FALSE(s.m.RunAnalysis());
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0].rfind("Singulární matice soustavy", 0), 0u);
  EXPECT_TRUE(solver->existed);
  EXPECT_EQ(std::filesystem::path(solver->file).filename().string().rfind("~FD", 0), 0u) << solver->file;
  EXPECT_FALSE(std::filesystem::exists(solver->file));
  EXPECT_EQ(solver->progress, nullptr);
  EXPECT_EQ(s.m.State, 2);
  EXPECT_EQ(s.Case().ResultState, 0);

  solver->code = -11;
  boxes.texts.clear();
  EXPECT_FALSE(s.m.RunAnalysis());
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Chyba výpočtu číslo -11!"}));
}

TEST(PlateAnalysis, SimplySupportedSquareMatchesTheSolverAndTheSeries) {
  Boxes boxes;
  const double a = 10, t = 0.1, q = -10;
  Square s(a, t, q);
  boxes.answer = mrYes;
  ASSERT_TRUE(s.m.RunAnalysis()) << (boxes.texts.empty() ? "" : boxes.texts.back());
  EXPECT_EQ(s.m.State, 3);
  for (const TPrvekSite& e : s.m.MeshElements) EXPECT_EQ(e.Points.size(), 4u);
  const std::int32_t centre = s.Centre();
  ASSERT_GE(centre, 0);
  const double w = s.Case().NodeDeformations.at(static_cast<std::size_t>(centre)).V[0];

  // The same input part solved on its own gives the same deflection, bit for bit.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "velt-plate-run";
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "input.bin").string();
  {
    TDSData& model = s.m;
    std::ofstream out(file, std::ios::binary);
    const std::vector<unsigned char> bytes = FormatExchangeInput(model);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  ASSERT_EQ(platesolver::RunPlateFile(file, nullptr), 0);
  std::vector<unsigned char> result;
  {
    std::ifstream in(file, std::ios::binary);
    result.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::filesystem::remove_all(dir);
  // Load-case count, then the deformation count and records of 4 + 3 * 8 bytes.
  double alone = 0;
  std::memcpy(&alone, result.data() + 8 + static_cast<std::size_t>(centre) * 28 + 4, 8);
  // The model keeps the solver's metres as millimetres.
  EXPECT_DOUBLE_EQ(w, alone * 1000);

  // Timoshenko's series for the simply supported square: w = 0.00406 q a^4 / D (nu 0.3).
  const double d = Square::E * 1000 * t * t * t / (12 * (1 - Square::Nu * Square::Nu));
  const double series = 0.00406235 * std::fabs(q) * std::pow(a, 4) / d;
  EXPECT_NEAR(std::fabs(w) / 1000 / series, 1.0, 0.01) << w << " " << series;

  // Combinations, envelopes and the design follow.
  const auto* c = static_cast<const TDSKombinace*>(s.m.Combinations->GetKombinace(0));
  EXPECT_EQ(c->Spocteno, 1);
  EXPECT_EQ(c->Extreme.NodeDeformations.size(), s.m.MeshPoints.size());
  // The load case knows its largest line reactions, as its combination of factor 1 does.
  EXPECT_GT(s.Case().MaxLineReactionForce, 0);
  EXPECT_DOUBLE_EQ(s.Case().MaxLineReactionForce, c->Extreme.MaxLineReactionForce);
  EXPECT_DOUBLE_EQ(s.Case().MaxLineReactionMoment, c->Extreme.MaxLineReactionMoment);
  EXPECT_EQ(s.m.Envelopes[0]->Stav, 1);
  EXPECT_TRUE(s.m.DesignResults->Computed);
  std::int32_t count = -1;
  s.m.AnalysisErrors->get_Count(&count);
  EXPECT_EQ(count, 0);
}

// A computed model keeps everything through its stream: mesh, results, combinations, envelopes
// and design reopen and store to the same bytes.
TEST(PlateAnalysis, AComputedModelReopensAndStoresToTheSameBytes) {
  Boxes boxes;
  Square s(4, 0.2, -10);
  boxes.answer = mrYes;
  ASSERT_TRUE(s.m.RunAnalysis());
  ASSERT_TRUE(s.m.DesignResults->Computed);
  s.m.CurrentLoadCase = &s.Case();
  s.m.DesignCombination = s.m.Combinations->GetKombinace(0);
  auto bytesOf = [](const TDSData& m) {
    TMemoryStream out;
    WriteObject(out, &m, 0);
    const auto* p = static_cast<const std::uint8_t*>(out.Memory());
    return std::vector<std::uint8_t>(p, p + out.GetSize());
  };
  const std::vector<std::uint8_t> bytes = bytesOf(s.m);
  TMemoryStream in;
  in.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  in.SetPosition(0);
  std::unique_ptr<TDSData> back = ReadObjectAs<TDSData>(in, 0);
  ASSERT_TRUE(back);
  EXPECT_EQ(in.GetPosition(), in.GetSize());
  EXPECT_EQ(back->State, 3);
  EXPECT_EQ(back->MeshPoints.size(), s.m.MeshPoints.size());
  EXPECT_EQ(back->MeshElements.size(), s.m.MeshElements.size());
  EXPECT_EQ(back->ReactionSlots, s.m.ReactionSlots);
  const auto& z = *static_cast<const TDSZatStav*>(back->LoadCases->GetZatStav(0));
  EXPECT_EQ(z.NodeDeformations.size(), s.m.MeshPoints.size());
  EXPECT_EQ(back->CurrentLoadCase, &z);
  EXPECT_EQ(back->DesignCombination, back->Combinations->GetKombinace(0));
  EXPECT_EQ(back->Envelopes[2]->Stav, 1);
  EXPECT_TRUE(back->DesignResults->Computed);
  EXPECT_EQ(back->DesignResults->Model, back.get());
  // The point tree is laid over the mesh read: the centre lies in an element.
  EXPECT_GE(back->PointTree->FindElementAt({2, 2}), 0);
  EXPECT_EQ(bytesOf(*back), bytes);
}

// The temporary exchange files left in the temporary folder.
int ExchangeFilesLeft() {
  int n = 0;
  for (const auto& entry : std::filesystem::directory_iterator(GetTempDir()))
    n += entry.path().filename().string().rfind("~FD", 0) == 0 ? 1 : 0;
  return n;
}

TEST(PlateAnalysis, AWrongFreeLoadLeavesTheRunToItsCaller) {
  Boxes boxes;
  Square s(4, 0.1, -10);
  ASSERT_TRUE(s.m.GenerateMesh());
  auto* outside = new TDSZatVolneBodove();
  outside->Position = {9, 9};
  s.Case().FreePointLoads->Add(outside);
  const int before = ExchangeFilesLeft();
  boxes.texts.clear();
  try {
    s.m.RunAnalysis();
    ADD_FAILURE() << "no error";
  } catch (const EVeltException& e) {
    EXPECT_NE(std::string(e.what()).find("DS_Data (62)"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("v zatěžovacím stavu 1!"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(boxes.texts.empty());
  EXPECT_EQ(ExchangeFilesLeft(), before);
  EXPECT_EQ(s.m.State, 2);
}

TEST(PlateAnalysis, IncompleteDesignInputSkipsTheDesignQuietly) {
  Boxes boxes;
  Square s(4, 0.1, -10);
  s.m.LongitudinalSteel.Reset();
  boxes.answer = mrYes;
  ASSERT_TRUE(s.m.RunAnalysis());
  EXPECT_EQ(s.m.State, 3);
  EXPECT_FALSE(s.m.DesignResults->Computed);
  // The one box is the meshing question; the skipped design stays as a warning.
  EXPECT_EQ(boxes.texts.size(), 1u);
  std::int32_t worst = 0, count = 0;
  s.m.AnalysisErrors->get_MaxSeverity(&worst);
  s.m.AnalysisErrors->get_Count(&count);
  EXPECT_EQ(count, 1);
  EXPECT_LT(worst, 3);
}

}  // namespace
}  // namespace velt::plate

namespace velt::plate {
namespace {

// A plate of 3 x 3 m whose middle square [1, 2] x [1, 2] is an opening, its outer sides held in w,
// the opening's free, 0.2 m of concrete (E 30 000 MPa, nu 0.2), a uniform 10 kN/m² on the 8 m² of
// plate, meshed in quadrilaterals of the given length.
struct PlateWithOpening {
  TDSData m;
  explicit PlateWithOpening(double MeshSize) {
    RegisterPlateModelClasses();
    m.AfterConstruction();
    auto* macro = new TDSMakroprvek(&m);
    macro->Number = 1;
    macro->Thickness = 0.2;
    macro->MeshSize = MeshSize;
    macro->Material = PlateElasticConcrete(12500);
    auto loop = [&](const TXYPt (&corners)[4], std::int32_t First, bool Held, TWRCollection& Into) {
      TDSStycnik* nodes[4];
      for (int k = 0; k < 4; ++k) {
        nodes[k] = new TDSStycnik(&m);
        nodes[k]->Number = First + k;
        nodes[k]->Point = corners[k];
        m.Nodes->Add(nodes[k]);
      }
      for (int k = 0; k < 4; ++k) {
        auto* line = new TDSLinie(&m);
        line->Number = First + k;
        line->StartNode = nodes[k];
        line->EndNode = nodes[(k + 1) % 4];
        if (Held) line->SupportW.SupportKind = 1;
        m.Lines->Add(line);
        Into.Add(line);
      }
    };
    loop({{0, 0}, {3, 0}, {3, 3}, {0, 3}}, 1, true, *macro->BoundaryLines);
    auto* opening = new TDSOtvor(&m);
    opening->Number = 1;
    loop({{1, 1}, {2, 1}, {2, 2}, {1, 2}}, 5, false, *opening->BoundaryLines);
    m.MacroElements->Add(macro);
    m.Openings->Add(opening);
    m.MeshType = 1;
    m.Update(1);
    auto* z = new TDSZatStav(&m);
    z->Number = 1;
    z->Code = 1;
    m.LoadCases->AddZatStav(z);
    auto* load = new TDSZatMakroprvku();
    load->Macro = macro;
    load->Values[0] = -10;
    z->MacroLoads->Add(load);
  }
};

struct OpeningRun {
  double reactions = 0;      // the sum of the supports' forces [kN]
  double nearCorner = 0;     // the largest moment at a node within 0.5 m of an opening's corner
  double elsewhere = 0;      // ... and at every other node [kNm/m]
  double leastTurn = HUGE_VAL;  // the smallest corner turn of any element, relative to its sides
  std::size_t nodes = 0;
};

OpeningRun RunOpening(double MeshSize) {
  PlateWithOpening p(MeshSize);
  OpeningRun out;
  if (!p.m.GenerateMesh()) return out;
  for (const TPrvekSite& e : p.m.MeshElements) {
    const std::size_t k = e.Points.size();
    for (std::size_t i = 0; i < k; ++i) {
      const TXYPt a = p.m.MeshPoints[static_cast<std::size_t>(e.Points[(i + k - 1) % k])];
      const TXYPt b = p.m.MeshPoints[static_cast<std::size_t>(e.Points[i])];
      const TXYPt c = p.m.MeshPoints[static_cast<std::size_t>(e.Points[(i + 1) % k])];
      const double turn = ((b.X - a.X) * (c.Y - b.Y) - (b.Y - a.Y) * (c.X - b.X)) /
                          (std::hypot(b.X - a.X, b.Y - a.Y) * std::hypot(c.X - b.X, c.Y - b.Y));
      out.leastTurn = std::min(out.leastTurn, turn);
    }
  }
  const std::vector<unsigned char> bytes = FormatExchangeInput(p.m);
  platesolver::PlateModel model;
  platesolver::PlateResults results;
  if (platesolver::ParseExchangeInput(bytes, model) != 0 || platesolver::AnalysePlate(model, nullptr, results) != 0)
    return out;
  const platesolver::LoadCaseResults& r = results.cases.at(0);
  out.nodes = model.nodes.size();
  for (const platesolver::NodeReaction& reaction : r.reactions) out.reactions += reaction.rz;
  for (std::size_t i = 0; i < model.nodes.size(); ++i) {
    const platesolver::PlateNode& n = model.nodes[i];
    double corner = HUGE_VAL;
    for (const TXYPt c : {TXYPt{1, 1}, TXYPt{2, 1}, TXYPt{2, 2}, TXYPt{1, 2}})
      corner = std::min(corner, std::hypot(n.x - c.X, n.y - c.Y));
    const platesolver::NodeForces& f = r.forces[i];
    const double m = std::max({std::fabs(f.mx), std::fabs(f.my), std::fabs(f.mxy)});
    double& into = corner <= 0.5 ? out.nearCorner : out.elsewhere;
    into = std::max(into, m);
  }
  return out;
}

// The moments at an opening's re-entrant corner grow without bound as the mesh is refined, but
// slowly: as r^-0.46 or so at a free corner of 270 degrees, some 1.4 times a halving of the
// elements. So a node beside the corner carries no more than a few times the moments of the plate
// round it, the mesh refined once (elements of 0.5 m, then 0.25 m: both regular squares) raises
// the peak by less than twice, and the coarse mesh of the length 3 (the smoothed quadrilaterals of
// the program's rich job) stays below it. A dart of that mesh, an element folded at its corner
// beside the opening, gave its node 126 kNm/m where its neighbours had 1 to 5.
TEST(PlateAnalysis, AnOpeningsCornerKeepsItsMomentsOfTheOrderOfTheirNeighbours) {
  Boxes boxes;
  const OpeningRun coarse = RunOpening(3), fine = RunOpening(0.5), finer = RunOpening(0.25);
  for (const OpeningRun* run : {&coarse, &fine, &finer}) {
    // The supports carry the load: 10 kN/m² on 9 - 1 = 8 m² is 80 kN.
    EXPECT_NEAR(run->reactions, 80, 1e-6);
    // No element turns back or runs straight at a corner (the sine of its turn there).
    EXPECT_GT(run->leastTurn, 0.05);
    EXPECT_GT(run->elsewhere, 0);
    EXPECT_LT(run->nearCorner, 3 * run->elsewhere) << run->nearCorner << " " << run->elsewhere;
  }
  EXPECT_EQ(coarse.nodes, 32u);
  EXPECT_EQ(fine.nodes, 7u * 7 - 1);  // 6 x 6 squares less the 2 x 2 of the opening
  EXPECT_EQ(finer.nodes, 13u * 13 - 3 * 3);
  EXPECT_LT(finer.nearCorner, 2 * fine.nearCorner) << finer.nearCorner << " " << fine.nearCorner;
  EXPECT_LT(coarse.nearCorner, 1.5 * finer.nearCorner) << coarse.nearCorner << " " << finer.nearCorner;
}

}  // namespace
}  // namespace velt::plate
