// The soil-nailing input frames inside the main window: the nails' first row, the construction
// rules' warning, the face's overhang and a horizontal face refused, the internal-stability
// record made at once and its rows for the nails' capacity, the facing's cover limits, and the
// verification of the nailed block as a wall.
#include "FConst.h"
#include "QLZ_ListGrid.h"
#include "QLZ_Vypocet_Base.h"
#include "QL_Units.h"
#include "RCCells.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "RichEdit98X.h"
#include "TypedRange.h"
#include "TLZ_SpocteneSily.h"
#include "UlvekWindow.h"
#include "VoviZ_1Dimenzace.h"
#include "VoviZ_1Hrebik.h"
#include "VoviZ_Dimenzace.h"
#include "VoviZ_Dlg_1_TvarKce.h"
#include "VoviZ_Hrebiky.h"
#include "VoviZ_TvarKce.h"
#include "VoviZ_VnitrStab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace velt;
using namespace velt::vovi;
using ulvektest::MessageLog;
using ulvektest::Window;

template <class T>
T* Enter(Window& W, std::int32_t Mode) {
  W.Button(Mode)->click();
  return dynamic_cast<T*>(W.Form->CurrentFrame());
}

TEST(VoviNailsFrame, DiametersCapacitiesAndFacingMomentsShowTheUnitsOfTheSettings) {
  const double tolerance = CompareTolerance;
  QLUnitsInit();
  // The user's units: millimetres as centimetres, the capacity in MN/m, moments in MNm.
  ASSERT_EQ(QLUnit(kMillimetreUnit)->SetUnit(1), com::S_OK);
  ASSERT_EQ(QLUnit(kCapacityUnit)->SetUnit(1), com::S_OK);
  ASSERT_EQ(QLUnit(kMomentUnit)->SetUnit(0), com::S_OK);
  {
    Window w;
    MessageLog log;
    auto* nails = Enter<TSubForm_Hrebiky>(w, kModeHrebiky);
    ASSERT_NE(nails, nullptr);
    EXPECT_EQ(list_grid::Header(nails->CG_Hrebiky, 3, 1), QStringLiteral("[cm]"));
    EXPECT_EQ(list_grid::Header(nails->CG_Hrebiky, 5, 1), QStringLiteral("[MN/m]"));
    TQL_Dlg_1_Hrebik dialog(nails);
    QStringList labels;
    for (const QLabel* l : dialog.findChildren<QLabel*>()) labels << l->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("[cm]"))) << labels.join(u'|').toStdString();
    EXPECT_TRUE(labels.contains(QStringLiteral("[MN/m]"))) << labels.join(u'|').toStdString();
    // The facing design's sections (its mode opens only after the analyses).
    TSubForm_Dimenzace facing;
    EXPECT_EQ(list_grid::Header(facing.CG_Rezy, 2, 1), QStringLiteral("[MNm]"));
    EXPECT_EQ(list_grid::Header(facing.CG_Rezy, 3, 1), QStringLiteral("[cm]"));
  }
  QLUnitsExit();
  CompareTolerance = tolerance;
}

TEST(VoviNailsFrame, TheFirstRowCanNeitherBeSelectedNorDeleted) {
  Window w;
  MessageLog log;
  auto* f = Enter<TSubForm_Hrebiky>(w, kModeHrebiky);
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->CG_Hrebiky->Rows().Count(), 3);
  f->FocusRow(0);
  EXPECT_FALSE(f->BB_Odstranit->isEnabled());
  EXPECT_TRUE(f->BB_Editovat->isEnabled());
  f->CG_Hrebiky->Rows().SetLSelected(0, true);
  f->CG_Hrebiky->OnLSelect(f->CG_Hrebiky, 0, true);
  EXPECT_FALSE(f->CG_Hrebiky->Rows().LSelected(0));
  EXPECT_FALSE(w.Doc().GetHrebiky().GetVovi(1)->Flags & kVoviVybrany);
  // Even when asked, the first row stays.
  f->BB_OdstranitClick();
  EXPECT_EQ(w.Doc().GetHrebiky().GetCount(), 3);
  // Another row can be selected and goes on "Ano".
  f->CG_Hrebiky->OnLSelect(f->CG_Hrebiky, 1, true);
  EXPECT_TRUE(w.Doc().GetHrebiky().GetVovi(2)->Flags & kVoviVybrany);
  f->FocusRow(2);
  EXPECT_TRUE(f->BB_Odstranit->isEnabled());
  log.Answers = {mrYes};
  f->BB_OdstranitClick();
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts[0], "Chcete odstranit hřebík: 3");
  EXPECT_EQ(w.Doc().GetHrebiky().GetCount(), 2);
  EXPECT_EQ(f->CG_Hrebiky->Rows().Count(), 2);
  EXPECT_TRUE(w.Doc().GetModified());
}

