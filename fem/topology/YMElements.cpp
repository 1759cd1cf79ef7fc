/*
 * Compares and streams the topology records, and decides whether a three-dimensional element
 * contains a point or meets a segment, triangle or box. Each reader takes the fields in the order
 * its writer put them, so a change to one side needs the same change on the other. The geometric
 * questions look up the element's faces by index, fit a plane to each face polygon, intersect with
 * that plane and then test the polygon. The segment, triangle and box questions start from the
 * point question, because a shape lying wholly inside the element touches no face. Apart from
 * constant tables nothing is kept between calls.
 */
#include "YMElements.h"

#include "Geom3D.h"
#include "WRStream.h"
#include "YMGeom.h"
#include "YMHash.h"
#include "YMUtils.h"

#include <array>
#include <cmath>

namespace velt::fem {

// Names and class names run in parallel: one index serves both tables of a dimension. Here the two
// names are equal and only the class name tells the entries apart.
const char* const kElementTypeNames1D[2] = {"IsoTruss", "IsoTruss"};
const char* const kElementTypeNames2D[10] = {"IsoQuad",      "IsoTriangle", "Q10",      "IsoGap4",   "IsoQuad_",
                                             "IsoTriangle_", "Q10_",        "Q10Sbeta", "Q10Sbeta_", "Custom2DCut"};
const char* const kElementTypeNames3D[4] = {"IsoTetra", "IsoBrick", "IsoPenta", "IsoWedge"};
const char* const kElementClassNames1D[2] = {"ZQIsoTruss2_2D", "ZQIsoTruss2_3D"};
const char* const kElementClassNames2D[10] = {"ZQIsoQuad4_2D", "ZQIsoTriangle3_2D", "ZQQ104_2D", "???", "???",
                                              "???",           "???",               "???",       "???", "???"};
const char* const kElementClassNames3D[4] = {"ZQIsoTetra4_3D", "ZQIsoBrick8_3D", "ZQIsoPenta5_3D", "ZQIsoWedge6_3D"};

// Returns a reference to a static record built on the first call, so it stays valid for callers
// that keep it.
const TZQElementType& BuiltInElementType(int Dimension) {
  static const TZQElementType Types[3] = {
      {kElementTypeNames1D[0], kElementClassNames1D[0], 0, 1, 0, 0, 0.0, 0.0},
      {kElementTypeNames2D[0], kElementClassNames2D[0], 0, 2, 0, 0, 0.0, 0.0},
      {kElementTypeNames3D[0], kElementClassNames3D[0], 0, 3, 0, 0, 0.0, 0.0}};
  // An out-of-range dimension is clamped, not refused: 0 gives the 1-D record, 7 gives the 3-D
  // one, and 2 gives Types[1].
  return Types[Dimension < 1 ? 0 : Dimension > 3 ? 2 : Dimension - 1];
}

// No tolerance is applied, so points that differ by rounding are unequal, and a NaN coordinate
// makes a point unequal even to itself.
bool SamePoints(const TXYZPt& A, const TXYZPt& B) { return A.X == B.X && A.Y == B.Y && A.Z == B.Z; }
bool SamePoints(const TXYZBox& A, const TXYZBox& B) { return SamePoints(A.P1, B.P1) && SamePoints(A.P2, B.P2); }
bool SamePoints(const std::vector<TXYZPt>& A, const std::vector<TXYZPt>& B) {
  // The sizes must agree before the loop, which indexes B by A's length. Two empty arrays are
  // equal.
  if (A.size() != B.size()) return false;
  for (std::size_t I = 0; I < A.size(); ++I)
    if (!SamePoints(A[I], B[I])) return false;
  return true;
}

// Written out by hand, so a new field takes part in the comparison only when it is added here as
// well as to the stream pair.
bool TUzelKP::operator==(const TUzelKP& O) const {
  return Number == O.Number && Index == O.Index && SamePoints(Point, O.Point) && Edge == O.Edge &&
         TopoVertex == O.TopoVertex && Flag == O.Flag;
}
bool TPlochaKP::operator==(const TPlochaKP& O) const {
  return Number == O.Number && Index == O.Index && Edge == O.Edge && SamePoints(Point, O.Point) &&
         Value == O.Value && Sides[0] == O.Sides[0] && Sides[1] == O.Sides[1] && SamePoints(Points, O.Points) &&
         Nodes == O.Nodes && TopoFace == O.TopoFace && Flag == O.Flag;
}
bool TZQ1DElement::operator==(const TZQ1DElement& O) const {
  return Number == O.Number && Index == O.Index && Kind == O.Kind && Nodes == O.Nodes && Link == O.Link &&
         SamePoints(Points, O.Points) && SamePoints(Point, O.Point) && SamePoints(Box, O.Box);
}
bool TZQ2DElement::operator==(const TZQ2DElement& O) const {
  return Number == O.Number && Index == O.Index && Kind == O.Kind && Nodes == O.Nodes && Work == O.Work &&
         Value == O.Value && SamePoints(Points, O.Points) && SamePoints(Point, O.Point) && SamePoints(Box, O.Box);
}
bool TZQ3DElement::operator==(const TZQ3DElement& O) const {
  return Number == O.Number && Index == O.Index && Kind == O.Kind && Nodes == O.Nodes && Work == O.Work &&
         Faces == O.Faces && Values == O.Values && SamePoints(Points, O.Points) && SamePoints(Point, O.Point) &&
         SamePoints(Box, O.Box);
}

// The count is stored as an int32, so N must not exceed 2147483647.
void WriteRecordCount(TStream& S, std::size_t N) { WriteInteger(S, static_cast<std::int32_t>(N)); }
std::int32_t ReadRecordCount(TStream& S, std::int64_t MinSize) { return ReadCount(S, MinSize); }

namespace {
void WriteBox(TStream& S, const TXYZBox& B) {
  WriteXYZPoint(S, B.P1);
  WriteXYZPoint(S, B.P2);
}
TXYZBox ReadBox(TStream& S) {
  TXYZBox B{};
  B.P1 = ReadXYZPoint(S);
  B.P2 = ReadXYZPoint(S);
  return B;
}
}  // namespace

// The order of these calls is the stored layout. No field names or tags go with the values, so a
// reordered line would make ReadNode put values into the wrong fields.
void WriteNode(TStream& S, const TUzelKP& N) {
  WriteInteger(S, N.Number);
  WriteInteger(S, N.Index);
  WriteXYZPoint(S, N.Point);
  WriteInteger(S, N.Edge);
  WriteInteger(S, N.TopoVertex);
  WriteByte(S, N.Flag);
}

TUzelKP ReadNode(TStream& S) {
  TUzelKP N;
  N.Number = ReadInteger(S);
  N.Index = ReadInteger(S);
  N.Point = ReadXYZPoint(S);
  N.Edge = ReadInteger(S);
  N.TopoVertex = ReadInteger(S);
  N.Flag = ReadByte(S);
  return N;
}

// Nodes and Wings have fixed lengths (2 and 3), so they are written without a count.
void WriteEdge(TStream& S, const THranaKP& E) {
  WriteInteger(S, E.Number);
  WriteInteger(S, E.Index);
  for (std::int32_t V : E.Nodes) WriteInteger(S, V);
  for (std::int32_t V : E.Wings) WriteInteger(S, V);
  WriteInteger(S, E.Face);
  WriteInteger(S, E.TopoEdge);
  WriteByte(S, E.Flag1);
  WriteByte(S, E.Flag2);
}

THranaKP ReadEdge(TStream& S) {
  THranaKP E;
  E.Number = ReadInteger(S);
  E.Index = ReadInteger(S);
  for (std::int32_t& V : E.Nodes) V = ReadInteger(S);
  for (std::int32_t& V : E.Wings) V = ReadInteger(S);
  E.Face = ReadInteger(S);
  E.TopoEdge = ReadInteger(S);
  E.Flag1 = ReadByte(S);
  E.Flag2 = ReadByte(S);
  return E;
}

void WriteFace(TStream& S, const TPlochaKP& F) {
  WriteInteger(S, F.Number);
  WriteInteger(S, F.Index);
  WriteInteger(S, F.Edge);
  WriteXYZPoint(S, F.Point);
  WriteDouble(S, F.Value);
  // Written for every object, so that the reader always finds them.
  WriteInteger(S, F.Sides[0]);
  WriteInteger(S, F.Sides[1]);
  WritePointArray(S, F.Points);
  WriteIntArray(S, F.Nodes);
  WriteInteger(S, F.TopoFace);
  WriteByte(S, F.Flag);
}

TPlochaKP ReadFace(TStream& S) {
  TPlochaKP F;
  F.Number = ReadInteger(S);
  F.Index = ReadInteger(S);
  F.Edge = ReadInteger(S);
  F.Point = ReadXYZPoint(S);
  F.Value = ReadDouble(S);
  F.Sides[0] = ReadInteger(S);
  F.Sides[1] = ReadInteger(S);
  F.Points = ReadPointArray(S);
  F.Nodes = ReadIntArray(S);
  F.TopoFace = ReadInteger(S);
  F.Flag = ReadByte(S);
  return F;
}

// Link stands between the two arrays in the stream, as it does in the record.
void WriteElement1D(TStream& S, const TZQ1DElement& E) {
  WriteInteger(S, E.Number);
  WriteInteger(S, E.Index);
  WriteInteger(S, E.Kind);
  WriteIntArray(S, E.Nodes);
  WriteInteger(S, E.Link);
  WritePointArray(S, E.Points);
  WriteXYZPoint(S, E.Point);
  WriteBox(S, E.Box);
}

TZQ1DElement ReadElement1D(TStream& S) {
  TZQ1DElement E;
  E.Number = ReadInteger(S);
  E.Index = ReadInteger(S);
  E.Kind = ReadInteger(S);
  E.Nodes = ReadIntArray(S);
  E.Link = ReadInteger(S);
  E.Points = ReadPointArray(S);
  E.Point = ReadXYZPoint(S);
  E.Box = ReadBox(S);
  return E;
}

void WriteElement2D(TStream& S, const TZQ2DElement& E) {
  WriteInteger(S, E.Number);
  WriteInteger(S, E.Index);
  WriteInteger(S, E.Kind);
  WriteIntArray(S, E.Nodes);
  WriteInteger(S, E.Value);
  WritePointArray(S, E.Points);
  WriteXYZPoint(S, E.Point);
  WriteBox(S, E.Box);
}

// Work is not in the stream, so the element returned here has it at its default of 0.
TZQ2DElement ReadElement2D(TStream& S) {
  TZQ2DElement E;
  E.Number = ReadInteger(S);
  E.Index = ReadInteger(S);
  E.Kind = ReadInteger(S);
  E.Nodes = ReadIntArray(S);
  E.Value = ReadInteger(S);
  E.Points = ReadPointArray(S);
  E.Point = ReadXYZPoint(S);
  E.Box = ReadBox(S);
  return E;
}

void WriteElement3D(TStream& S, const TZQ3DElement& E) {
  WriteInteger(S, E.Number);
  WriteInteger(S, E.Index);
  WriteInteger(S, E.Kind);
  WriteIntArray(S, E.Nodes);
  WriteIntArray(S, E.Faces);
  WriteDoubleArray(S, E.Values);
  WritePointArray(S, E.Points);
  WriteXYZPoint(S, E.Point);
  WriteBox(S, E.Box);
}

// Nodes and Faces are both integer arrays and follow each other, so swapping the two reads would
// still run but exchange node and face indexes.
TZQ3DElement ReadElement3D(TStream& S) {
  TZQ3DElement E;
  E.Number = ReadInteger(S);
  E.Index = ReadInteger(S);
  E.Kind = ReadInteger(S);
  E.Nodes = ReadIntArray(S);
  E.Faces = ReadIntArray(S);
  E.Values = ReadDoubleArray(S);
  E.Points = ReadPointArray(S);
  E.Point = ReadXYZPoint(S);
  E.Box = ReadBox(S);
  return E;
}

// The stored order is I3, I4, I1, Values, which differs from the order of declaration. ReadGap1D
// relies on it.
void WriteGap1D(TStream& S, const TZQ1DGapElement& E) {
  WriteInteger(S, E.I3);
  WriteInteger(S, E.I4);
  WriteInteger(S, E.I1);
  WriteIntArray(S, E.Values);
}

TZQ1DGapElement ReadGap1D(TStream& S) {
  TZQ1DGapElement E;
  E.I3 = ReadInteger(S);
  E.I4 = ReadInteger(S);
  E.I1 = ReadInteger(S);
  E.Values = ReadIntArray(S);
  return E;
}

// The three Head values and four Tail values enclose the array. Their number is fixed by the
// record, so changing either length changes the stored layout.
void WriteGap2D(TStream& S, const TZQ2DGapElement& E) {
  for (std::int32_t V : E.Head) WriteInteger(S, V);
  WriteIntArray(S, E.Values);
  for (std::int32_t V : E.Tail) WriteInteger(S, V);
}

TZQ2DGapElement ReadGap2D(TStream& S) {
  TZQ2DGapElement E;
  for (std::int32_t& V : E.Head) V = ReadInteger(S);
  E.Values = ReadIntArray(S);
  for (std::int32_t& V : E.Tail) V = ReadInteger(S);
  return E;
}

void WriteElementType(TStream& S, const TZQElementType& T) {
  WriteString(S, T.Name);
  WriteString(S, T.ClassName);
  WriteInteger(S, T.I1);
  WriteInteger(S, T.Dimension);
  WriteInteger(S, T.I3);
  WriteByte(S, T.Flag);
  WriteDouble(S, T.D1);
  WriteDouble(S, T.D2);
}

TZQElementType ReadElementType(TStream& S) {
  TZQElementType T;
  T.Name = ReadString(S);
  T.ClassName = ReadString(S);
  T.I1 = ReadInteger(S);
  T.Dimension = ReadInteger(S);
  T.I3 = ReadInteger(S);
  T.Flag = ReadByte(S);
  T.D1 = ReadDouble(S);
  T.D2 = ReadDouble(S);
  return T;
}

// ---- Geometric questions ------------------------------------------------------------------------

namespace {

// Serves as a distance from a plane, which holds because FacePlane gives unit normals, and also as
// the slack on the segment parameter.
constexpr double kPointTol = 1e-7;
constexpr double kPolygonTol = 1e-10;

// The plane of a face polygon, with a unit normal (Newell's sums, so any vertex order and a
// non-convex polygon serve); false when the polygon spans no plane.
bool FacePlane(const TPlochaKP& F, TPlane3D& Plane) {
  const auto& P = F.Points;
  // Missing or degenerate polygons are reported as false, and the callers then treat the face as
  // not met.
  if (P.size() < 3) return false;
  TXYZPt N{0, 0, 0}, Mean{0, 0, 0};
  for (std::size_t I = 0; I < P.size(); ++I) {
    const TXYZPt& A = P[I];
    const TXYZPt& B = P[(I + 1) % P.size()];
    // The sums give a normal whose length is twice the polygon's area. For the unit square (0,0),
    // (1,0), (1,1), (0,1) at z = 0 the four Z terms are 0, 0, 2 and 0, so N is (0, 0, 2), pointing
    // up for a counter-clockwise order.
    N.X += (A.Y - B.Y) * (A.Z + B.Z);
    N.Y += (A.Z - B.Z) * (A.X + B.X);
    N.Z += (A.X - B.X) * (A.Y + B.Y);
    Mean = scene3d::Add3D(Mean, A);
  }
  const double L = scene3d::Length3D(N);
  // Written as a negated comparison so that a NaN length is refused along with zero.
  if (!(L > 0.0)) return false;
  N = scene3d::Scale3D(N, 1.0 / L);
  Mean = scene3d::Scale3D(Mean, 1.0 / static_cast<double>(P.size()));
  // The plane passes through the mean of the vertices, so a slightly warped polygon gets a middle
  // plane and not one tied to a single corner.
  Plane = {N.X, N.Y, N.Z, PlaneOffset(N, Mean)};
  return true;
}

// Gives null for -1 and for an index past the end, so that callers can skip a link that leads
// nowhere.
const TPlochaKP* FaceAt(std::span<const TPlochaKP> Faces, std::int32_t I) {
  return I >= 0 && static_cast<std::size_t>(I) < Faces.size() ? &Faces[static_cast<std::size_t>(I)] : nullptr;
}

// Where the segment meets the face inside its polygon.
bool SegmentMeetsFace(const TXYZPt& A, const TXYZPt& B, const TPlochaKP& F, TXYZPt* Hit = nullptr) {
  TPlane3D Plane{};
  if (!FacePlane(F, Plane)) return false;
  TXYZPt X{};
  const int Code = SegmentPlaneIntersection(A, B, Plane, kPointTol, X);
  if (Code == 4) return false;
  if (Code == 1) {
    // Lying in the plane: it meets the face when an end is in it or it crosses a side.
    if (scene3d::PointInPolygon3D(F.Points, A, kPolygonTol) || scene3d::PointInPolygon3D(F.Points, B, kPolygonTol))
      return true;
    return false;
  }
  // Here X is a single point of the plane, either an inner crossing (0) or one of the ends (2 or
  // 3), so only the polygon test remains.
  if (!scene3d::PointInPolygon3D(F.Points, X, kPolygonTol)) return false;
  if (Hit) *Hit = X;
  return true;
}

}  // namespace

// Casts a ray from P along +x and counts the distinct points where it leaves or enters through a
// face; an odd number means inside. A point lying on a face is settled before any counting.
bool ElementContainsPoint(const TZQ3DElement& E, const TXYZPt& P, std::span<const TPlochaKP> Faces,
                          std::int32_t* OnFace) {
  if (OnFace) *OnFace = -1;
  // A cheap rejection that relies on E.Box enclosing the element: with a stale box, points inside
  // the element would be refused.
  if (!PointInBox3D(P, E.Box, kPointTol)) return false;
  // The ray ends one unit beyond the box's largest x, so its far end is outside the element. With
  // P2.X = 5 it ends at x = 6.
  const TXYZPt RayEnd{E.Box.P2.X + 1.0, P.Y, P.Z};
  std::vector<TXYZPt> Hits;
  for (std::int32_t FI : E.Faces) {
    const TPlochaKP* F = FaceAt(Faces, FI);
    if (!F) continue;
    TPlane3D Plane{};
    if (!FacePlane(*F, Plane)) continue;
    // This must come before the ray test, which skips faces whose plane holds P. On an edge or
    // corner the first matching face in E.Faces is the one reported.
    if (PointOnPlane(P, Plane, kPointTol) && scene3d::PointInPolygon3D(F->Points, P, kPolygonTol)) {
      if (OnFace) *OnFace = FI;
      return true;
    }
    TXYZPt X{};
    const int Code = SegmentPlaneIntersection(P, RayEnd, Plane, kPointTol, X);
    // Code 1 is a ray running within the plane, 4 a miss, and 2 a start on the plane, which the
    // test above has already found to be outside this polygon.
    if (Code != 0 && Code != 3) continue;
    if (!scene3d::PointInPolygon3D(F->Points, X, kPolygonTol)) continue;
    // A ray through an edge or corner shared by several faces is one crossing.
    bool Seen = false;
    // Without this, a ray leaving through the edge between two faces would count twice, and an
    // inside point would come out as outside.
    for (const TXYZPt& H : Hits) Seen = Seen || scene3d::Distance3D(H, X) < kPointTol;
    if (!Seen) Hits.push_back(X);
  }
  // For a brick, a start inside gives one hit, while a start in front of it gives two, or none
  // when the ray passes by.
  return Hits.size() % 2 == 1;
}

bool ElementMeetsSegment(const TZQ3DElement& E, const TXYZPt& A, const TXYZPt& B, std::span<const TPlochaKP> Faces) {
  // The ends are tested first because a segment wholly inside the element meets no face.
  if (ElementContainsPoint(E, A, Faces) || ElementContainsPoint(E, B, Faces)) return true;
  for (std::int32_t FI : E.Faces)
    if (const TPlochaKP* F = FaceAt(Faces, FI); F && SegmentMeetsFace(A, B, *F)) return true;
  return false;
}

bool ElementMeetsTriangle(const TZQ3DElement& E, const TXYZPt& A, const TXYZPt& B, const TXYZPt& C,
                          std::span<const TPlochaKP> Faces) {
  // One corner inside is enough, and this also settles a triangle lying wholly within the element.
  for (const TXYZPt* P : {&A, &B, &C})
    if (ElementContainsPoint(E, *P, Faces)) return true;
  TPlochaKP Triangle;
  // The triangle is dressed up as a face so that SegmentMeetsFace can serve both directions; that
  // function reads only Points, so the other fields keep their defaults.
  Triangle.Points = {A, B, C};
  for (std::int32_t FI : E.Faces) {
    const TPlochaKP* F = FaceAt(Faces, FI);
    if (!F) continue;
    // The triangle's sides through the face, or the face's sides through the triangle.
    if (SegmentMeetsFace(A, B, *F) || SegmentMeetsFace(B, C, *F) || SegmentMeetsFace(C, A, *F)) return true;
    // This second direction is needed when a slender element pierces the middle of a large
    // triangle: no side of the triangle touches a face, but the element's edges pass through it.
    const auto& P = F->Points;
    for (std::size_t I = 0; I < P.size(); ++I)
      if (SegmentMeetsFace(P[I], P[(I + 1) % P.size()], Triangle)) return true;
  }
  return false;
}

// Runs four tests in turn and stops at the first success: element nodes in the box, box corners in
// the element, element edges through the box faces, and box edges through the element faces.
bool ElementMeetsBox(const TZQ3DElement& E, const TXYZBox& Box, std::span<const TPlochaKP> Faces,
                     std::span<const TUzelKP> Nodes) {
  auto NodeAt = [&](std::int32_t I) -> const TUzelKP* {
    return I >= 0 && static_cast<std::size_t>(I) < Nodes.size() ? &Nodes[static_cast<std::size_t>(I)] : nullptr;
  };
  // Also covers an element lying wholly inside the box, whose edges would cross none of the box's
  // faces.
  for (std::int32_t NI : E.Nodes)
    if (const TUzelKP* N = NodeAt(NI); N && PointInBox3D(N->Point, Box, kPointTol)) return true;
  const TXYZPt& L = Box.P1;
  const TXYZPt& H = Box.P2;
  // Corners 0 to 3 go round the low-z side and 4 to 7 lie above them in the same order. kBoxEdges
  // depends on this numbering.
  const TXYZPt Corners[8] = {{L.X, L.Y, L.Z}, {H.X, L.Y, L.Z}, {H.X, H.Y, L.Z}, {L.X, H.Y, L.Z},
                             {L.X, L.Y, H.Z}, {H.X, L.Y, H.Z}, {H.X, H.Y, H.Z}, {L.X, H.Y, H.Z}};
  // Covers a box wholly inside the element, where no surfaces cross.
  for (const TXYZPt& C : Corners)
    if (ElementContainsPoint(E, C, Faces)) return true;
  // Each element edge once: the faces share them, so their ordered node pairs are hashed.
  TKeysIndexHash Seen(static_cast<std::int32_t>(E.Nodes.size()) + 1);
  for (std::int32_t FI : E.Faces) {
    const TPlochaKP* F = FaceAt(Faces, FI);
    if (!F) continue;
    const std::size_t N = F->Nodes.size();
    for (std::size_t I = 0; I < N; ++I) {
      const TUzelKP* A = NodeAt(F->Nodes[I]);
      const TUzelKP* B = NodeAt(F->Nodes[(I + 1) % N]);
      if (!A || !B) continue;
      std::array<std::int32_t, 2> Pair{};
      // Neighbouring faces may run along a shared edge in opposite directions; ordering the pair
      // makes 3-7 and 7-3 the same key.
      OrderedPair(F->Nodes[I], F->Nodes[(I + 1) % N], Pair);
      if (!Seen.Insert(0, Pair)) continue;
      if (SegmentCrossesBoxFaces(A->Point, B->Point, Box, kPointTol)) return true;
    }
  }
  // Four edges of the low-z side, four of the high-z side, then the four joining them.
  static constexpr int kBoxEdges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                           {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
  for (const auto& BE : kBoxEdges)
    for (std::int32_t FI : E.Faces)
      if (const TPlochaKP* F = FaceAt(Faces, FI); F && SegmentMeetsFace(Corners[BE[0]], Corners[BE[1]], *F))
        return true;
  // Reached only when all four tests fail. The last one catches a box that runs through an element
  // between its edges, with every box corner outside.
  return false;
}

}  // namespace velt::fem
