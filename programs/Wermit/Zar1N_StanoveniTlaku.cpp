#include "Zar1N_StanoveniTlaku.h"

#include "WRStream.h"

VELT_DEFINE_CLASS(TNastaveniZar1_TvarTlaku, TQelNastaveni)

namespace {
const bool unitStarted = [] {
  RegisterPersistentClasses({TNastaveniZar1_TvarTlaku::StaticClass()});
  return true;
}();
}  // namespace

TNastaveniZar1_TvarTlaku::TNastaveniZar1_TvarTlaku() { Reset(1); }

void TNastaveniZar1_TvarTlaku::Reset(std::int32_t) {
  KreslitTlak = CelkoveKoty = ZnackyBodu = PopisBodu = {true, true};
  Rezerva = {false, false};
  Stupnice = {true, false};
  FillPolygonu = {false, false};
  BarvaCelkoveKoty = 0xFFFFFF;
  BarvaZnackyBodu = 0xFFFF00;
  BarvaPopisBodu = 0x00FFFF;
  BarvaRezerva = 0x0000FF;
  BarvaStupnice = 0x00FFFF;
  BarvaFillPolygonu = 0xFFFF00;
  BarvaTlak = 0xFFFF00;
}

void TNastaveniZar1_TvarTlaku::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  for (const TDrawFlags* f : {&KreslitTlak, &CelkoveKoty, &ZnackyBodu, &PopisBodu, &Rezerva, &Stupnice, &FillPolygonu})
    WriteDrawFlags(Stream, *f);
  for (const TColor c : {BarvaCelkoveKoty, BarvaZnackyBodu, BarvaPopisBodu, BarvaRezerva, BarvaStupnice,
                         BarvaFillPolygonu, BarvaTlak})
    WriteInteger(Stream, c);
}

void TNastaveniZar1_TvarTlaku::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  for (TDrawFlags* f : {&KreslitTlak, &CelkoveKoty, &ZnackyBodu, &PopisBodu, &Rezerva, &Stupnice, &FillPolygonu})
    *f = ReadDrawFlags(Stream);
  for (TColor* c : {&BarvaCelkoveKoty, &BarvaZnackyBodu, &BarvaPopisBodu, &BarvaRezerva, &BarvaStupnice,
                    &BarvaFillPolygonu, &BarvaTlak})
    *c = ReadInteger(Stream);
}
