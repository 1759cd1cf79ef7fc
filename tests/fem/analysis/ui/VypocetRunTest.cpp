// The analysis run of the analysis frame with a stand-in solver module: what a run clears, reads
// and reports, the progress window's handling of the solver's calls (on the worker thread), Stop,
// the exchange files and the viewer of the solver's input and output.
#include "BrenzoZ_SubForm_Vypocet.h"
#include "Brenzo_Dlg_Progress.h"
#include "QLZ_Dlg_VstupyVystupy.h"

#include "Brenzo_Base.h"
#include "Brenzo_DataVypocet.h"
#include "Brenzo_Oblasti.h"
#include "Brenzo_Sit.h"
#include "Brenzo_Vysledky.h"
#include "FakeSolver.h"
#include "KVMessage.h"
#include "RCEdits.h"
#include "RichEdit98X.h"
#include "SolverInputFixtures.h"
#include "CzechReportTexts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBlock>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <functional>

namespace {

namespace fs = std::filesystem;
constexpr std::int32_t kSigmaZ = 35;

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

// A column of soil 2 m wide and 2 m high in three stages; each stage's results of both kinds are
// marked computed to see what a run clears.
// The run summary is written with the report texts of the stage's unit.
struct SummaryTexts {
  SummaryTexts() { reporttest::InstallCzechTexts({{&BrenzoBaseTextBase, &BrenzoBaseCzechTexts()}}); }
  ~SummaryTexts() { reporttest::RemoveCzechTexts(); }
};

struct Model : SummaryTexts, solverinput::Column {
  Model() : SummaryTexts(), Column(2, 2, 2, 2, false) {
    Doc.AddFaze();
    for (std::int32_t s = 1; s <= 3; ++s)
      for (std::int32_t k : {0, 1}) Stage(s).GetVysledky(k).Stav = TQMKVysledky::kComputed;
    Doc.SetCurrentStage(&Stage(1));
  }
  // Settles 1 mm per metre above the base; sigma z grows 20 kPa a metre of depth.
  std::string Output() {
    std::string text = "NODAL DISPLACEMENTS\n";
    char line[160];
    const auto& nodes = Mesh().MeshNodes;
    for (std::size_t n = 0; n < nodes.size(); ++n) {
      std::snprintf(line, sizeof line, "%zu %zu %.6e %.6e\n", n + 1, n + 1, 0.0, -0.001 * (nodes[n].Y + Height));
      text += line;
    }
    text += "NODAL STRESSES\n";
    for (std::size_t n = 0; n < nodes.size(); ++n) {
      const double sz = 20 * nodes[n].Y;
      std::snprintf(line, sizeof line, "%zu %zu %.6e %.6e %.6e %.6e\n", n + 1, n + 1, 0.5 * sz, sz, 0.0, 0.5 * sz);
      text += line;
    }
    return text;
  }
};

// The frame with the controls it reads from the main window.
struct Frame {
  QComboBox velicina, vysledky, plosne;
  TSubForm_Vypocet frame;
  std::vector<std::pair<const TSolverFileLines*, const TSolverFileLines*>> shown;
  std::vector<std::pair<std::size_t, std::size_t>> shownSizes;  // input lines, output lines (-1 none)
  explicit Frame(TBrenzoBase& Doc) : frame(TVypocetOkno{nullptr, nullptr, nullptr, nullptr, &velicina, &vysledky, &plosne}) {
    frame.ShowFiles = [this](const TSolverFileLines* In, const TSolverFileLines* Out) {
      shownSizes.emplace_back(In ? In->size() : std::size_t(-1), Out ? Out->size() : std::size_t(-1));
    };
    frame.SetDocument(&Doc);
  }
  // The main window's refresh of the stage after a run: the frame's own refresh, counted.
  int refreshed = 0;
  void RefreshLikeTheMainWindow() {
    frame.Okno.ObnovitFaze = [this] {
      ++refreshed;
      frame.Obnovit();
    };
  }
};

bool IsEmptyDir(const fs::path& P) {
  std::error_code ec;
  return !fs::exists(P, ec);
}

TEST(VypocetRun, FailedRunClearsTheKindAndWritesTheReasonInRed) {
  Model m;
  fakesolver::Registration fake;
  fakesolver::Current().Result = 2;
  QuietBoxes boxes;
  Frame f(m.Doc);
  f.frame.CB_ZobrazitVstupyVystupy->setChecked(true);
  f.frame.BB_PocitejClick();
  ASSERT_TRUE(boxes.texts.empty()) << boxes.texts.front();
  ASSERT_EQ(fakesolver::Current().Calls, 1);

  // The stage's earlier results went before the run; the failure reads nothing.
  EXPECT_EQ(m.Stage(1).GetVysledky(0).Stav, TQMKVysledky::kEmpty);
  EXPECT_EQ(m.Stage(1).GetVysledky(1).Stav, TQMKVysledky::kComputed);
  EXPECT_EQ(m.Stage(2).GetVysledky(0).Stav, TQMKVysledky::kComputed);

  f.frame.RE_Vysledky->Refresh();
  QTextDocument* text = f.frame.RE_Vysledky->document();
  const QTextCursor found = text->find(QStringLiteral("Zadaný typ analýzy neexistuje!"));
  ASSERT_FALSE(found.isNull()) << text->toPlainText().toStdString();
  EXPECT_EQ(found.charFormat().foreground().color(), QColor(Qt::red));

  // The solver had the input in a private folder; nothing of it is left. The viewer had the
  // input only.
  const fakesolver::Script& s = fakesolver::Current();
  EXPECT_TRUE(s.InputExisted);
  EXPECT_EQ(s.FolderMode, 0700u);
  EXPECT_EQ(fs::path(s.InputName).parent_path(), fs::path(s.OutputName).parent_path());
  EXPECT_NE(fs::path(s.InputName).parent_path(), fs::temp_directory_path());
  EXPECT_TRUE(IsEmptyDir(fs::path(s.InputName).parent_path()));
  ASSERT_EQ(f.shownSizes.size(), 1u);
  EXPECT_GT(f.shownSizes[0].first, 0u);
  EXPECT_EQ(f.shownSizes[0].second, std::size_t(-1));
}

TEST(VypocetRun, UnknownResultCodesAreNamed) {
  Model m;
  fakesolver::Registration fake;
  QuietBoxes boxes;
  Frame f(m.Doc);
  for (auto [code, text] : std::initializer_list<std::pair<int, const char*>>{
           {1, "Chyba při čtení vstupního souboru!"},
           {3, "Arc-length metoda neřeší časově závislé úlohy!"},
           {7, "Neznámý kód ukončení DLL (kód 7)!"}}) {
    fakesolver::Current().Result = code;
    f.frame.BB_PocitejClick();
    f.frame.RE_Vysledky->Refresh();
    EXPECT_EQ(f.frame.RE_Vysledky->toPlainText().trimmed().toStdString(), text);
  }
  EXPECT_TRUE(boxes.texts.empty());
}

// The main window's refresh after the run rewrites the frame's results text from the stage; the
// reason of a failed run is still what the text says afterwards.
TEST(VypocetRun, TheReasonOfAFailedRunOutlastsTheWindowsRefresh) {
  Model m;
  fakesolver::Registration fake;
  fakesolver::Current().Result = 1;
  QuietBoxes boxes;
  Frame f(m.Doc);
  f.RefreshLikeTheMainWindow();
  f.frame.BB_PocitejClick();
  ASSERT_EQ(f.refreshed, 1);
  f.frame.RE_Vysledky->Refresh();
  EXPECT_EQ(f.frame.RE_Vysledky->toPlainText().trimmed().toStdString(), "Chyba při čtení vstupního souboru!");
  EXPECT_TRUE(boxes.texts.empty());
}

// The module answers 0 but the analysis did not converge: the output holds the state at the last
// converged load (here none: zero displacements at load fraction 0) and result code 1. The stage
// is not computed afterwards, the text says why, and the next stage cannot start from it.
TEST(VypocetRun, AnAnalysisThatDidNotConvergeLeavesTheStageNotComputed) {
  Model m;
  fakesolver::Registration fake;
  std::string output = "CURRENT LOAD FRACTION = 0.000000\nNODAL DISPLACEMENTS\n";
  for (std::size_t n = 1; n <= m.Mesh().MeshNodes.size(); ++n)
    output += std::to_string(n) + " " + std::to_string(n) + " 0.000000e+00 0.000000e+00\n";
  fakesolver::Current().Output = output + "ERROR\nError = 1\n";
  QuietBoxes boxes;
  Frame f(m.Doc);
  f.RefreshLikeTheMainWindow();
  f.frame.BB_PocitejClick();
  ASSERT_TRUE(boxes.texts.empty()) << boxes.texts.front();
  ASSERT_EQ(f.refreshed, 1);

  EXPECT_EQ(m.Stage(1).GetNastaveni(0).KodVysledku, 1);
  EXPECT_EQ(m.Stage(1).GetVysledky(0).Stav, TQMKVysledky::kEmpty);
  EXPECT_FALSE(f.frame.PolygonyPripraveny());
  // A failed run leaves the later stages as they were.
  EXPECT_EQ(m.Stage(2).GetVysledky(0).Stav, TQMKVysledky::kComputed);
  f.frame.RE_Vysledky->Refresh();
  const QString text = f.frame.RE_Vysledky->toPlainText();
  for (const char* line : {"Není spočteno!", "Výpočet nekonverguje. Byl překročen max. počet relaxací výpočtového kroku."})
    EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Bylo dosaženo 0.00% max. zatížení."))) << text.toStdString();
  const QTextCursor found = f.frame.RE_Vysledky->document()->find(QStringLiteral("Výpočet nekonverguje"));
  ASSERT_FALSE(found.isNull());
  EXPECT_EQ(found.charFormat().foreground().color(), QColor(Qt::red));
  if (const char* dir = std::getenv("VELT_TEST_PNG_DIR")) {
    f.frame.resize(260, 520);
    f.frame.grab().save(QDir(dir).filePath("vypocet_not_converged.png"));
  }

  // The next stage has no stage to start from.
  m.Doc.SetCurrentStage(&m.Stage(2));
  f.frame.SetDocument(&m.Doc);
  f.frame.BB_PocitejClick();
  ASSERT_EQ(boxes.texts.size(), 1u);
  EXPECT_EQ(boxes.texts[0], "Nejsou k dispozici výsledky z předchozí fáze!\rVýpočet nelze spustit!\rOpravte zadání!");
  EXPECT_EQ(fakesolver::Current().Calls, 1);
}

// The strength reduction ends through its own limits with the factor it found; a singular
// stiffness leaves no factor to stand by.
TEST(VypocetRun, AStabilityRunStandsByItsFactorUnlessItBrokeOff) {
  struct Case {
    std::int32_t code;
    bool computed;
    const char* line;
  };
  const Case cases[] = {
      {1, true, "Výpočet proběhl v pořádku. (Byl překročen max. počet zadaných relaxací redukčního faktoru.)"},
      {4, false, "Matice tuhosti je singulární."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    SummaryTexts texts;
    solverinput::Column m(2, 2, 2, 2, true);
    m.Soil->MaterModel = 1;
    m.Doc.SetCurrentStage(&m.Stage(1));
    fakesolver::Registration fake;
    fakesolver::Current().Output =
        "NODAL DISPLACEMENTS\n1 1 0.0 0.0\nSAFETY FACTOR\nFS = 1.500000e+00\nERROR\nError = " +
        std::to_string(c.code) + "\n";
    QuietBoxes boxes;
    Frame f(m.Doc);
    f.frame.SetTypVypoctu(1);
    f.frame.BB_PocitejClick();
    ASSERT_TRUE(boxes.texts.empty()) << boxes.texts.front();
    const TQMKVysledky& r = m.Stage(1).GetVysledky(1);
    EXPECT_EQ(r.IsComputed(), c.computed);
    if (c.computed) EXPECT_DOUBLE_EQ(r.StupenStability, 1.5);
    f.frame.RE_Vysledky->Refresh();
    const QString text = f.frame.RE_Vysledky->toPlainText();
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.line))) << text.toStdString();
    EXPECT_EQ(text.contains(QStringLiteral("Stupeň stability Fs = ")), c.computed) << text.toStdString();
  }
}

