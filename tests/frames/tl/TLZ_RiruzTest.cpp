// The terrain mode: the derived slope parameters, the panel's enabling per terrain type, the
// in-place height dimension, the composed picture names, the settings object and the terrain line
// as it is drawn (a picture is left in the build folder to be looked at).
#include "TLZ_Riruz.h"

#include "FrameHost.h"
#include "QLZ_GrSupp.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCPshRad.h"
#include "TypedRange.h"
#include "WRStream.h"
#include "WallStage.h"
#include "../../support/DamagedField.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFocusEvent>
#include <QGroupBox>
#include <QRadioButton>

#include <cmath>

using namespace velt;

namespace {

class TKindDocument : public walltest::TWallDocument {
 public:
  explicit TKindDocument(std::int32_t AKind = 3) : Kind(AKind) {}
  std::int32_t GetProgramKind() const override { return Kind; }
  std::int32_t Kind;
};

struct Terrain {
  TKindDocument doc;
  TSubForm_Riruz panel;
  explicit Terrain(std::int32_t Typ = TTLRiruz::kNasep, std::int32_t Kind = 3) : doc(Kind) {
    TTLRiruz& t = T();
    t.Typ = Typ;
    t.D = 10, t.H = 2, t.S = 5, t.Beta = std::atan(0.2) * 180 / M_PI;
    t.ZadanaVyska = true, t.ZadanySklon = false, t.ZadanyUhel = false;
    doc.SetModified(false);
    panel.SetDocument(&doc);
  }
  TTLRiruz& T() { return doc.Stage().GetRiruz(); }
};

void Type(TCustomTextEdit* Edit, double Value) {
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QCoreApplication::sendEvent(Edit, &in);
  Edit->setText(QString::number(Value));
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(Edit, &out);
}

}  // namespace

// tan beta = v / d and s = d / v, worked out by hand.
TEST(TerrainPanel, RecalculateSlopeDerivesTheTwoParametersNotGiven) {
  struct Case {
    double d;
    const char* given;
    double value, v, s, beta;
  };
  const Case cases[] = {
      {10, "v", 2, 2, 5, 11.3099},
      {20, "v", 2, 2, 10, 5.7106},
      {4, "beta", 45, 4, 1, 45},
      {12, "s", 3, 4, 3, 18.4349},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    Terrain f;
    TSubForm_Riruz& p = f.panel;
    p.FE_DelkaNaspu->SetValue(c.d);
    (std::string(c.given) == "v" ? p.RB_VyskaNaspu : std::string(c.given) == "s" ? p.RB_Sklon : p.RB_UhelSklonu)
        ->setChecked(true);
    (std::string(c.given) == "v" ? p.FE_VyskaNaspu : std::string(c.given) == "s" ? p.FE_Sklon : p.FE_UhelSklonu)
        ->SetValue(c.value);
    p.RecalculateSlope();
    EXPECT_NEAR(p.FE_VyskaNaspu->Value(), c.v, 0.005);  // the edits keep two decimals
    EXPECT_NEAR(p.FE_Sklon->Value(), c.s, 0.005);
    EXPECT_NEAR(p.FE_UhelSklonu->Value(), c.beta, 0.005);
  }
}

TEST(TerrainPanel, TypingTheLengthRecomputesAndTellsTheStage) {
  Terrain f;
  Type(f.panel.FE_DelkaNaspu, 20);
  EXPECT_DOUBLE_EQ(f.T().D, 20);
  EXPECT_DOUBLE_EQ(f.T().H, 2);
  EXPECT_NEAR(f.T().S, 10, 0.005);
  EXPECT_NEAR(f.T().Beta, 5.71, 0.005);
  EXPECT_TRUE(f.doc.GetModified());
}

// A bank's length and height are dimensions of a structure: above 0 and no longer than a drawing.
TEST(TerrainPanel, TheBanksLengthAndHeightAreOnesABankHas) {
  Terrain f;
  f.panel.show();
  for (TFloatEdit* e : {f.panel.FE_DelkaNaspu, f.panel.FE_VyskaNaspu})
    velt::test::ExpectTypedCases({{e, "1e90", true, "no bank is that long"},
                                  {e, "0", true, "no bank"},
                                  {e, "-1", true, "no bank"}});
}

