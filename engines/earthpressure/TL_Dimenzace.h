#pragma once
// The analysis records of a stage that keep a report of their own while a text output is
// prepared (the design records of the wall programs, the micropile's section and root cases):
// the record's report and the check marks of that report, and the list whose report node offers
// the records' reports as its children. This unit needs nothing of the earth-pressure engine, so
// that a program linking it takes none of the engine's units along.
//
// Main thread only.

#include "KVEntryRange.h"
#include "KVTypes.h"
#include "QL_VypocetZaznam.h"

#include <cstdint>
#include <memory>
#include <string>

// The part every such record shares: its report while a text output is prepared (none otherwise)
// and the check marks of that report, stored by the program's record (ReadChecks, WriteChecks).
class TTLDimenzace : public TQLVypocetZaznam {
  VELT_CLASS(TTLDimenzace)

 protected:
  TTLDimenzace() = default;
};

// The range of a computed force's design coefficient, which its grid column takes: above 0 within
// its quantity's bound. A coefficient weights a force the structure bears; one of 0 would cancel
// it (the wall's weight, leaving a verdict on no normal force) and a negative one reverse it.
inline constexpr velt::TEntryRange kKoeficientRange{0, 1e6, false};
// The readers' check of a record's coefficients: the read error refuses a list holding one outside
// kKoeficientRange.
void RequireKoeficienty(const TFloatList& List);

// The ranges of a reinforced section's cover and bar diameter [mm], which their entries take in
// every wall program that designs one.
inline constexpr velt::TEntryRange kKrytiRange{10, 2100};
inline constexpr velt::TEntryRange kProfilVyztuzeRange{2, 1000};

// The bars per metre of width that a design record's reinforcement may have, in every program
// that enters it: fewer than two make no reinforced section a check can take, more would not fit
// a metre of any section. An entry refuses a count outside, and a check given one (from a file)
// is not made.
inline constexpr std::int32_t kMinBarsPerMetre = 2;
inline constexpr std::int32_t kMaxBarsPerMetre = 100000;
inline constexpr bool BarCountHolds(std::int32_t Bars) { return Bars >= kMinBarsPerMetre && Bars <= kMaxBarsPerMetre; }

// The places a wall's section design checks, as its design frame lists them: the stem (0), a
// construction joint (1) and the toe projection (2). A record stored with another is a damaged
// file; one of the toe on a wall without a toe the frame turns into the stem's.
inline constexpr velt::TEntryRange kWallDesignPlaceRange{0, 2};

// A design record of the wall programs: besides the shared part, a flag byte that is stored and
// not used and the coefficient of each of the stage's computed forces (from 1). Each program's
// record stores the two in its own places of its stream.
class TTLWallDimenzace : public TTLDimenzace {
  VELT_CLASS(TTLWallDimenzace)
  ~TTLWallDimenzace() override;

  TFloatList& GetKoeficienty() const { return *Koeficienty; }

  std::uint8_t Flags = 0;  // stored, not used

 protected:
  TTLWallDimenzace();
  // The flag byte and the coefficients emptied, the check marks cleared.
  void ResetRecord();
  // The flag byte (a one-byte set) in its place of the stream.
  void ReadFlags(TStream& Stream);
  void WriteFlags(TStream& Stream) const;
  // The coefficient list as a stored object; older files keep 10-byte reals, which the list
  // reader converts.
  void ReadKoeficienty(TStream& Stream, std::int32_t Context);
  void WriteKoeficienty(TStream& Stream, std::int32_t Context) const;

 private:
  std::unique_ptr<TFloatList> Koeficienty;
};

// A stage's list reads only records of the class TRecord; a stored list entry that holds none
// raises EReadError "Chyba čtení: seznam záznamů <What> neobsahuje žádný záznam".
template <class TRecord>
TRecord* ReadWallDimenzace(TStream& Stream, std::int32_t Context, const char* What) {
  std::unique_ptr<TRecord> item = velt::ReadObjectAs<TRecord>(Stream, Context);
  if (!item) throw EReadError(std::string("Chyba čtení: seznam záznamů ") + What + " neobsahuje žádný záznam");
  return item.release();
}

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
