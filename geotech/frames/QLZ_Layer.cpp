/*
 * Writes and reads the switch pair of a drawn element in one shared byte order.
 */
#include "QLZ_Layer.h"

#include "WRStream.h"

VELT_DEFINE_ABSTRACT_CLASS(TQelNastaveni, TVeltObject)

void WriteDrawFlags(TStream& Stream, const TDrawFlags& Flags) {
  WriteInteger(Stream, 0);
  WriteBoolean(Stream, Flags.Always);
  WriteBoolean(Stream, Flags.WhenActive);
}

TDrawFlags ReadDrawFlags(TStream& Stream) {
  // Dropped, but must be read to reach the flags.
  ReadInteger(Stream);
  TDrawFlags flags;
  flags.Always = ReadBoolean(Stream);
  flags.WhenActive = ReadBoolean(Stream);
  return flags;
}
