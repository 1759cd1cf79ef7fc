#pragma once
// The design bearing capacity R_d [kPa] of the ground under the effective base area of a footing:
// the three-term formula for soils, and the classification of a rock by its strength, Poisson's
// ratio and modulus for rock. Pure functions, callable from any thread.
//
// The factors are the classical ones: N_d is the Prandtl-Reissner N_q, N_c = (N_d - 1) cot phi
// (Prandtl), N_b is Brinch Hansen's N_gamma = 1.5 (N_d - 1) tan phi.

namespace velt::footing {

// The partial factor of a friction angle phi [deg]: phi / (phi - 4) above 12 deg, else 1.5, so
// that the design angle is phi - 4 above 12 deg and phi / 1.5 otherwise.
double FrictionPartialFactor(double Phi);

// The bearing-capacity factors at a design friction angle [rad]; a friction below 0.001 rad
// (truncated) counts as none.
struct TBearingFactors {
  double Nd = 1.0, Nc = 0.0, Nb = 0.0;
};
TBearingFactors BearingFactors(double PhiDesignRad);

}  // namespace velt::footing

// d: depth of the base below the finished terrain [m]; b1, b2: the effective plan dimensions in
// either order [m] (B = the smaller must be positive); phi, c: characteristic friction angle
// [deg] and cohesion [kPa] under the base (the design values are derived here); gama1, gama2:
// unit weights above and below the base [kN/m3]; delta: inclination of the resultant [deg].
double DesignBearingCapacity(double d, double b1, double b2, double phi, double c, double gama1, double gama2,
                             double delta);

// sigma_c: uniaxial compressive strength [MPa], Edef: deformation modulus [MPa], ny: Poisson's
// ratio. s and F are the two reductions of the strength; R_d = 1000 sigma_c / (s F).
double RockBearingCapacity(double sigma_c, double Edef, double ny, double& s, double& F);
