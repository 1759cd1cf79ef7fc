// The finite-element main window in both editions: the edition's panels and their heights, dialog
// mode through the driver, which modes open without interfaces or with a failed input check, the
// layers of every mode, the regimes and the stage buttons, the hand-over question, the drawing
// settings' view and the canvas around the model.

#include "BrenzoWindowTestSupport.h"
#include "Brenzo_Driver.h"
#include "Brenzo_StageItems.h"
#include "BrenzoN_Vypocet.h"
#include "BrenzoZ_SubForm_Vypocet.h"
#include "BrenzoZ_Vypocet.h"
#include "BrenzoZ_InputFrame.h"
#include "BrenzoZ_Dlg_NastaveniVypoctu.h"
#include "Brenzo_DataVypocet.h"
#include "Brenzo_VystupyZapis.h"
#include "Dlg_Barvy.h"
#include "RCGrid.h"
#include "RCLabels.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "QLZ_LayerUi.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_Prirazeni_2D.h"
#include "QLZ_Profil_2D.h"
#include "RCEdits.h"
#include "../../support/HangWatchdog.h"
#include "../../support/TypedRange.h"
#include "RichEdit98X.h"
#include "VGLViewD.h"
#include "../WholePathSupport.h"
#include "../WindowOutputCheck.h"
#include "../DialogTestUtil.h"
#include "QLZ_Dlg_1Zemina.h"
#include "QLZ_Zeminy.h"
#include "YMSkala.h"

#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QGroupBox>
#include <QImage>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QMenu>
#include <QMouseEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>

namespace {

using namespace brenzotest;

// The driver's dialog-mode preparation on a window of its own.
template <std::int32_t Edition, class Document>
struct DriverProbe : TBrenzoDriver<Edition, Document> {
  void Make() {
    ProgramVariant = Edition;
    this->CreateMainForm();
  }
  void Prepare() { this->PrepareDialogMode(); }
  void Free() { this->DestroyMainForm(); }
  TForm_Main* Form() { return this->GetForm(); }
};

TEST(BrenzoMainWindow, EachEditionShowsItsOwnPanelsAndDialogModePutsTheButtonsEightPixelsApart) {
  struct Case {
    std::int32_t Edition;
    bool Tunnel;
    int Height;
  };
  for (const Case& c : {Case{1, false, 312}, Case{2, true, 378}}) {
    SCOPED_TRACE(c.Edition);
    Messages answers;
    std::unique_ptr<TForm_Main> owned;
    TForm_Main* form = nullptr;
    DriverProbe<1, TBrenzoBase> fe;
    DriverProbe<2, TVozevBase> tunnel;
    if (c.Edition == 1) {
      fe.Make();
      form = fe.Form();
    } else {
      tunnel.Make();
      form = tunnel.Form();
    }
    form->show();
    QApplication::processEvents();
    EXPECT_EQ(form->TW_MKP->widget()->height(), c.Height);
    // Every button the edition shows lies inside the stage panel.
    form->TB_FazeBud->setChecked(true);
    form->TW_MKP->show();
    QApplication::processEvents();
    for (QToolButton* b : form->TW_MKP->widget()->findChildren<QToolButton*>()) {
      if (b->isHidden()) continue;
      SCOPED_TRACE(b->text().toStdString());
      EXPECT_LE(b->geometry().bottom(), c.Height);
      EXPECT_EQ(b->height(), 22);
    }
    form->TW_MKP->hide();
    for (std::int32_t mode : {kModeOsteni, kModeVlozOsteni, kModeExcavation, kModeMonitory, kModeDimenzace})
      EXPECT_EQ(!form->ModeButtons[mode]->isHidden(), c.Tunnel) << mode;
    // The tunnel edition's document and files.
    EXPECT_EQ(dynamic_cast<TVozevBase*>(form->GetDocument()) != nullptr, c.Tunnel);
    EXPECT_EQ(form->FileSide->SaveDialog.DefaultExt, c.Tunnel ? "qtu" : "qmk");
    if (c.Edition == 1) {
      fe.Prepare();
    } else {
      tunnel.Prepare();
    }
    QApplication::processEvents();
    EXPECT_EQ(form->CurrentMode(), kModeRozhrani);
    EXPECT_TRUE(form->BB_OK->isVisible());
    EXPECT_EQ(form->BB_Storno->y() - (form->BB_OK->y() + form->BB_OK->height()), 8);
    if (c.Edition == 1)
      fe.Free();
    else
      tunnel.Free();
  }
}

// Modes 0, 1, 4 and 5 open without interfaces; any other re-presses the old button.
TEST(BrenzoMainWindow, WithoutInterfacesOnlyTheFirstModesOpen) {
  Window w;
  Messages answers;
  for (std::int32_t mode = 0; mode <= kLastMode; ++mode) {
    if (!w.Form->ModeButtons[mode]) continue;
    SCOPED_TRACE(mode);
    answers.Texts.clear();
    w.Form->ModeClick(kModeRozhrani);
    w.Form->ModeClick(mode);
    const bool opens = mode == 0 || mode == 1 || mode == 4 || mode == 5;
    EXPECT_EQ(w.Form->CurrentMode(), opens ? mode : kModeRozhrani);
    if (!opens) {
      ASSERT_EQ(answers.Texts.size(), 1u);
      EXPECT_EQ(answers.Texts[0], "Není zadáno žádné rozhraní!");
      EXPECT_TRUE(w.Form->ModeButtons[kModeRozhrani]->isChecked());
      EXPECT_FALSE(w.Form->ModeButtons[mode]->isChecked());
    }
  }
}

TEST(BrenzoMainWindow, AFailedInputCheckKeepsTheModeAndSaysWhy) {
  Window w;
  w.Take(LayeredDocument(1, false));
  Messages answers;
  w.Form->ModeClick(kModeVolneUzly);
  for (std::int32_t mode : {kModeVypocet, kModeDaridovuv, kModeMonitory, kModeDimenzace}) {
    SCOPED_TRACE(mode);
    answers.Texts.clear();
    w.Form->ModeClick(mode);
    EXPECT_EQ(w.Form->CurrentMode(), kModeVolneUzly);
    ASSERT_EQ(answers.Texts.size(), 1u);
    const std::string& text = answers.Texts[0];
    // The document's own check text, then the line break and the request.
    EXPECT_GT(text.size(), std::string("\rOpravte zadání!").size());
    EXPECT_EQ(text.substr(text.size() - std::string("\rOpravte zadání!").size()), "\rOpravte zadání!");
  }
}

// The layers each mode makes active, which of them take clicks, and the order of mode 12.
// Each table of the model's items asks before one of them goes, in the question as it is written.
TEST(BrenzoMainWindow, EachTableAsksBeforeAnItemGoesInItsOwnWords) {
  Window w;
  w.Take(LayeredDocument(1, true));
  Messages answers;
  const struct {
    std::int32_t Mode;
    std::set<std::string> Questions;  // of the mode's tables, the question before item 1 goes
  } rows[] = {
      {kModeVolneUzly, {"Chcete odstranit volný bod č.: 1"}},
      {kModeVolneLinie, {"Chcete odstranit volnou linii č.: 1"}},
      {kModeZahusUzlu, {"Chcete odstranit zahuštění bodu č.: 1"}},
      {kModeZahusLinii, {"Chcete odstranit zahuštění linie č.: 1"}},
      {kModeDediraPrvky, {"Chcete odstranit nosníkový prvek č.: 1"}},
      {kModeKontakty, {"Chcete odstranit kontakt č.: 1"}},
      {kModeOkrajPodm, {"Chcete odstranit podepření č.: 1", "Chcete odstranit podepření linie č.: 1"}},
  };
  for (const auto& row : rows) {
    w.Form->ModeClick(row.Mode);
    QApplication::processEvents();
    QWidget* frame = w.Form->CurrentFrame();
    ASSERT_NE(frame, nullptr) << row.Mode;
    std::set<std::string> questions;
    if (auto* items = dynamic_cast<TSubForm_BrenzoItems*>(frame)) questions.insert(items->DeleteQuestion(0));
    for (QWidget* child : frame->findChildren<QWidget*>())
      if (auto* items = dynamic_cast<TSubForm_BrenzoItems*>(child)) questions.insert(items->DeleteQuestion(0));
    EXPECT_EQ(questions, row.Questions) << row.Mode;
  }
}

TEST(BrenzoMainWindow, EveryModeArrangesItsLayersInOneRepaint) {
  Window w;
  w.Take(LayeredDocument(1, true));
  Messages answers;
  struct Row {
    std::int32_t Mode;
    std::set<std::int32_t> Active;  // active layers
    std::set<std::int32_t> Clicks;  // of them, the ones that take the mouse
  };
  const std::vector<Row> rows = {
      {kModeDesktop, {}, {}},
      {kModeRozhrani, {kLayerProfil}, {kLayerProfil}},
      {kModeZeminy, {}, {}},
      {kModePrirazeni, {kLayerPrirazeni}, {kLayerPrirazeni}},
      {kModeGenerace, {kLayerVypocet, kLayerOblasti, kLayerUzly, kLayerLinie, kLayerTestTopo},
       {kLayerVypocet, kLayerOblasti, kLayerUzly, kLayerLinie, kLayerTestTopo}},
      {kModeVolneUzly, {kLayerVolneUzly}, {kLayerVolneUzly}},
      {kModeVolneLinie, {kLayerVolneLinie, kLayerBody}, {kLayerVolneLinie, kLayerBody}},
      {kModeZahusUzlu, {kLayerZahusUzlu, kLayerBody}, {kLayerZahusUzlu}},
      {kModeZahusLinii, {kLayerZahusLinie, kLayerHrany}, {kLayerZahusLinie}},
      {kModeDediraPrvky, {kLayerDediray, kLayerHrany}, {kLayerDediray}},
      {kModeKontakty, {kLayerKontakty, kLayerHrany}, {kLayerKontakty}},
      {kModeOkrajPodm, {kLayerPodepreni, kLayerPodepreniLinie, kLayerBody}, {kLayerPodepreni, kLayerPodepreniLinie}},
      {kModeVlozOsteni, {kLayerOsteni}, {kLayerOsteni}},
      {kModeOsteni, {}, {}},
      {kModeAktivace, {kLayerAktivace}, {kLayerAktivace}},
      {kModeOblasti, {kLayerOblasti}, {kLayerOblasti}},
      {kModeKotvy, {kLayerKotvy}, {kLayerKotvy}},
      {kModePritizeni, {kLayerPritizeni}, {kLayerPritizeni}},
      {kModeVoda, {kLayerVoda}, {kLayerVoda}},
      {kModeVypocet, {kLayerVypocet, kLayerDeviruKotlina, kLayerSmeryVelicin, kLayerUhelSigma1, kLayerPodepreniGener},
       {kLayerVypocet, kLayerDeviruKotlina, kLayerSmeryVelicin, kLayerUhelSigma1, kLayerPodepreniGener}},
      {kModeMonitory, {kLayerMonitory}, {kLayerMonitory}},
  };
  int paints = 0;
  auto endPaint = w.Form->SchemaView->OnEndPaint;
  // Paints of the invalidated canvas (direct redraws of single items do not repaint it).
  w.Form->SchemaView->OnEndPaint = [&](auto* View, TDrawType Type) {
    if (Type == dtInvalidate) ++paints;
    endPaint(View, Type);
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Mode);
    answers.Texts.clear();
    // The stage modes in the stage regime.
    if (row.Mode == kModeAktivace) w.Form->TB_FazeBud->click();
    QApplication::processEvents();
    w.Form->ModeClick(row.Mode);
    ASSERT_EQ(w.Form->CurrentMode(), row.Mode) << (answers.Texts.empty() ? "" : answers.Texts[0]);
    QApplication::processEvents();
    // Arranging the layers again paints the canvas as often as one refresh of the whole does.
    paints = 0;
    w.Form->GDESchema->Refresh();
    QApplication::processEvents();
    const int once = paints;
    paints = 0;
    w.Form->ArrangeLayers();
    QApplication::processEvents();
    EXPECT_GE(once, 1);
    EXPECT_LE(paints, once);
    for (std::int32_t n = kLayerCommon; n < kLayerCount; ++n) {
      SCOPED_TRACE(n);
      TQelLayer* layer = w.Form->Layer(n);
      ASSERT_NE(layer, nullptr);
      EXPECT_EQ(layer->Active(), row.Active.count(n) == 1);
      // The interfaces of the stage keep whatever clicks they have.
      if (n != kLayerRozhrani) EXPECT_EQ((layer->Attributes() & laMouseButton) != 0, row.Clicks.count(n) == 1);
    }
    if (row.Mode == kModeVypocet) {
      // The results lie under every layer, the anchors on top, the beams and interfaces below it.
      TGDESchemaLayers& layers = w.Form->GDESchema->Layers();
      EXPECT_EQ(layers.IndexOf(w.Form->Layers[kLayerVypocet]), 0);
      EXPECT_EQ(layers.IndexOf(w.Form->Layers[kLayerKotvy]), layers.Count() - 1);
      EXPECT_EQ(layers.IndexOf(w.Form->Layers[kLayerDediray]), layers.Count() - 2);
      EXPECT_EQ(layers.IndexOf(w.Form->Layers[kLayerRozhrani]), layers.Count() - 3);
      EXPECT_EQ(w.Form->LayerVypocet->Mode, 1);
    }
    if (row.Mode == kModeMonitory) EXPECT_EQ(w.Form->LayerVypocet->Mode, 2);
  }
  // The monitors' kind goes back to the results with the analysis.
  w.Form->ModeClick(kModeVypocet);
  EXPECT_EQ(w.Form->LayerVypocet->Mode, 1);
}

