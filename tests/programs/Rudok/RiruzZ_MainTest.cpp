// The terrain main window: a new document in the points mode with the generation, result and
// volume modes disabled, the modes with their frames and scene layers, a frame that may not be
// left, the frame host's size, the display toggles, the drawing dialog and the surface list of the
// configuration.

#include "../../support/ScopedRegistryDir.h"

#include "FileDialogs.h"
#include "KVMessage.h"
#include "Orvand_Startup.h"
#include "RCPrintDlg.h"
#include "QL_FileSide.h"
#include "KVModule.h"
#include "KVModuleInfo.h"
#include "KVSysUtils.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "QLZ_Zeminy.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "RiruzZ_Dlg_Vrstvy.h"
#include "RiruzZ_Main.h"
#include "RiruzZ_SubForm_BodyTerenu.h"
#include "RiruzZ_SubForm_HranyTerenu.h"
#include "RiruzZ_SubForm_Vrty.h"
#include "RiruzZ_Symboly.h"
#include "Riruz_Base.h"
#include "Riruz_Config.h"
#include "Administrator3D.h"
#include "Schema3D.h"
#include "Schema3DView.h"
#include "World3D.h"
#include "World3DStream.h"
#include "VGLViewD.h"

#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace velt;
using namespace velt::riruz;

struct MessageLog {
  std::vector<std::string> Texts;
  MessageLog() {
    SetMessageBoxAnswerer([this](const TMessageRequest& R) {
      Texts.push_back(R.text);
      return DefaultMessageResult(R.buttons);
    });
  }
  ~MessageLog() { SetMessageBoxAnswerer(nullptr); }
};

struct Window {
  Window() : Registry(std::filesystem::path(Dir.path().toStdString()) / "registry") {
    SetModuleVersionInfo({"VELT", "Vuver", "VELT Vuver", "1.0.0.0"});
    SetCommandLineArgs({"Rudok"});
    Form = std::make_unique<TForm_Main>();
    Form->resize(1000, 760);
    Form->show();
    QApplication::processEvents();
  }
  ~Window() {
    Form.reset();
    SetCommandLineArgs({});
  }
  TTRData& Data() { return *Form->Data; }
  QToolButton* Button(std::int32_t Mode) { return Form->ModeButtons[Mode]; }
  bool Enabled(std::int32_t Mode) { return Button(Mode)->isEnabled() && Form->ModeItems[Mode]->isEnabled(); }
  void AddPoint(std::int32_t Number, TXYZPt P) {
    auto* b = new TTRBodTerenu(&Data());
    b->Cislo = Number;
    b->Bod = P;
    Data().Body->Add(b);
  }
  void AddBorehole(TTRData& D, std::int32_t Number) {
    auto* v = new TTRVrt(&D, D.PocetVrstev());
    v->Cislo = Number;
    D.Vrty->Add(v);
  }
  std::string ActiveLayer() {
    const scene3d::TSchema3DLayer* layer = Form->Schema3D->ActiveLayer();
    return layer ? layer->Name() : std::string();
  }
  QTemporaryDir Dir;
  test::TScopedRegistryDir Registry;
  MessageLog Messages;
  std::unique_ptr<TForm_Main> Form;
};

