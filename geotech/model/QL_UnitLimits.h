#pragma once
// The bound of each quantity object of QL_Units: the largest magnitude an entry of the quantity
// takes where its field has no narrower range, in the quantity's unit as it is set.

namespace velt {

// A length within kLengthLimit, a stress or preconsolidation pressure within kPressureLimit, a
// force, a load on a length or a moment within kForceLimit or kMomentLimit, a unit weight within
// 100 kN/m3, an angle within a full turn, a modulus or a material's strength within 10^9 kPa,
// areas and second moments within the powers of the length bound, a ratio within 10^6; 10^15 for a
// number outside the objects. Before the objects exist the quantity's starting unit counts.
double QuantityLimit(int Quantity);

}  // namespace velt
