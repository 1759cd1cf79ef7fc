// The bridge-abutment window: every mode with its frame and layers, the input check before the
// verification, the country switch of the materials, the plan hidden by the verification and the
// design, the views the print and the copy take, old data through a stand-in converter, and the
// whole path through the driver as a new user meets it.

#include "ConvertedFileFixture.h"
#include "YseltTestSupport.h"

#include "DialogTestUtil.h"
#include "ProgramTestUtil.h"
#include "ProgramModule.h"
// The module's own load hooks stay out of the test process: only its driver class is used.
#undef VELT_PROGRAM_MODULE
#define VELT_PROGRAM_MODULE(declare) [[maybe_unused]] static void (*const kDeclareModule)() = declare;
#include "YseltModule.cpp"

#include "KVModuleInfo.h"
#include "QLZ_Material.h"
#include "QLZ_Vypocet_Base.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "QLZ_Profil_1D.h"
#include "TLZ_Nastaveni.h"
#include "TLZ_Riruz.h"
#include "Viziv_Proc.h"
#include "Viziv_StupneZakl.h"
#include "QLZ_NastaveniKresby.h"
#include "TL_SpoctenaSila.h"
#include "VizivZ_Dimenzace.h"
#include "VizivZ_Geometrie.h"
#include "VizivZ_Kridla.h"
#include "VizivZ_Main.h"
#include "VizivZ_Material.h"
#include "VizivZ_Posouzeni.h"
#include "VizivZ_StupneZakl.h"
#include "VizivZ_Zatizeni.h"
#include "WallWindowTestSupport.h"
#include "RichJob.h"
#include "GDEAdmin.h"
#include "WindowOutputCheck.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QRegularExpression>
#include <QLabel>
#include <QRadioButton>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace velt;
using namespace velt::walls;
using velt::viziv::TForm_Main;
using walltest::MessageLog;
namespace viziv = velt::viziv;

QString Q(const char* Text) { return QString::fromUtf8(Text); }

// The window over a document of one dry sand (or a new one), classical theory.
struct Window {
  explicit Window(bool Sand = true) {
    SetModuleVersionInfo({"VELT", "Vozav", "VELT Vozav", "1.0.0.0"});
    SetCommandLineArgs({"Yselt"});
    Form = std::make_unique<TForm_Main>();
    Form->resize(1200, 800);
    Form->show();
    QApplication::processEvents();
    if (Sand) {
      yselttest::Document d;
      Form->SetDocument(walltest::Reread(d.doc));
    }
    velt::SetReportTextLookup(yselttest::CzechText);
  }
  ~Window() {
    Form.reset();
    SetCommandLineArgs({});
  }
  TVizivBase& Doc() { return *Form->GetDocument(); }
  QWidget* Open(std::int32_t Mode) {
    Form->ModeButtons[Mode]->click();
    QApplication::processEvents();
    return Form->CurrentFrame();
  }
  yselttest::CzechTexts texts;
  std::unique_ptr<TForm_Main> Form;
};

// The user clicks into the edit, types Text over what it holds and presses Tab.
void TypeKeys(TCustomTextEdit* Edit, const char* Text) {
  QTest::mouseClick(Edit, Qt::LeftButton);
  Edit->selectAll();
  QTest::keyClicks(Edit, Text);
  QTest::keyClick(Edit, Qt::Key_Tab);
  QApplication::processEvents();
}

TEST(VizivGeometryFrame, AToeLongerThanAnyAbutmentIsRefused) {
  Window w;
  MessageLog log;
  w.Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.Form.get(), 60000));
  auto* f = dynamic_cast<TSubForm_Viziv_Geometrie*>(w.Open(kModeGeometrie));
  ASSERT_NE(f, nullptr);
  const double k4 = w.Doc().GetGeometrie().Rez.k4;
  TFloatEdit* edit = f->Edits[3];
  ASSERT_EQ(edit->objectName(), "FE_k4");
  TypeKeys(edit, "1e90");
  EXPECT_EQ(log.Texts, std::vector<std::string>{"k4: Hodnota musí být v rozsahu <0.00, 1000.00>."});
  EXPECT_EQ(w.Doc().GetGeometrie().Rez.k4, k4);
  log.Texts.clear();
  TypeKeys(edit, "1.5");
  EXPECT_TRUE(log.Texts.empty());
  EXPECT_DOUBLE_EQ(w.Doc().GetGeometrie().Rez.k4, 1.5);
}

