// The rock-slope program through its driver, compiled into this test so that the test can reach
// the window it shows. This process stands in for another program's host (titled "Hostitel"):
// - dialog runs on files: a profile handed over, "Předání dat" answered, the data file and the
//   report written on OK, a data file that cannot be written answered as not confirmed;
// - a dialog run on a stream that ends with Storno;
// - the whole path as a new user meets it: the terrain and a two-point slip surface typed in the
//   point dialogs, the block's parameters confirmed, the plane analysis read, the surface on the
//   canvas, both printouts to PDF and the data file saved, reopened and saved again.

#include "ProgramModule.h"
// The module's own load hooks stay out of the test process: only its driver class is used.
#undef VELT_PROGRAM_MODULE
#define VELT_PROGRAM_MODULE(declare) [[maybe_unused]] static void (*const kDeclareModule)() = declare;
#include "JorvekModule.cpp"

#include "ComStreams.h"
#include "DiDodiZ_BlokyParam.h"
#include "DiDodiZ_BlokyTvar.h"
#include "DiDodiZ_Vypocet.h"
#include "DialogTestUtil.h"
#include "JorvekWindow.h"
#include "KVApplication.h"
#include "MemVystup.h"
#include "Orvand_Startup.h"
#include "ProgramTestUtil.h"
#include "QLZ_Profil_2D.h"
#include "QLZ_RadaBodu.h"
#include "QL_Zeminy.h"
#include "RCEdits.h"
#include "RCPrintDlg.h"
#include "ReportUi.h"
#include "RichEdit98X.h"
#include "RtlStreams.h"
#include "VGLBuffer.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLLines.h"
#include "VGLViewD.h"
#include "gg_geom.h"
#include "WindowOutputCheck.h"
#include "RichJob.h"

#include <QCheckBox>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextEdit>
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
using namespace velt::didodi;
using jorvektest::MessageLog;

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

com::ComPtr<com::IStream> StreamOf(const TVeltObject& Object) {
  TMemoryStream bytes;
  WriteObject(bytes, &Object, 0);
  std::vector<std::uint8_t> content(static_cast<const std::uint8_t*>(bytes.Memory()),
                                    static_cast<const std::uint8_t*>(bytes.Memory()) + bytes.GetSize());
  return com::CreateMemoryStream(content);
}

std::vector<std::uint8_t> StreamBytes(com::IStream* Stream) { return com::MemoryStreamBytes(Stream); }

class Driver : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of the test's own, in the run's temporary folder.
    std::string pattern = (fs::temp_directory_path() / "velt-jorvek-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    setenv("VELT_REGISTRY_DIR", (dir_ / "registry").c_str(), 1);
    SetCommandLineArgs({"Hostitel"});
    SetModuleVersionInfo({"VELT", "Hostitel", "VELT Hostitel", "1.0.0.0"});
    ASSERT_TRUE(PublishApplicationObject());
    VeltApplication()->SetLanguage("cs");
    texts_ = std::make_unique<jorvektest::Texts>();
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
  std::unique_ptr<jorvektest::Texts> texts_;
};

// A slope whose one layer is a sandstone, as another program hands it over.
std::unique_ptr<TQLProfilConnect> SandstoneProfile() {
  auto source = jorvektest::Document(0, 20, {{0, 0}, {10, 5}, {20, 5}});
  auto* soil = new TQLZemina;
  soil->Nazev = "Pískovec";
  std::int32_t index = -1;
  source->SetZemina(index, soil);
  source->GetRozhrani().GetItem(0)->Zemina = soil;
  return source->CreateProfilConnect();
}

