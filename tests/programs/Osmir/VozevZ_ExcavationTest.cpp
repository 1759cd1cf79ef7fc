// The excavations mode of the tunnel edition on the meshed two-layer document: the dialog's
// proposed names, its region table and its refusal of an excavation without regions, inserts at one
// row, an excavation continued from the previous phase (its table cells, its limited share and its
// refusal to go), deleting several with No and Yes, the drawing, the settings stream and page.

#include "BrenzoWindowTestSupport.h"
#include "VozevN_Excavation.h"
#include "VozevN_NastaveniExcavation.h"
#include "VozevN_NastaveniOsteni.h"
#include "VozevZ_Dlg_1Excavation.h"
#include "VozevZ_Excavation.h"
#include "../DialogTestUtil.h"
#include "DesktopFuzz.h"
#include "../../fem/tunnel/ExcavationTestSupport.h"
#include "../../graphics/GraphicsTestUtil.h"
#include "../../fem/ui/frames/SettingsStreamSupport.h"
#include "Brenzo_Oblasti.h"
#include "Brenzo_Sit.h"
#include "HXOPoly.h"
#include "QLZ_ListGrid.h"
#include "RCEdits.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace brenzotest;
using velt::test::Named;
using velt::test::WhenShown;
using velt::tunnel::TSubForm_Excavation;
using velt::tunnel::TVozev_Dlg_1_Excavation;
namespace lg = velt::list_grid;

// Gives null when another mode's frame is open, so the tests that check it first stop with a clear
// failure instead of crashing.
TSubForm_Excavation* Panel(Window& W) { return dynamic_cast<TSubForm_Excavation*>(W.Form->CurrentFrame()); }
TVozevBase* Tunnel(Window& W) { return dynamic_cast<TVozevBase*>(W.Doc()); }
// Number counts phases from 1 whatever index the stage list starts at: with a base index of 0,
// phase 2 is index 1.
TVozevFaze* Phase(Window& W, int Number) {
  return Tunnel(W)->GetVozevFaze(W.Doc()->GetStages().GetBaseIndex() + Number - 1);
}

// The region holding the point: 0 the upper layer (0..-4), the other the lower one.
std::int32_t RegionAt(TBrenzoBase& Doc, double X, double Y) {
  // Only the answer 1 counts as inside, and the first such region wins. The index counts from 0
  // and serves both as a row of the dialog's table and as an item of the phase's region list;
  // printed region numbers are one higher.
  for (std::int32_t r = 0; r < Doc.SitData->Regions->GetCount(); ++r)
    if (Doc.SitData->PointInRegion(r, X, Y) == 1) return r;
  return -1;
}

// Fraction is a share in per cent, 100 being the whole, and Regions holds indexes from 0 as
// RegionAt returns them.
TVozev_Excavation* Excavation(TBrenzoBase& Doc, const char* Name, double Fraction, std::vector<std::int32_t> Regions) {
  return tunneltest::ExcavationOfRegions(Doc, Fraction, Regions, Name);
}

// Every name is followed by a semicolon, so one comparison of strings checks the count and the
// order together.
std::string Names(const TVozevFaze& Phase) {
  std::string r;
  for (std::int32_t i = 0; i < Phase.Excavations->GetCount(); ++i) r += Phase.Excavations->GetItem(i)->Name + ";";
  return r;
}

