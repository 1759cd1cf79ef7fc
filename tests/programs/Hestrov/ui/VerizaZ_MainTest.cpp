// The reinforced-slope main window: the modes that need the terrain or a material, the ".qvz"
// data file with its eight settings chunks saved, reopened and saved again to the same bytes, a
// newer file refused, a whole analysis through the window's analysis mode, and the desktop block
// as a seed of the desktop fuzzer.

#include "HestrovTestSupport.h"

#include "GDEAdmin.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "KVModuleInfo.h"
#include "KVSysUtils.h"
#include "RCEdits.h"
#include "StabZ_KruhovaSmykovaPlocha.h"
#include "StabZ_NastaveniSmykPlocha.h"
#include "VerizaZ_Main.h"
#include "VerizaZ_Verizay.h"
#include "VerizaZ_Vypocet.h"
#include "FileDialogs.h"
#include "ReportUi.h"
#include "WRStream.h"
#include "../../../../tools/fuzz/DesktopFuzz.h"
#include "WholePathSupport.h"
#include "WindowOutputCheck.h"

#include <QApplication>
#include <QLabel>
#include <QKeyEvent>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>

#include "RichJob.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using namespace velt;
using namespace velt::veriza;

std::string ReadBytes(const std::string& Name) {
  std::ifstream in(Name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Messages {
  std::vector<std::string> Texts;
  Messages() {
    SetMessageBoxAnswerer([this](const TMessageRequest& R) {
      Texts.push_back(R.text);
      return DefaultMessageResult(R.buttons);
    });
  }
  ~Messages() { SetMessageBoxAnswerer(nullptr); }
};

struct Window {
  explicit Window(std::unique_ptr<TVerizaBase> Doc = nullptr) {
    SetModuleVersionInfo({"VELT", "Veriza", "VELT Veriza", "1.0.0.0"});
    SetCommandLineArgs({"Hestrov"});
    Form = std::make_unique<TForm_Main>();
    Form->show();
    QApplication::processEvents();
    if (Doc) Form->SetDocument(std::move(Doc));
    QApplication::processEvents();
  }
  ~Window() {
    Form.reset();
    SetCommandLineArgs({});
  }
  template <class Frame>
  Frame* Open(std::int32_t Mode) {
    Form->ModeClick(Mode);
    QApplication::processEvents();
    return dynamic_cast<Frame*>(Form->CurrentFrame());
  }
  hestrovtest::Texts ReportTexts;
  std::unique_ptr<TForm_Main> Form;
};

TEST(VerizaMainWindow, ModesNeedTheTerrainAndTheReinforcementsAMaterial) {
  Window w;
  Messages log;
  TForm_Main& f = *w.Form;
  EXPECT_EQ(f.ModeCount(), kModeCount);
  EXPECT_EQ(f.CurrentMode(), kModeRozhrani);
  EXPECT_FALSE(f.ModeButtons[kModeTuhaTelesa]->isVisibleTo(&f));
  for (const std::int32_t mode : {kModeNasep, kModeZarez, kModePrirazeni, kModeMaterialy, kModeVerizay, kModePritizeni,
                                  kModeVoda, kModeNastaveni, kModeVypocet}) {
    SCOPED_TRACE(mode);
    log.Texts.clear();
    f.ModeClick(mode);
    EXPECT_EQ(f.CurrentMode(), kModeRozhrani);
    ASSERT_EQ(log.Texts.size(), 1u);
    EXPECT_EQ(log.Texts[0], "Není zadáno žádné rozhraní!");
  }
  for (const std::int32_t mode : {kModeDesktop, kModeZeminy, kModeTuhaTelesa, kModeRozhrani}) {
    f.ModeClick(mode);
    EXPECT_EQ(f.CurrentMode(), mode);
  }

  f.SetDocument(hestrovtest::HomogeneousSlope());
  log.Texts.clear();
  f.ModeClick(kModeVerizay);
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts[0], "Není zadán žádný materiál výztuh!\rOpravte zadání!");
  EXPECT_EQ(f.CurrentMode(), kModeRozhrani);
  f.GetDocument()->AddMaterial(hestrovtest::Material(55));
  EXPECT_NE(w.Open<TSubForm_Verizay>(kModeVerizay), nullptr);
  for (const std::int32_t mode : {kModeMaterialy, kModeNastaveni, kModePrirazeni, kModeVoda, kModePritizeni}) {
    f.ModeClick(mode);
    EXPECT_EQ(f.CurrentMode(), mode);
  }
}

// A new job's first view holds the section's limits whole with the numbers of their scale, which
// stand below the limits' foot (z = -15 m of the empty section): the view reaches at least 10 mm
// of the paper below it.
TEST(VerizaMainWindow, ANewJobsFirstViewShowsTheScaleBelowTheSection) {
  Window w;
  TForm_Main& f = *w.Form;
  f.resize(1024, 740);
  for (int i = 0; i < 5; ++i) QApplication::processEvents();
  f.ReinitializeWorld();
  const TWorld* world = f.SchemaView->GetWorld();
  const TXYRect shown = world->GetWorldRect();
  EXPECT_LT(std::min(shown.Y1, shown.Y2), -15.0 - world->MMToWorld(10.0));
  EXPECT_GE(std::max(shown.Y1, shown.Y2), 15.0 - 1e-9);
  EXPECT_LT(std::min(shown.X1, shown.X2), -15.0);
  EXPECT_GT(std::max(shown.X1, shown.X2), 15.0);
}

TEST(VerizaMainWindow, TheDataFileKeepsItsEightChunksAndANewerVersionIsRefused) {
  QTemporaryDir dir;
  auto doc = hestrovtest::ReinforcedSlope();
  Window w(std::move(doc));
  Messages log;
  TForm_Main& f = *w.Form;
  f.LayerVypocet->Settings->BarvaObrysu = 0x123456;
  const std::string first = dir.filePath(QStringLiteral("svah.qvz")).toStdString();
  ASSERT_TRUE(f.SaveToFile(first));
  const std::string bytes = ReadBytes(first);
  // The header's kind 0x10000011 and version 1.
  EXPECT_EQ(bytes.find(std::string("\x11\x00\x00\x10\x01\x00\x00\x00", 8)), 32u);
  std::size_t at = bytes.find("TVerizaBase");
  ASSERT_NE(at, std::string::npos);
  for (const std::string name : {"TNastaveniCommon", "TNastaveniRozhrani_2D", "TNastaveniNasep", "TNastaveniZarez",
                                 "TNastaveniVerizay", "TNastaveniPritizeni", "TNastaveniVoda_2D",
                                 "TNastaveniSmykPlocha"}) {
    const std::size_t next = bytes.find(std::string(1, static_cast<char>(name.size())) + std::string(3, '\0') + name, at);
    ASSERT_NE(next, std::string::npos) << name;
    at = next;
  }
  f.LayerVypocet->Settings->BarvaObrysu = 0;
  f.SetDocument(std::make_unique<TVerizaBase>());
  ASSERT_TRUE(f.LoadFromFile(first));
  EXPECT_EQ(f.LayerVypocet->Settings->BarvaObrysu, 0x123456);
  ASSERT_EQ(f.GetDocument()->GetAktVerizaFaze()->GetVerizay().GetCount(), 1);
  EXPECT_EQ(f.GetDocument()->GetAktVerizaFaze()->GetVerizay().GetVerizaa(0)->Material,
            f.GetDocument()->GetMaterialy().GetItem(0));
  const std::string second = dir.filePath(QStringLiteral("znovu.qvz")).toStdString();
  ASSERT_TRUE(f.SaveToFile(second));
  EXPECT_EQ(ReadBytes(second), bytes);
  ASSERT_TRUE(log.Texts.empty()) << log.Texts.front();

  std::string newer = bytes;
  newer[36] = 2;
  const std::string third = dir.filePath(QStringLiteral("novejsi.qvz")).toStdString();
  std::ofstream(third, std::ios::binary) << newer;
  TVerizaBase* before = f.GetDocument();
  EXPECT_FALSE(f.LoadFromFile(third));
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts[0], "Data novější verze programu " + GetAppTitle() + "!");
  EXPECT_EQ(f.GetDocument(), before);
}

