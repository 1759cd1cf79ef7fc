/*
 * Runs the style functions on a document that logs each call and compares the log with the
 * expected sequence. A style sets paragraph, size, colour and weight, writes its line and then
 * returns to normal text through the five calls of kReset; lists and marked lines take a shorter
 * path without that reset. Sizes depend on the screen density, which is shared state set by
 * SetOutputScreenDpi.
 */
#include "OutputStyles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using velt::com::HRESULT;
using velt::com::S_OK;

// Records every call in order.
class RecordingDocument {
 public:
  HRESULT WriteText(const char* t) { return Log("text " + std::string(t)); }
  HRESULT WriteLine(const char* t) { return Log("line " + std::string(t)); }
  HRESULT BeginList() { return Log("list"); }
  HRESULT EndList() { return Log("/list"); }
  HRESULT BeginListItem() { return Log("item"); }
  HRESULT EndListItem() { return Log("/item"); }
  HRESULT SetBold(bool on) { return Log(on ? "bold" : "regular"); }
  HRESULT SetFontSize(std::int32_t n) { return Log("size " + std::to_string(n)); }
  HRESULT SetTextColor(std::int32_t c) { return Log("colour " + std::to_string(c)); }
  HRESULT SetParagraph(bool on) {
    // The call is logged before the result is chosen, so a failing call still shows in the log.
    calls.push_back(on ? "paragraph" : "no paragraph");
    return failParagraph ? velt::com::E_FAIL : S_OK;
  }
  // A null name is accepted and logged as face nil, which the reset sequence expects.
  HRESULT SetFontName(const char* name) { return Log(name ? name : "face nil"); }

  std::vector<std::string> calls;
  bool failParagraph = false;

 private:
  HRESULT Log(std::string s) {
    calls.push_back(std::move(s));
    return S_OK;
  }
};

const std::vector<std::string> kReset = {"size 10", "colour 0", "regular", "face nil",
                                         "no paragraph"};

std::vector<std::string> Then(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class DpiScope : public ::testing::Test {
 protected:
  // Runs after a failed test too, so a changed density does not leak into later tests.
  void TearDown() override { velt::SetOutputScreenDpi(96); }
};

TEST_F(DpiScope, StylesOfTheTable) {
  RecordingDocument d;
  WriteOutputTitle(&d, "Výpočet");
  EXPECT_EQ(d.calls, Then({"paragraph", "size 13", "colour 16711680", "bold", "line Výpočet"}, kReset));
  d.calls.clear();
  WriteOutputHeading(&d, "H");
  EXPECT_EQ(d.calls, Then({"paragraph", "size 11", "colour 16711680", "bold", "line H"}, kReset));
  d.calls.clear();
  WriteOutputWarning(&d, "W");
  EXPECT_EQ(d.calls, Then({"no paragraph", "size 10", "colour 255", "regular", "line W"}, kReset));
  d.calls.clear();
  WriteOutputSatisfied(&d, "S");
  EXPECT_EQ(d.calls, Then({"no paragraph", "size 10", "colour 32768", "regular", "line S"}, kReset));
}

TEST_F(DpiScope, BothSubheadingsAreTheSame) {
  RecordingDocument a, b;
  WriteOutputSubheading(&a, "x");
  WriteOutputSubheading2(&b, "x");
  EXPECT_EQ(a.calls, b.calls);
  // Index 3 is the weight, after paragraph, size and colour.
  EXPECT_EQ(a.calls[3], "regular");
}

TEST_F(DpiScope, SizesFollowTheScreenDensity) {
  velt::SetOutputScreenDpi(120);
  RecordingDocument d;
  WriteOutputTitle(&d, "T");
  EXPECT_EQ(d.calls[1], "size 10");  // 13 × 96 div 120
  d.calls.clear();
  WriteOutputHeading(&d, "H");
  // 11 * 96 / 120 is 8.8 and the fraction is dropped.
  EXPECT_EQ(d.calls[1], "size 8");
  EXPECT_EQ(d.calls[5], "size 8");  // the normal text after it
  // A density of 0 leaves sizes unscaled: 10 stays 10.
  velt::SetOutputScreenDpi(0);
  EXPECT_EQ(velt::ScaledOutputSize(10), 10);
}

TEST(OutputStyles, ListBlockAndMarkedLine) {
  RecordingDocument d;
  WriteOutputLines(&d, 0, 255, {"a"});
  // A count of 0 still opens and closes the list.
  EXPECT_EQ(d.calls, (std::vector<std::string>{"list", "/list"}));
  d.calls.clear();
  WriteOutputLines(&d, 5, 255, {"a", "b"});  // no more lines than there are
  EXPECT_EQ(d.calls, (std::vector<std::string>{"list", "item", "colour 255", "text a", "/item",
                                               "item", "colour 255", "text b", "/item", "/list"}));
  d.calls.clear();
  WriteOutputMarkedLine(&d, "m");
  EXPECT_EQ(d.calls, (std::vector<std::string>{"paragraph", "line m", "no paragraph"}));
}

TEST(OutputStyles, FailureOfTheResetRaises) {
  RecordingDocument d;
  d.failParagraph = true;
  // SetParagraph fails on every call: a heading turns that into ComError, while a marked line
  // raises nothing.
  EXPECT_THROW(WriteOutputHeading(&d, "H"), velt::com::ComError);
  EXPECT_NO_THROW(WriteOutputMarkedLine(&d, "m"));
}

}  // namespace
