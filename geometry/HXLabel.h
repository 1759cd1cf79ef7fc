#pragma once
// Where a small text label goes on a triangle of a drawing: its anchor inside the triangle, a
// number beside a vertex or an edge, and whether the label's box finds room there. A label that
// would stick out of its triangle is better left out than drawn over its neighbours, so every
// placement answers "no room" instead of a point when the box does not fit. For labels that
// stand anywhere, the space a drawing's labels have taken tells whether a further one finds
// room. Sizes are those of the drawing's world (the caller turns text heights and offsets into
// world lengths). No Qt.

#include "GeomFramework.h"

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

// The anchor of a label inside a triangle: the centre of its inscribed circle, which keeps the
// most room around it in every direction (the centroid of a sliver can sit close to an edge).
// A degenerate triangle answers its centroid.
TXYPt TriangleLabelAnchor(const std::array<TXYPt, 3>& Triangle);

// The centre of a label box of Width x Height (axis-parallel, as text is drawn) at Anchor when
// the whole box lies inside the triangle; none otherwise.
std::optional<TXYPt> PlaceLabel(const std::array<TXYPt, 3>& Triangle, const TXYPt& Anchor, double Width,
                                double Height);

// A label beside vertex Vertex (0-2), on the line from the vertex to the inscribed circle's centre:
// none when its box fits nowhere in the corner between the vertex and that centre (the element
// has no room for it); else tucked into the corner as close to the vertex as the box fits, then
// moved by Offset along that line. A negative offset moves it towards the vertex and beyond, as
// the user asked for.
std::optional<TXYPt> PlaceLabelAtVertex(const std::array<TXYPt, 3>& Triangle, int Vertex, double Offset,
                                        double Width, double Height);

// A label on edge Edge (0-2, from vertex Edge to the next): centred at the edge's midpoint and
// drawn only when the edge is at least as long as the box is wide and tall together (the box then
// stays clear of the edge's two end labels).
std::optional<TXYPt> PlaceLabelOnEdge(const std::array<TXYPt, 3>& Triangle, int Edge, double Width, double Height);

// The boxes of the labels a drawing has written so far (axis-parallel, corners in any order), so
// that a further label is written only where it covers none of them: a label that would cover
// another is left out, the one written first keeps its place. Boxes that only touch do not cover
// each other. The boxes are kept in square buckets of side CellSize (about a label's size; a size
// that is not positive and finite is taken as 1), so that a drawing of many labels checks each
// against its neighbours only.
class TLabelSpace {
 public:
  explicit TLabelSpace(double CellSize);
  // Whether Box covers none of the boxes taken; a box at a place that is no number never is.
  bool IsFree(const TXYRect& Box) const;
  // Takes Box when it is free; false (nothing taken) when it covers a box taken before.
  bool Take(const TXYRect& Box);
  // Takes every box of a label of several lines, or none of them when one is not free.
  bool TakeAll(const std::vector<TXYRect>& Boxes);

 private:
  std::int64_t Key(std::int64_t Column, std::int64_t Row) const;
  // The buckets Box lies in; false for a box over too many of them.
  bool Cells(const TXYRect& Box, std::vector<std::int64_t>& Keys) const;
  double cell_;
  std::vector<TXYRect> boxes_;
  std::vector<std::size_t> large_;
  std::unordered_map<std::int64_t, std::vector<std::size_t>> cells_;
};
