// The entry machines driven by recorded event sequences on a view of the small model (a node
// layer and a linked line layer): lines, nodes, surfaces, arcs, circles and polylines, cancelling
// a half-entered figure, and the hand-over of the finished item to the active layer. Geometry is
// checked against values worked out by hand.

#include "GDETestModel.h"

#include "GDEEntryAdd.h"
#include "GDEEntryArc.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>

#include <cmath>
#include <vector>

using namespace velt;

namespace {

// The machines are made for administrators created while registered; the other tests of this
// program expect an administrator without them.
struct Registered {
  Registered() { RegisterGDEEntryMachines(); }
  ~Registered() {
    for (std::int32_t S = esUser; S < esCount; ++S) RegisterGDEEntryMachine(S, nullptr);
  }
};

struct Added {
  TItemAddInfo Info;
  std::vector<TPolyAddInfoSegment> Segments;
  std::vector<std::int32_t> Items;
};

struct Canvas {
  Registered reg;
  test::Model M;
  TGDEAdmin Admin;
  test::ClientView V{Admin};
  std::vector<Added> Adds, Progress;
  std::vector<std::pair<std::int32_t, bool>> Marks;

  Canvas() {
    Admin.SetGDESchema(&M.schema);
    Admin.SetActiveClient(&V.client);
    V.client.ReinitializeWorld(V.view.GetWorld());
    M.schema.Grid().Frequency().SetXYPt(TXYPt{1, 1});
    // The node layer reports its nodes' exact positions, which the pointer only approaches.
    M.nodeLayer->OnGetItemInfo = [this](TCustomGDESchemaLayer*, TGetItemInfo& I) {
      if (I.Kind == 1) I.Pt = M.nodes[static_cast<std::size_t>(I.Item)];
    };
    // Three picked lines close a region.
    M.lineLayer->OnGetItemInfo = [](TCustomGDESchemaLayer*, TGetItemInfo& I) {
      if (I.Kind == 2) I.Closed = I.Lines->size() == 3;
    };
    M.lineLayer->OnItemMark = [this](TCustomGDESchemaLayer*, std::int32_t I, bool On) { Marks.push_back({I, On}); };
    for (auto* L : {M.nodeLayer, M.lineLayer}) {
      L->OnItemAdd = [this](TCustomGDESchemaLayer*, const TItemAddInfo& I) { Adds.push_back(Copy(I)); };
      L->OnItemProgress = [this](TCustomGDESchemaLayer*, const TItemAddInfo& I) { Progress.push_back(Copy(I)); };
    }
  }
  static Added Copy(const TItemAddInfo& I) {
    Added A{I, {}, {}};
    if (I.Segments) A.Segments.assign(I.Segments, I.Segments + I.Count);
    if (I.Items) A.Items.assign(I.Items, I.Items + I.Count);
    A.Info.Segments = nullptr, A.Info.Items = nullptr;
    return A;
  }
  void EnterLines(TEntryLinieKind Kind, TEntryLinieMethod Method = lmSelectAndAdd, std::int32_t Mode = 3) {
    M.lineLayer->Activate();
    Admin.SetEntryLinieMethod(Method);
    Admin.SetEntryLinieKind(Kind);
    Admin.SetMode(Mode);
  }
  void Press(TXYPt P) {
    V.Move(P);
    V.Send(QEvent::MouseButtonPress, P, Qt::LeftButton);
    V.Send(QEvent::MouseButtonRelease, P, Qt::LeftButton);
  }
  void Escape() { QTest::keyClick(&V.view, Qt::Key_Escape); }
  std::int32_t Cross() const { return Admin.ModeProps().CrossCursor; }
  template <class T>
  T* Machine(std::int32_t Slot) {
    return dynamic_cast<T*>(Admin.EntryMachine(Slot));
  }
};

void ExpectPt(TXYPt Got, TXYPt Want, double Tol = 1e-9) {
  EXPECT_NEAR(Got.X, Want.X, Tol);
  EXPECT_NEAR(Got.Y, Want.Y, Tol);
}

}  // namespace

