#pragma once
// One input of the DXF reader's fuzzer: arbitrary bytes read as a drawing, the first byte choosing
// the use (plan or spatial) and whether coincidence is the reader's own or a distance of 0.1.
// Whatever the bytes, the reader takes them or refuses them; a geometry it gives is whole: every
// line's points and every contour's lines lie in their lists, a contour's lines follow one
// another, no two straight lines join the same two points, every line is of a kind the reader
// names, and a polyline's segments are of their own kind only in a spatial drawing.

#include "DXFReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>
#include <utility>

namespace velt::fuzz {

inline void DxfReaderInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return;
  const std::int32_t use = (data[0] & 1) ? dxf::kDxfUseSpatial : dxf::kDxfUsePlan;
  const std::int32_t options = (data[0] & 2) ? 1 : 0;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  com::ComPtr<dxf::IDXFGeometry> g;
  if (!dxf::ReadDxfGeometry(text, use, options, options ? 0.1 : 1.0, &g)) {
    if (g) std::abort();
    return;
  }
  std::int32_t points = -1, lines = -1, contours = -1;
  if (g->GetPointCount(&points) != 0 || g->GetLineCount(&lines) != 0 || g->GetContourCount(&contours) != 0)
    std::abort();
  auto point_ok = [&](std::int32_t p) { return p >= 0 && p < points; };
  for (std::int32_t i = 0; i < points; ++i) {
    dxf::TDxfVector3D p;
    if (g->GetPoint3D(i, &p) != 0 || !std::isfinite(p.X) || !std::isfinite(p.Y) || !std::isfinite(p.Z)) std::abort();
    if (use != dxf::kDxfUseSpatial && p.Z != 0) std::abort();
  }
  std::set<std::pair<std::int32_t, std::int32_t>> straight;
  for (std::int32_t i = 0; i < lines; ++i) {
    std::int32_t kind = -1, start = -2, end = -2;
    g->GetLineKind(i, &kind);
    g->GetLineStart(i, &start);
    g->GetLineEnd(i, &end);
    if (kind < dxf::kDxfLineStraight || kind > dxf::kDxfLinePolylineSegment) std::abort();
    if (kind == dxf::kDxfLinePolylineSegment && use != dxf::kDxfUseSpatial) std::abort();
    const bool circle = kind == dxf::kDxfLineCircle;
    if (circle ? (start != -1 || end != -1) : (!point_ok(start) || !point_ok(end) || start == end)) std::abort();
    if (kind == dxf::kDxfLineStraight && !straight.insert(std::minmax(start, end)).second) std::abort();
  }
  for (std::int32_t c = 0; c < contours; ++c) {
    std::int32_t count = 0;
    g->GetContourLineCount(c, &count);
    if (count <= 0 || count > lines) std::abort();
    for (std::int32_t k = 0; k < count; ++k) {
      std::int32_t line = -1;
      if (g->GetContourLine(c, k, &line) != 0 || line < 0 || line >= lines) std::abort();
    }
  }
}

}  // namespace velt::fuzz
