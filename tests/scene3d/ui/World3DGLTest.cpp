// The world's drawing, rendered offscreen into a framebuffer object and checked by its pixels.
#include "Cursors3D.h"
#include "RCHooks.h"
#include "World3D.h"

#include "GLMatrix3D.h"
#include "FClasses.h"
#include "Geom3D.h"

#include <QGuiApplication>
#include <QFile>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <GL/glu.h>

#include "../../support/LeakCheckAtExit.h"

#include <algorithm>

#include <cmath>
#include <numbers>

namespace {

using namespace velt::scene3d;

class AppEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int Argc = 1;
    static char Name[] = "scene3d_gl_tests";
    static char* Argv[] = {Name, nullptr};
    // The offscreen platform renders through the X server's GLX without the window system's
    // keyboard set-up, which the address sanitizer reports inside the keyboard library.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept to the end of the process: closing the display unloads the renderer, whose own
    // allocations the leak check could then no longer attribute (and suppress).
    static QGuiApplication* App = new QGuiApplication(Argc, Argv);
    (void)App;
    velt::test::CheckLeaksAtExit();
  }
};
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new AppEnvironment);

constexpr int kSize = 200;
constexpr std::uint32_t kRed = 0x0000FF;

// A world looking straight down the z axis at the XY plane, 10 pixels per unit, drawing into a
// framebuffer object of 200 x 200 pixels with depth and stencil.
struct GLFixture : ::testing::Test {
  QImage Canvas{kSize, kSize, QImage::Format_RGB32};
  std::unique_ptr<TWorld3D> World;
  std::unique_ptr<QOpenGLFramebufferObject> Fbo;

  void SetUp() override {
    World = std::make_unique<TWorld3D>(&Canvas, MakeWorldOptions(1, {96, 96}, 24, false));
    ASSERT_NE(World->GetContext(), nullptr);
    World->MakeCurrent();
    Fbo = std::make_unique<QOpenGLFramebufferObject>(kSize, kSize, QOpenGLFramebufferObject::CombinedDepthStencil);
    ASSERT_TRUE(Fbo->bind());
    // Window height one less than the bounds' bottom row, so the viewport starts at row 0.
    World->SetViewport({0, 0, kSize - 1, kSize - 1}, {0, 0, 0, 0}, kSize - 1);
    World->SetView({0, 0, 0}, 2, 1, {0, 0, 0}, -100, 10 * World->MMPerPixelY());
    ASSERT_NEAR(World->GetPixelsPerUnitY(), 10, 1e-9);
    glViewport(0, 0, kSize, kSize);
    World->ClearBuffers(0xFFFFFF);
    World->SetProjection(nullptr);
    World->SetModelView(false);
    World->SetColor(kRed);
  }
  void TearDown() override {
    Fbo.reset();
    World->DoneCurrent();
  }
  // The pixel at world (x, y) of the XY plane: 10 pixels per unit about the centre (100, 100).
  QRgb At(double X, double Y) {
    glFinish();
    const QImage Image = Fbo->toImage();
    return Image.pixel(static_cast<int>(std::lround(100 + X * 10)), static_cast<int>(std::lround(99 - Y * 10)));
  }
  bool Red(QRgb C) { return qRed(C) > 200 && qGreen(C) < 50 && qBlue(C) < 50; }
  // A one-pixel line may fall on either neighbour of the exact position.
  bool RedNear(double X, double Y) {
    glFinish();
    const QImage Image = Fbo->toImage();
    const int PX = static_cast<int>(std::lround(100 + X * 10)), PY = static_cast<int>(std::lround(99 - Y * 10));
    for (int DY = -1; DY <= 1; ++DY)
      for (int DX = -1; DX <= 1; ++DX)
        if (Red(Image.pixel(PX + DX, PY + DY))) return true;
    return false;
  }
  bool White(QRgb C) { return qRed(C) > 200 && qGreen(C) > 200 && qBlue(C) > 200; }
};

