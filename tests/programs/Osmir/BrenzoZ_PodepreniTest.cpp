// The supports modes in the finite-element window: the symbol of each fixity and the automatic
// edge supports against their positions worked out by hand, the symbols along a line support,
// the parameter texts, the dialog's checks, adding point and line supports with their copies in
// the later stages and the position checks, the stage input's columns, buttons and hand-over
// question, the drawing-settings page and the canvas drawing (dotted inactive supports, the
// shared symbol sizes left as they were).

#include "BrenzoWindowTestSupport.h"
#include "BrenzoN_Podepreni.h"
#include "BrenzoZ_Dlg_1Podepreni.h"
#include "BrenzoZ_Podepreni.h"
#include "Brenzo_LayerBody.h"
#include "Brenzo_NastaveniKresby.h"
#include "QLZ_ListGrid.h"
#include "RCEdits.h"
#include "VGLViewD.h"
#include "VglLoad.h"
#include "../DialogTestUtil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <regex>

namespace {

using namespace brenzotest;

TBrenzoFaze* StageNo(TBrenzoBase& Doc, int Number) { return Doc.GetFaze(Doc.GetStages().GetBaseIndex() + Number - 1); }

// A fixed support on point Point (from 1) of interface Interface, held in X and Z.
TBrenzoPodepreni* AddPointSupport(TBrenzoBase& Doc, std::int32_t Interface, std::int32_t Point) {
  auto* s = new TBrenzoPodepreni(&Doc);
  s->IndexRozhrani = Doc.GetRozhrani()->GetBaseIndex() + Interface;
  s->IndexBodu = Point;
  s->Aktivni = true;
  TBrenzoFaze& first = *StageNo(Doc, 1);
  return first.Podepreni->GetItem(first.AddPodepreni(s));
}

struct SupportWindow : Window {
  explicit SupportWindow(std::unique_ptr<TBrenzoBase> Document) {
    Take(std::move(Document));
    Form->ReinitializeWorld();
  }
  void Enter(std::int32_t Mode) {
    Form->ModeClick(Mode);
    QApplication::processEvents();
  }
  void Stages(int Count, int Current) {
    Form->TB_FazeBud->click();
    for (int s = 1; s < Count; ++s) Form->TB_Faze_Add->click();
    Doc()->SetCurrentStage(StageNo(*Doc(), Current));
  }
  TSubForm_Podepreni* Panel() const { return dynamic_cast<TSubForm_Podepreni*>(Form->CurrentFrame()); }
  int Pixels(const std::function<bool(const QColor&)>& Match) const { return CanvasPixels(*Form, Match); }
};

TEST(BrenzoSupports, EachFixityHasItsSymbolAndTheRightEdgeTurnsTheRoller) {
  struct Row {
    bool X, Z, R;
    bool Drawn;
    std::int32_t Kind;
    double Angle;
  };
  const Row rows[] = {{true, false, false, true, 2, 90},  {false, true, false, true, 2, 180},
                      {true, true, false, true, 1, 180},  {true, true, true, true, 3, 180},
                      {false, false, true, true, 5, 180}, {true, false, true, true, 5, 180},
                      {false, true, true, true, 5, 180},  {false, false, false, false, 0, 0}};
  for (const Row& r : rows) {
    TBrenzoPodepreni s;
    s.Sx = r.X, s.Sz = r.Z, s.Oy = r.R;
    for (bool right : {false, true}) {
      const TSupportSymbol sym = FixedSupportSymbol(s, right);
      EXPECT_EQ(sym.Drawn, r.Drawn);
      if (!r.Drawn) continue;
      EXPECT_EQ(sym.Kind, r.Kind);
      // Only a support held in X alone turns round on the right edge.
      EXPECT_EQ(sym.Angle, right && r.X && !r.Z && !r.R ? 270 : r.Angle) << r.X << r.Z << r.R;
    }
  }
}

TEST(BrenzoSupports, TheAutomaticEdgeSupportsStandAtTenthsOfTheBottomAndEleventhsOfTheSides) {
  // A model from -15 to 15 with its bottom at -20, the terrain at 0 on the left and 2.2 on the right.
  const auto e = AutomaticEdgeSymbols(-15, 15, -20, 0, 2.2);
  ASSERT_EQ(e.size(), 33u);
  // Bottom: -15, -12, ..., 15 at -20, pinned at 180.
  for (int i = 0; i <= 10; ++i) {
    EXPECT_NEAR(e[i].Point.X, -15 + 3.0 * i, 1e-12);
    EXPECT_NEAR(e[i].Point.Y, -20, 1e-12);
    EXPECT_EQ(e[i].Kind, 1);
    EXPECT_EQ(e[i].Angle, 180);
  }
  // Left side: 20 m in elevenths from 0 down, the lowest at -200/11 above the corner.
  for (int i = 0; i <= 10; ++i) {
    EXPECT_NEAR(e[11 + i].Point.X, -15, 1e-12);
    EXPECT_NEAR(e[11 + i].Point.Y, -20.0 * i / 11, 1e-12);
    EXPECT_EQ(e[11 + i].Kind, 2);
    EXPECT_EQ(e[11 + i].Angle, 90);
  }
  // Right side: 22.2 m from 2.2 down in steps of 2.0181...
  EXPECT_NEAR(e[22].Point.Y, 2.2, 1e-12);
  EXPECT_NEAR(e[32].Point.Y, 2.2 - 22.2 * 10 / 11, 1e-12);
  EXPECT_NEAR(e[32].Point.X, 15, 1e-12);
  EXPECT_EQ(e[32].Angle, 270);
}

TEST(BrenzoSupports, ALineSupportCarriesASymbolEverySixMillimetresAndNoneBelowThree) {
  struct Case {
    std::int32_t Kind;
    double Length;
    std::size_t Symbols;
  };
  // Step 6 (mm on paper): a segment has round(L / 6) + 1 symbols, an arc or circle round(L / 6).
  const Case cases[] = {{0, 60, 11}, {0, 2.9, 0}, {0, 3.1, 2}, {0, 8.9, 2}, {0, 9.1, 3},
                        {1, 60, 10}, {1, 2.9, 0}, {2, 30, 5}};
  for (const Case& c : cases) {
    const std::vector<double> f = LineSupportSymbolFractions(c.Kind, c.Length, 6);
    EXPECT_EQ(f.size(), c.Symbols) << c.Kind << " " << c.Length;
    if (f.empty()) continue;
    EXPECT_DOUBLE_EQ(f.front(), 0);
    // A segment ends on a symbol, an arc one step before its end.
    const double n = std::round(c.Length / 6);
    EXPECT_DOUBLE_EQ(f.back(), c.Kind == 0 ? 1.0 : (n - 1) / n);
  }
  EXPECT_THROW(LineSupportSymbolFractions(3, 10, 6), EVeltException);
}

TEST(BrenzoSupports, AFixedSupportWritesItsPrescribedDisplacementsInOrder) {
  TBrenzoPodepreni s;
  s.Sx = s.Sz = true;
  EXPECT_EQ(FixedSupportText(s), "");
  s.PosunZ = true;
  s.HodnotaZ = 0.25;
  const std::string z = FixedSupportText(s);
  EXPECT_TRUE(std::regex_match(z, std::regex("Sz=0[.,]25.*"))) << z;
  s.PosunX = true;
  s.HodnotaX = -1.5;
  const std::string xz = FixedSupportText(s);
  EXPECT_TRUE(std::regex_match(xz, std::regex("Sx=-1[.,]5[^;]*;Sz=0[.,]25.*"))) << xz;
  s.Typ = TBrenzoPodepreni::kPruzne;
  EXPECT_EQ(FixedSupportText(s), "");
}

TEST(BrenzoSupports, TheDialogRefusesSupportsThatHoldNothingAndValuesNoSupportHas) {
  struct Case {
    std::int32_t Type;
    bool X, Z, R, PX, PZ, PR, KX, KZ, KR;
    bool Valid;
  };
  const Case cases[] = {
      {0, true, true, false, false, false, false, false, false, false, true},
      {0, false, false, false, false, false, false, false, false, false, false},  // nothing fixed
      {0, true, false, false, false, true, false, false, false, false, false},    // prescribed Z, Z free
      {0, false, false, true, false, false, true, false, false, false, true},
      {1, true, true, false, false, false, false, false, false, false, false},    // springs without a spring
      {1, false, false, false, false, false, false, false, false, true, true}};
  for (const Case& c : cases) {
    TParametryPodepreni r;
    r.Typ = c.Type;
    r.Sx = c.X, r.Sz = c.Z, r.Oy = c.R;
    r.PosunX = c.PX, r.PosunZ = c.PZ, r.PosunOy = c.PR;
    r.PruzinaX = c.KX, r.PruzinaZ = c.KZ, r.PruzinaOy = c.KR;
    EXPECT_EQ(SupportParametersValid(r), c.Valid);
  }
  TParametryPodepreni bad;
  bad.Typ = 2;
  EXPECT_THROW(SupportParametersValid(bad), EVeltException);

  // In the window: the user unticks both directions and confirms.
  SupportWindow w(LayeredDocument(1, false));
  w.Enter(kModeOkrajPodm);
  ASSERT_NE(w.Panel(), nullptr);
  IO_Linie_Rec line;
  TParametryPodepreni record;
  PodepreniToRecords(line, record, nullptr, false, true, false, w.Doc());
  TBrenzo_Dlg_1_Podepreni dialog(w.Panel()->TS_Bodove);
  dialog.Setup(1, record, -1, line);
  // A prescribed displacement is a push of millimetres, a rotation less than a turn, a spring short
  // of the fixed support: a value of 1e90 in any of them is refused; 0 and a push either way are taken.
  struct Typed {
    TFloatEdit* Edit;
    const char* Typed;
    bool Taken;
  };
  const Typed typed[] = {{dialog.FE_VynucDefX, "1E90", false}, {dialog.FE_VynucDefX, "-1E90", false},
                        {dialog.FE_VynucDefX, "-1", true},    {dialog.FE_VynucDefZ, "1E90", false},
                        {dialog.FE_VynucDefZ, "0", true},     {dialog.FE_VynucDefOtoc, "1E90", false},
                        {dialog.FE_VynucDefOtoc, "0.01", true}, {dialog.FE_PruzinaX, "1E90", false},
                        {dialog.FE_PruzinaX, "5000", true},   {dialog.FE_PruzinaZ, "1E90", false},
                        {dialog.FE_PruzinaOtoc, "1E90", false}};
  for (const Typed& c : typed) {
    const QString before = c.Edit->text();
    c.Edit->setText(QString::fromLatin1(c.Typed));
    EXPECT_EQ(c.Edit->PassesChecks(ecFormat | ecRange), c.Taken) << c.Edit->objectName().toStdString() << " " << c.Typed;
    c.Edit->setText(before);
  }
  dialog.CB_PosunPevnaX->click();
  dialog.CB_PosunPevnaZ->click();
  Messages answers;
  dialog.BB_Pridej->click();
  ASSERT_EQ(answers.Texts.size(), 1u);
  EXPECT_EQ(answers.Texts[0], "Okrajová podmínka není správně zadána!\rOpravte zadání!");
  EXPECT_EQ(StageNo(*w.Doc(), 1)->Podepreni->GetCount(), 0);
}

TEST(BrenzoSupports, APointSupportIsAddedToEveryStageAndASecondOneOnItsPointIsRefused) {
  SupportWindow w(LayeredDocument(1, true));
  w.Stages(2, 1);
  w.Form->TB_Topologie->click();
  w.Enter(kModeOkrajPodm);
  ASSERT_NE(w.Panel(), nullptr);
  TSubForm_PodepreniPage* page = w.Panel()->TS_Bodove;
  IO_Linie_Rec line;
  TParametryPodepreni record;
  PodepreniToRecords(line, record, nullptr, false, true, false, w.Doc());
  {
    TBrenzo_Dlg_1_Podepreni dialog(page);
    dialog.Setup(1, record, -1, line);
    // The boundary at -4 (the list's second entry), its second point (15, -4).
    dialog.CX_Body->setCurrentIndex(1);
    velt::list_grid::SetFocusedRow(dialog.CG_Body, 1);
    Messages answers;
    dialog.BB_Pridej->click();
    EXPECT_TRUE(answers.Texts.empty());
    dialog.BB_Pridej->click();
    ASSERT_EQ(answers.Texts.size(), 1u);
    EXPECT_EQ(answers.Texts[0], "Na zadaných souřadnicích již leží podepření č. 1 !\rOpravte zadání!");
  }
  ASSERT_EQ(page->RowCount(), 1);
  for (int s : {1, 2}) {
    ASSERT_EQ(StageNo(*w.Doc(), s)->Podepreni->GetCount(), 1) << s;
    const TXYPt p = StageNo(*w.Doc(), s)->Podepreni->GetItem(0)->GetSupportRect();
    EXPECT_DOUBLE_EQ(p.X, 15);
    EXPECT_DOUBLE_EQ(p.Y, -4);
  }
  EXPECT_EQ(StageNo(*w.Doc(), 1)->Podepreni->GetItem(0)->Dalsi, StageNo(*w.Doc(), 2)->Podepreni->GetItem(0));
  EXPECT_EQ(velt::list_grid::CellValue(page->Grid(), 0, 2).Number, 15);
  // The next new support starts from this one's parameters.
  ASSERT_TRUE(w.Doc()->VzorPodepreni);
  EXPECT_TRUE(w.Doc()->VzorPodepreni->Sx && w.Doc()->VzorPodepreni->Sz);

  // The automatic edge supports make one more item of the point layer, never a row.
  auto* layer = w.Form->LayerPodepreni;
  w.Panel()->CB_AutomatickaGeneraceNaKrajich->setChecked(true);
  w.Panel()->AutomaticEdgesClick();
  EXPECT_EQ(layer->GetItemCount(), 2);
  EXPECT_EQ(page->RowCount(), 1);
  w.Panel()->CB_AutomatickaGeneraceNaKrajich->setChecked(false);
  w.Panel()->AutomaticEdgesClick();
  EXPECT_FALSE(StageNo(*w.Doc(), 1)->Podepreni->AutomatickeOkraje);
  EXPECT_EQ(layer->GetItemCount(), 1);
}

TEST(BrenzoSupports, ALineSupportOnAPickedEdgeIsConfirmedAndRefusedWhereOneLies) {
  SupportWindow w(LayeredDocument(1, false));
  w.Enter(kModeOkrajPodm);
  ASSERT_NE(w.Panel(), nullptr);
  w.Panel()->PC_Podepreni->setCurrentIndex(1);
  QApplication::processEvents();
  TSubForm_PodepreniPage* page = w.Panel()->TS_Liniove;
  page->TB_Add->click();
  EXPECT_EQ(w.Form->LayerHrany->GetPickMode(), 1);
  velt::test::WhenShown(velt::test::Named("TBrenzo_Dlg_1_Podepreni"), [&](QWidget* d) {
    static_cast<TBrenzo_Dlg_1_Podepreni*>(d)->BB_OK->click();
  });
  Messages answers;
  w.Form->LayerPodepreniLinie->EdgeClick(1);
  const TBrenzoFaze& first = *StageNo(*w.Doc(), 1);
  ASSERT_EQ(first.PodepreniLinie->GetCount(), 1);
  EXPECT_EQ(first.PodepreniLinie->GetItem(0)->IndexRozhr1, w.Doc()->GetRozhrani()->GetBaseIndex() + 1);
  EXPECT_EQ(page->RowCount(), 1);
  EXPECT_TRUE(answers.Texts.empty());
  w.Form->LayerPodepreniLinie->EdgeClick(1);
  ASSERT_EQ(answers.Texts.size(), 1u);
  EXPECT_EQ(answers.Texts[0], "Podepření linie ve stejné poloze je již zadáno!\rOpravte zadání!");
  EXPECT_EQ(first.PodepreniLinie->GetCount(), 1);
}

TEST(BrenzoSupports, TheStageInputShowsActivityAndChangeAndNeitherAddsNorDeletes) {
  auto doc = LayeredDocument(1, true);
  AddPointSupport(*doc, 0, 1);
  SupportWindow w(std::move(doc));
  w.Stages(2, 2);
  w.Enter(kModeOkrajPodmFaze);
  ASSERT_NE(w.Panel(), nullptr);
  TSubForm_PodepreniPage* page = w.Panel()->TS_Bodove;
  EXPECT_EQ(w.Panel()->Regime, 1);
  EXPECT_FALSE(page->BB_Pridat->isEnabled());
  EXPECT_FALSE(page->BB_Odstranit->isEnabled());
  EXPECT_FALSE(page->TB_Add->isEnabled());
  EXPECT_FALSE(page->TB_Del->isEnabled());
  EXPECT_TRUE(page->BB_Editovat->isEnabled());
  EXPECT_EQ(velt::list_grid::CellValue(page->Grid(), 0, 0).Text, QStringLiteral("ANO"));
  EXPECT_TRUE(w.Panel()->IL_Info[0]->isEnabled());
  EXPECT_EQ(w.Panel()->IL_Info[0]->text(), QStringLiteral("Typ: pevné"));
}

TEST(BrenzoSupports, AStageEditAsksWhenALaterStageChangedTheSupportAndHandsOnAsAnswered) {
  auto doc = LayeredDocument(1, true);
  AddPointSupport(*doc, 0, 1);
  SupportWindow w(std::move(doc));
  w.Stages(3, 2);
  w.Enter(kModeOkrajPodmFaze);
  ASSERT_NE(w.Panel(), nullptr);
  auto support = [&](int S) { return StageNo(*w.Doc(), S)->Podepreni->GetItem(0); };
  support(3)->Zmena = true;
  support(3)->Oy = true;
  for (auto answer : {velt::fem::TTransferChoice::Cancel, velt::fem::TTransferChoice::Unchanged,
                      velt::fem::TTransferChoice::All}) {
    // Each edit changes the stage's support: one that leaves it as it is asks nothing.
    support(2)->Sx = true;
    IO_Linie_Rec line;
    TParametryPodepreni record;
    PodepreniToRecords(line, record, support(2), true, true, false, w.Doc());
    TBrenzo_Dlg_1_Podepreni dialog(w.Panel()->TS_Bodove);
    dialog.Setup(2, record, 0, line);
    EXPECT_FALSE(dialog.PC_1->isTabVisible(dialog.PC_1->indexOf(dialog.TS_Topologie)));
    int asked = 0;
    dialog.AskHandOver = [&] {
      ++asked;
      return answer;
    };
    if (!dialog.CB_ZmenaParametru->isChecked()) dialog.CB_ZmenaParametru->click();
    EXPECT_TRUE(dialog.CB_PosunPevnaX->isEnabled());
    if (dialog.CB_PosunPevnaX->isChecked()) dialog.CB_PosunPevnaX->click();  // X free now
    dialog.accept();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(dialog.result() == QDialog::Accepted, answer != velt::fem::TTransferChoice::Cancel);
    if (answer == velt::fem::TTransferChoice::Cancel) {
      EXPECT_TRUE(support(2)->Sx);
    } else if (answer == velt::fem::TTransferChoice::Unchanged) {
      EXPECT_FALSE(support(2)->Sx);
      EXPECT_TRUE(support(2)->Zmena);
      EXPECT_TRUE(support(3)->Sx);  // its own change stays
      EXPECT_TRUE(support(3)->Zmena);
    } else {
      EXPECT_FALSE(support(3)->Sx);
      EXPECT_FALSE(support(3)->Oy);
      EXPECT_FALSE(support(3)->Zmena);
    }
    EXPECT_TRUE(support(1)->Sx);  // the earlier stage keeps its support
  }
}

TEST(BrenzoSupports, SettingsPageAndCanvas) {
  auto doc = LayeredDocument(1, true);
  AddPointSupport(*doc, 0, 1);
  SupportWindow w(std::move(doc));
  w.Stages(2, 2);
  w.Enter(kModeOkrajPodmFaze);
  auto* layer = w.Form->LayerPodepreni;
  // A colour nothing else draws with: orange (0x0080FF).
  layer->Settings->BarvaPodepreni = 0x0080FF;
  layer->Settings->KreslitZnacky = {false, false};
  const QColor orange(255, 128, 0);
  auto count = [&] { return w.Pixels([&](const QColor& c) { return c == orange; }); };
  const TLoadSymbolSettings before = LoadSymbolSettings();
  StageNo(*w.Doc(), 2)->Podepreni->AutomatickeOkraje = false;
  // Not the current item, so drawn with the thin pen that shows a pattern.
  StageNo(*w.Doc(), 2)->Podepreni->GetItem(0)->Priznaky = 0;
  const int solid = count();
  EXPECT_GT(solid, 20);
  // The shared sizes are as they were after the drawing.
  EXPECT_EQ(LoadSymbolSettings().SupportWidth.Value, before.SupportWidth.Value);
  EXPECT_EQ(LoadSymbolSettings().SupportGap.Value, before.SupportGap.Value);
  // Switched off in the stage input: dotted, so fewer pixels.
  StageNo(*w.Doc(), 2)->Podepreni->GetItem(0)->Aktivni = false;
  const int dotted = count();
  EXPECT_GT(dotted, 0);
  EXPECT_LT(dotted, solid);
  // The edge supports: 33 symbols more.
  StageNo(*w.Doc(), 2)->Podepreni->GetItem(0)->Aktivni = true;
  StageNo(*w.Doc(), 2)->Podepreni->AutomatickeOkraje = true;
  EXPECT_GT(count(), solid + 20 * 33);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    w.Form->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/osmir_podepreni.png"));

  // The page: Kreslit of the point supports writes the always byte only and marks the document.
  TSubForm_NastaveniPodepreni page(layer, w.Form->LayerPodepreniLinie, nullptr);
  auto* box = page.findChild<QCheckBox*>(QStringLiteral("CB_Podepreni"));
  ASSERT_NE(box, nullptr);
  ASSERT_NE(page.findChild<QCheckBox*>(QStringLiteral("CB_ParametryPodepreniLinie")), nullptr);
  w.Doc()->SetModified(false);
  box->click();
  EXPECT_EQ(layer->Settings->KreslitPodepreni, (TDrawFlags{false, true}));
  EXPECT_TRUE(w.Doc()->GetModified());
}

}  // namespace

