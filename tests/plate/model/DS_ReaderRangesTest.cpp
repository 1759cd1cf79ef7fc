// The plate job's readers against the ranges their fields take: one row per stored number of each
// record (nodes, lines and their beams, macro-elements with their subsoil and reinforcement, the
// loads and load cases, the combinations, the raster, the model's own settings and the materials
// the user entered himself, the stored results). A value the field refuses (no number, an infinity, one step beyond an
// included bound, an excluded bound) makes the job refused on opening with the one read error; the
// bounds it takes, and the next number inside an excluded one, open. The ranges are stated here by
// hand from the fields. A table of every ranged field beside them takes the ranges the reader and
// the dialogs share, and reads what the reader refused with: the field named as its entry captions
// it, and a stored reference outside its list named too.

#include "DS_Data.h"
#include "DS_Dimenzace.h"
#include "DS_Kombinace.h"
#include "DS_Linie.h"
#include "DS_Obalka.h"
#include "DS_Oblast.h"
#include "DS_Ranges.h"
#include "DS_Rastr.h"
#include "DS_Texts.h"
#include "DS_ZatStav.h"
#include "DS_Zatizeni.h"

#include "MaterialCatalogue.h"
#include "PlateMessageBoxes.h"
#include "PlateTestModel.h"
#include "RtlStreams.h"
#include "WRStream.h"

#include "../../support/DamagedField.h"
#include "../../support/ReaderBounds.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace velt;
using namespace velt::plate;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
const std::string kRefused = "Chyba při čtení souboru!";

com::ComPtr<materials::IMaterialBase> Own(const materials::OwnMaterialValues& V) {
  com::ComPtr<materials::IMaterialBase> m;
  materials::CreateOwnMaterial(V)->QueryInterface(materials::IMaterialBase::iid(), m.PutVoid());
  return m;
}

// A concrete as the own-material dialog makes it: strengths, E and G of ν 0.2, a unit weight.
materials::OwnMaterialValues Concrete() {
  materials::OwnMaterialValues v;
  v.name = "C";
  v.compressive = 11.5;
  v.tensile = 0.9;
  v.modulus = 30000;
  v.shear = 12500;
  v.unit_weight = 25;
  v.alpha = 1e-5;
  return v;
}

// A job with an item of every kind that stores a number: a square of four nodes and lines (the
// first a beam), a circle bounding an opening, the macro-element on subsoil, a force case with a
// load of each kind, a deformation case, a temperature case, a combination, the raster and the
// steels of the design.
struct TJob {
  TDSData m;
  TDSStycnik* node;
  TDSLinie* beam;
  TDSLinie* circle;
  TDSMakroprvek* macro;
  TDSZatStav *force, *deformation, *temperature, *spare;
  TDSKombinace* combination;
  TDSZatStycniku* nodeLoad;
  TDSZatStycniku* nodeDeformation;
  TDSZatLinie* lineLoad;
  TDSZatLinie* lineDeformation;
  TDSZatLinie* lineTemperature;
  TDSZatMakroprvku* macroLoad;
  TDSZatMakroprvku* macroTemperature;
  TDSZatVolneBodove* freePoint;
  TDSZatVolneLiniove* freeLine;
  TDSZatVolnePlosne* freeArea;

  TJob() {
    PlateBuilder b{m};
    std::vector<TDSLinie*> sides = b.Square(1, 0, 0, 4);
    node = static_cast<TDSStycnik*>(m.Nodes->GetItem(0));
    beam = sides[0];
    beam->IsBeam = true;
    beam->Material = Own(Concrete());
    beam->CrossSection = std::make_unique<TDSDediraPrurez>();
    beam->CrossSection->It = 1e-3;
    beam->CrossSection->I2 = 2e-3;
    beam->CrossSection->A = 0.12;
    beam->CrossSection->As = 0.1;
    circle = b.Line(5, nullptr, nullptr, kLineCircle);
    circle->Centre = {2, 2};
    circle->Radius = 0.5;
    macro = b.Region<TDSMakroprvek>(1, sides);
    macro->Material = Own(Concrete());
    macro->OnSubsoil = true;
    macro->C1 = 5;
    macro->C2 = 2;
    b.Region<TDSOtvor>(1, {circle});

    force = Case(1, kCodeForce);
    deformation = Case(2, kCodeDeformation);
    temperature = Case(3, kCodeTemperature);
    spare = Case(4, kCodeForce);
    nodeLoad = NodeLoad(force, {-10, 1, 2});
    nodeDeformation = NodeLoad(deformation, {-5, 1, 2});
    lineLoad = LineLoad(force, 4, {-3, -4, 0.5, 2});
    lineDeformation = LineLoad(deformation, 1, {-2, 1, 0, 0});
    lineTemperature = LineLoad(temperature, 1, {10, 0, 0.3, 0});
    macroLoad = MacroLoad(force, 1, {-2, -3, -4});
    macroTemperature = MacroLoad(temperature, 0, {15, 0.25, 0});
    freePoint = new TDSZatVolneBodove;
    freePoint->Position = {1, 1};
    freePoint->Values[0] = -7;
    force->AddFreeLoad(std::unique_ptr<TDSZatVolne>(freePoint));
    freeLine = new TDSZatVolneLiniove;
    freeLine->Kind = 1;
    freeLine->Start = {0, 2};
    freeLine->End = {4, 2};
    freeLine->Values[0] = -1;
    freeLine->Values[1] = -2;
    force->AddFreeLoad(std::unique_ptr<TDSZatVolne>(freeLine));
    freeArea = new TDSZatVolnePlosne;
    for (TXYPt p : {TXYPt{1, 1}, TXYPt{3, 1}, TXYPt{2, 3}}) freeArea->Outline->Add(p);
    freeArea->Values[0] = -4;
    force->AddFreeLoad(std::unique_ptr<TDSZatVolne>(freeArea));

    combination = new TDSKombinace(&m);
    combination->Number = 1;
    combination->AddTerm(force, 1.35);
    m.Combinations->AddKombinace(combination);

    materials::OwnMaterialValues steel;
    steel.kind = materials::kKindReinforcement;
    steel.name = "S";
    steel.compressive = steel.tensile = 365;
    steel.yield = 420;
    m.LongitudinalSteel = Own(steel);
  }

