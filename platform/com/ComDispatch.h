#pragma once
// A minimal automation interface: an outside host holds an automation object through IDispatch,
// and an object whose dispatch interface has no members of its own answers every name as unknown
// and every call as a member it does not have. There is no type information to hand out.

#include "Com.h"
#include "ComObject.h"

#include <tuple>

namespace velt::com {

using DISPID = std::int32_t;
using LCID = std::uint32_t;
inline constexpr DISPID DISPID_UNKNOWN = -1;
inline constexpr HRESULT DISP_E_MEMBERNOTFOUND = static_cast<HRESULT>(0x80020003u);
inline constexpr HRESULT DISP_E_UNKNOWNNAME = static_cast<HRESULT>(0x80020006u);
inline constexpr HRESULT DISP_E_BADINDEX = static_cast<HRESULT>(0x8002000Bu);

// The argument and result types of Invoke are not modelled: no member takes any.
struct ITypeInfo;
struct DISPPARAMS;
struct VARIANT;
struct EXCEPINFO;

struct IDispatch : IUnknown {
  static const IID& iid();
  virtual HRESULT GetTypeInfoCount(std::uint32_t* count) = 0;
  virtual HRESULT GetTypeInfo(std::uint32_t index, LCID lcid, ITypeInfo** info) = 0;
  virtual HRESULT GetIDsOfNames(const IID& riid, const char16_t** names, std::uint32_t count,
                                LCID lcid, DISPID* ids) = 0;
  virtual HRESULT Invoke(DISPID member, const IID& riid, LCID lcid, std::uint16_t flags,
                         DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                         std::uint32_t* arg_error) = 0;

 protected:
  ~IDispatch() = default;
};

// The IDispatch part of a dispatch interface I (derived from IDispatch) without members.
template <class I>
class NoMemberDispatch : public I {
 public:
  HRESULT GetTypeInfoCount(std::uint32_t* count) override {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(std::uint32_t, LCID, ITypeInfo** info) override {
    if (info) *info = nullptr;
    return DISP_E_BADINDEX;
  }
  HRESULT GetIDsOfNames(const IID&, const char16_t**, std::uint32_t count, LCID,
                        DISPID* ids) override {
    if (ids)
      for (std::uint32_t i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
    return DISP_E_UNKNOWNNAME;
  }
  HRESULT Invoke(DISPID, const IID&, LCID, std::uint16_t, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                 std::uint32_t*) override {
    return DISP_E_MEMBERNOTFOUND;
  }

 protected:
  ~NoMemberDispatch() = default;
};

template <class I>
struct InterfaceBases<NoMemberDispatch<I>> {
  using type = std::tuple<IDispatch>;
};

}  // namespace velt::com
