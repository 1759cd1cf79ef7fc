#pragma once
// What the programs' analysis records and their lists share. A record keeps the user's selection
// of its report parts in a check-state object of the report component (stored with the record)
// and holds its memory report only while a text output is prepared. A list is a node of the print
// tree whose children are its records' memory reports. A program derives its record and list
// from these and gives them their streams and titles. Main thread only.

#include "KVEntryRange.h"
#include "QL_ReportItem.h"
#include "VeltVystup.h"
#include "WRSystem.h"

#include <cstdint>

// The drawing options of a record's result diagrams as its frame offers them: one of the three
// choices of the values written (all, none, the significant ones) and a label size of 3, 4 or 5.
// A record stored with other options is a damaged file: its reader refuses it with the read error
// (the record answers GetKreslitVse, GetNekreslitHodnoty, GetKreslitVyznamne and has VelikostPopisu).
template <class TRecord>
void RequireKresbaVysledku(const TRecord& Record) {
  if (!Record.GetKreslitVse() && !Record.GetNekreslitHodnoty() && !Record.GetKreslitVyznamne())
    throw velt::EValueOutOfRange("Chyba čtení: kresba výsledků bez volby vykreslených hodnot");
  velt::RequireInRange({{static_cast<double>(Record.VelikostPopisu), velt::kLabelSizeRange, "velikost popisu", 0}});
}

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

// Analysis records are numbered from 1 wherever the program names them: the frames' tabs, the
// headings of the text output and the records' check marks. A list read from a file counts from 1
// whatever first number the file stored (only a damaged file stores another), its records kept as
// they were, in their order.
void NumberRecordsFromOne(TWRCollection& Records);

class TQLVypocetZaznamList : public TWRCollection, public TQLReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TQLVypocetZaznamList)
  // The collection numbered from 1 (NumberRecordsFromOne).
  void Load(TStream& Stream, std::int32_t Context) override;
  const char* BaseIndexCaption() const override { return "číslo prvního záznamu výpočtu"; }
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
