/*
 * Stores one-byte mark sets on the stream and lays out the beam program's report numbers and
 * tables. WriteMarks and ReadMarks are a pair and must keep the same set size of one byte.
 */
#include "Dedira_Common.h"

#include "OutputStyles.h"
#include "WRStream.h"
#include "gg_geom.h"

void WriteMarks(TStream& Stream, std::uint8_t Marks) { WriteSet(Stream, &Marks, 1); }

std::uint8_t ReadMarks(TStream& Stream) {
  std::uint8_t marks = 0;
  ReadSet(Stream, &marks, 1);
  return marks;
}

namespace velt::dedira {

std::string Num(double Value, std::int32_t Decimals, std::int32_t Width) {
  return FloatToFixedStr(Width, Decimals, Value);
}

void WriteTable(report::IVeltVystup* Doc, const std::vector<std::string>& Samples,
                const std::vector<std::int32_t>& Aligns, const std::vector<std::vector<std::string>>& Header,
                const std::vector<std::vector<std::string>>& Rows) {
  com::OleCheck(Doc->BeginTable(0, 0, 1, 1));
  com::OleCheck(Doc->SetColumnCount(static_cast<std::int32_t>(Samples.size())));
  // Columns past the end of Aligns are right-aligned, so a caller may pass a shorter list.
  for (std::size_t c = 0; c < Samples.size(); ++c)
    com::OleCheck(Doc->SetColumn(static_cast<std::int32_t>(c), Samples[c].c_str(),
                                 c < Aligns.size() ? Aligns[c] : report::AlignRight, 0));
  for (const auto& row : Header) WriteReportRow(Doc, kOutputBlue, row);
  // Divides the two row groups: rows written before this call form the header.
  Doc->EndHeader();
  for (const auto& row : Rows) WriteReportRow(Doc, kOutputBlack, row);
  Doc->EndTable();
  Doc->WriteLine("");
}

}  // namespace velt::dedira
