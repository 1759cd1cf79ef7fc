// The element size field: the region's element length blended with the densifications that the
// caller attached to model nodes and lines.

#include "MeshGen.h"
#include "MeshMath.h"

#include <algorithm>
#include <cmath>

namespace velt::meshgen {

namespace {

bool Doubled(int kind) { return kind == kKindMixed || kind == kKindQuads; }

// A source's own length as the region is meshed: regions that become quadrilaterals are first
// triangulated with twice the length and halved by the conversion.
double Wanted(double length, int kind) { return Doubled(kind) ? 2 * length : length; }

// A smooth step from L at the source (rho = 0) to h at its reach (rho = 1), (L + h) / 2 halfway.
double Blend(double rho, double L, double h) {
  const double pi = Pi();
  if (rho < 0.001) return L;
  if (rho < 0.5) return (L + h) / 2 + ((h - L) / pi) * std::atan(-(pi / 4) * (1 / rho - 2));
  if (rho < 0.999) return (L + h) / 2 + ((h - L) / pi) * std::atan(-(pi / 4) * (1 / (rho - 1) + 2));
  return h;
}

double AngleNearPi(double a, double pi) { return std::fabs(a + pi) < 1e-7 ? pi : a; }

}  // namespace

SizeContribution SourceContribution(double d, double reach, double length, double h, int kind) {
  // A reach of (nearly) 0 stands for a tiny one, so that a source evaluated at its own position
  // does not divide 0 by 0.
  const double R = std::fabs(reach) < 1e-9 ? 1e-6 : reach;
  const double rho = d / R;
  const double L = std::clamp(Wanted(length, kind), 0.125 * h, 8 * h);
  SizeContribution c;
  c.weight = rho < 1 ? 1000 * (1 - rho) : 0;
  if (std::fabs(c.weight) < 1e-9) c.weight = 1e-6;
  c.value = Blend(rho, L, h);
  return c;
}

double DistanceToLine(const Model& model, const LineRecord& line, double x, double y) {
  const double scale = model.scale;
  if (line.kind == kLineStraight) {
    const NodeRecord& a = model.Node(line.start);
    const NodeRecord& b = model.Node(line.end);
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    if (len2 < 2.5e-11 * scale * scale) return -1.0;
    const double t = ((x - a.x) * dx + (y - a.y) * dy) / len2;
    double qx = a.x + t * dx, qy = a.y + t * dy;
    if (t <= 0) qx = a.x, qy = a.y;
    if (t >= 1) qx = b.x, qy = b.y;
    return std::hypot(x - qx, y - qy);
  }
  if (line.kind == kLineArc) {
    const double pi = Pi();
    const NodeRecord& s = model.Node(line.start);
    const NodeRecord& e = model.Node(line.end);
    const NodeRecord& c = model.Node(line.centre);
    const double r = std::hypot(s.x - c.x, s.y - c.y);
    double as = AngleNearPi(std::atan2(s.y - c.y, s.x - c.x), pi);
    double ae = AngleNearPi(std::atan2(e.y - c.y, e.x - c.x), pi);
    const double ap = AngleNearPi(std::atan2(y - c.y, x - c.x), pi);
    // Widened by a hair at both ends so that the end points count as lying on the arc.
    const double delta = 5e-6 * scale / r;
    as -= delta;
    if (as <= -pi) as += 2 * pi;
    ae += delta;
    if (ae > pi) ae -= 2 * pi;
    const bool on = as < ae ? (ap >= as && ap <= ae) : (ap >= as || ap <= ae);
    if (on) return std::hypot(x - (c.x + r * std::cos(ap)), y - (c.y + r * std::sin(ap)));
    return std::min(std::hypot(x - s.x, y - s.y), std::hypot(x - e.x, y - e.y));
  }
  if (line.kind == kLineCircle) {
    const NodeRecord& c = model.Node(line.centre);
    const double d2 = (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y);
    return std::sqrt(std::fabs(d2 - line.radius * line.radius));
  }
  return -1.0;
}

std::vector<double> LineTargetLengths(const Model& model, double h, int kind) {
  std::vector<double> targets(model.lines.size());
  for (std::size_t i = 0; i < model.lines.size(); ++i) {
    const double length = model.lines[i].length;
    targets[i] = length == 0 ? h : Wanted(length, kind);
  }
  return targets;
}

double LocalElementSize(const Model& model, const std::vector<double>& targets, double h, int kind,
                        double x, double y) {
  double sum_w = 0, sum_wv = 0;
  for (std::size_t i = 0; i < model.lines.size(); ++i) {
    const LineRecord& line = model.lines[i];
    const double d = DistanceToLine(model, line, x, y);
    if (line.length == 0) {
      const double w = 1 / (d / h + 1);
      sum_w += w;
      sum_wv += w * targets[i];
      continue;
    }
    // On a line of fixed length without reach the line's length is taken as it is.
    if (std::fabs(d) < 1e-9 && std::fabs(line.reach) < 1e-9) return Wanted(line.length, kind);
    const SizeContribution c = SourceContribution(d, line.reach, line.length, h, kind);
    sum_w += c.weight;
    sum_wv += c.weight * c.value;
  }
  for (const NodeRecord& node : model.nodes) {
    if (node.length == 0) continue;
    const double d = std::hypot(x - node.x, y - node.y);
    const SizeContribution c = SourceContribution(d, node.reach, node.length, h, kind);
    sum_w += c.weight;
    sum_wv += c.weight * c.value;
  }
  // A model without lines or densified nodes has nothing to blend.
  return sum_w == 0 ? h : sum_wv / sum_w;
}

}  // namespace velt::meshgen
