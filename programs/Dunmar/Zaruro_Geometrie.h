#pragma once
// The blocks of a zaruro wall, stacked from the bottom (the first block of the list) to the top
// (the last). Each block has a width, a height, the step of its front face behind the front face
// of the block below, a fill material and, optionally, a mesh overlapping into the backfill. The
// list derives every block's corners from these numbers and the wall's inclination, checks the
// two construction rules and writes the block table into the report.
//
// Coordinates: x towards the backfill, y downward; the origin is the top corner of the back face
// of the top block before the wall is inclined (the inclination turns the blocks about it).
// Main thread only.

#include "QL_ReportItem.h"
#include "QL_Units.h"
#include "TL_WallProgram.h"
#include "WRSystem.h"
#include "XYPoints.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TZaruroMaterial;

inline constexpr char kZaruroGeometrieTextUnit[] = "OBI_ZARURO_GEOMETRIE_PAS";
extern std::int32_t ZaruroGeometrieTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& ZaruroGeometrieCzechTexts();

// The text of a broken construction rule.
inline constexpr char kZaruroRulesBroken[] = "Byly porušeny konstrukční zásady!\rOpravte zadání geometrie!";

class TZaruroBlok : public TVeltObject {
  VELT_CLASS(TZaruroBlok)
  TZaruroBlok() { Reset(); }

  static constexpr std::int32_t kVersion = 0;
  // The ranges of the block's numbers, which the block dialog, the dimensions on the drawing and
  // the reader take alike: a width and a height from 5 cm, a step from 0, and the overlapping
  // mesh's anchorage length and bearing capacity above 0, each within what a drawing can show.
  // A block without the mesh keeps its anchorage and capacity for when it is switched on again,
  // 0 where they were never given.
  static constexpr velt::TEntryRange kSideRange = velt::tl::kShapeDimensionRange;
  static constexpr velt::TEntryRange kStepRange{0, kSideRange.Max};
  static constexpr velt::TEntryRange kKotveniRange{0, kSideRange.Max, false};
  static constexpr velt::TEntryRange kUnosnostRange{0, velt::kPressureLimit, false};

  void Reset() override;
  // Refuses, with the read error, a number outside its range and a corner that is no number.
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // The stream copy, with the same material.
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;

  std::uint8_t Flags = 0;
  double Sirka = 2.0;     // width [m]
  double Vyska = 0.6;     // height [m]
  double Odstup = 0.0;    // step of the front face behind the block below [m] (not for block 1)
  double Kotveni = 0.0;   // anchorage length of the overlapping mesh [m]
  double Unosnost = 0.0;  // bearing capacity of the overlapping mesh in the soil [kN/m2]
  bool PresahSite = false;  // the mesh overlaps into the backfill
  // Computed corners: left (front) and right (back), bottom and top.
  TXYPt BodLD{0, 0}, BodLH{0, 0}, BodPD{0, 0}, BodPH{0, 0};
  TXYPt Rezerva1{0, 0}, Rezerva2{0, 0};  // stored, not used
  TXYPt BodKotveni{0, 0};                // computed end of the mesh anchorage
  // Not stored (the document stores its index); not owned.
  TZaruroMaterial* Material = nullptr;
  // The material index read with the document, until the document resolves it (-1 none).
  std::int32_t MaterialIndex = -1;
};

class TZaruroBlokList : public TWRCollection, public TQLReportItem {
  VELT_CLASS(TZaruroBlokList)
  TZaruroBlokList() { SetBaseIndex(1); }

  static constexpr std::int32_t kVersion = 1;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void Clear() override;
  // The stream copy; every copied block keeps the material of the block at its index.
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;
  std::unique_ptr<TZaruroBlokList> CloneList() const;

  TZaruroBlok* GetBlok(std::int32_t Index) const { return static_cast<TZaruroBlok*>(GetItem(Index)); }

  // Bod and the corners of every block from the numbers and the inclination.
  void BuildGeometry();
  // The construction rules: no block higher than 1.2 m, no step larger than the height of the
  // block below. Text becomes the rules message when one is broken, empty otherwise; Output (may
  // be nil) receives the report lines.
  void CheckRules(velt::report::IVeltVystup* Output, std::string& Text) const;
  // The block table, the totals and, when a rule is broken, the rules report.
  void WriteReport(velt::report::IVeltVystup* Output) const;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  double Sklon = 0.0;      // inclination of the whole wall [deg]
  double Vyska = 0.0;      // total height, computed by the document
  TXYPt Bod{0, 0};         // front edge of the base before rotation, computed
  bool RezimBloky = false;  // edit mode of the wall-shape frame

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};
