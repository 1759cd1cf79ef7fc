// The generation, volume-computation and launching frames on a document of their own, with the
// window's hooks recorded: the settings into the configuration and their effects, the launch
// list and its rows, the volume listing's not-computed line.

#include "MemVystup.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "RiruzZ_SubForm_Generace.h"
#include "RiruzZ_SubForm_GeneraceKubatur.h"
#include "RiruzZ_SubForm_Spousteni.h"
#include "Riruz_Config.h"
#include "TerrainPanelTestSupport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Stands in for the window: the hooks write their names into Calls in the order they come, and the
// tests set what the hooks answer.
struct Hooks {
  std::vector<std::string> Calls;
  bool Nacitani = false;
  bool Saved = true;
  TTRConfigData Config;
  // The lambdas keep this, so the Hooks object must stay in place and outlive the frame; the tests
  // declare it before the frame for that reason.
  TTRFrameHost Host() {
    TTRFrameHost h;
    h.ZmenaDat = [this](bool K) { Calls.push_back(K ? "ZmenaDat(true)" : "ZmenaDat(false)"); };
    h.ZobrazVstup = [this] { Calls.push_back("ZobrazVstup"); };
    h.AktualizujOvladani = [this] { Calls.push_back("AktualizujOvladani"); };
    h.ObnovScenu = [this] { Calls.push_back("ObnovScenu"); };
    // Read anew at each call, so a test can switch the loading state after the host has been
    // handed over.
    h.Nacitani = [this] { return Nacitani; };
    // Hands out the address of the one Config here, so what a frame writes is seen by the test at
    // once.
    h.Config = [this] { return &Config; };
    h.UlozitData = [this] {
      Calls.push_back("UlozitData");
      return Saved;
    };
    h.GenerujTeren = [this] {
      Calls.push_back("GenerujTeren");
      return true;
    };
    return h;
  }
};

TEST(GenerationPanel, FillsFromTheConfigurationWithoutEffectsAndWritesItsSettings) {
  TTRData d;
  Hooks hooks;
  hooks.Config.Vyhlazeni = 1;
  hooks.Config.Vrstevnice->Krok = 0.25;
  hooks.Config.CtvercovaSit->Krok = 2;
  hooks.Config.UlozitPredGeneraci = false;
  TSubForm_Generace frame;
  frame.Host = hooks.Host();
  // While this is true, filling the controls must count as loading and not as the user's change;
  // otherwise it would mark the document and call the hooks.
  hooks.Nacitani = true;  // as the window fills it
  frame.NastavData(&d);
  hooks.Nacitani = false;
  // The smoothing value picks the button: 1 is RB_Stred, and the click on RB_Max below stores 2.
  EXPECT_TRUE(frame.RB_Stred->isChecked());
  EXPECT_FALSE(frame.RB_Ne->isChecked());
  EXPECT_DOUBLE_EQ(frame.FE_KrokVrstevnic->Value(), 0.25);
  EXPECT_DOUBLE_EQ(frame.FE_Rozestup->Value(), 2);
  EXPECT_FALSE(frame.CB_UlozitPredGeneraci->isChecked());
  EXPECT_TRUE(hooks.Calls.empty());
  EXPECT_FALSE(d.GetModified());

  // "maximální": the document modified, the model out of date, the scene back to the input.
  frame.RB_Max->click();
  EXPECT_EQ(hooks.Config.Vyhlazeni, 2);
  EXPECT_TRUE(d.GetModified());
  // The whole list is compared, so an extra hook, a missing one or a changed order fails the test
  // as well.
  EXPECT_EQ(hooks.Calls,
            (std::vector<std::string>{"ZmenaDat(true)", "ZobrazVstup", "AktualizujOvladani", "ObnovScenu"}));

  // The box and the two steps go into the configuration.
  d.SetModified(false);
  frame.CB_UlozitPredGeneraci->click();
  EXPECT_TRUE(hooks.Config.UlozitPredGeneraci);
  EXPECT_TRUE(d.GetModified());
  frame.FE_Rozestup->SetValue(5);
  // The change handler is called by hand after the value is set, and it is what carries the 5 into
  // the configuration.
  frame.FE_RozestupChange();
  EXPECT_DOUBLE_EQ(hooks.Config.CtvercovaSit->Krok, 5);
  frame.FE_KrokVrstevnic->setText(QStringLiteral("0,001"));  // below its minimum: not taken
  frame.FE_KrokVrstevnicChange();
  // The refused text leaves the 0.25 from the start of the test, neither 0.001 nor a value raised
  // to the minimum.
  EXPECT_DOUBLE_EQ(hooks.Config.Vrstevnice->Krok, 0.25);

  // Without a configuration the defaults show.
  TSubForm_Generace bare;
  // This frame has no host at all, so filling it must cope with empty hooks.
  bare.NastavData(&d);
  EXPECT_DOUBLE_EQ(bare.FE_KrokVrstevnic->Value(), 0.5);
  EXPECT_DOUBLE_EQ(bare.FE_Rozestup->Value(), 1);
  EXPECT_TRUE(bare.RB_Ne->isChecked());
}

TEST(GenerationPanel, GenerationSavesFirstOnlyWhenAskedAndStopsWhenNotSaved) {
  TTRData d;
  Hooks hooks;
  TSubForm_Generace frame;
  frame.Host = hooks.Host();
  frame.NastavData(&d);
  struct Case {
    bool Save, Saved;
    std::vector<std::string> Calls;
  };
  // Saving comes before generating, and a failed save ends the launch. In the last row saving is
  // switched off, so its result plays no part.
  const std::vector<Case> cases = {{true, true, {"UlozitData", "GenerujTeren"}},
                                   {true, false, {"UlozitData"}},
                                   {false, true, {"GenerujTeren"}}};
  for (const Case& c : cases) {
    hooks.Config.UlozitPredGeneraci = c.Save;
    hooks.Saved = c.Saved;
    // The frame and its hooks serve all the cases, so the calls of the previous one are dropped
    // first.
    hooks.Calls.clear();
    frame.BB_Generuj->click();
    EXPECT_EQ(hooks.Calls, c.Calls) << c.Save << c.Saved;
  }
}

