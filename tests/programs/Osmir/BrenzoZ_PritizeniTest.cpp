// The surcharges mode in the finite-element window: a surcharge inserted at the focused row in
// this and the later stages, the dialog's refusals of a trapezoid, a deletion in a later stage
// that leaves the earlier one alone, the table's empty second magnitude, the drawing in the stage
// regime only, and the settings page's switches.

#include "BrenzoWindowTestSupport.h"
#include "BrenzoN_Pritizeni.h"
#include "BrenzoZ_Dlg_1Pritizeni.h"
#include "BrenzoZ_Pritizeni.h"
#include "../DialogTestUtil.h"
#include "../../support/HangWatchdog.h"
#include "ComUtils.h"
#include "GDESchem.h"
#include "QLZ_ListGrid.h"
#include "RCEdits.h"
#include "VGLViewD.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using namespace brenzotest;
using velt::test::Click;
using velt::test::Named;
using velt::test::WhenShown;

// The type and every field not set here keep the constructor's defaults. The tests hand the raw
// pointer to AddPritizeni and never delete it themselves.
TBrenzoPritizeni* Strip(const char* Name, double Q, double X1, double X2) {
  auto* p = new TBrenzoPritizeni();
  p->Nazev = Name;
  p->Vel1 = Q;
  p->X1 = X1;
  p->X2 = X2;
  return p;
}

// Joins the names in list order, so with one-letter names a whole stage compares as one string: A,
// N, B, C reads "ANBC". The last index is inclusive, and a stage with no surcharges gives an empty
// string.
std::string Order(const TBrenzoBase& Doc, std::int32_t Stage) {
  std::string r;
  const TBrenzoPritizeniList& list = *Doc.GetFaze(Stage)->Pritizeni;
  for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i) r += list.GetItem(i)->Nazev;
  return r;
}

// Null when the window's current frame is of another type, hence the ASSERT_NE that several tests
// make before using it.
TSubForm_MKPPritizeni* Panel(Window& W) { return dynamic_cast<TSubForm_MKPPritizeni*>(W.Form->CurrentFrame()); }

TEST(BrenzoSurcharges, InsertingOnRowTwoPutsTheNewSurchargeThereInThisAndTheLaterStages) {
  // Three stages with the first one current, so an insertion here has two later stages to reach.
  StageWindow w(1, 3, 1, kModePritizeni);
  TSubForm_MKPPritizeni* panel = Panel(w);
  ASSERT_NE(panel, nullptr);
  const std::int32_t first = w.Doc()->GetStages().GetBaseIndex();
  // Added to the first stage alone. The "ANBC" expected below in all three stages relies on
  // AddPritizeni carrying A, B and C onward as well.
  for (const char* n : {"A", "B", "C"}) w.Doc()->GetFaze(first)->AddPritizeni(Strip(n, 10, -5, 5));
  // The surcharges went straight into the document, past the panel, so its grid has to be refilled
  // before rows are counted or focused.
  panel->Refresh();
  ASSERT_EQ(panel->RowCount(), 3);
  // Grid rows count from 0 while the surcharge list is read from 1, so row 1 is B here, and the
  // surcharge inserted there is later read as item 2.
  velt::list_grid::SetFocusedRow(panel->Grid(), 1);

  // The "?" tells a name field that the dialog emptied from a handler that never ran.
  QString caption, button, nameAfter = QStringLiteral("?");
  // Must be registered before the button that opens the dialog is clicked. The captured strings
  // are read right after that click returns.
  WhenShown(Named("TBrenzo_Dlg_1_Pritizeni"), [&](QWidget* d) {
    auto* dialog = static_cast<TBrenzo_Dlg_1_Pritizeni*>(d);
    caption = dialog->windowTitle();
    button = dialog->BB_Pridej->text();
    // Only the name is typed; the magnitude stays as the dialog offered it, which the last
    // expectation of this test depends on.
    dialog->E_Nazev->setText(QStringLiteral("N"));
    dialog->BB_Pridej->click();
    nameAfter = dialog->E_Nazev->text();
    if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
      dialog->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/osmir_pritizeni_dialog.png"));
    // The surcharge was already added by BB_Pridej, so cancelling merely closes the dialog: four
    // rows are expected afterwards, not three.
    dialog->BB_Storno->click();
  });
  Messages answers;
  panel->BB_Vsunout->click();
  EXPECT_EQ(caption, QString::fromUtf8("Vsunuté přitížení"));
  EXPECT_EQ(button, QString::fromUtf8("&Vsuň"));
  EXPECT_EQ(nameAfter, QString());  // ready for the next one
  EXPECT_TRUE(answers.Texts.empty());
  for (std::int32_t s = first; s < first + 3; ++s) EXPECT_EQ(Order(*w.Doc(), s), "ANBC") << s;
  EXPECT_EQ(panel->RowCount(), 4);
  // The focus stays on row 1, which now holds N instead of B.
  EXPECT_EQ(panel->FocusedRow(), 1);
  EXPECT_EQ(velt::list_grid::CellValue(panel->Grid(), 1, 1).Text, QStringLiteral("N"));
  // The new one copies the focused row's values.
  EXPECT_DOUBLE_EQ(w.Doc()->GetFaze(first + 2)->Pritizeni->GetItem(2)->Vel1, 10);
}

