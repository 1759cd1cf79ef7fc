// The soil block of the report, read in its plain-text rendering: one small list per parameter
// set, in the Czech report texts and the program's quantity formats.
#include "QL_Zeminy.h"

#include "MemVystup.h"
#include "QL_Units.h"
#include "String_Common.h"

#include "../../support/CzechReportTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <vector>
#include <string>

namespace {

namespace sets = velt::zemina_sets;

// Gives each test its own list together with the units and Czech texts that the report needs. A
// test fills the list through Add, renders it with Text and compares lines of words, so column
// widths play no part.
class SoilReport : public ::testing::Test {
 protected:
  void SetUp() override {
    velt::QLUnitsInit();
    reporttest::InstallCzechTexts(
        {{&ZeminyTextBase, &ZeminyCzechTexts()}, {&StringCommonTextBase, &StringCommonCzechTexts()}});
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp.
    reporttest::RemoveCzechTexts();
    velt::QLUnitsExit();
  }

  TQLZemina& Add(const std::string& Name) {
    auto soil = std::make_unique<TQLZemina>();
    soil->Nazev = Name;
    // The reference is taken before the move, which leaves soil empty. The record itself stays
    // where it is, now owned by the list, so a test can go on setting fields through the reference
    // after adding further soils, until the list is cleared.
    TQLZemina& z = *soil;
    list.Add(std::move(soil));
    return z;
  }

  // The block as the user reads it; Status gets the interface's answer.
  std::string Text(velt::com::HRESULT* Status = nullptr) {
    auto doc = velt::report::CoVeltMemVystup::Create();
    velt::com::IUnknown* unknown = static_cast<TVeltObject*>(&list);
    void* object = nullptr;
    EXPECT_EQ(unknown->QueryInterface(velt::report::IProvideVypis::iid(), &object), velt::com::S_OK);
    // The text is fetched whatever the status, so a test can see what a failing Write had already
    // put into the document.
    const velt::com::HRESULT hr = static_cast<velt::report::IProvideVypis*>(object)->Write(doc.Get());
    if (Status) *Status = hr;
    std::string text;
    doc->GetText(&text);
    return text;
  }

