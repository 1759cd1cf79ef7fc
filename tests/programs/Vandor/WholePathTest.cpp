// The beam program as a new user meets it: its driver shows the main window over a new task of
// the default segment (10 m × 1.0 m × 0.3 m of concrete of 25 kN/m³); the user sets C2 to 0 and
// 100 divisions in the subsoil mode, enters the self-weight case and a case of 100 kN at 5 m,
// combines both and the self-weight alone, analyses, looks at the canvas, prints the text output
// and saves the data file, reopens it and saves it again. The driver is compiled into this test
// so that the test can reach the window it shows.

#include "ProgramModule.h"
// The module's own load hooks stay out of the test process: only its driver class is used.
#undef VELT_PROGRAM_MODULE
#define VELT_PROGRAM_MODULE(declare) [[maybe_unused]] static void (*const kDeclareModule)() = declare;
#include "VandorModule.cpp"

#include "DediraTestSupport.h"
#include "DediraZ_1Geometrie.h"
#include "DediraZ_Dlg_1Pritizeni.h"
#include "DediraZ_Geometrie.h"
#include "DediraZ_Kombinace.h"
#include "DediraZ_ReakcePodlFrame.h"
#include "DediraZ_Vypocet.h"
#include "DediraZ_ZatStavy.h"
#include "DialogTestUtil.h"
#include "GridClicks.h"
#include "JobFileRun.h"
#include "KVApplication.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "ProfilDocs.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Zeminy.h"
#include "ProgramTestUtil.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "ReportUi.h"
#include "SubForm_Kombinace.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLLines.h"
#include "WholePathSupport.h"
#include "WindowOutputCheck.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::test;
using namespace velt::dedira;

// A beam on Winkler subsoil under its own weight only sinks evenly: w = q / (C1 b) with
// q = γ b h = 25 · 1.0 · 0.3 = 7.5 kN/m and C1 b = 10 MN/m³ · 1 m = 10000 kN/m², 0.75 mm; the
// extreme run takes the self-weight's coefficient 1.1: 0.825 mm.
constexpr double kService = 7.5 / 10000 * 1000;
constexpr double kExtreme = 1.1 * kService;

class WholePath : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/velt-vandorpath-XXXXXX";
    dir_ = mkdtemp(pattern);
    setenv("VELT_REGISTRY_DIR", (dir_ / "registry").c_str(), 1);
    SetCommandLineArgs({"Vandor"});
    ASSERT_TRUE(PublishApplicationObject());
    VeltApplication()->SetLanguage("cs");
    texts_ = std::make_unique<dediratest::CzechTexts>();
    // As the program's module does at its start: a soil's hatch is read back in the soil mode.
    VGLLinesInit();
    VGLFillInit();
    SetGraphicGallery(TGraphicGallery::LoadFromFile(std::string(VELT_BIN_DIR) + "/Volkar.gal"));
  }
  void TearDown() override {
    SetGraphicGallery(nullptr);
    texts_.reset();
    UnpublishApplicationObject();
    SetCommandLineArgs({});
    unsetenv("VELT_REGISTRY_DIR");
    fs::remove_all(dir_);
  }
  fs::path dir_;
  std::unique_ptr<dediratest::CzechTexts> texts_;
};

template <class Frame>
Frame* ModeFrame(TForm_Main& Form, std::int32_t Mode) {
  Form.ModeButtons[static_cast<std::size_t>(Mode)]->click();
  QCoreApplication::processEvents();
  return dynamic_cast<Frame*>(Form.CurrentFrame());
}

