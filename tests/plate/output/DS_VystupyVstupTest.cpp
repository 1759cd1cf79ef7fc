// The input-data and load-case tables of a small hand-built model, line by line against lines
// written out from the layouts (units: m, kN, kNm, mm, mrad with three decimals).
#include "DS_Data.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_TextoveVystupy.h"
#include "DS_Units.h"
#include "DS_VystupyTexts.h"
#include "DS_ZatStav.h"
#include "DS_Zatizeni.h"
#include "CzechReportTexts.h"
#include "HXOPoly.h"
#include "PlateReportTestSupport.h"
#include "PlateTestMaterials.h"
#include "PlateTestModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace velt;
using namespace velt::plate;
using plate_report_test::RecordingOutput;
using Lines = std::vector<std::string>;

using plate_report_test::sp;
const std::string kDashes(80, '-');

// Every test fills the model itself and compares the recorded lines of one section, so a change in
// a column width or a blank shows up as a failed line.
class PlateInputTables : public ::testing::Test {
 protected:
  void SetUp() override {
    InitPlateUnits();
    reporttest::InstallCzechTexts({{&DSVystupyTextBase, &DSVystupyCzechTexts()}});
  }
  void TearDown() override {
    reporttest::RemoveCzechTexts();
    DonePlateUnits();
  }

  // Place is the position in the input-data folder: 0 general data, 1 nodes, 2 lines, 3
  // macro-elements, 4 openings, 5 load cases, 6 combinations. Reordering the sections in the tree
  // breaks these numbers.
  TDSVystup& Leaf(std::int32_t Place) { return *static_cast<TDSVystup&>(*m.TextOutputs).Children[0]->Children[Place]; }

  // The lines the leaf writes; the call must succeed.
  Lines Written(std::int32_t Place) {
    RecordingOutput out;
    EXPECT_EQ(Leaf(Place).WriteVypis(&out, 0), com::S_OK);
    return out.Lines;
  }

  TDSData m;
  // Declared after m because it is initialised with it, and members are initialised in the order
  // of declaration.
  PlateBuilder b{m};
};

TEST_F(PlateInputTables, GeneralDataCountsTheItems) {
  m.DesignStandard = 1;
  m.Description = "Deska";
  m.Note = "";
  m.SmoothMesh = true;
  m.MeshType = 2;
  // A square brings four nodes and four lines but no macro-element, which is why the last two
  // counts expected below are 0.
  b.Square(1, 0, 0, 4);
  // An empty note still prints its label, with the blank after the colon.
  EXPECT_EQ(Written(0), (Lines{"Obecná data", "", "Norma: Eurocode EC2", "", "Popis úlohy: Deska", "Poznámka: ", "",
                               "Síť konečných prvků se vyhlazuje.", "Typ sítě: smíšená", "", "Počet styčníků: 4",
                               "Počet linií: 4", "Počet makroprvků: 0", "Počet otvorů: 0"}));
  // Without smoothing its line is left out altogether, not negated, so the mesh kind moves up from
  // index 8 to 7.
  m.SmoothMesh = false;
  m.MeshType = 0;
  const Lines plain = Written(0);
  EXPECT_EQ(plain[7], "Typ sítě: trojúhelníková");

  // An unknown mesh kind ends the section after what it wrote.
  m.MeshType = 3;
  RecordingOutput out;
  EXPECT_EQ(Leaf(0).WriteVypis(&out, 0), com::E_UNEXPECTED);
  // Seven lines remain: the title, the standard, the description, the note and the blanks between
  // and after them. The failure comes before the counts, so none of those is written.
  ASSERT_EQ(out.Lines.size(), 7u);
  EXPECT_EQ(out.Lines[5], "Poznámka: ");
}

