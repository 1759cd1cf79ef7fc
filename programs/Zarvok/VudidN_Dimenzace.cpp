/*
 * Holds the two colour schemes of the dimensioning drawing's settings and their stream form: a
 * version, six draw flags, then seven colours. Reset overwrites every one of these fields, and
 * loading replaces the same set from the stream.
 */
#include "VudidN_Dimenzace.h"

#include "WRStream.h"

namespace {

// Runs during static initialization; Reset mentions the constant only to make use of it.
const bool registered = [] {
  RegisterPersistentClass(TNastaveniVudid_Dimenzace::StaticClass());
  return true;
}();

}  // namespace

VELT_DEFINE_CLASS(TNastaveniVudid_Dimenzace, TQelNastaveni)

void TNastaveniVudid_Dimenzace::Reset(std::int32_t Scheme) {
  (void)registered;
  // Only 1 and 2 are valid, and the test comes first so that a bad scheme leaves the object
  // unchanged.
  if (Scheme != 1 && Scheme != 2) RaiseInternalError("VudidZ_Dimenzace", 1);
  for (TDrawFlags* f : {&KreslitKoty, &KreslitPopis, &KreslitVyztuz, &KreslitVyplnPudorysu, &KreslitProtlaceni,
                        &KreslitKritPrurez})
    *f = TDrawFlags{true, true};
  const bool dark = Scheme == 1;
  BarvaKonstrukce = dark ? 0xFF00FF : 0x800000;
  BarvaKoty = dark ? 0xFFFF00 : 0x000000;
  BarvaPopis = dark ? 0x00FFFF : 0x800000;
  BarvaVyztuz = dark ? 0xFFFF00 : 0xFF0000;
  // The same grey serves both schemes.
  BarvaVyplnPudorysu = 0x808080;
  BarvaProtlaceni = dark ? 0xFFFF00 : 0x800000;
  BarvaKritPrurez = dark ? 0x00FFFF : 0x0000FF;
}

void TNastaveniVudid_Dimenzace::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  for (const TDrawFlags* f : {&KreslitKoty, &KreslitPopis, &KreslitVyztuz, &KreslitVyplnPudorysu, &KreslitProtlaceni,
                              &KreslitKritPrurez})
    WriteDrawFlags(Stream, *f);
  // Written after all the flags and without names, so a colour added or moved here needs the same
  // change in LoadSettings.
  for (std::int32_t colour : {BarvaKonstrukce, BarvaKoty, BarvaPopis, BarvaVyztuz, BarvaVyplnPudorysu, BarvaProtlaceni,
                              BarvaKritPrurez})
    WriteInteger(Stream, colour);
}

void TNastaveniVudid_Dimenzace::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  for (TDrawFlags* f : {&KreslitKoty, &KreslitPopis, &KreslitVyztuz, &KreslitVyplnPudorysu, &KreslitProtlaceni,
                        &KreslitKritPrurez})
    *f = ReadDrawFlags(Stream);
  for (std::int32_t* colour : {&BarvaKonstrukce, &BarvaKoty, &BarvaPopis, &BarvaVyztuz, &BarvaVyplnPudorysu,
                               &BarvaProtlaceni, &BarvaKritPrurez})
    *colour = ReadInteger(Stream);
}
