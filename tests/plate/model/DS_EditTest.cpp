/*
 * Exercises the editing side of the plate model: replacing items by edited copies, refitting arcs,
 * deleting, selecting and searching. A replacement is handed over as a unique_ptr; on success the
 * model keeps it, moves the references over and returns the plain pointer, while a refused one
 * stays with the caller. No sorting runs here, so tests that need topology references, such as
 * OwnerRegion or NodeLines, set them by hand. The fixtures Model, TwoArcs and Triangle build the
 * geometry, and the tests then compare lists by item number.
 */
#include "DS_Data.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_Selection.h"
#include "DS_ZatStav.h"
#include "DS_Zatizeni.h"
#include "PlateTestModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace velt;
using namespace velt::plate;

// The order of the members matters: b is built on m, so m has to be declared first.
struct Model {
  TDSData m;
  PlateBuilder b{m};
  template <class R>
  R* Region(std::int32_t number, const std::vector<TDSLinie*>& lines) {
    // Regions is rebuilt after each addition, so tests can rely on it without a step of their own.
    R* region = b.Region<R>(number, lines);
    m.RebuildRegions();
    return region;
  }
  // The new load case is handed to the model's list, and the pointer returned is only for looking
  // at it; no test deletes it.
  TDSZatStav* Case(std::int32_t number) {
    auto* z = new TDSZatStav(&m);
    z->Number = number;
    z->Code = 1;
    m.LoadCases->AddZatStav(z);
    return z;
  }
  // Takes over only the number and sets the new position. The same number lets the replacement be
  // found under NodeByNumber as before, and the caller owns it until the model accepts it.
  std::unique_ptr<TDSStycnik> CopyOf(const TDSStycnik& node, TXYPt at) {
    auto copy = std::make_unique<TDSStycnik>(&m);
    copy->Number = node.Number;
    copy->Point = at;
    return copy;
  }
};

// Runs from the list's own base index to its last one, so it does not assume that lists start at
// 0. The items must derive from TDSBase, because the cast is not checked.
std::vector<std::int32_t> Numbers(const TWRCollection& list) {
  std::vector<std::int32_t> numbers;
  for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i)
    numbers.push_back(static_cast<TDSBase*>(list.GetItem(i))->Number);
  return numbers;
}

