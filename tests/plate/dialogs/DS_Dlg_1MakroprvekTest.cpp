/*
 * These tests run the macro-element dialog and the smaller one that derives the subsoil constants
 * C1 and C2. A boundary is typed as text, read into lines of the model and checked to close; after
 * that its position and the material decide whether the element is stored. The fixture supplies
 * the lines, one opening and a template with a material. A new dialog starts from the template, so
 * a test that wants no material must clear it there before Setup. Messages gather in texts, which
 * is cleared between steps so that a comparison sees only the latest press.
 */
#include "DS_Dlg_1Makroprvek.h"

#include "DS_Admin.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_Units.h"
#include "KVMessage.h"
#include "PlateAdminRecorder.h"
#include "PlateTestMaterials.h"
#include "PlateTestModel.h"
#include "RCEdits.h"
#include "../../support/TypedRange.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velt;
using namespace velt::plate;

class MacroDialog : public PlateDialogTest {
 protected:
  void SetUp() override {
    PlateDialogTest::SetUp();
    b.Square(1, 0, 0, 10);  // lines 1..4
    b.Square(11, 2, 2, 2);  // lines 11..14
    // A circle closes on itself and needs no nodes, hence the two null pointers.
    auto* circle = b.Line(20, nullptr, nullptr, kLineCircle);
    circle->Centre = {7, 7};
    circle->Radius = 1;
    b.Region<TDSOtvor>(1, {static_cast<TDSLinie*>(model.Lines->GetItem(4)), static_cast<TDSLinie*>(model.Lines->GetItem(5)),
                           static_cast<TDSLinie*>(model.Lines->GetItem(6)), static_cast<TDSLinie*>(model.Lines->GetItem(7))});
    model.Update(1);
    // Without this material, adding an element would be refused for the material instead of for
    // what the test is about.
    model.MacroElementTemplate->Material = PlateElasticConcrete(12500);
  }
  void TearDown() override {
    PlateDialogTest::TearDown();
  }
};

TEST_F(MacroDialog, BoundaryTextsAreReadOrReportedWhereTheyFail) {
  struct Case {
    const char* text;
    std::string message;  // empty: accepted
  };
  // Positions count from 1. In "1,,2" the second comma is character 3, and in "1, 2" so is the
  // blank. "4-1" is found wrong only once the whole range is read, so its position is 4, one past
  // the last character. A sign outside the notation and a known sign in the wrong place give
  // different messages.
  const Case cases[] = {
      {"1,2,3,4", ""},
      {"1-4", ""},
      {"20", ""},  // a circle alone
      {"4-1", "Chybná syntaxe při zadávání topologie na pozici: 4"},
      {"1,,2", "Chybná syntaxe při zadávání topologie na pozici: 3"},
      {"1;2", "Nepovolený symbol při zadávání topologie na pozici: 2"},
      {"1, 2", "Nepovolený symbol při zadávání topologie na pozici: 3"},
      {"1,1", "Element číslo: 1 je použit dvakrát!"},
      {"1,9", "Element číslo: 9 není zadán!"},
      {"", "Elementy použité v topologii netvoří uzavřenou oblast!"},
      {"1,2,3", "Elementy použité v topologii netvoří uzavřenou oblast!"},
  };
  for (const Case& c : cases) {
    texts.clear();
    TDlg_DS_1Makroprvek d;
    d.Setup(kModeNew, -1);
    d.TE_Topologie->setText(QString::fromUtf8(c.text));
    // The text is parsed directly, not through AddClick, so the checks of number, position and
    // material add no messages here.
    const bool read = d.ParseTopology();
    EXPECT_EQ(read, c.message.empty()) << c.text;
    if (!c.message.empty()) EXPECT_EQ(texts, (std::vector<std::string>{c.message})) << c.text;
    else EXPECT_TRUE(texts.empty()) << c.text << ": " << texts.front();
  }
  // "1,2,3,4" and "1-4" are one boundary.
  TDlg_DS_1Makroprvek a, z;
  a.Setup(kModeNew, -1);
  z.Setup(kModeNew, -1);
  a.TE_Topologie->setText(QStringLiteral("1,2,3,4"));
  z.TE_Topologie->setText(QStringLiteral("1-4"));
  ASSERT_TRUE(a.ParseTopology() && z.ParseTopology());
  // The count is asserted first because the loop reads items 0 to 3. It compares pointers: both
  // texts must give the same line objects in the same order.
  ASSERT_EQ(a.WorkingCopy()->BoundaryLines->GetCount(), 4);
  for (std::int32_t i = 0; i < 4; ++i)
    EXPECT_EQ(a.WorkingCopy()->BoundaryLines->GetItem(i), z.WorkingCopy()->BoundaryLines->GetItem(i));
}

