// The pile program's main window: its eleven modes and their layers, the analyses that open only
// with a foundation load, which layers each of the two views shows, the caption, and the ".qpi"
// data file.

#include "GDEAdmin.h"
#include "GDESchem.h"
#include "OrdinaryUser.h"
#include "PilotaZ_Geometrie.h"
#include "PilotaZ_SvislaUnos.h"
#include "QLZ_Material.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "QLZ_Prirazeni_1D.h"
#include "QLZ_Profil_1D.h"
#include "QLZ_Zeminy.h"
#include "RCEdits.h"
#include "SEDN_Voda.h"
#include "SEDZ_Voda.h"
#include "SEDZ_Zatizeni.h"
#include "TormelWindow.h"
#include "VGLViewD.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::pilota;
using tormeltest::MessageLog;
using tormeltest::Window;

std::string ReadBytes(const std::string& Name) {
  std::ifstream in(Name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& Name, const std::string& Data) { std::ofstream(Name, std::ios::binary) << Data; }

// The layers a view of the window shows (its client's local attributes keep laVisible).
std::vector<TCustomGDESchemaLayer*> Shown(TForm_Main& F, TGDEClient* Client) {
  std::vector<TCustomGDESchemaLayer*> out;
  TGDESchemaLayers& layers = F.GDESchema->Layers();
  for (std::int32_t i = 0; i < layers.Count(); ++i) {
    TLayerAttributes a = laVisible | laPrintable;
    Client->OnLocalGetLocalAttributes(nullptr, i, a);
    if (a & laVisible) out.push_back(layers.GetLayer(i));
  }
  return out;
}

TEST(PilotaMainWindow, EveryModeBringsItsFrameAndActivatesItsLayers) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  EXPECT_EQ(f.CurrentMode(), kModeProfil);
  EXPECT_EQ(f.ModeCount(), kModeCount);
  EXPECT_EQ(f.FrameWidth, 864);
  EXPECT_EQ(f.FrameHeight, 264);
  w.AssignClay();
  w.AddLoad(1000);
  struct Row {
    std::int32_t Mode;
    std::function<bool(QWidget*)> IsFrame;
    std::vector<TQelLayer*> Active;
  };
  const std::vector<Row> rows = {
      {kModeDesktop, [](QWidget* q) { return dynamic_cast<TSubForm_NastaveniKresby*>(q); }, {}},
      {kModeZeminy, [](QWidget* q) { return dynamic_cast<TSubForm_Zeminy*>(q); }, {}},
      {kModePrirazeni, [](QWidget* q) { return dynamic_cast<TSubForm_Prirazeni1D*>(q); }, {f.LayerPrirazeni, f.LayerProfil}},
      {kModeZatizeni, [](QWidget* q) { return dynamic_cast<TSubForm_SedZatizeni*>(q); }, {f.LayerZatizeni}},
      {kModeGeometrie, [](QWidget* q) { return dynamic_cast<TSubForm_Pilota_Geometrie*>(q); }, {f.LayerGeometrie}},
      {kModeMaterial, [](QWidget* q) { return dynamic_cast<TSubForm_Material*>(q); }, {}},
      {kModeVoda, [](QWidget* q) { return dynamic_cast<TSubForm_SED_Voda*>(q); }, {f.LayerVoda}},
      {kModeSvislaUnos, [](QWidget* q) { return dynamic_cast<TSubForm_SvislaUnos*>(q); }, {f.LayerSvislaUnos}},
      {kModeProfil, [](QWidget* q) { return dynamic_cast<TSubForm_Profil1D*>(q); }, {f.LayerProfil, f.LayerPrirazeni}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Mode);
    w.Button(row.Mode)->click();
    ASSERT_EQ(f.CurrentMode(), row.Mode);
    EXPECT_TRUE(row.IsFrame(f.CurrentFrame()));
    EXPECT_TRUE(w.Button(row.Mode)->isChecked());
    // Every layer draws its full detail in the desktop mode alone.
    EXPECT_EQ(KreslitZadani, row.Mode == kModeDesktop);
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
  w.Button(kModeGeometrie)->click();
  EXPECT_EQ(f.LayerGeometrie->Frame, f.CurrentFrame());
  EXPECT_EQ(f.LayerSvislaUnos->Frame, nullptr);
  EXPECT_EQ(f.LayerSvislaUnosVystup->Frame, nullptr);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

TEST(PilotaMainWindow, AnAnalysisWithoutALoadOpensTheLoadModeInstead) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  w.AssignClay();
  for (std::int32_t mode : {kModeSvislaUnos, kModeVodorUnos, kModeMKP}) {
    SCOPED_TRACE(mode);
    log.Texts.clear();
    w.Button(kModeProfil)->click();
    w.Button(mode)->click();
    EXPECT_EQ(log.Texts, std::vector<std::string>{"Není zadáno žádné zatížení.\nOpravte zadání!"});
    EXPECT_EQ(f.CurrentMode(), kModeZatizeni);
    EXPECT_TRUE(w.Button(kModeZatizeni)->isChecked());
    EXPECT_FALSE(w.Button(mode)->isChecked());
  }
  EXPECT_EQ(w.Stage().GetSvislaUnos().GetCount(), 0);
}

TEST(PilotaMainWindow, AnInvalidVisibleEditKeepsItsFrameAndButton) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  w.Button(kModeGeometrie)->click();
  auto* frame = dynamic_cast<TSubForm_Pilota_Geometrie*>(f.CurrentFrame());
  ASSERT_NE(frame, nullptr);
  // The length may not reach the head's projection (1 m).
  frame->FE_DelkaZivira->setText(QStringLiteral("0.5"));
  w.Button(kModeMaterial)->click();
  EXPECT_EQ(f.CurrentMode(), kModeGeometrie);
  EXPECT_EQ(f.CurrentFrame(), frame);
  EXPECT_TRUE(w.Button(kModeGeometrie)->isChecked());
  EXPECT_FALSE(w.Button(kModeMaterial)->isChecked());
  EXPECT_EQ(w.Doc().GetGeometrie().DelkaZivira, 8.0);
}