TEST_F(PlateInputTables, NodesWithFreeRigidAndSpringSupports) {
  TDSStycnik* n1 = b.Node(1, {0, 0});
  // The two-digit number and the negative coordinate test the alignment: the number is
  // right-aligned, the coordinates are centred.
  TDSStycnik* n2 = b.Node(12, {4, -1.5});
  // The supports stand in the order of the columns wz, fiX, fiY. Kind 1 prints as rigid, kind 2 as
  // a spring with its stiffness, and the untouched supports of node 1 as free.
  n2->Supports[0].SupportKind = 1;
  n2->Supports[1].SupportKind = 2;
  n2->Supports[1].Stiffness = 1.25;
  n2->Supports[2].SupportKind = 7;  // unknown: nothing in its place
  (void)n1;
  const std::string freeCell = " " + sp(4) + "volné" + sp(3);  // (12 - 5) / 2 + 0.5 = 4 in front
  // The same centring holds for the other cells: "K=1.250" has 7 characters, (12 - 7) / 2 + 0.5 =
  // 3 in front and 2 behind, while "-1.500" gives 3.5, cut to 3. The unknown third support leaves
  // not even blanks, so the last line ends early.
  EXPECT_EQ(Written(1),
            (Lines{"", "Styčníky", "", kDashes, "  Styčník" + sp(11) + "Souřadnice" + sp(21) + "Podepření",
                   "    číslo    " + sp(5) + "X [m]" + sp(3) + sp(5) + "Y [m]" + sp(3) + sp(2) + "wz[kN/m]" + sp(2) +
                       " fiX[kNm/rad]" + " " + "fiY[kNm/rad]" + " ",
                   kDashes,
                   " " + sp(7) + "1" + sp(5) + sp(4) + "0.000" + sp(3) + " " + sp(4) + "0.000" + sp(3) + freeCell +
                       freeCell + freeCell,
                   " " + sp(6) + "12" + sp(5) + sp(4) + "4.000" + sp(3) + " " + sp(3) + "-1.500" + sp(3) + " " + sp(4) +
                       "pevné" + sp(3) + " " + sp(3) + "K=1.250" + sp(2)}));
}

TEST_F(PlateInputTables, LinesOfEveryShapeAndTheBeamTable) {
  std::vector<TDSLinie*> square = b.Square(1, 0, 0, 4);
  // The arc joins two opposite corners of the square about its middle, so its radius is half the
  // diagonal: 4 · √2 / 2 = 2.8284. The final false appears as "-" in the sense column.
  TDSLinie* arc = b.Arc(5, static_cast<TDSStycnik*>(m.Nodes->GetItem(0)), static_cast<TDSStycnik*>(m.Nodes->GetItem(2)),
                        {2, 2}, 2.8284, false);
  // A circle has no end nodes, so null is passed for both and the table must leave their columns
  // blank instead of reading a number.
  TDSLinie* circle = b.Line(6, nullptr, nullptr, kLineCircle);
  circle->Centre = {10, 10};
  circle->Radius = 1.5;
  square[0]->SupportW.SupportKind = 1;
  square[0]->SupportFiT.SupportKind = 2;
  square[0]->SupportFiT.Stiffness = 2;
  square[1]->IsBeam = true;
  // The section has to be created before its fields are set. A and I2 agree with a rectangle of
  // 0.3 by 0.4: 0.3 · 0.4 = 0.12 and 0.3 · 0.4³ / 12 = 0.0016.
  square[1]->CrossSection = std::make_unique<TDSDediraPrurez>();
  square[1]->CrossSection->Popis = "R 30/40";
  square[1]->CrossSection->A = 0.12;
  square[1]->CrossSection->I2 = 0.0016;
  square[1]->CrossSection->It = 0.00125;
  square[1]->CrossSection->As = 0.1;
  (void)arc;
  const Lines lines = Written(2);
  // Seven lines of heading, six lines of the model (four sides, the arc and the circle) and seven
  // lines of the beam table.
  ASSERT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines[5], " čís.  tvar     od   do " + sp(2) + "X [m]" + " " + sp(2) + "Y [m]" + " " + sp(3) + "[m]" + sp(8) +
                          sp(2) + "w[kN/m/m]" + " " + "Fit[kNm/rad/m]");
  const std::string freeCell = " " + sp(3) + "volné" + sp(2);  // (10 - 5) / 2 + 0.5 = 3 in front
  // A segment: its nodes and 31 blanks; rigid deflection and a spring rotation.
  EXPECT_EQ(lines[7], " " + sp(2) + "1 " + "úsečka   " + "   1" + " " + "   2" + " " + sp(31) + " " + sp(3) + "pevné" +
                          sp(2) + " " + sp(2) + "K=2.000" + sp(1));
  EXPECT_EQ(lines[8].rfind(" " + sp(2) + "2 " + "úsečka   " + "   2" + " " + "   3" + " " + sp(31) + " ", 0), 0u);
  // An arc: centre and radius in the precise length format, then its sense.
  EXPECT_EQ(lines[11], " " + sp(2) + "5 " + "oblouk   " + "   1" + " " + "   3" + " " + "  2.0000" + "  2.0000" +
                           "  2.8284" + " " + "   -  " + freeCell + freeCell);
  // The 10 blanks stand for two node columns of 4 with a blank after each, the 7 for the sense
  // column. For a segment the 31 blanks cover centre, radius and sense: 3 · 8 + 7.
  EXPECT_EQ(lines[12], " " + sp(2) + "6 " + "kružnice " + sp(10) + " 10.0000" + " 10.0000" + "  1.5000" + sp(7) + freeCell +
                           freeCell);
  // One beam: its table follows with that line only.
  EXPECT_EQ(Lines(lines.begin() + 13, lines.end()),
            (Lines{"", "Nosníky", "", kDashes,
                   std::string(" ") + " linie " + "   " + " " + "  materiál " + " " + "   průřez  " + " " + sp(4) +
                       "A [m2]" + " " + sp(3) + "I2 [m4]" + " " + sp(3) + "It [m4]" + " " + sp(3) + "As [m2]" + " ",
                   kDashes,
                   " " + sp(3) + "2" + sp(3) + "   " + " " + " (nezadán) " + " " + "  R 30/40  " + " " + " 1.200E-01" +
                       " " + " 1.600E-03" + " " + " 1.250E-03" + " " + " 1.000E-01"}));
  // Without a beam the table ends after the lines.
  square[1]->IsBeam = false;
  // The heading of the beam table goes away together with its rows: 20 - 7 = 13.
  EXPECT_EQ(Written(2).size(), 13u);
}

