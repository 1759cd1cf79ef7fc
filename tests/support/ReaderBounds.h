#pragma once
// A reader's ranged field held to its bounds. Each case writes one value into the field of an
// object (or a job) that is right otherwise, reads it back with the reader and looks at what the
// reader answered: every value the field's entry takes is taken, and the first value past each
// bound, and a value that is no number, is refused with an account that names the field as its
// entry captions it. A table of such fields beside a reader's tests fails when any check of the
// reader is taken away.

#include "KVEntryRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace velt::test {

struct TBoundCase {
  double Value;
  bool Taken;
};

// The cases of Range for an entry whose smallest step is Step (1 for a whole number, 0.01 for an
// entry of two decimals): each bound (taken where the range includes it), the step past each
// bound, the step inside an open bound, and no number.
inline std::vector<TBoundCase> BoundCases(const TEntryRange& Range, double Step) {
  std::vector<TBoundCase> cases;
  cases.push_back({Range.Min, Range.IncludeMin});
  cases.push_back({Range.Max, Range.IncludeMax});
  if (!Range.IncludeMin) cases.push_back({Range.Min + Step, true});
  if (!Range.IncludeMax) cases.push_back({Range.Max - Step, true});
  cases.push_back({Range.Min - Step, false});
  cases.push_back({Range.Max + (Range.Max >= kAnyQuantityLimit ? Range.Max : Step), false});
  cases.push_back({std::numeric_limits<double>::quiet_NaN(), false});
  return cases;
}

// One ranged field of a reader: its caption as its entry writes it, its range, the entry's step,
// and Read, which stores Value in the field of a right object, reads it back and answers "" when
// the reader took it, else the text it was refused with.
struct TReaderField {
  std::string Caption;
  TEntryRange Range;
  double Step;
  std::function<std::string(double Value)> Read;
};

// Every case of every field: taken where the range takes it, refused naming the field elsewhere.
inline void ExpectReaderBounds(const std::vector<TReaderField>& Fields) {
  for (const TReaderField& field : Fields)
    for (const TBoundCase& c : BoundCases(field.Range, field.Step)) {
      SCOPED_TRACE(field.Caption + " = " + std::to_string(c.Value));
      const std::string answer = field.Read(c.Value);
      if (c.Taken) {
        EXPECT_EQ(answer, "");
      } else {
        EXPECT_NE(answer, "") << "taken";
        EXPECT_NE(answer.find(field.Caption), std::string::npos) << "refused without naming the field: " << answer;
      }
    }
}

}  // namespace velt::test