// The default pile (L 8, d 1.3, head 1 m above a finished ground 2 m deep) in the one clay: the
// base 1.15 A (gamma D + 1.2 c/2 (pi + 2)) and the shaft pi d c/2 over the layers 2-3, 3-4, 4-5 and
// 5-8.675 m with gamma_R2 1.3, 1.2, 1.1 and 1.0.
TEST(PilotaMainWindow, TheVerticalModeMakesTheFirstRecordAndShowsItBesideTheInput) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  w.AssignClay();
  w.AddLoad(1000);
  w.Doc().SetModified(false);
  w.Button(kModeSvislaUnos)->click();
  ASSERT_EQ(f.CurrentMode(), kModeSvislaUnos);
  auto* frame = dynamic_cast<TSubForm_SvislaUnos*>(f.CurrentFrame());
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(w.Stage().GetSvislaUnos().GetCount(), 1);
  EXPECT_EQ(frame->TC_Posouzeni->count(), 1);
  EXPECT_EQ(frame->TC_Posouzeni->tabText(0), QStringLiteral("[1]"));
  TPilota_SvislaUnos* record = frame->CurrentRecord();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->Koef_k, 1.0);
  EXPECT_EQ(record->TypBet, 0);
  EXPECT_EQ(record->ZatezStav, 0);
  EXPECT_TRUE(w.Doc().GetModified());
  const double pi = std::acos(-1.0);
  const double base = 1.15 * pi * 1.3 * 1.3 / 4 * (20 * 7 + 1.2 * 25 * (pi + 2));
  const double shaft = pi * 1.3 * 25 * (1 / 1.3 + 1 / 1.2 + 1 / 1.1 + 3.675 / 1.0);
  EXPECT_NEAR(record->Uvd, base + shaft, 1e-9 * record->Uvd);
  EXPECT_NEAR(record->Uvd, 1080.81, 0.005);
  // The verdict is in the result layer's lines.
  std::int32_t lines = 0;
  frame->VystupLayer->Lines->GetCount(&lines);
  EXPECT_GT(lines, 0);

  // The input view shows the pile of the analysis alone, the result view its result alone.
  EXPECT_TRUE(f.SchemaViewVysledky->isVisibleTo(&f));
  EXPECT_EQ(Shown(f, f.GDEClient), std::vector<TCustomGDESchemaLayer*>{f.LayerSvislaUnos});
  EXPECT_EQ(Shown(f, f.GDEClientVysledky), std::vector<TCustomGDESchemaLayer*>{f.LayerSvislaUnosVystup});
  EXPECT_EQ(f.LayerSvislaUnos->GetItemCount(), 1);
  EXPECT_EQ(f.LayerSvislaUnosVystup->GetItemCount(), 1);

  // Another mode: the analysis layers go from the input view and the result view is empty.
  w.Button(kModeGeometrie)->click();
  EXPECT_FALSE(f.SchemaViewVysledky->isVisibleTo(&f));
  const auto input = Shown(f, f.GDEClient);
  EXPECT_EQ(std::count(input.begin(), input.end(), f.LayerSvislaUnos), 0);
  EXPECT_EQ(std::count(input.begin(), input.end(), f.LayerGeometrie), 1);
  EXPECT_TRUE(Shown(f, f.GDEClientVysledky).empty());
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

