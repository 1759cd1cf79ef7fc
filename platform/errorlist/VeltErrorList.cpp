/*
 * Collects messages, each with a severity, a text and an optional attached object, and answers
 * them by an index from 0. Save and Load share one layout: an int32 count, then for each message
 * its kind, its text length and the text itself. Attached objects are not stored, so a list read
 * back has none. Load replaces the whole list instead of adding to it. RegisterErrorListClass has
 * to run before a stored list can be created by its class id.
 */
#include "VeltErrorList.h"

#include "ComCreate.h"

#include <algorithm>
#include <utility>

namespace velt::errorlist {

const IID& IVeltErrorList::iid() {
  static const IID id = com::MakeGuid("{6E1C2A40-8D17-4B5E-9A32-5C0B7F4D2E91}");
  return id;
}

void ErrorList::Add(std::int32_t kind, std::u16string text) {
  items_.push_back({kind, std::move(text), nullptr});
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

HRESULT ErrorList::Add(std::int32_t severity, const std::u16string& text, std::int32_t* index) {
  items_.push_back({severity, text, nullptr});
  // The index is optional for the caller, but it is what put_Item needs to attach an object to
  // this message. The first message gets 0.
  if (index) *index = static_cast<std::int32_t>(items_.size()) - 1;
  return com::S_OK;
}

HRESULT ErrorList::put_Item(std::int32_t index, com::IUnknown* item) {
  if (!Valid(index)) return com::E_INVALIDARG;
  items_[static_cast<std::size_t>(index)].item = item;
  return com::S_OK;
}

HRESULT ErrorList::get_Item(std::int32_t index, com::IUnknown** item) {
  if (!item) return com::E_POINTER;
  *item = nullptr;
  if (!Valid(index)) return com::E_INVALIDARG;
  com::IUnknown* p = items_[static_cast<std::size_t>(index)].item.Get();
  // The caller receives a reference of its own and has to release it. A message without an object
  // is no error: it answers S_OK with a null item.
  if (p) p->AddRef();
  *item = p;
  return com::S_OK;
}

HRESULT ErrorList::get_MaxSeverity(std::int32_t* severity) {
  if (!severity) return com::E_POINTER;
  // Starting at 0 makes an empty list answer 0, and negative kinds never lower the result: kinds
  // -1 and -3 also give 0.
  std::int32_t highest = 0;
  for (const Item& i : items_) highest = std::max(highest, i.kind);
  *severity = highest;
  return com::S_OK;
}

const com::CLSID& ErrorListClassId() {
  static const com::CLSID id = com::MakeGuid("{6E1C2A41-8D17-4B5E-9A32-5C0B7F4D2E91}");
  return id;
}

HRESULT ErrorList::GetClassID(com::CLSID* clsid) {
  if (!clsid) return com::E_POINTER;
  *clsid = ErrorListClassId();
  return com::S_OK;
}

namespace {

HRESULT WriteAll(com::IStream* stream, const void* data, std::size_t size) {
  // An empty text ends here without a call to the stream.
  if (size == 0) return com::S_OK;
  com::ULONG written = 0;
  const HRESULT hr = stream->Write(data, static_cast<com::ULONG>(size), &written);
  if (com::FAILED(hr)) return hr;
  // A stream may report success and still take fewer bytes, so the count is compared as well.
  return written == size ? com::S_OK : com::STG_E_WRITEFAULT;
}

bool ReadAll(com::IStream* stream, void* data, std::size_t size) {
  if (size == 0) return true;
  com::ULONG read = 0;
  const HRESULT hr = stream->Read(data, static_cast<com::ULONG>(size), &read);
  return !com::FAILED(hr) && read == size;
}

// What the stream still holds from its current position.
std::uint64_t Remaining(com::IStream* stream) {
  // Seeking by 0 from the current position moves nothing and reports where the stream stands. If
  // either call fails the answer is 0, and Load then refuses any count above zero.
  std::uint64_t pos = 0, size = 0;
  if (com::FAILED(stream->Seek(0, com::SeekOrigin::Current, &pos)) || com::FAILED(stream->Size(&size)))
    return 0;
  return size > pos ? size - pos : 0;
}

}  // namespace

HRESULT ErrorList::Save(com::IStream* stream, bool) {
  if (!stream) return com::E_POINTER;
  const auto count = static_cast<std::int32_t>(items_.size());
  HRESULT hr = WriteAll(stream, &count, 4);
  for (const Item& i : items_) {
    if (com::FAILED(hr)) return hr;
    // The length counts UTF-16 units, not bytes: "Error" is stored as 5 and followed by 10 bytes,
    // 18 for the whole message with its kind.
    const auto n = static_cast<std::int32_t>(i.text.size());
    hr = WriteAll(stream, &i.kind, 4);
    if (!com::FAILED(hr)) hr = WriteAll(stream, &n, 4);
    if (!com::FAILED(hr)) hr = WriteAll(stream, i.text.data(), i.text.size() * 2);
  }
  return hr;
}

HRESULT ErrorList::Load(com::IStream* stream) {
  if (!stream) return com::E_POINTER;
  // The old messages go before anything is read, and new ones gather in a separate vector until
  // the last has arrived. A Load that fails on the stream's content therefore leaves an empty
  // list, not a partial one.
  items_.clear();
  std::int32_t count = 0;
  // Each message takes at least eight bytes, so a count beyond what remains is damage.
  if (!ReadAll(stream, &count, 4) || count < 0 || static_cast<std::uint64_t>(count) * 8 > Remaining(stream))
    return com::STG_E_READFAULT;
  std::vector<Item> read;
  for (std::int32_t k = 0; k < count; ++k) {
    Item i;
    std::int32_t n = 0;
    // The length is checked against the rest of the stream before the text is resized, so a
    // damaged value does not lead to a huge allocation: 1000 units with 40 bytes left are refused,
    // as 2000 > 40. Widening to 64 bits first keeps the doubling from overflowing.
    if (!ReadAll(stream, &i.kind, 4) || !ReadAll(stream, &n, 4) || n < 0 ||
        static_cast<std::uint64_t>(n) * 2 > Remaining(stream))
      return com::STG_E_READFAULT;
    i.text.resize(static_cast<std::size_t>(n));
    if (!ReadAll(stream, i.text.data(), static_cast<std::size_t>(n) * 2)) return com::STG_E_READFAULT;
    read.push_back(std::move(i));
  }
  items_ = std::move(read);
  return com::S_OK;
}

HRESULT ErrorList::GetSizeMax(std::uint64_t* size) {
  if (!size) return com::E_POINTER;
  // This is the exact size Save writes: 4 bytes for the count and 8 per message for kind and
  // length, plus the text. Two messages of 5 and 0 units take 4 + 18 + 8 = 30 bytes.
  std::uint64_t total = 4;
  for (const Item& i : items_) total += 8 + i.text.size() * 2;
  *size = total;
  return com::S_OK;
}

namespace {

class ErrorListFactory final : public com::ComObject<ErrorListFactory, com::IClassFactory> {
 public:
  HRESULT CreateInstance(com::IUnknown* outer, const IID& iid, void** object) override {
    if (!object) return com::E_POINTER;
    *object = nullptr;
    if (outer) return com::CLASS_E_NOAGGREGATION;
    // The local pointer holds the new list during the query. If iid is not supported, the list is
    // freed on return and the caller keeps the null set above.
    com::ComPtr<ErrorList> made = ErrorList::Create();
    return made->QueryInterface(iid, object);
  }
  HRESULT LockServer(bool) override { return com::S_OK; }
};

}  // namespace

void RegisterErrorListClass() {
  // The initialiser of a function's static runs once, even with several threads calling, so later
  // calls register nothing again.
  static const bool registered = [] {
    com::CoRegisterClassObject(ErrorListClassId(), new ErrorListFactory);
    com::RegisterStoredClass(IVeltErrorList::iid(), ErrorListClassId());
    return true;
  }();
  (void)registered;
}

}  // namespace velt::errorlist
