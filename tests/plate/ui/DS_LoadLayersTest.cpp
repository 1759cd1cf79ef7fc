// The load layers: their counts follow the current load case in input mode only; a node load
// draws only its non-zero components (the 4 mm square with its value for Fz alone); a line load
// its outline at 1 mm; the colours of highlighted and selected loads; the hit tests of the free
// loads at their paper tolerances; the checks of the node and macro-element load clicks.
#include "DS_LoadLayers.h"

#include "DS_Admin.h"
#include "DS_Color.h"
#include "DS_Data.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_Options.h"
#include "DS_Settings.h"
#include "DS_Units.h"
#include "DS_ZatStav.h"
#include "GraphicsTestUtil.h"
#include "KVMessage.h"
#include "PlateTestModel.h"
#include "VGLFill.h"
#include "VGLWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using namespace velt;
using namespace velt::plate;

struct Primitive {
  std::string what;
  TColor pen;
  double size;
};
class RecordingWorld : public TWorld {
 public:
  using TWorld::TWorld;
  void Rectangle(std::uint8_t Flags, const TWorldRect& R, bool Hit) override {
    Drawn.push_back({"square", GetPenColor(), R.World.X2 - R.World.X1});
    TWorld::Rectangle(Flags, R, Hit);
  }
  void Line(std::uint8_t Flags, const TWorldPt& A, const TWorldPt& B, bool Hit) override {
    const TXYPt a = ResolveWorldPt(A), b = ResolveWorldPt(B);
    Drawn.push_back({a.X == b.X ? "line|" : "line-", GetPenColor(), std::hypot(b.X - a.X, b.Y - a.Y)});
    TWorld::Line(Flags, A, B, Hit);
  }
  void Polyline(std::uint8_t Flags, const TXYPtRelList& Points, bool Hit) override {
    Drawn.push_back({"polyline", GetPenColor(), double(Points.GetCount())});
    for (const TWorldPt& p : Points.Items()) Vertices.push_back(ResolveWorldPt(p));
    TWorld::Polyline(Flags, Points, Hit);
  }
  // A hatch: its pattern angles in degrees, in the pen colour.
  void FillPolygonWithHoles(std::uint8_t Flags, TFill& Fill, const TXYPtRelList& Outer,
                            std::span<const TXYPtRelList* const> Holes, bool Hit) override {
    for (std::int32_t i = 0; i < Fill.Count(); ++i)
      Drawn.push_back({"hatch", GetPenColor(), std::round(Fill.GetPattern(i)->Angle * 180 / std::numbers::pi)});
    TWorld::FillPolygonWithHoles(Flags, Fill, Outer, Holes, Hit);
  }
  void Text(const TWorldPt& P, const std::string& S, bool Hit) override {
    Drawn.push_back({"text " + S, GetTextColor(), 0});
    TextAt.push_back(ResolveWorldPt(P));
    TWorld::Text(P, S, Hit);
  }
  std::vector<Primitive> Drawn;
  std::vector<TXYPt> TextAt;
  std::vector<TXYPt> Vertices;
};

// The input manager's view of the model, for the clicks.
struct View : IDSAdminView {
  TDSData* model = nullptr;
  TColorSettings colors{0};
  TDSData* Model() override { return model; }
  const TColorSettings* ColorSettings() override { return &colors; }
  void InvalidateItem(TDSItemKind, std::int32_t) override {}
  void InvalidateElementLoad(std::int32_t, std::int32_t) override {}
  void InvalidateAll() override {}
  void UpdateDrawing() override {}
  IDSItemTable* CurrentTable(TDSItemKind) override { return nullptr; }
};

