#include "Brenzo_Podepreni.h"
#include "Brenzo_Support.h"
#include "Brenzo_VolneLinie.h"
#include "Brenzo_VolneUzly.h"
#include "Brenzo_ZahusLinie.h"
#include "Brenzo_ZahusUzlu.h"
#include "ModelTestSupport.h"
#include "../../support/DamagedField.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

using modeltest::Bytes;
using modeltest::TestDocument;

namespace {

TEST(FreeItemsStream, ListsOfPointsAndLinesRoundTripByteForByte) {
  Bytes points;
  points.Object("TBrenzo_VolnyUzelList").I32(0).I32(1).I32(4);
  points.Object("TBrenzo_VolnyUzel").I32(0).Set1(0x00).Pt(1.5, -2);
  points.I32(0).I32(0).I32(7).U8(0);
  std::vector<std::uint8_t> written;
  auto list = modeltest::ReadBack<TBrenzo_VolnyUzelList>(points, &written);
  ASSERT_TRUE(list);
  EXPECT_EQ(written, points.Data());
  EXPECT_EQ(list->Rezerva, 7);
  EXPECT_FALSE(list->Tisknout);
  EXPECT_EQ(list->GetItem(0)->Stav, 0);
  EXPECT_DOUBLE_EQ(list->GetItem(0)->Bod.Y, -2);

  // A free line: the line level, then its own (version 0, the flag set); the list: the
  // collection, the line list's level (int32, flag) and its own (version, Rezerva, Tisk).
  Bytes line;
  line.Object("TBrenzo_VolnaLinie").I32(3).Set1(0).I32(0).I32(-1).I32(-1);
  line.EmptyLongintList().EmptyLongintList().EmptyLongintList();
  line.U8(0).U8(0).U8(1).U8(1).Pt(0, 0).Pt(0, 0).I32(0).I32(0).I32(0).I32(1).I32(0);
  line.Pt(0, 0).F64(velt::fem::UndefinedFloat()).U8(1).U8(0).I32(-1).EmptyResults().EmptyResults();
  line.I32(2).Pt(0, 0).F64(0).F64(0).I32(0);
  line.I32(0).Set1(0x00);
  Bytes lines;
  lines.Object("TBrenzo_VolnaLinieList").I32(0).I32(1).I32(4).Append(line).I32(0);
  lines.I32(0).I32(0).U8(1).I32(0).I32(5).U8(0);
  auto read = modeltest::ReadBack<TBrenzo_VolnaLinieList>(lines, &written);
  ASSERT_TRUE(read);
  EXPECT_EQ(written, lines.Data());
  EXPECT_EQ(read->GetItem(0)->Stav, 0);
  EXPECT_TRUE(read->GetItem(0)->Bod2Volny);
  EXPECT_TRUE(read->Tisknout);
  EXPECT_FALSE(read->Tisk);
  EXPECT_EQ(read->Rezerva, 5);
  std::int16_t printed = 1;
  read->GetPrinted(&printed);
  EXPECT_EQ(printed, 0);
  read->Clear();
  EXPECT_TRUE(read->Tisk);

  // A free-point list holding something that is no free point refuses the file.
  Bytes foreign;
  foreign.Object("TBrenzo_VolnyUzelList").I32(0).I32(1).I32(4).Object("TLongintList");
  TMemoryStream s;
  modeltest::Fill(s, foreign);
  EXPECT_THROW(ReadObject(s, 0), EReadError);
}

// A free point that is no number is refused on reading: the lines drawn on it would be no lines.
TEST(FreeItemsStream, AFreePointThatIsNoNumberIsRefused) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  for (const auto& [x, y] : {std::pair{nan, -2.0}, std::pair{1.5, nan}, std::pair{inf, 0.0}, std::pair{0.0, -inf}}) {
    Bytes points;
    points.Object("TBrenzo_VolnyUzelList").I32(0).I32(1).I32(4);
    points.Object("TBrenzo_VolnyUzel").I32(0).Set1(0x00).Pt(x, y);
    points.I32(0).I32(0).I32(7).U8(0);
    TMemoryStream s;
    modeltest::Fill(s, points);
    EXPECT_THROW(ReadObject(s, 0), EReadError) << x << ", " << y;
  }
}

