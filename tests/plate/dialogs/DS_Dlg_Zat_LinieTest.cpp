#include "DS_Dlg_Zat_Linie.h"

#include "DS_DlgSupp.h"
#include "DS_Linie.h"
#include "DS_Units.h"
#include "PlateLoadFixture.h"
#include "RCEdits.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace velt;
using namespace velt::plate;

// Line 1 of length 6 from (0, 0) to (6, 0); line 2 a beam, line 3 none, both fixed in Z only.
class LineLoadDialogs : public PlateLoadTest {
 protected:
  void SetUp() override {
    PlateLoadTest::SetUp();
    TDSStycnik* n5 = b.Node(5, {6, 0});
    b.Line(1, n1, n5);
    TDSLinie* beam = b.Line(2, n2, n3);
    beam->IsBeam = true;
    beam->SupportW.SupportKind = 1;
    b.Line(3, n3, n4)->SupportW.SupportKind = 1;
    view.loadKind = 2;
    table.kind = 2;
  }
  TDSZatLinie& Load(std::int32_t Index) { return *static_cast<TDSZatLinie*>(Current().LineLoads->GetItem(Index)); }
  static QString Length(double V) { return QString::fromStdString(FormatInUnit(LengthUnit(), V)); }
  template <class D>
  static void Show(D& Dialog) {
    Dialog.show();
    QApplication::processEvents();
  }
};

// A point load on a line of length 6: A runs over the closed interval from 0 to 6.
TEST_F(LineLoadDialogs, PointLoadMayStandAnywhereOnTheLine) {
  TDlg_ZatSilLinie d;
  d.Setup(1, 0);
  Show(d);
  d.CX_TypZatLinie->setCurrentIndex(0);
  EXPECT_EQ(d.LA_RangeVzdal->text(), QStringLiteral("<%1; %2>").arg(Length(0), Length(6)));
  EXPECT_FALSE(d.FE_VelikostKon->isVisible());
  EXPECT_FALSE(d.FE_DelkaZatiz->isVisible());
  EXPECT_EQ(d.LA_VelikostZac->text(), QStringLiteral("Velikost F :"));
  d.FE_VelikostZac->SetValue(-10);
  d.FE_VzdalenostZac->SetValue(6.5);
  d.BB_OK->click();
  EXPECT_EQ(texts.size(), 1u);  // the edit's own message
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(Current().LineLoads->GetCount(), 0);

  texts.clear();
  d.FE_VzdalenostZac->SetValue(6);
  d.BB_OK->click();
  EXPECT_TRUE(texts.empty());
  EXPECT_FALSE(d.isVisible());
  ASSERT_EQ(Current().LineLoads->GetCount(), 1);
  EXPECT_EQ(Load(0).Kind, 0);
  EXPECT_EQ(Load(0).Values[0], -10);
  EXPECT_EQ(Load(0).Values[2], 6);
  EXPECT_EQ(ZatPrototypy().LineForce.Values[2], 6);
}

// A uniform load on a part from A = 2: D runs over (0; 4].
TEST_F(LineLoadDialogs, PartLoadEndsAtTheLinesEnd) {
  TDlg_ZatSilLinie d;
  d.Setup(1, 0);
  Show(d);
  d.CX_TypZatLinie->setCurrentIndex(2);
  d.FE_VelikostZac->SetValue(-3);
  d.FE_VzdalenostZac->SetValue(2);
  d.UpdateRanges();  // as leaving the edit does
  EXPECT_EQ(d.LA_RangeDelka->text(), QStringLiteral("(%1; %2>").arg(Length(0), Length(4)));
  for (double refused : {4.01, 0.0}) {
    texts.clear();
    d.FE_DelkaZatiz->SetValue(refused);
    d.BB_OK->click();
    EXPECT_EQ(texts.size(), 1u) << refused;
    EXPECT_TRUE(d.isVisible()) << refused;
  }
  EXPECT_EQ(Current().LineLoads->GetCount(), 0);
  texts.clear();
  d.FE_DelkaZatiz->SetValue(4);
  d.BB_OK->click();
  EXPECT_TRUE(texts.empty());
  ASSERT_EQ(Current().LineLoads->GetCount(), 1);
  EXPECT_EQ(Load(0).Values[3], 4);
}

