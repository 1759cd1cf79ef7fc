// The generation run: the generator's outcomes and the messages they leave, exceptions in the
// phases, the floating-point environment around the generator, the input check, and a whole run
// with the real generator module.

#include "HandTempData.h"

#include "RtlMathErrors.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <functional>
#include <limits>
#include <set>

using namespace velt::fem;
namespace com = velt::com;
namespace meshgen = velt::meshgen;
namespace sorter2d = velt::sorter2d;
using handmesh::HandMesh;

namespace {

// A generator whose answer the test chooses.
struct FakeGenerator final : meshgen::IVelt2DGenerator {
  std::function<std::int32_t()> Body;
  meshgen::I2DGenProgress* Lent = nullptr;
  com::HRESULT QueryInterface(const com::IID&, void** object) override {
    *object = nullptr;
    return com::E_NOINTERFACE;
  }
  com::ULONG AddRef() override { return 1; }
  com::ULONG Release() override { return 1; }
  std::int32_t Generuj() override { return Body(); }
  void Dump(velt::report::IVeltVystup*) override {}
  meshgen::I2DGenData* get_Data() override { return nullptr; }
  void put_Data(meshgen::I2DGenData*) override {}
  meshgen::I2DGenProgress* get_Progress() override { return Lent; }
  void put_Progress(meshgen::I2DGenProgress* Value) override { Lent = Value; }
  std::int32_t get_ErrInfo1() override { return 0; }
  std::int32_t get_ErrInfo2() override { return 0; }
};

// A progress that counts its calls; the optimizer works only with one.
struct CountingProgress final : meshgen::I2DGenProgress {
  int Calls = 0;
  com::HRESULT QueryInterface(const com::IID&, void** object) override {
    *object = nullptr;
    return com::E_NOINTERFACE;
  }
  com::ULONG AddRef() override { return 1; }
  com::ULONG Release() override { return 1; }
  com::HRESULT ChangeText(const char*) override { return ++Calls, com::S_OK; }
  com::HRESULT ClearProgress(double) override { return ++Calls, com::S_OK; }
  com::HRESULT ProgressTo(double) override { return ++Calls, com::S_OK; }
};

void UseGenerator(TQMKData& D, FakeGenerator& G) {
  D.Generator->put_Data(nullptr);
  D.Generator = com::ComPtr<meshgen::IVelt2DGenerator>(&G);
}

std::string Utf8(const std::u16string& W) {
  std::string S;
  for (char16_t C : W) {
    if (C < 0x80) {
      S += static_cast<char>(C);
    } else if (C < 0x800) {
      S += static_cast<char>(0xC0 | (C >> 6));
      S += static_cast<char>(0x80 | (C & 0x3F));
    } else {
      S += static_cast<char>(0xE0 | (C >> 12));
      S += static_cast<char>(0x80 | ((C >> 6) & 0x3F));
      S += static_cast<char>(0x80 | (C & 0x3F));
    }
  }
  return S;
}

struct Entry {
  std::int32_t Severity;
  std::string Text;
};

std::vector<Entry> Entries(velt::errorlist::IVeltErrorList* L) {
  std::int32_t N = 0;
  L->get_Count(&N);
  std::vector<Entry> Out;
  for (std::int32_t I = 0; I < N; ++I) {
    Entry E{};
    std::u16string T;
    L->get_Kind(I, &E.Severity);
    L->get_Text(I, &T);
    E.Text = Utf8(T);
    Out.push_back(E);
  }
  return Out;
}

bool Empty(const TQMKData& D) { return D.MeshNodes.empty() && D.Elements.empty() && D.Edges.empty() && !D.TempData; }

TEST(MeshRun, AFailedGeneratorLeavesOneErrorAndNoMesh) {
  struct Case {
    const char* Name;
    std::function<std::int32_t()> Body;
    std::string Text;  // the whole text, or its start when it ends with ':'
  };
  FakeGenerator G;  // outlives the mesh that holds it
  HandMesh H;
  handmesh::TwoSquares(H);
  const std::vector<Case> Cases = {
      {"triangulation", [&] { H.HandBack(); return -4; }, "Chyba při triangulaci!"},
      {"outer boundary", [] { return -1; }, "Chyba při incicializaci vnější hranice!"},
      {"other code", [] { return 7; }, "Chyba generátoru 7."},
      {"exception", []() -> std::int32_t { throw ERangeError(); }, std::string("Interní výjimka generátoru: ") + kRangeErrorText},
      {"not a number",
       [&] {
         H.HandBack();
         H.D->TempData->GenPoints[3].X = std::numeric_limits<double>::quiet_NaN();
         return 0;
       },
       "Interní výjimka generátoru:"},
  };
  UseGenerator(*H.D, G);
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    G.Body = C.Body;
    EXPECT_FALSE(H.D->Generate(nullptr));
    const auto E = Entries(H.D->MeshErrors.Get());
    ASSERT_EQ(E.size(), 1u);
    EXPECT_EQ(E[0].Severity, 3);
    if (C.Text.back() == ':')
      EXPECT_EQ(E[0].Text.rfind(C.Text, 0), 0u) << E[0].Text;
    else
      EXPECT_EQ(E[0].Text, C.Text);
    EXPECT_FALSE(H.D->MeshValid);
    EXPECT_TRUE(Empty(*H.D));
    EXPECT_EQ(G.Lent, nullptr);
  }
}

