// The earth-pressure main window: a new document opens in the profile mode, every mode brings its
// frame and layers, an invalid edit keeps its frame, the analysis mode checks the input first and
// then shows its layer alone, the ".qtl" data file and what a failed save or opening leaves, the
// recent files, dialog mode's file menu, the text output and old data through the converter.

// Before any Qt header, whose keyword macros would meet the fixture's names.
#include "RtlMathErrors.h"
#include "ZirerConvertedFile.h"
#include "../../support/ScopedRegistryDir.h"

#include "FileDialogs.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "golden/GoldenImage.h"
#include "GDETools.h"
#include "IlvarFormHost.h"
#include "IlvarTestSupport.h"
#include "KVDriver.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "KVModuleInfo.h"
#include "QLZ_Layer.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "QLZ_Prirazeni_1D.h"
#include "QLZ_Pritizeni.h"
#include "QLZ_Profil_1D.h"
#include "QLZ_Zeminy.h"
#include "QL_Dlg_ZmenaVyskyTerenu.h"
#include "QL_Pritizeni.h"
#include "RCEdits.h"
#include "RCRecent.h"
#include "Registry.h"
#include "TLZ_Nastaveni.h"
#include "TLZ_Riruz.h"
#include "TLZ_Voda.h"
#include "TL_SpoctenaSila.h"
#include "VGLViewD.h"
#include "ZirerZ_Main.h"
#include "ZirerZ_TvarKce.h"
#include "ZirerZ_Vypocet.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include "../../support/HomeEdition.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>
// Last: it brings Qt's keywords, which the fixtures' own names would meet.
#include "FeedFields.h"

// Drawing settings that cannot be written: a save fails after the document was stored.
class TUnwritableSettings : public TQelNastaveni {
  VELT_CLASS(TUnwritableSettings)
  void Reset(std::int32_t) override {}
  void SaveSettings(TStream&) const override { throw EWriteError(); }
  void LoadSettings(TStream&) override {}
};
VELT_DEFINE_CLASS(TUnwritableSettings, TQelNastaveni)

