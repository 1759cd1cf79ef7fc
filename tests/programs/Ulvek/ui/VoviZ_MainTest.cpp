// The soil-nailing main window: its fourteen modes and their layers, the three analyses that
// open only on valid input, the "Výpočet" menu, the facing design shown alone, the caption, the
// ".qhr" data file with its ten settings chunks, and old data through a stand-in converter.

// Before any Qt header, whose keyword macros would meet the fixture's names.
#include "RtlMathErrors.h"
#include "VoviConvertedFile.h"
#include "../../../support/ScopedRegistryDir.h"

#include "GDEAdmin.h"
#include "GDESchem.h"
#include "QLZ_Material.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "QLZ_Prirazeni_1D.h"
#include "QLZ_Pritizeni.h"
#include "QLZ_Profil_1D.h"
#include "QLZ_Vypocet_Base.h"
#include "QLZ_Zeminy.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "RCRecent.h"
#include "Registry.h"
#include "TLZ_Nastaveni.h"
#include "TLZ_Riruz.h"
#include "TLZ_SpocteneSily.h"
#include "TLZ_Voda.h"
#include "UlvekWindow.h"
#include "VGLViewD.h"
#include "VoviZ_Dimenzace.h"
#include "VoviZ_Hrebiky.h"
#include "VoviZ_TvarKce.h"
#include "VoviZ_VnitrStab.h"
#include "WRStream.h"

#include <QAction>
#include <QDockWidget>
#include <QFile>
#include <QMenu>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QPointer>
#include <QScreen>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

using namespace velt;
using namespace velt::vovi;
using ulvektest::MessageLog;
using ulvektest::Window;

std::vector<TCustomGDESchemaLayer*> VisibleLayers(TForm_Main& F) {
  std::vector<TCustomGDESchemaLayer*> out;
  TGDESchemaLayers& layers = F.GDESchema->Layers();
  for (std::int32_t i = 0; i < layers.Count(); ++i)
    if (layers.GetLayer(i)->GetVisible()) out.push_back(layers.GetLayer(i));
  std::sort(out.begin(), out.end());
  return out;
}

