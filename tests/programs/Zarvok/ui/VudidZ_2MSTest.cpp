// The settlement mode of the spread-footing window: the first record made and computed on entry,
// copies, deletion down to none, a new option recomputing and marking the document, a stage
// without service loads, the diagrams left out for a tiny stress, the drawn diagrams, and the
// drawing settings with the rule of the dimensions.

#include "QL_RadaBodu.h"
#include "QL_Units.h"
#include "QLZ_LayerUi.h"
#include "VudidN_2MS.h"
#include "VudidN_2MSStranky.h"
#include "VudidZ_2MS.h"
#include "WRStream.h"
#include "ZarvokWindow.h"
#include "../../WindowOutputCheck.h"
#include "TempFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>

namespace {

using namespace velt;
using namespace velt::footing;
using zarvoktest::MessageLog;
using zarvoktest::PixelsOf;
using zarvoktest::Window;

struct Settlement {
  Settlement() {
    w.AssignSand();
    w.AddLoad(600, true, "Návrh");
    w.AddLoad(400, false, "Provoz A");
    w.AddLoad(300, false, "Provoz B");
  }
  TSubForm_Vudid_2MS* Enter() {
    w.Button(kMode2MS)->click();
    return dynamic_cast<TSubForm_Vudid_2MS*>(w.Form->CurrentFrame());
  }
  TVudid_2MSList& List() { return w.Stage().Get2MS(); }
  Window w;
  MessageLog log;
};

TEST(Vudid2MSFrame, EnteringMakesRecordOneWithTheMaximaAndComputesIt) {
  Settlement t;
  TSubForm_Vudid_2MS* f = t.Enter();
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(t.List().GetCount(), 1);
  const TVudid_2MS& r = *f->CurrentRecord();
  EXPECT_EQ(r.Zatizeni, 0);
  EXPECT_EQ(r.Geostatika, TVudid_2MS::kStavajiciTeren);
  EXPECT_GT(r.HloubkaZony, 0);
  EXPECT_GT(r.s, 0);
  // The service loads only, after the automatic maxima.
  ASSERT_EQ(f->CX_ZatezStavy->count(), 3);
  EXPECT_EQ(f->CX_ZatezStavy->itemText(1), QStringLiteral("Provoz A"));
  EXPECT_TRUE(TLayer_Vudid_2MS::HasDiagrams(r));
  EXPECT_EQ(t.w.Form->Layer2MS->GetItemCount(), 1);
  EXPECT_EQ(t.w.Form->Layer2MSVystup->GetItemCount(), 2);
  std::int32_t lines = 0;
  f->VystupLayer->Lines->GetCount(&lines);
  EXPECT_GT(lines, 0);
  EXPECT_TRUE(t.log.Texts.empty()) << t.log.Texts.front();
}

TEST(Vudid2MSFrame, ALoadOrOptionRecomputesAndCopiesAndDeletionsFollowTheTabs) {
  Settlement t;
  TSubForm_Vudid_2MS* f = t.Enter();
  ASSERT_NE(f, nullptr);
  const double all = f->CurrentRecord()->s;
  t.w.Doc().SetModified(false);
  f->CX_ZatezStavy->setCurrentIndex(2);  // "Provoz B", load 3 of the stage
  EXPECT_EQ(f->CurrentRecord()->Zatizeni, t.w.Stage().GetZatizeni().GetBaseIndex() + 2);
  EXPECT_TRUE(t.w.Doc().GetModified());
  const double smaller = f->CurrentRecord()->s;
  EXPECT_LT(smaller, all);  // 300 kN against the governing 400 kN
  f->RB_GeostatNapNeuvazovano->click();
  EXPECT_EQ(f->CurrentRecord()->Geostatika, TVudid_2MS::kNeuvazovat);
  EXPECT_GT(f->CurrentRecord()->s, smaller);  // no relief by the excavated soil
  // A copy keeps load and option.
  f->Bar.Add->click();
  ASSERT_EQ(t.List().GetCount(), 2);
  EXPECT_EQ(f->Bar.Tabs->currentIndex(), 1);
  EXPECT_EQ(f->CurrentRecord()->Geostatika, TVudid_2MS::kNeuvazovat);
  EXPECT_EQ(f->CX_ZatezStavy->currentIndex(), 2);
  f->Bar.Add->click();
  f->Bar.Del->click();  // the last of three: the new last is shown
  EXPECT_EQ(f->Bar.Tabs->count(), 2);
  EXPECT_EQ(f->Bar.Tabs->currentIndex(), 1);
  f->Bar.Del->click();
  f->Bar.Del->click();
  EXPECT_EQ(f->Bar.Tabs->count(), 0);
  EXPECT_FALSE(f->CX_ZatezStavy->isEnabled());
  EXPECT_FALSE(f->GB_GeostatNapeti->isEnabled());
  EXPECT_EQ(t.w.Form->Layer2MS->GetItemCount(), 0);
  std::int32_t lines = -1;
  f->VystupLayer->Lines->GetCount(&lines);
  EXPECT_EQ(lines, 0);
}

TEST(Vudid2MSFrame, WithoutServiceLoadsTheFrameRefusesToWork) {
  Window w;
  MessageLog log;
  w.AddLoad(400, true);
  TSubForm_Vudid_2MS frame;
  frame.SetDocument(&w.Doc());
  frame.show();
  QApplication::processEvents();
  EXPECT_EQ(log.Texts, (std::vector<std::string>{"Není zadáno zatížení pro výpočet 2. MS\rOpravte zadání!"}));
  EXPECT_FALSE(frame.Bar.Add->isEnabled());
  EXPECT_FALSE(frame.GB_GeostatNapeti->isEnabled());
  EXPECT_EQ(w.Stage().Get2MS().GetCount(), 0);
}

TEST(Vudid2MSFrame, ATinyStressDrawsNoDiagrams) {
  TVudid_2MS r;
  std::string msg;
  std::int32_t index = 0, err = 0;
  r.DiagramSigmaZ->Clear();
  r.DiagramSigmaZ->InsertPoint(TXYPt{0, 0}, 1, msg, index, err);
  r.DiagramSigmaZ->InsertPoint(TXYPt{1, 0.1}, 2, msg, index, err);
  EXPECT_FALSE(TLayer_Vudid_2MS::HasDiagrams(r));
  r.DiagramSigmaZ->InsertPoint(TXYPt{2, 0.11}, 2, msg, index, err);
  EXPECT_TRUE(TLayer_Vudid_2MS::HasDiagrams(r));
  r.DiagramSigmaZ->Clear();
  EXPECT_FALSE(TLayer_Vudid_2MS::HasDiagrams(r));
}

TEST(Vudid2MSFrame, TheSectionDrawsTheStressDiagrams) {
  Settlement t;
  TForm_Main& f = *t.w.Form;
  f.resize(1200, 800);
  ASSERT_NE(t.Enter(), nullptr);
  TNastaveniVudid_2MS& s = *f.Layer2MS->Settings;
  s.BarvaSigmaZ = 0xFE0001;
  s.BarvaSigmaOr = 0x01FEFE;
  auto grab = [&] { return zarvoktest::RedrawnSection(f); };
  const QImage with = grab();
  EXPECT_GT(PixelsOf(with, 0xFE0001), 50);
  EXPECT_GT(PixelsOf(with, 0x01FEFE), 50);
  s.KreslitSigmaZ = {false, false};
  EXPECT_LT(PixelsOf(grab(), 0xFE0001), PixelsOf(with, 0xFE0001));  // the legend stays
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) {
    s.Reset(1);
    grab();
    f.grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/zarvok_2ms.png"));
  }
}