TEST(GDEEntryLine, StartsOnANodeAtItsExactPositionAndEndsOnEmptyCanvas) {
  Canvas C;
  C.M.AddNode(TXYPt{40.4, 39.7});
  C.EnterLines(lkLine);
  C.V.Move(TXYPt{150, 120});
  const QImage Before = C.V.Screen();
  C.Press(TXYPt{41, 40});  // within the node's reach
  EXPECT_EQ(C.Machine<TGDEEntryAddLine>(esLine)->State(), 1);
  EXPECT_TRUE(C.Admin.OperationInProgress());
  C.V.Move(TXYPt{100, 60});
  EXPECT_NE(C.V.Screen(), Before);  // the rubber line shows
  C.Press(TXYPt{120, 80});
  ASSERT_EQ(C.Adds.size(), 1u);
  const TItemAddInfo& I = C.Adds[0].Info;
  EXPECT_EQ(I.Kind, 1);
  EXPECT_EQ(I.Start.Kind, 0);
  ExpectPt(I.Start.Pt, TXYPt{40.4, 39.7});
  EXPECT_EQ(I.Start.Layer, 0);
  EXPECT_EQ(I.Start.Item, 0);
  EXPECT_EQ(I.End.Kind, 1);
  ExpectPt(I.End.Pt, TXYPt{120, 80});
  EXPECT_EQ(I.End.Layer, -1);
  EXPECT_FALSE(C.Admin.OperationInProgress());
  EXPECT_EQ(C.Admin.GetMode(), 3);  // entry repeats
  C.V.Move(TXYPt{150, 120});
  EXPECT_EQ(C.V.Screen(), Before);  // no rubber left behind
}

TEST(GDEEntryLine, SelectOnlyWithoutANodeDoesNothing) {
  Canvas C;
  C.M.AddNode(TXYPt{40, 40});
  C.EnterLines(lkLine, lmSelectOnly);
  C.V.Move(TXYPt{100, 100});
  EXPECT_EQ(C.Cross(), ccEntryLine1NA);
  EXPECT_FALSE(C.Admin.ModeProps().SnapHandler);
  C.Press(TXYPt{100, 100});
  EXPECT_EQ(C.Machine<TGDEEntryAddLine>(esLine)->State(), 0);
  EXPECT_FALSE(C.Admin.OperationInProgress());
  // Over the node the press picks it.
  C.V.Move(TXYPt{40, 41});
  EXPECT_EQ(C.Cross(), ccEntryLine1Select);
  C.Press(TXYPt{40, 41});
  EXPECT_EQ(C.Machine<TGDEEntryAddLine>(esLine)->State(), 1);
  C.V.Move(TXYPt{100, 100});
  EXPECT_EQ(C.Cross(), ccEntryLine2NA);
  C.Press(TXYPt{100, 100});
  EXPECT_TRUE(C.Adds.empty());
}

TEST(GDEEntryLine, CancelErasesTheHalfEnteredLineAndSingleEntryReturnsToSelection) {
  Canvas C;
  C.EnterLines(lkLine, lmAddOnly);
  C.V.Move(TXYPt{30, 30});
  const QImage Before = C.V.Screen();
  C.Press(TXYPt{30, 30});
  C.V.Move(TXYPt{160, 110});
  ASSERT_NE(C.V.Screen(), Before);
  C.Escape();
  EXPECT_EQ(C.Machine<TGDEEntryAddLine>(esLine)->State(), 0);
  EXPECT_FALSE(C.Admin.OperationInProgress());
  EXPECT_EQ(C.Admin.GetMode(), 3);  // repeated entry stays
  C.V.Move(TXYPt{30, 30});  // the cross-hair back where it was
  EXPECT_EQ(C.V.Screen(), Before);

  // In the single-entry mode a cancel leaves the mode, and so does one added line.
  C.Admin.SetMode(4);
  C.Press(TXYPt{30, 30});
  C.Escape();
  EXPECT_EQ(C.Admin.GetMode(), 2);
  C.Admin.SetMode(4);
  C.Press(TXYPt{30, 30});
  C.Press(TXYPt{60, 30});
  EXPECT_EQ(C.Adds.size(), 1u);
  EXPECT_EQ(C.Admin.GetMode(), 2);
}

