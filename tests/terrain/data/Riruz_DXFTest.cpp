/*
 * Exports a small terrain to DXF and checks the file in two ways: through an outside reader, whose
 * rows are picked by kind and layer, and through ImportDXF, which builds a new terrain document.
 * The fixture supplies points, edges and a hand-filled model, so no model has to be generated.
 * Tests then alter that data, add a volume document, or write DXF text by hand to drive the import
 * alone. What is exported is chosen by flags joined with |. Importing changes the global
 * CompareTolerance, so the fixture saves it before each test and puts it back afterwards.
 */
#include "Riruz_DXF.h"

#include "DxfReadBack.h"
#include "FConst.h"
#include "ImportTestSupport.h"
#include "Riruz_Base.h"
#include "Riruz_Config.h"
#include "Riruz_MainWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace velt::riruz;
using velt::test::Numbers;
using velt::test::ReadDxfBack;
using Rows = std::vector<std::vector<std::string>>;

// The index starts at 1, as the loops below do. The cast is unchecked, so the list must hold
// edges.
TTRHrana* EdgeAt(const TWRCollection& L, std::int32_t I) { return static_cast<TTRHrana*>(L.GetItem(I)); }

// Kind 0 is used for the terrain and the interfaces and kind 1 for water, which decides the layer
// the surface's triangles go to.
std::unique_ptr<TTRConfigVrstva> Surface(std::int32_t Kind) {
  auto s = std::make_unique<TTRConfigVrstva>();
  s->Druh = Kind;
  return s;
}

// The layers of the file; the outside reader adds one of its own when it loads a drawing.
std::vector<std::string> LayerNames(const velt::test::DxfReadBack& Read) {
  std::vector<std::string> names;
  for (const auto& l : Read.Of("LAYER"))
    if (l[0] != "Defpoints") names.push_back(l[0]);
  return names;
}

class TerrainDxf : public ImportTest {
 protected:
  void SetUp() override {
    ImportTest::SetUp();
    // Has to be saved before the test body, since an import overwrites it.
    tolerance_ = CompareTolerance;
    // Four points, two edges, the working window around them.
    for (auto [n, p] : std::vector<std::pair<int, TXYZPt>>{
             {1, {0, 0, 100}}, {2, {20, 0, 101}}, {3, {20, 10, 102.5}}, {4, {0, 10, 99}}})
      AddBod(data_, n, p);
    AddHrana(data_, 1, PointAt(*data_.Body, 1), PointAt(*data_.Body, 2), false);
    AddHrana(data_, 2, PointAt(*data_.Body, 2), PointAt(*data_.Body, 3), false);
    data_.PracovniOknoMin = {-5, -5};
    data_.PracovniOknoMax = {25, 15};
    // The generated model of the terrain, one interface and the first water table.
    data_.ModelVygenerovan = true;
    // The number in front is the contour's rank, which picks its colour: rank 1 comes out as
    // colour 1 and rank 0 as colour 5. The second contour has three points, so the two can be told
    // apart.
    data_.Vrstevnice = {{1, {{0, 1, 100}, {5, 1, 100}}}, {0, {{0, 2, 100.5}, {5, 2, 100.5}, {9, 3, 100.5}}}};
    // The first entry is the grid of the terrain, the second that of the interface below it, which
    // is written to the layer ending in 2.
    data_.SitRozhrani = {{{{0, 0, 100}, {20, 0, 101}}}, {{{0, 0, 95}, {20, 0, 96}}}};
    data_.SitHPV1 = {{{0, 0, 90}, {0, 10, 90}}};
    // One group of triangles for each surface, matched by position with the list filled below:
    // terrain, interface, water. Adding a group here calls for a surface there.
    data_.Trojuhelniky = {{{{{0, 0, 100}, {20, 0, 101}, {20, 10, 102.5}}}},
                          {{{{0, 0, 95}, {20, 0, 96}, {20, 10, 97}}}},
                          {{{{0, 0, 90}, {20, 0, 90}, {20, 10, 90}}}}};
    // The second surface of kind 0 becomes QTR_PLOCHY_ROZHRANI_2, as the terrain counts as the
    // first; the one of kind 1 becomes QTR_PLOCHY_VODY_1.
    for (std::int32_t kind : {0, 0, 1}) config_.Trojuhelniky->Vrstvy.push_back(Surface(kind));
  }
  void TearDown() override {
    CompareTolerance = tolerance_;
    ImportTest::TearDown();
  }
  std::string File(const std::string& Name) const { return (dir_ / Name).string(); }

