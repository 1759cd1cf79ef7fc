// The contact parameters panel: the inputs each material model shows, the reduction box that
// swaps the enabled strength inputs, values kept across model switches and loads, the ranges
// that refuse the host's OK, the tensile strength passed through, and a stored model-2 contact.

#include "BrenzoWindowTestSupport.h"
#include "Brenzo_FRA_Kontakt.h"
#include "Brenzo_Kontakty.h"
#include "RCEdits.h"
#include "RCFormCheck.h"

#include <QCheckBox>
#include <QComboBox>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace brenzotest;

struct Frame {
  Frame() {
    frame.Init();
    frame.show();
  }
  void Load(const TKontaktParametry& Values) {
    frame.LoadValues(Values);
    frame.UpdateModel();
  }
  TKontaktParametry Stored() const {
    TKontaktParametry v;
    frame.StoreValues(v);
    return v;
  }
  void Choose(std::int32_t Model) { frame.CX_MaterModel->setCurrentIndex(frame.CX_MaterModel->findData(Model)); }
  TFRA_Kontakt frame;
};

bool Shown(QWidget* W) { return W->isVisible(); }

TEST(BrenzoContactParameters, FreshContactIsMohrCoulombWithTan30AndReductionsEntered) {
  Frame f;
  TBrenzo_Kontakt fresh(nullptr);
  f.Load(KontaktToParametry(fresh));
  ASSERT_EQ(f.frame.CX_MaterModel->count(), 2);
  EXPECT_EQ(f.frame.CX_MaterModel->currentText(), QStringLiteral("Mohr-Coulomb"));
  const TKontaktParametry v = f.Stored();
  EXPECT_NEAR(v.KoefTreni, std::tan(M_PI / 6), 5e-6);  // 0.57735
  EXPECT_DOUBLE_EQ(v.Ks, 10000);
  EXPECT_DOUBLE_EQ(v.Kn, 10000);
  EXPECT_TRUE(v.Redukce);
  EXPECT_EQ(v.Model, 1);
  // The reductions are entered: δc and δμ enabled, c and μ shown but disabled.
  EXPECT_TRUE(f.frame.FE_RedFaktor_c->isEnabled());
  EXPECT_TRUE(f.frame.FE_RedFaktor_mu->isEnabled());
  EXPECT_TRUE(Shown(f.frame.FE_c));
  EXPECT_FALSE(f.frame.FE_c->isEnabled());
  EXPECT_FALSE(f.frame.FE_mu->isEnabled());
  EXPECT_TRUE(Shown(f.frame.FE_psi));
  EXPECT_FALSE(Shown(f.frame.FE_UhelAsperit));
}

TEST(BrenzoContactParameters, ModelSwitchesAndTheReductionBoxKeepEveryValue) {
  Frame f;
  TKontaktParametry in;
  in.Redukce = false;
  in.Soudrznost = 12.5;
  in.KoefTreni = 0.4;
  in.Dilatance = 5;
  in.RedukceC = 0.7;
  in.RedukceTreni = 0.8;
  f.Load(in);
  EXPECT_TRUE(f.frame.FE_c->isEnabled());
  EXPECT_FALSE(f.frame.FE_RedFaktor_c->isEnabled());

  f.Choose(0);  // "Elastický": only the stiffnesses
  for (QWidget* w : {static_cast<QWidget*>(f.frame.FE_c), static_cast<QWidget*>(f.frame.FE_mu),
                     static_cast<QWidget*>(f.frame.FE_psi), static_cast<QWidget*>(f.frame.FE_RedFaktor_c),
                     static_cast<QWidget*>(f.frame.FE_RedFaktor_mu),
                     static_cast<QWidget*>(f.frame.CB_ZadatParametryRedukci)})
    EXPECT_FALSE(Shown(w)) << w->objectName().toStdString();
  EXPECT_TRUE(Shown(f.frame.FE_ks));
  EXPECT_TRUE(Shown(f.frame.FE_kn));
  TKontaktParametry elastic = f.Stored();
  EXPECT_EQ(elastic.Model, 0);
  EXPECT_DOUBLE_EQ(elastic.Soudrznost, 12.5);
  EXPECT_DOUBLE_EQ(elastic.KoefTreni, 0.4);

  f.Choose(1);
  EXPECT_TRUE(Shown(f.frame.FE_c));
  EXPECT_EQ(f.frame.FE_c->Value(), 12.5);
  // Ticking the box swaps the enabled pair and changes no value.
  f.frame.CB_ZadatParametryRedukci->click();
  EXPECT_FALSE(f.frame.FE_c->isEnabled());
  EXPECT_FALSE(f.frame.FE_mu->isEnabled());
  EXPECT_TRUE(f.frame.FE_RedFaktor_c->isEnabled());
  EXPECT_TRUE(f.frame.FE_RedFaktor_mu->isEnabled());
  const TKontaktParametry out = f.Stored();
  EXPECT_TRUE(out.Redukce);
  EXPECT_DOUBLE_EQ(out.Soudrznost, 12.5);
  EXPECT_DOUBLE_EQ(out.KoefTreni, 0.4);
  EXPECT_DOUBLE_EQ(out.RedukceC, 0.7);
  EXPECT_DOUBLE_EQ(out.RedukceTreni, 0.8);
  EXPECT_DOUBLE_EQ(out.Dilatance, 5);
}

