/*
 * Drives the material panel, its drawing layer and its two choice dialogs over one abutment
 * document, and checks what ends up stored. The frame tests build a MaterialMode, which joins
 * panel, layer and document; clicks and dimension edits go in on one side and are read back from
 * the document's material record. A dialog is scripted through the shared hook
 * OnMaterialDialogShown, which must be set before the button that opens it is clicked. The
 * settings test needs no window: it compares a saved stream byte by byte with one written by hand.
 */
#include "VizivFrameHost.h"
#include "VizivZ_Material.h"
#include "WallWindowTestSupport.h"
#include "YseltTestSupport.h"

#include "RCEdits.h"
#include "WRStream.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace yselttest;

struct MaterialMode {
  // The layer gets its view and document, and mode its callbacks, before SelectMode runs, because
  // panel is read from host.Frame straight after it.
  MaterialMode() {
    layer = host.AddLayer<TLayer_Viziv_Material>();
    layer->View = &host.ViewRez;
    layer->SetDocument(&host.Document);
    mode.CreateFrame = [](QWidget* Parent) -> QWidget* { return new TSubForm_Viziv_Material(Parent); };
    mode.Layers = {layer};
    // F may be null: the layer's pointer is then cleared, and the link back is set only on a frame
    // that exists.
    mode.SetLayersFrame = [this](QWidget* F) {
      auto* frame = static_cast<TSubForm_Viziv_Material*>(F);
      layer->Frame = frame;
      if (frame) frame->Layer = layer;
    };
    EXPECT_TRUE(host.SelectMode(mode));
    panel = static_cast<TSubForm_Viziv_Material*>(host.Frame);
  }
  // The hook is not a member and outlasts the fixture; clearing it keeps the last lambda of one
  // test from running in the next.
  ~MaterialMode() { OnMaterialDialogShown = nullptr; }
  TVizivMaterial& m() { return host.Document.GetVizivMaterial(); }

  // Declared before host, so it is constructed first and destroyed after it.
  CzechTexts texts;
  TVizivFrameHost host;
  TLayer_Viziv_Material* layer;
  velt::test::TInputMode mode;
  TSubForm_Viziv_Material* panel = nullptr;
};

TEST(VizivMaterialFrame, AnotherConcreteClassIsTypedAndAListedOneFillsTheEdit) {
  MaterialMode f;
  OnMaterialDialogShown = [](QDialog* D) {
    auto* d = static_cast<TViziv_Dlg_Beton*>(D);
    EXPECT_TRUE(d->RB_Typ[0]->isChecked());
    EXPECT_FALSE(d->IE_TypJiny->isEnabled());
    // Choice 14 is the one with a typed class: clicking it enables the edit, which still holds 80,
    // and only then is 275 entered.
    d->RB_Typ[14]->click();
    EXPECT_TRUE(d->IE_TypJiny->isEnabled());
    EXPECT_EQ(d->IE_TypJiny->Value(), 80);
    d->IE_TypJiny->SetValue(275);
    d->accept();
  };
  f.panel->BB_BetonKatalog->click();
  EXPECT_EQ(f.m().TypBetonu, 14);
  EXPECT_EQ(f.m().TridaBetonu, 275);
  EXPECT_EQ(f.panel->LA_Beton->text().toStdString(), f.m().ConcreteName());
  OnMaterialDialogShown = [](QDialog* D) {
    auto* d = static_cast<TViziv_Dlg_Beton*>(D);
    EXPECT_TRUE(d->RB_Typ[14]->isChecked());
    EXPECT_EQ(d->IE_TypJiny->Value(), 275);
    EXPECT_TRUE(d->IE_TypJiny->isEnabled());
    // A listed class carries its own number, so clicking entry 7 replaces the typed 275 by 300 and
    // locks the edit again.
    EXPECT_EQ(d->RB_Typ[7]->text(), QStringLiteral("(300)"));
    d->RB_Typ[7]->click();
    EXPECT_EQ(d->IE_TypJiny->Value(), 300);
    EXPECT_FALSE(d->IE_TypJiny->isEnabled());
    d->accept();
  };
  f.panel->BB_BetonKatalog->click();
  EXPECT_EQ(f.m().TypBetonu, 7);
  EXPECT_EQ(f.m().TridaBetonu, 300);
  // A class outside 80..500 keeps the dialog open.
  walltest::MessageLog log;
  OnMaterialDialogShown = [](QDialog* D) {
    auto* d = static_cast<TViziv_Dlg_Beton*>(D);
    d->RB_Typ[14]->click();
    d->IE_TypJiny->setText(QStringLiteral("600"));
    d->accept();
    EXPECT_TRUE(d->isVisible());
    // The refused accept left the dialog open, so it has to be closed here; the class stored
    // before, 300, must survive.
    d->reject();
  };
  f.panel->BB_BetonKatalog->click();
  EXPECT_EQ(f.m().TridaBetonu, 300);

  // A steel chosen and cancelled leaves the former one.
  OnMaterialDialogShown = [](QDialog* D) {
    auto* d = static_cast<TViziv_Dlg_Ocel*>(D);
    EXPECT_TRUE(d->RB_Typ[0]->isChecked());
    d->RB_Typ[6]->click();
    d->reject();
  };
  f.panel->BB_Ocel1Katalog->click();
  EXPECT_EQ(f.m().TypOceli, 0);
  OnMaterialDialogShown = [](QDialog* D) {
    static_cast<TViziv_Dlg_Ocel*>(D)->RB_Typ[6]->click();
    D->accept();
  };
  f.panel->BB_Ocel1Katalog->click();
  EXPECT_EQ(f.m().TypOceli, 6);
  TViziv_Dlg_Beton beton;
  // The last concrete choice is 14, so 15 lies just past the list and has to throw instead of
  // selecting nothing.
  EXPECT_THROW(beton.Setup(15, 80), EVeltException);
  TViziv_Dlg_Ocel ocel;
  EXPECT_THROW(ocel.Setup(9), EVeltException);
}