namespace {

using namespace velt;
using namespace velt::zirer;

// Every message box, answered by the next of Answers, else by its default button.
struct MessageLog {
  std::vector<std::string> Texts;
  std::deque<int> Answers;
  MessageLog() {
    SetMessageBoxAnswerer([this](const TMessageRequest& R) {
      Texts.push_back(R.text);
      if (Answers.empty()) return DefaultMessageResult(R.buttons);
      const int answer = Answers.front();
      Answers.pop_front();
      return answer;
    });
  }
  ~MessageLog() { SetMessageBoxAnswerer(nullptr); }
};

// Every file dialog, confirmed with the next of Chosen, else cancelled.
struct FileDialogLog {
  std::vector<TFileDialog> Shown;
  std::deque<std::string> Chosen;
  FileDialogLog() {
    SetFileDialogAnswerer([this](TFileDialog& D) {
      Shown.push_back(D);
      if (Chosen.empty()) return false;
      D.FileName = Chosen.front();
      Chosen.pop_front();
      return true;
    });
  }
  ~FileDialogLog() { SetFileDialogAnswerer(nullptr); }
};

// The window as the program shows it: a new document once it is shown.
struct Window {
  Window() {
    SetModuleVersionInfo({"VELT", "Zirer", "VELT Zirer", "1.0.0.0"});
    SetCommandLineArgs({"Ilvar"});
    Form = std::make_unique<TForm_Main>();
    Form->show();
    QApplication::processEvents();
  }
  ~Window() {
    Form.reset();
    SetCommandLineArgs({});
  }
  TZirerBase& Doc() { return *Form->GetDocument(); }
  QToolButton* Button(std::int32_t Mode) { return Form->ModeButtons[Mode]; }
  // The profile's layer gets a sand (phi 30, c 0, gamma 18, no wall friction): valid input.
  void AssignSoil() {
    auto* soil = new TQLZemina;
    soil->Nazev = "Písek";
    soil->fi = 30;
    soil->c = 0;
    soil->gama = 18;
    soil->gama_sat = 20;
    soil->ny = 0.3;
    soil->delta_a = 0;
    soil->delta_p = 0;
    soil->SetNesoudrzna(true);
    std::int32_t index = -1;
    Doc().SetZemina(index, soil);
    Doc().GetAktZirerFaze()->GetRozhrani().GetRozhrani(0)->Zemina = soil;
    Doc().GetNastaveni().SetMethod(TTLNastaveni::kMetodaKlasicka);
    Doc().InvalidateResults();
  }
  // The face from the top down to Depth, vertical.
  void SetFoot(double Depth) {
    TQLRadaBodu& shape = Doc().GetTvarKce();
    shape.Clear();
    const TBodRady top = MakeBodRady(true, 0.0, 0.0), foot = MakeBodRady(true, Depth, 0.0);
    shape.Add(&top);
    shape.Add(&foot);
    Doc().InvalidateResults();
  }
  std::vector<TCustomGDESchemaLayer*> VisibleLayers() {
    std::vector<TCustomGDESchemaLayer*> out;
    TGDESchemaLayers& layers = Form->GDESchema->Layers();
    for (std::int32_t i = 0; i < layers.Count(); ++i)
      if (layers.GetLayer(i)->GetVisible()) out.push_back(layers.GetLayer(i));
    // Activation reorders the layers: compared as a set.
    std::sort(out.begin(), out.end());
    return out;
  }
  ilvartest::CzechTexts texts;
  std::unique_ptr<TForm_Main> Form;
};

TEST(ZirerMainWindow, ANewDocumentOpensInTheProfileModeInsideTheEditWindow) {
  Window w;
  ASSERT_NE(w.Form->GetDocument(), nullptr);
  EXPECT_EQ(w.Form->CurrentMode(), kModeProfil);
  EXPECT_TRUE(w.Button(kModeProfil)->isChecked());
  auto* frame = dynamic_cast<TSubForm_Profil1D*>(w.Form->CurrentFrame());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(w.Form->ModeFrame(kModeProfil), frame);
  EXPECT_EQ(w.Form->LayerProfil->Frame, frame);
  EXPECT_TRUE(w.Form->TW_Edit->isAncestorOf(frame));
  EXPECT_TRUE(w.Form->windowTitle().endsWith(QString::fromUtf8("[nepojmenovaný]"))) << w.Form->windowTitle().toStdString();
  EXPECT_TRUE(w.Form->FileSide->MI_Soubor->menuAction()->isVisible());
  EXPECT_FALSE(w.Form->FileSide->MI_SouborDlg->menuAction()->isVisible());
  // The edit window holds the widest and the tallest frame of the table.
  EXPECT_EQ(w.Form->FrameWidth, 774);
  EXPECT_EQ(w.Form->FrameHeight, 240);
  // The analysis layer is the program's and waits hidden for its mode.
  EXPECT_EQ(LayerZirerVypocet, w.Form->LayerVypocet);
  EXPECT_FALSE(w.Form->LayerVypocet->GetVisible());
  EXPECT_TRUE(w.Form->LayerProfil->Active());
  EXPECT_TRUE(w.Form->LayerProfil->Attributes() & laMouseButton);
  EXPECT_TRUE(w.Form->LayerPrirazeni->Active());
  EXPECT_FALSE(w.Form->LayerPrirazeni->Attributes() & laMouseButton);
}

TEST(ZirerMainWindow, EveryModeBringsItsFrameAndOnlyItsLayersTakeTheMouse) {
  Window w;
  MessageLog log;
  w.AssignSoil();
  struct Row {
    std::int32_t Mode;
    std::function<bool(QWidget*)> IsFrame;
    std::vector<TQelLayer*> Active;  // the first takes the mouse
  };
  TForm_Main& f = *w.Form;
  const std::vector<Row> rows = {
      {kModeDesktop, [](QWidget* q) { return dynamic_cast<TSubForm_NastaveniKresby*>(q); }, {}},
      {kModeZeminy, [](QWidget* q) { return dynamic_cast<TSubForm_Zeminy*>(q); }, {}},
      {kModePrirazeni, [](QWidget* q) { return dynamic_cast<TSubForm_Prirazeni1D*>(q); }, {f.LayerPrirazeni, f.LayerProfil}},
      {kModeGeometrie, [](QWidget* q) { return dynamic_cast<TSubForm_Zirer_TvarKce*>(q); }, {f.LayerTvarKce}},
      {kModeRiruz, [](QWidget* q) { return dynamic_cast<TSubForm_Riruz*>(q); }, {f.LayerRiruz}},
      {kModeVoda, [](QWidget* q) { return dynamic_cast<TSubForm_Voda*>(q); }, {f.LayerVoda}},
      {kModePritizeni, [](QWidget* q) { return dynamic_cast<TSubForm_Pritizeni*>(q); }, {f.LayerPritizeni}},
      {kModeNastaveni, [](QWidget* q) { return dynamic_cast<TSubForm_Nastaveni*>(q); }, {}},
      {kModeProfil, [](QWidget* q) { return dynamic_cast<TSubForm_Profil1D*>(q); }, {f.LayerProfil, f.LayerPrirazeni}},
  };
  std::int32_t previous = kModeProfil;
  for (const Row& row : rows) {
    w.Button(row.Mode)->click();
    ASSERT_EQ(f.CurrentMode(), row.Mode);
    EXPECT_TRUE(row.IsFrame(f.CurrentFrame())) << row.Mode;
    EXPECT_EQ(f.ModeFrame(row.Mode), f.CurrentFrame()) << row.Mode;
    // The mode left forgets its frame.
    if (previous != row.Mode) {
      EXPECT_EQ(f.ModeFrame(previous), nullptr) << row.Mode;
    }
    TGDESchemaLayers& layers = f.GDESchema->Layers();
    for (std::int32_t i = 0; i < layers.Count(); ++i) {
      auto* layer = dynamic_cast<TQelLayer*>(layers.GetLayer(i));
      if (!layer) continue;
      const auto at = std::find(row.Active.begin(), row.Active.end(), layer);
      EXPECT_EQ(layer->Active(), at != row.Active.end()) << row.Mode << " layer " << i;
      EXPECT_EQ(bool(layer->Attributes() & laMouseButton), at == row.Active.begin() && at != row.Active.end())
          << row.Mode << " layer " << i;
    }
    const TXYRect border = f.SchemaView->BorderSize();
    EXPECT_EQ((std::vector<double>{border.X1, border.Y1, border.X2, border.Y2}), (std::vector<double>{2, 2, 2, 2}));
    EXPECT_TRUE(w.Button(row.Mode)->isChecked());
    previous = row.Mode;
  }
  // The structure-shape frame and its layer know each other while the mode is shown.
  w.Button(kModeGeometrie)->click();
  EXPECT_EQ(f.LayerTvarKce->Frame, f.CurrentFrame());
  w.Button(kModeVoda)->click();
  EXPECT_EQ(f.LayerTvarKce->Frame, nullptr);
  EXPECT_EQ(f.LayerVoda->Frame, f.CurrentFrame());
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

TEST(ZirerMainWindow, AnInvalidVisibleEditKeepsItsFrameAndTakesTheFocus) {
  Window w;
  MessageLog log;
  w.Form->activateWindow();
  auto* frame = dynamic_cast<TSubForm_Profil1D*>(w.Form->CurrentFrame());
  ASSERT_NE(frame, nullptr);
  frame->FE_KotaTerenu->setText(QStringLiteral("1,2,3x"));
  w.Button(kModeZeminy)->click();
  EXPECT_EQ(w.Form->CurrentMode(), kModeProfil);
  EXPECT_EQ(w.Form->CurrentFrame(), frame);
  EXPECT_TRUE(w.Button(kModeProfil)->isChecked());
  EXPECT_FALSE(w.Button(kModeZeminy)->isChecked());
  EXPECT_EQ(QApplication::focusWidget(), frame->FE_KotaTerenu);
  // The refused mode leaves nothing behind: no frame and no layer reference to a freed frame.
  EXPECT_EQ(w.Form->ModeFrame(kModeZeminy), nullptr);
  EXPECT_EQ(w.Form->LayerProfil->Frame, frame);
  // A valid value lets the mode change.
  frame->FE_KotaTerenu->setText(QStringLiteral("0"));
  w.Button(kModeZeminy)->click();
  EXPECT_EQ(w.Form->CurrentMode(), kModeZeminy);
}

TEST(ZirerMainWindow, AnEmbankmentHigherThanAnyStructureIsRefused) {
  Window w;
  MessageLog log;
  auto* frame = dynamic_cast<TSubForm_Profil1D*>(w.Form->CurrentFrame());
  ASSERT_NE(frame, nullptr);
  const TQLRozhrani1DList& list = w.Doc().GetAktZirerFaze()->GetRozhrani();
  ASSERT_EQ(list.GetCount(), 1);
  bool seen = false, stayedOpen = false;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<TQL_Dlg_ZmenaVyskyTerenu*>(QApplication::activeModalWidget());
    if (!d) return;
    seen = true;
    d->FE_Vyska->setText(QStringLiteral("1e90"));
    d->BB_OK->click();
    stayedOpen = d->isVisible();
    d->FE_Vyska->setText(QStringLiteral("1.5"));
    d->BB_OK->click();
  });
  frame->BB_ZmenaVyskyTerenu->click();
  ASSERT_TRUE(seen);
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Výška: Hodnota musí být v rozsahu (0.00, 1000.00>."});
  // The embankment taken is the 1.5 m layer on top of the old terrain.
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_DOUBLE_EQ(list.GetRozhrani(list.GetLastIndex())->Hloubka, 1.5);
}

TEST(ZirerMainWindow, TheAnalysisModeChecksTheInputThenShowsItsLayerAlone) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  // The new document's layer has no soil yet.
  std::string expected;
  w.Doc().CheckData(expected);
  ASSERT_FALSE(expected.empty());
  w.Button(kModeVypocet)->click();
  EXPECT_EQ(log.Texts, std::vector<std::string>{expected});
  EXPECT_EQ(f.CurrentMode(), kModeProfil);
  EXPECT_TRUE(w.Button(kModeProfil)->isChecked());
  EXPECT_FALSE(w.Button(kModeVypocet)->isChecked());
  EXPECT_TRUE(f.SB_Main->currentMessage().isEmpty());
  EXPECT_EQ(f.ModeFrame(kModeVypocet), nullptr);
  EXPECT_EQ(f.LayerVypocet->Frame, nullptr);

