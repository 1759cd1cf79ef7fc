#include "ZirerN_TvarKce.h"

#include "WRStream.h"

VELT_DEFINE_CLASS(TNastaveniZirer_TvarKce, TQelNastaveni)

namespace {
const bool unitStarted = [] {
  RegisterPersistentClasses({TNastaveniZirer_TvarKce::StaticClass()});
  return true;
}();
}  // namespace

TNastaveniZirer_TvarKce::TNastaveniZirer_TvarKce() { Reset(1); }

void TNastaveniZirer_TvarKce::Reset(std::int32_t Scheme) {
  if (Scheme != 1 && Scheme != 2) RaiseInternalError("ZirerZ_TvarKce", 1);
  const bool dark = Scheme == 1;
  KreslitCelkoveKoty = {true, true};
  KreslitZnackyBodu = {true, true};
  KreslitPopisBodu = {true, true};
  KreslitCislaBodu = {false, false};
  BarvaKonstrukce = dark ? 0xFF00FF : 0xFF0000;
  BarvaCelkoveKoty = dark ? 0xFFFFFF : 0x000000;
  BarvaZnackyBodu = dark ? 0xFFFF00 : 0x008000;
  BarvaPopisBodu = dark ? 0x00FFFF : 0x800000;
  BarvaCislaBodu = 0x0000FF;
  TlCary = 0.2;
}

void TNastaveniZirer_TvarKce::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  WriteDrawFlags(Stream, KreslitCelkoveKoty);
  WriteDrawFlags(Stream, KreslitZnackyBodu);
  WriteDrawFlags(Stream, KreslitPopisBodu);
  WriteDrawFlags(Stream, KreslitCislaBodu);
  for (const TColor c : {BarvaKonstrukce, BarvaCelkoveKoty, BarvaZnackyBodu, BarvaPopisBodu, BarvaCislaBodu})
    WriteInteger(Stream, c);
  WriteReal(Stream, TlCary);
}

void TNastaveniZirer_TvarKce::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  KreslitCelkoveKoty = ReadDrawFlags(Stream);
  KreslitZnackyBodu = ReadDrawFlags(Stream);
  KreslitPopisBodu = ReadDrawFlags(Stream);
  KreslitCislaBodu = ReadDrawFlags(Stream);
  for (TColor* c : {&BarvaKonstrukce, &BarvaCelkoveKoty, &BarvaZnackyBodu, &BarvaPopisBodu, &BarvaCislaBodu})
    *c = ReadInteger(Stream);
  TlCary = ReadReal(Stream);
}
