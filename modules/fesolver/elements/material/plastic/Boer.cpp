/*
 * Supplies the yield function, gradients and plastic modulus of a cone whose radius varies with
 * the Lode angle; ConeStressUpdate and ConeTangent run the return and the tangent through the
 * ConeLaw interface. Each call builds a Boer law from the point's strength values. A new friction
 * angle has to go through SetFriction, because shape and alpha are derived from it.
 */
#include "Boer.h"

#include "Cone.h"
#include "RunContext.h"
#include "share/Problem.h"

#include <cmath>

namespace velt::fesolver {

namespace {

constexpr double kExponent = 0.175;
const double kSqrt3 = std::sqrt(3.0);

// The shape constants of a friction angle: r the Mohr-Coulomb ratio of the extension to the
// compression radius, b = r^(1/0.175), beta = (b - 1) / (b + 1).
struct Shape {
  double r = 1, b = 1, beta = 0;
  explicit Shape(double phi) {
    const double s = std::sin(phi);
    r = (3 + s) / (3 - s);
    b = std::pow(r, 1 / kExponent);
    // At 30 degrees r = 3.5 / 2.5 = 1.4, b is about 6.84 and beta 0.745. Since (1 - beta) / (1 +
    // beta) = 1 / b, the cone factor at s3 = -1 is 1 / r = 0.714 of that at s3 = 1.
    beta = (b - 1) / (b + 1);
  }
};

void PQTimes(const Projections& pq, const double* stress, double* s) {
  const int n = pq.n;
  for (int i = 0; i < n; ++i) {
    s[i] = 0;
    for (int j = 0; j < n; ++j) s[i] += pq.P[i * n + j] * pq.Q[j * n + j] * stress[j];
  }
}

class Boer final : public ConeLaw {
 public:
  Boer(const Element& e, const IntPoint& point) : ConeLaw(e, point) { SetFriction(phi); }

  void SetFriction(double phi_new) override {
    phi = phi_new;
    shape = Shape(phi);
    alpha = ConeCoefficient(option, phi) * std::pow(1 - shape.beta, kExponent);
  }
  // s3 = -(3 sqrt3 / 2) J3 / J^3: 1 on the compression meridian, -1 on the extension one.
  double LodeTerm(const double* s, double J) const {
    // Near the axis the division by J^3 would blow up; 0 leaves the Lode factor at 1. The negated
    // test also catches a J that is not a number.
    if (!(J > kTolerance)) return 0;
    return -1.5 * kSqrt3 * GetI3s_Boer(element, s) / (J * J * J);
  }
  double Yield(const double* s) const override {
    const double J = SqrtJ(pq, s), s3 = LodeTerm(s, J);
    // Negative inside the cone. Compression counts as negative, so the allowed J grows as p falls
    // below the apex c / tan(phi); phi must not be 0.
    return J + alpha * (MeanStress(pq, s) - c / std::tan(phi)) / std::pow(1 - shape.beta * s3, kExponent);
  }
  void Normals(const double* s, double* nv, double* gv) const override {
    double Ps[6], dJ3[6];
    const double J = SqrtJ(pq, s, Ps);
    if (J < kTolerance)
      FE_STOP(Format("Error in subroutine: Normals_boer - J < 0 : should be handled by apex problem. Element #%d\n",
                     element.number));
    const double J3 = GetI3s_Boer(element, s);
    GetDotI3s_Boer(element, s, dJ3);
    const double s3 = LodeTerm(s, J), w = 1 - shape.beta * s3;
    const double p = MeanStress(pq, s);
    const double u = kSqrt3 * 1.5 * kExponent * shape.beta * alpha * (p - c / std::tan(phi)) /
                     (std::pow(w, 1 + kExponent) * J * J * J);
    const double f = alpha / std::pow(w, kExponent);
    for (int i = 0; i < pq.n; ++i) {
      // The u term is the derivative through s3, with dJ = Ps / (2 J). The flow direction leaves
      // it out, so plastic flow follows a circular cone with the dilatancy angle.
      nv[i] = u * (3 * J3 * Ps[i] / (2 * J * J) - dJ3[i]) + f * pq.m[i] + Ps[i] / (2 * J);
      gv[i] = alpha_psi * pq.m[i] + Ps[i] / (2 * J);
    }
  }
  // -dF/dlambda: both strength terms carry the cone factor of the current Lode angle.
  double Modulus(const double* s) const override {
    const double J = SqrtJ(pq, s), s3 = LodeTerm(s, J);
    const double f = BoerConeFactor(option, phi, s3), t = std::tan(phi), sn = std::sin(phi);
    const double hardening_c = h_c * kc * f / t;
    // ConeStressUpdate sets h_phi to 0 for a moment to obtain the part of c alone, so this return
    // must carry nothing but the c term.
    if (h_phi == 0) return hardening_c;
    return hardening_c -
           h_phi * kRate * (f * c / (sn * sn) + (MeanStress(pq, s) - c / t) * BoerConeFactorSlope(option, phi, s3));
  }

