// The analysis-drawing dialog driven by its buttons, and the verdict labels.
#include "QLZ_Dlg_KresbaVypoctu.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Presses a button of the dialog once it is shown, optionally toggling the check box first.
void AnswerNextDialog(bool Toggle, bool Ok) {
  QTimer::singleShot(0, [Toggle, Ok] {
    auto* dialog = qobject_cast<TQLZ_Dlg_KresbaVypoctu*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    if (Toggle) dialog->CB_KreslitBarevne->click();
    (Ok ? dialog->BB_OK : dialog->BB_Storno)->click();
  });
}

}  // namespace

TEST(CalcDrawingDialog, OkTakesTheCheckBoxAndStornoKeepsTheFlag) {
  TQLZ_Dlg_KresbaVypoctu probe;
  EXPECT_EQ(probe.windowTitle(), QString::fromUtf8("Nastavení kresby výpočtu"));
  EXPECT_TRUE(probe.BB_OK->isDefault());

  bool flag = false;
  AnswerNextDialog(true, true);
  EXPECT_TRUE(ShowCalcDrawingDialog(flag));
  EXPECT_TRUE(flag);

  AnswerNextDialog(true, false);
  EXPECT_FALSE(ShowCalcDrawingDialog(flag));
  EXPECT_TRUE(flag);

  AnswerNextDialog(false, true);
  EXPECT_TRUE(ShowCalcDrawingDialog(flag));
  EXPECT_TRUE(flag);
}

TEST(CalcDrawingDialog, VerdictLabels) {
  QLabel verdict, percent;
  velt::ShowVerdict(false, &verdict, &percent, 87.5);
  EXPECT_EQ(verdict.text(), "NEVYHOVUJE");
  EXPECT_EQ(verdict.palette().color(QPalette::WindowText), QColor(255, 0, 0));
  EXPECT_EQ(percent.text(), "(87.5%)");
  velt::ShowVerdict(true, &verdict, &percent, -1);
  EXPECT_EQ(verdict.text(), "NEPOSOUZENO");
  EXPECT_EQ(verdict.palette().color(QPalette::WindowText), QColor(0, 0, 255));
  EXPECT_EQ(percent.text(), "");
  velt::ShowNotComputed(&verdict, &percent);
  EXPECT_EQ(verdict.text(), QString::fromUtf8("Nepočítám"));
}
