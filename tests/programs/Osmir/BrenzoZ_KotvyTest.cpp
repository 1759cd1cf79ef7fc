// The bars modes in the finite-element window: a line's length and slope worked out by hand, the
// table of one kind among mixed kinds, deleting by row, an inherited strut that cannot be edited
// or hit, the topology regime without items, and the settings pages of the three kinds.

#include "BrenzoWindowTestSupport.h"
#include "BrenzoN_Kotvy.h"
#include "BrenzoZ_Dlg_1Kotva.h"
#include "BrenzoZ_Kotvy.h"
#include "../DialogTestUtil.h"
#include "../../graphics/GraphicsTestUtil.h"
#include "GDESchem.h"
#include "QLZ_ListGrid.h"
#include "ComUtils.h"
#include "VGLViewD.h"

#include <QCheckBox>
#include <QImage>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <random>

namespace {

using namespace brenzotest;

TEST(BrenzoAnchorLine, LengthAndSlopeOfTheDrawnLineAndTheEndOfTheStoredBar) {
  // A 3-4-5 triangle: the slope downwards from +x is atan(4/3) = 53.130102°.
  const TAnchorLine l = AnchorLineOf(TXYPt{0, 0}, TXYPt{3, -4});
  EXPECT_NEAR(l.Length, 5.0, 1e-12);
  EXPECT_NEAR(l.Slope, std::atan2(4.0, 3.0) * 180 / std::numbers::pi, 1e-9);
  EXPECT_NEAR(l.Slope, 53.130102354, 1e-8);
  // From right to left the slope lies between 90 and 270 degrees.
  const TAnchorLine back = AnchorLineOf(TXYPt{3, 0}, TXYPt{-1, -1});
  EXPECT_GT(back.Slope, 90);
  EXPECT_LT(back.Slope, 270);

  std::mt19937 random(20261220);
  std::uniform_real_distribution<double> slope(0, 359.9), length(0.5, 30), coordinate(-50, 50);
  for (int i = 0; i < 200; ++i) {
    const TXYPt head{coordinate(random), coordinate(random)};
    const double a = slope(random), L = length(random);
    const TXYPt end = AnchorEndOf(head, L, a);
    const double r = a * std::numbers::pi / 180;
    EXPECT_NEAR(end.X, head.X + L * std::cos(r), 1e-9);
    EXPECT_NEAR(end.Y, head.Y - L * std::sin(r), 1e-9);
    const TAnchorLine again = AnchorLineOf(head, end);
    EXPECT_NEAR(again.Length, L, 1e-9);
    EXPECT_NEAR(std::fmod(again.Slope, 360.0), a, 1e-7);
  }
}

TBrenzoKotva* Bar(std::int32_t Kind, double X) {
  auto* k = new TBrenzoKotva();
  k->Druh = Kind;
  k->NaRozhrani = false;
  k->Hlava = TXYPt{X, -6};
  k->Delka = 3;
  k->Sklon = 0;
  return k;
}

// A world that keeps the texts it writes.
class TextWorld : public velt::TWorld {
 public:
  using velt::TWorld::TWorld;
  void Text(const velt::TWorldPt& P, const std::string& S, bool Hit) override {
    texts.push_back(S);
    velt::TWorld::Text(P, S, Hit);
  }
  std::vector<std::string> texts;
};

TSubForm_KotvyBrenzo* Panel(Window& W) { return dynamic_cast<TSubForm_KotvyBrenzo*>(W.Form->CurrentFrame()); }

// The three kinds share one panel; the edit window is captioned with the mode the user chose.
TEST(BrenzoAnchors, TheEditWindowIsCaptionedWithTheKindOfItsMode) {
  for (auto [mode, caption] : {std::pair{kModeKotvy, "Kotvy"}, {kModeRozpery, "Rozpěry"}, {kModeGeoverizay, "Geovýztuhy"}}) {
    StageWindow w(1, 1, 1, mode);
    ASSERT_NE(Panel(w), nullptr) << caption;
    EXPECT_EQ(w.Form->TW_Edit->windowTitle(), QString::fromUtf8("Editace - ") + QString::fromUtf8(caption));
  }
}

TEST(BrenzoAnchors, TheStrutsTableListsOnlyStrutsAndDeletesTheStrutOfItsRow) {
  StageWindow w(1, 1, 1, kModeRozpery);
  TBrenzoFaze* stage = w.Doc()->GetCurrentStage();
  // Strut, anchor, strut, anchor, strut in list order.
  for (auto [kind, x] : {std::pair{1, -10.0}, {0, -5.0}, {1, 0.0}, {0, 5.0}, {1, 10.0}}) stage->AddKotva(Bar(kind, x));
  TSubForm_KotvyBrenzo* panel = Panel(w);
  ASSERT_NE(panel, nullptr);
  panel->Refresh();
  EXPECT_EQ(panel->RowCount(), 3);
  EXPECT_EQ(panel->Index, (std::vector<std::int32_t>{1, 3, 5}));
  EXPECT_EQ(panel->LA_Kotvy->text(), QString::fromUtf8(" Rozpěry:"));
  EXPECT_DOUBLE_EQ(velt::list_grid::CellValue(panel->CG_Kotvy, 1, 1).Number, 0);
  EXPECT_EQ(velt::list_grid::CellValue(panel->CG_Kotvy, 1, 0).Text, QStringLiteral("ANO"));
  EXPECT_FALSE(velt::list_grid::ColumnVisible(panel->CG_Kotvy, 8));  // no re-tensioning for struts
  EXPECT_TRUE(velt::list_grid::ColumnVisible(panel->CG_Kotvy, 7));
  // The layer's item of list position 3 is the table's row 1.
  EXPECT_EQ(w.Form->LayerKotvy->RowOfItem(2), 1);
  EXPECT_EQ(w.Form->LayerKotvy->RowOfItem(1), -1);

  velt::list_grid::SetFocusedRow(panel->CG_Kotvy, 1);
  {
    Messages answers(mrNo);
    panel->BB_Odstranit->click();
    ASSERT_EQ(answers.Texts.size(), 1u);
    EXPECT_EQ(answers.Texts[0], "Chcete odstranit rozpěru č.: 2");
  }
  EXPECT_EQ(stage->Kotvy->GetCount(), 5);
  EXPECT_EQ(stage->Kotvy->GetItem(3)->Priznaky & 6, 0);  // the flags as they were
  {
    Messages answers(mrYes);
    panel->BB_Odstranit->click();
  }
  ASSERT_EQ(stage->Kotvy->GetCount(), 4);
  std::vector<double> heads;
  for (std::int32_t i = 1; i <= 4; ++i) heads.push_back(stage->Kotvy->GetItem(i)->Hlava.X);
  EXPECT_EQ(heads, (std::vector<double>{-10, -5, 5, 10}));
  EXPECT_EQ(panel->RowCount(), 2);
}

TEST(BrenzoAnchors, AnInheritedStrutIsNeitherEditedNorHitAndTheTopologyHasNoBars) {
  StageWindow w(1, 2, 1, kModeRozpery);
  const std::int32_t first = w.Doc()->GetStages().GetBaseIndex();
  w.Doc()->GetFaze(first)->AddKotva(Bar(1, 0));
  w.Doc()->GetFaze(first)->AddKotva(Bar(0, 5));
  w.Doc()->SetCurrentStage(w.Doc()->GetFaze(first + 1));
  TSubForm_KotvyBrenzo* panel = Panel(w);
  panel->Refresh();
  ASSERT_EQ(panel->RowCount(), 1);
  velt::list_grid::SetFocusedRow(panel->CG_Kotvy, 0);
  panel->UpdateButtons();
  EXPECT_FALSE(panel->BB_Editovat->isEnabled());
  EXPECT_EQ(velt::list_grid::CellValue(panel->CG_Kotvy, 0, 0).Text, QStringLiteral("NE"));
  TLayer_MKPKotvy* layer = w.Form->LayerKotvy;
  TWorld* world = w.Form->SchemaView->GetWorld();
  // On the strut's line (head (0, -6), 3 m to the right) and on the anchor's.
  EXPECT_FALSE(layer->ItemContainsPt(world, 0, TXYPt{1.5, -6}));
  EXPECT_FALSE(layer->ItemContainsPt(world, 1, TXYPt{6.5, -6}));  // not of the mode's kind
  layer->Kind = 0;
  EXPECT_TRUE(layer->ItemContainsPt(world, 1, TXYPt{6.5, -6}));
  EXPECT_FALSE(layer->ItemContainsPt(world, 1, TXYPt{6.5, -5}));
  // Drawn in its colour (0xFFFF00 of scheme 1) on the canvas.
  w.Form->ModeClick(kModeKotvy);
  auto aquaOnTheAnchor = [&] {
    w.Form->GDESchema->Refresh();
    QApplication::processEvents();
    const QImage image = w.Form->SchemaView->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const TXYPt p = world->PixelToWorld(TPoint{x, y});
        if (image.pixelColor(x, y) == QColor(0, 255, 255) && p.X > 5.2 && p.X < 7.8 && std::fabs(p.Y + 6) < 0.3)
          ++count;
      }
    return count;
  };
  // The mesh shares the colour: the anchor's own pixels are those that go with it.
  const int with = aquaOnTheAnchor();
  layer->Settings->KreslitKotvy = {false, false};
  const int aqua = with - aquaOnTheAnchor();
  layer->Settings->KreslitKotvy = {true, true};
  EXPECT_GT(aqua, 20);
  w.Form->GDESchema->Refresh();
  QApplication::processEvents();
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    w.Form->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/osmir_kotvy.png"));
  w.Form->ModeClick(kModeRozpery);
  panel = Panel(w);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(layer->Kind, 1);
  EXPECT_EQ(layer->GetItemCount(), 2);