// A refinement's radius and element length as their fields take them (two and three decimals,
// above 0, within 10^5 m), for a point and a line alike: a refinement holding another is refused
// on reading, for the mesh would be generated from it.
TEST(FreeItemsStream, ARefinementItsDialogWouldRefuseIsAReadError) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const std::vector<double> radii = {0.01, 2.0, 1e5}, lengths = {0.001, 0.5, 1e5};
  const std::vector<double> refusedRadii = {nan, inf, 0, 0.004, -2, 1.0001e5};
  const std::vector<double> refusedLengths = {nan, -inf, 0, 0.0004, -0.5, 1.0001e5};
  velt::test::ExpectOnlyTakenValuesRead<TBrenzo_ZahusUzlu>(
      {{"bod: poloměr", &TBrenzo_ZahusUzlu::Polomer, radii, refusedRadii},
       {"bod: délka", &TBrenzo_ZahusUzlu::DelkaPrvku, lengths, refusedLengths}});
  velt::test::ExpectOnlyTakenValuesRead<TBrenzo_ZahusLinie>(
      {{"linie: poloměr", &TBrenzo_ZahusLinie::Polomer, radii, refusedRadii},
       {"linie: délka", &TBrenzo_ZahusLinie::Delka, lengths, refusedLengths}});
}

TEST(FreeItems, ExtentsAndSearch) {
  TestDocument doc;
  double x0, x1, z0, z1;
  doc.Uzly.GetExtent(x0, x1, z0, z1);
  EXPECT_EQ(x0, 1e99);
  EXPECT_EQ(x1, -1e99);
  EXPECT_EQ(z0, 1e99);
  EXPECT_EQ(z1, -1e99);
  EXPECT_EQ(doc.Uzly.FindPoint({0, 0}), -1);

  doc.AddPoint(2, -1);
  doc.AddPoint(4, -1);
  doc.AddPoint(1, 0);
  doc.AddPoint(0, 1);
  EXPECT_EQ(doc.Uzly.FindPoint({4, -1 + 1e-8}), 1);
  EXPECT_EQ(doc.Uzly.FindPoint({4, -1.1}), -1);

  auto* segment = new TBrenzo_VolnaLinie(&doc);
  segment->Bod1Volny = segment->Bod2Volny = true;
  segment->Index1 = 0;
  segment->Index2 = 1;
  // A quarter arc from (1, 0) to (0, 1): the box takes its whole circle.
  auto* arc = new TBrenzo_VolnaLinie(&doc);
  arc->GeometrickyTyp = 1;
  arc->Bod1Volny = arc->Bod2Volny = true;
  arc->Index1 = 2;
  arc->Index2 = 3;
  arc->Stred = {0, 0};
  arc->Polomer = 1;
  doc.Linie.Add(segment);
  doc.Linie.Add(arc);
  doc.Linie.GetExtent(x0, x1, z0, z1);
  EXPECT_DOUBLE_EQ(x0, -1);
  EXPECT_DOUBLE_EQ(x1, 4);
  EXPECT_DOUBLE_EQ(z0, -1);
  EXPECT_DOUBLE_EQ(z1, 1);
  arc->GeometrickyTyp = 3;
  EXPECT_THROW(doc.Linie.GetExtent(x0, x1, z0, z1), EVeltException);
  arc->GeometrickyTyp = 1;

  TestDocument other;
  TBrenzo_VolnaLinieList copy;
  TBrenzo_VolnaLinieList::CopyFrom(copy, doc.Linie, &other);
  ASSERT_EQ(copy.GetCount(), 2);
  EXPECT_EQ(copy.GetItem(1)->Owner, &other);
  EXPECT_EQ(copy.GetItem(1)->GeometrickyTyp, 1);
  TBrenzo_VolnyUzelList points;
  TBrenzo_VolnyUzelList::CopyFrom(points, doc.Uzly);
  EXPECT_EQ(points.GetCount(), 4);
  EXPECT_DOUBLE_EQ(points.GetItem(3)->Bod.Y, 1);
}

