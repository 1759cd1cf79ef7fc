/*
 * Finds where two polylines meet and reads a polyline's ordinate at a given abscissa. CROSSINGS
 * tests each segment of one line against those of the other, solving for a parameter along both,
 * and hands pairs lying on one line to Collinear. Points go into the caller's vector in the order
 * found, which need not be by abscissa. INTERPOLATE scans the segments and keeps the last match.
 */
#include "Polyline.h"

#include <algorithm>
#include <cmath>

namespace velt::slopesolver::polyline {

namespace {

// Two segments on one line: P's first vertex when it lies on Q (Q's first vertex included), P's
// second vertex strictly inside Q, then Q's vertices strictly inside P. tP1 and tP2 are the
// parameters of P's vertices on Q, sQ1 and sQ2 those of Q's vertices on P.
void Collinear(Point p1, Point p2, Point q1, Point q2, double tP1, double tP2, double sQ1, double sQ2,
               std::vector<Point>& out) {
  // With P from x = 0 to 4 and Q from 2 to 6, tP2 = 0.5 and sQ1 = 0.5, so 4 is listed before 2.
  // Identical segments give p1 alone.
  if (tP1 >= 0.0 && tP1 < 1.0) out.push_back(p1);
  if (tP2 > 0.0 && tP2 < 1.0) out.push_back(p2);
  if (sQ1 > 0.0 && sQ1 < 1.0) out.push_back(q1);
  if (sQ2 > 0.0 && sQ2 < 1.0) out.push_back(q2);
}

// Leaving out 0 keeps a vertex shared by two segments from counting twice; NaN fails as well.
bool InHalfOpen(double v) { return v > 0.0 && v <= 1.0; }

}  // namespace

int CROSSINGS(Polyline p, Polyline q, std::vector<Point>& out) {
  const std::size_t before = out.size();
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    const Point p1 = p[i], p2 = p[i + 1];
    const double dxP = p2.x - p1.x, dyP = p2.y - p1.y;
    if (dxP == 0.0 && dyP == 0.0) continue;
    for (std::size_t j = 0; j + 1 < q.size(); ++j) {
      const Point q1 = q[j], q2 = q[j + 1];
      const double dxQ = q2.x - q1.x, dyQ = q2.y - q1.y;
      if (dxQ == 0.0 && dyQ == 0.0) continue;
      // Vertical and horizontal P are handled apart because the sloping case divides by both dxP
      // and dyP.
      if (dxP == 0.0) {
        if (dxQ != 0.0) {
          const double t = (p1.x - q1.x) / dxQ;
          if (!InHalfOpen(t)) continue;
          const double s = (q1.y + t * dyQ - p1.y) / dyP;
          if (InHalfOpen(s)) out.push_back({p1.x, p1.y + s * dyP});
        } else if (p1.x == q1.x) {
          Collinear(p1, p2, q1, q2, (p1.y - q1.y) / dyQ, (p2.y - q1.y) / dyQ, (q1.y - p1.y) / dyP,
                    (q2.y - p1.y) / dyP, out);
        }
      } else if (dyP == 0.0) {
        if (dyQ == 0.0) {
          if (p1.y == q1.y) {
            Collinear(p1, p2, q1, q2, (p1.x - q1.x) / dxQ, (p2.x - q1.x) / dxQ, (q1.x - p1.x) / dxP,
                      (q2.x - p1.x) / dxP, out);
          }
        } else {
          const double t = (p1.y - q1.y) / dyQ;
          if (!InHalfOpen(t)) continue;
          const double s = (q1.x + t * dxQ - p1.x) / dxP;
          if (InHalfOpen(s)) out.push_back({p1.x + s * dxP, p1.y});
        }
      } else {
        const double slope = dyP / dxP;
        const double denominator = dyQ - dxQ * slope;
        if (denominator == 0.0) {
          // Parallel: on one line within 1e-8, or apart.
          if (dxQ != 0.0 && dyQ != 0.0 && std::fabs((p1.x - q1.x) / dxQ - (p1.y - q1.y) / dyQ) < 1e-8) {
            Collinear(p1, p2, q1, q2, (p1.x - q1.x) / dxQ, (p2.x - q1.x) / dxQ, (q1.x - p1.x) / dxP,
                      (q2.x - p1.x) / dxP, out);
          }
        } else {
          // Q's point at t is put into P's line equation. For P (0,0)-(4,4) and Q (0,4)-(4,0), t =
          // -4 / -8 = 0.5 and s = 0.5, giving (2,2).
          const double t = ((q1.x - p1.x) * slope + (p1.y - q1.y)) / denominator;
          if (!InHalfOpen(t)) continue;
          const double s = (q1.y + t * dyQ - p1.y) / dyP;
          if (InHalfOpen(s)) out.push_back({p1.x + s * dxP, p1.y + s * dyP});
        }
      }
    }
  }
  return static_cast<int>(out.size() - before);
}

double INTERPOLATE(double x, Polyline line) {
  if (line.empty()) return 0.0;
  double y = line.front().y;
  // There is no early exit, so the later segment wins: on (0,0), (2,0), (2,3), (5,3), x = 2 yields
  // 0, then 3.
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const Point a = line[i], b = line[i + 1];
    if (std::min(a.x, b.x) <= x && x <= std::max(a.x, b.x)) {
      y = b.x == a.x ? b.y : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
  }
  if (x >= line.back().x) y = line.back().y;
  return y;
}

void INTERPOLATE(std::span<const double> xs, Polyline line, std::span<double> ys) {
  for (std::size_t i = 0; i < xs.size() && i < ys.size(); ++i) ys[i] = INTERPOLATE(xs[i], line);
}

}  // namespace velt::slopesolver::polyline
