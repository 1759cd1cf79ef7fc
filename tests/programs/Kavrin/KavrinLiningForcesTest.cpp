// The tunnel program's lining in the usual sequence of stages, as a user sets it in the stage
// beams' frame: absent from the geostatic stage 1 (setting it off there says that stage 2 took it
// along), present from the excavation in stage 2 on; its forces in stage 2 against the closed form
// of a thin elastic ring bonded to an elastic ground and installed before the excavation's relief.
//
// The job: ground x -25 … 25 m, terrain z 0, 60 m deep; one elastic soil γ = 20 kN/m³,
// E = 100 MPa, ν = 0.3 whose geostatic stress takes K0 = 0.5 (the K0 procedure in stage 1); the
// lining a beam 1.0 m × 0.3 m of its own concrete Eb = 34 500 MPa on a free circle of radius
// R = 2.5 m round (0, -30), without self-weight and without contacts; the mesh 0.6 m within 4 R
// of the ring (a densification of the circle) and 2 m beyond; in stage 2 the region inside the
// ring is not active.
//
// The closed form. A beam without contact elements shares its nodes with the ground: the ring and
// the ground move together in both directions (no slip). The ring is set stress-free into the
// ground under σv = p = γ H = 600 kPa, σh = K0 p, and the excavation takes off the core's
// tractions on the ring: the ring carries σ0·e_r of the initial stress together with the ground's
// reaction to the displacement it shares. With θ from the springline, the relief has the
// all-round part m = p (1 + K0)/2 and the ovalling part s = p (1 - K0)/2 (σrr0 = -m + s cos 2θ,
// σrθ0 = -s sin 2θ, tension positive). Per mode:
// - all round: the ground outside a hole answers σrr = -2μ u/R, the ring N = EA u/R, so
//   N0 = -m R / (1 + 2μR/EA);
// - ovalling: the ground's decaying field of Michell's terms A r⁻² and B r⁰ cos 2θ gives at R, with
//   a = A/R⁴ and b = B/R²: σrr = -6a - 4b, σrθ = -6a - 2b, 2μ w = R (2a + (4 - 4ν) b),
//   2μ v = R (2a + (4ν - 2) b) for w = W cos 2θ, v = V sin 2θ; the thin ring (EA, EI) under
//   q_r = Q_r cos 2θ, q_θ = Q_θ sin 2θ takes EA (2V + W)/R² + 8 EI (V + 2W)/R⁴ = Q_r and
//   2 EA (2V + W)/R² + 4 EI (V + 2W)/R⁴ = Q_θ, loaded by Q_r = s - 6a - 4b, Q_θ = -s - 6a - 2b;
//   then N2 = EA (2V + W)/R and M2 = 2 EI (V + 2W)/R² (N = N0 + N2 cos 2θ, M = M2 cos 2θ).
// In the relative stiffnesses of the relative-stiffness solutions, C = E R (1 - νs²)/(Es A (1 - ν²))
// = 0.0265 and F = E R³ (1 - νs²)/(Es I (1 - ν²)) = 22.1 (νs = 0: the beam takes Eb A and Eb I):
// N0 = -1104.5 kN/m, N2 = -313.2 kN/m, M2 = 172.0 kNm/m. The thrusts agree with the published
// no-slip solution's (0.003 %, 0.2 %), and the same ring with a sliding joint (shear-free: Q_θ = 0
// into the ring, σrθ = 0 on the ground) gives that solution's full-slip moment to 0.1 %; the full-
// slip forces differ from the bonded ones beyond the tolerances below (M2 202, N2 -81), so the
// comparison tells which interface the beam makes.
//
// The nodes. The ring is a polygon of straight elements, each a span between two nodes under the
// ground's pressure q = |N0|/R: every node carries besides the ring's moment the span's fixed-end
// moment q L²/12 (L the chord, 13.4 kNm/m for 26 elements), as a polygon of that many sides does.
// The nodes are equally spaced: the ring's modes come out of the nodal values by their discrete
// Fourier sums, the all-round moment the polygon's, cos 2θ the ovalling; the depth's share of the
// stress (±8 % over the ring) and the core's weight that comes off with it load the modes sin θ and
// sin 3θ only, which vanish at the springline, cancel in the mean of crown and invert, and drop
// out of the sums.
//
// The tolerances. The ground's edges stand 10 R beside the ring and 12 R below it, the terrain
// 12 R above: the ovalling field's displacements decay as R/r, and a ground held at 10 R is
// stiffer for the ring by about 3.5 % (a Lamé ring held at 10 R: (1 + 2.5 (R/b)²)/(1 - (R/b)²)),
// which lowers M2 by about 2 % (dM2/M2 ≈ -0.65 dμ/μ); the six-node triangles of 0.6 m round a
// ring of 2.5 m and its 26 straight elements give the ground's reaction to about 1 % in the
// all-round mode and a few per cent in the ovalling one (a mesh of 0.4 m moves N0 by 0.4 %, M2
// by 1 %, N2 by 0.6 %). Beyond 4 R, where the ovalling field's displacements have fallen to a
// quarter of the ring's, elements of 2 m in place of 0.6 m stiffen the ground by a small part of
// its share: the ring's modes move by less than 0.3 % against a mesh of 0.6 m throughout, well
// inside the margins below. The ovalling moment is compared within 5 % of M2, at the nodes too;
// the all-round thrust, which the ring carries almost alone (its hoop stiffness is 54 times the
// ground's, 2μR/EA = 0.019), within 3 %, the ovalling thrust within 6 %, the polygon's moment
// within 15 %.
//
// The printed table. The report prints every beam's forces in one convention along the beam: M > 0
// stretches its right-hand face, seen from the beam's start, Q = dM/ds with s from the start,
// N > 0 tension. The circle starts at the springline and runs anticlockwise, so the right-hand face
// is the outer one, which the closed form's M > 0 stretches (at the springline, where the ring
// squeezed from above bends tighter): the table prints M = M2 cos 2θ + the polygon's moment and
// Q = dM/ds = -2 M2 sin 2θ / R. At every node the depth's modes sin θ and sin 3θ come on top of the
// modes compared above: they bend the ring by a few per cent of M2 (the invert bends 4 % of M2 more
// than the crown) and press it by up to the depth's 8 % of the stress; the every-node checks take
// 10 % of M2 for the moment, 10 % of the ovalling shear 2 M2 / R for the shear (the sin 3θ mode's
// derivative is thrice its share) and 8 % of |N0| over the modes' tolerances for the thrust. The
// shear's ovalling mode is compared within 5 % of the moment's printed change along the ring,
// -2 m2 / R.

