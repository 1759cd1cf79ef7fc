// The classification dialog and the manual classification dialog driven through their lists,
// edits and buttons, with the soil list's classification state checked afterwards.
#include "QLZ_Dlg_Zatrideni.h"
#include "QLZ_Dlg_ZatrideniRucne.h"

#include "KVSysUtils.h"
#include "QL_Zeminy.h"
#include "RCEdits.h"
#include "RichEdit98X.h"
#include "SoilsUiTestTexts.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

namespace {

class Classification : public ::testing::Test {
 protected:
  void SetUp() override {
    UseZatrideniTestTexts();
    country_ = velt::GetAppCountry();
    velt::SetAppCountry(2852);
  }
  void TearDown() override { velt::SetAppCountry(country_); }
  std::int32_t country_ = 0;
};

template <class Dialog>
void OnDialog(std::function<void(Dialog*)> Step) {
  QTimer::singleShot(0, [Step] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    Step(dialog);
  });
}

// What the user does: a new value in an edit, which is then left.
void Type(TFloatEdit* Edit, double Value) {
  Edit->SetValue(Value);
  Edit->OnChangedValue(Edit);
}

void Choose(QComboBox* Box, int Item) {
  Box->setCurrentIndex(Item);
  emit Box->activated(Item);
}

// VELT_SCREENSHOT_DIR keeps a picture of the dialog for a look by eye.
void KeepShot(QWidget* Dialog, const char* Name) {
  if (const char* dir = std::getenv("VELT_SCREENSHOT_DIR"))
    Dialog->grab().save(QString(dir) + "/" + Name + ".png");
}

std::string ViewText(TDlg_Zatrideni* Dialog) {
  std::string text;
  Dialog->RE_Zatrideni->GetVystup()->GetText(&text);
  return text;
}

}  // namespace

TEST_F(Classification, ManualDialogKeepsFractionsAndLimitsConsistent) {
  TQLZeminaList zeminy;
  OnDialog<TQL_Dlg_ZatrideniRucne>([](TQL_Dlg_ZatrideniRucne* d) {
    // The soil list's initial values: a sandy clay F4 of stiff consistency, with the rows of
    // water contents shown and the grading coefficients hidden.
    EXPECT_EQ(d->LA_ZatridenaZemina->text(), QString::fromUtf8("Třída F4 ,konzistence tuhá"));
    KeepShot(d, "manual_dialog");
    EXPECT_FALSE(d->FE_w->isHidden());
    EXPECT_FALSE(d->FE_wp->isHidden());
    EXPECT_TRUE(d->FE_Cu->isHidden());

    Type(d->FE_f, 90);  // s would be -10: gravel gives up 10
    EXPECT_DOUBLE_EQ(d->FE_g->Value(), 10);
    EXPECT_DOUBLE_EQ(d->FE_s->Value(), 0);
    // f >= 65, wL 55 >= 50 above the A-line (Ip 35 > 25.55): F8.
    EXPECT_EQ(d->LA_ZatridenaZemina->text(), QString::fromUtf8("Třída F8 ,konzistence tuhá"));

    Type(d->FE_wl, 20);  // wP 20 is no longer below wL
    EXPECT_DOUBLE_EQ(d->FE_wp->Value(), 19);
    Type(d->FE_wp, 60);
    EXPECT_DOUBLE_EQ(d->FE_wl->Value(), 61);

    Type(d->FE_g, 60);  // f takes 100 - 0 - 60
    EXPECT_DOUBLE_EQ(d->FE_f->Value(), 40);
    Type(d->FE_s, 37);  // g takes 100 - 40 - 37
    EXPECT_DOUBLE_EQ(d->FE_g->Value(), 23);
    Type(d->FE_f, 3);
    EXPECT_DOUBLE_EQ(d->FE_s->Value(), 74);
    Type(d->FE_s, 37);
    EXPECT_DOUBLE_EQ(d->FE_f->Value(), 3);
    EXPECT_DOUBLE_EQ(d->FE_g->Value(), 60);
    Type(d->FE_Cu, 5);
    Type(d->FE_Cc, 2);
    EXPECT_TRUE(d->FE_w->isHidden());
    EXPECT_FALSE(d->FE_Cu->isHidden());
    EXPECT_EQ(d->LA_ZatridenaZemina->text(), QString::fromUtf8("Třída G1 ,ulehlá"));
    d->BB_OK->click();
  });
  ASSERT_TRUE(ExecuteZatrideniRucne(zeminy));
  const std::array<double, 8> stored{3, 37, 60, 61, 60, 23, 5, 2};  // f, s, g, wL, wP, w, Cu, Cc
  EXPECT_EQ(zeminy.LabHodnoty, stored);
  EXPECT_EQ(zeminy.TridaZeminy, 56);
  EXPECT_EQ(zeminy.StavZeminy, 1);
}

