/*
 * Checks the loads panel and the one section layer that draws the bearing, both working on the
 * same document. LoadsMode selects the mode and links layer and panel. The tests then enter values
 * from either side, through a panel field or through a dimension on the canvas, and look for them
 * in the document, in the other side and in the drawn pixels. The last test compares the saved
 * settings with a stream built by hand.
 */
#include "VizivFrameHost.h"
#include "VizivZ_Zatizeni.h"
#include "WallWindowTestSupport.h"
#include "YseltTestSupport.h"

#include "RCEdits.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace yselttest;

// The mode's callbacks capture this, so an instance must not be copied or moved. With a null frame
// the layer just loses its Frame.
struct LoadsMode {
  LoadsMode() {
    layer = host.AddLayer<TLayer_Viziv_Zatizeni>();
    layer->View = &host.ViewRez;
    layer->SetDocument(&host.Document);
    mode.CreateFrame = [](QWidget* Parent) -> QWidget* { return new TSubForm_Viziv_Zatizeni(Parent); };
    mode.Layers = {layer};
    mode.SetLayersFrame = [this](QWidget* F) {
      auto* frame = static_cast<TSubForm_Viziv_Zatizeni*>(F);
      layer->Frame = frame;
      if (frame) frame->Layer = layer;
    };
    EXPECT_TRUE(host.SelectMode(mode));
    panel = static_cast<TSubForm_Viziv_Zatizeni*>(host.Frame);
  }
  // The pixels of Colour within 12 pixels of the bearing point.
  int AroundBearing(TColor Colour) {
    // The section is drawn first, so that the bearing is then converted with the same view the
    // image was made from.
    const QImage image = host.Section({-6, -1, 4, 12});
    const TPoint b = host.ViewRez.GetWorld()->WorldToPixel(layer->Bearing());
    // The box starts 12 pixels left of and above the bearing and is 24 wide and high, which keeps
    // colours elsewhere in the section out of the count.
    return walltest::CountColour(image.copy(b.X - 12, b.Y - 12, 24, 24), Colour);
  }

  CzechTexts texts;
  TVizivFrameHost host;
  TLayer_Viziv_Zatizeni* layer;
  velt::test::TInputMode mode;
  TSubForm_Viziv_Zatizeni* panel = nullptr;
};

bool Accepts(TFloatEdit* Edit, const char* Text) {
  // The log lives only for this check and takes the message a refused text raises, so it does not
  // mix with a log of the calling test.
  walltest::MessageLog log;
  // setText only puts the text in; whether it is valid is decided by CheckValid.
  Edit->setText(QString::fromLatin1(Text));
  return Edit->CheckValid();
}

// The bearing's place and height dragged on the canvas: within a structure's size (not 10 km), as
// the panel's fields take them; 0 places the bearing at the front face or at the footing's top.
TEST(VizivZatizeniFrame, TheCanvasKeepsTheBearingsPlaceWithinAStructure) {
  LoadsMode m;
  struct Case {
    const char* Typed;
    bool Taken;
  };
  // 1e4 is refused and 2.5 taken, and 0 is a valid end of the range while -1 is not. All three
  // dimensions share these answers.
  const Case cases[] = {{"1e90", false}, {"1e4", false}, {"0", true}, {"-1", false}, {"2.5", true}};
  for (std::int32_t index = 0; index < 3; ++index)
    for (const Case& c : cases)
      EXPECT_EQ(CanvasTakes(m.layer->GetDimensionRange(0, index), c.Typed), c.Taken) << index << " " << c.Typed;
}

TEST(VizivZatizeniFrame, OnlyHorizontalForcesMayBeNegative) {
  LoadsMode m;
  TSubForm_Viziv_Zatizeni& p = *m.panel;
  // Distances, vertical forces and coefficients: 0 is allowed, anything negative is not.
  for (TFloatEdit* e : {p.FE_a1, p.FE_Vyska, p.FE_a2, p.FE_Stale_Svis, p.FE_NahodDlouhod_Svis, p.FE_NahodKratkod_Svis,
                        p.FE_PrechVavov_Svis, p.FE_KoefStale, p.FE_KoefNahodDlouhod, p.FE_KoefNahodKratkod,
                        p.FE_KoefPrechVavov}) {
    EXPECT_FALSE(Accepts(e, "-1.00")) << e->objectName().toStdString();
    EXPECT_TRUE(Accepts(e, "0.00")) << e->objectName().toStdString();
  }
  for (TFloatEdit* e : {p.FE_NahodKratkod_Vodor, p.FE_PrechVavov_Vodor})
    EXPECT_TRUE(Accepts(e, "-250.00")) << e->objectName().toStdString();
  // A typed value goes into its field and marks the document modified.
  m.host.Document.SetModified(false);
  // The change handler is called by hand after the value is set; the checks below look at what it
  // did to the document.
  p.FE_PrechVavov_Vodor->SetValue(-250);
  p.FE_PrechVavov_Vodor->OnChangedValue(p.FE_PrechVavov_Vodor);
  EXPECT_EQ(m.host.Document.GetZatizeni().PrechVavov_Vodor, -250.0);
  EXPECT_TRUE(m.host.Document.GetModified());
}

