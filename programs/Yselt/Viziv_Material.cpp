/*
 * Holds the abutment's one or two concretes, the reinforcing steel and the unit weight, and
 * stores, loads and reports them. A concrete is kept as a table row and as a grade number; the
 * report names it by the number, so code that changes one has to change the other as well. Load
 * checks the row indices, which lets SteelName pick its text by index later on.
 */
#include "Viziv_Material.h"

#include "OutputStyles.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kVizivMaterialTextUnit, &VizivMaterialTextBase);
  RegisterPersistentClasses({TVizivMaterial::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(VizivMaterialTextBase + N); }

}  // namespace

std::int32_t VizivMaterialTextBase = 0;

VELT_DEFINE_CLASS(TVizivMaterial, TVeltObject)

TVizivMaterial::TVizivMaterial() {
  (void)registered;
  SetDefaults();
}

void TVizivMaterial::SetDefaults() {
  Tisknout = true;
  TypBetonu = TypBetonu2 = TypOceli = 0;
  // The grade is set apart from the row index above; ConcreteName prints this number and does not
  // consult TypBetonu.
  TridaBetonu = TridaBetonu2 = 80;
  Vyska = 3.0;
  GamaZdi = 25.0;
  Material2 = false;
}

// GamaZdi comes last in the stream, after the Material2 flag, and Store writes it there too. The
// checks follow once the values are read, so a refused load leaves the object already overwritten.
void TVizivMaterial::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Tisknout = ReadBoolean(Stream);
  TypBetonu = ReadInteger(Stream);
  TypBetonu2 = ReadInteger(Stream);
  TypOceli = ReadInteger(Stream);
  TridaBetonu = ReadInteger(Stream);
  TridaBetonu2 = ReadInteger(Stream);
  Vyska = ReadReal(Stream);
  Material2 = ReadBoolean(Stream);
  GamaZdi = ReadReal(Stream);
  velt::RequireInRange({{GamaZdi, kGamaZdiRange, "Objemová tíha opěry γ"}, {Vyska, kVyskaRange, "Do výšky"}});
  // Found now rather than when a report names the steel or the concrete dialog shows the row.
  velt::RequireInRange({{static_cast<double>(TypOceli), {0, kSteelTypes - 1}, "Betonářská ocel", 0},
                        {static_cast<double>(TypBetonu), {0, kConcreteRows - 1}, "Materiál opěry", 0},
                        {static_cast<double>(TypBetonu2), {0, kConcreteRows - 1}, "Materiál opěry (druhý)", 0}});
}

void TVizivMaterial::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  for (std::int32_t v : {TypBetonu, TypBetonu2, TypOceli, TridaBetonu, TridaBetonu2}) WriteInteger(Stream, v);
  WriteReal(Stream, Vyska);
  WriteBoolean(Stream, Material2);
  WriteReal(Stream, GamaZdi);
}

std::string TVizivMaterial::SteelName() const {
  // Steel names are consecutive texts starting at 9, so an index outside the list would fetch an
  // unrelated text; index 0 gives text 9. Load refuses such an index, but code that sets the field
  // directly can still bring one here.
  if (TypOceli < 0 || TypOceli >= kSteelTypes) RaiseInternalError("Viziv_Material", 1, "neznámá betonářská ocel");
  return OutText(9 + TypOceli);
}

std::string TVizivMaterial::ConcreteName() const { return OutText(18) + std::to_string(TridaBetonu); }
std::string TVizivMaterial::ConcreteName2() const { return OutText(18) + std::to_string(TridaBetonu2); }

velt::com::HRESULT TVizivMaterial::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}

velt::com::HRESULT TVizivMaterial::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    // Without a report there is nothing to write, and the call ends before any text is fetched.
    if (!Doc) return;
    WriteOutputHeading(Doc, OutText(2));
    Doc->WriteLine((OutText(3) + velt::FloatToFixedStr(5, 2, GamaZdi) + OutText(4)).c_str());
    // With two materials the second concrete is printed first, and both lines carry the same
    // height Vyska. With one material neither the height nor the second concrete appears, though
    // both fields keep their values and are still stored.
    if (Material2) {
      const std::string h = velt::FloatToFixedStr(3, 2, Vyska);
      Doc->WriteLine((OutText(5) + h + OutText(6) + ConcreteName2()).c_str());
      Doc->WriteLine((OutText(7) + h + OutText(6) + ConcreteName()).c_str());
      Doc->WriteLine((OutText(8) + SteelName()).c_str());
    } else {
      Doc->WriteLine((ConcreteName() + ", " + SteelName()).c_str());
    }
    Doc->WriteLine("");
  });
}