  TDSZatStav* Case(std::int32_t Number, std::int32_t Code) {
    auto* z = new TDSZatStav(&m);
    z->Number = Number;
    z->Code = Code;
    m.LoadCases->AddZatStav(z);
    return z;
  }
  TDSZatStycniku* NodeLoad(TDSZatStav* Z, std::array<double, 3> Values) {
    auto l = std::make_unique<TDSZatStycniku>();
    l->Node = node;
    for (int k = 0; k < 3; ++k) l->Values[k] = Values[k];
    TDSZatStycniku* raw = l.get();
    Z->AddNodeLoad(std::move(l));
    return raw;
  }
  TDSZatLinie* LineLoad(TDSZatStav* Z, std::int32_t Kind, std::array<double, 4> Values) {
    auto l = std::make_unique<TDSZatLinie>();
    l->Line = beam;
    l->Kind = Kind;
    for (int k = 0; k < 4; ++k) l->Values[k] = Values[k];
    TDSZatLinie* raw = l.get();
    Z->AddLineLoad(std::move(l));
    return raw;
  }
  TDSZatMakroprvku* MacroLoad(TDSZatStav* Z, std::int32_t Kind, std::array<double, 3> Values) {
    auto l = std::make_unique<TDSZatMakroprvku>();
    l->Macro = macro;
    l->Kind = Kind;
    l->Points[1] = {4, 0};
    l->Points[2] = {0, 4};
    for (int k = 0; k < 3; ++k) l->Values[k] = Values[k];
    TDSZatMakroprvku* raw = l.get();
    Z->AddMacroLoad(std::move(l));
    return raw;
  }
};

// The read error of the job with Change made, empty when it opens.
std::string Opening(const std::function<void(TJob&)>& Change) {
  MessageBoxes boxes;
  TJob job;
  Change(job);
  TMemoryStream s;
  WriteObject(s, &job.m, 0);
  s.SetPosition(0);
  try {
    ReadObjectAs<TDSData>(s, 0);
    return "";
  } catch (const std::exception& e) {
    // The reader's account of what it refused is one refusal, whatever value it names.
    return velt::test::AsReadError(e.what());
  }
}

// One stored number: how to set it in the job and the range its field takes.
struct TRow {
  const char* Name;
  std::function<void(TJob&, double)> Set;
  double Min, Max;
  bool IncludeMin = true, IncludeMax = true;
  bool MayBeUnset = false;  // a value a load of its kind does not use
  // Inside an excluded least value: the next number above it, or (where a value computed from it
  // loses its precision there) the least the field shows.
  double Inside = kNaN;
};

void ExpectRows(const std::vector<TRow>& Rows) {
  for (const TRow& r : Rows) {
    SCOPED_TRACE(r.Name);
    const auto read = [&](double Value) { return Opening([&](TJob& J) { r.Set(J, Value); }); };
    for (double v : {kNaN, kInf, -kInf, std::nextafter(r.Min, -kInf), std::nextafter(r.Max, kInf)})
      EXPECT_EQ(read(v), kRefused) << v;
    EXPECT_EQ(read(r.Min), r.IncludeMin ? "" : kRefused) << "the least value " << r.Min;
    EXPECT_EQ(read(r.Max), r.IncludeMax ? "" : kRefused) << "the greatest value " << r.Max;
    EXPECT_EQ(read(std::isnan(r.Inside) ? std::nextafter(r.Min, kInf) : r.Inside), "") << "just above the least value";
    EXPECT_EQ(read(std::nextafter(r.Max, -kInf)), "") << "just below the greatest value";
    if (r.MayBeUnset) EXPECT_EQ(read(UnsetDouble()), "");
  }
}

// A choice stored as a number: one outside the list is refused, both ends taken.
struct TChoiceRow {
  const char* Name;
  std::function<void(TJob&, std::int32_t)> Set;
  std::int32_t Min, Max;
};

void ExpectChoices(const std::vector<TChoiceRow>& Rows) {
  for (const TChoiceRow& r : Rows) {
    SCOPED_TRACE(r.Name);
    const auto read = [&](std::int32_t Value) { return Opening([&](TJob& J) { r.Set(J, Value); }); };
    EXPECT_EQ(read(r.Min - 1), kRefused);
    EXPECT_EQ(read(r.Max + 1), kRefused);
    EXPECT_EQ(read(r.Min), "");
    EXPECT_EQ(read(r.Max), "");
  }
}

class PlateReaderRanges : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterPlateModelClasses();
    ASSERT_EQ(Opening([](TJob&) {}), "") << "the job itself opens";
  }
};

TEST_F(PlateReaderRanges, Nodes) {
  ExpectRows({
      {"X", [](TJob& J, double V) { J.node->Point.X = V; }, -1e5, 1e5},
      {"Y", [](TJob& J, double V) { J.node->Point.Y = V; }, -1e5, 1e5},
      {"reach of the densification",
       [](TJob& J, double V) {
         J.node->Densify = true;
         J.node->DensifyLength = 0.2;
         J.node->DensifyReach = V;
       },
       0, 1000, false},
      {"element size of the densification",
       [](TJob& J, double V) {
         J.node->Densify = true;
         J.node->DensifyReach = 1;
         J.node->DensifyLength = V;
       },
       0, 1000, false},
      // A field the choice leaves shut keeps what it held: 0 too.
      {"element size of no densification", [](TJob& J, double V) { J.node->DensifyLength = V; }, 0, 1000},
      {"spring in w",
       [](TJob& J, double V) {
         J.node->Supports[0].SupportKind = 2;
         J.node->Supports[0].Stiffness = V;
       },
       0, 1e9, false},
      {"spring about y",
       [](TJob& J, double V) {
         J.node->Supports[2].SupportKind = 2;
         J.node->Supports[2].Stiffness = V;
       },
       0, 1e9, false},
      {"stiffness of a free support", [](TJob& J, double V) { J.node->Supports[1].Stiffness = V; }, 0, 1e9},
  });
  ExpectChoices({
      {"support's kind",
       [](TJob& J, std::int32_t V) {
         J.node->Supports[1].SupportKind = V;
         J.node->Supports[1].Stiffness = 5;
       },
       0, 2},
      {"number", [](TJob& J, std::int32_t V) { J.node->Number = V; }, 1, 99999},
  });
}

