// Import of a text list of points, and the hand-over of an imported terrain to the main window.

#include "ImportTestSupport.h"
#include "RiruzZ_ImportASCII.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using TextImport = ImportTest;

TEST_F(TextImport, LinesBecomePointsNumberedByTheirLineScaledAndRounded) {
  TImportASCIIOptions o;
  o.ScaleX = 0.5;
  std::string error;
  auto d = ImportASCIIPoints(Write("a.txt", "  P1\t10.126 2 3  \r\n\r\nP2 +1e1 -2.5 .5\r\nP3 1 1 1"), o, error);
  ASSERT_TRUE(d) << error;
  ASSERT_EQ(d->Body->GetCount(), 3);
  EXPECT_EQ(PointAt(*d->Body, 1)->Cislo, 1);
  EXPECT_DOUBLE_EQ(PointAt(*d->Body, 1)->Bod.X, 5.06);  // 5.063 to two decimals
  EXPECT_DOUBLE_EQ(PointAt(*d->Body, 1)->Bod.Y, 2);
  EXPECT_EQ(PointAt(*d->Body, 2)->Cislo, 3);  // the blank line counts
  EXPECT_DOUBLE_EQ(PointAt(*d->Body, 2)->Bod.X, 5);
  EXPECT_DOUBLE_EQ(PointAt(*d->Body, 2)->Bod.Y, -2.5);
  EXPECT_DOUBLE_EQ(PointAt(*d->Body, 2)->Bod.Z, 0.5);
  EXPECT_EQ(PointAt(*d->Body, 3)->Cislo, 4);  // the last line has no line end
  // The points' box 0.5..5.06 × -2.5..2 with 1 m of room, out to whole metres.
  EXPECT_DOUBLE_EQ(d->PracovniOknoMin.X, -1);
  EXPECT_DOUBLE_EQ(d->PracovniOknoMax.X, 7);
  EXPECT_DOUBLE_EQ(d->PracovniOknoMin.Y, -4);
  EXPECT_DOUBLE_EQ(d->PracovniOknoMax.Y, 3);
  EXPECT_FALSE(d->ModelVygenerovan);
}

// One list of points saved with the line ends of the old platform (CR LF), of a Linux editor (LF)
// and of an old Mac (CR) imports as the same points, blank line and last unended line included.
TEST_F(TextImport, APointFileReadsTheSameWhicheverLineEndsItWasSavedWith) {
  struct {
    const char* Name;
    const char* Bytes;
  } files[] = {
      {"crlf.txt", "P1 10 20 3\r\n\r\nP2 -4.5 6 7.25\r\nP3 1 2 3"},
      {"lf.txt", "P1 10 20 3\n\nP2 -4.5 6 7.25\nP3 1 2 3"},
      {"cr.txt", "P1 10 20 3\r\rP2 -4.5 6 7.25\rP3 1 2 3"},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.Name);
    std::string error;
    auto d = ImportASCIIPoints(Write(f.Name, f.Bytes), TImportASCIIOptions{}, error);
    ASSERT_TRUE(d) << error;
    ASSERT_EQ(d->Body->GetCount(), 3);
    const struct { std::int32_t Number; double X, Y, Z; } expected[] = {{1, 10, 20, 3}, {3, -4.5, 6, 7.25}, {4, 1, 2, 3}};
    for (int i = 0; i < 3; ++i) {
      const auto* p = PointAt(*d->Body, i + 1);
      EXPECT_EQ(p->Cislo, expected[i].Number);
      EXPECT_EQ(std::vector<double>({p->Bod.X, p->Bod.Y, p->Bod.Z}),
                std::vector<double>({expected[i].X, expected[i].Y, expected[i].Z}));
    }
  }
}

TEST_F(TextImport, OrderSaysWhichCoordinateEachNumberIs) {
  struct { std::int32_t Order; double X, Y, Z; } cases[] = {
      {0, 100, 200, 5}, {1, 200, 100, 5}, {2, 200, 5, 100}, {3, 5, 200, 100}};
  for (const auto& c : cases) {
    TImportASCIIOptions o;
    o.Order = c.Order;
    o.WithLabels = false;
    std::string error;
    auto d = ImportASCIIPoints(Write("o.txt", "100 200 5\r\n"), o, error);
    ASSERT_TRUE(d) << error;
    const TXYZPt& p = PointAt(*d->Body, 1)->Bod;
    EXPECT_EQ(std::vector<double>({p.X, p.Y, p.Z}), std::vector<double>({c.X, c.Y, c.Z})) << c.Order;
  }
}

