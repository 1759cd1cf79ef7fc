/*
 * Keeps the inputs, section forces and results of one concrete design, moves them to and from a
 * job stream, and reads back lists of such records. The constructor creates the coefficient list
 * and the Checks object, then lets Reset fill in the defaults. Load and Store walk the same fields
 * in the same order after a version number, so a change to one needs the matching change in the
 * other. Range checks run during loading, and a value outside its range ends the load.
 */
#include "Viziv_Dimenzace.h"

#include "String_Common.h"
#include "Viziv_Posouzeni.h"
#include "WRStrRes.h"
#include "WRStream.h"

namespace {

const bool registered = [] {
  // The address of the text base is handed over, not its value, and OutText adds N to whatever the
  // base holds at the time of the call. The base is constant-initialised, so it is already 0 here
  // although its definition stands further down.
  velt::RegisterOutTextUnit(kVizivDimenzaceTextUnit, &VizivDimenzaceTextBase);
  RegisterPersistentClasses({TVizivDimenzace::StaticClass(), TVizivDimenzaceList::StaticClass()});
  return true;
}();

std::string OutText(std::int32_t N) { return velt::ReportText(VizivDimenzaceTextBase + N); }

}  // namespace

std::int32_t VizivDimenzaceTextBase = 0;

VELT_DEFINE_CLASS(TVizivDimenzace, TTLDimenzace)

TVizivDimenzace::TVizivDimenzace() : Koeficienty(std::make_unique<TFloatList>()) {
  (void)registered;
  Koeficienty->SetBaseIndex(1);
  Checks = velt::report::CoVeltMemVystupChecks::Create();
  // Reset uses Koeficienty without testing it, so the list has to exist before this call.
  Reset();
}

TVizivDimenzace::~TVizivDimenzace() = default;

void TVizivDimenzace::Reset() {
  Flags = 0;
  Misto = kDrik;
  StavebniStav = 0;
  Hloubka = 0.1;
  Pritizeni = 0;
  Koeficienty->Clear();
  Kryti = 30;
  ProfilVyztuze = 20;
  // With the 20 mm profile above, five bars per metre give 5 * 314.16 = 1571 mm2 of steel.
  PocetVlozek = 5;
  Vyztuzeni = true;
  VznikTrhlin = false;
  SoucDovNamah = 1.0;
  M = N = Q = Vysledek1 = Vysledek2 = Vysledek3 = 0;
  UnosnostOK = DaridovuvOK = false;
  VyuzitiUnosnost = VyuzitiDaridovuv = 0;
  if (Checks) Checks->Clear();
}

void TVizivDimenzace::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Flags = ReadByte(Stream);
  Misto = ReadInteger(Stream);
  StavebniStav = ReadInteger(Stream);
  velt::RequireInRange({{static_cast<double>(Misto), kMistoRange, "místo dimenzace", 0},
                        {static_cast<double>(StavebniStav), kStavebniStavRange, "stavební stav", 0}});
  Hloubka = ReadReal(Stream);
  Pritizeni = ReadReal(Stream);
  std::unique_ptr<TFloatList> coefficients = ReadFloatList(Stream, Context);
  // A null list from the stream becomes an empty one, because GetKoeficienty dereferences the
  // pointer unconditionally. The list is a new object either way, so the base index set in the
  // constructor has to be set again.
  Koeficienty = coefficients ? std::move(coefficients) : std::make_unique<TFloatList>();
  Koeficienty->SetBaseIndex(1);
  RequireKoeficienty(*Koeficienty);
  for (double* v : {&M, &N, &Q, &Vysledek1, &Vysledek2, &Vysledek3, &Kryti, &ProfilVyztuze}) *v = ReadReal(Stream);
  PocetVlozek = ReadInteger(Stream);
  Vyztuzeni = ReadBoolean(Stream);
  VznikTrhlin = ReadBoolean(Stream);
  SoucDovNamah = ReadReal(Stream);
  velt::RequireInRange({{Kryti, kKrytiRange, "Krytí", 1},
                        {ProfilVyztuze, kProfilVyztuzeRange, "Profil vlož.", 1},
                        {SoucDovNamah, kSoucDovNamahRange, "Součinitel dovoleného namáhání (č. 47)"}});
  ReadChecks(Stream);
}

void TVizivDimenzace::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteByte(Stream, Flags);
  WriteInteger(Stream, Misto);
  WriteInteger(Stream, StavebniStav);
  WriteReal(Stream, Hloubka);
  WriteReal(Stream, Pritizeni);
  WriteObject(Stream, Koeficienty.get(), Context);
  for (double v : {M, N, Q, Vysledek1, Vysledek2, Vysledek3, Kryti, ProfilVyztuze}) WriteReal(Stream, v);
  WriteInteger(Stream, PocetVlozek);
  WriteBoolean(Stream, Vyztuzeni);
  WriteBoolean(Stream, VznikTrhlin);
  WriteReal(Stream, SoucDovNamah);
  WriteChecks(Stream);
}

VELT_DEFINE_CLASS(TVizivDimenzaceList, TTLDimenzaceList)

TVizivDimenzaceList::TVizivDimenzaceList() { (void)registered; }

// Ownership of the record passes to the caller through release(). Refusing a null item keeps
// GetDimenzace usable on a loaded list, since it casts the item to TVizivDimenzace without a
// check.
TVeltObject* TVizivDimenzaceList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TVizivDimenzace> item = velt::ReadObjectAs<TVizivDimenzace>(Stream, Context);
  if (!item) throw EReadError("Chyba čtení: seznam záznamů dimenzace neobsahuje žádný záznam");
  return item.release();
}

velt::com::HRESULT TVizivDimenzaceList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(1); });
}
