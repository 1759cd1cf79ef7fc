#pragma once
// The pattern of the simple item lists of the programs (foundation loads, tunnel materials,
// sheeting supports, zaruro and reinforcement materials): a collection that owns its items, an
// Extra number reset by Clear and not stored, and the print flag stored as the list's own level
// (version 0, one byte) after the collection. Each list writes its own report block.

#include "FClasses.h"
#include "OutputStyles.h"
#include "QL_ReportItem.h"
#include "VeltVystup.h"
#include "WRStream.h"
#include "WRSystem.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The report block of a list that shows only whether it holds anything: the heading when it
// does, else the warning line; then the paragraph end.
inline velt::com::HRESULT WriteListHeadingOrWarning(velt::report::IVeltVystup* Doc, bool HasItems,
                                                    const std::function<std::string(std::int32_t)>& Text) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    if (HasItems)
      WriteOutputHeading(Doc, Text(1));
    else
      WriteOutputWarning(Doc, Text(2));
    Doc->WriteLine("");
  });
}

template <class Item>
class TQLItemList : public TWRCollection, public TQLReportItem {
 public:
  static constexpr std::int32_t kListVersion = 0;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override {
    if (!object) return velt::com::E_POINTER;
    if (QueryReportInterface(iid, object)) return velt::com::S_OK;
    return TWRCollection::QueryInterface(iid, object);
  }
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }

  void Load(TStream& Stream, std::int32_t Context) override {
    TWRCollection::Load(Stream, Context);
    ReadVersion(Stream, kListVersion);
    Tisknout = ReadBoolean(Stream);
  }
  void Store(TStream& Stream, std::int32_t Context) const override {
    TWRCollection::Store(Stream, Context);
    WriteVersion(Stream, kListVersion);
    WriteBoolean(Stream, Tisknout);
  }
  void Clear() override {
    TWRCollection::Clear();
    Extra = 0;
    Tisknout = true;
  }
  Item* GetItem(std::int32_t Index) const override { return static_cast<Item*>(TWRCollection::GetItem(Index)); }

  std::int32_t Extra = 0;  // not stored

 protected:
  // Only items of the list's own class are read; anything else in the stream is refused.
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override {
    std::unique_ptr<Item> item = velt::ReadObjectAs<Item>(Stream, Context);
    if (!item) throw EReadError("Chyba čtení: seznam obsahuje prázdnou položku");
    return item.release();
  }
};
