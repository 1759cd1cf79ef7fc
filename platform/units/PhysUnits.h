#pragma once
// The physical quantities whose unit and number format a whole program shares. A quantity object
// is created by its class id; it offers a unit choice (and, for some classes, a second choice),
// its number format and the name of its unit. Fifteen classes are known, each with its own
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

// The fifteen quantity classes.
enum class Quantity { K1, L, K2, K3, K4, K5, K6, K7, K8, K9, K10, K11, K12, K13, K14 };
inline constexpr int kQuantityClassCount = 15;

const com::CLSID& QuantityClassId(Quantity q);
const IID& QuantityInterfaceId(Quantity q);

// Creates a quantity of the class with the given id and answers the interface asked for;
// REGDB_E_CLASSNOTREG for an unknown class.
HRESULT CreateQuantity(const com::CLSID& clsid, const IID& iid, void** object);

}  // namespace velt::units

namespace velt::com {
template <>
struct InterfaceBases<units::IFU_Delka> {
  using type = std::tuple<units::IFU_Base>;
};
}  // namespace velt::com
