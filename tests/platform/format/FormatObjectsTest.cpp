/*
 * Exercises the number-format objects through their COM property calls and reads each result back
 * as one plain struct, so defaults and changed settings compare in a single step. Both kinds of
 * format also answer the text-format interface, but neither answers the other's.
 */
#include "FormatObjects.h"

#include <gtest/gtest.h>

using namespace velt;
using namespace velt::format;

TEST(FormatObjects, FloatFormatKeepsItsSettingsAndAnswersTheTextFormat) {
  auto fmt = CreateFloatFormat();
  EXPECT_EQ(ReadFloatFormat(fmt.Get()), FloatFormatValues{});

  ASSERT_EQ(fmt->set_DecPlaces(5), com::S_OK);
  ASSERT_EQ(fmt->set_ExpAlways(VARIANT_TRUE), com::S_OK);
  ASSERT_EQ(fmt->set_AbsMin(1e-9), com::S_OK);
  FloatFormatValues v = ReadFloatFormat(fmt.Get());
  EXPECT_EQ(v.DecPlaces, 5);
  EXPECT_TRUE(v.ExpAlways);
  EXPECT_EQ(v.AbsMin, 1e-9);

  VARIANT_BOOL b = 0;
  ASSERT_EQ(fmt->get_ExpAlways(&b), com::S_OK);
  EXPECT_EQ(b, VARIANT_TRUE);

  auto text = fmt.As<ITextFormatAttr>();
  ASSERT_TRUE(text);
  std::int32_t places = 0;
  ASSERT_EQ(text->get_Places(&places), com::S_OK);
  // The text format answers a figure of its own here, not the 5 decimal places set above.
  EXPECT_EQ(places, 11);
  EXPECT_FALSE(fmt.As<IIntFormatAttr>());
}

TEST(FormatObjects, IntFormatDefaultsAndQuery) {
  auto fmt = CreateIntFormat();
  EXPECT_EQ(ReadIntFormat(fmt.Get()), IntFormatValues{});
  ASSERT_EQ(fmt->set_FixedLength(VARIANT_TRUE), com::S_OK);
  EXPECT_TRUE(ReadIntFormat(fmt.Get()).FixedLength);
  EXPECT_TRUE(fmt.As<ITextFormatAttr>());
  EXPECT_FALSE(fmt.As<IFloatFormatAttr>());
}

TEST(FormatObjects, ReadingAMissingFormatRaises) {
  // A null format raises an error instead of reading as default settings.
  EXPECT_THROW(ReadFloatFormat(nullptr), com::ComError);
  EXPECT_THROW(ReadIntFormat(nullptr), com::ComError);
}