TEST(VoviNailsFrame, ABrokenRuleShowsTheWarningAtOnce) {
  Window w;
  MessageLog log;
  auto* f = Enter<TSubForm_Hrebiky>(w, kModeHrebiky);
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(w.Doc().CheckConstructionRules(nullptr).empty());
  EXPECT_FALSE(f->LA_ZasadyPoruseny->isVisibleTo(f));
  // The first row's lift ends at the row itself: less than 0.05 m below it.
  TQL_Dlg_1_Hrebik dialog(f);
  dialog.Prepare(2, THrebikHodnoty::Of(*w.Doc().GetHrebiky().GetVovi(1)), 1);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Editace hřebíku 1"));
  // The two "OK +" share their caption; the picture beside each tells the way it steps.
  const QImage back = dialog.BB_OK_Predchozi->icon().pixmap(16).toImage(),
               on = dialog.BB_OK_Dalsi->icon().pixmap(16).toImage();
  EXPECT_FALSE(back.isNull());
  EXPECT_FALSE(on.isNull());
  EXPECT_NE(back, on);
  dialog.FE_Etaz->SetValue(w.Doc().GetHrebiky().GetVovi(1)->Hloubka);
  dialog.accept();
  EXPECT_FALSE(w.Doc().CheckConstructionRules(nullptr).empty());
  EXPECT_TRUE(f->LA_ZasadyPoruseny->isVisibleTo(f));
  EXPECT_EQ(f->LA_ZasadyPoruseny->text(), QString::fromUtf8("Konstrukční zásady porušeny."));
  EXPECT_TRUE(f->BB_Podrobne->isVisibleTo(f));
}

TEST(VoviNailsFrame, TheDialogsLimitsFollowTheFace) {
  Window w;
  MessageLog log;
  auto* f = Enter<TSubForm_Hrebiky>(w, kModeHrebiky);
  ASSERT_NE(f, nullptr);
  TQL_Dlg_1_Hrebik dialog(f);
  dialog.Prepare(1, THrebikHodnoty::Of(TVovi()), 0);
  // The new face is 3.2 m high: a row at that depth is refused, a lift ending there accepted.
  struct Case {
    TFloatEdit* edit;
    double value;
    bool valid;
  } cases[] = {{dialog.FE_Hloubka, 3.2, false}, {dialog.FE_Hloubka, 3.19, true}, {dialog.FE_Etaz, 3.2, true},
               {dialog.FE_Delka, 0.2, false},   {dialog.FE_Delka, 0.21, true},   {dialog.FE_Hloubka, 0.04, false}};
  for (const Case& c : cases) {
    c.edit->setText(QString::number(c.value));
    EXPECT_EQ(c.edit->CheckValid(), c.valid) << c.edit->objectName().toStdString() << " " << c.value;
    c.edit->SetValue(1.0);
  }
  // The in-place length takes what the dialog takes, above 0.2 m, and a typed length moves the tip.
  TLayer_Hrebiky& layer = *w.Form->LayerHrebiky;
  EXPECT_DOUBLE_EQ(layer.GetDimensionRange(0, 0)->Min(), 0.2);
  EXPECT_FALSE(layer.GetDimensionRange(0, 0)->IncludeMin());
  layer.SetDimensionValue(0, 0, 0.5);
  const TVovi& row = *w.Doc().GetHrebiky().GetVovi(1);
  EXPECT_EQ(row.Delka, 0.5);
  EXPECT_NEAR(std::hypot(row.Konec.X - row.Hlava.X, row.Konec.Y - row.Hlava.Y), 0.5, 1e-9);
  EXPECT_TRUE(w.Doc().GetModified());
  EXPECT_THROW(layer.GetDimensionValue(0, 1), Exception);
}