double Distance(TXYPt a, TXYPt b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

// Two quarter circles about the origin of radius 10 meet at node 2 (0, 10); a straight line ends
// there too.
struct TwoArcs : Model {
  TDSStycnik *n1, *n2, *n3, *n4;
  TDSLinie *arc1, *arc2, *straight;
  TwoArcs() {
    n1 = b.Node(1, {10, 0});
    n2 = b.Node(2, {0, 10});
    n3 = b.Node(3, {-10, 0});
    n4 = b.Node(4, {0, 30});
    // Going counterclockwise from (10, 0) to (0, 10) about the origin makes a quarter turn, so the
    // sweep is 90 degrees; arc 2 continues with the next quarter.
    arc1 = b.Arc(1, n1, n2, {0, 0}, 10, true);
    arc2 = b.Arc(2, n2, n3, {0, 0}, 10, true);
    straight = b.Line(3, n2, n4);
  }
};

TEST(PlateModelEditing, AMovedNodeCarriesBothArcsWithTheirAngles) {
  TwoArcs t;
  ASSERT_NEAR(t.arc1->SweepAngle(), 90, 1e-9);
  TDSZatStav* z = t.Case(1);
  // A load on the node shows that references held in load cases move to the replacement too, not
  // only those of the lines.
  auto load = std::make_unique<TDSZatStycniku>();
  load->Node = t.n2;
  z->AddNodeLoad(std::move(load));

  auto copy = t.CopyOf(*t.n2, {0, 20});
  TDSStycnik* moved = t.m.ReplaceNode(t.n2, std::move(copy));
  // The pointer is empty only because ReplaceNode succeeded and took the node.
  EXPECT_FALSE(copy);
  EXPECT_EQ(t.m.NodeByNumber(2), moved);
  EXPECT_EQ(t.m.Nodes->GetCount(), 4);
  EXPECT_EQ(t.arc1->EndNode, moved);
  EXPECT_EQ(t.arc2->StartNode, moved);
  EXPECT_EQ(t.straight->StartNode, moved);
  EXPECT_EQ(static_cast<TDSZatStycniku*>(z->NodeLoads->GetItem(0))->Node, moved);
  // A 90 degree arc over a chord c has the radius c / (2 sin 45°), its centre equally far from
  // both ends: arc 1 spans (10, 0)-(0, 20), arc 2 (0, 20)-(-10, 0), both chords √500.
  for (TDSLinie* arc : {t.arc1, t.arc2}) {
    EXPECT_NEAR(arc->SweepAngle(), 90, 1e-9);
    // √500 / √2 = √250, about 15.81. The centre (-5, 5) agrees: its distance from (10, 0) is √(15²
    // + 5²), again √250.
    EXPECT_NEAR(arc->Radius, std::sqrt(500.0) / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(Distance(arc->Centre, arc->StartNode->Point), arc->Radius, 1e-9);
    EXPECT_NEAR(Distance(arc->Centre, arc->EndNode->Point), arc->Radius, 1e-9);
  }
  // Arc 1 turns (10, 0) - C by +90° into (0, 20) - C: with C = (a, b), (b, 10 - a) = (-a, 20 - b),
  // so C = (-5, 5).
  EXPECT_NEAR(t.arc1->Centre.X, -5, 1e-9);
  EXPECT_NEAR(t.arc1->Centre.Y, 5, 1e-9);
}

TEST(PlateModelEditing, ANodeWhoseSecondArcCannotKeepItsAngleChangesNothing) {
  TwoArcs t;
  // At (-10, 0) the first arc could still span 90°, the second would shrink to a point.
  auto copy = t.CopyOf(*t.n2, {-10, 0});
  TDSStycnik* copyPtr = copy.get();
  try {
    // The new place is that of node 3, the other end of arc 2. Arc 1 could be refitted but must
    // stay as it was, so both arcs have to be worked out before either is changed.
    t.m.ReplaceNode(t.n2, std::move(copy));
    ADD_FAILURE() << "no error";
  } catch (const Exception& e) {
    // The code in the text identifies this refusal, so another exception does not satisfy the
    // test.
    EXPECT_NE(std::string(e.what()).find("DS_Data (17)"), std::string::npos) << e.what();
  }
  EXPECT_EQ(copy.get(), copyPtr);  // still the caller's
  EXPECT_EQ(t.m.NodeByNumber(2), t.n2);
  for (TDSLinie* line : {t.arc1, t.arc2, t.straight}) EXPECT_TRUE(line->StartNode == t.n2 || line->EndNode == t.n2);
  for (TDSLinie* arc : {t.arc1, t.arc2}) {
    // Compared exactly, without a tolerance: the values must be untouched, not calculated again to
    // nearly the same result.
    EXPECT_EQ(arc->Centre.X, 0);
    EXPECT_EQ(arc->Centre.Y, 0);
    EXPECT_EQ(arc->Radius, 10);
  }
}

TEST(PlateModelEditing, AnArcIsLaidAgainThroughItsNodesWithTheAngleGiven) {
  TwoArcs t;
  // A half circle clockwise from (10, 0) to (-10, 0) has its centre midway.
  t.arc1->EndNode = t.n3;
  t.arc1->CounterClockwise = false;
  // The angle is passed in because the stored centre still belongs to the old end and can no
  // longer give it. For 180 degrees the radius is half the chord, 20 / 2 = 10.
  t.m.UpdateArcAfterNodeChange(*t.arc1, 180);
  EXPECT_NEAR(t.arc1->Centre.X, 0, 1e-9);
  EXPECT_NEAR(t.arc1->Centre.Y, 0, 1e-9);
  EXPECT_NEAR(t.arc1->Radius, 10, 1e-9);
  // Two ends in one point carry no arc.
  t.arc1->EndNode = t.n1;
  EXPECT_THROW(t.m.UpdateArcAfterNodeChange(*t.arc1, 90), Exception);
}

TEST(PlateModelEditing, AReplacedLineStaysInBothBoundaryListsSortedByNumber) {
  Model t;
  TDSStycnik* n[6];
  // The corners of two squares side by side. Nodes 2 and 3, at (10, 0) and (10, 10), end the side
  // that both share.
  const TXYPt at[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {20, 0}, {20, 10}};
  for (int k = 0; k < 6; ++k) n[k] = t.b.Node(k + 1, at[k]);
  TDSLinie* shared = t.b.Line(2, n[1], n[2]);
  auto* left = t.Region<TDSMakroprvek>(1, {t.b.Line(1, n[0], n[1]), shared, t.b.Line(4, n[2], n[3]), t.b.Line(6, n[3], n[0])});
  auto* right = t.Region<TDSMakroprvek>(2, {t.b.Line(3, n[1], n[4]), shared, t.b.Line(7, n[4], n[5]), t.b.Line(8, n[5], n[2])});
  // Entered by hand, as no sorting fills the list; the replacement has to appear here as well.
  n[1]->NodeLines->Add(shared);
  TDSZatStav* z = t.Case(1);
  auto load = std::make_unique<TDSZatLinie>();
  load->Line = shared;
  z->AddLineLoad(std::move(load));

  auto copy = std::make_unique<TDSLinie>(&t.m);
  // A number other than 2 makes the line change its place: the left list goes from 1, 2, 4, 6 to
  // 1, 4, 5, 6. Putting the copy into the old slot would leave the list unsorted.
  copy->Number = 5;
  copy->StartNode = n[1];
  copy->EndNode = n[2];
  TDSLinie* line = t.m.ReplaceLine(shared, std::move(copy));
  EXPECT_EQ(Numbers(*left->BoundaryLines), (std::vector<std::int32_t>{1, 4, 5, 6}));
  EXPECT_EQ(Numbers(*right->BoundaryLines), (std::vector<std::int32_t>{3, 5, 7, 8}));
  EXPECT_EQ(left->BoundaryLines->GetItem(2), line);
  EXPECT_EQ(n[1]->NodeLines->GetItem(0), line);
  EXPECT_EQ(static_cast<TDSZatLinie*>(z->LineLoads->GetItem(0))->Line, line);
  EXPECT_EQ(Numbers(*t.m.Lines), (std::vector<std::int32_t>{1, 3, 4, 5, 6, 7, 8}));
}

TEST(PlateModelEditing, AReplacedMacroElementTakesItsSortedPlaceAndEveryReference) {
  Model t;
  auto* m1 = t.Region<TDSMakroprvek>(1, {});
  auto* m2 = t.Region<TDSMakroprvek>(2, {});
  auto* hole = t.Region<TDSOtvor>(1, {});
  // From here to the load below, the old macro-element is entered in each kind of reference that
  // the replacement has to follow: opening, node, line, mesh element and load.
  hole->OwnerRegion = m1;
  m1->InnerRegions->Add(hole);
  TDSStycnik* node = t.b.Node(1, {0, 0});
  node->OwnerRegion = m1;
  node->NodeRegions->Add(m1);
  // Both ends in one node will do, since only the reference to the region matters here.
  TDSLinie* line = t.b.Line(1, node, node);
  line->Region2 = m1;
  t.m.MeshElements.push_back({{0, 0, 0}, m1, {}});
  TDSZatStav* z = t.Case(1);
  auto load = std::make_unique<TDSZatMakroprvku>();
  load->Macro = m1;
  z->AddMacroLoad(std::move(load));

  auto copy = std::make_unique<TDSMakroprvek>(&t.m);
  // As number 3 it moves behind macro-element 2 in MacroElements, while Regions keeps it in the
  // old slot 0. Code that reads Regions by index straight after a replacement must allow for that.
  copy->Number = 3;
  TDSMakroprvek* macro = t.m.ReplaceMacroElement(m1, std::move(copy));
  EXPECT_EQ(Numbers(*t.m.MacroElements), (std::vector<std::int32_t>{2, 3}));
  EXPECT_EQ(t.m.Regions->GetItem(0), macro);  // until the next rebuild
  EXPECT_EQ(t.m.Regions->GetItem(1), m2);
  EXPECT_EQ(hole->OwnerRegion, macro);
  EXPECT_EQ(macro->InnerRegions->GetCount(), 0);  // the copy's own lists are its own
  EXPECT_EQ(node->OwnerRegion, macro);
  EXPECT_EQ(node->NodeRegions->GetItem(0), macro);
  EXPECT_EQ(line->Region2, macro);
  EXPECT_EQ(t.m.MeshElements[0].Region, macro);
  EXPECT_EQ(static_cast<TDSZatMakroprvku*>(z->MacroLoads->GetItem(0))->Macro, macro);

  auto opening = std::make_unique<TDSOtvor>(&t.m);
  opening->Number = 4;
  TDSOtvor* replaced = t.m.ReplaceOpening(hole, std::move(opening));
  // The opening takes over slot 2 behind the two macro-elements, again without a rebuild.
  EXPECT_EQ(t.m.Regions->GetItem(2), replaced);
  EXPECT_EQ(t.m.Openings->GetCount(), 1);
}

// Node 2 ends lines 1 and 2, both bounding macro-element 1 with line 3; node 4 stays apart.
struct Triangle : Model {
  TDSStycnik *n1, *n2, *n3, *n4;
  TDSLinie *l1, *l2, *l3;
  TDSMakroprvek* macro;
  Triangle() {
    n1 = b.Node(1, {0, 0});
    n2 = b.Node(2, {10, 0});
    n3 = b.Node(3, {0, 10});
    n4 = b.Node(4, {20, 20});
    // The three lines run head to tail through nodes 1, 2 and 3, so each of these nodes ends
    // exactly two of them.
    l1 = b.Line(1, n1, n2);
    l2 = b.Line(2, n2, n3);
    l3 = b.Line(3, n3, n1);
    macro = Region<TDSMakroprvek>(1, {l1, l2, l3});
  }
};

TEST(PlateModelEditing, DeletingANodeAfterPropagationTakesItsLinesRegionAndLoads) {
  Triangle t;
  TDSLinie* circle = t.b.Line(4, nullptr, nullptr);
  circle->LineKind = kLineCircle;
  // Two load cases with the same loads, neither made current, show that deleting cleans more than
  // the load case being edited.
  for (std::int32_t number : {1, 2}) {
    TDSZatStav* z = t.Case(number);
    for (TDSStycnik* node : {t.n2, t.n4}) {
      auto load = std::make_unique<TDSZatStycniku>();
      load->Node = node;
      z->AddNodeLoad(std::move(load));
    }
    for (TDSLinie* line : {t.l1, t.l2, t.l3}) {
      auto load = std::make_unique<TDSZatLinie>();
      load->Line = line;
      z->AddLineLoad(std::move(load));
    }
    auto load = std::make_unique<TDSZatMakroprvku>();
    load->Macro = t.macro;
    z->AddMacroLoad(std::move(load));
  }
  t.n2->Selected = true;
  t.m.PropagateSelection();
  EXPECT_EQ(t.m.CountSelectedNodes(), 1);
  EXPECT_EQ(t.m.CountSelectedLines(), 2);
  EXPECT_EQ(t.m.CountSelectedMacroElements(), 1);
  EXPECT_FALSE(circle->Selected);  // a circle has no nodes to be reached through

  t.m.DeleteSelected();
  EXPECT_EQ(Numbers(*t.m.Nodes), (std::vector<std::int32_t>{1, 3, 4}));
  EXPECT_EQ(Numbers(*t.m.Lines), (std::vector<std::int32_t>{3, 4}));
  EXPECT_EQ(t.m.MacroElements->GetCount(), 0);
  for (std::int32_t i = 0; i < 2; ++i) {
    auto* z = static_cast<TDSZatStav*>(t.m.LoadCases->GetZatStav(i));
    ASSERT_EQ(z->NodeLoads->GetCount(), 1);
    EXPECT_EQ(static_cast<TDSZatStycniku*>(z->NodeLoads->GetItem(0))->Node, t.n4);
    ASSERT_EQ(z->LineLoads->GetCount(), 1);
    EXPECT_EQ(static_cast<TDSZatLinie*>(z->LineLoads->GetItem(0))->Line, t.l3);
    EXPECT_EQ(z->MacroLoads->GetCount(), 0);
  }
}

// A caller that deletes a node or a line without widening the selection first must not leave
// lines on a freed node or regions bounded by a freed line.
TEST(PlateModelEditing, DeletingWithoutPropagationStillTakesWhatRefersToTheDeletedItem) {
  {
    Triangle t;
    t.n3->Selected = true;
    t.m.DeleteSelected();
    EXPECT_EQ(Numbers(*t.m.Nodes), (std::vector<std::int32_t>{1, 2, 4}));
    EXPECT_EQ(Numbers(*t.m.Lines), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(t.m.MacroElements->GetCount(), 0);
    EXPECT_EQ(t.m.Regions->GetCount(), 0);
  }
  {
    Triangle t;
    t.l1->Selected = true;
    t.m.DeleteSelected();
    EXPECT_EQ(Numbers(*t.m.Nodes), (std::vector<std::int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(Numbers(*t.m.Lines), (std::vector<std::int32_t>{2, 3}));
    EXPECT_EQ(t.m.MacroElements->GetCount(), 0);
  }
}

TEST(PlateModelEditing, SelectionsAreKeptByNumberAndSkipDeletedItems) {
  Triangle t;
  t.n1->Selected = t.n4->Selected = t.l2->Selected = true;
  std::unique_ptr<TDSSelection> saved = t.m.SaveSelection("výběr", kSelectNodes | kSelectLines);
  EXPECT_EQ(saved->Caption, "výběr");
  t.m.ClearSelection(kSelectNodes);
  EXPECT_EQ(t.m.CountSelectedNodes(), 0);
  EXPECT_EQ(t.m.CountSelectedLines(), 1);

  t.n4->Selected = true;
  t.m.ClearSelection(kSelectLines);
  t.m.DeleteSelected();  // node 4, on no line, goes alone
  EXPECT_EQ(Numbers(*t.m.Nodes), (std::vector<std::int32_t>{1, 2, 3}));
  t.macro->Selected = true;
  t.n3->Selected = true;
  // With true the present selection is dropped first, the macro-element included, although the
  // mask names only nodes. Of the saved numbers 1 and 4 only node 1 still exists, so one node is
  // selected.
  t.m.RestoreSelection(true, *saved, kSelectNodes);
  EXPECT_TRUE(t.n1->Selected);
  EXPECT_FALSE(t.n3->Selected);
  EXPECT_FALSE(t.macro->Selected);
  EXPECT_FALSE(t.l2->Selected);  // not in the mask
  EXPECT_EQ(t.m.CountSelectedNodes(), 1);
}

TEST(PlateModelEditing, LoadSelectionsFollowTheCurrentLoadCase) {
  Triangle t;
  // Without a current load case there is nothing to save, and both calls answer with a null
  // pointer.
  EXPECT_EQ(t.m.SaveLoadSelection(7), nullptr);
  EXPECT_EQ(t.m.SaveFreeLoadSelection(7), nullptr);
  TDSZatStav* z = t.Case(1);
  t.m.CurrentLoadCase = z;
  TDSZatLinie* loads[3];
  for (int k = 0; k < 3; ++k) {
    auto load = std::make_unique<TDSZatLinie>();
    load->Line = k == 0 ? t.l1 : k == 1 ? t.l2 : t.l3;
    // The plain pointers are kept before the loads are moved into the load case, so their
    // selection can be checked later.
    loads[k] = load.get();
    z->AddLineLoad(std::move(load));
  }
  auto free = std::make_unique<TDSZatVolneBodove>();
  TDSZatVolneBodove* point = free.get();
  z->AddFreeLoad(std::move(free));
  loads[0]->Selected = loads[2]->Selected = true;
  point->Selected = true;
  // The bits of the two masks are separate sets: 2 here reaches the line loads, 1 below the free
  // point loads.
  std::unique_ptr<TDSSelectionZat> saved = t.m.SaveLoadSelection(2);
  std::unique_ptr<TDSSelectionVolneZat> savedFree = t.m.SaveFreeLoadSelection(1);
  ASSERT_EQ(saved->LineLoads->GetCount(), 2);
  EXPECT_EQ(savedFree->FreePointLoads->GetCount(), 1);

  t.m.ClearLoadSelection(2);
  t.m.ClearFreeLoadSelection(1);
  EXPECT_FALSE(loads[0]->Selected);
  EXPECT_FALSE(point->Selected);
  // Selected after saving, so that the restore with true has something to drop: afterwards loads 0
  // and 2 are selected again and this one is not.
  loads[1]->Selected = true;
  t.m.RestoreLoadSelection(true, *saved, 2);
  EXPECT_TRUE(loads[0]->Selected);
  EXPECT_FALSE(loads[1]->Selected);
  EXPECT_TRUE(loads[2]->Selected);
  t.m.RestoreFreeLoadSelection(false, *savedFree, 1);
  EXPECT_TRUE(point->Selected);
}

TEST(PlateModelEditing, SearchesByPositionAndShape) {
  TwoArcs t;
  EXPECT_EQ(t.m.NodeAtPoint({0, 10}), t.n2);
  EXPECT_EQ(t.m.NodeAtPoint({0, 10.0000001}), t.n2);  // equal as the length unit shows it
  EXPECT_EQ(t.m.NodeAtPoint({0, 10.1}), nullptr);

  // Asked from node 4 to node 2, though the line was built the other way round; the direction of a
  // straight line does not matter.
  EXPECT_EQ(t.m.FindLine(kLineStraight, t.n4, t.n2, {}, 0, true), t.straight);
  EXPECT_EQ(t.m.FindLine(kLineArc, t.n1, t.n2, {0, 0}, 10, true), t.arc1);
  // The same arc entered from its end, clockwise.
  EXPECT_EQ(t.m.FindLine(kLineArc, t.n2, t.n1, {0, 0}, 10, false), t.arc1);
  // Counterclockwise from (0, 10) to (10, 0) is the remaining 270 degrees of the circle, a
  // different arc. Swapped ends match only if the direction is swapped too.
  EXPECT_EQ(t.m.FindLine(kLineArc, t.n2, t.n1, {0, 0}, 10, true), nullptr);
  EXPECT_EQ(t.m.FindLine(kLineArc, t.n1, t.n2, {0, 0}, 10.5, true), nullptr);
  TDSLinie* circle = t.b.Line(9, nullptr, nullptr);
  circle->LineKind = kLineCircle;
  circle->Centre = {5, 5};
  circle->Radius = 2;
  // A circle has no nodes, so only its centre and radius decide.
  EXPECT_EQ(t.m.FindLine(kLineCircle, nullptr, nullptr, {5, 5}, 2, true), circle);
  // An unknown kind of line is an error, not a search without result.
  EXPECT_THROW(t.m.FindLine(3, nullptr, nullptr, {}, 0, true), Exception);

  Triangle r;
  auto lines = NewRefCollection();
  for (TDSLinie* line : {r.l1, r.l3, r.l2}) lines->Add(line);
  EXPECT_EQ(r.m.MacroElementWithLines(*lines), nullptr);  // another order
  auto sorted = NewRefCollection();
  // Called while the collection is still empty: it makes the following Add calls put each line in
  // its place. Added as 1, 3, 2, the lines end up as 1, 2, 3 like the macro-element's own list,
  // which is compared in order.
  SortByNumber(*sorted);
  for (TDSLinie* line : {r.l1, r.l3, r.l2}) sorted->Add(line);
  EXPECT_EQ(r.m.MacroElementWithLines(*sorted), r.macro);
  // The same lines bound no opening, so the two searches keep the kinds of region apart.
  EXPECT_EQ(r.m.OpeningWithLines(*sorted), nullptr);
}

}  // namespace
