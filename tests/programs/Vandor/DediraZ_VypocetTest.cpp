// The beam window's result drawing: the stacking of the bands, the diagrams' scale and
// exaggeration, the labels of an envelope's two sides, the reactions' texts and the colours on the
// canvas.

#include "DediraTestWindow.h"

#include "DediraZ_NastaveniVypocet.h"
#include "DediraZ_Vypocet.h"
#include "DediraZ_GrSupp.h"
#include "GraphicsTestUtil.h"
#include "QL_NumSupp.h"
#include "QL_Units.h"
#include "FConst.h"
#include "VGLViewD.h"
#include "WindowOutputCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QGuiApplication>
#include <QScreen>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace velt;
using namespace velt::dedira;
using dediratest::Window;
using K = TDediraNastaveniKresby;

// A world that keeps every text written.
class TextWorld : public TWorld {
 public:
  using TWorld::TWorld;
  void Text(const TWorldPt& P, const std::string& S, bool Hit) override {
    texts.push_back(S);
    TWorld::Text(P, S, Hit);
  }
  bool Wrote(const std::string& S) const { return std::find(texts.begin(), texts.end(), S) != texts.end(); }
  std::vector<std::string> texts;
};

// The unit objects of a running program, created for the window's life.
struct Units {
  Units() { QLUnitsInit(); }
  ~Units() {
    QLUnitsExit();
    CompareTolerance = tolerance;
  }
  double tolerance = CompareTolerance;
};

// The window's document as a 10 m beam of the default segment on C1 = 10, C2 = 0 with a force
// of 100 kN at 5 m beside its self-weight, one combination of both, computed.
struct ResultWindow : Units, Window {
  ResultWindow() {
    TDediraBase& d = Doc();
    TDediraReakcePodl& s = d.GetReakcePodl();
    s.C1 = TQLRadaBodu::CreateAtHeight(-1000, 1000, 10);
    s.C2 = TQLRadaBodu::CreateAtHeight(-1000, 1000, 0);
    s.Deleni = 100;
    s.VylouceniTahu = false;
    d.GeometryChanged();
    for (const std::int32_t druh : {TDediraZatStav::kVlastniTiha, TDediraZatStav::kSilovy}) {
      auto zs = std::make_unique<TDediraZatStav>();
      zs->Druh = druh;
      const std::int32_t p = d.AddLoadCase(std::move(zs));
      d.CopyLoadCaseEntry(*d.GetZatStavy().GetZatStav(d.GetZatStavy().GetBaseIndex() + p),
                          *d.GetZatStavEntries().GetZatStav(d.GetZatStavEntries().GetBaseIndex() + p));
    }
    d.UpdateSelfWeight();
    TDediraZatStav& force = *d.GetZatStavy().GetZatStav(d.GetZatStavy().GetBaseIndex() + 1);
    auto f = std::make_unique<TDediraPritizeni>();
    f->X = 5;
    f->Hodnota1 = 100;
    force.GetZatizeni().Add(std::unique_ptr<TVeltObject>(std::move(f)));
    auto* k = new TFKombinaceBase(&d.GetKombinace());
    k->Number = 1;
    k->Name = "Celkem";
    d.GetKombinace().AddKombinace(k);
    for (std::int32_t i = 0; i < 2; ++i) k->AddTerm(d.GetZatStavEntries().GetZatStav(d.GetZatStavEntries().GetBaseIndex() + i), 1.0);
    d.InvalidateResults();
    AnalyseBeam(d, nullptr, nullptr);
  }
  K& Settings() { return Doc().GetNastaveniKresby(); }
  void Only(std::initializer_list<K::Flag> Flags) {
    for (const K::Flag f : {K::kDeformace, K::kPosouvajici, K::kMoment, K::kNapeti, K::kC1, K::kC2})
      Settings().Kreslit[f] = {};
    for (const K::Flag f : Flags) Settings().Kreslit[f] = {1, 0};
  }
  std::vector<std::string> Drawn() {
    test::ImageWorldOf<TextWorld> canvas(1200, 900, 96, 96);
    canvas.world->FitWorldRect(TXYRect{-2, -12, 14, 2}, 0, 0, nullptr, nullptr);
    Form->LayerVypocet->ItemDraw(canvas.world.get(), 0, TXYRect{});
    return canvas.world->texts;
  }
};

