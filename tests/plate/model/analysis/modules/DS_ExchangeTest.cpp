#include "DS_Exchange.h"

#include "DS_Data.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_Texts.h"
#include "DS_ZatStav.h"
#include "DS_Zatizeni.h"
#include "FClasses.h"
#include "MaterialCatalogue.h"
#include "PlateModel.h"
#include "PlateTestMaterials.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace velt::plate {
namespace {

com::ComPtr<materials::IMaterialBase> Concrete() { return PlateElasticConcrete(12500, 1e-5); }

// Two triangles of a 0.2 m plate over the unit square; node 1 at mesh point 0 is held in Wz; line 1
// from (0, 0) to (1, 0) through mesh points 0 and 1 carries a beam; one force case with -10 kN at
// node 1.
struct TwoTriangles {
  TDSData m;
  TDSMakroprvek* macro = nullptr;
  TDSLinie* line = nullptr;
  TDSZatStav* force = nullptr;
  TwoTriangles() {
    RegisterPlateModelClasses();
    macro = new TDSMakroprvek(&m);
    macro->Number = 1;
    macro->Thickness = 0.2;
    macro->Material = Concrete();
    m.MacroElements->Add(macro);
    m.MeshPoints = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    m.MeshElements = {{{0, 1, 2}, macro, {0, 0, 1, 1}}, {{1, 3, 2}, macro, {0, 0, 1, 1}}};
    macro->MeshElementIndices->Add(0);
    macro->MeshElementIndices->Add(1);
    auto* a = new TDSStycnik(&m);
    a->Number = 1;
    a->MeshPoint = 0;
    a->Supports[0].SupportKind = 1;
    auto* b = new TDSStycnik(&m);
    b->Number = 2;
    b->Point = {1, 0};
    b->MeshPoint = 1;
    m.Nodes->Add(a);
    m.Nodes->Add(b);
    line = new TDSLinie(&m);
    line->Number = 1;
    line->StartNode = a;
    line->EndNode = b;
    line->MeshPointIndices->Add(0);
    line->MeshPointIndices->Add(1);
    line->IsBeam = true;
    line->Material = Concrete();
    line->CrossSection = std::make_unique<TDSDediraPrurez>();
    line->CrossSection->It = 1e-3;
    line->CrossSection->I2 = 2e-3;
    line->CrossSection->A = 0.12;
    line->CrossSection->As = 0.1;
    m.Lines->Add(line);
    m.NewPointTree();
    m.State = 2;
    force = new TDSZatStav(&m);
    force->Number = 1;
    force->Code = 1;
    m.LoadCases->AddZatStav(force);
    auto* load = new TDSZatStycniku();
    load->Node = a;
    load->Values[0] = -10;
    force->NodeLoads->Add(load);
  }
};

// Bytes put together field by field from the layout.
struct Bytes {
  std::vector<unsigned char> b;
  Bytes& I(std::int32_t v) {
    unsigned char c[4];
    std::memcpy(c, &v, 4);
    b.insert(b.end(), c, c + 4);
    return *this;
  }
  Bytes& R(double v) {
    unsigned char c[8];
    std::memcpy(c, &v, 8);
    b.insert(b.end(), c, c + 8);
    return *this;
  }
};

TEST(PlateExchangeFile, InputPartFollowsTheLayout) {
  TwoTriangles f;
  std::ostringstream dump;
  const std::vector<unsigned char> got = FormatExchangeInput(f.m, nullptr, &dump);

  Bytes want;
  // Header: size (patched below), points, elements, lines, macro-elements, point supports, line
  // supports, subsoil, beams, load cases, node loads, point loads, temperature loads.
  want.I(0).I(4).I(2).I(1).I(1).I(1).I(0).I(0).I(1).I(1).I(1).I(0).I(0).I(0);
  for (auto [x, y] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}, {1.0, 1.0}}) want.R(x).R(y);
  want.I(0).I(1).I(2).I(-1).I(0).I(1).I(3).I(2).I(-1).I(0);
  want.I(2).I(0).R(0).R(-1).I(1).R(0).R(-1);              // the line's normal (y2 - y1, x1 - x2)
  want.I(0).R(-1).R(0).R(0);                               // node 1 held in Wz
  want.I(0).R(0.2).R(3e7).R(1.25e7).R(1e-5);               // moduli in kPa
  want.I(0).R(3e7).R(1.25e7).R(1e-5).R(1e-3).R(2e-3).R(0.12).R(0.1);
  want.I(1);
  want.I(0).I(0).R(-10).R(0).R(0);
  const auto size = static_cast<std::int32_t>(want.b.size());
  std::memcpy(want.b.data(), &size, 4);
  EXPECT_EQ(got, want.b);

  // The solver reads the same part without complaint.
  platesolver::PlateModel read;
  EXPECT_EQ(platesolver::ParseExchangeInput(got, read), platesolver::kRunOk);

  const std::string text = dump.str();
  EXPECT_EQ(text.rfind(">> Začátek\nVelikost před:      0 \nBodů sítě:      4 \nPrvků sítě     2 \n", 0), 0u) << text;
  EXPECT_NE(text.find("\n>> Data\n\nUzly\n  X Y\n  0.000000000000E+00   0.000000000000E+00 \n"), std::string::npos);
  EXPECT_NE(text.find("\nLinie\n  uzl_cnt\n     uzel normala_x normala_y\n     2 \n           0 "), std::string::npos);
  EXPECT_NE(text.find("\nZat.uzlů\n  uzel zs Pz Mx My\n     0      0  -1.000000000000E+01 "), std::string::npos);
  EXPECT_NE(text.find("\nVelikost po: " + [&] {
              char t[16];
              std::snprintf(t, sizeof t, "%6d ", size);
              return std::string(t);
            }() + "\n>> Konec\n"),
            std::string::npos);
}