// A macro-element's and a beam's material: under its name the constants the plate computes with,
// the modulus and the shear modulus of the material and the Poisson's ratio they give
// (30 000 / (2 · 12 500) − 1 = 0.2).
TEST_F(PlateInputTables, AMaterialIsPrintedWithTheConstantsThePlateComputesWith) {
  std::vector<TDSLinie*> square = b.Square(1, 0, 0, 4);
  auto* macro = b.Region<TDSMakroprvek>(3, square);
  macro->Thickness = 0.2;
  macro->Material = PlateElasticConcrete(12500);
  square[1]->IsBeam = true;
  square[1]->Material = PlateElasticConcrete(12500);
  // E and G are formatted through the same unit object as the table uses, so the test holds
  // whatever unit is set for materials; only the ratio is written out as text.
  const std::string constants = "konstanty materiálu: E = " + FormatIn(MaterialUnit1(), 30000) + " " +
                                SymbolOf(MaterialUnit1()) + ", G = " + FormatIn(MaterialUnit1(), 12500) + " " +
                                SymbolOf(MaterialUnit1()) + ", ν = 0.200";
  const Lines macros = Written(3);
  // Stops the test here if the constants are missing, since index 5 would otherwise lie beyond the
  // end.
  ASSERT_GE(macros.size(), 6u);
  EXPECT_EQ(macros[4], "Makroprvek č. 3: podloží: bez podloží, tloušťka 0.200 m, materiál: C");
  EXPECT_EQ(macros[5], std::string(17, ' ') + constants);
  const Lines lines = Written(2);
  // The constants are indented by 12 here and by 17 under a macro-element. The line is searched
  // for because its position in the beam table is not what this test is about.
  EXPECT_NE(std::find(lines.begin(), lines.end(), std::string(12, ' ') + constants), lines.end());
}

