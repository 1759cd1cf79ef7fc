// The micropile program as a new user meets it: its driver shows the main window over a new task;
// the user adds a sand in the soil dialog, assigns it to the layer on the canvas, enters a tube of
// D 108 and t 16 mm in the tube dialog, keeps the default geometry and load, adds a section case
// and a root case, looks at the micropile on the canvas, prints the text output and saves the
// data file, reopens it and saves it again. The driver is compiled into this test so that the
// test can reach the window it shows.

#include "ProgramModule.h"
// The module's own load hooks stay out of the test process: only its driver class is used.
#undef VELT_PROGRAM_MODULE
#define VELT_PROGRAM_MODULE(declare) [[maybe_unused]] static void (*const kDeclareModule)() = declare;
#include "KelmorModule.cpp"

#include "DialogTestUtil.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "KVApplication.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "KelmorTestSupport.h"
#include "MPZ_Geometrie.h"
#include "MPZ_Vypocet.h"
#include "ProfilDocs.h"
#include "ProgramTestUtil.h"
#include "QLZ_Dlg_1Zemina.h"
#include "QLZ_Prirazeni_1D.h"
#include "QLZ_Zeminy.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "ReportUi.h"
#include "RichEdit98X.h"
#include "VGLFill.h"
#include "VGLLines.h"
#include "VGLViewD.h"
#include "WholePathSupport.h"
#include "WindowOutputCheck.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::test;
using namespace velt::mp;

class WholePath : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/velt-kelmorpath-XXXXXX";
    dir_ = mkdtemp(pattern);
    setenv("VELT_REGISTRY_DIR", (dir_ / "registry").c_str(), 1);
    SetCommandLineArgs({"Kelmor"});
    ASSERT_TRUE(PublishApplicationObject());
    VeltApplication()->SetLanguage("cs");
    texts_ = std::make_unique<kelmortest::CzechTexts>();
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
  std::unique_ptr<kelmortest::CzechTexts> texts_;
};

template <class Frame>
Frame* ModeFrame(TForm_Main& Form, std::int32_t Mode) {
  Form.ModeButtons[Mode]->click();
  QCoreApplication::processEvents();
  return dynamic_cast<Frame*>(Form.CurrentFrame());
}

std::string Results(TSubForm_MP_Vyp& Frame) { return kelmortest::Text(Frame.RE_Posouzeni->GetVystup()); }

void AddSandInTheSoilDialog(TForm_Main& Form) {
  auto* soils = ModeFrame<TSubForm_Zeminy>(Form, kModeZeminy);
  ASSERT_NE(soils, nullptr);
  bool dialogSeen = false;
  WhenShown([](QWidget* W) { return dynamic_cast<TQL_Dlg_1_Zemina*>(W) != nullptr; },
            [&](QWidget* W) {
              auto* dialog = static_cast<TQL_Dlg_1_Zemina*>(W);
              dialogSeen = true;
              dialog->TE_Nazev->setText(QStringLiteral("Písek"));
              dialog->RB_Nesoudrzna->click();
              for (auto [edit, value] : {std::pair{dialog->FE_Fi, "30"}, {dialog->FE_c, "0"}, {dialog->FE_gama, "18"},
                                         {dialog->FE_gama_sat, "20"}})
                Type(edit, value);
              dialog->BB_Pridej->click();
              dialog->BB_Storno->click();
            });
  soils->BB_Pridat->click();
  ASSERT_TRUE(dialogSeen);
  const TQLZeminaList& list = Form.GetDocument()->GetZeminy();
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_EQ(list.GetZemina(1)->fi, 30);
  EXPECT_EQ(list.GetZemina(1)->gama, 18);
}

