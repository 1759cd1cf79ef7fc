// The data-transfer dialog, driven by its check boxes and buttons.

#include "QLZ_Dlg_Clipboard.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TQLClipboardOptions AllOffered() {
  TQLClipboardOptions o;
  o.ZeminyChecked = o.ZeminyEnabled = o.RozhraniChecked = o.RozhraniEnabled = true;
  o.PrirazeniChecked = o.PrirazeniEnabled = true;
  return o;
}

TEST(QLDlgClipboard, AssignmentIsOfferedOnlyWithSoilsAndInterfaces) {
  TQL_Dlg_Clipboard form(AllOffered());
  EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Předání dat"));
  EXPECT_TRUE(form.CB_Prirazeni->isEnabled());
  EXPECT_TRUE(form.CB_Prirazeni->isChecked());
  form.CB_Zeminy->click();
  EXPECT_FALSE(form.CB_Prirazeni->isEnabled());
  EXPECT_FALSE(form.CB_Prirazeni->isChecked());
  // Ticking the soils again offers the assignment, but leaves it unticked.
  form.CB_Zeminy->click();
  EXPECT_TRUE(form.CB_Prirazeni->isEnabled());
  EXPECT_FALSE(form.CB_Prirazeni->isChecked());
  form.CB_Rozhrani->click();
  EXPECT_FALSE(form.CB_Prirazeni->isEnabled());
}

TEST(QLDlgClipboard, PartsThatAreNotOfferedStayDisabled) {
  TQLClipboardOptions o;
  o.ZeminyChecked = o.ZeminyEnabled = true;  // a transfer with soils only
  TQL_Dlg_Clipboard form(o);
  EXPECT_TRUE(form.CB_Zeminy->isEnabled());
  EXPECT_FALSE(form.CB_Rozhrani->isEnabled());
  EXPECT_FALSE(form.CB_Rozhrani->isChecked());
  EXPECT_FALSE(form.CB_Prirazeni->isEnabled());
}

TEST(QLDlgClipboard, BoxesStackInTheGroupAndTheButtonsFollow) {
  TQL_Dlg_Clipboard form(AllOffered());
  EXPECT_EQ(form.CB_Zeminy->y(), 16);
  EXPECT_EQ(form.CB_Rozhrani->y(), form.CB_Zeminy->geometry().bottom() + 1 + 4);
  EXPECT_EQ(form.CB_Prirazeni->y(), form.CB_Rozhrani->geometry().bottom() + 1 + 4);
  EXPECT_EQ(form.GB_DataClipboard->height(), form.CB_Prirazeni->geometry().bottom() + 1 + 8);
  EXPECT_EQ(form.BB_OK->y(), form.GB_DataClipboard->geometry().bottom() + 1 + 5);
  EXPECT_EQ(form.height(), form.BB_OK->geometry().bottom() + 1 + 5);
}

// Runs Action on the dialog as soon as it is shown modally.
void WhenDialogShown(std::function<void(TQL_Dlg_Clipboard*)> Action) {
  QTimer::singleShot(0, [Action] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* form = qobject_cast<TQL_Dlg_Clipboard*>(w); form && form->isVisible())
        return Action(form);
    WhenDialogShown(Action);
  });
}

TEST(QLDlgClipboard, OkWritesTheTicksBackAndStornoLeavesThem) {
  TQLClipboardOptions o = AllOffered();
  WhenDialogShown([](TQL_Dlg_Clipboard* f) {
    f->CB_Rozhrani->click();
    f->BB_OK->click();
  });
  EXPECT_TRUE(ExecuteDlgClipboard(o));
  EXPECT_TRUE(o.ZeminyChecked);
  EXPECT_FALSE(o.RozhraniChecked);
  EXPECT_FALSE(o.PrirazeniChecked);

  TQLClipboardOptions kept = AllOffered();
  WhenDialogShown([](TQL_Dlg_Clipboard* f) {
    f->CB_Zeminy->click();
    f->BB_Storno->click();
  });
  EXPECT_FALSE(ExecuteDlgClipboard(kept));
  EXPECT_TRUE(kept.ZeminyChecked);
  EXPECT_TRUE(kept.PrirazeniChecked);
}

}  // namespace