TEST_F(PlateInputTables, MacroElementsOpeningsAndCombinations) {
  std::vector<TDSLinie*> square = b.Square(1, 0, 0, 4);
  auto* macro = b.Region<TDSMakroprvek>(3, square);
  macro->Thickness = 0.25;
  // The subsoil parameters are printed just for an element resting on subsoil. The second one,
  // left without it, must end after its boundary lines.
  macro->OnSubsoil = true;
  macro->C1 = 5;
  macro->C2 = 1.25;
  // Two opposite sides do not close an outline; the table lists the numbers of the boundary lines
  // it is given, here 1 and 3.
  auto* dry = b.Region<TDSMakroprvek>(4, {square[0], square[2]});
  dry->Thickness = 0.2;
  b.Region<TDSOtvor>(7, {square[1], square[3]});
  EXPECT_EQ(Written(3), (Lines{"", "Makroprvky", "Počet makroprvků: 2", "",
                               "Makroprvek č. 3: podloží: na podloží, tloušťka 0.250 m, materiál: (nezadán)",
                               sp(17) + "linie okraje: 1,2,3,4",
                               sp(17) + "parametry podloží: C1 = 5.000 MN/m3   C2 = 1.250 MN/m", "",
                               "Makroprvek č. 4: podloží: bez podloží, tloušťka 0.200 m, materiál: (nezadán)",
                               sp(17) + "linie okraje: 1,3"}));
  EXPECT_EQ(Written(4), (Lines{"", "Otvory", "Počet otvorů: 1", "", "Otvor č. 7, linie okraje: 2,4"}));

  // The load cases are created before the combinations because the terms below refer to these
  // objects, and the table prints the names of the cases from there.
  auto* own = new TDSZatStav(&m);
  own->Number = 1;
  own->Name = "Vlastní tíha";
  m.LoadCases->AddZatStav(own);
  auto* snow = new TDSZatStav(&m);
  snow->Number = 2;
  snow->Name = "Sníh";
  m.LoadCases->AddZatStav(snow);
  auto* c1 = new TFKombinaceBase();
  c1->Number = 1;
  c1->Name = "Základní";
  // Set here to get "ne"; the second combination leaves the flag alone and prints "ano", which
  // fixes the default as well.
  c1->BuildAsExtremal = false;
  c1->AddTerm(own, 1.35);
  c1->AddTerm(snow, 1.5);
  m.Combinations->AddKombinace(c1);
  // A combination without terms still prints the heading of its composition, with nothing below
  // it.
  auto* c2 = new TFKombinaceBase();
  c2->Number = 2;
  c2->Name = "Prázdná";
  m.Combinations->AddKombinace(c2);
  RecordingOutput out;
  ASSERT_EQ(Leaf(6).WriteVypis(&out, 0), com::S_OK);
  EXPECT_EQ(out.Lines, (Lines{"", "Kombinace", "Počet kombinací: 2", "", "Kombinace č. 1: Základní",
                              "provozní: ano,  extrémní: ne", "složení:", "  1.350 * Vlastní tíha", "  1.500 * Sníh", "",
                              "Kombinace č. 2: Prázdná", "provozní: ano,  extrémní: ano", "složení:"}));
  // The combination's title line stands in the heading style.
  const auto title = std::find(out.Calls.begin(), out.Calls.end(), "line Kombinace č. 1: Základní");
  // Needed before the neighbours are read: title + 1 must not be formed from the end. Reading
  // title - 1 is possible because the title of the section and its count are recorded earlier.
  ASSERT_NE(title, out.Calls.end());
  // The style must be switched on directly before the title and off directly after it, so that the
  // lines of the combination are not set as headings.
  EXPECT_EQ(*(title - 1), "heading 1");
  EXPECT_EQ(*(title + 1), "heading 0");
}

// ---- Load cases ----

