/*
 * Drives the line-load dialogs, the load manager functions and the load tables against a small
 * plate model, and checks what arrives in the current load case. Messages are collected in texts
 * and questions are answered from answers, so a test clears texts before it checks the next step.
 * An accepted dialog adds a TDSZatLinie to LineLoads and also leaves its values in the prototype,
 * from which ZatLinieCreate builds loads without a dialog. The tests for temperature and
 * deformation set the load case's code before they create the dialog or table.
 */
#include "DS_Dlg_Zat_Linie.h"
#include "DS_SubForm_Zat_Linii.h"

#include "DS_Dlg_1Item.h"
#include "DS_DlgSupp.h"
#include "DS_Linie.h"
#include "DS_Units.h"
#include "PlateLoadFixture.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace velt;
using namespace velt::plate;

// Line 1 of length 6 from (0, 0) to (6, 0); line 2 a beam, line 3 none, both fixed in Z only.
class LineLoadDialogs : public PlateLoadTest {
 protected:
  void SetUp() override {
    PlateLoadTest::SetUp();
    TDSStycnik* n5 = b.Node(5, {6, 0});
    b.Line(1, n1, n5);
    TDSLinie* beam = b.Line(2, n2, n3);
    beam->IsBeam = true;
    beam->SupportW.SupportKind = 1;
    b.Line(3, n3, n4)->SupportW.SupportKind = 1;
    view.loadKind = 2;
    table.kind = 2;
  }
  // The cast is unchecked and the index must exist, so tests assert the count before they read a
  // load. Values holds the start value, the end value, the distance A and the length D, in that
  // order.
  TDSZatLinie& Load(std::int32_t Index) { return *static_cast<TDSZatLinie*>(Current().LineLoads->GetItem(Index)); }
  // Formats with the same unit as the dialog's range labels, so the expected texts hold for
  // whichever length unit and decimals are set.
  static QString Length(double V) { return QString::fromStdString(FormatInUnit(LengthUnit(), V)); }
  template <class D>
  static void Show(D& Dialog) {
    // isVisible is false for each child of a hidden dialog, so the visibility checks mean
    // something only after this.
    Dialog.show();
    QApplication::processEvents();
  }
};

// A point load on a line of length 6: A runs over the closed interval from 0 to 6.
TEST_F(LineLoadDialogs, PointLoadMayStandAnywhereOnTheLine) {
  TDlg_ZatSilLinie d;
  d.Setup(1, 0);
  Show(d);
  d.CX_TypZatLinie->setCurrentIndex(0);
  EXPECT_EQ(d.LA_RangeVzdal->text(), QStringLiteral("<%1; %2>").arg(Length(0), Length(6)));
  EXPECT_FALSE(d.FE_VelikostKon->isVisible());
  EXPECT_FALSE(d.FE_DelkaZatiz->isVisible());
  EXPECT_EQ(d.LA_VelikostZac->text(), QStringLiteral("Velikost F :"));
  d.FE_VelikostZac->SetValue(-10);
  // 6.5 lies beyond the line's end at 6, so OK must store nothing and keep the dialog open. The
  // end itself, 6, is accepted below.
  d.FE_VzdalenostZac->SetValue(6.5);
  d.BB_OK->click();
  EXPECT_EQ(texts.size(), 1u);  // the edit's own message
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(Current().LineLoads->GetCount(), 0);

  texts.clear();
  d.FE_VzdalenostZac->SetValue(6);
  d.BB_OK->click();
  EXPECT_TRUE(texts.empty());
  EXPECT_FALSE(d.isVisible());
  ASSERT_EQ(Current().LineLoads->GetCount(), 1);
  EXPECT_EQ(Load(0).Kind, 0);
  EXPECT_EQ(Load(0).Values[0], -10);
  EXPECT_EQ(Load(0).Values[2], 6);
  EXPECT_EQ(ZatPrototypy().LineForce.Values[2], 6);
}

