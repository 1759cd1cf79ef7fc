// The tunnel edition's regions mode: the table's swelling and temperature columns, the hint, and
// the region dialog with the pressure and temperature a region reaches over the stages.

#include "BrenzoWindowTestSupport.h"
#include "BrenzoZ_Dlg_1Oblast.h"
#include "BrenzoZ_Oblasti.h"
#include "Brenzo_Oblasti.h"
#include "FClasses.h"
#include "QLZ_ListGrid.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "Vozev_Base.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace brenzotest;

// The window of an edition in the regions mode of stage Stage (from 1) of a meshed two-layer
// document with Stages stages.
struct RegionsWindow : StageWindow {
  RegionsWindow(std::int32_t Edition, int Stages, int Stage) : StageWindow(Edition, Stages, Stage, kModeOblasti) {
    Panel = dynamic_cast<TSubForm_Oblasti*>(Form->CurrentFrame());
  }
  TVozevBase* Tunnel() const { return dynamic_cast<TVozevBase*>(Doc()); }
  TVozevFaze* Phase(int Stage) const { return Tunnel()->GetVozevFaze(Doc()->GetStages().GetBaseIndex() + Stage - 1); }
  TVozevOblast& Data(int Stage, int Region) const { return *Phase(Stage)->OblastiTunel->GetItem(Region); }
  TBrenzo_Oblast& Region(int Stage, int R) const { return *Phase(Stage)->Oblasti->GetItem(R); }
  TSubForm_Oblasti* Panel = nullptr;
};

// The dialog of region 0 of the current stage, set up as its opener sets it up.
std::unique_ptr<TBrenzo_Dlg_1_Oblast> OpenDialog(RegionsWindow& W, int Region) {
  TVozevFaze* stage = static_cast<TVozevFaze*>(W.Doc()->GetCurrentStage());
  TOblastRecord record;
  OblastToRecord(record, stage->Oblasti->GetItem(Region), stage->OblastiTunel->GetItem(Region), W.Tunnel());
  auto dialog = std::make_unique<TBrenzo_Dlg_1_Oblast>(W.Panel);
  dialog->Setup(2, record, Region);
  dialog->show();
  QApplication::processEvents();
  return dialog;
}

// Types Text into the edit and leaves it, as the user does.
void Enter(TFloatEdit* Edit, const QString& Text) {
  Edit->setText(Text);
  if (Edit->OnChangedValue) Edit->OnChangedValue(Edit);
}

// The number in "<prefix> = <number><unit>", and whether the unit ends the text.
double Reached(const QLabel* Label, const QString& Prefix, const QString& Unit) {
  QString text = Label->text();
  EXPECT_TRUE(text.startsWith(Prefix + QStringLiteral(" = "))) << text.toStdString();
  EXPECT_TRUE(text.endsWith(Unit)) << text.toStdString();
  text = text.mid(Prefix.size() + 3);
  text.chop(Unit.size());
  bool ok = false;
  const double value = text.toDouble(&ok);
  EXPECT_TRUE(ok) << text.toStdString();
  return value;
}

// What the regions table reads into its cell at (Row, Column): the check mark or the text.
struct Shown {
  bool Checked = false;
  QString Text;
};
Shown Cell(TCellGrid* Grid, int Row, int Column) {
  TCell* cell = Grid->Columns().Items(Column)->Cell();
  Grid->OnDataRead(Grid, Row, Column, cell);
  if (auto* check = dynamic_cast<TCheckCell*>(cell)) return {check->Checked(), {}};
  return {false, static_cast<TEditCell*>(cell)->Text()};
}

double Pressure(const TBrenzo_Dlg_1_Oblast& D) {
  return Reached(D.IL_AktBobtnani, QString::fromUtf8("Aktuální bobtnací tlak"), QStringLiteral("kPa"));
}
double Temperature(const TBrenzo_Dlg_1_Oblast& D) {
  return Reached(D.IL_AktTeplota, QString::fromUtf8("Aktuální teplota"), QString::fromUtf8("°C"));
}

