/*
 * Checks the texts made from reals and integers against exact strings, then sweeps many formats
 * and parses each text back to see that it stays near the value. A format is a plain set of
 * values, passed directly or through an interface. Fixed notation is used while it fits the width,
 * exponent notation otherwise or when the format asks for it, and an unset number gives an empty
 * text.
 */
#include "NumToText.h"

#include "KVNumber.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>

using velt::format::FloatFormatValues;
using velt::format::IntFormatValues;

namespace {

// Arguments are positional; the two flags can be swapped without a compile error, and the signed
// exponent comes first.
FloatFormatValues Fmt(std::int32_t places, std::int32_t dec, std::int32_t expPlaces, bool signed_,
                      bool always, double absMin) {
  FloatFormatValues f;
  f.Places = places;
  f.DecPlaces = dec;
  f.ExpPlaces = expPlaces;
  f.ExpSigned = signed_;
  f.ExpAlways = always;
  f.AbsMin = absMin;
  return f;
}

// With trim false a fixed text is padded on the left to Places, while an exponent text gets only
// one blank where a minus would stand: 1234.5 at Places 12 gives a 9-character text. The blank
// before 0.0E+00 stays even with trim true.
struct FloatCase {
  const char* what;
  FloatFormatValues format;
  bool trim;
  double value;
  const char* text;
};

// Lets the test framework print the label of a failing case; without it the raw bytes of the
// struct would be shown.
std::ostream& operator<<(std::ostream& os, const FloatCase& c) { return os << c.what; }

// Places 10, 3 decimals, 2 exponent digits, signed exponent, fixed while it fits, no AbsMin.
const FloatFormatValues kTen = Fmt(10, 3, 2, true, false, 0.0);
const FloatFormatValues kDefault{};  // Places 11, the attribute's defaults

class FloatToTextTable : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatToTextTable, GivesTheTextOfTheFormat) {
  const FloatCase& c = GetParam();
  EXPECT_EQ(FloatToText(c.format, c.trim, c.value), c.text) << c.what;
}

// Mantissa digits are what Places leaves after the leading digit, the point, the exponent part and
// one place for a sign. At Places 10, 1234567.8 as 1234567.800 needs 11 characters, so the
// exponent form is taken: 10 - 2 - 4 - 1 = 3 digits, 1.235E+06. An unsigned exponent frees one
// place and gives 1.2346E06. A set AbsMin stops the digits at its own size: 123456789 with 1e5
// ends after three digits, at the place of 1e5.
INSTANTIATE_TEST_SUITE_P(
    Cases, FloatToTextTable,
    ::testing::Values(
        // Halves go away from zero on the 15-digit decimal form, not on the binary value.
        FloatCase{"half up", kTen, true, 1.2345, "1.235"},
        FloatCase{"below half", kTen, true, 1.2344, "1.234"},
        FloatCase{"negative half", kTen, true, -1.2345, "-1.235"},
        FloatCase{"binary below half", Fmt(10, 2, 2, true, false, 0), true, 2.675, "2.68"},
        FloatCase{"binary below half 2", Fmt(10, 2, 2, true, false, 0), true, 1.005, "1.01"},
        FloatCase{"half to whole", Fmt(10, 0, 2, true, false, 0), true, 2.5, "3"},
        FloatCase{"negative half to whole", Fmt(10, 0, 2, true, false, 0), true, -2.5, "-3"},
        FloatCase{"exact half below one", Fmt(10, 0, 2, true, false, 0), true, 0.5, "1"},
        FloatCase{"negative exact half below one", Fmt(10, 0, 2, true, false, 0), true, -0.5, "-1"},
        // Below half a unit of the last decimal the value is zero, without a minus sign.
        FloatCase{"tiny", kTen, true, 0.0004, "0.000"},
        FloatCase{"tiny negative", kTen, true, -0.0004, "0.000"},
        FloatCase{"zero", kTen, true, 0.0, "0.000"},
        FloatCase{"negative zero", kTen, true, -0.0, "0.000"},
        // Fixed while it fits Places, one character less for the minus sign.
        FloatCase{"fits", kTen, true, 123456.7, "123456.700"},
        FloatCase{"too long", kTen, true, 1234567.8, "1.235E+06"},
        FloatCase{"too long with minus", kTen, true, -123456.7, "-1.235E+05"},
        FloatCase{"fixed length", kTen, false, 1.2345, "     1.235"},
        // The attribute's default format.
        FloatCase{"default", kDefault, false, 12.3456, "     12.346"},
        FloatCase{"default full", kDefault, false, 1234567.89, "1234567.890"},
        FloatCase{"default exponent", kDefault, false, 123456789.0, " 1.2346E+08"},
        FloatCase{"default negative exponent", kDefault, false, -1234567.89, "-1.2346E+06"},
        FloatCase{"default tiny", kDefault, true, 0.0004, "0.000"},
        FloatCase{"default tiny negative", kDefault, true, -0.0004, "0.000"},
        FloatCase{"default half of last decimal", kDefault, true, 0.0005, "0.001"},
        // Exponent forms.
        FloatCase{"unsigned exponent", Fmt(10, 3, 2, false, false, 0), true, 1234567.8,
                  "1.2346E06"},
        FloatCase{"always, below AbsMin", Fmt(10, 3, 2, true, true, 1e-10), true, 1e-12,
                  " 0.0E+00"},
        FloatCase{"always, below AbsMin unsigned", Fmt(10, 3, 2, false, true, 1e-10), true,
                  -1e-12, " 0.0E00"},
        FloatCase{"always, negative exponent", Fmt(10, 3, 2, true, true, 1e-10), true, 0.000123,
                  "1.230E-04"},
        FloatCase{"always, unsigned small", Fmt(10, 3, 2, false, true, 1e-10), true, 0.000123,
                  "1.230E-04"},
        FloatCase{"always, mantissa limited by DecPlaces", Fmt(12, 2, 2, true, true, 0), false,
                  1234.5, " 1.23E+03"},
        FloatCase{"rounding carries into the exponent", Fmt(10, 3, 0, true, false, 0), true,
                  9.99996e9, "1.000E+10"},
        FloatCase{"AbsMin limits the digits", Fmt(11, 3, 2, true, false, 1e5), true,
                  123456789.0, "1.235E+08"},
        FloatCase{"at most nine mantissa digits", Fmt(20, 3, 2, true, false, 0), true,
                  1.234567890123e20, "1.234567890E+20"},
        FloatCase{"no mantissa digits", Fmt(7, 3, 2, true, false, 0), true, 1234567.0,
                  "1.0E+06"},
        FloatCase{"negative mantissa room", Fmt(6, 3, 2, true, false, 0), true, 1234567.0,
                  "1.2E+06"},
        FloatCase{"three exponent digits", Fmt(10, 3, 2, true, true, 0), true, 1.5e-200,
                  "1.50E-200"},
        FloatCase{"four exponent digits asked", Fmt(12, 3, 4, true, true, 0), true, 2.0e7,
                  "2.000E+0007"}));

