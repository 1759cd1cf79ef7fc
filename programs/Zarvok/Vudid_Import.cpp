/*
 * Fills a new document from the numbered entries of an old data file. ReadConvertedVudidFile opens
 * the file and passes it to ReadVudidBlocks, which checks the header and then runs the block
 * readers on the document's current stage. Geometry comes first, because the loads read later are
 * turned according to its strip flag. Entries are read by position, so each value has to be taken
 * in order, even one that is not used. Refused values end the import by an exception.
 */
#include "Vudid_Import.h"

#include "FClasses.h"
#include "QL_Import.h"
#include "QL_Import_Supp.h"
#include "RtlStreams.h"
#include "Sed_Import.h"
#include "Vudid_Base.h"
#include "WDataFil.h"

#include <functional>
#include <memory>

namespace {

// Runs Read on entry Number when the file has it; the entry is closed again on every path.
bool WithEntry(TReaderDataFile& File, std::int16_t Number, const std::function<void(TDataStream&)>& Read) {
  TDataEntry entry(File, Number);
  if (!entry) return false;
  Read(*entry);
  return true;
}

// A new load named for the import from the stored values r0 to r4. The old x is the strip's y.
// Taken only as the load input takes it.
TSedZatizeni* NewLoad(const double (&R)[5], bool Design, bool Strip) {
  auto load = std::make_unique<TSedZatizeni>();
  load->Nazev = "Zatížení DOS";
  load->Vypoctove = Design;
  load->N = R[0];
  // Stored values 100, 5, 8, 2, 3 give a strip My = -8 and Hx = 3, dropping the 5 and the 2;
  // another footing gets Mx = -8, My = -5, Hx = 2 and Hy = -3.
  if (Strip) {
    load->Mx = 0, load->My = -R[2], load->Hx = R[4], load->Hy = 0;
  } else {
    load->Mx = -R[2], load->My = -R[1], load->Hx = R[3], load->Hy = -R[4];
  }
  load->MyOld = -load->My;
  load->MxOld = load->Mx;
  load->RequireEntryRanges();
  return load.release();
}

void ReadLoadValues(TDataStream& S, double (&R)[5]) {
  for (double& r : R) r = S.ReadReal();
}

// An old option code 1..Count becomes 0..Count - 1; another is refused, naming What the code says.
std::int32_t Option(std::int32_t Code, std::int32_t Count, const char* What) {
  // With Count 3, code 1 becomes 0 and code 3 becomes 2, while 0 and 4 are refused.
  if (Code < 1 || Code > Count) RefuseOldCode(What, Code);
  return Code - 1;
}

}  // namespace

void ReadOldVudidGeometrie(TReaderDataFile& File, TVudidBase& Document) {
  TVudidFaze* stage = Document.GetAktVudidFaze();
  if (!stage) return;
  const bool read = WithEntry(File, 19, [&](TDataStream& S) {
    TVudidGeometrie& g = Document.GetGeometrie();
    double v[9];
    // Stored in centimetres: 240 becomes 2.4 m.
    for (double& x : v) x = S.ReadReal() / 100;
    g.t = v[0], g.x = v[1], g.y = v[2], g.ax = v[3], g.ay = v[4], g.cx = v[5], g.cy = v[6], g.d = v[7], g.hz = v[8];
    // The far overhangs are not stored but follow from the total: 2.4 - 0.9 - 0.4 = 1.1. Sizes
    // that do not add up give a negative one, which the range check below refuses.
    g.bx = g.x - g.ax - g.cx;
    g.by = g.y - g.ay - g.cy;
    double r[5];
    // The load sits in the middle of the entry, but is built only at the end, once Pas is known
    // and the geometry has passed its check.
    ReadLoadValues(S, r);
    g.gama_Nadlozi = S.ReadReal();
    S.ReadReal();
    Document.GetMaterial().Gama = S.ReadReal();
    S.ReadReal();
    // This flag is stored the other way round: 0 means eccentric.
    g.Excentricka = S.ReadByte() == 0;
    g.Pas = S.ReadByte() != 0;
    if (g.Pas) {
      // A strip of unit length along the old y.
      g.x = g.y;
      g.y = 1.0;
      g.cx = 0.2;
      g.cy = 1.0;
      g.ay = g.by = 0;
      // The width beside the 0.2 m wall is halved: an old y of 1.4 gives 0.6 on each side.
      g.ax = g.bx = (g.x - 0.2) / 2;
      g.Excentricka = true;
    }
    // The old data know no footing type: it follows from the two flags.
    g.TypVudid = 0;
    Document.SetDefaultTyp();
    // Taken only as the entries take it: another would be saved into a job that no longer opens.
    g.RequireEntryRanges();
    velt::RequireInRange({{Document.GetMaterial().Gama, TQlMaterial::kGamaRange, "Objemová tíha kce γ"}});
    std::int32_t index = -1;
    stage->SetZatizeni(index, NewLoad(r, true, g.Pas));
    stage->ZatizeniChanged(index);
  });
  if (read) Document.GeometryChanged();
}

