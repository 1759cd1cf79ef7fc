/*
 * Pins the display texts with their index limits, the byte layout of the drawing flags and the
 * grading of hatches and scales by value, each through direct calls without a model.
 */
#include "DS_Const.h"

#include "FClasses.h"
#include "WRStream.h"

#include <gtest/gtest.h>

namespace {

using namespace velt::plate;

TEST(PlateTexts, TablesAndDesignNames) {
  EXPECT_EQ(DrawModeText(3), "izlolinie");
  EXPECT_EQ(ResultPlaceText(2), "v bodech rastru");
  EXPECT_EQ(PrincipalDrawText(4), "qmax-body sítě");
  EXPECT_EQ(PlateQuantityText(11, 0), "sigma");
  EXPECT_EQ(PlateQuantityText(29, 5), "V  ");
  // An entry without a name is a string of blanks, not an error; the blanks belong to the text.
  EXPECT_EQ(PlateQuantityText(29, 3), "     ");
  EXPECT_EQ(PlateQuantityText(17, 0), "Mdim1,min");
  EXPECT_EQ(PlateQuantityText(32, 2), "Vmax");
  // These indices lie just outside their tables, so an off-by-one in a range check shows up here.
  EXPECT_THROW(DrawModeText(4), EVeltException);
  EXPECT_THROW(ResultPlaceText(-1), EVeltException);
  EXPECT_THROW(PrincipalDrawText(5), EVeltException);
  EXPECT_THROW(PlateQuantityText(33, 0), EVeltException);
  EXPECT_THROW(PlateQuantityText(20, 6), EVeltException);
}

TEST(PlateTexts, DrawFlagsStream) {
  TPreprocessorDrawFlags flags = DefaultPreprocessorDrawFlags();
  flags[14] = 0;
  flags[23] = 1;
  TMemoryStream s;
  WritePreprocessorDrawFlags(s, flags);
  EXPECT_EQ(s.GetSize(), 4 + 24);
  // Flag 23 is 1 and flag 14 is 0, so a zero here proves that the last byte is flag 14.
  EXPECT_EQ(static_cast<const std::uint8_t*>(s.Memory())[4 + 23], 0);  // byte 14 comes last
  s.SetPosition(0);
  EXPECT_TRUE(SameDrawFlags(ReadPreprocessorDrawFlags(s), flags));
  TPreprocessorDrawFlags other = flags;
  other[2] = 0;
  EXPECT_FALSE(SameDrawFlags(other, flags));

  TMemoryStream old;
  WriteInteger(old, 0);
  // One flag byte short: flag 14 must come back as 1 without a read past the end, while the stored
  // zeros stay.
  for (int i = 0; i < 23; ++i) WriteByte(old, 0);
  old.SetPosition(0);
  const TPreprocessorDrawFlags read = ReadPreprocessorDrawFlags(old);
  EXPECT_EQ(read[14], 1);
  EXPECT_EQ(read[13], 0);
  EXPECT_EQ(old.GetPosition(), old.GetSize());
}

TEST(PlateTexts, GradingByValue) {
  EXPECT_DOUBLE_EQ(ValueCrossHatch(10, 2, 2).Spacing, 0.3);
  EXPECT_DOUBLE_EQ(ValueCrossHatch(10, 2, 2).Angle, 0.0);
  EXPECT_DOUBLE_EQ(ValueCrossHatch(10, 2, 10).Spacing, 1.8);
  EXPECT_DOUBLE_EQ(ValueCrossHatch(10, 2, 10).Angle, 45.0);
  // Equal bounds leave no range to divide by, so a fixed value is returned.
  EXPECT_DOUBLE_EQ(ValueCrossHatch(3, 3, 3).Spacing, 1.0);
  EXPECT_DOUBLE_EQ(ValueScale(10, 2, 6), 0.95);
  EXPECT_DOUBLE_EQ(ValueScale(1, 1, 1), 0.5);
}

}  // namespace
