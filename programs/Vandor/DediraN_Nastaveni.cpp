/*
 * Keeps the drawing settings of the beam program's layers: it fills them with one of two colour
 * sets, writes them to a stream and reads them back. The classes with settings of their own start
 * in the dark scheme, because their constructors call Reset(1). Save and load are mirror images: a
 * version first, then flags and colours in a fixed order without tags, so a field added or moved
 * on one side must change on the other too. The result settings differ: their reset and scheme
 * state work on the linked document's drawing settings.
 */
#include "DediraN_Nastaveni.h"

#include "Dedira_Base.h"
#include "WRStream.h"

VELT_DEFINE_CLASS(TNastaveniDedira_Geometrie, TQelNastaveni)
VELT_DEFINE_CLASS(TNastaveniReakcePodl, TQelNastaveni)
VELT_DEFINE_CLASS(TNastaveniDedira_Podpory, TQelNastaveni)
VELT_DEFINE_CLASS(TNastaveniDediraZatStav, TQelNastaveni)
VELT_DEFINE_CLASS(TNastaveniDediraVypocet, TQelNastaveni)

namespace {

// The initialiser runs during static initialisation, so the five classes are registered without an
// explicit call. A settings class added to this file has to join the list too.
const bool unitStarted = [] {
  RegisterPersistentClasses({TNastaveniDedira_Geometrie::StaticClass(), TNastaveniReakcePodl::StaticClass(),
                             TNastaveniDedira_Podpory::StaticClass(), TNastaveniDediraZatStav::StaticClass(),
                             TNastaveniDediraVypocet::StaticClass()});
  return true;
}();

constexpr TDrawFlags kBoth{true, true};

// Colours carry no count or name in the stream. The order of the list is the format, and
// ReadColours must get the same fields in the same order.
void WriteColours(TStream& Stream, std::initializer_list<TColor> Colours) {
  for (const TColor c : Colours) WriteInteger(Stream, c);
}

void ReadColours(TStream& Stream, std::initializer_list<TColor*> Colours) {
  for (TColor* c : Colours) *c = ReadInteger(Stream);
}

}  // namespace

// Always goes to bit 0 and WhenActive to bit 8: both set give 0x101 (257), WhenActive alone gives
// 0x100 (256).
std::int16_t DrawFlagsToWord(const TDrawFlags& Flags) {
  return static_cast<std::int16_t>((Flags.Always ? 1 : 0) | (Flags.WhenActive ? 0x100 : 0));
}

// Any nonzero byte counts as set, not just the 1 that DrawFlagsToWord writes: 0x0200 reads as
// WhenActive alone, and -1 (0xFFFF) as both flags.
TDrawFlags DrawFlagsFromWord(std::int16_t Word) {
  const auto w = static_cast<std::uint16_t>(Word);
  return {(w & 0xFF) != 0, (w >> 8) != 0};
}

// --- Segments ---------------------------------------------------------------------------------------

TNastaveniDedira_Geometrie::TNastaveniDedira_Geometrie() { Reset(1); }

void TNastaveniDedira_Geometrie::Reset(std::int32_t Scheme) {
  // The scheme is checked before any field is assigned.
  if (Scheme != 1 && Scheme != 2) RaiseInternalError("DediraZ_Geometrie", 3);
  const bool dark = Scheme == 1;
  KreslitCelkoveKoty = kBoth;
  KreslitPodrobneKoty = kBoth;
  KreslitVypln = {};
  // Red sits in the low byte, so 0xFFFF00 below is cyan, not yellow, and the light scheme's
  // 0x800000 is dark blue.
  BarvaKonstrukce = dark ? 0xFF00FF : 0x800000;
  BarvaCelkoveKoty = dark ? 0xFFFFFF : 0x000000;
  BarvaPodrobneKoty = dark ? 0xFFFF00 : 0xFF0000;
  BarvaVyplne = 0x808080;
}

void TNastaveniDedira_Geometrie::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  WriteDrawFlags(Stream, KreslitCelkoveKoty);
  WriteDrawFlags(Stream, KreslitPodrobneKoty);
  WriteDrawFlags(Stream, KreslitVypln);
  WriteColours(Stream, {BarvaKonstrukce, BarvaCelkoveKoty, BarvaPodrobneKoty, BarvaVyplne});
}

