// The front-face resistance mode: the soil list and the groups it enables, the type buttons,
// the dimension ranges, the settings chunk versions, the document told of a soil choice, and the
// soil body as drawn (a picture is left in the build folder to be looked at).
#include "TLZ_OdporNaLici.h"
#include "TLZ_Riruz.h"

#include "FrameHost.h"
#include "RCEdits.h"
#include "RCPshRad.h"
#include "TypedRange.h"
#include "WRStream.h"
#include "WallStage.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QGroupBox>

using namespace velt;

namespace {

class TKindDocument : public walltest::TWallDocument {
 public:
  explicit TKindDocument(std::int32_t AKind = 3) : Kind(AKind) {}
  std::int32_t GetProgramKind() const override { return Kind; }
  std::int32_t Kind;
};

struct Front {
  TKindDocument doc;
  TSubForm_OdporNaLici panel;
  explicit Front(std::int32_t Typ = TTLOdporNaLici::kPasivni, bool Soils = true) {
    if (!Soils) {
      doc.Stage().GetRozhrani().GetRozhrani(0)->Zemina = nullptr;
      doc.DeleteZemina(doc.GetZeminy().GetBaseIndex());
    }
    R().Typ = Typ;
    R().Vyska = 1;
    doc.SetModified(false);
    panel.SetDocument(&doc);
  }
  TTLOdporNaLici& R() { return doc.Stage().GetOdporNaLici(); }
};

}  // namespace

TEST(FrontFacePanel, WithoutSoilsOnlyTheUnassignedEntryAndTheGroupsDisabled) {
  Front f(TTLOdporNaLici::kPasivni, false);
  ASSERT_EQ(f.panel.CX_SeznamZemin->count(), 1);
  EXPECT_EQ(f.panel.CX_SeznamZemin->itemText(0).toStdString(), "(nepřiřazeno)");
  EXPECT_EQ(f.panel.CX_SeznamZemin->currentIndex(), 0);
  EXPECT_FALSE(f.panel.GB_ParametryTerenu->isEnabled());
  EXPECT_FALSE(f.panel.GB_ParametryZeminy->isEnabled());
  EXPECT_FALSE(f.doc.GetModified());
}

// Choosing the soil is a change of the stage: the document is modified and later stages are
// re-derived, as for every other input of the panel.
TEST(FrontFacePanel, ChoosingASoilMarksTheDocumentModified) {
  Front f;
  ASSERT_EQ(f.panel.CX_SeznamZemin->count(), 2);
  EXPECT_EQ(f.panel.CX_SeznamZemin->currentIndex(), 0);
  f.panel.CX_SeznamZemin->setCurrentIndex(1);
  EXPECT_EQ(f.R().Zemina, f.doc.GetZeminy().GetZemina(f.doc.GetZeminy().GetBaseIndex()));
  EXPECT_TRUE(f.doc.GetModified());
  EXPECT_TRUE(f.panel.GB_ParametryZeminy->isEnabled());

  f.panel.RB_OdporNaLiciKlidovy->click();
  EXPECT_EQ(f.R().Typ, TTLOdporNaLici::kVKlidu);
  EXPECT_FALSE(f.panel.GB_ParametryZeminy->isEnabled());
  EXPECT_TRUE(f.panel.GB_ParametryTerenu->isEnabled());
  f.panel.RB_OdporNaLiciPasivni->click();
  EXPECT_TRUE(f.panel.GB_ParametryZeminy->isEnabled());
  f.panel.RB_OdporNeuvazovat->click();
  EXPECT_FALSE(f.panel.GB_ZeminaZeSeznamu->isEnabled());

  // Reopened on a stage with the soil, the list selects it.
  TSubForm_OdporNaLici again;
  again.SetDocument(&f.doc);
  EXPECT_EQ(again.CX_SeznamZemin->currentIndex(), 1);
}

// The thickness of the soil in front is a layer's (not below 0, as its dimension on the drawing);
// the friction between structure and soil is an angle of a quarter turn at most either way.
TEST(FrontFacePanel, TheThicknessAndTheFrictionAreOnesASoilInFrontHas) {
  Front f;
  f.panel.show();
  velt::test::ExpectTypedCases({{f.panel.FE_Mocnost, "1e90", true, "no layer is that thick"},
                                {f.panel.FE_Mocnost, "0", false, "no soil in front"},
                                {f.panel.FE_Mocnost, "-1", true, "no layer is thinner than none"},
                                {f.panel.FE_Delta, "1e90", true, "no angle"},
                                {f.panel.FE_Delta, "0", false, "a smooth face"},
                                {f.panel.FE_Delta, "-1", false, "friction acting the other way"}});
}

