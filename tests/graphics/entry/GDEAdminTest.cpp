// The data-entry administrator driven by recorded event sequences in two views of a small model:
// selection windows, cancel rules, zoom and move with their history, the grid snap and Ctrl.

#include "GDETestModel.h"

#include "GraphicsTestUtil.h"
#include "RCHooks.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QCursor>
#include <QKeyEvent>
#include <QWindow>
#include <QTest>

#include <cstdlib>
#include <cmath>
#include <string>

using namespace velt;

namespace {

struct Canvas {
  test::Model M;
  TGDEAdmin Admin;
  test::ClientView A{Admin}, B{Admin};
  int Before = 0, After = 0;
  Canvas() {
    Admin.SetGDESchema(&M.schema);
    Admin.SetActiveClient(&A.client);
    Admin.OnBeforeSelChanged = [this](TCustomGDEAdmin*) { ++Before; };
    Admin.OnAfterSelChanged = [this](TCustomGDEAdmin*) { ++After; };
    for (auto* V : {&A, &B}) V->client.ReinitializeWorld(V->view.GetWorld());
  }
  void MarkBoth() {
    M.nodeLayer->SetMarked(true);
    M.lineLayer->SetMarked(true);
  }
  // Presses at each point in turn, the pointer moved there first, in view V.
  void Presses(test::ClientView& V, std::initializer_list<TXYPt> Points) {
    for (TXYPt P : Points) {
      V.Move(P);
      V.Send(QEvent::MouseButtonPress, P, Qt::LeftButton);
      V.Send(QEvent::MouseButtonRelease, P, Qt::LeftButton);
    }
  }
  void Key(test::ClientView& V, int Key) { QTest::keyClick(&V.view, static_cast<Qt::Key>(Key)); }
};

double Scale(test::ClientView& V) { return V.view.GetWorld()->GetScale(); }

}  // namespace

TEST(GDEAdmin, PointSelectionChangesOnlyTheTopmostItemOfTheLaterLayer) {
  Canvas C;
  C.M.AddNode(TXYPt{50, 50});
  C.M.AddLine(TXYPt{20, 50}, TXYPt{90, 50});  // passes through the node; its layer is drawn later
  EXPECT_EQ(C.Admin.ModeInfo().Param, 0);
  EXPECT_EQ(C.A.view.CursorId(), 16384);
  C.MarkBoth();
  EXPECT_EQ(C.Admin.ModeInfo().Mode, 2);
  EXPECT_EQ(C.Admin.ModeInfo().Param, 1);
  EXPECT_EQ(C.A.view.CursorId(), 16385);
  EXPECT_EQ(C.B.view.CursorId(), 16385);

  C.A.Click(TXYPt{50, 50});
  EXPECT_TRUE(C.M.lineSel[0]);
  EXPECT_FALSE(C.M.nodeSel[0]);
  EXPECT_EQ(C.Before, 1);
  EXPECT_EQ(C.After, 1);
  const QImage S = C.A.Screen();
  const TPoint onLine = C.A.Pixel(TXYPt{80, 50});
  EXPECT_EQ(QColor(S.pixel(onLine.X, onLine.Y)), QColor(Qt::red));
  if (const char* dir = std::getenv("VELT_TEST_PNG_DIR")) S.save(QDir(dir).filePath("gde_point_selection.png"));

  // A click on empty canvas changes nothing and reports no change.
  C.A.Click(TXYPt{150, 120});
  EXPECT_EQ(C.Before, 1);
  // Only marked layers are searched.
  C.M.lineLayer->SetMarked(false);
  C.A.Click(TXYPt{50, 50});
  EXPECT_TRUE(C.M.nodeSel[0]);
  EXPECT_TRUE(C.M.lineSel[0]);
}

