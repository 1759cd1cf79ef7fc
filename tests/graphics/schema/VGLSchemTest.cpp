#include "VGLSchem.h"

#include "GraphicsTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

using namespace velt;
using ImageWorld = velt::test::DrawImage;  // a world that really paints

namespace {

// Layers of filled rectangles, given in world units; one pixel is one unit (see PixelMapping).
struct TestLayer {
  TLayerAttributes Attrs;
  std::vector<TXYRect> Items;
  std::int32_t Throws = -1;  // the item whose drawing fails
};

class TestSchema : public TCustomSchema {
 public:
  std::vector<TestLayer> Layers;
  std::vector<std::string> Log;
  int Draws = 0;

  std::int32_t GetLayerCount() override { return static_cast<std::int32_t>(Layers.size()); }
  TLayerAttributes GetLayerAttributes(std::int32_t L) override { return Layers[L].Attrs; }
  std::int32_t GetItemCount(std::int32_t L) override { return static_cast<std::int32_t>(Layers[L].Items.size()); }
  TXYRect GetItemRect(TWorld*, std::int32_t L, std::int32_t I) override { return Layers[L].Items[I]; }
  bool ItemContainsPt(TWorld*, std::int32_t L, std::int32_t I, TXYPt P) override {
    const TXYRect& R = Layers[L].Items[I];
    return P.X >= R.X1 && P.X <= R.X2 && P.Y >= R.Y1 && P.Y <= R.Y2;
  }
  void ItemDraw(TWorld* W, std::int32_t L, std::int32_t I, const TXYRect&) override {
    // (A drawing first runs its items with nothing inked to gather their lines.)
    if (W->Mode() == 0) ++Draws;
    if (I == Layers[L].Throws) throw std::runtime_error("broken item");
    W->SetBrushColor(L == 0 ? clBlue : clRed);
    W->RectangleXY(dfBrush, Layers[L].Items[I], true);
  }
  void ItemMouseEnter(TSchemaControl*, std::int32_t L, std::int32_t I) override {
    Log.push_back("enter " + std::to_string(L) + "." + std::to_string(I));
  }
  void ItemMouseLeave(TSchemaControl*, std::int32_t L, std::int32_t I) override {
    Log.push_back("leave " + std::to_string(L) + "." + std::to_string(I));
  }
  void Notify(TSchemaNotify Kind, TSchemaControl*) override { Log.push_back("notify " + std::to_string(Kind)); }
};

constexpr TLayerAttributes kRect = laVisible | laPrintable | laObjects | laMouseButton | laMouseMove;

// Layer 0: one item; layer 1: two overlapping items over it.
void TwoLayers(TestSchema& S) {
  S.Layers = {{kRect, {{10, 10, 50, 50}}}, {kRect, {{20, 20, 60, 60}, {30, 30, 70, 70}}}};
}

class RecordingEdit : public TSchemaEditInterface {
 public:
  std::vector<TXYRect> Invalidated;
  std::vector<std::int32_t> Xored;
  void InvalidateRect(const TXYRect& R) override { Invalidated.push_back(R); }
  void XorItem(std::int32_t, std::int32_t I, const TXYRect&) override { Xored.push_back(I); }
};

class TestView : public TSchemaControl {
 public:
  TestView() : image(100, 80) { image.PixelMapping(); }
  TWorld* GetWorld() override { return image.world.get(); }
  TSchemaEditInterface* GetEditInterface() override { return &edit; }
  void InitializeView() override { ++initialized; }
  ImageWorld image;
  RecordingEdit edit;
  int initialized = 0;
};

bool Near(const TXYRect& A, const TXYRect& B, double Tol) {
  return std::abs(A.X1 - B.X1) <= Tol && std::abs(A.Y1 - B.Y1) <= Tol && std::abs(A.X2 - B.X2) <= Tol &&
         std::abs(A.Y2 - B.Y2) <= Tol;
}

}  // namespace

TEST(Schema, HigherLayerThenHigherIndexWinsHit) {
  TestSchema S;
  TwoLayers(S);
  TestView V;
  const struct {
    TXYPt Pt;
    bool Hit;
    std::int32_t Layer, Item;
  } cases[] = {{{35, 35}, true, 1, 1}, {{25, 25}, true, 1, 0}, {{15, 15}, true, 0, 0}, {{5, 5}, false, -1, -1}};
  for (const auto& c : cases) {
    std::int32_t L = -1, I = -1;
    EXPECT_EQ(S.ItemAtPt(V.GetWorld(), laVisible | laMouseButton, c.Pt, L, I), c.Hit) << c.Pt;
    if (c.Hit) {
      EXPECT_EQ((std::pair{L, I}), (std::pair{c.Layer, c.Item})) << c.Pt;
    }
  }
  // A layer without the required attribute takes no part.
  S.Layers[1].Attrs &= ~laMouseButton;
  std::int32_t L = -1, I = -1;
  ASSERT_TRUE(S.ItemAtPt(V.GetWorld(), laVisible | laMouseButton, TXYPt{35, 35}, L, I));
  EXPECT_EQ(L, 0);
}