// The bar count typed with a letter is refused as a whole, naming the field, as its range refuses
// too few bars: "1e90" is no count of 190 bars.
TEST(VizivDesignFrame, ABarCountTypedWithALetterIsRefusedNotReadWithoutIt) {
  Window w;
  MessageLog log;
  w.Form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.Form.get(), 60000));
  auto* f = dynamic_cast<TSubForm_Viziv_Dimenzace*>(w.Open(kModeDimenzace));
  ASSERT_NE(f, nullptr) << (log.Texts.empty() ? "" : log.Texts[0]);
  ASSERT_TRUE(f->IE_PocetVlozek->isEnabled());
  const TVizivDimenzace& r = *w.Doc().GetAktVizivFaze()->GetDimenzace().GetDimenzace(1);
  const std::int32_t bars = r.PocetVlozek;
  const std::string range = "Počet vlož.: Hodnota musí být v rozsahu <2, 100000>.";
  const std::string number = "Počet vlož.: Je očekáváno číslo. Hodnota musí být v rozsahu <2, 100000>.";
  const std::pair<const char*, const std::string*> refused[] = {
      {"-1", &range}, {"0", &range}, {"100001", &range}, {"1e90", &number}, {"12x", &number}};
  for (const auto& [typed, message] : refused) {
    log.Texts.clear();
    TypeKeys(f->IE_PocetVlozek, typed);
    EXPECT_EQ(log.Texts, std::vector<std::string>{*message}) << typed;
    EXPECT_EQ(r.PocetVlozek, bars) << typed;
    EXPECT_EQ(f->IE_PocetVlozek->Value(), bars) << typed;
  }
  log.Texts.clear();
  TypeKeys(f->IE_PocetVlozek, "100000");
  EXPECT_TRUE(log.Texts.empty()) << log.Texts[0];
  EXPECT_EQ(r.PocetVlozek, 100000);
}

TEST(VizivMainWindow, EveryModeBringsItsFrameAndTheResultModesHideThePlan) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  const std::pair<std::int32_t, const char*> frames[] = {
      {kModeDesktop, "TSubForm_NastaveniKresby"},
      {kModeProfil, "TSubForm_Profil1D"},
      {kModeZeminy, "TSubForm_Zeminy"},
      {kModePrirazeni, "TSubForm_Prirazeni1D"},
      {kModeGeometrie, "TSubForm_Viziv_Geometrie"},
      {viziv::kModeKridla, "TSubForm_Viziv_Kridla"},
      {viziv::kModeStupneZakl, "TSubForm_Viziv_StupneZakl"},
      {viziv::kModeZatizeni, "TSubForm_Viziv_Zatizeni"},
      {kModeMaterial, "TSubForm_Viziv_Material"},
      {kModeRiruz, "TSubForm_Riruz"},
      {kModeVoda, "TSubForm_Voda"},
      {kModePritizeni, "TSubForm_Pritizeni"},
      {kModeOdporNaLici, "TSubForm_OdporNaLici"},
      {kModeZadaneSily, "TSubForm_ZadaneSily"},
      {kModeNastaveni, "TSubForm_Nastaveni"},
      {kModePosouzeni, "TSubForm_Viziv_Posouzeni"},
      {kModeDimenzace, "TSubForm_Viziv_Dimenzace"},
  };
  yselttest::Country home(kVizivCzechCountry);
  for (const auto& [mode, name] : frames) {
    f.ModeButtons[mode]->click();
    QApplication::processEvents();
    ASSERT_EQ(f.CurrentMode(), mode) << name << (log.Texts.empty() ? "" : ": " + log.Texts[0]);
    ASSERT_NE(f.CurrentFrame(), nullptr);
    EXPECT_TRUE(f.CurrentFrame()->inherits(name)) << f.CurrentFrame()->metaObject()->className() << " for " << name;
    const bool result = mode == kModePosouzeni || mode == kModeDimenzace;
    EXPECT_EQ(f.SchemaViewPudorys->isVisible(), !result) << name;
    EXPECT_EQ(f.OutputViews().size(), result ? 1u : 2u) << name;
    EXPECT_EQ(f.LayerPosouzeni->GetVisible(), mode == kModePosouzeni) << name;
    EXPECT_EQ(f.LayerDimenzace->GetVisible(), mode == kModeDimenzace) << name;
    EXPECT_EQ(f.LayerGeometrieRez->ResultsShown, result) << name;
    EXPECT_EQ(f.LayerGeometrieRez->Stupne,
              mode != kModeGeometrie && mode != viziv::kModeKridla && mode != kModeDimenzace) << name;
  }
  EXPECT_EQ(f.OutputViews().front(), f.SchemaView);
  // No hand-over to the slope-stability program.
  EXPECT_EQ(f.TB_Stabilita, nullptr);
  // Leaving the design cleared its forces and gave the other modes the plain outline.
  f.ModeButtons[kModeGeometrie]->click();
  EXPECT_FALSE(f.LayerDimenzace->Forces);
  EXPECT_EQ(w.Doc().GetAktVizivFaze()->GetKonstrukce().GetObrys().GetCount(), 13);
  EXPECT_TRUE(f.LayerGeometrieRez->Active());
  EXPECT_TRUE(f.LayerGeometriePudorys->Active());
  EXPECT_TRUE(log.Texts.empty()) << log.Texts[0];
}

