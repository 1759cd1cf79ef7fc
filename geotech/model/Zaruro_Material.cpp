/*
 * Streams the block materials, gives them their starting values and prints the list as two report
 * tables, fill first and mesh second. Load and Store share one field order, and Load accepts a
 * material only after its six numbers pass the ranges declared in the class. Report wording goes
 * through OutText, which counts from ZaruroMaterialTextBase, a global handed over by address at
 * registration. The entry points GetTitle and WriteVypis run their work inside ReportGuard and
 * answer with an HRESULT.
 */
#include "Zaruro_Material.h"

#include "OutputStyles.h"
#include "QL_Units.h"
#include "String_Common.h"
#include "WRStrRes.h"

namespace {

// The lambda runs once during static initialisation. Its result carries no information, and
// SetDefaults merely names the constant.
const bool registered = [] {
  velt::RegisterOutTextUnit(kZaruroMaterialTextUnit, &ZaruroMaterialTextBase);
  RegisterPersistentClasses({TZaruroMaterial::StaticClass(), TZaruroMaterialList::StaticClass()});
  return true;
}();

// N is the one-based number written beside the Czech texts. The base is read on each call, so a
// value set after registration still counts.
std::string OutText(std::int32_t N) { return velt::ReportText(ZaruroMaterialTextBase + N); }

std::string Bracketed(const std::string& Unit) { return "[" + Unit + "]"; }

// The quantity objects of the values in the tables.
constexpr int kLength = velt::ql_unit::kMainLength;
constexpr int kAngle = velt::ql_unit::kAngle;
constexpr int kStress = velt::ql_unit::kStress;
constexpr int kUnitWeight = velt::ql_unit::kUnitWeight;
constexpr int kForce = 32;

}  // namespace

std::int32_t ZaruroMaterialTextBase = 0;

VELT_DEFINE_CLASS(TZaruroMaterial, TVeltObject)
VELT_DEFINE_CLASS(TZaruroMaterialList, TWRCollection)

void TZaruroMaterial::SetDefaults() {
  (void)registered;
  // The constructor calls this virtual method, and a virtual call made there runs this version
  // even while a derived class is being built. The numbers lie inside the ranges Load checks, so
  // an untouched new material can be stored and read back.
  Flags = 0;
  Nazev.clear();
  Gama = 20.0;
  Fi = 30.0;
  Soudrznost = 0.0;
  PevnostSite = 40.0;
  UnosnostSpoje = 40.0;
  VzdalenostPricek = 1.0;
}

void TZaruroMaterial::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Flags = 0;
  ReadSet(Stream, &Flags, 1);
  Nazev = ReadString(Stream);
  // The order must match Store. Two swapped values could still pass the range check and land
  // unnoticed in the wrong members.
  for (double* v : {&Gama, &Fi, &Soudrznost, &PevnostSite, &UnosnostSpoje, &VzdalenostPricek}) *v = ReadReal(Stream);
  // Runs once everything is read, so a refused material already holds the bad values.
  // kPevnostRange leaves out its lower end: a cohesion of 0 passes, a mesh strength of 0 does not.
  velt::RequireInRange({{Gama, kGamaRange, "Objemová tíha γ"},
                        {Fi, kFiRange, "Úhel vnitřního tření φ"},
                        {Soudrznost, kSoudrznostRange, "Soudržnost c"},
                        {PevnostSite, kPevnostRange, "Pevnost sítě v tahu"},
                        {UnosnostSpoje, kPevnostRange, "Únosnost spoje"},
                        {VzdalenostPricek, kVzdalenostPricekRange, "Vzdálenost svislých příček"}});
}

void TZaruroMaterial::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteSet(Stream, &Flags, 1);
  WriteString(Stream, Nazev);
  for (double v : {Gama, Fi, Soudrznost, PevnostSite, UnosnostSpoje, VzdalenostPricek}) WriteReal(Stream, v);
}

