#include "Brenzo_Sit.h"

#include "ComCreate.h"
#include "FConst.h"
#include "WRStream.h"
#include "../../support/DamagedField.h"
#include "../../support/ReaderBounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace velt::fem;

namespace {

class MeshData : public ::testing::Test {
 protected:
  void SetUp() override {
    velt::com::CoInitialize();
    RegisterMeshClasses();
  }
  void TearDown() override { velt::com::CoUninitialize(); }
};

std::vector<std::uint8_t> Bytes(const TQMKData& D) {
  TMemoryStream S;
  WriteObject(S, &D, 0);
  const auto* P = static_cast<const std::uint8_t*>(S.Memory());
  return {P, P + S.GetSize()};
}

std::unique_ptr<TQMKData> ReadBack(TMemoryStream& S) {
  S.SetPosition(0);
  return velt::ReadObjectAs<TQMKData>(S, 0);
}

std::unique_ptr<TQMKData> ReadBack(const TQMKData& D) {
  TMemoryStream S;
  WriteObject(S, &D, 0);
  return ReadBack(S);
}

std::int32_t Count(velt::errorlist::IVeltErrorList* L) {
  std::int32_t N = -1;
  L->get_Count(&N);
  return N;
}

std::unique_ptr<TXYPtList> Points(const std::vector<TXYPt>& P) { return NewXYPtList(P); }

// A unit square meshed as two triangles, with one message in each list.
std::unique_ptr<TQMKData> SmallMesh() {
  auto D = std::make_unique<TQMKData>();
  D->AddRegion(*Points({{0, 0}, {1, 0}, {1, 1}, {0, 1}}));
  D->AddCircle({5, 5}, 1, 30, true);
  // As the sorter leaves them: the square on the left of its lines 0-1, 1-2 and 2-3, on the right
  // of 0-3; nothing beside the circle.
  for (int L = 0; L < 4; ++L) {
    D->Line(L)->Region1 = L < 3 ? 0 : -1;
    D->Line(L)->Region2 = L < 3 ? -1 : 0;
  }
  D->SetNodeZahusteni(0, 2, 0.5);
  for (TXYPt P : {TXYPt{0, 0}, TXYPt{1, 0}, TXYPt{1, 1}, TXYPt{0, 1}}) D->AddMeshNode(P);
  D->Edges = {{0, 1, -1}, {1, 2, -1}, {0, 2, -1}, {2, 3, -1}, {0, 3, -1}};
  D->Elements.push_back({0, {0, 1, 2}, {0, 1, 2}, 0, 0, {0, 0, 1, 1}});
  D->Elements.push_back({0, {0, 2, 3}, {2, 3, 4}, 0, 0, {0, 0, 1, 1}});
  D->MeshValid = true;
  D->Sorted = true;
  D->PlaneFirst = 0;
  D->PlaneCount = 2;
  D->SortErrors->Add(2, u"Uzel na čáře", nullptr);
  D->MeshErrors->Add(3, u"Chyba", nullptr);
  return D;
}

}  // namespace

TEST_F(MeshData, EmptyMeshRoundTripsWithATreeOverNoElements) {
  TQMKData D;
  auto R = ReadBack(D);
  EXPECT_EQ(R->Nodes->GetCount() + R->Lines->GetCount() + R->Regions->GetCount(), 0);
  ASSERT_NE(R->QuadTree, nullptr);
  EXPECT_TRUE(R->QuadTree->Items().empty());
  EXPECT_EQ(Bytes(*R), Bytes(D));
}