TEST(VizivMainWindow, EnteringAndLeavingTheResultModesLeavesNothingOfTheFormerDrawings) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  // From the two drawings side by side, the plan the active one, into the verification and the
  // design, where the section fills the canvas alone, and back.
  for (const std::int32_t mode : std::vector<std::int32_t>{kModeGeometrie, kModePosouzeni, kModeDimenzace,
                                                           velt::viziv::kModeKridla, kModePosouzeni, kModeGeometrie}) {
    if (mode == kModePosouzeni) f.SetActiveView(false);
    f.ModeButtons[mode]->click();
    EXPECT_EQ(velt::test::PixelsLeftBehind(f), 0) << f.CurrentFrame()->objectName().toStdString();
    if (f.SchemaViewPudorys->isVisible()) {
      QApplication::processEvents();
      const QImage shown = f.SchemaViewPudorys->grab().toImage();
      f.GDEClientPudorys->InvalidateAll();
      f.GDEClientPudorys->Update();
      QApplication::processEvents();
      EXPECT_TRUE(shown == f.SchemaViewPudorys->grab().toImage()) << "plan, mode " << mode;
    }
  }
  EXPECT_TRUE(log.Texts.empty()) << log.Texts[0];
}

// Where a view draws the world points: their pixel box.
QRect PixelBox(TSchemaView& View, const std::vector<TXYPt>& Points) {
  QRect box;
  for (const TXYPt& p : Points) {
    const TPoint q = View.GetWorld()->WorldToPixel(p);
    box |= QRect(q.X, q.Y, 1, 1);
  }
  return box;
}

// Each drawing fits the view it is shown in once the mode has laid the views out: the section in
// the verification, which hides the plan, stands whole within a border, and the plan, shown again
// by the geometry, fills its view instead of shrinking to the labels of its dimensions.
TEST(VizivMainWindow, TheDrawingsFitTheirViewsAsTheModesLayThemOut) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  f.ModeButtons[kModeGeometrie]->click();
  f.ModeButtons[kModePosouzeni]->click();
  QApplication::processEvents();
  ASSERT_EQ(f.CurrentMode(), kModePosouzeni) << (log.Texts.empty() ? "" : log.Texts[0]);
  const TXYPtList& outline = w.Doc().GetAktVizivFaze()->GetKonstrukce().GetObrys();
  std::vector<TXYPt> points;
  for (std::int32_t i = outline.GetBaseIndex(); i <= outline.GetLastIndex(); ++i) points.push_back(outline.GetPoint(i));
  const QRect section = PixelBox(*f.SchemaView, points);
  const QRect inside = f.SchemaView->Viewer()->rect().adjusted(5, 5, -5, -5);
  EXPECT_TRUE(inside.contains(section)) << section.top() << ".." << section.bottom() << " in " << inside.top() << ".."
                                        << inside.bottom();

  f.ModeButtons[kModeGeometrie]->click();
  QApplication::processEvents();
  ASSERT_TRUE(f.SchemaViewPudorys->isVisible());
  const TVizivPlanRect footing = VizivPlan(w.Doc().GetGeometrie()).Footing;
  const QRect plan = PixelBox(*f.SchemaViewPudorys, {{footing.X1, footing.Y1}, {footing.X2, footing.Y2}});
  const QRect view = f.SchemaViewPudorys->Viewer()->rect();
  EXPECT_TRUE(view.contains(plan));
  EXPECT_TRUE(plan.width() * 2 > view.width() || plan.height() * 2 > view.height())
      << plan.width() << " x " << plan.height() << " in " << view.width() << " x " << view.height();
  EXPECT_TRUE(log.Texts.empty()) << log.Texts[0];
}

