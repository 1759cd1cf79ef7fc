#pragma once
// What the bridge-abutment program's tests share: the Czech report texts of the program's units
// beside the engine's, and a document over one dry soil with the classical analysis settings.

#include "KVSysUtils.h"
#include "MemVystup.h"
#include "QL_Zeminy.h"
#include "Ql_Beton_IRC.h"
#include "TLTestSupport.h"
#include "Viziv_Base.h"

#include <cstdint>
#include <string>
#include <vector>

namespace yselttest {

struct Unit {
  std::int32_t* Base;
  std::int32_t Value;
  const std::vector<std::string>& (*Texts)();
};

inline const std::vector<Unit>& Units() {
  static const std::vector<Unit> units{
      {&VizivBaseTextBase, 5000, &VizivBaseCzechTexts},
      {&VizivDimenzaceTextBase, 5200, &VizivDimenzaceCzechTexts},
      {&VizivGeometrieTextBase, 5300, &VizivGeometrieCzechTexts},
      {&VizivZatizeniTextBase, 5400, &VizivZatizeniCzechTexts},
      {&VizivMaterialTextBase, 5500, &VizivMaterialCzechTexts},
      {&VizivStupneZaklTextBase, 5600, &VizivStupneZaklCzechTexts},
      {&VizivProcTextBase, 5700, &VizivProcCzechTexts},
      {&BetonIrcTextBase, 5800, &BetonIrcCzechTexts},
  };
  return units;
}

inline std::string CzechText(std::int32_t Id) {
  for (const Unit& u : Units()) {
    const auto& texts = u.Texts();
    if (Id > u.Value && Id <= u.Value + static_cast<std::int32_t>(texts.size()))
      return texts[static_cast<std::size_t>(Id - u.Value - 1)];
  }
  return tltest::CzechText(Id);
}

class CzechTexts {
 public:
  CzechTexts() {
    for (const Unit& u : Units()) *u.Base = u.Value;
    velt::SetReportTextLookup(CzechText);
  }
  ~CzechTexts() { velt::SetReportTextLookup(nullptr); }

 private:
  tltest::CzechReportTexts engine_;
};

// The application's country for the life of a test.
class Country {
 public:
  explicit Country(std::int32_t Code) : saved_(velt::GetAppCountry()) { velt::SetAppCountry(Code); }
  ~Country() { velt::SetAppCountry(saved_); }

 private:
  std::int32_t saved_;
};

// A dry soil "Písek" (phi, c, gamma 18, no wall friction) added to Doc and assigned to the active
// stage's first layer; the analysis by the classical theory.
inline TQLZemina* AddSoil(TVizivBase& Doc, double Phi, double C = 0, bool Load = false) {
  auto* soil = new TQLZemina;
  soil->Nazev = "Písek";
  soil->fi = Phi;
  soil->c = C;
  soil->gama = 18;
  soil->gama_sat = 20;
  soil->delta = 0;
  soil->delta_a = 0;
  soil->delta_p = 0;
  soil->SetNesoudrzna(C == 0);
  std::int32_t index = -1;
  Doc.SetZemina(index, soil);
  if (Load) Doc.Loaded();
  Doc.GetAktVizivFaze()->GetRozhrani().GetRozhrani(0)->Zemina = soil;
  Doc.GetNastaveni().SetMethod(TTLNastaveni::kMetodaKlasicka);
  return soil;
}

// A new document over one dry soil (phi, c 0, gamma 18, no wall friction), classical theory.
struct Document {
  explicit Document(double Phi = 30) {
    AddSoil(doc, Phi, 0, true);
    doc.JobName = "Opěra";
  }
  TVizivFaze& stage() { return *doc.GetAktVizivFaze(); }
  // Type 1 with k2 = k4 = k6 = s1 = 0: a 0.8 x 1.5 ballast wall on a 1.8 x 8.0 stem and footing;
  // no wings, every length 5 m.
  void HandStaticsShape() {
    TVizivGeometrie& g = doc.GetGeometrie();
    VizivChangeType(1, g.Rez);
    g.Rez.k2 = g.Rez.k4 = g.Rez.k6 = g.Rez.s1 = 0;
    g.TypKridla = TVizivGeometrie::kBezKridel;
    g.SirkaZeminy = g.SirkaOpery = g.SirkaZakladu = 5.0;
    doc.StructureChanged();
  }
  TVizivPosouzeni& AddVerification(std::int32_t State) {
    auto* r = new TVizivPosouzeni;
    r->StavebniStav = State;
    r->Checks = velt::report::CoVeltMemVystupChecks::Create();
    stage().GetVizivPosouzeni().Add(r);
    return *r;
  }
  TVizivDimenzace& AddDesign(std::int32_t Misto, std::int32_t State = 1) {
    auto* r = new TVizivDimenzace;
    r->Misto = Misto;
    r->StavebniStav = State;
    stage().GetDimenzace().Add(r);
    return *r;
  }

  CzechTexts texts;
  TVizivBase doc;
};

inline std::string Text(velt::report::IVeltMemVystup* Output) {
  std::string text;
  if (Output) Output->GetText(&text);
  return text;
}

}  // namespace yselttest
