#include "BrenzoZ_Vypocet.h"

#include "Brenzo_NastaveniKresby.h"
#include "Brenzo_Sit.h"
#include "Brenzo_Vysledky.h"
#include "GraphicsTestUtil.h"
#include "QLZ_GrSupp.h"
#include "RtlStreams.h"
#include "WRStream.h"
#include "YMIsoHladiny.h"
#include "YMSkala.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

using namespace velt;
using velt::fem::TPrvek;
using velt::fem::TQMKData;

namespace {

// A pixel of the image against a colour value 0x00BBGGRR.
bool PixelIs(const QImage& Image, int X, int Y, std::int32_t Colour) {
  const QRgb p = Image.pixel(X, Y);
  return qRed(p) == (Colour & 0xFF) && qGreen(p) == ((Colour >> 8) & 0xFF) && qBlue(p) == ((Colour >> 16) & 0xFF);
}

class RecordingWorld : public TWorld {
 public:
  using TWorld::TWorld;
  void Line(std::uint8_t Flags, const TWorldPt& A, const TWorldPt& B, bool Hit) override {
    lines.push_back({ResolveWorldPt(A), ResolveWorldPt(B)});
    colours.push_back(GetPenColor());
    TWorld::Line(Flags, A, B, Hit);
  }
  void Text(const TWorldPt& P, const std::string& S, bool Hit) override {
    texts.push_back(S);
    TWorld::Text(P, S, Hit);
  }
  std::vector<std::pair<TXYPt, TXYPt>> lines;
  std::vector<std::string> texts;
  std::vector<TColor> colours;
};

// Triangles side by side along x, 100 pixels wide, 80 high, in pixel world units (y downward).
struct Mesh {
  TQMKData data;
  explicit Mesh(int Count) {
    for (int i = 0; i < Count; ++i) {
      const double x = 20 + 110 * i;
      const std::int32_t n = static_cast<std::int32_t>(data.MeshNodes.size());
      data.MeshNodes.push_back({x, 100});
      data.MeshNodes.push_back({x + 100, 100});
      data.MeshNodes.push_back({x + 50, 20});
      TPrvek e;
      e.Kind = 0;
      e.Nodes = {n, n + 1, n + 2};
      e.Edges = {3 * i, 3 * i + 1, 3 * i + 2};
      data.Elements.push_back(e);
    }
    data.MeshValid = true;
  }
};

// A frame whose faces are each element's whole triangle in band 1 (the scale's first colour).
class Frame : public IVypocetZobrazeni {
 public:
  Frame(const TQMKData& M) {
    scale.Setup(3, 1.0, 0.0);
    for (std::size_t i = 0; i < M.Elements.size(); ++i) {
      TIsoHladinyPlochy f;
      TIsoPlocha piece;
      piece.Pasmo = 1;
      for (std::int32_t n : M.Elements[i].Nodes) piece.Plocha.push_back({M.MeshNodes[n].X, M.MeshNodes[n].Y, 0});
      f.IsoPlochy.push_back(piece);
      faces.push_back(f);
    }
  }
  bool VysledkyVypocteny() const override { return computed; }
  bool PolygonyPripraveny() const override { return true; }
  const TIsoHladinyPlochy* Plocha(std::int32_t, std::int32_t Prvek) const override { return &faces.at(Prvek); }
  const TSkalaBarev* Skala(std::int32_t) const override { return shown ? shown : &scale; }
  double PosunX(std::int32_t) const override { return 10.0; }
  double PosunZ(std::int32_t) const override { return -20.0; }
  double Velicina(std::int32_t Uzel) const override { return value ? value(Uzel) : 0.5; }
  std::string HodnotaText(double) const override { return "v"; }
  bool KreslitVsechnyPrvky() const override { return false; }