TEST(VozevExcavations, TheDialogProposesTheNextNumberStaysOpenAndRefusesAnExcavationWithoutRegions) {
  StageWindow w(2, 1, 1, kModeExcavation);
  TSubForm_Excavation* panel = Panel(w);
  ASSERT_NE(panel, nullptr);
  const std::int32_t upper = RegionAt(*w.Doc(), 0, -2), lower = RegionAt(*w.Doc(), 0, -8);
  ASSERT_GE(upper, 0);
  ASSERT_GE(lower, 0);
  TVozevFaze& phase = *Phase(w, 1);
  // Index -1 appends, so the rows stand in the order A, B, C. Three existing excavations make 4
  // the next number to propose, and the last row's share of 55 and lower region differ from what
  // an empty table offers.
  for (const char* n : {"A", "B", "C"}) phase.AddExcavation(-1, Excavation(*w.Doc(), n, 55, {lower}));
  // The lower region has no soil in this phase, the upper one a named soil.
  phase.Oblasti->GetItem(lower)->Zemina = nullptr;
  phase.Oblasti->GetItem(upper)->Zemina->Nazev = "Jíl";
  // The excavations went straight into the phase, past the frame, so its grid has to be refilled
  // before its rows can be counted or used.
  panel->Refresh();
  ASSERT_EQ(panel->RowCount(), 3);

  QString caption, proposed, afterAdd, upperSoil, lowerSoil;
  // Each flag starts at the opposite of the value expected below, so the test fails if the dialog
  // never appears.
  bool lowerChosen = false, upperChosen = true, open = false;
  double share = 0;
  std::vector<std::string> refusal;
  // The handler has to be in place before the click that opens the dialog, and it must end by
  // cancelling: the checks after that click read what was collected here.
  WhenShown(Named("TVozev_Dlg_1_Excavation"), [&](QWidget* d) {
    auto* dialog = static_cast<TVozev_Dlg_1_Excavation*>(d);
    caption = dialog->windowTitle();
    proposed = dialog->TE_Nazev->text();
    share = dialog->FE_Deaktivace->Value();
    lowerChosen = dialog->RegionChosen(lower);
    upperChosen = dialog->RegionChosen(upper);
    upperSoil = lg::CellValue(dialog->CG_Oblasti, upper, 0).Text;
    lowerSoil = lg::CellValue(dialog->CG_Oblasti, lower, 0).Text;
    // The region layer draws every region while the dialog is open.
    EXPECT_EQ(w.Form->LayerOblastiExcavation->GetItemCount(), 2);
    // Nothing is changed before this press, so the new excavation takes the proposed name, the
    // share of 55 and the lower region, as checked on item 3 below.
    dialog->BB_Pridej->click();
    afterAdd = dialog->TE_Nazev->text();
    open = dialog->isVisible();
    // The lower region was the only one chosen, so clearing it leaves none and the next press must
    // be refused. The message collector is created only now and therefore holds the refusal alone.
    lg::SetSelected(dialog->CG_Oblasti, lower, false);
    Messages answers;
    dialog->BB_Pridej->click();
    refusal = answers.Texts;
    dialog->BB_Storno->click();
  });
  panel->BB_Pridat->click();
  EXPECT_EQ(caption, QString::fromUtf8("Nová exkavace"));
  EXPECT_EQ(proposed, QString::fromUtf8("Exkavace číslo: 4"));
  // The current row's regions and share are offered again.
  EXPECT_DOUBLE_EQ(share, 55);
  EXPECT_TRUE(lowerChosen);
  EXPECT_FALSE(upperChosen);
  EXPECT_EQ(upperSoil, QString::fromUtf8("Jíl"));
  EXPECT_EQ(lowerSoil, QString::fromUtf8("(nepřiřazeno)"));
  EXPECT_EQ(afterAdd, QString::fromUtf8("Exkavace číslo: 5"));
  EXPECT_TRUE(open);
  ASSERT_EQ(refusal.size(), 1u);
  EXPECT_EQ(refusal[0], "Není zadána žádná zemina v exkavaci!\rOpravte zadání!");
  // Three excavations plus the first press give four; the refused press added nothing. The new one
  // is last, at index 3, which is also the row that gets the focus.
  ASSERT_EQ(phase.Excavations->GetCount(), 4);
  const TVozev_Excavation& added = *phase.Excavations->GetItem(3);
  EXPECT_EQ(added.Name, "Exkavace číslo: 4");
  // The region text counts from 1, hence the index plus one.
  EXPECT_EQ(added.RegionText(false), std::to_string(lower + 1));
  EXPECT_GE(added.Outline->GetCount(), 4);
  EXPECT_EQ(panel->RowCount(), 4);
  EXPECT_EQ(panel->FocusedRow(), 3);
  // Without a dialog the region layer draws nothing.
  EXPECT_EQ(w.Form->LayerOblastiExcavation->GetItemCount(), 0);
}

