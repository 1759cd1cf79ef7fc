/*
 * Resets the terrain line's drawing settings for scheme 1 or 2 and streams them as a version, two
 * flags, two colours and the width. Both directions must keep that one order, since the values
 * carry no names; loading checks the width once everything is read.
 */
#include "TLZ_NastaveniRiruz.h"

#include "KVEntryRange.h"
#include "WRStream.h"

VELT_DEFINE_CLASS(TNastaveniRiruz, TQelNastaveni)

TNastaveniRiruz::TNastaveniRiruz() { Reset(1); }

void TNastaveniRiruz::Reset(std::int32_t Scheme) {
  // Checked before the first assignment, so that a rejected scheme changes no setting.
  if (Scheme != 1 && Scheme != 2) RaiseInternalError("TLZ_Riruz", 12);
  KreslitRiruz = {true, true};
  KreslitKoty = {true, true};
  BarvaRiruz = Scheme == 1 ? 0xFF00FF : 0x800080;
  BarvaRiruzKoty = Scheme == 1 ? 0x00FF00 : 0x800000;
  TlCary = 0.5;
}

void TNastaveniRiruz::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  WriteDrawFlags(Stream, KreslitRiruz);
  WriteDrawFlags(Stream, KreslitKoty);
  WriteInteger(Stream, BarvaRiruz);
  WriteInteger(Stream, BarvaRiruzKoty);
  WriteDouble(Stream, TlCary);
}

void TNastaveniRiruz::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  KreslitRiruz = ReadDrawFlags(Stream);
  KreslitKoty = ReadDrawFlags(Stream);
  BarvaRiruz = ReadInteger(Stream);
  BarvaRiruzKoty = ReadInteger(Stream);
  TlCary = ReadDouble(Stream);
  // A width its entry could not have taken is a damaged job, refused as a whole.
  velt::RequireSettingsInRange({{TlCary, velt::kLineWidthRange, "Tl. čáry", 1}});
}
