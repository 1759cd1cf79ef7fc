#pragma once
// The table of programs whose windows the sweeps through every program drive: each program's
// window as its tests make it, with what its start-up would have installed, and the content of a
// job worth sweeping where its new job is empty. Built three ways: the finite-element editions
// (VELT_SWEEP_FEM), the terrain program (VELT_SWEEP_TERRAIN), the slope-stability program alone
// (VELT_SWEEP_STAB: its frames carry the sheeting program's names; no job sweep of its own), or
// all the others.

#include "JobFileRun.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "KVModuleInfo.h"

#if defined(VELT_SWEEP_FEM)
#include "BrenzoWindowTestSupport.h"
#elif defined(VELT_SWEEP_TERRAIN)
#include "RudokEngineWindow.h"
#elif defined(VELT_SWEEP_STAB)
#include "../support/CompanionReportTexts.h"
#include "Falvin_Main.h"
#include "Stab_Base.h"
#else
#include "BelmorTestSupport.h"
#include "CorvelTestSupport.h"
#include "DS_Form_Main.h"
#include "DUvuZ_Main.h"
#include "DediraTestSupport.h"
#include "DediraZ_Main.h"
#include "DeviruZ_Main.h"
#include "DiDodiZ_Main.h"
#include "Dud2Z_Main.h"
#include "DunmarTestSupport.h"
#include "EkvorTestSupport.h"
#include "GarnekTestSupport.h"
#include "HestrovTestSupport.h"
#include "JorvekTestSupport.h"
#include "KelmorTestSupport.h"
#include "LorvinTestSupport.h"
#include "MPZ_Main.h"
#include "PileTestSupport.h"
#include "QL_Base.h"
#include "QL_Base_1D.h"
#include "RIvoZ_Main.h"
#include "RodidZ_Main.h"
#include "SelvanTestSupport.h"
#include "UlvekTestSupport.h"
#include "VAdaZ_Main.h"
#include "VerizaZ_Main.h"
#include "VizivZ_Main.h"
#include "VoviZ_Main.h"
#include "VudidZ_Main.h"
#include "WermitTestSupport.h"
#include "YseltTestSupport.h"
#include "Zar1Z_Main.h"
#include "ZaruroZ_Main.h"
#include "ZarvokTestSupport.h"
#include "ZiviraZ_Main.h"

#endif

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace velt;
using namespace velt::test;

// A program's window as its tests make it, with what the program's start-up would have installed
// (its report texts) for the window's life.
struct TSweepWindow {
  std::shared_ptr<void> Texts;
  std::unique_ptr<TProgramWindow> Form;
};

struct TSweepProgram {
  const char* Launcher;
  const char* Extension;
  std::function<TSweepWindow()> Make;
  // Puts the seed job's content into the shown window; none: the window's new job is the seed.
  std::function<void(TProgramWindow&)> Content = {};
};

#if defined(VELT_SWEEP_STAB)
// The slope-stability program's classes, and its report texts as its module's Czech report-text
// library gives them, for the life of its window.
struct TFalvinTexts {
  TFalvinTexts() {
    stab::RegisterStabClasses();
    companiontest::InstallCompanionTexts(VELT_BIN_DIR, "Falvinmod");
  }
  ~TFalvinTexts() { companiontest::RemoveCompanionTexts(); }
};
#endif

// A failed program's case names its launcher.
[[maybe_unused]] void PrintTo(const TSweepProgram& Program, std::ostream* Out) { *Out << Program.Launcher; }

// Whether the environment's Variable (VELT_SWEEP_PROGRAM, or a sweep's own) names another program
// than the one of Launcher: a sweep then runs that program alone.
[[maybe_unused]] bool AnotherProgramIsSwept(const std::string& Launcher, const char* Variable = "VELT_SWEEP_PROGRAM") {
  const char* only = std::getenv(Variable);
  return only && Launcher != only;
}

// The program's window, shown.
[[maybe_unused]] TSweepWindow Shown(const TSweepProgram& Program) {
  TSweepWindow w = Program.Make();
  w.Form->resize(1100, 700);
  w.Form->show();
  QApplication::processEvents();
  return w;
}

