#pragma once
// The analysis records of a stage that keep a report of their own while a text output is
// prepared (the design records of the wall programs, the micropile's section and root cases):
// the record's report and the check marks of that report, and the list whose report node offers
// the records' reports as its children. This unit needs nothing of the earth-pressure engine, so
// that a program linking it takes none of the engine's units along.
//
// Main thread only.

#include "QL_VypocetZaznam.h"

#include <cstdint>

// The part every such record shares: its report while a text output is prepared (none otherwise)
// and the check marks of that report, stored by the program's record (ReadChecks, WriteChecks).
class TTLDimenzace : public TQLVypocetZaznam {
  VELT_CLASS(TTLDimenzace)

 protected:
  TTLDimenzace() = default;
};

// The records of a stage, from index 1: a report node whose children are the records' reports.
// Stored after the collection: its version, an int32 that nothing uses and the print flag.
class TTLDimenzaceList : public TQLVypocetZaznamList {
  VELT_CLASS(TTLDimenzaceList)
  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // Frees the records; the stored number 0, the list printed.
  void Clear() override;

  TTLDimenzace* GetRecord(std::int32_t Index) const { return static_cast<TTLDimenzace*>(GetItem(Index)); }

  std::int32_t Rezerva = 0;  // stored, not used

 protected:
  TTLDimenzaceList();
};
