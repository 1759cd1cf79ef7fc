/*
 * Drives the input manager of the plate model on a real TDSData, with a recording view and table
 * and scripted message boxes in place of the user interface. A test builds its items directly with
 * PlateBuilder, calls model.Update, may attach a table, and then calls the entry, replace or
 * delete functions. Their effect is read back from the model, the table's rows and focus, the
 * texts asked and the colours seen while a question was open. The hooks are global, so SetUp
 * installs them and TearDown removes them. Rows and texts show item numbers, whereas entering,
 * editing and deleting work with list positions.
 */
#include "DS_Admin.h"

#include "DS_Color.h"
#include "DS_Data.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_Options.h"
#include "DS_Units.h"
#include "DS_ZatStav.h"
#include "DS_Zatizeni.h"
#include "FClasses.h"
#include "GDESchem.h"
#include "DS_Kombinace.h"
#include "KVMessage.h"
#include "String_Common.h"
#include "PlateAdminRecorder.h"
#include "PlateTestMaterials.h"
#include "PlateTestModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace velt;
using namespace velt::plate;

// The model is declared before the builder that is bound to it, and this order must stay. The
// second message box hook captures the fixture, so it must not outlive the test.
class InputManager : public ::testing::Test {
 protected:
  void SetUp() override {
    InitPlateUnits();
    // This first answerer serves AfterConstruction alone, so that its message does not end up in
    // texts, whose exact content the tests compare.
    SetMessageBoxAnswerer([](const TMessageRequest&) { return static_cast<int>(mrOk); });
    model.AfterConstruction();  // the sorter; the missing solver is answered above
    SetMessageBoxAnswerer([this](const TMessageRequest& R) {
      // Text and colours are noted at the moment of the question, because the manager has put the
      // colours back by the time its function returns.
      texts.push_back(R.text);
      view.selected_at_question = PlateDrawingColors().SelectedItems;
      view.highlight_at_question = PlateDrawingColors().Highlighted;
      return answer;
    });
    view.model = &model;
    SetDSAdminView(&view);
    TakeDrawingColors(view.colors);
  }
  void TearDown() override {
    SetDSAdminView(nullptr);
    // A runner may refer to local variables of the test that has just ended, so the four kinds are
    // emptied after each test.
    for (int k = 0; k < 4; ++k) SetItemDialogRunner(static_cast<TDSItemKind>(k), nullptr);
    SetMessageBoxAnswerer(nullptr);
  }
  // The rows are loaded from the model once, here. A table is therefore attached after the
  // starting items exist, and what changes in its rows later is the manager's work.
  void Table(TDSItemKind Kind) {
    table = std::make_unique<RecordingTable>();
    table->kind = Kind;
    table->model = &model;
    table->Reload();
    view.table = table.get();
  }
  // Deletions shift the positions, so an item is looked up by its number; -1 means that none bears
  // it.
  std::int32_t Index(const TWRCollection& List, std::int32_t Number) {
    for (std::int32_t i = 0; i < List.GetCount(); ++i)
      if (static_cast<TDSBase*>(List.GetItem(i))->Number == Number) return i;
    return -1;
  }
  // From and To are positions in M.Nodes and not node numbers: with nodes 1, 2 and 3 in the list,
  // the pair 0, 1 joins nodes 1 and 2. Both must exist, since their points are read at once.
  static TItemAddInfo Segment(TDSData& M, std::int32_t From, std::int32_t To) {
    auto* a = static_cast<TDSStycnik*>(M.Nodes->GetItem(From));
    auto* b = static_cast<TDSStycnik*>(M.Nodes->GetItem(To));
    TItemAddInfo info = LineAddInfo(LinieEndExisting(a->Point, 3, From), LinieEndExisting(b->Point, 3, To));
    info.Kind = 1;
    return info;
  }
  // The ends come from Segment, so the same positions apply; only the kind and the shape are set
  // anew. Positive is the sense of travel from the first end to the second, and with the centre
  // midway between them it decides which half circle is meant.
  static TItemAddInfo Arc(TDSData& M, std::int32_t From, std::int32_t To, TXYPt Centre, double R, bool Positive) {
    TItemAddInfo info = Segment(M, From, To);
    info.Kind = 2;
    info.Centre = Centre;
    info.Radius = R;
    info.Positive = Positive ? 1 : 0;
    return info;
  }
  // A square macro-element 1 on the nodes 1..4 and lines 1..4.
  void Square() {
    // The builder puts the items in without the manager's checks and questions, and Update follows
    // once the region is complete.
    const std::vector<TDSLinie*> lines = b.Square(1, 0, 0, 10);
    b.Region<TDSMakroprvek>(1, lines);
    model.Update(1);
  }