TEST(MeshRun, AnExceptionInAPhaseIsReportedWithThePhaseAndTheMeshDiscarded) {
  struct Case {
    const char* Name;
    TXYPt A, B;                   // a beam off the two squares
    std::vector<TXYPt> Points;    // the generator's points along it
    std::string Start;
  };
  for (const Case& C : {
           // No points along the beam's line: no polyline to lay the beam on.
           Case{"beam without points", {5, 5}, {6, 6}, {}, "Interní výjimka (fáze 3): Assertion failure (Brenzo_Sit, line "},
           // From the top of the shared line up into the air.
           Case{"free beam end", {1, 1}, {1, 3}, {{1, 2}, {1, 3}}, "Interní výjimka (fáze 8): Volný konec nosníku! (Brenzo_Sit, line "},
       }) {
    SCOPED_TRACE(C.Name);
    FakeGenerator G;
    HandMesh H;
    handmesh::TwoSquares(H);
    const std::int32_t L = H.Line(C.A, C.B);
    H.Sort();
    H.D->Line(L)->IsBeam = true;
    for (TXYPt P : C.Points) H.Point(P);
    G.Body = [&] {
      H.HandBack();
      return 0;
    };
    UseGenerator(*H.D, G);
    EXPECT_TRUE(H.D->Generate(nullptr));
    const auto E = Entries(H.D->MeshErrors.Get());
    ASSERT_EQ(E.size(), 1u);
    EXPECT_EQ(E[0].Severity, 3);
    EXPECT_EQ(E[0].Text.rfind(C.Start, 0), 0u) << E[0].Text;
    EXPECT_FALSE(H.D->MeshValid);
    EXPECT_TRUE(Empty(*H.D));
    // The lines are back to the model's own division.
    EXPECT_EQ(H.D->Line(H.LineAt({1, 0}, {1, 1}))->Polyline->GetCount(), 2);
  }
}

TEST(MeshRun, ASuccessfulRunKeepsNodesAtTheirPlacesWithAndWithoutRenumbering) {
  std::vector<std::vector<TXYPt>> Corners[2];
  for (bool Optimize : {false, true}) {
    SCOPED_TRACE(Optimize ? "renumbered" : "in creation order");
    FakeGenerator G;
    HandMesh H;
    handmesh::TwoSquares(H);
    H.D->Line(H.LineAt({1, 0}, {1, 1}))->IsBeam = true;
    H.D->OptimizeNumbering = Optimize;
    UseGenerator(*H.D, G);
    // Traps a caller left unmasked stay away from the generator and are back afterwards.
    feclearexcept(FE_ALL_EXCEPT);
    feenableexcept(FE_DIVBYZERO);
    int InGenerator = -1;
    G.Body = [&] {
      InGenerator = fegetexcept();
      H.HandBack();
      return 0;
    };
    CountingProgress Progress;
    const bool Ok = H.D->Generate(&Progress);
    const int After = fegetexcept();
    fedisableexcept(FE_ALL_EXCEPT);
    EXPECT_EQ(InGenerator, 0);
    EXPECT_EQ(After, FE_DIVBYZERO);
    ASSERT_TRUE(Ok);
    const TQMKData& D = *H.D;
    ASSERT_TRUE(D.MeshValid);
    EXPECT_TRUE(Entries(D.MeshErrors.Get()).empty());
    EXPECT_GT(Progress.Calls, 0);
    EXPECT_EQ(G.Lent, nullptr);
    EXPECT_EQ(D.PlaneFirst, 0);
    EXPECT_EQ(D.PlaneCount, 6);
    EXPECT_EQ(D.BeamFirst, 6);
    EXPECT_EQ(D.BeamCount, 2);
    EXPECT_EQ(D.TransitionCount, 0);
    EXPECT_TRUE(D.NodePairs.empty());
    EXPECT_NE(D.QuadTree, nullptr);
    EXPECT_EQ(D.TempData, nullptr);
    // Ten region nodes, three beam nodes, one midside node per edge (seven per square, two beam).
    EXPECT_EQ(D.MeshNodes.size(), 10u + 3u + 16u);
    for (const TPrvek& E : D.Elements) {
      std::vector<TXYPt> C;
      for (std::int32_t N : E.Nodes) C.push_back(D.MeshNodes[static_cast<std::size_t>(N)]);
      Corners[Optimize].push_back(C);
    }
  }
  ASSERT_EQ(Corners[0].size(), Corners[1].size());
  for (std::size_t E = 0; E < Corners[0].size(); ++E)
    for (std::size_t K = 0; K < Corners[0][E].size(); ++K) {
      EXPECT_EQ(Corners[0][E][K].X, Corners[1][E][K].X);
      EXPECT_EQ(Corners[0][E][K].Y, Corners[1][E][K].Y);
    }
}

