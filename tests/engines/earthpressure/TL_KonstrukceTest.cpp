#include "TL_Konstrukce.h"
#include "../../programs/ReaderRoundTrip.h"

#include "ByteFixture.h"
#include "../../support/CzechReportTexts.h"
#include "MemVystup.h"
#include "QL_Units.h"
#include "TLTestSupport.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// An L-shaped cantilever wall (x, depth): stem from (0, 0) down the back to the heel, base 3 m
// wide, toe 1 m in front of the stem's front face.
std::vector<TXYPt> CantileverOutline() {
  return {{0, 0}, {0, 4}, {1.5, 4}, {1.5, 4.5}, {-1.5, 4.5}, {-1.5, 4}, {-0.5, 4}, {-0.5, 0}};
}

TXYPtList List(const std::vector<TXYPt>& points) { return TXYPtList(points); }

TEST(TLKonstrukce, BackFaceAndExtremesOfAnOutline) {
  const TXYPtList outline = List(CantileverOutline());
  auto face = velt::tl::BackFaceFromOutline(outline);
  ASSERT_EQ(face->GetCount(), 4);
  EXPECT_EQ(face->GetPoint(face->GetLastIndex()).X, 1.5);
  EXPECT_EQ(face->GetPoint(face->GetLastIndex()).Y, 4.5);

  const velt::tl::OutlineExtremes e = velt::tl::GetOutlineExtremes(outline);
  EXPECT_EQ(e.Foot.X, -1.5);
  EXPECT_EQ(e.Foot.Y, 4.5);
  EXPECT_EQ(e.Deepest.X, 1.5);
  EXPECT_EQ(e.Width, 3.0);

  TXYPt foot{9, 9};
  ASSERT_TRUE(velt::tl::FootAfterDeepest(outline, foot));
  EXPECT_EQ(foot.X, -1.5);
  EXPECT_EQ(foot.Y, 4.5);
  EXPECT_FALSE(velt::tl::FootAfterDeepest(List({{0, 0}, {0, 3}}), foot));
  EXPECT_EQ(velt::tl::GetOutlineExtremes(TXYPtList()).FootIndex, -1);
}

TEST(TLKonstrukce, KeepsItsShapeThroughTheStream) {
  TTLKonstrukce k;
  k.SetKind(3);
  k.SetObrys(List(CantileverOutline()));
  EXPECT_DOUBLE_EQ(k.H, 4.5);
  k.SetRub(*velt::tl::BackFaceFromOutline(k.GetObrys()));
  TMemoryStream s;
  WriteObject(s, &k, 0);
  s.SetPosition(0);
  auto read = velt::ReadObjectAs<TTLKonstrukce>(s, 0);
  ASSERT_TRUE(read);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  EXPECT_EQ(read->GetKind(), 3);
  EXPECT_EQ(read->H, 4.5);
  EXPECT_EQ(read->GetObrys().GetCount(), 8);
  EXPECT_EQ(read->GetRub().GetCount(), 4);
  EXPECT_NEAR(read->GetObrys().Area(), 0.5 * 4 + 3 * 0.5, 1e-12);
  read->Reset();
  EXPECT_EQ(read->GetKind(), 0);
  EXPECT_EQ(read->GetObrys().GetCount(), 0);
}

TEST(TLKonstrukce, ExtremesOfOutlinesOnEitherSideOfX100) {
  for (double shift : {0.0, 150.0}) {
    SCOPED_TRACE(shift);
    std::vector<TXYPt> points = CantileverOutline();
    for (TXYPt& p : points) p.X += shift;
    const velt::tl::OutlineExtremes e = velt::tl::GetOutlineExtremes(List(points));
    EXPECT_EQ(e.Foot.X, shift - 1.5);
    EXPECT_EQ(e.Foot.Y, 4.5);
    EXPECT_EQ(e.Width, 3.0);
  }
}