// A solver module that stops its run on an error leaves its messages at the end of the output
// file; the text names what the solver said (in Czech first where the message is a known one),
// and a stop after the input was read is not called a reading error.
TEST(VypocetRun, ASolverStopNamesTheSolversReason) {
  struct Case {
    const char* output;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"% Analysis stopped:\n% Function GetJacobian : element #5 has a negative jacobian in file T3s.cpp line 41.\n",
       {"Výpočet byl ukončen chybou řešiče:",
        "Prvek č. 5 je převrácený nebo zdegenerovaný (záporný jakobián) (Function GetJacobian : element #5 has a "
        "negative jacobian)"}},
      {"% Solver messages:\n% Function ReadNodes() : node 3 has no x\n% in file Reader.cpp line 9.\n"
       "% Error #1:General input file reading error.\n",
       {"Chyba při čtení vstupního souboru!", "Function ReadNodes() : node 3 has no x"}},
      // Comment lines of the solver's own before the messages are not the reason.
      {"% a note\n", {"Chyba při čtení vstupního souboru!"}},
  };
  for (const Case& c : cases) {
    Model m;
    fakesolver::Registration fake;
    fakesolver::Current().Result = 1;
    fakesolver::Current().Output = c.output;
    QuietBoxes boxes;
    Frame f(m.Doc);
    f.frame.CB_ZobrazitVstupyVystupy->setChecked(true);
    f.frame.BB_PocitejClick();
    f.frame.RE_Vysledky->Refresh();
    QStringList expected;
    for (const std::string& line : c.lines) expected << QString::fromStdString(line);
    EXPECT_EQ(f.frame.RE_Vysledky->toPlainText().trimmed().split(QLatin1Char('\n')), expected) << c.output;
    EXPECT_EQ(m.Stage(1).GetVysledky(0).Stav, TQMKVysledky::kEmpty);
    // The viewer shows the solver's output with its messages.
    ASSERT_EQ(f.shownSizes.size(), 1u);
    EXPECT_GT(f.shownSizes[0].second, 0u);
  }
}

