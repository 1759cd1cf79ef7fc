#pragma once
// What the zaruro-wall program's tests share: the Czech report texts of the program's units beside
// the engine's, and a document over one dry soil with the classical analysis settings.

#include "MemVystup.h"
#include "QL_Zeminy.h"
#include "TLTestSupport.h"
#include "Zaruro_Base.h"

#include <cstdint>
#include <string>
#include <vector>

namespace dunmartest {

inline std::string CzechText(std::int32_t Id) {
  const auto in = [Id](std::int32_t base, const std::vector<std::string>& texts) {
    return Id > base && Id <= base + static_cast<std::int32_t>(texts.size());
  };
  if (in(5000, ZaruroBaseCzechTexts())) return ZaruroBaseCzechTexts()[static_cast<std::size_t>(Id - 5001)];
  if (in(5100, ZaruroDimenzaceCzechTexts())) return ZaruroDimenzaceCzechTexts()[static_cast<std::size_t>(Id - 5101)];
  if (in(5200, ZaruroGeometrieCzechTexts())) return ZaruroGeometrieCzechTexts()[static_cast<std::size_t>(Id - 5201)];
  if (in(5300, ZaruroMaterialCzechTexts())) return ZaruroMaterialCzechTexts()[static_cast<std::size_t>(Id - 5301)];
  return tltest::CzechText(Id);
}

class CzechTexts {
 public:
  CzechTexts() {
    ZaruroBaseTextBase = 5000;
    ZaruroDimenzaceTextBase = 5100;
    ZaruroGeometrieTextBase = 5200;
    ZaruroMaterialTextBase = 5300;
    velt::SetReportTextLookup(CzechText);
  }
  ~CzechTexts() { velt::SetReportTextLookup(nullptr); }

 private:
  tltest::CzechReportTexts engine_;
};

// A new document over one dry soil (phi 30, c 0, gamma 18, no wall friction), classical theory,
// every block of the default wall of one default material (gamma 20).
struct Document {
  Document() {
    auto* soil = new TQLZemina;
    soil->Nazev = "Písek";
    soil->fi = 30;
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
    auto* material = new TZaruroMaterial;
    material->Nazev = "Kámen";
    doc.GetMaterialy().Add(material);
    for (std::int32_t i = 1; i <= doc.GetBloky().GetCount(); ++i) doc.GetBloky().GetBlok(i)->Material = material;
    doc.StructureChanged();
  }
  TZaruroFaze& stage() { return *doc.GetAktZaruroFaze(); }
  TZaruroBlok& block(std::int32_t I) { return *doc.GetBloky().GetBlok(I); }
  TTLPosouzeni& AddVerification() {
    auto* r = new TTLPosouzeni;
    r->Checks = velt::report::CoVeltMemVystupChecks::Create();
    stage().GetPosouzeni().Add(r);
    return *r;
  }
  TZaruroDimenzace& AddJoint(std::int32_t Joint) {
    auto* r = new TZaruroDimenzace;
    r->Spara = Joint;
    stage().GetDimenzace().Add(r);
    return *r;
  }

  CzechTexts texts;
  TZaruroBase doc;
};

inline std::string Text(velt::report::IVeltMemVystup* Output) {
  std::string text;
  if (Output) Output->GetText(&text);
  return text;
}

}  // namespace dunmartest