TEST(VerizaMainWindow, TheAnalysisModeComputesCulmannsWedgeAndAFullyAnchoredLayerRaisesIt) {
  hestrovtest::BoundSolver solver(hestrovtest::RealFolder());
  auto doc = hestrovtest::HomogeneousSlope();
  doc->AddMaterial(hestrovtest::Material(55));
  TVerizaDataVypocet& c = hestrovtest::Case(hestrovtest::Stage(*doc));
  c.TypSmPlochy = 1;
  c.SetPolygon(hestrovtest::Row({{10, 0}, {30, 10}}));
  velt::test::TPrintAdministration printing;
  Window w(std::move(doc));
  Messages log;
  auto* frame = w.Open<TSubForm_Vypocet>(kModeVypocet);
  ASSERT_NE(frame, nullptr);
  frame->BB_PocitejClick();
  ASSERT_TRUE(log.Texts.empty()) << log.Texts.front();
  const TVerizaDataVypocet& computed = *frame->Case();
  ASSERT_EQ(computed.Stav, veriza_state::kComputed);
  const double weight = 50 * 20, length = std::hypot(20, 10), alpha = std::atan2(10, 20);
  const double culmann = (10 * length + weight * std::cos(alpha) * std::tan(M_PI / 6)) / (weight * std::sin(alpha));
  EXPECT_NEAR(computed.StupenPolygon, culmann, 0.002);
  // The surface is drawn: the analysis layer has its items while the mode is active.
  EXPECT_EQ(w.Form->LayerVypocet->GetItemCount(), 2);

  // A layer at height 5 across the whole wedge, anchored beyond it, holds the wedge back.
  std::int32_t index = -1;
  TVerizaFaze& stage = *w.Form->GetDocument()->GetAktVerizaFaze();
  stage.AddVerizaa(hestrovtest::Layer(15, 40, 5, w.Form->GetDocument()->GetMaterialy().GetItem(0)), index);
  frame->Refresh();
  frame->BB_PocitejClick();
  ASSERT_EQ(frame->Case()->Stav, veriza_state::kComputed);
  EXPECT_GT(frame->Case()->StupenPolygon, culmann);

  // The text output to a PDF shows the factor.
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("vystup.pdf"));
  int pages = 0;
  w.Form->OnShowOutput = [&](report::IReportItem* Root) {
    auto report = report::BuildReport(Root);
    pages = report::WriteReportPdf(*report::BodyOf(report.Get()), pdf, nullptr, QStringLiteral("Výstup"));
  };
  w.Form->TextovyTiskExecute();
  ASSERT_GE(pages, 1);
  QProcess process;
  process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  ASSERT_TRUE(process.waitForFinished(60000));
  const QString text = QString::fromUtf8(process.readAllStandardOutput());
  const QString factor = QString::number(frame->Case()->StupenPolygon, 'f', 2);
  EXPECT_TRUE(text.contains(factor)) << factor.toStdString() << "\n" << text.toStdString();
  // Every mode printed, the canvas repainted after each print, and the whole report read with the
  // module's own texts.
  velt::test::ExpectEveryPrintAndTheWholeReport(*w.Form, dir.path().toStdString(), "Hestrovmod");

  // A name typed without its extension is saved as ".qvz".
  const std::string typed = dir.filePath(QStringLiteral("svah")).toStdString();
  SetFileDialogAnswerer([&](TFileDialog& D) {
    D.FileName = typed;
    return true;
  });
  w.Form->SaveAsExecute();
  SetFileDialogAnswerer(nullptr);
  EXPECT_TRUE(std::filesystem::exists(typed + ".qvz"));
  EXPECT_FALSE(std::filesystem::exists(typed));
  // The graphic print heads its page with the job's name, as every program does, not with the
  // folders the file lies in: in the analysis mode and in an input mode.
  for (std::int32_t mode : {kModeVypocet, kModeRozhrani}) {
    SCOPED_TRACE(mode);
    w.Form->ModeClick(mode);
    QApplication::processEvents();
    const QString printed = velt::test::PrintedText(*w.Form, dir.path().toStdString());
    EXPECT_TRUE(printed.contains(QStringLiteral("svah.qvz"))) << printed.toStdString();
    EXPECT_FALSE(printed.contains(dir.path())) << printed.toStdString();
  }
}