TEST(BrenzoSurcharges, TheDialogRefusesATrapezoidOfMixedSignsOrOfNothing) {
  StageWindow w(1, 1, 1, kModePritizeni);
  TSubForm_MKPPritizeni* panel = Panel(w);
  ASSERT_NE(panel, nullptr);
  TBrenzoFaze* stage = w.Doc()->GetCurrentStage();
  WhenShown(Named("TBrenzo_Dlg_1_Pritizeni"), [&](QWidget* d) {
    auto* dialog = static_cast<TBrenzo_Dlg_1_Pritizeni*>(d);
    dialog->RB_Lichobeznikove->click();
    dialog->FE_X1->SetValue(-5);
    dialog->FE_X2->SetValue(5);
    // All three pairs go into one opening of the dialog, which stays open after a refusal. -5 and
    // 5 differ in sign, 0 and 0 load nothing, and 0 and 10 is accepted because a single zero end
    // is allowed.
    for (auto [q1, q2] : {std::pair{-5.0, 5.0}, {0.0, 0.0}, {0.0, 10.0}}) {
      dialog->FE_Q1->SetValue(q1);
      dialog->FE_Q2->SetValue(q2);
      dialog->BB_Pridej->click();
    }
    dialog->BB_Storno->click();
  });
  Messages answers;
  panel->BB_Pridat->click();
  // Three attempts, two messages: the third pair passes silently. Asserted, because the next lines
  // index into the texts.
  ASSERT_EQ(answers.Texts.size(), 2u);
  EXPECT_EQ(answers.Texts[0], "Nesprávně zadaná velikost přitížení.");
  EXPECT_EQ(answers.Texts[1], "Je zadána nulová hodnota přitížení.\rOpravte zadání!");
  // Neither refused pair may leave a surcharge behind in the stage.
  ASSERT_EQ(stage->Pritizeni->GetCount(), 1);
  const TBrenzoPritizeni& added = *stage->Pritizeni->GetItem(stage->Pritizeni->GetBaseIndex());
  EXPECT_EQ(added.Typ, TBrenzoPritizeni::kLichobeznikove);
  EXPECT_DOUBLE_EQ(added.Vel2, 10);
  // Caught on the terrain, which lies at 0.
  EXPECT_TRUE(added.ChytatNaRozhrani);
  EXPECT_DOUBLE_EQ(added.Z1, 0);
  EXPECT_DOUBLE_EQ(added.Z2, 0);
}

