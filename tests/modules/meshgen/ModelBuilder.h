#pragma once
// Generator tables built directly, at scale 1, for the boundary and structured-mesh tests.

#include "MeshGen.h"

#include <cmath>

namespace velt::meshgen::test {

struct ModelBuilder {
  Model m;

  int Node(double x, double y) {
    NodeRecord n;
    n.number = static_cast<int>(m.nodes.size()) + 1;
    n.x = x, n.y = y;
    m.nodes.push_back(n);
    return n.number;
  }
  int Straight(int a, int b) {
    LineRecord l;
    l.number = static_cast<int>(m.lines.size()) + 1;
    l.kind = kLineStraight, l.start = a, l.end = b;
    m.lines.push_back(l);
    return l.number;
  }
  // Counter-clockwise from node s to node e about node c.
  int Arc(int s, int e, int c) {
    LineRecord l;
    l.number = static_cast<int>(m.lines.size()) + 1;
    l.kind = kLineArc, l.start = s, l.end = e, l.centre = c;
    l.radius = std::hypot(m.Node(s).x - m.Node(c).x, m.Node(s).y - m.Node(c).y);
    m.lines.push_back(l);
    return l.number;
  }
  // A line with a fixed number of divisions (its length given, no reach).
  void Fixed(int line, int divisions) {
    LineRecord& l = m.lines[line - 1];
    l.divisions = divisions;
    l.length = 1.0 / divisions;  // any non-zero length
    l.reach = 0;
  }
  int Region(int kind, double h, std::vector<int> lines) {
    RegionRecord r;
    r.number = static_cast<int>(m.regions.size()) + 1;
    r.kind = kind, r.h = h;
    r.first_line = static_cast<int>(m.region_lines.size()) + 1;
    for (int l : lines) m.region_lines.push_back(l);
    r.last_line = static_cast<int>(m.region_lines.size());
    r.candidate = lines.size() == 4;
    m.regions.push_back(r);
    return r.number;
  }
  RegionRecord& R(int number) { return m.regions[number - 1]; }
};

}  // namespace velt::meshgen::test
