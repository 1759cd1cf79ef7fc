#pragma once
// The closed polygon of the geometry library: a point list whose last vertex joins back to its
// first (the closing edge is never stored as a repeated point). Measures and tests on one
// polygon, the relation of a segment, polyline, circle, arc or second polygon to it, clipping of
// segments and lines, outline intersections, convex intersection and inward offsets.
// Position codes: 0 inside, 1 on the boundary, 2 outside.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <limits>
#include <memory>
#include <vector>

#include "GeomFramework.h"

namespace velt {

// Stream form: the point list's levels, then its own int32 version 0.
class THXPolygon : public TXYPtList {
  VELT_CLASS(THXPolygon)
  THXPolygon() = default;
  explicit THXPolygon(std::span<const TXYPt> Points, int32_t BaseIndex = 0);
  THXPolygon(std::initializer_list<TXYPt> Points) : THXPolygon(std::span<const TXYPt>(Points.begin(), Points.size())) {}

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // The edge index PointPosition gives for a point that is not on the boundary.
  static constexpr int32_t NoEdge = std::numeric_limits<int32_t>::min();

  double SignedArea() const;
  double Area() const;
  void Reverse();
  bool IsConvex();
  int16_t Centroid(TXYPt& C) const;
  void RemoveDuplicates();
  uint8_t ContainsPoint(const TXYPt& P) const;
  uint8_t PointPosition(const TXYPt& P, int32_t& Edge) const;
  int16_t InsertBoundaryPoint(const TXYPt& P);
  uint8_t FindLabelPosition(const std::vector<const TXYPtList*>& Obstacles, double SizeX, double SizeY,
                            TXYPt& Pos) const;

  uint8_t SegmentRelation(const TXYPt& A, const TXYPt& B) const;
  uint8_t PolylineRelation(const TXYPtList& Points) const;
  uint8_t Relation(const THXPolygon& Other) const;
  uint8_t CircleRelation(const TXYPt& Centre, double Radius) const;
  uint8_t ArcRelation(const TXYPt& Centre, double Radius, double StartAngle, double EndAngle) const;
  uint8_t OutlineIntersections(const THXPolygon& Other, std::unique_ptr<TXYPtList>& Points) const;
  uint8_t ConvexIntersection(THXPolygon& Other, std::unique_ptr<THXPolygon>& Result);
  void EdgeOrder(std::unique_ptr<TLongintList>& Order) const;
  uint8_t OffsetInwardConvex(double& ClosingDistance, std::unique_ptr<THXPolygon>& Result, double Distance);
  uint8_t OffsetInward(double& ClosingDistance, std::unique_ptr<THXPolygon>& Result, double Distance);

  // Vertex index after / before Index, wrapping round.
  int32_t Next(int32_t Index) const { return Index >= GetLastIndex() ? GetBaseIndex() : Index + 1; }
  int32_t Prev(int32_t Index) const { return Index <= GetBaseIndex() ? GetLastIndex() : Index - 1; }

 private:
  uint8_t Offset(double& ClosingDistance, std::unique_ptr<THXPolygon>& Result, double Distance, bool Convex);
};

bool PolygonSelfIntersects(const TXYPtList& Points);
// The point list as a polymorphic object, and back; a list of the older file generation (reals as
// 10-byte extended values) is converted into a new THXPolygon of doubles.
void WritePolygonPoints(TStream& Stream, const TXYPtList* Points);
std::unique_ptr<TVeltObject> ReadPolygonPoints(TStream& Stream);
uint8_t LinePolygonIntersections(const TXYPtList& Polygon, const TXYPt& A, const TXYPt& B, uint8_t ClipMode,
                                 std::unique_ptr<TXYPtList>& Points, uint8_t PointsOnly);
uint8_t InfiniteLinePolygonIntersections(const TXYPtList& Polygon, const TXYPt& A, const TXYPt& B,
                                         std::unique_ptr<TXYPtList>& Points);

}  // namespace velt
