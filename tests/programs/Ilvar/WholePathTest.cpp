// The earth-pressure program as a new user meets it: its driver shows the main window over a
// profile of one sand layer; the user moves the face's foot to 6 m in the point dialog, chooses
// the classical theory in the settings, reads the active pressure in the analysis mode, looks at
// the canvas, prints the text output and saves the data file, reopens it and saves it again. The
// driver is compiled into this test so that the test can reach the window it shows.

#include "ProgramModule.h"
// The module's own load hooks stay out of the test process: only its driver class is used.
#undef VELT_PROGRAM_MODULE
#define VELT_PROGRAM_MODULE(declare) [[maybe_unused]] static void (*const kDeclareModule)() = declare;
#include "IlvarModule.cpp"

#include "DialogTestUtil.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "IlvarFormHost.h"
#include "KVApplication.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "ProgramTestUtil.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "ReportUi.h"
#include "TLZ_Nastaveni.h"
#include "VGLBuffer.h"
#include "VGLViewD.h"
#include "ZirerZ_Dlg_1_TvarKce.h"
#include "ZirerZ_Main.h"
#include "ZirerZ_TvarKce.h"
#include "ZirerZ_Vypocet.h"

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <tuple>

namespace {

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::test;
using namespace velt::zirer;

// Hand values: Ka = tan^2(45 - 30/2) = 1/3; Ea = 1/2 18 6^2 / 3 = 108 kN/m, acting at a third of
// the face's height above its foot, 6 - 6/3 = 4 m deep.
constexpr double kEa = 0.5 * 18 * 6 * 6 / 3.0;
constexpr double kDepth = 6 - 6 / 3.0;

// The document a calling program hands over: a new one, with the new document's analysis settings
// (the user's own coefficients) until the user chooses otherwise.
std::unique_ptr<TZirerBase> Profile() {
  auto doc = std::make_unique<TZirerBase>();
  doc->Loaded();
  doc->JobName = "Opěra";
  doc->SetModified(false);
  return doc;
}

// The profile's one layer gets a sand (phi 30, c 0, gamma 18, no wall friction), set through the
// document as the soil and assignment frames would.
void AssignSand(TZirerBase& Doc) {
  auto* soil = new TQLZemina;
  soil->Nazev = "Písek";
  soil->fi = 30;
  soil->c = 0;
  soil->gama = 18;
  soil->gama_sat = 20;
  soil->ny = 0.3;
  soil->delta_a = 0;
  soil->delta_p = 0;
  soil->SetNesoudrzna(true);
  std::int32_t index = -1;
  Doc.SetZemina(index, soil);
  Doc.GetAktZirerFaze()->GetRozhrani().GetRozhrani(0)->Zemina = soil;
  Doc.InvalidateResults();
}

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

// Pixels of a column band that differ from the image's top-left (background) pixel.
int Drawn(const QImage& Image, int From, int To) {
  const QRgb background = Image.pixel(0, 0);
  int n = 0;
  for (int y = 0; y < Image.height(); ++y)
    for (int x = From; x < To; ++x) n += Image.pixel(x, y) != background;
  return n;
}

class WholePath : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/velt-ilvarpath-XXXXXX";
    dir_ = mkdtemp(pattern);
    setenv("VELT_REGISTRY_DIR", (dir_ / "registry").c_str(), 1);
    SetCommandLineArgs({"Ilvar"});
    ASSERT_TRUE(PublishApplicationObject());
    VeltApplication()->SetLanguage("cs");
    texts_ = std::make_unique<ilvartest::CzechTexts>();
    // The result drawing's texts beside the program's.
    TlakyzVypocetTextBase = 3200;
    velt::SetReportTextLookup(ilvartest::FormText);
  }
  void TearDown() override {
    texts_.reset();
    UnpublishApplicationObject();
    SetCommandLineArgs({});
    unsetenv("VELT_REGISTRY_DIR");
    fs::remove_all(dir_);
  }

  fs::path dir_;
  std::unique_ptr<ilvartest::CzechTexts> texts_;
};

struct TSeen {
  bool Ran = false;
  double Ea = 0, Depth = 0;
};

TSubForm_ZirerVypocet* AnalysisFrame(TForm_Main& Form) {
  Form.ModeButtons[kModeVypocet]->click();
  return dynamic_cast<TSubForm_ZirerVypocet*>(Form.CurrentFrame());
}

// The row of the analysis grid as the user reads it: horizontal force and depth of its point.
std::pair<double, double> GridRow(TSubForm_ZirerVypocet& Frame, int Row) {
  Frame.CG_SpocteneSilyDataRead(Row, 1);
  const double fx = Frame.FC_Fx->Value();
  Frame.CG_SpocteneSilyDataRead(Row, 4);
  return {fx, Frame.FC_y->Value()};
}