TEST(BrenzoMainWindow, StagesNeedAMeshAndTheirButtonsOpenUpToTheFirstStageWithoutResults) {
  Window w;
  w.Take(LayeredDocument(1, false));
  Messages answers;
  w.Form->TB_FazeBud->click();
  ASSERT_EQ(answers.Texts.size(), 1u);
  EXPECT_EQ(answers.Texts[0], "Není vygenerována síť!\rOpravte zadání!");
  EXPECT_TRUE(w.Form->TopologyRegime());
  EXPECT_TRUE(w.Form->TW_Topologie->isVisible());

  // Four stages, the first two computed, the second current.
  TBrenzoBase& doc = *w.Doc();
  while (doc.GetStages().GetCount() < 4) doc.AddFaze();
  const std::int32_t base = doc.GetStages().GetBaseIndex();
  for (std::int32_t s : {base, base + 1}) doc.GetFaze(s)->Vysledky->Stav = TQMKVysledky::kComputed;
  doc.SetCurrentStage(doc.GetFaze(base + 1));
  w.Form->TB_Topologie->setChecked(false);
  w.Form->TB_FazeBud->setChecked(true);
  w.Form->RebuildStages();
  std::vector<QToolButton*> buttons;
  for (QToolButton* b : w.Form->TP_Faze->findChildren<QToolButton*>())
    if (b->text().startsWith(QLatin1Char('['))) buttons.push_back(b);
  ASSERT_EQ(buttons.size(), 4u);
  EXPECT_TRUE(buttons[0]->isEnabled());
  EXPECT_TRUE(buttons[1]->isEnabled());
  EXPECT_TRUE(buttons[2]->isEnabled());
  EXPECT_FALSE(buttons[3]->isEnabled());
  EXPECT_TRUE(buttons[1]->isChecked());
  // Without results only the first stage opens.
  for (std::int32_t s : {base, base + 1}) doc.GetFaze(s)->Vysledky->Stav = TQMKVysledky::kEmpty;
  doc.SetCurrentStage(doc.GetFaze(base));
  w.Form->RebuildStages();
  buttons.clear();
  for (QToolButton* b : w.Form->TP_Faze->findChildren<QToolButton*>())
    if (b->text().startsWith(QLatin1Char('['))) buttons.push_back(b);
  ASSERT_EQ(buttons.size(), 4u);
  EXPECT_EQ(std::count_if(buttons.begin(), buttons.end(), [](QToolButton* b) { return b->isEnabled(); }), 1);
  EXPECT_TRUE(buttons[0]->isEnabled());
}

