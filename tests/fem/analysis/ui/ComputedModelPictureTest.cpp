// A small computed model as the user sees it after an analysis: the results come from a solver
// output file written here by hand (displacements and stresses of a layer settling under its own
// weight), the results layer draws iso-areas of the vertical stress over the deformed mesh, the
// vector layer the displacements, and the legend the scale beside it.
#include "BrenzoZ_Vypocet.h"
#include "Brenzo_LayerSmeryVelicin.h"
#include "YMSkalaLegend.h"

#include "Brenzo_Base.h"
#include "Brenzo_NastaveniKresby.h"
#include "Brenzo_Sit.h"
#include "Brenzo_Vysledky.h"
#include "GraphicsTestUtil.h"
#include "YMIsoHladiny.h"
#include "YMSkala.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryFile>

#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace velt;
using velt::fem::TPrvek;

namespace {

constexpr int kCols = 8, kRows = 4;  // squares of 1 m; ground at y = 0, base at y = -4
constexpr std::int32_t kSigmaZ = 35;

std::int32_t Node(int i, int j) { return j * (kCols + 1) + i; }

// The layer settles under its weight: uz = -2 mm per metre above the base, no horizontal
// movement; the vertical stress grows 20 kPa a metre of depth.
double Settlement(const TXYPt& P) { return -0.002 * (P.Y + kRows); }
double SigmaZ(const TXYPt& P) { return 20 * P.Y; }

std::string OutputFile(const std::vector<TXYPt>& Nodes) {
  std::string text = "NODAL DISPLACEMENTS\n";
  char line[160];
  for (std::size_t n = 0; n < Nodes.size(); ++n) {
    std::snprintf(line, sizeof line, "%zu %zu %.6e %.6e\n", n + 1, n + 1, 0.0, Settlement(Nodes[n]));
    text += line;
  }
  text += "NODAL STRESSES\n";
  for (std::size_t n = 0; n < Nodes.size(); ++n) {
    std::snprintf(line, sizeof line, "%zu %zu %.6e %.6e %.6e %.6e\n", n + 1, n + 1, 0.5 * SigmaZ(Nodes[n]),
                  SigmaZ(Nodes[n]), 0.0, 0.5 * SigmaZ(Nodes[n]));
    text += line;
  }
  return text;
}

// What the analysis frame hands the results layer: the read quantity, cut at the scale's levels.
class ShownResults : public IVypocetZobrazeni, public IBrenzoVypocetFrame {
 public:
  ShownResults(const velt::fem::TQMKData& M, const TQMKVysledky& R) : results(R) {
    const TQMKVelicina& q = R.GetQuantity(kSigmaZ);
    scale.Setup(12, q.Max, q.Min);
    std::vector<double> bounds;
    for (std::int32_t i = 0; i < scale.IntervalCountWithSentinels(); ++i) bounds.push_back(scale.LevelWithSentinels(i));
    for (const TPrvek& e : M.Elements) {
      TIsoHladinyPlochy f;
      std::vector<double> v;
      for (std::int32_t n : e.Nodes) {
        f.Body.push_back({M.MeshNodes[n].X, M.MeshNodes[n].Y, 0});
        v.push_back(q.Values[n]);
      }
      CutFace(f.Body, v, bounds, true, f.IsoPlochy, f.IsoLinie);
      faces.push_back(f);
    }
  }
  bool VysledkyVypocteny() const override { return results.IsComputed(); }
  bool PolygonyPripraveny() const override { return true; }
  const TIsoHladinyPlochy* Plocha(std::int32_t, std::int32_t Prvek) const override { return &faces.at(Prvek); }
  const TSkalaBarev* Skala(std::int32_t) const override { return &scale; }
  // Displacements are read in millimetres; the mesh is in metres.
  double PosunX(std::int32_t Uzel) const override { return results.GetQuantity(2).Values[Uzel] / 1000; }
  double PosunZ(std::int32_t Uzel) const override { return results.GetQuantity(3).Values[Uzel] / 1000; }
  double Velicina(std::int32_t Uzel) const override { return results.GetQuantity(kSigmaZ).Values[Uzel]; }
  std::string HodnotaText(double V) const override { return std::to_string(V); }
  bool KreslitVsechnyPrvky() const override { return false; }
  std::int32_t GetAnalysisKind() const override { return 0; }

