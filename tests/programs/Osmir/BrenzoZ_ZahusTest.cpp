// The densification modes in the finite-element window: points and lines picked on the points
// and edges layers and confirmed in their dialogs, refused on an occupied place, R and D written
// into every selected item, the standard values, a template that names nothing left, deletions
// without the mesh question, the drawing switch and the outlines of the bands.

#include "BrenzoWindowTestSupport.h"
#include "BrenzoN_Nastaveni.h"
#include "BrenzoZ_Dlg_1ZahusLinie.h"
#include "BrenzoZ_Dlg_1ZahusUzlu.h"
#include "BrenzoZ_ZahusLinie.h"
#include "BrenzoZ_ZahusUzlu.h"
#include "Brenzo_LayerBody.h"
#include "Brenzo_VolneLinie.h"
#include "Brenzo_VolneUzly.h"
#include "Brenzo_ZahusLinie.h"
#include "Brenzo_ZahusUzlu.h"
#include "../DialogTestUtil.h"
#include "GDESchem.h"
#include "QLZ_GrSupp.h"
#include "QLZ_ListGrid.h"
#include "RCEdits.h"
#include "VGLViewD.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

using namespace brenzotest;
using velt::test::Named;
using velt::test::WhenShown;

// The two-layer document with a terrain of four points (-15, 0), (-5, 0), (5, 1), (15, 1) over
// the layer boundary at -4; Free adds free points.
std::unique_ptr<TBrenzoBase> TerrainDocument(std::initializer_list<TXYPt> Free = {}, bool Mesh = false) {
  auto doc = std::make_unique<TBrenzoBase>();
  doc->SetWorldRange(-15, 15);
  doc->GetRozhrani()->XMin = -15;
  doc->GetRozhrani()->XMax = 15;
  auto addRow = [&](std::initializer_list<TXYPt> Points) {
    std::int32_t index = -1;
    auto* soil = new TQLZemina();
    doc->SetZemina(index, soil);
    auto* row = new TQLRozhrani2D(doc->XMin, doc->XMax);
    row->Clear();
    for (const TXYPt& p : Points) {
      const TBodRady b = MakeBodRady(true, p.X, p.Y);
      row->Add(&b);
    }
    row->Zemina = soil;
    doc->GetRozhrani()->Add(row);
  };
  addRow({{-15, 0}, {-5, 0}, {5, 1}, {15, 1}});
  addRow({{-15, -4}, {15, -4}});
  doc->ProfilChanged();
  doc->TopologyChanged(true, true);
  for (const TXYPt& p : Free) {
    std::int32_t index = -1;
    doc->AddVolnyUzel(index, new TBrenzo_VolnyUzel(p), true);
  }
  if (Mesh) {
    Messages answers;
    EXPECT_TRUE(doc->GenerateMesh());
  }
  doc->SetModified(false);
  return doc;
}

// A densification point on terrain point Point.
void AddPointOnTerrain(TBrenzoBase& Doc, std::int32_t Point) {
  auto* item = new TBrenzo_ZahusUzlu(&Doc);
  item->IndexRozhrani = Doc.GetRozhrani()->GetBaseIndex();
  item->IndexBodu = Point;
  std::int32_t index = -1;
  Doc.AddZahusUzel(index, item);
}

// A densification line on the terrain segment from point Point to the next.
void AddSegmentOnTerrain(TBrenzoBase& Doc, std::int32_t Point) {
  IO_Linie_Rec record;
  TZahusLiniePair pair;
  ZahusLinieToRecord(record, pair, nullptr, &Doc);
  const std::int32_t terrain = Doc.GetRozhrani()->GetBaseIndex();
  InitLineRecord(record, TBrenzo_LinieBase::kUsecka, false, false, terrain, terrain, Point, Point + 1, Point - 1,
                 TXYPt{0, 0}, 0, true, TXYPt{0, 0}, TXYPt{0, 0});
  auto* line = new TBrenzo_ZahusLinie(&Doc);
  RecordToZahusLinie(record, pair, *line);
  std::int32_t index = -1;
  Doc.AddZahusLinie(index, line);
}