std::unique_ptr<TZaruroMaterial> TZaruroMaterial::CloneMaterial() const {
  // Clone hands over ownership through a base pointer. The cast is unchecked and relies on the
  // copy having the class of its source.
  return std::unique_ptr<TZaruroMaterial>(static_cast<TZaruroMaterial*>(Clone(0).release()));
}

void TZaruroMaterialList::WriteReport(velt::report::IVeltVystup* Output) const {
  using velt::QuantityText;
  using velt::com::OleCheck;
  if (GetCount() == 0) {
    WriteOutputWarning(Output, OutText(2));
    OleCheck(Output->WriteLine(""));
    return;
  }
  WriteOutputHeading(Output, OutText(3));
  OleCheck(Output->BeginTable(0, 0, 1, 1));
  OleCheck(Output->SetColumnCount(4));
  OleCheck(Output->SetColumn(0, "123456123456789012345123456", velt::report::AlignLeft, 0));
  for (std::int32_t c = 1; c < 4; ++c) OleCheck(Output->SetColumn(c, "1234567", velt::report::AlignRight, 0));
  velt::WriteReportRow(Output, velt::kOutputBlue, {OutText(4), OutText(5), OutText(6), OutText(7)});
  // Texts 8 and 9 are stored bare and get their brackets here, "kN/m3" becoming "[kN/m3]". Texts
  // 17 to 19 of the mesh table already carry theirs.
  velt::WriteReportRow(Output, velt::kOutputBlue,
                       {"", Bracketed(OutText(8)), Bracketed(OutText(9)), Bracketed(velt::QuantityUnit(kStress))});
  OleCheck(Output->EndHeader());
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    const TZaruroMaterial& m = *GetMaterial(i);
    velt::WriteReportRow(Output, velt::kOutputBlack,
                         {m.Nazev, QuantityText(kUnitWeight, m.Gama), QuantityText(kAngle, m.Fi),
                          QuantityText(kStress, m.Soudrznost)});
  }
  OleCheck(Output->EndTable());
  OleCheck(Output->WriteLine(""));

  WriteOutputHeading(Output, OutText(10));
  OleCheck(Output->BeginTable(0, 0, 1, 1));
  OleCheck(Output->SetColumnCount(4));
  OleCheck(Output->SetColumn(0, "123456123456789012345123456", velt::report::AlignLeft, 0));
  OleCheck(Output->SetColumn(1, "123456789", velt::report::AlignRight, 0));
  OleCheck(Output->SetColumn(2, "12345678912", velt::report::AlignRight, 0));
  OleCheck(Output->SetColumn(3, "12345678912", velt::report::AlignRight, 0));
  velt::WriteReportRow(Output, velt::kOutputBlue, {OutText(4), OutText(11), OutText(12), OutText(13)});
  velt::WriteReportRow(Output, velt::kOutputBlue, {"     ", OutText(14), OutText(15), OutText(16)});
  velt::WriteReportRow(Output, velt::kOutputBlue, {"", OutText(17), OutText(18), OutText(19)});
  OleCheck(Output->EndHeader());
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    const TZaruroMaterial& m = *GetMaterial(i);
    // The columns run strength, spacing, capacity to match heads 11 to 13, which is not the order
    // of the members or the stream.
    velt::WriteReportRow(Output, velt::kOutputBlack,
                         {m.Nazev, QuantityText(kForce, m.PevnostSite) + " ",
                          QuantityText(kLength, m.VzdalenostPricek) + "   ",
                          "  " + QuantityText(kForce, m.UnosnostSpoje) + "  "});
  }
  OleCheck(Output->EndTable());
  OleCheck(Output->WriteLine(""));
}

velt::com::HRESULT TZaruroMaterialList::GetTitle(std::string* Title) {
  // Tested outside the guard because the lambda writes through Title.
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}

velt::com::HRESULT TZaruroMaterialList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    // A null Doc writes nothing, and the guard's result for an empty run is returned.
    if (Doc) WriteReport(Doc);
  });
}
