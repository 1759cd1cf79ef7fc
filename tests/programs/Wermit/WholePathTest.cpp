// The sheeting-design program as a new user meets it: its driver shows the main window over a new
// profile of one layer; the user adds a sand in the soil dialog, assigns it to the layer on the
// canvas, makes the wall anchored, gives it one anchor, chooses the classical theory, looks at the
// designed wall, fixed at its toe, in the analysis mode, prints the text output and saves the data
// file, reopens it and saves it again. The driver is compiled into this test so that the test can
// reach the window it shows.

#include "ProgramModule.h"
// The module's own load hooks stay out of the test process: only its driver class is used.
#undef VELT_PROGRAM_MODULE
#define VELT_PROGRAM_MODULE(declare) [[maybe_unused]] static void (*const kDeclareModule)() = declare;
#include "WermitModule.cpp"

#include "DialogTestUtil.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "GraphicsTestUtil.h"
#include "JobFileRun.h"
#include "gg_geom.h"
#include "KVApplication.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "ProfilDocs.h"
#include "ProgramTestUtil.h"
#include "WholePathSupport.h"
#include "QLZ_Dlg_1Zemina.h"
#include "QLZ_Prirazeni_1D.h"
#include "QLZ_Zeminy.h"
#include "QL_Kotvy.h"
#include "QL_Pritizeni.h"
#include "QL_Zeminy.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "ReportUi.h"
#include "TLZ_Nastaveni.h"
#include "VGLBuffer.h"
#include "VGLFill.h"
#include "VGLGraph.h"
#include "VGLLines.h"
#include "VGLViewD.h"
#include "WermitTestSupport.h"
#include "Zar1Z_TvarKce.h"
#include "Zar1Z_Vypocet.h"
#include "WindowOutputCheck.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::test;
using namespace velt::wermit;

// A world that keeps the world rectangle of every text it writes.
class TextRectWorld : public TWorld {
 public:
  using TWorld::TWorld;
  void Text(const TWorldPt& P, const std::string& S, bool Hit) override {
    texts.emplace_back(S, NormalizeXYRect(TextRectXY(ResolveWorldPt(P), S)));
    TWorld::Text(P, S, Hit);
  }
  std::vector<std::pair<std::string, TXYRect>> texts;
};

std::unique_ptr<TZar1Base> Profile() {
  auto doc = std::make_unique<TZar1Base>();
  doc->Loaded();
  doc->SetModified(false);
  return doc;
}

// The pixels of a colour in a band of columns.
int Pixels(const QImage& Image, TColor Colour, int From, int To) {
  const QRgb c = qRgb(Colour & 0xFF, (Colour >> 8) & 0xFF, (Colour >> 16) & 0xFF);
  int n = 0;
  for (int y = 0; y < Image.height(); ++y)
    for (int x = From; x < To; ++x) n += Image.pixel(x, y) == c;
  return n;
}

class WholePath : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/velt-wermitpath-XXXXXX";
    dir_ = mkdtemp(pattern);
    setenv("VELT_REGISTRY_DIR", (dir_ / "registry").c_str(), 1);
    SetCommandLineArgs({"Wermit"});
    ASSERT_TRUE(PublishApplicationObject());
    VeltApplication()->SetLanguage("cs");
    texts_ = std::make_unique<wermittest::Texts>();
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
  std::unique_ptr<wermittest::Texts> texts_;
};

template <class Frame>
Frame* ModeFrame(TForm_Main& Form, std::int32_t Mode) {
  Form.ModeButtons[Mode]->click();
  return dynamic_cast<Frame*>(Form.CurrentFrame());
}