TEST_F(PlateReaderRanges, LinesAndBeams) {
  ExpectRows({
      {"centre X", [](TJob& J, double V) { J.circle->Centre.X = V; }, -1e5, 1e5},
      {"centre Y", [](TJob& J, double V) { J.circle->Centre.Y = V; }, -1e5, 1e5},
      {"radius", [](TJob& J, double V) { J.circle->Radius = V; }, 0, 1e5, false},
      {"radius of a straight line", [](TJob& J, double V) { J.beam->Radius = V; }, 0, 1e5},
      {"start of the circle", [](TJob& J, double V) { J.circle->FictitiousStart = V; }, 0, 360},
      {"reach of the densification",
       [](TJob& J, double V) {
         J.beam->Densify = true;
         J.beam->DensifyLength = 0.2;
         J.beam->DensifyReach = V;
       },
       0, 1000},
      {"element size of the densification",
       [](TJob& J, double V) {
         J.beam->Densify = true;
         J.beam->DensifyLength = V;
       },
       0, 1000, false},
      {"spring in w",
       [](TJob& J, double V) {
         J.beam->SupportW.SupportKind = 2;
         J.beam->SupportW.Stiffness = V;
       },
       0, 1e9, false},
      {"spring about the line",
       [](TJob& J, double V) {
         J.beam->SupportFiT.SupportKind = 2;
         J.beam->SupportFiT.Stiffness = V;
       },
       0, 1e9, false},
      {"section It", [](TJob& J, double V) { J.beam->CrossSection->It = V; }, 0, 1e5},
      {"section I2", [](TJob& J, double V) { J.beam->CrossSection->I2 = V; }, 0, 1e5},
      {"section A", [](TJob& J, double V) { J.beam->CrossSection->A = V; }, 0, 1e5},
      {"section As", [](TJob& J, double V) { J.beam->CrossSection->As = V; }, 0, 1e5},
      {"plate beam's b", [](TJob& J, double V) { J.beam->CrossSection->Dim1 = V; }, 0, 1000},
      {"plate beam's b2", [](TJob& J, double V) { J.beam->CrossSection->Dim5 = V; }, 0, 1000},
  });
  ExpectChoices({
      {"kind", [](TJob& J, std::int32_t V) { J.circle->LineKind = V; }, 0, 2},
      {"beam's kind", [](TJob& J, std::int32_t V) { J.beam->CrossSection->BeamKind = V; }, 0, 5},
      {"support's kind",
       [](TJob& J, std::int32_t V) {
         J.beam->SupportFiT.SupportKind = V;
         J.beam->SupportFiT.Stiffness = 5;
       },
       0, 2},
  });
}

TEST_F(PlateReaderRanges, MacroElements) {
  ExpectRows({
      {"thickness", [](TJob& J, double V) { J.macro->Thickness = V; }, 0, 1000, false},
      {"element size", [](TJob& J, double V) { J.macro->MeshSize = V; }, 0, 1000, false},
      {"C1", [](TJob& J, double V) { J.macro->C1 = V; }, 0, 1e5, false},
      {"C1 off the subsoil",
       [](TJob& J, double V) {
         J.macro->OnSubsoil = false;
         J.macro->C1 = V;
       },
       0, 1e5},
      {"C2", [](TJob& J, double V) { J.macro->C2 = V; }, 0, 1e5},
      {"Edef", [](TJob& J, double V) { J.macro->Edef = V; }, 0, 1e6, false},
      {"Poisson's ratio of the subsoil", [](TJob& J, double V) { J.macro->Nu = V; }, 0, 0.5, false, false},
      {"depth of the deformation zone", [](TJob& J, double V) { J.macro->DepthH = V; }, 0, 1000, false},
      {"reinforcement's direction", [](TJob& J, double V) { J.macro->ReinfAngle = V; }, -360, 360},
      {"upper cover 1", [](TJob& J, double V) { J.macro->CoverTop1 = V; }, 0, 1000, false},
      {"lower cover 2", [](TJob& J, double V) { J.macro->CoverBottom2 = V; }, 0, 1000, false},
      // The prototype may lack a thickness (older data: it takes the default); never a wrong one.
      {"prototype's cover", [](TJob& J, double V) { J.m.MacroElementTemplate->CoverTop2 = V; }, 0, 1000, false},
  });
  EXPECT_EQ(Opening([](TJob& J) { J.m.MacroElementTemplate->Thickness = 0; }), "");
}

TEST_F(PlateReaderRanges, OwnMaterials) {
  const auto concrete = [](void (*Change)(materials::OwnMaterialValues&, double)) {
    return [Change](TJob& J, double V) {
      materials::OwnMaterialValues v = Concrete();
      Change(v, V);
      J.macro->Material = Own(v);
    };
  };
  ExpectRows({
      {"Eb", concrete([](materials::OwnMaterialValues& M, double V) {
         M.modulus = V;
         M.shear = V / 2.4;
       }),
       0, 1e6, false, true, false, 0.01},
      {"Rbd", concrete([](materials::OwnMaterialValues& M, double V) { M.compressive = V; }), 0, 1e4},
      {"Rbtd", concrete([](materials::OwnMaterialValues& M, double V) { M.tensile = V; }), 0, 1e4},
      {"unit weight", concrete([](materials::OwnMaterialValues& M, double V) { M.unit_weight = V; }), 0, 100},
      {"thermal expansion", concrete([](materials::OwnMaterialValues& M, double V) { M.alpha = V; }), 0, 1e-3},
      {"beam's E",
       [](TJob& J, double V) {
         materials::OwnMaterialValues v = Concrete();
         v.modulus = V;
         v.shear = V / 2.4;
         J.beam->Material = Own(v);
       },
       0, 1e6, false, true, false, 0.01},
      {"steel's design strength",
       [](TJob& J, double V) {
         materials::OwnMaterialValues v = materials::ValuesOf(J.m.LongitudinalSteel.Get());
         v.tensile = V;
         J.m.LongitudinalSteel = Own(v);
       },
       0, 1e4},
  });
  // Poisson's ratio E / (2 G) - 1 from 0 to 0.5 (as G = E / (2 (1 + ν)) gives it back).
  for (double nu : {-0.01, 0.51, kNaN}) {
    EXPECT_EQ(Opening([nu](TJob& J) {
                materials::OwnMaterialValues v = Concrete();
                v.shear = v.modulus / (2 * (1 + nu));
                J.macro->Material = Own(v);
              }),
              kRefused)
        << nu;
  }
  for (double nu : {0.0, 0.5}) {
    EXPECT_EQ(Opening([nu](TJob& J) {
                materials::OwnMaterialValues v = Concrete();
                v.shear = v.modulus / (2 * (1 + nu));
                J.macro->Material = Own(v);
              }),
              "")
        << nu;
  }
  // A reinforcement is designed by its strengths: the job's steel, which opens, has no elastic
  // constants.
  TJob job;
  EXPECT_EQ(materials::ValuesOf(job.m.LongitudinalSteel.Get()).shear, 0);
}

