/*
 * Drives TPrurezView through its public settings and checks the resulting picture. Most tests set
 * the view up, pass it to DrawInto, which draws its schema into a RecordingImage, and then read
 * back the recorded shapes; Arrows and ExpectArrows do this for the axes. Two other tests show the
 * view in a window and examine its pixels or its world rectangle, and the last one sets properties
 * by their older names. Settings and geometry have to be in place before the drawing, since a
 * recording holds just what was drawn at that moment. Each test builds its own views, so they
 * share no state beyond the colour constants.
 */
#include "PrurView.h"

#include "CrossSectionTestUtil.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cstdlib>

using namespace velt;
using namespace velt::test;
using editors::SectionDimension;
using editors::SectionGeometry;

namespace {

// Blue stands in the high byte and red in the low one, so 0xFF0000 is blue and 0xFFFF00, blue with
// green, is aqua.
constexpr TColor kBlue = 0xFF0000, kRed = 0x0000FF, kAqua = 0xFFFF00;

// One axis arrow as recorded: the end of its shaft away from the origin, and the label paired with
// it.
struct Arrow {
  TXYPt tip;
  std::string text;
};

// Draws the view's picture into a recording world (one world unit a pixel, Y downward) and
// answers the arrows from the section's origin with their labels, in drawing order.
std::vector<Arrow> Arrows(const RecordingWorld& W) {
  std::vector<Arrow> r;
  const auto shafts = W.LinesFrom(TXYPt{0, 0});
  const auto texts = W.Of(DrawnShape::Text);
  // Shafts and texts are paired by index alone, so a picture with other texts, such as dimensions,
  // would shift the labels. A shaft without a text gets an empty label, which shows up as a
  // mismatch in ExpectArrows.
  for (std::size_t i = 0; i < shafts.size(); ++i) r.push_back(Arrow{shafts[i].B, i < texts.size() ? texts[i].Str : ""});
  return r;
}

// Compares in order, tips within 1e-9 and labels exactly. A differing count ends this helper
// before any indexing, but the calling test goes on to its next check.
void ExpectArrows(const std::vector<Arrow>& Got, const std::vector<Arrow>& Want, const std::string& Name) {
  ASSERT_EQ(Got.size(), Want.size()) << Name;
  for (std::size_t i = 0; i < Want.size(); ++i) {
    EXPECT_NEAR(Got[i].tip.X, Want[i].tip.X, 1e-9) << Name << " arrow " << i;
    EXPECT_NEAR(Got[i].tip.Y, Want[i].tip.Y, 1e-9) << Name << " arrow " << i;
    EXPECT_EQ(Got[i].text, Want[i].text) << Name << " arrow " << i;
  }
}

QImage Screen(TCustomStaticSchemaView& V) {
  // Flushing first brings pending drawing into the buffer. The copy is deep, so a later redraw
  // can't alter a picture kept for comparison.
  V.Buffer().Flush();
  return V.Buffer().ScreenImage().copy();
}

// Draws without showing the view. The returned image owns the recorded world, so callers keep it
// in a variable while they read the shapes. Tag selects the kind of output: 0 acts as the screen
// and 1 as a print in the tests below.
std::unique_ptr<RecordingImage> DrawInto(TPrurezView& V, int Tag = 0) {
  auto d = std::make_unique<RecordingImage>(400, 400, 254, 254, Tag);
  d->PixelMapping();
  V.PrurezSchema().ItemDraw(d->world.get(), 0, 0, TXYRect{});
  return d;
}

}  // namespace

// A tip lies at 1.1 times the distance at which its ray leaves the section: 3 gives 3.3 and 4
// gives 4.4. Without a section the length is 1.
TEST(CrossSectionView, AxisArrowsReachATenthBeyondEverySectionDrawn) {
  struct Case {
    std::string name;
    bool geometry;
    bool rotated;
    double natoceni;
    std::vector<Arrow> arrows;
  };
  const std::vector<Case> cases = {
      {"no geometry", false, false, 0, {{{1, 0}, "Y"}, {{0, 1}, "Z"}}},
      // Rectangle (-1, -2)-(3, 4): Size 6, the rays leave it at 3 and 4.
      {"rectangle", true, false, 0, {{{3.3, 0}, "Y"}, {{0, 4.4}, "Z"}}},
      // The axes at 90 and 180 leave the unrotated box at 4 and 1 and the turned box (x -4..2,
      // y -1..3) at 3 and 4: each arrow takes the longer.
      {"both sections", true, true, 90, {{{0, 4.4}, "Y"}, {{-4.4, 0}, "Z"}}},
  };
  for (const Case& c : cases) {
    TPrurezView v;
    v.Natoceny().Kreslit = c.rotated;
    v.SetNatoceni(c.natoceni);
    if (c.geometry) {
      auto g = NewSection();
      g->AddRectangle(1, -1, -2, 3, 4);
      // The local pointer g ends with this block, before DrawInto runs, so the test relies on the
      // view holding the geometry itself.
      v.SetGeometry(g.Get());
    } else {
      v.SetGeometry(NewSection().Get());  // no elements: as without geometry
    }
    auto d = DrawInto(v);
    ExpectArrows(Arrows(*d->world), c.arrows, c.name);
  }
}

