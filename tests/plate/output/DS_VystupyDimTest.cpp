// The design tables of two triangles sharing an edge (macro-elements 1 and 2) with design records
// given by hand: nodes 2 and 3 on the shared edge hold a record of each macro-element.
#include "DS_Const.h"
#include "DS_Data.h"
#include "DS_Dimenzace.h"
#include "DS_Oblast.h"
#include "DS_Rastr.h"
#include "DS_TextoveVystupy.h"
#include "DS_Units.h"
#include "DS_VystupyTexts.h"
#include "CzechReportTexts.h"
#include "PlateReportTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velt;
using namespace velt::plate;
using plate_report_test::RecordingOutput;
using Lines = std::vector<std::string>;

using plate_report_test::sp;
// Right-aligned in n characters, or its first n characters (texts without escapes).
std::string R(const std::string& t, int n) {
  // Width is counted in characters, not bytes: each byte that is not a UTF-8 continuation byte
  // (10xxxxxx) starts a character and its offset is kept, so "úhel" counts as 4 although it takes
  // 5 bytes.
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < t.size(); ++i)
    if ((static_cast<unsigned char>(t[i]) & 0xC0) != 0x80) starts.push_back(i);
  const int len = static_cast<int>(starts.size());
  // With len equal to n there is no starts[n] to read, so the cut then falls at t.size(). For
  // example, "Makroprvek  " has 12 characters and at n = 10 loses its two blanks, while "1" at n =
  // 7 gets six blanks in front.
  return len >= n ? t.substr(0, n < len ? starts[static_cast<std::size_t>(n)] : t.size()) : sp(n - len) + t;
}

class PlateDesignTables : public ::testing::Test {
 protected:
  // Units and texts are set up through free functions outside the fixture, so whatever is started
  // here has to be ended in TearDown, which does it in reverse order.
  void SetUp() override {
    InitPlateUnits();
    reporttest::InstallCzechTexts({{&DSVystupyDimTextBase, &DSVystupyDimCzechTexts()}});
    m1 = new TDSMakroprvek(&m);
    m1->Number = 1;
    m1->ReinfAngle = 30;
    m2 = new TDSMakroprvek(&m);
    m2->Number = 2;
    m.MacroElements->Add(m1);
    m.MacroElements->Add(m2);
    m.DesignStandard = 1;
    // Mesh points are indexed from 0 but printed from 1: the elements below share indices 1 and 2,
    // which the tables show as nodes 2 and 3.
    m.MeshPoints = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    m.MeshElements = {{{0, 1, 2}, m1, {0, 0, 1, 1}}, {{1, 3, 2}, m2, {0, 0, 1, 1}}};
    m.NewPointTree();

    TDSDimenzaceRec a = Rec(m1);
    a.M1Min = -1.5;
    a.M1Max = 2.25;
    a.M2Max = 1;
    a.Vd = 3;
    a.AsTop1 = 100;
    a.AsTop2 = 50;
    a.AsBottom1 = 200;
    a.AsBottom2 = 25;
    a.Asw = 1.5;
    a.Vmax = 40;
    a.Vc = 10;
    // This flag belongs to the second upper value alone, so in the expected row just 50.0 carries
    // an asterisk.
    a.Flags = kDimTop2Raised;
    TDSDimenzaceRec b = Rec(m2);
    b.AsTop1 = 7;  // not shown: direction 1 not designed
    b.AsTop2 = 10;
    b.AsBottom2 = 20;
    // The flags are mixed on purpose: direction 1 is not designable, which must hide its asterisk
    // as well as its values, direction 2 keeps the asterisk of its lower 20.0, and the exceeded
    // shear turns that cell into "N".
    b.Flags = kDimNotDesignable1 | kDimShearExceeded | kDimBottom2Raised | kDimBottom1Raised;
    TDSDimenzaceRec c = Rec(m1);
    c.AsTop1 = 5;
    c.Flags = kDimTop1Raised;
    TDSDimenzaceRec f = Rec(m2);
    f.Vmax = 12.5;
    f.Vc = 4;
    // The outer index is the mesh point, the inner list its records. Node 3 names macro-element 2
    // before 1, so a table that merely followed the stored order would fail the grouping expected
    // below.
    m.DesignResults->NodeRecords = {{a}, {b, c}, {Rec(m2), Rec(m1)}, {f}};
    m.DesignResults->Computed = true;
  }
  void TearDown() override {
    reporttest::RemoveCzechTexts();
    DonePlateUnits();
  }
  // A record with just its macro-element set; the other fields keep their defaults, which the
  // tables print as zeros.
  static TDSDimenzaceRec Rec(TDSMakroprvek* Macro) {
    TDSDimenzaceRec r;
    r.Macro = Macro;
    return r;
  }

