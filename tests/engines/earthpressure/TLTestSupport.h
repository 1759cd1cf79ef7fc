#pragma once
// What the engine's tests share: the Czech report texts of the engine's units as the report-text
// module holds them (installed as the report-text lookup with fixed base ids), and a flat view of
// a written report (one string per line; a table row as its cells joined by "|"; a section as
// "## " and its title, then its lines), and its tables read back cell by cell under their captions.

#include "MemVystup.h"
#include "ReportDocument.h"
#include "String_Common.h"
#include "QL_Vystup_Supp.h"
#include "TL_OdporNaLici.h"
#include "TL_Posouzeni.h"
#include "TL_SpoctenaSila.h"
#include "TL_VyslednyTlak.h"
#include "TL_Voda.h"
#include "TL_ZadanaSila.h"
#include "TL_ZedInc.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tltest {

inline const std::map<std::int32_t, std::string>& CzechTexts() {
  static const std::map<std::int32_t, std::string> texts = [] {
    std::map<std::int32_t, std::string> t;
    auto unit = [&t](std::int32_t base, std::vector<std::string> list) {
      for (std::size_t k = 0; k < list.size(); ++k) t[base + 1 + static_cast<std::int32_t>(k)] = list[k];
    };
    unit(100, SpoctenaSilaCzechTexts());
    unit(200, ZadanaSilaCzechTexts());
    unit(300, OdporNaLiciCzechTexts());
    unit(400, VodaCzechTexts());
    unit(500, PosouzeniCzechTexts());
    unit(600 + velt::tl::kZedIncTexts, velt::tl::ZedIncCzechTexts());
    unit(700, TlakIncCzechTexts());
    unit(700 + velt::tl::kVyslednyTlakTexts, velt::tl::VyslednyTlakCzechTexts());
    unit(2000, velt::VystupSuppCzechTexts());
    return t;
  }();
  return texts;
}

inline std::string CzechText(std::int32_t Id) {
  auto it = CzechTexts().find(Id);
  return it == CzechTexts().end() ? "(No Index text " + std::to_string(Id) + ")" : it->second;
}

// Installs the Czech texts for the life of a test.
class CzechReportTexts {
 public:
  CzechReportTexts() {
    SpoctenaSilaTextBase = 100;
    ZadanaSilaTextBase = 200;
    OdporNaLiciTextBase = 300;
    VodaTextBase = 400;
    PosouzeniTextBase = 500;
    TLBaseTextBase = 600;
    VystupSuppTextBase = 2000;
    TlakIncTextBase = 700;
    velt::SetReportTextLookup(CzechText);
  }
  ~CzechReportTexts() { velt::SetReportTextLookup(nullptr); }
};

inline std::string LineText(const velt::report::Line& line) {
  std::string text;
  for (const auto& run : line.runs) text += run.text;
  return text;
}

inline void Flatten(const velt::report::Body& body, std::vector<std::string>& out) {
  for (const auto& block : body.blocks) {
    if (const auto* line = std::get_if<velt::report::Line>(&block)) {
      out.push_back(LineText(*line));
    } else if (const auto* table = std::get_if<velt::report::Table>(&block)) {
      for (const auto& row : table->rows) {
        std::string text;
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
          if (c) text += "|";
          for (const auto& l : row.cells[c].lines) text += LineText(l);
        }
        out.push_back(text);
      }
    } else if (const auto* section = std::get_if<velt::report::Section>(&block)) {
      out.push_back("## " + section->title);
      if (section->body) Flatten(*section->body, out);
    } else if (const auto* list = std::get_if<velt::report::List>(&block)) {
      for (const auto& item : list->items)
        for (const auto& l : item) out.push_back(LineText(l));
    }
  }
}

// The lines of what was written into an output object of the report component.
inline std::vector<std::string> Lines(velt::com::IUnknown* output) {
  std::vector<std::string> out;
  if (const velt::report::Body* body = velt::report::BodyOf(output)) Flatten(*body, out);
  return out;
}

