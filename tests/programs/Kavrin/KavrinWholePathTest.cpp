// The tunnel program from its data file to the report, as a new user goes: the program's driver
// opens the task named on its command line (data/kruhovy_vyrub.qtu), the generation mode's button
// makes the mesh, "FÁZE" and "Výpočet" analyse both phases with the solver module, the line
// monitor across the opening is checked against the closed form, the report is printed to PDF and
// the data file saved, opened and saved again to the same bytes.
//
// The task: an opening of radius a = 1 m whose centre lies H = 50 a below the terrain, the side
// edges and the bottom 50 a from the centre; one elastic soil of E = 100 MPa, ν = 0.25 and
// γ = 20 kN/m³ whose geostatic stress takes K0 = 1 (the K0 procedure in phase 1); the wall two
// half circles of free lines, densified to elements of side 0.1 a with a reach of 12 a in a mesh of
// element length 2 a; the opening excavated by 100 % in phase 2, and a horizontal line monitor
// across it, entered in phase 1, whose ends lie at r0 = 1.02 a in the ground. The file holds the
// topology, phases, excavation and monitor, its mesh discarded; DISABLED_WritesTheTask writes it
// again by the document's own calls (run it with --gtest_also_run_disabled_tests).
//
// The closed form: in plane strain an opening dug in ground under the all-round stress p = γH
// closes radially by u(r) = p a² (1 + ν) / (E r). The stress gradient over the opening adds a
// field that moves the ends of a horizontal diameter only vertically, so the monitor shortens by
//   δ = 2 u(r0) = 2 γH a² (1 + ν) / (E r0) = 2 · 1000 kPa · 1 m² · 1.25 / (100 000 kPa · 1.02 m)
//     = 0.0245098 m = 24.510 mm,
// each end moving in by u(r0) = 12.255 mm. The six-node triangles meet Kirsch's solution to
// 0.25 %, the edges at 50 a hold the ground back by 0.12 % (a ring held at R closes by
// (1 − a²/R²)/(1 + 2a²/R²) = 0.9988 of the unbounded value) and the monitor's linear interpolation
// across a wall element of side 0.1 a misses u ∝ 1/r by at most 0.16 %: half of the 1 % allowed is
// left as margin.

#include "BrenzoWholePathSupport.h"
#include "BrenzoZ_Nastaveni.h"
#include "BrenzoZ_SubForm_Vypocet.h"
#include "Brenzo_Oblasti.h"
#include "Brenzo_Sit.h"
#include "Brenzo_VolneLinie.h"
#include "Brenzo_ZahusLinie.h"
#include "../DialogTestUtil.h"
#include "GDEAdmin.h"
#include "QLZ_GrSupp.h"
#include "QLZ_ListGrid.h"
#include "QL_Zeminy.h"
#include "RCWinGDI.h"
#include "VozevZ_Monitory.h"
#include "VozevZ_Dlg_1Excavation.h"
#include "VozevZ_Dlg_1Monitor.h"
#include "VozevZ_Excavation.h"
#include "Vozev_Base.h"

#include <QDir>
#include <QRadioButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace {

using namespace brenzotest;
using velt::test::Named;
using velt::test::WhenShown;
using velt::tunnel::TSubForm_Monitory;
namespace fs = std::filesystem;

constexpr double kRadius = 1;        // a [m]
constexpr double kDepth = 50;        // H = 50 a [m]
constexpr double kE = 100;           // MPa
constexpr double kNu = 0.25;
constexpr double kUnitWeight = 20;   // kN/m³
constexpr double kR0 = 1.02;         // the monitor's ends [m]
constexpr double kWallElement = 0.1;  // m
constexpr double kClosure = 24.5098;  // 2 γH a² (1 + ν) / (E r0) [mm]
constexpr double kEndShift = 12.2549; // u(r0) [mm]

const char kTaskFile[] = "kruhovy_vyrub.qtu";