TEST(VypocetRun, SuccessfulRunReadsTheStageAndClearsTheKindInLaterStagesOnly) {
  Model m;
  fakesolver::Registration fake;
  fakesolver::Current().Output = m.Output();
  QuietBoxes boxes;
  Frame f(m.Doc);
  f.frame.CB_ZobrazitVstupyVystupy->setChecked(true);
  f.frame.BB_PocitejClick();
  ASSERT_TRUE(boxes.texts.empty()) << boxes.texts.front();

  const TQMKVysledky& r = m.Stage(1).GetVysledky(0);
  ASSERT_EQ(r.Stav, TQMKVysledky::kComputed);
  // sigma z = 20 kPa per metre of depth over the 2 m column.
  EXPECT_DOUBLE_EQ(r.GetQuantity(kSigmaZ).Min, -40.0);
  EXPECT_DOUBLE_EQ(r.GetQuantity(kSigmaZ).Max, 0.0);
  for (std::int32_t s : {2, 3}) {
    EXPECT_EQ(m.Stage(s).GetVysledky(0).Stav, TQMKVysledky::kEmpty) << s;
    EXPECT_EQ(m.Stage(s).GetVysledky(1).Stav, TQMKVysledky::kComputed) << s;
  }
  EXPECT_TRUE(IsEmptyDir(fs::path(fakesolver::Current().InputName).parent_path()));
  ASSERT_EQ(f.shownSizes.size(), 1u);
  EXPECT_GT(f.shownSizes[0].second, 0u);
  // The frame now shows the computed stage: the bands are cut, the result toolbar's legend has
  // the quantity.
  EXPECT_TRUE(f.frame.PolygonyPripraveny());
  if (const char* dir = std::getenv("VELT_TEST_PNG_DIR")) {
    f.frame.resize(260, 520);
    f.frame.grab().save(QDir(dir).filePath("vypocet_frame.png"));
  }
}

