/*
 * Holds the eleven colours of the analysis drawing, fills them from one of two fixed schemes and
 * streams them after a version number.
 */
#include "ZirerN_Vypocet.h"

#include "WRStrRes.h"
#include "WRStream.h"

VELT_DEFINE_CLASS(TNastaveniZirer_Vypocet, TQelNastaveni)

std::int32_t TlakyzVypocetTextBase = 0;

const std::vector<std::string>& TlakyzVypocetCzechTexts() {
  static const std::vector<std::string> texts{
      " kN/m",  // 1 after the totals of the diagrams
      "kPa",    // 2 the unit of the diagrams
  };
  return texts;
}

namespace {
const bool unitStarted = [] {
  velt::RegisterOutTextUnit(kTlakyzVypocetTextUnit, &TlakyzVypocetTextBase);
  RegisterPersistentClasses({TNastaveniZirer_Vypocet::StaticClass()});
  return true;
}();
}  // namespace

TNastaveniZirer_Vypocet::TNastaveniZirer_Vypocet() { Reset(1); }

// This order pairs each field with its entry in Reset's tables: index 4, BarvaRiruz, gets 0x000080
// in both schemes.
std::array<TColor*, 11> TNastaveniZirer_Vypocet::Colours() {
  return {&BarvaSpocteneHodnoty, &BarvaPopisy, &BarvaNadpis, &BarvaKonstrukce, &BarvaRiruz, &BarvaVoda,
          &BarvaRozhrani,        &BarvaKlin,   &BarvaOsa,    &BarvaMeritko,    &BarvaVypln};
}

void TNastaveniZirer_Vypocet::Reset(std::int32_t Scheme) {
  static constexpr std::array<TColor, 11> dark{0xFF00FF, 0x00FFFF, 0xFFFF00, 0xFF00FF, 0x000080, 0xFFFF00,
                                               0x0000FF, 0x0000FF, 0xFFFFFF, 0x00FFFF, 0xFFFF00};
  static constexpr std::array<TColor, 11> white{0x800000, 0x008000, 0xFF0000, 0x800000, 0x000080, 0x800000,
                                                0x0000FF, 0x0000FF, 0x800080, 0x000000, 0x0000FF};
  // Tested first because the choice below would take any value except 1, say 3, as the white
  // scheme.
  if (Scheme != 1 && Scheme != 2) RaiseInternalError("ZirerZ_Vypocet", 10);
  const auto& from = Scheme == 1 ? dark : white;
  const auto to = Colours();
  for (std::size_t i = 0; i < to.size(); ++i) *to[i] = from[i];
}

void TNastaveniZirer_Vypocet::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  // Repeats the order of Colours(), which is not const and so cannot be called here; if the two
  // differ, colours load into the wrong fields.
  for (const TColor c : {BarvaSpocteneHodnoty, BarvaPopisy, BarvaNadpis, BarvaKonstrukce, BarvaRiruz, BarvaVoda,
                         BarvaRozhrani, BarvaKlin, BarvaOsa, BarvaMeritko, BarvaVypln})
    WriteInteger(Stream, c);
}

void TNastaveniZirer_Vypocet::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  // No count is stored, so exactly eleven integers must follow the version.
  for (TColor* c : Colours()) *c = ReadInteger(Stream);
}