TEST(DediraResults, TheBandsAreAsHighAsTheBeamIsLongDividedByTheirNumber) {
  const TDediraBands one = DediraBandLayout(10, 1, 0);
  EXPECT_DOUBLE_EQ(one.U, 10);
  EXPECT_DOUBLE_EQ(one.G, 1);
  EXPECT_DOUBLE_EQ(one.T, 9);
  EXPECT_DOUBLE_EQ(one.S, 10.0 / 30);
  const TDediraBands six = DediraBandLayout(12, 6, 0.5);
  EXPECT_DOUBLE_EQ(six.U, 2);
  EXPECT_DOUBLE_EQ(six.A, 0.7);
  ResultWindow w;
  ASSERT_EQ(w.Form->LayerVypocet->GetItemCount(), 1);
  w.Only({K::kDeformace, K::kPosouvajici, K::kMoment, K::kNapeti, K::kC1, K::kC2});
  ASSERT_EQ(w.Form->LayerVypocet->DiagramCount(), 6);
  const TXYRect b0 = w.Form->LayerVypocet->BandRect(0), b1 = w.Form->LayerVypocet->BandRect(1);
  EXPECT_NEAR(b0.Y1 - b1.Y1, 10.0 / 6, 1e-12);
  EXPECT_NEAR(b0.Y1 - b0.Y2, 10.0 / 6 * 0.9, 1e-12);
  // The first band's top stands half a gap under the beam's level, less one pitch.
  EXPECT_NEAR(b0.Y1, -10.0 / 60 / 2 - 10.0 / 6 + 10.0 / 6 * 0.9, 1e-12);
  // Every band has its title.
  const std::vector<std::string> texts = w.Drawn();
  for (const char* title : {"Deformace", "Posouvající síla", "Ohybový moment", "C1", "C2"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), title), texts.end()) << title;
  // No diagram: nothing at all, not even the structure's caption.
  w.Only({});
  EXPECT_EQ(w.Form->LayerVypocet->DiagramCount(), 0);
  EXPECT_TRUE(w.Drawn().empty());
}

TEST(DediraResults, SmallValuesDrawAgainstOneAndTheExaggerationShrinksTheBand) {
  const TXYRect band{0, -2, 10, 0};
  // Values within ±1: the scale rounds to 0.8 but the diagram is drawn against 1.
  const double scale = RoundUpToScaleStep(0.7);
  EXPECT_DOUBLE_EQ(scale, 0.8);
  EXPECT_DOUBLE_EQ(BeamDiagramFactor(band, scale), -1.0);
  // A value equal to its rounded scale reaches half the drawn band: with exaggeration 1.1 that is
  // 1/1.1 of half the band it stands in.
  const double t = 9.0, e = 1.1, half = (t / 2) / e, v = RoundUpToScaleStep(4.2);
  const TXYRect drawn{0, -half, 10, half};
  EXPECT_NEAR(std::fabs(v * BeamDiagramFactor(drawn, v)), (t / 2) / 1.1, 1e-12);
  // With 0.5 it reaches beyond its band.
  const double wide = (t / 2) / 0.5;
  EXPECT_GT(std::fabs(v * BeamDiagramFactor(TXYRect{0, -wide, 10, wide}, v)), t / 2);
}

TEST(DediraResults, AnEnvelopeLabelsTheFirstSidesNegativeAndTheSecondsPositiveValues) {
  auto row = TQLRadaBodu::CreateAtHeight(0, 10, 0);
  row->SetPointY(1, -3);
  row->SetPointY(2, 4);
  const struct {
    std::int32_t kind;
    bool negative, positive;
  } cases[] = {{1, false, true}, {2, true, false}, {3, true, true}};
  for (const auto& c : cases) {
    test::ImageWorldOf<TextWorld> canvas(400, 300, 96, 96);
    canvas.world->FitWorldRect(TXYRect{-1, -5, 11, 5}, 0, 0, nullptr, nullptr);
    DrawBeamDiagram(*canvas.world, TXYRect{0, -2, 10, 2}, *row, c.kind, 0xFFFFFF,
                    [](double V) {
                      char text[32];
                      std::snprintf(text, sizeof text, "%.2f", V);
                      return std::string(text);
                    },
                    true, true, false, 5);
    EXPECT_EQ(canvas.world->Wrote("-3.00"), c.negative) << c.kind;
    EXPECT_EQ(canvas.world->Wrote("4.00"), c.positive) << c.kind;
  }
}

