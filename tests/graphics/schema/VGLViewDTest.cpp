/*
 * Drives a schema view with a cross-hair cursor through Qt mouse and key events and compares the
 * resulting screen pixels. The usual pattern is to take a base image, show or move the cross-hair,
 * remove it, and require the base image back, so one leftover pixel is a failure. CrossView
 * supplies the schema and a shown view, and world points are turned into pixels through the view's
 * current mapping. Other tests look at the pattern and picture bitmaps, the change signals of the
 * appearance object, and what schema callbacks see or throw.
 */
#include "RCHooks.h"
#include "SchemaViewTestUtil.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cmath>
#include <vector>

using namespace velt;
using velt::test::Screen;
using velt::test::SquaresSchema;

namespace {

// A cross-hair view of the squares, 160 x 120 pixels, cross-hair cursor on.
struct CrossView {
  // Declared before the view, which is given its address: members are destroyed in reverse order,
  // so the schema outlives the view.
  SquaresSchema S;
  TSchemaView V;
  // The schema flag and the drawing technology are set before the schema is attached and the
  // widget shown, so the first paint already uses them.
  explicit CrossView(bool Xor = false, TDrawTechnology Technology = dtDoubleBuffered) {
    S.WithXor = Xor;
    V.SetDrawTechnology(Technology);
    V.SetSchema(&S);
    V.resize(160, 120);
    V.show();
    V.SetCursorId(crXYCross);
  }
  // Mouse events go to the inner viewer, not to the view itself. sendEvent returns only after the
  // handler has run, so a test can check the result on the next line.
  void Send(QEvent::Type Type, TPoint P, Qt::MouseButton Button) {
    const QPointF at(P.X, P.Y);
    QMouseEvent e(Type, at, V.Viewer()->mapToGlobal(at), Button, Button, {});
    QCoreApplication::sendEvent(V.Viewer(), &e);
  }
  void MoveMouse(int X, int Y) { Send(QEvent::MouseMove, TPoint{X, Y}, Qt::NoButton); }
  // Uses the mapping of the moment, so a pixel worked out before scrolling or zooming must be
  // worked out again afterwards.
  TPoint PixelOf(double X, double Y) { return V.GetWorld()->WorldToPixel(TXYPt{X, Y}); }
};

}  // namespace

TEST(XYCross, LinePatternsAreTheEightByEightBitmaps) {
  // The ls50 samples form a checkerboard, set where x + y is odd. The ls25 samples are set where x
  // - y is a multiple of 4: (5, 1) gives 4 and is set, (3, 1) gives 2 and is not.
  const struct {
    TXYCrossLineStyle style;
    int x, y;
    bool set;
  } cases[] = {{ls100, 0, 0, true}, {ls100, 7, 3, true}, {ls50, 0, 0, false}, {ls50, 1, 0, true},
               {ls50, 0, 1, true},  {ls50, 3, 5, false}, {ls50, 7, 6, true},  {ls25, 0, 0, true},
               {ls25, 4, 0, true},  {ls25, 1, 0, false}, {ls25, 1, 1, true},  {ls25, 5, 1, true},
               {ls25, 0, 4, true},  {ls25, 3, 1, false}, {ls25, 2, 6, true},  {ls25, 7, 0, false}};
  for (const auto& c : cases) {
    const QImage& p = XYCrossPattern(c.style);
    ASSERT_EQ(p.size(), QSize(8, 8));
    EXPECT_EQ(p.pixelIndex(c.x, c.y) == 1, c.set) << int(c.style) << " at " << c.x << ", " << c.y;
  }
  int setIn25 = 0;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) setIn25 += XYCrossPattern(ls25).pixelIndex(x, y);
  EXPECT_EQ(setIn25, 16);  // one in four
}

TEST(XYCross, FiftyFourPicturesAndTheCursorExist) {
  EXPECT_EQ(XYCrossCursorName(ccArrow), "ARROW");
  EXPECT_EQ(XYCrossCursorName(ccEntrySurfaceNA), "ENTRYSURFACENA");
  EXPECT_EQ(int(ccEntrySurfaceNA), kXYCrossPictureCount);
  for (int i = 0; i < kXYCrossPictureCount; ++i) {
    const QImage& p = XYCrossPicture(i);
    // The assertion ends the test on a wrong size, before the corner pixel would be read outside
    // the image.
    ASSERT_EQ(p.size(), QSize(32, 32)) << i;
    EXPECT_EQ(qAlpha(p.pixel(31, 0)), 0) << i;  // a transparent corner
  }
  // Pictures are indexed from 0 but cursors with a picture from 1, hence the - 1; this is also why
  // the last cursor's value equals the picture count.
  EXPECT_NE(XYCrossPicture(ccEntryLine1Add - 1), XYCrossPicture(ccEntryLine1NA - 1));
  EXPECT_TRUE(HasCursorEntry(crXYCross));
}

