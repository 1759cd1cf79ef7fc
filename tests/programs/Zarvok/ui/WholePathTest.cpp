// The spread-footing program as a new user meets it: its driver shows the main window over a
// calling program's task of one clay layer, taken over in the hand-over dialog; with a centric
// 2 x 2 m footing and a design load the user opens "1. MS",
// reads the bearing capacity and the contact stress, looks at the effective area on the canvas,
// prints the text output and saves the data file, reopens it and saves it again. The driver is
// compiled into this test so that the test can reach the window it shows.

#include "ProgramModule.h"
// The module's own load hooks stay out of the test process: only its driver class is used.
#undef VELT_PROGRAM_MODULE
#define VELT_PROGRAM_MODULE(declare) [[maybe_unused]] static void (*const kDeclareModule)() = declare;
#include "ZarvokModule.cpp"

#include "DialogTestUtil.h"
#include "KVApplication.h"
#include "KVModule.h"
#include "ProgramTestUtil.h"
#include "QLZ_Dlg_Clipboard.h"
#include "QLZ_Prirazeni_1D.h"
#include "ReportUi.h"
#include "SEDZ_Zatizeni.h"
#include "VGLFill.h"
#include "VGLLines.h"
#include "VudidN_1MS.h"
#include "VudidZ_1MS.h"
#include "WholePathSupport.h"
#include "WindowOutputCheck.h"
#include "ZarvokWindow.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::test;
using namespace velt::footing;

class WholePath : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/velt-zarvokpath-XXXXXX";
    dir_ = mkdtemp(pattern);
    setenv("VELT_REGISTRY_DIR", (dir_ / "registry").c_str(), 1);
    SetCommandLineArgs({"Zarvok"});
    ASSERT_TRUE(PublishApplicationObject());
    VeltApplication()->SetLanguage("cs");
    texts_ = std::make_unique<zarvoktest::CzechTexts>();
    report::RegisterReportUiClasses();
    VGLLinesInit();
    VGLFillInit();
  }
  void TearDown() override {
    texts_.reset();
    UnpublishApplicationObject();
    SetCommandLineArgs({});
    unsetenv("VELT_REGISTRY_DIR");
    fs::remove_all(dir_);
  }

  fs::path dir_;
  std::unique_ptr<zarvoktest::CzechTexts> texts_;
};

// The calling program's task: clay (phi 0, c 50 kPa, gamma 20) from the terrain down. Only the
// ground profile travels with a task; the footing and its load are the user's.
std::unique_ptr<TVudidBase> ClayTask() {
  auto task = std::make_unique<TVudidBase>();
  auto* soil = new TQLZemina;
  soil->Nazev = "Jíl";
  soil->fi = 0;
  soil->c = 50;
  soil->gama = soil->gama_sat = 20;
  std::int32_t index = -1;
  task->SetZemina(index, soil);
  TQLRozhrani1DList& rows = task->GetAktVudidFaze()->GetRozhrani();
  rows.GetRozhrani(rows.GetBaseIndex())->Zemina = soil;
  task->Loaded();
  task->SetModified(false);
  return task;
}

// A centric 2 x 2 m footing with its base 1 m deep (slab 0.4, column 0.4 x 0.4) and a design load
// N 500 kN, as the geometry and load frames store them.
void EnterTheFootingAndItsLoad(TForm_Main& Form) {
  TVudidBase& doc = *Form.GetDocument();
  TVudidGeometrie& g = doc.GetGeometrie();
  g.TypVudid = TVudidGeometrie::kCentricka;
  g.x = g.y = 2;
  g.ax = g.bx = g.ay = g.by = 0.8;
  g.cx = g.cy = 0.4;
  g.t = 0.4;
  g.hz = g.d = 1.0;
  doc.GetMaterial().Gama = 25;
  doc.GeometryChanged();
  auto* load = new TSedZatizeni;
  load->N = 500;
  load->Nazev = "ZS";
  load->Vypoctove = true;
  std::int32_t index = -1;
  doc.GetAktVudidFaze()->SetZatizeni(index, load);
}