TEST(VypocetRun, ResultsOfAnOlderVersionAreDroppedOnlyWhenTheUserAgrees) {
  for (const int answer : {int(velt::mrNo), int(velt::mrYes)}) {
    Model m;
    m.Doc.StareVysledky = true;
    m.Doc.SetCurrentStage(&m.Stage(2));
    fakesolver::Registration fake;
    fakesolver::Current().Result = 2;
    std::vector<std::string> asked;
    velt::SetMessageBoxAnswerer([&](const velt::TMessageRequest& r) {
      asked.push_back(r.text);
      return answer;
    });
    Frame f(m.Doc);
    int firstStage = 0;
    f.frame.Okno.PrvniFaze = [&] {
      ++firstStage;
      m.Doc.SetCurrentStage(&m.Stage(1));
    };
    f.frame.BB_PocitejClick();
    velt::SetMessageBoxAnswerer(nullptr);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].rfind("Předchozí výsledky jsou spočtené starší verzí programu!", 0), 0u);
    if (answer == velt::mrNo) {
      EXPECT_TRUE(m.Doc.StareVysledky);
      EXPECT_EQ(m.Stage(3).GetVysledky(1).Stav, TQMKVysledky::kComputed);
      EXPECT_EQ(fakesolver::Current().Calls, 0);
    } else {
      EXPECT_FALSE(m.Doc.StareVysledky);
      for (std::int32_t s = 1; s <= 3; ++s)
        for (std::int32_t k : {0, 1}) EXPECT_EQ(m.Stage(s).GetVysledky(k).Stav, TQMKVysledky::kEmpty) << s << k;
      // The computation starts again from the first stage.
      EXPECT_EQ(firstStage, 1);
      EXPECT_EQ(fakesolver::Current().Calls, 1);
    }
  }
}

