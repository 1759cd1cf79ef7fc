/*
 * Creates reference-counted quantity objects that hold a unit choice and a number format and can
 * name their unit. Two static tables drive everything: one row per class gives its ids and unit
 * names, and CreateQuantity searches them by class id and wraps the matching row in a
 * QuantityObject or a CompositeObject. The objects refer to their row for as long as they live and
 * store only the chosen indexes. Nothing here converts values; a choice changes just the name that
 * is reported. The id functions index the same tables by enum value, so row order and enum order
 * must agree.
 */
#include "PhysUnits.h"

#include "ComObject.h"
#include "FormatObjects.h"

#include <array>
#include <atomic>
#include <vector>

namespace velt::units {

// The text is parsed on the first call and the same object is returned from then on, so the
// reference stays valid.
const IID& IFU_Base::iid() {
  static const IID id = com::MakeGuid("{4E2B7C30-1D6A-4C55-8F0E-6A3B9D21C7E5}");
  return id;
}
const IID& IFU_Composite::iid() {
  static const IID id = com::MakeGuid("{6C1F3A52-8B7D-4E19-A2C4-3F5D7E9B1A60}");
  return id;
}
// This must stay the same id as the interface id in the Quantity::L row. A length object compares
// a request with its row's id and not with this function, so a difference would make it refuse
// IFU_Delka.
const IID& IFU_Delka::iid() {
  static const IID id = com::MakeGuid("{9FFCA8B1-2DE5-11D2-9D32-000000000000}");
  return id;
}

namespace {

struct ClassRow {
  Quantity quantity;
  const char* iid;
  const char* clsid;
  // The position in the list is the choice number, so reordering the names changes the meaning of
  // choices that callers already hold.
  std::vector<const char*> units;  // names by unit choice
  // Decides whether SetUnit2 and GetUnit2 work for the class or answer E_NOTIMPL.
  bool second_choice;
};

// Rows stand in the order of the Quantity enum, because IdOf picks a row by the enum's value and
// CreateQuantity turns a row number back into a Quantity. A new class needs its row at the
// matching place and a larger kQuantityClassCount.
const std::array<ClassRow, kQuantityClassCount>& Classes() {
  static const std::array<ClassRow, kQuantityClassCount> rows{{
      {Quantity::K1, "{3DB95786-2DC1-11D2-9D32-000000000000}", "{3DB95788-2DC1-11D2-9D32-000000000000}", {"-"}, false},
      {Quantity::L, "{9FFCA8B1-2DE5-11D2-9D32-000000000000}", "{9FFCA8B3-2DE5-11D2-9D32-000000000000}", {"m", "cm", "mm"}, false},
      {Quantity::K2, "{0779D4C1-2DED-11D2-9D32-000000000000}", "{0779D4C3-2DED-11D2-9D32-000000000000}", {"m2", "cm2", "mm2"}, false},
      {Quantity::K3, "{9FFCA8B9-2DE5-11D2-9D32-000000000000}", "{9FFCA8BB-2DE5-11D2-9D32-000000000000}", {"kN", "MN"}, false},
      {Quantity::K4, "{9FFCA8BD-2DE5-11D2-9D32-000000000000}", "{9FFCA8BF-2DE5-11D2-9D32-000000000000}", {"°", "rad", "mrad"}, false},
      {Quantity::K5, "{9FFCA8C1-2DE5-11D2-9D32-000000000000}", "{9FFCA8C3-2DE5-11D2-9D32-000000000000}", {"kN/m3", "MN/m3"}, true},
      {Quantity::K6, "{9FFCA8C5-2DE5-11D2-9D32-000000000000}", "{9FFCA8C7-2DE5-11D2-9D32-000000000000}", {"MPa", "kPa"}, false},
      {Quantity::K7, "{9FFCA8C9-2DE5-11D2-9D32-000000000000}", "{9FFCA8CB-2DE5-11D2-9D32-000000000000}", {"1/K"}, false},
      {Quantity::K8, "{B3BD9B60-C729-11D2-A35B-E447BE75E84C}", "{B3BD9B62-C729-11D2-A35B-E447BE75E84C}", {"MN/m", "kN/m"}, false},
      {Quantity::K9, "{54433702-9CD3-11D3-B207-905B5BB5F37D}", "{54433704-9CD3-11D3-B207-905B5BB5F37D}", {"MNm", "kNm"}, false},
      {Quantity::K10, "{CAB6C980-3AEB-11D5-8CDB-B3CAD65CD914}", "{CAB6C982-3AEB-11D5-8CDB-B3CAD65CD914}",
       {"m/s", "m/min", "m/h", "m/d", "cm/s", "cm/d", "mm/s", "mm/d"}, false},
      {Quantity::K11, "{05C00C60-35C4-11D2-B6DC-302A08C10000}", "{05C00C62-35C4-11D2-B6DC-302A08C10000}", {"kN/m", "MN/m"}, true},
      {Quantity::K12, "{05C00C64-35C4-11D2-B6DC-302A08C10000}", "{05C00C66-35C4-11D2-B6DC-302A08C10000}", {"kNm/m", "MNm/m"}, true},
      {Quantity::K13, "{05C00C68-35C4-11D2-B6DC-302A08C10000}", "{05C00C6A-35C4-11D2-B6DC-302A08C10000}", {"MN/m3", "kN/m3"}, false},
      {Quantity::K14, "{5B440980-4671-11D2-B6DC-342908C10000}", "{5B440982-4671-11D2-B6DC-342908C10000}", {"kN", "MN"}, true},
      {Quantity::K15, "{7D3A91E0-5B2C-4F6A-8E1D-2C4B6A8F0E31}", "{7D3A91E2-5B2C-4F6A-8E1D-2C4B6A8F0E31}",
       {"m4", "cm4", "mm4"}, false},
  }};
  return rows;
}


// The number format a quantity object starts with. Coefficients of thermal expansion are of the
// order of 1e-5 1/K: in the fixed form of three decimals they would all show (and be read back) as
// zero, so they start in the exponent form.
format::FloatFormatValues DefaultFormat(Quantity Q) {
  format::FloatFormatValues v;
  if (Q == Quantity::K7) {
    v.DecPlaces = 2;
    v.ExpAlways = true;
  }
  return v;
}

// One quantity object. It answers IUnknown, IFU_Base and its class's own interface id (for the
// length class IFU_Delka), all through the same vtable.
class QuantityObject final : public IFU_Delka {
 public:
  // Only a reference to the row is kept, so the row must outlive the object; the rows from
  // Classes() are static and do.
  explicit QuantityObject(const ClassRow& row) : row_(row), iid_(com::MakeGuid(row.iid)),
                                                format_(format::CreateFloatFormat(DefaultFormat(row.quantity))) {}

