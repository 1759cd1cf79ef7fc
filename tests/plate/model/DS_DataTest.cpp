/*
 * Exercises the plate model TDSData through its public members: the State it is in, its lists, its
 * error lists and its mesh arrays. Most tests build geometry with PlateBuilder, let m.Update(1)
 * sort it and then read the topology, the messages or the hit tests. Sorting goes through the
 * Sorter that AfterConstruction sets up, so a test that sorts calls AfterConstruction first. State
 * tells how far the model has got: 0 unsorted, 1 sorted, 2 with a mesh, 3 computed. The mesh tests
 * skip sorting and write mesh points and elements directly or through the generator's interface.
 */
#include "DS_Data.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_OtherUtils.h"
#include "PlateTestModel.h"

#include "KVMessage.h"
#include "Sorter2D.h"
#include "Utf16.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <string>
#include <vector>

namespace {

using namespace velt;
using namespace velt::plate;

// Starts from -1, so a get_Count that failed without writing a value could not pass for an empty
// list. The list itself must not be null.
std::int32_t ErrorCount(errorlist::IVeltErrorList* list) {
  std::int32_t n = -1;
  list->get_Count(&n);
  return n;
}

// Collects the message boxes shown while it lives.
struct Boxes {
  // Whole texts in the order shown, so tests can check which message came first and that no second
  // one followed.
  std::vector<std::string> texts;
  // The handler captures this, so the object has to stay in place while it is installed; a copy
  // would leave the messages going to the first one. Answering mrOk lets the calling code run on
  // without a user.
  Boxes() {
    SetMessageBoxAnswerer([this](const TMessageRequest& r) {
      texts.push_back(r.text);
      return static_cast<int>(mrOk);
    });
  }
  // Removes the handler without putting back an earlier one, so two Boxes alive at once would
  // leave none installed after the first is gone.
  ~Boxes() { SetMessageBoxAnswerer(nullptr); }
  // rfind with position 0 can match only at the beginning, which makes this a prefix test: a
  // message counts even if more text follows the given start.
  int Count(const std::string& start) const {
    int n = 0;
    for (const std::string& t : texts) n += t.rfind(start, 0) == 0 ? 1 : 0;
    return n;
  }
};

using Builder = PlateBuilder;

TEST(PlateModel, ANewModelIsEmptyAndUnsorted) {
  TDSData m;
  EXPECT_EQ(m.State, 0);
  EXPECT_EQ(m.Nodes->GetCount() + m.Lines->GetCount() + m.MacroElements->GetCount() + m.Openings->GetCount() +
                m.Regions->GetCount(),
            0);
  for (auto* list : {m.SortErrors.Get(), m.TopologyErrors.Get(), m.AnalysisErrors.Get()}) {
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(ErrorCount(list), 0);
  }
  // Sorting and topology messages need separate lists, since a later sorting must be able to leave
  // the messages of the last check alone.
  EXPECT_NE(m.SortErrors.Get(), m.TopologyErrors.Get());
  ASSERT_TRUE(m.PointTree);
  // An empty tree answers -1, the same value that means no element at the point.
  EXPECT_EQ(m.PointTree->FindElementAt({0, 0}), -1);
  EXPECT_EQ(m.MeshType, 1);
  EXPECT_TRUE(m.SmoothMesh);
  EXPECT_EQ(m.MacroElementTemplate->MeshSize, 1.0);
  EXPECT_EQ(m.NodeTemplate->Model, &m);
  EXPECT_EQ(m.BendAngle, 45.0);
  // Compares with DesignStandard instead of a fixed value, because the default of the stirrups
  // depends on the standard chosen.
  EXPECT_EQ(m.UseStirrups, m.DesignStandard != 0);
  EXPECT_FALSE(m.get_Generovano());
  EXPECT_EQ(m.ItemCount(), 0);
  EXPECT_EQ(m.get_PrvkySite_Pocet(), 0);
}

// Update(0) only marks the model and notifies, Update(3) takes back the results and Update(2) the
// mesh. Each step down keeps what the lower state still needs.
TEST(PlateModel, UpdateKindsAndTheMeshState) {
  TDSData m;
  int changes = 0;
  m.OnChange = [&] { ++changes; };
  m.State = 1;
  m.MeshPoints = {{1, 1}};
  m.Update(0);
  EXPECT_TRUE(m.Modified);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(m.State, 1);
  EXPECT_EQ(m.MeshPoints.size(), 1u);
  m.Update(3);  // not computed: nothing but the mark
  EXPECT_EQ(m.State, 1);
  EXPECT_EQ(changes, 2);
  // A sorted model without a mesh keeps what it has on ClearMesh(False).
  m.ClearMesh(false);
  EXPECT_EQ(m.MeshPoints.size(), 1u);
  // With true the mesh goes even in State 1, where ClearMesh(false) left it; the sorting itself is
  // not lost.
  m.ClearMesh(true);
  EXPECT_TRUE(m.MeshPoints.empty());
  EXPECT_EQ(m.State, 1);
  // An unknown kind throws before OnChange is called, which is why the count stays at 2.
  EXPECT_THROW(m.Update(4), EVeltException);
  EXPECT_EQ(changes, 2);

  // The state is set by hand, so the way down from a computed model can be tested without a
  // solver.
  m.State = 3;
  m.ReactionSlots = {0, -1};
  m.Update(3);
  EXPECT_EQ(m.State, 2);
  EXPECT_TRUE(m.ReactionSlots.empty());
  m.Update(2);
  EXPECT_EQ(m.State, 1);

  // The sorter's and the generator's flags move the state.
  m.State = 3;
  // Losing the sorting takes everything above it along, so 3 falls straight to 0.
  m.put_Sorted(sorter2d::VARIANT_FALSE);
  EXPECT_EQ(m.State, 0);
  m.State = 3;
  // Losing the mesh falls only to 1, because the sorted topology does not depend on it. Setting
  // the flag again raises 1 to 2, and State 2 still counts as sorted.
  m.put_Generovano(sorter2d::VARIANT_FALSE);
  EXPECT_EQ(m.State, 1);
  m.put_Generovano(sorter2d::VARIANT_TRUE);
  EXPECT_EQ(m.State, 2);
  EXPECT_TRUE(m.get_Sorted());
}

TEST(PlateModel, RegionsAndWorkIndexesFollowTheLists) {
  TDSData m;
  Builder b{m};
  // Macro-element 2 is added before 1, with an opening between them, so the expected order cannot
  // come from the order of insertion.
  auto* macro2 = b.Region<TDSMakroprvek>(2, {});
  auto* opening = b.Region<TDSOtvor>(1, {});
  auto* macro1 = b.Region<TDSMakroprvek>(1, {});
  m.RebuildRegions();
  // Numbers the items by their place in Regions, counted from 0: macro-elements by number first,
  // then openings. Opening 1 therefore gets 2, although its own number is 1.
  m.RenumberItems();
  ASSERT_EQ(m.Regions->GetCount(), 3);
  EXPECT_EQ(m.Regions->GetItem(0), macro1);
  EXPECT_EQ(m.Regions->GetItem(2), opening);
  EXPECT_EQ(macro1->WorkIndex, 0);
  EXPECT_EQ(macro2->WorkIndex, 1);
  EXPECT_EQ(opening->WorkIndex, 2);

  b.Node(1, {0, 0});
  b.Node(7, {0, 0});
  // Added after node 7 but found at index 1, between 1 and 7: the list keeps itself sorted by
  // number. A number that is not in use gives a null pointer.
  TDSStycnik* five = b.Node(5, {0, 0});
  EXPECT_EQ(m.Nodes->GetItem(1), five);
  EXPECT_EQ(m.NodeByNumber(5), five);
  EXPECT_EQ(m.NodeByNumber(6), nullptr);
  EXPECT_EQ(m.MacroElementByNumber(2), macro2);
}

// Points the registry at an empty folder of its own while it lives, so that no module installed
// by another test is found.
struct EmptyRegistry {
  std::filesystem::path dir;
  std::string saved;
  // Tells a variable that was unset from one that was set to an empty text; saved alone could not.
  bool had = false;
  EmptyRegistry() {
    if (const char* old = std::getenv("VELT_REGISTRY_DIR")) {
      had = true;
      // Copied into a string, since the pointer from getenv may become invalid once setenv changes
      // the variable.
      saved = old;
    }
    // The process id keeps test programs running at the same time out of each other's folder.
    dir = std::filesystem::path(::testing::TempDir()) / ("plate-registry-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    ::setenv("VELT_REGISTRY_DIR", dir.c_str(), 1);
  }
  ~EmptyRegistry() {
    if (had) ::setenv("VELT_REGISTRY_DIR", saved.c_str(), 1);
    else ::unsetenv("VELT_REGISTRY_DIR");
    // The overload with an error code does not throw when the folder cannot be removed, which
    // matters inside a destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

TEST(PlateModel, AMissingSolverIsReportedOnceAndTheModelStays) {
  Boxes boxes;
  // Has to stand before AfterConstruction, which looks for the modules. The sorter is found even
  // with this empty folder.
  EmptyRegistry registry;
  TDSData m;
  m.AfterConstruction();
  EXPECT_EQ(boxes.Count("Nenalezen VELT výpočtový modul!"), 1);
  EXPECT_FALSE(m.Solver);
  EXPECT_TRUE(m.Sorter);
  EXPECT_EQ(m.State, 0);
}

TEST(PlateModel, TheSorterNestsAnOpeningInAMacroElement) {
  Boxes boxes;  // the generator and the solver may be missing here
  TDSData m;
  m.AfterConstruction();
  Builder b{m};
  auto* macro = b.Region<TDSMakroprvek>(1, b.Square(1, 0, 0, 10));
  // The opening covers 4 to 6 in both directions. That puts (5, 5) inside the outline of the
  // macro-element but in the hole, so HitPoint must refuse it and accept (1, 1).
  auto* hole = b.Region<TDSOtvor>(1, b.Square(11, 4, 4, 2));
  m.Update(1);
  EXPECT_EQ(m.State, 1);
  EXPECT_EQ(hole->OwnerRegion, macro);
  ASSERT_EQ(macro->InnerRegions->GetCount(), 1);
  EXPECT_EQ(macro->InnerRegions->GetItem(0), hole);
  EXPECT_FALSE(macro->HitPoint({5, 5}, 0));
  EXPECT_TRUE(macro->HitPoint({1, 1}, 0));

  // A second sorting starts from a forgotten topology: nothing is listed twice.
  m.Update(1);
  EXPECT_EQ(macro->InnerRegions->GetCount(), 1);

  // Without the sorter's answer the old topology is gone all the same.
  m.Sorter.Reset();
  m.Update(1);
  EXPECT_EQ(hole->OwnerRegion, nullptr);
  EXPECT_EQ(macro->InnerRegions->GetCount(), 0);
  EXPECT_EQ(macro->LineList->GetCount(), 0);
  // The references from nodes and lines back to regions have to go as well, or they would describe
  // a topology the regions no longer list.
  for (std::int32_t i = 0; i < m.Nodes->GetCount(); ++i) {
    auto* node = static_cast<TDSStycnik*>(m.Nodes->GetItem(i));
    EXPECT_EQ(node->OwnerRegion, nullptr);
    EXPECT_EQ(node->NodeLines->GetCount(), 0);
    EXPECT_EQ(node->NodeRegions->GetCount(), 0);
  }
  for (std::int32_t i = 0; i < m.Lines->GetCount(); ++i) {
    auto* line = static_cast<TDSLinie*>(m.Lines->GetItem(i));
    EXPECT_EQ(line->OwnerRegion, nullptr);
    EXPECT_EQ(line->Region1, nullptr);
    EXPECT_EQ(line->Region2, nullptr);
  }
  EXPECT_EQ(macro->BoundaryLines->GetCount(), 4);  // the user's input stays
}

TEST(PlateModel, ASortingDrawsTheOutlinesFromTheCurrentGeometry) {
  Boxes boxes;
  TDSData m;
  m.AfterConstruction();
  Builder b{m};
  std::vector<TDSLinie*> sides = b.Square(1, 0, 0, 10);
  auto* macro = b.Region<TDSMakroprvek>(1, sides);
  m.Update(1);
  ASSERT_EQ(m.State, 1);
  EXPECT_TRUE(macro->HitPoint({9, 9}, 0));
  EXPECT_DOUBLE_EQ(sides[1]->PolylineLength(), 10);
  // Node 3 moves from (10, 10) to (20, 20): side 2 grows to sqrt(10^2 + 20^2), and the point
  // (14, 14) lies in the larger quadrilateral.
  m.NodeByNumber(3)->Point = {20, 20};
  m.Update(1);
  EXPECT_EQ(m.State, 1);
  EXPECT_DOUBLE_EQ(sides[1]->PolylineLength(), std::sqrt(500.0));
  EXPECT_TRUE(macro->HitPoint({14, 14}, 0));
}

TEST(PlateModel, OnlyTheFirstErrorOfAListIsShown) {
  Boxes boxes;
  EXPECT_FALSE(ShowFirstError(nullptr));
  auto list = errorlist::ErrorList::Create();
  // An entry of kind 2 alone shows nothing. The next one, of kind 3, is then shown although it is
  // second in the list, and the third entry stays silent.
  list->Add(2, u"varování");
  EXPECT_FALSE(ShowFirstError(list.Get()));
  list->Add(3, u"Oblast 2 není uzavřená");
  list->Add(3, u"druhá chyba");
  EXPECT_TRUE(ShowFirstError(list.Get()));
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Oblast 2 není uzavřená"}));
}

TEST(PlateModel, SortingShowsItsFirstErrorAndSaysWhenTheSorterIsMissing) {
  Boxes boxes;
  TDSData m;
  m.AfterConstruction();
  Builder b{m};
  // Three sides of a square do not close the macro-element.
  std::vector<TDSLinie*> sides = b.Square(1, 0, 0, 10);
  sides.pop_back();
  b.Region<TDSMakroprvek>(1, sides);
  // AfterConstruction may already have reported missing modules; only the boxes of the sorting are
  // to be counted.
  boxes.texts.clear();
  m.Update(1);
  std::int32_t worst = 0;
  m.SortErrors->get_MaxSeverity(&worst);
  ASSERT_EQ(worst, 3);
  ASSERT_EQ(boxes.texts.size(), 1u);
  std::u16string first;
  // Repeats the choice that ShowFirstError makes, the first entry of kind 3, so the test does not
  // depend on the wording of the sorter's message.
  for (std::int32_t i = 0, kind = 0; i < ErrorCount(m.SortErrors.Get()); ++i)
    if (m.SortErrors->get_Kind(i, &kind) == 0 && kind == 3) {
      m.SortErrors->get_Text(i, &first);
      break;
    }
  EXPECT_EQ(boxes.texts[0], Utf16ToUtf8(first));

  // Without a sorter the model says so and keeps the previous messages.
  m.Sorter.Reset();
  boxes.texts.clear();
  m.Update(1);
  EXPECT_EQ(boxes.texts, (std::vector<std::string>{"Nenalezen VELT 2D Sorter!"}));
  EXPECT_EQ(m.State, 0);
  m.SortErrors->get_MaxSeverity(&worst);
  EXPECT_EQ(worst, 3);
}

// The text and the named item of each entry of an error list.
std::vector<std::string> Entries(errorlist::IVeltErrorList* list) {
  std::vector<std::string> out;
  for (std::int32_t i = 0; i < ErrorCount(list); ++i) {
    std::u16string text;
    list->get_Text(i, &text);
    std::string entry = Utf16ToUtf8(text);
    com::ComPtr<com::IUnknown> item;
    list->get_Item(i, item.Put());
    com::ComPtr<sorter2d::I2DCheckItem> ref;
    // An entry may name no item, or one without this interface; it then stays plain text.
    // Otherwise kind and index are appended, so opening 2 at index 1 gives "Otvor 2 je mimo
    // konstrukci! @400:1".
    if (item && item->QueryInterface(sorter2d::I2DCheckItem::iid(), reinterpret_cast<void**>(ref.Put())) == 0) {
      std::int32_t kind = 0, index = 0;
      ref->get_Kind(&kind);
      ref->get_Index1(&index);
      entry += " @" + std::to_string(kind) + ":" + std::to_string(index);
    }
    out.push_back(entry);
  }
  return out;
}

TEST(PlateModel, TopologyCheckNamesItemsOutsideTheStructure) {
  Boxes boxes;
  TDSData m;
  m.AfterConstruction();
  m.Update(1);
  EXPECT_FALSE(m.CheckTopology());
  EXPECT_EQ(Entries(m.TopologyErrors.Get()), (std::vector<std::string>{"Nejsou zadány žádné styčníky ani linie!"}));

  Builder b{m};
  auto* macro = b.Region<TDSMakroprvek>(1, b.Square(1, 0, 0, 10));
  b.Region<TDSOtvor>(1, b.Square(11, 4, 4, 2));
  m.Update(1);
  boxes.texts.clear();
  EXPECT_TRUE(m.CheckTopology()) << (Entries(m.TopologyErrors.Get()).empty() ? "" : Entries(m.TopologyErrors.Get())[0]);
  EXPECT_TRUE(boxes.texts.empty());

  // A free node (the last of the thirteen) and an opening beside the plate.
  b.Node(30, {20, 20});
  b.Region<TDSOtvor>(2, b.Square(21, 40, 0, 2));
  m.Update(1);
  boxes.texts.clear();
  EXPECT_FALSE(m.CheckTopology());
  const std::vector<std::string> entries = Entries(m.TopologyErrors.Get());
  // Searched for instead of comparing the whole list, so neither the order nor further messages
  // matter.
  EXPECT_NE(std::find(entries.begin(), entries.end(), "Styčník 30 není zapojen do konstrukce! @100:12"), entries.end());
  EXPECT_NE(std::find(entries.begin(), entries.end(), "Otvor 2 je mimo konstrukci! @400:1"), entries.end());
  ASSERT_FALSE(entries.empty());
  ASSERT_EQ(boxes.texts.size(), 1u);
  // The box shows the bare text while the entry carries the item after " @". Comparing two
  // characters more than the text proves that the whole message of the first entry was shown.
  EXPECT_EQ(boxes.texts[0] + " @", entries[0].substr(0, boxes.texts[0].size() + 2));

  // An error of the sorting stops the check before it starts.
  macro->BoundaryLines->AtDelete(macro->BoundaryLines->GetBaseIndex());
  m.Update(1);
  boxes.texts.clear();
  EXPECT_FALSE(m.CheckTopology());
  // A sorting of a model without a mesh leaves the messages of the last check alone.
  EXPECT_EQ(Entries(m.TopologyErrors.Get()), entries);
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0], Entries(m.SortErrors.Get())[0]);
}

TEST(PlateModel, ANodeInAnOpeningIsNotConnected) {
  Boxes boxes;
  TDSData m;
  m.AfterConstruction();
  Builder b{m};
  b.Region<TDSMakroprvek>(1, b.Square(1, 0, 0, 10));
  b.Region<TDSOtvor>(1, b.Square(11, 4, 4, 2));
  // Within the outline of the macro-element but in the opening, so no region holds it. It follows
  // eight corner nodes, which gives index 8.
  b.Node(15, {5, 5});
  m.Update(1);
  ASSERT_EQ(m.State, 1);
  EXPECT_FALSE(m.CheckTopology());
  EXPECT_EQ(Entries(m.TopologyErrors.Get()), (std::vector<std::string>{"Styčník 15 není zapojen do konstrukce! @100:8"}));
}

TEST(PlateModel, GeneratorWritesElementsThroughTheDataFace) {
  TDSData m;
  Builder b{m};
  auto* macro = b.Region<TDSMakroprvek>(1, {});
  // Puts the macro-element into Regions, where it is the only region and so has the index 0 used
  // below.
  m.RebuildRegions();
  meshgen::I2DGenData* face = &m;
  // Setting the count creates the elements at once, with four zero point slots and no region,
  // ready to be filled one field at a time.
  face->put_PrvkySite_Pocet(5);
  ASSERT_EQ(m.MeshElements.size(), 5u);
  for (const TPrvekSite& e : m.MeshElements) {
    EXPECT_EQ(e.Points, (std::vector<std::int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(e.Region, nullptr);
  }
  face->put_PrvkySite_Data_Bod4(1, -1);
  EXPECT_EQ(face->get_PrvkySite_Data_Bod4(1), -1);
  face->put_PrvkySite_Data_Makroprvek(2, 0);
  EXPECT_EQ(m.MeshElements[2].Region, macro);
  EXPECT_EQ(face->get_PrvkySite_Data_Makroprvek(2), 0);
  face->put_PrvkySite_Data_Makroprvek(7, 0);  // outside the list: nothing
  EXPECT_EQ(face->get_PrvkySite_Data_Bod1(9), -1);
  face->put_BodySite_Pocet(2);
  face->put_BodySite_Data_X(1, 3.5);
  // Index 5 is beyond the two points: the write is dropped, and reading it back gives 0.0.
  face->put_BodySite_Data_Y(5, 1.0);
  EXPECT_EQ(m.MeshPoints[1].X, 3.5);
  EXPECT_EQ(face->get_BodySite_Data_Y(5), 0.0);
  // A deliberately invalid pointer that is never followed. It proves that the failing call sets
  // its result to null; a null start value would prove nothing.
  meshgen::I2DGenUzel* node = reinterpret_cast<meshgen::I2DGenUzel*>(1);
  EXPECT_EQ(face->get_GenUzly_Data(0, &node), com::E_INVALIDARG);
  EXPECT_EQ(node, nullptr);
  meshgen::I2DGenOblast* region = nullptr;
  EXPECT_EQ(face->get_GenOblasti_Data(0, &region), com::S_OK);
  EXPECT_EQ(region, static_cast<meshgen::I2DGenOblast*>(macro));
  EXPECT_TRUE(face->get_Renumbering());
}

// Two triangles sharing the edge (0,0)-(2,0)... here: triangle 0 above and triangle 1 below the
// edge from (0,0) to (2,0), and a square element 2 from (2,0) to (4,2).
TDSData& MeshModel(TDSData& m) {
  // The last four numbers of each element are its bounding box, written by hand. They must be
  // changed together with the points, since ItemBounds answers 4 from them for element 2.
  m.MeshPoints = {{0, 0}, {2, 0}, {1, 1}, {1, -1}, {4, 0}, {4, 2}, {2, 2}};
  m.MeshElements = {{{0, 1, 2}, nullptr, {0, 0, 2, 1}}, {{1, 0, 3}, nullptr, {0, -1, 2, 0}},
                    {{1, 4, 5, 6}, nullptr, {2, 0, 4, 2}}};
  return m;
}

TEST(PlateModel, PointLocationQueries) {
  TDSData m;
  MeshModel(m);
  EXPECT_TRUE(m.ElementTouchesRect(2, {2.9, 0.9, 3.1, 1.1}));   // strictly inside the square
  // The left edge runs along y = x, so at x = 0.2 the triangle reaches only 0.2, well below the
  // rectangle's 0.8. A test of the boxes alone would answer true.
  EXPECT_FALSE(m.ElementTouchesRect(0, {0.1, 0.8, 0.2, 0.9}));  // in the triangle's box, outside it
  EXPECT_TRUE(m.ElementTouchesRect(0, {0.9, 0.9, 1.1, 1.1}));   // around a corner
  EXPECT_TRUE(m.ElementTouchesRect(0, {0.5, 0.4, 0.6, 5}));     // across an edge
  EXPECT_TRUE(m.ItemContainsPoint(0, {1, 0.5}));
  EXPECT_TRUE(m.ItemContainsPoint(0, {1, 0}));  // on the boundary
  EXPECT_FALSE(m.ItemContainsPoint(1, {1, 0.5}));
  EXPECT_TRUE(m.ItemMeetsLine(2, {3, 1}, {3.5, 1}));   // inside, crossing nothing
  EXPECT_TRUE(m.ItemMeetsLine(2, {3, 1}, {5, 1}));
  EXPECT_FALSE(m.ItemMeetsLine(2, {5, 1}, {6, 1}));
  // The circle lies wholly within the square, at least 0.5 from its sides, so looking for crossed
  // edges would not find it.
  EXPECT_TRUE(m.ElementMeetsCircle(2, {3, 1}, 0.5));
  EXPECT_FALSE(m.ElementMeetsCircle(2, {10, 10}, 0.5));
  EXPECT_EQ(m.ItemBounds(2).X2, 4.0);

}

TEST(PlateModel, FilterKeepsOneOfTwoElementsOnACommonEdge) {
  TDSData m;
  MeshModel(m);
  TLongintList both;
  both.Add(0);
  both.Add(1);
  // The segment runs along the edge that both triangles share, so each of them touches it. The
  // list is changed in place and keeps element 1.
  m.FilterSegmentElements(both, {-1, 0}, {3, 0});
  ASSERT_EQ(both.GetCount(), 1);
  EXPECT_EQ(both.GetValue(0), 1);

  // Elements that touch the segment in one corner each both stay.
  TLongintList corners;
  corners.Add(0);
  corners.Add(2);
  m.FilterSegmentElements(corners, {1, 1}, {2, 2});
  EXPECT_EQ(corners.GetCount(), 2);
}

}  // namespace