TEST(FloatToText, UnsetDoubleIsEmptyInEveryFormat) {
  for (const auto& f : {kTen, kDefault, Fmt(10, 3, 2, true, true, 1e-10), Fmt(0, 0, 0, false, false, 0)}) {
    EXPECT_EQ(FloatToText(f, false, UnsetDouble()), "");
    EXPECT_EQ(FloatToText(f, true, UnsetDouble()), "");
  }
}

// Unset is told apart from an ordinary NaN, which must give a visible text.
TEST(FloatToText, OrdinaryNanAndInfinityGiveAText) {
  EXPECT_EQ(FloatToText(kTen, true, std::numeric_limits<double>::quiet_NaN()), "NAN");
  EXPECT_EQ(FloatToText(kTen, true, -std::numeric_limits<double>::infinity()), "-INF");
  // The mantissa 1.797 rounds to 1.80, past the largest double, so this text cannot be read back
  // as a finite number.
  EXPECT_EQ(FloatToText(kTen, true, std::numeric_limits<double>::max()), "1.80E+308");
}

TEST(FloatToText, DamagedFormatsGiveATextWithoutFailing) {
  // The width is cut to 1024 characters, so a damaged Places cannot ask for two billion blanks.
  EXPECT_EQ(FloatToText(Fmt(2000000000, 3, 2, true, false, 0), false, 1.5).size(), 1024u);
  // Negative decimals count as none: 1.5 rounds away from zero to 2.
  EXPECT_EQ(FloatToText(Fmt(10, -5, 2, true, false, 0), true, 1.5), "2");
  // A negative width fits no fixed text, so the exponent form is used, here with one mantissa
  // digit and one exponent digit.
  EXPECT_EQ(FloatToText(Fmt(-10, 3, -4, true, false, 0), true, 1.5), "1.5E+0");
}

TEST(FloatToText, ReadsTheFormatThroughItsInterface) {
  auto fmt = velt::format::CreateFloatFormat(kTen);
  EXPECT_EQ(FloatToText(fmt.Get(), true, 1234567.8), "1.235E+06");
  EXPECT_THROW(FloatToText(nullptr, true, 1.0), velt::com::ComError);
}