  HRESULT QueryInterface(const IID& iid, void** object) override {
    if (!object) return com::E_POINTER;
    *object = nullptr;
    // A class answers only its own id besides the two common ones. An area object asked for the
    // length interface gives E_NOINTERFACE, although the C++ type behind it is the same.
    if (iid == com::IUnknown::iid() || iid == IFU_Base::iid() || iid == iid_) {
      *object = static_cast<IFU_Delka*>(this);
      // The pointer handed out carries its own reference, which the caller has to release.
      AddRef();
      return com::S_OK;
    }
    return com::E_NOINTERFACE;
  }
  com::ULONG AddRef() override { return ++refs_; }
  com::ULONG Release() override {
    // The count is copied first because the object, refs_ included, is gone after the delete.
    com::ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }

  HRESULT SetUnit(std::int32_t choice) override {
    // The length row has three names, so 0 to 2 are accepted, while 3 or -1 is refused before
    // unit_ changes. GetUnitName relies on this check when it indexes the names.
    if (choice < 0 || choice >= static_cast<std::int32_t>(row_.units.size())) return com::E_INVALIDARG;
    unit_ = choice;
    return com::S_OK;
  }
  HRESULT GetUnit(std::int32_t* choice) override { return Answer(choice, unit_); }
  HRESULT SetUnit2(std::int32_t choice) override {
    // Support is tested before the range, so a class without a second choice answers E_NOTIMPL
    // whatever number is passed.
    if (!row_.second_choice) return com::E_NOTIMPL;
    if (choice < 0 || choice > 1) return com::E_INVALIDARG;
    // The second choice is only stored and read back; GetUnitName does not use it.
    unit2_ = choice;
    return com::S_OK;
  }
  HRESULT GetUnit2(std::int32_t* choice) override {
    if (!row_.second_choice) return com::E_NOTIMPL;
    return Answer(choice, unit2_);
  }
  // The caller shares the object's own format, so a change made through the pointer shows for
  // every other holder. The added reference is the caller's to release.
  HRESULT GetFormat(format::IFloatFormatAttr** format) override {
    if (!format) return com::E_POINTER;
    *format = format_.Get();
    (*format)->AddRef();
    return com::S_OK;
  }
  HRESULT GetUnitName(std::string* name) override {
    if (!name) return com::E_POINTER;
    *name = row_.units[static_cast<std::size_t>(unit_)];
    return com::S_OK;
  }