TEST(VozevExcavations, AnEmptyTableOffersAFullShareAndNoRegion) {
  StageWindow w(2, 1, 1, kModeExcavation);
  // Neither starting value is an expected result, so a dialog that does not open cannot pass for
  // one offering 100 % and no region.
  double share = 0;
  int chosen = -1;
  WhenShown(Named("TVozev_Dlg_1_Excavation"), [&](QWidget* d) {
    auto* dialog = static_cast<TVozev_Dlg_1_Excavation*>(d);
    share = dialog->FE_Deaktivace->Value();
    chosen = lg::SelectedCount(dialog->CG_Oblasti);
    EXPECT_EQ(dialog->TE_Nazev->text(), QString::fromUtf8("Exkavace číslo: 1"));
    dialog->BB_Storno->click();
  });
  Panel(w)->BB_Pridat->click();
  EXPECT_DOUBLE_EQ(share, 100);
  EXPECT_EQ(chosen, 0);
}

// The insert position stays fixed while the dialog is open. With B focused at row 1, X gives A, X,
// B, C; Y goes to row 1 again and pushes X down, giving A, Y, X, B, C.
TEST(VozevExcavations, TwoInsertsAtOneRowLeaveTheSecondAboveTheFirst) {
  StageWindow w(2, 1, 1, kModeExcavation);
  TSubForm_Excavation* panel = Panel(w);
  TVozevFaze& phase = *Phase(w, 1);
  const std::int32_t lower = RegionAt(*w.Doc(), 0, -8);
  for (const char* n : {"A", "B", "C"}) phase.AddExcavation(-1, Excavation(*w.Doc(), n, 100, {lower}));
  panel->Refresh();
  // Set after the refresh, once the rows exist; this row decides where both inserts go.
  lg::SetFocusedRow(panel->Grid(), 1);
  QString caption, button;
  WhenShown(Named("TVozev_Dlg_1_Excavation"), [&](QWidget* d) {
    auto* dialog = static_cast<TVozev_Dlg_1_Excavation*>(d);
    caption = dialog->windowTitle();
    button = dialog->BB_Pridej->text();
    for (const char* n : {"X", "Y"}) {
      dialog->TE_Nazev->setText(QString::fromUtf8(n));
      dialog->BB_Pridej->click();
    }
    dialog->BB_Storno->click();
  });
  panel->BB_Vsunout->click();
  EXPECT_EQ(caption, QString::fromUtf8("Vsunutá exkavace"));
  // The ampersand marks the button's keyboard shortcut and is part of the text compared.
  EXPECT_EQ(button, QString::fromUtf8("&Vsuň"));
  EXPECT_EQ(Names(phase), "A;Y;X;B;C;");
  EXPECT_EQ(panel->RowCount(), 5);
  EXPECT_EQ(lg::CellValue(panel->Grid(), 1, 1).Text, QStringLiteral("Y"));
}