// The tunnel edition reads the stages of its files as tunnel phases, as its module sets at start.
struct TunnelPhases {
  TunnelPhases() { velt::fem::SetTunnelStageClass(TVozevFaze::StaticClass()); }
  ~TunnelPhases() { velt::fem::SetTunnelStageClass(nullptr); }
};

// The region inside the opening: it holds the centre but not a point of the ground 2 a above it
// (the ground's region has the opening as a hole of its outline only).
std::int32_t OpeningRegion(const TBrenzoBase& Doc) {
  for (std::int32_t r = 0; r < Doc.SitData->Regions->GetCount(); ++r)
    if (Doc.SitData->PointInRegion(r, 0, -kDepth) == 1 && Doc.SitData->PointInRegion(r, 0, -kDepth + 2 * kRadius) != 1)
      return r;
  return -1;
}

// The task by the document's own calls, in the window's document.
void EnterTheTask(TVozevBase& Doc) {
  Doc.SetWorldRange(-50 * kRadius, 50 * kRadius);
  Doc.GetRozhrani()->XMin = Doc.XMin;
  Doc.GetRozhrani()->XMax = Doc.XMax;
  auto* soil = new TQLZemina();
  soil->Nazev = "Hornina";
  soil->MaterModel = 0;
  soil->E_Pruznosti = soil->Edef = kE;
  soil->ny = kNu;
  soil->gama = soil->gama_sat = kUnitWeight;
  soil->KoProVypocetGeostatNapjatosti = true;
  soil->SoucBocnihoTlakuKo = 1;
  std::int32_t index = -1;
  Doc.SetZemina(index, soil);
  // The world reaches 50 a below the opening's centre: its depth under the terrain.
  Doc.HloubkaPod = kDepth + 50 * kRadius;
  AddInterface(Doc, 0, soil);
  Doc.ProfilChanged();
  ASSERT_EQ(Doc.YMin, -kDepth - 50 * kRadius);

  // The wall: two half circles between free points at its sides, each densified.
  std::int32_t left = -1, right = -1;
  Doc.AddVolnyUzel(left, new TBrenzo_VolnyUzel(TXYPt{-kRadius, -kDepth}), true);
  Doc.AddVolnyUzel(right, new TBrenzo_VolnyUzel(TXYPt{kRadius, -kDepth}), true);
  for (const bool upper : {true, false}) {
    auto* arc = new TBrenzo_VolnaLinie(&Doc);
    arc->SetDefaults();
    arc->GeometrickyTyp = TBrenzo_LinieBase::kOblouk;
    arc->Volna = arc->Bod1Volny = arc->Bod2Volny = true;
    arc->Index1 = upper ? right : left;
    arc->Index2 = upper ? left : right;
    arc->ZpusobOblouku = 2;
    arc->Stred = TXYPt{0, -kDepth};
    arc->Polomer = kRadius;
    arc->KladnySmysl = true;
    std::int32_t line = -1;
    Doc.AddVolnaLinie(line, arc, true);
    Doc.RebuildFreeArc(*arc);
    auto* dense = new TBrenzo_ZahusLinie(&Doc);
    dense->GeometrickyTyp = TBrenzo_LinieBase::kOblouk;
    dense->Volna = dense->Bod1Volny = dense->Bod2Volny = true;
    dense->Index1 = arc->Index1;
    dense->Index2 = arc->Index2;
    dense->IndexLinie = line;
    dense->Stred = arc->Stred;
    dense->TBrenzo_LinieBase::Polomer = kRadius;
    dense->KladnySmysl = true;
    dense->Polomer = 12 * kRadius;
    dense->Delka = kWallElement;
    std::int32_t zone = -1;
    Doc.AddZahusLinie(zone, dense);
  }
  Doc.SitData->Sit_Delka = 2 * kRadius;
  Doc.TopologyChanged(true, true);
  Doc.AddPhase();
  TVozevFaze& first = *Doc.GetVozevFaze(Doc.GetStages().GetBaseIndex());
  first.GetNastaveni(0).GeostatickaStandardni = false;

  auto* monitor = new TVozev_Monitor();
  monitor->Typ = TVozev_Monitor::kLine;
  monitor->Popis = "Konvergence";
  monitor->StartPoint = {-kR0, -kDepth};
  monitor->EndPoint = {kR0, -kDepth};
  first.AddMonitor(-1, monitor);

  // The excavation takes the opening's region, which exists once the topology is sorted for a
  // mesh; its outline as the excavation dialog makes it.
  ASSERT_TRUE(Doc.GenerateMesh());
  const std::int32_t opening = OpeningRegion(Doc);
  ASSERT_GE(opening, 0);
  TVozevFaze& second = *Doc.GetVozevFaze(Doc.GetStages().GetBaseIndex() + 1);
  second.Oblasti->GetItem(opening)->Aktivni = TBrenzo_Oblast::kNeaktivni;
  auto* excavation = new TVozev_Excavation();
  excavation->Fraction = 100;
  excavation->Regions->Add(opening);
  std::unique_ptr<velt::THXPolygon> outline;
  std::unique_ptr<TLongintList> edges;
  bool closed = false;
  std::int32_t node = -1, count = 0;
  Doc.SitData->RegionsOutline({opening}, outline, edges, closed, node, count);
  ASSERT_TRUE(outline);
  excavation->Outline = std::move(outline);
  if (edges) excavation->BoundaryEdges = std::move(edges);
  second.AddExcavation(-1, excavation);
  std::string text;
  second.CheckData(text);
  EXPECT_EQ(text, "");
  // The mesh is left for the user to make: the file keeps the sorted topology without it.
  Doc.ClearMesh(false);
}