TEST(VypocetRun, KindZeroRunNeedsAValidMesh) {
  Model m;
  m.Mesh().MeshValid = false;
  fakesolver::Registration fake;
  QuietBoxes boxes;
  Frame f(m.Doc);
  f.frame.RunAnalysis();
  EXPECT_EQ(fakesolver::Current().Calls, 0);
}

TEST(VypocetRun, ViewerShowsTheInputAndAnEmptyOutputAfterAFailedRun) {
  const TSolverFileLines input{"line 1", "line 2"};
  TQLZ_Dlg_VstupyVystupy dialog;
  dialog.Load(&input, nullptr);
  EXPECT_EQ(dialog.LB_Vstupy->count(), 2);
  EXPECT_EQ(dialog.LB_Vstupy->item(1)->text(), "line 2");
  EXPECT_EQ(dialog.LB_Vystupy->count(), 0);

  // Shown modally, OK answers true.
  QTimer::singleShot(0, [] {
    if (auto* d = qobject_cast<TQLZ_Dlg_VstupyVystupy*>(QApplication::activeModalWidget())) d->BB_OK->click();
  });
  EXPECT_TRUE(ShowSolverFiles(&input, &input));
}

TEST(VypocetRun, OutsideExecutableRunsOnTheTwoFilesAndRefreshesLikeTheModule) {
  Model m;
  QuietBoxes boxes;
  QTemporaryDir dir;
  const QString canned = dir.filePath("canned.out");
  {
    QFile out(canned);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray::fromStdString(m.Output()));
  }
  auto script = [&](const QString& Name, const QString& Body) {
    const QString path = dir.filePath(Name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(("#!/bin/sh\n" + Body + "\n").toUtf8());
    f.close();
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
    return path.toStdString();
  };
  Frame f(m.Doc);
  int refreshed = 0;
  f.frame.Okno.ObnovitRam = [&] { ++refreshed; };
  f.frame.CB_PouzitEXE->setChecked(true);
  // The program gets the input and the output file as its two arguments.
  f.frame.SolverExecutable = script("solver.sh", "test -s \"$1\" || exit 5\ncp '" + canned + "' \"$2\"");
  f.frame.BB_PocitejClick();
  ASSERT_TRUE(boxes.texts.empty()) << boxes.texts.front();
  EXPECT_EQ(m.Stage(1).GetVysledky(0).Stav, TQMKVysledky::kComputed);
  EXPECT_DOUBLE_EQ(m.Stage(1).GetVysledky(0).GetQuantity(kSigmaZ).Min, -40.0);
  EXPECT_EQ(refreshed, 1);
  f.frame.RE_Vysledky->Refresh();
  EXPECT_FALSE(f.frame.RE_Vysledky->toPlainText().isEmpty());

  // A failing program writes nothing and leaves the results cleared.
  f.frame.SolverExecutable = script("failing.sh", "exit 3");
  f.frame.BB_PocitejClick();
  EXPECT_EQ(m.Stage(1).GetVysledky(0).Stav, TQMKVysledky::kEmpty);
  EXPECT_EQ(refreshed, 1);
  f.frame.RE_Vysledky->Refresh();
  EXPECT_TRUE(f.frame.RE_Vysledky->toPlainText().isEmpty());
  EXPECT_TRUE(boxes.texts.empty());
}

