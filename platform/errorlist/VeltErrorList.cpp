#include "VeltErrorList.h"

#include <utility>

namespace velt::errorlist {

const IID& IVeltErrorList::iid() {
  static const IID id = com::MakeGuid("{6E1C2A40-8D17-4B5E-9A32-5C0B7F4D2E91}");
  return id;
}

void ErrorList::Add(std::int32_t kind, std::u16string text) {
  items_.push_back({kind, std::move(text)});
}

HRESULT ErrorList::get_Count(std::int32_t* count) {
  if (!count) return com::E_POINTER;
  *count = static_cast<std::int32_t>(items_.size());
  return com::S_OK;
}

HRESULT ErrorList::get_Kind(std::int32_t index, std::int32_t* kind) {
  if (!kind) return com::E_POINTER;
  if (!Valid(index)) return com::E_INVALIDARG;
  *kind = items_[static_cast<std::size_t>(index)].kind;
  return com::S_OK;
}

HRESULT ErrorList::get_Text(std::int32_t index, std::u16string* text) {
  if (!text) return com::E_POINTER;
  if (!Valid(index)) return com::E_INVALIDARG;
  *text = items_[static_cast<std::size_t>(index)].text;
  return com::S_OK;
}

}  // namespace velt::errorlist
