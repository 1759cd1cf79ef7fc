#include "DS_ImportDOS.h"

#include "DS_LineValues.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_Units.h"
#include "DS_ZatStav.h"
#include "PlateImportFuzz.h"
#include "DosRecords.h"
#include "PlateMessageBoxes.h"
#include "Utf16.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using namespace velt;
using namespace velt::plate;
namespace fs = std::filesystem;

using velt::test::Rec;

// The records of the main file in the layout of data version 1.
std::string KO(long N, const char* Kind, long Ref, const std::string& A, const std::string& B) {
  return Rec("KO").I(5, N).S(3).T(16, Kind).S(1).I(4, Ref).S(5).R(10, A).S(4).R(10, B);
}
std::string KA(long N, const char* Kind, long Start, long End, long Divisions) {
  return Rec("KA").I(5, N).S(2).T(8, Kind).S(2).I(4, Start).S(3).I(4, End).S(5).I(3, Divisions);
}
std::string BO(long Line, const std::string& X, const std::string& Y, const std::string& R, const std::string& H) {
  return Rec("BO").S(5).S(2).I(4, Line).S(13).R(7, X).S(1).R(7, Y).S(4).R(7, R).S(4).R(7, "0").S(4).R(7, H);
}
std::string TE(long N, long Material, const std::string& Thickness, const std::string& List,
               const std::string& More = "") {
  return Rec("TE").I(5, N).S(3).I(2, Material).S(4).R(7, Thickness).S(4).T(33, List).S(19).Rest(More);
}
std::string OF(long N, const std::string& List) { return Rec("OF").I(5, N).S(3).T(33, List); }
std::string MA(long Id, const std::string& Name, const std::string& E, const std::string& Nu,
               const std::string& Third = "2.5E-8", const std::string& Fourth = "0.00001") {
  return Rec("MA").I(5, Id).S(2).T(18, Name).S(3).R(10, E).S(2).R(10, Nu).S(2).R(10, Third).S(2).R(10, Fourth);
}
std::string WA(long First, long Last, const char* Kind, const std::string& W = "", const std::string& Fi = "") {
  return Rec("WA").I(5, 1).S(3).I(4, First).S(3).I(4, Last).S(4).T(16, Kind).S(1).T(10, W).S(1).T(10, "").S(2).T(10, Fi);
}
std::string ST(long First, long Last, const char* Kind, const std::string& W = "", const std::string& X = "",
               const std::string& Y = "") {
  return Rec("ST").I(5, 1).S(3).I(4, First).S(3).I(4, Last).S(4).T(16, Kind).T(10, W).S(2).T(10, X).S(1).T(10, Y);
}
std::string BA(long Line, long Material, const std::string& Name, const std::string& More) {
  return Rec("BA").I(5, 1).S(2).I(4, Line).S(4).I(2, Material).S(3).T(12, Name).S(2).R(9, "8").S(1).R(9, "16")
      .S(1).R(9, "1200").S(1).R(9, "1000").S(2).T(11, More);
}
// The records of a load-case file.
Rec Range(const char* Key, long First, long Last, long Step) {
  Rec r(Key);
  r.I(5, 1).S(2).I(4, First).S(3).I(4, Last).S(4).I(3, Step);
  return r;
}
std::string KL(long First, long Last, long Step, const std::string& Fz, const std::string& Mx, const std::string& My) {
  return Range("KL", First, Last, Step).S(6).R(9, Fz).S(6).R(9, Mx).S(4).R(9, My);
}
std::string LL(long First, long Last, const char* Direction, const std::string& P1, const std::string& P2) {
  return Range("LL", First, Last, 1).S(8).T(3, Direction).S(8).R(9, P1).S(3).R(9, P2);
}
std::string LT(long First, long Last, long Step, const std::string& P) {
  return Range("LT", First, Last, Step).S(6).R(9, P);
}
std::string KZ(long First, long Last, const std::string& W, const std::string& Fx, const std::string& Fy) {
  return Rec("KZ").I(5, 1).S(2).I(4, First).S(3).I(4, Last).S(5).R(9, W).S(10).R(9, Fx).S(2).R(9, Fy);
}
std::string TT(long First, long Last, const std::string& Dt) { return Range("TT", First, Last, 1).S(12).R(7, Dt); }