// When the window asks for it, the view is held in its drag state from the first press of a line
// until the line is finished, cancelled or its mode left: a layer that leaves its fill out then
// shows its quick figure, and after the end the whole figure is back with no rubber line left
// behind. A window that does not ask keeps the whole figure throughout.
TEST(GDEEntryLine, TheViewShowsItsQuickFigureWhileALineIsBeingEntered) {
  enum End { Finished, Escaped, ModeLeft, NotAsked };
  for (const End end : {Finished, Escaped, ModeLeft, NotAsked}) {
    SCOPED_TRACE(static_cast<int>(end));
    Canvas C;
    EXPECT_FALSE(C.Admin.HoldsWorldWhileEntering());
    C.Admin.SetHoldsWorldWhileEntering(end != NotAsked);
    C.M.AddNode(TXYPt{150, 40});
    const auto full = C.M.nodeLayer->OnItemDraw;
    C.M.nodeLayer->OnItemDraw = [full](TCustomGDESchemaLayer* S, TWorld* W, std::int32_t I, const TXYRect& R) {
      if (!W->Simplified()) full(S, W, I, R);
    };
    TWorld* world = C.V.view.GetWorld();
    // The held state follows the entry once the input event is handled.
    const auto screen = [&] {
      QCoreApplication::processEvents();
      return C.V.Screen();
    };
    const auto nodeFilled = [&](const QImage& Shot) {
      const TPoint p = C.V.Pixel(TXYPt{150, 40});
      return Shot.pixelColor(p.X, p.Y) == QColor(Qt::blue);
    };
    C.EnterLines(lkLine, lmAddOnly);
    C.V.Move(TXYPt{30, 30});
    const QImage before = screen();
    ASSERT_TRUE(nodeFilled(before));
    C.Press(TXYPt{30, 30});
    C.V.Move(TXYPt{100, 90});
    const QImage during = screen();
    EXPECT_EQ(world->Simplified(), end != NotAsked);
    EXPECT_EQ(nodeFilled(during), end == NotAsked);
    C.V.Move(TXYPt{110, 100});  // the rubber follows over the repainted view
    switch (end) {
      case Finished:
      case NotAsked:
        C.Press(TXYPt{110, 100});
        EXPECT_EQ(C.Adds.size(), 1u);
        break;
      case Escaped:
        C.Escape();
        break;
      case ModeLeft:
        C.Admin.SetMode(2);
        break;
    }
    EXPECT_FALSE(C.Admin.OperationInProgress());
    C.V.Move(TXYPt{30, 30});
    const QImage after = screen();
    EXPECT_FALSE(world->Simplified());
    EXPECT_TRUE(nodeFilled(after));
    // The selection mode's pointer looks otherwise: there only the rubber's middle is compared.
    const TPoint middle = C.V.Pixel(TXYPt{70, 65});
    if (end == ModeLeft)
      EXPECT_EQ(after.pixel(middle.X, middle.Y), before.pixel(middle.X, middle.Y));
    else
      EXPECT_EQ(after, before);
    // The half-entered line is gone for good: back in the mode, two presses make a new line.
    C.Admin.SetMode(3);
    C.Press(TXYPt{40, 40});
    C.Press(TXYPt{90, 40});
    ASSERT_FALSE(C.Adds.empty());
    ExpectPt(C.Adds.back().Info.Start.Pt, TXYPt{40, 40});
    ExpectPt(C.Adds.back().Info.End.Pt, TXYPt{90, 40});
  }
}

