// The guidance lists beside the layer parameters: the secant moduli read from the three width
// tables and along the thickness, worked by hand; the friction angle of the row's soil; the
// kinds outside the dialog's modes.
#include "PileTestSupport.h"

#include <string>
#include <vector>

namespace {

using piletest::Pile;

TEST(PileGuidance, SecantModulusAcrossWidthAndThickness) {
  struct Case {
    std::int32_t Class;
    double D, T, Es;
  };
  // d 0.8: halfway between the 0.6 and 1.0 tables, then halfway between t 3 and 5 (R3: 64.5 and
  // 105.5 give 85, 80 and 110 give 95, so 90); d 1.2: 0.4 of the way from 1.0 to 1.5, t 7: 0.4
  // of the way from 5 to 10 (R6: 33.4 and 36.7 give 34.72, 51.3 and 57.4 give 53.74, so
  // 42.328); d 2.0 takes the 1.5 table and the ends of the thicknesses hold.
  const Case cases[] = {
      {0, 0.8, 4.0, 90.0},  {7, 0.8, 4.0, 12.725}, {3, 1.2, 7.0, 42.328}, {0, 2.0, 4.0, 149.25},
      {0, 2.0, 1.0, 85.5},  {0, 0.4, 1.0, 50.3},   {0, 1.0, 12.0, 170.0}, {8, 1.0, 3.0, 23.9},
      {6, 0.6, 10.0, 72.1},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(velt::pilota::GuidanceEs(c.Class, c.D, c.T), c.Es, 1e-9) << c.Class << " " << c.D << " " << c.T;
}

TEST(PileGuidance, ModuliListOfTheRowsLayer) {
  piletest::CzechTexts texts;
  Pile p;
  // d 0.8, embedded length 4 m: one layer 4 m thick.
  TPilotaGeometrie& g = p.doc.GetGeometrie();
  g.PrumerZivira = g.PrumerVPate = 0.8;
  g.DelkaZivira = 5.0;
  g.Vysazeni = 1.0;
  p.doc.UpdateGeometry();
  std::vector<std::string> lines{"left over"};
  p.doc.FillHelp(1, 0, lines);
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[0], "Sečnový modul deformace Es (orientačně):");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[3], "  třída R3          90.0 MPa");
  EXPECT_EQ(lines[16], "  Ic = 0.5          12.7 MPa");
  std::vector<std::string> endBearing;
  p.doc.FillHelp(3, 0, endBearing);
  EXPECT_EQ(endBearing, lines);
}

TEST(PileGuidance, SpreadingAngleNamesTheFrictionOfTheRowsSoil) {
  piletest::CzechTexts texts;
  Pile p(12.5, 10);
  auto* sand = new TQLZemina;
  sand->Nazev = "Písek";
  sand->fi = 31.25;
  std::int32_t index = -1;
  p.doc.SetZemina(index, sand);
  // Finished ground at 2 m: the first layer 0 to 3 m in clay, the second from 3 m in sand.
  const std::int32_t at = p.stage().AddRozhrani(5);
  p.stage().GetRozhrani().GetRozhrani(at)->Zemina = sand;
  for (const auto& [row, line] : {std::pair{0, " V dané vrstvě je hodnota fi = 12.50 st."},
                                  std::pair{1, " V dané vrstvě je hodnota fi = 31.25 st."}}) {
    for (std::int32_t kind : {5, 6}) {
      std::vector<std::string> lines;
      p.doc.FillHelp(kind, row, lines);
      ASSERT_FALSE(lines.empty());
      EXPECT_EQ(lines.front(), "Úhel roznášení Beta:");
      EXPECT_EQ(lines.back(), line);
    }
  }
}

TEST(PileGuidance, EveryKindsLinesAndNoneOutsideThem) {
  piletest::CzechTexts texts;
  Pile p;
  for (std::int32_t kind = 0; kind <= 7; ++kind) {
    std::vector<std::string> lines;
    p.doc.FillHelp(kind, 0, lines);
    ASSERT_GE(lines.size(), 2u) << kind;
    EXPECT_FALSE(lines.front().empty()) << kind;
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_FALSE(lines[i].empty() && lines[i - 1].empty()) << kind;
  }
  std::vector<std::string> lines;
  p.doc.FillHelp(4, 0, lines);
  EXPECT_EQ(lines[2], " " + std::string(37, '-'));
  p.doc.FillHelp(7, 0, lines);
  EXPECT_EQ(lines[2], " " + std::string(45, '-'));
  for (std::int32_t kind : {-1, 8}) {
    lines = {"left over"};
    p.doc.FillHelp(kind, 0, lines);
    EXPECT_TRUE(lines.empty()) << kind;
  }
}

}  // namespace