TEST(KavrinWholePath, DISABLED_WritesTheTask) {
  TunnelPhases phases;
  ProgramRunOf<2, TVozevBase> run;
  auto* doc = dynamic_cast<TVozevBase*>(run.Form().GetDocument());
  ASSERT_NE(doc, nullptr);
  EnterTheTask(*doc);
  ASSERT_TRUE(run.Form().SaveToFile((fs::path(VELT_TEST_DATA_DIR) / kTaskFile).string()));
}

// The corner nodes of the mesh on the opening's wall, by their angle about its centre.
std::vector<double> WallAngles(const TBrenzoBase& Doc) {
  const auto& nodes = Doc.SitData->MeshNodes;
  std::set<double> angles;
  for (const auto& e : Doc.SitData->Elements)
    for (int k = 0; k < 3 && k < static_cast<int>(e.Nodes.size()); ++k) {
      const TXYPt& p = nodes[static_cast<std::size_t>(e.Nodes[k])];
      if (std::fabs(std::hypot(p.X, p.Y + kDepth) - kRadius) < 1e-6)
        angles.insert(std::round(std::atan2(p.Y + kDepth, p.X) * 1e9) / 1e9);
    }
  return {angles.begin(), angles.end()};
}

// The task copied into a folder of the test's own and named on the program's command line.
struct TaskRun {
  TunnelPhases Phases;
  QTemporaryDir Work;
  std::string File = CopyTask(Work);
  ProgramRunOf<2, TVozevBase> Run{{File}};
  TForm_Main& Form = Run.Form();
  Messages& Answers = Run.Answers;
  TVozevBase* Doc = dynamic_cast<TVozevBase*>(Form.GetDocument());