class LoadLayers : public ::testing::Test {
 protected:
  void SetUp() override {
    InitPlateUnits();
    TakeDrawingColors(colors);
    flags.fill(1);
    node = b.Node(3, {2, 1});
    lc = new TDSZatStav(&model);
    lc->Number = 1;
    lc->Code = kCodeForce;
    model.LoadCases->AddZatStav(lc);
    model.CurrentLoadCase = lc;
    iw = std::make_unique<test::ImageWorldOf<RecordingWorld>>(400, 400, 96, 96, 0);
    iw->world->SetMapping(TXYPt{0, 0}, 10, 1, 0);  // 10 mm of paper a metre: 1 mm is 0.1 m
  }
  void TearDown() override { DonePlateUnits(); }
  RecordingWorld& W() { return *iw->world; }
  TModelDrawing Drawing(std::int32_t Mode = 1) { return TModelDrawing{&model, Mode, &colors, &flags}; }
  TDSZatStycniku* NodeLoad(double Fz, double Mx, double My) {
    auto l = std::make_unique<TDSZatStycniku>();
    l->Node = node;
    l->Values[0] = Fz;
    l->Values[1] = Mx;
    l->Values[2] = My;
    TDSZatStycniku* raw = l.get();
    lc->AddNodeLoad(std::move(l));
    return raw;
  }
  TColor Own(TColorSettings::TColorIndex I) const { return static_cast<TColor>(colors.Color(I)); }

  TDSData model;
  PlateBuilder b{model};
  TColorSettings colors{1};
  TPreprocessorDrawFlags flags{};
  TDSStycnik* node = nullptr;
  TDSZatStav* lc = nullptr;
  std::unique_ptr<test::ImageWorldOf<RecordingWorld>> iw;
};

TEST_F(LoadLayers, CountsAreTheCurrentCasesListsInInputModeOnly) {
  NodeLoad(10, 0, 0);
  lc->AddFreeLoad(std::make_unique<TDSZatVolneBodove>());
  lc->AddFreeLoad(std::make_unique<TDSZatVolneBodove>());
  EXPECT_EQ(LoadLayerCount(Drawing(), kLayerZatStycniku), 1);
  EXPECT_EQ(LoadLayerCount(Drawing(), kLayerZatVolneBodove), 2);
  EXPECT_EQ(LoadLayerCount(Drawing(), kLayerZatLinii), 0);
  EXPECT_EQ(LoadLayerCount(Drawing(2), kLayerZatStycniku), 0);
  model.CurrentLoadCase = nullptr;
  EXPECT_EQ(LoadLayerCount(Drawing(), kLayerZatVolneBodove), 0);
}

TEST_F(LoadLayers, ANodeLoadWithFzAloneDrawsTheFourMillimetreSquareAndItsValue) {
  const TDSZatStycniku* l = NodeLoad(12.5, 0, 0);
  DrawNodeLoad(W(), Drawing(), *l, kCodeForce);
  ASSERT_EQ(W().Drawn.size(), 2u);
  EXPECT_EQ(W().Drawn[0].what, "square");
  EXPECT_NEAR(W().Drawn[0].size, 0.4, 1e-9);
  EXPECT_EQ(W().Drawn[0].pen, Own(TColorSettings::SiloveZatPrvku));
  EXPECT_EQ(W().Drawn[1].what.rfind("text 12.5", 0), 0u) << W().Drawn[1].what;
  EXPECT_EQ(W().Drawn[1].pen, Own(TColorSettings::SiloveZatPrvku));
  // At the node shifted by (+2 mm, -2 mm).
  EXPECT_NEAR(W().TextAt[0].X, 2.2, 1e-9);
  EXPECT_NEAR(W().TextAt[0].Y, 0.8, 1e-9);

  // The moments: two strokes of 1.5 mm each about X (parallel to Y) and about Y, with values;
  // in a deformation case the deformation colour.
  W().Drawn.clear();
  lc->Code = kCodeDeformation;
  TDSZatStycniku moments;
  moments.Node = node;
  moments.Values[1] = 2;
  moments.Values[2] = 3;
  DrawNodeLoad(W(), Drawing(), moments, kCodeDeformation);
  const std::vector<std::string> order{"line|", "line|", "text 2", "line-", "line-", "text 3"};
  ASSERT_EQ(W().Drawn.size(), order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(W().Drawn[i].what.substr(0, order[i].size()), order[i]) << i;
    EXPECT_EQ(W().Drawn[i].pen, Own(TColorSettings::DeformacniZatPrvku)) << i;
  }
  EXPECT_NEAR(W().Drawn[0].size, 0.15, 1e-9);
  EXPECT_NEAR(W().Drawn[3].size, 0.15, 1e-9);

  // A self-weight case has no node loads; nothing is drawn with the layer's flag off.
  EXPECT_THROW(DrawNodeLoad(W(), Drawing(), *l, kCodeSelfWeight), EVeltException);
  W().Drawn.clear();
  flags[dfZatStycniku] = 0;
  DrawNodeLoad(W(), Drawing(), *l, kCodeForce);
  EXPECT_TRUE(W().Drawn.empty());
}

