/*
 * Keeps the switches and colours of one settings object: Reset derives them from the scheme, and
 * SaveSettings and LoadSettings pass them through a stream in one fixed order, switches first.
 */
#include "VudidN_Pritizeni.h"

#include "WRStream.h"

namespace {

const bool registered = [] {
  RegisterPersistentClass(TNastaveniVudid_Pritizeni::StaticClass());
  return true;
}();

}  // namespace

VELT_DEFINE_CLASS(TNastaveniVudid_Pritizeni, TQelNastaveni)

void TNastaveniVudid_Pritizeni::Reset(std::int32_t Scheme) {
  (void)registered;
  if (Scheme != 1 && Scheme != 2) RaiseInternalError("VudidZ_Pritizeni", 4);
  KreslitCelkoveKoty = KreslitPodrobneKoty = KreslitVypln = TDrawFlags{false, false};
  BarvaPritizeni = Scheme == 1 ? 0xFF00FF : 0x800080;
  BarvaCelkoveKoty = Scheme == 1 ? 0xFFFFFF : 0x000000;
  BarvaPodrobneKoty = Scheme == 1 ? 0xFFFF00 : 0xFF0000;
  // With the bytes in the order blue, green, red, 0xFFFF00 is cyan for scheme 1 and 0x008000 a
  // dark green for scheme 2.
  BarvaVyplne = Scheme == 1 ? 0xFFFF00 : 0x008000;
}

void TNastaveniVudid_Pritizeni::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  WriteDrawFlags(Stream, KreslitCelkoveKoty);
  WriteDrawFlags(Stream, KreslitPodrobneKoty);
  WriteDrawFlags(Stream, KreslitVypln);
  for (std::int32_t colour : {BarvaPritizeni, BarvaCelkoveKoty, BarvaPodrobneKoty, BarvaVyplne})
    WriteInteger(Stream, colour);
}

// The version number is read only to move the stream on to the first switch, since one layout
// exists.
void TNastaveniVudid_Pritizeni::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  KreslitCelkoveKoty = ReadDrawFlags(Stream);
  KreslitPodrobneKoty = ReadDrawFlags(Stream);
  KreslitVypln = ReadDrawFlags(Stream);
  // The loop goes over addresses so that the members themselves are set; their order must match
  // the list in SaveSettings.
  for (std::int32_t* colour : {&BarvaPritizeni, &BarvaCelkoveKoty, &BarvaPodrobneKoty, &BarvaVyplne})
    *colour = ReadInteger(Stream);
}
