// The bearing-capacity mode of the spread-footing window: the first record made and computed on
// entry (a clay footing checked against its hand values), copies, deletion down to none, the
// soil's own parameters given back, the cushion's group, a stage without design loads, the
// effective area's geometry worked out by hand and drawn, and the drawing settings.

#include "FConst.h"
#include "QL_Zeminy.h"
#include "RCEdits.h"
#include "TypedRange.h"
#include "VudidN_1MS.h"
#include "VudidN_1MSStranky.h"
#include "VudidZ_1MS.h"
#include "WRStream.h"
#include "ZarvokWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QComboBox>
#include <QTabBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using namespace velt;
using namespace velt::footing;
using zarvoktest::MessageLog;
using zarvoktest::PixelsOf;
using zarvoktest::Window;

// A centric 2 x 2 m footing (column 0.4 x 0.4, slab 0.4) with its base 1 m deep on clay
// (phi 0, c 50 kPa, gamma 20) and a design load of N 500 kN.
struct Clay {
  Clay() {
    auto* soil = new TQLZemina;
    soil->Nazev = "Jíl";
    soil->fi = 0;
    soil->c = 50;
    soil->gama = soil->gama_sat = 20;
    std::int32_t index = -1;
    w.Doc().SetZemina(index, soil);
    TQLRozhrani1DList& rows = w.Stage().GetRozhrani();
    rows.GetRozhrani(rows.GetBaseIndex())->Zemina = soil;
    clay = soil;
    TVudidGeometrie& g = w.Geo();
    g.TypVudid = TVudidGeometrie::kCentricka;
    g.x = g.y = 2;
    g.ax = g.bx = g.ay = g.by = 0.8;
    g.cx = g.cy = 0.4;
    g.t = 0.4;
    g.hz = g.d = 1.0;
    w.Doc().GetMaterial().Gama = 25;
    w.Doc().GeometryChanged();
    w.AddLoad(500, true);
  }
  TSubForm_Vudid_1MS* Enter() {
    w.Button(kMode1MS)->click();
    return dynamic_cast<TSubForm_Vudid_1MS*>(w.Form->CurrentFrame());
  }
  TVudid_1MSList& List() { return w.Stage().Get1MS(); }
  Window w;
  MessageLog log;
  TQLZemina* clay = nullptr;
};

TEST(Vudid1MSFrame, EnteringMakesRecordOneAndComputesTheClayFootingByHand) {
  Clay c;
  TSubForm_Vudid_1MS* f = c.Enter();
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(c.List().GetCount(), 1);
  EXPECT_EQ(f->TC_Posouzeni->count(), 1);
  EXPECT_EQ(f->TC_Posouzeni->tabText(0), QStringLiteral("[1]"));
  const TVudid_1MS& r = *f->CurrentRecord();
  // c_d = 25, N_c = pi + 2, s_c = 1.2, d_c = 1 + 0.1 sqrt(1 / 2), plus gamma d = 20.
  EXPECT_NEAR(r.Rd, 185.15, 5e-3);
  // The footing 2 x 2 x 0.4 x 25 x 1.1 = 44 and the fill over it 0.6 x 3.84 x 20 x 1.3.
  EXPECT_NEAR(r.sigma, (500 + 44 + 0.6 * 3.84 * 20 * 1.3) / 4, 1e-6);
  EXPECT_EQ(f->LA_SvislaUnosnost_2->text(), QStringLiteral("VYHOVUJE"));
  EXPECT_EQ(f->LA_SvislaUnosnost_3->text(), QString::asprintf("(%0.1f%%)", r.sigma / r.Rd * 100));
  EXPECT_EQ(r.Zemina, c.clay);
  EXPECT_EQ(f->CX_SeznamZemin->currentText(), QString::fromUtf8("Jíl"));
  EXPECT_FALSE(f->GB_Unosnost->isVisibleTo(f));  // no cushion
  std::int32_t lines = 0;
  f->VystupLayer->Lines->GetCount(&lines);
  EXPECT_GT(lines, 0);
  EXPECT_EQ(c.w.Form->Layer1MS->GetItemCount(), 1);
  EXPECT_EQ(c.w.Form->Layer1MSVystup->GetItemCount(), 2);
  EXPECT_TRUE(c.log.Texts.empty()) << c.log.Texts.front();
}

