/*
 * Carries the user's choice of report parts between the analysis records and their temporary
 * memory reports, and offers those reports as children of a print tree node. Around a text output,
 * ApplyOutputs puts the stored marks onto the reports, GetItem hands the reports out, and
 * TakeOutputs reads the marks back and lets the reports go.
 */
#include "QL_VypocetZaznam.h"

#include "MemVystup.h"

VELT_DEFINE_ABSTRACT_CLASS(TQLVypocetZaznam, TVeltObject)

TQLVypocetZaznam::TQLVypocetZaznam() : Checks(velt::report::CoVeltMemVystupChecks::Create()) {}

void TQLVypocetZaznam::ReadChecks(TStream& Stream) {
  // If the reading throws, neither member has changed yet. After a successful read the old report
  // is dropped, since it does not belong to the marks just read.
  Checks = velt::ReadOutputChecks(Stream, "záznamu výpočtu");
  Vystup = nullptr;
}

void TQLVypocetZaznam::WriteChecks(TStream& Stream) const { velt::WriteOutputChecks(Stream, Checks.Get()); }

void NumberRecordsFromOne(TWRCollection& Records) { Records.SetBaseIndex(1); }

VELT_DEFINE_ABSTRACT_CLASS(TQLVypocetZaznamList, TWRCollection)

void TQLVypocetZaznamList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  // Must follow the collection's Load, which may bring another first number from the file.
  NumberRecordsFromOne(*this);
}

void TQLVypocetZaznamList::ApplyOutputs() {
  for (std::int32_t j = GetBaseIndex(); j <= GetLastIndex(); ++j) {
    TQLVypocetZaznam& record = *GetZaznam(j);
    if (record.Checks && record.Vystup) record.Checks->Apply(record.Vystup.Get());
  }
}

void TQLVypocetZaznamList::TakeOutputs() {
  for (std::int32_t j = GetBaseIndex(); j <= GetLastIndex(); ++j) {
    TQLVypocetZaznam& record = *GetZaznam(j);
    // The marks are taken before the reference is dropped on the next line; a record without a
    // report keeps the marks it has.
    if (record.Checks && record.Vystup) record.Checks->Take(record.Vystup.Get());
    record.Vystup = nullptr;
  }
}

velt::com::HRESULT TQLVypocetZaznamList::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TWRCollection::QueryInterface(iid, object);
}

velt::com::HRESULT TQLVypocetZaznamList::WriteVypis(velt::report::IVeltVystup*, std::int32_t) {
  return velt::com::S_OK;
}

velt::com::HRESULT TQLVypocetZaznamList::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = TWRCollection::GetCount();
  return velt::com::S_OK;
}

// With base index 1, child 0 is record 1. Item is cleared first, so it stays null when the record
// has no report.
velt::com::HRESULT TQLVypocetZaznamList::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  return velt::ReportGuard([&] {
    TQLVypocetZaznam* record = GetZaznam(Index + GetBaseIndex());
    // The report is a counted object: the walker releases what it is handed.
    if (record->Vystup) {
      record->Vystup->AddRef();
      *Item = record->Vystup.Get();
    }
  });
}