// Only Y and Z turn with the angle. At 90 degrees Y reaches (0, 1), where 3 already points, so one
// arrow carries "Y=3" and three arrows remain instead of four.
TEST(CrossSectionView, ArrowsInOneDirectionShareTheirLabels) {
  TPrurezView v;
  v.AxesDilec().Kreslit = true;
  v.SetNatoceni(90);
  auto d = DrawInto(v);
  ExpectArrows(Arrows(*d->world), {{{0, 1}, "Y=3"}, {{-1, 0}, "Z"}, {{1, 0}, "2"}}, "turned by 90");

  TPrurezView w;
  w.AxesDilec().Kreslit = true;
  // This style points 2 and 3 to (-1, 0) and (0, -1), opposite to the unturned Y and Z, so no
  // direction coincides and four separate labels are expected.
  w.AxesDilec().Style = so_LeftDown;
  w.SetAxesColor(kBlue);
  auto e = DrawInto(w);
  ExpectArrows(Arrows(*e->world), {{{1, 0}, "Y"}, {{0, 1}, "Z"}, {{-1, 0}, "2"}, {{0, -1}, "3"}}, "left down");
  // The axes colour is the arrows' and the labels' colour.
  for (const DrawnShape& s : e->world->Of(DrawnShape::Line)) EXPECT_EQ(s.Pen, kBlue);
  for (const DrawnShape& s : e->world->Of(DrawnShape::Text)) EXPECT_EQ(s.Font.Color, kBlue);
}

TEST(CrossSectionView, SectionsInTheirOrderFilledOnlyOnTheScreen) {
  struct Case {
    std::string name;
    TPoradiPrurez order;
    int tag;
    std::vector<TColor> pens;
    std::uint8_t flags;
  };
  // Pens are listed in drawing order and a later region covers an earlier one, so {kRed, kBlue}
  // means the blue, rotated section is in front.
  const std::vector<Case> cases = {
      {"rotated in front", porNatocenyVpredu, 0, {kRed, kBlue}, dfPen | dfBrush},
      {"unrotated in front", porNenatocenyVpredu, 0, {kBlue, kRed}, dfPen | dfBrush},
      {"printed", porNatocenyVpredu, 1, {kRed, kBlue}, dfPen},
      {"no such order", static_cast<TPoradiPrurez>(7), 0, {}, 0},
  };
  for (const Case& c : cases) {
    TPrurezView v;
    v.Nenatoceny().LineColor = kRed;
    // The whole settings value is replaced here; its blue pen is what tells the rotated section
    // from the red, unrotated one in the recording.
    v.Natoceny() = TSettPrurez{true, false, true, kBlue, psSolid};
    v.SetPoradi(c.order);
    v.SetNatoceni(30);
    auto g = NewSection();
    g->AddRectangle(1, -1, -2, 3, 4);
    v.SetGeometry(g.Get());
    // The start value 99 makes the check for 0 fail if the handler is never called.
    std::size_t before = 99;
    int after = 0;
    RecordingWorld* seen = nullptr;
    // The cast holds because DrawInto passes a RecordingWorld. Counting the shapes inside the
    // handler proves that it runs ahead of all drawing.
    v.SetOnBeforePrurezDraw([&](TWorld* W) { seen = static_cast<RecordingWorld*>(W), before = seen->Shapes.size(); });
    v.SetOnAfterPrurezDraw([&](TWorld*) { ++after; });
    auto d = DrawInto(v, c.tag);
    EXPECT_EQ(before, 0u) << c.name;
    // This also holds for the invalid order: the closing handler runs once although the drawing
    // failed.
    EXPECT_EQ(after, 1) << c.name;
    const auto regions = d->world->Of(DrawnShape::Region);
    ASSERT_EQ(regions.size(), c.pens.size()) << c.name;
    for (std::size_t i = 0; i < regions.size(); ++i) {
      EXPECT_EQ(regions[i].Pen, c.pens[i]) << c.name;
      EXPECT_EQ(regions[i].Flags, c.flags) << c.name;
      // The inner parentheses keep the macro from splitting its arguments at the comma within the
      // braces.
      EXPECT_EQ(regions[i].PenWidth, (TUnitsValue{0, unWorld})) << c.name;
    }
    if (c.pens.empty()) {
      EXPECT_TRUE(d->world->Shapes.empty()) << c.name;  // the failure also stops the axes
    }
  }
}