#include "BrenzoWholePathSupport.h"
#include "BrenzoZ_DediraPrvky.h"
#include "BrenzoZ_Dlg_1DediraPrvek.h"
#include "BrenzoZ_Nastaveni.h"
#include "BrenzoN_Vypocet.h"
#include "BrenzoZ_SubForm_Vypocet.h"
#include "Brenzo_NastaveniKresby.h"
#include "Brenzo_DediraPrvky.h"
#include "Brenzo_LineRecords.h"
#include "Brenzo_Oblasti.h"
#include "Brenzo_Prurez.h"
#include "Brenzo_RunDim.h"
#include "Brenzo_Sit.h"
#include "Brenzo_VolneLinie.h"
#include "Brenzo_ZahusLinie.h"
#include "MaterialCatalogue.h"
#include "QLZ_ListGrid.h"
#include "QL_Zeminy.h"
#include "ReportDocument.h"
#include "Vozev_Base.h"
#include "../DialogTestUtil.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QToolButton>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace brenzotest;
using velt::test::Named;
using velt::test::WhenShown;

constexpr double kX = 25;            // the ground's half width [m]
constexpr double kHeight = 60;       // its depth [m]
constexpr double kE = 100;           // MPa
constexpr double kNu = 0.3;
constexpr double kUnitWeight = 20;   // kN/m³
constexpr double kK0 = 0.5;
constexpr double kCentreZ = -30;     // m
constexpr double kR = 2.5;           // m
constexpr double kEb = 34500;        // MPa
constexpr double kB = 1.0, kH = 0.3; // m
constexpr double kMesh = 0.6;        // m, within kDenseReach of the ring
constexpr double kGroundMesh = 2;    // m, beyond it
constexpr double kDenseReach = 4 * kR;

// The tunnel edition reads the stages of its files as tunnel phases, as its module sets at start.
struct TunnelPhases {
  TunnelPhases() { velt::fem::SetTunnelStageClass(TVozevFaze::StaticClass()); }
  ~TunnelPhases() { velt::fem::SetTunnelStageClass(nullptr); }
};

// The thin ring bonded to the ground after the relief (the header's closed form) [kN/m, kNm/m]:
// N = N0 + N2 cos 2θ, M = M2 cos 2θ, θ from the springline, compression negative.
struct RingForces {
  double N0 = 0, N2 = 0, M2 = 0;
};

RingForces BondedRing() {
  const double p = kUnitWeight * -kCentreZ;                    // kPa
  const double m = p * (1 + kK0) / 2, s = p * (1 - kK0) / 2;
  const double mu = kE * 1000 / (2 * (1 + kNu));              // kPa
  const double EA = kEb * 1000 * kB * kH, EI = kEb * 1000 * kB * kH * kH * kH / 12;
  RingForces f;
  f.N0 = -m * kR / (1 + 2 * mu * kR / EA);
  // The ring's displacements and its two equations for the ground's coefficients (a, b).
  const auto w = [&](double a, double b) { return kR * (2 * a + (4 - 4 * kNu) * b) / (2 * mu); };
  const auto v = [&](double a, double b) { return kR * (2 * a + (4 * kNu - 2) * b) / (2 * mu); };
  const auto radial = [&](double a, double b) {
    const double W = w(a, b), V = v(a, b);
    return EA * (2 * V + W) / (kR * kR) + 8 * EI * (V + 2 * W) / std::pow(kR, 4) + 6 * a + 4 * b;
  };
  const auto tangential = [&](double a, double b) {
    const double W = w(a, b), V = v(a, b);
    return 2 * EA * (2 * V + W) / (kR * kR) + 4 * EI * (V + 2 * W) / std::pow(kR, 4) + 6 * a + 2 * b;
  };
  // Both are linear in (a, b): Cramer's rule on their columns.
  const double r1 = radial(1, 0), r2 = radial(0, 1), t1 = tangential(1, 0), t2 = tangential(0, 1);
  const double det = r1 * t2 - r2 * t1;
  const double a = (s * t2 - r2 * -s) / det, b = (r1 * -s - s * t1) / det;
  const double W = w(a, b), V = v(a, b);
  f.N2 = EA * (2 * V + W) / kR;
  f.M2 = 2 * EI * (V + 2 * W) / (kR * kR);
  return f;
}

