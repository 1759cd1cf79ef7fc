// The volume points panel and its point dialog: the transfer of the base terrain (points,
// borehole heads, edges, the model files copied only as plain files of the working folder), the
// dialog's checks against the points of the modified terrain, and deleting a point with its edges.
#include "RiruzZ_Dlg_3D_BodKubatury.h"
#include "RiruzZ_SubForm_BodyKubatury.h"

#include "RCEdits.h"
#include "RCGrid.h"
#include "Riruz_Config.h"
#include "Riruz_Vypocet.h"
#include "TerrainPanelTestSupport.h"
#include "TerrainTempDir.h"

#include <QLabel>
#include <QPushButton>

#include <fstream>

using namespace velt::riruz;

namespace {

// Runs a panel, a dialog and two plain functions against a terrain held in memory and a scratch
// folder on disk. The volume data is built on the terrain data, so a transfer reads one and fills
// the other, and the results are read from the collections and from the panel's grid. Host
// callbacks only count changes and record redrawn layer numbers in order, which makes the
// after-change steps checkable. A test fills the data first and then calls NastavData on the
// panel, directly or through NewDialog.
class VolumePoints : public TerrainTempDir {
 protected:
  void SetUp() override {
    TerrainTempDir::SetUp();
    RegisterTerrainClasses();
    kubatury = std::make_unique<TTRKubaturyData>(&data);
    TTRFrameHost host;
    host.ZmenaKubatur = [this] { ++changes; };
    host.PrekresliVrstvu = [this](std::int32_t Layer) { redrawn.push_back(Layer); };
    host.Config = [this] { return &config; };
    panel.NastavOkno(host);
    panel.PracovniSlozka = [this] { return dir_.string() + "/"; };
  }
  // The base terrain of the transfer: points 1, 2, 3, borehole 1 and edge 1-3, with the
  // working window's generated boundary beside them.
  void BaseTerrain() {
    // Slot 0 of p stays unused, so p[i] is the point numbered i. Its elevation is 100 + i, which
    // keeps the points at 101 to 103 and apart from the borehole's 107.
    for (int i = 1; i <= 3; ++i) p[i] = AddPoint(data, i, i, 0, 100 + i);
    AddBorehole(data, 1, 0, 5, 107);
    AddEdge(data, 1, p[1], p[3]);
    // The generated points and edges are there to be left out: the transfer is later expected to
    // give points 1, 2, 3, 102 and edge 1, with nothing of this boundary.
    data.GenerujOkraj();
  }
  // Mode 1 adds a point and mode 2 edits the one at Index, counted from 1. The panel gets its data
  // before the dialog is made, because the dialog reports to that panel.
  std::unique_ptr<TDlg_TR_3D_BodKubatury> NewDialog(std::int32_t Mode = 1, std::int32_t Index = 0) {
    panel.NastavData(kubatury.get());
    auto d = std::make_unique<TDlg_TR_3D_BodKubatury>(*kubatury, &panel);
    d->Inicializuj(Mode, nullptr, Index);
    d->show();
    return d;
  }
  static void Enter(TDlg_TR_3D_Bod& D, const char* X, const char* Y, const char* Z, const char* Number) {
    D.FE_X->setText(X);
    D.FE_Y->setText(Y);
    D.FE_Z->setText(Z);
    D.IE_CisloBodu->setText(Number);
  }
  void WriteFile(const std::string& Name, const std::string& Text) {
    std::ofstream(dir_ / Name, std::ios::binary) << Text;
  }
  // A file that cannot be opened gives an empty string, so comparing with the expected text fails
  // for a missing file as well as for a wrong one.
  std::string ReadFile(const std::string& Name) {
    std::ifstream in(dir_ / Name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Members are destroyed in reverse order, so the panel goes before the volume data and the
  // volume data before the terrain it was built on. Keep this order when adding members.
  TTRData data;
  std::unique_ptr<TTRKubaturyData> kubatury;
  TTRConfigData config;
  TTRBodTerenu* p[4] = {};
  TSubForm_BodyKubatury panel;
  AnsweredBoxes boxes;
  int changes = 0;
  std::vector<std::int32_t> redrawn;
};

// Reads the numbers through the end pointers, so both ends of each edge must be set. Direction is
// kept: an edge from 1 to 3 gives {1, 3}, not {3, 1}.
std::vector<std::pair<std::int32_t, std::int32_t>> EdgeEnds(const TWRCollection& Edges) {
  std::vector<std::pair<std::int32_t, std::int32_t>> ends;
  for (std::int32_t i = Edges.GetBaseIndex(); i <= Edges.GetLastIndex(); ++i) {
    const auto* h = static_cast<const TTRHrana*>(Edges.GetItem(i));
    ends.emplace_back(h->Bod1->Cislo, h->Bod2->Cislo);
  }
  return ends;
}

TEST_F(VolumePoints, TheTransferTakesOverPointsBoreholeHeadsAndEdgesAndAgainAfterTheQuestion) {
  BaseTerrain();
  data.SetPocetVrstev(3);
  panel.NastavData(kubatury.get());
  EXPECT_EQ(panel.windowTitle(), "Body kubatur");
  panel.BB_PrenestPuvodniRiruzClick();
  // The second round checks the transfer made at the end of the first. The same expectations hold
  // for both, so a repeated transfer has to replace the contents: 4 points again, not 8.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(Numbers(*kubatury->Body), (std::vector<std::int32_t>{1, 2, 3, 102}));
    // Collection positions count from 1, so the borehole's head is the fourth item. Its number is
    // 102 for borehole 1; the tests below get 103 for borehole 2 and 104 for borehole 3.
    const auto* head = static_cast<const TTRBodTerenu*>(kubatury->Body->GetItem(4));
    EXPECT_EQ(head->Bod.Z, 107);
    for (std::int32_t i = 1; i <= 4; ++i)
      EXPECT_TRUE(static_cast<const TTRBase*>(kubatury->Body->GetItem(i))->ZTerenu);
    EXPECT_EQ(Numbers(*kubatury->Hrany), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(EdgeEnds(*kubatury->Hrany), (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 3}}));
    EXPECT_TRUE(static_cast<const TTRBase*>(kubatury->Hrany->GetItem(1))->ZTerenu);
    EXPECT_EQ(kubatury->PosledniCisloBodu, 102);
    EXPECT_EQ(kubatury->PosledniCisloHrany, 1);
    EXPECT_EQ(panel.CG_3D_Body->Rows().Count(), 4);
    EXPECT_EQ(panel.FocusedRow(), 3);
    EXPECT_EQ(panel.LA_Pocet->text(), "Počet : 4");
    // One empty result per surface (the terrain and two interfaces), numbered from 2.
    std::vector<std::int32_t> layers;
    for (std::int32_t i = kubatury->Vrstvy->GetBaseIndex(); i <= kubatury->Vrstvy->GetLastIndex(); ++i) {
      const auto* v = static_cast<const TTRKubaturyVrstva*>(kubatury->Vrstvy->GetItem(i));
      layers.push_back(v->Cislo);
      EXPECT_EQ(v->Nasypano + v->Vytezeno, 0);
    }
    EXPECT_EQ(layers, (std::vector<std::int32_t>{2, 3, 4}));
    EXPECT_TRUE(kubatury->ModelVygenerovan);
    EXPECT_TRUE(config.Kubatury->UpravenyRiruz);
    // The focus moved to the last point (which redraws the points), then the three layers.
    ASSERT_GE(redrawn.size(), 3u);
    // Only the last three entries are compared, because the focus change puts its own redraws in
    // front of them.
    EXPECT_EQ(std::vector<std::int32_t>(redrawn.end() - 3, redrawn.end()), (std::vector<std::int32_t>{9, 8, 1}));
    redrawn.clear();
    boxes.texts.clear();
    panel.BB_PrenestPuvodniRiruzClick();
    ASSERT_FALSE(boxes.texts.empty());
    EXPECT_EQ(boxes.texts.front(), "Všechny body v kubaturách budou smazány a nahrazeny původním terénem.");
  }
  // Storno keeps what the volumes hold.
  AddVolumePoint(*kubatury, 500, 7, 7);
  // Point 500 is the witness: it exists only in the volumes, so a transfer that went ahead despite
  // the answer would drop it from the list.
  boxes.answers = {velt::mrCancel};
  panel.BB_PrenestPuvodniRiruzClick();
  EXPECT_EQ(Numbers(*kubatury->Body), (std::vector<std::int32_t>{1, 2, 3, 102, 500}));
}

TEST_F(VolumePoints, TheTransferFocusesThePointAddedLast) {
  AddPoint(data, 500, 1, 1);
  AddBorehole(data, 3, 2, 2);  // its head is 104, before 500 in the list
  panel.NastavData(kubatury.get());
  panel.BB_PrenestPuvodniRiruzClick();
  ASSERT_EQ(Numbers(*kubatury->Body), (std::vector<std::int32_t>{104, 500}));
  // Row 0 is point 104. In the previous test the point added last was also last in the list, so
  // only this arrangement tells the two apart.
  EXPECT_EQ(panel.FocusedRow(), 0);
}

TEST_F(VolumePoints, AnEdgeEndingAtABoreholeIsNotJoinedToThePointBearingItsNumber) {
  for (int i = 1; i <= 2; ++i) p[i] = AddPoint(data, i, i, 0);
  TTRVrt* v = AddBorehole(data, 2, 0, 5);
  TTRHrana* h = AddEdge(data, 4, p[1], v);
  // The borehole and a point both bear number 2, and this flag tells which one the end means. By
  // number alone edge 4 would turn into a false edge 1-2.
  h->Bod2JeVrt = true;
  AddEdge(data, 5, p[1], p[2]);
  AddEdge(data, 6, p[1], p[2]);  // the same two ends once more
  PrevezmiPuvodniTeren(data, *kubatury);
  EXPECT_EQ(Numbers(*kubatury->Body), (std::vector<std::int32_t>{1, 2, 103}));
  // Edge 4 is dropped for its borehole end and edge 6 for repeating the ends of edge 5. The last
  // number still becomes 6, so it does not follow from the edges that were kept.
  EXPECT_EQ(Numbers(*kubatury->Hrany), (std::vector<std::int32_t>{5}));
  EXPECT_EQ(kubatury->PosledniCisloHrany, 6);
}

TEST_F(VolumePoints, OnlyPlainModelFilesOfTheFolderAreCopied) {
  WriteFile("model0.pbd", "points");
  WriteFile("model0.tri", "triangles");
  WriteFile("model0x.pbd", "not the model");
  WriteFile("kubmodel.tri", "old");
  std::filesystem::create_directory(dir_ / "model0.dir");
  // A link in the model's name, and one in the target's place, lead outside the folder.
  const auto outside = dir_ / "outside";
  std::filesystem::create_directory(outside);
  std::ofstream(outside / "secret") << "secret";
  std::filesystem::create_symlink(outside / "secret", dir_ / "model0.lnk");
  std::ofstream(outside / "victim") << "victim";
  WriteFile("model0.psp", "edges");
  std::filesystem::create_symlink(outside / "victim", dir_ / "kubmodel.psp");
  // The three are pbd, tri and psp. The longer name, the directory and the link are passed over,
  // and the old kubmodel.tri is overwritten.
  EXPECT_EQ(ZkopirujModelTerenu(dir_.string() + "/"), 3);
  EXPECT_EQ(ReadFile("kubmodel.pbd"), "points");
  EXPECT_EQ(ReadFile("kubmodel.tri"), "triangles");
  EXPECT_EQ(ReadFile("kubmodel.psp"), "edges");
  // The link standing at the target has to be replaced by a plain file. Writing through it would
  // change the file it leads to, which is why that file's text is compared at the end.
  EXPECT_FALSE(std::filesystem::is_symlink(dir_ / "kubmodel.psp"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "kubmodel.lnk"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "kubmodel.dir"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "kubmodelx.pbd"));
  std::ifstream victim(outside / "victim");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(victim), {}), "victim");
}

