// The lining designer's DXF export read back by an outside reader, and drawings imported into a
// new tunnel document.
#include "Osteni_DXF.h"

#include "DXFReader.h"
#include "DxfReadBack.h"
#include "FClasses.h"
#include "LiningTestSupport.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using velt::test::Numbers;
using velt::test::ReadDxfBack;
using TempFolder = velt::test::TTempFolder;


class LiningDxf : public LiningDocumentTest {
 protected:
  std::int32_t AddPoint(double X, double Z) {
    std::int32_t index = -1;
    Doc->AddVolnyUzel(index, new TBrenzo_VolnyUzel(TXYPt{X, Z}), false);
    return index;
  }
  void AddLine(std::int32_t Kind, std::int32_t A, std::int32_t B, TXYPt Centre = {0, 0}, double Radius = 0,
            bool Positive = true) {
    auto line = std::make_unique<TBrenzo_VolnaLinie>(Doc.get());
    line->SetDefaults();
    line->GeometrickyTyp = Kind;
    line->Bod1Volny = line->Bod2Volny = true;
    line->Index1 = A;
    line->Index2 = B;
    line->Stred = Centre;
    line->Polomer = Radius;
    line->KladnySmysl = Positive;
    std::int32_t index = -1;
    Doc->AddVolnaLinie(index, line.release(), false);
  }
  // Points (1, 0), (0, 1), (5, 3); the first two joined by a negative arc about the origin
  // (clockwise, the long way round, 270 degrees) and by a positive one (the short way, 90), then a
  // straight line to (5, 3) and a circle about it.
  void Outline() {
    Doc->XMin = 0;
    Doc->XMax = 10;
    Doc->YMin = -2;
    Doc->YMax = 3;
    const std::int32_t a = AddPoint(1, 0), b = AddPoint(0, 1), c = AddPoint(5, 3);
    AddLine(TBrenzo_LinieBase::kOblouk, a, b, {0, 0}, 1, false);
    AddLine(TBrenzo_LinieBase::kOblouk, a, b, {0, 0}, 1, true);
    AddLine(TBrenzo_LinieBase::kUsecka, b, c);
    AddLine(TBrenzo_LinieBase::kKruznice, c, c, {5, 3}, 0.5);
  }
};

TEST_F(LiningDxf, ExportReadByAnOutsideReader) {
  Outline();
  TempFolder folder;
  const std::string file = (folder / "lining.dxf").string();
  ExportDxf(file, *Doc, kDxfExportStycniky | kDxfExportLinie, nullptr);
  const auto read = ReadDxfBack(file);
  ASSERT_EQ(read.exit_code, 0) << read.output;
  // Width 10, height 5: the point size is a hundredth of the width.
  EXPECT_EQ(read.Of("HEADER"), (std::vector<std::vector<std::string>>{
                                   {"$ACADVER", "AC1009"}, {"$PDMODE", "3"}, {"$PDSIZE", "0.1"}}));
  EXPECT_EQ(read.Layer("YM_VOLNELINIE"), (std::vector<std::string>{"7", "CONTINUOUS", "1"}));
  EXPECT_EQ(read.Layer("YM_VOLNEUZLY"), (std::vector<std::string>{"6", "CONTINUOUS", "1"}));
  // The range widened by 0.1 all round: -0.1..10.1 by -2.1..3.1, centre (5, 0.5); a square view
  // fits the width, 10.2.
  ASSERT_EQ(read.Of("VPORT").size(), 1u);
  const auto vport = Numbers(read.Of("VPORT")[0]);
  EXPECT_NEAR(vport[0], 5, 1e-12);
  EXPECT_NEAR(vport[1], 0.5, 1e-12);
  EXPECT_NEAR(vport[2], 10.2, 1e-12);

  const auto points = read.On("POINT", "YM_VOLNEUZLY");
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(Numbers(points[2]), (std::vector<double>{5, 3, 0}));
  const auto arcs = read.On("ARC", "YM_VOLNELINIE");
  ASSERT_EQ(arcs.size(), 2u);
  // Centre, radius, start and end angle: the negative arc from (1, 0) to (0, 1) is the
  // counter-clockwise one from 90 to 0, the positive one runs from 0 to 90.
  EXPECT_EQ(Numbers(arcs[0]), (std::vector<double>{0, 0, 0, 1, 90, 0}));
  EXPECT_EQ(Numbers(arcs[1]), (std::vector<double>{0, 0, 0, 1, 0, 90}));
  ASSERT_EQ(read.On("LINE", "YM_VOLNELINIE").size(), 1u);
  EXPECT_EQ(Numbers(read.On("LINE", "YM_VOLNELINIE")[0]), (std::vector<double>{0, 1, 0, 5, 3, 0}));
  ASSERT_EQ(read.On("CIRCLE", "YM_VOLNELINIE").size(), 1u);
  EXPECT_EQ(Numbers(read.On("CIRCLE", "YM_VOLNELINIE")[0]), (std::vector<double>{5, 3, 0, 0.5}));
  EXPECT_EQ(read.Of("AUDIT"), (std::vector<std::vector<std::string>>{{"0"}}));

  // Either part alone; a range of no width takes its point size from the height.
  Doc->XMin = Doc->XMax = 2;
  Doc->YMin = 0;
  Doc->YMax = 4;
  ExportDxf(file, *Doc, kDxfExportStycniky, nullptr);
  auto only = ReadDxfBack(file);
  EXPECT_EQ(only.Of("HEADER")[2], (std::vector<std::string>{"$PDSIZE", "0.04"}));
  EXPECT_TRUE(only.Layer("YM_VOLNELINIE").empty());
  EXPECT_EQ(only.Of("POINT").size(), 3u);
  EXPECT_TRUE(only.Of("ARC").empty() && only.Of("LINE").empty());
  ExportDxf(file, *Doc, kDxfExportLinie, nullptr);
  only = ReadDxfBack(file);
  EXPECT_TRUE(only.Layer("YM_VOLNEUZLY").empty());
  EXPECT_TRUE(only.Of("POINT").empty());
  EXPECT_EQ(only.Of("ARC").size(), 2u);
}