 private:
  // Private, so the object cannot be put on the stack or deleted from outside; Release is the way
  // it ends.
  ~QuantityObject() = default;
  static HRESULT Answer(std::int32_t* out, std::int32_t value) {
    if (!out) return com::E_POINTER;
    *out = value;
    return com::S_OK;
  }

  const ClassRow& row_;
  IID iid_;
  com::ComPtr<format::IFloatFormatAttr> format_;
  std::int32_t unit_ = 0;
  std::int32_t unit2_ = 0;
  // Starts at zero, so the first holder must call AddRef before any Release; a Release at zero
  // would wrap the unsigned count and never reach the delete.
  std::atomic<com::ULONG> refs_{0};
};

using Units = std::vector<const char*>;
// The order differs from the one-component force classes: choice 0 is MN here but kN in the K3
// row, so a choice number cannot be carried over from one to the other.
const Units kForce{"MN", "kN", "N"};
const Units kLength{"m", "cm", "mm"};
const Units kAngle{"°", "rad", "mrad"};

// A composite class: its components' choices and the pattern of its unit's name, where "{i}"
// stands for component i's unit and "^" for the power asked of GetUnitNameForPower.
struct CompositeRow {
  CompositeQuantity quantity;
  const char* iid;
  const char* clsid;
  // One list of names per component; every "{i}" in the pattern needs an entry i here, as
  // GetUnitNameForPower does not check it.
  std::vector<Units> components;
  const char* pattern;
};

// The rows follow the order of CompositeQuantity for the same reason as in Classes().
const std::array<CompositeRow, kCompositeClassCount>& Composites() {
  using C = CompositeQuantity;
  static const std::array<CompositeRow, kCompositeClassCount> rows{{
      {C::Force, "{2A7E4D10-5C31-4F8B-9E60-1B2C3D4E5F01}", "{2A7E4D11-5C31-4F8B-9E60-1B2C3D4E5F01}", {kForce}, "{0}"},
      {C::ForcePerLength, "{2A7E4D12-5C31-4F8B-9E60-1B2C3D4E5F01}", "{2A7E4D13-5C31-4F8B-9E60-1B2C3D4E5F01}",
       {kForce, kLength}, "{0}/{1}"},
      {C::RotStiffness, "{2A7E4D14-5C31-4F8B-9E60-1B2C3D4E5F01}", "{2A7E4D15-5C31-4F8B-9E60-1B2C3D4E5F01}",
       {kForce, kLength, kAngle}, "{0}{1}/{2}"},
      {C::ForcePerLength2, "{2A7E4D16-5C31-4F8B-9E60-1B2C3D4E5F01}", "{2A7E4D17-5C31-4F8B-9E60-1B2C3D4E5F01}",
       {kForce, kLength, kLength}, "{0}/{1}/{2}"},
      {C::RotStiffnessPerLength, "{2A7E4D18-5C31-4F8B-9E60-1B2C3D4E5F01}", "{2A7E4D19-5C31-4F8B-9E60-1B2C3D4E5F01}",
       {kForce, kLength, kAngle, kLength}, "{0}{1}/{2}/{3}"},
      {C::Modulus, "{2A7E4D1A-5C31-4F8B-9E60-1B2C3D4E5F01}", "{2A7E4D1B-5C31-4F8B-9E60-1B2C3D4E5F01}",
       {{"MPa", "kPa", "GPa"}}, "{0}"},
      {C::ForcePerVolume, "{2A7E4D1E-5C31-4F8B-9E60-1B2C3D4E5F01}", "{2A7E4D1F-5C31-4F8B-9E60-1B2C3D4E5F01}",
       {kForce, kLength}, "{0}/{1}3"},
      {C::LengthPower, "{2A7E4D20-5C31-4F8B-9E60-1B2C3D4E5F01}", "{2A7E4D21-5C31-4F8B-9E60-1B2C3D4E5F01}",
       {kLength}, "{0}^"},
      {C::Moment, "{2A7E4D22-5C31-4F8B-9E60-1B2C3D4E5F01}", "{2A7E4D23-5C31-4F8B-9E60-1B2C3D4E5F01}",
       {kForce, kLength}, "{0}{1}"},
      {C::MomentPerLength, "{2A7E4D24-5C31-4F8B-9E60-1B2C3D4E5F01}", "{2A7E4D25-5C31-4F8B-9E60-1B2C3D4E5F01}",
       {kForce, kLength, kLength}, "{0}{1}/{2}"},
      {C::ForcePerArea, "{2A7E4D26-5C31-4F8B-9E60-1B2C3D4E5F01}", "{2A7E4D27-5C31-4F8B-9E60-1B2C3D4E5F01}",
       {kForce, kLength}, "{0}/{1}2"},
      {C::Temperature, "{2A7E4D28-5C31-4F8B-9E60-1B2C3D4E5F01}", "{2A7E4D29-5C31-4F8B-9E60-1B2C3D4E5F01}",
       {{"°C", "K"}}, "{0}"},
      {C::ReinforcementPerLength, "{2A7E4D2A-5C31-4F8B-9E60-1B2C3D4E5F01}", "{2A7E4D2B-5C31-4F8B-9E60-1B2C3D4E5F01}",
       {kLength, kLength}, "{0}2/{1}"},
      {C::ReinforcementPerArea, "{2A7E4D2C-5C31-4F8B-9E60-1B2C3D4E5F01}", "{2A7E4D2D-5C31-4F8B-9E60-1B2C3D4E5F01}",
       {kLength, kLength}, "{0}2/{1}2"},
      {C::DesignValue, "{2A7E4D2E-5C31-4F8B-9E60-1B2C3D4E5F01}", "{2A7E4D2F-5C31-4F8B-9E60-1B2C3D4E5F01}",
       {{"-", "‰"}}, "{0}"},
  }};
  return rows;
}

// One composite quantity object; it answers IUnknown, IFU_Base, IFU_Composite and its class's
// own interface id through the same vtable.
class CompositeObject final : public IFU_Composite {
 public:
  // Every component starts at choice 0, so a new ForcePerLength object is named "MN/m".
  explicit CompositeObject(const CompositeRow& row)
      : row_(row), iid_(com::MakeGuid(row.iid)), choices_(row.components.size(), 0),
        format_(format::CreateFloatFormat()) {}

