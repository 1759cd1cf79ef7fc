#pragma once
// A reader's ranged field held to its bounds. Each case writes one value into the field of an
// object (or a job) that is right otherwise, reads it back with the reader and looks at what the
// reader answered: every value the field's entry takes is taken, and the first value past each
// bound, and a value that is no number, is refused with an account that names the field as its
// entry captions it. A table of such fields beside a reader's tests fails when any check of the
// reader is taken away.

#include "FClasses.h"
#include "KVEntryRange.h"
#include "RtlStreams.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace velt::test {

struct TBoundCase {
  double Value;
  bool Taken;
};

// How a field keeps its value: a real (any value can be stored, a value that is no number too), a
// whole number kept as a real (a fraction can be stored and must be refused), or a whole number
// stored as an integer (only whole numbers of its type can be stored).
enum class TFieldStore { Real, WholeReal, Integer };

// The cases of Range for an entry whose smallest step is Step (1 for a whole number, 0.01 for an
// entry of two decimals): each bound (taken where the range includes it), the step past each
// bound, the step inside an open bound, and no number; a fraction inside the range for a whole
// number kept as a real. An integer field has no number that is none, and no value past its type.
inline std::vector<TBoundCase> BoundCases(const TEntryRange& Range, double Step, TFieldStore Store = TFieldStore::Real) {
  std::vector<TBoundCase> cases;
  cases.push_back({Range.Min, Range.IncludeMin});
  cases.push_back({Range.Max, Range.IncludeMax});
  if (!Range.IncludeMin) cases.push_back({Range.Min + Step, true});
  if (!Range.IncludeMax) cases.push_back({Range.Max - Step, true});
  // Past a bound of any quantity a step is lost in the number's precision: twice the bound is past.
  cases.push_back({Range.Min - (Range.Min <= -kAnyQuantityLimit ? -Range.Min : Step), false});
  cases.push_back({Range.Max + (Range.Max >= kAnyQuantityLimit ? Range.Max : Step), false});
  if (Store != TFieldStore::Integer) cases.push_back({std::numeric_limits<double>::quiet_NaN(), false});
  if (Store == TFieldStore::WholeReal && Range.Max - Range.Min >= 1) cases.push_back({Range.Min + 0.5, false});
  if (Store == TFieldStore::Integer)
    std::erase_if(cases, [](const TBoundCase& c) { return c.Value < INT32_MIN || c.Value > INT32_MAX; });
  return cases;
}

// One ranged field of a reader: its caption as its entry writes it, its range, the entry's step,
// and Read, which stores Value in the field of a right object, reads it back and answers "" when
// the reader took it, else the text it was refused with. Store: how the field keeps its value.
struct TReaderField {
  std::string Caption;
  TEntryRange Range;
  double Step;
  std::function<std::string(double Value)> Read;
  TFieldStore Store = TFieldStore::Real;
};

// Every case of every field: taken where the range takes it, refused naming the field elsewhere,
// with a reason the file side shows (a reader's account, "Chyba čtení: …"), never the stream's
// bare text. Without NoNumber the case of a value that is no number is left out (a row of points,
// whose own reader refuses such a point before the field's reader sees it).
inline void ExpectReaderBounds(const std::vector<TReaderField>& Fields, bool NoNumber = true) {
  for (const TReaderField& field : Fields)
    for (const TBoundCase& c : BoundCases(field.Range, field.Step, field.Store)) {
      if (!NoNumber && std::isnan(c.Value)) continue;
      SCOPED_TRACE(field.Caption + " = " + std::to_string(c.Value));
      const std::string answer = field.Read(c.Value);
      if (c.Taken) {
        EXPECT_EQ(answer, "");
      } else {
        EXPECT_NE(answer, "") << "taken";
        EXPECT_NE(answer.find(field.Caption), std::string::npos) << "refused without naming the field: " << answer;
        EXPECT_NE(answer.find(kReaderAccountText), std::string::npos) << "refused without a reader's account: " << answer;
      }
    }
}

// What the reader of T answers for a right object of T (Make builds it) with Set(object, Value)
// applied, written and read back as a job writes and reads it: "" when it read back, else the
// text the reader refused it with.
template <class T, class TMake, class TSet>
std::string ReadBackAnswer(TMake Make, TSet Set, double Value) {
  std::unique_ptr<T> saved = Make();
  Set(*saved, Value);
  TMemoryStream stream;
  WriteObject(stream, saved.get(), 0);
  stream.SetPosition(0);
  try {
    ReadObject(stream, 0);
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

// The same for an object of T made by its default constructor.
template <class T, class TSet>
std::string ReadBackAnswer(TSet Set, double Value) {
  return ReadBackAnswer<T>([] { return std::make_unique<T>(); }, Set, Value);
}

}  // namespace velt::test
