// The drawing-settings pages of the terrain, water and front-face layers: the check boxes that
// switch off the rows depending on them, and the settings written back with the document marked.
#include "TLN_Pages.h"

#include "WallStage.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using namespace velt;

// Each test puts a layer on a document, opens its settings page and clicks a box as a user would.
// The click must reach the dependent controls and the layer's stored settings without a separate
// save step. LoadControls comes after the settings are prepared and before the first click, so the
// boxes start from the layer's values.
TEST(SettingsPages, TheTerrainLineSwitchesItsDimensionsAndWidth) {
  walltest::TWallDocument doc;
  TGDESchema schema;
  auto* layer = static_cast<TLayer_Riruz*>(schema.Layers().AddLayer(TLayer_Riruz::StaticClass()));
  layer->SetDocument(&doc);
  // Cleared after the setup, so the mark found at the end comes from the page.
  doc.SetModified(false);
  TSubForm_NastaveniRiruz page(layer);
  page.LoadControls();
  ASSERT_TRUE(page.CB_KreslitKoty->isChecked());
  page.CB_KreslitRiruz->click();
  EXPECT_FALSE(page.CB_KreslitKoty->isChecked());
  EXPECT_FALSE(page.CB_KreslitKoty->isEnabled());
  EXPECT_FALSE(page.FE_TlCary->isEnabled());
  EXPECT_FALSE(page.Rows[0].Colour->isEnabled());
  EXPECT_FALSE(layer->Settings->KreslitRiruz.Always);
  // The click changes only the Always half of the switch.
  EXPECT_TRUE(layer->Settings->KreslitRiruz.WhenActive);
  EXPECT_FALSE(layer->Settings->KreslitKoty.Always);
  EXPECT_TRUE(doc.GetModified());
}

TEST(SettingsPages, WaterLabelsCarryTheMarkersAndThePressureCarriesAll) {
  walltest::TWallDocument doc;
  TGDESchema schema;
  auto* layer = static_cast<TLayer_Voda*>(schema.Layers().AddLayer(TLayer_Voda::StaticClass()));
  layer->SetDocument(&doc);
  // Both are switched on before loading, so finding them off later proves that the clicks cleared
  // them.
  layer->Settings->KreslitPopisBodu.Always = true;
  layer->Settings->KreslitFillPolygonu.Always = true;
  TSubForm_NastaveniVoda page(layer);
  page.LoadControls();
  QCheckBox* markers = page.Rows[4].Check;
  QCheckBox* labels = page.Rows[5].Check;
  ASSERT_TRUE(markers->isChecked());
  labels->click();
  EXPECT_FALSE(markers->isChecked());
  EXPECT_FALSE(markers->isEnabled());
  EXPECT_FALSE(layer->Settings->KreslitZnackyBodu.Always);

  // Labels on again frees the markers box; row 3 then has to switch off rows 4 to 7, labels
  // included.
  labels->click();
  EXPECT_TRUE(markers->isEnabled());
  page.Rows[3].Check->click();  // the pressure diagram off
  for (std::size_t i = 4; i < 8; ++i) {
    EXPECT_FALSE(page.Rows[i].Check->isChecked()) << i;
    EXPECT_FALSE(page.Rows[i].Check->isEnabled()) << i;
  }
  EXPECT_FALSE(layer->Settings->KreslitFillPolygonu.Always);
}

TEST(SettingsPages, TheFrontSoilCarriesItsDimensionsAndOutline) {
  walltest::TWallDocument doc;
  TGDESchema schema;
  auto* layer = static_cast<TLayer_OdporNaLici*>(schema.Layers().AddLayer(TLayer_OdporNaLici::StaticClass()));
  layer->SetDocument(&doc);
  TSubForm_NastaveniOdporNaLici page(layer);
  page.LoadControls();
  page.Rows[0].Check->click();
  EXPECT_FALSE(page.Rows[1].Check->isChecked());
  // Row 2 is checked through its colour control, which must be disabled along with the soil.
  EXPECT_FALSE(page.Rows[2].Colour->isEnabled());
  EXPECT_FALSE(layer->Settings->KreslitKoty.Always);
}