class PlateLoadCaseTable : public PlateInputTables {
 protected:
  void SetUp() override {
    // The base set-up comes first, so units and texts are ready before the model is built.
    PlateInputTables::SetUp();
    square = b.Square(1, 0, 0, 4);
    macro = b.Region<TDSMakroprvek>(1, square);
  }
  // The case is added to the model before its loads, and the returned reference lets the test fill
  // it afterwards. Code gives the printed kind (1 force, 2 deformation, 3 self-weight, 4
  // temperature); Type gives the duration, with 1 permanent and 2 long-term variable.
  TDSZatStav& Case(std::int32_t Number, std::int32_t Code, std::int32_t Type, const char* Name) {
    auto* zs = new TDSZatStav(&m);
    zs->Number = Number;
    zs->Code = Code;
    zs->Type = Type;
    zs->Name = Name;
    m.LoadCases->AddZatStav(zs);
    return *zs;
  }
  // Takes a position counted from 0, so NodeAt(2) is the node printed as number 3.
  TDSStycnik* NodeAt(std::int32_t k) { return static_cast<TDSStycnik*>(m.Nodes->GetItem(k)); }
  std::vector<TDSLinie*> square;
  TDSMakroprvek* macro = nullptr;
};

TEST_F(PlateLoadCaseTable, ForceCaseWithEveryKindOfLoad) {
  TDSZatStav& zs = Case(3, 1, 2, "Užitné");
  zs.Coef = 1.5;
  for (std::int32_t k : {0, 2}) {  // the model keeps them sorted by node number
    auto* load = new TDSZatStycniku();
    load->Node = NodeAt(k);
    // The force depends on the position, 10 for the first node and 30 for the third, so swapped
    // rows would be noticed.
    load->Values[0] = 10 * (k + 1);
    load->Values[1] = 1.5;
    load->Values[2] = -2;
    zs.NodeLoads->Add(load);
  }
  auto* partial = new TDSZatLinie();
  partial->Line = square[1];
  // Kind 4 is the trapezoid on a part of the line: the first two values are the intensities, the
  // last two the distances A and D. Direction 1 makes it a moment, which changes the letter to m
  // and the unit to kNm/m.
  partial->Kind = 4;
  partial->Direction = 1;
  partial->Values[0] = 2;
  partial->Values[1] = 3;
  partial->Values[2] = 0.5;
  partial->Values[3] = 2;
  zs.LineLoads->Add(partial);
  auto* single = new TDSZatLinie();
  single->Line = square[2];
  // A single force uses Values[0] for its size and Values[2] for its distance A. The direction
  // stays at its default, which prints as the force along Z.
  single->Kind = 0;
  single->Values[0] = 7;
  single->Values[2] = 1;
  zs.LineLoads->Add(single);
  auto* plane = new TDSZatMakroprvku();
  plane->Macro = macro;
  // Kind 1 is a load varying as a plane, given by three points with a value at each; Points[i] and
  // Values[i] belong together.
  plane->Kind = 1;
  plane->Points[0] = {0, 0};
  plane->Points[1] = {4, 0};
  plane->Points[2] = {0, 4};
  plane->Values[0] = 1;
  plane->Values[1] = 2;
  plane->Values[2] = 3;
  zs.MacroLoads->Add(plane);
  auto* point = new TDSZatVolneBodove();
  point->Position = {1, 2};
  point->Values[0] = 5;
  zs.FreePointLoads->Add(point);
  auto* uniform = new TDSZatVolneLiniove();
  uniform->Start = {0, 1};
  uniform->End = {4, 1};
  uniform->Values[0] = 2;
  uniform->Values[1] = 9;  // not shown: a uniform load shows f1 at both ends
  zs.FreeLineLoads->Add(uniform);
  auto* area = new TDSZatVolnePlosne();
  // Five vertices are one more than fits in a row of the table: the first row ends with a comma
  // after the fourth, and the fifth stands alone without one.
  area->Outline = std::make_unique<THXPolygon>(std::initializer_list<TXYPt>{{0, 0}, {4, 0}, {4, 4}, {2, 5}, {0, 4}});
  area->Values[0] = 1.5;
  zs.FreeAreaLoads->Add(area);

  // The groups come in a fixed order, from nodes through lines and macro-elements to the free
  // loads, whatever the order in which they were added.
  EXPECT_EQ(Written(5),
            (Lines{"", "Zatěžovací stavy", "Počet zatěžovacích stavů: 1", "", "Zatěžovací stav č. 3: Užitné",
                   "Druh: silový, typ: nahodilé dlouhodobé, součinitel: 1.500",
                   "Zatížení styčníků",
                   "  Styčník 1     Fz = 10.000 kN   mx = 1.500 kNm   my = -2.000 kNm",
                   "  Styčník 3     Fz = 30.000 kN   mx = 1.500 kNm   my = -2.000 kNm",
                   "Zatížení linií",
                   "  Linie 2     ",
                   "    typ: lichoběžníkové na části linie, směr: moment okolo osy X",
                   "    A = 0.500 m  D = 2.000 m  m1 = 2.000 kNm/m  m2 = 3.000 kNm/m",
                   "  Linie 3     ",
                   "    typ: osamělé břemeno, směr: síla ve směru osy Z",
                   "    A = 1.000 m  F = 7.000 kN",
                   "Zatížení makroprvků",
                   "  Makroprvek 1     ",
                   "    rovina: X1 = 0.000 m   Y1 = 0.000 m   f1 = 1.000 kN/m2",
                   "            X2 = 4.000 m   Y2 = 0.000 m   f2 = 2.000 kN/m2",
                   "            X3 = 0.000 m   Y3 = 4.000 m   f3 = 3.000 kN/m2",
                   "Volná bodová zatížení",
                   "  X = 1.000 m  Y = 2.000 m  Fz = 5.000 kN  mx = 0.000 kNm  my = 0.000 kNm",
                   "Volná liniová zatížení",
                   "   začátek  X = 0.000 m  Y = 1.000 m  f1 = 2.000 kN/m",
                   "     konec  X = 4.000 m  Y = 1.000 m  f2 = 2.000 kN/m",
                   "Volná plošná zatížení",
                   "  polygon [m]:",
                   "   [0.000;0.000],[4.000;0.000],[4.000;4.000],[2.000;5.000],",
                   "   [0.000;4.000]",
                   "  f = 1.500 kN/m2"}));
}