TEST(Vudid1MSFrame, CopiesKeepTheSoilAndDeletingTheOnlyRecordLeavesNothingComputed) {
  Clay c;
  TSubForm_Vudid_1MS* f = c.Enter();
  ASSERT_NE(f, nullptr);
  f->RB_PasivniTlak->setChecked(true);
  EXPECT_EQ(f->CurrentRecord()->ZemniOdpor, TVudid_1MS::kPasivni);
  c.w.Doc().SetModified(false);
  f->BB_Posouzeni_Add->click();
  f->BB_Posouzeni_Add->click();
  ASSERT_EQ(c.List().GetCount(), 3);
  EXPECT_EQ(f->TC_Posouzeni->currentIndex(), 2);
  EXPECT_EQ(c.List().Get1MS(c.List().GetBaseIndex() + 2)->ZemniOdpor, TVudid_1MS::kPasivni);
  EXPECT_EQ(c.List().Get1MS(c.List().GetBaseIndex() + 2)->Zemina, c.clay);
  EXPECT_TRUE(c.w.Doc().GetModified());
  // The last of three goes: record 2 is shown.
  f->BB_Posouzeni_Del->click();
  EXPECT_EQ(f->TC_Posouzeni->count(), 2);
  EXPECT_EQ(f->TC_Posouzeni->currentIndex(), 1);
  f->BB_Posouzeni_Del->click();
  f->BB_Posouzeni_Del->click();
  EXPECT_EQ(c.List().GetCount(), 0);
  EXPECT_EQ(f->TC_Posouzeni->count(), 0);
  EXPECT_EQ(f->CurrentRecord(), nullptr);
  EXPECT_EQ(f->LA_SvislaUnosnost_2->text(), QString::fromUtf8("Nepočítám"));
  EXPECT_EQ(f->LA_VodorovnaUnosnost_2->text(), QString::fromUtf8("Nepočítám"));
  EXPECT_FALSE(f->BB_Posouzeni_Del->isEnabled());
  EXPECT_EQ(c.w.Form->Layer1MS->GetItemCount(), 0);
}

TEST(Vudid1MSFrame, ClearingOwnSoilParametersGivesBackTheSoilsAndTheCushionShowsItsGroup) {
  Clay c;
  c.clay->fi = 12;
  c.clay->c = 8;
  TSubForm_Vudid_1MS* f = c.Enter();
  ASSERT_NE(f, nullptr);
  EXPECT_DOUBLE_EQ(f->FE_Fi->Value(), 12);
  f->CB_UpravitParametryZeminy->click();
  EXPECT_TRUE(f->GB_ParametryZeminy->isEnabled());
  f->FE_Fi->SetValue(20);
  f->FE_Fi->OnChangedValue(f->FE_Fi);
  EXPECT_DOUBLE_EQ(f->CurrentRecord()->fi_s, 20);
  f->CB_UpravitParametryZeminy->click();
  EXPECT_FALSE(f->CurrentRecord()->VlastniParametry);
  EXPECT_DOUBLE_EQ(f->FE_Fi->Value(), 12);
  EXPECT_DOUBLE_EQ(f->FE_c->Value(), 8);
  EXPECT_DOUBLE_EQ(f->CurrentRecord()->fi_s, 12);
  EXPECT_FALSE(f->GB_ParametryZeminy->isEnabled());
  // With a cushion the group comes.
  c.w.Doc().GetSterkPolstar().Zadano = true;
  c.w.Doc().CushionChanged();
  f->Refresh();
  EXPECT_TRUE(f->GB_Unosnost->isVisibleTo(f));
}