void UseTheWindow(TForm_Main& Form, const fs::path& Dir, MessageLog& Log, bool& Ran) {
  Form.resize(1200, 800);
  QCoreApplication::processEvents();
  EXPECT_EQ(Form.CurrentMode(), kModeProfil);
  // The task's clay, taken over in the hand-over dialog, is assigned to the layer on the canvas.
  ASSERT_EQ(Form.GetDocument()->GetZeminy().GetCount(), 1);
  Form.ModeButtons[kModePrirazeni]->click();
  QCoreApplication::processEvents();
  auto* assignment = dynamic_cast<TSubForm_Prirazeni1D*>(Form.CurrentFrame());
  ASSERT_NE(assignment, nullptr);
  ASSERT_EQ(assignment->SoilButtons.size(), 1u);
  assignment->SoilButtons[0]->click();
  TXYPt band[4];
  ASSERT_TRUE(Form.LayerPrirazeni->Band(0, band));
  ClickCanvas(*Form.SchemaViewRez, TXYPt{(band[0].X + band[1].X) / 2, (band[0].Y + band[2].Y) / 2});
  const TQLRozhrani1DList& rows = Form.GetDocument()->GetAktVudidFaze()->GetRozhrani();
  ASSERT_NE(rows.GetRozhrani(rows.GetBaseIndex())->Zemina, nullptr);
  EXPECT_EQ(rows.GetRozhrani(rows.GetBaseIndex())->Zemina->Nazev, "Jíl");
  EnterTheFootingAndItsLoad(Form);

  // "1. MS": c_d = 25, N_c = pi + 2, s_c = 1.2, d_c = 1 + 0.1 sqrt(1 / 2), plus gamma d = 20 gives
  // R_d 185.15 kPa; the footing 2 x 2 x 0.4 x 25 x 1.1 = 44 and the fill 0.6 x 3.84 x 20 x 1.3 over
  // it give sigma = (500 + 44 + 59.904) / 4 = 150.976 kPa.
  Form.ModeButtons[kMode1MS]->click();
  QCoreApplication::processEvents();
  auto* frame = dynamic_cast<TSubForm_Vudid_1MS*>(Form.CurrentFrame());
  ASSERT_NE(frame, nullptr) << (Log.Texts.empty() ? "" : Log.Texts.front());
  ASSERT_NE(frame->CurrentRecord(), nullptr);
  EXPECT_NEAR(frame->CurrentRecord()->Rd, 185.15, 5e-3);
  EXPECT_NEAR(frame->CurrentRecord()->sigma, (500 + 44 + 0.6 * 3.84 * 20 * 1.3) / 4, 1e-6);
  EXPECT_EQ(frame->LA_SvislaUnosnost_2->text(), QStringLiteral("VYHOVUJE"));

  // The effective area in the section, in a colour of its own.
  Form.Layer1MS->Settings->BarvaVypln = 0x00FE00;
  const QImage section = zarvoktest::RedrawnSection(Form);
  EXPECT_GT(zarvoktest::PixelsOf(section, 0x00FE00), 100);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    Form.grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/zarvok_wholepath.png"));

  const QString pdf = QString::fromStdString((Dir / "vystup.pdf").string());
  int pages = 0;
  Form.OnShowOutput = [&](report::IReportItem* Root) {
    auto report = report::BuildReport(Root);
    pages = report::WriteReportPdf(*report::BodyOf(report.Get()), pdf, nullptr, QStringLiteral("Výstup"));
  };
  Form.TextovyTiskExecute();
  ASSERT_GE(pages, 1);
  const QString text = PdfText(pdf);
  for (const char* expected : {"185.15", "150.98", "Jíl"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  ASSERT_TRUE(Log.Texts.empty()) << Log.Texts.front();

  // Saved, reopened with its record, saved again to the same bytes (the first save of the task
  // takes the job's name from the file).
  const fs::path file = Dir / "patka.qpa";
  ASSERT_TRUE(Form.SaveToFile(file.string()));
  const fs::path second = Dir / "druha.qpa";
  ASSERT_TRUE(Form.SaveToFile(second.string()));
  const std::string saved = ReadAll(second);
  Form.SetDocument(std::make_unique<TVudidBase>());
  ASSERT_TRUE(Form.LoadFromFile(second.string()));
  ASSERT_TRUE(Log.Texts.empty()) << Log.Texts.front();
  EXPECT_EQ(Form.GetDocument()->GetAktVudidFaze()->Get1MS().GetCount(), 1);
  // Saved from the mode it was saved in: the profile mode, which a reopened job shows, clears the
  // interfaces' selection marks while it is shown.
  Form.ModeButtons[kMode1MS]->click();
  QCoreApplication::processEvents();
  frame = dynamic_cast<TSubForm_Vudid_1MS*>(Form.CurrentFrame());
  ASSERT_NE(frame, nullptr);
  EXPECT_NEAR(frame->CurrentRecord()->Rd, 185.15, 5e-3);
  const fs::path again = Dir / "znovu.qpa";
  ASSERT_TRUE(Form.SaveToFile(again.string()));
  EXPECT_TRUE(ReadAll(again) == saved);
  Ran = true;
}

TEST_F(WholePath, AClayFootingIsComputedShownPrintedSavedAndReopenedThroughTheDriver) {
  MessageLog log;
  com::ComPtr<TVeltVudid4> driver(new TVeltVudid4);
  ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
  std::unique_ptr<TVudidBase> task = ClayTask();
  com::ComPtr<com::IStream> stream = TaskStream(*task);
  ASSERT_EQ(driver->LoadFromStream(stream.Get()), com::S_OK);
  bool ran = false;
  WhenShown([](QWidget* W) { return dynamic_cast<TQL_Dlg_Clipboard*>(W) != nullptr; },
            [](QWidget* W) { static_cast<TQL_Dlg_Clipboard*>(W)->BB_OK->click(); });
  WhenShown(Named("Form_Main"), [&](QWidget* W) {
    UseTheWindow(*static_cast<TForm_Main*>(W), dir_, log, ran);
    Click(W, "BB_OK");
  });
  std::int16_t changed = 0;
  driver->ExecuteDialog(stream.Get(), &changed);
  EXPECT_EQ(driver->FinishDialog(), com::S_OK);
  ASSERT_TRUE(ran);
}

// The footing of the whole path in every mode: its drawing printed and the canvas repainted after
// each print, then the whole report with the texts the module carries, the loads table among them.
TEST_F(WholePath, EveryModePrintsAndRepaintsAndTheWholeReportHasAllItsTexts) {
  MessageLog log;
  TPrintAdministration printing;
  zarvoktest::Window w;
  w.Form->resize(1200, 800);
  w.AssignSand();
  EnterTheFootingAndItsLoad(*w.Form);
  // A service load too, for the settlement.
  w.AddLoad(400, false, "ZS2");
  EXPECT_EQ(PrintEveryModeThenRepaint(*w.Form, dir_), std::vector<std::int32_t>{});
  EXPECT_GT(w.Stage().Get1MS().GetCount(), 0);
  std::vector<std::string> missing;
  const std::string report = WholeReportWithModuleTexts(*w.Form, VELT_BIN_DIR, "Zarvokmod", missing);
  EXPECT_EQ(missing, std::vector<std::string>{});
  EXPECT_EQ(report.find("(No Index text"), std::string::npos) << report;
  for (const char* text : {"Zatížení", "Výpočtové", "Provozní", "ZS2", "Písek"})
    EXPECT_NE(report.find(text), std::string::npos) << text << "\n" << report;
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

}  // namespace