TEST_F(Driver, AProfileWithoutItsInterfacesComesWithoutTheAssignmentAndOkWritesBothFiles) {
  MessageLog log;
  const fs::path data = dir_ / "svah.qsk";
  const fs::path out = dir_ / "svah.out";
  {
    // The data file the caller names: the rising slope of the window tests.
    jorvektest::Window w(jorvektest::Slope());
    ASSERT_TRUE(w.Form->SaveToFile(data.string()));
  }
  // The window's texts went with it.
  texts_.reset();
  texts_ = std::make_unique<jorvektest::Texts>();
  com::ComPtr<TVeltDiDodi4> driver(new TVeltDiDodi4);
  ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
  ASSERT_EQ(driver->LoadFromStream(StreamOf(*SandstoneProfile()).Get()), com::S_OK);
  ASSERT_EQ(driver->SetString(0, data.string()), com::S_OK);
  ASSERT_EQ(driver->SetString(1, out.string()), com::S_OK);
  ASSERT_EQ(driver->SetString(2, "Svah S1"), com::S_OK);
  EXPECT_EQ(driver->SetString(3, "x"), com::E_UNEXPECTED);
  WhenShown(Named("QL_Dlg_Clipboard"), [](QWidget* W) {
    if (auto* rozhrani = W->findChild<QCheckBox*>(QStringLiteral("CB_Rozhrani"))) rozhrani->setChecked(false);
    Click(W, "BB_OK");
  });
  WhenShown(Named("Form_Main"), [](QWidget* W) { Click(W, "BB_OK"); });
  std::int16_t confirmed = 0;
  EXPECT_EQ(driver->ExecuteDialog(nullptr, &confirmed), com::S_OK);
  EXPECT_EQ(confirmed, -1) << (log.Texts.empty() ? std::string() : log.Texts.front());
  std::int16_t transfer = 5, opened = 5, untouched = 7;
  driver->GetFlag(0, &transfer);
  driver->GetFlag(1, &opened);
  driver->GetFlag(2, &untouched);
  EXPECT_EQ(transfer, 0);
  EXPECT_EQ(opened, -1);
  EXPECT_EQ(untouched, 7);
  EXPECT_EQ(driver->FinishDialog(), com::S_OK);

  // The soils came, the terrain stayed the file's own (crest 10) and no layer took the sandstone.
  std::unique_ptr<TQLBase> saved = OpenDocument(data.string(), "Jorvek");
  ASSERT_TRUE(saved);
  saved->Loaded();
  auto& doc = static_cast<TDiDodiBase&>(*saved);
  EXPECT_EQ(SoilNames(doc), (std::vector<std::string>{"Pískovec"}));
  ASSERT_EQ(doc.GetRozhrani().GetCount(), 1);
  EXPECT_DOUBLE_EQ(doc.GetRozhrani().GetItem(0)->YAt(15), 10);
  EXPECT_EQ(doc.GetRozhrani().GetItem(0)->Zemina, nullptr);
  EXPECT_EQ(doc.JobName, "Svah S1");
  // The report file holds the report document with the terrain's table.
  report::RegisterReportClasses();
  com::ComPtr<com::IStream> bytes = com::CreateMemoryStream(FileBytes(out));
  com::ComPtr<report::IVeltMemVystup> output;
  ReadPersistObject(bytes.Get(), &output);
  ASSERT_TRUE(output);
  std::string text;
  output->GetText(&text);
  EXPECT_NE(text.find("Terén"), std::string::npos) << text;
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

TEST_F(Driver, ADataFileThatCannotBeWrittenIsNotConfirmed) {
  MessageLog log;
  com::ComPtr<TVeltDiDodi4> driver(new TVeltDiDodi4);
  ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
  ASSERT_EQ(driver->SetString(0, (dir_ / "chybi" / "svah.qsk").string()), com::S_OK);
  ASSERT_EQ(driver->SetString(1, (dir_ / "svah.out").string()), com::S_OK);
  WhenShown(Named("Form_Main"), [](QWidget* W) { Click(W, "BB_OK"); });
  std::int16_t confirmed = 5, transfer = 0;
  EXPECT_EQ(driver->ExecuteDialog(nullptr, &confirmed), com::S_FALSE);
  EXPECT_EQ(confirmed, 0);
  // A new document was made, with nothing to take over.
  driver->GetFlag(0, &transfer);
  EXPECT_EQ(transfer, -1);
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts[0].rfind("Chyba při zápisu do souboru", 0), 0u) << log.Texts[0];
  EXPECT_FALSE(fs::exists(dir_ / "svah.out"));
  EXPECT_EQ(driver->FinishDialog(), com::S_OK);
}