// A layer's soil given in "Přiřazení" after the mesh was made counts at once: the analysis opens
// without a word about a missing soil, in both editions.
TEST(BrenzoMainWindow, ASoilAssignedAfterTheMeshIsMadeCountsWithoutAnotherMesh) {
  for (const std::int32_t edition : {1, 2}) {
    SCOPED_TRACE(edition);
    std::unique_ptr<TBrenzoBase> doc = LayeredDocument(edition, false);
    TQLRozhrani2D& top = *doc->GetRozhrani()->GetItem(doc->GetRozhrani()->GetBaseIndex());
    TQLZemina* soil = top.Zemina;
    top.Zemina = nullptr;
    {
      Messages answers;
      ASSERT_TRUE(doc->GenerateMesh());
    }
    doc->SetModified(false);
    Window w(edition);
    w.Take(std::move(doc));
    w.Form->ModeClick(kModePrirazeni);
    auto* frame = dynamic_cast<TSubForm_Prirazeni2D*>(w.Form->CurrentFrame());
    ASSERT_NE(frame, nullptr);
    Messages answers;
    frame->Assign(0, soil);
    EXPECT_EQ(top.Zemina, soil);
    w.Form->TB_FazeBud->click();
    EXPECT_FALSE(w.Form->TopologyRegime());
    w.Form->ModeClick(kModeVypocet);
    EXPECT_EQ(answers.Texts, std::vector<std::string>{});
    EXPECT_EQ(w.Form->CurrentMode(), kModeVypocet);
  }
}

TEST(BrenzoMainWindow, AGeneratedMeshOpensTheStagesAndDeletingTheCurrentLastStageStepsBack) {
  Window w;
  w.Take(LayeredDocument(1, true));
  Messages answers;
  w.Form->TB_FazeBud->click();
  EXPECT_FALSE(w.Form->TopologyRegime());
  EXPECT_TRUE(w.Form->TW_MKP->isVisible());
  EXPECT_FALSE(w.Form->TW_Topologie->isVisible());
  // The stage regime's menus.
  EXPECT_TRUE(w.Form->MI_Vypocet->menuAction()->isVisible());
  EXPECT_FALSE(w.Form->menuBar()->findChild<QMenu*>(QStringLiteral("MI_Data"))->menuAction()->isVisible());
  // With a clean input check the analysis opens, else the activation.
  EXPECT_TRUE(w.Form->CurrentMode() == kModeVypocet || w.Form->CurrentMode() == kModeAktivace);
  w.Form->TB_Faze_Add->click();
  w.Form->TB_Faze_Add->click();
  TBrenzoBase& doc = *w.Doc();
  ASSERT_EQ(doc.GetStages().GetCount(), 3);
  doc.SetCurrentStage(doc.GetFaze(doc.GetStages().GetLastIndex()));
  w.Form->TB_Faze_Del->click();
  EXPECT_EQ(doc.GetStages().GetCount(), 2);
  EXPECT_EQ(w.Form->StagePosition(), 2);
  // Back in the topology the first stage is current.
  w.Form->TB_Topologie->click();
  EXPECT_EQ(w.Form->StagePosition(), 1);
  EXPECT_EQ(w.Form->CurrentMode(), kModeRozhrani);
  EXPECT_FALSE(w.Form->MI_Vypocet->menuAction()->isVisible());
}

// Answers the modal dialog that opens next: Choose selects a radio button, Ok presses OK or Storno.
void AnswerNextDialog(const char* Choose, bool Ok) {
  QTimer::singleShot(0, [Choose, Ok] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    if (Choose) dialog->findChild<QRadioButton*>(QString::fromLatin1(Choose))->click();
    dialog->findChild<QPushButton*>(Ok ? QStringLiteral("BB_OK") : QStringLiteral("BB_Storno"))->click();
  });
}

TEST(BrenzoMainWindow, TheHandOverQuestionAnswersTheDocumentsTransfer) {
  bool all = true;
  AnswerNextDialog(nullptr, true);
  EXPECT_TRUE(ExecuteHandOver(all, true));
  EXPECT_FALSE(all);
  all = true;
  AnswerNextDialog("RB_PredatVsemFazim", false);
  EXPECT_FALSE(ExecuteHandOver(all, false));
  EXPECT_TRUE(all);

  // The window makes the dialog the document's transfer question.
  Window w;
  using velt::fem::TTransferChoice;
  AnswerNextDialog(nullptr, false);
  EXPECT_EQ(velt::fem::AskTransfer(), TTransferChoice::Cancel);
  AnswerNextDialog("RB_PredatNezmenenymFazim", true);
  EXPECT_EQ(velt::fem::AskTransfer(), TTransferChoice::Unchanged);
  AnswerNextDialog("RB_PredatVsemFazim", true);
  EXPECT_EQ(velt::fem::AskTransfer(), TTransferChoice::All);
}

TEST(BrenzoMainWindow, AChosenResultViewRedrawsTheResultsOnlyWhileTheAnalysisShows) {
  Window w;
  w.Take(LayeredDocument(1, true));
  Messages answers;
  auto* kresba = dynamic_cast<TBrenzoNastaveniKresby*>(w.Doc()->NastaveniKresby.get());
  ASSERT_NE(kresba, nullptr);
  EXPECT_EQ(kresba->MainForm(), w.Form.get());
  TBrenzoNastaveniKresby chosen;
  chosen.Pohled.Rect[0] = -5;
  chosen.Pohled.Rect[1] = -8;
  chosen.Pohled.Rect[2] = 5;
  chosen.Pohled.Rect[3] = 2;
  chosen.Velicina = kresba->Velicina + 1;
  // Outside the analysis the canvas keeps its world.
  const TXYRect before = w.Form->SchemaView->GetWorld()->GetWorldRect();
  kresba->AssignSettings(chosen);
  EXPECT_EQ(w.Form->ResultRedraws, 0);
  const TXYRect after = w.Form->SchemaView->GetWorld()->GetWorldRect();
  EXPECT_EQ(after.X1, before.X1);
  EXPECT_EQ(after.Y2, before.Y2);

  w.Form->ModeClick(kModeVypocet);
  ASSERT_EQ(w.Form->CurrentMode(), kModeVypocet) << (answers.Texts.empty() ? "" : answers.Texts[0]);
  EXPECT_TRUE(w.Form->ShowsResultDrawing());
  chosen.Velicina = kresba->Velicina + 1;
  kresba->AssignSettings(chosen);
  EXPECT_EQ(w.Form->ResultRedraws, 1);
  // The view's rectangle is inside what the canvas shows now.
  const TXYRect shown = w.Form->SchemaView->GetWorld()->GetWorldRect();
  EXPECT_LE(std::min(shown.X1, shown.X2), -5 + 1e-9);
  EXPECT_GE(std::max(shown.X1, shown.X2), 5 - 1e-9);
  EXPECT_LT(std::max(shown.X1, shown.X2) - std::min(shown.X1, shown.X2), 30);

  // A zoom of the results drawing becomes the document's view.
  w.Form->SchemaView->GetWorld()->FitWorldRect(TXYRect{-2, -3, 2, 1}, 0, 0, nullptr, nullptr);
  const TXYRect zoomed = w.Form->SchemaView->GetWorld()->GetWorldRect();
  EXPECT_DOUBLE_EQ(kresba->Pohled.Rect[0], zoomed.X1);
  EXPECT_DOUBLE_EQ(kresba->Pohled.Rect[2], zoomed.X2);
  EXPECT_LE(kresba->Pohled.Rect[0], -2 + 1e-9);
  EXPECT_GE(kresba->Pohled.Rect[2], 2 - 1e-9);
}

