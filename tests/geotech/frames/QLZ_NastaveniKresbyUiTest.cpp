// The layer base, the drawing-settings frame in the test host, and a data file with its desktop.
#include "FrameHost.h"

#include "../../framework/ByteFixture.h"
#include "QLZ_GrSupp.h"
#include "RCEdits.h"
#include "WRStream.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace velt {
namespace {

using test::TFrameHost;

// A layer's settings object that remembers the schemes it was reset to.
class TNastaveniProbe : public TQelNastaveni {
  VELT_CLASS(TNastaveniProbe)
  TNastaveniProbe() { Reset(1); }
  using TQelNastaveni::Reset;
  // The constructor calls this override, not the base version, because the object is already a
  // TNastaveniProbe when its constructor body runs. Each probe therefore starts with Schemes equal
  // to {1}, and a later reset to 2 makes it {1, 2}.
  void Reset(std::int32_t Scheme) override { Schemes.push_back(Scheme); }
  void SaveSettings(TStream& Stream) const override {
    // The version goes out before the value, and LoadSettings reads in that same order. A field
    // added to one method must be added to the other at the same place. Schemes is not stored, so
    // loading leaves the record of resets alone.
    WriteVersion(Stream, 0);
    WriteInteger(Stream, Value);
  }
  void LoadSettings(TStream& Stream) override {
    ::ReadVersion(Stream, 0, ClassName());
    Value = ReadInteger(Stream);
  }
  std::vector<std::int32_t> Schemes;
  std::int32_t Value = 0;
};
VELT_DEFINE_CLASS(TNastaveniProbe, TQelNastaveni)

std::string InternalErrorOf(const std::function<void()>& F) {
  // Returns the message of the exception F throws, or an empty string when F returns normally, so
  // a comparison with an expected message also fails when nothing was thrown. Exceptions of other
  // types pass through to the test runner.
  try {
    F();
  } catch (const EVeltException& e) {
    return e.what();
  }
  return {};
}

TEST(QelLayer, IsDrawnOverTheFourPairsActiveAndNot) {
  TFrameHost host;
  auto* layer = static_cast<TQelLayer*>(host.Schema.Layers().AddLayer(TQelLayer::StaticClass()));
  struct Case {
    TDrawFlags flags;
    bool inactive, active;
  };
  // The expected values amount to: drawn if Always is set, or if WhenActive is set and the layer
  // is active. The pair {false, true} is the only one where the two states differ.
  const Case cases[] = {
      {{false, false}, false, false},
      {{false, true}, false, true},
      {{true, false}, true, true},
      {{true, true}, true, true},
  };
  for (const Case& c : cases) {
    // The state is set explicitly before each check, so a case does not depend on how the previous
    // one left the layer.
    layer->SetActive(false);
    EXPECT_EQ(layer->IsDrawn(c.flags), c.inactive) << c.flags.Always << c.flags.WhenActive;
    layer->SetActive(true);
    EXPECT_EQ(layer->IsDrawn(c.flags), c.active) << c.flags.Always << c.flags.WhenActive;
  }
}

TEST(QelLayer, TakesTheDefaultDimensionStyle) {
  TFrameHost host;
  auto* layer = static_cast<TQelLayer*>(host.Schema.Layers().AddLayer(TQelLayer::StaticClass()));
  const TKotovaniAttrRec& a = layer->Dimension()->Attr;
  EXPECT_EQ(a.Font.Height, UnitsValue(unMM, 4.0));
  EXPECT_EQ(a.Font.Charset, 238);
  EXPECT_EQ(a.Font.Color, 0x00FFFF);
  EXPECT_EQ(a.Color, 0xFFFF00);
  EXPECT_EQ(a.DistText, UnitsValue(unMM, 0.75));
  EXPECT_EQ(a.Distance, UnitsValue(unMM, 4.8));
  EXPECT_EQ(a.Space, UnitsValue(unMM, 1.6));
  EXPECT_EQ(a.Over, UnitsValue(unMM, 1.2));
  EXPECT_TRUE(a.TrimText);
  EXPECT_EQ(a.TextDir, tdHorizontal);
  EXPECT_EQ(a.DimDir, ddAligned);
  EXPECT_EQ(a.MarkLine, kMarkLineBoth);
  EXPECT_EQ(a.TextLoc, tlBetween);
  // The text format has to match as well as the single attributes, so the layer's own style is
  // compared with the format made from the shared default.
  EXPECT_EQ(layer->GetDimensionFormat(0, 0), TQelLayer::DefaultKotovani().AttrFormat());
}

// The main window's steps: the mode's layers on top, the first topmost and taking the mouse,
// every other geotechnical layer inactive, KreslitZadani as the mode asks; a frame that refuses
// keeps its mode.
TEST(FrameHost, ModeSwitchActivatesTheModesLayers) {
  TFrameHost host;
  auto* a = static_cast<TQelLayer*>(host.Schema.Layers().AddLayer(TQelLayer::StaticClass()));
  auto* b = static_cast<TQelLayer*>(host.Schema.Layers().AddLayer(TQelLayer::StaticClass()));
  auto* c = static_cast<TQelLayer*>(host.Schema.Layers().AddLayer(TQelLayer::StaticClass()));
  // A minimal frame: it records the document it is given, and its leave flag lets the test decide
  // whether the host may switch away.
  struct Frame : QWidget, TQelFrame {
    using QWidget::QWidget;
    void SetDocument(TQLBase* D) override { document = D; }
    bool CanLeave() override { return leave; }
    TQLBase* document = nullptr;
    bool leave = true;
  };
  Frame* shown = nullptr;
  test::TInputMode mode;
  mode.Layers = {a, b};
  // The factory runs inside SelectMode, so shown stays null until then. The ASSERT on the next
  // line ends the test before a failed switch could lead to a null dereference.
  mode.CreateFrame = [&](QWidget* Parent) { return shown = new Frame(Parent); };
  ASSERT_TRUE(host.SelectMode(mode));
  EXPECT_EQ(shown->document, host.Document.get());
  EXPECT_FALSE(shown->isHidden());
  // The topmost layer has the highest index, so the order of mode.Layers is reversed in the list:
  // with a count of 4, a would be at index 3 and b at index 2.
  const std::int32_t n = host.Schema.Layers().Count();
  EXPECT_EQ(host.Schema.Layers().GetLayer(n - 1), a);
  EXPECT_EQ(host.Schema.Layers().GetLayer(n - 2), b);
  EXPECT_TRUE(a->Active() && b->Active());
  EXPECT_FALSE(c->Active() || host.Common->Active());
  // Both layers are active, but only the first carries the laMouseButton bit, so activity alone
  // does not decide which one takes clicks.
  EXPECT_TRUE(a->Attributes() & laMouseButton);
  EXPECT_FALSE(b->Attributes() & laMouseButton);
  EXPECT_FALSE(KreslitZadani);

  shown->leave = false;
  EXPECT_FALSE(host.SelectSettingsMode(9));
  EXPECT_TRUE(a->Active());
  shown->leave = true;
  ASSERT_TRUE(host.SelectSettingsMode(9));
  EXPECT_TRUE(KreslitZadani);
  EXPECT_TRUE(host.Common->Active());
  EXPECT_FALSE(a->Active());
  EXPECT_EQ(host.Common->Frame, host.Frame);
  // The flag lives outside the host, so it is put back by hand to keep the settings mode from
  // showing through in later tests.
  KreslitZadani = false;
}

TEST(NastaveniKresby, KindsWithoutAProgramAreInternalErrors) {
  // The values include 0 and 28, direct neighbours of 1 and 27, which the layout test below
  // accepts, as well as a negative number.
  for (int kind : {0, 6, 13, 23, 24, 28, -1}) {
    TSubForm_NastaveniKresby frame;
    EXPECT_EQ(InternalErrorOf([&] { frame.Setup(nullptr, nullptr, nullptr, kind); }),
              "Interní chyba: QLZ_NastaveniKresby (1)")
        << kind;
  }
}

TEST(NastaveniKresby, LayoutsByProgramKind) {
  struct Case {
    int kind;
    bool stretch, exaggeration, scale, texts, labels = false;
  };
  const Case cases[] = {
      {1, true, false, false, false},  {4, true, false, false, true}, {20, true, false, false, true},
      {9, false, true, true, false},   {17, false, true, true, false}, {16, false, false, false, false, true},
      {27, false, true, false, false},
  };
  for (const Case& c : cases) {
    TSubForm_NastaveniKresby f;
    f.Setup(nullptr, nullptr, nullptr, c.kind);
    // The frame is never shown here, so isVisible() would be false for every control. isHidden()
    // tells apart the controls that were hidden explicitly.
    EXPECT_EQ(!f.SE_KonstantaRoztazeni->isHidden(), c.stretch) << c.kind;
    EXPECT_EQ(!f.FE_NasobitelVysky->isHidden(), c.exaggeration) << c.kind;
    EXPECT_EQ(!f.FE_KrokMeritka->isHidden(), c.scale) << c.kind;
    EXPECT_EQ(!f.BB_BarvaSrovRovina->isHidden(), c.scale) << c.kind;
    EXPECT_EQ(!f.GB_BarvaVystupu->isHidden(), c.texts) << c.kind;
    EXPECT_EQ(!f.BB_BarvaPopisu->isHidden(), c.labels) << c.kind;
    if (c.labels) EXPECT_EQ(f.L_BarvaPopisu->y(), 93);
    if (c.exaggeration) {
      EXPECT_EQ(f.L_NasobitelVysky->y(), 93) << c.kind;
      EXPECT_EQ(f.FE_NasobitelVysky->y(), 90) << c.kind;
    }
  }
  TSubForm_NastaveniKresby f;
  f.Setup(nullptr, nullptr, nullptr, 9);
  const std::pair<QWidget*, QWidget*> rows[] = {
      {f.L_KrokMeritka, f.FE_KrokMeritka}, {f.L_DeleniMeritka, f.IE_DeleniMeritka}, {f.L_SrovRovina, f.FE_SrovRovina}};
  // Rows are 24 apart and continue from the exaggeration label at 93: 93 + 24 = 117, then 141 and
  // 165. Each edit sits 3 above its label, giving 114, 138 and 162.
  const int tops[] = {117, 141, 165};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rows[i].first->y(), tops[i]);
    EXPECT_EQ(rows[i].second->y(), tops[i] - 3);
  }
}