// The print caption of kind 3 names the load the shown record is computed for; the picture copy
// of the vertical mode holds both views one above the other, 160 mm wide.
TEST(PilotaMainWindow, TheVerticalModeNamesItsLoadInThePrintCaptionAndCopiesBothViews) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  w.AssignClay();
  w.AddLoad(1000, "Stálé");
  w.AddLoad(800, "Vítr");
  std::string text = "x";
  EXPECT_EQ(f.GetPrintText(3, 0, &text), com::S_OK);
  EXPECT_EQ(text, "");  // no analysis frame shown
  w.Button(kModeSvislaUnos)->click();
  auto* frame = dynamic_cast<TSubForm_SvislaUnos*>(f.CurrentFrame());
  ASSERT_NE(frame, nullptr);
  TPilota_SvislaUnos* record = frame->CurrentRecord();
  ASSERT_NE(record, nullptr);
  struct Case {
    std::int32_t Reference, Index;
    std::string Expected;
  };
  for (const Case& c : {Case{0, 0, "Výpočet proveden s automatickým výběrem nejnepříznivějších ZS."},
                        Case{2, 0, "Výpočet proveden pro zatěžovací stav číslo 2.(Vítr)"},
                        Case{1, 0, "Výpočet proveden pro zatěžovací stav číslo 1.(Stálé)"},
                        Case{1, 1, ""}, Case{-1, 0, ""}}) {
    record->ZatezStav = c.Reference;
    EXPECT_EQ(f.GetPrintText(3, c.Index, &text), com::S_OK);
    EXPECT_EQ(text, c.Expected) << c.Reference << " " << c.Index;
  }
  EXPECT_EQ(f.GetPrintText(2, 0, &text), com::S_OK);
  EXPECT_EQ(text, "");
  EXPECT_EQ(f.GetPrintText(3, 0, nullptr), com::E_POINTER);

  const auto copied = [&] {
    QGuiApplication::clipboard()->clear();
    f.CopyImageExecute();
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    const QString svg = mime ? QString::fromUtf8(mime->data(QStringLiteral("image/svg+xml"))) : QString();
    static const QRegularExpression size(QStringLiteral(R"re(<svg[^>]*\swidth="([^"]*)"[^>]*\sheight="([^"]*)")re"));
    const QRegularExpressionMatch m = size.match(svg);
    return std::make_pair(m.captured(1).chopped(2).toDouble(), m.captured(2).chopped(2).toDouble());
  };
  // 160 mm wide, each view by its own proportions; all shrunk alike past 240 mm of height.
  const auto expected = [](std::vector<QWidget*> Views) {
    double h = 0;
    for (QWidget* v : Views) h += 160.0 * v->height() / v->width();
    const double f = h > 240 ? 240 / h : 1.0;
    return std::make_pair(160 * f, h * f);
  };
  const auto both = copied();
  const auto want = expected({f.SchemaView, f.SchemaViewVysledky});
  EXPECT_NEAR(both.first, want.first, 0.02);
  EXPECT_NEAR(both.second, want.second, 0.03);
  w.Button(kModeGeometrie)->click();
  const auto input = copied();
  const auto alone = expected({f.SchemaView});
  EXPECT_NEAR(input.first, alone.first, 0.02);
  EXPECT_NEAR(input.second, alone.second, 0.03);
  EXPECT_NE(input.second, both.second);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

