// The plate window's line-load and free-load sub-modes: the line layer's load modes, the free-load
// layers' entry and their edit and delete modes, and the refusals of a click on a line.
#include "PlateWindowFixture.h"
#include "DS_Data.h"
#include "DS_Form_Main.h"
#include "DS_Items.h"
#include "DS_Linie.h"
#include "DS_LoadLayers.h"
#include "DS_ZatStav.h"
#include "DS_Admin.h"
#include "DS_SubForm_Zat_Linii.h"
#include "DS_SubForm_Zat_Volne.h"
#include "GDESchem.h"
#include "RCGrid.h"

#include <QPushButton>

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace velt;
using namespace velt::plate;

// Drives the plate window through its own toolbar buttons and input modes, with load cases that
// AddCase appends to the model and makes active. The active case is the state the tests share with
// the window: the line click functions get just the model and a line index, and input mode 8 picks
// its table by the case's code. Results are read back as the layers' current modes, the collected
// Messages and the type of the table panel.
class PlateLineFreeLoads : public velt::plate::test::TPlateWindowTest {
 protected:
  // Numbers run from 1 while the combo activation takes a 0-based index, so the first case has
  // Number 1 and index 0. A later call takes over as the active case.
  TDSZatStav* AddCase(std::int32_t Code) {
    auto* lc = new TDSZatStav(&Model());
    lc->Number = Model().LoadCases->GetCount() + 1;
    lc->Code = Code;
    Model().LoadCases->AddZatStav(lc);
    Window->RefillLoadCaseCombo();
    Window->SetActiveLoadCase(Model().LoadCases->GetCount() - 1);
    return lc;
  }
  TCustomGDESchemaLayer* Layer(std::int32_t Index) { return Window->GDESchema->Layers().GetLayer(Index); }
};

TEST_F(PlateLineFreeLoads, SubModesTakeTheLineAndFreeLoadLayersModes) {
  AddCase(kCodeForce);
  TCustomGDESchemaLayer* lines = Layer(kLayerLinie);
  // Checking names ties the index constants to the modes registered at those positions; a
  // reordered registration fails here.
  EXPECT_EQ(lines->UserModes().Items(kModePridaniZatizeni)->Name(), "PridejZatizeni");
  EXPECT_EQ(lines->UserModes().Items(kModeEditaceZatizeni)->Name(), "EditujZatizeni");
  Window->SetInputMode(8);
  Window->TB_ZatEdit->click();
  EXPECT_TRUE(lines->IsActive());
  EXPECT_EQ(lines->CurrentMode(), lines->UserModes().Items(kModeEditaceZatizeni));

  // Pairs each free-load input mode with the layer that must become active for it.
  const struct {
    std::int32_t mode, layer;
  } free[] = {{10, kLayerZatVolneBodove}, {11, kLayerZatVolneLiniove}, {12, kLayerZatVolnePlosne}};
  for (const auto& f : free) {
    TCustomGDESchemaLayer* layer = Layer(f.layer);
    Window->SetInputMode(f.mode);
    Window->TB_ZatAdd->click();
    EXPECT_TRUE(layer->IsActive()) << f.mode;
    EXPECT_EQ(layer->CurrentMode(), layer->AddMode()) << f.mode;
    // Pressed while the add mode is still current, so this covers the direct change from adding to
    // deleting.
    Window->TB_ZatDel->click();
    EXPECT_EQ(layer->CurrentMode(), layer->UserModes().Items(kModeFreeDelete)) << f.mode;
    EXPECT_EQ(layer->UserModes().Items(kModeFreeEdit)->Name(), "Edit");
  }
}

TEST_F(PlateLineFreeLoads, AClickOnALineRefusesWhatTheCaseCannotTake) {
  TDSStycnik* ends[2];
  for (int i = 0; i < 2; ++i) {
    ends[i] = new TDSStycnik(&Model());
    ends[i]->Number = 101 + i;
    ends[i]->Point = {10.0 + i, 10};
    Model().Nodes->Add(ends[i]);
  }
  // Only number and ends are set, leaving the line without beam or support, which the first two
  // refusals depend on.
  auto* line = new TDSLinie(&Model());
  line->Number = 101;
  line->StartNode = ends[0];
  line->EndNode = ends[1];
  // The click functions take this list index, whereas the messages quote Number, 101.
  const std::int32_t first = Model().Lines->Add(line);
  AddCase(kCodeTemperature);
  LineLoadAddClick(Model(), first);
  AddCase(kCodeDeformation);
  LineLoadAddClick(Model(), first);
  // The deformation case is still active and its add was refused, so there is no load to edit.
  LineLoadEditClick(Model(), first);
  const std::string n = std::to_string(line->Number);
  EXPECT_EQ(Messages, (std::vector<std::string>{"Linie číslo " + n + " nemá zadán nosník!",
                                                "Linie číslo " + n + " není podepřena ani v jednom směru!",
                                                "Linie číslo " + n + " není v aktuálním ZS zatížena!"}));
}

// The table window shows the line table of the case's type and the free-load tables, and the input
// manager keeps their rows.
TEST_F(PlateLineFreeLoads, TheTableWindowShowsTheLineAndFreeLoadTables) {
  AddCase(kCodeForce);
  Window->SetInputMode(8);
  EXPECT_NE(dynamic_cast<TSubform_ZatSilLinii*>(Window->GetTablePanel()), nullptr);
  Window->SetInputMode(10);
  auto* points = dynamic_cast<TSubForm_ZatVolneBodove*>(Window->GetTablePanel());
  ASSERT_NE(points, nullptr);
  auto load = std::make_unique<TDSZatVolneBodove>();
  load->Values[0] = -4;
  // Neither window nor model is passed, yet the row must appear in the panel fetched before the
  // insertion.
  ZatVolneBodoveInsert(std::move(load));
  EXPECT_EQ(points->Grid->Rows().Count(), 1);
  EXPECT_TRUE(points->BB_Editovat->isEnabled());
  // Mode 8 again, but the new active case's code now selects the temperature table.
  AddCase(kCodeTemperature);
  Window->SetInputMode(8);
  EXPECT_NE(dynamic_cast<TSubForm_ZatTepLinii*>(Window->GetTablePanel()), nullptr);
}

}  // namespace
