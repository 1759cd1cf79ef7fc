// The input checks that stand before an analysis and a reinforcement design, and the design run.
#include "DS_Data.h"
#include "DS_Dimenzace.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_OtherUtils.h"
#include "DS_ZatStav.h"
#include "MaterialCatalogue.h"
#include "Utf16.h"

#include <cstdio>
#include <string>

namespace velt::plate {
namespace {

// Replaces the first %d, so number 7 turns "č.%d" into "č.7". The text must contain the mark:
// without it find returns npos and replace throws std::out_of_range.
std::string WithNumber(std::string Text, std::int32_t Number) {
  Text.replace(Text.find("%d"), 2, std::to_string(Number));
  return Text;
}

// A list that was never created counts as empty.
bool HasEntries(const std::unique_ptr<TWRCollection>& List) { return List && List->GetCount() > 0; }

// Tells whether a load case has an entry in a list that fits its code. Forces (1) may stand in six
// lists, prescribed displacements (2) only on nodes and lines, temperatures (4) only on lines and
// macro elements. Self weight (3) needs no entry. Another code is an internal error, not a user's
// mistake.
bool HasLoadOfItsKind(const TDSZatStav& Case) {
  switch (Case.Code) {
    case 1:
      return HasEntries(Case.NodeLoads) || HasEntries(Case.LineLoads) || HasEntries(Case.MacroLoads) ||
             HasEntries(Case.FreePointLoads) || HasEntries(Case.FreeLineLoads) || HasEntries(Case.FreeAreaLoads);
    case 2: return HasEntries(Case.NodeLoads) || HasEntries(Case.LineLoads);
    case 3: return true;
    case 4: return HasEntries(Case.LineLoads) || HasEntries(Case.MacroLoads);
    default: RaiseInternalError(kDataUnit, 20);
  }
}

}  // namespace

// Gathers the errors of the whole model instead of stopping at the first, and returns true only
// when there is none to show. The list is cleared first, so messages of an earlier run do not
// block this one.
bool TDSData::CheckAnalysisInput() {
  AnalysisErrors->Clear();
  auto error = [&](const std::string& Text) { AnalysisErrors->Add(3, Utf8ToUtf16(Text), nullptr); };
  if (!Solver) error("Nenalezen VELT výpočtový modul!");
  if (LoadCases->GetCount() == 0) error("Nejsou zadány žádné zatěžovací stavy!");
  for (std::int32_t i = LoadCases->GetBaseIndex(); i <= LoadCases->GetLastIndex(); ++i) {
    const auto* zs = dynamic_cast<const TDSZatStav*>(LoadCases->GetZatStav(i));
    if (!zs) RaiseInternalError(kDataUnit, 20);
    if (!HasLoadOfItsKind(*zs)) error(WithNumber("V zatěžovacím stavu č.%d není zadáno žádné zatížení!", zs->Number));
  }
  for (std::int32_t i = Combinations->GetBaseIndex(); i <= Combinations->GetLastIndex(); ++i) {
    const TFKombinaceBase* c = Combinations->GetKombinace(i);
    if (c && c->GetCount() == 0) error(WithNumber("Kombinace č.%d neobsahuje žádný zatěžovací stav!", c->Number));
  }
  for (std::int32_t i = MacroElements->GetBaseIndex(); i <= MacroElements->GetLastIndex(); ++i) {
    const auto* macro = static_cast<const TDSMakroprvek*>(MacroElements->GetItem(i));
    if (!macro->Material) {
      error(WithNumber("Není určen materiál na makroprvku číslo %d!", macro->Number));
      // The modulus test below dereferences the material, so a macro element without one ends here
      // with its own message.
      continue;
    }
    // The plate computes with nu = E / 2G - 1: a material of older data whose modulus and shear
    // modulus give no isotropic material is named here, not only by the solver's result code.
    double e = 0, g = 0;
    macro->Material->GetModulus(&e);
    macro->Material->GetShearModulus(&g);
    const double nu = materials::PoissonRatio(e, g);
    // With E = 30000 and G = 12500 the ratio is 30000 / 25000 - 1 = 0.2 and passes; with G = 9000
    // it is 0.667 and is refused. The condition is the negation of the good range, so a ratio that
    // is not a number is reported too. G of zero is left out, as no ratio exists for it.
    if (g > 0 && !(e > 0 && nu >= 0 && nu <= 0.5)) {
      std::string name;
      macro->Material->GetName(&name);
      char value[32];
      std::snprintf(value, sizeof value, "%.3f", nu);
      error(WithNumber("Materiál \"" + name + "\" makroprvku číslo %d: Poissonovo číslo ν = E/2G - 1 = " + value +
                           " leží mimo rozsah 0 až 0.5!",
                       macro->Number));
    }
  }
  for (std::int32_t i = Lines->GetBaseIndex(); i <= Lines->GetLastIndex(); ++i) {
    const auto* line = static_cast<const TDSLinie*>(Lines->GetItem(i));
    // Only beams need a material of their own; MaterialValues would otherwise stop the writing of
    // the exchange data with an internal error.
    if (line->IsBeam && !line->Material) error(WithNumber("Není určen materiál na nosníku linie číslo %d!", line->Number));
  }
  // The first error, when there is one, is shown.
  return !ShowFirstError(AnalysisErrors.Get());
}

// Returns the text of the first obstacle, or an empty string when the design can run. It shows
// nothing itself: RunAnalysis files the text as a warning, while RunDesign just returns false.
std::string TDSData::CheckDesignInput() const {
  if (Combinations->GetCount() == 0) return "Není zadána žádná kombinace pro dimenzování!";
  bool extreme = false;
  // A chosen design combination decides alone. Without one, a single combination with the extreme
  // computation is enough.
  if (DesignCombination) {
    extreme = DesignCombination->BuildAsExtremal;
  } else {
    for (std::int32_t i = Combinations->GetBaseIndex(); i <= Combinations->GetLastIndex(); ++i) {
      const TFKombinaceBase* c = Combinations->GetKombinace(i);
      extreme = extreme || (c && c->BuildAsExtremal);
    }
  }
  if (!extreme) return "Vybraná kombinace pro dimenzování nemá zapnut extrémní výpočet!";
  if (!LongitudinalSteel) return "Není zadána podélná ocel výztuže!";
  if (UseStirrups && !StirrupSteel) return "Není zadána ocel třmínků výztuže!";
  bool concrete = false;
  for (std::int32_t i = MacroElements->GetBaseIndex(); i <= MacroElements->GetLastIndex(); ++i) {
    const auto* macro = static_cast<const TDSMakroprvek*>(MacroElements->GetItem(i));
    // The thickness is kept in metres and the covers in millimetres; both compare in metres.
    const double half = macro->Thickness / 2;
    const struct {
      double Cover;
      const char* Face;
      char Direction;
    } covers[] = {{macro->CoverTop1, "horní", '1'},
                  {macro->CoverTop2, "horní", '2'},
                  {macro->CoverBottom1, "dolní", '1'},
                  {macro->CoverBottom2, "dolní", '2'}};
    // A plate of 0.2 m has half = 0.1 m: a cover of 30 mm is 0.03 m and passes, while 100 mm
    // equals the half and is already refused. All macro elements are tested, whatever their
    // material.
    for (const auto& c : covers)
      if (!(half > c.Cover / 1000.0))
        return std::string("Vzdálenost těžiště ") + c.Face + " výztuže od okraje desky ve směru " + c.Direction +
               " je větší než polovina tloušťky makroprvku!";
    // Concrete is recognised by the interface a material offers, not by its name. One concrete
    // macro element in the model is enough.
    com::ComPtr<materials::IBeton> beton;
    if (macro->Material) macro->Material->QueryInterface(materials::IBeton::iid(), beton.PutVoid());
    concrete = concrete || beton;
  }
  if (!concrete)
    return "Ani jeden makroprvek nemá jako materiál beton. Pokud data vznikla importem z DOS verze, je potřeba "
           "znovu zadat materiály!";
  return {};
}

// Repeats the design alone on results that already exist; state 3 is set by ReadExchangeResults
// once they are stored. The order of the tests spares the input check when the design is off.
bool TDSData::RunDesign() {
  if (State != 3 || !DesignEnabled || !CheckDesignInput().empty()) return false;
  return DesignResults->ComputeAll();
}

}  // namespace velt::plate