TEST(GDEEntryNode, PlacesByMethod) {
  Canvas C;
  C.M.AddLine(TXYPt{20, 50}, TXYPt{180, 50});
  C.M.nodeLayer->SetLink(1);
  C.M.nodeLayer->Activate();
  C.Admin.SetEntryNodeMethod(nmRelativeOnly);
  C.Admin.SetMode(3);
  C.V.Move(TXYPt{100, 100});
  EXPECT_EQ(C.Cross(), ccEntryNodeNA);
  C.Press(TXYPt{100, 100});  // away from every line
  EXPECT_TRUE(C.Adds.empty());
  C.Press(TXYPt{100, 51});
  ASSERT_EQ(C.Adds.size(), 1u);
  EXPECT_EQ(C.Adds[0].Info.Method, 1);
  EXPECT_EQ(C.Adds[0].Info.Layer, 1);
  EXPECT_EQ(C.Adds[0].Info.Item, 0);
  ExpectPt(C.Adds[0].Info.Pt, TXYPt{100, 51});  // the press point, not moved onto the line
  C.Admin.SetEntryNodeMethod(nmAbsoluteOnly);
  C.Press(TXYPt{100, 51});
  ASSERT_EQ(C.Adds.size(), 2u);
  EXPECT_EQ(C.Adds[1].Info.Method, 0);
  EXPECT_EQ(C.Cross(), ccEntryNodeAbs);
}

TEST(GDEEntrySurface, ThreeClosedLinesMakeOneSurfaceAndAreUnmarked) {
  Canvas C;
  C.M.AddLine(TXYPt{40, 30}, TXYPt{160, 30});
  C.M.AddLine(TXYPt{160, 30}, TXYPt{100, 120});
  C.M.AddLine(TXYPt{100, 120}, TXYPt{40, 30});
  TCustomGDESchemaLayer* Surfaces = C.M.schema.Layers().AddLayer();
  Surfaces->SetItemClass(icSurfaces);
  Surfaces->SetLink(1);
  Surfaces->OnItemAdd = [&C](TCustomGDESchemaLayer*, const TItemAddInfo& I) { C.Adds.push_back(Canvas::Copy(I)); };
  Surfaces->Activate();
  C.Admin.SetMode(3);
  C.V.Move(TXYPt{100, 80});
  EXPECT_EQ(C.Cross(), ccEntrySurfaceNA);
  C.Press(TXYPt{100, 80});  // no line: nothing
  EXPECT_TRUE(C.Marks.empty());
  C.Press(TXYPt{100, 31});
  EXPECT_EQ(C.Cross(), ccEntrySurfaceOK);
  EXPECT_TRUE(C.Admin.OperationInProgress());
  C.Press(TXYPt{100, 31});  // picked twice: unmarked and out of the list again
  EXPECT_FALSE(C.Admin.OperationInProgress());
  EXPECT_TRUE(C.Machine<TGDEEntryAddSurface>(esSurface)->Picked().empty());
  C.Press(TXYPt{100, 31});
  C.Press(TXYPt{130, 75});
  EXPECT_TRUE(C.Adds.empty());
  C.Press(TXYPt{70, 75});
  ASSERT_EQ(C.Adds.size(), 1u);
  EXPECT_EQ(C.Adds[0].Info.Kind, 5);
  EXPECT_EQ(C.Adds[0].Info.Layer, 1);
  EXPECT_EQ(C.Adds[0].Items, (std::vector<std::int32_t>{0, 1, 2}));
  const std::vector<std::pair<std::int32_t, bool>> Marks{{0, true}, {0, false}, {0, true}, {1, true},
                                                         {2, true}, {0, false}, {1, false}, {2, false}};
  EXPECT_EQ(C.Marks, Marks);
  EXPECT_FALSE(C.Admin.OperationInProgress());
}

// --- Arcs ------------------------------------------------------------------------------------------------

