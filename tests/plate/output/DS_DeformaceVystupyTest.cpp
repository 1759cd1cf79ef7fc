// The deformation tables of the plate report, line by line against the layouts, on the
// hand-built model of ResultReportTestSupport.h.
#include "DS_DeformaceTabulky.h"
#include "ResultReportTestSupport.h"

namespace {

using namespace result_report_test;
using Lines = std::vector<std::string>;

const std::string kRule80(80, '-');
const std::string kRule69(69, '-');

TEST_F(ResultReport, DeformationNodeTableMarksTheFirstLargestAndSmallestValue) {
  ResultModel r;
  const Lines lines = LinesOf([&](report::IVeltVystup& o) { WriteDeformationNodeTable(o, r.m, TResultSource::LoadCases); });
  EXPECT_EQ(lines, (Lines{
                       "",
                       "Deformace v uzlech sítě od zatěžovacích stavů",
                       "",
                       "Zatěžovací stav č. 1: ZS1",
                       "( M = maximum,  m = minimum )",
                       kRule80,
                       "      Uzel            X [m]        Y [m]      wz [mm]   fiX [mrad]   fiY [mrad] ",
                       kRule80,
                       // wz: 3 at nodes 2 and 3, the first is marked; fiX is the same everywhere, so
                       // node 1 is both and shows "M"; fiY: largest at node 2, smallest at node 1.
                       "       1              0.000        0.000       1.000        0.500M      -1.000m",
                       "       2              2.000        0.000       3.000M       0.500        2.000M",
                       "       3              2.000        2.000       3.000        0.500        0.000 ",
                       "       4              0.000        2.000       2.000        0.500        1.000 ",
                       "       5              4.000        0.000       0.000m       0.500        0.000 ",
                   }));
}

TEST_F(ResultReport, DeformationCombinationAndEnvelopeBlocks) {
  ResultModel r;
  // The combination is built in its service variant only: one block, with the variant's name.
  const Lines combination =
      LinesOf([&](report::IVeltVystup& o) { WriteDeformationNodeTable(o, r.m, TResultSource::Combinations); });
  ASSERT_EQ(combination.size(), 13u);
  EXPECT_EQ(combination[1], "Deformace v uzlech sítě od kombinací");
  EXPECT_EQ(combination[3], "Kombinace č. 1: K1 - provozní");
  EXPECT_EQ(combination[9], "       2              2.000        0.000       3.000M       0.500        2.000M");

  // Envelopes: a caption of kind and variant, no legend, a space in place of every marker.
  const Lines envelope =
      LinesOf([&](report::IVeltVystup& o) { WriteDeformationNodeTable(o, r.m, TResultSource::Envelopes); });
  ASSERT_EQ(envelope.size(), 12u);
  EXPECT_EQ(envelope[1], "Deformace v uzlech sítě - obálky kombinací");
  EXPECT_EQ(envelope[3], "Maximum - provozní");
  EXPECT_EQ(envelope[4], kRule80);
  EXPECT_EQ(envelope[8], "        2             2.000        0.000        3.000        0.500        2.000  ");

  // No envelope computed: the title alone.
  r.Envelope->Stav = 0;
  EXPECT_EQ(LinesOf([&](report::IVeltVystup& o) { WriteDeformationNodeTable(o, r.m, TResultSource::Envelopes); }),
            (Lines{"", "Deformace v uzlech sítě - obálky kombinací"}));
}

TEST_F(ResultReport, DeformationRasterTableFindsItsOwnExtremes) {
  ResultModel r;
  const Lines lines =
      LinesOf([&](report::IVeltVystup& o) { WriteDeformationRasterTable(o, r.m, TResultSource::LoadCases); });
  // (1,1) is the centre of the square: the mean of its four corners; (5,5) lies in no element and
  // shows zeros, which take part in the search for the extremes.
  EXPECT_EQ(From(lines, 5), (Lines{
                                kRule80,
                                "            X [m]            Y [m]        wz [mm]     fiX [mrad]     fiY [mrad] ",
                                kRule80,
                                "            1.000            1.000         2.250M         0.500M         0.500M ",
                                "            5.000            5.000         0.000m         0.000m         0.000m ",
                            }));
  EXPECT_EQ(lines[1], "Deformace v bodech rastru od zatěžovacích stavů");
}

TEST_F(ResultReport, DeformationExtremesTables) {
  ResultModel r;
  const Lines cases = LinesOf([&](report::IVeltVystup& o) { WriteDeformationExtremesTable(o, r.m, false); });
  EXPECT_EQ(cases, (Lines{
                       "",
                       "Extrémy deformací od zatěžovacích stavů",
                       kRule69,
                       "   Zatěžovací stav       Extrém          X [m]      Y [m]    Hodnota ",
                       kRule69,
                       "         ZS1         Max wz  [mm]        2.000      0.000      3.000 ",
                       "                     Min wz  [mm]        4.000      0.000      0.000",
                       "                     Max fiX [mrad]      0.000      0.000      0.500",
                       "                     Min fiX [mrad]      0.000      0.000      0.500",
                       "                     Max fiY [mrad]      2.000      0.000      2.000",
                       "                     Min fiY [mrad]      0.000      0.000     -1.000",
                   }));

  // Combinations: only the service part, as no combination is built as extreme.
  const Lines combinations = LinesOf([&](report::IVeltVystup& o) { WriteDeformationExtremesTable(o, r.m, true); });
  ASSERT_EQ(combinations.size(), 11u);
  EXPECT_EQ(combinations[1], "Extrémy deformací od kombinací - provozní");
  EXPECT_EQ(combinations[5], "         K1          Max wz  [mm]        2.000      0.000      3.000 ");

  // Neither variant built: nothing at all, not even a title.
  r.Combination->BuildAsOperational = false;
  EXPECT_TRUE(LinesOf([&](report::IVeltVystup& o) { WriteDeformationExtremesTable(o, r.m, true); }).empty());
  // No load cases: the frame of the table stays.
  r.m.LoadCases->Clear();
  EXPECT_EQ(LinesOf([&](report::IVeltVystup& o) { WriteDeformationExtremesTable(o, r.m, false); }).size(), 5u);
}

}  // namespace
