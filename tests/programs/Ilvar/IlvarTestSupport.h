#pragma once
// What the earth-pressure program's tests share: the Czech report texts of the program's units
// beside the engine's, and a document over one soil with the classical analysis settings.

#include "TLTestSupport.h"
#include "Zirer_Base.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ilvartest {

inline std::string CzechText(std::int32_t Id) {
  const auto in = [Id](std::int32_t base, const std::vector<std::string>& texts) {
    return Id > base && Id <= base + static_cast<std::int32_t>(texts.size());
  };
  if (in(3000, ZirerBaseCzechTexts())) return ZirerBaseCzechTexts()[static_cast<std::size_t>(Id - 3001)];
  if (in(3100, ZirerPosouzeniCzechTexts())) return ZirerPosouzeniCzechTexts()[static_cast<std::size_t>(Id - 3101)];
  return tltest::CzechText(Id);
}

// Installs the texts for the life of a test.
class CzechTexts {
 public:
  CzechTexts() {
    ZirerBaseTextBase = 3000;
    ZirerPosouzeniTextBase = 3100;
    velt::SetReportTextLookup(CzechText);
  }
  ~CzechTexts() { velt::SetReportTextLookup(nullptr); }

 private:
  tltest::CzechReportTexts engine_;
};

// A new document whose profile is one soil (phi, gamma 18, no cohesion, no wall friction),
// computed by the classical theory without reductions.
struct Document {
  explicit Document(double Phi = 30, double Nu = 0.3, bool Cohesionless = true) {
    auto* soil = new TQLZemina;
    soil->Nazev = "Písek";
    soil->fi = Phi;
    soil->c = 0;
    soil->gama = 18;
    soil->gama_sat = 20;
    soil->ny = Nu;
    soil->delta_a = 0;
    soil->delta_p = 0;
    soil->SetNesoudrzna(Cohesionless);
    std::int32_t index = -1;
    doc.SetZemina(index, soil);
    doc.Loaded();
    stage().GetRozhrani().GetRozhrani(0)->Zemina = soil;
    doc.GetNastaveni().SetMethod(TTLNastaveni::kMetodaKlasicka);
    doc.JobName = "Opěra";
    stage().OnWarning = [this](const std::string& text) { warnings.push_back(text); };
  }
  TZirerFaze& stage() { return *doc.GetAktZirerFaze(); }
  TZirerPosouzeni& AddVariant(std::int32_t Kind, std::int32_t Coefficients = 0) {
    auto* variant = new TZirerPosouzeni(&stage().GetZirerPosouzeni(), Coefficients);
    variant->DruhTlaku = Kind;
    stage().GetZirerPosouzeni().Add(variant);
    return *variant;
  }

  CzechTexts texts;
  TZirerBase doc;
  std::vector<std::string> warnings;
};

}  // namespace ilvartest