std::string ReadBytes(const std::string& Name) {
  std::ifstream in(Name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(VoviMainWindow, EveryModeBringsItsFrameAndActivatesItsLayers) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  EXPECT_EQ(f.CurrentMode(), kModeProfil);
  EXPECT_EQ(f.ModeCount(), kModeCount);
  // The edit window holds the widest and the tallest frame of the table.
  EXPECT_EQ(f.FrameWidth, 774);
  EXPECT_EQ(f.FrameHeight, 240);
  w.AssignSoil();
  struct Row {
    std::int32_t Mode;
    std::function<bool(QWidget*)> IsFrame;
    std::vector<TQelLayer*> Active;
  };
  const std::vector<Row> rows = {
      {kModeDesktop, [](QWidget* q) { return dynamic_cast<TSubForm_NastaveniKresby*>(q); }, {}},
      {kModeZeminy, [](QWidget* q) { return dynamic_cast<TSubForm_Zeminy*>(q); }, {}},
      {kModePrirazeni, [](QWidget* q) { return dynamic_cast<TSubForm_Prirazeni1D*>(q); }, {f.LayerPrirazeni, f.LayerProfil}},
      {kModeGeometrie, [](QWidget* q) { return dynamic_cast<TSubForm_Vovi_TvarKce*>(q); }, {f.LayerTvarKce}},
      {kModeMaterial, [](QWidget* q) { return dynamic_cast<TSubForm_Material*>(q); }, {}},
      {kModeHrebiky, [](QWidget* q) { return dynamic_cast<TSubForm_Hrebiky*>(q); }, {f.LayerHrebiky}},
      {kModeRiruz, [](QWidget* q) { return dynamic_cast<TSubForm_Riruz*>(q); }, {f.LayerRiruz}},
      {kModeVoda, [](QWidget* q) { return dynamic_cast<TSubForm_Voda*>(q); }, {f.LayerVoda}},
      {kModePritizeni, [](QWidget* q) { return dynamic_cast<TSubForm_Pritizeni*>(q); }, {f.LayerPritizeni}},
      {kModeNastaveni, [](QWidget* q) { return dynamic_cast<TSubForm_Nastaveni*>(q); }, {}},
      {kModePosouzeni, [](QWidget* q) { return dynamic_cast<TSubForm_Vypocet_Posouzeni*>(q); }, {f.LayerSpocteneSily}},
      {kModeVnitrStab, [](QWidget* q) { return dynamic_cast<TSubForm_VnitrStab*>(q); }, {f.LayerVnitrStab}},
      {kModeDimenzace, [](QWidget* q) { return dynamic_cast<TSubForm_Dimenzace*>(q); }, {f.LayerDimenzace}},
      {kModeProfil, [](QWidget* q) { return dynamic_cast<TSubForm_Profil1D*>(q); }, {f.LayerProfil, f.LayerPrirazeni}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Mode);
    w.Button(row.Mode)->click();
    ASSERT_EQ(f.CurrentMode(), row.Mode);
    EXPECT_TRUE(row.IsFrame(f.CurrentFrame()));
    EXPECT_TRUE(w.Button(row.Mode)->isChecked());
    TGDESchemaLayers& layers = f.GDESchema->Layers();
    for (std::int32_t i = 0; i < layers.Count(); ++i) {
      auto* layer = dynamic_cast<TQelLayer*>(layers.GetLayer(i));
      if (!layer) continue;
      const auto at = std::find(row.Active.begin(), row.Active.end(), layer);
      EXPECT_EQ(layer->Active(), at != row.Active.end()) << "layer " << i;
      EXPECT_EQ(bool(layer->Attributes() & laMouseButton), at == row.Active.begin() && at != row.Active.end())
          << "layer " << i;
    }
  }
  // The frames and their layers know each other while the mode is shown, and only then.
  w.Button(kModeHrebiky)->click();
  EXPECT_EQ(f.LayerHrebiky->Frame, f.CurrentFrame());
  w.Button(kModeVnitrStab)->click();
  EXPECT_EQ(f.LayerHrebiky->Frame, nullptr);
  EXPECT_EQ(f.LayerVnitrStab->Frame, f.CurrentFrame());
  w.Button(kModeGeometrie)->click();
  EXPECT_EQ(f.LayerVnitrStab->Frame, nullptr);
  EXPECT_EQ(f.LayerTvarKce->Frame, f.CurrentFrame());
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

TEST(VoviMainWindow, TheAnalysesRefuseInvalidInputAndKeepTheMode) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  // A new job's layer has no soil.
  std::string expected;
  w.Doc().CheckData(expected);
  ASSERT_FALSE(expected.empty());
  for (std::int32_t mode : {kModePosouzeni, kModeVnitrStab, kModeDimenzace}) {
    SCOPED_TRACE(mode);
    log.Texts.clear();
    w.Button(mode)->click();
    EXPECT_EQ(log.Texts, std::vector<std::string>{expected});
    EXPECT_EQ(f.CurrentMode(), kModeProfil);
    EXPECT_TRUE(w.Button(kModeProfil)->isChecked());
    EXPECT_FALSE(w.Button(mode)->isChecked());
    EXPECT_TRUE(f.SB_Main->currentMessage().isEmpty());
  }
  // The document is left as it was: no record was made.
  EXPECT_EQ(w.Doc().GetAktVoviFaze()->GetVnitrStab().GetCount(), 0);
  EXPECT_EQ(w.Doc().GetAktVoviFaze()->GetDimenzace().GetCount(), 0);
}

TEST(VoviMainWindow, OpeningTheAnalysisMenuSelectsTheVerification) {
  Window w;
  MessageLog log;
  w.AssignSoil();
  ASSERT_NE(w.Form->MI_Vypocet, nullptr);
  EXPECT_EQ(w.Form->MI_Vypocet->title(), QString::fromUtf8("&Výpočet"));
  emit w.Form->MI_Vypocet->aboutToShow();
  EXPECT_EQ(w.Form->CurrentMode(), kModePosouzeni);
  EXPECT_TRUE(w.Button(kModePosouzeni)->isChecked());
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

TEST(VoviMainWindow, TheFacingDesignIsShownAndPrintedAloneWithWideMargins) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  w.AssignSoil();
  std::vector<TXYRect> margins;
  f.OnPrintGraphic = [&](const TXYRect& M) { margins.push_back(M); };
  const std::vector<TCustomGDESchemaLayer*> before = VisibleLayers(f);
  f.GrafickyTiskExecute();
  w.Button(kModeDimenzace)->click();
  ASSERT_EQ(f.CurrentMode(), kModeDimenzace);
  EXPECT_EQ(VisibleLayers(f), std::vector<TCustomGDESchemaLayer*>{f.LayerDimenzace});
  EXPECT_TRUE(f.LayerDimenzace->Attributes() & laPrintable);
  EXPECT_TRUE(f.ToolbarZoomMove->isHidden());
  EXPECT_FALSE(f.MI_Zobrazeni->isEnabled());
  EXPECT_FALSE(f.MI_Zobrazeni->isChecked());
  // The medium label size of a new variant.
  TXYRect border = f.SchemaView->BorderSize();
  EXPECT_EQ((std::vector<double>{border.X1, border.Y1, border.X2, border.Y2}), (std::vector<double>{2, 12, 10, 16}));
  f.GrafickyTiskExecute();
  // A variant was made at once and the layer serves the frame.
  EXPECT_EQ(w.Doc().GetAktVoviFaze()->GetDimenzace().GetCount(), 1);
  EXPECT_EQ(f.LayerDimenzace->GetItemCount(), 5);

  w.Button(kModeHrebiky)->click();
  EXPECT_EQ(VisibleLayers(f), before);
  EXPECT_FALSE(f.ToolbarZoomMove->isHidden());
  EXPECT_TRUE(f.MI_Zobrazeni->isEnabled() && f.MI_Zobrazeni->isChecked());
  EXPECT_EQ(f.LayerDimenzace->GetItemCount(), 0);
  border = f.SchemaView->BorderSize();
  EXPECT_EQ((std::vector<double>{border.X1, border.Y1, border.X2, border.Y2}), (std::vector<double>{2, 2, 2, 2}));
  f.GrafickyTiskExecute();
  ASSERT_EQ(margins.size(), 3u);
  EXPECT_EQ(margins[0].X1, 2);
  EXPECT_EQ((std::vector<double>{margins[1].X1, margins[1].Y1, margins[1].X2, margins[1].Y2}),
            (std::vector<double>{20, 20, 20, 20}));
  EXPECT_EQ(margins[2].Y2, 2);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

TEST(VoviMainWindow, TheCaptionNamesAnUnsavedJobAndMarksItsChanges) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  EXPECT_TRUE(f.windowTitle().endsWith(QString::fromUtf8("[nepojmenovaný]"))) << f.windowTitle().toStdString();
  // The first change: the nails' inclination typed in the nails mode.
  w.Button(kModeHrebiky)->click();
  auto* nails = dynamic_cast<TSubForm_Hrebiky*>(f.CurrentFrame());
  ASSERT_NE(nails, nullptr);
  nails->FE_SklonHrebiku->setText(QStringLiteral("15"));
  nails->FE_SklonHrebiku->OnChangedValue(nails->FE_SklonHrebiku);
  EXPECT_EQ(w.Doc().GetHrebiky().Sklon, 15.0);
  EXPECT_TRUE(f.windowTitle().endsWith(QString::fromUtf8("[nepojmenovaný*]"))) << f.windowTitle().toStdString();
}

TEST(VoviMainWindow, AQhrFileHoldsTenSettingsChunksInOrderAndReopensToTheSameBytes) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  w.AssignSoil();
  w.Doc().GetHrebiky().Sklon = 12.5;
  const std::vector<std::string> names{"TNastaveniCommon",      "TNastaveniProfil1D",    "TNastaveniVovi_TvarKce",
                                       "TNastaveni_Hrebiky",    "TNastaveniRiruz",       "TNastaveniVoda",
                                       "TNastaveniPritizeni",   "TNastaveniSpocteneSily", "TNastaveni_VnitrStab",
                                       "TNastaveniDimenzace"};
  const std::string first = dir.filePath(QStringLiteral("svah.qhr")).toStdString();
  ASSERT_TRUE(f.SaveToFile(first));
  const std::string bytes = ReadBytes(first);
  // The kind 0x1000000B and version 1 after the signature; then the chunks, each class name as a
  // stream string, in the table's order after the document.
  EXPECT_EQ(bytes.find(std::string("\x0B\x00\x00\x10\x01\x00\x00\x00", 8)), 32u);
  std::size_t at = bytes.find("TVoviBase");
  ASSERT_NE(at, std::string::npos);
  for (const std::string& name : names) {
    const std::string lengthAndName = std::string(1, static_cast<char>(name.size())) + std::string(3, '\0') + name;
    const std::size_t next = bytes.find(lengthAndName, at);
    ASSERT_NE(next, std::string::npos) << name;
    at = next;
  }
  // Ten chunks are counted before the first.
  const std::size_t common = bytes.find(std::string(1, 16) + std::string(3, '\0') + "TNastaveniCommon");
  ASSERT_NE(common, std::string::npos);
  EXPECT_EQ(bytes.substr(common - 4, 4), std::string("\x0A\x00\x00\x00", 4));

  f.SetDocument(std::make_unique<TVoviBase>());
  ASSERT_TRUE(f.LoadFromFile(first));
  EXPECT_EQ(w.Doc().GetHrebiky().Sklon, 12.5);
  EXPECT_EQ(w.Doc().GetZeminy().GetCount(), 1);
  const std::string second = dir.filePath(QStringLiteral("znovu.qhr")).toStdString();
  ASSERT_TRUE(f.SaveToFile(second));
  EXPECT_EQ(ReadBytes(second), bytes);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

void SetConvertPath(const std::string& Folder) {
  registry::Registry reg(registry::RootKey::LocalMachine);
  ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Velt", true));
  reg.WriteString("QeloConvertPath", Folder);
}

// Old data through a stand-in converter (it copies a hand-made converted file where its request
// says): the face, rows and records become a new document named after the old file with ".qhr",
// and no temporary file stays.
TEST(VoviMain, OldDataComeThroughTheConverterIntoANewDocument) {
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
    TVoviBase* before = w.Form->GetDocument();
    const fs::path old = root / "svah.Q13";
    std::ofstream(old) << "old";
    w.Form->OpenAnyFile(old.string());
    ASSERT_EQ(log.Texts.size(), 1u);
    EXPECT_EQ(log.Texts[0].rfind("Import dat: Nebyl nalezen konvertor dat DOS->Windows", 0), 0u) << log.Texts[0];
    EXPECT_NE(log.Texts[0].find("UlvekDos"), std::string::npos);
    EXPECT_EQ(w.Form->GetDocument(), before);

    convtest::ConvertedFile file;
    file.count = 42;
    file.entry(2, ulvektest::HeaderEntry(1, -1, 6))
        .entry(3, convtest::SoilsEntry({{0, 0, "Jil"}, {13, 4, "Pisek"}}))
        .entry(4, convtest::Profile1DEntry({{0, 1}, {2.5, 2}}, 310.5))
        .entry(36, ulvektest::FaceEntry({{0.2, -1.0}}))
        .entry(38, ulvektest::NailsEntry({{-1.0, 3.0, -1.8, 1.0, 20.0, 0, 30}, {2.2, 3.0, 3.0, 1.0, 20.0, 0, 30}}, 10))
        .entry(39, ulvektest::InternalEntry(1, 50.0, 1.2, 1.5, 1, false));
    const std::string converted = file.write(root / "prevedeny.dat");
    const fs::path script = folder / "UlvekDos";
    std::ofstream(script) << "#!/bin/sh\nread source\nread target\ncp '" << converted
                          << "' \"$target\"\necho 'DOSEXITCODE: 0'\n";
    fs::permissions(script, fs::perms::owner_all);
    log.Texts.clear();
    w.Form->OpenAnyFile(old.string());
    ASSERT_TRUE(log.Texts.empty()) << log.Texts[0];
    EXPECT_NE(w.Form->GetDocument(), before);
    EXPECT_EQ(w.Form->GetFileName(), (root / "svah.qhr").string());
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp), fs::directory_iterator()), 0);

    TVoviBase& doc = w.Doc();
    ASSERT_EQ(doc.GetZeminy().GetCount(), 2);
    for (std::int32_t i = 1; i <= 2; ++i) {
      EXPECT_EQ(doc.GetZeminy().GetZemina(i)->delta, 0.0);
      EXPECT_EQ(doc.GetZeminy().GetZemina(i)->delta_a, 0.0);
    }
    // The one-point face joined the two default points; depths taken as absolute values.
    const TQLRadaBodu& face = doc.GetGeometrie().GetBody();
    ASSERT_EQ(face.GetCount(), 3);
    EXPECT_EQ(face.GetPoint(2).X, 1.0);
    EXPECT_EQ(face.GetPoint(2).Y, 0.2);
    ASSERT_EQ(doc.GetHrebiky().GetCount(), 2);
    EXPECT_EQ(doc.GetHrebiky().GetVovi(1)->Hloubka, 1.0);
    EXPECT_EQ(doc.GetHrebiky().GetVovi(1)->Etaz, 1.8);
    ASSERT_EQ(doc.GetAktVoviFaze()->GetVnitrStab().GetCount(), 1);
    EXPECT_EQ(doc.GetAktVoviFaze()->GetVnitrStab().GetVnitrStab(1)->TypVypoctu, TVoviVnitrStab::kRovinna);
    EXPECT_NE(w.Form->windowTitle().toStdString().find("svah.qhr"), std::string::npos);
  }
  unsetenv("TMPDIR");
}

}  // namespace