TEST(VozevExcavations, AContinuedExcavationShowsNeTakesWhatIsLeftAndIsDeletedOnlyWhereItBegan) {
  // The window stands in phase 2, so the panel lists that phase's excavations, and the one begun
  // in phase 1 has to turn up here by itself.
  StageWindow w(2, 2, 2, kModeExcavation);
  TSubForm_Excavation* panel = Panel(w);
  ASSERT_NE(panel, nullptr);
  const std::int32_t upper = RegionAt(*w.Doc(), 0, -2), lower = RegionAt(*w.Doc(), 0, -8);
  // 70 % in phase 1 continues with the remaining 30 % in phase 2; 60 % begun in phase 2 leaves 40.
  Phase(w, 1)->AddExcavation(-1, Excavation(*w.Doc(), "Kalota", 70, {upper}));
  Phase(w, 2)->AddExcavation(-1, Excavation(*w.Doc(), "Dno", 60, {lower}));
  panel->Refresh();
  // Only one excavation was added to phase 2; the second row is the continuation handed on from
  // phase 1, and it comes first.
  ASSERT_EQ(panel->RowCount(), 2);
  struct Row {
    const char* New;
    double Share;
    const char* Left;
  };
  // The last column is what remains after this phase: 100 − 70 − 30 = 0 is written as a word, 100
  // − 60 = 40 as a number with two decimals.
  const Row rows[] = {{"NE", 30, "Vyčerpána!"}, {"ANO", 60, "40.00"}};
  for (int r = 0; r < 2; ++r) {
    EXPECT_EQ(lg::CellValue(panel->Grid(), r, 0).Text, QString::fromUtf8(rows[r].New)) << r;
    EXPECT_DOUBLE_EQ(lg::CellValue(panel->Grid(), r, 3).Number, rows[r].Share) << r;
    EXPECT_EQ(lg::CellValue(panel->Grid(), r, 4).Text, QString::fromUtf8(rows[r].Left)) << r;
  }
  EXPECT_EQ(lg::CellValue(panel->Grid(), 1, 2).Text, QString::number(lower + 1));

  // Editing the continuation: no region table, the regions listed, at most the 30 % left.
  bool topologyShown = true, refusedOpen = false;
  QString listed;
  WhenShown(Named("TVozev_Dlg_1_Excavation"), [&](QWidget* d) {
    auto* dialog = static_cast<TVozev_Dlg_1_Excavation*>(d);
    // The page is looked up by its widget, so the check does not depend on the order of the tabs.
    topologyShown = dialog->PC_Parametry->isTabVisible(dialog->PC_Parametry->indexOf(dialog->TS_Topologie));
    // A hidden label gives an empty text, which fails the comparison below even if the label holds
    // the right words.
    listed = dialog->IL_SeznamOblasti->isVisible() ? dialog->IL_SeznamOblasti->text() : QString();
    // One per cent too much: 70 + 31 = 101. The dialog must stay open after OK; then 70 + 30 = 100
    // is accepted and closes it.
    dialog->FE_Deaktivace->SetValue(31);
    Messages answers;
    dialog->BB_OK->click();
    refusedOpen = dialog->isVisible();
    dialog->FE_Deaktivace->SetValue(30);
    dialog->BB_OK->click();
  });
  lg::SetFocusedRow(panel->Grid(), 0);
  panel->BB_Editovat->click();
  EXPECT_FALSE(topologyShown);
  EXPECT_EQ(listed, QStringLiteral("Seznam oblastí : %1").arg(upper + 1));
  EXPECT_TRUE(refusedOpen);
  // The refused 31 must not have reached the excavation.
  EXPECT_DOUBLE_EQ(Phase(w, 2)->Excavations->GetItem(0)->Fraction, 30);

  // Deleting it here is refused, alone or among selected rows, before any question or mark.
  const std::string refusal = "Odstranit lze pouze novou exkavaci!\rExkavaci číslo 1 odstraňte v 1. fázi!";
  {
    Messages answers;
    // The continuation in row 0 still has the focus from the edit above, so it is the one to be
    // deleted.
    panel->BB_Odstranit->click();
    ASSERT_EQ(answers.Texts.size(), 1u);
    EXPECT_EQ(answers.Texts[0], refusal);
  }
  // The second row began in this phase, yet one continuation among the selected rows is enough to
  // refuse the whole deletion.
  lg::SetSelected(panel->Grid(), 0, true);
  lg::SetSelected(panel->Grid(), 1, true);
  {
    Messages answers;
    panel->BB_Odstranit->click();
    ASSERT_EQ(answers.Texts.size(), 1u);
    EXPECT_EQ(answers.Texts[0], refusal);
  }
  EXPECT_EQ(Phase(w, 2)->Excavations->GetCount(), 2);
  // The bit of value 4 must be clear on both rows, so the refusal left no trace on the excavation
  // that could have been deleted either.
  for (int r = 0; r < 2; ++r) EXPECT_EQ(Phase(w, 2)->Excavations->GetItem(r)->Flags & 4, 0) << r;
}

TEST(VozevExcavations, NoToDeletingTheSelectedKeepsTheirMarksAndYesDeletesThem) {
  StageWindow w(2, 1, 1, kModeExcavation);
  TSubForm_Excavation* panel = Panel(w);
  TVozevFaze& phase = *Phase(w, 1);
  const std::int32_t lower = RegionAt(*w.Doc(), 0, -8);
  for (const char* n : {"A", "B", "C"}) phase.AddExcavation(-1, Excavation(*w.Doc(), n, 100, {lower}));
  panel->Refresh();
  lg::SetSelected(panel->Grid(), 0, true);
  lg::SetSelected(panel->Grid(), 2, true);
  // The flags are copied before the question, so the state after No can be compared bit for bit,
  // including the row that was not selected.
  const std::uint8_t before[] = {phase.Excavations->GetItem(0)->Flags, phase.Excavations->GetItem(1)->Flags,
                                 phase.Excavations->GetItem(2)->Flags};
  // Selecting a row in the grid sets the bit of value 2 on its excavation. Without this check, the
  // comparison after No could pass on flags that were never set.
  EXPECT_NE(before[0] & 2, 0);
  {
    Messages answers(mrNo);
    panel->BB_Odstranit->click();
    ASSERT_EQ(answers.Texts.size(), 1u);
    EXPECT_EQ(answers.Texts[0], "Chcete odstranit všechny vybrané exkavace (aktuální počet: 2 z 3)");
  }
  for (int r = 0; r < 3; ++r) EXPECT_EQ(phase.Excavations->GetItem(r)->Flags, before[r]) << r;
  {
    Messages answers(mrYes);
    panel->BB_Odstranit->click();
  }
  // A and C go in one step. Removing A moves C from index 2 to 1, and B must still be the one that
  // stays.
  EXPECT_EQ(Names(phase), "B;");
  EXPECT_EQ(panel->RowCount(), 1);
}