TEST_F(PlateLoadCaseTable, DeformationTemperatureAndEmptyCases) {
  // In a deformation case the same Values are displacements and rotations: 5 prints as 5.000 mm,
  // not as a force. A line load then shows neither kind nor direction.
  TDSZatStav& deformation = Case(1, 2, 1, "Poklesy");
  auto* node = new TDSZatStycniku();
  node->Node = NodeAt(1);
  node->Values[0] = 5;
  deformation.NodeLoads->Add(node);
  auto* line = new TDSZatLinie();
  line->Line = square[0];
  line->Values[0] = 2;
  line->Values[1] = 0.5;
  deformation.LineLoads->Add(line);
  TDSZatStav& heat = Case(2, 4, 1, "Teplota");
  auto* hot = new TDSZatLinie();
  hot->Line = square[3];
  hot->Values[0] = 15;
  // For a line the thickness h is read from Values[2], but for a macro-element, as below, from
  // Values[1]. Mixing up the two indices would print a zero thickness.
  hot->Values[2] = 0.4;
  heat.LineLoads->Add(hot);
  auto* warm = new TDSZatMakroprvku();
  warm->Macro = macro;
  warm->Values[0] = -10;
  warm->Values[1] = 0.25;
  heat.MacroLoads->Add(warm);
  Case(5, 3, 9, "Prázdný");  // a type outside the table shows nothing
  // The count is 3 although the last number is 5, so it comes from the list and not from the
  // numbering. A case without loads ends after its header.
  EXPECT_EQ(Written(5),
            (Lines{"", "Zatěžovací stavy", "Počet zatěžovacích stavů: 3", "", "Zatěžovací stav č. 1: Poklesy",
                   "Druh: deformační, typ: stálé, součinitel: 1.000", "Zatížení styčníků",
                   "  Styčník 2     wz = 5.000 mm   fiX = 0.000 mrad   fiY = 0.000 mrad", "Zatížení linií",
                   "  Linie 1     wz = 2.000 mm   Fit = 0.500 mrad", "", "Zatěžovací stav č. 2: Teplota",
                   "Druh: teplotní, typ: stálé, součinitel: 1.000", "Zatížení linií", "  Linie 4     ",
                   "    ΔT = 15.0 K   h = 0.400 m", "Zatížení makroprvků", "  Makroprvek 1     ",
                   "    ΔT = -10.0 K   h = 0.250 m", "", "Zatěžovací stav č. 5: Prázdný",
                   "Druh: vlastní tíha, typ: , součinitel: 1.000"}));
}

