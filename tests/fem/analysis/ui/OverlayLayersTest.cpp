#include "Brenzo_LayerSmeryVelicin.h"

#include "Brenzo_Base.h"
#include "Brenzo_NastaveniKresby.h"
#include "Brenzo_Sit.h"
#include "Brenzo_Vysledky.h"
#include "GraphicsTestUtil.h"
#include "KVTypes.h"
#include "VGLWorld.h"
#include "VglLoad.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cmath>

using namespace velt;

namespace {

// A world that keeps its lines and texts, resolved to world points.
class RecordingWorld : public TWorld {
 public:
  using TWorld::TWorld;
  struct Seg {
    TXYPt A, B;
    TColor Colour;
    double Width;
  };
  void Line(std::uint8_t Flags, const TWorldPt& A, const TWorldPt& B, bool Hit) override {
    lines.push_back({ResolveWorldPt(A), ResolveWorldPt(B), GetPenColor(), GetPenWidthWorld()});
    TWorld::Line(Flags, A, B, Hit);
  }
  void Text(const TWorldPt& P, const std::string& S, bool Hit) override {
    texts.push_back(S);
    angles.push_back(GetTextAngle());
    TWorld::Text(P, S, Hit);
  }
  std::vector<Seg> lines;
  std::vector<std::string> texts;
  std::vector<double> angles;
};
// 10 pixels a paper millimetre, one world unit a pixel: 1 mm is 10 world units.
struct Canvas : test::ImageWorldOf<RecordingWorld> {
  Canvas() : ImageWorldOf(400, 300) { PixelMapping(); }
  RecordingWorld& W() { return *world; }
};

struct Frame : IBrenzoVypocetFrame {
  std::int32_t Kind = 0;
  std::int32_t GetAnalysisKind() const override { return Kind; }
};

double Dist(TXYPt A, TXYPt B) { return std::hypot(A.X - B.X, A.Y - B.Y); }

// A document with a mesh of the given nodes and computed stress-analysis results in its first
// stage; the test fills the values.
struct Model {
  TBrenzoBase doc;
  Frame frame;
  TBrenzoNastaveniKresby* settings;
  TQMKVysledky* results;
  explicit Model(std::vector<TXYPt> Nodes) {
    doc.NastaveniKresby = std::make_unique<TBrenzoNastaveniKresby>();
    settings = static_cast<TBrenzoNastaveniKresby*>(doc.NastaveniKresby.get());
    doc.SitData->MeshNodes = Nodes;
    Prepare(*doc.GetCurrentStage());
  }
  void Prepare(TBrenzoFaze& Stage) {
    results = Stage.Vysledky.get();
    results->AllocateValues(static_cast<std::int32_t>(doc.SitData->MeshNodes.size()));
    results->Stav = TQMKVysledky::kComputed;
    Stage.StatusUzlu.assign(doc.SitData->MeshNodes.size(), TStatusUzlu{});
    for (TStatusUzlu& s : Stage.StatusUzlu) s.AktivniOblast = 1;
  }
  // Value V of quantity Q at node I, with the quantity's largest magnitude kept up to date.
  void Set(std::int32_t Q, std::int32_t I, double V) {
    TQMKVelicina& q = results->GetQuantity(Q);
    q.Values[static_cast<std::size_t>(I)] = V;
    q.AbsMax = std::max(q.AbsMax, std::fabs(V));
  }
};

template <class Layer>
void DrawAll(Layer& L, TWorld& W) {
  for (std::int32_t i = 0; i < L.GetItemCount(); ++i) L.ItemDraw(&W, i, TXYRect{});
}

// The shafts of the arrows: lines that start at P.
std::vector<RecordingWorld::Seg> ShaftsFrom(const RecordingWorld& W, TXYPt P) {
  std::vector<RecordingWorld::Seg> out;
  for (const auto& s : W.lines)
    if (Dist(s.A, P) < 1e-9) out.push_back(s);
  return out;
}

}  // namespace