TEST(VozevExcavations, TheActiveLayerDrawsTheOutlineAndAClosedFrameLeavesDoubleClicksAlone) {
  StageWindow w(2, 1, 1, kModeExcavation);
  TVozevFaze& phase = *Phase(w, 1);
  phase.AddExcavation(-1, Excavation(*w.Doc(), "A", 100, {RegionAt(*w.Doc(), 0, -8)}));
  Panel(w)->Refresh();
  // The bounds leave a margin around 0xFF00FF, the outline's colour in the default settings, so
  // pixels slightly off that colour count too.
  const auto magenta = [](const QColor& C) { return C.red() > 230 && C.green() < 30 && C.blue() > 230; };
  EXPECT_GT(CanvasPixels(*w.Form, magenta), 50);
  // With the outline switched off no such pixel may remain, which shows that those counted above
  // came from the outline and not from another layer.
  w.Form->LayerExcavation->Settings->KreslitExcavation = TDrawFlags{false, false};
  EXPECT_EQ(CanvasPixels(*w.Form, magenta), 0);
  w.Form->LayerExcavation->Settings->KreslitExcavation = TDrawFlags{true, true};
  // The labels: the numbered boundary edges with "Popis", the share only with the outline as well.
  TNastaveniExcavation& s = *w.Form->LayerExcavation->Settings;
  // The excavation's number counted from 1, then its share with two decimals.
  const std::string share = "1 100.00%";
  struct Case {
    bool Outline, Labels, Edges, Share;
  };
  // The edge numbers follow the labels switch alone, while the share needs both switches: labels
  // without outline still give edge numbers but no share.
  for (const Case& c : {Case{true, true, true, true}, Case{false, true, true, false}, Case{true, false, false, false}}) {
    s.KreslitExcavation = TDrawFlags{c.Outline, c.Outline};
    s.KreslitPopis = TDrawFlags{c.Labels, c.Labels};
    // A new canvas for each case, so its list holds only the texts of that one drawing.
    velt::test::ImageWorldOf<velt::test::TextPenWorld> canvas(400, 400);
    canvas.PixelMapping();
    w.Form->LayerExcavation->ItemDraw(canvas.world.get(), 0, TXYRect{});
    const std::vector<std::string>& texts = canvas.world->texts;
    const bool hasShare = std::find(texts.begin(), texts.end(), share) != texts.end();
    EXPECT_EQ(hasShare, c.Share) << c.Outline << c.Labels;
    // The share label is itself one of the texts, so when it is present at least two are needed to
    // prove an edge number; without it, one is enough.
    EXPECT_EQ(texts.size() > (hasShare ? 1u : 0u), c.Edges) << c.Outline << c.Labels;
  }
  s.Reset(1);
  // VELT_SCREENSHOT_DIR keeps the data file for a look at the running program.
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) {
    w.Form->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/vozev_exkavace.png"));
    w.Form->FileSide->SaveToFile(std::string(keep) + "/vozev_exkavace.qtu");
  }
  // Changing the mode closes the excavations frame, and the layer must drop its pointer to it. The
  // double click then lands inside the excavated region and, with a null world passed in, has to
  // return before drawing or hit testing.
  w.Form->ModeClick(kModeAktivace);
  EXPECT_EQ(w.Form->LayerExcavation->Panel, nullptr);
  EXPECT_TRUE(w.Form->LayerExcavation->ItemMouseDblClick(nullptr, 0, Qt::LeftButton, {}, TXYPt{0, -8}));
}

