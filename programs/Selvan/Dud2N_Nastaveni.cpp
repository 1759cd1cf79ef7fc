/*
 * Fills, stores and reads back the colours, draw switches and line widths of six kinds of drawing.
 * Every constructor runs Reset(1), so a new object has a full set of values before anything is
 * loaded; Reset picks one of two colour sets through Dark. SaveSettings writes the version and
 * then the values without their names, and LoadSettings reads them in the same order. A field
 * added, dropped or moved in one must therefore change in the other too, and the changed layout
 * calls for a new kVersion.
 */
#include "Dud2N_Nastaveni.h"

#include "KVEntryRange.h"
#include "WRStream.h"

VELT_DEFINE_CLASS(TNastaveniDud2_Geometrie, TQelNastaveni)
VELT_DEFINE_CLASS(TNastaveniDud2_Hloubeni, TQelNastaveni)
VELT_DEFINE_CLASS(TNastaveniDud2_Podpory, TQelNastaveni)
VELT_DEFINE_CLASS(TNastaveniModulKh, TQelNastaveni)
VELT_DEFINE_CLASS(TNastaveniDud2_VnitrStab, TQelNastaveni)
VELT_DEFINE_CLASS(TNastaveniDud2_Vypocet, TQelNastaveni)

namespace {

// The initializer runs with the program's static objects and registers the six classes once. A new
// settings class of this unit has to join the list as well as get its VELT_DEFINE_CLASS line.
const bool unitStarted = [] {
  RegisterPersistentClasses({TNastaveniDud2_Geometrie::StaticClass(), TNastaveniDud2_Hloubeni::StaticClass(),
                             TNastaveniDud2_Podpory::StaticClass(), TNastaveniModulKh::StaticClass(),
                             TNastaveniDud2_VnitrStab::StaticClass(), TNastaveniDud2_Vypocet::StaticClass()});
  return true;
}();

// The first value of a pair is the "always" half of a switch, so kAlwaysOnly sets that half and
// leaves the second one off.
constexpr TDrawFlags kBoth{true, true};
constexpr TDrawFlags kNone{false, false};
constexpr TDrawFlags kAlwaysOnly{true, false};

// Source and Error only serve the error for a scheme other than 1 or 2. Each Reset calls this
// before it writes a field, so the scheme is checked while the old values still stand.
bool Dark(std::int32_t Scheme, const char* Source, std::int32_t Error) {
  if (Scheme != 1 && Scheme != 2) RaiseInternalError(Source, Error);
  return Scheme == 1;
}

// Writes the colours in list order without a count, so the reader must know both their number and
// their order.
void WriteColours(TStream& Stream, std::initializer_list<TColor> Colours) {
  for (const TColor c : Colours) WriteInteger(Stream, c);
}

// Takes addresses, so that a loader can name its fields in the same list form as the matching
// WriteColours call; the two lists must agree entry by entry.
void ReadColours(TStream& Stream, std::initializer_list<TColor*> Colours) {
  for (TColor* c : Colours) *c = ReadInteger(Stream);
}

}  // namespace

// ---- Wall sections -------------------------------------------------------------------------------

TNastaveniDud2_Geometrie::TNastaveniDud2_Geometrie() {
  (void)unitStarted;
  Reset(1);
}

// Sets every field, TlCary included, so nothing of an earlier state or a loaded file survives it.
void TNastaveniDud2_Geometrie::Reset(std::int32_t Scheme) {
  const bool dark = Dark(Scheme, "Dud2Z_Geometrie", 3);
  CelkoveKoty = PodrobneKoty = PopisUseku = kBoth;
  VyplnUseku = kNone;
  // The scheme decides between the two values: BarvaCelkoveKoty becomes 0xFFFFFF for Reset(1) and
  // 0x000000 for Reset(2). BarvaVyplneUseku below is the same for both.
  BarvaKonstrukce = dark ? 0xFF00FF : 0x800000;
  BarvaCelkoveKoty = dark ? 0xFFFFFF : 0x000000;
  BarvaPodrobneKoty = dark ? 0xFFFF00 : 0xFF0000;
  BarvaPopisUseku = dark ? 0x00FFFF : 0x0000FF;
  BarvaVyplneUseku = 0x808080;
  TlCary = 0.2;
}