  // Eliminated in the first stage's stress analysis, while that stage holds its results: the
  // copy reads so and cannot be edited; the states left by cleared results mean nothing.
  TBrenzoKotva& earlier = *w.Doc()->GetFaze(first)->Kotvy->GetItem(1);
  earlier.Stav0 = 0;
  panel->Refresh();
  EXPECT_EQ(velt::list_grid::CellValue(panel->CG_Kotvy, 0, 0).Text, QStringLiteral("NE"));
  w.Doc()->GetFaze(first)->Vysledky->Stav = TQMKVysledky::kComputed;
  panel->Refresh();
  EXPECT_EQ(velt::list_grid::CellValue(panel->CG_Kotvy, 0, 0).Text, QString::fromUtf8("VYŘAZENA"));
  EXPECT_TRUE(IsUnsetDouble(velt::list_grid::CellValue(panel->CG_Kotvy, 0, 1).Number));
  {
    Messages answers;
    panel->BB_EditovatClick();
    ASSERT_EQ(answers.Texts.size(), 1u);
    EXPECT_EQ(answers.Texts[0], "Rozpěra číslo 1 byla v předchozí fázi vyřazena!");
  }
  w.Doc()->GetFaze(first)->Vysledky->Stav = TQMKVysledky::kEmpty;
  layer->Regime = 0;
  EXPECT_EQ(layer->GetItemCount(), 0);
  layer->Regime = 1;

