#pragma once
// The design records of a gravity-wall stage: one place of the plain-concrete wall body to check
// (the stem above the base, a construction joint at a depth, the toe projection), the factors of
// the stage's computed forces above it, and the results of the last check (the section forces and
// the concrete capacities). A stage owns one list; the design frame edits the records, the stage's
// CheckSection fills their results. Main thread only.

#include "FClasses.h"
#include "KVTypes.h"
#include "QL_ReportItem.h"
#include "VeltVystup.h"
#include "WRSystem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr char kRIvoDimenzaceTextUnit[] = "OBI_RIVO_DIMENZACE_PAS";
extern std::int32_t RIvoDimenzaceTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& RIvoDimenzaceCzechTexts();

class TTZedDimenzace : public TVeltObject {
  VELT_CLASS(TTZedDimenzace)
  TTZedDimenzace();
  ~TTZedDimenzace() override;

  static constexpr std::int32_t kVersion = 0;
  // Places of the check (Misto).
  static constexpr std::int32_t kDrik = 0;    // the stem, just above the base
  static constexpr std::int32_t kSpara = 1;   // a construction joint at Hloubka
  static constexpr std::int32_t kVystupek = 2;  // the toe projection

  // The defaults; the coefficients emptied, the check marks cleared.
  void Reset() override;
  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // The stream copy (the design frame's "Přidat").
  std::unique_ptr<TTZedDimenzace> CloneRecord() const;

  TFloatList& GetKoeficienty() const { return *Koeficienty; }

  std::uint8_t Flags = 0;  // stored, not used
  std::int32_t Misto = kDrik;
  double Hloubka = 0.1;  // depth of the joint below the crown [m]
  double M = 0, N = 0, Q = 0;        // section forces [kNm/m, kN/m]
  double MRd = 0, NRd = 0, QRd = 0;  // capacities in bending, eccentric compression and shear
  // Not stored: the verdicts and utilisations [%] of the last check.
  bool VyhovujeSmyk = false, VyhovujeTlakOhyb = false;
  double VyuzitiSmyk = 0, VyuzitiTlakOhyb = 0;
  // The record's report while a text output is prepared, else none; not stored.
  velt::com::ComPtr<velt::report::IVeltMemVystup> Vystup;
  velt::com::ComPtr<velt::report::IVeltMemVystupChecks> Checks;

 private:
  std::unique_ptr<TFloatList> Koeficienty;  // coefficient i of computed force i, from 1
};

// The records of a stage, from index 1; a report node whose children are the records' reports.
class TTZedDimenzaceList : public TWRCollection, public TQLReportItem, public velt::report::IReportChildren {
  VELT_CLASS(TTZedDimenzaceList)
  TTZedDimenzaceList();

  static constexpr std::int32_t kVersion = 0;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // Frees the records; the stored number 0, the list printed.
  void Clear() override;

  TTZedDimenzace* GetDimenzace(std::int32_t Index) const { return static_cast<TTZedDimenzace*>(GetItem(Index)); }

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TWRCollection::AddRef(); }
  velt::com::ULONG Release() override { return TWRCollection::Release(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;
  velt::com::HRESULT GetCount(std::int32_t* Count) override;
  // Child I (from 0) is the report of record I + 1, nothing while it has none.
  velt::com::HRESULT GetItem(std::int32_t Index, velt::com::IUnknown** Item) override;
  using TWRCollection::GetCount;
  using TWRCollection::GetItem;

  std::int32_t Rezerva = 0;  // stored, not used

 protected:
  TVeltObject* ReadItem(TStream& Stream, std::int32_t Context) override;
};
