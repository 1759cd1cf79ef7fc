/*
 * Builds a settlement document from a converted data file, taking soils first, then interfaces and
 * their soils, the loads and water of the initial state, the grid, and last the loads and water of
 * the new state. Each local reader opens its entry by number and leaves the document alone when
 * the entry is absent. The readers for the two states share one body and write into whichever
 * stage is active, so the caller must switch the active stage between them. Surcharges are fitted
 * to the document's world range, and the grid origin is taken from the first interface, so both
 * rely on what was read before.
 */
#include "Deviru_Import.h"

#include "Cp1250.h"
#include "Deviru_Base.h"
#include "FClasses.h"
#include "KVKamenicky.h"
#include "QL_Import.h"
#include "QL_Import_Supp.h"
#include "QL_Pritizeni.h"
#include "QL_RadaBodu.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Voda_2D.h"
#include "WDataFil.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr char kUnit[] = "Deviru_Import";

constexpr std::int16_t kEntryProfile = 46;
constexpr std::int16_t kEntrySurchargesBefore = 47;
constexpr std::int16_t kEntrySurchargesAfter = 48;
constexpr std::int16_t kEntryWaterBefore = 49;
constexpr std::int16_t kEntryWaterAfter = 50;
constexpr std::int16_t kEntryGrid = 51;

// Bytes of one real in the stream, which makes a surcharge record at least 4 + 4 + 50 = 58 bytes
// and a water point 20.
constexpr std::int32_t kReal = 10;
// The least a surcharge record takes: name length, kind and five reals.
constexpr std::int32_t kSurchargeBytes = 4 + 4 + 5 * kReal;
constexpr std::int32_t kPointBytes = 2 * kReal;

// Where a strip or trapezoid lies against the world; false when it is dropped.
bool FitToWorld(TQLPritizeni& P, double XLeft, double XRight) {
  // The left edge and the length. With a world from 0 to 100, a strip at -5 of length 20 becomes
  // one at 0 of length 20 - 5 = 15, so its right end stays at 15.
  const double x = P.PoradniceX, b = P.Delka;
  if (x >= XLeft && x <= XRight) return true;
  // A load that only touches the left limit is dropped too, since the cut would leave it no
  // length. One that starts inside is kept whole, even where it reaches past the right limit.
  if (x > XRight || x + b <= XLeft) return false;
  // Taken while the position and length are still the uncut ones. Intensities of 10 to 30 over -5
  // to 15 give 15 at a limit of 0; the right intensity holds, as that end does not move.
  if (P.Typ == TQLPritizeni::kLichobeznikove) P.Velikost = P.MagnitudeAt(XLeft);
  P.Delka = b - (XLeft - x);
  P.PoradniceX = XLeft;
  return true;
}

void ReadSurcharges(TReaderDataFile& File, std::int16_t Number, TDeviruBase& Document) {
  TDataEntry entry(File, Number);
  if (!entry) return;
  TDataStream& s = *entry;
  TDeviruFaze& stage = *Document.GetAktDeviruFaze();
  const std::int32_t count = s.ReadCount(kSurchargeBytes);
  for (std::int32_t i = 0; i < count; ++i) {
    std::unique_ptr<TQLPritizeni> p = ReadPritizeni(s, Document);
    // A dropped record has already been read to its end, so the next one starts at the right
    // place.
    if (!p) continue;
    std::int32_t index = -1;
    stage.AddPritizeni(index, p.release());
  }
}

void ReadWater(TReaderDataFile& File, std::int16_t Number, TDeviruBase& Document) {
  TDataEntry entry(File, Number);
  if (!entry) return;
  TDataStream& s = *entry;
  TQLVoda2D& water = Document.GetAktDeviruFaze()->GetVoda();
  // Set before the count is looked at, so that an entry with one point or none leaves the stage
  // without a water table.
  water.TypVody = 0;
  const std::int32_t count = s.ReadCount(kPointBytes);
  if (count <= 1) return;
  water.TypVody = 1;
  auto row = std::make_unique<TQLRadaBodu>();
  ReadHPVBody(s, count, *row);
  water.HPV = std::move(row);
}

}  // namespace

std::unique_ptr<TQLPritizeni> ReadPritizeni(TDataStream& Stream, const TDeviruBase& Document) {
  auto p = std::make_unique<TQLPritizeni>();
  p->Nazev = velt::Cp1250ToUtf8(velt::ConvertKamenickyText(Stream.ReadText(), velt::kmToCp1250));
  const std::int32_t kind = Stream.ReadInt32();
  switch (kind) {
    case 1: p->Typ = TQLPritizeni::kBodove; break;
    case 2: p->Typ = TQLPritizeni::kPasove; break;
    case 3: p->Typ = TQLPritizeni::kLichobeznikove; break;
    default: RefuseOldCode("druhu přitížení", kind);
  }
  // All five reals are read before anything is decided, including those the kind does not use, to
  // keep the stream in step with the records.
  const double x1 = Stream.ReadReal();
  const double x2 = Stream.ReadReal();
  p->Velikost = Stream.ReadReal();
  p->VelikostVpravo = Stream.ReadReal();
  const double l = Stream.ReadReal();
  p->PoradniceX = x1;
  p->Delka = std::fabs(x1 - x2);
  if (p->Typ == TQLPritizeni::kBodove) p->Sirka = l;
  p->SetNaPovrchu(true);
  double left = 0, right = 0;
  Document.GetWorldRange(left, right);
  // What the document's reader would refuse is refused here, before a save could write it.
  switch (p->Typ) {
    case TQLPritizeni::kBodove:
      if (x1 < left || x1 > right) return nullptr;
      p->CheckSizes();
      return p;
    case TQLPritizeni::kPasove:
    case TQLPritizeni::kLichobeznikove:
      // The fit comes before the size check, so the check sees the length that is left after the
      // cut.
      if (!FitToWorld(*p, left, right)) return nullptr;
      p->CheckSizes();
      return p;
    default: RaiseInternalError(kUnit, 2);
  }
}