TEST(RiruzMainWindow, ANewDocumentOpensInThePointsModeWithGenerationResultsAndVolumesDisabled) {
  Window w;
  ASSERT_NE(w.Form->Data, nullptr);
  ASSERT_NE(w.Form->KubaturyData, nullptr);
  ASSERT_NE(w.Form->Config, nullptr);
  EXPECT_EQ(::MainForm, w.Form.get());
  EXPECT_EQ(w.Form->KubaturyData->Riruz, w.Form->Data.get());
  EXPECT_EQ(w.Form->CurrentMode(), kModeBody);
  EXPECT_TRUE(w.Button(kModeBody)->isChecked());
  EXPECT_EQ(w.Form->TW_Edit->windowTitle().toStdString(), "Editace - Body terénu");
  EXPECT_EQ(w.ActiveLayer(), "Body");
  // The scene draws the window's documents and colours the items of the mode that is down.
  EXPECT_EQ(w.Form->Scene->Host.Data(), w.Form->Data.get());
  EXPECT_EQ(w.Form->Scene->Host.KubaturyData(), w.Form->KubaturyData.get());
  EXPECT_EQ(w.Form->Scene->Host.Config(), w.Form->Config.get());
  EXPECT_TRUE(w.Form->Scene->Host.ModeButtonDown(kModeBody));
  EXPECT_FALSE(w.Form->Scene->Host.ModeButtonDown(kModeHrany));
  EXPECT_TRUE(w.Form->Schema3DView->isVisible());
  EXPECT_FALSE(w.Form->SchemaView->isVisible());
  EXPECT_TRUE(w.Form->windowTitle().endsWith(QString::fromUtf8("[nepojmenovaný]"))) << w.Form->windowTitle().toStdString();

  QStringList menus;
  for (QAction* a : w.Form->menuBar()->actions())
    if (a->isVisible()) menus << a->text();
  EXPECT_EQ(menus, (QStringList{"&Soubor", QString::fromUtf8("Ú&pravy"), "&Data", QString::fromUtf8("&Výsledky"),
                                "&Kubatury", QString::fromUtf8("&Nastavení"), QString::fromUtf8("Nápo&věda")}));

  // Nothing to generate, nothing generated: only the input modes open; boreholes need interfaces.
  for (std::int32_t mode : {kModeGenerace, kModeVrty, kModeBodoveStavby, kModeLinioveStavby, kModeSpousteni,
                            kModeKubaturyBody, kModeKubaturyHrany, kModeKubaturyStavby, kModeGeneraceKubatur})
    EXPECT_FALSE(w.Button(mode)->isEnabled()) << mode;
  // The disabled "Vrty" says why, on the button and in the menu.
  EXPECT_TRUE(w.Button(kModeVrty)->toolTip().contains(QString::fromUtf8("rozhraní"))) << w.Button(kModeVrty)->toolTip().toStdString();
  EXPECT_EQ(w.Form->ModeItems[kModeVrty]->statusTip(), w.Button(kModeVrty)->toolTip());
  for (std::int32_t mode : {kModeDesktop, kModeZakladniData, kModeZeminy, kModePrirazeni, kModeBody, kModeHrany,
                            kModeStavby})
    EXPECT_TRUE(w.Enabled(mode)) << mode;
  // The points' entry tools, not the structures' or the volumes'; the display toggles act only on
  // a generated terrain.
  EXPECT_TRUE(w.Form->TB_Pridat->isEnabled());
  EXPECT_FALSE(w.Form->TB_PridatStavbu->isEnabled());
  EXPECT_FALSE(w.Form->TB_KubaturyPridej->isEnabled());
  EXPECT_FALSE(w.Form->TB_Trojuhelniky->isEnabled());
  EXPECT_FALSE(w.Form->MI_Nastaveni_ZobrazovaniRozhrani->isEnabled());
  EXPECT_TRUE(w.Form->TB_Trojuhelniky->isChecked());
  EXPECT_TRUE(w.Form->TB_Linie->isChecked());
  EXPECT_FALSE(w.Form->TB_Vrstevnice->isChecked());

  // The first edit: a point makes the generation possible and the caption marked.
  w.AddPoint(1, {0, 0, 100});
  w.Form->ZmenaDat(false);
  EXPECT_TRUE(w.Enabled(kModeGenerace));
  EXPECT_TRUE(w.Form->windowTitle().endsWith(QString::fromUtf8("[nepojmenovaný*]"))) << w.Form->windowTitle().toStdString();

  // A generated terrain opens the results and the volume input; the volume generation needs a
  // volume point.
  w.Data().ModelVygenerovan = true;
  w.Form->AktualizujOvladani();
  for (std::int32_t mode : {kModeBodoveStavby, kModeLinioveStavby, kModeSpousteni, kModeKubaturyBody,
                            kModeKubaturyHrany, kModeKubaturyStavby})
    EXPECT_TRUE(w.Enabled(mode)) << mode;
  EXPECT_FALSE(w.Enabled(kModeGeneraceKubatur));
  auto* volumePoint = new TTRBodTerenu(w.Form->KubaturyData.get());
  w.Form->KubaturyData->Body->Add(volumePoint);
  w.Form->AktualizujOvladani();
  EXPECT_TRUE(w.Enabled(kModeGeneraceKubatur));
  // An input change invalidates the generated terrain again.
  w.Form->ZmenaDat(true);
  EXPECT_FALSE(w.Data().ModelVygenerovan);
  EXPECT_FALSE(w.Enabled(kModeBodoveStavby));
  EXPECT_FALSE(w.Enabled(kModeGeneraceKubatur));
}

