// The program's rich job, data/rich.fds, which the sweeps of every stored number run beside its new
// job: a plate whose every list holds an item. It is made here through the document and the
// window (with VELT_PELVAR_RICH_JOB naming the file to write, the job is made anew and saved
// there): four nodes and lines of a plate 3 x 3 m, the bottom line a beam of its own concrete and
// section, the left one held in w, the right one on springs, a node held in w; the middle square an
// opening; the macro-element on subsoil of its own concrete, in elements of 1 m; a force case with a
// load of each kind (node, line, macro-element, free point, free line, free area) and a
// deformation case (a node's and a line's prescribed deflection); a combination of both, the design
// data with an own reinforcement; analysed by the window, so that the results and the design are
// stored. The job as stored opens, every mode is entered, its text output printed, and it saves,
// reopens and saves again to the same bytes.

#include "PlateWindowFixture.h"

#include "ComCreate.h"
#include "DS_Dimenzace.h"
#include "DS_Kombinace.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_Texts.h"
#include "DS_ZatStav.h"
#include "DS_Zatizeni.h"
#include "JobFileRun.h"
#include "MaterialCatalogue.h"
#include "Meshvo.h"
#include "PlatvikInterfaces.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace velt::plate {
namespace {

const std::string kRichJob = VELT_SOURCE_DIR "/tests/programs/Pelvar/data/rich.fds";

com::ComPtr<materials::IMaterialBase> OwnMaterial(const materials::OwnMaterialValues& V) {
  com::ComPtr<materials::IMaterialBase> m;
  materials::CreateOwnMaterial(V)->QueryInterface(materials::IMaterialBase::iid(), m.PutVoid());
  return m;
}

com::ComPtr<materials::IMaterialBase> Concrete() {
  materials::OwnMaterialValues v;
  v.name = "C 25";
  v.compressive = 14.5;
  v.tensile = 1.05;
  v.modulus = 30000;
  v.shear = 12500;
  v.unit_weight = 25;
  v.alpha = 1e-5;
  return OwnMaterial(v);
}

std::unique_ptr<TDSData> RichModel() {
  RegisterPlateModelClasses();
  auto model = std::make_unique<TDSData>();
  TDSData& m = *model;
  m.AfterConstruction();
  m.NodeTemplateSet = m.LineTemplateSet = m.MacroTemplateSet = true;
  const TXYPt corners[] = {{0, 0}, {3, 0}, {3, 3}, {0, 3}};
  TDSStycnik* nodes[4];
  for (int k = 0; k < 4; ++k) {
    nodes[k] = new TDSStycnik(&m);
    nodes[k]->Number = k + 1;
    nodes[k]->Point = corners[k];
    m.Nodes->Add(nodes[k]);
  }
  nodes[0]->Supports[0].SupportKind = 1;
  auto* macro = new TDSMakroprvek(&m);
  macro->Number = 1;
  macro->Thickness = 0.2;
  macro->MeshSize = 3;
  macro->Material = Concrete();
  macro->OnSubsoil = true;
  macro->C1 = 5;
  macro->C2 = 1;
  TDSLinie* lines[4];
  for (int k = 0; k < 4; ++k) {
    lines[k] = new TDSLinie(&m);
    lines[k]->Number = k + 1;
    lines[k]->StartNode = nodes[k];
    lines[k]->EndNode = nodes[(k + 1) % 4];
    m.Lines->Add(lines[k]);
    macro->BoundaryLines->Add(lines[k]);
  }
  TDSLinie& beam = *lines[0];
  beam.IsBeam = true;
  beam.Material = Concrete();
  beam.CrossSection = std::make_unique<TDSDediraPrurez>();
  beam.CrossSection->Popis = "0.3 x 0.5";
  beam.CrossSection->It = 0.0028;
  beam.CrossSection->I2 = 0.0031;
  beam.CrossSection->A = 0.15;
  beam.CrossSection->As = 0.125;
  lines[1]->SupportW = {2, 5000};
  lines[3]->SupportW.SupportKind = 1;
  // The opening: the middle square of the plate's nine, its sides on the mesh's lines.
  const TXYPt inner[] = {{1, 1}, {2, 1}, {2, 2}, {1, 2}};
  TDSStycnik* holes[4];
  for (int k = 0; k < 4; ++k) {
    holes[k] = new TDSStycnik(&m);
    holes[k]->Number = k + 5;
    holes[k]->Point = inner[k];
    m.Nodes->Add(holes[k]);
  }
  auto* opening = new TDSOtvor(&m);
  opening->Number = 1;
  for (int k = 0; k < 4; ++k) {
    auto* side = new TDSLinie(&m);
    side->Number = k + 5;
    side->StartNode = holes[k];
    side->EndNode = holes[(k + 1) % 4];
    m.Lines->Add(side);
    opening->BoundaryLines->Add(side);
  }
  m.MacroElements->Add(macro);
  m.Openings->Add(opening);
  m.MeshType = 1;
  m.Update(1);

  auto* force = new TDSZatStav(&m);
  force->Number = 1;
  force->Code = kCodeForce;
  force->Name = "Užitné";
  force->Coef = 1.4;
  m.LoadCases->AddZatStav(force);
  auto node = std::make_unique<TDSZatStycniku>();
  node->Node = nodes[2];
  node->Values[0] = -20;
  force->AddNodeLoad(std::move(node));
  auto line = std::make_unique<TDSZatLinie>();
  line->Line = lines[2];
  line->Kind = 1;
  line->Values[0] = line->Values[1] = -5;
  force->AddLineLoad(std::move(line));
  auto area = std::make_unique<TDSZatMakroprvku>();
  area->Macro = macro;
  area->Values[0] = -3;
  force->AddMacroLoad(std::move(area));
  auto point = std::make_unique<TDSZatVolneBodove>();
  point->Position = {0.5, 2.5};
  point->Values[0] = -10;
  force->AddFreeLoad(std::move(point));
  auto strip = std::make_unique<TDSZatVolneLiniove>();
  strip->Start = {0.5, 0.5};
  strip->End = {2.5, 0.5};
  strip->Values[0] = strip->Values[1] = -2;
  force->AddFreeLoad(std::move(strip));
  auto patch = std::make_unique<TDSZatVolnePlosne>();
  for (TXYPt p : {TXYPt{0.25, 1.25}, TXYPt{0.75, 1.25}, TXYPt{0.75, 1.75}, TXYPt{0.25, 1.75}}) patch->Outline->Add(p);
  patch->Values[0] = -1.5;
  force->AddFreeLoad(std::move(patch));

  auto* settlement = new TDSZatStav(&m);
  settlement->Number = 2;
  settlement->Code = kCodeDeformation;
  settlement->Name = "Pokles";
  m.LoadCases->AddZatStav(settlement);
  auto sink = std::make_unique<TDSZatStycniku>();
  sink->Node = nodes[0];
  sink->Values[0] = -2;
  settlement->AddNodeLoad(std::move(sink));
  auto edge = std::make_unique<TDSZatLinie>();
  edge->Line = lines[3];
  edge->Values[0] = -1;
  settlement->AddLineLoad(std::move(edge));

  auto* both = new TDSKombinace(&m);
  both->Number = 1;
  both->Name = "Užitné a pokles";
  both->AddTerm(force, 1);
  both->AddTerm(settlement, 0.5);
  m.Combinations->AddKombinace(both);
  m.DesignCombination = both;
  materials::OwnMaterialValues steel;
  steel.kind = materials::kKindReinforcement;
  steel.name = "B 500";
  steel.compressive = steel.tensile = 435;
  steel.yield = 500;
  steel.modulus = 200000;
  steel.shear = 76923;
  m.LongitudinalSteel = OwnMaterial(steel);
  m.UseStirrups = false;
  return model;
}

class PlateRichJob : public test::TPlateWindowInputTest {
 protected:
  void SetUp() override {
    test::TPlateWindowInputTest::SetUp();
    const std::string bin = VELT_BIN_DIR;
    EXPECT_EQ(com::RegisterInprocServer(meshgen::CLSID_Velt2DGenerator(), bin + "/libMeshvo.so", "generator",
                                        "Meshvo.Velt2DGenerator.1", "Apartment"),
              com::S_OK);
    EXPECT_EQ(com::RegisterInprocServer(platesolver::CLSID_VeltVavov(), bin + "/libPlatvik.so", "solver",
                                        "Platvik.VeltVavov.1", "Apartment"),
              com::S_OK);
  }
};

TEST_F(PlateRichJob, IsMadeByTheWindowAndRunsWholeAsStored) {
  if (const char* out = std::getenv("VELT_PELVAR_RICH_JOB")) {
    Answer = mrYes;
    Window->SetProcessorMode(0);
    Window->ClearDesktopsAndSettings();
    Window->SetModel(RichModel());
    Window->ResetDesktopsAndSettings();
    Window->SetProcessorMode(1);
    Window->PredVypoctemDialog = [] { return true; };
    Window->VypocetExecute();
    std::string said;
    for (const std::string& m : Messages) said += m + "\n";
    ASSERT_EQ(Window->Model()->State, 3) << said;
    ASSERT_TRUE(Window->SaveToFile(out));
  }
  const std::string job = velt::test::ReadFileBytes(kRichJob);
  ASSERT_FALSE(job.empty()) << kRichJob;
  const velt::test::TJobRun run = velt::test::RunJobFile(*Window, dir_, "fds", job);
  EXPECT_TRUE(run.Opened);
  EXPECT_EQ(run.Failure, "");
  // Stored with its results and its design, every list holding an item.
  const TDSData& m = *Window->Model();
  EXPECT_EQ(m.State, 3);
  EXPECT_EQ(m.LoadCases->GetCount(), 2);
  EXPECT_EQ(m.Combinations->GetCount(), 1);
  EXPECT_EQ(m.Openings->GetCount(), 1);
  const auto& force = *static_cast<const TDSZatStav*>(m.LoadCases->GetZatStav(0));
  for (const TWRCollection* list : {force.NodeLoads.get(), force.LineLoads.get(), force.MacroLoads.get(),
                                    force.FreePointLoads.get(), force.FreeLineLoads.get(), force.FreeAreaLoads.get()})
    EXPECT_EQ(list->GetCount(), 1);
  EXPECT_FALSE(force.NodeDeformations.empty());
  EXPECT_TRUE(m.DesignResults->Computed);
}

}  // namespace
}  // namespace velt::plate