TEST(Vudid2MSFrame, TheSettingsStreamBackAndTheDimensionsNeedATerrainLine) {
  TNastaveniVudid_2MS s;
  s.Reset(2);
  EXPECT_EQ(s.BarvaKonstrukce, 0x800000);
  EXPECT_EQ(s.BarvaSigmaOr, 0x800080);
  EXPECT_EQ(s.BarvaMSigmaOr, 0);
  s.KreslitUT = {false, true};
  s.BarvaPT = 0x123456;
  TMemoryStream out;
  s.SaveSettings(out);
  EXPECT_EQ(out.GetSize(), 4 + 7 * 6 + 8 * 4);
  out.SetPosition(0);
  TNastaveniVudid_2MS back;
  back.LoadSettings(out);
  EXPECT_EQ(back.KreslitUT, (TDrawFlags{false, true}));
  EXPECT_EQ(back.BarvaPT, 0x123456);
  EXPECT_THROW(s.Reset(3), std::exception);

  Window w;
  TSubForm_NastaveniVudid_2MS page;
  page.Layer = w.Form->Layer2MS;
  page.show();
  QApplication::processEvents();
  EXPECT_TRUE(page.CB_Koty->isEnabled());
  page.CB_PT->click();
  EXPECT_TRUE(page.CB_Koty->isChecked());
  page.CB_UT->click();
  EXPECT_FALSE(page.CB_Koty->isChecked());
  EXPECT_FALSE(page.CB_Koty->isEnabled());
  EXPECT_FALSE(w.Form->Layer2MS->Settings->KreslitKoty.Always);
  EXPECT_TRUE(w.Doc().GetModified());
}