TEST(BrenzoRegionDialog, ThePressureReachedAddsTheEarlierStagesAndTheTickedChange) {
  RegionsWindow w(2, 3, 3);
  ASSERT_NE(w.Panel, nullptr);
  ASSERT_EQ(w.Phase(3)->OblastiTunel->GetCount(), 2);
  w.Data(1, 0).Swelling = true;
  w.Data(1, 0).SwellingChange = 10;
  w.Data(2, 0).Swelling = true;
  w.Data(2, 0).SwellingChange = 5;
  w.Data(1, 0).Heating = true;
  w.Data(1, 0).TemperatureChange = 4;
  // Region 1 is not concerned, and a change not applied counts nothing.
  w.Data(2, 1).Swelling = true;
  w.Data(2, 1).SwellingChange = 7;
  w.Data(2, 0).TemperatureChange = 100;

  auto d = OpenDialog(w, 0);
  EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Editace oblasti číslo 1"));
  EXPECT_EQ(d->IL_U_ZmenaBobtnani->text(), QStringLiteral("[kPa]"));
  // Nothing applied in this stage yet: the change edits are off and empty.
  EXPECT_FALSE(d->FE_ZmenaBobtnani->isEnabled());
  EXPECT_TRUE(d->FE_ZmenaBobtnani->text().isEmpty());
  EXPECT_DOUBLE_EQ(Pressure(*d), 15);
  EXPECT_DOUBLE_EQ(Temperature(*d), 4);
  d->CB_Bobtnani->click();
  EXPECT_TRUE(d->FE_ZmenaBobtnani->isEnabled());
  Enter(d->FE_ZmenaBobtnani, QStringLiteral("20"));
  EXPECT_DOUBLE_EQ(Pressure(*d), 35);
  d->CB_Bobtnani->click();
  EXPECT_DOUBLE_EQ(Pressure(*d), 15);
  // Ticked again, the change entered comes back.
  d->CB_Bobtnani->click();
  EXPECT_EQ(d->FE_ZmenaBobtnani->Value(), 20);
  EXPECT_DOUBLE_EQ(Pressure(*d), 35);
  d->CB_Teplota->click();
  Enter(d->FE_ZmenaTeploty, QStringLiteral("-1.5"));
  EXPECT_DOUBLE_EQ(Temperature(*d), 2.5);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) {
    d->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/vozev_oblast_dialog.png"));
  }

  // OK stores this stage alone, drops its results and makes the data the template.
  FillResults(*w.Doc());
  w.Doc()->SetModified(false);
  d->BB_OK->click();
  EXPECT_EQ(d->result(), QDialog::Accepted);
  EXPECT_TRUE(w.Data(3, 0).Swelling);
  EXPECT_EQ(w.Data(3, 0).SwellingChange, 20);
  EXPECT_TRUE(w.Data(3, 0).Heating);
  EXPECT_EQ(w.Data(3, 0).TemperatureChange, -1.5);
  EXPECT_EQ(w.Data(2, 0).SwellingChange, 5);
  EXPECT_TRUE(w.Doc()->GetModified());
  EXPECT_NE(w.Phase(3)->Vysledky->Stav, TQMKVysledky::kComputed);
  EXPECT_TRUE(w.Tunnel()->RegionTemplate->Swelling);
  EXPECT_EQ(w.Tunnel()->RegionTemplate->SwellingChange, 20);
  EXPECT_EQ(w.Tunnel()->RegionTemplate->TemperatureChange, -1.5);
  // The table and the hint show the stage's changes.
  EXPECT_TRUE(Cell(w.Panel->CG_PrirazeniZemin, 0, 1).Checked);
  EXPECT_EQ(Cell(w.Panel->CG_PrirazeniZemin, 0, 2).Text.toDouble(), 20);
  EXPECT_FALSE(Cell(w.Panel->CG_PrirazeniZemin, 1, 3).Checked);
  EXPECT_TRUE(Cell(w.Panel->CG_PrirazeniZemin, 1, 4).Text.isEmpty());
  w.Form->LayerOblasti->ItemMouseEnter(w.Form->SchemaView, 0);
  const std::string soil = w.Region(3, 0).Zemina ? w.Region(3, 0).Zemina->Nazev : "(nepřiřazeno)";
  EXPECT_EQ(w.Form->SchemaView->toolTip().toStdString(), "(1):" + soil + ";dTlak=20.00kPa;dT=-1.50st.");
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    w.Form->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/vozev_oblasti.png"));
}