// How many pixels of the view's picture have the colour (0x00BBGGRR).
int PixelsOf(QWidget* View, TColor Colour) {
  const QImage image = View->grab().toImage();
  const QRgb want = qRgb(Colour & 0xFF, (Colour >> 8) & 0xFF, (Colour >> 16) & 0xFF);
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF)) ++n;
  return n;
}

TEST(PilotaMainWindow, TheVerdictIsDrawnInItsColours) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  f.resize(1200, 800);
  w.AssignClay();
  // 1000 kN is carried (U_vd 1080.81 kN), 2000 kN is not.
  w.AddLoad(1000);
  w.Button(kModeSvislaUnos)->click();
  QApplication::processEvents();
  EXPECT_GT(PixelsOf(f.SchemaViewVysledky, ColorTextVystupuGreen), 20);
  EXPECT_EQ(PixelsOf(f.SchemaViewVysledky, ColorTextVystupuRed), 0);
  w.Stage().GetZatizeni().GetItem(w.Stage().GetZatizeni().GetBaseIndex())->N = 2000;
  dynamic_cast<TSubForm_SvislaUnos*>(f.CurrentFrame())->Recompute();
  QApplication::processEvents();
  EXPECT_GT(PixelsOf(f.SchemaViewVysledky, ColorTextVystupuRed), 20);
  EXPECT_EQ(PixelsOf(f.SchemaViewVysledky, ColorTextVystupuGreen), 0);
}

TEST(PilotaMainWindow, TheCaptionNamesAnUnsavedJobAndMarksItsChanges) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  EXPECT_TRUE(f.windowTitle().endsWith(QString::fromUtf8("[nepojmenovaný]"))) << f.windowTitle().toStdString();
  w.Button(kModeGeometrie)->click();
  auto* frame = dynamic_cast<TSubForm_Pilota_Geometrie*>(f.CurrentFrame());
  ASSERT_NE(frame, nullptr);
  frame->FE_hz->setText(QStringLiteral("3"));
  frame->FE_hz->OnChangedValue(frame->FE_hz);
  EXPECT_EQ(w.Doc().GetGeometrie().hz, 3.0);
  EXPECT_TRUE(f.windowTitle().endsWith(QString::fromUtf8("[nepojmenovaný*]"))) << f.windowTitle().toStdString();
}

