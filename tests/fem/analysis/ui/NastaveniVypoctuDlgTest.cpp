// The analysis settings dialog: what its lists offer by stage and kind, how the line-search and
// arc-length edits follow their choices, the standard values, and what OK and Storno do to the
// stages' settings and results.
#include "BrenzoZ_Dlg_NastaveniVypoctu.h"

#include "Brenzo_Base.h"
#include "Brenzo_DataVypocet.h"
#include "Brenzo_Vysledky.h"
#include "KVMessage.h"
#include "RCEdits.h"
#include "../../../support/TypedRange.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

#include <cstdlib>
#include <stdexcept>

namespace {

QStringList Items(const QComboBox* C) {
  QStringList list;
  for (int i = 0; i < C->count(); ++i) list << C->itemText(i);
  return list;
}

void SelectValue(QComboBox* C, int Value) { C->setCurrentIndex(C->findData(Value)); }

// A document of three stages with computed results of both kinds in each; the stage under test is
// made current.
struct Doc {
  TBrenzoBase doc;
  Doc() {
    doc.AddFaze();
    doc.AddFaze();
    for (std::int32_t s = 1; s <= 3; ++s)
      for (std::int32_t k : {0, 1}) Stage(s).GetVysledky(k).Stav = TQMKVysledky::kComputed;
  }
  TBrenzoFaze& Stage(std::int32_t S) { return *doc.GetFaze(S); }
  void Current(std::int32_t S) { doc.SetCurrentStage(doc.GetFaze(S)); }
};

struct QuietBoxes {
  QuietBoxes() {
    velt::SetMessageBoxAnswerer([this](const velt::TMessageRequest& r) {
      texts.push_back(r.text);
      return int(velt::mrOk);
    });
  }
  ~QuietBoxes() { velt::SetMessageBoxAnswerer(nullptr); }
  std::vector<std::string> texts;
};

TEST(NastaveniVypoctuDlg, ArcLengthModesDependOnTheStage) {
  Doc d;
  d.Current(1);
  d.Stage(1).GetNastaveni(0).ArcLengthDelkaOblouku = 1;  // from the previous stage: none exists
  {
    TBrenzo_Dlg_NastaveniVypoctu dlg(&d.doc, 0);
    dlg.Open(2);
    EXPECT_EQ(Items(dlg.CX_ArcLengthDelkaOblouku), (QStringList{"Určit z výp. kroku", "Zadat"}));
    EXPECT_EQ(dlg.CX_ArcLengthDelkaOblouku->currentIndex(), -1);
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
  }
  // Storing leaves the value that had no item as it was.
  EXPECT_EQ(d.Stage(1).GetNastaveni(0).ArcLengthDelkaOblouku, 1);

  d.Current(2);
  TBrenzo_Dlg_NastaveniVypoctu dlg(&d.doc, 0);
  dlg.Open(2);
  EXPECT_EQ(Items(dlg.CX_ArcLengthDelkaOblouku),
            (QStringList{"Určit z výp. kroku", "Přiřadit z předchozí fáze", "Zadat"}));
}

TEST(NastaveniVypoctuDlg, KindDecidesStiffnessChoicesRowsAndCaptions) {
  Doc d;
  TBrenzo_Dlg_NastaveniVypoctu stress(&d.doc, 0);
  stress.Open(2);
  EXPECT_EQ(Items(stress.CX_UpdateStiffness),
            (QStringList{"neměnit", "po každé iteraci", "po každém výpočtovém kroku"}));
  EXPECT_EQ(stress.LA_MaxPocetRelaxaci->text(), "Maximální počet relaxací pro jeden výp. krok :");
  EXPECT_TRUE(stress.FE_RedukcniFaktor->parentWidget()->isHidden());
  EXPECT_FALSE(stress.IE_MinIterTimeStep->parentWidget()->isHidden());

  TBrenzo_Dlg_NastaveniVypoctu stability(&d.doc, 1);
  stability.Open(2);
  EXPECT_EQ(Items(stability.CX_UpdateStiffness), (QStringList{"neměnit", "po každé iteraci"}));
  EXPECT_EQ(stability.LA_MaxPocetRelaxaci->text(), "Maximální počet relaxací redukčního faktoru :");
  EXPECT_FALSE(stability.FE_RedukcniFaktor->parentWidget()->isHidden());
  EXPECT_TRUE(stability.IE_MinIterTimeStep->parentWidget()->isHidden());
  // The initial step follows the method in the strength reduction: fixed for Newton-Raphson.
  SelectValue(stability.CX_MetodaVypoctu, TBrenzoDataVypocet::kNewtonRaphson);
  EXPECT_FALSE(stability.FE_PocatCasKrok->isEnabled());
  SelectValue(stability.CX_MetodaVypoctu, TBrenzoDataVypocet::kArcLength);
  EXPECT_TRUE(stability.FE_PocatCasKrok->isEnabled());
}

TEST(NastaveniVypoctuDlg, PagesFollowMethodAndLineSearch) {
  Doc d;
  TBrenzo_Dlg_NastaveniVypoctu dlg(&d.doc, 0);
  dlg.Open(2);
  QTabWidget* pc = dlg.PC_Nastaveni;
  auto visible = [pc](QWidget* Page) { return pc->isTabVisible(pc->indexOf(Page)); };
  SelectValue(dlg.CX_MetodaVypoctu, 0);
  dlg.CB_LineSearch->setChecked(true);
  EXPECT_TRUE(visible(dlg.TS_NewtonRaphson));
  EXPECT_FALSE(visible(dlg.TS_ArcLength));
  EXPECT_TRUE(visible(dlg.TS_LineSearch));
  // No region uses a plastic material in an empty model.
  EXPECT_FALSE(visible(dlg.TS_Plasticita));
  SelectValue(dlg.CX_MetodaVypoctu, 1);
  dlg.CB_LineSearch->setChecked(false);
  EXPECT_FALSE(visible(dlg.TS_NewtonRaphson));
  EXPECT_TRUE(visible(dlg.TS_ArcLength));
  EXPECT_FALSE(visible(dlg.TS_LineSearch));
}

TEST(NastaveniVypoctuDlg, DisabledEditsAreEmptyAndGetTheirValuesBack) {
  Doc d;
  TBrenzoDataVypocet& s = d.Stage(1).GetNastaveni(0);
  s.MetodaLineSearch = 0;
  s.ToleranceChybyLineSearch = 0.6;
  s.MaxPocetIterLineSearch = 7;
  s.ArcLengthDelkaOblouku = 2;
  s.DelkaOblouku = 0.005;
  TBrenzo_Dlg_NastaveniVypoctu dlg(&d.doc, 0);
  dlg.Open(2);
  EXPECT_EQ(dlg.FE_ToleranceChybyLineSearch->Value(), 0.6);

  // A value the user typed is what comes back.
  dlg.FE_ToleranceChybyLineSearch->setText("0.45");
  dlg.FE_ToleranceChybyLineSearch->OnChangedValue(dlg.FE_ToleranceChybyLineSearch);
  SelectValue(dlg.CX_MetodaLineSearch, 1);  // "neiterovat"
  EXPECT_TRUE(dlg.FE_ToleranceChybyLineSearch->text().isEmpty());
  EXPECT_TRUE(dlg.IE_MaxPocetIterLineSearch->text().isEmpty());
  EXPECT_FALSE(dlg.FE_ToleranceChybyLineSearch->isEnabled());
  SelectValue(dlg.CX_MetodaLineSearch, 0);
  EXPECT_TRUE(dlg.FE_ToleranceChybyLineSearch->isEnabled());
  EXPECT_DOUBLE_EQ(dlg.FE_ToleranceChybyLineSearch->Value(), 0.45);
  EXPECT_EQ(dlg.IE_MaxPocetIterLineSearch->Value(), 7);

  // The given arc length: empty while another mode is chosen, and the stored length stays.
  SelectValue(dlg.CX_ArcLengthDelkaOblouku, 0);
  EXPECT_TRUE(dlg.FE_ArcLengthDelkaOblouku->text().isEmpty());
  dlg.accept();
  ASSERT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(s.ArcLengthDelkaOblouku, 0);
  EXPECT_DOUBLE_EQ(s.DelkaOblouku, 0.005);
  EXPECT_EQ(s.MetodaLineSearch, 0);
  EXPECT_DOUBLE_EQ(s.ToleranceChybyLineSearch, 0.45);
}

TEST(NastaveniVypoctuDlg, StandardOfTheStabilityAnalysis) {
  Doc d;
  TBrenzoDataVypocet& s = d.Stage(1).GetNastaveni(1);
  s.MaxPocetRelaxaci = 9;
  s.PocatCasKrok = 0.7;
  s.MetodaVypoctu = TBrenzoDataVypocet::kArcLength;
  TBrenzo_Dlg_NastaveniVypoctu dlg(&d.doc, 1);
  dlg.Open(2);
  dlg.StandardClick();
  EXPECT_EQ(dlg.IE_MaxPocetRelaxaci->Value(), 4);
  EXPECT_DOUBLE_EQ(dlg.FE_PocatCasKrok->Value(), 1.0);
  SelectValue(dlg.CX_MetodaVypoctu, TBrenzoDataVypocet::kArcLength);
  EXPECT_DOUBLE_EQ(dlg.FE_PocatCasKrok->Value(), 0.25);
  // The dialog's controls only: the stage keeps its values until OK.
  EXPECT_EQ(s.MaxPocetRelaxaci, 9);
}

TEST(NastaveniVypoctuDlg, OkStoresSharesAndClearsFromTheCurrentStageOn) {
  Doc d;
  d.Current(2);
  d.Stage(1).GetNastaveni(0).SpolecnaHodnota = 5;
  {
    TBrenzo_Dlg_NastaveniVypoctu dlg(&d.doc, 0);
    dlg.Open(2);
    dlg.reject();
  }
  for (std::int32_t s = 1; s <= 3; ++s) EXPECT_TRUE(d.Stage(s).GetVysledky(0).IsComputed()) << s;
  EXPECT_EQ(d.Stage(3).GetNastaveni(0).SpolecnaHodnota, 0);

  // OK with nothing changed keeps every result and marks nothing.
  d.doc.SetModified(false);
  {
    TBrenzo_Dlg_NastaveniVypoctu dlg(&d.doc, 0);
    dlg.Open(2);
    dlg.accept();
    ASSERT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(dlg.Changed());
  }
  for (std::int32_t s = 1; s <= 3; ++s) EXPECT_TRUE(d.Stage(s).GetVysledky(0).IsComputed()) << s;
  EXPECT_EQ(d.Stage(3).GetNastaveni(0).SpolecnaHodnota, 0);
  EXPECT_FALSE(d.doc.GetModified());

  TBrenzo_Dlg_NastaveniVypoctu dlg(&d.doc, 0);
  dlg.Open(2);
  const std::int32_t relaxations = d.Stage(2).GetNastaveni(0).MaxPocetRelaxaci == 9 ? 8 : 9;
  dlg.IE_MaxPocetRelaxaci->SetValue(relaxations);
  dlg.accept();
  ASSERT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_TRUE(dlg.Changed());
  EXPECT_EQ(d.Stage(2).GetNastaveni(0).MaxPocetRelaxaci, relaxations);
  EXPECT_TRUE(d.Stage(1).GetVysledky(0).IsComputed());
  EXPECT_FALSE(d.Stage(2).GetVysledky(0).IsComputed());
  EXPECT_FALSE(d.Stage(3).GetVysledky(0).IsComputed());
  for (std::int32_t s = 1; s <= 3; ++s) EXPECT_TRUE(d.Stage(s).GetVysledky(1).IsComputed()) << s;
  EXPECT_EQ(d.Stage(3).GetNastaveni(0).SpolecnaHodnota, 5);
  EXPECT_TRUE(d.doc.GetModified());
}

TEST(NastaveniVypoctuDlg, InvalidEditKeepsTheDialogOpenOnItsPage) {
  QuietBoxes boxes;
  Doc d;
  d.Stage(1).GetNastaveni(0).LineSearch = true;
  d.Stage(1).GetNastaveni(0).MetodaVypoctu = 0;
  TBrenzo_Dlg_NastaveniVypoctu dlg(&d.doc, 0);
  dlg.Open(2);
  dlg.show();
  // Empty, and above the range of the relaxation factor.
  const struct {
    TCustomTextEdit* edit;
    const char* text;
    QWidget* page;
  } cases[] = {{dlg.FE_LineSearchLimitMax, "", dlg.TS_LineSearch},
               {dlg.IE_RelaxacniFaktor, "11", dlg.TS_NewtonRaphson},
               {dlg.FE_ToleranceChybyPosunu, "100.5", dlg.TS_Obecne}};
  for (const auto& c : cases) {
    const QString was = c.edit->text();
    c.edit->setText(c.text);
    dlg.PC_Nastaveni->setCurrentWidget(c.page == dlg.TS_LineSearch ? dlg.TS_Obecne : dlg.TS_LineSearch);
    dlg.accept();
    EXPECT_TRUE(dlg.isVisible()) << c.text;
    EXPECT_EQ(dlg.PC_Nastaveni->currentWidget(), c.page) << c.text;
    c.edit->setText(was);
  }
  EXPECT_FALSE(boxes.texts.empty());
  EXPECT_TRUE(d.Stage(1).GetVysledky(0).IsComputed());
}

// A value out of its field's range is refused as the user leaves the field, before OK, naming the
// field and its range, the counts as the decimal numbers: a tolerance of 0 (or one that reads as
// 0 in its four decimals) would never be met, and the analysis would end not converging without a
// word of why; a maximum of 0 iterations would stop it before its first.
TEST(NastaveniVypoctuDlg, AValueOutOfItsRangeIsRefusedAsTheFieldIsLeft) {
  Doc d;
  d.Stage(1).GetNastaveni(0).MetodaVypoctu = 0;
  TBrenzo_Dlg_NastaveniVypoctu dlg(&d.doc, 0);
  dlg.Open(2);
  dlg.show();
  QApplication::setActiveWindow(&dlg);
  const struct {
    TCustomTextEdit* Edit;
    const char* Typed;
    const char* Range;  // as the refusal names it; none for a value taken
  } cases[] = {
      {dlg.FE_ToleranceChybyPosunu, "0", "(0.0000, 100.0000>"},
      {dlg.FE_ToleranceChybyPosunu, "1e-9", "(0.0000, 100.0000>"},
      {dlg.FE_ToleranceChybyPosunu, "-0.01", "(0.0000, 100.0000>"},
      {dlg.FE_ToleranceChybyPosunu, "0.0001", nullptr},
      {dlg.FE_ToleranceChybyNevyrovSil, "0", "(0.0000, 100.0000>"},
      {dlg.FE_ToleranceChybyEnergie, "0", "(0.0000, 100.0000>"},
      {dlg.FE_PocatCasKrok, "0", "(0.000, 100.000>"},
      {dlg.IE_MaxIterTimeStep, "0", "<1, "},
      {dlg.IE_MaxIterTimeStep, "-1", "<1, "},
      {dlg.IE_MaxIterTimeStep, "1", nullptr},
      {dlg.IE_RelaxacniFaktor, "1", "<2, 10>"},
      {dlg.IE_MaxPocetRelaxaci, "0", "<1, 10>"},
      {dlg.IE_MinIterTimeStep, "-1", "<1, 100>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Edit->objectName().toStdString()) + " " + c.Typed);
    dlg.PC_Nastaveni->setCurrentWidget(c.Edit->parentWidget()->parentWidget());
    QuietBoxes boxes;
    c.Edit->setFocus(Qt::OtherFocusReason);
    velt::test::TypeOver(c.Edit, QString::fromLatin1(c.Typed));
    if (!c.Range) {
      EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();
      continue;
    }
    ASSERT_EQ(boxes.texts.size(), 1u);
    const std::string caption = velt::FieldCaption(c.Edit).toStdString();
    EXPECT_EQ(boxes.texts[0].rfind(caption + ": Hodnota musí být v rozsahu " + c.Range, 0), 0u) << boxes.texts[0];
  }
  EXPECT_TRUE(d.Stage(1).GetVysledky(0).IsComputed());
}

TEST(NastaveniVypoctuDlg, OnlyModeTwoOpens) {
  Doc d;
  TBrenzo_Dlg_NastaveniVypoctu dlg(&d.doc, 0);
  EXPECT_ANY_THROW(dlg.Open(1));
}

TEST(NastaveniVypoctuDlg, Picture) {
  Doc d;
  d.Current(2);
  for (std::int32_t kind : {0, 1}) {
    TBrenzo_Dlg_NastaveniVypoctu dlg(&d.doc, kind);
    dlg.Open(2);
    dlg.show();
    if (const char* dir = std::getenv("VELT_PICTURE_DIR"))
      dlg.grab().save(QString("%1/NastaveniVypoctu%2.png").arg(dir).arg(kind));
    EXPECT_GT(dlg.width(), 300);
  }
}

}  // namespace