  TDSVystup& Design() { return *static_cast<TDSVystup&>(*m.TextOutputs).Children[2]; }
  // Leaf k (0 forces, 1 reinforcement) of the results' folder f (0 at nodes, 1 at raster points).
  TDSVystup& Table(int Folder, int Leaf) { return *Design().Children[1]->Children[Folder]->Children[Leaf]; }
  // A new recorder for each call lets a test change the model and write the same section again.
  // The result is tested with EXPECT because the ASSERT macros need a function returning void.
  Lines Written(TDSVystup& Section) {
    RecordingOutput out;
    EXPECT_EQ(Section.WriteVypis(&out, 0), com::S_OK);
    return out.Lines;
  }
  std::string Q(int n) { return PlateQuantityText(n, 1); }

  TDSData m;
  TDSMakroprvek* m1 = nullptr;
  TDSMakroprvek* m2 = nullptr;
};

TEST_F(PlateDesignTables, DesignDataWithStirrupsOrBentBars) {
  const std::string rule(80, '-');
  // The widths add up to those of the group headings below: 8 + 1 + 8 = 17 for the two angles and
  // 12 + 1 + 11 = 24 for each pair of covers. The covers are not set in the fixture, so 30.0 is
  // their default.
  const std::string row = " " + R("1", 7) + "   " + " " + R("30.0", 8) + " " + R("120.0", 8) + " " + R("30.0", 12) + " " +
                          R("30.0", 11) + " " + R("30.0", 12) + " " + R("30.0", 11) + " ";
  m.UseStirrups = true;
  const Lines lines = Written(*Design().Children[0]);
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 7),
            (Lines{"", "Vstupní data dimenzování", "Norma: Eurocode EC2", "", "Materiál podélné výztuže: (nezadán)",
                   "Smyková výztuž: třmínky", " Materiál třmínků: (nezadán)"}));
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[7], rule);
  EXPECT_EQ(lines[8], " " + R("Makroprvek  ", 10) + " " + R("úhel výztuže [°]", 17) + " " +
                          R("krytí horní výztuže [mm]", 24) + " " + R("krytí dolní výztuže [mm]", 24));
  EXPECT_EQ(lines[11], row);  // direction 2 of 30 is printed 120
  EXPECT_EQ(lines[12].substr(0, 9), "       2 ");

  // The bend angle takes the place of the stirrup material, so the rule stays at index 7 and the
  // rest of the table does not move.
  m.UseStirrups = false;
  m.BendAngle = 45;
  const Lines bent = Written(*Design().Children[0]);
  EXPECT_EQ(bent[5], "Smyková výztuž: ohyby");
  EXPECT_EQ(bent[6], " Úhel ohybů: 45.0°");
  EXPECT_EQ(bent[7], rule);
}