// Without a printer the scene's graphic print goes into a PDF file, as the other programs'
// drawings do: no message that a printer is missing, a page in the file.
TEST(RiruzMainWindow, TheGraphicPrintWithoutAPrinterWritesAPdfFile) {
  struct TPrintModule {
    TPrintModule() { OrvandStartupInit(); }
    ~TPrintModule() { OrvandStartupExit(); }
  } printModule;
  Window w;
  w.AddPoint(1, {0, 0, 100});
  w.AddPoint(2, {10, 0, 101});
  w.AddPoint(3, {0, 10, 102});
  w.Form->ZmenaDat(false);
  ASSERT_EQ(w.Form->CurrentMode(), kModeBody);
  const QString pdf = w.Dir.filePath(QStringLiteral("scena.pdf"));
  QPrinter& printer = CurrentPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  SetPrintDialogAnswerer([](QDialog&) { return true; });
  w.Form->GrafickyTiskExecute();
  SetPrintDialogAnswerer(nullptr);
  printer.setOutputFileName(QString());
  EXPECT_EQ(w.Messages.Texts, std::vector<std::string>{});
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF"));
  EXPECT_GT(bytes.size(), 1000);
  file.close();
  // The page carries the print administration's header and page number around the scene.
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
  pdftotext.waitForFinished(60000);
  EXPECT_TRUE(QString::fromUtf8(pdftotext.readAllStandardOutput()).contains(QStringLiteral("Strana 1")));
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    QFile::copy(pdf, QString::fromLocal8Bit(keep) + QStringLiteral("/rudok_scena.pdf"));
}

TEST(RiruzMainWindow, EveryModeBringsItsFrameItsLayerAndItsViewFlags) {
  Window w;
  w.Data().ModelVygenerovan = true;
  w.AddPoint(1, {0, 0, 100});
  w.Form->KubaturyData->Body->Add(new TTRBodTerenu(w.Form->KubaturyData.get()));
  w.Form->AktualizujOvladani();
  struct Case {
    std::int32_t Mode;
    const char* Caption;
    const char* Layer;  // "" keeps the layer of the mode before
    bool Terrain, Volumes, VolumeInput;
    bool Tools, StructureTools, VolumeTools;
  };
  const Case cases[] = {
      {kModeHrany, "Hrany terénu", "Hrany", true, false, false, true, false, false},
      {kModeStavby, "Stavby", "Stavby", true, false, false, true, false, false},
      {kModeZakladniData, "Základní data", "", true, false, false, false, false, false},
      {kModeGenerace, "Generace ", "", false, false, false, false, false, false},
      {kModeBodoveStavby, "Bodové stavby", "BodoveStavby", false, false, false, false, true, false},
      {kModeLinioveStavby, "Liniové stavby", "LinioveStavby", false, false, false, false, true, false},
      {kModeKubaturyBody, "Body kubatur", "KubaturyBody", false, true, true, false, false, true},
      {kModeKubaturyHrany, "Hrany kubatur", "KubaturyHrany", false, true, true, false, false, true},
      {kModeKubaturyStavby, "Stavby kubatur", "KubaturyStavby", false, true, true, false, false, true},
      {kModeGeneraceKubatur, "Generace kubatur", "", false, true, false, false, false, false},
      {kModeBody, "Body terénu", "Body", true, false, false, true, false, false},
  };
  std::string layer = w.ActiveLayer();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Caption);
    w.Button(c.Mode)->click();
    EXPECT_EQ(w.Form->CurrentMode(), c.Mode);
    EXPECT_EQ(w.Form->TW_Edit->windowTitle().toStdString(), std::string("Editace - ") + c.Caption);
    EXPECT_TRUE(w.Form->TW_Edit->isAncestorOf(w.Form->CurrentFrame()));
    if (*c.Layer) layer = c.Layer;
    EXPECT_EQ(w.ActiveLayer(), layer);
    EXPECT_EQ(w.Form->Flags.ZadavaniTerenu, c.Terrain);
    EXPECT_EQ(w.Form->Flags.RezimKubatur, c.Volumes);
    EXPECT_EQ(w.Form->Flags.ZadavaniKubatur, c.VolumeInput);
    EXPECT_EQ(w.Form->TB_Editovat->isEnabled(), c.Tools);
    EXPECT_EQ(w.Form->TB_InfoStavby->isEnabled(), c.StructureTools);
    EXPECT_EQ(w.Form->TB_KubaturyOdstran->isEnabled(), c.VolumeTools);
    EXPECT_TRUE(w.Form->MI_Soubor_Export->isEnabled());
    // One mode button is down in both tool windows together.
    for (std::int32_t m = 0; m < kModeCount; ++m) EXPECT_EQ(w.Button(m)->isChecked(), m == c.Mode) << m;
  }
  // A generated terrain seen as a result: the display toggles act on it.
  w.Button(kModeBodoveStavby)->click();
  EXPECT_TRUE(w.Form->TB_Trojuhelniky->isEnabled());
  EXPECT_TRUE(w.Form->MI_Nastaveni_ZobrazovaniRozhrani->isEnabled());
  // Launching keeps the focus entry of its layer and may not be cancelled.
  w.Button(kModeSpousteni)->click();
  EXPECT_EQ(w.ActiveLayer(), "SpustitelneStavby");
  EXPECT_TRUE(w.Form->AktivujVrstvu());
  EXPECT_EQ(w.Form->Administrator3D->GetMode(), 3);
  scene3d::TSchema3DLayer& launch = w.Form->Schema3D->Layers().GetLayer(lySpustitelneStavby);
  EXPECT_EQ(launch.ActiveMode(), &launch.UserMode(kUserFocus));
}

