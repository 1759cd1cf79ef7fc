/*
 * Draws small hand-built sections through DrawCrossSection and checks the outcome in two ways: by
 * the colours of painted pixels, or by the shapes a recording world noted with their pen, brush
 * and resolved points. PixelMapping comes before the drawing, so one world unit is one pixel and
 * the expected numbers can be worked out by hand. The fault cases check both the error raised and
 * how much had been drawn before it.
 */
#include "PrurDraw.h"

#include "CrossSectionTestUtil.h"
#include "FClasses.h"
#include "VKota.h"

#include <gtest/gtest.h>

#include <functional>

using namespace velt;
using namespace velt::test;
using editors::SectionDimension;
using editors::SectionGeometry;
using editors::SectionPart;

namespace {

// A TColor holds blue in the high byte and red in the low one, so 0xFF0000 is blue.
constexpr TColor kBlue = 0xFF0000, kRed = 0x0000FF, kYellow = 0x00FFFF, kSilver = 0xC0C0C0;

void Draw(TWorld* W, IGeometriePrurezu* G, TXYPt Origin = {0, 0}, double Angle = 0, double Scale = 1,
          TKotovani* K = nullptr, std::int32_t AxesStyle = 0, bool FixedAxes = false) {
  // Line colour blue and paper colour yellow differ from each other and from the white image, so a
  // pixel tells which of them painted it. The last two arguments ask for no wide pen and let the
  // call set the pen itself.
  DrawCrossSection(W, dfPen | dfBrush, G, Origin, Angle, Scale, kBlue, kYellow, K, AxesStyle, "Y", "Z", psSolid,
                   FixedAxes, false, true);
}

void ExpectNear(TXYPt A, TXYPt B, const char* What) {
  EXPECT_NEAR(A.X, B.X, 1e-9) << What;
  EXPECT_NEAR(A.Y, B.Y, 1e-9) << What;
}

}  // namespace

TEST(CrossSectionDrawing, FillsEachElementByItsKindAndAnOpeningWithThePaper) {
  DrawImage d(200, 200);
  d.PixelMapping();  // one world unit a pixel, Y downward
  auto g = NewSection();
  g->AddRectangle(3, 20, 20, 180, 180);
  // Kind 10 is not cut out of the silver square but painted over it in the paper colour, so the
  // opening has to be added after the element it lies in.
  g->AddRectangle(10, 80, 80, 120, 120);  // an opening inside the first element
  const auto c = g->AddElement(9);
  g->AddCircle(c, 150, 50, 10);
  g->AddPoint(c, 0, 0);  // after a circle: not part of any outline
  Draw(d.world.get(), g.Get());
  const QImage img = d.Snapshot();
  EXPECT_EQ(PixelColor(img, 40, 100), kSilver);
  EXPECT_EQ(PixelColor(img, 100, 100), kYellow);  // the paper colour, not the silver below
  EXPECT_EQ(PixelColor(img, 150, 50), kRed);
  EXPECT_EQ(PixelColor(img, 20, 100), kBlue);  // outline in the line colour
  EXPECT_EQ(PixelColor(img, 80, 100), kBlue);
  EXPECT_EQ(PixelColor(img, 5, 5), clWhite);
}

