/*
 * Prepares, clears and stores the state of an integration point. InitIntPointState allocates the
 * vectors that the material's law needs and copies its starting parameters, while ResetIntPoint
 * clears values without changing any size. The two binary functions mirror each other field by
 * field, so a change of layout must be made in both. Chain rows must be allocated before reading,
 * because the reader compares the stored count with the rows the point holds.
 */
#include "IntPoint.h"

#include "Material.h"
#include "Mesh.h"
#include "RunContext.h"

#include <algorithm>

namespace velt::fesolver {

namespace {
// Clears at most the entries that exist, so a vector the law did not allocate stays empty.
void Zero(std::vector<double>& v, int n) {
  if (!v.empty()) std::fill(v.begin(), v.begin() + std::min<size_t>(n, v.size()), 0.0);
}
// Empty means not allocated yet. A vector with contents keeps its size and values, so a repeated
// call does not lose the stress state.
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
  // Only the first viscous entry is cleared. Entry 1, which LeonovMatrix takes as the shear
  // modulus, and material parameters such as the cohesion stay.
  p.visco_state[0] = 0;
  std::fill(p.plastic_state, p.plastic_state + 3, 0.0);
  p.state = kLoadingModulus;
}

// Vectors survive a repeated call, but the scalars set below are overwritten with the material's
// values. MaterialSetup must have run before, since it converts the angles copied here to radians.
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
        // A given bulk modulus wins; otherwise it follows from Young's modulus: ea = 150 and nua =
        // 0.25 give 150 / (3 * 0.5) = 100. Under the K0 procedure bulk_modulus is left alone.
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

namespace {
// Writes exactly n values, with zeros for missing ones, so the record length depends on n and not
// on what the point has allocated.
void WriteVector(ByteWriter& out, const std::vector<double>& v, int n) {
  for (int i = 0; i < n; ++i) out.Real(i < static_cast<int>(v.size()) ? v[i] : 0.0);
}
void WriteRows(ByteWriter& out, const std::vector<std::vector<double>>& rows, int chains, int n) {
  out.Int(chains);
  for (int c = 0; c < chains; ++c) WriteVector(out, c < static_cast<int>(rows.size()) ? rows[c] : std::vector<double>{}, n);
}
void ReadRows(ByteReader& in, std::vector<std::vector<double>>& rows, int n) {
  const int chains = in.Count(static_cast<std::size_t>(n) * 8, static_cast<int>(rows.size()));
  // The limit passed to Count covers a larger number; this test also stops a smaller one, such as
  // 2 units for a point that holds 3, which would leave a row unfilled.
  if (chains != static_cast<int>(rows.size()))
    FE_STOP(Format("Function ReadBinaryIntPoint() : %d chain units instead of %d ", chains, static_cast<int>(rows.size())));
  for (auto& row : rows) in.Reals(row, n);
}
}  // namespace

// With n = 4 and no pore stress, code 2 takes 32 + 32 + 4 + 8 = 76 bytes.
void WriteBinaryIntPoint(int n, int code, int chains, const IntPoint& p, ByteWriter& out) {
  WriteVector(out, p.strain, n);
  WriteVector(out, p.stress, n);
  // The flag tells the reader whether n pore values follow, since a point may have none.
  out.Int(p.stress_pore.empty() ? 0 : 1);
  if (!p.stress_pore.empty()) WriteVector(out, p.stress_pore, n);
  switch (code) {
    case 1:
      break;
    case 2:
      out.Real(p.visco_state[0]);
      break;
    case 3:
      WriteRows(out, p.strain_mu, chains, n);
      WriteVector(out, p.strain_cr, n);
      break;
    case 4:
    case 5:
      WriteRows(out, p.stress_mu, chains, n);
      if (code == 5) {
        out.Real(p.visco_state[1]);
        out.Real(p.visco_state[2]);
      }
      WriteVector(out, p.strain_cr, n);
      break;
    // Codes 6 to 9 share the plastic state at the start and strain_pl at the end; the parameters
    // between them differ by code, and code 9 has a third plastic value.
    case 6:
    case 7:
    case 8:
    case 9:
      out.Real(p.plastic_state[0]);
      out.Real(p.plastic_state[1]);
      if (code == 9) out.Real(p.plastic_state[2]);
      out.Int(p.state);
      if (code == 6) {
        out.Real(p.mises_state[0]);
        out.Real(p.mises_state[1]);
      } else if (code == 7) {
        out.Real(p.bulk_modulus);
        out.Real(p.friction_angle);
        out.Real(p.precons_pressure);
      } else if (code == 8) {
        out.Real(p.void_ratio);
        out.Real(p.cohesion);
        out.Real(p.friction_angle);
        out.Real(p.dilatancy_angle);
      } else {
        out.Real(p.cohesion);
        out.Real(p.friction_angle);
        out.Real(p.dilatancy_angle);
        out.Real(p.joint_angle);
      }
      WriteVector(out, p.strain_pl, n);
      break;
    default:
      FE_STOP(Format("Function WriteBinaryIntPoint() : mat_law = %d is not supported ", code));
  }
}

void ReadBinaryIntPoint(int n, int code, IntPoint& p, ByteReader& in) {
  // Checked before anything is read, so the default branch below stands for codes 6 to 9 only.
  if (code < 1 || code > 9) FE_STOP(Format("Function ReadBinaryIntPoint() : mat_law = %d is not supported ", code));
  in.Reals(p.strain, n);
  in.Reals(p.stress, n);
  const std::int32_t pore = in.Int();
  if (pore != 0 && pore != 1) FE_STOP(Format("Function ReadBinaryIntPoint() : invalid pore stress flag %d ", pore));
  // Without the flag, stress_pore keeps what the point already had.
  if (pore) in.Reals(p.stress_pore, n);
  switch (code) {
    case 1:
      break;
    case 2:
      p.visco_state[0] = in.Real();
      break;
    case 3:
      ReadRows(in, p.strain_mu, n);
      in.Reals(p.strain_cr, n);
      break;
    case 4:
    case 5:
      ReadRows(in, p.stress_mu, n);
      if (code == 5) {
        p.visco_state[1] = in.Real();
        p.visco_state[2] = in.Real();
      }
      in.Reals(p.strain_cr, n);
      break;
    default:
      p.plastic_state[0] = in.Real();
      p.plastic_state[1] = in.Real();
      if (code == 9) p.plastic_state[2] = in.Real();
      p.state = in.Int();
      if (code == 6) {
        p.mises_state[0] = in.Real();
        p.mises_state[1] = in.Real();
      } else if (code == 7) {
        p.bulk_modulus = in.Real();
        p.friction_angle = in.Real();
        p.precons_pressure = in.Real();
      } else if (code == 8) {
        p.void_ratio = in.Real();
        p.cohesion = in.Real();
        p.friction_angle = in.Real();
        p.dilatancy_angle = in.Real();
      } else {
        p.cohesion = in.Real();
        p.friction_angle = in.Real();
        p.dilatancy_angle = in.Real();
        p.joint_angle = in.Real();
      }
      in.Reals(p.strain_pl, n);
      break;
  }
}

}  // namespace velt::fesolver