// A nail's spacing and capacity and a point of the face are what a nailed wall has: one of
// kilometres, none or a negative one is refused naming the field.
TEST(VoviNailsFrame, ANailAndThePointsOfTheFaceAreOnesAWallHas) {
  Window w;
  auto* f = Enter<TSubForm_Hrebiky>(w, kModeHrebiky);
  ASSERT_NE(f, nullptr);
  using velt::test::TTypedCase;
  {
    TQL_Dlg_1_Hrebik nail(f);
    nail.Prepare(1, THrebikHodnoty::Of(TVovi()), 0);
    nail.show();
    velt::test::ExpectTypedCases({
        {nail.FE_Vzdalenost, "1E90", true, "no nails are kilometres apart"},
        {nail.FE_Vzdalenost, "0", true, "nails in one place"},
        {nail.FE_Vzdalenost, "-1", true, "a spacing is not negative"},
        {nail.FE_Vzdalenost, "1.5", false, "a usual spacing"},
        {nail.FE_Unosnost, "1E90", true, "no nail holds so much"},
        {nail.FE_Unosnost, "0", true, "a nail that holds nothing"},
        {nail.FE_Unosnost, "-1", true, "a capacity is not negative"},
        {nail.FE_Unosnost, "80", false, "a usual capacity"},
    });
  }
  auto* face = Enter<TSubForm_Vovi_TvarKce>(w, kModeGeometrie);
  ASSERT_NE(face, nullptr);
  TVoviZ_Dlg_1TvarKce point(face);
  point.InitDialog(1, 0.0, 0.0, 0);
  point.show();
  velt::test::ExpectTypedCases({
      {point.FE_Y, "1E90", true, "no face is so high"},
      {point.FE_Y, "-1", true, "above the top of the face"},
      {point.FE_Y, "0", false, "the top of the face"},
      {point.FE_X, "1E90", true, "no drawing reaches so far"},
      {point.FE_X, "-1E90", true, "no drawing reaches so far"},
      {point.FE_X, "0", false, "on the line of the top"},
      {point.FE_X, "-1", false, "a face leaning back"},
  });
}

TEST(VoviFaceFrame, AnOverhangAndAHorizontalFaceAreRefused) {
  Window w;
  MessageLog log;
  auto* f = Enter<TSubForm_Vovi_TvarKce>(w, kModeGeometrie);
  ASSERT_NE(f, nullptr);
  const TQLRadaBodu& face = w.Doc().GetGeometrie().GetBody();
  ASSERT_EQ(face.GetCount(), 2);
  {
    // A point whose abscissa is larger than the top's leans the face over its toe, as does one
    // smaller than the toe's below it.
    TVoviZ_Dlg_1TvarKce dialog(f);
    dialog.InitDialog(1, 0.0, 0.0, 0);
    dialog.FE_Y->SetValue(1.6);
    for (double x : {0.5, -0.5}) {
      log.Texts.clear();
      dialog.FE_X->SetValue(x);
      dialog.BB_PridejClick();
      EXPECT_EQ(log.Texts, std::vector<std::string>{"Konstrukce nemůže být zadána s převisem!"}) << x;
      EXPECT_EQ(face.GetCount(), 2);
    }
    // On the line of the face it is fine.
    log.Texts.clear();
    dialog.FE_X->SetValue(0.0);
    dialog.BB_PridejClick();
    EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
    ASSERT_EQ(face.GetCount(), 3);
    EXPECT_EQ(f->CG_GeometrieKce->Rows().Count(), 3);
  }
  w.Doc().GetGeometrie().GetBody().Clear();
  for (auto [z, x] : {std::pair{0.0, 0.0}, {3.2, 0.0}}) {
    const TBodRady p = MakeBodRady(true, z, x);
    w.Doc().GetGeometrie().GetBody().Add(&p);
  }
  f->SetDocument(&w.Doc());
  {
    log.Texts.clear();
    TVoviZ_Dlg_1TvarKce dialog(f);
    dialog.InitDialog(2, 0.0, 0.0, 2);
    dialog.FE_Y->SetValue(0.0);
    dialog.accept();
    ASSERT_EQ(log.Texts.size(), 1u);
    EXPECT_EQ(log.Texts[0].rfind("Nelze zadat vodorovnou konstrukci.", 0), 0u) << log.Texts[0];
    EXPECT_EQ(face.GetPoint(2).X, 3.2);
  }
  // The first point is the origin: neither edited nor deleted.
  log.Texts.clear();
  f->FocusRow(0);
  EXPECT_FALSE(f->BB_Editovat->isEnabled());
  f->BB_OdstranitClick();
  EXPECT_EQ(log.Texts, std::vector<std::string>{"První bod nelze vypustit."});
}