TEST(RiruzMainWindow, TheDesktopSoilsAndAssignmentModesShowTheirPanelsAndViews) {
  Window w;
  w.Button(kModeDesktop)->click();
  auto* desktop = dynamic_cast<TSubForm_NastaveniKresby*>(w.Form->CurrentFrame());
  ASSERT_NE(desktop, nullptr);
  EXPECT_EQ(desktop->ProgramKind, 16);
  EXPECT_FALSE(w.Form->MI_Soubor_Export->isEnabled());
  EXPECT_TRUE(KreslitZadani);
  // The second preset goes to the 3-D view as well.
  desktop->BB_StandardBarev_2->click();
  EXPECT_EQ(w.Form->Schema3DView->ViewColor(), 0xFFFFFFu);
  EXPECT_TRUE(w.Data().GetModified());
  desktop->BB_StandardBarev_1->click();
  EXPECT_EQ(w.Form->Schema3DView->ViewColor(), 0x000000u);

  w.Button(kModeZeminy)->click();
  EXPECT_NE(dynamic_cast<TSubForm_Zeminy*>(w.Form->CurrentFrame()), nullptr);
  EXPECT_TRUE(w.Form->MI_Soubor_Export->isEnabled());
  EXPECT_FALSE(KreslitZadani);

  // The soil assignment is drawn in the 2-D schema, in place of the scene.
  w.Button(kModePrirazeni)->click();
  EXPECT_EQ(w.Form->CurrentMode(), kModePrirazeni);
  EXPECT_TRUE(w.Form->SchemaView->isVisible());
  EXPECT_FALSE(w.Form->Schema3DView->isVisible());
  w.Button(kModeBody)->click();
  EXPECT_FALSE(w.Form->SchemaView->isVisible());
  EXPECT_TRUE(w.Form->Schema3DView->isVisible());
}

TEST(RiruzMainWindow, ThePointsPanelWorksOnTheDocumentAndTellsTheWindowAndTheScene) {
  Window w;
  w.AddPoint(1, {0, 0, 100});
  w.AddPoint(2, {1, 0, 100});
  w.Data().ModelVygenerovan = true;
  w.Button(kModeDesktop)->click();
  w.Button(kModeBody)->click();
  auto* panel = dynamic_cast<TSubForm_BodyTerenu*>(w.Form->CurrentFrame());
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Data, &w.Data());
  EXPECT_EQ(panel->CG_3D_Body->Rows().Count(), 2);
  // The scene's colouring reads the panel's focused and marked rows.
  panel->FocusBod(2);
  EXPECT_EQ(w.Form->Scene->Host.FocusedItem(kModeBody), 1);
  EXPECT_FALSE(w.Form->Scene->Host.MarkedRows(kModeBody));
  panel->OdstranBod(2);
  EXPECT_EQ(w.Messages.Texts.back(), "Opravdu odstranit bod?");
  EXPECT_FALSE(w.Data().ModelVygenerovan);
  EXPECT_TRUE(w.Data().GetModified());
  // The rebuilt boundary stands in the table beside the remaining point.
  EXPECT_EQ(panel->CG_3D_Body->Rows().Count(), 5);

  w.Button(kModeHrany)->click();
  auto* edges = dynamic_cast<TSubForm_HranyTerenu*>(w.Form->CurrentFrame());
  ASSERT_NE(edges, nullptr);
  w.Data().ModelVygenerovan = true;
  edges->PridejHranuZeSceny(1, 2);
  EXPECT_FALSE(w.Data().ModelVygenerovan);
  EXPECT_EQ(edges->CG_Hrany->Rows().Count(), 1);
  EXPECT_EQ(w.Form->Scene->Host.FocusedItem(kModeHrany), 0);

  // Boreholes are entered once the terrain has a second surface.
  w.Data().SetPocetVrstev(2);
  w.Form->AktualizujOvladani();
  EXPECT_TRUE(w.Button(kModeVrty)->toolTip().isEmpty());
  w.Button(kModeVrty)->click();
  auto* boreholes = dynamic_cast<TSubForm_Vrty*>(w.Form->CurrentFrame());
  ASSERT_NE(boreholes, nullptr);
  EXPECT_EQ(boreholes->Data, &w.Data());
  EXPECT_EQ(boreholes->CG_Vrty->Rows().Count(), 0);
}

