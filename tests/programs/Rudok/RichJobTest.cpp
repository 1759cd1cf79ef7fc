// The terrain job of the tests' data whose every list holds an item, data/rich.qtr: five terrain
// points, an edge, a borehole under two layers, the model generated, a point structure, a linear
// structure with a reference borehole and a point structure on its line, the construction outline
// and the coordinate system. The sweeps of every stored number run it; this test keeps it rich.
// Run with VELT_RICH_JOB_DIR set to a folder, it makes the job there again on the window over the
// built terrain engine (the file then goes to tests/programs/Rudok/data/rich.qtr).

#include "RiruzZ_SubForm_Generace.h"
#include "Riruz_Linie.h"
#include "Riruz_Stavby.h"
#include "RudokEngineWindow.h"

#include <QPushButton>

#include "RCEdits.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace rudoktest;

const std::string kRichJob = VELT_SOURCE_DIR "/tests/programs/Rudok/data/rich.qtr";

double Ground(double X, double Y) { return 300 + 0.1 * X - 0.05 * Y; }

TTRBodTerenu* Point(TTRData& D, std::int32_t Number, double X, double Y) {
  auto* p = new TTRBodTerenu(&D);
  p->Cislo = Number;
  p->Bod = {X, Y, Ground(X, Y)};
  D.Body->Add(p);
  return p;
}

// The job as a user enters it: the terrain in its panels, the model generated from its frame, the
// structures placed on the model.
void MakeRichJob(EngineWindow& W, const std::string& File) {
  TTRData& d = W.Data();
  // The generation saves the job first: the user names its file.
  SetFileDialogAnswerer([File](TFileDialog& D) {
    D.FileName = File;
    return true;
  });
  d.PridejVrstvu();
  TTRBodTerenu* first = Point(d, 1, -8, -8);
  Point(d, 2, 8, -8);
  Point(d, 3, 8, 8);
  Point(d, 4, -8, 8);
  TTRBodTerenu* middle = Point(d, 5, 0, 0);
  auto* edge = new TTRHrana(&d);
  edge->Cislo = 1;
  edge->Bod1 = first;
  edge->Bod2 = middle;
  d.Hrany->Add(edge);
  auto* borehole = new TTRVrt(&d, d.PocetVrstev());
  borehole->Cislo = 1;
  borehole->Nazev = "V1";
  borehole->Bod = {3, -2, Ground(3, -2)};
  borehole->Hloubka = 8;
  borehole->HPVNarazena = 2;
  borehole->HPVUstalena = 1.5;
  borehole->Mocnosti->SetValue(1, 3);
  d.Vrty->Add(borehole);
  W.Form->SynchronizujVrstvy();
  W.Form->ZmenaDat(true);
  auto* generation = W.ModeFrame<TSubForm_Generace>(kModeGenerace);
  ASSERT_NE(generation, nullptr);
  // A coarse grid and few contours: the model's numbers stay few.
  generation->FE_Rozestup->SetValue(8);
  generation->FE_KrokVrstevnic->SetValue(1);
  generation->BB_Generuj->click();
  ASSERT_TRUE(d.ModelVygenerovan) << (W.Messages.empty() ? "" : W.Messages.front());

  auto point = std::make_unique<TTRRariruStavba>(&d, d.PocetVrstev());
  point->Cislo = 1;
  point->Nazev = "Patka";
  point->Bod = {1, 1, 0};
  point->SrovnavaciVyska = 299;
  ASSERT_EQ(VyskyStavby(d, 1, 1, *point), 0);
  d.BodoveStavby->Add(point.release());

  auto line = std::make_unique<TTRLiniovaStavba>(&d);
  line->Cislo = 1;
  line->Nazev = "Cesta";
  for (const auto [n, x, y] : {std::tuple{1, -5.0, 3.0}, std::tuple{2, 5.0, 3.0}}) {
    auto* p = new TTRBodTerenu(&d);
    p->Cislo = n;
    p->Bod = {x, y, 0};
    line->BodyLinie->Add(p);
  }
  ASSERT_EQ(VyskyNaLinii(TempDir(), d, *line), 0);
  auto* reference = new TTRVztaznyVrt(&d);
  reference->CisloVrtu = 1;
  line->VztazneVrty->Add(reference);
  PrepoctiVztazneVrty(d, *line);
  std::unique_ptr<TTRRariruNaLinii> onLine = VytvorBodovouNaLinii(TempDir(), d, *line, 4);
  ASSERT_NE(onLine, nullptr);
  onLine->Cislo = 1;
  onLine->Nazev = "Most";
  line->BodoveNaLinii->Add(onLine.release());
  d.LinioveStavby->Add(line.release());

  d.Stavba->NadmorskaVyska = 299.5;
  for (const auto [n, x, y] : {std::tuple{1, -2.0, -6.0}, std::tuple{2, 2.0, -6.0}, std::tuple{3, 0.0, -4.0}}) {
    auto* p = new TTRBodTerenu(&d);
    p->Cislo = n;
    p->Bod = {x, y, d.Stavba->NadmorskaVyska};
    d.Stavba->BodyStavby->Add(p);
  }
  d.Stavba->PosledniCisloBodu = 3;
  d.SouradnySystem->Druh = 2;
  d.SouradnySystem->Lokalni1 = {-5, -5};
  d.SouradnySystem->Lokalni2 = {5, 5};
  d.SouradnySystem->Globalni1 = {1000, 2000};
  d.SouradnySystem->Globalni2 = {1010, 2010};
  d.SouradnySystem->Spocti();
  d.GlobalniZadani = true;
  d.DataZmeneny();
}

TEST(TerrainRichJob, EveryListHoldsAnItemAndTheModelIsGenerated) {
  if (const char* dir = std::getenv("VELT_RICH_JOB_DIR")) {
    EngineWindow w;
    const std::string file = std::string(dir) + "/rich.qtr";
    MakeRichJob(w, file);
    ASSERT_TRUE(w.Form->SaveToFile(file));
  }
  EngineWindow w;
  ASSERT_TRUE(w.Form->LoadFromFile(kRichJob));
  const TTRData& d = w.Data();
  EXPECT_EQ(d.PocetVrstev(), 2);
  EXPECT_GE(d.Body->GetCount(), 5);
  EXPECT_GE(d.Hrany->GetCount(), 1);
  EXPECT_GE(d.Vrty->GetCount(), 1);
  EXPECT_TRUE(d.ModelVygenerovan);
  ASSERT_EQ(d.BodoveStavby->GetCount(), 1);
  ASSERT_EQ(d.LinioveStavby->GetCount(), 1);
  const auto& line = *static_cast<const TTRLiniovaStavba*>(d.LinioveStavby->GetItem(1));
  EXPECT_EQ(line.BodyLinie->GetCount(), 2);
  EXPECT_EQ(line.VztazneVrty->GetCount(), 1);
  EXPECT_EQ(line.BodoveNaLinii->GetCount(), 1);
  EXPECT_FALSE(line.Rezy.empty());
  EXPECT_EQ(d.Stavba->BodyStavby->GetCount(), 3);
  EXPECT_TRUE(d.GlobalniZadani && d.SouradnySystem->Spocteno);
  EXPECT_TRUE(w.Messages.empty()) << w.Messages.front();
}

}  // namespace
