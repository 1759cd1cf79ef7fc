#pragma once
// The reinforcement design of the plate: per mesh node one record for every macro-element that
// holds the node (its design moments in the two reinforcement directions, the bending
// reinforcement of both faces, the shear reinforcement and the flags of what could not be
// designed), the extremes over all records, the design at an arbitrary point and the texts of the
// design quantities. The design uses the extreme sets of the model's combinations.
//
// The wait cursor and the progress of a whole design go through hooks that the program sets; the
// model calls no window. Used on the main thread only.

#include "FClasses.h"
#include "XYPoints.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velt::units {
class IFU_Base;
}

namespace velt::plate {

class TDSData;
class TDSMakroprvek;

// Flag bits of a design record.
inline constexpr std::uint16_t kDimNotDesignable1 = 0x1;
inline constexpr std::uint16_t kDimNotDesignable2 = 0x2;
inline constexpr std::uint16_t kDimTop1Raised = 0x4;
inline constexpr std::uint16_t kDimBottom1Raised = 0x8;
inline constexpr std::uint16_t kDimTop2Raised = 0x10;
inline constexpr std::uint16_t kDimBottom2Raised = 0x20;
inline constexpr std::uint16_t kDimShearExceeded = 0x40;
inline constexpr std::uint16_t kDimStirrups = 0x80;
inline constexpr std::uint16_t kDimNoConcrete = 0x100;
// A point outside the mesh: both directions and the shear undesigned.
inline constexpr std::uint16_t kDimOutside = 0x43;

// Moments [kNm/m], areas [mm²/m], ratios [%], shear forces [kN/m].
struct TDSDimenzaceRec {
  std::int32_t NodeIndex = -1;
  TDSMakroprvek* Macro = nullptr;
  std::int32_t MacroIndex = -1;  // the stored position until ResolveMacros
  double M1Min = 0, M1Max = 0, M2Min = 0, M2Max = 0;
  double AsTop1 = 0, AsBottom1 = 0, AsTop2 = 0, AsBottom2 = 0;
  double RhoTop1 = 0, RhoBottom1 = 0, RhoTop2 = 0, RhoBottom2 = 0;
  double Vc = 0, Vmax = 0, Vd = 0, Asw = 0;
  std::uint16_t Flags = 0;
};

// The value text of a quantity (codes 17 to 32) with the number format of its unit: "[N]" where
// its direction or the shear was not designed, a trailing "*" where the area was raised to the
// minimum. Another code is internal error "DS_OtherUtils" 2; the unit text of another code 3.
std::string DesignValueText(const TDSDimenzaceRec& R, std::int32_t Code);
std::string DesignUnitText(std::int32_t Code);
// The value of a quantity (codes 17 to 32) in the record; false where its direction or the shear
// was not designed. Another code is internal error "DS_OtherUtils" 2.
bool DesignCodeValue(const TDSDimenzaceRec& R, std::int32_t Code, double& Value);
// The unit of a quantity (codes 17 to 32); another code is internal error "DS_OtherUtils" 2.
units::IFU_Base* DesignUnit(std::int32_t Code);
// Zeroes the values of what was not designed.
void ClearUndesignedValues(TDSDimenzaceRec& R);

// What the program shows while the whole plate is designed; every member may be empty.
struct TDesignProgress {
  std::function<void(const std::string&)> Text;
  std::function<void(std::int32_t)> Maximum;
  std::function<void(std::int32_t)> Position;
};
// The wait cursor around a whole design, set by the program (empty: nothing shown).
struct TBusyHooks {
  std::function<void()> Begin;
  std::function<void()> End;
};
TBusyHooks& PlateBusyHooks();

class TDSVysledkyDimenzace : public TVeltObject {
  VELT_CLASS(TDSVysledkyDimenzace)
  TDSVysledkyDimenzace() = default;
  explicit TDSVysledkyDimenzace(TDSData* AModel) : Model(AModel) {}

  static constexpr std::int32_t kVersion = 2;
  static constexpr std::int32_t kRecordVersion = 1;

  // Per mesh node its records, the head first; the pairs of the extremes in the order M1Min,
  // M1Max, M2Min, M2Max, AsTop1, AsBottom1, AsTop2, AsBottom2, RhoTop1, RhoBottom1, RhoTop2,
  // RhoBottom2, Vd, Asw, each (Min, Max).
  struct TPair {
    double Min = 0, Max = 0;
  };

  void Clear();
  // Designs every (node, macro-element) pair of the mesh once. Answers true.
  bool ComputeAll(const TDesignProgress* Progress = nullptr);
  // Designs one record at P (the node's own forces for Node >= 0, else forces interpolated in the
  // element). False, with flags 0x43, when P lies in no mesh element.
  bool ComputeRecord(const TXYPt& P, TDSDimenzaceRec& R, TDSMakroprvek* Macro, std::int32_t Element,
                     std::int32_t Node) const;
  const TDSDimenzaceRec* FindRecord(std::int32_t Node, const TDSMakroprvek* Macro) const;
  // The records at P: those of a mesh node lying there, else one computed at P. False with none
  // outside the mesh.
  bool RecordsAt(const TXYPt& P, std::vector<TDSDimenzaceRec>& Records, std::int32_t Element = -1) const;
  // The text of a quantity at a node (several macro-elements joined as "M%d %s;" without the last
  // ";") or at a point; with the unit, "%s [%s]".
  std::string NodeText(std::int32_t Code, std::int32_t Node, bool WithUnit, std::int32_t Element = -1) const;
  std::string PointText(std::int32_t Code, const TXYPt& P, bool WithUnit) const;
  // Turns the stored macro-element positions into the model's macro-elements (a position outside
  // the list is EReadError).
  void ResolveMacros();

  // Version 2 with record version 1: the record count is written as 0 and patched afterwards.
  // Reading checks every count and index against the bytes and (with a model) the mesh.
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  TDSData* Model = nullptr;  // not owned, not stored
  bool Computed = false;
  std::vector<std::vector<TDSDimenzaceRec>> NodeRecords;
  TPair Pairs[14];
};

void RegisterDesignClasses();

}  // namespace velt::plate
