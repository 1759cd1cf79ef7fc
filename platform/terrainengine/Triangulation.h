#pragma once
// Constrained Delaunay triangulation of points in the plane with breaklines: incremental insertion
// (Bowyer-Watson cavities in a spatial order), then every breakline forced in by removing the
// triangles it crosses and triangulating the two sides again as constrained Delaunay polygons.
// Breaklines that cross each other meet in an added vertex, inserted by flips. The outside of the convex hull is
// closed by triangles on one extra vertex at infinity, so the hull is exact. The predicates are
// exact, so the answer does not depend on rounding.

#include <cstdint>
#include <utility>
#include <vector>

namespace velt::terrain {

struct TVertex {
  double X = 0.0, Y = 0.0, Z = 0.0;
};

class TTriangulation {
 public:
  // The vertex at infinity.
  static constexpr std::int32_t kInfinite = -1;

  struct TTriangle {
    std::int32_t V[3];     // counter-clockwise; one may be kInfinite
    std::int32_t N[3];     // neighbour across the edge opposite V[i]
    bool Constrained[3];   // the edge opposite V[i] is a breakline
    bool Alive;
  };

  // Triangulates Points (duplicates in plan keep the first) with the breaklines given as pairs
  // of point indexes. False when fewer than three points do not lie on one line.
  bool Build(const std::vector<TVertex>& Points, const std::vector<std::pair<std::int32_t, std::int32_t>>& Breaklines);

  // Vertices: the input points (duplicates included, but unused), then the added ones.
  const std::vector<TVertex>& Vertices() const { return FVertices; }
  std::int32_t InputCount() const { return FInputCount; }
  // The vertex an input point became (itself, or the earlier point at its plan position).
  std::int32_t VertexOfInput(std::int32_t Index) const { return FVertexOfInput[static_cast<std::size_t>(Index)]; }
  const std::vector<TTriangle>& Triangles() const { return FTriangles; }
  bool IsFinite(std::int32_t T) const;
  // Finite live triangles.
  std::vector<std::int32_t> FiniteTriangles() const;
  std::int32_t HullVertexCount() const;

 private:
  std::int32_t NewTriangle(std::int32_t A, std::int32_t B, std::int32_t C);
  double Orient(std::int32_t A, std::int32_t B, std::int32_t C) const;
  double Orient(std::int32_t A, std::int32_t B, double X, double Y) const;
  bool InCircumcircle(std::int32_t T, double X, double Y) const;
  std::int32_t Locate(double X, double Y, std::int32_t Start) const;
  std::int32_t FiniteStart() const;
  // Inserts vertex V (already in FVertices); answers the vertex it became (an existing one at
  // the same position).
  std::int32_t InsertVertex(std::int32_t V, std::int32_t Start);
  // The same inside a mesh with breaklines: the triangle (or the two at an edge) split, then
  // flips of the edges that are no breaklines.
  std::int32_t InsertVertexByFlips(std::int32_t V, std::int32_t Start);
  // Flips the edge opposite V[I] of triangle T when it is no breakline and not locally Delaunay;
  // Made gets the two new triangles.
  bool FlipIfNotDelaunay(std::int32_t T, int I, std::int32_t (&Made)[2]);
  void Legalize();
  void InsertBreakline(std::int32_t A, std::int32_t B, int Depth);
  // Forces in the segment from A up to the first vertex on it (or B); answers that vertex.
  std::int32_t InsertBreaklinePart(std::int32_t A, std::int32_t B, int Depth);
  void SetConstrained(std::int32_t A, std::int32_t B, bool On);
  std::int32_t TriangleWithEdge(std::int32_t A, std::int32_t B, int& Index) const;
  struct TBoundary {
    std::int32_t A, B, Outside;
    bool Constrained;
  };
  // Links the new triangles with each other and with the outside across the boundary edges.
  void Relink(const std::vector<std::int32_t>& Created, const std::vector<TBoundary>& Boundary);
  void Free(std::int32_t T);

  std::vector<TVertex> FVertices;
  std::vector<std::int32_t> FVertexOfInput;
  std::vector<std::int32_t> FVertexTriangle;  // one live triangle at each vertex, -1 none
  std::vector<TTriangle> FTriangles;
  std::vector<std::int32_t> FFreeSlots;
  std::int32_t FInputCount = 0;
  std::int32_t FLast = -1;
  std::int32_t FSteinerLimit = 0;
  std::int32_t FFallbackSteiners = 0, FFallbackLimit = 0;
  mutable std::uint32_t FRandom = 12345u;
};

}  // namespace velt::terrain