// Switching to own parameters under a stiffer soil than the adhesion's field takes (2500 kPa
// against 0 to 1000) brings the soil's values within the fields: the record then holds only what
// its reader takes, so that the job saved opens again.
TEST(Vudid1MSFrame, OwnParametersTakenFromTheSoilAreOnesTheirFieldsTake) {
  Clay c;
  c.clay->fi = 12;
  c.clay->c = 2500;
  TSubForm_Vudid_1MS* f = c.Enter();
  ASSERT_NE(f, nullptr);
  EXPECT_DOUBLE_EQ(f->CurrentRecord()->a, 2500);
  EXPECT_NO_THROW(f->CurrentRecord()->RequireEntryRanges());
  f->CB_UpravitParametryZeminy->click();
  ASSERT_TRUE(f->CurrentRecord()->VlastniParametry);
  EXPECT_DOUBLE_EQ(f->CurrentRecord()->fi_s, 12);
  EXPECT_DOUBLE_EQ(f->CurrentRecord()->a, 1000);
  EXPECT_DOUBLE_EQ(f->FE_c->Value(), 1000);
  EXPECT_NO_THROW(f->CurrentRecord()->RequireEntryRanges());
}

// The own friction between the footing and the soil is an angle of friction as the soil dialog
// takes one (0.01 to 80 deg): 90 would carry any horizontal load at the base.
TEST(Vudid1MSFrame, TheOwnFrictionAngleIsOneTheSoilDialogTakes) {
  Clay c;
  TSubForm_Vudid_1MS* f = c.Enter();
  ASSERT_NE(f, nullptr);
  f->CB_UpravitParametryZeminy->click();
  ASSERT_TRUE(f->GB_ParametryZeminy->isEnabled());
  velt::test::ExpectTypedCases({
      {f->FE_Fi, "0", true, "a friction angle is positive"},
      {f->FE_Fi, "0.01", false, "the least the soil dialog takes"},
      {f->FE_Fi, "80", false, "the greatest the soil dialog takes"},
      {f->FE_Fi, "80.01", true, "beyond any soil's angle of friction"},
      {f->FE_Fi, "90", true, "tan 90 would hold any load"},
      {f->FE_Fi, "360", true, "a full turn is no friction"},
  });
}

// The averages of the soil along the slip surface typed with nonsense: a soil of no weight or of
// 1e90 kN/m3, a friction angle of 1e90 deg or a cohesion of 1e90 kPa would reach the verdict.
TEST(Vudid1MSFrame, TheAveragesOfTheSoilRefuseWhatNoSoilHasNamingTheField) {
  Clay c;
  // Water under the base makes the subsoil along the slip surface not one soil: its averages are entered.
  c.w.Stage().GetVoda().JeHPV = true;
  c.w.Stage().GetVoda().HloubkaHPV = 2;
  TSubForm_Vudid_1MS* f = c.Enter();
  ASSERT_NE(f, nullptr);
  f->RB_SmykPlochaPrumerneHodnoty->click();
  ASSERT_TRUE(f->GB_Prumerne->isEnabled());
  using velt::test::TTypedCase;
  std::vector<TTypedCase> cases;
  for (TFloatEdit* e : {f->FE_gama1, f->FE_gama2}) {
    cases.push_back({e, "1e90", true, "no soil weighs that"});
    cases.push_back({e, "0", true, "a soil weighs something"});
    cases.push_back({e, "-1", true, "a soil weighs something"});
  }
  cases.push_back({f->fe_fi2, "1e90", true, "a friction angle lies below 90 deg"});
  cases.push_back({f->fe_fi2, "90", true, "a friction angle lies below 90 deg"});
  cases.push_back({f->fe_fi2, "0", false, "a clay undrained has none"});
  cases.push_back({f->fe_fi2, "-1", true, "no negative friction"});
  cases.push_back({f->FE_c2, "1e90", true, "no soil is that strong"});
  cases.push_back({f->FE_c2, "0", false, "a sand has no cohesion"});
  cases.push_back({f->FE_c2, "-1", true, "no negative cohesion"});
  velt::test::ExpectTypedCases(cases);
}