TEST(DediraResults, AReactionOfAlmostNothingIsNotWritten) {
  ResultWindow w;
  w.Only({K::kMoment});
  w.Settings().Kreslit[K::kReakce] = {1, 0};
  w.Settings().Obalka = false;
  TVystupy_MKP& set = *w.Doc().GetVysledky().Min;
  set.Seznam1->Clear();
  set.Seznam2->Clear();
  set.Seznam3->Clear();
  set.Seznam1->Add(5.0);
  set.Seznam2->Add(12.5);
  set.Seznam3->Add(1e-7);
  const std::vector<std::string> texts = w.Drawn();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "12.50 kN"), texts.end());
  // Only the band's unit names the moment unit.
  for (const std::string& t : texts) EXPECT_EQ(t.find(" kNm"), std::string::npos) << t;
}

TEST(DediraResults, ValuesAndUnitNamesFollowTheUnitSettings) {
  {
    ResultWindow w;
    w.Only({K::kMoment, K::kC1, K::kC2});
    w.Settings().Kreslit[K::kReakce] = {1, 0};
    w.Settings().Kreslit[K::kHodnoty] = {1, 0};
    w.Settings().Obalka = false;
    TVystupy_MKP& set = *w.Doc().GetVysledky().Min;
    set.Seznam1->Clear();
    set.Seznam2->Clear();
    set.Seznam3->Clear();
    set.Seznam1->Add(5.0);
    set.Seznam2->Add(12.5);
    set.Seznam3->Add(-3.25);
    // The delivered settings: forces in kN, moments in kNm, C1 in MN/m3, two decimals each.
    std::vector<std::string> texts = w.Drawn();
    auto has = [&](const std::string& T) { return std::find(texts.begin(), texts.end(), T) != texts.end(); };
    EXPECT_TRUE(has("12.50 kN"));
    EXPECT_TRUE(has("-3.25 kNm"));
    EXPECT_TRUE(has("[kNm]  "));
    EXPECT_TRUE(has("[MN/m3]  "));
    EXPECT_TRUE(has("[MN/m]  "));
    // The user's change: forces in MN with three decimals, moments in MNm. The values are the
    // engine's; only how they are written follows the settings.
    ASSERT_EQ(QLUnit(ql_unit::kForce)->SetUnit(1), com::S_OK);
    ASSERT_EQ(QLUnit(ql_unit::kMoment)->SetUnit(0), com::S_OK);
    com::ComPtr<format::IFloatFormatAttr> f;
    ASSERT_EQ(QLUnit(ql_unit::kForce)->GetFormat(f.Put()), com::S_OK);
    ASSERT_EQ(f->set_DecPlaces(3), com::S_OK);
    ASSERT_EQ(QLUnit(ql_unit::kSubsoilShear)->SetUnit(1), com::S_OK);
    texts = w.Drawn();
    EXPECT_TRUE(has("12.500 MN")) << texts.size();
    EXPECT_TRUE(has("-3.25 MNm"));
    EXPECT_TRUE(has("[MNm]  "));
    EXPECT_TRUE(has("[kN/m]  "));  // C2, which the user now reads in kN/m
    // Besides C2's band and scale, nothing in kN.
    for (const std::string& t : texts) {
      if (t.find("kN/m") == std::string::npos) EXPECT_EQ(t.find("kN"), std::string::npos) << t;
    }
    // Under a display of its own the screen shows the result drawing in the user's units.
    if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) {
      w.Form->ModeButtons[kModeVypocet]->click();
      QApplication::processEvents();
      if (QScreen* screen = QGuiApplication::primaryScreen())
        screen->grabWindow(0).save(QString::fromLocal8Bit(keep) + QStringLiteral("/vandor_vysledky_jednotky.png"));
    }
  }
}

TEST(DediraResults, ADraggedViewShowsTheStructureAndItsLabelsWithoutTheDiagrams) {
  ResultWindow w;
  w.Only({K::kDeformace, K::kMoment});
  w.Settings().Kreslit[K::kReakce] = {1, 0};
  w.Settings().Popis = "Celkem";
  test::ImageWorldOf<TextWorld> canvas(1200, 900, 96, 96);
  canvas.world->FitWorldRect(TXYRect{-2, -12, 14, 2}, 0, 0, nullptr, nullptr);
  canvas.world->BeginSimplified();
  w.Form->LayerVypocet->ItemDraw(canvas.world.get(), 0, TXYRect{});
  EXPECT_TRUE(canvas.world->Wrote("Celkem"));
  EXPECT_FALSE(canvas.world->Wrote("Deformace"));
  EXPECT_FALSE(canvas.world->Wrote("Ohybový moment"));
  EXPECT_FALSE(canvas.world->texts.empty());
  const std::size_t dragged = canvas.world->texts.size();
  // Released: the bands come back.
  canvas.world->EndSimplified();
  canvas.world->texts.clear();
  w.Form->LayerVypocet->ItemDraw(canvas.world.get(), 0, TXYRect{});
  EXPECT_TRUE(canvas.world->Wrote("Deformace"));
  EXPECT_TRUE(canvas.world->Wrote("Ohybový moment"));
  EXPECT_GT(canvas.world->texts.size(), dragged);
}