// The ground's half width and depth, the ring's centre and the mesh size of a job [m]; with a
// Ring length, elements of that length within Reach of the ring.
struct JobSize {
  double X = kX, Height = kHeight, CentreZ = kCentreZ, Mesh = kGroundMesh;
  double Ring = kMesh, Reach = kDenseReach;
};

// The job by the document's own calls, in the window's document: the ground, the circle and the
// lining beam on it, two stages, the K0 procedure in the first.
void EnterTheJob(TVozevBase& Doc, const JobSize& Size = {}) {
  Doc.SetWorldRange(-Size.X, Size.X);
  Doc.GetRozhrani()->XMin = Doc.XMin;
  Doc.GetRozhrani()->XMax = Doc.XMax;
  auto* soil = new TQLZemina();
  soil->Nazev = "Zemina";
  soil->MaterModel = 0;
  soil->E_Pruznosti = soil->Edef = kE;
  soil->ny = kNu;
  soil->gama = soil->gama_sat = kUnitWeight;
  soil->KoProVypocetGeostatNapjatosti = true;
  soil->SoucBocnihoTlakuKo = kK0;
  std::int32_t index = -1;
  Doc.SetZemina(index, soil);
  Doc.HloubkaPod = Size.Height;
  AddInterface(Doc, 0, soil);
  Doc.ProfilChanged();
  ASSERT_EQ(Doc.YMin, -Size.Height);

  auto* circle = new TBrenzo_VolnaLinie(&Doc);
  circle->SetDefaults();
  circle->GeometrickyTyp = TBrenzo_LinieBase::kKruznice;
  circle->Stred = TXYPt{0, Size.CentreZ};
  circle->Polomer = kR;
  std::int32_t line = -1;
  Doc.AddVolnaLinie(line, circle, true);

  if (Size.Ring > 0) {
    auto* dense = new TBrenzo_ZahusLinie(&Doc);
    dense->GeometrickyTyp = TBrenzo_LinieBase::kKruznice;
    dense->Volna = true;
    dense->IndexLinie = line;
    dense->Stred = circle->Stred;
    dense->TBrenzo_LinieBase::Polomer = kR;
    dense->Polomer = Size.Reach;
    dense->Delka = Size.Ring;
    std::int32_t zone = -1;
    Doc.AddZahusLinie(zone, dense);
  }

  auto* beam = new TBrenzo_DediraPrvek(&Doc);
  CopyFreeLineGeometry(*circle, *beam);
  beam->Volna = true;
  beam->Aktivni = true;
  beam->TypPrurezu = TBrenzo_DediraPrvek::kObdelnik;
  beam->Sirka = kB;
  beam->Vyska = kH;
  beam->Prurez = RectangleSection(kB, kH);
  velt::materials::OwnMaterialValues concrete;
  concrete.name = "Ostění";
  concrete.modulus = kEb;
  concrete.shear = kEb / 2.4;
  concrete.unit_weight = 25;
  beam->Material = velt::materials::CreateOwnMaterial(concrete);
  beam->VlastniTiha = false;
  beam->KontaktVlevo = beam->KontaktVpravo = false;
  Doc.GetVozevFaze(Doc.GetStages().GetBaseIndex())->AddDedira(beam);

  Doc.SitData->Sit_Delka = Size.Mesh;
  Doc.TopologyChanged(true, true);
  Doc.AddPhase();
  Doc.GetVozevFaze(Doc.GetStages().GetBaseIndex())->GetNastaveni(0).GeostatickaStandardni = false;
}

// The region inside the ring: it holds the centre but not a point of the ground 1 m outside it.
std::int32_t InnerRegion(const TBrenzoBase& Doc, double CentreZ = kCentreZ) {
  for (std::int32_t r = 0; r < Doc.SitData->Regions->GetCount(); ++r)
    if (Doc.SitData->PointInRegion(r, 0, CentreZ) == 1 && Doc.SitData->PointInRegion(r, 0, CentreZ + kR + 1) != 1)
      return r;
  return -1;
}

// The stage beams' frame of the current stage: its "Aktivní" column.
std::vector<std::string> ActiveColumn(TSubForm_DediraPrvky& Frame) {
  std::vector<std::string> cells;
  for (std::int32_t r = 0; r < Frame.RowCount(); ++r)
    cells.push_back(velt::list_grid::CellValue(Frame.Grid(), r, 0).Text.toStdString());
  return cells;
}