// Zero values first, then the upward question in Z only; a trapezoid counts both ends.
TEST_F(LineLoadDialogs, ZeroAndUpwardChecksFollowTypeAndDirection) {
  TDlg_ZatSilLinie d;
  d.Setup(1, 0);
  Show(d);
  d.CX_TypZatLinie->setCurrentIndex(3);
  EXPECT_EQ(d.LA_VelikostZac->text(), QStringLiteral("Velikost f1 :"));
  EXPECT_EQ(d.LA_VelikostKon->text(), QStringLiteral("Velikost f2 :"));
  d.BB_OK->click();
  EXPECT_EQ(texts, (std::vector<std::string>{"Byla zadána nulová hodnota zatížení!"}));
  texts.clear();
  d.FE_VelikostKon->SetValue(3);
  answers = {mrNo};
  d.BB_OK->click();
  EXPECT_EQ(texts, (std::vector<std::string>{kUpwardLoadText}));
  EXPECT_TRUE(d.isVisible());
  // A moment asks nothing.
  texts.clear();
  d.CX_SmerZatLinie->setCurrentIndex(1);
  EXPECT_EQ(d.LA_VelikostZac->text(), QStringLiteral("Velikost m1 :"));
  d.BB_OK->click();
  EXPECT_TRUE(texts.empty());
  ASSERT_EQ(Current().LineLoads->GetCount(), 1);
  EXPECT_EQ(Load(0).Direction, 1);
}

TEST_F(LineLoadDialogs, TemperatureNeedsABeamAndOneLoadPerLine) {
  Current().Code = kCodeTemperature;
  TDlg_ZatTepLinie d;
  d.Setup(1, -1);
  Show(d);
  d.FE_deltaT->SetValue(20);
  d.FE_H->SetValue(0.5);
  d.IE_Cislo->SetValue(3);
  d.BB_Pridej->click();
  EXPECT_EQ(texts, (std::vector<std::string>{"Linie číslo 3 nemá zadán nosník!"}));
  texts.clear();
  d.IE_Cislo->SetValue(2);
  d.BB_Pridej->click();
  EXPECT_TRUE(texts.empty());
  ASSERT_EQ(Current().LineLoads->GetCount(), 1);
  EXPECT_EQ(Load(0).Values[0], 20);
  EXPECT_EQ(Load(0).Values[2], 0.5);
  d.IE_Cislo->SetValue(2);
  d.BB_Pridej->click();
  EXPECT_EQ(texts, (std::vector<std::string>{"Linie číslo 2 je již v aktuálním ZS zatížena!"}));
  // The manager refuses a second load at a loaded line before any dialog.
  texts.clear();
  int opened = 0;
  SetLoadDialogRunner(ldLineTemperature, [&](std::int32_t, std::int32_t, QWidget*, const std::vector<TXYPt>&) {
    ++opened;
    return true;
  });
  ZatLinieAdd(model.Lines->IndexOf(model.LineByNumber(2)), nullptr);
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(texts, (std::vector<std::string>{"Linie číslo 2 je již v aktuálním ZS zatížena!"}));
  // A zero difference is refused by its edit.
  texts.clear();
  d.FE_deltaT->SetValue(0);
  d.IE_Cislo->SetValue(1);
  d.BB_Pridej->click();
  EXPECT_EQ(texts.size(), 1u);
  EXPECT_EQ(Current().LineLoads->GetCount(), 1);
}

TEST_F(LineLoadDialogs, DeformationOnlyWhereFixed) {
  Current().Code = kCodeDeformation;
  TDlg_ZatDefLinie d;
  d.Setup(1, model.Lines->IndexOf(model.LineByNumber(3)));  // fixed in Z only
  Show(d);
  EXPECT_TRUE(d.FE_Wz->isEnabled());
  EXPECT_FALSE(d.FE_Fit->isEnabled());
  d.FE_Wz->SetValue(-2);
  d.BB_OK->click();
  EXPECT_TRUE(texts.empty());
  ASSERT_EQ(Current().LineLoads->GetCount(), 1);
  EXPECT_EQ(Load(0).Values[0], -2);
  EXPECT_EQ(Load(0).Values[1], 0);

  TDlg_ZatDefLinie series;
  series.Setup(1, -1);
  Show(series);
  series.FE_Wz->SetValue(-1);
  series.IE_Cislo->SetValue(1);  // free
  series.BB_Pridej->click();
  EXPECT_EQ(texts, (std::vector<std::string>{"Linie číslo 1 není podepřena ani v jednom směru!"}));
}

}  // namespace
