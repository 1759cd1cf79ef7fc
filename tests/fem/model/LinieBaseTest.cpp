/*
 * Tests the line object from two sides: its binary stream layout, and the geometry and texts it
 * works out from its references. The stream tests build fixtures by hand, read them through
 * ReadBack or ReadObject, and check the fields, the rewritten bytes or the exception. The geometry
 * tests share a fixture document whose interface and free points the lines name by index, so the
 * expected coordinates follow from SetUp. The last test writes three lines as a report table and
 * compares the whole text.
 */
#include "Brenzo_LinieBase.h"
#include "Brenzo_VolneLinie.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using modeltest::Bytes;
using modeltest::TestDocument;

namespace {

// The line level of version 3 with every field set apart from its default.
Bytes LineV3(const std::string& ClassName = "TBrenzo_LinieBase", std::int32_t Kind = 1) {
  // Values go in strict stream order, since nothing in the bytes names a field. After the class
  // name and root level come the version, the flag set, Kind as the shape, and 7 as Cislo. The
  // tail from the U8(1) before 9 is what LineV0 leaves out.
  Bytes b;
  b.Object(ClassName).I32(3).Set1(0x05).I32(Kind).I32(7).I32(3);
  b.EmptyLongintList().EmptyLongintList().EmptyLongintList();
  b.U8(1).U8(0).U8(1).U8(0);
  b.Pt(1, 2).Pt(3, 4);
  b.I32(0).I32(1).I32(2).I32(3).I32(4);
  b.Pt(5, 6).F64(2.5).U8(0);
  b.U8(1).I32(9);
  b.EmptyResults().EmptyResults();
  b.I32(3).Pt(7, 8).F64(0.75).F64(45.0).I32(1);
  return b;
}

// The same line as a file of version 0 holds it: nothing after the direction flag.
Bytes LineV0() {
  // Apart from the version number, the values repeat the first part of LineV3, so a change to that
  // shared part belongs in both builders.
  Bytes b;
  b.Object("TBrenzo_LinieBase").I32(0).Set1(0x05).I32(1).I32(7).I32(3);
  b.EmptyLongintList().EmptyLongintList().EmptyLongintList();
  b.U8(1).U8(0).U8(1).U8(0).Pt(1, 2).Pt(3, 4).I32(0).I32(1).I32(2).I32(3).I32(4).Pt(5, 6).F64(2.5).U8(0);
  return b;
}

TEST(LinieBaseStream, Version3RoundTripsByteForByte) {
  const Bytes fixture = LineV3();
  std::vector<std::uint8_t> written;
  // ReadBack answers null when bytes are left over after the object, so the assertion below also
  // proves that the fixture was consumed to its end. The rewritten bytes are only handed out;
  // comparing them is this test's job.
  auto line = modeltest::ReadBack<TBrenzo_LinieBase>(fixture, &written);
  ASSERT_TRUE(line);
  EXPECT_EQ(written, fixture.Data());
  EXPECT_EQ(line->Priznaky, 0x05);
  EXPECT_EQ(line->GeometrickyTyp, 1);
  EXPECT_EQ(line->Cislo, 7);
  EXPECT_TRUE(line->Aktivni);
  EXPECT_TRUE(line->Bod1Volny);
  EXPECT_EQ(line->Index2, 3);
  EXPECT_EQ(line->IndexLinie, 4);
  EXPECT_DOUBLE_EQ(line->Polomer, 2.5);
  EXPECT_FALSE(line->KladnySmysl);
  EXPECT_TRUE(line->KorigTopo);
  EXPECT_EQ(line->IndexParent, 9);
  EXPECT_EQ(line->ZpusobOblouku, 3);
  EXPECT_DOUBLE_EQ(line->TretiBod.Y, 8);
  EXPECT_DOUBLE_EQ(line->SevrenyUhel, 45.0);
  EXPECT_EQ(line->StranaOblouku, 1);
}

TEST(LinieBaseStream, Version0ReadsWithTheLaterFieldsDefaults) {
  // ReadBack also writes the object out again, but those bytes are not requested here: only the
  // values filled in for the absent fields matter.
  auto line = modeltest::ReadBack<TBrenzo_LinieBase>(LineV0());
  ASSERT_TRUE(line);
  EXPECT_FALSE(line->KorigTopo);
  EXPECT_EQ(line->IndexParent, -1);
  // The file holds no result vectors, yet they must exist, empty and with the 224-byte item size
  // that EmptyResults writes, not be left null.
  for (const auto& v : line->Vysledky) {
    ASSERT_TRUE(v);
    EXPECT_EQ(v->GetCount(), 0);
    EXPECT_EQ(v->GetSizeItem(), 224);
  }
  EXPECT_EQ(line->ZpusobOblouku, 2);
  EXPECT_DOUBLE_EQ(line->VyskaOblouku, 0);
  EXPECT_EQ(line->StranaOblouku, 0);
}

TEST(LinieBaseStream, RefusesWhatItCannotRead) {
  // A newer version, a two-byte flag set and result records of a foreign size.
  Bytes newer;
  // Version 4 is one above the version LineV3 writes. The stream ends right after it, so the
  // refusal has to rest on the version alone, with its own exception type.
  newer.Object("TBrenzo_LinieBase").I32(4);
  Bytes wideSet;
  // The set announces a length of 2 where Set1 writes 1.
  wideSet.Object("TBrenzo_LinieBase").I32(3).I32(2).U8(0).U8(0);
  Bytes foreignRecords;
  foreignRecords.Object("TBrenzo_LinieBase").I32(2).Set1(0).I32(0).I32(-1).I32(-1);
  foreignRecords.EmptyLongintList().EmptyLongintList().EmptyLongintList();
  foreignRecords.U8(0).U8(0).U8(0).U8(0).Pt(0, 0).Pt(0, 0).I32(0).I32(0).I32(1).I32(2).I32(0).Pt(0, 0).F64(1).U8(1);
  // The fourth number after the vector's root level is its item size: 8 here, 224 in EmptyResults.
  // Everything before it is well formed, so reading gets as far as the vector.
  foreignRecords.U8(0).I32(-1).Object("TDataVector").I32(0).I32(0).I32(0).I32(8).I32(0).I32(0);
  TMemoryStream s1, s2, s3;
  modeltest::Fill(s1, newer);
  modeltest::Fill(s2, wideSet);
  modeltest::Fill(s3, foreignRecords);
  EXPECT_THROW(ReadObject(s1, 0), EVeltNovejsiVerzeDat);
  EXPECT_THROW(ReadObject(s2, 0), EReadError);
  EXPECT_THROW(ReadObject(s3, 0), EReadError);
}

// A line whose shape is none of segment, arc and circle would open and then fail in every text and
// drawing of it: it is refused as it is read, with the message of a damaged file.
TEST(LinieBaseStream, RefusesAShapeOutsideSegmentArcAndCircle) {
  for (std::int32_t kind : {0, 1, 2}) EXPECT_TRUE(modeltest::ReadBack<TBrenzo_LinieBase>(LineV3("TBrenzo_LinieBase", kind)));
  // 3 and -1 lie just outside the range on either side; the other two are the largest and smallest
  // 32-bit values.
  for (std::int32_t kind : {3, -1, 0x7FFFFFFF, static_cast<std::int32_t>(0x80000000u)}) {
    TMemoryStream s;
    modeltest::Fill(s, LineV3("TBrenzo_LinieBase", kind));
    // A try block takes the place of EXPECT_THROW because the message is checked too. ADD_FAILURE
    // does not leave the loop, so the remaining kinds are still tried.
    try {
      ReadObject(s, 0);
      ADD_FAILURE() << "kind " << kind << " was read";
    } catch (const EReadError& e) {
      EXPECT_EQ(e.what(), "Chyba čtení: tvar linie = " + std::to_string(kind) + " leží mimo rozsah <0, 2>.") << kind;
    }
  }
}

TEST(LinieBaseStream, ALineReadFromAFileHasNoCorrectedSegmentsNorHasItsClone) {
  auto line = modeltest::ReadBack<TBrenzo_LinieBase>(LineV3());
  ASSERT_TRUE(line);
  // LineV3 gives an arc by default; the text below is taken from a segment.
  line->GeometrickyTyp = 0;
  EXPECT_FALSE(line->KorigUseky);
  const std::string text = line->DebugText();
  EXPECT_TRUE(text.ends_with("\rSeznam KorigLinie=NIL")) << text;
  // Carriage returns separate the parts of the text, and counting them catches a part added or
  // lost before the ending checked above.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 13);
  auto copy = line->Clone(0);
  EXPECT_FALSE(static_cast<TBrenzo_LinieBase*>(copy.get())->KorigUseky);

  // The contrast: a line constructed on a document has its KorigUseky from the start, so its text
  // ends with a count of 0 instead of NIL.
  TestDocument doc;
  TBrenzo_LinieBase made(&doc);
  ASSERT_TRUE(made.KorigUseky);
  EXPECT_TRUE(made.DebugText().ends_with("\rPočet korig. úseků: 0"));
}

TEST(LinieBase, NewLineHasItsDefaults) {
  TestDocument doc;
  TBrenzo_LinieBase line(&doc);
  EXPECT_EQ(line.Cislo, -1);
  // Interface points count from 1, so these defaults span the first two points of an interface.
  EXPECT_EQ(line.Index1, 1);
  EXPECT_EQ(line.Index2, 2);
  EXPECT_TRUE(velt::fem::IsUndefinedFloat(line.Polomer));
  EXPECT_TRUE(line.KladnySmysl);
  EXPECT_EQ(line.ZpusobOblouku, 2);
  EXPECT_EQ(line.Owner, &doc);
}

// Holds a document with one interface and four free points, and owns the lines that tests make on
// it. Members are destroyed in reverse order, so the lines go before the document they point to.
class LinieBaseGeometry : public ::testing::Test {
 protected:
  void SetUp() override {
    doc.AddInterface({{0, 0}, {10, 0}});
    // Free points count from 0 in the order added: 0 is (2, -1), 1 is (4, -1), 2 is (1, 0) and 3
    // is (0, 1). Tests use these numbers, so a new point belongs at the end.
    doc.AddPoint(2, -1);
    doc.AddPoint(4, -1);
    doc.AddPoint(1, 0);
    doc.AddPoint(0, 1);
  }
  TBrenzo_LinieBase& Line(std::int32_t Topo, std::int32_t Geom) {
    // Each line has its own allocation, so a reference returned earlier stays valid when the
    // vector grows. Tests hold several at once.
    lines.push_back(std::make_unique<TBrenzo_LinieBase>(&doc));
    lines.back()->TopologickyTyp = Topo;
    lines.back()->GeometrickyTyp = Geom;
    return *lines.back();
  }
  TestDocument doc;
  std::vector<std::unique_ptr<TBrenzo_LinieBase>> lines;
};

TEST_F(LinieBaseGeometry, EndsFollowTheirReferences) {
  // A free line from interface 0 point 2 to free point 1.
  TBrenzo_LinieBase& free = Line(0, 0);
  // The same kind of index reads differently by the free flag: 2 is the interface's second point
  // (10, 0), while Index2 = 1 with Bod2Volny is the free point (4, -1).
  free.Index1 = 2;
  free.Bod2Volny = true;
  free.Index2 = 1;
  EXPECT_DOUBLE_EQ(free.GetStartPoint().X, 10);
  EXPECT_DOUBLE_EQ(free.GetEndPoint().X, 4);

  // References past their lists give the origin.
  TBrenzo_LinieBase& past = Line(0, 0);
  past.IndexRozhr1 = 1;  // only interface 0 exists
  past.Index2 = 3;       // the interface has two points
  const TXYPt s = past.GetStartPoint(), e = past.GetEndPoint();
  EXPECT_EQ(s.X, 0);
  EXPECT_EQ(s.Y, 0);
  EXPECT_EQ(e.X, 0);
  EXPECT_EQ(e.Y, 0);

  // A beam with both ends on free line 0 takes that line's ends whatever its own indexes say.
  auto* onList = new TBrenzo_VolnaLinie(&doc);
  onList->Bod1Volny = onList->Bod2Volny = true;
  onList->Index1 = 0;
  onList->Index2 = 1;
  doc.Linie.Add(onList);
  TBrenzo_LinieBase& beam = Line(2, 0);
  beam.Bod1Volny = beam.Bod2Volny = true;
  beam.IndexRozhr1 = 7;
  beam.Index1 = 99;
  beam.IndexLinie = 0;
  EXPECT_DOUBLE_EQ(beam.GetStartPoint().X, 2);
  EXPECT_DOUBLE_EQ(beam.GetEndPoint().X, 4);
  EXPECT_DOUBLE_EQ(beam.GetLength(), 2);

  TBrenzo_LinieBase& bad = Line(8, 0);
  EXPECT_THROW(bad.GetStartPoint(), EVeltException);
  EXPECT_THROW(bad.GetEndPoint(), EVeltException);
}

TEST_F(LinieBaseGeometry, CircleAndArcAnswers) {
  TBrenzo_LinieBase& circle = Line(1, 2);
  circle.Stred = {3, -4};
  circle.Polomer = 1.5;
  // A circle has no ends: its start answers the centre, its end the origin, and its midpoint the
  // centre moved by the radius along X, 3 + 1.5 = 4.5.
  EXPECT_DOUBLE_EQ(circle.GetStartPoint().X, 3);
  EXPECT_DOUBLE_EQ(circle.GetStartPoint().Y, -4);
  EXPECT_EQ(circle.GetEndPoint().X, 0);
  EXPECT_EQ(circle.GetEndPoint().Y, 0);
  EXPECT_NEAR(circle.GetLength(), 2 * std::numbers::pi * 1.5, 1e-12);
  EXPECT_DOUBLE_EQ(circle.GetMidPoint().X, 4.5);
  // The point is 1.5 above the centre, so exactly on the curve. The centre itself is a full radius
  // away from it and must miss, as the inside does not count.
  EXPECT_TRUE(circle.HitTest({3, -2.5}, 0.05));
  EXPECT_FALSE(circle.HitTest({3, -4}, 0.05));
  EXPECT_THROW(circle.GetArc(), EVeltException);

  // A quarter circle of radius 1 about the origin, counter-clockwise from (1, 0) to (0, 1).
  TBrenzo_LinieBase& arc = Line(0, 1);
  arc.Bod1Volny = arc.Bod2Volny = true;
  arc.Index1 = 2;
  arc.Index2 = 3;
  arc.Stred = {0, 0};
  arc.Polomer = 1;
  EXPECT_NEAR(arc.GetLength(), std::numbers::pi / 2, 1e-9);
  EXPECT_NEAR(arc.GetMidPoint().X, std::sqrt(0.5), 1e-9);
  EXPECT_NEAR(arc.GetMidPoint().Y, std::sqrt(0.5), 1e-9);
  // The point at 45 degrees halves the quarter arc, so the length up to it is π/4 of the whole
  // π/2.
  EXPECT_NEAR(arc.GetLengthTo({std::sqrt(0.5), std::sqrt(0.5)}), std::numbers::pi / 4, 1e-9);
  EXPECT_TRUE(arc.HitTest({std::sqrt(0.5), std::sqrt(0.5)}, 0.01));
  // This point is on the full circle but outside the swept quarter.
  EXPECT_FALSE(arc.HitTest({-1, 0}, 0.01));

  TBrenzo_LinieBase& segment = Line(0, 0);
  segment.Bod1Volny = segment.Bod2Volny = true;
  segment.Index1 = 0;
  segment.Index2 = 1;
  // The segment runs along Y = -1, so the distance is 0.05 against a tolerance of 0.1; the next
  // point is 0.5 away.
  EXPECT_TRUE(segment.HitTest({3, -0.95}, 0.1));
  EXPECT_FALSE(segment.HitTest({3, -0.5}, 0.1));
  EXPECT_DOUBLE_EQ(segment.GetLengthTo({3, -1}), 1);

  TBrenzo_LinieBase& bad = Line(0, 3);
  // The unary plus turns each lambda into a plain function pointer. Without it every lambda has a
  // type of its own and the braced list has no common element type.
  for (auto op : {+[](TBrenzo_LinieBase& l) { l.GetLength(); }, +[](TBrenzo_LinieBase& l) { l.GetMidPoint(); },
                  +[](TBrenzo_LinieBase& l) { l.HitTest({0, 0}, 1); }, +[](TBrenzo_LinieBase& l) { l.DescribeLocation(false); }})
    EXPECT_THROW(op(bad), EVeltException);
}

TEST_F(LinieBaseGeometry, SameGeometryTakesReversedSegmentsButReversedArcsOnlyTurnedRound) {
  const auto make = [&](std::int32_t Geom, std::int32_t A, std::int32_t B, bool Ccw) -> TBrenzo_LinieBase& {
    TBrenzo_LinieBase& l = Line(0, Geom);
    l.Bod1Volny = l.Bod2Volny = true;
    l.Index1 = A;
    l.Index2 = B;
    l.Stred = {0, 0};
    l.Polomer = 1;
    l.KladnySmysl = Ccw;
    return l;
  };
  EXPECT_TRUE(make(0, 0, 1, true).SameGeometry(make(0, 1, 0, true)));
  EXPECT_FALSE(make(0, 0, 1, true).SameGeometry(make(0, 0, 2, true)));
  EXPECT_TRUE(make(1, 2, 3, true).SameGeometry(make(1, 2, 3, true)));
  // Swapping the ends and the direction together traces the same quarter. Changing just one of
  // them, as in the next two checks, gives the other three quarters of the circle.
  EXPECT_TRUE(make(1, 2, 3, true).SameGeometry(make(1, 3, 2, false)));
  EXPECT_FALSE(make(1, 2, 3, true).SameGeometry(make(1, 3, 2, true)));
  EXPECT_FALSE(make(1, 2, 3, true).SameGeometry(make(1, 2, 3, false)));
  EXPECT_FALSE(make(0, 2, 3, true).SameGeometry(make(1, 2, 3, true)));
}

TEST_F(LinieBaseGeometry, TextsOfTheSidePanel) {
  TBrenzo_LinieBase& arc = Line(2, 1);
  arc.Bod1Volny = true;
  arc.Index1 = 0;
  arc.IndexRozhr2 = 0;
  arc.Index2 = 2;
  arc.Polomer = 5;
  // Indexes that count from 0 are printed plus one: free point 0 as 1, interface 0 as 1. The
  // interface point already counts from 1 and stays 2.
  EXPECT_EQ(arc.DescribeLocation(false), "volný(1)-rozhr/bod(1/2);R=5.00m");
  std::string start, end, radius;
  arc.DescribeEnds(start, end, radius);
  EXPECT_EQ(start, "Zač X=0.00m;Z=0.00m");  // a beam's free end is free line 0's, which is absent
  EXPECT_EQ(end, "Kon X=10.00m;Z=0.00m");
  EXPECT_EQ(radius, "R=5.00m");
  EXPECT_EQ(TBrenzo_LinieBase::TopologicalKindName(7), "Podepření korig.");
  EXPECT_EQ(TBrenzo_LinieBase::ArcModeName(6), "Z-ovou souř. středu");
  EXPECT_THROW(TBrenzo_LinieBase::GeometricKindName(3), EVeltException);
  EXPECT_THROW(TBrenzo_LinieBase::DirectionName(2), EVeltException);
  EXPECT_THROW(TBrenzo_LinieBase::ArcModeName(7), EVeltException);
  EXPECT_THROW(arc.ClearResults(2), EVeltException);
}

TEST_F(LinieBaseGeometry, TheLineTable) {
  // Must come before the table is written, and is paired with the removal at the end. The checks
  // between are EXPECTs, which carry on after a failure, so the removal is still reached.
  modeltest::InstallCzechTexts({{&LinieBaseTextBase, &LinieBaseCzechTexts()}});
  TBrenzo_LinieBaseList list;
  auto* segment = new TBrenzo_LinieBase(&doc);
  segment->Bod1Volny = segment->Bod2Volny = true;
  segment->Index1 = 0;
  segment->Index2 = 1;
  auto* arc = new TBrenzo_LinieBase(&doc);
  arc->GeometrickyTyp = 1;
  arc->Index1 = 1;
  arc->Index2 = 2;
  arc->Stred = {5, -3};
  arc->Polomer = 5;
  auto* circle = new TBrenzo_LinieBase(&doc);
  circle->GeometrickyTyp = 2;
  circle->Stred = {3, -4};
  circle->Polomer = 1.5;
  list.Add(segment);
  list.Add(arc);
  list.Add(circle);
  modeltest::TextReport doc2;
  list.WriteTable(&doc2, 2);
  // The row numbers are positions in the list, as Cislo is still -1 on all three lines. The arc
  // keeps its default references, hence the interface's ends (0, 0) and (10, 0). Segment and arc
  // leave the centre cells empty, while the circle fills only those.
  EXPECT_EQ(doc2.Text,
            "columns: 12345>|1234567<|1234567890123456789012345678<|1234567>|1234567>|1234567>|1234567>|1234567>|1234567>\n"
            "blue: Číslo| Typ  |Topologie| Zač.linie||Kon.linie||Střed|\n"
            "blue: linie|linie |popis(index)-popis(index)| X [m] | Z [m] | X [m] | Z [m] | X [m] | Z [m] \n"
            "---\n"
            "black: 1 |úsečka|volný(1)-volný(2)|2.00|-1.00|4.00|-1.00||\n"
            "black: 2 |oblouk|R/B(1/1)-R/B(1/2);R=5.00m|0.00|0.00|10.00|0.00||\n"
            "black: 3 |kruž.|R=1.50m|||||3.00|-4.00\n"
            "[end of table]\n"
            "\n"
            "Legenda:\n"
            "R/B - index rozhraní/index bodu\n"
            "(2/4 -> R -> rozhraní ... 2, B -> bod ... 4)\n"
            "\n");
  EXPECT_THROW(list.WriteTable(&doc2, 4), EVeltException);
  // The list holds the very objects added above, so flags set through these pointers afterwards
  // are counted: two of the three lines.
  segment->Aktivni = circle->Aktivni = true;
  EXPECT_EQ(list.CountActive(), 2);
  std::string title;
  EXPECT_EQ(list.GetTitle(&title), velt::com::S_OK);
  EXPECT_EQ(title, "Linie");
  modeltest::RemoveCzechTexts();
}

}  // namespace
