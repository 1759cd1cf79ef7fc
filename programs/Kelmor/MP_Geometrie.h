#pragma once
// The micropile's geometry: the length from the head to the root, the root's length and diameter,
// the inclination from the vertical and the head's protrusion above the terrain, the outline
// points derived from them, and the steel tube (nil until it is entered). The points lie in the
// drawing frame of the section drawings: y positive downwards, the terrain at y = 0. Owned by the
// document; main thread only.

#include "MP_Texts.h"
#include "ComPtr.h"
#include "MP_Zaznam.h"
#include "QL_Units.h"
#include "TubeSection.h"
#include "XYPoints.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr char kMPGeometrieTextUnit[] = "OBI_MP_GEOMETRIE_PAS";
extern std::int32_t MPGeometrieTextBase;

class TMPGeometrie : public TMPZaznam {
  VELT_CLASS(TMPGeometrie)
  TMPGeometrie();

  // The points in their stored order.
  enum TBod { bH = 0, bA, bB, bC1, bC2, bC3, bC4, kBodu };
  // The ranges the geometry's entries take (and the drawing's dimensions of the same values); the
  // reader refuses a job holding a value outside one.
  static constexpr velt::TEntryRange kLpRange{0.1, 100};
  static constexpr velt::TEntryRange kLkRange{0.1, 100};
  static constexpr velt::TEntryRange kDkRange{0.01, 10};
  static constexpr velt::TEntryRange kAlfaRange{-60, 60};
  static constexpr velt::TEntryRange kXRange{0, 10};

  // The defaults, the points recomputed, no tube.
  void SetDefaults();
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  void WriteOutput(velt::report::IVeltVystup& Doc) const override;

  // Recomputes the points from the lengths: the head H, the root's top A and end B turned about
  // H by the inclination, C1 and C2 beside A and B on the one side of the axis, C3 and C4 on the
  // other, at dk / 2. A head that coincides with A leaves the points as they were.
  void UpdatePoints();

  double Lp = 5.0;    // length from the head to the top of the root [m]
  double Lk = 1.0;    // length of the root [m]
  double Dk = 0.2;    // diameter of the root [m]
  double Alfa = 20.0; // inclination from the vertical [°]
  double X = 1.0;     // protrusion of the head above the terrain [m]
  std::array<TXYPt, kBodu> Body{};
  velt::com::ComPtr<velt::editors::ITubeSection> Trubka;  // nil: not entered

 protected:
  std::string OwnText(std::int32_t N) const override;
};
