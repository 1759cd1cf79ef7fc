/*
 * Keeps the display flags and colours of the cross-section interfaces: Reset fills them from a
 * scheme, SaveSettings writes them behind a version number and LoadSettings uses that number to
 * tell which values follow. Construction runs Reset(1), so a new object starts with the dark
 * scheme.
 */
#include "QLZ_NastaveniRozhrani_2D.h"

#include "WRStream.h"

VELT_DEFINE_CLASS(TNastaveniRozhrani_2D, TQelNastaveni)

TNastaveniRozhrani_2D::TNastaveniRozhrani_2D() { Reset(1); }

void TNastaveniRozhrani_2D::Reset(std::int32_t Scheme) {
  // The scheme is checked before any assignment, because the colour choices below would treat
  // every number but 1 as the white scheme.
  if (Scheme != 1 && Scheme != 2) RaiseInternalError("QLZ_Profil_2D", 5);
  KreslitSouradnice = {false, false};
  KreslitZnackaBodu = {false, false};
  KreslitCislaBodu = {false, false};
  KreslitVzorekZeminy = {false, true};
  BarvaRozhrani = Scheme == 1 ? 0xFF00FF : 0x800080;
  BarvaSouradnice = Scheme == 1 ? 0xFFFF00 : 0x000000;
  BarvaZnackaBodu = Scheme == 1 ? 0x00FFFF : 0x008000;
  BarvaCislaBodu = Scheme == 1 ? 0xFFFF00 : 0x0000FF;
  KreslitVzorekPriPrirazeni = true;
}

void TNastaveniRozhrani_2D::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  WriteDrawFlags(Stream, KreslitSouradnice);
  WriteDrawFlags(Stream, KreslitZnackaBodu);
  WriteDrawFlags(Stream, KreslitCislaBodu);
  WriteDrawFlags(Stream, KreslitVzorekZeminy);
  WriteInteger(Stream, BarvaRozhrani);
  WriteInteger(Stream, BarvaSouradnice);
  WriteInteger(Stream, BarvaZnackaBodu);
  WriteInteger(Stream, BarvaCislaBodu);
  WriteBoolean(Stream, KreslitVzorekPriPrirazeni);
}

void TNastaveniRozhrani_2D::LoadSettings(TStream& Stream) {
  const std::int32_t version = ::ReadVersion(Stream, kVersion, ClassName());
  KreslitSouradnice = ReadDrawFlags(Stream);
  KreslitZnackaBodu = ReadDrawFlags(Stream);
  KreslitCislaBodu = ReadDrawFlags(Stream);
  KreslitVzorekZeminy = ReadDrawFlags(Stream);
  BarvaRozhrani = ReadInteger(Stream);
  BarvaSouradnice = ReadInteger(Stream);
  BarvaZnackaBodu = ReadInteger(Stream);
  BarvaCislaBodu = ReadInteger(Stream);
  // Reads the flag only if the version has it; otherwise true matches what Reset gives.
  KreslitVzorekPriPrirazeni = version >= 1 ? ReadBoolean(Stream) : true;
}
