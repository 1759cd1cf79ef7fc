// The report blocks of a stage's surcharges and anchors.
#include "MemVystup.h"
#include "QL_Kotvy.h"
#include "QL_Base.h"
#include "QL_Pritizeni.h"
#include "QL_Zeminy.h"
#include "String_Common.h"
#include "WRStrRes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Echoes the id as text, so an expected cell such as "T404" names the id that was asked for and
// does not depend on a language.
std::string TestReportText(std::int32_t Id) { return "T" + std::to_string(Id); }

std::string RunsText(const std::vector<velt::report::Run>& runs) {
  std::string text;
  for (const auto& run : runs) text += run.text;
  return text;
}

// Reads just the first line of each cell and gives "" for a cell without lines. A row may hold
// fewer cells than the table has columns, so the result's length counts too. A missing row throws
// from at().
std::vector<std::string> RowTexts(const velt::report::Table& table, std::size_t row) {
  std::vector<std::string> texts;
  for (const auto& cell : table.rows.at(row).cells) texts.push_back(cell.lines.empty() ? "" : RunsText(cell.lines[0].runs));
  return texts;
}

using Cells = std::vector<std::string>;

// Reaches the writer through QueryInterface, as a COM client would, and returns its HRESULT
// unchecked, so that a test can also expect a failure.
template <class List>
velt::com::HRESULT WriteInto(List& list, velt::com::ComPtr<velt::report::IVeltMemVystup>& doc) {
  velt::com::IUnknown* unknown = static_cast<TVeltObject*>(&list);
  void* object = nullptr;
  EXPECT_EQ(unknown->QueryInterface(velt::report::IProvideVypis::iid(), &object), velt::com::S_OK);
  // The void pointer may be cast only to the interface whose iid was requested; no conversion
  // between base classes happens on the way from void*.
  return static_cast<velt::report::IProvideVypis*>(object)->Write(doc.Get());
}

// The result points at an interface of the list itself, so it can be used only while the list
// lives.
template <class List>
velt::report::IReportItem* ReportItemOf(List& list) {
  velt::com::IUnknown* unknown = static_cast<TVeltObject*>(&list);
  void* object = nullptr;
  EXPECT_EQ(unknown->QueryInterface(velt::report::IReportItem::iid(), &object), velt::com::S_OK);
  return static_cast<velt::report::IReportItem*>(object);
}

// Sets kind, name and first magnitude; the other fields keep their constructor values, and these
// reach the report as well, as in the 0.00 position of trapezoid B.
std::unique_ptr<TQLPritizeni> Surcharge(std::int32_t typ, const std::string& name, double q1) {
  auto p = std::make_unique<TQLPritizeni>();
  p->Typ = typ;
  p->Nazev = name;
  p->Velikost = q1;
  return p;
}

// The text lookup and both text bases are globals. Bases 400 and 500 keep the ids apart: T4xx
// belongs to surcharges, T5xx to anchors. TearDown removes the lookup but leaves the bases set.
class StageItemsReport : public ::testing::Test {
 protected:
  void SetUp() override {
    velt::SetReportTextLookup(TestReportText);
    PritizeniTextBase = 400;
    KotvyTextBase = 500;
  }
  void TearDown() override { velt::SetReportTextLookup(nullptr); }
};

}  // namespace