TEST_F(PlateReaderRanges, LoadsAndLoadCases) {
  ExpectRows({
      {"load case's factor", [](TJob& J, double V) { J.force->Coef = V; }, 0, 100},
      {"node's Fz", [](TJob& J, double V) { J.nodeLoad->Values[0] = V; }, -1e6, 1e6, true, true, true},
      {"node's My", [](TJob& J, double V) { J.nodeLoad->Values[2] = V; }, -1e6, 1e6, true, true, true},
      {"node's prescribed w", [](TJob& J, double V) { J.nodeDeformation->Values[0] = V; }, -1000, 1000, true, true, true},
      {"node's prescribed rotation", [](TJob& J, double V) { J.nodeDeformation->Values[1] = V; }, -1000, 1000, true,
       true, true},
      {"line's P1", [](TJob& J, double V) { J.lineLoad->Values[0] = V; }, -1e6, 1e6, true, true, true},
      {"line's P2", [](TJob& J, double V) { J.lineLoad->Values[1] = V; }, -1e6, 1e6, true, true, true},
      {"line's A", [](TJob& J, double V) { J.lineLoad->Values[2] = V; }, 0, 1e5, true, true, true},
      {"line's D", [](TJob& J, double V) { J.lineLoad->Values[3] = V; }, 0, 1e5, false, true, true},
      {"line's prescribed w", [](TJob& J, double V) { J.lineDeformation->Values[0] = V; }, -1000, 1000, true, true, true},
      {"line's temperature", [](TJob& J, double V) { J.lineTemperature->Values[0] = V; }, 0, 1000, false, true, true},
      {"line's height", [](TJob& J, double V) { J.lineTemperature->Values[2] = V; }, 0, 1e5, false, true, true},
      {"macro-element's F2", [](TJob& J, double V) { J.macroLoad->Values[1] = V; }, -1e6, 1e6, true, true, true},
      {"macro-element's point Y", [](TJob& J, double V) { J.macroLoad->Points[2].Y = V; }, -1e5, 1e5, true, true, true},
      {"macro-element's temperature", [](TJob& J, double V) { J.macroTemperature->Values[0] = V; }, 0, 1000, false,
       true, true},
      {"macro-element's height", [](TJob& J, double V) { J.macroTemperature->Values[1] = V; }, 0, 1e5, false, true,
       true},
      {"free point's X", [](TJob& J, double V) { J.freePoint->Position.X = V; }, -1e5, 1e5, true, true, true},
      {"free point's Fz", [](TJob& J, double V) { J.freePoint->Values[0] = V; }, -1e6, 1e6, true, true, true},
      {"free line's end Y", [](TJob& J, double V) { J.freeLine->End.Y = V; }, -1e5, 1e5, true, true, true},
      {"free line's f2", [](TJob& J, double V) { J.freeLine->Values[1] = V; }, -1e6, 1e6, true, true, true},
      {"free area's outline",
       [](TJob& J, double V) { J.freeArea->Outline->SetPoint(J.freeArea->Outline->GetBaseIndex(), {V, 1}); }, -1e5,
       1e5, true, true, true},
      {"free area's f", [](TJob& J, double V) { J.freeArea->Values[0] = V; }, -1e6, 1e6, true, true, true},
      {"combination's factor", [](TJob& J, double V) { J.combination->GetTerm(0)->Coef = V; }, -100, 100},
  });
  ExpectChoices({
      {"load case's code", [](TJob& J, std::int32_t V) { J.spare->Code = V; }, 1, 4},
      {"load case's type", [](TJob& J, std::int32_t V) { J.force->Type = V; }, 0, 9},
      {"load case's number", [](TJob& J, std::int32_t V) { J.force->Number = V; }, 1, 99999},
      {"combination's number", [](TJob& J, std::int32_t V) { J.combination->Number = V; }, 1, 99999},
      {"line load's kind", [](TJob& J, std::int32_t V) { J.lineLoad->Kind = V; }, 0, 4},
      {"line load's direction", [](TJob& J, std::int32_t V) { J.lineLoad->Direction = V; }, 0, 2},
      {"macro-element load's kind", [](TJob& J, std::int32_t V) { J.macroLoad->Kind = V; }, 0, 1},
      {"free line's kind", [](TJob& J, std::int32_t V) { J.freeLine->Kind = V; }, 0, 1},
  });
}

// The stored results take any finite value below the bound of a result (or the unset value of one
// not given), an extreme names a node of its array; a design value only a finite one.
TEST_F(PlateReaderRanges, Results) {
  const auto results = [](TJob& J) {
    J.force->NodeDeformations.resize(2);
    J.force->NodeForces.resize(2);
    J.force->ContactStress.assign(2, 0.0);
    J.combination->Extreme.NodeForces.resize(2);
  };
  ExpectRows({
      {"node's deflection", [&](TJob& J, double V) { results(J); J.force->NodeDeformations[1].V[0] = V; }, -1e15,
       1e15, true, true, true},
      {"node's moment", [&](TJob& J, double V) { results(J); J.force->NodeForces[0].V[2] = V; }, -1e15, 1e15, true,
       true, true},
      {"contact stress", [&](TJob& J, double V) { results(J); J.force->ContactStress[1] = V; }, -1e15, 1e15, true,
       true, true},
      {"load case's extreme", [&](TJob& J, double V) { results(J); J.force->Extremes[4].Max = V; }, -1e15, 1e15, true,
       true, true},
      {"line reactions' greatest", [&](TJob& J, double V) { J.force->MaxLineReactionForce = V; }, -1e15, 1e15, true,
       true, true},
      {"combination's force", [&](TJob& J, double V) { results(J); J.combination->Extreme.NodeForces[1].V[4] = V; },
       -1e15, 1e15, true, true, true},
      {"combination's extreme", [&](TJob& J, double V) { J.combination->Service.Extremes[13].Min = V; }, -1e15, 1e15,
       true, true, true},
  });
  ExpectChoices({
      {"load case's extreme node", [&](TJob& J, std::int32_t V) { results(J); J.force->Extremes[0].MaxIndex = V; }, 0,
       1},
      {"load case's extreme contact node",
       [&](TJob& J, std::int32_t V) { results(J); J.force->Extremes[13].MinIndex = V; }, 0, 1},
      {"combination's extreme node",
       [&](TJob& J, std::int32_t V) { results(J); J.combination->Extreme.Extremes[5].MinIndex = V; }, 0, 1},
  });
}

