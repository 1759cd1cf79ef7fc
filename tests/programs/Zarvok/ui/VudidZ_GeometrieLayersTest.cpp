// The geometry layers of the spread-footing window: the dimensions each type offers in plan and
// section and how an edited one changes the footing, the drawing of the footing in both views, and
// the layers' drawing settings with their older stream.

#include "GDESchem.h"
#include "GraphicsTestUtil.h"
#include "VGLViewD.h"
#include "VudidN_Geometrie.h"
#include "VudidN_GeometrieStranky.h"
#include "VudidZ_Geometrie.h"
#include "WRStream.h"
#include "ZarvokWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace velt;
using namespace velt::footing;
using zarvoktest::MessageLog;
using zarvoktest::Window;

std::vector<std::int32_t> Offered(TGDEDimensionLayer& Layer, bool Editable) {
  std::vector<std::int32_t> out;
  for (std::int32_t i = 0; i < Layer.GetDimensionCount(0); ++i)
    if (Layer.IsDimensionShown(0, i) && (!Editable || Layer.IsDimensionEditable(0, i))) out.push_back(i);
  return out;
}

TEST(VudidGeometrieLayers, EachTypeOffersItsDimensionsInPlanAndSection) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  w.Button(kModeGeometrie)->click();
  struct Case {
    std::int32_t Type;
    std::vector<std::int32_t> Plan, PlanEditable, Section;
  };
  // Plan: 0 x, 1 y, 2 ax, 3 cx, 4 bx, 5 ay, 6 cy, 7 by, 8 avx, 9 bvx, 10 avy, 11 bvy, 12 d_p,
  // 13 d_vp, 14 c; section: 0 hz, 1 t, 2 d, 3 tv.
  const Case cases[] = {
      {1, {0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 3, 6}, {0, 1, 2}},
      {2, {0, 1, 2, 3, 4, 5, 6, 7}, {2, 3, 4, 5, 6, 7}, {0, 1, 2}},
      {3, {0, 1, 2, 3, 4}, {2, 3, 4}, {0, 1, 2}},
      {4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 10}, {0, 1, 3, 6, 8, 10}, {0, 1, 2, 3}},
      {5, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {0, 1, 2, 3}},
      {6, {12, 14}, {12, 14}, {0, 1, 2}},
      {7, {12, 13, 14}, {12, 13, 14}, {0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Type);
    w.Geo().TypVudid = c.Type;
    EXPECT_EQ(Offered(*f.LayerGeometriePudorys, false), c.Plan);
    EXPECT_EQ(Offered(*f.LayerGeometriePudorys, true), c.PlanEditable);
    EXPECT_EQ(Offered(*f.LayerGeometrieRez, false), c.Section);
    // Without the detailed dimensions only the totals can be picked.
    f.LayerGeometriePudorys->Settings->KreslitPodrobneKoty = {false, false};
    std::vector<std::int32_t> totals;
    for (std::int32_t i : c.Plan)
      if (i <= 1) totals.push_back(i);
    EXPECT_EQ(Offered(*f.LayerGeometriePudorys, false), totals);
    f.LayerGeometriePudorys->Settings->KreslitPodrobneKoty = {true, true};
  }
  // The totals are offered only while drawn: by default only on the active layer.
  w.Button(kModeProfil)->click();
  w.Geo().TypVudid = 1;
  EXPECT_EQ(Offered(*f.LayerGeometriePudorys, false), (std::vector<std::int32_t>{2, 3, 4, 5, 6, 7}));
  // Overhangs take three decimals and 0; the rest two and 0.05; a total its column of 0.40 m with
  // up to two overhangs of 1000 m.
  TLayer_Vudid_Geometrie_Pudorys& plan = *f.LayerGeometriePudorys;
  EXPECT_EQ(plan.GetDimensionFormat(0, 2)->DecPlaces(), 3);
  EXPECT_EQ(plan.GetDimensionFormat(0, 3)->DecPlaces(), 2);
  EXPECT_EQ(plan.GetDimensionRange(0, 7)->Min(), 0.0);
  EXPECT_EQ(plan.GetDimensionRange(0, 0)->Min(), 0.4);
  EXPECT_EQ(plan.GetDimensionRange(0, 0)->Max(), 2000.4);
  EXPECT_EQ(f.LayerGeometrieRez->GetDimensionRange(0, 1)->Min(), 0.05);
  EXPECT_EQ(f.LayerGeometrieRez->GetDimensionRange(0, 0)->Min(), 0.0);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

