// Import of the terrain engine's points, edges and interface files.

#include "Atlas_Import.h"
#include "ImportTestSupport.h"

#include <gtest/gtest.h>

namespace {

using AtlasImport = ImportTest;

// List positions start at 1, as in the loops below that run from 1 to GetCount(). The cast is
// unchecked, so Edge may only be used on the Hrany list and Vrt on the Vrty list.
TTRHrana* Edge(const TTRData& D, std::int32_t I) { return static_cast<TTRHrana*>(D.Hrany->GetItem(I)); }
TTRVrt* Vrt(const TTRData& D, std::int32_t I) { return static_cast<TTRVrt*>(D.Vrty->GetItem(I)); }

// Seven points without labels (Y, X, Z), numbered 1 to 7.
constexpr char kSevenPoints[] = "0 0 10\r\n0 10 11\r\n10 0 12\r\n10 10 13\r\n5 5 14\r\n6 6 15\r\n7 7 16\r\n";

// The file gives Y before X, so "A 1.004 2.006 3.333" must become X 2.01, Y 1.00, Z 3.33. B and D
// have two numbers and make no point, and C therefore gets number 2, not 3: numbers count the
// points taken, not the lines read.
TEST_F(AtlasImport, PointsSwapTheFirstTwoNumbersAreRoundedAndNumberedSkippingLinesWithoutZ) {
  const std::string pts = Write("t.pbd", "$ exported\r\nA 1.004 2.006 3.333\r\nB 5 6\r\nC 7 8 9\r\nD 1 1\r\n");
  TAtlasImport import(pts, true, {}, "");
  std::unique_ptr<TTRData> d = import.Execute();
  // The message text is only built when the check fails, and shown_ may be empty even then, hence
  // the test before shown_[0].
  ASSERT_TRUE(d) << (shown_.empty() ? std::string() : shown_[0].text);
  ASSERT_EQ(d->Body->GetCount(), 2);
  EXPECT_EQ(PointAt(*d->Body, 1)->Cislo, 1);
  EXPECT_DOUBLE_EQ(PointAt(*d->Body, 1)->Bod.X, 2.01);
  EXPECT_DOUBLE_EQ(PointAt(*d->Body, 1)->Bod.Y, 1.0);
  EXPECT_DOUBLE_EQ(PointAt(*d->Body, 1)->Bod.Z, 3.33);
  EXPECT_EQ(PointAt(*d->Body, 2)->Cislo, 2);
  EXPECT_DOUBLE_EQ(PointAt(*d->Body, 2)->Bod.X, 8.0);
  // One warning for the lines without Z.
  EXPECT_EQ(Texts(), std::vector<std::string>{
      "Některý řádek s popisem souřadnic neobsahuje souřadnici výšky - Z, tento i další budou ignorovány."});
  // B and D both lack Z, yet a single warning comes, and it does not stop the import.
  EXPECT_EQ(shown_[0].kind, velt::mkWarning);
  // The box 2.01..8 × 1..7 with 1 m of room, out to whole metres.
  EXPECT_DOUBLE_EQ(d->PracovniOknoMin.X, 1);
  // The largest Y is 7 from point C, and 7 + 1 m is already a whole metre, so 8 is not rounded
  // further.
  EXPECT_DOUBLE_EQ(d->PracovniOknoMax.Y, 8);
  // Without interface files the terrain has its one basic layer.
  EXPECT_EQ(d->PocetVrstev(), 1);
}

// A line with a dot opens a block, and each later point in it is joined to the one before: block R
// with 3, 4, 7 gives edges 3-4 and 4-7, both of type 2 with parameter 5. Lines starting with ; or
// $ do not break the chain. The lower-case p is accepted and gets parameter 1 when none is
// written. The last block has one point, which makes no edge and no message.
TEST_F(AtlasImport, EdgeBlocksChainTheirPointsWithTypeAndParameter) {
  const std::string pts = Write("t.pbd", kSevenPoints);
  const std::string edg = Write("t.psp", "; edges\r\n. R 5\r\n3\r\n4\r\n$ skipped\r\n7\r\n. p\r\n1\r\n2\r\n. U\r\n6\r\n");
  TAtlasImport import(pts, false, {}, edg);
  std::unique_ptr<TTRData> d = import.Execute();
  ASSERT_TRUE(d) << (shown_.empty() ? std::string() : shown_[0].text);
  EXPECT_TRUE(shown_.empty()) << Texts()[0];
  ASSERT_EQ(d->Hrany->GetCount(), 3);
  // Edge numbers run on across blocks, so the single edge of block p is number 3.
  struct { std::int32_t A, B, Typ, Par; } expected[] = {{3, 4, 2, 5}, {4, 7, 2, 5}, {1, 2, 0, 1}};
  for (std::int32_t i = 1; i <= 3; ++i) {
    const TTRHrana* e = Edge(*d, i);
    EXPECT_EQ(e->Cislo, i);
    EXPECT_EQ(e->Bod1->Cislo, expected[i - 1].A);
    EXPECT_EQ(e->Bod2->Cislo, expected[i - 1].B);
    EXPECT_EQ(e->Typ, expected[i - 1].Typ);
    EXPECT_EQ(e->TypParametr, expected[i - 1].Par);
  }
}

TEST_F(AtlasImport, EdgeFileErrorsLeaveTheDocumentWithoutEdges) {
  const std::string pts = Write("t.pbd", "P1 0 0 1\r\nP2 1 1 2\r\nP3 2 2 3\r\n");
  struct {
    const char* Edges;
    std::string Message;
  } cases[] = {
      {". L\r\nP1\r\nP9\r\n", "V předpisu hran je uvedeno neplatné označení bodu - řádek 3 ."},
      {"P1\r\n", "Nenalezena počáteční specifikace hrany znakem \".\" - řádek 1 ."},
      {". L\r\n. P\r\nP1\r\n", "Po specifikaci typu hrany nenásleduje počáteční bod hrany - řádek 2 ."},
      {". L 2\r\n", "Po specifikaci typu hrany nenásleduje počáteční bod hrany - řádek 2 ."},
  };
  for (const auto& c : cases) {
    shown_.clear();
    // The same file name is overwritten in each round, and the points file is read again by a new
    // import.
    TAtlasImport import(pts, true, {}, Write("t.psp", c.Edges));
    std::unique_ptr<TTRData> d = import.Execute();
    ASSERT_TRUE(d) << c.Edges;
    EXPECT_EQ(d->Hrany->GetCount(), 0) << c.Edges;
    EXPECT_EQ(d->Body->GetCount(), 3);
    ASSERT_FALSE(shown_.empty()) << c.Edges;
    EXPECT_EQ(shown_[0].text, c.Message);
  }
}

// Here points have no labels and edges refer to them by number. With two points only 1 and 2 are
// valid, so both 3 and 0 end the whole import, unlike an unknown label, which costs only the
// edges.
TEST_F(AtlasImport, ReadingErrorsAndPointNumbersOutsideTheListGiveNoDocument) {
  const std::string pts = Write("t.pbd", "0 0 1\r\n1 1 2\r\n");
  struct {
    const char* Points;
    const char* Edges;
    const char* State;
  } cases[] = {
      {"1 0 0 1\r\n2 1 1 2 9\r\n", "", "Nesprávný počet souřadnic"},
      {"1 0 x 1\r\n", "", "Špatný desetinný formát"},
      {"1 0 inf 1\r\n", "", "Špatný desetinný formát"},
      // A coordinate beyond what the point's entries take: the job would not open again.
      {"0 0 1\r\n1e90 1 2\r\n", "", "Souřadnice leží mimo rozsah ±10 000 000 m"},
      {"0 0 -10000000.01\r\n", "", "Souřadnice leží mimo rozsah ±10 000 000 m"},
      {nullptr, ". P\r\n1\r\n3\r\n", nullptr},
      {nullptr, ". P\r\n0\r\n1\r\n", nullptr},
      {nullptr, ". P\r\n1\r\nx\r\n", "Špatný celočíselný formát"},
  };
  for (const auto& c : cases) {
    shown_.clear();
    const std::string points = c.Points ? Write("p.pbd", c.Points) : pts;
    // A case without edge text passes an empty name, which means that no edge file was chosen.
    TAtlasImport import(points, false, {}, *c.Edges ? Write("e.psp", c.Edges) : "");
    EXPECT_FALSE(import.Execute());
    // One box has to carry the whole report: the heading, the state where the case names one, and
    // the note that the previous data are kept.
    ASSERT_EQ(shown_.size(), 1u);
    const std::string& text = shown_[0].text;
    EXPECT_NE(text.find("Chyba při importu dat:"), std::string::npos) << text;
    EXPECT_NE(text.find("\r\n Nelze pokračovat v importu dat, původní data jsou zachována."), std::string::npos);
    if (c.State) EXPECT_NE(text.find(std::string("   Stav: ") + c.State), std::string::npos) << text;
  }
}

// Too many points are cut off, not refused: the first 1000 are kept and one message names the
// file.
TEST_F(AtlasImport, AtMostAThousandPointsAreTaken) {
  std::string lines;
  for (int i = 1; i <= 1001; ++i) lines += std::to_string(i) + " " + std::to_string(i) + " 1\r\n";
  TAtlasImport import(Write("big.pbd", lines), false, {}, "");
  std::unique_ptr<TTRData> d = import.Execute();
  ASSERT_TRUE(d) << (shown_.empty() ? std::string() : shown_[0].text);
  EXPECT_EQ(d->Body->GetCount(), 1000);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].text, "V importovaném souboru " + (dir_ / "big.pbd").string() + " je více než povolených 1000 bodů.");

  shown_.clear();
  lines.resize(lines.find("\r\n1001 ") + 2);
  TAtlasImport exact(Write("k.pbd", lines), false, {}, "");
  EXPECT_EQ(exact.Execute()->Body->GetCount(), 1000);
  EXPECT_TRUE(shown_.empty()) << shown_[0].text;
}

