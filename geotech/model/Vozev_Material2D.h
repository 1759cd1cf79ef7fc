#pragma once
// The two-dimensional concrete materials of the tunnel program. The material itself is an object
// of the outside material component, stored as its class id and its own stream (the null id for
// no material). The list counts from 0.

#include "QL_ItemList.h"
#include "Com.h"
#include "ComPtr.h"

#include <vector>
#include "Vozev_Material2DTexts.h"

inline constexpr char kVozevMaterial2DTextUnit[] = "OBI_VOZEV_MATERIALY2D_PAS";
extern std::int32_t VozevMaterial2DTextBase;

class TVozevMaterial2D : public TVeltObject {
  VELT_CLASS(TVozevMaterial2D)
  TVozevMaterial2D() { SetDefaults(); }
  static constexpr std::int32_t kVersion = 0;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  virtual void SetDefaults();
  // The values the materials frame shows, each asked of the material object anew: the name and
  // modulus E_b of the base interface, the strengths R_bd and R_btd of the concrete interface. A
  // material without the interface gives an empty name or 0.
  std::string MaterialName() const;
  double MaterialRbd() const;
  double MaterialRbtd() const;
  double MaterialEb() const;

  std::uint8_t Flags = 0;
  velt::com::ComPtr<velt::com::IUnknown> Material;  // the outside material (IMaterialBase), or none
};

class TVozevMaterialy2DList : public TQLItemList<TVozevMaterial2D> {
  VELT_CLASS(TVozevMaterialy2DList)
  TVozevMaterialy2DList() { Clear(); }
  // The heading with materials; without any the warning line.
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
};