TEST(DediraResults, TheCanvasShowsTheDeflectionInYellowAndTheMomentInRed) {
  ResultWindow w;
  w.Form->GDESchema->SetGridShow(false);
  w.Form->ModeButtons[kModeVypocet]->click();
  QApplication::processEvents();
  ASSERT_EQ(w.Form->CurrentMode(), kModeVypocet);
  // The view is fitted to the whole drawing: the beam from its start to its end and the bands.
  const TXYRect r = w.Form->SchemaView->GetWorld()->GetWorldRect();
  EXPECT_LE(std::min(r.X1, r.X2), 0.0);
  EXPECT_GE(std::max(r.X1, r.X2), 10.0);
  EXPECT_GE(std::max(r.Y1, r.Y2), 0.5 + 10.0 / 30);
  EXPECT_LE(std::min(r.Y1, r.Y2), -10.0);
  auto count = [&](QRgb Colour) {
    const QImage image = w.Form->SchemaView->grab().toImage();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (Colour & 0xFFFFFF);
    return n;
  };
  EXPECT_GT(count(qRgb(255, 255, 0)), 50);
  EXPECT_GT(count(qRgb(255, 0, 0)), 50);
}

// On a screen of 1024 x 768 the bands of the results stand low: each band's scale, its
// numbers and its unit still read each on its own.
TEST(DediraResults, TheScalesOfTheBandsReadApartOnASmallScreen) {
  ResultWindow w;
  w.Form->resize(1024, 740);
  w.Form->ModeButtons[kModeVypocet]->click();
  QApplication::processEvents();
  ASSERT_EQ(w.Form->CurrentMode(), kModeVypocet);
  test::AfterTheWindowsTicks(*w.Form);
  const std::vector<test::TDrawnText> texts = test::TextsDrawn(*w.Form, *w.Form->SchemaView);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    w.Form->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/vandor_vypocet_1024.png"));
  int units = 0;
  for (const test::TDrawnText& t : texts) units += t.Text.starts_with('[');
  // Each band shown writes its unit beside its caption and at the far end of its scale.
  EXPECT_GE(units, 4);
  EXPECT_EQ(test::TextsOverEachOther(texts), "");
}

TEST(DediraResults, TheSettingsDialogTellsWhenTheChoiceOfResultsChanges) {
  ResultWindow w;
  const struct {
    bool envelope, service;
    std::int32_t combination;
    bool changed;
  } cases[] = {{true, false, 1, false}, {false, false, 1, true}, {true, true, 1, true}, {true, false, 2, false}};
  for (const auto& c : cases) {
    w.Settings().Obalka = true;
    w.Settings().ObalkaProvozni = false;
    w.Settings().Kombinace = 1;
    TDedira_Dlg_NastaveniVypocet dialog(w.Doc());
    (c.envelope ? dialog.RB_Obalka : dialog.RB_Kombinace)->click();
    dialog.CX_Obalka->setCurrentIndex(c.service ? 0 : 1);
    dialog.CX_Kombinace->setCurrentIndex(c.combination - 1);
    dialog.StoreControls();
    EXPECT_EQ(dialog.CX_Kombinace->isEnabled(), !c.envelope);
    bool changed = !c.changed;
    dialog.Apply(changed);
    EXPECT_EQ(changed, c.changed) << c.envelope << c.service << c.combination;
    EXPECT_EQ(w.Settings().Obalka, c.envelope);
  }
  // A box writes only the low byte; "Standard" on the black paper takes colour set 1.
  w.Settings().Kreslit[K::kDeformace] = {1, 1};
  w.Settings().Barvy[K::clDeformace] = 0x123456;
  TDedira_Dlg_NastaveniVypocet dialog(w.Doc());
  dialog.CB_Kreslit[K::kDeformace]->click();
  EXPECT_EQ(dialog.Working.Kreslit[K::kDeformace], (TDediraKreslit{0, 1}));
  dialog.StandardClick();
  TDediraNastaveniKresby one;
  one.SetDefaults(1);
  EXPECT_EQ(dialog.Working.Barvy, one.Barvy);
  // Nothing reaches the document before OK.
  EXPECT_EQ(w.Settings().Barvy[K::clDeformace], 0x123456);
}

}  // namespace
