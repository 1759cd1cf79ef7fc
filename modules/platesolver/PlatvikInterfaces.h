#pragma once
// The plate solver module's component interfaces in slot order: IVeltVavov (implemented by the
// module's one class VeltVavov; its methods return their values directly) and IVavovVypProgress
// (declared here, implemented by the caller to show the run's four phases). Strings are
// null-terminated UTF-16.

#include "Com.h"

#include <cstdint>

namespace velt::platesolver {

using com::HRESULT;
using com::IID;

inline const com::GUID& LIBID_PlatvikLib() {
  static const com::GUID id = com::MakeGuid("{082C0F40-4A44-11D2-9D73-000000000000}");
  return id;
}
inline const com::CLSID& CLSID_VeltVavov() {
  static const com::CLSID id = com::MakeGuid("{082C0F4E-4A44-11D2-9D73-000000000000}");
  return id;
}

struct IVavovVypProgress : com::IUnknown {
  static const IID& iid() {
    static const IID id = com::MakeGuid("{62235AC0-4A45-11D2-9D73-000000000000}");
    return id;
  }
  virtual HRESULT ChangeText(const char16_t* AText) = 0;
  virtual HRESULT ChangeInt(std::int32_t CisloHlasky) = 0;
  virtual HRESULT ClearProgress(double AValue) = 0;
  virtual HRESULT ProgressTo(double AValue) = 0;

 protected:
  ~IVavovVypProgress() = default;
};

struct IVeltVavov : com::IUnknown {
  static const IID& iid() {
    static const IID id = com::MakeGuid("{082C0F4D-4A44-11D2-9D73-000000000000}");
    return id;
  }
  // Result: 0 results written; −2 input not read, −3 material, −4 load vectors, −5 beam,
  // −6 singular system, −7 degenerate line support, −8 a result not finite, −9 out of memory or
  // internal failure.
  virtual std::int32_t VypocetFile(const char16_t* FileName) = 0;
  virtual std::int32_t VypocetStream(com::IUnknown* Stream) = 0;
  virtual IVavovVypProgress* get_Progress() = 0;
  virtual void put_Progress(IVavovVypProgress* Value) = 0;

 protected:
  ~IVeltVavov() = default;
};

}  // namespace velt::platesolver
