/*
 * Checks an about box and the functions that supply it: reading processor text, formatting memory
 * sizes and aligning the module table. The dialog is either filled directly through Setup and
 * never shown, or run modally by ShowAboutBox while a queued function inspects and closes it. The
 * distributor record, version information and default locale belong to the whole process, so a
 * test that changes one sets it back before it ends.
 */
#include "ZXAbout.h"

#include "KVModuleInfo.h"
#include "ZXURLLbl.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <cstring>
#include <filesystem>
#include <functional>

using namespace velt::about;

namespace {

// ShowAboutBox does not return while its dialog is open, so this has to be called before it. The
// zero timer fires once the dialog's event loop runs, and Act must close the dialog to let the
// test go on.
void WhenModal(std::function<void(QWidget*)> Act) {
  QTimer::singleShot(0, [Act] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    Act(modal);
  });
}

// A hidden tab stays in the tab widget and keeps its index, so the lookup works in both states.
bool TabShown(TDLG_About& d, QWidget* tab) { return d.PC_1->isTabVisible(d.PC_1->indexOf(tab)); }

}  // namespace

TEST(ZXAbout, ProcessorKindAndCountFromCpuInfo) {
  struct Case { const char* text; const char* shown; };
  // The name follows the family number and not the vendor: 6 and 25 both read as Pentium, 4 as 486
  // and 3 as 386. The count comes from the processor entries, or for Alpha from "cpus detected",
  // and the 486 shows none even with two processors. Empty text and text of no known kind give the
  // same answer.
  const Case cases[] = {
      {"processor\t: 0\nvendor_id\t: GenuineIntel\ncpu family\t: 6\n\n"
       "processor\t: 1\nvendor_id\t: GenuineIntel\ncpu family\t: 6\n\n"
       "processor\t: 2\nvendor_id\t: GenuineIntel\ncpu family\t: 6\n", "Intel Pentium (počet: 3)"},
      {"processor\t: 0\nvendor_id\t: AuthenticAMD\ncpu family\t: 25\n", "Intel Pentium (počet: 1)"},
      {"processor\t: 0\nvendor_id\t: GenuineIntel\ncpu family\t: 4\n"
       "processor\t: 1\nvendor_id\t: GenuineIntel\ncpu family\t: 4\n", "Intel 486"},
      {"processor\t: 0\nvendor_id\t: GenuineIntel\ncpu family\t: 3\n", "Intel 386"},
      {"system type\t\t: MIPS Malta\nprocessor\t\t: 0\ncpu model\t\t: MIPS 24Kc V0.0\n"
       "processor\t\t: 1\ncpu model\t\t: MIPS 24Kc V0.0\n", "MIPS (počet: 2)"},
      {"cpu\t\t\t: Alpha\ncpu model\t\t: EV56\ncpus detected\t\t: 4\n", "Alpha (počet: 4)"},
      {"processor\t: 0\nBogoMIPS\t: 48.00\nCPU implementer\t: 0x41\n", "Neznám"},
      {"", "Neznám"},
  };
  for (const Case& c : cases) EXPECT_EQ(ProcessorText(ParseCpuInfo(c.text)), c.shown) << c.text;
}

TEST(ZXAbout, MemoryInKilobytesBeyondFourGigabytes) {
  // The digits are grouped by the default locale. English makes the separator a comma whatever the
  // machine uses, and the system locale is put back afterwards.
  QLocale::setDefault(QLocale(QLocale::English));
  // 8 GiB = 8 * 1024 * 1024 KB; 6 GiB and 1023 bytes still 6 * 1024 * 1024 KB.
  EXPECT_EQ(KiloBytesText(8ull << 30), "8,388,608");
  // A remainder below 1024 bytes is dropped and not rounded up, so 1023 bytes alone give 0.
  EXPECT_EQ(KiloBytesText((6ull << 30) + 1023), "6,291,456");
  EXPECT_EQ(KiloBytesText(1023), "0");
  QLocale::setDefault(QLocale::system());
  const TMemoryStatus m = ReadMemoryStatus();
  // The real amounts differ between machines, so only their relation can be checked.
  EXPECT_GT(m.TotalPhys, 0u);
  EXPECT_LE(m.AvailPhys, m.TotalPhys);
}

TEST(ZXAbout, ListingTableAlignsColumnsByTheLongestEntry) {
  const QStringList lines = FormatModuleTable({
      {"a.so", "1.0", "/a/very/long/path/beyond/the/column/"},
      {"libxyz.so", "", "/p/"},
  });
  ASSERT_EQ(lines.size(), 2);
  // Each column is as wide as its longest entry and has one space before it: 9 for the names, 3
  // for the versions, 36 for the paths. The empty version still takes its 3 characters, which puts
  // 5 spaces before "/p/", and the last column is filled up as well.
  EXPECT_EQ(lines[0], " a.so      1.0 /a/very/long/path/beyond/the/column/");
  EXPECT_EQ(lines[1], " libxyz.so     /p/                                 ");
}

