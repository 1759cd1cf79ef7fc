// The mesh as its components see it: the sorter's, corrector's and generator's interfaces of the
// mesh and of its input objects, the components it makes, and the correction run through them.

#include "Brenzo_Sit.h"

#include "ComCreate.h"
#include "FConst.h"
#include "QL_Units.h"
#include "RtlMathErrors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace velt::fem;
namespace com = velt::com;
namespace sorter2d = velt::sorter2d;
namespace meshgen = velt::meshgen;

namespace {

// Queries the mesh and its input objects for the interfaces that the sorter, corrector, generator
// and optimizer use, and checks that each call lands in the mesh's own fields. The fixture holds
// one mesh, D, and As fetches an interface pointer from it or from one of its items. The stubs
// stand in for the progress and the sort context, so that a test can record what it is told or
// make a sort fail at its start. The later tests go through whole runs, where the order is
// Correct, Renumber, a new TempData and then Generuj.
class MeshInterfaces : public ::testing::Test {
 protected:
  void SetUp() override { RegisterMeshClasses(); }
  TQMKData D;

  template <class I, class T>
  static I* As(T* Object) {
    I* P = nullptr;
    // EXPECT and not ASSERT, because a fatal assertion returns void and cannot stand in a function
    // with a result. After a failed query the caller still gets P.
    EXPECT_EQ(Object->QueryInterface(I::iid(), reinterpret_cast<void**>(&P)), com::S_OK);
    return P;
  }
};

// A progress that remembers its texts (nullptr as "<nil>").
struct RecordingProgress final : sorter2d::I2DSortProgress {
  std::vector<std::string> Texts;
  com::HRESULT QueryInterface(const com::IID&, void** object) override {
    *object = nullptr;
    return com::E_NOINTERFACE;
  }
  // The counts are fixed because the object lives on the test's stack; no Release may delete it.
  com::ULONG AddRef() override { return 1; }
  com::ULONG Release() override { return 1; }
  com::HRESULT ChangeText(const char* Text) override {
    // A std::string must not be built from a null pointer, so null gets a text of its own that can
    // be compared.
    Texts.emplace_back(Text ? Text : "<nil>");
    return com::S_OK;
  }
  com::HRESULT ClearProgress(double) override { return com::S_OK; }
  com::HRESULT ProgressTo(double) override { return com::S_OK; }
};

// A sort context whose start fails, as a context of a broken corrector might.
struct FailingContext final : sorter2d::I2DSortContext {
  com::HRESULT QueryInterface(const com::IID&, void** object) override {
    *object = nullptr;
    return com::E_NOINTERFACE;
  }
  com::ULONG AddRef() override { return 1; }
  com::ULONG Release() override { return 1; }
  // The comma writes the out value first and then yields S_OK. The getters here all succeed with
  // null or zero, which leaves BeginSort as the one call that reports a failure.
  com::HRESULT get_Errors(velt::errorlist::IVeltErrorList** L) override { return *L = nullptr, com::S_OK; }
  com::HRESULT get_Progress(sorter2d::I2DSortProgress** P) override { return *P = nullptr, com::S_OK; }
  com::HRESULT get_Mode(std::int32_t* M) override { return *M = 0, com::S_OK; }
  com::HRESULT get_SortCount(std::int32_t* C) override { return *C = 0, com::S_OK; }
  com::HRESULT get_FirstMessage(std::int32_t* I) override { return *I = 0, com::S_OK; }
  com::HRESULT BeginSort() override { return com::E_FAIL; }
};

}  // namespace

