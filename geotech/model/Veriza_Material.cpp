/*
 * Stores reinforcement materials and lists them in a report table. A material keeps its product
 * type and service life as indexes, which are turned into words only when shown. The type has two
 * sets of words, a fixed one for the forms and one from the report-text catalogue, both in index
 * order. Load holds the indexes to their ranges, and the text functions raise an internal error
 * for an index outside them.
 */
#include "Veriza_Material.h"

#include "OutputStyles.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "gg_geom.h"

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kVerizaMaterialTextUnit, &VerizaMaterialTextBase);
  RegisterPersistentClasses({TVerizaMaterial::StaticClass(), TVerizaMaterialList::StaticClass()});
  return true;
}();

// Goes with each internal error as its source; the number beside it tells which of the three index
// checks failed.
constexpr char kUnit[] = "Veriza_Material";

std::string OutText(std::int32_t N) { return velt::ReportText(VerizaMaterialTextBase + N); }

// The position is the stored TypVyrobku, so reordering would rename the materials of existing
// files. The report texts from number 7 on follow the same order and have to be changed together
// with these.
const char* const kProductTypes[TVerizaMaterial::kProductTypes] = {
    "Fortrac - geomříž", "Stabilenka - geotextilie", "PES - geomříž", "PES - geotextilie",
    "PP - geomříž",      "PP - geotextilie",         "PE - geomříž",  "PE - geotextilie"};

std::string ProductTypeReportText(std::int32_t Type) {
  if (Type < 0 || Type >= TVerizaMaterial::kProductTypes) RaiseInternalError(kUnit, 2);
  // The first six report texts are the title, the empty-list line and the column captions, so type
  // 0 is text 7 and type 7 is text 14.
  return OutText(7 + Type);
}

}  // namespace

std::int32_t VerizaMaterialTextBase = 0;

VELT_DEFINE_CLASS(TVerizaMaterial, TVeltObject)
VELT_DEFINE_CLASS(TVerizaMaterialList, TWRCollection)

std::string VerizaProductTypeText(std::int32_t Type) {
  if (Type < 0 || Type >= TVerizaMaterial::kProductTypes) RaiseInternalError(kUnit, 3);
  return kProductTypes[Type];
}

// Answers text, not a number, because class 1 stands for the double figure "60 (70)".
std::string VerizaServiceLifeText(std::int32_t Class) {
  switch (Class) {
    case 0: return "7";
    case 1: return "60 (70)";
    case 2: return "120";
    default: RaiseInternalError(kUnit, 1);
  }
}

void TVerizaMaterial::SetDefaults() {
  (void)registered;
  Extra = 0;
  Nazev.clear();
  Pevnost = 55.0;
  Zivotnost = 2;
  TypVyrobku = 0;
}

void TVerizaMaterial::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Extra = ReadInteger(Stream);
  Nazev = ReadString(Stream);
  Pevnost = ReadReal(Stream);
  // Both indexes are checked once everything is read: the service life up to 3 - 1 = 2 and the
  // type up to 8 - 1 = 7. A record that passes cannot make the report's text functions raise an
  // error.
  Zivotnost = ReadInteger(Stream);
  TypVyrobku = ReadInteger(Stream);
  // Named as the material dialog captions them; the service life and the type are the indexes
  // of its two lists' items.
  velt::RequireInRange({{Pevnost, kPevnostRange, "Okamžitá pevnost"},
                        velt::WholeValue(Zivotnost, {0, kServiceLives - 1.0}, "Životnost"),
                        velt::WholeValue(TypVyrobku, {0, kProductTypes - 1.0}, "Typ")});
}

void TVerizaMaterial::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Extra);
  WriteString(Stream, Nazev);
  WriteReal(Stream, Pevnost);
  WriteInteger(Stream, Zivotnost);
  WriteInteger(Stream, TypVyrobku);
}

velt::com::HRESULT TVerizaMaterialList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}

velt::com::HRESULT TVerizaMaterialList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    // An empty list still leaves a sentence in the report. The return leaves only the lambda;
    // ReportGuard still supplies the method's result.
    if (GetCount() == 0) {
      Doc->WriteLine(OutText(2).c_str());
      Doc->WriteLine("");
      return;
    }
    WriteOutputHeading(Doc, OutText(1));
    Doc->BeginTable(0, 0, 1, 1);
    Doc->SetColumnCount(4);
    Doc->SetColumn(0, "123456789012345678901234", velt::report::AlignLeft, 0);
    Doc->SetColumn(1, "12345678901234567890", velt::report::AlignLeft, 0);
    Doc->SetColumn(2, "12345678", velt::report::AlignRight, 0);
    Doc->SetColumn(3, "12345678", velt::report::AlignRight, 0);
    // Captions 3 to 6 stand in the order of the cells written below: type, name, strength, service
    // life.
    velt::WriteReportRow(Doc, velt::kOutputBlue, {OutText(3), OutText(4), OutText(5), OutText(6)});
    velt::WriteReportRow(Doc, velt::kOutputBlue, {"", "", "[kN/m]", ""});
    Doc->EndHeader();
    for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
      const TVerizaMaterial* m = GetItem(i);
      velt::WriteReportRow(Doc, velt::kOutputBlack,
                           {ProductTypeReportText(m->TypVyrobku), m->Nazev, velt::FloatToFixedStr(5, 2, m->Pevnost),
                            VerizaServiceLifeText(m->Zivotnost)});
    }
    Doc->EndTable();
    Doc->WriteParagraph("");
  });
}