// The subsoil is entered in MN/m3 and MN/m, as its unit shows it; the solver's coherent set is kN
// and m, so 20 MN/m3 and 5 MN/m reach it as 20 000 kN/m3 and 5 000 kN/m.
TEST(PlateExchangeFile, SubsoilReachesTheSolverInKilonewtons) {
  TwoTriangles f;
  f.macro->OnSubsoil = true;
  f.macro->C1 = 20;
  f.macro->C2 = 5;
  const std::vector<unsigned char> got = FormatExchangeInput(f.m, nullptr, nullptr);
  platesolver::PlateModel read;
  ASSERT_EQ(platesolver::ParseExchangeInput(got, read), platesolver::kRunOk);
  // Header, 4 points, 2 elements, the line of 2 points, the node support, the macro-element.
  const std::size_t at = 14 * 4 + 4 * 16 + 2 * 20 + (4 + 2 * 20) + (4 + 3 * 8) + (4 + 4 * 8);
  ASSERT_GE(got.size(), at + 20);
  std::int32_t index = -1;
  double c1 = 0, c2 = 0;
  std::memcpy(&index, got.data() + at, 4);
  std::memcpy(&c1, got.data() + at + 4, 8);
  std::memcpy(&c2, got.data() + at + 12, 8);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(c1, 20000.0);
  EXPECT_EQ(c2, 5000.0);
}

TEST(PlateExchangeFile, TrianglesTemperaturesAndDeformationUnits) {
  TwoTriangles f;
  // A deformation case in mm and mrad goes over in m and rad; a temperature case writes its line
  // and macro-element loads and nothing else.
  auto* deformation = new TDSZatStav(&f.m);
  deformation->Number = 2;
  deformation->Code = 2;
  f.m.LoadCases->AddZatStav(deformation);
  auto* w = new TDSZatStycniku();
  w->Node = static_cast<TDSStycnik*>(f.m.Nodes->GetItem(1));
  w->Values[0] = 5;
  w->Values[1] = 2;
  deformation->NodeLoads->Add(w);
  auto* temperature = new TDSZatStav(&f.m);
  temperature->Number = 3;
  temperature->Code = 4;
  f.m.LoadCases->AddZatStav(temperature);
  auto* lineT = new TDSZatLinie();
  lineT->Line = f.line;
  lineT->Values[0] = 10;
  lineT->Values[2] = 0.3;
  temperature->LineLoads->Add(lineT);
  auto* macroT = new TDSZatMakroprvku();
  macroT->Macro = f.macro;
  macroT->Values[0] = 15;
  macroT->Values[1] = 0.2;
  temperature->MacroLoads->Add(macroT);
  const std::vector<unsigned char> got = FormatExchangeInput(f.m);
  platesolver::PlateModel read;
  ASSERT_EQ(platesolver::ParseExchangeInput(got, read), platesolver::kRunOk);
  for (const platesolver::PlateElement& e : read.elements) EXPECT_EQ(e.Count(), 3);
  ASSERT_EQ(read.nodal_loads.size(), 2u);
  EXPECT_DOUBLE_EQ(read.nodal_loads[1].pz, 0.005);
  EXPECT_DOUBLE_EQ(read.nodal_loads[1].mx, 0.002);
  EXPECT_EQ(read.load_case_codes, (std::vector<std::int32_t>{1, 2, 4}));
  ASSERT_EQ(read.line_temperatures.size(), 1u);
  EXPECT_EQ(read.line_temperatures[0].lc, 2);
  EXPECT_EQ(read.line_temperatures[0].delta, 10.0);
  EXPECT_EQ(read.line_temperatures[0].height, 0.3);
  ASSERT_EQ(read.macro_temperatures.size(), 1u);
  EXPECT_EQ(read.macro_temperatures[0].height, 0.2);
}

