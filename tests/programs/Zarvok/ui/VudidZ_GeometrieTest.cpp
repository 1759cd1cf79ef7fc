// The geometry frame of the spread-footing window: the type change and what it implies for the
// overhangs, the column edits that keep the total, the upper step and the diameters that nest,
// the edits each type shows, and a circular footing's surcharges.

#include "RCEdits.h"
#include "Sed_Pritizeni.h"
#include "VudidZ_Geometrie.h"
#include "ZarvokWindow.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace velt::footing;
using zarvoktest::MessageLog;
using zarvoktest::Window;

struct GeometryMode : Window {
  GeometryMode() {
    Button(kModeGeometrie)->click();
    frame = dynamic_cast<TSubForm_Vudid_Geometrie*>(Form->CurrentFrame());
  }
  // The user enters Value into Edit and leaves it.
  void Enter(TFloatEdit* Edit, double Value) {
    Edit->SetValue(Value);
    Edit->OnChangedValue(Edit);
  }
  void SelectType(std::int32_t Type) { frame->CX_TypVudid->setCurrentIndex(Type - 1); }
  // The record as the frame's type would have it, reloaded into the frame.
  void Load(std::int32_t Type) {
    Geo().TypVudid = Type;
    Geo().Excentricka = Type == 2 || Type == 3 || Type == 5;
    Doc().GeometryChanged();
    frame->LoadControls();
    frame->ArrangeControls();
  }
  TSubForm_Vudid_Geometrie* frame = nullptr;
};

