#include "VizivFrameHost.h"
#include "VizivZ_Kridla.h"
#include "WallWindowTestSupport.h"
#include "YseltTestSupport.h"

#include "KVNumber.h"
#include "RCEdits.h"
#include "WRStream.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace yselttest;
using walltest::MessageLog;

struct WingsMode {
  WingsMode() {
    plan = host.AddLayer<TLayer_Viziv_Kridla_Pudorys>();
    section = host.AddLayer<TLayer_Viziv_Kridla_Rez>();
    section->View = &host.ViewRez;
    plan->View = &host.ViewPudorys;
    plan->Other = section, section->Other = plan;
    plan->Rez = section->Rez = section;
    section->SetDocument(&host.Document);
    plan->SetDocument(&host.Document);
    mode.CreateFrame = [](QWidget* Parent) -> QWidget* { return new TSubForm_Viziv_Kridla(Parent); };
    mode.Layers = {section, plan};
    mode.SetLayersFrame = [this](QWidget* F) {
      auto* frame = static_cast<TSubForm_Viziv_Kridla*>(F);
      section->Frame = plan->Frame = frame;
      if (frame) frame->LayerPudorys = plan, frame->LayerRez = section;
    };
    EXPECT_TRUE(host.SelectMode(mode));
    panel = static_cast<TSubForm_Viziv_Kridla*>(host.Frame);
  }
  void Type(int N) { panel->TypeItems[static_cast<std::size_t>(N)]->click(); }
  void Enter(TFloatEdit* Edit, double Value) {
    Edit->SetValue(Value);
    Edit->OnChangedValue(Edit);
  }
  static bool Accepts(TFloatEdit* Edit, const char* Text) {
    MessageLog log;
    Edit->setText(QString::fromLatin1(Text));
    return Edit->CheckValid();
  }
  TVizivGeometrie& g() { return host.Document.GetGeometrie(); }

  CzechTexts texts;
  TVizivFrameHost host;
  TLayer_Viziv_Kridla_Pudorys* plan;
  TLayer_Viziv_Kridla_Rez* section;
  velt::test::TInputMode mode;
  TSubForm_Viziv_Kridla* panel = nullptr;
};

// The pixels of Colour in the image within the pixel rectangle of a world rectangle of the view.
int ColourIn(const QImage& Image, velt::TSchemaView& View, TXYRect R, TColor Colour) {
  velt::TWorld* w = View.GetWorld();
  const TPoint a = w->WorldToPixel({R.X1, R.Y1}), b = w->WorldToPixel({R.X2, R.Y2});
  const QRect r = QRect(QPoint(a.X, a.Y), QPoint(b.X, b.Y)).normalized();
  return walltest::CountColour(Image.copy(r), Colour);
}

TEST(VizivKridlaFrame, NoWingsLeaveOnlyTheLoadedLengthOnThePlan) {
  WingsMode m;
  const TXYRect planRect{-8, -2, 4, 8};
  const TColor green = m.section->Settings->BarvaKridla;
  ASSERT_EQ(green, 0x00FF00);
  EXPECT_GT(walltest::CountColour(m.host.Section({-12, -1, 4, 12}), green), 0);
  m.Type(4);
  EXPECT_EQ(m.g().TypKridla, TVizivGeometrie::kBezKridel);
  EXPECT_EQ(m.panel->TC_GeometrieKridla->count(), 0);
  EXPECT_FALSE(m.panel->GB_Parametry->isEnabled());
  for (TFloatEdit* e : {m.panel->FE_a1, m.panel->FE_a2, m.panel->FE_v1, m.panel->FE_v2, m.panel->FE_s, m.panel->FE_d1,
                        m.panel->FE_d2, m.panel->FE_t, m.panel->FE_RedukVyskaProDimenzaci})
    EXPECT_FALSE(e->isVisibleTo(m.panel)) << e->objectName().toStdString();
  EXPECT_TRUE(m.panel->FE_SirkaZeminy->isVisibleTo(m.panel));
  EXPECT_EQ(m.section->GetDimensionCount(0), 0);
  ASSERT_EQ(m.plan->GetDimensionCount(0), 1);
  EXPECT_EQ(m.plan->GetDimensionValue(0, 0), 1.2);
  EXPECT_EQ(m.plan->GetDimensionRange(0, 0)->Max(), 5.0);

  // One line of length b across the back face (x = -k6), 1.6 mm wide, and nothing in the section.
  const QImage plan = m.host.Plan(planRect);
  const double xb = -m.g().Rez.k6 + m.g().Rez.k11;
  const int inside = ColourIn(plan, m.host.ViewPudorys, {xb - 0.3, 1.6, xb + 0.3, 3.4}, green);
  EXPECT_GT(inside, 0);
  EXPECT_EQ(walltest::CountColour(plan, green), inside);
  const int mmWide = static_cast<int>(1.6 / m.host.ViewPudorys.GetWorld()->GetMMPerPixel().X);
  EXPECT_GE(inside, static_cast<int>(1.2 / m.host.ViewPudorys.GetWorld()->GetMMPerPixel().X) * (mmWide - 1));
  EXPECT_EQ(walltest::CountColour(m.host.Section({-12, -1, 4, 12}), green), 0);
}