// A job saved with the results drawing zoomed saves, once opened again from the recent files, to
// the bytes it was saved with, in both editions: the first save after reopening and the save after
// the analysis was shown again.
TEST(BrenzoMainWindow, AReopenedJobSavesToTheBytesItWasSavedWith) {
  for (const std::int32_t edition : {1, 2}) {
    SCOPED_TRACE(edition);
    Window w(edition);
    w.Take(LayeredDocument(edition, true));
    Messages answers;
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("again")));
    const QString name = edition == 2 ? QStringLiteral("job.qtu") : QStringLiteral("job.qmk");
    const std::string saved = dir.filePath(name).toStdString(),
                      again = dir.filePath(QStringLiteral("again/") + name).toStdString();
    w.Form->ModeClick(kModeVypocet);
    ASSERT_EQ(w.Form->CurrentMode(), kModeVypocet) << (answers.Texts.empty() ? "" : answers.Texts[0]);
    w.Form->SchemaView->GetWorld()->FitWorldRect(TXYRect{-2, -3, 2, 1}, 0, 0, nullptr, nullptr);
    // Saved under its name, as "Uložit jako" saves it.
    w.Form->SetFileName(saved);
    ASSERT_TRUE(w.Form->SaveToFile(saved));
    const std::string before = velt::test::ReadAll(saved);
    // Where a save parts from the one before closing.
    const auto parted = [&before](const std::string& After) {
      // The header's checksum follows what comes after it: the first difference past it.
      std::size_t at = 44;
      while (at < before.size() && at < After.size() && before[at] == After[at]) ++at;
      return at;
    };

    // Opened again as the user opens it, from the recent files while the analysis shows.
    w.Form->RecentFileClick(saved);
    ASSERT_EQ(w.Form->GetFileName(), saved) << (answers.Texts.empty() ? "" : answers.Texts.back());
    ASSERT_TRUE(w.Form->SaveToFile(again));
    EXPECT_TRUE(velt::test::ReadAll(again) == before) << "reopened, from " << parted(velt::test::ReadAll(again));
    w.Form->ModeClick(kModeVypocet);
    ASSERT_EQ(w.Form->CurrentMode(), kModeVypocet) << (answers.Texts.empty() ? "" : answers.Texts[0]);
    ASSERT_TRUE(w.Form->SaveToFile(again));
    EXPECT_TRUE(velt::test::ReadAll(again) == before)
        << "the analysis shown again, from " << parted(velt::test::ReadAll(again));
    EXPECT_EQ(w.Form->windowTitle().count(QLatin1Char('*')), 0);
  }
}

// The colour scale beside the canvas: empty while the stage has no stress results, the legend of
// the areal display with its limits once it has (made-up values that grow with depth, -15 at the
// top and 15 kPa per metre below it).
TEST(BrenzoMainWindow, TheColourScaleShowsTheLimitsOfTheStagesResults) {
  Window w;
  w.Take(LayeredDocument(1, true));
  Messages answers;
  w.Form->TB_FazeBud->click();
  w.Form->ModeClick(kModeVypocet);
  ASSERT_EQ(w.Form->CurrentMode(), kModeVypocet) << (answers.Texts.empty() ? "" : answers.Texts[0]);
  EXPECT_EQ(w.Form->StaticSchemaSkala->GetItemCount(0), 0);
  EXPECT_TRUE(w.Form->LA_Min->text().isEmpty());

  TBrenzoBase& doc = *w.Doc();
  TQMKVysledky& r = FillResults(doc);
  auto* kresba = dynamic_cast<TBrenzoNastaveniKresby*>(doc.NastaveniKresby.get());
  kresba->Plosne = 2;
  auto* frame = dynamic_cast<TSubForm_Vypocet*>(w.Form->CurrentFrame());
  ASSERT_NE(frame, nullptr);
  frame->Obnovit();
  w.Form->CX_Plosne->setCurrentIndex(2);
  emit w.Form->CX_Plosne->activated(2);
  QApplication::processEvents();
  EXPECT_EQ(w.Form->StaticSchemaSkala->GetItemCount(0), 1);
  EXPECT_TRUE(w.Form->LA_Min->text().startsWith(QStringLiteral("Min : ")));
  EXPECT_TRUE(w.Form->LA_Max->text().startsWith(QStringLiteral("Max : ")));
  // The default quantity, the vertical stress, in kPa.
  EXPECT_EQ(w.Form->LA_Units->text(), QStringLiteral("[kPa]"));
  // The legend paints something beside the black paper.
  const QImage legend = w.Form->StaticSchemaSkalaView->grab().toImage();
  int painted = 0;
  for (int y = 0; y < legend.height(); ++y)
    for (int x = 0; x < legend.width(); ++x) painted += legend.pixelColor(x, y) != legend.pixelColor(0, 0);
  EXPECT_GT(painted, 50);
  // The legend is fitted to what it draws: its boxes, in the scale's colours with the maximum's
  // on top under "Max" and the minimum's at the bottom over "Min", take most of the view's height, and the level values stand beside them, whole, in grey on
  // the black paper.
  const TSkalaBarev* scale = frame->Skala(2);
  ASSERT_NE(scale, nullptr);
  ASSERT_GT(scale->ColourCount(), 5);
  TWorld& world = *w.Form->StaticSchemaSkalaView->GetWorld();
  const QColor paper = legend.pixelColor(0, 0);
  const auto boxPixel = [&](double Position) {
    const TPoint p = world.WorldToPixel(TXYPt{6, Position});
    return legend.pixelColor(p.X, p.Y);
  };
  for (std::int32_t i = 0; i < scale->ColourCount(); ++i) {
    const std::int32_t c = scale->Colours()[static_cast<std::size_t>(i)];
    EXPECT_EQ(boxPixel(5.0 * (scale->ColourCount() - i) - 2.5), QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF))
        << i;
  }
  const TPoint top = world.WorldToPixel(TXYPt{6, 0});
  const TPoint bottom = world.WorldToPixel(TXYPt{6, 5.0 * scale->ColourCount()});
  EXPECT_GT(std::abs(bottom.Y - top.Y), legend.height() * 6 / 10);
  const TPoint boxRight = world.WorldToPixel(TXYPt{10, 0});
  int textTop = 0, textBottom = 0;
  for (int y = 0; y < legend.height(); ++y) {
    for (int x = boxRight.X + 3; x < legend.width() - 1; ++x)
      if (legend.pixelColor(x, y) != paper) (y < legend.height() / 2 ? textTop : textBottom) += 1;
    EXPECT_EQ(legend.pixelColor(legend.width() - 1, y), paper) << "a text runs out of the view at " << y;
  }
  EXPECT_GT(textTop, 20);
  EXPECT_GT(textBottom, 20);
  // A lower window (the window already takes the screen's height) fits the legend to the lower
  // view again.
  w.Form->resize(w.Form->width(), w.Form->height() - 400);
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
  const int low = w.Form->StaticSchemaSkalaView->height();
  ASSERT_LT(low, legend.height() - 50);
  const TPoint lowTop = world.WorldToPixel(TXYPt{6, 0});
  const TPoint lowBottom = world.WorldToPixel(TXYPt{6, 5.0 * scale->ColourCount()});
  // It shrinks with the view, where a view that kept its world would show it as large as before
  // and cut it off.
  EXPECT_LT(std::abs(lowBottom.Y - lowTop.Y), std::abs(bottom.Y - top.Y) - 10);
  // The picture copy holds the drawing and the legend side by side on a page of 160 by 120 mm;
  // without results it is the canvas alone, in the canvas's proportions.
  auto copied = [&] {
    QGuiApplication::clipboard()->clear();
    w.Form->CopyImageExecute();
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    const QString svg = mime ? QString::fromUtf8(mime->data(QStringLiteral("image/svg+xml"))) : QString();
    static const QRegularExpression size(QStringLiteral(R"re(<svg[^>]*\swidth="([^"]*)"[^>]*\sheight="([^"]*)")re"));
    const QRegularExpressionMatch m = size.match(svg);
    return m.captured(1) + QLatin1Char('x') + m.captured(2);
  };
  EXPECT_EQ(copied(), QStringLiteral("160mmx120mm"));
  r.Stav = TQMKVysledky::kEmpty;
  EXPECT_NE(copied(), QStringLiteral("160mmx120mm"));
  r.Stav = TQMKVysledky::kComputed;
  // VELT_SCREENSHOT_DIR keeps the window for a look by eye.
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    w.Form->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/osmir_vypocet.png"));
}