TEST(TerrainPanel, EnablingFollowsTheTerrainType) {
  Terrain flat(TTLRiruz::kRovny);
  EXPECT_FALSE(flat.panel.GB_ParametryTerenu->isEnabled());
  EXPECT_FALSE(flat.panel.GB_ZobrazeniTerenu->isEnabled());
  TLayer_Riruz* layer = nullptr;
  {
    TGDESchema schema;
    layer = static_cast<TLayer_Riruz*>(schema.Layers().AddLayer(TLayer_Riruz::StaticClass()));
    layer->SetDocument(&flat.doc);
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(layer->IsDimensionShown(0, k)) << k;
    flat.T().Typ = TTLRiruz::kNasep;
    EXPECT_TRUE(layer->IsDimensionShown(0, 0));
    EXPECT_TRUE(layer->IsDimensionShown(0, 1));
    EXPECT_FALSE(layer->IsDimensionShown(0, 2));
  }

  // Choosing the sloped type while the height is given makes the slope the given parameter.
  Terrain f(TTLRiruz::kNasep);
  EXPECT_TRUE(f.panel.FE_VyskaNaspu->isEnabled());
  EXPECT_FALSE(f.panel.FE_Sklon->isEnabled());
  f.panel.RB_Sikmy->click();
  EXPECT_EQ(f.T().Typ, TTLRiruz::kSklon);
  EXPECT_TRUE(f.panel.RB_Sklon->isChecked());
  EXPECT_FALSE(f.panel.FE_VyskaNaspu->isEnabled());
  EXPECT_FALSE(f.panel.FE_DelkaNaspu->isEnabled());
  EXPECT_FALSE(f.panel.RB_VyskaNaspu->isEnabled());
  EXPECT_TRUE(f.panel.FE_Sklon->isEnabled());
  f.panel.RB_RiruzSkutecny->click();
  EXPECT_TRUE(f.T().SkutecnyTvar);
}

TEST(TerrainLayer, TypingTheHeightDimensionRecomputesTheSlope) {
  Terrain f(TTLRiruz::kNasep);
  TGDESchema schema;
  auto* layer = static_cast<TLayer_Riruz*>(schema.Layers().AddLayer(TLayer_Riruz::StaticClass()));
  layer->SetDocument(&f.doc);
  layer->Frame = &f.panel;
  EXPECT_DOUBLE_EQ(layer->GetDimensionValue(0, 1), 10);
  layer->SetDimensionValue(0, 0, 3);
  EXPECT_DOUBLE_EQ(f.T().H, 3);
  EXPECT_NEAR(f.T().S, 10.0 / 3, 0.005);
  EXPECT_NEAR(f.T().Beta, std::atan(0.3) * 180 / M_PI, 0.005);
  EXPECT_DOUBLE_EQ(f.panel.FE_VyskaNaspu->Value(), 3);
  EXPECT_TRUE(f.doc.GetModified());
  EXPECT_FALSE(layer->GetDimensionRange(0, 0)->IncludeMin());
}

TEST(TerrainPictures, EveryComposedNameExists) {
  for (std::int32_t kind : {1, 2, 3, 7, 8, 10, 11, 15, 25, 26}) {
    const std::string prefix = TerrainPicturePrefix(kind);
    ASSERT_FALSE(prefix.empty()) << kind;
    for (const char* kind_prefix : {"RB_", "IM_"})
      for (const char* suffix : {"TERENROVNY", "TERENSIKMY", "TERENZALOMNAHORU", "TERENZALOMDOLU"}) {
        const std::string name = kind_prefix + prefix + "_" + suffix;
        EnsureTerrainResources();
        EXPECT_TRUE(QFile::exists(QString::fromStdString(":/tl/" + name))) << name;
        EXPECT_FALSE(TerrainPicture(name, QSize(50, 50)).isNull()) << name;
      }
  }
  Terrain f(TTLRiruz::kVykop, 8);
  EXPECT_EQ(f.panel.HelpImageName(3), "IM_DUD2_TERENZALOMDOLU");
  EXPECT_TRUE(f.panel.RB_ZalomDolu->HasFace());
  EXPECT_THROW(f.panel.HelpImageName(5), std::exception);
  EXPECT_THROW(Terrain(TTLRiruz::kRovny, 4), std::exception);  // no terrain pictures for footings
}

