#pragma once
// What the cantilever-wall program's tests share: the Czech report texts of the program's units
// beside the engine's, and a document over one dry soil with the classical analysis settings.

#include "MemVystup.h"
#include "QL_Zeminy.h"
#include "DUvu_Base.h"
#include "TLTestSupport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace corveltest {

inline std::string CzechText(std::int32_t Id) {
  const auto in = [Id](std::int32_t base, const std::vector<std::string>& texts) {
    return Id > base && Id <= base + static_cast<std::int32_t>(texts.size());
  };
  if (in(5000, DUvuBaseCzechTexts())) return DUvuBaseCzechTexts()[static_cast<std::size_t>(Id - 5001)];
  if (in(5100, DUvuDimenzaceCzechTexts())) return DUvuDimenzaceCzechTexts()[static_cast<std::size_t>(Id - 5101)];
  return tltest::CzechText(Id);
}

class CzechTexts {
 public:
  CzechTexts() {
    DUvuBaseTextBase = 5000;
    DUvuDimenzaceTextBase = 5100;
    velt::SetReportTextLookup(CzechText);
  }
  ~CzechTexts() { velt::SetReportTextLookup(nullptr); }

 private:
  tltest::CzechReportTexts engine_;
};

// A new document over one dry soil (phi, c 0, gamma 18, no wall friction), classical theory.
struct Document {
  explicit Document(double Phi = 30, bool Cohesionless = true) {
    auto* soil = new TQLZemina;
    soil->Nazev = "Písek";
    soil->fi = Phi;
    soil->c = 0;
    soil->gama = 18;
    soil->gama_sat = 20;
    soil->delta = 0;
    soil->delta_a = 0;
    soil->delta_p = 0;
    soil->SetNesoudrzna(Cohesionless);
    soil->ny = 0.35;
    std::int32_t index = -1;
    doc.SetZemina(index, soil);
    doc.Loaded();
    stage().GetRozhrani().GetRozhrani(0)->Zemina = soil;
    doc.GetNastaveni().SetMethod(TTLNastaveni::kMetodaKlasicka);
    doc.JobName = "Zeď";
  }
  TUZedFaze& stage() { return *doc.GetAktZedFaze(); }
  // Type 1 with a vertical stem 0.4 m wide.
  void VerticalStem() {
    doc.TvarZdi.k = 0.4;
    doc.TvarZdi.s1 = 0;
    doc.StructureChanged();
  }
  TTLPosouzeni& AddVerification() {
    auto* r = new TTLPosouzeni;
    r->Checks = velt::report::CoVeltMemVystupChecks::Create();
    stage().GetPosouzeni().Add(r);
    return *r;
  }
  TUZedDimenzace& AddDesign(std::int32_t Misto = TUZedDimenzace::kDrik) {
    auto* r = new TUZedDimenzace;
    r->Misto = Misto;
    stage().GetDimenzace().Add(r);
    return *r;
  }

  CzechTexts texts;
  TUZedBase doc;
};

inline std::string Text(velt::report::IVeltMemVystup* Output) {
  std::string text;
  if (Output) Output->GetText(&text);
  return text;
}

}  // namespace corveltest
