// Element queries, the key hash and the streams of the topology records and objects.
#include "TopologyFixtures.h"
#include "YMHash.h"
#include "YMUtils.h"

#include "TopologyFuzz.h"
#include "WRStream.h"
#include "../../support/ReaderBounds.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

namespace {

using namespace velt::fem;
using namespace velt::fem::test;

// ---- Point in element ---------------------------------------------------------------------------

TEST(ElementQueries, PointOnAFaceIsInsideAndNamesTheFace) {
  const TSolid T = Tetra({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
  std::int32_t Face = -9;
  EXPECT_TRUE(ElementContainsPoint(T.Element, {0.2, 0.2, 0}, T.Faces, &Face));
  EXPECT_EQ(Face, 0);  // the face on z = 0
  EXPECT_TRUE(ElementContainsPoint(T.Element, {0.2, 0, 0.2}, T.Faces, &Face));
  EXPECT_EQ(Face, 1);
  EXPECT_TRUE(ElementContainsPoint(T.Element, {1, 0, 0}, T.Faces, &Face));  // a corner
  EXPECT_TRUE(ElementContainsPoint(T.Element, {0.1, 0.1, 0.1}, T.Faces, &Face));
  EXPECT_EQ(Face, -1);
  EXPECT_FALSE(ElementContainsPoint(T.Element, {0.5, 0.5, 0.5}, T.Faces));  // in the box, outside
  EXPECT_FALSE(ElementContainsPoint(T.Element, {2, 0, 0}, T.Faces));
}

TEST(ElementQueries, RayThroughASharedEdgeCountsOnce) {
  const TSolid P = Prism();
  // From inside the +x ray leaves through the edge of the two slanted faces; from outside it
  // enters through the back face and leaves through that edge.
  EXPECT_TRUE(ElementContainsPoint(P.Element, {0.5, 0, 0.5}, P.Faces));
  EXPECT_FALSE(ElementContainsPoint(P.Element, {-1e-3, 0, 0.5}, P.Faces));
  EXPECT_FALSE(ElementContainsPoint(P.Element, {0.5, 0.9, 0.5}, P.Faces));
}

TEST(ElementQueries, PointInElementAgreesWithBarycentricCoordinates) {
  std::mt19937 Gen(43);
  std::uniform_real_distribution<double> U(-3, 3);
  int Inside = 0;
  for (int T = 0; T < 60; ++T) {
    const TXYZPt A{U(Gen), U(Gen), U(Gen)}, B{U(Gen), U(Gen), U(Gen)}, C{U(Gen), U(Gen), U(Gen)},
        D{U(Gen), U(Gen), U(Gen)};
    // Barycentric coordinates by Cramer's rule on (B - A, C - A, D - A).
    auto Sub = [](const TXYZPt& P, const TXYZPt& Q) { return TXYZPt{P.X - Q.X, P.Y - Q.Y, P.Z - Q.Z}; };
    auto Det = [](const TXYZPt& P, const TXYZPt& Q, const TXYZPt& R) {
      return P.X * (Q.Y * R.Z - Q.Z * R.Y) - P.Y * (Q.X * R.Z - Q.Z * R.X) + P.Z * (Q.X * R.Y - Q.Y * R.X);
    };
    const TXYZPt E1 = Sub(B, A), E2 = Sub(C, A), E3 = Sub(D, A);
    const double V = Det(E1, E2, E3);
    if (std::fabs(V) < 1.0) continue;  // too flat to tell inside from on a face by coordinates
    const TSolid S = Tetra(A, B, C, D);
    for (int I = 0; I < 200; ++I) {
      const TXYZPt P{U(Gen), U(Gen), U(Gen)};
      const TXYZPt R = Sub(P, A);
      const double L1 = Det(R, E2, E3) / V, L2 = Det(E1, R, E3) / V, L3 = Det(E1, E2, R) / V;
      const double L0 = 1 - L1 - L2 - L3;
      const double Least = std::min({L0, L1, L2, L3});
      if (std::fabs(Least) < 1e-6) continue;
      const bool Expected = Least > 0;
      ASSERT_EQ(ElementContainsPoint(S.Element, P, S.Faces), Expected) << T << " " << I;
      Inside += Expected;
    }
  }
  EXPECT_GT(Inside, 50);
}

TEST(ElementQueries, SegmentTriangleAndBoxMeetings) {
  const TSolid T = Tetra({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
  EXPECT_TRUE(ElementMeetsSegment(T.Element, {-1, 0.2, 0.2}, {2, 0.2, 0.2}, T.Faces));  // through
  EXPECT_TRUE(ElementMeetsSegment(T.Element, {0.1, 0.1, 0.1}, {5, 5, 5}, T.Faces));     // from inside
  EXPECT_FALSE(ElementMeetsSegment(T.Element, {1, 1, 1}, {2, 2, 2}, T.Faces));
  EXPECT_TRUE(ElementMeetsTriangle(T.Element, {-1, -1, 0.2}, {3, -1, 0.2}, {-1, 3, 0.2}, T.Faces));
  EXPECT_FALSE(ElementMeetsTriangle(T.Element, {-1, -1, 2}, {3, -1, 2}, {-1, 3, 2}, T.Faces));
  struct Case {
    TXYZBox Box;
    bool Meets;
  };
  const Case Cases[] = {
      {{{-1, -1, -1}, {2, 2, 2}}, true},           // holds the element
      {{{0.1, 0.1, 0.1}, {0.15, 0.15, 0.15}}, true}, // held by it
      {{{-1, 0.1, 0.1}, {2, 0.2, 0.2}}, true},     // a bar through it, no corner on either side
      {{{0.6, 0.6, 0.6}, {2, 2, 2}}, false},
  };
  for (const Case& C : Cases) EXPECT_EQ(ElementMeetsBox(T.Element, C.Box, T.Faces, T.Nodes), C.Meets);
}

// ---- Key hash -----------------------------------------------------------------------------------

TEST(KeysIndexHash, InsertTwiceKeepsTheFirstValue) {
  TKeysIndexHash H(5);
  const std::int32_t A[] = {1, 2, 3};
  EXPECT_TRUE(H.Insert(10, A));
  EXPECT_FALSE(H.Insert(20, A));
  EXPECT_EQ(H.Find(A), 10);
  // Equal sums, one bucket: told apart by the trie.
  const std::int32_t B[] = {3, 2, 1}, C[] = {6}, D[] = {1, 5};
  EXPECT_TRUE(H.Insert(11, B));
  EXPECT_TRUE(H.Insert(12, C));
  EXPECT_EQ(H.Find(B), 11);
  EXPECT_EQ(H.Find(C), 12);
  EXPECT_EQ(H.Find(D), -1);
  // A proper prefix of a stored sequence has no value until it is inserted itself.
  const std::int32_t Prefix[] = {1, 2};
  EXPECT_EQ(H.Find(Prefix), -1);
  EXPECT_TRUE(H.Insert(13, Prefix));
  EXPECT_EQ(H.Find(Prefix), 13);
  EXPECT_EQ(H.Find(A), 10);
  EXPECT_FALSE(H.Insert(14, std::span<const std::int32_t>()));
}

TEST(KeysIndexHash, RandomSequencesAgreeWithAnOrderedMap) {
  std::mt19937 Gen(4343);
  std::uniform_int_distribution<int> Len(1, 6), Key(0, 40);
  TKeysIndexHash H(101);
  std::map<std::vector<std::int32_t>, std::int32_t> Ref;
  for (std::int32_t I = 0; I < 100000; ++I) {
    std::vector<std::int32_t> K(static_cast<std::size_t>(Len(Gen)));
    for (auto& X : K) X = Key(Gen);
    const bool New = Ref.emplace(K, I).second;
    ASSERT_EQ(H.Insert(I, K), New);
  }
  for (const auto& [K, V] : Ref) ASSERT_EQ(H.Find(K), V);
  EXPECT_EQ(H.Find(std::vector<std::int32_t>{41, 41, 41, 41, 41, 41, 41}), -1);
}

// ---- Small helpers ------------------------------------------------------------------------------

TEST(TopologyUtils, PairsRangesAndDistances) {
  std::array<std::int32_t, 2> P{};
  OrderedPair(7, 3, P);
  EXPECT_EQ(P, (std::array<std::int32_t, 2>{3, 7}));
  EXPECT_TRUE(InRange(1, 1, 2));
  EXPECT_FALSE(InRange(2.5, 1, 2));
  EXPECT_TRUE(IntervalsOverlap(0.5, 3.5, 3, 1));
  EXPECT_FALSE(IntervalsOverlap(0.25, 3.5, 3, 1));
  const std::vector<TXYZPt> Pts{{3, 4, 0}, {10, 0, 0}};
  EXPECT_FALSE(AnyPointCloserThan({0, 0, 0}, Pts, 5));
  EXPECT_TRUE(AnyPointCloserThan({0, 0, 0}, Pts, 5.0001));
}

TEST(TopologyUtils, CoordinateSystemStreamRebuildsTheSystem) {
  velt::scene3d::TSouradnySystem S;
  S.SetByThreePoints({1, 0, 0}, {1, 2, 0}, {1, 0, 3});
  S.SetNumber(4);
  S.SetName("Osa");
  S.SetActive(true);
  S.SetPlaneOffset(2, 1.5);
  TMemoryStream M;
  WriteCoordinateSystem(M, S);
  M.SetPosition(0);
  velt::scene3d::TSouradnySystem R;
  ReadCoordinateSystem(M, R);
  EXPECT_EQ(R.GetNumber(), 4);
  EXPECT_EQ(R.GetName(), "Osa");
  EXPECT_TRUE(R.GetActive());
  EXPECT_EQ(R.GetPlane(), 2);
  EXPECT_EQ(R.GetOffset(), 1.5);
  const TXYZPt L = R.GlobalToLocal({1, 1, 1});
  EXPECT_NEAR(L.X, 0, 1e-15);
  EXPECT_NEAR(L.Y, 1, 1e-15);
  EXPECT_NEAR(L.Z, 1, 1e-15);
  // Three points on one line, or an unknown mode, cannot be read.
  for (std::int32_t Mode : {1, 2}) {
    TMemoryStream Bad;
    WriteInteger(Bad, 0);
    WriteString(Bad, "");
    WriteByte(Bad, 0);
    WriteInteger(Bad, 0);
    WriteDouble(Bad, 0);
    WriteInteger(Bad, Mode);
    for (const TXYZPt& P : {TXYZPt{0, 0, 0}, TXYZPt{1, 0, 0}, TXYZPt{2, 0, 0}}) WriteXYZPoint(Bad, P);
    Bad.SetPosition(0);
    EXPECT_THROW(ReadCoordinateSystem(Bad, R), EReadError);
  }
}

// How a stored system is given (by its matrix, or by three points) is one of the two ways: another
// is refused naming it.
TEST(TopologyUtils, ACoordinateSystemIsGivenOneOfTheTwoWays) {
  velt::test::ExpectReaderBounds({{"způsob zadání souřadného systému", kCoordinateSystemModeRange, 1,
                                   [](double Value) {
                                     TMemoryStream M;
                                     WriteInteger(M, 0);
                                     WriteString(M, "");
                                     WriteByte(M, 0);
                                     WriteInteger(M, 0);
                                     WriteDouble(M, 0);
                                     WriteInteger(M, static_cast<std::int32_t>(Value));
                                     for (const TXYZPt& P : {TXYZPt{1, 0, 0}, TXYZPt{1, 2, 0}, TXYZPt{1, 0, 3}}) WriteXYZPoint(M, P);
                                     M.SetPosition(0);
                                     velt::scene3d::TSouradnySystem R;
                                     try {
                                       ReadCoordinateSystem(M, R);
                                     } catch (const std::exception& e) {
                                       return std::string(e.what());
                                     }
                                     return std::string();
                                   },
                                   velt::test::TFieldStore::Integer}});
}

// ---- Streams ------------------------------------------------------------------------------------

std::vector<std::uint8_t> Bytes(const TVeltObject& O) {
  TMemoryStream M;
  WriteObject(M, &O, 0);
  const auto* P = static_cast<const std::uint8_t*>(M.Memory());
  return {P, P + M.GetSize()};
}

template <class T>
std::unique_ptr<T> ReadBack(const std::vector<std::uint8_t>& B) {
  TMemoryStream M;
  M.WriteBuffer(B.data(), static_cast<std::int64_t>(B.size()));
  M.SetPosition(0);
  auto O = velt::ReadObjectAs<T>(M, 0);
  EXPECT_EQ(velt::BytesLeft(M), 0);
  return O;
}

// Bytes laid out by hand: little-endian int32, IEEE doubles, strings as an int32 length and bytes.
struct TLayout {
  std::vector<std::uint8_t> B;
  template <class T>
  TLayout& Raw(T V) {
    const auto* P = reinterpret_cast<const std::uint8_t*>(&V);
    B.insert(B.end(), P, P + sizeof(T));
    return *this;
  }
  TLayout& I(std::int32_t V) { return Raw(V); }
  TLayout& D(double V) { return Raw(V); }
  TLayout& U8(std::uint8_t V) { return Raw(V); }
  TLayout& S(const std::string& T) {
    I(static_cast<std::int32_t>(T.size()));
    B.insert(B.end(), T.begin(), T.end());
    return *this;
  }
};

TEST(TopologyStreams, RecordLayouts) {
  TUzelKP N;
  N.Number = 7;
  N.Index = 2;
  N.Point = {1.5, -2, 4};
  N.Edge = 3;
  N.Flag = 9;
  TPlochaKP F;
  F.Number = 1;
  F.Edge = 0;
  F.Value = 0.5;
  F.Points = {{0, 0, 1}};
  TMemoryStream M;
  WriteNode(M, N);
  WriteFace(M, F);
  TLayout L;
  L.I(7).I(2).D(1.5).D(-2).D(4).I(3).I(-1).U8(9);
  // A face of an object without 2-D and 3-D elements still carries its two (empty) sides.
  L.I(1).I(0).I(0).D(0).D(0).D(0).D(0.5).I(-1).I(-1).I(1).D(0).D(0).D(1).I(0).I(-1).U8(0);
  ASSERT_EQ(M.GetSize(), static_cast<std::int64_t>(L.B.size()));
  EXPECT_EQ(std::memcmp(M.Memory(), L.B.data(), L.B.size()), 0);
}

TEST(TopologyStreams, VertexLayout) {
  RegisterTopologyClasses();
  TLayout L;
  L.S("T3DVrchol").I(0);                        // class name, root level
  L.I(1).I(4).U8(1).U8(2).I(-5).I(6);           // number, two bytes, the int32, the link index
  L.I(1).D(1).D(2).D(3).I(-1);                  // point, no edge without an object
  TMemoryStream M;
  M.WriteBuffer(L.B.data(), static_cast<std::int64_t>(L.B.size()));
  M.SetPosition(0);
  const std::unique_ptr<T3DVrchol> V = velt::ReadObjectAs<T3DVrchol>(M, 0);
  ASSERT_TRUE(V);
  EXPECT_EQ(V->Number, 4);
  EXPECT_EQ(V->Flag2, 2);
  EXPECT_EQ(V->Value, -5);
  EXPECT_EQ(V->LinkIndex, 6);
  EXPECT_EQ(V->Point.Z, 3);
  EXPECT_EQ(Bytes(*V), L.B);
}

TEST(TopologyStreams, RecordsRoundTrip) {
  TMemoryStream M;
  const TSolid S = Prism();
  TZQ2DElement E2;
  E2.Nodes = {1, 2, 3};
  E2.Work = 99;  // not streamed
  E2.Value = -2;
  E2.Box = {{1, 2, 3}, {4, 5, 6}};
  WriteRecords(M, S.Faces, &WriteFace);
  WriteElement3D(M, S.Element);
  WriteElement2D(M, E2);
  WriteElementType(M, BuiltInElementType(2));
  M.SetPosition(0);
  EXPECT_EQ(ReadRecords(M, 65, &ReadFace), S.Faces);
  EXPECT_EQ(ReadElement3D(M), S.Element);
  TZQ2DElement Read2 = ReadElement2D(M);
  EXPECT_EQ(Read2.Work, 0);
  Read2.Work = 99;
  EXPECT_EQ(Read2, E2);
  const TZQElementType T = ReadElementType(M);
  EXPECT_EQ(T.Name, "IsoQuad");
  EXPECT_EQ(T.ClassName, "ZQIsoQuad4_2D");
  EXPECT_EQ(T.Dimension, 2);
  EXPECT_EQ(velt::BytesLeft(M), 0);
}

TEST(TopologyStreams, MeshDataRoundTripsByteForByte) {
  RegisterTopologyClasses();
  const std::unique_ptr<TTMFEData> D = MeshData();
  const std::vector<std::uint8_t> First = Bytes(*D);
  const std::unique_ptr<TTMFEData> R = ReadBack<TTMFEData>(First);
  ASSERT_TRUE(R);
  EXPECT_EQ(Bytes(*R), First);
  // 3 + 5 nodes, object by object.
  ASSERT_EQ(R->NodeIndex.size(), 8u);
  const auto* O1 = dynamic_cast<const TTMFEObjekt*>(R->Object(0));
  const auto* O2 = dynamic_cast<const TTMFEObjekt*>(R->Object(1));
  ASSERT_TRUE(O1 && O2);
  for (int I = 0; I < 3; ++I) EXPECT_EQ(R->NodeIndex[static_cast<std::size_t>(I)], &O1->Nodes[static_cast<std::size_t>(I)]);
  EXPECT_EQ(R->NodeIndex[3], &O2->Nodes[0]);
  EXPECT_EQ(R->Index3D.size(), 1u);
  EXPECT_EQ(R->Index1D.size(), 1u);
  EXPECT_EQ(R->Gaps2D, D->Gaps2D);
  // The object without 2-D and 3-D elements keeps its faces with their (empty) sides.
  EXPECT_EQ(O1->MeshFaces[0].Sides[0], -1);
  EXPECT_EQ(O1->MeshFaces, dynamic_cast<const TTMFEObjekt*>(D->Object(0))->MeshFaces);
  EXPECT_EQ(O2->MeshFaces[0].Sides[0], 0);
  EXPECT_EQ(O2->Nodes, dynamic_cast<const TTMFEObjekt*>(D->Object(1))->Nodes);
  EXPECT_EQ(O2->Elements3D, dynamic_cast<const TTMFEObjekt*>(D->Object(1))->Elements3D);
  EXPECT_EQ(O2->System.GetName(), "Místní");
  EXPECT_EQ(R->Object(1)->Data, R.get());
  EXPECT_EQ(R->Object(1)->Vertex(2)->Objekt, R->Object(1));
  // The octree of the object with a tetrahedron finds it.
  ASSERT_TRUE(O2->Tree());
  EXPECT_EQ(O2->Tree()->Items().size(), 1u);
  const IOctTreeData& Data = *O2;
  EXPECT_EQ(Data.ItemCount(), 1);
  EXPECT_TRUE(Data.ItemMeetsBox(0, {{-1, -1, -1}, {2, 2, 2}}));
  EXPECT_FALSE(Data.ItemMeetsSegment(0, {3, 3, 3}, {4, 4, 4}));
}

TEST(TopologyStreams, UnstoredEdgeLinksAreResolvedAgainAfterReading) {
  RegisterTopologyClasses();
  const std::unique_ptr<TTMFEData> D = MeshData();
  const std::unique_ptr<TTMFEData> R = ReadBack<TTMFEData>(Bytes(*D));
  for (std::int32_t O = 0; O < 2; ++O)
    for (std::int32_t E = 0; E < 3; ++E) {
      const T3DHrana* Before = D->Object(O)->Edge(E);
      const T3DHrana* After = R->Object(O)->Edge(E);
      EXPECT_EQ(After->Face, Before->Face);
      EXPECT_EQ(After->Wings[2], Before->Wings[2]);
      EXPECT_EQ(After->Vertices[1], Before->Vertices[1]);
    }
  // The triangle's face names edge 1; edge 0's first wing is edge 1, so edge 1's third wing is 0.
  EXPECT_EQ(R->Object(0)->Edge(1)->Face, 0);
  EXPECT_EQ(R->Object(0)->Edge(0)->Face, -1);
  EXPECT_EQ(R->Object(0)->Edge(1)->Wings[2], 0);
}

TEST(TopologyStreams, EveryClassRoundTripsByteForByte) {
  RegisterTopologyClasses();
  std::vector<std::unique_ptr<TVeltObject>> Objects;
  auto Base = std::make_unique<T3DBase>();
  Base->Number = 3;
  Base->Flag2 = 1;
  Base->LinkIndex = 5;
  Objects.push_back(std::move(Base));
  for (TVeltObject* O : {static_cast<TVeltObject*>(new T3DVrchol), static_cast<TVeltObject*>(new T3DHrana),
                         static_cast<TVeltObject*>(new T3DHranaWE), static_cast<TVeltObject*>(new T3DPlocha),
                         static_cast<TVeltObject*>(new TTMFEVrchol), static_cast<TVeltObject*>(new TTMFEHrana),
                         static_cast<TVeltObject*>(new TTMFEPlocha)})
    Objects.emplace_back(O);
  // A plain object of base items in a plain data set.
  auto Plain = std::make_unique<T3DObjekt>();
  for (int I = 0; I < 2; ++I) {
    auto* V = new T3DVrchol();
    V->Point = {double(I), 0, 0};
    V->Edge = 0;
    Plain->Vertices().Add(V);
  }
  auto* E = new T3DHranaWE();
  E->Vertices[0] = 0;
  E->Vertices[1] = 1;
  E->Wings[0] = 0;
  Plain->Edges().Add(E);
  auto* F = new T3DPlocha();
  F->Edge = 0;
  Plain->Faces().Add(F);
  Plain->ResolveLinks();
  auto Set = std::make_unique<T3DData>();
  Set->Objects().Add(Plain.release());
  Set->LinkItems();
  Objects.push_back(std::move(Set));
  Objects.push_back(MeshObject({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, false));
  Objects.push_back(std::make_unique<TTMFEData>());
  for (const auto& O : Objects) {
    const std::vector<std::uint8_t> B = Bytes(*O);
    const std::unique_ptr<TVeltObject> R = ReadBack<TVeltObject>(B);
    ASSERT_TRUE(R) << O->ClassName();
    EXPECT_EQ(R->ClassName(), O->ClassName());
    EXPECT_EQ(Bytes(*R), B) << O->ClassName();
  }
}

TEST(TopologyStreams, ItemWithoutObjectStreamsNoLinks) {
  RegisterTopologyClasses();
  T3DPlocha F;
  F.Edge = 3;
  F.Points = {{1, 2, 3}};
  const std::unique_ptr<T3DPlocha> R = ReadBack<T3DPlocha>(Bytes(F));
  EXPECT_EQ(R->Edge, -1);
  EXPECT_TRUE(SamePoints(R->Points, F.Points));
  T3DHranaWE E;
  E.Kind = 5;
  E.Vertices[0] = 1;
  const std::unique_ptr<T3DHrana> RE = ReadBack<T3DHrana>(Bytes(E));
  EXPECT_EQ(RE->ClassName(), "T3DHranaWE");
  EXPECT_EQ(RE->Kind, 5);
  EXPECT_EQ(RE->Vertices[0], -1);
}

TEST(TopologyStreams, ReferencesOutOfRangeAreReadErrors) {
  RegisterTopologyClasses();
  using Mutation = void (*)(TTMFEObjekt&);
  const Mutation Mutations[] = {
      [](TTMFEObjekt& O) { O.Nodes[0].Edge = 3; },
      [](TTMFEObjekt& O) { O.Nodes[0].TopoVertex = 3; },
      [](TTMFEObjekt& O) { O.Nodes[1].Edge = -2; },
      [](TTMFEObjekt& O) { O.MeshEdges[0].Nodes[1] = 5; },
      [](TTMFEObjekt& O) { O.MeshEdges[0].Wings[2] = 3; },
      [](TTMFEObjekt& O) { O.MeshEdges[2].Face = 1; },
      [](TTMFEObjekt& O) { O.MeshEdges[2].TopoEdge = 3; },
      [](TTMFEObjekt& O) { O.MeshFaces[0].Sides[1] = 1; },
      [](TTMFEObjekt& O) { O.MeshFaces[0].Nodes[2] = 4; },
      [](TTMFEObjekt& O) { O.MeshFaces[0].TopoFace = 1; },
      [](TTMFEObjekt& O) { O.Elements3D[0].Nodes[0] = 4; },
      [](TTMFEObjekt& O) { O.Elements3D[0].Faces[0] = 1; },
      [](TTMFEObjekt& O) { O.Elements1D[0].Nodes[1] = -1; },
      [](TTMFEObjekt& O) { static_cast<TTMFEVrchol*>(O.Vertex(0))->MeshNode = 4; },
      [](TTMFEObjekt& O) { static_cast<TTMFEHrana*>(O.Edge(0))->MeshEdges[1] = {3}; },
      [](TTMFEObjekt& O) { static_cast<TTMFEPlocha*>(O.Face(0))->MeshFaces[0] = {1}; },
      [](TTMFEObjekt& O) { O.Vertex(1)->Edge = 3; },
      [](TTMFEObjekt& O) { O.Edge(1)->Vertices[0] = 3; },
      [](TTMFEObjekt& O) { O.Edge(1)->Wings[1] = 3; },
      [](TTMFEObjekt& O) { O.Face(0)->Edge = 3; },
  };
  int N = 0;
  for (Mutation M : Mutations) {
    std::unique_ptr<TTMFEObjekt> O = MeshObject({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, true);
    M(*O);
    EXPECT_THROW(ReadBack<TTMFEObjekt>(Bytes(*O)), EReadError) << N;
    ++N;
  }
  // A vertex collection holding an edge is refused too.
  std::unique_ptr<TTMFEObjekt> O = MeshObject({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, false);
  O->Vertices().Add(new T3DHrana());
  EXPECT_ANY_THROW(ReadBack<TTMFEObjekt>(Bytes(*O)));
}

// ---- Fuzz corpus --------------------------------------------------------------------------------

const std::filesystem::path kCorpus = std::filesystem::path(VELT_TEST_DATA_DIR) / "fuzz";

TEST(TopologyFuzzCorpus, EverySeedReadsWithoutCrashing) {
  // Regenerates the seeds from the fixtures when asked to (after a change of the stream form).
  if (std::getenv("VELT_WRITE_TOPOLOGY_SEEDS")) {
    RegisterTopologyClasses();
    std::filesystem::create_directories(kCorpus);
    auto Save = [&](const char* Name, const std::vector<std::uint8_t>& B) {
      std::ofstream(kCorpus / Name, std::ios::binary).write(reinterpret_cast<const char*>(B.data()),
                                                            static_cast<std::streamsize>(B.size()));
    };
    Save("meshdata.bin", Bytes(*MeshData()));
    Save("solidobject.bin", Bytes(*MeshObject({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, true)));
    Save("flatobject.bin", Bytes(*MeshObject({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, false)));
    T3DData Empty;
    Save("emptydata.bin", Bytes(Empty));
    T3DHranaWE Edge;
    Save("edge.bin", Bytes(Edge));
  }
  int Files = 0;
  for (const auto& Entry : std::filesystem::directory_iterator(kCorpus)) {
    std::ifstream In(Entry.path(), std::ios::binary);
    std::vector<std::uint8_t> B{std::istreambuf_iterator<char>(In), {}};
    velt::fuzz::OneTopologyInput(B.data(), B.size());
    // Every prefix too, and single flipped bytes: never a crash, only read errors.
    for (std::size_t N = 0; N < B.size(); N += 7) velt::fuzz::OneTopologyInput(B.data(), N);
    for (std::size_t N = 0; N < B.size(); N += 5) {
      std::vector<std::uint8_t> C = B;
      C[N] ^= 0xA5;
      velt::fuzz::OneTopologyInput(C.data(), C.size());
    }
    ++Files;
  }
  EXPECT_GE(Files, 5);
}

}  // namespace