// "Zadat" for a circle starts the arc entry on the canvas: the status bar says what the three
// clicks are. Typing into the circle's fields, which only show it, says where it is entered.
TEST(VerizaMainWindow, TheCircleEntryAndTheShownCircleTellTheUserWhatToDo) {
  Window w(hestrovtest::HomogeneousSlope());
  Messages log;
  auto* frame = w.Open<TSubForm_Vypocet>(kModeVypocet);
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(frame->Case()->TypSmPlochy, 0);
  ASSERT_EQ(frame->TB_Nahradit->text(), QStringLiteral("Zadat"));
  QStatusBar* bar = w.Form->SB_Main;
  bar->clearMessage();
  frame->TB_Nahradit->click();
  ASSERT_TRUE(frame->TB_Nahradit->isChecked());
  EXPECT_TRUE(bar->currentMessage().contains(QString::fromUtf8("třetí bod oblouku"))) << bar->currentMessage().toStdString();
  frame->TB_Nahradit->click();  // released: the entry ends, and so does its hint
  EXPECT_TRUE(bar->currentMessage().isEmpty()) << bar->currentMessage().toStdString();

  TFloatEdit* radius = frame->Kruh->FE_R;
  const QString shown = radius->text();
  radius->setFocus();
  for (const char c : {'1', '2'}) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (c - '0'), Qt::NoModifier, QString(QLatin1Char(c)));
    QApplication::sendEvent(radius, &press);
  }
  EXPECT_EQ(radius->text(), shown);
  EXPECT_TRUE(bar->currentMessage().contains(QStringLiteral("Editovat"))) << bar->currentMessage().toStdString();
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

