// The shared drawing routines of the geotechnical canvas layers: the depth diagram's scales and
// placement worked out by hand, its flags and errors, the scale bar and axis with the counts that
// give no step, the line styles' periods on paper, colour conversions, exaggeration, point texts,
// switched-font texts and the settings record's bytes; and the diagram painted on an image.

#include "QLZ_GrSupp.h"

#include "GraphicsTestUtil.h"

#include "FClasses.h"
#include "FormatObjects.h"
#include "QL_RadaBodu.h"
#include "QL_Units.h"
#include "RtlStreams.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLLines.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <cstdlib>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace velt {
namespace {

struct Seg {
  TXYPt A, B;
  TColor Color;
  TUnitsValue Width;
};
struct Txt {
  TXYPt P;
  std::string S;
  TTextAlign Align;
  TColor Color;
  std::string Face;
};

// Notes every line, text and fill the routines ask for, resolved to world points.
class RecordingWorld : public TWorld {
 public:
  using TWorld::TWorld;
  void Line(std::uint8_t Flags, const TWorldPt& A, const TWorldPt& B, bool Hit) override {
    lines.push_back({ResolveWorldPt(A), ResolveWorldPt(B), GetPenColor(), GetPenWidth()});
    TWorld::Line(Flags, A, B, Hit);
  }
  void Text(const TWorldPt& P, const std::string& S, bool Hit) override {
    texts.push_back({ResolveWorldPt(P), S, GetTextAlign(), GetTextFont().Color, GetTextFont().Name});
    TWorld::Text(P, S, Hit);
  }
  void FillPolygon(std::uint8_t Flags, TFill& Fill, const TXYPtRelList& Points, bool Hit) override {
    fills.push_back(ResolveWorldPts(*this, Points.Items()));
    TWorld::FillPolygon(Flags, Fill, Points, Hit);
  }
  std::vector<Seg> lines;
  std::vector<Txt> texts;
  std::vector<std::vector<TXYPt>> fills;
};

// 0.1 mm of paper a world unit: 1 mm is 10 units.
struct Sheet {
  explicit Sheet(std::int32_t AxisModeA = 0) : w(800, 800) { w.world->SetMapping(TXYPt{40, 20}, 0.1, AxisModeA, 0); }
  RecordingWorld& W() { return *w.world; }
  test::ImageWorldOf<RecordingWorld> w;
};

void ExpectPt(TXYPt P, double X, double Y, double Tol = 1e-9) {
  EXPECT_NEAR(P.X, X, Tol);
  EXPECT_NEAR(P.Y, Y, Tol);
}

// The example row: values 0, 3.2 and -1.5 at depths 0, -2 and -4 (X the depth, Y the value).
std::unique_ptr<TQLRadaBodu> ExampleRow() {
  auto row = TQLRadaBodu::CreateEmpty();
  TXYPtList pts;
  pts.Add(TXYPt{0, 0});
  pts.Add(TXYPt{-2, 3.2});
  pts.Add(TXYPt{-4, -1.5});
  row->AssignXYPtList(pts);
  return row;
}

void MarkPoint(TQLRadaBodu& Row, double Depth, std::uint8_t Marks) {
  for (std::int32_t i = Row.GetBaseIndex(); i <= Row.GetLastIndex(); ++i) {
    TBodRady p = Row.GetPoint(i);
    if (p.X == Depth) {
      p.Marks |= Marks;
      Row.SetPoint(i, p);
      return;
    }
  }
  FAIL() << "no point at depth " << Depth;
}

const TXYRect kRect{0, 0, 80, 40};
const TColorSet kColors = MakeColorSet(0x000001, 0x000002, 0x000003, 0x000004, 0x000005, 0x000006);

std::string ErrorOf(const std::function<void()>& F) {
  try {
    F();
  } catch (const EVeltException& e) {
    return e.what();
  }
  return "";
}

// ---- the diagram's scales and placement -----------------------------------------------------------

// Worked by hand: the largest |value| is 3.2, the first scale step above it 4 (8 centred); the
// rectangle is 80 wide and 40 high over a depth span of 4.
TEST(ProfilColumn, ExampleRowTakesItsScalesAndPlacementFromTheRectangle) {
  struct Case {
    const char* name;
    std::uint32_t flags;
    std::int32_t range;
    double sx;
    TXYPt at32;     // where (depth -2, value 3.2) lands
    TXYPt atM15;    // where (depth -4, value -1.5) lands
  };
  const Case cases[] = {
      {"automatic", pfDraw, -1, 20, {64, 20}, {-30, 0}},
      {"centred", pfDraw | pfCentred, -1, 10, {72, 20}, {25, 0}},
      {"centred thick", pfDraw | pfCentredThick, -1, 10, {72, 20}, {25, 0}},
      {"given 5", pfDraw, 5, 16, {51.2, 20}, {-24, 0}},
      {"given 0 is 0.1", pfDraw, 0, 800, {2560, 20}, {-1200, 0}},
      {"mirrored", pfDraw | pfMirrored, -1, 20, {16, 20}, {110, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sheet s;
    const auto row = ExampleRow();
    double sx = 0, sy = 0;
    DrawProfilColumn(s.W(), kRect, *row, sx, sy, "kPa", kColors, c.flags, c.range);
    EXPECT_DOUBLE_EQ(sx, c.sx);
    EXPECT_DOUBLE_EQ(sy, 10);
    // Two segments, each from the deeper-listed point back to the one before it.
    ASSERT_EQ(s.W().lines.size(), 2u);
    ExpectPt(s.W().lines[0].A, c.at32.X, c.at32.Y);
    ExpectPt(s.W().lines[0].B, c.atM15.X, c.atM15.Y);
    const double x0 = c.flags & (pfCentred | pfCentredThick) ? 40 : (c.flags & pfMirrored ? 80 : 0);
    ExpectPt(s.W().lines[1].A, x0, 40);  // depth 0, value 0: the far edge of the rectangle
    ExpectPt(s.W().lines[1].B, c.at32.X, c.at32.Y);
    EXPECT_EQ(s.W().lines[0].Color, kColors[csCurve]);
  }
}

TEST(ProfilColumn, ThickCurveOnlyWithItsFlagsAndThinLinesAfterwards) {
  for (std::uint32_t flag : {pfCentredThick, pfThick, 0u}) {
    Sheet s;
    double sx = 0, sy = 0;
    DrawProfilColumn(s.W(), kRect, *ExampleRow(), sx, sy, "", kColors, pfDraw | flag, -1);
    const TUnitsValue expected = flag ? TUnitsValue{0.8, unMM} : TUnitsValue{0, unWorld};
    EXPECT_EQ(s.W().lines[0].Width, expected);
    EXPECT_EQ(s.W().GetPenWidth(), (TUnitsValue{0, unWorld}));  // a screen: hairlines
  }
  // Printers and pictures draw thin lines of 0.1 mm.
  for (int tag : {1, 3}) {
    test::ImageWorldOf<RecordingWorld> printer(100, 100, 254, 254, tag);
    double sx = 0, sy = 0;
    DrawProfilColumn(*printer.world, kRect, *ExampleRow(), sx, sy, "", kColors, pfDraw, -1);
    EXPECT_EQ(printer.world->lines[0].Width, (TUnitsValue{0.1, unMM}));
    EXPECT_EQ(printer.world->GetPenWidth(), (TUnitsValue{0.1, unMM}));
  }
}

TEST(ProfilColumn, NothingDrawnAndScalesKeptWithoutAnythingToScale) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<TQLRadaBodu>()> row;
    std::uint32_t flags;
  };
  const Case cases[] = {
      {"empty row", [] { return TQLRadaBodu::CreateEmpty(); }, pfDraw | pfScaleBar},
      {"draw flag cleared", [] { return ExampleRow(); }, pfScaleBar | pfZeroLine},
      {"one depth for all points",
       [] {
         auto row = TQLRadaBodu::CreateEmpty();
         TXYPtList pts;
         pts.Add(TXYPt{-2, 1});
         pts.Add(TXYPt{-2, 3});
         row->AssignXYPtList(pts);
         return row;
       },
       pfDraw | pfScaleBar | pfZeroLine | pfEveryPoint | pfMarkers},
      {"one point",
       [] {
         auto row = TQLRadaBodu::CreateEmpty();
         TXYPtList pts;
         pts.Add(TXYPt{-1, 2});
         row->AssignXYPtList(pts);
         return row;
       },
       pfDraw | pfScaleBar},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sheet s;
    double sx = 7, sy = 9;
    DrawProfilColumn(s.W(), kRect, *c.row(), sx, sy, "m", kColors, c.flags, -1);
    EXPECT_EQ(sx, 7);
    EXPECT_EQ(sy, 9);
    EXPECT_TRUE(s.W().lines.empty());
    EXPECT_TRUE(s.W().texts.empty());
  }
}

TEST(ProfilColumn, CentredTwiceIsAnInternalError) {
  Sheet s;
  double sx = 0, sy = 0;
  EXPECT_EQ(ErrorOf([&] {
              DrawProfilColumn(s.W(), kRect, *ExampleRow(), sx, sy, "", kColors, pfDraw | pfCentredThick | pfCentred,
                               -1);
            }),
            "Interní chyba: QLZ_GrSupp (1)");
  // Without the draw flag nothing is looked at.
  EXPECT_EQ(ErrorOf([&] {
              DrawProfilColumn(s.W(), kRect, *ExampleRow(), sx, sy, "", kColors, pfCentredThick | pfCentred, -1);
            }),
            "");
}

// ---- markers and labels -------------------------------------------------------------------------

TEST(ProfilColumn, MarkersAndLabelsAtEveryPointOrOnlyAtBreakMarks) {
  struct Case {
    const char* name;
    std::uint32_t flags;
    std::size_t markerLines;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {"every point", pfMarkers | pfEveryPoint, 6, {"(-1.50;-4.00)", "(3.20;-2.00)", "(0.00;0.00)"}},
      {"break marks only", pfMarkers | pfBreakPoints, 2, {"(3.20;-2.00)"}},
      {"labels without markers", pfBreakPoints, 0, {"(3.20;-2.00)"}},
      {"markers need a choice of points", pfMarkers, 0, {}},
      {"value only", pfEveryPoint | pfValueOnly, 0, {"-1.50", "3.20", "0.00"}},
      {"depth only, absolute", pfEveryPoint | pfDepthOnly | pfAbsolute, 0, {"4.00", "2.00", "0.00"}},
      {"absolute", pfBreakPoints | pfAbsolute, 0, {"(3.20;2.00)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sheet s;
    auto row = ExampleRow();
    MarkPoint(*row, -2, kBodBreakMark);
    double sx = 0, sy = 0;
    DrawProfilColumn(s.W(), kRect, *row, sx, sy, "", kColors, pfDraw | c.flags, -1);
    ASSERT_EQ(s.W().lines.size(), 2 + c.markerLines);
    if (c.markerLines == 2) {
      // A "+" of 1 mm (10 units) to either side of (64, 20).
      ExpectPt(s.W().lines[2].A, 54, 20);
      ExpectPt(s.W().lines[2].B, 74, 20);
      ExpectPt(s.W().lines[3].A, 64, 10);
      ExpectPt(s.W().lines[3].B, 64, 30);
      EXPECT_EQ(s.W().lines[2].Color, kColors[csMarkers]);
    }
    ASSERT_EQ(s.W().texts.size(), c.labels.size());
    for (std::size_t i = 0; i < c.labels.size(); ++i) {
      EXPECT_EQ(s.W().texts[i].S, c.labels[i]);
      EXPECT_EQ(s.W().texts[i].Color, kColors[csLabels]);
    }
  }
}

TEST(ProfilColumn, LabelsAlignAwayFromTheCurveAndTheLowMarkSwapsSides) {
  struct Case {
    std::uint32_t flags;
    std::uint8_t marks;
    std::int32_t horizontal;
  };
  const Case cases[] = {{0, 0, 0}, {pfMirrored, 0, 2}, {0, kBodLowMark, 2}, {pfMirrored, kBodLowMark, 0}};
  for (const Case& c : cases) {
    Sheet s;
    auto row = ExampleRow();
    MarkPoint(*row, -2, kBodBreakMark | c.marks);
    double sx = 0, sy = 0;
    DrawProfilColumn(s.W(), kRect, *row, sx, sy, "", kColors, pfDraw | pfBreakPoints | c.flags, -1);
    ASSERT_EQ(s.W().texts.size(), 1u);
    EXPECT_EQ(s.W().texts[0].Align.Horizontal, c.horizontal);
    EXPECT_EQ(s.W().texts[0].Align.Vertical, 4);
    ExpectPt(s.W().texts[0].P, c.flags & pfMirrored ? 16 : 64, 20);
  }
}

// A value a line drawn before would run through (another layer's, the diagram's own zero line)
// moves to the nearest place no line strikes. The curve runs (0, 40), (64, 20), (-30, 0); "3.20"
// (31 x 17 units) begins at its point (64, 20) and stands above it. The point's other side is
// crossed by the curve above and below, so a line through the value's place puts it under its
// point on its own side; a line that stops above it leaves it, and so does one that would cross
// every place.
TEST(ProfilColumn, AValueALineWouldRunThroughMovesWhereNoLineStrikesIt) {
  struct Case {
    double from, to;
    std::int32_t vertical;
  };
  const Case cases[] = {{22, 60, 0}, {38, 60, 4}, {0, 60, 4}};
  for (const Case& c : cases) {
    Sheet s;
    s.W().OpenTextRegister();
    s.W().RegisterLine(TXYPt{70, c.from}, TXYPt{70, c.to});
    auto row = ExampleRow();
    MarkPoint(*row, -2, kBodBreakMark);
    double sx = 0, sy = 0;
    DrawProfilColumn(s.W(), kRect, *row, sx, sy, "", kColors, pfDraw | pfBreakPoints | pfValueOnly, -1);
    ASSERT_EQ(s.W().texts.size(), 1u);
    EXPECT_EQ(s.W().texts[0].S, "3.20");
    EXPECT_EQ(s.W().texts[0].Align.Horizontal, 0) << c.from;
    EXPECT_EQ(s.W().texts[0].Align.Vertical, c.vertical) << c.from;
    ExpectPt(s.W().texts[0].P, 64, 20);
    s.W().CloseTextRegister();
  }
}

// The two labels of a step (two points at one depth) are written away from each other: the left
// one ending at its point, the right one beginning at its point, and points nearer than 2 mm keep
// 1 mm (10 units) each from their labels. A label the shown world would cut goes to its point's
// other side. Values map to x = 20 v on the 80-unit rectangle (scale 4), to 134.375 v on one of
// 537.5, which puts 3.2 at 430, 1 mm short of the shown world's right edge (440: 800 pixels about
// x = 40).
TEST(ProfilColumn, LabelsOfAStepStandApartAndALabelAtTheEdgeTurnsInward) {
  struct Label {
    const char* text;
    std::int32_t horizontal;
    double x;
  };
  struct Case {
    const char* name;
    std::vector<TXYPt> points;  // depth, value, in the row's order
    TXYRect rect;
    std::vector<Label> labels;
  };
  const Case cases[] = {
      {"a step of 0.1 mm", {{-4, -1.5}, {-2, 3.2}, {-2, 3.25}, {0, 0}}, kRect,
       {{"-1.50", 0, -30}, {"3.20", 2, 64 - 10}, {"3.25", 0, 65 + 10}, {"0.00", 0, 0}}},
      {"a step of 6.4 mm", {{-4, -1.5}, {-2, 0}, {-2, 3.2}, {0, 0}}, kRect,
       {{"-1.50", 0, -30}, {"0.00", 2, 0}, {"3.20", 0, 64}, {"0.00", 0, 0}}},
      {"at the right edge", {{-4, -1.5}, {-2, 3.2}, {0, 0}}, TXYRect{0, 0, 537.5, 40},
       {{"-1.50", 0, -201.5625}, {"3.20", 2, 430}, {"0.00", 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sheet s;
    auto row = TQLRadaBodu::CreateEmpty();
    for (const TXYPt& p : c.points) {
      std::string msg;
      std::int32_t index = -1, err = 0;
      row->InsertPoint(p, 2, msg, index, err);
      if (err == 2) row->InsertPoint(p, 1, msg, index, err);
    }
    ASSERT_EQ(row->GetCount(), static_cast<std::int32_t>(c.points.size()));
    double sx = 0, sy = 0;
    DrawProfilColumn(s.W(), c.rect, *row, sx, sy, "", kColors, pfDraw | pfEveryPoint | pfValueOnly, -1);
    ASSERT_EQ(s.W().texts.size(), c.labels.size());
    for (std::size_t i = 0; i < c.labels.size(); ++i) {
      SCOPED_TRACE(c.labels[i].text);
      EXPECT_EQ(s.W().texts[i].S, c.labels[i].text);
      EXPECT_EQ(s.W().texts[i].Align.Horizontal, c.labels[i].horizontal);
      EXPECT_NEAR(s.W().texts[i].P.X, c.labels[i].x, 1e-9);
    }
  }
}

// A second course drawn over a column shares its labels' places: a value of it that would stand on
// one of the first's, or run into it side by side (the first's "0.00" beginning where the second's
// ends would read "0.000.00"), is left out; the others are written, and every label written keeps
// kLabelClearanceMM (5 units) from its neighbours on one line.
TEST(ProfilColumn, ASecondCourseLeavesOutTheValuesThatWouldRunIntoTheFirstsOnes) {
  for (const bool shared : {false, true}) {
    SCOPED_TRACE(shared);
    Sheet s;
    auto first = ExampleRow();
    auto second = TQLRadaBodu::CreateEmpty();
    TXYPtList pts;
    pts.Add(TXYPt{0, 0});
    pts.Add(TXYPt{-2, -1});
    pts.Add(TXYPt{-4, -1.5});
    second->AssignXYPtList(pts);
    // The second's values stand on the curve's other side, as a lower envelope's do.
    for (const double depth : {0.0, -2.0, -4.0}) MarkPoint(*second, depth, kBodLowMark);
    std::vector<TXYRect> placed;
    double sx = 0, sy = 0;
    const std::uint32_t flags = pfDraw | pfEveryPoint | pfValueOnly;
    DrawProfilColumn(s.W(), kRect, *first, sx, sy, "", kColors, flags, 4, shared ? &placed : nullptr);
    DrawProfilColumn(s.W(), kRect, *second, sx, sy, "", kColors, flags, 4, shared ? &placed : nullptr);
    std::vector<std::string> written;
    for (const Txt& t : s.W().texts) written.push_back(t.S);
    if (shared) {
      // At 0 m and at 4 m the second's value (right-aligned at the point) would end where the first's
      // (left-aligned at the same point) begins; its "-1.00" at 2 m has room.
      EXPECT_EQ(written, (std::vector<std::string>{"-1.50", "3.20", "0.00", "-1.00"}));
      EXPECT_EQ(placed.size(), 4u);
      for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
          const TXYRect& a = placed[i];
          const TXYRect& b = placed[j];
          EXPECT_FALSE(a.X1 < b.X2 + 5 && b.X1 < a.X2 + 5 && a.Y1 < b.Y2 && b.Y1 < a.Y2) << i << " " << j;
        }
    } else {
      EXPECT_EQ(written.size(), 6u);
    }
  }
}

// ---- zero line, hatching and scale bar ----------------------------------------------------------

TEST(ProfilColumn, ZeroLineRunsAlongTheValueOriginOverTheDepthSpan) {
  Sheet s;
  double sx = 0, sy = 0;
  DrawProfilColumn(s.W(), kRect, *ExampleRow(), sx, sy, "", kColors, pfDraw | pfZeroLine | pfMirrored, -1);
  ASSERT_EQ(s.W().lines.size(), 3u);
  ExpectPt(s.W().lines[2].A, 80, 40);
  ExpectPt(s.W().lines[2].B, 80, 0);
  EXPECT_EQ(s.W().lines[2].Color, kColors[csZeroLine]);
}

TEST(ProfilColumn, HatchingFillsBetweenTheZeroLineAndTheCurveWhenTheGalleryHasThePattern) {
  VGLLinesInit();
  VGLFillInit();
  SetGraphicGallery(TGraphicGallery::LoadFromFile(std::string(VELT_BIN_DIR) + "/Volkar.gal"));
  Sheet s;
  double sx = 0, sy = 0;
  DrawProfilColumn(s.W(), kRect, *ExampleRow(), sx, sy, "", kColors, pfDraw | pfHatch, -1);
  ASSERT_EQ(s.W().fills.size(), 1u);
  const std::vector<TXYPt>& p = s.W().fills[0];
  ASSERT_EQ(p.size(), 5u);
  ExpectPt(p[0], 0, 0);
  ExpectPt(p[1], -30, 0);
  ExpectPt(p[2], 64, 20);
  ExpectPt(p[3], 0, 40);
  ExpectPt(p[4], 0, 40);
  EXPECT_EQ(s.W().GetTextColor(), kColors[csHatching]);

  // No gallery: the area stays unhatched, the rest is drawn.
  SetGraphicGallery(nullptr);
  Sheet t;
  DrawProfilColumn(t.W(), kRect, *ExampleRow(), sx, sy, "", kColors, pfDraw | pfHatch, -1);
  EXPECT_TRUE(t.W().fills.empty());
  EXPECT_EQ(t.W().lines.size(), 2u);
}

// The bar stands 3 mm (30 units) beyond the line yb, always below it on the paper: world y up
// (mode 0) puts yb at depth 0 (y 40 here), world y down (mode 1) at the largest depth.
TEST(ProfilColumn, ScaleBarSpansTheRangeWithItsTicksAndLabels) {
  for (std::int32_t mode : {0, 1}) {
    SCOPED_TRACE(mode);
    Sheet s(mode);
    double sx = 0, sy = 0;
    DrawProfilColumn(s.W(), kRect, *ExampleRow(), sx, sy, "kPa", kColors, pfDraw | pfScaleBar, -1);
    const double bar = mode == 0 ? 40 - 30 : 40 + 30;  // depth 0 is the largest depth here too
    // Curve 2, bar 1, 21 small and 5 main ticks.
    ASSERT_EQ(s.W().lines.size(), 2u + 1 + 21 + 5);
    ExpectPt(s.W().lines[2].A, 0, bar);
    ExpectPt(s.W().lines[2].B, 80, bar);
    ExpectPt(s.W().lines[3].A, 0, bar - 10);
    ExpectPt(s.W().lines[3].B, 0, bar + 10);
    ExpectPt(s.W().lines[4].A, 4, bar - 10);  // 20 steps over 80
    ExpectPt(s.W().lines[24].A, 0, bar - 20);
    ExpectPt(s.W().lines[25].A, 20, bar - 20);  // 4 main steps
    ExpectPt(s.W().lines[28].B, 80, bar + 20);
    ASSERT_EQ(s.W().texts.size(), 3u);
    EXPECT_EQ(s.W().texts[0].S, "4.00");
    ExpectPt(s.W().texts[0].P, 80, bar);
    EXPECT_EQ(s.W().texts[1].S, "[kPa]");
    const double h = s.W().TextHeight("H");
    ExpectPt(s.W().texts[1].P, 80, mode == 0 ? bar - h : bar + h);
    EXPECT_EQ(s.W().texts[2].S, "0");
    ExpectPt(s.W().texts[2].P, 0, bar);
    EXPECT_EQ(s.W().texts[2].Align.Horizontal, 1);
    EXPECT_EQ(s.W().texts[0].Color, kColors[csScaleBar]);
    EXPECT_EQ(s.W().lines[2].Color, kColors[csScaleBar]);
  }
}

TEST(ProfilColumn, CentredScaleBarsLabelTheirEnds) {
  {
    Sheet s;
    double sx = 0, sy = 0;
    DrawProfilColumn(s.W(), kRect, *ExampleRow(), sx, sy, "m", kColors, pfDraw | pfScaleBar | pfCentredThick, -1);
    ASSERT_EQ(s.W().lines.size(), 2u + 1 + 11);
    ExpectPt(s.W().lines[2].A, 0, 10);
    ExpectPt(s.W().lines[2].B, 80, 10);
    ExpectPt(s.W().lines[4].A, 8, 0);  // 10 steps over 80, ticks of 1 mm
    ASSERT_EQ(s.W().texts.size(), 3u);
    EXPECT_EQ(s.W().texts[0].S, "0");
    EXPECT_EQ(s.W().texts[1].S, "8.00");
    EXPECT_EQ(s.W().texts[2].S, "[m]");
  }
  {
    Sheet s;
    double sx = 0, sy = 0;
    DrawProfilColumn(s.W(), kRect, *ExampleRow(), sx, sy, "m", kColors,
                     pfDraw | pfScaleBar | pfCentred | pfRightLabelRight, -1);
    ASSERT_EQ(s.W().lines.size(), 2u + 1 + 21 + 5);
    ASSERT_EQ(s.W().texts.size(), 4u);
    EXPECT_EQ(s.W().texts[0].S, "-4.00");
    EXPECT_EQ(s.W().texts[0].Align.Horizontal, 1);
    EXPECT_EQ(s.W().texts[1].S, "4.00");
    EXPECT_EQ(s.W().texts[1].Align.Horizontal, 2);
    EXPECT_EQ(s.W().texts[3].S, "0");
    ExpectPt(s.W().texts[3].P, 40, 10);
  }
}

// ---- the diagram on an image --------------------------------------------------------------------

// 0.1 mm a pixel, world y up, world (0, 0) at pixel (100, 500); one world unit is 1 mm.
TEST(ProfilColumn, PaintedDiagramPutsTheCurveWhereTheScalesSay) {
  VGLLinesInit();
  VGLFillInit();
  SetGraphicGallery(TGraphicGallery::LoadFromFile(std::string(VELT_BIN_DIR) + "/Volkar.gal"));
  test::DrawImage img(900, 700);
  img.world->SetMapping(TXYPt{35, 20}, 1, 0, 0);  // 10 pixels a unit; x -10..80, y -15..55
  const TXYRect rect{0, 0, 60, 40};
  double sx = 0, sy = 0;
  img.world->BeginDraw(img.world->GetWorldRect(), dtDirect);
  DrawProfilColumn(*img.world, rect, *ExampleRow(), sx, sy, "kPa",
                   MakeColorSet(clBlack, clBlue, clBlack, RGBColor(0, 160, 0), clRed, clBlack),
                   pfDraw | pfMarkers | pfEveryPoint | pfZeroLine | pfHatch | pfScaleBar | pfThick, -1);
  img.world->EndDraw(dtDirect);
  const QImage shot = img.Snapshot();
  if (const char* dir = std::getenv("VELT_TEST_PNG_DIR")) shot.save(QDir(dir).filePath("profil_column.png"));
  SetGraphicGallery(nullptr);
  EXPECT_DOUBLE_EQ(sx, 15);
  EXPECT_DOUBLE_EQ(sy, 10);
  auto pixel = [&](TXYPt P) {
    const TPoint q = img.world->WorldToPixel(P);
    return shot.pixelColor(q.X, q.Y);
  };
  // Mid-point of the thick curve from (depth -2, 3.2) = (48, 20) to (depth 0, 0) = (0, 40).
  EXPECT_EQ(pixel(TXYPt{24, 30}), QColor(Qt::black));
  // The zero line along x = 0, and the scale bar 3 mm below depth 0 in red.
  EXPECT_EQ(pixel(TXYPt{0, 10}), QColor(Qt::black));
  EXPECT_EQ(pixel(TXYPt{30, 37}), QColor(Qt::red));
  // The hatch is inside the area only: some green between the curve and the zero line, none
  // outside the rectangle to the right.
  int green = 0, outside = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      if (shot.pixelColor(x, y) != QColor(0, 160, 0)) continue;
      const TXYPt w = img.world->PixelToWorld(TPoint{x, y});
      ++green;
      if (w.X > 50 || w.Y > 40.5 || w.Y < -0.5) ++outside;
    }
  EXPECT_GT(green, 200);
  EXPECT_EQ(outside, 0);
}

// ---- stand-alone scale bar ----------------------------------------------------------------------

TEST(ScaleBar, RunsItsLengthFromTheAnchorTurnedByTheAngle) {
  struct Case {
    const char* name;
    bool centred, mirrored;
    double angle;
    TXYPt a, b;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {"plain", false, false, 0, {0, 0}, {50, 0}, {"10.00", "[m]"}},
      {"mirrored", false, true, 0, {0, 0}, {-50, 0}, {"10.00", "[m]"}},
      {"centred", true, false, 0, {-25, 0}, {25, 0}, {"-5.00", "5.00", "[m]"}},
      {"turned", false, false, 90, {0, 0}, {0, 50}, {"10.00", "[m]"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Sheet s;
    DrawScaleBar(s.W(), TXYPt{0, 0}, c.centred, true, 21, c.angle, clRed, "m", c.mirrored, 10, 50);
    ASSERT_EQ(s.W().lines.size(), 1u + 21 + 5);
    ExpectPt(s.W().lines[0].A, c.a.X, c.a.Y, 1e-9);
    ExpectPt(s.W().lines[0].B, c.b.X, c.b.Y, 1e-9);
    // The second small tick a twentieth along the bar, 1 mm (10 units) to either side.
    const TXYPt d{(c.b.X - c.a.X) / 20, (c.b.Y - c.a.Y) / 20};
    const TXYPt n{-(c.b.Y - c.a.Y) / 50 * 10, (c.b.X - c.a.X) / 50 * 10};
    const TXYPt mid{(s.W().lines[2].A.X + s.W().lines[2].B.X) / 2, (s.W().lines[2].A.Y + s.W().lines[2].B.Y) / 2};
    ExpectPt(mid, c.a.X + d.X, c.a.Y + d.Y, 1e-9);
    EXPECT_NEAR(std::hypot(s.W().lines[2].B.X - s.W().lines[2].A.X, s.W().lines[2].B.Y - s.W().lines[2].A.Y), 20,
                1e-9);
    EXPECT_NEAR(std::fabs((s.W().lines[2].B.X - s.W().lines[2].A.X) * n.X +
                          (s.W().lines[2].B.Y - s.W().lines[2].A.Y) * n.Y),
                200, 1e-9);  // across the bar
    // Main ticks of 2 mm at quarters.
    EXPECT_NEAR(std::hypot(s.W().lines[22].B.X - s.W().lines[22].A.X, s.W().lines[22].B.Y - s.W().lines[22].A.Y),
                40, 1e-9);
    ASSERT_EQ(s.W().texts.size(), c.labels.size());
    for (std::size_t i = 0; i < c.labels.size(); ++i) EXPECT_EQ(s.W().texts[i].S, c.labels[i]);
    EXPECT_EQ(s.W().texts[0].Color, clRed);
    // The numbers start half a millimetre (5 units) past their ends' ticks along the bar, clear of
    // the main tick across it: a minus written from the tick joins it.
    const TXYPt along{(c.b.X - c.a.X) / 50 * 5, (c.b.Y - c.a.Y) / 50 * 5};
    if (c.centred) ExpectPt(s.W().texts[0].P, c.a.X + along.X, c.a.Y + along.Y, 1e-9);
    ExpectPt(s.W().texts[c.centred ? 1 : 0].P, c.b.X + along.X, c.b.Y + along.Y, 1e-9);
    // The unit one text height beyond its number: along a standing bar, under a lying one.
    const double h = s.W().TextHeight("H");
    const TXYPt unit = s.W().texts.back().P;
    if (c.angle == 90)
      ExpectPt(unit, c.b.X + along.X, c.b.Y + along.Y + h, 1e-9);
    else
      ExpectPt(unit, c.b.X + along.X, c.b.Y + along.Y - h, 1e-9);
  }
}

TEST(ScaleBar, TickCountsWithoutAStepDrawNoSuchTicks) {
  struct Case {
    std::int32_t n;
    std::size_t small, main;
  };
  // n small ticks need n >= 2; n div 4 main ticks need n div 4 >= 2.
  const Case cases[] = {{-3, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 2, 0}, {5, 5, 0}, {7, 7, 0}, {8, 8, 2}, {21, 21, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    Sheet s;
    DrawScaleBar(s.W(), TXYPt{0, 0}, false, false, c.n, 0, clBlack, "", false, 4, 40);
    ASSERT_EQ(s.W().lines.size(), 1 + c.small + c.main);
    EXPECT_TRUE(s.W().texts.empty());
    for (const Seg& l : s.W().lines) {
      EXPECT_TRUE(std::isfinite(l.A.X) && std::isfinite(l.B.Y));
    }
  }
}

// ---- scale axis ---------------------------------------------------------------------------------

TEST(ScaleAxis, MainTicksAtEveryStepSmallTicksBetweenAndTheEndValueLast) {
  Sheet s;
  const auto format = format::CreateFloatFormat(format::FloatFormatValues{11, 0, 1, 2, true, false});
  DrawScaleAxis(s.W(), TXYPt{0, 0}, TXYPt{10, 0}, clBlue, 2, 5, 10, 0, format.Get());
  // The axis; main ticks at 0, 5 and 10 (2 mm = 20 units to either side); small ticks at 2.5, 5,
  // 7.5 and 10 (the second of each step where the next main tick stands).
  std::vector<std::pair<double, double>> ticks;  // x, half length
  for (std::size_t i = 1; i < s.W().lines.size(); ++i)
    ticks.push_back({s.W().lines[i].A.X, std::fabs(s.W().lines[i].A.Y)});
  const std::vector<std::pair<double, double>> expected = {{0, 20}, {2.5, 10}, {5, 10}, {5, 20},
                                                           {7.5, 10}, {10, 10}, {10, 20}};
  ASSERT_EQ(ticks.size(), expected.size());
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    EXPECT_NEAR(ticks[i].first, expected[i].first, 1e-9) << i;
    EXPECT_NEAR(ticks[i].second, expected[i].second, 1e-9) << i;
  }
  ExpectPt(s.W().lines[0].A, 0, 0);
  ExpectPt(s.W().lines[0].B, 10, 0);
  ASSERT_EQ(s.W().texts.size(), 3u);
  EXPECT_EQ(s.W().texts[0].S, "0.0 ");
  EXPECT_EQ(s.W().texts[1].S, "5.0 ");
  EXPECT_EQ(s.W().texts[2].S, "10.0 ");
  ExpectPt(s.W().texts[1].P, 5, -20);
  EXPECT_EQ(s.W().texts[1].Align.Horizontal, 2);
  EXPECT_EQ(s.W().texts[1].Align.Vertical, 4);
  EXPECT_EQ(s.W().texts[1].Color, clBlue);
  EXPECT_NEAR(s.W().GetTextAngle(), M_PI / 2, 1e-12);
  EXPECT_EQ(s.W().GetTextFont().Height, (TUnitsValue{3, unMM}));
}

TEST(ScaleAxis, NoSubdivisionOrNoStepDrawsTheLineAndTheEndTicksOnly) {
  struct Case {
    std::int32_t n;
    double step;
  };
  for (const Case& c : {Case{0, 1}, Case{-1, 1}, Case{4, 0}, Case{4, -2}}) {
    SCOPED_TRACE(c.n);
    Sheet s;
    DrawScaleAxis(s.W(), TXYPt{0, 0}, TXYPt{10, 0}, clBlack, c.n, c.step, 10, 0, nullptr);
    ASSERT_EQ(s.W().lines.size(), 3u);
    EXPECT_EQ(s.W().lines[1].A.X, 0);
    EXPECT_EQ(s.W().lines[2].A.X, 10);
    ASSERT_EQ(s.W().texts.size(), 2u);
  }
}

// However long the range or small the step, the axis draws no more ticks than fit on the paper
// over the drawn area: a range of 10^30 or a step of 10^-12 (as damaged data give) is the line and
// its end ticks, drawn at once.
TEST(ScaleAxis, ARangeOrStepBeyondThePaperDrawsOnlyWhatFits) {
  struct Case {
    double step, end;
  };
  for (const Case& c : {Case{1, 1e30}, Case{1e-12, 10}, Case{1e-300, 1e300}}) {
    SCOPED_TRACE(testing::Message() << c.step << " " << c.end);
    Sheet s;
    DrawScaleAxis(s.W(), TXYPt{0, 0}, TXYPt{c.end, 0}, clBlack, 4, c.step, c.end, 0, nullptr);
    const TXYRect area = s.W().GetDrawWorldRect();
    const double mm = std::fabs(s.W().ToWorld(TUnitsValue{1, unMM}));
    EXPECT_LE(static_cast<double>(s.W().lines.size()), 10 * std::fabs(area.X2 - area.X1) / mm + 20);
    EXPECT_GE(s.W().texts.size(), 1u);
  }
}

// ---- line styles ---------------------------------------------------------------------------------

// Each style's pattern advances by the sum of its steps along the line: 1+2+1, 1+1+1, 0+1-1+1+2,
// 0.5+1+0.5 and 0+1+0+1+0 mm.
TEST(SharedLineStyles, RepeatWithTheirPeriodsInPaperMillimetres) {
  const double periods[] = {4, 3, 3, 2, 2};
  for (double scale : {1.0, 0.25}) {
    test::DrawImage img(900, 60);
    img.world->SetMapping(TXYPt{0, 0}, scale, 0, 0);
    for (std::int32_t n = 1; n <= kSharedLineStyleCount; ++n) {
      SCOPED_TRACE(n);
      TLine& line = SharedLineStyle(n);
      line.Prepare(*img.world);
      EXPECT_NEAR(line.SegmentInfo().PatternLength, img.world->MMToWorld(periods[n - 1]), 1e-9);
      EXPECT_EQ(SharedLineStylePeriod(n), periods[n - 1]);
    }
  }
  EXPECT_EQ(ErrorOf([] { SharedLineStyle(6); }), "Interní chyba: QLZ_GrSupp (2)");
  EXPECT_EQ(ErrorOf([] { SharedLineStyle(0); }), "Interní chyba: QLZ_GrSupp (2)");
}

// Painted at 10 pixels a millimetre: the picture of each style repeats column for column after its
// period, and not after half of it; the dashes stand where their steps put them.
TEST(SharedLineStyles, PaintedPatternRepeatsAfterItsPeriod) {
  for (std::int32_t n = 1; n <= kSharedLineStyleCount; ++n) {
    SCOPED_TRACE(n);
    test::DrawImage img(800, 80);
    // 1 mm a world unit: world (0, 0) at pixel (40, 40) and every millimetre ten pixels on.
    img.world->SetMapping(TXYPt{35.95, 0}, 1, 1, 0);
    img.world->BeginDraw(img.world->GetWorldRect(), dtDirect);
    img.world->SetPenColor(clBlack);
    img.world->SetPenWidth(TUnitsValue{0, unWorld});
    img.world->StyledLineXY(dfPen, SharedLineStyle(n), TXYPt{0, 0}, TXYPt{72, 0}, nullptr, true);
    img.world->EndDraw(dtDirect);
    const QImage shot = img.Snapshot();
    if (const char* dir = std::getenv("VELT_TEST_PNG_DIR"); dir && n == 3) shot.save(QDir(dir).filePath("line_style_3.png"));
    auto column = [&](int X) {
      std::string c;
      for (int y = 20; y < 60; ++y) c += test::IsWhite(shot, X, y) ? '.' : '#';
      return c;
    };
    const int period = static_cast<int>(SharedLineStylePeriod(n) * 10);
    int same = 0, half = 0, inked = 0;
    for (int x = 60; x < 60 + 4 * period; ++x) {
      same += column(x) == column(x + period);
      half += column(x) == column(x + period / 2);
      inked += column(x) != std::string(40, '.');
    }
    EXPECT_GE(same, 4 * period - 8);  // a pixel's rounding here and there
    EXPECT_LT(half, 4 * period - 8);
    EXPECT_GT(inked, 0);
    if (n == 1) {
      // Dashes of 2 mm centred on 0, 4, 8 ... mm; gaps centred on 2, 6, 10 ... mm.
      for (double mm : {4.0, 8.0, 12.0}) EXPECT_NE(column(40 + static_cast<int>(mm * 10)), std::string(40, '.'));
      for (double mm : {2.0, 6.0, 10.0}) EXPECT_EQ(column(40 + static_cast<int>(mm * 10)), std::string(40, '.'));
    }
  }
}

// ---- colour conversions -------------------------------------------------------------------------

TEST(ColorConversions, BlackAndWhiteKeepsWhiteAndBlackensTheRest) {
  test::ImageWorld w(10, 10);
  TColorConversions bw;
  SetColorConversions(false, bw);
  w.world->SetColorConversions(&bw);
  EXPECT_EQ(w.world->ConvertColor(clWhite), clWhite);
  EXPECT_EQ(w.world->ConvertColor(clRed), clBlack);
  EXPECT_EQ(w.world->ConvertColor(RGBColor(254, 255, 255)), clBlack);
  EXPECT_EQ(w.world->ConvertColor(clNone), clNone);

  TColorConversions full;
  SetColorConversions(true, full);
  w.world->SetColorConversions(&full);
  EXPECT_EQ(w.world->ConvertColor(clRed), clRed);
  EXPECT_EQ(w.world->ConvertColor(clWhite), clWhite);

  TColorConversions view;
  MakeColorConversion(clLime, view);
  w.world->SetColorConversions(&view);
  EXPECT_EQ(w.world->ConvertColor(clLime), clWhite);
  EXPECT_EQ(w.world->ConvertColor(clWhite), clBlack);
  EXPECT_EQ(w.world->ConvertColor(clRed), clRed);
}

TEST(ColorSets, MakeKeepsTheOrderAndFillRepeatsOneColour) {
  EXPECT_EQ(MakeColorSet(1, 2, 3, 4, 5, 6), (TColorSet{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(FillColorSet(clRed), (TColorSet{clRed, clRed, clRed, clRed, clRed, clRed}));
}

// ---- height exaggeration ------------------------------------------------------------------------

struct ExaggerationGuard {
  double saved = NasobitelVysky();
  ~ExaggerationGuard() { SetNasobitelVysky(saved); }
};

TEST(HeightExaggeration, StretchesAndRestoresTheVerticalCoordinate) {
  ExaggerationGuard guard;
  EXPECT_EQ(NasobitelVysky(), 1.0);
  SetNasobitelVysky(2.5);
  ExpectPt(XYPtToDisplay(TXYPt{3, -4}), 3, -10);
  ExpectPt(RemoveHeightExaggeration(TXYPt{3, -10}), 3, -4);
  ExpectPt(XYPtFromDisplay(TXYPt{1, 5}), 1, 2);
  EXPECT_DOUBLE_EQ(RemoveHeightExaggerationValue(5), 2);
}

TEST(HeightExaggeration, NoteOnlyWhenTheDrawingIsStretched) {
  ExaggerationGuard guard;
  Sheet s;
  DrawHeightExaggeration(s.W());
  EXPECT_TRUE(s.W().texts.empty());
  SetNasobitelVysky(2.5);
  DrawHeightExaggeration(s.W());
  ASSERT_EQ(s.W().texts.size(), 1u);
  EXPECT_EQ(s.W().texts[0].S, "Nás. výšky: 2.50");
  const TXYRect r = s.W().GetWorldRect();
  ExpectPt(s.W().texts[0].P, r.X1, r.Y2);
  EXPECT_EQ(s.W().texts[0].Align.Horizontal, 0);
  EXPECT_EQ(s.W().texts[0].Align.Vertical, 0);
}

// ---- texts --------------------------------------------------------------------------------------

TEST(PointTexts, InTheMainLengthFormatOnOneOrTwoLines) {
  QLUnitsInit();  // the main length: two decimals
  EXPECT_EQ(XYPtToText(TXYPt{1, 2}, 1), "[1.00;2.00]");
  EXPECT_EQ(XYPtToText(TXYPt{1, 2}, 0), "[1.00;\r2.00]");
  EXPECT_EQ(XYPtToText(TXYPt{-0.125, 12.5}, 2), "[-0.13;\r12.50]");
  QLUnitsExit();
}

TEST(SwitchedFontText, SwitchesFontsDropsEscapesAndAdvancesByEachCharacter) {
  Sheet s;
  const TTextFont normal = MakeTextFont(kSansFace, 238, 0, TUnitsValue{3, unMM}, TUnitsValue{0, unMM}, clBlack);
  const TTextFont special = MakeTextFont(kMonoFace, 238, 0, TUnitsValue{3, unMM}, TUnitsValue{0, unMM}, clBlack);
  DrawSwitchedFontText(s.W(), TXYPt{5, 7}, "t\\Sf\\N=\\xž", 1, special, normal, clRed);
  ASSERT_EQ(s.W().texts.size(), 5u);
  const std::vector<std::string> chars = {"t", "φ", "=", "x", "ž"};
  const std::vector<std::string> faces = {kSansFace, kMonoFace, kSansFace, kSansFace, kSansFace};
  double x = 5;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(s.W().texts[i].S, chars[i]);
    EXPECT_EQ(s.W().texts[i].Face, faces[i]);
    EXPECT_EQ(s.W().texts[i].Color, clRed);
    EXPECT_EQ(s.W().texts[i].Align.Vertical, 2);
    ExpectPt(s.W().texts[i].P, x, 7);
    TTextFont f = i == 1 ? special : normal;
    s.W().SetTextFont(f);
    const double w = s.W().TextWidth(chars[i]);
    EXPECT_GT(w, 0);
    x += w;
  }
}

// ---- settings record ----------------------------------------------------------------------------

std::vector<std::uint8_t> Bytes(TMemoryStream& S) {
  const auto* p = static_cast<const std::uint8_t*>(S.Memory());
  return std::vector<std::uint8_t>(p, p + S.GetSize());
}

template <class T>
void Put(std::vector<std::uint8_t>& B, T V) {
  std::uint8_t raw[sizeof(T)];
  std::memcpy(raw, &V, sizeof(T));
  B.insert(B.end(), raw, raw + sizeof(T));
}

TEST(SettingsRecord, WritesTheDoublesFiveTimesAndReadsTheLastGroup) {
  const TSettingsRecord r{7, -3, {1.5, 2.5, -3.25, 4}, {0.1, 0.2, 0.3}};
  TMemoryStream out;
  WriteSettingsRecord(out, r);
  // Laid out by hand: two int32, five groups of D1..D4, then E1..E3 (little-endian).
  std::vector<std::uint8_t> expected;
  Put<std::int32_t>(expected, 7);
  Put<std::int32_t>(expected, -3);
  for (int g = 0; g < 5; ++g)
    for (double d : {1.5, 2.5, -3.25, 4.0}) Put(expected, d);
  for (double e : {0.1, 0.2, 0.3}) Put(expected, e);
  ASSERT_EQ(expected.size(), 192u);
  EXPECT_EQ(Bytes(out), expected);

  out.SetPosition(0);
  TSettingsRecord back;
  ReadSettingsRecord(out, back);
  EXPECT_TRUE(SameSettingsRecord(back, r));

  // Five different groups: the last one holds.
  std::vector<std::uint8_t> groups;
  Put<std::int32_t>(groups, 1);
  Put<std::int32_t>(groups, 2);
  for (int g = 0; g < 5; ++g)
    for (int i = 0; i < 4; ++i) Put(groups, 10.0 * g + i);
  for (double e : {5.0, 6.0, 7.0}) Put(groups, e);
  TMemoryStream in;
  in.Write(groups.data(), static_cast<std::int64_t>(groups.size()));
  in.SetPosition(0);
  ReadSettingsRecord(in, back);
  EXPECT_TRUE(SameSettingsRecord(back, (TSettingsRecord{1, 2, {40, 41, 42, 43}, {5, 6, 7}})));
}

TEST(SettingsRecord, SameWithinAMillionthOnEveryDouble) {
  const TSettingsRecord base{1, 2, {1, 2, 3, 4}, {5, 6, 7}};
  struct Case {
    const char* name;
    std::function<void(TSettingsRecord&)> change;
    bool same;
  };
  const Case cases[] = {
      {"equal", [](TSettingsRecord&) {}, true},
      {"D3 within 1e-6", [](TSettingsRecord& r) { r.D[2] += 5e-7; }, true},
      {"D3 beyond", [](TSettingsRecord& r) { r.D[2] += 2e-6; }, false},
      {"E3 beyond", [](TSettingsRecord& r) { r.E[2] -= 2e-6; }, false},
      {"A", [](TSettingsRecord& r) { r.A = 0; }, false},
      {"B", [](TSettingsRecord& r) { r.B = 0; }, false},
      {"not a number", [](TSettingsRecord& r) { r.D[0] = std::nan(""); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TSettingsRecord r = base;
    c.change(r);
    EXPECT_EQ(SameSettingsRecord(base, r), c.same);
  }
}

}  // namespace
}  // namespace velt