  TTRData data_;
  TTRConfigData config_;
  double tolerance_ = 0;
};

// Every part of the entered terrain, as another program reads it: the header, the view on the
// working window, each layer in its colour, and each kind of entity where it belongs.
TEST_F(TerrainDxf, EnteredTerrainReadBackByAnOutsideReader) {
  const std::string file = File("teren.dxf");
  ExportDXF(file, data_, nullptr, false, kDxfExportVse, config_);
  const auto read = ReadDxfBack(file);
  ASSERT_EQ(read.exit_code, 0) << read.output;
  EXPECT_EQ(read.Of("HEADER"), (Rows{{"$ACADVER", "AC1009"}, {"$PDMODE", "3"}, {"$PDSIZE", "0.1"}}));
  ASSERT_EQ(read.Of("VPORT").size(), 1u);
  // The view has the window's centre and height: (-5 + 25) / 2 = 10, (-5 + 15) / 2 = 5 and 15 -
  // (-5) = 20.
  EXPECT_EQ(Numbers(read.Of("VPORT")[0]), (std::vector<double>{10, 5, 20}));
  const std::vector<std::pair<std::string, std::string>> layers = {
      {"QTR_BODY", "6"},          {"QTR_HRANY", "7"},           {"QTR_VRSTEVNICE", "1"},
      {"QTR_SIT_TERENU", "1"},    {"QTR_SIT_ROZHRANI_2", "1"},  {"QTR_SIT_VODY_1", "4"},
      {"QTR_PLOCHY_TERENU", "3"}, {"QTR_PLOCHY_ROZHRANI_2", "3"}, {"QTR_PLOCHY_VODY_1", "4"}};
  for (const auto& [name, colour] : layers)
    EXPECT_EQ(read.Layer(name), (std::vector<std::string>{colour, "CONTINUOUS", "1"})) << name;
  // An exact count, so a layer beyond the nine listed and "0" is an error as well.
  EXPECT_EQ(LayerNames(read).size(), layers.size() + 1);  // and "0"

  const auto points = read.On("POINT", "QTR_BODY");
  ASSERT_EQ(points.size(), 4u);
  EXPECT_EQ(Numbers(points[2]), (std::vector<double>{20, 10, 102.5}));
  const auto lines = read.On("LINE", "QTR_HRANY");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(Numbers(lines[1]), (std::vector<double>{20, 0, 101, 20, 10, 102.5}));

  // Contours open, in the colour of their rank; the grid of the interface and of the water open;
  // the triangles closed. Every polyline is three-dimensional.
  const auto contours = read.On("POLYLINE", "QTR_VRSTEVNICE");
  ASSERT_EQ(contours.size(), 2u);
  // A polyline row starts with 0 for open or 1 for closed, followed by X, Y and Z of each vertex.
  EXPECT_EQ(Numbers(contours[1]), (std::vector<double>{0, 0, 2, 100.5, 5, 2, 100.5, 9, 3, 100.5}));
  // One row for each entity: 4 points, 2 edges, 2 contours, 3 grid lines and 3 triangles.
  EXPECT_EQ(read.Of("COLOR").size(), 4u + 2 + 2 + 3 + 3);
  Rows contourColours;
  for (const auto& c : read.Of("COLOR"))
    if (c[1] == "QTR_VRSTEVNICE") contourColours.push_back(c);
  EXPECT_EQ(contourColours, (Rows{{"POLYLINE", "QTR_VRSTEVNICE", "1"}, {"POLYLINE", "QTR_VRSTEVNICE", "5"}}));
  // 256 is DXF's "by layer": apart from contours, entities carry no colour of their own, so
  // recolouring a layer recolours what is on it.
  for (const auto& c : read.Of("COLOR"))
    if (c[1] != "QTR_VRSTEVNICE") EXPECT_EQ(c[2], "256") << c[1];
  EXPECT_EQ(Numbers(read.On("POLYLINE", "QTR_SIT_ROZHRANI_2").at(0)), (std::vector<double>{0, 0, 0, 95, 20, 0, 96}));
  EXPECT_EQ(Numbers(read.On("POLYLINE", "QTR_SIT_VODY_1").at(0)), (std::vector<double>{0, 0, 0, 90, 0, 10, 90}));
  EXPECT_EQ(read.On("POLYLINE", "QTR_SIT_TERENU").size(), 1u);
  EXPECT_EQ(Numbers(read.On("POLYLINE", "QTR_PLOCHY_ROZHRANI_2").at(0)),
            (std::vector<double>{1, 0, 0, 95, 20, 0, 96, 20, 10, 97}));
  EXPECT_EQ(read.On("POLYLINE", "QTR_PLOCHY_VODY_1").size(), 1u);
  EXPECT_EQ(read.On("POLYLINE", "QTR_PLOCHY_TERENU").size(), 1u);
  // The first field is compared with itself because the layer may differ; the other two must be 1.
  for (const auto& p : read.Of("POLY3D")) EXPECT_EQ(p, (std::vector<std::string>{p[0], "1", "1"}));
  // The 2 contours, 3 grid lines and 3 triangles; points and edges are not polylines.
  EXPECT_EQ(read.Of("POLY3D").size(), 2u + 3 + 3);
  EXPECT_EQ(read.Of("AUDIT"), (Rows{{"0"}})) << read.output;
}