// A uniform load on a part from A = 2: D runs over (0; 4].
TEST_F(LineLoadDialogs, PartLoadEndsAtTheLinesEnd) {
  TDlg_ZatSilLinie d;
  d.Setup(1, 0);
  Show(d);
  d.CX_TypZatLinie->setCurrentIndex(2);
  d.FE_VelikostZac->SetValue(-3);
  // The limit for D depends on A: 6 - 2 leaves 4. The ranges therefore have to be recomputed once
  // A is set, before the label is read.
  d.FE_VzdalenostZac->SetValue(2);
  d.UpdateRanges();  // as leaving the edit does
  EXPECT_EQ(d.LA_RangeDelka->text(), QStringLiteral("(%1; %2>").arg(Length(0), Length(4)));
  // One value just past the closed end and one on the open end. Clearing texts in each pass keeps
  // the count of one message tied to the value being tried.
  for (double refused : {4.01, 0.0}) {
    texts.clear();
    d.FE_DelkaZatiz->SetValue(refused);
    d.BB_OK->click();
    EXPECT_EQ(texts.size(), 1u) << refused;
    EXPECT_TRUE(d.isVisible()) << refused;
  }
  EXPECT_EQ(Current().LineLoads->GetCount(), 0);
  texts.clear();
  d.FE_DelkaZatiz->SetValue(4);
  d.BB_OK->click();
  EXPECT_TRUE(texts.empty());
  ASSERT_EQ(Current().LineLoads->GetCount(), 1);
  EXPECT_EQ(Load(0).Values[3], 4);
}

// Zero values first, then the upward question in Z only; a trapezoid counts both ends.
TEST_F(LineLoadDialogs, ZeroAndUpwardChecksFollowTypeAndDirection) {
  TDlg_ZatSilLinie d;
  d.Setup(1, 0);
  Show(d);
  d.CX_TypZatLinie->setCurrentIndex(3);
  EXPECT_EQ(d.LA_VelikostZac->text(), QStringLiteral("Velikost f1 :"));
  EXPECT_EQ(d.LA_VelikostKon->text(), QStringLiteral("Velikost f2 :"));
  d.BB_OK->click();
  EXPECT_EQ(texts, (std::vector<std::string>{"Byla zadána nulová hodnota zatížení!"}));
  texts.clear();
  // f1 stays 0 and f2 becomes 3: one end that is not zero passes the zero check, and one positive
  // end is enough for the question.
  d.FE_VelikostKon->SetValue(3);
  answers = {mrNo};
  d.BB_OK->click();
  EXPECT_EQ(texts, (std::vector<std::string>{kUpwardLoadText}));
  EXPECT_TRUE(d.isVisible());
  // A moment asks nothing.
  texts.clear();
  // The 3 from before is still in the second edit, so only the change of direction explains why no
  // question comes now.
  d.CX_SmerZatLinie->setCurrentIndex(1);
  EXPECT_EQ(d.LA_VelikostZac->text(), QStringLiteral("Velikost m1 :"));
  d.BB_OK->click();
  EXPECT_TRUE(texts.empty());
  ASSERT_EQ(Current().LineLoads->GetCount(), 1);
  EXPECT_EQ(Load(0).Direction, 1);
}

TEST_F(LineLoadDialogs, TemperatureNeedsABeamAndOneLoadPerLine) {
  Current().Code = kCodeTemperature;
  TDlg_ZatTepLinie d;
  d.Setup(1, -1);
  Show(d);
  d.FE_deltaT->SetValue(20);
  d.FE_H->SetValue(0.5);
  // The series takes line numbers, unlike Setup, which takes an index.
  d.IE_Cislo->SetValue(3);
  d.BB_Pridej->click();
  EXPECT_EQ(texts, (std::vector<std::string>{"Linie číslo 3 nemá zadán nosník!"}));
  texts.clear();
  d.IE_Cislo->SetValue(2);
  d.BB_Pridej->click();
  EXPECT_TRUE(texts.empty());
  ASSERT_EQ(Current().LineLoads->GetCount(), 1);
  EXPECT_EQ(Load(0).Values[0], 20);
  // The height goes to the third value; the second is not used by a temperature load.
  EXPECT_EQ(Load(0).Values[2], 0.5);
  d.IE_Cislo->SetValue(2);
  d.BB_Pridej->click();
  EXPECT_EQ(texts, (std::vector<std::string>{"Linie číslo 2 je již v aktuálním ZS zatížena!"}));
  // The manager refuses a second load at a loaded line before any dialog.
  texts.clear();
  int opened = 0;
  // The runner stands in for the dialog and only counts, so a refusal that came too late would
  // show as opened == 1.
  SetLoadDialogRunner(ldLineTemperature, [&](std::int32_t, std::int32_t, QWidget*, const std::vector<TXYPt>&) {
    ++opened;
    return true;
  });
  ZatLinieAdd(model.Lines->IndexOf(model.LineByNumber(2)), nullptr);
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(texts, (std::vector<std::string>{"Linie číslo 2 je již v aktuálním ZS zatížena!"}));
  // A zero difference is refused by its edit.
  texts.clear();
  d.FE_deltaT->SetValue(0);
  d.IE_Cislo->SetValue(1);
  d.BB_Pridej->click();
  EXPECT_EQ(texts.size(), 1u);
  EXPECT_EQ(Current().LineLoads->GetCount(), 1);
}

