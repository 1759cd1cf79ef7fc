// The free-lines input mode in the finite-element window: lines entered between picked points
// and refused ends, the height factor, the line-kind buttons, the table's cells, and the lines
// that go with a deleted free point.

#include "BrenzoWindowTestSupport.h"
#include "../DialogTestUtil.h"
#include "BrenzoZ_Dlg_1VolnaLinie.h"
#include "BrenzoZ_VolneLinie.h"
#include "BrenzoZ_VolneUzly.h"
#include "Brenzo_LayerBody.h"
#include "Brenzo_VolneLinie.h"
#include "Brenzo_VolneUzly.h"
#include "ComUtils.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "QLZ_ListGrid.h"
#include "QLZ_NastaveniKresby.h"
#include "VGLViewD.h"

#include <QImage>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <cstdlib>

namespace {

using namespace brenzotest;

// The points layer's items: the terrain's ends 0 and 1, the boundary's 2 and 3, then the free
// points (2, -2) and (6, -2) as 4 and 5.
struct FreeLinesWindow : Window {
  FreeLinesWindow() {
    auto doc = LayeredDocument(1, false);
    for (const TXYPt& p : {TXYPt{2, -2}, TXYPt{6, -2}}) {
      std::int32_t index = -1;
      doc->AddVolnyUzel(index, new TBrenzo_VolnyUzel(p), true);
    }
    Take(std::move(doc));
    Form->ModeButtons[kModeVolneLinie]->click();
    QApplication::processEvents();
    Panel = dynamic_cast<TSubForm_VolneLinie*>(Form->CurrentFrame());
    Panel->TB_Add->click();
  }
  TLayer_VolneLinie* Layer() const { return Form->LayerVolneLinie; }
  std::int32_t Count() const { return Doc()->GetVolneLinie()->GetCount(); }
  TLinieEndInfo End(std::int32_t Item) const { return LinieEndExisting(Form->LayerBody->Point(Item), 0, Item); }
  void Segment(std::int32_t A, std::int32_t B) { Layer()->ItemAdd(LineAddInfo(End(A), End(B))); }
  void Arc(std::int32_t A, std::int32_t B) {
    // The half circle over (2, -2)..(6, -2) about (4, -2).
    TItemAddInfo info = LineAddInfo(End(A), End(B));
    info.Kind = 2;
    info.Centre = TXYPt{4, -2};
    info.Radius = 2;
    info.Positive = 1;
    Layer()->ItemAdd(info);
  }
  void Circle(TXYPt Centre, double Radius) {
    Layer()->ItemAdd(CircleAddInfo(LinieEndNew(Centre), true, 0, Radius));
  }
  TSubForm_VolneLinie* Panel = nullptr;
};

TEST(BrenzoFreeLines, RefusedEndsLeaveTheModelAsItWas) {
  FreeLinesWindow w;
  ASSERT_NE(w.Panel, nullptr);
  EXPECT_EQ(w.Layer()->EditMode(), 1);
  EXPECT_EQ(w.Form->GDEAdmin->EntryLinieMethod(), lmSelectOnly);
  Messages answers;
  w.Segment(4, 4);
  w.Segment(0, 1);
  EXPECT_EQ(w.Count(), 0);
  ASSERT_EQ(answers.Texts.size(), 2u);
  EXPECT_EQ(answers.Texts[0], "Linie musí mít různé body na začátku a na konci!\rOpravte zadání!");
  EXPECT_EQ(answers.Texts[1], "Volná linie leží na rozhraní číslo 0 !\rOpravte zadání!");
  // From the terrain's left end to a free point: accepted, and the same again is refused.
  w.Segment(0, 4);
  ASSERT_EQ(w.Count(), 1);
  const auto* line = w.Layer()->Line(0);
  EXPECT_FALSE(line->Bod1Volny);
  EXPECT_TRUE(line->Bod2Volny);
  EXPECT_EQ(line->GetEndPoint().X, 2);
  EXPECT_EQ(w.Panel->RowCount(), 1);
  w.Segment(0, 4);
  EXPECT_EQ(w.Count(), 1);
  EXPECT_EQ(answers.Texts.back(), "Volná linie ve stejné poloze je již zadána!\rOpravte zadání!");
}

TEST(BrenzoFreeLines, UnderAHeightFactorOnlySegmentsAreDrawn) {
  struct Case {
    double Factor;
    std::int32_t Lines;
    std::vector<std::string> Texts;
  };
  for (const Case& c : {Case{1, 3, {}},
                        Case{2, 1,
                             {"Obloukovou linii je možno graficky zadat jen při násobiteli výšky rovném 1.00!",
                              "Kruhovou linii je možno graficky zadat jen při násobiteli výšky rovném 1.00!"}}}) {
    SCOPED_TRACE(c.Factor);
    FreeLinesWindow w;
    Messages answers;
    SetHeightExaggeration(c.Factor);
    w.Arc(4, 5);
    w.Circle(TXYPt{0, -10}, 1.5);
    w.Segment(4, 5);
    SetHeightExaggeration(1);
    EXPECT_EQ(w.Count(), c.Lines);
    EXPECT_EQ(answers.Texts, c.Texts);
  }
}

TEST(BrenzoFreeLines, ArcsAndCirclesKeepTheirGeometryAndTheTableShowsWhatEachKindHas) {
  FreeLinesWindow w;
  Messages answers;
  w.Arc(4, 5);
  w.Circle(TXYPt{0, -10}, 1.5);
  w.Segment(4, 5);
  ASSERT_EQ(w.Count(), 3);
  ASSERT_TRUE(answers.Texts.empty());
  const auto* arc = w.Layer()->Line(0);
  EXPECT_EQ(arc->GeometrickyTyp, TBrenzo_LinieBase::kOblouk);
  EXPECT_NEAR(arc->Polomer, 2, 1e-12);
  // A half circle: its height is the radius, its middle point straight above or below the centre.
  EXPECT_NEAR(arc->VyskaOblouku, 2, 1e-9);
  EXPECT_NEAR(std::hypot(arc->TretiBod.X - 4, arc->TretiBod.Y + 2), 2, 1e-9);
  EXPECT_NEAR(arc->TretiBod.X, 4, 1e-9);

  // VELT_SCREENSHOT_DIR keeps the window for a look by eye.
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    w.Form->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/osmir_volne_linie.png"));
  auto cell = [&](int Row, int Column) { return velt::list_grid::CellValue(w.Panel->Grid(), Row, Column); };
  EXPECT_EQ(cell(0, 0).Item, 1);
  EXPECT_TRUE(cell(0, 1).Text.startsWith(QStringLiteral("volný(1)-volný(2);R=")));
  // The circle: no ends, its centre, and its radius as topology.
  EXPECT_EQ(cell(1, 0).Item, 2);
  EXPECT_TRUE(cell(1, 1).Text.startsWith(QStringLiteral("R=1.5")));
  for (int c = 2; c <= 5; ++c) EXPECT_TRUE(IsUnsetDouble(cell(1, c).Number)) << c;
  EXPECT_EQ(cell(1, 6).Number, 0);
  EXPECT_EQ(cell(1, 7).Number, -10);
  // The segment: its ends, no centre.
  EXPECT_EQ(cell(2, 4).Number, 6);
  EXPECT_TRUE(IsUnsetDouble(cell(2, 6).Number));
  EXPECT_TRUE(IsUnsetDouble(cell(2, 7).Number));
}

TEST(BrenzoFreeLines, TheKindButtonStepsThroughTheKindsAndBackToSegments) {
  FreeLinesWindow w;
  EXPECT_EQ(w.Panel->TB_TypLinie->text(), QStringLiteral("Ús"));
  EXPECT_TRUE(w.Panel->TB_TypLinie->isEnabled());
  EXPECT_FALSE(w.Panel->TB_Oblouk->isEnabled());
  EXPECT_FALSE(w.Panel->TB_SmerOblouku->isEnabled());
  const QString captions[3] = {QStringLiteral("Ob"), QStringLiteral("Kr"), QStringLiteral("Ús")};
  const TEntryLinieKind kinds[3] = {lkArc, lkCircle, lkLine};
  for (int i = 0; i < 3; ++i) {
    w.Panel->TB_TypLinie->click();
    EXPECT_EQ(w.Panel->TB_TypLinie->text(), captions[i]);
    EXPECT_EQ(w.Form->GDEAdmin->EntryLinieKind(), kinds[i]);
    EXPECT_EQ(w.Panel->TB_Oblouk->isEnabled(), kinds[i] != lkLine);
  }
  // A circle's centre is entered freely; the arc method steps and wraps.
  w.Panel->TB_TypLinie->click();
  w.Panel->TB_TypLinie->click();
  EXPECT_EQ(w.Form->GDEAdmin->EntryLinieMethod(), lmAddOnly);
  w.Panel->TB_TypLinie->click();
  w.Panel->TB_TypLinie->click();
  for (const char* caption : {"S", "P", "V", "Ú", "3"}) {
    w.Panel->TB_Oblouk->click();
    EXPECT_EQ(w.Panel->TB_Oblouk->text(), QString::fromUtf8(caption));
  }
  w.Panel->TB_SmerOblouku->click();
  EXPECT_EQ(w.Panel->TB_SmerOblouku->text(), QStringLiteral("-"));
  EXPECT_EQ(w.Form->GDEAdmin->EntryCircleOrientation(), coNegative);
  // Leaving the add mode disables the kind buttons.
  w.Panel->TB_Add->click();
  EXPECT_FALSE(w.Panel->TB_TypLinie->isEnabled());
  EXPECT_FALSE(w.Panel->TB_Oblouk->isEnabled());
}

TEST(BrenzoFreeLines, ThePanelButtonsOpenTheLineDialogAndEndTheCanvasMode) {
  FreeLinesWindow w;
  Messages answers;
  w.Segment(4, 5);
  ASSERT_EQ(w.Layer()->EditMode(), 1);
  QStringList captions;
  for (QPushButton* button : {w.Panel->BB_Pridat, w.Panel->BB_Editovat}) {
    velt::test::WhenShown(velt::test::Named("TBrenzo_Dlg_1_VolnaLinie"), [&](QWidget* d) {
      captions << d->windowTitle();
      static_cast<TBrenzo_Dlg_1_VolnaLinie*>(d)->BB_Storno->click();
    });
    button->click();
    EXPECT_EQ(w.Layer()->EditMode(), 0);
    EXPECT_FALSE(w.Panel->TB_Add->isChecked());
    w.Panel->TB_Add->click();
  }
  EXPECT_EQ(captions, (QStringList{QString::fromUtf8("Nová volná linie"), QString::fromUtf8("Editace volné linie")}));
  EXPECT_EQ(w.Count(), 1);
}

TEST(BrenzoFreeLines, DeletingAFreePointTakesItsLinesOutOfTheTable) {
  FreeLinesWindow w;
  Messages answers(mrYes);
  w.Segment(0, 4);
  w.Segment(4, 5);
  w.Segment(1, 5);
  ASSERT_EQ(w.Count(), 3);
  w.Form->ModeButtons[kModeVolneUzly]->click();
  auto* points = dynamic_cast<TSubForm_VolneUzly*>(w.Form->CurrentFrame());
  ASSERT_NE(points, nullptr);
  velt::list_grid::SetFocusedRow(points->Grid(), 0);
  points->BB_Odstranit->click();
  EXPECT_EQ(w.Doc()->GetVolneUzly()->GetCount(), 1);
  w.Form->ModeButtons[kModeVolneLinie]->click();
  auto* lines = dynamic_cast<TSubForm_VolneLinie*>(w.Form->CurrentFrame());
  ASSERT_NE(lines, nullptr);
  EXPECT_EQ(lines->RowCount(), 1);
  // The remaining line runs from the terrain's right end to the former second point, now the first.
  EXPECT_TRUE(velt::list_grid::CellValue(lines->Grid(), 0, 1).Text.startsWith(QStringLiteral("rozhr/bod(1/")));
  EXPECT_EQ(velt::list_grid::CellValue(lines->Grid(), 0, 4).Number, 6);
}

// Whether the canvas shows the colour within a pixel of a model point.
bool ShowsNear(Window& W, TXYPt P, QColor Colour) {
  QApplication::processEvents();
  const QImage image = W.Form->SchemaView->grab().toImage();
  const auto c = W.Form->SchemaView->GetWorld()->WorldToPixel(P);
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int x = static_cast<int>(std::lround(c.X)) + dx, y = static_cast<int>(std::lround(c.Y)) + dy;
      if (image.rect().contains(x, y) && image.pixelColor(x, y) == Colour) return true;
    }
  return false;
}

