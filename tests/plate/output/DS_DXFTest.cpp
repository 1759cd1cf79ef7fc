#include "DS_DXF.h"

#include "ComCreate.h"
#include "ComObject.h"
#include "DS_Data.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DXFReader.h"
#include "DxfReadBack.h"
#include "PlateMessageBoxes.h"
#include "PlateTestModel.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace velt::plate {
namespace {

using velt::test::Numbers;
using velt::test::ReadDxfBack;

// The reader's class stands registered in the process while the object lives, as the program's
// module registers it; without it the import has no reader to make.
class ReaderClass {
 public:
  ReaderClass() {
    cookie_ = com::CoRegisterClassObject(dxf::PirellReaderClassId(), com::ComPtr<com::IClassFactory>(new Factory).Get());
  }
  ~ReaderClass() { com::CoRevokeClassObject(cookie_); }
  ReaderClass(const ReaderClass&) = delete;
  ReaderClass& operator=(const ReaderClass&) = delete;

 private:
  class Factory final : public com::ComObject<Factory, com::IClassFactory> {
   public:
    com::HRESULT CreateInstance(com::IUnknown*, const com::IID& iid, void** object) override {
      return dxf::NewPirellReader()->QueryInterface(iid, object);
    }
    com::HRESULT LockServer(bool) override { return com::S_OK; }
  };
  com::ULONG cookie_ = 0;
};

// The texts shown, without the notices of the outside components a new model looks for.
std::vector<std::string> Shown(const MessageBoxes& Boxes) {
  std::vector<std::string> shown;
  for (const std::string& t : Boxes.texts)
    if (t.rfind("Nenalezen", 0) != 0) shown.push_back(t);
  return shown;
}

// The value of a header variable as the outside reader sees it.
std::vector<double> Header(const velt::test::DxfReadBack& Back, const std::string& Name) {
  for (const auto& h : Back.Of("HEADER"))
    if (h[0] == Name) return Numbers(h, 1);
  return {};
}

// A plate 100 x 10 as one macro-element with a square opening, a triangle and a quadrilateral of
// mesh, every kind of geometry the export writes.
struct WidePlate {
  TDSData m;
  WidePlate() {
    PlateBuilder b{m};
    b.Region<TDSMakroprvek>(1, b.Square(1, 0, 0, 10));
    // Widen the square to 100 x 10.
    static_cast<TDSStycnik*>(m.Nodes->GetItem(m.Nodes->GetBaseIndex() + 1))->Point = {100, 0};
    static_cast<TDSStycnik*>(m.Nodes->GetItem(m.Nodes->GetBaseIndex() + 2))->Point = {100, 10};
    b.Region<TDSOtvor>(2, b.Square(5, 10, 2, 6));
    m.MeshPoints = {{0, 0}, {5, 0}, {5, 5}, {0, 5}, {10, 0}};
    m.MeshElements.resize(2);
    m.MeshElements[0].Points = {1, 4, 2};
    m.MeshElements[1].Points = {0, 1, 2, 3};
  }
};

TEST(PlateDxfExport, EveryKindOnItsLayerInOrderReadBackByAnOutsideReader) {
  velt::test::TTempFolder dir("velt-plate-dxf");
  WidePlate plate;
  const std::string file = (dir / "deska.dxf").string();
  ExportDrawingToDxf(plate.m, file, kDxfAllContent);
  const auto back = ReadDxfBack(file);
  ASSERT_EQ(back.exit_code, 0) << back.output;

  std::vector<std::vector<std::string>> layers;
  for (const auto& l : back.Of("LAYER"))
    if (l[0].rfind("DS_", 0) == 0) layers.push_back(l);
  const std::vector<std::vector<std::string>> expected{{"DS_SIT", "2", "CONTINUOUS", "1"},
                                                       {"DS_MAKRO", "5", "CONTINUOUS", "1"},
                                                       {"DS_OTVOR", "4", "CONTINUOUS", "1"},
                                                       {"DS_LINIE", "7", "CONTINUOUS", "1"},
                                                       {"DS_STYCNIKY", "6", "CONTINUOUS", "1"}};
  EXPECT_EQ(layers, expected);
  // The point size is a hundredth of the larger side (100); the view on the extent widened by
  // it, 102 x 12, is as high as it is wide: the width decides.
  EXPECT_EQ(Header(back, "$PDMODE"), std::vector<double>{3});
  EXPECT_EQ(Header(back, "$PDSIZE"), std::vector<double>{1.0});
  EXPECT_EQ(Numbers(back.Of("VPORT")[0]), (std::vector<double>{50, 5, 100 + 2 * 1.0}));

  // The entities follow the layers' order.
  std::vector<std::string> order;
  for (const auto& item : back.items)
    if (item[0] == "POLYLINE" || item[0] == "LINE" || item[0] == "POINT")
      if (order.empty() || order.back() != item[1]) order.push_back(item[1]);
  EXPECT_EQ(order, (std::vector<std::string>{"DS_SIT", "DS_MAKRO", "DS_OTVOR", "DS_LINIE", "DS_STYCNIKY"}));

  // A triangle is a closed polyline of three vertices, none repeated; a quadrilateral of four.
  const auto mesh = back.On("POLYLINE", "DS_SIT");
  ASSERT_EQ(mesh.size(), 2u);
  EXPECT_EQ(Numbers(mesh[0]), (std::vector<double>{1, 5, 0, 0, 10, 0, 0, 5, 5, 0}));
  EXPECT_EQ(Numbers(mesh[1]).size(), 1u + 4 * 3);
  const auto macro = back.On("POLYLINE", "DS_MAKRO");
  ASSERT_EQ(macro.size(), 1u);
  EXPECT_EQ(macro[0][0], "1");
  EXPECT_EQ(Numbers(macro[0]).size(), 1u + 4 * 3);
  EXPECT_EQ(back.On("POLYLINE", "DS_OTVOR").size(), 1u);
  EXPECT_EQ(back.On("LINE", "DS_LINIE").size(), 8u);
  const auto points = back.On("POINT", "DS_STYCNIKY");
  ASSERT_EQ(points.size(), 8u);
  EXPECT_EQ(Numbers(points[1]), (std::vector<double>{100, 0, 0}));
}

TEST(PlateDxfExport, ArcAnglesFollowTheSenseAndOnlyTheTickedKindsAreWritten) {
  velt::test::TTempFolder dir("velt-plate-dxf");
  TDSData m;
  PlateBuilder b{m};
  TDSStycnik* a = b.Node(1, {1, 0});
  TDSStycnik* c = b.Node(2, {0, 1});
  b.Arc(1, a, c, {0, 0}, 1, true);
  b.Arc(2, a, c, {0, 0}, 1, false);
  TDSLinie* circle = b.Line(3, nullptr, nullptr, kLineCircle);
  circle->Centre = {5, 5};
  circle->Radius = 2;

  const std::string lines = (dir / "linie.dxf").string();
  ExportDrawingToDxf(m, lines, kDxfLines);
  const auto back = ReadDxfBack(lines);
  ASSERT_EQ(back.exit_code, 0) << back.output;
  const auto arcs = back.On("ARC", "DS_LINIE");
  ASSERT_EQ(arcs.size(), 2u);
  // Counter-clockwise from (1, 0) to (0, 1): 0 to 90; clockwise: the 270 degrees from 90 to 0.
  EXPECT_EQ(Numbers(arcs[0]), (std::vector<double>{0, 0, 0, 1, 0, 90}));
  EXPECT_EQ(Numbers(arcs[1]), (std::vector<double>{0, 0, 0, 1, 90, 0}));
  EXPECT_EQ(Numbers(back.On("CIRCLE", "DS_LINIE").at(0)), (std::vector<double>{5, 5, 0, 2}));
  EXPECT_TRUE(back.Of("POINT").empty());

  const std::string nodes = (dir / "uzly.dxf").string();
  ExportDrawingToDxf(m, nodes, kDxfNodes);
  const auto only = ReadDxfBack(nodes);
  ASSERT_EQ(only.exit_code, 0) << only.output;
  std::vector<std::string> names;
  for (const auto& l : only.Of("LAYER"))
    if (l[0].rfind("DS_", 0) == 0) names.push_back(l[0]);
  EXPECT_EQ(names, std::vector<std::string>{"DS_STYCNIKY"});
  EXPECT_EQ(only.On("POINT", "DS_STYCNIKY").size(), 2u);
  EXPECT_TRUE(only.Of("ARC").empty());
}

TEST(PlateDxfExport, EmptyModelAndBrokenLines) {
  velt::test::TTempFolder dir("velt-plate-dxf");
  TDSData empty;
  const std::string file = (dir / "prazdna.dxf").string();
  ExportDrawingToDxf(empty, file, kDxfAllContent);
  const auto back = ReadDxfBack(file);
  ASSERT_EQ(back.exit_code, 0) << back.output;
  // No extent: no point size and the view on the origin.
  EXPECT_EQ(Header(back, "$PDSIZE"), std::vector<double>{0.0});
  const auto view = Numbers(back.Of("VPORT")[0]);
  EXPECT_EQ(std::vector<double>(view.begin(), view.begin() + 2), (std::vector<double>{0, 0}));
  EXPECT_GT(view[2], 0);

  // A line of an unknown kind stops the export before anything is written.
  TDSData m;
  PlateBuilder b{m};
  b.Line(1, b.Node(1, {0, 0}), b.Node(2, {1, 0}), 7);
  const std::string broken = (dir / "chybna.dxf").string();
  EXPECT_THROW(ExportDrawingToDxf(m, broken, kDxfNodes | kDxfLines), std::exception);
  EXPECT_EQ(dir.Names(), std::vector<std::string>{"prazdna.dxf"});
}

std::string WriteText(const velt::test::TTempFolder& Dir, const std::string& Name, const std::string& Text) {
  const std::string path = (Dir / Name).string();
  std::ofstream(path, std::ios::binary) << Text;
  return path;
}

std::string Entity(const std::string& Kind, const std::vector<std::pair<int, std::string>>& Groups) {
  std::string s = "0\n" + Kind + "\n8\nA\n";
  for (const auto& [code, value] : Groups) s += std::to_string(code) + "\n" + value + "\n";
  return s;
}

TDSStycnik* NodeAt(const TDSData& M, std::int32_t I) {
  return static_cast<TDSStycnik*>(M.Nodes->GetItem(M.Nodes->GetBaseIndex() + I));
}
TDSLinie* LineAt(const TDSData& M, std::int32_t I) {
  return static_cast<TDSLinie*>(M.Lines->GetItem(M.Lines->GetBaseIndex() + I));
}

// A rectangle 4 x 2 whose top is a half circle, a circle beside it and an arc drawn seen from
// below (extrusion -Z: object x is world -x): nodes, lines and one macro-element per contour,
// numbered from 1 in the drawing's order.
TEST(PlateDxfImport, PointsLinesAndContoursOfADrawing) {
  velt::test::TTempFolder dir("velt-plate-dxf");
  const std::string text =
      "0\nSECTION\n2\nENTITIES\n" + Entity("LINE", {{10, "0"}, {20, "0"}, {11, "4"}, {21, "0"}}) +
      Entity("LINE", {{10, "4"}, {20, "0"}, {11, "4"}, {21, "2"}}) +
      Entity("ARC", {{10, "2"}, {20, "2"}, {40, "2"}, {50, "0"}, {51, "180"}}) +
      Entity("LINE", {{10, "0"}, {20, "2"}, {11, "0"}, {21, "0"}}) +
      Entity("CIRCLE", {{10, "10"}, {20, "1"}, {40, "1"}}) +
      // Centre (20, 0) in the world, from (19, 0) clockwise to (20, 1).
      Entity("ARC", {{10, "-20"}, {20, "0"}, {40, "1"}, {50, "0"}, {51, "90"}, {210, "0"}, {220, "0"}, {230, "-1"}}) +
      "0\nENDSEC\n0\nEOF\n";
  const std::string file = WriteText(dir, "obdelnik.dxf", text);
  MessageBoxes boxes;
  ReaderClass reader;
  std::unique_ptr<TDSData> m = ImportDrawingFromDxf(file);
  ASSERT_TRUE(m);
  EXPECT_TRUE(Shown(boxes).empty());

  const std::vector<TXYPt> points{{0, 0}, {4, 0}, {4, 2}, {0, 2}, {19, 0}, {20, 1}};
  ASSERT_EQ(m->Nodes->GetCount(), 6);
  for (std::int32_t i = 0; i < 6; ++i) {
    EXPECT_EQ(NodeAt(*m, i)->Number, i + 1);
    EXPECT_NEAR(NodeAt(*m, i)->Point.X, points[i].X, 1e-12);
    EXPECT_NEAR(NodeAt(*m, i)->Point.Y, points[i].Y, 1e-12);
  }
  ASSERT_EQ(m->Lines->GetCount(), 6);
  const std::vector<std::int32_t> kinds{kLineStraight, kLineStraight, kLineArc, kLineStraight, kLineCircle, kLineArc};
  for (std::int32_t i = 0; i < 6; ++i) {
    EXPECT_EQ(LineAt(*m, i)->Number, i + 1);
    EXPECT_EQ(LineAt(*m, i)->LineKind, kinds[i]);
  }
  const TDSLinie& top = *LineAt(*m, 2);
  EXPECT_EQ(top.StartNode, NodeAt(*m, 2));
  EXPECT_EQ(top.EndNode, NodeAt(*m, 3));
  EXPECT_TRUE(top.CounterClockwise);
  EXPECT_NEAR(top.SweepAngle(), 180, 1e-9);
  const TDSLinie& circle = *LineAt(*m, 4);
  EXPECT_EQ(std::pair(circle.Centre.X, circle.Centre.Y), std::pair(10.0, 1.0));
  EXPECT_EQ(circle.Radius, 1);
  EXPECT_TRUE(circle.CounterClockwise);
  EXPECT_EQ(circle.FictitiousStart, 0);
  const TDSLinie& below = *LineAt(*m, 5);
  EXPECT_EQ(below.StartNode, NodeAt(*m, 4));
  EXPECT_EQ(below.EndNode, NodeAt(*m, 5));
  EXPECT_FALSE(below.CounterClockwise);
  EXPECT_NEAR(below.SweepAngle(), 90, 1e-9);
  EXPECT_NEAR(below.Centre.X, 20, 1e-12);

  ASSERT_EQ(m->MacroElements->GetCount(), 2);
  auto* first = static_cast<TDSMakroprvek*>(m->MacroElements->GetItem(m->MacroElements->GetBaseIndex()));
  auto* second = static_cast<TDSMakroprvek*>(m->MacroElements->GetItem(m->MacroElements->GetBaseIndex() + 1));
  EXPECT_EQ(first->Number, 1);
  EXPECT_EQ(first->BoundaryLines->GetCount(), 4);
  EXPECT_EQ(second->Number, 2);
  ASSERT_EQ(second->BoundaryLines->GetCount(), 1);
  EXPECT_EQ(second->BoundaryLines->GetItem(second->BoundaryLines->GetBaseIndex()), &circle);
  // Sorted: the regions are the model's.
  EXPECT_EQ(m->Regions->GetCount(), 2);
}

// A drawing in millimetres read as metres puts its points 400 km apart: the job such an import
// would make could not be opened once saved (a node beyond 100 km), so the import hands none over
// and says why.
TEST(PlateDxfImport, ADrawingBeyondThePlatesExtentIsNotTakenOver) {
  velt::test::TTempFolder dir("velt-plate-dxf");
  const std::string text = "0\nSECTION\n2\nENTITIES\n" +
                           Entity("LINE", {{10, "0"}, {20, "0"}, {11, "400000"}, {21, "0"}}) + "0\nENDSEC\n0\nEOF\n";
  const std::string file = WriteText(dir, "milimetry.dxf", text);
  MessageBoxes boxes;
  ReaderClass reader;
  EXPECT_EQ(ImportDrawingFromDxf(file), nullptr);
  EXPECT_EQ(Shown(boxes), (std::vector<std::string>{kImportOutOfRangeText}));
}

// What the program exports of its nodes and lines comes back as the same nodes and lines; an
// arc keeps its centre, its ends and the way it runs round (a clockwise one comes back as the same
// arc entered from its other end).
TEST(PlateDxfImport, OwnExportOfNodesAndLinesComesBackTheSame) {
  velt::test::TTempFolder dir("velt-plate-dxf");
  TDSData m;
  PlateBuilder b{m};
  TDSStycnik* n1 = b.Node(1, {1, 0});
  TDSStycnik* n2 = b.Node(2, {0, 1});
  TDSStycnik* n3 = b.Node(3, {-1, 0});
  TDSStycnik* n4 = b.Node(4, {7, 7});  // on no line
  b.Line(1, n3, n1);
  b.Arc(2, n1, n2, {0, 0}, 1, true);
  b.Arc(3, n2, n3, {0, 0}, 1, false);
  TDSLinie* circle = b.Line(4, nullptr, nullptr, kLineCircle);
  circle->Centre = {5, 5};
  circle->Radius = 2;
  const std::string file = (dir / "zpet.dxf").string();
  ExportDrawingToDxf(m, file, kDxfNodes | kDxfLines);

  MessageBoxes boxes;
  ReaderClass reader;
  std::unique_ptr<TDSData> back = ImportDrawingFromDxf(file);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->Nodes->GetCount(), 4);
  auto same = [&](const TDSStycnik* Original) -> TDSStycnik* {
    for (std::int32_t i = 0; i < 4; ++i)
      if (std::hypot(NodeAt(*back, i)->Point.X - Original->Point.X, NodeAt(*back, i)->Point.Y - Original->Point.Y) < 1e-9)
        return NodeAt(*back, i);
    return nullptr;
  };
  for (const TDSStycnik* n : {n1, n2, n3, n4}) EXPECT_NE(same(n), nullptr) << n->Number;
  ASSERT_EQ(back->Lines->GetCount(), 4);
  for (std::int32_t i = 0; i < 4; ++i) {
    const TDSLinie& was = *LineAt(m, i);
    const TDSLinie& now = *LineAt(*back, i);
    EXPECT_EQ(now.LineKind, was.LineKind) << i;
    if (was.LineKind == kLineCircle) {
      EXPECT_EQ(std::pair(now.Centre.X, now.Centre.Y), std::pair(5.0, 5.0));
      EXPECT_EQ(now.Radius, 2);
      continue;
    }
    const bool forward = now.StartNode == same(was.StartNode) && now.EndNode == same(was.EndNode);
    const bool reverse = now.StartNode == same(was.EndNode) && now.EndNode == same(was.StartNode);
    EXPECT_TRUE(forward || reverse) << i;
    if (was.LineKind != kLineArc) continue;
    EXPECT_NEAR(now.Centre.X, was.Centre.X, 1e-12);
    EXPECT_NEAR(now.Centre.Y, was.Centre.Y, 1e-12);
    EXPECT_NEAR(now.Radius, was.Radius, 1e-12);
    // The same swept angle from the same ends: forwards with its sense, or backwards with the other.
    EXPECT_NEAR(now.SweepAngle(), was.SweepAngle(), 1e-9) << i;
    EXPECT_EQ(now.CounterClockwise, forward ? was.CounterClockwise : !was.CounterClockwise) << i;
  }
  // The clockwise arc of 3 comes back as the counter-clockwise one from its end.
  EXPECT_GT(LineAt(m, 2)->SweepAngle(), 180);
  EXPECT_TRUE(LineAt(*back, 2)->CounterClockwise);
  EXPECT_TRUE(Shown(boxes).empty());
}

