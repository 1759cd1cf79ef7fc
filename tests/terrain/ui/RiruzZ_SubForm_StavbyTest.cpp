// The structures panels and their dialogs: the enabling of "P&rovést", the point dialog's checks
// in their order with the height the point takes, editing with OK + Další, the move dialog, the
// execution from the panel with the numbering it shows afterwards, and the volume edition's
// option and scene entry.
#include "RiruzZ_Dlg_Stavby.h"
#include "RiruzZ_SubForm_Stavby.h"

#include "RCEdits.h"
#include "RCGrid.h"
#include "TerrainPanelTestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using namespace velt::riruz;

namespace {

// The point goes straight into the structure's list, past the dialog's checks and without telling
// the panel. A test therefore calls NastavData afterwards, directly or through Dialog().
TTRBodTerenu* AddOutlinePoint(TTRStavba& S, std::int32_t Number, double X, double Y, double Z = 0) {
  auto* p = new TTRBodTerenu();
  p->Cislo = Number;
  p->Bod = {X, Y, Z};
  S.BodyStavby->Add(p);
  return p;
}

// The items of a terrain list that are not the generated boundary.
std::int32_t Own(const TWRCollection& List) {
  // One function serves both points and edges: a dynamic_cast to the wrong type gives null, so
  // each item is judged by its own flag. The bounds come from the list, so the loop does not
  // assume where its indices start.
  std::int32_t n = 0;
  for (std::int32_t i = List.GetBaseIndex(); i <= List.GetLastIndex(); ++i) {
    const auto* item = List.GetItem(i);
    const auto* p = dynamic_cast<const TTRBodTerenu*>(item);
    const auto* h = dynamic_cast<const TTRHrana*>(item);
    // The conditional operator binds more loosely than ||, so the whole test selects 1 or 0.
    n += (p && !p->Generovany) || (h && !h->Generovana) ? 1 : 0;
  }
  return n;
}

// The window callbacks are replaced by members that a test can set: model says whether a terrain
// model exists, and height is the answer to a height query. asked records which model each query
// was for, so a test can also prove that none was made.
class StructuresPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTerrainClasses();
    data.PracovniOknoMin = {-10, -10};
    data.PracovniOknoMax = {100, 100};
    panel.Host.ZmenaDat = [this](bool) { ++changes; };
    // The lambda reads the member at each call, so a test may switch the model on or off after
    // SetUp.
    panel.Okno.ModelTerenu = [this] { return model; };
    panel.Okno.Vyska = [this](TModel M, double, double) {
      asked.push_back(M);
      return height;
    };
    panel.Okno.ZavriPanel = [this] { ++closed; };
  }
  // Mode 1 adds a point and mode 2 edits the one at Index, counted from 1. The data is bound on
  // each call, so points put in directly beforehand are known to the panel.
  std::unique_ptr<TDlg_TR_Stavby> Dialog(std::int32_t Mode, std::int32_t Index = 0) {
    panel.NastavData(&data);
    auto d = std::make_unique<TDlg_TR_Stavby>(panel);
    d->Inicializuj(Mode, {0, 0, 0}, Index);
    d->show();
    return d;
  }
  static void Enter(TDlg_TR_Stavby& D, const char* X, const char* Y, const char* Number) {
    D.FE_X->setText(X);
    D.FE_Y->setText(Y);
    D.IE_CisloBodu->setText(Number);
  }

  TTRData data;
  TSubForm_Stavby panel;
  AnsweredBoxes boxes;
  bool model = false;
  THeightResult height{THeightOutcome::Ok, 42};
  std::vector<TModel> asked;
  int changes = 0;
  int closed = 0;
};

TEST_F(StructuresPanel, ExecutionNeedsThreePoints) {
  AddOutlinePoint(*data.Stavba, 1, 0, 0);
  AddOutlinePoint(*data.Stavba, 2, 10, 0);
  panel.NastavData(&data);
  EXPECT_FALSE(panel.BB_Proved->isEnabled());
  // Two points do not enclose an area, so execution is off, but they can already be moved.
  EXPECT_TRUE(panel.BB_Presun->isEnabled());
  AddOutlinePoint(*data.Stavba, 3, 10, 10);
  panel.NastavData(&data);
  EXPECT_TRUE(panel.BB_Proved->isEnabled());
  EXPECT_EQ(panel.LA_Pocet->text(), "Počet : 3");
}

