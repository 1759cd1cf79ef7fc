#pragma once
// The plain records of the finite-element topology: mesh nodes, edges and faces with their links,
// one-, two- and three-dimensional elements, gap (contact) elements and element types, their array
// streams, and the geometric questions asked of a three-dimensional element.
//
// Links between records are indexes into the owning object's arrays (-1 for none), in memory as
// in the streams. Readers of a whole object check every link before use (see YMTopoMeshFE).

#include "RtlStreams.h"
#include "SourSys3D.h"
#include "XYPoints.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace velt::fem {

// Exact equality of stored values (the records compare as they stream).
bool SamePoints(const TXYZPt& A, const TXYZPt& B);
bool SamePoints(const TXYZBox& A, const TXYZBox& B);
bool SamePoints(const std::vector<TXYZPt>& A, const std::vector<TXYZPt>& B);

struct TUzelKP {
  std::int32_t Number = 0;
  std::int32_t Index = 0;
  TXYZPt Point{0, 0, 0};
  std::int32_t Edge = -1;
  std::int32_t TopoVertex = -1;  // in the object's vertex collection
  std::uint8_t Flag = 0;
  bool operator==(const TUzelKP& O) const;
};

struct THranaKP {
  std::int32_t Number = 0;
  std::int32_t Index = 0;
  std::int32_t Nodes[2] = {-1, -1};
  std::int32_t Wings[3] = {-1, -1, -1};
  std::int32_t Face = -1;
  std::int32_t TopoEdge = -1;
  std::uint8_t Flag1 = 0, Flag2 = 0;
  bool operator==(const THranaKP&) const = default;
};

struct TPlochaKP {
  std::int32_t Number = 0;
  std::int32_t Index = 0;
  std::int32_t Edge = -1;
  TXYZPt Point{0, 0, 0};
  double Value = 0.0;
  // The elements on the two sides: 3-D elements when the object has any, else 2-D ones.
  std::int32_t Sides[2] = {-1, -1};
  std::vector<TXYZPt> Points;       // the face polygon
  std::vector<std::int32_t> Nodes;  // its mesh nodes, in polygon order
  std::int32_t TopoFace = -1;
  std::uint8_t Flag = 0;
  bool operator==(const TPlochaKP& O) const;
};

struct TZQ1DElement {
  std::int32_t Number = 0, Index = 0, Kind = 0;
  std::vector<std::int32_t> Nodes;
  std::int32_t Link = -1;
  std::vector<TXYZPt> Points;
  TXYZPt Point{0, 0, 0};
  TXYZBox Box{{0, 0, 0}, {0, 0, 0}};
  bool operator==(const TZQ1DElement& O) const;
};

struct TZQ2DElement {
  std::int32_t Number = 0, Index = 0, Kind = 0;
  std::vector<std::int32_t> Nodes;
  std::int32_t Work = 0;  // working value, not streamed
  std::int32_t Value = 0;
  std::vector<TXYZPt> Points;
  TXYZPt Point{0, 0, 0};
  TXYZBox Box{{0, 0, 0}, {0, 0, 0}};
  bool operator==(const TZQ2DElement& O) const;
};

struct TZQ3DElement {
  std::int32_t Number = 0, Index = 0, Kind = 0;
  std::vector<std::int32_t> Nodes;
  std::int32_t Work = 0;  // working value, not streamed
  std::vector<std::int32_t> Faces;  // in the object's face array
  std::vector<double> Values;
  std::vector<TXYZPt> Points;
  TXYZPt Point{0, 0, 0};
  TXYZBox Box{{0, 0, 0}, {0, 0, 0}};
  bool operator==(const TZQ3DElement& O) const;
};

struct TZQ1DGapElement {
  std::int32_t I1 = 0;
  std::vector<std::int32_t> Values;
  std::int32_t I3 = 0, I4 = 0;
  bool operator==(const TZQ1DGapElement&) const = default;
};