// On a screen of 1024 x 768 the section of the new abutment is drawn small: its dimensions, each
// at its own edge of the outline, still read each on its own, as do the plan's.
TEST(VizivMainWindow, TheDimensionsOfTheSmallSectionStandClearOfEachOther) {
  Window w(false);
  MessageLog log;
  TForm_Main& f = *w.Form;
  f.resize(1024, 740);
  f.ModeButtons[kModeGeometrie]->click();
  velt::test::AfterTheWindowsTicks(f);
  const std::vector<velt::test::TDrawnText> section = velt::test::TextsDrawn(f, *f.SchemaView);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    velt::test::RepaintedCanvas(f).save(QString::fromLocal8Bit(keep) + Q("/yselt_geometrie_1024.png"));
  int lengths = 0;
  for (const velt::test::TDrawnText& t : section) lengths += QRegularExpression(Q("^\\d+\\.\\d\\d$")).match(QString::fromStdString(t.Text)).hasMatch();
  // k1 to k8 and the three overall dimensions of the first type at least.
  EXPECT_GE(lengths, 11);
  EXPECT_EQ(velt::test::TextsOverEachOther(section), "");
  EXPECT_EQ(velt::test::TextsOverEachOther(velt::test::TextsDrawn(f, *f.SchemaViewPudorys)), "");
  EXPECT_TRUE(log.Texts.empty()) << log.Texts[0];
}

TEST(VizivMainWindow, EachViewShowsTheLayersOfItsDrawing) {
  Window w;
  TForm_Main& f = *w.Form;
  f.ModeButtons[kModeGeometrie]->click();
  EXPECT_TRUE(f.LayerShown(true, f.LayerGeometrieRez));
  EXPECT_FALSE(f.LayerShown(true, f.LayerGeometriePudorys));
  EXPECT_FALSE(f.LayerShown(true, f.LayerProfil));
  EXPECT_TRUE(f.LayerShown(false, f.LayerGeometriePudorys));
  EXPECT_FALSE(f.LayerShown(false, f.LayerRiruz));
  f.ModeButtons[kModeRiruz]->click();
  EXPECT_TRUE(f.LayerShown(true, f.LayerRiruz));
  EXPECT_TRUE(f.LayerShown(true, f.LayerKridlaRez));
  EXPECT_FALSE(f.LayerShown(false, f.LayerRiruz));
  EXPECT_TRUE(f.LayerShown(false, f.LayerKridlaPudorys));
  f.ModeButtons[kModePosouzeni]->click();
  EXPECT_TRUE(f.LayerShown(true, f.LayerStupneRez));
  EXPECT_TRUE(f.LayerShown(true, f.LayerPosouzeni));
  EXPECT_FALSE(f.LayerShown(true, f.LayerDimenzace));
  EXPECT_FALSE(f.LayerShown(false, f.LayerGeometriePudorys));
  f.ModeButtons[kModeDimenzace]->click();
  EXPECT_FALSE(f.LayerShown(true, f.LayerStupneRez));
  EXPECT_TRUE(f.LayerShown(true, f.LayerDimenzace));
  // A click on the plan moves the focus frame there.
  f.SetActiveView(false);
  EXPECT_FALSE(f.LayerMainRez->ActiveView);
  EXPECT_TRUE(f.LayerMainPudorys->ActiveView);
}

