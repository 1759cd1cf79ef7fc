#pragma once
// What the beam program's model classes share: the report-tree face of a printable object, the
// one-byte mark sets of the input items, and the report's tables and numbers.

#include "FClasses.h"
#include "KVEntryRange.h"
#include "QL_ReportItem.h"
#include "VeltVystup.h"

#include <cstdint>
#include <string>
#include <vector>

// Mark bits of loads, supports and segments: the focused grid row, selected, marked for deletion.
inline constexpr std::uint8_t kDediraMarkFocus = 1u << 0;
inline constexpr std::uint8_t kDediraMarkSelect = 1u << 1;
inline constexpr std::uint8_t kDediraMarkToDelete = 1u << 2;

// A place along the beam from its start (a load's, a support's) and a load's length: from 0 within
// what a beam has (1 km). The beam's end bounds them only in the dialogs, since the beam may be
// shortened under its loads and supports.
inline constexpr velt::TEntryRange kDediraPolohaRange{0, 1000};

// A one-byte set on the stream: int32 1, then the byte.
void WriteMarks(TStream& Stream, std::uint8_t Marks);
std::uint8_t ReadMarks(TStream& Stream);

// A model object of the report tree: the output mark (Tisknout), its title and its section. Each
// class states only its title and what it writes.
template <class Base>
class TDediraReportObject : public Base, public TQLReportItem {
 public:
  using Base::Base;

  velt::com::HRESULT QueryInterface(const velt::com::IID& iid, void** object) override {
    if (!object) return velt::com::E_POINTER;
    if (QueryReportInterface(iid, object)) return velt::com::S_OK;
    return Base::QueryInterface(iid, object);
  }
  velt::com::ULONG AddRef() override { return Base::AddRef(); }
  velt::com::ULONG Release() override { return Base::Release(); }
  velt::com::HRESULT WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) override {
    if (!Doc) return velt::com::S_OK;
    return velt::ReportGuard([&] { WriteReport(Doc); });
  }
  velt::com::HRESULT GetTitle(std::string* Title) override {
    if (!Title) return velt::com::E_POINTER;
    return velt::ReportGuard([&] { *Title = ReportTitle(); });
  }

  virtual std::string ReportTitle() const = 0;
  virtual void WriteReport(velt::report::IVeltVystup* Doc) const = 0;
};

namespace velt::dedira {

// A number with the given decimals, in a field of Width characters.
std::string Num(double Value, std::int32_t Decimals = 2, std::int32_t Width = 6);

// A table: column widths from the sample texts with their alignments, the header rows in blue,
// then the rows in black; an empty line follows.
void WriteTable(report::IVeltVystup* Doc, const std::vector<std::string>& Samples,
                const std::vector<std::int32_t>& Aligns, const std::vector<std::vector<std::string>>& Header,
                const std::vector<std::vector<std::string>>& Rows);

}  // namespace velt::dedira
