#include "TL_Dimenzace.h"

#include "ComUtils.h"
#include "MemVystup.h"
#include "QL_ReportItem.h"
#include "StreamAdapter.h"
#include "WRStream.h"

// ---- Design record -----------------------------------------------------------------------------

VELT_DEFINE_ABSTRACT_CLASS(TTLDimenzace, TVeltObject)

TTLDimenzace::TTLDimenzace() : Checks(velt::report::CoVeltMemVystupChecks::Create()) {}

void TTLDimenzace::ReadChecks(TStream& Stream) {
  Checks = velt::ReadOutputChecks(Stream, "a design record");
  Vystup = nullptr;
}

void TTLDimenzace::WriteChecks(TStream& Stream) const { velt::WriteOutputChecks(Stream, Checks.Get()); }

// ---- Design list -------------------------------------------------------------------------------

VELT_DEFINE_ABSTRACT_CLASS(TTLDimenzaceList, TWRCollection)

TTLDimenzaceList::TTLDimenzaceList() {
  SetBaseIndex(1);
  Rezerva = 0;
  Tisknout = true;
}

void TTLDimenzaceList::Clear() {
  TWRCollection::Clear();
  Rezerva = 0;
  Tisknout = true;
}

void TTLDimenzaceList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Rezerva = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
}

void TTLDimenzaceList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisknout);
}

void TTLDimenzaceList::ApplyOutputs() {
  for (std::int32_t j = GetBaseIndex(); j <= GetLastIndex(); ++j) {
    TTLDimenzace& record = *GetRecord(j);
    if (record.Checks && record.Vystup) record.Checks->Apply(record.Vystup.Get());
  }
}

void TTLDimenzaceList::TakeOutputs() {
  for (std::int32_t j = GetBaseIndex(); j <= GetLastIndex(); ++j) {
    TTLDimenzace& record = *GetRecord(j);
    if (record.Checks && record.Vystup) record.Checks->Take(record.Vystup.Get());
    record.Vystup = nullptr;
  }
}

velt::com::HRESULT TTLDimenzaceList::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TWRCollection::QueryInterface(iid, object);
}

velt::com::HRESULT TTLDimenzaceList::WriteVypis(velt::report::IVeltVystup*, std::int32_t) {
  return velt::com::S_OK;
}

velt::com::HRESULT TTLDimenzaceList::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = TWRCollection::GetCount();
  return velt::com::S_OK;
}

velt::com::HRESULT TTLDimenzaceList::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    TTLDimenzace* record = GetRecord(Index + GetBaseIndex());
    // The output is a counted object: the walker releases what it is handed.
    if (record->Vystup) {
      record->Vystup->AddRef();
      *Item = record->Vystup.Get();
    }
  });
}