TEST(GDEEntryArc, ThirdPointGivesTheCircleThroughAllThreeAndCollinearIsInvalid) {
  Canvas C;
  C.EnterLines(lkArc, lmAddOnly);
  C.V.Move(TXYPt{10, 140});
  const QImage Before = C.V.Screen();
  C.Press(TXYPt{60, 75});
  C.Press(TXYPt{140, 75});
  auto* A = C.Machine<TGDEEntryAddArc>(esArc);
  EXPECT_EQ(A->State(), 2);
  C.Press(TXYPt{180, 75});  // on the chord's line
  EXPECT_FALSE(A->Valid());
  EXPECT_EQ(C.Cross(), ccEntryArc3PtNA);
  EXPECT_EQ(A->State(), 2);
  EXPECT_TRUE(C.Adds.empty());
  C.V.Move(TXYPt{100, 35});
  EXPECT_TRUE(A->Valid());
  EXPECT_EQ(C.Cross(), ccEntryArc3PtOK);
  ASSERT_NE(C.V.Screen(), Before);
  // Cancelled here, the screen is as it was before the first press.
  C.V.Move(TXYPt{10, 140});
  C.Escape();
  EXPECT_EQ(A->State(), 0);
  EXPECT_EQ(C.V.Screen(), Before);

  C.Press(TXYPt{60, 75});
  C.Press(TXYPt{140, 75});
  C.Press(TXYPt{100, 35});
  ASSERT_EQ(C.Adds.size(), 1u);
  const TItemAddInfo& I = C.Adds[0].Info;
  EXPECT_EQ(I.Kind, 2);
  // The perpendicular bisector of the chord is x = 100; (100, 35) is 40 from (100, 75), as the ends.
  ExpectPt(I.Centre, TXYPt{100, 75}, 1e-9);
  EXPECT_NEAR(I.Radius, 40, 1e-9);
  EXPECT_EQ(I.Positive, 1);  // the third point lies right of start -> end
  EXPECT_EQ(I.Using, 0);
  ExpectPt(I.Param, TXYPt{100, 35});
  C.V.Move(TXYPt{10, 140});
  EXPECT_EQ(C.V.Screen(), Before);
}

TEST(GDEEntryArc, AngleSnapsToWholeStepsAndStaysShortOfAFullCircle) {
  // Chord 60 from (70, 60) to (130, 60); a counter-clockwise arc of sweep T below 180 has its
  // centre left of the chord at 30 / tan(T/2): T = 90 puts it at (100, 90), radius 30·√2. The
  // pointer at (100, 89) means 2·atan(30/29) = 91.97°.
  Canvas C;
  C.EnterLines(lkArc, lmAddOnly);
  C.Admin.SetEntryArcUsing(auAngle);
  std::vector<TStatusInfo> Status;
  C.Admin.OnStatusInfo = [&Status](TCustomGDEAdmin*, const TStatusInfo& S) { Status.push_back(S); };
  C.Press(TXYPt{70, 60});
  C.Press(TXYPt{130, 60});
  C.M.schema.SetGridSnap(true);
  ASSERT_TRUE(C.Admin.GridSnapActive());
  C.V.Move(TXYPt{100, 89});
  auto* A = C.Machine<TGDEEntryAddArc>(esArc);
  EXPECT_TRUE(A->Valid());
  EXPECT_NEAR(A->ArcInfo().ParamValue(), 90, 1e-6);
  ASSERT_FALSE(Status.empty());
  EXPECT_EQ(Status.back().Info, 5);
  EXPECT_NEAR(Status.back().Value, 90, 1e-6);
  C.Press(TXYPt{100, 89});
  ASSERT_EQ(C.Adds.size(), 1u);
  ExpectPt(C.Adds[0].Info.Centre, TXYPt{100, 90}, 1e-6);
  EXPECT_NEAR(C.Adds[0].Info.Radius, 30 * std::sqrt(2.0), 1e-6);
  EXPECT_EQ(C.Adds[0].Info.Using, 4);

  // Chord 2 from (100, 140) to (102, 140); the pointer 115 away on the bulge side means
  // 360 - 2·atan(1/115) = 359.0°, which would snap to the full circle: one step back, 355°.
  C.M.schema.SetGridSnap(false);
  C.Press(TXYPt{100, 140});
  C.Press(TXYPt{102, 140});
  C.M.schema.SetGridSnap(true);
  C.V.Move(TXYPt{101, 25});
  EXPECT_TRUE(A->Valid());
  EXPECT_NEAR(A->ArcInfo().ParamValue(), 355, 1e-6);
  EXPECT_EQ(C.Cross(), ccEntryArc3AngleOK);
}

