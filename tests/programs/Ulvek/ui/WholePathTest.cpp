// The soil-nailing program as a new user meets it: its driver shows the main window over a new
// job; the user adds a sand in the soil dialog and assigns it to the profile's layer on the
// canvas, makes the face 6 m high in the point dialog, moves the three nail rows down it in the
// nail dialog, computes the internal stability on a planar slip surface and the facing design,
// looks at the slip surface on the canvas, prints the text output to a PDF and saves the data
// file, reopens it and saves it again. The driver is compiled into this test so that the test can
// reach the window it shows.

#include "ProgramModule.h"
// The module's own load hooks stay out of the test process: only its driver class is used.
#undef VELT_PROGRAM_MODULE
#define VELT_PROGRAM_MODULE(declare) [[maybe_unused]] static void (*const kDeclareModule)() = declare;
#include "UlvekModule.cpp"

#include "DialogTestUtil.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "JobFileRun.h"
#include "KVApplication.h"
#include "ProgramTestUtil.h"
#include "QLZ_Dlg_1Zemina.h"
#include "QLZ_Prirazeni_1D.h"
#include "QLZ_Zeminy.h"
#include "QL_Pritizeni.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "ReportUi.h"
#include "RichEdit98X.h"
#include "gg_geom.h"
#include "UlvekWindow.h"
#include "VGLBuffer.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLLines.h"
#include "VGLViewD.h"
#include "VoviZ_1Hrebik.h"
#include "VoviZ_Dimenzace.h"
#include "VoviZ_Dlg_1_TvarKce.h"
#include "VoviZ_Hrebiky.h"
#include "VoviZ_TvarKce.h"
#include "VoviZ_VnitrStab.h"
#include "WindowOutputCheck.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QImage>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::test;
using namespace velt::vovi;
using ulvektest::MessageLog;

constexpr double kH = 6.0;

std::unique_ptr<TVoviBase> NewJob() {
  auto doc = std::make_unique<TVoviBase>();
  doc->Loaded();
  doc->SetModified(false);
  return doc;
}

QString PdfText(const QString& Path) {
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Path, QStringLiteral("-")});
  process.waitForFinished(60000);
  return QString::fromUtf8(process.readAllStandardOutput());
}

std::string ReadAll(const fs::path& File) {
  const std::vector<std::uint8_t> bytes = FileBytes(File);
  return {bytes.begin(), bytes.end()};
}

void ClickCanvas(TForm_Main& Form, TXYPt P) {
  QWidget* viewer = Form.SchemaView->Viewer();
  const TPoint px = Form.SchemaView->GetWorld()->WorldToPixel(P);
  const QPointF at(px.X, px.Y);
  for (auto type : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, at, viewer->mapToGlobal(at), b, type == QEvent::MouseButtonPress ? b : Qt::NoButton, {});
    QCoreApplication::sendEvent(viewer, &e);
  }
}

QImage Canvas(TForm_Main& Form) {
  Form.GDESchema->InvalidateAll();
  Form.GDESchema->Update();
  QCoreApplication::processEvents();
  Form.SchemaView->Buffer().Flush();
  return Form.SchemaView->Buffer().ScreenImage().copy();
}

int CountColour(const QImage& Image, TColor Colour) {
  const QRgb c = qRgb(Colour & 0xFF, (Colour >> 8) & 0xFF, (Colour >> 16) & 0xFF);
  int n = 0;
  for (int y = 0; y < Image.height(); ++y)
    for (int x = 0; x < Image.width(); ++x) n += Image.pixel(x, y) == c;
  return n;
}

class WholePath : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/velt-ulvekpath-XXXXXX";
    dir_ = mkdtemp(pattern);
    setenv("VELT_REGISTRY_DIR", (dir_ / "registry").c_str(), 1);
    SetCommandLineArgs({"Ulvek"});
    ASSERT_TRUE(PublishApplicationObject());
    VeltApplication()->SetLanguage("cs");
    texts_ = std::make_unique<ulvektest::CzechTexts>();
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
  std::unique_ptr<ulvektest::CzechTexts> texts_;
};

template <class Frame>
Frame* ModeFrame(TForm_Main& Form, std::int32_t Mode) {
  Form.ModeButtons[Mode]->click();
  return dynamic_cast<Frame*>(Form.CurrentFrame());
}