// A table written into a report, with the heading (or title) written last before it or as its first
// line across its columns, its cells' texts trimmed of the padding the columns are written with,
// header rows first.
struct ReportTable {
  std::string heading;
  std::vector<std::vector<std::string>> rows;
  // The text of data row Row (0 the first below the header) under the column whose header rows
  // read Captions, one caption per header row; nullopt when no column has them.
  std::optional<std::string> Under(const std::vector<std::string>& Captions, std::size_t Row) const {
    const std::size_t header = Captions.size();
    if (rows.size() < header) return std::nullopt;
    for (std::size_t c = 0; c < rows.front().size(); ++c) {
      bool match = true;
      for (std::size_t h = 0; h < header && match; ++h) match = c < rows[h].size() && rows[h][c] == Captions[h];
      if (!match) continue;
      if (header + Row >= rows.size() || c >= rows[header + Row].size()) return std::nullopt;
      return rows[header + Row][c];
    }
    return std::nullopt;
  }
};

inline std::string Trimmed(std::string Text) {
  const auto first = Text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return Text.substr(first, Text.find_last_not_of(' ') - first + 1);
}

inline void CollectTables(const velt::report::Body& body, std::string& heading, std::vector<ReportTable>& out) {
  for (const auto& block : body.blocks) {
    if (const auto* line = std::get_if<velt::report::Line>(&block)) {
      // A title or a heading: a paragraph in bold.
      const bool bold = !line->runs.empty() && line->runs.front().style.IsBold();
      if ((line->heading || (line->paragraph && bold)) && !LineText(*line).empty()) heading = LineText(*line);
    } else if (const auto* table = std::get_if<velt::report::Table>(&block)) {
      ReportTable t{heading, {}};
      for (const auto& row : table->rows) {
        // A heading written as the table's first line across its columns is the table's heading.
        if (&row == &table->rows.front() && row.cells.size() == 1 && row.cells[0].spans_row &&
            row.cells[0].lines.size() == 1) {
          const velt::report::Line& line = row.cells[0].lines[0];
          const bool bold = !line.runs.empty() && line.runs.front().style.IsBold();
          if ((line.heading || (line.paragraph && bold)) && !LineText(line).empty()) {
            t.heading = LineText(line);
            continue;
          }
        }
        std::vector<std::string> cells;
        for (const auto& cell : row.cells) {
          std::string text;
          for (const auto& l : cell.lines) text += LineText(l);
          cells.push_back(Trimmed(text));
        }
        t.rows.push_back(std::move(cells));
      }
      out.push_back(std::move(t));
    } else if (const auto* section = std::get_if<velt::report::Section>(&block)) {
      if (section->body) CollectTables(*section->body, heading, out);
    }
  }
}

// Every table written into an output object of the report component, in order.
inline std::vector<ReportTable> Tables(velt::com::IUnknown* output) {
  std::vector<ReportTable> out;
  std::string heading;
  if (const velt::report::Body* body = velt::report::BodyOf(output)) CollectTables(*body, heading, out);
  return out;
}

// The text under Captions in the data row whose first cell reads Key, in the first table after
// the heading Heading that has both; nullopt when there is no such cell.
inline std::optional<std::string> TableCell(const std::vector<ReportTable>& tables, const std::string& Heading,
                                            const std::vector<std::string>& Captions, const std::string& Key) {
  for (const ReportTable& t : tables) {
    if (t.heading != Heading) continue;
    for (std::size_t r = Captions.size(); r < t.rows.size(); ++r)
      if (!t.rows[r].empty() && t.rows[r].front() == Key) {
        if (std::optional<std::string> cell = t.Under(Captions, r - Captions.size())) return cell;
        break;
      }
  }
  return std::nullopt;
}

// The style of the first run of the line that reads Text (nullptr when there is none).
inline const velt::report::TextStyle* StyleOf(velt::com::IUnknown* output, const std::string& Text) {
  const velt::report::Body* body = velt::report::BodyOf(output);
  if (!body) return nullptr;
  for (const auto& block : body->blocks)
    if (const auto* line = std::get_if<velt::report::Line>(&block))
      if (LineText(*line) == Text && !line->runs.empty()) return &line->runs.front().style;
  return nullptr;
}

}  // namespace tltest