TEST(VizivKridlaFrame, ExtendedWingsAreAlwaysCastUpToTheAbutment) {
  WingsMode m;
  m.g().DobetonovatKOpere = false;
  m.panel->SetDocument(&m.host.Document);
  m.host.Document.SetModified(false);
  EXPECT_TRUE(m.panel->GB_Parametry->isEnabled());
  EXPECT_FALSE(m.panel->CB_DobetonovatKOpere->isChecked());
  m.Type(2);
  // A new type alone is a change of the document.
  EXPECT_TRUE(m.host.Document.GetModified());
  EXPECT_TRUE(m.g().DobetonovatKOpere);
  EXPECT_TRUE(m.panel->CB_DobetonovatKOpere->isChecked());
  EXPECT_FALSE(m.panel->GB_Parametry->isEnabled());
  EXPECT_EQ(m.panel->TC_GeometrieKridla->tabText(0), QString::fromUtf8("Geometrie křídel"));
  // Back to suspended wings: the flag stays until cleared, and may be cleared again.
  m.Type(0);
  EXPECT_TRUE(m.g().DobetonovatKOpere);
  EXPECT_TRUE(m.panel->GB_Parametry->isEnabled());
  m.panel->CB_DobetonovatKOpere->click();
  EXPECT_FALSE(m.g().DobetonovatKOpere);
  // Shapes 2 and 4 force it for any wing.
  m.g().Rez.TypOpery = 4;
  m.Type(1);
  EXPECT_TRUE(m.g().DobetonovatKOpere);
  EXPECT_FALSE(m.panel->GB_Parametry->isEnabled());
}

TEST(VizivKridlaFrame, TheRightTabEditsOnlyTheRightWing) {
  WingsMode m;
  m.Type(1);
  ASSERT_EQ(m.panel->TC_GeometrieKridla->count(), 2);
  EXPECT_EQ(m.panel->TC_GeometrieKridla->tabText(1), QString::fromUtf8("Pravé křídlo"));
  m.panel->TC_GeometrieKridla->setCurrentIndex(1);
  EXPECT_TRUE(m.panel->RightWing());
  m.Enter(m.panel->FE_t, 0.5);
  EXPECT_EQ(m.g().tP, 0.5);
  EXPECT_EQ(m.g().tL, 0.4);
  // At most what leaves the earth pressure 0.05 m beside the left wing's 0.4 m.
  EXPECT_NEAR(m.panel->FE_t->AttrRange()->Max(), 5.0 - 0.4 - 0.05, 1e-6);
  EXPECT_TRUE(WingsMode::Accepts(m.panel->FE_t, "4.55"));
  EXPECT_FALSE(WingsMode::Accepts(m.panel->FE_t, "4.56"));
  // The left tab shows the left wing again; nothing was stored by switching.
  m.panel->TC_GeometrieKridla->setCurrentIndex(0);
  EXPECT_EQ(m.panel->FE_t->text().trimmed(), "0.40");
  m.panel->TC_GeometrieKridla->setCurrentIndex(1);

  // On the plan the right wing (at y = 0) is drawn thick, the left one (at y = L) thin; the two
  // wings have the same length, so the thick one has more pixels.
  m.g().tP = 0.4;
  const QImage plan = m.host.Plan({-8, -2, 4, 8});
  const TColor green = m.section->Settings->BarvaKridla;
  const double xb = m.g().Rez.k11 - m.g().Rez.k6;
  const int right = ColourIn(plan, m.host.ViewPudorys, {xb - 0.3, -0.3, xb + 4.3, 0.7}, green);
  const int left = ColourIn(plan, m.host.ViewPudorys, {xb - 0.3, 4.3, xb + 4.3, 5.3}, green);
  EXPECT_GT(left, 0);
  EXPECT_GT(right, 2 * left);
}