TEST(VoviInternalStabilityFrame, AStageWithoutRecordsGetsOneAndTheCapacityShowsItsOwnRows) {
  Window w;
  MessageLog log;
  w.AssignSoil();
  auto* f = Enter<TSubForm_VnitrStab>(w, kModeVnitrStab);
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(w.Doc().GetAktVoviFaze()->GetVnitrStab().GetCount(), 1);
  EXPECT_EQ(f->TC_Posouzeni->count(), 1);
  EXPECT_EQ(f->TC_Posouzeni->tabText(0), QStringLiteral("[1]"));
  EXPECT_TRUE(w.Doc().GetModified());
  // The planar surface shows gamma c1 and the search.
  EXPECT_TRUE(f->PN_GamaC1->isVisibleTo(f));
  EXPECT_FALSE(f->PN_GamaC2->isVisibleTo(f));
  EXPECT_TRUE(f->CB_Optimalizace->isVisibleTo(f));
  EXPECT_FALSE(f->PN_Redukce->isVisibleTo(f));
  EXPECT_EQ(w.Form->LayerVnitrStab->GetItemCount(), 1);
  EXPECT_FALSE(f->RE_Vysledky->toPlainText().isEmpty());
  // With the search on, row and angle are the search's: disabled, and showing what it found.
  f->CB_Optimalizace->click();
  const TVoviVnitrStab& r = *w.Doc().GetAktVoviFaze()->GetVnitrStab().GetVnitrStab(1);
  EXPECT_TRUE(r.Optimalizace);
  EXPECT_TRUE(r.Optimalizovano);
  EXPECT_FALSE(f->GB_Optimalizace->isEnabled());
  EXPECT_EQ(f->IE_HrebikCislo->Value(), r.HrebikCislo);
  EXPECT_DOUBLE_EQ(f->FE_Uhel->Value(), r.Uhel);
  // "Hřebík číslo" stops at the number of rows.
  EXPECT_EQ(f->IE_HrebikCislo->AttrRange()->Max(), w.Doc().GetHrebiky().GetCount());
  f->CX_TypVypoctu->setCurrentIndex(TVoviVnitrStab::kUnosnost);
  EXPECT_EQ(w.Doc().GetAktVoviFaze()->GetVnitrStab().GetVnitrStab(1)->TypVypoctu, TVoviVnitrStab::kUnosnost);
  EXPECT_FALSE(f->CB_Optimalizace->isVisibleTo(f));
  EXPECT_FALSE(f->GB_Optimalizace->isVisibleTo(f));
  EXPECT_FALSE(f->PN_GamaC1->isVisibleTo(f));
  EXPECT_FALSE(f->PN_GamaC2->isVisibleTo(f));
  EXPECT_TRUE(f->PN_Redukce->isVisibleTo(f));
  // Deleting the only record leaves the inputs empty and the layer without its surface.
  f->BB_Posouzeni_DelClick();
  EXPECT_EQ(f->TC_Posouzeni->count(), 0);
  EXPECT_TRUE(f->FE_Uhel->text().isEmpty());
  EXPECT_FALSE(f->CX_TypVypoctu->isEnabled());
  EXPECT_EQ(w.Form->LayerVnitrStab->GetItemCount(), 0);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

TEST(VoviFacingFrame, TheCoverLimitFollowsTheFacingsThickness) {
  Window w;
  MessageLog log;
  w.AssignSoil();
  w.Doc().GetGeometrie().TloustkaKrytu = 0.15;
  auto* f = Enter<TSubForm_Dimenzace>(w, kModeDimenzace);
  ASSERT_NE(f, nullptr);
  ASSERT_NE(f->CurrentVariant(), nullptr);
  TQL_Dlg_1_Dimenzace dialog(f);
  dialog.Prepare(1, TVoviRez(), 0);
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Nový řez"));
  // One third of 150 mm.
  for (auto [cover, valid] : {std::pair{9.99, false}, {10.0, true}, {50.0, true}, {50.01, false}}) {
    dialog.FE_Kryti->setText(QString::number(cover));
    EXPECT_EQ(dialog.FE_Kryti->CheckValid(), valid) << cover;
  }
  // With the maximum the depth is the check's and cannot be typed.
  dialog.FE_Kryti->SetValue(25);
  dialog.CB_Maximum->setChecked(true);
  dialog.Check();
  EXPECT_FALSE(dialog.FE_Hloubka->isEnabled());
  EXPECT_FALSE(dialog.LA_PlochaVyztuze->text().isEmpty());
  // Vertical reinforcement: no nail number; horizontal: the number is asked and the strip recomputed.
  EXPECT_FALSE(f->IE_HrebikCislo->isEnabled());
  f->RB_VodorovnaVystuz->click();
  EXPECT_TRUE(f->IE_HrebikCislo->isEnabled());
  EXPECT_FALSE(f->CurrentVariant()->SvislaVyztuz);
  f->RB_SvislaVyztuz->click();
  // "Přidej" adds the section, and the grid and its buttons follow.
  EXPECT_FALSE(f->BB_Editovat->isEnabled());
  dialog.BB_PridejClick();
  ASSERT_EQ(f->CurrentVariant()->GetRezy().GetCount(), 1);
  f->RecomputeDesign();
  EXPECT_EQ(f->CG_Rezy->Rows().Count(), 1);
  EXPECT_TRUE(f->BB_Editovat->isEnabled());
  EXPECT_TRUE(f->CurrentVariant()->GetRezy().GetRez(1)->Maximum);
  // Deleting the only variant leaves no tabs, no rows and the controls off.
  f->BB_Posouzeni_DelClick();
  EXPECT_EQ(f->TC_Posouzeni->count(), 0);
  EXPECT_EQ(f->CG_Rezy->Rows().Count(), 0);
  EXPECT_FALSE(f->GB_Dimenzace->isEnabled());
  EXPECT_FALSE(f->BB_Posouzeni_Del->isEnabled());
  EXPECT_EQ(w.Form->LayerDimenzace->GetItemCount(), 0);
  EXPECT_TRUE(log.Texts.empty()) << log.Texts.front();
}

// The nailed block 3 m wide (two rows 3 m long on a vertical 6 m face) verified as a wall. The
// block's back lies in the soil, so delta = phi = 30: Coulomb's Ka for a vertical back and flat
// terrain is cos^2 phi / (cos delta (1 + sqrt(sin(phi + delta) sin phi / cos delta))^2), and the
// horizontal resultant Ka gamma H^2 / 2 cos delta.
TEST(VoviVerificationMode, TheBlockIsVerifiedAsAWall) {
  Window w;
  MessageLog log;
  w.AssignSoil();
  TQLRadaBodu& face = w.Doc().GetGeometrie().GetBody();
  face.Clear();
  for (auto [z, x] : {std::pair{0.0, 0.0}, {6.0, 0.0}}) {
    const TBodRady p = MakeBodRady(true, z, x);
    face.Add(&p);
  }
  TVoviList& rows = w.Doc().GetHrebiky();
  rows.TWRCollection::Clear();
  for (auto [depth, lift] : {std::pair{1.5, 2.5}, {3.5, 4.5}}) {
    auto* row = new TVovi;
    row->Hloubka = depth;
    row->Etaz = lift;
    row->Delka = 3.0;
    rows.Add(row);
  }
  rows.Sklon = 0;
  w.Doc().GeometryChanged();
  auto* f = Enter<TSubForm_Vypocet_Posouzeni>(w, kModePosouzeni);
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(log.Texts.empty()) << log.Texts.front();
  const double p = 30 * M_PI / 180;
  const double root = 1 + std::sqrt(std::sin(2 * p) * std::sin(p) / std::cos(p));
  const double ka = std::cos(p) * std::cos(p) / (std::cos(p) * root * root);
  const double force = ka * 18 * 36 / 2 * std::cos(p);
  EXPECT_NEAR(w.Doc().GetAktVoviFaze()->GetSpocteneSily().CelkovaSilaX, force, 1e-4 * force);
  // The block (W = 3 x 6 x 18 = 324 kN/m at 1.5 m from the toe) against the pressure (Eh at H/3,
  // Ev = Ea sin delta on the back 3 m from the toe): overturning Mr / Mo = (324 x 1.5 + Ev x 3) /
  // (Eh x 2) = 3.8, sliding (W + Ev) tan phi / Eh = 2.6, both far above the required factors.
  EXPECT_EQ(f->LA_Preklopeni_2->text(), QStringLiteral("VYHOVUJE"));
  EXPECT_EQ(f->LA_Posunuti_2->text(), QStringLiteral("VYHOVUJE"));
  EXPECT_TRUE(f->LA_Excentr_2->text() == "VYHOVUJE" || f->LA_Excentr_2->text() == "NEVYHOVUJE")
      << f->LA_Excentr_2->text().toStdString();
  // No bearing capacity given yet: the soil is not judged.
  EXPECT_EQ(f->LA_ZaklPuda_2->text(), QString::fromUtf8("NEPOSOUZENO"));
  // The forces are drawn over the block's outline.
  EXPECT_GT(w.Form->LayerSpocteneSily->GetItemCount(), 0);
  EXPECT_TRUE(static_cast<bool>(w.Form->LayerSpocteneSily->OnBeforeDraw));
}

}  // namespace