TEST(PilotaMainWindow, AQpiFileHoldsItsSettingsChunksInOrderAndReopensToTheSameBytes) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  w.AssignClay();
  w.Doc().GetGeometrie().DelkaZivira = 12.5;
  const std::string first = dir.filePath(QStringLiteral("zivira.qpi")).toStdString();
  ASSERT_TRUE(f.SaveToFile(first));
  const std::string bytes = ReadBytes(first);
  // The kind 0x10000009 and version 1 after the signature.
  EXPECT_EQ(bytes.find(std::string("\x09\x00\x00\x10\x01\x00\x00\x00", 8)), 32u);
  std::size_t at = bytes.find("TPilotaBase");
  ASSERT_NE(at, std::string::npos);
  for (const std::string name : {"TNastaveniCommon", "TNastaveniProfil1D", "TNastaveniPilota_Geometrie",
                                 "TNastaveniSED_Voda", "TNastaveniPilota_SvislaUnos", "TNastaveniPilota_SvislaUnos"}) {
    const std::string lengthAndName = std::string(1, static_cast<char>(name.size())) + std::string(3, '\0') + name;
    const std::size_t next = bytes.find(lengthAndName, at + 1);
    ASSERT_NE(next, std::string::npos) << name;
    at = next;
  }
  f.SetDocument(std::make_unique<TPilotaBase>());
  ASSERT_TRUE(f.LoadFromFile(first));
  EXPECT_EQ(w.Doc().GetGeometrie().DelkaZivira, 12.5);
  const std::string second = dir.filePath(QStringLiteral("znovu.qpi")).toStdString();
  ASSERT_TRUE(f.SaveToFile(second));
  EXPECT_EQ(ReadBytes(second), bytes);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

TEST(PilotaMainWindow, AFileThatCannotBeTakenKeepsTheDocument) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  const std::string good = dir.filePath(QStringLiteral("dobry.qpi")).toStdString();
  ASSERT_TRUE(f.SaveToFile(good));
  const std::string bytes = ReadBytes(good);
  auto patched = [&](std::size_t At, char Value) {
    std::string b = bytes;
    b[At] = Value;
    return b;
  };
  struct Case {
    const char* Name;
    std::string Data;
    std::string Message;
  };
  // The header: signature (28 bytes), int32 0, kind at 32, version at 36, checksum at 40.
  const Case cases[] = {
      {"jiny.qpi", patched(32, 0x0B), "Tento soubor nebyl vytvořen programem Pilota!"},
      {"novejsi.qpi", patched(36, 0x02), "Data novější verze programu "},
      // Version 0 is taken and read with 10-byte reals, which this file's doubles are not.
      {"stary.qpi", patched(36, 0x00), ""},
  };
  w.Doc().SetModified(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string file = dir.filePath(QString::fromUtf8(c.Name)).toStdString();
    WriteBytes(file, c.Data);
    TPilotaBase* before = f.GetDocument();
    const QString caption = f.windowTitle();
    log.Texts.clear();
    EXPECT_FALSE(f.LoadFromFile(file));
    ASSERT_EQ(log.Texts.size(), 1u);
    if (c.Message.empty())
      EXPECT_EQ(log.Texts[0].find("Data novější verze"), std::string::npos) << log.Texts[0];
    else
      EXPECT_EQ(log.Texts[0].rfind(c.Message, 0), 0u) << log.Texts[0];
    EXPECT_EQ(f.GetDocument(), before);
    EXPECT_TRUE(w.Doc().GetModified());
    EXPECT_EQ(f.windowTitle(), caption);
  }
}

TEST(PilotaMainWindow, AFailedSaveLeavesTheOldFileAsItWas) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  const fs::path folder = fs::path(dir.path().toStdString()) / "jen_cteni";
  fs::create_directories(folder);
  fs::permissions(dir.path().toStdString(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  const std::string file = (folder / "zivira.qpi").string();
  ASSERT_TRUE(f.SaveToFile(file));
  const std::string before = ReadBytes(file);
  w.Doc().GetGeometrie().DelkaZivira = 20;
  w.Doc().SetModified(true);
  fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
  bool saved = true;
  {
    velt::test::TOrdinaryUser user;
    saved = f.SaveToFile(file);
  }
  fs::permissions(folder, fs::perms::owner_all);
  EXPECT_FALSE(saved);
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Chyba při zápisu do souboru " + file + "!"});
  EXPECT_EQ(ReadBytes(file), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  EXPECT_TRUE(w.Doc().GetModified());
}

}  // namespace
