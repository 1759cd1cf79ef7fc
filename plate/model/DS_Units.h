#pragma once
// The 40 unit objects of the plate program. Every physical value of the plate model is shown,
// read, reported and written for the solver through one of them; they are created once by the
// deferred start-up of the module ("DS_Units") and released by its exit, and nothing else changes
// them. Read on the main thread only.

#include "ComPtr.h"
#include "PhysUnits.h"

namespace velt::plate {

inline constexpr int kPlateUnitCount = 40;

// The largest coordinate or length of a plate model [m]: a plate is a slab of a building, so
// anything beyond 100 km is a typing error, refused where it is entered.
inline constexpr double kCoordinateLimit = 1e5;

// The object by its number 1 .. 40 (the order below); nullptr before start-up, after the exit and
// for a number outside the range.
units::IFU_Base* PlateUnit(int number);

// The objects by their role.
inline units::IFU_Base* LengthUnit() { return PlateUnit(1); }
inline units::IFU_Base* PreciseLengthUnit() { return PlateUnit(2); }
inline units::IFU_Base* AngleUnit() { return PlateUnit(3); }
inline units::IFU_Base* ForceUnit() { return PlateUnit(4); }
inline units::IFU_Base* NodeSpringUnit() { return PlateUnit(5); }
inline units::IFU_Base* NodeRotSpringUnit() { return PlateUnit(6); }
inline units::IFU_Base* LineSpringUnit() { return PlateUnit(7); }
inline units::IFU_Base* LineRotSpringUnit() { return PlateUnit(8); }
inline units::IFU_Base* MaterialUnit1() { return PlateUnit(9); }
inline units::IFU_Base* MaterialUnit2() { return PlateUnit(10); }
inline units::IFU_Base* UnitWeightUnit() { return PlateUnit(11); }
inline units::IFU_Base* SectionUnit() { return PlateUnit(12); }
inline units::IFU_Base* SubsoilC1Unit() { return PlateUnit(13); }
inline units::IFU_Base* SubsoilC2Unit() { return PlateUnit(14); }
inline units::IFU_Base* CoefficientUnit() { return PlateUnit(15); }
inline units::IFU_Base* MomentUnit() { return PlateUnit(16); }
inline units::IFU_Base* LineForceUnit() { return PlateUnit(17); }
inline units::IFU_Base* LineMomentUnit() { return PlateUnit(18); }
inline units::IFU_Base* DisplacementUnit() { return PlateUnit(19); }
inline units::IFU_Base* RotationUnit() { return PlateUnit(20); }
inline units::IFU_Base* AreaLoadUnit() { return PlateUnit(21); }
inline units::IFU_Base* TemperatureUnit() { return PlateUnit(22); }
inline units::IFU_Base* SubsoilModulusUnit() { return PlateUnit(23); }
inline units::IFU_Base* PoissonUnit() { return PlateUnit(24); }
inline units::IFU_Base* DepthUnit() { return PlateUnit(25); }
inline units::IFU_Base* DeflectionUnit() { return PlateUnit(26); }
inline units::IFU_Base* ResultRotationUnit() { return PlateUnit(27); }
inline units::IFU_Base* ResultMomentUnit() { return PlateUnit(28); }
inline units::IFU_Base* ResultShearUnit() { return PlateUnit(29); }
inline units::IFU_Base* ResultForceUnit() { return PlateUnit(30); }
inline units::IFU_Base* ResultBeamMomentUnit() { return PlateUnit(31); }
inline units::IFU_Base* ContactStressUnit() { return PlateUnit(32); }
inline units::IFU_Base* DirectionUnit() { return PlateUnit(33); }
inline units::IFU_Base* CoverUnit() { return PlateUnit(34); }
inline units::IFU_Base* ReinforcementAngleUnit() { return PlateUnit(35); }
inline units::IFU_Base* DesignMomentUnit() { return PlateUnit(36); }
inline units::IFU_Base* ReinforcementAreaUnit() { return PlateUnit(37); }
inline units::IFU_Base* ShearReinforcementUnit() { return PlateUnit(38); }
inline units::IFU_Base* DesignValueUnit() { return PlateUnit(39); }
inline units::IFU_Base* DesignForceUnit() { return PlateUnit(40); }

// The display unit of a plate result quantity: 0 to 11 the area quantities, 12 to 16 the line
// reactions and beam forces; nullptr for the others.
units::IFU_Base* ResultQuantityUnit(std::int32_t Quantity);

// The smallest magnitude of interest of the unit's number format (0 without a unit or format),
// and whether a value is below it: the zero test of values shown in that unit.
double UnitAbsMin(units::IFU_Base* Unit);
bool IsZeroIn(units::IFU_Base* Unit, double Value);

// The start-up procedure: creates the 40 objects with their unit choices and formats, sets the
// framework's comparison tolerance from the length unit and hands the three material units to
// the material catalogue. A class that cannot be created raises com::ComError with its result
// (the objects made before it stay); a catalogue without the unit interface raises com::ComError
// with E_NOINTERFACE after all 40 exist.
void InitPlateUnits();
// The exit procedure: releases the objects in their order; releasing twice does nothing.
void DonePlateUnits();

}  // namespace velt::plate