TEST(BrenzoRegionDialog, AnInactiveEarlierStageRestartsTheSum) {
  RegionsWindow w(2, 4, 4);
  ASSERT_NE(w.Panel, nullptr);
  for (int s = 1; s <= 3; ++s) {
    w.Data(s, 0).Swelling = w.Data(s, 0).Heating = true;
    w.Data(s, 0).SwellingChange = 10.0 * s;
    w.Data(s, 0).TemperatureChange = s;
  }
  w.Region(2, 0).Aktivni = TBrenzo_Oblast::kNeaktivni;
  auto d = OpenDialog(w, 0);
  // Stage 1 is forgotten, stage 2 (inactive) adds nothing: only stage 3 counts.
  EXPECT_DOUBLE_EQ(Pressure(*d), 30);
  EXPECT_DOUBLE_EQ(Temperature(*d), 3);
}

TEST(BrenzoRegionDialog, StornoAndInvalidChangesLeaveEverythingAsItWas) {
  RegionsWindow w(2, 2, 2);
  ASSERT_NE(w.Panel, nullptr);
  TQLZemina* soil = w.Region(2, 0).Zemina;
  {
    auto d = OpenDialog(w, 0);
    d->CB_Bobtnani->click();
    Enter(d->FE_ZmenaBobtnani, QStringLiteral("12"));
    d->CX_Zemina->setCurrentIndex(0);
    d->BB_Storno->click();
    EXPECT_EQ(d->result(), QDialog::Rejected);
  }
  EXPECT_FALSE(w.Data(2, 0).Swelling);
  EXPECT_EQ(w.Region(2, 0).Zemina, soil);
  EXPECT_FALSE(w.Tunnel()->RegionTemplate->Swelling);
  // A zero or missing change in an applied edit keeps the dialog open; a disabled edit is not
  // looked at.
  for (const char* text : {"0", ""}) {
    SCOPED_TRACE(text);
    Messages answers(mrOk);
    auto d = OpenDialog(w, 0);
    d->CB_Bobtnani->click();
    d->FE_ZmenaBobtnani->setText(QString::fromLatin1(text));
    d->BB_OK->click();
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(w.Data(2, 0).Swelling);
    d->CB_Bobtnani->click();
    d->BB_OK->click();
    EXPECT_FALSE(d->isVisible());
  }
}

// OK with nothing changed keeps what the phases computed and marks nothing; another soil drops the
// results from the region's phase on.
TEST(BrenzoRegionDialog, AnOkThatChangesNothingKeepsTheResults) {
  RegionsWindow w(2, 2, 2);
  ASSERT_NE(w.Panel, nullptr);
  TBrenzoBase& doc = *w.Doc();
  TBrenzoFaze* current = doc.GetCurrentStage();
  for (int stage : {1, 2}) {
    doc.SetCurrentStage(w.Phase(stage));
    FillResults(doc);
  }
  doc.SetCurrentStage(current);
  doc.SetModified(false);
  TQLZemina* soil = w.Region(2, 0).Zemina;
  {
    auto d = OpenDialog(w, 0);
    d->BB_OK->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
  }
  EXPECT_EQ(w.Region(2, 0).Zemina, soil);
  for (int stage : {1, 2}) EXPECT_TRUE(w.Phase(stage)->Vysledky->IsComputed()) << stage;
  EXPECT_FALSE(doc.GetModified());

  auto d = OpenDialog(w, 0);
  d->CX_Zemina->setCurrentIndex(0);
  d->BB_OK->click();
  EXPECT_EQ(w.Region(2, 0).Zemina, nullptr);
  EXPECT_TRUE(w.Phase(1)->Vysledky->IsComputed());
  EXPECT_FALSE(w.Phase(2)->Vysledky->IsComputed());
  EXPECT_TRUE(doc.GetModified());
}

