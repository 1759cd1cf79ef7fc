// Handing a structure to the program that analyses it. A test program registered in this process
// under "Profil1D" stands in for the analysing program: it records the strings, flags and
// profile it gets and answers as each test tells it.

#include "ComCreate.h"
#include "ImportTestSupport.h"
#include "KVConnect.h"
#include "KVDriver.h"
#include "QL_ProfilConnect.h"
#include "QL_RadaBodu.h"
#include "QL_Rozhrani_1D.h"
#include "QL_Rozhrani_2D.h"
#include "QL_Zeminy.h"
#include "Riruz_Connect.h"
#include "Riruz_ConnectUi.h"
#include "TerrainTestProgram.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace velt;

using velt::test::TRun;
using velt::test::TTestProgram;
using velt::test::kTestProgram;
using velt::test::Content;

class StructureHandOver : public ImportTest {
 protected:
  void SetUp() override {
    ImportTest::SetUp();
    if (const char* old = std::getenv("VELT_REGISTRY_DIR")) old_registry_ = old;
    setenv("VELT_REGISTRY_DIR", (dir_ / "registry").c_str(), 1);
    program_ = std::make_unique<velt::test::TTestProgramRegistration>(run_);
    const com::CLSID id = com::MakeGuid(kTestProgram);
    NactiProgramy();
    ASSERT_EQ(ProgramyRariru().size(), 1u);
    ASSERT_EQ(ProgramyRariru()[0]->ClassID, id);
    window_.Frame = {100, 50, 808, 630, 800, 600};
    MainForm = &window_;
  }
  void TearDown() override {
    MainForm = nullptr;
    UvolniProgramy();
    program_.reset();
    if (old_registry_.empty()) unsetenv("VELT_REGISTRY_DIR");
    else setenv("VELT_REGISTRY_DIR", old_registry_.c_str(), 1);
    ImportTest::TearDown();
  }

  // A document of three layers (soils on the first and the third) and a point structure with
  // thicknesses 2 and 3 analysed by the test program.
  TTRRariruStavba& PointStructure() {
    doc_.GetZeminy().Add(new TQLZemina());
    doc_.GetZeminy().Add(new TQLZemina());
    doc_.GetZeminy().GetZemina(1)->Nazev = "Jíl";
    doc_.GetZeminy().GetZemina(2)->Nazev = "Písek";
    doc_.SetPocetVrstev(3);
    doc_.SetZeminaVrstvy(1, doc_.GetZeminy().GetZemina(2));
    doc_.SetZeminaVrstvy(3, doc_.GetZeminy().GetZemina(1));
    doc_.HPV2 = true;
    auto s = std::make_unique<TTRRariruStavba>(&doc_, 3);
    s->Nazev = "Patka P1";
    s->Bod = {10, 20, 250.5};
    s->SrovnavaciVyska = 1.5;
    s->HPVVypoctova1 = 2.5;
    s->HPVVypoctova2 = 3.5;
    s->Mocnosti->SetValue(1, 2);
    s->Mocnosti->SetValue(2, 3);
    s->Info->Program = ProgramyRariru()[0];
    TTRRariruStavba& ref = *s;
    doc_.BodoveStavby->Add(std::move(s));
    doc_.SetModified(false);
    return ref;
  }
  std::string Keep(const char* Name, const char* Text) const {
    const std::string path = (dir_ / Name).string();
    std::ofstream(path) << Text;
    return path;
  }
  std::size_t TemporaryCopies() const {
    std::size_t n = 0;
    for (const auto& e : fs::directory_iterator(dir_)) n += e.path().filename().string().rfind("~T", 0) == 0;
    return n;
  }

  TRun run_;
  TTRData doc_;
  TPlainMainWindow window_;
  std::unique_ptr<velt::test::TTestProgramRegistration> program_;
  std::string old_registry_;
};

