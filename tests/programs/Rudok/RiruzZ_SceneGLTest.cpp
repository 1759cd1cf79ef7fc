// The terrain data layers drawn into a framebuffer object by a world that records what it is asked
// to draw, and a whole document rendered by the scene's own view and checked by its pixels.
#include "SceneTestSupport.h"

#include "GLSupport3D.h"
#include "Orvand_Startup.h"
#include "QLZ_NastaveniKresby.h"
#include "RCPrintDlg.h"
#include "Riruz_Connect.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <tuple>

namespace {

using namespace velt::riruz;
using namespace velt::scene3d;
using velt::riruz::test::TSceneDocuments;

// One recorded drawing call. Color, TextColor, LineWidth and PointStyle are the values in force
// when the call was made; Scale is filled for lists and Text for texts, and both keep their
// defaults otherwise. Colours are laid out as 0xBBGGRR, so 0x0000FF is red and 0xFF0000 is blue.
struct TCall {
  std::string Kind;  // "Point", "Line", "Polyline", "Triangle", "Polygon", "List:<name>", "Text", "Axes"
  std::vector<TXYZPt> Points;
  std::uint32_t Color = 0, TextColor = 0;
  double LineWidth = 0;
  std::int32_t PointStyle = 0;
  TXYZPt Scale{0, 0, 0};
  std::string Text;
};

// A world that keeps every drawing call with the attributes in force.
class TRecordingWorld : public TWorld3D {
 public:
  using TWorld3D::TWorld3D;
  // The calls in drawing order. Tests read positions in it as well as counts, since what is drawn
  // later lies over what was drawn before.
  std::vector<TCall> Calls;

  // The setters keep a copy for Record and then pass the value on, so the base world still draws
  // with it. The drawing colour needs no copy because Record reads it back through Color().
  void SetLineWidth(double V) override { lineWidth = V, TWorld3D::SetLineWidth(V); }
  void SetPointStyle(std::int32_t V) override { pointStyle = V, TWorld3D::SetPointStyle(V); }
  void SetTextColor(std::uint32_t V) override { textColor = V, TWorld3D::SetTextColor(V); }
  void DrawPoint(const TXYZPt& P, std::int32_t Fill) override {
    // Recorded before the base method runs, so whatever the base draws through the virtual
    // methods, such as the sphere list of a point, follows its own point in Calls.
    Record("Point", {P});
    TWorld3D::DrawPoint(P, Fill);
  }
  void DrawLine(const TXYZPt& A, const TXYZPt& B) override {
    Record("Line", {A, B});
    TWorld3D::DrawLine(A, B);
  }
  void DrawPolyline(const std::vector<TXYZPt>& P) override {
    Record("Polyline", P);
    TWorld3D::DrawPolyline(P);
  }
  void DrawTriangle(const TXYZPt& A, const TXYZPt& B, const TXYZPt& C, std::int32_t Fill) override {
    Record("Triangle", {A, B, C});
    TWorld3D::DrawTriangle(A, B, C, Fill);
  }
  void DrawPolygon(const std::vector<TXYZPt>& P, std::int32_t Fill) override {
    Record("Polygon", P);
    TWorld3D::DrawPolygon(P, Fill);
  }
  bool DrawList(const std::string& Name, const TXYZPt& P, const TXYZPt& R, const TXYZPt& S) override {
    // The scale has to be written before the base call. Record returns a reference into Calls, and
    // a further recorded call could reallocate the vector under it.
    Record("List:" + Name, {P}).Scale = S;
    return TWorld3D::DrawList(Name, P, R, S);
  }
  void DrawText(const TXYZPt& P, const std::string& T, double Angle, double XShift, double Line) override {
    Record("Text", {P}).Text = T;
    TWorld3D::DrawText(P, T, Angle, XShift, Line);
  }
  void DrawAxes(const TXYZPt& L, const std::string& X, double A, double W, const std::string& Y,
                const std::string& Z) override {
    Record("Axes", {L});
    // Taken after the Axes entry is recorded, so cutting back to this size keeps that entry and
    // drops just what the base class drew for it.
    const std::size_t Mark = Calls.size();
    TWorld3D::DrawAxes(L, X, A, W, Y, Z);
    Calls.resize(Mark);  // what the axes consist of is the library's
  }

  // Returns copies in drawing order, so a result stays usable after Calls.clear() and after
  // further drawing. The list kind has to be given with its name, as in "List:SolidSphereL".
  std::vector<TCall> Of(const std::string& Kind) const {
    std::vector<TCall> R;
    for (const TCall& C : Calls)
      if (C.Kind == Kind) R.push_back(C);
    return R;
  }

 private:
  // Appends a call with the current attributes and returns it so that the caller can add Scale or
  // Text. The reference holds until the next call is recorded.
  TCall& Record(const std::string& Kind, std::vector<TXYZPt> P) {
    // The values are matched to TCall's fields by position, so a field inserted or moved there has
    // to be followed here.
    Calls.push_back({Kind, std::move(P), Color(), textColor, lineWidth, pointStyle, {0, 0, 0}, {}});
    return Calls.back();
  }
  // These copies start at zero and follow the setters from then on. Values the base constructor
  // may set do not reach them, because the overrides are not yet in effect at that time.
  double lineWidth = 0;
  std::int32_t pointStyle = 0;
  std::uint32_t textColor = 0;
};

// Side of the square canvas in pixels. At 10 pixels per unit the fixture's world shows 20 units
// across.
constexpr int kSize = 200;

// The XY plane seen from above at 10 pixels per unit, into a framebuffer object.
struct LayerFixture : ::testing::Test {
  // Declared before World, which gets its address, so the image is built first and destroyed last.
  QImage Canvas{kSize, kSize, QImage::Format_RGB32};
  std::unique_ptr<TRecordingWorld> World;
  std::unique_ptr<QOpenGLFramebufferObject> Fbo;
  TSceneDocuments S;