TEST_F(Driver, StornoLeavesTheStreamAsItWas) {
  MessageLog log;
  log.Answers = {mrYes};
  auto doc = jorvektest::Slope();
  com::ComPtr<com::IStream> stream = StreamOf(*doc);
  const std::vector<std::uint8_t> before = StreamBytes(stream.Get());
  com::ComPtr<TVeltDiDodi4> driver(new TVeltDiDodi4);
  ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
  WhenShown(Named("Form_Main"), [](QWidget* W) {
    auto* form = static_cast<TForm_Main*>(W);
    // The window shows the handed-over slope in the terrain mode.
    EXPECT_EQ(form->CurrentMode(), kModeRozhrani);
    EXPECT_EQ(form->GetDocument()->GetRozhrani().GetCount(), 1);
    form->GetDocument()->JobName = "změněno";
    Click(W, "BB_Storno");
  });
  std::int16_t confirmed = 5;
  EXPECT_EQ(driver->ExecuteDialog(stream.Get(), &confirmed), com::S_OK);
  EXPECT_EQ(confirmed, 0);
  EXPECT_EQ(StreamBytes(stream.Get()), before);
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts[0], "Opravdu skončit bez předání dat do programu " + GetAppTitle() + "?");
  EXPECT_EQ(driver->FinishDialog(), com::S_OK);
}

// ---- The whole path --------------------------------------------------------------------------------

QString Number(double Value) { return QString::number(Value, 'g', 10); }

