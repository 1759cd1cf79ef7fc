// The administrator's select windows and whole-layer selection on a scene of short lines seen
// from above, and its selection and entry settings.
#include "Administrator3D.h"
#include "Schema3D.h"
#include "Schema3DView.h"

#include "RtlStreams.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using namespace velt::scene3d;


// Plane point (x, y) shows at screen (200 + 10 x, 150 - 10 y) in the 400 x 300 view.
TPoint Screen(double X, double Y) { return {static_cast<int>(200 + 10 * X), static_cast<int>(150 - 10 * Y)}; }

// The selection is kept in the test and not in the schema: the layers report their items through
// handlers, and OnItemSelect applies each action to Selected. Tests can therefore set up a
// selection directly and compare it as (layer, item) pairs.
struct SelectFixture : ::testing::Test {
  TSchema3D Schema;
  TAdministrator3D Admin;
  TClient3D Client;
  QWidget Form;
  // Form is the parent and deletes the view. As Form is declared after Schema, Admin and Client,
  // it is destroyed before them.
  TSchema3DView* View = nullptr;
  // Layer 0: three lines (item 0 left, item 1 in the middle, item 2 vertical at x = 6); layer 1
  // (selectable, not selecting): one line far right.
  std::vector<std::vector<TXYZPt>> Lines[2] = {
      {{{-10, -5, 0}, {-6, -5, 0}}, {{0, 0, 0}, {4, 0, 0}}, {{6, -4, 0}, {6, 4, 0}}},
      {{{14, 0, 0}, {16, 0, 0}}}};
  std::set<std::pair<int, int>> Selected;
  // These count the notifications around a change of selection, which come once for a whole window
  // or command and not once per item.
  int Before = 0, After = 0;

  void SetUp() override {
    for (int L = 0; L < 2; ++L) {
      TSchema3DLayer& Layer = Schema.Layers().Add();
      Layer.SetSelectable(true);
      Layer.SetSelecting(L == 0);
      // L is captured by value because the handler outlives the loop variable. Lines is reached
      // through this and read on each call.
      Layer.OnGetItemCount = [this, L](TSchema3DLayer&, TWorld3D*, std::int32_t& N) {
        N = static_cast<std::int32_t>(Lines[L].size());
      };
      Layer.OnDrawItem = [this, L](TSchema3DLayer&, TWorld3D& W, std::int32_t I, const TRect&) {
        W.SetColor(0xFFFFFF);
        W.DrawLine(Lines[L][size_t(I)][0], Lines[L][size_t(I)][1]);
      };
      Layer.OnItemSelect = [this, L](TSchema3DLayer&, std::int32_t I, TSelectAction A) {
        const std::pair<int, int> Key{L, I};
        const bool Was = Selected.count(Key) > 0;
        // saSelect always leaves the item selected, saInvert only if it was not, and the remaining
        // action removes it.
        const bool Now = A == saSelect || (A == saInvert && !Was);
        if (Now)
          Selected.insert(Key);
        else
          Selected.erase(Key);
      };
    }
    Schema.OnGetSchemaRange = [](TAbstractSchema3D&, TWorld3D*, TXYZRect& R) { R = {{-10, -5, 0}, {16, 5, 0}}; };
    Schema.OnInitializeWorld = [](TAbstractSchema3D&, TWorld3D& W) {
      // The factor of MMPerPixelY gives ten pixels per unit, the scale that Screen assumes.
      // Changing one without the other moves every window off its lines.
      W.SetView({0, 0, 0}, 2, 1, {0, 0, 0}, -100, 10 * W.MMPerPixelY());
    };
    Admin.SetSchema(&Schema);
    Admin.OnBeforeSelChanged = [this](TCustomAdministrator3D&) { ++Before; };
    Admin.OnAfterSelChanged = [this](TCustomAdministrator3D&) { ++After; };
    Client.SetAdministrator(&Admin);
    Form.resize(400, 300);
    View = new TSchema3DView(&Form);
    View->resize(400, 300);
    View->SetSchema(&Client);
    Form.show();
    View->Render();
    View->Render();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no selection is tried
    // without a context.
    ASSERT_NE(View->World().GetContext(), nullptr);
  }
  // The view lets go of the client before the members are destroyed.
  void TearDown() override { View->SetSchema(nullptr); }

  // A bare braced list cannot be given to EXPECT_EQ. The function gives it a type.
  std::set<std::pair<int, int>> Set(std::initializer_list<std::pair<int, int>> L) { return L; }
  // Kind 0 is a point, 1 a strike, 2 a rectangle and 3 a rhomboid, using one, two, two and three
  // points. The false passed in means the window was not cancelled, and the call is expected to
  // return false in every case.
  void Window(int Kind, TPoint P1, TPoint P2 = {0, 0}, TPoint P3 = {0, 0}) {
    EXPECT_FALSE(Admin.SelectWindowDone(View, false, Kind, P1, P2, P3));
  }
};

