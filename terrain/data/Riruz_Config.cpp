/*
 * Reads and writes the terrain drawing settings as a sequence of fields that carry no names, so
 * the order of calls is the file format and each Load must mirror its Store. TTRConfigData is the
 * root: it owns one object for each group of settings and streams them one after another, followed
 * by its own plain values. Every object carries its own version number, so one group can gain
 * fields without touching the others. Store writes just the newest layout, while Load also takes
 * the older ones. Load assigns fields as it goes, so an exception leaves the object partly
 * updated.
 */
#include "Riruz_Config.h"

#include "RiruzZ_Util.h"
#include "WRStream.h"

namespace {

// Reads the next object from the stream and hands its ownership to the caller. A null result
// becomes EReadError here, which is why code after a successful Load can use the parts of
// TTRConfigData and the entries of Vrstvy without null checks.
template <class T>
std::unique_ptr<T> ReadPart(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<T> part = velt::ReadObjectAs<T>(Stream, Context);
  if (!part) throw EReadError("Chyba čtení: chybí část nastavení terénu.");
  return part;
}

}  // namespace

// The same fifteen classes appear in the list in RegisterTerrainConfigClasses; a new settings
// class needs a line in both places.
VELT_DEFINE_CLASS(TTRConfigBody, TVeltObject)
VELT_DEFINE_CLASS(TTRConfigHrany, TVeltObject)
VELT_DEFINE_CLASS(TTRConfigVrty, TVeltObject)
VELT_DEFINE_CLASS(TTRConfigVrstva, TVeltObject)
VELT_DEFINE_CLASS(TTRConfigTrojuhelniky, TVeltObject)
VELT_DEFINE_CLASS(TTRConfigVrstevnice, TVeltObject)
VELT_DEFINE_CLASS(TTRConfigKubatury, TVeltObject)
VELT_DEFINE_CLASS(TTRConfigRariruStavba, TVeltObject)
VELT_DEFINE_CLASS(TTRConfigRariruNaLinii, TVeltObject)
VELT_DEFINE_CLASS(TTRConfigLiniovaStavba, TVeltObject)
VELT_DEFINE_CLASS(TTRConfigBodyKubatur, TVeltObject)
VELT_DEFINE_CLASS(TTRConfigHranyKubatur, TVeltObject)
VELT_DEFINE_CLASS(TTRConfigCtvercovaSit, TVeltObject)
VELT_DEFINE_CLASS(TTRConfigZakladniData, TVeltObject)
VELT_DEFINE_CLASS(TTRConfigData, TVeltObject)

void RegisterTerrainConfigClasses() {
  // The initialiser of a function-local static runs once, even with several threads calling, so
  // repeated calls cost almost nothing. If a registration throws, the static stays uninitialised
  // and the next call tries again.
  static const bool done = [] {
    for (TVeltClass c :
         {TTRConfigData::StaticClass(), TTRConfigBody::StaticClass(), TTRConfigHrany::StaticClass(),
          TTRConfigVrty::StaticClass(), TTRConfigTrojuhelniky::StaticClass(), TTRConfigVrstevnice::StaticClass(),
          TTRConfigRariruStavba::StaticClass(), TTRConfigRariruNaLinii::StaticClass(),
          TTRConfigLiniovaStavba::StaticClass(), TTRConfigBodyKubatur::StaticClass(),
          TTRConfigHranyKubatur::StaticClass(), TTRConfigKubatury::StaticClass(), TTRConfigCtvercovaSit::StaticClass(),
          TTRConfigZakladniData::StaticClass(), TTRConfigVrstva::StaticClass()})
      RegisterPersistentClassReplacing(c);
    return true;
  }();
  (void)done;
}

// Version 0 ends after Velikost; version 1 adds the two flags behind it. New fields have to go at
// the end in the same way, with a higher version, or older records would be read out of step.
void TTRConfigBody::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t v = ReadVersion(Stream, 1);
  Zobrazovat = ReadBoolean(Stream);
  ZobrazovatVysledky = ReadBoolean(Stream);
  Cislovat = ReadBoolean(Stream);
  Velikost = ReadReal(Stream);
  // The fallback is assigned explicitly rather than left to the member initialiser, because Load
  // may run on an object whose fields were already changed.
  JenVybrane = v >= 1 ? ReadBoolean(Stream) : false;
  VyskaBodu = v >= 1 ? ReadBoolean(Stream) : false;
}

void TTRConfigBody::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  // This number has to equal the limit passed to ReadVersion in Load, and it must go up together
  // with any change to the fields written below.
  WriteVersion(Stream, 1);
  WriteBoolean(Stream, Zobrazovat);
  WriteBoolean(Stream, ZobrazovatVysledky);
  WriteBoolean(Stream, Cislovat);
  WriteReal(Stream, Velikost);
  WriteBoolean(Stream, JenVybrane);
  WriteBoolean(Stream, VyskaBodu);
}