// The picture copy holds both views side by side (160 mm wide, as high as the views' proportions
// make it), and the section alone in the verification and the design.
TEST(VizivMainWindow, ThePictureCopyHoldsBothViewsExceptInTheResultModes) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  QApplication::processEvents();
  const auto height = [&] {
    QGuiApplication::clipboard()->clear();
    f.CopyImageExecute();
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    const QString svg = mime ? QString::fromUtf8(mime->data(QStringLiteral("image/svg+xml"))) : QString();
    static const QRegularExpression size(QStringLiteral(R"re(<svg[^>]*\swidth="([^"]*)"[^>]*\sheight="([^"]*)")re"));
    const QRegularExpressionMatch m = size.match(svg);
    EXPECT_NEAR(m.captured(1).chopped(2).toDouble(), 160, 0.02);
    return m.captured(2).chopped(2).toDouble();
  };
  EXPECT_NEAR(height(), 160.0 * f.SchemaView->height() / (f.SchemaView->width() + f.SchemaViewPudorys->width()), 0.5);
  for (const std::int32_t mode : {kModePosouzeni, kModeDimenzace}) {
    w.Open(mode);
    ASSERT_EQ(f.CurrentMode(), mode);
    QApplication::processEvents();
    EXPECT_NEAR(height(), 160.0 * f.SchemaView->height() / f.SchemaView->width(), 0.5) << mode;
  }
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

TEST(VizivMainWindow, MaterialOpensTheProgramsFrameOnlyInTheHomeCountry) {
  Window w;
  {
    yselttest::Country home(kVizivCzechCountry);
    EXPECT_TRUE(w.Open(kModeMaterial)->inherits("TSubForm_Viziv_Material"));
    EXPECT_TRUE(w.Form->LayerMaterial->Active());
    w.Open(kModeProfil);
  }
  yselttest::Country other(1);
  QWidget* frame = w.Open(kModeMaterial);
  EXPECT_TRUE(frame->inherits("TSubForm_Material"));
  EXPECT_FALSE(frame->inherits("TSubForm_Viziv_Material"));
  EXPECT_FALSE(w.Form->LayerMaterial->Active());
}

TEST(VizivMainWindow, VerificationWithFailingInputShowsTheChecksTextAndStays) {
  Window w(false);
  MessageLog log;
  ASSERT_EQ(w.Form->CurrentMode(), kModeProfil);
  w.Form->ModeButtons[kModePosouzeni]->click();
  ASSERT_EQ(log.Texts.size(), 1u);
  std::string expected;
  w.Doc().CheckData(expected);
  EXPECT_FALSE(expected.empty());
  EXPECT_EQ(log.Texts[0], expected);
  EXPECT_EQ(w.Form->CurrentMode(), kModeProfil);
  EXPECT_TRUE(w.Form->SchemaViewPudorys->isVisible());
}

Bytes Section52() {
  Bytes b;
  b.i32(2);
  // k1..k4, the older k5, k6..k11, s1, unused, bearing position and height
  for (double v : {7.0, 0.4, 1.0, 2.0, 3.0, 2.0, 1.5, 0.8, 1.0, 1.5, 1.0, 0.0, 9.0, 0.25, 0.6}) convtest::ext(b, v);
  return b;
}