  static std::string CopyTask(const QTemporaryDir& Work) {
    const std::string file = Work.filePath(QString::fromUtf8(kTaskFile)).toStdString();
    fs::copy_file(fs::path(VELT_TEST_DATA_DIR) / kTaskFile, file);
    return file;
  }
  TVozevFaze& Phase(std::int32_t N) const { return *Doc->GetVozevFaze(Doc->GetStages().GetBaseIndex() + N - 1); }
  std::string LastMessage() const { return Answers.Texts.empty() ? "" : Answers.Texts.back(); }
  // The generation mode's button.
  void GenerateMesh() {
    auto* generation = EnterMode<TSubForm_BrenzoNastaveni>(Form, kModeGenerace);
    ASSERT_NE(generation, nullptr);
    Press(generation->BB_GenerujSit);
    ASSERT_TRUE(Doc->SitData->MeshValid) << LastMessage();
  }
  // "Výpočet" of the current phase by its button.
  void Compute(TVozevFaze& Phase) {
    ASSERT_EQ(Doc->GetCurrentStage(), &Phase);
    auto* analysis = EnterMode<TSubForm_Vypocet>(Form, kModeVypocet);
    ASSERT_NE(analysis, nullptr) << LastMessage();
    Answers.Texts.clear();
    Press(analysis->BB_Pocitej);
    ASSERT_TRUE(Phase.Vysledky->IsComputed()) << LastMessage();
  }
};

// A job merely opened saves to the bytes it was read from, also after every frame was shown: a
// frame that shows an item list must not change the flags the items store. The second save keeps
// the first one's name, in a folder of its own, as the job stores its name.
TEST(KavrinWholePath, AJobOpenedOrLookedThroughSavesToTheBytesItWasReadFrom) {
  TaskRun t;
  ASSERT_TRUE(t.Run.Registered);
  TForm_Main& form = t.Form;
  ASSERT_TRUE(QDir(t.Work.path()).mkpath(QStringLiteral("again")));
  const std::string saved = t.Work.filePath(QStringLiteral("job.qtu")).toStdString(),
                    again = t.Work.filePath(QStringLiteral("again/job.qtu")).toStdString();
  auto reopened = [&] {
    EXPECT_TRUE(form.LoadFromFile(saved));
    EXPECT_TRUE(form.SaveToFile(again));
    return velt::test::ReadAll(again);
  };
  ASSERT_TRUE(form.SaveToFile(saved));
  EXPECT_TRUE(reopened() == velt::test::ReadAll(saved)) << "opened";

  for (QToolButton* button : form.ModeButtons) {
    if (!button || !button->isEnabled()) continue;
    button->click();
    QCoreApplication::processEvents();
  }
  ASSERT_TRUE(form.SaveToFile(saved));
  EXPECT_TRUE(reopened() == velt::test::ReadAll(saved)) << "every mode shown";
}

// The centre and scale the canvas shows.
struct Shown {
  TXYPt Centre;
  double Scale;
};
Shown ShownView(const TForm_Main& Form) {
  const TWorld& world = *Form.SchemaView->GetWorld();
  return {world.GetCentre(), world.GetScale()};
}
void ExpectTheSameView(const Shown& A, const Shown& B, const TForm_Main& Form) {
  const double pixel = Form.SchemaView->GetWorld()->GetPixelSizeMM() / A.Scale;
  EXPECT_NEAR(B.Scale, A.Scale, 1e-9 * A.Scale);
  EXPECT_NEAR(B.Centre.X, A.Centre.X, pixel);
  EXPECT_NEAR(B.Centre.Y, A.Centre.Y, pixel);
}

