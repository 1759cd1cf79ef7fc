// The results layer and the legend together, as the user sees them: iso-areas of a linear field
// over a small mesh with its edges and element numbers, and the scale's legend beside it.
#include "BrenzoZ_Vypocet.h"
#include "YMSkalaLegend.h"

#include "Brenzo_NastaveniKresby.h"
#include "Brenzo_Sit.h"
#include "GraphicsTestUtil.h"
#include "YMIsoHladiny.h"
#include "YMSkala.h"

#include <cstdlib>
#include <QDir>

#include <gtest/gtest.h>


using namespace velt;
using velt::fem::TPrvek;
using velt::fem::TQMKData;

namespace {

// The field grows with x: 0 on the left edge of the mesh, 10 on the right.
double Field(const TXYPt& P) { return (P.X - 20) / 36.0; }

class Frame : public IVypocetZobrazeni {
 public:
  Frame(const TQMKData& M, const TSkalaBarev& S) : scale(S) {
    std::vector<double> bounds;
    for (std::int32_t i = 0; i < S.IntervalCountWithSentinels(); ++i) bounds.push_back(S.LevelWithSentinels(i));
    for (const TPrvek& e : M.Elements) {
      TIsoHladinyPlochy f;
      std::vector<double> v;
      for (std::int32_t n : e.Nodes) {
        f.Body.push_back({M.MeshNodes[n].X, M.MeshNodes[n].Y, 0});
        v.push_back(Field(M.MeshNodes[n]));
      }
      CutFace(f.Body, v, bounds, true, f.IsoPlochy, f.IsoLinie);
      faces.push_back(f);
    }
  }
  bool VysledkyVypocteny() const override { return true; }
  bool PolygonyPripraveny() const override { return true; }
  const TIsoHladinyPlochy* Plocha(std::int32_t, std::int32_t Prvek) const override { return &faces.at(Prvek); }
  const TSkalaBarev* Skala(std::int32_t) const override { return &scale; }
  double PosunX(std::int32_t) const override { return 0; }
  double PosunZ(std::int32_t) const override { return 0; }
  double Velicina(std::int32_t) const override { return 0; }
  std::string HodnotaText(double) const override { return {}; }
  bool KreslitVsechnyPrvky() const override { return false; }

  const TSkalaBarev& scale;
  std::vector<TIsoHladinyPlochy> faces;
};

TEST(ResultPicture, MeshIsoAreasAndLegend) {
  // A 10 x 4 grid of squares, 36 pixels each, split into two triangles.
  TQMKData mesh;
  for (int j = 0; j <= 4; ++j)
    for (int i = 0; i <= 10; ++i) mesh.MeshNodes.push_back({20.0 + 36 * i, 20.0 + 36 * j});
  auto node = [](int i, int j) { return j * 11 + i; };
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 10; ++i)
      for (int t = 0; t < 2; ++t) {
        TPrvek e;
        e.Kind = 0;
        e.Nodes = t == 0 ? velt::fem::TIntArray{node(i, j), node(i + 1, j), node(i + 1, j + 1)}
                         : velt::fem::TIntArray{node(i, j), node(i + 1, j + 1), node(i, j + 1)};
        mesh.Elements.push_back(e);
      }
  mesh.MeshValid = true;
  TSkalaBarev scale;
  scale.Setup(12, 10.0, 0.0);
  Frame frame(mesh, scale);
  TBrenzoNastaveniKresby kresba;
  kresba.SetScheme(2);
  kresba.Plosne = 2;
  kresba.KreslitHranySite = 1;
  kresba.PopisPrvkySite = 1;
  TLayer_Vypocet layer(nullptr);
  layer.Settings->Reset(2);
  layer.Mesh = &mesh;
  layer.Kresba = &kresba;
  layer.Frame = &frame;
  layer.Mode = 1;

  test::DrawImage picture(600, 200, 96, 96);
  picture.world->SetMapping(TXYPt{299.5, 99.5}, 25.4 / 96, 1, 0);  // one world unit a pixel
  for (std::int32_t i = 0; i < layer.GetItemCount(); ++i) layer.ItemDraw(picture.world.get(), i, TXYRect{});
  // The legend in its own panel at the right.
  QImage legendImage(160, 400, QImage::Format_RGB32);
  legendImage.fill(Qt::white);
  {
    TCanvas canvas(&legendImage);
    TDrawWorld legend(&canvas, nullptr, TDeviceParams{0, 96, 96});
    legend.SetDeviceRect(TRect{0, 0, 160, 400}, TXYRect{});
    InitLegendWorld(legend, 2);
    DrawLegend(scale, legend, 2, 0x808080, nullptr, false, false, nullptr, 10, 100, 5);
  }
  QImage image = picture.Snapshot();
  if (const char* dir = std::getenv("VELT_TEST_PNG_DIR")) {
    image.save(QDir(dir).filePath("result_picture_mesh.png"));
    legendImage.save(QDir(dir).filePath("result_picture_legend.png"));
  }

  // Every band of the field shows: sample the middle row at the middle of each band.
  for (std::int32_t b = 0; b + 1 < scale.LevelCount(); ++b) {
    const double mid = (scale.Level(b) + scale.Level(b + 1)) / 2;
    if (mid <= 0 || mid >= 10) continue;
    const int x = static_cast<int>(20 + 36 * mid) + 1, y = 38 + 18;
    const std::int32_t c = scale.Colours()[b];
    // Sample off the edges and numbers: a little way along the band, first row of squares.
    bool found = false;
    for (int dy = 0; dy < 20 && !found; ++dy)
      for (int dx = -4; dx <= 4 && !found; ++dx)
        found = image.pixel(x + dx, y + dy) == qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    EXPECT_TRUE(found) << b << " at " << x;
  }
  EXPECT_GT(test::CountNonWhite(legendImage), 0);
}

}  // namespace
