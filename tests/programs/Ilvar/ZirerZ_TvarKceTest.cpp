// The structure-shape input: the panel's buttons and table, the point dialog's insertion, edit and
// stepping, deleting points, and the layer's items, dimension and hit test.
#include "GraphicsTestUtil.h"
#include "IlvarFormHost.h"
#include "RCEdits.h"
#include "RCGrid.h"
#include "ZirerZ_Dlg_1_TvarKce.h"

#include <QCheckBox>
#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace velt;
using namespace velt::test;
using ilvartest::FormHost;

namespace {

using Shape = std::vector<std::pair<double, double>>;

TEST(ZirerTvarKcePanel, ButtonsFollowTheFocusedRowAndTheOriginIsFixed) {
  FormHost host;
  TSubForm_Zirer_TvarKce* panel = host.ShapeFrame();
  ASSERT_EQ(panel->CG_GeometrieKce->Rows().Count(), 2);
  panel->FocusRow(0);
  EXPECT_FALSE(panel->BB_Editovat->isEnabled());
  EXPECT_FALSE(panel->BB_Odstranit->isEnabled());
  panel->FocusRow(1);
  EXPECT_TRUE(panel->BB_Editovat->isEnabled());
  EXPECT_FALSE(panel->BB_Odstranit->isEnabled());
  // Focusing a row makes its point the only current one.
  EXPECT_EQ(TvarKceState(host.d.doc.GetTvarKce(), 1) & kTvarKceAktualni, 0);
  EXPECT_NE(TvarKceState(host.d.doc.GetTvarKce(), 2) & kTvarKceAktualni, 0);

  MessageLog log;
  panel->FocusRow(0);
  panel->BB_EditovatClick();
  EXPECT_EQ(log.Texts, std::vector<std::string>{"Souřadnice počátku konstrukce nelze měnit."});
}

TEST(ZirerTvarKcePanel, TheEndRowsCannotBeSelected) {
  FormHost host;
  host.SetShape({{0, 0}, {2, 0.5}, {5, 0}});
  TSubForm_Zirer_TvarKce* panel = host.ShapeFrame();
  TRows& rows = panel->CG_GeometrieKce->Rows();
  for (int r : {0, 1, 2}) rows.SetLSelected(r, true);
  EXPECT_FALSE(rows.LSelected(0));
  EXPECT_TRUE(rows.LSelected(1));
  EXPECT_FALSE(rows.LSelected(2));
  const TQLRadaBodu& row = host.d.doc.GetTvarKce();
  EXPECT_EQ(TvarKceState(row, 1) & kTvarKceVybrany, 0);
  EXPECT_NE(TvarKceState(row, 2) & kTvarKceVybrany, 0);
  rows.SetLSelected(1, false);
  EXPECT_EQ(TvarKceState(row, 2) & kTvarKceVybrany, 0);
}

TEST(ZirerTvarKceDialog, NewPointsAreInsertedByDepthAndAnExistingPointIsRefused) {
  FormHost host;
  TSubForm_Zirer_TvarKce* panel = host.ShapeFrame();
  TZirerZ_Dlg_1TvarKce dialog(panel);
  dialog.Init(1, 0.0, 0.0, 0);
  EXPECT_FALSE(dialog.BB_OK->isVisibleTo(&dialog));
  EXPECT_TRUE(dialog.BB_Pridej->isVisibleTo(&dialog));
  dialog.FE_Y->SetValue(2.5);
  dialog.FE_X->SetValue(-0.4);
  dialog.BB_PridejClick();
  EXPECT_EQ(host.Shape(), (Shape{{0, 0}, {2.5, -0.4}, {5, 0}}));
  EXPECT_EQ(panel->CG_GeometrieKce->Rows().Count(), 3);
  EXPECT_EQ(panel->FocusedRow(), 1);

  MessageLog log;
  dialog.BB_PridejClick();  // the same point again
  ASSERT_EQ(log.Texts.size(), 1u);
  EXPECT_EQ(log.Texts[0], "Zadaný bod již existuje.\rZadání nebylo provedeno.");
  EXPECT_EQ(panel->CG_GeometrieKce->Rows().Count(), 3);
  EXPECT_EQ(host.Shape().size(), 3u);
  // The dialog stays open with its values for the next point.
  EXPECT_DOUBLE_EQ(dialog.FE_Y->Value(), 2.5);
}

TEST(ZirerTvarKceDialog, AHorizontalStructureIsRefusedOnlyWithTwoPoints) {
  FormHost host;
  TSubForm_Zirer_TvarKce* panel = host.ShapeFrame();
  {
    MessageLog log;
    TZirerZ_Dlg_1TvarKce dialog(panel);
    dialog.Init(2, 0.0, 0.0, 2);
    dialog.FE_Y->SetValue(0.0);
    EXPECT_FALSE(dialog.ApplyEdit());
    EXPECT_EQ(log.Texts, std::vector<std::string>{"Nelze zadat vodorovnou konstrukci."});
    EXPECT_EQ(host.Shape(), (Shape{{0, 0}, {5, 0}}));
  }
  host.SetShape({{0, 0}, {2, 0.5}, {5, 0}});
  panel->SetDocument(&host.d.doc);
  MessageLog log;
  TZirerZ_Dlg_1TvarKce dialog(panel);
  dialog.Init(2, 0.0, 0.0, 3);
  dialog.FE_Y->SetValue(0.0);
  dialog.ApplyEdit();
  // Three points: the row's own checks decide, not the two-point rule.
  ASSERT_FALSE(log.Texts.empty());
  EXPECT_NE(log.Texts[0], "Nelze zadat vodorovnou konstrukci.");
}

TEST(ZirerTvarKceDialog, EditingTheFootChangesTheStructureLengthOfEveryStage) {
  FormHost host;
  TSubForm_Zirer_TvarKce* panel = host.ShapeFrame();
  TZirerZ_Dlg_1TvarKce dialog(panel);
  dialog.Init(2, 0.0, 0.0, 2);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Editace bodu"));
  EXPECT_TRUE(dialog.BB_OK_Predchozi->isEnabled() == false);  // the previous point is the fixed origin
  EXPECT_FALSE(dialog.BB_OK_Dalsi->isEnabled());
  dialog.FE_Y->SetValue(6.0);
  dialog.FE_X->SetValue(0.3);
  // "OK +" on the last point applies the edit and stays there.
  dialog.BB_OK_Dalsi->setEnabled(true);
  dialog.BB_OK_DalsiClick();
  EXPECT_EQ(host.Shape(), (Shape{{0, 0}, {6, 0.3}}));
  EXPECT_EQ(dialog.Index, 2);
  EXPECT_DOUBLE_EQ(host.d.stage().GetKonstrukce().H, 6.0);
  if (const char* dir = std::getenv("VELT_SCREENSHOT_DIR")) {
    dialog.grab().save(QString(dir) + "/ilvar_tvar_dialog.png");
    panel->grab().save(QString(dir) + "/ilvar_tvar_panel.png");
  }
  EXPECT_NE(TvarKceState(host.d.doc.GetTvarKce(), 2) & kTvarKceAktualni, 0);
}

TEST(ZirerTvarKceDialog, OkPlusStepsThroughThePoints) {
  FormHost host;
  host.SetShape({{0, 0}, {1, 0}, {2, 0}, {5, 0}});
  TSubForm_Zirer_TvarKce* panel = host.ShapeFrame();
  TZirerZ_Dlg_1TvarKce dialog(panel);
  dialog.Init(2, 0.0, 0.0, 2);
  dialog.FE_X->SetValue(0.25);
  dialog.BB_OK_DalsiClick();
  EXPECT_EQ(dialog.Index, 3);
  EXPECT_EQ(panel->FocusedRow(), 2);
  EXPECT_DOUBLE_EQ(dialog.FE_Y->Value(), 2.0);
  dialog.BB_OK_PredchoziClick();  // nothing changed: no edit, only the step back
  EXPECT_EQ(dialog.Index, 2);
  EXPECT_EQ(host.Shape(), (Shape{{0, 0}, {1, 0.25}, {2, 0}, {5, 0}}));
  EXPECT_FALSE(dialog.BB_OK_Predchozi->isEnabled());
}

TEST(ZirerTvarKcePanel, DeletingSelectedInnerPointsKeepsTheEnds) {
  FormHost host;
  host.SetShape({{0, 0}, {1, 0.1}, {2, 0.2}, {3, 0.3}, {5, 0}});
  TSubForm_Zirer_TvarKce* panel = host.ShapeFrame();
  TRows& rows = panel->CG_GeometrieKce->Rows();
  rows.SetLSelected(1, true);
  rows.SetLSelected(3, true);
  {
    MessageLog log;
    log.Answer = [](const TMessageRequest&) { return mrNo; };
    panel->BB_OdstranitClick();
    EXPECT_EQ(log.Texts, std::vector<std::string>{"Chcete odstranit všechny vybrané vrcholy (aktuální počet: 2 z 5)"});
    EXPECT_EQ(host.Shape().size(), 5u);
    // Refusing gives the points their selection back.
    EXPECT_EQ(TvarKceState(host.d.doc.GetTvarKce(), 2) & (kTvarKceVybrany | kTvarKceMazany), kTvarKceVybrany);
  }
  MessageLog log;
  log.Answer = [](const TMessageRequest&) { return mrYes; };
  panel->BB_OdstranitClick();
  EXPECT_EQ(host.Shape(), (Shape{{0, 0}, {2, 0.2}, {5, 0}}));
  EXPECT_EQ(rows.Count(), 3);
}

TEST(ZirerTvarKcePanel, SingleDeleteAsksWithTheCoordinatesAndRefusesTheEnds) {
  FormHost host;
  host.SetShape({{0, 0}, {2, 0.5}, {5, 0}});
  TSubForm_Zirer_TvarKce* panel = host.ShapeFrame();
  MessageLog log;
  panel->FocusRow(2);
  panel->BB_OdstranitClick();
  EXPECT_EQ(log.Texts.back(), "První a poslední bod nelze vypustit.");
  panel->FocusRow(1);
  log.Answer = [](const TMessageRequest&) { return mrYes; };
  panel->BB_OdstranitClick();
  ASSERT_EQ(log.Texts.size(), 2u);
  EXPECT_EQ(log.Texts[1].rfind("Chcete vypustit bod:\rX: ", 0), 0u);
  EXPECT_EQ(host.Shape(), (Shape{{0, 0}, {5, 0}}));
}

// A world that keeps the texts it writes.
class TextWorld : public TWorld {
 public:
  using TWorld::TWorld;
  void Text(const TWorldPt& P, const std::string& S, bool Hit) override {
    texts.push_back(S);
    TWorld::Text(P, S, Hit);
  }
  std::vector<std::string> texts;
};

TEST(ZirerTvarKceLayer, ItemsDimensionAndHitTest) {
  FormHost host;
  EXPECT_EQ(host.Tvar->GetItemCount(), 3);
  ImageWorldOf<TextWorld> canvas(400, 400);
  canvas.PixelMapping();  // 1 mm of paper is 10 world units
  host.Tvar->ItemDraw(canvas.world.get(), 2, TXYRect{});
  bool five = false;
  for (const std::string& t : canvas.world->texts) {
    char* end = nullptr;
    const double v = std::strtod(t.c_str(), &end);
    five = five || (!t.empty() && *end == '\0' && std::fabs(v - 5.0) < 1e-9);
  }
  EXPECT_TRUE(five) << "the overall dimension reads 5.0";
  // Point 2 lies at (X 0, z 5).
  EXPECT_TRUE(host.Tvar->ItemContainsPt(canvas.world.get(), 2, TXYPt{0, 5 + 20}));
  EXPECT_FALSE(host.Tvar->ItemContainsPt(canvas.world.get(), 2, TXYPt{0, 5 + 40}));
}

// The view is fitted to what the items' extents hold: labels and the overall dimension must count
// as paper around the model point, the same at every zoom and whatever font the item drawn before
// left in the world, or every fit would chase the scale of the one before.
TEST(ZirerTvarKceLayer, ThePointsExtentIsPaperAroundTheModelPointAtEveryZoom) {
  FormHost host;
  struct Item {
    TXYPt World, Paper;
  };
  auto extent = [&](double Scale) {
    ImageWorld canvas(400, 400, 96, 96);
    canvas.world->SetMapping(TXYPt{0, 2.5}, Scale, 1, 0);
    // A font a world unit high, as a model drawing before might leave it.
    TTextFont font = canvas.world->GetTextFont();
    font.Height = TUnitsValue{1, unWorld};
    canvas.world->SetTextFont(font);
    canvas.world->FixedSizes = true;
    canvas.world->BeginExtent();
    host.Tvar->ItemDraw(canvas.world.get(), 2, TXYRect{});
    const std::unique_ptr<TXYExtent> e = canvas.world->EndExtent();
    std::vector<Item> items;
    for (std::int32_t i = 0; i < e->GetCount(); ++i) {
      TXYExtentItem it;
      e->GetItem(i, it);
      items.push_back({it.World, it.Paper});
    }
    return items;
  };
  const std::vector<Item> close = extent(20), far = extent(0.5);
  ASSERT_EQ(close.size(), far.size());
  double left = 0, right = 0;
  for (std::size_t i = 0; i < close.size(); ++i) {
    EXPECT_EQ(close[i].World, far[i].World) << i;
    EXPECT_NEAR(close[i].Paper.X, far[i].Paper.X, 1e-9) << i;
    EXPECT_NEAR(close[i].Paper.Y, far[i].Paper.Y, 1e-9) << i;
    // Every part stands at the foot (X 0, z 5) or on the dimension line down to it.
    EXPECT_EQ(close[i].World.X, 0) << i;
    left = std::min(left, close[i].Paper.X);
    right = std::max(right, close[i].Paper.X);
  }
  // The label reaches right of the point, the overall dimension left of the face.
  EXPECT_GT(right, 5);
  EXPECT_LT(left, -2);
}

}  // namespace

