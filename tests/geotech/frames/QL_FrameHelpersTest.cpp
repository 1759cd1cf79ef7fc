// The numeric helpers and the verdict helpers of the frames.
#include "MemVystup.h"
#include "QL_NumSupp.h"
#include "QL_Vystup_Supp.h"
#include "ReportDocument.h"
#include "String_Common.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace velt;

TEST(NumericHelpers, LinearInterpolate) {
  EXPECT_EQ(LinearInterpolate(1, 1, 5, 7, 9), 7);
  EXPECT_EQ(LinearInterpolate(0, 10, 5, 0, 100), 50);
  EXPECT_DOUBLE_EQ(LinearInterpolate(2, 4, 5, 1, 3), 4);  // extrapolates
}

TEST(NumericHelpers, RoundUpToScaleStep) {
  struct Case {
    double x, expected;
  };
  for (const Case& c : {Case{0.05, 0.1}, Case{-3, 4}, Case{500000, 500000}, Case{1, 2}, Case{0, 0.1},
                        Case{399999, 400000}, Case{400000, 400000}, Case{7600, 10000}})
    EXPECT_EQ(RoundUpToScaleStep(c.x), c.expected) << c.x;
}

// A diagram's whole scale: rounded, and any damaged value held within an int without an undefined
// conversion.
TEST(NumericHelpers, WholeScale) {
  struct Case {
    double x;
    std::int32_t expected;
  };
  for (const Case& c : {Case{2.4, 2}, Case{2.5, 3}, Case{-7.6, -8}, Case{0, 0}, Case{-5.49e303, INT32_MIN},
                        Case{1e300, INT32_MAX}, Case{HUGE_VAL, INT32_MAX}, Case{std::nan(""), 0}})
    EXPECT_EQ(WholeScale(c.x), c.expected) << c.x;
}

TEST(NumericHelpers, UtilisationPercent) {
  struct Case {
    double demand, capacity, percent;
    bool satisfied;
  };
  for (const Case& c : {Case{10, 0, 1000, false}, Case{50, 100, 50, true}, Case{100, 100, 100, true},
                        Case{-20, 100, 0, true}, Case{10, -5, 999, false}, Case{-10, -5, 200, false},
                        Case{1e6, 1, 10000, false}, Case{100.000005, 100, 100.000005, true}}) {
    double p = -1;
    bool s = !c.satisfied;
    UtilisationPercent(p, s, c.demand, c.capacity);
    EXPECT_NEAR(p, c.percent, 1e-9) << c.demand << "/" << c.capacity;
    EXPECT_EQ(s, c.satisfied) << c.demand << "/" << c.capacity;
  }
}