// Free points 0..3 and interface 0 with four points; free lines and densification lines that
// refer to them, point supports and densification points.
class Renumbering : public ::testing::Test {
 protected:
  TBrenzo_VolnaLinie& FreeLine(bool V1, std::int32_t R1, std::int32_t I1, bool V2, std::int32_t R2, std::int32_t I2) {
    auto* l = new TBrenzo_VolnaLinie(&doc);
    l->Bod1Volny = V1;
    l->IndexRozhr1 = R1;
    l->Index1 = I1;
    l->Bod2Volny = V2;
    l->IndexRozhr2 = R2;
    l->Index2 = I2;
    doc.Linie.Add(l);
    return *l;
  }
  std::vector<std::int32_t> Refs() const {
    std::vector<std::int32_t> r;
    for (std::int32_t i = 0; i < doc.Linie.GetCount(); ++i) {
      const auto* l = doc.Linie.GetItem(i);
      r.insert(r.end(), {l->IndexRozhr1, l->Index1, l->IndexRozhr2, l->Index2});
    }
    return r;
  }
  TestDocument doc;
};

TEST_F(Renumbering, FreePointDeletion) {
  FreeLine(true, 0, 0, true, 0, 1);
  FreeLine(true, 0, 1, false, 0, 3);
  TBrenzo_ZahusLinieList densify;
  auto* onFreeLine = new TBrenzo_ZahusLinie(&doc);  // lies on free line 1 and repeats its references
  onFreeLine->TopologickyTyp = 1;
  onFreeLine->Volna = onFreeLine->Bod1Volny = true;
  onFreeLine->Index1 = 1;
  onFreeLine->Index2 = 3;
  densify.Add(onFreeLine);
  TBrenzoPodepreniList supports;
  auto* onFree = new TBrenzoPodepreni(&doc);
  onFree->NaVolnemBode = true;
  onFree->IndexBodu = 2;
  auto* onInterface = new TBrenzoPodepreni(&doc);
  onInterface->IndexBodu = 2;
  supports.Add(onFree);
  supports.Add(onInterface);
  TBrenzo_ZahusUzluList points;
  auto* zahus = new TBrenzo_ZahusUzlu(&doc);
  zahus->NaVolnemBode = true;
  zahus->IndexBodu = 3;
  points.Add(zahus);

  // The highest point: no reference moves.
  const std::vector<std::int32_t> before = Refs();
  RenumberAfterFreePointDelete(doc.Linie, 3);
  RenumberAfterFreePointDelete(densify, 3);
  RenumberPointSupportsAfterFreePointDelete(supports, 3);
  RenumberDensificationPointsAfterFreePointDelete(points, 3);
  EXPECT_EQ(Refs(), before);
  EXPECT_EQ(onFreeLine->Index1, 1);
  EXPECT_EQ(onFree->IndexBodu, 2);
  EXPECT_EQ(zahus->IndexBodu, 3);

  // Point 0 (the lines on it were deleted first by the document; here the first one stays to show
  // which ends move): free-point ends above 0 move down, interface ends stay.
  RenumberAfterFreePointDelete(doc.Linie, 0);
  RenumberAfterFreePointDelete(densify, 0);
  RenumberPointSupportsAfterFreePointDelete(supports, 0);
  RenumberDensificationPointsAfterFreePointDelete(points, 0);
  EXPECT_EQ(Refs(), (std::vector<std::int32_t>{0, 0, 0, 0, 0, 0, 0, 3}));
  EXPECT_EQ(onFreeLine->Index1, 0);
  EXPECT_EQ(onFreeLine->Index2, 3);  // its end is on the interface
  EXPECT_EQ(onFree->IndexBodu, 1);
  EXPECT_EQ(onInterface->IndexBodu, 2);
  EXPECT_EQ(zahus->IndexBodu, 2);
}

