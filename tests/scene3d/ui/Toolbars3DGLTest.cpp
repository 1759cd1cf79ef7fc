// The 3-D toolbars docked around a view: the buttons that act on the active view, and every
// picture as the window shows it.
#include "Toolbars3D.h"

#include "LightDirection.h"
#include "Schema3DView.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace velt::scene3d;

// Docks eight toolbars around one view in a real window and checks that clicks reach the world
// that view shows. A click goes from the button through the administrator to its active client,
// and from there to the view's world; button states come back the same way. The tests share the
// setup's state, with the client active and the world already holding its context, and each works
// on a fresh set. The window is the parent of the view and the toolbars, so nothing here deletes
// them.
struct DockedFixture : ::testing::Test {
  TSchema3D Schema;
  TAdministrator3D Admin;
  TClient3D Client;
  QMainWindow Window;
  TSchema3DView* View = nullptr;
  TToolbar3DZoom* Zoom = new TToolbar3DZoom(&Window);
  TToolbar3DMoveRotate* MoveRotate = new TToolbar3DMoveRotate(&Window);
  TToolbar3DView3D* View3D = new TToolbar3DView3D(&Window);
  TToolbar3dTranslate* Translate = new TToolbar3dTranslate(&Window);
  TToolbar3DRotate* Rotate = new TToolbar3DRotate(&Window);
  TToolbar3DSelect* Select = new TToolbar3DSelect(&Window);
  TToolbar3DSourSys* SourSys = new TToolbar3DSourSys(&Window);
  TToolbar3DViewParam* ViewParam = new TToolbar3DViewParam(&Window);

  void SetUp() override {
    // Each selectable layer gets a button on the selection toolbar, so these two count in the
    // total of the last test.
    for (int i = 0; i < 2; ++i) Schema.Layers().Add().SetSelectable(true);
    Schema.OnGetSchemaRange = [](TAbstractSchema3D&, TWorld3D*, TXYZRect& R) { R = {{-10, -5, 0}, {10, 5, 4}}; };
    Schema.OnInitializeWorld = [](TAbstractSchema3D&, TWorld3D& W) {
      W.SetView({0, 0, 0}, 1, 1, {0, 0, 0}, -100, 10 * W.MMPerPixelY());
    };
    Admin.SetSchema(&Schema);
    // The client is made active below; a view without the focus must not undo that.
    Admin.NotifyActions = 0;
    Client.SetAdministrator(&Admin);
    View = new TSchema3DView(&Window);
    Window.setCentralWidget(View);
    Window.addToolBar(Qt::TopToolBarArea, Zoom);
    Window.addToolBar(Qt::TopToolBarArea, MoveRotate);
    Window.addToolBar(Qt::TopToolBarArea, View3D);
    // The breaks spread the toolbars over several rows. A Qt toolbar too long for its row hides
    // the surplus buttons behind an extension arrow, and the picture test would then count too
    // few.
    Window.addToolBarBreak(Qt::TopToolBarArea);
    Window.addToolBar(Qt::TopToolBarArea, Translate);
    Window.addToolBar(Qt::TopToolBarArea, Rotate);
    Window.addToolBar(Qt::TopToolBarArea, ViewParam);
    Window.addToolBar(Qt::BottomToolBarArea, Select);
    Window.addToolBarBreak(Qt::BottomToolBarArea);
    Window.addToolBar(Qt::BottomToolBarArea, SourSys);
    TToolbars3D& T = Admin.Toolbars();
    T.SetZoom(Zoom);
    T.SetMoveRotate(MoveRotate);
    T.SetView3D(View3D);
    T.SetTranslate(Translate);
    T.SetRotate(Rotate);
    T.SetSelect(Select);
    T.SetSourSys(SourSys);
    T.SetViewParam(ViewParam);
    View->SetSchema(&Client);
    Window.resize(1000, 600);
    Window.show();
    // The first call binds the schema, the second paints with it; the context is checked only
    // after both.
    View->Render();
    View->Render();
    ASSERT_NE(View->World().GetContext(), nullptr);
    Admin.SetActiveClient(&Client);
  }
  void TearDown() override { View->SetSchema(nullptr); }

  // Gives null when the control at that index is no tool button, such as the systems list, so
  // loops over all indices must test the result.
  static QToolButton* Button(TStandardToolbar* T, int I) { return qobject_cast<QToolButton*>(T->GetButton(I)); }
};