TEST_F(StructuresPanel, PointDialogChecksInOrderAndStoresNothingOnARefusal) {
  // These three objects occupy (20, 20), (30, 30) and (40, 40) for the position checks. The
  // elevations 110 and 120 also serve the height check at the end.
  AddPoint(data, 4, 20, 20, 110);
  AddBorehole(data, 7, 30, 30, 120);
  AddOutlinePoint(*data.Stavba, 2, 40, 40);
  // Each row passes the checks hit by the rows above it and fails the next one. For example,
  // -10.01 is readable but a hundredth outside the window, and the last row has a free place but a
  // taken number.
  struct Case {
    const char* x;
    const char* y;
    const char* number;
    const char* message;
  } cases[] = {
      {"", "1", "5", "Souřadnice X: Data nejsou správně zadána."},
      {"-10.01", "1", "5", "X-ová souřadnice bodu přesahuje pracovní okno. Povolený rozsah: <-10.00, 100.00>."},
      {"1", "100.01", "5", "Y-ová souřadnice bodu přesahuje pracovní okno. Povolený rozsah: <-10.00, 100.00>."},
      {"20", "20", "5", "Na těchto souřadnicích již leží bod terénu číslo 4. Opravte souřadnice bodu."},
      {"30", "30", "5", "Na těchto souřadnicích již leží vrt číslo 7. Opravte souřadnice bodu."},
      {"40", "40", "5", "Bod stavby číslo 2. Opravte souřadnice bodu."},
      {"1", "1", "2", "Bod číslo 2 již existuje!"},
  };
  for (const Case& c : cases) {
    // A fresh dialog for each row keeps entries and number proposals from carrying over.
    auto d = Dialog(1);
    Enter(*d, c.x, c.y, c.number);
    boxes.texts.clear();
    d->BB_PridejClick();
    EXPECT_EQ(boxes.Last(), c.message);
    EXPECT_EQ(data.Stavba->BodyStavby->GetCount(), 1);
    EXPECT_TRUE(d->isVisible());
  }
  // The window's minimum is inside; without a model the point takes the highest elevation of
  // the points and boreholes.
  auto d = Dialog(1);
  // Nothing entered yet: the proposal starts above 0.
  EXPECT_EQ(d->IE_CisloBodu->Value(), 1);
  Enter(*d, "-10", "1", "1");
  boxes.texts.clear();
  d->BB_PridejClick();
  EXPECT_TRUE(boxes.texts.empty()) << boxes.Last();
  ASSERT_EQ(data.Stavba->BodyStavby->GetCount(), 2);
  // The higher of 110 (the point) and 120 (the borehole) is 120. The new point is item 1 because
  // its number 1 sorts before the existing 2.
  EXPECT_DOUBLE_EQ(static_cast<TTRBodTerenu*>(data.Stavba->BodyStavby->GetItem(1))->Bod.Z, 120);
  EXPECT_EQ(data.Stavba->PosledniCisloBodu, 1);
  // The last number is now 1 and 2 is taken, so the proposal is 3.
  EXPECT_EQ(d->IE_CisloBodu->Value(), 3);
  EXPECT_TRUE(d->FE_X->IsEmpty());
  EXPECT_TRUE(asked.empty());
}

