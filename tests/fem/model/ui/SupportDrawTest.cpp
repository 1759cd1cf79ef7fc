#include "Brenzo_SupportDraw.h"

#include "../ModelTestSupport.h"
#include "Brenzo_DediraPrvky.h"
#include "Brenzo_Kotvy.h"
#include "Brenzo_Oblasti.h"
#include "Brenzo_Podepreni.h"
#include "Brenzo_Sit.h"
#include "GraphicsTestUtil.h"
#include "HXGeom2D.h"
#include "QLZ_GrSupp.h"
#include "QL_Zeminy.h"
#include "VGLLines.h"
#include "VglLoad.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cmath>
#include <numbers>

using modeltest::TestDocument;
using namespace velt;

namespace {

// A world that keeps what it is asked to draw, resolved to world points.
class RecordingWorld : public TWorld {
 public:
  using TWorld::TWorld;
  struct Seg {
    TXYPt A, B;
  };
  void Line(std::uint8_t Flags, const TWorldPt& A, const TWorldPt& B, bool Hit) override {
    lines.push_back({ResolveWorldPt(A), ResolveWorldPt(B)});
    TWorld::Line(Flags, A, B, Hit);
  }
  void Polygon(std::uint8_t Flags, const TXYPtRelList& Points, bool Hit) override {
    ++polygons;
    TWorld::Polygon(Flags, Points, Hit);
  }
  void Circle(std::uint8_t Flags, const TWorldPt& C, const TWorldCoord& R, bool Hit) override {
    circles.push_back(ResolveWorldPt(C));
    TWorld::Circle(Flags, C, R, Hit);
  }
  void Text(const TWorldPt& P, const std::string& S, bool Hit) override {
    texts.push_back(S);
    TWorld::Text(P, S, Hit);
  }
  std::vector<Seg> lines;
  std::vector<TXYPt> circles;
  std::vector<std::string> texts;
  int polygons = 0;
};
using Canvas = test::ImageWorldOf<RecordingWorld>;

// A canvas at 10 pixels a paper millimetre and one world unit a pixel (1 mm = 10 world units).
struct Fixture {
  Canvas c{400, 300};
  Fixture() { c.PixelMapping(); }
  RecordingWorld& W() { return *c.world; }
};

// Free points of a document and lines between them.
struct Model {
  TestDocument doc;
  TBrenzo_DediraPrvek beam{&doc};
  TBrenzo_DediraPrvek& Segment(TXYPt A, TXYPt B) { return Shape(TBrenzo_LinieBase::kUsecka, A, B, {}, 0, true); }
  TBrenzo_DediraPrvek& Shape(std::int32_t Kind, TXYPt A, TXYPt B, TXYPt Centre, double R, bool Ccw) {
    doc.Uzly.Clear();
    beam.GeometrickyTyp = Kind;
    beam.Bod1Volny = beam.Bod2Volny = true;
    beam.Index1 = doc.AddPoint(A.X, A.Y);
    beam.Index2 = doc.AddPoint(B.X, B.Y);
    beam.Stred = Centre;
    beam.Polomer = R;
    beam.KladnySmysl = Ccw;
    return beam;
  }
};

struct ExaggerationGuard {
  explicit ExaggerationGuard(double F) { SetNasobitelVysky(F); }
  ~ExaggerationGuard() { SetNasobitelVysky(1.0); }
};

double Dist(TXYPt A, TXYPt B) { return std::hypot(A.X - B.X, A.Y - B.Y); }

TEST(SupportDraw, DirectionArrowLeavesTheStartAlongTheLineAndNeverOnACircle) {
  Model m;
  struct Case {
    std::int32_t kind;
    bool ccw;
    bool drawn;
    double angle;
  } cases[] = {
      {TBrenzo_LinieBase::kUsecka, true, true, 45},
      {TBrenzo_LinieBase::kOblouk, true, true, 90},    // tangent of (1, 0) about the origin, turning left
      {TBrenzo_LinieBase::kOblouk, false, true, 270},  // turning right
      {TBrenzo_LinieBase::kKruznice, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind * 10 + c.ccw);
    auto& line = c.kind == 0 ? m.Segment({1, 0}, {2, 1}) : m.Shape(c.kind, {1, 0}, {0, 1}, {0, 0}, 1, c.ccw);
    double angle = -1;
    EXPECT_EQ(LineStartDirection(line, angle), c.drawn);
    if (c.drawn) {
      EXPECT_NEAR(angle, c.angle, 1e-9);
    }
    Fixture f;
    DrawLineDirectionArrow(f.W(), line, clRed);
    EXPECT_EQ(f.W().polygons, c.drawn ? 1 : 0);
  }
  // The direction is the drawn one: heights doubled turn 45 degrees into atan(2).
  ExaggerationGuard g(2.0);
  double angle = 0;
  ASSERT_TRUE(LineStartDirection(m.Segment({1, 0}, {2, 1}), angle));
  EXPECT_NEAR(angle, std::atan(2.0) * 180 / std::numbers::pi, 1e-9);
  EXPECT_THROW(LineStartDirection(m.Shape(5, {0, 0}, {1, 0}, {}, 0, true), angle), EVeltException);
}

TEST(SupportDraw, HingesStandAtTheEndsTheJointCodeNames) {
  Model m;
  auto& beam = m.Segment({0, 0}, {10, 0});
  const struct {
    std::int32_t code;
    std::vector<TXYPt> centres;
  } cases[] = {{0, {}}, {1, {{1, 0}}}, {2, {{9, 0}}}, {3, {{1, 0}, {9, 0}}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const auto got = HingeCentres(beam, c.code, 1.0);
    ASSERT_EQ(got.size(), c.centres.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(Dist(got[i], c.centres[i]), 0, 1e-12);
    Fixture f;
    beam.Ulozeni = c.code;
    DrawBeamHinges(f.W(), beam, clBlack);
    EXPECT_EQ(f.W().circles.size(), c.centres.size());
  }
  // On a quarter arc of radius 10 each hinge lies on the arc, 1 from its end, inside the arc.
  auto& arc = m.Shape(TBrenzo_LinieBase::kOblouk, {10, 0}, {0, 10}, {0, 0}, 10, true);
  const auto h = HingeCentres(arc, 3, 1.0);
  ASSERT_EQ(h.size(), 2u);
  EXPECT_NEAR(Dist(h[0], {10, 0}), 1, 1e-12);
  EXPECT_NEAR(Dist(h[1], {0, 10}), 1, 1e-12);
  EXPECT_NEAR(Dist(h[0], {0, 0}), 10, 1e-12);
  EXPECT_GT(h[0].Y, 0);
  EXPECT_GT(h[1].X, 0);
  // A circle: both hinges from the point right of the centre, one either way round.
  auto& circle = m.Shape(TBrenzo_LinieBase::kKruznice, {0, 0}, {0, 0}, {0, 0}, 10, true);
  const auto hc = HingeCentres(circle, 3, 1.0);
  ASSERT_EQ(hc.size(), 2u);
  EXPECT_NEAR(Dist(hc[0], {10, 0}), 1, 1e-12);
  EXPECT_NEAR(hc[0].Y, -hc[1].Y, 1e-12);
  EXPECT_GT(hc[0].Y, 0);
}

TEST(SupportDraw, OutlineOfABeamAtItsDrawingWidth) {
  Model m;
  std::vector<TXYPt> out{{9, 9}};
  auto& beam = m.Segment({0, 0}, {4, 0});
  EXPECT_TRUE(BeamOutlinePolygon(beam, 0, out));
  EXPECT_TRUE(out.empty());
  ASSERT_TRUE(BeamOutlinePolygon(beam, 2, out));
  const std::vector<TXYPt> rect{{0, 1}, {4, 1}, {4, -1}, {0, -1}, {0, 1}};
  ASSERT_EQ(out.size(), rect.size());
  for (std::size_t i = 0; i < rect.size(); ++i) EXPECT_NEAR(Dist(out[i], rect[i]), 0, 1e-12) << i;

  auto& arc = m.Shape(TBrenzo_LinieBase::kOblouk, {5, 0}, {0, 5}, {0, 0}, 5, true);
  ASSERT_TRUE(BeamOutlinePolygon(arc, 2, out));
  ASSERT_EQ(out.size(), 2u * kArcPolylinePoints + 1);
  for (int i = 0; i < kArcPolylinePoints; ++i) {
    EXPECT_NEAR(Dist(out[i], {0, 0}), 4, 1e-12);
    EXPECT_NEAR(Dist(out[kArcPolylinePoints + i], {0, 0}), 6, 1e-12);
  }
  EXPECT_NEAR(Dist(out[kArcPolylinePoints], {0, 6}), 0, 1e-12);  // the outer arc runs back
  EXPECT_NEAR(Dist(out.back(), {4, 0}), 0, 1e-12);
  EXPECT_FALSE(BeamOutlinePolygon(arc, 10, out));  // nothing left inside
}

TEST(SupportDraw, ReactionsBelowAThousandthDrawNoArrowAndNegativeOnesPointAtTheSupport) {
  TBrenzoPodepreni s;
  s.ReakceX = 0.0005;
  s.ReakceZ = -0.0005;
  EXPECT_TRUE(ReactionArrows(s).empty());
  Fixture f;
  DrawSupportReactions(f.W(), {100, 100}, s, clBlack);
  EXPECT_TRUE(f.W().lines.empty());

  s.ReakceX = -2;
  s.ReakceZ = 3;
  const auto a = ReactionArrows(s);
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0].Angle, 180);
  EXPECT_EQ(a[0].OffsetMM, -5);
  EXPECT_EQ(a[1].Angle, 90);
  EXPECT_EQ(a[1].OffsetMM, 0);

  s.ReakceZ = 0;
  Fixture g;
  DrawSupportReactions(g.W(), {100, 100}, s, clBlack);
  // The shaft runs from 5 mm (50 world units) right of the support to the support itself.
  bool shaft = false;
  for (const auto& l : g.W().lines)
    shaft |= (Dist(l.A, {150, 100}) < 1e-6 && Dist(l.B, {100, 100}) < 1e-6) ||
             (Dist(l.B, {150, 100}) < 1e-6 && Dist(l.A, {100, 100}) < 1e-6);
  EXPECT_TRUE(shaft);
  ASSERT_EQ(g.W().texts.size(), 1u);
  EXPECT_NE(g.W().texts[0].find("-2"), std::string::npos);
}

TEST(SupportDraw, LoadTrapezoidDrawnRightToLeftIsBuiltFromTheOtherEnd) {
  // Left to right: base 2 mm off the axis, tops at |h| + 2 mm on the left side.
  const TLoadTrapezoid lr = LoadTrapezoidGeometry({0, 0}, {10, 0}, 3, 1, "a", "b", false, false, 1, 1.0);
  const std::vector<TXYPt> expect{{0, 2}, {0, 5}, {10, 3}, {10, 2}, {0, 2}};
  ASSERT_EQ(lr.Outline.size(), expect.size());
  for (std::size_t i = 0; i < expect.size(); ++i) EXPECT_NEAR(Dist(lr.Outline[i], expect[i]), 0, 1e-12) << i;
  EXPECT_FALSE(lr.Swapped);

  // Right to left on the same side: the figure stays on that side and reads from the left end.
  const TLoadTrapezoid rl = LoadTrapezoidGeometry({10, 0}, {0, 0}, 3, 1, "a", "b", false, false, 1, 1.0);
  EXPECT_TRUE(rl.Swapped);
  EXPECT_NEAR(rl.AxisAngle, 0, 1e-12);
  const std::vector<TXYPt> mirrored{{0, -2}, {0, -3}, {10, -5}, {10, -2}, {0, -2}};
  for (std::size_t i = 0; i < mirrored.size(); ++i) EXPECT_NEAR(Dist(rl.Outline[i], mirrored[i]), 0, 1e-12) << i;
  EXPECT_EQ(rl.TextStart, "b");
  EXPECT_EQ(rl.TextEnd, "a");
  EXPECT_NEAR(Dist(rl.LabelEnd, {10, -5}), 0, 1e-12);  // "a" stays at the top of its own end

  // The same load given from either end with the side turned is the same figure.
  const TLoadTrapezoid x = LoadTrapezoidGeometry({10, 0}, {0, 4}, 3, -1, "a", "b", true, true, 1, 1.0);
  const TLoadTrapezoid y = LoadTrapezoidGeometry({0, 4}, {10, 0}, -1, 3, "b", "a", true, true, -1, 1.0);
  for (std::size_t i = 0; i < x.Outline.size(); ++i) EXPECT_NEAR(Dist(x.Outline[i], y.Outline[i]), 0, 1e-12);
}

TEST(SupportDraw, DiagramWithMaximumZeroDrawsNothing) {
  const TDiagramStyle style;
  const auto draw = [&](double Va, double Vb, double Max) {
    test::DrawImage d(400, 300);
    d.PixelMapping();
    DrawElementDiagram(*d.world, {50, 150}, {250, 150}, 1, Va, Vb, 10, Max, style);
    return test::CountNonWhite(d.Snapshot());
  };
  EXPECT_EQ(draw(5, 10, 0), 0);
  EXPECT_EQ(draw(1e-7, 1e-7, 1), 0);  // ordinates of a millionth are dropped
  EXPECT_GT(draw(5, 10, 10), 0);
  Fixture f;
  EXPECT_THROW(DrawElementDiagram(f.W(), {50, 150}, {250, 150}, 6, 5, 10, 10, 10, style), EVeltException);
}

TEST(SupportDraw, RegionHintNamesTheSoilOrNoneAssigned) {
  TBrenzo_OblastiList regions;
  TQLZemina clay;
  clay.Nazev = "Jíl";
  for (int i = 0; i < 3; ++i) regions.Add(new TBrenzo_Oblast());
  regions.GetItem(0)->Zemina = &clay;
  EXPECT_EQ(RegionHint(2, &regions), "(3):(nepřiřazeno)");
  EXPECT_EQ(RegionHint(0, &regions), "(1):Jíl");
  EXPECT_EQ(RegionHint(5, &regions), "(6):(nepřiřazeno)");
  EXPECT_EQ(RegionHint(2, nullptr), "(3):(nepřiřazeno)");
  // The tunnel edition adds each change that the stage applies, in its format.
  struct Case {
    TRegionHintLoads Loads;
    const char* Hint;
  };
  for (const Case& c : {Case{{false, 12.5, false, -3}, "(1):Jíl"},
                        Case{{true, 12.5, false, -3}, "(1):Jíl;dTlak=12.50kPa"},
                        Case{{false, 12.5, true, -3}, "(1):Jíl;dT=-3.00st."},
                        Case{{true, -0.25, true, 40}, "(1):Jíl;dTlak=-0.25kPa;dT=40.00st."}}) {
    SCOPED_TRACE(c.Hint);
    EXPECT_EQ(RegionHint(0, &regions, &c.Loads), c.Hint);
  }
}

TEST(SupportDraw, AnchorLineStylesAreMadeOnceAndFreed) {
  FreeAnchorLineStyles();
  EXPECT_FALSE(AnchorLineStylesMade());
  TLine& a = AnchorLineStyleA();
  EXPECT_EQ(&a, &AnchorLineStyleA());
  ASSERT_EQ(a.Style().Kind, 7);
  ASSERT_EQ(a.Style().Segments.size(), 3u);
  EXPECT_EQ(a.Style().Segments[1].Kind, 3);
  EXPECT_EQ(a.Style().Segments[1].Offset.Pt.X, -1.0);
  const TLineStyle& b = AnchorLineStyleB().Style();
  EXPECT_EQ(b.Segments[1].Kind, 2);
  EXPECT_EQ(b.Segments[1].Offset.Pt.Y, 2.0);
  FreeAnchorLineStyles();
  EXPECT_FALSE(AnchorLineStylesMade());
}

}  // namespace