TEST_F(Classification, ManualDialogStornoAndUnclassifiableLimits) {
  TQLZeminaList zeminy;
  zeminy.LabHodnoty = {50, 30, 20, 30, 30, 23, 6, 4};  // wL = wP: no plasticity index
  zeminy.TridaZeminy = 5;
  zeminy.StavZeminy = 2;
  const auto before = zeminy.LabHodnoty;
  OnDialog<TQL_Dlg_ZatrideniRucne>([](TQL_Dlg_ZatrideniRucne* d) {
    // The stored limits reach the classification unchanged: below the A-line, state for tests.
    EXPECT_DOUBLE_EQ(d->FE_wp->Value(), 30);
    EXPECT_EQ(d->LA_ZatridenaZemina->text(), QString::fromUtf8("Třída F3 ,konzistence kašovitá"));
    Type(d->FE_f, 25);  // a clayey sand: told apart by both limits
    EXPECT_FALSE(d->FE_wl->isHidden());
    EXPECT_FALSE(d->FE_wp->isHidden());
    EXPECT_TRUE(d->FE_w->isHidden());
    EXPECT_TRUE(d->FE_Cc->isHidden());
    d->BB_Storno->click();
  });
  EXPECT_FALSE(ExecuteZatrideniRucne(zeminy));
  EXPECT_EQ(zeminy.LabHodnoty, before);
  EXPECT_EQ(zeminy.TridaZeminy, 5);
  EXPECT_EQ(zeminy.StavZeminy, 2);
}

TEST_F(Classification, SoilModeListsFollowTheClass) {
  TQLZeminaList zeminy;  // a new document: F1, stiff
  OnDialog<TDlg_Zatrideni>([](TDlg_Zatrideni* d) {
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Zatřídění zemin"));
    EXPECT_EQ(d->CX_Key1->currentText(), QString::fromUtf8("F1 - Hlína štěrkovitá"));
    EXPECT_EQ(d->CX_Key2->currentIndex(), 1);
    EXPECT_NE(ViewText(d).find("Třída F1 ,konzistence tuhá"), std::string::npos);
    EXPECT_NE(ViewText(d).find("10 - 20"), std::string::npos);  // row 2's Edef
    KeepShot(d, "classification_soil");

    Choose(d->CX_Key1, 1);  // F2
    Choose(d->CX_Key2, 3);
    Choose(d->CX_Key1, 4);  // F5 keeps the consistency item
    EXPECT_EQ(d->CX_Key2->currentIndex(), 3);
    EXPECT_EQ(d->Stav(), 3);
    Choose(d->CX_Key1, 1);
    Choose(d->CX_Key1, 8);  // S1: the density list, dense selected
    EXPECT_EQ(d->CX_Key2->count(), 3);
    EXPECT_EQ(d->CX_Key2->currentText(), QString::fromUtf8("Zemina ulehlá (Id > 0.67)"));
    EXPECT_EQ(d->Trida(), 48);
    EXPECT_EQ(d->Stav(), 1);
    EXPECT_DOUBLE_EQ(d->Vysledek().Edef, 75);

    Choose(d->CX_Key1, 0);  // back to F1: consistencies again, slurry chosen
    EXPECT_EQ(d->CX_Key2->count(), 7);
    Choose(d->CX_Key2, 6);
    Choose(d->CX_Key1, 2);  // F3 keeps the slurry
    EXPECT_EQ(d->Stav(), 1000);
    EXPECT_NE(ViewText(d).find("Parametry této zeminy se musí určit ze zkoušek"), std::string::npos);
    d->BB_OK_Prirad->click();
  });
  bool prirad = false;
  Prenos_Dat_Zatrideni vysledek;
  ASSERT_TRUE(ExecuteZatrideni(zeminy, true, prirad, vysledek));
  EXPECT_TRUE(prirad);
  EXPECT_EQ(vysledek.Nazev, "Třída F3 ,konzistence kašovitá");
  EXPECT_EQ(zeminy.TridaZeminy, 2);
  EXPECT_EQ(zeminy.StavZeminy, 1000);

  // Storno after changes leaves the stored choice.
  OnDialog<TDlg_Zatrideni>([](TDlg_Zatrideni* d) {
    EXPECT_EQ(d->CX_Key2->currentIndex(), 6);
    Choose(d->CX_Key1, 12);
    d->BB_Storno->click();
  });
  vysledek = {};
  EXPECT_FALSE(ExecuteZatrideni(zeminy, true, prirad, vysledek));
  EXPECT_EQ(zeminy.TridaZeminy, 2);
  EXPECT_EQ(zeminy.StavZeminy, 1000);
  EXPECT_EQ(vysledek.Nazev, "");
}