TEST_F(TerrainDxf, PointsOnlyGiveOnlyThePointLayer) {
  const std::string file = File("body.dxf");
  ExportDXF(file, data_, nullptr, false, kDxfExportBody, config_);
  const auto read = ReadDxfBack(file);
  ASSERT_EQ(read.exit_code, 0) << read.output;
  EXPECT_EQ(LayerNames(read), (std::vector<std::string>{"0", "QTR_BODY"}));
  EXPECT_EQ(read.Of("POINT").size(), 4u);
  // The model is still there with its contours, grids and triangles, so this also shows that the
  // flag holds them back.
  EXPECT_EQ(read.Of("COLOR").size(), 4u);  // nothing but the points

  // A working window of no height (every point on one line) keeps the drawing's default view.
  data_.PracovniOknoMin = {0, 3};
  data_.PracovniOknoMax = {20, 3};
  ExportDXF(file, data_, nullptr, false, kDxfExportBody, config_);
  const auto flat = ReadDxfBack(file);
  ASSERT_EQ(flat.exit_code, 0) << flat.output;
  // The centre still comes from the window, (0 + 20) / 2 = 10 and 3. Only the height, which would
  // be 3 - 3 = 0, stays at 1.
  EXPECT_EQ(Numbers(flat.Of("VPORT").at(0)), (std::vector<double>{10, 3, 1}));
}