struct ZahusWindow : Window {
  ZahusWindow(std::int32_t Mode, std::unique_ptr<TBrenzoBase> Document) {
    Take(std::move(Document));
    Form->ReinitializeWorld();
    Form->ModeButtons[Mode]->click();
    QApplication::processEvents();
  }
  TSubForm_BrenzoItems* Panel() const { return dynamic_cast<TSubForm_BrenzoItems*>(Form->CurrentFrame()); }
  TBrenzo_ZahusUzlu* Point(std::int32_t Row) const { return Doc()->ZahusUzly->GetItem(Doc()->ZahusUzly->GetBaseIndex() + Row); }
  TBrenzo_ZahusLinie* Line(std::int32_t Row) const { return Doc()->ZahusLinie->GetItem(Doc()->ZahusLinie->GetBaseIndex() + Row); }
  double Cell(std::int32_t Row, std::int32_t Column) const {
    return velt::list_grid::CellValue(Panel()->Grid(), Row, Column).Number;
  }
};

TEST(BrenzoDensificationPoints, APickedPointIsConfirmedInTheDialogAndRefusedTheSecondTime) {
  ZahusWindow w(kModeZahusUzlu, TerrainDocument({{2, -2}}));
  ASSERT_NE(dynamic_cast<TSubForm_ZahusUzlu*>(w.Panel()), nullptr);
  TLayer_ZahusUzlu* layer = w.Form->LayerZahusUzlu;
  w.Panel()->TB_Add->click();
  EXPECT_EQ(layer->EditMode(), 1);
  EXPECT_EQ(w.Form->LayerBody->GetPickMode(), 1);

  // The points layer lists the six interface points, then the free point: item 2 is terrain point 3.
  QString caption;
  bool locked = false;
  WhenShown(Named("TBrenzo_Dlg_1_ZahusUzlu"), [&](QWidget* d) {
    auto* dialog = static_cast<TBrenzo_Dlg_1_ZahusUzlu*>(d);
    caption = dialog->windowTitle();
    locked = !dialog->CX_Body->isEnabled() && !velt::list_grid::Widget(dialog->CG_Body)->isEnabled();
    if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
      dialog->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/osmir_zahus_uzlu_dialog.png"));
    dialog->BB_OK->click();
  });
  Messages answers;
  layer->PickPointClick(2);
  EXPECT_EQ(caption, QString::fromUtf8("Nové zahuštění"));
  EXPECT_TRUE(locked);
  ASSERT_EQ(w.Doc()->ZahusUzly->GetCount(), 1);
  const TBrenzo_ZahusUzlu* p = w.Point(0);
  EXPECT_FALSE(p->NaVolnemBode);
  EXPECT_EQ(p->IndexRozhrani, 0);
  EXPECT_EQ(p->IndexBodu, 3);
  EXPECT_EQ(p->Polomer, 2.0);
  EXPECT_EQ(p->DelkaPrvku, 0.5);
  // Its row shows terrain point 3 and R, D.
  EXPECT_EQ(w.Cell(0, 0), 5);
  EXPECT_EQ(w.Cell(0, 1), 1);
  EXPECT_EQ(w.Cell(0, 2), 2.0);
  EXPECT_EQ(w.Cell(0, 3), 0.5);
  EXPECT_TRUE(answers.Texts.empty());

  // The same point again: the document's text with the number of the one there, and no dialog.
  layer->PickPointClick(2);
  ASSERT_EQ(answers.Texts.size(), 1u);
  EXPECT_EQ(answers.Texts[0], "Na zadaných souřadnicích již leží zahuštění č. 1 !\rOpravte zadání!");
  EXPECT_EQ(w.Doc()->ZahusUzly->GetCount(), 1);
  EXPECT_EQ(layer->EditMode(), 1);

  // The free point: on free point 0 of the list, no interface.
  WhenShown(Named("TBrenzo_Dlg_1_ZahusUzlu"), [&](QWidget* d) { static_cast<TBrenzo_Dlg_1_ZahusUzlu*>(d)->BB_OK->click(); });
  layer->PickPointClick(6);
  ASSERT_EQ(w.Doc()->ZahusUzly->GetCount(), 2);
  EXPECT_TRUE(w.Point(1)->NaVolnemBode);
  EXPECT_EQ(w.Point(1)->IndexRozhrani, -1);
  EXPECT_EQ(w.Point(1)->IndexBodu, w.Doc()->GetVolneUzly()->GetBaseIndex());
  EXPECT_EQ(w.Point(1)->GetPoint().X, 2);

  // Leaving the mode ends the pick mode of the points layer.
  w.Panel()->TB_Add->click();
  EXPECT_EQ(layer->EditMode(), 0);
  EXPECT_EQ(w.Form->LayerBody->GetPickMode(), 0);
  // The host's add mode shows on the Přidat button and ends when the panel is left.
  layer->SetAddMode(true);
  EXPECT_TRUE(w.Panel()->TB_Add->isChecked());
  EXPECT_TRUE(w.Panel()->CanLeave());
  EXPECT_FALSE(layer->AddModeOn());
  EXPECT_FALSE(w.Panel()->TB_Add->isChecked());
}