  TDSData model;
  PlateBuilder b{model};
  RecordingView view;
  std::unique_ptr<RecordingTable> table;
  std::vector<std::string> texts;
  int answer = mrYes;
};

TEST_F(InputManager, NodesEnteredOnTheDrawingTakeTheSmallestFreeNumberAndACoincidentOneIsRefused) {
  b.Node(2, {5, 5});
  model.Update(1);
  Table(dkNode);
  StycnikAddAt(NodeAddAbsolute({1, 2}));
  StycnikAddAt(NodeAddAbsolute({3, 4}));
  ASSERT_EQ(model.Nodes->GetCount(), 3);
  // 1 was free, then 3: the rows follow in number order and the last insertion keeps the focus.
  EXPECT_EQ(table->rows, (std::vector<std::int32_t>{1, 2, 3}));
  // The focus is a row position: node 1 went in before node 2 and node 3 behind it, so row 2 shows
  // node 3.
  EXPECT_EQ(table->focused, 2);
  EXPECT_TRUE(texts.empty());

  StycnikAddAt(NodeAddAbsolute({5, 5}));
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], "Styčník má stejnou polohu jako styčník číslo: 2");
  EXPECT_EQ(model.Nodes->GetCount(), 3);
  EXPECT_EQ(table->rows.size(), 3u);
}

TEST_F(InputManager, LinesAreRefusedForEqualEndsAndForTheSameGeometryEitherWay) {
  b.Node(1, {0, 0});
  b.Node(2, {4, 0});
  b.Node(3, {0, 0});  // lies on node 1
  model.Update(1);
  Table(dkLine);

  LinieAddAt(Segment(model, 0, 1));
  ASSERT_EQ(model.Lines->GetCount(), 1);
  auto* first = static_cast<TDSLinie*>(model.Lines->GetItem(0));
  EXPECT_EQ(first->Number, 1);
  EXPECT_EQ(first->LineKind, kLineStraight);

  struct Case {
    const char* what;
    TItemAddInfo info;
    const char* message;
  };
  // The second case joins two different nodes that both lie at (0, 0), so the refusal must look at
  // the points and not only at which nodes they are. The texts are compared whole, including the
  // number of the line already there.
  const Case refused[] = {
      {"reversed segment", Segment(model, 1, 0), "Linie má stejnou polohu jako linie číslo: 1"},
      {"ends on one point", Segment(model, 0, 2), "Linie musí mít různě styčníky na začátku a konci!"},
  };
  for (const Case& c : refused) {
    texts.clear();
    LinieAddAt(c.info);
    ASSERT_EQ(texts.size(), 1u) << c.what;
    EXPECT_EQ(texts[0], c.message) << c.what;
    EXPECT_EQ(model.Lines->GetCount(), 1) << c.what;
    EXPECT_EQ(table->rows.size(), 1u) << c.what;
  }

  // The arc over (2, 0) with radius 2 counter-clockwise from node 1: entered from node 2 with the
  // other sense it is the same arc; with the same sense it is the other half.
  texts.clear();
  LinieAddAt(Arc(model, 0, 1, {2, 0}, 2, true));
  ASSERT_EQ(model.Lines->GetCount(), 2);
  LinieAddAt(Arc(model, 1, 0, {2, 0}, 2, false));
  EXPECT_EQ(texts, (std::vector<std::string>{"Linie má stejnou polohu jako linie číslo: 2"}));
  LinieAddAt(Arc(model, 1, 0, {2, 0}, 2, true));
  EXPECT_EQ(model.Lines->GetCount(), 3);

  // A circle has no ends to coincide; the same circle with the other sense is refused.
  texts.clear();
  LinieAddAt(CircleAddInfo(LinieEndNew({10, 10}), true, 0, 3));
  LinieAddAt(CircleAddInfo(LinieEndNew({10, 10}), false, 0, 3));
  EXPECT_EQ(model.Lines->GetCount(), 4);
  EXPECT_EQ(texts, (std::vector<std::string>{"Linie má stejnou polohu jako linie číslo: 4"}));
  EXPECT_EQ(table->rows, (std::vector<std::int32_t>{1, 2, 3, 4}));

  TItemAddInfo polyline = Segment(model, 0, 1);
  polyline.Kind = 4;
  // FAIL leaves the test by returning, so the catch below sees only the exception of the manager.
  // The number in brackets tells which internal error it was.
  try {
    LinieAddAt(polyline);
    FAIL() << "an entry kind 4 is no line";
  } catch (const EVeltException& e) {
    EXPECT_NE(std::string(e.what()).find("DS_Admin (3)"), std::string::npos) << e.what();
  }
}

