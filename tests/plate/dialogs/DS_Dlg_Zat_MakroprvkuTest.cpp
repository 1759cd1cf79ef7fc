/*
 * Tests the force and temperature loads on macro elements, from the dialogs' checks to the stored
 * TDSZatMakroprvku and the force table. A force load is either uniform, with one value, or a plane
 * given by three points and their values; a temperature load keeps the difference and the
 * thickness in its first two values. The tests click OK or BB_Pridej, compare the messages
 * collected in texts and then look at MacroLoads and the prototypes. Refused input has to leave
 * the load case as it was.
 */
#include "DS_Dlg_Zat_Makroprvku.h"

#include "PlateLoadFixture.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace velt;
using namespace velt::plate;

class MacroLoadDialogs : public PlateLoadTest {
 protected:
  // A general plane through three points with their values.
  static void Plane(TDlg_ZatSilMakroprvku& D, const TXYPt (&P)[3], const double (&F)[3]) {
    // Type 1 is the plane; choosing it brings up the point groups that the loop fills.
    D.CX_TypZatMakroprvku->setCurrentIndex(1);
    for (int k = 0; k < 3; ++k) {
      D.FE_Bod_X[k]->SetValue(P[k].X);
      D.FE_Bod_Y[k]->SetValue(P[k].Y);
      D.FE_Bod_F[k]->SetValue(F[k]);
    }
  }
};

TEST_F(MacroLoadDialogs, PlanePointsAreCheckedAfterTheValuesInTheirOrder) {
  // The first row has good points and zero values; the others have values of -1 and one fault in
  // the points. Points 0.0000005 apart already count as identical. Two identical points also lie
  // on a line with any third, so the pairs have to be compared before the check for a straight
  // line, or its message would hide the more exact one.
  struct Case {
    TXYPt points[3];
    double values[3];
    const char* message;
    int focus;  // 0 FE_Bod1_X, 1 FE_Bod2_X, 2 FE_Bod1_F1
  } cases[] = {
      {{{0, 0}, {1, 0}, {0, 1}}, {0, 0, 0}, "Byla zadána nulová hodnota zatížení!", 2},
      {{{0, 0}, {0, 0.0000005}, {1, 1}}, {-1, -1, -1}, "Body 1 a 2 roviny zatížení jsou totožné.", 0},
      {{{0, 0}, {1, 1}, {0, 0}}, {-1, -1, -1}, "Body 1 a 3 roviny zatížení jsou totožné.", 0},
      {{{0, 0}, {1, 1}, {1, 1}}, {-1, -1, -1}, "Body 2 a 3 roviny zatížení jsou totožné.", 1},
      {{{0, 0}, {1, 1}, {2, 2}}, {-1, -1, -1}, "Body roviny zatížení leží v přímce.", 0},
  };
  for (const Case& c : cases) {
    // A fresh dialog for each row, so that neither focus nor values carry over.
    TDlg_ZatSilMakroprvku d;
    d.Setup(1, 0);
    d.show();
    Plane(d, c.points, c.values);
    texts.clear();
    d.BB_OK->click();
    // Comparing the whole list also proves that the checks stop at the first fault.
    EXPECT_EQ(texts, (std::vector<std::string>{c.message}));
    QWidget* focus[3] = {d.FE_Bod_X[0], d.FE_Bod_X[1], d.FE_Bod_F[0]};
    EXPECT_EQ(d.focusWidget(), focus[c.focus]) << c.message;
    EXPECT_TRUE(d.isVisible());
  }
  EXPECT_EQ(Current().MacroLoads->GetCount(), 0);
}