// The two failures strike at different points: the first at the axes, after the section's region
// is recorded, the second before anything is drawn. Neither escapes ItemDraw, and the closing
// handler still runs once.
TEST(CrossSectionView, FailuresInsideTheDrawingLeaveWhatWasDrawn) {
  // The origin outside the box: no ray leaves it exactly once; the section stays, no arrow.
  for (bool rotatedOnly : {false, true}) {
    TPrurezView v;
    // Exactly one of the two sections is switched on in each round, hence the single region
    // expected below.
    v.Nenatoceny().Kreslit = !rotatedOnly;
    v.Natoceny().Kreslit = rotatedOnly;
    auto g = NewSection();
    g->AddRectangle(1, 1, 1, 3, 3);
    v.SetGeometry(g.Get());
    int after = 0;
    v.SetOnAfterPrurezDraw([&](TWorld*) { ++after; });
    auto d = DrawInto(v);
    EXPECT_EQ(d->world->Of(DrawnShape::Region).size(), 1u);
    EXPECT_TRUE(Arrows(*d->world).empty());
    EXPECT_EQ(after, 1);
  }
  // A failing call of the geometry.
  class NoCount : public SectionGeometry {
   public:
    com::HRESULT ElementCount(std::int32_t*) override { return com::E_FAIL; }
  };
  TPrurezView v;
  com::ComPtr<NoCount> g(new NoCount);
  v.SetGeometry(g.Get());
  int after = 0;
  v.SetOnAfterPrurezDraw([&](TWorld*) { ++after; });
  auto d = DrawInto(v);
  EXPECT_TRUE(d->world->Shapes.empty());
  EXPECT_EQ(after, 1);
}

TEST(CrossSectionView, DimensionsTakeTheViewsAttributes) {
  for (bool kotovat : {true, false}) {
    TPrurezView v;
    v.DimensionAttr().Color = kBlue;
    v.Nenatoceny().Kotovat = kotovat;
    // With the axes off, any text or line recorded must come from the dimension.
    v.AxesPrurez().Kreslit = false;
    auto g = NewSection();
    g->AddRectangle(1, -1, -2, 3, 4);
    g->AddDimension(SectionDimension{0, -1, -2, 3, -2, 1});
    v.SetGeometry(g.Get());
    auto d = DrawInto(v);
    const auto texts = d->world->Of(DrawnShape::Text);
    const auto lines = d->world->Of(DrawnShape::Line);
    if (!kotovat) {
      EXPECT_TRUE(texts.empty());
      EXPECT_TRUE(lines.empty());
      continue;
    }
    ASSERT_EQ(texts.size(), 1u);
    // The dimension runs from x = -1 to x = 3, so its value is 4, written with one decimal.
    EXPECT_EQ(texts[0].Str, "4.0");
    EXPECT_EQ(texts[0].Font.Name, "Arial");
    // Without this check the colour loop would pass on an empty list.
    ASSERT_FALSE(lines.empty());
    for (const DrawnShape& s : lines) EXPECT_EQ(s.Pen, kBlue);
  }
}