// A sweep over the programs: each runs with a registry of its own and its command line cleared
// afterwards; the windows stay when the last one closes.
template <class Program>
class TProgramSweep : public ::testing::TestWithParam<Program> {
 protected:
  void SetUp() override {
#if !defined(VELT_SWEEP_FEM) && !defined(VELT_SWEEP_TERRAIN)
    // The finite-element and terrain windows keep the registry their environment or window made,
    // which holds the mesh generator or the terrain engine.
    setenv("VELT_REGISTRY_DIR", registry_.filePath(QStringLiteral("registry")).toLocal8Bit().constData(), 1);
#endif
    QApplication::setQuitOnLastWindowClosed(false);
  }
  void TearDown() override {
    SetCommandLineArgs({});
#if !defined(VELT_SWEEP_FEM) && !defined(VELT_SWEEP_TERRAIN)
    unsetenv("VELT_REGISTRY_DIR");
#endif
  }
  QTemporaryDir registry_;
};

template <class Form>
Form& As(TProgramWindow& W) {
  return dynamic_cast<Form&>(W);
}

template <class Form, class Texts = int>
std::function<TSweepWindow()> WindowOf(const char* Launcher, TModuleVersionInfo Info) {
  return [Launcher, Info] {
    SetModuleVersionInfo(Info);
    SetCommandLineArgs({Launcher});
    TSweepWindow w;
    w.Texts = std::make_shared<Texts>();
    w.Form = std::make_unique<Form>();
    return w;
  };
}

#if defined(VELT_SWEEP_TERRAIN)
// The terrain window over the built terrain engine, with what it needs for its life.
TSweepWindow TerrainWindow() {
  auto engine = std::make_shared<rudoktest::EngineWindow>();
  TSweepWindow w;
  w.Form = std::move(engine->Form);
  w.Texts = engine;
  return w;
}

// The terrain of 8 x 5 points, two boreholes and two layers, generated.
void TerrainContent(TProgramWindow& W) {
  auto& form = As<riruz::TForm_Main>(W);
  TTRData& data = *form.Data;
  data.PridejVrstvu();
  std::int32_t n = 0;
  const auto ground = [](double X, double Y) { return 300 + 0.1 * X - 0.05 * Y; };
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 5; ++j) {
      auto* b = new TTRBodTerenu(&data);
      b->Cislo = ++n;
      const double x = -7 + 2 * i, y = -4 + 2 * j;
      b->Bod = {x, y, ground(x, y)};
      data.Body->Add(b);
    }
  for (auto [number, x, y] : {std::tuple{1, -3.0, -1.0}, std::tuple{2, 3.0, 1.0}}) {
    auto* v = new TTRVrt(&data, data.PocetVrstev());
    v->Cislo = number;
    v->Nazev = "V" + std::to_string(number);
    v->Bod = {x, y, ground(x, y)};
    v->Hloubka = 10;
    v->Mocnosti->SetValue(1, 3.0);
    data.Vrty->Add(v);
  }
  form.SynchronizujVrstvy();
  form.ZmenaDat(true);
}
#elif defined(VELT_SWEEP_FEM)
// What a window of the finite-element program needs for its life: the edition it runs as and the
// frames' texts.
using TBrenzoEdition = brenzotest::EditionTexts;

// The finite-element model of two soil layers with its mesh.
void LayeredModelContent(TProgramWindow& W) {
  As<brenzo::TForm_Main>(W).SetDocument(brenzotest::LayeredDocument(ProgramVariant, true));
}

// The tunnel task of the tunnel program's whole path: its phases, excavation and monitor.
void TunnelContent(TProgramWindow& W) {
  TMessageCollector messages;
  EXPECT_TRUE(W.LoadFromFile(VELT_SOURCE_DIR "/tests/programs/Kavrin/data/kruhovy_vyrub.qtu"));
}

// The finite-element window of an edition: the edition is set before the window is made.
std::function<TSweepWindow()> BrenzoWindowOf(std::int32_t Edition) {
  return [Edition] {
    const bool tunnel = Edition == 2;
    SetModuleVersionInfo({"VELT", tunnel ? "Vozev" : "Brenzo", tunnel ? "VELT Vozev" : "VELT Brenzo", "1.0.0.0"});
    SetCommandLineArgs({tunnel ? "Kavrin" : "Osmir"});
    TSweepWindow w;
    w.Texts = std::make_shared<TBrenzoEdition>(Edition);
    w.Form = std::make_unique<brenzo::TForm_Main>();
    return w;
  };
}

