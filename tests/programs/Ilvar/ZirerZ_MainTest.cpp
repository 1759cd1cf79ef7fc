// The earth-pressure main window: a new document opens in the profile mode, every mode brings its
// frame and layers, an invalid edit keeps its frame, the analysis mode checks the input first and
// then shows its layer alone, and the ".qtl" data file.
#include "ConvertedFileFixture.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "GDETools.h"
#include "IlvarTestSupport.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "QLZ_Prirazeni_1D.h"
#include "QLZ_Pritizeni.h"
#include "QLZ_Profil_1D.h"
#include "QLZ_Zeminy.h"
#include "RCEdits.h"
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
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace velt;
using namespace velt::zirer;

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

// The window as the program shows it: a new document once it is shown.
struct Window {
  Window() {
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
  const TBodRady foot = MakeBodRady(true, 6.0, 0.0);
  w.Doc().GetTvarKce().Clear();
  const TBodRady top = MakeBodRady(true, 0.0, 0.0);
  w.Doc().GetTvarKce().Add(&top);
  w.Doc().GetTvarKce().Add(&foot);
  w.Doc().InvalidateResults();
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

}  // namespace

namespace {

void SetConvertPath(const std::string& Folder) {
  velt::registry::Registry reg(velt::registry::RootKey::LocalMachine);
  ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Velt", true));
  reg.WriteString("QeloConvertPath", Folder);
}

}  // namespace

// Old data: without a converter the open document stays and the message names the converter;
// with our stand-in converter (it copies a converted file with only its header where its input
// says) the old data become a new document named after the old file with ".qtl", and no
// temporary file stays. The modified document is asked about first.
TEST(ZirerMain, OldDataComeThroughTheConverterIntoANewDocument) {
  namespace fs = std::filesystem;
  QTemporaryDir dir;
  const fs::path root = dir.path().toStdString();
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

    Bytes header;
    header.i32(0).i16(0).i32(0).i32(0).i32(0);
    convtest::ConvertedFile file;
    file.count = 17;
    const std::string converted = file.entry(2, header).write(root / "prevedeny.dat");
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
    EXPECT_NE(w.Form->windowTitle().toStdString().find("[" + qtl + "]"), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp), fs::directory_iterator()), 0);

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
