/*
 * Supplies the yield function, gradients and hardening modulus of the cone, which ConeStressUpdate
 * and ConeTangent work with through the ConeLaw interface. For a stress update, PlasticUpdate
 * comes first and puts the elastic trial stress into the output array.
 */
#include "DruckerPrager.h"

#include "Cone.h"
#include "RunContext.h"
#include "share/Problem.h"

#include <cmath>

namespace velt::fesolver {

namespace {

class DruckerPrager final : public ConeLaw {
 public:
  DruckerPrager(const Element& e, const IntPoint& point) : ConeLaw(e, point) { SetFriction(phi); }

  // alpha and slope depend on phi, so a change of phi has to come through here to keep the three
  // consistent.
  void SetFriction(double phi_new) override {
    phi = phi_new;
    alpha = ConeCoefficient(option, phi);
    slope = ConeCoefficientSlope(option, phi);
  }
  double Yield(const double* s) const override {
    return SqrtJ(pq, s) + alpha * (MeanStress(pq, s) - c / std::tan(phi));
  }
  void Normals(const double* s, double* nv, double* gv) const override {
    double Ps[6];
    const double J = SqrtJ(pq, s, Ps);
    if (J < kTolerance)
      FE_STOP(Format("Error in subroutine: Normals_DruckerPrager - J < 0 : should be handled by apex problem. "
                     "Element #%d\n",
                     element.number));
    for (int i = 0; i < pq.n; ++i) {
      nv[i] = alpha * pq.m[i] + Ps[i] / (2 * J);
      gv[i] = alpha_psi * pq.m[i] + Ps[i] / (2 * J);
    }
  }
  // Minus the change of Yield per unit multiplier: a growing c lowers Yield and gives a positive
  // term, while phi acts both through alpha and through c / tan(phi).
  double Modulus(const double* s) const override {
    const double t = std::tan(phi), sn = std::sin(phi);
    return h_c * kc * alpha / t - h_phi * kRate * (alpha * c / (sn * sn) + slope * (MeanStress(pq, s) - c / t));
  }

 private:
  double slope = 0;  // d alpha / d phi
};

}  // namespace

void StressUpdate_DruckerPrager(const Element& e, IntPoint& point, double* stress, const double* dstrain) {
  PlasticUpdate u(e, point, stress, dstrain);
  DruckerPrager law(e, point);
  ConeStressUpdate(law, u, stress, SourceName(__FILE__), __LINE__);
}

void TangentOperator_DruckerPrager(const Element& e, IntPoint& point, double* D) {
  DruckerPrager law(e, point);
  ConeTangent(law, point, D);
}

}  // namespace velt::fesolver