TEST(TerrainSettings, SchemesRoundTripAndNewerData) {
  TNastaveniRiruz s;
  EXPECT_EQ(s.BarvaRiruz, 0xFF00FF);
  s.Reset(2);
  EXPECT_EQ(s.BarvaRiruz, 0x800080);
  EXPECT_EQ(s.BarvaRiruzKoty, 0x800000);
  EXPECT_THROW(s.Reset(3), std::exception);
  s.KreslitKoty = {false, true};
  s.TlCary = 1.5;
  TMemoryStream m;
  s.SaveSettings(m);
  EXPECT_EQ(m.GetSize(), 4 + 6 + 6 + 4 + 4 + 8);
  TNastaveniRiruz r;
  m.SetPosition(0);
  r.LoadSettings(m);
  EXPECT_EQ(r.KreslitKoty, (TDrawFlags{false, true}));
  EXPECT_EQ(r.BarvaRiruz, 0x800080);
  EXPECT_DOUBLE_EQ(r.TlCary, 1.5);
  TMemoryStream newer;
  WriteInteger(newer, 1);
  newer.SetPosition(0);
  EXPECT_THROW(r.LoadSettings(newer), std::exception);
}

// Embankment 2 m high over 10 m behind a wall of size 2.8: d = 5.88 < ramp length 10, so the
// drawing is shortened with two break ticks; with the real shape the line follows the ramp.
TEST(TerrainLayer, DrawsTheShortenedAndTheRealTerrain) {
  SharedTextFont(kNoteFont) = MakeTextFont("DejaVu Sans", 238, 0, UnitsValue(unMM, 4.0), UnitsValue(unMM, 0), 0);
  test::TFrameHost host;
  host.Schema.SetWorldReferenceScale(host.View.GetWorld());
  Terrain f(TTLRiruz::kNasep);
  ASSERT_NEAR(f.doc.DrawingSize(), 2.8, 1e-12);
  auto* layer = static_cast<TLayer_Riruz*>(host.Schema.Layers().AddLayer(TLayer_Riruz::StaticClass()));
  layer->SetDocument(&f.doc);
  layer->SetActive(true);
  host.Window.resize(1200, 400);
  host.Window.show();
  auto shoot = [&](const char* Name) {
    host.View.GetWorld()->SetMapping(TXYPt{3, -0.3}, 30.0, 1, 0);
    host.Client.Refresh();
    host.View.Buffer().Flush();
    const QImage shot = host.View.Buffer().ScreenImage().copy();
    shot.save(QString(VELT_BIN_DIR "/../riruz_%1.png").arg(QLatin1String(Name)));
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) n += (shot.pixel(x, y) & 0xFFFFFF) == 0xFF00FF;
    return n;
  };
  const int shortened = shoot("shortened");
  EXPECT_GT(shortened, 50);
  layer->Settings->KreslitRiruz = {false, false};
  EXPECT_EQ(shoot("hidden"), 0);
  f.T().SkutecnyTvar = true;
  EXPECT_GT(shoot("real"), 50);
}

namespace {

// The sheeting drawing's line width is read as its entry takes it: a job holding another is refused as a
// whole, not opened with a width the entry then refuses.
TEST(NastaveniRiruzReader, ReadOnlyALineWidthItsEntryTakes) {
  velt::test::ExpectLineWidthReader<TNastaveniRiruz>([](TNastaveniRiruz& S, double V) { S.TlCary = V; });
}

}  // namespace
