// The rock-slope main window: its eleven modes and the ones that need the terrain, the view fitted
// again when the spatial problem is entered or left, the ".qsk" data file with its eleven settings
// chunks, a newer file refused, and the grid dialog of the settings menu.

#include "DiDodiZ_BlokyParam.h"
#include "DiDodiZ_BlokyTvar.h"
#include "DiDodiZ_SkalniBlok.h"
#include "DiDodiZ_Vypocet.h"
#include "RichEdit98X.h"
#include "JorvekWindow.h"
#include "QLZ_Obrys.h"
#include "RCEdits.h"
#include "RtlStreams.h"
#include "../../../support/DamagedField.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDockWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace {

using namespace velt;
using namespace velt::didodi;
using namespace jorvektest;

std::string ReadBytes(const std::string& Name) {
  std::ifstream in(Name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& Name, const std::string& Bytes) {
  std::ofstream(Name, std::ios::binary) << Bytes;
}

TEST(DiDodiMainWindow, WithoutATerrainTheModesThatNeedItRefuse) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  EXPECT_EQ(f.ModeCount(), kModeCount);
  EXPECT_EQ(f.CurrentMode(), kModeRozhrani);
  EXPECT_EQ(f.FrameWidth, 900);
  EXPECT_EQ(f.FrameHeight, 240);
  EXPECT_FALSE(f.ModeButtons[kModeNasep]->isVisibleTo(&f));
  for (const std::int32_t mode :
       {kModeNasep, kModeZarez, kModeBlokyTvar, kModeBlokyParam, kModeKotvy, kModePritizeni, kModeVypocet}) {
    SCOPED_TRACE(mode);
    log.Texts.clear();
    f.ModeClick(mode);
    EXPECT_EQ(f.CurrentMode(), kModeRozhrani);
    ASSERT_EQ(log.Texts.size(), 1u);
    EXPECT_EQ(log.Texts[0], "Není zadáno žádné rozhraní!");
  }
  log.Texts.clear();
  for (const std::int32_t mode : {kModeDesktop, kModeSkalniBlok, kModeVypocetSkBlok, kModeRozhrani}) {
    f.ModeClick(mode);
    EXPECT_EQ(f.CurrentMode(), mode);
  }
  // The wedge analysis of a new document names what it misses.
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_NE(log.Texts[0].find("skalního bloku"), std::string::npos) << log.Texts[0];
}

TEST(DiDodiMainWindow, EnteringOrLeavingTheSpatialProblemFitsTheViewAgain) {
  Window w(Slope());
  MessageLog log;
  TForm_Main& f = *w.Form;
  struct Step {
    std::int32_t Mode;
    bool Refit;
  };
  const Step steps[] = {{kModeBlokyTvar, false}, {kModeSkalniBlok, true},  {kModeVypocetSkBlok, false},
                        {kModeVypocet, true},    {kModeVypocetSkBlok, true}, {kModeRozhrani, true},
                        {kModeKotvy, false},     {kModePritizeni, false},   {kModeDesktop, false},
                        {kModeSkalniBlok, true}, {kModeDesktop, true}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.Mode);
    const std::int32_t before = f.WorldFits;
    f.ModeClick(s.Mode);
    ASSERT_EQ(f.CurrentMode(), s.Mode);
    EXPECT_EQ(f.WorldFits - before, s.Refit ? 1 : 0);
  }
  // The wedge modes show the wedge alone; the plane modes the section.
  f.ModeClick(kModeSkalniBlok);
  EXPECT_TRUE(f.LayerSkalniBlok->GetVisible());
  EXPECT_FALSE(f.LayerBlokyTvar->GetVisible());
  EXPECT_FALSE(f.LayerPomocny->GetVisible());
  f.ModeClick(kModeBlokyParam);
  EXPECT_FALSE(f.LayerSkalniBlok->GetVisible());
  EXPECT_TRUE(f.LayerBlokyTvar->GetVisible());
  EXPECT_TRUE(f.LayerBlokyParam->Active());
}