TEST(LaunchPanel, ListsPointStructuresTheirLinesPointsAndLongitudinalStructures) {
  TTRData d;
  TSubForm_Spousteni frame;
  frame.NastavData(&d);
  EXPECT_EQ(frame.CG_Stavby->Rows().Count(), 0);
  EXPECT_FALSE(frame.BB_Spust->isEnabled());
  int runs = 0;
  frame.Spust = [&](TVeltObject&) { ++runs; };
  // With no rows there is no focused structure, so the double click must return without calling
  // Spust.
  frame.CG_StavbyLDblClick();
  EXPECT_EQ(runs, 0);

  auto point = std::make_unique<TTRRariruStavba>(&d, d.PocetVrstev());
  point->Nazev = "P1";
  d.BodoveStavby->Add(std::move(point));
  auto line = std::make_unique<TTRLiniovaStavba>(&d);
  line->Typ = 0;
  // The line of type 0 gets no row itself; the three structures on it do, in the order of their
  // distance 0, 1, 2.
  for (int i = 0; i < 3; ++i) {
    auto on = std::make_unique<TTRRariruNaLinii>(&d, d.PocetVrstev(), line.get());
    on->Nazev = "L" + std::to_string(i);
    on->PosunNaLinii = i;
    line->BodoveNaLinii->Add(std::move(on));
  }
  d.LinioveStavby->Add(std::move(line));
  auto longitudinal = std::make_unique<TTRLiniovaStavba>(&d);
  longitudinal->Typ = 1;
  longitudinal->Nazev = "Zářez";
  longitudinal->Info->Stav = 2;
  d.LinioveStavby->Add(std::move(longitudinal));
  auto other = std::make_unique<TTRLiniovaStavba>(&d);
  other->Typ = 2;  // of no listed kind
  d.LinioveStavby->Add(std::move(other));

  // The list is built on request: the structures added above appear only after this call. The rows
  // are 1 point structure, 3 on the line and 1 longitudinal one, 5 in all.
  frame.ObnovSeznam();
  ASSERT_EQ(frame.CG_Stavby->Rows().Count(), 5);
  EXPECT_TRUE(frame.BB_Spust->isEnabled());
  const std::vector<std::pair<std::string, std::string>> rows = {{"Bodová stavba", "P1"},
                                                                 {"Bodová na linii", "L0"},
                                                                 {"Bodová na linii", "L1"},
                                                                 {"Bodová na linii", "L2"},
                                                                 {"Liniová stavba", "Zářez"}};
  for (std::size_t r = 0; r < rows.size(); ++r) {
    // Rows count from 0 and the list from 1, so row r shows item r + 1.
    const TVeltObject* s = d.SpustitelneStavby->GetItem(static_cast<std::int32_t>(r) + 1);
    EXPECT_EQ(TSubForm_Spousteni::TextBunky(s, 0).toStdString(), rows[r].first) << r;
    EXPECT_EQ(TSubForm_Spousteni::TextBunky(s, 2).toStdString(), rows[r].second) << r;
  }
  // Column 3 words the analysis state; the longitudinal structure was given Stav 2 above.
  EXPECT_EQ(TSubForm_Spousteni::TextBunky(d.SpustitelneStavby->GetItem(5), 3).toStdString(), "Spočteno pro jiná data");

  // The focused row's structure is the one run; the document is marked.
  std::vector<const TVeltObject*> ran;
  frame.Spust = [&](TVeltObject& S) { ran.push_back(&S); };
  // Row 4 is the fifth and last one, the longitudinal structure, so running the first row by
  // mistake would show.
  frame.SetFocusedRow(4);
  d.SetModified(false);
  frame.CG_StavbyLDblClick();
  ASSERT_EQ(ran.size(), 1u);
  EXPECT_EQ(ran[0], d.SpustitelneStavby->GetItem(5));
  EXPECT_TRUE(d.GetModified());
}

TEST(VolumePanel, HasTheWindowListTheResultsAndMarksTheDocument) {
  TTRData d;
  TTRKubaturyData k(&d);
  TTRFrameHost host;
  TSubForm_GeneraceKubatur frame;
  int listed = 0;
  // Filled in before the host is assigned and before NastavData, which calls this hook once.
  host.VypisKubatur = [&] { ++listed; };
  frame.Host = host;
  frame.NastavData(&k);
  EXPECT_EQ(listed, 1);  // the window lists the results into the hidden memo
  EXPECT_FALSE(frame.GB_Vysledky->isVisibleTo(&frame));
  d.SetModified(false);
  frame.BB_GenerujClick();
  // The frame was given only k, yet the mark arrives in d, the document k was built on.
  EXPECT_TRUE(d.GetModified());
  // The results box takes the width the button leaves.
  frame.resize(600, 200);
  frame.FormResize();
  // The box gives up the button's width and 6 pixels: the button starts 4 after the box and ends 2
  // before the frame's edge, at 598 of 600.
  EXPECT_EQ(frame.GB_Kubatury->width(), 600 - frame.BB_Generuj->width() - 6);
  EXPECT_EQ(frame.BB_Generuj->x(), frame.GB_Kubatury->width() + 4);
}

}  // namespace