TEST_F(LoadLayers, ALineLoadIsOutlinedOneMillimetreAroundItsLine) {
  TDSLinie* line = b.Line(1, node, b.Node(4, {8, 1}));
  TDSZatLinie load;
  load.Line = line;
  DrawLineLoad(W(), Drawing(), load, kCodeTemperature);
  ASSERT_EQ(W().Drawn.size(), 1u);
  EXPECT_EQ(W().Drawn[0].what, "polyline");
  EXPECT_EQ(W().Drawn[0].pen, Own(TColorSettings::TeplotniZatPrvku));
  // Flat ends: the ring runs 0.1 m on either side of y = 1 from x = 2 to x = 8.
  double lowY = 1e9, highY = -1e9, lowX = 1e9, highX = -1e9;
  for (TXYPt p : W().Vertices) {
    lowY = std::min(lowY, p.Y), highY = std::max(highY, p.Y);
    lowX = std::min(lowX, p.X), highX = std::max(highX, p.X);
  }
  EXPECT_NEAR(lowY, 0.9, 1e-9);
  EXPECT_NEAR(highY, 1.1, 1e-9);
  EXPECT_NEAR(lowX, 2, 1e-9);
  EXPECT_NEAR(highX, 8, 1e-9);
}

TEST_F(LoadLayers, MacroElementAndFreeAreaLoadsAreHatchedByTheirCaseAndKind) {
  auto* macro = b.Region<TDSMakroprvek>(1, b.Square(10, 0, 0, 4));
  // The self-weight colour of the set is not what its loads are drawn in: they take the force
  // colour. Set apart here, as a user may set it, so the two cannot pass for each other.
  colors.Color(TColorSettings::VlastniTihaZatPrvku) = 0x102030;
  struct Case {
    std::int32_t code, kind;
    double angle;
    TColorSettings::TColorIndex colour;
  } cases[] = {{kCodeForce, 0, 90, TColorSettings::SiloveZatPrvku},
               {kCodeForce, 1, 0, TColorSettings::SiloveZatPrvku},
               {kCodeSelfWeight, 0, 90, TColorSettings::SiloveZatPrvku},
               {kCodeTemperature, 0, 135, TColorSettings::TeplotniZatPrvku}};
  for (const Case& c : cases) {
    TDSZatMakroprvku load;
    load.Macro = macro;
    load.Kind = c.kind;
    W().Drawn.clear();
    DrawMacroLoad(W(), Drawing(), load, c.code);
    ASSERT_FALSE(W().Drawn.empty()) << c.code << " " << c.kind;
    EXPECT_EQ(W().Drawn[0].what, "hatch");
    EXPECT_EQ(W().Drawn[0].size, c.angle) << c.code << " " << c.kind;
    EXPECT_EQ(W().Drawn[0].pen, Own(c.colour));
  }
  // A beam's self-weight line load takes the force colour as well.
  TDSZatLinie beam;
  beam.Line = b.Line(2, node, b.Node(5, {8, 1}));
  W().Drawn.clear();
  DrawLineLoad(W(), Drawing(), beam, kCodeSelfWeight);
  ASSERT_EQ(W().Drawn.size(), 1u);
  EXPECT_EQ(W().Drawn[0].pen, Own(TColorSettings::SiloveZatPrvku));
  // A free area load: its outline, then dashed lines at 90 degrees.
  TDSZatVolnePlosne area;
  for (TXYPt p : {TXYPt{0, 0}, TXYPt{2, 0}, TXYPt{2, 2}}) area.Outline->Add(p);
  W().Drawn.clear();
  DrawFreeAreaLoad(W(), Drawing(), area);
  ASSERT_EQ(W().Drawn.size() >= 2, true);
  EXPECT_EQ(W().Drawn[0].what, "polyline");
  EXPECT_EQ(W().Drawn[1].what, "hatch");
  EXPECT_EQ(W().Drawn[1].size, 90);

  TDSZatMakroprvku bad;
  bad.Macro = macro;
  bad.Kind = 2;
  EXPECT_THROW(DrawMacroLoad(W(), Drawing(), bad, kCodeForce), EVeltException);
  EXPECT_THROW(DrawMacroLoad(W(), Drawing(), bad, kCodeDeformation), EVeltException);
}