TEST(BrenzoDensificationPoints, TheSelectedEditWritesRAndDIntoEverySelectedPointOnly) {
  auto doc = TerrainDocument();
  for (std::int32_t k : {1, 2, 3}) AddPointOnTerrain(*doc, k);
  ZahusWindow w(kModeZahusUzlu, std::move(doc));
  auto* panel = w.Panel();
  EXPECT_FALSE(panel->BB_EditovatVybr->isEnabled());
  velt::list_grid::SetSelected(panel->Grid(), 0, true);
  velt::list_grid::SetSelected(panel->Grid(), 2, true);
  EXPECT_TRUE(panel->BB_EditovatVybr->isEnabled());
  bool pointsHidden = false, refusedZero = false;
  QString caption;
  WhenShown(Named("TBrenzo_Dlg_1_ZahusUzlu"), [&](QWidget* d) {
    auto* dialog = static_cast<TBrenzo_Dlg_1_ZahusUzlu*>(d);
    caption = dialog->windowTitle();
    pointsHidden = dialog->GB_Bod->isHidden();
    // R must be greater than 0: the dialog stays open.
    dialog->FE_PolomerZahus->SetValue(0);
    dialog->BB_OK->click();
    refusedZero = dialog->isVisible();
    dialog->FE_PolomerZahus->SetValue(3.5);
    dialog->FE_DelkaZahus->SetValue(0.25);
    dialog->BB_OK->click();
  });
  Messages answers;
  panel->BB_EditovatVybr->click();
  EXPECT_EQ(caption, QString::fromUtf8("Editace vybraných zahuštění uzlů"));
  EXPECT_TRUE(pointsHidden);
  EXPECT_TRUE(refusedZero);
  for (std::int32_t row : {0, 1, 2}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(w.Point(row)->Polomer, row == 1 ? 2.0 : 3.5);
    EXPECT_EQ(w.Point(row)->DelkaPrvku, row == 1 ? 0.5 : 0.25);
    EXPECT_EQ(w.Point(row)->IndexBodu, row + 1);
    EXPECT_EQ(w.Cell(row, 2), row == 1 ? 2.0 : 3.5);
  }
  velt::list_grid::SetSelected(panel->Grid(), 0, false);
  velt::list_grid::SetSelected(panel->Grid(), 2, false);
  EXPECT_FALSE(panel->BB_EditovatVybr->isEnabled());
  // Only the edit's own word on the refused 0, naming the field: the range starts at the least
  // radius its two decimals show.
  ASSERT_EQ(answers.Texts.size(), 1u);
  EXPECT_EQ(answers.Texts[0], "Poloměr: Hodnota musí být v rozsahu <0.01, 100000.00>.");
}

TEST(BrenzoDensificationPoints, AnEditOntoAnotherPointIsRefusedAndTheStandardKeepsThePoint) {
  auto doc = TerrainDocument();
  for (std::int32_t k : {1, 2}) AddPointOnTerrain(*doc, k);
  ZahusWindow w(kModeZahusUzlu, std::move(doc));
  w.Point(1)->Polomer = 7;
  velt::list_grid::SetFocusedRow(w.Panel()->Grid(), 1);
  Messages answers;
  bool openAfterRefusal = false;
  double standardR = 0;
  std::int32_t pointAfterStandard = 0;
  WhenShown(Named("TBrenzo_Dlg_1_ZahusUzlu"), [&](QWidget* d) {
    auto* dialog = static_cast<TBrenzo_Dlg_1_ZahusUzlu*>(d);
    // Terrain point 1 carries densification 1.
    velt::list_grid::SetFocusedRow(dialog->CG_Body, 0);
    dialog->BB_OK->click();
    openAfterRefusal = dialog->isVisible();
    velt::list_grid::SetFocusedRow(dialog->CG_Body, 1);
    dialog->BB_Standard->click();
    standardR = dialog->FE_PolomerZahus->Value();
    pointAfterStandard = dialog->Record().Bod;
    dialog->BB_OK->click();
  });
  w.Panel()->BB_Editovat->click();
  EXPECT_TRUE(openAfterRefusal);
  ASSERT_EQ(answers.Texts.size(), 2u);
  EXPECT_EQ(answers.Texts[0], "Na zadaných souřadnicích již leží zahuštění č. 1 !\rOpravte zadání!");
  EXPECT_EQ(answers.Texts[1], "Předat standardní hodnoty do dialogu?");
  EXPECT_EQ(standardR, 2.0);
  EXPECT_EQ(pointAfterStandard, 2);
  EXPECT_EQ(w.Point(1)->IndexBodu, 2);
  EXPECT_EQ(w.Point(1)->Polomer, 2.0);
}