TEST(VozevExcavations, SettingsStreamSchemesAndPage) {
  using settingstest::ReadInto;
  using settingstest::Written;
  velt::tunnel::TLayer_Excavation* layer = nullptr;
  TNastaveniExcavation s;
  // Version 1: the version word, three draw-flag words of six bytes, three colours.
  const settingstest::Bytes bytes = Written(s);
  EXPECT_EQ(bytes.size(), 4u + 3 * 6 + 3 * 4);
  // The version word is stored low byte first, so its value 1 stands in byte 0.
  EXPECT_EQ(bytes[0], 1);
  // The second scheme changes the colours, so finding the first scheme's values after the read
  // proves that they came from the bytes.
  s.Reset(2);
  EXPECT_EQ(s.BarvaExcavation, 0x800000);
  EXPECT_EQ(s.BarvaPopis, 0xFF0000);
  ReadInto(s, bytes);
  EXPECT_EQ(s.BarvaExcavation, 0xFF00FF);
  EXPECT_EQ(s.KreslitExcavation, (TDrawFlags{true, true}));
  EXPECT_EQ(s.KreslitPopis, (TDrawFlags{false, false}));
  settingstest::Bytes newer = bytes;
  // Raising the low byte makes the version 2, which the reader must refuse rather than read with
  // the layout of version 1.
  newer[0] = 2;
  EXPECT_ANY_THROW(ReadInto(s, newer));
  EXPECT_ANY_THROW(s.Reset(3));
  TNastaveniOblastiExcavation regions;
  EXPECT_EQ(Written(regions).size(), 4u + 2 * 4);
  regions.Reset(2);
  EXPECT_EQ(regions.BarvaObrysu, 0xFF0000);
  EXPECT_ANY_THROW(regions.Reset(0));

  StageWindow w(2, 1, 1, kModeExcavation);
  layer = w.Form->LayerExcavation;
  velt::tunnel::TSubForm_NastaveniExcavation page(layer, nullptr);
  auto* labels = page.findChild<QCheckBox*>(QStringLiteral("CB_Popis"));
  auto* outline = page.findChild<QCheckBox*>(QStringLiteral("CB_KreslitExcavation"));
  // The boxes are found by object name, and a name that is missing gives null, so all three are
  // checked before one is used.
  ASSERT_TRUE(labels && outline && page.findChild<QCheckBox*>(QStringLiteral("CB_Vypln")));
  EXPECT_TRUE(outline->isChecked());
  EXPECT_FALSE(labels->isChecked());
  // Cleared first, so that the mark found below can only come from the click.
  w.Doc()->SetModified(false);
  labels->click();
  // The box changes the first flag of the pair and leaves the second as it was.
  EXPECT_EQ(layer->Settings->KreslitPopis, (TDrawFlags{true, false}));
  EXPECT_TRUE(w.Doc()->GetModified());
}

// The desktop fuzzer with the two excavation settings and the placed linings' (which the window
// keeps out of its desktop): a block of its own layout, cut at every length, read without harm and
// written back the same.
TEST(VozevExcavations, DesktopBlocksOfEveryLengthReadWithoutHarm) {
  // These settings are declared before the desktop that is given their addresses, so they are
  // still alive when it is destroyed.
  TNastaveniCommon common, other;
  TNastaveniExcavation excavation;
  TNastaveniOblastiExcavation regions;
  TNastaveniVozevOsteni linings;
  excavation.Reset(2);
  TNastaveniDesktop desktop;
  // One object is listed twice and another repeats its type, so the block is built from repeated
  // settings as well as distinct ones.
  for (TQelNastaveni* s :
       std::initializer_list<TQelNastaveni*>{&common, &common, &excavation, &regions, &linings, &other})
    desktop.Add(s);
  TMemoryStream m;
  desktop.Store(m);
  const auto* p = static_cast<const std::uint8_t*>(m.Memory());
  const std::vector<std::uint8_t> block(p, p + m.GetSize());
  // The upper bound is included: the lengths run from 0, an empty block, to the complete one.
  for (std::size_t n = 0; n <= block.size(); ++n)
    velt::fuzz::DesktopInputWith<TNastaveniExcavation, TNastaveniOblastiExcavation, TNastaveniVozevOsteni>(
        block.data(), n);
}

}  // namespace
