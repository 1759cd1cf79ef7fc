// The text of a value-at-a-point window on a hand-built analysed square: the values at a node
// with its reactions, the values interpolated at a point, envelopes with the combinations that
// gave their values, and the single lines of what the user has not chosen.

#include "DS_HodnotyVBode.h"

#include "ComUtils.h"
#include "DS_Const.h"
#include "DS_Dimenzace.h"
#include "DS_Oblast.h"
#include "ResultReportTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace velt;
using namespace velt::plate;
using result_report_test::ResultModel;

class PointValues : public ::testing::Test {
 protected:
  void SetUp() override {
    InitPlateUnits();
    f.m.MeshElements[0].Bounds = TXYRect{0, 0, 2, 2};
    f.m.NewPointTree();
  }
  void TearDown() override { DonePlateUnits(); }
  std::vector<std::string> Lines(std::int32_t Kind, std::int32_t Number, std::int32_t Node, TXYPt P = {UnsetDouble(), UnsetDouble()}) {
    return PointValueLines(*f.Model, Kind, Number, Node, P);
  }
  ResultModel f;
};

// The number of a value: the 11 characters after "name   = ".
double Number(const std::string& Line, std::size_t Value = 0) {
  std::size_t at = 0;
  for (std::size_t k = 0; k <= Value; ++k) at = Line.find(" = ", at) + 3;
  return std::stod(Line.substr(at, 11));
}

bool StartsWith(const std::string& S, const std::string& Prefix) { return S.rfind(Prefix, 0) == 0; }

TEST_F(PointValues, WithoutAResultSourceOrAPointTheWindowSaysSo) {
  EXPECT_EQ(Lines(0, 0, 7), std::vector<std::string>{"Není vybrán zatěžovací případ!"});
  EXPECT_EQ(Lines(1, 1, 0), std::vector<std::string>{"Není zadán bod!"});
  EXPECT_EQ(Lines(1, 1, 0, {UnsetDouble(), 1}), std::vector<std::string>{"Není zadán bod!"});
  EXPECT_EQ(Lines(1, 1, 0, {5, 5}), std::vector<std::string>{"Bod leží mimo desku!"});
}

TEST_F(PointValues, ASupportedNodeShowsItsValuesThenItsReactions) {
  // Node 7 stands on mesh node 2: wz 3, fiX 0.5, no forces, sigma 30, reaction slot 0: Pz 5.
  const std::vector<std::string> lines = Lines(1, 1, 7);
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_TRUE(StartsWith(lines[0], "wz     = ")) << lines[0];
  EXPECT_DOUBLE_EQ(Number(lines[0]), 3);
  EXPECT_TRUE(StartsWith(lines[1], "fiX    = ")) << lines[1];
  EXPECT_NE(lines[1].find(" ; fiY    = "), std::string::npos) << lines[1];
  EXPECT_DOUBLE_EQ(Number(lines[1]), 0.5);
  const char* names[] = {"mx", "my", "mxy", "qx", "qy"};
  for (int k = 0; k < 5; ++k) EXPECT_TRUE(StartsWith(lines[2 + k], names[k])) << lines[2 + k];
  EXPECT_TRUE(StartsWith(lines[7], "sigma  = ")) << lines[7];
  EXPECT_DOUBLE_EQ(Number(lines[7]), 30);
  EXPECT_TRUE(StartsWith(lines[8], "Pz(sty) = ")) << lines[8];
  EXPECT_DOUBLE_EQ(Number(lines[8]), 5);
  EXPECT_TRUE(StartsWith(lines[9], "Mx(sty) = ")) << lines[9];
  // The combination's service set gives the same at the node.
  EXPECT_EQ(Lines(2, 1, 7), lines);

  // A node without supports has no reaction lines.
  TDSStycnik* free = PlateBuilder{f.m}.Node(8, {0, 0});
  free->MeshPoint = 0;
  const std::vector<std::string> plain = Lines(1, 1, 8);
  EXPECT_EQ(plain.size(), 8u);
  EXPECT_TRUE(std::none_of(plain.begin(), plain.end(), [](const std::string& l) { return StartsWith(l, "Pz(sty)"); }));
}