TEST_F(InputManager, RegionsWithTheBoundaryOfAnotherRegionAreRefusedWithItsNumber) {
  Square();
  // These are positions in model.Lines. The same description is then entered as a macro-element
  // and as an opening, which shows that a boundary is compared with regions of both kinds.
  std::vector<std::int32_t> picked{0, 1, 2, 3};
  const TItemAddInfo info = SurfaceAddInfo(2, 4, picked.data());
  MakroprvekAddAt(info);
  EXPECT_EQ(texts, (std::vector<std::string>{"Makroprvek má stejnou pozici jako makroprvek číslo: 1"}));
  texts.clear();
  OtvorAddAt(info);
  EXPECT_EQ(texts, (std::vector<std::string>{"Otvor má stejnou pozici jako makroprvek číslo: 1"}));
  EXPECT_EQ(model.MacroElements->GetCount(), 1);
  EXPECT_EQ(model.Openings->GetCount(), 0);

  // An inner square as an opening, then again as an opening and as a macro-element.
  const std::vector<TDSLinie*> inner = b.Square(11, 4, 4, 2);
  model.Update(1);
  // The inner lines are numbered from 11 and so stand behind the outer four, at positions 4 to 7.
  // Lying inside macro-element 1 is no reason to refuse the opening; only an equal boundary is.
  std::vector<std::int32_t> hole{4, 5, 6, 7};
  texts.clear();
  OtvorAddAt(SurfaceAddInfo(2, 4, hole.data()));
  ASSERT_EQ(model.Openings->GetCount(), 1);
  EXPECT_EQ(static_cast<TDSOtvor*>(model.Openings->GetItem(0))->BoundaryLines->GetCount(), 4);
  EXPECT_TRUE(texts.empty());
  OtvorAddAt(SurfaceAddInfo(2, 4, hole.data()));
  MakroprvekAddAt(SurfaceAddInfo(2, 4, hole.data()));
  EXPECT_EQ(texts, (std::vector<std::string>{"Otvor má stejnou pozici jako otvor číslo: 1",
                                             "Makroprvek má stejnou pozici jako otvor číslo: 1"}));
  EXPECT_EQ(model.Openings->GetCount(), 1);
  EXPECT_EQ(model.MacroElements->GetCount(), 1);
}

TEST_F(InputManager, DeletingANodeTakesItsLinesRegionsAndLoadsButNotCircles) {
  Square();
  // Both end nodes are null, so a circle hangs on no node and the deletion of one cannot reach it,
  // wherever its centre lies.
  auto* circle = b.Line(9, nullptr, nullptr, kLineCircle);
  circle->Centre = {0, 0};
  circle->Radius = 3;
  model.Update(1);
  auto* lc = new TDSZatStav(&model);
  lc->Number = 1;
  model.LoadCases->AddZatStav(lc);
  auto load = std::make_unique<TDSZatMakroprvku>();
  load->Macro = static_cast<TDSMakroprvek*>(model.MacroElements->GetItem(0));
  lc->AddMacroLoad(std::move(load));
  // The counterpart to the load above: its line survives, so it must survive too, in the same load
  // case.
  auto kept = std::make_unique<TDSZatLinie>();
  kept->Line = circle;
  lc->AddLineLoad(std::move(kept));
  Table(dkNode);

  answer = mrYes;
  EXPECT_TRUE(StycnikDelete(0));
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], "Opravdu vymazat styčník číslo 1 a s ním spojené prvky?");
  // While the question waited the selection and highlight were in the deletion colour.
  EXPECT_EQ(view.selected_at_question, view.colors.Color(TColorSettings::DeleteSelection));
  EXPECT_EQ(view.highlight_at_question, view.colors.Color(TColorSettings::DeleteSelection));
  EXPECT_EQ(PlateDrawingColors().SelectedItems, view.colors.Color(TColorSettings::EditSelection));
  EXPECT_EQ(PlateDrawingColors().Highlighted, view.colors.Color(TColorSettings::MarkBase));

  // Node 1 ends lines 1 and 4; the macro-element bounded by them goes with its load.
  EXPECT_EQ(model.Nodes->GetCount(), 3);
  // Of five lines, 2, 3 and 9 are left. They have moved up in the list, hence the search by
  // number.
  ASSERT_EQ(model.Lines->GetCount(), 3);
  EXPECT_EQ(Index(*model.Lines, 1), -1);
  EXPECT_EQ(Index(*model.Lines, 4), -1);
  EXPECT_NE(Index(*model.Lines, 9), -1);
  EXPECT_EQ(model.MacroElements->GetCount(), 0);
  EXPECT_EQ(lc->MacroLoads->GetCount(), 0);
  EXPECT_EQ(lc->LineLoads->GetCount(), 1);
  EXPECT_EQ(table->rows, (std::vector<std::int32_t>{2, 3, 4}));
}