void Type(TFloatEdit* Edit, const char* Text) {
  if (!Edit->isHidden()) Edit->setText(QString::fromUtf8(Text));
}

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
              Type(dialog->FE_Fi, "30");
              Type(dialog->FE_c, "0");
              Type(dialog->FE_delta, "0");
              Type(dialog->FE_delta_a, "0");
              Type(dialog->FE_delta_p, "0");
              Type(dialog->FE_gama, "18");
              Type(dialog->FE_gama_sat, "20");
              dialog->BB_Pridej->click();
              dialog->BB_Storno->click();
            });
  soils->BB_Pridat->click();
  ASSERT_TRUE(dialogSeen);
  ASSERT_EQ(Form.GetDocument()->GetZeminy().GetCount(), 1);
  EXPECT_EQ(Form.GetDocument()->GetZeminy().GetZemina(1)->fi, 30);
}

void AssignTheSandOnTheCanvas(TForm_Main& Form) {
  auto* assignment = ModeFrame<TSubForm_Prirazeni1D>(Form, kModePrirazeni);
  ASSERT_NE(assignment, nullptr);
  ASSERT_EQ(assignment->SoilButtons.size(), 1u);
  assignment->SoilButtons[0]->click();
  TXYPt band[4];
  ASSERT_TRUE(Form.LayerPrirazeni->Band(0, band));
  ClickCanvas(Form, TXYPt{(band[0].X + band[1].X) / 2, (band[0].Y + band[2].Y) / 2});
  const TQLRozhrani1D& layer = *Form.GetDocument()->GetAktVoviFaze()->GetRozhrani().GetRozhrani(0);
  ASSERT_NE(layer.Zemina, nullptr);
  EXPECT_EQ(layer.Zemina->Nazev, "Písek");
}

void MakeTheFaceSixMetresHigh(TForm_Main& Form) {
  auto* face = ModeFrame<TSubForm_Vovi_TvarKce>(Form, kModeGeometrie);
  ASSERT_NE(face, nullptr);
  ASSERT_EQ(face->CG_GeometrieKce->Rows().Count(), 2);
  face->FocusRow(1);
  bool dialogSeen = false;
  WhenShown(Named("TVoviZ_Dlg_1TvarKce"), [&](QWidget* W) {
    auto* dialog = static_cast<TVoviZ_Dlg_1TvarKce*>(W);
    dialogSeen = dialog->windowTitle() == QStringLiteral("Editace bodu");
    dialog->FE_Y->SetValue(kH);
    dialog->FE_X->SetValue(0.0);
    dialog->BB_OK->click();
  });
  face->BB_Editovat->click();
  EXPECT_TRUE(dialogSeen);
  EXPECT_EQ(Form.GetDocument()->GetGeometrie().Height(), kH);
}