// The summary beside the results is always the shown stage's own: switching to a stage that has
// not been computed while the analysis shows says so, and leaves nothing of the stage before.
TEST(BrenzoMainWindow, TheResultSummaryFollowsTheStageShown) {
  Window w;
  w.Take(LayeredDocument(1, true));
  Messages answers;
  w.Form->TB_FazeBud->click();
  w.Form->TB_Faze_Add->click();
  TBrenzoBase& doc = *w.Doc();
  const std::int32_t base = doc.GetStages().GetBaseIndex();
  ASSERT_EQ(doc.GetStages().GetCount(), 2);
  ASSERT_EQ(doc.GetCurrentStage(), doc.GetFaze(base));
  w.Form->ModeClick(kModeVypocet);
  ASSERT_EQ(w.Form->CurrentMode(), kModeVypocet) << (answers.Texts.empty() ? "" : answers.Texts[0]);
  const auto frame = [&] {
    auto* f = dynamic_cast<TSubForm_Vypocet*>(w.Form->CurrentFrame());
    EXPECT_NE(f, nullptr);
    return f;
  };
  const auto summary = [&] { return frame()->RE_Vysledky->document()->toPlainText().toStdString(); };
  const auto pressStage = [&](int N) {
    QToolButton* found = nullptr;
    for (QToolButton* b : w.Form->TP_Faze->findChildren<QToolButton*>())
      if (b->text() == QStringLiteral("[%1]").arg(N)) found = b;
    ASSERT_NE(found, nullptr);
    ASSERT_TRUE(found->isEnabled()) << N;
    found->click();
    QApplication::processEvents();
  };
  const std::string notComputed = "Není spočteno!";
  const std::string clean = "Výpočet proběhl bez chyb";
  EXPECT_NE(summary().find(notComputed), std::string::npos) << summary();

  // Stage 1 computed to three quarters of its load, as a run leaves it.
  FillResults(doc);
  doc.GetFaze(base)->DataVypocet->DosazeneZatizeni = 0.75;
  frame()->Obnovit();
  w.Form->RebuildStages();
  const std::string first = summary();
  EXPECT_NE(first.find(clean + ". Bylo dosaženo 75.00 % maximálního zatížení."), std::string::npos) << first;
  EXPECT_EQ(first.find(notComputed), std::string::npos) << first;
  EXPECT_TRUE(w.Form->TP_ZobrazeniVysledku->isEnabled());

  pressStage(2);
  ASSERT_EQ(doc.GetCurrentStage(), doc.GetFaze(base + 1));
  ASSERT_EQ(w.Form->CurrentMode(), kModeVypocet);
  const std::string second = summary();
  EXPECT_NE(second.find(notComputed), std::string::npos) << second;
  EXPECT_EQ(second.find(clean), std::string::npos) << second;
  EXPECT_EQ(second.find("75.00"), std::string::npos) << second;
  EXPECT_FALSE(w.Form->TP_ZobrazeniVysledku->isEnabled());
  EXPECT_FALSE(frame()->BB_Podrobne->isEnabled());
  EXPECT_FALSE(frame()->VysledkyVypocteny());

  pressStage(1);
  ASSERT_EQ(doc.GetCurrentStage(), doc.GetFaze(base));
  EXPECT_NE(summary().find("75.00 %"), std::string::npos) << summary();
  EXPECT_TRUE(w.Form->TP_ZobrazeniVysledku->isEnabled());
  EXPECT_TRUE(frame()->VysledkyVypocteny());
}

// The analysis mode of a window: its frame, the frame's summary and a press on a stage's button.
struct AnalysisView {
  explicit AnalysisView(Window& W) : w(W) {}
  TSubForm_Vypocet* Frame() const {
    auto* f = dynamic_cast<TSubForm_Vypocet*>(w.Form->CurrentFrame());
    EXPECT_NE(f, nullptr);
    return f;
  }
  std::string Summary() const {
    TSubForm_Vypocet* f = Frame();
    return f ? f->RE_Vysledky->document()->toPlainText().toStdString() : std::string();
  }
  void PressStage(int N) const {
    QToolButton* found = nullptr;
    for (QToolButton* b : w.Form->TP_Faze->findChildren<QToolButton*>())
      if (b->text() == QStringLiteral("[%1]").arg(N)) found = b;
    ASSERT_NE(found, nullptr);
    ASSERT_TRUE(found->isEnabled()) << N;
    found->click();
    QApplication::processEvents();
  }
  Window& w;
};

// A stage added with "+" once the stage before it was computed is current and has not been
// computed itself: the analysis mode says so and has nothing to draw, whatever the stage it was
// copied from holds, and that stage keeps its results. Both editions.
TEST(BrenzoMainWindow, AStageJustAddedSaysItIsNotComputed) {
  for (std::int32_t edition : {1, 2}) {
    SCOPED_TRACE(edition == 1 ? "Osmir" : "Kavrin");
    Window w(edition);
    w.Take(LayeredDocument(edition, true));
    Messages answers;
    AnalysisView view(w);
    TBrenzoBase& doc = *w.Doc();
    const std::int32_t base = doc.GetStages().GetBaseIndex();
    w.Form->TB_FazeBud->click();
    w.Form->ModeClick(kModeVypocet);
    ASSERT_EQ(w.Form->CurrentMode(), kModeVypocet) << (answers.Texts.empty() ? "" : answers.Texts[0]);
    FillResults(doc);
    view.Frame()->Obnovit();
    w.Form->RebuildStages();
    ASSERT_NE(view.Summary().find("Výpočet proběhl bez chyb"), std::string::npos) << view.Summary();

    w.Form->TB_Faze_Add->click();
    QApplication::processEvents();
    ASSERT_EQ(doc.GetStages().GetCount(), 2);
    ASSERT_EQ(doc.GetCurrentStage(), doc.GetFaze(base + 1));
    ASSERT_EQ(w.Form->CurrentMode(), kModeVypocet);
    EXPECT_FALSE(doc.GetFaze(base + 1)->Vysledky->IsComputed());
    EXPECT_FALSE(doc.GetFaze(base + 1)->VysledkyStab->IsComputed());
    const std::string added = view.Summary();
    EXPECT_NE(added.find("Není spočteno!"), std::string::npos) << added;
    EXPECT_EQ(added.find("bez chyb"), std::string::npos) << added;
    EXPECT_EQ(added.find("100.00"), std::string::npos) << added;
    EXPECT_FALSE(view.Frame()->VysledkyVypocteny());
    EXPECT_FALSE(w.Form->TP_ZobrazeniVysledku->isEnabled());
    EXPECT_TRUE(doc.GetFaze(base)->Vysledky->IsComputed());
  }
}

// The colour scale beside the canvas is the shown stage's own: a stage not computed shows no
// legend and no limits of the stage shown before it, and the computed stage shows its own again.
// Both editions.
TEST(BrenzoMainWindow, AStageNotComputedShowsNoLegendOfAnother) {
  for (std::int32_t edition : {1, 2}) {
    SCOPED_TRACE(edition == 1 ? "Osmir" : "Kavrin");
    Window w(edition);
    w.Take(LayeredDocument(edition, true));
    Messages answers;
    AnalysisView view(w);
    TBrenzoBase& doc = *w.Doc();
    const std::int32_t base = doc.GetStages().GetBaseIndex();
    w.Form->TB_FazeBud->click();
    w.Form->TB_Faze_Add->click();
    doc.SetCurrentStage(doc.GetFaze(base));
    w.Form->ModeClick(kModeVypocet);
    ASSERT_EQ(w.Form->CurrentMode(), kModeVypocet) << (answers.Texts.empty() ? "" : answers.Texts[0]);
    FillResults(doc);
    dynamic_cast<TBrenzoNastaveniKresby*>(doc.NastaveniKresby.get())->Plosne = 2;
    view.Frame()->Obnovit();
    w.Form->RebuildStages();
    w.Form->CX_Plosne->setCurrentIndex(2);
    emit w.Form->CX_Plosne->activated(2);
    QApplication::processEvents();
    const auto legendPixels = [&] {
      const QImage legend = w.Form->StaticSchemaSkalaView->grab().toImage();
      int painted = 0;
      for (int y = 0; y < legend.height(); ++y)
        for (int x = 0; x < legend.width(); ++x) painted += legend.pixelColor(x, y) != legend.pixelColor(0, 0);
      return painted;
    };
    ASSERT_EQ(w.Form->StaticSchemaSkala->GetItemCount(0), 1);
    ASSERT_TRUE(w.Form->LA_Min->text().startsWith(QStringLiteral("Min : ")));
    ASSERT_GT(legendPixels(), 50);

    view.PressStage(2);
    ASSERT_EQ(doc.GetCurrentStage(), doc.GetFaze(base + 1));
    EXPECT_NE(view.Summary().find("Není spočteno!"), std::string::npos) << view.Summary();
    EXPECT_EQ(w.Form->StaticSchemaSkala->GetItemCount(0), 0);
    for (const QLabel* label : {w.Form->LA_Min, w.Form->LA_Max, w.Form->LA_Units})
      EXPECT_TRUE(label->text().isEmpty()) << label->objectName().toStdString() << " " << label->text().toStdString();
    EXPECT_EQ(legendPixels(), 0);

    view.PressStage(1);
    EXPECT_EQ(w.Form->StaticSchemaSkala->GetItemCount(0), 1);
    EXPECT_TRUE(w.Form->LA_Min->text().startsWith(QStringLiteral("Min : ")));
    EXPECT_GT(legendPixels(), 50);
  }
}

