#include "Falvin_Main.h"
#include "../../support/ScopedRegistryDir.h"

#include "Dlg_Grid_Snap.h"
#include "FeedFields.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "golden/GoldenImage.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "MemVystup.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "QLZ_Prirazeni_2D.h"
#include "QLZ_Profil_2D.h"
#include "RCCells.h"
#include "RCCtrls.h"
#include "RCGrid.h"
#include "QLZ_Voda_2D.h"
#include "QLZ_Zeminy.h"
#include "RCEdits.h"
#include "ReportUi.h"
#include "CzechReportTexts.h"
#include "QL_Base_2D.h"
#include "QL_RadaBodu.h"
#include "QL_Voda_2D.h"
#include "StabTestSupport.h"
#include "StabZ_Vypocet.h"
#include "VGLClass.h"
#include "VGLViewD.h"
#include "WholePathSupport.h"
#include "WindowOutputCheck.h"
#include "FileDialogs.h"
#include "RCPrintDlg.h"
#include "QLZ_GrSupp.h"
#include "QLZ_LayerUi.h"
#include "RtlMathErrors.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QProcess>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest/QTest>

#include "../../../support/HomeEdition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace stabtest;
using namespace velt;
using velt::stab::TForm_Main;

struct MessageLog {
  std::vector<std::string> Texts;
  std::function<int(const TMessageRequest&)> Answer;
  MessageLog() {
    SetMessageBoxAnswerer([this](const TMessageRequest& R) {
      Texts.push_back(R.text);
      return Answer ? Answer(R) : DefaultMessageResult(R.buttons);
    });
  }
  ~MessageLog() { SetMessageBoxAnswerer(nullptr); }
};

// The window as the program shows it: a new document once it is shown.
struct Window {
  Window() {
    velt::stab::RegisterStabClasses();
    SetCommandLineArgs({"Falvin"});
    Form = std::make_unique<TForm_Main>();
    Form->show();
    QApplication::processEvents();
  }
  ~Window() {
    Form.reset();
    SetCommandLineArgs({});
  }
  TStabBase& Doc() { return *Form->GetDocument(); }
  // A section with one interface over the new document's range, taken over as the open document.
  void UseSection() {
    auto doc = Document(-15, 15);
    TQLZemina* soil = AddSoil(*doc, 25, 8, 18, 20);
    AddInterface(*doc, {{-15, 0}, {-3, 0}, {3, 6}, {15, 6}}, soil);
    Form->SetDocument(std::move(doc));
  }
  QToolButton* ModeButton(std::int32_t Mode) { return Form->ModeButtons[Mode]; }
  std::vector<QToolButton*> StageButtons() {
    std::vector<QToolButton*> buttons;
    for (QToolButton* b : Form->TP_Faze->findChildren<QToolButton*>())
      if (b->text().startsWith('[')) buttons.push_back(b);
    return buttons;
  }
  std::unique_ptr<TForm_Main> Form;
};

TEST(StabMainWindow, ANewDocumentOpensInTheInterfaceModeWithOneStageOverTheDefaultWorld) {
  Window w;
  ASSERT_NE(w.Form->GetDocument(), nullptr);
  EXPECT_EQ(w.Doc().GetFazeList().GetCount(), 1);
  EXPECT_EQ(w.Doc().XMin, -15);
  EXPECT_EQ(w.Doc().XMax, 15);
  EXPECT_FALSE(w.Doc().GetModified());
  EXPECT_EQ(w.Form->CurrentMode(), velt::stab::kModeRozhrani);
  EXPECT_TRUE(w.ModeButton(velt::stab::kModeRozhrani)->isChecked());
  EXPECT_TRUE(w.Form->windowTitle().endsWith(QString::fromUtf8("[nepojmenovaný]"))) << w.Form->windowTitle().toStdString();
  ASSERT_EQ(w.StageButtons().size(), 1u);
  EXPECT_EQ(w.StageButtons()[0]->text(), QStringLiteral("[1]"));
  EXPECT_TRUE(w.StageButtons()[0]->isChecked());
  // The edit window holds the interface frame; the mode's layer takes the mouse.
  EXPECT_TRUE(w.Form->TW_Edit->isAncestorOf(w.Form->CurrentFrame()));
  EXPECT_TRUE(w.Form->TW_Daridovuv->isVisible());
  // The first stage enters no embankment and no cut.
  EXPECT_FALSE(w.ModeButton(velt::stab::kModeNasep)->isEnabled());
  EXPECT_FALSE(w.ModeButton(velt::stab::kModeZarez)->isEnabled());
}

TEST(StabMainWindow, ModesThatNeedInterfacesAreRefusedWithoutAnyAndTheOthersOpen) {
  Window w;
  MessageLog log;
  using namespace velt::stab;
  for (std::int32_t mode : {kModePrirazeni, kModeKotvy, kModePritizeni, kModeVoda, kModeVypocet}) {
    log.Texts.clear();
    w.ModeButton(mode)->click();
    ASSERT_EQ(log.Texts, std::vector<std::string>{"Není zadáno žádné rozhraní!"}) << mode;
    EXPECT_EQ(w.Form->CurrentMode(), kModeRozhrani) << mode;
    EXPECT_TRUE(w.ModeButton(kModeRozhrani)->isChecked()) << mode;
    EXPECT_FALSE(w.ModeButton(mode)->isChecked()) << mode;
  }
  log.Texts.clear();
  for (std::int32_t mode : {kModeDesktop, kModeZeminy, kModeTuhaTelesa, kModeRozhrani}) {
    w.ModeButton(mode)->click();
    EXPECT_EQ(w.Form->CurrentMode(), mode);
    ASSERT_NE(w.Form->CurrentFrame(), nullptr);
    EXPECT_TRUE(w.ModeButton(mode)->isChecked());
  }
  EXPECT_TRUE(log.Texts.empty());
  // The rigid-body mode edits the rigid bodies, the soil mode the soils.
  w.ModeButton(kModeTuhaTelesa)->click();
  EXPECT_NE(dynamic_cast<TSubForm_Zeminy*>(w.Form->CurrentFrame()), nullptr);
}