TEST(BrenzoDensificationPoints, ATemplateOnAFreePointWhenNoneIsLeftStartsOnTerrainPointOne) {
  auto doc = TerrainDocument();
  doc->VzorZahusUzlu->NaVolnemBode = true;
  doc->VzorZahusUzlu->IndexRozhrani = -1;
  doc->VzorZahusUzlu->IndexBodu = 0;
  ZahusWindow w(kModeZahusUzlu, std::move(doc));
  QString source;
  int sources = 0;
  WhenShown(Named("TBrenzo_Dlg_1_ZahusUzlu"), [&](QWidget* d) {
    auto* dialog = static_cast<TBrenzo_Dlg_1_ZahusUzlu*>(d);
    source = dialog->CX_Body->currentText();
    sources = dialog->CX_Body->count();
    dialog->BB_Pridej->click();
    dialog->BB_Storno->click();
  });
  Messages answers;
  w.Panel()->BB_Pridat->click();
  EXPECT_EQ(source, QString::fromUtf8("rozhraní číslo 0 (terén)"));
  EXPECT_EQ(sources, 2);
  ASSERT_EQ(w.Doc()->ZahusUzly->GetCount(), 1);
  EXPECT_FALSE(w.Point(0)->NaVolnemBode);
  EXPECT_EQ(w.Point(0)->IndexRozhrani, 0);
  EXPECT_EQ(w.Point(0)->IndexBodu, 1);
  EXPECT_EQ(w.Point(0)->GetPoint().X, -15);
  // The template is the new point now.
  EXPECT_FALSE(w.Doc()->VzorZahusUzlu->NaVolnemBode);
}

TEST(BrenzoDensification, DeletingSelectedItemsAsksNoMeshQuestionAndRenumbers) {
  for (std::int32_t mode : {kModeZahusUzlu, kModeZahusLinii}) {
    SCOPED_TRACE(mode);
    auto doc = TerrainDocument({}, true);
    for (std::int32_t k : {1, 2, 3}) {
      if (mode == kModeZahusUzlu) AddPointOnTerrain(*doc, k);
      else AddSegmentOnTerrain(*doc, k);
    }
    {
      Messages answers;
      ASSERT_TRUE(doc->GenerateMesh());
    }
    ZahusWindow w(mode, std::move(doc));
    ASSERT_TRUE(w.Doc()->SitData->MeshValid);
    velt::list_grid::SetSelected(w.Panel()->Grid(), 0, true);
    velt::list_grid::SetSelected(w.Panel()->Grid(), 2, true);
    Messages answers;
    w.Panel()->BB_Odstranit->click();
    ASSERT_EQ(answers.Texts.size(), 1u);
    EXPECT_EQ(answers.Texts[0], mode == kModeZahusUzlu
                                    ? "Opravdu odstranit všechna vybraná zahuštění bodů (aktuální počet: 2 z 3)"
                                    : "Opravdu odstranit všechna vybrané zahuštění linie (aktuální počet: 2 z 3)");
    EXPECT_EQ(w.Panel()->RowCount(), 1);
    if (mode == kModeZahusUzlu) {
      ASSERT_EQ(w.Doc()->ZahusUzly->GetCount(), 1);
      EXPECT_EQ(w.Point(0)->IndexBodu, 2);
    } else {
      ASSERT_EQ(w.Doc()->ZahusLinie->GetCount(), 1);
      EXPECT_EQ(w.Line(0)->Index1, 2);
    }
    EXPECT_FALSE(w.Doc()->SitData->MeshValid);
  }
}