TEST(OverlayLayers, VectorsOnlyAboveATenthOfTheLargestDisplacement) {
  // Largest displacement hypot(3, 4) = 5: node 1 at exactly a tenth (0.5) gets no vector, node 2 just
  // above it (0.6) one of 10 * 0.6 / 5 = 1.2 mm, node 0 the full 10 mm along (0.6, 0.8).
  Model m({{0, 0}, {10, 0}, {20, 0}});
  m.Set(0, 0, 3), m.Set(1, 0, 4);
  m.Set(0, 1, 0.5);
  m.Set(0, 2, 0.6);
  m.settings->VektoryPosunu = 1;
  TLayer_SmeryVelicin layer(nullptr);
  layer.Document = &m.doc;
  layer.Frame = &m.frame;
  ASSERT_EQ(layer.GetItemCount(), 3);

  Canvas c;
  DrawAll(layer, c.W());
  const auto s0 = ShaftsFrom(c.W(), {0, 0});
  ASSERT_EQ(s0.size(), 1u);
  EXPECT_NEAR(s0[0].B.X, 60, 1e-9);
  EXPECT_NEAR(s0[0].B.Y, 80, 1e-9);
  EXPECT_TRUE(ShaftsFrom(c.W(), {10, 0}).empty());
  const auto s2 = ShaftsFrom(c.W(), {20, 0});
  ASSERT_EQ(s2.size(), 1u);
  EXPECT_NEAR(Dist(s2[0].A, s2[0].B), 12, 1e-9);
  EXPECT_TRUE(c.W().texts.empty());  // values are off

  // Shown values are the length between blanks.
  m.settings->HodnotyVektoru = 1;
  Canvas v;
  DrawAll(layer, v.W());
  ASSERT_EQ(v.W().texts.size(), 2u);
  for (const std::string& t : v.W().texts) EXPECT_TRUE(t.size() > 2 && t.front() == ' ' && t.back() == ' ') << t;
}

TEST(OverlayLayers, VectorsNeedTheSwitchComputedResultsAndSomeDisplacement) {
  Model m({{0, 0}, {1, 0}});
  m.settings->VektoryPosunu = 1;
  TLayer_SmeryVelicin layer(nullptr);
  layer.Document = &m.doc;
  EXPECT_EQ(layer.GetItemCount(), 0);  // no frame
  layer.Frame = &m.frame;
  EXPECT_EQ(layer.GetItemCount(), 2);
  // All displacements zero: nothing to draw although every node is an item.
  Canvas c;
  DrawAll(layer, c.W());
  EXPECT_TRUE(c.W().lines.empty());
  m.settings->VektoryPosunu = 0;
  EXPECT_EQ(layer.GetItemCount(), 0);
  m.settings->VektoryPosunu = 1;
  m.frame.Kind = 1;  // the stability results of the stage are not computed
  EXPECT_EQ(layer.GetItemCount(), 0);
}

TEST(OverlayLayers, ComputedDisplacementsOnlyWhenChosenAndForTheStressAnalysis) {
  // Stage displacements point along x, computed ones along y.
  Model m({{0, 0}});
  m.Set(0, 0, 1), m.Set(3, 0, 1);
  m.settings->VektoryPosunu = 1;
  TLayer_SmeryVelicin layer(nullptr);
  layer.Document = &m.doc;
  layer.Frame = &m.frame;
  for (const std::uint8_t computed : {0, 1}) {
    m.settings->UvazDefOd1Faze = computed;
    Canvas c;
    DrawAll(layer, c.W());
    const auto s = ShaftsFrom(c.W(), {0, 0});
    ASSERT_EQ(s.size(), 1u);
    EXPECT_NEAR(s[0].B.X, computed ? 0 : 100, 1e-9);
    EXPECT_NEAR(s[0].B.Y, computed ? 100 : 0, 1e-9);
  }
}

