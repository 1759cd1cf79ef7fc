// The dialog of one free line: its end lists, each arc-computation error shown and blocking the
// line, arcs by height, angle and third point against their closed forms, the circle without
// ends, and the refused edits.

#include "BrenzoWindowTestSupport.h"
#include "BrenzoZ_Dlg_1VolnaLinie.h"
#include "BrenzoZ_VolneLinie.h"
#include "Brenzo_VolneLinie.h"
#include "Brenzo_VolneUzly.h"
#include "QLZ_ListGrid.h"
#include "RCEdits.h"
#include "../../support/TypedRange.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

using namespace brenzotest;

// The lines mode over the two-layer document with the free points A (2, -2), B (6, -2) and
// C (2, -6): A-B is level, A-C upright.
struct LineDialog : Window {
  explicit LineDialog(bool FreePoints = true) {
    auto doc = LayeredDocument(1, false);
    if (FreePoints)
      for (const TXYPt& p : {TXYPt{2, -2}, TXYPt{6, -2}, TXYPt{2, -6}}) {
        std::int32_t index = -1;
        doc->AddVolnyUzel(index, new TBrenzo_VolnyUzel(p), true);
      }
    Take(std::move(doc));
    Form->ModeButtons[kModeVolneLinie]->click();
    Panel = dynamic_cast<TSubForm_VolneLinie*>(Form->CurrentFrame());
    Dialog = std::make_unique<TBrenzo_Dlg_1_VolnaLinie>(Panel);
    IO_Linie_Rec record;
    VolnaLinieToRecord(record, nullptr, Doc());
    Dialog->Setup(1, record, -1);
  }
  // An arc between two free points (rows of the free-points list).
  void Arc(int StartRow, int EndRow, int Method) {
    Dialog->CX_TypLinie->setCurrentIndex(1);
    Dialog->CX_Zac->setCurrentIndex(0);
    Dialog->CX_Kon->setCurrentIndex(0);
    velt::list_grid::SetFocusedRow(Dialog->CG_Zac, StartRow);
    velt::list_grid::SetFocusedRow(Dialog->CG_Kon, EndRow);
    Dialog->CX_ZpusobZadaniOblouku->setCurrentIndex(Method);
  }
  std::int32_t Lines() const { return Doc()->GetVolneLinie()->GetCount(); }
  QString Error() const { return Dialog->LA_Chyba->text(); }
  TSubForm_VolneLinie* Panel = nullptr;
  std::unique_ptr<TBrenzo_Dlg_1_VolnaLinie> Dialog;
};

TEST(BrenzoFreeLineDialog, TheEndListsOfferTheFreePointsFirstWhenThereAreAny) {
  for (bool free : {false, true}) {
    SCOPED_TRACE(free);
    LineDialog w(free);
    EXPECT_EQ(w.Dialog->windowTitle(), QString::fromUtf8("Nová volná linie"));
    QStringList items;
    for (int i = 0; i < w.Dialog->CX_Zac->count(); ++i) items << w.Dialog->CX_Zac->itemText(i);
    QStringList expected{QStringLiteral("rozhraní číslo 0 (terén)"), QStringLiteral("rozhraní číslo 1")};
    if (free) expected.prepend(QString::fromUtf8("volné body"));
    EXPECT_EQ(items, expected);
    // The fresh line's ends are points 1 and 2 of the terrain.
    EXPECT_EQ(w.Dialog->CX_Zac->currentIndex(), free ? 1 : 0);
    EXPECT_EQ(velt::list_grid::RowCount(w.Dialog->CG_Zac), 2);
    EXPECT_EQ(w.Dialog->GetInterfaceIndex(true), 0);
  }
}