TEST(RiruzMainWindow, AFrameThatMayNotBeLeftKeepsItsMode) {
  Window w;
  ASSERT_EQ(w.Form->CurrentMode(), kModeBody);
  // An out-of-range number in the points' panel.
  QWidget* frame = w.Form->CurrentFrame();
  auto* cell = new TFloatEdit(frame);
  cell->AttrRange()->SetMin(0);
  cell->AttrRange()->SetMax(10);
  cell->AttrRange()->SetAllowEmpty(false);
  cell->setText(QStringLiteral("25"));
  frame->layout()->addWidget(cell);
  cell->show();
  QApplication::processEvents();
  w.Button(kModeHrany)->click();
  EXPECT_EQ(w.Form->CurrentMode(), kModeBody);
  EXPECT_EQ(w.Form->CurrentFrame(), frame);
  EXPECT_TRUE(w.Button(kModeBody)->isChecked());
  EXPECT_FALSE(w.Button(kModeHrany)->isChecked());
  EXPECT_FALSE(w.Messages.Texts.empty());

  // The basic data with a global coordinate system that was never set up.
  cell->setText(QStringLiteral("5"));
  w.Button(kModeZakladniData)->click();
  ASSERT_EQ(w.Form->CurrentMode(), kModeZakladniData);
  w.Data().GlobalniZadani = true;
  w.Messages.Texts.clear();
  w.Button(kModeBody)->click();
  EXPECT_EQ(w.Form->CurrentMode(), kModeZakladniData);
  EXPECT_TRUE(w.Button(kModeZakladniData)->isChecked());
  EXPECT_EQ(w.Messages.Texts, std::vector<std::string>{"Globální souřadný systém nebyl inicializován."});
  w.Data().GlobalniZadani = false;
  w.Button(kModeBody)->click();
  EXPECT_EQ(w.Form->CurrentMode(), kModeBody);
}

TEST(RiruzMainWindow, AResizeGivesTheFrameHostItsLargestFrame) {
  Window w;
  w.Form->resize(1200, 800);
  QApplication::processEvents();
  QWidget* host = w.Form->TW_Edit->widget();
  EXPECT_EQ(host->minimumSize(), QSize(788, 187));
  EXPECT_EQ(w.Form->MinSirkaEditace, 788);
  EXPECT_EQ(w.Form->MinVyskaEditace, 187);
  EXPECT_EQ(host->height(), 187);
  EXPECT_GE(host->width(), 788);
}

TEST(RiruzMainWindow, ClosingAToolWindowOrABarClearsItsMenuItem) {
  Window w;
  for (const char* name : {"MI_Nastaveni_PanelyNastroju_Kubatury", "MI_Nastaveni_PanelyNastroju_ZobrazovaniTerenu"}) {
    SCOPED_TRACE(name);
    auto* item = w.Form->findChild<QAction*>(QString::fromLatin1(name));
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isChecked());
  }
  w.Form->TW_Kubatury->close();
  w.Form->TB_ClientOptions->hide();
  QApplication::processEvents();
  EXPECT_FALSE(w.Form->findChild<QAction*>(QStringLiteral("MI_Nastaveni_PanelyNastroju_Kubatury"))->isChecked());
  auto* options = w.Form->findChild<QAction*>(QStringLiteral("MI_Nastaveni_PanelyNastroju_ZobrazovaniTerenu"));
  EXPECT_FALSE(options->isChecked());
  options->setChecked(true);
  EXPECT_TRUE(w.Form->TB_ClientOptions->isVisible());
}

TEST(RiruzMainWindow, TheDisplayTogglesStoreIntoTheConfigurationAndMarkTheDocument) {
  Window w;
  w.Data().ModelVygenerovan = true;
  w.Form->AktualizujOvladani();
  w.Button(kModeBodoveStavby)->click();
  w.Data().SetModified(false);
  w.Form->TB_Trojuhelniky->click();
  EXPECT_FALSE(w.Form->Config->Trojuhelniky->Solid);
  w.Form->TB_Linie->click();
  EXPECT_FALSE(w.Form->Config->CtvercovaSit->Zobrazovat);
  w.Form->TB_Vrstevnice->click();
  EXPECT_TRUE(w.Form->Config->Vrstevnice->Zobrazovat);
  EXPECT_TRUE(w.Data().GetModified());
  // The pressed states follow the configuration.
  w.Form->Config->Trojuhelniky->Solid = true;
  w.Form->AktualizujOvladani();
  EXPECT_TRUE(w.Form->TB_Trojuhelniky->isChecked());
}