TEST(Schema, MovingBetweenItemsLeavesOnceThenEntersOnce) {
  TestSchema S;
  TwoLayers(S);
  TestView V;
  V.SetSchema(&S);
  S.Log.clear();
  S.DispatchMouseMove(&V, {}, TXYPt{15, 15});
  S.DispatchMouseMove(&V, {}, TXYPt{16, 16});  // same item: nothing
  S.DispatchMouseMove(&V, {}, TXYPt{25, 25});
  S.DispatchMouseMove(&V, {}, TXYPt{90, 70});  // off every item
  EXPECT_EQ(S.Log, (std::vector<std::string>{"enter 0.0", "leave 0.0", "enter 1.0", "leave 1.0"}));
  EXPECT_EQ(S.HotLayer(), -1);
}

TEST(Schema, ItemStageCanStopTheSchemaStage) {
  TestSchema S;
  TwoLayers(S);
  TestView V;
  V.SetSchema(&S);
  int itemDowns = 0, schemaDowns = 0;
  S.OnItemMouseDown = [&](TAbstractSchema*, TSchemaControl*, std::int32_t, std::int32_t, TMouseButton, TShiftState,
                          TXYPt, bool& Continue) {
    ++itemDowns;
    Continue = false;
  };
  S.OnSchemaMouseDown = [&](TAbstractSchema*, TSchemaControl*, TMouseButton, TShiftState, TXYPt, bool&) {
    ++schemaDowns;
  };
  EXPECT_FALSE(S.DispatchMouseDown(&V, Qt::LeftButton, {}, TXYPt{35, 35}));
  EXPECT_TRUE(S.DispatchMouseDown(&V, Qt::LeftButton, {}, TXYPt{90, 70}));
  EXPECT_EQ(itemDowns, 1);
  EXPECT_EQ(schemaDowns, 1);
  // Without sdEvents no handler fires and input continues.
  S.DispatchFlags = sdItems;
  EXPECT_TRUE(S.DispatchMouseDown(&V, Qt::LeftButton, {}, TXYPt{35, 35}));
  EXPECT_EQ(itemDowns, 1);
}

TEST(Schema, ThrowingItemLeavesTheRestDrawn) {
  TestSchema S;
  TwoLayers(S);
  S.Layers[0].Items.push_back({80, 5, 95, 15});
  S.Layers[0].Throws = 0;
  ImageWorld W(100, 80);
  W.PixelMapping();
  S.DrawLayers(W.world.get(), W.world->GetWorldRect(), true, false);
  const QImage Img = W.Snapshot();
  EXPECT_TRUE(velt::test::IsWhite(Img, 15, 15));                   // the broken item
  EXPECT_EQ(QColor(Img.pixel(88, 10)), QColor(Qt::blue));         // the next item of its layer
  EXPECT_EQ(QColor(Img.pixel(65, 65)), QColor(Qt::red));          // the later layer
  // The rectangle of a throwing item is measured as empty, not as a failure.
  S.Layers[1].Attrs |= laAutoGetRect;
  S.Layers[1].Throws = 1;
  EXPECT_TRUE(XYRectIsEmpty(S.GetItemRectIn(W.world.get(), 1, 1)));
  EXPECT_TRUE(Near(S.GetItemRectIn(W.world.get(), 1, 0), TXYRect{20, 20, 60, 60}, 1));
}

// Layer 0 writes a value at (40, 40) where it is clear (ClearTextPlace) and keeps the place; a
// layer after it, and the value's own layer after the value, may stroke a line through it.
class LabelSchema : public TCustomSchema {
 public:
  bool LaterLayerLine = false, OwnLaterLine = false;
  TXYPt Placed{};