// The square 4 m × 4 m of nodes 1 to 4 and segments 1 to 4, macro-element 1 of material 1 and
// 200 mm over it, meshed at 1 m: what most cases start from.
std::vector<std::string> Square() {
  return {Rec("A8").R(8, "1.0"),
          MA(1, "Beton", "30", "0.2"),
          KO(1, "K", 0, "0", "0"),
          KO(2, "K", 0, "4", "0"),
          KO(3, "K", 0, "4", "-4"),
          KO(4, "K", 0, "0", "-4"),
          KA(1, "G", 1, 2, 4),
          KA(2, "G", 2, 3, 4),
          KA(3, "G", 3, 4, 4),
          KA(4, "G", 4, 1, 4),
          TE(1, 1, "200", "1-4")};
}

class PlateImport : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("velt-plate-import-test-" + std::to_string(getpid()));
    fs::create_directories(dir_);
    InitPlateUnits();
    SetTemperatureLoadsEnabled(false);
    SetImportProtocolHook([this](const std::string& Caption, errorlist::IVeltErrorList* List) {
      caption_ = Caption;
      std::int32_t n = 0;
      List->get_Count(&n);
      for (std::int32_t k = 0; k < n; ++k) {
        std::int32_t kind = 0;
        std::u16string text;
        List->get_Kind(k, &kind);
        List->get_Text(k, &text);
        EXPECT_EQ(kind, 2);
        protocol_.push_back(Utf16ToUtf8(text));
      }
    });
  }
  void TearDown() override {
    SetImportProtocolHook(nullptr);
    SetTemperatureLoadsEnabled(false);
    DonePlateUnits();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  std::string Write(const std::string& Extension, const std::vector<std::string>& Lines) {
    const fs::path p = dir_ / ("DESKA" + Extension);
    std::ofstream out(p, std::ios::binary);
    for (const std::string& l : Lines) out << l << "\r\n";
    return p.string();
  }
  std::unique_ptr<TDSData> Import(const std::vector<std::string>& Main) { return ImportDosFile(Write(".000", Main)); }
  // The import fails with the error box naming the file and the reason.
  void ExpectFailure(const std::vector<std::string>& Main, const std::string& Reason) {
    MessageBoxes boxes;
    const std::string name = (dir_ / "DESKA.000").string();
    EXPECT_EQ(Import(Main), nullptr) << Reason;
    ASSERT_FALSE(boxes.texts.empty()) << Reason;
    EXPECT_EQ(boxes.texts.back(), "Interní chyba při čtení souboru " + name + " : \r" + Reason);
  }
  bool InProtocol(const std::string& Text) const {
    return std::find(protocol_.begin(), protocol_.end(), Text) != protocol_.end();
  }

  fs::path dir_;
  std::string caption_;
  std::vector<std::string> protocol_;
};

TDSZatStav* Case(const TDSData& M, std::int32_t Index) { return static_cast<TDSZatStav*>(M.LoadCases->GetZatStav(Index)); }