// Every row of the frame selected and "Editovat vybr." with the activity ticked as Active.
void SetActivityOfAll(TSubForm_DediraPrvky& Frame, bool Active) {
  for (std::int32_t r = 0; r < Frame.RowCount(); ++r) velt::list_grid::SetSelected(Frame.Grid(), r, true);
  velt::list_grid::SetFocusedRow(Frame.Grid(), 0);
  Frame.UpdateButtons();
  bool shown = false;
  WhenShown(Named("TBrenzo_Dlg_1_DediraPrvek"), [&](QWidget* W) {
    auto* dialog = static_cast<TBrenzo_Dlg_1_DediraPrvek*>(W);
    shown = dialog->CB_Aktivita->isVisible() && dialog->CB_Aktivita->isEnabled();
    if (dialog->CB_Aktivita->isChecked() != Active) Press(dialog->CB_Aktivita);
    Press(dialog->BB_OK);
  });
  Press(Frame.BB_EditovatVybr);
  EXPECT_TRUE(shown);
}

// The stage's lining forces by the nodes of its elements, the two elements' ends at a node averaged:
// by angle about the centre from the springline, M and N. The solver gives the moment of an element
// that points left (dx < 0) with its sign reversed; taken back, M is the ring's own, along it.
std::map<double, std::pair<double, double>> NodeForces(const TBrenzoBase& Doc, const TBrenzoFaze& Stage) {
  std::map<std::int32_t, std::vector<std::pair<double, double>>> at;
  const auto& nodes = Doc.SitData->MeshNodes;
  for (std::int32_t i = 0; i < Stage.DediraySit->GetCount(); ++i) {
    const TDataVector& records = *Stage.DediraySit->GetItem(i)->Vysledky[0];
    for (std::int32_t k = records.GetBaseIndex(); k <= records.GetLastIndex(); ++k) {
      const auto* r = static_cast<const TBrenzoVysledekPrvku*>(records.GetItem(k));
      const TXYPt& a = nodes[static_cast<std::size_t>(r->UzelZac)];
      const TXYPt& b = nodes[static_cast<std::size_t>(r->UzelKon)];
      const double dx = b.X - a.X, dy = b.Y - a.Y;
      const double o = dx > 1e-12 || (std::fabs(dx) <= 1e-12 && dy >= 0) ? 1 : -1;
      at[r->UzelZac].push_back({o * r->Zacatek[0], r->Zacatek[1]});
      at[r->UzelKon].push_back({o * r->Konec[0], r->Konec[1]});
    }
  }
  std::map<double, std::pair<double, double>> out;
  for (const auto& [node, values] : at) {
    const TXYPt& p = nodes[static_cast<std::size_t>(node)];
    double theta = std::atan2(p.Y - kCentreZ, p.X);
    if (theta < -1e-9) theta += 2 * std::numbers::pi;
    double m = 0, n = 0;
    for (const auto& [mv, nv] : values) m += mv, n += nv;
    out[theta] = {m / values.size(), n / values.size()};
  }
  return out;
}

// The beam table of the stage's report as the text print gives it: the legend line under the
// beam's heading and its rows (node, x, z, M, N, Q).
struct PrintedRow {
  std::int32_t Node = 0;
  double X = 0, Z = 0, M = 0, N = 0, Q = 0;
};
struct PrintedBeam {
  std::string Legend, Header;
  std::vector<PrintedRow> Rows;
};

PrintedBeam PrintedBeamTable(TForm_Main& Form, TBrenzoBase& Doc) {
  std::string text;
  Form.OnShowOutput = [&](velt::report::IReportItem* Root) {
    auto report = velt::report::BuildReport(Root);
    text = velt::report::RenderText(*velt::report::BodyOf(report.Get()));
  };
  velt::fem::InstallBrenzoReport();
  const std::vector<std::string> missing = companiontest::InstallCompanionTexts(VELT_BIN_DIR, "Kavrinmod");
  EXPECT_TRUE(missing.empty()) << missing.front();
  {
    velt::report::ReportTreeNode tree = velt::report::ReadReportTree(static_cast<velt::report::IReportItem*>(&Doc));
    TickAll(tree, {"Výsledky masív"});
    velt::report::StoreReportTreeFlags(tree);
  }
  Form.TextovyTiskExecute();
  Form.OnShowOutput = nullptr;
  PrintedBeam beam;
  // Stage 2's beam table: the last "Výsledky výpočtu nosníků" of the report.
  const std::size_t at = text.rfind("Výsledky výpočtu nosníků");
  EXPECT_NE(at, std::string::npos) << text.substr(0, 3000);
  if (at == std::string::npos) return beam;
  std::istringstream lines(text.substr(at));
  std::string line;
  std::getline(lines, line);
  while (std::getline(lines, line)) {
    if (line.find("M > 0") != std::string::npos) beam.Legend = line;
    if (line.find("Moment") != std::string::npos) beam.Header = line;
    std::istringstream cells(line);
    std::vector<double> v;
    for (double x = 0; cells >> x;) v.push_back(x);
    if (v.size() == 7 && cells.eof()) {
      beam.Rows.push_back({static_cast<std::int32_t>(v[1]), v[2], v[3], v[4], v[5], v[6]});
    } else if (!beam.Rows.empty()) {
      break;
    }
  }
  return beam;
}