TEST(BrenzoSurcharges, DeletingInStageTwoLeavesStageOnesWithoutASuccessor) {
  // Stage two of three is current, so there is an earlier stage to spare and a later one to clear.
  StageWindow w(1, 3, 2, kModePritizeni);
  const std::int32_t first = w.Doc()->GetStages().GetBaseIndex();
  w.Doc()->GetFaze(first)->AddPritizeni(Strip("A", 10, -5, 5));
  TSubForm_MKPPritizeni* panel = Panel(w);
  ASSERT_NE(panel, nullptr);
  panel->Refresh();
  // The row seen in stage two is the one inherited from stage one.
  ASSERT_EQ(panel->RowCount(), 1);
  velt::list_grid::SetFocusedRow(panel->Grid(), 0);
  {
    Messages answers;
    panel->BB_Odstranit->click();
    ASSERT_EQ(answers.Texts.size(), 1u);  // no question about the mesh
    EXPECT_EQ(answers.Texts[0], "Chcete odstranit přitížení: A");
  }
  EXPECT_EQ(Order(*w.Doc(), first), "A");
  EXPECT_EQ(Order(*w.Doc(), first + 1), "");
  EXPECT_EQ(Order(*w.Doc(), first + 2), "");
  // The stage-one surcharge links to its counterpart in the next stage. Once that is deleted the
  // link has to be null, or it would point at a removed item.
  EXPECT_EQ(w.Doc()->GetFaze(first)->Pritizeni->GetItem(1)->Dalsi, nullptr);
  EXPECT_EQ(panel->RowCount(), 0);
  // Inserting needs a focused row, and the table is now empty; adding at the end does not.
  EXPECT_FALSE(panel->BB_Vsunout->isEnabled());
  EXPECT_TRUE(panel->BB_Pridat->isEnabled());
}

// Pixels of a colour above the height Z between X1 and X2 (world metres).
int PixelsAbove(Window& W, double X1, double X2, double Z, QColor Colour) {
  // The schema is redrawn and pending events are handled first, so that the grab shows the
  // document and layer as they are now.
  W.Form->GDESchema->Refresh();
  QApplication::processEvents();
  TWorld* world = W.Form->SchemaView->GetWorld();
  const QImage image = W.Form->SchemaView->grab().toImage();
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      // An exact match, so pixels blended with the background along a line's edge are not counted.
      if (image.pixelColor(x, y) != Colour) continue;
      const TXYPt p = world->PixelToWorld(TPoint{x, y});
      // The margin of 0.05 keeps out whatever is drawn on the boundary itself: for Z = -4 counting
      // starts above -3.95. There is no upper limit.
      if (p.X >= X1 && p.X <= X2 && p.Y > Z + 0.05) ++count;
    }
  return count;
}

TEST(BrenzoSurcharges, DrawnInTheStageRegimeOnlyAndTheTableLeavesAStripsSecondMagnitudeEmpty) {
  StageWindow w(1, 1, 1, kModePritizeni);
  // On the layer boundary at -4, which the stage view shows.
  TBrenzoPritizeni* strip = Strip("A", 10, -5, 5);
  strip->Rozhrani = 1;
  w.Doc()->GetCurrentStage()->AddPritizeni(strip);
  TSubForm_MKPPritizeni* panel = Panel(w);
  panel->Refresh();
  // Column 3 must hold the unset marker, not 0, since a strip has one magnitude; column 2 holds
  // that one.
  EXPECT_TRUE(IsUnsetDouble(velt::list_grid::CellValue(panel->Grid(), 0, 3).Number));
  EXPECT_DOUBLE_EQ(velt::list_grid::CellValue(panel->Grid(), 0, 2).Number, 10);
  const QColor yellow(255, 255, 0);  // the surcharge colour of scheme 1
  EXPECT_GT(PixelsAbove(w, -5, 5, -4, yellow), 20);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    w.Form->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/osmir_pritizeni.png"));
  EXPECT_EQ(w.Form->LayerPritizeni->GetItemCount(), 1);
  // The surcharge stays in the document; only the layer's regime changes. That no yellow is left
  // afterwards also shows that the pixels counted before came from this layer.
  w.Form->LayerPritizeni->Regime = 0;
  EXPECT_EQ(w.Form->LayerPritizeni->GetItemCount(), 0);
  EXPECT_EQ(PixelsAbove(w, -5, 5, -4, yellow), 0);
  w.Form->LayerPritizeni->Regime = 1;
}

