#pragma once
// Iso-levels of a result view: each level holds a value and a buffer of points that the band
// cutting of one element fills and the drawing empties after the element. A list of n levels in
// ascending order has n − 1 bands; band i lies between levels i and i + 1 and writes into level
// i's buffer, so the last level's buffer stays empty.
//
// Area output writes each band polygon (3, 4 or 5 vertices) followed by a separator point whose
// X is kPolygonSeparator; line output writes the level-line pieces as pairs of points, both
// bounds of each band, so a line between two bands stands in both bands' buffers.
//
// Owned by the result view's item; main thread only. No Qt.

#include "KVTypes.h"
#include "XYPoints.h"

#include <memory>
#include <span>
#include <vector>

namespace velt::plate {

class THladina : public TVeltObject {
  VELT_CLASS(THladina)
 public:
  THladina() = default;
  explicit THladina(double Value) : Hodnota(Value) {}

  double Hodnota = 0;
  // X, Y and the value at the point.
  TXYZPtList Body;

  const TXYZPt& Point(std::int32_t Index) const { return *static_cast<const TXYZPt*>(Body.GetItem(Index)); }
};

using THladiny = std::vector<std::unique_ptr<THladina>>;

enum TBandOutput { boArea, boLines };

inline constexpr double kPolygonSeparator = 1.1e20;
// Readers end a polygon at any point whose X is 1e20 or more.
inline bool IsPolygonSeparator(const TXYZPt& P) { return P.X >= 1e20; }

// The point at level V on the edge from corner Q towards corner P; Q itself when the two values
// are within 1e-20 or the level lies outside the edge.
TXYZPt LevelPointOnEdge(const TXYZPt& P, const TXYZPt& Q, double V);

// Cuts the triangle A, B, C (X, Y and the corner value) into the bands of Levels.
void CutTriangle(const TXYZPt& A, const TXYZPt& B, const TXYZPt& C, const THladiny& Levels, TBandOutput Output);
// Cuts the quadrilateral A, B, C, D as the four triangles (A, B, M), (B, C, M), (C, D, M),
// (D, A, M) around its centre M (the mean of the corners and of their values).
void CutQuadrilateral(const TXYZPt& A, const TXYZPt& B, const TXYZPt& C, const TXYZPt& D, const THladiny& Levels,
                      TBandOutput Output);

}  // namespace velt::plate