TEST_F(PlateDesignTables, ResultsTextSaysWhenTheDesignIsMissing) {
  TDSVystup& results = *Design().Children[1];
  EXPECT_EQ(Written(results), (Lines{"", "Výsledky dimenzování", "Norma: Eurocode EC2"}));
  m.DesignResults->Computed = false;
  RecordingOutput out;
  ASSERT_EQ(results.WriteVypis(&out, 0), com::S_OK);
  EXPECT_EQ(out.Lines, (Lines{"", "Výsledky dimenzování", "Norma: Eurocode EC2", "", "Dimenzování nebylo provedeno."}));
  // The blank line already belongs to the coloured part, and the colour must go back to 0 after
  // the message, or later output would inherit it.
  const std::vector<std::string> tail(out.Calls.end() - 4, out.Calls.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"colour 255", "line ", "line Dimenzování nebylo provedeno.", "colour 0"}));
}

TEST_F(PlateDesignTables, ForcesAtNodesWithTheShearResistances) {
  const Lines lines = Written(Table(0, 0));
  // The width of the resistance table: 1 + 10 + 1 + 11 + 1 + 11 + 1 = 36.
  const std::string rule36(36, '-');
  // Macro-element 1 by node 1, the only node that it alone holds; macro-element 2 by node 4.
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 8),
            (Lines{"", "Dimenzační vnitřní síly v uzlech sítě", "", rule36,
                   " Makroprvek " + R(Q(32) + " [kN/m]", 11) + " " + R(Q(31) + " [kN/m]", 11) + " ", rule36,
                   " " + R("1   ", 10) + " " + R("40.00", 11) + " " + R("10.00", 11) + " ",
                   " " + R("2   ", 10) + " " + R("12.50", 11) + " " + R("4.00", 11) + " "}));
  // Eleven lines of frame, two resistance rows and six force rows; four nodes give six rows
  // because each shared node is listed twice.
  ASSERT_EQ(lines.size(), 19u);
  EXPECT_EQ(lines[8], "");
  EXPECT_EQ(lines[11], "prvek" + std::string(" ") + "č." + " " + " " + R("X [m]", 8) + " " + R("Y [m]", 8) + " " +
                           R("[kNm/m]", 9) + " " + R("[kNm/m]", 9) + " " + R("[kNm/m]", 9) + " " + R("[kNm/m]", 9) + " " +
                           R("[kN/m]", 9) + " ");
  // Node 4 gets these zeros too: its record sets Vmax and Vc, which appear in the resistance table
  // above and not in this one.
  const std::string zeros = R("0.00", 9) + " " + R("0.00", 9) + " " + R("0.00", 9) + " " + R("0.00", 9) + " " +
                            R("0.00", 9) + " ";
  // Grouped by macro-element, then by node: the shared nodes 2 and 3 once in each group.
  EXPECT_EQ(Lines(lines.begin() + 13, lines.end()),
            (Lines{" " + R("1 ", 4) + " " + R("1 ", 4) + " " + R("0.000", 8) + " " + R("0.000", 8) + " " + R("-1.50", 9) +
                       " " + R("2.25", 9) + " " + R("0.00", 9) + " " + R("1.00", 9) + " " + R("3.00", 9) + " ",
                   " " + R("1 ", 4) + " " + R("2 ", 4) + " " + R("1.000", 8) + " " + R("0.000", 8) + " " + zeros,
                   " " + R("1 ", 4) + " " + R("3 ", 4) + " " + R("0.000", 8) + " " + R("1.000", 8) + " " + zeros,
                   " " + R("2 ", 4) + " " + R("2 ", 4) + " " + R("1.000", 8) + " " + R("0.000", 8) + " " + zeros,
                   " " + R("2 ", 4) + " " + R("3 ", 4) + " " + R("0.000", 8) + " " + R("1.000", 8) + " " + zeros,
                   " " + R("2 ", 4) + " " + R("4 ", 4) + " " + R("1.000", 8) + " " + R("1.000", 8) + " " + zeros}));
}

