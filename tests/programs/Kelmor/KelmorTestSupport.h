#pragma once
// What the micropile's tests share: the Czech report texts of the program's units (installed as
// the report-text lookup with fixed base ids), the test tube and materials of the worked values,
// and a document over one soil.

#include "HXMikrop.h"
#include "MP_Base.h"
#include "MP_Supp.h"
#include "MaterialCatalogue.h"
#include "MemVystup.h"
#include "QL_Vystup_Supp.h"
#include "QL_Zeminy.h"
#include "String_Common.h"
#include "TubeSection.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kelmortest {

using velt::mp::As;

// An interface of a model object (its counting is inert: the object owns itself).
template <class I, class T>
I* Face(T* Object) {
  void* p = nullptr;
  Object->QueryInterface(I::iid(), &p);
  return static_cast<I*>(p);
}

inline std::string CzechText(std::int32_t Id) {
  struct TUnit {
    std::int32_t Base;
    const std::vector<std::string>& (*Texts)();
  };
  static const TUnit units[] = {{1000, &MPBaseCzechTexts},      {2000, &MPMaterialCzechTexts},
                                {2100, &MPGeometrieCzechTexts}, {2200, &MPZatizeniCzechTexts},
                                {2300, &MPVypPrurezCzechTexts}, {2400, &MPVypKorenCzechTexts},
                                {2500, &HXMikropCzechTexts},    {2600, &velt::VystupSuppCzechTexts}};
  for (const TUnit& u : units) {
    const std::vector<std::string>& t = u.Texts();
    if (Id > u.Base && Id <= u.Base + static_cast<std::int32_t>(t.size())) return t[static_cast<std::size_t>(Id - u.Base - 1)];
  }
  return "(text " + std::to_string(Id) + ")";
}

class CzechTexts {
 public:
  CzechTexts() {
    MPBaseTextBase = 1000;
    MPMaterialTextBase = 2000;
    MPGeometrieTextBase = 2100;
    MPZatizeniTextBase = 2200;
    MPVypPrurezTextBase = 2300;
    MPVypKorenTextBase = 2400;
    HXMikropTextBase = 2500;
    VystupSuppTextBase = 2600;
    velt::SetReportTextLookup(CzechText);
  }
  ~CzechTexts() { velt::SetReportTextLookup(nullptr); }
};

// The worked example's tube and materials: D 108, t 16 mm; steel Es 210000, R_sd 210; grout
// Eb 30000 MPa with the given design strength.
inline velt::com::ComPtr<velt::editors::ITubeSection> Tube108x16() { return velt::editors::CreateTubeSection(108, 16); }
inline velt::com::ComPtr<velt::com::IUnknown> Steel(double Rsd = 210) {
  velt::materials::OwnMaterialValues v;
  v.kind = velt::materials::kKindSteel;
  v.name = "Ocel";
  v.tensile = Rsd;
  v.modulus = 210000;
  return velt::materials::CreateOwnMaterial(v);
}
inline velt::com::ComPtr<velt::com::IUnknown> Grout(double Rbd = 11.5) {
  velt::materials::OwnMaterialValues v;
  v.kind = velt::materials::kKindConcrete;
  v.name = "Zálivka";
  v.compressive = Rbd;
  v.tensile = 0.9;
  v.modulus = 30000;
  return velt::materials::CreateOwnMaterial(v);
}

inline TQLZemina* NewSoil(const char* Name, double Fi, double C, double Gama) {
  auto* soil = new TQLZemina;
  soil->Nazev = Name;
  soil->fi = Fi;
  soil->c = C;
  soil->gama = Gama;
  soil->gama_sat = Gama;
  soil->ny = 0.35;
  soil->delta = 20;
  soil->SetNesoudrzna(C == 0);
  return soil;
}

// A new document over one soil (sand: gamma 18, phi 30, c 0 unless given), with the worked
// example's tube and materials.
struct Document {
  explicit Document(double Fi = 30, double C = 0, double Gama = 18) {
    TQLZemina* soil = NewSoil("Písek", Fi, C, Gama);
    std::int32_t index = -1;
    doc.SetZemina(index, soil);
    stage().GetRozhrani().GetRozhrani(stage().GetRozhrani().GetBaseIndex())->Zemina = soil;
    doc.GetGeometrie().Trubka = Tube108x16();
    doc.GetMPMaterial().Ocel = Steel();
    doc.GetMPMaterial().Beton = Grout();
    doc.JobName = "Mikrozivir";
  }
  TMPFaze& stage() { return *doc.GetAktMPFaze(); }
  TMPVypPrurez& AddPrurez() {
    auto* c = new TMPVypPrurez;
    stage().GetPrurezy().Add(c);
    return *c;
  }
  TMPVypKoren& AddKoren(std::int32_t Metoda = mkBazant) {
    auto* c = new TMPVypKoren;
    c->Metoda = Metoda;
    stage().GetKoreny().Add(c);
    return *c;
  }

  CzechTexts texts;
  TMPBase doc;
};

inline std::string Text(velt::report::IVeltVystup* Output) {
  std::string text;
  if (Output) Output->GetText(&text);
  return text;
}

}  // namespace kelmortest