namespace {

// A small model drawn the way its layers draw it: a wall with hinges and a bending-moment diagram,
// a loaded beam, an arc and a circle, a support with its reactions and a region label.
TEST(SupportDraw, SmallModelPicture) {
  test::DrawImage d(800, 500);
  TWorld& w = *d.world;
  w.SetMapping(TXYPt{10, -3}, 3.5, 0, 0);
  Model m;
  w.SetPenWidth(TUnitsValue{0.3, unMM});

  auto& wall = m.Segment({2, 0}, {2, -8});
  w.SetColor(clBlack);
  std::vector<TXYPt> outline;
  ASSERT_TRUE(BeamOutlinePolygon(wall, 0.4, outline));
  w.PolygonPts(dfPen, outline, true);
  wall.Ulozeni = 3;
  DrawBeamHinges(w, wall, clBlack);
  DrawLineDirectionArrow(w, wall, clBlue);
  TDiagramStyle style;
  style.Colors[0] = 0x808000;
  const double moments[5] = {0, 12, 20, 8, -6};
  for (int i = 0; i < 4; ++i)
    DrawElementDiagram(w, {2, -2.0 * i}, {2, -2.0 * (i + 1)}, 1, moments[i], moments[i + 1], 12, 20, style);

  auto& beam = m.Segment({6, 0}, {14, 0});
  w.SetColor(clBlack);
  w.LineXY(dfPen, {6, 0}, {14, 0}, true);
  DrawLineDirectionArrow(w, beam, clBlue);
  DrawBeamLoads(w, beam, TBeamLoads{10, 20, 0, 0}, 20, true, true, clRed);

  auto& arc = m.Shape(TBrenzo_LinieBase::kOblouk, {8, -4}, {12, -4}, {10, -4}, 2, false);
  w.SetColor(clGreen);
  DrawArcPolyline(w, nullptr, 1, false, {8, -4}, {12, -4}, 2, {10, -4});
  DrawLineDirectionArrow(w, arc, clBlue);
  auto& circle = m.Shape(TBrenzo_LinieBase::kKruznice, {0, 0}, {0, 0}, {16, -5}, 1.5, true);
  w.SetColor(clGreen);
  DrawArcPolyline(w, nullptr, 2, true, {}, {}, 1.5, {16, -5});
  DrawLineDirectionArrow(w, circle, clBlue);

  w.SetColor(clBlack);
  DrawSupportSymbol(w, {2, -8}, 1, 180, "", true);
  TBrenzoPodepreni support;
  support.ReakceX = -2;
  support.ReakceZ = 3;
  DrawSupportReactions(w, {2, -8}, support, clBlue);

  w.SetColor(clBlack);
  const std::vector<TXYPt> region{{5, -6}, {14, -6}, {14, -9}, {5, -9}, {5, -6}};
  w.PolygonPts(dfPen, region, true);
  DrawRegionLabel(w, region, clBlack, nullptr, 3);

  const QImage image = d.Snapshot();
  if (const char* dir = std::getenv("VELT_TEST_PNG_DIR")) image.save(QDir(dir).filePath("fem_model_drawing.png"));
  // The load stands above the beam (world up is image up) in the load colour.
  const auto red = [&](int X0, int Y0, int X1, int Y1) {
    int n = 0;
    for (int y = Y0; y < Y1; ++y)
      for (int x = X0; x < X1; ++x) n += image.pixel(x, y) == 0xFFFF0000u;
    return n;
  };
  EXPECT_GT(red(200, 0, 800, 200), 0);
  EXPECT_EQ(red(0, 220, 800, 500), 0);
}

}  // namespace