TEST(OverlayLayers, CompressionTurnsTheHeadsInwardsAndTensionOutwards) {
  // At a 30° direction: sigma 1 = -100 (compression), sigma 2 = 50 (tension); the arms are
  // 5 * s / 100 mm, i.e. 50 and 25 world units from the node.
  Model m({{0, 0}, {100, 0}});
  m.Set(46, 0, 30);
  m.Set(25, 0, -100);
  m.Set(26, 0, 50);
  m.settings->SmeryNapeti = 1;
  TLayer_UhelSigma1 layer(nullptr);
  layer.Document = &m.doc;
  layer.Frame = &m.frame;
  ASSERT_EQ(layer.GetItemCount(), 2);
  Canvas c;
  DrawAll(layer, c.W());

  const auto shafts = ShaftsFrom(c.W(), {0, 0});
  ASSERT_EQ(shafts.size(), 4u);
  int inwards = 0, outwards = 0;
  for (const auto& s : shafts) {
    const double arm = Dist(s.A, s.B);
    // Both arms of a stress lie along the first principal direction or across it.
    const double along = std::fabs((s.B.X * std::cos(M_PI / 6) + s.B.Y * std::sin(M_PI / 6)) / arm);
    for (const auto& h : c.W().lines)
      if (Dist(h.A, s.B) < 1e-9) {
        const double barb = Dist({0, 0}, h.B);
        if (std::fabs(arm - 50) < 1e-9) {
          EXPECT_NEAR(along, 1, 1e-9);
          EXPECT_GT(barb, arm);  // head points at the node
          ++inwards;
        } else {
          EXPECT_NEAR(arm, 25, 1e-9);
          EXPECT_NEAR(along, 0, 1e-9);
          EXPECT_LT(barb, arm);  // head points away
          ++outwards;
        }
      }
  }
  EXPECT_EQ(inwards, 4);   // two arrows, two barbs each
  EXPECT_EQ(outwards, 4);
  // Node 1 has no stress at all: no cross.
  EXPECT_TRUE(ShaftsFrom(c.W(), {100, 0}).empty());
}

TEST(OverlayLayers, StressCrossesSkipNodesNotInUseAndAnAllZeroField) {
  Model m({{0, 0}, {10, 0}, {20, 0}});
  for (std::int32_t i = 0; i < 3; ++i) m.Set(25, i, -10), m.Set(26, i, -5);
  TBrenzoFaze& stage = *m.doc.GetCurrentStage();
  stage.StatusUzlu[1].Volny = 1;          // a free element's node
  stage.StatusUzlu[2].AktivniOblast = 0;  // in an inactive region
  m.settings->SmeryNapeti = 1;
  TLayer_UhelSigma1 layer(nullptr);
  layer.Document = &m.doc;
  layer.Frame = &m.frame;
  Canvas c;
  DrawAll(layer, c.W());
  EXPECT_EQ(ShaftsFrom(c.W(), {0, 0}).size(), 4u);
  EXPECT_TRUE(ShaftsFrom(c.W(), {10, 0}).empty());
  EXPECT_TRUE(ShaftsFrom(c.W(), {20, 0}).empty());

  // No stress anywhere: nothing to scale by, and nothing is drawn (no division by zero).
  Model z({{0, 0}});
  z.settings->SmeryNapeti = 1;
  layer.Document = &z.doc;
  Canvas e;
  DrawAll(layer, e.W());
  EXPECT_TRUE(e.W().lines.empty());
}

TEST(OverlayLayers, TroughFromTheSecondStageWhileTheStressAnalysisIsShown) {
  Model m({{0, 0}, {10, 0}, {20, 0}});
  m.settings->KreslitDeviruKotlina = 1;
  TLayer_DeviruKotlina layer(nullptr);
  layer.Document = &m.doc;
  layer.ActiveFrame = &m.frame;
  m.doc.GetCurrentStage()->UzlyTerenu->Add(0);
  EXPECT_EQ(layer.GetItemCount(), 0);  // the first stage

  TBrenzoFaze* second = m.doc.AddFaze();
  m.doc.SetCurrentStage(second);
  m.Prepare(*second);
  second->UzlyTerenu->Clear();  // the new stage starts with the first one's list
  for (std::int32_t n : {0, 1, 2}) second->UzlyTerenu->Add(n);
  second->UzlyTerenu->Add(7);  // not a mesh node: left out
  m.Set(1, 0, -1), m.Set(1, 1, -3), m.Set(1, 2, -1);
  EXPECT_EQ(layer.GetItemCount(), 1);
  m.frame.Kind = 1;
  EXPECT_EQ(layer.GetItemCount(), 0);  // the stability analysis is shown
  m.frame.Kind = 0;
  layer.ActiveFrame = nullptr;
  EXPECT_EQ(layer.GetItemCount(), 0);  // another input frame is active
  layer.ActiveFrame = &m.frame;

  // Drawn on the deformed mesh: every point moves by 0.1 times its displacement.
  m.settings->DeformovanaSit = 1;
  m.settings->KreslitHodnotySednutiDeviruKotlina = 1;
  Canvas c;
  DrawAll(layer, c.W());
  ASSERT_EQ(c.W().lines.size(), 2u);
  EXPECT_NEAR(c.W().lines[0].A.Y, -0.1, 1e-12);
  EXPECT_NEAR(c.W().lines[0].B.X, 10, 1e-12);
  EXPECT_NEAR(c.W().lines[0].B.Y, -0.3, 1e-12);
  EXPECT_NEAR(c.W().lines[1].B.Y, -0.1, 1e-12);
  EXPECT_NEAR(c.W().lines[0].Width, 4, 1e-9);  // 4 x 0.1 mm
  ASSERT_EQ(c.W().texts.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(c.W().texts[i].front(), ' ');
    EXPECT_NEAR(c.W().angles[i], M_PI / 2, 1e-12);
  }

  // Markers are crosses in the marker colour; the shared symbol colours come back afterwards.
  m.settings->KreslitDeviruKotlina = m.settings->KreslitHodnotySednutiDeviruKotlina = 0;
  m.settings->KreslitZnackyBoduDeviruKotlina = 1;
  m.settings->BarvaZnackyBoduDeviruKotlina = 0x00FF00;
  layer.SetActive(true);
  const TSymbolColors before = LoadSymbolSettings().PointColors;
  Canvas k;
  DrawAll(layer, k.W());
  ASSERT_FALSE(k.W().lines.empty());
  for (const auto& s : k.W().lines) EXPECT_EQ(s.Colour, static_cast<TColor>(0x00FF00));
  EXPECT_EQ(LoadSymbolSettings().PointColors.Cross, before.Cross);
}