struct Warning {
  std::int32_t Kind, First, Second;
  bool operator<(const Warning& O) const {
    return std::tie(Kind, First, Second) < std::tie(O.Kind, O.First, O.Second);
  }
};

std::set<Warning> Warnings(velt::errorlist::IVeltErrorList* L) {
  std::set<Warning> Out;
  std::int32_t N = 0;
  L->get_Count(&N);
  for (std::int32_t I = 0; I < N; ++I) {
    std::int32_t Severity = 0;
    L->get_Kind(I, &Severity);
    EXPECT_EQ(Severity, 2);
    com::ComPtr<com::IUnknown> Unknown;
    L->get_Item(I, Unknown.Put());
    if (!Unknown) continue;
    sorter2d::I2DCheckItem* Item = nullptr;
    if (Unknown->QueryInterface(sorter2d::I2DCheckItem::iid(), reinterpret_cast<void**>(&Item)) != com::S_OK) continue;
    Warning W{};
    Item->get_Kind(&W.Kind);
    Item->get_Index1(&W.First);
    Item->get_Index2(&W.Second);
    Item->Release();
    Out.insert(W);
  }
  return Out;
}

TEST(MeshRun, CheckInputWarnsAboutPlacesThatMeshBadly) {
  HandMesh H;
  TQMKData& D = *H.D;
  ASSERT_EQ(D.Sit_Delka, 2.0);  // tolerance 0.2
  H.Region({{0, 0}, {2, 0}, {2, 2}, {0, 2}});      // area exactly Sit_Delka²
  H.Region({{10, 0}, {13, 0}, {13, 3}, {10, 3}});  // larger
  const std::int32_t Free = H.Line({20, 20}, {25, 20});
  const std::int32_t Circle = D.AddCircle({30, 30}, 1, 0, true);
  H.Sort();
  D.RebuildPolylines();
  const std::int32_t Close1 = H.Node({0, 5}), Close2 = H.Node({0.2, 5});
  const std::int32_t Far1 = H.Node({0, 7}), Far2 = H.Node({0.2001, 7});
  const std::int32_t OnLine = H.Node({1, 0}), InBand = H.Node({1.5, 0.1}), OnCircle = H.Node({31, 30});
  const std::int32_t Bottom = H.LineAt({0, 0}, {2, 0});
  const std::int32_t Top = H.LineAt({2, 2}, {0, 2});
  D.Node(OnLine)->ParentRegion = 0;

  com::ComPtr<velt::errorlist::IVeltErrorList> List;
  D.CheckInput(List);
  ASSERT_TRUE(List);
  const auto W = Warnings(List.Get());
  struct Expect {
    const char* What;
    Warning W;
    bool Present;
  };
  for (const Expect& E : {
           Expect{"nodes a tolerance apart", {1, Close1, Close2}, true},
           Expect{"nodes just farther apart", {1, Far1, Far2}, false},
           Expect{"node on the middle of a line", {3, OnLine, Bottom}, true},
           Expect{"node in the band of a line", {2, InBand, Bottom}, true},
           Expect{"line's own end node", {3, D.FindNode({0, 0}), Bottom}, false},
           Expect{"far from the line", {2, OnLine, Top}, false},
           Expect{"circle's only node", {3, OnCircle, Circle}, true},
           Expect{"node in no region", {5, Close1, -1}, true},
           Expect{"node in a region", {5, OnLine, -1}, false},
           Expect{"line in no region", {6, Free, -1}, true},
           Expect{"line on a region's boundary", {6, Bottom, -1}, false},
           Expect{"region of area Sit_Delka²", {7, 0, -1}, true},
           Expect{"larger region", {7, 1, -1}, false},
       }) {
    SCOPED_TRACE(E.What);
    EXPECT_EQ(W.count(E.W) == 1, E.Present);
  }
  // An existing list is appended to.
  std::int32_t Before = 0, After = 0;
  List->get_Count(&Before);
  D.CheckInput(List);
  List->get_Count(&After);
  EXPECT_EQ(After, 2 * Before);
}

