/*
 * Holds the defaults and the stream layout of one settings object, three switches followed by two
 * colours. Reset sets all five fields, and SaveSettings and LoadSettings must name them in the
 * same order.
 */
#include "VudidN_SterkPolstar.h"

#include "WRStream.h"

namespace {

const bool registered = [] {
  RegisterPersistentClass(TNastaveniVudid_SterkPolstar::StaticClass());
  return true;
}();

}  // namespace

VELT_DEFINE_CLASS(TNastaveniVudid_SterkPolstar, TQelNastaveni)

void TNastaveniVudid_SterkPolstar::Reset(std::int32_t Scheme) {
  (void)registered;
  if (Scheme != 1 && Scheme != 2) RaiseInternalError("VudidZ_SterkPolstar", 3);
  KreslitKoty = {true, true};
  KreslitPolstar = {true, true};
  // The switches do not depend on Scheme, so changing the paper through Reset also turns the fill
  // off again.
  KreslitVypln = {false, false};
  BarvaKoty = Scheme == 1 ? 0xFFFF00 : 0x800000;
  BarvaPolstare = Scheme == 1 ? 0x00FFFF : 0x800080;
}

void TNastaveniVudid_SterkPolstar::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  WriteDrawFlags(Stream, KreslitKoty);
  WriteDrawFlags(Stream, KreslitPolstar);
  WriteDrawFlags(Stream, KreslitVypln);
  WriteInteger(Stream, BarvaKoty);
  WriteInteger(Stream, BarvaPolstare);
}

// The fields carry no names in the stream: swapping two reads of one kind would exchange their
// values without an error.
void TNastaveniVudid_SterkPolstar::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  KreslitKoty = ReadDrawFlags(Stream);
  KreslitPolstar = ReadDrawFlags(Stream);
  KreslitVypln = ReadDrawFlags(Stream);
  BarvaKoty = ReadInteger(Stream);
  BarvaPolstare = ReadInteger(Stream);
}