TEST_F(PlateImport, AFileWithoutVersionAndUnitsReadsAsVersionOneInMetresMillimetresAndKilonewtons) {
  MessageBoxes boxes;
  std::vector<std::string> main = Square();
  main.push_back("A2 Deska \x87. 1");  // "č" in the DOS code page
  main.push_back(BA(1, 1, "Tr\xA0mov\x98 prof", "il 30/40"));
  Write(".001", {"A2 Z\xA0kladn\xA1", KL(3, 3, 1, "10", "2", "3")});
  auto m = Import(main);
  ASSERT_TRUE(m);
  EXPECT_TRUE(protocol_.empty());  // version 1: no warning about the data's origin
  EXPECT_EQ(m->Description, "Deska č. 1");
  ASSERT_EQ(m->Nodes->GetCount(), 4);
  auto* n3 = m->NodeByNumber(3);
  EXPECT_DOUBLE_EQ(n3->Point.X, 4.0);
  EXPECT_DOUBLE_EQ(n3->Point.Y, 4.0);  // y of the old files points the other way
  auto* macro = m->MacroElementByNumber(1);
  ASSERT_TRUE(macro);
  EXPECT_DOUBLE_EQ(macro->Thickness, 0.2);  // 200 mm
  EXPECT_DOUBLE_EQ(macro->MeshSize, 1.0);
  EXPECT_EQ(macro->BoundaryLines->GetCount(), 4);
  // 30 kN/mm² is 30000 MPa; G = E / (2 (1 + 0.2)).
  ASSERT_TRUE(macro->Material);
  double e = 0, g = 0;
  macro->Material->GetModulus(&e);
  macro->Material->GetShearModulus(&g);
  EXPECT_DOUBLE_EQ(e, 30000.0);
  EXPECT_DOUBLE_EQ(g, 12500.0);
  // A beam of 8, 16 mm4 and 1200, 1000 mm2: 8e-12, 1.6e-11 m4, 1.2e-3, 1e-3 m2.
  auto* beam = m->LineByNumber(1);
  ASSERT_TRUE(beam->IsBeam && beam->CrossSection && beam->Material);
  EXPECT_EQ(beam->CrossSection->Popis, "Trámový profil 30/40");
  EXPECT_NEAR(beam->CrossSection->It, 8e-12, 1e-24);
  EXPECT_NEAR(beam->CrossSection->I2, 1.6e-11, 1e-24);
  EXPECT_NEAR(beam->CrossSection->A, 1.2e-3, 1e-15);
  EXPECT_NEAR(beam->CrossSection->As, 1e-3, 1e-15);
  // A downward 10 kN is -10 in the model; the moment about y changes its sign, about x not.
  ASSERT_EQ(m->LoadCases->GetCount(), 1);
  TDSZatStav* z = Case(*m, 0);
  EXPECT_EQ(z->Number, 1);
  EXPECT_EQ(z->Code, kCodeForce);
  EXPECT_EQ(z->Type, 2);
  EXPECT_EQ(z->Name, "Základní");
  ASSERT_EQ(z->NodeLoads->GetCount(), 1);
  auto* load = static_cast<TDSZatStycniku*>(z->NodeLoads->GetItem(0));
  EXPECT_EQ(load->Node, n3);
  EXPECT_DOUBLE_EQ(load->Values[0], -10.0);
  EXPECT_DOUBLE_EQ(load->Values[1], 2.0);
  EXPECT_DOUBLE_EQ(load->Values[2], -3.0);
  EXPECT_EQ(m->State, 1);  // sorted
}

TEST_F(PlateImport, NodesInEveryFormAndUnit) {
  MessageBoxes boxes;
  // A polar node of radius 5 at 30 degrees lies at (5 cos 30°, -5 sin 30°); relative to node 1 at
  // (1, -2) it is shifted by that node; centimetres are hundredths of a metre and "," reads as ".".
  auto m = Import({KO(1, "K", 0, "1", "2"), KO(2, "P", 0, "5", "30"), KO(3, "polar", 1, "5", "30"),
                   KO(4, "K", 1, "2,5", "1"), "A4 CM", KO(5, "K", 0, "150", "-250")});
  ASSERT_TRUE(m);
  const double c = 5 * std::sqrt(3.0) / 2;
  EXPECT_NEAR(m->NodeByNumber(2)->Point.X, c, 1e-12);
  EXPECT_NEAR(m->NodeByNumber(2)->Point.Y, -2.5, 1e-12);
  EXPECT_NEAR(m->NodeByNumber(3)->Point.X, 1 + c, 1e-12);
  EXPECT_NEAR(m->NodeByNumber(3)->Point.Y, -2 - 2.5, 1e-12);
  EXPECT_NEAR(m->NodeByNumber(4)->Point.X, 3.5, 1e-12);
  EXPECT_NEAR(m->NodeByNumber(4)->Point.Y, -3.0, 1e-12);
  EXPECT_NEAR(m->NodeByNumber(5)->Point.X, 1.5, 1e-12);
  EXPECT_NEAR(m->NodeByNumber(5)->Point.Y, 2.5, 1e-12);
}

