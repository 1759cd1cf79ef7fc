#pragma once
// The cross-section of a beam of the finite-element model: area, the three second moments of
// area, height, width, a geometry code and a name, in metres. The rectangle of a reinforced-
// concrete beam and the rolled steel I-sections are made here; a section writes itself into its
// beam's stream as a framework object. For the cross-section drawing a section hands over its
// outline (SectionOutline).

#include "ComPtr.h"
#include "FClasses.h"
#include "KVEntryRange.h"
#include "QL_Units.h"
#include "SectionGeometry.h"

#include <cstdint>
#include <memory>
#include <string>

inline constexpr char kPrurezUnit[] = "Brenzo_Prurez";

class TBrenzoPrurez : public TVeltObject {
  VELT_CLASS(TBrenzoPrurez)
  TBrenzoPrurez() = default;

  // Geometry codes: a solid rectangle, a rolled I-section.
  enum : std::int32_t { kObdelnik = 2000, kIProfil = 2100 };

  // A section made by the beam dialog (a rectangle of its b and h, a rolled section of the
  // catalogue) has its values within a structure's: area, second moments and dimensions from 0, the
  // area up to 100 m², the moments within 10^5 m⁴ (the product moment either way), the dimensions
  // up to what a field takes. The reader refuses a section holding another.
  static constexpr velt::TEntryRange kPlochaRange{0, 100};
  static constexpr velt::TEntryRange kMomentRange{0, 1e5};
  static constexpr velt::TEntryRange kDeviacniMomentRange{-1e5, 1e5};
  static constexpr velt::TEntryRange kRozmerRange{0, velt::kMaxFieldLength};

  std::string Nazev;
  std::int32_t KodGeometrie = 0;
  double A = 0;             // [m²]
  double Iy = 0, Iz = 0;    // [m⁴] about the horizontal and the vertical axis
  double Iyz = 0;           // [m⁴] product moment
  double Vyska = 0, Sirka = 0;  // [m]

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
};

// A rectangle of width B and height H ("Obdélník").
std::unique_ptr<TBrenzoPrurez> RectangleSection(double B, double H);
// A rolled steel section of a series by its number within the series (from 1). Series 100 is
// the IPE series from IPE 80 (number 1) to IPE 300 (number 11); anything else gives nothing.
std::unique_ptr<TBrenzoPrurez> SteelSection(std::int32_t Series, std::int32_t Number);

// The outline of a section for the cross-section drawing, in metres about the section's centre:
// the Sirka × Vyska rectangle, or for a rolled I-section of the steel table its flanges, web and
// the four root fillets (clockwise arcs). One element, of the material kind 3 (concrete) for the
// rectangle and 1 (steel) for the I-section, the kinds the material catalogue uses. Nothing for
// another geometry code or an I-section the table does not hold, whose thicknesses are unknown.
velt::com::ComPtr<velt::editors::SectionGeometry> SectionOutline(const TBrenzoPrurez& Section);

// The second moments of area in axes turned by Alpha degrees:
// I1 = Iy cos²a + Iz sin²a + 2 Iyz sin a cos a, I2 = Iy sin²a + Iz cos²a − 2 Iyz sin a cos a,
// I12 = sin a cos a (Iz − Iy) + Iyz (cos²a − sin²a).
void RotateSecondMoments(double& I1, double& I2, double& I12, double Alpha, double Iyz, double Iz, double Iy);
