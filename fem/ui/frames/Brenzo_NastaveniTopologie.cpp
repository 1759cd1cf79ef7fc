/*
 * Gives the settings classes of the topology layers their reset values and their stream form. Each
 * class follows one pattern: Reset refuses a scheme other than 1 or 2 and then sets every field,
 * SaveSettings writes a version and the fields, and LoadSettings reads the version and the fields
 * in the same order. The stream has no field tags, so position alone says which value is which.
 * Two abstract bases carry the code for layers with the same fields and ask the derived class for
 * its unit name or its layout. Fields added in a later version are read only when the file's
 * version has them and otherwise get a fixed value.
 */
#include "Brenzo_NastaveniTopologie.h"

#include "WRStream.h"

namespace {

// The lambda runs once, when the constant is initialised, and registers the nine concrete classes.
// The two abstract bases are left out because no object of them can exist. A new concrete settings
// class needs its line here as well as its class definition below.
const bool registered = [] {
  RegisterPersistentClass(TNastaveniVolneUzly::StaticClass());
  RegisterPersistentClass(TNastaveniBody::StaticClass());
  RegisterPersistentClass(TNastaveniHrany::StaticClass());
  RegisterPersistentClass(TNastaveniVolneLinie::StaticClass());
  RegisterPersistentClass(TNastaveniTestTopo::StaticClass());
  RegisterPersistentClass(TNastaveniBodySite::StaticClass());
  RegisterPersistentClass(TNastaveniAktivace::StaticClass());
  RegisterPersistentClass(TNastaveniZahusUzlu::StaticClass());
  RegisterPersistentClass(TNastaveniZahusLinie::StaticClass());
  return true;
}();

}  // namespace

VELT_DEFINE_CLASS(TNastaveniVolneUzly, TQelNastaveni)
VELT_DEFINE_ABSTRACT_CLASS(TNastaveniVolneARozhrani, TQelNastaveni)
VELT_DEFINE_CLASS(TNastaveniBody, TNastaveniVolneARozhrani)
VELT_DEFINE_CLASS(TNastaveniHrany, TNastaveniVolneARozhrani)
VELT_DEFINE_ABSTRACT_CLASS(TNastaveniLinieSeZacatkem, TQelNastaveni)
VELT_DEFINE_CLASS(TNastaveniVolneLinie, TNastaveniLinieSeZacatkem)
VELT_DEFINE_CLASS(TNastaveniTestTopo, TQelNastaveni)
VELT_DEFINE_CLASS(TNastaveniBodySite, TQelNastaveni)
VELT_DEFINE_CLASS(TNastaveniAktivace, TQelNastaveni)
VELT_DEFINE_CLASS(TNastaveniZahusUzlu, TQelNastaveni)
VELT_DEFINE_CLASS(TNastaveniZahusLinie, TQelNastaveni)

void TNastaveniVolneUzly::Reset(std::int32_t Scheme) {
  (void)registered;
  // The colour choices below compare only with 1, so without this check a scheme of 3 would pass
  // for black and white.
  if (Scheme != 1 && Scheme != 2) RaiseInternalError("BrenzoZ_VolneUzly", 2);
  KreslitZnacky = {true, true};
  KreslitPopis = {false, false};
  KreslitCisla = {false, false};
  const bool colour = Scheme == 1;
  // The bytes run blue, green, red: 0x00FFFF has full green and red, which is yellow, and 0x800000
  // has only half blue, which is dark blue.
  BarvaBodu = colour ? 0x00FFFF : 0x800000;
  BarvaZnacky = colour ? 0xFFFF00 : 0x008000;
  BarvaPopisu = colour ? 0x00FFFF : 0x800000;
  // The numbers stay red in both schemes.
  BarvaCisla = 0x0000FF;
  BarvaRezerva = colour ? 0xFFFF00 : 0x800000;
}

void TNastaveniVolneUzly::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  WriteDrawFlags(Stream, KreslitZnacky);
  WriteDrawFlags(Stream, KreslitPopis);
  WriteDrawFlags(Stream, KreslitCisla);
  // The reserve colour is written although nothing draws with it; dropping it would shorten the
  // record and shift whatever is read next.
  for (std::int32_t c : {BarvaBodu, BarvaZnacky, BarvaPopisu, BarvaCisla, BarvaRezerva}) WriteInteger(Stream, c);
}

void TNastaveniVolneUzly::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  KreslitZnacky = ReadDrawFlags(Stream);
  KreslitPopis = ReadDrawFlags(Stream);
  KreslitCisla = ReadDrawFlags(Stream);
  // The list holds addresses so that the loop assigns the fields themselves, in the order in which
  // SaveSettings wrote them.
  for (std::int32_t* c : {&BarvaBodu, &BarvaZnacky, &BarvaPopisu, &BarvaCisla, &BarvaRezerva}) *c = ReadInteger(Stream);
}