void TNastaveniDedira_Geometrie::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  KreslitCelkoveKoty = ReadDrawFlags(Stream);
  KreslitPodrobneKoty = ReadDrawFlags(Stream);
  KreslitVypln = ReadDrawFlags(Stream);
  ReadColours(Stream, {&BarvaKonstrukce, &BarvaCelkoveKoty, &BarvaPodrobneKoty, &BarvaVyplne});
}

// --- Subsoil ----------------------------------------------------------------------------------------

TNastaveniReakcePodl::TNastaveniReakcePodl() { Reset(1); }

void TNastaveniReakcePodl::Reset(std::int32_t Scheme) {
  if (Scheme != 1 && Scheme != 2) RaiseInternalError("DediraZ_ReakcePodl", 34);
  const bool dark = Scheme == 1;
  // Values are shown for all courses at first and hatching for none; the empty braces clear both
  // flags.
  for (std::int32_t i = 0; i < kCourses; ++i) {
    Hodnoty[static_cast<std::size_t>(i)] = kBoth;
    Srafovat[static_cast<std::size_t>(i)] = {};
  }
  // Windows colour values: red in the low byte.
  Barvy = dark ? std::array<TColor, kCourses>{0x00FF00, 0x00FFFF, 0xFFFF00, 0x008000, 0x0000FF}
               : std::array<TColor, kCourses>{0xFF0000, 0x008000, 0x0000FF, 0x000080, 0x800080};
  BarvaStrednice = dark ? 0xFFFF00 : 0xFF0000;
  VelikostPopisu = 3;
}

void TNastaveniReakcePodl::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  // Value and hatching flags alternate course by course as sixteen-bit words, so LoadSettings has
  // to read them in pairs, not one array after the other.
  for (std::int32_t i = 0; i < kCourses; ++i) {
    WriteSmallint(Stream, DrawFlagsToWord(Hodnoty[static_cast<std::size_t>(i)]));
    WriteSmallint(Stream, DrawFlagsToWord(Srafovat[static_cast<std::size_t>(i)]));
  }
  for (const TColor c : Barvy) WriteInteger(Stream, c);
  WriteInteger(Stream, BarvaStrednice);
  WriteInteger(Stream, VelikostPopisu);
}

void TNastaveniReakcePodl::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  for (std::int32_t i = 0; i < kCourses; ++i) {
    Hodnoty[static_cast<std::size_t>(i)] = DrawFlagsFromWord(ReadSmallint(Stream));
    Srafovat[static_cast<std::size_t>(i)] = DrawFlagsFromWord(ReadSmallint(Stream));
  }
  for (TColor& c : Barvy) c = ReadInteger(Stream);
  BarvaStrednice = ReadInteger(Stream);
  const std::int32_t size = ReadInteger(Stream);
  // A stored size outside 3 to 5 falls back to small instead of failing the load: 4 stays 4, while
  // 0 or 6 becomes 3.
  VelikostPopisu = size >= 3 && size <= 5 ? size : 3;
}

// --- Supports ---------------------------------------------------------------------------------------

TNastaveniDedira_Podpory::TNastaveniDedira_Podpory() { Reset(1); }

void TNastaveniDedira_Podpory::Reset(std::int32_t Scheme) {
  if (Scheme != 1 && Scheme != 2) RaiseInternalError("DediraZ_Podpory", 3);
  const bool dark = Scheme == 1;
  DrawSupports = DrawSupportTexts = DrawTotalDimensions = DrawDetailDimensions = kBoth;
  SupportColor = dark ? 0x00FF00 : 0x800000;
  SupportTextColor = dark ? 0xFFFF00 : 0x0000FF;
  TotalDimensionColor = dark ? 0xFFFFFF : 0x000000;
  DetailDimensionColor = dark ? 0xFFFF00 : 0xFF0000;
}