// Pixels of a colour within a ring about a model point (radii in metres).
int PixelsInRing(Window& W, TXYPt Centre, double Inner, double Outer, QColor Colour) {
  QApplication::processEvents();
  TWorld* world = W.Form->SchemaView->GetWorld();
  const QImage image = W.Form->SchemaView->grab().toImage();
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y) != Colour) continue;
      const TXYPt p = world->PixelToWorld(TPoint{x, y});
      const double d = std::hypot(p.X - Centre.X, p.Y - Centre.Y);
      if (d >= Inner && d <= Outer) ++count;
    }
  return count;
}

TEST(BrenzoDensificationPoints, TheZoneIsDrawnInItsModeAndTheOverviewUnlessSwitchedOff) {
  auto doc = TerrainDocument();
  AddPointOnTerrain(*doc, 2);
  doc->ZahusUzly->GetItem(doc->ZahusUzly->GetBaseIndex())->Polomer = 3;
  ZahusWindow w(kModeZahusUzlu, std::move(doc));
  TLayer_ZahusUzlu* layer = w.Form->LayerZahusUzlu;
  const QColor aqua(0, 255, 255);  // the zone colour of scheme 1
  EXPECT_GT(PixelsInRing(w, TXYPt{-5, 0}, 2.7, 3.3, aqua), 20);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    w.Form->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/osmir_zahus_uzlu.png"));
  layer->Settings->KreslitZahusteni = {false, false};
  w.Form->GDESchema->Refresh();
  EXPECT_EQ(PixelsInRing(w, TXYPt{-5, 0}, 2.7, 3.3, aqua), 0);
  layer->Settings->KreslitZahusteni = {true, true};
  // Outside its mode the layer has no items; the overview shows them.
  w.Form->ModeButtons[kModeVolneUzly]->click();
  EXPECT_EQ(layer->GetItemCount(), 0);
  w.Form->ModeButtons[kModeDesktop]->click();
  EXPECT_EQ(layer->GetItemCount(), 1);
}

