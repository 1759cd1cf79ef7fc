// Load, support and point symbols: their geometry in paper millimetres at different zooms, label
// placement, the distributed load's arrow rows and sign changes, the errors, and a sheet of every
// symbol painted on an image.

#include "GraphicsTestUtil.h"
#include "VglLoad.h"

#include "FClasses.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace velt {
namespace {

struct RecordedLine {
  TXYPt A, B;
  bool Hit;
  TPenStyle Style;
  TUnitsValue Width;
};
struct RecordedText {
  TXYPt P;
  std::string S;
  TTextAlign Align;
  double Angle;  // degrees
  TColor Color;
};
struct RecordedArc {
  TXYPt Centre;
  double R;
  TXYPt S, T;
};

// A world that notes what the symbols ask of it, resolved to world points at its mapping.
class RecordingWorld : public TWorld {
 public:
  using TWorld::TWorld;
  void Line(std::uint8_t Flags, const TWorldPt& A, const TWorldPt& B, bool Hit) override {
    lines.push_back({ResolveWorldPt(A), ResolveWorldPt(B), Hit, GetPenStyle(), GetPenWidth()});
    TWorld::Line(Flags, A, B, Hit);
  }
  void Text(const TWorldPt& P, const std::string& S, bool Hit) override {
    texts.push_back({ResolveWorldPt(P), S, GetTextAlign(), GetTextAngle() * 180 / M_PI, GetTextFont().Color});
    TWorld::Text(P, S, Hit);
  }
  void CircleArc(std::uint8_t Flags, const TWorldPt& C, const TWorldCoord& R, const TWorldPt& S, const TWorldPt& T,
                 bool Hit) override {
    arcs.push_back({ResolveWorldPt(C), CoordValue(*this, R), ResolveWorldPt(S), ResolveWorldPt(T)});
    TWorld::CircleArc(Flags, C, R, S, T, Hit);
  }
  void Circle(std::uint8_t Flags, const TWorldPt& C, const TWorldCoord& R, bool Hit) override {
    arcs.push_back({ResolveWorldPt(C), CoordValue(*this, R), {}, {}});
    TWorld::Circle(Flags, C, R, Hit);
  }
  void Polygon(std::uint8_t Flags, const TXYPtRelList& Points, bool Hit) override {
    polygons.push_back(ResolveWorldPts(*this, Points.Items()));
    TWorld::Polygon(Flags, Points, Hit);
  }
  void Clear() {
    lines.clear();
    texts.clear();
    arcs.clear();
    polygons.clear();
  }
  std::vector<RecordedLine> lines;
  std::vector<RecordedText> texts;
  std::vector<RecordedArc> arcs;
  std::vector<std::vector<TXYPt>> polygons;
};

// 1000 by 1000 pixels of 0.1 mm; Scale is paper millimetres per world unit.
struct Sheet {
  explicit Sheet(double Scale = 10, std::int32_t AxisModeA = 0) : w(1000, 1000) { Map(Scale, AxisModeA); }
  void Map(double Scale, std::int32_t AxisModeA) { w.world->SetMapping(TXYPt{0, 0}, Scale, AxisModeA, 0); }
  RecordingWorld& W() { return *w.world; }
  // A world vector in paper millimetres.
  TXYPt MM(TXYPt V) { return TXYPt{V.X * W().GetScale(), V.Y * W().GetScale()}; }
  test::ImageWorldOf<RecordingWorld> w;
};

TUnitsValue mm(double V) { return TUnitsValue{V, unMM}; }

double Angle(TXYPt From, TXYPt To) {
  double a = std::atan2(To.Y - From.Y, To.X - From.X) * 180 / M_PI;
  return a < 0 ? a + 360 : a;
}
double Norm360(double A) { return std::fmod(std::fmod(A, 360) + 360, 360); }

void ExpectPt(TXYPt P, double X, double Y, double Tol = 1e-9) {
  EXPECT_NEAR(P.X, X, Tol);
  EXPECT_NEAR(P.Y, Y, Tol);
}
void ExpectAlign(TTextAlign A, TTextAlign E) {
  EXPECT_EQ(A.Horizontal, E.Horizontal);
  EXPECT_EQ(A.Vertical, E.Vertical);
}

constexpr TTextAlign LM{0, 2}, RM{2, 2}, CB{1, 4}, CT{1, 0};

// Restores the unit's settings that a test changes.
struct SettingsGuard {
  TLoadSymbolSettings saved = LoadSymbolSettings();
  ~SettingsGuard() { LoadSymbolSettings() = saved; }
};

std::string ErrorOf(const std::function<void()>& F) {
  try {
    F();
  } catch (const EVeltException& e) {
    return e.what();
  }
  return "";
}

// ---- Force arrows -----------------------------------------------------------------------------

TEST(ForceArrow, KeepsItsPaperLengthAtEveryZoomWithHeadsBackAlongItsDirection) {
  for (double scale : {10.0, 2.5, 400.0}) {
    Sheet s(scale);
    TArrowPoints p;
    DrawForce(s.W(), 1, TXYPt{1, 2}, mm(10), mm(3), 90, 20, 0, "F", true, p);
    const TXYPt tail = s.W().ResolveWorldPt(p[0]), tip = s.W().ResolveWorldPt(p[1]);
    ExpectPt(tail, 1, 2);
    // 10 mm straight up on paper, whatever the world length that takes.
    const TXYPt d = s.MM(TXYPt{tip.X - tail.X, tip.Y - tail.Y});
    ExpectPt(d, 0, 10, 1e-9);
    const TXYPt h1 = s.W().ResolveWorldPt(p[2]), h2 = s.W().ResolveWorldPt(p[3]);
    EXPECT_NEAR(Angle(tip, h1), 290, 1e-9);
    EXPECT_NEAR(Angle(tip, h2), 250, 1e-9);
    const TXYPt head = s.MM(TXYPt{h1.X - tip.X, h1.Y - tip.Y});
    EXPECT_NEAR(std::hypot(head.X, head.Y), 3, 1e-9);
    // Two head lines and the shaft, all from the tip or to it; the label at the tip.
    ASSERT_EQ(s.W().lines.size(), 3u);
    ASSERT_EQ(s.W().texts.size(), 1u);
    ExpectPt(s.W().texts[0].P, tip.X, tip.Y);
    EXPECT_EQ(s.W().texts[0].S, "F");
  }
}

TEST(ForceArrow, KindZeroEndsAtTheAnchorAndANegativeLengthComesFromTheOtherSide) {
  Sheet s(10);
  TArrowPoints p;
  DrawForce(s.W(), 0, TXYPt{0, 0}, mm(-10), mm(3), 0, 20, 0, "", true, p);
  // Tail 10 mm to the right, tip on the anchor, the head open towards the tail.
  ExpectPt(s.W().ResolveWorldPt(p[0]), 1, 0);
  ExpectPt(s.W().ResolveWorldPt(p[1]), 0, 0);
  EXPECT_NEAR(Angle(TXYPt{0, 0}, s.W().ResolveWorldPt(p[2])), 20, 1e-9);
  EXPECT_NEAR(Angle(TXYPt{0, 0}, s.W().ResolveWorldPt(p[3])), 340, 1e-9);
}

TEST(ForceArrow, ALengthInWorldUnitsScalesWithTheDrawing) {
  Sheet s(10);
  TArrowPoints p;
  DrawForceDefault(s.W(), 1, TXYPt{0, 0}, 0, TUnitsValue{2, unWorld}, "", true, p);
  ExpectPt(s.W().ResolveWorldPt(p[1]), 2, 0);
  // The default head: 3 mm at 20 degrees.
  const TXYPt h = s.W().ResolveWorldPt(p[2]);
  ExpectPt(s.MM(TXYPt{h.X - 2, h.Y}), 3 * std::cos(200 * M_PI / 180), 3 * std::sin(200 * M_PI / 180), 1e-9);
}

TEST(ForceArrow, ZeroLengthDrawsNothingButAnswersItsPoints) {
  Sheet s;
  TArrowPoints p;
  DrawForce(s.W(), 1, TXYPt{3, 4}, mm(1e-6), mm(3), 30, 20, 0, "F", true, p);
  EXPECT_TRUE(s.W().lines.empty());
  EXPECT_TRUE(s.W().texts.empty());
  ExpectPt(s.W().ResolveWorldPt(p[0]), 3, 4);
  ExpectPt(s.W().ResolveWorldPt(p[1]), 3, 4, 1e-6);
}

TEST(ForceArrow, AnchorAsCompositePositionCarriesItsPaperOffset) {
  Sheet s(10);
  TArrowPoints p;
  DrawForceDefault(s.W(), 1, WorldPaperPt(TXYPt{1, 1}, TXYPt{5, 0}, unMM), 90, mm(10), "", true, p);
  ExpectPt(s.W().ResolveWorldPt(p[0]), 1.5, 1);
  ExpectPt(s.W().ResolveWorldPt(p[1]), 1.5, 2);
}

// The label's alignment and angle, worked out from where the label must go: beside the free end,
// away from the arrow, readable from below (Y up) or from above (Y down).
TEST(ForceArrow, LabelPlacement) {
  struct Case {
    std::int32_t kind, mode;
    double L, theta;
    std::int32_t axis;
    TTextAlign align;
    double angle;
  };
  const Case cases[] = {
      {1, 1, 10, 0, 0, LM, 0},    {1, 1, 10, 90, 0, CB, 0},    {1, 1, 10, 90, 1, CT, 0},
      {1, 1, 10, 180, 0, RM, 0},  {1, 1, 10, 270, 0, CT, 0},   {1, 1, -10, 0, 0, RM, 0},
      {0, 1, 10, 180, 0, LM, 0},  {0, 1, -10, 90, 0, CB, 0},   {1, 1, 10, 45, 0, LM, 0},
      {1, 2, 10, 90, 0, LM, 90},  {1, 2, 10, 90, 1, RM, 270},  {1, 2, 10, 0, 0, CT, 90},
      {0, 2, 10, 0, 0, CB, 90},   {1, 0, 10, 30, 0, LM, 30},   {1, 0, 10, 120, 0, RM, 300},
      {1, 0, 10, 90, 0, LM, 90},  {1, 0, 10, 90, 1, RM, 270},  {1, 0, 10, 270, 1, LM, 270},
      {1, 0, -10, 30, 0, RM, 30}, {0, 0, 10, 30, 0, RM, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " mode " << c.mode << " L " << c.L << " theta " << c.theta
                                    << " axis " << c.axis);
    Sheet s(10, c.axis);
    TArrowPoints p;
    DrawForce(s.W(), c.kind, TXYPt{0, 0}, mm(c.L), mm(3), c.theta, 20, c.mode, "Q", true, p);
    ASSERT_EQ(s.W().texts.size(), 1u);
    ExpectAlign(s.W().texts[0].Align, c.align);
    EXPECT_NEAR(Norm360(s.W().texts[0].Angle), c.angle, 1e-9);
    // The label sits at the free end: the tip of kind 1, the tail of kind 0.
    const TXYPt free = s.W().ResolveWorldPt(c.kind == 0 ? p[0] : p[1]);
    ExpectPt(s.W().texts[0].P, free.X, free.Y);
  }
}

TEST(ForceArrow, BoundsModeCoversTheArrowAtItsPaperSize) {
  Sheet s(10);
  TArrowPoints p;
  s.W().BeginBounds();
  DrawForce(s.W(), 1, TXYPt{0, 0}, mm(10), mm(3), 0, 20, 0, "", true, p);
  const TXYRect r = s.W().EndBounds();
  EXPECT_NEAR(r.X1, 0, 1e-9);
  EXPECT_NEAR(r.X2, 1, 1e-9);
  EXPECT_NEAR(r.Y2, 0.3 * std::sin(20 * M_PI / 180), 1e-9);
}

// ---- Moments and arrow triangles ----------------------------------------------------------------

TEST(Moment, ArcWithTheHeadAtItsEndTurningWithTheRadiusSign) {
  SettingsGuard guard;
  {
    Sheet s(10);
    DrawMoment(s.W(), TXYPt{0, 0}, mm(5), mm(3), 0, 20, "M", true);
    // Counter-clockwise from 0 to 315 degrees, the head at 315 pointing along the arc (45).
    ASSERT_EQ(s.W().arcs.size(), 1u);
    const RecordedArc& a = s.W().arcs[0];
    EXPECT_NEAR(a.R, 0.5, 1e-12);
    ExpectPt(a.S, 0.5, 0);
    const double c = 0.5 * std::sqrt(0.5);
    ExpectPt(a.T, c, -c);
    ASSERT_EQ(s.W().lines.size(), 2u);  // the head only, no shaft
    for (const RecordedLine& l : s.W().lines) ExpectPt(l.A, c, -c);
    EXPECT_NEAR(Angle(s.W().lines[0].A, s.W().lines[0].B), 245, 1e-9);
    EXPECT_NEAR(Angle(s.W().lines[1].A, s.W().lines[1].B), 205, 1e-9);
    ASSERT_EQ(s.W().texts.size(), 1u);
    ExpectPt(s.W().texts[0].P, c, -c);
    ExpectAlign(s.W().texts[0].Align, LM);
    EXPECT_NEAR(s.W().texts[0].Angle, 45, 1e-9);
  }
  {
    Sheet s(10);
    DrawMoment(s.W(), TXYPt{0, 0}, mm(-5), mm(3), 0, 20, "M", true);
    // Clockwise: the arc ends at 225 degrees and its head points on clockwise (135).
    const double c = 0.5 * std::sqrt(0.5);
    ASSERT_EQ(s.W().arcs.size(), 1u);
    EXPECT_NEAR(s.W().arcs[0].R, 0.5, 1e-12);
    ExpectPt(s.W().arcs[0].S, -c, -c);
    ExpectPt(s.W().arcs[0].T, -0.5, 0);
    ASSERT_EQ(s.W().lines.size(), 2u);
    for (const RecordedLine& l : s.W().lines) ExpectPt(l.A, -c, -c);
    EXPECT_NEAR(Angle(s.W().lines[0].A, s.W().lines[0].B), 335, 1e-9);
    EXPECT_NEAR(Angle(s.W().lines[1].A, s.W().lines[1].B), 295, 1e-9);
    ExpectAlign(s.W().texts[0].Align, RM);
    EXPECT_NEAR(s.W().texts[0].Angle, 315, 1e-9);
  }
  EXPECT_TRUE(LoadSymbolSettings().ShowArrowHeads);
  EXPECT_TRUE(LoadSymbolSettings().ShowArrowShafts);
  Sheet s(10);
  DrawMoment(s.W(), TXYPt{0, 0}, mm(1e-6), mm(3), 0, 20, "M", true);
  EXPECT_TRUE(s.W().arcs.empty() && s.W().lines.empty() && s.W().texts.empty());
}

TEST(ArrowTriangle, PointsAlongItsDirectionWithThePaperSizes) {
  Sheet s(10);
  DrawArrowTriangle(s.W(), dfPen | dfBrush, TXYPt{1, 1}, M_PI / 2, mm(3), mm(1));
  ASSERT_EQ(s.W().polygons.size(), 1u);
  const auto& p = s.W().polygons[0];
  ASSERT_EQ(p.size(), 3u);
  ExpectPt(p[0], 1.1, 1);
  ExpectPt(p[1], 1, 1.3);
  ExpectPt(p[2], 0.9, 1);
}

// ---- Distributed loads --------------------------------------------------------------------------

// The shafts of the arrows: lines of the arrows' paper length in direction 90 or 270.
std::vector<RecordedLine> Shafts(Sheet& S, double LengthMM) {
  std::vector<RecordedLine> r;
  for (const RecordedLine& l : S.W().lines) {
    const TXYPt d = S.MM(TXYPt{l.B.X - l.A.X, l.B.Y - l.A.Y});
    if (std::fabs(d.X) < 1e-9 && std::fabs(std::fabs(d.Y) - LengthMM) < 1e-9) r.push_back(l);
  }
  return r;
}

TEST(LineLoad, StepsRoundToTheNearestCountOfIntervals) {
  for (bool inner : {true, false}) {
    SCOPED_TRACE(inner);
    Sheet s(10);
    // 10 m with a spacing of 10/9.6 m: 9.6 steps make 10 intervals of 1 m.
    DrawLineLoad(s.W(), 1, 1, TXYPt{0, 0}, TXYPt{10, 0}, mm(5), TUnitsValue{10 / 9.6, unWorld}, mm(3), mm(0), 0, 20,
                 inner, 0, "q", true);
    const std::vector<RecordedLine> shafts = Shafts(s, 5);
    ASSERT_EQ(shafts.size(), inner ? 11u : 2u);
    for (size_t i = 0; i < shafts.size(); ++i) {
      const double x = i < 2 ? 10.0 * i : i - 1.0;  // end arrows first, then the inner ones in order
      ExpectPt(shafts[i].A, x, 0);
      ExpectPt(shafts[i].B, x, 0.5);
      EXPECT_EQ(shafts[i].Hit, i < 2);  // inner arrows are not part of the item's extent
    }
    // Only the end arrow carries the text.
    ASSERT_EQ(s.W().texts.size(), 1u);
    ExpectPt(s.W().texts[0].P, 10, 0.5);
  }
}

TEST(LineLoad, ALoadChangingSignIsTwoTrianglesMeetingWhereItIsZero) {
  Sheet s(10);
  DrawLineLoadCore(s.W(), 1, 1, TXYPt{0, 0}, TXYPt{10, 0}, mm(2), mm(-2), TUnitsValue{1, unWorld}, mm(3), mm(0), 0,
                   20, false, 0, "a", "b", true);
  auto has = [&](TXYPt A, TXYPt B) {
    for (const RecordedLine& l : s.W().lines)
      if (std::hypot(l.A.X - A.X, l.A.Y - A.Y) < 1e-9 && std::hypot(l.B.X - B.X, l.B.Y - B.Y) < 1e-9) return true;
    return false;
  };
  // Outlines from the end arrows' tips (2 mm = 0.2 world up at the start, down at the end) to the
  // zero point at x = 5, and the two bases.
  EXPECT_TRUE(has({0, 0.2}, {5, 0}));
  EXPECT_TRUE(has({5, 0}, {10, -0.2}));
  EXPECT_TRUE(has({0, 0}, {5, 0}));
  EXPECT_TRUE(has({5, 0}, {10, 0}));
  EXPECT_EQ(Shafts(s, 2).size(), 2u);
  ASSERT_EQ(s.W().texts.size(), 2u);
  EXPECT_EQ(s.W().texts[0].S, "a");
  EXPECT_EQ(s.W().texts[1].S, "b");
  // The points kept are those of the second triangle.
  const TLoadPoints& last = LastLoadPoints();
  ExpectPt(s.W().ResolveWorldPt(last[0]), 5, 0);
  ExpectPt(s.W().ResolveWorldPt(last[3]), 10, -0.2);
}

TEST(LineLoad, GapOffsetsTheRowToTheLoadsSideWithDottedLeaders) {
  Sheet s(10);
  DrawLineLoad(s.W(), 1, 1, TXYPt{0, 0}, TXYPt{0, 4}, mm(5), TUnitsValue{1, unWorld}, mm(3), mm(2), 0, 20, false,
               0, "", true);
  // Line upward: arrows perpendicular point to 180 (left); the row starts 2 mm to the left.
  ASSERT_GE(s.W().lines.size(), 2u);
  EXPECT_EQ(s.W().lines[0].Style, psDot);
  ExpectPt(s.W().lines[0].A, 0, 0);
  ExpectPt(s.W().lines[0].B, -0.2, 0);
  ExpectPt(s.W().lines[1].B, -0.2, 4);
  EXPECT_EQ(s.W().lines[2].Style, psSolid);
  EXPECT_EQ(s.W().GetPenStyle(), psSolid);
}

TEST(LineLoad, ProjectedModesPutTheRowOnTheSideTheArrowsLeave) {
  struct Case {
    std::int32_t mode, kind;
    double q1, q2;
    TXYPt a1, a2;  // the anchors of the end arrows
  };
  const Case cases[] = {
      {6, 1, 2, 2, {2, 0}, {2, 4}},   {6, 1, -2, -2, {0, 0}, {0, 4}}, {6, 0, -2, -2, {2, 0}, {2, 4}},
      {7, 1, 2, 2, {0, 4}, {2, 4}},   {7, 1, -2, -2, {0, 0}, {2, 0}},
      // A load starting at zero goes by its end magnitude.
      {6, 1, 0, 2, {2, 0}, {2, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " kind " << c.kind << " q " << c.q1 << ".." << c.q2);
    Sheet s(10);
    DrawLineLoadCore(s.W(), c.kind, c.mode, TXYPt{0, 0}, TXYPt{2, 4}, mm(c.q1), mm(c.q2), TUnitsValue{1, unWorld},
                     mm(3), mm(0), 0, 20, false, 0, "", "", true);
    const TLoadPoints& last = LastLoadPoints();
    const int anchor = c.kind == 0 ? 1 : 0;  // kind 0 ends at its anchor
    ExpectPt(s.W().ResolveWorldPt(last[anchor]), c.a1.X, c.a1.Y);
    ExpectPt(s.W().ResolveWorldPt(last[2 + anchor]), c.a2.X, c.a2.Y);
  }
}

// However long a load, only the inner arrows that can reach the drawn area are drawn, those at
// their places: a load of 2*10^6 m at one arrow a metre is no two million arrows.
TEST(LineLoad, AnEndlessLoadDrawsOnlyTheArrowsThatReachTheSheet) {
  Sheet s(10);
  const TXYRect shown = s.W().GetDrawWorldRect();
  DrawLineLoad(s.W(), 1, 1, TXYPt{-1e6, 0}, TXYPt{1e6, 0}, mm(5), TUnitsValue{1, unWorld}, mm(3), mm(0), 0, 20, true,
               0, "q", true);
  const std::vector<RecordedLine> shafts = Shafts(s, 5);
  const double width = std::fabs(shown.X2 - shown.X1);
  EXPECT_LT(static_cast<double>(shafts.size()), width + 20);
  int inside = 0;
  for (const RecordedLine& l : shafts) {
    EXPECT_NEAR(l.A.X, std::round(l.A.X), 1e-6);
    if (l.A.X >= std::min(shown.X1, shown.X2) && l.A.X <= std::max(shown.X1, shown.X2)) ++inside;
  }
  EXPECT_GE(inside, static_cast<int>(width));
  // A load that lies wholly off the sheet draws no inner arrow.
  s.W().Clear();
  DrawLineLoad(s.W(), 1, 1, TXYPt{1e5, 1e5}, TXYPt{3e5, 1e5}, mm(5), TUnitsValue{1, unWorld}, mm(3), mm(0), 0, 20, true,
               0, "q", true);
  EXPECT_EQ(Shafts(s, 5).size(), 2u);
}

// What a damaged load can make of a row is bounded by what can be seen: arrows a hundred
// kilometres tall along a row twenty kilometres long draw only those standing in the sheet, and a
// row of a hundred thousand arrows a thousandth of a pixel apart draws one a pixel.
TEST(LineLoad, TallOrDenseArrowsDrawNoMoreThanCanBeSeen) {
  Sheet s(10);
  const TXYRect shown = s.W().GetDrawWorldRect();
  const double width = std::fabs(shown.X2 - shown.X1);
  auto inner = [&] {
    // Every line but the two dotted leaders, the two end arrows with their heads and the row's
    // two lines.
    return static_cast<double>(s.W().lines.size()) - 10;
  };
  DrawLineLoad(s.W(), 1, 1, TXYPt{-1e4, 0}, TXYPt{1e4, 0}, mm(1e9), TUnitsValue{1, unWorld}, mm(3), mm(0), 0, 20,
               true, 0, "q", true);
  // Three lines an arrow: its shaft and two head lines; one a metre across the sheet.
  EXPECT_GE(inner(), 3 * width);
  EXPECT_LE(inner(), 3 * (width + 4));
  s.W().Clear();
  DrawLineLoad(s.W(), 1, 1, TXYPt{0, 0}, TXYPt{1, 0}, mm(5), TUnitsValue{1e-5, unWorld}, mm(3), mm(0), 0, 20, true, 0,
               "q", true);
  // 1 m is 10 mm, 100 pixels of 0.1 mm.
  EXPECT_GE(inner(), 3 * 98);
  EXPECT_LE(inner(), 3 * 101);
}

TEST(LineLoad, Errors) {
  Sheet s;
  auto draw = [&](std::int32_t Mode, TUnitsValue Q1, TUnitsValue Q2) {
    return ErrorOf([&] {
      DrawLineLoadCore(s.W(), 1, Mode, TXYPt{0, 0}, TXYPt{10, 0}, Q1, Q2, mm(5), mm(3), mm(0), 0, 20, true, 0, "", "",
                       true);
    });
  };
  EXPECT_EQ(draw(9, mm(2), mm(2)), "Interní chyba: VglLoad (2)");
  EXPECT_EQ(draw(-1, mm(2), mm(2)), "Interní chyba: VglLoad (2)");
  EXPECT_EQ(draw(1, mm(2), TUnitsValue{2, unCM}), "Interní chyba: VglLoad (1)");
  EXPECT_EQ(draw(1, mm(0), mm(1e-6)), "Interní chyba: VglLoad (11)");
  s.W().Clear();
  EXPECT_EQ(draw(8, mm(2), mm(2)), "");
  EXPECT_TRUE(s.W().lines.empty() && s.W().texts.empty());
  // A start within the tolerance but of the other sign is a zero start, not a sign change.
  EXPECT_EQ(draw(1, mm(-1e-7), mm(2)), "");
  EXPECT_EQ(Shafts(s, 2).size(), 1u);
}

// ---- Springs and supports -----------------------------------------------------------------------

TEST(Spring, ZigZagBelowTheAnchorWithItsLabelUnderneath) {
  Sheet s(10);
  DrawSpringCore(s.W(), 0, TXYPt{0, 0}, mm(6), mm(6), mm(2), 0, 0, "k", true);
  // In millimetres: down 6 mm, zig 3 mm to the left at 3/8, zag 3 mm to the right at 5/8.
  const double pts[6][2] = {{0, 0}, {0, -1.5}, {-3, -2.25}, {3, -3.75}, {0, -4.5}, {0, -6}};
  ASSERT_EQ(s.W().lines.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    ExpectPt(s.MM(s.W().lines[i].A), pts[i][0], pts[i][1]);
    ExpectPt(s.MM(s.W().lines[i].B), pts[i + 1][0], pts[i + 1][1]);
  }
  ASSERT_EQ(s.W().texts.size(), 1u);
  ExpectPt(s.MM(s.W().texts[0].P), 0, -8);
  // Pointing down (270) is outside the right half: read upwards, ending at the label point.
  ExpectAlign(s.W().texts[0].Align, RM);
  EXPECT_NEAR(Norm360(s.W().texts[0].Angle), 90, 1e-9);

  s.W().Clear();
  DrawSpringCore(s.W(), 1, TXYPt{0, 0}, mm(6), mm(6), mm(2), 0, 1, "k", true);
  ExpectPt(s.MM(s.W().lines.back().B), 0, 6);  // flipped: above the anchor
  ExpectAlign(s.W().texts[0].Align, CT);
  EXPECT_NEAR(Norm360(s.W().texts[0].Angle), 180, 1e-9);
  EXPECT_EQ(ErrorOf([&] {
              s.Map(10, 2);
              DrawSpringCore(s.W(), 0, TXYPt{0, 0}, mm(6), mm(6), mm(2), 0, 1, "k", true);
            }),
            "Interní chyba: VglLoad (12)");
}

TEST(Support, GeometryOfTheKinds) {
  Sheet s(10);
  auto draw = [&](std::int32_t Kind, double Psi) {
    s.W().Clear();
    DrawSupportSymbolCore(s.W(), 0, Kind, TXYPt{0, 0}, mm(6), mm(6), mm(2), Psi, 0, "S", true);
  };
  auto linesMM = [&] {
    std::vector<std::array<double, 4>> r;
    for (const RecordedLine& l : s.W().lines) {
      const TXYPt a = s.MM(l.A), b = s.MM(l.B);
      r.push_back({a.X, a.Y, b.X, b.Y});
    }
    return r;
  };
  auto expectLines = [&](const std::vector<std::array<double, 4>>& E) {
    const auto got = linesMM();
    ASSERT_EQ(got.size(), E.size());
    for (size_t i = 0; i < E.size(); ++i)
      for (int k = 0; k < 4; ++k) EXPECT_NEAR(got[i][k], E[i][k], 1e-9) << "line " << i;
  };
  // Pinned: the triangle from the anchor to the base 6 mm below, 6 mm wide.
  draw(1, 0);
  expectLines({{-3, -6, 3, -6}, {0, 0, -3, -6}, {0, 0, 3, -6}});
  ExpectPt(s.MM(s.W().texts[0].P), 0, -8);
  // Roller: the second line 2 mm under the base.
  draw(2, 0);
  expectLines({{-3, -6, 3, -6}, {0, 0, -3, -6}, {0, 0, 3, -6}, {-3, -8, 3, -8}});
  // Guided, turned by 90 degrees: everything to the right of the anchor.
  draw(3, 90);
  expectLines({{6, -3, 6, 3}, {0, 0, 6, 0}, {6, -3, 8, -3}, {6, 3, 8, 3}, {6, 0, 8, 0}});
  // Fixed: the post one pixel wide on a screen, the base at the thick width.
  draw(0, 0);
  expectLines({{0, 0, 0, -6}, {-3, -6, 3, -6}});
  EXPECT_EQ(s.W().lines[0].Width, (TUnitsValue{0, unWorld}));
  EXPECT_EQ(s.W().lines[1].Width, mm(1.0));
  // Hinge: a circle of the width and a cross along the paper axes even when turned.
  draw(5, 30);
  ASSERT_EQ(s.W().arcs.size(), 1u);
  EXPECT_NEAR(s.W().arcs[0].R, 0.6, 1e-12);
  expectLines({{-6, -6, 6, 6}, {-6, 6, 6, -6}});
  // Rotational spring: 40 pieces over 990 degrees out to the width; the label at its end.
  draw(6, 0);
  const auto spiral = linesMM();
  ASSERT_EQ(spiral.size(), 40u);
  EXPECT_NEAR(spiral[0][0], 0, 1e-12);
  EXPECT_NEAR(spiral.back()[2], 0, 1e-9);
  EXPECT_NEAR(spiral.back()[3], -6, 1e-9);
  ExpectPt(s.MM(s.W().texts[0].P), 0, -6, 1e-9);
  ExpectAlign(s.W().texts[0].Align, LM);

  // Where the symbol says it writes its label: gap and height below the anchor along the symbol,
  // at the spiral's end for the spring, turned by the flip; the world's alignment and angle as the
  // label gets them.
  struct LabelCase {
    std::int32_t Flip, Kind;
    double Psi, X, Y;
  };
  for (const LabelCase& c : {LabelCase{0, 1, 0, 0, -8}, LabelCase{1, 1, 0, 0, 8}, LabelCase{0, 3, 90, 8, 0},
                             LabelCase{0, 6, 0, 0, -6}}) {
    SCOPED_TRACE(c.Kind);
    s.W().Clear();
    s.W().SetTextAlign(TTextAlign{1, 1});
    s.W().SetTextAngle(1);
    const TWorldPt at = SupportSymbolLabelAt(s.W(), c.Flip, c.Kind, TXYPt{0, 0}, mm(6), mm(6), mm(2), c.Psi, 0);
    ExpectPt(s.MM(s.W().ResolveWorldPt(at)), c.X, c.Y, 1e-9);
    const TTextAlign align = s.W().GetTextAlign();
    const double angle = s.W().GetTextAngle();
    DrawSupportSymbolCore(s.W(), c.Flip, c.Kind, TXYPt{0, 0}, mm(6), mm(6), mm(2), c.Psi, 0, "S", true);
    ASSERT_EQ(s.W().texts.size(), 1u);
    ExpectPt(s.MM(s.W().texts[0].P), c.X, c.Y, 1e-9);
    ExpectAlign(s.W().texts[0].Align, align);
    EXPECT_NEAR(angle, DegToRad(s.W().texts[0].Angle), 1e-12);
  }

  EXPECT_EQ(ErrorOf([&] { draw(7, 0); }), "Interní chyba: VglLoad (4)");
  EXPECT_EQ(ErrorOf([&] { SupportSymbolLabelAt(s.W(), 0, 7, TXYPt{0, 0}, mm(6), mm(6), mm(2), 0, 0); }),
            "Interní chyba: VglLoad (4)");
  s.Map(10, 2);
  EXPECT_EQ(ErrorOf([&] { DrawSupportSymbolCore(s.W(), 0, 1, TXYPt{0, 0}, mm(6), mm(6), mm(2), 0, 1, "S", true); }),
            "Interní chyba: VglLoad (3)");
}

TEST(Support, DefaultsFlipTheSymbolAndThickPostPrintsAtATenth) {
  Sheet s(10);
  DrawSupportSymbol(s.W(), TXYPt{0, 0}, 1, 0, "", true);
  // The unit's flip turns the triangle upward.
  ExpectPt(s.MM(s.W().lines[0].A), 3, 6);
  ExpectPt(s.MM(s.W().lines[0].B), -3, 6);

  test::ImageWorldOf<RecordingWorld> printer(100, 100, 254, 254, 1);
  DrawSupportSymbolCore(*printer.world, 0, 0, TXYPt{0, 0}, mm(6), mm(6), mm(2), 0, 0, "", true);
  EXPECT_EQ(printer.world->lines[0].Width, mm(0.1));
}

// ---- Point symbols ------------------------------------------------------------------------------

TEST(PointSymbol, CoordinateLabelsAndNumber) {
  Sheet s(10);
  const TSymbolColors colors = MakeSymbolColors4(clRed, clBlue, clGray, clGreen);
  DrawPointSymbol(s.W(), TXYPt{1.5, -2}, 7, mm(2), mm(4), 1 | 2 | 32, colors, "", true, 0);
  ASSERT_EQ(s.W().lines.size(), 2u);
  ExpectPt(s.W().lines[0].A, 1.4, -2);
  ExpectPt(s.W().lines[0].B, 1.6, -2);
  ExpectPt(s.W().lines[1].A, 1.5, -2.2);
  ExpectPt(s.W().lines[1].B, 1.5, -1.8);
  ASSERT_EQ(s.W().texts.size(), 2u);
  EXPECT_EQ(s.W().texts[0].S, "[1.50;-2.00]");
  EXPECT_EQ(s.W().texts[0].Color, clBlue);
  ExpectAlign(s.W().texts[0].Align, (TTextAlign{0, 0}));
  EXPECT_EQ(s.W().texts[1].S, "7");
  EXPECT_EQ(s.W().texts[1].Color, clGreen);
  ExpectAlign(s.W().texts[1].Align, (TTextAlign{0, 4}));
}

TEST(PointSymbol, TwoLineLabelsMoveDownOneLine) {
  for (std::int32_t axis : {0, 1}) {
    SCOPED_TRACE(axis);
    Sheet s(10, axis);
    s.W().SetTextFont(MakeTextFont("Arial", 1, 0, mm(3), UnitsValue(unWorld, 0), clBlack));
    const double line = s.W().TextHeight("0");
    DrawPointSymbol(s.W(), TXYPt{1.5, -2}, 0, mm(2), mm(2), 4 | 8, MakeSymbolColors(clBlack), "", true, 0);
    ASSERT_EQ(s.W().texts.size(), 3u);
    EXPECT_EQ(s.W().texts[0].S, "[1.50;");
    EXPECT_EQ(s.W().texts[1].S, "-2.00]");
    EXPECT_EQ(s.W().texts[2].S, "[1.50]");
    // Down on paper: -Y with the Y axis up, +Y with it down.
    ExpectPt(s.W().texts[1].P, 1.5, -2 - (axis == 0 ? line : -line));
    ExpectPt(s.W().texts[2].P, 1.5, -2 - (axis == 0 ? line : -line));

    s.W().Clear();
    DrawPointSymbol(s.W(), TXYPt{0, 0}, 0, mm(2), mm(2), 4, MakeSymbolColors(clBlack), "A1#\r\nB2", true, 0);
    EXPECT_EQ(s.W().texts[0].S, "A1");
    EXPECT_EQ(s.W().texts[1].S, "B2");
  }
  Sheet s(10, 2);
  EXPECT_EQ(ErrorOf([&] { DrawPointSymbolDefault(s.W(), TXYPt{0, 0}, true); }), "Interní chyba: VglLoad (5)");
}

// The two-line coordinates stand right of their point and below it; where a line drawn before
// runs through them there, at the first clear corner around the point: a line through the right
// side below puts them left of the point and above it, ending at the point.
TEST(PointSymbol, TwoLineLabelsKeepOffTheLinesDrawnBefore) {
  for (const bool struck : {false, true}) {
    SCOPED_TRACE(struck);
    Sheet s(10);
    s.W().SetTextFont(MakeTextFont("Arial", 1, 0, mm(3), UnitsValue(unWorld, 0), clBlack));
    const double line = s.W().TextHeight("0");
    s.W().OpenTextRegister();
    if (struck) s.W().RegisterLine(TXYPt{1.5, -2 - 0.5 * line}, TXYPt{6, -2 - 0.5 * line});
    DrawPointSymbol(s.W(), TXYPt{1.5, -2}, 0, mm(2), mm(2), 4, MakeSymbolColors(clBlack), "", true, 0);
    s.W().CloseTextRegister();
    ASSERT_EQ(s.W().texts.size(), 2u);
    EXPECT_EQ(s.W().texts[0].S, "[1.50;");
    EXPECT_EQ(s.W().texts[1].S, "-2.00]");
    if (!struck) {
      ExpectAlign(s.W().texts[0].Align, (TTextAlign{0, 0}));
      ExpectPt(s.W().texts[0].P, 1.5, -2, 1e-6);
      ExpectPt(s.W().texts[1].P, 1.5, -2 - line, 1e-6);
    } else {
      ExpectAlign(s.W().texts[0].Align, (TTextAlign{2, 4}));
      ExpectPt(s.W().texts[0].P, 1.5, -2 + line, 1e-6);
      ExpectPt(s.W().texts[1].P, 1.5, -2, 1e-6);
    }
  }
}

TEST(PointSymbol, DefaultColoursAreTheUnitsUntilSet) {
  SettingsGuard guard;
  const TSymbolColors d = LoadSymbolSettings().PointColors;
  EXPECT_EQ(d.Cross, clWhite);
  EXPECT_EQ(d.Label, clWhite);
  EXPECT_EQ(d.Spare, 0x000080);
  EXPECT_EQ(d.Number, clWhite);
  SetDefaultSymbolColors(clRed);
  LoadSymbolSettings().PointParts = 1 | 2;
  Sheet s(10);
  DrawPointSymbolAt(s.W(), TXYPt{0, 0}, true, 45);
  EXPECT_EQ(s.W().GetPenColor(), clRed);
  ASSERT_EQ(s.W().texts.size(), 1u);
  EXPECT_EQ(s.W().texts[0].Color, clRed);
  // The default arms: 2 mm, turned by the angle.
  EXPECT_NEAR(Angle(s.W().lines[0].A, s.W().lines[0].B), 45, 1e-9);
  const TXYPt d0 = s.MM(TXYPt{s.W().lines[0].B.X - s.W().lines[0].A.X, s.W().lines[0].B.Y - s.W().lines[0].A.Y});
  EXPECT_NEAR(std::hypot(d0.X, d0.Y), 2, 1e-9);
}

// ---- A sheet painted on an image ----------------------------------------------------------------

TEST(SymbolSheet, PaintsEverySymbolAtItsPaperSize) {
  test::DrawImage img(800, 500, 254, 254);  // 0.1 mm pixels
  TDrawWorld& w = *img.world;
  w.SetMapping(TXYPt{40, 25}, 1, 0, 0);  // a world unit a millimetre; (0, 0) at the bottom left
  w.SetPenColor(clBlack);
  w.SetPenWidth(mm(0.25));
  w.SetTextFont(MakeTextFont("Arial", 1, 0, mm(2.5), UnitsValue(unWorld, 0), clBlack));
  TArrowPoints p;
  DrawForceDefault(w, 1, TXYPt{5, 5}, 90, mm(10), "F = 10 kN", true, p);
  DrawForce(w, 0, TXYPt{25, 5}, mm(-10), mm(3), 0, 20, 1, "H", true, p);
  DrawMoment(w, TXYPt{45, 10}, mm(5), mm(2), 0, 20, "M", true);
  DrawMoment(w, TXYPt{65, 10}, mm(-5), mm(2), 0, 20, "-M", true);
  DrawLineLoadCore(w, 1, 1, TXYPt{5, 25}, TXYPt{35, 25}, mm(6), mm(-4), mm(3), mm(2), mm(0), 0, 20, true, 0, "6",
                   "-4", true);
  DrawLineLoad(w, 1, 4, TXYPt{45, 22}, TXYPt{75, 28}, mm(5), mm(3), mm(2), mm(1), 0, 20, true, 0, "q", true);
  for (int k = 0; k <= 6; ++k) {
    w.SetPenWidth(mm(0.25));
    DrawSupportSymbolCore(w, 0, k, TXYPt{5.0 + 10 * k, 45}, mm(6), mm(6), mm(1), 0, 0, std::to_string(k), true);
  }
  w.SetPenWidth(mm(0.25));
  DrawSpring(w, 0, TXYPt{75, 45}, 0, 0, "k", true);
  DrawPointSymbol(w, TXYPt{5, 15}, 3, mm(2), mm(2), 1 | 2 | 32, MakeSymbolColors(clBlue), "", true, 0);
  w.SetBrushColor(clRed);
  DrawArrowTriangle(w, dfPen | dfBrush, TXYPt{70, 5}, 0, mm(4), mm(1.5));
  const QImage image = img.Snapshot();
  if (const char* out = std::getenv("VELT_SYMBOL_SHEET")) image.save(out);

  auto dark = [&](double X, double Y) {
    const TPoint q = w.WorldToPixel(TXYPt{X, Y});
    return qGray(image.pixel(q.X, q.Y)) < 128;
  };
  // The force's shaft 10 mm long: dark along it, white beyond its tip.
  EXPECT_TRUE(dark(5, 10));
  EXPECT_TRUE(dark(5, 14.8));
  EXPECT_FALSE(dark(5, 17));
  // The pinned support's base 6 mm under its anchor; the filled arrow triangle.
  EXPECT_TRUE(dark(16, 39));
  EXPECT_EQ(image.pixelColor(w.WorldToPixel(TXYPt{71, 5}).X, w.WorldToPixel(TXYPt{71, 5}).Y), QColor(Qt::red));
}

}  // namespace
}  // namespace velt