  log.Texts.clear();
  w.AssignSoil();
  const std::vector<TCustomGDESchemaLayer*> before = w.VisibleLayers();
  w.Button(kModeVypocet)->click();
  EXPECT_TRUE(log.Texts.empty());
  ASSERT_EQ(f.CurrentMode(), kModeVypocet);
  EXPECT_NE(dynamic_cast<TSubForm_ZirerVypocet*>(f.CurrentFrame()), nullptr);
  EXPECT_EQ(f.LayerVypocet->Frame, f.CurrentFrame());
  EXPECT_EQ(w.VisibleLayers(), std::vector<TCustomGDESchemaLayer*>{f.LayerVypocet});
  EXPECT_TRUE(f.ToolbarZoomMove->isHidden());
  EXPECT_FALSE(f.MI_Zobrazeni->isEnabled());
  EXPECT_FALSE(f.MI_Zobrazeni->isChecked());
  TXYRect border = f.SchemaView->BorderSize();
  EXPECT_EQ((std::vector<double>{border.X1, border.Y1, border.X2, border.Y2}), (std::vector<double>{2, 12, 10, 16}));
  // The shown variant is computed: phi 30 on the default 5 m face, Ea = 1/2 18 5^2 tan^2 30 = 75 kN/m.
  EXPECT_NEAR(w.Doc().GetAktZirerFaze()->GetSpocteneSily().CelkovaSilaX, 75.0, 1e-6);