// A job saved with the results drawing zoomed to the opening, closed and opened again: the
// results drawing shows the opening as it was saved, whether the program is started on the job
// or the job is opened again from the recent files, and the first save
// writes the bytes saved before closing, also after a look at the monitors. The task's own file
// holds no view the user set (the canvas's rectangle before its first fit): its results drawing
// shows the whole model.
TEST(KavrinWholePath, AJobSavedZoomedReopensInTheViewItWasSavedWith) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("again")));
  const std::string saved = dir.filePath(QStringLiteral("job.qtu")).toStdString(),
                    again = dir.filePath(QStringLiteral("again/job.qtu")).toStdString();
  Shown zoomed{};
  {
    TaskRun t;
    ASSERT_TRUE(t.Run.Registered);
    TForm_Main& form = t.Form;
    t.GenerateMesh();
    Press(form.TB_FazeBud);
    ASSERT_NE(EnterMode<TSubForm_Vypocet>(form, kModeVypocet), nullptr) << t.LastMessage();
    const TXYRect whole = form.SchemaView->GetWorld()->GetWorldRect();
    EXPECT_LE(std::min(whole.X1, whole.X2), -50 * kRadius);
    EXPECT_GE(std::max(whole.X1, whole.X2), 50 * kRadius);
    EXPECT_LE(std::min(whole.Y1, whole.Y2), -kDepth - 50 * kRadius);
    EXPECT_GE(std::max(whole.Y1, whole.Y2), 0);
    // The zoom rectangle dragged around the opening.
    form.GDEAdmin->ZoomToWindow(form.GDEClient, TXYRect{-3 * kRadius, -kDepth - 3 * kRadius, 3 * kRadius,
                                                        -kDepth + 3 * kRadius});
    QCoreApplication::processEvents();
    zoomed = ShownView(form);
    ASSERT_LT(zoomed.Centre.Y, -kDepth + kRadius);
    form.SetFileName(saved);
    ASSERT_TRUE(form.SaveToFile(saved));
    // A window made narrower shows the same place at the same scale on a smaller canvas: the
    // user's view is as it was.
    const int width = form.SchemaView->width();
    form.resize(form.width() - 120, form.height());
    QCoreApplication::processEvents();
    ASSERT_LT(form.SchemaView->width(), width);
    ASSERT_TRUE(form.SaveToFile(again));
    EXPECT_TRUE(velt::test::ReadAll(again) == velt::test::ReadAll(saved)) << "a narrower window";
    ASSERT_TRUE(form.SaveToFile(saved));
  }
  const std::string before = velt::test::ReadAll(saved);

  TunnelPhases phases;
  ProgramRunOf<2, TVozevBase> run{{saved}};
  TForm_Main& form = run.Form();
  ASSERT_EQ(form.GetFileName(), saved) << (run.Answers.Texts.empty() ? "" : run.Answers.Texts.back());
  // "FÁZE" and "Výpočet": the view as it was saved; saved, the bytes saved before closing.
  const auto showsAndSavesAsSaved = [&](const char* How) {
    SCOPED_TRACE(How);
    Press(form.TB_FazeBud);
    ASSERT_NE(EnterMode<TSubForm_Vypocet>(form, kModeVypocet), nullptr);
    QCoreApplication::processEvents();
    ExpectTheSameView(zoomed, ShownView(form), form);
    ASSERT_TRUE(form.SaveToFile(again));
    EXPECT_TRUE(velt::test::ReadAll(again) == before);
    // A look at the monitors and back: leaving a frame checks its pages, which selects nothing.
    Press(form.ModeButtons[kModeMonitory]);
    ASSERT_EQ(form.CurrentMode(), kModeMonitory);
    Press(form.ModeButtons[kModeVypocet]);
    ExpectTheSameView(zoomed, ShownView(form), form);
    ASSERT_TRUE(form.SaveToFile(again));
    EXPECT_TRUE(velt::test::ReadAll(again) == before) << "the monitors looked at";
  };
  showsAndSavesAsSaved("started on the job");
  form.RecentFileClick(saved);
  showsAndSavesAsSaved("opened from the recent files");
}

// The monitor's change of length from phase 1 to phase 2 against the closed form, each end moving
// in by u(r0).
void ExpectTheClosure(const TVozev_Monitor& Before, const TVozev_Monitor& After) {
  ASSERT_TRUE(Before.HasResults());
  ASSERT_TRUE(After.HasResults());
  EXPECT_NEAR(After.DeformedLength() - Before.DeformedLength(), -kClosure, 0.01 * kClosure);
  EXPECT_NEAR(After.StartShift.X - Before.StartShift.X, kEndShift, 0.01 * kEndShift);
  EXPECT_NEAR(After.EndShift.X - Before.EndShift.X, -kEndShift, 0.01 * kEndShift);
}