TEST_F(StructureHandOver, PointStructureReachesTheProgramWithItsProfileOverTheMainWindow) {
  TTRRariruStavba& s = PointStructure();
  SpustBodovouStavbu(s);
  EXPECT_TRUE(Texts().empty()) << Texts()[0];
  EXPECT_EQ(run_.Calls, (std::vector<std::string>{"InitializeDialog", "SetString 0", "GetFlag 1", "SetString 1",
                                                  "SetString 2", "LoadFromStream", "ExecuteDialog", "GetFlag 0",
                                                  "FinishDialog"}));
  EXPECT_EQ(run_.Left, 104);  // 100 + (808 - 800) / 2
  EXPECT_EQ(run_.Top, 65);    // 50 + (630 - 600) / 2
  EXPECT_EQ(run_.Width, 800);
  EXPECT_EQ(run_.Height, 600);
  EXPECT_EQ(run_.Strings[2], "Patka P1");
  EXPECT_EQ(fs::path(run_.Strings[0]).filename().string().rfind("~TD", 0), 0u);
  EXPECT_EQ(fs::path(run_.Strings[1]).filename().string().rfind("~TV", 0), 0u);
  EXPECT_EQ(run_.DataAtStart[0], "<none>");  // a link without files hands no files

  ASSERT_TRUE(run_.Profile);
  const TQLProfilConnect& p = *run_.Profile;
  EXPECT_EQ(p.Program, 16);
  ASSERT_TRUE(p.Rozhrani1D);
  ASSERT_EQ(p.Rozhrani1D->GetCount(), 3);
  const double depths[] = {0, 2, 5};
  const char* soils[] = {"Písek", nullptr, "Jíl"};
  for (std::int32_t i = 0; i < 3; ++i) {
    const TQLRozhrani1D* r = p.Rozhrani1D->GetRozhrani(p.Rozhrani1D->GetBaseIndex() + i);
    EXPECT_DOUBLE_EQ(r->Hloubka, depths[i]);
    if (soils[i]) {
      ASSERT_TRUE(r->Zemina);
      EXPECT_EQ(r->Zemina->Nazev, soils[i]);
    } else {
      EXPECT_FALSE(r->Zemina);
    }
  }
  EXPECT_DOUBLE_EQ(p.KotaTerenu, 250.5);
  EXPECT_EQ(p.Hodnoty, (std::array<double, 4>{1.5, 0, 2.5, 3.5}));
  EXPECT_FALSE(p.Priznak1);
  EXPECT_TRUE(p.Priznak2);

  // The confirmed run's files are the link's now, computed.
  EXPECT_EQ(s.Info->SouborDat, run_.Strings[0]);
  EXPECT_EQ(s.Info->SouborVystupu, run_.Strings[1]);
  EXPECT_EQ(Content(s.Info->SouborDat), "data v2");
  EXPECT_EQ(s.Info->Stav, 1);
  EXPECT_TRUE(doc_.GetModified());
}

TEST_F(StructureHandOver, KeptDataThatOpenAndHoldACurrentAnalysisGetNoNewProfile) {
  TTRRariruStavba& s = PointStructure();
  const std::string data = Keep("~TDkept", "data v1"), output = Keep("~TVkept", "vystup v1");
  struct {
    std::int32_t Stav;
    bool Opened;
    bool Handed;
  } cases[] = {{1, true, false}, {1, false, true}, {2, true, true}, {0, true, true}};
  for (const auto& c : cases) {
    run_ = TRun();
    run_.DataOpened = c.Opened;
    run_.Confirm = false;
    s.Info->Stav = c.Stav;
    s.Info->SouborDat = data;
    s.Info->SouborVystupu = output;
    SpustBodovouStavbu(s);
    EXPECT_EQ(run_.Profile != nullptr, c.Handed) << c.Stav << c.Opened;
    // The program got copies of the kept files, never the files themselves.
    EXPECT_EQ(run_.DataAtStart[0], "data v1");
    EXPECT_EQ(run_.DataAtStart[1], "vystup v1");
    EXPECT_NE(run_.Strings[0], data);
    // Cancelled: the link is as it was and the copies are gone.
    EXPECT_EQ(s.Info->SouborDat, data);
    EXPECT_EQ(s.Info->SouborVystupu, output);
    EXPECT_EQ(s.Info->Stav, c.Stav);
    EXPECT_EQ(Content(data), "data v1");
    EXPECT_FALSE(fs::exists(run_.Strings[0]));
    EXPECT_FALSE(fs::exists(run_.Strings[1]));
  }
  EXPECT_EQ(TemporaryCopies(), 2u);  // the kept two
  EXPECT_FALSE(doc_.GetModified());
}

TEST_F(StructureHandOver, ConfirmedRunReplacesTheKeptFilesAndAMissingReturnedFileKeepsTheOldOne) {
  TTRRariruStavba& s = PointStructure();
  const std::string data = Keep("~TDkept", "data v1"), output = Keep("~TVkept", "vystup v1");
  s.Info->SouborDat = data;
  s.Info->SouborVystupu = output;
  s.Info->Stav = 1;
  run_.DataOpened = true;
  run_.Computed = false;
  run_.RemoveOutput = true;
  SpustBodovouStavbu(s);
  EXPECT_EQ(Texts(), std::vector<std::string>{"Soubor výstupů neexistuje!"});
  EXPECT_EQ(s.Info->SouborDat, run_.Strings[0]);
  EXPECT_EQ(Content(s.Info->SouborDat), "data v2");
  EXPECT_FALSE(fs::exists(data));
  EXPECT_EQ(s.Info->Stav, 2);  // carried out without a result
  EXPECT_TRUE(doc_.GetModified());
  // The output that did not come back: the link keeps the old one, file and name.
  EXPECT_EQ(s.Info->SouborVystupu, output);
  EXPECT_EQ(Content(output), "vystup v1");
}