TEST_F(StructuresPanel, TheModelsHeightIsStoredAndAFailedQueryStoresNothing) {
  model = true;
  auto d = Dialog(1);
  // Both kinds of failed query leave the list empty and the adding dialog open; the two outcomes
  // differ when editing, further down.
  for (THeightOutcome outcome : {THeightOutcome::Error, THeightOutcome::Refused}) {
    height = {outcome, 0};
    Enter(*d, "1", "1", "1");
    d->BB_PridejClick();
    EXPECT_EQ(data.Stavba->BodyStavby->GetCount(), 0);
    EXPECT_TRUE(d->isVisible());
  }
  // The texts entered in the last failed attempt are still in the fields, so a repeated click is
  // enough to store the point.
  height = {THeightOutcome::Ok, 87.5};
  d->BB_PridejClick();
  ASSERT_EQ(data.Stavba->BodyStavby->GetCount(), 1);
  EXPECT_DOUBLE_EQ(static_cast<TTRBodTerenu*>(data.Stavba->BodyStavby->GetItem(1))->Bod.Z, 87.5);
  // Two failed queries and one successful one make three, each for the terrain model.
  EXPECT_EQ(asked, (std::vector<TModel>{TModel::Teren, TModel::Teren, TModel::Teren}));

  // An edit: an error keeps the dialog open, a refusal closes it without storing.
  auto e = Dialog(2, 1);
  Enter(*e, "2", "2", "1");
  height = {THeightOutcome::Error, 0};
  // done() can decline to close: with Error it stays open, so the same dialog can be tried again
  // with the other outcome.
  e->done(QDialog::Accepted);
  EXPECT_TRUE(e->isVisible());
  height = {THeightOutcome::Refused, 0};
  e->done(QDialog::Accepted);
  EXPECT_FALSE(e->isVisible());
  EXPECT_FALSE(e->Zmeneno);
  // The entered X of 2 was dropped and the stored 1 remains.
  EXPECT_DOUBLE_EQ(static_cast<TTRBodTerenu*>(data.Stavba->BodyStavby->GetItem(1))->Bod.X, 1);
}

TEST_F(StructuresPanel, OkNextOnTheNextToLastPointStepsToTheLast) {
  for (std::int32_t n = 1; n <= 3; ++n) AddOutlinePoint(*data.Stavba, n, n, 0);
  auto d = Dialog(2, 2);
  EXPECT_EQ(d->windowTitle(), "Editace bodu");
  d->FE_Y->setText("5");
  // Setting 2 makes the accepted dialog go on to the following point instead of closing.
  d->Pokracovani = 2;
  d->done(QDialog::Accepted);
  EXPECT_TRUE(d->isVisible());
  EXPECT_DOUBLE_EQ(static_cast<TTRBodTerenu*>(data.Stavba->BodyStavby->GetItem(2))->Bod.Y, 5);
  EXPECT_EQ(d->IndexBodu, 3);
  EXPECT_EQ(d->IE_CisloBodu->Value(), 3);
  // Point 3 is the last of three, so there is a way back but none forward.
  EXPECT_FALSE(d->Buttons.OK_Next->isEnabled());
  EXPECT_TRUE(d->Buttons.OK_Prev->isEnabled());
}

TEST_F(StructuresPanel, MoveTestsThePlaceOnlyWhenTheNumberChanges) {
  // Point n stands at (n, 0), so changing X alone is enough to put one point on another.
  for (std::int32_t n = 1; n <= 6; ++n) AddOutlinePoint(*data.Stavba, n, n, 0);
  panel.NastavData(&data);
  {
    TDlg_TR_PresunStavbu d(panel, 3);
    EXPECT_EQ(d.L_BodCislo->text(), "Bod číslo 3");
    // X 4 puts point 3 on point 4 at (4, 0). Because the target number also changes from 3 to 5,
    // the place is tested and the move refused.
    d.FE_X->setText("4");
    d.IE_PresunoutNaCislo->setText("5");
    d.done(QDialog::Accepted);
    EXPECT_EQ(boxes.Last(), "Bod stavby číslo 4. Opravte souřadnice bodu.");
    EXPECT_FALSE(d.Zmeneno);
    // At another point's place under its own number: accepted.
    d.IE_PresunoutNaCislo->setText("3");
    // With number 3 kept, the same position goes through, so points 3 and 4 now share a place.
    d.done(QDialog::Accepted);
    EXPECT_TRUE(d.Zmeneno);
  }
  TDlg_TR_PresunStavbu d(panel, 3);
  d.FE_X->setText("30");
  d.IE_PresunoutNaCislo->setText("5");
  d.done(QDialog::Accepted);
  EXPECT_TRUE(d.Zmeneno);
  // Point 3 becomes 5, which pushes the old 5 to 6 and the old 6 to 7. Number 3 is left unused, so
  // the moved point is the fourth item.
  EXPECT_EQ(Numbers(*data.Stavba->BodyStavby), (std::vector<std::int32_t>{1, 2, 4, 5, 6, 7}));
  EXPECT_DOUBLE_EQ(static_cast<TTRBodTerenu*>(data.Stavba->BodyStavby->GetItem(4))->Bod.X, 30);
}

