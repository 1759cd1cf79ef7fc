/*
 * Holds the defaults and the stream layout for two kinds of force drawing, computed and
 * user-given. The constructors call Reset(1), so a new object starts with the dark palette until
 * another Reset or a load replaces it. Saving and loading walk parallel lists of members, flags
 * first and then colours, and the two lists of a class must agree entry by entry.
 */
#include "TLZ_NastaveniSily.h"

#include "FClasses.h"
#include "WRStream.h"

namespace {

// Runs at static initialisation and registers both classes together; the cast to void in the first
// Reset merely uses the constant and does nothing at run time.
const bool registered = [] {
  RegisterPersistentClasses({TNastaveniSpocteneSily::StaticClass(), TNastaveniZadaneSily::StaticClass()});
  return true;
}();

constexpr TDrawFlags kBoth{true, true}, kNeither{false, false}, kAlways{true, false}, kWhenActive{false, true};

}  // namespace

VELT_DEFINE_CLASS(TNastaveniSpocteneSily, TQelNastaveni)
VELT_DEFINE_CLASS(TNastaveniZadaneSily, TQelNastaveni)

void TNastaveniSpocteneSily::Reset(std::int32_t Scheme) {
  (void)registered;
  if (Scheme != 1 && Scheme != 2) RaiseInternalError("TLZ_SpocteneSily", 1);
  KreslitSpocteneSily = kBoth;
  KreslitSlozkySil = kNeither;
  KreslitHodnota = kBoth;
  KreslitZnackyBodu = kAlways;
  KreslitPopisBodu = kNeither;
  KreslitCisloSily = kNeither;
  const bool dark = Scheme == 1;
  BarvaSily = dark ? 0xFFFF00 : 0x800000;
  BarvaHodnota = dark ? 0xFFFF00 : 0x800000;
  BarvaZnackyBodu = dark ? 0x00FF00 : 0x008000;
  BarvaPopisBodu = dark ? 0x808000 : 0x800000;
  // The one colour here that is the same for both schemes.
  BarvaCisloSily = 0x0000FF;
  BarvaKlinu = dark ? 0x00FFFF : 0x800080;
  BarvaOsy = dark ? 0x00FFFF : 0x000000;
}

void TNastaveniSpocteneSily::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  // The order of this list is the file layout: a member added or moved here needs the same change
  // in LoadSettings, or every later value lands in the wrong member.
  for (const TDrawFlags* f : {&KreslitSpocteneSily, &KreslitSlozkySil, &KreslitHodnota, &KreslitZnackyBodu,
                              &KreslitPopisBodu, &KreslitCisloSily})
    WriteDrawFlags(Stream, *f);
  for (TColor c : {BarvaSily, BarvaHodnota, BarvaZnackyBodu, BarvaPopisBodu, BarvaCisloSily, BarvaKlinu, BarvaOsy})
    WriteInteger(Stream, c);
}

void TNastaveniSpocteneSily::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  for (TDrawFlags* f : {&KreslitSpocteneSily, &KreslitSlozkySil, &KreslitHodnota, &KreslitZnackyBodu,
                        &KreslitPopisBodu, &KreslitCisloSily})
    *f = ReadDrawFlags(Stream);
  // Pointers, so that each value read goes into the member itself and not into a copy.
  for (TColor* c : {&BarvaSily, &BarvaHodnota, &BarvaZnackyBodu, &BarvaPopisBodu, &BarvaCisloSily, &BarvaKlinu,
                    &BarvaOsy})
    *c = ReadInteger(Stream);
}

void TNastaveniZadaneSily::Reset(std::int32_t Scheme) {
  if (Scheme != 1 && Scheme != 2) RaiseInternalError("TLZ_ZadaneSily", 2);
  KreslitZadaneSily = kBoth;
  KreslitSlozkySil = kNeither;
  KreslitHodnota = kBoth;
  // Unlike the computed forces, which start with kAlways here, the point marks start with both
  // flags set.
  KreslitZnackyBodu = kBoth;
  KreslitPopisBodu = kNeither;
  KreslitCisloSily = kNeither;
  KreslitOsy = kWhenActive;
  const bool dark = Scheme == 1;
  BarvaSily = dark ? 0xFFFF00 : 0x800000;
  BarvaHodnota = dark ? 0xFFFF00 : 0x800000;
  BarvaZnackyBodu = dark ? 0x00FF00 : 0x008000;
  BarvaPopisBodu = dark ? 0x808000 : 0x800000;
  BarvaCisloSily = 0x0000FF;
  BarvaOsy = dark ? 0x00FFFF : 0x000000;
}

void TNastaveniZadaneSily::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  for (const TDrawFlags* f : {&KreslitZadaneSily, &KreslitSlozkySil, &KreslitHodnota, &KreslitZnackyBodu,
                              &KreslitPopisBodu, &KreslitCisloSily, &KreslitOsy})
    WriteDrawFlags(Stream, *f);
  // Six colours, with none for a wedge, after seven flags; the computed forces write seven colours
  // after six flags. Both come to 13 values after the version, yet the layouts are not
  // interchangeable.
  for (TColor c : {BarvaSily, BarvaHodnota, BarvaZnackyBodu, BarvaPopisBodu, BarvaCisloSily, BarvaOsy})
    WriteInteger(Stream, c);
}

void TNastaveniZadaneSily::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  for (TDrawFlags* f : {&KreslitZadaneSily, &KreslitSlozkySil, &KreslitHodnota, &KreslitZnackyBodu,
                        &KreslitPopisBodu, &KreslitCisloSily, &KreslitOsy})
    *f = ReadDrawFlags(Stream);
  for (TColor* c : {&BarvaSily, &BarvaHodnota, &BarvaZnackyBodu, &BarvaPopisBodu, &BarvaCisloSily, &BarvaOsy})
    *c = ReadInteger(Stream);
}
