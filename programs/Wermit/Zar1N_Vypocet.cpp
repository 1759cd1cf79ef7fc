#include "Zar1N_Vypocet.h"

#include "WRStream.h"

VELT_DEFINE_CLASS(TNastaveniZar1_Vypocet, TQelNastaveni)

namespace {
const bool unitStarted = [] {
  RegisterPersistentClasses({TNastaveniZar1_Vypocet::StaticClass()});
  return true;
}();
}  // namespace

TNastaveniZar1_Vypocet::TNastaveniZar1_Vypocet() { Reset(1); }

std::array<TColor*, 12> TNastaveniZar1_Vypocet::Colours() {
  return {&SpocteneHodnoty, &Popisy, &Nadpis, &Konstrukce, &Kotvy, &Koty,
          &Riruz,           &Voda,   &Rozhrani, &Osa,      &Meritko, &Vypln};
}

void TNastaveniZar1_Vypocet::Reset(std::int32_t Scheme) {
  static constexpr std::array<TColor, 12> dark{0xFF00FF, 0x00FFFF, 0xFFFF00, 0xFF00FF, 0xFFFF00, 0xFFFF00,
                                               0x000080, 0xFFFF00, 0x0000FF, 0xFFFFFF, 0x00FFFF, 0xFFFF00};
  static constexpr std::array<TColor, 12> light{0x800000, 0x008000, 0xFF0000, 0x800000, 0x800000, 0x000000,
                                                0x000080, 0x800000, 0x0000FF, 0x800080, 0x000000, 0x0000FF};
  if (Scheme != 1 && Scheme != 2) RaiseInternalError("Zar1Z_Vypocet", 8);
  const auto& from = Scheme == 1 ? dark : light;
  const auto to = Colours();
  for (std::size_t i = 0; i < to.size(); ++i) *to[i] = from[i];
}

void TNastaveniZar1_Vypocet::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  auto* self = const_cast<TNastaveniZar1_Vypocet*>(this);
  for (TColor* c : self->Colours()) WriteInteger(Stream, *c);
}

void TNastaveniZar1_Vypocet::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  for (TColor* c : Colours()) *c = ReadInteger(Stream);
}