TEST_F(MeshInterfaces, InputObjectsAnswerThroughTheirTables) {
  D.AddRegion(*NewXYPtList(std::vector<TXYPt>{{0, 0}, {4, 0}, {4, 3}}));
  const std::int32_t C = D.AddCircle({10, 0}, 1, 0, false);
  D.Renumber();
  D.RebuildPolylines();
  D.Sit_Delka = 0.75;
  D.TypSite = 2;
  D.Smoothing = false;

  auto* Base = As<sorter2d::I2DBaseData>(&D);
  auto* Gen = As<meshgen::I2DGenData>(&D);
  // One method table: the base pointer and the generator's pointer are the same object.
  EXPECT_EQ(static_cast<void*>(Base), static_cast<void*>(Gen));
  EXPECT_EQ(Base->get_Nodes_Count(), 3);
  EXPECT_EQ(Base->get_Lines_Count(), 4);
  EXPECT_EQ(Base->get_Regions_Count(), 1);
  EXPECT_DOUBLE_EQ(Base->get_Epsilon(), CompareTolerance);
  EXPECT_EQ(Gen->get_Renumbering(), VARIANT_TRUE);
  EXPECT_EQ(Gen->get_Smoothing(), VARIANT_FALSE);
  // Index 3 is one past the last node. It is rejected before the null target could be written to.
  EXPECT_THROW(Base->get_Nodes_Data(3, nullptr), ERangeError);

  sorter2d::I2DBaseUzel* U = nullptr;
  ASSERT_EQ(Base->get_Nodes_Data(1, &U), com::S_OK);
  EXPECT_EQ(U->get_X(), 4);
  U->put_ParentRegion(0);
  // Setting the count sizes the list with zeros and the data call fills one slot, hence {0, 7}.
  // ListB was not sized, so even its index 0 is out of range.
  U->put_ListA_Count(2);
  U->put_ListA_Data(1, 7);
  EXPECT_EQ(D.Node(1)->ParentRegion, 0);
  EXPECT_EQ(D.Node(1)->ListA, (TIntArray{0, 7}));
  EXPECT_THROW(U->get_ListB_Data(0), ERangeError);

  sorter2d::I2DBaseLinie* L = nullptr;
  ASSERT_EQ(Base->get_Lines_Data(1, &L), com::S_OK);
  EXPECT_EQ(L->get_StartNode(), 1);
  EXPECT_EQ(L->get_EndNode(), 2);
  EXPECT_EQ(L->get_Points_Count(), 2);
  EXPECT_EQ(L->get_Points_Y(1), 3);
  // The tag has no field of its own name: it is stored as the line's ParentRegion.
  L->put_LineTag(0);
  L->put_Region2(0);
  EXPECT_EQ(D.Line(1)->ParentRegion, 0);
  EXPECT_EQ(D.Line(1)->Region2, 0);
  meshgen::I2DGenLinie* Circle = nullptr;
  ASSERT_EQ(Gen->get_GenLinie_Data(C, &Circle), com::S_OK);
  // A circle has no end nodes and answers -1 for them.
  EXPECT_EQ(Circle->get_StartNode(), -1);
  EXPECT_EQ(Circle->get_PositiveSense(), VARIANT_FALSE);

  // Divided by length only when both densification values are given.
  struct {
    double Dosah, Delka;
    meshgen::TTypDeleniLinie Typ;
  } const Cases[] = {{0, 1.5, meshgen::dl_Nezadano}, {2, 0, meshgen::dl_Nezadano}, {2, 1.5, meshgen::dl_Delkou}};
  for (const auto& K : Cases) {
    D.SetLineZahusteni(0, K.Dosah, K.Delka);
    meshgen::I2DGenLinie* G = nullptr;
    ASSERT_EQ(Gen->get_GenLinie_Data(0, &G), com::S_OK);
    EXPECT_EQ(G->get_TypDeleni(), K.Typ) << K.Dosah << " " << K.Delka;
    // The number of pieces stays 0 in all three cases, also where the line is divided by length.
    EXPECT_EQ(G->get_Pocet_Dilu(), 0);
  }

  meshgen::I2DGenOblast* R = nullptr;
  ASSERT_EQ(Gen->get_GenOblasti_Data(0, &R), com::S_OK);
  EXPECT_EQ(R->get_Lines_Count(), 3);
  EXPECT_EQ(R->get_Lines_Data(2), 2);
  EXPECT_EQ(R->get_Points_Count(), 4);  // closed: the first point again
  EXPECT_EQ(R->get_TypOblasti(), meshgen::to_Makroprvek);
  // The region was given no settings here; its mesh type, smoothing and element length are those
  // set on D above.
  EXPECT_EQ(R->get_TypSite(), meshgen::ts_JenCtyruhelniky);
  EXPECT_EQ(R->get_Smoothing(), VARIANT_FALSE);
  EXPECT_DOUBLE_EQ(R->get_Sit_Delka(), 0.75);
  // ListC of the interface is the region's InnerLines.
  R->put_ListC_Count(1);
  R->put_ListC_Data(0, 3);
  // Only the count is set, and the new slot reads 0, which is also a valid region index. A writer
  // has to fill every slot it asks for.
  R->put_InnerRegions_Count(1);
  EXPECT_EQ(D.Region(0)->InnerLines, (TIntArray{3}));
  EXPECT_EQ(D.Region(0)->InnerRegions, (TIntArray{0}));
  R->put_PrvkySite_Pocet(2);
  R->put_PrvkySite_Data(1, 9);
  EXPECT_EQ(D.Region(0)->Elements, (TIntArray{0, 9}));

  // Every item names itself by its position.
  std::u16string Text;
  ASSERT_EQ(As<sorter2d::I2DItemIdent>(D.Line(C))->get_Ident(&Text), com::S_OK);
  EXPECT_EQ(Text, u"3");
}