TEST(BrenzoSurcharges, ThePageClearsValuesAndDimensionsWithTheSurchargesAndNeverEditsDimensions) {
  StageWindow w(1, 1, 1, kModePritizeni);
  TLayer_MKPPritizeni* layer = w.Form->LayerPritizeni;
  TSubForm_NastaveniMKPPritizeni page(layer, nullptr);
  auto* all = page.findChild<QCheckBox*>(QStringLiteral("CB_KreslitPritizeni"));
  auto* values = page.findChild<QCheckBox*>(QStringLiteral("CB_KreslitPritHodnoty"));
  auto* dims = page.findChild<QCheckBox*>(QStringLiteral("CB_KreslitPritKoty"));
  ASSERT_TRUE(all && values && dims);
  EXPECT_TRUE(values->isEnabled());
  // Disabled from the start, even while the surcharges are drawn.
  EXPECT_FALSE(dims->isEnabled());
  all->click();
  // The click clears the first flag of the pair and the second remains true. Values and dimensions
  // follow in the same way.
  EXPECT_EQ(layer->Settings->KreslitPritizeni, (TDrawFlags{false, true}));
  EXPECT_EQ(layer->Settings->KreslitHodnoty, (TDrawFlags{false, true}));
  EXPECT_EQ(layer->Settings->KreslitKoty, (TDrawFlags{false, true}));
  EXPECT_FALSE(values->isEnabled());
  EXPECT_TRUE(w.Doc()->GetModified());
  all->click();
  EXPECT_TRUE(values->isEnabled());
  EXPECT_FALSE(values->isChecked());  // ticked again only by itself
  EXPECT_FALSE(dims->isEnabled());
  EXPECT_EQ(layer->Settings->KreslitHodnoty, (TDrawFlags{false, true}));
}

}  // namespace

