// The terrain edges panel and the edge dialog: the table of the user's edges beside the count of
// all, the end checks and number proposals, edges picked in the scene, OK + Další stopping before
// the generated edges, and deleting.
#include "RiruzZ_Dlg_1Hrana.h"
#include "RiruzZ_SubForm_HranyTerenu.h"

#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "TerrainPanelTestSupport.h"

#include <QLabel>
#include <QPushButton>

namespace {

// The fixture starts with points 1 to 3 at (1, 0), (2, 0) and (3, 0) and no edges. p[n] is the
// point numbered n, and p[0] stays null so that index and number agree. The changes counter goes
// up with each ZmenaDat call, so a test can tell a stored change from a refusal.
class EdgesPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTerrainClasses();
    panel.Host.ZmenaDat = [this](bool) { ++changes; };
    for (int i = 1; i <= 3; ++i) p[i] = AddPoint(data, i, i, 0);
  }
  // The panel is bound to the data before the dialog gets it, so edges a test needs must be added
  // before this call. Mode 1 is the adding mode; editing goes through the panel's own button
  // instead.
  std::unique_ptr<TDlg_TR_Hrana> NewDialog() {
    panel.NastavData(&data);
    auto d = std::make_unique<TDlg_TR_Hrana>(data, &panel);
    d->Inicializuj(1, 0);
    d->show();
    return d;
  }
  // This sets the texts without storing anything; the checks come with the following
  // BB_PridejClick().
  static void Enter(TDlg_TR_Hrana& D, const char* A, const char* B, const char* Number) {
    D.IE_Bod1->setText(A);
    D.IE_Bod2->setText(B);
    D.IE_Cislohrany->setText(Number);
  }
  // The end numbers the table shows in a row.
  std::pair<QString, QString> RowEnds(int Row) {
    // Each read fills the column's shared cell editor, so the text belongs to the row read last.
    // Rows count from 0, whereas the items of data.Hrany count from 1.
    panel.CG_Hrany->OnDataRead(panel.CG_Hrany, Row, 0, panel.IC_Bod1);
    panel.CG_Hrany->OnDataRead(panel.CG_Hrany, Row, 1, panel.IC_Bod2);
    return {panel.IC_Bod1->Text(), panel.IC_Bod2->Text()};
  }

  // The data is declared before the panel, so it is destroyed after the panel that was given its
  // address.
  TTRData data;
  TTRBodTerenu* p[4] = {};
  TSubForm_HranyTerenu panel;
  AnsweredBoxes boxes;
  int changes = 0;
};

TEST_F(EdgesPanel, AddingNeedsTwoPointsAndEditingAnEdge) {
  TTRData one;
  AddPoint(one, 1, 0, 0);
  panel.NastavData(&one);
  EXPECT_FALSE(panel.BB_Pridat->isEnabled());
  // The panel is handed the data again after the second point, because the buttons are checked
  // against the state seen by NastavData.
  AddPoint(one, 2, 1, 0);
  panel.NastavData(&one);
  EXPECT_TRUE(panel.BB_Pridat->isEnabled());
  EXPECT_FALSE(panel.BB_Editovat->isEnabled());
  EXPECT_FALSE(panel.BB_Odstranit->isEnabled());
}

TEST_F(EdgesPanel, TheTableListsTheUsersEdgesWhileTheCountIncludesTheGenerated) {
  AddEdge(data, 1, p[1], p[2]);
  data.GenerujOkraj();  // four corners joined by generated edges
  // One user edge plus four generated ones makes 5, while the table below has a single row.
  ASSERT_EQ(data.Hrany->GetCount(), 5);
  panel.NastavData(&data);
  EXPECT_EQ(panel.CG_Hrany->Rows().Count(), 1);
  EXPECT_EQ(panel.LA_Pocet->text(), "Počet : 5");
  EXPECT_EQ(RowEnds(0), std::make_pair(QString("1"), QString("2")));
  // Renumbering a point changes what its edges show.
  p[2]->Cislo = 20;
  // The edge refers to the point object itself, so reading the row again shows 20 without another
  // NastavData.
  EXPECT_EQ(RowEnds(0).second, "20");
}