TEST(StabMainWindow, WithInterfacesEveryModeOpensAndOnlyItsLayersAreActive) {
  Window w;
  MessageLog log;
  w.UseSection();
  using namespace velt::stab;
  for (std::int32_t mode : {kModePrirazeni, kModeKotvy, kModePritizeni, kModeVoda, kModeVypocet, kModeDesktop}) {
    w.ModeButton(mode)->click();
    EXPECT_EQ(w.Form->CurrentMode(), mode);
  }
  EXPECT_TRUE(log.Texts.empty());
  w.ModeButton(kModeVoda)->click();
  EXPECT_TRUE(w.Form->LayerVoda->Active());
  EXPECT_TRUE(w.Form->LayerVoda->Attributes() & laMouseButton);
  EXPECT_FALSE(w.Form->LayerProfil->Active());
  EXPECT_FALSE(w.Form->LayerProfil->GetVisible());
  EXPECT_TRUE(w.Form->LayerRozhrani->GetVisible());
  // The mode's layer is the topmost.
  EXPECT_EQ(w.Form->GDESchema->Layers().GetLayer(w.Form->GDESchema->Layers().Count() - 1),
            static_cast<TCustomGDESchemaLayer*>(w.Form->LayerVoda));
  // The analysis mode's stand-in tells that the analyses are not in this build.
  w.ModeButton(kModeVypocet)->click();
  EXPECT_NE(w.Form->CurrentFrame()->findChild<QLabel*>(QStringLiteral("LA_NotAvailable")), nullptr);
}

TEST(StabMainWindow, AStageIsAddedOnlyWithInterfacesAndThenTheFirstStageModesAreOff) {
  Window w;
  MessageLog log;
  w.Form->TB_Faze_Add->click();
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Není zadáno žádné rozhraní!"});
  EXPECT_EQ(w.StageButtons().size(), 1u);

  w.UseSection();
  log.Texts.clear();
  ASSERT_EQ(w.Form->CurrentMode(), velt::stab::kModeRozhrani);
  w.Form->TB_Faze_Add->click();
  EXPECT_TRUE(log.Texts.empty());
  ASSERT_EQ(w.StageButtons().size(), 2u);
  EXPECT_EQ(w.StageButtons()[1]->text(), QStringLiteral("[2]"));
  EXPECT_TRUE(w.StageButtons()[1]->isChecked());
  EXPECT_FALSE(w.StageButtons()[0]->isChecked());
  EXPECT_EQ(w.Doc().GetAktStabFaze(), w.Doc().GetStabFaze(2));
  using namespace velt::stab;
  for (std::int32_t mode : {kModeRozhrani, kModeZeminy, kModeTuhaTelesa}) {
    EXPECT_FALSE(w.ModeButton(mode)->isEnabled()) << mode;
    EXPECT_FALSE(w.Form->ModeItems[mode]->isEnabled()) << mode;
  }
  EXPECT_TRUE(w.ModeButton(kModeNasep)->isEnabled());
  // The interface mode was current: the embankment mode takes over.
  EXPECT_EQ(w.Form->CurrentMode(), kModeNasep);

  // Back in the first stage the embankment mode gives way to the interfaces.
  w.StageButtons()[0]->click();
  EXPECT_EQ(w.Doc().GetAktStabFaze(), w.Doc().GetStabFaze(1));
  EXPECT_EQ(w.Form->CurrentMode(), kModeRozhrani);
  EXPECT_FALSE(w.ModeButton(kModeNasep)->isEnabled());
}

// A soil picked in the assignment table of stage 2 and left open there goes into stage 2 when a
// stage button is clicked (the button takes no focus from the table): stage 1 keeps its soil.
TEST(StabMainWindow, AnOpenAssignmentGoesIntoItsOwnStage) {
  Window w;
  MessageLog log;
  w.UseSection();
  w.Form->TB_Faze_Add->click();
  ASSERT_EQ(w.StageButtons().size(), 2u);
  const auto terrainSoil = [&](std::int32_t Position) {
    return w.Doc().GetStabFaze(Position)->GetRozhrani().GetItem(0)->Zemina;
  };
  TQLZemina* soil = terrainSoil(1);
  ASSERT_NE(soil, nullptr);
  w.Form->ModeClick(velt::stab::kModePrirazeni);
  auto* frame = dynamic_cast<TSubForm_Prirazeni2D*>(w.Form->CurrentFrame());
  ASSERT_NE(frame, nullptr);
  w.Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.Form.get(), 60000));
  TCells* cells = frame->CG_PrirazeniZemin->Cells();
  QTest::mouseClick(cells, Qt::LeftButton, {}, cells->CellRect(0, 0).center());
  auto* editor = qobject_cast<TCustomDropDown*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  editor->SetItemIndex(0);  // "(nepřiřazeno)"
  w.StageButtons()[0]->click();
  QApplication::processEvents();
  EXPECT_EQ(w.Form->StagePosition(), 1);
  EXPECT_EQ(terrainSoil(2), nullptr);
  EXPECT_EQ(terrainSoil(1), soil);
}

// A soil picked from the assignment table's list hatches its region at once, while the cell is
// still open: the region holds the soil and the drawing shows it, before Return or another mode.
TEST(StabMainWindow, ASoilPickedFromTheTableIsDrawnAtOnce) {
  Window w;
  MessageLog log;
  auto doc = Document(-15, 15);
  TQLZemina* clay = AddSoil(*doc, 25, 8, 18, 20);
  clay->Barva = 0x0000FF;
  AddSoil(*doc, 32, 0, 19, 21)->Barva = 0x00FF00;
  AddInterface(*doc, {{-15, 0}, {-3, 0}, {3, 6}, {15, 6}}, clay);
  w.Form->SetDocument(std::move(doc));
  w.Form->ModeClick(velt::stab::kModePrirazeni);
  auto* frame = dynamic_cast<TSubForm_Prirazeni2D*>(w.Form->CurrentFrame());
  ASSERT_NE(frame, nullptr);
  w.Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.Form.get(), 60000));
  const QImage before = velt::test::RepaintedCanvas(*w.Form);
  TCells* cells = frame->CG_PrirazeniZemin->Cells();
  QTest::mouseClick(cells, Qt::LeftButton, {}, cells->CellRect(0, 0).center());
  auto* editor = qobject_cast<TCustomDropDown*>(QApplication::focusWidget());
  ASSERT_NE(editor, nullptr);
  editor->SetItemIndex(2);  // the sand
  QApplication::processEvents();
  EXPECT_EQ(qobject_cast<TCustomDropDown*>(QApplication::focusWidget()), editor) << "the cell is still open";
  TQLZemina* sand = w.Doc().GetZeminy().GetZemina(w.Doc().GetZeminy().GetBaseIndex() + 1);
  EXPECT_EQ(w.Doc().GetAktStabFaze()->GetRozhrani().GetItem(0)->Zemina, sand);
  const QImage after = velt::test::RepaintedCanvas(*w.Form);
  ASSERT_EQ(before.size(), after.size());
  int changed = 0;
  for (int y = 0; y < after.height(); ++y)
    for (int x = 0; x < after.width(); ++x) changed += before.pixel(x, y) != after.pixel(x, y);
  EXPECT_GT(changed, 100) << "the region's hatch follows the pick";
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