TEST_F(StageItemsReport, SurchargeTableOfTheRetainingPrograms) {
  TQLPritizeniList list;
  list.Druhy = 47230;
  // In UTF-8 the 20 characters that are kept take 24 bytes, since ř, í, ž and í need two each, so
  // a cut by bytes would give a shorter name.
  auto strip = Surcharge(TQLPritizeni::kPasove, "Přitížení velmi dlouhé jméno", 10);
  strip->PoradniceX = 2;
  strip->Delka = 3;
  strip->Hloubka = 1.5;
  list.Add(std::move(strip));
  list.Add(Surcharge(TQLPritizeni::kCeloplosne, "A", 5));
  // The first magnitude of 0 must print as 0.00: cells are blank because of the surcharge's kind,
  // not because a value is zero.
  auto trapezoid = Surcharge(TQLPritizeni::kLichobeznikove, "B", 0);
  trapezoid->VelikostVpravo = 8;
  trapezoid->Delka = 4;
  trapezoid->Hloubka = 2.25;
  list.Add(std::move(trapezoid));
  auto point = Surcharge(TQLPritizeni::kBodove, "C", 12.5);
  point->PoradniceX = 1;
  point->Delka = 0.5;
  point->Sirka = 0.25;
  // This depth is stored but must not be printed, because the surface flag set below blanks the
  // cell.
  point->Hloubka = 7;
  point->SetNaPovrchu(true);
  list.Add(std::move(point));

  auto doc = velt::report::CoVeltMemVystup::Create();
  ASSERT_EQ(WriteInto(list, doc), velt::com::S_OK);
  // The body is a reference into the document, so doc has to stay alive while blocks and tables
  // are read.
  const velt::report::Body& body = *velt::report::BodyOf(doc.Get());
  ASSERT_EQ(body.blocks.size(), 3u);  // heading, table, empty paragraph
  EXPECT_EQ(RunsText(std::get<velt::report::Line>(body.blocks[0]).runs), "T402");
  const auto& table = std::get<velt::report::Table>(body.blocks[1]);
  ASSERT_EQ(table.columns.size(), 8u);
  EXPECT_EQ(table.columns[1].sample, "1234567898012345678");
  EXPECT_EQ(table.columns[1].align, velt::report::AlignLeft);
  EXPECT_EQ(table.columns[2].align, velt::report::AlignRight);
  // Rows 0 and 1 are headings and the data start at row 2: four surcharges make six rows.
  EXPECT_EQ(table.header_rows, 2);
  ASSERT_EQ(table.rows.size(), 6u);
  EXPECT_EQ(RowTexts(table, 0), (Cells{"T404", "T405", "T406", "T407", "T408", "T409", "T410", "T403"}));
  // Without the quantity objects the length unit has no name.
  EXPECT_EQ(RowTexts(table, 1), (Cells{"", "", "T417", "T417", "[] ", "[] ", "[] ", "[] "}));
  EXPECT_EQ(table.rows[1].cells[2].lines[0].runs[0].style.colour, 0xFF0000u);
  // The name is cut to 20 characters, diacritics counted as one.
  EXPECT_EQ(RowTexts(table, 2), (Cells{"T412", "Přitížení velmi dlou", "10.00", "", " 2.00", " 3.00", "", " 1.50"}));
  EXPECT_EQ(table.rows[2].cells[0].lines[0].runs[0].style.colour, 0u);
  // A full-area surcharge ends its row after the first magnitude: three cells, not eight with
  // blank ones.
  EXPECT_EQ(RowTexts(table, 3), (Cells{"T411", "A", " 5.00"}));
  EXPECT_EQ(RowTexts(table, 4), (Cells{"T413", "B", " 0.00", " 8.00", " 0.00", " 4.00", "", " 2.25"}));
  // A concentrated load on the surface: no depth, whatever the row before showed.
  EXPECT_EQ(RowTexts(table, 5), (Cells{"T414", "C", "12.50", "", " 1.00", " 0.50", " 0.25", ""}));
}

TEST_F(StageItemsReport, SurchargeSlopeColumnAndLoadCases) {
  TQLPritizeniList list;
  list.Druhy = 254;
  auto strip = Surcharge(TQLPritizeni::kPasove, "S", 20);
  strip->Delka = 1;
  strip->Sklon = 15;
  list.Add(std::move(strip));
  auto doc = velt::report::CoVeltMemVystup::Create();
  ASSERT_EQ(WriteInto(list, doc), velt::com::S_OK);
  {
    // This scope keeps the first document's body and table apart from those of doc2 below.
    const velt::report::Body& body = *velt::report::BodyOf(doc.Get());
    const auto& table = std::get<velt::report::Table>(body.blocks.at(1));
    EXPECT_EQ(RowTexts(table, 0).back(), "T415");
    EXPECT_EQ(RowTexts(table, 1).back(), "T416");
    EXPECT_EQ(RowTexts(table, 2).back(), "15.00");
  }

  // The bridge abutment adds the table of its load cases; a new surcharge is in ZS2 and ZS3.
  list.Druhy = 65406;
  // Changes two of the three flags from their initial state. ZS2 is left alone, so the expected
  // row shows two set flags and one dash.
  list.GetPritizeni(1)->SetZS1(true);
  list.GetPritizeni(1)->SetZS3(false);
  auto doc2 = velt::report::CoVeltMemVystup::Create();
  ASSERT_EQ(WriteInto(list, doc2), velt::com::S_OK);
  const velt::report::Body& body = *velt::report::BodyOf(doc2.Get());
  ASSERT_EQ(body.blocks.size(), 5u);
  const auto& cases = std::get<velt::report::Table>(body.blocks[3]);
  ASSERT_EQ(cases.columns.size(), 5u);
  EXPECT_EQ(RowTexts(cases, 0), (Cells{"T404", "T405", "T418", "T419", "T420"}));
  EXPECT_EQ(RowTexts(cases, 1), (Cells{"T412", "S", "T421", "T421", "  - "}));
}

