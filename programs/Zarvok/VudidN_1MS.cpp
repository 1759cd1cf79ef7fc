/*
 * Fills these drawing settings from one of two colour schemes and streams them as a version, four
 * draw flags and five colours. SaveSettings and LoadSettings must list the fields in the same
 * order, since no names are written with them.
 */
#include "VudidN_1MS.h"

#include "WRStream.h"

namespace {

const bool registered = [] {
  RegisterPersistentClass(TNastaveniVudid_1MS::StaticClass());
  return true;
}();

}  // namespace

VELT_DEFINE_CLASS(TNastaveniVudid_1MS, TQelNastaveni)

void TNastaveniVudid_1MS::Reset(std::int32_t Scheme) {
  (void)registered;
  // Checked before the first assignment, so a wrong scheme changes nothing.
  if (Scheme != 1 && Scheme != 2) RaiseInternalError("VudidZ_1MS", 3);
  KreslitCelkoveKoty = KreslitPodrobneKoty = KreslitVypln = KreslitOsy = TDrawFlags{true, true};
  // Colours are 0x00BBGGRR, so 0x800000 is a dark blue, not a dark red.
  BarvaKonstrukce = Scheme == 1 ? 0xFF00FF : 0x800000;
  BarvaCelkoveKoty = Scheme == 1 ? 0xFFFFFF : 0x000000;
  BarvaPodrobneKoty = Scheme == 1 ? 0xFFFF00 : 0xFF0000;
  BarvaVypln = Scheme == 1 ? 0x00FF00 : 0x008000;
  BarvaOsy = Scheme == 1 ? 0x00FFFF : 0x000000;
}

void TNastaveniVudid_1MS::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  for (const TDrawFlags* f : {&KreslitCelkoveKoty, &KreslitPodrobneKoty, &KreslitVypln, &KreslitOsy})
    WriteDrawFlags(Stream, *f);
  for (std::int32_t colour : {BarvaKonstrukce, BarvaCelkoveKoty, BarvaPodrobneKoty, BarvaVypln, BarvaOsy})
    WriteInteger(Stream, colour);
}

void TNastaveniVudid_1MS::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  for (TDrawFlags* f : {&KreslitCelkoveKoty, &KreslitPodrobneKoty, &KreslitVypln, &KreslitOsy})
    *f = ReadDrawFlags(Stream);
  // Walks addresses, where saving walks copies, because each value read goes straight into its
  // field.
  for (std::int32_t* colour : {&BarvaKonstrukce, &BarvaCelkoveKoty, &BarvaPodrobneKoty, &BarvaVypln, &BarvaOsy})
    *colour = ReadInteger(Stream);
}