TEST_F(EdgesPanel, TheEndsAreCheckedAndTheNumberProposalsMoveOn) {
  // Numbers 5 and 6 are taken while the last used number is still 0, so the first proposal is 1
  // and a later one has to jump over both.
  AddEdge(data, 5, p[1], p[2]);
  AddEdge(data, 6, p[2], p[3]);
  auto d = NewDialog();
  EXPECT_EQ(d->IE_Cislohrany->Value(), 1);
  EXPECT_EQ(d->windowTitle(), "Nová hrana");

  Enter(*d, "2", "2", "1");
  d->BB_PridejClick();
  EXPECT_EQ(boxes.Last(), "Počátek a konec hrany nesmí být ve stejném bodě!");
  EXPECT_EQ(d->IE_Cislohrany->Value(), 2) << "the proposal moves to the next free number";

  struct Case {
    const char *a, *b, *number, *message;
  } refused[] = {
      {"1", "9", "4", "Bod číslo 9 neexistuje!"},
      {"8", "1", "4", "Bod číslo 8 neexistuje!"},
      {"1", "3", "5", "Hrana číslo 5 již existuje!"},
      {"1", "3", "10000", "Číslo hrany může být maximálně 9999."},
      {"", "3", "4", "Číslo bodu 1: Data nejsou správně zadána."},
  };
  // Each row has one bad input, and none of them may add to the two edges present.
  for (const Case& c : refused) {
    SCOPED_TRACE(c.message);
    Enter(*d, c.a, c.b, c.number);
    d->BB_PridejClick();
    EXPECT_EQ(boxes.Last(), c.message);
  }
  EXPECT_EQ(data.Hrany->GetCount(), 2);

  // Emptied here because the last refusal would otherwise still be in the list when the accepted
  // add is checked.
  boxes.texts.clear();
  Enter(*d, "2", "1", "4");  // a second edge between points 1 and 2 is accepted
  d->BB_PridejClick();
  EXPECT_TRUE(boxes.texts.empty()) << boxes.Last();
  // The list is ordered by number, so edge 4 lands in front of 5 and 6 and the focus follows it to
  // row 0.
  EXPECT_EQ(Numbers(*data.Hrany), (std::vector<std::int32_t>{4, 5, 6}));
  // The search goes up from the last number, 4: 5 and 6 are occupied, which gives 7.
  EXPECT_EQ(d->IE_Cislohrany->Value(), 7);
  EXPECT_EQ(data.PosledniCisla[1], 4);
  EXPECT_EQ(d->IE_Bod1->Value(), 2) << "the point numbers stay for the next edge";
  EXPECT_EQ(panel.CG_Hrany->Rows().Count(), 3);
  EXPECT_EQ(panel.FocusedRow(), 0);
}

TEST_F(EdgesPanel, AGeneratedBoundaryPointIsAValidEnd) {
  AddPoint(data, 10001, -10, -10, 0, true);
  auto d = NewDialog();
  // The end's number 10001 lies above 9999, the highest number accepted for an edge, and still
  // passes as a point number.
  Enter(*d, "1", "10001", "1");
  d->BB_PridejClick();
  EXPECT_TRUE(boxes.texts.empty()) << boxes.Last();
  ASSERT_EQ(data.Hrany->GetCount(), 1);
  EXPECT_EQ(static_cast<TTRHrana*>(data.Hrany->GetItem(1))->Bod2->Cislo, 10001);
}