TEST(GDEEntryArc, RadiusWithinTheToleranceOfItsLimitIsValidAndClamped) {
  // The centre candidate lies on the bisector at the pointer's distance from the chord: with the
  // half chord 30, a pointer sqrt(R² - 900) from it gives the radius R.
  Canvas C;
  C.EnterLines(lkArc, lmAddOnly);
  C.Admin.SetEntryArcUsing(auRadius);
  C.Press(TXYPt{70, 60});
  C.Press(TXYPt{130, 60});
  auto* A = C.Machine<TGDEEntryAddArc>(esArc);
  struct Case {
    double R;
    bool Valid;
  };
  for (const Case K : {Case{1000.0000005, true}, Case{1000.01, false}, Case{50, true}}) {
    SCOPED_TRACE(K.R);
    const double D = std::sqrt(K.R * K.R - 900);
    A->MouseMove(&C.V.view, {}, TXYPt{100, 60 + D});
    EXPECT_EQ(A->Valid(), K.Valid);
    if (K.Valid) {
      EXPECT_NEAR(A->ArcInfo().ParamValue(), std::min(K.R, 1000.0), 1e-9);
      EXPECT_NEAR(A->ArcInfo().Radius, K.R, 1e-6);
      ExpectPt(A->ArcInfo().Centre, TXYPt{100, 60 + D}, 1e-6);
    }
  }
  EXPECT_EQ(C.Cross(), ccEntryArc3RadiusOK);
}

// --- Circles ---------------------------------------------------------------------------------------------

TEST(GDEEntryCircle, RadiusJustAboveTheMaximumShowsOkButThePressDoesNothing) {
  Canvas C;
  C.EnterLines(lkCircle, lmAddOnly);
  GDEEntrySnapSetting(&C.Admin, 2).SetMax(50);
  C.Press(TXYPt{100, 75});
  auto* M = C.Machine<TGDEEntryAddCircle>(esCircle);
  ASSERT_EQ(M->State(), 1);
  M->MouseMove(&C.V.view, {}, TXYPt{150.0000005, 75});
  EXPECT_TRUE(M->Valid());
  EXPECT_EQ(C.Cross(), ccEntryCircleROK);
  M->MouseDown(&C.V.view, Qt::LeftButton, TXYPt{150.0000005, 75}, {});
  EXPECT_EQ(M->State(), 1);
  EXPECT_TRUE(C.Adds.empty());
  M->MouseMove(&C.V.view, {}, TXYPt{100, 125});
  M->MouseDown(&C.V.view, Qt::LeftButton, TXYPt{100, 125}, {});
  ASSERT_EQ(C.Adds.size(), 1u);
  EXPECT_EQ(C.Adds[0].Info.Kind, 3);
  ExpectPt(C.Adds[0].Info.CircleCentre.Pt, TXYPt{100, 75});
  EXPECT_DOUBLE_EQ(C.Adds[0].Info.Radius, 50);
  EXPECT_EQ(C.Adds[0].Info.Positive, 1);
}

TEST(GDEEntryCircle, ThreePointsCollinearStayInTheThirdPointState) {
  Canvas C;
  C.EnterLines(lkCircle, lmAddOnly);
  C.Admin.SetEntryCircleUsing(cuThreePoints);
  C.V.Move(TXYPt{10, 140});
  const QImage Before = C.V.Screen();
  C.Press(TXYPt{40, 40});
  C.Press(TXYPt{80, 40});
  C.Press(TXYPt{120, 40});
  auto* M = C.Machine<TGDEEntryAddCircle>(esCircle);
  EXPECT_EQ(M->State(), 2);
  EXPECT_TRUE(C.Adds.empty());
  // Bisectors x = 60 and y = 60 meet at (60, 60); radius √(20² + 20²).
  C.Press(TXYPt{80, 80});
  ASSERT_EQ(C.Adds.size(), 1u);
  ExpectPt(C.Adds[0].Info.CircleCentre.Pt, TXYPt{60, 60}, 1e-9);
  EXPECT_NEAR(C.Adds[0].Info.Radius, std::sqrt(800.0), 1e-9);
  EXPECT_EQ(M->State(), 0);
  C.V.Move(TXYPt{10, 140});
  EXPECT_EQ(C.V.Screen(), Before);
}