double DistanceToSegment(TXYPt P, TXYPt A, TXYPt B) {
  const double dx = B.X - A.X, dy = B.Y - A.Y;
  const double t = std::clamp(((P.X - A.X) * dx + (P.Y - A.Y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  return std::hypot(P.X - A.X - t * dx, P.Y - A.Y - t * dy);
}

TEST(BrenzoDensificationLines, TheBandOfASegmentLiesRFromItAndACircleGetsTwoRings) {
  // A segment takes its ends from the document's points; a circle stands alone.
  auto doc = TerrainDocument();
  AddSegmentOnTerrain(*doc, 2);  // (-5, 0) to (5, 1)
  const TBrenzo_ZahusLinie& line = *doc->ZahusLinie->GetItem(doc->ZahusLinie->GetBaseIndex());
  const TXYPt a{-5, 0}, b{5, 1};
  const auto bands = ZahusLinieBand(line, 2.0);
  ASSERT_EQ(bands.size(), 1u);
  ASSERT_GT(bands[0].size(), 40u);
  EXPECT_EQ(bands[0].front().X, bands[0].back().X);
  EXPECT_EQ(bands[0].front().Y, bands[0].back().Y);
  for (const TXYPt& v : bands[0]) EXPECT_NEAR(DistanceToSegment(v, a, b), 2.0, 1e-9);
  EXPECT_TRUE(ZahusLinieBand(line, 0).empty());
  EXPECT_TRUE(ZahusLinieBand(line, -1).empty());

  TBrenzo_ZahusLinie circle;
  circle.GeometrickyTyp = TBrenzo_LinieBase::kKruznice;
  circle.Stred = TXYPt{1, 1};
  circle.TBrenzo_LinieBase::Polomer = 3;
  const auto rings = ZahusLinieBand(circle, 1.0);
  ASSERT_EQ(rings.size(), 2u);
  for (std::size_t r = 0; r < 2; ++r) {
    SCOPED_TRACE(r);
    ASSERT_GT(rings[r].size(), 10u);
    for (const TXYPt& v : rings[r]) {
      const double d = std::hypot(v.X - 1, v.Y - 1);
      // The outer ring keeps at least R outside the circle, the inner one at least R inside it.
      if (r == 0) EXPECT_GE(d, 4.0 - 1e-9);
      else EXPECT_LE(d, 2.0 + 1e-9);
    }
  }
  // Wider than the circle: only the outer ring can be built.
  EXPECT_EQ(ZahusLinieBand(circle, 5.0).size(), 1u);

  // A quarter arc of radius 10 about the origin from (10, 0) to (0, 10): the band follows the arc
  // R away on both sides, within the sag of its 20-to-the-turn polyline, and round its ends.
  TBrenzo_ZahusLinie arc(doc.get());
  arc.GeometrickyTyp = TBrenzo_LinieBase::kOblouk;
  arc.Bod1Volny = arc.Bod2Volny = true;
  std::int32_t first = -1, second = -1;
  doc->AddVolnyUzel(first, new TBrenzo_VolnyUzel(TXYPt{10, 0}), true);
  doc->AddVolnyUzel(second, new TBrenzo_VolnyUzel(TXYPt{0, 10}), true);
  arc.Index1 = first;
  arc.Index2 = second;
  arc.Stred = TXYPt{0, 0};
  arc.TBrenzo_LinieBase::Polomer = 10;
  arc.KladnySmysl = true;
  const auto outline = ZahusLinieBand(arc, 1.0);
  ASSERT_EQ(outline.size(), 1u);
  ASSERT_GT(outline[0].size(), 50u);
  int inner = 0;
  const double sag = 10 * (1 - std::cos(9.0 * 3.14159265358979 / 180));
  for (const TXYPt& v : outline[0]) {
    const double angle = std::atan2(v.Y, v.X);
    const double d = angle >= 0 && angle <= 3.14159265358979 / 2
                         ? std::fabs(std::hypot(v.X, v.Y) - 10)
                         : std::min(std::hypot(v.X - 10, v.Y), std::hypot(v.X, v.Y - 10));
    EXPECT_NEAR(d, 1.0, 2 * sag) << v.X << ", " << v.Y;
    if (std::hypot(v.X, v.Y) < 9.5 && angle > 0.1 && angle < 1.4) ++inner;
  }
  // The inner side runs along the arc, not across it.
  EXPECT_GE(inner, 3);
}

TEST(BrenzoDensificationLines, APickedSegmentOrCircleIsConfirmedAndRefusedTheSecondTime) {
  auto doc = TerrainDocument();
  auto* circle = new TBrenzo_VolnaLinie(doc.get());
  circle->SetDefaults();
  circle->GeometrickyTyp = TBrenzo_LinieBase::kKruznice;
  circle->Volna = true;
  circle->Stred = TXYPt{0, -2};
  circle->Polomer = 1;
  std::int32_t index = -1;
  doc->AddVolnaLinie(index, circle, true);
  ZahusWindow w(kModeZahusLinii, std::move(doc));
  ASSERT_NE(dynamic_cast<TSubForm_ZahusLinie*>(w.Panel()), nullptr);
  TLayer_ZahusLinie* layer = w.Form->LayerZahusLinie;
  w.Panel()->TB_Add->click();
  EXPECT_EQ(w.Form->LayerHrany->GetPickMode(), 1);
  // Edges: the three terrain segments, the boundary's one, then the free circle.
  ASSERT_EQ(w.Form->LayerHrany->GetItemCount(), 5);
  bool locked = false;
  auto confirm = [&](QWidget* d) {
    auto* dialog = static_cast<TBrenzo_Dlg_1_ZahusLinie*>(d);
    locked = !dialog->CX_Linie->isEnabled();
    if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR")) {
      dialog->PC_1->setCurrentWidget(dialog->TS_Topologie);
      dialog->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/osmir_zahus_linie_dialog.png"));
    }
    dialog->BB_OK->click();
  };
  WhenShown(Named("TBrenzo_Dlg_1_ZahusLinie"), confirm);
  Messages answers;
  layer->EdgeClick(2);
  ASSERT_EQ(w.Doc()->ZahusLinie->GetCount(), 1);
  EXPECT_TRUE(locked);
  const TBrenzo_ZahusLinie* l = w.Line(0);
  EXPECT_EQ(l->GeometrickyTyp, TBrenzo_LinieBase::kUsecka);
  EXPECT_EQ(l->IndexRozhr1, 0);
  EXPECT_EQ(l->IndexRozhr2, 0);
  EXPECT_EQ(l->Index1, 3);
  EXPECT_EQ(l->Index2, 4);
  EXPECT_EQ(l->Polomer, 1.0);
  EXPECT_EQ(l->Delka, 0.5);
  EXPECT_EQ(w.Cell(0, 1), 5);
  EXPECT_EQ(w.Cell(0, 2), 1);
  EXPECT_EQ(w.Cell(0, 3), 15);
  EXPECT_EQ(w.Cell(0, 4), 1);
  EXPECT_TRUE(answers.Texts.empty());

  layer->EdgeClick(2);
  ASSERT_EQ(answers.Texts.size(), 1u);
  EXPECT_EQ(answers.Texts[0], "Zahuštění linie ve stejné poloze je již zadáno!\rOpravte zadání!");
  EXPECT_EQ(w.Doc()->ZahusLinie->GetCount(), 1);

  WhenShown(Named("TBrenzo_Dlg_1_ZahusLinie"), confirm);
  layer->EdgeClick(4);
  ASSERT_EQ(w.Doc()->ZahusLinie->GetCount(), 2);
  EXPECT_EQ(w.Line(1)->GeometrickyTyp, TBrenzo_LinieBase::kKruznice);
  EXPECT_EQ(w.Line(1)->Stred.X, 0);
  EXPECT_EQ(w.Line(1)->TBrenzo_LinieBase::Polomer, 1);
  EXPECT_EQ(velt::list_grid::CellValue(w.Panel()->Grid(), 1, 0).Item, 2);
  for (int column = 1; column <= 4; ++column) EXPECT_TRUE(std::isnan(w.Cell(1, column))) << column;
  EXPECT_EQ(w.Cell(1, 5), 1.0);
  if (const char* keep = std::getenv("VELT_SCREENSHOT_DIR"))
    w.Form->grab().save(QString::fromLocal8Bit(keep) + QStringLiteral("/osmir_zahus_linie.png"));
}

TEST(BrenzoDensificationLines, TheDialogSwitchesBetweenInterfaceSegmentsAndFreeLines) {
  auto doc = TerrainDocument({{-2, -1}, {3, -2}});
  auto* free = new TBrenzo_VolnaLinie(doc.get());
  free->SetDefaults();
  free->Volna = free->Bod1Volny = free->Bod2Volny = true;
  free->Index1 = doc->GetVolneUzly()->GetBaseIndex();
  free->Index2 = free->Index1 + 1;
  std::int32_t index = -1;
  doc->AddVolnaLinie(index, free, true);
  ZahusWindow w(kModeZahusLinii, std::move(doc));
  QStringList sources;
  bool segmentsFirst = false, freeLinesAfter = false;
  int segmentRows = 0;
  WhenShown(Named("TBrenzo_Dlg_1_ZahusLinie"), [&](QWidget* d) {
    auto* dialog = static_cast<TBrenzo_Dlg_1_ZahusLinie*>(d);
    for (int i = 0; i < dialog->CX_Linie->count(); ++i) sources << dialog->CX_Linie->itemText(i);
    // A fresh line lies on the terrain: its three segments are listed.
    segmentsFirst = !velt::list_grid::Widget(dialog->CG_Linie)->isHidden() &&
                    velt::list_grid::Widget(dialog->CG_VolneLinie)->isHidden();
    segmentRows = velt::list_grid::RowCount(dialog->CG_Linie);
    dialog->CX_Linie->setCurrentIndex(0);
    freeLinesAfter = velt::list_grid::Widget(dialog->CG_Linie)->isHidden() &&
                     !velt::list_grid::Widget(dialog->CG_VolneLinie)->isHidden() && dialog->Record().CelaNaVolne;
    dialog->BB_Pridej->click();
    dialog->BB_Storno->click();
  });
  Messages answers;
  w.Panel()->BB_Pridat->click();
  EXPECT_EQ(sources, (QStringList{QString::fromUtf8("volné linie"), QString::fromUtf8("rozhraní číslo 0 (terén)"),
                                  QString::fromUtf8("rozhraní číslo 1")}));
  EXPECT_TRUE(segmentsFirst);
  EXPECT_EQ(segmentRows, 3);
  EXPECT_TRUE(freeLinesAfter);
  ASSERT_EQ(w.Doc()->ZahusLinie->GetCount(), 1);
  EXPECT_TRUE(w.Line(0)->Volna);
  EXPECT_EQ(w.Line(0)->GetStartPoint().X, -2);
  EXPECT_EQ(w.Line(0)->GetEndPoint().Y, -2);
  EXPECT_TRUE(answers.Texts.empty());
}

TEST(BrenzoDensificationLines, TheSelectedEditHidesTheTopologyAndARefusedEditKeepsItsValuesAsTemplate) {
  auto doc = TerrainDocument();
  for (std::int32_t k : {1, 2}) AddSegmentOnTerrain(*doc, k);
  ZahusWindow w(kModeZahusLinii, std::move(doc));
  auto* panel = w.Panel();
  for (int r : {0, 1}) velt::list_grid::SetSelected(panel->Grid(), r, true);
  bool topologyShown = true;
  WhenShown(Named("TBrenzo_Dlg_1_ZahusLinie"), [&](QWidget* d) {
    auto* dialog = static_cast<TBrenzo_Dlg_1_ZahusLinie*>(d);
    topologyShown = dialog->PC_1->isTabVisible(dialog->PC_1->indexOf(dialog->TS_Topologie));
    dialog->FE_PolomerZahus->SetValue(2.5);
    dialog->BB_OK->click();
  });
  Messages answers;
  panel->BB_EditovatVybr->click();
  EXPECT_FALSE(topologyShown);
  for (int r : {0, 1}) {
    EXPECT_EQ(w.Line(r)->Polomer, 2.5);
    EXPECT_EQ(w.Line(r)->Index1, r + 1);
  }
  for (int r : {0, 1}) velt::list_grid::SetSelected(panel->Grid(), r, false);

  // Line 2 onto line 1's segment: refused, yet R and D start the next picked line.
  velt::list_grid::SetFocusedRow(panel->Grid(), 1);
  bool openAfterRefusal = false;
  WhenShown(Named("TBrenzo_Dlg_1_ZahusLinie"), [&](QWidget* d) {
    auto* dialog = static_cast<TBrenzo_Dlg_1_ZahusLinie*>(d);
    velt::list_grid::SetFocusedRow(dialog->CG_Linie, 0);
    dialog->FE_PolomerZahus->SetValue(4);
    dialog->BB_OK->click();
    openAfterRefusal = dialog->isVisible();
    dialog->BB_Storno->click();
  });
  panel->BB_Editovat->click();
  EXPECT_TRUE(openAfterRefusal);
  ASSERT_EQ(answers.Texts.size(), 1u);
  EXPECT_EQ(answers.Texts[0], "Zahuštění linie ve stejné poloze je již zadáno!\rOpravte zadání!");
  EXPECT_EQ(w.Line(1)->Index1, 2);
  EXPECT_EQ(w.Line(1)->Polomer, 2.5);
  EXPECT_EQ(w.Doc()->VzorZahusLinie->Polomer, 4);
}

TEST(BrenzoDensificationPages, ClearingTheDensificationKeepsItDrawnInItsOwnMode) {
  Window w;
  w.Take(TerrainDocument());
  w.Form->ModeButtons[kModeDesktop]->click();
  QApplication::processEvents();
  struct Case {
    QWidget* Page;
    TLayer_BrenzoItems* Layer;
    TDrawFlags* Switch;
  };
  for (const Case& c :
       {Case{w.Form->findChild<TSubForm_NastaveniZahusUzlu*>(), w.Form->LayerZahusUzlu,
             &w.Form->LayerZahusUzlu->Settings->KreslitZahusteni},
        Case{w.Form->findChild<TSubForm_NastaveniZahusLinie*>(), w.Form->LayerZahusLinie,
             &w.Form->LayerZahusLinie->Settings->KreslitZahusteni}}) {
    ASSERT_NE(c.Page, nullptr);
    SCOPED_TRACE(c.Page->objectName().toStdString());
    EXPECT_EQ(c.Page->findChildren<QCheckBox*>().size(), 4);
    EXPECT_EQ(c.Page->findChildren<QPushButton*>().size(), 4);
    w.Doc()->SetModified(false);
    c.Page->findChild<QCheckBox*>(QStringLiteral("CB_Zahusteni"))->click();
    EXPECT_EQ(*c.Switch, (TDrawFlags{false, true}));
    EXPECT_TRUE(w.Doc()->GetModified());
    EXPECT_FALSE(c.Layer->IsDrawn(*c.Switch));
    c.Layer->SetActive(true);
    EXPECT_TRUE(c.Layer->IsDrawn(*c.Switch));
    c.Layer->SetActive(false);
  }
}

}  // namespace