struct IntCase {
  std::int32_t value;
  IntFormatValues format;
  std::int32_t base;
  const char* text;
};

TEST(IntToText, Table) {
  // With the flag true the first value is a minimum width filled with zeros: 7 gives 007, 1234 is
  // not cut, and -7 gets no zeros. With the flag false the 5 below has no effect.
  const IntFormatValues fixed3{3, true};
  const IntFormatValues plain{5, false};
  const IntCase cases[] = {
      {7, fixed3, 10, "007"},
      {-7, fixed3, 10, "-7"},
      {1234, fixed3, 10, "1234"},
      {0, fixed3, 10, "000"},
      {0, plain, 10, "0"},
      {7, plain, 10, "7"},
      {255, plain, 16, "FF"},
      {35, plain, 36, "Z"},
      {5, plain, 2, "101"},
      {-2147483647, plain, 16, "-7FFFFFFF"},
      {2147483647, plain, 10, "2147483647"},
      {42, plain, 1, "42"},  // a base outside 2..36 is taken as 10
      {UnsetInt(), fixed3, 10, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IntToText(c.value, c.format, c.base), c.text) << c.value << " base " << c.base;
}

TEST(IntToText, ReadsTheFormatThroughItsInterface) {
  auto fmt = velt::format::CreateIntFormat({3, true});
  EXPECT_EQ(IntToText(7, fmt.Get(), 10), "007");
  EXPECT_EQ(IntToText(UnsetInt(), fmt.Get(), 10), "");
}

TEST(FixedText, DecimalPointIsAlwaysAPoint) {
  // Whatever the process locale, the conversion never asks it.
  EXPECT_EQ(velt::FixedText(-1234.5678L, 2), "-1234.57");
  EXPECT_EQ(velt::FixedText(0.125L, 2), "0.13");
  // FixedText rounds the binary value, unlike FloatToText: the double nearest 9.995 lies slightly
  // below it, so the result is -9.99, while FloatToText gives 2.68 for 2.675. The cast keeps the
  // value of the double.
  EXPECT_EQ(velt::FixedText(-static_cast<long double>(9.995), 2), "-9.99");  // below the half in binary
  EXPECT_EQ(velt::FixedText(-99.5L, 0), "-100");
}

}  // namespace

namespace {

// Every text of a finite value reads back as a number near the value: within one unit of the last
// decimal in fixed notation, within one unit of the last mantissa digit in exponent notation.
TEST(FloatToText, TextsReadBackNearTheValue) {
  const double values[] = {0.0,        1e-300,   3.3e-7,    0.00049, 0.0005, 0.0123456,
                           0.5,        0.999999, 1.0,       9.9995,  12.5,   99999.9996,
                           123456.789, 9.87e9,   -4.5e15,   1e200,   -7.25,  1.7976931348623157e308};
  for (std::int32_t places : {4, 8, 11, 16, 24}) {
    for (std::int32_t dec : {0, 1, 3, 6}) {
      for (bool always : {false, true}) {
        for (bool signed_ : {false, true}) {
          const FloatFormatValues f = Fmt(places, dec, 2, signed_, always, 0.0);
          for (double sign : {1.0, -1.0}) {
            for (double v : values) {
              const double x = sign * v;
              // Trimmed, because from_chars skips no leading blanks and would stop at the first
              // character.
              const std::string text = FloatToText(f, true, x);
              double back = 0.0;
              auto res = std::from_chars(text.data(), text.data() + text.size(), back);
              ASSERT_EQ(res.ptr, text.data() + text.size()) << text << " for " << x;
              if (res.ec == std::errc::result_out_of_range) continue;  // rounded past the largest double
              ASSERT_TRUE(res.ec == std::errc()) << text << " for " << x;
              const std::size_t e = text.find('E');
              double unit;
              if (e == std::string::npos) {
                unit = std::pow(10.0, -dec);
              } else {
                const std::size_t point = text.find('.');
                const double digits = static_cast<double>(e - point - 1);
                // For 1.235E+06 this is 1235000 * 10 / 1000 = 12350. The factor 10 leaves room for
                // narrow formats, whose text may hold fewer true digits than it shows: 1234567 as
                // 1.0E+06 is off by 234567, more than the 100000 its last shown digit stands for.
                unit = std::fabs(back) * 10.0 * std::pow(10.0, -digits);
              }
              // The factor just above 1 absorbs the rounding of pow and of the subtraction, so a
              // text right at the bound does not fail.
              EXPECT_LE(std::fabs(back - x), unit * 1.0000001 + 1e-300) << text << " for " << x;
            }
          }
        }
      }
    }
  }
}

}  // namespace