TEST(StabMainWindow, TheProfileIsCopiedOnlyFromTheFirstStage) {
  Window w;
  w.UseSection();
  w.Form->TimerTimer();
  EXPECT_TRUE(w.Form->ActCopy->isEnabled());
  w.Form->TB_Faze_Add->click();
  w.Form->TimerTimer();
  EXPECT_FALSE(w.Form->ActCopy->isEnabled());
  EXPECT_FALSE(w.Form->ActPaste->isEnabled());
}

TEST(StabMainWindow, TheDesktopKeepsTheLayersSettingsInTheDataFilesOrder) {
  Window w;
  std::vector<std::string> names;
  for (std::int32_t i = 0; i < w.Form->Desktop->Items.GetCount(); ++i)
    names.push_back(w.Form->Desktop->GetItem(i)->ClassName());
  // The analysis settings join last once the analysis layer is connected.
  EXPECT_EQ(names, (std::vector<std::string>{"TNastaveniCommon", "TNastaveniRozhrani_2D", "TNastaveniNasep",
                                             "TNastaveniZarez", "TNastaveniKotev", "TNastaveniPritizeni",
                                             "TNastaveniVoda_2D"}));
}

TEST(StabMainWindow, TheAnalysisModeGoesThroughItsConnection) {
  velt::stab::TAnalysisConnection& c = velt::stab::AnalysisConnection();
  std::vector<QWidget*> frames;
  TStabBase* bound = nullptr;
  c.CreateFrame = [](QWidget* Parent, TForm_Main&) -> QWidget* {
    auto* frame = new QWidget(Parent);
    frame->setWindowTitle(QStringLiteral("Výpočet"));
    return frame;
  };
  c.SetLayersFrame = [&](TQelLayer*, TQelLayer*, QWidget* Frame) { frames.push_back(Frame); };
  c.SetLayersDocument = [&](TQelLayer*, TQelLayer*, TStabBase* Document) { bound = Document; };
  {
    Window w;
    w.UseSection();
    EXPECT_EQ(bound, w.Form->GetDocument());
    w.ModeButton(velt::stab::kModeVypocet)->click();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0], w.Form->CurrentFrame());
    EXPECT_TRUE(w.Form->LayerVypocet->Active());
    w.ModeButton(velt::stab::kModeVoda)->click();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], nullptr);
  }
  velt::stab::ResetAnalysisConnection();
}

// An analysis frame in the middle of an entry that cannot be ended.
class TBusyFrame : public QWidget, public TQelFrame {
 public:
  using QWidget::QWidget;
  void SetDocument(TQLBase* Value) override { Document = Value; }
  bool CanLeave() override { return !Busy; }
  TQLBase* Document = nullptr;
  bool Busy = true;
};

TEST(StabMainWindow, AFrameThatRefusesKeepsItsModeAndStageButNotAReplacedDocument) {
  velt::stab::TAnalysisConnection& c = velt::stab::AnalysisConnection();
  c.CreateFrame = [](QWidget* Parent, TForm_Main&) -> QWidget* { return new TBusyFrame(Parent); };
  {
    Window w;
    MessageLog log;
    w.UseSection();
    w.Form->TB_Faze_Add->click();
    w.StageButtons()[0]->click();
    w.ModeButton(velt::stab::kModeVypocet)->click();
    auto* frame = dynamic_cast<TBusyFrame*>(w.Form->CurrentFrame());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Document, w.Form->GetDocument());
    w.ModeButton(velt::stab::kModeVoda)->click();
    EXPECT_EQ(w.Form->CurrentMode(), velt::stab::kModeVypocet);
    EXPECT_TRUE(w.ModeButton(velt::stab::kModeVypocet)->isChecked());
    w.StageButtons()[1]->click();
    EXPECT_EQ(w.Doc().GetAktStabFaze(), w.Doc().GetStabFaze(1));
    EXPECT_TRUE(w.StageButtons()[0]->isChecked());
    EXPECT_FALSE(w.StageButtons()[1]->isChecked());
    w.Form->TB_Faze_Add->click();
    EXPECT_EQ(w.Doc().GetFazeList().GetCount(), 2);
    EXPECT_TRUE(log.Texts.empty());
    // A new document does not leave the frame on the freed one.
    w.UseSection();
    EXPECT_EQ(w.Form->CurrentMode(), velt::stab::kModeRozhrani);
  }
  velt::stab::ResetAnalysisConnection();
}

TEST(StabMainWindow, TheLastStageIsRemovedAfterTheQuestionButNeverTheOnlyOne) {
  Window w;
  MessageLog log;
  w.Form->TB_Faze_Del->click();
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Musí být zadána aspoň jedna fáze budování!"});
  EXPECT_EQ(w.Doc().GetFazeList().GetCount(), 1);

  w.UseSection();
  w.Form->TB_Faze_Add->click();
  ASSERT_EQ(w.Doc().GetFazeList().GetCount(), 2);
  log.Texts.clear();
  log.Answer = [](const TMessageRequest&) { return static_cast<int>(mrNo); };
  w.Form->TB_Faze_Del->click();
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Opravdu odstranit poslední fázi budování?"});
  EXPECT_EQ(w.Doc().GetFazeList().GetCount(), 2);

  log.Answer = [](const TMessageRequest&) { return static_cast<int>(mrYes); };
  w.Form->TB_Faze_Del->click();
  EXPECT_EQ(w.Doc().GetFazeList().GetCount(), 1);
  EXPECT_EQ(w.Doc().GetAktStabFaze(), w.Doc().GetStabFaze(1));
  ASSERT_EQ(w.StageButtons().size(), 1u);
  EXPECT_TRUE(w.StageButtons()[0]->isChecked());
  EXPECT_EQ(w.Form->CurrentMode(), velt::stab::kModeRozhrani);
}

