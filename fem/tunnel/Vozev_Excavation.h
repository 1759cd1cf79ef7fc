#pragma once
// Excavations and the per-region tunnel loads of a phase.
//
// An excavation is a set of model regions removed together; in each phase it takes a percentage
// of its unloading, and copies in the following phases continue it until the percentages add up
// to 100 %. The copies are separate objects chained by `Next` and `Prev`; the links are not in the
// items' streams (the tunnel document stores them as indexes).
//
// A `TVozevOblast` holds one region's change of swelling pressure and of temperature in one phase;
// the phase keeps one per region of the model topology, in region order.

#include "HXOPoly.h"
#include "KVEntryRange.h"
#include "KVTypes.h"
#include "QL_Units.h"
#include "Vozev_Lists.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "Vozev_Texts.h"

class TVozevFaze;

inline constexpr char kVozevExcavationTextUnit[] = "OBI_VOZEV_EXCAVATION_PAS";
inline constexpr char kVozevOblastiTextUnit[] = "OBI_VOZEV_OBLASTI_PAS";
extern std::int32_t VozevExcavationTextBase;
extern std::int32_t VozevOblastiTextBase;

// Members of the excavation's one-byte state set (bit numbers).
enum TExcavationFlag : std::uint8_t {
  c_ExcavationFocus = 0,
  c_ExcavationSelect = 1,
  c_ExcavationToDelete = 2,
  c_ExcavationDummy1 = 3,
  c_ExcavationDummy2 = 4,
  c_ExcavationDummy3 = 5,
};

// Stream level: version 0, `Flags` (raw byte), `Name`, `Number`, `Fraction`, then `Regions`,
// `BoundaryEdges` and `Outline` as nested objects.
class TVozev_Excavation : public TVeltObject {
  VELT_CLASS(TVozev_Excavation)
  TVozev_Excavation();

  std::uint8_t Flags = 0;
  TVozev_Excavation* Next = nullptr;  // the copy in the following phase; not stored here
  TVozev_Excavation* Prev = nullptr;  // the copy in the preceding phase; not stored here
  std::string Name;
  std::int32_t Number = -1;
  double Fraction = 100.0;  // percent of the unloading taken in this phase
  // The share its entry takes, and the reader with it. A continuation's entry takes no more than
  // what its predecessors left, but the program lets an earlier share change under it: its reader
  // holds it to the whole range.
  static constexpr velt::TEntryRange kFractionRange{0, 100};
  std::unique_ptr<TLongintList> Regions;        // 0-based model regions
  std::unique_ptr<TLongintList> BoundaryEdges;  // topology edges of the outline
  std::unique_ptr<velt::THXPolygon> Outline;

  virtual void SetDefaults();
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // `Fraction` and that of every predecessor reached through `Prev`.
  double CumulativeFraction() const;
  // Complete when the cumulative fraction exceeds 100 or equals it at the percentage format's
  // precision (two decimals); Remaining is then 0, else 100 minus the cumulative fraction.
  bool IsComplete(double& Remaining) const;
  bool IsComplete() const {
    double remaining = 0;
    return IsComplete(remaining);
  }
  // The region numbers (index + 1) joined by ","; without regions the report's or the screen's
  // text for none.
  std::string RegionText(bool Report) const;
  bool ContainsRegion(std::int32_t Region) const;
  std::vector<std::int32_t> RegionList() const;
  // Copies the state byte, name, regions, boundary edges and outline (not the fraction, number
  // or links) from Source.
  void CopyShape(const TVozev_Excavation& Source);
};

// The excavations of one phase, index base 0; the report writes the excavation table.
class TVozev_ExcavationList : public TVozevItemList<TVozev_Excavation> {
  VELT_CLASS(TVozev_ExcavationList)
  TVozev_ExcavationList() { Clear(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
};

// Stream level: version 0, `Flags` (raw byte), the five doubles, the four booleans and the int32,
// all in field order.
class TVozevOblast : public TVeltObject {
  VELT_CLASS(TVozevOblast)
  TVozevOblast() { SetDefaults(); }

  // The changes the region dialog's fields take, which the reader holds a region's data to: a
  // swelling pressure within a pressure's bound (10^6 kPa), a temperature within a fire's, either
  // way; 0 where the region takes none. The reserves pass through as they came.
  static constexpr velt::TEntryRange kZmenaBobtnaniRange{-velt::kPressureLimit, velt::kPressureLimit};
  static constexpr velt::TEntryRange kZmenaTeplotyRange{-1000, 1000};

  std::uint8_t Flags = 0;
  double Rezerva1 = 100.0;       // carried and stored
  double SwellingChange = 0.0;   // kPa, change in this phase
  double Rezerva2 = 0.0;         // carried and stored
  double TemperatureChange = 0;  // °C, change in this phase
  double Rezerva3 = 10.0;        // carried and stored
  bool Swelling = false;
  bool Rezerva4 = false;
  bool Heating = false;
  bool Rezerva5 = false;
  std::int32_t Rezerva6 = 0;

  virtual void SetDefaults();
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
};

// One `TVozevOblast` per model region, in region order; the owner phase (set by the phase, not
// stored) gives the report its soils and accumulated values.
class TVozevOblastiList : public TVozevItemList<TVozevOblast> {
  VELT_CLASS(TVozevOblastiList)
  TVozevOblastiList() { Clear(); }
  explicit TVozevOblastiList(TVozevFaze* AOwner) : Owner(AOwner) { Clear(); }

  TVozevFaze* Owner = nullptr;

  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
};


// A number in the two-decimal formats of the tunnel quantities (percent, unit weight, stress,
// temperature), with the point as the decimal separator and no blanks.
std::string VozevNumber(double Value);