// The terrain's label colour lives in its common settings: the frame shows it and hands it back.
TEST(NastaveniKresby, TheTerrainsLabelColourGoesThroughItsCommonSettings) {
  TNastaveniCommon::UseTerrainLayout(true);
  {
    TNastaveniCommon common;
    velt::SetCommonSettings(&common);
    common.BarvaPopisu = 0x0000FF;
    TSubForm_NastaveniKresby frame;
    frame.Setup(nullptr, nullptr, nullptr, 16);
    // Clearing the field after Setup proves that StoreControls writes the colour held by the
    // frame; otherwise the old value could pass the check.
    common.BarvaPopisu = 0;
    frame.StoreControls();
    EXPECT_EQ(common.BarvaPopisu, 0x0000FF);
    // The shared pointer refers to a local object, so it is cleared before the block ends and
    // common is destroyed.
    velt::SetCommonSettings(nullptr);
  }
  TNastaveniCommon::UseTerrainLayout(false);
}

TEST(NastaveniKresby, StandardSchemeTwoGivesAWhiteBackgroundToEveryLayer) {
  TFrameHost host;
  TNastaveniProbe first, second;
  host.Desktop.Add(&first);
  host.Desktop.Add(&second);
  ASSERT_TRUE(host.SelectSettingsMode(12));
  auto* frame = static_cast<TSubForm_NastaveniKresby*>(host.Frame);
  // A value other than the scheme's 10.0, so that the check after the click can see the reset
  // happen.
  host.Common->Settings->KrokMeritka = 40;
  // Writing the setting directly does not mark the document, so the modified flag checked below
  // has to come from the click.
  ASSERT_FALSE(host.Document->GetModified());
  frame->BB_StandardBarev_2->click();
  EXPECT_EQ(BarvaPozadi, 0xFFFFFF);
  EXPECT_EQ(host.View.GetPaperColor(), 0xFFFFFF);
  // The default style and the layer's own style are checked separately, since new layers start
  // from the first while an existing layer draws with its own.
  EXPECT_EQ(TQelLayer::DefaultKotovani().Attr.ColorTextBgr, 0xFFFFFF);
  EXPECT_EQ(host.Common->Dimension()->Attr.ColorTextBgr, 0xFFFFFF);
  EXPECT_EQ(first.Schemes, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(second.Schemes, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(host.Common->Settings->BarvaMeritka, 0xFF0000);
  EXPECT_EQ(host.Common->Settings->KrokMeritka, 10.0);
  EXPECT_EQ(frame->BB_BarvaPozadi->property("Tag").toInt(), 0xFFFFFF);
  EXPECT_TRUE(host.Document->GetModified());
  frame->BB_StandardBarev_1->click();
  EXPECT_EQ(BarvaPozadi, 0x000000);
  EXPECT_EQ(host.View.GetPaperColor(), 0x000000);
}

// Controls go back into the settings and the common layer draws its note only for kind 9.
TEST(NastaveniKresby, ControlsStoreIntoTheSettings) {
  TFrameHost host;
  ASSERT_TRUE(host.SelectSettingsMode(9));
  auto* f = static_cast<TSubForm_NastaveniKresby*>(host.Frame);
  EXPECT_EQ(host.Common->GetItemCount(), 1);
  f->FE_NasobitelVysky->setText("2.5");
  // The handler is called directly after the text is set, and it is the step that carries the
  // typed value into the settings.
  f->FE_NasobitelVyskyChangedValue();
  EXPECT_EQ(HeightExaggeration(), 2.5);
  EXPECT_EQ(NasobitelVysky(), 2.5);
  f->CB_KreslitSrovRovina->setChecked(true);
  EXPECT_EQ(host.Common->Settings->KreslitSrovRovina, (TDrawFlags{true, false}));
  f->FE_SrovRovina->setText("-12.25");
  // This handler is named after the scale step but also stores the comparison level typed just
  // above, as the -12.25 check shows.
  f->FE_KrokMeritkaChangedValue();
  EXPECT_EQ(host.Common->Settings->SrovRovina, -12.25);
  EXPECT_TRUE(host.Document->GetModified());
  host.Common->Settings->Reset(1);

  ASSERT_TRUE(host.SelectSettingsMode(1));
  EXPECT_EQ(host.Common->GetItemCount(), 0);
  // The frame is fetched from the host again after the switch; f belongs to the previous mode and
  // is not used any more.
  auto* g = static_cast<TSubForm_NastaveniKresby*>(host.Frame);
  g->SE_KonstantaRoztazeni->setValue(20);
  EXPECT_EQ(KonstantaRoztazeni, 20);
  host.Common->Settings->Reset(1);
}

// The slope-stability program shows the exaggeration in the corner of its drawing while the
// settings are shown; at 1.0 there is nothing to say.
TEST(NastaveniKresby, TheCommonLayerWritesTheExaggerationNote) {
  TFrameHost host;
  // The program fills the note's font; white on the black paper.
  SharedTextFont(kNoteFont) = MakeTextFont("DejaVu Sans", 238, 0, UnitsValue(unMM, 4.0), UnitsValue(unMM, 0), 0xFFFFFF);
  host.Window.show();
  ASSERT_TRUE(host.SelectSettingsMode(9));
  // Refresh and Flush come first so the image holds the finished drawing. copy() makes a deep
  // copy, so later redraws cannot change a picture kept for comparison.
  auto shot = [&] {
    host.Client.Refresh();
    host.View.Buffer().Flush();
    return host.View.Buffer().ScreenImage().copy();
  };
  const QImage plain = shot();
  SetHeightExaggeration(2.5);
  const QImage noted = shot();
  EXPECT_NE(plain, noted);
  SetHeightExaggeration(1.0);
  EXPECT_EQ(shot(), plain);
}

// What a user sees of the frame of the slope-stability program; the picture is left in the build
// folder to be looked at.
TEST(NastaveniKresby, ScreenshotOfTheHostShowsTheGlobalPage) {
  TFrameHost host;
  SharedTextFont(kNoteFont) = MakeTextFont("DejaVu Sans", 238, 0, UnitsValue(unMM, 4.0), UnitsValue(unMM, 0), 0xFFFFFF);
  // The exaggeration is set before the mode is selected, because the frame fills its edit on
  // opening; 2.0 appears there with two decimals as "2.00".
  SetHeightExaggeration(2.0);
  ASSERT_TRUE(host.SelectSettingsMode(9));
  host.Window.show();
  auto* f = static_cast<TSubForm_NastaveniKresby*>(host.Frame);
  EXPECT_EQ(f->FE_NasobitelVysky->text(), "2.00");
  EXPECT_EQ(f->PC_Nastaveni->tabText(0), QString::fromUtf8("Globální"));
  EXPECT_EQ(f->PC_Nastaveni->currentWidget(), f->TS_Globalni);
  const QImage shot = host.Window.grab().toImage();
  EXPECT_FALSE(shot.isNull());
  shot.save(QStringLiteral(VELT_BIN_DIR "/../nastaveni_kresby_9.png"));
  SetHeightExaggeration(1.0);
}

// A data file holds the document and then the desktop; what was read is written back unchanged.
TEST(NastaveniDesktop, ADataFileSavesReopensAndSavesTheSameBytes) {
  TFrameHost host;
  TNastaveniProbe probe;
  host.Desktop.Add(&probe);
  probe.Value = 41;
  host.Common->Settings->KrokMeritka = 12.5;
  BarvaPozadi = 0x203040;
  const TDataFileKind kind{0x7001, 1, "Test"};
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "qelframe_datafile";
  std::filesystem::create_directories(dir);
  const std::string first = (dir / "a.dat").string(), second = (dir / "b.dat").string();
  // The document is written before the desktop, and the loading callback below reads them in the
  // same order. Changing one side alone would make the reader take one object's bytes for the
  // other's.
  auto save = [&](const std::string& Name) {
    SaveDataFile(Name, kind, [&](TStream& S) {
      WriteObject(S, host.Document.get(), 0);
      host.Desktop.Store(S);
    });
  };
  save(first);
  // The probe and the common settings are changed after saving, so 41 and 12.5 can only come back
  // from the file.
  probe.Value = 0;
  host.Common->Settings->Reset(1);
  OpenDataFile(first, kind, [&](TStream& S, std::int32_t) {
    host.SetDocument(ReadObjectAs<test::THostDocument>(S, 0));
    host.Desktop.LoadFromStream(S);
  });
  EXPECT_EQ(probe.Value, 41);
  EXPECT_EQ(host.Common->Settings->KrokMeritka, 12.5);
  EXPECT_EQ(BarvaPozadi, 0x203040);
  save(second);
  auto bytes = [](const std::string& Name) {
    // Binary mode prevents newline translation, and the vectors compare length as well as content.
    // The stream closes when the lambda returns, before the folder is removed.
    std::ifstream in(Name, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(bytes(first), bytes(second));
  std::filesystem::remove_all(dir);
  host.Common->Settings->Reset(1);
}

}  // namespace
}  // namespace velt
