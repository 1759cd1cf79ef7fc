#pragma once
// What the micropile's units share in writing their reports and reading their outside objects:
// numbers in fixed notation or through the shared unit objects, and the values of the tube and
// of the two materials. Main thread only.

#include "ComPtr.h"
#include "MaterialCatalogue.h"
#include "TubeSection.h"

#include <cstdint>
#include <string>

namespace velt::mp {

// The value right-aligned in Width characters with Decimals decimals.
std::string Fixed(double Value, std::int32_t Width, std::int32_t Decimals);
// The value through the number format of the shared unit object Unit (QL_Units), a blank and the
// unit's text; before the unit objects exist, two decimals and Fallback as the unit's text.
std::string Formatted(int Unit, double Value, const char* Fallback);
// The unit's text alone (Fallback before the unit objects exist).
std::string UnitText(int Unit, const char* Fallback);

// The shared unit objects the micropile's reports use.
inline constexpr int kUnitLength = 0;       // m
inline constexpr int kUnitSection = 5;      // mm, section dimensions
inline constexpr int kUnitAngle = 10;       // degrees
inline constexpr int kUnitForce = 31;       // kN
inline constexpr int kUnitMoment = 71;      // kNm
inline constexpr int kUnitStrength = 45;    // MPa, concrete strengths
inline constexpr int kUnitSteel = 46;       // MPa, steel strengths
inline constexpr int kUnitModulus = 47;     // MPa, moduli of materials

// Interfaces of an outside object (nil for a nil object or one that does not answer it).
template <class T>
com::ComPtr<T> As(com::IUnknown* Object) {
  com::ComPtr<T> out;
  if (Object) Object->QueryInterface(T::iid(), out.PutVoid());
  return out;
}

// A material's values [MPa]; a call the material refuses raises its error.
std::string MaterialName(com::IUnknown* Material);
double MaterialModulus(com::IUnknown* Material);
// The grout's design compressive and tensile strength R_bd, R_btd.
double ConcreteStrength(com::IUnknown* Concrete);
double ConcreteTensileStrength(com::IUnknown* Concrete);
// The tube steel's design strength R_sd.
double SteelStrength(com::IUnknown* Steel);

// The tube's values [mm, mm², mm⁴].
struct TTubeValues {
  double D = 0, T = 0, As = 0, Is = 0;
};
TTubeValues TubeValues(editors::ITubeSection& Tube);

}  // namespace velt::mp