TEST(CrossSectionDrawing, ScalesTurnsAndMovesTheSection) {
  RecordingImage d(200, 200);
  d.PixelMapping();
  auto g = NewSection();
  g->AddRectangle(1, 0, 0, 30, 5);
  const auto half = g->AddElement(2);
  g->AddPoint(half, 10, 0);
  // The arc runs from (10, 0) to (-10, 0) about (0, 0); the negative radius carries its sense, so
  // scaling must keep the sign.
  g->AddArc(half, -10, 0, 0, 0, -10);  // clockwise half circle
  const auto c = g->AddElement(2);
  g->AddCircle(c, 5, 5, 3);
  // Angle 90, Scale 2, Origin (100, 100): (x, y) goes to (100 - 2y, 100 + 2x).
  Draw(d.world.get(), g.Get(), TXYPt{100, 100}, 90, 2);
  const auto regions = d.world->Of(DrawnShape::Region);
  ASSERT_EQ(regions.size(), 2u);
  // Corner (30, 5) goes to (100 - 2 * 5, 100 + 2 * 30) = (90, 160). The circle is recorded as a
  // Circle, which is why only two regions are expected.
  const std::vector<TXYPt> box{{100, 100}, {100, 160}, {90, 160}, {90, 100}};
  ASSERT_EQ(regions[0].Nodes.size(), 4u);
  for (int i = 0; i < 4; ++i) ExpectNear(regions[0].Nodes[i].P, box[i], "rectangle corner");
  const TRegionNode& arc = regions[1].Nodes[1];
  EXPECT_EQ(arc.Kind, 1);
  ExpectNear(arc.P, TXYPt{100, 80}, "arc end");
  ExpectNear(arc.Centre, TXYPt{100, 100}, "arc centre");
  EXPECT_DOUBLE_EQ(arc.Radius, -20);  // scaled, the turn keeps its sense
  const auto circles = d.world->Of(DrawnShape::Circle);
  ASSERT_EQ(circles.size(), 1u);
  ExpectNear(circles[0].A, TXYPt{90, 110}, "circle centre");
  EXPECT_DOUBLE_EQ(circles[0].R, 6);
  EXPECT_EQ(circles[0].Brush, 0x00FFFF);  // kind 2
}

TEST(CrossSectionDrawing, PenIsThinnestUnlessAWidePenIsAskedForOnAPrinter) {
  struct Case {
    int tag;
    bool wide;
    TUnitsValue width;
  };
  // The 0.4 mm pen needs both the wide flag and device tag 1; with either one missing the width is
  // 0.
  for (const Case& c : {Case{0, true, {0, unWorld}}, Case{1, true, {0.4, unMM}}, Case{1, false, {0, unWorld}}}) {
    RecordingImage d(100, 100, 254, 254, c.tag);
    d.PixelMapping();
    auto g = NewSection();
    g->AddRectangle(3, 10, 10, 50, 50);
    DrawCrossSection(d.world.get(), dfPen, g.Get(), {0, 0}, 0, 1, kRed, clWhite, nullptr, 0, "", "", psDash, false,
                     c.wide, true);
    const auto r = d.world->Of(DrawnShape::Region);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].PenWidth, c.width) << "tag " << c.tag << " wide " << c.wide;
    EXPECT_EQ(r[0].PenStyle, psDash);
    EXPECT_EQ(r[0].Pen, kRed);
    // Afterwards the pen is thin and solid again.
    EXPECT_EQ(d.world->GetPenWidth(), (TUnitsValue{0, unWorld}));
    EXPECT_EQ(d.world->GetPenStyle(), psSolid);
  }
  // Without SetPen the caller's pen stays.
  RecordingImage d(100, 100);
  d.PixelMapping();
  auto g = NewSection();
  g->AddRectangle(3, 10, 10, 50, 50);
  // Yellow is set beforehand and red is passed to the call, so the recorded pen shows which of the
  // two was used.
  d.world->SetPenColor(kYellow);
  DrawCrossSection(d.world.get(), dfPen, g.Get(), {0, 0}, 0, 1, kRed, clWhite, nullptr, 0, "", "", psDash, false,
                   false, false);
  EXPECT_EQ(d.world->Of(DrawnShape::Region).at(0).Pen, kYellow);
}

