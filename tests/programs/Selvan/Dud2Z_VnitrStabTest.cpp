// The internal-stability frame: one anchor's row against the block worked by hand, the soil
// block on a rendered image and its corners under a terrain break, the root marks, the canvas
// click, and the selection marks given back on leaving.
#include "Dud2Z_VnitrStab.h"
#include "Dud2Z_Dlg_1_Geometrie.h"
#include "Dud2Z_Supp.h"
#include "FConst.h"
#include "QLZ_ListGrid.h"
#include "QL_Units.h"
#include "QL_Kotvy.h"
#include "RCCells.h"
#include "RCGrid.h"
#include "SelvanFormHost.h"
#include "TL_Riruz.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace velt;
using namespace velt::test;
using namespace selvantest;

namespace {

constexpr double kDeg = std::numbers::pi / 180;

// A 10 m wall in one sand (phi 30, gamma 18) with anchors of 12 m at 15 degrees, 2 m apart, 200 kN.
struct Anchored {
  explicit Anchored(FormHost& Host, std::initializer_list<double> Heads = {2.0}) : host(Host) {
    TQLZemina& soil = *host.d.soil;
    soil.fi = 30;
    soil.gama = soil.gama_sat = 18;
    host.d.doc.GetGeometrie().GetItem(1)->DelkaUseku = 10;
    host.d.doc.InvalidateResults();
    for (double z : Heads) {
      auto* a = new TQLKotva;
      a->Pocatek = TXYPt{0, z};
      a->Delka = 12;
      a->Sklon = 15;
      a->VzdalMeziKotvami = 2;
      a->Sila = 200;
      a->CalcKonec();
      std::int32_t index = -1;
      host.d.stage().AddKotva(index, a);
      anchors.push_back(a);
    }
  }
  FormHost& host;
  std::vector<TQLKotva*> anchors;
};

TEST(Dud2VnitrStabFrame, TheFramesUnitCaptionsFollowTheUnitSettings) {
  const double tolerance = CompareTolerance;
  QLUnitsInit();
  // The user's units: forces in MN, deformations in centimetres, the subgrade modulus in kN/m3.
  ASSERT_EQ(QLUnit(ql_unit::kForce)->SetUnit(1), com::S_OK);
  ASSERT_EQ(QLUnit(dud2z::kDeformationUnit)->SetUnit(1), com::S_OK);
  ASSERT_EQ(QLUnit(dud2z::kModulusKhUnit)->SetUnit(1), com::S_OK);
  // And a section's second moment of area in cm4.
  ASSERT_EQ(QLUnit(dud2z::kSectionInertiaUnit)->SetUnit(1), com::S_OK);
  {
    // One frame a host, as the window shows one at a time.
    {
      FormHost host;
      TSubForm_Dud2_VnitrStab* frame = host.VnitrStabFrame();
      EXPECT_EQ(list_grid::Header(frame->CG_VnitrStab, 0, 1), QStringLiteral("[MN]"));
      EXPECT_EQ(list_grid::Header(frame->CG_VnitrStab, 1, 1), QStringLiteral("[MN]"));
    }
    {
      FormHost host;
      EXPECT_EQ(list_grid::Header(host.PodporyFrame()->CG_Podpory, 4, 1), QStringLiteral("[cm]"));
    }
    {
      FormHost host;
      EXPECT_EQ(list_grid::Header(host.ModulKhFrame()->CG_ModulKh, 1, 1), QStringLiteral("[kN/m3]"));
    }
    // The section's area in the area object's unit, its power raised as the label always showed.
    TDud2Z_Dlg_1_Geometrie dialog(nullptr);
    QStringList labels;
    for (const QLabel* l : dialog.findChildren<QLabel*>()) labels << l->text();
    EXPECT_TRUE(labels.contains(QString::fromUtf8("[m²]"))) << labels.join(u'|').toStdString();
    EXPECT_TRUE(labels.contains(QString::fromUtf8("[cm⁴]"))) << labels.join(u'|').toStdString();
    EXPECT_FALSE(labels.contains(QString::fromUtf8("[m⁴]")));
  }
  QLUnitsExit();
  CompareTolerance = tolerance;
  // Without the unit objects the frames' own units.
  {
    FormHost host;
    EXPECT_EQ(list_grid::Header(host.VnitrStabFrame()->CG_VnitrStab, 0, 1), QStringLiteral("[kN]"));
  }
  FormHost host;
  EXPECT_EQ(list_grid::Header(host.PodporyFrame()->CG_Podpory, 4, 1), QStringLiteral("[mm]"));
}

TEST(Dud2VnitrStabFrame, OneAnchorGivesOneRowWorkedByHand) {
  FormHost host;
  Anchored a(host);
  TSubForm_Dud2_VnitrStab* frame = host.VnitrStabFrame();
  ASSERT_EQ(frame->CG_VnitrStab->Rows().Count(), 1);
  // The block's largest force: the trapezoid's weight, the Rankine resultant on the wall and
  // Coulomb's (delta = phi) on the fictitious wall through the root, on the deep slip line.
  const double H = 10, gamma = 18, phi = 30 * kDeg;
  const double x = 12 * std::cos(15 * kDeg), z = 2 + 12 * std::sin(15 * kDeg);
  const double E = gamma * H * H / 3 / 2;
  const double K1 = std::pow(std::cos(phi), 2) /
                    (std::cos(phi) * std::pow(1 + std::sqrt(std::sin(2 * phi) * std::sin(phi) / std::cos(phi)), 2));
  const double E1 = gamma * z * z * K1 / 2;
  const double G = gamma * x * (H + z) / 2;
  const double D = phi - std::atan((H - z) / x);
  const double force = 2 * (G * std::sin(D) + E * std::cos(D) - E1 * std::cos(phi + D)) / std::cos(15 * kDeg - D);
  auto cell = [&](int Column) {
    TCell* c = Column == 0 ? static_cast<TCell*>(frame->FC_Sila)
                           : Column == 1 ? frame->FC_SilaMax : static_cast<TCell*>(frame->FC_Stupen);
    frame->CG_VnitrStab->OnDataRead(frame->CG_VnitrStab, 0, Column, c);
    return static_cast<TFloatEditCell*>(c)->Value();
  };
  EXPECT_NEAR(cell(0), 200.0, 0.005);
  EXPECT_NEAR(cell(1), force, 2e-5 * force + 0.005);
  EXPECT_NEAR(cell(2), force / 200, 2e-5 * force / 200 + 0.005);
  frame->CG_VnitrStab->OnDataRead(frame->CG_VnitrStab, 0, 3, frame->TC_Vyhovuje);
  EXPECT_EQ(frame->TC_Vyhovuje->Text(), force / 200 > 1.5 ? QStringLiteral("Vyhovuje") : QStringLiteral("Nevyhovuje"));
  EXPECT_EQ(frame->LA_Vysledky_3->text(), QStringLiteral("  1"));
  EXPECT_EQ(frame->LA_Vysledky_MinStupen->text(), QString::number(force / 200, 'f', 2));
  EXPECT_ANY_THROW(frame->CG_VnitrStab->OnDataRead(frame->CG_VnitrStab, 0, 4, frame->FC_Sila));
}

TEST(Dud2VnitrStabFrame, TheFocusedAnchorsBlockIsDrawnInItsColour) {
  FormHost host;
  Anchored a(host);
  TLayer_Dud2_VnitrStab& layer = *host.VnitrStab;
  layer.Settings->BarvaVypln = 0x00AA22;
  auto blockPixels = [&] { return PixelsOf(layer, 0, TXYRect{-1, -1, 13, 11}, 0x00AA22); };
  EXPECT_EQ(blockPixels(), 0);  // no frame, no block
  host.VnitrStabFrame();
  layer.SetActive(true);
  const int hatched = blockPixels();
  EXPECT_GT(hatched, 100);
  layer.Settings->Vypln = {false, false};
  const int outlined = blockPixels();
  EXPECT_GT(outlined, 20);
  EXPECT_LT(outlined, hatched);
}

TEST(Dud2VnitrStabFrame, ABreakBeyondTheAnchorEndLeavesFourCorners) {
  FormHost host;
  Anchored a(host);
  TTLRiruz& terrain = host.d.stage().GetRiruz();
  terrain.Typ = TTLRiruz::kNasep;
  terrain.H = 2;
  const TXYPt end = a.anchors[0]->Konec1;
  terrain.D = 3;
  terrain.Beta = std::atan(2.0 / 3) / kDeg;
  std::vector<TXYPt> block = host.VnitrStab->SoilBlock(*a.anchors[0]);
  ASSERT_EQ(block.size(), 5u);
  EXPECT_DOUBLE_EQ(block[1].X, 3.0);
  EXPECT_DOUBLE_EQ(block[1].Y, -2.0);
  EXPECT_DOUBLE_EQ(block[2].Y, -2.0);
  terrain.D = 20;
  terrain.Beta = std::atan(2.0 / 20) / kDeg;
  block = host.VnitrStab->SoilBlock(*a.anchors[0]);
  ASSERT_EQ(block.size(), 4u);
  EXPECT_DOUBLE_EQ(block[0].X, 0.0);
  EXPECT_DOUBLE_EQ(block[1].X, end.X);
  EXPECT_NEAR(block[1].Y, -2.0 * end.X / 20, 1e-9);  // on the ramp above the end
  EXPECT_DOUBLE_EQ(block[2].X, end.X);
  EXPECT_DOUBLE_EQ(block[2].Y, end.Y);
  EXPECT_DOUBLE_EQ(block[3].Y, 10.0);
}

TEST(Dud2VnitrStabFrame, RootMarksAndTheCanvasClick) {
  FormHost host;
  Anchored a(host, {2.0, 5.0});
  TSubForm_Dud2_VnitrStab* frame = host.VnitrStabFrame();
  TLayer_Dud2_VnitrStab& layer = *host.VnitrStab;
  layer.Settings->BarvaKorenKotvy = 0x123456;
  auto roots = [&] {
    const std::vector<TColor> c = LineColoursOf(layer, 1);
    return std::count(c.begin(), c.end(), TColor{0x123456});
  };
  EXPECT_EQ(roots(), 1);
  layer.Settings->KorenKotvy = {false, false};
  EXPECT_EQ(roots(), 0);
  // A point on the second anchor's line, halfway along it.
  ImageWorld canvas(400, 400);
  canvas.world->SetMapping(TXYPt{5, 5}, 10, 1, 0);  // 1 mm of paper is 0.1 m
  const TQLKotva& second = *a.anchors[1];
  const TXYPt mid{(second.Pocatek.X + second.Konec1.X) / 2, (second.Pocatek.Y + second.Konec1.Y) / 2};
  EXPECT_TRUE(layer.ItemContainsPt(canvas.world.get(), 1, mid));
  EXPECT_FALSE(layer.ItemContainsPt(canvas.world.get(), 1, TXYPt{mid.X, mid.Y + 1.0}));
  layer.ItemMouseClick(nullptr, 1, Qt::LeftButton, {}, mid);
  EXPECT_EQ(frame->FocusedRow(), 1);
}

TEST(Dud2VnitrStabFrame, LeavingGivesBackTheMarks) {
  FormHost host;
  Anchored a(host);
  TDud2_GeometrieUsek& section = *host.d.doc.GetGeometrie().GetItem(1);
  section.Flags = TDud2_GeometrieUsek::c_GeometrieUsekFocus | TDud2_GeometrieUsek::c_GeometrieUsekSelect;
  a.anchors[0]->Flags = 0x01 | 0x02;
  TSubForm_Dud2_VnitrStab* frame = host.VnitrStabFrame();
  EXPECT_EQ(section.Flags, 0);
  EXPECT_EQ(a.anchors[0]->Flags & 0x07, 0);
  frame->hide();
  EXPECT_EQ(section.Flags, TDud2_GeometrieUsek::c_GeometrieUsekFocus | TDud2_GeometrieUsek::c_GeometrieUsekSelect);
  EXPECT_EQ(a.anchors[0]->Flags & 0x07, 0x03);
}

}  // namespace
