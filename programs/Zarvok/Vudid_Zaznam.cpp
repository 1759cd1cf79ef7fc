#include "Vudid_Zaznam.h"

#include "String_Common.h"
#include "WRStream.h"

VELT_DEFINE_ABSTRACT_CLASS(TVudidZaznam, TQLVypocetZaznam)

VELT_DEFINE_ABSTRACT_CLASS(TVudidZaznamList, TQLVypocetZaznamList)

TVudidZaznamList::TVudidZaznamList(const std::int32_t& TextBase) : FTextBase(TextBase) {
  Rezerva = 0;
  Tisknout = true;
}

void TVudidZaznamList::Clear() {
  TWRCollection::Clear();
  Rezerva = 0;
  Tisknout = true;
}

void TVudidZaznamList::Load(TStream& Stream, std::int32_t Context) {
  TQLVypocetZaznamList::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  Rezerva = ReadInteger(Stream);
  Tisknout = version >= 1 ? ReadBoolean(Stream) : true;
}

void TVudidZaznamList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisknout);
}

velt::com::HRESULT TVudidZaznamList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = velt::ReportText(FTextBase + 1); });
}
