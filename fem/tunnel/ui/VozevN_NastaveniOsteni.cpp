/*
 * Holds the defaults and the stream form of the placed-linings settings, with the class registered
 * during static initialisation. Saving and loading name the fields one by one in the same order,
 * which has to stay equal on both sides.
 */
#include "VozevN_NastaveniOsteni.h"

#include "WRStream.h"

namespace {

const bool registered = [] {
  RegisterPersistentClass(TNastaveniVozevOsteni::StaticClass());
  return true;
}();

}  // namespace

VELT_DEFINE_CLASS(TNastaveniVozevOsteni, TQelNastaveni)

void TNastaveniVozevOsteni::Reset(std::int32_t Scheme) {
  (void)registered;
  if (Scheme != 1 && Scheme != 2) RaiseInternalError(kOsteniFrameUnit, 19);
  KreslitOsteni = TDrawFlags{true, true};
  // Unlike the linings, the reference point starts with only the first switch of its pair on.
  KreslitReferBod = TDrawFlags{true, false};
  BarvaOsteni = Scheme == 1 ? 0x00FFFF : 0x800000;
  BarvaReferBod = Scheme == 1 ? 0xFFFF00 : 0x000000;
}

void TNastaveniVozevOsteni::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  WriteDrawFlags(Stream, KreslitOsteni);
  WriteDrawFlags(Stream, KreslitReferBod);
  WriteInteger(Stream, BarvaOsteni);
  WriteInteger(Stream, BarvaReferBod);
}

void TNastaveniVozevOsteni::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  KreslitOsteni = ReadDrawFlags(Stream);
  KreslitReferBod = ReadDrawFlags(Stream);
  BarvaOsteni = ReadInteger(Stream);
  BarvaReferBod = ReadInteger(Stream);
}
