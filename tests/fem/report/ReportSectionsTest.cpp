// The finite-element report sections: what the tree offers, and the tables they write as the user
// reads them (Czech report texts, table rows rendered as cells joined by "|").

#include "Brenzo_Base.h"
#include "Brenzo_VystupyZapis.h"
#include "ModelTestSupport.h"
#include "QL_Zeminy.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using modeltest::TextReport;

// getline drops the line ends, and a final one adds no empty entry: "a\n" gives one line, "a\n\n"
// gives "a" and "". A last entry that is empty therefore means the report closed with a blank
// line.
std::vector<std::string> Lines(const std::string& Text) {
  std::vector<std::string> out;
  std::istringstream in(Text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// rfind with position 0 matches only at the start of the line. The prefix stays in the returned
// rows, so substr lengths in the tests count its characters too ("black: " is 7).
std::vector<std::string> RowsOf(const std::string& Text, const std::string& Prefix) {
  std::vector<std::string> out;
  for (const std::string& l : Lines(Text))
    if (l.rfind(Prefix, 0) == 0) out.push_back(l);
  return out;
}

// EXPECT is used because ASSERT cannot return from a function with a value. After a failed write
// the text collected so far is still returned, so tests that expect a failure call WriteVypis
// themselves.
std::string Written(TBrenzoVystup& Section) {
  TextReport doc;
  EXPECT_EQ(Section.WriteVypis(&doc, 0), velt::com::S_OK);
  return doc.Text;
}

// A branch answers a valid index that has nothing to show with S_OK and a null item. An index
// beyond its count is a failure instead, so call this only with indices below GetCount. The item
// comes with a reference, which is released here; only its presence matters.
bool Offered(velt::report::IReportChildren& Branch, std::int32_t Index) {
  velt::com::IUnknown* item = nullptr;
  EXPECT_EQ(Branch.GetItem(Index, &item), velt::com::S_OK);
  if (item) item->Release();
  return item != nullptr;
}

// Gives the indices of the offered items, not their number. If GetCount fails, n stays 0 and the
// result is empty.
std::vector<std::int32_t> OfferedItems(velt::report::IReportChildren& Branch) {
  std::int32_t n = 0;
  EXPECT_EQ(Branch.GetCount(&n), velt::com::S_OK);
  std::vector<std::int32_t> out;
  for (std::int32_t i = 0; i < n; ++i)
    if (Offered(Branch, i)) out.push_back(i);
  return out;
}

// The fixture holds one fresh document per test. As a member it is constructed before SetUp and
// destroyed after TearDown, so the report texts are installed when the document already exists.
class ReportSections : public ::testing::Test {
 protected:
  void SetUp() override {
    modeltest::InstallCzechTexts(
        {{&VystupyTextBase, &VystupyCzechTexts()}, {&BrenzoBaseTextBase, &BrenzoBaseCzechTexts()},
         {&PodepreniTextBase, &PodepreniCzechTexts()}});
    ProgramVariant = 1;
    velt::fem::InstallBrenzoReport();
  }
  // ProgramVariant and VozevLiningShape are globals that some tests change. They are put back
  // here, otherwise the next test would see another kind of document.
  void TearDown() override {
    modeltest::RemoveCzechTexts();
    ProgramVariant = 1;
    VozevLiningShape = nullptr;
  }
  TBrenzoFaze& Stage() { return *doc.GetFaze(1); }
  TBrenzoBase doc;
};

TEST_F(ReportSections, DocumentWithoutInterfacesOffersNoInterfaceItems) {
  ASSERT_EQ(doc.GetRozhrani()->GetCount(), 0);
  // Soils and the mesh settings are always there; nothing else is filled.
  EXPECT_EQ(OfferedItems(*doc.VystupTopo), (std::vector<std::int32_t>{0, 12}));
  EXPECT_FALSE(Offered(Stage(), 2));  // no activation either
  // A soil-assignment write asked for anyway gives its heading and the two header rows.
  const std::string text = Written(*doc.VystupPrirazeni);
  EXPECT_NE(text.find("Přiřazení zemin do rozhraní (od nejspodnější vrstvy nahoru):\n"), std::string::npos);
  // Both header rows are compared whole, padding included, so a change of column width shows up
  // here.
  EXPECT_EQ(RowsOf(text, "blue: "), (std::vector<std::string>{"blue: Vrstva|                 ",
                                                             "blue: číslo | Přiřazená zemina"}));
  EXPECT_TRUE(RowsOf(text, "black: ").empty());
}

// The list runs from the terrain down while the table runs from the bottom up: the last list item
// is printed as row 1 and the first as row 2. An interface without a soil prints "Nezadána".
TEST_F(ReportSections, SoilAssignmentRunsFromTheLowestInterfaceUp) {
  auto* soil = new TQLZemina();
  soil->Nazev = "Jíl";
  std::int32_t index = -1;
  doc.SetZemina(index, soil);
  TQLRozhrani2DList& list = *doc.GetRozhrani();
  list.Add(new TQLRozhrani2D(0, 20));
  list.Add(new TQLRozhrani2D(0, 20));
  // The lowest interface has the soil; the terrain, first in the list, has none.
  list.GetItem(list.GetLastIndex())->Zemina = soil;
  EXPECT_EQ(RowsOf(Written(*doc.VystupPrirazeni), "black: "),
            (std::vector<std::string>{"black: 1   | Jíl", "black: 2   | Nezadána"}));
  EXPECT_TRUE(Offered(*doc.VystupTopo, 2));
  EXPECT_TRUE(Offered(*doc.VystupTopo, 3));
}

// The three regions cover three states. The first keeps the state it was constructed with and
// prints ANO; kNeaktivni and kNezadano both print NE. The numbers follow the order in the list.
TEST_F(ReportSections, ActivationNumbersRegionsFromOne) {
  auto* soil = new TQLZemina();
  soil->Nazev = "Písek";
  std::int32_t index = -1;
  doc.SetZemina(index, soil);
  auto* active = new TBrenzo_Oblast();
  active->Zemina = soil;
  Stage().Oblasti->Add(active);
  auto* inactive = new TBrenzo_Oblast();
  inactive->Aktivni = TBrenzo_Oblast::kNeaktivni;
  Stage().Oblasti->Add(inactive);
  auto* unset = new TBrenzo_Oblast();
  unset->Aktivni = TBrenzo_Oblast::kNezadano;
  Stage().Oblasti->Add(unset);
  const std::string text = Written(*Stage().VystupAktivace);
  EXPECT_EQ(RowsOf(text, "black: "), (std::vector<std::string>{"black: 1  |     ANO|Písek", "black: 2  |      NE|Nezadána",
                                                              "black: 3  |      NE|Nezadána"}));
  EXPECT_EQ(RowsOf(text, "blue: ")[1], "blue: číslo |    výpočet|");
}

TEST_F(ReportSections, MeshSettingsOfAMeshNotGenerated) {
  doc.SitData->MeshValid = false;
  doc.SitData->Smoothing = true;
  doc.SitData->QuadraticElements = false;
  // Sorting may change only the status line, so the other lines are checked against the same text
  // in both passes.
  for (bool sorted : {false, true}) {
    doc.SitData->Sorted = sorted;
    const std::vector<std::string> lines = Lines(Written(*doc.VystupNastaveniSite));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Nastavení generace sítě:");
    // Only the start of this line is compared; what follows the number is left open.
    EXPECT_EQ(lines[1].rfind("Délka strany prvků   = 2", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2], "Vyhlazovat síť       : ANO");
    EXPECT_EQ(lines[3], "Typ prvku pro výpočet: tříuzlový trojúhelník");
    EXPECT_EQ(lines[4], sorted ? "(Status sítě: nevygenerováno + setříděno)" : "(Status sítě: nevygenerováno + nesetříděno)");
    EXPECT_EQ(lines[5], "");
  }
  // With a valid mesh the section adds its statistics. The node count 3 comes from the three
  // MeshNodes and the element count from PlaneCount, which is set separately.
  doc.SitData->MeshValid = true;
  doc.SitData->MeshNodes = {{0, 0}, {1, 0}, {0, 1}};
  doc.SitData->PlaneCount = 1;
  const std::string text = Written(*doc.VystupNastaveniSite);
  EXPECT_NE(text.find("Informace o síti\nPočet uzlů               = 3\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Počet plošných prvků     = 1\n"), std::string::npos);
}

// The count depends on both globals: variant 2 with a callback answering true gives 5 items, with
// false the ordinary 13 (indices 0 to 12, as in the test without interfaces). Variant 3 makes
// GetCount fail.
TEST_F(ReportSections, LiningShapeDocumentOffersFiveTopologyItems) {
  ProgramVariant = 2;
  VozevLiningShape = [](const TBrenzoBase&) { return true; };
  doc.VolneUzly->Add(new TBrenzo_VolnyUzel(TXYPt{1, 1}));
  std::int32_t n = 0;
  ASSERT_EQ(doc.VystupTopo->GetCount(&n), velt::com::S_OK);
  EXPECT_EQ(n, 5);
  // Item 0 is the free points: the soil list of an ordinary document is never offered.
  EXPECT_EQ(OfferedItems(*doc.VystupTopo), (std::vector<std::int32_t>{0}));
  velt::com::IUnknown* item = nullptr;
  // Index 5 is the first one past the five items, so this must be a failure and not S_OK with a
  // null item.
  EXPECT_NE(doc.VystupTopo->GetItem(5, &item), velt::com::S_OK);
  // The callback is asked again at the next GetCount, so the same document changes its count
  // without being rebuilt.
  VozevLiningShape = [](const TBrenzoBase&) { return false; };
  ASSERT_EQ(doc.VystupTopo->GetCount(&n), velt::com::S_OK);
  EXPECT_EQ(n, 13);
  ProgramVariant = 3;
  EXPECT_NE(doc.VystupTopo->GetCount(&n), velt::com::S_OK);
}

TEST_F(ReportSections, TickedSettingsSectionSurvivesTheStream) {
  EXPECT_FALSE(Stage().VystupNastaveni->Tisknout);
  EXPECT_TRUE(doc.VystupTopo->Tisknout);
  // -1 is the COM form of true. Only this one section is ticked, which lets the last check show
  // that the flag does not spill over to the stability settings.
  ASSERT_EQ(Stage().VystupNastaveni->SetPrinted(-1), velt::com::S_OK);
  TMemoryStream s;
  WriteObject(s, &doc, 0);
  // Writing leaves the position at the end of the stream; without going back to 0 there would be
  // nothing to read.
  s.SetPosition(0);
  std::unique_ptr<TBrenzoBase> read = velt::ReadObjectAs<TBrenzoBase>(s, 0);
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->GetFaze(1)->VystupNastaveni->Tisknout);
  EXPECT_FALSE(read->GetFaze(1)->VystupNastaveniStab->Tisknout);
}

TEST_F(ReportSections, StageNeverComputedOffersOnlyItsSettings) {
  ASSERT_FALSE(Stage().Vysledky->IsComputed());
  EXPECT_EQ(OfferedItems(*Stage().VystupVypocet), (std::vector<std::int32_t>{0}));
  EXPECT_EQ(OfferedItems(*Stage().VystupStab), (std::vector<std::int32_t>{0}));
  const std::vector<std::string> lines = Lines(Written(*Stage().VystupVypocet));
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Výsledky výpočtu napjatosti");
  EXPECT_EQ(lines[1], "Výpočet proveden podle standardního nastavení.");
  EXPECT_EQ(lines.back(), "");
  velt::com::IUnknown* item = nullptr;
  // Index 9 lies outside the branch and fails, unlike the results not yet computed, which
  // OfferedItems sees as S_OK with a null item.
  EXPECT_NE(Stage().VystupVypocet->GetItem(9, &item), velt::com::S_OK);
}

// A beam of two elements along 0..2 m with the moments and shear forces at its nodes.
TBrenzo_DediraPrvek* TwoElementBeam(TBrenzoBase& Doc, TBrenzoFaze& F) {
  // Assigns the whole node list, so a second call in one test leaves the same three nodes and both
  // beams share them.
  Doc.SitData->MeshNodes = {{0, 0}, {1, 0}, {2, 0}};
  auto* beam = new TBrenzo_DediraPrvek(&Doc);
  beam->Aktivni = true;
  beam->Vysledky[0] = NewDataVector(sizeof(TBrenzoVysledekPrvku));
  TBrenzoVysledekPrvku a{}, b{};
  // Slot 0 holds the moment and slot 2 the shear force. The end of the first element equals the
  // start of the second (moment 5, shear -2), so one row can stand for the shared node. Node
  // indices count from 0.
  a.UzelZac = 0, a.UzelKon = 1, a.Zacatek[0] = 10, a.Konec[0] = 5, a.Zacatek[2] = -3, a.Konec[2] = -2;
  b.UzelZac = 1, b.UzelKon = 2, b.Zacatek[0] = 5, b.Konec[0] = 0, b.Zacatek[2] = -2, b.Konec[2] = -1;
  beam->Vysledky[0]->Add(&a);
  beam->Vysledky[0]->Add(&b);
  F.DediraySit->Add(beam);
  return beam;
}

TEST_F(ReportSections, BeamOfTwoElementsGivesThreeRows) {
  TwoElementBeam(doc, Stage());
  const std::string text = Written(*Stage().VystupDediray);
  const std::vector<std::string> rows = RowsOf(text, "black: ");
  ASSERT_EQ(rows.size(), 3u) << text;
  // Node number, x, moment, shear: the last row is the end of the last element.
  EXPECT_EQ(rows[0].substr(0, 12), "black: 1 |1 ");
  // Row 3, node index 2 printed as 3, and x = 2 m.
  EXPECT_NE(rows[2].find("3 |3 |2"), std::string::npos) << rows[2];
  EXPECT_NE(text.find("Nosník číslo: 1\n"), std::string::npos);
  // No contact asked for: no contacts-on-beams block.
  EXPECT_EQ(text.find("Výsledky výpočtu kontaktů na nosnících"), std::string::npos);
}

TEST_F(ReportSections, BeamWhoseContactsFailTheCheckIsLeftOut) {
  TBrenzo_DediraPrvek* failing = TwoElementBeam(doc, Stage());
  failing->KontaktVlevo = failing->KontaktVpravo = true;
  failing->KorigTopo = true;
  // A mesh line between no regions: the contact check fails on both sides.
  doc.SitData->Lines->Add(new velt::fem::TQMKLinie(doc.SitData.get()));
  // Index 0 is the mesh line just added. The beam in the other half of the test uses -1, which
  // stands for no line.
  failing->IndLinie = 0;
  std::string text = Written(*Stage().VystupDediray);
  EXPECT_EQ(text.find("Výsledky výpočtu kontaktů na nosnících"), std::string::npos) << text;

  // A second beam whose left contact passes (it lies on no mesh line) is listed alone.
  TBrenzo_DediraPrvek* passing = TwoElementBeam(doc, Stage());
  passing->KontaktVlevo = true;
  passing->KorigTopo = true;
  passing->IndLinie = -1;
  text = Written(*Stage().VystupDediray);
  const std::size_t block = text.find("Výsledky výpočtu kontaktů na nosnících");
  ASSERT_NE(block, std::string::npos) << text;
  // The search starts at the contacts heading because beam 1 is still listed in the forces table
  // above it. The passing beam keeps its number 2 although it is the only one in the block.
  EXPECT_EQ(text.find("Nosník číslo: 1\n", block), std::string::npos);
  EXPECT_NE(text.find("Nosník číslo: 2\n", block), std::string::npos);
}

// Anchors and struts share one list but are numbered separately: the anchors at positions 0 and 2
// become rows 1 and 2, and so do the struts at 1 and 3. State 0 means excluded.
TEST_F(ReportSections, ExcludedAnchorsAndStrutsAreNumberedByKind) {
  auto add = [&](std::int32_t Druh, std::int32_t Stav) {
    auto* k = new TBrenzoKotva();
    k->Druh = Druh;
    k->Stav0 = Stav;
    Stage().Kotvy->Add(k);
  };
  add(TBrenzoKotva::kKotva, 0);
  add(TBrenzoKotva::kRozpera, 0);
  add(TBrenzoKotva::kKotva, 0);
  add(TBrenzoKotva::kRozpera, 0);
  const std::vector<std::string> anchors = RowsOf(Written(*Stage().VystupKotvy), "black: ");
  ASSERT_EQ(anchors.size(), 2u);
  EXPECT_NE(anchors[1].find("black: 2 |"), std::string::npos);
  EXPECT_NE(anchors[1].find("|----|kotva vyřazena"), std::string::npos) << anchors[1];
  EXPECT_EQ(RowsOf(Written(*Stage().VystupKotvy1), "black: "),
            (std::vector<std::string>{"black: 1 |----  |rozpěra vyřazena", "black: 2 |----  |rozpěra vyřazena"}));
  // A state neither excluded nor computed is an internal error, answered as a failure.
  Stage().Kotvy->GetItem(Stage().Kotvy->GetBaseIndex())->Stav0 = -1;
  TextReport out;
  EXPECT_NE(Stage().VystupKotvy->WriteVypis(&out, 0), velt::com::S_OK);
}

TEST_F(ReportSections, InactiveSupportsShowNoReactions) {
  auto* on = new TBrenzoPodepreni(&doc);
  on->Aktivni = true;
  on->Uzel = 4;
  on->ReakceX = 12.5;
  on->ReakceZ = -3;
  auto* off = new TBrenzoPodepreni(&doc);
  off->Aktivni = false;
  off->Uzel = 6;
  // A reaction is stored on the inactive support too. Its row must still end in blank cells, so
  // the 99 may not appear.
  off->ReakceX = 99;
  Stage().Podepreni->Add(on);
  Stage().Podepreni->Add(off);
  const std::vector<std::string> rows = RowsOf(Written(*Stage().VystupReakce), "black: ");
  ASSERT_EQ(rows.size(), 2u);
  // Node index 4 is printed as 5. The cut at 22 bytes ends after the plain letters "pevn", so it
  // cannot split a multi-byte Czech character.
  EXPECT_EQ(rows[0].substr(0, 22), "black: 1 |5 |ANO |pevn") << rows[0];
  EXPECT_NE(rows[0].find("|12.5"), std::string::npos) << rows[0];
  EXPECT_EQ(rows[1].substr(0, 22), "black: 2 |7 |NE  |pevn") << rows[1];
  EXPECT_EQ(rows[1].substr(rows[1].size() - 4), "| | ") << rows[1];
}

// A monitor list filled by the test. Its value texts name the quantity asked for, so a cell shows
// which column it came from.
class Monitors : public IVozevMonitorList {
 public:
  std::vector<Monitor> Items;
  std::vector<std::int32_t> Shown;
  std::int32_t Count() const override { return static_cast<std::int32_t>(Items.size()); }
  Monitor Item(std::int32_t I) const override { return Items[static_cast<std::size_t>(I)]; }
  std::int32_t CountActiveOfKind(std::int32_t Kind) const override {
    std::int32_t n = 0;
    for (const Monitor& m : Items) n += m.Kind == Kind && m.Active;
    return n;
  }
  // Counts the monitors of the kind up to and including Index, which gives numbers from 1. With
  // kinds 0, 1, 0 the item at index 2 is number 2 of kind 0.
  std::int32_t NumberInKind(std::int32_t Kind, std::int32_t Index) const override {
    std::int32_t n = 0;
    for (std::int32_t i = 0; i <= Index; ++i) n += Items[static_cast<std::size_t>(i)].Kind == Kind;
    return n;
  }
  std::string ValueText(std::int32_t, std::int32_t Q, bool) const override { return "v" + std::to_string(Q); }
  std::string Delta1Text(std::int32_t) const override { return "d1"; }
  std::string Delta2Text(std::int32_t) const override { return "d2"; }
  std::vector<std::int32_t> ShownQuantities() const override { return Shown; }
};

// A point table holds four quantities, so seven make tables of 4 and 3. Two point monitors in two
// tables give rows 0 to 3, and the line monitor adds row 4.
TEST_F(ReportSections, SevenMonitorQuantitiesMakeTwoTables) {
  Monitors list;
  list.Items = {{0, "Strop ostění", 1, 2, 0, 0, true}, {1, "Konvergence", 0, 0, 4, 0, true}, {0, "Dno", 3, 4, 0, 0, false}};
  list.Shown = {0, 1, 2, 3, 6, 7, 8};
  TVozevVystupMonitoryFaze section(&Stage());
  // The section only points to the list. The list is declared first and so outlives the section.
  section.Monitory = &list;
  const std::string text = Written(section);
  EXPECT_EQ(RowsOf(text, "columns: ").size(), 3u);  // two point tables and the line table
  const std::vector<std::string> rows = RowsOf(text, "black: ");
  ASSERT_EQ(rows.size(), 5u) << text;
  EXPECT_NE(rows[0].find("|v0|v1|v2|v3"), std::string::npos) << rows[0];
  // The closing "|" is the empty fourth cell of the second table, which has only three quantities
  // left.
  EXPECT_EQ(rows[2].substr(rows[2].size() - 10), "|v6|v7|v8|") << rows[2];
  // The inactive point monitor keeps its row, numbered 2 within its kind, without values.
  EXPECT_EQ(rows[1].substr(0, 27), "black: 2 |NE|Dno|3.00 |4.00") << rows[1];
  EXPECT_EQ(rows[1].substr(rows[1].size() - 4), "||||") << rows[1];
  EXPECT_NE(rows[4].find("black: 1 |ANO|Konvergence|"), std::string::npos);
  EXPECT_EQ(rows[4].substr(rows[4].size() - 6), "|d1|d2");
  // The line monitors' changes of length stand under the unit they are given in.
  const std::vector<std::string> headers = RowsOf(text, "blue: ");
  ASSERT_FALSE(headers.empty());
  EXPECT_EQ(headers.back().substr(headers.back().size() - 10), "|[mm]|[mm]") << headers.back();
  EXPECT_NE(text.find("Legenda:\nDelta1 - deformace od počátku zadání monitoru\n"), std::string::npos);
}

// A report document whose calls fail from the n-th table row on.
class FailingReport : public TextReport {
 public:
  int RowsLeft = 1;
  // With RowsLeft at 1 the first row begins normally and the second call fails. The counter keeps
  // falling, so later calls fail as well.
  HRESULT BeginRow() override { return RowsLeft-- > 0 ? TextReport::BeginRow() : velt::com::E_FAIL; }
};

TEST_F(ReportSections, FailingCallEndsTheWriteAndKeepsWhatWasWritten) {
  FailingReport out;
  // The code must be the very E_FAIL of the document, passed on unchanged. Heading and first
  // header row stay in the text; the second header row and the end of the table are never reached.
  EXPECT_EQ(Stage().VystupAktivace->WriteVypis(&out, 0), velt::com::E_FAIL);
  EXPECT_NE(out.Text.find("Aktivace rozhraní pro výpočet:"), std::string::npos);
  EXPECT_EQ(RowsOf(out.Text, "blue: ").size(), 1u);
  EXPECT_EQ(out.Text.find("[end of table]"), std::string::npos);
}

TEST_F(ReportSections, CaptionsOfTheResultSections) {
  const std::vector<std::pair<TBrenzoVystup*, std::string>> cases{
      {Stage().VystupVysledky.get(), "Výsledky"},  {Stage().VystupVypocet.get(), "Výpočet"},
      {Stage().VystupStab.get(), "Daridovuv"},     {Stage().VystupMasiv.get(), "Výsledky masív"},
      {Stage().VystupDediray.get(), "Nosníky"},    {Stage().VystupKontakty.get(), "Kontakty"},
      {Stage().VystupReakce.get(), "Reakce"},      {Stage().VystupKotvyStab2.get(), "Geovýztuhy"}};
  for (const auto& [section, caption] : cases) {
    std::string title;
    EXPECT_EQ(section->GetTitle(&title), velt::com::S_OK);
    EXPECT_EQ(title, caption);
  }
  // Type 3 has no caption, so GetTitle answers with a failure.
  Stage().VystupKotvy->Typ = 3;
  std::string title;
  EXPECT_NE(Stage().VystupKotvy->GetTitle(&title), velt::com::S_OK);
}

}  // namespace