void AddSandInTheSoilDialog(TForm_Main& Form) {
  auto* soils = ModeFrame<TSubForm_Zeminy>(Form, kModeZeminy);
  ASSERT_NE(soils, nullptr);
  bool seen = false;
  WhenShown([](QWidget* W) { return dynamic_cast<TQL_Dlg_1_Zemina*>(W) != nullptr; },
            [&](QWidget* W) {
              auto* dialog = static_cast<TQL_Dlg_1_Zemina*>(W);
              seen = true;
              dialog->TE_Nazev->setText(QStringLiteral("Písek"));
              dialog->RB_Nesoudrzna->click();
              Type(dialog->FE_Fi, "30");
              Type(dialog->FE_c, "0");
              Type(dialog->FE_delta, "0");
              Type(dialog->FE_delta_a, "0");
              Type(dialog->FE_delta_p, "0");
              Type(dialog->FE_gama, "20");
              Type(dialog->FE_gama_sat, "20");
              dialog->BB_Pridej->click();
              dialog->BB_Storno->click();
            });
  soils->BB_Pridat->click();
  ASSERT_TRUE(seen);
  ASSERT_EQ(Form.GetDocument()->GetZeminy().GetCount(), 1);
}

void AssignTheSandOnTheCanvas(TForm_Main& Form) {
  auto* assignment = ModeFrame<TSubForm_Prirazeni1D>(Form, kModePrirazeni);
  ASSERT_NE(assignment, nullptr);
  ASSERT_EQ(assignment->SoilButtons.size(), 1u);
  assignment->SoilButtons[0]->click();
  TXYPt band[4];
  ASSERT_TRUE(Form.LayerPrirazeni->Band(0, band));
  ClickCanvas(*Form.SchemaView, TXYPt{(band[0].X + band[1].X) / 2, (band[0].Y + band[2].Y) / 2});
  const TQLRozhrani1D& layer = *Form.GetDocument()->GetAktZar1Faze()->GetRozhrani().GetRozhrani(0);
  ASSERT_NE(layer.Zemina, nullptr);
  EXPECT_EQ(layer.Zemina->Nazev, "Písek");
}

// The whole window as it stands, kept where VELT_SCREENSHOT_DIR names a folder.
void KeepWindow(TForm_Main& Form, const char* Name) {
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) {
    QCoreApplication::processEvents();
    Form.grab().save(QString::fromLocal8Bit(keep) + QLatin1Char('/') + QLatin1String(Name));
  }
}

void AnchorTheWall(TForm_Main& Form) {
  auto* shape = ModeFrame<TSubForm_Zar1_TvarKce>(Form, kModeGeometrie);
  ASSERT_NE(shape, nullptr);
  EXPECT_FALSE(Form.ModeButtons[kModeKotvy]->isEnabled());
  shape->RB_PazenaStena->click();
  ASSERT_TRUE(Form.GetDocument()->GetGeometrie().Kotvena);
  ASSERT_TRUE(Form.ModeButtons[kModeKotvy]->isEnabled());
  // One anchor 1.5 m deep, level, 1 m apart, as the anchor dialog would add it.
  Form.ModeButtons[kModeKotvy]->click();
  ASSERT_EQ(Form.CurrentMode(), kModeKotvy);
  auto* anchor = new TQLKotva;
  anchor->Pocatek = {0, 1.5};
  anchor->Delka = 8;
  anchor->VzdalMeziKotvami = 1;
  std::int32_t index = -1;
  Form.GetDocument()->GetAktZar1Faze()->AddKotva(index, anchor);
  ModeFrame<TSubForm_Zar1_TvarKce>(Form, kModeGeometrie);
  KeepWindow(Form, "wermit_geometrie.png");
  Form.ModeButtons[kModeStanoveniTlaku]->click();
  KeepWindow(Form, "wermit_tlak.png");
  auto* settings = ModeFrame<TSubForm_Nastaveni>(Form, kModeNastaveni);
  ASSERT_NE(settings, nullptr);
  settings->RB_Klasika->click();
  EXPECT_EQ(Form.GetDocument()->GetNastaveni().Metoda, TTLNastaveni::kMetodaKlasicka);
}

struct TSeen {
  bool Ran = false;
};