TEST(Vudid1MSFrame, WithoutDesignLoadsTheFrameRefusesToWork) {
  Window w;
  MessageLog log;
  w.AddLoad(400, false);
  TSubForm_Vudid_1MS frame;
  frame.SetDocument(&w.Doc());
  frame.show();
  QApplication::processEvents();
  EXPECT_EQ(log.Texts, (std::vector<std::string>{"Není zadáno zatížení pro výpočet 1. MS\rOpravte zadání!"}));
  EXPECT_FALSE(frame.BB_Posouzeni_Add->isEnabled());
  EXPECT_FALSE(frame.CX_ZatezStavy->isEnabled());
  EXPECT_FALSE(frame.GB_ZemniOdpor->isEnabled());
  EXPECT_EQ(w.Stage().Get1MS().GetCount(), 0);
}

TEST(Vudid1MSFrame, TheEffectiveAreaLiesAgainstTheEdgeOfTheEccentricity) {
  Window w;
  TVudidGeometrie& g = w.Geo();
  g.x = 2, g.y = 1.6;
  TVudid_1MS r;
  r.B_ef = 1.5, r.L_ef = 1.2;
  struct Case {
    double Ex, Ey, X1, Y1;
  } cases[] = {{0.1, 0.2, 1 - 1.5, 0.8 - 1.2}, {-0.1, 0.2, -1, 0.8 - 1.2}, {0, -0.3, 1 - 1.5, -0.8}};
  for (const Case& k : cases) {
    r.e_x = k.Ex, r.e_y = k.Ey;
    const TEffectiveRect e = EffectiveRect(w.Doc(), r);
    EXPECT_NEAR(e.X1, k.X1, 1e-12) << k.Ex;
    EXPECT_NEAR(e.Y1, k.Y1, 1e-12) << k.Ey;
    EXPECT_NEAR(e.X2 - e.X1, 1.5, 1e-12);
    EXPECT_NEAR(e.Y2 - e.Y1, 1.2, 1e-12);
  }
  // Under the cushion: +d_sp in x, -d_sp in y.
  w.Doc().GetSterkPolstar().Zadano = true;
  w.Doc().GetSterkPolstar().d_sp = 0.5;
  r.PodPolstarem = true;
  r.e_x = r.e_y = 0;
  const TEffectiveRect e = EffectiveRect(w.Doc(), r);
  EXPECT_NEAR(e.X1, 1 - 1.5 + 0.5, 1e-12);
  EXPECT_NEAR(e.Y1, 0.8 - 1.2 - 0.5, 1e-12);

  // The circular segment: its area (shoelace) is the asked one within the chord error of 60 points,
  // and it lies on the side of the eccentricity.
  const double R = 1, area = 1.0;
  const std::vector<TXYPt> seg = EffectiveSegment(R, area, 90);
  ASSERT_EQ(seg.size(), 60u);
  double a = 0;
  for (std::size_t i = 0; i < seg.size(); ++i) {
    const TXYPt& p = seg[i];
    const TXYPt& q = seg[(i + 1) % seg.size()];
    a += p.X * q.Y - q.X * p.Y;
    EXPECT_NEAR(std::hypot(p.X, p.Y), R, 1e-12);
  }
  EXPECT_NEAR(std::abs(a) / 2, area, 2e-3);
  for (const TXYPt& p : seg) EXPECT_GT(p.Y, 0.0);
  // The whole circle for an area beyond it.
  EXPECT_NEAR(std::abs(EffectiveSegment(R, 10, 0)[0].X - EffectiveSegment(R, 10, 0)[59].X), 0, 1e-9);
}