TEST_F(StructuresPanel, ExecutionFromThePanel) {
  model = true;
  for (const TXYPt& c : {TXYPt{0, 0}, TXYPt{10, 0}, TXYPt{10, 10}, TXYPt{0, 10}}) {
    // The count plus one numbers the corners 1 to 4 as they are added.
    const std::int32_t n = data.Stavba->BodyStavby->GetCount() + 1;
    AddOutlinePoint(*data.Stavba, n, c.X, c.Y, 100);
  }
  panel.NastavData(&data);
  // The offset and elevation are typed into the panel before the click; the offset is found again
  // in the structure's data below.
  panel.FE_Offset->setText("1");
  panel.FE_NadmorskaVyska->setText("99");
  panel.BB_ProvedClick();
  EXPECT_TRUE(boxes.texts.empty()) << boxes.Last();
  // 4 + 4 user points beside the rebuilt boundary of the working window.
  EXPECT_EQ(Own(*data.Body), 8);
  EXPECT_EQ(Own(*data.Hrany), 12);
  EXPECT_EQ(data.Stavba->BodyStavby->GetCount(), 0);
  EXPECT_EQ(panel.CG_3D_Body->Rows().Count(), 0);
  EXPECT_FALSE(panel.BB_Proved->isEnabled());
  // Execution leaves 8 points and 12 edges, and the fields show 10 and 14, two above each count,
  // while PrvniCisloBodu in the data is 1.
  EXPECT_EQ(panel.IE_CisloBodu->Value(), 10);
  EXPECT_EQ(panel.IE_CisloHran->Value(), 14);
  EXPECT_EQ(data.Stavba->PrvniCisloBodu, 1);
  EXPECT_DOUBLE_EQ(data.Stavba->Offset, 1);
  // At least one report is required; the exact number is left open.
  EXPECT_GE(changes, 1);
  EXPECT_TRUE(data.GetModified());

  // Without a model nothing is done.
  model = false;
  // The points (51, 51), (52, 54) and (53, 59) are not on one line and there are three of them, so
  // the refusal comes from the missing model.
  for (std::int32_t n = 1; n <= 3; ++n) AddOutlinePoint(*data.Stavba, n, 50 + n, 50 + n * n);
  panel.NastavData(&data);
  panel.BB_ProvedClick();
  EXPECT_EQ(boxes.Last(), "K této operaci je nutné mít vygenerovaný model.");
  // A refused execution keeps the outline, so it can be run again once a model exists.
  EXPECT_EQ(data.Stavba->BodyStavby->GetCount(), 3);
  EXPECT_EQ(closed, 0);
}

// The terrain model is always reported as present here and each height query answers 55. A stored
// height of 0 and an empty asked therefore show that the volume panel did not fall back on the
// terrain model.
class VolumeStructuresPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTerrainClasses();
    data.PracovniOknoMin = {-10, -10};
    data.PracovniOknoMax = {100, 100};
    panel.Okno.ModelTerenu = [] { return true; };
    panel.Okno.Vyska = [this](TModel M, double, double) {
      asked.push_back(M);
      return THeightResult{THeightOutcome::Ok, 55};
    };
    panel.Okno.PrepniNaBody = [this] { ++toPoints; };
    panel.Okno.ZrusVygenerovanoPriOtevreni = [this] { ++modelDropped; };
  }
  TTRData data;
  // The volume data is built on the terrain data, so it is declared after it and destroyed before
  // it.
  TTRKubaturyData kub{&data};
  TSubForm_StavbyKubatur panel;
  AnsweredBoxes boxes;
  std::vector<TModel> asked;
  int toPoints = 0;
  int modelDropped = 0;
};

