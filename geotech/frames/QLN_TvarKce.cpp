/*
 * Resets, writes and reads a descendant's drawing settings through the references that its Fields
 * returns, so the values live in the descendant. Fields is pure virtual here, so Reset can first
 * run from a descendant's constructor, not from this base's. Saving and loading walk the fields in
 * the same order and must change together.
 */
#include "QLN_TvarKce.h"

#include "KVEntryRange.h"
#include "WRStream.h"

VELT_DEFINE_ABSTRACT_CLASS(TNastaveniTvarKce, TQelNastaveni)

void TNastaveniTvarKce::Reset(std::int32_t Scheme) {
  if (Scheme != 1 && Scheme != 2) RaiseInternalError(unit_, 1);
  const bool dark = Scheme == 1;
  // The struct is const but its members are references, so the assignments below reach the
  // object's own fields.
  const TTvarKceFields f = Fields();
  f.CelkoveKoty = {true, true};
  f.ZnackyBodu = {true, true};
  f.PopisBodu = {true, true};
  f.CislaBodu = {false, false};
  // Red sits in the low byte: 0xFF0000 is blue and 0x0000FF, used for the numbers in both schemes,
  // is red.
  f.BarvaKonstrukce = dark ? 0xFF00FF : 0xFF0000;
  f.BarvaCelkoveKoty = dark ? 0xFFFFFF : 0x000000;
  f.BarvaZnackyBodu = dark ? 0xFFFF00 : 0x008000;
  f.BarvaPopisBodu = dark ? 0x00FFFF : 0x800000;
  f.BarvaCislaBodu = 0x0000FF;
  f.TlCary = 0.2;
}

void TNastaveniTvarKce::SaveSettings(TStream& Stream) const {
  // Fields hands out the program's fields for writing too; here they are only read.
  const TTvarKceFields f = const_cast<TNastaveniTvarKce*>(this)->Fields();
  WriteVersion(Stream, kVersion);
  // Four pairs of six bytes, then five colours of four: 44 bytes between version and width.
  for (const TDrawFlags* flags : {&f.CelkoveKoty, &f.ZnackyBodu, &f.PopisBodu, &f.CislaBodu})
    WriteDrawFlags(Stream, *flags);
  for (const TColor c : {f.BarvaKonstrukce, f.BarvaCelkoveKoty, f.BarvaZnackyBodu, f.BarvaPopisBodu, f.BarvaCislaBodu})
    WriteInteger(Stream, c);
  WriteReal(Stream, f.TlCary);
}

void TNastaveniTvarKce::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  const TTvarKceFields f = Fields();
  for (TDrawFlags* flags : {&f.CelkoveKoty, &f.ZnackyBodu, &f.PopisBodu, &f.CislaBodu}) *flags = ReadDrawFlags(Stream);
  for (TColor* c : {&f.BarvaKonstrukce, &f.BarvaCelkoveKoty, &f.BarvaZnackyBodu, &f.BarvaPopisBodu, &f.BarvaCislaBodu})
    *c = ReadInteger(Stream);
  f.TlCary = ReadReal(Stream);
  // A width its entry could not have taken is a damaged job, refused as a whole.
  velt::RequireSettingsInRange({{f.TlCary, velt::kLineWidthRange, "Tl. čáry", 1}});
}
