/*
 * Supplies an item that can be stored, read back, assigned and compared by its integer; Assign
 * takes its change bits from Differs, and RegisterTestItems makes the class known for reading by
 * name.
 */
#pragma once
// A small stored item with one integer, for the containers' tests.

#include "FClasses.h"
#include "WRStream.h"

class TIntItem : public TVeltObject {
  VELT_CLASS(TIntItem)
  TIntItem() = default;
  explicit TIntItem(std::int32_t v) : Value(v) {}
  std::int32_t Value = 0;

  void Load(TStream& Stream, std::int32_t Context) override {
    TVeltObject::Load(Stream, Context);
    // The reads must keep the order of the writes in Store: base part, version, value.
    ReadVersion(Stream, 0);
    Value = ReadInteger(Stream);
  }
  void Store(TStream& Stream, std::int32_t Context) const override {
    TVeltObject::Store(Stream, Context);
    WriteVersion(Stream, 0);
    WriteInteger(Stream, Value);
  }
  std::uint32_t Assign(const TVeltObject& Source, std::int32_t Mode) override {
    // Differs has to run before Value is overwritten; afterwards the two are equal and bit 0x100
    // would be lost.
    std::uint32_t bits = TVeltObject::Assign(Source, Mode) | Differs(Source);
    Value = static_cast<const TIntItem&>(Source).Value;
    return bits;
  }
  std::uint32_t Differs(const TVeltObject& Other) const override {
    return static_cast<const TIntItem&>(Other).Value != Value ? 0x100u : 0u;
  }
};

// Registers TIntItem once for the whole test program.
void RegisterTestItems();
