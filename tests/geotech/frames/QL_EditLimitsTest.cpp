// An entry made through the one call takes its quantity's unit and bound, and the range of its own
// within that bound; an integer entry made through its twin takes its range, read as a decimal
// entry reads.
#include "QL_EditLimits.h"

#include "FConst.h"
#include "QL_Units.h"
#include "RCEdits.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace velt;

struct TEntryCase {
  const char* What;
  int Quantity;
  std::optional<TFieldRange> Range;
  const char* Typed;
  const char* Refusal;  // the range the warning names, nullptr where the value is taken
  const char* Unit;
};

// The bounds in the quantities' units as they start: 100 km, 1 GPa in kPa, 100 kN/m3, a full turn.
const TEntryCase kCases[] = {
    {"a length at its bound", ql_unit::kMainLength, std::nullopt, "100000", nullptr, "[m]"},
    {"a length beyond its bound", ql_unit::kMainLength, std::nullopt, "100000.01", "<-100000.00, 100000.00>", "[m]"},
    {"a thickness above 0 refuses 0", ql_unit::kMainLength, Above(0), "0", "(0.00, 100000.00>", "[m]"},
    {"a thickness above 0 up to the length's bound", ql_unit::kMainLength, Above(0), "100000", nullptr, "[m]"},
    {"a friction angle of its own range", ql_unit::kAngle, TFieldRange{0.01, 80}, "80.01", "<0.01, 80.00>", "[°]"},
    {"a stress from 0 refuses -1", ql_unit::kStress, AtLeast(0), "-1", "<0.00, 1000000.00>", "[kPa]"},
    {"a stress from 0 takes its bound", ql_unit::kStress, AtLeast(0), "1000000", nullptr, "[kPa]"},
    {"a field's range wider than the bound is cut by it", ql_unit::kUnitWeight, TFieldRange{0, 1000}, "100.01",
     "<0.00, 100.00>", "[kN/m3]"},
};

TEST(QuantityEntry, BoundsTheEntryByItsQuantityAndItsOwnRange) {
  const double saved = CompareTolerance;
  QLUnitsInit();
  for (const TEntryCase& c : kCases) {
    TFloatEdit edit;
    QLabel unit;
    QuantityEntry(&edit, c.Quantity, {.UnitLabel = &unit, .Range = c.Range});
    EXPECT_EQ(unit.text().toStdString(), c.Unit) << c.What;
    std::string refusal;
    edit.OnInvalidValue = [&](TCustomTextEdit*, const QString& Text) { refusal = Text.toStdString(); };
    edit.setText(QString::fromLatin1(c.Typed));
    const bool taken = edit.CheckRange();
    if (c.Refusal) {
      EXPECT_FALSE(taken) << c.What;
      EXPECT_EQ(refusal, std::string("Hodnota musí být v rozsahu ") + c.Refusal + ".") << c.What;
    } else {
      EXPECT_TRUE(taken) << c.What << ": " << refusal;
    }
  }
  QLUnitsExit();
  CompareTolerance = saved;
}

struct TIntegerCase {
  const char* What;
  TFieldRange Range;
  bool AllowEmpty;
  const char* Typed;
  const char* Refusal;  // the warning, nullptr where the value is taken
  int Value;            // the value taken
};

const TIntegerCase kIntegerCases[] = {
    {"blanks around a count are no part of it", {1, 100}, false, " 3 ", nullptr, 3},
    {"a tab after it neither", {1, 100}, false, "3\t", nullptr, 3},
    {"a count at its upper bound", {1, 100}, false, "100", nullptr, 100},
    {"a count past its upper bound", {1, 100}, false, "101", "Hodnota musí být v rozsahu <1, 100>.", 0},
    {"a count below its lower bound, blanks around it", {1, 100}, false, " 0 ", "Hodnota musí být v rozsahu <1, 100>.", 0},
    {"a count above an open 0 refuses 0", {0, 1000, false}, false, "0", "Hodnota musí být v rozsahu (0, 1000>.", 0},
    {"a count above an open 0 takes 1", {0, 1000, false}, false, "1", nullptr, 1},
    {"a blank between digits is no number", {1, 100}, false, "1 0", "Je očekáváno číslo. Hodnota musí být v rozsahu <1, 100>.", 0},
    {"blanks alone are no count", {1, 100}, false, "  ", "Je očekáváno číslo. Hodnota musí být v rozsahu <1, 100>.", 0},
    {"blanks alone are an empty field where it may be empty", {1, 100}, true, "  ", nullptr, UnsetInt()},
};

TEST(IntegerEntry, TakesItsRangeAndReadsACountWithBlanksAroundIt) {
  for (const TIntegerCase& c : kIntegerCases) {
    TIntEdit edit;
    IntegerEntry(&edit, c.Range, {.AllowEmpty = c.AllowEmpty});
    std::string refusal;
    edit.OnInvalidValue = [&](TCustomTextEdit*, const QString& Text) { refusal = Text.toStdString(); };
    edit.setText(QString::fromLatin1(c.Typed));
    const bool taken = edit.PassesChecks(ecFormat | ecRange);
    if (c.Refusal) {
      EXPECT_FALSE(taken) << c.What;
      EXPECT_EQ(refusal, c.Refusal) << c.What;
    } else {
      EXPECT_TRUE(taken) << c.What << ": " << refusal;
      EXPECT_EQ(edit.Value(), c.Value) << c.What;
    }
  }
  // A bound beyond 32 bits is cut to them, short of the unset integer.
  TIntEdit wide;
  IntegerEntry(&wide, {-1e12, 1e12});
  EXPECT_EQ(wide.AttrRange()->Min(), -2147483647);
  EXPECT_EQ(wide.AttrRange()->Max(), 2147483647);
}

}  // namespace
