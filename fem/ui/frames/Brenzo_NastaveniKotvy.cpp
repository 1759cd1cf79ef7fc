#include "Brenzo_NastaveniKotvy.h"

#include "WRStream.h"

namespace velt::fem {

namespace {

const bool registered = [] {
  RegisterPersistentClassReplacing(TNastaveniKotev::StaticClass());
  return true;
}();

// Fields 14 to 25, which the 2-D programs' anchor layer never writes.
void SetStrutDefaults(TNastaveniKotev& S, bool Colour, bool OlderFile) {
  S.KreslitRozpery = S.KreslitGeovyztuhy = TDrawFlags{true, true};
  S.KreslitSourZacatkuRozpery = S.KreslitSourKonceRozpery = TDrawFlags{false, false};
  S.KreslitSourZacatkuGeovyztuhy = S.KreslitSourKonceGeovyztuhy = TDrawFlags{false, false};
  // A file without these fields drew them in the colour scheme's colours of the screen.
  const bool screen = Colour || OlderFile;
  S.BarvaRozpery = S.BarvaSourZacatkuRozpery = S.BarvaSourKonceRozpery = screen ? 0x00FFFF : 0xFF0000;
  S.BarvaGeovyztuhy = S.BarvaSourZacatkuGeovyztuhy = S.BarvaSourKonceGeovyztuhy = 0xFF00FF;
}

}  // namespace

VELT_DEFINE_CLASS(TNastaveniKotev, TQelNastaveni)

void TNastaveniKotev::Reset(std::int32_t Scheme) {
  (void)registered;
  if (Scheme != 1 && Scheme != 2) RaiseInternalError(kKotvyFrameUnit, 4);
  const bool colour = Scheme == 1;
  KreslitKotvy = KotovatKotvy = TDrawFlags{true, true};
  KreslitSourZacatku = KreslitSourKonce = KreslitZnackaKonce = KreslitPopisKotev = KreslitCislaKotev =
      TDrawFlags{false, false};
  BarvaKotvy = BarvaSourZacatkuKotvy = BarvaSourKonceKotvy = colour ? 0xFFFF00 : 0x800000;
  BarvaZnackaKonceKotvy = colour ? 0x00FFFF : 0x008000;
  BarvaPopisKotvy = colour ? 0xFFFF00 : 0x000000;
  BarvaCislaKotvy = colour ? 0xFFFF00 : 0x0000FF;
  SetStrutDefaults(*this, colour, false);
}

void TNastaveniKotev::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  for (const TDrawFlags* f : {&KreslitKotvy, &KotovatKotvy, &KreslitSourZacatku, &KreslitSourKonce,
                              &KreslitZnackaKonce, &KreslitPopisKotev, &KreslitCislaKotev})
    WriteDrawFlags(Stream, *f);
  for (std::int32_t c : {BarvaKotvy, BarvaSourZacatkuKotvy, BarvaSourKonceKotvy, BarvaZnackaKonceKotvy, BarvaPopisKotvy,
                   BarvaCislaKotvy})
    WriteInteger(Stream, c);
  for (const TDrawFlags* f : {&KreslitRozpery, &KreslitSourZacatkuRozpery, &KreslitSourKonceRozpery,
                              &KreslitGeovyztuhy, &KreslitSourZacatkuGeovyztuhy, &KreslitSourKonceGeovyztuhy})
    WriteDrawFlags(Stream, *f);
  for (std::int32_t c : {BarvaRozpery, BarvaSourZacatkuRozpery, BarvaSourKonceRozpery, BarvaGeovyztuhy,
                   BarvaSourZacatkuGeovyztuhy, BarvaSourKonceGeovyztuhy})
    WriteInteger(Stream, c);
}

void TNastaveniKotev::LoadSettings(TStream& Stream) {
  const std::int32_t version = ::ReadVersion(Stream, kVersion, ClassName());
  for (TDrawFlags* f : {&KreslitKotvy, &KotovatKotvy, &KreslitSourZacatku, &KreslitSourKonce, &KreslitZnackaKonce,
                        &KreslitPopisKotev, &KreslitCislaKotev})
    *f = ReadDrawFlags(Stream);
  for (std::int32_t* c : {&BarvaKotvy, &BarvaSourZacatkuKotvy, &BarvaSourKonceKotvy, &BarvaZnackaKonceKotvy,
                    &BarvaPopisKotvy, &BarvaCislaKotvy})
    *c = ReadInteger(Stream);
  if (version < 1) {
    SetStrutDefaults(*this, true, true);
    return;
  }
  for (TDrawFlags* f : {&KreslitRozpery, &KreslitSourZacatkuRozpery, &KreslitSourKonceRozpery, &KreslitGeovyztuhy,
                        &KreslitSourZacatkuGeovyztuhy, &KreslitSourKonceGeovyztuhy})
    *f = ReadDrawFlags(Stream);
  for (std::int32_t* c : {&BarvaRozpery, &BarvaSourZacatkuRozpery, &BarvaSourKonceRozpery, &BarvaGeovyztuhy,
                    &BarvaSourZacatkuGeovyztuhy, &BarvaSourKonceGeovyztuhy})
    *c = ReadInteger(Stream);
}

TDrawFlags& TNastaveniKotev::BarFlags(std::int32_t Kind, int Error) {
  if (Kind < 0 || Kind > 2) RaiseInternalError(kKotvyFrameUnit, Error);
  return Kind == 0 ? KreslitKotvy : Kind == 1 ? KreslitRozpery : KreslitGeovyztuhy;
}

TDrawFlags& TNastaveniKotev::HeadFlags(std::int32_t Kind, int Error) {
  if (Kind < 0 || Kind > 2) RaiseInternalError(kKotvyFrameUnit, Error);
  return Kind == 0 ? KreslitSourZacatku : Kind == 1 ? KreslitSourZacatkuRozpery : KreslitSourZacatkuGeovyztuhy;
}

TDrawFlags& TNastaveniKotev::EndFlags(std::int32_t Kind, int Error) {
  if (Kind < 0 || Kind > 2) RaiseInternalError(kKotvyFrameUnit, Error);
  return Kind == 0 ? KreslitSourKonce : Kind == 1 ? KreslitSourKonceRozpery : KreslitSourKonceGeovyztuhy;
}

std::int32_t& TNastaveniKotev::BarColour(std::int32_t Kind, int Error) {
  if (Kind < 0 || Kind > 2) RaiseInternalError(kKotvyFrameUnit, Error);
  return Kind == 0 ? BarvaKotvy : Kind == 1 ? BarvaRozpery : BarvaGeovyztuhy;
}

std::int32_t& TNastaveniKotev::HeadColour(std::int32_t Kind, int Error) {
  if (Kind < 0 || Kind > 2) RaiseInternalError(kKotvyFrameUnit, Error);
  return Kind == 0 ? BarvaSourZacatkuKotvy : Kind == 1 ? BarvaSourZacatkuRozpery : BarvaSourZacatkuGeovyztuhy;
}

std::int32_t& TNastaveniKotev::EndColour(std::int32_t Kind, int Error) {
  if (Kind < 0 || Kind > 2) RaiseInternalError(kKotvyFrameUnit, Error);
  return Kind == 0 ? BarvaSourKonceKotvy : Kind == 1 ? BarvaSourKonceRozpery : BarvaSourKonceGeovyztuhy;
}

}  // namespace velt::fem
