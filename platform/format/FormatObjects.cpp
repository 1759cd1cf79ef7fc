/*
 * Holds integer and real-number format settings in small COM objects and copies them back out of
 * any object that implements the interfaces. The create functions copy a plain value struct into a
 * new object, whose getters and setters then work on that private copy. The read functions go
 * through the interface alone, so they also accept formats implemented elsewhere. Flags are bool
 * in the structs and 16-bit automation Booleans at the interface, and are converted at each
 * crossing.
 */
#include "FormatObjects.h"

namespace velt::format {

namespace {

class IntFormatObject final : public com::ComObject<IntFormatObject, IIntFormatAttr> {
 public:
  explicit IntFormatObject(const IntFormatValues& values) : v_(values) {}

  HRESULT get_Places(std::int32_t* value) override { return Get(value, v_.Places); }
  HRESULT set_Places(std::int32_t value) override { return Set(v_.Places, value); }
  HRESULT get_FixedLength(VARIANT_BOOL* value) override {
    return Get(value, ToVariantBool(v_.FixedLength));
  }
  // Any non-zero input is stored as true, so setting 1 reads back as -1, not 1.
  HRESULT set_FixedLength(VARIANT_BOOL value) override {
    return Set(v_.FixedLength, FromVariantBool(value));
  }

 private:
  // T is deduced from both arguments, so pointer and value must have exactly the same type; a bool
  // field therefore has to pass through ToVariantBool first.
  template <class T>
  static HRESULT Get(T* out, T value) {
    if (!out) return com::E_POINTER;
    *out = value;
    return com::S_OK;
  }
  // Stores the value without a range check and cannot fail; zero or negative widths are kept as
  // given.
  template <class T>
  static HRESULT Set(T& field, T value) {
    field = value;
    return com::S_OK;
  }

  IntFormatValues v_;
};

class FloatFormatObject final : public com::ComObject<FloatFormatObject, IFloatFormatAttr> {
 public:
  explicit FloatFormatObject(const FloatFormatValues& values) : v_(values) {}

  HRESULT get_Places(std::int32_t* value) override { return Get(value, v_.Places); }
  HRESULT set_Places(std::int32_t value) override { return Set(v_.Places, value); }
  HRESULT get_AbsMin(double* value) override { return Get(value, v_.AbsMin); }
  HRESULT set_AbsMin(double value) override { return Set(v_.AbsMin, value); }
  HRESULT get_DecPlaces(std::int32_t* value) override { return Get(value, v_.DecPlaces); }
  HRESULT set_DecPlaces(std::int32_t value) override { return Set(v_.DecPlaces, value); }
  HRESULT get_ExpPlaces(std::int32_t* value) override { return Get(value, v_.ExpPlaces); }
  HRESULT set_ExpPlaces(std::int32_t value) override { return Set(v_.ExpPlaces, value); }
  HRESULT get_ExpSigned(VARIANT_BOOL* value) override {
    return Get(value, ToVariantBool(v_.ExpSigned));
  }
  HRESULT set_ExpSigned(VARIANT_BOOL value) override {
    return Set(v_.ExpSigned, FromVariantBool(value));
  }
  HRESULT get_ExpAlways(VARIANT_BOOL* value) override {
    return Get(value, ToVariantBool(v_.ExpAlways));
  }
  HRESULT set_ExpAlways(VARIANT_BOOL value) override {
    return Set(v_.ExpAlways, FromVariantBool(value));
  }

 private:
  template <class T>
  static HRESULT Get(T* out, T value) {
    if (!out) return com::E_POINTER;
    *out = value;
    return com::S_OK;
  }
  template <class T>
  static HRESULT Set(T& field, T value) {
    field = value;
    return com::S_OK;
  }

  FloatFormatValues v_;
};

}  // namespace

com::ComPtr<IIntFormatAttr> CreateIntFormat(const IntFormatValues& values) {
  return com::ComPtr<IIntFormatAttr>(new IntFormatObject(values));
}

com::ComPtr<IFloatFormatAttr> CreateFloatFormat(const FloatFormatValues& values) {
  return com::ComPtr<IFloatFormatAttr>(new FloatFormatObject(values));
}

// A null format raises E_POINTER before anything is read. A failing getter leaves by exception, so
// the caller never receives a half-filled struct.
IntFormatValues ReadIntFormat(IIntFormatAttr* format) {
  if (!format) throw com::ComError(com::E_POINTER, "chybí formát celého čísla");
  IntFormatValues v;
  VARIANT_BOOL b = VARIANT_FALSE;
  com::OleCheck(format->get_Places(&v.Places));
  com::OleCheck(format->get_FixedLength(&b));
  v.FixedLength = FromVariantBool(b);
  return v;
}

FloatFormatValues ReadFloatFormat(IFloatFormatAttr* format) {
  if (!format) throw com::ComError(com::E_POINTER, "chybí formát reálného čísla");
  FloatFormatValues v;
  VARIANT_BOOL b = VARIANT_FALSE;
  com::OleCheck(format->get_Places(&v.Places));
  com::OleCheck(format->get_AbsMin(&v.AbsMin));
  com::OleCheck(format->get_DecPlaces(&v.DecPlaces));
  com::OleCheck(format->get_ExpPlaces(&v.ExpPlaces));
  // b serves both flags in turn, so ExpSigned must be taken from it before get_ExpAlways
  // overwrites it.
  com::OleCheck(format->get_ExpSigned(&b));
  v.ExpSigned = FromVariantBool(b);
  com::OleCheck(format->get_ExpAlways(&b));
  v.ExpAlways = FromVariantBool(b);
  return v;
}

}  // namespace velt::format
