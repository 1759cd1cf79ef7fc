#pragma once
// What the prefabricated-wall tests share: the program's Czech report texts under their own
// bases over the engine's, and a document of blocks in one dry sand.

#include "QL_Zeminy.h"
#include "TLTestSupport.h"
#include "VAda_Base.h"
#include "WRStrRes.h"

#include <string>
#include <utility>
#include <vector>

namespace ekvortest {

inline std::string CzechText(std::int32_t Id) {
  const auto in = [Id](std::int32_t base, const std::vector<std::string>& texts) {
    return Id > base && Id <= base + static_cast<std::int32_t>(texts.size());
  };
  if (in(6000, VAdaBaseCzechTexts())) return VAdaBaseCzechTexts()[static_cast<std::size_t>(Id - 6001)];
  if (in(6100, VAdaDimenzaceCzechTexts())) return VAdaDimenzaceCzechTexts()[static_cast<std::size_t>(Id - 6101)];
  if (in(6200, VAdaGeometrieCzechTexts())) return VAdaGeometrieCzechTexts()[static_cast<std::size_t>(Id - 6201)];
  return tltest::CzechText(Id);
}

class CzechTexts {
 public:
  CzechTexts() {
    VAdaBaseTextBase = 6000;
    VAdaDimenzaceTextBase = 6100;
    VAdaGeometrieTextBase = 6200;
    velt::SetReportTextLookup(CzechText);
  }
  ~CzechTexts() { velt::SetReportTextLookup(nullptr); }

 private:
  tltest::CzechReportTexts engine_;
};

// One dry soil phi 30, c 0, gamma 18, delta 0, classical theory; the blocks given as b x h.
struct Document {
  explicit Document(std::vector<std::pair<double, double>> Blocks = {{1, 1}, {1, 1}}) {
    auto* soil = new TQLZemina;
    soil->Nazev = "Písek";
    soil->fi = 30;
    soil->c = 0;
    soil->delta = soil->delta_a = soil->delta_p = 0;
    soil->gama = 18;
    soil->gama_sat = 20;
    soil->SetNesoudrzna(true);
    std::int32_t index = -1;
    doc.SetZemina(index, soil);
    doc.Loaded();
    stage().GetRozhrani().GetRozhrani(0)->Zemina = soil;
    doc.GetNastaveni().SetMethod(TTLNastaveni::kMetodaKlasicka);
    doc.JobName = "Zeď";
    doc.GetBloky().Clear();
    for (const auto& [b, h] : Blocks) {
      auto* blok = new TPZedBlok;
      blok->b = b;
      blok->h = h;
      doc.GetBloky().Add(blok);
    }
    doc.StructureChanged();
  }
  TPZedFaze& stage() { return *doc.GetAktPZedFaze(); }
  TPZedBlok& block(std::int32_t I) { return *doc.GetBloky().GetBlok(I); }

  CzechTexts texts;
  TPZedBase doc;
};

}  // namespace ekvortest
