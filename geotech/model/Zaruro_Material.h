#pragma once
// The materials of a zaruro wall: each describes both parts of a block, the stone fill (unit
// weight, friction angle, cohesion) and the wire mesh (tensile strength, spacing of the vertical
// diaphragms, capacity of the connections between mesh panels). The document owns one list and
// every block refers to one of its materials. The list is a report node that writes the fill and
// mesh tables. Main thread only.

#include "KVEntryRange.h"
#include "QL_ItemList.h"

#include <memory>
#include <string>
#include <vector>

inline constexpr char kZaruroMaterialTextUnit[] = "OBI_ZARURO_MATERIAL_PAS";
extern std::int32_t ZaruroMaterialTextBase;

class TZaruroMaterial : public TVeltObject {
  VELT_CLASS(TZaruroMaterial)
  TZaruroMaterial() { SetDefaults(); }
  static constexpr std::int32_t kVersion = 0;
  // The ranges the material dialog's fields take: the fill's unit weight 10 to 30 kN/m3, its
  // friction angle 10 to 89 degrees and cohesion 0 to 100 kPa; the mesh's tensile strength and
  // the connection's capacity above 0 up to 10^4 kN/m (a mesh or a joint of no strength fails
  // every check), the spacing of the diaphragms 0.01 to 100 m. The reader refuses a material
  // holding another.
  static constexpr velt::TEntryRange kGamaRange{10, 30};
  static constexpr velt::TEntryRange kFiRange{10, 89};
  static constexpr velt::TEntryRange kSoudrznostRange{0, 100};
  static constexpr velt::TEntryRange kPevnostRange{0, 10000, false};
  static constexpr velt::TEntryRange kVzdalenostPricekRange{0.01, 100};
  // Refuses, with the read error, a value outside its range.
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  virtual void SetDefaults();
  std::unique_ptr<TZaruroMaterial> CloneMaterial() const;

  std::uint8_t Flags = 0;  // stored, not used
  std::string Nazev;
  double Gama = 20.0;             // unit weight of the fill [kN/m3]
  double Fi = 30.0;               // friction angle of the fill [deg]
  double Soudrznost = 0.0;        // cohesion of the fill [kPa]
  double PevnostSite = 40.0;      // tensile strength of the mesh [kN/m]
  double UnosnostSpoje = 40.0;    // capacity of the connection between mesh panels [kN/m]
  double VzdalenostPricek = 1.0;  // spacing of the vertical diaphragms [m]
};

// The document's materials, from index 1.
class TZaruroMaterialList : public TQLItemList<TZaruroMaterial> {
  VELT_CLASS(TZaruroMaterialList)
  TZaruroMaterialList() {
    SetBaseIndex(1);
    Clear();
  }
  TZaruroMaterial* GetMaterial(std::int32_t Index) const { return GetItem(Index); }
  // The fill and mesh tables; a warning line only when there is no material.
  void WriteReport(velt::report::IVeltVystup* Output) const;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
};

// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& ZaruroMaterialCzechTexts();