TEST_F(MeshData, FullMeshRoundTripsByteForByte) {
  auto D = SmallMesh();
  auto R = ReadBack(*D);
  EXPECT_EQ(Bytes(*R), Bytes(*D));
  EXPECT_EQ(R->Elements[1].Nodes, (TIntArray{0, 2, 3}));
  EXPECT_EQ(Count(R->SortErrors.Get()), 1);
  std::int32_t Severity = 0;
  R->MeshErrors->get_MaxSeverity(&Severity);
  EXPECT_EQ(Severity, 3);
  // References are rebuilt: the region's lines are the mesh's own, the circle has no end nodes.
  EXPECT_EQ(R->Region(0)->Line(0), R->Line(0));
  EXPECT_EQ(R->Line(0)->StartNode, R->Node(0));
  EXPECT_EQ(R->Line(4)->StartNode, nullptr);
  EXPECT_EQ(R->Line(4)->LineKind, 2);
  EXPECT_EQ(R->Node(0)->Data, R.get());
  // The tree finds the triangle holding a point.
  const auto* Candidates = R->QuadTree.get();
  ASSERT_NE(Candidates, nullptr);
  EXPECT_TRUE(R->ItemContainsPoint(0, {0.9, 0.1}));
  EXPECT_FALSE(R->ItemContainsPoint(0, {0.1, 0.9}));
}

TEST_F(MeshData, VersionZeroGetsTheDefaultsOfLaterFields) {
  TMemoryStream S;
  WriteString(S, "TQMKData");
  WriteVersion(S, 0);
  WriteVersion(S, 0);
  for (int I = 0; I < 3; ++I) WriteObject(S, NewCollection().get(), 0);
  WriteInteger(S, 1);     // TypSite
  WriteByte(S, 0);        // Smoothing
  WriteDouble(S, 1.5);    // Sit_Delka
  WriteInteger(S, 4);
  for (TXYPt P : {TXYPt{0, 0}, TXYPt{1, 0}, TXYPt{1, 1}, TXYPt{0, 1}}) WriteXYPoint(S, P);
  WriteInteger(S, 4);
  for (auto [A, B] : {std::pair{0, 1}, {1, 2}, {2, 3}, {0, 3}}) {
    WriteInteger(S, A);
    WriteInteger(S, B);
  }
  WriteInteger(S, 1);
  for (int N : {0, 1, 2, 3}) WriteInteger(S, N);
  WriteInteger(S, 0);  // Makroprvek
  WriteInteger(S, 0);  // Reserved
  for (int E : {0, 1, 2, 3}) WriteInteger(S, E);
  WriteXYRect(S, {0, 0, 1, 1});
  WriteByte(S, 1);  // MeshValid
  auto D = ReadBack(S);
  EXPECT_EQ(D->TypSite, 1);
  EXPECT_DOUBLE_EQ(D->Sit_Delka, 1.5);
  for (const TEdge& E : D->Edges) EXPECT_EQ(E.MidNode, -1);
  EXPECT_FALSE(D->Sorted);
  EXPECT_TRUE(D->QuadraticElements);
  EXPECT_TRUE(D->OptimizeNumbering);
  EXPECT_EQ(D->PlaneFirst, -1);
  EXPECT_EQ(D->PlaneCount, 0);
  EXPECT_EQ(D->BeamFirst, -1);
  EXPECT_EQ(D->TransitionCount, 0);
  EXPECT_EQ(Count(D->SortErrors.Get()), 0);
  EXPECT_EQ(Count(D->MeshErrors.Get()), 0);
  ASSERT_EQ(D->Elements.size(), 1u);
  EXPECT_EQ(D->Elements[0].Kind, 0);
  EXPECT_EQ(D->Elements[0].Nodes.size(), 4u);
  EXPECT_EQ(D->Elements[0].Edges.size(), 4u);
  EXPECT_DOUBLE_EQ(D->Elements[0].Extent.Y2, 1.0);
  EXPECT_EQ(D->QuadTree->Items().size(), 1u);
}

