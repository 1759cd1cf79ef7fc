/*
 * Keeps the dimensions and ground constants of the excavation, reads and writes them with the
 * document, and prints them as one node of the report. Construction fills in usable defaults; Load
 * overwrites them and then checks the ranges. Load and Store must list the fields in the same
 * order, since the stream is read by position.
 */
#include "Rodid_Geometrie.h"

#include "OutputStyles.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kRodidGeometrieTextUnit, &RodidGeometrieTextBase);
  RegisterPersistentClasses({TRodidGeometrie::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(RodidGeometrieTextBase + N); }

}  // namespace

std::int32_t RodidGeometrieTextBase = 0;

VELT_DEFINE_CLASS(TRodidGeometrie, TVeltObject)

TRodidGeometrie::TRodidGeometrie() {
  (void)registered;
  SetDefaults();
}

// The distance is set although one opening is the default. Its 3.0 is below four radii (6.0), so
// switching to two openings passes the document's check.
void TRodidGeometrie::SetDefaults() {
  Tisknout = true;
  JedenOtvor = true;
  PolomerVyrubu = 1.5;
  MocnostNadlozi = 2.0;
  VzdalMeziVyruby = 3.0;
  Ny = 0.3;
  ModulPruz = 25.0;
}

void TRodidGeometrie::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Tisknout = ReadBoolean(Stream);
  JedenOtvor = ReadBoolean(Stream);
  PolomerVyrubu = ReadReal(Stream);
  MocnostNadlozi = ReadReal(Stream);
  VzdalMeziVyruby = ReadReal(Stream);
  Ny = ReadReal(Stream);
  ModulPruz = ReadReal(Stream);
  // Runs after the last read, when the fields already hold the stream's values. The distance must
  // be in range even if there is a single opening.
  velt::RequireInRange({{PolomerVyrubu, kPolomerRange, "Poloměr výrubu r"},
                        {MocnostNadlozi, kNadloziRange, "Mocnost nadloží hn"},
                        {VzdalMeziVyruby, kNadloziRange, "Vzdál. mezi otvory d"},
                        {Ny, kNyRange, "Poissonovo číslo ν"},
                        {ModulPruz, kModulRange, "Modul pružnosti E"}});
}

void TRodidGeometrie::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteBoolean(Stream, Tisknout);
  WriteBoolean(Stream, JedenOtvor);
  WriteReal(Stream, PolomerVyrubu);
  WriteReal(Stream, MocnostNadlozi);
  WriteReal(Stream, VzdalMeziVyruby);
  WriteReal(Stream, Ny);
  WriteReal(Stream, ModulPruz);
}

velt::com::HRESULT TRodidGeometrie::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TVeltObject::QueryInterface(iid, object);
}

velt::com::HRESULT TRodidGeometrie::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}

// A null Doc counts as success and writes nothing.
velt::com::HRESULT TRodidGeometrie::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    auto line = [&](const std::string& Text) { velt::com::OleCheck(Doc->WriteLine(Text.c_str())); };
    WriteOutputHeading(Doc, OutText(2));
    line(OutText(3) + velt::FloatToFixedStr(5, 2, PolomerVyrubu) + OutText(4));
    line(OutText(5) + velt::FloatToFixedStr(5, 2, MocnostNadlozi) + OutText(4));
    // Prints the result of AxisSpacing, not the entered distance, and only where a second opening
    // exists.
    if (!JedenOtvor) line(OutText(6) + velt::FloatToFixedStr(3, 2, AxisSpacing()) + OutText(4));
    line("");
    WriteOutputHeading(Doc, OutText(7));
    line(OutText(8) + velt::FloatToFixedStr(5, 2, ModulPruz) + OutText(9));
    // Poisson's ratio has no unit, hence no closing text as on the other lines.
    line(OutText(10) + velt::FloatToFixedStr(5, 2, Ny));
    line("");
  });
}
