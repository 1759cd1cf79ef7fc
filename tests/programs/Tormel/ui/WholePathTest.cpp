// The pile program as a new user meets it: its driver shows the main window over a new task with
// one clay layer (phi 0, c 50 kPa, gamma 20 kN/m3); the user assigns the clay to the layer again
// on the canvas, enters the load N 1000 kN, Hx 50 kN in the load dialog, reads
// the vertical capacity, draws the horizontal capacity on a Kh constant per layer and the
// finite-element load-settlement curve, prints the text output and the drawing of every mode
// (the canvas repainted after each print), reads the whole report with the module's own texts and
// saves the data file, reopens it and saves it again. The driver is compiled into this test so that the test can reach the window.

#include "ProgramModule.h"
// The module's own load hooks stay out of the test process: only its driver class is used.
#undef VELT_PROGRAM_MODULE
#define VELT_PROGRAM_MODULE(declare) [[maybe_unused]] static void (*const kDeclareModule)() = declare;
#include "TormelModule.cpp"

#include "DialogTestUtil.h"
#include "GDESchem.h"
#include "KVApplication.h"
#include "KVMessage.h"
#include "PileTestSupport.h"
#include "PilotaZ_SvislaUnos.h"
#include "PilotaZ_SvislaUnosMKP.h"
#include "PilotaZ_VodorUnos.h"
#include "ProfilDocs.h"
#include "ProgramTestUtil.h"
#include "QLZ_Dlg_1Zemina.h"
#include "QLZ_Dlg_KresbaVypoctu.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_Prirazeni_1D.h"
#include "QLZ_Zeminy.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "ReportUi.h"
#include "SEDZ_Zatizeni.h"
#include "VGLBuffer.h"
#include "VGLFill.h"
#include "VGLLines.h"
#include "VGLViewD.h"
#include "WholePathSupport.h"
#include "WindowOutputCheck.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::test;
using namespace velt::pilota;

int PixelsOf(const QImage& Image, TColor Colour, int From = 0, int To = -1) {
  if (To < 0) To = Image.width();
  const QRgb want = qRgb(Colour & 0xFF, (Colour >> 8) & 0xFF, (Colour >> 16) & 0xFF);
  int n = 0;
  for (int y = 0; y < Image.height(); ++y)
    for (int x = From; x < To; ++x)
      if ((Image.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF)) ++n;
  return n;
}

class WholePath : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "velt-tormelpath-XXXXXX").string();
    const char* made = mkdtemp(pattern.data());
    ASSERT_NE(made, nullptr);
    dir_ = made;
    setenv("VELT_REGISTRY_DIR", (dir_ / "registry").c_str(), 1);
    SetCommandLineArgs({"Tormel"});
    ASSERT_TRUE(PublishApplicationObject());
    VeltApplication()->SetLanguage("cs");
    texts_ = std::make_unique<piletest::CzechTexts>();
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
  std::unique_ptr<piletest::CzechTexts> texts_;
};

template <class Frame>
Frame* ModeFrame(TForm_Main& Form, std::int32_t Mode) {
  Form.ModeButtons[Mode]->click();
  QCoreApplication::processEvents();
  return dynamic_cast<Frame*>(Form.CurrentFrame());
}

// The task's clay in the soils mode, as the soil list shows it.
void LookAtTheClay(TForm_Main& Form) {
  auto* soils = ModeFrame<TSubForm_Zeminy>(Form, kModeZeminy);
  ASSERT_NE(soils, nullptr);
  const TQLZeminaList& list = Form.GetDocument()->GetZeminy();
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_EQ(soils->CG_SeznamZemin->Rows().Count(), 1);
  EXPECT_EQ(list.GetZemina(1)->fi, 0);
  EXPECT_EQ(list.GetZemina(1)->c, 50);
  EXPECT_EQ(list.GetZemina(1)->gama, 20);
}

void AssignTheClayOnTheCanvas(TForm_Main& Form) {
  auto* assignment = ModeFrame<TSubForm_Prirazeni1D>(Form, kModePrirazeni);
  ASSERT_NE(assignment, nullptr);
  ASSERT_EQ(assignment->SoilButtons.size(), 1u);
  assignment->SoilButtons[0]->click();
  TXYPt band[4];
  ASSERT_TRUE(Form.LayerPrirazeni->Band(0, band));
  ClickCanvas(*Form.SchemaView, TXYPt{(band[0].X + band[1].X) / 2, (band[0].Y + band[2].Y) / 2});
  const TQLRozhrani1D& layer = *Form.GetDocument()->GetAktPilotaFaze()->GetRozhrani().GetRozhrani(0);
  ASSERT_NE(layer.Zemina, nullptr);
  EXPECT_EQ(layer.Zemina->Nazev, "Jíl");
}