TEST_F(TextImport, EveryRejectedLineNamesItsLine) {
  struct {
    bool Labels;
    const char* Bytes;
    const char* Error;
  } cases[] = {
      {true, "P1 1 2 3\r\nP2\r\n", "Chyba importu - řádek číslo 2: Označení bodu přes celý řádek."},
      {true, "\r\nP2   \r\n", "Chyba importu - řádek číslo 2: Na řádku je pouze označení bodu."},
      {true, "P1 1 2\r\n", "Chyba importu - řádek číslo 1: Počet souřadnic na řádku: 2 ze tří."},
      {true, "P1 1 \t\r\n", "Chyba importu - řádek číslo 1: Počet souřadnic na řádku: 1 ze tří."},
      {false, "P1 1 2\r\n", "Chyba importu - řádek číslo 1: souřadnice číslo 1: Špatný formát čísla."},
      {false, "1,5 2 3\r\n", "Chyba importu - řádek číslo 1: souřadnice číslo 1: Špatný formát čísla."},
      {false, "1 2 nan\r\n", "Chyba importu - řádek číslo 1: souřadnice číslo 3: Špatný formát čísla."},
      {false, "1 1e400 3\r\n", "Chyba importu - řádek číslo 1: souřadnice číslo 2: Špatný formát čísla."},
      {false, "1 2 3 4\r\n", "Chyba importu - řádek číslo 1: Počet souřadnic je větší než 3."},
      // A number that reads but no terrain has: refused before it reaches the document.
      {false, "1 2 3\r\n1 2 1e90\r\n", "Chyba importu - řádek číslo 2: souřadnice Z leží mimo rozsah ±10 000 000 m."},
      {false, "-2e7 2 3\r\n", "Chyba importu - řádek číslo 1: souřadnice X leží mimo rozsah ±10 000 000 m."},
      // Without CR a file is one long line: the third field runs into the next line.
  };
  for (const auto& c : cases) {
    TImportASCIIOptions o;
    o.WithLabels = c.Labels;
    std::string error;
    EXPECT_FALSE(ImportASCIIPoints(Write("e.txt", c.Bytes), o, error)) << c.Bytes;
    EXPECT_EQ(error, c.Error) << c.Bytes;
  }
}

TEST_F(TextImport, AThousandPointsAreTheLimit) {
  std::string lines;
  for (int i = 0; i < 1000; ++i) lines += "1 2 3\r\n";
  TImportASCIIOptions o;
  o.WithLabels = false;
  std::string error;
  auto d = ImportASCIIPoints(Write("k.txt", lines), o, error);
  ASSERT_TRUE(d) << error;
  EXPECT_EQ(d->Body->GetCount(), 1000);  // equal points are all kept
  EXPECT_FALSE(ImportASCIIPoints(Write("k.txt", lines + "\r\n1 2 3\r\n"), o, error));
  EXPECT_EQ(error, "V importovaném souboru je více než povolených 1000 bodů.");
}

TEST_F(TextImport, MissingFileIsAFileError) {
  std::string error;
  EXPECT_THROW(ImportASCIIPoints((dir_ / "none.txt").string(), {}, error), EFOpenError);
}

TEST_F(TextImport, HandOverReplacesTheDocumentsAndSetsTheStepsFromTheExtent) {
  TPlainMainWindow w;
  w.HoldPreviousDocuments();
  std::string error;
  auto d = ImportASCIIPoints(Write("h.txt", "A 0 0 100\r\nB 40 20 104\r\n"), {}, error);
  ASSERT_TRUE(d);
  TTRData* raw = d.get();
  velt::TakeOverImportedTerrain(w, std::move(d));
  EXPECT_EQ(w.Terrain.get(), raw);
  EXPECT_FALSE(w.Generated);
  EXPECT_EQ(w.FileName, "");
  EXPECT_FALSE(w.BusyFlag);
  ASSERT_TRUE(w.Volume);
  EXPECT_EQ(w.Volume->Riruz, raw);
  ASSERT_TRUE(w.Config);
  EXPECT_DOUBLE_EQ(w.Config->Vrstevnice->Krok, 0.2);    // (104 - 100) / 20
  EXPECT_DOUBLE_EQ(w.Config->CtvercovaSit->Krok, 1.0);  // min(20, 40) / 20
  EXPECT_DOUBLE_EQ(raw->AktivniOkraj, 0.05);
  EXPECT_TRUE(raw->GetModified());
  // The working-window boundary was built: four corner points above 10000.
  std::int32_t generated = 0;
  for (std::int32_t i = 1; i <= raw->Body->GetCount(); ++i) generated += PointAt(*raw->Body, i)->Generovany;
  EXPECT_GE(generated, 4);
}