TEST_F(PlateImport, ArcsAndCirclesTakeTheirShapeFromTheirCurveRecord) {
  MessageBoxes boxes;
  std::vector<std::string> main = Square();
  main[7] = KA(2, "B", 2, 3, 8);
  main.push_back(KA(5, "K", 0, 0, 12));
  main.push_back(BO(2, "0", "0", "0", "1"));
  main.push_back(BO(5, "2", "-2", "1", "0"));
  auto m = Import(main);
  ASSERT_TRUE(m);
  // Chord 4 from (4, 0) to (4, 4), sagitta 1: radius (2² + 1²) / 2 = 2.5, the centre 1.5 from the
  // chord's middle, clockwise from the start.
  auto* arc = m->LineByNumber(2);
  EXPECT_NEAR(arc->Radius, 2.5, 1e-9);
  EXPECT_FALSE(arc->CounterClockwise);
  EXPECT_NEAR(arc->Centre.Y, 2.0, 1e-9);
  EXPECT_NEAR(std::fabs(arc->Centre.X - 4.0), 1.5, 1e-9);
  auto* circle = m->LineByNumber(5);
  EXPECT_EQ(circle->LineKind, kLineCircle);
  EXPECT_EQ(circle->StartNode, nullptr);
  EXPECT_DOUBLE_EQ(circle->Centre.X, 2.0);
  EXPECT_DOUBLE_EQ(circle->Centre.Y, 2.0);
  EXPECT_DOUBLE_EQ(circle->Radius, 1.0);
  EXPECT_TRUE(circle->CounterClockwise);
  // Divisions against the mesh size 1: a side of 4 m in 4 parts needs nothing, the arc's length
  // 2.5 · 2 asin(0.8) = 4.636 in 8 parts and the circle's 2π in 12 get their element length.
  EXPECT_FALSE(m->LineByNumber(1)->Densify);
  EXPECT_TRUE(arc->Densify);
  EXPECT_NEAR(arc->DensifyLength, 2.5 * 2 * std::asin(0.8) / 8, 1e-9);
  EXPECT_TRUE(circle->Densify);
  EXPECT_NEAR(circle->DensifyLength, 2 * M_PI / 12, 1e-12);
}

TEST_F(PlateImport, BoundaryListsTakeSinglesAndRanges) {
  MessageBoxes boxes;
  std::vector<std::string> main = Square();
  main.push_back(KA(5, "G", 1, 3, 1));
  main.push_back(KA(6, "G", 2, 4, 1));
  main.push_back(KA(7, "G", 1, 3, 1));
  main.push_back(TE(2, 9, "150", "1,3-5,", "7"));  // the list goes on after the gap
  main.push_back(OF(1, "6, 2"));
  auto m = Import(main);
  ASSERT_TRUE(m);
  auto* macro = static_cast<TDSMakroprvek*>(m->MacroElementByNumber(2));
  std::vector<std::int32_t> numbers;
  for (std::int32_t k = 0; k < macro->BoundaryLines->GetCount(); ++k)
    numbers.push_back(static_cast<TDSLinie*>(macro->BoundaryLines->GetItem(k))->Number);
  EXPECT_EQ(numbers, (std::vector<std::int32_t>{1, 3, 4, 5, 7}));
  EXPECT_FALSE(macro->Material);  // no material 9 in the table
  auto* opening = static_cast<TDSOtvor*>(m->Openings->GetItem(0));
  EXPECT_EQ(opening->BoundaryLines->GetCount(), 2);
}