#elif defined(VELT_SWEEP_STAB)
#else
struct TGarnekTexts {
  TGarnekTexts() {
    reporttexts::Install(garnektest::Units());
    SetReportTextLookup(garnektest::CzechText);
  }
  ~TGarnekTexts() { SetReportTextLookup(nullptr); }
};

// The wall of a wall program: two soils over two interfaces of the profile, the gravity wall's
// rectangle shape and a verification, so that the profile's one-dimensional interface records and a
// verification record are in the job.
void WallContent(TProgramWindow& W) {
  auto& doc = dynamic_cast<TTLBase&>(*W.Document());
  TQLZemina* soils[2];
  for (int i = 0; i < 2; ++i) {
    soils[i] = new TQLZemina;
    soils[i]->Nazev = i == 0 ? "Písek" : "Jíl";
    soils[i]->fi = i == 0 ? 30 : 22;
    soils[i]->c = i == 0 ? 0 : 8;
    soils[i]->gama = 18 + i;
    soils[i]->gama_sat = 20 + i;
    soils[i]->SetNesoudrzna(i == 0);
    std::int32_t index = -1;
    doc.SetZemina(index, soils[i]);
  }
  auto& stage = dynamic_cast<TTLFaze&>(*doc.GetAktFaze());
  stage.GetRozhrani().GetRozhrani(0)->Zemina = soils[0];
  const std::int32_t second = stage.AddRozhrani(2.5);
  stage.GetRozhrani().GetRozhrani(second)->Zemina = soils[1];
  if (auto* gravity = dynamic_cast<TTZedBase*>(&doc)) gravity->TvarZdi.k1 = 1.5;
  doc.StructureChanged();
  auto* check = new TTLPosouzeni;
  check->Checks = velt::report::CoVeltMemVystupChecks::Create();
  stage.GetPosouzeni().Add(check);
  W.ReinitializeWorld();
}

// The settlement job: a level ground of one soil over a grid, a second stage with a strip load,
// analysed.
void SettlementContent(TProgramWindow& W) {
  auto& form = As<deviru::TForm_Main>(W);
  garnektest::MakeLevelGround(*form.GetDocument(), -50, 50, 10, 1, 10);
  form.StageChanged();
  form.TB_Faze_AddClick();
  garnektest::AddStrip(*form.GetDocument()->GetAktDeviruFaze(), -20, 40, 100);
  form.ModeClick(deviru::kModeVypocet);
}

// The reinforced slope: a slope of one soil, a reinforcement material and a layer of it.
void ReinforcedSlopeContent(TProgramWindow& W) {
  auto doc = hestrovtest::ReinforcedSlope();
  As<veriza::TForm_Main>(W).SetDocument(std::move(doc));
}

// The rock slope: a terrain rising to a crest and a slip surface of three blocks under it.
void RockSlopeContent(TProgramWindow& W) {
  auto doc = jorvektest::Document(0, 20, {{0, 0}, {10, 10}, {20, 10}});
  jorvektest::SetSlipSurface(jorvektest::Stage(*doc), {{1, 1}, {10, 4}, {19, 10}});
  As<didodi::TForm_Main>(W).SetDocument(std::move(doc));
}

// A profile of one sand from the terrain down, so that the analyses of a program on a soil profile
// open.
[[maybe_unused]] void OneSoilContent(TProgramWindow& W) {
  auto* doc = dynamic_cast<TQLBase1D*>(W.Document());
  ASSERT_NE(doc, nullptr);
  TQLZemina* soil = kelmortest::NewSoil("Písek", 30, 0, 18);
  std::int32_t index = -1;
  doc->SetZemina(index, soil);
  auto* stage = dynamic_cast<TQLFaze1D*>(doc->GetAktFaze());
  ASSERT_NE(stage, nullptr);
  stage->GetRozhrani().GetRozhrani(stage->GetRozhrani().GetBaseIndex())->Zemina = soil;
  doc->DataChanged();
  W.ReinitializeWorld();
}

// The micropile of the worked example: the sand and its tube, so that both checks open.
[[maybe_unused]] void MicropileContent(TProgramWindow& W) {
  OneSoilContent(W);
  As<mp::TForm_Main>(W).GetDocument()->GetGeometrie().Trubka = kelmortest::Tube108x16();
  W.ReinitializeWorld();
}

#endif