TEST(VizivZatizeniFrame, DraggingThePositionMovesTheBearing) {
  LoadsMode m;
  TVizivZatizeni& z = m.host.Document.GetZatizeni();
  const TColor aqua = m.layer->Settings->BarvaLoziska;
  // Point 11 is the shelf's front edge (-(k8 + k5), k7) = (-1.8, 1.5).
  EXPECT_NEAR(m.layer->Bearing().X, -1.8 + 0.1, 1e-9);
  // Y grows downwards, so the bearing's default height of 0.5 is subtracted and puts it at 1.0,
  // above the shelf.
  EXPECT_NEAR(m.layer->Bearing().Y, 1.5 - 0.5, 1e-9);
  EXPECT_GT(m.AroundBearing(aqua), 0);
  // Cleared so that the flag checked below can only come from the drag.
  m.host.Document.SetModified(false);
  m.layer->SetDimensionValue(0, 0, 0.6);
  EXPECT_EQ(z.a1, 0.6);
  EXPECT_EQ(m.panel->FE_a1->text().trimmed(), "0.60");
  EXPECT_TRUE(m.host.Document.GetModified());
  // The bearing stands a1 behind the front edge: -1.8 + 0.6 = -1.2.
  EXPECT_NEAR(m.layer->Bearing().X, -1.2, 1e-9);
  EXPECT_GT(m.AroundBearing(aqua), 0);
  // Dimension 1 is the height and dimension 2 is a2; each writes its own field.
  m.layer->SetDimensionValue(0, 1, 0.8);
  m.layer->SetDimensionValue(0, 2, 0.3);
  EXPECT_EQ(z.Vyska, 0.8);
  EXPECT_EQ(z.a2, 0.3);
  EXPECT_EQ(m.panel->FE_a2->text().trimmed(), "0.30");
  const TFloatRangeAttr* r = m.layer->GetDimensionRange(0, 2);
  EXPECT_EQ(r->Min(), 0.0);
  EXPECT_TRUE(r->IncludeMin());
  // The lower end belongs to the range and the upper one does not.
  EXPECT_FALSE(r->IncludeMax());
  // The indices run from 0 to 2; writing or reading a fourth dimension throws instead of touching
  // another field.
  EXPECT_THROW(m.layer->SetDimensionValue(0, 3, 1.0), EVeltException);
  EXPECT_THROW(m.layer->GetDimensionValue(0, 3), EVeltException);

  // Inactive outside the desktop mode: the bearing in the inactive colour, no dimensions.
  m.layer->SetActive(false);
  EXPECT_FALSE(m.layer->IsDimensionShown(0, 0));
  // aqua was copied at the start, so it still names the active colour here.
  EXPECT_EQ(m.AroundBearing(aqua), 0);
  EXPECT_GT(m.AroundBearing(ColorSleepZadavani), 0);
  // Scheme 2 draws the bearing and its dimensions blue.
  m.layer->SetActive(true);
  m.layer->Settings->Reset(2);
  EXPECT_EQ(m.layer->Settings->BarvaPodrobneKoty, 0xFF0000);
  EXPECT_GT(m.AroundBearing(0xFF0000), 0);
}

TEST(VizivZatizeniFrame, SettingsMatchTheirChunkBothWays) {
  TNastaveniViziv_Zatizeni s;
  EXPECT_EQ(s.BarvaLoziska, 0xFFFF00);
  TMemoryStream fixture;
  WriteInteger(fixture, 0);
  // Two groups here, each an integer and two set flags, followed by three colours; this is what
  // freshly built settings must save without a Reset.
  for (int i = 0; i < 2; ++i) {
    WriteInteger(fixture, 0);
    const std::uint8_t pair[2] = {1, 1};
    fixture.WriteBuffer(pair, 2);
  }
  for (std::int32_t c : {0xFFFF00, 0xFFFFFF, 0xFFFF00}) WriteInteger(fixture, c);
  TMemoryStream written;
  s.SaveSettings(written);
  // A length mismatch stops the test before memcmp reads past the shorter buffer.
  ASSERT_EQ(written.GetSize(), fixture.GetSize());
  EXPECT_EQ(0, std::memcmp(written.Memory(), fixture.Memory(), static_cast<std::size_t>(fixture.GetSize())));
  TNastaveniViziv_Zatizeni read;
  // Scheme 2 is set first so that the fields differ from the fixture; the defaults already equal
  // it and would hide a load that did nothing.
  read.Reset(2);
  // Rewound to the start, since writing the fixture left the position at its end.
  fixture.SetPosition(0);
  read.LoadSettings(fixture);
  EXPECT_EQ(read.BarvaLoziska, 0xFFFF00);
  EXPECT_EQ(read.BarvaCelkoveKoty, 0xFFFFFF);
  // 0 is not a scheme number and is refused with an exception.
  EXPECT_THROW(read.Reset(0), EVeltException);
}

}  // namespace