TEST_F(Renumbering, InterfacePointsAndInterfaces) {
  FreeLine(false, 0, 2, false, 0, 3);  // on interface 0 from point 2 to point 3
  FreeLine(false, 0, 3, false, 0, 4);
  FreeLine(false, 0, 2, false, 1, 3);
  FreeLine(true, 0, 3, false, 1, 1);

  // A point inserted where the first line ends: that line stays; ends at or above move up.
  RenumberAfterInterfacePointInsert(doc.Linie, 0, 3);
  EXPECT_EQ(Refs(), (std::vector<std::int32_t>{0, 2, 0, 3, 0, 4, 0, 5, 0, 2, 1, 3, 0, 3, 1, 1}));
  RenumberAfterInterfacePointDelete(doc.Linie, 0, 3);
  EXPECT_EQ(Refs(), (std::vector<std::int32_t>{0, 2, 0, 3, 0, 3, 0, 4, 0, 2, 1, 3, 0, 3, 1, 1}));

  RenumberAfterInterfaceInsert(doc.Linie, 1);
  EXPECT_EQ(Refs(), (std::vector<std::int32_t>{0, 2, 0, 3, 0, 3, 0, 4, 0, 2, 2, 3, 0, 3, 2, 1}));
  RenumberAfterInterfaceDelete(doc.Linie, 0);
  EXPECT_EQ(Refs(), (std::vector<std::int32_t>{0, 2, 0, 3, 0, 3, 0, 4, 0, 2, 1, 3, 0, 3, 1, 1}));

  TBrenzoPodepreniList supports;
  auto* s = new TBrenzoPodepreni(&doc);
  s->IndexRozhrani = 1;
  s->IndexBodu = 2;
  supports.Add(s);
  RenumberAfterInterfacePointInsert(supports, 1, 2);
  EXPECT_EQ(s->IndexBodu, 3);
  RenumberAfterInterfacePointDelete(supports, 1, 1);
  EXPECT_EQ(s->IndexBodu, 2);
  RenumberAfterInterfaceDelete(supports, 0);
  EXPECT_EQ(s->IndexRozhrani, 0);
  RenumberAfterInterfaceInsert(supports, 0);
  EXPECT_EQ(s->IndexRozhrani, 1);
}

TEST_F(Renumbering, FreeLineDeletionMovesTheLinesOnLaterFreeLines) {
  TBrenzo_ZahusLinieList densify;
  const auto on = [&](std::int32_t FreeLine, bool Volna, bool End) {
    auto* l = new TBrenzo_ZahusLinie(&doc);
    l->TopologickyTyp = 1;
    l->Volna = Volna;
    l->Bod2Volny = End;
    l->IndexLinie = FreeLine;
    densify.Add(l);
    return l;
  };
  auto* later = on(3, true, false);
  auto* earlier = on(0, true, false);
  auto* endOnly = on(2, false, true);
  auto* none = on(5, false, false);  // on interfaces only: its IndexLinie means nothing
  RenumberAfterFreeLineDelete(densify, 1);
  EXPECT_EQ(later->IndexLinie, 2);
  EXPECT_EQ(earlier->IndexLinie, 0);
  EXPECT_EQ(endOnly->IndexLinie, 1);
  EXPECT_EQ(none->IndexLinie, 5);
}

TEST(FreeItemsReport, FreePointsAndFreeLines) {
  modeltest::InstallCzechTexts({{&VolneUzlyTextBase, &VolneUzlyCzechTexts()},
                                {&VolneLinieTextBase, &VolneLinieCzechTexts()},
                                {&LinieBaseTextBase, &LinieBaseCzechTexts()}});
  TestDocument doc;
  doc.AddPoint(1.5, -2);
  modeltest::TextReport out;
  EXPECT_EQ(doc.Uzly.WriteVypis(&out, 0), velt::com::S_OK);
  EXPECT_EQ(out.Text,
            "Volné uzly\n"
            "columns: 123456>|1234567890>|1234567890>\n"
            "blue: Číslo |       Souřadnice|\n"
            "blue: uzlu  | X [m] | Z [m] \n"
            "---\n"
            "black: 1   |1.50 |-2.00 \n"
            "[end of table]\n"
            "¶\n");
  // An empty free-line list still writes its heading and the header rows.
  modeltest::TextReport lines;
  EXPECT_EQ(doc.Linie.WriteVypis(&lines, 0), velt::com::S_OK);
  EXPECT_TRUE(lines.Text.starts_with("Volné linie\ncolumns: 12345>")) << lines.Text;
  EXPECT_NE(lines.Text.find("---\n[end of table]\n"), std::string::npos);
  EXPECT_TRUE(lines.Text.ends_with("(2/4 -> R -> rozhraní ... 2, B -> bod ... 4)\n\n¶\n"));
  std::string title;
  doc.Linie.GetTitle(&title);
  EXPECT_EQ(title, "Volné linie");
  modeltest::RemoveCzechTexts();
}

}  // namespace
