// The slope-stability program as a new user meets it: its driver shows the main window over a
// slope of two interfaces, two soils and a water table; the user types a circle in the circle
// dialog, runs the analysis, looks at the canvas, prints the text output and saves the data file,
// reopens it and saves it again. The driver is run in this process so that the test can reach
// the window it shows.

#include "ComStreams.h"
#include "ComUtils.h"
#include "CzechReportTexts.h"
#include "DialogTestUtil.h"
#include "Falvin_Main.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "KVApplication.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "ProfilDocs.h"
#include "ProgramTestUtil.h"
#include "QL_Base_2D.h"
#include "QL_RadaBodu.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Voda_2D.h"
#include "StabZ_NastaveniSmykPlocha.h"
#include "ReportUi.h"
#include "RtlStreams.h"
#include "St_BishopInc.h"
#include "St_Slope.h"
#include "StabTestSupport.h"
#include "StabZ_Dlg_Kruh.h"
#include "StabZ_Vypocet.h"
#include "Stab_Driver.h"
#include "VGLBuffer.h"
#include "VGLViewD.h"
#include "RCEdits.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>

namespace {

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::test;
using namespace stabtest;
using velt::stab::TForm_Main;

// The slope rises from 0 to 10 between x 10 and 20 over clay; sand lies under the second
// interface; the water table climbs with the slope.
std::unique_ptr<TStabBase> Slope() {
  auto doc = Document(0, 30);
  TQLZemina* clay = AddSoil(*doc, 25, 8, 18, 20);
  clay->Nazev = "Hlína";
  TQLZemina* sand = AddSoil(*doc, 30, 4, 19, 21);
  sand->Nazev = "Písek";
  AddInterface(*doc, {{0, 0}, {10, 0}, {20, 10}, {30, 10}}, clay);
  AddInterface(*doc, {{0, -3}, {30, 2}}, sand);
  doc->YMin = -15;
  doc->YMax = 15;
  TStabFaze& stage = Stage(*doc);
  stage.GetVoda().TypVody = 1;
  stage.GetVoda().HPV = Row({{0, -2}, {10, -1}, {20, 4}, {30, 5}});
  Task(*doc).Nastaveni.TypSmPlochy = 0;
  doc->SetModified(false);
  return doc;
}

// Where the circle of centre (8, 20) and radius 21 meets the terrain: on the bottom (y 0),
// (x - 8)^2 = 21^2 - 20^2 = 41; on the crest (y 10), (x - 8)^2 = 21^2 - 10^2 = 341. Angles from the
// downward vertical, positive to the right.
constexpr double kDeg = 180 / std::numbers::pi;
const double kAlfa1 = std::asin(std::sqrt(341.0) / 21) * kDeg;
const double kAlfa2 = -std::asin(std::sqrt(41.0) / 21) * kDeg;

QString PdfText(const QString& Path) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Path, QStringLiteral("-")});
  process.waitForFinished(30000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

std::string ReadAll(const fs::path& File) {
  const std::vector<std::uint8_t> bytes = FileBytes(File);
  return {bytes.begin(), bytes.end()};
}

// The canvas as it stands on the screen after a full repaint.
QImage Canvas(TForm_Main& Form) {
  Form.GDESchema->InvalidateAll();
  Form.GDESchema->Update();
  QCoreApplication::processEvents();
  Form.SchemaView->Buffer().Flush();
  return Form.SchemaView->Buffer().ScreenImage().copy();
}

// Samples along the arc between its terrain crossings that have a pixel of the colour within
// two pixels.
std::pair<int, int> OnArc(TForm_Main& Form, const QImage& Image, TColor Colour, const SmPlochaKruh& K) {
  const QColor c(Colour & 0xFF, (Colour >> 8) & 0xFF, (Colour >> 16) & 0xFF);
  constexpr int kSamples = 40;
  int hits = 0;
  for (int i = 1; i < kSamples; ++i) {
    const double a = (K.Alfa2 + (K.Alfa1 - K.Alfa2) * i / kSamples) / kDeg;
    const TPoint p = Form.SchemaView->GetWorld()->WorldToPixel(
        TXYPt{K.Stred.X + K.R * std::sin(a), K.Stred.Y - K.R * std::cos(a)});
    bool hit = false;
    for (int dx = -2; dx <= 2 && !hit; ++dx)
      for (int dy = -2; dy <= 2 && !hit; ++dy) {
        const int x = p.X + dx, y = p.Y + dy;
        hit = Image.valid(x, y) && Image.pixelColor(x, y) == c;
      }
    hits += hit;
  }
  return {hits, kSamples - 1};
}

class WholePath : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/velt-wholepath-XXXXXX";
    dir_ = mkdtemp(pattern);
    setenv("VELT_REGISTRY_DIR", (dir_ / "registry").c_str(), 1);
    SetCommandLineArgs({"Falvin"});
    ASSERT_TRUE(PublishApplicationObject());
    VeltApplication()->SetLanguage("cs");
    VeltApplication()->SetTitle("RIvo");
    // What the program's module does when it loads.
    stab::RegisterStabClasses();
    stab::ConnectAnalysisMode();
    reporttest::InstallCzechTexts({{&StabBaseTextBase, &StabBaseCzechTexts()},
                                   {&StabDataVypocetTextBase, &StabDataVypocetCzechTexts()},
                                   {&StringCommonTextBase, &StringCommonCzechTexts()},
                                   {&ZeminyTextBase, &ZeminyCzechTexts()},
                                   {&Base2DTextBase, &Base2DCzechTexts()},
                                   {&Rozhrani2DTextBase, &Rozhrani2DCzechTexts()},
                                   {&RadaBoduTextBase, &RadaBoduCzechTexts()},
                                   {&Voda2DTextBase, &Voda2DCzechTexts()}});
  }
  void TearDown() override {
    reporttest::RemoveCzechTexts();
    stab::ResetAnalysisConnection();
    UnpublishApplicationObject();
    SetCommandLineArgs({});
    unsetenv("VELT_REGISTRY_DIR");
    fs::remove_all(dir_);
  }

  fs::path dir_;
};