// Points typed one after another in the point dialog of a point-row panel ("Přidat" after each).
void TypePoints(TSubForm_RadaBodu* Panel, const std::vector<TXYPt>& Points) {
  ASSERT_NE(Panel, nullptr);
  bool typed = false;
  WhenShown([](QWidget* W) { return dynamic_cast<TDlg_GEBod*>(W) != nullptr; }, [&](QWidget* W) {
    auto* dialog = static_cast<TDlg_GEBod*>(W);
    for (const TXYPt& p : Points) {
      dialog->FE_X->setText(Number(p.X));
      dialog->FE_Y->setText(Number(p.Y));
      dialog->BB_Pridej->click();
    }
    typed = true;
    dialog->BB_Storno->click();
  });
  ASSERT_TRUE(Panel->BB_PridatBod->isEnabled());
  Panel->BB_PridatBod->click();
  ASSERT_TRUE(typed);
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

void UseTheWindow(TForm_Main& Form, const fs::path& Dir, MessageLog& Log, bool& Ran) {
  // The terrain: up from (-15, -5) to the crest (0, 10) and on to the right edge.
  Form.ModeButtons[kModeRozhrani]->click();
  auto* profil = dynamic_cast<TSubForm_Profil2D*>(Form.CurrentFrame());
  ASSERT_NE(profil, nullptr);
  profil->TB_RozhraniAdd->click();
  TypePoints(profil->RadaBodu, {{-15, -5}, {-10, 0}, {0, 10}, {15, 10}});
  profil->TB_OK->click();
  ASSERT_EQ(Form.GetDocument()->GetRozhrani().GetCount(), 1) << (Log.Texts.empty() ? "" : Log.Texts.front());

  // The slip surface through two points, its ends put onto the terrain.
  Form.ModeButtons[kModeBlokyTvar]->click();
  auto* tvar = dynamic_cast<TSubForm_BlokyTvar*>(Form.CurrentFrame());
  ASSERT_NE(tvar, nullptr);
  const int before = CountColour(Canvas(Form), 0x00FFFF);
  tvar->TB_Nahradit->click();
  TypePoints(tvar->RadaBodu, {{-10, 3}, {10, 7}});
  tvar->TB_OK->click();
  TDiDodiFaze& stage = *Form.GetDocument()->GetAktDiDodiFaze();
  ASSERT_EQ(stage.GetBloky().GetCount(), 1);
  // The surface is drawn in its colour on the canvas.
  EXPECT_GT(CountColour(Canvas(Form), 0x00FFFF), before + 50);

  // The block's parameters as the dialog offers them: unit weight 20, c 10, phi 30.
  Form.ModeButtons[kModeBlokyParam]->click();
  auto* param = dynamic_cast<TSubForm_BlokyParam*>(Form.CurrentFrame());
  ASSERT_NE(param, nullptr);
  param->ExecuteDialog = [](QDialog& D) {
    D.accept();
    return D.result();
  };
  EXPECT_TRUE(param->EditBlock(0));

  // The plane analysis: the closed form of one block (-10, 0)-(10, 10) under the crest (0, 10).
  Form.ModeButtons[kModeVypocet]->click();
  auto* vypocet = dynamic_cast<TSubForm_Vypocet*>(Form.CurrentFrame());
  ASSERT_NE(vypocet, nullptr);
  const double a = std::atan2(10.0, 20.0), l = std::sqrt(500.0), wt = 50 * 20.0;
  const double factor = (10 * l + wt * std::cos(a) * std::tan(std::numbers::pi / 6)) / (wt * std::sin(a));
  const TDiDodiDataVypocet& c = *stage.GetVypocty().GetCase(1);
  ASSERT_EQ(c.Stav, 2) << (Log.Texts.empty() ? "" : Log.Texts.front());
  EXPECT_NEAR(c.StupenBezpecnosti, factor, 1e-9);
  const QString f = QString::fromStdString(FloatToFixedStr(5, 2, factor)).trimmed();

  // The drawing printed with the case's results below it.
  const QString graphic = QString::fromStdString((Dir / "kresba.pdf").string());
  QPrinter& printer = CurrentPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(graphic);
  SetPrintDialogAnswerer([](QDialog&) { return true; });
  Form.GrafickyTiskExecute();
  SetPrintDialogAnswerer(nullptr);
  const QString drawn = PdfText(graphic);
  EXPECT_TRUE(drawn.contains(f)) << f.toStdString() << "\n" << drawn.toStdString();

  // The text output to a PDF.
  const QString pdf = QString::fromStdString((Dir / "vystup.pdf").string());
  int pages = 0;
  Form.OnShowOutput = [&](report::IReportItem* Root) {
    auto report = report::BuildReport(Root);
    pages = report::WriteReportPdf(*report::BodyOf(report.Get()), pdf, nullptr, QStringLiteral("Výstup"));
  };
  Form.TextovyTiskExecute();
  ASSERT_GE(pages, 1);
  const QString text = PdfText(pdf);
  EXPECT_TRUE(text.contains(f)) << f.toStdString() << "\n" << text.toStdString();

  // Saved, reopened and saved again: the same bytes.
  Form.ModeButtons[kModeRozhrani]->click();
  const fs::path file = Dir / "svah.qsk";
  ASSERT_TRUE(Form.SaveToFile(file.string()));
  const std::string saved = ReadAll(file);
  Form.SetDocument(std::make_unique<TDiDodiBase>());
  ASSERT_TRUE(Form.LoadFromFile(file.string()));
  EXPECT_EQ(Form.GetDocument()->GetAktDiDodiFaze()->GetBloky().GetCount(), 1);
  const fs::path again = Dir / "znovu.qsk";
  ASSERT_TRUE(Form.SaveToFile(again.string()));
  EXPECT_EQ(ReadAll(again), saved);
  // Every mode printed, the canvas repainted after each print, and the whole report read with
  // the module's own texts.
  velt::test::ExpectEveryPrintAndTheWholeReport(Form, Dir, "Jorvekmod");
  Ran = true;
}

// On a small screen: the world widened to 0 … 100 m in the interfaces frame, then the terrain
// entered in it, up to a crest 40 m high; the view shows the whole slope, as a fresh fit does.
TEST(DiDodiMainWindow, TheTerrainEnteredInAWorldOfItsOwnRangeIsWholeInTheView) {
  jorvektest::Window w;
  MessageLog log;
  TForm_Main& form = *w.Form;
  form.resize(1024, 768);
  form.ModeButtons[kModeRozhrani]->click();
  auto* profil = dynamic_cast<TSubForm_Profil2D*>(form.CurrentFrame());
  ASSERT_NE(profil, nullptr);
  bool sized = false;
  WhenShown([](QWidget* W) { return dynamic_cast<TQLZ_Dlg_RozmerySveta*>(W) != nullptr; }, [&](QWidget* W) {
    auto* dialog = static_cast<TQLZ_Dlg_RozmerySveta*>(W);
    dialog->FE_MinX->setText(QStringLiteral("0"));
    dialog->FE_MaxX->setText(QStringLiteral("100"));
    sized = true;
    dialog->BB_OK->click();
  });
  profil->TB_Rozsahy->click();
  ASSERT_TRUE(sized);
  velt::test::AfterTheWindowsTicks(form);
  profil->TB_RozhraniAdd->click();
  TypePoints(profil->RadaBodu, {{0, 0}, {50, 40}, {100, 40}});
  profil->TB_OK->click();
  ASSERT_EQ(form.GetDocument()->GetRozhrani().GetCount(), 1) << (log.Texts.empty() ? "" : log.Texts.front());
  velt::test::AfterTheWindowsTicks(form);
  EXPECT_EQ(velt::test::EdgesTheDrawingReaches(form, "jorvek_terrain"), "");
  // And so it stays in the next mode.
  form.ModeButtons[kModeBlokyTvar]->click();
  velt::test::AfterTheWindowsTicks(form);
  EXPECT_EQ(velt::test::EdgesTheDrawingReaches(form, "jorvek_slip_surface"), "");
}

TEST_F(Driver, ARockSlopeIsEnteredAnalysedShownPrintedSavedAndReopened) {
  OrvandStartupInit();
  MessageLog log;
  com::ComPtr<TVeltDiDodi4> driver(new TVeltDiDodi4);
  ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
  auto job = std::make_unique<TDiDodiBase>();
  job->SetWorldRange(-15, 15);
  com::ComPtr<com::IStream> stream = StreamOf(*job);
  bool ran = false;
  WhenShown(Named("Form_Main"), [&](QWidget* W) {
    UseTheWindow(*static_cast<TForm_Main*>(W), dir_, log, ran);
    Click(W, "BB_OK");
  });
  std::int16_t confirmed = 0;
  driver->ExecuteDialog(stream.Get(), &confirmed);
  EXPECT_EQ(confirmed, -1);
  EXPECT_EQ(driver->FinishDialog(), com::S_OK);
  ASSERT_TRUE(ran);
  OrvandStartupExit();
}

// The rich job of the sweeps (data/rich.qsk): a terrain rising to a crest, a polygonal slip surface
// of two blocks with a joint angle and water on the joint and the slip segment, an anchor and a
// strip surcharge, the rock wedge, the slip case and the wedge case computed, and a second stage.
// Built through the document and the window here; VELT_WRITE_RICH_JOB=1 writes it anew.
TEST(DiDodiRichJob, EveryListHoldsAnItemAndTheJobRunsWhole) {
  using namespace jorvektest;
  QTemporaryDir dir;
  jorvektest::Window w;
  CheckRichJob(*w.Form, dir.path().toStdString(), "qsk", fs::path(VELT_TEST_DATA_DIR).parent_path().parent_path() / "data" / "rich.qsk", [&] {
    auto doc = Document(0, 20, {{0, 0}, {10, 10}, {20, 10}});
    TDiDodiFaze& stage = Stage(*doc);
    SetSlipSurface(stage, {{1, 1}, {10, 4}, {19, 10}}, {10});
    TDiDodiBlok& first = Block(stage, 1);
    first.VodaMeziBloky = true;
    first.Fv = 5;
    first.VodaNaSmykovouPlochu = true;
    first.U = 8;
    auto* anchor = new TQLKotva;
    anchor->Pocatek = {6, 6};
    anchor->Sklon = 20;
    anchor->Delka = 8;
    anchor->Sila = 50;
    anchor->VzdalMeziKotvami = 2;
    anchor->Prumer = 32;
    anchor->Modul = 210000;
    stage.GetKotvy().Add(anchor);
    auto* strip = new TQLPritizeni;
    strip->Nazev = "Pás";
    strip->Typ = TQLPritizeni::kPasove;
    strip->PoradniceX = 12;
    strip->Delka = 4;
    strip->Velikost = 20;
    strip->SetNaPovrchu(true);
    stage.GetPritizeni().Add(strip);
    stage.BuildBlocks();
    stage.CalcBlockLoads();
    TDiDodiSkalniBlok& wedge = stage.GetSkalniBlok();
    wedge.A = {100, 220, 60};
    wedge.B = {108, 202, 60};
    wedge.C = {100, 200, 50};
    wedge.D = {92, 202, 60};
    wedge.Gama = 25;
    doc->AddFaze();
    doc->AktFaze = doc->GetFirstFaze();
    w.Form->SetDocument(std::move(doc));
    w.Form->StageChanged();
    w.Form->ModeClick(kModeVypocet);
    QApplication::processEvents();
    w.Form->ModeClick(kModeVypocetSkBlok);
    QApplication::processEvents();
    w.Form->ModeClick(kModeRozhrani);
    QApplication::processEvents();
  });
  TDiDodiFaze& stage = *w.Doc().GetDiDodiFaze(1);
  EXPECT_EQ(stage.GetBloky().GetCount(), 2);
  EXPECT_EQ(SlipCase(stage).Stav, 2);
  EXPECT_EQ(WedgeCase(stage).Stav, 2);
  EXPECT_EQ(w.Doc().GetFazeList().GetCount(), 2);
}

}  // namespace
