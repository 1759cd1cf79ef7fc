#pragma once
// What the single-step plastic laws (von Mises, Drucker-Prager, the rounded cone) share: the
// elastic predictor of one integration point, the elastic branch with its loading check, the
// apex return of the cone laws and the algorithmic tangent. Each law keeps its own yield
// function, gradients and hardening; these helpers only carry the common steps, so that every
// law writes a point's state by the same rules (only in the commit pass, never after a failed
// correction).

#include "solvers/Invariants.h"

#include <array>
#include <functional>
#include <vector>

namespace velt::fesolver {

struct Element;
struct IntPoint;

// Bits of IntPoint::state that the plastic laws share.
enum PlasticBits : int { kStateApex = 0x1, kStateYielded = 0x2, kStateLoading = 0x8 };

// One update of one point: created by the law's stress update on the analysis thread and gone
// when the update returns.
struct PlasticUpdate {
  PlasticUpdate(const Element& element, IntPoint& point, double* stress, const double* dstrain);

  const Element& element;
  IntPoint& point;
  int n = 0;
  const Projections& pq;
  // In arrays of their own, not on the heap: an update runs at every point of every iteration.
  std::array<double, 36> D;     // the point's elastic matrix (n x n, row-major)
  std::array<double, 6> dsig;   // D dstrain, the elastic stress increment
  std::array<double, 6> trial;  // committed stress + dsig + first-iteration share of stress_in
  bool commit = false;        // final update of the iteration: the point's state may be written
};

// m.s and J = sqrt(|s.Ps| / 2) for the projections of a mode; Ps receives P s when given.
double MeanStress(const Projections& pq, const double* s);
double SqrtJ(const Projections& pq, const double* s, double* Ps = nullptr);

// The elastic branch of a commit pass. A point that has yielded and is still on its loading
// branch is checked once per load step (first iteration) when `check` is set: `normal` gives the
// yield gradient at the committed stress, and a positive product with the elastic increment
// beyond `tolerance` is reported against the law's source file. The point then leaves its loading
// branch, and its stored multiplier becomes 0.
void ElasticCommit(PlasticUpdate& u, bool check, const std::function<void(const double*, double*)>& normal,
                   double tolerance, const char* file, int line);

// Whether a cone law returns to its cone (true) or to the apex p = pa: the trial (p, J) lies on
// the cone's side of the line through the apex with slope r.
bool ConeReturnTaken(double p, double J, double pa, double r, double tolerance);

// Every normal stress component pa, shear 0; in the commit pass the plastic strain
// D^-1 (trial - stress) and the apex bit.
void ApexReturn(PlasticUpdate& u, double* stress, double pa);

// Void ratio from the committed volumetric strain, recomputed in every update of the cone laws.
void UpdateVoidRatio(const Element& element, IntPoint& point, const Projections& pq);

// The elastic D (n x n) becomes the algorithmic tangent of a single-step return with yield
// gradient nv, flow direction gv, stored multiplier lambda and plastic modulus H at stress sigma:
// Dalg = (D^-1 + lambda d2J/ds2)^-1, then D = Dalg - Dalg g n^T Dalg / (n Dalg g + H).
void AlgorithmicTangent(double* D, int n, const double* nv, const double* gv, const double* sigma,
                        const Projections& pq, double lambda, double H, double tolerance);

// The inverse of a small dense matrix (n x n, row-major, n at most 6) into Inverse.
void InverseOf(const double* A, int n, double* Inverse);

}  // namespace velt::fesolver
