// The internal-force, principal-force and beam-force tables of the plate report, line by line
// against the layouts, on the hand-built model of ResultReportTestSupport.h.
#include "DS_SilyTabulky.h"
#include "ResultReportTestSupport.h"

namespace {

using namespace result_report_test;
using Lines = std::vector<std::string>;

// The rule of the tables that are 80 characters wide; narrower tables are checked against a rule
// of their own length.
const std::string kRule80(80, '-');

// Compares the node table of the load cases as a whole, then the envelope form of the same table,
// where the captions differ and the values carry no marks.
TEST_F(ResultReport, ForceNodeTableHasAUnitsLineAndMarksEachComponent) {
  ResultModel r;
  const Lines lines = LinesOf([&](report::IVeltVystup& o) { WriteForceNodeTable(o, r.m, TResultSource::LoadCases); });
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[1], "Vnitřní síly v uzlech sítě od zatěžovacích stavů");
  EXPECT_EQ(lines[4], "( M = maximum,  m = minimum )");
  // Each component column has one M and one m. Where several nodes share an extreme the first one
  // gets the mark: my is 0 at nodes 2 to 5, and only node 2 shows the m.
  EXPECT_EQ(From(lines, 5), (Lines{
                                kRule80,
                                " Uzel        X         Y        mx         my       mxy         qx         qy ",
                                "           [m]       [m]    [kNm/m]    [kNm/m]    [kNm/m]     [kN/m]     [kN/m] ",
                                kRule80,
                                "   1     0.000     0.000     3.000M     1.000M     1.000M     3.000M     4.000M",
                                "   2     2.000     0.000     0.000      0.000m     0.000m     0.000m     0.000m",
                                "   3     2.000     2.000     0.000      0.000      0.000      0.000      0.000 ",
                                "   4     0.000     2.000     0.000      0.000      0.000      0.000      0.000 ",
                                "   5     4.000     0.000    -1.000m     0.000      0.000      0.000      0.000 ",
                            }));
  // The envelopes of the extreme sets end their captions with a colon in this table only.
  r.m.Envelopes[3]->Stav = 1;
  // Filling the fourth envelope adds a second block to the table. The blocks start 11 lines apart,
  // with captions at 3 and 14, which with five node rows each makes 24 lines.
  r.m.Envelopes[3]->Values = r.SetOfCase();
  const Lines envelopes = LinesOf([&](report::IVeltVystup& o) { WriteForceNodeTable(o, r.m, TResultSource::Envelopes); });
  ASSERT_EQ(envelopes.size(), 24u);
  EXPECT_EQ(envelopes[3], "Maximum - provozní");
  EXPECT_EQ(envelopes[8], "   1    0.000     0.000      3.000      1.000      1.000      3.000      4.000 ");
  EXPECT_EQ(envelopes[14], "Maximum - extrémní:");
}

TEST_F(ResultReport, ForceExtremesNameTheNodesOfTheStoredExtremes) {
  ResultModel r;
  const Lines lines = LinesOf([&](report::IVeltVystup& o) { WriteForceExtremesTable(o, r.m, false); });
  // Five lines of heading and ten rows, a maximum and a minimum for each of the five components.
  ASSERT_EQ(lines.size(), 15u);
  EXPECT_EQ(lines[1], "Extrémy vnitřních sil od zatěžovacích stavů");
  EXPECT_EQ(lines[2], std::string(69, '-'));
  EXPECT_EQ(lines[3], "   Zatěžovací stav      Veličina         X [m]      Y [m]    Hodnota ");
  EXPECT_EQ(lines[5], "         ZS1        Max mx  [kNm/m]      0.000      0.000      3.000");
  // The load case is named only in the first row of its group; the following rows leave that
  // column blank.
  EXPECT_EQ(lines[6], "                    Min mx  [kNm/m]      4.000      0.000     -1.000");
  EXPECT_EQ(lines[9], "                    Max mxy [kNm/m]      0.000      0.000      1.000");
  // qy is 0 at nodes 2 to 5, and the row gives the position of node 2, the first of them.
  EXPECT_EQ(lines[14], "                    Min qy  [kN/m]       2.000      0.000      0.000");
}