TEST(KavrinLiningForces, TheLiningAbsentInTheGeostaticStageAndPresentFromTheExcavationCarriesTheBondedRingsForces) {
  TunnelPhases phases;
  ProgramRunOf<2, TVozevBase> run;
  ASSERT_TRUE(run.Registered);
  TForm_Main& form = run.Form();
  auto* doc = dynamic_cast<TVozevBase*>(form.GetDocument());
  ASSERT_NE(doc, nullptr);
  EnterTheJob(*doc);
  const auto last = [&] { return run.Answers.Texts.empty() ? std::string() : run.Answers.Texts.back(); };

  auto* generation = EnterMode<TSubForm_BrenzoNastaveni>(form, kModeGenerace);
  ASSERT_NE(generation, nullptr);
  Press(generation->BB_GenerujSit);
  ASSERT_TRUE(doc->SitData->MeshValid) << last();
  TBrenzoFaze& first = *doc->GetFaze(doc->GetStages().GetBaseIndex());
  TBrenzoFaze& second = *doc->GetFaze(doc->GetStages().GetBaseIndex() + 1);
  // The lining on its circle, one stage beam in each stage, active as entered.
  ASSERT_EQ(first.DediraySit->GetCount(), 1);
  ASSERT_EQ(second.DediraySit->GetCount(), 1);
  const std::int32_t inner = InnerRegion(*doc);
  ASSERT_GE(inner, 0);
  second.Oblasti->GetItem(inner)->Aktivni = TBrenzo_Oblast::kNeaktivni;

  // "FÁZE", stage 1's beams: the lining "ANO"; off, which stage 2 takes along, and the user is
  // told so.
  Press(form.TB_FazeBud);
  auto* frame = EnterMode<TSubForm_DediraPrvky>(form, kModeDediraPrvkyFaze);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(ActiveColumn(*frame), std::vector<std::string>{"ANO"});
  run.Answers.Texts.clear();
  SetActivityOfAll(*frame, false);
  ASSERT_EQ(run.Answers.Texts.size(), 1u);
  EXPECT_EQ(run.Answers.Texts[0],
            "Změna aktivity nosníku byla přenesena i do fáze 2.\rV této fázi ji lze změnit zvlášť.");
  EXPECT_EQ(ActiveColumn(*frame), std::vector<std::string>{"NE"});
  const auto compute = [&](TBrenzoFaze& Stage) {
    ASSERT_EQ(doc->GetCurrentStage(), &Stage);
    auto* analysis = EnterMode<TSubForm_Vypocet>(form, kModeVypocet);
    ASSERT_NE(analysis, nullptr) << last();
    run.Answers.Texts.clear();
    Press(analysis->BB_Pocitej);
    ASSERT_TRUE(Stage.Vysledky->IsComputed()) << last();
  };
  // "Výpočet" of stage 1 (the K0 procedure takes no active beam), which has no lining to bend.
  compute(first);
  EXPECT_TRUE(NodeForces(*doc, first).empty());

  // Stage 2 shows the lining off as it took it; on again there, with no later stage to tell of;
  // stage 1 keeps it off and its results.
  PressStage(form, 2);
  frame = EnterMode<TSubForm_DediraPrvky>(form, kModeDediraPrvkyFaze);
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(ActiveColumn(*frame), std::vector<std::string>{"NE"});
  run.Answers.Texts.clear();
  SetActivityOfAll(*frame, true);
  EXPECT_TRUE(run.Answers.Texts.empty()) << last();
  EXPECT_EQ(ActiveColumn(*frame), std::vector<std::string>{"ANO"});
  PressStage(form, 1);
  frame = dynamic_cast<TSubForm_DediraPrvky*>(form.CurrentFrame());
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(ActiveColumn(*frame), std::vector<std::string>{"NE"});
  EXPECT_TRUE(first.Vysledky->IsComputed());
  PressStage(form, 2);
  compute(second);

  const std::map<double, std::pair<double, double>> forces = NodeForces(*doc, second);
  // The circle in 26 to 27 beam elements of about 0.6 m, equally spaced from the springline
  // (the circle starts there).
  ASSERT_GE(forces.size(), 26u);
  ASSERT_LE(forces.size(), 27u);
  const double n = static_cast<double>(forces.size()), pi = std::numbers::pi, step = 2 * pi / n;
  for (const auto& [theta, values] : forces)
    EXPECT_NEAR(std::remainder(theta, step), 0, 1e-6) << theta;
  const RingForces ring = BondedRing();
  // Each straight element of the polygon carries the ground's pressure q = |N0|/R between its ends
  // as a fixed-ended span: a moment q L²/12 at every node over the ring's own, L the chord.
  const double chord = 2 * kR * std::sin(pi / n), polygon = std::fabs(ring.N0) / kR * chord * chord / 12;

  // The modes of the nodal forces (the nodes equally spaced, the modes of the depth drop out).
  double m0 = 0, m2 = 0, n0 = 0, n2 = 0;
  for (const auto& [theta, values] : forces) {
    m0 += values.first / n;
    m2 += 2 * values.first * std::cos(2 * theta) / n;
    n0 += values.second / n;
    n2 += 2 * values.second * std::cos(2 * theta) / n;
  }
  EXPECT_NEAR(m2, ring.M2, 0.05 * ring.M2);
  EXPECT_NEAR(n0, ring.N0, 0.03 * std::fabs(ring.N0));
  EXPECT_NEAR(n2, ring.N2, 0.06 * std::fabs(ring.N2));
  EXPECT_NEAR(m0, polygon, 0.15 * polygon);

  // The springline (both sides) and the mean of crown and invert, each at its node: the node
  // nearest the angle, with its angle and forces.
  const auto at = [&](double Theta) {
    const auto off = [&](double T) { return std::fabs(std::remainder(T - Theta, 2 * pi)); };
    auto best = forces.begin();
    for (auto it = forces.begin(); it != forces.end(); ++it)
      if (off(it->first) < off(best->first)) best = it;
    return *best;
  };
  const auto left = at(pi), right = at(0), crown = at(pi / 2), invert = at(3 * pi / 2);
  const double springCos = (std::cos(2 * left.first) + std::cos(2 * right.first)) / 2;
  const double springM = (left.second.first + right.second.first) / 2;
  const double springN = (left.second.second + right.second.second) / 2;
  const double topCos = (std::cos(2 * crown.first) + std::cos(2 * invert.first)) / 2;
  const double topM = (crown.second.first + invert.second.first) / 2;
  const double topN = (crown.second.second + invert.second.second) / 2;
  EXPECT_NEAR(springM, ring.M2 * springCos + polygon, 0.05 * ring.M2);
  EXPECT_NEAR(topM, ring.M2 * topCos + polygon, 0.05 * ring.M2);
  EXPECT_NEAR(springN, ring.N0 + ring.N2 * springCos, 0.03 * std::fabs(ring.N0 + ring.N2));
  EXPECT_NEAR(topN, ring.N0 + ring.N2 * topCos, 0.03 * std::fabs(ring.N0 + ring.N2 * topCos));
  // Both sides of the springline alike; the invert, deeper, bends and presses more than the crown.
  EXPECT_NEAR(left.second.first, right.second.first, 0.01 * ring.M2);
  EXPECT_LT(invert.second.first, crown.second.first - 0.01 * ring.M2);
  EXPECT_LT(invert.second.second, crown.second.second);

  // The text print's beam table of stage 2: M, N and Q at every node of the ring, one row a node
  // and the closing node's two rows the same.
  const PrintedBeam printed = PrintedBeamTable(form, *doc);
  EXPECT_EQ(printed.Legend,
            "M > 0 táhne pravou stranu nosníku (pohled od jeho začátku ke konci), Q = dM/ds, N > 0 tah.");
  EXPECT_NE(printed.Header.find("Norm. síla"), std::string::npos) << printed.Header;
  ASSERT_EQ(printed.Rows.size(), forces.size() + 1);
  const PrintedRow& opening = printed.Rows.front();
  const PrintedRow& closing = printed.Rows.back();
  EXPECT_EQ(opening.Node, closing.Node);
  EXPECT_DOUBLE_EQ(opening.M, closing.M);
  EXPECT_DOUBLE_EQ(opening.N, closing.N);
  EXPECT_DOUBLE_EQ(opening.Q, closing.Q);
  // Anticlockwise from the springline: the legend's right-hand face is the outer one.
  const auto angle = [&](const PrintedRow& R) {
    double t = std::atan2(R.Z - kCentreZ, R.X);
    return t < -1e-6 ? t + 2 * pi : t;
  };
  EXPECT_NEAR(angle(opening), 0, 1e-3);
  EXPECT_NEAR(angle(printed.Rows[1]), step, 1e-2);
  const double shear = 2 * ring.M2 / kR;
  double pm2 = 0, pq2 = 0, pn0 = 0, pn2 = 0;
  for (std::size_t i = 0; i + 1 < printed.Rows.size(); ++i) {
    const PrintedRow& row = printed.Rows[i];
    const double theta = angle(row);
    SCOPED_TRACE("node " + std::to_string(row.Node) + " at " + std::to_string(theta));
    EXPECT_NEAR(row.M, ring.M2 * std::cos(2 * theta) + polygon, 0.05 * ring.M2 + 0.15 * polygon + 0.10 * ring.M2);
    EXPECT_NEAR(row.N, ring.N0 + ring.N2 * std::cos(2 * theta),
                0.03 * std::fabs(ring.N0) + 0.06 * std::fabs(ring.N2) + 0.08 * std::fabs(ring.N0));
    EXPECT_NEAR(row.Q, -shear * std::sin(2 * theta), 0.05 * shear + 0.10 * shear);
    pm2 += 2 * row.M * std::cos(2 * theta) / n;
    pq2 += 2 * row.Q * std::sin(2 * theta) / n;
    pn0 += row.N / n;
    pn2 += 2 * row.N * std::cos(2 * theta) / n;
  }
  EXPECT_NEAR(pm2, ring.M2, 0.05 * ring.M2);
  EXPECT_NEAR(pn0, ring.N0, 0.03 * std::fabs(ring.N0));
  EXPECT_NEAR(pn2, ring.N2, 0.06 * std::fabs(ring.N2));
  EXPECT_NEAR(pq2, -2 * pm2 / kR, 0.05 * std::fabs(2 * pm2 / kR));
}