TEST(Vudid1MSFrame, TheSectionDrawsTheFootingAndTheEffectiveAreaThePlanTheBriefReport) {
  Clay c;
  TForm_Main& f = *c.w.Form;
  f.resize(1200, 800);
  TSubForm_Vudid_1MS* frame = c.Enter();
  ASSERT_NE(frame, nullptr);
  TNastaveniVudid_1MS& s = *f.Layer1MS->Settings;
  s.BarvaVypln = 0x00FE00;
  s.BarvaKonstrukce = 0xFE00FE;
  s.BarvaPodrobneKoty = 0xFEFE00;
  auto grab = [&] { return zarvoktest::RedrawnSection(f); };
  const QImage with = grab();
  EXPECT_GT(PixelsOf(with, 0xFE00FE), 100);  // the footing in section and plan
  const int area = PixelsOf(with, 0x00FE00);
  EXPECT_GT(area, 100);  // the effective area and the inclination arrow
  EXPECT_GT(PixelsOf(with, 0xFEFE00), 50);  // the effective area's dimensions
  s.KreslitPodrobneKoty = {false, false};
  EXPECT_EQ(PixelsOf(grab(), 0xFEFE00), 0);
  // The plan shows the brief report in its box, nothing of the footing.
  const QImage plan = f.SchemaViewPudorys->grab().toImage();
  EXPECT_EQ(PixelsOf(plan, 0xFE00FE), 0);
  EXPECT_GT(PixelsOf(plan, 0x00FF00), 100);  // the satisfied verdicts in the output green
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) {
    s.Reset(1);
    grab();
    f.grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/zarvok_1ms.png"));
  }
}

// The clay job with a record of every analysis, a surcharge and changed drawing settings saves,
// reopens in a new window and saves again to the same bytes.
TEST(Vudid1MSFrame, TheJobWithEveryRecordSavesReopensAndSavesToTheSameBytes) {
  QTemporaryDir dir;
  std::string first, second;
  const std::string a = dir.filePath(QStringLiteral("patka.qpa")).toStdString();
  // The job takes its name from the file: the later saves keep the file's name in other folders.
  std::filesystem::create_directories(dir.filePath(QStringLiteral("b")).toStdString());
  std::filesystem::create_directories(dir.filePath(QStringLiteral("c")).toStdString());
  const std::string b = dir.filePath(QStringLiteral("b/patka.qpa")).toStdString();
  {
    Clay c;
    c.w.AddLoad(400, false, "Provoz");
    for (std::int32_t mode : {kMode1MS, kMode2MS, kModeDimenzace}) {
      c.w.Button(mode)->click();
      ASSERT_EQ(c.w.Form->CurrentMode(), mode);
    }
    auto* s = new TSedPritizeni;
    s->Nazev = "Sklad";
    s->Stred = TXYPt{3, 0};
    s->RozmerX = s->RozmerY = 2;
    s->Velikost = 30;
    std::int32_t index = -1;
    c.w.Stage().SetSedPritizeni(index, s);
    c.w.Form->Layer1MS->Settings->BarvaVypln = 0x123456;
    ASSERT_TRUE(c.w.Form->SaveToFile(a));
    EXPECT_TRUE(c.log.Texts.empty()) << c.log.Texts.front();
  }
  // Reopened and saved twice: the second save repeats the first byte for byte (the first file
  // carried no job name yet; opening gives it the file's).
  const std::string c = dir.filePath(QStringLiteral("c/patka.qpa")).toStdString();
  for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, c}}) {
    Window w;
    MessageLog log;
    w.Form->OpenAnyFile(from);
    ASSERT_TRUE(log.Texts.empty()) << log.Texts.front();
    EXPECT_EQ(w.Stage().Get1MS().GetCount(), 1);
    EXPECT_EQ(w.Stage().Get2MS().GetCount(), 1);
    EXPECT_EQ(w.Stage().GetDimenzace().GetCount(), 1);
    EXPECT_EQ(w.Stage().GetSedPritizeni().GetCount(), 1);
    EXPECT_EQ(w.Form->Layer1MS->Settings->BarvaVypln, 0x123456);
    ASSERT_TRUE(w.Form->SaveToFile(to));
  }
  std::ifstream ib(b, std::ios::binary), ic(c, std::ios::binary);
  first.assign(std::istreambuf_iterator<char>(ib), {});
  second.assign(std::istreambuf_iterator<char>(ic), {});
  EXPECT_FALSE(first.empty());
  EXPECT_TRUE(first == second);
}

