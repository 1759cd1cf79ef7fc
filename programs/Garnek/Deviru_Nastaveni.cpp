/*
 * Registers a streamable settings record and its text unit during static initialisation, then lets
 * a stream restore or save the record and lets the report tree ask it for a title and an output
 * line.
 */
#include "Deviru_Nastaveni.h"

#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

std::int32_t DeviruNastaveniTextBase = 0;

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kDeviruNastaveniTextUnit, &DeviruNastaveniTextBase);
  RegisterPersistentClasses({TDeviruNastavSite::StaticClass()});
  return true;
}();

}  // namespace

VELT_DEFINE_CLASS(TDeviruNastavSite, TVeltObject)

TDeviruNastavSite::TDeviruNastavSite() { (void)registered; }

// Reads in exactly the order Store writes: base part, version, then the fields. The values carry
// no tags, so adding or moving one here needs the same change in Store.
void TDeviruNastavSite::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Extra = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
  First.X = ReadReal(Stream);
  First.Y = ReadReal(Stream);
  Second.X = ReadReal(Stream);
  Second.Y = ReadReal(Stream);
  Value = ReadReal(Stream);
}

void TDeviruNastavSite::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Extra);
  WriteBoolean(Stream, Tisknout);
  WriteReal(Stream, First.X);
  WriteReal(Stream, First.Y);
  WriteReal(Stream, Second.X);
  WriteReal(Stream, Second.Y);
  WriteReal(Stream, Value);
}

velt::com::HRESULT TDeviruNastavSite::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  // Report interfaces are tried first; other ids fall through to the base class.
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TVeltObject::QueryInterface(iid, object);
}

velt::com::HRESULT TDeviruNastavSite::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  if (Doc) Doc->WriteLine("");
  return velt::com::S_OK;
}

velt::com::HRESULT TDeviruNastavSite::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  // Text numbers count from 1, hence base + 1 for the first text.
  return velt::ReportGuard([&] { *Title = velt::ReportText(DeviruNastaveniTextBase + 1); });
}