TEST(RiruzMainWindow, TheConfigurationKeepsTheSceneViewAndGivesItBack) {
  Window w;
  scene3d::TWorld3D& world = w.Form->Schema3DView->World();
  // A default configuration took the world's view when it was made.
  EXPECT_FALSE(std::all_of(w.Form->Config->Pohled.begin(), w.Form->Config->Pohled.end(),
                           [](std::uint8_t B) { return B == 0; }));
  world.SetView({1, 2, 3}, 1, 1, {30, 0, 45}, -50, 2.5);
  world.SetProjectionType(scene3d::ptPerspective);
  w.Form->UlozPohled();
  const TTRPohled saved = w.Form->Config->Pohled;
  world.SetView({0, 0, 0}, 1, 1, {0, 0, 0}, -10, 1);
  world.SetProjectionType(scene3d::ptOrtho);
  w.Form->PouzijPohled();
  EXPECT_EQ(world.GetProjectionType(), scene3d::ptPerspective);
  const TXYZPt rotation = world.GetRotation();
  EXPECT_NEAR(rotation.X, 30, 1e-9);
  EXPECT_NEAR(rotation.Z, 45, 1e-9);
  w.Form->UlozPohled();
  EXPECT_EQ(w.Form->Config->Pohled, saved);
  // The scene's size follows the window and the frame beside it (a mode's, a print's), which is
  // no view of the user's: the record keeps the size it was first written with.
  const auto recorded = [&w] {
    TMemoryStream stream;
    stream.Write(w.Form->Config->Pohled.data(), static_cast<std::int64_t>(w.Form->Config->Pohled.size()));
    stream.Seek(0, soBeginning);
    return scene3d::ReadWorldSettings(stream);
  };
  const scene3d::TWorld3DSettings first = recorded();
  const scene3d::TWorld3DSettings shown = world.GetSettings();
  w.Form->resize(w.Form->width() - 150, w.Form->height() - 60);
  QApplication::processEvents();
  w.Form->Schema3DView->Render();
  ASSERT_NE(world.GetSettings().Width, shown.Width);
  w.Form->UlozPohled();
  EXPECT_EQ(recorded().Width, first.Width);
  EXPECT_EQ(recorded().Height, first.Height);
  // An empty record (a file from before the view was kept) leaves the world as it is.
  w.Form->Config->Pohled.fill(0);
  world.SetProjectionType(scene3d::ptOrtho);
  w.Form->PouzijPohled();
  EXPECT_EQ(world.GetProjectionType(), scene3d::ptOrtho);
}

TEST(RiruzMainWindow, ASavedTerrainOpensWithItsConfigurationInTheModeOfItsModel) {
  Window w;
  const std::string name = (std::filesystem::path(w.Dir.path().toStdString()) / "teren.qtr").string();
  w.AddPoint(1, {0, 0, 100});
  w.Form->Config->Vrstevnice->Krok = 2.5;
  w.Form->Config->Body->Velikost = 7;
  w.Form->ZmenaDat(false);
  ASSERT_TRUE(w.Form->SaveToFile(name));
  EXPECT_FALSE(w.Data().GetModified());

  w.Form->NovyDokument();
  EXPECT_EQ(w.Data().Body->GetCount(), 0);
  EXPECT_DOUBLE_EQ(w.Form->Config->Vrstevnice->Krok, 0.5);
  EXPECT_TRUE(w.Form->windowTitle().endsWith(QString::fromUtf8("[nepojmenovaný]")));

  ASSERT_TRUE(w.Form->LoadFromFile(name));
  w.Form->SetFileName(name);
  EXPECT_EQ(w.Data().Body->GetCount(), 1);
  EXPECT_DOUBLE_EQ(w.Form->Config->Vrstevnice->Krok, 2.5);
  EXPECT_DOUBLE_EQ(w.Form->Config->Body->Velikost, 7);
  EXPECT_EQ(w.Form->KubaturyData->Riruz, w.Form->Data.get());
  EXPECT_EQ(w.Form->CurrentMode(), kModeBody);
  EXPECT_TRUE(w.Enabled(kModeGenerace));
  EXPECT_TRUE(w.Form->windowTitle().endsWith(QString::fromStdString(name + "]"))) << w.Form->windowTitle().toStdString();

  // A generated terrain opens with its point structures.
  w.Data().ModelVygenerovan = true;
  ASSERT_TRUE(w.Form->SaveToFile(name));
  ASSERT_TRUE(w.Form->LoadFromFile(name));
  EXPECT_EQ(w.Form->CurrentMode(), kModeBodoveStavby);
  EXPECT_TRUE(w.Form->ModelGenerated());
}