// A small job (ground x -10 … 10 m, 20 m deep, the ring round (0, -10), mesh 1.25 m) computed as
// above in the window: the lining off in stage 1 and on in stage 2, the ring's core excavated.
constexpr JobSize kSmallJob{10, 20, -10, 1.25, 0, 0};

void ComputeTheSmallJob(ProgramRunOf<2, TVozevBase>& Run, TVozevBase& Doc) {
  TForm_Main& form = Run.Form();
  EnterTheJob(Doc, kSmallJob);
  const auto last = [&] { return Run.Answers.Texts.empty() ? std::string() : Run.Answers.Texts.back(); };
  auto* generation = EnterMode<TSubForm_BrenzoNastaveni>(form, kModeGenerace);
  ASSERT_NE(generation, nullptr);
  Press(generation->BB_GenerujSit);
  ASSERT_TRUE(Doc.SitData->MeshValid) << last();
  TBrenzoFaze& first = *Doc.GetFaze(Doc.GetStages().GetBaseIndex());
  TBrenzoFaze& second = *Doc.GetFaze(Doc.GetStages().GetBaseIndex() + 1);
  const std::int32_t inner = InnerRegion(Doc, kSmallJob.CentreZ);
  ASSERT_GE(inner, 0);
  second.Oblasti->GetItem(inner)->Aktivni = TBrenzo_Oblast::kNeaktivni;
  Press(form.TB_FazeBud);
  auto* frame = EnterMode<TSubForm_DediraPrvky>(form, kModeDediraPrvkyFaze);
  ASSERT_NE(frame, nullptr);
  SetActivityOfAll(*frame, false);
  const auto compute = [&](TBrenzoFaze& Stage) {
    ASSERT_EQ(Doc.GetCurrentStage(), &Stage);
    auto* analysis = EnterMode<TSubForm_Vypocet>(form, kModeVypocet);
    ASSERT_NE(analysis, nullptr) << last();
    Press(analysis->BB_Pocitej);
    ASSERT_TRUE(Stage.Vysledky->IsComputed()) << last();
  };
  compute(first);
  PressStage(form, 2);
  frame = EnterMode<TSubForm_DediraPrvky>(form, kModeDediraPrvkyFaze);
  ASSERT_NE(frame, nullptr);
  SetActivityOfAll(*frame, true);
  compute(second);
}

