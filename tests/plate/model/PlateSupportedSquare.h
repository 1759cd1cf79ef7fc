#pragma once
// A square plate of side A and thickness T on its four edges, each simply supported, meshed in
// quadrilaterals of 1 m, with one force case of Q kN/m² over the whole plate and one combination
// of it (factor 1); the concrete's shear modulus is Shear [MPa], the reinforcement of 500 MPa, the
// shear reinforcement as bent-up bars.

#include "DS_Data.h"
#include "DS_Kombinace.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_Texts.h"
#include "DS_ZatStav.h"
#include "DS_Zatizeni.h"
#include "PlateTestMaterials.h"

#include <memory>

namespace velt::plate {

struct SupportedSquare {
  // The model, until Release hands it to an owner of its own (m stays the model's name).
  std::unique_ptr<TDSData> owned = std::make_unique<TDSData>();
  TDSData& m = *owned;
  TDSMakroprvek* macro = nullptr;
  SupportedSquare(double A, double T, double Q, double Shear) {
    RegisterPlateModelClasses();
    m.AfterConstruction();
    const TXYPt corners[] = {{0, 0}, {A, 0}, {A, A}, {0, A}};
    TDSStycnik* nodes[4];
    for (int k = 0; k < 4; ++k) {
      nodes[k] = new TDSStycnik(&m);
      nodes[k]->Number = k + 1;
      nodes[k]->Point = corners[k];
      m.Nodes->Add(nodes[k]);
    }
    macro = new TDSMakroprvek(&m);
    macro->Number = 1;
    macro->Thickness = T;
    macro->MeshSize = 1;
    macro->Material = PlateElasticConcrete(Shear);
    for (int k = 0; k < 4; ++k) {
      auto* line = new TDSLinie(&m);
      line->Number = k + 1;
      line->StartNode = nodes[k];
      line->EndNode = nodes[(k + 1) % 4];
      line->SupportW.SupportKind = 1;
      m.Lines->Add(line);
      macro->BoundaryLines->Add(line);
    }
    m.MacroElements->Add(macro);
    m.MeshType = 1;
    m.Update(1);
    auto* z = new TDSZatStav(&m);
    z->Number = 1;
    z->Code = 1;
    m.LoadCases->AddZatStav(z);
    auto* load = new TDSZatMakroprvku();
    load->Macro = macro;
    load->Values[0] = Q;
    z->MacroLoads->Add(load);
    auto* c = new TDSKombinace(&m);
    c->Number = 1;
    c->AddTerm(z, 1.0);
    m.Combinations->AddKombinace(c);
    m.LongitudinalSteel = PlateMaterial(materials::kKindReinforcement, 435, 435, 500);
    m.UseStirrups = false;
  }
  std::unique_ptr<TDSData> Release() { return std::move(owned); }
  TDSZatStav& Case() { return *static_cast<TDSZatStav*>(m.LoadCases->GetZatStav(0)); }
};

}  // namespace velt::plate