  TQLZeminaList list;
};

using Line = std::vector<std::string>;

// The rendering's lines split at blanks; the rules under the caption rows are left out.
std::vector<Line> Lines(const std::string& Text) {
  std::vector<Line> lines;
  std::istringstream in(Text);
  std::string line;
  while (std::getline(in, line)) {
    // Splitting at blanks turns a caption of two words into two tokens and makes an empty cell
    // vanish: a row can have fewer tokens than its captions.
    std::istringstream words(line);
    Line tokens;
    for (std::string w; words >> w;) tokens.push_back(w);
    // Blank lines go as well. Only the first token is tested, so a row that starts with a soil
    // name stays even if its other cells are "-".
    if (!tokens.empty() && tokens[0].find_first_not_of('-') != std::string::npos) lines.push_back(tokens);
  }
  return lines;
}

// Where Expected stands among the lines, -1 when it does not.
int Find(const std::vector<Line>& Lines, const Line& Expected) {
  // The whole line must match, and the first match wins: a line that occurs in two tables is found
  // in the upper one.
  for (std::size_t i = 0; i < Lines.size(); ++i)
    if (Lines[i] == Expected) return static_cast<int>(i);
  return -1;
}

std::string Show(const std::vector<Line>& Lines) {
  std::string s;
  for (const Line& l : Lines) {
    // The bars make token boundaries visible in a failure message, where "delta,a" and "delta a"
    // would otherwise look alike.
    for (const std::string& w : l) s += w + " | ";
    s += "\n";
  }
  return s;
}

// Its presence tells whether the uplift table was written at all.
const Line kUpliftHeading{"Parametry", "zemin", "pro", "výpočet", "vztlaku"};

// One parameter set and what its report must show. Expected names selected lines, not the whole
// block, so other lines may stand between them; Uplift is checked both ways, as present or as
// absent.
struct LayoutCase {
  const char* Name;
  ZeminaParamSet Set;
  std::vector<Line> Expected;  // in this order
  bool Uplift;
};

// Every layout with one soil A: φ 28, c 4, γ 19, γsat 21, δ 10, δ,a 15 (default), δ,p 0, Edef 25,
// Eoed 30, ν 0.3, m 0.2, nakypření 1.25; cohesive; grain class 3, pH class 2.
TEST_F(SoilReport, EveryLayoutShowsItsColumns) {
  // Eoed is 30 but its column expects "-", because the soil is left with Edef as the entered
  // modulus. The soil nailing table heads a column "delta,a" and expects 10.00 there, the value of
  // delta, while the sheeting tables expect 15.00, the value of delta_a.
  const std::vector<LayoutCase> cases = {
      {"reinforced slope", sets::ReinforcedSlope(),
       {{"Název", "fi", "c", "gama", "gama,sat"}, {"[st.]", "[kPa]", "[kN/m3]", "[kN/m3]"},
        {"A", "28.00", "4.00", "19.00", "21.00"}, {"Název", "Velikost", "Chemizmus"}, {"zrn", "prostř."},
        {"A", "2-20(o)", "zásadité"}},
       false},
      {"micropile", sets::Micropile(),
       {{"Název", "fi", "c", "gama"}, {"[st.]", "[kPa]", "[kN/m3]"}, {"A", "28.00", "4.00", "19.00"}}, true},
      {"wall", sets::GravityWall(),
       {{"Název", "fi", "c", "delta", "gama"}, {"A", "28.00", "4.00", "10.00", "19.00"}}, true},
      {"pile", sets::Pile(),
       {{"Název", "fi", "c", "gama", "Edef", "Eoed", "ny"}, {"[st.]", "[kPa]", "[kN/m3]", "[MPa]", "[MPa]", "[-]"},
        {"A", "28.00", "4.00", "19.00", "25.00", "-", "0.30"}},
       true},
      {"settlement", sets::Settlement(),
       {{"Název", "gama", "m", "Edef", "Eoed", "ny"}, {"A", "19.00", "0.20", "25.00", "-", "0.30"}}, true},
      {"sheeting check", sets::SheetingCheck(),
       {{"Název", "fi", "c", "gama", "delta,a", "delta,p"}, {"A", "28.00", "4.00", "19.00", "15.00", "0.00"},
        {"Název", "Edef", "ny", "m", "soudrž."}, {"[MPa]", "[-]", "[-]", "zemina"},
        {"A", "25.00", "0.30", "0.20", "ano"}},
       true},
      {"earth pressure", sets::EarthPressure(),
       {{"Název", "fi", "c", "delta", "gama", "ny"}, {"A", "28.00", "4.00", "10.00", "19.00", "0.30"}}, true},
      {"sheeting design", sets::SheetingDesign(),
       {{"Název", "fi", "c", "gama", "delta,a", "delta,p"}, {"A", "28.00", "4.00", "19.00", "15.00", "0.00"}},
       true},
      {"soil nailing", sets::SoilNailing(),
       {{"Název", "fi", "c", "gama", "delta,a", "ny"}, {"A", "28.00", "4.00", "19.00", "10.00", "0.30"}}, true},
      {"slope stability", sets::SlopeStability(),
       {{"Název", "fi", "c", "gama", "gama,sat"}, {"A", "28.00", "4.00", "19.00", "21.00"}}, false},
      {"terrain", sets::Terrain(),
       {{"Název", "Souč.", "fi", "c", "gama", "m"}, {"nakyp.", "[st.]", "[kPa]", "[kN/m3]", "[-]"},
        {"A", "1.25", "28.00", "4.00", "19.00", "0.20"}, {"Název", "Edef", "Eoed", "ny"},
        {"A", "25.00", "-", "0.30"}},
       true},
      {"excavation settlement", sets::ExcavationSettlement(),
       {{"Název", "fi", "gama"}, {"[st.]", "[kN/m3]"}, {"A", "28.00", "19.00"}}, false},
      {"soil types", sets::SoilTypes(),
       {{"Název", "Typ", "zeminy", "Typ", "OCR", "Typ", "zrn"}, {"A", "písek,", "štěrk", "2", "<", "OCR", "<", "4",
                                                                   "štěrk", "menší", "než", "2mm"}},
       false},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // One list serves all cases, so the soil of the previous case has to go before the next is
    // added.
    list.Clear();
    list.ParamSet = c.Set;
    TQLZemina& a = Add("A");
    a.fi = 28, a.c = 4, a.gama = 19, a.gama_sat = 21, a.delta = 10, a.Eoed = 30;
    // A cohesive soil is needed for "ano" in the sheeting check and for the 0.30 under ny in the
    // earth pressure table, which shows "-" for a cohesionless one.
    a.SetNesoudrzna(false);
    // Both are indexes counted from 0 into lists of texts: 3 prints as "2-20(o)" and 2 as
    // "zásadité".
    a.VelikostZrn_d50 = 3, a.ChemizmusProstredi = 2;
    // Printed as "písek, štěrk", "2 < OCR < 4" and "štěrk menší než 2mm", which the splitting
    // turns into eleven tokens after the name.
    a.TypZeminy = 0, a.TypOCR = 1, a.TypZrn = 2;
    // Starts as a failure, so the S_OK expected below can only come from Write.
    velt::com::HRESULT status = velt::com::E_FAIL;
    const std::vector<Line> lines = Lines(Text(&status));
    EXPECT_EQ(status, velt::com::S_OK);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], (Line{"Parametry", "zemin"}));
    int at = 0;
    for (const Line& expected : c.Expected) {
      const int found = Find(lines, expected);
      // A missing line gives -1 and fails, since at is never below 0. The maximum below keeps the
      // last good position after a miss, so the remaining lines are still checked for order.
      EXPECT_GE(found, at) << Show({expected}) << "in\n" << Show(lines);
      at = std::max(at, found);
    }
    EXPECT_EQ(Find(lines, kUpliftHeading) >= 0, c.Uplift) << Show(lines);
  }
}