TEST(TLKonstrukce, SetKindDerivesHeightAndTheOtherList) {
  TTLKonstrukce k;
  // An outline between the depths 1 and 5: the height counts from the level 0.
  k.SetObrys(List({{0, 1}, {0, 5}, {-1, 5}, {-1, 1}}));
  k.SetKind(0);
  EXPECT_EQ(k.GetKind(), 0);
  EXPECT_EQ(k.H, 5.0);
  ASSERT_EQ(k.GetRub().GetCount(), 2);  // the back face down to the deepest point
  EXPECT_EQ(k.GetRub().GetPoint(k.GetRub().GetLastIndex()).Y, 5.0);
  // Above the level 0 as well: from -2 to 3.
  k.SetObrys(List({{0, -2}, {0, 3}, {-1, 3}, {-1, -2}}));
  k.SetKind(3);
  EXPECT_EQ(k.H, 5.0);

  // A face: its ends give the height and it becomes the outline.
  k.SetRub(List({{0, 0}, {0.5, 4}}));
  k.SetKind(2);
  EXPECT_EQ(k.H, 4.0);
  ASSERT_EQ(k.GetObrys().GetCount(), 2);
  EXPECT_EQ(k.GetObrys().GetPoint(k.GetObrys().GetBaseIndex()).X, 0.0);
  EXPECT_EQ(k.GetObrys().GetPoint(k.GetObrys().GetLastIndex()).X, 0.5);
  EXPECT_EQ(k.GetObrys().GetPoint(k.GetObrys().GetLastIndex()).Y, 4.0);

  // Another kind is only kept.
  k.SetKind(4);
  EXPECT_EQ(k.GetKind(), 4);
  EXPECT_EQ(k.H, 0.0);
  EXPECT_EQ(k.GetObrys().GetCount(), 2);
}

