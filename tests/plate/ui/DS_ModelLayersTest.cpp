#include "DS_ModelLayers.h"

#include "DS_Color.h"
#include "DS_Data.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_Options.h"
#include "DS_Settings.h"
#include "DS_Units.h"
#include "FClasses.h"
#include "GraphicsTestUtil.h"
#include "KVMessage.h"
#include "PlateTestModel.h"
#include "VGLWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace velt;
using namespace velt::plate;

// Writes down the primitives drawn, with the pen colour, style and the size of each.
struct Primitive {
  std::string what;
  TColor pen;
  TPenStyle style;
  double size;
};
class RecordingWorld : public TWorld {
 public:
  using TWorld::TWorld;
  void Circle(std::uint8_t Flags, const TWorldPt& C, const TWorldCoord& R, bool Hit) override {
    Drawn.push_back({(Flags & dfBrush) ? "disc" : "circle", GetPenColor(), GetPenStyle(), R.World});
    TWorld::Circle(Flags, C, R, Hit);
  }
  void Rectangle(std::uint8_t Flags, const TWorldRect& R, bool Hit) override {
    Drawn.push_back({"square", GetPenColor(), GetPenStyle(), R.World.X2 - R.World.X1});
    TWorld::Rectangle(Flags, R, Hit);
  }
  void Line(std::uint8_t Flags, const TWorldPt& A, const TWorldPt& B, bool Hit) override {
    const TXYPt a = ResolveWorldPt(A), b = ResolveWorldPt(B);
    Drawn.push_back({a.X == b.X ? "line|" : "line-", GetPenColor(), GetPenStyle(), std::hypot(b.X - a.X, b.Y - a.Y)});
    TWorld::Line(Flags, A, B, Hit);
  }
  void Text(const TWorldPt& P, const std::string& S, bool Hit) override {
    Drawn.push_back({"text " + S, GetTextColor(), psSolid, 0});
    TextAt.push_back(ResolveWorldPt(P));
    TWorld::Text(P, S, Hit);
  }
  std::vector<Primitive> Drawn;
  std::vector<TXYPt> TextAt;
};

TPreprocessorDrawFlags AllFlags() {
  TPreprocessorDrawFlags f{};
  f.fill(1);
  return f;
}

TEST(PlateModelLayers, ASupportedDensifiedSelectedHighlightedNodeDrawsItsPartsInOrder) {
  InitPlateUnits();
  TDSData model;
  PlateBuilder b{model};
  TDSStycnik* n = b.Node(7, {0, 0});
  for (auto& s : n->Supports) s.SupportKind = 1;
  n->Densify = true;
  n->DensifyReach = 0.8;
  n->Selected = true;
  n->Marked = true;
  const TColorSettings colors(1);
  TakeDrawingColors(colors);
  const TPreprocessorDrawFlags flags = AllFlags();
  const TModelDrawing d{&model, 1, &colors, &flags};

  test::ImageWorldOf<RecordingWorld> iw(400, 400, 96, 96, 0);
  RecordingWorld& w = *iw.world;
  w.SetMapping(TXYPt{0, 0}, 10, 1, 0);  // 10 mm of paper a metre
  ASSERT_NEAR(w.GetScale(), 10, 1e-9);
  DrawNode(w, d, *n);

  const TColor sel = static_cast<TColor>(colors.Color(TColorSettings::EditSelection));
  const TColor mark = static_cast<TColor>(colors.Color(TColorSettings::MarkBase));
  const std::vector<std::string> order{"disc", "text 7", "square", "line|", "line-", "circle", "square"};
  ASSERT_EQ(w.Drawn.size(), order.size());
  for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(w.Drawn[i].what, order[i]) << i;
  // Sizes in metres at 1:100: disc 1 mm, support square 2.5 mm, crosses 5 mm, the densification
  // reach in metres, the highlight square 3 mm.
  EXPECT_NEAR(w.Drawn[0].size, 0.1, 1e-9);
  EXPECT_NEAR(w.Drawn[2].size, 0.25, 1e-9);
  EXPECT_NEAR(w.Drawn[3].size, 0.5, 1e-9);
  EXPECT_NEAR(w.Drawn[4].size, 0.5, 1e-9);
  EXPECT_NEAR(w.Drawn[5].size, 0.8, 1e-9);
  EXPECT_EQ(w.Drawn[5].style, psDot);
  EXPECT_NEAR(w.Drawn[6].size, 0.3, 1e-9);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(w.Drawn[i].pen, sel) << i;
  EXPECT_EQ(w.Drawn[6].pen, mark);

  // While the mouse is held only the disc and the number are drawn; without a view nothing.
  w.Drawn.clear();
  w.BeginSimplified();
  DrawNode(w, d, *n);
  w.EndSimplified();
  EXPECT_EQ(w.Drawn.size(), 2u);
  w.Drawn.clear();
  DrawNode(w, TModelDrawing{&model, 1, &colors, nullptr}, *n);
  DrawNode(w, TModelDrawing{&model, 0, &colors, &flags}, *n);
  EXPECT_TRUE(w.Drawn.empty());
}