// A reopened job without records is looked at: the bearing capacity, the design and the
// settlement each make and show their first record, yet the job is no more changed than it was
// and opening it again asks nothing; a change the user makes afterwards still counts.
TEST(Vudid1MSFrame, LookingAtTheRecordsOfAReopenedJobChangesNothing) {
  QTemporaryDir dir;
  const std::string file = dir.filePath(QStringLiteral("patka.qpa")).toStdString();
  {
    Clay c;
    c.w.AddLoad(400, false, "Provoz");
    ASSERT_TRUE(c.w.Form->SaveToFile(file));
  }
  Window w;
  MessageLog log;
  w.Form->OpenAnyFile(file);
  ASSERT_TRUE(log.Texts.empty()) << log.Texts.front();
  ASSERT_FALSE(w.Doc().GetModified());
  for (std::int32_t mode : {kMode1MS, kModeGeometrie, kModeDimenzace, kMode2MS, kMode1MS, kModeGeometrie}) {
    SCOPED_TRACE(mode);
    w.Button(mode)->click();
    QApplication::processEvents();
    ASSERT_EQ(w.Form->CurrentMode(), mode);
    EXPECT_FALSE(w.Doc().GetModified());
  }
  EXPECT_EQ(w.Stage().Get1MS().GetCount(), 1);
  EXPECT_EQ(w.Stage().GetDimenzace().GetCount(), 1);
  w.Form->OpenAnyFile(file);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
  w.Button(kMode1MS)->click();
  auto* frame = dynamic_cast<TSubForm_Vudid_1MS*>(w.Form->CurrentFrame());
  ASSERT_NE(frame, nullptr);
  frame->BB_Posouzeni_AddClick();
  EXPECT_TRUE(w.Doc().GetModified());
}

TEST(Vudid1MSFrame, TheSettingsStreamBackAndTheDetailGoesWithTheFill) {
  TNastaveniVudid_1MS s;
  s.Reset(2);
  EXPECT_EQ(s.BarvaKonstrukce, 0x800000);
  EXPECT_EQ(s.BarvaVypln, 0x008000);
  EXPECT_EQ(s.BarvaOsy, 0);
  s.KreslitOsy = {false, false};
  s.BarvaPodrobneKoty = 0x123456;
  TMemoryStream out;
  s.SaveSettings(out);
  EXPECT_EQ(out.GetSize(), 4 + 4 * 6 + 5 * 4);
  out.SetPosition(0);
  TNastaveniVudid_1MS back;
  back.LoadSettings(out);
  EXPECT_EQ(back.KreslitOsy, (TDrawFlags{false, false}));
  EXPECT_EQ(back.BarvaPodrobneKoty, 0x123456);
  EXPECT_THROW(s.Reset(0), std::exception);

  Window w;
  TSubForm_NastaveniVudid_1MS page;
  page.Layer = w.Form->Layer1MS;
  page.show();
  QApplication::processEvents();
  EXPECT_TRUE(page.CB_PodrobneKoty->isChecked());
  page.CB_Vypln->click();
  EXPECT_FALSE(page.CB_PodrobneKoty->isChecked());
  EXPECT_FALSE(page.CB_PodrobneKoty->isEnabled());
  EXPECT_FALSE(w.Form->Layer1MS->Settings->KreslitPodrobneKoty.Always);
  EXPECT_FALSE(w.Form->Layer1MS->Settings->KreslitVypln.Always);
}

}  // namespace