// "Zadat" draws the circle with three clicks on the canvas, as the status bar asks: one on the
// face, one on the crest and one below. The circle through (6, 0), (30, 10) and (14, -2) has its
// centre at (13.94, 14.75) and the radius 16.75; it meets the terrain at those two clicks, so the
// angles are those of the two points seen from the centre. A circle clear of the terrain is refused
// with the check's text, and Esc on the canvas ends an entry as a second click on "Zadat" does.
TEST(VerizaMainWindow, ACircleIsDrawnByThreeClicksARefusedOneSaysWhyAndEscEndsTheEntry) {
  Window w(hestrovtest::HomogeneousSlope());
  TForm_Main& f = *w.Form;
  f.resize(1024, 740);
  Messages log;
  auto* frame = w.Open<TSubForm_Vypocet>(kModeVypocet);
  ASSERT_NE(frame, nullptr);
  f.GDEAdmin->ZoomToWindow(f.GDEClient, TXYRect{-5, -10, 45, 25});
  QApplication::processEvents();
  TSchemaView& view = *f.SchemaView;
  auto draw = [&](std::initializer_list<TXYPt> Clicks) {
    frame->TB_Nahradit->click();
    QApplication::processEvents();
    for (const TXYPt p : Clicks) velt::test::ClickCanvas(view, p);
    QApplication::processEvents();
  };

  draw({{6, 0}, {30, 10}, {14, -2}});
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
  const SmPlochaKruh& k = frame->Case()->Kruh;
  const double cx = 13.9375, cz = 14.75, r = std::hypot(6 - cx, 0 - cz);
  const double mm = view.GetWorld()->MMToWorld(1);
  EXPECT_NEAR(k.Stred.X, cx, mm);
  EXPECT_NEAR(k.Stred.Y, cz, mm);
  EXPECT_NEAR(k.R, r, mm);
  const double deg = 180 / M_PI;
  EXPECT_NEAR(k.Alfa1, std::asin((30 - cx) / r) * deg, 1.5);
  EXPECT_NEAR(k.Alfa2, -std::asin((cx - 6) / r) * deg, 1.5);
  EXPECT_FALSE(frame->TB_Nahradit->isChecked());
  EXPECT_EQ(frame->TB_Nahradit->text(), QStringLiteral("Nahradit"));

  // A small circle high above the crest does not reach the terrain: the old circle stays.
  draw({{20, 20}, {24, 20}, {22, 22}});
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts[0], "Zadaná smyková plocha neprotíná svah !");
  EXPECT_NEAR(frame->Case()->Kruh.R, r, mm);
  EXPECT_FALSE(frame->TB_Nahradit->isChecked());

  // Esc after the first click ends the entry: the button is released and the frame may be left.
  draw({{6, 0}});
  ASSERT_TRUE(frame->TB_Nahradit->isChecked());
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : &view, &esc);
  QApplication::processEvents();
  EXPECT_FALSE(frame->TB_Nahradit->isChecked());
  EXPECT_TRUE(frame->BB_Pocitej->isEnabled());
  EXPECT_NE(f.GDEAdmin->GetMode(), 3);
  EXPECT_NEAR(frame->Case()->Kruh.R, r, mm);
  EXPECT_EQ(log.Texts.size(), 1u);
}