TEST_F(InputManager, AnsweringNoRestoresTheSelectionOfItemsAndLoads) {
  Square();
  auto* lc = new TDSZatStav(&model);
  lc->Number = 1;
  model.LoadCases->AddZatStav(lc);
  model.CurrentLoadCase = lc;
  auto load = std::make_unique<TDSZatStycniku>();
  load->Node = static_cast<TDSStycnik*>(model.Nodes->GetItem(2));
  load->Selected = true;
  lc->AddNodeLoad(std::move(load));
  // A line, a node and a load are selected beforehand, and none of them is the item to be deleted.
  // Merely clearing the selection after a refusal would therefore fail the checks below.
  static_cast<TDSBase*>(model.Lines->GetItem(2))->Selected = true;
  static_cast<TDSBase*>(model.Nodes->GetItem(3))->Selected = true;

  answer = mrNo;
  EXPECT_FALSE(StycnikDelete(0));
  EXPECT_FALSE(LinieDelete(0));
  // The question is asked here although the test has selected no macro-element.
  EXPECT_FALSE(MakroprvekDeleteSelected());
  EXPECT_EQ(texts, (std::vector<std::string>{"Opravdu vymazat styčník číslo 1 a s ním spojené prvky?",
                                             "Opravdu vymazat linii číslo 1 a s ní spojené prvky?",
                                             "Opravdu vymazat vybrané makroprvky?"}));
  std::vector<bool> nodes, lines;
  for (std::int32_t i = 0; i < 4; ++i) {
    nodes.push_back(static_cast<TDSBase*>(model.Nodes->GetItem(i))->Selected);
    lines.push_back(static_cast<TDSBase*>(model.Lines->GetItem(i))->Selected);
    EXPECT_FALSE(static_cast<TDSBase*>(model.Nodes->GetItem(i))->Marked);
    EXPECT_FALSE(static_cast<TDSBase*>(model.Lines->GetItem(i))->Marked);
  }
  EXPECT_EQ(nodes, (std::vector<bool>{false, false, false, true}));
  EXPECT_EQ(lines, (std::vector<bool>{false, false, true, false}));
  EXPECT_FALSE(static_cast<TDSBase*>(model.MacroElements->GetItem(0))->Selected);
  EXPECT_TRUE(static_cast<TDSZatStycniku*>(lc->NodeLoads->GetItem(0))->Selected);
  EXPECT_EQ(model.Nodes->GetCount(), 4);
  EXPECT_EQ(model.MacroElements->GetCount(), 1);
  // Deleting selected items leaves the highlight colour alone.
  EXPECT_EQ(view.highlight_at_question, view.colors.Color(TColorSettings::MarkBase));
}