TEST(VizivMainWindow, OldDataComeThroughTheConverterIntoAQopDocument) {
  QTemporaryDir dir;
  const fs::path root = dir.path().toStdString();
  const fs::path tmp = root / "tmp";
  const fs::path folder = root / "konvertory";
  walltest::ScopedConvertFolder convert(root, folder);
  MessageLog log;
  Window w(false);
  TVizivBase* before = w.Form->GetDocument();
  const fs::path old = root / "opera.q14";
  std::ofstream(old) << "old";
  w.Form->OpenAnyFile(old.string());
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts[0].rfind("Import dat: Nebyl nalezen konvertor dat DOS->Windows", 0), 0u) << log.Texts[0];
  EXPECT_NE(log.Texts[0].find("YseltDos"), std::string::npos);
  EXPECT_EQ(w.Form->GetDocument(), before);

  convtest::ConvertedFile file;
  file.count = 64;
  Bytes header;
  header.i32(0).i16(0).i32(0).i32(0).i32(7);
  Bytes loads;
  for (double v : {6.0, 1.5, 24.0, 800.0, 1.35, 200.0, 1.4, 150.0, 1.3, 40.0, 60.0, 1.2, 15.0, 0.3}) convtest::ext(loads, v);
  Bytes materials;
  const std::uint16_t grade = 160, steel = 1;
  materials.raw(&grade, 2).raw(&steel, 2);
  file.entry(2, header).entry(52, Section52()).entry(53, loads).entry(54, materials);
  const std::string converted = file.write(root / "prevedeny.dat");
  const fs::path script = folder / "YseltDos";
  std::ofstream(script) << "#!/bin/sh\nread source\nread target\ncp '" << converted
                        << "' \"$target\"\necho 'DOSEXITCODE: 0'\n";
  fs::permissions(script, fs::perms::owner_all);
  log.Texts.clear();
  w.Form->OpenAnyFile(old.string());
  ASSERT_TRUE(log.Texts.empty()) << log.Texts[0];
  ASSERT_NE(w.Form->GetDocument(), before);
  EXPECT_EQ(w.Form->GetFileName(), (root / "opera.qop").string());
  const TVizivRez& r = w.Doc().GetGeometrie().Rez;
  EXPECT_EQ(r.TypOpery, 2);
  EXPECT_NEAR(r.k5, 1.2, 1e-12);  // the older 3.0 less k3 1.0 and k8 0.8
  EXPECT_EQ(w.Doc().GetGeometrie().SirkaOpery, 6.0);
  EXPECT_EQ(w.Doc().GetAktVizivFaze()->GetKonstrukce().GetObrys().GetCount(), 13);
  EXPECT_EQ(std::distance(fs::directory_iterator(tmp), fs::directory_iterator()), 0);
}

// --- The whole path ---------------------------------------------------------------------------------

// A force of the stage's computed forces whose vertical component is Fz (to 0.05 kN/m).
bool HasVerticalForce(const TVizivFaze& Stage, double Fz) {
  const TTLSpoctenaSilaList& forces = Stage.GetSpocteneSily();
  for (std::int32_t i = forces.GetBaseIndex(); i <= forces.GetLastIndex(); ++i)
    if (std::fabs(std::fabs(forces.GetSila(i)->Fz) - Fz) < 0.05) return true;
  return false;
}