// A saved job opened and then its analysis: the analysis frame is taller than the interfaces' and
// leaves the canvas less height, and the view fits the section again into what is left, the crest,
// the limits and the numbers of the scale below them whole inside the canvas; on a small and on a
// large screen.
TEST(VerizaMainWindow, AnOpenedJobsAnalysisShowsTheWholeSectionAndItsScale) {
  QTemporaryDir dir;
  const std::string file = dir.filePath(QStringLiteral("svah.qvz")).toStdString();
  {
    Window w(hestrovtest::HomogeneousSlope());
    ASSERT_TRUE(w.Form->SaveToFile(file));
  }
  for (const QSize size : {QSize(1024, 768), QSize(1500, 950)}) {
    SCOPED_TRACE(size.width());
    Window w;
    TForm_Main& f = *w.Form;
    f.resize(size);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    SetFileDialogAnswerer([&](TFileDialog& D) {
      D.FileName = file;
      return true;
    });
    f.OpenExecute();
    SetFileDialogAnswerer(nullptr);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_EQ(velt::test::EdgesTheDrawingReaches(f, "hestrov_opened"), "");
    const int opened = f.SchemaView->height();
    f.ModeClick(kModeVypocet);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    ASSERT_LT(f.SchemaView->height(), opened) << "the analysis frame is the taller one";
    EXPECT_EQ(velt::test::EdgesTheDrawingReaches(f, "hestrov_analysis"), "");
  }
}

// The window's desktop block (the eight settings chunks of a ".qvz" file) is a seed of the desktop
// fuzzer; run with VELT_WRITE_FUZZ_SEEDS set to write it again after the layout changed.
// On a 1024 x 768 screen every mode keeps its own button in view in the panel of modes, the
// analysis mode too, whose frame takes more of the window's height than the others.
TEST(VerizaMainWindow, EachModesButtonStaysInViewAt1024x768) {
  auto doc = hestrovtest::ReinforcedSlope();
  Window w(std::move(doc));
  Messages log;
  w.Form->resize(1024, 740);
  QApplication::processEvents();
  for (const std::int32_t mode : {kModeRozhrani, kModeZeminy, kModeMaterialy, kModeVerizay, kModeVoda, kModeVypocet}) {
    w.Form->ModeClick(mode);
    QApplication::processEvents();
    ASSERT_EQ(w.Form->CurrentMode(), mode) << (log.Texts.empty() ? "" : log.Texts.front());
    QToolButton* button = w.Form->ModeButtons.at(static_cast<std::size_t>(mode));
    ASSERT_NE(button, nullptr);
    QWidget* viewport = button->parentWidget()->parentWidget();
    const QRect shown(button->mapTo(viewport, QPoint(0, 0)), button->size());
    EXPECT_TRUE(viewport->rect().contains(shown)) << mode << ": " << shown.y() << ".." << shown.bottom() << " in 0.."
                                                  << viewport->height();
  }
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    w.Form->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/hestrov_vypocet_1024.png"));
}