namespace {

TEST(SupportDraw, DisplacementComponentsAcrossThePolyline) {
  const double r = std::sqrt(0.5);
  const struct {
    TXYPt prev, node, next;
    double dx, dz, angle, along, across;
  } cases[] = {
      // A horizontal beam settling by 0.01: downwards is the positive normal at either end and inside.
      {{0, 0}, {0, 0}, {1, 0}, 0, -0.01, -90, 0.01, 0},
      {{0, 0}, {1, 0}, {1, 0}, 0, -0.01, -90, 0.01, 0},
      {{-1, 0}, {0, 0}, {1, 0}, 0, -0.01, 270, 0.01, 0},
      // A corner between up and right: the bisector points outwards (225 degrees).
      {{0, 1}, {0, 0}, {1, 0}, 1, 0, 225, -r, r},
      {{2, 2}, {2, 2}, {2, 2}, 1, 1, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.angle);
    const TLocalDisplacement d = LocalDisplacementComponents(c.prev, c.node, c.next, c.dx, c.dz);
    EXPECT_NEAR(d.Angle, c.angle, 1e-12);
    EXPECT_NEAR(d.Along, c.along, 1e-12);
    EXPECT_NEAR(d.Across, c.across, 1e-12);
  }
}

class MeshDocument : public TestDocument {
 public:
  velt::fem::TQMKData Mesh;
  velt::fem::TQMKData* GetSitData() const override { return const_cast<velt::fem::TQMKData*>(&Mesh); }
};

TEST(SupportDraw, BeamDisplacementsFollowTheMeshLineAndScaleToTheirMaximum) {
  MeshDocument doc;
  doc.Mesh.MeshNodes = {{0, 0}, {4, 0}, {2, 0}};
  doc.Mesh.Edges = {{0, 2, -1}, {2, 1, -1}};
  velt::fem::TQMKLinie line;
  line.BeamEdgeChain = {0, 1};
  line.Polyline = std::make_unique<TXYPtList>();
  for (TXYPt p : {TXYPt{0, 0}, TXYPt{2, 0}, TXYPt{4, 0}}) line.Polyline->Add(p);
  const std::vector<double> dx{0, 0, 0}, dz{-2, -4, -10};  // millimetres, node 2 in the middle
  const auto d = BeamNodeDisplacements(line, doc, dx, dz);
  ASSERT_EQ(d.size(), 3u);
  EXPECT_NEAR(d[1].Value, 0.010, 1e-15);  // the middle node, 10 mm down
  EXPECT_NEAR(d[2].Value, 0.004, 1e-15);
  EXPECT_NEAR(MaxBeamDisplacement(line, doc, dx, dz), 0.010, 1e-15);

  Fixture f;
  DrawBeamDisplacements(f.W(), line, doc, dx, dz, 10, 0, TDiagramStyle{}, clBlue);
  EXPECT_TRUE(f.W().lines.empty());
  TDiagramStyle style;
  style.Fill = false;
  DrawBeamDisplacements(f.W(), line, doc, dx, dz, 10, 0.010, style, clBlue);
  // Three ordinates and two joins; the middle ordinate is the full 10 mm (100 world units) down.
  ASSERT_EQ(f.W().lines.size(), 5u);
  EXPECT_NEAR(Dist(f.W().lines[2].B, {2, -100}), 0, 1e-9);
}

}  // namespace