void TNastaveniVolneARozhrani::Reset(std::int32_t Scheme) {
  (void)registered;
  // UnitName is pure virtual here, so Reset must not be called from a constructor of this base.
  // The derived constructors call it, when their own override is already in force.
  if (Scheme != 1 && Scheme != 2) RaiseInternalError(UnitName(), 1);
  KreslitZnacky = {true, true};
  KreslitPopis = {false, false};
  KreslitCisla = {false, false};
  const bool colour = Scheme == 1;
  BarvaVolnych = colour ? 0xFFFF00 : 0x800000;
  BarvaRozhrani = colour ? 0x00FFFF : 0x008000;
  BarvaZnacky = colour ? 0xFFFF00 : 0x008000;
  BarvaPopisu = colour ? 0x00FFFF : 0x800000;
  BarvaCisla = 0x0000FF;
}

// The points and the edges layers both save through this body, so a field added here changes the
// stream of both and needs a new version and a branch in LoadSettings.
void TNastaveniVolneARozhrani::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  WriteDrawFlags(Stream, KreslitZnacky);
  WriteDrawFlags(Stream, KreslitPopis);
  WriteDrawFlags(Stream, KreslitCisla);
  for (std::int32_t c : {BarvaVolnych, BarvaRozhrani, BarvaZnacky, BarvaPopisu, BarvaCisla})
    WriteInteger(Stream, c);
}

void TNastaveniVolneARozhrani::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  KreslitZnacky = ReadDrawFlags(Stream);
  KreslitPopis = ReadDrawFlags(Stream);
  KreslitCisla = ReadDrawFlags(Stream);
  for (std::int32_t* c : {&BarvaVolnych, &BarvaRozhrani, &BarvaZnacky, &BarvaPopisu, &BarvaCisla})
    *c = ReadInteger(Stream);
}

void TNastaveniLinieSeZacatkem::Reset(std::int32_t Scheme) {
  (void)registered;
  // The unit and the error number come from the derived layer, so the same wrong scheme is
  // reported under the layer it was given to.
  if (Scheme != 1 && Scheme != 2) RaiseInternalError(Layout().Unit, Layout().SchemeError);
  KreslitZnacky = {true, true};
  KreslitPopis = {false, false};
  KreslitCisla = {false, false};
  KreslitLinie = {true, true};
  KreslitZacatek = {false, false};
  const bool colour = Scheme == 1;
  BarvaLinie = colour ? 0x00FFFF : 0x800000;
  BarvaZnacky = colour ? 0xFFFF00 : 0x008000;
  BarvaPopisu = colour ? 0x00FFFF : 0x800000;
  BarvaCisla = 0x0000FF;
  BarvaZacatku = colour ? 0x00FFFF : 0x800000;
}

void TNastaveniLinieSeZacatkem::SaveSettings(TStream& Stream) const {
  // All fields are written whatever the layout says, so Version must not be below LinesFrom or
  // StartFrom. Otherwise LoadSettings would leave the last fields unread in the stream.
  WriteVersion(Stream, Layout().Version);
  WriteDrawFlags(Stream, KreslitZnacky);
  WriteDrawFlags(Stream, KreslitPopis);
  WriteDrawFlags(Stream, KreslitCisla);
  for (std::int32_t c : {BarvaLinie, BarvaZnacky, BarvaPopisu, BarvaCisla}) WriteInteger(Stream, c);
  // The later fields stand after the four colours, so a file without them matches the beginning of
  // a full record.
  WriteDrawFlags(Stream, KreslitLinie);
  WriteDrawFlags(Stream, KreslitZacatek);
  WriteInteger(Stream, BarvaZacatku);
}

void TNastaveniLinieSeZacatkem::LoadSettings(TStream& Stream) {
  const TLayout layout = Layout();
  // The version found in the file decides how much is read. For the free lines, version 0 ends
  // after three switch pairs and four colours, and version 1 goes on with the lines switch, the
  // start marker and its colour.
  const std::int32_t version = ::ReadVersion(Stream, layout.Version, ClassName());
  KreslitZnacky = ReadDrawFlags(Stream);
  KreslitPopis = ReadDrawFlags(Stream);
  KreslitCisla = ReadDrawFlags(Stream);
  for (std::int32_t* c : {&BarvaLinie, &BarvaZnacky, &BarvaPopisu, &BarvaCisla}) *c = ReadInteger(Stream);
  // What an older file lacks takes the colour scheme's value.
  KreslitLinie = version >= layout.LinesFrom ? ReadDrawFlags(Stream) : TDrawFlags{true, true};
  // The marker and its colour are set here and not left alone, because the object may hold other
  // values from before the load. Returning without a read keeps the stream at the end of the older
  // record.
  if (version < layout.StartFrom) {
    KreslitZacatek = {false, false};
    // This is the value of scheme 1, also when the object was last reset to scheme 2.
    BarvaZacatku = 0x00FFFF;
    return;
  }
  KreslitZacatek = ReadDrawFlags(Stream);
  BarvaZacatku = ReadInteger(Stream);
}