// The window after an import holds the points with room: 5 % of the box's larger side, at least
// 1 m, out to whole metres. Its corners, the boundary points, lie on no point, and points along
// one line leave a window with two sides.
TEST_F(TextImport, TheWindowHoldsItsPointsWithRoomAndItsCornersFallOnNoPoint) {
  struct Case {
    const char* Bytes;
    double X1, Y1, X2, Y2;
  };
  for (const Case& c : {
           // A 4 × 4 grid over 0..30: room 1.5 m.
           Case{"A 0 0 1\r\nB 10 0 1\r\nC 20 0 1\r\nD 30 0 1\r\nE 0 10 1\r\nF 10 10 1\r\nG 20 10 1\r\n"
                "H 30 10 1\r\nI 0 20 1\r\nJ 10 20 1\r\nK 20 20 1\r\nL 30 20 1\r\nM 0 30 1\r\nN 10 30 1\r\n"
                "O 20 30 1\r\nP 30 30 1\r\n",
                -2, -2, 32, 32},
           // Points on one X, 100 m apart: room 5 m on every side.
           Case{"A 5 0 1\r\nB 5 100 2\r\nC 5 40 3\r\n", 0, -5, 10, 105},
           // One point: 1 m.
           Case{"A 3.3 4.4 7\r\n", 2, 3, 5, 6},
       }) {
    SCOPED_TRACE(c.Bytes);
    TPlainMainWindow w;
    std::string error;
    auto d = ImportASCIIPoints(Write("p.txt", c.Bytes), {}, error);
    ASSERT_TRUE(d) << error;
    const std::int32_t imported = d->Body->GetCount();
    velt::TakeOverImportedTerrain(w, std::move(d));
    const TTRData& t = *w.Terrain;
    EXPECT_DOUBLE_EQ(t.PracovniOknoMin.X, c.X1);
    EXPECT_DOUBLE_EQ(t.PracovniOknoMin.Y, c.Y1);
    EXPECT_DOUBLE_EQ(t.PracovniOknoMax.X, c.X2);
    EXPECT_DOUBLE_EQ(t.PracovniOknoMax.Y, c.Y2);
    // Every point inside the window; the boundary's points, the four corners among them, beside them.
    std::vector<const TTRBodTerenu*> own, boundary;
    for (std::int32_t i = 1; i <= t.Body->GetCount(); ++i)
      (PointAt(*t.Body, i)->Generovany ? boundary : own).push_back(PointAt(*t.Body, i));
    ASSERT_EQ(static_cast<std::int32_t>(own.size()), imported);
    ASSERT_GE(boundary.size(), 4u);
    for (const TTRBodTerenu* p : own) {
      EXPECT_GT(p->Bod.X, t.PracovniOknoMin.X);
      EXPECT_LT(p->Bod.X, t.PracovniOknoMax.X);
      EXPECT_GT(p->Bod.Y, t.PracovniOknoMin.Y);
      EXPECT_LT(p->Bod.Y, t.PracovniOknoMax.Y);
      for (const TTRBodTerenu* b : boundary)
        EXPECT_FALSE(b->Bod.X == p->Bod.X && b->Bod.Y == p->Bod.Y) << b->Cislo << " on " << p->Cislo;
    }
  }
}

TEST_F(TextImport, EmptyOrFlatTerrainKeepsTheDefaultSteps) {
  for (const char* bytes : {"", "\r\n \t\r\n", "A 0 0 5\r\nB 100 100 5\r\nC 0.5 100 5\r\n"}) {
    TPlainMainWindow w;
    std::string error;
    auto d = ImportASCIIPoints(Write("f.txt", bytes), {}, error);
    ASSERT_TRUE(d) << error;
    velt::TakeOverImportedTerrain(w, std::move(d));
    EXPECT_DOUBLE_EQ(w.Config->Vrstevnice->Krok, 0.5) << bytes;
    if (*bytes != 'A') {
      EXPECT_EQ(w.Terrain->Body->GetCount(), 0);
      EXPECT_DOUBLE_EQ(w.Config->CtvercovaSit->Krok, 1.0);
      EXPECT_DOUBLE_EQ(w.Terrain->PracovniOknoMax.X, 10);  // a new document's window
    } else {
      EXPECT_DOUBLE_EQ(w.Config->CtvercovaSit->Krok, 5.0);
    }
  }
}

}  // namespace