// --- Polylines -------------------------------------------------------------------------------------------

TEST(GDEEntryPoly, PolygonOfThreeVerticesByFourPresses) {
  Canvas C;
  C.EnterLines(lkPoly, lmAddOnly);
  C.Admin.SetEntryPolyClosed(true);
  C.Press(TXYPt{40, 40});
  C.Press(TXYPt{120, 40});
  C.Press(TXYPt{80, 100});
  EXPECT_FALSE(C.Machine<TGDEEntryAddPoly>(esPoly)->CanClose());
  C.V.Move(TXYPt{41, 41});
  EXPECT_TRUE(C.Machine<TGDEEntryAddPoly>(esPoly)->CanClose());
  EXPECT_EQ(C.Cross(), ccEntryPolygonLine);
  C.Press(TXYPt{41, 41});
  ASSERT_EQ(C.Adds.size(), 1u);
  const Added& A = C.Adds[0];
  EXPECT_EQ(A.Info.Kind, 4);
  EXPECT_EQ(A.Info.Closed, 1);
  ASSERT_EQ(A.Info.Count, 3);
  ExpectPt(A.Segments[0].Vertex.Pt, TXYPt{40, 40});
  ExpectPt(A.Segments[1].Vertex.Pt, TXYPt{120, 40});
  ExpectPt(A.Segments[2].Vertex.Pt, TXYPt{80, 100});
  for (const auto& S : A.Segments) EXPECT_EQ(S.SegmentKind, 0);
  ASSERT_EQ(C.Progress.size(), 3u);
  for (int I = 0; I < 3; ++I) EXPECT_EQ(C.Progress[static_cast<std::size_t>(I)].Info.Count, I + 1);
  EXPECT_FALSE(C.Admin.OperationInProgress());
  EXPECT_EQ(C.Machine<TGDEEntryAddPoly>(esPoly)->Count(), 0);
}

TEST(GDEEntryPoly, ArcSegmentsContinueTangentially) {
  // The first arc is the counter-clockwise half circle from (40, 75) to (80, 75) about (60, 75); it
  // arrives at (80, 75) heading +y, so the next arc to (120, 75) starts heading +y: its centre is
  // on y = 75 and on the chord's bisector x = 100, and it turns clockwise.
  Canvas C;
  C.EnterLines(lkPoly, lmAddOnly);
  C.Admin.SetEntryPolySegments(psArc);
  C.V.Move(TXYPt{10, 140});
  const QImage Before = C.V.Screen();
  C.Press(TXYPt{40, 75});
  C.Press(TXYPt{80, 75});
  C.Press(TXYPt{120, 75});
  C.Press(TXYPt{120, 75});  // a press on the last vertex ends the open polyline
  ASSERT_EQ(C.Adds.size(), 1u);
  const Added& A = C.Adds[0];
  EXPECT_EQ(A.Info.Closed, 0);
  ASSERT_EQ(A.Info.Count, 4);
  EXPECT_EQ(A.Segments[0].SegmentKind, 1);
  ExpectPt(A.Segments[0].Centre, TXYPt{60, 75}, 1e-9);
  EXPECT_NEAR(A.Segments[0].Radius, 20, 1e-9);
  EXPECT_EQ(A.Segments[0].Positive, 1);
  ExpectPt(A.Segments[1].Centre, TXYPt{100, 75}, 1e-9);
  EXPECT_NEAR(A.Segments[1].Radius, 20, 1e-9);
  EXPECT_EQ(A.Segments[1].Positive, 0);
  C.V.Move(TXYPt{10, 140});
  EXPECT_EQ(C.V.Screen(), Before);
}