void ReadPritizeniPuvodni(TReaderDataFile& File, TDeviruBase& Document) {
  ReadSurcharges(File, kEntrySurchargesBefore, Document);
}

void ReadPritizeniNove(TReaderDataFile& File, TDeviruBase& Document) {
  ReadSurcharges(File, kEntrySurchargesAfter, Document);
}

void ReadHPVPuvodni(TReaderDataFile& File, TDeviruBase& Document) { ReadWater(File, kEntryWaterBefore, Document); }

void ReadHPVNova(TReaderDataFile& File, TDeviruBase& Document) { ReadWater(File, kEntryWaterAfter, Document); }

void ReadHPVBody(TDataStream& Stream, std::int32_t Count, TQLRadaBodu& Row) {
  for (std::int32_t i = 0; i < Count; ++i) {
    velt::TXYPt p;
    p.X = Stream.ReadReal();
    p.Y = Stream.ReadReal();
    // Taken as the job's reader takes a row's points: a point that is not a number would be saved
    // into a job that no longer opens.
    TQLRadaBodu::CheckPointIsNumber(p.X, p.Y);
    std::string message;
    std::int32_t index = -1, error = 0;
    Row.InsertPoint(p, 0, message, index, error);
    // Only error 2 earns a second try, with the other mode; after any other result the loop goes
    // on to the next point, and the message is not passed on.
    if (error == 2) Row.InsertPoint(p, 1, message, index, error);
  }
}

void ReadSit(TReaderDataFile& File, TDeviruBase& Document) {
  TDataEntry entry(File, kEntryGrid);
  if (!entry) return;
  TDataStream& s = *entry;
  const double dx = s.ReadReal();
  const double dz = s.ReadReal();
  const double depth = s.ReadReal();
  Document.GridStep = {dx, dz};
  // The sign of the depth is ignored: -12 and 12 both give 12.
  Document.GridDepth = std::fabs(depth);
  double left = 0, right = 0;
  Document.GetWorldRange(left, right);
  // Height of the grid origin when there is no interface or the first one has no points.
  double y = 0;
  const TQLRozhrani2DList& interfaces = Document.GetRozhrani();
  if (interfaces.GetCount() > 0 && interfaces.GetItem(0)->GetCount() > 0)
    y = interfaces.GetItem(0)->GetPoint(interfaces.GetItem(0)->GetBaseIndex()).Y;
  Document.GridOrigin = {left, y};
  // A step of 0 lays no grid, and the job would be saved with a grid its reader refuses.
  Document.RequireGridInRange();
}

std::unique_ptr<TDeviruBase> ImportConvertedDeviruData(const std::string& Name) {
  std::unique_ptr<TReaderDataFile> file = OpenConvertedFile(Name);
  if (!file) return nullptr;
  auto document = std::make_unique<TDeviruBase>();
  // The header's third value is the data kind of this program's old data.
  const TConvertedHeader header = ReadConvertedHeader(*file);
  RequireConvertedData(header, {2, 3}, 0);
  TSoilImportTable table;
  if (header.Soils == 1 && !ReadSoils(*file, *document, table)) return nullptr;
  // With any other structure value the document keeps its single stage and gets no more than the
  // soils.
  if (header.Structure == 2 || header.Structure == 3) {
    ReadInterfaces2D(*file, kEntryProfile, *document);
    AssignInterfaceSoils2D(*file, *document, table);
    ReadPritizeniPuvodni(*file, *document);
    ReadHPVPuvodni(*file, *document);
    ReadSit(*file, *document);
    // The bottom the grid takes from the depth read, checked before a grid is laid down to it.
    document->UpdateGridBottom();
    document->RequireGridInRange();
    document->GridChanged();
    document->GetAktDeviruFaze()->RebuildRozhrani();
    // The new stage is a copy of the last one, so the initial state has to be complete by now. The
    // surcharges it brings along are deleted below, because the new state has its own list.
    TDeviruFaze* stage = document->AddFaze();
    document->SetAktFaze(stage);
    while (stage->GetPritizeni().GetCount() > 0) stage->DeletePritizeni(stage->GetPritizeni().GetLastIndex());
    stage->RebuildRozhrani();
    ReadPritizeniNove(*file, *document);
    ReadHPVNova(*file, *document);
  }
  file->Close();
  return document;
}