  void SetUp() override {
    World = std::make_unique<TRecordingWorld>(&Canvas, MakeWorldOptions(1, {96, 96}, 24, false));
    ASSERT_NE(World->GetContext(), nullptr);
    World->MakeCurrent();
    // A framebuffer object needs a current OpenGL context when it is created, hence MakeCurrent
    // comes first. The depth buffer is asked for explicitly because the class does not attach one
    // by default.
    Fbo = std::make_unique<QOpenGLFramebufferObject>(kSize, kSize, QOpenGLFramebufferObject::CombinedDepthStencil);
    ASSERT_TRUE(Fbo->bind());
    World->SetViewport({0, 0, kSize - 1, kSize - 1}, {0, 0, 0, 0}, kSize - 1);
    // The scale is in millimetres per world unit: 10 times the millimetres of one pixel makes a
    // unit 10 pixels long, whatever the resolution of the world is.
    World->SetView({0, 0, 0}, 2, 1, {0, 0, 0}, -100, 10 * World->MMPerPixelY());
    World->SetProjection(nullptr);
    World->SetModelView(true);
    World->SetTextHeight(kSceneTextHeight);
    // Drops anything recorded while the view was being set up, so that a test can count from zero.
    // The attribute copies are not reset by this.
    World->Calls.clear();
  }
  // The framebuffer object has to go while its context is still current, so it is reset before
  // DoneCurrent and not left to the member destructors.
  void TearDown() override {
    Fbo.reset();
    World->DoneCurrent();
  }
  // The screen offset in millimetres of a drawn point from an anchor (x right, y up).
  TXYPt OffsetMM(const TXYZPt& Anchor, const TXYZPt& P) {
    // Both points go through the world's own projection, so the offset is measured as seen on the
    // screen and holds whatever the depth of the points.
    TXYZPt A{0, 0, 0}, B{0, 0, 0};
    World->Project(Anchor, A);
    World->Project(P, B);
    // Pixel differences divided by the pixels in one millimetre, separately for each axis. With 4
    // pixels to the millimetre, for example, a difference of 16 pixels would give 4 mm.
    return {(B.X - A.X) / World->MMToPixelsF(1).X, (B.Y - A.Y) / World->MMToPixelsF(1).Y};
  }
  // Compares the place of a recorded text with its anchor to within 0.05 mm. The text itself is
  // added to the failure message so that one label can be told from another.
  void ExpectOffset(const TCall& Text, const TXYZPt& Anchor, double Dx, double Dy) {
    const TXYPt O = OffsetMM(Anchor, Text.Points[0]);
    EXPECT_NEAR(O.X, Dx, 0.05) << Text.Text;
    EXPECT_NEAR(O.Y, Dy, 0.05) << Text.Text;
  }
};

TEST_F(LayerFixture, PointsAreInactiveOutsideTheirModeWithNumberAndHeightBesideThem) {
  // Switches the height label on, which is why two texts are expected for the one point.
  S.Config->Body->VyskaBodu = true;
  S.AddPoint(7, {1, 2, 123.456});
  S.Scene.Schema3DLayersBodyDrawItem(*World, 0);
  const auto Points = World->Of("Point");
  ASSERT_EQ(Points.size(), 1u);
  // The inactive colour is a global of another type than the recorded colour, so it is cast to
  // compare the same 32 bits. No terrain point mode is set here, hence the point is inactive.
  EXPECT_EQ(Points[0].Color, static_cast<std::uint32_t>(ColorSleepZadavani));
  EXPECT_EQ(Points[0].PointStyle, 2);
  EXPECT_TRUE(World->Of("List:SolidSphereL").size() == 1u);  // the sphere itself, no focus disc
  const auto Texts = World->Of("Text");
  ASSERT_EQ(Texts.size(), 2u);
  EXPECT_EQ(Texts[0].Text, "7");
  EXPECT_EQ(Texts[0].TextColor, S.Scene.LabelColor());
  // The number stands Velikost (4 mm) to the right and half that above; the height 1.65 text
  // heights lower.
  ExpectOffset(Texts[0], {1, 2, 123.456}, 4, 2);
  EXPECT_EQ(Texts[1].Text, HeightLabel(123.456));
  // With a text height of 2.5 mm the second label is 4.125 mm below the first, so it lies at 2 -
  // 4.125 = -2.125 mm, under the point.
  ExpectOffset(Texts[1], {1, 2, 123.456}, 4, 2 - 1.65 * 2.5);

  // Labels only for selected points.
  World->Calls.clear();
  // The point is not selected, so both labels disappear while the point itself is still drawn.
  S.Config->Body->JenVybrane = true;
  S.Scene.Schema3DLayersBodyDrawItem(*World, 0);
  EXPECT_TRUE(World->Of("Text").empty());
  EXPECT_EQ(World->Of("Point").size(), 1u);
}

TEST_F(LayerFixture, AFocusedPointGetsTheDiscAndAWiderLabel) {
  S.AddPoint(1, {0, 0, 0});
  S.AddPoint(2, {3, 0, 0});
  S.DownMode = kModeBody;
  // Focused is an item index counted from 0, so 1 means the point numbered 2 at X = 3. The focus
  // counts together with DownMode, which is set to the points mode above.
  S.Focused = 1;
  S.Scene.Schema3DLayersBodyDrawItem(*World, 1);
  ASSERT_GE(World->Calls.size(), 3u);
  // Disc first: the low sphere flattened, 2.5 x 4 mm wide times 0.8, in the inactive colour.
  const TCall& Disc = World->Calls[0];
  // Disc refers into World->Calls and must not be used once the calls are cleared or more are
  // recorded.
  EXPECT_EQ(Disc.Kind, "List:SolidSphereL");
  EXPECT_EQ(Disc.Color, static_cast<std::uint32_t>(ColorSleepZadavani));
  // 10 mm times 0.8 gives a disc scale of 8 mm, converted to world units. Its Z scale is a fifth
  // of that, 1.6 mm, which makes the sphere a flat disc under the point.
  const double M = World->MMToWorld(10) * 0.8;
  EXPECT_NEAR(Disc.Scale.X, M, 1e-12);
  EXPECT_NEAR(Disc.Scale.Z, 0.2 * M, 1e-12);
  const auto Points = World->Of("Point");
  ASSERT_EQ(Points.size(), 1u);
  EXPECT_EQ(Points[0].Color, kActiveColor);
  const auto Texts = World->Of("Text");
  ASSERT_EQ(Texts.size(), 1u);
  // The focused label moves out from 4 and 2 mm to 5.6 and 2.8 mm, that is 1.4 times as far, which
  // keeps it clear of the disc.
  ExpectOffset(Texts[0], {3, 0, 0}, 5.6, 2.8);

  // While its delete waits the point is red; the other point stays blue.
  World->Calls.clear();
  S.Data->Mazani = true;
  // The focused item is drawn first, so index 0 of the recorded points is the one being deleted
  // and index 1 the one left alone.
  S.Scene.Schema3DLayersBodyDrawItem(*World, 1);
  S.Scene.Schema3DLayersBodyDrawItem(*World, 0);
  ASSERT_EQ(World->Of("Point").size(), 2u);
  EXPECT_EQ(World->Of("Point")[0].Color, kDeletionColor);
  EXPECT_EQ(World->Of("Point")[1].Color, kActiveColor);
}

TEST_F(LayerFixture, TheExtentPassGivesPlainPointsOnly) {
  TTRBodTerenu* A = S.AddPoint(1, {1, 1, 1});
  TTRBodTerenu* B = S.AddPoint(2, {2, 1, 1});
  S.AddEdge(1, A, B, false);
  S.AddBorehole(1, {5, 5, 10}, {1, 2});
  // Draw purpose 7 is the extent pass. Each layer then gives bare points in place of lines, lists
  // and labels, because just the positions matter.
  World->SetDrawPurpose(7);
  S.Scene.Schema3DLayersBodyDrawItem(*World, 0);
  S.Scene.Schema3DLayersHranyDrawItem(*World, 0);
  S.Scene.Schema3DLayersVrtyDrawItem(*World, 0);
  // One point, two edge ends, the borehole top and its two layer bottoms.
  ASSERT_EQ(World->Calls.size(), 6u);
  for (const TCall& C : World->Calls) {
    EXPECT_EQ(C.Kind, "Point");
    // Style 0 draws no sphere or cube list. A list would also be recorded as a call and would
    // break the count of six above.
    EXPECT_EQ(C.PointStyle, 0);
  }
  // The borehole starts at 10 with layers 1 and 2 thick, so its bottoms are at 9 and 7. The
  // deepest one is recorded last, at index 5.
  EXPECT_DOUBLE_EQ(World->Calls[5].Points[0].Z, 7);
}

TEST_F(LayerFixture, GeneratedEdgesStayInactiveAndUnnumberedEvenInTheirMode) {
  TTRBodTerenu* A = S.AddPoint(1, {0, 0, 0});
  TTRBodTerenu* B = S.AddPoint(2, {4, 0, 2});
  // Added second but stored first, because the edges are kept by number: 3 comes before 10001. The
  // generated edge is therefore item 1 in the calls below.
  S.AddEdge(10001, A, B, true);
  S.AddEdge(3, B, A, false);  // sorted by number: item 0
  S.DownMode = kModeHrany;
  S.Focused = 0;
  S.Scene.Schema3DLayersHranyDrawItem(*World, 1);
  // A single call shows that the generated edge has neither a number nor a focus mark. In the same
  // mode the user's edge below gives three calls.
  ASSERT_EQ(World->Calls.size(), 1u);
  EXPECT_EQ(World->Calls[0].Kind, "Line");
  EXPECT_EQ(World->Calls[0].Color, static_cast<std::uint32_t>(ColorSleepZadavani));

  // The user's focused edge: its number at the midpoint, a wide inactive line, then the thin blue.
  World->Calls.clear();
  S.Scene.Schema3DLayersHranyDrawItem(*World, 0);
  ASSERT_EQ(World->Calls.size(), 3u);
  EXPECT_EQ(World->Calls[0].Text, "3");
  // The ends are (4, 0, 2) and (0, 0, 0), so the midpoint is at X = 2 and Z = 1. The number is
  // anchored there in all three coordinates.
  EXPECT_DOUBLE_EQ(World->Calls[0].Points[0].X, 2);
  EXPECT_DOUBLE_EQ(World->Calls[0].Points[0].Z, 1);
  EXPECT_EQ(World->Calls[1].Color, static_cast<std::uint32_t>(ColorSleepZadavani));
  // The wide line has to come before the thin one. In the other order it would cover the blue line
  // and hide the edge's own colour.
  EXPECT_DOUBLE_EQ(World->Calls[1].LineWidth, 2.0);
  EXPECT_EQ(World->Calls[2].Color, kActiveColor);
  EXPECT_DOUBLE_EQ(World->Calls[2].LineWidth, 0.25);
}

TEST_F(LayerFixture, ABoreholeDrawsItsLayersAndDesignWaterDownFromTheTop) {
  S.Data->HPV1 = true;
  // The three values are layer thicknesses, not depths. From the top at 50 they put the bottoms at
  // 49, 50 - 1 - 2 = 47 and 47 - 3 = 44.
  TTRVrt* V = S.AddBorehole(4, {2, 3, 50}, {1, 2, 3});
  // The design water level is a depth below the top: 50 - 1.5 = 48.5, which is the height expected
  // of the first square. The level is shown because HPV1 is set.
  V->HPVVypoctova1 = 1.5;
  S.DownMode = kModeVrty;
  S.Scene.Schema3DLayersVrtyDrawItem(*World, 0);
  const auto Points = World->Of("Point");
  ASSERT_EQ(Points.size(), 1u);
  EXPECT_EQ(Points[0].PointStyle, 1);  // the cube at the top
  EXPECT_DOUBLE_EQ(Points[0].Points[0].Z, 50);
  EXPECT_EQ(Points[0].Color, kActiveColor);
  const auto Lines = World->Of("Line");
  ASSERT_EQ(Lines.size(), 3u);
  // Each layer line runs from its bottom up to its top, and each top equals the bottom of the
  // layer above, so the column has no gaps.
  const double Bottoms[] = {49, 47, 44}, Tops[] = {50, 49, 47};
  for (int J = 0; J < 3; ++J) {
    EXPECT_DOUBLE_EQ(Lines[J].Points[0].Z, Bottoms[J]);
    EXPECT_DOUBLE_EQ(Lines[J].Points[1].Z, Tops[J]);
  }
  // The water square first (aqua, in the borehole's mode), then one square at each layer bottom.
  const auto Squares = World->Of("Polygon");
  ASSERT_EQ(Squares.size(), 4u);
  EXPECT_EQ(Squares[0].Color, 0xFFFF00u);
  EXPECT_DOUBLE_EQ(Squares[0].Points[0].Z, 48.5);
  // Half the side of the square, 4 / 1.8 or about 2.22 mm, in world units. Corner 0 is checked at
  // plus H in X and corner 2 at minus H in Y, so the square is centred on the borehole.
  const double H = World->MMToWorld(4 / 1.8);
  EXPECT_NEAR(Squares[0].Points[0].X, 2 + H, 1e-12);
  EXPECT_NEAR(Squares[0].Points[2].Y, 3 - H, 1e-12);
  for (int J = 0; J < 3; ++J) EXPECT_DOUBLE_EQ(Squares[J + 1].Points[0].Z, Bottoms[J]);
  const auto Texts = World->Of("Text");
  ASSERT_EQ(Texts.size(), 5u);
  // The borehole's number, then the index of the water level, then the numbers of the three
  // layers. The order matters because "1" stands for both the water and the first layer.
  const char* Labels[] = {"4", "1", "1", "2", "3"};
  for (int K = 0; K < 5; ++K) EXPECT_EQ(Texts[K].Text, Labels[K]);
  EXPECT_EQ(Texts[1].TextColor, 0xFFFF00u);  // in the colour it is drawn with
  // The last label belongs to the deepest layer and is anchored at its bottom, Z = 44, with the
  // same 4 and 2 mm offset as a point's number.
  ExpectOffset(Texts[4], {2, 3, 44}, 4, 2);

  // As cylinders the layers have no lines; the squares stay.
  World->Calls.clear();
  // The remaining four polygons are the water square and the three layer bottoms. The cylinders
  // replace just the lines between them.
  S.Config->Vrty->JakoValce = true;
  S.Scene.Schema3DLayersVrtyDrawItem(*World, 0);
  EXPECT_TRUE(World->Of("Line").empty());
  EXPECT_EQ(World->Of("Polygon").size(), 4u);

  // Without the depth only the cube and its number.
  World->Calls.clear();
  // This switch outranks JakoValce, which is still on: without the depth no layer and no water
  // level is drawn.
  S.Config->Vrty->DoHloubky = false;
  S.Scene.Schema3DLayersVrtyDrawItem(*World, 0);
  EXPECT_EQ(World->Of("Point").size(), 1u);
  EXPECT_EQ(World->Of("Text").size(), 1u);
  EXPECT_TRUE(World->Of("Line").empty());
  EXPECT_TRUE(World->Of("Polygon").empty());
}

// Adds a generated model with one surface, made of one triangle, two grid lines and two contours,
// so each count in the tests can be traced to this data.
struct ResultFixture : LayerFixture {
  void SetUp() override {
    LayerFixture::SetUp();
    S.Flags = {false, false, false};  // the structures mode shows the results
    S.Data->ModelVygenerovan = true;
    S.ShowOneSurface(0x00FF00);
    S.Data->Trojuhelniky = {{{{{0, 0, 0}, {5, 0, 0}, {0, 5, 0}}}}};
    // One entry for each surface, here a single one, holding two grid lines of two points each.
    S.Data->SitRozhrani = {{{{0, 0, 0}, {5, 0, 0}}, {{0, 1, 0}, {5, 1, 0}}}};
    // Each contour is a flag and its points. The flagged one comes first, so a test can tell the
    // two by their order.
    S.Data->Vrstevnice = {{1, {{0, 2, 0}, {5, 2, 0}}}, {0, {{0, 3, 0}, {5, 3, 0}}}};
  }
};

TEST_F(ResultFixture, GridsStandInForTheFillsWhileTheViewMoves) {
  S.Config->CtvercovaSit->Zobrazovat = false;
  S.Scene.Schema3DLayersTrojuhelnikyDrawItem(*World);
  // With the grid switched off and the view at rest no grid line is drawn, which gives the moving
  // view below something to differ from.
  EXPECT_TRUE(World->Of("Polyline").empty());
  // Draw purpose 2 stands for a moving view. The grid then appears although its own switch is off,
  // in the colour of the surface it replaces.
  World->SetDrawPurpose(2);
  S.Scene.Schema3DLayersTrojuhelnikyDrawItem(*World);
  auto Grid = World->Of("Polyline");
  ASSERT_EQ(Grid.size(), 2u);
  EXPECT_EQ(Grid[0].Color, 0x00FF00u);
  // Drawn over the fills, the grid takes the grid colour.
  World->Calls.clear();
  World->SetDrawPurpose(0);
  S.Config->CtvercovaSit->Zobrazovat = true;
  S.Scene.Schema3DLayersTrojuhelnikyDrawItem(*World);
  Grid = World->Of("Polyline");
  ASSERT_EQ(Grid.size(), 2u);
  EXPECT_EQ(Grid[0].Color, 0x000000u);
  // Before generation, or while the terrain is entered, the results are hidden.
  World->Calls.clear();
  // The model still counts as generated here. Entering the terrain is enough by itself to hide
  // both the surfaces and the contours.
  S.Flags.ZadavaniTerenu = true;
  S.Scene.Schema3DLayersTrojuhelnikyDrawItem(*World);
  S.Scene.Schema3DLayersVrstevniceDrawItem(*World);
  EXPECT_TRUE(World->Calls.empty());
}

TEST_F(ResultFixture, ContoursAreRedWhenFlaggedAndVanishWithTheTerrainSurface) {
  S.Config->Vrstevnice->Zobrazovat = true;
  S.Scene.Schema3DLayersVrstevniceDrawItem(*World);
  const auto Lines = World->Of("Polyline");
  ASSERT_EQ(Lines.size(), 2u);
  // Red for the contour with flag 1 and blue for the one with flag 0, in the order in which the
  // fixture stores them.
  EXPECT_EQ(Lines[0].Color, 0x0000FFu);
  EXPECT_EQ(Lines[1].Color, 0xFF0000u);
  World->Calls.clear();
  // The contours' own switch stays on. Hiding the terrain surface, the first entry in Vrstvy, is
  // what removes them.
  S.Config->Trojuhelniky->Vrstvy[0]->Zobrazovat = false;
  S.Scene.Schema3DLayersVrstevniceDrawItem(*World);
  EXPECT_TRUE(World->Calls.empty());
}

TEST_F(LayerFixture, TheWorkingWindowLiesAtTheLowestHeightAndRecoloursTheRubberBands) {
  TNastaveniCommon Common;
  velt::SetCommonSettings(&Common);
  // Keeps the view that SetUp made, as this layer is drawn directly and not through the scene's
  // own view.
  S.Scene.PrizpusobitPriKresleni = false;
  S.Data->PracovniOknoMin = {0, 0};
  S.Data->PracovniOknoMax = {4, 3};
  S.Scene.Schema3DLayersOblastDrawItem(*World);
  auto Frame = World->Of("Polyline");
  ASSERT_EQ(Frame.size(), 1u);
  // Four corners and the first one repeated to close the frame. Index 2 is therefore the corner
  // opposite the start, the maximum (4, 3).
  ASSERT_EQ(Frame[0].Points.size(), 5u);
  EXPECT_DOUBLE_EQ(Frame[0].Points[2].X, 4);
  EXPECT_DOUBLE_EQ(Frame[0].Points[2].Y, 3);
  EXPECT_DOUBLE_EQ(Frame[0].Points[2].Z, 0);  // no points: height 0
  EXPECT_EQ(Frame[0].Color, 0xC0C0C0u);
  ASSERT_EQ(World->Of("Axes").size(), 1u);
  EXPECT_EQ(World->Of("Axes")[0].Color, 0x0000FFu);
  // Drawing the layer also sets the colour of the rubber bands from the common settings, so they
  // are checked after the draw call. With the default settings they are white.
  EXPECT_EQ(S.Scene.Administrator().WindowSelect.Color(), 0xFFFFFFu);

  World->Calls.clear();
  S.AddPoint(1, {1, 1, 12});
  S.AddBorehole(1, {2, 2, 9}, {1});
  Common.BarvaPopisu = 0x000000;
  S.Scene.Schema3DLayersOblastDrawItem(*World);
  // The lowest height is 9, the top of the borehole: lower than the point at 12, yet not 8, where
  // the borehole's layer ends. Layer bottoms do not count.
  EXPECT_DOUBLE_EQ(World->Of("Polyline")[0].Points[0].Z, 9);
  // The label colour was changed to black after the first drawing, and the second drawing has
  // passed it on to the rubber bands.
  EXPECT_EQ(S.Scene.Administrator().WindowEntry.Color(), 0x000000u);
  EXPECT_EQ(S.Scene.Administrator().WindowZoomMove.Color(), 0x000000u);
  // Common is a local variable, so the shared settings must stop pointing at it before the
  // function ends.
  velt::SetCommonSettings(nullptr);
}

// ---- A whole document through the scene's view ----

bool Near(QRgb P, int R, int G, int B) {
  return std::abs(qRed(P) - R) < 70 && std::abs(qGreen(P) - G) < 70 && std::abs(qBlue(P) - B) < 70;
}
// True when the channel is at least 60 above both others and itself over 90. With channel 0, (200,
// 130, 0) passes, while (100, 50, 50) fails because 100 is less than 50 + 60.
bool Dominant(QRgb P, int Channel) {
  const int C[3] = {qRed(P), qGreen(P), qBlue(P)};
  for (int K = 0; K < 3; ++K)
    if (K != Channel && C[Channel] < C[K] + 60) return false;
  return C[Channel] > 90;
}

TEST(TerrainSceneView, ARenderedDocumentShowsPointsBoreholesSurfacesAndContours) {
  TSceneDocuments S;
  S.Flags = {false, false, false};
  S.Config->Body->ZobrazovatVysledky = true;
  S.Config->Vrty->ZobrazovatVysledky = true;
  // The borehole has no layers and its depth is off, so a single cube marks it. Axes, grid and
  // numbers are off too, so that none of them can cover a sampled pixel.
  S.Config->Vrty->DoHloubky = false;
  S.Config->Vrstevnice->Zobrazovat = true;
  S.Config->CtvercovaSit->Zobrazovat = false;
  S.Config->ZakladniData->OsySouradnic = false;
  S.Config->Body->Cislovat = S.Config->Vrty->Cislovat = false;
  // With the points mode active the point is blue and the borehole stays inactive, so the two can
  // be told apart by colour alone.
  S.DownMode = kModeBody;
  S.Data->PracovniOknoMin = {0, 0};
  S.Data->PracovniOknoMax = {20, 20};
  // The point and the borehole stand one unit above the surface at 100, so the fill does not hide
  // them.
  S.AddPoint(1, {5, 10, 101});
  S.AddBorehole(1, {15, 10, 101}, {});
  S.Data->ModelVygenerovan = true;
  S.ShowOneSurface(0x00FF00);
  // Two triangles that share a diagonal and together cover the whole 20 by 20 working window.
  S.Data->Trojuhelniky = {{{{{0, 0, 100}, {20, 0, 100}, {20, 20, 100}}}, {{{0, 0, 100}, {20, 20, 100}, {0, 20, 100}}}}};
  S.Data->Vrstevnice = {{1, {{0, 4, 100}, {20, 4, 100}}}, {0, {{0, 16, 100}, {20, 16, 100}}}};

  int Fitted = 0;
  // Counts the fits. Three renders follow, and the count of 1 shows that later drawings leave the
  // fitted view alone.
  S.Scene.Host.ViewFitted = [&] { ++Fitted; };
  QWidget Form;
  Form.resize(400, 300);
  TSchema3DView& View = S.Scene.View();
  View.setParent(&Form);
  View.resize(400, 300);
  Form.show();
  View.Render();  // binds the scene
  View.Render();  // the first drawing fits the model
  View.Render();
  ASSERT_NE(View.World().GetContext(), nullptr);
  EXPECT_FALSE(S.Scene.PrizpusobitPriKresleni);
  EXPECT_EQ(Fitted, 1);
  // The scene's own view after the fit: perspective, turned 20 degrees about X and -30 about Z.
  const TWorld3D& W = View.World();
  const QImage& C = View.Canvas();
  // When the variable is set, the picture is saved under the name it holds, for looking at a
  // failure by eye. Unset, it has no effect on the test.
  if (const char* Shot = std::getenv("VELT_TERRAIN_SCENE_SHOT")) C.save(Shot);
  // Whether a pixel within 2 of where the point is seen passes the test.
  auto Seen = [&](const TXYZPt& P, auto&& Test) {
    // The expected place is computed with the view's own projection, so the checks follow whatever
    // view the fit has chosen. The 5 by 5 pixel window takes up rounding and thin lines.
    const TPoint Q = W.ProjectToPoint(P);
    for (int Dy = -2; Dy <= 2; ++Dy)
      for (int Dx = -2; Dx <= 2; ++Dx)
        if (C.valid(Q.X + Dx, Q.Y + Dy) && Test(C.pixel(Q.X + Dx, Q.Y + Dy))) return true;
    return false;
  };
  auto Red = [](QRgb P) { return Dominant(P, 0); };
  auto Green = [](QRgb P) { return Dominant(P, 1); };
  auto Blue = [](QRgb P) { return Dominant(P, 2); };
  // The three channels must be nearly equal. The lower limit of 60 keeps the black background from
  // passing as grey.
  auto Grey = [](QRgb P) {
    return qRed(P) > 60 && std::abs(qRed(P) - qGreen(P)) < 20 && std::abs(qRed(P) - qBlue(P)) < 20;
  };
  EXPECT_TRUE(Seen({5, 10, 101}, Blue));     // the point, blue in its mode
  EXPECT_TRUE(Seen({15, 10, 101}, Grey));    // the borehole's cube, inactive grey
  EXPECT_TRUE(Seen({10, 8, 100}, Green));    // the surface
  // Together with the check above this rules out a contour colour at that place, so a red found at
  // Y = 4 really comes from the contour.
  EXPECT_FALSE(Seen({10, 8, 100}, Red));
  EXPECT_TRUE(Seen({10, 4, 100}, Red));      // the flagged contour
  EXPECT_TRUE(Seen({10, 16, 100}, Blue));    // the other contour
  EXPECT_TRUE(Near(C.pixel(3, C.height() - 3), 0, 0, 0));  // below the model: the background
  // A QWidget deletes its children when it is destroyed. Form goes before S, so the scene's view
  // has to be taken out of it first.
  View.setParent(nullptr);
}


// ---- The structure layers ----

struct StructureFixture : LayerFixture {
  // Read when the fixture is constructed, so it holds the global's value from before SetUp changes
  // it.
  TColor SavedInactive = ColorSleepZadavani;
  void SetUp() override {
    LayerFixture::SetUp();
    // AddStructure takes its program from the list loaded here, so this has to run before any
    // structure is added.
    NactiProgramy();
    S.Flags = {false, false, false};  // the structures mode shows the results
    S.Data->ModelVygenerovan = true;
    // A mode's frame counts as open exactly when it is the test's DownMode, so changing DownMode
    // switches both together.
    S.Scene.Host.FrameOpen = [this](std::int32_t M) { return M == S.DownMode; };
    // Bright red is easy to tell from the other colours drawn, so the inactive state can be
    // recognised in the recorded calls.
    ColorSleepZadavani = 0x0000FF;
  }
  // The structures hold pointers to the loaded programs, so they are cleared before the programs
  // are released. The base part comes last because it lets go of the OpenGL context.
  void TearDown() override {
    ColorSleepZadavani = SavedInactive;
    S.Data->BodoveStavby->Clear();
    S.Data->LinioveStavby->Clear();
    UvolniProgramy();
    LayerFixture::TearDown();
  }
  // Adds a point structure named "S" and its number, using the first loaded program. Srovnavaci is
  // its comparison height in the same units as P.Z, not a distance from the point.
  TTRRariruStavba* AddStructure(std::int32_t Number, const TXYZPt& P, double Srovnavaci) {
    auto* R = new TTRRariruStavba(S.Data.get(), S.Data->PocetVrstev());
    R->Cislo = Number;
    R->Nazev = "S" + std::to_string(Number);
    R->Bod = P;
    R->SrovnavaciVyska = Srovnavaci;
    R->Info->Program = ProgramyRariru().front();
    R->Info->NazevProgramu = R->Info->Program->AppName;
    S.Data->BodoveStavby->Add(R);
    return R;
  }
};

// The picture of a structure through the scene's own view: the pixels of the not-installed
// picture's grey, and of its frame in the inactive colour (red here).
TEST(TerrainSceneStructures, APictureFacesTheViewerAtAnyTurnAboutXAndZ) {
  const TColor SavedInactive = ColorSleepZadavani;
  ColorSleepZadavani = 0x0000FF;
  NactiProgramy();
  TSceneDocuments S;
  S.Flags = {false, false, false};
  S.Scene.Host.FrameOpen = [&S](std::int32_t M) { return M == S.DownMode; };
  S.Config->ZakladniData->OsySouradnic = false;
  // 6 mm in place of the 4 mm seen in the other tests gives the picture more pixels to count.
  // Numbers are off, as their pixels could be counted too.
  S.Config->RariruStavba->Velikost = 6;
  S.Config->RariruStavba->Cislovat = false;
  S.Data->PracovniOknoMin = {0, 0};
  S.Data->PracovniOknoMax = {20, 20};
  S.Data->ModelVygenerovan = true;
  auto* R = new TTRRariruStavba(S.Data.get(), S.Data->PocetVrstev());
  R->Cislo = 1;
  R->Bod = {10, 10, 0};
  R->Info->Program = ProgramyRariru().front();
  R->Info->NazevProgramu = R->Info->Program->AppName;
  S.Data->BodoveStavby->Add(R);
  QWidget Form;
  Form.resize(300, 300);
  TSchema3DView& View = S.Scene.View();
  View.setParent(&Form);
  View.resize(300, 300);
  Form.show();
  View.Render();
  View.Render();
  TWorld3D& W = View.World();
  // Counts the pixels of the whole canvas that pass the test; each true result adds 1. It reads
  // the canvas anew at every call, so a Render has to come before it.
  auto Count = [&](auto&& Test) {
    const QImage& C = View.Canvas();
    int N = 0;
    for (int Y = 0; Y < C.height(); ++Y)
      for (int X = 0; X < C.width(); ++X) N += Test(C.pixel(X, Y));
    return N;
  };
  // Within 24 of 192 in each channel, which is the light grey of the picture and leaves out both
  // the background and the frame.
  auto Grey = [](QRgb P) {
    return std::abs(qRed(P) - 192) < 24 && std::abs(qGreen(P) - 192) < 24 && std::abs(qBlue(P) - 192) < 24;
  };
  // Bright red: the picture's own dark red frame is not counted.
  auto Red = [](QRgb P) { return qRed(P) > 200 && qGreen(P) < 60 && qBlue(P) < 60; };
  // Taken after the second render, which fits the model. The turns below reuse this centre and
  // scale, so the picture's size should not change between them.
  const TWorld3DSettings Fitted = W.GetSettings();
  // The picture's square is 2 x 6 mm a side on the screen.
  const double Side = 2 * 6 * W.MMToPixelsF(1).X;
  int Plain = 0;
  // The turns include 90 degrees about X, where a picture lying flat in the ground plane or
  // standing upright could be seen edge-on and lose nearly all its pixels.
  for (auto [Ax, Az] : {std::pair{0.0, 0.0}, std::pair{30.0, -30.0}, std::pair{90.0, 0.0}, std::pair{60.0, 45.0},
                        std::pair{-20.0, 120.0}, std::pair{75.0, 200.0}}) {
    W.SetView(Fitted.Center, Fitted.RotationOrder, Fitted.Upright, {Ax, 0, Az}, Fitted.Translation.Z, Fitted.Scale);
    View.Render();
    EXPECT_GT(Count(Grey), 0.4 * Side * Side) << Ax << " " << Az;
    // Overwritten at every turn, so the check after the loop looks at the last one, 75 and 200
    // degrees.
    Plain = Count(Red);
  }
  EXPECT_GT(Plain, 0.2 * Side * Side);  // the backing, inactive with the button up
  // In its mode the backing is blue; focused, a frame 15 % larger in the inactive colour goes
  // round it.
  auto Blue = [](QRgb P) { return Dominant(P, 2); };
  // The backing changes from red to blue as the structure's mode opens. Up to 5 % of the area may
  // still be red, which allows for stray pixels.
  S.DownMode = kModeBodoveStavby;
  View.Render();
  EXPECT_LT(Count(Red), 0.05 * Side * Side);
  EXPECT_GT(Count(Blue), 0.2 * Side * Side);
  // Focus brings red back as the outer frame while the blue backing stays, so both colours must be
  // present at once.
  S.Focused = 0;
  View.Render();
  EXPECT_GT(Count(Red), 0.2 * Side * Side);
  EXPECT_GT(Count(Blue), 0.2 * Side * Side);
  View.setParent(nullptr);
  // The same order as in StructureFixture::TearDown: structures first, then the programs they
  // point to, and the global colour put back for the tests that follow.
  S.Data->BodoveStavby->Clear();
  UvolniProgramy();
  ColorSleepZadavani = SavedInactive;
}

TEST_F(StructureFixture, ACubeCarriesItsNumberNameAndComparisonHeightMark) {
  // Draws a cube, point style 1, in place of the picture, so the recorded calls can be checked
  // exactly.
  S.Config->RariruStavba->JakoBitmapu = false;
  S.Config->RariruStavba->VypisovatNazev = true;
  AddStructure(3, {1, 2, 10}, 7);
  S.Scene.Schema3DLayersBodoveStavbyDrawItem(*World, 0);
  const auto Points = World->Of("Point");
  ASSERT_EQ(Points.size(), 1u);
  EXPECT_EQ(Points[0].Color, 0x0000FFu);  // inactive with the button up
  EXPECT_EQ(Points[0].PointStyle, 1);
  const auto Texts = World->Of("Text");
  ASSERT_EQ(Texts.size(), 2u);
  EXPECT_EQ(Texts[0].Text, "3");
  EXPECT_EQ(Texts[1].Text, "S3");
  // The dashed line down to the comparison height and the square there.
  const auto Lines = World->Of("Line");
  ASSERT_EQ(Lines.size(), 1u);
  // The second end is at 7, the comparison height given to AddStructure, three units below the
  // structure at 10.
  EXPECT_DOUBLE_EQ(Lines[0].Points[1].Z, 7);
  EXPECT_DOUBLE_EQ(Lines[0].LineWidth, 0.55);
  const auto Square = World->Of("Polygon");
  ASSERT_EQ(Square.size(), 1u);
  EXPECT_DOUBLE_EQ(Square[0].Points[0].Z, 7);
  // Half the side of the square: (4 + 1) / 1.9, about 2.63 mm, in world units. The 1 subtracted is
  // the X of the structure.
  EXPECT_NEAR(Square[0].Points[0].X - 1, World->MMToWorld(4 + 1) / 1.9, 1e-12);
  // Selected in its mode it is magenta, red while deleting; hidden before generation.
  auto* R = static_cast<TTRRariruStavba*>(S.Data->BodoveStavby->GetItem(1));
  R->Oznaceny = true;
  S.DownMode = kModeBodoveStavby;
  // The structure stays selected in both rounds, so the second one shows that a waiting delete
  // outranks the selection.
  for (auto [Deleting, Colour] : {std::pair{false, kSelectedStructureColor}, std::pair{true, kDeletionColor}}) {
    S.Data->Mazani = Deleting;
    World->Calls.clear();
    S.Scene.Schema3DLayersBodoveStavbyDrawItem(*World, 0);
    ASSERT_EQ(World->Of("Point").size(), 1u);
    EXPECT_EQ(World->Of("Point")[0].Color, Colour);
  }
  S.Data->ModelVygenerovan = false;
  World->Calls.clear();
  S.Scene.Schema3DLayersBodoveStavbyDrawItem(*World, 0);
  EXPECT_TRUE(World->Calls.empty());
}

// Each item draws its point and a line to the next one, the last item going back to the first, so
// three points give three lines. A single point has no line at all.
TEST_F(StructureFixture, AStructureMacroClosesItsPolygon) {
  auto Add = [this](std::int32_t N, double X, double Y) {
    auto* B = new TTRBodTerenu(S.Data.get());
    B->Cislo = N;
    B->Bod = {X, Y, 0};
    S.Data->Stavba->BodyStavby->Add(B);
  };
  S.Flags = {true, false, false};
  Add(1, 0, 0);
  EXPECT_EQ(S.Scene.Schema3DLayersStavbyGetItemCount(), 1);
  S.Scene.Schema3DLayersStavbyDrawItem(*World, 0);
  EXPECT_TRUE(World->Of("Line").empty());
  Add(2, 4, 0);
  Add(3, 0, 3);
  World->Calls.clear();
  for (std::int32_t I = 0; I < 3; ++I) S.Scene.Schema3DLayersStavbyDrawItem(*World, I);
  const auto Lines = World->Of("Line");
  ASSERT_EQ(Lines.size(), 3u);
  // The line of the last item starts at its own point (0, 3) and ends at the first point (0, 0),
  // which closes the polygon.
  EXPECT_DOUBLE_EQ(Lines[2].Points[0].X, 0);
  EXPECT_DOUBLE_EQ(Lines[2].Points[0].Y, 3);
  EXPECT_DOUBLE_EQ(Lines[2].Points[1].X, 0);
  EXPECT_DOUBLE_EQ(Lines[2].Points[1].Y, 0);
  EXPECT_EQ(World->Of("Point").size(), 3u);
}

TEST_F(StructureFixture, InTheLaunchingModeOnlyTheLaunchLayerDrawsAndTheFocusedEntryIsBlue) {
  S.Config->RariruStavba->JakoBitmapu = false;
  S.Config->RariruStavba->Cislovat = false;
  TTRRariruStavba* A = AddStructure(1, {0, 0, 0}, 0);
  TTRRariruStavba* B = AddStructure(2, {3, 0, 0}, 0);
  // A line structure from (0, 4) to (5, 4) that carries one point structure at X = 2. It shows
  // that a launchable entry on a line brings its line along.
  auto* L = new TTRLiniovaStavba(S.Data.get());
  L->Cislo = 1;
  for (double X : {0.0, 5.0}) {
    auto* P = new TTRBodTerenu(S.Data.get());
    P->Bod = {X, 4, 0};
    L->BodyLinie->Add(P);
  }
  auto* N = new TTRRariruNaLinii(S.Data.get(), S.Data->PocetVrstev(), L);
  N->Cislo = 1;
  N->Bod = {2, 4, 0};
  N->Info->NazevProgramu = "x";
  L->BodoveNaLinii->Add(N);
  S.Data->LinioveStavby->Add(L);
  S.Data->SpustitelneStavby = NewRefCollection();
  // The element type is written out because the pointers are of different classes. The order gives
  // the launch indices: A is 0, B is 1 and N is 2.
  for (TVeltObject* O : std::initializer_list<TVeltObject*>{A, B, N}) S.Data->SpustitelneStavby->Add(O);
  S.DownMode = kModeSpousteni;
  S.Focused = 1;
  S.Scene.Schema3DLayersBodoveStavbyDrawItem(*World, 0);
  S.Scene.Schema3DLayersLinioveStavbyDrawItem(*World, 0);
  // The launching mode silences the ordinary structure layers, so nothing is drawn twice when the
  // launch layer draws the same objects.
  EXPECT_TRUE(World->Calls.empty());
  ASSERT_EQ(S.Scene.Schema3DLayersSpustitelneStavbyGetItemCount(), 3);
  for (std::int32_t I = 0; I < 3; ++I) S.Scene.Schema3DLayersSpustitelneStavbyDrawItem(*World, I);
  const auto Points = World->Of("Point");
  // The two structures, then the line's two ends and its structure.
  ASSERT_EQ(Points.size(), 5u);
  // Only index 1 is blue, matching Focused = 1. The entry on the line is the fifth point, index 4,
  // because the two ends of its line are drawn before it.
  EXPECT_EQ(Points[0].Color, 0x0000FFu);
  EXPECT_EQ(Points[1].Color, kActiveColor);
  EXPECT_EQ(Points[4].Color, 0x0000FFu);
  // A and B have their comparison height at their own height, and their marks are drawn all the
  // same.
  EXPECT_EQ(World->Of("Line").size(), 1u + 3u);  // the carrying line and three comparison marks
  // Without the launching frame the launch layer is empty and the others draw again.
  S.DownMode = kModeBodoveStavby;
  EXPECT_EQ(S.Scene.Schema3DLayersSpustitelneStavbyGetItemCount(), 0);
  World->Calls.clear();
  S.Scene.Schema3DLayersBodoveStavbyDrawItem(*World, 0);
  EXPECT_EQ(World->Of("Point").size(), 1u);
  // The launch list refers to structures that TearDown clears from the document, so it is dropped
  // first.
  S.Data->SpustitelneStavby.reset();
}

// ---- The volume layers ----

constexpr std::uint32_t kVolumeColour = 0x00FFFF;  // the common settings' default

// Starts in the volume points mode. Tests that need another state set Flags and DownMode again
// themselves.
struct VolumeFixture : LayerFixture {
  void SetUp() override {
    LayerFixture::SetUp();
    S.Flags = {false, true, true};  // a volume input mode
    S.DownMode = kModeKubaturyBody;
  }
  std::uint32_t Inactive() const { return static_cast<std::uint32_t>(ColorSleepZadavani); }
};

TEST_F(VolumeFixture, TakenOverPointsKeepTheVolumeColourAndAnAddedOneIsBlue) {
  S.Config->Body->VyskaBodu = true;
  // The last argument marks a point as taken over from the terrain; false makes it one added by
  // the user.
  S.AddVolumePoint(1, {1, 1, 5}, true);
  TTRBodTerenu* Added = S.AddVolumePoint(2, {3, 1, 5.5}, false);
  // A generated item is not the volume document's own: the test frees it.
  std::unique_ptr<TTRBodTerenu> Generated(S.AddVolumePoint(3, {5, 1, 5}, true));
  Generated->Generovany = true;
  // Takes the generated point out of the list when the test ends, on an early return as well. It
  // is declared after Generated and therefore destroyed before it, so the list does not keep a
  // pointer to a freed point.
  struct TakeOut {
    TWRCollection& List;
    TTRBodTerenu* Item;
    ~TakeOut() { List.Delete(Item); }
  } takeOut{*S.Kubatury->Body, Generated.get()};
  ASSERT_EQ(S.Scene.Schema3DLayersKubaturyBodyGetItemCount(), 3);
  for (std::int32_t I = 0; I < 3; ++I) S.Scene.Schema3DLayersKubaturyBodyDrawItem(*World, I);
  auto Points = World->Of("Point");
  ASSERT_EQ(Points.size(), 3u);
  EXPECT_EQ(Points[0].Color, kVolumeColour);
  EXPECT_EQ(Points[1].Color, kActiveColor);
  EXPECT_EQ(Points[2].Color, Inactive());  // generated: inactive and without labels
  for (const TCall& P : Points) EXPECT_EQ(P.PointStyle, 2);
  const auto Texts = World->Of("Text");
  // A number and a height for each of the first two points and none for the generated one. Indices
  // 2 and 3 thus belong to the added point.
  ASSERT_EQ(Texts.size(), 4u);
  EXPECT_EQ(Texts[2].Text, "2");
  EXPECT_EQ(Texts[3].Text, HeightLabel(5.5));

  // Focused while its delete waits: the disc and red; selected: green; button up: inactive.
  const struct {
    std::int32_t DownMode, Focused;
    bool Deleting, Selected;
    std::uint32_t Colour;
    std::size_t Lists;  // the sphere, and the focus disc under it
  } Cases[] = {
      {kModeKubaturyBody, 1, true, false, kDeletionColor, 2},
      {kModeKubaturyBody, 1, false, false, kActiveColor, 2},
      {kModeKubaturyBody, -1, false, true, kSelectedColor, 1},
      {kModeKubaturyBody, -1, true, true, kDeletionColor, 1},
      {-1, 1, false, false, Inactive(), 1},
  };
  // The cases run on the added point, item 1. A focus of -1 means none. They show that deleting
  // outranks both focus and selection, and that without the mode the focus gives neither colour
  // nor disc.
  for (const auto& C : Cases) {
    World->Calls.clear();
    S.DownMode = C.DownMode;
    S.Focused = C.Focused;
    S.Kubatury->Mazani = C.Deleting;
    Added->Oznaceny = C.Selected;
    S.Scene.Schema3DLayersKubaturyBodyDrawItem(*World, 1);
    Points = World->Of("Point");
    ASSERT_EQ(Points.size(), 1u);
    EXPECT_EQ(Points[0].Color, C.Colour) << C.DownMode << " " << C.Focused << " " << C.Deleting << C.Selected;
    EXPECT_EQ(World->Of("List:SolidSphereL").size(), C.Lists);
  }
  // While the terrain is entered the volume points are hidden.
  World->Calls.clear();
  S.Flags = {true, false, false};
  S.Scene.Schema3DLayersKubaturyBodyDrawItem(*World, 0);
  EXPECT_TRUE(World->Calls.empty());
}

TEST_F(VolumeFixture, TakenOverEdgesKeepTheVolumeColourAndAFocusedOneGetsItsWideMark) {
  S.DownMode = kModeKubaturyHrany;
  TTRBodTerenu* A = S.AddVolumePoint(1, {0, 0, 0}, true);
  TTRBodTerenu* B = S.AddVolumePoint(2, {4, 0, 0}, true);
  TTRBodTerenu* C = S.AddVolumePoint(3, {4, 4, 0}, false);
  S.AddVolumeEdge(1, A, B, true);
  S.AddVolumeEdge(2, B, C, false);
  ASSERT_EQ(S.Scene.Schema3DLayersKubaturyHranyGetItemCount(), 2);
  for (std::int32_t I = 0; I < 2; ++I) S.Scene.Schema3DLayersKubaturyHranyDrawItem(*World, I);
  auto Lines = World->Of("Line");
  ASSERT_EQ(Lines.size(), 2u);
  EXPECT_EQ(Lines[0].Color, kVolumeColour);
  EXPECT_EQ(Lines[1].Color, kActiveColor);
  const auto Texts = World->Of("Text");
  ASSERT_EQ(Texts.size(), 2u);
  // The edge runs from (0, 0, 0) to (4, 0, 0), so its number is anchored at X = 2.
  EXPECT_EQ(Texts[0].Points[0].X, 2);  // at the middle of the edge
  EXPECT_EQ(Texts[0].Points[0].Y, 0);
  World->Calls.clear();
  S.Focused = 0;
  S.Scene.Schema3DLayersKubaturyHranyDrawItem(*World, 0);
  Lines = World->Of("Line");
  ASSERT_EQ(Lines.size(), 2u);
  // The wide inactive line is drawn first and the thin one over it, as for terrain edges. The thin
  // line keeps the volume colour, because being focused does not make a taken-over edge blue.
  EXPECT_EQ(Lines[0].Color, Inactive());
  EXPECT_EQ(Lines[0].LineWidth, 2.0);
  EXPECT_EQ(Lines[1].Color, kVolumeColour);
  EXPECT_EQ(Lines[1].LineWidth, 0.25);
}

TEST_F(VolumeFixture, TheModifiedSurfacesGridIsMaroonOnPaperAndBlackOverTheFills) {
  S.Flags = {false, true, false};  // the volume computation shows the results
  S.Kubatury->ModelVygenerovan = true;
  S.Config->Kubatury->UpravenyRiruz = true;
  S.Kubatury->Trojuhelniky = {{{{0, 0, 0}, {5, 0, 0}, {0, 5, 0}}}};
  S.Kubatury->SitPovrchu = {{{0, 0, 0}, {5, 0, 0}}, {{0, 1, 0}, {5, 1, 0}}};
  S.Config->CtvercovaSit->Zobrazovat = true;
  // The maroon expected below depends on this: a world that draws to the screen uses the volume
  // colour for the grid when the fills are off.
  ASSERT_EQ(World->GetDeviceKind(), 1);  // this world prints
  S.Config->Trojuhelniky->Solid = false;
  S.Scene.Schema3DLayersKubaturyTrojuhelnikyDrawItem(*World);
  EXPECT_TRUE(World->Of("Triangle").empty());
  auto Grid = World->Of("Polyline");
  ASSERT_EQ(Grid.size(), 2u);
  // As 0xBBGGRR this is red 128 with no green or blue, a maroon. The yellow volume colour would
  // hardly be seen on white paper.
  EXPECT_EQ(Grid[0].Color, 0x000080u);
  EXPECT_EQ(Grid[0].LineWidth, 0.15);
  World->Calls.clear();
  S.Config->Trojuhelniky->Solid = true;
  S.Scene.Schema3DLayersKubaturyTrojuhelnikyDrawItem(*World);
  const auto Fills = World->Of("Triangle");
  ASSERT_EQ(Fills.size(), 1u);
  EXPECT_EQ(Fills[0].Color, kVolumeColour);
  Grid = World->Of("Polyline");
  ASSERT_EQ(Grid.size(), 2u);
  // Over the fills the grid turns black, for the fills already have the volume colour.
  EXPECT_EQ(Grid[0].Color, 0x000000u);
  // Without the display switch of the modified terrain, or in a volume input mode, nothing.
  World->Calls.clear();
  S.Config->Kubatury->UpravenyRiruz = false;
  S.Scene.Schema3DLayersKubaturyTrojuhelnikyDrawItem(*World);
  S.Config->Kubatury->UpravenyRiruz = true;
  // The modified terrain is switched on again, so here the input mode alone must keep the layer
  // empty.
  S.Flags = {false, true, true};
  S.Scene.Schema3DLayersKubaturyTrojuhelnikyDrawItem(*World);
  EXPECT_TRUE(World->Calls.empty());
}

TEST_F(VolumeFixture, ContoursOfTheModifiedSurfaceAndTheTerrainsBoundaryAsTheOutline) {
  S.Config->Vrstevnice->Zobrazovat = true;
  S.Kubatury->ModelVygenerovan = true;
  S.Config->Kubatury->UpravenyRiruz = true;
  S.Kubatury->Vrstevnice = {{1, {{0, 2, 0}, {5, 2, 0}}}, {0, {{0, 3, 0}, {5, 3, 0}}}};
  S.Flags = {false, true, false};
  S.Scene.Schema3DLayersKubaturyVrstevniceDrawItem(*World);
  auto Lines = World->Of("Polyline");
  ASSERT_EQ(Lines.size(), 2u);
  EXPECT_EQ(Lines[0].Color, 0x0000FFu);
  EXPECT_EQ(Lines[1].Color, 0xFF0000u);
  // The volume points mode: no contours, the terrain's own points hidden, its generated corners
  // and boundary edges inactive as the outline.
  World->Calls.clear();
  S.Flags = {false, true, true};
  S.Data->PracovniOknoMin = {0, 0};
  S.Data->PracovniOknoMax = {10, 10};
  S.AddPoint(1, {5, 5, 0});
  // Generates the border from the working window set above: the four corners and the four edges
  // between them, which the outline layer draws.
  S.Data->GenerujOkraj();
  S.Scene.Schema3DLayersKubaturyVrstevniceDrawItem(*World);
  // Goes over all terrain points, the generated corners included. The point layer must draw none
  // of them, since the outline layer takes care of the corners.
  for (std::int32_t I = 0; I < S.Scene.Schema3DLayersBodyGetItemCount(); ++I)
    S.Scene.Schema3DLayersBodyDrawItem(*World, I);
  EXPECT_TRUE(World->Calls.empty());
  S.Scene.Schema3DLayersObvodProKubaturyDrawItem(*World);
  const auto Corners = World->Of("Point");
  ASSERT_EQ(Corners.size(), 4u);
  for (const TCall& P : Corners) {
    EXPECT_EQ(P.Color, Inactive());
    EXPECT_EQ(P.PointStyle, 2);
  }
  Lines = World->Of("Line");
  ASSERT_EQ(Lines.size(), 4u);
  for (const TCall& L : Lines) EXPECT_EQ(L.Color, Inactive());
}

TEST_F(VolumeFixture, TheVolumesMacroPointsFollowTheirModeAndTheVolumesDeletingFlag) {
  S.DownMode = kModeKubaturyStavby;
  for (auto [N, X, Y] : {std::tuple{1, 0.0, 0.0}, std::tuple{2, 4.0, 0.0}, std::tuple{3, 0.0, 3.0}}) {
    auto* B = new TTRBodTerenu(S.Kubatury.get());
    B->Cislo = N;
    B->Bod = {X, Y, 0};
    S.Kubatury->Stavba->BodyStavby->Add(B);
  }
  ASSERT_EQ(S.Scene.Schema3DLayersKubaturyStavbyGetItemCount(), 3);
  // The volume is deleting and the terrain is not, so red can come just from the volume's flag. It
  // reaches the focused item, index 2, and leaves the others blue.
  S.Focused = 2;
  S.Kubatury->Mazani = true;
  S.Data->Mazani = false;
  for (std::int32_t I = 0; I < 3; ++I) S.Scene.Schema3DLayersKubaturyStavbyDrawItem(*World, I);
  const auto Points = World->Of("Point");
  ASSERT_EQ(Points.size(), 3u);
  EXPECT_EQ(Points[0].Color, kActiveColor);
  EXPECT_EQ(Points[2].Color, kDeletionColor);
  EXPECT_EQ(World->Of("Line").size(), 3u);  // the polygon closed
  // The terrain's macro layer does not draw the volumes' points, nor in the terrain modes these.
  World->Calls.clear();
  // Each call meets the wrong document or mode: first the terrain's macro layer while a volume is
  // entered, then the volume's layer while the terrain is.
  S.Scene.Schema3DLayersStavbyDrawItem(*World, 0);
  S.Flags = {true, false, false};
  S.Scene.Schema3DLayersKubaturyStavbyDrawItem(*World, 0);
  EXPECT_TRUE(World->Calls.empty());
}

// The scene's own view in the volume points mode: a taken-over point in the volume colour (yellow),
// an added one blue; then, with the results shown, the grid of the modified surface in yellow.
TEST(TerrainSceneVolumes, TheViewShowsTakenOverPointsYellowAndAddedOnesBlue) {
  TSceneDocuments S;
  S.Flags = {false, true, true};
  S.DownMode = kModeKubaturyBody;
  S.Config->Body->Cislovat = false;
  S.Config->ZakladniData->OsySouradnic = false;
  S.Data->PracovniOknoMin = {0, 0};
  S.Data->PracovniOknoMax = {20, 20};
  S.AddPoint(1, {5, 10, 100});  // the range of the scene comes from the terrain
  // The terrain points lie exactly where the volume points do. In the volume mode they are hidden,
  // so the colours sampled there are those of the volume points.
  S.AddPoint(2, {15, 10, 100});
  S.AddVolumePoint(1, {5, 10, 100}, true);
  S.AddVolumePoint(2, {15, 10, 100}, false);
  QWidget Form;
  Form.resize(400, 300);
  TSchema3DView& View = S.Scene.View();
  View.setParent(&Form);
  View.resize(400, 300);
  Form.show();
  // The first render binds the scene, the second fits the view and the third draws with the fitted
  // view.
  for (int I = 0; I < 3; ++I) View.Render();
  ASSERT_NE(View.World().GetContext(), nullptr);
  const TWorld3D& W = View.World();
  auto Seen = [&](const QImage& C, const TXYZPt& P, auto&& Test) {
    const TPoint Q = W.ProjectToPoint(P);
    for (int Dy = -2; Dy <= 2; ++Dy)
      for (int Dx = -2; Dx <= 2; ++Dx)
        if (C.valid(Q.X + Dx, Q.Y + Dy) && Test(C.pixel(Q.X + Dx, Q.Y + Dy))) return true;
    return false;
  };
  // Red and green must both be strong and blue at least 61 below red, so (200, 200, 100) passes
  // while white and grey do not.
  auto Yellow = [](QRgb P) { return qRed(P) > 120 && qGreen(P) > 120 && qBlue(P) < qRed(P) - 60; };
  auto Blue = [](QRgb P) { return Dominant(P, 2); };
  if (const char* Shot = std::getenv("VELT_VOLUME_SCENE_SHOT")) View.Canvas().save(Shot);
  EXPECT_TRUE(Seen(View.Canvas(), {5, 10, 100}, Yellow));
  EXPECT_FALSE(Seen(View.Canvas(), {5, 10, 100}, Blue));
  EXPECT_TRUE(Seen(View.Canvas(), {15, 10, 100}, Blue));
  // The opposite colour is ruled out at both places, so exchanged colours would fail and not
  // merely a missing point.
  EXPECT_FALSE(Seen(View.Canvas(), {15, 10, 100}, Yellow));

  S.Flags = {false, true, false};
  S.Kubatury->ModelVygenerovan = true;
  S.Config->Kubatury->UpravenyRiruz = true;
  S.Config->Trojuhelniky->Solid = false;
  S.Config->CtvercovaSit->Zobrazovat = true;
  // The points are switched off and the fills too, so yellow at Y = 4 can come from the single
  // grid line set below.
  S.Config->Body->Zobrazovat = false;
  S.Kubatury->SitPovrchu = {{{0, 4, 100}, {20, 4, 100}}};
  S.Scene.Refresh();
  View.Render();
  EXPECT_TRUE(Seen(View.Canvas(), {10, 4, 100}, Yellow));
  View.setParent(nullptr);
}

// The modified surface printed with the fills off: its grid lines on the page are maroon
// (0x000080), where the screen draws them in the volume colour.
TEST(TerrainSceneVolumes, PrintingTheModifiedSurfaceWithFillsOffDrawsItsGridMaroon) {
  TSceneDocuments S;
  S.Flags = {false, true, false};
  S.Config->ZakladniData->OsySouradnic = false;
  S.Config->ZakladniData->HranicniObdelnik = false;
  S.Config->Body->Zobrazovat = false;
  S.Data->PracovniOknoMin = {0, 0};
  S.Data->PracovniOknoMax = {20, 20};
  S.Kubatury->ModelVygenerovan = true;
  S.Config->Kubatury->UpravenyRiruz = true;
  S.Config->Trojuhelniky->Solid = false;
  S.Config->CtvercovaSit->Zobrazovat = true;
  // K takes the 11 values from 0 to 20, each giving one line along X and one along Y: 22 lines,
  // enough for plenty of pixels on the page.
  for (int K = 0; K <= 20; K += 2) {
    S.Kubatury->SitPovrchu.push_back({{0, double(K), 0}, {20, double(K), 0}});
    S.Kubatury->SitPovrchu.push_back({{double(K), 0, 0}, {double(K), 20, 0}});
  }
  QWidget Form;
  Form.resize(400, 300);
  TSchema3DView& View = S.Scene.View();
  View.setParent(&Form);
  View.resize(400, 300);
  Form.show();
  // The view is rendered first because the print reuses its fitted settings.
  for (int I = 0; I < 3; ++I) View.Render();

  QTemporaryDir Dir;
  const QString Pdf = QDir(Dir.path()).filePath("scene.pdf");
  // The start-up comes before the printer is asked for, and the matching exit after the print
  // object has left its block.
  velt::OrvandStartupInit();
  QPrinter& Printer = velt::CurrentPrinter();
  Printer.setOutputFormat(QPrinter::PdfFormat);
  Printer.setOutputFileName(Pdf);
  // The same 150 dots per inch are used to turn the page into an image below, so the pixel counts
  // refer to the printing resolution.
  Printer.setResolution(150);
  {
    TVeltVglTisk_GL Print;
    Print.SetClient(&S.Scene.Client());
    Print.BeginDocument({0, 0, 0, 0}, "", false);
    // Prints with the settings taken from the screen view, so the page shows the scene in the same
    // turn as on the screen.
    Print.PrintClient(S.Scene.Schema(), Print.GetDrawArea(), {5, 5, 5, 5}, View.World().GetSettings());
    Print.FinishPage();
    Print.EndDocument();
  }
  Printer.setOutputFileName(QString());
  velt::OrvandStartupExit();
  View.setParent(nullptr);
  ASSERT_TRUE(QFile::exists(Pdf));
  const QString Stem = QDir(Dir.path()).filePath("page");
  // The result of the process is not looked at here. If the tool cannot run, no page image appears
  // and the page count below fails with a message naming it.
  QProcess::execute("pdftoppm", {"-png", "-r", "150", Pdf, Stem});
  const QStringList Pages = QDir(Dir.path()).entryList({"page*.png"});
  ASSERT_EQ(Pages.size(), 1) << "pdftoppm (poppler-utils) is needed";
  const QImage Page(QDir(Dir.path()).filePath(Pages[0]));
  if (const char* Keep = std::getenv("VELT_VOLUME_PRINT_SHOT")) Page.save(Keep);
  int Maroon = 0, Yellow = 0;
  for (int Y = 0; Y < Page.height(); ++Y)
    for (int X = 0; X < Page.width(); ++X) {
      const QRgb P = Page.pixel(X, Y);
      // Thin lines blend with the paper: a reddish pixel, its green and blue alike.
      Maroon += qRed(P) > qGreen(P) + 40 && std::abs(qGreen(P) - qBlue(P)) < 20;
      // Pure yellow (255, 255, 0) counts here. A grid printed in the screen's volume colour would
      // show up in this count, which must stay at zero.
      Yellow += qRed(P) > 150 && qGreen(P) > 150 && qBlue(P) < 100;
    }
  EXPECT_GT(Maroon, 50);
  EXPECT_EQ(Yellow, 0);
}

}  // namespace