TEST(OverlayLayers, InactiveLayersDrawGreyUnlessEveryLayerIsInColour) {
  Model m({{0, 0}});
  m.Set(0, 0, 1);
  m.settings->VektoryPosunu = 1;
  m.settings->BarvaSmeryVektoru = 0x0000FF;  // red
  TLayer_SmeryVelicin layer(nullptr);
  layer.Document = &m.doc;
  layer.Frame = &m.frame;
  struct Case {
    bool Active, AllInColour;
    TColor Expected;
  };
  for (const Case k : {Case{false, false, kInactiveLayerColour}, Case{true, false, 0x0000FF},
                       Case{false, true, 0x0000FF}}) {
    layer.SetActive(k.Active);
    DrawAllInColour = k.AllInColour;
    Canvas c;
    DrawAll(layer, c.W());
    ASSERT_FALSE(c.W().lines.empty());
    for (const auto& s : c.W().lines) EXPECT_EQ(s.Colour, k.Expected);
  }
  DrawAllInColour = false;
}

TEST(OverlayLayers, PictureOfVectorsAndStressCrosses) {
  // A row of nodes with growing settlement and alternating stresses, drawn as the user sees it.
  std::vector<TXYPt> nodes;
  for (int i = 0; i < 5; ++i) nodes.push_back({50.0 + 75 * i, 150});
  Model m(nodes);
  for (int i = 0; i < 5; ++i) {
    m.Set(0, i, 0.5 * i), m.Set(1, i, -1.0 * i);
    m.Set(46, i, 20.0 * i), m.Set(25, i, i % 2 ? 80 : -100), m.Set(26, i, -40);
  }
  m.settings->VektoryPosunu = m.settings->SmeryNapeti = 1;
  m.settings->BarvaSmeryVektoru = 0x0000FF;
  m.settings->BarvaSmeryNapeti = 0xFF0000;
  TLayer_SmeryVelicin vectors(nullptr);
  TLayer_UhelSigma1 crosses(nullptr);
  vectors.Document = crosses.Document = &m.doc;
  vectors.Frame = crosses.Frame = &m.frame;
  vectors.SetActive(true);
  crosses.SetActive(true);
  test::DrawImage d(400, 300);
  d.PixelMapping();
  DrawAll(vectors, *d.world);
  DrawAll(crosses, *d.world);
  const QImage img = d.Snapshot();
  int red = 0, blue = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QRgb p = img.pixel(x, y);
      red += qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80;
      blue += qBlue(p) > 200 && qGreen(p) < 80 && qRed(p) < 80;
    }
  EXPECT_GT(red, 50);
  EXPECT_GT(blue, 100);
  if (const char* dir = std::getenv("VELT_TEST_PNG_DIR")) img.save(QDir(dir).filePath("overlay_layers.png"));
}
