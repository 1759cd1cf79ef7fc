// The contact-stress and reaction tables of the plate report, line by line against the layouts,
// on the hand-built model of ResultReportTestSupport.h.
#include "DS_KontNapTabulky.h"
#include "DS_ReakceTabulky.h"
#include "ResultReportTestSupport.h"

namespace {

using namespace result_report_test;
using Lines = std::vector<std::string>;

const std::string kRule80(80, '-');

TEST_F(ResultReport, ContactStressNodesTwoToALine) {
  ResultModel r;
  const Lines lines =
      LinesOf([&](report::IVeltVystup& o) { WriteContactStressNodeTable(o, r.m, TResultSource::LoadCases); });
  const std::string rule = std::string(37, '-') + "      " + std::string(37, '-');
  EXPECT_EQ(lines, (Lines{
                       "",
                       "Kontaktní napětí v uzlech sítě od zatěžovacích stavů",
                       "",
                       "Zatěžovací stav č. 1: ZS1",
                       "( M = maximum,  m = minimum )",
                       rule,
                       "  Uzel       X         Y      sigma          Uzel       X         Y      sigma",
                       "            [m]       [m]    [kN/m2]                   [m]       [m]    [kN/m2] ",
                       rule,
                       "    1     0.000     0.000    10.000m           2     2.000     0.000    20.000 ",
                       "    3     2.000     2.000    30.000            4     0.000     2.000    40.000 ",
                       // Five nodes: the last line holds one entry.
                       "    5     4.000     0.000    50.000M",
                   }));
}

TEST_F(ResultReport, ContactStressRasterShowsAHyphenWhereThereIsNoStress) {
  ResultModel r;
  const Lines lines =
      LinesOf([&](report::IVeltVystup& o) { WriteContactStressRasterTable(o, r.m, TResultSource::LoadCases); });
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[5], std::string(34, '-') + std::string(12, ' ') + std::string(34, '-'));
  // (1,1): the mean of the four corners, the only value and so the marked maximum; (5,5) lies in
  // no element.
  EXPECT_EQ(lines[9], "      1.000      1.000    25.000M                    5.000      5.000        -  ");
  // The combination table marks nothing and has no legend.
  const Lines combination =
      LinesOf([&](report::IVeltVystup& o) { WriteContactStressRasterTable(o, r.m, TResultSource::Combinations); });
  ASSERT_EQ(combination.size(), 9u);
  EXPECT_EQ(combination[8], "      1.000      1.000    25.000                     5.000      5.000        -  ");
}

TEST_F(ResultReport, ContactStressExtremes) {
  ResultModel r;
  const Lines lines = LinesOf([&](report::IVeltVystup& o) { WriteContactStressExtremesTable(o, r.m, false); });
  EXPECT_EQ(lines, (Lines{
                       "",
                       "Extrémy kontaktního napětí od zatěžovacích stavů",
                       std::string(71, '-'),
                       "   Zatěžovací stav       Veličina          X [m]      Y [m]    Hodnota ",
                       std::string(71, '-'),
                       "         ZS1         Max sigma[kN/m2]      4.000      0.000     50.000 ",
                       "                     Min sigma[kN/m2]      0.000      0.000     10.000",
                   }));
}

TEST_F(ResultReport, NodeAndLineReactions) {
  ResultModel r;
  // Node 7 is supported in deflection only: its pz and two hyphen cells.
  const Lines nodes = LinesOf([&](report::IVeltVystup& o) { WriteNodeReactionTable(o, r.m, TResultSource::LoadCases); });
  EXPECT_EQ(nodes, (Lines{
                       "",
                       "Reakce ve styčnících od zatěžovacích stavů",
                       "",
                       "Zatěžovací stav č. 1: ZS1",
                       kRule80,
                       "    Styčník           X [m]        Y [m]      pz [kN]     mx [kNm]     my [kNm] ",
                       kRule80,
                       "         7            2.000        2.000        5.000          -            -  ",
                   }));
  // Line 12 on mesh nodes 1 and 2 (a spring in deflection): each reaction over half of the 2 m
  // piece, its number on the first row only.
  const Lines lines = LinesOf([&](report::IVeltVystup& o) { WriteLineReactionTable(o, r.m, TResultSource::LoadCases); });
  EXPECT_EQ(From(lines, 4), (Lines{
                                kRule80,
                                "                                                          pz(lin)       mt(lin)",
                                "Linie    Vzdálenost [m]         X [m]         Y [m]        [kN/m]       [kNm/m] ",
                                kRule80,
                                "   12             0.000         0.000         0.000         4.000           -  ",
                                "                  2.000         2.000         0.000         6.000           -  ",
                            }));
  // A supported line without mesh points has no rows.
  static_cast<TDSLinie*>(r.m.Lines->GetItem(r.m.Lines->GetLastIndex()))->MeshPointIndices->Clear();
  EXPECT_EQ(LinesOf([&](report::IVeltVystup& o) { WriteLineReactionTable(o, r.m, TResultSource::LoadCases); }).size(), 8u);
}

TEST_F(ResultReport, ReactionsOfAMeshNodeWithoutSlotEndTheTable) {
  ResultModel r;
  r.m.ReactionSlots[2] = -1;  // node 7's mesh node
  plate_report_test::RecordingOutput out;
  EXPECT_THROW(WriteNodeReactionTable(out, r.m, TResultSource::LoadCases), std::exception);
  EXPECT_EQ(out.Lines.size(), 7u);  // the block's heading stays written
}

}  // namespace
