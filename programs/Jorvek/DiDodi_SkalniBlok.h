#pragma once
// The rock wedge of a rock-slope stage: a tetrahedron ABCD sliding on the faces ABC (slip plane 1)
// and ACD (slip plane 2) along their line of intersection AC, with the rock's unit weight, the
// planes' strength and the surcharges. It checks its own geometry before an analysis and writes
// its part of the report. Owned by the stage; main thread only.

#include "FClasses.h"
#include "QL_ReportItem.h"
#include "QL_Units.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr char kDiDodiSkalniBlokTextUnit[] = "OBI_DIDODI_SKALNIBLOK_PAS";
extern std::int32_t DiDodiSkalniBlokTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& DiDodiSkalniBlokCzechTexts();
// The Czech texts of the wedge's drawing (its two view titles and the point names), text n at
// index n - 1; the drawing registers them as the unit "OBI_DIDODIZ_SKALNIBLOK_PAS".
const std::vector<std::string>& DiDodiZSkalniBlokCzechTexts();

class TDiDodiSkalniBlok : public TVeltObject, public TQLReportItem {
  VELT_CLASS(TDiDodiSkalniBlok)
  TDiDodiSkalniBlok();

  static constexpr std::int32_t kVersion = 0;
  // The ranges the block's entries take; the reader refuses a job holding a value outside one.
  static constexpr velt::TEntryRange kBodRange{-velt::kLengthLimit, velt::kLengthLimit};
  static constexpr velt::TEntryRange kGamaRange{0, 100};
  static constexpr velt::TEntryRange kFiRange{0, 80};
  static constexpr velt::TEntryRange kCRange{0, 10000};
  static constexpr velt::TEntryRange kFRange{0, velt::kForceLimit};
  static constexpr velt::TEntryRange kAlfaFRange{-360, 360};
  static constexpr velt::TEntryRange kFHRange{-velt::kForceLimit, velt::kForceLimit};

  void Reset() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // True when all twelve coordinates are given.
  bool JeGeometrieZadana() const;
  // The geometry rules in their order; the first that fails gives its report text in Text.
  bool KontrolaGeometrie(std::string& Text) const;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;

  enum { X = 0, Y = 1, Z = 2 };
  using TBod = std::array<double, 3>;  // x, y, z [m]; not given until entered

  std::int32_t Rezerva = 0;
  TBod A, B, C, D;
  double Gama = 20.0;       // unit weight of the rock [kN/m3]
  double Fi1 = 30.0;        // friction on plane 1 [deg]
  double Fi2 = 30.0;        // friction on plane 2 [deg]
  double C1 = 10.0;         // cohesion on plane 1 [kPa]
  double C2 = 10.0;         // cohesion on plane 2 [kPa]
  double F = 0.0;           // surcharge in the line of dip [kN]
  double AlfaF = 0.0;       // its angle from the horizontal [deg]
  double FH = 0.0;          // horizontal surcharge [kN]
  double DalsiUhel = 40.0;  // printed with the parameters; no computation reads it
};