// The modified terrain: the terrain's boundary points and edges first, then the volume
// document's; read back, the same points to 2 decimals and the same edges.
TEST_F(TerrainDxf, ModifiedTerrainGoesOutBoundaryFirstAndComesBackWhole) {
  data_.AktivniOkraj = 0;
  // Adds four corner points and four edges, marked as generated, to those already entered. Of the
  // terrain only these are expected in the file; the entered points and edges must not appear
  // beside the volume document's.
  data_.GenerujOkraj();
  TTRKubaturyData volume(&data_);
  // X 2.004 and Z 98.456 have a third decimal, so the rounding on import can be seen.
  const TXYZPt at[] = {{2.004, 3, 98.456}, {12, 4, 97.5}, {18, 8, 99.1}};
  for (int k = 0; k < 3; ++k) {
    auto* p = new TTRBodTerenu(&volume);
    p->Cislo = k + 1;
    p->Bod = at[k];
    volume.Body->Add(p);
  }
  for (int k = 0; k < 2; ++k) {
    auto* h = new TTRHrana(&volume);
    h->Cislo = k + 1;
    // PointAt counts from 1, so edge k + 1 joins points k + 1 and k + 2 and the three points form
    // a chain.
    h->Bod1 = PointAt(*volume.Body, k + 1);
    h->Bod2 = PointAt(*volume.Body, k + 2);
    volume.Hrany->Add(h);
  }
  // What should go out, in order.
  std::vector<TXYZPt> points;
  std::vector<std::pair<TXYZPt, TXYZPt>> edges;
  // The expected lists are filled in the order of the file, the generated boundary before the
  // volume document. The comparisons below go by position, so this order matters.
  for (std::int32_t i = 1; i <= data_.Body->GetCount(); ++i)
    if (PointAt(*data_.Body, i)->Generovany) points.push_back(PointAt(*data_.Body, i)->Bod);
  ASSERT_EQ(points.size(), 4u);  // the corners, numbered above 10000
  for (std::int32_t i = 1; i <= data_.Hrany->GetCount(); ++i)
    if (EdgeAt(*data_.Hrany, i)->Generovana) edges.push_back({EdgeAt(*data_.Hrany, i)->Bod1->Bod, EdgeAt(*data_.Hrany, i)->Bod2->Bod});
  ASSERT_EQ(edges.size(), 4u);
  for (const TXYZPt& p : at) points.push_back(p);
  edges.push_back({at[0], at[1]});
  edges.push_back({at[1], at[2]});

  const std::string file = File("upraveny.dxf");
  ExportDXF(file, data_, &volume, true, kDxfExportBody | kDxfExportHrany, config_);
  const auto read = ReadDxfBack(file);
  ASSERT_EQ(read.exit_code, 0) << read.output;
  const auto written = read.On("POINT", "QTR_BODY");
  ASSERT_EQ(written.size(), points.size());
  // Compared without tolerance: the file keeps 98.456 in full. The rounding to 2 decimals belongs
  // to the import.
  for (std::size_t i = 0; i < points.size(); ++i)
    EXPECT_EQ(Numbers(written[i]), (std::vector<double>{points[i].X, points[i].Y, points[i].Z})) << i;
  EXPECT_EQ(read.On("LINE", "QTR_HRANY").size(), edges.size());

  auto back = ImportDXF(file);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->Body->GetCount(), static_cast<std::int32_t>(points.size()));
  // Rounding to 2 decimals moves a coordinate by at most 0.005; the rest is room for
  // floating-point error.
  auto near2 = [](const TXYZPt& a, const TXYZPt& b) {
    return std::fabs(a.X - b.X) < 0.0051 && std::fabs(a.Y - b.Y) < 0.0051 && std::fabs(a.Z - b.Z) < 0.0051;
  };
  for (std::size_t i = 0; i < points.size(); ++i) {
    const TTRBodTerenu& p = *PointAt(*back->Body, static_cast<std::int32_t>(i) + 1);
    // The import numbers the points afresh from 1 in file order, so the corners lose their numbers
    // above 10000.
    EXPECT_EQ(p.Cislo, static_cast<std::int32_t>(i) + 1);
    EXPECT_TRUE(near2(p.Bod, points[i])) << i;
    // Nearness alone would also accept an unrounded value, so this asks for whole hundredths.
    EXPECT_DOUBLE_EQ(p.Bod.X * 100, std::round(p.Bod.X * 100)) << i;
    EXPECT_DOUBLE_EQ(p.Bod.Z * 100, std::round(p.Bod.Z * 100)) << i;
  }
  // The fifth point is the first one of the volume document, behind the four corners: 98.456
  // becomes 98.46.
  EXPECT_DOUBLE_EQ(PointAt(*back->Body, 5)->Bod.Z, 98.46);
  ASSERT_EQ(back->Hrany->GetCount(), static_cast<std::int32_t>(edges.size()));
  for (std::size_t j = 0; j < edges.size(); ++j) {
    const TTRHrana& h = *EdgeAt(*back->Hrany, static_cast<std::int32_t>(j) + 1);
    EXPECT_EQ(h.Cislo, static_cast<std::int32_t>(j) + 1);
    // The ends are compared in order, so an edge that came back reversed would fail.
    EXPECT_TRUE(near2(h.Bod1->Bod, edges[j].first) && near2(h.Bod2->Bod, edges[j].second)) << j;
  }
  EXPECT_FALSE(back->ModelVygenerovan);
}

