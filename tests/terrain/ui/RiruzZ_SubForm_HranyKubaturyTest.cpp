// The volume edges panel and its edge dialog: enabling by the number of volume points, the
// number checks without an upper limit, the smallest free number for an edge picked in the
// scene, the taken-over flag cleared by an edit, walking with OK + Další and keeping the edits
// after Storno, and deleting.
#include "RiruzZ_Dlg_1HranaKubatury.h"
#include "RiruzZ_SubForm_HranyKubatury.h"

#include "RCEdits.h"
#include "RCGrid.h"
#include "TerrainPanelTestSupport.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Adds, picks, edits and deletes edges between volume points and checks the stored edges, the
// panel's buttons and rows, and the reported changes. An edge refers to its end points by pointer,
// so the points have to exist before any edge is made. The panel reads the volume data when
// NastavData is called, so that call follows the direct filling. Changes and redraws arrive
// through the host callbacks set in SetUp.
class VolumeEdges : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTerrainClasses();
    kubatury = std::make_unique<TTRKubaturyData>(&data);
    TTRFrameHost host;
    host.ZmenaKubatur = [this] { ++changes; };
    host.PrekresliVrstvu = [this](std::int32_t Layer) { redrawn.push_back(Layer); };
    panel.NastavOkno(host);
  }
  // The points lie apart on the x axis and p[i] is the point numbered i; slot 0 stays unused.
  void ThreePoints() {
    for (int i = 1; i <= 3; ++i) p[i] = AddVolumePoint(*kubatury, i, i, 0);
  }
  static void Enter(TDlg_TR_Hrana& D, const char* A, const char* B, const char* Number) {
    D.IE_Bod1->setText(A);
    D.IE_Bod2->setText(B);
    D.IE_Cislohrany->setText(Number);
  }
  // Index is the position in the list sorted by number, counted from 1. It is not the edge's
  // number, although the two agree in most tests here.
  const TTRHrana* Edge(std::int32_t Index) { return static_cast<const TTRHrana*>(kubatury->Hrany->GetItem(Index)); }

  TTRData data;
  std::unique_ptr<TTRKubaturyData> kubatury;
  TTRBodTerenu* p[4] = {};
  TSubForm_HranyKubatury panel;
  AnsweredBoxes boxes;
  int changes = 0;
  std::vector<std::int32_t> redrawn;
};

TEST_F(VolumeEdges, AddingNeedsTwoVolumePointsAndEditingAnEdge) {
  AddPoint(data, 1, 0, 0);
  AddPoint(data, 2, 1, 0);  // the terrain's points do not count
  AddVolumePoint(*kubatury, 1, 0, 0);
  panel.NastavData(kubatury.get());
  EXPECT_EQ(panel.windowTitle(), "Hrany kubatur");
  EXPECT_FALSE(panel.BB_Pridat->isEnabled());
  AddVolumePoint(*kubatury, 2, 1, 0);
  // The second point went straight into the collection, past the panel, so the buttons change only
  // after the data is set again.
  panel.NastavData(kubatury.get());
  EXPECT_TRUE(panel.BB_Pridat->isEnabled());
  EXPECT_FALSE(panel.BB_Editovat->isEnabled());
  EXPECT_FALSE(panel.BB_Odstranit->isEnabled());
  EXPECT_EQ(panel.LA_Pocet->text(), "Počet : 0");
}

TEST_F(VolumeEdges, TheDialogsChecksInTheirOrder) {
  ThreePoints();
  panel.NastavData(kubatury.get());
  TDlg_TR_HranaKubatury d(*kubatury, &panel);
  d.Inicializuj(1, 0);
  d.show();
  EXPECT_EQ(d.windowTitle(), "Nová hrana");
  EXPECT_EQ(d.IE_Cislohrany->Value(), 1);
  Enter(d, "1", "2", "1");
  d.BB_PridejClick();
  // The count is asserted because the next check dereferences the first edge.
  ASSERT_EQ(kubatury->Hrany->GetCount(), 1);
  EXPECT_EQ(Edge(1)->DataKubatur, kubatury.get());
  EXPECT_EQ(kubatury->PosledniCisloHrany, 1);
  EXPECT_EQ(panel.CG_Hrany->Rows().Count(), 1);
  // The dialog keeps its values: the same number again is refused.
  const struct {
    const char* a;
    const char* b;
    const char* number;
    const char* message;
  } refused[] = {
      {"1", "2", "1", "Hrana číslo 1 již existuje!"},
      {"2", "2", "5", "Počátek a konec hrany nesmí být ve stejném bodě!"},
      {"1", "9", "5", "Bod číslo 9 neexistuje!"},
      {"", "2", "5", "Číslo bodu 1: Data nejsou správně zadána."},
  };
  // Each row reaches a different check: a taken number, equal ends, an end that does not exist and
  // an empty field. The count of 1 shows that nothing was stored on the way.
  for (const auto& r : refused) {
    Enter(d, r.a, r.b, r.number);
    d.BB_PridejClick();
    EXPECT_EQ(boxes.Last(), r.message) << r.a << "-" << r.b << " " << r.number;
    EXPECT_EQ(kubatury->Hrany->GetCount(), 1);
  }
  // Equal ends leave the number as it was entered; no upper limit holds for the number.
  EXPECT_EQ(d.IE_Cislohrany->Value(), 5);
  // These are the ends of edge 1 in reverse order, and the edge is accepted under its own number.
  Enter(d, "2", "1", "12000");
  d.BB_PridejClick();
  EXPECT_EQ(Numbers(*kubatury->Hrany), (std::vector<std::int32_t>{1, 12000}));
}