  HRESULT QueryInterface(const IID& iid, void** object) override {
    if (!object) return com::E_POINTER;
    *object = nullptr;
    if (iid == com::IUnknown::iid() || iid == IFU_Base::iid() || iid == IFU_Composite::iid() || iid == iid_) {
      *object = static_cast<IFU_Composite*>(this);
      AddRef();
      return com::S_OK;
    }
    return com::E_NOINTERFACE;
  }
  com::ULONG AddRef() override { return ++refs_; }
  com::ULONG Release() override {
    com::ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }

  HRESULT SetUnit(std::int32_t choice) override { return SetComponentUnit(0, choice); }
  HRESULT GetUnit(std::int32_t* choice) override { return GetComponentUnit(0, choice); }
  HRESULT SetUnit2(std::int32_t choice) override {
    // Without this test a class of one component, such as Modulus, would answer E_INVALIDARG from
    // SetComponentUnit instead of E_NOTIMPL.
    if (row_.components.size() < 2) return com::E_NOTIMPL;
    return SetComponentUnit(1, choice);
  }
  HRESULT GetUnit2(std::int32_t* choice) override {
    if (row_.components.size() < 2) return com::E_NOTIMPL;
    return GetComponentUnit(1, choice);
  }
  HRESULT GetFormat(format::IFloatFormatAttr** format) override {
    if (!format) return com::E_POINTER;
    *format = format_.Get();
    (*format)->AddRef();
    return com::S_OK;
  }
  HRESULT GetUnitName(std::string* name) override { return GetUnitNameForPower(1, name); }

