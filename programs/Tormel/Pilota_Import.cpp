/*
 * Builds a new pile document from the numbered entries of a converted data file. ReadConvertedFile
 * opens the file and owns the document, and ReadPilotaBlocks runs the block readers on it in a
 * fixed order. The geometry goes first because the later readers use the pile's diameter and the
 * layers along it, and the load curve precedes the end bearing, which starts from the list's first
 * record. Entries are read strictly in sequence, so values that are not wanted still have to be
 * read. Several entries are opened more than once, each reader taking its own part.
 */
#include "Pilota_Import.h"

#include "FClasses.h"
#include "Pilota_Base.h"
#include "QL_Import.h"
#include "QL_Import_Supp.h"
#include "QL_RadaBodu.h"
#include "RtlStreams.h"
#include "Sed_Import.h"
#include "WDataFil.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kExtended = 10;  // bytes of an old real

// Runs Read on entry Number when the file has it; the entry is closed again on every path.
bool WithEntry(TReaderDataFile& File, std::int16_t Number, const std::function<void(TDataStream&)>& Read) {
  TDataEntry entry(File, Number);
  if (!entry) return false;
  Read(*entry);
  return true;
}

// Reads and discards, since the only way past a value here is to read it.
void Skip(TDataStream& Stream, std::int32_t Reals) {
  for (std::int32_t i = 0; i < Reals; ++i) Stream.ReadReal();
}

// The old entry (from 1) that pile layer I (from 1) takes; one beyond the block ends the import.
std::int32_t OldLayer(std::int32_t I, std::int32_t First, std::int32_t Count) {
  // First is the offset from pile layers to old rows. With First = 2 and Count = 5, layer 1 takes
  // row 3 and layer 3 takes row 5, while layer 4 would need row 6 and is refused.
  const std::int32_t n = I + First;
  if (n < 1 || n > Count)
    throw velt::EDataFileError("Import dat: vrstva zivira č. " + std::to_string(I) + " nemá v převáděných datech údaje (" +
                     std::to_string(n) + " z " + std::to_string(Count) + ").");
  return n;
}

}  // namespace

int ConcreteClassOfModulus(double E) {
  // The small shift makes each upper bound belong to the lower class: 27 becomes 26.999999 and
  // gives class 2, while 27.1 gives class 3.
  const double x = E - 1e-6;
  if (x < 23) return 1;
  if (x < 27) return 2;
  if (x < 30) return 3;
  if (x < 32.5) return 4;
  if (x < 34.5) return 5;
  return 6;
}

void ReadOldPileGeometry(TReaderDataFile& File, TPilotaBase& Document) {
  TPilotaFaze* stage = Document.GetAktPilotaFaze();
  if (!stage) return;
  WithEntry(File, 31, [&](TDataStream& S) {
    double v[8];
    // All eight values are read before any is used: five dimensions, then the vertical force, the
    // moment and the horizontal force of the load.
    for (double& x : v) x = S.ReadReal();
    TPilotaGeometrie& g = Document.GetGeometrie();
    g.DelkaZivira = v[0];
    g.Vysazeni = v[1];
    g.hz = v[2];
    g.PrumerZivira = v[3];
    g.PrumerVPate = v[4];
    // Taken only as the entries take it: another would be saved into a job that no longer opens.
    g.RequireEntryRanges();
    auto load = std::make_unique<TSedZatizeni>();
    load->Nazev = "Zatížení DOS";
    load->Vypoctove = true;
    load->N = v[5];
    // The moment is kept as read in MyOld and with the opposite sign in My: 50 gives MyOld = 50
    // and My = -50.
    load->MyOld = v[6];
    load->My = -v[6];
    load->Hx = v[7];
    load->RequireEntryRanges(true);
    std::int32_t index = -1;
    // Ownership is given up only after the range check, so a refused load is freed by its
    // unique_ptr.
    stage->SetZatizeni(index, load.release());
    Document.UpdateGeometry();
    stage->ZatizeniChanged(index);
  });
}

void ReadOldConcrete(TReaderDataFile& File, TPilotaBase& Document) {
  WithEntry(File, 34, [&](TDataStream& S) {
    S.ReadInt16();
    const std::int16_t steel = S.ReadInt16();
    ImportVzorekHorniny(steel, Document.GetMaterial());
    Document.DataChanged();
  });
  WithEntry(File, 31, [&](TDataStream& S) {
    // The modulus is the ninth real of the entry, behind the eight that ReadOldPileGeometry takes.
    Skip(S, 8);
    ImportVzorekZeminy(ConcreteClassOfModulus(S.ReadReal()), Document.GetMaterial());
  });
}

