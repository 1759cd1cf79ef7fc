#pragma once
// The abutment's materials for the allowable-stress design: the body's unit weight, the concrete
// grade (optionally a second grade for the lower part up to a height) and the reinforcing steel.
// The document owns one; the materials frame edits it. Main thread only.

#include "Viziv_Geometrie.h"

inline constexpr char kVizivMaterialTextUnit[] = "OBI_VIZIV_MATERIAL_PAS";
extern std::int32_t VizivMaterialTextBase;
const std::vector<std::string>& VizivMaterialCzechTexts();

class TVizivMaterial : public TVeltObject, public TQLReportItem {
  VELT_CLASS(TVizivMaterial)
  TVizivMaterial();

  static constexpr std::int32_t kVersion = 0;
  // The unit weight's range, which the reader holds it to.
  static constexpr velt::TEntryRange kGamaZdiRange = velt::kUnitWeightRange;
  // The heights the second material may reach: within the section's stem, above its footing.
  static constexpr velt::TEntryRange VyskaRange(const TVizivRez& Rez) {
    return {Rez.k2 + Rez.k3, Rez.k1 + Rez.k2 + Rez.k3};
  }
  // Whatever the section: no stem is taller than its three heights at their largest, and a height
  // the second material does not use still came from its entry.
  static constexpr velt::TEntryRange kVyskaRange{0, 3 * TVizivGeometrie::kRozmerRange.Max};
  static constexpr std::int32_t kSteelTypes = 9;     // TypOceli 0..8
  static constexpr std::int32_t kConcreteRows = 15;  // TypBetonu 0..14 (14: another grade)

  void SetDefaults();
  // A steel type outside 0..8 or a concrete row outside 0..14 is refused (EReadError).
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  VIZIV_REPORT_ITEM_FACE(TVeltObject)
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  // The steel's name; internal error 1 of "Viziv_Material" for a type outside 0..8.
  std::string SteelName() const;
  std::string ConcreteName() const;
  std::string ConcreteName2() const;

  std::int32_t TypBetonu = 0, TypBetonu2 = 0;  // the row chosen in the concrete dialog
  std::int32_t TypOceli = 0;
  std::int32_t TridaBetonu = 80, TridaBetonu2 = 80;
  double Vyska = 3.0;    // material 2 reaches this height above the foundation base [m]
  double GamaZdi = 25.0; // unit weight of the body [kN/m3]
  bool Material2 = false;
};