TEST(CrossSectionDrawing, DimensionsByKindWithTheSectionsOwnLength) {
  // Kind: line direction (horizontal or vertical in the section's axes), extension lines or not.
  struct Case {
    std::int32_t kind;
    double angle;
    bool lineHorizontal;
    std::size_t lines;  // dimension line, extension lines, two ticks
  };
  // Kinds 0 and 1 run horizontally, 2 and 3 vertically; the even ones add two extension lines. So
  // kind 0 gives 1 + 2 + 2 = 5 lines and kind 1 gives 1 + 2 = 3.
  const Case cases[] = {
      {0, 0, true, 5}, {1, 0, true, 3}, {2, 0, false, 5}, {3, 0, false, 3},
      {0, 90, false, 5},  // the section's horizontal is the world's vertical when turned by 90
  };
  for (const Case& c : cases) {
    RecordingImage d(400, 400);
    d.PixelMapping();
    TDimensionAttr attr;
    TKotovani k;
    k.AssignAttr(attr);
    // The dimension object gets its attributes and its world before it is handed to the drawing,
    // and the world must be the one drawn on.
    k.SetWorld(d.world.get());
    auto g = NewSection();
    g->AddRectangle(3, 0, 0, 4, 3);
    g->AddDimension(SectionDimension{c.kind, 0, 0, 4, 3, 1});
    Draw(d.world.get(), g.Get(), TXYPt{200, 200}, c.angle, 20, &k);
    const auto texts = d.world->Of(DrawnShape::Text);
    ASSERT_EQ(texts.size(), 1u) << c.kind;
    EXPECT_EQ(texts[0].Str, "5.0") << c.kind;  // |(4, 3)| = 5, drawn 20 times larger
    const auto lines = d.world->Of(DrawnShape::Line);
    ASSERT_EQ(lines.size(), c.lines) << c.kind;
    // The dimension line is expected first, ahead of its extension lines and ticks.
    const DrawnShape& dim = lines[0];
    if (c.lineHorizontal)
      EXPECT_NEAR(dim.A.Y, dim.B.Y, 1e-9) << c.kind;
    else
      EXPECT_NEAR(dim.A.X, dim.B.X, 1e-9) << c.kind;
  }
}

TEST(CrossSectionDrawing, LocalAxesReachATenthBeyondTheSection) {
  // Rectangle (-1, -2)-(3, 4) at Scale 10 from (100, 100): extent x -10..30, y -20..40.
  struct Case {
    std::int32_t style;
    bool fixed;
    double angle;
    TXYPt h, v;  // tips of the horizontal and the vertical arrow
  };
  // Style 1 takes the positive ends: 100 + 1.1 * 30 = 133 and 100 + 1.1 * 40 = 144. Style 2 takes
  // the negative ones: 100 - 11 = 89 and 100 - 22 = 78. With fixed axes the factor applies twice,
  // 1.21 in all: turned by 90 the box spans x -40..20 and y -10..30, so the tips lie at 100 + 24.2
  // and 100 + 36.3. Style 3 mixes the positive horizontal end with the negative vertical one.
  const Case cases[] = {
      {1, false, 0, {133, 100}, {100, 144}},
      {2, false, 0, {89, 100}, {100, 78}},    // signed lengths against Angle and Angle + 90
      {1, false, 90, {100, 133}, {56, 100}},  // the axes turn with the section
      // Fixed: the turned box's bounds with the origin, times 1.1, and the arrows 1.1 of that.
      {1, true, 90, {124.2, 100}, {100, 136.3}},
      {2, true, 0, {87.9, 100}, {100, 75.8}},  // left and down, as the style says
      {3, true, 0, {136.3, 100}, {100, 75.8}},
  };
  for (const Case& c : cases) {
    RecordingImage d(300, 300);
    d.PixelMapping();
    auto g = NewSection();
    g->AddRectangle(3, -1, -2, 3, 4);
    DrawCrossSection(d.world.get(), dfPen, g.Get(), {100, 100}, c.angle, 10, kRed, clWhite, nullptr, c.style, "Y",
                     "Z", psSolid, c.fixed, false, true);
    // Choosing lines by their start leaves out the arrow heads, and the rectangle is recorded as a
    // Region, so just the two shafts remain, the horizontal one first.
    const auto shafts = d.world->LinesFrom(TXYPt{100, 100});
    ASSERT_EQ(shafts.size(), 2u) << c.style << c.fixed << c.angle;
    EXPECT_NEAR(shafts[0].B.X, c.h.X, 1e-6) << c.style << c.fixed << c.angle;
    EXPECT_NEAR(shafts[0].B.Y, c.h.Y, 1e-6) << c.style << c.fixed << c.angle;
    EXPECT_NEAR(shafts[1].B.X, c.v.X, 1e-6) << c.style << c.fixed << c.angle;
    EXPECT_NEAR(shafts[1].B.Y, c.v.Y, 1e-6) << c.style << c.fixed << c.angle;
    EXPECT_EQ(shafts[0].Pen, kRed);
    const auto texts = d.world->Of(DrawnShape::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].Str, "Y");
    EXPECT_EQ(texts[1].Str, "Z");
  }
}

