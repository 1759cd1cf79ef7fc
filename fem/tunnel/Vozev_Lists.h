#pragma once
// The tunnel item lists that keep, after the collection, their own level: version 0, an int32 that
// no operation reads (0 after Clear) and the report flag (`Tisknout`, one byte, true after Clear).
// Only items of the list's own class are read.

#include "FClasses.h"
#include "QL_ReportItem.h"
#include "WRStream.h"
#include "WRSystem.h"

#include <cstdint>
#include <memory>

template <class Item>
class TVozevItemList : public TWRCollection, public TQLReportItem {
 public:
  std::int32_t Rezerva = 0;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override {
    if (!object) return velt::com::E_POINTER;
    if (QueryReportInterface(iid, object)) return velt::com::S_OK;
    return TWRCollection::QueryInterface(iid, object);
  }
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }

  void Load(TStream& Stream, std::int32_t Context) override {
    TWRCollection::Load(Stream, Context);
    ReadVersion(Stream, 0);
    Rezerva = ReadInteger(Stream);
    Tisknout = ReadBoolean(Stream);
  }
  void Store(TStream& Stream, std::int32_t Context) const override {
    TWRCollection::Store(Stream, Context);
    WriteVersion(Stream, 0);
    WriteInteger(Stream, Rezerva);
    WriteBoolean(Stream, Tisknout);
  }
  void Clear() override {
    TWRCollection::Clear();
    Rezerva = 0;
    Tisknout = true;
  }
  Item* GetItem(std::int32_t Index) const override { return static_cast<Item*>(TWRCollection::GetItem(Index)); }

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override {
    std::unique_ptr<Item> item = velt::ReadObjectAs<Item>(Stream, Context);
    if (!item) throw EReadError("Stream read error: a list holds an empty item");
    return item.release();
  }
};