TEST_F(VolumeStructuresPanel, TheOptionGoesToTheDocumentAndDecidesWhatFollows) {
  panel.NastavData(&kub);
  EXPECT_FALSE(panel.CB_PridejDoPT->isChecked());
  EXPECT_EQ(panel.windowTitle(), "Stavby kubatur");
  // Entered in the scene without a volume model: the highest volume point, 0.0 without any,
  // though the terrain model could be asked.
  for (const TXYPt& c : {TXYPt{0, 0}, TXYPt{10, 0}, TXYPt{10, 10}, TXYPt{0, 10}})
    EXPECT_TRUE(PridejBodStavbyZeSceny(panel, c.X, c.Y));
  EXPECT_EQ(Numbers(*kub.Stavba->BodyStavby), (std::vector<std::int32_t>{1, 2, 3, 4}));
  EXPECT_DOUBLE_EQ(static_cast<TTRBodTerenu*>(kub.Stavba->BodyStavby->GetItem(1))->Bod.Z, 0);
  // kub.ModelVygenerovan is still false at this point, and that flag decides whether a height is
  // queried.
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(panel.CG_3D_Body->Rows().Count(), 4);
  EXPECT_TRUE(data.GetModified());

  // Refused although ModelTerenu returns true: execution here depends on the volume model.
  panel.BB_ProvedClick();
  EXPECT_EQ(boxes.Last(), "K této operaci je nutné mít vygenerovaný model kubatur.");
  kub.ModelVygenerovan = true;
  panel.CB_PridejDoPT->click();
  EXPECT_TRUE(kub.PridatObrysDoTerenu);
  panel.BB_ProvedClick();
  // Pending events are processed before the results and the callback counters are read.
  QApplication::processEvents();
  // The terrain receives the four outline points and four edges, while the volume data gets the
  // full 8 points and 12 edges.
  EXPECT_EQ(Own(*data.Body), 4);
  EXPECT_EQ(Own(*data.Hrany), 4);
  EXPECT_EQ(kub.Body->GetCount(), 8);
  EXPECT_EQ(kub.Hrany->GetCount(), 12);
  EXPECT_EQ(toPoints, 1);
  EXPECT_EQ(modelDropped, 1);
  EXPECT_EQ(panel.IE_CisloBodu->Value(), 10);
  EXPECT_EQ(panel.IE_CisloHran->Value(), 14);

  // Unticked the terrain stays as it is and the mode too.
  panel.CB_PridejDoPT->click();
  // Set again before the points are entered, so that their heights are queried and the execution
  // is not refused.
  kub.ModelVygenerovan = true;
  for (const TXYPt& c : {TXYPt{50, 50}, TXYPt{60, 50}, TXYPt{60, 60}})
    EXPECT_TRUE(PridejBodStavbyZeSceny(panel, c.X, c.Y));
  EXPECT_EQ(asked, (std::vector<TModel>{TModel::Kubatury, TModel::Kubatury, TModel::Kubatury}));
  // Plain totals, generated items included, are taken just before the click, so a rebuilt boundary
  // of another size would show as well.
  const std::int32_t terrainPoints = data.Body->GetCount(), terrainEdges = data.Hrany->GetCount();
  panel.BB_ProvedClick();
  QApplication::processEvents();
  // The four-cornered structure gave 8 points, and a three-cornered one adds 6, which makes 14.
  EXPECT_EQ(kub.Body->GetCount(), 14);
  EXPECT_EQ(data.Body->GetCount(), terrainPoints);
  EXPECT_EQ(data.Hrany->GetCount(), terrainEdges);
  // The counter still holds the 1 from the first execution, so there was no second switch to the
  // points.
  EXPECT_EQ(toPoints, 1);
}

}  // namespace