TEST_F(PlateImport, SupportsByTheirKindLetters) {
  MessageBoxes boxes;
  std::vector<std::string> main = Square();
  main.push_back(WA(2, 1, "E"));
  main.push_back(WA(3, 3, "N", "500", "S"));
  main.push_back(WA(4, 4, "N", "0", "2.5"));
  main.push_back(ST(1, 2, "G"));
  main.push_back(ST(3, 3, "A", "S", "100", "0"));
  main.push_back(ST(4, 4, "E"));
  auto m = Import(main);
  ASSERT_TRUE(m);
  const auto kind = [](const TSupportComponent& c) { return std::pair{c.SupportKind, c.Stiffness}; };
  using P = std::pair<std::int32_t, double>;
  EXPECT_EQ(kind(m->LineByNumber(1)->SupportW), (P{1, 0.0}));
  EXPECT_EQ(kind(m->LineByNumber(2)->SupportFiT), (P{1, 0.0}));
  EXPECT_EQ(kind(m->LineByNumber(3)->SupportW), (P{2, 500.0}));
  EXPECT_EQ(kind(m->LineByNumber(3)->SupportFiT), (P{1, 0.0}));
  EXPECT_EQ(kind(m->LineByNumber(4)->SupportW), (P{0, 0.0}));
  EXPECT_EQ(kind(m->LineByNumber(4)->SupportFiT), (P{2, 2.5}));
  EXPECT_EQ(std::count(protocol_.begin(), protocol_.end(),
                       "Načteno obecné podepření linie - zkontrolujte prosím převedená data!"),
            2);
  EXPECT_EQ(caption_, "Protokol o importu");
  EXPECT_EQ(kind(m->NodeByNumber(2)->Supports[0]), (P{1, 0.0}));
  EXPECT_EQ(kind(m->NodeByNumber(2)->Supports[2]), (P{0, 0.0}));
  EXPECT_EQ(kind(m->NodeByNumber(3)->Supports[0]), (P{1, 0.0}));
  EXPECT_EQ(kind(m->NodeByNumber(3)->Supports[1]), (P{2, 100.0}));
  EXPECT_EQ(kind(m->NodeByNumber(3)->Supports[2]), (P{0, 0.0}));
  EXPECT_EQ(kind(m->NodeByNumber(4)->Supports[1]), (P{1, 0.0}));
}

TEST_F(PlateImport, ALoadCaseFileMakesAForceADeformationAndASelfWeightCase) {
  MessageBoxes boxes;
  Write(".001", {"A2 St\xA0l\x82", "A3 1.35", "A4 1.1", KL(1, 4, 2, "10", "0", "0"), KZ(2, 3, "0.005", "1", "2"),
                 "A6 MN", LT(1, 1, 1, "0,002"), LL(1, 1, "P", "3", "3"), LL(2, 2, "M-Y", "1", "2")});
  auto m = Import(Square());
  ASSERT_TRUE(m);
  ASSERT_EQ(m->LoadCases->GetCount(), 3);
  // The self weight keeps the file's number; the force and the deformation case take the next
  // free numbers.
  TDSZatStav* self = Case(*m, 0);
  EXPECT_EQ(self->Number, 1);
  EXPECT_EQ(self->Code, kCodeSelfWeight);
  EXPECT_DOUBLE_EQ(self->Coef, 1.1);
  // Rebuilt from the material: 25 kN/m³ (given per cubic millimetre) times 0.2 m.
  ASSERT_EQ(self->MacroLoads->GetCount(), 1);
  EXPECT_NEAR(static_cast<TDSZatMakroprvku*>(self->MacroLoads->GetItem(0))->Values[0], -5.0, 1e-9);
  TDSZatStav* force = Case(*m, 1);
  EXPECT_EQ(force->Number, 2);
  EXPECT_EQ(force->Code, kCodeForce);
  EXPECT_DOUBLE_EQ(force->Coef, 1.35);
  EXPECT_EQ(force->Name, "Stálé");
  TDSZatStav* deformation = Case(*m, 2);
  EXPECT_EQ(deformation->Number, 3);
  EXPECT_EQ(deformation->Code, kCodeDeformation);
  EXPECT_TRUE(InProtocol("Některé zatěžovací stavy byly přečíslovány!"));

  // Nodes 1 and 3 by the step 2; 0.002 MN/m² is 2 kN/m² downwards.
  ASSERT_EQ(force->NodeLoads->GetCount(), 2);
  EXPECT_EQ(static_cast<TDSZatStycniku*>(force->NodeLoads->GetItem(1))->Node->Number, 3);
  ASSERT_EQ(force->MacroLoads->GetCount(), 1);
  EXPECT_DOUBLE_EQ(static_cast<TDSZatMakroprvku*>(force->MacroLoads->GetItem(0))->Values[0], -2.0);
  // Equal ends: uniform on the whole line (3 MN/m is 3000 kN/m down); unequal: a trapezoid.
  ASSERT_EQ(force->LineLoads->GetCount(), 2);
  auto* uniform = static_cast<TDSZatLinie*>(force->LineLoads->GetItem(0));
  EXPECT_EQ(uniform->Kind, 1);
  EXPECT_EQ(uniform->Direction, 0);
  EXPECT_DOUBLE_EQ(uniform->Values[0], -3000.0);
  auto* trapezoid = static_cast<TDSZatLinie*>(force->LineLoads->GetItem(1));
  EXPECT_EQ(trapezoid->Kind, 3);
  EXPECT_EQ(trapezoid->Direction, 2);
  EXPECT_DOUBLE_EQ(trapezoid->Values[1], -2000.0);
  // 0.005 m is 5 mm, prescribed upwards in the old sign; rotations stay in mrad.
  ASSERT_EQ(deformation->NodeLoads->GetCount(), 2);
  auto* w = static_cast<TDSZatStycniku*>(deformation->NodeLoads->GetItem(0));
  EXPECT_DOUBLE_EQ(w->Values[0], -5.0);
  EXPECT_DOUBLE_EQ(w->Values[1], 1.0);
  EXPECT_DOUBLE_EQ(w->Values[2], -2.0);
}

