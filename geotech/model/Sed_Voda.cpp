/*
 * Holds the two depths and their presence switches as one versioned record and prints them as
 * report lines. Load and Store go through the fields in the same order, with no tags between them,
 * so a field moved in one must move in the other. Report texts are addressed by a number added to
 * a base variable, whose address goes to the text registry at start-up.
 */
#include "Sed_Voda.h"

#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"

namespace {

// Runs at program start. The base variable is constant-initialised, so it already holds 0 when its
// address is handed over here.
const bool registered = [] {
  velt::RegisterOutTextUnit(kSedVodaTextUnit, &SedVodaTextBase);
  RegisterPersistentClass(TSedVoda::StaticClass());
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(SedVodaTextBase + N); }

}  // namespace

std::int32_t SedVodaTextBase = 0;

VELT_DEFINE_CLASS(TSedVoda, TVeltObject)

void TSedVoda::SetDefaults() {
  (void)registered;
  Extra = 0;
  Tisknout = true;
  JeHPV = JeNP = false;
  HloubkaNP = 2.0;
  HloubkaHPV = 1.0;
}

void TSedVoda::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Extra = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
  JeHPV = ReadBoolean(Stream);
  JeNP = ReadBoolean(Stream);
  HloubkaNP = ReadReal(Stream);
  HloubkaHPV = ReadReal(Stream);
  // The check follows the assignments, so a refused record leaves its depths in the object.
  velt::RequireInRange({{HloubkaNP, kHloubkaNPRange, "Nestlačitelné podloží"}, {HloubkaHPV, kHloubkaHPVRange, "Podzemní voda"}});
}

void TSedVoda::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Extra);
  WriteBoolean(Stream, Tisknout);
  WriteBoolean(Stream, JeHPV);
  WriteBoolean(Stream, JeNP);
  WriteReal(Stream, HloubkaNP);
  WriteReal(Stream, HloubkaHPV);
}

velt::com::HRESULT TSedVoda::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TVeltObject::QueryInterface(iid, object);
}

velt::com::HRESULT TSedVoda::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}

velt::com::HRESULT TSedVoda::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (!Doc) return;
    // Water gets a line whether present or not, while a missing subsoil is passed over in silence.
    if (JeHPV)
      Doc->WriteLine((OutText(2) + velt::FloatToFixedStr(2, 2, HloubkaHPV) + OutText(3)).c_str());
    else
      Doc->WriteLine(OutText(4).c_str());
    if (JeNP) Doc->WriteLine((OutText(5) + velt::FloatToFixedStr(2, 2, HloubkaNP) + OutText(3)).c_str());
    Doc->WriteLine("");
  });
}