TEST(GLMatrix, RotationBetweenAgreesWithOpenGL) {
  QImage Canvas(10, 10, QImage::Format_RGB32);
  TWorld3D World(&Canvas, MakeWorldOptions(1, {96, 96}, 24, false));
  ASSERT_NE(World.GetContext(), nullptr);
  World.MakeCurrent();
  const TXYZPt Pairs[][2] = {{{1, 0, 0}, {0, 0, 1}}, {{1, 2, 3}, {-2, 0.5, 1}}, {{0, -1, 0.2}, {0.3, 0.3, -1}}};
  for (const auto& P : Pairs) {
    const TRotation3D R = RotationBetween(P[0], P[1]);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotated(R.Angle, R.Axis.X, R.Axis.Y, R.Axis.Z);
    double M[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, M);
    // The implementation keeps its matrices in single precision.
    for (int I = 0; I < 16; ++I) EXPECT_NEAR(M[I], R.M.M[I], 1e-6) << I;
    const TMatrix3D Ours = GLRotate(R.Angle, R.Axis.X, R.Axis.Y, R.Axis.Z);
    for (int I = 0; I < 16; ++I) EXPECT_NEAR(Ours.M[I], M[I], 1e-6);
  }
  World.DoneCurrent();
}

TEST_F(GLFixture, FullCircleIsARingOfSeventyTwoSegments) {
  World->DrawArc({5, 0, 0}, {0, 0, 0}, {0, 5, 0}, {5, 0, 0});
  int RingHits = 0;
  for (int K = 0; K < 72; ++K) {
    // Halfway between two vertices of the 72-gon the rim lies within a pixel of the circle.
    const double A = (K + 0.5) * 5 * std::numbers::pi / 180;
    RingHits += RedNear(5 * std::cos(A), 5 * std::sin(A));
  }
  EXPECT_EQ(RingHits, 72);
  EXPECT_TRUE(White(At(0, 0)));
  EXPECT_TRUE(White(At(2.5, 0)));
  EXPECT_TRUE(White(At(7, 0)));
}

TEST_F(GLFixture, ArcDrawsOnlyItsRim) {
  // A quarter circle from (5, 0) through (3.54, 3.54) to (0, 5).
  const double H = 5 / std::sqrt(2.0);
  World->DrawArc({5, 0, 0}, {0, 0, 0}, {H, H, 0}, {0, 5, 0});
  bool Rim = false;
  for (double R : {4.9, 5.0, 5.1}) Rim = Rim || Red(At(R * std::cos(0.7), R * std::sin(0.7)));
  EXPECT_TRUE(Rim);
  EXPECT_TRUE(White(At(2.5, 0.05)));   // no radius drawn
  EXPECT_TRUE(White(At(-H, -H)));      // the other three quarters stay empty
  // A half circle is split and still drawn.
  World->SetColor(0x00FF00);
  World->DrawArc({5, 0, 0}, {0, 0, 0}, {0, -5, 0}, {-5, 0, 0});
  bool Lower = false;
  for (double R : {4.9, 5.0, 5.1}) Lower = Lower || qGreen(At(0, -R)) > 200;
  EXPECT_TRUE(Lower);
}

TEST_F(GLFixture, PolygonWithAHoleLeavesTheBackgroundInTheHole) {
  const std::vector<TXYZPt> Outer{{-5, -5, 0}, {5, -5, 0}, {5, 5, 0}, {-5, 5, 0}, {-5, -5, 0}};
  const std::vector<TXYZPt> Hole{{-2, -2, 0}, {-2, 2, 0}, {2, 2, 0}, {2, -2, 0}};
  World->DrawPolygonHoles(Outer, {Hole}, 1);
  EXPECT_TRUE(White(At(0, 0)));
  EXPECT_TRUE(Red(At(3.5, 0)));
  EXPECT_TRUE(Red(At(-4, 4)));
  EXPECT_TRUE(White(At(6, 0)));
}

