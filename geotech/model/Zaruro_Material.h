#pragma once
// The materials of the zaruro-wall program: the fill (unit weight, friction angle, cohesion) and
// the mesh (strength, joint capacity, spacing of the cross members).

#include "QL_ItemList.h"

#include <vector>

inline constexpr char kZaruroMaterialTextUnit[] = "OBI_ZARURO_MATERIAL_PAS";
extern std::int32_t ZaruroMaterialTextBase;

class TZaruroMaterial : public TVeltObject {
  VELT_CLASS(TZaruroMaterial)
  TZaruroMaterial() { SetDefaults(); }
  static constexpr std::int32_t kVersion = 0;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  virtual void SetDefaults();

  std::uint8_t Flags = 0;
  std::string Nazev;
  double Gama = 20.0;       // fill unit weight [kN/m3]
  double Fi = 30.0;         // fill friction angle [deg]
  double C = 0;             // fill cohesion [kPa]
  double Pevnost = 40.0;    // mesh strength [kN/m]
  double Spoj = 40.0;       // joint capacity [kN/m]
  double Rozestup = 1.0;    // spacing of the cross members [m]
};

class TZaruroMaterialList : public TQLItemList<TZaruroMaterial> {
  VELT_CLASS(TZaruroMaterialList)
  TZaruroMaterialList() {
    SetBaseIndex(1);
    Clear();
  }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
};

const std::vector<std::string>& ZaruroMaterialCzechTexts();