TEST_F(VolumePoints, TheDialogChecksAgainstThePointsOfTheModifiedTerrain) {
  data.PracovniOknoMin = {0, 0};
  data.PracovniOknoMax = {10, 10};
  AddPoint(data, 1, 5, 5);  // a terrain point does not block a volume point
  auto d = NewDialog();
  EXPECT_EQ(d->IE_CisloBodu->Value(), 1);
  Enter(*d, "5", "5", "100", "7");
  d->BB_PridejClick();
  ASSERT_EQ(Numbers(*kubatury->Body), (std::vector<std::int32_t>{7}));
  // The proposal follows the number just stored, 7 + 1. Before that it was 1, although the terrain
  // already has a point 1, as only the volume points count.
  EXPECT_EQ(d->IE_CisloBodu->Value(), 8);
  EXPECT_EQ(kubatury->PosledniCisloBodu, 7);
  EXPECT_EQ(static_cast<TTRBase*>(kubatury->Body->GetItem(1))->DataKubatur, kubatury.get());
  EXPECT_FALSE(static_cast<TTRBase*>(kubatury->Body->GetItem(1))->ZTerenu);
  const struct {
    const char* x;
    const char* number;
    const char* message;
  } refused[] = {
      {"11", "8", "X-ová souřadnice bodu přesahuje pracovní okno. Povolený rozsah: <0.00, 10.00>."},
      {"5.00005", "8", "Na těchto souřadnicích již leží bod upraveného terénu číslo 7. Opravte souřadnice bodu."},
      {"6", "7", "Bod číslo 7 již existuje!"},
      {"6", "10000", "Číslo bodu může být maximálně 9999."},
  };
  // Y stays 5, so each row breaks one rule: 11 is beyond the window's 10, 5.00005 still counts as
  // the place of point 7, and x = 6 is free, which lets the number checks be reached.
  for (const auto& r : refused) {
    Enter(*d, r.x, "5", "100", r.number);
    d->BB_PridejClick();
    EXPECT_EQ(boxes.Last(), r.message) << r.x << " " << r.number;
    EXPECT_EQ(kubatury->Body->GetCount(), 1);
  }
  d.reset();
  // Editing keeps its own place, and a number above the user's range passes there.
  auto e = NewDialog(2, 1);
  EXPECT_EQ(e->windowTitle(), "Editace bodu");
  e->IE_CisloBodu->setText("10000");
  e->accept();
  EXPECT_FALSE(e->isVisible());
  EXPECT_EQ(Numbers(*kubatury->Body), (std::vector<std::int32_t>{10000}));
}