  HRESULT GetComponentCount(std::int32_t* count) override {
    if (!count) return com::E_POINTER;
    *count = static_cast<std::int32_t>(row_.components.size());
    return com::S_OK;
  }
  HRESULT SetComponentUnit(std::int32_t component, std::int32_t choice) override {
    if (component < 0 || component >= static_cast<std::int32_t>(choices_.size())) return com::E_INVALIDARG;
    const Units& units = row_.components[static_cast<std::size_t>(component)];
    // The limit is that of the component's own list: Modulus takes 0 to 2, Temperature only 0 and
    // 1.
    if (choice < 0 || choice >= static_cast<std::int32_t>(units.size())) return com::E_INVALIDARG;
    choices_[static_cast<std::size_t>(component)] = choice;
    return com::S_OK;
  }
  HRESULT GetComponentUnit(std::int32_t component, std::int32_t* choice) override {
    if (!choice) return com::E_POINTER;
    if (component < 0 || component >= static_cast<std::int32_t>(choices_.size())) return com::E_INVALIDARG;
    *choice = choices_[static_cast<std::size_t>(component)];
    return com::S_OK;
  }
  // Expands the pattern from left to right. RotStiffnessPerLength with the choices 1, 0, 1, 0
  // turns "{0}{1}/{2}/{3}" into "kNm/rad/m". LengthPower with choice 1 gives "cm4" for power 4 and
  // plain "cm" for power 1. A pattern without "^" gives the same name for every valid power.
  HRESULT GetUnitNameForPower(std::int32_t power, std::string* name) override {
    if (!name) return com::E_POINTER;
    if (power < 1) return com::E_INVALIDARG;
    std::string text;
    for (const char* p = row_.pattern; *p; ++p) {
      // The tests run in this order so that reading stops at the terminating zero of a pattern
      // that ends early. One digit is read, which limits a pattern to components 0 to 9.
      if (*p == '{' && p[1] >= '0' && p[1] <= '9' && p[2] == '}') {
        std::size_t i = static_cast<std::size_t>(p[1] - '0');
        text += row_.components[i][static_cast<std::size_t>(choices_[i])];
        // Skips the digit and the closing brace; the loop's own step passes the opening one.
        p += 2;
      } else if (*p == '^') {
        if (power > 1) text += std::to_string(power);
      } else {
        // Other characters are copied as they are, including fixed powers: the "3" in "{0}/{1}3"
        // gives "MN/m3".
        text += *p;
      }
    }
    *name = std::move(text);
    return com::S_OK;
  }

 private:
  ~CompositeObject() = default;

  const CompositeRow& row_;
  IID iid_;
  std::vector<std::int32_t> choices_;
  com::ComPtr<format::IFloatFormatAttr> format_;
  std::atomic<com::ULONG> refs_{0};
};

// The ids of a class table, parsed once: its class ids or its interface ids.
template <auto& Rows, std::size_t N, bool ClassIds>
const com::GUID& IdOf(int index) {
  // Each combination of template arguments has its own array, so the class ids and interface ids
  // of the two tables are four separate lists, each filled on first use.
  static const std::array<com::GUID, N> ids = [] {
    std::array<com::GUID, N> a{};
    for (std::size_t i = 0; i < N; ++i) a[i] = com::MakeGuid(ClassIds ? Rows()[i].clsid : Rows()[i].iid);
    return a;
  }();
  // The index is not checked; it must come from a valid enum value.
  return ids[static_cast<std::size_t>(index)];
}

}  // namespace

const com::CLSID& QuantityClassId(Quantity q) {
  return IdOf<Classes, kQuantityClassCount, true>(static_cast<int>(q));
}
const IID& QuantityInterfaceId(Quantity q) {
  return IdOf<Classes, kQuantityClassCount, false>(static_cast<int>(q));
}
const com::CLSID& CompositeClassId(CompositeQuantity q) {
  return IdOf<Composites, kCompositeClassCount, true>(static_cast<int>(q));
}
const IID& CompositeInterfaceId(CompositeQuantity q) {
  return IdOf<Composites, kCompositeClassCount, false>(static_cast<int>(q));
}

// Searches the one-component classes first and then the composite ones. The output is cleared
// before the search, so it is null after an unknown class id or a refused interface.
HRESULT CreateQuantity(const com::CLSID& clsid, const IID& iid, void** object) {
  if (!object) return com::E_POINTER;
  *object = nullptr;
  for (int i = 0; i < kQuantityClassCount; ++i) {
    if (QuantityClassId(static_cast<Quantity>(i)) != clsid) continue;
    // The smart pointer owns the new object only within this block. If QueryInterface refuses the
    // interface, the object is destroyed on return; if it succeeds, the caller's reference keeps
    // it alive.
    com::ComPtr<IFU_Delka> made(new QuantityObject(Classes()[i]));
    return made->QueryInterface(iid, object);
  }
  for (int i = 0; i < kCompositeClassCount; ++i) {
    if (CompositeClassId(static_cast<CompositeQuantity>(i)) != clsid) continue;
    com::ComPtr<IFU_Composite> made(new CompositeObject(Composites()[i]));
    return made->QueryInterface(iid, object);
  }
  return com::REGDB_E_CLASSNOTREG;
}

}  // namespace velt::units
