// The stored dimension records against hand-built bytes, and the dimensioning object's lines,
// ticks, texts and geometry on worlds with both axis directions, checked against positions worked
// out from the construction (1 mm of paper is 10 world units in these worlds).

#include "ByteFixture.h"
#include "GraphicsTestUtil.h"
#include "VKota.h"
#include "WRStream.h"

#include <QDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace velt {
namespace {

// --- Stored records -------------------------------------------------------------------------------

Bytes KotaBytes(std::int32_t MarkLineSize, std::uint8_t MarkLine, const std::string& Text) {
  Bytes b;
  b.str("TKTKota").i32(0).i32(0);
  b.f64(1.5).f64(-2.25).f64(10).f64(20);
  b.str(Text).f64(3.75).i32(7).i32(MarkLineSize).u8(MarkLine).i32(-8).i32(9);
  return b;
}

TEST(KTKota, StoresTheHandBuiltBytesAndReadsThemBack) {
  for (const std::uint8_t marks : {0, 1, 2, 3}) {
    for (const std::string text : {"", "h = 2,5"}) {
      TKTKota k;
      k.Pt1 = TXYPt{1.5, -2.25};
      k.Pt2 = TXYPt{10, 20};
      k.Text = text;
      k.Value = 3.75;
      k.Param1 = 7;
      k.MarkLine = marks;
      k.Param2 = -8;
      k.Param3 = 9;
      TMemoryStream s;
      WriteObject(s, &k, 0);
      EXPECT_EQ(Contents(s), KotaBytes(1, marks, text).data) << int(marks) << " '" << text << "'";

      s.SetPosition(0);
      const auto r = ReadObjectAs<TKTKota>(s, 0);
      ASSERT_NE(r, nullptr);
      EXPECT_TRUE(r->Pt1 == k.Pt1 && r->Pt2 == k.Pt2);
      EXPECT_EQ(r->Text, text);
      EXPECT_EQ(r->Value, 3.75);
      EXPECT_EQ(r->MarkLine, marks);
      EXPECT_EQ(r->Param1, 7);
      EXPECT_EQ(r->Param2, -8);
      EXPECT_EQ(r->Param3, 9);
    }
  }
}

TEST(KTKota, RefusesAMarkLineSizeOtherThanOneAndANewerVersion) {
  TMemoryStream s;
  for (const std::int32_t size : {0, 2, 4}) {
    Fill(s, KotaBytes(size, 3, "x"));
    try {
      ReadObject(s, 0);
      ADD_FAILURE() << size;
    } catch (const EVeltException& e) {
      EXPECT_NE(std::string(e.what()).find("VKota (1): Chyba TKTKota.Load: 1"), std::string::npos) << e.what();
    }
  }
  Bytes newer;
  newer.str("TKTKota").i32(0).i32(1);
  Fill(s, newer);
  EXPECT_THROW(ReadObject(s, 0), EVeltNovejsiVerzeDat);
}

TEST(KTKota, ReadsTheOlderGenerationsExtendedReals) {
  // 1.5 and 2.0 as 10-byte extended values: significand with its integer bit, then the exponent.
  const std::initializer_list<int> onePointFive = {0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x3F};
  const std::initializer_list<int> two = {0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0x40};
  Bytes b;
  b.str("TKTKota").i32(0).i32(0).hex(onePointFive).hex(two).hex(two).hex(onePointFive);
  b.str("").hex(two).i32(0).i32(1).u8(2).i32(0).i32(0);
  TMemoryStream s;
  Fill(s, b);
  RealsAreDoubles = false;
  const auto k = ReadObjectAs<TKTKota>(s, 0);
  RealsAreDoubles = true;
  EXPECT_TRUE(k->Pt1 == (TXYPt{1.5, 2}) && k->Pt2 == (TXYPt{2, 1.5}));
  EXPECT_EQ(k->Value, 2);
  EXPECT_EQ(k->MarkLine, 2);
}

TEST(KTKacena, StoresTheHandBuiltBytesAndReadsThemBack) {
  TKTKacena k;
  k.Pt = TXYPt{-1, 4.5};
  k.Value = 312.25;
  k.Text = "+312,25";
  k.Param = 2;
  TMemoryStream s;
  WriteObject(s, &k, 0);
  Bytes b;
  b.str("TKTKacena").i32(0).i32(0).f64(-1).f64(4.5).f64(312.25).str("+312,25").i32(2);
  EXPECT_EQ(Contents(s), b.data);
  s.SetPosition(0);
  const auto r = ReadObjectAs<TKTKacena>(s, 0);
  EXPECT_TRUE(r->Pt == k.Pt);
  EXPECT_EQ(r->Value, 312.25);
  EXPECT_EQ(r->Text, "+312,25");
  EXPECT_EQ(r->Param, 2);
}

// --- Dimensioning ---------------------------------------------------------------------------------

// A world that records what it is asked to draw, resolved to world points.
class RecordingWorld : public TWorld {
 public:
  using TWorld::TWorld;
  struct Seg {
    TXYPt A, B;
  };
  std::vector<Seg> lines;
  std::vector<std::string> texts;
  std::vector<TXYPt> anchors;
  int polygons = 0;
  int arcs = 0;
  TXYPt arcStart{}, arcEnd{};

