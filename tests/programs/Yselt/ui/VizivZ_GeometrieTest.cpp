#include "VizivFrameHost.h"
#include "VizivZ_Geometrie.h"
#include "WallWindowTestSupport.h"
#include "YseltTestSupport.h"

#include "RCEdits.h"
#include "RCPshRad.h"
#include "WRStream.h"
#include "../../../support/DamagedField.h"

#include <QGroupBox>

#include "TypedRange.h"

#include <gtest/gtest.h>

namespace {

using namespace yselttest;
using walltest::CountColour;
using walltest::MessageLog;

// The geometry mode in the two-view host: both layers, the panel as the mode's frame.
struct GeometryMode {
  GeometryMode() {
    plan = host.AddLayer<TLayer_Viziv_Geometrie_Pudorys>();
    section = host.AddLayer<TLayer_Viziv_Geometrie_Rez>();
    section->View = &host.ViewRez;
    plan->View = &host.ViewPudorys;
    section->Pudorys = plan;
    plan->Rez = section;
    section->SetDocument(&host.Document);
    plan->SetDocument(&host.Document);
    mode.CreateFrame = [](QWidget* Parent) -> QWidget* { return new TSubForm_Viziv_Geometrie(Parent); };
    mode.Layers = {section, plan};
    mode.SetLayersFrame = [this](QWidget* F) {
      auto* frame = static_cast<TSubForm_Viziv_Geometrie*>(F);
      section->Frame = frame;
      plan->Frame = frame;
      if (frame) frame->Layer = section, frame->LayerPudorys = plan;
    };
    EXPECT_TRUE(host.SelectMode(mode));
    panel = static_cast<TSubForm_Viziv_Geometrie*>(host.Frame);
  }
  TFloatEdit* Edit(const char* Name) { return panel->findChild<TFloatEdit*>(QString::fromLatin1(Name)); }
  TPushRadioButton* Type(int N) {
    return panel->findChild<TPushRadioButton*>(QStringLiteral("RB_TypOpery_%1").arg(N));
  }
  TXYPt Point(std::int32_t Stage, int N) {
    const TXYPtList& o = host.Document.GetVizivFazeList().GetVizivFaze(Stage)->GetKonstrukce().GetObrys();
    return o.GetPoint(o.GetBaseIndex() + N - 1);
  }

