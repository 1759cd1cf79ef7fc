#pragma once

#include <vector>
// The stress update of one integration point, dispatched on the element material's law. The
// elastic update lives here; the plastic, contact and viscous laws install their own routines.

namespace velt::fesolver {

struct Element;
struct IntPoint;

// stress (n values) receives the new stress of the point for the strain increment dstrain; the
// point's committed state is written only in the final update of an iteration.
using LawStressUpdate = void (*)(const Element& element, IntPoint& point, double* stress, const double* dstrain);

void StressUpdate(const Element& element, IntPoint& point, double* stress, const double* dstrain);
// One integration point of a solid element in the stress setup: the strain increment B·u (B of n
// rows by d columns, u the scaled nodal increment), the material's stress update, and on the final
// update the stored strain, stress and the point's share f of the element energy; then the
// point's internal force f·Bᵀ(σ − pore pressure) is added to the element's equivalent forces.
// False when the material failed (status 3): the point is left as it was.
bool SolidPointStressSetup(Element& e, IntPoint& point, const double* B, int n, int d, const std::vector<double>& u,
                           double f, std::vector<double>& r);
// D dstrain + the committed stress + the first-iteration share of the initial stress.
void ElasticStressUpdate(const Element& element, IntPoint& point, double* stress, const double* dstrain);
// The Kelvin and Maxwell chains: in the first iteration of a step each chain's strain or stress
// decays over the step and takes its share of the new stress increment.
void StressUpdate_Kelvin(const Element& element, IntPoint& point, double* stress, const double* dstrain);
void StressUpdate_Maxwell(const Element& element, IntPoint& point, double* stress, const double* dstrain);
// The Leonov law: in the first iteration of a step the chain stresses relax over the step with
// times shifted by the Eyring factor of the present stress and take the deviatoric increment.
void SU_Leonov(const Element& element, IntPoint& point, double* stress, const double* dstrain);

}  // namespace velt::fesolver