// The modified terrain's model is the volume document's: its contours, its one grid and its
// triangles, on the terrain's layers, whatever the surface list holds.
TEST_F(TerrainDxf, ModifiedTerrainTakesTheVolumeModel) {
  TTRKubaturyData volume(&data_);
  volume.ModelVygenerovan = true;
  volume.Vrstevnice = {{0, {{1, 1, 99}, {2, 1, 99}}}};
  // Both lines of this grid go to the one terrain layer. The three surfaces in config_ must add no
  // layer of their own.
  volume.SitPovrchu = {{{0, 5, 98}, {20, 5, 98}}, {{10, 0, 98}, {10, 10, 98}}};
  volume.Trojuhelniky = {{{{0, 0, 97}, {1, 0, 97}, {1, 1, 97}}}};
  const std::string file = File("model.dxf");
  ExportDXF(file, data_, &volume, true, kDxfExportVrstevnice | kDxfExportSit | kDxfExportPlochy, config_);
  const auto read = ReadDxfBack(file);
  ASSERT_EQ(read.exit_code, 0) << read.output;
  EXPECT_EQ(LayerNames(read),
            (std::vector<std::string>{"0", "QTR_VRSTEVNICE", "QTR_SIT_TERENU", "QTR_PLOCHY_TERENU"}));
  EXPECT_EQ(Numbers(read.On("POLYLINE", "QTR_VRSTEVNICE").at(0)), (std::vector<double>{0, 1, 1, 99, 2, 1, 99}));
  ASSERT_EQ(read.On("POLYLINE", "QTR_SIT_TERENU").size(), 2u);
  EXPECT_EQ(Numbers(read.On("POLYLINE", "QTR_SIT_TERENU")[1]), (std::vector<double>{0, 10, 0, 98, 10, 10, 98}));
  EXPECT_EQ(Numbers(read.On("POLYLINE", "QTR_PLOCHY_TERENU").at(0)),
            (std::vector<double>{1, 0, 0, 97, 1, 0, 97, 1, 1, 97}));
  // Without the volume document the same choice is the entered terrain's.
  ExportDXF(file, data_, nullptr, true, kDxfExportVrstevnice, config_);
  // The entered terrain has two contours and the volume document one, so the count tells whose
  // were written. The request for the modified terrain is still true here and has no effect
  // without a volume document.
  EXPECT_EQ(ReadDxfBack(file).On("POLYLINE", "QTR_VRSTEVNICE").size(), 2u);
}

// Only LINE entities become edges, numbered by their place among the reader's lines; points
// within the length format's tolerance (0.005) are one; a file the reader refuses gives nothing.
TEST_F(TerrainDxf, ImportTakesLinesAsEdgesAndRefusesWhatTheReaderRefuses) {
  // Writes each group code and its value on lines of their own, the form of a text DXF file.
  auto pairs = [](std::initializer_list<std::pair<int, const char*>> P) {
    std::string s;
    for (auto [c, v] : P) s += std::to_string(c) + "\n" + v + "\n";
    return s;
  };
  // The arc stands between the two lines on purpose: it gives points but no edge, and still uses
  // up number 2. With centre (10, 5), radius 5 and angles from 270 to 90 degrees it runs from (10,
  // 0) to (10, 10).
  const std::string drawing =
      pairs({{0, "SECTION"}, {2, "ENTITIES"}}) +
      pairs({{0, "LINE"}, {10, "0"}, {20, "0"}, {30, "1"}, {11, "10"}, {21, "0"}, {31, "2"}}) +
      pairs({{0, "ARC"}, {10, "10"}, {20, "5"}, {30, "0"}, {40, "5"}, {50, "270"}, {51, "90"}}) +
      pairs({{0, "LINE"}, {10, "10"}, {20, "10"}, {30, "0"}, {11, "0"}, {21, "10"}, {31, "3"}}) +
      pairs({{0, "POINT"}, {10, "0.003"}, {20, "0"}, {30, "1"}}) +
      pairs({{0, "POINT"}, {10, "1.2349"}, {20, "5.6751"}, {30, "-0.004"}}) +
      pairs({{0, "ENDSEC"}, {0, "EOF"}});
  auto d = ImportDXF(Write("hrany.dxf", drawing));
  ASSERT_TRUE(d);
  EXPECT_DOUBLE_EQ(CompareTolerance, 0.005);
  ASSERT_EQ(d->Body->GetCount(), 6);
  // The first line gives points 1 and 2. The arc starts at (10, 0, 0), which differs from point 2
  // in height and so is point 3, and ends at point 4. The second line starts at that same point 4
  // and ends at 5. The POINT at 0.003 falls together with point 1, and the last one is rounded to
  // (1.23, 5.68, 0).
  const std::vector<std::vector<double>> expected = {{0, 0, 1}, {10, 0, 2}, {10, 0, 0},
                                                     {10, 10, 0}, {0, 10, 3}, {1.23, 5.68, 0}};
  for (std::int32_t i = 1; i <= 6; ++i) {
    const TXYZPt& p = PointAt(*d->Body, i)->Bod;
    EXPECT_EQ(PointAt(*d->Body, i)->Cislo, i);
    EXPECT_NEAR(p.X, expected[i - 1][0], 1e-12) << i;
    EXPECT_NEAR(p.Y, expected[i - 1][1], 1e-12) << i;
    EXPECT_NEAR(p.Z, expected[i - 1][2], 1e-12) << i;
  }
  ASSERT_EQ(d->Hrany->GetCount(), 2);
  const TTRHrana& first = *EdgeAt(*d->Hrany, 1);
  // Second in the list but numbered 3, because the arc before it was counted.
  const TTRHrana& third = *EdgeAt(*d->Hrany, 2);
  EXPECT_EQ(first.Cislo, 1);
  EXPECT_EQ(first.Bod1, PointAt(*d->Body, 1));
  EXPECT_EQ(first.Bod2, PointAt(*d->Body, 2));
  EXPECT_EQ(third.Cislo, 3);
  EXPECT_EQ(third.Bod1, PointAt(*d->Body, 4));
  EXPECT_EQ(third.Bod2, PointAt(*d->Body, 5));
  // DXF says nothing of these two, so they must equal those of a newly made edge.
  EXPECT_EQ(first.Typ, TTRHrana().Typ);
  EXPECT_EQ(first.TypParametr, TTRHrana().TypParametr);
  // The box 0..10 with 1 m of room.
  EXPECT_DOUBLE_EQ(d->PracovniOknoMin.X, -1);
  EXPECT_DOUBLE_EQ(d->PracovniOknoMin.Y, -1);
  EXPECT_DOUBLE_EQ(d->PracovniOknoMax.X, 11);
  EXPECT_DOUBLE_EQ(d->PracovniOknoMax.Y, 11);
  EXPECT_FALSE(d->ModelVygenerovan);

  // A drawing cut in half, a text that is no drawing and a missing file all give an empty pointer
  // and no exception.
  EXPECT_FALSE(ImportDXF(Write("zlomek.dxf", drawing.substr(0, drawing.size() / 2))));
  EXPECT_FALSE(ImportDXF(Write("text.dxf", "not a drawing\n")));
  EXPECT_FALSE(ImportDXF(File("chybi.dxf")));
  // A point beyond what the point's entries take is refused with its number: the job would not
  // open again.
  const std::string far = pairs({{0, "SECTION"}, {2, "ENTITIES"}}) +
                          pairs({{0, "POINT"}, {10, "1"}, {20, "2"}, {30, "3"}}) +
                          pairs({{0, "POINT"}, {10, "0"}, {20, "20000000"}, {30, "1"}}) +
                          pairs({{0, "ENDSEC"}, {0, "EOF"}});
  // Unlike an unreadable file, a coordinate out of range throws, so that the user learns which
  // point is meant. Without ADD_FAILURE the test would pass if nothing were thrown.
  try {
    ImportDXF(Write("daleko.dxf", far));
    ADD_FAILURE() << "a point 2e7 m away was imported";
  } catch (const EReadError& e) {
    EXPECT_STREQ(e.what(), "Souřadnice bodu číslo 2 leží mimo rozsah ±10 000 000 m.");
  }
}

