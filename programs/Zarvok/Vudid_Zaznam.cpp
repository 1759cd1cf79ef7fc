#include "Vudid_Zaznam.h"

#include "ComUtils.h"
#include "MemVystup.h"
#include "StreamAdapter.h"
#include "String_Common.h"
#include "WRStream.h"

VELT_DEFINE_ABSTRACT_CLASS(TVudidZaznam, TVeltObject)

TVudidZaznam::TVudidZaznam() : Checks(velt::report::CoVeltMemVystupChecks::Create()) {}

void TVudidZaznam::ReadChecks(TStream& Stream) {
  velt::report::RegisterReportClasses();
  velt::TStreamAdapter adapter(Stream);
  velt::com::ComPtr<velt::report::IVeltMemVystupChecks> checks;
  try {
    ReadPersistObject(&adapter, &checks);
  } catch (const velt::com::ComError&) {
    throw EReadError("Stream read error: the check marks of an analysis record cannot be read");
  }
  Checks = checks ? checks : velt::report::CoVeltMemVystupChecks::Create();
  Vystup = nullptr;
}

void TVudidZaznam::WriteChecks(TStream& Stream) const {
  velt::TStreamAdapter adapter(Stream);
  WritePersistObject(&adapter, Checks.Get());
}

VELT_DEFINE_ABSTRACT_CLASS(TVudidZaznamList, TWRCollection)

TVudidZaznamList::TVudidZaznamList(const std::int32_t& TextBase) : FTextBase(TextBase) {
  SetBaseIndex(1);
  Rezerva = 0;
  Tisknout = true;
}

void TVudidZaznamList::Clear() {
  TWRCollection::Clear();
  Rezerva = 0;
  Tisknout = true;
}

void TVudidZaznamList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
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

void TVudidZaznamList::ApplyOutputs() {
  for (std::int32_t j = GetBaseIndex(); j <= GetLastIndex(); ++j) {
    TVudidZaznam& record = *GetZaznam(j);
    if (record.Checks) record.Checks->Apply(record.Vystup.Get());
  }
}

void TVudidZaznamList::TakeOutputs() {
  for (std::int32_t j = GetBaseIndex(); j <= GetLastIndex(); ++j) {
    TVudidZaznam& record = *GetZaznam(j);
    if (record.Checks) record.Checks->Take(record.Vystup.Get());
    record.Vystup = nullptr;
  }
}

velt::com::HRESULT TVudidZaznamList::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TWRCollection::QueryInterface(iid, object);
}

velt::com::HRESULT TVudidZaznamList::WriteVypis(velt::report::IVeltVystup*, std::int32_t) { return velt::com::S_OK; }

velt::com::HRESULT TVudidZaznamList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = velt::ReportText(FTextBase + 1); });
}

velt::com::HRESULT TVudidZaznamList::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = TWRCollection::GetCount();
  return velt::com::S_OK;
}

velt::com::HRESULT TVudidZaznamList::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    TVudidZaznam* record = GetZaznam(Index + GetBaseIndex());
    // The report is a counted object: the walker releases what it is handed.
    if (record->Vystup) {
      record->Vystup->AddRef();
      *Item = record->Vystup.Get();
    }
  });
}

VELT_DEFINE_ABSTRACT_CLASS(TVudidPrazdnyList, TVudidZaznamList)

TVeltObject* TVudidPrazdnyList::ReadItem(TStream&, std::int32_t) {
  throw EReadError("Stream read error: the list holds analysis records this program version cannot read");
}