  // Leaving brings everything back.
  w.Button(kModeGeometrie)->click();
  EXPECT_EQ(f.CurrentMode(), kModeGeometrie);
  EXPECT_EQ(w.VisibleLayers(), before);
  EXPECT_FALSE(f.LayerVypocet->GetVisible());
  EXPECT_FALSE(f.ToolbarZoomMove->isHidden());
  EXPECT_TRUE(f.MI_Zobrazeni->isEnabled());
  EXPECT_TRUE(f.MI_Zobrazeni->isChecked());
  EXPECT_EQ(f.LayerVypocet->Frame, nullptr);
  border = f.SchemaView->BorderSize();
  EXPECT_EQ((std::vector<double>{border.X1, border.Y1, border.X2, border.Y2}), (std::vector<double>{2, 2, 2, 2}));
}

// The program's canvas stays pixel for pixel as the golden pictures hold it (made with the painter
// drawing every line itself): the profile with its sand layer, then the analysis mode over the
// computed variant.
TEST(ZirerMainWindow, TheCanvasStaysPixelForPixel) {
  // A registry of the test's own: a window placement another test saved would change the view.
  QTemporaryDir dir;
  velt::test::TScopedRegistryDir registry(std::filesystem::path(dir.path().toStdString()) / "registry");
  Window w;
  MessageLog log;
  // The result drawing's own texts at a fixed base, whichever test ran before.
  TlakyzVypocetTextBase = 3200;
  velt::SetReportTextLookup(ilvartest::FormText);
  w.AssignSoil();
  w.Form->resize(1000, 700);
  QApplication::processEvents();
  w.Form->GDEAdmin->ZoomToAll(nullptr);
  w.Form->GDESchema->Refresh();
  QApplication::processEvents();
  velt::test::ExpectGolden("ilvar_canvas_profile", w.Form->SchemaView->grab().toImage());
  w.Button(kModeVypocet)->click();
  ASSERT_TRUE(log.Texts.empty()) << log.Texts.front();
  ASSERT_EQ(w.Form->CurrentMode(), kModeVypocet);
  w.Form->GDESchema->Refresh();
  QApplication::processEvents();
  velt::test::ExpectGolden("ilvar_canvas_analysis", w.Form->SchemaView->grab().toImage());
}

TEST(ZirerMainWindow, TheDesktopKeepsTheLayersSettingsInTheDataFilesOrderAndShowsTheirPages) {
  Window w;
  std::vector<std::string> names;
  for (std::int32_t i = 0; i < w.Form->Desktop->Items.GetCount(); ++i)
    names.push_back(w.Form->Desktop->GetItem(i)->ClassName());
  EXPECT_EQ(names, (std::vector<std::string>{"TNastaveniCommon", "TNastaveniProfil1D", "TNastaveniZirer_TvarKce",
                                             "TNastaveniRiruz", "TNastaveniVoda", "TNastaveniPritizeni",
                                             "TNastaveniZirer_Vypocet"}));
  w.Button(kModeDesktop)->click();
  auto* frame = dynamic_cast<TSubForm_NastaveniKresby*>(w.Form->CurrentFrame());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(w.Form->LayerCommon->Frame, frame);
  QStringList pages;
  for (int i = 1; i < frame->PC_Nastaveni->count(); ++i) pages << frame->PC_Nastaveni->tabText(i);
  EXPECT_EQ(pages, QString::fromUtf8("Profil|Konstrukce|Vuver|Voda|Přitížení|Výpočet").split('|'));
}

