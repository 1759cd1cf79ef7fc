/*
 * Fills, writes and reads back the settings of the surcharges layer. The stream holds the version,
 * three switch pairs and two colours with no tags between them, so SaveSettings and LoadSettings
 * must keep the same order.
 */
#include "Brenzo_NastaveniPritizeni.h"

#include "WRStream.h"

namespace {

const bool registered = [] {
  RegisterPersistentClass(TNastaveniMKPPritizeni::StaticClass());
  return true;
}();

}  // namespace

VELT_DEFINE_CLASS(TNastaveniMKPPritizeni, TQelNastaveni)

void TNastaveniMKPPritizeni::Reset(std::int32_t Scheme) {
  (void)registered;
  if (Scheme != 1 && Scheme != 2) RaiseInternalError(kPritizeniFrameUnit, 19);
  const bool colour = Scheme == 1;
  // Both schemes switch everything on; the scheme decides only the two colours.
  KreslitPritizeni = KreslitHodnoty = KreslitKoty = TDrawFlags{true, true};
  BarvaPritizeni = colour ? 0x00FFFF : 0x800000;
  BarvaKot = colour ? 0xFFFF00 : 0x000000;
}

void TNastaveniMKPPritizeni::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  // The order of this list is the file format.
  for (const TDrawFlags* f : {&KreslitPritizeni, &KreslitHodnoty, &KreslitKoty}) WriteDrawFlags(Stream, *f);
  WriteInteger(Stream, BarvaPritizeni);
  WriteInteger(Stream, BarvaKot);
}

void TNastaveniMKPPritizeni::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  for (TDrawFlags* f : {&KreslitPritizeni, &KreslitHodnoty, &KreslitKoty}) *f = ReadDrawFlags(Stream);
  BarvaPritizeni = ReadInteger(Stream);
  BarvaKot = ReadInteger(Stream);
}