TEST(BrenzoRegionDialog, ARigidBodyIsOfferedAfterTheSoilsAndKeptThroughOk) {
  RegionsWindow w(2, 1, 1);
  ASSERT_NE(w.Panel, nullptr);
  auto* body = new TQLZemina();
  body->Nazev = "Beton";
  body->SetTuheTeleso(true);
  std::int32_t index = -1;
  w.Doc()->SetTuheTeleso(index, body);
  w.Region(1, 1).Zemina = body;
  auto d = OpenDialog(w, 1);
  const int soils = w.Doc()->GetZeminy().GetCount();
  ASSERT_EQ(d->CX_Zemina->count(), 1 + soils + 1);
  EXPECT_EQ(d->CX_Zemina->itemText(0), QString::fromUtf8("(nepřiřazena)"));
  EXPECT_EQ(d->CX_Zemina->currentIndex(), soils + 1);
  EXPECT_EQ(d->CX_Zemina->currentText(), QStringLiteral("Beton"));
  d->BB_OK->click();
  EXPECT_EQ(w.Region(1, 1).Zemina, body);
  // The standard values: no soil, nothing applied, changes 0.
  w.Data(1, 1).Swelling = true;
  w.Data(1, 1).SwellingChange = 3;
  Messages yes(mrYes);
  d = OpenDialog(w, 1);
  d->BB_StandardClick();
  ASSERT_EQ(yes.Texts.size(), 1u);
  EXPECT_EQ(yes.Texts[0], "Předat standardní hodnoty do dialogu?");
  EXPECT_EQ(d->CX_Zemina->currentIndex(), 0);
  EXPECT_FALSE(d->CB_Bobtnani->isChecked());
  EXPECT_DOUBLE_EQ(Pressure(*d), 0);
  d->BB_OK->click();
  EXPECT_EQ(w.Region(1, 1).Zemina, nullptr);
  EXPECT_FALSE(w.Data(1, 1).Swelling);
  EXPECT_EQ(w.Data(1, 1).SwellingChange, 0);
}

TEST(BrenzoRegionDialog, TheRecordNeedsBothTheRegionAndItsDataOrNeither) {
  TBrenzo_Oblast region;
  TVozevOblast data;
  TVozevBase tunnel;
  tunnel.RegionTemplate->Heating = true;
  tunnel.RegionTemplate->TemperatureChange = 8;
  tunnel.RegionTemplate->Rezerva1 = 55;
  TOblastRecord record;
  EXPECT_THROW(OblastToRecord(record, &region, nullptr, &tunnel), EVeltException);
  EXPECT_THROW(OblastToRecord(record, nullptr, &data, &tunnel), EVeltException);
  // Neither: no soil and the template's values, the values not shown among them.
  region.Zemina = reinterpret_cast<TQLZemina*>(&region);
  OblastToRecord(record, nullptr, nullptr, &tunnel);
  EXPECT_EQ(record.Zemina, nullptr);
  EXPECT_TRUE(record.Teplota);
  EXPECT_EQ(record.ZmenaTeploty, 8);
  TVozevOblast out;
  RecordToOblast(record, nullptr, out);
  EXPECT_EQ(out.Rezerva1, 55);
  EXPECT_EQ(out.Rezerva3, 10);
}