TEST(DiDodiMainWindow, TheDataFileKeepsItsElevenChunksAndANewerVersionIsRefused) {
  QTemporaryDir dir;
  auto doc = Slope();
  SetSlipSurface(Stage(*doc), {{0, 0}, {20, 10}});
  Window w(std::move(doc));
  MessageLog log;
  TForm_Main& f = *w.Form;
  f.LayerBlokyParam->Settings->TloustkaCary = 0.7;
  const std::string first = dir.filePath(QStringLiteral("svah.qsk")).toStdString();
  ASSERT_TRUE(f.SaveToFile(first));
  const std::string bytes = ReadBytes(first);
  EXPECT_EQ(bytes.find(std::string("\x14\x00\x00\x10\x01\x00\x00\x00", 8)), 32u);
  std::size_t at = bytes.find("TDiDodiBase");
  ASSERT_NE(at, std::string::npos);
  for (const std::string name :
       {"TNastaveniCommon", "TNastaveniRozhrani_2D", "TNastaveniNasep", "TNastaveniZarez", "TNastaveniBlokyTvar",
        "TNastaveniBlokyParam", "TNastaveniSkalniBlok", "TNastaveniKotev", "TNastaveniPritizeni",
        "TNastaveniRovinnyProblem", "TNastaveniProstorProblem"}) {
    const std::size_t next = bytes.find(std::string(1, static_cast<char>(name.size())) + std::string(3, '\0') + name, at);
    ASSERT_NE(next, std::string::npos) << name;
    at = next;
  }
  f.LayerBlokyParam->Settings->TloustkaCary = 0.2;
  f.SetDocument(std::make_unique<TDiDodiBase>());
  ASSERT_TRUE(f.LoadFromFile(first));
  EXPECT_EQ(f.LayerBlokyParam->Settings->TloustkaCary, 0.7);
  EXPECT_EQ(w.Faze().GetBloky().GetCount(), 1);
  const std::string second = dir.filePath(QStringLiteral("znovu.qsk")).toStdString();
  ASSERT_TRUE(f.SaveToFile(second));
  EXPECT_EQ(ReadBytes(second), bytes);
  ASSERT_TRUE(log.Texts.empty()) << log.Texts.front();

  std::string newer = bytes;
  newer[36] = 2;
  const std::string third = dir.filePath(QStringLiteral("novejsi.qsk")).toStdString();
  WriteBytes(third, newer);
  TDiDodiBase* before = f.GetDocument();
  EXPECT_FALSE(f.LoadFromFile(third));
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts[0], "Data novější verze programu " + GetAppTitle() + "!");
  EXPECT_EQ(f.GetDocument(), before);
}

TEST(DiDodiMainWindow, ALaterStageFitsTheSlipSurfaceAndKeepsTheProfileToTheFirst) {
  auto doc = Slope();
  SetSlipSurface(Stage(*doc), {{1, 1}, {19, 10}});
  Window w(std::move(doc));
  MessageLog log;
  TForm_Main& f = *w.Form;
  f.TimerTimer();
  EXPECT_TRUE(f.ActCopy->isEnabled());
  f.TB_Faze_AddClick();
  ASSERT_EQ(w.Doc().GetFazeList().GetCount(), 2);
  EXPECT_EQ(f.StagePosition(), 2);
  // The new stage took the slip surface with its ends on the terrain, and the terrain mode gave
  // way to the embankment.
  EXPECT_EQ(w.Faze().GetBloky().GetSmykovaPlocha().GetCount(), 2);
  EXPECT_EQ(w.Faze().GetBloky().GetCount(), 1);
  EXPECT_EQ(f.CurrentMode(), kModeNasep);
  EXPECT_FALSE(f.ModeButtons[kModeRozhrani]->isEnabled());
  f.TimerTimer();
  EXPECT_FALSE(f.ActCopy->isEnabled());
  // Back in the first stage the terrain may be edited and copied again.
  f.TB_FazeClick(1);
  EXPECT_EQ(f.CurrentMode(), kModeRozhrani);
  f.TimerTimer();
  EXPECT_TRUE(f.ActCopy->isEnabled());
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();

  Window empty;
  empty.Form->TB_Faze_AddClick();
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts[0], "Není zadáno žádné rozhraní!");
  EXPECT_EQ(empty.Doc().GetFazeList().GetCount(), 1);
}