TEST_F(InputManager, DeletingSelectedLinesKeepsOnlyTheLineSelectionAndTakesTheirRegions) {
  Square();
  // Node 20 belongs to no line, and with the highest number it stands at position 4.
  b.Node(20, {50, 50});
  model.Update(1);
  static_cast<TDSBase*>(model.Lines->GetItem(0))->Selected = true;
  static_cast<TDSBase*>(model.Nodes->GetItem(4))->Selected = true;  // another kind: cleared, kept
  Table(dkLine);
  EXPECT_TRUE(LinieDeleteSelected());
  EXPECT_EQ(texts, (std::vector<std::string>{"Opravdu vymazat vybrané linie a s nimi spojené prvky?"}));
  EXPECT_EQ(model.Lines->GetCount(), 3);
  EXPECT_EQ(model.MacroElements->GetCount(), 0);
  // The dependency runs one way: a deleted line takes the region it bounds with it but leaves its
  // end nodes.
  EXPECT_EQ(model.Nodes->GetCount(), 5);
  EXPECT_EQ(table->rows, (std::vector<std::int32_t>{2, 3, 4}));
  // The selection goes back as it was for what still exists.
  EXPECT_TRUE(static_cast<TDSBase*>(model.Nodes->GetItem(4))->Selected);
}

TEST_F(InputManager, ReplacingClassifiesTheChangeAndMovesARenumberedRowToItsPlace) {
  Square();
  // In the steps below State falls to 2 when only the results are dropped and to 1 when the mesh
  // goes as well; the last replacement finds 1 and leaves it there.
  model.State = 3;  // as if meshed and computed
  Table(dkNode);
  auto* original = static_cast<TDSStycnik*>(model.Nodes->GetItem(1));
  // Only the supports: the results go, the mesh stays.
  auto copy = std::unique_ptr<TDSStycnik>(static_cast<TDSStycnik*>(original->Clone(0).release()));
  copy->Supports[0].SupportKind = 1;
  // The manager writes the new position back into this variable, so it stays usable for the next
  // call. Each later copy is cloned afresh from the list, because the previous one has been moved
  // away.
  std::int32_t index = 1;
  StycnikReplace(index, std::move(copy));
  EXPECT_EQ(model.State, 2);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(view.all, 0);

  // Densification on: the mesh goes too.
  copy.reset(static_cast<TDSStycnik*>(static_cast<TDSStycnik*>(model.Nodes->GetItem(1))->Clone(0).release()));
  copy->Densify = true;
  copy->DensifyReach = 1;
  copy->DensifyLength = 0.2;
  StycnikReplace(index, std::move(copy));
  EXPECT_EQ(model.State, 1);
  EXPECT_EQ(view.all, 1);

  // Moved and renumbered 2 -> 7: sorted again; the row goes last, focused; the lines follow.
  copy.reset(static_cast<TDSStycnik*>(static_cast<TDSStycnik*>(model.Nodes->GetItem(1))->Clone(0).release()));
  copy->Number = 7;
  copy->Point = {12, 0};
  copy->Marked = true;
  StycnikReplace(index, std::move(copy));
  EXPECT_EQ(index, 3);
  EXPECT_EQ(table->rows, (std::vector<std::int32_t>{1, 3, 4, 7}));
  EXPECT_EQ(table->focused, 3);
  auto* moved = static_cast<TDSStycnik*>(model.Nodes->GetItem(3));
  EXPECT_FALSE(moved->Marked);
  EXPECT_EQ(static_cast<TDSLinie*>(model.Lines->GetItem(0))->EndNode, moved);
  EXPECT_EQ(model.State, 1);
}

TEST_F(InputManager, TheEditDialogRunsOnTheHighlightedItemAndACancelClearsTheHighlight) {
  Square();
  bool highlighted_in_dialog = false;
  // Returning false stands for a cancel. The mark is read inside the runner, since it is already
  // gone when LinieEdit returns.
  SetItemDialogRunner(dkLine, [&](TDSDialogMode Mode, std::int32_t Index, QWidget*) {
    EXPECT_EQ(Mode, dmEdit);
    highlighted_in_dialog = static_cast<TDSBase*>(model.Lines->GetItem(Index))->Marked;
    return false;
  });
  Table(dkLine);
  EXPECT_FALSE(LinieEdit(2, nullptr));
  EXPECT_TRUE(highlighted_in_dialog);
  EXPECT_FALSE(static_cast<TDSBase*>(model.Lines->GetItem(2))->Marked);
  // The row is focused even though the dialog was cancelled.
  EXPECT_EQ(table->focused, 2);
  // Without a runner no dialog opens.
  EXPECT_FALSE(StycnikAddDialog(nullptr));
}