TEST(TLKonstrukce, StepBelowTop) {
  struct Case {
    const char* name;
    std::vector<TXYPt> outline;
    bool exists;
    double width;
    TXYPt step;
  };
  const Case cases[] = {
      // A gravity wall whose base runs 2 m level from the deepest point of its back.
      {"level base", {{0, 0}, {0, 4}, {-2, 4}, {-2, 3.5}, {-1, 0}}, true, 2, {-2, 4}},
      {"level base beyond x = 100", {{200, 0}, {200, 4}, {198, 4}, {198, 3.5}, {199, 0}}, true, 2, {198, 4}},
      // The outline rises again 0.5 mm after the deepest point: no base to speak of.
      {"narrow", {{0, 0}, {0, 4}, {-0.0005, 4}, {-0.0005, 0}}, false, 0.0005, {0, 0}},
      // The segment after the deepest point falls by more than 0.001.
      {"falls at once", {{0, 0}, {0, 4}, {-1, 3}, {-1, 0}}, false, 1, {0, 0}},
      {"a single point", {{0, 4}}, false, 0, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TTLKonstrukce k;
    k.SetObrys(List(c.outline));
    double width = -1, depth = -1;
    TXYPt step{9, 9}, cross{9, 9};
    EXPECT_EQ(k.StepBelowTop(width, step, cross, depth), c.exists);
    EXPECT_NEAR(width, c.width, 1e-12);
    EXPECT_EQ(step.X, c.step.X);
    EXPECT_EQ(step.Y, c.step.Y);
    // Nothing of the outline lies below its deepest level: the vertical meets it only there.
    EXPECT_EQ(depth, 0.0);
    if (!c.exists) {
      EXPECT_EQ(cross.X, 0.0);
      EXPECT_EQ(cross.Y, 0.0);
    }
  }
}

class TLKonstrukceReport : public testing::Test {
 protected:
  void SetUp() override {
    velt::QLUnitsInit();
    reporttest::InstallCzechTexts({{&KonstrukceTextBase, &KonstrukceCzechTexts()}});
  }
  void TearDown() override {
    reporttest::RemoveCzechTexts();
    velt::QLUnitsExit();
  }
  std::vector<std::string> Report(TTLKonstrukce& k) {
    auto out = velt::report::CoVeltMemVystup::Create();
    EXPECT_EQ(k.WriteVypis(out.Get(), 0), velt::com::S_OK);
    return tltest::Lines(out.Get());
  }
};

TEST_F(TLKonstrukceReport, OutlineTableOriginAndVolume) {
  TTLKonstrukce k;
  // A trapezoid 1 m wide at the top, 2 m at the foot, 3 m high, with its corner entered twice:
  // (1 + 2) / 2 * 3 = 4.5 m3 per metre.
  k.SetObrys(List({{0, 0}, {0, 3}, {0, 3}, {-2, 3}, {-1, 0}}));
  k.SetKind(0);
  const std::vector<std::string> table = {
      "Geometrie konstrukce",
      "Číslo |Pořadnice |Hloubka",
      "bodu. | X [m]  |  Z [m]  ",
      "1   |0.00  |0.00 ",
      "2   |0.00  |3.00 ",
      "3   |-2.00  |3.00 ",
      "4   |-1.00  |0.00 ",
      "",
  };
  std::vector<std::string> expected = table;
  expected.insert(expected.end(),
                  {"Počátek [0,0] je v nejhořejším pravém bodu zdi.", "Objem zdi na 1bm = 4.50 m3/m.", ""});
  EXPECT_EQ(Report(k), expected);

  k.SetKind(1);
  expected = table;
  expected.push_back("");
  EXPECT_EQ(Report(k), expected);

  // A face: the origin at its top point, no volume.
  k.SetRub(List({{0, 0}, {0, 4}}));
  k.SetKind(2);
  const std::vector<std::string> face = {"Geometrie konstrukce", "Číslo |Pořadnice |Hloubka",
                                         "bodu. | X [m]  |  Z [m]  ", "1   |0.00  |0.00 ",
                                         "2   |0.00  |4.00 ", "",
                                         "Počátek [0,0] je v nejhořejším bodu konstrukce.", ""};
  EXPECT_EQ(Report(k), face);
  EXPECT_EQ(k.WriteVypis(nullptr, 0), velt::com::S_OK);
  std::string title;
  EXPECT_EQ(k.GetTitle(&title), velt::com::S_OK);
  EXPECT_EQ(title, "Geometrie konstrukce");
}

TEST(TLKonstrukce, StreamLayoutWithTheLeadingValueAndTheReportFlag) {
  TTLKonstrukce k;
  k.IntValue = 7;
  k.Tisknout = false;
  k.SetObrys(List({{0, 0}, {0, 2}, {-1, 2}}));
  k.SetKind(1);
  TMemoryStream s;
  WriteObject(s, &k, 0);

  // Class name, the base level's version 0 and this level's version 0, the value, the kind, the
  // two lists, the height and the flag.
  TMemoryStream expected;
  WriteString(expected, "TTLKonstrukce");
  WriteInteger(expected, 0);
  WriteInteger(expected, 0);
  WriteInteger(expected, 7);
  WriteInteger(expected, 1);
  WriteObject(expected, &k.GetObrys(), 0);
  WriteObject(expected, &k.GetRub(), 0);
  WriteDouble(expected, 2.0);
  WriteBoolean(expected, false);
  EXPECT_EQ(Contents(s), Contents(expected));

  s.SetPosition(0);
  auto read = velt::ReadObjectAs<TTLKonstrukce>(s, 0);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->IntValue, 7);
  EXPECT_FALSE(read->Tisknout);
  EXPECT_EQ(read->GetKind(), 1);
  EXPECT_EQ(read->H, 2.0);

  // The kinds the computation takes read back; any other is refused when read.
  for (std::int32_t kind : {-1, 0, 2, 3, 4, 7}) {
    TTLKonstrukce other;
    other.SetObrys(List({{0, 0}, {0, 2}, {-1, 2}}));
    other.SetKind(kind);
    TMemoryStream stream;
    WriteObject(stream, &other, 0);
    stream.SetPosition(0);
    if (kind >= 0 && kind <= 3) {
      EXPECT_EQ(velt::ReadObjectAs<TTLKonstrukce>(stream, 0)->GetKind(), kind);
    } else {
      EXPECT_THROW(velt::ReadObjectAs<TTLKonstrukce>(stream, 0), EReadError) << kind;
    }
  }

  // A point of the outline or the back, and the height, lie where a length can (within 10^5 m):
  // one beyond, no number among them, is refused when read.
  for (double v : {std::nan(""), HUGE_VAL, 1e300, -1.01e5, 1.01e5}) {
    for (int where = 0; where < 3; ++where) {
      TTLKonstrukce other;
      other.SetObrys(List({{0, 0}, {0, where == 0 ? v : 2.0}, {-1, 2}}));
      other.SetRub(List({{0, 0}, {where == 1 ? v : 0.0, 2}}));
      other.H = where == 2 ? v : 2.0;
      TMemoryStream stream;
      WriteObject(stream, &other, 0);
      stream.SetPosition(0);
      EXPECT_THROW(velt::ReadObjectAs<TTLKonstrukce>(stream, 0), EReadError) << v << " " << where;
    }
  }

  // A new record counts its points from 1 and is printed.
  TTLKonstrukce fresh;
  EXPECT_EQ(fresh.GetObrys().GetBaseIndex(), 1);
  EXPECT_EQ(fresh.GetRub().GetBaseIndex(), 1);
  EXPECT_TRUE(fresh.Tisknout);
}

}  // namespace

// A structure is of one of the four kinds the computation takes.
TEST(TLKonstrukce, TheKindIsOneOfThoseTheComputationTakes) {
  velt::test::TReaderField kind = velt::test::StoredField<TTLKonstrukce>("druh stavby", {0, 3}, 1, [](TTLKonstrukce& k, double v) {
    k.SetObrys(List(CantileverOutline()));
    k.SetRub(*velt::tl::BackFaceFromOutline(k.GetObrys()));
    k.SetKind(velt::test::StoredWhole(v));
  });
  kind.Store = velt::test::TFieldStore::Integer;
  velt::test::ExpectReaderBounds({kind});
}