TEST_F(GLFixture, StandardDisplayListsAreCompiledWithTheContext) {
  const std::vector<std::string> Names = DisplayListNames();
  EXPECT_GE(Names.size(), 21u);
  for (const char* Name : {"WiredSphereL", "SolidSphereH", "SolidCylinderM", "WiredConeH", "3DArrow", "2DArrow",
                           "TextureBox"}) {
    const std::uint32_t N = DisplayListNumber(Name);
    ASSERT_NE(N, 0u) << Name;
    EXPECT_TRUE(glIsList(N)) << Name;
  }
  EXPECT_EQ(DisplayListNumber("solidsphereh"), DisplayListNumber("SolidSphereH"));
  EXPECT_FALSE(RegisterDisplayList("SOLIDSPHEREL", nullptr, 0));
  EXPECT_FALSE(World->DrawList("NoSuchList", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}));
  // A unit sphere scaled to radius 3 about (2, 1).
  World->DrawSphereList({2, 1, 0}, {0, 0, 0}, {6, 6, 6}, 1);
  EXPECT_TRUE(Red(At(2, 1)));
  EXPECT_TRUE(Red(At(4.5, 1)));
  EXPECT_TRUE(White(At(5.5, 1)));
  // A list registered later is compiled on first use.
  ASSERT_TRUE(RegisterDisplayList("TestSquare",
                                  [](TWorld3D& W, const std::string&, std::int32_t) {
                                    W.DrawFace({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {0, 0, 1});
                                  },
                                  0));
  World->SetColor(0x00FF00);
  EXPECT_TRUE(World->DrawList("TestSquare", {-8, -8, 0}, {0, 0, 0}, {2, 2, 1}));
  EXPECT_GT(qGreen(At(-7, -7)), 200);
}

TEST_F(GLFixture, ShapesAndDegenerateInput) {
  World->DrawCylinder({0, 0, 0}, {1, 1, 0}, 1, 1, 1);  // oblique: nothing
  World->DrawLines({{-9, -9, 0}, {9, 9, 0}, {0, 0, 0}}, 0);  // odd count: nothing
  EXPECT_TRUE(White(At(0, 0)));
  World->DrawBox({-6, -6, -1}, {-4, -4, 1}, 1);
  EXPECT_TRUE(Red(At(-5, -5)));
  World->DrawDisk({7, 5, 0}, {5, 5, 0}, {5, 7, 0}, 1);
  EXPECT_TRUE(Red(At(5, 5)));
  World->DrawTriangles({{0, -9, 0}, {2, -9, 0}, {0, -7, 0}}, 0, 1);
  EXPECT_TRUE(Red(At(0.5, -8.5)));
}

// Two squares over the origin at the heights 1 and 5, and one crossing x = 5.
void DrawNamedSquares(TWorld3D& W, TDrawSelectInfo&) {
  const auto Square = [&](double X0, double Y0, double X1, double Y1, double Z) {
    W.DrawFace({{X0, Y0, Z}, {X1, Y0, Z}, {X1, Y1, Z}, {X0, Y1, Z}}, {0, 0, 1});
  };
  glLoadName(1000001);
  Square(-1, -1, 1, 1, 1);
  glLoadName(2000002);
  Square(-1.5, -1.5, 0.5, 0.5, 5);
  glLoadName(3000003);
  Square(4, -1, 6, 1, 0);
  glLoadName(kNoName);
}

TEST_F(GLFixture, PickPointTakesTheNearerItem) {
  World->OnDrawSelect = DrawNamedSquares;
  std::int32_t Layer = -1, Item = 0;
  TXYZPt P;
  ASSERT_TRUE(World->PickPoint(kSelectAttributes, {0, 0}, Layer, Item, P));
  EXPECT_EQ(Layer, 2);
  EXPECT_EQ(Item, 2);
  EXPECT_NEAR(P.Z, 5, 0.05);
  EXPECT_NEAR(P.X, 0, 0.05);
  Layer = -1;
  ASSERT_TRUE(World->PickPoint(kSelectAttributes, {0.8, 0.8}, Layer, Item, P));
  EXPECT_EQ(Item, 1);
  EXPECT_NEAR(P.Z, 1, 0.05);
  Layer = -1;
  EXPECT_FALSE(World->PickPoint(kSelectAttributes, {-8, 8}, Layer, Item, P));
  EXPECT_EQ(Item, -1);
  EXPECT_EQ(P.X, -1e30);
  EXPECT_EQ(P.Y, -1e30);
  EXPECT_EQ(P.Z, -1e30);
  // Without a handler nothing is ever hit.
  World->OnDrawSelect = nullptr;
  Layer = -1;
  EXPECT_FALSE(World->PickPoint(kSelectAttributes, {0, 0}, Layer, Item, P));
}