void UseTheWindow(TForm_Main& Form, const fs::path& Dir, MessageLog& Log, TSeen& Seen) {
  Form.resize(1200, 800);
  QCoreApplication::processEvents();
  AddSandInTheSoilDialog(Form);
  AssignTheSandOnTheCanvas(Form);
  AnchorTheWall(Form);
  ASSERT_TRUE(Log.Texts.empty()) << Log.Texts.front();

  auto* analysis = ModeFrame<TSubForm_Zar1Vypocet>(Form, kModeVypocet);
  ASSERT_TRUE(Log.Texts.empty()) << Log.Texts.front();
  ASSERT_NE(analysis, nullptr);
  const TZar1Posouzeni* variant = analysis->CurrentVariant();
  ASSERT_NE(variant, nullptr);
  EXPECT_TRUE(variant->VetknutaPata);
  ASSERT_FALSE(variant->Chyba);
  EXPECT_FALSE(analysis->LA_ChybaVypoctu->isVisible());
  const TZar1Geometrie& g = Form.GetDocument()->GetGeometrie();
  // Ka gamma h = 40 kPa at the bottom of the 6 m pit, (Kp - Ka) gamma = 53.3 kPa/m: u = 0.75 m.
  EXPECT_NEAR(g.HloubkaNulovehoBodu, 0.75, 1e-3);
  EXPECT_GT(variant->DelkaVetknuti, g.HloubkaNulovehoBodu);
  const TQLKotva& anchor = *Form.GetDocument()->GetAktZar1Faze()->GetKotvy().GetKotva(1);
  // The equivalent beam from the anchor (1.5 m) to the zero point (6.75 m) under the net load: the
  // triangle 0 .. 40 kPa over 6 m (120 kN/m at 4 m) and 40 .. 0 kPa over 0.75 m (15 kN/m at 6.25 m);
  // moments about the zero point give A = (120 * 2.75 + 15 * 0.5) / 5.25 = 64.29 kN per metre and
  // per anchor, 1 m apart and level.
  EXPECT_NEAR(anchor.Sila, 64.29, 0.05);

  // The three columns: the load beside the wall, the moment and the shear, each in its colour.
  const QImage image = Canvas(*Form.GDESchema, *Form.SchemaView);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    image.save(QString::fromLocal8Bit(keep) + QStringLiteral("/wermit_wholepath.png"));
  KeepWindow(Form, "wermit_vypocet.png");
  // Each of the three columns ends in its scale bar with the unit under it, above the drawing's
  // bottom edge.
  {
    velt::test::ImageWorldOf<TextRectWorld> drawn(900, 500);
    drawn.PixelMapping();
    const TXYRect shown = NormalizeXYRect(drawn.world->GetWorldRect());
    for (const std::int32_t item : {1, 2, 3}) Form.LayerVypocet->ItemDraw(drawn.world.get(), item, TXYRect{});
    int units = 0;
    for (const auto& [text, rect] : drawn.world->texts) {
      if (text.empty() || text.front() != '[') continue;
      ++units;
      EXPECT_TRUE(rect.Y1 >= shown.Y1 && rect.Y2 <= shown.Y2)
          << text << " " << rect.Y1 << ".." << rect.Y2 << " in " << shown.Y1 << ".." << shown.Y2;
    }
    EXPECT_EQ(units, 3);
  }
  const TNastaveniZar1_Vypocet& colours = *Form.LayerVypocet->Settings;
  const int third = image.width() / 3;
  for (int c = 0; c < 3; ++c)
    EXPECT_GT(Pixels(image, colours.SpocteneHodnoty, c * third, (c + 1) * third), 20) << "column " << c;
  EXPECT_GT(Pixels(image, colours.Nadpis, 0, image.width()), 0);

  const QString pdf = QString::fromStdString((Dir / "vystup.pdf").string());
  int pages = 0;
  Form.OnShowOutput = [&](report::IReportItem* Root) {
    auto report = report::BuildReport(Root);
    pages = report::WriteReportPdf(*report::BodyOf(report.Get()), pdf, nullptr, QStringLiteral("Výstup"));
  };
  Form.TextovyTiskExecute();
  ASSERT_GE(pages, 1);
  const QString text = PdfText(pdf);
  const QString embedment = QString::fromStdString(velt::FloatToFixedStr(7, 2, variant->DelkaVetknuti));
  const QString force = QString::fromStdString(velt::FloatToFixedStr(3, 2, anchor.Sila)).trimmed();
  EXPECT_TRUE(text.contains(QStringLiteral("Délka vetknutí = ") + embedment)) << embedment.toStdString() << "\n"
                                                                                << text.toStdString();
  EXPECT_TRUE(text.contains(force)) << force.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Písek")));

  const fs::path file = Dir / "jama.qp1";
  ASSERT_TRUE(Form.SaveToFile(file.string()));
  const std::string saved = ReadAll(file);
  Form.SetDocument(std::make_unique<TZar1Base>());
  ASSERT_TRUE(Form.LoadFromFile(file.string()));
  ASSERT_TRUE(Log.Texts.empty()) << Log.Texts.front();
  EXPECT_TRUE(Form.GetDocument()->GetGeometrie().Kotvena);
  EXPECT_EQ(Form.GetDocument()->GetAktZar1Faze()->GetKotvy().GetCount(), 1);
  // Back in the analysis mode, as the file was saved.
  ASSERT_NE(ModeFrame<TSubForm_Zar1Vypocet>(Form, kModeVypocet), nullptr);
  const fs::path again = Dir / "znovu.qp1";
  ASSERT_TRUE(Form.SaveToFile(again.string()));
  EXPECT_EQ(ReadAll(again), saved);
  // Every mode printed, the canvas repainted after each print, and the whole report read with
  // the module's own texts.
  ExpectEveryPrintAndTheWholeReport(Form, Dir, "Wermitmod");
  Seen.Ran = true;
}