TEST_F(LineLoadDialogs, DeformationOnlyWhereFixed) {
  Current().Code = kCodeDeformation;
  TDlg_ZatDefLinie d;
  d.Setup(1, model.Lines->IndexOf(model.LineByNumber(3)));  // fixed in Z only
  Show(d);
  EXPECT_TRUE(d.FE_Wz->isEnabled());
  EXPECT_FALSE(d.FE_Fit->isEnabled());
  d.FE_Wz->SetValue(-2);
  d.BB_OK->click();
  EXPECT_TRUE(texts.empty());
  ASSERT_EQ(Current().LineLoads->GetCount(), 1);
  EXPECT_EQ(Load(0).Values[0], -2);
  EXPECT_EQ(Load(0).Values[1], 0);

  TDlg_ZatDefLinie series;
  series.Setup(1, -1);
  Show(series);
  series.FE_Wz->SetValue(-1);
  series.IE_Cislo->SetValue(1);  // free
  series.BB_Pridej->click();
  EXPECT_EQ(texts, (std::vector<std::string>{"Linie číslo 1 není podepřena ani v jednom směru!"}));
}

// The manager: several force loads on a line are chosen among, a deformation case has one; the
// deletion asks with the line's number.
TEST_F(LineLoadDialogs, FindChoosesAmongForceLoadsAndDeleteAsksWithTheLineNumber) {
  const std::int32_t line1 = model.Lines->IndexOf(model.LineByNumber(1));
  // ZatLinieFind returns the index of the load, -1 when the line has none and -2 when the choice
  // is cancelled.
  EXPECT_EQ(ZatLinieFind(line1, 2), -1);
  ZatPrototypy().LineForce.Values[0] = -1;
  ZatLinieCreate(1);
  EXPECT_EQ(ZatLinieFind(line1, 2), 0);
  ZatPrototypy().LineForce.Values[0] = -2;
  ZatLinieCreate(1);
  ASSERT_EQ(Current().LineLoads->GetCount(), 2);
  std::int32_t choice = 1, asked_mode = 0;
  const TVeltObject* offered = nullptr;
  SetLoadChoiceRunner(false, [&](std::int32_t Mode, const TWRCollection& Loads) {
    asked_mode = Mode;
    EXPECT_EQ(Loads.GetCount(), 2);
    // The collection need not start at 0, while the runner's answer counts from 0, so the base
    // index is added to reach the same load.
    offered = Loads.ItemOrNil(Loads.GetBaseIndex() + 1);
    return choice;
  });
  const std::int32_t second = ZatLinieFind(line1, 5);
  EXPECT_EQ(asked_mode, 5);
  EXPECT_EQ(&Load(second), offered);
  // The order of the two loads is not assumed: 1 - second is the other one, whether second is 0 or
  // 1. Its value is saved now because the deletion shifts the indexes.
  const double kept = Load(1 - second).Values[0];
  choice = -1;
  EXPECT_EQ(ZatLinieFind(line1, 2), -2);

  answers = {mrYes};
  ZatLinieDelete(second);
  EXPECT_EQ(texts, (std::vector<std::string>{"Opravdu vymazat zatížení linie číslo 1?"}));
  ASSERT_EQ(Current().LineLoads->GetCount(), 1);
  EXPECT_EQ(Load(0).Values[0], kept);
}