void UseTheWindow(TForm_Main& Form, const fs::path& Dir, MessageLog& Log, TSeen& Seen) {
  Form.resize(1200, 800);
  QCoreApplication::processEvents();
  AssignSand(*Form.GetDocument());

  // The face's foot moved from 5 to 6 m in "Editace bodu".
  Form.ModeButtons[kModeGeometrie]->click();
  auto* shape = dynamic_cast<TSubForm_Zirer_TvarKce*>(Form.CurrentFrame());
  ASSERT_NE(shape, nullptr);
  ASSERT_EQ(shape->CG_GeometrieKce->Rows().Count(), 2);
  shape->FocusRow(1);
  bool dialogSeen = false;
  WhenShown(Named("TZirerZ_Dlg_1TvarKce"), [&](QWidget* W) {
    auto* dialog = static_cast<TZirerZ_Dlg_1TvarKce*>(W);
    dialogSeen = dialog->windowTitle() == QStringLiteral("Editace bodu");
    dialog->FE_Y->SetValue(6.0);
    dialog->FE_X->SetValue(0.0);
    dialog->BB_OK->click();
  });
  shape->BB_Editovat->click();
  EXPECT_TRUE(dialogSeen);
  const TQLRadaBodu& row = Form.GetDocument()->GetTvarKce();
  ASSERT_EQ(row.GetCount(), 2);
  EXPECT_EQ(row.GetPoint(2).X, 6.0);
  EXPECT_EQ(row.GetPoint(2).Y, 0.0);

  // "Klasická teorie" in the settings frame.
  Form.ModeButtons[kModeNastaveni]->click();
  auto* settings = dynamic_cast<TSubForm_Nastaveni*>(Form.CurrentFrame());
  ASSERT_NE(settings, nullptr);
  ASSERT_NE(Form.GetDocument()->GetNastaveni().Metoda, TTLNastaveni::kMetodaKlasicka);
  settings->RB_Klasika->click();
  EXPECT_EQ(Form.GetDocument()->GetNastaveni().Metoda, TTLNastaveni::kMetodaKlasicka);

  // The analysis mode computes the shown variant at once.
  TSubForm_ZirerVypocet* frame = AnalysisFrame(Form);
  ASSERT_TRUE(Log.Texts.empty()) << Log.Texts.front();
  ASSERT_NE(frame, nullptr) << Form.CurrentMode();
  ASSERT_GE(frame->CG_SpocteneSily->Rows().Count(), 1);
  std::tie(Seen.Ea, Seen.Depth) = GridRow(*frame, 0);
  // The force acts on the face against the x axis.
  EXPECT_NEAR(-Seen.Ea, kEa, 0.05);
  EXPECT_NEAR(std::abs(Seen.Depth), kDepth, 0.005);
  EXPECT_NEAR(Form.GetDocument()->GetAktZirerFaze()->GetSpocteneSily().CelkovaSilaX, kEa, 1e-6);

  // The canvas: the scheme on the left, the two diagrams beside it.
  const QImage image = Canvas(Form);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    image.save(QString::fromLocal8Bit(keep) + QStringLiteral("/ilvar_wholepath.png"));
  const int third = image.width() / 3;
  EXPECT_GT(Drawn(image, 0, third), 200);
  EXPECT_GT(Drawn(image, third, 2 * third), 200);
  EXPECT_GT(Drawn(image, 2 * third, image.width()), 200);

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
  for (const char* expected : {"Písek", "108.0"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();

  // Saved, reopened with the same result, saved again to the same bytes.
  const fs::path file = Dir / "opera.qtl";
  ASSERT_TRUE(Form.SaveToFile(file.string()));
  const std::string saved = ReadAll(file);
  Form.SetDocument(std::make_unique<TZirerBase>());
  ASSERT_TRUE(Form.LoadFromFile(file.string()));
  ASSERT_TRUE(Log.Texts.empty()) << Log.Texts.front();
  EXPECT_EQ(Form.GetDocument()->GetTvarKce().GetPoint(2).X, 6.0);
  EXPECT_EQ(Form.GetDocument()->GetNastaveni().Metoda, TTLNastaveni::kMetodaKlasicka);
  frame = AnalysisFrame(Form);
  ASSERT_NE(frame, nullptr);
  EXPECT_NEAR(-GridRow(*frame, 0).first, kEa, 0.05);
  const fs::path again = Dir / "znovu.qtl";
  ASSERT_TRUE(Form.SaveToFile(again.string()));
  EXPECT_EQ(ReadAll(again), saved);
  Seen.Ran = true;
}

TEST_F(WholePath, AFaceOfSixMetresIsAnalysedShownPrintedSavedAndReopenedThroughTheDriver) {
  MessageLog log;
  com::ComPtr<TVeltZirer4> driver(new TVeltZirer4);
  ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
  com::ComPtr<com::IStream> stream = TaskStream(*Profile());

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