namespace {

TEST(SupportDraw, AnchorDiagramsScaleOverGeoReinforcementsOnly) {
  TBrenzoKotvaList list;
  auto* grid = new TBrenzoKotva();
  grid->Druh = TBrenzoKotva::kGeovyztuha;
  TInfoFreeElemChild piece;
  piece.Zacatek = {0, 0};
  piece.Konec = {200, 0};
  piece.Sila0Zac = 4;
  piece.Sila0Kon = -7;
  piece.Sila1Kon = 3;
  grid->Prvky = {piece};
  auto* anchor = new TBrenzoKotva();  // an anchor's forces take no part
  anchor->Prvky = {piece};
  anchor->Prvky[0].Sila0Zac = 100;
  list.Add(grid);
  list.Add(anchor);
  EXPECT_EQ(MaxAnchorResult(0, list), 7);
  EXPECT_EQ(MaxAnchorResult(1, list), 3);
  EXPECT_THROW(MaxAnchorResult(2, list), EVeltException);

  Fixture none, drawn;
  DrawAnchorResults(none.W(), *grid, 0, 10, 0, TDiagramStyle{}, clBlue);
  EXPECT_TRUE(none.W().lines.empty());
  DrawAnchorResults(drawn.W(), *grid, 0, 10, 7, TDiagramStyle{}, clBlue);
  EXPECT_FALSE(drawn.W().lines.empty());
}

}  // namespace