void EnterTheLoad(TForm_Main& Form) {
  auto* loads = ModeFrame<TSubForm_SedZatizeni>(Form, kModeZatizeni);
  ASSERT_NE(loads, nullptr);
  loads->OnExecuteDialog = [](TSEDZ_Dlg_1_Zatizeni& D) {
    D.FE_N->SetValue(1000);
    D.FE_Hx->SetValue(50);
    D.BB_Pridej->click();
    return static_cast<int>(QDialog::Rejected);
  };
  loads->BB_Pridat->click();
  const TSedZatizeniList& list = Form.GetDocument()->GetAktPilotaFaze()->GetZatizeni();
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_EQ(list.GetItem(list.GetBaseIndex())->N, 1000);
  EXPECT_EQ(list.GetItem(list.GetBaseIndex())->Hx, 50);
}

// The default pile (d 1.3 m, L 8 m, 1 m above the finished ground at 2 m) in the clay of c 50:
// the hand sum of the shaft's and the base's design capacities (phi 0, c 50 kPa) is U_vd 1080.81 kN; 1000 kN is carried.
void ReadTheVerticalCapacity(TForm_Main& Form) {
  auto* vertical = ModeFrame<TSubForm_SvislaUnos>(Form, kModeSvislaUnos);
  ASSERT_NE(vertical, nullptr);
  ASSERT_NE(vertical->CurrentRecord(), nullptr);
  EXPECT_NEAR(vertical->CurrentRecord()->Uvd, 1080.81, 0.005);
  EXPECT_TRUE(vertical->CurrentRecord()->Vyhovuje);
  const QImage result = Canvas(*Form.GDESchema, *Form.SchemaViewVysledky);
  EXPECT_GT(PixelsOf(result, ColorTextVystupuGreen), 20);
  EXPECT_EQ(PixelsOf(result, ColorTextVystupuRed), 0);
}

void DrawTheHorizontalCapacity(TForm_Main& Form, const fs::path& Dir) {
  auto* horizontal = ModeFrame<TSubForm_VodorUnos>(Form, kModeVodorUnos);
  ASSERT_NE(horizontal, nullptr);
  horizontal->CX_TypVypoctu->setCurrentIndex(TPilota_VodorUnos::kKhKonstantni);
  horizontal->FE_ChangedValue();
  TPilota_VodorUnos& record = *horizontal->CurrentRecord();
  ASSERT_EQ(record.TypVypoctu, TPilota_VodorUnos::kKhKonstantni);
  ASSERT_TRUE(record.Zprava.empty()) << record.Zprava;
  EXPECT_GT(record.Vystupy[0]->ExtDeformace, 0);
  const QImage result = Canvas(*Form.GDESchema, *Form.SchemaViewVysledky);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    Form.grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/tormel_wholepath_vodorunos.png"));
  (void)Dir;
  // The deformation in the first third, the moment in the last, in the curves' colour.
  const TColor curve = Form.LayerVodorUnosVystup->Settings->Barvy[TNastaveniPilota_VodorUnos::kKrivka];
  const int third = result.width() / 3;
  EXPECT_GT(PixelsOf(result, curve, 0, third), 30);
  EXPECT_GT(PixelsOf(result, curve, 2 * third, result.width()), 30);
}

void DrawTheFiniteElementCurve(TForm_Main& Form) {
  auto* fem = ModeFrame<TSubForm_SvislaUnosMKP>(Form, kModeMKP);
  ASSERT_NE(fem, nullptr);
  ASSERT_NE(fem->CurrentAnalysis(), nullptr);
  ASSERT_EQ(fem->CurrentAnalysis()->Vysledek, 0);
  ASSERT_GT(fem->CurrentAnalysis()->GetZatezKrivka().GetCount(), 1);
  const QImage result = Canvas(*Form.GDESchema, *Form.SchemaViewVysledky);
  const TColor curve = Form.LayerSvislaUnosMKPVystup->Settings->Barvy[TNastaveniPilota_SvislaUnos::kBarvaKrivka];
  EXPECT_GT(PixelsOf(result, curve), 50);
}