TEST(StabMainWindow, AStageWithACutRefusesTheEmbankmentMode) {
  Window w;
  MessageLog log;
  w.UseSection();
  w.Form->TB_Faze_Add->click();
  ASSERT_EQ(w.Form->CurrentMode(), velt::stab::kModeNasep);
  // A cut into the crest of the second stage.
  w.Form->ModeButtons[velt::stab::kModeDesktop]->click();
  auto cut = Row({{5, 6}, {7, 3}, {10, 3}, {12, 6}});
  std::string text;
  w.Doc().GetStabFaze(2)->SetZarez(cut.get(), text);
  ASSERT_GT(w.Doc().GetStabFaze(2)->GetZarez().GetCount(), 0) << text;
  log.Texts.clear();
  w.ModeButton(velt::stab::kModeNasep)->click();
  EXPECT_EQ(log.Texts, std::vector<std::string>{"V aktuální fázi je již zadán zářez - nelze v ní zadat násep!"});
  EXPECT_EQ(w.Form->CurrentMode(), velt::stab::kModeDesktop);
  EXPECT_TRUE(w.ModeButton(velt::stab::kModeDesktop)->isChecked());
  w.ModeButton(velt::stab::kModeZarez)->click();
  EXPECT_EQ(w.Form->CurrentMode(), velt::stab::kModeZarez);
}

TEST(StabMainWindow, TheExportItemShowsOnlyForTheExportSwitchInAnyCase) {
  velt::stab::RegisterStabClasses();
  struct Case {
    std::vector<std::string> Args;
    bool Visible;
  };
  for (const Case& c : std::vector<Case>{{{"Falvin"}, false},
                                         {{"Falvin", "EXPORTROZHR"}, true},
                                         {{"Falvin", "exportRozhr"}, true},
                                         {{"Falvin", "EXPORTROZHRANI"}, false}}) {
    SetCommandLineArgs(c.Args);
    TForm_Main form;
    EXPECT_EQ(form.findChild<QAction*>(QStringLiteral("MI_Soubor_ExportovatRozhrani"))->isVisible(), c.Visible)
        << c.Args.back();
    // The switch is not a file: the window opens a new document.
    form.show();
    QApplication::processEvents();
    ASSERT_NE(form.GetDocument(), nullptr);
    EXPECT_EQ(form.GetFileName(), "");
  }
  SetCommandLineArgs({});
}

TEST(StabMainWindow, ThePrintClientGivesTheTitleAndTheProjectAndMarksTheDocument) {
  Window w;
  std::string text;
  ASSERT_EQ(w.Form->GetDocumentText(0, &text), com::S_OK);
  EXPECT_EQ(text, "nepojmenovaný");
  w.Doc().ProjectText = "Sesuv u Zbraslavi";
  ASSERT_EQ(w.Form->GetDocumentText(1, &text), com::S_OK);
  EXPECT_EQ(text, "Sesuv u Zbraslavi");
  ASSERT_EQ(w.Form->GetDocumentText(5, &text), com::S_OK);
  EXPECT_EQ(text, "");
  ASSERT_EQ(w.Form->MarkModified(), com::S_OK);
  EXPECT_TRUE(w.Doc().GetModified());
  EXPECT_TRUE(w.Form->windowTitle().endsWith(QString::fromUtf8("[nepojmenovaný*]"))) << w.Form->windowTitle().toStdString();
  w.Doc().SetModified(false);
  EXPECT_TRUE(w.Form->windowTitle().endsWith(QString::fromUtf8("[nepojmenovaný]")));
}

TEST(StabMainWindow, TheStatusBarShowsThePointerInTheModelsHeights) {
  Window w;
  const double old = HeightExaggeration();
  SetHeightExaggeration(2.0);
  TStatusInfo info;
  info.Kind = 2;
  info.Pt = {3.14159, 5.0};
  w.Form->GDEAdmin->OnStatusInfo(w.Form->GDEAdmin, info);
  EXPECT_EQ(w.Form->SB_Panels[0]->text(), QStringLiteral("X: 3.14 [m]"));
  EXPECT_EQ(w.Form->SB_Panels[1]->text(), QStringLiteral("Z: 2.50 [m]"));
  info.Kind = 1;
  w.Form->GDEAdmin->OnStatusInfo(w.Form->GDEAdmin, info);
  EXPECT_TRUE(w.Form->SB_Panels[0]->text().isEmpty());
  SetHeightExaggeration(old);
  info.Kind = 7;
  EXPECT_THROW(w.Form->GDEAdmin->OnStatusInfo(w.Form->GDEAdmin, info), std::exception);
}

// The rows of the canvas picture that hold a colour (BGR order as the settings keep it).
std::vector<int> RowsWithColour(const QImage& Image, TColor Colour) {
  const QColor want(Colour & 0xFF, (Colour >> 8) & 0xFF, (Colour >> 16) & 0xFF);
  std::vector<int> rows;
  for (int y = 0; y < Image.height(); ++y) {
    int count = 0;
    for (int x = 0; x < Image.width(); ++x)
      if (Image.pixelColor(x, y) == want) ++count;
    if (count > Image.width() / 4) rows.push_back(y);
  }
  return rows;
}