TEST_F(VolumePoints, DeletingAPointTakesItsEdgesAndTheAfterChangeStepsRun) {
  TTRBodTerenu* a = AddVolumePoint(*kubatury, 1, 0, 0);
  TTRBodTerenu* b = AddVolumePoint(*kubatury, 2, 1, 0);
  TTRBodTerenu* c = AddVolumePoint(*kubatury, 3, 2, 0);
  AddVolumeEdge(*kubatury, 1, a, c);
  AddVolumeEdge(*kubatury, 2, b, c);
  AddVolumeEdge(*kubatury, 3, a, b);
  panel.NastavData(kubatury.get());
  EXPECT_EQ(panel.NajdiHranuBodu(1, 3, 3), 1);
  EXPECT_EQ(panel.NajdiHranuBodu(2, 3, 3), 2);
  bool marked = false;
  // Mazani is down again once the click returns, so it can only be observed from inside a redraw.
  // This callback replaces the one from SetUp and therefore records the layers itself.
  panel.Host.PrekresliVrstvu = [&](std::int32_t Layer) {
    redrawn.push_back(Layer);
    marked = marked || kubatury->Mazani;
  };
  panel.FocusBod(3);
  boxes.answers = {velt::mrNo};
  panel.BB_OdstranitClick();
  EXPECT_EQ(kubatury->Body->GetCount(), 3);
  EXPECT_TRUE(marked);
  EXPECT_FALSE(kubatury->Mazani);
  redrawn.clear();
  panel.OdstranBod(3);
  EXPECT_EQ(boxes.Last(), "Opravdu odstranit bod?");
  // Edges 1 (1-3) and 2 (2-3) end at the deleted point and go with it, while edge 3 (1-2) stays.
  // The single change counted below also shows that the declined attempt reported none.
  EXPECT_EQ(Numbers(*kubatury->Body), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(Numbers(*kubatury->Hrany), (std::vector<std::int32_t>{3}));
  EXPECT_EQ(panel.CG_3D_Body->Rows().Count(), 2);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(data.GetModified());
  ASSERT_GE(redrawn.size(), 2u);
  EXPECT_EQ(std::vector<std::int32_t>(redrawn.end() - 2, redrawn.end()), (std::vector<std::int32_t>{9, 1}));
}

}  // namespace
