#pragma once
// The gravel-sand cushion of a spread footing: a layer of compacted gravel-sand that replaces the
// soil in place directly under the footing base, wider than the base by the same overhang on
// every side. The document owns exactly one record, streams it and frees it; the bearing-capacity
// and settlement analyses take it into account only while it is entered. Its soil is one of the
// document's soils, referred to, not owned; the document writes that reference after the record
// as an index. Main thread only.

#include "FClasses.h"
#include "KVEntryRange.h"
#include "QL_ReportItem.h"
#include "VeltVystup.h"
#include "XYPoints.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TQLZemina;
class TQLZeminaList;

inline constexpr char kVudidSterkPolstarTextUnit[] = "OBI_VUDID_STERKPOLSTAR_PAS";
extern std::int32_t VudidSterkPolstarTextBase;
// The unit's Czech report texts, text n at index n - 1.
const std::vector<std::string>& VudidSterkPolstarCzechTexts();

class TVudidSterkPolstar : public TVeltObject, public TQLReportItem {
  VELT_CLASS(TVudidSterkPolstar)
  TVudidSterkPolstar() { SetDefaults(); }

  static constexpr std::int32_t kVersion = 0;
  // The range of the cushion's overhang and thickness [m], which their entries take; an entry left
  // empty holds no number. The reader refuses a job holding another.
  static constexpr velt::TEntryRange kRozmerRange{0.1, 1000};

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;
  // The stream copy, then the soil reference, which the stream does not carry.
  std::unique_ptr<TVeltObject> Clone(std::int32_t Context) const override;
  // Not entered, overhang 0.5 m, thickness 2 m, no soil, printed.
  void SetDefaults();

  // The soil reference after the record in the document's stream: its index in Soils (from the
  // list's base index), -1 for none. Reading keeps the number until ResolveZeminaRef, which
  // raises a read error for an index the soil list does not hold.
  void WriteZeminaRef(TStream& Stream, const TQLZeminaList& Soils) const;
  void ReadZeminaRef(TStream& Stream);
  void ResolveZeminaRef(const TQLZeminaList& Soils);

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override;
  velt::com::ULONG AddRef() override { return TVeltObject::AddRef(); }
  velt::com::ULONG Release() override { return TVeltObject::Release(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t Reserved) override;
  velt::com::HRESULT GetTitle(std::string* Title) override;

  // Tisknout (the report-item flag) is the record's print flag.
  bool Zadano = false;   // the cushion is entered
  double d_sp = 0.5;     // overhang beyond the edge of the footing base [m]
  double h_sp = 2.0;     // thickness below the footing base [m]
  std::array<double, 3> Hodnoty{30.0, 5.0, 25.0};  // stored and written back, used by nothing
  TQLZemina* Zemina = nullptr;  // the cushion's material, not owned
  // The plan outline (Body[0..3] the corners, Body[4] the anchor of the overhang dimension),
  // derived from the footing geometry and d_sp by the document.
  std::array<TXYPt, 5> Body{};

 private:
  std::int32_t ZeminaIndex = -1;  // the stored reference until it is resolved
};