TEST(ZXAbout, DistributorTabFollowsTheRecord) {
  SetDistributorRecord(nullptr);
  TDLG_About none;
  none.Setup(nullptr, "1995-2026");
  EXPECT_FALSE(TabShown(none, none.TS_Distrib));

  // Starts with every field zeroed, so the ones not filled in below are empty strings, and their
  // labels are expected to be hidden.
  TDistributorRecord record{};
  std::strcpy(record.Name, "Geo Distribuce s.r.o.");
  std::strcpy(record.Address1, "Hlavní 5");
  std::strcpy(record.Phone, "+420 300 000 000");
  std::strcpy(record.Web, "https://geo.example.cz");
  SetDistributorRecord(&record);
  TDLG_About d;
  d.Setup(nullptr, "1995-2026");
  // The record is a local variable, so its pointer is withdrawn before the test ends. The labels
  // keep their texts, as the checks below show.
  SetDistributorRecord(nullptr);
  EXPECT_TRUE(TabShown(d, d.TS_Distrib));
  EXPECT_EQ(d.LA_Distrib_Name->text(), "Geo Distribuce s.r.o.");
  EXPECT_TRUE(d.LA_Distrib_HotlineL->isHidden());  // no hot-line: caption and value hidden
  EXPECT_TRUE(d.LA_Distrib_Hotline->isHidden());
  // isHidden reports labels that were hidden on purpose. isVisible would be false for all of them,
  // because this dialog is never shown.
  EXPECT_FALSE(d.LA_Distrib_Telefon->isHidden());
  EXPECT_TRUE(d.LA_Distrib_Email->isHidden());
  EXPECT_EQ(d.LA_Distrib_Internet->Caption(), "https://geo.example.cz");
  EXPECT_EQ(d.LA_Distrib_Internet->Target(), "https://geo.example.cz");
}

TEST(ZXAbout, OpensHeadlessListsModulesAndTogglesTheListing) {
  const velt::TModuleVersionInfo saved = velt::ModuleVersionInfo();
  velt::SetModuleVersionInfo({"VELT a.s.", "ui_tests", "Zkouška", "4.1.0.7"});
  const std::string exe = std::filesystem::path(velt::GetModuleFileNameLong()).filename().string();
  const QStringList credits = {"", "* Zkouška *", "Jan Novák"};
  // Set at the end of the queued function. A failed ASSERT leaves only that function, so this
  // shows that all its checks were reached.
  bool checked = false;
  WhenModal([&](QWidget* w) {
    auto& d = *static_cast<TDLG_About*>(w);
    // The maker's modules come first: here the test program itself.
    ASSERT_GT(d.ListView->topLevelItemCount(), 1);
    EXPECT_EQ(d.ListView->topLevelItem(0)->text(0).toStdString(), exe);
    EXPECT_EQ(d.ListView->topLevelItem(0)->text(1), "4.1.0.7");
    for (int i = 0; i < d.ListView->topLevelItemCount(); ++i) {
      EXPECT_TRUE(d.ListView->topLevelItem(i)->text(3).isEmpty());  // no registered programs
      EXPECT_TRUE(d.ListView->topLevelItem(i)->text(4).isEmpty());
    }
    EXPECT_EQ(d.TV_Konfig->topLevelItem(0)->text(0), QString::fromUtf8("Konfigurace počítače"));
    EXPECT_TRUE(d.TV_Konfig->topLevelItem(0)->child(1)->text(0).startsWith("RAM "));
    EXPECT_EQ(d.TV_Konfig->topLevelItem(1)->text(0), "Konfigurace programu");
    EXPECT_EQ(d.LA_Firma->text(), "VELT a.s.");
    EXPECT_TRUE(d.ME_Soupis->toPlainText().contains(QString::fromStdString(" " + exe + " ")));
    EXPECT_TRUE(d.SecretPanel->Lines.contains("Jan Novák"));
    EXPECT_TRUE(d.SecretPanel->Lines.contains(QString::fromUtf8("Copyright © 1995-2026")));
    // The credits scroll only on their own tab.
    EXPECT_EQ(d.PC_1->currentWidget(), d.TS_VELT);
    EXPECT_FALSE(d.SecretPanel->Active());
    d.PC_1->setCurrentWidget(d.TS_Autori);
    EXPECT_TRUE(d.SecretPanel->Active());
    // The listing: hidden, shown and current at the first double click, hidden at the second.
    EXPECT_FALSE(TabShown(d, d.TS_Soupis));
    QTest::mouseDClick(d.IM_AppIcon, Qt::LeftButton);
    EXPECT_TRUE(TabShown(d, d.TS_Soupis));
    EXPECT_EQ(d.PC_1->currentWidget(), d.TS_Soupis);
    EXPECT_FALSE(d.SecretPanel->Active());
    QTest::mouseDClick(d.IM_AppIcon, Qt::LeftButton);
    EXPECT_FALSE(TabShown(d, d.TS_Soupis));
    // QRect's bottom is top + height - 1, hence the + 1. The button stands 8 pixels below the
    // tabs, also after the listing tab has come and gone.
    EXPECT_EQ(d.BU_OK->geometry().top(), d.PC_1->geometry().bottom() + 1 + 8);
    checked = true;
    // Closes the dialog, which makes ShowAboutBox return true. The second run ends with reject and
    // returns false.
    QTest::mouseClick(d.BU_OK, Qt::LeftButton);
  });
  EXPECT_TRUE(ShowAboutBox(&credits, "1995-2026"));
  EXPECT_TRUE(checked);
  // A company without the maker's name puts the program among the others, sorted by name.
  velt::SetModuleVersionInfo({"Jiná firma", "ui_tests", "Zkouška", "4.1.0.7"});
  WhenModal([&](QWidget* w) {
    auto& d = *static_cast<TDLG_About*>(w);
    EXPECT_NE(d.ListView->topLevelItem(0)->text(0).toStdString(), exe);
    d.reject();
  });
  EXPECT_FALSE(ShowAboutBox(nullptr, "1995-2026"));
  velt::SetModuleVersionInfo(saved);
}