// The subsoil mode: both points of C2 edited to 0, 100 divisions.
void SetTheSubsoil(TForm_Main& Form) {
  auto* subsoil = ModeFrame<TSubForm_ReakcePodl>(Form, kModePodlozi);
  ASSERT_NE(subsoil, nullptr);
  subsoil->TC_Rady->setCurrentIndex(1);
  ASSERT_EQ(subsoil->CurrentRow()->GetCount(), 2);
  for (std::int32_t row = 0; row < 2; ++row) {
    subsoil->FocusRow(row);
    WhenShown([](QWidget* W) { return dynamic_cast<TDedira_Dlg_1_ReakcePodl*>(W) != nullptr; }, [](QWidget* W) {
      auto* dialog = static_cast<TDedira_Dlg_1_ReakcePodl*>(W);
      dialog->FE_Hodnota->SetValue(0.0);
      dialog->BB_OK->click();
    });
    subsoil->BB_Editovat->click();
  }
  subsoil->IE_Deleni->SetValue(100);
  subsoil->StoreSettings();
  const TDediraReakcePodl& s = Form.GetDocument()->GetReakcePodl();
  EXPECT_EQ(s.C2->GetY(1), 0.0);
  EXPECT_EQ(s.C2->GetY(2), 0.0);
  EXPECT_EQ(s.C1->GetY(1), 10.0);
  EXPECT_EQ(s.Deleni, 100);
}

// The load-case mode: the first case is the self-weight; the second gets 100 kN at 5 m.
void EnterTheLoads(TForm_Main& Form) {
  auto* loads = ModeFrame<TSubForm_DediraZatStavy>(Form, kModeZatStavy);
  ASSERT_NE(loads, nullptr);
  loads->BB_ZatStav_Add->click();
  loads->BB_ZatStav_Add->click();
  ASSERT_EQ(loads->TC_ZatStavy->count(), 2);
  bool seen = false;
  WhenShown(Named("TDedira_Dlg_1_Pritizeni"), [&](QWidget* W) {
    auto* dialog = static_cast<TDedira_Dlg_1_Pritizeni*>(W);
    seen = true;
    dialog->RB_Druh[0]->click();
    dialog->TE_Nazev->setText(QStringLiteral("F"));
    dialog->FE_x->SetValue(5.0);
    dialog->FE_Vel1->SetValue(100.0);
    dialog->BB_Pridej->click();
    dialog->BB_Storno->click();
  });
  loads->BB_Pridat->click();
  ASSERT_TRUE(seen);
  const TDediraZatStavList& cases = Form.GetDocument()->GetZatStavy();
  const TDediraZatStav& own = *cases.GetZatStav(cases.GetBaseIndex());
  EXPECT_EQ(own.Druh, TDediraZatStav::kVlastniTiha);
  ASSERT_EQ(own.GetZatizeni().GetCount(), 1);
  EXPECT_DOUBLE_EQ(own.GetPritizeni(own.GetZatizeni().GetBaseIndex())->Hodnota1, 7.5);
  const TDediraZatStav& force = *cases.GetZatStav(cases.GetBaseIndex() + 1);
  ASSERT_EQ(force.GetZatizeni().GetCount(), 1);
  EXPECT_EQ(force.GetPritizeni(force.GetZatizeni().GetBaseIndex())->Hodnota1, 100.0);
}

// The combination mode: both cases, then the self-weight alone, each service and extreme.
void CombineThem(TForm_Main& Form) {
  auto* frame = ModeFrame<TSubForm_DediraKombinace>(Form, kModeKombinace);
  ASSERT_NE(frame, nullptr);
  bool seen = false;
  WhenShown(Named("TDlg_1Kombi"), [&](QWidget* W) {
    auto* dialog = static_cast<TDlg_1Kombi*>(W);
    seen = true;
    ASSERT_EQ(dialog->Items.size(), 2u);
    dialog->Items = {{true, 1.0}, {true, 1.0}};
    dialog->BB_Pridej->click();
    dialog->Items = {{true, 1.0}, {false, 1.0}};
    dialog->BB_Pridej->click();
    dialog->BB_Storno->click();
  });
  frame->List->BB_Pridat->click();
  ASSERT_TRUE(seen);
  const TFKombinaceList& list = Form.GetDocument()->GetKombinace();
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetKombinace(list.GetBaseIndex())->Name, "Kombinace 1");
  EXPECT_EQ(list.GetKombinace(list.GetBaseIndex() + 1)->Name, "Kombinace 2");
  EXPECT_EQ(frame->List->TE_InfoKombi->text(), QStringLiteral("1.00x[1]"));
}