TEST_F(PlateImport, OnlyTheFirstSelfWeightCountsAndTemperatureWaitsForItsSwitch) {
  MessageBoxes boxes;
  Write(".002", {"A4 1", KL(1, 1, 1, "1", "0", "0")});
  Write(".007", {"A4 1.2", TT(1, 1, "10")});
  auto m = Import(Square());
  ASSERT_TRUE(m);
  // File 2: self weight 2 and its force case renumbered to 1; file 7 adds nothing.
  ASSERT_EQ(m->LoadCases->GetCount(), 2);
  EXPECT_EQ(Case(*m, 0)->Number, 1);
  EXPECT_EQ(Case(*m, 0)->Code, kCodeForce);
  EXPECT_EQ(Case(*m, 1)->Number, 2);
  EXPECT_EQ(Case(*m, 1)->Code, kCodeSelfWeight);
  EXPECT_TRUE(InProtocol("Vlastní tíha byla zadána ve více ZS - importuji ji pouze z prvního z nich!"));
  EXPECT_TRUE(InProtocol("Zatížení teplotou v této verzi není implementováno!"));

  protocol_.clear();
  SetTemperatureLoadsEnabled(true);
  m = Import(Square());
  ASSERT_TRUE(m);
  ASSERT_EQ(m->LoadCases->GetCount(), 3);
  // The temperature case is the first case made from file 7 and takes its number.
  TDSZatStav* temperature = Case(*m, 2);
  EXPECT_EQ(temperature->Number, 7);
  EXPECT_EQ(temperature->Code, kCodeTemperature);
  auto* t = static_cast<TDSZatMakroprvku*>(temperature->MacroLoads->GetItem(0));
  EXPECT_DOUBLE_EQ(t->Values[0], 10.0);
  EXPECT_DOUBLE_EQ(t->Values[1], 0.2);  // the macro-element's thickness
}