TEST(KavrinWholePath, TheOpeningIsDugAndTheMonitorClosesAsTheClosedFormSays) {
  TaskRun t;
  ASSERT_TRUE(t.Run.Registered);
  TForm_Main& form = t.Form;
  Messages& answers = t.Answers;

  // The file named on the command line is open, as the task stands in it.
  ASSERT_TRUE(answers.Texts.empty()) << answers.Texts.front();
  EXPECT_EQ(form.GetFileName(), t.File);
  TVozevBase* doc = t.Doc;
  ASSERT_NE(doc, nullptr);
  ASSERT_EQ(doc->GetStages().GetCount(), 2);
  EXPECT_EQ(doc->YMin, -kDepth - 50 * kRadius);
  TVozevFaze& first = t.Phase(1);
  TVozevFaze& second = t.Phase(2);
  ASSERT_EQ(doc->GetZeminy().GetCount(), 1);
  const TQLZemina& soil = *doc->GetZeminy().GetZemina(doc->GetZeminy().GetBaseIndex());
  EXPECT_EQ(soil.E_Pruznosti, kE);
  EXPECT_EQ(soil.ny, kNu);
  EXPECT_EQ(soil.gama, kUnitWeight);
  EXPECT_EQ(soil.SoucBocnihoTlakuKo, 1);
  EXPECT_FALSE(doc->SitData->MeshValid);
  ASSERT_EQ(second.Excavations->GetCount(), 1);
  EXPECT_EQ(second.Excavations->GetItem(0)->Fraction, 100);
  EXPECT_EQ(first.Excavations->GetCount(), 0);
  ASSERT_EQ(first.Monitors->GetCount(), 1);
  ASSERT_EQ(second.Monitors->GetCount(), 1);
  const TVozev_Monitor& before = *first.Monitors->GetItem(0);
  const TVozev_Monitor& after = *second.Monitors->GetItem(0);
  EXPECT_EQ(after.Prev, &before);
  EXPECT_EQ(before.StartPoint.X, -kR0);
  EXPECT_EQ(before.EndPoint.X, kR0);

  // The generation mode's button makes the mesh: the wall in pieces of 0.1 a, the opening a
  // region of its own that phase 2 digs out.
  t.GenerateMesh();
  const std::vector<double> wall = WallAngles(*doc);
  ASSERT_GE(wall.size(), 60u);
  for (std::size_t k = 0; k < wall.size(); ++k) {
    const double step = (k + 1 < wall.size() ? wall[k + 1] : wall[0] + 2 * M_PI) - wall[k];
    EXPECT_NEAR(step * kRadius, kWallElement, 0.05 * kWallElement) << wall[k];
  }
  const std::int32_t opening = OpeningRegion(*doc);
  ASSERT_GE(opening, 0);
  EXPECT_EQ(second.Excavations->GetItem(0)->Regions->GetCount(), 1);
  EXPECT_EQ(second.Excavations->GetItem(0)->Regions->GetValue(0), opening);
  EXPECT_EQ(second.Oblasti->GetItem(opening)->Aktivni, TBrenzo_Oblast::kNeaktivni);
  EXPECT_EQ(first.Oblasti->GetItem(opening)->Aktivni, TBrenzo_Oblast::kAktivni);

  // "FÁZE", then "Výpočet" of phase 1 by its button with the K0 procedure, of phase 2 after its
  // button on the stage bar.
  Press(form.TB_FazeBud);
  auto* analysis = EnterMode<TSubForm_Vypocet>(form, kModeVypocet);
  ASSERT_NE(analysis, nullptr) << t.LastMessage();
  EXPECT_TRUE(answers.Texts.empty()) << answers.Texts.front();
  EXPECT_TRUE(analysis->RB_NapjatostKoProcedura->isChecked());
  t.Compute(first);
  PressStage(form, 2);
  t.Compute(second);
  ExpectTheClosure(before, after);

  // The monitors mode of phase 2, the line monitor selected on its page: its deformed line and its
  // δ label are drawn in the deformed line's colour (with the module's texts, as the program has
  // them), nothing before it is selected.
  companiontest::InstallCompanionTexts(VELT_BIN_DIR, "Kavrinmod");
  auto* monitors = EnterMode<TSubForm_Monitory>(form, kModeMonitory);
  ASSERT_NE(monitors, nullptr);
  monitors->ShowPage(1);
  ASSERT_EQ(monitors->RowCount(), 1);
  monitors->Layer->Nastaveni->BarvaDefSpojnicovy = 0x8000FF;
  const QColor deformed = ColorToQColor(0x8000FF);
  const auto drawn = [&] {
    const QImage canvas = velt::test::Canvas(*form.GDESchema, *form.SchemaView);
    int n = 0;
    for (int y = 0; y < canvas.height(); ++y)
      for (int x = 0; x < canvas.width(); ++x) n += canvas.pixelColor(x, y) == deformed;
    return n;
  };
  EXPECT_EQ(drawn(), 0);
  velt::list_grid::SetSelected(monitors->CurrentGrid(), 0, true);
  // The deformed line is one pixel wide over the monitor's length; the label's glyphs add more.
  const TPoint a = form.SchemaView->GetWorld()->WorldToPixel(XYPtToDisplay(before.StartPoint));
  const TPoint b = form.SchemaView->GetWorld()->WorldToPixel(XYPtToDisplay(before.EndPoint));
  EXPECT_GT(drawn(), std::abs(b.X - a.X) + 1 + 100);
  EXPECT_NE(after.LineLabel().find("\\Sd"), std::string::npos) << after.LineLabel();
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    form.grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/kavrin_vyrub_monitory.png"));

  // The report with the tunnel's sections; the results of the ground at every node (two tables of
  // 13 000 rows) are left out.
  const QString pdf = t.Run.Dir.filePath(QStringLiteral("vystup.pdf"));
  const QString text =
      PrintTheReport(form, *doc, pdf, "Kavrinmod", {"Výpočet tunelu", "Exkavace", "Monitory"}, {"Výsledky masív"});
  // Phase 2's monitor row: its change since phase 1 and since the phase before, the same here.
  const std::string delta = after.ChangeSincePrevious();
  EXPECT_EQ(delta, after.ChangeSinceFirst());
  EXPECT_TRUE(text.contains(QStringLiteral("Konvergence")));
  EXPECT_EQ(text.count(QString::fromStdString(delta)), 2) << delta;

  // The data file: saved, opened again and saved to the same bytes.
  SaveOpenSave(form, t.File);

  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) {
    fs::copy_file(t.File, fs::path(keep) / "kavrin_vyrub.qtu", fs::copy_options::overwrite_existing);
    QFile::remove(QString::fromLocal8Bit(keep) + QStringLiteral("/kavrin_vyrub.pdf"));
    QFile::copy(pdf, QString::fromLocal8Bit(keep) + QStringLiteral("/kavrin_vyrub.pdf"));
    form.grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/kavrin_vyrub.png"));
  }
}