TEST(BrenzoRegionDialog, TheTunnelEditionOpensItFromTheButtonTheTableAndTheCanvas) {
  RegionsWindow w(2, 1, 1);
  ASSERT_NE(w.Panel, nullptr);
  EXPECT_TRUE(w.Panel->PN_Butt->isVisible());
  for (int c = 1; c <= 4; ++c) EXPECT_TRUE(list_grid::ColumnVisible(w.Panel->CG_PrirazeniZemin, c));
  EXPECT_EQ(list_grid::Header(w.Panel->CG_PrirazeniZemin, 1, 0), QString::fromUtf8("Bobtnání [kPa]"));
  EXPECT_EQ(list_grid::Header(w.Panel->CG_PrirazeniZemin, 3, 1), QString::fromUtf8("Uvaž."));
  int opened = 0;
  const auto answer = [&opened](bool Tick) {
    QTimer::singleShot(0, [&opened, Tick] {
      auto* d = dynamic_cast<TBrenzo_Dlg_1_Oblast*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      ++opened;
      EXPECT_EQ(d->Index(), 1);
      if (Tick) {
        d->CB_Teplota->click();
        Enter(d->FE_ZmenaTeploty, QStringLiteral("6"));
      }
      (Tick ? d->BB_OK : d->BB_Storno)->click();
    });
  };
  w.Panel->FocusRow(1);
  answer(false);
  w.Panel->BB_Editovat->click();
  EXPECT_EQ(opened, 1);
  // A double-click on a region: its click makes it the current row, then the dialog opens.
  w.Panel->FocusRow(0);
  for (QAbstractButton* b : w.Panel->Buttons) b->setChecked(false);
  w.Panel->Buttons[0]->setChecked(true);
  TQLZemina* chosen = w.Panel->GetChosenSoil();
  w.Form->LayerOblasti->ItemMouseClick(nullptr, 1, Qt::LeftButton, {}, TXYPt{0, 0});
  answer(true);
  EXPECT_FALSE(w.Form->LayerOblasti->ItemMouseDblClick(nullptr, 1, Qt::LeftButton, {}, TXYPt{0, 0}));
  EXPECT_EQ(opened, 2);
  EXPECT_TRUE(w.Data(1, 1).Heating);
  EXPECT_EQ(w.Data(1, 1).TemperatureChange, 6);
  EXPECT_EQ(w.Region(1, 1).Zemina, chosen);
  // A double-click on the table's row opens it for that row.
  TCells* cells = w.Panel->CG_PrirazeniZemin->Cells();
  int y = 0;
  while (y < cells->height() && cells->RowAt(y) != 1) ++y;
  ASSERT_EQ(cells->RowAt(y), 1);
  w.Panel->FocusRow(0);
  answer(false);
  const QPoint at(cells->width() - 5, y + 2);
  QMouseEvent twice(QEvent::MouseButtonDblClick, at, cells->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(cells, &twice);
  EXPECT_EQ(opened, 3);
  EXPECT_EQ(w.Panel->CurrentRow(), 1);
}

TEST(BrenzoRegionDialog, TheFiniteElementEditionHidesTheTunnelPartsAndOpensNothing) {
  RegionsWindow w(1, 1, 1);
  ASSERT_NE(w.Panel, nullptr);
  EXPECT_FALSE(w.Panel->PN_Butt->isVisible());
  for (int c = 1; c <= 4; ++c) EXPECT_FALSE(list_grid::ColumnVisible(w.Panel->CG_PrirazeniZemin, c));
  EXPECT_TRUE(w.Form->LayerOblasti->ItemMouseDblClick(nullptr, 0, Qt::LeftButton, {}, TXYPt{0, 0}));
  EXPECT_FALSE(w.Panel->EditFocusedRegion());
}

}  // namespace