TEST_F(PlateImport, ACombinationFileIsNotImported) {
  MessageBoxes boxes;
  Write(".305", {"A2 Kombinace"});
  auto m = Import(Square());
  ASSERT_TRUE(m);
  EXPECT_EQ(m->Combinations->GetCount(), 0);
  EXPECT_EQ(protocol_, (std::vector<std::string>{"Zadané kombinace nelze importovat pro změnu filosofie programu!"}));

  // Without the program's window the protocol still reaches the user, in a box.
  SetImportProtocolHook(nullptr);
  ASSERT_TRUE(Import(Square()));
  ASSERT_FALSE(boxes.texts.empty());
  EXPECT_EQ(boxes.texts.back(), "Zadané kombinace nelze importovat pro změnu filosofie programu!");
}

TEST_F(PlateImport, ARangeThatNamesNothingMakesNoCase) {
  MessageBoxes boxes;
  Write(".004", {KL(3, 1, 1, "10", "0", "0")});  // from 3 up to 1: no node
  auto m = Import(Square());
  ASSERT_TRUE(m);
  EXPECT_EQ(m->LoadCases->GetCount(), 0);
}

TEST_F(PlateImport, VersionTwoReadsItsOwnColumnsWithAWarning) {
  MessageBoxes boxes;
  auto m = Import({"VE 2", Rec("KO").I(5, 1).S(2).T(16, "K").S(2).I(4, 0).S(5).R(10, "1").S(4).R(10, "2"),
                   Rec("KO").I(5, 2).S(2).T(16, "K").S(2).I(4, 0).S(5).R(10, "3").S(4).R(10, "2"),
                   KA(1, "G", 1, 2, 2),
                   Rec("ST").I(5, 1).S(2).I(3, 1).S(3).I(3, 2).S(3).T(11, "A").S(10).T(10, "S").S(1).T(10, "0").S(1).T(10, "S")});
  ASSERT_TRUE(m);
  EXPECT_DOUBLE_EQ(m->NodeByNumber(2)->Point.X, 3.0);
  EXPECT_DOUBLE_EQ(m->NodeByNumber(2)->Point.Y, -2.0);
  EXPECT_EQ(m->NodeByNumber(2)->Supports[0].SupportKind, 1);
  EXPECT_EQ(m->NodeByNumber(2)->Supports[1].SupportKind, 0);
  EXPECT_EQ(m->NodeByNumber(2)->Supports[2].SupportKind, 1);
  EXPECT_TRUE(InProtocol("Tato data nebyla vytvořena programem Vavov firmy VELT.\r"
                         "Budou načtena, ale je třeba je pečlivě zkontrolovat!"));
}