// In the analysis mode the geostatic-stress choice clicked again as it is, and the analysis
// settings closed with OK and nothing changed, keep the stage's results and mark nothing; the
// other choice drops them.
TEST(BrenzoMainWindow, AnAnalysisChoiceMadeAgainKeepsTheResults) {
  Window w;
  w.Take(LayeredDocument(1, true));
  Messages answers;
  AnalysisView view(w);
  TBrenzoBase& doc = *w.Doc();
  TBrenzoFaze& first = *doc.GetFaze(doc.GetStages().GetBaseIndex());
  w.Form->TB_FazeBud->click();
  w.Form->ModeClick(kModeVypocet);
  ASSERT_EQ(w.Form->CurrentMode(), kModeVypocet) << (answers.Texts.empty() ? "" : answers.Texts[0]);
  FillResults(doc);
  view.Frame()->Obnovit();
  QTemporaryDir dir;
  ASSERT_TRUE(w.Form->SaveToFile(dir.filePath(QStringLiteral("uloha.qmk")).toStdString()));
  ASSERT_FALSE(doc.GetModified());
  TSubForm_Vypocet& frame = *view.Frame();
  ASSERT_TRUE(frame.RB_NapjatostStandardniVyp->isChecked());

  frame.RB_NapjatostStandardniVyp->click();
  EXPECT_TRUE(first.Vysledky->IsComputed());
  EXPECT_FALSE(doc.GetModified());

  velt::test::WhenShown([](QWidget* W) { return dynamic_cast<TBrenzo_Dlg_NastaveniVypoctu*>(W) != nullptr; },
                        [](QWidget* W) { static_cast<TBrenzo_Dlg_NastaveniVypoctu*>(W)->BB_OK->click(); });
  {
    velt::test::HangWatchdog watchdog("the analysis settings", std::chrono::seconds(300));
    frame.BB_Nastaveni->click();
  }
  EXPECT_TRUE(first.Vysledky->IsComputed());
  EXPECT_TRUE(frame.VysledkyVypocteny());
  EXPECT_FALSE(doc.GetModified());
  EXPECT_FALSE(w.Form->windowTitle().contains(QLatin1Char('*'))) << w.Form->windowTitle().toStdString();

  frame.RB_NapjatostKoProcedura->click();
  EXPECT_FALSE(first.Vysledky->IsComputed());
  EXPECT_TRUE(doc.GetModified());
}

// "Info o zemině" shows what a finite-element soil carries: γ, the modulus of its material model
// and ν; never φ and c, which an elastic soil has not. Both editions.
TEST(BrenzoMainWindow, TheSoilInfoShowsTheModulusOfTheModelAndNoStrength) {
  const struct {
    std::int32_t model;
    const char* caption;
    const char* value;
  } cases[] = {{0, "E :", "30.00"}, {4, "E\\_def\\- :", "25.00"}};
  for (std::int32_t edition : {1, 2}) {
    SCOPED_TRACE(edition == 1 ? "Osmir" : "Kavrin");
    Window w(edition);
    w.Take(LayeredDocument(edition, false));
    TBrenzoBase& doc = *w.Doc();
    TQLZemina& soil = *doc.GetZeminy().GetZemina(doc.GetZeminy().GetBaseIndex());
    soil.fi = 30;
    soil.c = 5;
    soil.gama = 20;
    soil.E_Pruznosti = 30;
    soil.Edef = 25;
    soil.ny = 0.3;
    w.Form->ModeClick(kModeZeminy);
    auto* panel = dynamic_cast<TSubForm_Zeminy*>(w.Form->CurrentFrame());
    ASSERT_NE(panel, nullptr);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.model);
      soil.MaterModel = c.model;
      panel->CG_SeznamZemin->Cells()->SetFocusedRow(0);
      panel->RefreshInfo();
      for (const QWidget* hidden : std::initializer_list<const QWidget*>{panel->LA_Fi, panel->LA_FiValue, panel->LA_FiUnit,
                                                                         panel->LA_c, panel->LA_cValue, panel->LA_cUnit})
        EXPECT_TRUE(hidden->isHidden());
      for (const QWidget* shown : std::initializer_list<const QWidget*>{panel->LA_Gama, panel->LA_GamaValue, panel->LA_Edef,
                                                                        panel->LA_EdefValue, panel->LA_Ny, panel->LA_NyValue})
        EXPECT_FALSE(shown->isHidden());
      EXPECT_EQ(panel->LA_GamaValue->text().toStdString(), "20.00");
      EXPECT_EQ(panel->LA_Edef->Caption().toStdString(), c.caption);
      EXPECT_EQ(panel->LA_EdefValue->text().toStdString(), c.value);
      EXPECT_EQ(panel->LA_NyValue->text().toStdString(), "0.30");
    }
  }
}

// The two-layer document of an edition in a window, both of its stages computed (made-up
// results) and nothing marked; its first soil an elastic clay as the soil dialog takes it.
struct ComputedStages {
  explicit ComputedStages(std::int32_t Edition) : w(Edition) {
    w.Take(LayeredDocument(Edition, true));
    TBrenzoBase& doc = *w.Doc();
    soil = doc.GetZeminy().GetZemina(doc.GetZeminy().GetBaseIndex());
    soil->Nazev = "Hlína";
    soil->MaterModel = 0;
    soil->gama = soil->gama_sat = 20;
    soil->E_Pruznosti = soil->Edef = 30;
    soil->ny = 0.3;
    soil->fi = 30;
    soil->c = 0;
    w.Form->TB_FazeBud->click();
    w.Form->TB_Faze_Add->click();
    base = doc.GetStages().GetBaseIndex();
    EXPECT_EQ(doc.GetStages().GetCount(), 2);
    for (std::int32_t s : {base + 1, base}) {
      doc.SetCurrentStage(doc.GetFaze(s));
      FillResults(doc);
    }
    w.Form->RebuildStages();
    doc.SetModified(false);
  }
  // "TOPO", "Zeminy", "Editovat" on the first soil, Change in its dialog, then "OK"; whether the
  // dialog closed.
  bool EditSoil(const std::function<void(TQL_Dlg_1_Zemina&)>& Change) {
    w.Form->TB_Topologie->click();
    w.Form->ModeClick(kModeZeminy);
    auto* soils = dynamic_cast<TSubForm_Zeminy*>(w.Form->CurrentFrame());
    EXPECT_NE(soils, nullptr);
    if (!soils) return false;
    bool edited = false;
    velt::test::WhenShown([](QWidget* W) { return dynamic_cast<TQL_Dlg_1_Zemina*>(W) != nullptr; },
                          [&](QWidget* W) {
                            auto* dialog = static_cast<TQL_Dlg_1_Zemina*>(W);
                            if (Change) Change(*dialog);
                            dialog->BB_OK->click();
                            edited = !dialog->isVisible();
                            if (!edited) dialog->reject();
                          });
    velt::test::HangWatchdog watchdog("the soil dialog", std::chrono::seconds(300));
    soils->BB_Editovat->click();
    return edited;
  }
  bool Computed(std::int32_t Stage) const { return w.Doc()->GetFaze(Stage)->Vysledky->IsComputed(); }
  std::string LastMessage() const { return answers.Texts.empty() ? "" : answers.Texts.back(); }

  Window w;
  Messages answers;
  TQLZemina* soil = nullptr;
  std::int32_t base = 1;
};