  // Leaving the mode ends the line entry.
  panel->TB_KotvaAdd->click();
  EXPECT_TRUE(layer->AddModeOn());
  w.Form->ModeClick(kModeDesktop);
  EXPECT_FALSE(layer->AddModeOn());
}

TEST(BrenzoAnchors, ThePagesEditTheirKindsPartAndTheBarSwitchGovernsTheOthers) {
  StageWindow w(1, 1, 1, kModeKotvy);
  TLayer_MKPKotvy* layer = w.Form->LayerKotvy;
  TSubForm_NastaveniMKPKotev struts(layer, 1, nullptr);
  EXPECT_EQ(struts.findChildren<QCheckBox*>().size(), 3);
  TSubForm_NastaveniMKPKotev anchors(layer, 0, nullptr);
  auto* bar = anchors.findChild<QCheckBox*>(QStringLiteral("CB_KreslitKotvy"));
  auto* numbers = anchors.findChild<QCheckBox*>(QStringLiteral("CB_KreslitCislaKotev"));
  auto* dimension = anchors.findChild<QCheckBox*>(QStringLiteral("CB_KotovatKotvy"));
  ASSERT_TRUE(bar && numbers && dimension);
  EXPECT_TRUE(dimension->isHidden());
  numbers->click();
  EXPECT_EQ(layer->Settings->KreslitCislaKotev, (TDrawFlags{true, false}));
  bar->click();
  EXPECT_EQ(layer->Settings->KreslitKotvy, (TDrawFlags{false, true}));
  EXPECT_EQ(layer->Settings->KreslitCislaKotev, (TDrawFlags{false, false}));
  EXPECT_EQ(layer->Settings->KotovatKotvy, (TDrawFlags{false, true}));
  EXPECT_FALSE(numbers->isEnabled());
  EXPECT_EQ(layer->Settings->KreslitRozpery, (TDrawFlags{true, true}));  // another kind's part
  bar->click();
  EXPECT_TRUE(numbers->isEnabled());
  EXPECT_FALSE(numbers->isChecked());
  EXPECT_TRUE(w.Doc()->GetModified());
  EXPECT_THROW(TSubForm_NastaveniMKPKotev(layer, 3, nullptr), EVeltException);
}

}  // namespace