TEST(VudidGeometrieLayers, AnEditedDimensionChangesTheFootingAndTheFrame) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  w.Button(kModeGeometrie)->click();
  auto* frame = dynamic_cast<TSubForm_Vudid_Geometrie*>(f.CurrentFrame());
  ASSERT_NE(frame, nullptr);
  frame->CX_TypVudid->setCurrentIndex(TVudidGeometrie::kStupnovitaCentricka - 1);
  TVudidGeometrie& g = w.Geo();
  g.ax = g.bx = 0.2;
  g.cx = 0.4;
  g.x = 0.8;
  g.avx = g.bvx = 0.1;
  w.Doc().GeometryChanged();
  frame->LoadControls();
  // avx 0.3: the centric step's partner follows, the slab widens to it.
  f.LayerGeometriePudorys->SetDimensionValue(0, 8, 0.3);
  EXPECT_DOUBLE_EQ(g.avx, 0.3);
  EXPECT_DOUBLE_EQ(g.bvx, 0.3);
  EXPECT_DOUBLE_EQ(g.ax, 0.3);
  EXPECT_DOUBLE_EQ(g.bx, 0.3);
  EXPECT_NEAR(g.x, 1.0, 1e-12);
  EXPECT_NEAR(frame->FE_x->Value(), 1.0, 1e-12);
  EXPECT_DOUBLE_EQ(frame->FE_bvx->Value(), 0.3);
  // The plan points follow: the slab's +x corner.
  EXPECT_NEAR(g.BodyPudorys[2].X, 0.2 + 0.3, 1e-12);
  // A wider overhang than the step's stays; x keeps both halves.
  f.LayerGeometriePudorys->SetDimensionValue(0, 0, 1.6);
  EXPECT_DOUBLE_EQ(g.ax, 0.6);
  EXPECT_DOUBLE_EQ(g.bx, 0.6);
  // The section sets its field as it stands.
  f.LayerGeometrieRez->SetDimensionValue(0, 0, 2.5);
  EXPECT_DOUBLE_EQ(g.hz, 2.5);
  EXPECT_DOUBLE_EQ(frame->FE_hz->Value(), 2.5);
  f.LayerGeometrieRez->SetDimensionValue(0, 3, 0.35);
  EXPECT_DOUBLE_EQ(g.tv, 0.35);
  EXPECT_TRUE(w.Doc().GetModified());
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

TEST(VudidGeometrieLayers, TheSettingsStreamKeepsEveryValueAndAnOlderBlockGetsTheTerrainDefaults) {
  TNastaveniVudid_Geometrie s;
  s.Reset(2);
  EXPECT_EQ(s.BarvaKonstrukce, 0x800000);
  EXPECT_EQ(s.BarvaPodrobneKoty, 0xFF0000);
  EXPECT_EQ(s.BarvaPopisPTUT, 0x800000);
  s.KreslitPT = {false, true};
  s.BarvaUT = 0x123456;
  TMemoryStream out;
  s.SaveSettings(out);
  out.SetPosition(0);
  TNastaveniVudid_Geometrie back;
  back.LoadSettings(out);
  EXPECT_EQ(back.KreslitPT, (TDrawFlags{false, true}));
  EXPECT_EQ(back.BarvaUT, 0x123456);
  EXPECT_EQ(back.BarvaKonstrukce, 0x800000);
  EXPECT_EQ(out.GetPosition(), out.GetSize());
  // Version 0: two flags and three colours.
  TMemoryStream old;
  WriteInteger(old, 0);
  WriteDrawFlags(old, {true, false});
  WriteDrawFlags(old, {false, false});
  for (std::int32_t c : {0x111111, 0x222222, 0x333333}) WriteInteger(old, c);
  old.SetPosition(0);
  TNastaveniVudid_Geometrie v0;
  v0.KreslitUT = {false, false};
  v0.BarvaPT = v0.BarvaUT = v0.BarvaPopisPTUT = 0;
  v0.LoadSettings(old);
  EXPECT_EQ(old.GetPosition(), old.GetSize());
  EXPECT_EQ(v0.KreslitCelkoveKoty, (TDrawFlags{true, false}));
  EXPECT_EQ(v0.BarvaPodrobneKoty, 0x333333);
  EXPECT_EQ(v0.KreslitUT, (TDrawFlags{true, true}));
  EXPECT_EQ(v0.BarvaPT, 0x008000);
  EXPECT_EQ(v0.BarvaUT, 0x800080);
  EXPECT_EQ(v0.BarvaPopisPTUT, 0x00FFFF);
  EXPECT_THROW(s.Reset(3), std::exception);
}

// Pixels of the colour (0x00BBGGRR) in an image.
int PixelsOf(const QImage& Image, TColor Colour) {
  const QRgb want = qRgb(Colour & 0xFF, (Colour >> 8) & 0xFF, (Colour >> 16) & 0xFF) & 0xFFFFFF;
  int n = 0;
  for (int y = 0; y < Image.height(); ++y)
    for (int x = 0; x < Image.width(); ++x) n += (Image.pixel(x, y) & 0xFFFFFF) == want;
  return n;
}