TEST_F(MeshInterfaces, GeneratorWritesElementsAndPoints) {
  auto* Gen = As<meshgen::I2DGenData>(&D);
  Gen->put_PrvkySite_Pocet(5);
  ASSERT_EQ(D.Elements.size(), 5u);
  for (const TPrvek& E : D.Elements) {
    EXPECT_EQ(E.Nodes.size(), 4u);
    EXPECT_EQ(E.Kind, -1);
  }
  // The fourth node decides the shape: -1 makes a triangle of kind 0 with three nodes, a real
  // index makes kind 2 with four. The element can be switched back, as the next write of 8 shows.
  Gen->put_PrvkySite_Data_Bod4(2, -1);
  EXPECT_EQ(D.Elements[2].Kind, 0);
  EXPECT_EQ(D.Elements[2].Nodes.size(), 3u);
  EXPECT_EQ(Gen->get_PrvkySite_Data_Bod4(2), -1);
  Gen->put_PrvkySite_Data_Bod4(2, 8);
  EXPECT_EQ(D.Elements[2].Kind, 2);
  EXPECT_EQ(Gen->get_PrvkySite_Data_Bod4(2), 8);
  // Bod1 to Bod4 count from one, Nodes from zero, so Bod3 is Nodes[2].
  Gen->put_PrvkySite_Data_Bod3(0, 6);
  Gen->put_PrvkySite_Data_Makroprvek(0, 1);
  EXPECT_EQ(D.Elements[0].Nodes[2], 6);
  EXPECT_EQ(D.Elements[0].Makroprvek, 1);
  EXPECT_THROW(Gen->get_PrvkySite_Data_Bod1(5), ERangeError);

  // The generator's points exist only while a mesh is generated.
  EXPECT_EQ(Gen->get_Generovano(), VARIANT_FALSE);
  EXPECT_THROW(Gen->get_BodySite_Pocet(), EVeltException);
  D.AddNode({0, 0});
  D.TempData = std::make_unique<TQMKTempData>(&D);
  D.Renumber();
  // The points are sized before one is written, as with the lists above.
  Gen->put_BodySite_Pocet(2);
  Gen->put_BodySite_Data_Y(1, 2.5);
  Gen->put_Generovano(VARIANT_TRUE);
  EXPECT_EQ(Gen->get_Generovano(), VARIANT_TRUE);
  EXPECT_EQ(D.TempData->GenPoints[1].Y, 2.5);
  meshgen::I2DGenUzel* U = nullptr;
  ASSERT_EQ(Gen->get_GenUzly_Data(0, &U), com::S_OK);
  // The mesh has one input node, so the map from input nodes to generated points has the single
  // entry 1.
  U->put_BodSite(1);
  EXPECT_EQ(D.TempData->NodeMeshNode, (TIntArray{1}));
  // The generated flag goes with the temporary data: it was true above and reads false once they
  // are dropped.
  D.TempData.reset();
  EXPECT_EQ(Gen->get_Generovano(), VARIANT_FALSE);
}