// The largest deflection of the service or extreme run of the combination at Position (from 1).
double Deflection(const TDediraBase& Doc, std::int32_t Position, bool Extreme) {
  const std::string name = "kombinace čís." + std::to_string(Position) + " - ";
  const TFKombinaceList& computed = Doc.GetSpocteneKombinace();
  const TDediraVysledkyList& results = Doc.GetVysledky();
  for (std::int32_t i = 0; i < computed.GetCount() && i < results.GetCount(); ++i) {
    const TFKombinaceBase& k = *computed.GetKombinace(computed.GetBaseIndex() + i);
    if (k.Name.rfind(name, 0) != 0 || k.BuildAsExtremal != Extreme) continue;
    const TQLRadaBodu& w = *results.GetVysledky(results.GetBaseIndex() + i)->Vystupy->Deformace;
    double largest = 0;
    for (std::int32_t j = 1; j <= w.GetCount(); ++j) largest = std::max(largest, std::fabs(w.GetY(j)));
    return largest;
  }
  ADD_FAILURE() << "no computed combination " << name;
  return 0;
}

int Pixels(const QImage& Image, QRgb Colour) {
  int n = 0;
  for (int y = 0; y < Image.height(); ++y)
    for (int x = 0; x < Image.width(); ++x) n += (Image.pixel(x, y) & 0xFFFFFF) == (Colour & 0xFFFFFF);
  return n;
}