void TTRConfigHrany::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t v = ReadVersion(Stream, 1);
  Zobrazovat = ReadBoolean(Stream);
  ZobrazovatVysledky = ReadBoolean(Stream);
  Cislovat = ReadBoolean(Stream);
  JenVybrane = v >= 1 ? ReadBoolean(Stream) : false;
}

void TTRConfigHrany::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 1);
  // The order inside the braces is the order in the stream and has to match the single reads in
  // Load. Sorting or regrouping the names would swap settings without any error, since all four
  // are plain booleans.
  for (bool b : {Zobrazovat, ZobrazovatVysledky, Cislovat, JenVybrane}) WriteBoolean(Stream, b);
}

void TTRConfigVrty::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t v = ReadVersion(Stream, 1);
  // Pointers let one loop fill five members in stream order; Store lists the same five in the same
  // order.
  for (bool* b : {&Zobrazovat, &ZobrazovatVysledky, &Cislovat, &DoHloubky, &JakoValce}) *b = ReadBoolean(Stream);
  Velikost = ReadReal(Stream);
  // JenVybrane stays out of the loop above because it came with version 1 and lies behind Velikost
  // in the stream.
  JenVybrane = v >= 1 ? ReadBoolean(Stream) : false;
}

void TTRConfigVrty::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 1);
  for (bool b : {Zobrazovat, ZobrazovatVysledky, Cislovat, DoHloubky, JakoValce}) WriteBoolean(Stream, b);
  WriteReal(Stream, Velikost);
  WriteBoolean(Stream, JenVybrane);
}

void TTRConfigVrstva::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  // Only one layout exists, so the returned number is not kept. The call is still needed to move
  // past the version and to refuse a newer record.
  ReadVersion(Stream, 0);
  Zobrazovat = ReadBoolean(Stream);
  Druh = ReadInteger(Stream);
  // The colours use the raw 32-bit calls, unlike Druh, and Store pairs them with WriteRawInt32.
  // Changing the call on one side only would break the reading of existing files.
  Barva = ReadRawInt32(Stream);
  Doplnek = ReadRawInt32(Stream);
}

void TTRConfigVrstva::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteBoolean(Stream, Zobrazovat);
  WriteInteger(Stream, Druh);
  WriteRawInt32(Stream, Barva);
  WriteRawInt32(Stream, Doplnek);
}

void TTRConfigTrojuhelniky::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Solid = ReadBoolean(Stream);
  // The count comes from the file, so it is checked before anything is built from it: with 160
  // bytes left, 10 surfaces pass and 11 are refused, as is a negative count. Zero is valid and
  // gives an empty list.
  const std::int32_t n = ReadInteger(Stream);
  // Each surface object takes well over 16 bytes.
  if (n < 0 || n > velt::BytesLeft(Stream) / 16) throw EReadError(kDamagedStreamText);
  // Clearing makes a repeated Load replace the surfaces instead of appending to them. It comes
  // after the check, so a refused count leaves the earlier list in place.
  Vrstvy.clear();
  for (std::int32_t i = 0; i < n; ++i) Vrstvy.push_back(ReadPart<TTRConfigVrstva>(Stream, Context));
}

void TTRConfigTrojuhelniky::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteBoolean(Stream, Solid);
  // The count goes first because Load needs it to know how many objects follow. Every pointer in
  // Vrstvy must be set, as ReadPart refuses a missing object.
  WriteInteger(Stream, static_cast<std::int32_t>(Vrstvy.size()));
  for (const auto& v : Vrstvy) WriteObject(Stream, v.get(), Context);
}

void TTRConfigVrstevnice::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Zobrazovat = ReadBoolean(Stream);
  Krok = ReadReal(Stream);
  // Refuses a step outside the range the entry allows, so a damaged file cannot bring in a step of
  // 0 or a negative one; the default 0.5 passes.
  velt::RequireInRange({{Krok, kKrokRange, "Krok vrstevnic"}});
  Hustota = ReadInteger(Stream);
}

void TTRConfigVrstevnice::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteBoolean(Stream, Zobrazovat);
  WriteReal(Stream, Krok);
  WriteInteger(Stream, Hustota);
}

void TTRConfigKubatury::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  UpravenyRiruz = ReadBoolean(Stream);
}

void TTRConfigKubatury::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteBoolean(Stream, UpravenyRiruz);
}

