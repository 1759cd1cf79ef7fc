#pragma once
// The scheme that the Drucker-Prager cone and the rounded Mohr-Coulomb cone share: strength from
// the point (c, phi, psi, which the strength reduction scales), apex test and apex return,
// single-step return to the cone with linear hardening or softening of c and phi, and the
// algorithmic tangent. A law supplies its yield function, gradients and plastic modulus.

#include "Plasticity.h"

namespace velt::fesolver {

struct Material;

// The matching option of a cone material: 1 compression, 2 extension, 4 inscribed (the last one
// set wins; compression when none is).
int ConeOption(const Material& material);
// The Drucker-Prager cone coefficient alpha(x) of an angle and its derivative.
double ConeCoefficient(int option, double x);
double ConeCoefficientSlope(int option, double x);

// The working values of one update or tangent of a cone law. Created on the analysis thread by
// the law's entry point and gone when it returns.
class ConeLaw {
 public:
  ConeLaw(const Element& element, const IntPoint& point);
  virtual ~ConeLaw() = default;

  // Recomputes what depends on the friction angle after a change of phi.
  virtual void SetFriction(double phi_new) = 0;
  virtual double Yield(const double* s) const = 0;
  // Yield gradient nv and flow direction gv; a stress without deviator ends the run.
  virtual void Normals(const double* s, double* nv, double* gv) const = 0;
  // The plastic modulus H = -dF/dlambda at a stress with the current values.
  virtual double Modulus(const double* s) const = 0;

  const Element& element;
  const Projections& pq;
  int option = 1;
  double c = 0, phi = 0, psi = 0;
  double alpha = 0, alpha_psi = 0;  // cone coefficients of phi and psi
  double kc = 0;                    // rate of c per unit multiplier
  double h_c = 0, h_phi = 0;
  static constexpr double kRate = 0.5773502691896258;  // k = sqrt(1/3), rate of phi
  static constexpr double kTolerance = 1e-12;
};

// The stress update of a cone law; file and line locate its loading-check warning.
void ConeStressUpdate(ConeLaw& law, PlasticUpdate& u, double* stress, const char* file, int line);
// The algorithmic tangent at a point on its cone; D stays elastic elsewhere.
void ConeTangent(ConeLaw& law, IntPoint& point, double* D);

}  // namespace velt::fesolver
