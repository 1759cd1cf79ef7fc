/*
 * Fills, writes and reads the switches and colours of one settings object, and registers its class
 * during static initialisation. The constructor runs Reset with scheme 1, so a new object is
 * complete before LoadSettings replaces its values. SaveSettings and LoadSettings share one field
 * order with no tags between the values, so a change to one needs the same change in the other and
 * a higher kVersion.
 */
#include "VudidN_Geometrie.h"

#include "WRStream.h"

namespace {

const bool registered = [] {
  RegisterPersistentClass(TNastaveniVudid_Geometrie::StaticClass());
  return true;
}();

}  // namespace

VELT_DEFINE_CLASS(TNastaveniVudid_Geometrie, TQelNastaveni)

void TNastaveniVudid_Geometrie::Reset(std::int32_t Scheme) {
  (void)registered;
  if (Scheme != 1 && Scheme != 2) RaiseInternalError("VudidZ_Geometrie", 6);
  KreslitCelkoveKoty = {false, true};
  KreslitPodrobneKoty = KreslitPT = KreslitUT = KreslitPopisPTUT = {true, true};
  BarvaKonstrukce = Scheme == 1 ? 0xFF00FF : 0x800000;
  BarvaCelkoveKoty = Scheme == 1 ? 0xFFFFFF : 0x000000;
  BarvaPodrobneKoty = Scheme == 1 ? 0xFFFF00 : 0xFF0000;
  // Both terrain colours ignore Scheme; the other four follow it.
  BarvaPT = 0x008000;
  BarvaUT = 0x800080;
  BarvaPopisPTUT = Scheme == 1 ? 0x00FFFF : 0x800000;
}

void TNastaveniVudid_Geometrie::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  WriteDrawFlags(Stream, KreslitCelkoveKoty);
  WriteDrawFlags(Stream, KreslitPodrobneKoty);
  WriteInteger(Stream, BarvaKonstrukce);
  WriteInteger(Stream, BarvaCelkoveKoty);
  WriteInteger(Stream, BarvaPodrobneKoty);
  // Version-0 blocks stop before this field, so these six must stay behind the three colours.
  WriteDrawFlags(Stream, KreslitPT);
  WriteDrawFlags(Stream, KreslitUT);
  WriteDrawFlags(Stream, KreslitPopisPTUT);
  WriteInteger(Stream, BarvaPT);
  WriteInteger(Stream, BarvaUT);
  WriteInteger(Stream, BarvaPopisPTUT);
}

void TNastaveniVudid_Geometrie::LoadSettings(TStream& Stream) {
  const std::int32_t version = ::ReadVersion(Stream, kVersion, ClassName());
  KreslitCelkoveKoty = ReadDrawFlags(Stream);
  KreslitPodrobneKoty = ReadDrawFlags(Stream);
  BarvaKonstrukce = ReadInteger(Stream);
  BarvaCelkoveKoty = ReadInteger(Stream);
  BarvaPodrobneKoty = ReadInteger(Stream);
  // The values equal those of Reset(1), whatever colours were just read. Without the return, the
  // reads below would consume bytes that belong to whatever follows the block.
  if (version < 1) {
    KreslitPT = KreslitUT = KreslitPopisPTUT = {true, true};
    BarvaPT = 0x008000;
    BarvaUT = 0x800080;
    BarvaPopisPTUT = 0x00FFFF;
    return;
  }
  KreslitPT = ReadDrawFlags(Stream);
  KreslitUT = ReadDrawFlags(Stream);
  KreslitPopisPTUT = ReadDrawFlags(Stream);
  BarvaPT = ReadInteger(Stream);
  BarvaUT = ReadInteger(Stream);
  BarvaPopisPTUT = ReadInteger(Stream);
}
