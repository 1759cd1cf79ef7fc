#include "Zar1_Import.h"

#include "KVEntryRange.h"
#include "QL_Import.h"
#include "QL_Kotvy.h"
#include "QL_RadaBodu.h"
#include "TL_Import.h"
#include "WDataFil.h"
#include "Zar1_Base.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

namespace {

constexpr std::int16_t kEntry = 35;
constexpr std::int32_t kProgramData = 4;
constexpr std::int32_t kRealBytes = 10;

}  // namespace

void ImportZar1Data(TReaderDataFile& File, TZar1Base& Document) {
  // Closed again however the reading ends.
  const TDataEntry entry(File, kEntry);
  if (!entry) return;
  TDataStream* stream = &*entry;
  TZar1Geometrie& g = Document.GetGeometrie();
  TZar1ZadanyTlak& given = Document.GetZadanyTlak();
  TZar1Faze& stage = *Document.GetAktZar1Faze();
  g.HloubkaJamy = stream->ReadReal();
  for (int i = 0; i < 4; ++i) stream->ReadReal();
  const std::int32_t anchors = stream->ReadCount(kRealBytes);
  double top = 0.0, bottom = 0.0;
  stage.GetXLimits(top, bottom);
  for (std::int32_t i = 0; i < anchors; ++i) {
    const double depth = stream->ReadReal();
    // An anchor's depth as the anchor's entry takes it, from the top of the wall down; one below
    // the bottom of the excavation goes with the others the wall loses there.
    if (!(depth >= top))
      throw EReadError("Chyba čtení: hloubka kotvy " + velt::EntryNumberText(depth, velt::kEntryDecimals) + " leží nad hlavou stěny.");
    auto anchor = std::make_unique<TQLKotva>();
    anchor->Pocatek = {0.0, depth};
    anchor->Konec1 = anchor->Konec2 = {1.0, depth};
    anchor->Delka = 5.0;
    anchor->Sklon = 0.0;
    anchor->VzdalMeziKotvami = 1.0;
    anchor->Sila = 100.0;
    anchor->Modul = 210000.0;
    anchor->Prumer = 10.0;
    anchor->RequireEntriesInRange();
    std::int32_t index = -1;
    stage.AddKotva(index, anchor.release());
  }
  g.Kotvena = anchors > 0;
  given.Ta = stream->ReadReal();
  g.Gama = stream->ReadReal();
  stream->ReadReal();
  g.Fi = stream->ReadReal();
  g.DeltaA = stream->ReadReal();
  g.DeltaP = stream->ReadReal();
  velt::RequireInRange({{given.Ta, kZar1TaRange, "Ta"}});
  // The soil below the bottom is entered for an anchored wall only; an unanchored one keeps what
  // it brings, as long as it is a number.
  g.RequireEntryRanges();
  given.Zadany = stream->ReadByte() != 0;
  TQLRadaBodu& body = given.GetBody();
  body.Clear();
  const std::int32_t points = stream->ReadCount(2 * kRealBytes);
  for (std::int32_t i = 0; i < points; ++i) {
    const double depth = stream->ReadReal();
    const double pressure = stream->ReadReal();
    // Taken as the job's reader takes a row's points: a point that is not a number would be saved
    // into a job that no longer opens.
    TQLRadaBodu::CheckPointIsNumber(depth, pressure);
    velt::RequireInRange({{depth, kZar1HloubkaRange, "Hloubka"}, {pressure, kZar1TlakRange, "Hodnota tlaku"}});
    std::string message;
    std::int32_t index = -1, error = 0;
    body.InsertPoint(velt::TXYPt{depth, pressure}, 0, message, index, error);
    // The second point of a depth makes a jump; a third, or the same point again, is dropped.
    if (error == 2) body.InsertPoint(velt::TXYPt{depth, pressure}, 1, message, index, error);
  }
  Document.InvalidateResults();
  Document.UpdateZeroPoint();
  Document.ComputeZeroPoint(1.0);
}

std::unique_ptr<TZar1Base> ImportConvertedZar1Data(const std::string& Name) {
  std::unique_ptr<TReaderDataFile> file = OpenConvertedFile(Name);
  if (!file) return nullptr;
  auto document = std::make_unique<TZar1Base>();
  const TConvertedHeader header = ReadConvertedHeader(*file);
  RequireConvertedData(header, {kProgramData});
  if (header.Soils == 1 && !ReadSoilsAndProfile1D(*file, *document)) return nullptr;
  if (header.Surcharges == 1) ReadSurchargesBlock(*file, *document);
  if (header.Structure == kProgramData) ImportZar1Data(*file, *document);
  return document;
}