// The imported terrain takes a contour step of a twentieth of its height range and no boundary
// band.
TEST_F(TerrainDxf, ImportedTerrainSetsTheStepsFromItsExtent) {
  std::string drawing = "0\nSECTION\n2\nENTITIES\n";
  for (auto [x, y, z] : std::vector<std::tuple<const char*, const char*, const char*>>{
           {"0", "0", "200"}, {"100", "0", "230"}, {"100", "40", "260"}})
    drawing += std::string("0\nPOINT\n10\n") + x + "\n20\n" + y + "\n30\n" + z + "\n";
  drawing += "0\nENDSEC\n0\nEOF\n";
  auto d = ImportDXF(Write("svah.dxf", drawing));
  ASSERT_TRUE(d);
  TPlainMainWindow w;
  w.HoldPreviousDocuments();
  // Remembered because d is empty after the move; it shows that the window holds the very same
  // document and no copy.
  TTRData* raw = d.get();
  velt::TakeOverImportedTerrain(w, std::move(d), 0);
  EXPECT_EQ(w.Terrain.get(), raw);
  // The contour step follows the heights and the grid step the shorter side in plan. The extents
  // 100, 40 and 60 all differ, so a mixed-up axis would change a result.
  EXPECT_DOUBLE_EQ(w.Config->Vrstevnice->Krok, 3.0);    // (260 - 200) / 20
  EXPECT_DOUBLE_EQ(w.Config->CtvercovaSit->Krok, 2.0);  // min(100, 40) / 20
  EXPECT_DOUBLE_EQ(raw->AktivniOkraj, 0);
  // An imported terrain has not been saved as a job yet and must count as modified from the start.
  EXPECT_TRUE(raw->GetModified());
}

}  // namespace
