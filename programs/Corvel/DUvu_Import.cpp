/*
 * Turns a converted older file into a new document: the header's flags decide which blocks are
 * read, soils first, then surcharges, then the wall's shape with its materials. The shape and the
 * material reader each end with the document's change notice, reached only when their range tests
 * have passed.
 */
#include "DUvu_Import.h"

#include "DUvu_Base.h"
#include "QL_Import.h"
#include "QL_Import_Supp.h"
#include "TL_Import.h"
#include "WDataFil.h"

void ImportTvarZdi(TReaderDataFile& File, TUZedBase& Document) {
  TDataEntry entry(File, 9);
  if (!entry) return;
  TDataStream& s = *entry;
  TUZedTvarZdi& t = Document.TvarZdi;
  t.Typ = 1;
  // The entry holds no s2, h1, h2 or v3, so these keep the document's values. Drik is range-tested
  // as read, then derived anew from k, h and s1 with the outlines.
  for (double* v : {&t.k, &t.s1, &t.h, &t.v1, &t.v2, &t.x1, &t.x2, &t.xx, &t.Drik}) *v = s.ReadReal();
  // Taken only as the shape's fields take it: another would be saved into a job that no longer opens.
  DUvuRequireTvarFields(t);
  Document.StructureChanged();
}

void ImportMaterial(TReaderDataFile& File, TUZedBase& Document) {
  TDataEntry entry(File, 27);
  if (!entry) return;
  TDataStream& s = *entry;
  ImportVzorekZeminy(s.ReadInt16(), Document.GetMaterial());
  ImportVzorekHorniny(s.ReadInt16(), Document.GetMaterial());
  const double gama = s.ReadReal();
  velt::RequireInRange({{gama, TQlMaterial::kGamaRange, "Objemová tíha zdi γ"}});
  Document.GetMaterial().Gama = gama;
  Document.DataChanged();
}

std::unique_ptr<TUZedBase> ImportConvertedDUvuData(const std::string& Name) {
  std::unique_ptr<TReaderDataFile> file = OpenConvertedFile(Name);
  if (!file) return nullptr;
  auto document = std::make_unique<TUZedBase>();
  const TConvertedHeader header = ReadConvertedHeader(*file);
  RequireConvertedData(header, {1});
  if (header.Soils == 1 && !ReadSoilsAndProfile1D(*file, *document)) return nullptr;
  if (header.Surcharges == 1) ReadSurchargesBlock(*file, *document);
  if (header.Structure == 1) {
    ImportTvarZdi(*file, *document);
    ImportMaterial(*file, *document);
  }
  return document;
}
