/*
 * Turns the numbered entries of a converted file into the soils, interfaces and terrain level of
 * an open job. Soils go first: ReadSoils hands them to the document and notes their places in a
 * TSoilImportTable, through which AssignInterfaceSoils2D turns the file's soil numbers into
 * pointers. ReadInterfaces2D must have run before that step, because interfaces are looked up
 * there by row number. For one-dimensional jobs ReadSoilsAndProfile1D keeps the order itself.
 * RequireImportedJobReopens is the closing test, a write and read of the finished job in memory.
 */
#include "QL_Import.h"

#include "Cp1250.h"
#include "FClasses.h"
#include "KVKamenicky.h"
#include "KVMessage.h"
#include "QL_Base_1D.h"
#include "QL_Base_2D.h"
#include "QL_Import_Supp.h"
#include "QL_Rozhrani_1D.h"
#include "QL_Rozhrani_2D.h"
#include "QL_ZeminaRanges.h"
#include "QL_Zeminy.h"
#include "WDataFil.h"
#include "WRStream.h"

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::int16_t kEntrySoils = 3;
constexpr std::int16_t kEntryProfile = 4;
constexpr std::int32_t kRealSize = 10;

// The soil count of entry 3, -1 when the entry is absent.
std::int32_t SoilCount(TReaderDataFile& File) {
  // The entry closes on return, so callers ask for the count before they open entry 4. With -1 no
  // soil number from 1 up passes their upper bound.
  TDataEntry entry(File, kEntrySoils);
  return entry ? (*entry).ReadInt32() : -1;
}

// The reads follow the record's layout, so their order is fixed and a value without use must still
// be read to keep the later ones in place.
std::unique_ptr<TQLZemina> ReadSoil(TDataStream& S, std::int32_t Number, bool CopyGamaSat) {
  auto soil = std::make_unique<TQLZemina>();
  std::string pattern;
  GetPatternName(S.ReadInt32(), pattern);
  soil->Vzorek = pattern;
  soil->Barva = GetPatternColor(S.ReadInt16());
  soil->Nazev = velt::Cp1250ToUtf8(velt::ConvertKamenickyText(S.ReadText(), velt::kmToCp1250));
  if (soil->Nazev.empty()) soil->Nazev = "Zemina číslo " + std::to_string(Number);
  // A zero byte leaves the flag as the constructor set it; only a nonzero byte switches it on.
  if (S.ReadByte()) soil->SetNesoudrzna(true);
  if (S.ReadByte()) soil->SetZadavatEoed(true);
  for (double* field : {&soil->fi, &soil->c, &soil->Edef, &soil->delta_a, &soil->Eoed, &soil->ny, &soil->delta_p,
                        &soil->gama})
    *field = S.ReadReal();
  S.ReadReal();  // not used
  for (double* field : {&soil->sigma_c, &soil->m, &soil->gama_sk, &soil->Porovitost, &soil->gama_su,
                        &soil->gama_sat, &soil->Rezerva1, &soil->Rezerva2, &soil->Rezerva3})
    *field = S.ReadReal();
  // The file holds this value a hundred times larger: 1850 becomes 18.5.
  soil->gama_sk /= 100;
  if (S.ReadByte()) soil->SetVztlak10(true);
  if (S.ReadByte()) soil->SetHornina(true);
  if (S.ReadByte()) soil->SetTuheTeleso(true);
  if (S.ReadByte()) soil->SetPriznak4(true);
  // Replaces the gama_sat just read from the record, so this must come after the reads.
  if (CopyGamaSat) soil->gama_sat = soil->gama;
  return soil;
}

}  // namespace