TEST_F(LoadLayers, HighlightWinsOverSelectionAndFreeLoadsAreHitAtTheirTolerances) {
  TDSZatVolneBodove point;
  point.Position = {1, 1};
  point.Values[0] = 5;
  point.Selected = true;
  DrawFreePointLoad(W(), Drawing(), point);
  point.Marked = true;
  DrawFreePointLoad(W(), Drawing(), point);
  ASSERT_EQ(W().Drawn.size(), 2u);
  EXPECT_NEAR(W().Drawn[0].size, 0.15, 1e-9);  // the 1.5 mm square
  EXPECT_EQ(W().Drawn[0].pen, static_cast<TColor>(PlateDrawingColors().SelectedLoads));
  EXPECT_EQ(W().Drawn[1].pen, static_cast<TColor>(PlateDrawingColors().Highlighted));

  // 2.5 mm is 0.25 m away: a hit; 3 mm: a miss.
  EXPECT_TRUE(FreePointLoadContains(W(), point, {1.25, 1}));
  EXPECT_TRUE(FreePointLoadContains(W(), point, {1 + 0.15, 1 + 0.2}));
  EXPECT_FALSE(FreePointLoadContains(W(), point, {1, 1.3}));

  TDSZatVolneLiniove segment;
  segment.Start = {0, 0};
  segment.End = {4, 0};
  EXPECT_TRUE(FreeLineLoadContains(W(), segment, {2, 0.09}));
  EXPECT_FALSE(FreeLineLoadContains(W(), segment, {2, 0.11}));
  EXPECT_FALSE(FreeLineLoadContains(W(), segment, {4.11, 0}));

  TDSZatVolnePlosne area;
  for (TXYPt p : {TXYPt{0, 0}, TXYPt{2, 0}, TXYPt{2, 2}, TXYPt{0, 2}}) area.Outline->Add(p);
  EXPECT_TRUE(FreeAreaLoadContains(area, {1, 1}));
  EXPECT_TRUE(FreeAreaLoadContains(area, {2, 1}));
  EXPECT_FALSE(FreeAreaLoadContains(area, {2.01, 1}));
}

TEST_F(LoadLayers, NodeLoadClicksRefuseALoadedNodeAndAnUnsupportedOneInADeformationCase) {
  View view;
  view.model = &model;
  SetDSAdminView(&view);
  std::vector<std::string> texts;
  SetMessageBoxAnswerer([&](const TMessageRequest& R) {
    texts.push_back(R.text);
    return static_cast<int>(mrOk);
  });
  NodeLoad(1, 0, 0);
  NodeLoadAddClick(model, 0);
  NodeLoadEditClick(model, 0);  // no dialog runner: nothing happens
  lc->ClearLoads();
  NodeLoadEditClick(model, 0);
  NodeLoadDeleteClick(model, 0);
  lc->Code = kCodeDeformation;
  node->Supports[0].SupportKind = 2;  // elastic only
  NodeLoadAddClick(model, 0);
  node->Supports[2].SupportKind = 1;
  NodeLoadAddClick(model, 0);
  SetMessageBoxAnswerer(nullptr);
  SetDSAdminView(nullptr);
  EXPECT_EQ(texts, (std::vector<std::string>{"Styčník číslo 3 je již v aktuálním ZS zatížen!",
                                             "Styčník číslo 3 není v aktuálním ZS zatížen!",
                                             "Styčník číslo 3 není v aktuálním ZS zatížen!",
                                             "Styčník číslo 3 není podepřen ani v jednom směru!"}));
  EXPECT_EQ(lc->NodeLoads->GetCount(), 0);
}

}  // namespace
