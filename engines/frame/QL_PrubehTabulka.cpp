// The course report table.
#include "QL_PrubehTabulka.h"

#include "OutputStyles.h"
#include "QL_ReportItem.h"
#include "gg_geom.h"

#include <cmath>
#include <vector>

namespace {

constexpr double kEps = 1e-6;
constexpr char kDash[] = "    -   ";

std::string Fixed(double V) { return velt::FloatToFixedStr(3, 2, V) + " "; }

// The row's point at X with the given side flag, or at X as the row's first or last point.
bool PointAt(const TQLRadaBodu& Row, double X, std::uint8_t First, double& Y) {
  const std::int32_t first = Row.GetBaseIndex(), last = Row.GetLastIndex();
  bool found = false;
  for (std::int32_t i = first; i <= last; ++i) {
    const TBodRady p = Row.GetPoint(i);
    if (std::fabs(p.X - X) >= kEps) continue;
    if (p.First == First) {
      Y = p.Y;
      return true;
    }
    if (!found && (i == first || i == last)) {
      Y = p.Y;
      found = true;
    }
  }
  return found;
}

}  // namespace

void WriteCourseTable(const TQLRadaBodu& First, const TQLRadaBodu* Second, const TQLRadaBodu* Third,
                      velt::report::IVeltVystup* Doc, bool Interpolate, const std::array<std::string, 16>& Headers,
                      const TQLRadaBodu* Fourth, const TQLRadaBodu* Fifth, const TQLRadaBodu* Sixth,
                      const std::string& Heading) {
  if (!Doc) return;
  auto copy = First.CloneRow();
  const auto sameX = [&](std::int32_t a, std::int32_t b) {
    return std::fabs(copy->GetPoint(a).X - copy->GetPoint(b).X) < kEps;
  };
  if (copy->GetCount() >= 2 && sameX(copy->GetLastIndex() - 1, copy->GetLastIndex())) {
    std::int32_t err = 0;
    std::string msg;
    copy->DeletePointUnchecked(copy->GetLastIndex(), err, msg);
  }
  if (copy->GetCount() >= 2 && sameX(copy->GetBaseIndex(), copy->GetBaseIndex() + 1)) {
    std::int32_t err = 0;
    std::string msg;
    copy->DeletePointUnchecked(copy->GetBaseIndex(), err, msg);
  }
  std::vector<const TQLRadaBodu*> rows{&First};
  for (const TQLRadaBodu* r : {Second, Third, Fourth, Fifth, Sixth})
    if (r) rows.push_back(r);
  // Every position of the further rows gets a line, on its side of a step. A position that is no
  // step of its row is one line whatever the side flags say: a depth of the first row that lost
  // its step's other side at an end keeps the flag of the side left.
  for (std::size_t k = 1; k < rows.size(); ++k)
    for (std::int32_t i = rows[k]->GetBaseIndex(); i <= rows[k]->GetLastIndex(); ++i) {
      const TBodRady p = rows[k]->GetPoint(i);
      const auto at = [&](std::int32_t n) {
        return n >= rows[k]->GetBaseIndex() && n <= rows[k]->GetLastIndex() &&
               std::fabs(rows[k]->GetPoint(n).X - p.X) < kEps;
      };
      const bool step = at(i - 1) || at(i + 1);
      bool present = false;
      for (std::int32_t j = copy->GetBaseIndex(); j <= copy->GetLastIndex() && !present; ++j) {
        const TBodRady q = copy->GetPoint(j);
        present = std::fabs(q.X - p.X) < kEps && (q.First == p.First || !step);
      }
      if (!present) copy->Add(&p);
    }
  const auto columns = static_cast<std::int32_t>(rows.size()) + 1;
  Doc->BeginTable(0, 0, 1, 1);
  Doc->SetColumnCount(columns);
  Doc->SetColumn(0, "123456", velt::report::AlignRight, 0);
  for (std::int32_t c = 1; c < columns; ++c) Doc->SetColumn(c, "123456789", velt::report::AlignRight, 0);
  if (!Heading.empty()) WriteOutputHeading(Doc, Heading);
  for (int line = 0; line < 2; ++line) {
    std::vector<std::string> cells;
    for (std::int32_t c = 0; c < columns; ++c) cells.push_back(Headers[static_cast<std::size_t>(line * 8 + c)]);
    velt::WriteReportRow(Doc, 0xFF0000, cells);
  }
  Doc->EndHeader();
  for (std::int32_t j = copy->GetBaseIndex(); j <= copy->GetLastIndex(); ++j) {
    const TBodRady p = copy->GetPoint(j);
    std::vector<std::string> cells{Fixed(p.X)};
    for (const TQLRadaBodu* r : rows) {
      double y = 0.0;
      if (PointAt(*r, p.X, p.First, y))
        cells.push_back(Fixed(y));
      else if (Interpolate && r->GetCount() > 1 && !(r->LastX() < p.X) && !(r->FirstX() > p.X))
        cells.push_back(Fixed(r->YAt(p.X)));
      else
        cells.push_back(kDash);
    }
    velt::WriteReportRow(Doc, 0, cells);
  }
  Doc->EndTable();
}