void PrintTheTextOutput(TForm_Main& Form, const fs::path& Dir) {
  const QString pdf = QString::fromStdString((Dir / "vystup.pdf").string());
  int pages = 0;
  Form.OnShowOutput = [&](report::IReportItem* Root) {
    auto report = report::BuildReport(Root);
    pages = report::WriteReportPdf(*report::BodyOf(report.Get()), pdf, nullptr, QStringLiteral("Pilota"));
  };
  Form.TextovyTiskExecute();
  ASSERT_GE(pages, 1);
  const QString text = PdfText(pdf);
  for (const char* expected : {"Posouzení svislé únosnosti čís.1:", "1080.81"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    QFile::copy(pdf, QString::fromLocal8Bit(keep) + QStringLiteral("/tormel_wholepath.pdf"));
}

struct TSeen {
  bool Ran = false;
};

void UseTheWindow(TForm_Main& Form, const fs::path& Dir, MessageLog& Log, TSeen& Seen) {
  Form.resize(1300, 850);
  QCoreApplication::processEvents();
  LookAtTheClay(Form);
  AssignTheClayOnTheCanvas(Form);
  EnterTheLoad(Form);
  ASSERT_TRUE(Log.Texts.empty()) << Log.Texts.front();
  ReadTheVerticalCapacity(Form);
  DrawTheHorizontalCapacity(Form, Dir);
  DrawTheFiniteElementCurve(Form);
  ASSERT_TRUE(Log.Texts.empty()) << Log.Texts.front();
  PrintTheTextOutput(Form, Dir);
  EXPECT_EQ(PrintEveryModeThenRepaint(Form, Dir), std::vector<std::int32_t>{});
  std::vector<std::string> missing;
  const std::string report = WholeReportWithModuleTexts(Form, VELT_BIN_DIR, "Tormelmod", missing);
  EXPECT_EQ(missing, std::vector<std::string>{});
  EXPECT_EQ(report.find("(No Index text"), std::string::npos) << report;
  for (const char* text : {"Zatížení", "Posouzení svislé únosnosti čís.1:", "Jíl"})
    EXPECT_NE(report.find(text), std::string::npos) << text << "\n" << report;
  ASSERT_TRUE(Log.Texts.empty()) << Log.Texts.front();

  const fs::path file = Dir / "pilota.qpi";
  ASSERT_TRUE(Form.SaveToFile(file.string()));
  const std::string saved = ReadAll(file);
  Form.SetDocument(std::make_unique<TPilotaBase>());
  ASSERT_TRUE(Form.LoadFromFile(file.string()));
  ASSERT_TRUE(Log.Texts.empty()) << Log.Texts.front();
  const TPilotaFaze& stage = *Form.GetDocument()->GetAktPilotaFaze();
  EXPECT_EQ(stage.GetSvislaUnos().GetCount(), 1);
  EXPECT_EQ(stage.GetVodorUnos().GetCount(), 1);
  EXPECT_EQ(stage.GetMKPSvislaUnos().GetCount(), 1);
  // The reopened job shows its finite-element curve again without computing anew.
  auto* fem = ModeFrame<TSubForm_SvislaUnosMKP>(Form, kModeMKP);
  ASSERT_NE(fem, nullptr);
  EXPECT_TRUE(fem->CurrentAnalysis()->Spocteno);
  const fs::path again = Dir / "znovu.qpi";
  ASSERT_TRUE(Form.SaveToFile(again.string()));
  const std::string resaved = ReadAll(again);
  EXPECT_EQ(resaved.size(), saved.size());
  const auto differ = std::mismatch(saved.begin(), saved.end(), resaved.begin(), resaved.end());
  EXPECT_TRUE(differ.first == saved.end()) << "the bytes differ from offset " << (differ.first - saved.begin());
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) fs::copy_file(file, fs::path(keep) / "tormel_wholepath.qpi",
                                                                           fs::copy_options::overwrite_existing);
  Seen.Ran = true;
}

TEST_F(WholePath, AClayPileIsEnteredAnalysedThreeWaysPrintedSavedAndReopenedThroughTheDriver) {
  MessageLog log;
  TPrintAdministration printing;
  com::ComPtr<TVeltZivira4> driver(new TVeltZivira4);
  ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
  // The calling program hands over a new task whose one layer is the clay (the soil dialog takes
  // friction angles from 0.01 degrees, the clay has none).
  auto task = std::make_unique<TPilotaBase>();
  auto* clay = new TQLZemina;
  clay->Nazev = "Jíl";
  clay->fi = 0;
  clay->c = 50;
  clay->gama = clay->gama_sat = 20;
  std::int32_t index = -1;
  task->SetZemina(index, clay);
  task->GetAktPilotaFaze()->GetRozhrani().GetRozhrani(0)->Zemina = clay;
  task->Loaded();
  task->SetModified(false);
  com::ComPtr<com::IStream> stream = TaskStream(*task);
  ASSERT_EQ(driver->LoadFromStream(stream.Get()), com::S_OK);
  TSeen seen;
  WhenShown(Named("Form_Main"), [&](QWidget* W) {
    UseTheWindow(*static_cast<TForm_Main*>(W), dir_, log, seen);
    Click(W, "BB_OK");
  });
  std::int16_t changed = 0;
  driver->ExecuteDialog(stream.Get(), &changed);
  EXPECT_EQ(driver->FinishDialog(), com::S_OK);
  ASSERT_TRUE(seen.Ran);
}

}  // namespace