void TTRConfigRariruStavba::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  // Version 0 holds the first three flags, 1 adds JakoBitmapu, 2 adds JenVybrane and Velikost, 3
  // adds VypisovatNazev. A version 1 record therefore gives four flags from the stream, then
  // false, 4.0 and false.
  const std::int32_t v = ReadVersion(Stream, 3);
  Zobrazovat = ReadBoolean(Stream);
  Cislovat = ReadBoolean(Stream);
  SrovnavaciVysky = ReadBoolean(Stream);
  JakoBitmapu = v >= 1 ? ReadBoolean(Stream) : true;
  JenVybrane = v >= 2 ? ReadBoolean(Stream) : false;
  Velikost = v >= 2 ? ReadDouble(Stream) : 4.0;
  VypisovatNazev = v >= 3 ? ReadBoolean(Stream) : false;
}

void TTRConfigRariruStavba::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 3);
  for (bool b : {Zobrazovat, Cislovat, SrovnavaciVysky, JakoBitmapu, JenVybrane}) WriteBoolean(Stream, b);
  // Velikost goes through the Double calls here, while TTRConfigBody, TTRConfigVrty and
  // TTRConfigBodyKubatur use the Real ones; keep each pair matched with its Load.
  WriteDouble(Stream, Velikost);
  WriteBoolean(Stream, VypisovatNazev);
}

void TTRConfigRariruNaLinii::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t v = ReadVersion(Stream, 2);
  // Older records hold flags that are no longer kept, and they must still be read to reach the
  // next field. Version 0 has one before and one after Cislovat, version 1 has one before and two
  // after, and version 2 has Cislovat alone.
  if (v <= 1) ReadBoolean(Stream);
  Cislovat = ReadBoolean(Stream);
  if (v <= 1) ReadBoolean(Stream);
  if (v == 1) ReadBoolean(Stream);
}

void TTRConfigRariruNaLinii::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 2);
  WriteBoolean(Stream, Cislovat);
}

void TTRConfigLiniovaStavba::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t v = ReadVersion(Stream, 3);
  Zobrazovat = ReadBoolean(Stream);
  Cislovat = ReadBoolean(Stream);
  // Version 1 brought two flags at once, versions 2 and 3 one each. A missing JakoBitmapu becomes
  // true, the other three false.
  JakoBitmapu = v >= 1 ? ReadBoolean(Stream) : true;
  JenVybrane = v >= 1 ? ReadBoolean(Stream) : false;
  Roztazeni = v >= 2 ? ReadBoolean(Stream) : false;
  VypisovatNazev = v >= 3 ? ReadBoolean(Stream) : false;
}

void TTRConfigLiniovaStavba::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 3);
  for (bool b : {Zobrazovat, Cislovat, JakoBitmapu, JenVybrane, Roztazeni, VypisovatNazev}) WriteBoolean(Stream, b);
}

void TTRConfigBodyKubatur::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Zobrazovat = ReadBoolean(Stream);
  ZobrazovatVysledky = ReadBoolean(Stream);
  Cislovat = ReadBoolean(Stream);
  Velikost = ReadReal(Stream);
}

void TTRConfigBodyKubatur::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  for (bool b : {Zobrazovat, ZobrazovatVysledky, Cislovat}) WriteBoolean(Stream, b);
  WriteReal(Stream, Velikost);
}

void TTRConfigHranyKubatur::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  for (bool* b : {&Zobrazovat, &ZobrazovatVysledky, &Cislovat}) *b = ReadBoolean(Stream);
}

void TTRConfigHranyKubatur::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  for (bool b : {Zobrazovat, ZobrazovatVysledky, Cislovat}) WriteBoolean(Stream, b);
}

void TTRConfigCtvercovaSit::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Zobrazovat = ReadBoolean(Stream);
  Krok = ReadDouble(Stream);
  // The lower bound is coarser than for contours: a step of 0.05 passes there but is refused here,
  // where the minimum is 0.1.
  velt::RequireInRange({{Krok, kKrokRange, "Krok sítě"}});
}

void TTRConfigCtvercovaSit::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteBoolean(Stream, Zobrazovat);
  WriteDouble(Stream, Krok);
}

void TTRConfigZakladniData::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 0);
  OsySouradnic = ReadBoolean(Stream);
  HranicniObdelnik = ReadBoolean(Stream);
}

void TTRConfigZakladniData::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteBoolean(Stream, OsySouradnic);
  WriteBoolean(Stream, HranicniObdelnik);
}