TEST(FrontFaceLayer, RangesValuesAndVisibility) {
  Front f;
  TGDESchema schema;
  auto* layer = static_cast<TLayer_OdporNaLici*>(schema.Layers().AddLayer(TLayer_OdporNaLici::StaticClass()));
  layer->SetDocument(&f.doc);
  layer->Frame = &f.panel;
  struct Case {
    int dimension;
    double value;
    bool accepted;
  };
  for (const Case c : {Case{0, -0.01, false}, Case{0, 0, true}, Case{0, 1e90, false}, Case{1, -45, true}, Case{1, 45, true},
                       Case{1, 45.01, false}, Case{1, -45.01, false}}) {
    TFloatRangeAttr* range = layer->GetDimensionRange(0, c.dimension);
    const bool inside = (c.value > range->Min() || (range->IncludeMin() && c.value == range->Min())) &&
                        (c.value < range->Max() || (range->IncludeMax() && c.value == range->Max()));
    EXPECT_EQ(inside, c.accepted) << c.dimension << " " << c.value;
  }
  layer->SetDimensionValue(0, 1, 30);
  EXPECT_DOUBLE_EQ(f.R().Sklon, 30);
  EXPECT_DOUBLE_EQ(f.panel.FE_SklonTerenu->Value(), 30);
  EXPECT_TRUE(f.doc.GetModified());
  EXPECT_TRUE(layer->IsDimensionShown(0, 0));
  f.R().Typ = TTLOdporNaLici::kNeuvazovan;
  EXPECT_FALSE(layer->IsDimensionShown(0, 0));
  EXPECT_THROW(layer->GetDimensionRange(0, 2), std::exception);
}

TEST(FrontFaceSettings, VersionZeroDrawsTheOutlineFuchsia) {
  TNastaveniOdporNaLici s;
  s.Reset(2);
  EXPECT_EQ(s.BarvaOkraje, 0x00FF00);
  TMemoryStream old;
  WriteInteger(old, 0);
  WriteDrawFlags(old, TDrawFlags{true, false});
  WriteDrawFlags(old, TDrawFlags{false, true});
  WriteInteger(old, 0x123456);
  old.SetPosition(0);
  s.LoadSettings(old);
  EXPECT_EQ(s.BarvaOkraje, 0xFF00FF);
  EXPECT_EQ(s.BarvaKotaOdporNaLici, 0x123456);
  TMemoryStream m;
  s.SaveSettings(m);
  TNastaveniOdporNaLici r;
  m.SetPosition(0);
  r.LoadSettings(m);
  EXPECT_EQ(r.KreslitKoty, (TDrawFlags{false, true}));
  EXPECT_EQ(r.BarvaOkraje, 0xFF00FF);
  EXPECT_THROW(r.Reset(0), std::exception);
}

TEST(FrontFacePictures, EveryComposedNameExists) {
  for (std::int32_t kind : {2, 3, 11, 15, 26})
    for (std::int32_t type : {0, 1, 2}) {
      const std::string name = FrontSoilPictureName(kind, type);
      EnsureTerrainResources();
      EXPECT_TRUE(QFile::exists(QString::fromStdString(":/tl/" + name))) << name;
    }
  EXPECT_THROW(FrontSoilPictureName(1, 0), std::exception);
  EXPECT_THROW(FrontSoilPictureName(1, 1), std::exception);
}

// The gravity wall 2 m wide and 4 m high (size 2.8): the soil body 1 m high in front spans
// x = -4.52 .. -3.12 at depths 3 .. 4.
TEST(FrontFaceLayer, DrawsThePassiveSoilBody) {
  test::TFrameHost host;
  host.Schema.SetWorldReferenceScale(host.View.GetWorld());
  Front f;
  f.panel.CX_SeznamZemin->setCurrentIndex(1);
  f.R().Sklon = 20;
  auto* layer = static_cast<TLayer_OdporNaLici*>(host.Schema.Layers().AddLayer(TLayer_OdporNaLici::StaticClass()));
  layer->SetDocument(&f.doc);
  layer->SetActive(true);
  host.Window.resize(1200, 400);
  host.Window.show();
  host.View.GetWorld()->SetMapping(TXYPt{-3.5, 3.2}, 40.0, 1, 0);
  host.Client.Refresh();
  host.View.Buffer().Flush();
  const QImage shot = host.View.Buffer().ScreenImage().copy();
  shot.save(QString(VELT_BIN_DIR "/../odpor_pasivni.png"));
  int outline = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) outline += (shot.pixel(x, y) & 0xFFFFFF) == 0xFF00FF;
  EXPECT_GT(outline, 50);
}