std::string ReadBytes(const QString& Name) {
  QFile file(Name);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

TEST(ZirerMainWindow, AQtlFileSavesReopensAndSavesAgainToTheSameBytes) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  w.AssignSoil();
  w.SetFoot(6.0);
  const QString first = dir.filePath(QStringLiteral("a.qtl")), second = dir.filePath(QStringLiteral("b.qtl"));
  ASSERT_TRUE(w.Form->SaveToFile(first.toStdString()));
  EXPECT_FALSE(w.Doc().GetModified());
  ASSERT_TRUE(w.Form->LoadFromFile(first.toStdString()));
  EXPECT_EQ(w.Form->CurrentMode(), kModeProfil);
  ASSERT_EQ(w.Doc().GetTvarKce().GetCount(), 2);
  EXPECT_EQ(w.Doc().GetTvarKce().GetPoint(2).X, 6.0);
  ASSERT_TRUE(w.Form->SaveToFile(second.toStdString()));
  EXPECT_EQ(ReadBytes(first), ReadBytes(second));
  EXPECT_TRUE(log.Texts.empty());
  // The file header names the program's kind: 0x10000003.
  const std::string bytes = ReadBytes(first);
  EXPECT_NE(bytes.find(std::string("\x03\x00\x00\x10", 4)), std::string::npos);
}

TEST(ZirerMainWindow, AnotherProgramsFileIsRefusedAndTheOpenDocumentStays) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  const QString name = dir.filePath(QStringLiteral("x.qst"));
  // A slope-stability file: the same layout with its own kind.
  SaveDataFile(name.toStdString(), {0x10000005, 1, "Daridovuv"}, [&](TStream& Stream) { WriteObject(Stream, &w.Doc(), 0); });
  TZirerBase* before = w.Form->GetDocument();
  EXPECT_FALSE(w.Form->LoadFromFile(name.toStdString()));
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Tento soubor nebyl vytvořen programem Zirer!"});
  EXPECT_EQ(w.Form->GetDocument(), before);
  // A save into a folder that does not exist reports the error and answers false.
  log.Texts.clear();
  const std::string bad = dir.filePath(QStringLiteral("none/y.qtl")).toStdString();
  EXPECT_FALSE(w.Form->SaveToFile(bad));
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Chyba při zápisu do souboru " + bad + "!"});
}

std::size_t FilesIn(const QTemporaryDir& Dir) {
  namespace fs = std::filesystem;
  const fs::path folder = Dir.path().toStdString();
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Storing the document clears its modified mark before the file is complete: a save that fails
// afterwards must put the mark back, or the questions before data are lost would let them go.
TEST(ZirerMainWindow, AFailedSaveKeepsThePreviousFileAndTheModifiedMarkAndNothingGoesOn) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  FileDialogLog dialogs;
  const std::string file = dir.filePath(QStringLiteral("opera.qtl")).toStdString();
  ASSERT_TRUE(w.Form->SaveToFile(file));
  w.Form->SetFileName(file);
  const std::string before = ReadBytes(QString::fromStdString(file));
  TUnwritableSettings unwritable;
  w.Form->Desktop->Add(&unwritable);
  w.Doc().ProjectText = "Opěrná zeď";
  w.Doc().SetModified(true);
  EXPECT_FALSE(w.Form->SaveToFile(file));
  const std::string error = "Chyba při zápisu do souboru " + file + "!";
  EXPECT_EQ(log.Texts, std::vector<std::string>{error});
  EXPECT_TRUE(w.Doc().GetModified());
  EXPECT_TRUE(w.Form->windowTitle().contains(QLatin1Char('*'))) << w.Form->windowTitle().toStdString();
  EXPECT_EQ(ReadBytes(QString::fromStdString(file)), before);
  EXPECT_EQ(FilesIn(dir), 1u);

  // "Yes, save" before closing, a new document or opening another: the save fails, and nothing
  // goes on.
  const std::string question = "Data byla změněna. Uložit [" + file + "]?";
  const std::vector<std::pair<const char*, std::function<bool()>>> commands = {
      {"close", [&] { return w.Form->close(); }},
      {"new", [&] { w.Form->NewExecute(); return false; }},
      {"open", [&] { w.Form->OpenExecute(); return false; }},
  };
  for (const auto& [name, command] : commands) {
    SCOPED_TRACE(name);
    TZirerBase* document = w.Form->GetDocument();
    log.Texts.clear();
    log.Answers = {mrYes};
    EXPECT_FALSE(command());
    ASSERT_EQ(log.Texts.size(), 2u);
    if (std::string(name) == "close")
      EXPECT_EQ(log.Texts[0].rfind("Konec programu ", 0), 0u) << log.Texts[0];
    else
      EXPECT_EQ(log.Texts[0], question);
    EXPECT_EQ(log.Texts[1], error);
    EXPECT_TRUE(w.Form->isVisible());
    EXPECT_EQ(w.Form->GetDocument(), document);
    EXPECT_TRUE(w.Doc().GetModified());
  }
  EXPECT_TRUE(dialogs.Shown.empty());
  w.Form->Desktop->Items.SetCount(w.Form->Desktop->Items.GetCount() - 1);
}