TEST(StabMainWindow, TheAuxiliaryLayerDrawsTheScaleAtMinus15WithoutInterfaces) {
  {
    // Before a document exists the layer has no items.
    velt::stab::RegisterStabClasses();
    SetCommandLineArgs({"Falvin"});
    TForm_Main form;
    EXPECT_EQ(form.GDESchema->GetItemCount(form.LayerPomocny->GetIndex()), 0);
  }
  Window w;
  w.Form->resize(1000, 800);
  QApplication::processEvents();
  w.Form->ReinitializeWorld();
  EXPECT_EQ(w.Form->GDESchema->GetItemCount(w.Form->LayerPomocny->GetIndex()), 3);
  TNastaveniCommon& common = *w.Form->LayerCommon->Settings;
  ASSERT_TRUE(common.KreslitMeritko.Always);
  const QImage image = w.Form->SchemaView->grab().toImage();
  const std::vector<int> rows = RowsWithColour(image, common.BarvaMeritka);
  ASSERT_FALSE(rows.empty());
  // The scale line lies where the view's world puts y = -15 (no interfaces, no exaggeration).
  const TPoint at = w.Form->SchemaView->GetWorld()->WorldToPixel(TXYPt{0, -15});
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](int Row) { return std::abs(Row - at.Y) <= 2; }))
      << at.Y << " " << rows.front();
}

TEST(StabMainWindow, TheGridDialogChangesTheSchemaOnlyWhenConfirmed) {
  Window w;
  auto answer = [](bool Ok, double Step) {
    QTimer::singleShot(0, [Ok, Step] {
      auto* dialog = qobject_cast<TDlg_GridSnap*>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      dialog->FE_Velikost_X->SetValue(Step);
      dialog->CB_Zarovnavat->setChecked(true);
      (Ok ? dialog->BB_OK : dialog->BB_Storno)->click();
    });
  };
  const double before = w.Form->GDESchema->Grid().Frequency().X();
  answer(false, 2.5);
  w.Form->GridDialogClick();
  EXPECT_EQ(w.Form->GDESchema->Grid().Frequency().X(), before);
  EXPECT_FALSE(w.Form->GDESchema->GridSnap());
  answer(true, 2.5);
  w.Form->GridDialogClick();
  EXPECT_EQ(w.Form->GDESchema->Grid().Frequency().X(), 2.5);
  EXPECT_TRUE(w.Form->GDESchema->GridSnap());
}

QString PdfText(const QString& Path) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Path, QStringLiteral("-")});
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The slope of the analysis-mode tests: one soil, 10 m high at 1:1 over x 0..30, its task the circle
// about (8, 20) of radius 21 between its terrain crossings; searched and drawn while searching
// when Search is set.
std::unique_ptr<TStabBase> CircleSlope(bool Search = false) {
  auto doc = Document(0, 30);
  TQLZemina* soil = AddSoil(*doc, 25, 8, 18, 20);
  AddInterface(*doc, {{0, 0}, {10, 0}, {20, 10}, {30, 10}}, soil);
  TStabDataVypocet& task = Task(*doc);
  task.Nastaveni.TypSmPlochy = 0;
  task.Nastaveni.Optimalizovat = Search;
  task.Nastaveni.KreslitPriOptimalizaci = Search;
  task.Kruh.Stred = {8, 20};
  task.Kruh.R = 21;
  std::string message;
  stab::SlipCircleTerrainAngles(task.Kruh.Stred, *Stage(*doc).GetRozhrani().GetItem(0), 21, task.Kruh.Alfa1,
                                task.Kruh.Alfa2, message);
  EXPECT_TRUE(message.empty()) << message;
  return doc;
}

TEST(StabMainWindow, TheTextOutputOfAComputedCircleHoldsBothFactors) {
  Window w;
  auto doc = CircleSlope();
  TStabDataVypocet& circle = Task(*doc);
  Stage(*doc).ComputeTask(1);
  const double bishop = circle.Bishop.StupenBishop, petterson = circle.Bishop.StupenPetterson;
  ASSERT_GT(bishop, 0.5);
  ASSERT_LT(bishop, 10);
  w.Form->SetDocument(std::move(doc));

  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("vystup.pdf"));
  int pages = 0;
  w.Form->OnShowOutput = [&](report::IReportItem* Root) {
    auto report = report::BuildReport(Root);
    pages = report::WriteReportPdf(*report::BodyOf(report.Get()), path, nullptr, QStringLiteral("Výstup"));
  };
  // The report texts as the Czech report module gives them.
  reporttest::InstallCzechTexts({{&StabBaseTextBase, &StabBaseCzechTexts()},
                                 {&StabDataVypocetTextBase, &StabDataVypocetCzechTexts()},
                                 {&StringCommonTextBase, &StringCommonCzechTexts()},
                                 {&ZeminyTextBase, &ZeminyCzechTexts()},
                                 {&Base2DTextBase, &Base2DCzechTexts()},
                                 {&Rozhrani2DTextBase, &Rozhrani2DCzechTexts()},
                                 {&RadaBoduTextBase, &RadaBoduCzechTexts()},
                                 {&Voda2DTextBase, &Voda2DCzechTexts()}});
  w.Form->TextovyTiskExecute();
  reporttest::RemoveCzechTexts();
  ASSERT_GE(pages, 1);
  // VELT_SCREENSHOT_DIR keeps the printed output for a look by eye.
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    QFile::copy(path, QString::fromLocal8Bit(keep) + QStringLiteral("/falvin_vystup.pdf"));
  const QString text = PdfText(path);
  for (double factor : {bishop, petterson})
    EXPECT_TRUE(text.contains(QString::number(factor, 'f', 2))) << factor << "\n" << text.toStdString();
}


