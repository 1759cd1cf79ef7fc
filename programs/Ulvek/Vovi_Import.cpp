#include "Vovi_Import.h"

#include "QL_Import.h"
#include "QL_Import_Supp.h"
#include "QL_RadaBodu.h"
#include "QL_Zeminy.h"
#include "TL_Import.h"
#include "Vovi_Base.h"
#include "WDataFil.h"

#include <cmath>
#include <string>

namespace {

constexpr std::int32_t kRealBytes = 10;
constexpr std::int32_t kFaceEntry = 36;
constexpr std::int32_t kNailsEntry = 38;
constexpr std::int32_t kInternalEntry = 39;
constexpr std::int32_t kFacingEntry = 41;

// Closes the open entry on every path, also when a read throws.
struct TEntry {
  TReaderDataFile& File;
  TDataStream* Stream = nullptr;
  bool Open;
  TEntry(TReaderDataFile& AFile, std::int32_t Number) : File(AFile), Open(AFile.OpenEntry(Number, Stream)) {}
  ~TEntry() {
    if (Open) File.CloseEntry();
  }
};

}  // namespace

void ReadVoviFace(TReaderDataFile& File, TVoviBase& Document) {
  TEntry entry(File, kFaceEntry);
  if (!entry.Open) return;
  TDataStream& s = *entry.Stream;
  TQLRadaBodu& face = Document.GetGeometrie().GetBody();
  const std::int32_t count = s.ReadCount(2 * kRealBytes);
  if (count > 1) face.Clear();
  for (std::int32_t i = 0; i < count; ++i) {
    const double x = s.ReadReal();
    const double z = std::fabs(s.ReadReal());
    // Taken as the job's reader takes a row's points: a point that is not a number would be saved
    // into a job that no longer opens.
    TQLRadaBodu::CheckPointIsNumber(z, x);
    velt::RequireInRange({{z, TVoviGeometrie::kHloubkaRange, "Hloubka bodu líce"}, {x, TVoviGeometrie::kPoradniceRange, "Pořadnice X bodu líce"}});
    std::string message;
    std::int32_t index = -1, error = 0;
    face.InsertPoint(velt::TXYPt{z, x}, 0, message, index, error);
    // A point at the depth of another goes below it, as the dialog places it; a refused point
    // is dropped.
    if (error == 2) face.InsertPoint(velt::TXYPt{z, x}, 2, message, index, error);
  }
  TVoviGeometrie::RequireOutline(face);
  Document.GeometryChanged();
}

void ReadVoviNails(TReaderDataFile& File, TVoviBase& Document) {
  TEntry entry(File, kNailsEntry);
  if (!entry.Open) return;
  TDataStream& s = *entry.Stream;
  TVoviList& rows = Document.GetHrebiky();
  // Fifteen reals and one byte per row.
  const std::int32_t count = s.ReadCount(15 * kRealBytes + 1);
  rows.TWRCollection::Clear();
  for (std::int32_t i = 0; i < count; ++i) {
    auto row = std::make_unique<TVovi>();
    for (int k = 0; k < 4; ++k) s.ReadReal();
    row->Hloubka = std::fabs(s.ReadReal());
    row->Delka = s.ReadReal();
    s.ReadReal();
    row->Etaz = std::fabs(s.ReadReal());
    row->Vzdalenost = s.ReadReal();
    row->Unosnost = s.ReadReal();
    s.ReadByte();
    row->Sila = s.ReadReal();
    s.ReadReal();
    row->Prumer = s.ReadReal();
    s.ReadReal();
    s.ReadReal();
    // Taken only as the nail dialog takes a row: another would be saved into a job that no longer
    // opens.
    row->RequireEntryRanges();
    rows.Add(row.release());
  }
  rows.Sklon = s.ReadReal();
  // Taken only as its entry takes it: another would be saved into a job that no longer opens.
  velt::RequireInRange({{rows.Sklon, TVoviList::kSklonRange, "Sklon hřebíků"}});
  Document.NailsChanged();
}

void ResetVoviSoilFriction(TVoviBase& Document) {
  TQLZeminaList& soils = Document.GetZeminy();
  for (std::int32_t i = soils.GetBaseIndex(); i <= soils.GetLastIndex(); ++i)
    if (auto* soil = dynamic_cast<TQLZemina*>(soils.GetItem(i))) soil->delta = soil->delta_a = 0.0;
}

void ReadVoviInternalStability(TReaderDataFile& File, TVoviBase& Document) {
  TEntry entry(File, kInternalEntry);
  if (!entry.Open || !Document.GetAktVoviFaze()) return;
  TDataStream& s = *entry.Stream;
  auto record = std::make_unique<TVoviVnitrStab>();
  record->Optimalizovano = false;
  record->HrebikCislo = s.ReadInt32();
  record->Uhel = s.ReadReal();
  record->GamaC1 = s.ReadReal();
  record->GamaC2 = s.ReadReal();
  record->TypVypoctu = s.ReadInt32() == 1 ? TVoviVnitrStab::kRovinna : TVoviVnitrStab::kLomena;
  for (int k = 0; k < 6; ++k) s.ReadReal();
  record->Optimalizace = s.ReadByte() != 0;
  // Taken only as the entries take it: another would be saved into a job that no longer opens.
  record->RequireEntryRanges();
  Document.GetAktVoviFaze()->GetVnitrStab().Add(record.release());
  Document.MarkModified();
}

void ReadVoviFacing(TReaderDataFile& File, TVoviBase& Document) {
  TEntry entry(File, kFacingEntry);
  if (!entry.Open || !Document.GetAktVoviFaze()) return;
  TDataStream& s = *entry.Stream;
  auto record = std::make_unique<TVoviDimenzace>();
  record->Spocteno = false;
  record->SvislaVyztuz = s.ReadByte() != 0;
  record->HrebikCislo = s.ReadInt32();
  Document.GetGeometrie().TloustkaKrytu = s.ReadReal();
  velt::RequireInRange({{Document.GetGeometrie().TloustkaKrytu, TVoviGeometrie::kTloustkaKrytuRange, "Tloušťka bet. krytu"}});
  Document.GetAktVoviFaze()->GetDimenzace().Add(record.release());
  Document.ReportDataChanged();
  Document.GeometryChanged();
}

void ReadVoviBlocks(TReaderDataFile& File, TVoviBase& Document) {
  ReadVoviFace(File, Document);
  ReadVoviNails(File, Document);
  ResetVoviSoilFriction(Document);
  ReadVoviInternalStability(File, Document);
  ReadVoviFacing(File, Document);
}

std::unique_ptr<TVoviBase> ImportConvertedVoviData(const std::string& Name) {
  std::unique_ptr<TReaderDataFile> file = OpenConvertedFile(Name);
  if (!file) return nullptr;
  auto document = std::make_unique<TVoviBase>();
  const TConvertedHeader header = ReadConvertedHeader(*file);
  RequireConvertedData(header, {kVoviProgramNumber});
  if (header.Soils == 1 && !ReadSoilsAndProfile1D(*file, *document)) return nullptr;
  if (header.Surcharges == 1) ReadSurchargesBlock(*file, *document);
  if (header.Structure == kVoviProgramNumber) ReadVoviBlocks(*file, *document);
  return document;
}
