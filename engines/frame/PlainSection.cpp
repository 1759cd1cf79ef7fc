/*
 * Answers a cross-section's name, dimensions and stiffness values from a fixed set held in memory,
 * and writes that set to a stream or reads it back. The numeric getters share one helper that is
 * told the power of length in the quantity. Load, Save and GetSizeMax describe the same byte
 * layout and have to change together. The creating function registers the class before it makes a
 * section.
 */
#include "Prurez.h"

#include "ComFactory.h"
#include "ComObject.h"
#include "ModuleStatic.h"
#include "SectionValues.h"

#include <cmath>
#include <limits>

namespace velt::frame {

namespace {

// Checked before the name's memory is reserved, so a damaged length cannot ask for a huge block.
constexpr std::uint32_t kMaxNameLength = 4096;

class PlainSection final : public com::ComObject<PlainSection, IPrurez_Base, com::IPersistStream> {
 public:
  // Leaves an empty name and zero values for Load to fill.
  PlainSection() = default;
  explicit PlainSection(PlainSectionValues Values) : v_(std::move(Values)) {}

  com::HRESULT GetNazev(std::string* Nazev) override {
    if (!Nazev) return com::E_POINTER;
    *Nazev = v_.Name;
    return com::S_OK;
  }
  com::HRESULT GetArea(std::int32_t UnitCode, double* Value) override { return Answer(UnitCode, 2, v_.Area, Value); }
  com::HRESULT GetWidth(std::int32_t UnitCode, double* Value) override { return Answer(UnitCode, 1, v_.Width, Value); }
  com::HRESULT GetHeight(std::int32_t UnitCode, double* Value) override { return Answer(UnitCode, 1, v_.Height, Value); }
  com::HRESULT GetCentroidHeight(std::int32_t UnitCode, double* Value) override {
    return Answer(UnitCode, 1, v_.CentroidHeight, Value);
  }
  // A plain section has no outline; its reference point is its centroid.
  com::HRESULT GetReferenceHeight(std::int32_t UnitCode, double* Value) override {
    return Answer(UnitCode, 1, v_.CentroidHeight, Value);
  }
  // S_FALSE is still a success code, so a caller has to test the pointer and not just SUCCEEDED.
  com::HRESULT GetGeometry(editors::IGeometriePrurezu** Geometry) override {
    if (!Geometry) return com::E_POINTER;
    *Geometry = nullptr;
    return com::S_FALSE;
  }
  com::HRESULT GetSecondMoment(std::int32_t UnitCode, double* Value) override {
    return Answer(UnitCode, 4, v_.SecondMoment, Value);
  }
  com::HRESULT GetTorsionConstant(std::int32_t UnitCode, double* Value) override {
    return Answer(UnitCode, 4, v_.TorsionConstant, Value);
  }

  com::HRESULT GetClassID(com::CLSID* clsid) override {
    if (!clsid) return com::E_POINTER;
    *clsid = PlainSectionClassId();
    return com::S_OK;
  }
  // Only Load changes the values after construction, so there are never unsaved edits to report.
  com::HRESULT IsDirty() override { return com::S_FALSE; }
  // Everything is read into locals and taken over at the end; a failed read leaves the section's
  // earlier values untouched.
  com::HRESULT Load(com::IStream* stream) override {
    if (!stream) return com::E_POINTER;
    std::int32_t length = 0;
    // The sign is tested before the cast, which would turn -1 into a huge unsigned number.
    if (!ReadAll(stream, &length, sizeof length) || length < 0 || static_cast<std::uint32_t>(length) > kMaxNameLength)
      return com::STG_E_READFAULT;
    std::string name(static_cast<std::size_t>(length), '\0');
    double values[6];
    if ((length > 0 && !ReadAll(stream, name.data(), static_cast<com::ULONG>(length))) ||
        !ReadAll(stream, values, sizeof values))
      return com::STG_E_READFAULT;
    // Infinities and NaN count as a read fault and do not get into the section.
    for (double x : values)
      if (!std::isfinite(x)) return com::STG_E_READFAULT;
    // Filled by position, so the order must match both the struct's fields and the array in Save.
    v_ = {std::move(name), values[0], values[1], values[2], values[3], values[4], values[5]};
    return com::S_OK;
  }
  com::HRESULT Save(com::IStream* stream, bool) override {
    if (!stream) return com::E_POINTER;
    const auto length = static_cast<std::int32_t>(v_.Name.size());
    const double values[6] = {v_.Width, v_.Height, v_.CentroidHeight, v_.Area, v_.SecondMoment, v_.TorsionConstant};
    if (!WriteAll(stream, &length, sizeof length) ||
        (length > 0 && !WriteAll(stream, v_.Name.data(), static_cast<com::ULONG>(length))) ||
        !WriteAll(stream, values, sizeof values))
      return com::STG_E_WRITEFAULT;
    return com::S_OK;
  }
  com::HRESULT GetSizeMax(std::uint64_t* size) override {
    // The length field, the name's bytes and six doubles: a name of 5 bytes gives 4 + 5 + 48 = 57.
    if (!size) return com::E_POINTER;
    *size = 4 + v_.Name.size() + 6 * sizeof(double);
    return com::S_OK;
  }

 private:
  static com::HRESULT Answer(std::int32_t UnitCode, int Power, double Metric, double* Out) {
    return editors::LengthAnswer(UnitCode, Power, Metric, Out);
  }
  static bool ReadAll(com::IStream* stream, void* data, com::ULONG size) {
    return com::SUCCEEDED(editors::ReadExact(stream, data, size));
  }
  static bool WriteAll(com::IStream* stream, const void* data, com::ULONG size) {
    return com::SUCCEEDED(editors::WriteExact(stream, data, size));
  }

  PlainSectionValues v_;
};

const com::IID& SectionInterfaceId() { return IPrurez_Base::iid(); }

}  // namespace

const com::CLSID& PlainSectionClassId() {
  // Made at the first call, so it does not depend on the order in which other files' statics are
  // set up. Stored sections are recognised by this id, so it must stay the same.
  static const com::CLSID id = com::MakeGuid("{7D3A51E3-4C0B-4F6E-9A21-5B8E0C6D3F14}");
  return id;
}

// Runs again with each section created, so it has to bear repeated calls.
void RegisterPlainSectionClass() {
  ModuleStatic<com::StoredClassRegistration<PlainSection, &PlainSectionClassId, &SectionInterfaceId>>();
}

com::ComPtr<IPrurez_Base> CreatePlainSection(const PlainSectionValues& Values) {
  RegisterPlainSectionClass();
  return com::ComPtr<IPrurez_Base>(new PlainSection(Values));
}

}  // namespace velt::frame
