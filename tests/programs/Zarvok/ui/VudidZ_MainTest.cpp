// The spread-footing program's main window: its modes and their layers, the analyses that open
// only with a suitable load, the modes a circular footing has not, which layers the section and
// the plan show, the frame of the active view, the caption and the ".qpa" data file.

#include "GDEAdmin.h"
#include "GDESchem.h"
#include "GraphicsTestUtil.h"
#include "OldReals.h"
#include "QLZ_Material.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "QLZ_Prirazeni_1D.h"
#include "QLZ_Profil_1D.h"
#include "QLZ_Zeminy.h"
#include "SEDN_Voda.h"
#include "SEDZ_Voda.h"
#include "SEDZ_Zatizeni.h"
#include "VGLViewD.h"
#include "VudidN_SterkPolstar.h"
#include "VudidZ_Dlg_HelpGeom.h"
#include "VudidZ_Geometrie.h"
#include "VudidZ_1MS.h"
#include "VudidZ_2MS.h"
#include "VudidZ_Dimenzace.h"
#include "VudidZ_Pritizeni.h"
#include "VudidZ_SterkPolstar.h"
#include "Vudid_MainLayer.h"
#include "FClasses.h"
#include "WRStream.h"
#include "ZarvokWindow.h"
#include "../../WindowOutputCheck.h"
#include <QDockWidget>
#include <QScrollArea>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QRegularExpression>
#include <QGroupBox>
#include <QPushButton>
#include <QSplitter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>

