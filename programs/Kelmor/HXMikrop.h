#pragma once
// The section check of a micropile's composite cross-section: a steel tube filled with grout under
// an axial force and a bending moment, with the buckling factor of the tube's steel for a given
// buckling length, and the neutral axis of the fully plastic section searched by bisection. The
// result is a utilisation and a verdict, and with a report document the lines of the check.
//
// Lengths are millimetres and forces newtons inside; the caller passes kN, kNm and m. Main thread.

#include "MP_Texts.h"
#include "Com.h"
#include "VeltVystup.h"

#include <cstdint>
#include <string>
#include <vector>

inline constexpr char kHXMikropTextUnit[] = "OBI_HXMIKROP_PAS";
extern std::int32_t HXMikropTextBase;

// What one check found.
struct THXMikropResult {
  double A = 0;       // area of the ideal section [m²]: grout divided by n = Es / Eb, plus the steel
  double I = 0;       // its second moment of area [m⁴]
  double E = 0;       // the steel's modulus [MPa]
  double U = 0;       // utilisation (1 = fully used)
  bool Vyhovuje = false;  // satisfactory: U <= 1
  double Lambda = 0;  // slenderness (compression only)
  double Chi = 1;     // buckling factor
  double Y = 0;       // neutral-axis position from the centre [mm] (with a moment)
};

// The check: Tube answers velt::editors::ITubeSection, Steel velt::materials::IOcel and
// IMaterialBase, Grout IBeton and IMaterialBase. F is the axial force [kN], compression negative;
// M the moment [kNm]; L the buckling length [m]. A missing tube, steel or grout is the internal
// error "HXMikrop" 1, 2 or 3. Report may be nil.
THXMikropResult MikropSectionCheck(velt::com::IUnknown* Tube, velt::com::IUnknown* Steel, velt::com::IUnknown* Grout,
                                   double F, double M, double L, velt::report::IVeltVystup* Report);

// The buckling factor of the tube's steel at slenderness Lambda for design strength Rs [MPa].
double MikropBucklingFactor(double Lambda, double Rs);
