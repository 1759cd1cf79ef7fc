#include "Zaruro_Material.h"

#include "OutputStyles.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "gg_geom.h"

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kZaruroMaterialTextUnit, &ZaruroMaterialTextBase);
  RegisterPersistentClasses({TZaruroMaterial::StaticClass(), TZaruroMaterialList::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(ZaruroMaterialTextBase + N); }
std::string Number(double Value) { return velt::FloatToFixedStr(5, 2, Value); }

}  // namespace

std::int32_t ZaruroMaterialTextBase = 0;

VELT_DEFINE_CLASS(TZaruroMaterial, TVeltObject)
VELT_DEFINE_CLASS(TZaruroMaterialList, TWRCollection)

void TZaruroMaterial::SetDefaults() {
  (void)registered;
  Flags = 0;
  Nazev.clear();
  Gama = 20.0;
  Fi = 30.0;
  C = 0;
  Pevnost = 40.0;
  Spoj = 40.0;
  Rozestup = 1.0;
}

void TZaruroMaterial::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Flags = 0;
  ReadSet(Stream, &Flags, 1);
  Nazev = ReadString(Stream);
  for (double* v : {&Gama, &Fi, &C, &Pevnost, &Spoj, &Rozestup}) *v = ReadReal(Stream);
}

void TZaruroMaterial::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteSet(Stream, &Flags, 1);
  WriteString(Stream, Nazev);
  for (double v : {Gama, Fi, C, Pevnost, Spoj, Rozestup}) WriteReal(Stream, v);
}

velt::com::HRESULT TZaruroMaterialList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}

velt::com::HRESULT TZaruroMaterialList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    if (GetCount() == 0) {
      Doc->WriteLine(OutText(2).c_str());
      Doc->WriteLine("");
      return;
    }
    const auto table = [&](const std::string& Heading, const std::vector<std::string>& Captions,
                           const std::vector<std::string>& Units, auto Row) {
      WriteOutputHeading(Doc, Heading);
      Doc->BeginTable(0, 0, 1, 1);
      Doc->SetColumnCount(4);
      Doc->SetColumn(0, "12345678901234567890", velt::report::AlignLeft, 0);
      for (std::int32_t c = 1; c < 4; ++c) Doc->SetColumn(c, "12345678", velt::report::AlignRight, 0);
      velt::WriteReportRow(Doc, velt::kOutputBlue, Captions);
      velt::WriteReportRow(Doc, velt::kOutputBlue, Units);
      Doc->EndHeader();
      for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i)
        velt::WriteReportRow(Doc, velt::kOutputBlack, Row(*GetItem(i)));
      Doc->EndTable();
      Doc->WriteParagraph("");
    };
    table(OutText(3), {OutText(4), OutText(5), OutText(6), OutText(7)}, {"", OutText(12), OutText(13), OutText(14)},
          [](const TZaruroMaterial& m) { return std::vector<std::string>{m.Nazev, Number(m.Gama), Number(m.Fi), Number(m.C)}; });
    table(OutText(8), {OutText(4), OutText(9), OutText(10), OutText(11)}, {"", OutText(15), OutText(16), OutText(15)},
          [](const TZaruroMaterial& m) {
            return std::vector<std::string>{m.Nazev, Number(m.Pevnost), Number(m.Rozestup), Number(m.Spoj)};
          });
  });
}

const std::vector<std::string>& ZaruroMaterialCzechTexts() {
  static const std::vector<std::string> texts = {
      "Materiály", "Nebyl zadán žádný materiál.", "Výplň", "Název", "Obj. tíha", "Úhel tř.", "Soudržnost", "Síť",
      "Pevnost", "Rozteč", "Únosnost spoje", "[kN/m3]", "[°]", "[kPa]", "[kN/m]", "[m]"};
  return texts;
}