TEST_F(GLFixture, PickPointFindsAShapeDrawnFromADisplayList) {
  // Points drawn as sphere lists, as the terrain's points are: the selection pass draws them too.
  World->OnDrawSelect = [](TWorld3D& W, TDrawSelectInfo&) {
    glLoadName(1000004);
    W.DrawSphereList({3, 2, 0}, {0, 0, 0}, {2, 2, 2}, 1);
    glLoadName(kNoName);
  };
  std::int32_t Layer = -1, Item = 0;
  TXYZPt P;
  ASSERT_TRUE(World->PickPoint(kSelectAttributes, {3, 2}, Layer, Item, P));
  EXPECT_EQ(Layer, 1);
  EXPECT_EQ(Item, 4);
  Layer = -1;
  EXPECT_FALSE(World->PickPoint(kSelectAttributes, {-3, -2}, Layer, Item, P));
  World->OnDrawSelect = nullptr;
}

TEST_F(GLFixture, RectangleWithoutTouchingDropsACrossingItem) {
  World->OnDrawSelect = DrawNamedSquares;
  auto Names = [](const TSelectionBuffer& Hits) {
    std::vector<std::uint32_t> N;
    for (const auto& H : Hits) N.push_back(H.Name);
    std::sort(N.begin(), N.end());
    return N;
  };
  TSelectionBuffer Hits;
  World->SelectItems(1, {-5, -5}, {5, -5}, {5, 5}, true, Hits);
  EXPECT_EQ(Names(Hits), (std::vector<std::uint32_t>{1000001, 2000002, 3000003}));
  World->SelectItems(1, {-5, -5}, {5, -5}, {5, 5}, false, Hits);
  EXPECT_EQ(Names(Hits), (std::vector<std::uint32_t>{1000001, 2000002}));
  // A point selection answers the nearest item only.
  World->SelectItems(0, {0, 0}, {}, {}, false, Hits);
  EXPECT_EQ(Names(Hits), (std::vector<std::uint32_t>{2000002}));
  TSelectionBuffer Buf{{1, 2, 7}, {3, 4, 7}, {5, 6, 8}};
  EXPECT_FALSE(ClearNameInHits(Buf, 7));
  EXPECT_TRUE(ClearNameInHits(Buf, 8));
}

TEST_F(GLFixture, ZoomAllFitsTheSceneIntoTheViewport) {
  const TXYZPt P1{-3, -2, -1}, P2{4, 1, 2};
  World->OnDrawSelect = [&](TWorld3D& W, TDrawSelectInfo&) {
    glLoadName(1);
    W.DrawBox(P1, P2, 1);
  };
  World->SetBox({P1, P2});
  World->SetView({0, 0, 0}, 0, 1, {20, 0, -30}, -100, 0.5 * World->MMPerPixelY());
  World->ZoomAll();
  World->SetProjection(nullptr);
  World->SetModelView(false);
  const auto& V = World->Viewport();
  double MinX = 1e9, MaxX = -1e9, MinY = 1e9, MaxY = -1e9;
  for (int K = 0; K < 8; ++K) {
    const TXYZPt C{K & 1 ? P2.X : P1.X, K & 2 ? P2.Y : P1.Y, K & 4 ? P2.Z : P1.Z};
    TXYZPt W;
    // gluProject of the corners with the matrices OpenGL holds.
    double MV[16], PR[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, MV);
    glGetDoublev(GL_PROJECTION_MATRIX, PR);
    GLint VP[4] = {V[0], V[1], V[2], V[3]};
    ASSERT_TRUE(gluProject(C.X, C.Y, C.Z, MV, PR, VP, &W.X, &W.Y, &W.Z));
    MinX = std::min(MinX, W.X - V[0]), MaxX = std::max(MaxX, W.X - V[0]);
    MinY = std::min(MinY, W.Y - V[1]), MaxY = std::max(MaxY, W.Y - V[1]);
  }
  EXPECT_GE(MinX, 10 - 0.5);
  EXPECT_GE(MinY, 10 - 0.5);
  EXPECT_LE(MaxX, V[2] - 10 + 0.5);
  EXPECT_LE(MaxY, V[3] - 10 + 0.5);
  const bool Horizontal = MinX <= 20.5 && MaxX >= V[2] - 20.5;
  const bool Vertical = MinY <= 20.5 && MaxY >= V[3] - 20.5;
  EXPECT_TRUE(Horizontal || Vertical) << MinX << " " << MaxX << " " << MinY << " " << MaxY;
}