TEST_F(MeshInterfaces, ComponentsHoldTheMeshUntilItGoes) {
  auto Mesh = std::make_unique<TQMKData>();
  auto* Base = As<sorter2d::I2DBaseData>(Mesh.get());
  EXPECT_EQ(Mesh->Sorter->get_Data(), Base);
  EXPECT_EQ(Mesh->Corrector->get_Data(), Base);
  // The two pointers have different interface types, so their addresses are compared.
  EXPECT_EQ(static_cast<void*>(Mesh->Generator->get_Data()), static_cast<void*>(Base));
  EXPECT_EQ(Mesh->Optimizer->get_Data(), As<meshgen::IVeltOptimizerData>(Mesh.get()));
  // Whoever still holds a component after the mesh has gone finds no mesh in it.
  com::ComPtr<meshgen::IVelt2DGenerator> Generator = Mesh->Generator;
  // These references keep the components alive past the mesh. The mesh has to clear their data
  // pointers as it goes, or they would be left pointing at a destroyed object.
  com::ComPtr<sorter2d::IVelt2DSorter2> Sorter = Mesh->Sorter;
  Mesh.reset();
  EXPECT_EQ(Generator->get_Data(), nullptr);
  EXPECT_EQ(Sorter->get_Data(), nullptr);
}

TEST_F(MeshInterfaces, WithoutTheGeneratorTheMeshIsNotBuilt) {
  com::UnregisterInprocServer(meshgen::CLSID_VeltOptimizer(), "");
  EXPECT_THROW(TQMKData(), com::ComError);
  // The registration is shared by the whole process, so it is put back here; without it the next
  // mesh to be constructed would throw.
  ASSERT_EQ(com::RegisterInprocServer(meshgen::CLSID_VeltOptimizer(), std::string(VELT_BIN_DIR) + "/libMeshvo.so",
                                      "optimizer", "Meshvo.VeltOptimizer.1", "Apartment"),
            com::S_OK);
  EXPECT_NO_THROW(TQMKData());
}

TEST_F(MeshInterfaces, CorrectionReportsItsProgressAndSortsThroughTheMesh) {
  D.AddRegion(*NewXYPtList(std::vector<TXYPt>{{0, 0}, {4, 0}, {4, 3}, {0, 3}}));
  D.AddNode({2, 0});  // on the bottom line
  RecordingProgress P;
  // The node at (2, 0) splits the bottom line, which takes both the mesh and the region from four
  // lines to five.
  ASSERT_TRUE(D.Correct(&P));
  EXPECT_EQ(P.Texts, (std::vector<std::string>{"Korekce dat...", "<nil>"}));
  EXPECT_TRUE(D.Sorted);
  EXPECT_EQ(D.Lines->GetCount(), 5);
  EXPECT_EQ(D.Region(0)->Lines->GetCount(), 5);
  EXPECT_EQ(D.Node(4)->ParentRegion, 0);  // on the outline: the region it bounds
  EXPECT_EQ(D.Sorter->get_LastResult(), 0);

  // A sort whose context fails to start reaches the corrector as a failed call.
  FailingContext Broken;
  std::int32_t Result = -1;
  auto* C = As<sorter2d::I2DCorrectorData>(&D);
  // The context's own E_FAIL is not passed on; the caller sees E_UNEXPECTED.
  EXPECT_EQ(C->SortData(&Broken, 1, &Result), com::E_UNEXPECTED);
}

TEST_F(MeshInterfaces, ALineShrunkToAPointIsAWarning) {
  D.AddRegion(*NewXYPtList(std::vector<TXYPt>{{0, 0}, {4, 0}, {4, 3}, {0, 3}}));
  D.AddNode({1, 1});
  D.AddNode({1, 1});
  D.AddLine({1, 1}, {1, 1});
  // The correction still succeeds, as severity 2 does not stop it. The line is number 4, after the
  // square's four; it bounds no region on either side but lies in region 0.
  ASSERT_TRUE(D.Correct(nullptr));
  std::int32_t Highest = 0;
  D.SortErrors->get_MaxSeverity(&Highest);
  EXPECT_EQ(Highest, 2);
  EXPECT_EQ(D.Line(4)->Region1, -1);
  EXPECT_EQ(D.Line(4)->Region2, -1);
  EXPECT_EQ(D.Line(4)->ParentRegion, 0);
}

