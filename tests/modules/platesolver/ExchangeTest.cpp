// The exchange file from the solver's side: sizes by the layout, the checks that refuse a file
// before anything is allocated or indexed, and a failed run leaving the file as it was.

#include "PlateFixture.h"
#include "PlateSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace velt::platesolver {
namespace {

using namespace test;

PlateModel SupportedSquare() {
  PlateModel m = GridPlate(2, 2, 1.0, 1.0, 3e7, 1.25e7, 0.2);
  AddEdgeLines(m, 2, 2);
  for (std::int32_t l = 1; l <= 4; ++l) m.line_supports.push_back({l, -1, 0});
  m.load_case_codes = {1};
  m.nodal_loads.push_back({GridNode(2, 1, 1), 0, -10, 0, 0});
  return m;
}

TEST(PlateExchange, SizesFollowTheLayout) {
  PlateModel m = SupportedSquare();
  m.elements[0] = {{1, 2, 5, 0}, 1};  // a triangle among the quadrilaterals
  m.elements.push_back({{2, 3, 5, 0}, 1});
  m.elements[1] = {{2, 3, 6, 5}, 1};
  m.line_temperatures.push_back({0, 0, 10, 0.2});
  m.macro_temperatures.push_back({0, 0, 5, 0.2});
  auto bytes = ExchangeBytes(m);
  EXPECT_EQ(bytes.size(), ExpectedInputSize(m));
  PlateModel read;
  ASSERT_EQ(ParseExchangeInput(bytes, read), kRunOk);
  EXPECT_EQ(read.elements[0].Count(), 3);
  EXPECT_EQ(read.elements[0].n[3], 0);
  EXPECT_EQ(read.elements[1].n[3], 5);
  EXPECT_EQ(read.lines[1].nodes.front(), 3);
  EXPECT_EQ(read.macro_temperatures.size(), 1u);

  // No line at all: sections 3, 5 and 8 are empty and the formula still holds.
  PlateModel bare = GridPlate(1, 1, 1, 1, 3e7, 1.25e7, 0.2);
  bare.load_case_codes = {1};
  EXPECT_EQ(ExchangeBytes(bare).size(), ExpectedInputSize(bare));
  EXPECT_EQ(ParseExchangeInput(ExchangeBytes(bare), read), kRunOk);
}

TEST(PlateExchange, RefusesInconsistentInput) {
  const auto good = ExchangeBytes(SupportedSquare());
  auto put = [](std::vector<unsigned char> b, std::size_t at, std::int32_t v) {
    std::memcpy(b.data() + at, &v, 4);
    return b;
  };
  const std::size_t elements = 56 + 16 * 9;  // first element record
  const std::size_t lines = elements + 20 * 4;
  struct Case {
    const char* what;
    std::vector<unsigned char> bytes;
  } cases[] = {
      {"word 0 too small", put(good, 0, static_cast<std::int32_t>(good.size()) - 1)},
      {"word 0 too large", put(good, 0, static_cast<std::int32_t>(good.size()) + 4)},
      {"header cut short", std::vector<unsigned char>(good.begin(), good.begin() + 30)},
      {"node count beyond the file", put(good, 4, 0x7fffffff)},
      {"negative count", put(good, 8, -1)},
      {"element node out of range", put(good, elements, 9)},
      {"element node negative", put(good, elements + 4, -2)},
      {"macro out of range", put(good, elements + 16, 1)},
      {"line count beyond the file", put(good, lines, 1000000)},
      {"line node out of range", put(good, lines + 4, 99)},
      {"node named twice", put(good, elements + 8, 0)},
      {"clockwise element", [&] {
         auto b = good;  // swap two nodes of the first element
         std::int32_t n1, n3;
         std::memcpy(&n1, b.data() + elements + 4, 4);
         std::memcpy(&n3, b.data() + elements + 12, 4);
         std::memcpy(b.data() + elements + 4, &n3, 4);
         std::memcpy(b.data() + elements + 12, &n1, 4);
         return b;
       }()},
  };
  for (const auto& c : cases) {
    PlateModel m;
    EXPECT_EQ(ParseExchangeInput(c.bytes, m), kRunRead) << c.what;
    EXPECT_TRUE(m.nodes.empty()) << c.what;
  }
  // Extra bytes after the input part, with word 0 the true size.
  auto longer = good;
  longer.push_back(0);
  longer = put(longer, 0, static_cast<std::int32_t>(longer.size()));
  PlateModel m;
  EXPECT_EQ(ParseExchangeInput(longer, m), kRunRead);
}

TEST(PlateExchange, FailedRunLeavesTheFileAndReportsPhaseOne) {
  TempFolder dir;
  const auto path = dir.Path() / "~FD1.tmp";
  auto bytes = ExchangeBytes(SupportedSquare());
  std::int32_t wrong = static_cast<std::int32_t>(bytes.size()) + 8;
  std::memcpy(bytes.data(), &wrong, 4);
  WriteBytes(path, bytes);
  RecordingProgress progress;
  EXPECT_EQ(RunPlateFile(path.string(), &progress), kRunRead);
  EXPECT_EQ(progress.calls, (std::vector<std::string>{"T:1", "C:100", "P:0", "P:50"}));
  EXPECT_EQ(ReadBytes(path), bytes);
}

TEST(PlateExchange, OpensOnlyRegularFilesNotThroughLinks) {
  TempFolder dir;
  const auto path = dir.Path() / "model.tmp";
  const auto bytes = ExchangeBytes(SupportedSquare());
  WriteBytes(path, bytes);
  std::filesystem::create_symlink(path, dir.Path() / "link.tmp");
  EXPECT_EQ(RunPlateFile((dir.Path() / "link.tmp").string(), nullptr), kRunRead);
  EXPECT_EQ(RunPlateFile(dir.Path().string(), nullptr), kRunRead);
  EXPECT_EQ(RunPlateFile((dir.Path() / "missing.tmp").string(), nullptr), kRunRead);
  EXPECT_EQ(ReadBytes(path), bytes);
}

// Reads the result part back as the plate program does.
struct ResultReader {
  const std::vector<unsigned char>& b;
  std::size_t at = 0;
  std::int32_t Int() {
    std::int32_t v;
    std::memcpy(&v, b.data() + at, 4);
    at += 4;
    return v;
  }
  double Double() {
    double v;
    std::memcpy(&v, b.data() + at, 8);
    at += 8;
    return v;
  }
};

TEST(PlateExchange, ResultPartLayout) {
  TempFolder dir;
  const auto path = dir.Path() / "model.tmp";
  PlateModel m = SupportedSquare();
  m.load_case_codes = {1, 1};
  m.nodal_loads.push_back({GridNode(2, 1, 1), 1, -20, 0, 0});
  m.beams.push_back({1, 3e7, 1.25e7, 0, 1e-3, 1e-3, 0.1, 0.08});  // along the bottom edge
  const auto input = ExchangeBytes(m);
  WriteBytes(path, input);
  ASSERT_EQ(RunPlateFile(path.string(), nullptr), kRunOk);
  const auto out = ReadBytes(path);
  ResultReader r{out};
  ASSERT_EQ(r.Int(), 2);
  const std::size_t n = 9;
  std::int32_t reactions = -1;
  double w[2] = {0, 0};
  for (int lc = 0; lc < 2; ++lc) {
    ASSERT_EQ(r.Int(), 9);
    for (std::size_t i = 0; i < n; ++i) {
      EXPECT_EQ(r.Int(), static_cast<std::int32_t>(i));
      double wi = r.Double();
      r.Double();
      r.Double();
      if (i == 4) w[lc] = wi;
    }
    ASSERT_EQ(r.Int(), 9);
    for (std::size_t i = 0; i < n; ++i) {
      EXPECT_EQ(r.Int(), static_cast<std::int32_t>(i));
      for (int k = 0; k < 5; ++k) r.Double();
    }
    std::int32_t count = r.Int();
    if (lc == 0) reactions = count;
    EXPECT_EQ(count, reactions);
    EXPECT_EQ(count, 8);  // every edge node has a fixed w
    double sum = 0;
    for (std::int32_t i = 0; i < count; ++i) {
      r.Int();
      sum += r.Double();
      r.Double();
      r.Double();
    }
    EXPECT_NEAR(sum, lc == 0 ? 10 : 20, 1e-9);  // statics: the supports carry the load
    ASSERT_EQ(r.Int(), 9);
    for (std::size_t i = 0; i < n; ++i) {
      EXPECT_EQ(r.Int(), static_cast<std::int32_t>(i));
      EXPECT_EQ(r.Double(), 0.0);  // no subsoil
    }
    ASSERT_EQ(r.Int(), 1);
    EXPECT_EQ(r.Int(), 0);  // the beam's line, as written
    ASSERT_EQ(r.Int(), 3);
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(r.Int(), GridNode(2, j, 0) - 1);
      for (int k = 0; k < 3; ++k) r.Double();
    }
  }
  EXPECT_NEAR(w[1], 2 * w[0], 1e-12 * std::fabs(w[1]));
  const std::size_t expected = 4 + 2 * (4 + 28 * n + 4 + 44 * n + 4 + 28 * 8 + 4 + 12 * n + 4 +
                                        (8 + 28 * 3));
  EXPECT_EQ(r.at, expected);
  // A result part shorter than the input leaves the input's tail behind it.
  if (expected < input.size())
    EXPECT_TRUE(std::equal(input.begin() + expected, input.end(), out.begin() + expected));
  EXPECT_EQ(out.size(), std::max(expected, input.size()));
}

// The fuzzer's seeds, replayed as the fuzzer runs them: every seed is a whole model that reads
// and analyses, and so does each of its prefixes (which the reader must refuse).
TEST(PlateExchange, FuzzSeedsReplay) {
  const std::filesystem::path dir = std::filesystem::path(VELT_TEST_DATA_DIR) / "fuzz";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const auto bytes = ReadBytes(entry.path());
    PlateModel m;
    ASSERT_EQ(ParseExchangeInput(bytes, m), kRunOk) << entry.path();
    PlateResults r;
    EXPECT_EQ(AnalysePlate(m, nullptr, r), kRunOk) << entry.path();
    for (std::size_t cut = 0; cut < bytes.size(); cut += 7) {
      std::vector<unsigned char> part(bytes.begin(), bytes.begin() + cut);
      EXPECT_EQ(ParseExchangeInput(part, m), kRunRead);
    }
    ++files;
  }
  EXPECT_GE(files, 5);
}

}  // namespace
}  // namespace velt::platesolver