// Every failure frees what was made (the sanitizer's leak check watches) and names its reason.
TEST_F(PlateImport, AFailureNamesTheFileAndItsReason) {
  const auto internal = [](int n) { return "Interní chyba: DS_ImportDOS (" + std::to_string(n) + ")"; };
  // An unknown code names what it stands for and the field as the file holds it.
  const auto unknown = [&](int n, const std::string& What, const std::string& Value) {
    return internal(n) + ": Převáděná data obsahují neznámý kód " + What + ": „" + Value + "“";
  };
  std::vector<std::string> segmentCurve = Square();
  segmentCurve.push_back(BO(1, "0", "0", "0", "1"));
  ExpectFailure(segmentCurve, internal(8));
  ExpectFailure({"VE 3"}, "Neznámá verze dat.");
  ExpectFailure({KO(1, "Xy", 0, "0", "0")}, unknown(1, "druhu uzlu", "Xy"));
  // The field in the old code page reads as its letter: 0x80 is "Č" there.
  ExpectFailure({KO(1, "\x80", 0, "0", "0")}, unknown(1, "druhu uzlu", "Č"));
  ExpectFailure({KO(1, "K", 0, "0", "0"), KO(2, "K", 0, "1", "0"), KA(1, "Z", 1, 2, 1)},
                unknown(5, "druhu linie", "Z"));
  ExpectFailure({KO(1, "K", 7, "0", "0")}, internal(3));
  ExpectFailure({KO(1, "P", 7, "0", "0")}, internal(4));
  ExpectFailure({"KO"}, "'' není platné celé číslo");  // a record cut after its key
  ExpectFailure({KO(1, "K", 0, "0", "0"), KA(1, "G", 1, 2, 1)}, internal(2));  // a missing end node
  ExpectFailure({KO(1, "K", 0, "1,5x", "0")}, "'1,5x' není platné reálné číslo");
  ExpectFailure({KO(1, "K", 0, "0", "0"), KO(2, "K", 0, "1", "0"), KA(1, "B", 1, 2, 1)}, internal(10));
  std::vector<std::string> list = Square();
  list.push_back(TE(2, 1, "100", "1;2"));
  ExpectFailure(list, internal(14));
  list.back() = TE(2, 1, "100", "1,9");
  ExpectFailure(list, internal(15));
  list.back() = OF(2, "1/2");
  ExpectFailure(list, internal(22));
  list.back() = "A4 DM";
  ExpectFailure(list, unknown(11, "jednotky délky", "DM"));
  list.back() = "A5 dm";
  ExpectFailure(list, unknown(12, "jednotky délky", "dm"));
  list.back() = "A6 kp";
  ExpectFailure(list, unknown(13, "jednotky síly", "kp"));
  list.back() = WA(1, 2, "Q");
  ExpectFailure(list, unknown(17, "druhu podepření linie", "Q"));
  list.back() = ST(1, 2, "Volny");
  ExpectFailure(list, unknown(19, "druhu podepření uzlu", "Volny"));
  list.back() = WA(1, 6, "E");
  ExpectFailure(list, internal(18));

  {
    MessageBoxes boxes;
    const std::string missing = (dir_ / "CHYBI.000").string();
    EXPECT_EQ(ImportDosFile(missing), nullptr);
    ASSERT_FALSE(boxes.texts.empty());
    EXPECT_EQ(boxes.texts.back().rfind("Interní chyba při čtení souboru " + missing + " : \rNelze otevřít soubor", 0), 0u);
  }

  // In a load-case file: a step of 0 and a missing item.
  Write(".001", {LT(1, 1, 0, "1")});
  ExpectFailure(Square(), internal(27));
  Write(".001", {KL(1, 9, 1, "1", "0", "0")});
  ExpectFailure(Square(), internal(31));
  Write(".001", {LL(1, 1, "Q", "1", "1")});
  ExpectFailure(Square(), unknown(33, "směru zatížení linie", "Q"));
  Write(".001", {"A6 T"});
  ExpectFailure(Square(), unknown(29, "jednotky síly", "T"));
  Write(".001", {"A5 KM"});
  ExpectFailure(Square(), unknown(30, "jednotky délky", "KM"));
}

// Without "A8" the old data give no element size: the macro-elements take the prototype's, so
// that the job opens again once saved. A node 200 km away is no plate's: the import takes nothing
// over and says why.
TEST_F(PlateImport, AMissingElementSizeTakesThePrototypesAndAValueNoFieldTakesRefusesTheImport) {
  MessageBoxes boxes;
  std::vector<std::string> main = Square();
  main.erase(main.begin());  // "A8"
  auto m = Import(main);
  ASSERT_TRUE(m);
  EXPECT_EQ(static_cast<TDSMakroprvek*>(m->MacroElements->GetItem(0))->MeshSize, 1.0);
  EXPECT_TRUE(ModelReadsBack(*m));

  main = Square();
  main[2] = KO(1, "K", 0, "200000", "0");
  boxes.texts.clear();
  EXPECT_EQ(Import(main), nullptr);
  ASSERT_FALSE(boxes.texts.empty());
  EXPECT_EQ(boxes.texts.back(), kImportOutOfRangeText);
}

// The fuzzer's seeds and every finding added to them import or refuse without a crash.
TEST(PlateImportFuzzCorpus, EverySeedImportsOrRefuses) {
  const fs::path dir = fs::path(VELT_TEST_DATA_DIR) / "fuzz";
  int files = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    // Only the seed with a curve record for a segment is refused.
    EXPECT_EQ(velt::fuzz::plateimport::OneInput(bytes.data(), bytes.size()), entry.path().filename() != "segment-curve")
        << entry.path();
    ++files;
  }
  EXPECT_GE(files, 4);
}

}  // namespace
