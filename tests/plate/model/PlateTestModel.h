#pragma once
// Builds plate models item by item for the tests: nodes, straight lines and arcs, squares of four
// lines, and regions with their boundary lines. The lists own what is added; Regions is left to
// RebuildRegions.

#include "DS_Data.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"

#include <type_traits>
#include <vector>

namespace velt::plate {

struct PlateBuilder {
  TDSData& m;
  TDSStycnik* Node(std::int32_t number, TXYPt at) {
    auto* node = new TDSStycnik(&m);
    node->Number = number;
    node->Point = at;
    m.Nodes->Add(node);
    return node;
  }
  TDSLinie* Line(std::int32_t number, TDSStycnik* a, TDSStycnik* b, std::int32_t kind = kLineStraight) {
    auto* line = new TDSLinie(&m);
    line->Number = number;
    line->StartNode = a;
    line->EndNode = b;
    line->LineKind = kind;
    m.Lines->Add(line);
    return line;
  }
  TDSLinie* Arc(std::int32_t number, TDSStycnik* a, TDSStycnik* b, TXYPt centre, double radius, bool ccw) {
    TDSLinie* line = Line(number, a, b, kLineArc);
    line->Centre = centre;
    line->Radius = radius;
    line->CounterClockwise = ccw;
    return line;
  }
  // A square of four lines from (x, y) with side s; numbers from n.
  std::vector<TDSLinie*> Square(std::int32_t n, double x, double y, double s) {
    TDSStycnik* p[4] = {Node(n, {x, y}), Node(n + 1, {x + s, y}), Node(n + 2, {x + s, y + s}), Node(n + 3, {x, y + s})};
    return {Line(n, p[0], p[1]), Line(n + 1, p[1], p[2]), Line(n + 2, p[2], p[3]), Line(n + 3, p[3], p[0])};
  }
  template <class R>
  R* Region(std::int32_t number, const std::vector<TDSLinie*>& lines = {}) {
    auto* region = new R(&m);
    region->Number = number;
    // A macro-element has what its dialog gives every one: a thickness and an element size.
    if constexpr (std::is_same_v<R, TDSMakroprvek>) {
      region->Thickness = kDefaultMacroThickness;
      region->MeshSize = kDefaultMeshSize;
    }
    for (TDSLinie* line : lines) region->BoundaryLines->Add(line);
    if constexpr (std::is_same_v<R, TDSMakroprvek>) m.MacroElements->Add(region);
    else m.Openings->Add(region);
    return region;
  }
};

}  // namespace velt::plate
