/*
 * Gives the two settings objects their default colours and switches for a dark or light
 * background, and writes them to and reads them from a stream. Both classes are registered during
 * static initialisation. Loading relies on position, so each save and load pair has to keep the
 * same order of fields.
 */
#include "VozevN_NastaveniExcavation.h"

#include "WRStream.h"

namespace {

const bool registered = [] {
  RegisterPersistentClass(TNastaveniExcavation::StaticClass());
  RegisterPersistentClass(TNastaveniOblastiExcavation::StaticClass());
  return true;
}();

}  // namespace

VELT_DEFINE_CLASS(TNastaveniExcavation, TQelNastaveni)
VELT_DEFINE_CLASS(TNastaveniOblastiExcavation, TQelNastaveni)

void TNastaveniExcavation::Reset(std::int32_t Scheme) {
  (void)registered;
  // Checked before any field is assigned; the constructor passes 1.
  if (Scheme != 1 && Scheme != 2) RaiseInternalError(kExcavationFrameUnit, 1);
  const bool dark = Scheme == 1;
  KreslitExcavation = TDrawFlags{true, true};
  KreslitPopis = KreslitVypln = TDrawFlags{false, false};
  // The byte order is blue, green, red: 0x800000 is a dark blue, not a dark red.
  BarvaExcavation = dark ? 0xFF00FF : 0x800000;
  BarvaPopis = dark ? 0x00FFFF : 0xFF0000;
  BarvaVypln = dark ? 0xFFFF00 : 0xFF0000;
}

void TNastaveniExcavation::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  // All switches go first, then all colours; LoadSettings walks the same two lists.
  for (const TDrawFlags* f : {&KreslitExcavation, &KreslitPopis, &KreslitVypln}) WriteDrawFlags(Stream, *f);
  for (std::int32_t c : {BarvaExcavation, BarvaPopis, BarvaVypln}) WriteInteger(Stream, c);
}

void TNastaveniExcavation::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  for (TDrawFlags* f : {&KreslitExcavation, &KreslitPopis, &KreslitVypln}) *f = ReadDrawFlags(Stream);
  for (std::int32_t* c : {&BarvaExcavation, &BarvaPopis, &BarvaVypln}) *c = ReadInteger(Stream);
}

void TNastaveniOblastiExcavation::Reset(std::int32_t Scheme) {
  (void)registered;
  if (Scheme != 1 && Scheme != 2) RaiseInternalError(kRegionLayerUnit, 1);
  BarvaObrysu = Scheme == 1 ? 0xFFFF00 : 0xFF0000;
  BarvaCisla = Scheme == 1 ? 0x00FFFF : 0xFF0000;
}

void TNastaveniOblastiExcavation::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, BarvaObrysu);
  WriteInteger(Stream, BarvaCisla);
}

void TNastaveniOblastiExcavation::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  // Outline before number, as written above.
  BarvaObrysu = ReadInteger(Stream);
  BarvaCisla = ReadInteger(Stream);
}
