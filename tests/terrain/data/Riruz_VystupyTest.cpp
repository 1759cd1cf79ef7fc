// The terrain document's report tables, written into a memory report document and read back by
// their cells and lines.

#include "CzechReportTexts.h"
#include "MemVystup.h"
#include "QL_Units.h"
#include "Riruz_Base.h"
#include "Riruz_Connect.h"
#include "Riruz_TextVystup.h"
#include "Riruz_Texts.h"
#include "Riruz_Vystupy.h"
#include "TerrainTestSupport.h"

#include <variant>

namespace {

class TerrainReport : public ::testing::Test {
 protected:
  void SetUp() override {
    velt::QLUnitsInit();
    reporttest::InstallCzechTexts({{&RiruzVystupyTextBase, &RiruzVystupyCzechTexts()},
                                   {&RiruzBaseTextBase, &RiruzBaseCzechTexts()},
                                   {&RiruzTextVystupTextBase, &RiruzTextVystupCzechTexts()}});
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
  for (TTRVystupTabulka* t : {d.VystupVrty.get(), d.VystupBodoveStavby.get(), d.VystupLinioveStavby.get()})
    EXPECT_TRUE(Write(*t).lines.empty());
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

TEST_F(TerrainReport, BoreholesAreHeadedByTheirPositionAndShowTheirWaterLevels) {
  TTRData d;
  d.PridejVrstvu();
  for (std::int32_t cislo : {5, 7, 12}) {
    auto* v = new TTRVrt(&d, d.PocetVrstev());
    v->Cislo = cislo;
    v->Nazev = "V" + std::to_string(cislo);
    v->HPVVypoctova2 = 1.5;
    v->Mocnosti->SetValue(1, 2.25);
    d.Vrty->Add(v);
  }
  TWritten w = Write(*d.VystupVrty);
  ASSERT_EQ(w.tables.size(), 3u);
  EXPECT_EQ(w.lines[0], "Vrt 1: V5");
  EXPECT_EQ(w.lines[1], "X = 0.00m, Y = 0.00m, Z = 0.00m");
  EXPECT_EQ(w.lines[3], "Vrt 2: V7");  // no water-level line: both levels are off
  EXPECT_EQ(Cell(w.tables[0], 2, 1), "2.25 ");
  d.HPV2 = true;
  w = Write(*d.VystupVrty);
  EXPECT_EQ(w.lines[2].rfind("Výpočtová HPV 2: ", 0), 0u) << w.lines[2];
}

TEST_F(TerrainReport, StructuresWriteTheirTables) {
  NactiProgramy();
  TTRData d;
  auto* s = new TTRRariruStavba(&d, 1);
  s->Cislo = 4;
  s->Nazev = "Opěra";
  s->Bod = {1, 2, 3};
  s->SrovnavaciVyska = 250;
  s->Info->NazevProgramu = "Zed";
  d.BodoveStavby->Add(s);
  TWritten w = Write(*d.VystupBodoveStavby);
  ASSERT_EQ(w.tables.size(), 2u);
  EXPECT_EQ(Cell(w.tables[0], 2, 2), "Zed");
  EXPECT_EQ(Cell(w.tables[1], 2, 2), "2.00 ");
  EXPECT_EQ(Cell(w.tables[1], 2, 4), "250.00 ");
  auto* l = new TTRLiniovaStavba(&d);
  l->Nazev = "Silnice";
  l->Typ = 2;
  d.LinioveStavby->Add(l);
  w = Write(*d.VystupLinioveStavby);
  ASSERT_EQ(w.tables.size(), 2u);  // the structures-on-the-line table also when empty
  EXPECT_EQ(w.lines[0], "Liniová stavba 1: Silnice");
  EXPECT_EQ(w.lines[1], "Body linie");  // kind 2 has no kind line
  l->Typ = 5;
  auto doc = velt::report::CoVeltMemVystup::Create();
  EXPECT_EQ(d.VystupLinioveStavby->WriteVypis(doc.Get(), 0), velt::com::E_UNEXPECTED);
  UvolniProgramy();
}

TEST_F(TerrainReport, VolumeResults) {
  TTRData d;
  d.PridejVrstvu();
  auto* soil = new TQLZemina();
  soil->Nazev = "Písek";
  soil->SoucNakypreni = 1.2;
  d.GetZeminy().Add(soil);
  d.SetZeminaVrstvy(1, soil);
  TTRKubaturyData k(&d);
  for (double v : {-120.5, -10.0}) {
    auto* layer = new TTRKubaturyVrstva();
    layer->Vytezeno = v;
    layer->Nasypano = v == -10.0 ? 99 : 33.5;
    k.Vrstvy->Add(layer);
  }
  TWritten w = Write(*k.VystupZakladniData);
  ASSERT_TRUE(w.tables.empty());
  EXPECT_EQ(w.lines[0], "Kubatury nejsou spočteny.");
  d.ModelVygenerovan = k.ModelVygenerovan = true;
  w = Write(*k.VystupZakladniData);
  ASSERT_EQ(w.tables.size(), 1u);
  const auto& t = w.tables[0];
  // Each heading over its unit: the volume and the loosened volume in m3, the factor without one.
  EXPECT_EQ(Cell(t, 0, 2), "Objem");
  EXPECT_EQ(Cell(t, 1, 2), "   [m3]  ");
  EXPECT_EQ(Cell(t, 0, 3), "Součinitel nakypření");
  EXPECT_EQ(Cell(t, 1, 3), "[-]");
  EXPECT_EQ(Cell(t, 0, 4), "Nakypřený objem");
  EXPECT_EQ(Cell(t, 1, 4), "[m3]");
  EXPECT_EQ(Cell(t, 2, 1), "Písek");
  EXPECT_EQ(Cell(t, 2, 2).substr(0, 5), "120.5");
  EXPECT_EQ(Cell(t, 2, 4).substr(0, 6), "144.60");  // 120.5 x 1.2
  EXPECT_EQ(Cell(t, 3, 1), "Zemina nepřiřazena");
  EXPECT_EQ(Cell(t, 3, 3), "");
  EXPECT_EQ(Cell(t, 3, 4), "   -   ");
  EXPECT_EQ(Cell(t, 5, 2).substr(0, 5), "130.5");  // both layers' volumes
  EXPECT_EQ(w.lines.at(2).rfind("Celkem násypu: 33.5", 0), 0u) << w.lines.at(2);  // the first layer's only
}

TEST_F(TerrainReport, ReportTreeOfTheDocumentsAndTheRoot) {
  TTRData d;
  TRiruzVystup root;
  root.Riruz = &d;
  std::int32_t count = 0;
  root.GetCount(&count);
  EXPECT_EQ(count, 2);
  velt::com::IUnknown* item = reinterpret_cast<velt::com::IUnknown*>(1);
  root.GetItem(1, &item);
  EXPECT_EQ(item, nullptr);
  root.GetItem(0, &item);
  EXPECT_EQ(item, static_cast<velt::com::IUnknown*>(static_cast<TVeltObject*>(&d)));
  std::int16_t printed = 5;
  root.GetPrinted(&printed);
  EXPECT_EQ(printed, 0);
  std::string title;
  root.GetTitle(&title);
  EXPECT_EQ(title, "Digitální model terénu");

  d.GetCount(&count);
  EXPECT_EQ(count, 8);
  d.GetItem(3, &item);
  EXPECT_EQ(item, nullptr);  // no points
  d.GetItem(0, &item);
  EXPECT_EQ(item, static_cast<velt::com::IUnknown*>(static_cast<TVeltObject*>(d.VystupZakladniData.get())));
  d.GetItem(8, &item);
  EXPECT_EQ(item, nullptr);
  d.GetTitle(&title);
  EXPECT_EQ(title, "Terén");
  void* face = nullptr;
  EXPECT_EQ(static_cast<TVeltObject&>(d).QueryInterface(velt::report::IReportChildren::iid(), &face), velt::com::S_OK);
  TTRKubaturyData k(&d);
  k.GetItem(1, &item);
  EXPECT_EQ(item, static_cast<velt::com::IUnknown*>(static_cast<TVeltObject*>(k.VystupHrany.get())));
  d.ProjectText = "Most";
  const TWritten w = Write(d);
  ASSERT_FALSE(w.lines.empty());
  EXPECT_EQ(w.lines[0], "Digitální model terénu (Most)");
}