TEST(GDEAdmin, WindowSelectionsHandTheirShapesToTheLayers) {
  struct Case {
    TSelectBy by;
    std::vector<TXYPt> presses;
    std::vector<TXYPt> polygon;  // what the polygon test receives; empty for the strike
    bool nodeHit, lineHit;
  };
  const Case cases[] = {
      // A strike crossing the line between its ends and passing 2 units from the node.
      {sbStrike, {TXYPt{40, 20}, TXYPt{40, 80}}, {}, false, true},
      {sbStrike, {TXYPt{52, 20}, TXYPt{52, 80}}, {}, true, true},
      // The rectangle holds the node wholly, the line only in part (no overlaps: not hit).
      {sbRectangle,
       {TXYPt{30, 30}, TXYPt{70, 70}},
       {TXYPt{30, 30}, TXYPt{70, 30}, TXYPt{70, 70}, TXYPt{30, 70}},
       true,
       false},
      // Three corners of a parallelogram; the fourth is P1 + P3 - P2.
      {sbRhomboid,
       {TXYPt{10, 40}, TXYPt{100, 40}, TXYPt{110, 60}},
       {TXYPt{10, 40}, TXYPt{100, 40}, TXYPt{110, 60}, TXYPt{20, 60}},
       true,
       true},
  };
  for (const Case& c : cases) {
    Canvas C;
    C.M.AddNode(TXYPt{50, 50});
    C.M.AddLine(TXYPt{20, 50}, TXYPt{90, 50});
    C.MarkBoth();
    C.Admin.SetHoldsWorldWhileEntering(true);
    C.Admin.SetSelectBy(c.by);
    EXPECT_EQ(C.A.view.CursorId(), 16385 + c.by);
    C.Presses(C.A, {c.presses.front()});
    EXPECT_TRUE(C.Admin.OperationInProgress()) << int(c.by);
    // A selection window is no item being entered: the layers draw their whole figures.
    QCoreApplication::processEvents();
    EXPECT_FALSE(C.A.view.GetWorld()->Simplified());
    for (std::size_t i = 1; i < c.presses.size(); ++i) C.Presses(C.A, {c.presses[i]});
    EXPECT_FALSE(C.Admin.OperationInProgress());
    EXPECT_EQ(C.M.nodeSel[0], c.nodeHit) << int(c.by);
    EXPECT_EQ(C.M.lineSel[0], c.lineHit) << int(c.by);
    if (!c.polygon.empty()) {
      ASSERT_EQ(C.M.polygons.size(), 2u);  // one question per item, last layer first
      for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(C.M.polygons[0][i], c.polygon[i]) << int(c.by) << " corner " << i;
      EXPECT_EQ(C.M.overlaps, (std::vector<bool>{false, false}));
    }
    EXPECT_EQ(C.Admin.GetMode(), 2);  // selection stays
  }
}

TEST(GDEAdmin, CancelledRectangleLeavesTheScreenAsBefore) {
  Canvas C;
  C.M.AddNode(TXYPt{50, 50});
  C.MarkBoth();
  C.Admin.SetSelectBy(sbRectangle);
  C.A.Move(TXYPt{30, 30});
  const QImage Base = C.A.Screen();
  C.A.Send(QEvent::MouseButtonPress, TXYPt{30, 30}, Qt::LeftButton);
  C.A.Send(QEvent::MouseButtonRelease, TXYPt{30, 30}, Qt::LeftButton);
  C.A.Move(TXYPt{120, 90});
  const QImage Rubber = C.A.Screen();
  EXPECT_NE(Rubber, Base);
  // The rubber rectangle's top edge runs through (60, 30) in the look's colour on white paper.
  const TPoint edge = C.A.Pixel(TXYPt{60, 30});
  EXPECT_EQ(QColor(Rubber.pixel(edge.X, edge.Y)), QColor(Qt::black));
  if (const char* dir = std::getenv("VELT_TEST_PNG_DIR")) Rubber.save(QDir(dir).filePath("gde_rubber_rectangle.png"));
  C.Key(C.A, Qt::Key_Escape);
  EXPECT_FALSE(C.Admin.OperationInProgress());
  EXPECT_EQ(C.A.Screen(), Base);
  EXPECT_FALSE(C.M.nodeSel[0]);
  EXPECT_EQ(C.Admin.GetMode(), 2);
}

