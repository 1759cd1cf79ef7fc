// An entry made through the one call takes its quantity's unit and bound, and the range of its own
// within that bound.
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

}  // namespace