  bool computed = false;
  std::function<double(std::int32_t)> value;
  TSkalaBarev scale;
  const TSkalaBarev* shown = nullptr;  // another scale in place of the band scale
  std::vector<TIsoHladinyPlochy> faces;
};

template <class World>
struct Scene {
  Mesh mesh;
  Frame frame{mesh.data};
  TBrenzoNastaveniKresby kresba;
  TLayer_Vypocet layer{nullptr};
  test::ImageWorldOf<World> canvas{400, 200};
  explicit Scene(int Count = 1) : mesh(Count) {
    canvas.PixelMapping();
    layer.Mesh = &mesh.data;
    layer.Kresba = &kresba;
    layer.Frame = &frame;
    layer.Mode = 1;
    kresba.Plosne = 2;
    kresba.KreslitHranySite = 1;
  }
  QImage Draw(std::int32_t Item = 0) {
    layer.ItemDraw(canvas.world.get(), Item, TXYRect{});
    return canvas.Snapshot();
  }
};

TEST(NastaveniVysledkySit, PalettesAndTheirErrors) {
  TNastaveniVysledkySit s;
  EXPECT_EQ(s.HranyKreslit, (TDrawFlags{true, true}));
  EXPECT_EQ(s.OblastiKorigKreslit, (TDrawFlags{false, true}));
  EXPECT_EQ(s.PrvkyPopis, TDrawFlags{});
  EXPECT_EQ(s.BarvaHrany, 0xFFFF00);
  EXPECT_EQ(s.BarvaDediray, 0x00FFFF);
  s.PrvkyPopis = {true, false};
  s.OdstupOdVrcholu = 3;
  int handed = 0;
  s.OnReset = [&](std::int32_t P) { handed = P; };
  s.Reset(2);
  EXPECT_EQ(handed, 2);
  EXPECT_EQ(s.PrvkyPopis, TDrawFlags{});
  EXPECT_EQ(s.OdstupOdVrcholu, 0);
  EXPECT_EQ(s.BarvaHrany, 0x0000FF);
  EXPECT_EQ(s.BarvaUzlyKorig, 0xFF0000);
  EXPECT_EQ(s.BarvaOblastiKorig, 0x808080);
  EXPECT_EQ(s.BarvaDediray, 0x008000);
  EXPECT_THROW(s.Reset(3), EVeltException);
  EXPECT_THROW(s.Reset(0), EVeltException);
}

// The offset of the labels is read as the page takes it, within ±1000 mm of the drawing; another
// (no number included) refuses the job's settings as a whole.
TEST(NastaveniVysledkySit, ReadsOnlyAnOffsetItsPageTakes) {
  for (const double offset : {-1000.0, 1000.0, 1000.01, -1000.01, std::nan(""), -HUGE_VAL}) {
    SCOPED_TRACE(offset);
    TNastaveniVysledkySit a;
    a.OdstupOdVrcholu = offset;
    TMemoryStream s;
    a.SaveSettings(s);
    s.SetPosition(0);
    TNastaveniVysledkySit b;
    if (std::fabs(offset) <= 1000) {
      b.LoadSettings(s);
      EXPECT_EQ(b.OdstupOdVrcholu, offset);
    } else {
      EXPECT_THROW(b.LoadSettings(s), velt::EDataFileError);
    }
  }
}

TEST(NastaveniVysledkySit, RoundTripsAndReadsOlderChunksWithTheirDefaults) {
  TNastaveniVysledkySit a;
  a.Reset(2);
  a.UzlyPopis = {false, true};
  a.ZacatekLinie = {true, false};
  a.OdstupOdVrcholu = -1.5;
  a.BarvaBodyKontaktu = 0x123456;
  TMemoryStream s;
  a.SaveSettings(s);
  s.SetPosition(0);
  TNastaveniVysledkySit b;
  b.LoadSettings(s);
  EXPECT_EQ(b.UzlyPopis, a.UzlyPopis);
  EXPECT_EQ(b.ZacatekLinie, a.ZacatekLinie);
  EXPECT_EQ(b.OdstupOdVrcholu, -1.5);
  EXPECT_EQ(b.BarvaBodyKontaktu, 0x123456);
  EXPECT_EQ(b.BarvaDediray, 0x008000);
  EXPECT_EQ(s.GetPosition(), s.GetSize());

  // A version-1 chunk: the four pairs, three colours and the offset, nothing more.
  TMemoryStream old;
  WriteVersion(old, 1);
  for (int i = 0; i < 4; ++i) WriteDrawFlags(old, {i == 2, false});
  for (std::int32_t c : {0x010101, 0x020202, 0x030303}) WriteInteger(old, c);
  WriteDouble(old, 2.5);
  old.SetPosition(0);
  TNastaveniVysledkySit c;
  c.Reset(2);  // so that every default below comes from reading, not from the constructor
  c.ZacatekLinie = c.DedirayKreslit = {true, true};
  c.LoadSettings(old);
  EXPECT_EQ(c.HranyPopis, (TDrawFlags{true, false}));
  EXPECT_EQ(c.BarvaUzly, 0x030303);
  EXPECT_EQ(c.OdstupOdVrcholu, 2.5);
  EXPECT_EQ(c.BarvaUzlyKorig, 0x00FF00);
  EXPECT_EQ(c.BarvaLinieKorig, 0x008000);
  EXPECT_EQ(c.BarvaOblastiKorig, 0xFFFF00);
  EXPECT_EQ(c.BarvaBodyDedirau, 0x0000FF);
  EXPECT_EQ(c.BarvaBodyKontaktu, 0x008000);
  EXPECT_EQ(c.BarvaDediray, 0x00FFFF);
  EXPECT_EQ(c.DedirayKreslit, TDrawFlags{});
  EXPECT_EQ(c.ZacatekLinie, TDrawFlags{});
}

TEST(LayerVypocet, ElementNumbersOfOneDigitGetAnExtraBlank) {
  const std::map<std::int32_t, std::string> cases{{1, "  1 "}, {9, "  9 "}, {10, " 10 "}, {123, " 123 "}};
  for (const auto& [n, text] : cases) EXPECT_EQ(TLayer_Vypocet::ElementLabel(n), text);
  // The layer writes the element's 1-based number: elements 8 and 9 are "  9 " and " 10 ".
  // Triangles three times the usual size give the 3 mm numbers room at 10 pixels a millimetre.
  Scene<RecordingWorld> scene(10);
  for (TXYPt& p : scene.mesh.data.MeshNodes) p = TXYPt{p.X * 3, p.Y * 3};
  scene.kresba.PopisPrvkySite = 1;
  scene.Draw(8);
  scene.Draw(9);
  EXPECT_EQ(scene.canvas.world->texts, (std::vector<std::string>{"  9 ", " 10 "}));
}

TEST(LayerVypocet, IsoAreasOnlyOverComputedResults) {
  const int cx = 70, cy = 75;  // inside the triangle (20,100) (120,100) (70,20)
  {
    Scene<TDrawWorld> scene;
    const QImage image = scene.Draw();
    EXPECT_TRUE(test::IsWhite(image, cx, cy));  // the mesh alone, no fill
    EXPECT_TRUE(PixelIs(image, 70, 100, scene.layer.Settings->BarvaHrany) ||
                PixelIs(image, 70, 99, scene.layer.Settings->BarvaHrany));
  }
  {
    Scene<TDrawWorld> scene;
    scene.frame.computed = true;
    const QImage image = scene.Draw();
    EXPECT_TRUE(PixelIs(image, cx, cy, scene.frame.scale.Colours()[0]));
    // A printout of the same results draws the same fill (the printer's world, tag 1).
    test::DrawImage print(400, 200, 254, 254, 1);
    print.PixelMapping();
    scene.layer.ItemDraw(print.world.get(), 0, TXYRect{});
    EXPECT_TRUE(PixelIs(print.Snapshot(), cx, cy, scene.frame.scale.Colours()[0]));
  }
}

TEST(LayerVypocet, InactiveRegionsAreShownOnlyInModeZero) {
  for (std::int32_t mode : {0, 1}) {
    Scene<TDrawWorld> scene;
    scene.layer.Mode = mode;
    scene.layer.PrvekAktivni = [](std::int32_t) { return false; };
    EXPECT_EQ(test::CountNonWhite(scene.Draw()) > 0, mode == 0) << mode;
  }
}

TEST(LayerVypocet, DeformedMeshMovesVerticesByScaledDisplacementsAndExaggeration) {
  Scene<RecordingWorld> scene;
  scene.frame.computed = true;
  scene.kresba.Plosne = 0;
  scene.kresba.DeformovanaSit = 1;
  scene.kresba.NasobekZkresleni = 0.5;
  SetNasobitelVysky(2.0);
  scene.Draw();
  SetNasobitelVysky(1.0);
  // (20, 100) + 0.5 * (10, -20) = (25, 90), heights doubled: (25, 180).
  ASSERT_EQ(scene.canvas.world->lines.size(), 3u);
  EXPECT_NEAR(scene.canvas.world->lines[0].first.X, 25, 1e-9);
  EXPECT_NEAR(scene.canvas.world->lines[0].first.Y, 180, 1e-9);
}

TEST(LayerVypocet, IsoLinesTakeTheColourOfTheirOwnLevel) {
  // Values 0 at x = 20, 10 at x = 120: a level v crosses the triangle on the vertical x = 20 + 10 v.
  Scene<RecordingWorld> scene;
  scene.frame.computed = true;
  scene.kresba.Plosne = 3;
  scene.kresba.KreslitHranySite = 0;
  TSkalaBarev levels(false);
  levels.Setup(6, 10.0, 0.0);
  ASSERT_TRUE(levels.Valid());
  const auto& m = scene.mesh.data;
  scene.frame.value = [&](std::int32_t n) { return (m.MeshNodes[n].X - 20) / 10; };
  scene.frame.shown = &levels;
  TIsoHladinyPlochy& f = scene.frame.faces[0];
  f.IsoPlochy.clear();
  std::vector<double> v;
  TPolygon corners;
  for (std::int32_t n : m.Elements[0].Nodes) {
    corners.push_back({m.MeshNodes[n].X, m.MeshNodes[n].Y, 0});
    v.push_back(scene.frame.value(n));
  }
  CutFace(corners, v, levels.Levels(), false, f.IsoPlochy, f.IsoLinie);
  scene.Draw();
  const auto& w = *scene.canvas.world;
  int checked = 0;
  for (std::size_t i = 0; i < w.lines.size(); ++i) {
    const double x = w.lines[i].first.X;
    ASSERT_NEAR(w.lines[i].second.X, x, 1e-9);  // iso-lines of a field linear in x are vertical
    for (std::int32_t j = 0; j < levels.LevelCount(); ++j)
      if (std::fabs(20 + 10 * levels.Level(j) - x) < 1e-9) {
        EXPECT_EQ(static_cast<std::int32_t>(w.colours[i]), levels.Colours()[j]) << x;
        ++checked;
      }
  }
  EXPECT_GE(checked, levels.LevelCount() - 2);  // the end levels may touch only a corner
}

TEST(LayerVypocet, NumbersOnlyWhereTheyFindRoomInsideTheElement) {
  // The 300 x 240 triangle holds its 3 mm element number and its three node numbers (10 pixels a
  // millimetre); the same triangle at a tenth holds none of them, while its edges are still drawn.
  for (double size : {3.0, 0.3}) {
    Scene<RecordingWorld> scene;
    for (TXYPt& p : scene.mesh.data.MeshNodes) p = TXYPt{20 + (p.X - 20) * size, 100 - (100 - p.Y) * size};
    scene.kresba.PopisPrvkySite = 1;
    scene.kresba.PopisUzlySite = 1;
    scene.Draw();
    const auto& w = *scene.canvas.world;
    if (size > 1)
      EXPECT_EQ(w.texts, (std::vector<std::string>{"1", "2", "3", "  1 "}));
    else
      EXPECT_TRUE(w.texts.empty());
    EXPECT_EQ(w.lines.size(), 3u);
  }
}

TEST(LayerVypocet, ModeTwoDeformsByTheStageStressAnalysis) {
  // Without a frame, mode 2 takes quantities 0 and 1 of the stage's computed stress analysis.
  for (std::int32_t state : {TQMKVysledky::kComputed, TQMKVysledky::kAllocated}) {
    Scene<RecordingWorld> scene;
    scene.layer.Frame = nullptr;
    scene.layer.Mode = 2;
    scene.kresba.DeformovanaSit = 1;
    scene.kresba.NasobekZkresleni = 2.0;
    TQMKVysledky results;
    results.AllocateValues(3);
    results.GetQuantity(0).Values = {1.5, 0, 0};
    results.GetQuantity(1).Values = {-4, 0, 0};
    results.Stav = state;
    scene.layer.VysledkyNapjatosti = [&] { return &results; };
    scene.Draw();
    const auto& w = *scene.canvas.world;
    ASSERT_EQ(w.lines.size(), 3u);
    // (20, 100) + 2 * (1.5, -4) = (23, 92) over computed results, unmoved otherwise.
    const bool moved = state == TQMKVysledky::kComputed;
    EXPECT_NEAR(w.lines[0].first.X, moved ? 23 : 20, 1e-9) << state;
    EXPECT_NEAR(w.lines[0].first.Y, moved ? 92 : 100, 1e-9) << state;
  }
}

}  // namespace