TEST(BrenzoEdgesLayer, ListsInterfaceSegmentsThenFreeLinesAndPicksOnlyWhileActive) {
  FreeLinesWindow w;
  TLayer_Hrany* hrany = w.Form->LayerHrany;
  ASSERT_EQ(hrany->GetItemCount(), 2);
  EXPECT_FALSE(hrany->IsFreeLine(0));
  EXPECT_FALSE(hrany->IsFreeLine(1));
  Messages answers;
  w.Circle(TXYPt{0, -10}, 1.5);
  ASSERT_EQ(hrany->GetItemCount(), 3);
  EXPECT_TRUE(hrany->IsFreeLine(2));
  EXPECT_EQ(hrany->Edge(2)->GeometrickyTyp, TBrenzo_LinieBase::kKruznice);

  // The densification-lines mode shows the edges active (the free lines layer hidden): the circle
  // whole in the free-line colour, aqua in the colour scheme.
  w.Form->ReinitializeWorld();
  w.Form->ModeButtons[kModeZahusLinii]->click();
  ASSERT_TRUE(hrany->Active());
  const QColor aqua(0, 255, 255);
  for (const TXYPt& p : {TXYPt{1.5, -10}, TXYPt{-1.5, -10}, TXYPt{0, -8.5}, TXYPt{0, -11.5}})
    EXPECT_TRUE(ShowsNear(w, p, aqua)) << p.X << " " << p.Y;
  TWorld* world = w.Form->SchemaView->GetWorld();
  // 2 mm outside the circle, between two of the vertices of its 50 chords.
  const double a = std::numbers::pi / 50, r = 1.5 + world->MMToWorld(2);
  EXPECT_TRUE(hrany->ItemContainsPt(world, 2, TXYPt{r * std::cos(a), -10 + r * std::sin(a)}));
  EXPECT_TRUE(hrany->ItemContainsPt(world, 0, TXYPt{3, world->MMToWorld(2)}));
  EXPECT_FALSE(hrany->ItemContainsPt(world, 0, TXYPt{3, -2}));
  EXPECT_TRUE(hrany->ItemMouseDblClick(nullptr, 0, Qt::LeftButton, {}, TXYPt{3, 0}));

  // Inactive: silver, and never hit.
  hrany->SetActive(false);
  w.Form->GDESchema->Refresh();
  EXPECT_TRUE(ShowsNear(w, TXYPt{1.5, -10}, QColor(0xC0, 0xC0, 0xC0)));
  EXPECT_FALSE(hrany->ItemContainsPt(world, 2, TXYPt{1.5, -10}));
}

}  // namespace