TEST(VypocetRun, InputChecksStopTheRun) {
  struct Case {
    const char* name;
    std::int32_t kind, stage;
    std::function<void(Model&)> edit;
    std::string expected;
  };
  const std::string ko =
      "Výpočet napjatosti Ko procedurou není přípustný pro dané zadání!\r(V této fázi nemohou být zadány kotvy, "
      "rospěry, geovýztuhy, přitížení,\raktivní nosníky, voda, aktivní podepření, všechny oblasti musí být aktivní "
      "pro výpočet).";
  const std::string quadratic = "Stabilitu lze počítat se šestiuzlovými prvky v síti KP!";
  const Case cases[] = {
      {"ok", 0, 1, [](Model&) {}, ""},
      {"previous stage failed", 0, 2, [](Model& M) { M.Stage(1).GetNastaveni(0).KodVysledku = 1; },
       "Nejsou k dispozici výsledky z předchozí fáze!\rVýpočet nelze spustit!"},
      {"previous stage of the other kind failed", 0, 2, [](Model& M) { M.Stage(1).GetNastaveni(1).KodVysledku = 1; },
       ""},
      {"Ko with all regions active", 0, 1, [](Model& M) { M.Stage(1).GetNastaveni(0).GeostatickaStandardni = 0; }, ""},
      {"Ko with an inactive region", 0, 1,
       [](Model& M) {
         M.Stage(1).GetNastaveni(0).GeostatickaStandardni = 0;
         auto* region = new TBrenzo_Oblast();
         region->Zemina = M.Soil;
         region->Aktivni = TBrenzo_Oblast::kNeaktivni;
         M.Stage(1).Oblasti->Add(region);
       },
       ko},
      // The standard computation turns an entered K0 into nu = K0 / (1 + K0), which the solver takes up
      // to 0.49: K0 = 1 is beyond it, and the K0 procedure gives it.
      {"K0 beyond the standard computation", 0, 1,
       [](Model& M) {
         M.Soil->Nazev = "Jíl";
         M.Soil->KoProVypocetGeostatNapjatosti = true;
         M.Soil->SoucBocnihoTlakuKo = 1.0;
       },
       "Zemina: \"Jíl\" má zadáno Ko = 1.000 pro výpočet geostatické napjatosti,\rstandardní výpočet však dává "
       "nejvýše Ko = 0.961.\rZadané Ko dává výpočet \"Ko procedura\" (Geostatická napjatost)."},
      {"the same K0 by the K0 procedure", 0, 1,
       [](Model& M) {
         M.Soil->KoProVypocetGeostatNapjatosti = true;
         M.Soil->SoucBocnihoTlakuKo = 1.0;
         M.Stage(1).GetNastaveni(0).GeostatickaStandardni = 0;
       },
       ""},
      {"elastic soil in a stability analysis", 1, 1,
       [](Model& M) {
         M.Soil->Nazev = "Jíl";
         M.Soil->MaterModel = 0;
       },
       "Zemina: \"Jíl\" má zadaný špatný materiálový model!\rAktuální     : Elastický\rPožadovaný: Mohr-Coulomb, "
       "Mohr-Coulomb modifikovaný, Drucker-Prager"},
      {"rigid body is not reduced", 1, 1,
       [](Model& M) {
         M.Soil->MaterModel = 0;
         M.Soil->Priznaky |= TQLZemina::kTuheTeleso;
       },
       quadratic},
      {"three-node triangles", 1, 1, [](Model& M) { M.Soil->MaterModel = 1; }, quadratic},
  };
  for (const Case& c : cases) {
    Model m;
    c.edit(m);
    m.Doc.SetCurrentStage(&m.Stage(c.stage));
    QuietBoxes boxes;
    Frame f(m.Doc);
    f.frame.SetTypVypoctu(c.kind);
    f.frame.BB_KontrolaDatClick();
    ASSERT_EQ(boxes.texts.size(), 1u) << c.name;
    EXPECT_EQ(boxes.texts[0], c.expected.empty() ? "Kontrola dat OK!" : c.expected) << c.name;
    if (c.expected.empty()) continue;
    // A run stops at the finding before anything is written.
    fakesolver::Registration fake;
    f.frame.BB_PocitejClick();
    ASSERT_EQ(boxes.texts.size(), 2u) << c.name;
    EXPECT_EQ(boxes.texts[1], c.expected + "\rOpravte zadání!") << c.name;
    EXPECT_EQ(fakesolver::Current().Calls, 0) << c.name;
  }
}

