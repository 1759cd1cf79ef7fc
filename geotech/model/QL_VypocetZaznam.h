#pragma once
// What the programs' analysis records and their lists share. A record keeps the user's selection
// of its report parts in a check-state object of the report component (stored with the record)
// and holds its memory report only while a text output is prepared. A list is a node of the print
// tree whose children are its records' memory reports. A program derives its record and list
// from these and gives them their streams and titles. Main thread only.

#include "QL_ReportItem.h"
#include "VeltVystup.h"
#include "WRSystem.h"

#include <cstdint>

class TQLVypocetZaznam : public TVeltObject {
  VELT_CLASS(TQLVypocetZaznam)
  // Exists between the output's preparation and its end (not stored).
  velt::com::ComPtr<velt::report::IVeltMemVystup> Vystup;
  velt::com::ComPtr<velt::report::IVeltMemVystupChecks> Checks;

 protected:
  TQLVypocetZaznam();
  // The check-state object through the component's persistence; a class that is no check-state
  // object, or bytes it cannot read, are a read error.
  void ReadChecks(TStream& Stream);
  void WriteChecks(TStream& Stream) const;
};

class TQLVypocetZaznamList : public TWRCollection, public TQLReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TQLVypocetZaznamList)
  TQLVypocetZaznam* GetZaznam(std::int32_t Index) const { return static_cast<TQLVypocetZaznam*>(GetItem(Index)); }
  // Every record's check marks go onto its memory report, and come back from it; taking them
  // back releases the reports.
  void ApplyOutputs();
  void TakeOutputs();

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  // Child I (from 0) is the memory report of record I + the base index, nothing without one.
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
  using TWRCollection::GetCount;
  using TWRCollection::GetItem;

 protected:
  TQLVypocetZaznamList() { SetBaseIndex(1); }
};