TEST_F(SelectFixture, ARectangleTakesOnlyWhatLiesInsideUnlessOverlapsCount) {
  EXPECT_EQ(Admin.SelectAction(), saInvert);
  EXPECT_FALSE(Admin.SelectOverlaps());
  // From (-1, 1) to (7, -1): the middle line inside, the vertical one only crossing.
  Window(2, Screen(-1, 1), Screen(7, -1));
  EXPECT_EQ(Selected, Set({{0, 1}}));
  EXPECT_EQ(Before, 1);
  EXPECT_EQ(After, 1);

  Admin.SetSelectOverlaps(true);
  // Item 1 is already selected, so the default saInvert would drop it from the second window.
  Admin.SetSelectAction(saSelect);
  Window(2, Screen(-1, 1), Screen(7, -1));
  EXPECT_EQ(Selected, Set({{0, 1}, {0, 2}}));
  // One more notification, although the window holds two items.
  EXPECT_EQ(Before, 2);
  EXPECT_EQ(After, 2);
}

TEST_F(SelectFixture, InvertingTwiceRestoresTheSelection) {
  Selected = {{0, 0}};
  Admin.SetSelectOverlaps(true);
  Window(2, Screen(-12, 6), Screen(8, -6));  // every item of layer 0
  // Item 0 was selected and drops out, while items 1 and 2 come in. The second window turns all
  // three round again.
  EXPECT_EQ(Selected, Set({{0, 1}, {0, 2}}));
  Window(2, Screen(-12, 6), Screen(8, -6));
  EXPECT_EQ(Selected, Set({{0, 0}}));
}

TEST_F(SelectFixture, PointAndStrikeTakeTouchingItems) {
  Admin.SetSelectAction(saSelect);
  Window(0, Screen(2, 0));
  // Overlaps are still off, yet the point takes a line that it merely touches: that setting does
  // not hold back points and strikes.
  EXPECT_EQ(Selected, Set({{0, 1}}));
  // A flat strike across the vertical line, a steep one across the middle line.
  Window(1, Screen(5, 2), Screen(7, 2));
  EXPECT_EQ(Selected, Set({{0, 1}, {0, 2}}));
  Selected.clear();
  // The strike runs from (1, 2) to (1.2, -2) and meets y = 0 at x = 1.1, within the middle line's
  // 0 to 4.
  Window(1, Screen(1, 2), Screen(1.2, -2));
  EXPECT_EQ(Selected, Set({{0, 1}}));
  EXPECT_EQ(Before, 3);
  EXPECT_EQ(After, 3);
}

TEST_F(SelectFixture, DegenerateCancelledAndEmptyWindowsFireNothing) {
  // The point (2, 0) lies on the middle line, so a window of no size is ignored for its shape and
  // not for want of an item.
  Window(1, Screen(2, 0), Screen(2, 0));
  Window(2, Screen(2, 0), Screen(2, 0));
  Window(3, Screen(2, 0), Screen(2, 0), Screen(2, 0));
  // This rectangle would cover all of layer 0. Only the cancel flag keeps the selection empty.
  EXPECT_FALSE(Admin.SelectWindowDone(View, true, 2, Screen(-12, 6), Screen(8, -6), {0, 0}));
  Window(2, Screen(-3, 4), Screen(-1, 3));  // nothing there
  EXPECT_TRUE(Selected.empty());
  // The notification before a change must stay away too, so the administrator has to know that
  // something will change before it fires.
  EXPECT_EQ(Before, 0);
  EXPECT_EQ(After, 0);
  // A rhomboid whose first two corners coincide still spans an area with the third.
  Admin.SetSelectOverlaps(true);
  Window(3, Screen(-1, 1), Screen(-1, 1), Screen(5, -1));
  EXPECT_EQ(Selected, Set({{0, 1}}));
}

TEST_F(SelectFixture, SelectAllKeepsToSelectingLayersSelectEveryTakesAllSelectable) {
  Admin.SelectAll(saSelect);
  EXPECT_EQ(Selected, Set({{0, 0}, {0, 1}, {0, 2}}));
  EXPECT_EQ(Before, 1);
  EXPECT_EQ(After, 1);
  Admin.SelectEvery(saInvert);
  // Inverting reaches both layers: the three items of layer 0 go out and the one of layer 1 comes
  // in.
  EXPECT_EQ(Selected, Set({{1, 0}}));
  EXPECT_EQ(After, 2);
  Schema.Layers().GetLayer(1).SetSelectable(false);
  Admin.SelectEvery(saSelect);
  // Item (1, 0) remains because a layer that is not selectable is passed over, not cleared.
  EXPECT_EQ(Selected, Set({{0, 0}, {0, 1}, {0, 2}, {1, 0}}));

  // Without a client nothing happens, selecting layers or not.
  Selected.clear();
  View->SetSchema(nullptr);
  Client.SetAdministrator(nullptr);
  Admin.SelectAll(saSelect);
  Admin.SelectEvery(saSelect);
  EXPECT_TRUE(Selected.empty());
  // The three calls above fired once each, and the two without a client add nothing.
  EXPECT_EQ(After, 3);
}