void ReadOldLoadCurve(TReaderDataFile& File, TPilotaBase& Document) {
  TPilotaFaze* stage = Document.GetAktPilotaFaze();
  if (!stage) return;
  WithEntry(File, 33, [&](TDataStream& S) {
    auto& record = static_cast<TPilota_SvislaUnos&>(*stage->GetSvislaUnos().AddVypocet(nullptr));
    record.TypVypoctu = TPilota_SvislaUnos::kZatezovaciKrivka;
    // A row is four reals of 10 bytes, so the count is checked against 40 bytes a row.
    const std::int32_t count = S.ReadCount(4 * kExtended);
    std::vector<double> es, a, b;
    for (std::int32_t i = 0; i < count; ++i) {
      // The first real of each row is not kept, but it has to be read to reach the other three.
      S.ReadReal();
      es.push_back(S.ReadReal());
      a.push_back(S.ReadReal());
      b.push_back(S.ReadReal());
    }
    std::int32_t first = 0;
    const std::int32_t layers = Document.CountLayersAlongPile(&first);
    // The list is fitted to the pile's layers before the loop, which then finds a layer at each
    // position. Layers count from 1 in the loop, hence the i - 1 and n - 1.
    Document.SyncPileLayers(record.GetVrstvy());
    for (std::int32_t i = 1; i <= layers; ++i) {
      const std::int32_t n = OldLayer(i, first, count);
      TVrstvaZivira& layer = *record.GetVrstvy().At(i - 1);
      layer.Es = es[n - 1];
      layer.KoefA = a[n - 1];
      layer.KoefB = b[n - 1];
    }
    // These two follow the last row, which is why every row is read, including rows the pile does
    // not reach.
    record.e = S.ReadReal();
    record.f = S.ReadReal();
    Document.SvislaUnosChanged();
  });
}

void ReadOldFloatingPile(TReaderDataFile& File, TPilotaBase& Document) {
  TPilotaFaze* stage = Document.GetAktPilotaFaze();
  if (!stage) return;
  WithEntry(File, 30, [&](TDataStream& S) {
    auto& record = static_cast<TPilota_SvislaUnos&>(*stage->GetSvislaUnos().AddVypocet(nullptr));
    record.TypVypoctu = TPilota_SvislaUnos::kTeorieMS;
    record.TypBet = 6;
    // The first real of entry 30; the concreting code behind it is left to ReadOldEndBearing.
    record.Koef_k = S.ReadReal();
    Document.SvislaUnosChanged();
  });
}

void ReadOldEndBearing(TReaderDataFile& File, TPilotaBase& Document) {
  TPilotaFaze* stage = Document.GetAktPilotaFaze();
  if (!stage) return;
  TPilota_SvislaUnosList& list = stage->GetSvislaUnos();
  // The old block only passes its layers over here: the load curve has taken them.
  if (!WithEntry(File, 33, [](TDataStream& S) {
        const std::int32_t count = S.ReadCount(4 * kExtended);
        Skip(S, 4 * count);
      }))
    return;
  WithEntry(File, 30, [&](TDataStream& S) {
    S.ReadReal();
    const std::int32_t code = S.ReadInt32();
    // Refused before a record is added, so a bad code leaves no half-filled record in the list.
    if (code < 1 || code > 3) RefuseOldCode("způsobu betonáže paty", code);
    auto& record = static_cast<TPilota_SvislaUnos&>(*list.AddVypocet(list.GetCount() > 0 ? list.At(0) : nullptr));
    record.TypVypoctu = TPilota_SvislaUnos::kOprena;
    // Old codes 1 to 3 become 0 to 2.
    record.BetonazZivira = code - 1;
    Document.SvislaUnosChanged();
  });
}