// The same task with its monitor and excavation removed in their frames and entered again in
// their dialogs: the monitor on the lines page of phase 1, the excavation of the opening's region
// by 100 % in phase 2.
TEST(KavrinWholePath, TheMonitorAndTheExcavationEnteredInTheirDialogsCloseAsTheClosedFormSays) {
  TaskRun t;
  ASSERT_TRUE(t.Run.Registered);
  TForm_Main& form = t.Form;
  ASSERT_NE(t.Doc, nullptr);
  TVozevFaze& first = t.Phase(1);
  TVozevFaze& second = t.Phase(2);
  t.GenerateMesh();
  const std::int32_t opening = OpeningRegion(*t.Doc);
  ASSERT_GE(opening, 0);
  Press(form.TB_FazeBud);

  // Phase 1, the monitors mode's lines page: "O&dstranit" with Yes, then "&Přidat" and the dialog.
  auto* monitors = EnterMode<TSubForm_Monitory>(form, kModeMonitory);
  ASSERT_NE(monitors, nullptr);
  monitors->ShowPage(1);
  ASSERT_EQ(monitors->RowCount(), 1);
  velt::list_grid::SetFocusedRow(monitors->CurrentGrid(), 0);
  Press(monitors->BB_Odstranit);
  ASSERT_EQ(first.Monitors->GetCount(), 0) << t.LastMessage();
  EXPECT_EQ(second.Monitors->GetCount(), 0);
  bool typed = false;
  WhenShown(Named("TVozev_Dlg_1_Monitor"), [&](QWidget* W) {
    auto* dialog = static_cast<velt::tunnel::TVozev_Dlg_1_Monitor*>(W);
    ASSERT_TRUE(dialog->FE_KonX->isVisible());
    dialog->TE_Popis->setText(QStringLiteral("Konvergence"));
    dialog->FE_ZacX->setText(QStringLiteral("-1.02"));
    dialog->FE_ZacZ->setText(QStringLiteral("-50"));
    dialog->FE_KonX->setText(QStringLiteral("1.02"));
    dialog->FE_KonZ->setText(QStringLiteral("-50"));
    typed = true;
    Press(dialog->BB_OK->isVisible() ? dialog->BB_OK : dialog->BB_Pridej);
    if (dialog->isVisible()) Press(dialog->BB_Storno);
  });
  Press(monitors->BB_Pridat);
  ASSERT_TRUE(typed);
  ASSERT_EQ(first.Monitors->GetCount(), 1) << t.LastMessage();
  ASSERT_EQ(second.Monitors->GetCount(), 1);
  const TVozev_Monitor& before = *first.Monitors->GetItem(0);
  const TVozev_Monitor& after = *second.Monitors->GetItem(0);
  EXPECT_EQ(before.Typ, TVozev_Monitor::kLine);
  EXPECT_EQ(before.Popis, "Konvergence");
  EXPECT_NEAR(before.StartPoint.X, -kR0, 1e-9);
  EXPECT_NEAR(before.EndPoint.X, kR0, 1e-9);
  EXPECT_NEAR(before.EndPoint.Y, -kDepth, 1e-9);
  t.Compute(first);

  // Phase 2, the excavations mode: "O&dstranit" with Yes, then "&Přidat" with the opening's
  // region chosen and 100 % typed.
  PressStage(form, 2);
  auto* excavations = EnterMode<velt::tunnel::TSubForm_Excavation>(form, kModeExcavation);
  ASSERT_NE(excavations, nullptr);
  ASSERT_EQ(excavations->RowCount(), 1);
  velt::list_grid::SetFocusedRow(excavations->Grid(), 0);
  Press(excavations->BB_Odstranit);
  ASSERT_EQ(second.Excavations->GetCount(), 0) << t.LastMessage();
  bool chosen = false;
  WhenShown(Named("TVozev_Dlg_1_Excavation"), [&](QWidget* W) {
    auto* dialog = static_cast<velt::tunnel::TVozev_Dlg_1_Excavation*>(W);
    for (std::int32_t r = 0; r < t.Doc->SitData->Regions->GetCount(); ++r)
      velt::list_grid::SetSelected(dialog->CG_Oblasti, r, r == opening);
    dialog->FE_Deaktivace->setText(QStringLiteral("100"));
    chosen = dialog->RegionChosen(opening);
    Press(dialog->BB_OK->isVisible() ? dialog->BB_OK : dialog->BB_Pridej);
    if (dialog->isVisible()) Press(dialog->BB_Storno);
  });
  Press(excavations->BB_Pridat);
  ASSERT_TRUE(chosen);
  ASSERT_EQ(second.Excavations->GetCount(), 1) << t.LastMessage();
  const TVozev_Excavation& excavation = *second.Excavations->GetItem(0);
  EXPECT_EQ(excavation.Fraction, 100);
  ASSERT_EQ(excavation.Regions->GetCount(), 1);
  EXPECT_EQ(excavation.Regions->GetValue(0), opening);
  EXPECT_TRUE(excavation.IsComplete());

  t.Compute(second);
  ExpectTheClosure(before, after);
}

}  // namespace