// Opened through the file commands, a file shows the view it was saved with, not one fitted to
// its model.
TEST(RiruzMainWindow, AnOpenedFileKeepsTheViewItWasSavedWith) {
  Window w;
  const std::string name = (std::filesystem::path(w.Dir.path().toStdString()) / "pohled.qtr").string();
  SetFileDialogAnswerer([&](TFileDialog& D) {
    D.FileName = name;
    return true;
  });
  w.AddPoint(1, {0, 0, 100});
  w.AddPoint(2, {10, 5, 100});
  w.Form->ZmenaDat(false);
  scene3d::TWorld3D& world = w.Form->Schema3DView->World();
  w.Form->Schema3DView->Render();  // the first drawing fits the view to the model
  world.SetView({1, 2, 3}, 1, 1, {30, 0, 45}, -50, 2.5);
  w.Form->Schema3DView->Render();
  w.Form->FileSide->ActSaveAs->trigger();
  const scene3d::TWorld3DSettings before = world.GetSettings();
  w.Form->NovyDokument();
  w.Form->Schema3DView->Render();  // the new document drawn (and fitted) before the open
  // The window's own fit of the new job is no change to save: the open asks nothing.
  EXPECT_FALSE(w.Form->windowTitle().contains(QLatin1Char('*'))) << w.Form->windowTitle().toStdString();
  std::vector<std::string> asked;
  velt::SetMessageBoxAnswerer([&](const velt::TMessageRequest& R) {
    asked.push_back(R.text);
    return static_cast<int>(mrCancel);
  });
  w.Form->FileSide->ActOpen->trigger();
  velt::SetMessageBoxAnswerer(nullptr);
  EXPECT_TRUE(asked.empty()) << asked.front();
  QApplication::processEvents();
  w.Form->Schema3DView->Render();
  ASSERT_EQ(w.Data().Body->GetCount(), 2);
  EXPECT_NEAR(world.GetRotation().X, 30, 1e-9);
  EXPECT_NEAR(world.GetRotation().Z, 45, 1e-9);
  // Not fitted anew: the distance, the scale and the shift are the saved ones.
  const scene3d::TWorld3DSettings after = world.GetSettings();
  EXPECT_DOUBLE_EQ(after.Scale, before.Scale);
  for (auto [a, b] : {std::pair{after.Translation.X, before.Translation.X}, std::pair{after.Translation.Y, before.Translation.Y},
                      std::pair{after.Translation.Z, before.Translation.Z}, std::pair{after.Center.X, before.Center.X},
                      std::pair{after.Center.Y, before.Center.Y}})
    EXPECT_DOUBLE_EQ(a, b);
  SetFileDialogAnswerer(nullptr);
}

// ---- The surface list of the configuration ----

TEST(RiruzSurfaceList, FollowsTheBoreholesAndKeepsTheUsersChoices) {
  TTRData data;
  TTRConfigData config;
  auto& list = config.Trojuhelniky->Vrstvy;
  SynchronizujVrstvy(config, data, 0xC0C0C0);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_TRUE(list[0]->Zobrazovat);
  EXPECT_EQ(list[0]->Barva, 0x00FF00);

  data.SetPocetVrstev(3);
  auto* v = new TTRVrt(&data, data.PocetVrstev());
  data.Vrty->Add(v);
  SynchronizujVrstvy(config, data, 0xC0C0C0);
  ASSERT_EQ(list.size(), 5u);
  // The terrain shown, the interfaces hidden: green, half way to grey (0x60, 0xE0 with 223.5
  // rounded to the even 224, 0x60), grey; then the two water tables.
  const std::int32_t colours[] = {0x00FF00, 0x60E060, 0xC0C0C0, 0xFF0000, 0xE00000};
  const std::int32_t kinds[] = {0, 0, 0, 1, 2};
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list[i]->Zobrazovat, i == 0);
    EXPECT_EQ(list[i]->Barva, colours[i]);
    EXPECT_EQ(list[i]->Druh, kinds[i]);
    EXPECT_EQ(list[i]->Doplnek, 0);
  }
  // A list that fits stays as the user left it.
  list[3]->Zobrazovat = true;
  list[1]->Barva = 0x123456;
  SynchronizujVrstvy(config, data, 0xC0C0C0);
  EXPECT_TRUE(list[3]->Zobrazovat);
  EXPECT_EQ(list[1]->Barva, 0x123456);
}

// ---- The drawing dialog ----

