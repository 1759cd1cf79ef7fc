// The view painting a scene through a client and its administrator, the XY cross on the working
// plane, and the administrator driven by mouse and key events sent to the view.
#include "Administrator3D.h"
#include "Schema3D.h"
#include "Schema3DView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace {

using namespace velt::scene3d;


constexpr std::uint32_t kRed = 0x0000FF;

// A red box of 10 units about the origin, seen from above at 10 pixels per unit in a 400 x 300
// view (black background), through a client of an administrator.
struct SceneFixture : ::testing::Test {
  TSchema3D Schema;
  TAdministrator3D Admin;
  TClient3D Client;
  QWidget Form;
  TSchema3DView* View = nullptr;

  void SetUp() override {
    TSchema3DLayer& Boxes = Schema.Layers().Add();
    Boxes.OnGetItemCount = [](TSchema3DLayer&, TWorld3D*, std::int32_t& N) { N = 1; };
    Boxes.OnDrawItem = [](TSchema3DLayer&, TWorld3D& W, std::int32_t, const TRect&) {
      W.SetColor(kRed);
      W.DrawBox({-5, -5, -5}, {5, 5, 5}, 1);
    };
    Schema.OnGetSchemaRange = [](TAbstractSchema3D&, TWorld3D*, TXYZRect& R) { R = {{-5, -5, -5}, {5, 5, 5}}; };
    Schema.OnInitializeWorld = [](TAbstractSchema3D&, TWorld3D& W) {
      W.SetView({0, 0, 0}, 2, 1, {0, 0, 0}, -100, 10 * W.MMPerPixelY());
    };
    Admin.SetSchema(&Schema);
    Client.SetAdministrator(&Admin);
    Form.resize(400, 300);
    View = new TSchema3DView(&Form);
    View->resize(400, 300);
    View->SetSchema(&Client);
    Form.show();
    View->Render();  // binds the schema
    View->Render();
    ASSERT_NE(View->World().GetContext(), nullptr);
  }
  void TearDown() override { View->SetSchema(nullptr); }

  QRgb At(int X, int Y) { return View->Canvas().pixel(X, Y); }
  bool IsRed(QRgb P) { return qRed(P) > 200 && qGreen(P) < 60 && qBlue(P) < 60; }
  void Mouse(QEvent::Type T, Qt::MouseButton B, Qt::MouseButtons Held, QPoint P) {
    QMouseEvent E(T, P, View->mapToGlobal(P), B, Held, Qt::NoModifier);
    QCoreApplication::sendEvent(View, &E);
  }
  void Move(QPoint P, Qt::MouseButtons Held = Qt::NoButton) { Mouse(QEvent::MouseMove, Qt::NoButton, Held, P); }
  void Key(int K) {
    QKeyEvent E(QEvent::KeyPress, K, Qt::NoModifier);
    QCoreApplication::sendEvent(View, &E);
  }
};

TEST_F(SceneFixture, PaintsTheSceneAndMapsTheMouseToTheWorkingPlane) {
  EXPECT_TRUE(IsRed(At(200, 150)));
  EXPECT_TRUE(IsRed(At(240, 110)));
  EXPECT_FALSE(IsRed(At(300, 150)));
  // The viewport spans 401 x 301 pixels about its centre (200.5, 150.5 from the bottom); window
  // row 150 is 150 from the bottom: plane (9.95, -0.05) at pixel (300, 150).
  TXYPt P;
  ASSERT_TRUE(View->ScreenToPlane({300, 150}, P));
  EXPECT_NEAR(P.X, 9.95, 1e-9);
  EXPECT_NEAR(P.Y, -0.05, 1e-9);
  // A working plane seen edge-on has no point under the mouse.
  Schema.SetPlaneKind(1);
  EXPECT_FALSE(View->ScreenToPlane({300, 150}, P));
}

TEST_F(SceneFixture, TheCrossRunsAcrossTheViewAndDrawingItTwiceRestoresEveryPixel) {
  View->SetViewColor(0);
  View->SetCursorId(crXYCross3D);
  std::array<TPoint, 4> L;
  ASSERT_TRUE(View->GetXYCrossLines({2.04, 1.02}, L));
  // Plane (2.04, 1.02) projects to x 200.5 + 20.4 = 220.9 and to 150.5 + 10.2 rows from the
  // bottom, row 300 - 160.7 = 139.3 from the top.
  const int Expected[8] = {0, 139, 400, 139, 221, 300, 221, 0};
  for (int I = 0; I < 4; ++I) {
    EXPECT_EQ(L[size_t(I)].X, Expected[2 * I]) << I;
    EXPECT_EQ(L[size_t(I)].Y, Expected[2 * I + 1]) << I;
  }

  View->HideXYCrossNow();  // the cross that the paint put under the pointer
  const QImage Before = View->Canvas().copy();
  View->HandleMouseEnter();
  View->XYCrossAppereance().SetActiveCursor(ccEntryNodeAbs);
  View->SetXYCrossPos({250, 150}, {5, 0});
  EXPECT_NE(View->Canvas(), Before);
  if (const char* Shot = std::getenv("VELT_SHOT")) View->Canvas().save(Shot);
  // A white cross on the black view is white; on the red box it is red XOR the pen.
  EXPECT_EQ(At(350, 150) & 0xFFFFFF, 0xFFFFFFu);
  View->HideXYCross();
  EXPECT_EQ(View->Canvas(), Before);
  View->ShowXYCross();
  View->ShowXYCross();  // shown once: a second show draws over it again ...
  View->HideXYCross();  // ... and a hide erases what the last show drew
  EXPECT_NE(View->Canvas(), Before);

  // No cross while the view shows another cursor.
  View->SetCursorId(0);
  EXPECT_FALSE(View->CrossInfo().Visible);
  const QImage Clean = View->Canvas().copy();
  View->ShowXYCross();
  EXPECT_EQ(View->Canvas(), Clean);
}