TEST_F(VolumeEdges, APickedEdgeTakesTheSmallestFreeNumber) {
  ThreePoints();
  AddVolumeEdge(*kubatury, 2, p[1], p[2]);
  AddVolumeEdge(*kubatury, 3, p[2], p[3]);
  panel.NastavData(kubatury.get());
  panel.PridejHranuZeSceny(1, 3);
  // Numbers 2 and 3 are taken, so the gap at 1 is filled instead of going on with 4. The new edge
  // therefore sorts first, which is why it is read at position 1 and focused in row 0.
  EXPECT_EQ(Numbers(*kubatury->Hrany), (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(Edge(1)->Bod1, p[1]);
  EXPECT_EQ(Edge(1)->Bod2, p[3]);
  EXPECT_EQ(panel.FocusedRow(), 0);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(data.GetModified());
  ASSERT_GE(redrawn.size(), 3u);
  EXPECT_EQ(std::vector<std::int32_t>(redrawn.end() - 3, redrawn.end()), (std::vector<std::int32_t>{9, 8, 1}));
  // The same point twice adds nothing.
  panel.PridejHranuZeSceny(2, 2);
  EXPECT_EQ(boxes.Last(), "Počátek a konec hrany nesmí být ve stejném bodě!");
  EXPECT_EQ(kubatury->Hrany->GetCount(), 3);
}

TEST_F(VolumeEdges, EditingClearsTheTakenOverFlagAndStornoKeepsTheWalkedEdits) {
  ThreePoints();
  // The last argument marks the edge as taken over from the terrain, the flag ZTerenu checked at
  // the end.
  AddVolumeEdge(*kubatury, 1, p[1], p[2], true);
  AddVolumeEdge(*kubatury, 2, p[2], p[3], true);
  AddVolumeEdge(*kubatury, 3, p[3], p[1], true);
  panel.NastavData(kubatury.get());
  panel.FocusHrana(1);
  const bool changed = DriveModal<TDlg_TR_Hrana>([&] { panel.BB_EditovatClick(); return true; },
                                                 [&](TDlg_TR_Hrana& d) {
                                                   EXPECT_EQ(d.windowTitle(), "Editace hrany");
                                                   EXPECT_FALSE(d.Buttons.OK_Prev->isEnabled());
                                                   d.IE_Bod2->setText("3");
                                                   // This step stores edge 1 as 1-3 before loading edge
                                                   // 2, so the later Storno can drop only what is
                                                   // entered for the edge then loaded.
                                                   d.Buttons.OK_Next->click();
                                                   EXPECT_TRUE(d.isVisible());
                                                   EXPECT_EQ(d.IE_Cislohrany->Value(), 2);
                                                   d.IE_Bod1->setText("1");
                                                   d.Buttons.OK_Next->click();
                                                   EXPECT_EQ(d.IE_Cislohrany->Value(), 3);
                                                   EXPECT_FALSE(d.Buttons.OK_Next->isEnabled());
                                                   d.reject();
                                                 });
  EXPECT_TRUE(changed);
  EXPECT_EQ(Edge(1)->Bod2, p[3]);
  EXPECT_EQ(Edge(2)->Bod1, p[1]);
  EXPECT_FALSE(Edge(1)->ZTerenu);
  EXPECT_FALSE(Edge(2)->ZTerenu);
  // Edge 3 was loaded but never stored, so it keeps its flag. Two edges were stored during the
  // walk, yet the change is reported once, after the dialog has closed.
  EXPECT_TRUE(Edge(3)->ZTerenu);
  EXPECT_EQ(changes, 1);
}

TEST_F(VolumeEdges, DeletingMarkedEdgesOrTheFocusedOne) {
  ThreePoints();
  AddVolumeEdge(*kubatury, 1, p[1], p[2]);
  AddVolumeEdge(*kubatury, 2, p[2], p[3])->Oznaceny = true;
  AddVolumeEdge(*kubatury, 3, p[1], p[3])->Oznaceny = true;
  panel.NastavData(kubatury.get());
  bool marked = false;
  // The flag is set only while the deletion is in progress, so it has to be caught from within a
  // redraw.
  panel.Host.PrekresliVrstvu = [&](std::int32_t) { marked = marked || kubatury->Mazani; };
  // With edges 2 and 3 marked, the button deletes those and leaves the unmarked edge 1. The
  // question speaks of marked edges, unlike the one for a single edge below.
  panel.BB_OdstranitClick();
  EXPECT_EQ(boxes.Last(), "Opravdu odstranit označené hrany?");
  EXPECT_TRUE(marked);
  EXPECT_FALSE(kubatury->Mazani);
  EXPECT_EQ(Numbers(*kubatury->Hrany), (std::vector<std::int32_t>{1}));
  EXPECT_EQ(panel.CG_Hrany->Rows().Count(), 1);
  panel.OdstranHranu(1);
  EXPECT_EQ(boxes.Last(), "Opravdu odstranit hranu?");
  EXPECT_EQ(kubatury->Hrany->GetCount(), 0);
  EXPECT_FALSE(panel.BB_Editovat->isEnabled());
}

}  // namespace