TEST(BrenzoFreeLineDialog, EachArcErrorIsShownAndBlocksTheLine) {
  struct Case {
    int Method, End;
    std::function<void(TBrenzo_Dlg_1_VolnaLinie&)> Enter;
    const char* Text;
  };
  const std::vector<Case> cases{
      {0, 1, [](auto& d) { d.FE_TretiBodX->SetValue(2), d.FE_TretiBodY->SetValue(-2); }, "Některé zadané body jsou totožné."},
      {0, 1, [](auto& d) { d.FE_TretiBodX->SetValue(4), d.FE_TretiBodY->SetValue(-2); }, "Zadané body leží na přímce."},
      {1, 1, [](auto& d) { d.FE_StredX->SetValue(0), d.FE_StredY->SetValue(-2); },
       "Zadaný střed oblouku leží dost daleko od osy úsečky Zač,Kon."},
      {2, 1, [](auto& d) { d.FE_PolomerR->SetValue(1); }, "Zadaný poloměr oblouku je menší než půlka vzdálenosti Zač,Kon."},
      {3, 1, [](auto& d) { d.FE_VyskaOblouku->SetValue(-1); }, "Zadaná výška je záporná nebo nulová."},
      {4, 1, [](auto& d) { d.FE_SevrenyUhel->SetValue(0); }, "Zadaný úhel leží mimo otevřený interval (0;360)."},
      {5, 1, [](auto& d) { d.FE_StredX->SetValue(4.5); },
       "Spojnice Zač a Kon vodorovná, nelze střed kružnice určit jeho X-ovou souřadnicí."},
      {6, 2, [](auto& d) { d.FE_StredY->SetValue(-3); },
       "Spojnice Zač a Kon svislá, nelze střed kružnice určit jeho Y-ovou souřadnicí."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    LineDialog w;
    Messages answers;
    w.Arc(0, c.End, c.Method);
    c.Enter(*w.Dialog);
    EXPECT_EQ(w.Error(), QString::fromUtf8(c.Text));
    w.Dialog->BB_Pridej->click();
    EXPECT_EQ(w.Lines(), 0);
  }
}

TEST(BrenzoFreeLineDialog, ArcsByHeightAngleAndThirdPointMatchTheirClosedForms) {
  // The chord A-B of c = 4.
  const double c = 4;
  struct Case {
    int Method;
    std::function<void(TBrenzo_Dlg_1_VolnaLinie&)> Enter;
    double Radius;
  };
  const double h = 1, theta = 90;
  const std::vector<Case> cases{
      {3, [&](auto& d) { d.FE_VyskaOblouku->SetValue(h); }, h / 2 + c * c / (8 * h)},
      {4, [&](auto& d) { d.FE_SevrenyUhel->SetValue(theta); }, c / (2 * std::sin(theta / 2 * std::numbers::pi / 180))},
      {0, [](auto& d) { d.FE_TretiBodX->SetValue(4), d.FE_TretiBodY->SetValue(-1); }, h / 2 + c * c / (8 * h)},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Method);
    LineDialog w;
    Messages answers;
    w.Arc(0, 1, k.Method);
    k.Enter(*w.Dialog);
    ASSERT_TRUE(w.Error().isEmpty()) << w.Error().toStdString();
    // VELT_SCREENSHOT_DIR keeps the dialog for a look by eye.
    if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
      w.Dialog->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/osmir_volna_linie_%1.png").arg(k.Method));
    const IO_Linie_Rec& r = w.Dialog->Record();
    EXPECT_NEAR(r.PolomerOblouku, k.Radius, 1e-9);
    // The centre lies on the chord's bisector x = 4, the third point on the circle.
    EXPECT_NEAR(r.Stred.X, 4, 1e-9);
    EXPECT_NEAR(std::hypot(r.TretiBod.X - r.Stred.X, r.TretiBod.Y - r.Stred.Y), r.PolomerOblouku, 1e-9);
    EXPECT_NEAR(std::hypot(r.Zac.X - r.Stred.X, r.Zac.Y - r.Stred.Y), r.PolomerOblouku, 1e-9);
    w.Dialog->BB_Pridej->click();
    ASSERT_EQ(w.Lines(), 1);
    const auto* line = w.Doc()->GetVolneLinie()->GetItem(0);
    EXPECT_EQ(line->GeometrickyTyp, TBrenzo_LinieBase::kOblouk);
    EXPECT_NEAR(line->Polomer, k.Radius, 1e-9);
    EXPECT_TRUE(line->Bod1Volny);
    EXPECT_EQ(w.Panel->RowCount(), 1);
    EXPECT_TRUE(answers.Texts.empty());
  }
}

