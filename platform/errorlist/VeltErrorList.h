#pragma once
// The error list of the maker's outside components: the messages a component produced (the
// topology correction before meshing, for example), each with a kind from 0 to 5 and a text.
// The message-list dialog reads it; ErrorList is the plain list that components fill.
// Objects live on the main thread and are freed with their last reference. A list stores itself
// in the program's files (count, then each kind and text); attached items are not stored.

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
  // Appends a message of the given severity (2 warning, 3 error); *index (if given) gets its place.
  virtual HRESULT Add(std::int32_t severity, const std::u16string& text, std::int32_t* index) = 0;
  virtual HRESULT Clear() = 0;
  // Attaches an object to a message (the model item it concerns); nullptr detaches.
  virtual HRESULT put_Item(std::int32_t index, com::IUnknown* item) = 0;
  // The attached object, counted for the caller, or nullptr.
  virtual HRESULT get_Item(std::int32_t index, com::IUnknown** item) = 0;
  // The highest severity present, 0 for an empty list.
  virtual HRESULT get_MaxSeverity(std::int32_t* severity) = 0;

 protected:
  ~IVeltErrorList() = default;
};

// The class under which a list stores itself; registered as stored for IVeltErrorList by
// RegisterErrorListClass.
const com::CLSID& ErrorListClassId();
// Registers the list's class object in this process and as a class a stream may name for
// IVeltErrorList (once; later calls do nothing).
void RegisterErrorListClass();

// A list of messages in the order they were added.
class ErrorList final : public com::ComObject<ErrorList, IVeltErrorList, com::IPersistStream> {
 public:
  static com::ComPtr<ErrorList> Create() { return com::ComPtr<ErrorList>(new ErrorList); }
  ErrorList() = default;

  void Add(std::int32_t kind, std::u16string text);
  HRESULT Add(std::int32_t severity, const std::u16string& text, std::int32_t* index) override;
  HRESULT Clear() override {
    items_.clear();
    return com::S_OK;
  }
  HRESULT put_Item(std::int32_t index, com::IUnknown* item) override;
  HRESULT get_Item(std::int32_t index, com::IUnknown** item) override;
  HRESULT get_MaxSeverity(std::int32_t* severity) override;

  HRESULT GetClassID(com::CLSID* clsid) override;
  HRESULT IsDirty() override { return com::S_FALSE; }
  // A damaged stream (a count or text longer than what remains) fails with STG_E_READFAULT and
  // leaves the list empty.
  HRESULT Load(com::IStream* stream) override;
  HRESULT Save(com::IStream* stream, bool clear_dirty) override;
  HRESULT GetSizeMax(std::uint64_t* size) override;

  HRESULT get_Count(std::int32_t* count) override;
  HRESULT get_Kind(std::int32_t index, std::int32_t* kind) override;
  HRESULT get_Text(std::int32_t index, std::u16string* text) override;

 private:
  struct Item {
    std::int32_t kind;
    std::u16string text;
    com::ComPtr<com::IUnknown> item;
  };
  bool Valid(std::int32_t index) const {
    return index >= 0 && static_cast<std::size_t>(index) < items_.size();
  }
  std::vector<Item> items_;
};

}  // namespace velt::errorlist