TEST_F(PlateDesignTables, ReinforcementCellsWithMarkers) {
  // The first index picks the quantity, here reinforcement, and the second the place, here the
  // nodes. Table(1, 1) and Table(0, 1) below are therefore reinforcement and forces at raster
  // points.
  const Lines nodes = Written(Table(1, 0));
  ASSERT_EQ(nodes.size(), 15u);
  EXPECT_EQ(Lines(nodes.begin() + 3, nodes.begin() + 5),
            (Lines{"\"N\" - směr se nedimenzuje (výztuž nelze navrhnout)", "\"*\" - navržena minimální výztuž"}));
  EXPECT_EQ(nodes[6], "Makro" + std::string(" ") + "uzel" + " " + sp(8) + " " + sp(8) + " " + R("horní [mm2/m]", 19) + " " +
                          R("dolní [mm2/m]", 19) + " " + R(Q(30), 9));
  const std::string head = " " + R("1 ", 4) + " " + R("1 ", 4) + " " + R("0.000", 8) + " " + R("0.000", 8) + " ";
  // Upper 1, upper 2, lower 1, lower 2, then the shear.
  EXPECT_EQ(nodes[9], head + "   100.0  " + "    50.0* " + "   200.0  " + "    25.0  " + "      1.5");
  // The last 49 characters are the values: four cells of ten (number, marker, blank) and a shear
  // cell of nine.
  EXPECT_EQ(nodes[10].substr(nodes[10].size() - 49), "     5.0* " + std::string("     0.0  ") + "     0.0  " +
                                                         "     0.0  " + "      0.0");
  // Direction 1 not designed hides its values and markers; the shear not designed is nine wide.
  EXPECT_EQ(nodes[12].substr(nodes[12].size() - 49), "     N    " + std::string("    10.0  ") + "     N    " +
                                                         "    20.0* " + "     N   ");

  // At raster points: the node (2, 1) holds both records, the point (5, 5) lies outside the mesh.
  m.Raster->RasterPoints = std::make_unique<TXYPtList>();
  // This point coincides with mesh point 1, that is node 2, so it yields one row for each of its
  // two records; the next point yields none.
  m.Raster->RasterPoints->Add({1, 0});
  m.Raster->RasterPoints->Add({5, 5});
  const Lines raster = Written(Table(1, 1));
  ASSERT_EQ(raster.size(), 11u);
  // The first column counts rows rather than raster points: both rows have the same coordinates
  // but are numbered 1 and 2.
  EXPECT_EQ(raster[9], " " + R("1 ", 5) + " " + R("1.000", 9) + " " + R("0.000", 9) + " " + "     5.0* " + "     0.0  " +
                           "     0.0  " + "     0.0  " + "      0.0");
  // The "N" of the shear is ten characters wide here, against nine in the node table, so the two
  // expectations cannot share one text.
  EXPECT_EQ(raster[10], " " + R("2 ", 5) + " " + R("1.000", 9) + " " + R("0.000", 9) + " " + "     N    " + "    10.0  " +
                            "     N    " + "    20.0* " + "      N   ");
  const Lines forces = Written(Table(0, 1));
  ASSERT_EQ(forces.size(), 9u);
  EXPECT_EQ(forces[7].substr(0, 27), " " + R("1", 5) + " " + R("1.000", 9) + " " + R("0.000", 9) + " ");
}

TEST_F(PlateDesignTables, WithoutMacroElementsOnlyTheFrame) {
  TDSData empty;
  // Marked as computed although it holds no records, so the case is about an empty model and not
  // about a missing design.
  empty.DesignResults->Computed = true;
  TDSVystup& design = *static_cast<TDSVystup&>(*empty.TextOutputs).Children[2];
  // The filled table has 19 lines; without its two resistance rows and six force rows 11 remain.
  // Likewise 15 - 6 = 9 for the reinforcement and 13 - 2 = 11 for the design data.
  EXPECT_EQ(Written(*design.Children[1]->Children[0]->Children[0]).size(), 11u);  // titles, headings, rules
  EXPECT_EQ(Written(*design.Children[1]->Children[1]->Children[0]).size(), 9u);
  EXPECT_EQ(Written(*design.Children[0]).size(), 11u);
}

}  // namespace