TEST(BrenzoContactParameters, LoadingRearrangesNothingUntilTheHostUpdates) {
  Frame f;
  f.Load(TKontaktParametry{});
  TKontaktParametry elastic;
  elastic.Model = 0;
  f.frame.LoadValues(elastic);
  EXPECT_TRUE(Shown(f.frame.FE_c));
  f.frame.UpdateModel();
  EXPECT_FALSE(Shown(f.frame.FE_c));
}

TEST(BrenzoContactParameters, OutOfRangeStiffnessOrReductionRefusesAndRtPassesThrough) {
  Messages answers;
  Frame f;
  TKontaktParametry in;
  in.PevnostTah = 123.456789;
  f.Load(in);
  EXPECT_TRUE(CheckControlsValid(&f.frame));
  EXPECT_DOUBLE_EQ(f.Stored().PevnostTah, 123.456789);
  struct Case {
    TFloatEdit* Edit;
    double Bad, Good;
  };
  for (const Case& c : {Case{f.frame.FE_ks, 99, 100}, Case{f.frame.FE_kn, 1000001, 1e6},
                        Case{f.frame.FE_RedFaktor_c, 1.01, 1}, Case{f.frame.FE_psi, 46, 45}}) {
    SCOPED_TRACE(c.Edit->objectName().toStdString());
    c.Edit->SetValue(c.Bad);
    EXPECT_FALSE(CheckControlsValid(&f.frame));
    c.Edit->SetValue(c.Good);
    EXPECT_TRUE(CheckControlsValid(&f.frame));
  }
  // A disabled input is not checked: c out of range while the reductions are entered.
  f.frame.FE_c->SetValue(20000);
  EXPECT_TRUE(CheckControlsValid(&f.frame));
}

TEST(BrenzoContactParameters, StoredSawToothContactShowsAlphaAndStaysModelTwo) {
  Frame f;
  TKontaktParametry in;
  in.Model = 2;
  in.Drsnost = 30;
  f.Load(in);
  EXPECT_EQ(f.frame.CX_MaterModel->count(), 3);
  EXPECT_EQ(f.frame.CX_MaterModel->currentText(), QStringLiteral("SawTooth"));
  EXPECT_TRUE(Shown(f.frame.FE_UhelAsperit));
  EXPECT_FALSE(Shown(f.frame.FE_psi));
  EXPECT_EQ(f.Stored().Model, 2);
  EXPECT_DOUBLE_EQ(f.Stored().Drsnost, 30);
  // Another contact is offered the two models again.
  f.Load(TKontaktParametry{});
  EXPECT_EQ(f.frame.CX_MaterModel->count(), 2);
  // A model the list does not know selects nothing: the host's update is an internal error.
  TKontaktParametry unknown;
  unknown.Model = 7;
  f.frame.LoadValues(unknown);
  EXPECT_EQ(f.Stored().Model, -1);
  try {
    f.frame.UpdateModel();
    ADD_FAILURE() << "model -1 accepted";
  } catch (const EVeltException& e) {
    EXPECT_NE(std::string(e.what()).find("Brenzo_FRA_Kontakt (1)"), std::string::npos) << e.what();
  }
}

TEST(BrenzoContactParameters, DisabledParametersComeBackWithTheModelsLayout) {
  Frame f;
  f.Load(TKontaktParametry{});
  f.frame.SetParamsEnabled(false);
  for (QWidget* w : {static_cast<QWidget*>(f.frame.CX_MaterModel), static_cast<QWidget*>(f.frame.FE_ks),
                     static_cast<QWidget*>(f.frame.FE_RedFaktor_c)})
    EXPECT_FALSE(w->isEnabled());
  f.frame.SetParamsEnabled(true);
  EXPECT_TRUE(f.frame.FE_RedFaktor_c->isEnabled());
  EXPECT_FALSE(f.frame.FE_c->isEnabled());  // the reductions are entered
}

}  // namespace