void AssignTheSandOnTheCanvas(TForm_Main& Form) {
  auto* assignment = ModeFrame<TSubForm_Prirazeni1D>(Form, kModePrirazeni);
  ASSERT_NE(assignment, nullptr);
  ASSERT_EQ(assignment->SoilButtons.size(), 1u);
  assignment->SoilButtons[0]->click();
  TXYPt band[4];
  ASSERT_TRUE(Form.LayerPrirazeni->Band(0, band));
  ClickCanvas(*Form.SchemaView, TXYPt{(band[0].X + band[1].X) / 2, (band[0].Y + band[2].Y) / 2});
  const TQLRozhrani1D& layer = *Form.GetDocument()->GetAktMPFaze()->GetRozhrani().GetRozhrani(0);
  ASSERT_NE(layer.Zemina, nullptr);
  EXPECT_EQ(layer.Zemina->Nazev, "Písek");
}

void EnterTheTubeInItsDialog(TForm_Main& Form) {
  auto* geometry = ModeFrame<TSubForm_MP_Geometrie>(Form, kModeGeometrie);
  ASSERT_NE(geometry, nullptr);
  bool dialogSeen = false;
  WhenShown(Named("TDlg_MP_Trubka"), [&](QWidget* W) {
    auto* dialog = static_cast<TDlg_MP_Trubka*>(W);
    dialogSeen = dialog->windowTitle() == QString::fromUtf8("Zadej svařovaný");
    Type(dialog->FE_D, "108");
    Type(dialog->FE_T, "16");
    Click(W, "BB_OK");
  });
  geometry->BT_Svarovany->click();
  EXPECT_TRUE(dialogSeen);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    Form.grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/kelmor_geometry.png"));
  editors::ITubeSection* tube = Form.GetDocument()->GetGeometrie().Trubka.Get();
  ASSERT_NE(tube, nullptr);
  double d = 0, t = 0;
  tube->GetDiameter(&d);
  tube->GetThickness(&t);
  EXPECT_EQ(d, 108);
  EXPECT_EQ(t, 16);
}

// The micropile's axis on the canvas leans by the inclination: the construction colour's pixels,
// row by row between the head plate and the root, fitted by a line x = a + b y.
void LookAtTheMicropile(TForm_Main& Form) {
  ModeFrame<TSubForm_MP_Geometrie>(Form, kModeGeometrie);
  const QImage image = Canvas(*Form.GDESchema, *Form.SchemaView);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    image.save(QString::fromLocal8Bit(keep) + QStringLiteral("/kelmor_wholepath.png"));
  const TColor colour = Form.LayerGeometrie->Settings->BarvaKonstrukce;
  const QRgb c = qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  std::vector<std::pair<double, double>> rows;  // (y, mean x)
  for (int y = 0; y < image.height(); ++y) {
    double sum = 0;
    int n = 0;
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == c) sum += x, ++n;
    if (n > 0) rows.emplace_back(y, sum / n);
  }
  ASSERT_GT(rows.size(), 40u);
  // The free length lies in the upper part; the plate is its first rows, the root its last.
  const std::size_t from = rows.size() / 6, to = rows.size() * 3 / 5;
  double sy = 0, sx = 0, syy = 0, sxy = 0;
  const double n = static_cast<double>(to - from);
  for (std::size_t i = from; i < to; ++i) {
    sy += rows[i].first, sx += rows[i].second;
    syy += rows[i].first * rows[i].first, sxy += rows[i].first * rows[i].second;
  }
  const double slope = (n * sxy - sy * sx) / (n * syy - sy * sy);
  const double degrees = std::atan(std::abs(slope)) * 180 / M_PI;
  EXPECT_NEAR(degrees, 20.0, 1.5) << slope;
}