// The program's own connection: the analysis mode shows the analysis frame linked with the
// slip-surface layer, and its run gives the factors of the same task analysed on its own.
TEST(StabMainWindow, TheConnectedAnalysisModeRunsTheTaskOfTheShownStage) {
  auto slope = [] { return CircleSlope(); };
  velt::stab::ConnectAnalysisMode();
  {
    Window w;
    MessageLog log;
    w.Form->SetDocument(slope());
    w.ModeButton(velt::stab::kModeVypocet)->click();
    auto* frame = dynamic_cast<TSubForm_Vypocet*>(w.Form->CurrentFrame());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(static_cast<TQelLayer*>(frame->Layer), w.Form->LayerVypocet);
    ASSERT_NE(frame->Task(), nullptr);
    frame->BB_VypocetClick();
    EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
    ASSERT_TRUE(frame->Task()->HasResults());

    auto reference = slope();
    Stage(*reference).ComputeTask(1);
    EXPECT_EQ(frame->Task()->Bishop.StupenBishop, Task(*reference).Bishop.StupenBishop);
    EXPECT_EQ(frame->LA_Fs1->text().toStdString(),
              "Fs (Bishop) : " + stab::FactorText(Task(*reference).Bishop.StupenBishop, false));
    // Leaving the mode unlinks the layer from the frame that goes.
    w.ModeButton(velt::stab::kModeRozhrani)->click();
    EXPECT_EQ(static_cast<TLayer_Vypocet*>(w.Form->LayerVypocet)->Frame, nullptr);
  }
  velt::stab::ResetAnalysisConnection();
}

// Pixels that differ between two pictures of the view, the world's dotted edge lines aside: their
// dots start wherever a partial repaint's clip begins.
int DifferingPixels(const QImage& A, const QImage& B, TWorld& World, const TStabBase& Doc) {
  if (A.size() != B.size()) return A.width() * A.height();
  std::vector<int> edges;
  for (double x : {Doc.XMin, Doc.XMax}) edges.push_back(World.WorldToPixel(TXYPt{x, 0}).X);
  int differ = 0;
  for (int y = 0; y < A.height(); ++y)
    for (int x = 0; x < A.width(); ++x) {
      bool edge = false;
      for (int e : edges) edge = edge || std::abs(x - e) <= 1;
      differ += !edge && A.pixel(x, y) != B.pixel(x, y);
    }
  return differ;
}

// "Fit all" shows the whole model wherever it lies, not the start square of an empty canvas: the
// slope from x 0 to 60 and up to 20 m is inside the view afterwards, and the view is not much wider.
TEST(StabMainWindow, FitAllShowsTheWholeModel) {
  Window w;
  auto doc = Document(0, 60);
  TQLZemina* soil = AddSoil(*doc, 25, 8, 18, 20);
  AddInterface(*doc, {{0, 0}, {20, 0}, {40, 20}, {60, 20}}, soil);
  w.Form->SetDocument(std::move(doc));
  w.Form->resize(1000, 800);
  QApplication::processEvents();
  w.Form->GDEAdmin->ZoomToAll(nullptr);
  const TXYRect shown = NormalizeXYRect(w.Form->SchemaView->GetWorld()->GetWorldRect());
  for (TXYPt p : {TXYPt{0, 0}, TXYPt{60, 20}, TXYPt{40, 20}}) {
    const TXYPt q = XYPtToDisplay(p);
    EXPECT_TRUE(XYRectContains(shown, q)) << q.X << " " << q.Y;
  }
  EXPECT_LT(shown.X2 - shown.X1, 3 * 60.0);
}

// The program's canvas stays pixel for pixel as the golden picture holds it (made with the painter
// drawing every line itself): the section with its interface in the first mode. The analysis mode's
// picture is checked after the search below.
TEST(StabMainWindow, TheCanvasStaysPixelForPixel) {
  // A registry of the test's own: a window placement another test saved would change the view.
  QTemporaryDir dir;
  velt::test::TScopedRegistryDir registry(std::filesystem::path(dir.path().toStdString()) / "registry");
  Window w;
  w.Form->SetDocument(CircleSlope(true));
  w.Form->resize(1100, 800);
  QApplication::processEvents();
  w.Form->GDEAdmin->ZoomToAll(nullptr);
  QApplication::processEvents();
  velt::test::ExpectGolden("falvin_canvas_section", w.Form->SchemaView->grab().toImage());
}

// The search drawn while it runs leaves no pieces of its trial circles on the program's canvas:
// after the run the view holds what a full redraw of the final state holds.
TEST(StabMainWindow, TheSearchDrawnWhileRunningLeavesNoTrialCirclesOnTheCanvas) {
  velt::stab::ConnectAnalysisMode();
  {
    Window w;
    MessageLog log;
    w.Form->SetDocument(CircleSlope(true));
    w.Form->resize(1100, 800);
    QApplication::processEvents();
    w.ModeButton(velt::stab::kModeVypocet)->click();
    auto* frame = dynamic_cast<TSubForm_Vypocet*>(w.Form->CurrentFrame());
    ASSERT_NE(frame, nullptr);
    w.Form->GDEAdmin->ZoomToAll(nullptr);
    QApplication::processEvents();
    frame->BB_VypocetClick();
    ASSERT_TRUE(log.Texts.empty()) << log.Texts.front();
    QApplication::processEvents();
    const QImage after = w.Form->SchemaView->grab().toImage();
    w.Form->GDESchema->Refresh();
    QApplication::processEvents();
    const QImage redrawn = w.Form->SchemaView->grab().toImage();
    EXPECT_EQ(DifferingPixels(after, redrawn, *w.Form->SchemaView->GetWorld(), w.Doc()), 0);
    // And pixel for pixel as the golden picture of the analysis mode holds it.
    velt::test::ExpectGolden("falvin_canvas_analysis", redrawn);
    if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) {
      after.save(QString::fromLocal8Bit(keep) + QStringLiteral("/search_after.png"));
      redrawn.save(QString::fromLocal8Bit(keep) + QStringLiteral("/search_redrawn.png"));
    }
  }
  velt::stab::ResetAnalysisConnection();
}