namespace {

// OK with nothing changed keeps what every stage computed and marks nothing; a new magnitude
// drops the results from the surcharge's stage on.
TEST(BrenzoSurcharges, AnEditThatChangesNothingKeepsTheResults) {
  StageWindow w(1, 2, 2, kModePritizeni);
  TBrenzoBase& doc = *w.Doc();
  const std::int32_t first = doc.GetStages().GetBaseIndex();
  TBrenzoFaze& second = *doc.GetFaze(first + 1);
  // Stage one has no surcharge of its own, so its results must outlast both edits below.
  second.AddPritizeni(Strip("A", 10, -5, 5));
  // FillResults is given just the document, so each stage is made current in turn. The order
  // leaves stage two current, which the panel needs.
  for (std::int32_t s : {first, first + 1}) {
    doc.SetCurrentStage(doc.GetFaze(s));
    FillResults(doc);
  }
  // Cleared after the setup, so that a set flag later can come only from the dialog.
  doc.SetModified(false);
  TSubForm_MKPPritizeni* panel = Panel(w);
  panel->Refresh();
  velt::list_grid::SetFocusedRow(panel->Grid(), 0);
  Messages answers;
  // The order matters: 10 equals the stored magnitude and must keep the results, then 20 must drop
  // them. The other way round they would be gone before the unchanged edit was tried.
  for (const double q : {10.0, 20.0}) {
    SCOPED_TRACE(q);
    WhenShown(Named("TBrenzo_Dlg_1_Pritizeni"), [q](QWidget* d) {
      auto* dialog = static_cast<TBrenzo_Dlg_1_Pritizeni*>(d);
      dialog->FE_Q1->SetValue(q);
      dialog->BB_OK->click();
    });
    {
      velt::test::HangWatchdog watchdog("the surcharge dialog", std::chrono::seconds(300));
      panel->BB_Editovat->click();
    }
    const bool changed = q != 10;
    EXPECT_DOUBLE_EQ(second.Pritizeni->GetItem(1)->Vel1, q);
    EXPECT_TRUE(doc.GetFaze(first)->Vysledky->IsComputed());
    EXPECT_EQ(second.Vysledky->IsComputed(), !changed);
    EXPECT_EQ(doc.GetModified(), changed);
  }
}

TEST(BrenzoSurcharges, AnInheritedSurchargeTakesOnlyItsOwnMagnitudeAndGivesItBackWhenUnticked) {
  StageWindow w(1, 3, 2, kModePritizeni);
  const std::int32_t first = w.Doc()->GetStages().GetBaseIndex();
  w.Doc()->GetFaze(first)->AddPritizeni(Strip("A", 10, -5, 5));
  TSubForm_MKPPritizeni* panel = Panel(w);
  panel->Refresh();
  velt::list_grid::SetFocusedRow(panel->Grid(), 0);
  // Each starts at the opposite of what is expected, so the test fails if the handler never runs.
  bool typeEnabled = true, placeEnabled = true, q1Enabled = true, changeShown = false;
  WhenShown(Named("TBrenzo_Dlg_1_Pritizeni"), [&](QWidget* d) {
    auto* dialog = static_cast<TBrenzo_Dlg_1_Pritizeni*>(d);
    typeEnabled = dialog->GB_Typ->isEnabled();
    placeEnabled = dialog->FE_X1->isEnabled();
    q1Enabled = dialog->FE_Q1->isEnabled();
    changeShown = dialog->CB_ZmenaPritizeni->isVisible();
    dialog->CB_ZmenaPritizeni->click();
    // The stage's own magnitude has a separate field, since FE_Q1 is disabled for an inherited
    // surcharge.
    dialog->FE_ZmenaQ1->SetValue(25);
    dialog->BB_OK->click();
  });
  Messages answers;
  panel->BB_Editovat->click();
  EXPECT_FALSE(typeEnabled);
  EXPECT_FALSE(placeEnabled);
  EXPECT_FALSE(q1Enabled);
  EXPECT_TRUE(changeShown);
  // This reference is read again after the second edit, so it relies on the dialog changing the
  // surcharge in place and not replacing it.
  const TBrenzoPritizeni& second = *w.Doc()->GetFaze(first + 1)->Pritizeni->GetItem(1);
  EXPECT_TRUE(second.ZmenaPritizeni);
  EXPECT_DOUBLE_EQ(second.Vel1, 25);
  EXPECT_DOUBLE_EQ(w.Doc()->GetFaze(first)->Pritizeni->GetItem(1)->Vel1, 10);
  EXPECT_DOUBLE_EQ(second.X1, -5);

  // Unticked, the previous stage's magnitude comes back.
  double shown = 0;
  WhenShown(Named("TBrenzo_Dlg_1_Pritizeni"), [&](QWidget* d) {
    auto* dialog = static_cast<TBrenzo_Dlg_1_Pritizeni*>(d);
    dialog->CB_ZmenaPritizeni->click();
    // Read after unticking but before OK: the field already shows stage one's 10 in place of 25.
    shown = dialog->FE_Q1->Value();
    dialog->BB_OK->click();
  });
  panel->BB_Editovat->click();
  EXPECT_DOUBLE_EQ(shown, 10);
  EXPECT_FALSE(second.ZmenaPritizeni);
  EXPECT_DOUBLE_EQ(second.Vel1, 10);
  EXPECT_TRUE(answers.Texts.empty());
}

}  // namespace