// A total takes what its column and two overhangs at their bound of 1000 m leave it, so that the
// total typed is the total kept: 3000 m beside a column of 0.40 m would keep only 2000.40 m.
TEST(VudidGeometrieFrame, ATotalTakesWhatItsColumnAndTheOverhangsLeaveIt) {
  GeometryMode w;
  MessageLog log;
  ASSERT_NE(w.frame, nullptr);
  w.Load(TVudidGeometrie::kCentricka);
  EXPECT_DOUBLE_EQ(w.frame->FE_x->AttrRange()->Min(), 0.4);
  EXPECT_DOUBLE_EQ(w.frame->FE_x->AttrRange()->Max(), 2000.4);
  EXPECT_DOUBLE_EQ(w.frame->FE_y->AttrRange()->Max(), 2000.4);
  w.Enter(w.frame->FE_x, 2000.4);
  EXPECT_DOUBLE_EQ(w.Geo().x, 2000.4);
  EXPECT_DOUBLE_EQ(w.Geo().ax, 1000);
  EXPECT_DOUBLE_EQ(w.Geo().bx, 1000);
  // A wider column widens what its total takes.
  w.Enter(w.frame->FE_cx, 1000);
  EXPECT_DOUBLE_EQ(w.frame->FE_x->AttrRange()->Min(), 1000);
  EXPECT_DOUBLE_EQ(w.frame->FE_x->AttrRange()->Max(), 3000);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

TEST(VudidGeometrieFrame, ACentricTypeSharesTheOverhangsAndKeepsTheTotal) {
  GeometryMode w;
  MessageLog log;
  ASSERT_NE(w.frame, nullptr);
  TVudidGeometrie& g = w.Geo();
  g.ax = 0.8;
  g.bx = 0.4;
  g.cx = 0.4;
  g.x = 1.6;
  w.Load(TVudidGeometrie::kExcentricka);
  w.SelectType(TVudidGeometrie::kCentricka);
  EXPECT_EQ(g.TypVudid, TVudidGeometrie::kCentricka);
  EXPECT_FALSE(g.Excentricka);
  EXPECT_DOUBLE_EQ(g.ax, 0.6);
  EXPECT_DOUBLE_EQ(g.bx, 0.6);
  EXPECT_DOUBLE_EQ(g.x, 1.6);
  EXPECT_DOUBLE_EQ(w.frame->FE_ax->Value(), 0.6);
  EXPECT_TRUE(w.Doc().GetModified());
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

TEST(VudidGeometrieFrame, AWiderColumnTakesFromBothOverhangsWhileTheyLast) {
  struct Case {
    double ax, bx;
    double Ax, Bx, X;  // after cx 0.4 -> 0.6: each overhang less 0.1, never below 0
  };
  for (const Case& c : {Case{0.8, 0.8, 0.7, 0.7, 2.0}, Case{0.05, 0.8, 0.0, 0.7, 1.3}}) {
    SCOPED_TRACE(c.ax);
    GeometryMode w;
    MessageLog log;
    TVudidGeometrie& g = w.Geo();
    g.ax = c.ax;
    g.bx = c.bx;
    g.cx = 0.4;
    g.x = c.ax + c.bx + 0.4;
    w.Load(TVudidGeometrie::kExcentricka);
    w.Enter(w.frame->FE_cx, 0.6);
    EXPECT_NEAR(g.ax, c.Ax, 1e-12);
    EXPECT_NEAR(g.bx, c.Bx, 1e-12);
    EXPECT_NEAR(g.x, c.X, 1e-12);
    EXPECT_DOUBLE_EQ(g.cx, 0.6);
    EXPECT_NEAR(w.frame->FE_x->Value(), c.X, 1e-12);
  }
}

// What the frame derives from a value typed into another field stays within what the derived
// field takes (an overhang 0 to 1000 m): a column narrowed under overhangs of 999 m leaves them at
// 1000 m, a centric total below its column leaves no overhang; either way the user leaves the mode
// without a word about a value not typed, and the job saved opens again.
TEST(VudidGeometrieFrame, ADerivedOverhangStaysWithinWhatItsFieldTakes) {
  {
    GeometryMode w;
    MessageLog log;
    TVudidGeometrie& g = w.Geo();
    g.ax = g.bx = 999;
    g.cx = 1000;
    g.x = 2998;
    w.Load(TVudidGeometrie::kExcentricka);
    w.Enter(w.frame->FE_cx, 0.05);
    EXPECT_EQ(g.ax, 1000);
    EXPECT_EQ(g.bx, 1000);
    EXPECT_DOUBLE_EQ(g.x, 2000.05);
    EXPECT_EQ(w.frame->FE_ax->Value(), 1000);
    w.Button(kModeMaterial)->click();
    EXPECT_EQ(w.Form->CurrentMode(), kModeMaterial);
    EXPECT_TRUE(g.PlanInRange());
    EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
  }
  {
    GeometryMode w;
    MessageLog log;
    TVudidGeometrie& g = w.Geo();
    g.ax = g.bx = 0.8;
    g.cx = 0.4;
    g.x = 2.0;
    w.Load(TVudidGeometrie::kCentricka);
    w.Enter(w.frame->FE_x, 0.05);
    EXPECT_EQ(g.ax, 0);
    EXPECT_EQ(g.bx, 0);
    EXPECT_DOUBLE_EQ(g.x, 0.4);
    w.SelectType(TVudidGeometrie::kExcentricka);
    EXPECT_EQ(w.frame->FE_ax->Value(), 0);
    w.Button(kModeMaterial)->click();
    EXPECT_EQ(w.Form->CurrentMode(), kModeMaterial);
    EXPECT_TRUE(g.PlanInRange());
    EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
  }
}

TEST(VudidGeometrieFrame, AStepWiderThanItsSlabWidensTheSlabOnSelectingTheType) {
  GeometryMode w;
  MessageLog log;
  TVudidGeometrie& g = w.Geo();
  g.ax = g.bx = 0.2;
  g.ay = g.by = 0.6;
  g.cx = g.cy = 0.4;
  g.avx = 0.3;
  g.bvx = 0.4;
  g.avy = g.bvy = 0.3;
  g.x = 0.8;
  g.y = 1.6;
  w.Load(TVudidGeometrie::kExcentricka);
  w.SelectType(TVudidGeometrie::kStupnovitaExcentricka);
  // x: 0.3 + 0.4 + 0.4 > 0.8, so 1.5 times the step's overhangs; y: the step fits.
  EXPECT_DOUBLE_EQ(g.ax, 0.45);
  EXPECT_NEAR(g.bx, 0.6, 1e-12);
  EXPECT_NEAR(g.x, 1.45, 1e-12);
  EXPECT_DOUBLE_EQ(g.ay, 0.6);
  EXPECT_DOUBLE_EQ(g.y, 1.6);
  EXPECT_NEAR(w.frame->FE_bx->Value(), 0.6, 1e-12);
  // A step overhang entered beyond its slab's widens the slab; a centric step's partner follows.
  w.Enter(w.frame->FE_bvy, 0.7);
  EXPECT_DOUBLE_EQ(g.by, 0.7);
  EXPECT_DOUBLE_EQ(g.avy, 0.3);
  EXPECT_NEAR(g.y, 0.6 + 0.4 + 0.7, 1e-12);
  w.SelectType(TVudidGeometrie::kStupnovitaCentricka);
  w.Enter(w.frame->FE_avx, 0.5);
  EXPECT_DOUBLE_EQ(g.bvx, 0.5);
  EXPECT_GE(g.ax, 0.5);
  EXPECT_GE(g.bx, 0.5);
  EXPECT_NEAR(g.x, g.ax + g.cx + g.bx, 1e-12);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

TEST(VudidGeometrieFrame, DiametersNest) {
  GeometryMode w;
  MessageLog log;
  TVudidGeometrie& g = w.Geo();
  g.Prumer_d = 2.0;
  g.Prumer_dv = 1.0;
  g.PrumerSloupu = 0.5;
  w.Load(TVudidGeometrie::kStupnovitaKruhova);
  w.Enter(w.frame->FE_Prumer_d, 0.8);  // the step and the column shrink to the slab
  EXPECT_DOUBLE_EQ(g.Prumer_dv, 0.8);
  EXPECT_DOUBLE_EQ(g.PrumerSloupu, 0.5);
  w.Enter(w.frame->FE_Prumer_dv, 1.5);  // the slab grows to the step
  EXPECT_DOUBLE_EQ(g.Prumer_d, 1.5);
  w.Enter(w.frame->FE_PrumerSloupu, 1.8);  // the column widens both
  EXPECT_DOUBLE_EQ(g.Prumer_d, 1.8);
  EXPECT_DOUBLE_EQ(g.Prumer_dv, 1.8);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

TEST(VudidGeometrieFrame, EachTypeShowsItsEditsAndTheCircleHasNoSizeDesign) {
  GeometryMode w;
  MessageLog log;
  TSubForm_Vudid_Geometrie& f = *w.frame;
  struct Case {
    std::int32_t Type;
    std::vector<TFloatEdit*> Shown;
    std::vector<TFloatEdit*> Disabled;
  };
  const Case cases[] = {
      {1, {f.FE_x, f.FE_y, f.FE_cx, f.FE_cy, f.FE_Alfa}, {}},
      {2, {f.FE_x, f.FE_y, f.FE_cx, f.FE_cy, f.FE_Alfa, f.FE_ax, f.FE_ay, f.FE_bx, f.FE_by}, {f.FE_x, f.FE_y}},
      {3, {f.FE_x, f.FE_y, f.FE_cx, f.FE_cy, f.FE_DelkaPasu, f.FE_ax, f.FE_bx}, {f.FE_x, f.FE_y, f.FE_cy}},
      {4, {f.FE_x, f.FE_y, f.FE_tv, f.FE_cx, f.FE_cy, f.FE_Alfa, f.FE_avx, f.FE_avy}, {}},
      {5, {f.FE_x, f.FE_y, f.FE_tv, f.FE_cx, f.FE_cy, f.FE_Alfa, f.FE_ax, f.FE_bx, f.FE_ay, f.FE_by, f.FE_avx,
           f.FE_bvx, f.FE_avy, f.FE_bvy},
       {f.FE_x, f.FE_y}},
      {6, {f.FE_PrumerSloupu, f.FE_Prumer_d}, {}},
      {7, {f.FE_tv, f.FE_PrumerSloupu, f.FE_Prumer_d, f.FE_Prumer_dv}, {}},
  };
  const std::vector<TFloatEdit*> optional = {f.FE_x,  f.FE_y,  f.FE_tv, f.FE_PrumerSloupu, f.FE_cx, f.FE_cy,
                                             f.FE_Alfa, f.FE_ax, f.FE_ay, f.FE_bx, f.FE_by, f.FE_DelkaPasu,
                                             f.FE_avx, f.FE_avy, f.FE_bvx, f.FE_bvy, f.FE_Prumer_d, f.FE_Prumer_dv};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Type);
    w.SelectType(c.Type);
    EXPECT_EQ(w.Geo().TypVudid, c.Type);
    for (TFloatEdit* edit : optional) {
      const bool shown = std::find(c.Shown.begin(), c.Shown.end(), edit) != c.Shown.end();
      EXPECT_EQ(f.RowShown(edit), shown) << edit - optional[0];
      if (shown)
        EXPECT_EQ(edit->isEnabled(), std::find(c.Disabled.begin(), c.Disabled.end(), edit) == c.Disabled.end());
    }
    EXPECT_TRUE(f.RowShown(f.FE_t));
    EXPECT_TRUE(f.RowShown(f.FE_hz));
    EXPECT_EQ(f.GB_ExcentrickaPatka->isHidden(), c.Type == 1);
    EXPECT_EQ(f.BB_NavrhRozmeru->isEnabled(), c.Type <= 5);
    // The window's design and surcharge modes follow the type.
    EXPECT_EQ(w.Button(kModeDimenzace)->isEnabled(), c.Type <= 5);
    EXPECT_EQ(w.Button(kModePritizeni)->isEnabled(), c.Type <= 5);
  }
  // The strip is one metre wide in y and not turned.
  w.SelectType(3);
  EXPECT_DOUBLE_EQ(w.Geo().y, 1.0);
  EXPECT_DOUBLE_EQ(w.Geo().cy, 1.0);
  EXPECT_DOUBLE_EQ(w.Geo().ay, 0.0);
  EXPECT_DOUBLE_EQ(w.Geo().Alfa, 0.0);
  EXPECT_TRUE(w.Geo().Pas);
  EXPECT_TRUE(w.Geo().Excentricka);
}

TEST(VudidGeometrieFrame, ACircleDropsTheSurchargesWithAMessage) {
  for (bool surcharges : {true, false}) {
    SCOPED_TRACE(surcharges);
    GeometryMode w;
    MessageLog log;
    if (surcharges) {
      std::int32_t index = -1;
      w.Stage().SetSedPritizeni(index, new TSedPritizeni);
    }
    w.SelectType(TVudidGeometrie::kKruhova);
    EXPECT_EQ(w.Stage().GetSedPritizeni().GetCount(), 0);
    EXPECT_EQ(log.Texts, surcharges ? std::vector<std::string>{"U kruhové vudid ruším zadaná přitížení základu!"}
                                    : std::vector<std::string>{});
  }
}

}  // namespace
