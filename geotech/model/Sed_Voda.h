#pragma once
// The water table and the incompressible subsoil of a settlement-based stage: two depths below the
// undisturbed terrain, each with a switch saying whether it is present. The stage cuts its layers
// at the water table; the programs use both depths in their analyses and drawings. Main thread.

#include "FClasses.h"
#include "KVEntryRange.h"
#include "QL_ReportItem.h"
#include "VeltVystup.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr char kSedVodaTextUnit[] = "OBI_SED_VODA_PAS";
extern std::int32_t SedVodaTextBase;

class TSedVoda : public TVeltObject, public TQLReportItem {
  VELT_CLASS(TSedVoda)
  TSedVoda() { SetDefaults(); }

  static constexpr std::int32_t kVersion = 0;
  // The depths' ranges [m], which their entries take: the water table from the surface, the
  // incompressible subsoil below it (its entry shows two decimals, so from 0.01), both within what
  // a drawing can show. The reader refuses a job holding a depth outside one, whether it is in use
  // or not.
  static constexpr velt::TEntryRange kHloubkaHPVRange{0, 1000};
  static constexpr velt::TEntryRange kHloubkaNPRange{0.01, 1000};

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  virtual void SetDefaults();

  std::int32_t Extra = 0;
  bool JeHPV = false;       // a ground-water table exists
  bool JeNP = false;        // an incompressible subsoil exists
  double HloubkaNP = 2.0;   // depth of the incompressible subsoil [m]
  double HloubkaHPV = 1.0;  // depth of the water table [m]
};

const std::vector<std::string>& SedVodaCzechTexts();
// The water layer's captions ("OBI_SEDZ_VODA_PAS"): the water table's, the incompressible subsoil's.
const std::vector<std::string>& SedZVodaCzechTexts();
