#pragma once
// Where a small text label goes on a triangle of a drawing: its anchor inside the triangle, a
// number beside a vertex or an edge, and whether the label's box finds room there. A label that
// would stick out of its triangle is better left out than drawn over its neighbours, so every
// placement answers "no room" instead of a point when the box does not fit. Sizes are those of
// the drawing's world (the caller turns text heights and offsets into world lengths). No Qt.

#include "GeomFramework.h"

#include <array>
#include <optional>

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
