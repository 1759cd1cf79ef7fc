#include "Brenzo_NastaveniDediraPrvky.h"

#include "WRStream.h"

namespace {

const bool registered = [] {
  RegisterPersistentClass(TNastaveniDediraPrvky::StaticClass());
  return true;
}();

}  // namespace

VELT_DEFINE_CLASS(TNastaveniDediraPrvky, TQelNastaveni)

void TNastaveniDediraPrvky::Reset(std::int32_t Scheme) {
  (void)registered;
  if (Scheme != 1 && Scheme != 2) RaiseInternalError("BrenzoZ_DediraPrvky", 1);
  const bool colour = Scheme == 1;
  KreslitZnacky = {true, true};
  KreslitPopis = KreslitCisla = {false, false};
  BarvaDediray = colour ? 0x00FFFF : 0x800000;
  BarvaZnacky = colour ? 0xFFFF00 : 0x008000;
  BarvaPopisu = colour ? 0x00FFFF : 0x800000;
  BarvaCisla = 0x0000FF;
  KreslitObrys = {true, false};
  KreslitVypln = {false, false};
  BarvaObrysu = 0x808080;
  BarvaVyplne = colour ? 0xC0C0C0 : 0x808080;
  KreslitDediray = {true, true};
  KreslitZacatek = {false, false};
  BarvaZacatku = colour ? 0x00FFFF : 0x800000;
  KreslitUlozeni = KreslitOtepleni = KreslitHodnotyOtepleni = KreslitPrubehOtepleni = {true, false};
  BarvaUlozeni = colour ? 0xFFFF00 : 0xFF0000;
  BarvaOtepleni = colour ? 0xFF00FF : 0x008000;
}

void TNastaveniDediraPrvky::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  for (const TDrawFlags& f : {KreslitZnacky, KreslitPopis, KreslitCisla}) WriteDrawFlags(Stream, f);
  for (std::int32_t c : {BarvaDediray, BarvaZnacky, BarvaPopisu, BarvaCisla}) WriteInteger(Stream, c);
  WriteDrawFlags(Stream, KreslitObrys);
  WriteDrawFlags(Stream, KreslitVypln);
  WriteInteger(Stream, BarvaObrysu);
  WriteInteger(Stream, BarvaVyplne);
  WriteDrawFlags(Stream, KreslitDediray);
  WriteDrawFlags(Stream, KreslitZacatek);
  WriteInteger(Stream, BarvaZacatku);
  for (const TDrawFlags& f : {KreslitUlozeni, KreslitOtepleni, KreslitHodnotyOtepleni, KreslitPrubehOtepleni})
    WriteDrawFlags(Stream, f);
  WriteInteger(Stream, BarvaUlozeni);
  WriteInteger(Stream, BarvaOtepleni);
}

void TNastaveniDediraPrvky::LoadSettings(TStream& Stream) {
  const std::int32_t version = ::ReadVersion(Stream, kVersion, ClassName());
  for (TDrawFlags* f : {&KreslitZnacky, &KreslitPopis, &KreslitCisla}) *f = ReadDrawFlags(Stream);
  for (std::int32_t* c : {&BarvaDediray, &BarvaZnacky, &BarvaPopisu, &BarvaCisla}) *c = ReadInteger(Stream);
  // What an older file lacks takes the values its program drew with, which for the end
  // conditions is not the colour scheme's.
  if (version >= 1) {
    KreslitObrys = ReadDrawFlags(Stream);
    KreslitVypln = ReadDrawFlags(Stream);
    BarvaObrysu = ReadInteger(Stream);
    BarvaVyplne = ReadInteger(Stream);
  } else {
    KreslitObrys = {true, false};
    KreslitVypln = {false, false};
    BarvaObrysu = 0x808080;
    BarvaVyplne = 0xC0C0C0;
  }
  if (version >= 2) {
    KreslitDediray = ReadDrawFlags(Stream);
    KreslitZacatek = ReadDrawFlags(Stream);
    BarvaZacatku = ReadInteger(Stream);
  } else {
    KreslitDediray = {true, true};
    KreslitZacatek = {false, false};
    BarvaZacatku = 0x00FFFF;
  }
  if (version >= 3) {
    for (TDrawFlags* f : {&KreslitUlozeni, &KreslitOtepleni, &KreslitHodnotyOtepleni, &KreslitPrubehOtepleni})
      *f = ReadDrawFlags(Stream);
    BarvaUlozeni = ReadInteger(Stream);
    BarvaOtepleni = ReadInteger(Stream);
  } else {
    KreslitUlozeni = KreslitOtepleni = KreslitHodnotyOtepleni = KreslitPrubehOtepleni = {true, false};
    BarvaUlozeni = 0x00FFFF;
    BarvaOtepleni = 0xFF00FF;
  }
}
