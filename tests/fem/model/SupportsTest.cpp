/*
 * Checks how point supports, line supports, refinement points and refinement lines are stored,
 * described and printed. The stream tests build records byte by byte, read them with ReadBack and
 * compare what is written back with the same bytes, so a changed field order or size shows at
 * once. The report tests share a fixture that installs the Czech texts and a small document, fill
 * a list, and compare the whole text or its parts with WriteVypis output. Most objects hold
 * indices rather than coordinates, so their positions come from the owning document. LineSupport
 * embeds the record of SupportV2, which ties the two stream formats together.
 */
#include "Brenzo_Podepreni.h"
#include "Brenzo_PodepreniLinie.h"
#include "Brenzo_ZahusLinie.h"
#include "Brenzo_ZahusUzlu.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

using modeltest::Bytes;
using modeltest::TestDocument;

namespace {

// Builds a version 2 point support with values that differ where the tests need to tell fields
// apart. The order of the calls is the stored order, so a field moved here no longer matches the
// reader. LineSupport appends the same bytes as its nested object.
Bytes SupportV2() {
  Bytes b;
  // After the version and the set come Typ = 1 and the free-point flag. IndexBodu = 2 follows one
  // further int32, and Uzel = 41 closes the line after a stored point.
  b.Object("TBrenzoPodepreni").I32(2).Set1(0x00).I32(1).U8(1).I32(3).I32(2).Pt(7, 8).I32(41);
  // Seven one-byte flags are followed by three doubles, the last of which is HodnotaOy = 0.01.
  b.U8(1).U8(0).U8(1).U8(1).U8(1).U8(0).U8(1).F64(1.25).F64(2.5).F64(0.01);
  // Three more flags lead to the stiffnesses, with TuhostZ = 2000 in the middle. The rest is what
  // a version 0 record lacks: Zmena, then three results, of which -3.5 is ReakceZ and 0.5 is
  // Vysledek3.
  b.U8(1).U8(0).U8(1).F64(1000).F64(2000).F64(300).U8(1).F64(12.5).F64(-3.5).F64(0.5);
  return b;
}

TEST(PointSupportStream, Version2RoundTripsAndVersion0TakesDefaults) {
  std::vector<std::uint8_t> written;
  auto s = modeltest::ReadBack<TBrenzoPodepreni>(SupportV2(), &written);
  ASSERT_TRUE(s);
  // Comparing bytes as well as fields also covers values that have no expectation of their own
  // below.
  EXPECT_EQ(written, SupportV2().Data());
  EXPECT_EQ(s->Typ, 1);
  EXPECT_TRUE(s->NaVolnemBode);
  EXPECT_EQ(s->IndexBodu, 2);
  EXPECT_EQ(s->Uzel, 41);
  EXPECT_TRUE(s->Oy);
  EXPECT_FALSE(s->PosunZ);
  EXPECT_DOUBLE_EQ(s->HodnotaOy, 0.01);
  EXPECT_DOUBLE_EQ(s->TuhostZ, 2000);
  EXPECT_TRUE(s->Zmena);
  EXPECT_DOUBLE_EQ(s->ReakceZ, -3.5);
  EXPECT_DOUBLE_EQ(s->Vysledek3, 0.5);

  Bytes v0;
  v0.Object("TBrenzoPodepreni").I32(0).Set1(0).I32(0).U8(0).I32(0).I32(1).Pt(0, 0).I32(-1);
  // The version 0 record ends with the three stiffnesses. Reading further would run past the end
  // of the stream, so Zmena and the reactions have to keep their defaults, false and 0.
  v0.U8(1).U8(1).U8(1).U8(0).U8(0).U8(0).U8(0).F64(0).F64(0).F64(0).U8(0).U8(0).U8(0).F64(0).F64(0).F64(0);
  auto old = modeltest::ReadBack<TBrenzoPodepreni>(v0);
  ASSERT_TRUE(old);
  EXPECT_FALSE(old->Zmena);
  EXPECT_EQ(old->ReakceX, 0);
  EXPECT_TRUE(old->Aktivni);

  // The list: the collection, then version 0, the int32, Tisknout and AutomatickeOkraje.
  Bytes list;
  list.Object("TBrenzoPodepreniList").I32(0).I32(0).I32(0).I32(0).I32(0).I32(3).U8(1).U8(0);
  auto l = modeltest::ReadBack<TBrenzoPodepreniList>(list, &written);
  ASSERT_TRUE(l);
  EXPECT_EQ(written, list.Data());
  EXPECT_FALSE(l->AutomatickeOkraje);
  // The list holds no supports, so the effect of Clear seen here is on the list's own settings:
  // AutomatickeOkraje goes from the stored false back to true, and Rezerva0 from 3 to 0.
  l->Clear();
  EXPECT_TRUE(l->AutomatickeOkraje);
  EXPECT_EQ(l->Rezerva0, 0);
}

// Walks one support through its states in sequence. Each block builds on the flags left by the one
// before, so the order of the blocks matters.
TEST(PointSupport, SymbolsAndTexts) {
  TestDocument doc;
  doc.AddPoint(1.5, -2);
  TBrenzoPodepreni s(&doc);
  std::int32_t symbol = 0;
  double angle = 0;
  // A new support: fixed in X and Z, free in rotation.
  EXPECT_TRUE(s.Sx && s.Sz && !s.Oy);
  ASSERT_TRUE(s.GetSymbol(symbol, angle));
  EXPECT_EQ(symbol, 1);
  EXPECT_EQ(angle, 180);

  // One combination of fixed directions with the expected answer of GetSymbol. Symbol and Angle
  // are compared only when Drawn is true.
  struct Case {
    bool Sx, Sz, Oy;
    bool Drawn;
    std::int32_t Symbol;
    double Angle;
  };
  // These seven combinations and the default one above (Sx and Sz without Oy) make up all eight.
  // Sx alone and Sz alone share symbol 2 and differ only in the angle, 90 against 180, while Oy
  // with at most one other direction gives symbol 5.
  for (const Case& c : {Case{false, false, false, false, 0, 0}, Case{true, false, false, true, 2, 90},
                        Case{false, true, false, true, 2, 180}, Case{false, false, true, true, 5, 180},
                        Case{true, false, true, true, 5, 180}, Case{false, true, true, true, 5, 180},
                        Case{true, true, true, true, 3, 180}}) {
    s.Sx = c.Sx;
    s.Sz = c.Sz;
    s.Oy = c.Oy;
    // Resetting to a value that no case expects keeps the symbol of the previous case from passing
    // for this one.
    symbol = -1;
    EXPECT_EQ(s.GetSymbol(symbol, angle), c.Drawn) << c.Sx << c.Sz << c.Oy;
    if (c.Drawn) {
      EXPECT_EQ(symbol, c.Symbol) << c.Sx << c.Sz << c.Oy;
      EXPECT_EQ(angle, c.Angle) << c.Sx << c.Sz << c.Oy;
    }
  }
  s.Sx = s.Sz = s.Oy = false;
  EXPECT_EQ(s.DescribeFixity(), "Sx=(-),Sz=(-),Oy=(-)");
  EXPECT_EQ(s.DescribeValues(false), "");

  // Rotation stays free, so no Oy part is printed. A direction's value needs both the direction
  // and its displacement flag set here, and it is printed with two decimals.
  s.Sx = s.PosunX = s.Sz = s.PosunZ = true;
  s.HodnotaX = 1.5;
  s.HodnotaZ = 2;
  EXPECT_EQ(s.DescribeValues(false), "Sx=1.50;Sz=2.00");

  // For a spring the texts follow the Pruzina flags and the stiffnesses. Sx and HodnotaX = 1.5 are
  // still set from the block above, yet Kx is reported as (-), and Oy becomes (+) through
  // PruzinaOy although the flag Oy is false.
  s.Typ = TBrenzoPodepreni::kPruzne;
  s.PruzinaZ = true;
  s.TuhostZ = 5000;
  EXPECT_EQ(s.DescribeValues(false), "Kz=5000.00");
  s.PruzinaOy = true;
  s.TuhostOy = 300;
  EXPECT_EQ(s.DescribeValues(false), "Kz=5000.00;Oy=300.00");
  EXPECT_EQ(s.DescribeFixity(), "Kx=(-),Kz=(+),Oy=(+)");

  // Free points count from 0, so index 0 is the point (1.5, -2) added at the start. The position
  // is looked up at each call, and an index past the end gives the origin instead of an exception.
  s.NaVolnemBode = true;
  s.IndexBodu = 0;
  EXPECT_EQ(s.DescribePosition(), "X=1.50m;Z=-2.00m");
  s.IndexBodu = 1;  // a free point that does not exist
  EXPECT_EQ(s.DescribePosition(), "X=0.00m;Z=0.00m");

  // Type 2 is neither fixed nor spring. Both the instance method and the static name lookup throw,
  // so an unknown type never yields an empty text.
  s.Typ = 2;
  EXPECT_THROW(s.DescribeFixity(), EVeltException);
  EXPECT_THROW(TBrenzoPodepreni::TypeName(2, false), EVeltException);
  EXPECT_EQ(TBrenzoPodepreni::TypeName(1, false), "pružné");

  // A copy goes through the reader, which takes a known type only.
  s.Typ = TBrenzoPodepreni::kPruzne;
  auto copy = s.Clone(0);
  EXPECT_EQ(static_cast<TBrenzoPodepreni*>(copy.get())->Owner, &doc);
}

// Shared ground for the report tests: the Czech texts of all five text tables and a document with
// one interface and two free points. Expected strings contain Czech headings, so these tests
// depend on the installation in SetUp.
class SupportReports : public ::testing::Test {
 protected:
  void SetUp() override {
    modeltest::InstallCzechTexts({{&PodepreniTextBase, &PodepreniCzechTexts()},
                                  {&PodepreniLinieTextBase, &PodepreniLinieCzechTexts()},
                                  {&LinieBaseTextBase, &LinieBaseCzechTexts()},
                                  {&ZahusUzluTextBase, &ZahusUzluCzechTexts()},
                                  {&ZahusLinieTextBase, &ZahusLinieCzechTexts()}});
    // The ends of this interface are its points 1 and 2, counted from 1, whereas free points count
    // from 0. Index1 = 1 and Index2 = 2 in the tests below therefore mean the line from (0, 0) to
    // (10, 0).
    doc.AddInterface({{0, 0}, {10, 0}});
    doc.AddPoint(1.5, -2);
    doc.AddPoint(4, -1);
  }
  // The texts are installed globally, outside the fixture object, so they are removed again before
  // the next test.
  void TearDown() override { modeltest::RemoveCzechTexts(); }
  TestDocument doc;
};

// Prints the same two supports with ZobrazitTopologii on and off, then checks an unknown type and
// the list's helpers.
TEST_F(SupportReports, PointSupportsInBothModes) {
  TBrenzoPodepreniList list;
  auto* fixed = new TBrenzoPodepreni(&doc);
  fixed->NaVolnemBode = true;
  fixed->IndexBodu = 0;
  fixed->PosunX = true;
  fixed->HodnotaX = 1.5;
  // The pointer stays in use after Add: changing the type through it further down changes the item
  // in the list.
  auto* spring = new TBrenzoPodepreni(&doc);
  spring->Typ = TBrenzoPodepreni::kPruzne;
  spring->PruzinaZ = true;
  spring->TuhostZ = 5000;
  spring->Aktivni = spring->Zmena = true;
  list.Add(fixed);
  list.Add(spring);
  // These heading rows are common to both modes. The names in parentheses belong to springs, whose
  // stiffness is printed in parentheses in the displacement columns: TuhostZ = 5000 appears as
  // (5000.00) under DefZ.
  const std::string header =
      "blue: |||||||(TuhX) |(TuhZ) |(TuhOtoč)\n"
      "blue: |||||||([kN/m])|([kN/m])|([kNm/rad])\n"
      "---\n";
  const std::string columns =
      "columns: 12345>|1234567<|1234567>|1234567>|12>|12>|12>|1234567890>|1234567890>|1234567890>\n";

  // Topology mode prints coordinates and the sentence about automatic boundary conditions. The
  // fixed support leaves DefZ blank because only PosunX is set, and the spring marks only Sz
  // because only PruzinaZ is set.
  list.ZobrazitTopologii = true;
  modeltest::TextReport topo;
  EXPECT_EQ(list.WriteVypis(&topo, 0), velt::com::S_OK);
  EXPECT_EQ(topo.Text,
            "Topologie okrajových podmínek\n"
            "Na okrajích jsou generovány okrajové podmínky automaticky.\n" +
                columns +
                "blue: Číslo|Typ|Souřad.|       ||||DefX  |DefZ  |Otoč. \n"
                "blue: podep.|| X [m] | Z [m] |Sx|Sz|Oy|[mm]  |[mm]  |[rad] \n" +
                header +
                "black: 1|pevné|1.50|-2.00|x|x||1.50||\n"
                "black: 2|pružné|0.00|0.00||x|||(5000.00)|\n"
                "[end of table]\n"
                "\n");

  // Parameter mode uses the same column widths, but Aktivní and Změna replace the coordinates. The
  // first row reads NE twice because a new support starts inactive and unchanged.
  list.ZobrazitTopologii = false;
  modeltest::TextReport params;
  EXPECT_EQ(list.WriteVypis(&params, 0), velt::com::S_OK);
  EXPECT_EQ(params.Text,
            "Parametry okrajových podmínek\n" + columns +
                "blue: Číslo|Aktivní|Změna|Typ||||DefX  |DefZ  |Otoč. \n"
                "blue: podep.||||Sx|Sz|Oy|[mm]  |[mm]  |[rad] \n" +
                header +
                "black: 1|  NE| NE|pevné|x|x||1.50||\n"
                "black: 2|  ANO| ANO|pružné||x|||(5000.00)|\n"
                "[end of table]\n"
                "\n");

  // An unknown type makes the report return a failing result code, where DescribeFixity throws.
  // Counting is independent of the type, so the spring still counts as the one active support.
  spring->Typ = 5;
  modeltest::TextReport failed;
  EXPECT_NE(list.WriteVypis(&failed, 0), velt::com::S_OK);
  EXPECT_EQ(list.CountActive(), 1);
  list.GetItem(1)->ReakceX = 3;
  list.ClearResults();
  EXPECT_EQ(list.GetItem(1)->ReakceX, 0);
}

// Covers the stored layout of a refinement point, its defaults, the lookup of its position and the
// copying of a list to another document.
TEST(RefinementPoint, StreamDefaultsAndPosition) {
  Bytes fixture;
  // Index 3 is read and kept as stored. No document is given here, so the index is not checked
  // against existing points.
  fixture.Object("TBrenzo_ZahusUzlu").I32(0).Set1(0).U8(1).I32(0).I32(3).Pt(1, 2).F64(3.5).F64(0.25);
  std::vector<std::uint8_t> written;
  auto z = modeltest::ReadBack<TBrenzo_ZahusUzlu>(fixture, &written);
  ASSERT_TRUE(z);
  EXPECT_EQ(written, fixture.Data());
  EXPECT_TRUE(z->NaVolnemBode);
  EXPECT_EQ(z->IndexBodu, 3);
  EXPECT_DOUBLE_EQ(z->Polomer, 3.5);
  EXPECT_DOUBLE_EQ(z->DelkaPrvku, 0.25);

  TestDocument doc;
  doc.AddInterface({{0, 0}, {10, -1}});
  TBrenzo_ZahusUzlu fresh(&doc);
  EXPECT_DOUBLE_EQ(fresh.Polomer, 2.0);
  EXPECT_DOUBLE_EQ(fresh.DelkaPrvku, 0.5);
  fresh.IndexBodu = 2;
  EXPECT_DOUBLE_EQ(fresh.GetPoint().Y, -1);
  fresh.IndexBodu = 3;  // the interface point no longer exists
  EXPECT_EQ(fresh.GetPoint().X, 0);
  EXPECT_EQ(fresh.GetPoint().Y, 0);
  fresh.IndexRozhrani = 1;
  fresh.IndexBodu = 1;
  EXPECT_EQ(fresh.GetPoint().X, 0);

  // The copied point must belong to the document passed to CopyTo. If it kept the source document,
  // its indices would be resolved against the wrong geometry.
  TBrenzo_ZahusUzluList list, copy;
  list.Add(new TBrenzo_ZahusUzlu(&doc));
  TestDocument other;
  list.CopyTo(copy, &other);
  ASSERT_EQ(copy.GetCount(), 1);
  EXPECT_EQ(copy.GetItem(0)->Owner, &other);
}

// Prints refinement points first, then refinement lines as an empty list, as a circle with a
// segment, and with an unknown geometry type.
TEST_F(SupportReports, RefinementPointsAndLines) {
  TBrenzo_ZahusUzluList points;
  auto* p = new TBrenzo_ZahusUzlu(&doc);
  // Only the position is set, so the 2.00 and 0.50 in the row are the constructor's radius and
  // element length.
  p->NaVolnemBode = true;
  p->IndexBodu = 0;
  points.Add(p);
  modeltest::TextReport out;
  EXPECT_EQ(points.WriteVypis(&out, 0), velt::com::S_OK);
  EXPECT_EQ(out.Text,
            "Zahuštěmí uzlů\n"
            "columns: 123456>|1234567890>|1234567890>|1234567890123>|123456789012>\n"
            "blue: Číslo |      Souřadnice||Poloměr      |Délka       \n"
            "blue: zahuš.| X [m] | Z [m] | R [m] | D [m] \n"
            "---\n"
            "black: 1  |1.50 |-2.00 |2.00 |0.50 \n"
            "[end of table]\n"
            "\n");

  const std::string head =
      "Zahuštění linie\n"
      "columns: 123456>|1234567<|1234567>|1234567>|1234567>|1234567>|123456789012>|12345678901>\n"
      "blue: Číslo | Typ  | Zač.linie||Kon.linie||Poloměr     |Délka      \n"
      "blue: zahuš.|linie | X [m] | Z [m] | X [m] | Z [m] | R [m] | D [m] \n"
      "---\n";
  TBrenzo_ZahusLinieList lines;
  modeltest::TextReport empty;
  // An empty list of refinement lines still prints its title, headings and an empty table, unlike
  // the empty list of line supports, which prints nothing.
  EXPECT_EQ(lines.WriteVypis(&empty, 0), velt::com::S_OK);
  EXPECT_EQ(empty.Text, head + "[end of table]\n¶\n");

  auto* circle = new TBrenzo_ZahusLinie(&doc);
  EXPECT_DOUBLE_EQ(circle->Polomer, 1.0);
  EXPECT_DOUBLE_EQ(circle->Delka, 0.5);
  circle->GeometrickyTyp = TBrenzo_LinieBase::kKruznice;
  circle->Stred = {5, -5};
  // The refinement line has a Polomer of its own that hides the one of its base. The base's is the
  // circle's radius, here 2, and the row prints the refinement radius 1.00, so the qualified name
  // is essential.
  circle->TBrenzo_LinieBase::Polomer = 2;
  auto* segment = new TBrenzo_ZahusLinie(&doc);
  // The segment takes its ends from interface points 1 and 2, which gives 0.00, 0.00, 10.00 and
  // 0.00 in the row. The circle leaves these four columns blank.
  segment->TopologickyTyp = 1;
  segment->Index1 = 1;
  segment->Index2 = 2;
  segment->Polomer = 1.5;
  segment->Delka = 0.25;
  lines.Add(circle);
  lines.Add(segment);
  modeltest::TextReport two;
  EXPECT_EQ(lines.WriteVypis(&two, 0), velt::com::S_OK);
  EXPECT_EQ(two.Text, head +
                          "black: 1  |kruž.|||||1.00 |0.50 \n"
                          "black: 2  |úsečka|0.00 |0.00 |10.00 |0.00 |1.50 |0.25 \n"
                          "[end of table]\n¶\n");
  // One line with an unknown geometry type fails the whole report, although the segment after it
  // could be printed.
  circle->GeometrickyTyp = 3;
  modeltest::TextReport failed;
  EXPECT_NE(lines.WriteVypis(&failed, 0), velt::com::S_OK);
}

TEST(DensificationLineStream, RoundTripAndCopy) {
  Bytes line;
  // Behind the default base line come version 0, Stav, Volba, the refinement radius 1.5 and the
  // element length 0.25.
  line.DefaultLine("TBrenzo_ZahusLinie").I32(0).Set1(0x00).U8(1).F64(1.5).F64(0.25);
  Bytes list;
  list.Object("TBrenzo_ZahusLinieList").I32(0).I32(1).I32(4).Append(line).I32(0);
  list.I32(0).I32(0).U8(1).I32(0).I32(0).U8(1);
  std::vector<std::uint8_t> written;
  auto l = modeltest::ReadBack<TBrenzo_ZahusLinieList>(list, &written);
  ASSERT_TRUE(l);
  EXPECT_EQ(written, list.Data());
  const TBrenzo_ZahusLinie* z = l->GetItem(0);
  EXPECT_EQ(z->Stav, 0);
  EXPECT_TRUE(z->Volba);
  EXPECT_DOUBLE_EQ(z->Polomer, 1.5);
  EXPECT_DOUBLE_EQ(z->Delka, 0.25);
  // Both radii are stored separately: the base's stays undefined, as the default line has it,
  // while the refinement radius next to it is read as 1.5.
  EXPECT_TRUE(velt::fem::IsUndefinedFloat(z->TBrenzo_LinieBase::Polomer));

  TestDocument doc;
  TBrenzo_ZahusLinieList copy;
  // The target starts with one default line of length 0.5. Afterwards it holds one line of length
  // 0.25, so CopyFrom replaces the contents and does not append.
  copy.Add(new TBrenzo_ZahusLinie(&doc));
  TBrenzo_ZahusLinieList::CopyFrom(copy, *l, &doc);
  ASSERT_EQ(copy.GetCount(), 1);
  EXPECT_EQ(copy.GetItem(0)->Owner, &doc);
  EXPECT_DOUBLE_EQ(copy.GetItem(0)->Delka, 0.25);
}

// Builds a line support: the base line, its own version and set, and a complete point support as
// its parameters. From version 1 on, the reaction records follow.
Bytes LineSupport(std::int32_t Version) {
  Bytes b;
  b.DefaultLine("TBrenzoPodepreniLinie").I32(Version).Set1(0x00).Append(SupportV2());
  // The first number is the record count. One record is a node number, five doubles and two int32,
  // which makes 4 + 40 + 8 = 52 bytes.
  if (Version >= 1) b.I32(1).I32(12).F64(1.5).F64(-2.5).F64(0).F64(0).F64(7).I32(0).I32(3);
  return b;
}

TEST(LineSupportStream, Version1RoundTripsAndVersion0HasNoReactions) {
  std::vector<std::uint8_t> written;
  auto s = modeltest::ReadBack<TBrenzoPodepreniLinie>(LineSupport(1), &written);
  ASSERT_TRUE(s);
  EXPECT_EQ(written, LineSupport(1).Data());
  EXPECT_EQ(s->Stav, 0);
  ASSERT_TRUE(s->Parametry);
  EXPECT_EQ(s->Parametry->Typ, 1);
  ASSERT_EQ(s->Reakce.size(), 1u);
  EXPECT_EQ(s->Reakce[0].Uzel, 12);
  EXPECT_DOUBLE_EQ(s->Reakce[0].Hodnoty[1], -2.5);
  EXPECT_DOUBLE_EQ(s->Reakce[0].Hodnoty[4], 7);
  EXPECT_EQ(s->Reakce[0].Rezerva[1], 3);

  auto old = modeltest::ReadBack<TBrenzoPodepreniLinie>(LineSupport(0));
  ASSERT_TRUE(old);
  EXPECT_TRUE(old->Reakce.empty());

  // A record count beyond what the stream holds is refused before anything is allocated.
  Bytes huge;
  // The count 0x10000000 is 268435456 records, some 14 GB at 52 bytes each, and the stream ends
  // right behind it.
  huge.DefaultLine("TBrenzoPodepreniLinie").I32(1).Set1(0).Append(SupportV2()).I32(0x10000000);
  TMemoryStream in;
  modeltest::Fill(in, huge);
  EXPECT_THROW(ReadObject(in, 0), EReadError);
}

// Compares the default mode with VypisTopologie, and also covers the empty list, an unknown type,
// clearing reactions and cloning.
TEST_F(SupportReports, LineSupportsInBothModes) {
  TBrenzoPodepreniLinieList list;
  modeltest::TextReport nothing;
  EXPECT_EQ(list.WriteVypis(&nothing, 0), velt::com::S_OK);
  EXPECT_EQ(nothing.Text, "");

  // A new line support already has its Parametry, which is why the fields below are set without
  // creating one.
  auto* spring = new TBrenzoPodepreniLinie(&doc);
  spring->TopologickyTyp = 6;
  spring->Index1 = 1;
  spring->Index2 = 2;
  spring->Parametry->Typ = TBrenzoPodepreni::kPruzne;
  spring->Parametry->Aktivni = true;
  spring->Parametry->PruzinaX = spring->Parametry->PruzinaOy = true;
  spring->Parametry->TuhostX = 1000;
  spring->Parametry->TuhostOy = 300;
  list.Add(spring);
  EXPECT_EQ(list.CountActive(), 1);

  modeltest::TextReport plain;
  EXPECT_EQ(list.WriteVypis(&plain, 0), velt::com::S_OK);
  EXPECT_TRUE(plain.Text.starts_with("Geometrie liniových okrajových podmínek\ncolumns: 12345>")) << plain.Text;
  EXPECT_NE(plain.Text.find("blue: podep.|linie |"), std::string::npos);
  // Only the start of the geometry table and one of its headings are checked; the parameter table
  // is compared in full from its title on.
  const std::size_t at = plain.Text.find("Parametry liniových okrajových podmínek\n");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(plain.Text.substr(at),
            "Parametry liniových okrajových podmínek\n"
            "columns: 12345>|1234567<|1234567<|1234567<|12>|12>|12>|1234567890>|1234567890>|1234567890>\n"
            "blue: Číslo|Aktivní|Změna|Typ||||DefX  |DefZ  |Otoč. \n"
            "blue: |||podep.|Sx|Sz|Oy|[mm]  |[mm]  |[rad] \n"
            "blue: |||||||(TuhX) |(TuhZ) |(TuhOtoč)\n"
            "blue: |||||||([kN/m])|([kN/m])|([kNm/rad])\n"
            "---\n"
            "black: 1 |  ANO| NE|pružné|x||x|(1000.00)||(300.00)\n"
            "[end of table]\n"
            "¶\n");

  // In topology mode the title changes and the parameter table drops Aktivní and Změna, leaving
  // eight columns of ten.
  list.VypisTopologie = true;
  modeltest::TextReport topo;
  EXPECT_EQ(list.WriteVypis(&topo, 0), velt::com::S_OK);
  EXPECT_TRUE(topo.Text.starts_with("Topologie liniových okrajových podmínek\n"));
  EXPECT_EQ(topo.Text.substr(topo.Text.find("Parametry liniových okrajových podmínek\n")),
            "Parametry liniových okrajových podmínek\n"
            "columns: 12345>|1234567<|12>|12>|12>|1234567890>|1234567890>|1234567890>\n"
            "blue: Číslo|Typ||||DefX  |DefZ  |Otoč. \n"
            "blue: |podep.|Sx|Sz|Oy|[mm]  |[mm]  |[rad] \n"
            "blue: |||||(TuhX) |(TuhZ) |(TuhOtoč)\n"
            "blue: |||||([kN/m])|([kN/m])|([kNm/rad])\n"
            "---\n"
            "black: 1 |pružné|x||x|(1000.00)||(300.00)\n"
            "[end of table]\n"
            "¶\n");

  spring->Parametry->Typ = 2;
  modeltest::TextReport failed;
  EXPECT_NE(list.WriteVypis(&failed, 0), velt::com::S_OK);

  // One empty record is enough to see that ClearReactions reaches the records of the supports in
  // the list.
  spring->Reakce.push_back({});
  list.ClearReactions();
  EXPECT_TRUE(spring->Reakce.empty());
  std::string title;
  list.GetTitle(&title);
  EXPECT_EQ(title, "Podepření liniové");

  // A copy goes through the reader, which takes a known type only.
  spring->Parametry->Typ = TBrenzoPodepreni::kPruzne;
  auto copy = spring->Clone(0);
  auto* c = static_cast<TBrenzoPodepreniLinie*>(copy.get());
  EXPECT_EQ(c->Owner, &doc);
  // The nested parameters need the document too, not only the line that holds them.
  EXPECT_EQ(c->Parametry->Owner, &doc);
}

}  // namespace