TEST(GDEEntryPoly, ShiftTurnsTheRubberSegmentIntoAnArcAndCancelErasesIt) {
  Canvas C;
  C.EnterLines(lkPoly, lmAddOnly);
  C.Admin.SetEntryPolySegments(psBoth);
  C.V.Move(TXYPt{10, 140});
  const QImage Before = C.V.Screen();
  C.Press(TXYPt{40, 75});
  C.Press(TXYPt{80, 40});
  C.V.Move(TXYPt{120, 75});
  auto* P = C.Machine<TGDEEntryAddPoly>(esPoly);
  EXPECT_EQ(P->SegmentKind(), 0);
  EXPECT_EQ(C.Cross(), ccEntryPolySegLineAdd);
  QWindow* Window = C.V.view.window()->windowHandle();
  ASSERT_NE(Window, nullptr);
  QTest::keyPress(Window, Qt::Key_Shift, Qt::ShiftModifier);
  // The key state is polled; a loaded machine may poll it late.
  EXPECT_TRUE(QTest::qWaitFor([&] { return P->SegmentKind() == 1; }, 60000));
  EXPECT_EQ(C.Cross(), ccEntryPolySegArcAdd);
  EXPECT_EQ(P->Segments().Items(1).SegmentKind, 1);
  EXPECT_GT(P->Segments().Items(1).Radius, 0);
  QTest::keyRelease(Window, Qt::Key_Shift, Qt::NoModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return P->SegmentKind() == 0; }, 60000));
  C.V.Move(TXYPt{10, 140});
  C.Escape();
  EXPECT_EQ(P->Count(), 0);
  EXPECT_TRUE(C.Adds.empty());
  EXPECT_EQ(C.V.Screen(), Before);
}

// --- User modes ------------------------------------------------------------------------------------------

TEST(GDEEntryUser, ClicksReachTheUserModeWithTheTopmostItemAndTheCursorFollowsIt) {
  Canvas C;
  C.M.AddLine(TXYPt{20, 50}, TXYPt{180, 50});
  C.M.AddLine(TXYPt{100, 20}, TXYPt{100, 120});  // crosses the first at (100, 50), drawn later
  TGDESchemaLayerUserMode* U = C.M.lineLayer->UserModes().Add();
  U->Cursor = crGDESelect;
  U->ActiveCursor = crGDEZoomIn;
  std::vector<std::int32_t> Clicked, DblClicked;
  U->OnModeMouseClick = [&Clicked](TGDESchemaLayerUserMode*, TSchemaControl*, std::int32_t Item, TMouseButton,
                                   TShiftState, TXYPt, bool&) { Clicked.push_back(Item); };
  U->OnModeMouseDblClick = [&DblClicked](TGDESchemaLayerUserMode*, TSchemaControl*, std::int32_t Item,
                                         TMouseButton, TShiftState, TXYPt, bool&) { DblClicked.push_back(Item); };
  C.M.lineLayer->Activate();
  U->Activate();
  C.Admin.SetMode(3);
  auto* M = C.Machine<TGDEEntryUser>(esUser);
  ASSERT_TRUE(M->Active());
  C.V.Move(TXYPt{60, 100});
  EXPECT_EQ(M->Item(), -1);
  EXPECT_EQ(C.Admin.ModeProps().Cursor, crGDESelect);
  C.Press(TXYPt{60, 100});  // empty canvas: consumed, nothing told
  EXPECT_TRUE(Clicked.empty());
  C.V.Move(TXYPt{100, 50});
  EXPECT_EQ(M->Item(), 1);
  EXPECT_EQ(C.Admin.ModeProps().Cursor, crGDEZoomIn);
  C.Press(TXYPt{100, 50});
  EXPECT_EQ(Clicked, (std::vector<std::int32_t>{1}));
  C.V.Send(QEvent::MouseButtonDblClick, TXYPt{100, 50}, Qt::LeftButton);
  EXPECT_EQ(DblClicked, (std::vector<std::int32_t>{1}));
  // The mode may change the look it is given.
  U->OnModeProperties = [](TGDESchemaLayerUserMode*, TGDEModeProperties& P, bool) { P.Cursor = crGDEMoving; };
  C.V.Move(TXYPt{60, 50});
  EXPECT_EQ(M->Item(), 0);
  EXPECT_EQ(C.Admin.ModeProps().Cursor, crGDEMoving);
}