TEST_F(MacroDialog, AddingChecksPositionAndMaterialAndEditingKeepsItsOwnBoundary) {
  TDlg_DS_1Makroprvek d;
  d.Setup(kModeNew, -1);
  d.show();
  EXPECT_EQ(d.IE_Cislo->Value(), 1);
  d.FE_TloustkaPrvku->SetValue(0.25);
  d.TE_Topologie->setText(QStringLiteral("11-14"));  // the opening's lines
  d.AddClick();
  EXPECT_EQ(texts, (std::vector<std::string>{"Makroprvek má stejnou pozici jako otvor číslo: 1"}));
  EXPECT_EQ(d.Pages->currentIndex(), 0);
  texts.clear();
  d.TE_Topologie->setText(QStringLiteral("1-4"));
  d.AddClick();
  EXPECT_TRUE(texts.empty()) << texts.front();
  ASSERT_EQ(model.MacroElements->GetCount(), 1);
  auto* stored = static_cast<TDSMakroprvek*>(model.MacroElements->GetItem(0));
  EXPECT_DOUBLE_EQ(stored->Thickness, 0.25);
  EXPECT_TRUE(stored->Material);
  // The dialog stays open, keeps the boundary text and moves on to number 2, so the next press
  // meets the element just stored.
  EXPECT_EQ(d.IE_Cislo->Value(), 2);
  // Again the same lines: refused by the first one's number.
  d.AddClick();
  EXPECT_EQ(texts, (std::vector<std::string>{"Makroprvek má stejnou pozici jako makroprvek číslo: 1"}));

  texts.clear();
  TDlg_DS_1Makroprvek e;
  e.Setup(kModeEdit, 0);
  e.show();
  EXPECT_EQ(e.windowTitle(), QStringLiteral("Editace makroprvku 1"));
  EXPECT_EQ(e.TE_Topologie->text(), QStringLiteral("1-4"));
  EXPECT_EQ(e.Pages->currentIndex(), 1);
  e.FE_TloustkaPrvku->SetValue(0.3);
  // The boundary equals one already in the model, but that is the edited element's own, which must
  // not count against it.
  e.BT_OK->click();
  EXPECT_TRUE(texts.empty()) << texts.front();
  EXPECT_DOUBLE_EQ(static_cast<TDSMakroprvek*>(model.MacroElements->GetItem(0))->Thickness, 0.3);

  // A prototype without a material cannot be stored.
  model.MacroElementTemplate->Material.Reset();
  TDlg_DS_1Makroprvek p;
  p.Setup(kModePrototype, -1);
  p.show();
  p.FE_TloustkaPrvku->SetValue(0.2);
  p.BT_OK->click();
  EXPECT_EQ(texts, (std::vector<std::string>{"Není zadán materiál makroprvku!"}));
  EXPECT_EQ(p.Pages->currentIndex(), 1);
}