 private:
  Shape shape{0};
};

}  // namespace

double BoerConeFactor(int option, double phi, double s3) {
  const Shape k(phi);
  return ConeCoefficient(option, phi) * std::pow((1 - k.beta) / (1 - k.beta * s3), kExponent);
}

double BoerConeFactorSlope(int option, double phi, double s3) {
  // f = A(phi) g with g = ((1 - beta) / (1 - beta s3))^0.175; d ln g / d phi = 0.175 beta'
  // (s3 / (1 - beta s3) - 1 / (1 - beta)), and 0.175 beta' = 2 b r' / (r (b + 1)^2).
  const Shape k(phi);
  const double s = std::sin(phi);
  const double dr = 6 * std::cos(phi) / ((3 - s) * (3 - s));
  const double g = std::pow((1 - k.beta) / (1 - k.beta * s3), kExponent);
  // At s3 = 1 the bracket is zero, and the slope is that of the Drucker-Prager coefficient alone.
  const double dlng = 2 * k.b * dr / (k.r * (k.b + 1) * (k.b + 1)) * (s3 / (1 - k.beta * s3) - 1 / (1 - k.beta));
  return ConeCoefficientSlope(option, phi) * g + ConeCoefficient(option, phi) * g * dlng;
}

double GetI3s_Boer(const Element& e, const double* stress) {
  const int mode = e.definition->mode;
  if (mode != kPlaneStrain && mode != kAxisymmetric && mode != kSolid3D)
    FE_STOP(Format("Internal error in function: GetI3s_Boer. Element #%d", e.number));
  const Projections& pq = GetMatrices_PQm(mode, e.number);
  double s[6];
  PQTimes(pq, stress, s);
  return mode == kSolid3D ? Det3(s) : Det2(s);
}

void GetDotI3s_Boer(const Element& e, const double* stress, double* out) {
  const int mode = e.definition->mode;
  // Solid elements pass GetI3s_Boer but stop here, so Normals cannot serve them.
  if (mode != kPlaneStrain && mode != kAxisymmetric)
    FE_STOP(Format("Internal error in function: GetDotI3s_Boer. Element #%d", e.number));
  const Projections& pq = GetMatrices_PQm(mode, e.number);
  double PQ[16], q[4];
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) PQ[i * 4 + j] = pq.P[i * 4 + j] * pq.Q[j * 4 + j];
  DerivJ3Plane(out, stress, q, PQ);
}

void StressUpdate_Boer(const Element& e, IntPoint& point, double* stress, const double* dstrain) {
  PlasticUpdate u(e, point, stress, dstrain);
  // Hardened c and phi live in this temporary law; ConeStressUpdate copies them to the point only
  // on a commit.
  Boer law(e, point);
  ConeStressUpdate(law, u, stress, SourceName(__FILE__), __LINE__);
}

void TangentOperator_Boer(const Element& e, IntPoint& point, double* D) {
  Boer law(e, point);
  ConeTangent(law, point, D);
}

}  // namespace velt::fesolver