TEST_F(DockedFixture, RotationOrderOneSwapsTopAndBottom) {
  // The expectations below hold for order 1 only: there tag 3 asks for view kind 4 and tag 4 for
  // kind 3, while under order 0 the tags map to themselves.
  ASSERT_EQ(View->World().GetRotationOrder(), 1);
  ASSERT_TRUE(Button(View3D, 8)->isEnabled());
  Button(View3D, 8)->click();  // the top view, tag 3
  const TXYZPt top = View->World().GetRotation();
  Button(View3D, 7)->click();  // the bottom view, tag 4
  const TXYZPt bottom = View->World().GetRotation();
  // The reference rotations are taken directly from the world after both clicks, because each call
  // replaces the current rotation.
  View->World().SetViewKind(4);
  const TXYZPt four = View->World().GetRotation();
  View->World().SetViewKind(3);
  const TXYZPt three = View->World().GetRotation();
  auto same = [](const TXYZPt& A, const TXYZPt& B) {
    return std::abs(A.X - B.X) < 1e-9 && std::abs(A.Y - B.Y) < 1e-9 && std::abs(A.Z - B.Z) < 1e-9;
  };
  // If both kinds gave one rotation, the two checks below would pass even without the swap.
  EXPECT_FALSE(same(four, three));
  EXPECT_TRUE(same(top, four));
  EXPECT_TRUE(same(bottom, three));
}

TEST_F(DockedFixture, ProjectionAndModelButtonsFollowTheActiveView) {
  Button(View3D, 1)->click();
  EXPECT_EQ(View->World().GetProjectionType(), ptPerspective);
  EXPECT_TRUE(Button(View3D, 1)->isChecked());
  EXPECT_FALSE(Button(View3D, 0)->isChecked());
  Button(ViewParam, 1)->click();
  EXPECT_EQ(View->World().GetModelType(), mtSolid);
  EXPECT_TRUE(Button(ViewParam, 1)->isChecked());
  EXPECT_FALSE(Button(ViewParam, 0)->isChecked());

  // Without an active view they are disabled.
  Admin.SetActiveClient(nullptr);
  EXPECT_FALSE(Button(View3D, 1)->isEnabled());
  EXPECT_FALSE(Button(Translate, 0)->isEnabled());
  EXPECT_FALSE(Button(Rotate, 0)->isEnabled());
  // Zooming in needs only an administrator, not an active view.
  EXPECT_TRUE(Button(Zoom, 0)->isEnabled());

  // A client that leaves its administrator while active takes the toolbars' view along.
  Admin.SetActiveClient(&Client);
  // Shows the button enabled again, so that the disabled state below can only come from the client
  // leaving.
  EXPECT_TRUE(Button(Rotate, 0)->isEnabled());
  Client.SetAdministrator(nullptr);
  EXPECT_EQ(Admin.ActiveClient(), nullptr);
  EXPECT_FALSE(Button(Rotate, 0)->isEnabled());
}

TEST_F(DockedFixture, ViewButtonsActOnTheActiveView) {
  const TXYZPt before = View->World().GetRotation();
  Button(Rotate, 0)->click();
  const TXYZPt after = View->World().GetRotation();
  // Summing the changes over the axes accepts a turn about any of them, in either direction.
  EXPECT_GT(std::abs(after.X - before.X) + std::abs(after.Y - before.Y) + std::abs(after.Z - before.Z), 1e-6);

  const TXYZPt moved = View->World().GetTranslation();
  Button(Translate, 1)->click();  // one step to the left
  const TXYZPt shifted = View->World().GetTranslation();
  EXPECT_GT(std::abs(shifted.X - moved.X) + std::abs(shifted.Y - moved.Y), 1e-9);

  // The light button opens the light dialog on the active view's world.
  TWorld3D* edited = nullptr;
  // Queued before the click, because the click returns only once the dialog closes; the timer
  // fires in the dialog's own event loop, notes the world and closes it.
  QTimer::singleShot(0, [&] {
    if (TLightDirectionForm* form = LightDirectionForm()) {
      edited = form->EditedWorld();
      form->reject();
    }
  });
  Button(ViewParam, 2)->click();
  EXPECT_EQ(edited, &View->World());
}

TEST_F(DockedFixture, EveryDockedButtonShowsItsPicture) {
  // Lets pending layout and paint events run before visibility and pictures are examined.
  QApplication::processEvents();
  int shown = 0;
  for (TStandardToolbar* T : std::initializer_list<TStandardToolbar*>{Zoom, MoveRotate, View3D, Translate, Rotate,
                                                                      Select, SourSys, ViewParam}) {
    EXPECT_TRUE(T->isVisible());
    for (int i = 0; i < T->ButtonCount(); ++i) {
      auto* b = Button(T, i);
      if (!b || !b->isVisible()) continue;
      ++shown;
      // The face differs from the button's empty background somewhere.
      const QImage face = b->grab().toImage();
      // The corner pixel stands for the background, which assumes that no picture reaches it.
      const QRgb corner = face.pixel(0, 0);
      int ink = 0;
      for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x) ink += face.pixel(x, y) != corner;
      EXPECT_GT(ink, 10) << T->windowTitle().toStdString() << " " << i;
    }
  }
  // 7 + 3 + 9 + 10 + 4 + (1 + 2 layers + 13 used) + 7 + 3.
  EXPECT_EQ(shown, 59);
}

}  // namespace
