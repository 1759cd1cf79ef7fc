/*
 * Fills the vertical profile's settings from one of two colour schemes and moves them to and from
 * a stream. The stream carries no field names, so SaveSettings and LoadSettings must handle the
 * values in the same order.
 */
#include "QLZ_NastaveniProfil1D.h"

#include "WRStream.h"

VELT_DEFINE_CLASS(TNastaveniProfil1D, TQelNastaveni)

TNastaveniProfil1D::TNastaveniProfil1D() { Reset(1); }

void TNastaveniProfil1D::Reset(std::int32_t Scheme) {
  if (Scheme != 1 && Scheme != 2) RaiseInternalError("QLZ_Profil_1D", 5);
  KreslitVyskKota = {true, true};
  KreslitProfil = {true, true};
  KreslitKoty = {true, true};
  BarvaVyskKota = Scheme == 1 ? 0x00FFFF : 0x000080;
  BarvaKotyProfil = Scheme == 1 ? 0x00FF00 : 0x800000;
  BarvaOkrajProfil = 0x0000FF;
}

void TNastaveniProfil1D::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  WriteDrawFlags(Stream, KreslitVyskKota);
  WriteDrawFlags(Stream, KreslitProfil);
  WriteDrawFlags(Stream, KreslitKoty);
  WriteInteger(Stream, BarvaVyskKota);
  // This colour precedes BarvaOkrajProfil, the reverse of their declaration.
  WriteInteger(Stream, BarvaKotyProfil);
  WriteInteger(Stream, BarvaOkrajProfil);
}

void TNastaveniProfil1D::LoadSettings(TStream& Stream) {
  const std::int32_t version = ::ReadVersion(Stream, kVersion, ClassName());
  KreslitVyskKota = ReadDrawFlags(Stream);
  KreslitProfil = ReadDrawFlags(Stream);
  KreslitKoty = ReadDrawFlags(Stream);
  BarvaVyskKota = ReadInteger(Stream);
  BarvaKotyProfil = ReadInteger(Stream);
  // Version 0 ends before this value, so reading it there would take bytes beyond the object's own
  // data.
  BarvaOkrajProfil = version >= 1 ? ReadInteger(Stream) : 0x0000FF;
}