struct TZQ2DGapElement {
  std::int32_t Head[3] = {0, 0, 0};
  std::vector<std::int32_t> Values;
  std::int32_t Tail[4] = {0, 0, 0, 0};
  bool operator==(const TZQ2DGapElement&) const = default;
};

struct TZQElementType {
  std::string Name;
  std::string ClassName;
  std::int32_t I1 = 0;
  std::int32_t Dimension = 0;
  std::int32_t I3 = 0;
  std::uint8_t Flag = 0;
  double D1 = 0.0, D2 = 0.0;
  bool operator==(const TZQElementType&) const = default;
};

// Built-in element types.
extern const char* const kElementTypeNames1D[2];
extern const char* const kElementTypeNames2D[10];
extern const char* const kElementTypeNames3D[4];
extern const char* const kElementClassNames1D[2];
extern const char* const kElementClassNames2D[10];
extern const char* const kElementClassNames3D[4];
// Three records whose dimension is 1, 2 and 3.
const TZQElementType& BuiltInElementType(int Dimension);

// Record streams.
void WriteNode(TStream& S, const TUzelKP& N);
TUzelKP ReadNode(TStream& S);
void WriteEdge(TStream& S, const THranaKP& E);
THranaKP ReadEdge(TStream& S);
// Faces always carry their two side-element indices (-1 when none).
void WriteFace(TStream& S, const TPlochaKP& F);
TPlochaKP ReadFace(TStream& S);
void WriteElement1D(TStream& S, const TZQ1DElement& E);
TZQ1DElement ReadElement1D(TStream& S);
void WriteElement2D(TStream& S, const TZQ2DElement& E);
TZQ2DElement ReadElement2D(TStream& S);
void WriteElement3D(TStream& S, const TZQ3DElement& E);
TZQ3DElement ReadElement3D(TStream& S);
void WriteGap1D(TStream& S, const TZQ1DGapElement& E);
TZQ1DGapElement ReadGap1D(TStream& S);
void WriteGap2D(TStream& S, const TZQ2DGapElement& E);
TZQ2DGapElement ReadGap2D(TStream& S);
void WriteElementType(TStream& S, const TZQElementType& T);
TZQElementType ReadElementType(TStream& S);

// An array of records: its int32 count, then the records. The reader checks the count against
// the bytes left, MinSize being the shortest stored record.
void WriteRecordCount(TStream& S, std::size_t N);
std::int32_t ReadRecordCount(TStream& S, std::int64_t MinSize);
template <class T>
void WriteRecords(TStream& S, const std::vector<T>& Items, void (*Write)(TStream&, const T&)) {
  WriteRecordCount(S, Items.size());
  for (const T& Item : Items) Write(S, Item);
}
template <class T>
std::vector<T> ReadRecords(TStream& S, std::int64_t MinSize, T (*Read)(TStream&)) {
  const std::int32_t N = ReadRecordCount(S, MinSize);
  std::vector<T> Items;
  Items.reserve(static_cast<std::size_t>(N));
  for (std::int32_t I = 0; I < N; ++I) Items.push_back(Read(S));
  return Items;
}
// Geometric questions on a 3-D element, with the tolerance 1e-7 for points and 1e-10 for the
// point-in-polygon tests. Faces are the object's face array; Nodes its node array.
// A point on a face, edge or corner is inside and reports that face's index in OnFace (else -1).
bool ElementContainsPoint(const TZQ3DElement& E, const TXYZPt& P, std::span<const TPlochaKP> Faces,
                          std::int32_t* OnFace = nullptr);
bool ElementMeetsSegment(const TZQ3DElement& E, const TXYZPt& A, const TXYZPt& B, std::span<const TPlochaKP> Faces);
bool ElementMeetsTriangle(const TZQ3DElement& E, const TXYZPt& A, const TXYZPt& B, const TXYZPt& C,
                          std::span<const TPlochaKP> Faces);
bool ElementMeetsBox(const TZQ3DElement& E, const TXYZBox& Box, std::span<const TPlochaKP> Faces,
                     std::span<const TUzelKP> Nodes);

}  // namespace velt::fem
