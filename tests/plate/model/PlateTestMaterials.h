#pragma once
// An own catalogue material for the plate's tests and benchmarks: a concrete (compressive and
// tensile strength) or a reinforcing steel (design tensile and compressive strength, yield).

#include "MaterialCatalogue.h"

namespace velt::plate {

inline com::ComPtr<materials::IMaterialBase> PlateMaterial(std::int32_t Kind, double Compressive, double Tensile,
                                                           double Yield) {
  materials::OwnMaterialValues v;
  v.kind = Kind;
  v.name = "M";
  v.compressive = Compressive;
  v.tensile = Tensile;
  v.yield = Yield;
  v.modulus = 30000;
  com::ComPtr<com::IUnknown> own = materials::CreateOwnMaterial(v);
  com::ComPtr<materials::IMaterialBase> m;
  own->QueryInterface(materials::IMaterialBase::iid(), m.PutVoid());
  return m;
}

}  // namespace velt::plate