// Everything the user does in the window, run while the driver shows it; Bishop and Petterson
// are the factors the analysis frame shows.
struct TSeen {
  bool Ran = false;
  double Bishop = 0, Petterson = 0;
  SmPlochaKruh Circle;
};

TSubForm_Vypocet* AnalysisFrame(TForm_Main& Form) {
  Form.ModeButtons[stab::kModeVypocet]->click();
  return dynamic_cast<TSubForm_Vypocet*>(Form.CurrentFrame());
}

void UseTheWindow(TForm_Main& Form, const fs::path& Dir, MessageLog& Log, TSeen& Seen) {
  Form.resize(1200, 800);
  QCoreApplication::processEvents();
  TSubForm_Vypocet* frame = AnalysisFrame(Form);
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(frame->Task(), nullptr);

  // The circle typed in "Poloměr a střed".
  bool dialogSeen = false;
  WhenShown(Named("TDlg_Kruh"), [&](QWidget* W) {
    auto* dialog = static_cast<TDlg_Kruh*>(W);
    dialogSeen = dialog->windowTitle() == QStringLiteral("Poloměr a střed");
    dialog->FE_X->SetValue(8);
    dialog->FE_Z->SetValue(20);
    dialog->FE_R->SetValue(21);
    dialog->BB_OK->click();
  });
  ASSERT_TRUE(frame->TB_SmPlochaEditovat->isEnabled());
  frame->TB_SmPlochaEditovat->click();
  EXPECT_TRUE(dialogSeen);
  const SmPlochaKruh& typed = frame->Task()->Kruh;
  EXPECT_EQ(typed.Stred.X, 8);
  EXPECT_EQ(typed.Stred.Y, 20);
  EXPECT_EQ(typed.R, 21);
  EXPECT_NEAR(typed.Alfa1, kAlfa1, 1e-4);
  EXPECT_NEAR(typed.Alfa2, kAlfa2, 1e-4);

  // "Počítej".
  ASSERT_EQ(frame->BB_Vypocet->text(), QStringLiteral("Počítej"));
  frame->BB_Vypocet->click();
  ASSERT_TRUE(Log.Texts.empty()) << Log.Texts.front();
  ASSERT_TRUE(frame->Task()->HasResults());
  Seen.Circle = frame->Task()->Kruh;
  Seen.Bishop = frame->Task()->Bishop.StupenBishop;
  Seen.Petterson = frame->Task()->Bishop.StupenPetterson;
  EXPECT_EQ(frame->LA_Fs1->text().toStdString(), "Fs (Bishop) : " + stab::FactorText(Seen.Bishop, false));
  EXPECT_EQ(frame->LA_Fs2->text().toStdString(), "Fs (Petterson) : " + stab::FactorText(Seen.Petterson, false));

  // The canvas shows the circle in the slip-surface colour between its terrain crossings.
  Form.GDEAdmin->ZoomToWindow(Form.GDEClient, TXYRect{-6, -16, 36, 44});
  const QImage image = Canvas(Form);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    image.save(QString::fromLocal8Bit(keep) + QStringLiteral("/falvin_wholepath.png"));
  const TColor colour = static_cast<TLayer_Vypocet*>(Form.LayerVypocet)->Settings->BarvaSmykPlochy();
  const auto [hits, samples] = OnArc(Form, image, colour, Seen.Circle);
  EXPECT_GT(hits, samples * 3 / 4) << hits << " of " << samples;
  // Not the upper half of the circle: its top (8, 41) is not drawn.
  SmPlochaKruh upper = Seen.Circle;
  upper.Alfa1 = 170;
  upper.Alfa2 = 190;
  EXPECT_EQ(OnArc(Form, image, colour, upper).first, 0);

  // The text output printed to a PDF.
  const QString pdf = QString::fromStdString((Dir / "vystup.pdf").string());
  int pages = 0;
  Form.OnShowOutput = [&](report::IReportItem* Root) {
    auto report = report::BuildReport(Root);
    pages = report::WriteReportPdf(*report::BodyOf(report.Get()), pdf, nullptr, QStringLiteral("Výstup"));
  };
  Form.TextovyTiskExecute();
  ASSERT_GE(pages, 1);
  const QString text = PdfText(pdf);
  // The first stage is printed without a heading of its own: its assigned soils, its water table
  // and its analysis stand for it.
  for (const char* expected : {"Hlína", "Písek", "Přiřazená zemina: Písek", "Hladina podzemní vody",
                               "Výpočet číslo 1", "Poloměr                r = 21.00 m"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
  for (double factor : {Seen.Bishop, Seen.Petterson})
    EXPECT_TRUE(text.contains(QString::number(factor, 'f', 2))) << factor << "\n" << text.toStdString();

  // Saved, reopened with the same factors, saved again to the same bytes.
  const fs::path file = Dir / "svah.qst";
  ASSERT_TRUE(Form.SaveToFile(file.string()));
  const std::string saved = ReadAll(file);
  Form.SetDocument(Document(-15, 15));
  Form.OpenAnyFile(file.string());
  ASSERT_TRUE(Log.Texts.empty()) << Log.Texts.front();
  ASSERT_EQ(Form.GetDocument()->GetRozhrani().GetCount(), 2);
  frame = AnalysisFrame(Form);
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(frame->Task() && frame->Task()->HasResults());
  EXPECT_EQ(frame->Task()->Bishop.StupenBishop, Seen.Bishop);
  EXPECT_EQ(frame->Task()->Bishop.StupenPetterson, Seen.Petterson);
  EXPECT_EQ(frame->LA_Fs1->text().toStdString(), "Fs (Bishop) : " + stab::FactorText(Seen.Bishop, false));
  const fs::path again = Dir / "znovu.qst";
  ASSERT_TRUE(Form.SaveToFile(again.string()));
  EXPECT_EQ(ReadAll(again), saved);
  Seen.Ran = true;
}

TEST_F(WholePath, ASlopeIsAnalysedShownPrintedSavedAndReopenedThroughTheDriver) {
  MessageLog log;
  com::ComPtr<stab::TVeltStab4> driver(new stab::TVeltStab4);
  ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
  com::ComPtr<com::IStream> stream = TaskStream(*Slope());

  TSeen seen;
  WhenShown(Named("Form_Main"), [&](QWidget* W) {
    UseTheWindow(*static_cast<TForm_Main*>(W), dir_, log, seen);
    Click(W, "BB_OK");
  });
  std::int16_t changed = 0;
  EXPECT_EQ(driver->ExecuteDialog(stream.Get(), &changed), com::S_OK);
  EXPECT_EQ(driver->FinishDialog(), com::S_OK);
  ASSERT_TRUE(seen.Ran);
  EXPECT_EQ(changed, -1);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();

  // The engine's one-circle analysis of the same slope on the final circle gives the factors
  // the window showed.
  auto reference = Slope();
  stab::TStabSlope slope(Stage(*reference), Task(*reference), reference->XMin, reference->XMax);
  VystupBishop expected;
  stab::ComputeCircle(slope, seen.Circle, expected);
  EXPECT_NEAR(seen.Bishop, expected.StupenBishop, 1e-9 * expected.StupenBishop);
  EXPECT_NEAR(seen.Petterson, expected.StupenPetterson, 1e-9 * expected.StupenPetterson);
  EXPECT_GT(expected.StupenBishop, 0.5);
  EXPECT_LT(expected.StupenBishop, 10);

  // The caller gets the document with the circle and its factors back.
  const std::vector<std::uint8_t> bytes = com::MemoryStreamBytes(stream.Get());
  TMemoryStream back;
  back.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  back.SetPosition(0);
  std::unique_ptr<TStabBase> returned = ReadObjectAs<TStabBase>(back, 0);
  ASSERT_TRUE(returned);
  returned->Loaded();
  EXPECT_EQ(Task(*returned).Kruh.R, 21);
  EXPECT_EQ(Task(*returned).Bishop.StupenBishop, seen.Bishop);
}

}  // namespace
