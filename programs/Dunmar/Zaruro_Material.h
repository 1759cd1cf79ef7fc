#pragma once
// The materials of a zaruro wall: each describes both parts of a block, the stone fill (unit
// weight, friction angle, cohesion) and the wire mesh (tensile strength, spacing of the vertical
// diaphragms, capacity of the connections between mesh panels). The document owns one list and
// every block refers to one of its materials. The list is a report node that writes the fill and
// mesh tables. Main thread only.

#include "QL_ReportItem.h"
#include "WRSystem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kZaruroMaterialTextUnit[] = "OBI_ZARURO_MATERIAL_PAS";
extern std::int32_t ZaruroMaterialTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& ZaruroMaterialCzechTexts();

class TZaruroMaterial : public TVeltObject {
  VELT_CLASS(TZaruroMaterial)
  TZaruroMaterial() { Reset(); }

  static constexpr std::int32_t kVersion = 0;

  void Reset() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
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
class TZaruroMaterialList : public TWRCollection, public TQLReportItem {
  VELT_CLASS(TZaruroMaterialList)
  TZaruroMaterialList() { SetBaseIndex(1); }

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // Frees the materials; the list printed.
  void Clear() override;

  TZaruroMaterial* GetMaterial(std::int32_t Index) const { return static_cast<TZaruroMaterial*>(GetItem(Index)); }
  // The fill and mesh tables; a warning line only when there is no material.
  void WriteReport(velt::report::IVeltVystup* Output) const;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};