TEST(VizivKridlaFrame, TheSuspendedWingKeepsItsEdgesAndItsHeightWithinTheAbutment) {
  WingsMode m;
  TVizivGeometrie& g = m.g();
  // a1 0 is accepted while a2 is not 0, refused once a2 is 0.
  EXPECT_TRUE(WingsMode::Accepts(m.panel->FE_a1, "0.00"));
  m.Enter(m.panel->FE_a1, 1.0);
  m.Enter(m.panel->FE_a2, 0.0);
  EXPECT_EQ(g.a2L, 0.0);
  EXPECT_FALSE(WingsMode::Accepts(m.panel->FE_a1, "0.00"));
  EXPECT_FALSE(m.section->GetDimensionRange(0, 0)->IncludeMin());
  EXPECT_TRUE(m.section->GetDimensionRange(0, 1)->IncludeMin());

  // v1 + v2 never above k1 + k7 = 8.5: the edits and the canvas take the same limit.
  const double top = g.Rez.k1 + g.Rez.k7;
  EXPECT_DOUBLE_EQ(m.panel->FE_v1->AttrRange()->Max(), top - g.v2L);
  EXPECT_TRUE(m.panel->FE_v1->AttrRange()->IncludeMax());
  const TFloatRangeAttr* v2 = m.section->GetDimensionRange(0, 3);
  EXPECT_DOUBLE_EQ(v2->Max(), top - g.v1L);
  EXPECT_TRUE(v2->IncludeMax());
  m.Enter(m.panel->FE_a2, 2.0);
  m.section->SetDimensionValue(0, 2, 6.5);
  EXPECT_EQ(g.v1L, 6.5);
  EXPECT_EQ(m.panel->FE_v1->text().trimmed(), "6.50");
  EXPECT_DOUBLE_EQ(m.panel->FE_v2->AttrRange()->Max(), top - 6.5);
  EXPECT_DOUBLE_EQ(m.section->GetDimensionRange(0, 3)->Max(), top - 6.5);
  // The dimension lines measure the wing: a1 from the back face, a2 beyond it.
  EXPECT_EQ(m.section->GetDimensionValue(0, 0), g.a1L);
  EXPECT_EQ(m.section->GetDimensionValue(0, 1), g.a2L);

  // The reduction: off, the edit is empty and disabled and the stored length stays.
  g.RedukVyskaProDimenzaciL = 2.5;
  EXPECT_FALSE(m.panel->FE_RedukVyskaProDimenzaci->isEnabled());
  EXPECT_TRUE(m.panel->FE_RedukVyskaProDimenzaci->text().trimmed().isEmpty());
  m.panel->CB_RedukProDimenzaci->click();
  EXPECT_TRUE(g.RedukProDimenzaciL);
  EXPECT_EQ(m.panel->FE_RedukVyskaProDimenzaci->text().trimmed(), "2.50");
  EXPECT_EQ(g.RedukVyskaProDimenzaciL, 2.5);
}

// Wings the abutment's length cannot hold beside the earth pressure are not taken: over a 0.5 m
// abutment without wings, the symmetric suspended wings of 0.4 m (0.85 m with the earth
// pressure's least 0.05 m) are refused with a message naming "Délka opěry", and the job keeps no
// wings; on an abutment long enough they are taken.
TEST(VizivKridlaFrame, WingsTheAbutmentCannotHoldAreRefusedNamingItsLength) {
  WingsMode m;
  m.Type(4);
  m.g().SirkaZeminy = 0.3;
  m.g().SirkaOpery = 0.5;
  {
    MessageLog log;
    m.Type(0);
    ASSERT_EQ(log.Texts.size(), 1u);
    EXPECT_NE(log.Texts[0].find("\"Délka opěry\""), std::string::npos) << log.Texts[0];
    EXPECT_NE(log.Texts[0].find("0.85 m"), std::string::npos) << log.Texts[0];
    EXPECT_EQ(m.g().TypKridla, TVizivGeometrie::kBezKridel);
    EXPECT_TRUE(m.panel->TypeItems[4]->isChecked());
  }
  m.g().SirkaOpery = 0.85;
  MessageLog log;
  m.Type(0);
  EXPECT_TRUE(log.Texts.empty());
  EXPECT_EQ(m.g().TypKridla, TVizivGeometrie::kZavesenaSym);
  EXPECT_FALSE(WingsMode::Accepts(m.panel->FE_t, "0.41"));
  EXPECT_TRUE(WingsMode::Accepts(m.panel->FE_t, "0.40"));
}