TEST(GDEAdmin, TemporaryModesAndTheirEnd) {
  Canvas C;
  C.Admin.SetMode(1);
  C.Admin.SetMode(0);
  EXPECT_EQ(C.Admin.GetMode(), 1);
  C.Admin.ResetMode();
  EXPECT_EQ(C.Admin.GetMode(), 2);
  C.Admin.SetMode(0);
  C.Admin.SetMode(1);
  EXPECT_EQ(C.Admin.GetMode(), 0);
  EXPECT_EQ(C.A.view.CursorId(), 16400);
  C.Admin.SetZoomMoveKind(3);
  EXPECT_EQ(C.A.view.CursorId(), 16403);

  // A right press while the left is held does not cancel; a right press alone does.
  C.A.Move(TXYPt{50, 50});
  C.A.Send(QEvent::MouseButtonPress, TXYPt{50, 50}, Qt::LeftButton);
  C.A.Send(QEvent::MouseButtonPress, TXYPt{50, 50}, Qt::RightButton, Qt::LeftButton);
  EXPECT_EQ(C.Admin.GetMode(), 0);
  C.A.Send(QEvent::MouseButtonRelease, TXYPt{50, 50}, Qt::RightButton, Qt::LeftButton);
  C.A.Send(QEvent::MouseButtonRelease, TXYPt{50, 50}, Qt::LeftButton);
  C.A.Click(TXYPt{50, 50}, Qt::RightButton);
  EXPECT_EQ(C.Admin.GetMode(), 2);

  // Entry modes need layers; leaving one goes to selection.
  C.Admin.SetMode(4);
  EXPECT_EQ(C.Admin.GetMode(), 4);
  C.Admin.ResetMode();
  EXPECT_EQ(C.Admin.GetMode(), 2);
}

