#pragma once
// Rectangular area surcharges in plan around the foundation of the settlement-based programs
// (pile, spread footing, micropile): a centre, two sides, a rotation, a magnitude and a depth. The
// corners are derived (ComputeCorners) whenever a stage adds or changes a surcharge. Every stage
// of the settlement document owns one list. Main thread only.

#include "KVEntryRange.h"
#include "QL_ItemList.h"
#include "QL_Units.h"
#include "gg_geom.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr char kSedPritizeniTextUnit[] = "OBI_SED_PRITIZENI_PAS";
extern std::int32_t SedPritizeniTextBase;

class TSedPritizeni : public TVeltObject {
  VELT_CLASS(TSedPritizeni)
  TSedPritizeni() { SetDefaults(); }

  static constexpr std::int32_t kVersion = 0;
  // What the surcharge's fields take, and its reader too: the centre anywhere within the length's
  // bound; the sides are lengths (one of 0 loads nothing, a negative one is no rectangle); the
  // magnitude a pressure; the rotation up to a right angle; the depth within a structure's
  // dimension either way. The corners derived from them are numbers.
  static constexpr velt::TEntryRange kStredRange{-velt::kLengthLimit, velt::kLengthLimit};
  static constexpr velt::TEntryRange kRozmerRange{0, velt::kMaxFieldLength, false, true};
  static constexpr velt::TEntryRange kVelikostRange{0, velt::kPressureLimit};
  static constexpr velt::TEntryRange kNatoceniRange{0, 90};
  static constexpr velt::TEntryRange kHloubkaRange{-velt::kMaxFieldLength, velt::kMaxFieldLength};
  // Bits of Flags: states the drawing layer keeps.
  static constexpr std::uint8_t c_SedPritizeniFocus = 1u << 0;
  static constexpr std::uint8_t c_SedPritizeniSelect = 1u << 1;
  static constexpr std::uint8_t c_SedPritizeniToDelete = 1u << 2;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  virtual void SetDefaults();

  std::uint8_t Flags = 0;
  std::string Nazev;
  velt::TXYPt Stred{0, 0};  // centre in plan [m]
  double RozmerX = 0;       // side along x before the rotation [m]
  double RozmerY = 0;       // side along y before the rotation [m]
  double Natoceni = 0;      // rotation about the centre, counter-clockwise [deg]
  double Velikost = 0;      // [kN/m2]
  double Hloubka = 0;       // depth of action [m]
  std::array<velt::TXYPt, 4> Rohy{};  // corners: (-a, +b), (-a, -b), (+a, +b), (+a, -b), rotated
};

// The corners of the rectangle, rotated about its centre.
void ComputeCorners(TSedPritizeni& Surcharge);

class TSedPritizeniList : public TQLItemList<TSedPritizeni> {
  VELT_CLASS(TSedPritizeniList)
  TSedPritizeniList() {
    SetBaseIndex(1);
    Clear();
  }
  // The report table; nothing for an empty list.
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
};

const std::vector<std::string>& SedPritizeniCzechTexts();