TEST(NumericHelpers, SignAndSwap) {
  EXPECT_EQ(Sign(1e-9), 0);
  EXPECT_EQ(Sign(-2e-8), -1);
  EXPECT_EQ(Sign(3), 1);
  double a = 1, b = 2;
  SwapDoubles(a, b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
}

TEST(NumericHelpers, InterpolateTable2D) {
  TTable2DKeys rows, cols;
  TTable2DValues v;
  ClearTable2D(rows, cols, v);
  rows[0] = 0;
  rows[1] = 10;
  rows[2] = 20;
  cols[0] = 1;
  cols[1] = 3;
  // v = row key + 100 column key: linear in both directions.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 2; ++c) v[r][c] = rows[r] + 100 * cols[c];
  std::int32_t cf = -1, rf = -1;
  EXPECT_DOUBLE_EQ(InterpolateTable2D(cf, rf, rows, 2, 3, v, cols, 2, 15), 15 + 200);
  EXPECT_EQ(cf, 0);
  EXPECT_EQ(rf, 0);
  EXPECT_DOUBLE_EQ(InterpolateTable2D(cf, rf, rows, 2, 3, v, cols, 3, 10), 10 + 300);
  EXPECT_DOUBLE_EQ(InterpolateTable2D(cf, rf, rows, 2, 3, v, cols, 2, -5), 0 + 200);
  EXPECT_EQ(rf, 3);
  EXPECT_DOUBLE_EQ(InterpolateTable2D(cf, rf, rows, 2, 3, v, cols, 9, 25), 20 + 300);
  EXPECT_EQ(rf, 4);
  EXPECT_EQ(cf, 2);
  EXPECT_DOUBLE_EQ(InterpolateTable2D(cf, rf, rows, 2, 3, v, cols, 0, 5), 5 + 100);
  EXPECT_EQ(cf, 1);
  // One row and one column: its only value, the flags telling the sides.
  EXPECT_EQ(InterpolateTable2D(cf, rf, rows, 1, 1, v, cols, 7, -1), 100);
  EXPECT_EQ(cf, 2);
  EXPECT_EQ(rf, 3);
  ClearTable2D(rows, cols, v);
  EXPECT_EQ(v[2][1], 0);
  EXPECT_EQ(cols[1], 0);
}

TEST(VerdictHelpers, ShowVerdict) {
  TLabelText verdict, percent{"x", 0};
  ShowVerdict(true, verdict, percent, -1);
  EXPECT_EQ(verdict.Text, "NEPOSOUZENO");
  EXPECT_EQ(verdict.Colour, kVerdictBlue);
  EXPECT_EQ(percent.Text, "");
  ShowVerdict(true, verdict, percent, -0.005);
  EXPECT_EQ(verdict.Text, "VYHOVUJE");
  EXPECT_EQ(verdict.Colour, kVerdictGreen);
  EXPECT_EQ(percent.Text, "");
  ShowVerdict(true, verdict, percent, 0);
  EXPECT_EQ(percent.Text, "(0.0%)");
  ShowVerdict(false, verdict, percent, 87.5);
  EXPECT_EQ(verdict.Text, "NEVYHOVUJE");
  EXPECT_EQ(verdict.Colour, kVerdictRed);
  EXPECT_EQ(percent.Text, "(87.5%)");
  // A failure just over 100 % shows the decimal at which it is over, as the pressure of 39.113 kPa
  // against 39.11 kPa does (100.0077 %); a pass that rounds to 100.0 % stays at one decimal.
  struct Case {
    bool satisfied;
    double u;
    const char* text;
  };
  for (const Case& c : {Case{false, 39.113 / 39.11 * 100, "(100.01%)"}, Case{false, 100.04, "(100.04%)"},
                        Case{false, 100.00002, "(100.00002%)"}, Case{false, 100.06, "(100.1%)"},
                        Case{true, 99.96, "(100.0%)"}, Case{true, 100.000005, "(100.0%)"},
                        Case{false, 1000, "(1000.0%)"}}) {
    ShowVerdict(c.satisfied, verdict, percent, c.u);
    EXPECT_EQ(percent.Text, c.text) << c.u;
  }
  ShowNotComputed(verdict, percent);
  EXPECT_EQ(verdict.Text, "Nepočítám");
  EXPECT_EQ(verdict.Colour, kVerdictRed);
  EXPECT_EQ(percent.Text, "");
}

TEST(VerdictHelpers, ModifiedMark) {
  std::string c = "Program [data.gx]";
  SetModifiedMark(c, true);
  EXPECT_EQ(c, "Program [data.gx*]");
  SetModifiedMark(c, true);
  EXPECT_EQ(c, "Program [data.gx*]");
  SetModifiedMark(c, false);
  EXPECT_EQ(c, "Program [data.gx]");
  SetModifiedMark(c, false);
  EXPECT_EQ(c, "Program [data.gx]");
  std::string plain = "Bez";
  SetModifiedMark(plain, true);
  EXPECT_EQ(plain, "*Bez");
  std::string unit;
  RotationUnitText(unit);
  EXPECT_EQ(unit, "mRad");
}

namespace {
std::string Texts(std::int32_t Id) {
  const auto& t = VystupSuppCzechTexts();
  return t.at(Id - VystupSuppTextBase - 1);
}
}  // namespace

TEST(VerdictHelpers, ReportLineInColour) {
  VystupSuppTextBase = 700;
  SetReportTextLookup(Texts);
  auto doc = report::NewMemVystup();
  SetVerdictText(doc.Get(), "Posouzení na překlopení:", true);
  SetVerdictText(doc.Get(), "Posouzení na posunutí:", false);
  SetReportTextLookup(nullptr);
  std::string text;
  doc->GetText(&text);
  EXPECT_EQ(text, "Posouzení na překlopení: VYHOVUJE\nPosouzení na posunutí: NEVYHOVUJE\n");
  const auto* body = report::BodyOf(doc.Get());
  ASSERT_GE(body->blocks.size(), 2u);
  const auto& first = std::get<report::Line>(body->blocks[0]);
  const auto& second = std::get<report::Line>(body->blocks[1]);
  EXPECT_EQ(first.runs.at(0).style.colour, 0x008000u);
  EXPECT_EQ(second.runs.at(0).style.colour, 0x0000FFu);
  EXPECT_FALSE(second.runs.at(0).style.bold);
}