namespace {

using namespace velt;
using namespace velt::footing;
using zarvoktest::MessageLog;
using zarvoktest::Window;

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
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<TCustomGDESchemaLayer*> Sorted(std::vector<TCustomGDESchemaLayer*> Layers) {
  std::sort(Layers.begin(), Layers.end());
  return Layers;
}

TEST(VudidMainWindow, EveryModeBringsItsFrameAndActivatesItsLayers) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  EXPECT_EQ(f.CurrentMode(), kModeProfil);
  EXPECT_EQ(f.ModeCount(), kModeCount);
  EXPECT_EQ(f.FrameWidth, 816);
  EXPECT_EQ(f.FrameHeight, 260);
  w.AssignSand();
  struct Row {
    std::int32_t Mode;
    std::function<bool(QWidget*)> IsFrame;
    std::vector<TQelLayer*> Active;
    bool BothTakeClicks = false;
  };
  const std::vector<Row> rows = {
      {kModeDesktop, [](QWidget* q) { return dynamic_cast<TSubForm_NastaveniKresby*>(q); }, {}},
      {kModeZeminy, [](QWidget* q) { return dynamic_cast<TSubForm_Zeminy*>(q); }, {}},
      {kModePrirazeni, [](QWidget* q) { return dynamic_cast<TSubForm_Prirazeni1D*>(q); }, {f.LayerPrirazeni, f.LayerProfil}},
      {kModeZatizeni, [](QWidget* q) { return dynamic_cast<TSubForm_SedZatizeni*>(q); }, {f.LayerZatizeni}},
      {kModeGeometrie, [](QWidget* q) { return dynamic_cast<TSubForm_Vudid_Geometrie*>(q); },
       {f.LayerGeometriePudorys, f.LayerGeometrieRez}, true},
      {kModeSterkPolstar, [](QWidget* q) { return dynamic_cast<TSubForm_Vudid_SterkPolstar*>(q); },
       {f.LayerPolstarPudorys, f.LayerPolstarRez}, true},
      {kModeMaterial, [](QWidget* q) { return dynamic_cast<TSubForm_Material*>(q); }, {}},
      {kModeVoda, [](QWidget* q) { return dynamic_cast<TSubForm_SED_Voda*>(q); }, {f.LayerVoda}},
      {kModeProfil, [](QWidget* q) { return dynamic_cast<TSubForm_Profil1D*>(q); }, {f.LayerProfil, f.LayerPrirazeni}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.Mode);
    w.Button(row.Mode)->click();
    ASSERT_EQ(f.CurrentMode(), row.Mode);
    EXPECT_TRUE(row.IsFrame(f.CurrentFrame()));
    EXPECT_TRUE(w.Button(row.Mode)->isChecked());
    EXPECT_EQ(KreslitZadani, row.Mode == kModeDesktop);
    TGDESchemaLayers& layers = f.GDESchema->Layers();
    for (std::int32_t i = 0; i < layers.Count(); ++i) {
      auto* layer = dynamic_cast<TQelLayer*>(layers.GetLayer(i));
      if (!layer || layer == f.LayerCommon) continue;
      const auto at = std::find(row.Active.begin(), row.Active.end(), layer);
      const bool active = at != row.Active.end();
      EXPECT_EQ(layer->Active(), active) << layer->ClassName();
      EXPECT_EQ(bool(layer->Attributes() & laMouseButton), active && (row.BothTakeClicks || at == row.Active.begin()))
          << layer->ClassName();
    }
  }
  // The cushion's frame is known to both its layers while its mode is shown, and only then.
  w.Button(kModeSterkPolstar)->click();
  EXPECT_EQ(f.LayerPolstarPudorys->Frame, f.CurrentFrame());
  EXPECT_EQ(f.LayerPolstarRez->Frame, f.CurrentFrame());
  w.Button(kModeVoda)->click();
  EXPECT_EQ(f.LayerPolstarPudorys->Frame, nullptr);
  EXPECT_EQ(f.LayerPolstarRez->Frame, nullptr);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

TEST(VudidMainWindow, AnAnalysisWithoutItsKindOfLoadOpensTheLoadModeInstead) {
  struct Case {
    std::int32_t Mode;
    std::vector<bool> Loads;  // design (true) or service loads in the stage
    std::string Message;
  };
  const Case cases[] = {
      {kMode1MS, {false}, "Není zadáno zatížení pro výpočet 1. MS.\nOpravte zadání!"},
      {kMode2MS, {true}, "Není zadáno zatížení pro výpočet 2. MS.\nOpravte zadání!"},
      {kModeDimenzace, {}, "Není zadáno zatížení pro dimenzaci.\nOpravte zadání!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Mode);
    Window w;
    MessageLog log;
    w.AssignSand();
    for (bool design : c.Loads) w.AddLoad(500, design);
    w.Button(c.Mode)->click();
    EXPECT_EQ(log.Texts, std::vector<std::string>{c.Message});
    EXPECT_EQ(w.Form->CurrentMode(), kModeZatizeni);
    EXPECT_FALSE(w.Button(c.Mode)->isChecked());
  }
  // With its load the mode opens on input that passes the check, and not on input that fails it.
  Window w;
  MessageLog log;
  w.AddLoad(500, true);
  w.Button(kMode1MS)->click();
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(w.Form->CurrentMode(), kModeProfil);
  log.Texts.clear();
  w.AssignSand();
  w.Button(kMode1MS)->click();
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
  EXPECT_EQ(w.Form->CurrentMode(), kMode1MS);
}

TEST(VudidMainWindow, ACircularFootingHasNoDesignAndNoSurchargeMode) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  auto enabled = [&](std::int32_t Mode) {
    const bool button = w.Button(Mode)->isEnabled();
    EXPECT_EQ(f.ModeItems[Mode]->isEnabled(), button) << Mode;
    return button;
  };
  for (std::int32_t type = 1; type <= 7; ++type) {
    SCOPED_TRACE(type);
    w.Geo().TypVudid = type;
    f.UpdateTypeActions();
    EXPECT_EQ(enabled(kModeDimenzace), type <= 5);
    EXPECT_EQ(enabled(kModePritizeni), type <= 5);
    EXPECT_TRUE(enabled(kMode1MS));
  }
  // A circular footing read from a file comes with the modes off.
  w.Geo().TypVudid = 6;
  QTemporaryDir dir;
  const std::string name = dir.filePath(QStringLiteral("kruh.qpa")).toStdString();
  ASSERT_TRUE(f.SaveToFile(name));
  w.Geo().TypVudid = 1;
  f.UpdateTypeActions();
  ASSERT_TRUE(f.LoadFromFile(name));
  EXPECT_FALSE(enabled(kModeDimenzace));
  EXPECT_FALSE(enabled(kModePritizeni));
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

// Which layers each view shows: the section the profile, the footing's section, the cushion's
// section, the water and its frame; the plan the loads, the footing's and the cushion's plan, the
// surcharges and its frame; an analysis mode the common layer (the loads on the plan, except in the design).
TEST(VudidMainWindow, EachViewShowsItsLayersAndTheDesignHidesThePlan) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  w.AssignSand();
  w.AddLoad(500, true);
  w.AddLoad(400, false);
  const auto section = Sorted({f.LayerCommon, f.LayerProfil, f.LayerPrirazeni, f.LayerGeometrieRez, f.LayerPolstarRez,
                               f.LayerVoda, f.LayerMainRez});
  const auto plan =
      Sorted({f.LayerCommon, f.LayerZatizeni, f.LayerGeometriePudorys, f.LayerPolstarPudorys, f.LayerPritizeni,
              f.LayerMainPudorys});
  for (std::int32_t mode : {kModeProfil, kModeZatizeni, kModeGeometrie, kModeSterkPolstar, kModeVoda, kModeDesktop}) {
    SCOPED_TRACE(mode);
    w.Button(mode)->click();
    EXPECT_EQ(Shown(f, f.GDEClientRez), section);
    EXPECT_EQ(Shown(f, f.GDEClientPudorys), plan);
    EXPECT_TRUE(f.SchemaViewPudorys->isVisibleTo(&f));
  }
  for (std::int32_t mode : {kMode1MS, kMode2MS}) {
    SCOPED_TRACE(mode);
    w.Button(mode)->click();
    ASSERT_EQ(f.CurrentMode(), mode);
    // Each analysis draws its footing in the section and its brief report in the plan.
    if (mode == kMode1MS) {
      EXPECT_EQ(Shown(f, f.GDEClientRez), Sorted({f.LayerCommon, f.Layer1MS}));
      EXPECT_EQ(Shown(f, f.GDEClientPudorys), Sorted({f.LayerCommon, f.LayerZatizeni, f.Layer1MSVystup}));
    } else {
      EXPECT_EQ(Shown(f, f.GDEClientRez), Sorted({f.LayerCommon, f.Layer2MS}));
      EXPECT_EQ(Shown(f, f.GDEClientPudorys), Sorted({f.LayerCommon, f.LayerZatizeni, f.Layer2MSVystup}));
    }
    EXPECT_TRUE(f.SchemaViewPudorys->isVisibleTo(&f));
  }
  f.SchemaViewPudorysClick();
  w.Button(kModeDimenzace)->click();
  ASSERT_EQ(f.CurrentMode(), kModeDimenzace);
  EXPECT_FALSE(f.SchemaViewPudorys->isVisibleTo(&f));
  EXPECT_EQ(f.GDEAdmin->ActiveClient(), f.GDEClientRez);
  EXPECT_EQ(Shown(f, f.GDEClientRez), Sorted({f.LayerCommon, f.LayerDimenzace}));
  EXPECT_TRUE(Shown(f, f.GDEClientPudorys).empty());
  w.Button(kModeGeometrie)->click();
  EXPECT_TRUE(f.SchemaViewPudorys->isVisibleTo(&f));
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

// A world that notes the rectangles drawn, in world coordinates.
class TRectangleWorld : public TWorld {
 public:
  using TWorld::TWorld;
  void Rectangle(std::uint8_t Flags, const TWorldRect& R, bool Hit) override {
    Rectangles.push_back(R.World);
    TWorld::Rectangle(Flags, R, Hit);
  }
  std::vector<TXYRect> Rectangles;
};

// How many pixels of a column of the view's picture have the colour (0x00BBGGRR).
int ColumnPixelsOf(QWidget* View, int X, TColor Colour) {
  const QImage image = View->grab().toImage();
  const QRgb want = qRgb(Colour & 0xFF, (Colour >> 8) & 0xFF, (Colour >> 16) & 0xFF);
  int n = 0;
  for (int y = 0; y < image.height(); ++y) n += (image.pixel(X, y) & 0xFFFFFF) == (want & 0xFFFFFF);
  return n;
}

TEST(VudidMainWindow, TheActiveViewCarriesTheFrameInTheColourAgainstItsPaper) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  f.resize(1200, 800);
  QApplication::processEvents();
  EXPECT_TRUE(f.LayerMainRez->ActiveView);
  EXPECT_FALSE(f.LayerMainPudorys->ActiveView);
  const auto framed = [&](TSchemaView* View, TColor Colour) {
    // Most of the view's left edge is the frame's.
    return ColumnPixelsOf(View, 1, Colour) > View->height() * 3 / 4;
  };
  const TColor dark = BarvaPozadi;
  ASSERT_NE(dark, TColor(0xFFFFFF));
  EXPECT_TRUE(framed(f.SchemaViewRez, 0xFFFFFF));
  EXPECT_FALSE(framed(f.SchemaViewPudorys, 0xFFFFFF));
  f.SchemaViewPudorysClick();
  QApplication::processEvents();
  EXPECT_EQ(f.GDEAdmin->ActiveClient(), f.GDEClientPudorys);
  EXPECT_FALSE(f.LayerMainRez->ActiveView);
  EXPECT_TRUE(framed(f.SchemaViewPudorys, 0xFFFFFF));
  EXPECT_FALSE(framed(f.SchemaViewRez, 0xFFFFFF));
  // On a white paper the frame is black.
  BarvaPozadi = 0xFFFFFF;
  ApplyPaperColor({f.SchemaViewRez, f.SchemaViewPudorys}, f.GDESchema);
  f.GDESchema->InvalidateAll();
  QApplication::processEvents();
  EXPECT_TRUE(framed(f.SchemaViewPudorys, 0x000000));
  EXPECT_FALSE(framed(f.SchemaViewRez, 0x000000));
  BarvaPozadi = dark;
  // A print or a picture never shows it; the screen does, along the whole drawing area.
  for (std::int32_t tag : {0, 1, 2, 3}) {
    test::ImageWorldOf<TRectangleWorld> sheet(200, 200, 254, 254, tag);
    sheet.PixelMapping();
    f.LayerMainPudorys->ItemDraw(sheet.world.get(), 0, sheet.world->GetWorldRect());
    ASSERT_EQ(sheet.world->Rectangles.size(), tag == 0 ? 1u : 0u) << tag;
    if (tag == 0) {
      const TXYRect r = sheet.world->Rectangles[0];
      const TXYRect area = sheet.world->GetDrawWorldRect();
      EXPECT_DOUBLE_EQ(r.X1, area.X1);
      EXPECT_DOUBLE_EQ(r.Y1, area.Y1);
      EXPECT_DOUBLE_EQ(r.X2, area.X2);
      EXPECT_DOUBLE_EQ(r.Y2, area.Y2);
    }
  }
  // The frame does not count toward the drawing's extent.
  EXPECT_FALSE(f.LayerMainRez->Attributes() & laAutoGetExtent);
  EXPECT_FALSE(f.LayerMainPudorys->Attributes() & laAutoGetExtent);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

// The picture copy holds both views side by side, and the section alone in the design mode: 160 mm
// wide, as high as the views' proportions make it.
TEST(VudidMainWindow, ThePictureCopyHoldsBothViewsExceptInTheDesignMode) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  f.resize(1200, 800);
  QApplication::processEvents();
  w.AssignSand();
  w.AddLoad(500, true);
  const auto copied = [&] {
    QGuiApplication::clipboard()->clear();
    f.CopyImageExecute();
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    const QString svg = mime ? QString::fromUtf8(mime->data(QStringLiteral("image/svg+xml"))) : QString();
    static const QRegularExpression size(QStringLiteral(R"re(<svg[^>]*\swidth="([^"]*)"[^>]*\sheight="([^"]*)")re"));
    const QRegularExpressionMatch m = size.match(svg);
    return std::make_pair(m.captured(1).chopped(2).toDouble(), m.captured(2).chopped(2).toDouble());
  };
  const auto both = copied();
  const double sideBySide = 160.0 * f.SchemaViewRez->height() / (f.SchemaViewRez->width() + f.SchemaViewPudorys->width());
  EXPECT_NEAR(both.first, 160, 0.02);
  EXPECT_NEAR(both.second, sideBySide, 0.5);
  w.Button(kModeDimenzace)->click();
  ASSERT_EQ(f.CurrentMode(), kModeDimenzace);
  QApplication::processEvents();
  const auto alone = copied();
  EXPECT_NEAR(alone.first, 160, 0.02);
  EXPECT_NEAR(alone.second, 160.0 * f.SchemaViewRez->height() / f.SchemaViewRez->width(), 0.5);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

TEST(VudidMainWindow, TheGeometryHelpShowsAllSevenTypes) {
  TVudidBase doc;
  TVudid_Dlg_HelpGeom dialog;
  dialog.Document = &doc;
  const char* titles[7] = {"Centrická patka",          "Excentrická patka",          "Základový pas",
                           "Kruhová patka",            "Centrická patka stupňovitá", "Excentrická patka stupňovitá",
                           "Kruhová patka stupňovitá"};
  for (int i = 0; i < 7; ++i) {
    ASSERT_NE(dialog.GB_Typy[i], nullptr);
    EXPECT_EQ(dialog.GB_Typy[i]->title(), QString::fromUtf8(titles[i]));
    // Each picture is drawn on its black background.
    const QImage image = dialog.GB_Typy[i]->grab().toImage();
    EXPECT_FALSE(image.isNull());
  }
  EXPECT_EQ(dialog.BB_Zavri->text(), QString::fromUtf8("&Zavři"));
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    dialog.grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/zarvok_napoveda.png"));
}

TEST(VudidMainWindow, ACommandLineFileOpensAtStartAndAMissingOneStartsUnnamed) {
  QTemporaryDir dir;
  const std::string name = dir.filePath(QStringLiteral("patka.qpa")).toStdString();
  {
    Window w;
    MessageLog log;
    EXPECT_TRUE(w.Form->windowTitle().endsWith(QString::fromUtf8("[nepojmenovaný]")))
        << w.Form->windowTitle().toStdString();
    w.Geo().hz = 3.25;
    // Named after its file, as a save under that name names it.
    w.Doc().JobName = "patka";
    ASSERT_TRUE(w.Form->SaveToFile(name));
  }
  {
    Window w({"Zarvok", name});
    MessageLog log;
    EXPECT_EQ(w.Geo().hz, 3.25);
    EXPECT_TRUE(w.Form->windowTitle().endsWith(QString::fromStdString("[" + name + "]")))
        << w.Form->windowTitle().toStdString();
  }
  {
    Window w({"Zarvok", dir.filePath(QStringLiteral("chybi.qpa")).toStdString()});
    MessageLog log;
    EXPECT_EQ(w.Geo().hz, TVudidGeometrie().hz);
    EXPECT_TRUE(w.Form->windowTitle().endsWith(QString::fromUtf8("[nepojmenovaný]")));
  }
}

// Settings that write a part of their chunk and then fail, as a full disk would.
class TFailingNastaveni : public TNastaveniVudid_SterkPolstar {
 public:
  void SaveSettings(TStream& Stream) const override {
    WriteInteger(Stream, 0);
    throw EStreamError("disk full");
  }
};

TEST(VudidMainWindow, AQpaFileHoldsItsChunksAndAFailedSaveKeepsThePreviousFile) {
  QTemporaryDir dir;
  TFailingNastaveni failing;
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  w.Geo().hz = 2.75;
  const std::string name = dir.filePath(QStringLiteral("patka.qpa")).toStdString();
  ASSERT_TRUE(f.SaveToFile(name));
  const std::string bytes = ReadBytes(name);
  // The kind 0x10000008 and version 1 after the signature.
  EXPECT_EQ(bytes.find(std::string("\x08\x00\x00\x10\x01\x00\x00\x00", 8)), 32u);
  std::size_t at = bytes.find("TVudidBase");
  ASSERT_NE(at, std::string::npos);
  for (const std::string chunk : {"TNastaveniCommon", "TNastaveniProfil1D", "TNastaveniVudid_Geometrie",
                                  "TNastaveniVudid_Geometrie", "TNastaveniVudid_SterkPolstar",
                                  "TNastaveniVudid_SterkPolstar", "TNastaveniVudid_Pritizeni", "TNastaveniSED_Voda",
                                  "TNastaveniVudid_1MS", "TNastaveniVudid_2MS", "TNastaveniVudid_Dimenzace"}) {
    const std::string lengthAndName = std::string(1, static_cast<char>(chunk.size())) + std::string(3, '\0') + chunk;
    const std::size_t next = bytes.find(lengthAndName, at + 1);
    ASSERT_NE(next, std::string::npos) << chunk;
    at = next;
  }
  // Saved again after a change, failing half way: the first file stays byte for byte.
  w.Geo().hz = 4.5;
  w.Doc().SetModified(true);
  f.Desktop->Add(&failing);
  EXPECT_FALSE(f.SaveToFile(name));
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts[0], "Chyba při zápisu do souboru " + name + "!");
  EXPECT_EQ(ReadBytes(name), bytes);
  EXPECT_TRUE(w.Doc().GetModified());
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path().toStdString()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(VudidMainWindow, AFileThatCannotBeTakenKeepsTheDocumentAndTheRealsSwitch) {
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  const std::string good = dir.filePath(QStringLiteral("dobry.qpa")).toStdString();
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
  const Case cases[] = {
      {"jiny.qpa", patched(32, 0x09), "Tento soubor nebyl vytvořen programem Vudid!"},
      {"novejsi.qpa", patched(36, 0x02), "Data novější verze programu "},
      // Version 0 is read with 10-byte reals, which this file's doubles are not.
      {"stary.qpa", patched(36, 0x00), ""},
  };
  w.Doc().SetModified(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string file = dir.filePath(QString::fromUtf8(c.Name)).toStdString();
    WriteBytes(file, c.Data);
    TVudidBase* before = f.GetDocument();
    log.Texts.clear();
    EXPECT_FALSE(f.LoadFromFile(file));
    ASSERT_EQ(log.Texts.size(), 1u);
    if (!c.Message.empty()) EXPECT_EQ(log.Texts[0].rfind(c.Message, 0), 0u) << log.Texts[0];
    EXPECT_EQ(f.GetDocument(), before);
    EXPECT_TRUE(w.Doc().GetModified());
    EXPECT_TRUE(RealsAreDoubles);
  }
}

// A file of header version 0 holds its reals as 10-byte extended values: the job reads from them
// and, saved again, gives the document's bytes of a file saved now.
TEST(VudidMainWindow, AVersionZeroFileReadsTheJobFromExtendedReals) {
  using velt::test::Extended;
  // 2.75 = 1.375 * 2^1: mantissa 0xB000000000000000, exponent 16383 + 1 = 0x4000.
  EXPECT_EQ(Extended(2.75), std::string("\x00\x00\x00\x00\x00\x00\x00\xB0\x00\x40", 10));
  QTemporaryDir dir;
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  w.AssignSand();
  w.Geo().hz = 3.25;  // the plan sizes follow from the overhangs, the depth stands alone
  w.AddLoad(850.25, true);
  const std::string v1 = dir.filePath(QStringLiteral("nova.qpa")).toStdString();
  ASSERT_TRUE(f.SaveToFile(v1));
  const std::string bytes = ReadBytes(v1);
  // The document follows the 44 bytes of the header.
  velt::test::TOldRealsRecorder recorder(bytes.substr(44));
  RealsAreDoubles = false;
  std::unique_ptr<TVudidBase> check;
  try {
    check = velt::ReadObjectAs<TVudidBase>(recorder, 0);
  } catch (...) {
    RealsAreDoubles = true;
    throw;
  }
  RealsAreDoubles = true;
  ASSERT_TRUE(check);
  const std::string document = bytes.substr(44, static_cast<std::size_t>(recorder.Position));
  const std::string old = recorder.Record;
  ASSERT_GT(old.size(), document.size());
  EXPECT_NE(old.find(Extended(3.25)), std::string::npos);
  EXPECT_NE(old.find(Extended(850.25)), std::string::npos);
  EXPECT_EQ(old.find(std::string("\x00\x00\x00\x00\x00\x00\x0A\x40", 8)), std::string::npos);  // 3.25 as a double
  const std::string v0 = dir.filePath(QStringLiteral("stara.qpa")).toStdString();
  SaveDataFile(v0, {kVudidFileKind, 0, kVudidAppName}, [&](TStream& S) {
    S.WriteBuffer(old.data(), static_cast<std::int64_t>(old.size()));
    WriteInteger(S, 0);  // no settings chunks
  });
  ASSERT_EQ(ReadBytes(v0).substr(36, 4), std::string(4, '\0'));
  f.SetDocument(std::make_unique<TVudidBase>());
  ASSERT_TRUE(f.LoadFromFile(v0)) << (log.Texts.empty() ? "" : log.Texts.front());
  EXPECT_TRUE(RealsAreDoubles);
  EXPECT_EQ(w.Geo().hz, 3.25);
  const TSedZatizeni& read = *w.Stage().GetZatizeni().GetItem(w.Stage().GetZatizeni().GetBaseIndex());
  EXPECT_EQ(read.N, 850.25);
  EXPECT_TRUE(read.Vypoctove);
  const std::string again = dir.filePath(QStringLiteral("znovu.qpa")).toStdString();
  ASSERT_TRUE(f.SaveToFile(again));
  EXPECT_EQ(ReadBytes(again).substr(44, document.size()), document);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

}  // namespace

namespace {

// The rich job's first limit state at 1024 x 768: the load's inclination arrow and its label
// " Delta = ...°", the axes and the overall dimensions stand beyond the outlines on paper sizes;
// the view takes them in (the label stood cut by the canvas's top edge, the footing's width by its
// bottom edge), and no text lies over another; the mode list shows all its buttons.
TEST(VudidMainWindow, TheFirstLimitStateShowsItsTextsAndEveryModeButtonWholeOnASmallScreen) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  f.resize(1024, 768);
  ASSERT_TRUE(f.LoadFromFile(VELT_SOURCE_DIR "/tests/programs/Zarvok/data/rich.qpa"));
  w.Button(kMode1MS)->click();
  velt::test::AfterTheWindowsTicks(f);
  const std::vector<velt::test::TDrawnText> shown = velt::test::TextsDrawn(f, *f.SchemaView);
  EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                          [](const velt::test::TDrawnText& T) { return T.Text.starts_with(" Delta = "); }));
  EXPECT_EQ(velt::test::TextsCutByTheEdges(shown, f.SchemaView->size()), "");
  EXPECT_EQ(velt::test::TextsRunTogether(shown, 1), "");
  // The mode list beside the drawing shows every mode's button whole, "2. MS" and "Dimenzace"
  // under "1. MS" too: the frame scrolls in the edit window rather than grow it.
  auto* panel = qobject_cast<QScrollArea*>(f.ModeDocks.front()->widget());
  ASSERT_NE(panel, nullptr);
  for (std::int32_t m = 0; m < f.ModeCount(); ++m) {
    QToolButton* b = f.ModeButtons[static_cast<std::size_t>(m)];
    EXPECT_TRUE(panel->viewport()->rect().contains(QRect(b->mapTo(panel->viewport(), QPoint(0, 0)), b->size())))
        << b->text().toStdString();
  }
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

}  // namespace