TEST(PlateModelLayers, AStraightLineWritesItsNumberAtItsMiddleAndAZeroReachDrawsTwoParallels) {
  InitPlateUnits();
  TDSData model;
  PlateBuilder b{model};
  TDSLinie* l = b.Line(4, b.Node(1, {0, 0}), b.Node(2, {6, 0}));
  l->Densify = true;
  l->DensifyReach = 0;
  const TColorSettings colors(0);
  TakeDrawingColors(colors);
  TPreprocessorDrawFlags flags = AllFlags();
  flags[dfLinie_Pocatek] = 0;
  const TModelDrawing d{&model, 1, &colors, &flags};
  test::ImageWorldOf<RecordingWorld> iw(400, 400, 96, 96, 1);  // for output: no halo
  RecordingWorld& w = *iw.world;
  w.SetMapping(TXYPt{0, 0}, 10, 1, 0);
  DrawLine(w, d, *l);
  // The segment, its number, then the two dotted parallels 0.8 mm (8 cm at 1:100) beside it.
  ASSERT_EQ(w.Drawn.size(), 4u);
  EXPECT_EQ(w.Drawn[0].what, "line-");
  EXPECT_NEAR(w.Drawn[0].size, 6, 1e-9);
  EXPECT_EQ(w.Drawn[1].what, "text 4");
  ASSERT_EQ(w.TextAt.size(), 1u);
  EXPECT_NEAR(w.TextAt[0].X, 3, 1e-9);
  EXPECT_NEAR(w.TextAt[0].Y, 0, 1e-9);
  EXPECT_EQ(w.Drawn[2].style, psDot);
  EXPECT_EQ(w.Drawn[3].style, psDot);
  EXPECT_NEAR(w.Drawn[2].size, 6, 1e-9);
}

TEST(PlateModelLayers, LineNumbersNeverReadUpsideDown) {
  struct Case {
    double direction, angle;
  };
  for (const Case c : {Case{180, 0}, Case{-90, 90}, Case{0, 0}, Case{135, 135}, Case{-45, 135}, Case{136, -44},
                       Case{270, 90}})
    EXPECT_DOUBLE_EQ(LineNumberAngle(c.direction), c.angle) << c.direction;
}

TEST(PlateModelLayers, AChainOfLinesIsPickedAndDroppedWholeAndACircleAloneIsClosed) {
  InitPlateUnits();
  TDSData model;
  PlateBuilder b{model};
  b.Square(1, 0, 0, 10);  // lines 0..3, each inner node joins two lines
  TDSStycnik* far = b.Node(9, {20, 0});
  b.Line(5, static_cast<TDSStycnik*>(model.Nodes->GetItem(1)), far);  // node 2 now joins three
  auto* circle = b.Line(6, nullptr, nullptr, kLineCircle);
  circle->Centre = {30, 30};
  circle->Radius = 2;

  std::vector<std::int32_t> picked;
  bool closed = false;
  ChainPick(model, 2, picked, closed);  // line 3 from node 3 to node 4
  // From node 3 (two lines) to line 2, stopping at node 2 (three lines); from node 4 on to lines
  // 4 and 1, and again at node 2.
  std::vector<std::int32_t> sorted = picked;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::int32_t>{0, 1, 2, 3}));
  EXPECT_TRUE(closed);
  ChainPick(model, 0, picked, closed);
  EXPECT_TRUE(picked.empty());
  EXPECT_FALSE(closed);

  // The branch alone is open; a circle alone is closed.
  ChainPick(model, 4, picked, closed);
  EXPECT_EQ(picked, (std::vector<std::int32_t>{4}));
  EXPECT_FALSE(closed);
  picked.clear();
  ChainPick(model, 5, picked, closed);
  EXPECT_TRUE(closed);
}

TEST(PlateModelLayers, TheSchemaGetsTheFourModelLayersAndSelectionsMarkTablesAndRefuseUnknownOperations) {
  InitPlateUnits();
  TDSData model;
  PlateBuilder b{model};
  b.Node(1, {0, 0});
  const TColorSettings colors(0);
  const TPreprocessorDrawFlags flags = AllFlags();
  TCustomGDESchema schema;
  std::vector<std::pair<int, bool>> rows;
  std::vector<std::pair<int, int>> picked;
  CreateModelLayers(schema, TModelLayerHost{
                                [&](TWorld*) { return TModelDrawing{&model, 1, &colors, &flags}; },
                                [&](TDSItemKind K, std::int32_t, bool S) { rows.emplace_back(K, S); },
                                [&](TDSItemKind K, std::int32_t I) { picked.emplace_back(K, I); },
                            });
  ASSERT_EQ(schema.Layers().Count(), 4);
  const char* names[] = {"Makroprvky", "Otvory", "Linie", "Stycniky"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(schema.Layers().GetLayer(i)->Name(), names[i]);
  TCustomGDESchemaLayer* nodes = schema.Layers().GetLayer(kLayerStycniky);
  EXPECT_EQ(nodes->GetItemCount(), 1);
  EXPECT_EQ(schema.Layers().GetLayer(kLayerLinie)->Link(), kLayerStycniky);
  EXPECT_EQ(schema.Layers().GetLayer(kLayerMakroprvky)->Link(), kLayerLinie);

  SelectionTables() = 0;
  nodes->ItemSelect(0, saInvert);
  EXPECT_TRUE(static_cast<TDSBase*>(model.Nodes->GetItem(0))->Selected);
  EXPECT_EQ(rows, (std::vector<std::pair<int, bool>>{{dkNode, true}}));
  EXPECT_EQ(SelectionTables(), 1u);
  nodes->ItemSelect(0, saSelect);  // no change: no table call
  EXPECT_EQ(rows.size(), 1u);
  EXPECT_THROW(nodes->ItemSelect(0, static_cast<TSelectAction>(7)), EVeltException);
  // Edit, delete and the pick of an assignment's pattern; openings have no assignment.
  ASSERT_EQ(nodes->UserModes().Count(), 3);
  EXPECT_EQ(schema.Layers().GetLayer(kLayerOtvory)->UserModes().Count(), 2);
  nodes->UserModes().Items(2)->ModeMouseClick(nullptr, 0, Qt::LeftButton, {}, {0, 0});
  EXPECT_EQ(picked, (std::vector<std::pair<int, int>>{{dkNode, 0}}));
}

}  // namespace
