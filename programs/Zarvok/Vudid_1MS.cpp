/*
 * Creates, checks, stores and copies the bearing-capacity records and their list. Loading takes
 * three steps in order: the list reads its records through ReadItem, ReadZeminaRefs gives each
 * record a soil number, and ResolveZeminaRef turns that number into a pointer once the soil list
 * is there. Until the last step Zemina is null and the number waits in ZeminaIndex. Records refer
 * to soils without owning them.
 */
#include "Vudid_1MS.h"

#include "QL_ZeminaRanges.h"
#include "QL_Zeminy.h"
#include "WRStrRes.h"
#include "WRStream.h"

namespace {

const bool registered = [] {
  velt::RegisterOutTextUnit(kVudid1MSTextUnit, &Vudid1MSTextBase);
  RegisterPersistentClasses({TVudid_1MS::StaticClass(), TVudid_1MSList::StaticClass()});
  return true;
}();

}  // namespace

// Initialised with a constant, so it already holds 0 when the registration above runs and is not
// overwritten afterwards.
std::int32_t Vudid1MSTextBase = 0;

// ---- Record ------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TVudid_1MS, TVudidZaznam)

TVudid_1MS::TVudid_1MS(TVudid_1MSList* AOwner) : Owner(AOwner) {
  (void)registered;
  Init();
}

// Resets inputs, results and the soil reference alike but leaves Owner alone, so a record already
// in a list can be reset in place. Checks may be null and is then skipped.
void TVudid_1MS::Init() {
  Typ = 0;
  Zatizeni = 0;
  SmykovaPlocha = kPrandtl;
  ZemniOdpor = kTlakVKlidu;
  fi2Zadane = c2Zadane = 0;
  gama1Zadane = gama2Zadane = 20;
  fi_s = a = 0;
  gama_mfi = 1.1;
  gama_mc = 1.4;
  Zemina = nullptr;
  ZeminaIndex = -1;
  PodPolstarem = VlastniParametry = PasVarovani = false;
  Vysledek = kZemina;
  fi = c = gama1 = gama2 = HloubkaSmyk = DosahSmyk = 0;
  sigma = Rd = fi_d = a_d = S = S_d = Rh = 0;
  B_ef = L_ef = delta = e_x = e_y = Smer = 0;
  VyhovujeV = VyhovujeH = false;
  VyuzitiV = VyuzitiH = 0;
  if (Checks) Checks->Clear();
}

// Reads in the order Store writes. PasVarovani, the verdicts and the utilisations are not in the
// stream and keep the values the object had.
void TVudid_1MS::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  for (std::int32_t* v : {&Typ, &Zatizeni, &SmykovaPlocha, &ZemniOdpor}) *v = ReadInteger(Stream);
  for (double* v : {&fi2Zadane, &c2Zadane, &gama1Zadane, &gama2Zadane, &fi_s, &a, &gama_mfi, &gama_mc})
    *v = ReadReal(Stream);
  PodPolstarem = ReadBoolean(Stream);
  VlastniParametry = ReadBoolean(Stream);
  for (double* v : {&fi, &c, &gama1, &gama2, &HloubkaSmyk, &DosahSmyk, &sigma, &Rd, &fi_d, &a_d, &S, &S_d, &Rh,
                    &B_ef, &L_ef, &delta, &e_x, &e_y})
    *v = ReadReal(Stream);
  ReadChecks(Stream);
  // Older blocks end earlier: version 0 has neither of these two values, version 1 only Vysledek.
  // Reading them regardless would take bytes of the next object.
  Vysledek = version >= 1 ? ReadInteger(Stream) : kZemina;
  Smer = version >= 2 ? ReadDouble(Stream) : 0.0;
  velt::RequireInRange({{static_cast<double>(SmykovaPlocha), kSmykovaPlochaRange, "tvar smykové plochy", 0},
                        {static_cast<double>(ZemniOdpor), kZemniOdporRange, "zemní odpor", 0},
                        {static_cast<double>(Vysledek), kVysledekRange, "výsledek výpočtu", 0}});
  // Must come after VlastniParametry is read, because that flag selects the ranges for fi_s and a.
  RequireEntryRanges();
}

velt::TEntryRange TVudid_1MS::FiRange() { return velt::ZeminaEntryRange(velt::kZeminaFrictionKind).Entry(); }

