#include "RIvo_Import.h"

#include "QL_Import.h"
#include "QL_Import_Supp.h"
#include "RIvo_Base.h"
#include "TL_Import.h"
#include "WDataFil.h"

void ImportTvarZdi(TReaderDataFile& File, TTZedBase& Document) {
  TDataEntry entry(File, 9);
  if (!entry) return;
  TDataStream& s = *entry;
  TTZedTvarZdi t = Document.TvarZdi;
  t.Typ = s.ReadInt32();
  for (double* v : {&t.k1, &t.k2, &t.k3, &t.k4, &t.k5, &t.k6, &t.k7, &t.k8, &t.k9, &t.s1, &t.s2, &t.s3})
    *v = s.ReadReal();
  // A type the program does not know would leave the stages without an outline.
  if (t.Typ < 1 || t.Typ > kRIvoTypeCount) return;
  // Taken only as the shape's fields take it: another would be saved into a job that no longer opens.
  RIvoRequireTvarFields(t);
  Document.TvarZdi = t;
  Document.StructureChanged();
}

void ImportMaterial(TReaderDataFile& File, TTZedBase& Document) {
  TDataEntry entry(File, 26);
  if (!entry) return;
  TDataStream& s = *entry;
  ImportVzorekZeminy(s.ReadInt16(), Document.GetMaterial());
  const double gama = s.ReadReal();
  velt::RequireInRange({{gama, TQlMaterial::kGamaRange, "Objemová tíha zdi γ"}});
  Document.GetMaterial().Gama = gama;
  Document.DataChanged();
}

std::unique_ptr<TTZedBase> ImportConvertedRIvoData(const std::string& Name) {
  std::unique_ptr<TReaderDataFile> file = OpenConvertedFile(Name);
  if (!file) return nullptr;
  auto document = std::make_unique<TTZedBase>();
  const TConvertedHeader header = ReadConvertedHeader(*file);
  RequireConvertedData(header, {2});
  if (header.Soils == 1 && !ReadSoilsAndProfile1D(*file, *document)) return nullptr;
  if (header.Surcharges == 1) ReadSurchargesBlock(*file, *document);
  if (header.Structure == 2) {
    ImportTvarZdi(*file, *document);
    ReadResistanceBlock(*file, *document);
    ImportMaterial(*file, *document);
  }
  return document;
}
