/*
 * Drives the drawing settings dialog through its own check boxes and buttons and compares the draw
 * flags that come out. One test opens it modally, so the clicks are queued first and run inside
 * the dialog's event loop. The other works on a dialog that is not shown and sends one flag at a
 * time through LoadFlags and StoreFlags.
 */
#include "DS_Dlg_NastaveniKresby.h"

#include "DS_Settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace velt::plate;

// Runs Action on the dialog once it is shown modally.
void WhenShown(std::function<void(TDlg_NastaveniKresby&)> Action) {
  // The timer fires only when an event loop runs, here the modal one, so this must be called
  // before the dialog opens. Action is captured by copy because WhenShown has returned by then.
  QTimer::singleShot(0, [Action] {
    auto* d = qobject_cast<TDlg_NastaveniKresby*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    Action(*d);
  });
}

TEST(DrawingSettingsDialog, OkWritesEveryBoxCancelLeavesTheFlags) {
  TPreprocessorDrawFlags flags = DefaultPreprocessorDrawFlags();
  const TPreprocessorDrawFlags before = flags;
  WhenShown([](TDlg_NastaveniKresby& d) {
    EXPECT_EQ(d.PC_Nastaveni->currentWidget()->objectName(), "TS_Topologie");
    d.findChild<QCheckBox*>("CB_Osy")->setChecked(false);
    d.findChild<QCheckBox*>("CB_CislaPrvku")->setChecked(true);
    d.BB_Storno->click();
  });
  EXPECT_FALSE(ShowDrawingSettingsDialog(flags));
  EXPECT_EQ(flags, before);

  // "Čísla" of the group "Otvory" is the opening numbers alone; "Vykreslovat" the mesh.
  WhenShown([](TDlg_NastaveniKresby& d) {
    d.findChild<QCheckBox*>("CB_Otvory_Cisla")->setChecked(true);
    d.findChild<QCheckBox*>("CB_Makroprvky_SitKP")->setChecked(false);
    d.BB_OK->click();
  });
  EXPECT_TRUE(ShowDrawingSettingsDialog(flags));
  TPreprocessorDrawFlags expected = before;
  expected[dfOtvory_Cisla] = 1;
  expected[dfMakroprvky_SitKP] = 0;
  EXPECT_EQ(flags, expected);
}

TEST(DrawingSettingsDialog, EachBoxShowsItsOwnFlag) {
  TDlg_NastaveniKresby d;
  for (int f = 0; f < 24; ++f) {
    // With one flag set, exactly one checked box, and that at index f, rules out boxes that are
    // swapped or share a flag.
    TPreprocessorDrawFlags one{};
    one[static_cast<std::size_t>(f)] = 1;
    d.LoadFlags(one);
    int checked = 0;
    for (int g = 0; g < 24; ++g) checked += d.CheckBox(g)->isChecked() ? 1 : 0;
    EXPECT_EQ(checked, 1);
    EXPECT_TRUE(d.CheckBox(f)->isChecked());
    TPreprocessorDrawFlags back{};
    d.StoreFlags(back);
    EXPECT_EQ(back, one);
  }
  EXPECT_EQ(d.findChild<QCheckBox*>("CB_Makroprvky_SmerVyztuze"), d.CheckBox(dfMakroprvky_SmerVyztuze));
  EXPECT_EQ(d.findChild<QCheckBox*>("CB_ZatVolnaRariru")->text(), QString::fromUtf8("Bodová"));
}

}  // namespace