// What was exported comes back as the same points and lines covering the same parts of their
// circles: the negative arc as the positive one between its swapped ends.
TEST_F(LiningDxf, ImportGivesBackTheExportedOutline) {
  Outline();
  TempFolder folder;
  const std::string file = (folder / "lining.dxf").string();
  ExportDxf(file, *Doc, kDxfExportStycniky | kDxfExportLinie, nullptr);
  auto back = ImportDxf(file, nullptr);
  ASSERT_TRUE(back);
  const TBrenzo_VolnyUzelList& points = *back->GetVolneUzly();
  ASSERT_EQ(points.GetCount(), 3);
  // Numbered as the lines first use them: (0, 1) at the negative arc's start angle 90, then (1, 0).
  auto at = [&](std::int32_t i) { return points.GetItem(points.GetBaseIndex() + i)->Bod; };
  EXPECT_NEAR(at(0).X, 0, 1e-12);
  EXPECT_NEAR(at(0).Y, 1, 1e-12);
  EXPECT_NEAR(at(1).X, 1, 1e-12);
  EXPECT_NEAR(at(1).Y, 0, 1e-12);
  EXPECT_EQ(at(2).X, 5);
  EXPECT_EQ(at(2).Y, 3);

  const TBrenzo_VolnaLinieList& lines = *back->GetVolneLinie();
  ASSERT_EQ(lines.GetCount(), 4);
  auto line = [&](std::int32_t i) -> const TBrenzo_VolnaLinie& { return *lines.GetItem(lines.GetBaseIndex() + i); };
  // Sweep of each arc, counter-clockwise from where it starts to where it ends.
  auto sweep = [](const TBrenzo_VolnaLinie& L) {
    const TXYPt a = L.GetStartPoint(), b = L.GetEndPoint();
    double from = std::atan2(a.Y - L.Stred.Y, a.X - L.Stred.X), to = std::atan2(b.Y - L.Stred.Y, b.X - L.Stred.X);
    if (!L.KladnySmysl) std::swap(from, to);
    double s = (to - from) * 180 / M_PI;
    return s < 0 ? s + 360 : s;
  };
  const TBrenzo_VolnaLinie& negative = line(0);
  EXPECT_EQ(negative.GeometrickyTyp, TBrenzo_LinieBase::kOblouk);
  EXPECT_TRUE(negative.KladnySmysl);
  EXPECT_EQ(negative.Index1, points.GetBaseIndex() + 0);
  EXPECT_EQ(negative.Index2, points.GetBaseIndex() + 1);
  EXPECT_NEAR(sweep(negative), 270, 1e-9);
  const TBrenzo_VolnaLinie& positive = line(1);
  EXPECT_TRUE(positive.KladnySmysl);
  EXPECT_EQ(positive.Index1, points.GetBaseIndex() + 1);
  EXPECT_NEAR(sweep(positive), 90, 1e-9);
  EXPECT_NEAR(positive.Polomer, 1, 1e-12);
  EXPECT_EQ(line(2).GeometrickyTyp, TBrenzo_LinieBase::kUsecka);
  EXPECT_EQ(line(2).IndexLinie, lines.GetBaseIndex() + 2);
  const TBrenzo_VolnaLinie& circle = line(3);
  EXPECT_EQ(circle.GeometrickyTyp, TBrenzo_LinieBase::kKruznice);
  EXPECT_TRUE(circle.KladnySmysl);
  EXPECT_EQ(circle.Polomer, 0.5);
  EXPECT_EQ(circle.Stred.X, 5);
}