// A new user's abutment: the sand of the soil dialog (phi 30, c 0, gamma 18, delta 0) assigned to
// the one layer, the default abutment under the permanent reaction 500 kN over its 5 m (100 kN/m),
// then the hand-worked shape of the engine's checks: a 0.8 x 1.5 ballast wall on a 1.8 x 8.0 stem
// and footing without wings, W = 390 kN/m, resisting moment 366 kNm/m about the toe, Ea = 18 x
// 9.5^2 / 6 = 270.75 kN/m at 9.5/3: overturning 366 / 857.4 = 0.427 and sliding 390 tan 30 /
// 270.75 = 0.832 against the required 1.5, i.e. 351.4 % and 180.4 %.
void UseTheWindow(TForm_Main& Form, const fs::path& Dir, MessageLog& Log, bool& Ran) {
  Form.resize(1400, 900);
  QCoreApplication::processEvents();
  ASSERT_EQ(Form.CurrentMode(), kModeProfil);
  walltest::AddSandAndAssignIt(Form, kModeZeminy, kModePrirazeni);
  if (::testing::Test::HasFatalFailure()) return;
  Form.ModeButtons[kModeNastaveni]->click();
  auto* settings = dynamic_cast<TSubForm_Nastaveni*>(Form.CurrentFrame());
  ASSERT_NE(settings, nullptr);
  settings->RB_Klasika->click();
  Form.ModeButtons[viziv::kModeZatizeni]->click();
  auto* loads = dynamic_cast<TSubForm_Viziv_Zatizeni*>(Form.CurrentFrame());
  ASSERT_NE(loads, nullptr);
  loads->FE_Stale_Svis->SetValue(500);
  loads->FE_Stale_Svis->OnChangedValue(loads->FE_Stale_Svis);
  ASSERT_EQ(Form.GetDocument()->GetZatizeni().Stale_Svis, 500);

  Form.ModeButtons[kModePosouzeni]->click();
  auto* verification = dynamic_cast<TSubForm_Viziv_Posouzeni*>(Form.CurrentFrame());
  ASSERT_NE(verification, nullptr) << (Log.Texts.empty() ? "" : Log.Texts[0]);
  TVizivFaze& stage = *Form.GetDocument()->GetAktVizivFaze();
  verification->CX_StavebniStav->setCurrentIndex(1);
  EXPECT_TRUE(HasVerticalForce(stage, 59.0));
  EXPECT_TRUE(HasVerticalForce(stage, 100.0));
  EXPECT_EQ(verification->CG_SpocteneSily->Rows().Count(), stage.GetSpocteneSily().GetCount());
  const QImage forces = walltest::Canvas(Form);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) Form.grab().save(QString::fromLocal8Bit(keep) + "/yselt_posouzeni.png");
  EXPECT_GT(walltest::CountColour(forces, Form.LayerPosouzeni->Settings->BarvaSily), 30);
  EXPECT_GT(walltest::CountColour(forces, ColorSleepZadavani), 30);  // the terrain and the wing
  verification->CX_StavebniStav->setCurrentIndex(0);
  EXPECT_FALSE(HasVerticalForce(stage, 59.0));
  EXPECT_FALSE(HasVerticalForce(stage, 100.0));

  // The hand-worked abutment without the reaction.
  Form.ModeButtons[kModeGeometrie]->click();
  TVizivGeometrie& g = Form.GetDocument()->GetGeometrie();
  VizivChangeType(1, g.Rez);
  g.Rez.k2 = g.Rez.k4 = g.Rez.k6 = g.Rez.s1 = 0;
  g.TypKridla = TVizivGeometrie::kBezKridel;
  g.SirkaZeminy = g.SirkaOpery = g.SirkaZakladu = 5.0;
  Form.GetDocument()->GetZatizeni().Stale_Svis = 0;
  Form.GetDocument()->StructureChanged();
  Form.ModeButtons[kModePosouzeni]->click();
  verification = dynamic_cast<TSubForm_Viziv_Posouzeni*>(Form.CurrentFrame());
  ASSERT_NE(verification, nullptr);
  verification->CX_StavebniStav->setCurrentIndex(1);
  EXPECT_EQ(verification->LA_Preklopeni_2->text().trimmed(), Q("NEVYHOVUJE"));
  EXPECT_EQ(verification->LA_Preklopeni_3->text().trimmed(), QStringLiteral("(351.4%)"));
  EXPECT_EQ(verification->LA_Posunuti_3->text().trimmed(), QStringLiteral("(180.4%)"));
  // No bearing capacity entered: the bearing is not checked.
  EXPECT_EQ(verification->LA_ZaklPuda_2->text(), Q("NEPOSOUZENO"));
  EXPECT_EQ(verification->LA_ZaklPuda_3->text(), QString());

  Form.ModeButtons[kModeDimenzace]->click();
  auto* design = dynamic_cast<TSubForm_Viziv_Dimenzace*>(Form.CurrentFrame());
  ASSERT_NE(design, nullptr);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) Form.grab().save(QString::fromLocal8Bit(keep) + "/yselt_dimenzace.png");
  EXPECT_EQ(design->CX_Misto->currentText(), Q("Dřík zdi"));
  // The default concrete class lies outside the tables: the stem's capacity is not checked, and
  // says so instead of failing at 1000 %.
  EXPECT_EQ(design->LA_Unosnost_2->text().trimmed(), Q("NEPOSOUZENO"));
  EXPECT_TRUE(design->LA_Unosnost_3->text().isEmpty()) << design->LA_Unosnost_3->text().toStdString();

  const QString text = walltest::PrintedReport(Form, Dir / "vystup.pdf");
  ASSERT_FALSE(text.isEmpty());
  for (const char* expected : {"Provozní stav - bez nahodilého zatížení mostu", "Dimenzace opěry č. 1", "Písek"})
    EXPECT_TRUE(text.contains(Q(expected))) << expected << "\n" << text.toStdString();
  // The report says of the bearing what the screen says; overturning fails the abutment.
  walltest::ExpectBearingNotChecked(text, "OPĚRA", true);

  // Entered, Rd is checked against the pressure under the effective width.
  Form.ModeButtons[kModePosouzeni]->click();
  verification = dynamic_cast<TSubForm_Viziv_Posouzeni*>(Form.CurrentFrame());
  ASSERT_NE(verification, nullptr);
  walltest::ExpectBearingCheckedWhenEntered(*verification,
                                            stage.GetVizivPosouzeni().GetPosouzeni(1)->Vysledky[TTLPosouzeni::vSigma]);
  // The report left the other modes the plain outline.
  Form.ModeButtons[kModeProfil]->click();
  EXPECT_EQ(stage.GetKonstrukce().GetObrys().GetCount(), 13);

  const fs::path file = Dir / "opera.qop", again = Dir / "znovu.qop";
  walltest::SaveReopenSave<TForm_Main, TVizivBase>(Form, file, again);
  if (::testing::Test::HasFatalFailure()) return;
  EXPECT_EQ(Form.GetDocument()->GetGeometrie().TypKridla, TVizivGeometrie::kBezKridel);
  EXPECT_EQ(walltest::FileText(again), walltest::FileText(file));
  EXPECT_TRUE(Log.Texts.empty()) << Log.Texts.front();
  // Every mode printed, the canvas repainted after each print, and the whole report read with
  // the module's own texts.
  velt::test::ExpectEveryPrintAndTheWholeReport(Form, Dir, "Yseltmod");
  Ran = true;
}

