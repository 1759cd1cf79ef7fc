/*
 * Gives the input records their common behaviour: the shared start of their stream, and the report
 * entry points that hand over to each record's own OwnText and WriteOutput.
 */
#include "MP_Zaznam.h"

#include "WRStream.h"

VELT_DEFINE_ABSTRACT_CLASS(TMPZaznam, TVeltObject)

velt::com::HRESULT TMPZaznam::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  // The report interface is tried first; whatever it does not know goes on to the base object.
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TVeltObject::QueryInterface(iid, object);
}

velt::com::HRESULT TMPZaznam::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  return velt::ReportGuard([&] {
    if (Doc) WriteOutput(*Doc);
  });
}

velt::com::HRESULT TMPZaznam::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OwnText(1); });
}

// A record calls this before reading its own fields, in step with StoreZaznam.
void TMPZaznam::LoadZaznam(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Rezerva = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
}

void TMPZaznam::StoreZaznam(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisknout);
}

void TMPZaznam::ResetZaznam() {
  Rezerva = 0;
  Tisknout = true;
}
