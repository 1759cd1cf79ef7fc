#pragma once
// The error list of the maker's outside components: the messages a component produced (the
// topology correction before meshing, for example), each with a kind from 0 to 5 and a text.
// The message-list dialog reads it; ErrorList is the plain list that components fill.
// Objects live on the main thread and are freed with their last reference.

#include "Com.h"
#include "ComObject.h"
#include "ComPtr.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velt::errorlist {

using com::HRESULT;
using com::IID;

struct IVeltErrorList : com::IUnknown {
  static const IID& iid();
  virtual HRESULT get_Count(std::int32_t* count) = 0;
  // Index from 0; an index outside the list answers E_INVALIDARG.
  virtual HRESULT get_Kind(std::int32_t index, std::int32_t* kind) = 0;
  virtual HRESULT get_Text(std::int32_t index, std::u16string* text) = 0;

 protected:
  ~IVeltErrorList() = default;
};

// A list of messages in the order they were added.
class ErrorList final : public com::ComObject<ErrorList, IVeltErrorList> {
 public:
  static com::ComPtr<ErrorList> Create() { return com::ComPtr<ErrorList>(new ErrorList); }

  void Add(std::int32_t kind, std::u16string text);
  void Clear() { items_.clear(); }

  HRESULT get_Count(std::int32_t* count) override;
  HRESULT get_Kind(std::int32_t index, std::int32_t* kind) override;
  HRESULT get_Text(std::int32_t index, std::u16string* text) override;

 private:
  ErrorList() = default;
  struct Item {
    std::int32_t kind;
    std::u16string text;
  };
  bool Valid(std::int32_t index) const {
    return index >= 0 && static_cast<std::size_t>(index) < items_.size();
  }
  std::vector<Item> items_;
};

}  // namespace velt::errorlist