TEST(VerizaMainWindow, TheDesktopBlockIsASeedOfTheDesktopFuzzer) {
  Window w;
  TMemoryStream block;
  w.Form->Desktop->Store(block);
  const auto* p = static_cast<const char*>(block.Memory());
  const std::string bytes(p, p + block.GetSize());
  const std::filesystem::path seed =
      (std::filesystem::path(VELT_TEST_DATA_DIR) / "../../../../geotech/frames/data/fuzz-desktop/reinforced-slope")
          .lexically_normal();
  if (std::getenv("VELT_WRITE_FUZZ_SEEDS")) {
    std::ofstream out(seed, std::ios::binary);
    out << bytes;
  }
  EXPECT_EQ(ReadBytes(seed.string()), bytes);
  velt::fuzz::DesktopInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// The rich job of the sweeps (data/rich.qvz): a clay over a sand and a rigid body under them, a
// reinforcement material and two layers of it, a strip surcharge, a water table, the limit-state
// settings, a circular case and a polygonal one computed by the solver, and a second stage. Built
// through the document here and saved by the window; VELT_WRITE_RICH_JOB=1 writes it anew.
TEST(VerizaRichJob, EveryListHoldsAnItemAndTheJobRunsWhole) {
  using namespace hestrovtest;
  BoundSolver solver(RealFolder());
  QTemporaryDir dir;
  velt::test::TPrintAdministration printing;
  Window w;
  velt::test::CheckRichJob(
      *w.Form, dir.path().toStdString(), "qvz",
      std::filesystem::path(VELT_TEST_DATA_DIR).parent_path().parent_path() / "data" / "rich.qvz", [&] {
        TQLZemina* clay = Soil(22, 12, 19, 20);
        clay->Nazev = "Jíl";
        TQLZemina* sand = Soil(32, 0, 18, 20);
        sand->Nazev = "Písek";
        TQLZemina* rock = Soil(0, 0, 24, 24);
        rock->Nazev = "Skála";
        rock->SetTuheTeleso(true);
        auto doc = Document(0, 40, {{{0, 0}, {10, 0}, {20, 10}, {40, 10}}, {{0, -4}, {40, -2}}, {{0, -9}, {40, -9}}},
                            {clay, sand, rock});
        doc->AddMaterial(Material(55));
        doc->GetMaterialy().GetItem(0)->Nazev = "Mříž";
        doc->GetNastaveni().SetMethod(TVerizaNastaveni::kLimitStates);
        TVerizaFaze& stage = Stage(*doc);
        std::int32_t index = -1;
        stage.AddVerizaa(Layer(14, 30, 4, doc->GetMaterialy().GetItem(0)), index);
        stage.AddVerizaa(Layer(17, 33, 7, doc->GetMaterialy().GetItem(0)), index);
        auto* strip = new TQLPritizeni;
        strip->Nazev = "Pás";
        strip->Typ = TQLPritizeni::kPasove;
        strip->Velikost = 15;
        strip->PoradniceX = 26;
        strip->Delka = 4;
        strip->SetNaPovrchu(true);
        stage.GetPritizeni().Add(strip);
        TQLVoda2D& water = stage.GetVoda();
        water.TypVody = 1;
        water.HPV = Row({{0, -3}, {40, 5}});
        TVerizaDataVypocet& circle = Case(stage);
        circle.TypSmPlochy = 0;
        circle.Kruh.Stred = {8, 25};
        circle.Kruh.R = 26;
        std::string message;
        velt::stab::SlipCircleTerrainAngles(circle.Kruh.Stred, *stage.GetRozhrani().GetItem(0), 26, circle.Kruh.Alfa1,
                                            circle.Kruh.Alfa2, message);
        TVerizaDataVypocetList& cases = stage.GetVypocty();
        auto* polygon = new TVerizaDataVypocet;
        polygon->TypSmPlochy = 1;
        polygon->SetPolygon(Row({{8, 0}, {18, -2}, {34, 10}}));
        cases.Add(polygon);
        doc->AddFaze();
        doc->AktFaze = &stage;
        w.Form->SetDocument(std::move(doc));
        QApplication::processEvents();
        auto* frame = w.Open<TSubForm_Vypocet>(kModeVypocet);
        ASSERT_NE(frame, nullptr);
        velt::test::TMessageCollector shown;
        for (int tab = 0; tab < 2; ++tab) {
          frame->TC_Vypocet->setCurrentIndex(tab);
          QApplication::processEvents();
          frame->BB_PocitejClick();
          EXPECT_EQ(frame->Case()->Stav, veriza_state::kComputed) << tab;
        }
        for (const std::string& t : shown.Texts) ADD_FAILURE() << t;
        w.Form->ModeClick(kModeRozhrani);
        QApplication::processEvents();
      });
  TVerizaFaze& stage = *w.Form->GetDocument()->GetVerizaFaze(1);
  for (std::int32_t i = 1; i <= 2; ++i) EXPECT_EQ(Case(stage, i).Stav, veriza_state::kComputed) << i;
  EXPECT_EQ(stage.GetVerizay().GetCount(), 2);
}

}  // namespace

namespace {

// An internal error while the analysis frame is being made (a case of a slip-surface kind no
// frame knows, as no reader lets in) reaches the user as the mode's error; the frame goes with it,
// unlinked from its layer: another mode, the analysis once more and closing the window stay clean
// under the sanitizers.
TEST(VerizaMainWindow, AnInternalErrorInTheAnalysisLeavesNoFrameBehind) {
  auto w = std::make_unique<Window>(hestrovtest::HomogeneousSlope());
  Messages log;
  TVerizaDataVypocet& c = hestrovtest::Case(*w->Form->GetDocument()->GetAktVerizaFaze());
  c.TypSmPlochy = 7;
  const auto frames = [&] { return w->Form->findChildren<TSubForm_Vypocet*>().size(); };
  EXPECT_ANY_THROW(w->Form->ModeClick(kModeVypocet));
  EXPECT_EQ(frames(), 0u);
  EXPECT_EQ(w->Form->LayerVypocet->Frame, nullptr);
  c.TypSmPlochy = 0;
  ASSERT_NE(w->Open<TSubForm_Vypocet>(kModeVypocet), nullptr);
  EXPECT_EQ(frames(), 1u);
  w.reset();
}

}  // namespace
