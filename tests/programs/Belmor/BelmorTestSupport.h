#pragma once
// What the gravity-wall program's tests share: the Czech report texts of the program's units
// beside the engine's, and a document over one dry soil with the classical analysis settings.

#include "MemVystup.h"
#include "QL_Zeminy.h"
#include "RIvo_Base.h"
#include "TLTestSupport.h"

#include <cstdint>
#include <string>
#include <vector>

namespace belmortest {

inline std::string CzechText(std::int32_t Id) {
  const auto in = [Id](std::int32_t base, const std::vector<std::string>& texts) {
    return Id > base && Id <= base + static_cast<std::int32_t>(texts.size());
  };
  if (in(4000, RIvoBaseCzechTexts())) return RIvoBaseCzechTexts()[static_cast<std::size_t>(Id - 4001)];
  if (in(4100, RIvoDimenzaceCzechTexts())) return RIvoDimenzaceCzechTexts()[static_cast<std::size_t>(Id - 4101)];
  return tltest::CzechText(Id);
}

class CzechTexts {
 public:
  CzechTexts() {
    RIvoBaseTextBase = 4000;
    RIvoDimenzaceTextBase = 4100;
    velt::SetReportTextLookup(CzechText);
  }
  ~CzechTexts() { velt::SetReportTextLookup(nullptr); }

 private:
  tltest::CzechReportTexts engine_;
};

// A new document over one dry soil (phi, c 0, gamma 18, no wall friction), classical theory.
struct Document {
  explicit Document(double Phi = 30) {
    auto* soil = new TQLZemina;
    soil->Nazev = "Písek";
    soil->fi = Phi;
    soil->c = 0;
    soil->gama = 18;
    soil->gama_sat = 20;
    soil->delta = 0;
    soil->delta_a = 0;
    soil->delta_p = 0;
    soil->SetNesoudrzna(true);
    std::int32_t index = -1;
    doc.SetZemina(index, soil);
    doc.Loaded();
    stage().GetRozhrani().GetRozhrani(0)->Zemina = soil;
    doc.GetNastaveni().SetMethod(TTLNastaveni::kMetodaKlasicka);
    doc.JobName = "Zeď";
  }
  TTZedFaze& stage() { return *doc.GetAktZedFaze(); }
  // The 1.5 x 2.5 m rectangle: type 1 with k1 1.5 and no slopes.
  void Rectangle() {
    doc.TvarZdi.k1 = 1.5;
    doc.TvarZdi.s1 = doc.TvarZdi.s2 = doc.TvarZdi.s3 = 0;
    doc.StructureChanged();
  }
  TTLPosouzeni& AddVerification() {
    auto* r = new TTLPosouzeni;
    r->Checks = velt::report::CoVeltMemVystupChecks::Create();
    stage().GetPosouzeni().Add(r);
    return *r;
  }
  TTZedDimenzace& AddDesign(std::int32_t Misto = TTZedDimenzace::kDrik) {
    auto* r = new TTZedDimenzace;
    r->Misto = Misto;
    stage().GetDimenzace().Add(r);
    return *r;
  }

  CzechTexts texts;
  TTZedBase doc;
};

inline std::string Text(velt::report::IVeltMemVystup* Output) {
  std::string text;
  if (Output) Output->GetText(&text);
  return text;
}

}  // namespace belmortest