// The programs a job sweep goes through (none in the slope-stability build).
[[maybe_unused]] const std::vector<TSweepProgram>& SweptPrograms() {
  static const std::vector<TSweepProgram> programs = {
#if defined(VELT_SWEEP_TERRAIN)
      {"Rudok", "qtr", TerrainWindow, TerrainContent},
#elif defined(VELT_SWEEP_FEM)
      {"Osmir", "qmk", BrenzoWindowOf(1), LayeredModelContent},
      {"Kavrin", "qtu", BrenzoWindowOf(2), TunnelContent},
#elif defined(VELT_SWEEP_STAB)
#else
      {"Pelvar", "fds", WindowOf<plate::TForm_Main>("Pelvar", {"VELT", "Pelvar", "VELT Pelvar", "1.0.0.0"})},
      {"Vandor", "qno",
       WindowOf<dedira::TForm_Main, dediratest::CzechTexts>("Vandor", {"VELT", "Dedira", "VELT Dedira", "1.0.0.0"})},
      {"Selvan", "qp2",
       WindowOf<selvan::TForm_Main, selvantest::CzechTexts>("Selvan", {"VELT", "Selvan", "VELT Selvan", "1.0.0.0"})},
      {"Belmor", "qtz",
       WindowOf<rivo::TForm_Main, belmortest::CzechTexts>("Belmor", {"VELT", "RIvo", "VELT RIvo", "1.0.0.0"}),
       WallContent},
      {"Corvel", "quz",
       WindowOf<duvu::TForm_Main, corveltest::CzechTexts>("Corvel", {"VELT", "DUvu", "VELT DUvu", "1.0.0.0"})},
      {"Dunmar", "qga",
       WindowOf<zaruro::TForm_Main, dunmartest::CzechTexts>("Dunmar", {"VELT", "Zaruro", "VELT Zaruro", "1.0.0.0"})},
      {"Ekvor", "qpz", WindowOf<vada::TForm_Main, ekvortest::CzechTexts>("Ekvor", {"VELT", "VAda", "VELT VAda", "1.0.0.0"})},
      {"Lorvin", "qvy",
       WindowOf<rodid::TForm_Main, lorvintest::CzechTexts>("Lorvin", {"VELT", "Rodid", "VELT Rodid", "1.0.0.0"})},
      {"Kelmor", "qmp",
       WindowOf<mp::TForm_Main, kelmortest::CzechTexts>("Kelmor",
                                                        {"VELT", "Zurudedoder", "VELT Zurudedoder", "1.0.0.0"})},
      {"Tormel", "qpi",
       WindowOf<pilota::TForm_Main, piletest::CzechTexts>("Tormel", {"VELT", "Pilota", "VELT Pilota", "1.0.0.0"})},
      {"Ulvek", "qhr", WindowOf<vovi::TForm_Main, ulvektest::CzechTexts>("Ulvek", {"VELT", "Vovi", "VELT Vovi", "1.0.0.0"})},
      {"Yselt", "qop",
       WindowOf<viziv::TForm_Main, yselttest::CzechTexts>("Yselt", {"VELT", "Vozav", "VELT Vozav", "1.0.0.0"})},
      {"Zarvok", "qpa",
       WindowOf<footing::TForm_Main, zarvoktest::CzechTexts>("Zarvok", {"VELT", "Vudid", "VELT Vudid", "1.0.0.0"})},
      {"Wermit", "qp1", WindowOf<wermit::TForm_Main, wermittest::Texts>("Wermit", {"VELT", "Wermit", "VELT Wermit", "1.0.0.0"})},
      {"Garnek", "qpo", WindowOf<deviru::TForm_Main, TGarnekTexts>("Garnek", {"VELT", "Deviru", "VELT Deviru", "1.0.0.0"}),
       SettlementContent},
      {"Hestrov", "qvz",
       WindowOf<veriza::TForm_Main, hestrovtest::Texts>("Hestrov", {"VELT", "Veriza", "VELT Veriza", "1.0.0.0"}),
       ReinforcedSlopeContent},
      {"Jorvek", "qsk",
       WindowOf<didodi::TForm_Main, jorvektest::Texts>("Jorvek", {"VELT", "DiDodi", "VELT DiDodi", "1.0.0.0"}),
       RockSlopeContent},
#endif
  };
  return programs;
}

}  // namespace
