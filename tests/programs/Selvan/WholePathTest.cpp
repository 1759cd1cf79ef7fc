// The sheeting-check program as a new user meets it: its driver shows the main window over a new
// job; the user has one sand, a wall of two sections, an excavation of 4 m, one anchor and a given
// subgrade modulus, analyses the first stage, adds a second one dug 5 m deep and analyses it,
// looks at the pressures and the deformation beside the wall, prints the text output and saves
// the data file, reopens it and saves it again. The driver is compiled into this test so that the
// test can reach the window it shows.

#include "ProgramModule.h"
// The module's own load hooks stay out of the test process: only its driver class is used.
#undef VELT_PROGRAM_MODULE
#define VELT_PROGRAM_MODULE(declare) [[maybe_unused]] static void (*const kDeclareModule)() = declare;
#include "SelvanModule.cpp"

#include "DialogTestUtil.h"
#include "Dud2Z_Vypocet.h"
#include "GDESchem.h"
#include "GDETools.h"
#include "KVApplication.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "KVNumber.h"
#include "ProfilDocs.h"
#include "ProgramTestUtil.h"
#include "QL_Kotvy.h"
#include "ReportUi.h"
#include "SelvanTestSupport.h"
#include "VGLBuffer.h"
#include "VGLFill.h"
#include "VGLLines.h"
#include "VGLViewD.h"
#include "WholePathSupport.h"
#include "gg_geom.h"
#include "WindowOutputCheck.h"

#include <QApplication>
#include <QImage>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::test;
using namespace velt::selvan;

int Pixels(const QImage& Image, TColor Colour) {
  const QRgb c = qRgb(Colour & 0xFF, (Colour >> 8) & 0xFF, (Colour >> 16) & 0xFF);
  int n = 0;
  for (int y = 0; y < Image.height(); ++y)
    for (int x = 0; x < Image.width(); ++x) n += (Image.pixel(x, y) & 0xFFFFFF) == (c & 0xFFFFFF);
  return n;
}

class WholePath : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/velt-selvanpath-XXXXXX";
    dir_ = mkdtemp(pattern);
    setenv("VELT_REGISTRY_DIR", (dir_ / "registry").c_str(), 1);
    SetCommandLineArgs({"Selvan"});
    ASSERT_TRUE(PublishApplicationObject());
    VeltApplication()->SetLanguage("cs");
    texts_ = std::make_unique<selvantest::CzechTexts>();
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
  std::unique_ptr<selvantest::CzechTexts> texts_;
};

// The job as the input frames leave it: a sand, two concrete sections of 5 m, 0.5 m thick, an
// excavation of 4 m, an anchor 1.5 m deep prestressed with 100 kN, Kh 20 MN/m³ on both sides.
void EnterTheJob(TDud2Base& Doc) {
  auto* soil = new TQLZemina;
  soil->Nazev = "Písek";
  soil->fi = 30;
  soil->gama = soil->gama_sat = 19;
  soil->ny = 0.3;
  soil->Edef = 10;
  soil->delta_a = soil->delta_p = 0;
  soil->SetNesoudrzna(true);
  std::int32_t index = -1;
  Doc.SetZemina(index, soil);
  TDud2Faze& stage = *Doc.GetAktDud2Faze();
  stage.GetRozhrani().GetRozhrani(stage.GetRozhrani().GetBaseIndex())->Zemina = soil;
  Doc.GetNastaveni().SetMethod(TTLNastaveni::kMetodaKlasicka);
  TDud2_Geometrie& wall = Doc.GetGeometrie();
  wall.GetItem(1)->DelkaUseku = 5;
  auto* second = new TDud2_GeometrieUsek;
  second->DelkaUseku = 5;
  wall.Add(second);
  Doc.InvalidateResults();
  stage.GetHloubeni().HloubkaJamy = 4;
  TDud2_ModulKh& kh = stage.GetModulKh();
  kh.Zadat = true;
  for (TQLRadaBodu* row : {kh.KhZa.get(), kh.KhPred.get()}) {
    row->Clear();
    const TBodRady a = MakeBodRady(true, 0, 20), b = MakeBodRady(false, 10, 20);
    row->Add(&a);
    row->Add(&b);
  }
  auto* anchor = new TQLKotva;
  anchor->Pocatek = {0, 1.5};
  anchor->Sila = 100;
  anchor->Delka = 8;
  anchor->Sklon = 15;
  anchor->VzdalMeziKotvami = 1;
  anchor->Modul = 200000;
  anchor->Prumer = 32;
  index = -1;
  stage.AddKotva(index, anchor);
  Doc.InvalidateResults();
}

