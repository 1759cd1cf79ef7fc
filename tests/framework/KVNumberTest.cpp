/*
 * Checks the format and range attributes of numbers, the interfaces handed out for them and a few
 * number-to-text helpers. Setters compare first and fire OnChange only for a new value; Places
 * also passes its value to the attached edit as the length limit. An adapter from
 * GetFloatFormatIntf writes through the same setters and turns exceptions into failure codes. In
 * the other direction, a failure code from an outside format is raised as ComError.
 */
#include "KVNumber.h"

#include "FormatObjects.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <stdexcept>
#include <vector>

using velt::com::ComPtr;
using velt::com::HRESULT;

namespace {

// Keeps the last length limit an attribute passed on and counts the calls, so a test can also see
// that none came.
class RecordingEdit : public velt::AttrOwnerEdit {
 public:
  void SetMaxLength(std::int32_t length) override {
    maxLength = length;
    ++calls;
  }
  std::int32_t maxLength = -1;
  int calls = 0;
};

TEST(KVNumber, DefaultFloatFormatTexts) {
  TFloatFormatAttr attr;
  // False fills the text with blanks on the left up to Places, 11 by default; true gives the bare
  // text.
  EXPECT_EQ(FormatFloatByAttr(&attr, false, 12.3456), "     12.346");
  EXPECT_EQ(FormatFloatByAttr(&attr, false, 1234567.89), "1234567.890");
  // 123456789.000 would take 13 characters, more than the 11 places, so the exponent form is used.
  EXPECT_EQ(FormatFloatByAttr(&attr, false, 123456789.0), " 1.2346E+08");
  // The minus sign counts as well: -1234567.890 has 12 characters, while the same number without
  // it just fits.
  EXPECT_EQ(FormatFloatByAttr(&attr, false, -1234567.89), "-1.2346E+06");
  EXPECT_EQ(FormatFloatByAttr(&attr, true, 0.0004), "0.000");
  // A value that rounds to zero loses its minus sign.
  EXPECT_EQ(FormatFloatByAttr(&attr, true, -0.0004), "0.000");
  EXPECT_EQ(FormatFloatByAttr(&attr, true, 0.0005), "0.001");
  EXPECT_EQ(FormatFloatByAttr(&attr, true, UnsetDouble()), "");
}

TEST(KVNumber, FixedLengthIntegers) {
  TIntFormatAttr attr;
  EXPECT_EQ(attr.Places(), 5);
  attr.SetPlaces(4);
  attr.SetFixedLength(true);
  EXPECT_EQ(FormatIntByAttr(5, &attr, 10), "0005");
  // Only non-negative numbers get leading zeros here: -5 stays two characters long at four places.
  EXPECT_EQ(FormatIntByAttr(-5, &attr, 10), "-5");
  EXPECT_EQ(FormatIntByAttr(UnsetInt(), &attr, 10), "");
}

TEST(KVNumber, SettersFireOnlyOnChangeAndPlacesSetsTheEditLength) {
  TFloatFormatAttr attr;
  RecordingEdit edit;
  attr.SetEdit(&edit);
  int changes = 0;
  TEditAttr* sender = nullptr;
  attr.OnChange = [&](TEditAttr* s) {
    ++changes;
    sender = s;
  };
  // These four values are the defaults, so none of the calls is a change and the edit hears
  // nothing.
  attr.SetPlaces(11);
  attr.SetDecPlaces(3);
  attr.SetExpSigned(true);
  attr.SetAbsMin(0.0);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(edit.calls, 0);

  attr.SetPlaces(8);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(sender, &attr);
  EXPECT_EQ(edit.maxLength, 8);
  attr.SetDecPlaces(2);
  attr.SetExpAlways(true);
  // One for Places, one for DecPlaces, one for ExpAlways.
  EXPECT_EQ(changes, 3);

  TFloatRangeAttr range;
  int rangeChanges = 0;
  range.OnChange = [&](TEditAttr*) { ++rangeChanges; };
  // The default minimum, and below it the default AllowEmpty: both pass silently. Only the new
  // minimum and IncludeZero count, which makes two.
  range.SetMin(-1e99);
  range.SetAllowEmpty(false);
  range.SetMin(0.0);
  range.SetIncludeZero(false);
  EXPECT_EQ(rangeChanges, 2);
}

TEST(KVNumber, RangeDefaults) {
  TTextRangeAttr text;
  TIntRangeAttr ints;
  TFloatRangeAttr floats;
  EXPECT_TRUE(text.AllowEmpty());
  EXPECT_FALSE(ints.AllowEmpty());
  EXPECT_FALSE(floats.AllowEmpty());
  // One above the smallest 32-bit integer, so the range is symmetric about zero.
  EXPECT_EQ(ints.Min(), -2147483647);
  EXPECT_EQ(ints.Max(), 2147483647);
  EXPECT_EQ(floats.Min(), -1e99);
  EXPECT_EQ(floats.Max(), 1e99);
  EXPECT_TRUE(floats.IncludeMin() && floats.IncludeMax() && floats.IncludeZero());
}

TEST(KVNumber, AssignCopiesTheSharedLevelsAndEndsWithOneChange) {
  TIntFormatAttr from;
  from.SetPlaces(7);
  from.SetFixedLength(true);
  // An integer and a float format share only the level that holds Places. DecPlaces has no
  // counterpart in the source and keeps its 5.
  TFloatFormatAttr to;
  to.SetDecPlaces(5);
  std::vector<std::int32_t> placesSeen;
  // The cast holds because this handler is set on a TFloatFormatAttr only.
  to.OnChange = [&](TEditAttr* s) { placesSeen.push_back(static_cast<TFloatFormatAttr*>(s)->Places()); };
  to.Assign(&from);
  EXPECT_EQ(to.Places(), 7);
  EXPECT_EQ(to.DecPlaces(), 5);
  // Once from the Places setter, once at the end of the float level.
  EXPECT_EQ(placesSeen, (std::vector<std::int32_t>{7, 7}));

  TFloatFormatAttr source;
  source.SetPlaces(9);
  source.SetAbsMin(0.01);
  source.SetDecPlaces(4);
  source.SetExpPlaces(3);
  source.SetExpSigned(false);
  source.SetExpAlways(true);
  TFloatFormatAttr copy;
  int changes = 0;
  copy.OnChange = [&](TEditAttr*) { ++changes; };
  copy.Assign(&source);
  EXPECT_EQ(copy.Places(), 9);
  EXPECT_EQ(copy.AbsMin(), 0.01);
  EXPECT_EQ(copy.DecPlaces(), 4);
  EXPECT_EQ(copy.ExpPlaces(), 3);
  EXPECT_FALSE(copy.ExpSigned());
  EXPECT_TRUE(copy.ExpAlways());
  // Places fires through its setter; the other fields, though several differ, share the one change
  // at the end.
  EXPECT_EQ(changes, 2);

  TIntRangeAttr ir;
  ir.SetMin(1);
  ir.SetIncludeZero(false);
  TIntRangeAttr ir2;
  ir2.Assign(&ir);
  EXPECT_EQ(ir2.Min(), 1);
  EXPECT_FALSE(ir2.IncludeZero());
  ir2.Assign(nullptr);  // no source is refused
}

TEST(KVNumber, AdapterWritesThroughTheAttribute) {
  TFloatFormatAttr attr;
  RecordingEdit edit;
  attr.SetEdit(&edit);
  int changes = 0;
  attr.OnChange = [&](TEditAttr*) { ++changes; };
  ComPtr<velt::format::IFloatFormatAttr> intf = GetFloatFormatIntf(&attr);
  ASSERT_TRUE(intf);
  // Asking twice gives the same object, so callers may compare interfaces by pointer.
  EXPECT_EQ(GetFloatFormatIntf(&attr).Get(), intf.Get());  // one adapter per attribute

  EXPECT_EQ(intf->set_DecPlaces(1), velt::com::S_OK);
  EXPECT_EQ(intf->set_ExpAlways(velt::format::VARIANT_TRUE), velt::com::S_OK);
  EXPECT_EQ(intf->set_Places(6), velt::com::S_OK);
  EXPECT_EQ(attr.DecPlaces(), 1);
  EXPECT_TRUE(attr.ExpAlways());
  EXPECT_EQ(edit.maxLength, 6);
  // Each of the three writes went through a setter, just as if the attribute had been changed
  // directly.
  EXPECT_EQ(changes, 3);

  std::int32_t dec = 0;
  EXPECT_EQ(intf->get_DecPlaces(&dec), velt::com::S_OK);
  EXPECT_EQ(dec, 1);
  EXPECT_EQ(GetFloatFormatIntf(nullptr).Get(), nullptr);
}

TEST(KVNumber, AdapterOutlivingItsAttributeAnswersFailure) {
  // Lives longer than the attribute in the inner block: the pointer keeps the adapter alive, not
  // the attribute behind it.
  ComPtr<velt::format::IFloatFormatAttr> intf;
  {
    TFloatFormatAttr attr;
    intf = GetFloatFormatIntf(&attr);
  }
  std::int32_t places = 0;
  EXPECT_TRUE(velt::com::FAILED(intf->get_Places(&places)));
  EXPECT_TRUE(velt::com::FAILED(intf->set_Places(3)));
}

TEST(KVNumber, AdapterTurnsAnExceptionOfTheChangeIntoAFailure) {
  TIntFormatAttr attr;
  // The setter calls this handler, so the exception starts inside the interface call; the caller
  // must get it as a result code.
  attr.OnChange = [](TEditAttr*) { throw std::runtime_error("refused"); };
  auto intf = GetIntFormatIntf(&attr);
  EXPECT_EQ(intf->set_FixedLength(velt::format::VARIANT_TRUE), velt::com::E_UNEXPECTED);
}

// A format whose DecPlaces getter fails, as an outside component's may.
class FailingFormat final
    : public velt::com::ComObject<FailingFormat, velt::format::IFloatFormatAttr> {
 public:
  HRESULT get_Places(std::int32_t* v) override { return *v = 8, velt::com::S_OK; }
  HRESULT set_Places(std::int32_t) override { return velt::com::S_OK; }
  HRESULT get_AbsMin(double* v) override { return *v = 0.5, velt::com::S_OK; }
  HRESULT set_AbsMin(double) override { return velt::com::S_OK; }
  // Fails after Places and AbsMin could be read, which lets a test see how far a reader got.
  HRESULT get_DecPlaces(std::int32_t*) override { return velt::com::E_FAIL; }
  HRESULT set_DecPlaces(std::int32_t) override { return velt::com::S_OK; }
  HRESULT get_ExpPlaces(std::int32_t* v) override { return *v = 2, velt::com::S_OK; }
  HRESULT set_ExpPlaces(std::int32_t) override { return velt::com::S_OK; }
  HRESULT get_ExpSigned(velt::format::VARIANT_BOOL* v) override { return *v = 0, velt::com::S_OK; }
  HRESULT set_ExpSigned(velt::format::VARIANT_BOOL) override { return velt::com::S_OK; }
  HRESULT get_ExpAlways(velt::format::VARIANT_BOOL* v) override { return *v = 0, velt::com::S_OK; }
  HRESULT set_ExpAlways(velt::format::VARIANT_BOOL) override { return velt::com::S_OK; }
};

TEST(KVNumber, FailingOutsideFormatRaises) {
  ComPtr<velt::format::IFloatFormatAttr> bad(new FailingFormat);
  try {
    FormatFloatValue(bad.Get(), true, 1.0);
    FAIL() << "no exception";
  } catch (const velt::com::ComError& e) {
    // The exception carries the code the getter returned.
    EXPECT_EQ(e.Code(), velt::com::E_FAIL);
  }
  // AssignFromIntf sets what it read before the failing getter, then raises.
  TFloatFormatAttr attr;
  EXPECT_THROW(attr.AssignFromIntf(bad.Get()), velt::com::ComError);
  EXPECT_EQ(attr.Places(), 8);
  EXPECT_EQ(attr.AbsMin(), 0.5);
  // Still the default 3: the failing getter's value never reached the attribute.
  EXPECT_EQ(attr.DecPlaces(), 3);
}

TEST(KVNumber, AssignFromIntfCopiesAnOutsideFormat) {
  velt::format::FloatFormatValues v;
  v.Places = 9;
  v.AbsMin = 1e-6;
  v.DecPlaces = 4;
  v.ExpPlaces = 1;
  v.ExpSigned = false;
  v.ExpAlways = true;
  auto outside = velt::format::CreateFloatFormat(v);
  TFloatFormatAttr attr;
  attr.AssignFromIntf(outside.Get());
  // A null source changes nothing: the comparison below still finds the outside format's values.
  attr.AssignFromIntf(nullptr);
  EXPECT_EQ(velt::format::ReadFloatFormat(GetFloatFormatIntf(&attr).Get()), v);
}

TEST(KVNumber, DefaultFloatFormatOfItsOwn) {
  auto fmt = NewDefaultFloatFormat();
  EXPECT_EQ(velt::format::ReadFloatFormat(fmt.Get()), velt::format::FloatFormatValues{});
  EXPECT_EQ(fmt->set_DecPlaces(1), velt::com::S_OK);
  // 2.25 is exact in binary, so this is a true tie; it goes up to 2.3, not to the even 2.2.
  EXPECT_EQ(FormatFloatValue(fmt.Get(), true, 2.25), "2.3");
}

TEST(KVNumber, RoundToFormatKeepsWhatTheUserSees) {
  auto fmt = velt::format::CreateFloatFormat();
  double x = 1.23456;
  RoundToFormat(x, fmt.Get());
  EXPECT_EQ(x, 1.235);
  x = 123456789.0;
  RoundToFormat(x, fmt.Get());
  // The number is too long for 11 places and is shown as 1.2346E+08, so digits beyond that text
  // are dropped from the value too.
  EXPECT_EQ(x, 1.2346e8);
  x = -0.0004;
  RoundToFormat(x, fmt.Get());
  // This comparison also accepts a negative zero; it says nothing about the sign.
  EXPECT_EQ(x, 0.0);
  x = UnsetDouble();
  // An unset value has no text to round to. It is refused, and the variable stays unset.
  EXPECT_THROW(RoundToFormat(x, fmt.Get()), std::invalid_argument);
  EXPECT_TRUE(IsUnsetDouble(x));
}

TEST(KVNumber, SmallTextHelpers) {
  EXPECT_EQ(IntToBinStr(5, 16), "0000000000000101");
  // The second argument is a minimum width and never cuts: 101 needs three digits and gets them.
  EXPECT_EQ(IntToBinStr(5, 1), "101");
  EXPECT_EQ(IntToBinStr(0, 1), "0");
  // A negative number is written as its 32-bit two's complement, which is longer than the 16 asked
  // for.
  EXPECT_EQ(IntToBinStr(-1, 16), std::string(32, '1'));
  EXPECT_EQ(IntToStrW(42, 5), "   42");
  EXPECT_EQ(IntToStrW(-123456, 3), "-123456");
  EXPECT_EQ(FloatToStrWD(8, 2, false, 3.14159), "    3.14");
  EXPECT_EQ(FloatToStrWD(2, 2, false, -1234.5), "-1234.50");
  // True leaves out the padding, so the width of 8 has no effect. 0.125 is an exact tie and goes
  // up.
  EXPECT_EQ(FloatToStrWD(8, 2, true, 0.125), "0.13");
}

}  // namespace
