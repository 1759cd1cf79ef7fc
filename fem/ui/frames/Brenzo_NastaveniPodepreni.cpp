#include "Brenzo_NastaveniPodepreni.h"

#include "WRStream.h"

namespace {

const bool registered = [] {
  RegisterPersistentClass(TNastaveniPodepreni::StaticClass());
  return true;
}();

}  // namespace

VELT_DEFINE_CLASS(TNastaveniPodepreni, TQelNastaveni)

void TNastaveniPodepreni::Reset(std::int32_t Scheme) {
  (void)registered;
  if (Scheme != 1 && Scheme != 2) RaiseInternalError("BrenzoZ_Podepreni", 1);
  const bool colour = Scheme == 1;
  KreslitZnacky = {true, false};
  KreslitPopis = KreslitParametry = {false, false};
  BarvaPodepreni = colour ? 0x00FFFF : 0x800000;
  BarvaZnacky = colour ? 0xFFFF00 : 0x008000;
  BarvaPopisu = colour ? 0x00FFFF : 0x800000;
  BarvaParametru = 0x0000FF;
  KreslitPodepreni = {true, true};
  KreslitLinie = {true, true};
  KreslitZnackyLinie = {true, false};
  KreslitPopisLinie = KreslitParametryLinie = {false, false};
  BarvaLinie = colour ? 0xFFFF00 : 0x800000;
  BarvaZnackyLinie = colour ? 0xFFFF00 : 0x008000;
  BarvaPopisuLinie = colour ? 0x00FFFF : 0x800000;
  BarvaParametruLinie = 0x0000FF;
}

void TNastaveniPodepreni::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  for (const TDrawFlags& f : {KreslitZnacky, KreslitPopis, KreslitParametry}) WriteDrawFlags(Stream, f);
  for (std::int32_t c : {BarvaPodepreni, BarvaZnacky, BarvaPopisu, BarvaParametru}) WriteInteger(Stream, c);
  WriteDrawFlags(Stream, KreslitPodepreni);
  for (const TDrawFlags& f : {KreslitLinie, KreslitZnackyLinie, KreslitPopisLinie, KreslitParametryLinie})
    WriteDrawFlags(Stream, f);
  for (std::int32_t c : {BarvaLinie, BarvaZnackyLinie, BarvaPopisuLinie, BarvaParametruLinie}) WriteInteger(Stream, c);
}

void TNastaveniPodepreni::LoadSettings(TStream& Stream) {
  const std::int32_t version = ::ReadVersion(Stream, kVersion, ClassName());
  for (TDrawFlags* f : {&KreslitZnacky, &KreslitPopis, &KreslitParametry}) *f = ReadDrawFlags(Stream);
  for (std::int32_t* c : {&BarvaPodepreni, &BarvaZnacky, &BarvaPopisu, &BarvaParametru}) *c = ReadInteger(Stream);
  KreslitPodepreni = version >= 1 ? ReadDrawFlags(Stream) : TDrawFlags{true, true};
  if (version >= 2) {
    for (TDrawFlags* f : {&KreslitLinie, &KreslitZnackyLinie, &KreslitPopisLinie, &KreslitParametryLinie})
      *f = ReadDrawFlags(Stream);
    for (std::int32_t* c : {&BarvaLinie, &BarvaZnackyLinie, &BarvaPopisuLinie, &BarvaParametruLinie})
      *c = ReadInteger(Stream);
  } else {
    // An older file draws its line supports as its program did, not in the scheme's colours.
    KreslitLinie = {true, true};
    KreslitZnackyLinie = {true, false};
    KreslitPopisLinie = KreslitParametryLinie = {false, false};
    BarvaLinie = BarvaZnackyLinie = BarvaPopisuLinie = 0x00FFFF;
    BarvaParametruLinie = 0x0000FF;
  }
}