TEST_F(PlateLoadCaseTable, ValuesTheTableCannotClassifyEndTheSectionKeepingItsLines) {
  // Each case: a load that raises the number, and the last line written before it.
  const auto check = [&](const char* name, std::int32_t code, auto add, const std::string& last) {
    // Names the failing case in the test output, since all of them run through the same lines
    // below.
    SCOPED_TRACE(name);
    while (m.LoadCases->GetCount() > 0) m.LoadCases->DeleteZatStav(m.LoadCases->GetZatStav(m.LoadCases->GetBaseIndex()));
    // The list has just been emptied, so the number 1 can be used again and no load of an earlier
    // case can cause the error instead.
    TDSZatStav& zs = Case(1, code, 1, "Chybný");
    add(zs);
    RecordingOutput out;
    EXPECT_EQ(Leaf(5).WriteVypis(&out, 0), com::E_UNEXPECTED);
    // Guards the call of back() on the next line. A failed ASSERT leaves only this lambda, so the
    // remaining cases still run.
    ASSERT_FALSE(out.Lines.empty());
    EXPECT_EQ(out.Lines.back(), last);
  };
  // The heading of the group is written before the first load is looked at, so it is the last line
  // kept.
  check("node load in a self-weight case", 3, [&](TDSZatStav& zs) {
    auto* l = new TDSZatStycniku();
    l->Node = NodeAt(0);
    zs.NodeLoads->Add(l);
  }, "Zatížení styčníků");
  // Kind 4 is the highest used in the valid table above. The title of the line is already out when
  // kind 5 is met, but nothing of its type line is.
  check("line-load kind", 1, [&](TDSZatStav& zs) {
    auto* l = new TDSZatLinie();
    l->Line = square[0];
    l->Kind = 5;
    zs.LineLoads->Add(l);
  }, "  Linie 1     ");
  // The kind keeps its default here, so the direction is what fails. Kind and direction share one
  // printed line, which is why the last line kept is the same as in the case before.
  check("line-load direction", 1, [&](TDSZatStav& zs) {
    auto* l = new TDSZatLinie();
    l->Line = square[0];
    l->Direction = 3;
    zs.LineLoads->Add(l);
  }, "  Linie 1     ");
  check("macro-element load kind", 1, [&](TDSZatStav& zs) {
    auto* l = new TDSZatMakroprvku();
    l->Macro = macro;
    l->Kind = 2;
    zs.MacroLoads->Add(l);
  }, "  Makroprvek 1     ");
  // Node loads are accepted in a deformation case, as the test above shows, but free point loads
  // are not.
  check("free point load in a deformation case", 2, [&](TDSZatStav& zs) {
    zs.FreePointLoads->Add(new TDSZatVolneBodove());
  }, "Volná bodová zatížení");
  // The kind is rejected before the start point is printed, so the group heading stays last.
  check("free line load kind", 1, [&](TDSZatStav& zs) {
    auto* l = new TDSZatVolneLiniove();
    l->Kind = 2;
    zs.FreeLineLoads->Add(l);
  }, "Volná liniová zatížení");
  check("free area load kind", 1, [&](TDSZatStav& zs) {
    auto* l = new TDSZatVolnePlosne();
    // A proper triangle, so that the kind and not the outline is what raises the error; the
    // polygon must not have been printed by then.
    l->Outline = std::make_unique<THXPolygon>(std::initializer_list<TXYPt>{{0, 0}, {1, 0}, {0, 1}});
    l->Kind = 2;
    zs.FreeAreaLoads->Add(l);
  }, "Volná plošná zatížení");
}

}  // namespace