// "Zeminy", "Editovat", "OK" with nothing changed keeps what every stage computed, every stage's
// button and the job unmarked; so does a colour chosen again as it was in the panel's picture.
// Both editions.
TEST(BrenzoMainWindow, ASoilDialogClosedWithNothingChangedKeepsEveryStagesResults) {
  for (std::int32_t edition : {1, 2}) {
    SCOPED_TRACE(edition == 1 ? "Osmir" : "Kavrin");
    ComputedStages job(edition);
    TBrenzoBase& doc = *job.w.Doc();
    job.soil->E_Pruznosti = job.soil->Edef = 30.25;
    // The job computed and saved, as the user leaves it before looking at a soil.
    QTemporaryDir dir;
    ASSERT_TRUE(job.w.Form->SaveToFile(dir.filePath(QStringLiteral("uloha.qmk")).toStdString())) << job.LastMessage();
    ASSERT_FALSE(doc.GetModified());
    ASSERT_FALSE(job.w.Form->windowTitle().contains(QLatin1Char('*'))) << job.w.Form->windowTitle().toStdString();
    ASSERT_TRUE(job.EditSoil({})) << job.LastMessage();
    EXPECT_EQ(job.soil->E_Pruznosti, 30.25);
    for (std::int32_t s : {job.base, job.base + 1}) EXPECT_TRUE(job.Computed(s)) << "stage " << s;
    EXPECT_FALSE(doc.GetModified());
    EXPECT_FALSE(job.w.Form->windowTitle().contains(QLatin1Char('*'))) << job.w.Form->windowTitle().toStdString();

    auto* soils = dynamic_cast<TSubForm_Zeminy*>(job.w.Form->CurrentFrame());
    ASSERT_NE(soils, nullptr);
    const TColor colour = job.soil->Barva;
    velt::test::WhenShown([](QWidget* W) { return qobject_cast<TDlg_1_Barva*>(W) != nullptr; },
                          [](QWidget* W) { static_cast<QDialog*>(W)->accept(); });
    {
      velt::test::HangWatchdog watchdog("the colour dialog", std::chrono::seconds(300));
      soils->IM_VzorekDblClick();
    }
    EXPECT_EQ(job.soil->Barva, colour);
    EXPECT_TRUE(job.Computed(job.base));
    EXPECT_FALSE(doc.GetModified());

    job.w.Form->TB_FazeBud->click();
    for (QToolButton* b : job.w.Form->TP_Faze->findChildren<QToolButton*>())
      EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
  }
}

// A soil's modulus changed in its dialog ("TOPO", "Zeminy", "Editovat", E 30 → 60, OK) drops the
// results of every stage, as every other input they rest on: the analysis mode and the text print
// then say each stage is not computed, and no print lists the new soil above displacements of
// the old. Both editions.
TEST(BrenzoMainWindow, ASoilEditedInItsDialogDropsTheResultsOfEveryStage) {
  const std::string notComputed = "Není spočteno!";
  for (std::int32_t edition : {1, 2}) {
    SCOPED_TRACE(edition == 1 ? "Osmir" : "Kavrin");
    ComputedStages job(edition);
    TBrenzoBase& doc = *job.w.Doc();
    for (std::int32_t s : {job.base, job.base + 1}) ASSERT_TRUE(job.Computed(s));
    ASSERT_TRUE(job.EditSoil([](TQL_Dlg_1_Zemina& Dialog) { velt::test::Type(Dialog.FE_E_Pruznosti, "60"); }))
        << job.LastMessage();
    ASSERT_EQ(job.soil->E_Pruznosti, 60) << job.LastMessage();
    for (std::int32_t s : {job.base, job.base + 1}) {
      EXPECT_FALSE(doc.GetFaze(s)->Vysledky->IsComputed()) << "stage " << s;
      EXPECT_FALSE(doc.GetFaze(s)->VysledkyStab->IsComputed()) << "stage " << s;
    }
    EXPECT_TRUE(doc.GetModified());
    EXPECT_TRUE(job.w.Form->windowTitle().contains(QLatin1Char('*'))) << job.w.Form->windowTitle().toStdString();
    job.w.Form->TB_FazeBud->click();
    job.w.Form->ModeClick(kModeVypocet);
    auto* frame = dynamic_cast<TSubForm_Vypocet*>(job.w.Form->CurrentFrame());
    ASSERT_NE(frame, nullptr);
    const std::string summary = frame->RE_Vysledky->document()->toPlainText().toStdString();
    EXPECT_NE(summary.find(notComputed), std::string::npos) << summary;
    EXPECT_FALSE(frame->VysledkyVypocteny());

    // The whole text print, with the texts of the edition's module (which replace the window's).
    velt::fem::InstallBrenzoReport();
    std::vector<std::string> missing;
    const std::string after = velt::test::WholeReportWithModuleTexts(*job.w.Form, VELT_BIN_DIR,
                                                                     edition == 1 ? "Osmirmod" : "Kavrinmod", missing);
    EXPECT_NE(after.find("60.00"), std::string::npos) << after;
    const std::size_t first = after.find(notComputed);
    ASSERT_NE(first, std::string::npos) << after;
    EXPECT_NE(after.find(notComputed, first + 1), std::string::npos) << "both stages\n" << after;
  }
}

TEST(BrenzoMainWindow, TheDeformationFactorIsStoredInThousandths) {
  Window w;
  auto* kresba = dynamic_cast<TBrenzoNastaveniKresby*>(w.Doc()->NastaveniKresby.get());
  ASSERT_NE(kresba, nullptr);
  w.Form->FE_NasobekZkresleni->SetValue(50);
  w.Form->DeformationChanged();
  EXPECT_DOUBLE_EQ(kresba->NasobekZkresleni, 0.05);
  w.Form->TB_NedefSit->click();
  EXPECT_EQ(kresba->DeformovanaSit, 0);
  EXPECT_FALSE(w.Form->FE_NasobekZkresleni->isEnabled());
}

// The distortion has one range, on the toolbar as in the result dialog: 0.1 to 1000 thousandths.
// Below it the toolbar refuses the value as it is left, naming the field, and the drawing keeps
// its factor; the dialog's field holds to the same bounds.
TEST(BrenzoMainWindow, TheToolbarAndTheResultDialogTakeOneDistortionRange) {
  Window w;
  auto* kresba = dynamic_cast<TBrenzoNastaveniKresby*>(w.Doc()->NastaveniKresby.get());
  ASSERT_NE(kresba, nullptr);
  TBrenzo_Dlg_NastaveniVypocet dialog;
  for (TFloatEdit* edit : {w.Form->FE_NasobekZkresleni, dialog.FE_NasobekZkresleni}) {
    SCOPED_TRACE(edit->window()->objectName().toStdString());
    EXPECT_EQ(edit->AttrRange()->Min(), 0.1);
    EXPECT_EQ(edit->AttrRange()->Max(), 1000);
    EXPECT_TRUE(edit->AttrRange()->IncludeMin());
    EXPECT_TRUE(edit->AttrRange()->IncludeMax());
  }
  // The results are shown on the deformed mesh: the toolbar is there and its factor in use.
  w.Form->TP_ZobrazeniVysledku->show();
  w.Form->TP_ZobrazeniVysledku->setEnabled(true);
  w.Form->TB_DefSit->click();
  QApplication::processEvents();
  TFloatEdit* toolbar = w.Form->FE_NasobekZkresleni;
  ASSERT_TRUE(toolbar->isVisible() && toolbar->isEnabled());
  ASSERT_TRUE(velt::test::TypeAndLeave(toolbar, QStringLiteral("100")).empty());
  ASSERT_DOUBLE_EQ(kresba->NasobekZkresleni, 0.1);
  const std::string caption = velt::FieldCaption(toolbar).toStdString();
  for (const char* refused : {"0.05", "0.001", "1000.01"}) {
    SCOPED_TRACE(refused);
    EXPECT_TRUE(velt::test::RefusedNaming(velt::test::TypeAndLeave(toolbar, QString::fromLatin1(refused)), caption));
    EXPECT_DOUBLE_EQ(kresba->NasobekZkresleni, 0.1);
  }
  EXPECT_TRUE(velt::test::TypeAndLeave(toolbar, QStringLiteral("0.1")).empty());
  EXPECT_DOUBLE_EQ(kresba->NasobekZkresleni, 0.0001);
}

