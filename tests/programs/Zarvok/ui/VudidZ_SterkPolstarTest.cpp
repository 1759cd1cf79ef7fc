// The gravel-sand cushion mode: the panel stores into the cushion and keeps its outline current,
// the layers' one item and its in-place dimensions (with the panel reloaded), the drawn outline,
// and the settings pages' switches.
#include "FrameHost.h"
#include "ZarvokTestSupport.h"

#include "QLZ_NastaveniKresby.h"
#include "RCEdits.h"
#include "VudidN_SterkPolstarStranky.h"
#include "VudidZ_SterkPolstar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using zarvoktest::Document;

// Wires one plan layer and one section layer to the same document and the same panel, so an edit
// made in the panel or in either layer can be checked through the others. The schema in the host
// creates the layers; the two pointers here only refer to them and nothing in the struct deletes
// them.
struct Mode {
  Mode() {
    plan = static_cast<TLayer_Vudid_SterkPolstar_Pudorys*>(
        host.Schema.Layers().AddLayer(TLayer_Vudid_SterkPolstar_Pudorys::StaticClass()));
    section = static_cast<TLayer_Vudid_SterkPolstar_Rez*>(
        host.Schema.Layers().AddLayer(TLayer_Vudid_SterkPolstar_Rez::StaticClass()));
    plan->Rez = section;
    for (TLayer_Vudid_SterkPolstar* l : {static_cast<TLayer_Vudid_SterkPolstar*>(plan),
                                         static_cast<TLayer_Vudid_SterkPolstar*>(section)}) {
      l->SetDocument(&f.doc);
      l->Frame = &panel;
    }
    panel.LayerPudorys = plan;
    panel.LayerRez = section;
    // The panel gets its document last, after both layers know the document and the panel.
    panel.SetDocument(&f.doc);
  }
  velt::test::TFrameHost host;
  Document f{{{0, 30, 0, 18}, {3, 25, 5, 19}}};
  TLayer_Vudid_SterkPolstar_Pudorys* plan;
  TLayer_Vudid_SterkPolstar_Rez* section;
  TSubForm_Vudid_SterkPolstar panel;
};

TEST(SterkPolstarFrame, ThePanelStoresIntoTheCushion) {
  Mode m;
  TVudidSterkPolstar& c = m.f.doc.GetSterkPolstar();
  EXPECT_FALSE(m.panel.GB_SterkPolstar->isEnabled());
  // The two soils of the document plus the unassigned entry at index 0, so from 1 up the index in
  // the box equals the soil's number.
  EXPECT_EQ(m.panel.CX_SeznamZemin->count(), 3);
  EXPECT_EQ(m.panel.CX_SeznamZemin->itemText(0), QString::fromUtf8("(nepřiřazeno)"));
  EXPECT_EQ(m.plan->GetItemCount(), 0);

  // Cleared first, so that the flag found set below can only come from the click.
  m.f.doc.SetModified(false);
  m.panel.CB_ZadatSterkPolstar->click();
  EXPECT_TRUE(c.Zadano);
  EXPECT_TRUE(m.panel.GB_SterkPolstar->isEnabled());
  EXPECT_TRUE(m.f.doc.GetModified());
  EXPECT_EQ(m.plan->GetItemCount(), 1);
  EXPECT_EQ(m.section->GetItemCount(), 1);

  m.panel.FE_d_sp->SetValue(0.7);
  // The change handler is called by hand with the field as its sender; the value reaches the
  // cushion through it.
  m.panel.FE_d_sp->OnChangedValue(m.panel.FE_d_sp);
  EXPECT_DOUBLE_EQ(c.d_sp, 0.7);
  // The corner lies at -(1 + d_sp): 0.7 gives -1.7, and the 0.1 of the next test gives -1.1.
  EXPECT_NEAR(c.Body[0].X, -1.7, 1e-12);  // the outline follows
  m.panel.CX_SeznamZemin->setCurrentIndex(2);
  EXPECT_EQ(c.Zemina, m.f.soil(2));
  m.panel.CX_SeznamZemin->setCurrentIndex(0);
  EXPECT_EQ(c.Zemina, nullptr);

  // A soil deleted from the list leaves the cushion without one.
  m.panel.CX_SeznamZemin->setCurrentIndex(1);
  m.f.doc.DeleteZemina(1);
  // The pointer is checked only after the reload, so the test does not tell which of the two calls
  // clears it.
  m.panel.Refresh();
  EXPECT_EQ(c.Zemina, nullptr);
  EXPECT_EQ(m.panel.CX_SeznamZemin->currentIndex(), 0);
}