TEST_F(SoilReport, SpreadFootingShowsRocksAndTheEnteredModulus) {
  list.ParamSet = sets::SpreadFooting();
  TQLZemina& rock = Add("Skála");
  rock.SetHornina(true);
  rock.sigma_c = 12;
  TQLZemina& soil = Add("Písek");
  soil.SetZadavatEoed(true);
  soil.Eoed = 30;
  const std::vector<Line> lines = Lines(Text());
  // A rock has no friction or cohesion to show, hence the two dashes; the soil below fills the
  // same columns with 30.00 and 5.00.
  EXPECT_GE(Find(lines, {"Skála", "-", "-", "0.20", "20.00"}), 0) << Show(lines);
  EXPECT_GE(Find(lines, {"Písek", "30.00", "5.00", "0.20", "20.00"}), 0);
  EXPECT_GE(Find(lines, {"Název", "Edef", "Eoed", "ny", "Sigma,c"}), 0);
  EXPECT_GE(Find(lines, {"Skála", "25.00", "-", "0.30", "12.00"}), 0);
  // With Eoed entered, the dash moves to the Edef column, and the compressive strength is a dash
  // because this soil is not a rock.
  EXPECT_GE(Find(lines, {"Písek", "-", "30.00", "0.30", "-"}), 0);
}

TEST_F(SoilReport, EarthPressureHidesPoissonOfCohesionlessSoils) {
  list.ParamSet = sets::EarthPressure();
  Add("Štěrk");  // cohesionless by default
  const std::vector<Line> lines = Lines(Text());
  // The last cell is ny: the record still holds a value, but the table prints "-" in its place.
  EXPECT_GE(Find(lines, {"Štěrk", "30.00", "5.00", "0.00", "20.00", "-"}), 0) << Show(lines);
}

