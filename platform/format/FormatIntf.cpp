/*
 * Gives each format interface and the type library its fixed identifier, parsed from text on the
 * first call and kept in a function-local static, so later calls return the same object.
 */
#include "FormatIntf.h"

namespace velt::format {

const IID& ITextFormatAttr::iid() {
  static const IID id = com::MakeGuid("{9FFCA8CF-2DE5-11D2-9D32-000000000000}");
  return id;
}

const IID& IIntFormatAttr::iid() {
  static const IID id = com::MakeGuid("{9FFCA8D2-2DE5-11D2-9D32-000000000000}");
  return id;
}

const IID& IFloatFormatAttr::iid() {
  static const IID id = com::MakeGuid("{9FFCA8D6-2DE5-11D2-9D32-000000000000}");
  return id;
}

const com::GUID& LIBID_FormatLibrary() {
  static const com::GUID id = com::MakeGuid("{9FFCA8CD-2DE5-11D2-9D32-000000000000}");
  return id;
}

}  // namespace velt::format