// The three rows at 1.5, 3.0 and 4.5 m, 4 m long, each lift 0.8 m deeper.
void PlaceTheNailRows(TForm_Main& Form) {
  auto* nails = ModeFrame<TSubForm_Hrebiky>(Form, kModeHrebiky);
  ASSERT_NE(nails, nullptr);
  ASSERT_EQ(nails->CG_Hrebiky->Rows().Count(), 3);
  const double depths[] = {4.5, 3.0, 1.5};
  for (int k = 0; k < 3; ++k) {
    nails->FocusRow(2 - k);
    bool dialogSeen = false;
    WhenShown(Named("TQL_Dlg_1_Hrebik"), [&](QWidget* W) {
      auto* dialog = static_cast<TQL_Dlg_1_Hrebik*>(W);
      dialogSeen = true;
      dialog->FE_Hloubka->SetValue(depths[k]);
      dialog->FE_Etaz->SetValue(depths[k] + 0.8);
      dialog->FE_Delka->SetValue(4.0);
      dialog->BB_OK->click();
    });
    nails->BB_Editovat->click();
    ASSERT_TRUE(dialogSeen);
  }
  const TVoviList& rows = Form.GetDocument()->GetHrebiky();
  ASSERT_EQ(rows.GetCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(rows.GetVovi(i + 1)->Hloubka, 1.5 * (i + 1));
  EXPECT_TRUE(Form.GetDocument()->CheckConstructionRules(nullptr).empty());
  EXPECT_FALSE(nails->LA_ZasadyPoruseny->isVisibleTo(nails));
}

void UseTheWindow(TForm_Main& Form, const fs::path& Dir, MessageLog& Log, bool& Ran) {
  Form.resize(1200, 800);
  QCoreApplication::processEvents();
  AddSandInTheSoilDialog(Form);
  AssignTheSandOnTheCanvas(Form);
  MakeTheFaceSixMetresHigh(Form);
  PlaceTheNailRows(Form);
  ASSERT_TRUE(Log.Texts.empty()) << Log.Texts.front();
  // The rows on the canvas in the nails' own colour while their mode is shown.
  const QImage rows = Canvas(Form);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    rows.save(QString::fromLocal8Bit(keep) + QStringLiteral("/ulvek_hrebiky.png"));
  EXPECT_GT(CountColour(rows, Form.LayerHrebiky->Settings->BarvaHrebiky), 100);
  // The lift lines of the upper two rows reach out to the profile.
  EXPECT_GT(CountColour(rows, Form.LayerHrebiky->Settings->BarvaEtaze), 40);

  // The planar slip surface of a new record, computed at once.
  Form.LayerVnitrStab->Settings->BarvaSmykovaPlocha = 0x123456;
  auto* internal = ModeFrame<TSubForm_VnitrStab>(Form, kModeVnitrStab);
  ASSERT_NE(internal, nullptr) << (Log.Texts.empty() ? "" : Log.Texts.front());
  const TVoviVnitrStab& record = *Form.GetDocument()->GetAktVoviFaze()->GetVnitrStab().GetVnitrStab(1);
  EXPECT_EQ(record.TypVypoctu, TVoviVnitrStab::kRovinna);
  EXPECT_GT(record.StupenBezpecnosti, 0.0);
  EXPECT_FALSE(internal->RE_Vysledky->toPlainText().isEmpty());
  const QImage image = Canvas(Form);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    image.save(QString::fromLocal8Bit(keep) + QStringLiteral("/ulvek_wholepath.png"));
  EXPECT_GT(CountColour(image, 0x123456), 20);
  // With the fill on, the sliding block above the surface is hatched in its colour.
  Form.LayerVnitrStab->Settings->Vypln = {true, false};
  Form.LayerVnitrStab->Settings->BarvaVypln = 0x654321;
  EXPECT_GT(CountColour(Canvas(Form), 0x654321), 50);
  Form.LayerVnitrStab->Settings->Vypln = {false, false};
  const double factor = record.StupenBezpecnosti;

  // The facing design of a new variant: the strip's moment course is there.
  auto* facing = ModeFrame<TSubForm_Dimenzace>(Form, kModeDimenzace);
  ASSERT_NE(facing, nullptr);
  ASSERT_NE(Form.LayerDimenzace->Moment, nullptr);
  EXPECT_GT(Form.GetDocument()->GetAktVoviFaze()->GetDimenzace().GetDimenzace(1)->GetVysledky().MaxAbsMoment, 0.0);

  // The text output printed to a PDF and read back holds the factor of safety.
  const QString pdf = QString::fromStdString((Dir / "vystup.pdf").string());
  int pages = 0;
  Form.OnShowOutput = [&](report::IReportItem* Root) {
    auto report = report::BuildReport(Root);
    pages = report::WriteReportPdf(*report::BodyOf(report.Get()), pdf, nullptr, QStringLiteral("Výstup"));
  };
  Form.TextovyTiskExecute();
  ASSERT_GE(pages, 1);
  const QString text = PdfText(pdf);
  const QString f = QString::fromStdString(FloatToFixedStr(5, 2, factor)).trimmed();
  EXPECT_TRUE(text.contains(QString::fromUtf8("Stupeň stability F = ") + f) ||
              text.contains(QString::fromUtf8("Stupeň stability F =  ") + f))
      << f.toStdString() << "\n" << text.toStdString();
  EXPECT_TRUE(text.contains(QString::fromUtf8("Písek")));

  // Saved from the profile mode, where a reopened file starts (it marks the focused layer).
  Form.ModeButtons[kModeProfil]->click();
  const fs::path file = Dir / "svah.qhr";
  ASSERT_TRUE(Form.SaveToFile(file.string()));
  const std::string saved = ReadAll(file);
  Form.SetDocument(std::make_unique<TVoviBase>());
  ASSERT_TRUE(Form.LoadFromFile(file.string()));
  EXPECT_EQ(Form.GetDocument()->GetGeometrie().Height(), kH);
  EXPECT_EQ(Form.GetDocument()->GetHrebiky().GetVovi(3)->Hloubka, 4.5);
  const fs::path again = Dir / "znovu.qhr";
  ASSERT_TRUE(Form.SaveToFile(again.string()));
  EXPECT_EQ(ReadAll(again), saved);
  ASSERT_TRUE(Log.Texts.empty()) << Log.Texts.front();
  // Every mode printed, the canvas repainted after each print, and the whole report read with
  // the module's own texts.
  ExpectEveryPrintAndTheWholeReport(Form, Dir, "Ulvekmod");
  Ran = true;
}

TEST_F(WholePath, ANailedSlopeIsEnteredAnalysedShownPrintedSavedAndReopenedThroughTheDriver) {
  MessageLog log;
  TPrintAdministration printing;
  com::ComPtr<TVeltVovi4> driver(new TVeltVovi4);
  ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
  ASSERT_EQ(driver->SetString(2, "Svah"), com::S_OK);
  com::ComPtr<com::IStream> stream = TaskStream(*NewJob());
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

// The rich job of the sweeps (tests/programs/Ulvek/data/rich.qhr), made here as a user enters
// it (a sand assigned to the layer, the face 6 m high, three nail rows) with a strip surcharge
// and a face point between its ends added, then each analysis mode's first record computed: the
// verification as a wall, a planar and a broken slip surface, and the facing design with one
// section. Set VELT_RICH_JOB_DIR to a folder to have the job saved there.
void UseTheRichJob(TForm_Main& Form, const fs::path& Dir, MessageLog& Log, bool& Ran) {
  Form.resize(1200, 800);
  QCoreApplication::processEvents();
  AddSandInTheSoilDialog(Form);
  AssignTheSandOnTheCanvas(Form);
  MakeTheFaceSixMetresHigh(Form);
  PlaceTheNailRows(Form);
  TVoviBase& doc = *Form.GetDocument();
  doc.JobName = "Bohatá úloha";
  TQLRadaBodu& face = doc.GetGeometrie().GetBody();
  std::string message;
  std::int32_t index = -1, error = 0;
  face.InsertPoint(TXYPt{3.0, 0.0}, 0, message, index, error);
  doc.GeometryChanged();
  TVoviFaze& stage = *doc.GetAktVoviFaze();
  auto* strip = new TQLPritizeni;
  strip->Nazev = "Pás";
  strip->Typ = TQLPritizeni::kPasove;
  strip->Velikost = 15;
  strip->PoradniceX = 1;
  strip->Delka = 2;
  strip->SetNaPovrchu(true);
  index = -1;
  stage.AddPritizeni(index, strip);
  ASSERT_TRUE(Log.Texts.empty()) << Log.Texts.front();
  for (std::int32_t mode : {kModePosouzeni, kModeVnitrStab, kModeDimenzace}) {
    Form.ModeButtons[mode]->click();
    QCoreApplication::processEvents();
  }
  auto broken = std::make_unique<TVoviVnitrStab>();
  broken->TypVypoctu = TVoviVnitrStab::kLomena;
  broken->HrebikCislo = 2;
  stage.GetVnitrStab().Add(std::unique_ptr<TVeltObject>(broken.release()));
  stage.ComputeInternalStability(stage.GetVnitrStab().GetLastIndex(), nullptr, nullptr);
  TVoviDimenzace& facing = *stage.GetDimenzace().GetDimenzace(stage.GetDimenzace().GetBaseIndex());
  if (facing.GetRezy().GetCount() == 0) facing.GetRezy().Add(std::unique_ptr<TVeltObject>(new TVoviRez(1)));
  stage.ComputeFacing(stage.GetDimenzace().GetBaseIndex(), nullptr, nullptr);
  for (const std::string& text : Log.Texts) ADD_FAILURE() << text;
  EXPECT_EQ(stage.GetVnitrStab().GetCount(), 2);
  EXPECT_GT(stage.GetVnitrStab().GetVnitrStab(2)->StupenBezpecnosti, 0.0);
  EXPECT_GT(facing.GetVysledky().MaxAbsMoment, 0.0);
  Form.ModeButtons[kModeProfil]->click();
  const fs::path job = Dir / "rich.qhr";
  ASSERT_TRUE(Form.SaveToFile(job.string()));
  if (const char* keep = std::getenv("VELT_RICH_JOB_DIR"))
    fs::copy_file(job, fs::path(keep) / "rich.qhr", fs::copy_options::overwrite_existing);
  // The job as the sweeps find it: opened, every mode, printed, saved, reopened, saved alike.
  const std::string stored = ReadAll(fs::path(VELT_SOURCE_DIR) / "tests/programs/Ulvek/data/rich.qhr");
  ASSERT_FALSE(stored.empty());
  const TJobRun run = RunJobFile(Form, Dir, "qhr", stored);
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
  com::ComPtr<TVeltVovi4> driver(new TVeltVovi4);
  ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
  com::ComPtr<com::IStream> stream = TaskStream(*NewJob());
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
