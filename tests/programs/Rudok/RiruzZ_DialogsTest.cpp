// The terrain program's small dialogs: the surfaces the surface dialog lists, the check marks it
// reads and puts back and the buttons that set them all; the progress window's gauge and texts.

#include "RiruzZ_Dlg_ProgressBar.h"
#include "RiruzZ_Dlg_ZobrazRozhrani.h"
#include "Riruz_Base.h"
#include "Riruz_Config.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

namespace {

// The three documents the surface dialog works on, with marks that alternate so that a shifted,
// inverted or lost one shows up in the comparisons.
struct Surfaces : ::testing::Test {
  void SetUp() override {
    data.SetPocetVrstev(3);
    // Terrain, two interfaces, two water tables: entries 0 to 4.
    for (bool shown : {true, false, true, false, true}) {
      auto entry = std::make_unique<TTRConfigVrstva>();
      entry->Zobrazovat = shown;
      config.Trojuhelniky->Vrstvy.push_back(std::move(entry));
    }
    data.HPV1 = data.HPV2 = true;
    // Cleared last, so that a modified mark found later can only come from what the test itself
    // did.
    data.SetModified(false);
  }
  void AddBorehole() {
    // The borehole is sized by the layer count of the moment, so SetPocetVrstev has to come first.
    auto* v = new TTRVrt(&data, data.PocetVrstev());
    v->Cislo = 1;
    data.Vrty->Add(v);
  }
  // Caption and tick joined in one string, "Vuver +" or "Rozhraní 1 -", so one comparison checks
  // order, text and state.
  static std::vector<std::string> Items(const TTR_Dlg_ZobrazRozhrani& d) {
    std::vector<std::string> out;
    for (int i = 0; i < d.CLB_Rozhrani->count(); ++i) {
      const QListWidgetItem* item = d.CLB_Rozhrani->item(i);
      out.push_back(item->text().toStdString() + (item->checkState() == Qt::Checked ? " +" : " -"));
    }
    return out;
  }
  // Reads the configuration, not the list on screen: button clicks show here only after
  // UlozSeznam.
  std::vector<bool> Shown() const {
    std::vector<bool> out;
    for (const auto& e : config.Trojuhelniky->Vrstvy) out.push_back(e->Zobrazovat);
    return out;
  }
  TTRData data;
  // Keeps to the address of data, so it must stay declared after it.
  TTRKubaturyData kubatury{&data};
  TTRConfigData config;
};

TEST_F(Surfaces, BoreholesListEveryInterfaceAndBothWaterTables) {
  AddBorehole();
  TTR_Dlg_ZobrazRozhrani d(config, data, kubatury);
  EXPECT_EQ(Items(d), (std::vector<std::string>{"Vuver +", "Rozhraní 1 -", "Rozhraní 2 +",
                                                "Podzemní voda 1 -", "Podzemní voda 2 +"}));
  // Without boreholes the terrain stands alone; a generated volume model adds its modified terrain.
  data.Vrty->Clear();
  kubatury.ModelVygenerovan = true;
  // The second row's tick comes from this flag: Vrstvy[1] is false and would give "Upravený terén
  // -".
  config.Kubatury->UpravenyRiruz = true;
  d.NactiSeznam();
  EXPECT_EQ(Items(d), (std::vector<std::string>{"Vuver +", "Upravený terén +"}));
}

TEST_F(Surfaces, TheButtonsSetTheMarksAndOkPutsThemBack) {
  AddBorehole();
  TTR_Dlg_ZobrazRozhrani d(config, data, kubatury);
  // Each button starts from the marks the one before left: + - + - + inverted, then all ticked,
  // then all cleared.
  d.BB_Invertuj->click();
  d.UlozSeznam();
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, true, false}));
  d.BB_VyberVse->click();
  d.UlozSeznam();
  EXPECT_EQ(Shown(), (std::vector<bool>(5, true)));
  d.BB_VymazVse->click();
  d.UlozSeznam();
  EXPECT_EQ(Shown(), (std::vector<bool>(5, false)));
}

TEST_F(Surfaces, AConfigurationShorterThanTheSurfacesListsTheRestUnticked) {
  AddBorehole();
  // Entries 2 to 4 go, so "Rozhraní 2", ticked in SetUp, now reads as unticked.
  config.Trojuhelniky->Vrstvy.resize(2);
  TTR_Dlg_ZobrazRozhrani d(config, data, kubatury);
  EXPECT_EQ(Items(d), (std::vector<std::string>{"Vuver +", "Rozhraní 1 -", "Rozhraní 2 -",
                                                "Podzemní voda 1 -", "Podzemní voda 2 -"}));
  d.BB_VyberVse->click();
  d.UlozSeznam();
  // Five rows were ticked but two entries exist: storing does not lengthen the list.
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true}));
}

// OK stores the marks and marks the document modified; Storno leaves both as they were.
TEST_F(Surfaces, OkStoresAndMarksTheDocumentStornoChangesNothing) {
  // Both passes share the fixture, so Storno runs first; after OK the mark and the modified state
  // would already be changed.
  for (const char* button : {"BB_Storno", "BB_OK"}) {
    SCOPED_TRACE(button);
    const std::string name = button;
    // Queued before the call below, which blocks until the dialog closes; the timer fires inside
    // the dialog's own event loop.
    QTimer::singleShot(0, [name] {
      auto* d = qobject_cast<TTR_Dlg_ZobrazRozhrani*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      d->BB_VymazVse->click();
      d->findChild<QPushButton*>(QString::fromStdString(name))->click();
    });
    const bool ok = ExecuteDlgZobrazRozhrani(config, data, kubatury);
    EXPECT_EQ(ok, name == "BB_OK");
    EXPECT_EQ(data.GetModified(), ok);
    // No borehole here, so the terrain's entry 0 is the one listed; it starts ticked and is
    // cleared only by OK.
    EXPECT_EQ(Shown()[0], !ok);
  }
}

}  // namespace


TEST(ProgressBar, SetupGivesTheRangeAndTheTextToLabelAndCaption) {
  TDlg_TR_ProgressBar d;
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Přepočítávání staveb"));
  EXPECT_EQ(d.LA_Text->text(), QStringLiteral("Probíhá přepočítávání staveb"));
  d.ProgressBarSetup(1, 12, QStringLiteral("Stavba 3"));
  // QProgressBar ignores a value outside its range, so the range is set first; 7 lies within 1 to
  // 12.
  d.ProgressBarSetPosition(7);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Stavba 3"));
  EXPECT_EQ(d.LA_Text->text(), QStringLiteral("Stavba 3"));
  EXPECT_EQ(d.PB_Prubeh->minimum(), 1);
  EXPECT_EQ(d.PB_Prubeh->maximum(), 12);
  EXPECT_EQ(d.PB_Prubeh->value(), 7);
}
