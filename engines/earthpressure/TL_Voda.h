#pragma once
// The groundwater of a retaining-structure stage: none at the structure, a level behind it,
// levels behind and in front over an impermeable or a permeable subsoil (the latter with seepage
// around the structure), or pore pressures given as two polygons of (depth, pressure). Depths
// run downwards from the structure's top; a negative depth is a level above the top. Water weighs
// 10 kN/m3.
//
// Each stage owns one and it owns its two pore-pressure rows. Main thread only.

#include "FClasses.h"
#include "KVEntryRange.h"
#include "QL_RadaBodu.h"
#include "QL_ReportItem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The report-text unit of the water and its base-id variable;
// its texts: VodaCzechTexts().
inline constexpr char kVodaTextUnit[] = "OBI_TL_VODA_PAS";
extern std::int32_t VodaTextBase;

class TTLVoda : public TVeltObject, public TQLReportItem {
  VELT_CLASS(TTLVoda)
  TTLVoda();

  static constexpr std::int32_t kVersion = 0;
  // The range of the water levels behind and in front of the structure [m], which their entries
  // take; the reader refuses a job holding a level outside it.
  static constexpr velt::TEntryRange kHladinaRange{-1000, 1000};
  // A value an analysis writes into the water (the seepage gradient, the reduction of the unit
  // weight): unset, or a number within a pressure's bound. The reader refuses a job holding another.
  static bool ComputedValueWithinLimit(double Value);

  // Typ.
  static constexpr std::int32_t kBezVody = 0;
  static constexpr std::int32_t kProudeni = 1;      // levels behind and in front, permeable subsoil
  static constexpr std::int32_t kZaKonstrukci = 2;  // level behind only
  static constexpr std::int32_t kNepropustne = 3;   // levels behind and in front, impermeable subsoil
  static constexpr std::int32_t kPorovyTlak = 4;    // pore pressures given by polygons

  static constexpr double kGamaW = 10.0;  // unit weight of water [kN/m3]

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  // The defaults, both rows emptied.
  void Reset() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  std::unique_ptr<TTLVoda> CloneVoda() const;

  // The water standing above the structure's top as a force F = 10 d^2 / 2 [kN/m] and its moment
  // M = (|d| / 3 + min(b, c)) F, with b and c the heights of the levels in front and behind above
  // the top and d = c - b (used by the sheeting-design program).
  void WaterAboveTop(double& F, double& M) const;

  std::int32_t Rezerva = 0;
  std::int32_t Typ = kBezVody;
  double HladinaZa = 1.0;     // depth of the level behind (types 1 to 3)
  double HladinaPred = 1.0;   // depth of the level in front (types 1 and 3)
  double Gradient = 0.0;      // hydraulic gradient of type 1; the stage computation sets it
  double NasyceniZa = 1.0;    // depth of full saturation behind (type 4)
  double NasyceniPred = 1.0;  // depth of full saturation in front (type 4)
  double RedukceTihy = 0.0;   // reduction of the soil's unit weight in front (type 4) [kN/m3]
  std::unique_ptr<TQLRadaBodu> PorTlakPred;  // (depth, pressure) in front, type 4
  std::unique_ptr<TQLRadaBodu> PorTlakZa;    // (depth, pressure) behind, type 4

 private:
  void WriteReport(velt::report::IVeltVystup* Doc) const;
  void WriteRow(velt::report::IVeltVystup* Doc, const TQLRadaBodu& Row, std::int32_t Heading,
                std::int32_t Missing) const;
};

namespace velt::tl {
// The hydraulic gradient of the seepage around a structure of height H at the distance X from its
// foot: 0 unless the water is of the seepage type. With h1 the level behind, h2 the level in
// front, d = h2 - h1, e = max(min(H, H - h1), 0) and f = max(min(X, H - h2), 0) the seepage path
// is 2f + e for d >= 0 and 2e + f otherwise; a path shorter than 0.001 gives 0.
double SeepageGradient(const TTLVoda& Voda, double H, double X);
}  // namespace velt::tl

// The report texts of the unit in the Czech report module, by their number from 1.
const std::vector<std::string>& VodaCzechTexts();