// The views as the user sees them in the geometry mode: the footing's structure in fuchsia in both,
// the existing terrain green and the finished terrain purple in the section only.
TEST(VudidGeometrieLayers, BothViewsDrawTheFootingInItsColours) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  f.resize(1200, 800);
  w.Button(kModeGeometrie)->click();
  f.ReinitializeWorld();
  QApplication::processEvents();
  const QImage section = f.SchemaViewRez->grab().toImage();
  const QImage plan = f.SchemaViewPudorys->grab().toImage();
  EXPECT_GT(PixelsOf(section, 0xFF00FF), 50);
  EXPECT_GT(PixelsOf(plan, 0xFF00FF), 50);
  EXPECT_GT(PixelsOf(section, 0x008000), 50);
  EXPECT_GT(PixelsOf(section, 0x800080), 50);
  EXPECT_EQ(PixelsOf(plan, 0x008000), 0);
  EXPECT_EQ(PixelsOf(plan, 0x800080), 0);
  // The terrain lines go with their switches.
  f.LayerGeometrieRez->Settings->KreslitUT = {false, false};
  f.GDESchema->InvalidateAll();
  f.GDESchema->Refresh();
  QApplication::processEvents();
  EXPECT_EQ(PixelsOf(f.SchemaViewRez->grab().toImage(), 0x800080), 0);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) {
    f.LayerGeometrieRez->Settings->KreslitUT = {true, true};
    auto* frame = dynamic_cast<TSubForm_Vudid_Geometrie*>(f.CurrentFrame());
    frame->CX_TypVudid->setCurrentIndex(TVudidGeometrie::kStupnovitaExcentricka - 1);
    f.GDESchema->InvalidateAll();
    QApplication::processEvents();
    f.grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/zarvok_geometrie.png"));
  }
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

}  // namespace

namespace {

// The section's page offers the dimensions only while a terrain line is drawn; each tick goes
// into the settings and marks the document modified.
TEST(VudidGeometrieSettingsPage, TheSectionsDimensionsGoWithTheTerrainLines) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  TSubForm_NastaveniVudid_GeometrieRez page;
  page.Layer = f.LayerGeometrieRez;
  page.LayerPudorys = f.LayerGeometriePudorys;
  page.LoadControls();
  EXPECT_TRUE(page.CB_PodrobneKoty->isChecked());
  EXPECT_TRUE(page.CB_CelkoveKoty->isHidden());
  w.Doc().SetModified(false);
  page.CB_PT->click();
  EXPECT_TRUE(page.CB_PodrobneKoty->isEnabled());
  EXPECT_FALSE(f.LayerGeometrieRez->Settings->KreslitPT.Always);
  EXPECT_TRUE(w.Doc().GetModified());
  page.CB_UT->click();
  EXPECT_FALSE(page.CB_PodrobneKoty->isEnabled());
  EXPECT_FALSE(page.CB_PodrobneKoty->isChecked());
  EXPECT_FALSE(f.LayerGeometrieRez->Settings->KreslitPodrobneKoty.Always);
  page.CB_PT->click();
  EXPECT_TRUE(page.CB_PodrobneKoty->isEnabled());
  // The plan's page: both dimension switches.
  TSubForm_NastaveniVudid_GeometriePudorys plan;
  plan.Layer = f.LayerGeometriePudorys;
  plan.LoadControls();
  EXPECT_FALSE(plan.CB_CelkoveKoty->isChecked());
  plan.CB_CelkoveKoty->click();
  EXPECT_TRUE(f.LayerGeometriePudorys->Settings->KreslitCelkoveKoty.Always);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

}  // namespace

namespace {

class TTextWorld : public TWorld {
 public:
  using TWorld::TWorld;
  void Text(const TWorldPt& P, const std::string& S, bool Hit) override {
    Texts.push_back({ResolveWorldPt(P), S});
    TWorld::Text(P, S, Hit);
  }
  std::vector<std::pair<TXYPt, std::string>> Texts;
};

// The terrain lines are labelled near their left end (a twentieth of their length inside), the
// finished terrain at hz - d.
TEST(VudidGeometrieLayers, TheTerrainLinesAreLabelledAtTheirLeftEnd) {
  Window w;
  MessageLog log;
  TForm_Main& f = *w.Form;
  w.Button(kModeGeometrie)->click();
  test::ImageWorldOf<TTextWorld> sheet(400, 400);
  sheet.PixelMapping();
  f.LayerGeometrieRez->ItemDraw(sheet.world.get(), 0, sheet.world->GetWorldRect());
  double left = 0, right = 0;
  w.Doc().GetRezXRange(left, right);
  std::vector<std::pair<TXYPt, std::string>> labels;
  for (const auto& t : sheet.world->Texts)
    if (t.second == "PT" || t.second == "     UT") labels.push_back(t);
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_NEAR(labels[0].first.X, left + 0.05 * (right - left), 1e-9);
  EXPECT_NEAR(labels[1].first.X, labels[0].first.X, 1e-9);
  EXPECT_NEAR(labels[0].first.Y, 0.0, 1e-9);
  EXPECT_NEAR(labels[1].first.Y, 2.0 - 1.2, 1e-9);
  f.LayerGeometrieRez->Settings->KreslitPopisPTUT = {false, false};
  sheet.world->Texts.clear();
  f.LayerGeometrieRez->ItemDraw(sheet.world.get(), 0, sheet.world->GetWorldRect());
  for (const auto& t : sheet.world->Texts) EXPECT_NE(t.second, "PT");
}

}  // namespace