void UseTheWindow(TForm_Main& Form, const fs::path& Dir, MessageLog& Log, bool& Ran) {
  Form.resize(1200, 800);
  QCoreApplication::processEvents();
  Form.GDESchema->SetGridShow(false);
  // The new task's segment: 10 m of 1.0 × 0.3 m.
  ASSERT_NE(ModeFrame<QWidget>(Form, kModeGeometrie), nullptr);
  const TDediraUsek& segment = *Form.GetDocument()->GetUseky().GetUsek(Form.GetDocument()->GetUseky().GetBaseIndex());
  EXPECT_EQ(segment.Delka, 10.0);
  EXPECT_EQ(segment.B, 1.0);
  EXPECT_DOUBLE_EQ(segment.H, 0.3);
  EXPECT_EQ(segment.GetUnitWeight(), 25.0);
  SetTheSubsoil(Form);
  EnterTheLoads(Form);
  CombineThem(Form);
  ASSERT_TRUE(Log.Texts.empty()) << Log.Texts.front();

  auto* analysis = ModeFrame<TSubForm_DediraVypocet>(Form, kModeVypocet);
  ASSERT_TRUE(Log.Texts.empty()) << Log.Texts.front();
  ASSERT_NE(analysis, nullptr);
  const TDediraBase& doc = *Form.GetDocument();
  ASSERT_TRUE(doc.VypocetOK);
  EXPECT_EQ(doc.GetVysledky().GetCount(), 4);
  // The self-weight enters every element as its consistent loads: the beam sinks as a whole.
  EXPECT_NEAR(Deflection(doc, 2, false), kService, 1e-6 * kService);
  EXPECT_NEAR(Deflection(doc, 2, true), kExtreme, 1e-6 * kExtreme);
  EXPECT_GT(Deflection(doc, 1, false), kService);

  // The bands: the deflection in yellow, the moment in red.
  ASSERT_EQ(Form.LayerVypocet->GetItemCount(), 1);
  const QImage image = Canvas(*Form.GDESchema, *Form.SchemaView);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    image.save(QString::fromLocal8Bit(keep) + QStringLiteral("/vandor_wholepath.png"));
  EXPECT_GT(Pixels(image, qRgb(255, 255, 0)), 100) << Pixels(image, qRgb(255, 255, 0));
  EXPECT_GT(Pixels(image, qRgb(255, 0, 0)), 100) << Pixels(image, qRgb(255, 0, 0));

  // The text output printed to a PDF and read back.
  const QString pdf = QString::fromStdString((Dir / "vystup.pdf").string());
  int pages = 0;
  Form.OnShowOutput = [&](report::IReportItem* Root) {
    auto report = report::BuildReport(Root);
    pages = report::WriteReportPdf(*report::BodyOf(report.Get()), pdf, nullptr, QStringLiteral("Výstup"));
  };
  Form.TextovyTiskExecute();
  ASSERT_GE(pages, 1);
  const QString text = PdfText(pdf);
  for (const char* expected : {"Kombinace 1", "Kombinace 2", "Maximální deformace", "Maximální ohybový moment"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();

  // Saved, reopened, saved again to the same bytes.
  const fs::path file = Dir / "nosnik.qno";
  ASSERT_TRUE(Form.SaveToFile(file.string()));
  const std::string saved = ReadAll(file);
  Form.SetDocument(std::make_unique<TDediraBase>());
  ASSERT_TRUE(Form.LoadFromFile(file.string()));
  ASSERT_TRUE(Log.Texts.empty()) << Log.Texts.front();
  EXPECT_EQ(Form.GetDocument()->GetKombinace().GetCount(), 2);
  EXPECT_EQ(Form.GetDocument()->GetZatStavy().GetCount(), 2);
  const fs::path again = Dir / "znovu.qno";
  ASSERT_TRUE(Form.SaveToFile(again.string()));
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) {
    fs::copy_file(file, fs::path(keep) / "nosnik.qno", fs::copy_options::overwrite_existing);
    fs::copy_file(again, fs::path(keep) / "znovu.qno", fs::copy_options::overwrite_existing);
  }
  EXPECT_TRUE(ReadAll(again) == saved) << "the file changed on its way back";
  // Every mode printed, the canvas repainted after each print, and the whole report read with
  // the module's own texts.
  ExpectEveryPrintAndTheWholeReport(Form, Dir, "Vandormod");
  Ran = true;
}

TEST_F(WholePath, ABeamIsLoadedCombinedAnalysedShownPrintedSavedAndReopenedThroughTheDriver) {
  MessageLog log;
  TPrintAdministration printing;
  com::ComPtr<TVeltDedira4> driver(new TVeltDedira4);
  ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
  auto task = std::make_unique<TDediraBase>();
  task->SetModified(false);
  com::ComPtr<com::IStream> stream = TaskStream(*task);
  bool ran = false;
  WhenShown(Named("Form_Main"), [&](QWidget* W) {
    UseTheWindow(*static_cast<TForm_Main*>(W), dir_, log, ran);
    Click(W, "BB_OK");
  });
  std::int16_t changed = 0;
  driver->ExecuteDialog(stream.Get(), &changed);
  EXPECT_EQ(driver->FinishDialog(), com::S_OK);
  ASSERT_TRUE(ran);
}


// Hetényi's free finite beam of length L on Winkler subsoil of modulus k = C1 b, a force P at
// mid-span: with λ = (k / 4EI)^¼, w = Pλ/(2k) · (ch λL + cos λL + 2)/(sh λL + sin λL) and
// M = P/(4λ) · (ch λL − cos λL)/(sh λL + sin λL) under the force.
struct Hetenyi {
  double W, M;
};
Hetenyi FiniteBeam(double L, double EI, double k, double P) {
  const double lambda = std::pow(k / (4 * EI), 0.25), a = lambda * L;
  const double below = std::sinh(a) + std::sin(a);
  return {P * lambda / (2 * k) * (std::cosh(a) + std::cos(a) + 2) / below * 1000,
          P / (4 * lambda) * (std::cosh(a) - std::cos(a)) / below};
}

// The geometry: the default segment's material made an own concrete of E = 30 000 MPa through
// "Vlastní", so that EI = 30e6 kPa · 1.0 · 0.3³ / 12 = 67 500 kNm².
void SetTheMaterial(TForm_Main& Form) {
  auto* geometry = ModeFrame<TSubForm_Dedira_Geometrie>(Form, kModeGeometrie);
  ASSERT_NE(geometry, nullptr);
  geometry->FocusRow(0);
  bool own = false;
  WhenShown(Named("TQL_Dlg_1_Usek"), [&](QWidget* W) {
    auto* dialog = static_cast<TQL_Dlg_1_Usek*>(W);
    WhenShown([](QWidget* D) { return D->windowTitle() == QString::fromUtf8("Vlastní materiál"); },
              [&](QWidget* D) {
                own = true;
                const QList<TFloatEdit*> edits = D->findChildren<TFloatEdit*>();
                ASSERT_EQ(edits.size(), 4);  // strengths, modulus and Poisson's ratio
                edits[2]->SetValue(30000);
                static_cast<QDialog*>(D)->accept();
              });
    dialog->BB_Vlastni->click();
    dialog->BB_OK->click();
  });
  geometry->BB_Editovat->click();
  ASSERT_TRUE(own) << "\"Vlastní\" opened no dialog";
  const TDediraUsek& segment = *Form.GetDocument()->GetUseky().GetUsek(Form.GetDocument()->GetUseky().GetBaseIndex());
  EXPECT_DOUBLE_EQ(materials::ValuesOf(segment.Material.Get()).modulus, 30000);
}

// The combination dialog as a user meets it: both load cases in view; a first combination added
// with nothing ticked; then the force case ticked by a click and Space, its coefficient typed
// after Enter, and a second combination added.
void CombineTheForce(TForm_Main& Form) {
  auto* frame = ModeFrame<TSubForm_DediraKombinace>(Form, kModeKombinace);
  ASSERT_NE(frame, nullptr);
  bool seen = false;
  WhenShown(Named("TDlg_1Kombi"), [&](QWidget* W) {
    auto* dialog = static_cast<TDlg_1Kombi*>(W);
    seen = true;
    TCellGrid& grid = *dialog->CG_ZatStavy;
    EXPECT_EQ(grid.Cells()->FullShown(), 2) << "the grid of the load cases opens as a strip";
    if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
      dialog->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/vandor_kombinace.png"));
    dialog->BB_Pridej->click();
    ClickCell(grid, 1, 0);
    EXPECT_TRUE(dialog->Items[1].Considered);
    KeyToFocus(Qt::Key_Return);
    EXPECT_EQ(grid.Cells()->CurrentRow(), 1);
    EXPECT_EQ(grid.Cells()->CurrentColumn(), 1);
    TypeToFocus(QStringLiteral("1"));
    KeyToFocus(Qt::Key_Return);
    EXPECT_FALSE(dialog->Items[0].Considered);
    EXPECT_DOUBLE_EQ(dialog->Items[1].Coef, 1.0);
    dialog->BB_Pridej->click();
    dialog->BB_Storno->click();
  });
  frame->List->BB_Pridat->click();
  ASSERT_TRUE(seen);
  ASSERT_EQ(Form.GetDocument()->GetKombinace().GetCount(), 2);
}

void ComputeTheFirstBeam(TForm_Main& Form, const fs::path& Dir, MessageLog& Log, bool& Ran) {
  Form.resize(1200, 800);
  QCoreApplication::processEvents();
  SetTheMaterial(Form);
  SetTheSubsoil(Form);
  // The subsoil takes tension too: the beam's ends would lift off it otherwise.
  auto* subsoil = ModeFrame<TSubForm_ReakcePodl>(Form, kModePodlozi);
  ASSERT_NE(subsoil, nullptr);
  ASSERT_TRUE(subsoil->CB_VylouceniTahu->isChecked());
  subsoil->CB_VylouceniTahu->click();
  EXPECT_FALSE(Form.GetDocument()->GetReakcePodl().VylouceniTahu);
  EnterTheLoads(Form);
  CombineTheForce(Form);
  ASSERT_TRUE(Log.Texts.empty()) << Log.Texts.front();

  // The empty combination is refused by name, and the mode stays where it was.
  Form.ModeButtons[kModeVypocet]->click();
  QCoreApplication::processEvents();
  ASSERT_EQ(Log.Texts.size(), 1u);
  EXPECT_NE(Log.Texts[0].find("Kombinace čís. 1 (Kombinace 1) neobsahuje žádný zatěžovací stav."), std::string::npos)
      << Log.Texts[0];
  EXPECT_EQ(dynamic_cast<TSubForm_DediraVypocet*>(Form.CurrentFrame()), nullptr);

  // It goes (confirmed), the other one is computed.
  auto* frame = dynamic_cast<TSubForm_DediraKombinace*>(Form.CurrentFrame());
  ASSERT_NE(frame, nullptr);
  frame->List->FocusRow(0);
  frame->List->BB_Odstranit->click();
  ASSERT_EQ(Form.GetDocument()->GetKombinace().GetCount(), 1);
  Log.Texts.clear();
  ASSERT_NE(ModeFrame<TSubForm_DediraVypocet>(Form, kModeVypocet), nullptr);
  ASSERT_TRUE(Log.Texts.empty()) << Log.Texts.front();
  EXPECT_FALSE(Form.TP_Edit->isVisible()) << "the analysis mode offers an empty panel";
  const TDediraBase& doc = *Form.GetDocument();
  ASSERT_TRUE(doc.VypocetOK);
  // Its service run first (without the load-case factor), then its extreme run.
  ASSERT_EQ(doc.GetVysledky().GetCount(), 2);
  const Hetenyi expected = FiniteBeam(10, 67500, 10 * 1000 * 1.0, 100);
  EXPECT_NEAR(expected.W, 2.341, 5e-4);
  EXPECT_NEAR(expected.M, 58.85, 5e-3);
  const TVystupy_MKP& r = *doc.GetVysledky().GetVysledky(doc.GetVysledky().GetBaseIndex())->Vystupy;
  EXPECT_NEAR(r.ExtDeformace, expected.W, 2e-3 * expected.W);
  EXPECT_NEAR(r.MaxAbsMoment, expected.M, 2e-3 * expected.M);

  // What the user reads: the text output's extremes.
  const QString pdf = QString::fromStdString((Dir / "nosnik.pdf").string());
  Form.OnShowOutput = [&](report::IReportItem* Root) {
    auto report = report::BuildReport(Root);
    report::WriteReportPdf(*report::BodyOf(report.Get()), pdf, nullptr, QStringLiteral("Výstup"));
  };
  Form.TextovyTiskExecute();
  const QString text = PdfText(pdf);
  EXPECT_TRUE(text.contains(QStringLiteral("2.34"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("58.8")) || text.contains(QStringLiteral("58.9"))) << text.toStdString();
  Ran = true;
}

TEST_F(WholePath, ANewUserComputesABeamOnWinklerSubsoilUnderAForceAtMidSpan) {
  MessageLog log;
  com::ComPtr<TVeltDedira4> driver(new TVeltDedira4);
  ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
  auto task = std::make_unique<TDediraBase>();
  task->SetModified(false);
  com::ComPtr<com::IStream> stream = TaskStream(*task);
  bool ran = false;
  WhenShown(Named("Form_Main"), [&](QWidget* W) {
    ComputeTheFirstBeam(*static_cast<TForm_Main*>(W), dir_, log, ran);
    Click(W, "BB_OK");
  });
  std::int16_t changed = 0;
  driver->ExecuteDialog(stream.Get(), &changed);
  EXPECT_EQ(driver->FinishDialog(), com::S_OK);
  ASSERT_TRUE(ran);
}

// The rich job of the sweeps (tests/programs/Vandor/data/rich.qno), made here: a beam of a
// rectangular and a general segment over a soil profile of one soil, on subsoil from courses of
// Edef, ν and hz, two supports (one with a prescribed settlement and a prescribed rotation), a
// self-weight case and a case of each load kind, one extreme combination of both, analysed. Set VELT_RICH_JOB_DIR to a folder to have the job saved there.
std::unique_ptr<TDediraBase> RichJob() {
  auto doc = std::make_unique<TDediraBase>();
  TDediraBase& d = *doc;
  d.JobName = "Bohatá úloha";
  auto* soil = new TQLZemina;
  soil->Nazev = "Jíl";
  soil->gama = 20;
  soil->Edef = 10;
  soil->ny = 0.35;
  soil->m = 0.2;
  std::int32_t index = -1;
  d.SetZemina(index, soil);
  d.XMin = d.GetRozhrani().XMin = -10;
  d.XMax = d.GetRozhrani().XMax = 20;
  auto terrain = std::make_unique<TQLRozhrani2D>(-10.0, 20.0);
  terrain->AssignXYPtList(TXYPtList(std::vector<TXYPt>{{-10, 0}, {20, 0}}));
  terrain->Zemina = soil;
  d.GetRozhrani().Add(std::unique_ptr<TVeltObject>(terrain.release()));
  d.ProfilChanged();

  TDediraUsekList& segments = d.GetUseky();
  TDediraUsek& first = *segments.GetUsek(segments.GetBaseIndex());
  first.Delka = 6;
  first.H = 0.4;
  auto general = std::make_unique<TDediraUsek>();
  general->Delka = 4;
  general->B = 0.8;
  general->Obdelnik = false;
  general->A = 0.25;
  general->I = 0.004;
  segments.Add(std::unique_ptr<TVeltObject>(general.release()));
  d.GeometryChanged();

  auto support = [&](double X, bool Fixed, double Settlement, double Rotation) {
    auto p = std::make_unique<TDediraPodpora>();
    p->X = X;
    p->BranenPosun = Fixed;
    p->VynucenyPosun = Settlement != 0;
    p->Posun = Settlement;
    p->VynucenePootoceni = Rotation != 0;
    p->Pootoceni = Rotation;
    d.GetPodpory().Add(std::unique_ptr<TVeltObject>(p.release()));
  };
  support(2, true, 0, 0);
  support(10, false, 1.5, 0.5);

  auto loadCase = [&](std::int32_t Kind, double Factor) -> TDediraZatStav& {
    auto zs = std::make_unique<TDediraZatStav>();
    zs->Druh = Kind;
    zs->Soucinitel = Factor;
    const std::int32_t p = d.AddLoadCase(std::move(zs));
    TDediraZatStav& result = *d.GetZatStavy().GetZatStav(p);
    d.CopyLoadCaseEntry(result, *d.GetZatStavEntries().GetZatStav(p));
    return result;
  };
  loadCase(TDediraZatStav::kVlastniTiha, 1.1);
  d.UpdateSelfWeight();
  TDediraZatStav& loads = loadCase(TDediraZatStav::kSilovy, 1.35);
  const auto load = [&](std::int32_t Kind, const char* Name, double X, double Length, double Q1, double Q2) {
    auto p = std::make_unique<TDediraPritizeni>();
    p->Druh = Kind;
    p->Name = Name;
    p->X = X;
    p->Delka = Length;
    p->Hodnota1 = Q1;
    p->Hodnota2 = Q2;
    loads.GetZatizeni().Add(std::unique_ptr<TVeltObject>(p.release()));
  };
  load(TDediraPritizeni::kSila, "F", 3, 0, 50, 0);
  load(TDediraPritizeni::kMoment, "M", 8, 0, 20, 0);
  load(TDediraPritizeni::kSpojite, "q", 1, 2, 10, 0);
  load(TDediraPritizeni::kLichobeznik, "q1 q2", 6, 3, 5, 15);

  auto* k = new TFKombinaceBase(&d.GetKombinace());
  k->Number = 1;
  k->Name = "Kombinace 1";
  // Extreme only: each computed combination stores five courses of every node.
  k->BuildAsOperational = false;
  d.GetKombinace().AddKombinace(k);
  const TFZatStavList& entries = d.GetZatStavEntries();
  k->AddTerm(entries.GetZatStav(entries.GetBaseIndex()), 1.0);
  k->AddTerm(entries.GetZatStav(entries.GetBaseIndex() + 1), 0.5);
  d.RozhodujiciKombinace = k;
  d.RozhodujiciExtremni = false;
  // The subsoil from entered courses of Edef, ν and hz: a profile's C1 and C2 would store the grid
  // of soil columns, thousands of numbers.
  TDediraReakcePodl& subsoil = d.GetReakcePodl();
  subsoil.Mode = TDediraReakcePodl::kZEdef;
  const auto course = [](std::vector<TXYPt> Points) {
    auto row = std::make_unique<TQLRadaBodu>(0.0, 10.0);
    row->AssignXYPtList(TXYPtList(Points));
    return row;
  };
  subsoil.Edef = course({{0, 12}, {10, 8}});
  subsoil.Ny = course({{0, 0.3}, {10, 0.35}});
  subsoil.Hz = course({{0, 4}, {10, 5}});
  d.SetModified(false);
  return doc;
}

void UseTheRichJob(TForm_Main& Form, const fs::path& Dir, MessageLog& Log, bool& Ran) {
  Form.resize(1200, 800);
  Form.SetDocument(RichJob());
  QCoreApplication::processEvents();
  auto* analysis = ModeFrame<TSubForm_DediraVypocet>(Form, kModeVypocet);
  for (const std::string& text : Log.Texts) ADD_FAILURE() << text;
  ASSERT_NE(analysis, nullptr);
  const TDediraBase& doc = *Form.GetDocument();
  ASSERT_TRUE(doc.VypocetOK);
  ASSERT_TRUE(doc.VysledkyPlatne);
  EXPECT_EQ(doc.GetVysledky().GetCount(), 1);
  const fs::path job = Dir / "rich.qno";
  ASSERT_TRUE(Form.SaveToFile(job.string()));
  if (const char* keep = std::getenv("VELT_RICH_JOB_DIR"))
    fs::copy_file(job, fs::path(keep) / "rich.qno", fs::copy_options::overwrite_existing);
  // The job as the sweeps find it: opened, every mode, printed, saved, reopened, saved alike.
  const std::string stored = ReadAll(fs::path(VELT_SOURCE_DIR) / "tests/programs/Vandor/data/rich.qno");
  ASSERT_FALSE(stored.empty());
  const TJobRun run = RunJobFile(Form, Dir, "qno", stored);
  // The run answered the boxes on its way and then stopped answering: the log takes them again.
  SetMessageBoxAnswerer([&Log](const TMessageRequest& R) {
    Log.Texts.push_back(R.text);
    return DefaultMessageResult(R.buttons);
  });
  EXPECT_TRUE(run.Opened);
  EXPECT_EQ(run.Failure, "");
  for (const std::string& text : run.Messages) ADD_FAILURE() << text;
  Ran = true;
}

TEST_F(WholePath, TheRichJobOfEveryListIsAnalysedSavedAndRunsEveryModeAndReopens) {
  MessageLog log;
  TPrintAdministration printing;
  com::ComPtr<TVeltDedira4> driver(new TVeltDedira4);
  ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
  auto task = std::make_unique<TDediraBase>();
  task->SetModified(false);
  com::ComPtr<com::IStream> stream = TaskStream(*task);
  bool ran = false;
  WhenShown(Named("Form_Main"), [&](QWidget* W) {
    UseTheRichJob(*static_cast<TForm_Main*>(W), dir_, log, ran);
    Click(W, "BB_OK");
  });
  std::int16_t changed = 0;
  driver->ExecuteDialog(stream.Get(), &changed);
  EXPECT_EQ(driver->FinishDialog(), com::S_OK);
  ASSERT_TRUE(ran);
}

}  // namespace
