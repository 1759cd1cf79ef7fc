/*
 * Moves the entries of a converted old data file into the document's active stage. The surcharge
 * block opens its three entries one after another and hands single records to the surcharge and
 * water readers; the resistance block first fetches the soil count, which decides whether a stored
 * soil number may be resolved. Fields are assigned as they are read, so the order of the
 * statements is the file's layout, and a refusal midway leaves the earlier values in place.
 */
#include "TL_Import.h"

#include "KVEntryRange.h"
#include "Cp1250.h"
#include "FClasses.h"
#include "KVKamenicky.h"
#include "QL_Import_Supp.h"
#include "QL_Pritizeni.h"
#include "TL_Base.h"
#include "WDataFil.h"

#include <memory>
#include <string>

namespace {

constexpr std::int16_t kEntrySoils = 3;
constexpr std::int16_t kEntrySurcharges = 5;
constexpr std::int16_t kEntryTerrain = 6;
constexpr std::int16_t kEntryWater = 7;
constexpr std::int16_t kEntryResistance = 8;
// The least a surcharge record takes: name length, kind, five reals (q, x, length, width, depth)
// and the surface byte.
constexpr std::int32_t kSurchargeRecordBytes = 4 + 2 + 5 * 10 + 1;
// An old line load is spread over a strip of this length [m].
constexpr double kLineLoadStrip = 0.1;

}  // namespace

void ReadOldSurcharge(TDataStream& Stream, TQLPritizeni& Surcharge, std::int32_t Number) {
  // The text passes through two conversions, Kamenický to code page 1250 and that to UTF-8; the
  // order cannot be swapped.
  Surcharge.Nazev = velt::Cp1250ToUtf8(velt::ConvertKamenickyText(Stream.ReadText(), velt::kmToCp1250));
  if (Surcharge.Nazev.empty()) Surcharge.Nazev = "Přitížení číslo " + std::to_string(Number);
  const std::int16_t kind = Stream.ReadInt16();
  switch (kind) {
    case 1: Surcharge.Typ = TQLPritizeni::kCeloplosne; break;
    case 2:
    case 3: Surcharge.Typ = TQLPritizeni::kPasove; break;
    case 4: Surcharge.Typ = TQLPritizeni::kBodove; break;
    default: RefuseOldCode("druhu přitížení", kind);
  }
  Surcharge.Velikost = Stream.ReadReal();
  Surcharge.PoradniceX = Stream.ReadReal();
  Surcharge.Delka = Stream.ReadReal();
  Surcharge.Sirka = Stream.ReadReal();
  // A line load of 50 at x = 2 becomes 50 / 0.1 = 500 over 0.1 m starting at 1.95, which again
  // totals 50. At x = 0.03, less than half a strip from 0, the start stays 0.03. The stored length
  // has been read by now and is overwritten.
  if (kind == 3) {
    // The same resultant over a short strip centred on the line, unless that would start before 0.
    Surcharge.Delka = kLineLoadStrip;
    Surcharge.Velikost /= kLineLoadStrip;
    if (Surcharge.PoradniceX >= kLineLoadStrip / 2) Surcharge.PoradniceX -= kLineLoadStrip / 2;
  }
  Surcharge.SetNaPovrchu(Stream.ReadByte() != 0);
  Surcharge.Hloubka = Stream.ReadReal();
  Surcharge.Sklon = 90.0;
  // Comes last, when the kind, position, sizes and depth have all been set.
  Surcharge.CheckSizes();
}

void ReadOldWater(TDataStream& Stream, TTLVoda& Water) {
  switch (const std::int32_t kind = Stream.ReadInt32()) {
    case 1: Water.Typ = TTLVoda::kBezVody; break;
    case 2: Water.Typ = TTLVoda::kZaKonstrukci; break;
    case 3: Water.Typ = TTLVoda::kNepropustne; break;
    case 4: Water.Typ = TTLVoda::kProudeni; break;
    default: RefuseOldCode("druhu podzemní vody", kind);
  }
  Water.HladinaZa = Stream.ReadReal();
  Water.HladinaPred = Stream.ReadReal();
  Water.Gradient = Stream.ReadReal();
}

void ReadSurchargesBlock(TReaderDataFile& File, TTLBase& Document) {
  TTLFaze& stage = *Document.GetAktFaze();
  if (TDataEntry entry(File, kEntrySurcharges); entry) {
    const std::int32_t count = (*entry).ReadCount(kSurchargeRecordBytes);
    for (std::int32_t number = 1; number <= count; ++number) {
      auto surcharge = std::make_unique<TQLPritizeni>();
      ReadOldSurcharge(*entry, *surcharge, number);
      std::int32_t index = -1;
      // The unique_ptr covers the record while it is read, so a throw there frees it; release()
      // then gives it up to the stage.
      stage.AddPritizeni(index, surcharge.release());
    }
  }
  if (TDataEntry entry(File, kEntryTerrain); entry) {
    TDataStream& s = *entry;
    TTLRiruz& terrain = stage.GetRiruz();
    switch (const std::int16_t kind = s.ReadInt16()) {
      case 1: terrain.Typ = TTLRiruz::kRovny; break;
      case 2: terrain.Typ = TTLRiruz::kNasep; break;
      case 3: terrain.Typ = TTLRiruz::kSklon; break;
      default: RefuseOldCode("tvaru terénu", kind);
    }
    const double slope = s.ReadReal();
    // A slope its entry would refuse is a damaged entry; unused on flat ground, the job's own stays.
    if (terrain.Typ != TTLRiruz::kRovny && !TTLRiruz::SklonHolds(slope))
      throw velt::EDataFileError(velt::ReadErrorText("Chyba čtení: sklon terénu " + velt::EntryNumberText(slope, velt::kEntryDecimals) +
                                                     " nelze zadat."));
    // Reached with an unusable slope on flat ground alone, as the other shapes have thrown above.
    if (TTLRiruz::SklonHolds(slope)) terrain.S = slope;
    terrain.Beta = s.ReadReal();
    terrain.H = s.ReadReal();
    terrain.D = s.ReadReal();
  }
  if (TDataEntry entry(File, kEntryWater); entry) ReadOldWater(*entry, stage.GetVoda());
}

void ReadResistanceBlock(TReaderDataFile& File, TTLBase& Document) {
  // Stays -1 without a soil entry, so no positive soil number passes the test below and the
  // resistance gets no soil.
  std::int32_t soils = -1;
  if (TDataEntry entry(File, kEntrySoils); entry) soils = (*entry).ReadInt32();
  TDataEntry entry(File, kEntryResistance);
  // Without the entry the stage's resistance keeps its present values, its soil included.
  if (!entry) return;
  TDataStream& s = *entry;
  TTLOdporNaLici& resistance = Document.GetAktFaze()->GetOdporNaLici();
  const std::int32_t number = s.ReadInt32();
  const TQLZeminaList& list = Document.GetZeminy();
  resistance.Zemina = nullptr;
  // The number must lie within both the file's soil count and the document's list. Number 4 with a
  // count of 3 leaves the soil null, even if the document holds five soils.
  if (number > 0 && soils >= number && number <= list.GetLastIndex())
    resistance.Zemina = static_cast<const TQLZemina*>(list.GetItem(number));
  resistance.Typ = s.ReadByte() != 0 ? TTLOdporNaLici::kPasivni : TTLOdporNaLici::kNeuvazovan;
  resistance.DeltaP = s.ReadReal();
  resistance.Sklon = s.ReadReal();
  resistance.Vyska = s.ReadReal();
}