TEST_F(MeshData, DamagedIndicesAreRefused) {
  struct Case {
    const char* What;
    void (*Spoil)(TQMKData&);
  };
  const Case Cases[] = {
      {"element node beyond the count", [](TQMKData& D) { D.Elements[0].Nodes[2] = 4; }},
      {"negative element edge", [](TQMKData& D) { D.Elements[1].Edges[0] = -1; }},
      {"edge node beyond the count", [](TQMKData& D) { D.Edges[0].NodeB = 9; }},
      {"mid-side node beyond the count", [](TQMKData& D) { D.Edges[0].MidNode = 4; }},
      // The stage checks cross each line of a region into the region on its other side.
      {"region on neither side of its line", [](TQMKData& D) { D.Line(3)->Region2 = -1; }},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.What);
    auto D = SmallMesh();
    C.Spoil(*D);
    TMemoryStream S;
    WriteObject(S, D.get(), 0);
    EXPECT_THROW(ReadBack(S), EReadError);
  }
  // A line naming a node beyond the input nodes: it is written while it belongs to a larger mesh.
  auto D = SmallMesh();
  TQMKData Larger;
  for (int I = 0; I < 6; ++I) Larger.AddNode({double(I), 9});
  D->Line(0)->Data = &Larger;
  D->Line(0)->EndNode = Larger.Node(5);
  TMemoryStream S;
  WriteObject(S, D.get(), 0);
  EXPECT_THROW(ReadBack(S), EReadError);

  // A boundary line stored without its start node is a damaged file: the drawing, the mesh and
  // the analysis take both ends of a line that is no full circle. Correcting such input held in
  // memory stops with the internal error instead of reaching for a node that is not there.
  auto Open = SmallMesh();
  Open->Line(0)->StartNode = nullptr;
  TMemoryStream Stored;
  WriteObject(Stored, Open.get(), 0);
  EXPECT_THROW(ReadBack(Stored), EReadError);
  EXPECT_THROW(Open->Correct(nullptr), EVeltException);
  EXPECT_THROW(Open->Region(0)->BuildPolygon(), EVeltException);
}

TEST_F(MeshData, NewerDataIsRefused) {
  TMemoryStream S;
  WriteString(S, "TQMKData");
  WriteVersion(S, 0);
  WriteVersion(S, 10);
  EXPECT_THROW(ReadBack(S), EVeltNovejsiVerzeDat);
}

TEST_F(MeshData, RegionsShareNodesAndLines) {
  TQMKData D;
  EXPECT_EQ(D.AddRegion(*Points({{0, 0}, {1, 0}, {1, 1}, {0, 0}})), 0);
  EXPECT_EQ(D.Nodes->GetCount(), 3);
  EXPECT_EQ(D.Lines->GetCount(), 3);
  EXPECT_EQ(D.Region(0)->Lines->GetCount(), 3);
  EXPECT_TRUE(D.Region(0)->IsMacroElement);
  EXPECT_EQ(D.AddRegion(*Points({{1, 0}, {0, 0}, {0.5, -1}})), 1);
  EXPECT_EQ(D.Nodes->GetCount(), 4);
  EXPECT_EQ(D.Lines->GetCount(), 5);
  // The shared edge is line 0, kept first in the second region's order.
  EXPECT_EQ(D.Region(1)->Line(0), D.Line(0));
  EXPECT_EQ(D.Line(0)->StartNode, D.Node(0));
  EXPECT_EQ(D.Line(0)->EndNode, D.Node(1));
}