// A cell's text as the table shows it.
QString CellText(TDS_SubForm_ZatBase& Table, int Row, int Column) {
  TCell* cell = Table.Grid->Columns().Items(Column)->Cell();
  // Fills the cell the way the grid does when it paints. The cell belongs to the column and is
  // shared by its rows, so the text is read right after the call. A cell of another class also
  // gives an empty text.
  Table.Grid->OnDataRead(Table.Grid, Row, Column, cell);
  if (auto* text = dynamic_cast<TTextEditCell*>(cell)) return text->Text();
  return {};
}

TEST_F(LineLoadDialogs, TablesShowTheValuesTheKindUses) {
  // Puts a load straight into the case, past the dialogs, so that values the kind does not use can
  // be other than zero. Values has room for four numbers, and V must not hold more.
  auto add = [&](std::int32_t Line, std::int32_t Kind, std::int32_t Direction, std::initializer_list<double> V) {
    auto load = std::make_unique<TDSZatLinie>();
    load->Line = model.LineByNumber(Line);
    load->Kind = Kind;
    load->Direction = Direction;
    std::copy(V.begin(), V.end(), load->Values);
    Current().AddLineLoad(std::move(load));
  };
  add(1, 0, 0, {-10, 7, 2, 9});  // a point load keeps P2 and D it does not use
  add(2, 4, 1, {1, 2, 0.5, 1});
  TSubform_ZatSilLinii force;
  force.ReloadRows();
  ASSERT_EQ(force.Grid->Rows().Count(), 2);
  // Columns 3 to 6 show the four values in order. The point load fills 3 and 5 and must hide the 7
  // and the 9 in 4 and 6.
  EXPECT_FALSE(CellText(force, 0, 3).isEmpty());
  EXPECT_TRUE(CellText(force, 0, 4).isEmpty());
  EXPECT_FALSE(CellText(force, 0, 5).isEmpty());
  EXPECT_TRUE(CellText(force, 0, 6).isEmpty());
  EXPECT_FALSE(CellText(force, 1, 6).isEmpty());
  force.FocusRow(0);
  force.UpdateColumnCaptions();
  EXPECT_EQ(force.Grid->Columns().Items(3)->Header().Row1()->Caption(),
            QStringLiteral("F [%1]").arg(QString::fromStdString(UnitNameOf(ForceUnit()))));
  EXPECT_EQ(force.Grid->Columns().Items(5)->Header().Row1()->Caption(),
            QStringLiteral("A [%1]").arg(QString::fromStdString(UnitNameOf(LengthUnit()))));
  EXPECT_TRUE(force.Grid->Columns().Items(4)->Header().Row1()->Caption().isEmpty());
  force.FocusRow(1);
  force.UpdateColumnCaptions();
  EXPECT_TRUE(force.Grid->Columns().Items(4)->Header().Row1()->Caption().startsWith(QStringLiteral("m2 [")));

  // Line 3 is fixed in Z only: its rotation stays empty.
  Current().Code = kCodeDeformation;
  Current().LineLoads->Clear();
  add(3, 0, 0, {-2, 5, 0, 0});
  TSubForm_ZatDefLinii deformation;
  deformation.ReloadRows();
  EXPECT_EQ(CellText(deformation, 0, 0), QStringLiteral("3"));
  EXPECT_FALSE(CellText(deformation, 0, 1).isEmpty());
  EXPECT_TRUE(CellText(deformation, 0, 2).isEmpty());
  EXPECT_EQ(deformation.Grid->Columns().Items(1)->Header().Row0()->Caption(),
            QStringLiteral("Wz ") + UnitLabelText(DisplacementUnit()));

  // ΔT is the first value, the height the third.
  Current().Code = kCodeTemperature;
  Current().LineLoads->Clear();
  // The 99 marks the unused second value: column 2 must show 0.5 from the third.
  add(2, 0, 0, {20, 99, 0.5, 0});
  TSubForm_ZatTepLinii temperature;
  temperature.ReloadRows();
  EXPECT_TRUE(CellText(temperature, 0, 1).startsWith(QStringLiteral("20")));
  EXPECT_TRUE(CellText(temperature, 0, 2).startsWith(QStringLiteral("0.5")));
  EXPECT_TRUE(temperature.Grid->Columns().Items(1)->Header().Row0()->Caption().startsWith(
      QStringLiteral("Rozdíl teplot \\Sd\\_T\\N\\- [")));
}

}  // namespace