TEST_F(SoilReport, FoliationTableHoldsOnlyFoliatedSoils) {
  list.ParamSet = sets::SlopeStability();
  Add("Bez");
  std::vector<Line> lines = Lines(Text());
  EXPECT_EQ(Find(lines, {"Parametry", "zemin", "pro", "foliaci"}), -1);

  TQLZemina& f = Add("Břidlice");
  f.SetFoliace(true);
  f.PocatSklonProFoliaci = 10, f.KoncSklonProFoliaci = 20, f.UhelVnitrTreniProFoliaci = 25;
  f.SoudrznostProFoliaci = 3;
  lines = Lines(Text());
  const int heading = Find(lines, {"Parametry", "zemin", "pro", "foliaci"});
  // Must stop the test here, because the heading's position is used as an index below.
  ASSERT_GE(heading, 0) << Show(lines);
  EXPECT_EQ(lines[heading + 1], (Line{"Název", "alfa,poč", "alfa,kon", "fi", "c"}));
  // Two lines after the captions, as the units line lies between them.
  EXPECT_EQ(lines[heading + 3], (Line{"Břidlice", "10.00", "20.00", "25.00", "3.00"}));
  EXPECT_EQ(heading + 4, static_cast<int>(lines.size()));  // "Bez" is not in it
}

// γsu = max(γsat − 10, 0.001) with uplift 10 kN/m³, else (1 − n)(γs − 10); the report shows it in
// the unit-weight format and leaves the soil's stored value alone.
TEST_F(SoilReport, UpliftTableComputesSubmergedWeightWithoutStoringIt) {
  list.ParamSet = sets::RigidBodies();
  // 9.5 − 10 gives −0.5, which the lower limit lifts to 0.001, and two decimals print that as
  // 0.00. The stored 7 differs from it, so a report that printed or overwrote the stored value
  // would show.
  TQLZemina& light = Add("Lehká");
  light.gama_sat = 9.5;
  light.gama_su = 7;
  TQLZemina& porous = Add("Pórovitá");
  // Switches to the porosity formula: (1 − 0.4) · (26 − 10) = 9.60. Each soil shows "-" for the
  // inputs its own formula does not use.
  porous.SetVztlak10(false);
  porous.Porovitost = 0.4;
  porous.gama_sk = 26;
  const std::vector<Line> lines = Lines(Text());
  EXPECT_EQ(lines[0], (Line{"Parametry", "tuhých", "těles"}));
  const int heading = Find(lines, kUpliftHeading);
  ASSERT_GE(heading, 0) << Show(lines);
  EXPECT_GT(heading, Find(lines, {"Název", "gama"}));
  EXPECT_EQ(lines[heading + 1], (Line{"Název", "gama,sat", "pórovitost", "gama,sk", "gama,su"}));
  EXPECT_EQ(lines[heading + 2], (Line{"[kN/m3]", "[0-1]", "[kN/m3]", "[kN/m3]"}));
  EXPECT_EQ(lines[heading + 3], (Line{"Lehká", "9.50", "-", "-", "0.00"}));  // not −0.50
  EXPECT_EQ(lines[heading + 4], (Line{"Pórovitá", "-", "0.400", "26.00", "9.60"}));
  EXPECT_EQ(light.gama_su, 7);
  EXPECT_EQ(porous.gama_su, 0);
}

TEST_F(SoilReport, EmptyListsAndUnknownSets) {
  list.ParamSet = sets::Pile();
  // An empty list still gets its title, followed by one sentence in place of the tables.
  EXPECT_EQ(Lines(Text()), (std::vector<Line>{{"Parametry", "zemin"},
                                              {"Prozatím", "nebyla", "zadána", "žádná", "zemina."}}));
  list.ParamSet = sets::RigidBodies();
  EXPECT_EQ(Lines(Text())[0], (Line{"Parametry", "tuhých", "těles"}));

  list.ParamSet = ZeminaParamSet{};  // the rock-slope program has no soil tables
  Add("A");
  velt::com::HRESULT status = velt::com::S_OK;
  const std::vector<Line> lines = Lines(Text(&status));
  EXPECT_NE(status, velt::com::S_OK);
  // The title is written before the set is found to have no tables, so it remains in the document
  // beside the failing status.
  EXPECT_EQ(lines, (std::vector<Line>{{"Parametry", "zemin"}}));

  list.ParamSet = sets::ReinforcedSlope();
  // The grain classes run from 0 to 6, so 7 has no text. The table is begun and its captions are
  // there, yet Write reports the failure.
  list.GetZemina(1)->VelikostZrn_d50 = 7;
  EXPECT_NE(Text(&status).find("Velikost"), std::string::npos);
  EXPECT_NE(status, velt::com::S_OK);
}