TEST_F(MeshData, BuildingOperations) {
  TQMKData D;
  D.AddNode({0, 0});
  D.AddNode({3, 4});
  EXPECT_EQ(D.FindNode({0, CompareTolerance}), 0);  // on the tolerance circle still counts
  EXPECT_EQ(D.FindNode({3, 4 + 2 * CompareTolerance}), -1);
  EXPECT_EQ(D.FindNode({3, 4 + 0.5 * CompareTolerance}), 1);
  EXPECT_EQ(D.AddLine({0, 0}, {3, 4}), 0);
  EXPECT_THROW(D.AddLine({0, 0}, {7, 7}), EVeltException);
  EXPECT_EQ(D.AddArc({0, 0}, {3, 4}, {0, 4}, 3, true), 1);
  EXPECT_EQ(D.Line(1)->LineKind, 1);
  TXYPtList Shifted;
  Shifted.SetBaseIndex(1);
  EXPECT_THROW(D.AddRegion(Shifted), EVeltException);

  // The resets: the mesh clears what generation wrote, the whole input what sorting wrote too.
  D.Line(0)->EdgeChain1 = {1, 2};
  D.Line(0)->Region1 = 0;
  D.AddMeshNode({1, 1});
  D.MeshValid = true;
  D.Sorted = true;
  D.ClearMesh();
  EXPECT_TRUE(D.Line(0)->EdgeChain1.empty());
  EXPECT_TRUE(D.MeshNodes.empty());
  EXPECT_FALSE(D.MeshValid);
  EXPECT_TRUE(D.Sorted);
  EXPECT_EQ(D.Line(0)->Region1, 0);
  D.ClearAll();
  EXPECT_FALSE(D.Sorted);
  EXPECT_TRUE(IsUnsetInt(D.Line(0)->Region1));
  D.Renumber();
  EXPECT_EQ(D.Line(1)->Index, 1);
}

TEST_F(MeshData, ClonesKeepTheirReferences) {
  auto D = SmallMesh();
  auto L = std::unique_ptr<TQMKLinie>(static_cast<TQMKLinie*>(D->Line(1)->Clone(0).release()));
  EXPECT_EQ(L->StartNode, D->Line(1)->StartNode);
  EXPECT_EQ(L->Data, D.get());
  auto R = std::unique_ptr<TQMKOblast>(static_cast<TQMKOblast*>(D->Region(0)->Clone(0).release()));
  ASSERT_EQ(R->Lines->GetCount(), 4);
  EXPECT_EQ(R->Line(3), D->Region(0)->Line(3));
}

TEST_F(MeshData, NodeGroupsRoundTrip) {
  TQMKSkupiny G;
  G.Skupiny = {{1, 4, 9}, {}, {2}};
  TMemoryStream S;
  WriteObject(S, &G, 0);
  S.SetPosition(0);
  auto R = velt::ReadObjectAs<TQMKSkupiny>(S, 0);
  EXPECT_EQ(R->Skupiny, G.Skupiny);
}

TEST_F(MeshData, ElementsAlongASegment) {
  TQMKData D;
  for (TXYPt P : {TXYPt{0, 0}, TXYPt{1, 0}, TXYPt{0.5, 1}, TXYPt{0.5, -1}, TXYPt{2, 0}}) D.AddMeshNode(P);
  // 0 and 1 lie on both sides of the segment's first part, 2 beside its second part, 3 touches it once.
  for (TIntArray N : {TIntArray{0, 1, 2}, TIntArray{1, 0, 3}, TIntArray{1, 4, 2}, TIntArray{2, 3, 0}})
    D.Elements.push_back({0, N, {}, 0, 0, {}});
  TLongintList Items;
  for (int E = 0; E < 4; ++E) Items.Add(E);
  D.ReduceToSegment(Items, {0, 0}, {2, 0});
  ASSERT_EQ(Items.GetCount(), 2);
  EXPECT_EQ(Items.GetValue(0), 0);
  EXPECT_EQ(Items.GetValue(1), 2);
}

