// The dimension layer on a canvas with an administrator and a view: frames around editable texts
// only on the screen, texts as points of their item, the in-place edit opened by a click on a
// text, confirmed by Enter or a click elsewhere, abandoned by Esc, a right click or a storno
// control, and a bad value that keeps the edit open and swallows the click that tried to confirm.

#include "BsCommon.h"
#include "GDEDimLayer.h"
#include "GDETestModel.h"

#include <QPushButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

namespace velt {
namespace {

// A program layer with one item whose dimensions are horizontal dimensions between given points.
class DimLayer : public TGDEDimensionLayer {
  VELT_POLY_ITEM(DimLayer)
 public:
  using TGDEDimensionLayer::TGDEDimensionLayer;

  struct Dim {
    TXYPt a, b;
    double value;
    bool shown = true, editable = true;
  };
  std::vector<Dim> dims;
  std::vector<int> drawn;  // indexes in the order DrawItemDimension was asked for them
  std::vector<std::tuple<int, int, double>> set;
  std::vector<std::pair<int, int>> begun, ended;
  std::vector<QWidget*> storno;
  TFloatRangeAttr* range = nullptr;

  std::int32_t GetDimensionCount(std::int32_t) override { return static_cast<std::int32_t>(dims.size()); }
  bool IsDimensionShown(std::int32_t, std::int32_t I) override { return dims[std::size_t(I)].shown; }
  bool IsDimensionEditable(std::int32_t, std::int32_t I) override { return dims[std::size_t(I)].editable; }
  void DrawItemDimension(std::int32_t, std::int32_t I) override {
    drawn.push_back(I);
    TDimensionGeometry g;
    Dimension()->DrawHorizontal(dims[std::size_t(I)].a, dims[std::size_t(I)].b, "", 1, 0, false, g);
  }
  double GetDimensionValue(std::int32_t, std::int32_t I) override { return dims[std::size_t(I)].value; }
  void SetDimensionValue(std::int32_t Item, std::int32_t I, double V) override { set.emplace_back(Item, I, V); }
  TFloatRangeAttr* GetDimensionRange(std::int32_t, std::int32_t) override { return range; }
  void DimensionEditBegin(std::int32_t Item, std::int32_t I) override { begun.emplace_back(Item, I); }
  void DimensionEditEnd(std::int32_t Item, std::int32_t I) override { ended.emplace_back(Item, I); }
  void RegisterStornoControls(const std::function<void(std::initializer_list<QWidget*>)>& Add) override {
    for (QWidget* w : storno) Add({w});
  }
  // As most program layers do: a dimension of the layer's own, drawn in ItemDraw before the
  // layer's step.
  bool ownFirst = false;
  void ItemDraw(TWorld* World, std::int32_t Item, const TXYRect& UpdateRect) override {
    if (ownFirst) {
      TDimensionGeometry g;
      Dimension()->DrawHorizontal(TXYPt{20, 60}, TXYPt{120, 60}, "7", 1, 0, false, g);
    }
    TGDEDimensionLayer::ItemDraw(World, Item, UpdateRect);
  }
};

// A world that counts the texts written on it.
class TextWorld : public TWorld {
 public:
  using TWorld::TWorld;
  int texts = 0;
  void Text(const TWorldPt& P, const std::string& T, bool Hit) override {
    ++texts;
    TWorld::Text(P, T, Hit);
  }
};

// A world that records the frames drawn around texts.
class FrameWorld : public TWorld {
 public:
  using TWorld::TWorld;
  int frames = 0;
  void Polygon(std::uint8_t Flags, const TXYPtRelList& Points, bool Hit) override {
    if (GetPenStyle() == psDot && Flags == dfPen) ++frames;
    TWorld::Polygon(Flags, Points, Hit);
  }
};

// One item with its dimensions in a 200 x 150 view at one world unit a pixel, y downward.
struct Canvas {
  test::Model model;  // only for its world mapping
  TGDEAdmin admin;
  test::ClientView view{admin};
  DimLayer* layer = nullptr;
  QPushButton outside{"outside"};