// ---- The progress window

TEST(ProgressWindow, BarLabelsAndUnknownSteps) {
  TForm_Progress w;
  TBrenzoDataVypocet settings(0);
  w.SetKind(0);
  w.SetSettings(&settings);
  EXPECT_EQ(w.ClearProgress(99.6), velt::com::S_OK);
  EXPECT_EQ(w.PB_Progress->maximum(), 100);
  EXPECT_EQ(w.ProgressTo(2, 4, 37.6), velt::com::S_OK);
  EXPECT_EQ(w.PB_Progress->value(), 38);
  EXPECT_EQ(w.IL_ProgressInfo1->text(), "Analýza:");
  EXPECT_EQ(w.IL_ProgressInfo2->text(), "Řešení rovnic...");
  EXPECT_EQ(w.ProgressTo(1, 9, 1), velt::com::S_OK);
  EXPECT_EQ(w.IL_ProgressInfo1->text(), "Inicializace:");
  EXPECT_EQ(w.IL_ProgressInfo2->text(), "Zápis výsledků...");
  EXPECT_EQ(w.ProgressTo(3, 1, 1), velt::com::E_UNEXPECTED);
  EXPECT_EQ(w.ProgressTo(1, 10, 1), velt::com::E_UNEXPECTED);
  EXPECT_EQ(w.ChangeMessage(6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), velt::com::E_UNEXPECTED);
}