TEST_F(MacroLoadDialogs, OnlyAPositiveValueAsksAndAnAcceptedPlaneIsStoredWhole) {
  TDlg_ZatSilMakroprvku d;
  d.Setup(1, 0);
  d.show();
  EXPECT_FALSE(d.GB_Bod[0]->isVisible());
  EXPECT_TRUE(d.FE_f->isVisible());
  // One positive value among the three, the 2 at the second point, is enough for the question.
  // Once it becomes -3 the same plane passes silently.
  Plane(d, {{0, 0}, {1, 0}, {0, 1}}, {-5, 2, -1});
  EXPECT_TRUE(d.GB_Bod[2]->isVisible());
  EXPECT_FALSE(d.FE_f->isVisible());
  answers = {mrNo};
  d.BB_OK->click();
  EXPECT_EQ(texts, (std::vector<std::string>{"Opravdu zadat zatížení, které působí proti vlastní tíze desky?"}));
  EXPECT_TRUE(d.isVisible());
  texts.clear();
  d.FE_Bod_F[1]->SetValue(-3);
  d.BB_OK->click();
  EXPECT_TRUE(texts.empty());
  ASSERT_EQ(Current().MacroLoads->GetCount(), 1);
  auto* l = static_cast<TDSZatMakroprvku*>(Current().MacroLoads->GetItem(0));
  EXPECT_EQ(l->Kind, 1);
  EXPECT_EQ(l->Points[1].X, 1);
  EXPECT_EQ(l->Points[2].Y, 1);
  EXPECT_EQ(l->Values[0], -5);
  EXPECT_EQ(l->Values[1], -3);
  EXPECT_EQ(l->Values[2], -1);
}

TEST_F(MacroLoadDialogs, AUniformSeriesNeedsAnExistingMacroElementAndLeavesZeroPointsInThePrototype) {
  // Points other than zero are put in first, so that the zero read at the end proves that
  // accepting a uniform load overwrites them.
  ZatPrototypy().MacroForce.Points[0] = {7, 7};
  MacroLoad(-1);
  TDlg_ZatSilMakroprvku d;
  d.Setup(1, -1);
  d.show();
  d.FE_f->SetValue(-2);
  d.IE_Cislo->SetValue(4);
  d.BB_Pridej->click();
  EXPECT_EQ(texts, (std::vector<std::string>{"Makroprvek číslo 4 neexistuje!"}));
  texts.clear();
  d.IE_Cislo->SetValue(1);  // carries a force load already: several may share it
  d.BB_Pridej->click();
  EXPECT_TRUE(texts.empty());
  EXPECT_EQ(Current().MacroLoads->GetCount(), 2);
  // After a successful add the number returns to 0 and the dialog waits for the next element of
  // the series.
  EXPECT_EQ(d.IE_Cislo->Value(), 0);
  EXPECT_EQ(ZatPrototypy().MacroForce.Kind, 0);
  EXPECT_EQ(ZatPrototypy().MacroForce.Values[0], -2);
  EXPECT_EQ(ZatPrototypy().MacroForce.Points[0].X, 0);

  // The uniform row of the table: -2 under f, the other two empty; the caption follows the row.
  TSubForm_ZatSilMakroprvku t;
  view.loadKind = 4;
  t.show();
  ASSERT_EQ(t.Grid->Rows().Count(), 2);
  // The two loads belong to the same macro element, so the row is found by its value of -2 and not
  // by an assumed order.
  const int row = static_cast<TDSZatMakroprvku*>(Current().MacroLoads->GetItem(0))->Values[0] == -2 ? 0 : 1;
  t.FocusRow(row);
  t.UpdateColumnCaptions();
  EXPECT_EQ(t.Grid->Columns().Items(2)->Header().Row1()->Caption(), QStringLiteral("f [kN/m2]"));
  EXPECT_TRUE(t.Grid->Columns().Items(3)->Header().Row1()->Caption().isEmpty());
  EXPECT_TRUE(t.TE_SouradniceBodu->text().isEmpty());
  // Reads a cell through the grid's own callback; the cell is shared by the rows of its column, so
  // the text is taken at once.
  auto cell = [&](int Column) {
    TCell* c = t.Grid->Columns().Items(Column)->Cell();
    t.Grid->OnDataRead(t.Grid, row, Column, c);
    return static_cast<TTextEditCell*>(c)->Text().trimmed();
  };
  EXPECT_TRUE(cell(2).startsWith(QStringLiteral("-2"))) << cell(2).toStdString();
  EXPECT_TRUE(cell(3).isEmpty());
  EXPECT_TRUE(cell(4).isEmpty());
}

