/*
 * Holds the identities of the type library, its class, the interfaces and the components. Each is
 * parsed from its text on the first call and returned by reference, so static objects elsewhere
 * can ask for one during their own construction, whatever the order.
 */
#include "Nexlo.h"

namespace velt::nexlo {

const com::GUID& LIBID_Nexlo() {
  static const com::GUID id = com::MakeGuid("{0C231151-F0E9-11D2-AC58-000000000000}");
  return id;
}
const com::CLSID& CLSID_VeltKestrinOcel4() {
  static const com::CLSID id = com::MakeGuid("{0C231154-F0E9-11D2-AC58-000000000000}");
  return id;
}
const com::IID& IVeltKestrinOcel4::iid() {
  static const com::IID id = com::MakeGuid("{0C231152-F0E9-11D2-AC58-000000000000}");
  return id;
}
const com::IID& IVeltOutLang::iid() {
  static const com::IID id = com::MakeGuid("{8668A772-00C7-11D3-AC76-004F4C05DC50}");
  return id;
}
const com::IID& IVeltKomponenta::iid() {
  static const com::IID id = com::MakeGuid("{A6DA7E40-A382-11D4-9FDA-0080C8898D89}");
  return id;
}

// Precondition: index is 0 to 8. Nexlo.cpp creates, releases and sends the language by these
// positions (4 is C5), so reordering entries changes which component gets the language.
const com::CLSID& ComponentClass(int index) {
  static const com::CLSID ids[kComponentCount] = {
      com::MakeGuid("{825C0DEC-D478-11D2-AC24-000000000000}"),
      com::MakeGuid("{8BE4B343-D4AC-11D2-AC25-000000000000}"),
      com::MakeGuid("{9F2725D3-D4A7-11D2-AC25-000000000000}"),
      com::MakeGuid("{0B69ECBA-1D11-49EA-A417-B6CA2E9E2FFA}"),
      com::MakeGuid("{825C0D92-D478-11D2-AC24-000000000000}"),
      com::MakeGuid("{578CD233-D985-11D2-AC2F-000000000000}"),
      com::MakeGuid("{8BE4B347-D4AC-11D2-AC25-000000000000}"),
      com::MakeGuid("{21912E43-D8C6-11D2-AC2C-000000000000}"),
      com::MakeGuid("{21912E59-D8C6-11D2-AC2C-000000000000}"),
  };
  return ids[index];
}

}  // namespace velt::nexlo