TEST(VizivMaterialFrame, TheSecondConcreteReachesUpToItsHeightWithinTheStem) {
  MaterialMode f;
  EXPECT_FALSE(f.panel->GB_Material2->isEnabled());
  EXPECT_FALSE(f.panel->GB_HelpMater2->isVisibleTo(f.panel));
  EXPECT_EQ(f.layer->GetItemCount(), 0);
  f.panel->CB_Material2->click();
  EXPECT_TRUE(f.m().Material2);
  EXPECT_TRUE(f.panel->GB_Material2->isEnabled());
  EXPECT_EQ(f.layer->GetItemCount(), 1);
  // Type 3 (k1 7, k2 0.4, k3 1, k7 1.5, k5 1, k8 0.8, k11 1): the base 9.9 deep, so the interface
  // at 3.0 lies 6.9 deep, across the stem from its front (x = -1.8) to its back face (x = -1).
  std::vector<TXYPt> line = f.layer->Interface();
  // Y grows downwards from the top, so a height h above the base lies at Y = 9.9 - h, where 9.9 =
  // k1 + k2 + k3 + k7.
  ASSERT_EQ(line.size(), 2u);
  EXPECT_NEAR(line[0].Y, 6.9, 1e-9);
  EXPECT_NEAR(line[1].Y, 6.9, 1e-9);
  // The smaller and larger X are compared, so this check does not depend on the direction in which
  // the line runs.
  EXPECT_NEAR(std::min(line[0].X, line[1].X), -1.8, 1e-9);
  EXPECT_NEAR(std::max(line[0].X, line[1].X), -1.0, 1e-9);

  // The height between k2 + k3 and k1 + k2 + k3, from the panel and from the canvas.
  const TFloatRangeAttr* edit = f.panel->FE_Vyska->AttrRange();
  EXPECT_DOUBLE_EQ(edit->Min(), 1.4);
  EXPECT_DOUBLE_EQ(edit->Max(), 8.4);
  EXPECT_TRUE(edit->IncludeMin() && edit->IncludeMax());
  const TFloatRangeAttr* canvas = f.layer->GetDimensionRange(0, 0);
  EXPECT_DOUBLE_EQ(canvas->Min(), 1.4);
  EXPECT_DOUBLE_EQ(canvas->Max(), 8.4);
  // Dimension 1 is the rest of the stem, 8.4 - Vyska, so its range is 0 to k1 = 7. Setting it to
  // 2.0 must therefore store Vyska = 6.4.
  canvas = f.layer->GetDimensionRange(0, 1);
  EXPECT_DOUBLE_EQ(canvas->Min(), 0.0);
  EXPECT_DOUBLE_EQ(canvas->Max(), 7.0);
  // Dimension 1 is the height above the interface.
  f.layer->SetDimensionValue(0, 1, 2.0);
  EXPECT_DOUBLE_EQ(f.m().Vyska, 6.4);
  EXPECT_EQ(f.panel->FE_Vyska->text().trimmed(), "6.40");
  EXPECT_DOUBLE_EQ(f.layer->GetDimensionValue(0, 1), 2.0);
  // At its maximum the interface runs across the foot of the ballast wall.
  f.layer->SetDimensionValue(0, 0, 8.4);
  line = f.layer->Interface();
  ASSERT_EQ(line.size(), 2u);
  EXPECT_NEAR(line[0].X, 0.0, 1e-9);
  EXPECT_NEAR(line[0].Y, 1.5, 1e-9);
  EXPECT_NEAR(line[1].X, -0.8, 1e-9);

  // With k2 0 and the height k3 it runs along the bottom of the stem, points 5 to 10.
  TVizivRez& r = f.host.Document.GetGeometrie().Rez;
  r.k2 = 0;
  // The geometry was written directly, so the document is told of it before the interface is asked
  // for again. The base is now 9.5 deep, and a height of k3 = 1 puts the line at 8.5.
  f.host.Document.StructureChanged();
  f.m().Vyska = r.k3;
  line = f.layer->Interface();
  ASSERT_EQ(line.size(), 2u);
  EXPECT_NEAR(line[0].X, -1.0, 1e-9);
  EXPECT_NEAR(line[0].Y, 8.5, 1e-9);
  EXPECT_NEAR(line[1].X, -1.8, 1e-9);
  EXPECT_NEAR(line[1].Y, 8.5, 1e-9);
  // Drawn dotted in the interface colour in the section view only.
  const TColor yellow = f.layer->Settings->BarvaRozhraniMater;
  EXPECT_GT(walltest::CountColour(f.host.Section({-6, -1, 4, 12}), yellow), 0);
  EXPECT_EQ(walltest::CountColour(f.host.Plan({-6, -1, 4, 12}), yellow), 0);
  EXPECT_THROW(f.layer->SetDimensionValue(0, 2, 1.0), EVeltException);
}

