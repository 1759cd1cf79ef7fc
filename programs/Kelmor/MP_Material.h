#pragma once
// The micropile's materials: the grout, entered as a concrete, and the steel of the tube, both
// objects of the material component made from the catalogue by the application's country or
// replaced by the material frame. Owned by the document; main thread only.

#include "MP_Texts.h"
#include "ComPtr.h"
#include "MP_Zaznam.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr char kMPMaterialTextUnit[] = "OBI_MP_MATERIAL_PAS";
extern std::int32_t MPMaterialTextBase;

class TMPMaterial : public TMPZaznam {
  VELT_CLASS(TMPMaterial)
  // The country's default concrete and steel.
  TMPMaterial();

  // The two shared fields only; the materials stay.
  void SetDefaults() { ResetZaznam(); }
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void WriteOutput(velt::report::IVeltVystup& Doc) const override;

  velt::com::ComPtr<velt::com::IUnknown> Beton;  // the grout (IMaterialBase, IBeton)
  velt::com::ComPtr<velt::com::IUnknown> Ocel;   // the tube's steel (IMaterialBase, IOcel)

 protected:
  std::string OwnText(std::int32_t N) const override;
};