TEST(CrossSectionView, ShowsTheFittedSectionWithItsOpeningInPaperColour) {
  TPrurezView v;
  v.SetPaperColor(0xE0FFFF);  // a pale yellow paper, to tell it from the window's white
  v.resize(320, 240);
  v.show();
  auto g = NewSection();
  g->AddRectangle(1, -1, -2, 3, 4);
  g->AddRectangle(10, 0.5, 0.5, 2, 3);  // an opening
  // Below and right of the section: the dimension line lies left of the direction P1 to P2.
  g->AddDimension(SectionDimension{0, 3, -2, -1, -2, 1});
  // Going from (3, 4) to (3, -2), left is the side of greater x, outside the section; swapping the
  // points would put the line over it.
  g->AddDimension(SectionDimension{3, 3, 4, 3, -2, 1});
  v.SetGeometry(g.Get());
  const QImage img = Screen(v);
  // The picture is saved only when the variable is set; the checks don't depend on it.
  if (const char* dir = std::getenv("VELT_TEST_PNG_DIR")) img.save(QDir(dir).filePath("velt_crosssection_view.png"));
  const TXYRect shown = v.GetWorld()->GetWorldRect();
  EXPECT_LE(shown.X1, -1);
  EXPECT_GE(shown.X2, 3);
  // The smaller and larger Y are picked explicitly, so the check holds whichever way the world's Y
  // axis runs.
  EXPECT_LE(std::min(shown.Y1, shown.Y2), -2);
  EXPECT_GE(std::max(shown.Y1, shown.Y2), 4);
  // The middle of the opening: (0.5 + 2) / 2 = 1.25 and (0.5 + 3) / 2 = 1.75.
  const TPoint opening = v.GetWorld()->WorldToPixel(TXYPt{1.25, 1.75});
  // Inside the outer rectangle but left of the opening's 0.5 and beyond its upper 3, so the fill
  // shows here.
  const TPoint material = v.GetWorld()->WorldToPixel(TXYPt{-0.5, 3.5});
  EXPECT_EQ(PixelColor(img, opening.X, opening.Y), 0xE0FFFF);
  EXPECT_EQ(PixelColor(img, material.X, material.Y), kAqua);

  // Turning the rotated section redraws the view.
  v.Natoceny().Kreslit = true;
  v.SetNatoceni(45);
  const QImage turned = Screen(v);
  if (const char* dir = std::getenv("VELT_TEST_PNG_DIR"))
    turned.save(QDir(dir).filePath("velt_crosssection_view_turned.png"));
  EXPECT_NE(turned, img);
}

TEST(CrossSectionView, AnExportedPictureShowsWhatTheScreenShows) {
  TPrurezView v;
  v.resize(320, 240);
  v.show();
  auto g = NewSection();
  g->AddRectangle(1, -1, -2, 3, 4);
  v.SetGeometry(g.Get());
  // Zooming comes before the rectangle is read, so the export is compared with the zoomed view.
  v.GetWorld()->Zoom(3);
  const TXYRect screen = v.GetWorld()->GetWorldRect();
  RecordingImage d(640, 480, 254, 254, 3);
  v.PrurezSchema().InitializeWorld(d.world.get());
  const TXYRect exported = d.world->GetWorldRect();
  EXPECT_NEAR((exported.X1 + exported.X2) / 2, (screen.X1 + screen.X2) / 2, 1e-6);
  EXPECT_NEAR((exported.Y1 + exported.Y2) / 2, (screen.Y1 + screen.Y2) / 2, 1e-6);
  // The export may show more at the sides than the screen, but not less; 1e-6 allows for rounding.
  EXPECT_LE(exported.X1, screen.X1 + 1e-6);
  EXPECT_GE(exported.X2, screen.X2 - 1e-6);
}

// The result tells whether the name was recognised, not whether the value was usable:
// "so_Elsewhere" returns true yet leaves the style as it was.
TEST(CrossSectionView, ReadsThePropertiesOfTheOlderLayout) {
  TPrurezView v;
  EXPECT_TRUE(v.ReadLegacyProperty("AxeStyle", "so_LeftUp"));
  EXPECT_EQ(v.AxesPrurez().Style, so_LeftUp);
  EXPECT_TRUE(v.ReadLegacyProperty("AxeStyle", "so_Elsewhere"));
  EXPECT_EQ(v.AxesPrurez().Style, so_LeftUp);
  EXPECT_TRUE(v.ReadLegacyProperty("Axes", "False"));
  EXPECT_FALSE(v.AxesPrurez().Kreslit);
  EXPECT_TRUE(v.ReadLegacyProperty("AxeHor", "y"));
  EXPECT_TRUE(v.ReadLegacyProperty("AxeVert", "z"));
  // Joining the two labels checks both, and that they weren't swapped, in one comparison.
  EXPECT_EQ(v.AxesPrurez().HPopis + v.AxesPrurez().VPopis, "yz");
  EXPECT_TRUE(v.ReadLegacyProperty("KreslitNatoceny", "True"));
  EXPECT_TRUE(v.Natoceny().Kreslit);
  EXPECT_TRUE(v.ReadLegacyProperty("Dimension", "false"));
  EXPECT_FALSE(v.Nenatoceny().Kotovat);
  EXPECT_FALSE(v.ReadLegacyProperty("Natoceni", "30"));
}