// The small job's ring: its elements run both ways round it. The section design of the lining as
// the user entered it takes at each section the moment and the normal force that the printed table
// gives at that node, sign and value; and the signs are those of a ring squeezed from above, worked
// out by hand: the right-hand face of the anticlockwise ring is its outer one, stretched at the
// springline where the ring bends tighter (M > 0), pressed at the crown and the invert where it
// flattens (M < 0); the ring is in compression all round (N < 0).
TEST(KavrinLiningForces, TheSectionDesignTakesTheLiningsForcesAsThePrintedTableGivesThem) {
  TunnelPhases phases;
  ProgramRunOf<2, TVozevBase> run;
  ASSERT_TRUE(run.Registered);
  TForm_Main& form = run.Form();
  auto* doc = dynamic_cast<TVozevBase*>(form.GetDocument());
  ASSERT_NE(doc, nullptr);
  ComputeTheSmallJob(run, *doc);
  if (HasFatalFailure()) return;
  TBrenzoFaze& second = *doc->GetFaze(doc->GetStages().GetBaseIndex() + 1);

  const TDataVector& records = *second.DediraySit->GetItem(second.DediraySit->GetBaseIndex())->Vysledky[0];
  const auto& nodes = doc->SitData->MeshNodes;
  int right = 0, left = 0;
  for (std::int32_t k = records.GetBaseIndex(); k <= records.GetLastIndex(); ++k) {
    const auto* r = static_cast<const TBrenzoVysledekPrvku*>(records.GetItem(k));
    (nodes[static_cast<std::size_t>(r->UzelKon)].X > nodes[static_cast<std::size_t>(r->UzelZac)].X ? right : left) += 1;
  }
  EXPECT_GT(right, 2);
  EXPECT_GT(left, 2);

  const PrintedBeam printed = PrintedBeamTable(form, *doc);
  ASSERT_GE(printed.Rows.size(), 10u);
  velt::com::ComPtr<velt::fem::IVeltDimDilec> member =
      velt::fem::MakeDesignMember(*doc, *second.Dediray->GetItem(second.Dediray->GetBaseIndex()));
  velt::fem::TDimLoadCase loads;
  ASSERT_EQ(member->GetLoadCase(0, &loads), velt::com::S_OK);
  ASSERT_EQ(loads.Sections.size(), printed.Rows.size());
  const double pi = std::numbers::pi;
  for (std::size_t i = 0; i < printed.Rows.size(); ++i) {
    const PrintedRow& row = printed.Rows[i];
    const auto& section = loads.Sections[i];
    double theta = std::atan2(row.Z - kSmallJob.CentreZ, row.X);
    if (theta < -1e-6) theta += 2 * pi;
    SCOPED_TRACE("node " + std::to_string(row.Node) + " at " + std::to_string(theta));
    // At the node's place along the ring, the printed values to their two decimals.
    EXPECT_NEAR(section.X, i + 1 == printed.Rows.size() ? 2 * pi * kR : theta * kR, 1e-3 * kR);
    EXPECT_NEAR(section.Components[3], row.M, 0.0051);
    EXPECT_NEAR(section.Components[0], row.N, 0.0051);
    EXPECT_LT(row.N, 0);
    const double c = std::cos(2 * theta);
    if (c > 0.9) EXPECT_GT(row.M, 0);
    if (c < -0.9) EXPECT_LT(row.M, 0);
  }
}