// A file whose document reads but whose last settings chunk is cut short: the desktop settings
// read before the fault are put back, and the open document, its name and the caption stay.
TEST(ZirerMainWindow, AFailedOpenKeepsTheDocumentItsNameAndTheDesktopSettings) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  TNastaveniCommon& common = *w.Form->LayerCommon->Settings;
  common.KrokMeritka = 25;
  const std::string good = dir.filePath(QStringLiteral("dobry.qtl")).toStdString();
  ASSERT_TRUE(w.Form->SaveToFile(good));
  w.Form->SetFileName(good);
  const std::string bytes = ReadBytes(QString::fromStdString(good));
  const std::string cut = dir.filePath(QStringLiteral("useknuty.qtl")).toStdString();
  SaveDataFile(cut, {kZirerFileKind, 1, "Zirer"}, [&](TStream& Stream) {
    Stream.WriteBuffer(bytes.data() + kDataFileHeaderSize, static_cast<std::int64_t>(bytes.size()) - kDataFileHeaderSize - 4);
  });
  common.KrokMeritka = 50;
  w.Doc().SetModified(true);
  TZirerBase* before = w.Form->GetDocument();
  const QString caption = w.Form->windowTitle();
  EXPECT_FALSE(w.Form->LoadFromFile(cut));
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Chyba při čtení souboru!\rChyba čtení: soubor končí předčasně nebo je poškozen."});
  EXPECT_EQ(common.KrokMeritka, 50);
  EXPECT_EQ(w.Form->GetDocument(), before);
  EXPECT_TRUE(w.Doc().GetModified());
  EXPECT_EQ(w.Form->windowTitle(), caption);
  EXPECT_EQ(w.Form->GetFileName(), good);
}

TEST(ZirerMainWindow, ARecentFileReopensFromTheMenuOnceModifiedDataWereAskedAbout) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  FileDialogLog dialogs;
  w.SetFoot(6.0);
  const std::string file = dir.filePath(QStringLiteral("opera.qtl")).toStdString();
  ASSERT_TRUE(w.Form->SaveToFile(file));
  ASSERT_FALSE(w.Form->FileSide->RecentFiles->Files().Items.empty());
  EXPECT_EQ(w.Form->FileSide->RecentFiles->Files().Items.front(), file);
  w.Form->SetDocument(std::make_unique<TZirerBase>());
  w.Doc().SetModified(true);
  const std::string question = "Data byla změněna. Uložit [nepojmenovaný]?";

  // Yes, and the save dialog is cancelled: nothing is opened.
  TZirerBase* before = w.Form->GetDocument();
  log.Answers = {mrYes};
  ASSERT_FALSE(w.Form->FileSide->MI_Soubor_ZnovuOtevrit->actions().isEmpty());
  w.Form->FileSide->MI_Soubor_ZnovuOtevrit->actions().front()->trigger();
  EXPECT_EQ(log.Texts, std::vector<std::string>{question});
  ASSERT_EQ(dialogs.Shown.size(), 1u);
  EXPECT_TRUE(dialogs.Shown[0].Save);
  EXPECT_EQ(w.Form->GetDocument(), before);

  // No: the file opens without saving.
  log.Texts.clear();
  log.Answers = {mrNo};
  w.Form->FileSide->MI_Soubor_ZnovuOtevrit->actions().front()->trigger();
  EXPECT_EQ(log.Texts, std::vector<std::string>{question});
  EXPECT_EQ(w.Form->GetFileName(), file);
  EXPECT_EQ(w.Doc().GetTvarKce().GetPoint(2).X, 6.0);
  EXPECT_FALSE(w.Doc().GetModified());
  ASSERT_FALSE(w.Form->FileSide->MI_Soubor_Slozky->actions().isEmpty());
  EXPECT_TRUE(w.Form->FileSide->MI_Soubor_Slozky->actions().front()->text().endsWith(dir.path()));
}

// The window runs as the dialog of another program while this lives.
class DialogModeRun {
 public:
  DialogModeRun() : driver_(new Driver) {
    driver_->AddRef();
    EXPECT_EQ(driver_->InitializeDialog(), com::S_OK);
  }
  ~DialogModeRun() {
    driver_->FinishDialog();
    // A normal run ends dialog mode.
    driver_->Initialize();
    driver_->Finish();
    driver_->Release();
  }

 private:
  class Driver final : public TAppDlgDriver {
   protected:
    void CreateMainForm() override {}
    void DestroyMainForm() override {}
    bool UseStartupScreen() override { return false; }
  };
  Driver* driver_;
};

