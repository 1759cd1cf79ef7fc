// The plate built as a user builds it: the window's input modes and line kinds chosen by their
// buttons, and every item entered by mouse clicks on the drawing of the input view.
#include "PlateWindowFixture.h"
#include "DS_Color.h"
#include "DS_Data.h"
#include "DS_Desktop.h"
#include "DS_Form_Main.h"
#include "DS_Linie.h"
#include "DS_ModelLayers.h"
#include "DS_Oblast.h"
#include "DS_Options.h"
#include "DS_SubForm_Topologie.h"
#include "FClasses.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "RCCells.h"
#include "RCGrid.h"
#include "RCWinGDI.h"
#include "VGLViewD.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace velt;
using namespace velt::plate;

class PlateMouse : public velt::plate::test::TPlateWindowInputTest {
 protected:
  // The rows of the table window's table of a kind: each row's caption (the item's number) and,
  // for lines, their topology text.
  std::vector<std::string> Rows(TDSItemKind Kind) const {
    auto* table = dynamic_cast<TDSTopologyTable*>(Window->GetTablePanel());
    if (!table || table->Kind() != Kind) return {"no table of the kind"};
    std::vector<std::string> r;
    for (int i = 0; i < table->Grid->Rows().Count(); ++i) {
      QString c;
      table->Grid->OnCaptionRow(table->Grid, i, c);
      if (Kind == dkLine) {
        TCell* cell = table->Grid->Columns().Items(1)->Cell();
        table->Grid->OnDataRead(table->Grid, i, 1, cell);
        c += QStringLiteral(": ") + static_cast<TTextEditCell*>(cell)->Text();
      }
      r.push_back(c.toStdString());
    }
    return r;
  }
  const TDSStycnik* Node(std::int32_t I) const { return static_cast<TDSStycnik*>(Model().Nodes->GetItem(I)); }
  const TDSLinie* Line(std::int32_t I) const { return static_cast<TDSLinie*>(Model().Lines->GetItem(I)); }