TEST_F(AtlasImport, MissingPointsFileIsReportedAndNothingIsImported) {
  TAtlasImport import((dir_ / "none.pbd").string(), true, {}, "");
  EXPECT_FALSE(import.Execute());
  EXPECT_EQ(Texts(), std::vector<std::string>{"Pro zadané jméno dat neexistuje soubor se specifikací bodů!"});
}

// Terrain at 10 m; interface 1 at 8 m except at (10, 0), where it lies above the terrain at 11 m;
// interface 2 only at (0, 0) and (10, 0). Lines are Y, X, Z.
TEST_F(AtlasImport, InterfacesMakeBoreholesWhereAllHaveThePositionAndTakeOverTheTerrainPoints) {
  const std::string pts = Write("t.pbd", "0 0 10\r\n10 0 10\r\n0 10 10\r\n5 5 10\r\n");
  const std::string edg = Write("t.psp", ".P\r\n4\r\n1\r\n3\r\n");
  const std::string i1 = Write("i1.pbd", "0 0 8\r\n10 0 8\r\n0 10 11\r\n");
  const std::string i2 = Write("i2.pbd", "$ second\r\n0 0 5\r\n0 10 4\r\n");
  TAtlasImport import(pts, false, {i1, (dir_ / "missing.pbd").string(), i2}, edg);
  std::unique_ptr<TTRData> d = import.Execute();
  ASSERT_TRUE(d) << (shown_.empty() ? std::string() : shown_[0].text);
  EXPECT_EQ(Texts(), (std::vector<std::string>{
      "Počet bodů v jednotlivých rozhraních není shodný, nekompletní vrty budou ignorovány",
      "Nenalezen bod vrtu v rozhraní, vrt bude ignorován!",
      "Při importu se vyskytly vrstvy se zápornými hodnotami mocností, tyto budou nahrazeny nulovými hodnotami."}));
  EXPECT_EQ(d->PocetVrstev(), 3);
  ASSERT_EQ(d->Vrty->GetCount(), 2);
  const TTRVrt* v1 = Vrt(*d, 1);
  EXPECT_EQ(v1->Cislo, 1);
  EXPECT_EQ(v1->Nazev, "Vrt číslo 1");
  EXPECT_DOUBLE_EQ(v1->Bod.X, 0);
  EXPECT_DOUBLE_EQ(v1->Bod.Y, 0);
  EXPECT_DOUBLE_EQ(v1->Bod.Z, 10);
  // Thicknesses are differences of successive heights from the terrain down: 10 - 8 = 2, then 8 -
  // 5 = 3.
  EXPECT_DOUBLE_EQ(Mocnost(*v1->Mocnosti, 1), 2);
  EXPECT_DOUBLE_EQ(Mocnost(*v1->Mocnosti, 2), 3);
  // The interface above the terrain gives thickness 0 and the next one counts from the terrain.
  const TTRVrt* v2 = Vrt(*d, 2);
  EXPECT_EQ(v2->Nazev, "Vrt číslo 2");
  EXPECT_DOUBLE_EQ(v2->Bod.X, 10);
  EXPECT_DOUBLE_EQ(v2->Bod.Y, 0);
  EXPECT_DOUBLE_EQ(Mocnost(*v2->Mocnosti, 1), 0);
  // Counted from the terrain: 10 - 4 = 6. Counting from the interface at 11 m would give 7.
  EXPECT_DOUBLE_EQ(Mocnost(*v2->Mocnosti, 2), 6);
  // Points 1 and 3 stood at the boreholes.
  std::vector<std::int32_t> left;
  // The points left keep their old numbers, so a point's number and its position in the list may
  // differ from here on.
  for (std::int32_t i = 1; i <= d->Body->GetCount(); ++i) left.push_back(PointAt(*d->Body, i)->Cislo);
  EXPECT_EQ(left, (std::vector<std::int32_t>{2, 4}));
  // The edges 4-1 and 1-3 now end at the boreholes where points 1 and 3 were.
  ASSERT_EQ(d->Hrany->GetCount(), 2);
  EXPECT_EQ(Edge(*d, 1)->Bod1->Cislo, 4);
  EXPECT_FALSE(Edge(*d, 1)->Bod1JeVrt);
  // Compared as pointers: the edge must hold the borehole object itself, and the flag beside it
  // tells which kind of object the end is.
  EXPECT_EQ(Edge(*d, 1)->Bod2, v1);
  EXPECT_TRUE(Edge(*d, 1)->Bod2JeVrt);
  EXPECT_EQ(Edge(*d, 2)->Bod1, v1);
  EXPECT_TRUE(Edge(*d, 2)->Bod1JeVrt);
  EXPECT_EQ(Edge(*d, 2)->Bod2, v2);
  EXPECT_TRUE(Edge(*d, 2)->Bod2JeVrt);
}