double SignedArea(const std::vector<TXYPt>& P) {
  double A = 0;
  for (std::size_t I = 0; I < P.size(); ++I) {
    const TXYPt& U = P[I];
    const TXYPt& V = P[(I + 1) % P.size()];
    A += U.X * V.Y - V.X * U.Y;
  }
  return A / 2;
}

// Sum over the nodes of the distance to the lowest node met in one element with it.
std::int64_t Profile(const TQMKData& D) {
  std::vector<std::int32_t> Lowest(D.MeshNodes.size());
  for (std::size_t I = 0; I < Lowest.size(); ++I) Lowest[I] = static_cast<std::int32_t>(I);
  for (const TPrvek& E : D.Elements) {
    const std::int32_t Min = *std::min_element(E.Nodes.begin(), E.Nodes.end());
    for (std::int32_t N : E.Nodes) Lowest[static_cast<std::size_t>(N)] = std::min(Lowest[static_cast<std::size_t>(N)], Min);
  }
  std::int64_t P = 0;
  for (std::size_t I = 0; I < Lowest.size(); ++I) P += static_cast<std::int64_t>(I) - Lowest[I];
  return P;
}

// Two layers, the lower one cut by a vertical contact; a beam on the layer boundary.
std::unique_ptr<HandMesh> TwoLayers(bool Optimize) {
  auto H = std::make_unique<HandMesh>();
  TQMKData& D = *H->D;
  H->Region({{0, 0}, {5, 0}, {5, 5}, {0, 5}});
  H->Region({{5, 0}, {10, 0}, {10, 5}, {5, 5}});
  H->Region({{0, 5}, {10, 5}, {10, 10}, {0, 10}});
  D.Sit_Delka = 1;
  D.QuadraticElements = true;
  D.OptimizeNumbering = Optimize;
  EXPECT_TRUE(D.Correct(nullptr));
  for (std::int32_t L = 0; L < D.Lines->GetCount(); ++L) {
    TQMKLinie& Line = *D.Line(L);
    const TXYPt A = Line.StartPoint(), B = Line.EndPoint();
    if (A.Y == 5 && B.Y == 5) Line.IsBeam = true;
    if (A.X == 5 && B.X == 5 && std::min(A.Y, B.Y) == 0) Line.HasTransition1 = true;
  }
  return H;
}

TEST(MeshRun, TwoLayersWithABeamAndAContactMeshWithTheRealGenerator) {
  auto Plain = TwoLayers(false);
  ASSERT_TRUE(Plain->D->Generate(nullptr));
  ASSERT_TRUE(Plain->D->MeshValid);
  auto H = TwoLayers(true);
  TQMKData& D = *H->D;
  CountingProgress Progress;
  ASSERT_TRUE(D.Generate(&Progress));
  const auto Messages = Entries(D.MeshErrors.Get());
  ASSERT_TRUE(D.MeshValid) << (Messages.empty() ? "" : Messages[0].Text);
  EXPECT_TRUE(Messages.empty());
  EXPECT_GT(D.BeamCount, 0);
  EXPECT_GT(D.TransitionCount, 0);
  double Area = 0;
  for (std::int32_t E = D.PlaneFirst; E < D.PlaneFirst + D.PlaneCount; ++E) {
    const TPrvek& P = D.Elements[static_cast<std::size_t>(E)];
    ASSERT_EQ(P.Kind, 1);
    std::vector<TXYPt> C;
    for (std::size_t K = 0; K < 3; ++K) C.push_back(D.MeshNodes[static_cast<std::size_t>(P.Nodes[K])]);
    const double A = SignedArea(C);
    EXPECT_GT(A, 0) << "element " << E;
    Area += A;
    // Midside nodes in the middle of their sides, also after renumbering.
    for (std::size_t K = 0; K < 3; ++K) {
      const TXYPt M = D.MeshNodes[static_cast<std::size_t>(P.Nodes[3 + K])];
      EXPECT_NEAR(M.X, (C[K].X + C[(K + 1) % 3].X) / 2, 1e-12);
      EXPECT_NEAR(M.Y, (C[K].Y + C[(K + 1) % 3].Y) / 2, 1e-12);
    }
  }
  EXPECT_NEAR(Area, 100.0, 1e-9);
  // The pairs of the finished mesh join two nodes at one place.
  D.CollectNodePairs();
  EXPECT_FALSE(D.NodePairs.empty());
  for (const TNodePair& P : D.NodePairs)
    EXPECT_TRUE(SameXYPoint(D.MeshNodes[static_cast<std::size_t>(P.A)], D.MeshNodes[static_cast<std::size_t>(P.B)]));
  EXPECT_LE(Profile(D), Profile(*Plain->D));
}

}  // namespace
