#pragma once
// The excavation whose settlement trough the program computes: one circular opening of radius r
// with its crown at depth h below the terrain, or two equal openings side by side at a clear
// distance d, and the elastic parameters of the soil around them. The document owns one; every
// stage and analysis shares it. Main thread only.

#include "KVBackstop.h"
#include "KVEntryRange.h"
#include "QL_ReportItem.h"
#include "VeltVystup.h"
#include "WRSystem.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr char kRodidGeometrieTextUnit[] = "OBI_RODID_GEOMETRIE_PAS";
extern std::int32_t RodidGeometrieTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& RodidGeometrieCzechTexts();

class TRodidGeometrie : public TVeltObject, public TQLReportItem {
  VELT_CLASS(TRodidGeometrie)
  TRodidGeometrie();

  static constexpr std::int32_t kVersion = 0;
  // The ranges the geometry's entries take: the radius, the cover and the distance above 0, from
  // the least a length field of two decimals shows (0.01 m: a thousandth would show as 0.00), the
  // radius within what a drawing can show, the cover and the distance within 45 m; the modulus from
  // 0.01 within a modulus's bound (10^6), Poisson's ratio within 0.01 to 0.49. The reader refuses a
  // job holding a value outside one.
  static constexpr velt::TEntryRange kPolomerRange{0.01, 1000};
  static constexpr velt::TEntryRange kNadloziRange{0.01, 45};
  static constexpr velt::TEntryRange kModulRange{0.01, 1e6};
  static constexpr velt::TEntryRange kNyRange{0.01, 0.49};

  // r 1.5, h 2, d 3, one opening, nu 0.3, E 25 MPa, printed.
  void SetDefaults();
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // The spacing of the two axes, 2r + d.
  double AxisSpacing() const { return 2 * PolomerVyrubu + VzdalMeziVyruby; }

  // A leaf of the report tree: the opening's dimensions and the soil's elastic parameters.
  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  bool JedenOtvor = true;         // one opening; false: two
  double PolomerVyrubu = 1.5;     // radius r [m]
  double MocnostNadlozi = 2.0;    // overburden h above the crown [m]; the axis lies at h + r
  double VzdalMeziVyruby = 3.0;   // clear distance d of two openings [m], kept with one opening
  double Ny = 0.3;                // Poisson's ratio of the soil around the excavation
  double ModulPruz = 25.0;        // modulus of elasticity E [MPa]
};