namespace {

TEST(SupportDraw, BeamScalingMaximumTakesForcesFromBeamsAndStressesFromTheirContacts) {
  TestDocument doc;
  TBrenzo_DediraPrvekList beams;
  const auto record = [](double M0, double M1, double Tau) {
    TBrenzoVysledekPrvku r;
    r.Zacatek[0] = M0;
    r.Konec[0] = M1;
    r.Konec[3] = Tau;
    return r;
  };
  auto* a = new TBrenzo_DediraPrvek(&doc);
  auto* b = new TBrenzo_DediraPrvek(&doc);
  TBrenzoVysledekPrvku ra = record(3, -9, 50), rb = record(5, 2, 0), rc = record(0, 0, -11);
  a->Vysledky[0]->Add(&ra);  // a beam's own tau slot is not what its diagram of quantity 4 shows
  b->Vysledky[0]->Add(&rb);
  b->ParametryVlevo->Vysledky[0]->Add(&rc);
  beams.Add(a);
  beams.Add(b);
  EXPECT_EQ(MaxBeamResult(0, 1, beams), 9);
  EXPECT_EQ(MaxBeamResult(0, 4, beams), 11);
  EXPECT_EQ(MaxBeamResult(1, 1, beams), 0);
  EXPECT_THROW(MaxBeamResult(2, 1, beams), EVeltException);
}

TEST(SupportDraw, StabilityResultsAreReadFromTheirOwnBlockOfTheRecord) {
  MeshDocument doc;
  doc.Mesh.MeshNodes = {{0, 0}, {4, 0}};
  TBrenzo_DediraPrvekList beams;
  auto* beam = new TBrenzo_DediraPrvek(&doc);
  beams.Add(beam);
  // Set 1 keeps M, N, Q, tau, sigma_n in slots 5 to 9; its slots 0 to 4 stay empty.
  TBrenzoVysledekPrvku r;
  r.UzelZac = 0;
  r.UzelKon = 1;
  r.Zacatek[5] = 6;
  r.Konec[5] = 3;
  r.Konec[6] = -8;
  beam->Vysledky[1]->Add(&r);
  TBrenzoVysledekPrvku side;
  side.Zacatek[8] = -13;
  beam->ParametryVpravo->Vysledky[1]->Add(&side);
  EXPECT_EQ(MaxBeamResult(1, 1, beams), 6);
  EXPECT_EQ(MaxBeamResult(1, 2, beams), 8);
  EXPECT_EQ(MaxBeamResult(1, 4, beams), 13);
  EXPECT_EQ(MaxBeamResult(0, 1, beams), 0);

  TDiagramStyle style;
  style.Fill = false;
  // The farthest the moment diagram reaches from the axis, scaled to Max.
  const auto farthest = [&](double Max) {
    Fixture f;
    DrawLineResultDiagram(f.W(), *beam, 1, 1, style, 10, Max);
    double far = 0;
    for (const auto& l : f.W().lines) far = std::max({far, std::fabs(l.A.Y), std::fabs(l.B.Y)});
    return far;
  };
  // The moment 6 is drawn 10 mm long at Max 6 and 5 mm at Max 12: 50 world units apart.
  EXPECT_NEAR(farthest(6) - farthest(12), 50, 1e-9);
  Fixture stress;
  DrawLineResultDiagram(stress.W(), *beam, 1, 0, style, 10, 6);
  EXPECT_TRUE(stress.W().lines.empty());
}

}  // namespace

