// The range an entry and its reader share: each bound included or not, nothing that is no number.
#include "KVEntryRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using velt::TEntryRange;

struct THoldsCase {
  const char* What;
  TEntryRange Range;
  double Value;
  bool Holds;
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

const THoldsCase kCases[] = {
    {"a closed range takes its lower bound", {0.01, 80}, 0.01, true},
    {"and its upper one", {0.01, 80}, 80, true},
    {"not a value just past it", {0.01, 80}, 80.0001, false},
    {"an open lower bound refuses itself", {0, 10, false}, 0, false},
    {"and takes what lies just above", {0, 10, false}, 1e-9, true},
    {"an open upper bound refuses itself", {0, 10, true, false}, 10, false},
    {"above a bound: to the quantities' backstop", velt::Above(0), velt::kAnyQuantityLimit, true},
    {"above a bound: not the bound", velt::Above(0), 0, false},
    {"from a bound: the bound", velt::AtLeast(0), 0, true},
    {"no number is in any range", {-kInf, kInf}, kNaN, false},
    {"an infinity is not in a range of finite bounds", velt::AtLeast(0), kInf, false},
};

TEST(EntryRange, HoldsItsBoundsAsTheyAreIncluded) {
  for (const THoldsCase& c : kCases) EXPECT_EQ(c.Range.Holds(c.Value), c.Holds) << c.What;
}

TEST(EntryRange, TheReaderRefusesAnOpenBoundItsEntryRefuses) {
  constexpr TEntryRange thickness{0, 10, false};
  EXPECT_NO_THROW(velt::RequireInRange({{0.5, thickness}, {10, thickness}}));
  EXPECT_THROW(velt::RequireInRange({{0.5, thickness}, {0, thickness}}), EReadError);
  EXPECT_THROW(velt::RequireSettingsInRange({{0, thickness}}), velt::EDataFileError);
}

}  // namespace