void ReadOld1MS(TReaderDataFile& File, TVudidBase& Document) {
  TVudidFaze* stage = Document.GetAktVudidFaze();
  if (!stage) return;
  WithEntry(File, 20, [&](TDataStream& S) {
    TVudid_1MSList& list = stage->Get1MS();
    list.Clear();
    auto* r = new TVudid_1MS(&list);
    // Added before it is filled, so that a refused code below does not leave the record held by
    // nothing but a raw pointer.
    list.Add(r);
    r->Zatizeni = 0;
    S.ReadByte();
    r->SmykovaPlocha = Option(S.ReadInt32(), 3, "tvaru smykové plochy");
    r->ZemniOdpor = Option(S.ReadInt32(), 3, "zemního odporu");
    r->gama1Zadane = S.ReadReal();
    r->gama2Zadane = S.ReadReal();
    r->fi2Zadane = S.ReadReal();
    r->c2Zadane = S.ReadReal();
    r->fi_s = S.ReadReal();
    r->a = S.ReadReal();
    r->RequireEntryRanges();
    Document.Vypocet1MSChanged();
  });
}

void ReadOld2MS(TReaderDataFile& File, TVudidBase& Document) {
  TVudidFaze* stage = Document.GetAktVudidFaze();
  if (!stage) return;
  WithEntry(File, 21, [&](TDataStream& S) {
    TVudid_2MSList& list = stage->Get2MS();
    list.Clear();
    auto* r = new TVudid_2MS(&list);
    list.Add(r);
    r->Zatizeni = 0;
    r->Geostatika = Option(S.ReadInt32(), 3, "geostatického napětí");
    double v[5];
    ReadLoadValues(S, v);
    std::int32_t index = -1;
    // Needs Pas as set by ReadOldVudidGeometrie. Unlike the load made there, this one is not
    // marked as a design load.
    stage->SetZatizeni(index, NewLoad(v, false, Document.GetGeometrie().Pas));
    stage->ZatizeniChanged(index);
    Document.Vypocet2MSChanged();
  });
}

void ReadOldDimenzace(TReaderDataFile& File, TVudidBase& Document) {
  TVudidFaze* stage = Document.GetAktVudidFaze();
  if (!stage) return;
  TVudid_DimenzaceList& list = stage->GetDimenzace();
  list.Clear();
  // Up to three entries fill this one record; what a missing entry would have set keeps its
  // default, such as 4 bars of 16 mm.
  auto* r = new TVudid_Dimenzace(&list);
  list.Add(r);
  auto bars = [&](TDataStream& S, double& Kryti, double& Fi, double& N) {
    r->Zatizeni = 0;
    Kryti = S.ReadReal();
    S.ReadReal();
    S.ReadReal();
    Fi = S.ReadReal();
    N = S.ReadInt32();
  };
  bool any = WithEntry(File, 22, [&](TDataStream& S) { bars(S, r->kryti_x, r->fi_x, r->n_x); });
  // The call stands left of the || so that it always runs; the other way round, finding entry 22
  // would skip this one.
  any = WithEntry(File, 23, [&](TDataStream& S) { bars(S, r->kryti_y, r->fi_y, r->n_y); }) || any;
  any = WithEntry(File, 24, [&](TDataStream& S) {
          r->Zatizeni = 0;
          r->fi_b = S.ReadReal();
          r->alfa_b = S.ReadReal();
          r->n_b = S.ReadInt32();
          S.ReadByte();
          r->SmykovaVyztuz = S.ReadByte() != 0;
        }) || any;
  if (any) r->RequireEntryRanges();
  if (any)
    Document.DimenzaceChanged();
  else
    list.Clear();
}

void ReadOldMaterial(TReaderDataFile& File, TVudidBase& Document) {
  WithEntry(File, 29, [&](TDataStream& S) {
    const std::int16_t concrete = S.ReadInt16();
    const std::int16_t steel = S.ReadInt16();
    TQlMaterial& m = Document.GetMaterial();
    ImportVzorekZeminy(concrete, m);
    // Both steels from the one code, each its own catalogue item.
    ImportVzorekHorniny(steel, m);
    // Has to come before the second import, which works on the same material again.
    m.OcelPricna = m.OcelPodelna;
    ImportVzorekHorniny(steel, m);
    Document.DataChanged();
  });
}

bool ReadVudidBlocks(TReaderDataFile& File, TVudidBase& Document) {
  const TConvertedHeader header = ReadConvertedHeader(File);
  RequireConvertedData(header, {1}, 2);
  if (header.Soils == 1 && !ReadSoilsAndProfile1D(File, Document)) return false;
  if (header.Surcharges == 2) ReadOldSedVoda(File, Document);
  if (header.Structure == 1) {
    ReadOldVudidGeometrie(File, Document);
    ReadOld1MS(File, Document);
    ReadOld2MS(File, Document);
    ReadOldDimenzace(File, Document);
    ReadOldMaterial(File, Document);
  }
  return true;
}

std::unique_ptr<TVudidBase> ReadConvertedVudidFile(const std::string& Name) {
  std::unique_ptr<TReaderDataFile> file = OpenConvertedFile(Name);
  if (!file) return nullptr;
  auto document = std::make_unique<TVudidBase>();
  // On failure the half-filled document is freed here and the caller gets null.
  if (!ReadVudidBlocks(*file, *document)) return nullptr;
  return document;
}
