#pragma once
// An own catalogue material for the plate's tests and benchmarks: a concrete (compressive and
// tensile strength) or a reinforcing steel (design tensile and compressive strength, yield), and
// a concrete with its elastic constants for the analysis.

#include "MaterialCatalogue.h"

namespace velt::plate {

inline com::ComPtr<materials::IMaterialBase> PlateOwnMaterial(const materials::OwnMaterialValues& Values) {
  com::ComPtr<com::IUnknown> own = materials::CreateOwnMaterial(Values);
  com::ComPtr<materials::IMaterialBase> m;
  own->QueryInterface(materials::IMaterialBase::iid(), m.PutVoid());
  return m;
}

inline com::ComPtr<materials::IMaterialBase> PlateMaterial(std::int32_t Kind, double Compressive, double Tensile,
                                                           double Yield) {
  materials::OwnMaterialValues v;
  v.kind = Kind;
  v.name = "M";
  v.compressive = Compressive;
  v.tensile = Tensile;
  v.yield = Yield;
  v.modulus = 30000;
  v.shear = v.modulus / 2.4;  // ν 0.2, as the own-material dialog makes it
  return PlateOwnMaterial(v);
}

// A concrete of modulus 30 000 MPa with the given shear modulus and thermal expansion.
inline com::ComPtr<materials::IMaterialBase> PlateElasticConcrete(double Shear, double Alpha = 0) {
  materials::OwnMaterialValues v;
  v.name = "C";
  v.compressive = 25;
  v.tensile = 2.6;
  v.modulus = 30000;
  v.shear = Shear;
  v.alpha = Alpha;
  return PlateOwnMaterial(v);
}

}  // namespace velt::plate