  CzechTexts texts;
  TVizivFrameHost host;
  TLayer_Viziv_Geometrie_Pudorys* plan;
  TLayer_Viziv_Geometrie_Rez* section;
  velt::test::TInputMode mode;
  TSubForm_Viziv_Geometrie* panel = nullptr;
};

TEST(VizivGeometrieFrame, TheShapeTypeSetsTheBackFaceEdits) {
  GeometryMode m;
  TVizivRez& r = m.host.Document.GetGeometrie().Rez;
  ASSERT_EQ(r.TypOpery, 3);
  EXPECT_TRUE(m.Type(3)->isChecked());
  EXPECT_EQ(m.panel->minimumSize(), QSize(660, 240));

  m.Type(1)->click();
  EXPECT_EQ(r.TypOpery, 1);
  for (const char* name : {"FE_k9", "FE_k10", "FE_k11"}) {
    EXPECT_FALSE(m.Edit(name)->isEnabled()) << name;
    EXPECT_TRUE(m.Edit(name)->text().trimmed().isEmpty()) << name;
  }
  EXPECT_EQ(r.k9 + r.k10 + r.k11, 0.0);
  EXPECT_TRUE(m.Edit("FE_k8")->isEnabled());
  // Type 1's back face is vertical: points 2, 3 and 4 of the outline coincide.
  EXPECT_EQ(m.Point(1, 2).Y, m.Point(1, 4).Y);

  // Types 2 and 4 have k9 and k11, type 3 all three, with the type's own values.
  m.Type(2)->click();
  EXPECT_TRUE(m.Edit("FE_k9")->isEnabled());
  EXPECT_FALSE(m.Edit("FE_k10")->isEnabled());
  EXPECT_TRUE(m.Edit("FE_k11")->isEnabled());
  m.Type(3)->click();
  EXPECT_EQ(m.Edit("FE_k9")->text().trimmed(), "1.00");
  EXPECT_EQ(m.Edit("FE_k10")->text().trimmed(), "1.50");
  EXPECT_EQ(m.Edit("FE_k11")->text().trimmed(), "1.00");
  EXPECT_TRUE(m.host.Document.GetModified());
  // k2, k4 and k6 may be 0, the rest not.
  EXPECT_EQ(m.Edit("FE_k2")->AttrRange()->Min(), 0.0);
  EXPECT_EQ(m.Edit("FE_k3")->AttrRange()->Min(), 0.05);
  EXPECT_FALSE(m.Edit("FE_s2")->isVisible());
}

TEST(VizivGeometrieFrame, AnEditAppliesToEveryStageAndAStoredTypeOutsideTheButtonsIsAnError) {
  GeometryMode m;
  TVizivBase& doc = m.host.Document;
  doc.GetFazeList().Add(new TVizivFaze(&doc));
  doc.StructureChanged();
  m.Edit("FE_k1")->SetValue(6.0);
  m.Edit("FE_k1")->OnChangedValue(m.Edit("FE_k1"));
  EXPECT_EQ(doc.GetGeometrie().Rez.k1, 6.0);
  // The section's check names the dimension changed last first.
  EXPECT_EQ(doc.ChangedDimension, "k1");
  // Point 10 lies at the stem's foot, k7 + k1 deep.
  for (std::int32_t stage : {1, 2}) EXPECT_DOUBLE_EQ(m.Point(stage, 10).Y, 1.5 + 6.0) << stage;

  doc.GetGeometrie().Rez.TypOpery = 5;
  try {
    m.panel->SetDocument(&doc);
    ADD_FAILURE() << "type 5 was shown";
  } catch (const EVeltException& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Interní chyba: VizivZ_Geometrie (8)", 0), 0u) << e.what();
  }
  EXPECT_FALSE(m.panel->Updating);
  doc.GetGeometrie().Rez.TypOpery = 3;
}

TEST(VizivGeometrieFrame, DraggingADimensionRebuildsEveryStageAndTheEdits) {
  GeometryMode m;
  TVizivBase& doc = m.host.Document;
  doc.GetFazeList().Add(new TVizivFaze(&doc));
  doc.StructureChanged();
  doc.SetModified(false);
  // Index 3 is k1 between points 10 and 11.
  EXPECT_DOUBLE_EQ(m.section->GetDimensionValue(0, 3), 7.0);
  m.section->SetDimensionValue(0, 3, 8.0);
  EXPECT_EQ(doc.GetGeometrie().Rez.k1, 8.0);
  EXPECT_EQ(m.Edit("FE_k1")->text().trimmed(), "8.00");
  EXPECT_TRUE(doc.GetModified());
  for (std::int32_t stage : {1, 2}) EXPECT_DOUBLE_EQ(m.Point(stage, 10).Y, 1.5 + 8.0) << stage;
  // Every dimension measures its field (type 3, s1 0: no batter).
  const TVizivRez& r = doc.GetGeometrie().Rez;
  const double expected[] = {r.k1, r.k2, r.k3, r.k4, r.k5, r.k6, r.k7, r.k8, r.k9, r.k10, r.k11};
  for (std::int32_t i = 0; i < 11; ++i) EXPECT_NEAR(m.section->GetDimensionValue(0, 3 + i), expected[i], 1e-9) << i;
  EXPECT_TRUE(m.section->IsDimensionShown(0, 14));
  // Overall: the total height and the footing width (k4 + k5 + k8 - k11 + k6 for type 3).
  EXPECT_NEAR(m.section->GetDimensionValue(0, 0), 1.5 + 8.0 + 0.4 + 1.0, 1e-9);
  EXPECT_NEAR(m.section->GetDimensionValue(0, 1), 2.0 + 1.0 + 0.8 - 1.0 + 2.0, 1e-9);
  EXPECT_FALSE(m.section->IsDimensionEditable(0, 1));
  // Detailed dimensions switched off on the desktop stay while the layer is being entered.
  m.section->Settings->PodrobneKoty.Always = false;
  EXPECT_TRUE(m.section->IsDimensionShown(0, 3));
  m.section->SetActive(false);
  EXPECT_FALSE(m.section->IsDimensionShown(0, 3));
  EXPECT_TRUE(m.section->IsDimensionShown(0, 0));
  m.section->SetActive(true);
  m.section->Settings->PodrobneKoty.Always = true;
  // The verification and design frames leave the overall dimensions out once there are steps;
  // otherwise they reach below the steps.
  m.section->ResultsShown = true;
  EXPECT_TRUE(m.section->IsDimensionShown(0, 0));
  auto* step = new TViziv_StupneZakl;
  step->Tloustka = 0.7;
  doc.GetStupneZakl().Add(step);
  EXPECT_FALSE(m.section->IsDimensionShown(0, 0));
  m.section->ResultsShown = false;
  EXPECT_NEAR(m.section->GetDimensionValue(0, 0), 1.5 + 8.0 + 0.4 + 1.0 + 0.7, 1e-9);
  m.section->Stupne = false;
  EXPECT_NEAR(m.section->GetDimensionValue(0, 0), 1.5 + 8.0 + 0.4 + 1.0, 1e-9);
  doc.GetStupneZakl().Clear();
  m.section->Stupne = true;
  EXPECT_THROW(m.section->SetDimensionValue(0, 1, 3.0), EVeltException);

  // Type 1 has no k9..k11 to dimension; a battered face shows its ratio.
  m.Type(1)->click();
  for (std::int32_t i : {11, 12, 13}) EXPECT_FALSE(m.section->IsDimensionShown(0, i)) << i;
  m.section->SetDimensionValue(0, 14, 10.0);
  EXPECT_EQ(doc.GetGeometrie().Rez.s1, 10.0);
  EXPECT_EQ(doc.ChangedDimension, "s1");
  EXPECT_EQ(m.Edit("FE_s1")->text().trimmed(), "10.00");
  EXPECT_DOUBLE_EQ(m.section->GetDimensionValue(0, 14), 10.0);
}

TEST(VizivGeometrieFrame, TheFoundationIsNeverShorterThanTheAbutment) {
  GeometryMode m;
  MessageLog log;
  TVizivGeometrie& g = m.host.Document.GetGeometrie();
  TFloatEdit* zaklad = m.Edit("FE_SirkaZakladu");
  EXPECT_EQ(zaklad->AttrRange()->Min(), 5.0);
  EXPECT_EQ(m.Edit("FE_SirkaOpery")->AttrRange()->Max(), 5.4);
  zaklad->setText(QStringLiteral("4.90"));
  EXPECT_FALSE(zaklad->CheckValid());
  zaklad->setText(QStringLiteral("5.00"));
  EXPECT_TRUE(zaklad->CheckValid());

  // On the plan the dimension editor takes the same limits, both ends inclusive.
  const TFloatRangeAttr* range = m.plan->GetDimensionRange(0, 1);
  EXPECT_EQ(range->Min(), 5.0);
  EXPECT_TRUE(range->IncludeMin());
  // The abutment holds its two wings of 0.4 m and the earth pressure's least 0.05 m between them.
  range = m.plan->GetDimensionRange(0, 0);
  EXPECT_NEAR(range->Min(), 0.85, 1e-6);
  EXPECT_EQ(range->Max(), 5.4);
  EXPECT_TRUE(range->IncludeMax());

  // Below the length its wings and the earth pressure take, "Délka opěry" is refused naming that
  // range (before, 0.10 was taken beside two wings of 0.4 m).
  m.host.Window.show();
  QCoreApplication::processEvents();
  TFloatEdit* opery = m.Edit("FE_SirkaOpery");
  EXPECT_EQ(velt::test::TypeAndLeave(opery, QStringLiteral("0.10")),
            std::vector<std::string>{"Chybná hodnota|Délka opěry: Hodnota musí být v rozsahu <0.85, 5.40>."});
  EXPECT_EQ(g.SirkaOpery, 5.0);
  EXPECT_TRUE(velt::test::TypeAndLeave(opery, QStringLiteral("0.85")).empty());
  EXPECT_EQ(g.SirkaOpery, 0.85);

  // A drag of the abutment length on the plan goes through the panel.
  m.plan->SetDimensionValue(0, 0, 4.0);
  EXPECT_EQ(g.SirkaOpery, 4.0);
  EXPECT_EQ(m.Edit("FE_SirkaOpery")->text().trimmed(), "4.00");
  EXPECT_EQ(zaklad->AttrRange()->Min(), 4.0);
  EXPECT_DOUBLE_EQ(m.plan->GetDimensionValue(0, 2), VizivFootingWidth(g));
  EXPECT_FALSE(m.plan->IsDimensionEditable(0, 2));
  EXPECT_THROW(m.plan->SetDimensionValue(0, 2, 1.0), EVeltException);
}

TEST(VizivGeometrieFrame, PointNumbersMarkTheThirteenCornersInTheSectionViewOnly) {
  GeometryMode m;
  m.Type(1)->click();
  const TXYRect rect{-12, -1, 4, 12};
  TNastaveniWallTvar& s = *m.section->Settings;
  const TColor numbers = s.BarvaCislaBodu;
  ASSERT_EQ(numbers, 0x0000FF);
  const QImage off = m.host.Section(rect);
  EXPECT_EQ(CountColour(off, numbers), 0);
  s.CislaBodu = {true, true};
  const QImage on = m.host.Section(rect);
  // Red text beside every distinct corner: 13 points on 11 spots (2, 3 and 4 on one).
  velt::TWorld* w = m.host.ViewRez.GetWorld();
  std::vector<QPoint> spots;
  for (int n = 1; n <= 13; ++n) {
    TPoint p = w->WorldToPixel(m.Point(1, n));
    const QPoint q(p.X, p.Y);
    if (std::find(spots.begin(), spots.end(), q) == spots.end()) spots.push_back(q);
  }
  EXPECT_EQ(spots.size(), 11u);
  for (const QPoint& q : spots) {
    const QImage near = on.copy(q.x() - 30, q.y() - 30, 60, 60);
    EXPECT_GT(CountColour(near, numbers), 0) << q.x() << "," << q.y();
  }
  for (int n = 0; n < 13; ++n) EXPECT_EQ(m.section->PointLabel(static_cast<std::size_t>(n), {}), std::to_string(n + 1));
  // The plan view never shows the section.
  EXPECT_EQ(CountColour(m.host.Plan(TXYRect{-8, -2, 2, 8}), numbers), 0);
}

TEST(VizivGeometrieFrame, SettingsMatchTheirChunkBothWays) {
  TNastaveniViziv_Geometrie s;
  s.PodrobneKoty = {false, true};
  s.CislaBodu = {true, false};
  s.BarvaPopisBodu = 0x123456;
  s.TlCary = 0.35;
  TMemoryStream fixture;
  WriteInteger(fixture, 0);
  const std::uint8_t flags[5][2] = {{1, 1}, {0, 1}, {0, 0}, {0, 0}, {1, 0}};
  for (const auto& f : flags) {
    WriteInteger(fixture, 0);
    fixture.WriteBuffer(f, 2);
  }
  for (std::int32_t c : {0xFF00FF, 0xFFFFFF, 0xFFFF00, 0x00FF00, 0x123456, 0x0000FF}) WriteInteger(fixture, c);
  WriteDouble(fixture, 0.35);
  TMemoryStream written;
  s.SaveSettings(written);
  ASSERT_EQ(written.GetSize(), fixture.GetSize());
  EXPECT_EQ(0, std::memcmp(written.Memory(), fixture.Memory(), static_cast<std::size_t>(fixture.GetSize())));

  TNastaveniViziv_Geometrie read;
  fixture.SetPosition(0);
  read.LoadSettings(fixture);
  EXPECT_EQ(read.PodrobneKoty, (TDrawFlags{false, true}));
  EXPECT_EQ(read.CislaBodu, (TDrawFlags{true, false}));
  EXPECT_EQ(read.BarvaPopisBodu, 0x123456);
  EXPECT_EQ(read.TlCary, 0.35);

  read.Reset(2);
  EXPECT_EQ(read.BarvaKonstrukce, 0xFF0000);
  EXPECT_EQ(read.BarvaCelkoveKoty, 0x000000);
  EXPECT_EQ(read.BarvaZnackyBodu, 0x008000);
  EXPECT_EQ(read.BarvaPopisBodu, 0x800000);
  EXPECT_EQ(read.TlCary, 0.2);
  EXPECT_THROW(read.Reset(3), EVeltException);
}

}  // namespace

namespace {

// The section drawing's line width is read as its entry takes it: a job holding another is refused as a
// whole, not opened with a width the entry then refuses.
TEST(AbutmentSectionSettings, ReadOnlyALineWidthItsEntryTakes) {
  velt::test::ExpectLineWidthReader<TNastaveniViziv_Geometrie>([](TNastaveniViziv_Geometrie& S, double V) { S.TlCary = V; });
}

}  // namespace