TEST(CrossSectionDrawing, FaultsRaiseAndWhatWasDrawnStays) {
  struct Case {
    const char* name;
    std::function<void(SectionGeometry&)> fill;
    std::int32_t axes;
    bool fixed;
    bool nilWorld;
    const char* message;
  };
  const Case cases[] = {
      {"no world", {}, 0, false, true, "PrurDraw (1)"},
      {"part kind", [](SectionGeometry& g) { g.AddPart(g.AddElement(1), SectionPart{3}); }, 0, false, false,
       "PrurDraw (2)"},
      {"dimension kind", [](SectionGeometry& g) { g.AddDimension(SectionDimension{4, 0, 0, 1, 0, 1}); }, 0, false,
       false, "PrurDraw (3)"},
      {"fixed axes style", {}, 7, true, false, "PrurDraw (4)"},
      {"axes style", {}, 7, false, false, "PrurDraw (5)"},
  };
  for (const Case& c : cases) {
    RecordingImage d(100, 100);
    d.PixelMapping();
    TDimensionAttr attr;
    TKotovani k;
    k.AssignAttr(attr);
    k.SetWorld(d.world.get());
    auto g = NewSection();
    g->AddRectangle(3, 10, 10, 50, 50);
    // An empty std::function throws when called, so cases without an extra fill are skipped here.
    if (c.fill) c.fill(*g);
    try {
      // The dimension object is passed in every case, so the faulty dimension kind is really
      // reached; the fixed flag decides which of the two axes errors style 7 raises.
      Draw(c.nilWorld ? nullptr : d.world.get(), g.Get(), {0, 0}, 0, 1, &k, c.axes, c.fixed);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const EVeltException& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
    }
    if (!c.nilWorld) {
      // The good rectangle was added first, so it is already recorded when a later part, dimension
      // or axes style raises.
      EXPECT_FALSE(d.world->Of(DrawnShape::Region).empty()) << c.name;
    }
  }

  // A failing call of the geometry raises its result; the elements before it stay drawn.
  class FailingSection : public SectionGeometry {
   public:
    com::HRESULT PartPoint(std::int32_t Element, std::int32_t Part, double* X, double* Y) override {
      // Elements count from 0, so the first rectangle is read normally and the second one fails at
      // its first point.
      return Element == 1 ? com::E_FAIL : SectionGeometry::PartPoint(Element, Part, X, Y);
    }
  };
  com::ComPtr<FailingSection> g(new FailingSection);
  g->AddRectangle(3, 10, 10, 50, 50);
  g->AddRectangle(3, 60, 60, 90, 90);
  RecordingImage d(100, 100);
  d.PixelMapping();
  try {
    Draw(d.world.get(), g.Get());
    ADD_FAILURE() << "no error";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.Code(), com::E_FAIL);
  }
  EXPECT_EQ(d.world->Of(DrawnShape::Region).size(), 1u);

  // Without geometry there is nothing to draw.
  Draw(d.world.get(), nullptr);
  // The count is still the 1 left by the failed drawing above, as the same world is used again.
  EXPECT_EQ(d.world->Of(DrawnShape::Region).size(), 1u);
}