  std::int32_t GetLayerCount() override { return 2; }
  TLayerAttributes GetLayerAttributes(std::int32_t) override { return kLayer; }
  std::int32_t GetItemCount(std::int32_t) override { return 1; }
  TXYRect GetItemRect(TWorld*, std::int32_t, std::int32_t) override { return TXYRect{0, 0, 100, 80}; }
  bool ItemContainsPt(TWorld*, std::int32_t, std::int32_t, TXYPt) override { return false; }
  void ItemDraw(TWorld* W, std::int32_t L, std::int32_t, const TXYRect&) override {
    W->SetPenColor(clBlack);
    if (L == 0) {
      W->SetTextFont(MakeTextFont("Arial", 1, 0, UnitsValue(unMM, 2.5), UnitsValue(unWorld, 0), clBlack));
      W->SetTextAngle(0);
      W->SetTextAlign(TTextAlign{1, 2});
      const TXYPt at = W->ClearTextPlace(kAt, "10.00");
      if (W->Mode() == 0) Placed = at;
      W->TextOutXY(at, "10.00", true);
      if (OwnLaterLine) W->LineXY(dfPen, TXYPt{kAt.X, 0}, TXYPt{kAt.X, 80}, true);
    } else if (LaterLayerLine) {
      // A thin outline with a corner in the value: its sides meeting there are one line through it.
      const double top = kAt.Y - 14, foot = kAt.Y + 14;
      const TXYPt outline[] = {{kAt.X - 2, top}, {kAt.X - 2, kAt.Y}, {kAt.X - 2, foot}, {kAt.X - 1, foot}, {kAt.X - 1, top}};
      W->PolygonPts(dfPen, outline, true);
    }
  }
  static constexpr TLayerAttributes kLayer = laVisible | laPrintable;
  static constexpr TXYPt kAt{40, 40};
};

// A value keeps clear of the lines the layers after its own stroke, as of those drawn before it:
// the drawing gathers every layer's lines first, nothing inked. Its own layer's later lines (a
// dimension's extension lines) and the quick figures of a drag are not asked.
TEST(Schema, AValueKeepsClearOfTheLinesOfTheLayersAfterIt) {
  ImageWorld W(100, 80);
  W.PixelMapping();
  TWorld& world = *W.world;
  LabelSchema S;
  S.DrawLayers(&world, world.GetWorldRect(), true, false);
  EXPECT_EQ(S.Placed, LabelSchema::kAt);  // nothing in its way
  S.LaterLayerLine = true;
  S.DrawLayers(&world, world.GetWorldRect(), true, false);
  const double line = world.TextHeight("10.00");
  EXPECT_NEAR(S.Placed.X, LabelSchema::kAt.X, 1e-9);
  EXPECT_NEAR(std::fabs(S.Placed.Y - LabelSchema::kAt.Y), line, 1e-9) << "moved a line off its place";
  EXPECT_FALSE(world.TextRegisterOpen());
  EXPECT_EQ(world.Mode(), 0);
  // The gathering inked nothing: where the value stood before it was moved, only the outline.
  ImageWorld fresh(100, 80);
  fresh.PixelMapping();
  S.DrawLayers(fresh.world.get(), fresh.world->GetWorldRect(), true, false);
  const QImage img = fresh.Snapshot();
  for (int x = 0; x < img.width(); ++x)
    if (x < LabelSchema::kAt.X - 3 || x > LabelSchema::kAt.X)
      EXPECT_TRUE(velt::test::IsWhite(img, x, static_cast<int>(LabelSchema::kAt.Y))) << x;
  world.BeginSimplified();
  S.DrawLayers(&world, world.GetWorldRect(), true, false);
  EXPECT_EQ(S.Placed, LabelSchema::kAt);
  world.EndSimplified();
  S.LaterLayerLine = false;
  S.OwnLaterLine = true;
  S.DrawLayers(&world, world.GetWorldRect(), true, false);
  EXPECT_EQ(S.Placed, LabelSchema::kAt);
}

TEST(Schema, DrawingOnlyTouchesItemsCrossingTheUpdateRect) {
  TestSchema S;
  TwoLayers(S);
  ImageWorld W(100, 80);
  W.PixelMapping();
  S.DrawLayers(W.world.get(), TXYRect{62, 62, 75, 75}, true, false);
  EXPECT_EQ(S.Draws, 1);  // only item 1.1 reaches past 62
  S.Draws = 0;
  S.DrawLayers(W.world.get(), W.world->GetWorldRect(), false, false);
  EXPECT_EQ(S.Draws, 0);
}

