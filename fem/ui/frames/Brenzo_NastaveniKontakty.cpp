#include "Brenzo_NastaveniKontakty.h"

#include "WRStream.h"

namespace {

const bool registered = [] {
  RegisterPersistentClass(TNastaveniKontakty::StaticClass());
  return true;
}();

}  // namespace

VELT_DEFINE_CLASS(TNastaveniKontakty, TQelNastaveni)

void TNastaveniKontakty::Reset(std::int32_t Scheme) {
  (void)registered;
  if (Scheme != 1 && Scheme != 2) RaiseInternalError("BrenzoZ_Kontakty", 1);
  KreslitZnacky = KreslitKontakty = {true, true};
  KreslitPopis = KreslitCisla = KreslitZacatek = {false, false};
  const bool colour = Scheme == 1;
  BarvaKontaktu = colour ? 0x00FFFF : 0x800000;
  BarvaZnacky = colour ? 0xFFFF00 : 0x008000;
  BarvaPopisu = colour ? 0x00FFFF : 0x800000;
  BarvaCisla = 0x0000FF;
  BarvaZacatku = colour ? 0x00FFFF : 0x800000;
}

void TNastaveniKontakty::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  WriteDrawFlags(Stream, KreslitZnacky);
  WriteDrawFlags(Stream, KreslitPopis);
  WriteDrawFlags(Stream, KreslitCisla);
  for (std::int32_t c : {BarvaKontaktu, BarvaZnacky, BarvaPopisu, BarvaCisla}) WriteInteger(Stream, c);
  WriteDrawFlags(Stream, KreslitKontakty);
  WriteDrawFlags(Stream, KreslitZacatek);
  WriteInteger(Stream, BarvaZacatku);
}

void TNastaveniKontakty::LoadSettings(TStream& Stream) {
  const std::int32_t version = ::ReadVersion(Stream, kVersion, ClassName());
  KreslitZnacky = ReadDrawFlags(Stream);
  KreslitPopis = ReadDrawFlags(Stream);
  KreslitCisla = ReadDrawFlags(Stream);
  for (std::int32_t* c : {&BarvaKontaktu, &BarvaZnacky, &BarvaPopisu, &BarvaCisla}) *c = ReadInteger(Stream);
  // What an older file lacks takes the colour scheme's value.
  KreslitKontakty = version >= 1 ? ReadDrawFlags(Stream) : TDrawFlags{true, true};
  if (version < 2) {
    KreslitZacatek = {false, false};
    BarvaZacatku = 0x00FFFF;
    return;
  }
  KreslitZacatek = ReadDrawFlags(Stream);
  BarvaZacatku = ReadInteger(Stream);
}