// A new model's prototype is a plate of 1 m: its dialog and a new macro-element's take OK as they
// come, with nothing typed but the boundary.
TEST_F(MacroDialog, ANewModelsPrototypeHasAThicknessTheDialogsAccept) {
  // The temporary is a fresh model of its own, so this checks the built-in default and not
  // something the fixture has set.
  EXPECT_DOUBLE_EQ(TDSData().MacroElementTemplate->Thickness, 1.0);
  TDlg_DS_1Makroprvek p;
  p.Setup(kModePrototype, -1);
  p.show();
  EXPECT_DOUBLE_EQ(p.FE_TloustkaPrvku->Value(), 1.0);
  p.BT_OK->click();
  EXPECT_TRUE(texts.empty()) << texts.front();
  // Accepted proves that OK closed the dialog, which the lack of a message alone would not.
  EXPECT_EQ(p.result(), QDialog::Accepted);
  EXPECT_DOUBLE_EQ(model.MacroElementTemplate->Thickness, 1.0);

  TDlg_DS_1Makroprvek d;
  d.Setup(kModeNew, -1);
  d.show();
  d.TE_Topologie->setText(QStringLiteral("1-4"));
  d.AddClick();
  EXPECT_TRUE(texts.empty()) << texts.front();
  ASSERT_EQ(model.MacroElements->GetCount(), 1);
  EXPECT_DOUBLE_EQ(static_cast<TDSMakroprvek*>(model.MacroElements->GetItem(0))->Thickness, 1.0);
}

TEST_F(MacroDialog, TheSubsoilFollowsFromTheDeformationModulusAndRefusesPoissonRatiosOutsideTheRange) {
  // Edef 10, nu 0.3, H 5 m over the 10 m strip: the worked case of the series solution gives
  // C1 = 2.75780 and C2 = 4.85285 (Edef's unit per metre and times metre).
  TDlg_DopocetC1C2 d;
  d.show();
  d.FE_Edef->SetValue(10);
  d.FE_Ny->SetValue(0.3);
  d.FE_H->SetValue(5);
  d.BT_OK->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_NEAR(d.C1, 2.7578, 5e-5);
  EXPECT_NEAR(d.C2, 4.8529, 5e-5);
  // Both ends of the range lie outside it: 0 and 0.5 themselves are refused. A refusal leaves C1
  // at 0.
  for (double nu : {0.5, 0.0}) {
    TDlg_DopocetC1C2 r;
    r.show();
    r.FE_Edef->SetValue(10);
    r.FE_Ny->SetValue(nu);
    r.FE_H->SetValue(5);
    r.BT_OK->click();
    EXPECT_TRUE(r.isVisible()) << nu;  // stays open
    EXPECT_EQ(r.C1, 0) << nu;
  }

  // "&Dopočet" of the macro-element: the inputs as entered are kept for the next derivation.
  TDlg_DS_1Makroprvek m;
  m.Setup(kModeNew, -1);
  // DeriveSubsoil opens a modal dialog and returns only when that is closed. The timer must
  // therefore be set before the call: it fires inside the dialog's own event loop, where
  // activeModalWidget finds the dialog and the lambda can fill it in and press OK.
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<TDlg_DopocetC1C2*>(QApplication::activeModalWidget());
    // A failed assertion here leaves only the lambda, not the test around it.
    ASSERT_NE(dialog, nullptr);
    dialog->FE_Edef->SetValue(10);
    dialog->FE_H->SetValue(5);
    dialog->BT_OK->click();
  });
  m.DeriveSubsoil();
  EXPECT_NEAR(m.FE_C1->Value(), 2.7578, 0.01);  // as the C1 unit shows it
  EXPECT_DOUBLE_EQ(m.WorkingCopy()->Edef, 10);
  EXPECT_DOUBLE_EQ(m.WorkingCopy()->DepthH, 5);
  // The ratio was not typed above, so 0.3 is the value the derivation dialog opened with.
  EXPECT_DOUBLE_EQ(m.WorkingCopy()->Nu, 0.3);
}