// Last: it brings Qt's keywords, which the fixtures' own names would meet.
#include "FeedFields.h"

namespace {

// No input ends the program: every field of every mode takes 1e90, -1e90, 0 and an empty text, the
// window stays and answers, and no failure of the program's own is shown on the way.
TEST(VoviMainWindow, EveryFieldOfEveryModeTakesWildValuesAndTheWindowRunsOn) {
  Window w;
  MessageLog log;
  w.AssignSoil();
  int fed = 0, dialogs = 0;
  for (std::int32_t mode = 0; mode < w.Form->ModeCount(); ++mode) {
    if (!w.Button(mode)->isEnabled()) continue;
    w.Button(mode)->click();
    QApplication::processEvents();
    fed += velt::test::FeedEveryField(w.Form.get());
    dialogs += velt::test::FeedEveryDialog(w.Form->CurrentFrame());
  }
  EXPECT_GE(fed, 5);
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

}  // namespace

namespace {

using ulvektest::Window;

// A first start (no placement kept from an earlier run) opens the window inside the screen's
// available area, however much smaller than the window's default size the screen is.
TEST(VoviMainWindow, AFirstStartOpensInsideTheScreen) {
  QTemporaryDir dir;
  velt::test::TScopedRegistryDir registry(std::filesystem::path(dir.path().toStdString()) / "registry");
  Window w;
  const QRect area = w.Form->screen()->availableGeometry();
  ASSERT_LT(area.width(), 1100);  // the test screen is smaller than the default window
  EXPECT_TRUE(area.contains(w.Form->frameGeometry()))
      << w.Form->frameGeometry().width() << "x" << w.Form->frameGeometry().height() << " on " << area.width() << "x"
      << area.height();
}

}  // namespace