void PrintTheTextOutput(TForm_Main& Form, const fs::path& Dir) {
  const QString pdf = QString::fromStdString((Dir / "vystup.pdf").string());
  int pages = 0;
  Form.OnShowOutput = [&](report::IReportItem* Root) {
    auto report = report::BuildReport(Root);
    pages = report::WriteReportPdf(*report::BodyOf(report.Get()), pdf, nullptr, QStringLiteral("Výstup"));
  };
  Form.TextovyTiskExecute();
  ASSERT_GE(pages, 1);
  const QString text = PdfText(pdf);
  for (const char* expected : {"Únosnost kořene F =", "27.22", "Kritická síla Ncr =", "Využití průřezu:", "Písek"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

void UseTheWindow(TForm_Main& Form, const fs::path& Dir, MessageLog& Log, bool& Ran) {
  Form.resize(1200, 800);
  QCoreApplication::processEvents();
  EXPECT_EQ(Form.CurrentMode(), kModeProfil);

  AddSandInTheSoilDialog(Form);
  AssignTheSandOnTheCanvas(Form);
  EnterTheTubeInItsDialog(Form);
  ASSERT_TRUE(Log.Texts.empty()) << Log.Texts.front();
  EXPECT_EQ(Form.GetDocument()->GetZatizeni().N, 100);
  EXPECT_EQ(Form.GetDocument()->GetGeometrie().Alfa, 20);

  // The section mode opens with its first case: k 100 and pinned at both ends.
  auto* section = ModeFrame<TSubForm_MP_VypPrurez>(Form, kModeVypPrurez);
  ASSERT_NE(section, nullptr) << (Log.Texts.empty() ? "" : Log.Texts.front());
  EXPECT_EQ(section->FE_ModulK->Value(), 100);
  EXPECT_EQ(section->CX_OkrajPodm->currentText(), QStringLiteral("kloub - kloub"));
  EXPECT_NE(Results(*section).find("Ncr"), std::string::npos) << Results(*section);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    Form.grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/kelmor_section.png"));

  // The root mode opens with a Bažant case: F = 27.22 kN against N 100 kN, not satisfactory.
  auto* root = ModeFrame<TSubForm_MP_VypKoren>(Form, kModeVypKoren);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->CX_MetodaVypoctu->currentText(), QString::fromUtf8("Metoda Bažant"));
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    Form.grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/kelmor_root.png"));
  const std::string rootText = Results(*root);
  EXPECT_NE(rootText.find("27.22 < 100.00 NEVYHOVUJE"), std::string::npos) << rootText;
  ASSERT_TRUE(Log.Texts.empty()) << Log.Texts.front();

  LookAtTheMicropile(Form);
  PrintTheTextOutput(Form, Dir);

  // Saved, reopened with the same tube and cases, saved again to the same bytes.
  const fs::path file = Dir / "mikrozivir.qmp";
  ASSERT_TRUE(Form.SaveToFile(file.string()));
  const std::string saved = ReadAll(file);
  Form.SetDocument(std::make_unique<TMPBase>());
  ASSERT_TRUE(Form.LoadFromFile(file.string()));
  ASSERT_TRUE(Log.Texts.empty()) << Log.Texts.front();
  const TMPBase& reopened = *Form.GetDocument();
  ASSERT_TRUE(reopened.GetGeometrie().Trubka);
  EXPECT_EQ(reopened.GetAktMPFaze()->GetPrurezy().GetCount(), 1);
  EXPECT_EQ(reopened.GetAktMPFaze()->GetKoreny().GetCount(), 1);
  root = ModeFrame<TSubForm_MP_VypKoren>(Form, kModeVypKoren);
  ASSERT_NE(root, nullptr);
  EXPECT_NE(Results(*root).find("27.22 < 100.00 NEVYHOVUJE"), std::string::npos) << Results(*root);
  const fs::path again = Dir / "znovu.qmp";
  ASSERT_TRUE(Form.SaveToFile(again.string()));
  EXPECT_TRUE(ReadAll(again) == saved);
  // Every mode printed, the canvas repainted after each print, and the whole report read with
  // the module's own texts.
  ExpectEveryPrintAndTheWholeReport(Form, Dir, "Kelmormod");
  Ran = true;
}

TEST_F(WholePath, ASandATubeAndTwoCasesAreEnteredComputedShownPrintedSavedAndReopenedThroughTheDriver) {
  MessageLog log;
  TPrintAdministration printing;
  com::ComPtr<TVeltZurudedoder4> driver(new TVeltZurudedoder4);
  ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
  auto task = std::make_unique<TMPBase>();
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

}  // namespace