// On a 1024 x 768 screen the brief report reads the same whichever mode the user comes from: from
// the design, whose drawing hides the plan, the plan's box comes back and widens after its fit, and
// the widened box is drawn anew, not half in the former font beside half in the new one.
TEST(Vudid2MSFrame, TheBriefReportComingFromTheDesignIsDrawnInOneFont) {
  Settlement t;
  TForm_Main& f = *t.w.Form;
  f.resize(1024, 768);
  QApplication::processEvents();
  t.w.Button(kModeDimenzace)->click();
  velt::test::AfterTheWindowsTicks(f);
  ASSERT_NE(t.Enter(), nullptr);
  velt::test::AfterTheWindowsTicks(f);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    f.grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/zarvok_2ms_after_design.png"));
  EXPECT_EQ(velt::test::PixelsLeftBehind(f, f.SchemaViewPudorys), 0);
  const std::vector<velt::test::TDrawnText> texts = velt::test::TextsDrawn(f, *f.SchemaViewPudorys);
  std::string all;
  for (const velt::test::TDrawnText& line : texts) all += line.Text + "\n";
  EXPECT_NE(all.find("Sedání pod středem hrany"), std::string::npos) << all;
  EXPECT_EQ(velt::test::TextsCutByTheEdges(texts, f.SchemaViewPudorys->GetViewerHandle()->size()), "");
  EXPECT_EQ(velt::test::TextsOverEachOther(texts), "");
  EXPECT_TRUE(t.log.Texts.empty()) << t.log.Texts.front();
}

// The units a running program has: lengths with two decimals, as the dimensions show them; the
// layers' dimension format as before afterwards.
struct ProgramUnits {
  ProgramUnits() {
    kept.Assign(TQelLayer::DefaultKotovani().AttrFormat());
    QLUnitsInit();
    com::ComPtr<format::IFloatFormatAttr> length;
    if (com::SUCCEEDED(QLUnit(ql_unit::kMainLength)->GetFormat(length.Put())) && length)
      TQelLayer::DefaultKotovani().AttrFormat()->AssignFromIntf(length.Get());
  }
  ~ProgramUnits() {
    TQelLayer::DefaultKotovani().AttrFormat()->Assign(&kept);
    QLUnitsExit();
  }
  TFloatFormatAttr kept;
};

// At the footing's right the depths t, d and hz are measured from one base; of two equal ones the
// texts "1.20" lay on each other ("1.2( 1.20"), and with hz = d the terrain labels "PT" and "UT"
// at one depth. On a 1024 x 768 screen and on the page every text reads whole and apart, for the
// shapes the user can enter.
TEST(Vudid2MSFrame, EqualDepthsAndTerrainLinesReadApartAt1024x768) {
  ProgramUnits units;
  struct Case {
    const char* Name;
    std::int32_t Type;
    double t, d, hz;
    int Equal;  // how many depths read "1.20"
  };
  for (const Case c : {Case{"t = d", TVudidGeometrie::kCentricka, 1.2, 1.2, 2.0, 2},
                       Case{"hz = d", TVudidGeometrie::kCentricka, 0.4, 1.2, 1.2, 2},
                       Case{"t = d = hz", TVudidGeometrie::kExcentricka, 1.2, 1.2, 1.2, 3},
                       Case{"stepped, t = d", TVudidGeometrie::kStupnovitaCentricka, 1.2, 1.2, 2.0, 2},
                       Case{"circular, hz = d", TVudidGeometrie::kKruhova, 0.4, 1.2, 1.2, 2}}) {
    SCOPED_TRACE(c.Name);
    Settlement t;
    TForm_Main& f = *t.w.Form;
    f.resize(1024, 768);
    TVudidGeometrie& g = t.w.Geo();
    g.TypVudid = c.Type;
    g.t = c.t, g.d = c.d, g.hz = c.hz;
    QApplication::processEvents();
    ASSERT_NE(t.Enter(), nullptr);
    velt::test::AfterTheWindowsTicks(f);
    const std::vector<velt::test::TDrawnText> texts = velt::test::TextsDrawn(f, *f.SchemaViewRez);
    std::string all;
    for (const velt::test::TDrawnText& x : texts) all += x.Text + "\n";
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const auto& x) { return x.Text == "1.20"; }), c.Equal) << all;
    EXPECT_EQ(velt::test::TextsOverEachOther(texts), "") << all;
    EXPECT_EQ(velt::test::TextsCutByTheEdges(texts, f.SchemaViewRez->GetViewerHandle()->size()), "");
    velt::test::TPrintAdministration printing;
    velt::test::TTempFolder dir;
    const QString printed = velt::test::PrintedText(f, dir.Path());
    EXPECT_EQ(printed.count(QStringLiteral("1.20")), c.Equal) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("PT")) && printed.contains(QStringLiteral("UT"))) << printed.toStdString();
    EXPECT_TRUE(t.log.Texts.empty()) << t.log.Texts.front();
  }
}

}  // namespace
