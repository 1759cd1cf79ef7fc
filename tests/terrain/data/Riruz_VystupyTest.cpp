// The terrain document's report tables, written into a memory report document and read back by
// their cells and lines.

#include "CzechReportTexts.h"
#include "MemVystup.h"
#include "QL_Units.h"
#include "Riruz_Base.h"
#include "Riruz_Vystupy.h"
#include "TerrainTestSupport.h"

#include <variant>

namespace {

class TerrainReport : public ::testing::Test {
 protected:
  void SetUp() override {
    velt::QLUnitsInit();
    reporttest::InstallCzechTexts({{&RiruzVystupyTextBase, &RiruzVystupyCzechTexts()}});
  }
  void TearDown() override {
    reporttest::RemoveCzechTexts();
    velt::QLUnitsExit();
  }
};

struct TWritten {
  std::vector<velt::report::Table> tables;
  std::vector<std::string> lines;
};

std::string LineText(const velt::report::Line& line) {
  std::string text;
  for (const auto& run : line.runs) text += run.text;
  return text;
}

TWritten Write(velt::report::IProvideVypis& item) {
  auto doc = velt::report::CoVeltMemVystup::Create();
  EXPECT_EQ(item.Write(doc.Get()), velt::com::S_OK);
  TWritten w;
  for (const auto& block : velt::report::BodyOf(doc.Get())->blocks) {
    if (const auto* line = std::get_if<velt::report::Line>(&block)) w.lines.push_back(LineText(*line));
    if (const auto* table = std::get_if<velt::report::Table>(&block)) w.tables.push_back(*table);
  }
  return w;
}

std::string Cell(const velt::report::Table& t, std::size_t row, std::size_t col) {
  const auto& cell = t.rows.at(row).cells.at(col);
  return cell.lines.empty() ? "" : LineText(cell.lines[0]);
}

std::int32_t CellColour(const velt::report::Table& t, std::size_t row, std::size_t col) {
  return t.rows.at(row).cells.at(col).lines.at(0).runs.at(0).style.colour;
}

}  // namespace

TEST_F(TerrainReport, EmptyListsWriteNothingButTheBasicData) {
  TTRData d;
  for (TTRVystupTabulka* t : {d.VystupBody.get(), d.VystupHrany.get(), d.VystupPrirazeniZemin.get()}) {
    const TWritten w = Write(*t);
    EXPECT_TRUE(w.tables.empty());
    EXPECT_TRUE(w.lines.empty());
  }
  const TWritten basic = Write(*d.VystupZakladniData);
  ASSERT_GE(basic.lines.size(), 5u);
  EXPECT_EQ(basic.lines[0], "Pracovní okno");
  EXPECT_EQ(basic.lines[1], "Maximální X = 10.00m");
  EXPECT_EQ(basic.lines[4], "Y = -10.00m");
  EXPECT_EQ(d.VystupBody->WriteVypis(nullptr, 0), velt::com::S_OK);
  std::string title;
  d.VystupHrany->GetTitle(&title);
  EXPECT_EQ(title, "Hrany");
  // The borehole, structure and volume tables are not written yet and say so.
  auto doc = velt::report::CoVeltMemVystup::Create();
  EXPECT_EQ(d.VystupVrty->WriteVypis(doc.Get(), 0), velt::com::E_NOTIMPL);
}

TEST_F(TerrainReport, PointTablesHaveFourOrSixColumns) {
  TTRData d;
  auto* p = new TTRBodTerenu(&d);
  p->Cislo = 3;
  p->Bod = {1.5, -2, 250.125};
  d.Body->Add(p);
  TWritten w = Write(*d.VystupBody);
  ASSERT_EQ(w.tables.size(), 1u);
  EXPECT_EQ(w.lines.front(), "Body terénu");
  const auto& t = w.tables[0];
  ASSERT_EQ(t.columns.size(), 4u);
  EXPECT_EQ(t.header_rows, 2);
  EXPECT_EQ(Cell(t, 0, 3), "Z");
  EXPECT_EQ(Cell(t, 1, 1), "[m]   ");
  EXPECT_EQ(Cell(t, 2, 0), "3 ");
  EXPECT_EQ(Cell(t, 2, 1), "1.50 ");
  EXPECT_EQ(Cell(t, 2, 3), "250.13");
  EXPECT_EQ(CellColour(t, 0, 0), 0xFF0000);
  EXPECT_EQ(CellColour(t, 2, 0), 0);

  d.GlobalniZadani = true;
  d.SouradnySystem->Druh = 2;
  d.SouradnySystem->Pocatek = {100, 200};
  w = Write(*d.VystupBody);
  const auto& g = w.tables.at(0);
  ASSERT_EQ(g.columns.size(), 6u);
  EXPECT_EQ(Cell(g, 0, 4), "X (kartézský)");
  EXPECT_EQ(Cell(g, 0, 5), "Y (kartézský)");
  EXPECT_EQ(Cell(g, 2, 4), "101.50 ");
  EXPECT_EQ(Cell(g, 2, 5), "198.00 ");
  d.SouradnySystem->Druh = 3;
  auto doc = velt::report::CoVeltMemVystup::Create();
  EXPECT_EQ(d.VystupBody->WriteVypis(doc.Get(), 0), velt::com::E_UNEXPECTED);
}

TEST_F(TerrainReport, EdgesAndSoilAssignment) {
  TTRData d;
  auto* a = new TTRBodTerenu(&d);
  a->Cislo = 1;
  d.Body->Add(a);
  auto* v = new TTRVrt(&d, 1);
  v->Cislo = 8;
  d.Vrty->Add(v);
  auto* h = new TTRHrana(&d);
  h->Cislo = 5;
  h->Bod1 = a;
  h->Bod2 = v;
  d.Hrany->Add(h);
  TWritten w = Write(*d.VystupHrany);
  ASSERT_EQ(w.tables.size(), 1u);
  EXPECT_EQ(Cell(w.tables[0], 2, 0), "5 ");
  EXPECT_EQ(Cell(w.tables[0], 2, 1), "1 ");
  EXPECT_EQ(Cell(w.tables[0], 2, 2), "8");

  d.PridejVrstvu();
  auto* soil = new TQLZemina();
  soil->Nazev = "Jíl";
  d.GetZeminy().Add(soil);
  d.SetZeminaVrstvy(1, soil);
  w = Write(*d.VystupPrirazeniZemin);
  const auto& t = w.tables.at(0);
  ASSERT_EQ(t.rows.size(), 4u);
  EXPECT_EQ(Cell(t, 2, 1), "Jíl");
  EXPECT_EQ(CellColour(t, 2, 1), 0);
  EXPECT_EQ(Cell(t, 3, 0), "2   ");
  EXPECT_EQ(Cell(t, 3, 1), "Zemina nepřiřazena");
  EXPECT_EQ(CellColour(t, 3, 1), 0x0000FF);
}
