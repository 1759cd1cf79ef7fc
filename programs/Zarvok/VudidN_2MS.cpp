/*
 * Resets the settlement drawing's settings to a dark or a white scheme and streams them as a
 * version, seven draw flags and eight colours. The stream holds bare values, so the lists in
 * SaveSettings and LoadSettings must stay in step.
 */
#include "VudidN_2MS.h"

#include "WRStream.h"

#include <array>

namespace {

const bool registered = [] {
  RegisterPersistentClass(TNastaveniVudid_2MS::StaticClass());
  return true;
}();

}  // namespace

VELT_DEFINE_CLASS(TNastaveniVudid_2MS, TQelNastaveni)

void TNastaveniVudid_2MS::Reset(std::int32_t Scheme) {
  (void)registered;
  // Raised before any field is touched, so the settings keep their earlier values.
  if (Scheme != 1 && Scheme != 2) RaiseInternalError("VudidZ_2MS", 1);
  for (TDrawFlags* f :
       {&KreslitKoty, &KreslitPT, &KreslitUT, &KreslitPopisPTUT, &KreslitSigmaZ, &KreslitSigmaOr, &KreslitMSigmaOr})
    *f = TDrawFlags{true, true};
  const bool dark = Scheme == 1;
  BarvaKonstrukce = dark ? 0xFF00FF : 0x800000;
  BarvaKoty = dark ? 0xFFFF00 : 0x000000;
  // This colour and BarvaUT are the same in both schemes; the others depend on the paper.
  BarvaPT = 0x008000;
  BarvaUT = 0x800080;
  BarvaPopisPTUT = dark ? 0x00FFFF : 0x800000;
  BarvaSigmaZ = dark ? 0xFFFF00 : 0x800000;
  BarvaSigmaOr = dark ? 0x00FFFF : 0x800080;
  BarvaMSigmaOr = dark ? 0x00FF00 : 0x000000;
}

void TNastaveniVudid_2MS::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  for (const TDrawFlags* f :
       {&KreslitKoty, &KreslitPT, &KreslitUT, &KreslitPopisPTUT, &KreslitSigmaZ, &KreslitSigmaOr, &KreslitMSigmaOr})
    WriteDrawFlags(Stream, *f);
  // One colour more than there are flags: BarvaKonstrukce has no switch of its own.
  for (std::int32_t colour : {BarvaKonstrukce, BarvaKoty, BarvaPT, BarvaUT, BarvaPopisPTUT, BarvaSigmaZ, BarvaSigmaOr,
                              BarvaMSigmaOr})
    WriteInteger(Stream, colour);
}

void TNastaveniVudid_2MS::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  for (TDrawFlags* f :
       {&KreslitKoty, &KreslitPT, &KreslitUT, &KreslitPopisPTUT, &KreslitSigmaZ, &KreslitSigmaOr, &KreslitMSigmaOr})
    *f = ReadDrawFlags(Stream);
  // Must follow the order written above; swapping two entries here would exchange their colours
  // without any error, as all are plain integers.
  for (std::int32_t* colour : {&BarvaKonstrukce, &BarvaKoty, &BarvaPT, &BarvaUT, &BarvaPopisPTUT, &BarvaSigmaZ,
                               &BarvaSigmaOr, &BarvaMSigmaOr})
    *colour = ReadInteger(Stream);
}
