#pragma once
// The overall-verification records of an abutment stage: the engine's verification record with
// the construction state it verifies and whether sliding is checked. Main thread only.

#include "TL_Posouzeni.h"

// The construction states an abutment is verified and designed in, as the frames list them: 0 the
// construction, 1 the service without and 2 with the bridge's live load. A record stored with
// another is a damaged file.
inline constexpr velt::TEntryRange kStavebniStavRange{0, 2};

class TVizivPosouzeni : public TTLPosouzeni {
  VELT_CLASS(TVizivPosouzeni)
  TVizivPosouzeni();

  static constexpr std::int32_t kVersion = 0;

  void Reset() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  std::int32_t StavebniStav = 0;  // 0 construction, 1 service without, 2 with the bridge's live load
  bool NaPosun = true;            // sliding is checked
};

class TVizivPosouzeniList : public TTLPosouzeniList {
  VELT_CLASS(TVizivPosouzeniList)
  TVizivPosouzeniList() = default;

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  TVizivPosouzeni* GetRecord(std::int32_t Index) const { return static_cast<TVizivPosouzeni*>(GetItem(Index)); }

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};