TEST(VizivWholePath, TheAbutmentIsVerifiedDesignedPrintedSavedAndReopenedThroughTheDriver) {
  QTemporaryDir dir;
  MessageLog log;
  velt::test::TPrintAdministration printing;
  SetModuleVersionInfo({"VELT", "Vozav", "VELT Vozav", "1.0.0.0"});
  yselttest::CzechTexts texts;
  TVizivBase task;
  task.Loaded();
  task.SetModified(false);
  com::ComPtr<TVeltViziv4> driver(new TVeltViziv4);
  ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
  ASSERT_EQ(driver->SetString(2, "Opěra"), com::S_OK);
  com::ComPtr<com::IStream> stream = velt::test::TaskStream(task);
  bool ran = false;
  velt::test::WhenShown(velt::test::Named("Form_Main"), [&](QWidget* W) {
    UseTheWindow(*static_cast<TForm_Main*>(W), dir.path().toStdString(), log, ran);
    velt::test::Click(W, "BB_OK");
  });
  std::int16_t changed = 0;
  driver->ExecuteDialog(stream.Get(), &changed);
  EXPECT_EQ(driver->FinishDialog(), com::S_OK);
  EXPECT_TRUE(ran);
}

// The rich job of the sweeps (data/rich.qop): the default abutment with its suspended wings on a
// sand of two interfaces, a foundation step, water behind, a strip surcharge, a given force, the
// front-face resistance, a verification with a coefficient and a bearing capacity, and a design,
// both computed. Built through the document and the window here; VELT_WRITE_RICH_JOB=1 writes it
// anew.
TEST(VizivRichJob, EveryListHoldsAnItemAndTheJobRunsWhole) {
  QTemporaryDir dir;
  Window w;
  velt::test::CheckRichJob(*w.Form, dir.path().toStdString(), "qop",
                           fs::path(VELT_SOURCE_DIR) / "tests/programs/Yselt/data/rich.qop", [&] {
                             auto* step = new TViziv_StupneZakl;
                             step->Tloustka = 0.5;
                             step->PredniVystupek = step->ZadniVystupek = 0.3;
                             w.Doc().GetStupneZakl().Add(step);
                             walltest::PutRichWallContent(*w.Form, kModePosouzeni, kModeDimenzace);
                           });
  TVizivFaze& stage = *w.Doc().GetAktVizivFaze();
  EXPECT_EQ(stage.GetRozhrani().GetCount(), 2);
  EXPECT_EQ(stage.GetVizivPosouzeni().GetCount(), 1);
  EXPECT_EQ(w.Doc().GetStupneZakl().GetCount(), 1);
}

}  // namespace