// The small job's stage 2 in the result mode of a window of 1024 × 768: the result toolbar shows
// the button "Nastavení kresby" inside the window; its dialog offers the beams' "Vnitřní síly",
// and M, N and Q ticked there with their values are drawn over the ring in their colours: the
// moment's, the shear force's and the compression's (the ring carries no tension).
TEST(KavrinLiningForces, TheLiningsForcesAreDrawnInTheResultModeFromTheDrawingSettings) {
  TunnelPhases phases;
  ProgramRunOf<2, TVozevBase> run;
  ASSERT_TRUE(run.Registered);
  TForm_Main& form = run.Form();
  auto* doc = dynamic_cast<TVozevBase*>(form.GetDocument());
  ASSERT_NE(doc, nullptr);
  form.resize(1024, 768);
  ComputeTheSmallJob(run, *doc);
  if (HasFatalFailure()) return;
  ASSERT_EQ(form.CurrentMode(), kModeVypocet);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  auto* kresba = dynamic_cast<TBrenzoNastaveniKresby*>(doc->NastaveniKresby.get());
  ASSERT_NE(kresba, nullptr);
  // The colours of the scheme on white paper, 0x00BBGGRR.
  const auto rgb = [](std::int32_t C) { return QColor(C & 0xFF, (C >> 8) & 0xFF, (C >> 16) & 0xFF); };
  const QColor moment = rgb(kresba->BarvaOhybMoment), shear = rgb(kresba->BarvaPosSila);
  const QColor pressed = rgb(kresba->BarvaNormSila_Tlak), pulled = rgb(kresba->BarvaNormSila_Tah);
  const auto count = [&](const QImage& Image, const QColor& C) {
    int n = 0;
    for (int y = 0; y < Image.height(); ++y)
      for (int x = 0; x < Image.width(); ++x) n += Image.pixelColor(x, y) == C;
    return n;
  };
  const auto grab = [&] {
    form.GDESchema->Refresh();
    QApplication::processEvents();
    return form.SchemaView->grab().toImage();
  };
  const QImage before = grab();

  QToolButton* button = nullptr;
  for (QToolButton* b : form.ST_Vypocet->findChildren<QToolButton*>())
    if (b->toolTip() == QString::fromUtf8("Nastavení kresby")) button = b;
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isVisible());
  const QRect place(button->mapTo(&form, QPoint(0, 0)), button->size());
  EXPECT_TRUE(form.rect().contains(place)) << place.x() << ", " << place.y() << " in " << form.width();
  bool offered = false;
  WhenShown(Named("TBrenzo_Dlg_NastaveniVypocet"), [&](QWidget* W) {
    auto* dialog = static_cast<TBrenzo_Dlg_NastaveniVypocet*>(W);
    offered = dialog->GB_VnitrniSily->isEnabled() && dialog->CB_KreslitOhybMoment->isEnabled();
    for (QCheckBox* box : {dialog->CB_KreslitOhybMoment, dialog->CB_KreslitNormSila, dialog->CB_KreslitPosSila,
                           dialog->CB_HodnotyVseho})
      if (!box->isChecked()) Press(box);
    Press(dialog->BB_OK);
  });
  Press(button);
  EXPECT_TRUE(offered);
  EXPECT_TRUE(kresba->KreslitOhybMoment && kresba->KreslitNormSila && kresba->KreslitPosSila && kresba->HodnotyVseho);
  const QImage after = grab();
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) {
    form.grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/kavrin_lining_forces.png"));
  }
  for (const auto& [colour, name] : {std::pair{moment, "M"}, std::pair{shear, "Q"}, std::pair{pressed, "N < 0"}})
    EXPECT_GT(count(after, colour), count(before, colour) + 100) << name;
  EXPECT_EQ(count(after, pulled), count(before, pulled));
}

}  // namespace