namespace {

// A world that keeps its lines and texts with their colours.
class ColourWorld : public TWorld {
 public:
  using TWorld::TWorld;
  void Line(std::uint8_t Flags, const TWorldPt& A, const TWorldPt& B, bool Hit) override {
    lineColours.push_back(GetPenColor());
    TWorld::Line(Flags, A, B, Hit);
  }
  void Text(const TWorldPt& P, const std::string& S, bool Hit) override {
    texts.push_back(S);
    TWorld::Text(P, S, Hit);
  }
  std::vector<TColor> lineColours;
  std::vector<std::string> texts;
};

TEST(ZirerTvarKceLayer, AnInactiveLayerDrawsInTheInactiveColourAndThePageSwitchesNumbersOn) {
  FormHost host;
  TLayer_Zirer_TvarKce& layer = *host.Tvar;
  layer.SetActive(false);
  KreslitZadani = false;
  auto draw = [&](std::int32_t Item) {
    ImageWorldOf<ColourWorld> canvas(400, 400);
    canvas.PixelMapping();
    layer.ItemDraw(canvas.world.get(), Item, TXYRect{});
    return std::make_pair(canvas.world->lineColours, canvas.world->texts);
  };
  for (std::int32_t item : {0, 1, 2})
    for (TColor c : draw(item).first) EXPECT_EQ(c, ColorSleepZadavani) << "item " << item;
  // Numbers are off by default, so point 2 writes no "2".
  auto texts = draw(2).second;
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "2"), 0);

  TSubForm_NastaveniZirer_TvarKce page;
  page.Setup(&layer, &host.d.doc);
  host.d.doc.SetModified(false);
  page.CB_CislaBodu->click();
  EXPECT_EQ(layer.Settings->KreslitCislaBodu, (TDrawFlags{true, false}));
  EXPECT_TRUE(host.d.doc.GetModified());
  texts = draw(2).second;
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "2"), 1);
  // The active layer draws the face in the structure colour.
  layer.SetActive(true);
  for (TColor c : draw(0).first) EXPECT_EQ(c, layer.Settings->BarvaKonstrukce);
}

}  // namespace