TEST_F(InputManager, AChangeOfTheGeneralDataDropsTheMeshAndRedrawsAll) {
  Square();
  model.State = 3;
  ObecnaDataChanged();
  // State falls to 1 here, whereas clearing the materials leaves it at 2.
  EXPECT_EQ(model.State, 1);
  EXPECT_EQ(view.all, 1);
}

TEST_F(InputManager, ClearingMaterialsTakesThemFromItemsPrototypesAndDesignAndDropsTheResults) {
  Square();
  auto* line = static_cast<TDSLinie*>(model.Lines->GetItem(0));
  auto* macro = static_cast<TDSMakroprvek*>(model.MacroElements->GetItem(0));
  // The loop runs over addresses of the material members, so each assignment reaches the model
  // itself and the same six places can be checked afterwards. The templates are among them, so
  // that a cleared material is not left waiting there.
  for (auto* m : {&line->Material, &model.LineTemplate->Material, &macro->Material,
                  &model.MacroElementTemplate->Material, &model.LongitudinalSteel, &model.StirrupSteel})
    *m = PlateElasticConcrete(12500);
  model.State = 3;
  MaterialyClear();
  for (auto* m : {&line->Material, &model.LineTemplate->Material, &macro->Material,
                  &model.MacroElementTemplate->Material, &model.LongitudinalSteel, &model.StirrupSteel})
    EXPECT_FALSE(*m);
  EXPECT_EQ(model.State, 2);  // the mesh stays
}

// In the table of errors, caption holds the number of the expected internal error instead of a
// text.
struct CaptionCase {
  std::int32_t kind, number;
  std::string caption;
};

TEST_F(InputManager, ResultCaptionsAndTheirInternalErrors) {
  auto* lc = new TDSZatStav(&model);
  lc->Number = 3;
  lc->Name = "Sníh";
  lc->Code = 1;
  lc->Type = 6;
  model.LoadCases->AddZatStav(lc);
  auto* c = new TDSKombinace(&model);
  c->Number = 2;
  c->Name = "Základní";
  model.Combinations->Add(c);
  // The manager's own Czech texts stand in for the report language.
  SetReportTextLookup([](std::int32_t Id) { return DSAdminCzechTexts().at(static_cast<std::size_t>(Id - DSAdminTextBase - 1)); });
  // For kind 4 the number joins two choices: its lowest bit picks minimum or maximum, the next one
  // the service or the extreme state. So 2 is extreme with minimum and 1 is service with maximum.
  const CaptionCase cases[] = {
      {0, 0, "(žádné)"},
      {1, 3, "Zatěžovací stav č. 3: Sníh (Silový, Nahodilé krátkodobé sníh)"},
      {2, 2, "Kombinace č. 2 (provozní stav): Základní"},
      {3, 2, "Kombinace č. 2 (extrémní stav): Základní"},
      {4, 0, "Obálka kombinací (provozní stav, minimum)"},
      {4, 1, "Obálka kombinací (provozní stav, maximum)"},
      {4, 2, "Obálka kombinací (extrémní stav, minimum)"},
      {4, 3, "Obálka kombinací (extrémní stav, maximum)"},
      {5, 0, "Dimenzace"},
  };
  for (const CaptionCase& k : cases) {
    std::string caption;
    VysledekCaption(model, k.kind, k.number, caption);
    EXPECT_EQ(caption, k.caption) << k.kind << " " << k.number;
  }
  // Load case 4 and combination 1 do not exist, 6 is no kind of result, and 4 and -1 lie just
  // outside the envelope numbers 0 to 3.
  const CaptionCase errors[] = {{1, 4, "2"}, {2, 1, "8"}, {3, 1, "9"}, {6, 0, "20"}, {4, 4, "42"}, {4, -1, "42"}};
  for (const CaptionCase& k : errors) {
    std::string caption;
    try {
      VysledekCaption(model, k.kind, k.number, caption);
      // ADD_FAILURE goes on to the next case; FAIL would end the test and skip the reset of the
      // text lookup at its end.
      ADD_FAILURE() << "no error for " << k.kind << " " << k.number;
    } catch (const EVeltException& e) {
      // The closing bracket is part of the search, because without it error 2 would also be found
      // in error 20.
      EXPECT_NE(std::string(e.what()).find("DS_Admin (" + k.caption + ")"), std::string::npos) << e.what();
    }
  }
  // TearDown does not reset this hook, so the test does it itself.
  SetReportTextLookup(nullptr);
}

}  // namespace