TEST(XYCross, DrawnLinesInvertTheirPixelsAndRemovingRestoresTheImage) {
  CrossView C;
  const QImage base = Screen(C.V);
  C.V.PlaceXYCross(TXYPt{100.0, 50.0});  // the mouse is outside: the inactive look, black
  const TPoint pos = C.PixelOf(100, 50);
  const QImage shown = Screen(C.V);
  // Black pattern pixels turn white paper black; the pixels beside the lines stay.
  EXPECT_EQ(shown.pixel(pos.X, 1), qRgb(0, 0, 0));
  // Row 1 and column 1 are sampled to show that the lines run out to the border of the view.
  EXPECT_EQ(shown.pixel(1, pos.Y), qRgb(0, 0, 0));
  EXPECT_EQ(shown.pixel(pos.X + 1, 1), base.pixel(pos.X + 1, 1));
  EXPECT_EQ(shown.pixel(1, pos.Y + 1), base.pixel(1, pos.Y + 1));
  C.V.RemoveXYCross();
  EXPECT_EQ(Screen(C.V), base);
}

TEST(XYCross, OtherCursorsTrackTheLocationButDrawNothing) {
  CrossView C;
  C.V.SetCursorId(0);
  const QImage base = Screen(C.V);
  C.MoveMouse(40, 30);
  EXPECT_TRUE(C.V.Location().MouseInside);
  // The flag reports the tracked state, not painted pixels: it is true here although the screen
  // stays equal to the base image.
  EXPECT_TRUE(C.V.Location().CrossShown);
  const TPoint at = C.V.GetWorld()->WorldToPixel(C.V.Location().Pt);
  EXPECT_EQ(at.X, 40);
  EXPECT_EQ(at.Y, 30);
  EXPECT_EQ(Screen(C.V), base);
}

TEST(XYCross, CrossHairOverARubberBandLeavesNoTrace) {
  for (TDrawTechnology technology : {dtDoubleBuffered, dtSimple}) {
    SCOPED_TRACE(int(technology));
    CrossView C(true, technology);
    C.S.Band = TXYRect{20, 20, 90, 70};
    const QImage base = Screen(C.V);
    // The mouse will be inside the view, so it is the active look, index 0 for line and colour,
    // that gets drawn.
    C.V.XYCrossAppereance().SetActiveCursor(ccEntryLine1Add);
    C.V.XYCrossAppereance().SetLine(0, ls50);
    C.V.XYCrossAppereance().SetColor(0, clRed);
    C.MoveMouse(10, 10);
    // XorItem toggles: this call shows the band and the same call below erases it, so the two must
    // stay paired.
    C.S.XorItem(1, 0);  // the band appears under the cross-hair
    const QImage withBand = Screen(C.V);
    for (int i = 0; i < 12; ++i) C.MoveMouse(12 + 8 * i, 8 + 6 * i);  // across the band's edges
    // Back to the position at which withBand was taken; anywhere else the images would differ by
    // the cross-hair alone.
    C.MoveMouse(10, 10);
    EXPECT_EQ(Screen(C.V), withBand);
    C.S.XorItem(1, 0);  // and goes
    C.V.XYCrossAppereance().SetActiveCursor(ccNone);
    C.V.RemoveXYCross();
    EXPECT_EQ(Screen(C.V), base);
  }
}

TEST(XYCross, RepaintUnderThePictureKeepsItsBackgroundTrue) {
  CrossView C;
  const QImage base = Screen(C.V);
  C.V.XYCrossAppereance().SetActiveCursor(ccArrow);
  C.MoveMouse(20, 20);  // the picture covers pixels 21 .. 52
  // Without the picture on screen the repaint below would not touch its background and the test
  // would prove nothing.
  ASSERT_TRUE(C.V.CrossViewer()->DrawInfo().CursorShown);
  // The squares change colour, and a part under the picture is repainted while it is shown.
  C.S.Swapped = true;
  // The rectangle lies wholly inside the picture's place, so removing the picture must restore a
  // mix of new and old colours.
  C.V.Buffer().InvalidateRect(C.V.GetWorld()->PixelRectToWorld(TRect{25, 25, 45, 45}));
  C.V.XYCrossAppereance().SetActiveCursor(ccNone);
  C.V.RemoveXYCross();
  const QImage after = Screen(C.V);
  C.V.Buffer().RefreshAll();
  const QImage fresh = Screen(C.V);
  // The repainted part shows the new colours, the rest of the picture's place the old ones, and
  // nowhere is a trace of the picture or the lines.
  // An invalidated rectangle takes one pixel more on the right and at the bottom.
  const QRect part(25, 25, 21, 21);
  QImage expected = base.copy();
  // QRect's bottom and right are inclusive: 25 + 21 - 1 = 45, so the loops run with <= over 25 ..
  // 45.
  for (int y = part.top(); y <= part.bottom(); ++y)
    for (int x = part.left(); x <= part.right(); ++x) expected.setPixel(x, y, fresh.pixel(x, y));
  EXPECT_EQ(after, expected);
}