void TNastaveniDud2_Geometrie::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  for (const TDrawFlags& f : {CelkoveKoty, PodrobneKoty, PopisUseku, VyplnUseku}) WriteDrawFlags(Stream, f);
  WriteColours(Stream, {BarvaKonstrukce, BarvaCelkoveKoty, BarvaPodrobneKoty, BarvaPopisUseku, BarvaVyplneUseku});
}

// TlCary is not touched here, so after loading the object keeps the width it had before, 0.2 from
// the constructor unless it was changed since.
void TNastaveniDud2_Geometrie::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  // The loop runs over pointers because the values must land in the fields themselves; a list of
  // TDrawFlags would hold copies.
  for (TDrawFlags* f : {&CelkoveKoty, &PodrobneKoty, &PopisUseku, &VyplnUseku}) *f = ReadDrawFlags(Stream);
  ReadColours(Stream, {&BarvaKonstrukce, &BarvaCelkoveKoty, &BarvaPodrobneKoty, &BarvaPopisUseku, &BarvaVyplneUseku});
}

// ---- Excavation ----------------------------------------------------------------------------------

TNastaveniDud2_Hloubeni::TNastaveniDud2_Hloubeni() { Reset(1); }

void TNastaveniDud2_Hloubeni::Reset(std::int32_t Scheme) {
  const bool dark = Dark(Scheme, "Dud2Z_Hloubeni", 4);
  Koty = kBoth;
  // This colour does not depend on the scheme; only BarvaKoty does.
  BarvaRiruz = 0x000080;
  BarvaKoty = dark ? 0xFFFF00 : 0x800000;
  TlCary = 0.6;
}

void TNastaveniDud2_Hloubeni::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  WriteDrawFlags(Stream, Koty);
  WriteColours(Stream, {BarvaKoty, BarvaRiruz});
  WriteReal(Stream, TlCary);
}

// The line width is the last value of the stream and is checked after everything has been read.
void TNastaveniDud2_Hloubeni::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  Koty = ReadDrawFlags(Stream);
  ReadColours(Stream, {&BarvaKoty, &BarvaRiruz});
  TlCary = ReadReal(Stream);
  // A width its entry could not have taken is a damaged job, refused as a whole.
  velt::RequireSettingsInRange({{TlCary, velt::kLineWidthRange, "Tl. čáry", 1}});
}

// ---- Supports ------------------------------------------------------------------------------------

TNastaveniDud2_Podpory::TNastaveniDud2_Podpory() { Reset(1); }

void TNastaveniDud2_Podpory::Reset(std::int32_t Scheme) {
  const bool dark = Dark(Scheme, "Dud2Z_Podpory", 3);
  Popis = Koty = kBoth;
  // The supports and their dimensions start with equal colours in both schemes, yet they are
  // separate fields and are stored separately.
  BarvaPodpory = dark ? 0xFFFF00 : 0x800000;
  BarvaPopis = dark ? 0xFFFFFF : 0x008000;
  BarvaKoty = dark ? 0xFFFF00 : 0x800000;
}

void TNastaveniDud2_Podpory::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  WriteDrawFlags(Stream, Popis);
  WriteDrawFlags(Stream, Koty);
  WriteColours(Stream, {BarvaPodpory, BarvaPopis, BarvaKoty});
}

void TNastaveniDud2_Podpory::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  Popis = ReadDrawFlags(Stream);
  Koty = ReadDrawFlags(Stream);
  ReadColours(Stream, {&BarvaPodpory, &BarvaPopis, &BarvaKoty});
}

// ---- Subgrade modulus ----------------------------------------------------------------------------

