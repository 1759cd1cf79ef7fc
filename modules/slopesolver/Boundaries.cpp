#include "Boundaries.h"

#include <algorithm>
#include <cmath>

namespace velt::slopesolver::boundaries {

using polyline::CROSSINGS;

namespace {

// Appends the points that divide the gap from the list's last value to next into equal parts no
// wider than about `width`, then next itself. A gap of up to 1.5 widths stays whole. The count of
// parts is bounded by `most` (the gap is never wider than that many widths).
void AppendDivided(std::vector<double>& list, double next, double width, double most) {
  const double gap = next - list.back();
  if (width > 0.0) {
    const double ratio = gap / width;
    if (ratio > 1.5) {
      const int parts = static_cast<int>(std::min(std::floor(ratio), most));
      const double start = list.back();
      for (int m = 1; m <= parts; ++m) list.push_back(start + gap * m / (parts + 1));
    }
  }
  list.push_back(next);
}

void AppendAbscissas(const std::vector<Point>& points, std::vector<double>& to) {
  for (const Point& p : points) to.push_back(p.x);
}

}  // namespace

std::vector<Point> WorkingSlipSurface(Polyline slip) {
  if (slip.size() < 2 || slip.size() >= 21) return {slip.begin(), slip.end()};
  const double h = (slip.back().x - slip.front().x) / 20.0;
  std::vector<double> xs{slip.front().x};
  xs.reserve(slip.size() + 21);
  for (std::size_t k = 1; k < slip.size(); ++k) AppendDivided(xs, slip[k].x, h, 20.0);
  std::vector<Point> out(xs.size());
  for (std::size_t i = 0; i < xs.size(); ++i) out[i] = {xs[i], polyline::INTERPOLATE(xs[i], slip)};
  return out;
}

BoundaryList BOUNDARIES(const std::vector<std::vector<Point>>& interfaces, Polyline water, Polyline slip,
                        std::vector<Layer>& layers) {
  BoundaryList result;
  const std::size_t n = interfaces.size();
  result.slipCrossings.resize(n);
  std::vector<double> collection;
  for (const auto& line : interfaces) AppendAbscissas(line, collection);
  for (const Point& p : water) collection.push_back(p.x);
  for (const Point& p : slip) collection.push_back(p.x);

  std::vector<std::vector<Point>> segments(layers.size());
  for (std::size_t j = 0; j < layers.size(); ++j) {
    segments[j] = {{layers[j].x1, layers[j].y}, {layers[j].x2, layers[j].y}};
  }
  std::vector<Point> found;
  auto collect = [&](Polyline p, Polyline q) {
    found.clear();
    CROSSINGS(p, q, found);
    AppendAbscissas(found, collection);
  };
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j) collect(interfaces[i], interfaces[j]);
  for (const auto& line : interfaces) collect(line, water);
  for (std::size_t i = 0; i < n; ++i) {
    collect(interfaces[i], slip);
    for (const Point& p : found) result.slipCrossings[i].push_back(p.x);
  }
  for (const auto& line : interfaces)
    for (const auto& segment : segments) collect(line, segment);
  collect(slip, water);
  for (const auto& segment : segments) collect(segment, water);
  for (std::size_t j = 0; j < layers.size(); ++j) {
    collect(segments[j], slip);
    layers[j].xc = layers[j].x1;
    if (!found.empty()) {
      layers[j].xc = std::max_element(found.begin(), found.end(), [](Point a, Point b) { return a.x < b.x; })->x;
    }
  }

  // The sliding body lies between the first two crossings with the ground surface; a surface that
  // meets the ground fewer times is taken between its own ends. The two crossings are taken in
  // increasing order (overlapping collinear segments can list the right end first).
  double xL, xR;
  const auto& ground = result.slipCrossings.empty() ? std::vector<double>{} : result.slipCrossings[0];
  if (ground.size() >= 2) {
    xL = std::min(ground[0], ground[1]);
    xR = std::max(ground[0], ground[1]);
  } else {
    xL = slip.front().x;
    xR = slip.back().x;
    collection.push_back(xL);
    collection.push_back(xR);
  }

  // Values that are not numbers (only from extreme coordinates) cannot bound a slice.
  std::erase_if(collection, [](double v) { return !std::isfinite(v); });
  std::sort(collection.begin(), collection.end());
  std::vector<double> thinned;
  thinned.reserve(collection.size());
  for (double v : collection) {
    if (thinned.empty() || v - thinned.back() >= 0.01) thinned.push_back(v);
  }

  const double parts = 2.0 * static_cast<double>(slip.size()) + static_cast<double>(thinned.size());
  const double width = (xR - xL) / parts;
  result.A.push_back(xL);
  for (double v : thinned) {
    if (v > xL && v < xR) AppendDivided(result.A, v, width, parts);
  }
  AppendDivided(result.A, xR, width, parts);
  return result;
}

}  // namespace velt::slopesolver::boundaries
