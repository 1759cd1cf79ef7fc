#include "VoviN_Nastaveni.h"

#include "WRStream.h"

VELT_DEFINE_CLASS(TNastaveniVovi_TvarKce, TNastaveniTvarKce)
VELT_DEFINE_CLASS(TNastaveni_Hrebiky, TQelNastaveni)
VELT_DEFINE_CLASS(TNastaveni_VnitrStab, TQelNastaveni)
VELT_DEFINE_CLASS(TNastaveniDimenzace, TQelNastaveni)

namespace {
const bool unitStarted = [] {
  RegisterPersistentClasses({TNastaveniVovi_TvarKce::StaticClass(), TNastaveni_Hrebiky::StaticClass(),
                             TNastaveni_VnitrStab::StaticClass(), TNastaveniDimenzace::StaticClass()});
  return true;
}();

void CheckScheme(std::int32_t Scheme, const char* Unit, std::int32_t Error) {
  if (Scheme != 1 && Scheme != 2) RaiseInternalError(Unit, Error);
}
}  // namespace

// --- Face outline ---------------------------------------------------------------------------------

TNastaveniVovi_TvarKce::TNastaveniVovi_TvarKce() : TNastaveniTvarKce("VoviZ_TvarKce") { Reset(1); }

// --- Nail rows ------------------------------------------------------------------------------------

TNastaveni_Hrebiky::TNastaveni_Hrebiky() { Reset(1); }

void TNastaveni_Hrebiky::Reset(std::int32_t Scheme) {
  CheckScheme(Scheme, "VoviZ_Hrebiky", 3);
  const bool dark = Scheme == 1;
  CelkoveKoty = {true, true};
  KreslitPopis = {true, false};
  BarvaHrebiky = dark ? 0xFFFF00 : 0x800000;
  BarvaCelkoveKoty = dark ? 0xFFFF00 : 0x000000;
  BarvaEtaze = 0xFF00FF;
  BarvaPopisu = dark ? 0x0000FF : 0xFF0000;
}

void TNastaveni_Hrebiky::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  WriteDrawFlags(Stream, CelkoveKoty);
  WriteDrawFlags(Stream, KreslitPopis);
  for (const TColor c : {BarvaHrebiky, BarvaCelkoveKoty, BarvaEtaze, BarvaPopisu}) WriteInteger(Stream, c);
}

void TNastaveni_Hrebiky::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  CelkoveKoty = ReadDrawFlags(Stream);
  KreslitPopis = ReadDrawFlags(Stream);
  for (TColor* c : {&BarvaHrebiky, &BarvaCelkoveKoty, &BarvaEtaze, &BarvaPopisu}) *c = ReadInteger(Stream);
}

// --- Internal stability ---------------------------------------------------------------------------

TNastaveni_VnitrStab::TNastaveni_VnitrStab() { Reset(1); }

void TNastaveni_VnitrStab::Reset(std::int32_t Scheme) {
  CheckScheme(Scheme, "VoviZ_VnitrStab", 1);
  const bool dark = Scheme == 1;
  KreslitPopis = {true, false};
  Vypln = {false, false};
  BarvaSmykovaPlocha = dark ? 0x0000FFFF : 0x00800000;
  BarvaPopisu = dark ? 0x00FFFF00 : 0x00000000;
  BarvaVypln = dark ? 0x0000FF00 : 0x00008000;
  BarvaHrebik = dark ? 0x00FFFF00 : 0x00800000;
}

void TNastaveni_VnitrStab::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  WriteDrawFlags(Stream, KreslitPopis);
  WriteDrawFlags(Stream, Vypln);
  for (const TColor c : {BarvaSmykovaPlocha, BarvaPopisu, BarvaVypln, BarvaHrebik}) WriteInteger(Stream, c);
}

void TNastaveni_VnitrStab::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  KreslitPopis = ReadDrawFlags(Stream);
  Vypln = ReadDrawFlags(Stream);
  for (TColor* c : {&BarvaSmykovaPlocha, &BarvaPopisu, &BarvaVypln, &BarvaHrebik}) *c = ReadInteger(Stream);
}

// --- Facing design --------------------------------------------------------------------------------

TNastaveniDimenzace::TNastaveniDimenzace() { Reset(1); }

TColor* TNastaveniDimenzace::Colours(std::int32_t I) {
  TColor* all[] = {&BarvaSpocteneHodnoty, &BarvaPopisy, &BarvaNadpis, &BarvaKonstrukce, &BarvaHrebiky,
                   &BarvaKoty,           &BarvaRezy,   &BarvaRiruz,  &BarvaVoda,       &BarvaRozhrani,
                   &BarvaOsa,            &BarvaMeritko, &BarvaVypln};
  return I >= 0 && I < 13 ? all[I] : nullptr;
}

void TNastaveniDimenzace::Reset(std::int32_t Scheme) {
  CheckScheme(Scheme, "VoviZ_Dimenzace", 8);
  static constexpr TColor kScheme1[13] = {0xFF00FF, 0x00FFFF, 0xFFFF00, 0xFF00FF, 0xFFFF00, 0xFFFF00, 0x00FF00,
                                          0x000080, 0xFFFF00, 0x0000FF, 0xFFFFFF, 0x00FFFF, 0xFFFF00};
  static constexpr TColor kScheme2[13] = {0x800000, 0x008000, 0xFF0000, 0x800000, 0xFFFF00, 0x000000, 0x000000,
                                          0x000080, 0x800000, 0x0000FF, 0x800080, 0x000000, 0x0000FF};
  const TColor* scheme = Scheme == 1 ? kScheme1 : kScheme2;
  for (std::int32_t i = 0; i < 13; ++i) *Colours(i) = scheme[i];
}

void TNastaveniDimenzace::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  for (std::int32_t i = 0; i < 13; ++i) WriteInteger(Stream, *const_cast<TNastaveniDimenzace*>(this)->Colours(i));
}

void TNastaveniDimenzace::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  for (std::int32_t i = 0; i < 13; ++i) *Colours(i) = ReadInteger(Stream);
}