// A region with arc sides, exported whole as the program does, comes back as the same region:
// its two arcs (one bulging out, entered clockwise; one bulging in, entered from its other end)
// round the same centres, its straight sides, and the same outline.
TEST(PlateDxfImport, RegionWithArcSidesComesBackAsTheSameRegion) {
  velt::test::TTempFolder dir("velt-plate-dxf");
  TDSData m;
  PlateBuilder b{m};
  TDSStycnik* n1 = b.Node(1, {0, 0});
  TDSStycnik* n2 = b.Node(2, {4, 0});
  TDSStycnik* n3 = b.Node(3, {4, 3});
  TDSStycnik* n4 = b.Node(4, {0, 3});
  // Radius 2.5 about (2, 1.5): from (0, 3) clockwise over (2, 4) to (4, 3), a sweep of 2 atan(4/3).
  // About (6, 1.5): from (4, 3) counter-clockwise over (3.5, 1.5) to (4, 0), 2 atan(3/4).
  const std::vector<TDSLinie*> sides{b.Line(1, n1, n2), b.Arc(2, n3, n2, {6, 1.5}, 2.5, true),
                                     b.Arc(3, n4, n3, {2, 1.5}, 2.5, false), b.Line(4, n4, n1)};
  const TDSMakroprvek* region = b.Region<TDSMakroprvek>(1, sides);
  const double sweeps[2] = {2 * std::atan(0.75) * 180 / std::numbers::pi, 2 * std::atan(4.0 / 3) * 180 / std::numbers::pi};
  ASSERT_NEAR(sides[1]->SweepAngle(), sweeps[0], 1e-9);
  ASSERT_NEAR(sides[2]->SweepAngle(), sweeps[1], 1e-9);
  const std::string file = (dir / "oblouky.dxf").string();
  ExportDrawingToDxf(m, file, kDxfAllContent);
  // The outline runs through the four nodes from the first line's start; an arc side is a bulge,
  // the tangent of a quarter of its sweep, negative where it is walked clockwise.
  const auto written = ReadDxfBack(file);
  ASSERT_EQ(written.exit_code, 0) << written.output;
  const auto outline = written.On("POLYLINE", "DS_MAKRO");
  ASSERT_EQ(outline.size(), 1u);
  EXPECT_EQ(Numbers(outline[0]), (std::vector<double>{1, 0, 0, 0, 4, 0, 0, 4, 3, 0, 0, 3, 0}));
  const std::vector<double> bulges = Numbers(written.On("BULGE", "DS_MAKRO").at(0));
  ASSERT_EQ(bulges.size(), 4u);
  EXPECT_EQ(bulges[0], 0);
  EXPECT_NEAR(bulges[1], -std::tan(std::atan(0.75) / 2), 1e-12);
  EXPECT_NEAR(bulges[2], std::tan(std::atan(4.0 / 3) / 2), 1e-12);
  EXPECT_EQ(bulges[3], 0);

  MessageBoxes boxes;
  ReaderClass reader;
  std::unique_ptr<TDSData> back = ImportDrawingFromDxf(file);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Nodes->GetCount(), 4);
  // The outline's sides and the lines' layer are the same four lines, not a chord beside an arc.
  ASSERT_EQ(back->Lines->GetCount(), 4);
  ASSERT_EQ(back->MacroElements->GetCount(), 1);
  const auto& now = *static_cast<const TDSMakroprvek*>(back->MacroElements->GetItem(back->MacroElements->GetBaseIndex()));
  ASSERT_EQ(now.BoundaryLines->GetCount(), 4);
  std::vector<const TDSLinie*> arcs;
  for (std::int32_t i = 0; i < 4; ++i) {
    const auto* line = static_cast<const TDSLinie*>(now.BoundaryLines->GetItem(now.BoundaryLines->GetBaseIndex() + i));
    if (line->LineKind == kLineArc) arcs.push_back(line);
    else EXPECT_EQ(line->LineKind, kLineStraight);
  }
  ASSERT_EQ(arcs.size(), 2u);
  std::sort(arcs.begin(), arcs.end(), [](const TDSLinie* A, const TDSLinie* B) { return A->Centre.X > B->Centre.X; });
  const TXYPt centres[2] = {{6, 1.5}, {2, 1.5}};
  for (int k = 0; k < 2; ++k) {
    EXPECT_NEAR(arcs[k]->Centre.X, centres[k].X, 1e-9) << k;
    EXPECT_NEAR(arcs[k]->Centre.Y, centres[k].Y, 1e-9) << k;
    EXPECT_NEAR(arcs[k]->Radius, 2.5, 1e-9) << k;
    EXPECT_NEAR(arcs[k]->SweepAngle(), sweeps[k], 1e-7) << k;
  }
  // The same outline: the rectangle 4 x 3 less the circle segment cut in on the right, plus the
  // one standing out on top (each r²/2 (θ - sin θ)), and every point of the old outline on it.
  const double segment[2] = {2.5 * 2.5 / 2 * (2 * std::atan(0.75) - std::sin(2 * std::atan(0.75))),
                             2.5 * 2.5 / 2 * (2 * std::atan(4.0 / 3) - std::sin(2 * std::atan(4.0 / 3)))};
  const THXPolygon& was = region->GetPolygon();
  const THXPolygon& is = now.GetPolygon();
  EXPECT_NEAR(was.Area(), 12 - segment[0] + segment[1], 1e-2);
  EXPECT_NEAR(is.Area(), was.Area(), 1e-9);
  EXPECT_EQ(is.GetCount(), was.GetCount());
  for (std::int32_t i = was.GetBaseIndex(); i <= was.GetLastIndex(); ++i) {
    const TXYPt p = was.GetPoint(i);
    double nearest = 1e300;
    for (std::int32_t j = is.GetBaseIndex(); j <= is.GetLastIndex(); ++j)
      nearest = std::min(nearest, std::hypot(is.GetPoint(j).X - p.X, is.GetPoint(j).Y - p.Y));
    EXPECT_LT(nearest, 1e-9) << i;
  }
  EXPECT_TRUE(Shown(boxes).empty());
}

TEST(PlateDxfImport, RefusedFileAndNoReaderGiveNoModel) {
  velt::test::TTempFolder dir("velt-plate-dxf");
  const std::string bad = WriteText(dir, "spatny.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n1\n");
  MessageBoxes boxes;
  {
    ReaderClass reader;
    EXPECT_EQ(ImportDrawingFromDxf(bad), nullptr);
    EXPECT_EQ(ImportDrawingFromDxf((dir / "chybi.dxf").string()), nullptr);
    EXPECT_TRUE(Shown(boxes).empty());
  }
  // Without the process's reader and without its class: the user is told.
  EXPECT_EQ(ImportDrawingFromDxf(bad), nullptr);
  EXPECT_EQ(Shown(boxes), std::vector<std::string>{"Nepodařilo se otevřít čtečka DXF. Proveďte znovu instalaci."});
}

}  // namespace
}  // namespace velt::plate