namespace {

using velt::test::Named;
using velt::test::WhenShown;

TEST(BrenzoAnchorDialog, DiameterAndAreaGoTogether) {
  EXPECT_NEAR(AreaOfDiameter(20), 100 * std::numbers::pi, 1e-9);  // 314.16 mm²
  EXPECT_NEAR(DiameterOfArea(100 * std::numbers::pi), 20, 1e-9);
  EXPECT_NEAR(DiameterOfArea(100), std::sqrt(400 / std::numbers::pi), 1e-12);
}

// The administrator's line from A to B (model points, no height exaggeration in the tests).
velt::TItemAddInfo Line(TXYPt A, TXYPt B) {
  velt::TItemAddInfo info;
  info.Start.Pt = A;
  info.End.Pt = B;
  return info;
}

TEST(BrenzoAnchorDialog, ALineBelowTheInterfacesOpensWithItsLengthAndSlopeAndStoresItsEnd) {
  StageWindow w(1, 1, 1, kModeKotvy);
  double length = 0, slope = 0, x = 1, z = 1;
  bool snap = true;
  WhenShown(Named("TQL_Dlg_1_Kotva"), [&](QWidget* d) {
    auto* dialog = static_cast<TQL_Dlg_1_Kotva*>(d);
    length = dialog->FE_Delka->Value();
    slope = dialog->FE_Sklon->Value();
    x = dialog->FE_X->Value();
    z = dialog->FE_Z->Value();
    snap = dialog->CB_ChytatNaRozhrani->isChecked();
    if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
      dialog->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/osmir_kotva_dialog.png"));
    dialog->BB_OK->click();
  });
  Messages answers;
  w.Form->LayerKotvy->ItemAdd(Line(TXYPt{0, -5}, TXYPt{3, -9}));
  EXPECT_NEAR(length, 5, 1e-9);
  EXPECT_NEAR(slope, 53.13, 0.005);  // shown with two decimals
  EXPECT_FALSE(snap);
  EXPECT_DOUBLE_EQ(x, 0);
  EXPECT_DOUBLE_EQ(z, -5);
  EXPECT_TRUE(answers.Texts.empty());
  const TBrenzoKotvaList& list = *w.Doc()->GetCurrentStage()->Kotvy;
  ASSERT_EQ(list.GetCount(), 1);
  const TBrenzoKotva& k = *list.GetItem(1);
  const double a = k.Sklon * std::numbers::pi / 180;
  EXPECT_NEAR(k.Konec.X, k.Hlava.X + k.Delka * std::cos(a), 1e-9);
  EXPECT_NEAR(k.Konec.Y, k.Hlava.Y - k.Delka * std::sin(a), 1e-9);
  EXPECT_EQ(Panel(w)->RowCount(), 1);
  // The template is the new anchor now.
  ASSERT_NE(w.Doc()->VzorKotva, nullptr);
  EXPECT_DOUBLE_EQ(w.Doc()->VzorKotva->Delka, k.Delka);
}

// The tunnel edition shows the anchor's thermal expansion: its default 0.00001 1/K shows in digits
// that read back as it, so the dialog's OK takes it.
TEST(BrenzoAnchorDialog, TheTunnelEditionsDefaultThermalExpansionPassesItsOwnRange) {
  StageWindow w(2, 1, 1, kModeKotvy);
  QString shown;
  WhenShown(Named("TQL_Dlg_1_Kotva"), [&](QWidget* d) {
    auto* dialog = static_cast<TQL_Dlg_1_Kotva*>(d);
    EXPECT_TRUE(dialog->FE_SoucRoztaznosti->isVisible());
    shown = dialog->FE_SoucRoztaznosti->text();
    dialog->BB_OK->click();
    if (dialog->isVisible()) dialog->reject();
  });
  Messages answers;
  w.Form->LayerKotvy->ItemAdd(Line(TXYPt{0, -5}, TXYPt{3, -9}));
  EXPECT_TRUE(answers.Texts.empty()) << answers.Texts.front();
  EXPECT_DOUBLE_EQ(shown.trimmed().toDouble(), 0.00001) << shown.toStdString();
  const TBrenzoKotvaList& list = *w.Doc()->GetCurrentStage()->Kotvy;
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_DOUBLE_EQ(list.GetItem(1)->SoucRoztaznosti, 0.00001);
}

TEST(BrenzoAnchorDialog, ALineAcrossTheTerrainAndTheBoundaryTakesTheCrossingNearestTheFirstClick) {
  StageWindow w(1, 1, 1, kModeKotvy);
  TXYPt head{};
  double length = 0, slope = 0;
  bool snap = false;
  int chosen = -1;
  double pulledX = 0, pulledZ = 0;
  WhenShown(Named("TQL_Dlg_1_Kotva"), [&](QWidget* d) {
    auto* dialog = static_cast<TQL_Dlg_1_Kotva*>(d);
    head = TXYPt{dialog->FE_X->Value(), dialog->FE_Z->Value()};
    length = dialog->FE_Delka->Value();
    slope = dialog->FE_Sklon->Value();
    snap = dialog->CB_ChytatNaRozhrani->isChecked();
    chosen = dialog->CX_Rozhrani->currentIndex();
    // An X beyond the interface comes back to its end, and Z follows the interface.
    dialog->CX_Rozhrani->setCurrentIndex(1);
    dialog->FE_X->SetValue(40);
    dialog->LocationChanged(1);
    pulledX = dialog->FE_X->Value();
    pulledZ = dialog->FE_Z->Value();
    dialog->BB_Storno->click();
  });
  // From (-2, 2) to (4, -10): the terrain (z 0) at t = 1/6, the boundary (z -4) at t = 1/2.
  w.Form->LayerKotvy->ItemAdd(Line(TXYPt{-2, 2}, TXYPt{4, -10}));
  EXPECT_TRUE(snap);
  EXPECT_EQ(chosen, 0);
  EXPECT_NEAR(head.X, -1, 1e-9);
  EXPECT_NEAR(head.Y, 0, 1e-9);
  EXPECT_NEAR(length, std::hypot(6.0, 12.0), 0.005);
  EXPECT_NEAR(slope, std::atan2(12.0, 6.0) * 180 / std::numbers::pi, 0.005);
  EXPECT_DOUBLE_EQ(pulledX, 15);
  EXPECT_DOUBLE_EQ(pulledZ, -4);
}

TEST(BrenzoAnchorDialog, AnInheritedAnchorOnlyTakesItsRetensioningFromThePreviousStagesForce) {
  StageWindow w(1, 3, 1, kModeKotvy);
  const std::int32_t first = w.Doc()->GetStages().GetBaseIndex();
  w.Doc()->GetFaze(first)->AddKotva(Bar(0, 0));
  TBrenzoKotva& earlier = *w.Doc()->GetFaze(first)->Kotvy->GetItem(1);
  earlier.Sila0 = 40;     // kN per metre run
  earlier.Rozestup = 1.5;  // m: 60 kN in the anchor
  w.Doc()->GetFaze(first + 1)->Kotvy->GetItem(1)->Rozestup = 1.5;
  w.Doc()->SetCurrentStage(w.Doc()->GetFaze(first + 1));
  TSubForm_KotvyBrenzo* panel = Panel(w);
  panel->Refresh();
  velt::list_grid::SetFocusedRow(panel->CG_Kotvy, 0);
  bool parameters = true, location = true, retension = false;
  double before = 0, after = 0;
  WhenShown(Named("TQL_Dlg_1_Kotva"), [&](QWidget* d) {
    auto* dialog = static_cast<TQL_Dlg_1_Kotva*>(d);
    parameters = dialog->GB_Parametry->isEnabled();
    location = dialog->GB_Umisteni->isEnabled();
    retension = dialog->CB_Dopnuti->isVisible() && dialog->CB_Dopnuti->isEnabled();
    before = dialog->FE_SilaDopnuti->Value();
    dialog->CB_Dopnuti->click();
    after = dialog->FE_SilaDopnuti->Value();
    dialog->BB_OK->click();
  });
  Messages answers;
  panel->BB_EditovatClick();
  EXPECT_FALSE(parameters);
  EXPECT_FALSE(location);
  EXPECT_TRUE(retension);
  EXPECT_DOUBLE_EQ(before, 100);  // the prestress until re-tensioned
  EXPECT_NEAR(after, 60, 1e-9);
  const TBrenzoKotva& second = *w.Doc()->GetFaze(first + 1)->Kotvy->GetItem(1);
  EXPECT_TRUE(second.Dopnuti);
  EXPECT_NEAR(second.Predpeti, 60, 1e-9);
  EXPECT_NEAR(w.Doc()->GetFaze(first + 2)->Kotvy->GetItem(1)->Predpeti, 60, 1e-9);
  EXPECT_DOUBLE_EQ(earlier.Predpeti, 100);

  // A new anchor copied from the re-tensioned one starts without re-tensioning.
  WhenShown(Named("TQL_Dlg_1_Kotva"), [&](QWidget* d) {
    auto* dialog = static_cast<TQL_Dlg_1_Kotva*>(d);
    retension = dialog->CB_Dopnuti->isVisible();
    dialog->FE_X->SetValue(2);
    dialog->FE_Z->SetValue(-6);
    dialog->CB_ChytatNaRozhrani->setChecked(false);
    dialog->BB_Pridej->click();
    dialog->BB_Storno->click();
  });
  panel->BB_PridatClick();
  EXPECT_FALSE(retension);
  ASSERT_EQ(w.Doc()->GetFaze(first + 1)->Kotvy->GetCount(), 2);
  EXPECT_FALSE(w.Doc()->GetFaze(first + 1)->Kotvy->GetItem(2)->Dopnuti);
  EXPECT_TRUE(answers.Texts.empty());
}

}  // namespace