TEST_F(EdgesPanel, EdgesPickedInTheSceneTakeTheSmallestFreeNumber) {
  AddEdge(data, 2, p[1], p[2]);
  // With 2 as the last number a search upwards would give 3; the scene has to find the gap at 1.
  data.PosledniCisla[1] = 2;
  panel.NastavData(&data);
  panel.PridejHranuZeSceny(2, 2);
  EXPECT_EQ(boxes.Last(), "Počátek a konec hrany nesmí být ve stejném bodě!");
  EXPECT_EQ(changes, 0);
  panel.PridejHranuZeSceny(3, 1);
  EXPECT_EQ(Numbers(*data.Hrany), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(data.PosledniCisla[1], 2) << "the scene does not move the last number";
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(data.GetModified());
  // The new edge 1 sorts before edge 2, and its ends keep the order in which they were picked, 3
  // and then 1.
  EXPECT_EQ(RowEnds(0), std::make_pair(QString("3"), QString("1")));
}

TEST_F(EdgesPanel, OkAndNextStopsBeforeTheGeneratedEdgesAndStornoKeepsWhatWasStored) {
  AddEdge(data, 1, p[1], p[2]);
  AddEdge(data, 2, p[2], p[3]);
  AddEdge(data, 10001, p[3], p[1], true);
  panel.NastavData(&data);
  panel.FocusHrana(1);
  // Cleared so that the check at the end shows the effect of the edit and not of the preparation.
  data.SetModified(false);
  // The click opens a modal dialog, so the second lambda works on it while it is open, and the
  // checks after the call see the state once it has closed.
  const bool changed = DriveModal<TDlg_TR_Hrana>([&] { panel.BB_EditovatClick(); return true; },
                                                 [&](TDlg_TR_Hrana& d) {
                                                   EXPECT_EQ(d.windowTitle(), "Editace hrany");
                                                   EXPECT_FALSE(d.Buttons.OK_Prev->isEnabled());
                                                   d.IE_Bod2->setText("3");
                                                   d.Buttons.OK_Next->click();
                                                   EXPECT_TRUE(d.isVisible());
                                                   EXPECT_EQ(d.Index, 2);
                                                   EXPECT_FALSE(d.Buttons.OK_Next->isEnabled())
                                                       << "the next edge is generated";
                                                   // A click on a disabled button does nothing in Qt,
                                                   // so the index has to stay at 2.
                                                   d.Buttons.OK_Next->click();
                                                   EXPECT_EQ(d.Index, 2);
                                                   d.Buttons.Storno->click();
                                                 });
  EXPECT_TRUE(changed);
  EXPECT_EQ(static_cast<TTRHrana*>(data.Hrany->GetItem(1))->Bod2, p[3]);
  EXPECT_TRUE(data.GetModified());
  // The dialog stored one edge and was then cancelled, and the panel reports that once.
  EXPECT_EQ(changes, 1);
}

TEST_F(EdgesPanel, MarkedEdgesGoGeneratedOnesIncluded) {
  // Edges 1 and 10001 are marked and edge 2 is not, so edge 2 alone remains.
  AddEdge(data, 1, p[1], p[2])->Oznaceny = true;
  AddEdge(data, 2, p[2], p[3]);
  AddEdge(data, 10001, p[3], p[1], true)->Oznaceny = true;
  panel.NastavData(&data);
  panel.BB_OdstranitClick();
  EXPECT_EQ(boxes.Last(), "Opravdu odstranit označené hrany?");
  EXPECT_EQ(Numbers(*data.Hrany), (std::vector<std::int32_t>{2}));
  EXPECT_EQ(panel.CG_Hrany->Rows().Count(), 1);
  EXPECT_FALSE(data.Mazani);
  // The argument is a position in the list, not a number: position 1 now holds the edge numbered
  // 2.
  panel.OdstranHranu(1);
  EXPECT_EQ(boxes.Last(), "Opravdu odstranit hranu?");
  EXPECT_EQ(data.Hrany->GetCount(), 0);
  EXPECT_EQ(data.Body->GetCount(), 3) << "the edges panel never rebuilds the boundary";
}

}  // namespace
