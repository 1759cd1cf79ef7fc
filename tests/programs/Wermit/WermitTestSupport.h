#pragma once
// What the sheeting-design tests share: the Czech report texts of the program's units beside the
// engine's, at fixed base ids, installed for the life of a Texts object.

#include "TLTestSupport.h"
#include "Zar1_Base.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wermittest {

inline std::string CzechText(std::int32_t Id) {
  const auto in = [Id](std::int32_t base, const std::vector<std::string>& texts, std::string& text) {
    if (Id <= base || Id > base + static_cast<std::int32_t>(texts.size())) return false;
    text = texts[static_cast<std::size_t>(Id - base - 1)];
    return true;
  };
  std::string text;
  if (in(5000, Zar1BaseCzechTexts(), text) || in(5100, Zar1GeometrieCzechTexts(), text) ||
      in(5200, Zar1ZadanyTlakCzechTexts(), text) || in(5300, Zar1PosouzeniCzechTexts(), text))
    return text;
  return tltest::CzechText(Id);
}

struct Texts {
  Texts() {
    Zar1BaseTextBase = 5000;
    Zar1GeometrieTextBase = 5100;
    Zar1ZadanyTlakTextBase = 5200;
    Zar1PosouzeniTextBase = 5300;
    velt::SetReportTextLookup(CzechText);
  }
  tltest::CzechReportTexts engine;
};

}  // namespace wermittest
