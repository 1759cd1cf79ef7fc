#pragma once
// What the tests of the plate report's result tables share: the plate units and the Czech texts
// of the result units at fixed bases, and a small analysed model built by hand: four mesh nodes
// in one square element, one load case, one combination and the envelopes, with given results.

#include "DS_Data.h"
#include "DS_Kombinace.h"
#include "DS_Linie.h"
#include "DS_Obalka.h"
#include "DS_Oblast.h"
#include "DS_Rastr.h"
#include "DS_Units.h"
#include "DS_VysledkyTexts.h"
#include "DS_ZatStav.h"
#include "KVTypes.h"
#include "PlateReportTestSupport.h"
#include "PlateTestModel.h"
#include "ReportTextUnitsFixture.h"
#include "String_Common.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace result_report_test {

using namespace velt;
using namespace velt::plate;

inline const std::vector<reporttexts::Unit>& Units() {
  static const std::vector<reporttexts::Unit> units{
      {&DefVystupyTextBase, 7000, &DefVystupyCzechTexts},
      {&SilVystupyTextBase, 7100, &SilVystupyCzechTexts},
      {&KontNapVystupyTextBase, 7200, &KontNapVystupyCzechTexts},
      {&ReakcVystupyTextBase, 7300, &ReakcVystupyCzechTexts},
  };
  return units;
}

inline std::string CzechText(std::int32_t Id) {
  return reporttexts::Find(Units(), Id).value_or("(No Index text " + std::to_string(Id) + ")");
}

// The report tree installed, and the plate units and the texts for the life of a test.
class ResultReport : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallPlateReport();
    InitPlateUnits();
    reporttexts::Install(Units());
    SetReportTextLookup(CzechText);
  }
  void TearDown() override {
    SetReportTextLookup(nullptr);
    DonePlateUnits();
  }
};

// The hand-built analysed model. Mesh: nodes 1 to 4 at (0,0), (2,0), (2,2), (0,2) make the one
// square element (of a macro-element on subsoil), node 5 at (4,0) lies outside it. One load case
// "ZS1" (number 1), one combination "K1" (number 1, service variant only) with the load case's
// results, and the service maximum envelope computed with the same values. Raster: (1,1) in
// the element, (5,5) outside the mesh. Node 7 at mesh node 3 is supported in deflection only;
// line 12 along mesh nodes 1 and 2 is supported in deflection only; line 3 along mesh nodes 1, 2
// and 3 is a beam.
// The raster point (5,5) in no element is one no model holds (a raster keeps only the points in
// its mesh, and reading a model refuses any other): it shows what the tables make of such a
// point, and it keeps this model from being stored and read back.
struct ResultModel {
  std::unique_ptr<TDSData> Model = std::make_unique<TDSData>();
  TDSData& m = *Model;
  TDSZatStav* Case = nullptr;
  TDSKombinace* Combination = nullptr;
  TDSObalka* Envelope = nullptr;

  ResultModel() {
    m.State = 3;
    m.MeshPoints = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {4, 0}};
    auto* macro = plate_test_builder().Region<TDSMakroprvek>(1);
    macro->OnSubsoil = true;
    TPrvekSite element;
    element.Points = {0, 1, 2, 3};
    element.Region = macro;
    m.MeshElements = {element};

    TDSStycnik* node = plate_test_builder().Node(7, {2, 2});
    node->MeshPoint = 2;
    node->Supports[0].SupportKind = 1;
    TDSLinie* beam = plate_test_builder().Line(3, nullptr, nullptr);
    beam->IsBeam = true;
    beam->MeshPointIndices = std::make_unique<TLongintList>();
    for (std::int32_t k : {0, 1, 2}) beam->MeshPointIndices->Add(k);
    TDSLinie* line = plate_test_builder().Line(12, nullptr, nullptr);
    line->SupportW.SupportKind = 2;
    line->MeshPointIndices = std::make_unique<TLongintList>();
    for (std::int32_t k : {0, 1}) line->MeshPointIndices->Add(k);
    m.ReactionSlots = {1, 2, 0, -1, -1};

    Case = new TDSZatStav(&m);
    Case->Number = 1;
    Case->Name = "ZS1";
    Case->NodeDeformations = {{{1, 0.5, -1}}, {{3, 0.5, 2}}, {{3, 0.5, 0}}, {{2, 0.5, 1}}, {{0, 0.5, 0}}};
    Case->NodeForces.resize(5);
    Case->NodeForces[0] = Forces(3, 1, 1, 3, 4);
    Case->NodeForces[4] = Forces(-1, 0, 0, 0, 0);
    Case->ContactStress = {10, 20, 30, 40, 50};
    Case->Reactions = {{{5, 0, 0}}, {{4, 1, 1}}, {{6, 0, 0}}};
    Case->BeamForces = {{{{1, 2, 3}}, {{4, 5, 6}}, {{7, 8, 9}}}, {}};
    Case->ComputeExtremes();
    m.LoadCases->AddZatStav(Case);

    Combination = new TDSKombinace(&m);
    Combination->Number = 1;
    Combination->Name = "K1";
    Combination->BuildAsExtremal = false;
    Combination->Service = SetOfCase();
    Combination->Service.ComputeExtremes(nullptr);
    m.Combinations->AddKombinace(Combination);

    Envelope = m.Envelopes[1].get();  // the maximum of the service sets
    Envelope->Stav = 1;
    Envelope->Values = SetOfCase();

    m.Raster->RasterPoints = std::make_unique<TXYPtList>();
    m.Raster->RasterElements = std::make_unique<TLongintList>();
    m.Raster->RasterPoints->Add({1, 1});
    m.Raster->RasterElements->Add(0);
    m.Raster->RasterPoints->Add({5, 5});
    m.Raster->RasterElements->Add(-1);
  }

  static TUzlSily Forces(double Mx, double My, double Mxy, double Qx, double Qy) {
    TUzlSily f;
    f.V[0] = Mx, f.V[1] = My, f.V[2] = Mxy, f.V[3] = Qx, f.V[4] = Qy;
    DeriveForceComponents(f);
    return f;
  }
  TDSResultSet SetOfCase() const {
    TDSResultSet set;
    set.NodeDeformations = Case->NodeDeformations;
    set.NodeForces = Case->NodeForces;
    set.Reactions = Case->Reactions;
    set.ContactStress = Case->ContactStress;
    set.BeamForces = Case->BeamForces;
    set.Extremes = Case->Extremes;
    return set;
  }
  PlateBuilder plate_test_builder() { return PlateBuilder{m}; }
};

// The lines a table writes into a recording output (the leading reset writes none).
template <class Writer>
std::vector<std::string> LinesOf(Writer Write) {
  plate_report_test::RecordingOutput out;
  Write(static_cast<report::IVeltVystup&>(out));
  return out.Lines;
}

// The lines from Index on.
inline std::vector<std::string> From(const std::vector<std::string>& Lines, std::size_t Index) {
  return Index < Lines.size() ? std::vector<std::string>(Lines.begin() + static_cast<std::ptrdiff_t>(Index), Lines.end())
                              : std::vector<std::string>{};
}

}  // namespace result_report_test