TEST_F(WholePath, AnAnchoredWallIsEnteredDesignedShownPrintedSavedAndReopenedThroughTheDriver) {
  MessageLog log;
  TPrintAdministration printing;
  com::ComPtr<TVeltPaz14> driver(new TVeltPaz14);
  ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
  ASSERT_EQ(driver->SetString(2, "Jáma"), com::S_OK);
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

// The rich job of the sweeps (tests/programs/Wermit/data/rich.qp1), made here: an anchored wall of
// 5 m in one sand with one anchor, a strip surcharge, the given pressure diagram, the classical
// theory, and two variants designed, one fixed at the toe and one free (reduced passive pressure).
// Set VELT_RICH_JOB_DIR to a folder to have the job saved there.
std::unique_ptr<TZar1Base> RichJob() {
  auto doc = std::make_unique<TZar1Base>();
  doc->Loaded();
  TZar1Base& d = *doc;
  d.JobName = "Bohatá úloha";
  auto* soil = new TQLZemina;
  soil->Nazev = "Písek";
  soil->fi = 32;
  soil->gama = 19;
  soil->gama_sat = 21;
  soil->ny = 0.3;
  soil->SetNesoudrzna(true);
  std::int32_t index = -1;
  d.SetZemina(index, soil);
  TZar1Faze& stage = *d.GetAktZar1Faze();
  stage.GetRozhrani().GetRozhrani(0)->Zemina = soil;
  d.GetNastaveni().SetMethod(TTLNastaveni::kMetodaKlasicka);
  TZar1Geometrie& g = d.GetGeometrie();
  g.Kotvena = true;
  g.HloubkaJamy = 5;
  g.Gama = 19;
  g.Fi = 32;
  d.GetZadanyTlak().Zadany = true;
  d.DataChanged();
  auto* anchor = new TQLKotva;
  anchor->Pocatek = {0, 1.5};
  anchor->Delka = 8;
  anchor->Sklon = 15;
  anchor->VzdalMeziKotvami = 2;
  index = -1;
  stage.AddKotva(index, anchor);
  auto* strip = new TQLPritizeni;
  strip->Nazev = "Pás";
  strip->Typ = TQLPritizeni::kPasove;
  strip->Velikost = 10;
  strip->PoradniceX = 1;
  strip->Delka = 3;
  strip->SetNaPovrchu(true);
  index = -1;
  stage.AddPritizeni(index, strip);
  for (bool fixed : {true, false}) {
    auto* variant = new TZar1Posouzeni(&stage.GetZar1Posouzeni());
    variant->VetknutaPata = fixed;
    variant->SoucinitelRedukce = fixed ? 1.0 : 0.8;
    stage.GetZar1Posouzeni().Add(variant);
  }
  d.SetModified(false);
  return doc;
}

void UseTheRichJob(TForm_Main& Form, const fs::path& Dir, MessageLog& Log, TSeen& Seen) {
  Form.resize(1200, 800);
  Form.SetDocument(RichJob());
  QCoreApplication::processEvents();
  TZar1Faze& stage = *Form.GetDocument()->GetAktZar1Faze();
  for (std::int32_t i = 1; i <= 2; ++i) stage.ComputeEarthPressure(i);
  auto* analysis = ModeFrame<TSubForm_Zar1Vypocet>(Form, kModeVypocet);
  for (const std::string& text : Log.Texts) ADD_FAILURE() << text;
  ASSERT_NE(analysis, nullptr);
  for (std::int32_t i = 1; i <= 2; ++i) {
    const TZar1Posouzeni& v = *stage.GetZar1Posouzeni().GetPosouzeni(i);
    EXPECT_TRUE(v.Spocteno) << i;
    EXPECT_FALSE(v.Chyba) << i;
    EXPECT_GT(v.GetPrubehM().GetCount(), 2) << i;
  }
  const fs::path job = Dir / "rich.qp1";
  ASSERT_TRUE(Form.SaveToFile(job.string()));
  if (const char* keep = std::getenv("VELT_RICH_JOB_DIR"))
    fs::copy_file(job, fs::path(keep) / "rich.qp1", fs::copy_options::overwrite_existing);
  // The job as the sweeps find it: opened, every mode, printed, saved, reopened, saved alike.
  const std::string stored = ReadAll(fs::path(VELT_SOURCE_DIR) / "tests/programs/Wermit/data/rich.qp1");
  ASSERT_FALSE(stored.empty());
  const TJobRun run = RunJobFile(Form, Dir, "qp1", stored);
  // The run answered the boxes on its way and then stopped answering: the log takes them again.
  SetMessageBoxAnswerer([&Log](const TMessageRequest& R) {
    Log.Texts.push_back(R.text);
    return DefaultMessageResult(R.buttons);
  });
  EXPECT_TRUE(run.Opened);
  EXPECT_EQ(run.Failure, "");
  for (const std::string& text : run.Messages) ADD_FAILURE() << text;
  Seen.Ran = true;
}

TEST_F(WholePath, TheRichJobOfEveryListIsDesignedSavedAndRunsEveryModeAndReopens) {
  MessageLog log;
  TPrintAdministration printing;
  com::ComPtr<TVeltPaz14> driver(new TVeltPaz14);
  ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
  com::ComPtr<com::IStream> stream = TaskStream(*Profile());
  TSeen seen;
  WhenShown(Named("Form_Main"), [&](QWidget* W) {
    UseTheRichJob(*static_cast<TForm_Main*>(W), dir_, log, seen);
    Click(W, "BB_OK");
  });
  std::int16_t changed = 0;
  driver->ExecuteDialog(stream.Get(), &changed);
  EXPECT_EQ(driver->FinishDialog(), com::S_OK);
  ASSERT_TRUE(seen.Ran);
}

}  // namespace
