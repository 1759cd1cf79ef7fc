#pragma once
// The physical quantities whose unit and number format a whole program shares. A quantity object
// is created by its class id; it offers a unit choice (and, for some classes, a second choice),
// its number format and the name of its unit. Sixteen classes are known, each with its own
// interface id; every class answers IFU_Base, the length class also IFU_Delka.
//
// Objects are reference counted and used on the main thread.

#include "Com.h"
#include "ComPtr.h"
#include "FormatIntf.h"

#include <cstdint>
#include <string>

namespace velt::units {

using com::HRESULT;
using com::IID;

struct IFU_Base : com::IUnknown {
  static const IID& iid();
  // A choice outside the class's units answers E_INVALIDARG and keeps the unit.
  virtual HRESULT SetUnit(std::int32_t choice) = 0;
  virtual HRESULT GetUnit(std::int32_t* choice) = 0;
  // Only the classes that have one accept a second choice; the others answer E_NOTIMPL.
  virtual HRESULT SetUnit2(std::int32_t choice) = 0;
  virtual HRESULT GetUnit2(std::int32_t* choice) = 0;
  // The quantity's own number format (the same object on every call).
  virtual HRESULT GetFormat(format::IFloatFormatAttr** format) = 0;
  virtual HRESULT GetUnitName(std::string* name) = 0;

 protected:
  ~IFU_Base() = default;
};

// The length quantity.
struct IFU_Delka : IFU_Base {
  static const IID& iid();

 protected:
  ~IFU_Delka() = default;
};

// A quantity whose unit is made of several components (force per length, moment per length and
// the like), one unit choice per component in the class's component order. SetUnit and SetUnit2
// of IFU_Base set the first and the second component.
struct IFU_Composite : IFU_Base {
  static const IID& iid();
  virtual HRESULT GetComponentCount(std::int32_t* count) = 0;
  // A component or a choice outside the class's answers E_INVALIDARG and keeps the unit.
  virtual HRESULT SetComponentUnit(std::int32_t component, std::int32_t choice) = 0;
  virtual HRESULT GetComponentUnit(std::int32_t component, std::int32_t* choice) = 0;
  // The unit's name for a quantity raised to a power ("m4" for a moment of inertia in metres);
  // power 1 gives GetUnitName's text. A power below 1 answers E_INVALIDARG.
  virtual HRESULT GetUnitNameForPower(std::int32_t power, std::string* name) = 0;

 protected:
  ~IFU_Composite() = default;
};

// The quantity classes of one component each; K15 is the second moment of area of a section
// ("m4", "cm4", "mm4"), which none of the others can name.
enum class Quantity { K1, L, K2, K3, K4, K5, K6, K7, K8, K9, K10, K11, K12, K13, K14, K15 };
inline constexpr int kQuantityClassCount = 16;

const com::CLSID& QuantityClassId(Quantity q);
const IID& QuantityInterfaceId(Quantity q);

// The composite classes, used by the plate program. Their components draw from a force choice
// (0 MN, 1 kN, 2 N), a length choice (0 m, 1 cm, 2 mm) and an angle choice (0 degrees, 1 rad,
// 2 mrad); every class answers IFU_Base, IFU_Composite and its own interface id.
enum class CompositeQuantity {
  Force,                  // force
  ForcePerLength,         // force, length
  RotStiffness,           // force, length, angle: "kNm/rad"
  ForcePerLength2,        // force, length, length
  RotStiffnessPerLength,  // force, length, angle, length: "kNm/rad/m"
  Modulus,                // 0 MPa, 1 kPa, 2 GPa
  ForcePerVolume,         // force, length
  LengthPower,            // length, named with a power
  Moment,                 // force, length
  MomentPerLength,        // force, length, length
  ForcePerArea,           // force, length
  Temperature,            // 0 degrees Celsius, 1 K
  ReinforcementPerLength, // length (of the area), length
  ReinforcementPerArea,   // length (of the area), length (of the area)
  DesignValue,            // 0 "-", 1 per mille
};
inline constexpr int kCompositeClassCount = 15;

const com::CLSID& CompositeClassId(CompositeQuantity q);
const IID& CompositeInterfaceId(CompositeQuantity q);

// Creates a quantity of the class (of either kind) with the given id and answers the interface asked for;
// REGDB_E_CLASSNOTREG for an unknown class.
HRESULT CreateQuantity(const com::CLSID& clsid, const IID& iid, void** object);

}  // namespace velt::units

namespace velt::com {
template <>
struct InterfaceBases<units::IFU_Composite> {
  using type = std::tuple<units::IFU_Base>;
};
template <>
struct InterfaceBases<units::IFU_Delka> {
  using type = std::tuple<units::IFU_Base>;
};
}  // namespace velt::com
