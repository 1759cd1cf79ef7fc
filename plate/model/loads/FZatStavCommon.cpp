#include "FZatStavCommon.h"

#include <array>
#include <cstdio>

std::string ZatStavCodeName(std::int32_t Code) {
  static const std::array<const char*, 5> names{"(žádný)", "Silový", "Deformační", "Vlastní tíha", "Teplota"};
  if (Code < 0 || Code >= static_cast<std::int32_t>(names.size())) RaiseInternalError("FZatStavCommon", 1);
  return names[static_cast<std::size_t>(Code)];
}

std::string ZatStavTypeName(std::int32_t Type) {
  static const std::array<const char*, 10> names{"(žádné)",
                                                 "Stálé",
                                                 "Nahodilé dlouhodobé",
                                                 "Nahodilé krátkodobé",
                                                 "Nahodilé mimořádné",
                                                 "Nahodilé krátkodobé vítr",
                                                 "Nahodilé krátkodobé sníh",
                                                 "Nahodilé střednědobé",
                                                 "Nahodilé okamžikové",
                                                 "Nahodilé střednědobé sníh"};
  if (Type < 0 || Type >= static_cast<std::int32_t>(names.size())) RaiseInternalError("FZatStavCommon", 2);
  return names[static_cast<std::size_t>(Type)];
}

std::string KombinaceBuildAsName(bool Operational, bool Extremal) {
  if (Operational && Extremal) return "Provozní, Extrémní";
  if (Operational) return "Provozní";
  if (Extremal) return "Extrémní";
  return "(žádný)";
}

std::string KombinaceFormula(const TFKombinaceBase& Kombinace) {
  std::string text;
  for (std::int32_t i = Kombinace.GetBaseIndex(); i <= Kombinace.GetLastIndex(); ++i) {
    const TFZatKombBase& term = *Kombinace.GetTerm(i);
    if (!text.empty()) text += " + ";
    char coef[64];
    std::snprintf(coef, sizeof coef, "%.2f", term.Coef);  // the C locale: a point as separator
    text += coef;
    text += "x[" + std::to_string(term.ZatStav ? term.ZatStav->Number : 0) + "]";
  }
  return text;
}