// The program's own chunks: version, the flag words (int32 0 and two bytes each), the colours and,
// for the blocks, the line width as a double.
TEST(DiDodiDesktop, TheChunksHaveTheirLayoutAndTheirSchemes) {
  struct Case {
    std::unique_ptr<TQelNastaveni> Settings;
    std::int64_t Bytes;
  };
  Case cases[] = {{std::make_unique<TNastaveniBlokyTvar>(), 4 + 3 * 6 + 4 * 4},
                  {std::make_unique<TNastaveniBlokyParam>(), 4 + 2 * 6 + 4 * 4 + 8},
                  {std::make_unique<TNastaveniSkalniBlok>(), 4 + 3 * 6 + 4 * 4},
                  {std::make_unique<TNastaveniRovinnyProblem>(), 4 + 3 * 6 + 4 * 4},
                  {std::make_unique<TNastaveniProstorProblem>(), 4 + 3 * 6 + 4 * 4}};
  for (Case& c : cases) {
    SCOPED_TRACE(c.Settings->ClassName());
    c.Settings->Reset(2);
    TMemoryStream first;
    c.Settings->SaveSettings(first);
    EXPECT_EQ(first.GetSize(), c.Bytes);
    c.Settings->Reset(1);
    first.SetPosition(0);
    c.Settings->LoadSettings(first);
    TMemoryStream second;
    c.Settings->SaveSettings(second);
    ASSERT_EQ(second.GetSize(), first.GetSize());
    EXPECT_EQ(std::memcmp(first.Memory(), second.Memory(), static_cast<std::size_t>(first.GetSize())), 0);
    EXPECT_THROW(c.Settings->Reset(3), Exception);
  }
  TNastaveniBlokyParam blocks;
  EXPECT_EQ(blocks.BarvaBloku, 0xFF00FF);
  EXPECT_TRUE(blocks.KreslitPopis.Always);
  blocks.Reset(2);
  EXPECT_EQ(blocks.BarvaBloku, 0x800000);
  EXPECT_EQ(blocks.BarvaVyplne, 0x808080);
  TNastaveniSkalniBlok wedge;
  EXPECT_EQ(wedge.BarvaPopisu, 0x00FFFF);
  wedge.Reset(2);
  EXPECT_EQ(wedge.BarvaPopisu, 0xFF0000);
}

TEST(DiDodiDesktop, ThePagesOfTheProgramsLayersEditTheirSettings) {
  Window w(Slope());
  MessageLog log;
  TForm_Main& f = *w.Form;
  f.ModeClick(kModeDesktop);
  QWidget* frame = f.CurrentFrame();
  ASSERT_NE(frame, nullptr);
  auto* blocks = frame->findChild<TSubForm_NastaveniBlokyParam*>();
  auto* wedge = frame->findChild<TSubForm_NastaveniSkalniBlok*>();
  auto* shape = frame->findChild<TSubForm_NastaveniBlokyTvar*>();
  ASSERT_TRUE(blocks && wedge && shape);
  w.Doc().SetModified(false);
  blocks->Checks[2]->setChecked(true);
  EXPECT_TRUE(f.LayerBlokyParam->Settings->VyplnBloku.Always);
  EXPECT_TRUE(w.Doc().GetModified());
  blocks->FE_TlCary->SetValue(1.5);
  blocks->StoreControls();
  EXPECT_EQ(f.LayerBlokyParam->Settings->TloustkaCary, 1.5);
  blocks->FE_TlCary->SetValue(12);
  blocks->StoreControls();
  EXPECT_EQ(f.LayerBlokyParam->Settings->TloustkaCary, 1.5);
  wedge->Checks[3]->setChecked(false);
  EXPECT_FALSE(f.LayerSkalniBlok->Settings->KreslitPocatek.Always);
  shape->CB_KreslitCislaBodu->setChecked(true);
  EXPECT_TRUE(f.LayerBlokyTvar->Settings->KreslitCislaBodu.Always);
}

TEST(DiDodiMainWindow, TheGridItemRunsTheGridDialog) {
  Window w(Slope());
  MessageLog log;
  QAction* grid = nullptr;
  for (QAction* a : w.Form->findChildren<QAction*>())
    if (a->text() == QString::fromUtf8("&Mřížka...")) grid = a;
  ASSERT_NE(grid, nullptr);
  bool shown = false;
  QTimer::singleShot(0, [&] {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QDialog*>(top); d && d->isVisible()) {
        shown = true;
        d->reject();
      }
  });
  grid->trigger();
  EXPECT_TRUE(shown);
}

}  // namespace