void ReadOldHorizontal(TReaderDataFile& File, TPilotaBase& Document) {
  TPilotaFaze* stage = Document.GetAktPilotaFaze();
  if (!stage) return;
  // Set while entry 32 is read and used again for entry 34; still null afterwards means that entry
  // 32 is absent and there is nothing to complete.
  TPilota_VodorUnos* record = nullptr;
  WithEntry(File, 32, [&](TDataStream& S) {
    const std::int16_t code = S.ReadInt16();
    std::int32_t mode = 0;
    switch (code) {
      case 1: mode = TPilota_VodorUnos::kKhUzivatelske; break;
      case 2: mode = TPilota_VodorUnos::kKhKonstantni; break;
      case 3: mode = TPilota_VodorUnos::kKhLinearni; break;
      case 4: mode = TPilota_VodorUnos::kKhCSN; break;
      // RefuseOldCode raises, so the initial mode 0 never reaches a record.
      default: RefuseOldCode("průběhu modulu Kh", code);
    }
    record = static_cast<TPilota_VodorUnos*>(stage->GetVodorUnos().AddVypocet(nullptr));
    Document.FitCover(*record);
    record->TypVypoctu = mode;
    TQLRadaBodu& kh = record->GetKh();
    const std::int32_t points = S.ReadCount(2 * kExtended);
    for (std::int32_t i = 0; i < points; ++i) {
      // The old row holds the value before the depth, while the point takes the depth as X and the
      // value as Y.
      const double value = S.ReadReal();
      const double depth = S.ReadReal();
      // Taken as the job's reader takes a row's points: a point that is not a number would be
      // saved into a job that no longer opens.
      TQLRadaBodu::CheckPointIsNumber(depth, value);
      // A point at a depth the row holds goes after it as a step; one the row refuses is dropped.
      std::string message;
      std::int32_t index = -1, error = 0;
      kh.InsertPoint(velt::TXYPt{depth, value}, 2, message, index, error);
    }
    S.ReadInt32();
    // Three reals and one byte make 31 bytes a layer.
    const std::int32_t count = S.ReadCount(3 * kExtended + 1);
    std::vector<double> beta, nh, k;
    std::vector<bool> cohesive;
    for (std::int32_t i = 0; i < count; ++i) {
      beta.push_back(S.ReadReal());
      // The old moduli are a thousand times the layer's MN/m3: 4500 becomes 4.5.
      nh.push_back(S.ReadReal() / 1000);
      k.push_back(S.ReadReal() / 1000);
      cohesive.push_back(S.ReadByte() != 0);
    }
    std::int32_t first = 0;
    const std::int32_t layers = Document.CountLayersAlongPile(&first);
    Document.SyncPileLayers(record->GetVrstvy());
    for (std::int32_t i = 1; i <= layers; ++i) {
      const std::int32_t n = OldLayer(i, first, count);
      TVrstvaZivira& layer = *record->GetVrstvy().At(i - 1);
      layer.Beta = beta[n - 1];
      layer.Nh = nh[n - 1];
      layer.K = k[n - 1];
      layer.Soudrzna = cohesive[n - 1];
    }
  });
  if (!record) return;
  WithEntry(File, 34, [&](TDataStream& S) {
    // Both integers belong to ReadOldConcrete; they are read only to reach the reinforcement
    // values.
    S.ReadInt16();
    S.ReadInt16();
    record->Profil = S.ReadReal();
    record->Pocet = S.ReadReal();
    record->Kryti = S.ReadReal();
    // The check needs the pile's diameter, so the geometry must already have been imported.
    record->RequireEntryRanges(Document.GetGeometrie().PrumerZivira);
  });
  // Announced once, after both entries, and also when entry 34 is absent.
  Document.VodorUnosChanged();
}

bool ReadPilotaBlocks(TReaderDataFile& File, TPilotaBase& Document) {
  const TConvertedHeader header = ReadConvertedHeader(File);
  RequireConvertedData(header, {2}, 2);
  // Entry 2's second and third flags are the water's and the pile's.
  if (header.Soils == 1 && !ReadSoilsAndProfile1D(File, Document)) return false;
  if (header.Surcharges == 2) ReadOldSedVoda(File, Document);
  if (header.Structure == 2) {
    ReadOldPileGeometry(File, Document);
    ReadOldConcrete(File, Document);
    ReadOldLoadCurve(File, Document);
    ReadOldFloatingPile(File, Document);
    ReadOldEndBearing(File, Document);
    ReadOldHorizontal(File, Document);
  }
  return true;
}

std::unique_ptr<TPilotaBase> ReadConvertedFile(const std::string& Name) {
  std::unique_ptr<TReaderDataFile> file = OpenConvertedFile(Name);
  if (!file) return nullptr;
  // The document stays local until every block has been read, so a refusal or an exception
  // discards the partly filled one.
  auto document = std::make_unique<TPilotaBase>();
  if (!ReadPilotaBlocks(*file, *document)) return nullptr;
  return document;
}
