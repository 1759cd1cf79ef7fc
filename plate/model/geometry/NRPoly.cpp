/*
 * Cuts one polygon with another and tests point lists for being valid polygons, with a tolerance
 * that grows with the size of the figures. The lists are first copied into plain point vectors, on
 * which the geometric routines work. The pieces of a cut come back as new lists in a collection
 * that the caller owns.
 */
#include "NRPoly.h"

#include "FClasses.h"

#include <algorithm>
#include <cmath>

namespace velt::plate {

namespace {

TXYPolygon PointsOf(const TXYPtList& List) {
  TXYPolygon points;
  points.reserve(static_cast<std::size_t>(List.GetCount()));
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i) points.push_back(List.GetPoint(i));
  return points;
}

double Diagonal(const TXYSegment& Box) { return std::hypot(Box.B.X - Box.A.X, Box.B.Y - Box.A.Y); }

}  // namespace

// Sizes up to 1 get the floor of 1e-9, so the tolerance is never zero; a size of 50 gives 5e-8.
double ToleranceFromSize(double Size) { return std::max(1e-9, 1e-9 * Size); }

TXYSegment PointListBox(const TXYPtList& List) {
  if (List.GetCount() == 0) return {};
  return PolygonBox(PointsOf(List));
}

double PointListTolerance(const TXYPtList& List) { return ToleranceFromSize(Diagonal(PointListBox(List))); }

// One tolerance for both lists, from the box around the two. Corners are put in order first, since
// the joining takes A as the low corner. Boxes (0,0)-(1,1) and (0,0)-(30,40) give the diagonal 50.
double PointListPairTolerance(const TXYPtList& First, const TXYPtList& Second) {
  auto ordered = [](TXYSegment B) {
    if (B.A.X > B.B.X) std::swap(B.A.X, B.B.X);
    if (B.A.Y > B.B.Y) std::swap(B.A.Y, B.B.Y);
    return B;
  };
  const TXYSegment a = ordered(PointListBox(First)), b = ordered(PointListBox(Second));
  const TXYSegment joined{{std::min(a.A.X, b.A.X), std::min(a.A.Y, b.A.Y)},
                          {std::max(a.B.X, b.B.X), std::max(a.B.Y, b.B.Y)}};
  return ToleranceFromSize(Diagonal(joined));
}

std::unique_ptr<TWRCollection> IntersectPolygonLists(const THXPolygon& Element, const TXYPtList& Area) {
  const double tol = PointListPairTolerance(Element, Area);
  const TXYPolygon element = PointsOf(Element), area = PointsOf(Area);
  // The joint tolerance is at least as large as the one IsValidPolygonList uses for a single list,
  // so passing there does not settle the test here.
  if (!IsValidPolygon(element, tol)) RaiseInternalError("NRPoly", 436, "Chybně zadaný 1. polygon");
  if (!IsValidPolygon(area, tol)) RaiseInternalError("NRPoly", 437, "Chybně zadaný 2. polygon");
  const TXYPolygons pieces = IntersectPolygons(element, area, tol);
  if (pieces.empty()) return nullptr;
  auto result = NewCollection();
  for (const TXYPolygon& piece : pieces) {
    auto list = std::make_unique<TXYPtList>();
    for (const TXYPt& p : piece) list->Add(p);
    result->Add(std::move(list));
  }
  return result;
}

bool IsValidPolygonList(const TXYPtList* List) {
  if (!List) return false;
  return IsValidPolygon(PointsOf(*List), PointListTolerance(*List));
}

}  // namespace velt::plate