// Creates every part with its defaults, so a new configuration can be used or stored without a
// Load first. The list of surfaces in Trojuhelniky starts empty.
TTRConfigData::TTRConfigData()
    : Body(std::make_unique<TTRConfigBody>()),
      Hrany(std::make_unique<TTRConfigHrany>()),
      Vrty(std::make_unique<TTRConfigVrty>()),
      Trojuhelniky(std::make_unique<TTRConfigTrojuhelniky>()),
      Vrstevnice(std::make_unique<TTRConfigVrstevnice>()),
      RariruStavba(std::make_unique<TTRConfigRariruStavba>()),
      RariruNaLinii(std::make_unique<TTRConfigRariruNaLinii>()),
      LiniovaStavba(std::make_unique<TTRConfigLiniovaStavba>()),
      BodyKubatur(std::make_unique<TTRConfigBodyKubatur>()),
      HranyKubatur(std::make_unique<TTRConfigHranyKubatur>()),
      Kubatury(std::make_unique<TTRConfigKubatury>()),
      CtvercovaSit(std::make_unique<TTRConfigCtvercovaSit>()),
      ZakladniData(std::make_unique<TTRConfigZakladniData>()) {
  // Registering here means that any existing TTRConfigData already has the classes of its nested
  // parts known to the object stream before its Load reads them.
  RegisterTerrainConfigClasses();
}

// Each part is replaced by a newly read object and the old one is destroyed, so pointers to parts
// taken before a Load must not be used after it. If a read throws, the parts before it are new and
// those after it are still the old ones.
void TTRConfigData::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t v = ReadVersion(Stream, kVersion);
  Body = ReadPart<TTRConfigBody>(Stream, Context);
  Hrany = ReadPart<TTRConfigHrany>(Stream, Context);
  Vrty = ReadPart<TTRConfigVrty>(Stream, Context);
  Trojuhelniky = ReadPart<TTRConfigTrojuhelniky>(Stream, Context);
  Vrstevnice = ReadPart<TTRConfigVrstevnice>(Stream, Context);
  RariruStavba = ReadPart<TTRConfigRariruStavba>(Stream, Context);
  RariruNaLinii = ReadPart<TTRConfigRariruNaLinii>(Stream, Context);
  LiniovaStavba = ReadPart<TTRConfigLiniovaStavba>(Stream, Context);
  BodyKubatur = ReadPart<TTRConfigBodyKubatur>(Stream, Context);
  HranyKubatur = ReadPart<TTRConfigHranyKubatur>(Stream, Context);
  Kubatury = ReadPart<TTRConfigKubatury>(Stream, Context);
  CtvercovaSit = ReadPart<TTRConfigCtvercovaSit>(Stream, Context);
  // Versions 0 and 1 lack this part; a default object takes its place so that the pointer is never
  // null.
  ZakladniData = v >= 2 ? ReadPart<TTRConfigZakladniData>(Stream, Context) : std::make_unique<TTRConfigZakladniData>();
  Volba1 = ReadInteger(Stream);
  Volba2 = ReadInteger(Stream);
  Vyhlazeni = ReadInteger(Stream);
  // The view is a block of fixed size with no length in front, so changing the size of TTRPohled
  // would shift everything read after it. Version 0 has no view and gets all zeros.
  if (v >= 1)
    Stream.ReadBuffer(Pohled.data(), static_cast<std::int64_t>(Pohled.size()));
  else
    Pohled.fill(0);
  UlozitPredGeneraci = v >= 3 ? ReadBoolean(Stream) : true;
  // Set last, so a Load that throws on an object not loaded before leaves the flag false.
  NactenoZeSouboru = true;
}

void TTRConfigData::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  // The order must match the reads in Load, where each position expects one particular class. The
  // casts give the list a single element type, which the braces could not deduce from thirteen
  // different pointer types.
  for (const TVeltObject* o : {static_cast<const TVeltObject*>(Body.get()), static_cast<const TVeltObject*>(Hrany.get()),
                               static_cast<const TVeltObject*>(Vrty.get()), static_cast<const TVeltObject*>(Trojuhelniky.get()),
                               static_cast<const TVeltObject*>(Vrstevnice.get()),
                               static_cast<const TVeltObject*>(RariruStavba.get()),
                               static_cast<const TVeltObject*>(RariruNaLinii.get()),
                               static_cast<const TVeltObject*>(LiniovaStavba.get()),
                               static_cast<const TVeltObject*>(BodyKubatur.get()),
                               static_cast<const TVeltObject*>(HranyKubatur.get()),
                               static_cast<const TVeltObject*>(Kubatury.get()),
                               static_cast<const TVeltObject*>(CtvercovaSit.get()),
                               static_cast<const TVeltObject*>(ZakladniData.get())})
    WriteObject(Stream, o, Context);
  WriteInteger(Stream, Volba1);
  WriteInteger(Stream, Volba2);
  WriteInteger(Stream, Vyhlazeni);
  Stream.WriteBuffer(Pohled.data(), static_cast<std::int64_t>(Pohled.size()));
  WriteBoolean(Stream, UlozitPredGeneraci);
}