TEST(XYCross, ArrowKeyScrollingKeepsTheCrossHairAtItsWorldPoint) {
  for (TDrawTechnology technology : {dtDoubleBuffered, dtSimple}) {
    SCOPED_TRACE(int(technology));
    CrossView C(false, technology);
    C.V.Scroller().SetScrollMethods(ScrollMethodBit(smKey));
    C.V.Scroller().ScrollStep().SetUnitsPt(TUnitsPt{TXYPt{7, 5}, unWorld});
    C.V.PlaceXYCross(TXYPt{60, 40});
    // The keys do not cancel out: the sum is one step left and one down, so the cross-hair must
    // end at a new pixel.
    for (Qt::Key k : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Left}) {
      QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
      QCoreApplication::sendEvent(&C.V, &e);
    }
    const TPoint pos = C.PixelOf(60, 40);
    EXPECT_EQ(C.V.CrossViewer()->DrawInfo().Pos.X, pos.X);
    EXPECT_EQ(C.V.CrossViewer()->DrawInfo().Pos.Y, pos.Y);
    EXPECT_EQ(Screen(C.V).pixel(pos.X, 2), qRgb(0, 0, 0));
    // The cross-hair goes first, so the comparison with a full redraw concerns only the scrolled
    // picture.
    C.V.RemoveXYCross();
    const QImage scrolled = Screen(C.V);
    C.V.Buffer().RefreshAll();
    EXPECT_EQ(scrolled, Screen(C.V));
  }
}

TEST(XYCross, SnappingSchemaSeesMovesOnlyBetweenCellsAndPressesAtTheSnappedPoint) {
  CrossView C;
  int moves = 0;
  // Not a multiple of ten, so a press that never arrives cannot pass for a snapped point.
  TXYPt pressed{-1, -1};
  C.S.OnXYCrossMove = [&](TAbstractSchema*, TSchemaControl* Root, TXYPt Pt) {
    // The schema places the cross-hair itself from within the callback: (31, 41) becomes (30, 40),
    // and (37, 42) becomes (40, 40).
    Root->PlaceXYCross(TXYPt{std::round(Pt.X / 10) * 10, std::round(Pt.Y / 10) * 10});
  };
  C.S.OnSchemaMouseMove = [&](TAbstractSchema*, TSchemaControl*, TShiftState, TXYPt, bool&) { ++moves; };
  C.S.OnSchemaMouseDown = [&](TAbstractSchema*, TSchemaControl*, TMouseButton, TShiftState, TXYPt Pt, bool&) {
    pressed = Pt;
  };
  TPoint p = C.PixelOf(31, 41);
  C.MoveMouse(p.X, p.Y);
  EXPECT_EQ(moves, 1);
  for (double x : {32.0, 33.0, 34.0}) {  // all in the cell of (30, 40)
    p = C.PixelOf(x, 42);
    C.MoveMouse(p.X, p.Y);
  }
  EXPECT_EQ(moves, 1);
  p = C.PixelOf(37, 42);
  C.MoveMouse(p.X, p.Y);
  EXPECT_EQ(moves, 2);
  // Sent at the pixel of (37, 42), yet the schema must be told the snapped point (40, 40).
  C.Send(QEvent::MouseButtonPress, p, Qt::LeftButton);
  EXPECT_EQ(pressed.X, 40);
  EXPECT_EQ(pressed.Y, 40);
}

TEST(XYCross, AppearanceSettersSignalTheirOwnChange) {
  TXYCrossAppereance A;
  std::vector<TXYCrossAppereanceChanges> seen;
  A.OnChange = [&](TXYCrossAppereance*, TXYCrossAppereanceChanges C) { seen.push_back(C); };
  A.SetLine(1, ls25);
  A.SetColor(0, clRed);
  A.SetColor(0, clRed);  // an unchanged value is signalled too
  A.SetActiveCursor(ccStop);
  TXYCrossAppereance B;
  // B has no OnChange handler of its own, so the assignment adds nothing to the recorded changes
  // of A.
  B.Assign(A);
  EXPECT_EQ(B.Line(1), ls25);
  EXPECT_EQ(B.ActiveCursor(), ccStop);
  const std::vector<TXYCrossAppereanceChanges> expected{AppearanceBit(acInactiveLine), AppearanceBit(acActiveColor),
                                                        AppearanceBit(acActiveColor), AppearanceBit(acActiveCursor)};
  EXPECT_EQ(seen, expected);
}

// Qt does not support exceptions passing through its event delivery, so the view's mouse and key
// handlers must each stop what a schema callback throws.
TEST(XYCross, ThrowingSchemaDoesNotLeaveTheEventHandler) {
  CrossView C;
  C.S.OnXYCrossMove = [](TAbstractSchema*, TSchemaControl*, TXYPt) { throw std::runtime_error("schema failed"); };
  EXPECT_NO_THROW(C.MoveMouse(30, 30));
  C.S.OnSchemaKeyDown = [](TAbstractSchema*, TSchemaControl*, std::uint16_t&, TShiftState, bool&) {
    throw std::runtime_error("schema failed");
  };
  QKeyEvent e(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
  EXPECT_NO_THROW(QCoreApplication::sendEvent(&C.V, &e));
}
