#pragma once
// The state of one integration point: position, strain and stress vectors, the extra vectors of
// the creep and plastic laws and the scalar history that the material models update.

#include <vector>

#include "Binary.h"

namespace velt::fesolver {

struct Material;
struct ElementDefinition;

// Bit 3 of IntPoint::state: the elastic matrix uses the loading modulus.
inline constexpr int kLoadingModulus = 8;

struct IntPoint {
  double x = 0, y = 0, z = 0;
  double weight = 0;
  std::vector<double> strain, dstrain, strain_pl, stress, stress_in, stress_pore, dstress_pore,
      strain_cr, dstress_cr;
  std::vector<std::vector<double>> strain_mu, stress_mu;
  double visco_state[3] = {};
  double mises_state[2] = {};
  double void_ratio = 0, cohesion = 0, bulk_modulus = 0, friction_angle = 0, dilatancy_angle = 0,
         precons_pressure = 0, joint_angle = 0;
  double plastic_state[3] = {};
  int state = kLoadingModulus;
  int extra = 0;
  // Bit 0x20: the point lies on the positive side of a crack.
  int flags = 0;
};

// Zeroes the vectors the point has and its history; state back to 8.
void ResetIntPoint(IntPoint& point, int chain_count, int n);
// Allocates what the material's law needs (kept where it exists already). `k0_procedure`: the
// run's solution method is the K0 procedure, whose gravity loading sets the bulk modulus.
void InitIntPointState(IntPoint& point, const ElementDefinition& definition, const Material& material,
                       bool k0_procedure);

// The point's piece of the restart and step files; `code` is the element's restart code of its
// material law (MatLawToCode), `chains` the material's chain count. Reading a count that differs
// from the chains the point holds, or a code without a layout, ends the run.
void WriteBinaryIntPoint(int n, int code, int chains, const IntPoint& point, ByteWriter& out);
void ReadBinaryIntPoint(int n, int code, IntPoint& point, ByteReader& in);

}  // namespace velt::fesolver
