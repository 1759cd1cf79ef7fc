#pragma once
// The steel-design link library: the automation class an outside steel-design host creates, its
// language interface, and what the library uses of the nine outside steel-design components it
// keeps alive while an instance of the class lives. Texts cross these interfaces as UTF-16.

#include "ComDispatch.h"

#include <string>

namespace velt::nexlo {

using com::HRESULT;

// The type library's identities and the class.
const com::GUID& LIBID_Nexlo();
const com::CLSID& CLSID_VeltKestrinOcel4();
inline constexpr char kProgId[] = "Nexlo.VeltKestrinOcel4";

// The automation interface: IDispatch only.
struct IVeltKestrinOcel4 : com::IDispatch {
  static const com::IID& iid();

 protected:
  ~IVeltKestrinOcel4() = default;
};

// The report language of the components, as the host reads and sets it.
struct IVeltOutLang : com::IUnknown {
  static const com::IID& iid();
  virtual HRESULT GetLangCount(std::int32_t* count) = 0;                 // 3
  virtual HRESULT GetLang(std::int32_t index, std::u16string* lang) = 0;  // 4
  virtual HRESULT GetAktLang(std::u16string* lang) = 0;                  // 5
  virtual HRESULT SetAktLang(const std::u16string& lang) = 0;            // 6

 protected:
  ~IVeltOutLang() = default;
};

// What the library calls of each outside component.
struct IVeltKomponenta : com::IUnknown {
  static const com::IID& iid();
  // Called once right after the component is created.
  virtual HRESULT Initialize() = 0;                             // 3
  virtual HRESULT SetOutLang(const std::u16string& lang) = 0;  // 4

 protected:
  ~IVeltKomponenta() = default;
};

// The nine components, C1 to C9 in the order of creation.
inline constexpr int kComponentCount = 9;
const com::CLSID& ComponentClass(int index);  // 0 for C1

}  // namespace velt::nexlo