namespace {

// With the stress results shown, a support carries its reactions when the result settings ask
// for them; outside the analysis it does not.
TEST(BrenzoSupports, TheAnalysisShowsTheReactionsOfTheSupports) {
  auto doc = LayeredDocument(1, true);
  TBrenzoPodepreni* support = AddPointSupport(*doc, 1, 2);
  SupportWindow w(std::move(doc));
  Messages answers;
  w.Form->TB_FazeBud->click();
  w.Form->ModeClick(kModeVypocet);
  ASSERT_EQ(w.Form->CurrentMode(), kModeVypocet) << (answers.Texts.empty() ? "" : answers.Texts[0]);
  FillResults(*w.Doc());
  support = StageNo(*w.Doc(), 1)->Podepreni->GetItem(0);
  support->ReakceX = 120;
  support->ReakceZ = -80;
  auto* kresba = dynamic_cast<TBrenzoNastaveniKresby*>(w.Doc()->NastaveniKresby.get());
  ASSERT_NE(kresba, nullptr);
  // A colour nothing else draws with: orange (0x0080FF); no areas under it.
  kresba->BarvaReakce = 0x0080FF;
  kresba->Plosne = 0;
  const QColor orange(255, 128, 0);
  auto count = [&] { return w.Pixels([&](const QColor& c) { return c == orange; }); };
  // The whole model in view, the support at its right edge included.
  w.Form->SchemaView->GetWorld()->FitWorldRect(TXYRect{-20, -16, 20, 2}, 0, 0, nullptr, nullptr);
  kresba->KreslitReakce = 0;
  EXPECT_EQ(count(), 0);
  kresba->KreslitReakce = 1;
  EXPECT_GT(count(), 20);
}

}  // namespace