namespace {

TEST(SupportDraw, PointInRegionOnTheDrawingAndOutsideItsOpenings) {
  MeshDocument doc;
  const auto region = [&](std::initializer_list<TXYPt> Points) {
    auto* r = new velt::fem::TQMKOblast(&doc.Mesh, true);
    r->Polygon = std::make_unique<THXPolygon>(Points);
    doc.Mesh.Regions->Add(r);
    return r;
  };
  region({{0, 0}, {10, 0}, {10, 10}, {0, 10}})->InnerRegions = {1};
  region({{4, 4}, {6, 4}, {6, 6}, {4, 6}});
  ExaggerationGuard g(2.0);  // the square is drawn 20 high
  const struct {
    TXYPt p;
    bool in;
  } cases[] = {{{1, 15}, true}, {{0, 10}, true}, {{5, 10}, false}, {{5, 21}, false}, {{11, 5}, false}};
  for (const auto& c : cases) EXPECT_EQ(PointInRegion(0, c.p, doc), c.in) << c.p;
  EXPECT_TRUE(PointInRegion(1, {5, 10}, doc));
  EXPECT_FALSE(PointInRegion(2, {1, 1}, doc));
}

}  // namespace

namespace {

TEST(SupportDraw, OffsetLineIsTheParallelOnTheSideOfItsSign) {
  Model m;
  auto& seg = m.Segment({0, 0}, {100, 0});
  const struct {
    double offset, y;
  } segs[] = {{0, 0}, {1, 10}, {-1, -10}};  // 1 mm is 10 world units
  for (const auto& c : segs) {
    Fixture f;
    DrawOffsetLine(f.W(), seg, nullptr, c.offset);
    ASSERT_EQ(f.W().lines.size(), 1u);
    EXPECT_NEAR(Dist(f.W().lines[0].A, {0, c.y}), 0, 1e-9);
    EXPECT_NEAR(Dist(f.W().lines[0].B, {100, c.y}), 0, 1e-9);
  }
  // Left of a counter-clockwise arc is its inside, of a clockwise one its outside.
  const struct {
    bool ccw;
    double offset, r;
  } arcs[] = {{true, 1, 40}, {true, -1, 60}, {false, 1, 60}, {false, -1, 40}};
  for (const auto& c : arcs) {
    auto& arc = c.ccw ? m.Shape(TBrenzo_LinieBase::kOblouk, {50, 0}, {0, 50}, {0, 0}, 50, true)
                      : m.Shape(TBrenzo_LinieBase::kOblouk, {0, 50}, {50, 0}, {0, 0}, 50, false);
    Fixture f;
    DrawOffsetLine(f.W(), arc, nullptr, c.offset);
    ASSERT_EQ(f.W().lines.size(), std::size_t(kArcPolylinePoints - 1));
    for (const auto& l : f.W().lines) EXPECT_NEAR(Dist(l.A, {0, 0}), c.r, 1e-9);
  }
  Fixture f;
  DrawOffsetLine(f.W(), m.Shape(TBrenzo_LinieBase::kKruznice, {}, {}, {0, 0}, 5, true), nullptr, 1);
  EXPECT_TRUE(f.W().lines.empty());  // a circle of radius 5 has no parallel 10 inside
}

}  // namespace