TEST(BrenzoFreeLineDialog, ACircleNeedsNoEndsAndOneLineCannotJoinAPointToItself) {
  LineDialog w;
  Messages answers;
  w.Dialog->CX_TypLinie->setCurrentIndex(2);
  EXPECT_FALSE(w.Dialog->PC_1->isTabVisible(1));
  EXPECT_TRUE(w.Dialog->FE_PolomerR->isEnabled());
  w.Dialog->FE_StredX->SetValue(0);
  w.Dialog->FE_StredY->SetValue(-10);
  w.Dialog->FE_PolomerR->SetValue(1.5);
  w.Dialog->BB_Pridej->click();
  ASSERT_EQ(w.Lines(), 1);
  EXPECT_EQ(w.Doc()->GetVolneLinie()->GetItem(0)->Polomer, 1.5);

  // A segment from A to A.
  w.Dialog->CX_TypLinie->setCurrentIndex(0);
  EXPECT_TRUE(w.Dialog->PC_1->isTabVisible(1));
  w.Dialog->CX_Zac->setCurrentIndex(0);
  w.Dialog->CX_Kon->setCurrentIndex(0);
  velt::list_grid::SetFocusedRow(w.Dialog->CG_Zac, 0);
  velt::list_grid::SetFocusedRow(w.Dialog->CG_Kon, 0);
  w.Dialog->BB_Pridej->click();
  EXPECT_EQ(w.Lines(), 1);
  EXPECT_EQ(w.Error(), QString::fromUtf8("Linie začíná a končí ve stejném bodě!"));
  EXPECT_EQ(answers.Texts.back(), "Linie začíná a končí ve stejném bodě!");
}

TEST(BrenzoFreeLineDialog, AnEditOntoAnotherLineIsRefusedAndKeepsTheLine) {
  LineDialog w;
  Messages answers;
  // A-B and A-C.
  for (int end : {1, 2}) {
    w.Dialog->CX_TypLinie->setCurrentIndex(0);
    w.Dialog->CX_Zac->setCurrentIndex(0);
    w.Dialog->CX_Kon->setCurrentIndex(0);
    velt::list_grid::SetFocusedRow(w.Dialog->CG_Zac, 0);
    velt::list_grid::SetFocusedRow(w.Dialog->CG_Kon, end);
    w.Dialog->BB_Pridej->click();
  }
  ASSERT_EQ(w.Lines(), 2);
  TBrenzo_Dlg_1_VolnaLinie edit(w.Panel);
  IO_Linie_Rec record;
  VolnaLinieToRecord(record, static_cast<TBrenzo_VolnaLinie*>(w.Doc()->GetVolneLinie()->GetItem(1)), w.Doc());
  edit.Setup(2, record, 1);
  EXPECT_EQ(edit.windowTitle(), QString::fromUtf8("Editace volné linie"));
  EXPECT_EQ(velt::list_grid::FocusedRow(edit.CG_Kon), 2);
  velt::list_grid::SetFocusedRow(edit.CG_Kon, 1);
  edit.accept();
  EXPECT_EQ(edit.result(), 0);
  EXPECT_EQ(answers.Texts.back(), "Volná linie ve stejné poloze je již zadána!\rOpravte zadání!");
  EXPECT_EQ(w.Doc()->GetVolneLinie()->GetItem(1)->GetEndPoint().Y, -6);
  // Onto B-C instead: accepted.
  velt::list_grid::SetFocusedRow(edit.CG_Zac, 1);
  velt::list_grid::SetFocusedRow(edit.CG_Kon, 2);
  edit.accept();
  EXPECT_EQ(edit.result(), QDialog::Accepted);
  EXPECT_EQ(w.Doc()->GetVolneLinie()->GetItem(1)->GetStartPoint().X, 6);
}