// A resize in the analysis mode repaints the whole view at the new mapping: what it shows is what a
// full redraw at that size shows, with no copies of the drawing at the old scale left over.
TEST(StabMainWindow, AResizeInTheAnalysisModeLeavesNoStaleDrawing) {
  velt::stab::ConnectAnalysisMode();
  {
    Window w;
    MessageLog log;
    w.Form->SetDocument(CircleSlope());
    w.Form->resize(900, 700);
    QApplication::processEvents();
    w.ModeButton(velt::stab::kModeVypocet)->click();
    auto* frame = dynamic_cast<TSubForm_Vypocet*>(w.Form->CurrentFrame());
    ASSERT_NE(frame, nullptr);
    frame->BB_VypocetClick();
    QApplication::processEvents();
    for (QSize size : {QSize(1300, 900), QSize(800, 650), QSize(1100, 1000)}) {
      w.Form->resize(size);
      QApplication::processEvents();
      const QImage resized = w.Form->SchemaView->grab().toImage();
      w.Form->GDESchema->Refresh();
      QApplication::processEvents();
      const QImage redrawn = w.Form->SchemaView->grab().toImage();
      EXPECT_EQ(DifferingPixels(resized, redrawn, *w.Form->SchemaView->GetWorld(), w.Doc()), 0)
          << size.width() << "x" << size.height();
      if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) {
        resized.save(QString::fromLocal8Bit(keep) + QStringLiteral("/resized_%1.png").arg(size.width()));
        redrawn.save(QString::fromLocal8Bit(keep) + QStringLiteral("/redrawn_%1.png").arg(size.width()));
      }
    }
  }
  velt::stab::ResetAnalysisConnection();
}

// A saved job opened again and then its analysis, whose frame leaves the canvas less height: the
// view fits the section again, the terrain, the limits and the numbers of the scale whole inside
// the canvas. The graphic print, with the result view beside the canvas, holds the whole terrain:
// the scale's numbers from 0 to 40 at both of its ends.
TEST(StabMainWindow, AReopenedJobsAnalysisShowsAndPrintsTheWholeSection) {
  velt::stab::ConnectAnalysisMode();
  for (const QSize size : {QSize(1024, 740), QSize(1024, 768), QSize(1500, 950)}) {
    SCOPED_TRACE(size.width());
    QTemporaryDir dir;
    const std::string file = dir.filePath(QStringLiteral("svah.qst")).toStdString();
    velt::test::TPrintAdministration printing;
    Window w;
    MessageLog log;
    auto doc = Document(0, 40);
    TQLZemina* soil = AddSoil(*doc, 25, 8, 18, 20);
    AddInterface(*doc, {{0, 0}, {10, 0}, {20, 10}, {40, 10}}, soil);
    w.Form->SetDocument(std::move(doc));
    ASSERT_TRUE(w.Form->SaveToFile(file));
    w.Form->resize(size);
    QApplication::processEvents();
    SetFileDialogAnswerer([&](TFileDialog& D) {
      D.FileName = file;
      return true;
    });
    w.Form->OpenExecute();
    SetFileDialogAnswerer(nullptr);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_EQ(velt::test::EdgesTheDrawingReaches(*w.Form, "falvin_opened"), "");
    w.ModeButton(velt::stab::kModeVypocet)->click();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    ASSERT_NE(dynamic_cast<TSubForm_Vypocet*>(w.Form->CurrentFrame()), nullptr);
    EXPECT_EQ(velt::test::EdgesTheDrawingReaches(*w.Form, "falvin_analysis"), "");

    const QString pdf = dir.filePath(QStringLiteral("kresba.pdf"));
    velt::test::PrintToPdf(*w.Form, pdf.toStdString());
    const QString text = velt::test::PdfText(pdf);
    for (const char* label : {"0.00", "10.00", "20.00", "30.00", "40.00"})
      EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("(^|[^0-9.])") + QRegularExpression::escape(label))))
          << label << "\n" << text.toStdString();
    EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
  }
  velt::stab::ResetAnalysisConnection();
}

// "Nahradit" draws the task's circle anew with three clicks on the canvas: on the face, on the
// crest and below. The circle through (6, 0), (26, 10) and (13, -2) has its centre at
// (12.95, 11.09) and the radius 13.09, and meets the terrain at the first two clicks. A circle clear
// of the terrain is refused with the check's text; Esc on the canvas ends an entry.
TEST(StabMainWindow, ACircleIsDrawnByThreeClicksARefusedOneSaysWhyAndEscEndsTheEntry) {
  velt::stab::ConnectAnalysisMode();
  {
    Window w;
    MessageLog log;
    w.Form->SetDocument(CircleSlope());
    w.Form->resize(1024, 740);
    QApplication::processEvents();
    w.ModeButton(velt::stab::kModeVypocet)->click();
    auto* frame = dynamic_cast<TSubForm_Vypocet*>(w.Form->CurrentFrame());
    ASSERT_NE(frame, nullptr);
    w.Form->GDEAdmin->ZoomToWindow(w.Form->GDEClient, TXYRect{-5, -10, 35, 25});
    QApplication::processEvents();
    TSchemaView& view = *w.Form->SchemaView;
    auto draw = [&](std::initializer_list<TXYPt> Clicks) {
      frame->TB_SmPlochaNahradit->click();
      QApplication::processEvents();
      for (const TXYPt p : Clicks) velt::test::ClickCanvas(view, p);
      QApplication::processEvents();
    };

    draw({{6, 0}, {26, 10}, {13, -2}});
    EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
    const SmPlochaKruh& k = frame->Task()->Kruh;
    const double cx = 12.954545, cz = 11.090909, r = std::hypot(6 - cx, 0 - cz);
    const double mm = view.GetWorld()->MMToWorld(1);
    EXPECT_NEAR(k.Stred.X, cx, mm);
    EXPECT_NEAR(k.Stred.Y, cz, mm);
    EXPECT_NEAR(k.R, r, mm);
    const double deg = 180 / M_PI;
    EXPECT_NEAR(k.Alfa1, std::asin((26 - cx) / r) * deg, 1.5);
    EXPECT_NEAR(k.Alfa2, -std::asin((cx - 6) / r) * deg, 1.5);
    EXPECT_EQ(frame->Mode(), 0);
    EXPECT_FALSE(frame->TB_SmPlochaNahradit->isChecked());

    draw({{20, 20}, {24, 20}, {22, 22}});
    ASSERT_EQ(log.Texts.size(), 1u);
    EXPECT_EQ(log.Texts[0], "Zadaná smyková plocha neprotíná svah !");
    EXPECT_NEAR(frame->Task()->Kruh.R, r, mm);
    EXPECT_EQ(frame->Mode(), 0);

    draw({{6, 0}});
    ASSERT_EQ(frame->Mode(), 1);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : &view, &esc);
    QApplication::processEvents();
    EXPECT_EQ(frame->Mode(), 0);
    EXPECT_FALSE(frame->TB_SmPlochaNahradit->isChecked());
    EXPECT_NE(w.Form->GDEAdmin->GetMode(), 3);
    EXPECT_NEAR(frame->Task()->Kruh.R, r, mm);
    EXPECT_EQ(log.Texts.size(), 1u);
  }
  velt::stab::ResetAnalysisConnection();
}