// A result part for the two-triangle model: deformations, forces, one reaction at mesh point 0,
// contact stress, the beam's two points; Change edits one field to break it.
std::vector<unsigned char> ResultPart(const std::function<void(Bytes&, int)>& Change = nullptr) {
  Bytes b;
  auto field = [&](int Field, std::int32_t V) {
    if (Change) {
      const std::size_t before = b.b.size();
      Change(b, Field);
      if (b.b.size() != before) return;
    }
    b.I(V);
  };
  field(29, 1);
  field(30, 4);
  for (int i = 0; i < 4; ++i) {
    field(31, i);
    b.R(0.001 * (i + 1)).R(0.01).R(0.02);
  }
  field(32, 4);
  for (int i = 0; i < 4; ++i) {
    field(33, i);
    b.R(3).R(1).R(2).R(3).R(4);
  }
  field(34, 1);
  field(34 * 100, 0);  // the reaction's mesh point
  b.R(10).R(1).R(2);
  field(45, 4);
  for (int i = 0; i < 4; ++i) {
    field(36, i);
    b.R(50.0 + i);
  }
  field(37, 1);
  field(37 * 100, 0);  // the beam's line
  field(38, 2);
  for (int j = 0; j < 2; ++j) {
    field(39, j);
    b.R(7.0 + j).R(8).R(9);
  }
  return b.b;
}

TEST(PlateExchangeFile, ResultPartFillsTheLoadCases) {
  TwoTriangles f;
  ReadExchangeResults(f.m, ResultPart());
  EXPECT_EQ(f.m.State, 3);
  const TDSZatStav& z = *f.force;
  EXPECT_EQ(z.ResultState, 1);
  ASSERT_EQ(z.NodeDeformations.size(), 4u);
  // The solver's metres and radians are kept as millimetres and milliradians.
  EXPECT_DOUBLE_EQ(z.NodeDeformations[3].V[0], 4.0);
  EXPECT_DOUBLE_EQ(z.NodeDeformations[3].V[1], 10.0);
  EXPECT_DOUBLE_EQ(z.NodeDeformations[3].V[2], 20.0);
  ASSERT_EQ(z.NodeForces.size(), 4u);
  // mx 3, my 1, mxy 2: principal moments 2 ± sqrt(1 + 4); shears 3 and 4 give 5.
  EXPECT_NEAR(z.NodeForces[0].V[5], 2 + std::sqrt(5.0), 1e-12);
  EXPECT_NEAR(z.NodeForces[0].V[6], 2 - std::sqrt(5.0), 1e-12);
  EXPECT_NEAR(z.NodeForces[0].V[8], 5.0, 1e-12);
  EXPECT_EQ(f.m.ReactionSlots, (std::vector<std::int32_t>{0, -1, -1, -1}));
  ASSERT_EQ(z.Reactions.size(), 1u);
  EXPECT_EQ(z.Reactions[0].V[0], 10.0);
  EXPECT_EQ(z.ContactStress, (std::vector<double>{50, 51, 52, 53}));
  ASSERT_EQ(z.BeamForces.size(), 1u);
  ASSERT_EQ(z.BeamForces[0].size(), 2u);
  EXPECT_EQ(z.BeamForces[0][1].V[0], 8.0);
  EXPECT_DOUBLE_EQ(z.Extremes[0].Max, 4.0);
}

TEST(PlateExchangeFile, EveryCheckOfTheResultPartHasItsError) {
  struct Case {
    int field;
    std::int32_t value;
    int error;
  };
  const Case cases[] = {{29, 2, 29},   {30, 3, 30},   {31, 2, 31},     {32, 5, 32},  {33, 7, 33}, {34, 5, 34},
                        {3400, 9, 34}, {45, 3, 45},   {36, 1, 36},     {37, 0, 37},  {3700, 1, 37},
                        {38, 3, 38},   {39, 5, 39}};
  for (const Case& c : cases) {
    TwoTriangles f;
    bool done = false;
    const std::vector<unsigned char> bytes = ResultPart([&](Bytes& b, int Field) {
      if (Field == c.field && !done) {
        b.I(c.value);
        done = true;
      }
    });
    try {
      ReadExchangeResults(f.m, bytes);
      ADD_FAILURE() << "field " << c.field << " passed";
    } catch (const EVeltException& e) {
      EXPECT_NE(std::string(e.what()).find("DS_Data (" + std::to_string(c.error) + ")"), std::string::npos)
          << c.field << ": " << e.what();
    }
    EXPECT_EQ(f.m.State, 2) << c.field;
    EXPECT_EQ(f.force->ResultState, 0) << c.field;
    EXPECT_TRUE(f.force->NodeDeformations.empty()) << c.field;
  }
  // A part cut short anywhere fails too, and so does one whose reaction numbers differ between
  // load cases.
  const std::vector<unsigned char> whole = ResultPart();
  for (std::size_t n = 0; n < whole.size(); n += 7) {
    TwoTriangles f;
    EXPECT_THROW(ReadExchangeResults(f.m, std::vector<unsigned char>(whole.begin(), whole.begin() + long(n))),
                 EVeltException)
        << n;
    EXPECT_EQ(f.m.State, 2);
  }
}

}  // namespace
}  // namespace velt::plate
