#pragma once
// The analysis records of a stage that keep a report of their own while a text output is
// prepared (the design records of the wall programs, the micropile's section and root cases):
// the record's report and the check marks of that report, and the list whose report node offers
// the records' reports as its children. This unit needs nothing of the earth-pressure engine, so
// that a program linking it takes none of the engine's units along.
//
// Main thread only.

#include "QL_ReportItem.h"
#include "VeltVystup.h"
#include "WRSystem.h"

#include <cstdint>

// The part every such record shares: its report while a text output is prepared (none otherwise)
// and the check marks of that report, stored by the program's record (ReadChecks, WriteChecks).
class TTLDimenzace : public TVeltObject {
  VELT_CLASS(TTLDimenzace)
  velt::com::ComPtr<velt::report::IVeltMemVystup> Vystup;
  velt::com::ComPtr<velt::report::IVeltMemVystupChecks> Checks;

 protected:
  TTLDimenzace();
  // The check-marks object through a stream adapter; a class that is no check-marks object, or
  // bytes it cannot read, are a read error.
  void ReadChecks(TStream& Stream);
  void WriteChecks(TStream& Stream) const;
};

// The records of a stage, from index 1: a report node whose children are the records' reports. Stored after the collection: its version, an int32 that nothing uses and the print
// flag.
class TTLDimenzaceList : public TWRCollection, public TQLReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TTLDimenzaceList)
  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // Frees the records; the stored number 0, the list printed.
  void Clear() override;

  TTLDimenzace* GetRecord(std::int32_t Index) const { return static_cast<TTLDimenzace*>(GetItem(Index)); }
  // Every record's check marks go onto its report, and come back from it.
  void ApplyOutputs();
  void TakeOutputs();

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  // Child I (from 0) is the report of record I + 1, nothing while it has none.
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
  using TWRCollection::GetCount;
  using TWRCollection::GetItem;

  std::int32_t Rezerva = 0;  // stored, not used

 protected:
  TTLDimenzaceList();
};