namespace {

TEST(BrenzoAnchorDialog, TheEdgeOfAnInactiveRegionCatchesTheHeadAlongTheBar) {
  StageWindow w(1, 1, 1, kModeKotvy);
  TBrenzoFaze* stage = w.Doc()->GetCurrentStage();
  ASSERT_GE(stage->Oblasti->GetCount(), 2);
  for (std::int32_t r = 0; r < stage->Oblasti->GetCount(); ++r)
    stage->Oblasti->GetItem(stage->Oblasti->GetBaseIndex() + r)->Aktivni = r == 0 ? TBrenzo_Oblast::kNeaktivni
                                                                                   : TBrenzo_Oblast::kAktivni;
  QString last;
  TXYPt head{};
  velt::test::WhenShown(velt::test::Named("TQL_Dlg_1_Kotva"), [&](QWidget* d) {
    auto* dialog = static_cast<TQL_Dlg_1_Kotva*>(d);
    last = dialog->CX_Rozhrani->itemText(dialog->CX_Rozhrani->count() - 1);
    dialog->CB_ChytatNaRozhrani->setChecked(true);
    dialog->FE_X->SetValue(1);
    dialog->FE_Z->SetValue(-2);
    dialog->FE_Delka->SetValue(5);
    dialog->FE_Sklon->SetValue(90);  // straight down to (1, -7)
    dialog->CX_Rozhrani->setCurrentIndex(dialog->CX_Rozhrani->count() - 1);
    dialog->LocationChanged(0);
    head = TXYPt{dialog->FE_X->Value(), dialog->FE_Z->Value()};
    dialog->BB_Storno->click();
  });
  Panel(w)->BB_PridatClick();
  EXPECT_EQ(last, QString::fromUtf8("okraj neaktivní oblasti"));
  // One of the two layers is out: the boundary at -4 is the first of its edges below the head.
  EXPECT_NEAR(head.X, 1, 1e-9);
  EXPECT_NEAR(head.Y, -4, 1e-9);
}

// The number at an anchor's head counts the bars of every kind: after a strut at list position 1
// the anchors at positions 2 and 3 show 2 and 3.
TEST(BrenzoAnchors, AnAnchorsNumberCountsTheBarsOfEveryKind) {
  StageWindow w(1, 1, 1, kModeKotvy);
  TBrenzoFaze* stage = w.Doc()->GetCurrentStage();
  for (auto [kind, x] : {std::pair{1, -10.0}, {0, -5.0}, {0, 5.0}}) {
    TBrenzoKotva* bar = Bar(kind, x);
    bar->CalcKonec();
    stage->AddKotva(bar);
  }
  TLayer_MKPKotvy& layer = *w.Form->LayerKotvy;
  layer.Settings->KreslitCislaKotev = TDrawFlags{true, true};
  const auto texts = [&](std::int32_t Item) {
    velt::test::ImageWorldOf<TextWorld> canvas(400, 400);
    canvas.PixelMapping();
    layer.ItemDraw(canvas.world.get(), Item, TXYRect{});
    return canvas.world->texts;
  };
  EXPECT_TRUE(texts(0).empty());  // a strut carries no number
  EXPECT_EQ(texts(1), (std::vector<std::string>{"2"}));
  EXPECT_EQ(texts(2), (std::vector<std::string>{"3"}));
}

}  // namespace