namespace {

// Typed into a field as the user types: the old text selected and replaced, then Enter.
void TypeInto(TFloatEdit* Edit, const QString& Text) {
  Edit->setFocus();
  Edit->selectAll();
  QTest::keyClick(Edit, Qt::Key_Delete);
  if (!Text.isEmpty()) QTest::keyClicks(Edit, Text);
}

}  // namespace

// Values no wall has are refused with the range message and leave the shape as it was; the
// dialog (and with it the program) goes on for the next value.
TEST(ZirerTvarKceDialog, ValuesNoWallHasAreRefusedAndTheShapeStays) {
  FormHost host;
  TSubForm_Zirer_TvarKce* panel = host.ShapeFrame();
  TZirerZ_Dlg_1TvarKce dialog(panel);
  dialog.Init(1, 0.0, 0.0, 0);
  dialog.show();
  const Shape before = host.Shape();
  for (TFloatEdit* field : {dialog.FE_Y, dialog.FE_X}) {
    for (const QString& text : {QStringLiteral("1e90"), QStringLiteral("-1e90"), QStringLiteral("100001"), QString()}) {
      MessageLog log;
      TypeInto(dialog.FE_Y, QStringLiteral("2"));
      TypeInto(dialog.FE_X, QStringLiteral("0,5"));
      TypeInto(field, text);
      QTest::mouseClick(dialog.BB_Pridej, Qt::LeftButton);
      EXPECT_EQ(log.Texts.size(), 1u) << text.toStdString();
      EXPECT_EQ(host.Shape(), before) << text.toStdString();
    }
  }
  // At the bound the value is taken.
  TypeInto(dialog.FE_Y, QStringLiteral("100000"));
  TypeInto(dialog.FE_X, QStringLiteral("0"));
  QTest::mouseClick(dialog.BB_Pridej, Qt::LeftButton);
  EXPECT_EQ(host.Shape().size(), before.size() + 1);
}