TEST(VizivMaterialFrame, SettingsMatchTheirChunkBothWays) {
  TNastaveniViziv_Material s;
  EXPECT_EQ(s.BarvaRozhraniMater, 0x00FFFF);
  s.CelkoveKoty = {false, false};
  TMemoryStream fixture;
  WriteInteger(fixture, 0);
  // The first pair of flags is the cleared CelkoveKoty; the second, both set, is what the settings
  // hold without being touched here.
  for (const std::uint8_t f : {0, 1}) {
    WriteInteger(fixture, 0);
    const std::uint8_t pair[2] = {f, f};
    fixture.WriteBuffer(pair, 2);
  }
  for (std::int32_t c : {0x00FFFF, 0xFFFFFF, 0xFFFF00}) WriteInteger(fixture, c);
  TMemoryStream written;
  s.SaveSettings(written);
  ASSERT_EQ(written.GetSize(), fixture.GetSize());
  EXPECT_EQ(0, std::memcmp(written.Memory(), fixture.Memory(), static_cast<std::size_t>(fixture.GetSize())));
  TNastaveniViziv_Material read;
  // Writing left the position at the end of the stream, so it goes back to 0 before loading.
  fixture.SetPosition(0);
  read.LoadSettings(fixture);
  EXPECT_EQ(read.CelkoveKoty, (TDrawFlags{false, false}));
  read.Reset(2);
  EXPECT_EQ(read.BarvaRozhraniMater, 0xFF0000);
  try {
    read.Reset(3);
    // Reached only when Reset(3) did not throw.
    ADD_FAILURE();
  } catch (const EVeltException& e) {
    // rfind with position 0 finds the text only at the very start, so this tests a prefix and
    // leaves the rest of the message free.
    EXPECT_EQ(std::string(e.what()).rfind("Interní chyba: VizivZ_Material (1)", 0), 0u) << e.what();
  }
}

}  // namespace