// No input ends the program: every field of every mode takes 1e90, -1e90, 0 and an empty text, the
// window stays and answers, and no failure of the program's own is shown on the way.
TEST(StabMainWindow, EveryFieldOfEveryModeTakesWildValuesAndTheWindowRunsOn) {
  velt::stab::ConnectAnalysisMode();
  {
    Window w;
    MessageLog log;
    w.UseSection();
    int fed = 0, dialogs = 0;
    for (std::int32_t mode = 0; mode < w.Form->ModeCount(); ++mode) {
      if (!w.ModeButton(mode)->isEnabled()) continue;
      w.ModeButton(mode)->click();
      QApplication::processEvents();
      fed += velt::test::FeedEveryField(w.Form.get());
      dialogs += velt::test::FeedEveryDialog(w.Form->CurrentFrame());
    }
    // The feeding reached the frames' fields and tables and the dialogs of their add and edit buttons.
    EXPECT_GE(fed, 3);
    EXPECT_GE(dialogs, 5);
    for (const std::string& text : log.Texts) {
      EXPECT_EQ(text.find(kRangeErrorText), std::string::npos) << text;
      EXPECT_EQ(text.find("Neznámá chyba"), std::string::npos) << text;
      EXPECT_EQ(text.find("nternal"), std::string::npos) << text;
      EXPECT_EQ(text.find("nitřní chyba"), std::string::npos) << text;
    }
    ASSERT_TRUE(w.Form->isVisible());
    w.ModeButton(velt::stab::kModeRozhrani)->click();
    EXPECT_EQ(w.Form->CurrentMode(), velt::stab::kModeRozhrani);
  }
  velt::stab::ResetAnalysisConnection();
}

// A new job's task is polygonal without a surface: opening the analysis mode the first time must
// leave the mode buttons answering.
TEST(StabMainWindow, TheFirstAnalysisModeOfANewJobLetsTheOtherModesOpen) {
  velt::stab::ConnectAnalysisMode();
  {
    Window w;
    MessageLog log;
    w.UseSection();
    ASSERT_EQ(Task(w.Doc()).Nastaveni.TypSmPlochy, 1);
    ASSERT_EQ(Task(w.Doc()).GetZadanaPlocha().GetCount(), 0);
    QTest::mouseClick(w.ModeButton(velt::stab::kModeVypocet), Qt::LeftButton);
    ASSERT_EQ(w.Form->CurrentMode(), velt::stab::kModeVypocet);
    QTest::mouseClick(w.ModeButton(velt::stab::kModePrirazeni), Qt::LeftButton);
    EXPECT_EQ(w.Form->CurrentMode(), velt::stab::kModePrirazeni);
    QTest::mouseClick(w.ModeButton(velt::stab::kModeVypocet), Qt::LeftButton);
    QTest::mouseClick(w.ModeButton(velt::stab::kModeRozhrani), Qt::LeftButton);
    EXPECT_EQ(w.Form->CurrentMode(), velt::stab::kModeRozhrani);
    EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
  }
  velt::stab::ResetAnalysisConnection();
}

// The suite is the home edition unless its settings say otherwise: a new job takes the home
// standard (0) and the home names of the fine-grained soil classes.
TEST(StabMainWindow, ANewJobIsOfTheHomeEditionWithoutACountryInTheSettings) {
  Window w;
  velt::test::ExpectHomeEdition(w.Doc());
}

}  // namespace

namespace {

// Answers the next modal dialog of the given class once the event loop runs it.
template <class Dialog, class Body>
void AnswerDialog(Body body) {
  QTimer::singleShot(0, [body] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    body(dialog);
  });
}

}  // namespace

// A new job's ranges confirmed as they stand: the world has no interface yet, and its heights
// still map onto the canvas, which is drawn without an error.
TEST(StabMainWindow, TheRangesOfANewJobConfirmedAsTheyStandKeepTheWorldDrawable) {
  Window w;
  MessageLog log;
  w.Form->resize(1000, 800);
  QApplication::processEvents();
  auto* frame = w.Form->findChild<TSubForm_Profil2D*>();
  ASSERT_NE(frame, nullptr);
  AnswerDialog<TQLZ_Dlg_RozmerySveta>([](TQLZ_Dlg_RozmerySveta* d) { QTest::mouseClick(d->BB_OK, Qt::LeftButton); });
  QTest::mouseClick(frame->TB_Rozsahy, Qt::LeftButton);
  EXPECT_EQ(w.Doc().XMin, -15);
  EXPECT_EQ(w.Doc().XMax, 15);
  EXPECT_EQ(w.Doc().YMin, -10);
  EXPECT_EQ(w.Doc().YMax, 0);
  const QImage image = w.Form->SchemaView->grab().toImage();
  EXPECT_FALSE(image.isNull());
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
  EXPECT_TRUE(w.Form->isVisible());
}

// An exception raised inside an event handler is shown in the error box and the window runs on:
// no exception crosses the delivery of an event, a timer or a queued call.
TEST(StabMainWindow, AnExceptionInAnEventHandlerIsShownAndTheProgramRunsOn) {
  Window w;
  MessageLog log;
  QObject::connect(w.ModeButton(velt::stab::kModeDesktop), &QToolButton::clicked, w.Form.get(),
                   [] { throw ERangeError(); });
  QTest::mouseClick(w.ModeButton(velt::stab::kModeDesktop), Qt::LeftButton);
  QTimer::singleShot(0, [] { throw ERangeError(); });
  QMetaObject::invokeMethod(w.Form.get(), [] { throw std::runtime_error("Chyba ve frontě"); }, Qt::QueuedConnection);
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_EQ(log.Texts, (std::vector<std::string>{kRangeErrorText, kRangeErrorText, "Chyba ve frontě"}));
  EXPECT_TRUE(w.Form->isVisible());
  EXPECT_NE(w.Form->GetDocument(), nullptr);
}
