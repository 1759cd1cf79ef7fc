#pragma once
// Conversion of a region's triangles into quadrilaterals: neighbouring triangles whose union is a
// good quadrilateral are paired, then every pair becomes four quadrilaterals and every remaining
// triangle three (or two), with new nodes at the edge midpoints, placed on the boundary lines.
// Node numbers are 1-based; index 0 of every node array is unused.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace velt::meshgen {

struct ConverterLine {
  int kind = 0;                 // 0 empty, 1 straight {start, end}, 2 arc {start, on arc, end}
  std::array<int, 3> nodes{};
};

struct ConverterInput {
  int node_count = 0;
  std::vector<double> x, y;                     // 1..node_count; empty when not supplied
  int triangle_count = 0;
  std::vector<std::array<int, 3>> triangles;    // counter-clockwise corners; empty when not supplied
  std::vector<std::int32_t> labels;             // per triangle
  std::vector<ConverterLine> lines;             // boundary lines 1..m at positions 0..m-1
  std::vector<int> node_line;                   // 1..node_count: line number, 0 inside
  // 1..node_count: every line the node lies on (a corner, or where a tunnel touches a line, lies
  // on more than one); may be left empty, and then only node_line is known.
  std::vector<std::vector<int>> node_lines;
  bool second_pass = false;
};

struct ConverterOutput {
  int node_count = 0;
  std::vector<double> x, y;                     // 1..node_count
  std::vector<std::array<int, 4>> quads;        // counter-clockwise
  std::vector<std::int32_t> labels;
  std::vector<int> node_line;                   // 1..node_count
};

// The quality of the quadrilateral p1 -> p3 -> p2 -> p4: 1 for a square, 0 when it is not convex
// across p1-p2 or not counter-clockwise.
double PairQuality(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                   double y4);

// Empty on success, else the reason the conversion stopped, formatted as "324 converter: %s\n".
std::string ConvertToQuadrilaterals(const ConverterInput& in, ConverterOutput& out);

}  // namespace velt::meshgen