// Imported coordinates have 2 decimals, so the borehole tolerance is seen on the distance itself.
TEST(AtlasPoints, CoincideWithinTheTolerancePlanOnly) {
  EXPECT_TRUE(PointsCoincide({0, 0, 0}, {0.0001, 0, 50}, 0.0001));
  EXPECT_TRUE(PointsCoincide({1, 1, 0}, {1.00006, 1.00006, 0}, 0.0001));
  EXPECT_FALSE(PointsCoincide({0, 0, 0}, {0.0002, 0, 0}, 0.0001));
  EXPECT_FALSE(PointsCoincide({0, 0, 0}, {0, -0.0002, 0}, 0.0001));
}

// The interface's only point lies at (50, 50), where the terrain has none, so no borehole arises.
// The layer count must then fall back from 2 to 1, and the terrain point stays because no borehole
// replaced it.
TEST_F(AtlasImport, WithoutBoreholesTheAddedLayersAreRemovedAgain) {
  const std::string pts = Write("t.pbd", "0 0 10\r\n");
  TAtlasImport import(pts, false, {Write("i.pbd", "50 50 8\r\n")}, "");
  std::unique_ptr<TTRData> d = import.Execute();
  ASSERT_TRUE(d) << (shown_.empty() ? std::string() : shown_[0].text);
  EXPECT_EQ(Texts(), std::vector<std::string>{"Nenalezen bod vrtu v terénu, vrt bude ignorován!"});
  EXPECT_EQ(d->Vrty->GetCount(), 0);
  EXPECT_EQ(d->PocetVrstev(), 1);
  EXPECT_EQ(d->Body->GetCount(), 1);
}

}  // namespace