TEST_F(StageItemsReport, SurchargeReportEdges) {
  TQLPritizeniList list;
  list.Druhy = 47230;
  auto doc = velt::report::CoVeltMemVystup::Create();
  ASSERT_EQ(WriteInto(list, doc), velt::com::S_OK);  // empty list: nothing
  bool empty = false;
  doc->IsEmpty(&empty);
  EXPECT_TRUE(empty);

  list.Add(Surcharge(7, "X", 1));  // a kind outside 0..3
  EXPECT_NE(WriteInto(list, doc), velt::com::S_OK);

  velt::report::IReportItem* item = ReportItemOf(list);
  // COM's true is -1, not 1. The setter also takes another nonzero value, such as the 3 below, as
  // true.
  std::int16_t printed = 0;
  item->GetPrinted(&printed);
  EXPECT_EQ(printed, -1);
  item->SetPrinted(3);
  EXPECT_TRUE(list.Tisknout);
  item->SetPrinted(0);
  EXPECT_FALSE(list.Tisknout);
  std::string title;
  EXPECT_EQ(item->GetTitle(&title), velt::com::S_OK);
  EXPECT_EQ(title, "T401");
  // The title is looked up on each call, so the same item fails once the lookup is gone.
  velt::SetReportTextLookup(nullptr);
  EXPECT_NE(item->GetTitle(&title), velt::com::S_OK);  // no report language loaded
}

namespace {

// The lengths, angle, spacing and diameter all differ, so swapped columns would show. The modulus
// stays at its constructor value.
std::unique_ptr<TQLKotva> Anchor(double x, double z, double sila) {
  auto k = std::make_unique<TQLKotva>();
  k->Pocatek = {x, z};
  k->Delka = 12;
  k->Sklon = 17.5;
  k->VzdalMeziKotvami = 2.5;
  k->Sila = sila;
  k->Prumer = 32;
  return k;
}

}  // namespace

TEST_F(StageItemsReport, AnchorTableOfTheSlopePrograms) {
  TQLKotvaList list;
  list.Druhy = 246;
  list.Add(Anchor(-1.25, 3, 150));
  auto doc = velt::report::CoVeltMemVystup::Create();
  ASSERT_EQ(WriteInto(list, doc), velt::com::S_OK);
  const velt::report::Body& body = *velt::report::BodyOf(doc.Get());
  ASSERT_EQ(body.blocks.size(), 3u);
  EXPECT_EQ(RunsText(std::get<velt::report::Line>(body.blocks[0]).runs), "T503");
  const auto& table = std::get<velt::report::Table>(body.blocks[1]);
  ASSERT_EQ(table.columns.size(), 6u);
  for (const auto& c : table.columns) EXPECT_EQ(c.align, velt::report::AlignRight);
  ASSERT_EQ(table.rows.size(), 3u);
  // Both coordinates share the heading T507; the second header row tells them apart with T512 and
  // T513.
  EXPECT_EQ(RowTexts(table, 0), (Cells{"T507", "T507", "T508", "T509", "T510", "T511"}));
  EXPECT_EQ(RowTexts(table, 1), (Cells{"T512", "T513", "T514", "T515", "T516", "T517"}));
  // The trailing blanks are part of the cell text and differ by column: one after most numbers,
  // two after the spacing.
  EXPECT_EQ(RowTexts(table, 2), (Cells{"-1.25 ", "3.00 ", "12.00 ", "17.50 ", "2.50  ", "150.00 "}));
}