TEST_F(SceneFixture, FirstEscAbandonsTheZoomRectangleTheNextLeavesTheMode) {
  Admin.WindowZoomMove.SetColor(0xFFFFFF);  // a black window would not show on the black view
  Admin.SetMode(0);
  Admin.SetZoomMoveKind(2);
  View->SetCursorId(crXYCross3D);
  View->Render();
  View->HideXYCross();
  const QImage Clean = View->Canvas().copy();
  View->ShowXYCross();
  Move({100, 100});
  Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {100, 100});
  Move({200, 160}, Qt::LeftButton);
  EXPECT_TRUE(Admin.OperationInProgress());
  View->HideXYCross();
  EXPECT_NE(View->Canvas(), Clean);  // the rectangle is drawn
  View->ShowXYCross();
  // The right button while the left one is held does not cancel.
  Mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::LeftButton | Qt::RightButton, {200, 160});
  EXPECT_TRUE(Admin.OperationInProgress());
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Admin.OperationInProgress());
  EXPECT_EQ(Admin.GetMode(), 0);
  View->HideXYCross();
  EXPECT_EQ(View->Canvas(), Clean);
  View->ShowXYCross();
  Key(Qt::Key_Escape);
  EXPECT_EQ(Admin.GetMode(), 2);
  // The right button alone cancels: in the select mode that keeps the select mode.
  Mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::LeftButton, {200, 160});
  Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {200, 160});
  EXPECT_FALSE(Admin.ButtonDown());
  Mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {200, 160});
  EXPECT_EQ(Admin.GetMode(), 2);
  Mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, {200, 160});
}

TEST_F(SceneFixture, ARectangleZoomsTheActiveClientsWorld) {
  Admin.SetActiveClient(&Client);
  Admin.SetMode(0);
  Admin.SetZoomMoveKind(2);
  const double Scale = View->World().GetScale();
  // The window is entered by clicks: one corner, a move, the other corner.
  Move({150, 100});
  Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {150, 100});
  Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {150, 100});
  Move({250, 200});
  EXPECT_TRUE(Admin.OperationInProgress());
  Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {250, 200});
  Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {250, 200});
  EXPECT_FALSE(Admin.OperationInProgress());
  EXPECT_EQ(View->World().HistoryCount(), 1);
  // A 10 x 10 unit rectangle now fills the 301-pixel height: about 3 times the scale.
  EXPECT_GT(View->World().GetScale() / Scale, 2.5);
}

TEST_F(SceneFixture, ARotateDragDrawsWiredAndRestoresTheModelTypeOfThePress) {
  View->World().SetModelType(mtSolid);
  Admin.SetMode(0);
  Admin.SetZoomMoveKind(5);
  const TXYZPt Before = View->World().GetRotation();
  Move({200, 150});
  Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {200, 150});
  EXPECT_EQ(View->World().GetModelType(), mtWired);
  EXPECT_EQ(View->World().GetDrawPurpose(), 2);
  Move({230, 150}, Qt::LeftButton);
  // 30 pixels across half of the 401-pixel width turn by 30 / 200.5 * 90 degrees about z.
  EXPECT_NEAR(View->World().GetRotation().Z - Before.Z, 30 / 200.5 * 90, 1e-9);
  Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {230, 150});
  EXPECT_EQ(View->World().GetModelType(), mtSolid);
  EXPECT_EQ(View->World().GetDrawPurpose(), 0);
  EXPECT_EQ(Admin.DragCursor(), 0);
}

TEST_F(SceneFixture, ASplitViewShowsTheSceneInAllFourViewports) {
  View->Splitter().SetVisible(true);
  View->Render();
  for (TWorld3D* W : {&View->World(), &View->SideWorld(), &View->PlanWorld(), &View->FrontWorld()}) {
    const TRect& B = W->Bounds();
    int Red = 0;
    for (int Y = B.Top; Y < B.Bottom; Y += 2)
      for (int X = B.Left; X < B.Right; X += 2) Red += IsRed(At(X, Y));
    EXPECT_GT(Red, 20) << B.Left << "," << B.Top;
  }
  // For looking at it: VELT_SHOT names a PNG file to write.
  if (const char* Shot = std::getenv("VELT_SHOT")) View->grab().save(Shot);
}

}  // namespace