  const TQMKVysledky& results;
  TSkalaBarev scale;
  std::vector<TIsoHladinyPlochy> faces;
};

QRgb Rgb(std::int32_t C) { return qRgb(C & 0xFF, (C >> 8) & 0xFF, (C >> 16) & 0xFF); }

TEST(ComputedModelPicture, IsoAreasDeformedMeshVectorsAndLegend) {
  TBrenzoBase doc;
  doc.NastaveniKresby = std::make_unique<TBrenzoNastaveniKresby>();
  auto& kresba = static_cast<TBrenzoNastaveniKresby&>(*doc.NastaveniKresby);
  velt::fem::TQMKData& mesh = *doc.SitData;
  for (int j = 0; j <= kRows; ++j)
    for (int i = 0; i <= kCols; ++i) mesh.MeshNodes.push_back({double(i), -double(j)});
  for (int j = 0; j < kRows; ++j)
    for (int i = 0; i < kCols; ++i)
      for (int t = 0; t < 2; ++t) {
        TPrvek e;
        e.Kind = 0;
        e.Nodes = t == 0 ? velt::fem::TIntArray{Node(i, j), Node(i + 1, j + 1), Node(i + 1, j)}
                         : velt::fem::TIntArray{Node(i, j), Node(i, j + 1), Node(i + 1, j + 1)};
        mesh.Elements.push_back(e);
      }
  mesh.MeshValid = true;

  // Read the results as an analysis run does.
  TBrenzoFaze& stage = *doc.GetCurrentStage();
  TQMKVysledky& results = *stage.Vysledky;
  results.AllocateValues(static_cast<std::int32_t>(mesh.MeshNodes.size()));
  stage.StatusUzlu.assign(mesh.MeshNodes.size(), TStatusUzlu{});
  for (TStatusUzlu& s : stage.StatusUzlu) s.AktivniOblast = 1;
  QTemporaryFile file;
  ASSERT_TRUE(file.open());
  file.write(QByteArray::fromStdString(OutputFile(mesh.MeshNodes)));
  file.close();
  ASSERT_TRUE(results.ReadOutputFile(0, file.fileName().toStdString(), nullptr));
  ASSERT_TRUE(results.IsComputed());
  EXPECT_DOUBLE_EQ(results.GetQuantity(3).Values[Node(3, 0)], -8.0);  // 2 mm a metre over 4 m, in mm
  EXPECT_DOUBLE_EQ(results.GetQuantity(kSigmaZ).Min, -80.0);

  ShownResults shown(mesh, results);
  kresba.SetScheme(2);
  kresba.Plosne = 2;
  kresba.KreslitHranySite = 1;
  kresba.DeformovanaSit = 1;
  kresba.NasobekZkresleni = 50;  // 8 mm of settlement drawn as 0.4 m
  kresba.VektoryPosunu = 1;
  kresba.UvazDefOd1Faze = 1;  // vectors of the computed displacements
  TLayer_Vypocet layer(nullptr);
  layer.Settings->Reset(2);
  layer.Mesh = &mesh;
  layer.Kresba = &kresba;
  layer.Frame = &shown;
  layer.Mode = 1;
  TLayer_SmeryVelicin vectors(nullptr);
  vectors.Document = &doc;
  vectors.Frame = &shown;

  test::DrawImage picture(500, 300, 96, 96);
  picture.world->FitWorldRect(TXYRect{-0.5, -4.5, 8.5, 0.5}, 0, 0, nullptr, nullptr);
  TWorld& w = *picture.world;
  for (std::int32_t i = 0; i < layer.GetItemCount(); ++i) layer.ItemDraw(&w, i, TXYRect{});
  for (std::int32_t i = 0; i < vectors.GetItemCount(); ++i) vectors.ItemDraw(&w, i, TXYRect{});
  const QImage image = picture.Snapshot();

  // The band under the surface, at a depth of 0.3 m (-6 kPa), shows its scale colour; the one
  // near the base (-74 kPa) another. Sampled off the edges, between the vector columns.
  auto colourAt = [&](double x, double y) { const TPoint p = w.WorldToPixel({x, y}); return image.pixel(p.X, p.Y); };
  auto bandColour = [&](double v) {
    std::int32_t i = 0;
    while (i + 1 < shown.scale.IntervalCountWithSentinels() && shown.scale.LevelWithSentinels(i + 1) <= v) ++i;
    return shown.scale.ColourWithSentinels(i);
  };
  const std::int32_t upper = bandColour(-6.0), lower = bandColour(-74.0);
  ASSERT_NE(upper, lower);
  EXPECT_EQ(colourAt(2.3, -0.3), Rgb(upper));
  EXPECT_EQ(colourAt(2.3, -3.7), Rgb(lower));
  // The deformed surface: edges of the ground line drawn 0.4 m below the undeformed one, nothing
  // of the mesh above it.
  auto edgeNear = [&](double x, double y) {
    const TPoint p = w.WorldToPixel({x, y});
    for (int dy = -1; dy <= 1; ++dy)
      if (image.pixel(p.X, p.Y + dy) == Rgb(layer.Settings->BarvaHrany)) return true;
    return false;
  };
  EXPECT_TRUE(edgeNear(2.5, -0.4));
  EXPECT_FALSE(edgeNear(2.5, 0.0));
  // Vectors at every node above the base, in their colour.
  int vectorPixels = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) vectorPixels += image.pixel(x, y) == Rgb(kresba.BarvaSmeryVektoru);
  EXPECT_GT(vectorPixels, 50);

  // The legend: one box per band along the panel, in the scale's colours, the lowest level at the
  // bottom under the two extremes' boxes (5 * (levels + 3) long in all).
  test::DrawImage legend(240, 480);
  InitLegendWorld(*legend.world, 2);
  DrawLegend(shown.scale, *legend.world, 2, 0x808080, nullptr, true, true, nullptr, 1, 100, 5);
  const QImage legendImage = legend.Snapshot();
  const double length = 5.0 * (shown.scale.LevelCount() + 3);
  for (std::int32_t i = 0; i < shown.scale.ColourCount(); ++i) {
    const TPoint p = legend.world->WorldToPixel(TXYPt{6, length - 5.0 * i - 2.5});
    EXPECT_EQ(legendImage.pixel(p.X, p.Y), Rgb(shown.scale.Colours()[i])) << i;
  }
  if (const char* dir = std::getenv("VELT_TEST_PNG_DIR")) {
    image.save(QDir(dir).filePath("computed_model.png"));
    legendImage.save(QDir(dir).filePath("computed_model_legend.png"));
  }
}

}  // namespace