// A drawing made by hand: a closed contour of a line and an arc, one of its arcs seen from below;
// and a file the reader refuses gives no document.
TEST_F(LiningDxf, ImportOfAHandMadeDrawingAndOfAFileTheReaderRefuses) {
  TempFolder folder;
  const std::string file = (folder / "hand.dxf").string();
  // The line from (-2, 0) to (2, 0) and the upper half circle back about the origin; then an arc
  // with extrusion -Z whose object-coordinate angles 0..90 about (0, 5) run, seen from above,
  // clockwise from (-1, 5) to (0, 6).
  std::ofstream(file) << "0\nSECTION\n2\nENTITIES\n"
                         "0\nLINE\n8\n0\n10\n-2\n20\n0\n11\n2\n21\n0\n"
                         "0\nARC\n8\n0\n10\n0\n20\n0\n40\n2\n50\n0\n51\n180\n"
                         "0\nARC\n8\n0\n10\n0\n20\n5\n40\n1\n50\n0\n51\n90\n230\n-1\n"
                         "0\nENDSEC\n0\nEOF\n";
  auto doc = ImportDxf(file, nullptr);
  ASSERT_TRUE(doc);
  ASSERT_EQ(doc->GetVolneUzly()->GetCount(), 4);
  ASSERT_EQ(doc->GetVolneLinie()->GetCount(), 3);
  const TBrenzo_VolnaLinie& arc = *doc->GetVolneLinie()->GetItem(doc->GetVolneLinie()->GetBaseIndex() + 1);
  EXPECT_TRUE(arc.KladnySmysl);
  EXPECT_EQ(arc.Index1, doc->GetVolneUzly()->GetBaseIndex() + 1);  // from (2, 0)
  EXPECT_EQ(arc.Index2, doc->GetVolneUzly()->GetBaseIndex() + 0);  // back to (-2, 0)
  const TBrenzo_VolnaLinie& below = *doc->GetVolneLinie()->GetItem(doc->GetVolneLinie()->GetBaseIndex() + 2);
  EXPECT_FALSE(below.KladnySmysl);
  EXPECT_NEAR(below.GetStartPoint().X, -1, 1e-12);
  EXPECT_NEAR(below.GetStartPoint().Y, 5, 1e-12);
  EXPECT_NEAR(below.GetEndPoint().Y, 6, 1e-12);

  // The reader finds the line and the half circle closing on each other.
  velt::com::ComPtr<velt::dxf::IDXFGeometry> g;
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_TRUE(velt::dxf::ReadDxfGeometry(text, velt::dxf::kDxfUsePlan, 0, 1.0, &g));
  std::int32_t contours = -1, count = -1, first = -1, second = -1;
  ASSERT_EQ(g->GetContourCount(&contours), 0);
  ASSERT_EQ(contours, 1);
  ASSERT_EQ(g->GetContourLineCount(0, &count), 0);
  ASSERT_EQ(count, 2);
  g->GetContourLine(0, 0, &first);
  g->GetContourLine(0, 1, &second);
  EXPECT_EQ(std::pair(first, second), std::pair(0, 1));

  std::ofstream(file) << "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nx\n";
  EXPECT_FALSE(ImportDxf(file, nullptr));
  EXPECT_FALSE(ImportDxf((folder / "missing.dxf").string(), nullptr));
}

}  // namespace
