// The page "Síť": it shows the results layer's settings, stores every change at once and edits the
// colours through the colour dialog.
#include "BrenzoN_VysledkySit.h"
#include "BrenzoZ_Vypocet.h"
#include "Brenzo_NastaveniKresby.h"

#include "Dlg_Barvy.h"
#include "RCPshRad.h"
#include "RCEdits.h"
#include "../../../support/ReaderBounds.h"
#include "../../../support/TypedRange.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <exception>
#include <string>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

void WhenModal(std::function<void(QWidget*)> Act) {
  QTimer::singleShot(0, [Act] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    Act(modal);
  });
}

struct Page {
  TNastaveniVysledkySit settings;
  TSubForm_NastaveniVysledkySit page;
  int modified = 0;
  Page() {
    page.Settings = &settings;
    page.OnModified = [this] { ++modified; };
    page.show();
    page.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&page, 60000));
  }
};

TEST(NastaveniVysledkySitPage, ShowsTheSettingsAndStoresEveryChange) {
  Page p;
  // Palette 1 draws the edges only.
  EXPECT_TRUE(p.page.CB_KreslitHrany->isChecked());
  EXPECT_FALSE(p.page.CB_KreslitPrvkySite->isChecked());
  EXPECT_EQ(p.page.BB_BarvaHranySite->property("Tag").toInt(), 0xFFFF00);
  EXPECT_EQ(p.modified, 0);  // loading stores nothing
  if (const char* dir = std::getenv("VELT_TEST_PNG_DIR")) p.page.grab().save(QDir(dir).filePath("page_sit.png"));

  p.settings.HranyKreslit.WhenActive = true;
  p.page.CB_KreslitPrvkySite->click();
  p.page.CB_KreslitHrany->click();
  EXPECT_TRUE(p.settings.PrvkyPopis.Always);
  EXPECT_FALSE(p.settings.HranyKreslit.Always);
  EXPECT_TRUE(p.settings.HranyKreslit.WhenActive);  // the box edits the "always" half only
  EXPECT_EQ(p.modified, 2);

  p.page.FE_OdstupOdVrcholu->setFocus(Qt::TabFocusReason);
  p.page.FE_OdstupOdVrcholu->setText("-1.5");
  p.page.CB_ZacatekLinie->setFocus(Qt::TabFocusReason);  // leaving the edit takes its value
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(p.settings.OdstupOdVrcholu, -1.5);  // negative offsets are allowed
}

// The labels' offset from a vertex takes what the result dialog's offset takes: within ±1000 mm of
// the drawing, either way. Beyond it the page refuses the value as it is left, naming the field,
// and the settings keep their offset.
TEST(NastaveniVysledkySitPage, TheOffsetIsRefusedBeyondASheetsSizeNamingItsField) {
  Page p;
  p.settings.OdstupOdVrcholu = 2;
  p.page.Nacti();
  const struct {
    const char* Typed;
    bool Refused;
    double Kept;
  } cases[] = {{"1000.01", true, 2}, {"-1000.01", true, 2}, {"1e90", true, 2},
               {"1000", false, 1000}, {"-1000", false, -1000}, {"0", false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    const std::vector<std::string> shown = velt::test::TypeAndLeave(p.page.FE_OdstupOdVrcholu, QString::fromLatin1(c.Typed));
    if (c.Refused)
      EXPECT_TRUE(velt::test::RefusedNaming(shown, "Odstup od vrcholu")) << (shown.empty() ? "" : shown[0]);
    else
      EXPECT_TRUE(shown.empty()) << shown[0];
    EXPECT_EQ(p.settings.OdstupOdVrcholu, c.Kept);
    if (!c.Refused) {
      velt::test::TypeAndLeave(p.page.FE_OdstupOdVrcholu, QStringLiteral("2"));
      ASSERT_EQ(p.settings.OdstupOdVrcholu, 2);
    }
  }
}

// A job's stored offset is held to the same bounds where the settings are read, by the field's name.
TEST(NastaveniVysledkySitPage, TheReaderTakesWhatTheOffsetsFieldTakes) {
  velt::test::ExpectReaderBounds({{"Odstup od vrcholu", TBrenzoNastaveniKresby::kOdstupOdVrcholuRange, 0.01,
                                   [](double Value) {
                                     TNastaveniVysledkySit written;
                                     written.OdstupOdVrcholu = Value;
                                     TMemoryStream stream;
                                     written.SaveSettings(stream);
                                     stream.SetPosition(0);
                                     TNastaveniVysledkySit read;
                                     try {
                                       read.LoadSettings(stream);
                                     } catch (const std::exception& e) {
                                       return std::string(e.what());
                                     }
                                     return std::string();
                                   }}});
}

TEST(NastaveniVysledkySitPage, ColourButtonsGoThroughTheColourDialog) {
  Page p;
  WhenModal([](QWidget* w) { QTest::mouseClick(static_cast<TDlg_1_Barva*>(w)->RB_Barva[9], Qt::LeftButton); });
  p.page.BB_BarvaDediray->click();
  EXPECT_EQ(p.settings.BarvaDediray, 0x0000FF);
  EXPECT_EQ(p.page.BB_BarvaDediray->property("Tag").toInt(), 0x0000FF);
  EXPECT_EQ(p.modified, 1);
  // Escape keeps the colour and the document unmarked.
  WhenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
  p.page.BB_BarvaUzlySite->click();
  EXPECT_EQ(p.settings.BarvaUzly, 0x00FFFF);
  EXPECT_EQ(p.modified, 1);
}

}  // namespace
