#pragma once
// The Czech report texts of the cut, the embankment and the cross-section document, served by a
// report-text lookup at fixed bases, as a loaded report language would serve them.

#include "QL_Base_2D.h"
#include "QL_Nasep.h"
#include "QL_Zarez.h"
#include "String_Common.h"

#include <map>
#include <string>

namespace geo2d_test {

inline constexpr std::int32_t kZarezBase = 1000, kNasepBase = 1100, kBase2DBase = 1200;

inline const std::map<std::int32_t, std::string>& Texts() {
  static const std::map<std::int32_t, std::string> texts = [] {
    std::map<std::int32_t, std::string> t;
    const char* zarez[] = {"Zářez",
                           "Souřadnice zářezu:",
                           "Vkládaný bod musí ležet mezi krajními body zářezu.",
                           "Bod nebyl vložen.",
                           "Po editaci by zářez neměl dostatečný počet bodů",
                           "Bod nebyl změněn.",
                           "Editovaný bod musí ležet mezi krajními body zářezu.",
                           "Minimální počet bodů zářezu jsou tři.",
                           "Bod nebyl smazán."};
    for (int i = 0; i < 9; ++i) t[kZarezBase + i + 1] = zarez[i];
    const char* nasep[] = {"Násep",
                           "Souřadnice tvaru náspu:",
                           "Výška spodního bodu náspu = ",
                           " m",
                           "Celková výška náspu       = ",
                           "Vrstvy a zeminy v náspu:",
                           "  Výška  ",
                           "rozhr.[m]",
                           " Přiřazená zemina nad rozhraním",
                           "Nezadána",
                           "Vkládaný bod musí ležet mezi krajními body náspu.",
                           "Bod nebyl vložen.",
                           "Po editaci by násep neměl dostatečný počet bodů",
                           "Bod nebyl změněn.",
                           "Editovaný bod musí ležet mezi krajními body náspu.",
                           "Minimální počet bodů náspu jsou tři.",
                           "Bod nebyl smazán."};
    for (int i = 0; i < 17; ++i) t[kNasepBase + i + 1] = nasep[i];
    t[kBase2DBase + 1] = "Zadaná přiřazení";
    t[kBase2DBase + 2] = "Změněná přiřazení zemin do rozhraní (od nejspodnější vrstvy nahoru):";
    t[kBase2DBase + 4] = "Vrstva";
    t[kBase2DBase + 5] = "číslo ";
    t[kBase2DBase + 6] = " Přiřazená zemina";
    t[kBase2DBase + 7] = "Nezadána";
    t[kBase2DBase + 8] = "Minimální počet bodů náspu jsou tři.";
    t[kBase2DBase + 9] = "Minimální počet bodů zářezu jsou tři.";
    return t;
  }();
  return texts;
}

inline std::string Lookup(std::int32_t Id) {
  const auto it = Texts().find(Id);
  return it == Texts().end() ? "?" + std::to_string(Id) : it->second;
}

// Installs the texts; every test that needs them calls it first.
inline void UseCzechTexts() {
  ZarezTextBase = kZarezBase;
  NasepTextBase = kNasepBase;
  Base2DTextBase = kBase2DBase;
  velt::SetReportTextLookup(Lookup);
}

}  // namespace geo2d_test