  explicit Canvas(std::vector<DimLayer::Dim> Dims, std::vector<QWidget*> Storno = {}) {
    layer = static_cast<DimLayer*>(model.schema.Layers().AddLayer(DimLayer::StaticClass()));
    layer->dims = std::move(Dims);
    layer->storno = std::move(Storno);
    layer->SetAttributes(layer->Attributes() | laMouseButton);
    layer->OnGetItemCount = [](TCustomGDESchemaLayer*, std::int32_t& N) { N = 1; };
    admin.SetGDESchema(&model.schema);
    admin.SetActiveClient(&view.client);
    view.client.ReinitializeWorld(view.view.GetWorld());
    outside.show();
  }
  ~Canvas() { admin.SetGDESchema(nullptr); }
  TWorld* World() { return view.view.GetWorld(); }
  // Where the text of dimension I stands, measured as the layer does.
  TXYPt TextCentre(int I) {
    layer->Dimension()->SetWorld(World());
    layer->DrawItemDimension(0, I);
    return layer->Dimension()->Geometry.TextCentre;
  }
  // The view drawn: the text's ink and the start of the dimension's line as the drawing leaves them
  // (with one dimension, its).
  std::pair<TXYRect, TXYPt> DrawnTextAndLine() {
    view.client.DrawLayers(World(), TXYRect{-1e4, -1e4, 1e4, 1e4}, true, false);
    const TDimensionGeometry& g = layer->Dimension()->Geometry;
    return {NormalizeXYRect(World()->ResolveWorldRect(g.TextRect)), World()->ResolveWorldPt(g.LineStart)};
  }
  bool Open() const { return layer->EditItem() >= 0 && !layer->EditPanel()->isHidden(); }
  void PressOn(QWidget* W, Qt::MouseButton B = Qt::LeftButton) { QTest::mousePress(W, B, {}, QPoint(3, 3)); }
};

TEST(GDEDimensionLayer, WithDefaultHooksItIsAPlainLayer) {
  Canvas c({});
  TGDEDimensionLayer& L = *c.layer;
  int downs = 0, clicks = 0;
  L.OnItemContainsPt = [](TCustomGDESchemaLayer*, TWorld*, std::int32_t, TXYPt P, bool& R) { R = P.X < 10; };
  L.OnItemMouseDown = [&](TCustomGDESchemaLayer*, TSchemaControl*, std::int32_t, TMouseButton, TShiftState, TXYPt,
                          bool&) { ++downs; };
  L.OnItemMouseClick = [&](TCustomGDESchemaLayer*, TSchemaControl*, std::int32_t, TMouseButton, TShiftState, TXYPt,
                           bool&) { ++clicks; };
  EXPECT_TRUE(L.ItemContainsPt(c.World(), 0, TXYPt{5, 5}));
  EXPECT_FALSE(L.ItemContainsPt(c.World(), 0, TXYPt{50, 5}));
  EXPECT_TRUE(L.ItemMouseClick(&c.view.view, 0, Qt::LeftButton, {}, TXYPt{5, 5}));
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(c.Open());
  EXPECT_EQ(L.EditItem(), -1);
  EXPECT_EQ(L.FrameColor, 0xC0C0C0);
  EXPECT_EQ(L.StornoCount(), 0);
  // A mouse-down step that stops the click opens nothing either.
  L.OnItemMouseDown = [](TCustomGDESchemaLayer*, TSchemaControl*, std::int32_t, TMouseButton, TShiftState, TXYPt,
                         bool& Continue) { Continue = false; };
  EXPECT_FALSE(L.ItemMouseClick(&c.view.view, 0, Qt::LeftButton, {}, TXYPt{5, 5}));
}

TEST(GDEDimensionLayer, FramesOnlyAroundEditableTextsOnTheScreen) {
  struct Case {
    bool mouseButton, editable, shown;
    int tag, frames;
  };
  const Case cases[] = {{true, true, true, 0, 1},  {false, true, true, 0, 0}, {true, false, true, 0, 0},
                        {true, true, false, 0, 0}, {true, true, true, 1, 0},  {true, true, true, 3, 0}};
  for (const Case& k : cases) {
    Canvas c({{{20, 100}, {120, 100}, 5, k.shown, k.editable}});
    if (!k.mouseButton) c.layer->SetAttributes(c.layer->Attributes() & ~laMouseButton);
    QImage image(50, 50, QImage::Format_RGB32);
    TCanvas canvas(&image);
    FrameWorld w(&canvas, nullptr, TDeviceParams{k.tag, 96, 96});
    c.layer->drawn.clear();
    c.layer->ItemDraw(&w, 0, TXYRect{});
    EXPECT_EQ(w.frames, k.frames) << k.mouseButton << k.editable << k.shown << k.tag;
    // A dimension not shown is not even measured.
    EXPECT_EQ(c.layer->drawn.empty(), !k.shown);
  }
}

TEST(GDEDimensionLayer, APrintWorldIsLeftBehindWithItsDrawing) {
  Canvas c({{{20, 100}, {120, 100}, 5}});
  c.layer->ownFirst = true;
  const std::int32_t layer = c.model.schema.Layers().Count() - 1;
  QImage screenImage(200, 150, QImage::Format_RGB32), printImage(200, 150, QImage::Format_RGB32);
  TCanvas screenCanvas(&screenImage), printCanvas(&printImage);
  TextWorld screen(&screenCanvas, nullptr, TDeviceParams{0, 96, 96});
  // Drawn through the schema, as a view or a print draws: every dimension of the item, the one
  // drawn before the layer's step too, goes into the world being drawn.
  c.model.schema.ItemDraw(&screen, layer, 0, TXYRect{});
  EXPECT_EQ(screen.texts, 2);
  for (int tag : {1, 3}) {
    {
      TextWorld print(&printCanvas, nullptr, TDeviceParams{tag, 300, 300});
      screen.texts = 0;
      c.model.schema.ItemDraw(&print, layer, 0, TXYRect{});
      EXPECT_EQ(print.texts, 2) << tag;
      EXPECT_EQ(screen.texts, 0) << tag;
    }
    // The print world is gone; the dimensions are measured and drawn on the screen again.
    EXPECT_EQ(c.layer->Dimension()->World(), &screen) << tag;
    c.model.schema.ItemDraw(&screen, layer, 0, TXYRect{});
    EXPECT_EQ(screen.texts, 2) << tag;
  }
}

// A dimension a program layer draws in its ItemDraw goes out a row (20 px here) while its text, or
// with Line its line too, would run over a box placed before it; what it then covers is placed,
// and it is drawn at that row with no extra rows left behind.
TEST(GDEDimensionLayer, AProgramLayersOwnDimensionGoesOutUntilItsTextAndLineAreClear) {
  Canvas c({});
  TGDEDimension& d = *c.layer->Dimension();
  d.Attr.Distance = TUnitsValue{20, unWorld};
  TWorld* w = c.World();
  const auto draw = [&] {
    TDimensionGeometry g;
    d.DrawHorizontal(TXYPt{20, 100}, TXYPt{120, 100}, "", 1, 0, false, g);
  };
  std::vector<TXYRect> placed;
  EXPECT_EQ(c.layer->ClearPlace(w, placed, draw, true).Rows, 0);
  ASSERT_EQ(placed.size(), 2u);  // its text and its line
  const TXYRect text = placed[0], line = placed[1];
  ASSERT_LT(line.Y2 - line.Y1, 10);
  const double lineAt = (line.Y1 + line.Y2) / 2;
  // A box on the line's start, left of the text in the middle: only the line runs over it.
  const TXYRect onTheLine{line.X1, line.Y1, line.X1 + 5, line.Y2};
  ASSERT_LT(onTheLine.X2, text.X1);
  for (const auto& [boxes, withLine, row] : {std::tuple{std::vector<TXYRect>{onTheLine}, false, 0.0},
                                             {std::vector<TXYRect>{onTheLine}, true, 1.0},
                                             {std::vector<TXYRect>{text}, false, 1.0},
                                             {std::vector<TXYRect>{}, true, 0.0}}) {
    placed = boxes;
    EXPECT_EQ(c.layer->ClearPlace(w, placed, draw, withLine).Rows, row) << withLine;
    EXPECT_EQ(placed.size(), boxes.size() + (withLine ? 2 : 1));
    EXPECT_EQ(d.ExtraRows, 0);
  }
  placed = {onTheLine};
  c.layer->DrawClearOf(w, placed, draw, true);
  EXPECT_EQ(d.ExtraRows, 0);
  const TXYPt drawn = w->ResolveWorldPt(d.Geometry.LineStart);
  EXPECT_NEAR(std::fabs(drawn.Y - lineAt), 20, 1e-9);
}

// A dimension's text that a line crosses in the drawing moves along its line or beside it to the
// nearest place no line crosses or passes closer than the clearance of two texts (0.5 mm), its row
// and line kept: a line of a layer drawn after it, or, with no filled box under the text, of one
// drawn before; a filled box covers what was drawn before it. Its own line never moves it.
TEST(GDEDimensionLayer, ATextCrossedByALineMovesAlongItsLineAndTheLineStays) {
  struct Case {
    const char* name;
    bool later, before, filled;
    bool moves;
  };
  for (const Case& k : {Case{"no line", false, false, false, false}, Case{"a later layer's", true, false, false, true},
                        Case{"a later layer's, filled", true, false, true, true},
                        Case{"an earlier layer's", false, true, false, true},
                        Case{"an earlier layer's, filled", false, true, true, false}}) {
    SCOPED_TRACE(k.name);
    Canvas c({{{20, 100}, {120, 100}, 5}});
    c.layer->Dimension()->Attr.ColorTextBgr = k.filled ? clBlack : clNone;
    TWorld* w = c.World();
    const auto drawn = [&] { return c.DrawnTextAndLine(); };
    TCustomGDESchemaLayer* later = c.model.schema.Layers().AddLayer();
    bool on = false;
    TXYPt top{}, bottom{};
    later->OnGetItemCount = [&](TCustomGDESchemaLayer*, std::int32_t& N) { N = on && k.later ? 1 : 0; };
    later->OnGetItemRect = [&](TCustomGDESchemaLayer*, TWorld*, std::int32_t, TXYRect& R) {
      R = MakeXYRect(top, bottom);
    };
    later->OnItemDraw = [&](TCustomGDESchemaLayer*, TWorld* W, std::int32_t, const TXYRect&) {
      W->LineXY(dfPen, top, bottom, false);
    };
    const auto [alone, lineAlone] = drawn();
    // A vertical line through the middle of the text where it stood.
    const double x = (alone.X1 + alone.X2) / 2;
    top = TXYPt{x, alone.Y1 - 20}, bottom = TXYPt{x, alone.Y2 + 20};
    if (k.before) c.model.AddLine(top, bottom);
    on = true;
    const auto [ink, line] = drawn();
    EXPECT_NEAR(line.X, lineAlone.X, 1e-9);
    EXPECT_NEAR(line.Y, lineAlone.Y, 1e-9);
    const double dx = (ink.X1 + ink.X2) / 2 - x, dy = (ink.Y1 + ink.Y2) / 2 - (alone.Y1 + alone.Y2) / 2;
    if (!k.moves) {
      EXPECT_NEAR(std::hypot(dx, dy), 0, 1e-9);
      continue;
    }
    // Off the line by the clearance and a pixel beyond its ends, and moved no further than to the
    // nearest such place along its line, half a millimetre on at most; still between the line's
    // ends.
    const double half = (alone.X2 - alone.X1) / 2, reach = w->MMToWorld(0.5 + w->GetPixelSizeMM());
    EXPECT_GE(std::fabs(dx), half + reach - 1e-9);
    EXPECT_LE(std::hypot(dx, dy), half + reach + w->MMToWorld(0.5) + 1e-9);
    EXPECT_GE(ink.X1, 20 - 1e-9);
    EXPECT_LE(ink.X2, 120 + 1e-9);
  }
}

// A text wider than its line, a later layer's line through it and through every place beside
// it: it stands wholly past an end of its line (its line kept), and where a later layer will write
// a text there (gathered before the drawing), past the other end.
TEST(GDEDimensionLayer, ATextItsShortLineCannotClearStandsPastAnEndClearOfALaterLayersText) {
  TXYRect first{};
  for (const bool laterText : {false, true}) {
    SCOPED_TRACE(laterText ? "a later text" : "no later text");
    // (The view shows x from about 34 to 106: room for the text past either end.)
    Canvas c({{{66, 100}, {74, 100}, 5}});
    TWorld* w = c.World();
    const auto drawn = [&] { return c.DrawnTextAndLine(); };
    TCustomGDESchemaLayer* later = c.model.schema.Layers().AddLayer();
    bool on = false;
    TXYPt top{}, bottom{};
    // (Its item spans the view, so that the view is not fitted to the dimension alone.)
    later->OnGetItemCount = [&](TCustomGDESchemaLayer*, std::int32_t& N) { N = 1; };
    later->OnGetItemRect = [&](TCustomGDESchemaLayer*, TWorld*, std::int32_t, TXYRect& R) {
      R = TXYRect{0, 0, 200, 150};
    };
    later->OnItemDraw = [&](TCustomGDESchemaLayer*, TWorld* W, std::int32_t, const TXYRect&) {
      if (!on) return;
      W->LineXY(dfPen, top, bottom, false);
      if (laterText) W->RegisterTextRect(first);
    };
    const auto [alone, lineAlone] = drawn();
    ASSERT_GT(alone.X2 - alone.X1, 8);
    const double x = (alone.X1 + alone.X2) / 2;
    top = TXYPt{x, alone.Y1 - 60}, bottom = TXYPt{x, alone.Y2 + 60};
    on = true;
    const auto [ink, line] = drawn();
    EXPECT_NEAR(line.X, lineAlone.X, 1e-9);
    EXPECT_NEAR(line.Y, lineAlone.Y, 1e-9);
    EXPECT_TRUE(ink.X2 < 66 || ink.X1 > 74) << ink.X1 << " " << ink.X2;
    if (!laterText) {
      first = ink;
      continue;
    }
    EXPECT_FALSE(w->RunsIntoText(ink, {first})) << ink.X1 << " " << first.X1;
    EXPECT_TRUE((ink.X1 > 74) != (first.X1 > 74));
  }
}

// Two dimensions drawn at one place, and a third apart that is not editable: the second's text
// moves out one row (the dimensions' distance, 20 px at this mapping) so that both read, and each
// text is a point of its item, opening its own edit, where it is drawn.
TEST(GDEDimensionLayer, TextsOverEachOtherMoveApartAndArePointsOfTheirItemWhereDrawn) {
  Canvas c({{{20, 100}, {120, 100}, 5}, {{20, 100}, {120, 100}, 6}, {{20, 40}, {120, 40}, 7, true, false}});
  c.layer->Dimension()->Attr.Distance = TUnitsValue{20, unWorld};
  EXPECT_EQ(c.layer->DimensionPlaces(c.World(), 0), (std::vector<TDimensionPlace>{{0}, {1}, {0}}));
  c.layer->DrawDimensions(c.World(), 0);
  auto placed = [&](int I, double Rows) {
    c.layer->Dimension()->ExtraRows = Rows;
    const TXYPt t = c.TextCentre(I);
    const TDimensionGeometry g = c.layer->Dimension()->Geometry;
    c.layer->Dimension()->ExtraRows = 0;
    return std::pair{t, g};
  };
  const auto [t0, g0] = placed(0, 0);
  const auto [t1, g1] = placed(1, 1);
  EXPECT_NEAR(t0.X, t1.X, 1e-9);
  EXPECT_GT(std::fabs(t1.Y - t0.Y), std::fabs(c.World()->ResolveWorldRect(g0.TextRect).Y2 -
                                              c.World()->ResolveWorldRect(g0.TextRect).Y1));
  EXPECT_TRUE(c.layer->ItemContainsPt(c.World(), 0, t0));
  EXPECT_TRUE(c.layer->ItemContainsPt(c.World(), 0, t1));
  EXPECT_FALSE(c.layer->ItemContainsPt(c.World(), 0, c.TextCentre(2)));
  EXPECT_FALSE(c.layer->ItemContainsPt(c.World(), 0, TXYPt{70, 60}));
  EXPECT_TRUE(c.layer->Dimension()->Draw);
  EXPECT_EQ(c.layer->Dimension()->ExtraRows, 0);

  EXPECT_FALSE(c.layer->StartDimensionEdit(&c.view.view, 0, t1, Qt::LeftButton));
  EXPECT_EQ(c.layer->EditIndex(), 1);
  c.layer->CloseDimensionEdit(&c.view.view);
  EXPECT_FALSE(c.layer->StartDimensionEdit(&c.view.view, 0, t0, Qt::LeftButton));
  EXPECT_EQ(c.layer->EditIndex(), 0);
}

TEST(GDEDimensionLayer, ClickOpensTheEditEnterConfirmsOnlyAChange) {
  Canvas c({{{20, 100}, {120, 100}, 2.26}});
  const TXYPt t = c.TextCentre(0);
  // A right click on the text opens nothing.
  c.view.Click(t, Qt::RightButton);
  EXPECT_FALSE(c.Open());

  c.view.Click(t);
  ASSERT_TRUE(c.Open());
  EXPECT_EQ(c.layer->EditItem(), 0);
  EXPECT_EQ(c.layer->EditIndex(), 0);
  EXPECT_EQ(c.layer->begun, (std::vector<std::pair<int, int>>{{0, 0}}));
  EXPECT_NE(c.layer->HookHandle(), 0);
  // The value in the dimension format (one decimal), read back as the start value.
  EXPECT_EQ(c.layer->Edit()->text().trimmed(), "2.3");
  EXPECT_DOUBLE_EQ(c.layer->EditStartValue(), 2.3);
  // The panel is centred on the text.
  const TPoint px = c.World()->WorldToPixel(t);
  const QPoint centre = c.layer->EditPanel()->geometry().center();
  const QPoint expected = c.view.Viewer()->mapTo(&c.view.view, QPoint(px.X, px.Y));
  EXPECT_LE(std::abs(centre.x() - expected.x()), 1);
  EXPECT_LE(std::abs(centre.y() - expected.y()), 1);

  QTest::keyClick(c.layer->Edit(), Qt::Key_Return);
  EXPECT_FALSE(c.Open());
  EXPECT_TRUE(c.layer->set.empty());
  EXPECT_EQ(c.layer->ended, (std::vector<std::pair<int, int>>{{0, 0}}));
  EXPECT_EQ(c.layer->HookHandle(), 0);

  c.view.Click(t);
  ASSERT_TRUE(c.Open());
  c.layer->Edit()->setText("4.5");
  QTest::keyClick(c.layer->Edit(), Qt::Key_Enter);
  EXPECT_EQ(c.layer->set, (std::vector<std::tuple<int, int, double>>{{0, 0, 4.5}}));
  EXPECT_FALSE(c.Open());

  // Esc abandons a change.
  c.view.Click(t);
  c.layer->Edit()->setText("7");
  QTest::keyClick(c.layer->Edit(), Qt::Key_Escape);
  EXPECT_FALSE(c.Open());
  EXPECT_EQ(c.layer->set.size(), 1u);
  EXPECT_EQ(c.layer->EditItem(), -1);
  EXPECT_EQ(c.layer->EditIndex(), -1);
}

TEST(GDEDimensionLayer, BadValueKeepsTheEditAndSwallowsTheClick) {
  Canvas c({{{20, 100}, {120, 100}, 2}});
  TFloatRangeAttr range;
  range.SetMax(10);
  c.layer->range = &range;
  const TXYPt t = c.TextCentre(0);
  c.view.Click(t);
  ASSERT_TRUE(c.Open());
  c.layer->Edit()->setText("20");
  QTest::keyClick(c.layer->Edit(), Qt::Key_Return);
  EXPECT_TRUE(c.Open());
  EXPECT_TRUE(c.layer->set.empty());
  EXPECT_TRUE(c.layer->Edit()->hasSelectedText());
  // The refused value gives way to the value in use, as in a field.
  EXPECT_EQ(c.layer->Edit()->Value(), 2);

  // A press in the view with a refused value typed again tries to confirm, fails, and never
  // reaches the view.
  int presses = 0;
  c.layer->OnItemMouseDown = [&](TCustomGDESchemaLayer*, TSchemaControl*, std::int32_t, TMouseButton, TShiftState,
                                 TXYPt, bool&) { ++presses; };
  c.layer->Edit()->setText("20");
  c.view.Move(TXYPt{20, 20});
  c.view.Send(QEvent::MouseButtonPress, TXYPt{20, 20}, Qt::LeftButton);
  EXPECT_TRUE(c.Open());
  EXPECT_EQ(presses, 0);

  // A good value confirmed by a press in the view; the press goes on.
  c.layer->Edit()->setText("3");
  c.view.Send(QEvent::MouseButtonPress, TXYPt{20, 20}, Qt::LeftButton);
  c.view.Send(QEvent::MouseButtonRelease, TXYPt{20, 20}, Qt::LeftButton);
  EXPECT_FALSE(c.Open());
  EXPECT_EQ(c.layer->set, (std::vector<std::tuple<int, int, double>>{{0, 0, 3}}));

  // Outside the views a press abandons the edit, a right press anywhere too.
  for (const Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton}) {
    c.view.Click(t);
    ASSERT_TRUE(c.Open());
    c.layer->Edit()->setText("5");
    c.PressOn(b == Qt::LeftButton ? static_cast<QWidget*>(&c.outside) : c.view.Viewer(), b);
    EXPECT_FALSE(c.Open()) << b;
    EXPECT_EQ(c.layer->set.size(), 1u);
  }
}

TEST(GDEDimensionLayer, StornoControlsAbandonOtherClicksConfirm) {
  QPushButton cancel("cancel");
  cancel.show();
  Canvas c({{{20, 100}, {120, 100}, 2}}, {&cancel});
  const TXYPt t = c.TextCentre(0);
  c.view.Click(t);
  ASSERT_TRUE(c.Open());
  EXPECT_EQ(c.layer->StornoCount(), 1);
  c.layer->Edit()->setText("8");
  c.PressOn(&cancel);
  EXPECT_FALSE(c.Open());
  EXPECT_TRUE(c.layer->set.empty());

  // With storno controls, a click on any other control confirms.
  c.view.Click(t);
  c.layer->Edit()->setText("8");
  c.PressOn(&c.outside);
  EXPECT_FALSE(c.Open());
  EXPECT_EQ(c.layer->set, (std::vector<std::tuple<int, int, double>>{{0, 0, 8}}));
  EXPECT_EQ(c.layer->StornoCount(), 1);  // registered once

  EXPECT_THROW(c.layer->AddStornoControls({nullptr}), EAssertionFailed);
}

TEST(GDEDimensionLayer, PanelStaysInsideTheView) {
  // Texts at the left and right edges and at the top and bottom of the 200 x 150 view.
  struct Case {
    TXYPt a, b;
    bool right, bottom;
  };
  const Case cases[] = {{{-60, 100}, {0, 100}, false, false}, {{200, 100}, {260, 100}, true, false},
                        {{40, -40}, {140, -40}, false, false}, {{40, 160}, {140, 160}, false, true}};
  for (const Case& k : cases) {
    Canvas c({{k.a, k.b, 1}});
    // The model's own mapping, one world unit a pixel: a fit would count the dimension's text,
    // which must stand at the view's edge here.
    c.model.schema.OnInitializeWorld(&c.model.schema, c.World());
    ASSERT_FALSE(c.layer->StartDimensionEdit(&c.view.view, 0, c.TextCentre(0), Qt::LeftButton));
    const QRect r = c.layer->EditPanel()->geometry();
    const int W = c.view.view.width(), H = c.view.view.height();
    EXPECT_EQ(r.width(), c.layer->Edit()->width() + 2);
    if (k.a.X < 0) {
      EXPECT_EQ(r.left(), 0);
    }
    if (k.right) {
      EXPECT_EQ(r.left() + r.width(), W);
    }
    if (k.a.Y < 0) {
      EXPECT_EQ(r.top(), 0);
    }
    if (k.bottom) {
      EXPECT_EQ(r.top() + r.height(), H);
    }
    EXPECT_EQ(c.layer->EditPanel()->parentWidget(), &c.view.view);
  }
}

}  // namespace
}  // namespace velt