TEST(VizivKridlaFrame, PlanDimensionsOfTheExtendedWings) {
  WingsMode m;
  TVizivGeometrie& g = m.g();
  m.Type(3);
  ASSERT_EQ(m.plan->GetDimensionCount(0), 6);
  ASSERT_EQ(m.section->GetDimensionCount(0), 1);
  // d2 of one wing at most F minus the other's; t likewise within L, leaving the earth pressure
  // 0.05 m beside the wings.
  g.d2P = 1.0;
  EXPECT_DOUBLE_EQ(m.plan->GetDimensionRange(0, 1)->Max(), 5.4 - 1.0);
  EXPECT_NEAR(m.plan->GetDimensionRange(0, 5)->Max(), 5.0 - g.tL - 0.05, 1e-6);
  m.plan->SetDimensionValue(0, 3, 1.7);
  EXPECT_EQ(g.d1P, 1.7);
  EXPECT_EQ(g.d1L, 1.2);
  // The extended wing's length s must be more than 0.
  EXPECT_FALSE(m.section->GetDimensionRange(0, 0)->IncludeMin());
  EXPECT_THROW(m.plan->GetDimensionValue(0, 6), EVeltException);
}

TEST(VizivKridlaFrame, SettingsMatchTheirChunkBothWays) {
  TNastaveniViziv_Kridla s;
  s.Reset(2);
  EXPECT_EQ(s.BarvaKridla, 0xFF0000);
  EXPECT_EQ(s.BarvaCelkoveKoty, 0x000000);
  EXPECT_EQ(s.BarvaPodrobneKoty, 0xFF0000);
  s.PodrobneKoty = {false, true};
  TMemoryStream fixture;
  WriteInteger(fixture, 0);
  for (const std::uint8_t f : {1, 0}) {
    WriteInteger(fixture, 0);
    const std::uint8_t pair[2] = {f, 1};
    fixture.WriteBuffer(pair, 2);
  }
  for (std::int32_t c : {0xFF0000, 0x000000, 0xFF0000}) WriteInteger(fixture, c);
  TMemoryStream written;
  s.SaveSettings(written);
  ASSERT_EQ(written.GetSize(), fixture.GetSize());
  EXPECT_EQ(0, std::memcmp(written.Memory(), fixture.Memory(), static_cast<std::size_t>(fixture.GetSize())));
  TNastaveniViziv_Kridla read;
  EXPECT_EQ(read.BarvaKridla, 0x00FF00);
  fixture.SetPosition(0);
  read.LoadSettings(fixture);
  EXPECT_EQ(read.BarvaKridla, 0xFF0000);
  EXPECT_EQ(read.PodrobneKoty, (TDrawFlags{false, true}));
  EXPECT_THROW(read.Reset(0), EVeltException);
}

// The wing's thickness (and an extended wing's length along the footing) follows the abutment (and
// the footing), and the other wing where the two differ: at the abutment's least length, and where
// a shorter abutment left the other wing thicker than it, each field still takes its least value,
// so that the wings can be made to fit again.
TEST(VizivKridlaFrame, AWingsRangeIsNeverEmpty) {
  const double least = TVizivGeometrie::kSirkaOperyRange.Min;
  const struct {
    double Opera, Zaklad, Other;
  } geometries[] = {{least, least, 0.05}, {least, 5.4, 0.05}, {1.0, 1.0, 2.0}, {0.3, 0.3, 0.25}};
  for (int type : {TVizivGeometrie::kZavesenaSym, TVizivGeometrie::kZavesenaAsym, TVizivGeometrie::kRovnobeznaSym,
                   TVizivGeometrie::kRovnobeznaAsym}) {
    for (const auto& c : geometries) {
      SCOPED_TRACE(std::to_string(type) + ": " + std::to_string(c.Opera) + " " + std::to_string(c.Other));
      WingsMode m;
      m.g().SirkaOpery = c.Opera;
      m.g().SirkaZakladu = c.Zaklad;
      m.g().tL = m.g().tP = m.g().d2L = m.g().d2P = c.Other;
      m.Type(type);
      for (int tab = 0; tab < m.panel->TC_GeometrieKridla->count(); ++tab) {
        m.panel->TC_GeometrieKridla->setCurrentIndex(tab);
        std::vector<TFloatEdit*> edits = {m.panel->FE_t};
        if (type == TVizivGeometrie::kRovnobeznaSym || type == TVizivGeometrie::kRovnobeznaAsym)
          edits.push_back(m.panel->FE_d2);
        for (TFloatEdit* e : edits) {
          EXPECT_LE(e->AttrRange()->Min(), e->AttrRange()->Max()) << e->objectName().toStdString();
          EXPECT_TRUE(WingsMode::Accepts(e, "0.05")) << e->objectName().toStdString();
        }
      }
    }
  }
}

}  // namespace