TEST_F(MeshInterfaces, MeshNodesAlongALine) {
  for (int I = 0; I < 5; ++I) D.AddMeshNode({double(I), 0});
  // Each edge is its two end nodes and its midside node, -1 for none.
  D.Edges = {{0, 1, 3}, {1, 2, -1}, {2, 4, -1}};
  D.AddNode({0, 0});
  D.AddNode({4, 0});
  TQMKLinie* L = D.Line(D.AddLine({0, 0}, {4, 0}));
  L->EdgeChain1 = {0, 1, 2};
  L->EdgeChain2 = {1};
  L->BeamEdgeChain = {2, 1};
  L->Region1 = 0;
  L->Region2 = -1;
  // Each edge gives its ends, then its midside node, and nodes already listed are skipped: edge 0
  // gives 0, 1, 3, edge 1 adds 2 and edge 2 adds 4. The order is therefore not the order along the
  // line.
  EXPECT_EQ(L->MeshNodesOnSide1(), (TIntArray{0, 1, 3, 2, 4}));
  // Side 2 has an edge in its chain, but with Region2 at -1 it yields nothing. The beam chain
  // likewise counts only once IsBeam is set.
  EXPECT_TRUE(L->MeshNodesOnSide2().empty());
  EXPECT_TRUE(L->BeamMeshNodes().empty());
  L->IsBeam = true;
  EXPECT_EQ(L->BeamMeshNodes(), (TIntArray{2, 4, 1}));
}

TEST_F(MeshInterfaces, StartUpTakesTheToleranceFromTheLengthFormat) {
  // The tolerance is a global that the other tests compare with, so it is restored at the end.
  const double Saved = CompareTolerance;
  velt::QLUnitsInit();
  CompareTolerance = 0.25;
  BrenzoSitInit();
  // Lengths show two decimal places: half a unit of the third.
  EXPECT_DOUBLE_EQ(CompareTolerance, 0.005);
  velt::QLUnitsExit();
  CompareTolerance = 0.25;
  BrenzoSitInit();  // before the units exist it leaves the tolerance alone
  EXPECT_DOUBLE_EQ(CompareTolerance, 0.25);
  CompareTolerance = Saved;
}

TEST_F(MeshInterfaces, TheGeneratorMeshesASortedSquareThroughTheTables) {
  // A 2 × 2 square with an element length of 1: the generator reads the corrected and sorted
  // input through the mesh's tables and hands triangles back.
  D.AddRegion(*NewXYPtList(std::vector<TXYPt>{{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
  D.Sit_Delka = 1;
  ASSERT_TRUE(D.Correct(nullptr));
  D.Renumber();
  D.TempData = std::make_unique<TQMKTempData>(&D);
  ASSERT_EQ(D.Generator->Generuj(), 0);
  EXPECT_EQ(As<meshgen::I2DGenData>(&D)->get_Generovano(), VARIANT_TRUE);
  ASSERT_FALSE(D.Elements.empty());
  const auto Points = static_cast<std::int32_t>(D.TempData->GenPoints.size());
  double Area = 0;
  for (const TPrvek& E : D.Elements) {
    ASSERT_EQ(E.Kind, 0);
    ASSERT_EQ(E.Nodes.size(), 3u);
    TXYPt P[3];
    for (int K = 0; K < 3; ++K) {
      // The bounds are asserted first because the index is used as a subscript just below. At this
      // stage the elements index GenPoints, not the mesh nodes.
      ASSERT_GE(E.Nodes[K], 0);
      ASSERT_LT(E.Nodes[K], Points);
      P[K] = D.TempData->GenPoints[static_cast<std::size_t>(E.Nodes[K])];
    }
    // Half the absolute cross product, so the winding does not matter and no triangle cancels
    // another. A gap lowers the sum below 2 × 2 = 4 and an overlap raises it.
    Area += std::fabs((P[1].X - P[0].X) * (P[2].Y - P[0].Y) - (P[1].Y - P[0].Y) * (P[2].X - P[0].X)) / 2;
  }
  // The triangles tile the square exactly.
  EXPECT_NEAR(Area, 4.0, 1e-9);
  // Every corner node has its generator point on it.
  for (std::int32_t N = 0; N < D.Nodes->GetCount(); ++N) {
    const std::int32_t G = D.TempData->NodeMeshNode[static_cast<std::size_t>(N)];
    ASSERT_GE(G, 0);
    EXPECT_TRUE(SameXYPoint(D.TempData->GenPoints[static_cast<std::size_t>(G)], D.Node(N)->Point())) << N;
  }
  // With a single region, its list has to account for every element.
  EXPECT_EQ(D.Region(0)->Elements.size(), D.Elements.size());
  D.TempData.reset();
}