// A plate's thickness and the subsoil it is derived from are ones a building can have: a value no
// slab or soil has is refused where it is typed, naming the field.
TEST_F(MacroDialog, TheThicknessAndTheSubsoilsDerivationAreOnesABuildingCanHave) {
  TDlg_DS_1Makroprvek m;
  m.Setup(kModeNew, -1);
  m.show();
  TDlg_DopocetC1C2 d;
  // As the macro-element dialog opens it: with the values the element holds.
  d.FE_Edef->SetValue(20);
  d.FE_Ny->SetValue(0.3);
  d.FE_H->SetValue(10);
  d.show();
  using velt::test::TTypedCase;
  // The flag after the text says whether it is to be refused: "1001" is, "0.25" is not. The last
  // text gives the reason.
  velt::test::ExpectTypedCases({
      {m.FE_TloustkaPrvku, "1E90", true, "no slab is so thick"},
      {m.FE_TloustkaPrvku, "1001", true, "thicker than a kilometre"},
      {m.FE_TloustkaPrvku, "0", true, "a plate without thickness has no stiffness"},
      {m.FE_TloustkaPrvku, "-1", true, "a thickness is not negative"},
      {m.FE_TloustkaPrvku, "0.25", false, "a floor slab"},
      {d.FE_Edef, "1E90", true, "no soil is so stiff"},
      {d.FE_Edef, "0", true, "a soil without stiffness supports nothing"},
      {d.FE_Edef, "-1", true, "a modulus is not negative"},
      {d.FE_Ny, "1E90", true, "above 0.5 a soil would grow under load"},
      {d.FE_Ny, "0.6", true, "above 0.5 a soil would grow under load"},
      {d.FE_Ny, "-1", true, "below 0"},
      {d.FE_H, "1E90", true, "no deformation zone is so deep"},
      {d.FE_H, "0", true, "a zone without depth"},
      {d.FE_H, "5", false, "a zone of five metres"},
  });
  // The caption is what a refusal uses to name the field.
  EXPECT_EQ(FieldCaption(d.FE_Edef).toStdString(), "Modul přetvárnosti");
}

TEST_F(MacroDialog, TheCatalogueGivesTheMaterialOfTheStandardAndTheOwnEditorItsValues) {
  std::vector<std::int32_t> kinds;
  // Two callbacks take the place of the windows a user would see: the first picks from the
  // catalogue, the second edits a material's own values.
  materials::SetCatalogueDialogs(
      [&](const std::vector<materials::CatalogueEntry>& Items, std::size_t& Chosen) {
        for (const auto& e : Items) kinds.push_back(e.kind);
        for (std::size_t i = 0; i < Items.size(); ++i)
          if (Items[i].kind == materials::kKindConcrete) {
            // The choice goes back as an index into Items, and true says that one was made.
            Chosen = i;
            return true;
          }
        return false;
      },
      [](materials::OwnMaterialValues& V) {
        V.modulus = 31000;
        return true;
      });
  // With the template's material gone, the one found after the click can only have come from the
  // catalogue.
  model.MacroElementTemplate->Material.Reset();
  TDlg_DS_1Makroprvek d;
  d.Setup(kModeNew, -1);
  d.BT_Katalog->click();
  ASSERT_TRUE(d.WorkingCopy()->Material);
  // An empty list would let the loop below pass without checking anything.
  EXPECT_FALSE(kinds.empty());
  for (std::int32_t k : kinds) EXPECT_TRUE(k == 1 || k == 3 || k == 5) << k;
  EXPECT_NE(d.TE_Material->text(), QStringLiteral("(nezadaný)"));
  d.BT_Ciselne->click();
  double e = 0;
  // Only the modulus was changed in the editor callback, so reading 31000 back shows that its
  // values reached the working copy's material.
  d.WorkingCopy()->Material->GetModulus(&e);
  EXPECT_DOUBLE_EQ(e, 31000);
  // The first callback refers to the local kinds, so both are taken out before it goes out of
  // scope.
  materials::SetCatalogueDialogs(nullptr, nullptr);
}

}  // namespace