namespace {

TEST(SupportDraw, LoadAlongAnArcRunsLinearlyFromStartToEnd) {
  // 10 to 20 with 20 the largest load: 5 mm at the start, 10 mm at the end, 7.5 mm half-way.
  for (const auto& [a, b] : {std::pair{10.0, 20.0}, std::pair{20.0, 10.0}}) {
    const auto h = BeamLoadOrdinates(kArcPolylinePoints, a, b, 20);
    ASSERT_EQ(h.size(), std::size_t(kArcPolylinePoints));
    EXPECT_NEAR(h.front(), a / 2, 1e-12);
    EXPECT_NEAR(h.back(), b / 2, 1e-12);
    for (std::size_t i = 0; i < h.size(); ++i) EXPECT_NEAR(h[i], (a + (b - a) * i / 49.0) / 2, 1e-12);
  }
  EXPECT_EQ(BeamLoadOrdinates(2, 5, -5, 5), (std::vector<double>{10, -10}));
}

}  // namespace

namespace {

// A closed beam round a square, anticlockwise, as the solver gives a ring: N and Q along each
// element, M with the sign of an element pointing right (or straight up). The ring carries M = 5
// stretching its outer face, which is the right-hand face of an anticlockwise beam, N = -100 and
// Q = 0 all round; the solver's M of each side is written by hand: 5 along the bottom (pointing
// right) and up the right side, -5 along the top (pointing left) and down the left side. Along
// the beam every node reads M = 5, N = -100, whether the ring starts with its bottom or its top;
// the diagrams stand inside the square all round (a positive moment on the beam's left, a negative
// normal force on its right: outside), and the values written at their ends are the report's, in
// its units.
TEST(SupportDraw, AClosedBeamsForcesStandOnOneSideAllRoundWithTheReportsValues) {
  const double solverM[4] = {5, 5, -5, -5};
  const struct {
    std::int32_t quantity;
    double max;
    bool inside;
    const char* value;
  } cases[] = {{1, 10, true, " 5.00kNm/m"}, {2, 200, false, " -100.00kN/m"}};
  for (const std::int32_t start : {0, 2}) {
    SCOPED_TRACE("the ring starts at node " + std::to_string(start));
    MeshDocument doc;
    doc.Mesh.MeshNodes = {{100, 100}, {300, 100}, {300, 250}, {100, 250}};
    TBrenzo_DediraPrvek beam(&doc);
    for (std::int32_t k = 0; k < 4; ++k) {
      const std::int32_t i = (start + k) % 4;
      TBrenzoVysledekPrvku r;
      r.UzelZac = i;
      r.UzelKon = (i + 1) % 4;
      r.Zacatek[0] = r.Konec[0] = solverM[i];
      r.Zacatek[1] = r.Konec[1] = -100;
      beam.Vysledky[0]->Add(&r);
      for (const bool end : {false, true}) {
        const TBeamForces f = BeamForcesAt(r, end, 0, doc.Mesh.MeshNodes);
        EXPECT_DOUBLE_EQ(f.M, 5) << i;
        EXPECT_DOUBLE_EQ(f.N, -100) << i;
      }
    }
    TDiagramStyle style;
    style.Fill = false;
    style.ShowValues = true;
    for (const auto& c : cases) {
      SCOPED_TRACE(c.value);
      Fixture f;
      DrawLineResultDiagram(f.W(), beam, c.quantity, 0, style, 10, c.max);
      // The middles of the diagram's lines off the square's sides: inside it or outside it.
      int inside = 0, outside = 0;
      for (const auto& l : f.W().lines) {
        const TXYPt m{(l.A.X + l.B.X) / 2, (l.A.Y + l.B.Y) / 2};
        const bool across = m.X > 100 - 1e-6 && m.X < 300 + 1e-6, up = m.Y > 100 - 1e-6 && m.Y < 250 + 1e-6;
        const bool onSide = (across && (std::fabs(m.Y - 100) < 1e-6 || std::fabs(m.Y - 250) < 1e-6)) ||
                            (up && (std::fabs(m.X - 100) < 1e-6 || std::fabs(m.X - 300) < 1e-6));
        if (!onSide) (across && up ? inside : outside) += 1;
      }
      EXPECT_GT(c.inside ? inside : outside, 0);
      EXPECT_EQ(c.inside ? outside : inside, 0);
      EXPECT_EQ(f.W().texts.size(), 8u);
      for (const std::string& t : f.W().texts) EXPECT_EQ(t, c.value);
    }
  }
}

}  // namespace