TEST(ZirerMainWindow, InDialogModeTheReducedFileMenuSavesACopyAsANewJob) {
  QTemporaryDir dir;
  DialogModeRun run;
  ASSERT_TRUE(DialogMode());
  Window w;
  MessageLog log;
  FileDialogLog dialogs;
  TForm_Main& f = *w.Form;
  EXPECT_TRUE(f.FileSide->MI_SouborDlg->menuAction()->isVisible());
  EXPECT_FALSE(f.FileSide->MI_Soubor->menuAction()->isVisible());
  EXPECT_TRUE(f.BB_OK->isVisible() && f.BB_OK->isEnabled());
  EXPECT_TRUE(f.BB_Storno->isVisible() && f.BB_Storno->isEnabled());
  EXPECT_FALSE(f.windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(f.TW_Buttony->features() & QDockWidget::DockWidgetMovable);
  EXPECT_TRUE(f.TP_Soubory->isHidden());
  EXPECT_TRUE(f.FileSide->RecentFiles->Files().Items.empty());

  // "Uložit jako novou akci...": the file is written, the window keeps its name and caption.
  const QString caption = f.windowTitle();
  const std::string copy = dir.filePath(QStringLiteral("kopie.qtl")).toStdString();
  dialogs.Chosen = {copy};
  f.FileSide->MI_SouborDlg_UlozitJako->trigger();
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
  ASSERT_EQ(dialogs.Shown.size(), 1u);
  EXPECT_EQ(dialogs.Shown[0].FileName, "");
  EXPECT_TRUE(std::filesystem::exists(copy));
  EXPECT_EQ(f.GetFileName(), "");
  EXPECT_EQ(f.windowTitle(), caption);
}

// The output computes every variant into its report; the frame then computes its own again. The
// document is busy with its output meanwhile, also when the output fails.
TEST(ZirerMainWindow, TheTextOutputMarksTheDocumentBusyAndTheFrameShowsItsVariantAgain) {
  Window w;
  MessageLog log;
  w.AssignSoil();
  TZirerFaze& stage = *w.Doc().GetAktZirerFaze();
  w.Button(kModeVypocet)->click();
  auto* frame = dynamic_cast<TSubForm_ZirerVypocet*>(w.Form->CurrentFrame());
  ASSERT_NE(frame, nullptr);
  // A second variant, the pressure at rest, and the first shown.
  frame->BB_Posouzeni_AddClick();
  frame->RB_TlakVKlidu->click();
  frame->SelectVariant(1);
  // phi 30 on the default 5 m face: Ea = 1/2 18 5^2 tan^2 30 = 75 kN/m.
  ASSERT_NEAR(stage.GetSpocteneSily().CelkovaSilaX, 75.0, 1e-6);
  std::vector<bool> busy;
  double shown = 0;
  w.Form->OnShowOutput = [&](report::IReportItem*) {
    busy.push_back(w.Doc().GetOutputBusy());
    shown = stage.GetSpocteneSily().CelkovaSilaX;
  };
  w.Form->TextovyTiskExecute();
  EXPECT_EQ(busy, std::vector<bool>{true});
  EXPECT_GT(shown, 75.0 + 1e-3) << "the stage holds the last variant's forces while the output is shown";
  EXPECT_FALSE(w.Doc().GetOutputBusy());
  EXPECT_NEAR(stage.GetSpocteneSily().CelkovaSilaX, 75.0, 1e-6);

  w.Form->OnShowOutput = [&](report::IReportItem*) { throw Exception("Tisk se nezdařil."); };
  EXPECT_THROW(w.Form->TextovyTiskExecute(), Exception);
  EXPECT_FALSE(w.Doc().GetOutputBusy());
  EXPECT_NEAR(stage.GetSpocteneSily().CelkovaSilaX, 75.0, 1e-6);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

}  // namespace

namespace {

void SetConvertPath(const std::string& Folder) {
  velt::registry::Registry reg(velt::registry::RootKey::LocalMachine);
  ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Velt", true));
  reg.WriteString("QeloConvertPath", Folder);
}

}  // namespace

// Old data: without a converter the open document stays and the message names the converter;
// with our stand-in converter (it copies a hand-made converted file where its input says) the old
// soils, profile, surcharges and structure shape become a new document named after the old file
// with ".qtl", and no temporary file stays. Modified data are asked about before closing.
TEST(ZirerMain, OldDataComeThroughTheConverterIntoANewDocument) {
  namespace fs = std::filesystem;
  QTemporaryDir dir;
  const fs::path root = dir.path().toStdString();
  // The converter folder goes into a registry of this test's own.
  velt::test::TScopedRegistryDir registry(root / "registry");
  const fs::path tmp = root / "tmp";
  fs::create_directories(tmp);
  setenv("TMPDIR", tmp.c_str(), 1);
  const fs::path folder = root / "konvertory";
  fs::create_directories(folder);
  SetConvertPath(folder.string() + "/");
  MessageLog log;
  {
    Window w;
    TZirerBase* before = w.Form->GetDocument();
    const fs::path old = root / "stena.qe3";
    std::ofstream(old) << "old";
    w.Form->OpenAnyFile(old.string());
    ASSERT_EQ(log.Texts.size(), 1u);
    EXPECT_EQ(log.Texts[0].rfind("Import dat: Nebyl nalezen konvertor dat DOS->Windows", 0), 0u) << log.Texts[0];
    EXPECT_NE(log.Texts[0].find("IlvarDos"), std::string::npos);
    EXPECT_EQ(w.Form->GetDocument(), before);

    // The converted file: the header marks soils and profile, surcharges and the structure.
    convtest::ConvertedFile file;
    file.count = 18;
    file.entry(2, ilvartest::HeaderEntry(1, 1, 3))
        .entry(3, convtest::SoilsEntry({{0, 0, "Jil"}, {13, 4, "Pisek"}}))
        .entry(4, convtest::Profile1DEntry({{0, 1}, {2.5, 2}}, 310.5))
        .entry(5, convtest::Surcharges({{"Sklad", 1, 5.0, 0.0, 8.0, 3.0, true, 0.0}}))
        .entry(17, ilvartest::ShapeEntry({{0, 0}, {0.3, 6.0}}));
    const std::string converted = file.write(root / "prevedeny.dat");
    const fs::path script = folder / "IlvarDos";
    std::ofstream(script) << "#!/bin/sh\nread source\nread target\ncp '" << converted
                          << "' \"$target\"\necho 'DOSEXITCODE: 0'\n";
    fs::permissions(script, fs::perms::owner_all);
    log.Texts.clear();
    w.Form->OpenAnyFile(old.string());
    ASSERT_TRUE(log.Texts.empty()) << log.Texts[0];
    EXPECT_NE(w.Form->GetDocument(), before);
    const std::string qtl = (root / "stena.qtl").string();
    EXPECT_EQ(w.Form->GetFileName(), qtl);
    // The imported data are not saved yet.
  EXPECT_NE(w.Form->windowTitle().toStdString().find("[" + qtl), std::string::npos) << w.Form->windowTitle().toStdString();
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp), fs::directory_iterator()), 0);

    // What the old data held: two soils, the profile over them, a surcharge and a face whose foot
    // lies 6 m deep and 0.3 m out.
    TZirerBase& doc = w.Doc();
    ASSERT_EQ(doc.GetZeminy().GetCount(), 2);
    EXPECT_EQ(static_cast<TQLZemina*>(doc.GetZeminy().GetItem(1))->Nazev, "Jil");
    EXPECT_EQ(static_cast<TQLZemina*>(doc.GetZeminy().GetItem(2))->Nazev, "Pisek");
    TZirerFaze& stage = *doc.GetAktZirerFaze();
    ASSERT_EQ(stage.GetRozhrani().GetCount(), 2);
    EXPECT_EQ(stage.GetRozhrani().GetRozhrani(0)->Zemina, doc.GetZeminy().GetItem(1));
    EXPECT_EQ(stage.GetRozhrani().GetRozhrani(1)->Hloubka, 2.5);
    EXPECT_EQ(stage.GetRozhrani().GetRozhrani(1)->Zemina, doc.GetZeminy().GetItem(2));
    EXPECT_EQ(doc.KotaTerenu, 310.5);
    const TQLPritizeniList& surcharges = stage.GetPritizeni();
    ASSERT_EQ(surcharges.GetCount(), 1);
    const auto* surcharge = static_cast<const TQLPritizeni*>(surcharges.GetItem(surcharges.GetBaseIndex()));
    EXPECT_EQ(surcharge->Nazev, "Sklad");
    EXPECT_EQ(surcharge->Velikost, 5.0);
    ASSERT_EQ(doc.GetTvarKce().GetCount(), 2);
    EXPECT_EQ(doc.GetTvarKce().GetPoint(2).X, 6.0);
    EXPECT_EQ(doc.GetTvarKce().GetPoint(2).Y, 0.3);
    EXPECT_EQ(w.Form->FileSide->RecentFiles->Files().Items.front(), old.string());

    // Modified data are asked about before the window closes; Storno keeps it open.
    w.Doc().SetModified(true);
    std::vector<std::string> asked;
    SetMessageBoxAnswerer([&](const TMessageRequest& R) {
      asked.push_back(R.text);
      return static_cast<int>(mrCancel);
    });
    EXPECT_FALSE(w.Form->close());
    SetMessageBoxAnswerer(nullptr);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].rfind("Konec programu ", 0), 0u) << asked[0];
  }
  unsetenv("TMPDIR");
}

// The suite is the home edition unless its settings say otherwise: a new job takes the home
// standard (0) and the home names of the fine-grained soil classes.
TEST(ZirerMainWindow, ANewJobIsOfTheHomeEditionWithoutACountryInTheSettings) {
  Window w;
  velt::test::ExpectHomeEdition(w.Doc());
}

// No input ends the program: every field of every mode takes 1e90, -1e90, 0 and an empty text, the
// window stays and answers, and no failure of the program's own is shown on the way.
TEST(ZirerMainWindow, EveryFieldOfEveryModeTakesWildValuesAndTheWindowRunsOn) {
  Window w;
  MessageLog log;
  w.AssignSoil();
  w.SetFoot(6);
  int fed = 0, dialogs = 0;
  for (std::int32_t mode = 0; mode < w.Form->ModeCount(); ++mode) {
    if (!w.Button(mode)->isEnabled()) continue;
    w.Button(mode)->click();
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
  w.Button(kModeProfil)->click();
  EXPECT_EQ(w.Form->CurrentMode(), kModeProfil);
}