struct TSeen {
  bool Ran = false;
};

void UseTheWindow(TForm_Main& Form, const fs::path& Dir, MessageLog& Log, TSeen& Seen) {
  Form.resize(1200, 800);
  QCoreApplication::processEvents();
  TDud2Base& doc = *Form.GetDocument();
  EnterTheJob(doc);
  Form.StageChanged();

  // The first stage analysed on entering the analysis mode; its button opens the second.
  Form.ModeButtons[kModeVypocet]->click();
  ASSERT_TRUE(Log.Texts.empty()) << Log.Texts.front();
  ASSERT_EQ(Form.CurrentMode(), kModeVypocet);
  ASSERT_EQ(doc.GetAktDud2Faze()->GetVypocet().Stav, TDud2_Vypocet::kSpocteno);
  Form.TB_Faze_Add->click();
  ASSERT_EQ(doc.GetFazeList().GetCount(), 2);
  ASSERT_EQ(Form.StagePosition(), 2);
  // Deeper in the second stage: not computed until the analysis mode shows it again.
  doc.GetAktDud2Faze()->GetHloubeni().HloubkaJamy = 5;
  doc.GetAktDud2Faze()->NotifyChanged();
  Form.ModeButtons[kModeHloubeni]->click();
  Form.ModeButtons[kModeVypocet]->click();
  auto* frame = dynamic_cast<TSubForm_Vypocet*>(Form.CurrentFrame());
  ASSERT_NE(frame, nullptr);
  const TDud2_Vypocet& v = doc.GetAktDud2Faze()->GetVypocet();
  ASSERT_EQ(v.Stav, TDud2_Vypocet::kSpocteno);

  // The result view beside the canvas: the pressure on the wall and its deformation.
  TNastaveniDud2_Vypocet& colours = *Form.LayerVypocetVystup->Settings;
  colours.BarvaTlak = 0x1020F0;
  colours.BarvaDeformace = 0x20F010;
  Form.LayerVypocetVystup->Invalidate();
  QCoreApplication::processEvents();
  const QImage result = Form.SchemaViewVysledky->grab().toImage();
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) {
    result.save(QString::fromLocal8Bit(keep) + QStringLiteral("/selvan_vysledky.png"));
    Form.grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/selvan_vypocet.png"));
  }
  EXPECT_GT(Pixels(result, colours.BarvaTlak), 10);
  EXPECT_GT(Pixels(result, colours.BarvaDeformace), 10);

  // Printed on white, the captions and scales left at the dark paper's cyan and yellow take the
  // white paper's navy and black (the dotted offsets carried over keep their fixed yellow); the
  // colours the user chose print as chosen, and the screen keeps its own afterwards.
  {
    const QImage page = PrintedPage(Form, Dir);
    ASSERT_FALSE(page.isNull());
    if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
      page.save(QString::fromLocal8Bit(keep) + QStringLiteral("/selvan_tisk_vypocet.png"));
    EXPECT_EQ(PixelsNear(page, 0xFFFF00), 0);
    EXPECT_GT(PixelsNear(page, 0x800000), 0);
    EXPECT_GT(PixelsNear(page, colours.BarvaTlak), 0);
    EXPECT_EQ(colours.BarvaPopisyKonstrukce, 0x00FFFF);
    EXPECT_EQ(colours.BarvaTlak, 0x1020F0);
    EXPECT_EQ(BarvaPozadi, 0x000000);
  }

  // The results keep the zoom toolbar of the input modes, its zoom buttons at hand for the views.
  for (std::int32_t mode : {kModeVnitrStab, kModeVypocet}) {
    SCOPED_TRACE(mode);
    Form.ModeButtons[mode]->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(Form.CurrentMode(), mode);
    EXPECT_TRUE(Form.ToolbarZoomMove->isVisible());
    EXPECT_TRUE(Form.MI_Zobrazeni->isEnabled());
    EXPECT_TRUE(Form.MI_Zobrazeni->isChecked());
  }

  // The text output: the stages' results with the largest moment.
  const QString pdf = QString::fromStdString((Dir / "vystup.pdf").string());
  int pages = 0;
  Form.OnShowOutput = [&](report::IReportItem* Root) {
    auto report = report::BuildReport(Root);
    pages = report::WriteReportPdf(*report::BodyOf(report.Get()), pdf, nullptr, QStringLiteral("Výstup"));
  };
  Form.TextovyTiskExecute();
  ASSERT_GE(pages, 1);
  const QString text = PdfText(pdf);
  EXPECT_TRUE(text.contains(QStringLiteral("Výsledky výpočtu fáze č. 2"))) << text.toStdString();
  const QString moment = QString::fromStdString(FloatToFixedStr(7, 2, v.VysledkyMKP->MaxAbsMoment)).trimmed();
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Maximální moment = +") + QRegularExpression::escape(moment))))
      << moment.toStdString() << "\n" << text.toStdString();
  ASSERT_TRUE(Log.Texts.empty()) << Log.Texts.front();

  const fs::path file = Dir / "jama.qp2";
  ASSERT_TRUE(Form.SaveToFile(file.string()));
  const std::string saved = ReadAll(file);
  Form.SetDocument(std::make_unique<TDud2Base>());
  ASSERT_TRUE(Form.LoadFromFile(file.string()));
  ASSERT_TRUE(Log.Texts.empty()) << Log.Texts.front();
  EXPECT_EQ(Form.GetDocument()->GetFazeList().GetCount(), 2);
  EXPECT_EQ(Form.StageButtons().size(), 2u);
  // Opened in the stage it was saved in, whose first mode is the excavation.
  EXPECT_EQ(Form.StagePosition(), 2);
  EXPECT_EQ(Form.CurrentMode(), kModeHloubeni);
  const fs::path again = Dir / "znovu.qp2";
  ASSERT_TRUE(Form.SaveToFile(again.string()));
  const std::string second = ReadAll(again);
  std::size_t differ = 0;
  while (differ < saved.size() && differ < second.size() && saved[differ] == second[differ]) ++differ;
  EXPECT_EQ(differ, saved.size()) << "the files differ from byte " << differ << " of " << saved.size();
  EXPECT_EQ(second.size(), saved.size());
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) {
    fs::copy_file(file, fs::path(keep) / "jama.qp2", fs::copy_options::overwrite_existing);
    fs::copy_file(again, fs::path(keep) / "znovu.qp2", fs::copy_options::overwrite_existing);
  }
  // Every mode printed, the canvas repainted after each print, and the whole report read with
  // the module's own texts.
  ExpectEveryPrintAndTheWholeReport(Form, Dir, "Selvanmod");
  Seen.Ran = true;
}

TEST_F(WholePath, AnAnchoredWallIsAnalysedInTwoStagesShownPrintedSavedAndReopenedThroughTheDriver) {
  MessageLog log;
  TPrintAdministration printing;
  com::ComPtr<TVeltPaz24> driver(new TVeltPaz24);
  ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
  ASSERT_EQ(driver->SetString(2, "Jáma"), com::S_OK);
  auto job = std::make_unique<TDud2Base>();
  job->Loaded();
  job->SetModified(false);
  com::ComPtr<com::IStream> stream = TaskStream(*job);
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