TEST(RiruzDrawingDialog, LoadsStoresAndKeepsInvalidSizesOpen) {
  MessageLog messages;
  TTRConfigData config;
  config.Body->Velikost = 2.5;
  config.RariruStavba->JakoBitmapu = false;
  config.Hrany->Zobrazovat = false;
  TTR_Dlg_Vrstvy dialog(config, false, nullptr);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Nastavení kresby"));
  EXPECT_DOUBLE_EQ(dialog.FE_VelikostBodu->Value(), 2.5);
  EXPECT_FALSE(dialog.CB_JakoBitmapuBS->isChecked());
  // The results group waits for a generated terrain; a group switched off greys its controls.
  EXPECT_FALSE(dialog.GB_Postproces->isEnabled());
  EXPECT_FALSE(dialog.CB_CislovaniHran->isEnabled());
  dialog.CB_ZobrazovatHrany->setChecked(true);
  EXPECT_TRUE(dialog.CB_CislovaniHran->isEnabled());

  // One box serves the pictures of both kinds of structure.
  dialog.CB_JakoBitmapuBS->setChecked(true);
  config.LiniovaStavba->JakoBitmapu = false;
  dialog.CB_CislovatBody->setChecked(false);
  dialog.UlozHodnoty(config);
  EXPECT_TRUE(config.RariruStavba->JakoBitmapu);
  EXPECT_TRUE(config.LiniovaStavba->JakoBitmapu);
  EXPECT_FALSE(config.Body->Cislovat);
  EXPECT_TRUE(config.Hrany->Zobrazovat);

  // A size of 0 is below 0.1: OK keeps the dialog open.
  dialog.show();
  dialog.FE_VelikostVrtu->setText(QStringLiteral("0"));
  dialog.BB_OK->click();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_FALSE(messages.Texts.empty());
  dialog.FE_VelikostVrtu->setText(QStringLiteral("100"));
  dialog.BB_OK->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(RiruzDrawingDialog, CancellingChangesNothingButMarksTheDocument) {
  TTRConfigData config;
  bool marked = false;
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<TTR_Dlg_Vrstvy*>(w); d && d->isVisible()) {
        d->CB_CislovatBody->setChecked(false);
        d->BB_Storno->click();
      }
  });
  EXPECT_FALSE(ExecuteDlgVrstvy(config, true, [&] { marked = true; }, nullptr));
  EXPECT_TRUE(config.Body->Cislovat);
  EXPECT_TRUE(marked);
}

}  // namespace

// ---- The structure types' symbols ----

namespace symbols {

// Renders Draw looking down the y axis onto the plane y = 0, x to the right, over -0.5 .. 0.5.
QImage Render(const std::function<void()>& Draw) {
  QOffscreenSurface surface;
  surface.create();
  QOpenGLContext context;
  EXPECT_TRUE(context.create());
  EXPECT_TRUE(context.makeCurrent(&surface));
  QImage image;
  {
    QOpenGLFramebufferObject fbo(100, 100);
    fbo.bind();
    glViewport(0, 0, 100, 100);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-0.5, 0.5, -0.5, 0.5, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotated(90, 1, 0, 0);
    glColor3d(0, 0, 1);
    Draw();
    glFinish();
    image = fbo.toImage();
    fbo.release();
  }
  context.doneCurrent();
  return image;
}

}  // namespace symbols

TEST(RiruzSymbols, TheBasePlateIsAFramedFilledSquareAndPicturesAreTextured) {
  RegistrujSymboly();
  ASSERT_FALSE(RegistrovaneSymboly().empty());
  EXPECT_EQ(RegistrovaneSymboly().back(), kPodlozka);
  EXPECT_TRUE(JeSymbol(kPodlozka));
  EXPECT_FALSE(JeSymbol("Neznámý"));

  // The plate covers -0.47 .. 0.47: pixels 3 .. 96 of 100 over -0.5 .. 0.5.
  const QImage plate = symbols::Render([] { KresliSymbol(kPodlozka); });
  EXPECT_EQ(plate.pixelColor(50, 50), QColor(0, 0, 255));
  EXPECT_EQ(plate.pixelColor(5, 50), QColor(0, 0, 255));
  EXPECT_EQ(plate.pixelColor(50, 95), QColor(0, 0, 255));
  EXPECT_EQ(plate.pixelColor(1, 50), QColor(0, 0, 0));
  EXPECT_EQ(plate.pixelColor(98, 98), QColor(0, 0, 0));

  // A picture red on its left half, green on its right, between -0.4 and 0.4.
  QImage picture(256, 256, QImage::Format_RGB888);
  picture.fill(QColor(0, 255, 0));
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 128; ++x) picture.setPixelColor(x, y, QColor(255, 0, 0));
  const std::vector<std::uint8_t> rgb = BitmapaNaRGB(picture);
  ASSERT_EQ(rgb.size(), 256u * 256u * 3u);
  EXPECT_EQ((std::vector<int>{rgb[0], rgb[1], rgb[2]}), (std::vector<int>{255, 0, 0}));
  EXPECT_EQ((std::vector<int>{rgb[3 * 255], rgb[3 * 255 + 1], rgb[3 * 255 + 2]}), (std::vector<int>{0, 255, 0}));
  const QImage textured = symbols::Render([&] { KresliTexturu({-0.4, 0, -0.4}, {0.4, 0, 0.4}, picture); });
  EXPECT_EQ(textured.pixelColor(25, 50), QColor(255, 0, 0));
  EXPECT_EQ(textured.pixelColor(75, 50), QColor(0, 255, 0));
  EXPECT_EQ(textured.pixelColor(5, 50), QColor(0, 0, 0));
}