TEST_F(StructureHandOver, AProgramThatCannotBeStartedIsReported) {
  TTRRariruStavba& s = PointStructure();
  s.Info->Program = NenainstalovanyProgram();
  SpustBodovouStavbu(s);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_EQ(shown_[0].text.rfind("Nepovedlo se spustit program! (", 0), 0u);
  EXPECT_EQ(shown_[0].text.substr(shown_[0].text.size() - 2), ").");
  EXPECT_TRUE(run_.Calls.empty());
  EXPECT_EQ(TemporaryCopies(), 0u);
}

// A line from (0, 0) to (30, 40), L = 50, over a one-layer and a two-layer document.
TEST_F(StructureHandOver, LinearStructureHandsItsSectionAndWaterOnlyWithLayersAndBoreholes) {
  auto line = [&](TTRData& D) {
    auto s = std::make_unique<TTRLiniovaStavba>(&D);
    for (TXYZPt p : {TXYZPt{0, 0, 100}, TXYZPt{30, 40, 100}}) {
      auto b = std::make_unique<TTRBodTerenu>(&D);
      b->Bod = p;
      s->BodyLinie->Add(std::move(b));
    }
    auto polygon = [](std::vector<TXYZPt> Points, std::int32_t Last) {
      TPolygonLinioveStavby p;
      p.Body = std::move(Points);
      p.Posledni = Last;
      return p;
    };
    // The stored last index of the first layer reaches beyond its points: only those are taken.
    s->Rezy = {{polygon({{0.1, 0, 100}, {3, 4, 101}, {30.2, 40, 99}}, 7),
                polygon({{0, 0, 95}, {15, 20, 94}, {30, 40, 93}, {99, 99, 0}}, 2)}};
    s->HPV1Rez = {polygon({{0, 0, 98}, {30, 40, 97}}, 1)};
    s->HPV2Rez = {polygon({{0, 0, 90}, {30, 40, 91}}, 1)};
    s->Info->Program = ProgramyRariru()[0];
    s->Nazev = "Silnice";
    return s;
  };
  doc_.HPV1 = doc_.HPV2 = true;
  {
    auto s = line(doc_);  // one layer
    SpustLiniovouStavbu(*s);
    ASSERT_TRUE(run_.Profile);
    EXPECT_FALSE(run_.Profile->HPV);
    EXPECT_FALSE(run_.Profile->Linie);
    ASSERT_EQ(run_.Profile->Rozhrani2D->GetCount(), 1);
  }
  doc_.SetPocetVrstev(2);
  auto vrt = std::make_unique<TTRVrt>(&doc_, 2);
  doc_.Vrty->Add(std::move(vrt));
  run_ = TRun();
  auto s = line(doc_);
  SpustLiniovouStavbu(*s);
  ASSERT_TRUE(run_.Profile);
  const TQLProfilConnect& p = *run_.Profile;
  ASSERT_EQ(p.Rozhrani2D->GetCount(), 2);
  EXPECT_DOUBLE_EQ(p.Rozhrani2D->XMax, 50);
  const TQLRozhrani2D& top = *p.Rozhrani2D->GetItem(0);
  ASSERT_EQ(top.GetCount(), 3);
  // The last point is no end of the line (its index is not the stored one): its own distance.
  const double xs[] = {0, 5, std::sqrt(30.2 * 30.2 + 40.0 * 40.0)}, ys[] = {100, 101, 99};
  for (std::int32_t j = 0; j < 3; ++j) {
    EXPECT_NEAR(top.GetPoint(j + 1).X, xs[j], 1e-9) << j;
    EXPECT_DOUBLE_EQ(top.GetPoint(j + 1).Y, ys[j]);
  }
  const TQLRozhrani2D& second = *p.Rozhrani2D->GetItem(1);
  ASSERT_EQ(second.GetCount(), 3);
  EXPECT_DOUBLE_EQ(second.GetPoint(2).X, 25);
  EXPECT_DOUBLE_EQ(second.GetPoint(3).X, 50);  // the last handed index lies at L
  ASSERT_TRUE(p.HPV);
  ASSERT_TRUE(p.Linie);
  EXPECT_DOUBLE_EQ(p.HPV->GetPoint(2).X, 50);
  EXPECT_DOUBLE_EQ(p.HPV->GetPoint(2).Y, 97);
  EXPECT_DOUBLE_EQ(p.Linie->GetPoint(1).Y, 90);
  EXPECT_TRUE(p.Priznak1 && p.Priznak2);

  // A line of three points cannot be handed over.
  auto b = std::make_unique<TTRBodTerenu>(&doc_);
  s->BodyLinie->Add(std::move(b));
  shown_.clear();
  run_ = TRun();
  SpustLiniovouStavbu(*s);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_NE(shown_[0].text.find("Riruz_Base"), std::string::npos) << shown_[0].text;
}

}  // namespace