// The canvas of a new document: the model's limits at x = ±15 and the scale at y = -15; with
// interfaces the scale lies w/30 below the lowest point of the model.
TEST(BrenzoMainWindow, TheCanvasShowsTheModelsLimitsAndItsScale) {
  Window w;
  QApplication::processEvents();
  TWorld* world = w.Form->SchemaView->GetWorld();
  const QImage image = w.Form->SchemaView->grab().toImage();
  auto column = [&](double X) { return static_cast<int>(world->WorldToPixel(TXYPt{X, 0}).X); };
  auto row = [&](double Y) { return static_cast<int>(world->WorldToPixel(TXYPt{0, Y}).Y); };
  // Somewhere along the vertical through x = -15 (a dotted line) there is white paint, and none
  // halfway to the middle.
  auto whiteOnColumn = [&](int X) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int dx = -1; dx <= 1; ++dx)
        if (X + dx >= 0 && X + dx < image.width() && image.pixelColor(X + dx, y) == QColor(Qt::white)) ++count;
    return count;
  };
  EXPECT_GT(whiteOnColumn(column(-15)), 20);
  EXPECT_GT(whiteOnColumn(column(15)), 20);
  EXPECT_EQ(whiteOnColumn(column(-7.3)), 0);
  // The scale: coloured paint along y = -15 between the limits.
  auto paintedOnRow = [&](int Y) {
    int count = 0;
    const QColor paper = image.pixelColor(column(-7.3), row(-7.3));
    for (int x = column(-14); x <= column(14); ++x)
      for (int dy = -1; dy <= 1; ++dy)
        if (image.pixelColor(x, Y + dy) != paper) ++count;
    return count;
  };
  EXPECT_GT(paintedOnRow(row(-15)), column(14) - column(-14));

  // With interfaces the scale lies w/30 = 1 m below the bottom of the lowest region, the depth
  // below the lowest interface (-4).
  w.Take(LayeredDocument(1, false));
  const double bottom = -4 - w.Doc()->HloubkaPod - 1;
  w.Form->ReinitializeWorld();
  QApplication::processEvents();
  const QImage layered = w.Form->SchemaView->grab().toImage();
  int paintedAt = 0;
  const QColor paper = layered.pixelColor(column(-7.3), row(-7.3));
  for (int x = column(-14); x <= column(14); ++x)
    if (layered.pixelColor(x, row(bottom)) != paper) ++paintedAt;
  EXPECT_GT(paintedAt, (column(14) - column(-14)) / 2);
}

TEST(BrenzoMainWindow, TheStatusBarShowsModelHeightsUnderAHeightFactor) {
  Window w;
  SetHeightExaggeration(2);
  TStatusInfo info;
  info.Kind = 2;
  info.Valid = true;
  info.Pt = TXYPt{3, -8};
  w.Form->GDEAdmin->OnStatusInfo(w.Form->GDEAdmin, info);
  SetHeightExaggeration(1);
  EXPECT_EQ(w.Form->SB_Panels[0]->text(), QString::fromUtf8("X: 3.00 [m]"));
  EXPECT_EQ(w.Form->SB_Panels[1]->text(), QString::fromUtf8("Z: -4.00 [m]"));
}

// Either edition's window opens, and stays after entering the tall analysis frame with results and
// after a resize asked for beyond the screen, within the screen's available area; the frame scrolls
// in the edit window instead of stretching it.
TEST(BrenzoMainWindow, TheWindowStaysWithinTheScreenAndTheTallFrameScrolls) {
  for (const std::int32_t edition : {1, 2}) {
    SCOPED_TRACE("edition " + std::to_string(edition));
    Window w(edition);
    TForm_Main& f = *w.Form;
    const QRect room = f.screen()->availableGeometry();
    auto within = [&] {
      QApplication::processEvents();
      const QRect g = f.frameGeometry();
      EXPECT_LE(g.width(), room.width()) << g.width() << " x " << g.height();
      EXPECT_LE(g.height(), room.height()) << g.width() << " x " << g.height();
    };
    within();
    w.Take(LayeredDocument(edition, true));
    f.TB_FazeBud->click();
    FillResults(*w.Doc());
    f.ModeClick(kModeVypocet);
    ASSERT_EQ(f.CurrentMode(), kModeVypocet);
    within();
    f.resize(room.width() + 400, room.height() + 400);
    within();
    // In a lower window the frame needs more height than the edit window has: it scrolls, and its
    // bottom comes into view.
    f.resize(f.width(), room.height() * 2 / 3);
    within();
    QWidget* frame = f.CurrentFrame();
    auto* scroll = qobject_cast<QScrollArea*>(frame->parentWidget()->parentWidget()->parentWidget());
    ASSERT_NE(scroll, nullptr);
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_LE(frame->mapTo(scroll->viewport(), QPoint(0, frame->height())).y(), scroll->viewport()->height() + 1);
    if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
      f.grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/brenzo_okno_") + QString::number(edition) +
                    QStringLiteral(".png"));
  }
}

// The analysis panel of the first stage in a window of 1024 x 768, in both editions: the group
// "Geostatická napjatost" is shown whole (its captions and both choices), and a click on a choice
// chooses it.
TEST(BrenzoMainWindow, TheGeostaticStressGroupIsShownWholeAndItsChoicesAnswerAClick) {
  for (const std::int32_t edition : {1, 2}) {
    SCOPED_TRACE("edition " + std::to_string(edition));
    Window w(edition);
    TForm_Main& f = *w.Form;
    f.resize(1024, 768);
    w.Take(LayeredDocument(edition, true));
    f.TB_FazeBud->click();
    f.ModeClick(kModeVypocet);
    ASSERT_EQ(f.CurrentMode(), kModeVypocet);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    auto* panel = dynamic_cast<TSubForm_Vypocet*>(f.CurrentFrame());
    ASSERT_NE(panel, nullptr);
    QGroupBox* group = panel->GB_Napjatost;
    ASSERT_TRUE(group->isVisible());
    EXPECT_GE(group->height(), group->minimumSizeHint().height());
    for (QRadioButton* choice : {panel->RB_NapjatostStandardniVyp, panel->RB_NapjatostKoProcedura}) {
      SCOPED_TRACE(choice->text().toStdString());
      EXPECT_TRUE(choice->isVisible());
      EXPECT_GE(choice->height(), choice->minimumSizeHint().height());
      EXPECT_TRUE(group->contentsRect().contains(choice->geometry())) << choice->geometry().y() << " "
                                                                      << group->height();
    }
    if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
      f.grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/brenzo_napjatost_") + QString::number(edition) +
                    QStringLiteral(".png"));
    // The click lands where the window shows the choice's indicator.
    QRadioButton* ko = panel->RB_NapjatostKoProcedura;
    const QPoint local(6, ko->height() / 2);
    ASSERT_EQ(f.childAt(ko->mapTo(&f, local)), ko);
    Messages answers;
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent e(type, local, ko->mapToGlobal(local), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
      QCoreApplication::sendEvent(ko, &e);
    }
    EXPECT_TRUE(panel->RB_NapjatostKoProcedura->isChecked());
    const TBrenzoFaze& first = *w.Doc()->GetFaze(w.Doc()->GetStages().GetBaseIndex());
    EXPECT_FALSE(first.DataVypocet->GeostatickaStandardni);
  }
}

}  // namespace

namespace {

// In a window of 1024 x 768, the first stage's view of a meshed job shows the whole width of its
// world, in both editions, however wide the world is.
TEST(BrenzoMainWindow, TheFirstStagesViewShowsTheWholeWorldAt1024x768) {
  for (const std::int32_t edition : {1, 2})
    for (const double half : {15.0, 60.0}) {
      SCOPED_TRACE("edition " + std::to_string(edition) + ", world of " + std::to_string(2 * half) + " m");
      Window w(edition);
      w.Form->resize(1024, 768);
      QApplication::processEvents();
      std::unique_ptr<TBrenzoBase> doc = LayeredDocument(edition, false);
      doc->SetWorldRange(-half, half);
      doc->GetRozhrani()->XMin = -half;
      doc->GetRozhrani()->XMax = half;
      doc->ProfilChanged();
      doc->TopologyChanged(true, true);
      {
        Messages answers;
        ASSERT_TRUE(doc->GenerateMesh());
      }
      doc->SetModified(false);
      w.Take(std::move(doc));
      w.Form->TB_FazeBud->click();
      for (int i = 0; i < 5; ++i) QApplication::processEvents();
      const TXYRect shown = w.Form->SchemaView->GetWorld()->GetWorldRect();
      EXPECT_LE(std::min(shown.X1, shown.X2), -half + 1e-6);
      EXPECT_GE(std::max(shown.X1, shown.X2), half - 1e-6);
    }
}

}  // namespace