void TNastaveniTestTopo::Reset(std::int32_t Scheme) {
  (void)registered;
  if (Scheme != 1 && Scheme != 2) RaiseInternalError("BrenzoZ_Nastaveni", 1);
  Kreslit = {true, true};
  BarvaUzlu = BarvaLinie = BarvaOblasti = 0x0000FF;
}

void TNastaveniTestTopo::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  WriteDrawFlags(Stream, Kreslit);
  // The region colour goes last because version 0 ends with the line colour.
  for (std::int32_t c : {BarvaUzlu, BarvaLinie, BarvaOblasti}) WriteInteger(Stream, c);
}

void TNastaveniTestTopo::LoadSettings(TStream& Stream) {
  const std::int32_t version = ::ReadVersion(Stream, kVersion, ClassName());
  Kreslit = ReadDrawFlags(Stream);
  BarvaUzlu = ReadInteger(Stream);
  BarvaLinie = ReadInteger(Stream);
  // An older file has no region colour: red, like both schemes.
  BarvaOblasti = version >= 1 ? ReadInteger(Stream) : 0x0000FF;
}

void TNastaveniBodySite::Reset(std::int32_t Scheme) {
  (void)registered;
  if (Scheme != 1 && Scheme != 2) RaiseInternalError("Brenzo_LayerBodySite", 1);
  Kreslit1 = {true, true};
  // Only the first pair starts switched on, in both schemes.
  Kreslit2 = Kreslit3 = {false, false};
  const bool colour = Scheme == 1;
  Barva1 = colour ? 0x00FF00 : 0x800000;
  Barva2 = colour ? 0x00FF00 : 0x008000;
  Barva3 = colour ? 0x00FFFF : 0x800000;
  Barva4 = 0x0000FF;
}

void TNastaveniBodySite::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  // The three switch pairs come before the four colours, and LoadSettings uses the same two lists.
  for (const TDrawFlags* f : {&Kreslit1, &Kreslit2, &Kreslit3}) WriteDrawFlags(Stream, *f);
  for (std::int32_t c : {Barva1, Barva2, Barva3, Barva4}) WriteInteger(Stream, c);
}

void TNastaveniBodySite::LoadSettings(TStream& Stream) {
  ::ReadVersion(Stream, kVersion, ClassName());
  for (TDrawFlags* f : {&Kreslit1, &Kreslit2, &Kreslit3}) *f = ReadDrawFlags(Stream);
  for (std::int32_t* c : {&Barva1, &Barva2, &Barva3, &Barva4}) *c = ReadInteger(Stream);
}

void TNastaveniAktivace::Reset(std::int32_t Scheme) {
  (void)registered;
  if (Scheme != 1 && Scheme != 2) RaiseInternalError("BrenzoZ_Aktivace", 3);
  const bool colour = Scheme == 1;
  KreslitPopis = {true, false};
  BarvaPopisu = colour ? 0x00FFFF : 0xFF0000;
  // Active regions are blue in both schemes, since the high byte is blue. Inactive ones change
  // from black in scheme 1 to white in scheme 2.
  BarvaAktivni = 0xFF0000;
  BarvaNeaktivni = colour ? 0x000000 : 0xFFFFFF;
  KreslitVypln = {true, false};
}

void TNastaveniAktivace::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  WriteDrawFlags(Stream, KreslitPopis);
  for (std::int32_t c : {BarvaPopisu, BarvaAktivni, BarvaNeaktivni}) WriteInteger(Stream, c);
  // The fill switch follows the colours although the label switch precedes them, so that files
  // below version 2 can be read up to this point.
  WriteDrawFlags(Stream, KreslitVypln);
}

void TNastaveniAktivace::LoadSettings(TStream& Stream) {
  // Only version 2 is told apart: files of version 0 and 1 are read alike.
  const std::int32_t version = ::ReadVersion(Stream, kVersion, ClassName());
  KreslitPopis = ReadDrawFlags(Stream);
  for (std::int32_t* c : {&BarvaPopisu, &BarvaAktivni, &BarvaNeaktivni}) *c = ReadInteger(Stream);
  // Before version 2 regions were always filled.
  KreslitVypln = version >= 2 ? ReadDrawFlags(Stream) : TDrawFlags{true, false};
}

