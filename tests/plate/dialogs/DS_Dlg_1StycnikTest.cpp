#include "DS_Dlg_1Stycnik.h"

#include "DS_Dlg_1Linie.h"
#include "DS_Dlg_1Makroprvek.h"

#include "DS_Admin.h"
#include "DS_Units.h"
#include "KVMessage.h"
#include "PlateAdminRecorder.h"
#include "PlateTestModel.h"
#include "RCEdits.h"
#include "TypedRange.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velt;
using namespace velt::plate;

class NodeDialog : public PlateDialogTest {
 protected:
  void SetUp() override {
    PlateDialogTest::SetUp();
    b.Node(1, {0, 0});
    b.Node(3, {4, 0});
    model.Update(1);
  }
  void TearDown() override {
    PlateDialogTest::TearDown();
  }
  std::vector<std::int32_t> Numbers() const {
    std::vector<std::int32_t> n;
    for (std::int32_t i = 0; i < model.Nodes->GetCount(); ++i) n.push_back(static_cast<TDSBase*>(model.Nodes->GetItem(i))->Number);
    return n;
  }
};

TEST_F(NodeDialog, NewNodesAreCheckedForNumberAndPositionAndKeepTheirValuesForTheNext) {
  TDlg_DS_1Stycnik d;
  d.Setup(kModeNew, -1);
  d.show();
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Nový styčník"));
  EXPECT_EQ(d.IE_Cislo->Value(), 2);
  d.FE_X->SetValue(1);
  d.FE_Y->SetValue(2);
  d.CX_Podpora[0]->setCurrentIndex(2);
  d.FE_K[0]->SetValue(500);
  d.AddClick();
  EXPECT_TRUE(texts.empty()) << texts.front();
  EXPECT_EQ(Numbers(), (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(d.IE_Cislo->Value(), 4);
  auto* added = static_cast<TDSStycnik*>(model.Nodes->GetItem(1));
  EXPECT_EQ(added->Supports[0].SupportKind, 2);
  EXPECT_DOUBLE_EQ(added->Supports[0].Stiffness, 500);
  // The next node keeps the position: refused by it.
  d.AddClick();
  EXPECT_EQ(texts, (std::vector<std::string>{"Styčník má stejnou polohu jako styčník číslo: 2"}));
  EXPECT_EQ(d.Pages->currentIndex(), 0);
  // A taken number.
  texts.clear();
  d.IE_Cislo->SetValue(3);
  d.FE_X->SetValue(9);
  d.AddClick();
  EXPECT_EQ(texts, (std::vector<std::string>{"Styčník číslo 3 již existuje!"}));
  EXPECT_EQ(Numbers(), (std::vector<std::int32_t>{1, 2, 3}));
  // Only the spring's stiffness is enabled.
  EXPECT_TRUE(d.FE_K[0]->isEnabled());
  EXPECT_FALSE(d.FE_K[1]->isEnabled());
}

// A node 10^90 m away is a typing error, refused where it is typed; a slab 100 m long is not.
TEST_F(NodeDialog, ACoordinateBeyondEveryPlateIsRefused) {
  for (auto [x, taken] : {std::pair{QStringLiteral("1e90"), false}, {QStringLiteral("-2e5"), false},
                          {QStringLiteral("100"), true}}) {
    texts.clear();
    TDlg_DS_1Stycnik d;
    d.Setup(kModeNew, -1);
    d.show();
    d.FE_X->setText(x);
    d.FE_Y->SetValue(1);
    const std::int32_t before = model.Nodes->GetCount();
    d.AddClick();
    QApplication::processEvents();
    EXPECT_EQ(model.Nodes->GetCount(), before + (taken ? 1 : 0)) << x.toStdString();
    EXPECT_EQ(texts.empty(), taken) << x.toStdString();
  }
}

// A value off its field's range is refused as the field is left (Tab), as in a frame, not only at
// "Přidej": the one warning names the field and the field shows again the value in use. So in
// every dialog of the plate's items.
TEST_F(NodeDialog, AValueOffItsRangeIsRefusedAsItsFieldIsLeft) {
  TDlg_DS_1Stycnik node;
  node.Setup(kModeNew, -1);
  node.CX_Podpora[0]->setCurrentIndex(2);
  TDlg_DS_1Linie line;
  line.Setup(kModeNew, -1);
  line.CX_TypLinie->setCurrentIndex(2);
  TDlg_DS_1Makroprvek macro;
  macro.Setup(kModeNew, -1);
  const struct {
    QDialog* dialog;
    QTabWidget* pages;
    int page;
    TCustomTextEdit* edit;
    const char* typed;
    const char* caption;
    // What the field shows after the refusal: the value it held, or, where that value is one its
    // own range refuses (a new item's 0 in a field above 0), the nearest value the range takes.
    const char* after = nullptr;
  } cases[] = {
      {&node, node.Pages, 0, node.FE_X, "1E90", "Souřadnice X"},
      {&node, node.Pages, 0, node.FE_Y, "-2E5", "Souřadnice Y"},
      {&node, node.Pages, 2, node.FE_K[0], "0", "Podpora ve směru osy Z, K", "0.001"},
      {&line, line.Pages, 0, line.FE_PolomerR, "0", "Délka poloměru R", "0.0001"},
      {&macro, macro.Pages, 1, macro.FE_TloustkaPrvku, "1E90", "Tloušťka"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    c.dialog->show();
    c.pages->setCurrentIndex(c.page);
    QApplication::setActiveWindow(c.dialog);
    c.edit->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    const QString before = c.edit->text();
    texts.clear();
    velt::test::TypeOver(c.edit, QString::fromLatin1(c.typed));
    ASSERT_EQ(texts.size(), 1u) << "taken as the field was left";
    EXPECT_EQ(texts[0].rfind(std::string(c.caption) + ": Hodnota musí být v rozsahu", 0), 0u) << texts[0];
    EXPECT_EQ(c.edit->text(), c.after ? QString::fromLatin1(c.after) : before);
    c.dialog->hide();
  }
}

// The three springs' stiffnesses share the label "K": a refused one names the support it belongs to.
TEST_F(NodeDialog, ARefusedStiffnessNamesItsOwnSupport) {
  const std::string supports[3] = {"Podpora ve směru osy Z, K", "Podpora okolo osy X, K", "Podpora okolo osy Y, K"};
  for (int k = 0; k < 3; ++k) {
    texts.clear();
    TDlg_DS_1Stycnik d;
    d.Setup(kModeNew, -1);
    d.show();
    d.FE_X->SetValue(7);
    d.FE_Y->SetValue(7 + k);
    d.CX_Podpora[k]->setCurrentIndex(2);
    d.Pages->setCurrentIndex(2);
    d.FE_K[k]->setText(QStringLiteral("0"));
    const std::int32_t before = model.Nodes->GetCount();
    d.AddClick();
    QApplication::processEvents();
    ASSERT_EQ(texts.size(), 1u) << k;
    EXPECT_EQ(texts[0].substr(0, supports[k].size() + 2), supports[k] + ": ") << texts[0];
    EXPECT_EQ(model.Nodes->GetCount(), before);
  }
}

TEST_F(NodeDialog, AZeroReachIsRefusedOnlyWhileDensificationIsOn) {
  for (bool on : {true, false}) {
    texts.clear();
    TDlg_DS_1Stycnik d;
    d.Setup(kModeNew, -1);
    d.show();
    d.FE_X->SetValue(7);
    d.FE_Y->SetValue(7 + on);
    d.CB_ZahusteniSite->setChecked(on);
    d.FE_DosahSingularity->SetValue(0);
    d.FE_DelkaStranyPrvku->SetValue(0.5);
    const std::int32_t before = model.Nodes->GetCount();
    d.AddClick();
    QApplication::processEvents();
    EXPECT_EQ(model.Nodes->GetCount(), before + (on ? 0 : 1)) << on;
  }
}

TEST_F(NodeDialog, EditingKeepsItsOwnPlaceAndRefusesAnothersAndThePrototypeIsNotChecked) {
  {
    TDlg_DS_1Stycnik d;
    d.Setup(kModeEdit, 1);  // node 3 at (4, 0)
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Editace styčníku 3"));
    d.FE_X->SetValue(0);
    d.BT_OK->click();
    EXPECT_EQ(texts, (std::vector<std::string>{"Styčník má stejnou polohu jako styčník číslo: 1"}));
    EXPECT_TRUE(d.isVisible());
    texts.clear();
    d.FE_X->SetValue(4);
    d.FE_Y->SetValue(1);
    d.BT_OK->click();
    EXPECT_TRUE(texts.empty()) << texts.front();
    EXPECT_DOUBLE_EQ(static_cast<TDSStycnik*>(model.Nodes->GetItem(1))->Point.Y, 1);
  }
  TDlg_DS_1Stycnik p;
  p.Setup(kModePrototype, -1);
  p.show();
  EXPECT_FALSE(p.Pages->isTabVisible(0));
  EXPECT_TRUE(p.IE_Cislo->isHidden());
  p.FE_X->SetValue(0);  // on node 1, but a prototype has no place
  p.CX_Podpora[1]->setCurrentIndex(1);
  p.BT_OK->click();
  EXPECT_TRUE(texts.empty()) << texts.front();
  EXPECT_EQ(model.NodeTemplate->Supports[1].SupportKind, 1);
  EXPECT_EQ(model.Nodes->GetCount(), 2);
}

}  // namespace