TEST(SterkPolstarFrame, DimensionsEditInPlaceDownToTheFieldsTenCentimetres) {
  Mode m;
  TVudidSterkPolstar& c = m.f.doc.GetSterkPolstar();
  c.Zadano = true;
  // Dimension 0 is d_sp in the plan but h_sp in the section, so the same index edits different
  // fields.
  EXPECT_DOUBLE_EQ(m.plan->GetDimensionValue(0, 0), 0.5);
  EXPECT_DOUBLE_EQ(m.section->GetDimensionValue(0, 0), 2.0);
  TFloatRangeAttr* range = m.section->GetDimensionRange(0, 0);
  EXPECT_DOUBLE_EQ(range->Min(), 0.1);
  EXPECT_TRUE(range->IncludeMin());
  // Exactly 0.1, the value at which the section's range starts with its minimum included.
  m.plan->SetDimensionValue(0, 0, 0.1);
  EXPECT_DOUBLE_EQ(c.d_sp, 0.1);
  EXPECT_DOUBLE_EQ(m.panel.FE_d_sp->Value(), 0.1);  // the panel reloaded
  EXPECT_NEAR(c.Body[0].X, -1.1, 1e-12);
  m.section->SetDimensionValue(0, 0, 1.25);
  EXPECT_DOUBLE_EQ(c.h_sp, 1.25);
  // Each layer has a single dimension; index 1 throws both on reading and on writing.
  EXPECT_THROW(m.plan->GetDimensionValue(0, 1), EVeltException);
  EXPECT_THROW(m.section->SetDimensionValue(0, 1, 1.0), EVeltException);
}

TEST(SterkPolstarFrame, TheOutlineIsDrawnInTheCushionColour) {
  Mode m;
  m.f.doc.GetSterkPolstar().Zadano = true;
  // The flag was set directly, past the panel, so the document is told of the change here.
  m.f.doc.CushionChanged();
  m.plan->SetActive(true);
  m.panel.Refresh();
  m.host.Window.resize(1000, 500);
  m.host.Window.show();
  // With the default d_sp of 0.5 the corner is at -1.5, which leaves the outline inside this world
  // rectangle.
  m.host.View.GetWorld()->FitWorldRectKeepAxes(TXYRect{-2, -2, 2, 2});
  m.host.Client.Refresh();
  m.host.View.Buffer().Flush();
  const QImage view = m.host.View.Buffer().ScreenImage().copy();
  int yellow = 0;
  // The mask drops the alpha byte: an opaque 0xFFFFFF00 becomes 0xFFFF00. Only exact matches
  // count, not blended edge pixels.
  for (int y = 0; y < view.height(); ++y)
    for (int x = 0; x < view.width(); ++x) yellow += (view.pixel(x, y) & 0xFFFFFF) == 0xFFFF00;
  EXPECT_GT(yellow, 100);
  if (const char* dir = std::getenv("VELT_SCREENSHOT_DIR")) {
    view.save(QString::fromLocal8Bit(dir) + QStringLiteral("/sterkpolstar_plan.png"));
    m.panel.show();
    m.panel.grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/sterkpolstar_panel.png"));
  }
}

TEST(SterkPolstarSettings, UntickingTheCushionClearsOnlyTheDrawAlwaysSwitches) {
  Mode m;
  TSubForm_NastaveniVudid_SterkPolstarRez page;
  page.Layer = m.section;
  page.LayerPudorys = m.plan;
  page.LoadControls();
  EXPECT_TRUE(page.CB_KreslitKoty->isEnabled());
  page.CB_KreslitSterkPolstar->click();
  const TNastaveniVudid_SterkPolstar& s = *m.section->Settings;
  // The click is stored in the layer's settings at once, with no separate save step.
  EXPECT_FALSE(s.KreslitPolstar.Always);
  EXPECT_TRUE(s.KreslitPolstar.WhenActive);  // still drawn while the layer is active
  EXPECT_FALSE(s.KreslitKoty.Always);
  EXPECT_FALSE(page.CB_KreslitKoty->isEnabled());
  EXPECT_FALSE(page.CB_KresliVyplnSterkPolstar->isEnabled());

  TSubForm_NastaveniVudid_SterkPolstarPudorys plan;
  plan.Layer = m.plan;
  plan.LoadControls();
  plan.CB_KreslitKoty->click();
  EXPECT_FALSE(m.plan->Settings->KreslitKoty.Always);
  // The dependence runs one way: switching off the dimensions leaves the cushion drawn. It also
  // shows that the click on the section's page, which knows the plan layer too, did not clear the
  // plan's switch.
  EXPECT_TRUE(m.plan->Settings->KreslitPolstar.Always);
}

}  // namespace
