#include "IntPoint.h"

#include "Material.h"
#include "Mesh.h"
#include "RunContext.h"

#include <algorithm>

namespace velt::fesolver {

namespace {
void Zero(std::vector<double>& v, int n) {
  if (!v.empty()) std::fill(v.begin(), v.begin() + std::min<size_t>(n, v.size()), 0.0);
}
void Ensure(std::vector<double>& v, int n) {
  if (v.empty()) v.assign(n, 0.0);
}
void EnsureRows(std::vector<std::vector<double>>& rows, int count, int n) {
  if (rows.empty()) rows.assign(count, std::vector<double>(n, 0.0));
}
}  // namespace

void ResetIntPoint(IntPoint& p, int chain_count, int n) {
  for (auto* v : {&p.strain, &p.dstrain, &p.stress, &p.stress_in, &p.stress_pore, &p.dstress_pore,
                  &p.strain_pl, &p.strain_cr})
    Zero(*v, n);
  if (chain_count != 0) {
    for (auto& row : p.strain_mu) Zero(row, n);
    for (auto& row : p.stress_mu) Zero(row, n);
  }
  p.visco_state[0] = 0;
  std::fill(p.plastic_state, p.plastic_state + 3, 0.0);
  p.state = kLoadingModulus;
}

void InitIntPointState(IntPoint& p, const ElementDefinition& definition, const Material& m,
                       bool k0_procedure) {
  const int n = definition.num_components, c = m.viscoelastic.num_mu;
  for (auto* v : {&p.strain, &p.dstrain, &p.stress, &p.stress_in}) Ensure(*v, n);
  switch (m.law) {
    case kKelvin:
      Ensure(p.strain_cr, n);
      Ensure(p.dstress_cr, n);
      EnsureRows(p.strain_mu, c, n);
      break;
    case kMaxwell:
    case kLeonov:
      Ensure(p.strain_cr, n);
      Ensure(p.dstress_cr, n);
      EnsureRows(p.stress_mu, c, n);
      if (m.law == kLeonov) p.visco_state[2] = 1.0;
      break;
    case kMises:
      p.mises_state[0] = m.y;
      p.mises_state[1] = 0;
      Ensure(p.strain_pl, n);
      break;
    case kDruckerPrager:
    case kMohrCoulomb:
    case kBoer:
      p.void_ratio = m.e_in;
      p.cohesion = m.c_in;
      p.friction_angle = m.phi_in;
      p.dilatancy_angle = m.psi;
      Ensure(p.strain_pl, n);
      break;
    case kCamClay:
      p.void_ratio = m.e_in;
      p.precons_pressure = m.pcp_in;
      if (!k0_procedure) {
        if (m.ks_in != 0)
          p.bulk_modulus = m.ks_in;
        else if (m.ea != 0)
          p.bulk_modulus = m.ea / (3 * (1 - 2 * m.nua));
        else
          FE_STOP(Format("Standard analysis in 1st stage - function InitIntPoint_CAMclay: Material %s has 0.0 "
                         "for both Young's modulus (E) and bulk modulus (K)",
                         m.name.c_str()));
      }
      Ensure(p.strain_pl, n);
      break;
    case kContactMC:
      p.cohesion = m.c_in;
      p.friction_angle = m.phi_in;
      p.dilatancy_angle = m.psi;
      Ensure(p.strain_pl, n);
      break;
    case kContactJoint:
      p.friction_angle = m.phi_in;
      p.joint_angle = m.alpha_in;
      Ensure(p.strain_pl, n);
      break;
    default:
      break;
  }
}

}  // namespace velt::fesolver