TEST_F(StageItemsReport, AnchorTableOfTheSheetingCheckShowsReTensioning) {
  TQLKotvaList list;
  list.Druhy = 1012;
  auto first = Anchor(0, 2, 100);
  auto copy = Anchor(0, 2, 140);
  // Prev is a plain pointer. Moving the unique_ptr into the list later hands over ownership but
  // not a new address, so the link still holds.
  copy->Prev = first.get();
  auto retensioned = Anchor(0, 4, 160);
  retensioned->Prev = first.get();
  retensioned->Dopnuti = true;
  list.Add(std::move(first));
  list.Add(std::move(copy));
  list.Add(std::move(retensioned));
  auto doc = velt::report::CoVeltMemVystup::Create();
  ASSERT_EQ(WriteInto(list, doc), velt::com::S_OK);
  const velt::report::Body& body = *velt::report::BodyOf(doc.Get());
  const auto& table = std::get<velt::report::Table>(body.blocks.at(1));
  ASSERT_EQ(table.columns.size(), 8u);
  ASSERT_EQ(table.rows.size(), 5u);
  EXPECT_EQ(RowTexts(table, 0), (Cells{"T518", "T508", "T509", "T510", "T520", "T521", "T522", "T523"}));
  EXPECT_EQ(RowTexts(table, 1), (Cells{"T519", "T514", "T515", "T516", "T524", "T525", "T526", "T527"}));
  const std::string modulus = "210000.00";  // a new anchor's modulus
  EXPECT_EQ(RowTexts(table, 2), (Cells{"2.00 ", "12.00 ", "17.50 ", "2.50 ", "32.00 ", modulus, "100.00", "T528  "}));
  // The copy's own force is 140, yet 100.00 is printed: without Dopnuti the force comes from the
  // anchor in Prev. The re-tensioned anchor below shows its own 160.
  EXPECT_EQ(RowTexts(table, 3), (Cells{"2.00 ", "12.00 ", "17.50 ", "2.50 ", "32.00 ", modulus, "100.00", "T529  "}));
  EXPECT_EQ(RowTexts(table, 4), (Cells{"4.00 ", "12.00 ", "17.50 ", "2.50 ", "32.00 ", modulus, "160.00", "T528  "}));
}

TEST_F(StageItemsReport, AnchorReportEdges) {
  TQLKotvaList list;
  list.Druhy = 116;
  auto doc = velt::report::CoVeltMemVystup::Create();
  ASSERT_EQ(WriteInto(list, doc), velt::com::S_OK);
  bool empty = false;
  doc->IsEmpty(&empty);
  EXPECT_TRUE(empty);

  list.Add(Anchor(0, 1.5, 80));
  // The same document serves again: the empty list wrote no blocks, so the table is still block 1.
  ASSERT_EQ(WriteInto(list, doc), velt::com::S_OK);
  {
    const auto& table = std::get<velt::report::Table>(velt::report::BodyOf(doc.Get())->blocks.at(1));
    ASSERT_EQ(table.columns.size(), 5u);
    EXPECT_EQ(RowTexts(table, 0), (Cells{"T518", "T508", "T509", "T510", "T511"}));
    EXPECT_EQ(RowTexts(table, 2), (Cells{"1.50 ", "12.00 ", "17.50 ", "2.50  ", "80.00 "}));
  }

  // An unsupported kind is an error even with an anchor in the list, unlike the empty list above,
  // which succeeds. The title below does not depend on the kind.
  list.Druhy = 254;  // a program kind without an anchor table
  auto doc2 = velt::report::CoVeltMemVystup::Create();
  EXPECT_NE(WriteInto(list, doc2), velt::com::S_OK);

  velt::report::IReportItem* item = ReportItemOf(list);
  std::string title;
  EXPECT_EQ(item->GetTitle(&title), velt::com::S_OK);
  EXPECT_EQ(title, "T501");
  // Starts at a nonzero value so that the 0 must come from the call.
  std::int32_t kind = 5;
  item->GetSubCount(&kind);
  EXPECT_EQ(kind, 0);
}

TEST(ReportTextUnits, EveryReportWritingUnitIsRegisteredWithItsBase) {
  // Holds the addresses of the base variables, not their values: each table entry must point at
  // the very global that its report reads.
  const std::vector<std::pair<std::string, std::int32_t*>> expected{
      {"OBI_QL_ZEMINY_PAS", &ZeminyTextBase},
      {"OBI_QL_PRITIZENI_PAS", &PritizeniTextBase},
      {"OBI_QL_KOTVY_PAS", &KotvyTextBase},
      {"OBI_QL_BASE_PAS", &QLBaseTextBase}};
  for (const auto& [name, base] : expected) {
    // Counting the matches instead of stopping at the first makes a unit registered twice fail as
    // well as a missing one.
    int found = 0;
    for (const auto& unit : velt::ModIndexTable())
      if (unit.name == name) {
        ++found;
        EXPECT_EQ(unit.base, base) << name;
      }
    EXPECT_EQ(found, 1) << name;
  }
}