void TVudid_1MS::RequireEntryRanges() const {
  // The lower limit is 0 instead of FiRange().Min, so that the 0 of a record without a soil is
  // accepted.
  const velt::TEntryRange soilFi{0, FiRange().Max},
      soilA = velt::ZeminaEntryRange(velt::kZeminaCohesionKind).Entry();
  velt::RequireInRange({{fi_s, VlastniParametry ? FiRange() : soilFi, "Úhel tření konstrukce-zemina φ"},
                        {a, VlastniParametry ? kARange : soilA, "Soudržnost konstrukce-zemina a"},
                        {gama1Zadane, kGamaZadaneRange, "γ nad základovou spárou"},
                        {gama2Zadane, kGamaZadaneRange, "γ pod základovou spárou"},
                        {fi2Zadane, kFiZadaneRange, "φ pod základovou spárou"},
                        {c2Zadane, kCZadaneRange, "c pod základovou spárou"},
                        {gama_mfi, kGamaMfiRange, "γmφ", 3},
                        {gama_mc, kGamaMcRange, "γmc", 3}});
}

void TVudid_1MS::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  for (std::int32_t v : {Typ, Zatizeni, SmykovaPlocha, ZemniOdpor}) WriteInteger(Stream, v);
  for (double v : {fi2Zadane, c2Zadane, gama1Zadane, gama2Zadane, fi_s, a, gama_mfi, gama_mc}) WriteReal(Stream, v);
  WriteBoolean(Stream, PodPolstarem);
  WriteBoolean(Stream, VlastniParametry);
  for (double v : {fi, c, gama1, gama2, HloubkaSmyk, DosahSmyk, sigma, Rd, fi_d, a_d, S, S_d, Rh, B_ef, L_ef, delta,
                   e_x, e_y})
    WriteReal(Stream, v);
  WriteChecks(Stream);
  WriteInteger(Stream, Vysledek);
  WriteDouble(Stream, Smer);
}

// The copy points at the same soil object as the original, so it is valid only as long as that
// soil lives. PasVarovani, the verdicts and the utilisations are not copied here.
std::unique_ptr<TVeltObject> TVudid_1MS::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TVeltObject::Clone(Context);
  auto& record = static_cast<TVudid_1MS&>(*copy);
  record.Zemina = Zemina;
  record.Owner = Owner;
  return copy;
}

std::int32_t TVudid_1MS::ZeminaRef(const TQLZeminaList& Soils) const { return Zemina ? Soils.IndexOf(Zemina) : -1; }

// Does nothing without a pending number, so a second call is harmless. An invalid number throws
// before Zemina is touched; a valid one is cleared after use.
void TVudid_1MS::ResolveZeminaRef(const TQLZeminaList& Soils) {
  if (ZeminaIndex == -1) return;
  if (!Soils.ValidIndex(ZeminaIndex))
    throw EReadError("Chyba čtení: záznam únosnosti odkazuje na neexistující zeminu");
  Zemina = Soils.GetZemina(ZeminaIndex);
  ZeminaIndex = -1;
}

// ---- List --------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TVudid_1MSList, TVudidZaznamList)

TVudid_1MSList::TVudid_1MSList() : TVudidZaznamList(Vudid1MSTextBase) { (void)registered; }

// The unique_ptr frees the record if anything throws before release; after that the caller owns
// it. The owner is set here because the stream does not carry it.
TVeltObject* TVudid_1MSList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TVudid_1MS> item = velt::ReadObjectAs<TVudid_1MS>(Stream, Context);
  if (!item) throw EReadError("Chyba čtení: seznam záznamů únosnosti neobsahuje žádný záznam");
  item->SetOwner(this);
  return item.release();
}

// Writes no count: three records whose soils have indices 2, none and 5 give 2, -1, 5.
// ReadZeminaRefs therefore needs the list already filled with the same records in the same order.
void TVudid_1MSList::WriteZeminaRefs(TStream& Stream, const TQLZeminaList& Soils) const {
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) WriteInteger(Stream, Get1MS(i)->ZeminaRef(Soils));
}

void TVudid_1MSList::ReadZeminaRefs(TStream& Stream) {
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) Get1MS(i)->SetZeminaRef(ReadInteger(Stream));
}