TEST(GDEAdmin, ClicksOutsideCancelEvenWithoutCancelMethods) {
  Canvas C;
  C.M.AddNode(TXYPt{50, 50});
  C.MarkBoth();
  C.Admin.SetSelectBy(sbRectangle);
  C.Admin.CancelMethods = 0;
  QWidget Outside;
  Outside.resize(50, 50);
  Outside.show();
  int OutsidePresses = 0;
  struct Counter : QObject {
    int* n;
    explicit Counter(int* N) : n(N) {}
    bool eventFilter(QObject*, QEvent* E) override {
      if (E->type() == QEvent::MouseButtonPress) ++*n;
      return false;
    }
  } counter(&OutsidePresses);

  C.Presses(C.A, {TXYPt{30, 30}});
  ASSERT_TRUE(C.Admin.OperationInProgress());
  C.Key(C.A, Qt::Key_Escape);  // Esc is not a cancel method now
  C.A.Send(QEvent::MouseButtonPress, TXYPt{60, 60}, Qt::RightButton);
  EXPECT_TRUE(C.Admin.OperationInProgress());
  C.A.Send(QEvent::MouseButtonRelease, TXYPt{60, 60}, Qt::RightButton);

  // A press elsewhere is swallowed by the watch and cancels, and the receiver never sees it.
  Outside.installEventFilter(&counter);
  QTest::mouseClick(&Outside, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_FALSE(C.Admin.OperationInProgress());
  EXPECT_EQ(OutsidePresses, 0);
  EXPECT_FALSE(C.M.nodeSel[0]);
  EXPECT_EQ(C.Admin.GetMode(), 2);  // a select window's cancel keeps select mode

  // A handler that refuses to cancel keeps the operation; the press is still swallowed.
  C.Admin.OnCanCancel = [](TCustomGDEAdmin*, const TGDEModeInfo&, bool& R) { R = false; };
  C.Presses(C.A, {TXYPt{30, 30}});
  QTest::mouseClick(&Outside, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_TRUE(C.Admin.OperationInProgress());
  EXPECT_EQ(OutsidePresses, 0);
  C.Admin.OnCanCancel = nullptr;
  C.Presses(C.A, {TXYPt{70, 70}});
  EXPECT_TRUE(C.M.nodeSel[0]);
}

TEST(GDEAdmin, SecondViewContinuesASelectWindowButCancelsAZoomWindow) {
  Canvas C;
  C.M.AddNode(TXYPt{50, 50});
  C.MarkBoth();
  C.Admin.SetSelectBy(sbRectangle);
  C.Presses(C.A, {TXYPt{30, 30}});
  C.Presses(C.B, {TXYPt{70, 70}});
  EXPECT_FALSE(C.Admin.OperationInProgress());
  EXPECT_TRUE(C.M.nodeSel[0]);

  const double sA = Scale(C.A), sB = Scale(C.B);
  C.Admin.SetZoomMoveKind(2);
  C.Admin.SetMode(0);
  C.Presses(C.A, {TXYPt{30, 30}});
  ASSERT_TRUE(C.Admin.OperationInProgress());
  EXPECT_EQ(C.Admin.OperationRoot(), &C.A.view);
  C.Presses(C.B, {TXYPt{70, 70}});
  EXPECT_FALSE(C.Admin.OperationInProgress());
  EXPECT_EQ(Scale(C.A), sA);
  EXPECT_EQ(Scale(C.B), sB);
  EXPECT_EQ(C.Admin.GetMode(), 0);  // a repeated zoom mode stays after a cancelled window
}

TEST(GDEAdmin, ZoomCommandsAndTheirSixteenStepHistory) {
  Canvas C;
  const double s0 = Scale(C.A);
  const TXYPt c0 = C.A.view.GetWorld()->GetCentre();
  for (int i = 0; i < 17; ++i) C.Admin.Zoom(nullptr, nullptr, 0);
  EXPECT_NEAR(Scale(C.A), s0 * std::pow(1.25, 17), 1e-9 * s0 * std::pow(1.25, 17));
  EXPECT_EQ(Scale(C.B), s0);  // only the active client
  for (int i = 0; i < 16; ++i) C.Admin.ZoomPrevious(nullptr);
  EXPECT_NEAR(Scale(C.A), s0 * 1.25, 1e-9 * s0);
  C.Admin.ZoomPrevious(nullptr);  // the first zoom's view was not kept
  EXPECT_NEAR(Scale(C.A), s0 * 1.25, 1e-9 * s0);
  EXPECT_NEAR(C.A.view.GetWorld()->GetCentre().X, c0.X, 1e-9);

  // Zoom in at a pressed point in view B: the active client A zooms about that point.
  C.Admin.SetMode(0);
  const TXYPt P{40, 30};
  const double sA = Scale(C.A);
  C.Presses(C.B, {P});
  EXPECT_NEAR(Scale(C.A), sA * 1.25, 1e-9 * sA);
  EXPECT_EQ(Scale(C.B), s0);
  EXPECT_EQ(C.Admin.GetMode(), 0);

  // A zoom window once: the window's centre goes to the view's centre, then selection returns.
  C.Admin.ResetMode();
  C.Admin.SetZoomMoveKind(2);
  C.Admin.SetMode(1);
  C.Presses(C.A, {TXYPt{20, 20}, TXYPt{60, 50}});
  const TXYPt c = C.A.view.GetWorld()->GetCentre();
  // The pressed points are pixel positions: within a pixel of the world points asked for.
  EXPECT_NEAR(c.X, 40, 0.5);
  EXPECT_NEAR(c.Y, 35, 0.5);
  EXPECT_EQ(C.Admin.GetMode(), 2);
  const TXYRect shown = NormalizeXYRect(C.A.view.GetWorld()->GetWorldRect());
  EXPECT_LE(shown.X1, 20.5);
  EXPECT_GE(shown.X2, 59.5);
  EXPECT_LE(shown.Y1, 20.5);
  EXPECT_GE(shown.Y2, 49.5);
}

TEST(GDEAdmin, DragMoveKeepsTheGrabbedPointUnderThePointerOnlyInRepeatedMode) {
  for (int mode : {0, 1}) {
    Canvas C;
    C.Admin.SetZoomMoveKind(3);
    C.Admin.SetMode(mode);
    const TXYPt c0 = C.A.view.GetWorld()->GetCentre();
    C.A.Move(TXYPt{50, 50});
    C.A.Send(QEvent::MouseButtonPress, TXYPt{50, 50}, Qt::LeftButton);
    EXPECT_EQ(C.Admin.Panning(), mode == 0);
    const TPoint to = C.A.Pixel(TXYPt{70, 60});
    const QPointF at(to.X, to.Y);
    QCursor::setPos(C.A.Viewer()->mapToGlobal(at.toPoint()));
    QMouseEvent move(QEvent::MouseMove, at, C.A.Viewer()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(C.A.Viewer(), &move);
    const TXYPt c1 = C.A.view.GetWorld()->GetCentre();
    if (mode == 0) {
      EXPECT_NEAR(c1.X, c0.X - 20, 1e-6);
      EXPECT_NEAR(c1.Y, c0.Y - 10, 1e-6);
    } else {
      EXPECT_EQ(c1, c0);
    }
    C.A.Send(QEvent::MouseButtonRelease, TXYPt{70, 60}, Qt::LeftButton);
    EXPECT_FALSE(C.Admin.Panning());
  }
}

TEST(GDEAdmin, CtrlHeldInvertsTheGridSnap) {
  Canvas C;
  C.M.schema.Grid().Frequency().SetXYPt(TXYPt{10, 10});
  C.M.schema.SetGridSnap(true);
  EXPECT_TRUE(C.Admin.GridSnapActive());
  C.Admin.SetModeProperties(
      EntryModeProperties(0, ccNone, SnapHandlerOf<TCustomGDEAdmin, &TCustomGDEAdmin::SnapToGrid>(&C.Admin)));
  C.A.Move(TXYPt{23, 38});
  EXPECT_EQ(C.A.view.Location().Pt, (TXYPt{20, 40}));
  EXPECT_EQ(C.B.view.Location().Pt, (TXYPt{20, 40}));  // every view shows the snapped point

  // Through the window system, as a real key reaches the application and its key state.
  QWindow* Window = C.A.view.window()->windowHandle();
  ASSERT_NE(Window, nullptr);
  QTest::keyPress(Window, Qt::Key_Control, Qt::ControlModifier);
  // The key state is polled; a loaded machine may poll it late.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !C.Admin.GridSnapActive(); }, 60000));
  C.A.Move(TXYPt{24, 37});
  EXPECT_EQ(C.A.view.Location().Pt, (TXYPt{24, 37}));
  // The pointer moves queued by the move above carry the key state of their moment: they are
  // delivered (all that are queued, however long the machine took) before the key goes up.
  QCoreApplication::processEvents();
  QTest::keyRelease(Window, Qt::Key_Control, Qt::NoModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return C.Admin.GridSnapActive(); }, 60000));
  C.M.schema.SetGridSnap(false);
  EXPECT_FALSE(C.Admin.GridSnapActive());
}

TEST(GDEAdmin, OwnLayersAroundTheSchemaAndWhatEachViewShows) {
  Canvas C;
  ASSERT_EQ(C.Admin.GetLayerCount(), 5);
  // Layer numbering with two schema layers: 0 grid behind, 1-2 schema, 3 grid in front, 4 rubber.
  const std::int32_t own[] = {0, -1, -1, 1, 2};
  const std::int32_t sch[] = {-1, 0, 1, -1, -1};
  for (std::int32_t L = 0; L < 5; ++L) {
    EXPECT_EQ(C.Admin.AdminLayerToOwnLayer(L), own[L]) << L;
    EXPECT_EQ(C.Admin.AdminLayerToSchemaLayer(L), sch[L]) << L;
  }
  EXPECT_EQ(C.Admin.OwnLayerToAdminLayer(2), 4);
  EXPECT_EQ(C.Admin.GetItemCount(4), 2);
  EXPECT_EQ(C.Admin.GetLayerAttributes(4), laXOR | laVisible);

  C.M.schema.SetGridShow(true);
  C.M.schema.GridPrint = true;
  EXPECT_EQ(C.Admin.GetLayerAttributes(0), laInfinite | laVisible | laPrintable);
  EXPECT_EQ(C.Admin.GetLayerAttributes(3), laInfinite);
  C.M.schema.SetGridInFront(true);
  EXPECT_EQ(C.Admin.GetLayerAttributes(0), laInfinite);
  EXPECT_EQ(C.Admin.GetLayerAttributes(3), laInfinite | laVisible | laPrintable);
  // A view shows the grid only when its client wants it too.
  EXPECT_EQ(C.A.client.GetLayerAttributes(3), laInfinite | laPrintable);
  C.A.client.SetGridShow(true);
  EXPECT_EQ(C.A.client.GetLayerAttributes(3), laInfinite | laVisible | laPrintable);

  // A view that takes no entry shows the no-entry cursor in add mode.
  C.Admin.SetMode(3);
  C.B.client.SetCanEntry(false);
  EXPECT_EQ(C.B.view.CursorId(), 16416);
  EXPECT_NE(C.A.view.CursorId(), 16416);
  C.Admin.SetMode(2);
  EXPECT_EQ(C.B.view.CursorId(), 16384);
}

TEST(GDEAdmin, OperationBracketsAndMachineBracketsRaiseOnMisuse) {
  Canvas C;
  try {
    C.Admin.EndOperation();
    ADD_FAILURE();
  } catch (const EGDEException& E) {
    EXPECT_STREQ(E.what(), "Calling EndOperation when none operation is in progress");
  }
  C.Admin.BeginOperation(0, nullptr);
  try {
    C.Admin.BeginOperation(1, nullptr);
    ADD_FAILURE();
  } catch (const EGDEException& E) {
    EXPECT_STREQ(E.what(), "Calling BeginOperation when other operation is in progress");
  }
  C.Admin.EndOperation();
  C.MarkBoth();  // select by point: the window machine has begun
  try {
    C.Admin.WindowMachine().BeginEnter();
    ADD_FAILURE();
  } catch (const EGDEException& E) {
    EXPECT_STREQ(E.what(), "TGDEEntryWindow.BeginEnter: Condition(Progress)");
  }
}

TEST(GDEAdmin, CursorsEnterTheTableAtUnitStart) {
  TGDEAdmin Admin;
  for (int id : {16384, 16385, 16386, 16387, 16388, 16400, 16401, 16402, 16403, 16404, 16416})
    EXPECT_TRUE(HasCursorEntry(id)) << id;
  EXPECT_NE(CursorEntry(16400).pixmap().toImage(), CursorEntry(16401).pixmap().toImage());
}

TEST(GDEAdmin, GridIsDrawnOnlyInViewsThatWantIt) {
  Canvas C;
  C.M.AddNode(TXYPt{50, 50});
  C.M.schema.Grid().Frequency().SetXYPt(TXYPt{10, 10});
  C.M.schema.SetGridColor(clBlack);
  C.A.client.SetGridShow(true);
  C.M.schema.SetGridShow(true);
  const QImage a = C.A.Screen(), b = C.B.Screen();
  if (const char* dir = std::getenv("VELT_TEST_PNG_DIR")) a.save(QDir(dir).filePath("gde_grid.png"));
  int aDots = 0, bDots = 0;
  for (int i = 1; i <= 10; ++i) {
    const TPoint p = C.A.Pixel(TXYPt{10.0 * i, 20});  // grid nodes away from the node
    aDots += QColor(a.pixel(p.X, p.Y)) == QColor(Qt::black);
    bDots += QColor(b.pixel(p.X, p.Y)) == QColor(Qt::black);
  }
  EXPECT_EQ(aDots, 10);
  EXPECT_EQ(bDots, 0);
  // Between the nodes there is paper.
  const TPoint mid = C.A.Pixel(TXYPt{15, 25});
  EXPECT_NE(QColor(a.pixel(mid.X, mid.Y)), QColor(Qt::black));
}

TEST(GDEAdmin, SelectAllActsOnMarkedLayersAndSelectEveryOnAllSelectable) {
  Canvas C;
  C.M.AddNode(TXYPt{50, 50});
  C.M.AddNode(TXYPt{60, 50});
  C.M.AddLine(TXYPt{20, 50}, TXYPt{90, 50});
  C.Admin.SelectAll(saSelect);  // nothing marked: nothing happens, nobody is told
  EXPECT_EQ(C.Before + C.After, 0);
  C.M.nodeLayer->SetMarked(true);
  C.Admin.SelectAll(saSelect);
  EXPECT_EQ(C.M.nodeSel, (std::vector<bool>{true, true}));
  EXPECT_EQ(C.M.lineSel, std::vector<bool>{false});
  EXPECT_EQ(C.Before, 1);
  EXPECT_EQ(C.After, 1);
  C.Admin.SelectEvery(saInvert);
  EXPECT_EQ(C.M.nodeSel, (std::vector<bool>{false, false}));
  EXPECT_EQ(C.M.lineSel, std::vector<bool>{true});
  EXPECT_EQ(C.Before, 2);
}

namespace {

// An add machine of the node layer as a program module would register it.
struct FakeNodeMachine : TGDEEntry {
  using TGDEEntry::TGDEEntry;
  static inline std::vector<std::string> Log;
  bool Active() override { return Progress(); }
  void BeginEnter() override {
    TGDEEntry::BeginEnter();
    Log.push_back("begin");
  }
  void EndEnter() override {
    TGDEEntry::EndEnter();
    Log.push_back("end");
  }
  bool Cancel() override {
    Log.push_back("cancel");
    return true;
  }
  bool MouseDown(TSchemaControl* Root, TMouseButton, TXYPt, TShiftState) override {
    Log.push_back("down");
    if (!Admin()->OperationInProgress()) Admin()->BeginOperation(1, Root);
    return true;
  }
};

}  // namespace

TEST(GDEAdmin, EntryModesStartTheMachineOfTheActiveLayer) {
  RegisterGDEEntryMachine(esNode, [](TCustomGDEAdmin* A) { return std::make_unique<FakeNodeMachine>(A); });
  {
    Canvas C;
    FakeNodeMachine::Log.clear();
    std::vector<std::int32_t> Setups;
    C.Admin.OnSetupMode = [&](TCustomGDEAdmin*, const TGDEModeInfo& I, bool) { Setups.push_back(I.Mode); };
    C.Admin.SetHoldsWorldWhileEntering(true);
    C.Admin.SetMode(3);  // the node layer is active
    EXPECT_EQ(FakeNodeMachine::Log, std::vector<std::string>{"begin"});
    C.A.Click(TXYPt{30, 30});
    EXPECT_TRUE(C.Admin.OperationInProgress());
    // The item being entered holds both views in their drag state, since it may go on in either.
    QCoreApplication::processEvents();
    EXPECT_TRUE(C.A.view.GetWorld()->Simplified());
    EXPECT_TRUE(C.B.view.GetWorld()->Simplified());
    // Esc: the machine cancels and asks to leave the mode; selection follows.
    QTest::keyClick(&C.A.view, Qt::Key_Escape);
    EXPECT_FALSE(C.Admin.OperationInProgress());
    QCoreApplication::processEvents();
    EXPECT_FALSE(C.A.view.GetWorld()->Simplified());
    EXPECT_FALSE(C.B.view.GetWorld()->Simplified());
    EXPECT_EQ(FakeNodeMachine::Log, (std::vector<std::string>{"begin", "down", "cancel", "end"}));
    EXPECT_EQ(C.Admin.GetMode(), 2);
    // The line layer has no machine here: its mode starts nothing.
    C.M.lineLayer->Activate();
    C.Admin.SetMode(3);
    C.M.nodeLayer->Activate();  // the node layer's machine takes over
    EXPECT_EQ(FakeNodeMachine::Log.back(), "begin");
    C.Admin.SetMode(2);
    EXPECT_EQ(FakeNodeMachine::Log.back(), "end");
    EXPECT_EQ(Setups, (std::vector<std::int32_t>{3, 2, 3, 3, 2}));
  }
  RegisterGDEEntryMachine(esNode, nullptr);
}
