#pragma once
// The blocks of a prefabricated wall, stacked from the foot (block 1) to the top (the last
// block). A block has the width of its bottom face, a height, the step by which the block below
// reaches in front of it, its unit weight, the friction and cohesion of the joint under it, and
// the overhangs of its top face at the front and the back. The list derives the corners of every
// block, checks that neighbouring blocks rest on each other and writes the block tables.
//
// Coordinates: x towards the retained soil, y downward; the origin is the top back corner of the
// top block before the wall is inclined. Main thread only.

#include "QL_ReportItem.h"
#include "QL_Units.h"
#include "TL_WallProgram.h"
#include "WRSystem.h"
#include "XYPoints.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kVAdaGeometrieTextUnit[] = "OBI_VADA_GEOMETRIE_PAS";
extern std::int32_t VAdaGeometrieTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& VAdaGeometrieCzechTexts();

class TPZedBlok : public TVeltObject {
  VELT_CLASS(TPZedBlok)
  TPZedBlok() { Reset(); }

  static constexpr std::int32_t kVersion = 0;
  // The ranges of the block's numbers, which the block dialog, the dimensions on the drawing and
  // the reader take alike: a width and a height from 5 cm, the steps either way, each within what
  // a drawing can show; a unit weight a structure can have (a block that weighs nothing holds
  // nothing back), a joint's friction coefficient above 0 up to 1 and its cohesion from 0.
  static constexpr velt::TEntryRange kSideRange = velt::tl::kShapeDimensionRange;
  static constexpr velt::TEntryRange kStepRange{-kSideRange.Max, kSideRange.Max};
  static constexpr velt::TEntryRange kGamaRange = velt::kUnitWeightRange;
  static constexpr velt::TEntryRange kTreniRange{0, 1, false};
  static constexpr velt::TEntryRange kKohezeRange{0, velt::kPressureLimit};

  void Reset() override;
  // Refuses, with the read error, a number outside its range (the joint's step, friction and
  // cohesion may also be left unset) and a corner that is no number.
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // The width of the top face.
  double TopWidth() const { return o1 + b + o2; }

  std::uint8_t Flags = 0;  // bits of TBlokFlag
  double b = 2.0;          // width of the bottom face [m]
  double h = 0.6;          // height [m]
  double k = 0.0;          // how far the block below reaches in front of this block's foot [m]
  double Gama = 20.0;      // unit weight [kN/m3]
  double Treni = 0.533;    // friction coefficient of the joint under the block
  double Koheze = 0.0;     // cohesion of the joint under the block [kPa]
  double o1 = 0.0;         // front overhang of the top face [m]
  double o2 = 0.0;         // back overhang of the top face [m]
  // Corners: P0 front bottom, P1 front top, P2 back bottom, P3 back top; P4, P5 stored only.
  TXYPt P0{0, 0}, P1{0, 0}, P2{0, 0}, P3{0, 0}, P4{0, 0}, P5{0, 0};
};

class TPZedBase;

class TPZedBlokList : public TWRCollection, public TQLReportItem {
  VELT_CLASS(TPZedBlokList)
  TPZedBlokList() { SetBaseIndex(1); }

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void Clear() override;

  TPZedBlok* GetBlok(std::int32_t Index) const { return static_cast<TPZedBlok*>(GetItem(Index)); }

  // P0 to P3 of every block from the dimensions and the inclination.
  void BuildGeometry();
  // Whether neighbouring blocks overlap by 0.05 m at both ends, on the upright wall; Text gets the
  // first bad pair's message, stays empty otherwise.
  void CheckGeometry(std::string& Text) const;
  // The geometry and material tables.
  void WriteReport(velt::report::IVeltVystup* Output) const;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  double Sklon = 0.0;       // inclination of the wall [deg]
  double Vyska = 0.0;       // total height, computed by the document
  TXYPt Bod{0, 0};          // stored only
  bool RezimBloky = false;  // edit mode of the wall-shape frame

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};