TEST_F(Classification, ManualButtonShowsTheDerivedClass) {
  TQLZeminaList zeminy;
  OnDialog<TDlg_Zatrideni>([](TDlg_Zatrideni* d) {
    OnDialog<TQL_Dlg_ZatrideniRucne>([](TQL_Dlg_ZatrideniRucne* m) {
      Type(m->FE_f, 70);
      m->BB_OK->click();
    });
    d->BB_Rucne->click();
    EXPECT_EQ(d->CX_Key1->currentIndex(), 7);  // F8
    EXPECT_EQ(d->CX_Key2->currentIndex(), 1);
    d->BB_OK->click();
  });
  bool prirad = true;
  Prenos_Dat_Zatrideni vysledek;
  ASSERT_TRUE(ExecuteZatrideni(zeminy, true, prirad, vysledek));
  EXPECT_FALSE(prirad);
  EXPECT_EQ(zeminy.TridaZeminy, 7);
  EXPECT_DOUBLE_EQ(vysledek.gama, 20.5);
}

TEST_F(Classification, RockModeStoresOnlyTheRockPair) {
  TQLZeminaList zeminy;
  zeminy.TridaHorniny = 3;
  zeminy.TypDeformace = 2;
  OnDialog<TDlg_Zatrideni>([](TDlg_Zatrideni* d) {
    EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Zatřídění hornin"));
    EXPECT_TRUE(d->BB_Rucne->isHidden());
    EXPECT_TRUE(d->BB_OK_Prirad->isHidden());
    EXPECT_EQ(d->BB_OK->width(), 75);
    EXPECT_EQ(d->BB_OK->x() + 75 + 4, d->BB_Storno->x());
    EXPECT_EQ(d->CX_Key1->currentIndex(), 2);
    EXPECT_EQ(d->CX_Key2->currentIndex(), 1);
    EXPECT_NE(ViewText(d).find("Třída R3, přetváření střední"), std::string::npos);
    KeepShot(d, "classification_rock");
    Choose(d->CX_Key1, 5);
    Choose(d->CX_Key2, 0);
    EXPECT_DOUBLE_EQ(d->Vysledek().Edef, 130);
    d->BB_OK->click();
  });
  bool prirad = true;
  Prenos_Dat_Zatrideni vysledek;
  ASSERT_TRUE(ExecuteZatrideni(zeminy, false, prirad, vysledek));
  EXPECT_FALSE(prirad);
  EXPECT_EQ(zeminy.TridaHorniny, 6);
  EXPECT_EQ(zeminy.TypDeformace, 1);
  EXPECT_EQ(zeminy.TridaZeminy, 0);
  EXPECT_EQ(zeminy.StavZeminy, 1);
  EXPECT_DOUBLE_EQ(vysledek.ny, 0.25);
}

TEST_F(Classification, AStoredClassOutsideTheListsAnswersFalse) {
  TQLZeminaList zeminy;
  zeminy.TridaZeminy = 49;  // a dense row, not a class of its own
  bool prirad = false;
  Prenos_Dat_Zatrideni vysledek;
  EXPECT_FALSE(ExecuteZatrideni(zeminy, true, prirad, vysledek));
  EXPECT_EQ(zeminy.TridaZeminy, 49);
}