TEST_F(PlateReaderRanges, ModelRasterAndMesh) {
  ExpectRows({
      {"raster's origin X", [](TJob& J, double V) { J.m.Raster->Origin.X = V; }, -1e5, 1e5},
      {"raster's step Y", [](TJob& J, double V) { J.m.Raster->Spacing.Y = V; }, 0, 1e5, false},
      {"raster's angle", [](TJob& J, double V) { J.m.Raster->Angle = V; }, -360, 360},
      {"bent-up bars' angle", [](TJob& J, double V) { J.m.BendAngle = V; }, 30, 60},
      {"mesh point Y", [](TJob& J, double V) { J.m.MeshPoints.push_back({0, V}); }, -1e5, 1e5},
  });
  ExpectChoices({
      {"design standard", [](TJob& J, std::int32_t V) { J.m.DesignStandard = V; }, 0, 5},
      {"mesh type", [](TJob& J, std::int32_t V) { J.m.MeshType = V; }, 0, 2},
  });
}

// The reader's own account of the job with Change made ("" when it opens): what the user reads
// under "Chyba při čtení souboru!".
std::string Account(const std::function<void(TJob&)>& Change) {
  MessageBoxes boxes;
  TJob job;
  Change(job);
  TMemoryStream s;
  WriteObject(s, &job.m, 0);
  s.SetPosition(0);
  try {
    ReadObjectAs<TDSData>(s, 0);
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

using velt::test::TFieldStore;
using velt::test::TReaderField;

// A real field of the job, its entry of two decimals unless Step says otherwise.
TReaderField Real(std::string Caption, const TEntryRange& Range, std::function<void(TJob&, double)> Set, double Step = 0.01) {
  return {std::move(Caption), Range, Step, [Set = std::move(Set)](double V) { return Account([&](TJob& J) { Set(J, V); }); }};
}

// A whole number of the job stored as an integer: a choice, a number, an index.
TReaderField Whole(std::string Caption, const TEntryRange& Range, std::function<void(TJob&, std::int32_t)> Set) {
  return {std::move(Caption), Range, 1,
          [Set = std::move(Set)](double V) { return Account([&](TJob& J) { Set(J, static_cast<std::int32_t>(V)); }); },
          TFieldStore::Integer};
}

// A mesh of one triangle, not yet analysed: what the raster's points lie in.
void OneTriangle(TJob& J) {
  J.m.MeshPoints = {{0, 0}, {1, 0}, {1, 1}};
  TPrvekSite e;
  e.Points = {0, 1, 2};
  J.m.MeshElements = {e};
}

// The design's results at two nodes of the mesh, one record at the first: at Node, in the
// macro-element at Macro (-1 none), its reinforcement's area Asw.
void OneDesignRecord(TJob& J, std::int32_t Node, std::int32_t Macro, double Asw = 0) {
  J.m.MeshPoints = {{0, 0}, {1, 0}};
  TDSDimenzaceRec r;
  r.NodeIndex = Node;
  r.MacroIndex = Macro;
  r.Asw = Asw;
  J.m.DesignResults->NodeRecords.assign(2, {});
  J.m.DesignResults->NodeRecords[0].push_back(r);
}

// A load case and a combination with results at two nodes.
void TwoNodeResults(TJob& J) {
  J.force->NodeDeformations.resize(2);
  J.force->NodeForces.resize(2);
  J.force->ContactStress.assign(2, 0.0);
  J.combination->Extreme.NodeForces.resize(2);
}

// Every ranged field of the job, real or whole, at its bounds, each refused naming its field as its
// dialog captions it (a value only the analysis writes as the print calls it).
TEST_F(PlateReaderRanges, EveryRangedFieldIsRefusedByItsName) {
  constexpr const char* kNodeSupports[3] = {"Podpora ve směru osy Z", "Podpora okolo osy X", "Podpora okolo osy Y"};
  std::vector<TReaderField> fields = {
      Real("Souřadnice X", kCoordinateRange, [](TJob& J, double V) { J.node->Point.X = V; }),
      Real("Souřadnice Y", kCoordinateRange, [](TJob& J, double V) { J.node->Point.Y = V; }),
      Real("Dosah singularity R", kNodeDensifyReachRange,
           [](TJob& J, double V) {
             J.node->Densify = true;
             J.node->DensifyLength = 0.2;
             J.node->DensifyReach = V;
           }),
      Real("Délka strany prvků ve styčníku", kDensifyLengthRange,
           [](TJob& J, double V) {
             J.node->Densify = true;
             J.node->DensifyReach = 1;
             J.node->DensifyLength = V;
           }),
      Real("Délka strany prvků ve styčníku", WhileOpen(false, kDensifyLengthRange),
           [](TJob& J, double V) { J.node->DensifyLength = V; }),
      Whole("číslo prvku modelu", kItemNumberRange, [](TJob& J, std::int32_t V) { J.node->Number = V; }),
      Whole("Typ linie", kLineKindRange, [](TJob& J, std::int32_t V) { J.circle->LineKind = V; }),
      Real("Souřadnice středu X", kCoordinateRange, [](TJob& J, double V) { J.circle->Centre.X = V; }),
      Real("Souřadnice středu Y", kCoordinateRange, [](TJob& J, double V) { J.circle->Centre.Y = V; }),
      Real("Délka poloměru R", kRadiusRange, [](TJob& J, double V) { J.circle->Radius = V; }),
      Real("Délka poloměru R", WhileOpen(false, kRadiusRange), [](TJob& J, double V) { J.beam->Radius = V; }),
      Real("Fiktivní začátek", kCircleStartRange, [](TJob& J, double V) { J.circle->FictitiousStart = V; }),
      Real("Dosah singularity R", kLineDensifyReachRange,
           [](TJob& J, double V) {
             J.beam->Densify = true;
             J.beam->DensifyLength = 0.2;
             J.beam->DensifyReach = V;
           }),
      Real("Délka strany prvků na linii", kDensifyLengthRange,
           [](TJob& J, double V) {
             J.beam->Densify = true;
             J.beam->DensifyLength = V;
           }),
      Whole("Podpora ve směru osy Z", kSupportKindRange,
            [](TJob& J, std::int32_t V) {
              J.beam->SupportW.SupportKind = V;
              J.beam->SupportW.Stiffness = 5;
            }),
      Real("Podpora ve směru osy Z, K", kSpringRange,
           [](TJob& J, double V) {
             J.beam->SupportW.SupportKind = 2;
             J.beam->SupportW.Stiffness = V;
           }),
      Whole("Podpora okolo tečny T", kSupportKindRange,
            [](TJob& J, std::int32_t V) {
              J.beam->SupportFiT.SupportKind = V;
              J.beam->SupportFiT.Stiffness = 5;
            }),
      Real("Podpora okolo tečny T, K", kSpringRange,
           [](TJob& J, double V) {
             J.beam->SupportFiT.SupportKind = 2;
             J.beam->SupportFiT.Stiffness = V;
           }),
      Real("Tuhost v prostém kroucení It", WhileOpen(false, kSectionValueRange),
           [](TJob& J, double V) { J.beam->CrossSection->It = V; }),
      Real("Moment setrvačnosti I2", WhileOpen(false, kSectionValueRange),
           [](TJob& J, double V) { J.beam->CrossSection->I2 = V; }),
      Real("Plocha průřezu A", WhileOpen(false, kSectionValueRange), [](TJob& J, double V) { J.beam->CrossSection->A = V; }),
      Real("Smyková plocha As", WhileOpen(false, kSectionValueRange),
           [](TJob& J, double V) { J.beam->CrossSection->As = V; }),
      Whole("typ nosníku", kBeamKindRange, [](TJob& J, std::int32_t V) { J.beam->CrossSection->BeamKind = V; }),
      Real("Tloušťka", kThicknessRange, [](TJob& J, double V) { J.macro->Thickness = V; }),
      Real("Délka strany prvků", kMeshSizeRange, [](TJob& J, double V) { J.macro->MeshSize = V; }),
      Real("C1", kSubsoilC1Range, [](TJob& J, double V) { J.macro->C1 = V; }),
      Real("C1", WhileOpen(false, kSubsoilC1Range),
           [](TJob& J, double V) {
             J.macro->OnSubsoil = false;
             J.macro->C1 = V;
           }),
      Real("C2", kSubsoilC2Range, [](TJob& J, double V) { J.macro->C2 = V; }),
      Real("Modul přetvárnosti Edef", kSubsoilModulusRange, [](TJob& J, double V) { J.macro->Edef = V; }),
      Real("Poissonovo číslo ν", kSubsoilPoissonRange, [](TJob& J, double V) { J.macro->Nu = V; }),
      Real("Hloubka deformační zóny H", kSubsoilDepthRange, [](TJob& J, double V) { J.macro->DepthH = V; }),
      Real("Úhel výztuže, směr 1", kReinforcementAngleRange, [](TJob& J, double V) { J.macro->ReinfAngle = V; }),
      Real("Horní výztuž, směr 1", kCoverRange, [](TJob& J, double V) { J.macro->CoverTop1 = V; }),
      Real("Horní výztuž, směr 2", kCoverRange, [](TJob& J, double V) { J.macro->CoverTop2 = V; }),
      Real("Dolní výztuž, směr 1", kCoverRange, [](TJob& J, double V) { J.macro->CoverBottom1 = V; }),
      Real("Dolní výztuž, směr 2", kCoverRange, [](TJob& J, double V) { J.m.MacroElementTemplate->CoverBottom2 = V; }),
      Real("Počátek X", kCoordinateRange, [](TJob& J, double V) { J.m.Raster->Origin.X = V; }),
      Real("Počátek Y", kCoordinateRange, [](TJob& J, double V) { J.m.Raster->Origin.Y = V; }),
      Real("Krok dX", kRasterStepRange, [](TJob& J, double V) { J.m.Raster->Spacing.X = V; }),
      Real("Krok dY", kRasterStepRange, [](TJob& J, double V) { J.m.Raster->Spacing.Y = V; }),
      Real("Úhel", kAngleRange, [](TJob& J, double V) { J.m.Raster->Angle = V; }),
      Real("souřadnice y bodu rastru", kCoordinateRange,
           [](TJob& J, double V) {
             OneTriangle(J);
             J.m.Raster->RasterPoints->Add({0.5, V});
             J.m.Raster->RasterElements->Add(0);
           }),
      // One element: the only one a raster point can lie in is the first.
      Whole("prvek sítě bodu rastru", {0, 0},
            [](TJob& J, std::int32_t V) {
              OneTriangle(J);
              J.m.Raster->RasterPoints->Add({0.5, 0.25});
              J.m.Raster->RasterElements->Add(V);
            }),
      Real("souřadnice x uzlu sítě", kCoordinateRange, [](TJob& J, double V) { J.m.MeshPoints.push_back({V, 0}); }),
      Real("obrys prvku sítě y2", kCoordinateRange,
           [](TJob& J, double V) {
             OneTriangle(J);
             J.m.MeshElements[0].Bounds.Y2 = V;
           }),
      Whole("norma dimenzace", kDesignStandardRange, [](TJob& J, std::int32_t V) { J.m.DesignStandard = V; }),
      Whole("typ sítě", kMeshTypeRange, [](TJob& J, std::int32_t V) { J.m.MeshType = V; }),
      Real("úhel zlomu", kBendAngleRange, [](TJob& J, double V) { J.m.BendAngle = V; }),
      Whole("pozice reakce", AtLeast(-1), [](TJob& J, std::int32_t V) { J.m.ReactionSlots = {0, V}; }),
      Whole("druh zatěžovacího stavu", kLoadCaseCodeRange, [](TJob& J, std::int32_t V) { J.spare->Code = V; }),
      Whole("typ zatěžovacího stavu", kLoadCaseTypeRange, [](TJob& J, std::int32_t V) { J.force->Type = V; }),
      Real("součinitel zatěžovacího stavu", kLoadCaseFactorRange, [](TJob& J, double V) { J.force->Coef = V; }),
      Whole("číslo zatěžovacího stavu", kItemNumberRange, [](TJob& J, std::int32_t V) { J.force->Number = V; }),
      Real("hodnota zatížení", kLoadRange, [](TJob& J, double V) { J.nodeLoad->Values[2] = V; }),
      Real("hodnota zatížení", kPrescribedRange, [](TJob& J, double V) { J.nodeDeformation->Values[0] = V; }),
      Real("hodnota zatížení", kLoadRange, [](TJob& J, double V) { J.lineLoad->Values[1] = V; }),
      Real("poloha zatížení na linii", kLoadPositionRange, [](TJob& J, double V) { J.lineLoad->Values[2] = V; }),
      Real("délka zatížení na linii", kLoadLengthRange, [](TJob& J, double V) { J.lineLoad->Values[3] = V; }),
      Real("hodnota zatížení", kPrescribedRange, [](TJob& J, double V) { J.lineDeformation->Values[1] = V; }),
      Real("teplota zatížení linie", kTemperatureRange, [](TJob& J, double V) { J.lineTemperature->Values[0] = V; }),
      Real("výška průřezu pro teplotu", kTemperatureHeightRange, [](TJob& J, double V) { J.lineTemperature->Values[2] = V; }),
      Whole("druh zatížení linie", kLineLoadKindRange, [](TJob& J, std::int32_t V) { J.lineLoad->Kind = V; }),
      Whole("směr zatížení linie", kLoadDirectionRange, [](TJob& J, std::int32_t V) { J.lineLoad->Direction = V; }),
      Whole("druh plošného zatížení", kAreaLoadKindRange, [](TJob& J, std::int32_t V) { J.macroLoad->Kind = V; }),
      Real("souřadnice y zatížení", kCoordinateRange, [](TJob& J, double V) { J.macroLoad->Points[2].Y = V; }),
      Real("hodnota zatížení", kLoadRange, [](TJob& J, double V) { J.macroLoad->Values[1] = V; }),
      Real("teplota plošného zatížení", kTemperatureRange, [](TJob& J, double V) { J.macroTemperature->Values[0] = V; }),
      Real("výška průřezu pro teplotu", kTemperatureHeightRange,
           [](TJob& J, double V) { J.macroTemperature->Values[1] = V; }),
      Real("souřadnice x zatížení", kCoordinateRange, [](TJob& J, double V) { J.freePoint->Position.X = V; }),
      Real("hodnota zatížení", kLoadRange, [](TJob& J, double V) { J.freePoint->Values[0] = V; }),
      Whole("druh plošného zatížení", kAreaLoadKindRange, [](TJob& J, std::int32_t V) { J.freeLine->Kind = V; }),
      Real("souřadnice y zatížení", kCoordinateRange, [](TJob& J, double V) { J.freeLine->End.Y = V; }),
      Real("hodnota zatížení", kLoadRange, [](TJob& J, double V) { J.freeLine->Values[1] = V; }),
      Real("souřadnice x zatížení", kCoordinateRange,
           [](TJob& J, double V) { J.freeArea->Outline->SetPoint(J.freeArea->Outline->GetBaseIndex(), {V, 1}); }),
      Real("hodnota zatížení", kLoadRange, [](TJob& J, double V) { J.freeArea->Values[0] = V; }),
      Real("Součinitel", kCombinationFactorRange, [](TJob& J, double V) { J.combination->GetTerm(0)->Coef = V; }),
      Whole("číslo kombinace", kItemNumberRange, [](TJob& J, std::int32_t V) { J.combination->Number = V; }),
      // The results: any value a quantity takes (an entry of whole units at that size), an extreme
      // at a node of its set, and at 0 in a set not computed.
      Real("výsledek výpočtu", kResultRange,
           [](TJob& J, double V) {
             TwoNodeResults(J);
             J.force->NodeDeformations[1].V[0] = V;
           },
           1),
      Real("výsledek výpočtu", kResultRange, [](TJob& J, double V) { J.force->MaxLineReactionForce = V; }, 1),
      Real("výsledek výpočtu", kResultRange,
           [](TJob& J, double V) {
             TwoNodeResults(J);
             J.combination->Extreme.NodeForces[1].V[4] = V;
           },
           1),
      Whole("uzel maxima výsledku", {0, 1},
            [](TJob& J, std::int32_t V) {
              TwoNodeResults(J);
              J.force->Extremes[0].MaxIndex = V;
            }),
      Whole("uzel minima výsledku", {0, 1},
            [](TJob& J, std::int32_t V) {
              TwoNodeResults(J);
              J.force->Extremes[13].MinIndex = V;
            }),
      Whole("uzel minima výsledku", {0, 1},
            [](TJob& J, std::int32_t V) {
              TwoNodeResults(J);
              J.combination->Extreme.Extremes[5].MinIndex = V;
            }),
      Whole("uzel maxima výsledku", {0, 0}, [](TJob& J, std::int32_t V) { J.force->Extremes[4].MaxIndex = V; }),
      Whole("uzel maxima výsledku", {0, 0}, [](TJob& J, std::int32_t V) { J.m.Envelopes[1]->Values.Extremes[7].MaxIndex = V; }),
  };
  // The region an item belongs to, as the file names it: by kind (none, itself, a macro-element,
  // an opening) and by position in the list of its kind (one macro-element).
  fields.push_back(Whole("druh oblasti prvku", kRegionRefKindRange, [](TJob& J, std::int32_t V) {
    J.node->OwnerRegion = nullptr;
    J.node->StoredRegion = {V, 0};
  }));
  fields.push_back(Whole("oblast prvku", {0, 0}, [](TJob& J, std::int32_t V) {
    J.node->OwnerRegion = nullptr;
    J.node->StoredRegion = {2, V};
  }));
  // The analysis's state, and what a meshed job's items name in its mesh of one triangle.
  fields.push_back(Whole("stav výpočtu", {0, 3}, [](TJob& J, std::int32_t V) {
    OneTriangle(J);
    J.m.State = V;
  }));
  fields.push_back(Whole("uzel sítě styčníku", {-1, 3, true, false}, [](TJob& J, std::int32_t V) {
    OneTriangle(J);
    J.m.State = 2;
    J.node->MeshPoint = V;
  }));
  fields.push_back(Whole("uzel sítě linie", {0, 3, true, false}, [](TJob& J, std::int32_t V) {
    OneTriangle(J);
    J.m.State = 2;
    J.beam->MeshPointIndices->Add(V);
  }));
  fields.push_back(Whole("prvek sítě makroprvku", {0, 1, true, false}, [](TJob& J, std::int32_t V) {
    OneTriangle(J);
    J.m.State = 2;
    J.macro->MeshElementIndices->Add(V);
  }));
  // The design's records: each at a node of its results, in the job's one macro-element or none.
  fields.push_back(Whole("uzel dimenzace", {0, 1}, [](TJob& J, std::int32_t V) { OneDesignRecord(J, V, -1); }));
  fields.push_back(Whole("makroprvek dimenzace", {-1, 0}, [](TJob& J, std::int32_t V) { OneDesignRecord(J, 0, V); }));
  for (int k = 0; k < 3; ++k) {
    fields.push_back(Whole(kNodeSupports[k], kSupportKindRange, [k](TJob& J, std::int32_t V) {
      J.node->Supports[k].SupportKind = V;
      J.node->Supports[k].Stiffness = 5;
    }));
    fields.push_back(Real(std::string(kNodeSupports[k]) + ", K", kSpringRange, [k](TJob& J, double V) {
      J.node->Supports[k].SupportKind = 2;
      J.node->Supports[k].Stiffness = V;
    }));
  }
  const std::array<double TDSDediraPrurez::*, 5> dimensions{&TDSDediraPrurez::Dim1, &TDSDediraPrurez::Dim2, &TDSDediraPrurez::Dim3,
                                                            &TDSDediraPrurez::Dim4, &TDSDediraPrurez::Dim5};
  for (std::size_t k = 0; k < dimensions.size(); ++k)
    fields.push_back(Real("rozměr nosníku " + std::to_string(k + 1), WhileOpen(false, kBeamDimensionRange),
                          [d = dimensions[k]](TJob& J, double V) { (*J.beam->CrossSection).*d = V; }));
  velt::test::ExpectReaderBounds(fields);
}

// A set the analysis has not computed holds no node: its extremes stand at 0, the one index such a
// set takes, and a job that holds another is refused saying what the index may only be (once
// worded as a range from 0.00 to 0.00).
TEST_F(PlateReaderRanges, AnExtremeOfASetNotComputedMayOnlyBeZero) {
  EXPECT_EQ(Account([](TJob& J) { J.force->Extremes[4].MaxIndex = 1; }),
            "Chyba čtení: uzel maxima výsledku = 1 smí být jen 0.");
  EXPECT_EQ(Account([](TJob& J) { J.combination->Service.Extremes[2].MinIndex = -1; }),
            "Chyba čtení: uzel minima výsledku = -1 smí být jen 0.");
  // With results at two nodes the index lies between them.
  EXPECT_EQ(Account([](TJob& J) {
              TwoNodeResults(J);
              J.force->Extremes[0].MaxIndex = 2;
            }),
            "Chyba čtení: uzel maxima výsledku = 2 leží mimo rozsah <0, 1>.");
}

// A value of the design, whose markers reach further than any result, is any finite number.
TEST_F(PlateReaderRanges, ADesignValueIsAnyFiniteNumber) {
  EXPECT_EQ(Account([](TJob& J) { OneDesignRecord(J, 1, 0, -1e300); }), "");
  EXPECT_EQ(Account([](TJob& J) { OneDesignRecord(J, 1, 0, UnsetDouble()); }), "");
  for (double v : {kNaN, kInf, -kInf})
    EXPECT_NE(Account([v](TJob& J) { OneDesignRecord(J, 1, 0, v); }).find("Chyba čtení: výsledek dimenzace = "), std::string::npos) << v;
}

// A line's nodes and regions and an element load's item, as the file names them by position in
// the model's list: -1 for none, else a position of the list; another is a damaged file, refused
// naming the reference (it once ended in an internal error).
TEST_F(PlateReaderRanges, AStoredReferenceOutsideItsListIsRefusedByName) {
  struct TReference {
    const char* Name;
    std::function<void(TDSData&, std::int32_t)> Resolve;
    std::int32_t Last;  // the list's last position in the job
  };
  const std::vector<TReference> references = {
      {"styčník na začátku linie",
       [](TDSData& M, std::int32_t V) {
         TDSLinie l;
         l.StoredStart = V;
         l.ResolveReferences(M);
       },
       3},
      {"styčník na konci linie",
       [](TDSData& M, std::int32_t V) {
         TDSLinie l;
         l.StoredEnd = V;
         l.ResolveReferences(M);
       },
       3},
      {"oblast linie",
       [](TDSData& M, std::int32_t V) {
         // The regions as a read job lists them: the macro-element, then the opening.
         M.Regions->Add(M.MacroElements->GetItem(M.MacroElements->GetBaseIndex()));
         M.Regions->Add(M.Openings->GetItem(M.Openings->GetBaseIndex()));
         TDSLinie l;
         l.StoredRegion2 = V;
         l.ResolveReferences(M);
       },
       1},
      {"styčník zatížení",
       [](TDSData& M, std::int32_t V) {
         TDSZatStav z(&M);
         auto load = std::make_unique<TDSZatStycniku>();
         load->StoredIndex = V;
         z.AddNodeLoad(std::move(load));
         z.ResolveReferences(M);
       },
       3},
      {"linie zatížení",
       [](TDSData& M, std::int32_t V) {
         TDSZatStav z(&M);
         auto load = std::make_unique<TDSZatLinie>();
         load->StoredIndex = V;
         z.AddLineLoad(std::move(load));
         z.ResolveReferences(M);
       },
       4},
      {"makroprvek zatížení",
       [](TDSData& M, std::int32_t V) {
         TDSZatStav z(&M);
         auto load = std::make_unique<TDSZatMakroprvku>();
         load->StoredIndex = V;
         z.AddMacroLoad(std::move(load));
         z.ResolveReferences(M);
       },
       0},
  };
  for (const TReference& r : references) {
    SCOPED_TRACE(r.Name);
    const auto account = [&](std::int32_t V) {
      TJob job;
      try {
        r.Resolve(job.m, V);
      } catch (const EReadError& e) {
        return std::string(e.what());
      }
      return std::string();
    };
    for (std::int32_t taken : {-1, 0, r.Last}) EXPECT_EQ(account(taken), "") << taken;
    // A list of one item takes its one position only.
    const std::string range = r.Last == 0 ? std::string(" smí být jen 0.") : " leží mimo rozsah <0, " + std::to_string(r.Last) + ">.";
    EXPECT_EQ(account(r.Last + 1), "Chyba čtení: " + std::string(r.Name) + " = " + std::to_string(r.Last + 1) + range);
    EXPECT_EQ(account(-2), "Chyba čtení: " + std::string(r.Name) + " = -2" + range);
  }
}

// The mesh's elements as the mesher writes them: three or four corners, each a point of the mesh
// read. Another is refused naming what it refused, as the entries write whole numbers.
TEST_F(PlateReaderRanges, MeshElementsAreRefusedNamingWhatTheyHold) {
  const auto account = [](std::int32_t Corners, std::int32_t LastCorner) {
    MessageBoxes boxes;
    TJob job;
    job.m.MeshPoints = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    TPrvekSite e;
    for (std::int32_t k = 0; k < Corners; ++k) e.Points.push_back(k + 1 < Corners ? k % 4 : LastCorner);
    job.m.MeshElements.push_back(e);
    TMemoryStream s;
    WriteObject(s, &job.m, 0);
    s.SetPosition(0);
    try {
      ReadObjectAs<TDSData>(s, 0);
    } catch (const std::exception& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  EXPECT_EQ(account(3, 2), "");
  EXPECT_EQ(account(4, 3), "");
  EXPECT_EQ(account(2, 1), "Chyba čtení: počet uzlů prvku sítě = 2 leží mimo rozsah <3, 4>.");
  EXPECT_EQ(account(5, 3), "Chyba čtení: počet uzlů prvku sítě = 5 leží mimo rozsah <3, 4>.");
  EXPECT_EQ(account(4, 4), "Chyba čtení: uzel prvku sítě = 4 leží mimo rozsah <0, 3>.");
  EXPECT_EQ(account(4, -1), "Chyba čtení: uzel prvku sítě = -1 leží mimo rozsah <0, 3>.");
}

}  // namespace