void TNastaveniDedira_Podpory::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  // The order of this list is the stored order, and the list in LoadSettings must match it.
  for (const TDrawFlags* f : {&DrawSupports, &DrawSupportTexts, &DrawTotalDimensions, &DrawDetailDimensions})
    WriteDrawFlags(Stream, *f);
  WriteColours(Stream, {SupportColor, SupportTextColor, TotalDimensionColor, DetailDimensionColor});
}

void TNastaveniDedira_Podpory::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  for (TDrawFlags* f : {&DrawSupports, &DrawSupportTexts, &DrawTotalDimensions, &DrawDetailDimensions})
    *f = ReadDrawFlags(Stream);
  ReadColours(Stream, {&SupportColor, &SupportTextColor, &TotalDimensionColor, &DetailDimensionColor});
}

// --- Loads ------------------------------------------------------------------------------------------

TNastaveniDediraZatStav::TNastaveniDediraZatStav() { Reset(1); }

void TNastaveniDediraZatStav::Reset(std::int32_t Scheme) {
  if (Scheme != 1 && Scheme != 2) RaiseInternalError("DediraZ_ZatStavy", 19);
  const bool dark = Scheme == 1;
  DrawLoads = DrawLoadValues = DrawLoadDimensions = kBoth;
  LoadColor = dark ? 0x00FFFF : 0x800000;
  LoadDimensionColor = dark ? 0xFFFF00 : 0x000000;
}

void TNastaveniDediraZatStav::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  for (const TDrawFlags* f : {&DrawLoads, &DrawLoadValues, &DrawLoadDimensions}) WriteDrawFlags(Stream, *f);
  WriteColours(Stream, {LoadColor, LoadDimensionColor});
}

void TNastaveniDediraZatStav::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  for (TDrawFlags* f : {&DrawLoads, &DrawLoadValues, &DrawLoadDimensions}) *f = ReadDrawFlags(Stream);
  ReadColours(Stream, {&LoadColor, &LoadDimensionColor});
}

// --- Results ----------------------------------------------------------------------------------------

TNastaveniDediraVypocet::TNastaveniDediraVypocet() = default;

void TNastaveniDediraVypocet::Reset(std::int32_t Scheme) {
  if (Scheme != 1 && Scheme != 2) RaiseInternalError("DediraZ_Vypocet", 1);
  // Without a document the reset does nothing beyond checking the scheme, as this object has no
  // colours of its own to set.
  if (Document) Document->GetNastaveniKresby().SetDefaults(Scheme);
}

void TNastaveniDediraVypocet::SaveSettings(TStream& Stream) const { WriteVersion(Stream, kVersion); }

void TNastaveniDediraVypocet::LoadSettings(TStream& Stream) { ::ReadVersion(Stream, kVersion, ClassName()); }

// Extends the SaveSettings form with the document's drawing values. No marker tells whether they
// follow, so a state saved with a document must be loaded with one linked, and a state saved
// without one must be loaded without.
void TNastaveniDediraVypocet::SaveSchemeState(TStream& Stream) const {
  SaveSettings(Stream);
  if (!Document) return;
  const TDediraNastaveniKresby& s = Document->GetNastaveniKresby();
  for (std::int32_t c : s.Barvy) WriteInteger(Stream, c);
  for (const TDediraKreslit& k : s.Kreslit) {
    WriteByte(Stream, k.Vzdy);
    WriteByte(Stream, k.Aktivni);
  }
  WriteInteger(Stream, s.VelikostPopisu);
  WriteDouble(Stream, s.Zkresleni);
}

// Reads in the order of SaveSchemeState and writes straight into the document's settings, so a
// read error part way leaves those already read changed.
void TNastaveniDediraVypocet::LoadSchemeState(TStream& Stream) {
  LoadSettings(Stream);
  if (!Document) return;
  TDediraNastaveniKresby& s = Document->GetNastaveniKresby();
  for (std::int32_t& c : s.Barvy) c = ReadInteger(Stream);
  for (TDediraKreslit& k : s.Kreslit) {
    k.Vzdy = ReadByte(Stream);
    k.Aktivni = ReadByte(Stream);
  }
  s.VelikostPopisu = ReadInteger(Stream);
  s.Zkresleni = ReadDouble(Stream);
}