// Opening a file and looking at its analysis computes the case again; the same results are no
// change of the data, so the caption gets no "*" and closing asks nothing. A changed setting is.
TEST(DiDodiMainWindow, OpeningAndComputingTheStoredResultsAgainLeavesTheDataUnmodified) {
  QTemporaryDir dir;
  auto doc = Slope();
  SetSlipSurface(Stage(*doc), {{0, 0}, {20, 10}});
  Window w(std::move(doc));
  MessageLog log;
  TForm_Main& f = *w.Form;
  ASSERT_NE(w.Open<TSubForm_Vypocet>(kModeVypocet), nullptr);
  ASSERT_EQ(SlipCase(w.Faze()).Stav, 2);
  const std::string file = dir.filePath(QStringLiteral("svah.qsk")).toStdString();
  // Saved as the user saves it, under its name: the job takes the file's name.
  f.SetFileName(file);
  ASSERT_TRUE(f.SaveToFile(file));
  f.ModeClick(kModeRozhrani);
  ASSERT_TRUE(f.LoadFromFile(file));
  f.SetFileName(file);
  ASSERT_FALSE(w.Doc().GetModified());
  auto* frame = w.Open<TSubForm_Vypocet>(kModeVypocet);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(SlipCase(w.Faze()).Stav, 2);
  EXPECT_FALSE(w.Doc().GetModified());
  EXPECT_FALSE(f.windowTitle().contains(QLatin1Char('*'))) << f.windowTitle().toStdString();

  frame->FE_VelikostKotevniSily->SetValue(50);
  frame->EditChanged();
  EXPECT_TRUE(w.Doc().GetModified());
  EXPECT_TRUE(f.windowTitle().contains(QLatin1Char('*'))) << f.windowTitle().toStdString();
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

// A case computed and then given inputs that its analysis refuses (a friction of 95° in a block, as
// no dialog or reader lets in): entering "Výpočet" shows the refusal, and the results beside it no
// longer show the factor computed before.
TEST(DiDodiMainWindow, ARefusedAnalysisLeavesNoEarlierResultBesideIt) {
  auto doc = Slope();
  SetSlipSurface(Stage(*doc), {{0, 0}, {20, 10}});
  Window w(std::move(doc));
  MessageLog log;
  auto* frame = w.Open<TSubForm_Vypocet>(kModeVypocet);
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(SlipCase(w.Faze()).Stav, 2);
  const QString computed = frame->RE_Vysledky->toPlainText();
  ASSERT_TRUE(computed.contains(QStringLiteral("Stupeň stability"))) << computed.toStdString();
  ASSERT_TRUE(log.Texts.empty());
  w.Form->ModeClick(kModeRozhrani);
  TDiDodiBlokList& blocks = w.Faze().GetBloky();
  blocks.GetBlok(blocks.GetBaseIndex())->Fi = 95;
  frame = w.Open<TSubForm_Vypocet>(kModeVypocet);
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_NE(log.Texts[0].find("musí být menší než 90°"), std::string::npos) << log.Texts[0];
  EXPECT_FALSE(frame->RE_Vysledky->toPlainText().contains(QStringLiteral("Stupeň stability")))
      << frame->RE_Vysledky->toPlainText().toStdString();
}

namespace {

// The block drawing's line width is read as its entry takes it: a job holding another is refused as a
// whole, not opened with a width the entry then refuses.
TEST(RockBlockSettings, ReadOnlyALineWidthItsEntryTakes) {
  velt::test::ExpectLineWidthReader<TNastaveniBlokyParam>([](TNastaveniBlokyParam& S, double V) { S.TloustkaCary = V; });
}

}  // namespace

namespace {

// An internal error while the analysis frame is being made (here its result print meeting a
// result state no print knows, as no reader lets in) reaches the user as the mode's error; the
// frame goes with it, and neither the window nor its layers meet it again: another mode, the
// analysis once more and closing the window stay clean under the sanitizers.
TEST(DiDodiMainWindow, AnInternalErrorInTheAnalysisLeavesNoFrameBehind) {
  auto doc = Slope();
  SetSlipSurface(Stage(*doc), {{0, 0}, {20, 10}});
  auto w = std::make_unique<Window>(std::move(doc));
  MessageLog log;
  ASSERT_NE(w->Open<TSubForm_Vypocet>(kModeVypocet), nullptr);
  ASSERT_EQ(SlipCase(w->Faze()).Stav, 2);
  w->Form->ModeClick(kModeRozhrani);
  SlipCase(w->Faze()).Varovani = 7;
  const auto framesNow = [&] { return w->Form->findChildren<TSubForm_Vypocet*>().size(); };
  EXPECT_ANY_THROW(w->Form->ModeClick(kModeVypocet));
  EXPECT_EQ(framesNow(), 0u);
  EXPECT_EQ(w->Form->LayerVypocet->Frame, nullptr);
  SlipCase(w->Faze()).Varovani = 0;
  w->Form->ModeClick(kModeBlokyTvar);
  ASSERT_NE(w->Open<TSubForm_Vypocet>(kModeVypocet), nullptr);
  EXPECT_EQ(framesNow(), 1u);
  w.reset();
}

}  // namespace