  // The square (0,0) (8,0) (8,8) (0,8) with node (4,0) on its lower side, its sides as segments
  // except (4,0)-(8,0), which is an arc through (6,2) bulging in; a circle of radius 1 about
  // (4,4); the macro-element picked by one click on the top side, and the circle picked as an
  // opening.
  void BuildOutline() {
    // The clicks snap to the grid of the options (on, 1 m by default).
    ASSERT_TRUE(Window->GDESchema->GridSnap());
    Mode(1, Window->TB_Add);
    for (TXYPt p : {TXYPt{0, 0}, TXYPt{8, 0}, TXYPt{8, 8}, TXYPt{0, 8}, TXYPt{4, 0}}) Click(p);
    EXPECT_EQ(Rows(dkNode), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    Mode(2, Window->TB_Add);
    ASSERT_EQ(Window->GDEAdmin->EntryLinieKind(), lkLine);
    for (auto [a, b] : {std::pair{TXYPt{0, 0}, TXYPt{4, 0}}, std::pair{TXYPt{8, 0}, TXYPt{8, 8}},
                        std::pair{TXYPt{8, 8}, TXYPt{0, 8}}, std::pair{TXYPt{0, 8}, TXYPt{0, 0}}}) {
      Click(a);
      Click(b);
    }
    Window->TB_TypLinie->click();  // arc, by a third point
    ASSERT_EQ(Window->GDEAdmin->EntryLinieKind(), lkArc);
    ASSERT_EQ(Window->GDEAdmin->EntryArcUsing(), auThirdPoint);
    Click({4, 0});
    Click({8, 0});
    Click({6, 2});
    Window->TB_TypLinie->click();  // circle, by its radius
    ASSERT_EQ(Window->GDEAdmin->EntryLinieKind(), lkCircle);
    ASSERT_EQ(Window->GDEAdmin->EntryCircleUsing(), cuRadius);
    Click({4, 4});
    Click({5, 4});
    EXPECT_EQ(Rows(dkLine), (std::vector<std::string>{"1: 1 - 5", "2: 2 - 3", "3: 3 - 4", "4: 4 - 1",
                                                       "5: 5 - 2, S= [6.0000; 0.0000], R= 2.0000 [m]",
                                                       "6: S= [4.0000; 4.0000], R= 1.0000 [m]"}));
  }
  void Build() {
    BuildOutline();
    if (::testing::Test::HasFatalFailure()) return;
    Mode(3, Window->TB_Add);
    Click({3, 8});  // the top side: every node of the outline joins two lines, so its chain closes
    Mode(4, Window->TB_Add);
    Click({4, 5});  // the circle
  }
};

TEST_F(PlateMouse, APlateBuiltByMouseIsStoredWhereClickedAndTheTablesFollow) {
  Build();
  EXPECT_TRUE(Messages.empty()) << Messages.front();

  // The nodes stand where they were clicked, numbered in the order of the clicks.
  ASSERT_EQ(Model().Nodes->GetCount(), 5);
  const TXYPt at[] = {{0, 0}, {8, 0}, {8, 8}, {0, 8}, {4, 0}};
  for (std::int32_t i = 0; i < 5; ++i) {
    EXPECT_NEAR(Node(i)->Point.X, at[i].X, 1e-9) << i;
    EXPECT_NEAR(Node(i)->Point.Y, at[i].Y, 1e-9) << i;
    EXPECT_EQ(Node(i)->Number, i + 1);
  }

  // The segments join the clicked nodes; the arc through (6,2) from (4,0) to (8,0) has its centre
  // at (6,0) and radius 2; the circle about (4,4) has radius 1.
  ASSERT_EQ(Model().Lines->GetCount(), 6);
  const std::pair<std::int32_t, std::int32_t> ends[] = {{1, 5}, {2, 3}, {3, 4}, {4, 1}, {5, 2}};
  for (std::int32_t i = 0; i < 5; ++i) {
    ASSERT_NE(Line(i)->StartNode, nullptr);
    EXPECT_EQ(Line(i)->StartNode->Number, ends[i].first) << i;
    EXPECT_EQ(Line(i)->EndNode->Number, ends[i].second) << i;
  }
  EXPECT_EQ(Line(0)->LineKind, kLineStraight);
  const TDSLinie* arc = Line(4);
  EXPECT_EQ(arc->LineKind, kLineArc);
  EXPECT_NEAR(arc->Centre.X, 6, 1e-9);
  EXPECT_NEAR(arc->Centre.Y, 0, 1e-9);
  EXPECT_NEAR(arc->Radius, 2, 1e-9);
  const TDSLinie* circle = Line(5);
  EXPECT_EQ(circle->LineKind, kLineCircle);
  EXPECT_NEAR(circle->Centre.X, 4, 1e-9);
  EXPECT_NEAR(circle->Centre.Y, 4, 1e-9);
  EXPECT_NEAR(circle->Radius, 1, 1e-9);

  // The outline of segments and the arc bounds the macro-element; the circle is the opening.
  ASSERT_EQ(Model().MacroElements->GetCount(), 1);
  EXPECT_EQ(static_cast<TDSOblast*>(Model().MacroElements->GetItem(0))->BoundaryLines->GetCount(), 5);
  ASSERT_EQ(Model().Openings->GetCount(), 1);
  EXPECT_EQ(static_cast<TDSOblast*>(Model().Openings->GetItem(0))->BoundaryLines->GetCount(), 1);
}

TEST_F(PlateMouse, AClickOnANodesPlaceRefusesASecondNodeAndChangesNothing) {
  Build();
  Messages.clear();
  Mode(1, Window->TB_Add);
  Click({8, 8});
  Click({7.8, 8.2});  // snapped onto the same grid point
  EXPECT_EQ(Messages, (std::vector<std::string>(2, "Styčník má stejnou polohu jako styčník číslo: 3")));
  EXPECT_EQ(Model().Nodes->GetCount(), 5);
  EXPECT_EQ(Rows(dkNode), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  // The entry goes on: the next click on a free place adds node 6.
  Click({2, 6});
  EXPECT_EQ(Model().Nodes->GetCount(), 6);
  EXPECT_EQ(Rows(dkNode), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
}

TEST_F(PlateMouse, ANodeDeletedByMouseTakesItsSegmentsAndRegionAndNoKeepsEverything) {
  Build();
  Messages.clear();
  Mode(1, Window->TB_Delete);
  Answer = mrNo;
  Click({0, 0});
  EXPECT_EQ(Messages, (std::vector<std::string>{"Opravdu vymazat styčník číslo 1 a s ním spojené prvky?"}));
  EXPECT_EQ(Model().Nodes->GetCount(), 5);
  EXPECT_EQ(Model().Lines->GetCount(), 6);
  EXPECT_EQ(Model().MacroElements->GetCount(), 1);
  EXPECT_EQ(Model().Openings->GetCount(), 1);
  for (std::int32_t i = 0; i < Model().Nodes->GetCount(); ++i) EXPECT_FALSE(Node(i)->Selected) << i;
  EXPECT_EQ(Rows(dkNode), (std::vector<std::string>{"1", "2", "3", "4", "5"}));

  // Node 1 ends segments 1 and 4; the macro-element they bound goes with them; the arc, the other
  // sides, the circle and its opening stay.
  Answer = mrYes;
  Click({0, 0});
  EXPECT_EQ(Model().Nodes->GetCount(), 4);
  EXPECT_EQ(Model().MacroElements->GetCount(), 0);
  EXPECT_EQ(Model().Openings->GetCount(), 1);
  ASSERT_EQ(Model().Lines->GetCount(), 4);
  std::vector<std::int32_t> numbers;
  for (std::int32_t i = 0; i < 4; ++i) numbers.push_back(Line(i)->Number);
  EXPECT_EQ(numbers, (std::vector<std::int32_t>{2, 3, 5, 6}));
  EXPECT_EQ(Rows(dkNode), (std::vector<std::string>{"2", "3", "4", "5"}));
  QTest::mouseClick(Window->InputButtons[2], Qt::LeftButton);
  EXPECT_EQ(Rows(dkLine), (std::vector<std::string>{"2: 2 - 3", "3: 3 - 4", "5: 5 - 2, S= [6.0000; 0.0000], R= 2.0000 [m]",
                                                     "6: S= [4.0000; 4.0000], R= 1.0000 [m]"}));
}

TEST_F(PlateMouse, ARegionsLinesPickedByMouseChainToTheForksAndAPickedLineClickedAgainLeaves) {
  BuildOutline();
  // A segment beside the arc: nodes 5 and 2 join three lines, so a chain stops there.
  Mode(2, Window->TB_Add);
  for (int i = 0; i < 3 && Window->GDEAdmin->EntryLinieKind() != lkLine; ++i) Window->TB_TypLinie->click();
  ASSERT_EQ(Window->GDEAdmin->EntryLinieKind(), lkLine);
  Click({4, 0});
  Click({8, 0});
  ASSERT_EQ(Model().Lines->GetCount(), 7);
  auto marked = [this] {
    std::vector<std::int32_t> r;
    for (std::int32_t i = 0; i < Model().Lines->GetCount(); ++i)
      if (Line(i)->Marked) r.push_back(Line(i)->Number);
    return r;
  };
  Mode(3, Window->TB_Add);
  Click({3, 8});  // the top side with its chain down to nodes 5 and 2
  EXPECT_EQ(marked(), (std::vector<std::int32_t>{1, 2, 3, 4}));
  Click({0, 4});  // a line of the chain again: the chain leaves
  EXPECT_TRUE(marked().empty());
  Click({3, 8});
  Click({6, 0});  // the segment closes the outline
  EXPECT_TRUE(Messages.empty()) << Messages.front();
  EXPECT_TRUE(marked().empty());
  ASSERT_EQ(Model().MacroElements->GetCount(), 1);
  const TWRCollection& boundary = *static_cast<TDSOblast*>(Model().MacroElements->GetItem(0))->BoundaryLines;
  std::vector<std::int32_t> numbers;
  for (std::int32_t i = 0; i < boundary.GetCount(); ++i) numbers.push_back(static_cast<TDSLinie*>(boundary.GetItem(i))->Number);
  EXPECT_EQ(numbers, (std::vector<std::int32_t>{1, 2, 3, 4, 7}));
}

// A press anywhere on a view holds its drawing to the reduced figure until the release: the
// macro-element's fill is gone meanwhile and back after, and the entry goes on as before.
TEST_F(PlateMouse, APressOnTheViewLeavesTheMacroElementsOutUntilTheRelease) {
  Build();
  ASSERT_EQ(Model().MacroElements->GetCount(), 1);
  Mode(1, Window->TB_Add);
  TWorld* world = View()->SchemaView->GetWorld();
  QWidget* viewer = View()->SchemaView->Viewer();
  const QColor fill = ColorToQColor(static_cast<TColor>(Window->ColorSets->ActiveColorSet().Color(TColorSettings::Makroprvek)));
  const auto filled = [&] { return velt::plate::test::ColourNear(velt::plate::test::ViewShot(*Window, View()), *world, {2.5, 6.5}, fill, 1); };
  EXPECT_TRUE(filled());
  const TPoint px = world->WorldToPixel({6, 6});
  const QPoint at(px.X, px.Y);
  QTest::mouseMove(viewer, at);
  QMouseEvent move(QEvent::MouseMove, QPointF(at), viewer->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton, {});
  QCoreApplication::sendEvent(viewer, &move);
  QTest::mousePress(viewer, Qt::LeftButton, {}, at);
  EXPECT_TRUE(world->Simplified());
  EXPECT_FALSE(filled());
  QTest::mouseRelease(viewer, Qt::LeftButton, {}, at);
  Settle();
  EXPECT_FALSE(world->Simplified());
  EXPECT_TRUE(filled());
  // The press and release were a node's entry at (6, 6).
  ASSERT_EQ(Model().Nodes->GetCount(), 6);
  EXPECT_NEAR(Node(5)->Point.X, 6, 1e-9);
  EXPECT_NEAR(Node(5)->Point.Y, 6, 1e-9);
}

// A press whose release goes elsewhere lets the held drawing go: a modal window opened during the
// press takes the release, or the button is let go over another window and the mouse comes back
// over the view with no button down. The macro-element's fill is back, and the entry goes on: the
// press entered its node and the next click enters the next. A drag with the button still down
// keeps the hold.
TEST_F(PlateMouse, APressWhoseReleaseGoesElsewhereLetsTheWholeDrawingBack) {
  Build();
  Mode(1, Window->TB_Add);
  TWorld* world = View()->SchemaView->GetWorld();
  QWidget* viewer = View()->SchemaView->Viewer();
  const QColor fill = ColorToQColor(static_cast<TColor>(Window->ColorSets->ActiveColorSet().Color(TColorSettings::Makroprvek)));
  const auto filled = [&] { return velt::plate::test::ColourNear(velt::plate::test::ViewShot(*Window, View()), *world, {2.5, 6.5}, fill, 1); };
  const auto move = [&](QPoint At, Qt::MouseButtons Buttons) {
    QMouseEvent e(QEvent::MouseMove, QPointF(At), viewer->mapToGlobal(QPointF(At)), Qt::NoButton, Buttons, {});
    QCoreApplication::sendEvent(viewer, &e);
  };
  struct Case {
    const char* what;
    TXYPt pressed, clicked;
    std::function<void(QPoint At)> loseRelease;
  };
  const Case cases[] = {
      {"a modal window takes the release", {6, 6}, {6, 5},
       [&](QPoint) {
         QDialog dialog(Window.get());
         QTimer::singleShot(0, &dialog, [&dialog] {
           QTest::mouseRelease(&dialog, Qt::LeftButton);
           dialog.accept();
         });
         dialog.exec();
       }},
      {"the release falls on another window", {5, 6}, {5, 5},
       [&](QPoint At) {
         move(At + QPoint(3, 0), Qt::LeftButton);
         EXPECT_TRUE(world->Simplified()) << "a drag keeps the hold";
         QWidget elsewhere;
         QTest::mouseRelease(&elsewhere, Qt::LeftButton);
         EXPECT_TRUE(world->Simplified()) << "the view has not heard of it yet";
         move(At, Qt::NoButton);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::int32_t nodes = Model().Nodes->GetCount();
    const TPoint px = world->WorldToPixel(c.pressed);
    const QPoint at(px.X, px.Y);
    QTest::mouseMove(viewer, at);
    move(at, Qt::NoButton);
    QTest::mousePress(viewer, Qt::LeftButton, {}, at);
    ASSERT_TRUE(world->Simplified());
    EXPECT_FALSE(filled());
    c.loseRelease(at);
    Settle();
    EXPECT_FALSE(world->Simplified());
    EXPECT_FALSE(Window->GDEAdmin->LeftButtonHeld());
    EXPECT_TRUE(filled());
    // The press entered its node, and the next click enters the next one.
    Click(c.clicked);
    ASSERT_EQ(Model().Nodes->GetCount(), nodes + 2);
    for (auto [i, p] : {std::pair{nodes, c.pressed}, std::pair{nodes + 1, c.clicked}}) {
      EXPECT_NEAR(Node(i)->Point.X, p.X, 1e-9) << i;
      EXPECT_NEAR(Node(i)->Point.Y, p.Y, 1e-9) << i;
    }
    EXPECT_FALSE(world->Simplified());
  }
}

TEST_F(PlateMouse, TheGridSetForTheDrawingHoldsInTheNextWindow) {
  Window->GDESchema->Grid().Frequency().SetXYPt({0.5, 0.25});
  Window.reset();
  Window = std::make_unique<TForm_Main>();
  Window->resize(1000, 700);
  Window->show();
  Settle();
  ConfirmPrototypes(Model());
  EXPECT_EQ(Window->GDESchema->Grid().Frequency().X(), 0.5);
  EXPECT_EQ(Window->GDESchema->Grid().Frequency().Y(), 0.25);
  Mode(1, Window->TB_Add);
  Click({2.5, 3.25});
  ASSERT_EQ(Model().Nodes->GetCount(), 1);
  EXPECT_EQ(Node(0)->Point.X, 2.5);
  EXPECT_EQ(Node(0)->Point.Y, 3.25);
}

}  // namespace

namespace {

// The rubber windows the user drags over a view: the selection window dashed grey, the zoom and
// move window dotted grey, the entry's rubber band dashed olive.
TEST_F(PlateMouse, TheRubberWindowsHaveTheirPens) {
  TGDEAdmin& admin = *Window->GDEAdmin;
  const struct {
    TWindowAppereanceClass* Look;
    TPenStyle Style;
    TColor Colour;
  } looks[] = {{&admin.WindowSelect(), psDash, RGBColor(128, 128, 128)},
               {&admin.WindowZoomMove(), psDot, RGBColor(128, 128, 128)},
               {&admin.WindowEntry(), psDash, RGBColor(128, 128, 0)}};
  for (const auto& l : looks) {
    EXPECT_EQ(l.Look->Style(), l.Style);
    EXPECT_EQ(l.Look->Color(), l.Colour);
  }
}

}  // namespace