void TNastaveniZahusUzlu::Reset(std::int32_t Scheme) {
  (void)registered;
  if (Scheme != 1 && Scheme != 2) RaiseInternalError("BrenzoZ_ZahusUzlu", 1);
  // Unlike the free points, the coordinate labels start switched on here; the numbers stay off.
  KreslitZnacky = KreslitPopis = KreslitZahusteni = {true, true};
  KreslitCisla = {false, false};
  const bool colour = Scheme == 1;
  BarvaZahusteni = colour ? 0xFFFF00 : 0x800000;
  BarvaRozhrani = colour ? 0x00FFFF : 0x008000;
  BarvaZnacky = colour ? 0xFFFF00 : 0x008000;
  BarvaPopisu = colour ? 0x00FFFF : 0x800000;
  BarvaCisla = 0x0000FF;
  BarvaZony = colour ? 0xFFFF00 : 0x800000;
}

void TNastaveniZahusUzlu::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  WriteDrawFlags(Stream, KreslitZnacky);
  WriteDrawFlags(Stream, KreslitPopis);
  WriteDrawFlags(Stream, KreslitCisla);
  for (std::int32_t c : {BarvaZahusteni, BarvaRozhrani, BarvaZnacky, BarvaPopisu, BarvaCisla, BarvaZony})
    WriteInteger(Stream, c);
  // The switch added by version 1 comes after all six colours, where a version 0 record ends.
  WriteDrawFlags(Stream, KreslitZahusteni);
}

void TNastaveniZahusUzlu::LoadSettings(TStream& Stream) {
  const std::int32_t version = ::ReadVersion(Stream, kVersion, ClassName());
  KreslitZnacky = ReadDrawFlags(Stream);
  KreslitPopis = ReadDrawFlags(Stream);
  KreslitCisla = ReadDrawFlags(Stream);
  // All six colours are present in every version, so they are read without a test.
  for (std::int32_t* c : {&BarvaZahusteni, &BarvaRozhrani, &BarvaZnacky, &BarvaPopisu, &BarvaCisla, &BarvaZony})
    *c = ReadInteger(Stream);
  // An older file has no switch: the densification was always drawn.
  KreslitZahusteni = version >= 1 ? ReadDrawFlags(Stream) : TDrawFlags{true, true};
}

void TNastaveniZahusLinie::Reset(std::int32_t Scheme) {
  (void)registered;
  if (Scheme != 1 && Scheme != 2) RaiseInternalError("BrenzoZ_ZahusLinie", 1);
  KreslitZnacky = KreslitPopis = KreslitZahusteni = {true, true};
  KreslitCisla = {false, false};
  const bool colour = Scheme == 1;
  // Yellow in the colour scheme, where the densification points use cyan, 0xFFFF00.
  BarvaZahusteni = colour ? 0x00FFFF : 0x800000;
  BarvaZnacky = colour ? 0xFFFF00 : 0x008000;
  BarvaPopisu = colour ? 0x00FFFF : 0x800000;
  BarvaCisla = 0x0000FF;
}

void TNastaveniZahusLinie::SaveSettings(TStream& Stream) const {
  WriteVersion(Stream, kVersion);
  WriteDrawFlags(Stream, KreslitZnacky);
  WriteDrawFlags(Stream, KreslitPopis);
  WriteDrawFlags(Stream, KreslitCisla);
  // Four colours, against six for the densification points, so the two classes cannot read each
  // other's records.
  for (std::int32_t c : {BarvaZahusteni, BarvaZnacky, BarvaPopisu, BarvaCisla}) WriteInteger(Stream, c);
  WriteDrawFlags(Stream, KreslitZahusteni);
}

void TNastaveniZahusLinie::LoadSettings(TStream& Stream) {
  const std::int32_t version = ::ReadVersion(Stream, kVersion, ClassName());
  KreslitZnacky = ReadDrawFlags(Stream);
  KreslitPopis = ReadDrawFlags(Stream);
  KreslitCisla = ReadDrawFlags(Stream);
  for (std::int32_t* c : {&BarvaZahusteni, &BarvaZnacky, &BarvaPopisu, &BarvaCisla}) *c = ReadInteger(Stream);
  // A version 0 file gets both switches on, the same as after Reset.
  KreslitZahusteni = version >= 1 ? ReadDrawFlags(Stream) : TDrawFlags{true, true};
}
