/*
 * Gives the groundwater layer's drawing settings one of two palettes and carries them through a
 * stream as a version, three draw flags and three colours. Loading assigns by position alone, so
 * it must read in the order in which saving wrote.
 */
#include "SED_NastaveniVoda.h"

#include "WRStream.h"

namespace {

const bool registered = [] {
  RegisterPersistentClass(TNastaveniSED_Voda::StaticClass());
  return true;
}();

}  // namespace

VELT_DEFINE_CLASS(TNastaveniSED_Voda, TQelNastaveni)

void TNastaveniSED_Voda::Reset(std::int32_t Scheme) {
  (void)registered;
  KreslitKoty = {true, false};
  KreslitHPV = {true, true};
  KreslitNP = {true, true};
  // Any scheme other than 2 takes the dark-paper colours without an error; BarvaNP is the same in
  // both.
  if (Scheme == 2) {
    BarvaKoty = 0x000000;
    BarvaHPV = 0x800000;
    BarvaNP = 0x000080;
  } else {
    BarvaKoty = 0xFFFFFF;
    BarvaHPV = 0xFFFF00;
    BarvaNP = 0x000080;
  }
}

void TNastaveniSED_Voda::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  WriteDrawFlags(Stream, KreslitKoty);
  WriteDrawFlags(Stream, KreslitHPV);
  WriteDrawFlags(Stream, KreslitNP);
  WriteInteger(Stream, BarvaKoty);
  WriteInteger(Stream, BarvaHPV);
  WriteInteger(Stream, BarvaNP);
}

void TNastaveniSED_Voda::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  KreslitKoty = ReadDrawFlags(Stream);
  KreslitHPV = ReadDrawFlags(Stream);
  KreslitNP = ReadDrawFlags(Stream);
  BarvaKoty = ReadInteger(Stream);
  BarvaHPV = ReadInteger(Stream);
  BarvaNP = ReadInteger(Stream);
}
