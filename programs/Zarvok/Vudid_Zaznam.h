#pragma once
// What the footing's analysis records and their lists share. A record keeps the user's
// selection of its report parts in a check-state object of the report component (stored with the
// record) and holds a memory report only while a text output is prepared. A list is a node of
// the print tree whose children are its records' memory reports; it stores an int32 that nothing
// uses and its print flag after the collection. Main thread only.

#include "QL_ReportItem.h"
#include "VeltVystup.h"
#include "WRSystem.h"

#include <cstdint>
#include <string>

class TVudidZaznam : public TVeltObject {
  VELT_CLASS(TVudidZaznam)
  // Exists between the output's preparation and its end (not stored).
  velt::com::ComPtr<velt::report::IVeltMemVystup> Vystup;
  velt::com::ComPtr<velt::report::IVeltMemVystupChecks> Checks;
  // The load of the stage's load list (from 1); 0 every load of the record's kind, the most
  // unfavourable governing.
  std::int32_t Zatizeni = 0;

 protected:
  TVudidZaznam();
  // The check-state object through the component's persistence; a class that is no check-state
  // object, or bytes it cannot read, are a read error.
  void ReadChecks(TStream& Stream);
  void WriteChecks(TStream& Stream) const;
};

class TVudidZaznamList : public TWRCollection, public TQLReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TVudidZaznamList)
  static constexpr std::int32_t kVersion = 1;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // Frees the records; the stored number 0, the list printed.
  void Clear() override;

  TVudidZaznam* GetZaznam(std::int32_t Index) const { return static_cast<TVudidZaznam*>(GetItem(Index)); }
  // Every record's check marks go onto its memory report (nil for a record without one), and
  // come back from it; taking them back releases the reports.
  void ApplyOutputs();
  void TakeOutputs();

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  // Text 1 of the list's report-text unit.
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  // Child I (from 0) is the memory report of record I + the base index, nothing without one.
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
  using TWRCollection::GetItem;
  using TWRCollection::GetCount;

  std::int32_t Rezerva = 0;

 protected:
  // TextBase: the base-id variable of the list's report-text unit.
  explicit TVudidZaznamList(const std::int32_t& TextBase);

 private:
  const std::int32_t& FTextBase;
};

// A list whose records this program does not hold yet: it reads and writes itself, and a stream
// that brings records is a read error instead of a list of objects nobody can compute.
class TVudidPrazdnyList : public TVudidZaznamList {
  VELT_CLASS(TVudidPrazdnyList)

 protected:
  using TVudidZaznamList::TVudidZaznamList;
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};