TEST_F(SelectFixture, ThePlaneStaysWhileALinesEntryHoldsPoints) {
  TSchema3DLayer& L = Schema.Layers().GetLayer(0);
  // The layer's item class, the active layer and its add mode are set before mode 3 is asked for,
  // and the assertion makes sure the mode was taken.
  L.SetItemClass(icLines);
  Schema.SetActiveLayer(&L);
  L.AddMode().Activate();
  Admin.SetMode(3);
  ASSERT_EQ(Admin.GetMode(), 3);
  EXPECT_TRUE(Admin.CanChangePlane(0));
  Admin.BeginOperation(1, View);
  // While entry is limited to the plane, an operation under way blocks both arguments. With the
  // limit off only 0 stays blocked.
  EXPECT_FALSE(Admin.CanChangePlane(0));
  EXPECT_FALSE(Admin.CanChangePlane(1));
  Admin.SetEntryPlaneOnly(false);
  EXPECT_FALSE(Admin.CanChangePlane(0));
  EXPECT_TRUE(Admin.CanChangePlane(1));
  Admin.EndOperation();
  // The limit is on again, but the operation has ended, so the plane may change.
  Admin.SetEntryPlaneOnly(true);
  EXPECT_TRUE(Admin.CanChangePlane(1));
}

TEST_F(SelectFixture, SettingsSurviveTheDesktopAndDefaultsHold) {
  EXPECT_EQ(Admin.SelectBy(), sbPoint);
  EXPECT_TRUE(Admin.EntryPlaneOnly());
  EXPECT_EQ(Admin.EntryDrawType(), dtGDI);
  EXPECT_DOUBLE_EQ(Admin.EntrySnapAngle().Frequency(), 5);
  EXPECT_DOUBLE_EQ(Admin.EntrySnapAngle().Max(), 360);
  EXPECT_DOUBLE_EQ(Admin.EntrySnapRadius().Max(), 1000);

  Admin.SetSelectBy(sbRhomboid);
  Admin.SetSelectOverlaps(true);
  Admin.SetSelectAction(saDeselect);
  Admin.SetEntryLinesKind(lkPoly);
  Admin.SetEntryArcUsing(auHeight);
  Admin.SetEntryCircleStartAngle(30);
  Admin.SetEntryPolySegments(psBoth);
  Admin.SetEntrySnapHeight(velt::TLinearSnapClass({1, 0.5, 1, 20}));
  Admin.SetEntryDrawType(dtOpenGL);
  TMemoryStream S;
  Admin.Store(S);

  // Back to the defaults, then the stored values again.
  TAdministrator3D& Other = Admin;
  // Other is the same administrator, so each setting goes back to its default first. Otherwise
  // Load could do nothing and the checks would still pass.
  Other.SetSelectBy(sbPoint);
  Other.SetSelectOverlaps(false);
  Other.SetSelectAction(saInvert);
  Other.SetEntryLinesKind(lkLine);
  Other.SetEntryArcUsing(auThirdPoint);
  Other.SetEntryCircleStartAngle(0);
  Other.SetEntryPolySegments(psLine);
  Other.SetEntrySnapHeight(velt::TLinearSnapClass(velt::kEntrySnapHeightDefault));
  Other.SetEntryDrawType(dtGDI);
  int Changes = 0;
  // The handler is attached after the reset, so it sees only what Load does. The snap record must
  // report once, although both its origin and its maximum are checked as restored.
  Other.EntrySnapHeight().OnChange = [&](velt::TRecordClass&) { ++Changes; };
  S.SetPosition(0);
  Other.Load(S);
  EXPECT_EQ(Other.SelectBy(), sbRhomboid);
  EXPECT_TRUE(Other.SelectOverlaps());
  EXPECT_EQ(Other.SelectAction(), saDeselect);
  EXPECT_EQ(Other.EntryLinesKind(), lkPoly);
  EXPECT_EQ(Other.EntryArcUsing(), auHeight);
  EXPECT_DOUBLE_EQ(Other.EntryCircleStartAngle(), 30);
  EXPECT_EQ(Other.EntryPolySegments(), psBoth);
  EXPECT_DOUBLE_EQ(Other.EntrySnapHeight().Origin(), 1);
  EXPECT_DOUBLE_EQ(Other.EntrySnapHeight().Max(), 20);
  EXPECT_EQ(Changes, 1);
  EXPECT_EQ(Other.EntryDrawType(), dtOpenGL);
  // The rhomboid is 4 here but kind 3 for SelectWindowDone, so the two numbers cannot be
  // exchanged.
  EXPECT_EQ(Other.GetSelectWindowKind(), 4);  // the rhomboid, layer 0 selecting
}

}  // namespace