TNastaveniModulKh::TNastaveniModulKh() { Reset(1); }

void TNastaveniModulKh::Reset(std::int32_t Scheme) {
  const bool dark = Dark(Scheme, "Dud2Z_ModulKh", 8);
  ModulKh = ZnackyBodu = kBoth;
  // Point labels and polygon filling start switched off in both halves, though their colours below
  // are set all the same, ready for when the user turns them on.
  PopisBodu = FillPolygonu = kNone;
  Stupnice = kAlwaysOnly;
  BarvaModulKh = dark ? 0x00FFFF : 0x008000;
  BarvaZnackyBodu = dark ? 0x00FF00 : 0x008000;
  BarvaPopisBodu = dark ? 0x808000 : 0x800000;
  BarvaStupnice = dark ? 0x00FF00 : 0x800000;
  BarvaFillPolygonu = dark ? 0xFFFF00 : 0x800000;
}

void TNastaveniModulKh::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  for (const TDrawFlags& f : {ModulKh, ZnackyBodu, PopisBodu, Stupnice, FillPolygonu}) WriteDrawFlags(Stream, f);
  WriteColours(Stream, {BarvaModulKh, BarvaZnackyBodu, BarvaPopisBodu, BarvaStupnice, BarvaFillPolygonu});
}

// Five switches come first and then five colours, in the order of SaveSettings; a switch added to
// one loop only would shift every value read after it.
void TNastaveniModulKh::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  for (TDrawFlags* f : {&ModulKh, &ZnackyBodu, &PopisBodu, &Stupnice, &FillPolygonu}) *f = ReadDrawFlags(Stream);
  ReadColours(Stream, {&BarvaModulKh, &BarvaZnackyBodu, &BarvaPopisBodu, &BarvaStupnice, &BarvaFillPolygonu});
}

// ---- Internal stability --------------------------------------------------------------------------

TNastaveniDud2_VnitrStab::TNastaveniDud2_VnitrStab() { Reset(1); }

void TNastaveniDud2_VnitrStab::Reset(std::int32_t Scheme) {
  const bool dark = Dark(Scheme, "Dud2Z_VnitrStab", 3);
  // Both switches start with the "always" half alone, and only Vypln is later replaced by a loaded
  // file.
  KorenKotvy = Vypln = kAlwaysOnly;
  BarvaKorenKotvy = dark ? 0xFFFFFF : 0x008000;
  BarvaPosuzKotva = dark ? 0x00FF00 : 0x0000FF;
  BarvaVypln = 0x808080;
}

void TNastaveniDud2_VnitrStab::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  WriteDrawFlags(Stream, Vypln);
  WriteColours(Stream, {BarvaKorenKotvy, BarvaPosuzKotva, BarvaVypln});
}

void TNastaveniDud2_VnitrStab::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  // KorenKotvy has no value in the stream, so reading one here would take the first colour's data
  // for a switch.
  Vypln = ReadDrawFlags(Stream);
  ReadColours(Stream, {&BarvaKorenKotvy, &BarvaPosuzKotva, &BarvaVypln});
}

// ---- Analysis results ----------------------------------------------------------------------------

TNastaveniDud2_Vypocet::TNastaveniDud2_Vypocet() { Reset(1); }

