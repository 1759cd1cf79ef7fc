#pragma once
// The intersection of a mesh element's outline with a load polygon on the framework's point
// lists, and the validity test that the free-area-load dialog applies to a polygon before it
// accepts it. The tolerance follows from the size of the polygons: max(1e-9, 1e-9 × the diagonal
// of their joined bounding box). No state; any thread.

#include "HXOPoly.h"
#include "KVTypes.h"
#include "NRPolyW.h"
#include "WRSystem.h"

#include <memory>

namespace velt::plate {

double ToleranceFromSize(double Size);
// The box of the points, (0, 0, 0, 0) for an empty list.
TXYSegment PointListBox(const TXYPtList& List);
double PointListTolerance(const TXYPtList& List);
double PointListPairTolerance(const TXYPtList& First, const TXYPtList& Second);

// One new point list per piece of the intersection, in the order found, or nil when the outlines
// do not meet or only touch. An element outline that is not a simple polygon is internal error
// "NRPoly" 436, such a load polygon "NRPoly" 437.
std::unique_ptr<TWRCollection> IntersectPolygonLists(const THXPolygon& Element, const TXYPtList& Area);
// False for nil.
bool IsValidPolygonList(const TXYPtList* List);

}  // namespace velt::plate
