#pragma once
// The rheological chains of the viscoelastic laws: the fixed retardation and relaxation times
// and chain moduli, the incremental modulus of a Kelvin or Maxwell chain over the present time
// step, the current shear modulus of a Leonov point, and whether the moduli changed enough
// between load steps to need a new stiffness matrix.

namespace velt::fesolver {

struct Element;
struct IntPoint;
struct Material;

// Fills the time grid and the chain times of a Kelvin, Maxwell or Leonov material and sizes its
// chain moduli; writes into arrays the material has already.
void PrepareViscoelasticChains(Material& material);
// Writes the fixed chain moduli of the material's law when the material asks for them.
void GetDirichletModuli(Material& material);
// The Kelvin or Maxwell incremental modulus for the problem's present time and step.
void GetCurrentViscoelasticModulus(Material& material);
// At the start of a load step: refreshes every viscoelastic material of the stage; `changed`
// comes in as the caller's re-assembly request and leaves 1 when the stiffness must be rebuilt.
void UpdateViscoelasticModuli(int& changed);
// The point's current Leonov shear modulus (visco_state[1]) from its time factor visco_state[2].
void GetLeonovShearModulus(const Element& element, IntPoint& point);

}  // namespace velt::fesolver