TEST_F(SoilReport, FiniteElementGroupsFollowTheMaterialModels) {
  list.ParamSet = sets::FiniteElements();
  TQLZemina& mc = Add("MC");
  mc.MaterModel = 1;
  mc.UhelDilatance = 5;
  mc.E_Pruznosti = 40;
  mc.KoProVypocetGeostatNapjatosti = true;
  mc.SoucBocnihoTlakuKo = 0.5;
  // The model numbers end at 5. As the whole block is compared below, a soil that slipped into
  // some group would be noticed.
  Add("Mimo").MaterModel = 7;  // listed nowhere
  std::vector<Line> lines = Lines(Text());
  EXPECT_EQ(lines, (std::vector<Line>{
                       {"Parametry", "zemin"},
                       {"Materiálový", "model:", "Mohr-Coulomb"},
                       {"Název", "gama", "E", "ny", "Uvaž.", "Ko"},
                       {"[kN/m3]", "[MPa]", "[-]", "Ko", "[-]"},
                       {"MC", "20.00", "40.00", "0.30", "ANO", "0.500"},
                       {"Název", "fi", "c", "psi"},
                       {"[st.]", "[kPa]", "[st.]"},
                       {"MC", "30.00", "5.00", "5.00"}}))
      << Show(lines);

  TQLZemina& cam = Add("Cam");
  cam.MaterModel = 3;
  cam.ObjemovyModulK = 50;
  // Selects the Ko procedure, which the second table shows as "ANO" with the OCR of 1.50 beside
  // it.
  cam.StandardniVypocet = false;
  cam.OCR = 1.5;
  cam.ModifIndexBobtnani = 0.02, cam.ModifIndexStlac = 0.12, cam.PocatCisloPorovitosti = 0.8;
  cam.SmerniceKritCary = 1.2, cam.PredkonsolTlak = 150;
  cam.SoucBocnihoTlakuKo = 0.7;  // not shown: the Ko flag is clear
  lines = Lines(Text());
  const int group = Find(lines, {"Materiálový", "model:", "Modifikovaný", "Cam", "clay"});
  ASSERT_GT(group, Find(lines, {"Materiálový", "model:", "Mohr-Coulomb"})) << Show(lines);
  EXPECT_EQ(lines[group + 1], (Line{"Název", "gama", "K", "ny", "Uvaž.", "Ko"}));
  // Five tokens under six captions: the Ko cell is empty, so nothing is left of it after
  // splitting.
  EXPECT_EQ(lines[group + 3], (Line{"Cam", "20.00", "50.00", "0.30", "NE"}));
  EXPECT_EQ(lines[group + 4], (Line{"Název", "kapa", "lambda", "e0", "M", "Pc", "Ko", "proc", "OCR"}));
  EXPECT_EQ(lines[group + 6], (Line{"Cam", "0.0200", "0.1200", "0.80", "1.200", "150.00", "ANO", "1.50"}));

  // The tunnel program adds the thermal expansion to every model table.
  list.ParamSet = sets::Tunnel();
  mc.Alfat = 1e-5;
  lines = Lines(Text());
  // If the group were missing this would be 0, the block's title line, and the next expectation
  // would fail and print the listing.
  const int mcTable = Find(lines, {"Materiálový", "model:", "Mohr-Coulomb"}) + 1;
  EXPECT_EQ(lines[mcTable], (Line{"Název", "gama", "E", "ny", "Uvaž.", "Ko", "Alfat"})) << Show(lines);
  // Only the number of cells is checked: the name, the five values of the plain table and the
  // expansion coefficient.
  EXPECT_EQ(lines[mcTable + 2].size(), 7u);
}

}  // namespace
