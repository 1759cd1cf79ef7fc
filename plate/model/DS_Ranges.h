#pragma once
// The ranges of the plate model's stored numbers, in the units the model keeps them in (those its
// fields show): each stated once here, taken by the field that enters the value and by the reader
// of the job (RequireInRange), so that a job opens only with what its fields would take.

#include "DS_Units.h"
#include "KVBackstop.h"
#include "KVEntryRange.h"

namespace velt::plate {

// The widest value of each quantity where its field has no narrower bound: what a plate in a
// building can carry, be supported by or be made of. Coordinates and lengths stay within the
// model's extent (kCoordinateLimit), dimensions of a structure within kMaxFieldLength.
inline constexpr double kAngleLimit = 360;                   // [°]
inline constexpr double kForceLimit = 1e6;                   // [kN, kNm, kN/m, kNm/m, kN/m2]
inline constexpr double kSpringLimit = 1e9;                  // [kN/m, kNm/rad, ...]: stiffer is the fixed support
inline constexpr double kSubsoilLimit = 1e5;                 // [MN/m3, MN/m]: ten times the stiffest rock
inline constexpr double kModulusLimit = 1e6;                 // [MPa]
inline constexpr double kSectionLimit = 1e5;                 // [m2, m4]: a slab a hundred metres thick
inline constexpr double kCoefficientLimit = 100;             // a factor of a load case or a combination
inline constexpr double kPrescribedLimit = 1000;             // [mm, mrad]: within a metre, a radian
inline constexpr double kTemperatureLimit = 1000;            // [K]
inline constexpr double kCoverLimit = 1000;                  // [mm]

// The numbers of the model's items, load cases and combinations: at least 1, at most five
// characters.
inline constexpr TEntryRange kItemNumberRange{1, 99999};

// Positions.
inline constexpr TEntryRange kCoordinateRange{-kCoordinateLimit, kCoordinateLimit};
inline constexpr TEntryRange kAngleRange{-kAngleLimit, kAngleLimit};

// Nodes and lines: the densification of the mesh, the supports' springs.
inline constexpr TEntryRange kDensifyLengthRange{0, kMaxFieldLength, false, true};
// A node densifies within a reach above 0; a line also along itself alone (reach 0).
inline constexpr TEntryRange kNodeDensifyReachRange{0, kMaxFieldLength, false, true};
inline constexpr TEntryRange kLineDensifyReachRange{0, kMaxFieldLength};
inline constexpr TEntryRange kSpringRange{0, kSpringLimit, false, true};
// The supports' choices: free, rigid, spring.
inline constexpr TEntryRange kSupportKindRange{0, 2};

// Lines: their kind (straight, arc, circle), an arc's or circle's radius, where a circle's chain
// of points starts.
inline constexpr TEntryRange kLineKindRange{0, 2};
inline constexpr TEntryRange kRadiusRange{0, kCoordinateLimit, false, true};
inline constexpr TEntryRange kCircleStartRange{0, kAngleLimit};
// A beam's section: the areas and second moments above 0; the dimensions of a plate beam's shape.
inline constexpr TEntryRange kSectionValueRange{0, kSectionLimit, false, true};
inline constexpr TEntryRange kBeamDimensionRange{0, kMaxFieldLength, false, true};
// A beam's kind: symmetric concrete rib to beam outside the plate.
inline constexpr TEntryRange kBeamKindRange{0, 5};

// Macro-elements: thickness and element size above 0, the subsoil's C1 above 0 and C2 from 0, the
// derivation of C1 and C2 from a deformation modulus, Poisson's ratio below a half (where the
// soil would be incompressible) and a depth of the deformed zone, all above 0; the reinforcement's
// direction and covers.
inline constexpr TEntryRange kThicknessRange{0, kMaxFieldLength, false, true};
inline constexpr TEntryRange kMeshSizeRange{0, kMaxFieldLength, false, true};
inline constexpr TEntryRange kSubsoilC1Range{0, kSubsoilLimit, false, true};
inline constexpr TEntryRange kSubsoilC2Range{0, kSubsoilLimit};
inline constexpr TEntryRange kSubsoilModulusRange{0, kModulusLimit, false, true};
inline constexpr TEntryRange kSubsoilPoissonRange{0, 0.5, false, false};
inline constexpr TEntryRange kSubsoilDepthRange{0, kMaxFieldLength, false, true};
inline constexpr TEntryRange kReinforcementAngleRange{-kAngleLimit, kAngleLimit};
inline constexpr TEntryRange kCoverRange{0, kCoverLimit, false, true};
// The bent-up bars of the shear reinforcement.
inline constexpr TEntryRange kBendAngleRange{30, 60};

// Loads: forces and moments (at a point, per length, per area) either way, prescribed deflections
// and rotations, a temperature difference and the height it acts over above 0, a position along a
// line from 0 and a loaded length above 0.
inline constexpr TEntryRange kLoadRange{-kForceLimit, kForceLimit};
inline constexpr TEntryRange kPrescribedRange{-kPrescribedLimit, kPrescribedLimit};
inline constexpr TEntryRange kTemperatureRange{0, kTemperatureLimit, false, true};
inline constexpr TEntryRange kTemperatureHeightRange{0, kCoordinateLimit, false, true};
inline constexpr TEntryRange kLoadPositionRange{0, kCoordinateLimit};
inline constexpr TEntryRange kLoadLengthRange{0, kCoordinateLimit, false, true};
// A line load's kind (a force, uniform on the whole line or a part, trapezoid on the whole line or
// a part) and direction (along z, about x, about y); a macro-element's or free load's kind
// (uniform, plane through three points).
inline constexpr TEntryRange kLineLoadKindRange{0, 4};
inline constexpr TEntryRange kLoadDirectionRange{0, 2};
inline constexpr TEntryRange kAreaLoadKindRange{0, 1};

// Load cases and combinations: the load case's factor from 0, a combination's factor either way.
inline constexpr TEntryRange kLoadCaseFactorRange{0, kCoefficientLimit};
inline constexpr TEntryRange kCombinationFactorRange{-kCoefficientLimit, kCoefficientLimit};
// A load case's code (force, deformation, self weight, temperature) and type: the dialog offers
// permanent to variable short-term snow (1 to 6); none (0) and the further types 7 to 9 that
// older data hold are kept and named.
inline constexpr TEntryRange kLoadCaseCodeRange{1, 4};
inline constexpr TEntryRange kLoadCaseTypeRange{0, 9};

// A result of the analysis (a deflection, a force, a reaction, an extreme of them): the solver
// hands back no value that is not a finite number, and none of a plate comes near this bound.
inline constexpr TEntryRange kResultRange = kAnyQuantityRange;

// The result raster: its origin, its steps above 0, its angle.
inline constexpr TEntryRange kRasterStepRange{0, kCoordinateLimit, false, true};

// The model: its design standard and the kind of its mesh (triangles, quadrilaterals, mixed).
inline constexpr TEntryRange kDesignStandardRange{0, 5};
inline constexpr TEntryRange kMeshTypeRange{0, 2};

// A value whose field stands shut while the choice it belongs to is off (the spring of a support
// that is not a spring, the densification of an item not densified) keeps what the field held: 0
// or a value the open field would take.
constexpr TEntryRange WhileOpen(bool Open, const TEntryRange& Range) {
  return Open ? Range : TEntryRange{Range.Min < 0 ? Range.Min : 0, Range.Max};
}

}  // namespace velt::plate
