#pragma once
// A table of results recorded once and checked in, for code that is rewritten without meaning to
// change what it computes: one line per value, "<case> <label> <value>". A test records its
// values with Recorder; CheckGoldenTable compares them with the file, each value equal to the
// bit or within 1e-12 relative (1e-12 absolute near zero), which is what a reordering of the same
// arithmetic may move. With VELT_GOLDEN_WRITE=<file> in the environment it writes the table to
// that file instead and skips the check.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace golden {

struct Recorder {
  std::vector<std::pair<std::string, double>> Values;
  void Add(const std::string& Label, double V) { Values.emplace_back(Label, V); }
};

inline bool Close(double Want, double Got) {
  if (std::isnan(Want) || std::isnan(Got)) return std::isnan(Want) && std::isnan(Got);
  if (Want == Got) return true;
  return std::fabs(Want - Got) <= 1e-12 * std::max({std::fabs(Want), std::fabs(Got), 1.0});
}

// Cases: the case names in table order; Record fills a recorder for one case.
inline void CheckGoldenTable(const std::string& Path, const std::vector<std::string>& Cases,
                             const std::function<void(const std::string&, Recorder&)>& Record) {
  if (const char* out = std::getenv("VELT_GOLDEN_WRITE")) {
    std::FILE* f = std::fopen(out, "w");
    ASSERT_NE(f, nullptr) << out;
    for (const std::string& c : Cases) {
      Recorder r;
      Record(c, r);
      for (const auto& [label, v] : r.Values) std::fprintf(f, "%s %s %.17g\n", c.c_str(), label.c_str(), v);
    }
    std::fclose(f);
    GTEST_SKIP() << "table written to " << out;
  }
  struct Row {
    std::string Case, Label;
    double Value;
  };
  std::vector<Row> table;
  std::ifstream in(Path);
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    Row r;
    std::string value;
    if (fields >> r.Case >> r.Label >> value) {
      r.Value = std::strtod(value.c_str(), nullptr);
      table.push_back(r);
    }
  }
  ASSERT_FALSE(table.empty()) << Path;
  std::size_t row = 0;
  for (const std::string& c : Cases) {
    SCOPED_TRACE(c);
    Recorder got;
    Record(c, got);
    for (const auto& [label, v] : got.Values) {
      ASSERT_LT(row, table.size());
      ASSERT_EQ(table[row].Case, c);
      ASSERT_EQ(table[row].Label, label);
      EXPECT_TRUE(Close(table[row].Value, v)) << label << ": recorded " << table[row].Value << ", now " << v;
      ++row;
    }
    // Fewer values than recorded: a result lost points or forces.
    ASSERT_TRUE(row == table.size() || table[row].Case != c) << "recorded values missing after " << table[row].Label;
  }
  EXPECT_EQ(row, table.size());
}

}  // namespace golden