// The mesh settings as their entries take them, and what the generator input carries over from
// the refinements: the elements' side above 0 from the 0.01 its field shows up to 1000 m, a
// densification's reach and element length 0 (none) or within 10^5 m, and one of the three mesh
// types. A mesh holding another is refused where it is read.
TEST_F(MeshData, AMeshSettingItsEntryWouldRefuseIsAReadError) {
  const double nan = std::nan(""), inf = HUGE_VAL;
  velt::test::ExpectOnlyTakenValuesRead<TQMKData>(
      {{"side", &TQMKData::Sit_Delka, {0.01, 2.0, 1000.0}, {nan, inf, -inf, 0.0, 0.001, 0.0099, -2.0, 1000.5}}});
  const auto readsWith = [](auto Set) {
    std::unique_ptr<TQMKData> d = SmallMesh();
    Set(*d);
    return velt::test::ReadsBack(velt::test::ObjectBytes(*d));
  };
  for (std::int32_t type : {0, 1, 2}) EXPECT_TRUE(readsWith([&](TQMKData& D) { D.TypSite = type; })) << type;
  for (std::int32_t type : {-1, 3, 0x7FFFFFFF})
    EXPECT_FALSE(readsWith([&](TQMKData& D) { D.TypSite = type; })) << type;
  struct Densified {
    const char* Name;
    double* (*Field)(TQMKData&);
  };
  const Densified fields[] = {
      {"node's reach", [](TQMKData& D) { return &D.Node(0)->Zahusteni_Dosah; }},
      {"node's length", [](TQMKData& D) { return &D.Node(0)->Zahusteni_Delka; }},
      {"line's reach", [](TQMKData& D) { return &D.Line(0)->Zahusteni_Dosah; }},
      {"line's length", [](TQMKData& D) { return &D.Line(0)->Zahusteni_Delka; }},
  };
  for (const Densified& f : fields) {
    for (double v : {0.0, 0.001, 2.5, 1e5}) EXPECT_TRUE(readsWith([&](TQMKData& D) { *f.Field(D) = v; })) << f.Name << " " << v;
    for (double v : {nan, inf, -inf, -0.5, 1.0001e5})
      EXPECT_FALSE(readsWith([&](TQMKData& D) { *f.Field(D) = v; })) << f.Name << " " << v;
  }
}

namespace {

// A field of the small mesh: Field finds it in the mesh, which is written and read back with the
// field set to the case's value.
template <class T>
velt::test::TReaderField MeshField(std::string Caption, const velt::TEntryRange& Range, double Step, T* (*Field)(TQMKData&),
                                   velt::test::TFieldStore Store = velt::test::TFieldStore::Real) {
  return {std::move(Caption), Range, Step,
          [Field](double Value) {
            std::unique_ptr<TQMKData> d = SmallMesh();
            *Field(*d) = static_cast<T>(Value);
            return velt::test::ReadBackAnswer<TQMKData>([&d] { return std::move(d); }, [](TQMKData&, double) {}, 0);
          },
          Store};
}

}  // namespace

// The mesh's reader names what it refuses as the mesh settings' entries caption it; the
// densifications' values, which a node or a line carries over from its refinement item, and the
// kinds of a line and of the mesh, which no entry offers, by what they are.
TEST_F(MeshData, EveryRangedFieldIsHeldToItsBoundsByName) {
  using velt::test::TFieldStore;
  velt::test::ExpectReaderBounds({
      MeshField<double>("Délka strany prvků", TQMKData::kSitDelkaRange, 0.01, [](TQMKData& D) { return &D.Sit_Delka; }),
      MeshField<double>("délka zahuštění", TQMKData::kZahusteniRange, 0.01,
                        [](TQMKData& D) { return &D.Node(0)->Zahusteni_Delka; }),
      MeshField<double>("dosah zahuštění", TQMKData::kZahusteniRange, 0.01,
                        [](TQMKData& D) { return &D.Node(0)->Zahusteni_Dosah; }),
      MeshField<double>("délka zahuštění", TQMKData::kZahusteniRange, 0.01,
                        [](TQMKData& D) { return &D.Line(0)->Zahusteni_Delka; }),
      MeshField<double>("dosah zahuštění", TQMKData::kZahusteniRange, 0.01,
                        [](TQMKData& D) { return &D.Line(0)->Zahusteni_Dosah; }),
      MeshField<std::int32_t>("typ sítě", TQMKData::kTypSiteRange, 1, [](TQMKData& D) { return &D.TypSite; },
                              TFieldStore::Integer),
      MeshField<std::int32_t>("tvar linie", TQMKLinie::kLineKindRange, 1, [](TQMKData& D) { return &D.Line(0)->LineKind; },
                              TFieldStore::Integer),
  });
}