namespace {

// A footing of 0.5 x 2.0 m under a 0.4 m column at 1024 x 768, typed into the geometry's fields
// of the rich job: in its plan the parts of the narrow side (0.050, 0.40, 0.050) do not fit side
// by side and stand in rows above one another, the overall 0.50 above them. The plan's fit takes
// in every row, after each entry as after opening the job: the top row's 0.40 stood cut by the
// canvas's top edge and the overall 0.50 was not shown.
TEST(VudidMainWindow, ANarrowFootingsPlanShowsItsStackedDimensionsWholeOnASmallScreen) {
  QTemporaryDir dir;
  const std::string job = dir.filePath(QStringLiteral("uzky.qpa")).toStdString();
  const auto plan = [](TForm_Main& F, const std::string& Step, std::vector<const char*> Values) {
    SCOPED_TRACE(Step);
    velt::test::AfterTheWindowsTicks(F);
    const std::vector<velt::test::TDrawnText> texts = velt::test::TextsDrawn(F, *F.SchemaViewPudorys);
    std::string all;
    for (const velt::test::TDrawnText& t : texts) all += "\"" + t.Text + "\" ";
    for (const char* value : Values)
      EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                              [&](const velt::test::TDrawnText& T) { return T.Text.find(value) != std::string::npos; }))
          << value << " in " << all;
    EXPECT_EQ(velt::test::TextsCutByTheEdges(texts, F.SchemaViewPudorys->size()), "") << all;
    EXPECT_EQ(velt::test::TextsRunTogether(texts, 1), "") << all;
  };
  {
    Window w;
    MessageLog log;
    TForm_Main& f = *w.Form;
    f.resize(1024, 768);
    ASSERT_TRUE(f.LoadFromFile(VELT_SOURCE_DIR "/tests/programs/Zarvok/data/rich.qpa"));
    w.Button(kModeGeometrie)->click();
    auto* frame = dynamic_cast<TSubForm_Vudid_Geometrie*>(f.CurrentFrame());
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(w.Geo().cx, 0.4);
    const auto enter = [&](TFloatEdit* Edit, double Value) {
      Edit->SetValue(Value);
      Edit->OnChangedValue(Edit);
    };
    // 0.05 + 0.40 + 0.05 = 0.50 across (the column kept, the overhangs shared alike), then
    // 0.80 + 0.40 + 0.80 = 2.00 along; the rich job's 0.60 + 0.40 + 0.60 = 1.60 before.
    enter(frame->FE_x, 0.5);
    plan(f, "x typed", {"0.050", "0.40", "0.50", "0.600", "1.60"});
    enter(frame->FE_y, 2.0);
    plan(f, "y typed", {"0.050", "0.40", "0.50", "0.800", "2.00"});
    EXPECT_NEAR(w.Geo().ax, 0.05, 1e-12);
    EXPECT_NEAR(w.Geo().ay, 0.8, 1e-12);
    ASSERT_TRUE(f.SaveToFile(job));
    EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
  }
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  f.resize(1024, 768);
  ASSERT_TRUE(f.LoadFromFile(job));
  w.Button(kModeGeometrie)->click();
  plan(f, "opened", {"0.050", "0.40", "0.50", "0.800", "2.00"});
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

}  // namespace