TEST(Schema, XorLayerNeverEntersTheBufferOrThePendingRect) {
  TestSchema S;
  TwoLayers(S);
  S.Layers[1].Attrs |= laXOR;
  TestView V;
  V.SetSchema(&S);
  S.DrawLayers(V.GetWorld(), V.GetWorld()->GetWorldRect(), true, false);
  EXPECT_EQ(S.Draws, 1);
  S.Draws = 0;
  S.DrawLayers(V.GetWorld(), V.GetWorld()->GetWorldRect(), false, true);
  EXPECT_EQ(S.Draws, 2);
  S.InvalidateItem(1, 0);
  EXPECT_TRUE(XYRectIsEmpty(S.PendingRect()));
  S.DrawItem(1, 1);
  S.RedrawItem(1, 1);
  EXPECT_EQ(V.edit.Xored, (std::vector<std::int32_t>{1, 1}));
  EXPECT_TRUE(V.edit.Invalidated.empty());
  // A normal item is widened by one pixel and flushed by Update, once.
  S.InvalidateItem(0, 0);
  S.Update();
  S.Update();
  ASSERT_EQ(V.edit.Invalidated.size(), 1u);
  EXPECT_TRUE(Near(V.edit.Invalidated[0], TXYRect{9, 9, 51, 51}, 1e-9));
}

// A window follows its drawing by this count: an update that repaints nothing (nothing was
// invalidated, or only an item of a XOR layer) is no change of the drawing.
TEST(Schema, OnlyAnUpdateThatRepaintsCountsAsAChangeOfTheDrawing) {
  TestSchema S;
  TwoLayers(S);
  S.Layers[1].Attrs |= laXOR;
  TestView V;
  V.SetSchema(&S);
  const std::uint64_t before = S.DrawingChanges();
  S.Update();
  S.InvalidateItem(1, 0);
  S.Update();
  EXPECT_EQ(S.DrawingChanges(), before);
  S.InvalidateItem(0, 0);
  S.Update();
  S.Update();
  EXPECT_EQ(S.DrawingChanges(), before + 1);
  S.InvalidateAll();
  S.Update();
  EXPECT_EQ(S.DrawingChanges(), before + 2);
}

TEST(Schema, PrintLayersSkipsLayersThatAreNotPrintable) {
  TestSchema S;
  TwoLayers(S);
  S.Layers[1].Attrs &= ~laPrintable;
  ImageWorld Printer(100, 80, 254, 254, 1);
  Printer.PixelMapping();
  S.PrintLayers(Printer.world.get(), Printer.world->GetWorldRect(), true, false);
  EXPECT_EQ(S.Draws, 1);
  EXPECT_TRUE(XYRectIsEmpty(S.GetItemRectIn(Printer.world.get(), 1, 0)));
  EXPECT_TRUE(Near(S.GetLayersRect(Printer.world.get(), 0, 0), TXYRect{10, 10, 50, 50}, 0));
  ImageWorld Screen(100, 80);
  Screen.PixelMapping();
  EXPECT_TRUE(Near(S.GetLayersRect(Screen.world.get(), 0, 0), TXYRect{10, 10, 70, 70}, 0));
  TestSchema Empty;
  EXPECT_TRUE(XYRectIsEmpty(Empty.GetLayersRect(Screen.world.get(), 0, 0)));
  Empty.Refresh();  // no view: nothing happens
}

TEST(Schema, BindingToASecondViewUnbindsTheFirst) {
  TestSchema S;
  TestView A, B;
  A.SetSchema(&S);
  EXPECT_EQ(A.initialized, 1);
  B.SetSchema(&S);
  EXPECT_EQ(A.Schema(), nullptr);
  EXPECT_EQ(B.Schema(), &S);
  EXPECT_EQ(S.View(), &B);
  EXPECT_EQ(S.Log, (std::vector<std::string>{"notify 0", "notify 1", "notify 0"}));
  {
    TestSchema Gone;
    A.SetSchema(&Gone);
  }
  EXPECT_EQ(A.Schema(), nullptr);  // a schema that goes unbinds its view
}

TEST(Schema, WorldMappingFitsThePictureIntoTheView) {
  TestSchema S;
  S.Layers = {{kDefaultLayerAttributes, {{0, 0, 40, 20}}}};
  ImageWorld W(100, 80);
  W.PixelMapping();
  S.InitializeWorldMapping(W.world.get(), 0, 0);
  // Wider than tall: the width fills the device, the picture is centred.
  const TRect P = W.world->WorldRectToPixels(TXYRect{0, 0, 40, 20});
  EXPECT_LE(std::abs(std::abs(P.Right - P.Left) - 99), 2);
  EXPECT_LE(std::abs((P.Top + P.Bottom) / 2 - 40), 1);
  EXPECT_DOUBLE_EQ(S.GetReferenceScale(W.world.get()), W.world->GetScale());
}
