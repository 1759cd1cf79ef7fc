#pragma once
// Models drawn the way an engineer draws them: polygons and circles over shared nodes and lines.

#include "MeshChecks.h"
#include "MeshPipeline.h"
#include "MockModel.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace velt::meshgen::test {

using XY = std::pair<double, double>;

// The three mesh kinds a region may ask for.
inline const T2DGenTypSite kSites[] = {ts_JenTrojuhelniky, ts_Smisena, ts_JenCtyruhelniky};
inline const char* const kSiteNames[] = {"triangles", "mixed", "quadrilaterals"};

// The node at (x, y), added unless one is there already.
inline int NodeAt(MockData& d, double x, double y) {
  for (std::size_t i = 0; i < d.Nodes.size(); ++i)
    if (d.Nodes[i].X == x && d.Nodes[i].Y == y) return static_cast<int>(i);
  return AddNode(d, x, y);
}
// The straight line between two nodes, either way round, added unless it is there already.
inline int LineBetween(MockData& d, int a, int b) {
  for (std::size_t i = 0; i < d.Lines.size(); ++i) {
    const MockLine& l = d.Lines[i];
    if (l.Kind == 0 && ((l.Start == a && l.End == b) || (l.Start == b && l.End == a))) return static_cast<int>(i);
  }
  return AddStraight(d, a, b);
}
// A polygonal region (or hole of `parent`) through the points, sharing nodes and lines with
// what is already there.
inline int Polygon(MockData& d, const std::vector<XY>& pts, double h, T2DGenTypSite site = ts_JenTrojuhelniky,
                   int parent = -1) {
  std::vector<int> nodes, lines;
  for (auto [x, y] : pts) nodes.push_back(NodeAt(d, x, y));
  for (std::size_t i = 0; i < nodes.size(); ++i) lines.push_back(LineBetween(d, nodes[i], nodes[(i + 1) % nodes.size()]));
  const int r = AddRegion(d, lines, pts, h, parent < 0 ? to_Makroprvek : to_Otvor);
  d.Regions[r].TypSite = site;
  d.Regions[r].Parent = parent;
  if (parent >= 0) d.Regions[parent].Inner.push_back(r);
  return r;
}
// A full circle line as a hole of `parent` (or a region of its own).
inline int Circle(MockData& d, double cx, double cy, double radius, double h, int parent,
                  T2DGenTypSite site = ts_JenTrojuhelniky) {
  MockLine l;
  l.Kind = 2, l.CX = cx, l.CY = cy, l.Radius = radius, l.StartAngle = 0;
  d.Lines.push_back(l);
  std::vector<XY> outline;
  for (int k = 0; k < 32; ++k)
    outline.emplace_back(cx + radius * std::cos(k * M_PI / 16), cy + radius * std::sin(k * M_PI / 16));
  const int r = AddRegion(d, {static_cast<int>(d.Lines.size()) - 1}, outline, h,
                          parent < 0 ? to_Makroprvek : to_Otvor);
  d.Regions[r].Parent = parent;
  d.Regions[r].TypSite = site;
  if (parent >= 0) d.Regions[parent].Inner.push_back(r);
  return r;
}

// A whole run through the caller's interfaces, and the mesh it handed back.
struct Outcome {
  int code = 0;
  std::vector<Quad> elements;
  MeshReport report;
  std::vector<std::string> texts;
};
inline Outcome Generate(MockData& d) {
  MockProgress progress;
  Outcome o;
  o.code = RunGeneration(&d, &progress);
  o.texts = progress.Texts;
  for (const auto& p : d.Prvky) o.elements.push_back({{p[0], p[1], p[2], p[3]}});
  o.report = CheckMesh(d.BX, d.BY, o.elements);
  return o;
}
inline std::vector<Quad> OfRegion(const MockData& d, const Outcome& o, int region) {
  std::vector<Quad> q;
  for (int e : d.Regions[region].Prvky) q.push_back(o.elements[e]);
  return q;
}

}  // namespace velt::meshgen::test