// A circle's radius or centre out of its range is refused as the user leaves the field by Tab,
// naming the field and its range, before "Přidej" is pressed: the field takes back the value in
// use, and no circle of the refused value is drawn.
TEST(BrenzoFreeLineDialog, ACirclesValueOutOfItsRangeIsRefusedAsTheFieldIsLeft) {
  UnitObjects units;
  LineDialog w;
  w.Dialog->show();
  QApplication::setActiveWindow(w.Dialog.get());
  w.Dialog->CX_TypLinie->setCurrentIndex(2);
  const auto leave = [&](TFloatEdit* Edit, const char* Typed) {
    Messages answers;
    Edit->setFocus(Qt::OtherFocusReason);
    velt::test::TypeOver(Edit, QString::fromLatin1(Typed));
    return answers.Texts;
  };
  // The new circle's radius, empty, passed through without a word; then a radius taken.
  EXPECT_TRUE(leave(w.Dialog->FE_PolomerR, w.Dialog->FE_PolomerR->text().toLatin1().constData()).empty());
  EXPECT_TRUE(leave(w.Dialog->FE_PolomerR, "1.5").empty());
  const struct {
    TFloatEdit* Edit;
    const char* Typed;
    const char* Range;
  } cases[] = {
      {w.Dialog->FE_PolomerR, "0", "(0.00, 100000.00>"},
      {w.Dialog->FE_PolomerR, "1e90", "(0.00, 100000.00>"},
      {w.Dialog->FE_PolomerR, "-1", "(0.00, 100000.00>"},
      {w.Dialog->FE_StredX, "1e90", "<-100000.00, 100000.00>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    const QString before = c.Edit->text();
    const std::vector<std::string> shown = leave(c.Edit, c.Typed);
    ASSERT_EQ(shown.size(), 1u);
    const std::string caption = velt::FieldCaption(c.Edit).toStdString();
    EXPECT_EQ(shown[0], caption + ": Hodnota musí být v rozsahu " + c.Range + ".");
    EXPECT_EQ(c.Edit->text(), before);
  }
  EXPECT_EQ(w.Dialog->FE_PolomerR->Value(), 1.5);
}

// The line's points lie within a model's extent (at the origin or below it too); an arc or a
// circle has a radius and a height above nothing.
TEST(BrenzoFreeLineDialog, ThePointsRadiusAndHeightRefuseWhatNoModelHasNamingTheField) {
  LineDialog w;
  Messages answers;
  w.Dialog->show();
  using velt::test::TTypedCase;
  auto point = [](TFloatEdit* e) {
    return std::vector<TTypedCase>{{e, "1e90", true, "beyond any model"},
                                   {e, "0", false, "the origin"},
                                   {e, "-1", false, "below the origin"}};
  };
  auto size = [](TFloatEdit* e) {
    return std::vector<TTypedCase>{{e, "1e90", true, "beyond any model"},
                                   {e, "0", true, "no arc"},
                                   {e, "-1", true, "no arc"}};
  };
  // A circle is given by its centre and radius.
  w.Dialog->CX_TypLinie->setCurrentIndex(2);
  for (const auto& cases : {point(w.Dialog->FE_StredX), point(w.Dialog->FE_StredY), size(w.Dialog->FE_PolomerR)})
    velt::test::ExpectTypedCases(cases);
  // An arc through a third point, and an arc of a height.
  w.Arc(0, 1, 0);
  for (const auto& cases : {point(w.Dialog->FE_TretiBodX), point(w.Dialog->FE_TretiBodY)})
    velt::test::ExpectTypedCases(cases);
  // The arc follows each keystroke of a value the field takes; one of 1e90 m over a chord of 4 m,
  // which cannot be constructed, is refused when the field is left instead of failing the dialog.
  w.Arc(0, 1, 3);
  velt::test::ExpectTypedCases({{w.Dialog->FE_VyskaOblouku, "1e90", true, "beyond any model"},
                                {w.Dialog->FE_VyskaOblouku, "1e6", true, "beyond any model"},
                                {w.Dialog->FE_VyskaOblouku, "0", true, "no arc"},
                                {w.Dialog->FE_VyskaOblouku, "-1", true, "no arc"}});
}

}  // namespace