TEST_F(PointValues, APointTakesTheBilinearValueOfItsElementAndNoReactions) {
  // The centre of the square: the mean of the corners, wz (1 + 3 + 3 + 2) / 4, sigma (10 + 20 +
  // 30 + 40) / 4.
  const std::vector<std::string> lines = Lines(1, 1, 0, {1, 1});
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_DOUBLE_EQ(Number(lines[0]), 2.25);
  EXPECT_DOUBLE_EQ(Number(lines[7]), 25);
  // mx: 3 at corner 0 only, a quarter at the centre.
  EXPECT_DOUBLE_EQ(Number(lines[2]), 0.75);
}

TEST_F(PointValues, AnEnvelopeAtANodeIsHeadedAndNamesTheCombinationOfEachValue) {
  f.Envelope->NodeDeformationLocs.assign(5, TLoc<3>{});
  f.Envelope->NodeDeformationLocs[2].V[0] = 1;  // wz from combination 1, fiX and fiY from none
  const std::vector<std::string> lines = Lines(4, 1, 7);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Maximální obálka všech provozních kombinací");
  EXPECT_NE(lines[1].find(" (KO   1)"), std::string::npos) << lines[1];
  // Combination 0 is eight blanks, never "(KO   0)".
  EXPECT_EQ(lines[2].find("(KO"), std::string::npos) << lines[2];
  const std::size_t cut = lines[2].find(" ; ");
  ASSERT_NE(cut, std::string::npos);
  EXPECT_EQ(lines[2].substr(cut - 9, 9), std::string(9, ' ')) << lines[2];
  // At a point the envelope has no heading.
  EXPECT_TRUE(StartsWith(Lines(4, 1, 0, {1, 1}).front(), "wz")) << Lines(4, 1, 0, {1, 1}).front();
}

TEST_F(PointValues, StatesTheWindowCannotReachAreInternalErrors) {
  EXPECT_THROW(Lines(1, 1, 99), EVeltException);         // no such node
  EXPECT_THROW(Lines(1, 9, 7), EVeltException);          // no such load case
  EXPECT_THROW(Lines(3, 9, 0, {1, 1}), EVeltException);  // no such combination
  EXPECT_THROW(Lines(4, 7, 7), EVeltException);          // no such envelope
  EXPECT_THROW(Lines(6, 1, 0, {1, 1}), EVeltException);  // no such kind
  EXPECT_EQ(WithoutIndexMarkup("m\\^2\\_ a\\Nb"), "m2 ab");
}

}  // namespace

namespace {

TEST_F(PointValues, DesignAtANodeWritesOneBlockPerMacroElementMeetingThere) {
  // Mesh node 2 (node 7 and the point (2, 2)) in two macro-elements' records.
  auto& design = *f.m.DesignResults;
  design.Model = &f.m;
  design.Computed = true;
  design.NodeRecords.assign(5, {});
  TDSMakroprvek* first = static_cast<TDSMakroprvek*>(f.m.MacroElements->GetItem(0));
  TDSMakroprvek* second = PlateBuilder{f.m}.Region<TDSMakroprvek>(9);
  TDSDimenzaceRec a, b;
  a.NodeIndex = b.NodeIndex = 2;
  a.Macro = first;
  b.Macro = second;
  a.AsTop1 = 335;
  design.NodeRecords[2] = {a, b};
  const std::vector<std::string> lines = Lines(5, 0, 7);
  ASSERT_EQ(lines.size(), 18u);  // two headings with eight pairs each
  EXPECT_EQ(lines[0], "Makroprvek " + std::to_string(first->Number) + ", uzel sítě 3");
  EXPECT_EQ(lines[9], "Makroprvek 9, uzel sítě 3");
  // The pairs: 17 and 18 first, the areas 21 and 22 third; "%-9s = ".
  EXPECT_EQ(lines[1].rfind(PlateQuantityText(17, f.m.DesignStandard), 0), 0u) << lines[1];
  EXPECT_DOUBLE_EQ(std::stod(lines[3].substr(12, 11)), 335) << lines[3];
  // The point at the mesh node gives the same blocks.
  EXPECT_EQ(Lines(5, 0, 0, {2, 2}), lines);
}

}  // namespace