// A box given as the triangles of its faces fits exactly as the box drawn whole: selection passes
// draw triangle outlines as a batch of segments, which must hit what the loops would.
TEST_F(GLFixture, ZoomAllOnTrianglesFitsAsTheBoxTheyCover) {
  const TXYZPt P1{-3, -2, -1}, P2{4, 1, 2};
  auto Corner = [&](int K) { return TXYZPt{K & 1 ? P2.X : P1.X, K & 2 ? P2.Y : P1.Y, K & 4 ? P2.Z : P1.Z}; };
  std::vector<TXYZPt> Faces;
  const int Quads[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
  for (const auto& Q : Quads)
    Faces.insert(Faces.end(), {Corner(Q[0]), Corner(Q[1]), Corner(Q[2]), Corner(Q[0]), Corner(Q[2]), Corner(Q[3])});
  auto Fit = [&](bool AsTriangles) {
    World->OnDrawSelect = [&, AsTriangles](TWorld3D& W, TDrawSelectInfo&) {
      glLoadName(1);
      if (AsTriangles)
        W.DrawTriangles(Faces, 0, 1);
      else
        W.DrawBox(P1, P2, 1);
    };
    World->SetBox({P1, P2});
    World->SetView({0, 0, 0}, 0, 1, {20, 0, -30}, -100, 0.5 * World->MMPerPixelY());
    World->ZoomAll();
    const TXYZPt T = World->GetTranslation();
    return std::vector<double>{World->GetFieldOfView(), T.X, T.Y};
  };
  const std::vector<double> Box = Fit(false), Triangles = Fit(true);
  EXPECT_EQ(Triangles, Box);
  EXPECT_NE(Box[0], 0.0);
}

TEST_F(GLFixture, ArcFaceCutsItsSegmentOutThroughTheStencil) {
  // The triangle (-5, 0), (0, 8), (5, 0) whose base is replaced by the arc about (0, -5) through
  // (0, 2.07): the arc bends towards the apex, so the segment above the base is cut out.
  const double R = 5 * std::sqrt(2.0);
  World->DrawArcFace({-5, 0, 0}, {0, 8, 0}, {0, -5, 0}, {0, R - 5, 0}, {5, 0, 0}, 1);
  EXPECT_TRUE(White(At(0, 1)));     // inside the segment: cut out
  EXPECT_TRUE(Red(At(0, 3)));       // above the arc, inside the triangle
  EXPECT_TRUE(White(At(0, -1)));    // below the base: never drawn
  // Bulging away from the apex the segment is added below the base.
  World->SetColor(0x00FF00);
  const double R2 = 3 * std::sqrt(2.0);
  World->DrawArcFace({-3, -6, 0}, {0, -4, 0}, {0, -3, 0}, {0, -3 - R2, 0}, {3, -6, 0}, 1);
  EXPECT_GT(qGreen(At(0, -6.8)), 200);
  EXPECT_TRUE(White(At(0, -7.6)));
  EXPECT_GT(qGreen(At(0, -5)), 200);
  EXPECT_THROW(World->DrawArcFace({-5, 0, 0}, {0, 8, 0}, {0, -5, 0}, {0, R - 5, 0}, {5, 0, 0}, 0), EVeltException);
  EXPECT_THROW(World->ReservedDraw1({}, {}, {}, {}, {}, 1), EVeltException);
}

TEST_F(GLFixture, ColoursAndTextAlignmentHelpers) {
  float R, G, B, A;
  TWorld3D::ColorToRGBA(0xFFFFFF, R, G, B, A);
  EXPECT_EQ(R, 0.99609375f);
  EXPECT_EQ(G, 0.99609375f);
  EXPECT_EQ(B, 0.99609375f);
  EXPECT_EQ(A, 0.0f);
  World->SetColorMap({{kRed, 0x00FF00}});
  EXPECT_EQ(World->MapColor(kRed), 0x00FF00u);
  World->SetDrawPurpose(4);  // a selection pass ignores the map
  EXPECT_EQ(World->MapColor(kRed), kRed);
  World->SetDrawPurpose(0);
  EXPECT_EQ(TWorld3D::AlignForAngle(0), 17);
  EXPECT_EQ(TWorld3D::AlignForAngle(90), 34);
  EXPECT_EQ(TWorld3D::AlignForAngle(-90), 10);
  EXPECT_EQ(TWorld3D::AlignForAngle(180), 20);
  TXYPt S;
  TWorld3D::SnapToGrid(World->GetRootSystem(), {{1, 1, 0}, {2, 2, 1}, 0, 0}, true, {2.0, -0.1}, S);
  EXPECT_EQ(S.X, 3);  // (2 - 1) / 2 = 0.5 rounds up
  EXPECT_EQ(S.Y, -1);
}

TEST_F(GLFixture, TextWithAlignmentNineHangsBelowItsAnchor) {
  // 5 units high: 50 pixels.
  World->SetTextHeight(5 * 10 * World->MMPerPixelY());
  World->SetTextColor(kRed);
  World->DrawText3D({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, "HEH", 0, 0);
  glFinish();
  const QImage Image = Fbo->toImage();
  int Left = kSize, Right = -1, Top = kSize, Bottom = -1;
  for (int Y = 0; Y < kSize; ++Y)
    for (int X = 0; X < kSize; ++X)
      if (Red(Image.pixel(X, Y))) {
        Left = std::min(Left, X), Right = std::max(Right, X);
        Top = std::min(Top, Y), Bottom = std::max(Bottom, Y);
      }
  ASSERT_GE(Right, 0) << "no text drawn";
  // The anchor (0, 0) is the pixel (100, 99): the text begins there and its top touches it.
  EXPECT_NEAR(Left, 100, 1.5);
  EXPECT_NEAR(Top, 99, 1.5);
  EXPECT_NEAR(Bottom - Top + 1, 50, 2);
  EXPECT_GT(Right - Left, 60);
  // Centred on the anchor and with its baseline there (alignment 2 + 32).
  World->ClearBuffers(0xFFFFFF);
  World->SetTextAlign(34);
  World->DrawText3D({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, "HEH", 0, 0);
  glFinish();
  const QImage Centred = Fbo->toImage();
  Left = kSize, Right = -1, Top = kSize, Bottom = -1;
  for (int Y = 0; Y < kSize; ++Y)
    for (int X = 0; X < kSize; ++X)
      if (Red(Centred.pixel(X, Y))) {
        Left = std::min(Left, X), Right = std::max(Right, X);
        Top = std::min(Top, Y), Bottom = std::max(Bottom, Y);
      }
  EXPECT_NEAR((Left + Right) / 2.0, 100, 1.5);
  EXPECT_NEAR(Bottom, 99, 1.5);
  // An empty text draws nothing and leaves no system pushed.
  World->DrawText3D({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, "   ", 0, 0);
  EXPECT_EQ(&World->GetCurrentSystem(), &World->GetRootSystem());
}

TEST(GLTexture, TextureBoxTakesTheBitmapBesideTheProgramScaledTo256) {
  QTemporaryDir Dir;
  ASSERT_TRUE(Dir.isValid());
  QImage Bitmap(64, 32, QImage::Format_RGB32);
  Bitmap.fill(QColor(0, 0, 255));
  ASSERT_TRUE(Bitmap.save(Dir.filePath("TextureBox.bmp"), "BMP"));
  SetTextureFolder(Dir.path().toStdString());
  QImage Canvas(kSize, kSize, QImage::Format_RGB32);
  TWorld3D World(&Canvas, MakeWorldOptions(1, {96, 96}, 24, false));
  ASSERT_NE(World.GetContext(), nullptr);
  World.MakeCurrent();
  {
    QOpenGLFramebufferObject Fbo(kSize, kSize, QOpenGLFramebufferObject::CombinedDepthStencil);
    ASSERT_TRUE(Fbo.bind());
    World.SetViewport({0, 0, kSize - 1, kSize - 1}, {0, 0, 0, 0}, kSize - 1);
    World.SetView({0, 0, 0}, 2, 1, {0, 0, 0}, -100, 10 * World.MMPerPixelY());
    glViewport(0, 0, kSize, kSize);
    World.ClearBuffers(0xFFFFFF);
    World.SetProjection(nullptr);
    World.SetModelView(false);
    World.SetColor(kRed);
    World.DrawTextureBox({0, 0, 0}, {0, 0, 0}, {8, 8, 8});
    glFinish();
    const QRgb C = Fbo.toImage().pixel(100, 100);
    EXPECT_GT(qBlue(C), 200);
    EXPECT_LT(qRed(C), 50);
  }
  World.DoneCurrent();
  SetTextureFolder("");
}

TEST(GLCursors, CursorTableTakesImagesAndSkipsWhatCannotBeRead) {
  QTemporaryDir Dir;
  TCursorImage Image = EmptyCursorImage();
  QFile Raw(Dir.filePath("cross.cur"));
  ASSERT_TRUE(Raw.open(QIODevice::WriteOnly));
  Raw.write(reinterpret_cast<const char*>(Image.data()), kCursorImageSize);
  Raw.close();
  QImage Png(16, 16, QImage::Format_ARGB32);
  Png.fill(Qt::black);
  ASSERT_TRUE(Png.save(Dir.filePath("hand.png"), "PNG"));
  const std::string A = Dir.filePath("cross.cur").toStdString(), B = Dir.filePath("hand.png").toStdString(),
                    C = Dir.filePath("missing.png").toStdString();
  const TCursorTableEntry Table[] = {{3101, A.c_str()}, {3102, B.c_str()}, {3103, C.c_str()}};
  LoadCursorTable(Table);
  EXPECT_TRUE(HasCursorEntry(3101));
  EXPECT_TRUE(HasCursorEntry(3102));
  EXPECT_FALSE(HasCursorEntry(3103));
  SetCursorEntry(3101, nullptr);
  SetCursorEntry(3102, nullptr);
}

TEST_F(GLFixture, PaintPassRefusesSystemsLeftPushed) {
  World->BeginPaint(dtOpenGL);
  TSouradnySystem Local;
  Local.SetByThreePoints({2, 2, 0}, {2, 3, 0}, {2, 2, 1});  // local y along global y
  World->PushSystem(Local);
  // A point at local (0, 1, 0) lies at global (2, 3, 0).
  World->DrawPoints({{0, 1, 0}});
  World->SetPointSize(3 * World->MMPerPixelX());
  World->DrawPoint({0, 1, 0}, 1);
  EXPECT_THROW(World->EndPaint(dtOpenGL), EVeltException);
  World->PopSystem();
  EXPECT_NO_THROW(World->EndPaint(dtOpenGL));
  EXPECT_TRUE(RedNear(2, 3));
  EXPECT_THROW(World->PopSystem(), EVeltException);
}

}  // namespace