  void Line(std::uint8_t, const TWorldPt& A, const TWorldPt& B, bool) override {
    lines.push_back({ResolveWorldPt(A), ResolveWorldPt(B)});
  }
  void Text(const TWorldPt& P, const std::string& S, bool) override {
    texts.push_back(S);
    anchors.push_back(ResolveWorldPt(P));
  }
  void Polygon(std::uint8_t, const TXYPtRelList&, bool) override { ++polygons; }
  void CircleArc(std::uint8_t, const TWorldPt&, const TWorldCoord&, const TWorldPt& S, const TWorldPt& T,
                 bool) override {
    ++arcs;
    arcStart = ResolveWorldPt(S);
    arcEnd = ResolveWorldPt(T);
  }
  int Drawn() const { return static_cast<int>(lines.size() + texts.size()) + polygons + arcs; }
};

using RecImage = test::ImageWorldOf<RecordingWorld>;

// 1 world unit a pixel of 0.1 mm; AxisModeA 0 is y upward, 1 y downward.
template <class W>
void Map(W& d, std::int32_t AxisModeA) {
  d.world->SetMapping(TXYPt{0, 0}, 0.1, AxisModeA, 0);
}

constexpr double kDeg = 3.14159265358979323846 / 180;

// The suite's usual settings: 6 mm offset, 0.5 mm text distance, 1 mm gap, 2 mm overshoot.
void SuiteAttr(TKotovani& K) {
  TDimensionAttr a;
  K.AssignAttr(a);
}

bool Near(TXYPt A, TXYPt B, double Tol = 1e-9) { return std::fabs(A.X - B.X) < Tol && std::fabs(A.Y - B.Y) < Tol; }

bool IsZero(const TWorldPt& P) {
  return P.World.X == 0 && P.World.Y == 0 && P.Pixels.X == 0 && P.Pixels.Y == 0 && P.Paper.X == 0 &&
         P.Paper.Y == 0;
}
bool IsZero(const TDimensionGeometry& G) {
  bool z = IsZero(G.LineStart) && IsZero(G.LineEnd) && G.TextCentre.X == 0 && G.TextCentre.Y == 0;
  for (const TWorldPt& p : G.TextBox) z = z && IsZero(p);
  const TWorldRect& r = G.TextRect;
  return z && r.World.X1 == 0 && r.World.X2 == 0 && r.Paper.X1 == 0 && r.Paper.Y2 == 0 && r.Pixels.X1 == 0;
}

TEST(Kotovani, AlignedTextTurnsToReadFromLeftToRight) {
  struct Case {
    int axisMode;
    TXYPt p2;
    double textAngle;
  };
  // Y upward: directions in (90, 180) and [180, 270] are turned; y downward: [90, 180) and
  // [180, 270).
  const double c30 = 100 * std::cos(30 * kDeg), s30 = 50;
  const Case cases[] = {{0, {100, 0}, 0},       {0, {100, 100}, 45},  {0, {0, 100}, 90},     {0, {-100, 100}, 315},
                        {0, {-100, 0}, 0},      {0, {-100, -100}, 45}, {0, {0, -100}, 90},   {0, {s30, -c30}, 300},
                        {1, {0, 100}, 270},     {1, {-100, 100}, 315}, {1, {-100, 0}, 0},    {1, {-s30, -c30}, 60},
                        {1, {0, -100}, 270},    {1, {100, -100}, 315}};
  for (const Case& c : cases) {
    RecImage d(50, 50);
    Map(d, c.axisMode);
    TGDEDimension k;
    SuiteAttr(k);
    k.SetWorld(d.world.get());
    TDimensionGeometry g;
    k.DrawDimension(TXYPt{0, 0}, c.p2, "", 1, 0, true, g);
    double got = d.world->GetTextAngle() / kDeg;
    if (got < -1e-9) got += 360;
    EXPECT_NEAR(got, c.textAngle, 1e-9) << c.axisMode << " " << c.p2;
  }
}

TEST(Kotovani, AlignedDimensionLinesTicksAndText) {
  RecImage d(50, 50);
  Map(d, 0);
  ASSERT_NEAR(d.world->MMToWorld(1), 10, 1e-12);
  TKotovani k;
  SuiteAttr(k);
  k.Attr.MarkLine = MarkLineBit(mlBegin);
  k.SetWorld(d.world.get());
  TDimensionGeometry g;
  k.DrawDimension(TXYPt{0, 0}, TXYPt{100, 0}, "", 1, 0, true, g);
  // The dimension line 6 mm above the points; one extension line from 1 mm above P1 to 2 mm past
  // the line; a 45-degree tick of half length 2 mm at each end.
  ASSERT_EQ(d.world->lines.size(), 4u);
  const double t = 20 / std::sqrt(2.0);
  EXPECT_TRUE(Near(d.world->lines[0].A, TXYPt{0, 60}) && Near(d.world->lines[0].B, TXYPt{100, 60}));
  EXPECT_TRUE(Near(d.world->lines[1].A, TXYPt{0, 10}) && Near(d.world->lines[1].B, TXYPt{0, 80}));
  EXPECT_TRUE(Near(d.world->lines[2].A, TXYPt{-t, 60 - t}) && Near(d.world->lines[2].B, TXYPt{t, 60 + t}));
  EXPECT_TRUE(Near(d.world->lines[3].A, TXYPt{100 - t, 60 - t}) && Near(d.world->lines[3].B, TXYPt{100 + t, 60 + t}));
  // The measured length in the dimension format; the text centred 0.5 mm above the line.
  ASSERT_EQ(d.world->texts.size(), 1u);
  EXPECT_EQ(d.world->texts[0], "100.0");
  EXPECT_TRUE(Near(d.world->anchors[0], TXYPt{50, 65}));
  EXPECT_EQ(d.world->GetTextAlign().Horizontal, 1);
  EXPECT_EQ(d.world->GetTextAlign().Vertical, 3);
  EXPECT_TRUE(Near(d.world->ResolveWorldPt(g.LineStart), TXYPt{0, 60}));
  EXPECT_TRUE(Near(d.world->ResolveWorldPt(g.LineEnd), TXYPt{100, 60}));
  // The text box lies around the text: its centre is the centre of the bounding rectangle.
  TXYPt c{};
  for (const TWorldPt& p : g.TextBox) c = TXYPt{c.X + d.world->ResolveWorldPt(p).X / 4, c.Y + d.world->ResolveWorldPt(p).Y / 4};
  EXPECT_TRUE(Near(c, g.TextCentre, 1e-6));
  EXPECT_NEAR(g.TextCentre.X, 50, 1e-6);
  EXPECT_GT(g.TextCentre.Y, 65);
  EXPECT_EQ(d.world->polygons, 0);  // no background by default
}

TEST(Kotovani, ZeroLengthStillDrawsTicksExtensionsAndText) {
  RecImage d(50, 50);
  Map(d, 0);
  TKotovani k;
  SuiteAttr(k);
  k.SetWorld(d.world.get());
  TDimensionGeometry g;
  k.DrawDimension(TXYPt{5, 5}, TXYPt{5, 5}, "", 1, 0, true, g);
  ASSERT_EQ(d.world->lines.size(), 5u);
  EXPECT_TRUE(Near(d.world->lines[0].A, d.world->lines[0].B));
  EXPECT_EQ(d.world->texts, std::vector<std::string>{"0.0"});
}

TEST(Kotovani, HorizontalAndVerticalDimensionsOfSlantedPoints) {
  RecImage d(50, 50);
  Map(d, 0);
  TKotovani k;
  SuiteAttr(k);
  k.SetWorld(d.world.get());
  TDimensionGeometry g;
  // From (0, 0) to (100, 50): direction 26.57 degrees, offset (-sin, cos) x 60 units; both ends
  // take the y of the point further in the offset direction (the upper one).
  const double a = std::atan2(50.0, 100.0), ox = -60 * std::sin(a), oy = 60 * std::cos(a);
  k.DrawHorizontal(TXYPt{0, 0}, TXYPt{100, 50}, "", 1, 0, true, g);
  EXPECT_TRUE(Near(d.world->lines[0].A, TXYPt{ox, 50 + oy}) && Near(d.world->lines[0].B, TXYPt{100 + ox, 50 + oy}));
  EXPECT_EQ(d.world->texts.back(), "100.0");
  // The text stays at the middle of the given points plus the offset.
  EXPECT_TRUE(Near(d.world->anchors.back(), TXYPt{50 + ox - 5 * std::sin(a), 25 + oy + 5 * std::cos(a)}, 1e-9));
  EXPECT_EQ(k.Attr.DimDir, ddAligned);  // restored

  // From (100, 0) to (0, 50): sine and cosine differ in sign, both ends take the x of P2.
  d.world->lines.clear();
  k.DrawVertical(TXYPt{100, 0}, TXYPt{0, 50}, "", 1, 0, true, g);
  const double b = std::atan2(50.0, -100.0);
  EXPECT_TRUE(Near(d.world->lines[0].A, TXYPt{-60 * std::sin(b), 60 * std::cos(b)}));
  EXPECT_TRUE(Near(d.world->lines[0].B, TXYPt{-60 * std::sin(b), 50 + 60 * std::cos(b)}));
  EXPECT_EQ(d.world->texts.back(), "50.0");

  // An axis turned by 90 degrees makes "horizontal" measure along world y.
  k.DrawHorizontal(TXYPt{0, 0}, TXYPt{30, 40}, "", 1, 90, true, g);
  EXPECT_EQ(d.world->texts.back(), "40.0");
}

TEST(Kotovani, EqualHeightsOrPositionsDrawNothing) {
  RecImage d(50, 50);
  Map(d, 0);
  TGDEDimension k;
  SuiteAttr(k);
  k.SetWorld(d.world.get());
  TDimensionGeometry g;
  k.DrawDimension(TXYPt{0, 0}, TXYPt{100, 30}, "", 1, 0, true, g);
  ASSERT_FALSE(IsZero(k.Geometry));
  const int before = d.world->Drawn();
  k.DrawVertical(TXYPt{0, 3}, TXYPt{100, 3 + 5e-7}, "", 1, 0, true, g);
  EXPECT_TRUE(IsZero(g));
  EXPECT_TRUE(IsZero(k.Geometry));
  k.DrawHorizontal(TXYPt{3, 0}, TXYPt{3, 100}, "", 1, 0, true, g);
  EXPECT_TRUE(IsZero(g));
  EXPECT_EQ(d.world->Drawn(), before);
}

TEST(Kotovani, DrawFalseChangesNoPixelButComputesEverything) {
  test::DrawImage d(200, 200);
  Map(d, 0);
  TGDEDimension k;
  SuiteAttr(k);
  k.Attr.ColorTextBgr = clLime;
  k.SetWorld(d.world.get());
  k.Draw = false;
  TDimensionGeometry g;
  k.DrawDimension(TXYPt{-50, 0}, TXYPt{50, 0}, "", 1, 0, true, g);
  k.DrawElevationMark(TXYPt{0, -40}, "", 0, true, g);
  k.DrawAngle(TXYPt{0, 0}, TXYPt{10, 0}, TXYPt{0, 10}, "", 1, true, false, g);
  k.DrawLeader(TXYPt{0, 0}, TXYPt{10, 10}, true, true, "A", 1, true, g);
  k.DrawSlope(TXYPt{-50, 0}, TXYPt{50, 0}, "", 1, true, g);
  EXPECT_EQ(test::CountNonWhite(d.Snapshot()), 0);
  EXPECT_FALSE(IsZero(g));
  EXPECT_TRUE(Near(d.world->ResolveWorldPt(g.LineStart), TXYPt{-50, 60}));
  EXPECT_EQ(d.world->GetTextFont().Name, "Arial");
  EXPECT_EQ(d.world->GetTextAlign().Horizontal, 1);
  EXPECT_EQ(d.world->GetTextAngle(), 0);

  // Drawn, the same dimension paints.
  k.Draw = true;
  k.DrawDimension(TXYPt{-50, 0}, TXYPt{50, 0}, "", 1, 0, true, g);
  EXPECT_GT(test::CountNonWhite(d.Snapshot()), 100);
}

TEST(Kotovani, BackgroundOnlyWithAColourAndOnTheScreen) {
  struct Case {
    TColor colour;
    int tag, polygons;
  };
  for (const Case& c : {Case{clNone, 0, 0}, Case{clLime, 0, 1}, Case{clLime, 1, 0}, Case{clLime, 3, 0}}) {
    RecImage d(50, 50, 254, 254, c.tag);
    Map(d, 0);
    TKotovani k;
    SuiteAttr(k);
    k.Attr.ColorTextBgr = c.colour;
    k.SetWorld(d.world.get());
    TDimensionGeometry g;
    k.DrawDimension(TXYPt{0, 0}, TXYPt{100, 0}, "", 1, 0, true, g);
    EXPECT_EQ(d.world->polygons, c.polygons) << c.colour << " " << c.tag;
  }
}

TEST(Kotovani, SlopeDrawsOnlyItsText) {
  RecImage d(50, 50);
  Map(d, 0);
  TKotovani k;
  SuiteAttr(k);
  k.SetWorld(d.world.get());
  TDimensionGeometry g;
  k.DrawSlope(TXYPt{0, 0}, TXYPt{30, 40}, "", 1, true, g);
  EXPECT_TRUE(d.world->lines.empty());
  EXPECT_EQ(d.world->texts, std::vector<std::string>{"1:50.0"});
  k.DrawSlope(TXYPt{0, 0}, TXYPt{30, 40}, "  1:2,5 ", 1, true, g);
  EXPECT_EQ(d.world->texts.back(), "1:2,5");  // trimmed
  EXPECT_TRUE(d.world->lines.empty());
}

TEST(Kotovani, SideTextsStandBeyondTheirEnds) {
  struct Case {
    TTextLocation loc;
    double direction;
    int align;
    TXYPt anchor;  // before the offsets
  };
  // Over is 2 mm (20 units) along the text, the text direction turned for directions 180 and 270.
  const Case cases[] = {{tlBeginSide, 0, 2, {-20, 0}},   {tlEndSide, 0, 0, {120, 0}},
                        {tlBeginSide, 180, 0, {20, 0}},  {tlEndSide, 180, 2, {-120, 0}}};
  for (const Case& c : cases) {
    RecImage d(50, 50);
    Map(d, 0);
    TKotovani k;
    SuiteAttr(k);
    k.SetWorld(d.world.get());
    TDimensionGeometry g;
    const TXYPt p2 = c.direction == 0 ? TXYPt{100, 0} : TXYPt{-100, 0};
    k.DrawDimensionAs(TXYPt{0, 0}, p2, ddAligned, c.loc, 0, "", 1, 0, true, g);
    EXPECT_EQ(d.world->GetTextAlign().Horizontal, c.align) << c.loc << " " << c.direction;
    // Offset 60 to the left of the direction, the text 5 above its own baseline direction.
    const double oy = c.direction == 0 ? 60 : -60;
    EXPECT_TRUE(Near(d.world->anchors[0], TXYPt{c.anchor.X, oy + 5})) << c.loc << " " << c.direction;
    EXPECT_EQ(d.world->lines.size(), 3u);  // no extension lines
    EXPECT_EQ(k.Attr.TextLoc, tlBetween);
    EXPECT_EQ(k.Attr.MarkLine, kMarkLineBoth);
  }
}

// A text moved wholly past an end of its line, beside it (either side), has the line drawn on
// under it to the far edge of its box; one moved along within the ends, or written across its line
// (a vertical dimension's level text), gets no more line.
TEST(Kotovani, ATextMovedPastItsLinesEndBesideItHasTheLineDrawnOnUnderIt) {
  struct Case {
    const char* name;
    bool vertical;
    TXYPt move;  // mm of paper
    int end;     // the end the line runs on from: 0 none, 1 the start, 2 the end
  };
  const Case cases[] = {{"past the end", false, {25, 0}, 2},
                        {"past the start", false, {-25, 0}, 1},
                        {"past the end, the other side", false, {25, -10}, 2},
                        {"within the ends", false, {5, 0}, 0},
                        {"across its line, past its end", true, {0, 25}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecImage d(50, 50);
    Map(d, 0);
    TGDEDimension k;
    SuiteAttr(k);
    k.SetWorld(d.world.get());
    k.TextMove = c.move;
    TDimensionGeometry g;
    if (c.vertical) {
      k.Attr.TextDir = tdHorizontal;
      k.DrawVertical(TXYPt{0, 0}, TXYPt{0, 300}, "", 1, 0, true, g);
    } else {
      k.DrawHorizontal(TXYPt{0, 0}, TXYPt{300, 0}, "", 1, 0, true, g);
    }
    // The line, two extension lines and two ticks; then the line drawn on.
    ASSERT_EQ(d.world->lines.size(), c.end == 0 ? 5u : 6u);
    if (c.end == 0) continue;
    double lo = 1e300, hi = -1e300;
    for (const TWorldPt& p : g.TextBox) lo = std::min(lo, d.world->ResolveWorldPt(p).X), hi = std::max(hi, d.world->ResolveWorldPt(p).X);
    ASSERT_TRUE(c.end == 2 ? lo > 300 : hi < 0) << lo << " " << hi;
    const RecordingWorld::Seg on = d.world->lines.back();
    EXPECT_TRUE(Near(on.A, TXYPt{c.end == 2 ? 300.0 : 0.0, 60}) && Near(on.B, TXYPt{c.end == 2 ? hi : lo, 60}))
        << on.A << " " << on.B;
  }
}

TEST(Kotovani, ElevationMarkStemShelfAndSymbol) {
  for (const int style : {0, 1}) {
    RecImage d(50, 50);
    Map(d, 0);
    TKotovani k;
    SuiteAttr(k);
    k.ElevationStyle = style;
    k.SetWorld(d.world.get());
    TDimensionGeometry g;
    k.DrawElevationMark(TXYPt{0, 0}, "", 0, true, g);
    ASSERT_EQ(d.world->texts, std::vector<std::string>{"KAČENA"});
    const auto& L = d.world->lines;
    ASSERT_EQ(L.size(), style == 0 ? 4u : 5u);
    // Stem 6 mm up, shelf as long as the text plus 1 mm, text 0.5 mm above the shelf's far end.
    EXPECT_TRUE(Near(L[0].A, TXYPt{0, 0}) && Near(L[0].B, TXYPt{0, 60}));
    EXPECT_TRUE(Near(L[1].A, TXYPt{0, 60}));
    const double shelf = L[1].B.X;
    EXPECT_NEAR(shelf, d.world->TextWidth("KAČENA") + 10, 1e-6);
    EXPECT_TRUE(Near(d.world->anchors[0], TXYPt{shelf, 65}, 1e-9));
    EXPECT_TRUE(Near(d.world->ResolveWorldPt(g.LineStart), TXYPt{0, 60}));
    EXPECT_EQ(d.world->GetTextAlign().Horizontal, 2);
    const double t = 40 / std::sqrt(2.0);
    if (style == 0) {
      EXPECT_TRUE(Near(L[2].B, TXYPt{t, t}) && Near(L[3].B, TXYPt{-t, t}));
    } else {
      EXPECT_TRUE(Near(L[2].A, TXYPt{-60, 60}) && Near(L[2].B, TXYPt{0, 0}));
      EXPECT_TRUE(Near(L[3].B, TXYPt{0, 60}));
      EXPECT_NEAR(L[4].B.Y, 65 + d.world->TextHeight("KAČENA"), 1e-6);
    }
  }
  // Y downward: the stem goes to smaller y, which is up on the paper.
  RecImage d(50, 50);
  Map(d, 1);
  TKotovani k;
  SuiteAttr(k);
  k.SetWorld(d.world.get());
  TDimensionGeometry g;
  k.DrawElevationMark(TXYPt{0, 0}, "+3,50", 0, true, g);
  EXPECT_TRUE(Near(d.world->lines[0].B, TXYPt{0, -60}));
}

TEST(Kotovani, AngleArcAndBisectorText) {
  RecImage d(50, 50);
  Map(d, 0);
  TKotovani k;
  SuiteAttr(k);
  k.SetWorld(d.world.get());
  TDimensionGeometry g;
  k.DrawAngle(TXYPt{0, 0}, TXYPt{10, 0}, TXYPt{0, 10}, "", 1, true, false, g);
  EXPECT_EQ(d.world->arcs, 1);
  EXPECT_TRUE(Near(d.world->arcStart, TXYPt{60, 0}) && Near(d.world->arcEnd, TXYPt{0, 60}));
  EXPECT_EQ(d.world->texts, std::vector<std::string>{"90.0"});
  const double r = 65 / std::sqrt(2.0);
  EXPECT_TRUE(Near(d.world->anchors[0], TXYPt{r, r}));
  EXPECT_NEAR(d.world->GetTextAngle(), 45 * kDeg, 1e-12);
  EXPECT_EQ(d.world->GetTextAlign().Horizontal, 0);
  EXPECT_EQ(d.world->GetTextAlign().Vertical, 2);

  // Counter-clockwise from P1 to P2 passing 0: 270 degrees; NoValueText leaves it empty.
  k.DrawAngle(TXYPt{0, 0}, TXYPt{0, 10}, TXYPt{10, 0}, "", 1, true, false, g);
  EXPECT_EQ(d.world->texts.back(), "270.0");
  k.DrawAngle(TXYPt{0, 0}, TXYPt{0, 10}, TXYPt{10, 0}, "", 1, true, true, g);
  EXPECT_EQ(d.world->texts.back(), "");
}

TEST(Kotovani, LeaderWithArrowedBranches) {
  RecImage d(50, 50);
  Map(d, 0);
  TKotovani k;
  SuiteAttr(k);
  k.SetWorld(d.world.get());
  TDimensionGeometry g;
  k.DrawLeader(TXYPt{0, 0}, TXYPt{10, 0}, true, false, "", 1, true, g);
  const auto& L = d.world->lines;
  ASSERT_EQ(L.size(), 4u);
  // From 1 mm past P2 to 6 + 2 mm past it; the branch 6 mm to the left with a 4 mm arrowhead.
  EXPECT_TRUE(Near(L[0].A, TXYPt{20, 0}) && Near(L[0].B, TXYPt{90, 0}));
  EXPECT_TRUE(Near(L[1].A, TXYPt{70, 0}) && Near(L[1].B, TXYPt{70, 60}));
  const double t = 40 / std::sqrt(2.0);
  EXPECT_TRUE(Near(L[2].B, TXYPt{70 - t, 60 - t}) && Near(L[3].B, TXYPt{70 + t, 60 - t}));
  EXPECT_EQ(d.world->texts, std::vector<std::string>{""});  // never generated
  EXPECT_TRUE(Near(d.world->anchors[0], TXYPt{95, 0}));
}

TEST(DimensionAttr, DefaultsReachTheDimensioningObject) {
  TDimensionAttr a;
  TKotovani k;
  EXPECT_EQ(k.Attr.ColorTextBgr, clNone);
  EXPECT_EQ(k.ElevationStyle, 1);
  EXPECT_TRUE(k.Draw);
  a.Font().Style = 1;
  a.DistText().SetUnitsValue(TUnitsValue{2, unPoints});
  k.AssignAttr(a);
  EXPECT_EQ(k.Attr.Font.Name, "Arial");
  EXPECT_EQ(k.Attr.Font.Style, 1);
  EXPECT_EQ(k.Attr.Font.Height, (TUnitsValue{4, unMM}));
  EXPECT_EQ(k.Attr.DistText, (TUnitsValue{2, unPoints}));
  EXPECT_EQ(k.Attr.Distance, (TUnitsValue{6, unMM}));
  EXPECT_EQ(k.Attr.Space, (TUnitsValue{1, unMM}));
  EXPECT_EQ(k.Attr.Over, (TUnitsValue{2, unMM}));
  EXPECT_TRUE(k.Attr.TrimText);
  EXPECT_EQ(k.Attr.MarkLine, kMarkLineBoth);
  EXPECT_EQ(k.AttrFormat()->DecPlaces(), 1);
}

TEST(KotaFloatEdit, KeepsEnterAndEscInsideADialog) {
  QDialog dialog;
  auto* layout = new QVBoxLayout(&dialog);
  auto* edit = new TKotaFloatEdit(&dialog);
  auto* ok = new QPushButton("OK", &dialog);
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  layout->addWidget(edit);
  layout->addWidget(ok);
  dialog.show();
  edit->setFocus();
  std::vector<int> seen;
  edit->OnKeyDown = [&](TKotaFloatEdit*, int& Key, Qt::KeyboardModifiers) { seen.push_back(Key); };
  QTest::keyClick(edit, Qt::Key_Return);
  QTest::keyClick(edit, Qt::Key_Escape);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), 0);
  EXPECT_EQ(seen, (std::vector<int>{Qt::Key_Return, Qt::Key_Escape}));
}

TEST(KotaFloatEdit, CheckAndFocusBringsTheEditsPageForward) {
  QTabWidget tabs;
  auto* first = new QWidget;
  auto* second = new QWidget;
  tabs.addTab(first, "a");
  tabs.addTab(second, "b");
  auto* edit = new TKotaFloatEdit(second);
  tabs.show();
  edit->AttrRange()->SetMax(10);
  edit->setText("20");
  EXPECT_TRUE(edit->CheckAndFocus(ecFormat));
  EXPECT_EQ(tabs.currentIndex(), 0);
  EXPECT_FALSE(edit->CheckAndFocus(ecFormat | ecRange));
  EXPECT_EQ(tabs.currentIndex(), 1);
  EXPECT_TRUE(edit->hasSelectedText());
  EXPECT_EQ(edit->selectedText(), edit->text());
  edit->setText("2.5");
  EXPECT_TRUE(edit->CheckAndFocus(ecFormat | ecRange));
  edit->setText("20");
  edit->setEnabled(false);
  EXPECT_TRUE(edit->CheckAndFocus(ecRange));
}

}  // namespace
}  // namespace velt