TEST(ProgressWindow, MessageZeroHidesTheValueRowsUntilTheNextMessage) {
  TForm_Progress w;
  TBrenzoDataVypocet settings(0);
  w.SetKind(0);
  w.SetSettings(&settings);
  QWidget* kind0[] = {w.RW_PocetRelaxaci, w.RW_IntervalZatizeni, w.RW_KrokZatizeni,
                      w.RW_CurrentTime,   w.RW_PocetIteraci,     w.RW_DelkaKroku};
  for (QWidget* row : kind0) EXPECT_FALSE(row->isHidden());
  EXPECT_TRUE(w.RW_Redukce->isHidden());
  w.ChangeMessage(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(w.LA_Info->text(), "Příprava dat");
  for (QWidget* row : kind0) EXPECT_TRUE(row->isHidden());
  w.ChangeMessage(1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  for (QWidget* row : kind0) EXPECT_FALSE(row->isHidden());
  EXPECT_EQ(w.IE_IntervalZatizeni->Value(), 3);
  EXPECT_EQ(w.LA_Info->text(), "Výpočet");
}

TEST(ProgressWindow, StabilityLogsTheReductionStepByMethod) {
  TBrenzoDataVypocet settings(1);
  for (std::int32_t method : {TBrenzoDataVypocet::kNewtonRaphson, TBrenzoDataVypocet::kArcLength}) {
    settings.MetodaVypoctu = method;
    TForm_Progress w;
    w.SetKind(1);
    w.SetSettings(&settings);
    w.ChangeMessage(1, 0, 2, 0, 0.8, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    const bool fromOne = w.ME_Info->toPlainText().contains("Krok redukce = ");
    w.ChangeMessage(2, 5, 2, 0, 0.8, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(fromOne, method == TBrenzoDataVypocet::kArcLength);
    EXPECT_TRUE(w.ME_Info->toPlainText().contains("Krok redukce = ")) << method;
    EXPECT_EQ(w.IE_KrokZatizeni->Value(), method == TBrenzoDataVypocet::kArcLength ? 5 : 1);
    // A converged step with the stability reached.
    w.ChangeMessage(4, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 1.25, 0, 0, 0);
    EXPECT_DOUBLE_EQ(w.FE_StupenStability->Value(), 1.25);
    EXPECT_TRUE(w.ME_Info->toPlainText().endsWith("Výpočet zkonvergoval pro daný výp. krok."));
  }
}

TEST(ProgressWindow, CallbacksFromTheWorkerAndStop) {
  fakesolver::Registration fake;
  fakesolver::Script& s = fakesolver::Current();
  s.Result = 0;
  s.WaitForStop = true;
  std::atomic<int> progressAnswer{-1};
  s.Progress = [&](velt::fesolver::IBrenzoProgressInfo* P) {
    progressAnswer = P->ProgressTo(2, 4, 37.6);
  };
  int barSeen = -1;
  bool stopped = false;
  // Once the worker's call has been shown, Stop is pressed.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* w = qobject_cast<TForm_Progress*>(QApplication::activeModalWidget());
    if (!w || stopped || w->PB_Progress->value() != 38) return;
    barSeen = w->PB_Progress->value();
    if (const char* dir = std::getenv("VELT_TEST_PNG_DIR")) w->grab().save(QDir(dir).filePath("progress_window.png"));
    stopped = true;
    w->BB_Stop->click();
  });
  poll.start(5);
  TBrenzoDataVypocet settings(0);
  const std::int32_t result = ShowCalculationProgress("Výpočet MKP", 0, &settings, "/nonexistent/in", "/nonexistent/out");
  poll.stop();
  EXPECT_EQ(barSeen, 38);
  EXPECT_EQ(progressAnswer.load(), velt::com::S_OK);
  EXPECT_TRUE(s.Stopped);
  EXPECT_EQ(result, 0);
}

TEST(ProgressWindow, NoSolverLeavesTheResultUnset) {
  velt::com::CoInitialize();
  TBrenzoDataVypocet settings(0);
  EXPECT_EQ(ShowCalculationProgress("Výpočet MKP", 0, &settings, "/nonexistent/in", "/nonexistent/out"), -1);
  velt::com::CoUninitialize();
}

}  // namespace
