#pragma once
// The tunnel item lists that store, besides the print flag, the int32 that no operation reads:
// after the collection their own level is version 0, that int32 (`Extra`, 0 after Clear) and the
// report flag (`Tisknout`, one byte, true after Clear). Only items of the list's own class are read.

#include "QL_ItemList.h"

template <class Item>
class TVozevItemList : public TQLItemList<Item> {
 public:
  void Load(TStream& Stream, std::int32_t Context) override {
    TWRCollection::Load(Stream, Context);
    this->ReadVersion(Stream, 0);
    this->Extra = ReadInteger(Stream);
    this->Tisknout = ReadBoolean(Stream);
  }
  void Store(TStream& Stream, std::int32_t Context) const override {
    TWRCollection::Store(Stream, Context);
    WriteVersion(Stream, 0);
    WriteInteger(Stream, this->Extra);
    WriteBoolean(Stream, this->Tisknout);
  }
};
