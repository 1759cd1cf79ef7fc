#include "Zar1N_TvarKce.h"

#include "KVEntryRange.h"
#include "WRStream.h"

VELT_DEFINE_CLASS(TNastaveniZar1_TvarKce, TQelNastaveni)

namespace {
const bool unitStarted = [] {
  RegisterPersistentClasses({TNastaveniZar1_TvarKce::StaticClass()});
  return true;
}();
}  // namespace

TNastaveniZar1_TvarKce::TNastaveniZar1_TvarKce() { Reset(1); }

void TNastaveniZar1_TvarKce::Reset(std::int32_t Scheme) {
  if (Scheme != 1 && Scheme != 2) RaiseInternalError("Zar1Z_TvarKce", 3);
  const bool dark = Scheme == 1;
  CelkoveKoty = {true, true};
  ZnackyBodu = {true, true};
  PopisBodu = {true, true};
  CislaBodu = {false, false};
  BarvaKonstrukce = dark ? 0xFF00FF : 0x800000;
  BarvaCelkoveKoty = dark ? 0xFFFFFF : 0x000000;
  BarvaZnackyBodu = dark ? 0xFFFF00 : 0x800000;
  BarvaPopisBodu = dark ? 0x00FFFF : 0xFF0000;
  BarvaCislaBodu = 0x0000FF;
  BarvaRiruz = 0x000080;
  TlCary = 0.2;
}

void TNastaveniZar1_TvarKce::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  for (const TDrawFlags* f : {&CelkoveKoty, &ZnackyBodu, &PopisBodu, &CislaBodu}) WriteDrawFlags(Stream, *f);
  for (const TColor c : {BarvaKonstrukce, BarvaCelkoveKoty, BarvaZnackyBodu, BarvaPopisBodu, BarvaCislaBodu, BarvaRiruz})
    WriteInteger(Stream, c);
  WriteReal(Stream, TlCary);
}

void TNastaveniZar1_TvarKce::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  for (TDrawFlags* f : {&CelkoveKoty, &ZnackyBodu, &PopisBodu, &CislaBodu}) *f = ReadDrawFlags(Stream);
  for (TColor* c : {&BarvaKonstrukce, &BarvaCelkoveKoty, &BarvaZnackyBodu, &BarvaPopisBodu, &BarvaCislaBodu, &BarvaRiruz})
    *c = ReadInteger(Stream);
  TlCary = ReadReal(Stream);
  // A width its entry could not have taken is a damaged job, refused as a whole.
  velt::RequireSettingsInRange({{TlCary, velt::kLineWidthRange, "Tl. čáry", 1}});
}
