/*
 * Fills a new abutment document from a converted file, one numbered entry per function. An absent
 * entry leaves the document's values alone. Entry 52 has to be read before entry 53, because it
 * parks two reals in the section that entry 53 then copies into the bridge loads. Values go
 * through the same range checks as a job being loaded, and a failed check ends the import.
 */
#include "Viziv_Import.h"

#include "QL_Import.h"
#include "TL_Import.h"
#include "Viziv_Base.h"
#include "WDataFil.h"

#include <cstdint>

void VizivImportGeometry(TReaderDataFile& File, TVizivBase& Document) {
  TDataEntry entry(File, 52);
  if (!entry) return;
  TDataStream& s = *entry;
  // Work is done on a copy, so an unknown type or a failed check leaves the document's section and
  // its parked reals as they were.
  TVizivRez r = Document.GetGeometrie().Rez;
  r.TypOpery = s.ReadInt32();
  double old_k5 = 0, unused = 0;
  for (double* v : {&r.k1, &r.k2, &r.k3, &r.k4, &old_k5, &r.k6, &r.k7, &r.k8, &r.k9, &r.k10, &r.k11, &r.s1, &unused,
                    &r.RezervaReal1, &r.RezervaReal2})
    *v = s.ReadReal();
  // A type the program does not know would leave the stages without an outline.
  if (r.TypOpery < 1 || r.TypOpery > 4) return;
  switch (r.TypOpery) {
    case 1: r.k5 = old_k5 - r.k8; break;
    case 2:
      r.k5 = old_k5 - r.k11 - r.k8;
      r.k6 = r.k11 + r.k6;
      break;
    case 3:
      // The older k5 included k8 and the batter run but not k11. For old k5 = 1.5, k11 = 0.3, k8 =
      // 0.4, k1 = 4 and s1 = 10 the new k5 is 1.5 + 0.3 - 0.4 - 0.4 = 1.0. An s1 below 0.001
      // counts as vertical, which also avoids dividing by zero.
      r.k5 = old_k5 + r.k11 - r.k8;
      if (r.s1 >= 0.001) r.k5 -= r.k1 / r.s1;
      break;
    default: r.k5 = old_k5; break;
  }
  // Taken only as its entries would take it: a section beyond them would be saved into a job
  // that no longer opens.
  TVizivGeometrie checked;
  checked.Rez = r;
  checked.RequireEntryRanges();
  Document.GetGeometrie().Rez = r;
  Document.StructureChanged();
}

void VizivImportLengthsAndLoads(TReaderDataFile& File, TVizivBase& Document) {
  TDataEntry entry(File, 53);
  if (!entry) return;
  TDataStream& s = *entry;
  TVizivGeometrie& g = Document.GetGeometrie();
  g.SirkaOpery = s.ReadReal();
  // Set before the range check, which limits the abutment length to that of the footing: 8.0 gives
  // 9.0.
  g.SirkaZakladu = g.SirkaOpery + 1.0;
  g.SirkaZeminy = s.ReadReal();
  g.RequireEntryRanges();
  Document.StructureChanged();
  const double gama = s.ReadReal();
  velt::RequireInRange({{gama, TVizivMaterial::kGamaZdiRange, "Objemová tíha opěry γ"}});
  Document.GetVizivMaterial().GamaZdi = gama;
  Document.DataChanged();
  TVizivZatizeni& z = Document.GetZatizeni();
  for (double* v : {&z.Stale_Svis, &z.KoefStale, &z.NahodDlouhod_Svis, &z.KoefNahodDlouhod, &z.NahodKratkod_Svis,
                    &z.KoefNahodKratkod, &z.NahodKratkod_Vodor, &z.PrechVavov_Svis, &z.KoefPrechVavov,
                    &z.PrechVavov_Vodor, &z.a2})
    *v = s.ReadReal();
  z.a1 = g.Rez.RezervaReal1;
  z.Vyska = g.Rez.RezervaReal2;
  z.RequireEntryRanges();
  Document.SetModified(true);
}

void VizivImportMaterials(TReaderDataFile& File, TVizivBase& Document) {
  TDataEntry entry(File, 54);
  if (!entry) return;
  TDataStream& s = *entry;
  TVizivMaterial& m = Document.GetVizivMaterial();
  // The cast keeps codes above 32767 positive: 40000 arrives from ReadInt16 as -25536 and becomes
  // 40000 again.
  const std::int32_t grade = static_cast<std::uint16_t>(s.ReadInt16());
  const std::int32_t steel = static_cast<std::uint16_t>(s.ReadInt16());
  m.TridaBetonu = m.TridaBetonu2 = grade;
  m.TypBetonu = m.TypBetonu2 = OldConcreteGradeIndex(grade);
  m.TypOceli = OldSteelTypeIndex(steel);
  Document.DataChanged();
}

std::unique_ptr<TVizivBase> ImportConvertedVizivData(const std::string& Name) {
  std::unique_ptr<TReaderDataFile> file = OpenConvertedFile(Name);
  if (!file) return nullptr;
  // If a reader below throws, the unique_ptr destroys the document, so the caller gets no
  // half-filled one.
  auto document = std::make_unique<TVizivBase>();
  const TConvertedHeader header = ReadConvertedHeader(*file);
  RequireConvertedData(header, {7});
  if (header.Soils == 1 && !ReadSoilsAndProfile1D(*file, *document)) return nullptr;
  if (header.Surcharges == 1) ReadSurchargesBlock(*file, *document);
  if (header.Structure == 7) {
    VizivImportGeometry(*file, *document);
    VizivImportLengthsAndLoads(*file, *document);
    VizivImportMaterials(*file, *document);
  }
  return document;
}