TEST_F(MacroLoadDialogs, APointFromANodeNeedsNodes) {
  TDlg_ZatSilMakroprvku d;
  d.Setup(1, 0);
  d.CX_TypZatMakroprvku->setCurrentIndex(1);
  d.FE_Bod_X[1]->SetValue(3);
  // An empty model replaces the real one just for the click. The pointer has to be put back,
  // because bare is destroyed at the end of the test.
  TDSData bare;
  view.model = &bare;
  d.BB_VyberBod[1]->click();
  view.model = &model;
  EXPECT_EQ(texts, (std::vector<std::string>{"Nejsou zadány žádné styčníky."}));
  // The refused choice must leave the typed coordinate alone.
  EXPECT_EQ(d.FE_Bod_X[1]->Value(), 3);
}

class MacroTemperatureDialog : public MacroLoadDialogs {
 protected:
  void SetUp() override {
    MacroLoadDialogs::SetUp();
    // Runs before each test creates its dialog and makes the new temperature case the current one,
    // where no macro load exists yet.
    model.CurrentLoadCase = Case(2, kCodeTemperature);
  }
};

TEST_F(MacroTemperatureDialog, TheThicknessButtonTakesTheMacroElementsThicknessOrNamesAMissingOne) {
  TDlg_ZatTepMakroprvku d;
  d.Setup(1, -1);
  d.show();
  d.FE_H->SetValue(0.4);
  d.IE_Cislo->SetValue(6);
  d.BU_DleMakroprvku->click();
  EXPECT_EQ(texts, (std::vector<std::string>{"Makroprvek číslo 6 neexistuje!"}));
  // A missing element must not clear or replace the typed 0.4; the existing one then overwrites it
  // with its own 0.25.
  EXPECT_EQ(d.FE_H->Value(), 0.4);
  d.IE_Cislo->SetValue(1);
  d.BU_DleMakroprvku->click();
  EXPECT_EQ(d.FE_H->Value(), 0.25);
}

TEST_F(MacroTemperatureDialog, AnAddSeriesRefusesASecondTemperatureLoadAndZeroValues) {
  TDlg_ZatTepMakroprvku d;
  d.Setup(1, -1);
  d.show();
  d.IE_Cislo->SetValue(1);
  d.BB_Pridej->click();  // ΔT and H of 0 are outside their ranges
  // Both edits are out of range, yet only one message comes: the add stops at the first refusal.
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(Current().MacroLoads->GetCount(), 0);
  texts.clear();
  d.FE_deltaT->SetValue(15);
  d.FE_H->SetValue(0.25);
  d.BB_Pridej->click();
  EXPECT_TRUE(texts.empty());
  ASSERT_EQ(Current().MacroLoads->GetCount(), 1);
  auto* l = static_cast<TDSZatMakroprvku*>(Current().MacroLoads->GetItem(0));
  EXPECT_EQ(l->Values[0], 15);
  EXPECT_EQ(l->Values[1], 0.25);
  // Unlike force loads, a second temperature load on the same element is refused, and the
  // prototype keeps the values accepted before.
  d.IE_Cislo->SetValue(1);
  d.BB_Pridej->click();
  EXPECT_EQ(texts, (std::vector<std::string>{"Makroprvek číslo 1 je již v aktuálním ZS zatížen!"}));
  EXPECT_EQ(ZatPrototypy().MacroTemperature.DeltaT, 15);
}

}  // namespace
