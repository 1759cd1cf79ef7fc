// Shape measures of triangles and quadrilaterals (1 for the equilateral triangle and the square,
// 0 for an inverted or degenerate element) and the split of poor quadrilaterals of mixed meshes.

#include "MeshGen.h"

#include <algorithm>
#include <cmath>

namespace velt::meshgen {

namespace {
double Len2(Point a, Point b) { return (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y); }
// Cross product of (b - a) and (c - b): twice the signed area of a, b, c.
double Turn(Point a, Point b, Point c) {
  return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
}
}  // namespace

double TriangleQuality(Point p1, Point p2, Point p3) {
  const double c = Turn(p1, p2, p3);
  if (c <= 0) return 0;
  return 2 * std::sqrt(3.0) * c / (Len2(p1, p2) + Len2(p2, p3) + Len2(p3, p1));
}

double QuadCornerQuality(Point p1, Point p2, Point p3, Point p4) {
  const double c1 = Turn(p1, p2, p3);
  const double c2 = Turn(p3, p4, p1);
  if (c1 <= 0 || c2 <= 0) return 0;
  // The two triangles about the diagonal P1-P3 are positive in a dart too, whose reflex corner is
  // at node 1 or node 3: its bilinear map folds there (the Jacobian changes sign inside it), and
  // the element's derivatives at that corner have no bound. It is as unusable as an inverted one.
  if (Turn(p4, p1, p2) <= 0 || Turn(p2, p3, p4) <= 0) return 0;
  return 2 * (c1 + c2) / (Len2(p1, p2) + Len2(p2, p3) + Len2(p3, p4) + Len2(p4, p1));
}

double QuadTriangleQuality(Point p1, Point p2, Point p3, Point p4) {
  const double q = std::min({TriangleQuality(p1, p2, p3), TriangleQuality(p3, p4, p1),
                             TriangleQuality(p1, p2, p4), TriangleQuality(p2, p3, p4)});
  // Each corner triangle of a square scores sqrt(3)/2; the factor brings the square to 1.
  return q * 1.1547005383792517;
}

int SplitPoorQuadrilaterals(ElementList& list, const PointList& points,
                            const std::vector<RegionRecord>& regions) {
  const int start_count = list.Count();
  for (int i = 0; i < start_count; ++i) {
    Element& e = list.elements[i];
    if (e.nodes[3] == 0) continue;
    if (e.region < 1 || e.region > static_cast<int>(regions.size()) ||
        regions[e.region - 1].kind != kKindMixed)
      continue;
    const Point p1 = points[e.nodes[0]], p2 = points[e.nodes[1]], p3 = points[e.nodes[2]],
                p4 = points[e.nodes[3]];
    if (QuadTriangleQuality(p1, p2, p3, p4) >= 0.55) continue;
    if (list.Count() >= kMaxElements) return -1;
    const double a = std::min(TriangleQuality(p1, p2, p3), TriangleQuality(p1, p3, p4));
    const double b = std::min(TriangleQuality(p1, p2, p4), TriangleQuality(p2, p3, p4));
    const std::int32_t n1 = e.nodes[0], n2 = e.nodes[1], n3 = e.nodes[2], n4 = e.nodes[3];
    Element added;
    added.node_count = e.node_count;
    added.region = e.region;
    if (a <= b) {  // a tie goes to the diagonal P2-P4
      e.nodes[0] = n1, e.nodes[1] = n2, e.nodes[2] = n4;
      added.nodes[0] = n2, added.nodes[1] = n3, added.nodes[2] = n4;
    } else {
      e.nodes[0] = n1, e.nodes[1] = n2, e.nodes[2] = n3;
      added.nodes[0] = n1, added.nodes[1] = n3, added.nodes[2] = n4;
    }
    e.nodes[3] = 0;
    list.elements.push_back(added);  // capacity reserved: `e` stays valid
  }
  return 0;
}

}  // namespace velt::meshgen
