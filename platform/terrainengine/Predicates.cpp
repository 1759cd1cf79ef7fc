/*
 * Evaluates each determinant in plain doubles and returns that value when it exceeds a bound on
 * its rounding error; otherwise the determinant is built again from exact coordinate differences.
 * TwoSum and TwoProduct keep the error of each rounded operation, and Diff, Sum, Scale and Product
 * carry these errors along as further components. Callers may use only the sign, since the size is
 * approximate on both paths. The arithmetic must be compiled without value-changing floating-point
 * options, which could simplify the error terms to zero.
 */
#include "Predicates.h"

#include <cmath>
#include <vector>

namespace velt::terrain {
namespace {

constexpr double kEpsilon = 1.1102230246251565e-16;  // 2^-53
constexpr double kOrientBound = (3.0 + 16.0 * kEpsilon) * kEpsilon;
constexpr double kInCircleBound = (10.0 + 96.0 * kEpsilon) * kEpsilon;

// An exact value as a sum of doubles in increasing magnitude, none overlapping.
using Expansion = std::vector<double>;

// x is the rounded sum and y what rounding lost, whichever operand is larger: a = 1 and b = 2^-60
// give x = 1, y = 2^-60.
inline void TwoSum(double a, double b, double& x, double& y) {
  x = a + b;
  const double bv = x - a;
  const double av = x - bv;
  y = (a - av) + (b - bv);
}

// The fused operation rounds once, so y is the exact error of x unless the product overflows or
// underflows.
inline void TwoProduct(double a, double b, double& x, double& y) {
  x = a * b;
  y = std::fma(a, b, -x);
}

// Gives at most two components, the small one first; equal inputs give an empty expansion, which
// stands for zero.
Expansion Diff(double a, double b) {
  double x, y;
  TwoSum(a, -b, x, y);
  Expansion e;
  if (y != 0.0) e.push_back(y);
  if (x != 0.0) e.push_back(x);
  return e;
}

// e + f, zeros dropped.
Expansion Sum(const Expansion& e, const Expansion& f) {
  Expansion h = e;
  for (double b : f) {
    Expansion next;
    // q carries the running sum upwards through h, and the errors left behind become the lower
    // components, so the increasing order is kept.
    double q = b;
    for (double a : h) {
      double x, y;
      TwoSum(q, a, x, y);
      if (y != 0.0) next.push_back(y);
      q = x;
    }
    if (q != 0.0) next.push_back(q);
    h.swap(next);
  }
  return h;
}

Expansion Scale(const Expansion& e, double b) {
  Expansion h;
  double q = 0.0;
  bool first = true;
  for (double a : e) {
    double p, pe;
    TwoProduct(a, b, p, pe);
    if (first) {
      if (pe != 0.0) h.push_back(pe);
      q = p;
      first = false;
      continue;
    }
    // The low part pe joins the carry before the high part p does, which keeps the output in
    // increasing magnitude.
    double s, se;
    TwoSum(q, pe, s, se);
    if (se != 0.0) h.push_back(se);
    double t, te;
    TwoSum(p, s, t, te);
    if (te != 0.0) h.push_back(te);
    q = t;
  }
  if (q != 0.0) h.push_back(q);
  return h;
}

Expansion Product(const Expansion& e, const Expansion& f) {
  Expansion h;
  for (double b : f) h = Sum(h, Scale(e, b));
  return h;
}

Expansion Negate(Expansion e) {
  for (double& v : e) v = -v;
  return e;
}

double Sign(const Expansion& e) {
  // The largest component carries the sign of the whole.
  return e.empty() ? 0.0 : e.back();
}

}  // namespace

double Orient2D(double ax, double ay, double bx, double by, double cx, double cy) {
  const double left = (ax - cx) * (by - cy);
  const double right = (ay - cy) * (bx - cx);
  const double det = left - right;
  const double bound = kOrientBound * (std::fabs(left) + std::fabs(right));
  // For (0,0), (1,1), (2,2) both products are 2, so det = 0 lies within the bound of about 1.3e-15
  // and the exact path returns 0.
  if (det > bound || -det > bound) return det;
  // The differences are taken anew as expansions because ax - cx and the others may already have
  // been rounded.
  const Expansion acx = Diff(ax, cx), bcy = Diff(by, cy), acy = Diff(ay, cy), bcx = Diff(bx, cx);
  return Sign(Sum(Product(acx, bcy), Negate(Product(acy, bcx))));
}

double InCircle(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
  const double adx = ax - dx, ady = ay - dy, bdx = bx - dx, bdy = by - dy, cdx = cx - dx, cdy = cy - dy;
  const double bdxcdy = bdx * cdy, cdxbdy = cdx * bdy, alift = adx * adx + ady * ady;
  const double cdxady = cdx * ady, adxcdy = adx * cdy, blift = bdx * bdx + bdy * bdy;
  const double adxbdy = adx * bdy, bdxady = bdx * ady, clift = cdx * cdx + cdy * cdy;
  const double det = alift * (bdxcdy - cdxbdy) + blift * (cdxady - adxcdy) + clift * (adxbdy - bdxady);
  // The determinant with absolute values in place of signed products, which gives the scale of the
  // possible rounding error.
  const double permanent = (std::fabs(bdxcdy) + std::fabs(cdxbdy)) * alift +
                           (std::fabs(cdxady) + std::fabs(adxcdy)) * blift +
                           (std::fabs(adxbdy) + std::fabs(bdxady)) * clift;
  const double bound = kInCircleBound * permanent;
  if (det > bound || -det > bound) return det;
  const Expansion eadx = Diff(ax, dx), eady = Diff(ay, dy), ebdx = Diff(bx, dx), ebdy = Diff(by, dy),
                  ecdx = Diff(cx, dx), ecdy = Diff(cy, dy);
  const Expansion la = Sum(Product(eadx, eadx), Product(eady, eady));
  const Expansion lb = Sum(Product(ebdx, ebdx), Product(ebdy, ebdy));
  const Expansion lc = Sum(Product(ecdx, ecdx), Product(ecdy, ecdy));
  const Expansion bc = Sum(Product(ebdx, ecdy), Negate(Product(ecdx, ebdy)));
  const Expansion ca = Sum(Product(ecdx, eady), Negate(Product(eadx, ecdy)));
  const Expansion ab = Sum(Product(eadx, ebdy), Negate(Product(ebdx, eady)));
  return Sign(Sum(Sum(Product(la, bc), Product(lb, ca)), Product(lc, ab)));
}

}  // namespace velt::terrain