TEST_F(ResultReport, PrincipalForcesComputedFromTheComponents) {
  ResultModel r;
  // Node 1: mx 3, my 1, mxy 1 give m1,2 = 2 ± √2 and the direction ½·atan2(2, 2) = 22.5°; qx 3,
  // qy 4 give qmax 5 in the direction atan2(4, 3) = 53.13°. Node 5: mx -1 alone gives m1 0,
  // m2 -1 in the direction ½·atan2(0, -1) = 90°.
  const Lines lines =
      LinesOf([&](report::IVeltVystup& o) { WritePrincipalNodeTable(o, r.m, TResultSource::LoadCases); });
  // One line fewer than the component table, because the legend is left out; the five nodes
  // therefore stand at 8 to 12.
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[1], "Hlavní vnitřní síly v uzlech sítě od zatěžovacích stavů");
  EXPECT_EQ(lines[4], kRule80);  // no legend in the load-case table
  EXPECT_EQ(lines[5], " Uzel        X         Y        m1         m2      alfa       qmax       beta ");
  EXPECT_EQ(lines[6], "           [m]       [m]    [kNm/m]    [kNm/m]        [°]     [kN/m]        [°] ");
  EXPECT_EQ(lines[8], "   1     0.000     0.000     3.414M     0.586M      22.5      5.000M      53.1 ");
  // m1 is 0 at nodes 2 to 5, so its minimum is marked at an earlier node and not here. The two
  // directions never take a mark, and without shear beta prints as 0.0.
  EXPECT_EQ(lines[12], "   5     4.000     0.000     0.000     -1.000m      90.0      0.000        0.0 ");
  // The combination table has the legend.
  const Lines combination =
      LinesOf([&](report::IVeltVystup& o) { WritePrincipalNodeTable(o, r.m, TResultSource::Combinations); });
  EXPECT_EQ(combination[4], "( M = maximum,  m = minimum )");

  const Lines extremes = LinesOf([&](report::IVeltVystup& o) { WritePrincipalExtremesTable(o, r.m, false); });
  // Five lines of heading and six rows, a maximum and a minimum for each of m1, m2 and qmax.
  ASSERT_EQ(extremes.size(), 11u);
  EXPECT_EQ(extremes[2], kRule80);
  EXPECT_EQ(extremes[3], "   Zatěžovací stav      Veličina         X [m]      Y [m]    Hodnota    Směr [°] ");
  EXPECT_EQ(extremes[5], "         ZS1        Max m1  [kNm/m]      0.000      0.000      3.414       22.5 ");
  EXPECT_EQ(extremes[8], "                    Min m2  [kNm/m]      4.000      0.000     -1.000       90.0 ");
  // The direction belongs to the quantity of the row: the moments print alfa, qmax prints beta,
  // here the 53.1° of node 1.
  EXPECT_EQ(extremes[9], "                    Max qmax [kN/m]      0.000      0.000      5.000       53.1 ");
}

// The envelope tables have no alfa and beta columns, which is why their rule is 61 characters long
// instead of 80.
TEST_F(ResultReport, PrincipalEnvelopeTablesPrintTheEnvelopedValues) {
  ResultModel r;
  const Lines nodes = LinesOf([&](report::IVeltVystup& o) { WritePrincipalNodeTable(o, r.m, TResultSource::Envelopes); });
  // A single envelope block: eight lines of heading and the five nodes.
  ASSERT_EQ(nodes.size(), 13u);
  EXPECT_EQ(nodes[4], std::string(61, '-'));
  EXPECT_EQ(nodes[5], "  Uzel        X          Y         m1         m2       qmax ");
  EXPECT_EQ(nodes[6], "             [m]        [m]    [kNm/m]    [kNm/m]     [kN/m] ");
  // The same principal values as node 1 has in the load-case table, but without M and m.
  EXPECT_EQ(nodes[8], "    1     0.000      0.000      3.414      0.586      5.000  ");
  const Lines raster = LinesOf([&](report::IVeltVystup& o) { WritePrincipalRasterTable(o, r.m, TResultSource::Envelopes); });
  ASSERT_EQ(raster.size(), 10u);
  // The heading stands at the same line as in the node table but has no number column, as raster
  // points are listed by position alone.
  EXPECT_EQ(raster[5], "           X           Y         m1         m2       qmax ");
}

TEST_F(ResultReport, BeamRowsCarryTheBeamNumberOnceAndBendingBeforeTorsion) {
  ResultModel r;
  const Lines lines = LinesOf([&](report::IVeltVystup& o) { WriteBeamForceTable(o, r.m, TResultSource::LoadCases); });
  // The distance runs along the mesh points of the beam: from (0, 0) over (2, 0) to (2, 2) it is 2
  // + 2 = 4, not the straight 2.83. The moments print as m2 before m1, so the first row reads 1,
  // 3, 2.
  EXPECT_EQ(lines, (Lines{
                       "",
                       "Vnitřní síly na nosnících od zatěžovacích stavů",
                       "",
                       "Zatěžovací stav č. 1: ZS1",
                       kRule80,
                       "                                                  q3(nos)    m2(nos)    m1(nos)",
                       "Nosník    Vzdálenost [m]      X [m]      Y [m]       [kN]      [kNm]      [kNm] ",
                       kRule80,
                       "    3              0.000      0.000      0.000      1.000      3.000      2.000",
                       "                   2.000      2.000      0.000      4.000      6.000      5.000",
                       "                   4.000      2.000      2.000      7.000      9.000      8.000",
                   }));
  // A beam whose mesh points are gone has no rows.
  static_cast<TDSLinie*>(r.m.Lines->GetItem(r.m.Lines->GetBaseIndex()))->MeshPointIndices->Clear();
  // The eight lines of heading remain even though the three rows are gone.
  EXPECT_EQ(LinesOf([&](report::IVeltVystup& o) { WriteBeamForceTable(o, r.m, TResultSource::LoadCases); }).size(), 8u);
}

}  // namespace