// Works in three passes: read all records, check all, then hand them over. Until the last pass the
// soils belong to the local vector, and an early return or an exception frees them. An absent
// entry counts as success with an empty table.
bool ReadSoils(TReaderDataFile& File, TQLBase& Document, TSoilImportTable& Table) {
  Table = {};
  std::vector<std::unique_ptr<TQLZemina>> soils;
  {
    TDataEntry entry(File, kEntrySoils);
    if (!entry) return true;
    TDataStream& s = *entry;
    const std::int32_t count = s.ReadInt32();
    if (count > TSoilImportTable::kMaxSoils) {
      velt::AppMessageDlg("Import dat: Zkonvertovaný soubor obsahuje více než " +
                              std::to_string(TSoilImportTable::kMaxSoils) + " zemin, data nelze načíst.",
                          velt::mkError, velt::mbOK, -1, 0);
      return false;
    }
    const bool copy_gama_sat = !(Document.GetZeminy().ParamSet == velt::zemina_sets::SlopeStability());
    // The whole entry is read before any soil is taken, so a damaged file adds nothing.
    for (std::int32_t i = 1; i <= count; ++i) soils.push_back(ReadSoil(s, i, copy_gama_sat));
  }
  // Each soil is held to the ranges that its entry in this job would be held to.
  for (std::size_t i = 0; i < soils.size(); ++i) {
    const TQLZemina& soil = *soils[i];
    // Rigid bodies have their own parameter set, so the record's flag decides which ranges apply.
    const ZeminaParamSet& set = soil.GetTuheTeleso() ? Document.GetTuhaTelesa().ParamSet : Document.GetZeminy().ParamSet;
    if (const velt::ZeminaParamRange* range = velt::ZeminaValueOutOfRange(soil, set)) {
      velt::AppMessageDlg("Import dat: " + velt::ZeminaRangeMessage(soil, static_cast<std::int32_t>(i) + 1, *range) +
                              " Data nelze načíst.",
                          velt::mkError, velt::mbOK, -1, 0);
      return false;
    }
  }
  for (std::size_t i = 0; i < soils.size(); ++i) {
    // Profiles number soils from 1, so record i = 0 fills table entry 1 and slot 0 keeps its index
    // of -1.
    TSoilImportTable::TEntry& e = Table.Entries[i + 1];
    // Read before release() below, which passes ownership to the document and leaves soils[i]
    // null.
    e.TuheTeleso = soils[i]->GetTuheTeleso();
    e.Index = -1;
    if (e.TuheTeleso)
      Document.SetTuheTeleso(e.Index, soils[i].release());
    else
      Document.SetZemina(e.Index, soils[i].release());
  }
  return true;
}

void ReadInterfaces2D(TReaderDataFile& File, std::int16_t Entry, TQLBase2D& Document) {
  TDataEntry entry(File, Entry);
  if (!entry) return;
  TDataStream& s = *entry;
  const double xmin = s.ReadReal();
  const double xmax = s.ReadReal();
  // Taken only as the document's reader would take them: a world it refuses would be saved into
  // a job that no longer opens.
  RequireWorldRange(xmin, xmax);
  Document.XMin = xmin;
  Document.XMax = xmax;
  TQLRozhrani2DList& base = Document.GetRozhrani();
  base.SetRange(Document.XMin, Document.XMax);
  // The argument matches the least bytes one item takes: a row has at least its 4-byte point
  // count, a point two 10-byte reals, 20 in all.
  const std::int32_t rows = s.ReadCount(4);
  for (std::int32_t r = 0; r < rows; ++r) {
    auto row = std::make_unique<TQLRadaBodu>();
    const std::int32_t points = s.ReadCount(2 * kRealSize);
    for (std::int32_t k = 0; k < points; ++k) {
      velt::TXYPt p;
      p.X = s.ReadReal();
      p.Y = s.ReadReal();
      // Taken as the interface's reader takes its points: one it refuses would be saved into a
      // job that no longer opens.
      TQLRozhrani2D::CheckPoint(p.X, p.Y);
      std::string msg;
      std::int32_t index = -1, err = 0;
      row->InsertPoint(p, 0, msg, index, err);
      // Only error 2 earns a second attempt, with 1 in place of 0; after any other error the loop
      // goes on to the next point.
      if (err == 2) row->InsertPoint(p, 1, msg, index, err);
    }
    std::string msg;
    std::int32_t index = -1, err = 0;
    base.AddRowChecked(*row, index, msg, err);
    // The stage is rebuilt only for a row the base profile accepted.
    if (err == 0)
      if (auto* stage = dynamic_cast<TQLFaze2D*>(Document.GetAktFaze())) stage->RebuildRozhrani();
  }
}

void AssignInterfaceSoils2D(TReaderDataFile& File, TQLBase2D& Document, const TSoilImportTable& Table) {
  const std::int32_t soils = SoilCount(File);
  TDataEntry entry(File, kEntryProfile);
  if (!entry) return;
  TDataStream& s = *entry;
  TQLRozhrani2DList& base = Document.GetRozhrani();
  const std::int32_t count = s.ReadCount(kRealSize + 4);
  for (std::int32_t k = 0; k < count; ++k) {
    s.ReadReal();  // not used
    const std::int32_t a = s.ReadInt32();
    auto* row = static_cast<TQLRozhrani2D*>(base.GetRow(k));
    row->Zemina = nullptr;
    // With 3 soils in the file, numbers 0 and 4 both stop here and the interface keeps the null
    // soil set above. The second upper bound keeps the index inside the table.
    if (a < 1 || a > soils || a > TSoilImportTable::kMaxSoils) continue;
    const TSoilImportTable::TEntry& e = Table.Entries[static_cast<std::size_t>(a)];
    // Still -1 when ReadSoils put no soil into this slot.
    if (e.Index < 0) continue;
    const TQLZeminaList& list = e.TuheTeleso ? Document.GetTuhaTelesa() : Document.GetZeminy();
    row->Zemina = static_cast<TQLZemina*>(list.GetItem(e.Index));
  }
}