void TNastaveniDud2_Vypocet::Reset(std::int32_t Scheme) {
  const bool dark = Dark(Scheme, "Dud2Z_Vypocet", 9);
  // Captures the checked scheme, so that each line below reads as the value for Reset(1) followed
  // by the value for Reset(2).
  auto pick = [dark](TColor One, TColor Two) { return dark ? One : Two; };
  BarvaKonstrukce = pick(0xFF00FF, 0x000000);
  BarvaPopisyKonstrukce = pick(0x00FFFF, 0x800000);
  BarvaNadpisKonstrukce = pick(0xFFFF00, 0x008000);
  // Here, and for BarvaRozhrani and BarvaNavazka, one value serves both schemes.
  BarvaRiruz = 0x000080;
  BarvaVoda = pick(0xFFFF00, 0x800000);
  BarvaRozhrani = 0x0000FF;
  BarvaKotvy = pick(0xFFFF00, 0x800000);
  BarvaPodpory = pick(0x00FFFF, 0x008000);
  BarvaMeritkoKonstrukce = pick(0x00FFFF, 0x000000);
  BarvaNavazka = 0x000080;
  BarvaKh = pick(0x00FFFF, 0x008000);
  BarvaKo = pick(0x00FF00, 0xFF0000);
  BarvaKn = pick(0xFFFF00, 0xFF00FF);
  BarvaPopisyKh = pick(0x00FF00, 0x008000);
  BarvaNadpisKh = pick(0xFFFF00, 0x800000);
  BarvaMeritkoKh = pick(0x00FFFF, 0x000000);
  BarvaVyplnKh = pick(0xFFFF00, 0x808080);
  // The three limiting pressures start with one common colour but are three fields, each with its
  // own place in the stream.
  BarvaAktivni = BarvaPasivni = BarvaKlidovy = pick(0x00FF00, 0x008000);
  BarvaTlak = pick(0xFFFF00, 0x800000);
  BarvaDeformace = pick(0xFF00FF, 0x0000FF);
  BarvaPopisyZirer = pick(0x00FFFF, 0x800000);
  BarvaNadpisZirer = pick(0xFFFF00, 0x800000);
  BarvaMeritkoZirer = pick(0x00FFFF, 0x000000);
  BarvaVnitrniSily = pick(0xFF00FF, 0x800000);
  BarvaPopisyVnitrniSily = pick(0x00FFFF, 0x008000);
  BarvaNadpisVnitrniSily = pick(0xFFFF00, 0xFF0000);
  BarvaVyplnVnitrniSily = pick(0xFFFF00, 0x0000FF);
  BarvaOsaVnitrniSily = pick(0xFFFFFF, 0x800080);
  BarvaMeritkoVnitrniSily = pick(0x00FFFF, 0x000000);
}

// SaveSettings and LoadSettings both walk this one list, so their orders cannot drift apart. The
// array size must follow the number of entries: with fewer than 31 the remaining pointers would be
// null, and both loops dereference each of them.
std::array<TColor*, 31> TNastaveniDud2_Vypocet::StreamOrder() {
  return {&BarvaKonstrukce,     &BarvaPopisyKonstrukce,  &BarvaNadpisKonstrukce,  &BarvaRiruz,
          &BarvaVoda,           &BarvaRozhrani,          &BarvaKotvy,             &BarvaPodpory,
          &BarvaMeritkoKonstrukce, &BarvaNavazka,        &BarvaKh,                &BarvaKn,
          &BarvaKo,             &BarvaPopisyKh,          &BarvaNadpisKh,          &BarvaMeritkoKh,
          &BarvaVyplnKh,        &BarvaAktivni,           &BarvaPasivni,           &BarvaKlidovy,
          &BarvaTlak,           &BarvaDeformace,         &BarvaPopisyZirer,       &BarvaNadpisZirer,
          &BarvaMeritkoZirer,   &BarvaVnitrniSily,       &BarvaPopisyVnitrniSily, &BarvaNadpisVnitrniSily,
          &BarvaVyplnVnitrniSily, &BarvaOsaVnitrniSily,  &BarvaMeritkoVnitrniSily};
}

void TNastaveniDud2_Vypocet::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  // StreamOrder is not const because LoadSettings writes through its pointers; here they are only
  // read, so the cast changes nothing in the object.
  for (const TColor* c : const_cast<TNastaveniDud2_Vypocet*>(this)->StreamOrder()) WriteInteger(Stream, *c);
}

void TNastaveniDud2_Vypocet::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  for (TColor* c : StreamOrder()) *c = ReadInteger(Stream);
}
