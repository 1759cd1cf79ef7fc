#pragma once
// The terrain model: a triangulated plan with the heights of every surface (the terrain first,
// then the interfaces between soil layers, then the water tables) at each vertex, its grid lines
// and contours, and the queries on it: heights at a point and along a line, found through a
// bucket grid over the triangles.

#include "Triangulation.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velt::terrain {

struct TPoint3 {
  double X = 0.0, Y = 0.0, Z = 0.0;
};

struct TModelLine {
  std::uint8_t Kind = 1;   // 1 grid line, 2 contour
  std::uint8_t Flags = 0;  // 1 a main contour
  std::int32_t Surface = 1;
  std::vector<TPoint3> Points;
};

struct TModel {
  std::vector<TVertex> Points;                  // plan position and terrain height
  std::vector<std::uint8_t> PointKind;          // 1 input point, 2 added where breaklines cross
  std::vector<std::int32_t> Number;             // the input number, 0 for added points
  std::vector<std::array<std::int32_t, 3>> Triangles;  // counter-clockwise
  std::vector<std::array<std::int32_t, 2>> Breaklines;  // edges that are breaklines
  std::int32_t Surfaces = 1;
  std::int32_t WaterTables = 0;
  // Heights[p * Values() + k]: surface k + 1 (then the water tables) at point p.
  std::vector<double> Heights;
  std::vector<TModelLine> Lines;

  std::int32_t Values() const { return Surfaces + WaterTables; }
  double Height(std::size_t Point, std::int32_t Value) const {
    return Heights[Point * static_cast<std::size_t>(Values()) + static_cast<std::size_t>(Value)];
  }
  // The terrain surface alone from the triangulation's finite triangles (vertices compacted).
  static TModel FromTriangulation(const TTriangulation& T);
};

class TModelIndex {
 public:
  explicit TModelIndex(const TModel& M);
  // The triangle holding (X, Y), -1 outside.
  std::int32_t Find(double X, double Y) const;
  // Height of value k (0 the terrain) at (X, Y); false outside the model.
  bool HeightAt(std::int32_t Value, double X, double Y, double& Z) const;
  // The contiguous pieces of the segment's section through value k, points at its ends and at
  // each crossing of a model edge (X, Y, Z, and the distance from the start in Z's place is not
  // kept: Distances holds it). False when a part of the segment lies outside.
  struct TSectionPoint {
    double X, Y, Z, Distance;
  };
  bool Section(std::int32_t Value, double X1, double Y1, double X2, double Y2,
               std::vector<std::vector<TSectionPoint>>& Pieces) const;
  // Candidate triangles whose bounding box meets the box.
  void Candidates(double X1, double Y1, double X2, double Y2, std::vector<std::int32_t>& Out) const;
  const TModel& Model() const { return FModel; }

 private:
  std::int32_t CellX(double X) const;
  std::int32_t CellY(double Y) const;
  bool Inside(std::int32_t T, double X, double Y) const;

  const TModel& FModel;
  double FMinX = 0, FMinY = 0, FCell = 1;
  std::int32_t FNX = 1, FNY = 1;
  std::vector<std::int32_t> FStart;  // per cell the first entry in FItems
  std::vector<std::int32_t> FItems;
  mutable std::vector<std::uint32_t> FStamp;
  mutable std::uint32_t FStampValue = 0;
};

// Plane value of a triangle's heights at (X, Y) (extrapolated outside it).
double PlaneValue(const TModel& M, std::int32_t T, std::int32_t Value, double X, double Y);

// Contours of value k at every multiple of Step; every fifth level is a main contour.
std::vector<TModelLine> Contours(const TModel& M, std::int32_t Value, double Step);
// Grid lines of value k along X = const and Y = const at the multiples of Step.
std::vector<TModelLine> GridLines(const TModelIndex& Index, std::int32_t Value, double Step);
// Corner cutting of the lines' plan positions (heights kept): level 1 one pass, level 2 three;
// the ends of an open line stay where they are.
void SmoothLines(std::vector<TModelLine>& Lines, std::int32_t Level);

struct TBorehole {
  double X = 0, Y = 0, Z = 0;
  double Water1 = -1, Water2 = -1;   // depths below the top; negative: none
  std::vector<double> Thickness;     // per layer below surface k
};

// The interfaces below the terrain and the water tables wanted, from the boreholes' depths
// interpolated linearly on the boreholes' triangulation (the nearest borehole outside it, or
// with fewer than three boreholes off one line); never above the surface above, the water
// never above the terrain.
void SetSurfaces(TModel& M, const std::vector<TBorehole>& Boreholes, std::int32_t Surfaces, bool Water1, bool Water2);

// Cut and fill between the layers of a base model and a modified terrain, integrated exactly over
// the overlay of the two triangulations. Layer k lies between surface k and k + 1 of the base
// (the last down to Base). Cut[k] is the volume of layer k above the modified terrain; Fill the
// volume between the modified terrain and the base terrain where it lies above.
struct TVolumes {
  std::vector<double> Cut;
  double Fill = 0.0;
};
TVolumes ComputeVolumes(const TModelIndex& Base, const TModel& Modified, double BaseLevel);

}  // namespace velt::terrain