void ReadProfile1D(TReaderDataFile& File, TQLBase1D& Document) {
  const std::int32_t soils = SoilCount(File);
  TDataEntry entry(File, kEntryProfile);
  if (!entry) return;
  TDataStream& s = *entry;
  auto* stage = static_cast<TQLFaze1D*>(Document.GetAktFaze());
  TQLRozhrani1DList& list = stage->GetRozhrani();
  const std::int32_t count = s.ReadCount(kRealSize + 4);
  for (std::int32_t k = 1; k <= count; ++k) {
    auto item = std::make_unique<TQLRozhrani1D>();
    item->Hloubka = s.ReadReal();
    const std::int32_t a = s.ReadInt32();
    if (a > 0 && a <= soils) item->Zemina = static_cast<TQLZemina*>(Document.GetZeminy().GetItem(a));
    // The list must already hold interface 0, which takes only the soil of the first record; that
    // record's depth is dropped. With 3 records, the second and third are added as new interfaces
    // owned by the list.
    if (k == 1)
      list.GetRozhrani(0)->Zemina = item->Zemina;
    else
      list.Add(item.release());
  }
  // Stored behind the last record, so it can be read only after the loop.
  const double kota = s.ReadReal();
  // Taken only within what the job's reader takes: a value outside would be saved into a job
  // that no longer opens.
  velt::RequireInRange({{kota, TQLBase1D::kKotaTerenuRange, TQLBase1D::kKotaTerenuCaption}});
  Document.KotaTerenu = kota;
}

std::unique_ptr<TReaderDataFile> OpenConvertedFile(const std::string& Name) {
  try {
    std::int16_t version = 0;
    return TReaderDataFile::Open(Name, version, kConvertedFileId);
  } catch (const EStreamError&) {
    // Only stream errors become nullptr; other exceptions reach the caller.
    return nullptr;
  }
}

TConvertedHeader ReadConvertedHeader(TReaderDataFile& File) {
  TConvertedHeader header;
  if (TDataEntry entry(File, 2); entry) {
    TDataStream& s = *entry;
    // These two values are skipped to reach the block marks behind them.
    s.ReadInt32();
    s.ReadInt16();
    header.Soils = s.ReadInt32();
    header.Surcharges = s.ReadInt32();
    header.Structure = s.ReadInt32();
  }
  return header;
}

void RequireConvertedData(const TConvertedHeader& Header, std::initializer_list<std::int32_t> Structures,
                          std::int32_t Surcharges) {
  // The test for 0 is needed because a file without surcharges may carry 0 itself, and 0 == 0
  // would then pass as data. Soils alone are enough, whatever the other marks say.
  if (Header.Soils == 1 || (Surcharges != 0 && Header.Surcharges == Surcharges)) return;
  for (const std::int32_t structure : Structures)
    if (Header.Structure == structure) return;
  throw velt::EDataFileError(
      "Import dat: Zkonvertovaný soubor neobsahuje žádná data tohoto programu. Úloha zůstává beze změny.");
}

bool ReadSoilsAndProfile1D(TReaderDataFile& File, TQLBase1D& Document) {
  TSoilImportTable table;
  // The profile looks its soils up in the document, so they must be there first; refused soils end
  // the import before the profile is touched.
  if (!ReadSoils(File, Document, table)) return false;
  ReadProfile1D(File, Document);
  return true;
}

void RequireImportedJobReopens(TQLBase& Document) {
  // Writing the job clears its mark, as a save does; the import's job is not saved by this.
  const bool modified = Document.GetModified();
  std::string reason;
  try {
    TMemoryStream stream;
    WriteObject(stream, &Document, 0);
    // Writing leaves the position at the end, so the reader has to be set back to the start.
    stream.SetPosition(0);
    std::unique_ptr<TVeltObject> read = velt::ReadObjectExpecting(stream, Document.ClassType(), 0);
    auto* job = dynamic_cast<TQLBase*>(read.get());
    // Bytes left over count as a failure too: the reader then took less than the writer stored.
    if (!job || stream.GetPosition() != stream.GetSize())
      reason = velt::kReadErrorText;
    else
      job->Loaded();
  } catch (const std::exception& e) {
    // The failure is kept as text instead of leaving at once, so that the modified mark is
    // restored before the throw below.
    reason = e.what();
  }
  Document.SetModified(modified);
  if (!reason.empty())
    throw velt::EDataFileError(
        "Import dat: Ze zkonvertovaného souboru vznikla úloha, kterou program znovu neotevře.\r" + reason);
}
