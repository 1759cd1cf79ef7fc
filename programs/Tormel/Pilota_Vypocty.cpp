/*
 * Keeps pile analysis records in three kinds, moves them to and from a stream, and offers their
 * lists to the report tree. Each kind reads its level in the order it was written: base object,
 * version, common flags, its own fields, with the check marks and layers at a point of its own
 * choosing. Inputs outside their ranges raise a read error, while damaged results are dropped or
 * refused depending on the kind. A list creates, reads or copies records and makes itself their
 * owner, and later hands out the report object a record holds at that moment. Constructors create
 * the owned rows and outputs before they call Clear, which works on them without testing for null.
 */
#include "Pilota_Vypocty.h"

#include "ComUtils.h"
#include "KVBackstop.h"
#include "MemVystup.h"
#include "QL_VypocetZaznam.h"
#include "RtlStreams.h"
#include "StreamAdapter.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <cmath>
#include <limits>

namespace {

// Runs once while this unit's globals are initialised. The text units get the addresses of the
// base variables, not their values, so TitleBase sees whatever number stands there at the time of
// the call.
const bool registered = [] {
  velt::RegisterOutTextUnit(kPilotaSvislaUnosTextUnit, &PilotaSvislaUnosTextBase);
  velt::RegisterOutTextUnit(kPilotaVodorUnosTextUnit, &PilotaVodorUnosTextBase);
  velt::RegisterOutTextUnit(kPilotaMKPSvislaUnosTextUnit, &PilotaMKPSvislaUnosTextBase);
  // Only the concrete classes are listed; the abstract record and the abstract list can have no
  // instances. A new record kind needs both its record and its list added here.
  for (TVeltClass c : {TPilota_SvislaUnos::StaticClass(), TPilota_VodorUnos::StaticClass(),
                       TQL_MKP_Pilota_SvislaUnos::StaticClass(), TPilota_SvislaUnosList::StaticClass(),
                       TPilota_VodorUnosList::StaticClass(), TQL_MKP_Pilota_SvislaUnosList::StaticClass()})
    RegisterPersistentClassReplacing(c);
  return true;
}();

// Stands in wherever a row is missing, so that the getters, which dereference their pointer
// untested, have an object to return. Its points are numbered from 1.
std::unique_ptr<TQLRadaBodu> EmptyRow() {
  auto row = std::make_unique<TQLRadaBodu>();
  row->SetBaseIndex(1);
  return row;
}

// A stream may hold no row at all; the caller then gets an empty one instead of null.
std::unique_ptr<TQLRadaBodu> ReadRow(TStream& Stream) {
  std::unique_ptr<TQLRadaBodu> row = ReadRadaBodu(Stream);
  if (!row) return EmptyRow();
  return row;
}

}  // namespace

// These zeros are constant initialisation, which the language completes before the initialiser of
// registered runs, although that stands higher up. A base set during registration is therefore not
// overwritten.
std::int32_t PilotaSvislaUnosTextBase = 0, PilotaVodorUnosTextBase = 0, PilotaMKPSvislaUnosTextBase = 0;

// ---- Common part -------------------------------------------------------------------------------

VELT_DEFINE_ABSTRACT_CLASS(TPilotaVypocet, TVeltObject)

TPilotaVypocet::TPilotaVypocet(TPilotaVypocetList* AOwner)
    : Owner(AOwner), Checks(velt::report::CoVeltMemVystupChecks::Create()), Vrstvy(std::make_unique<TVrstvyPilotList>()) {
  (void)registered;
}

TPilotaVypocet::~TPilotaVypocet() = default;

// Resets what the kinds share. The three flags, the owner and a report in preparation keep their
// values. Each override calls this first and then sets its own fields.
void TPilotaVypocet::Clear() {
  Rezerva = 0;
  ZatezStav = 0;
  if (Checks) Checks->Clear();
  Vrstvy->Clear();
}

// The owner is not part of the stream, so the copy made by the base class comes back without one
// and gets it here. The copy is not entered in the owner's list; AddVypocet does that for the
// records it copies.
std::unique_ptr<TVeltObject> TPilotaVypocet::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TVeltObject::Clone(Context);
  if (auto* record = dynamic_cast<TPilotaVypocet*>(copy.get())) record->Owner = Owner;
  return copy;
}

// These four values follow the version number in each of the three kinds, so a change of their
// order or types here shifts all the fields after them in every record.
void TPilotaVypocet::ReadFlags(TStream& Stream) {
  for (bool* flag : {&Flag1, &Flag2, &Flag3}) *flag = ReadBoolean(Stream);
  Rezerva = ReadInteger(Stream);
}

void TPilotaVypocet::WriteFlags(TStream& Stream) const {
  for (bool flag : {Flag1, Flag2, Flag3}) WriteBoolean(Stream, flag);
  WriteInteger(Stream, Rezerva);
}

void TPilotaVypocet::ReadChecksAndLayers(TStream& Stream, std::int32_t Context) {
  Checks = velt::ReadOutputChecks(Stream, "výpočtu piloty");
  std::unique_ptr<TVrstvyPilotList> layers = velt::ReadObjectAs<TVrstvyPilotList>(Stream, Context);
  // GetVrstvy dereferences the pointer untested, so a stream without a list leaves an empty one
  // here, never null.
  Vrstvy = layers ? std::move(layers) : std::make_unique<TVrstvyPilotList>();
}

void TPilotaVypocet::WriteChecksAndLayers(TStream& Stream, std::int32_t Context) const {
  velt::WriteOutputChecks(Stream, Checks.Get());
  WriteObject(Stream, Vrstvy.get(), Context);
}

// ---- Vertical capacity -------------------------------------------------------------------------

VELT_DEFINE_CLASS(TPilota_SvislaUnos, TPilotaVypocet)

TPilota_SvislaUnos::TPilota_SvislaUnos(TPilotaVypocetList* AOwner) : TPilotaVypocet(AOwner) { Clear(); }

// Also run by the constructor, where the call resolves to this very version. Vyhovuje starts as
// true, unlike the verdicts of the horizontal record, which start as false.
void TPilota_SvislaUnos::Clear() {
  TPilotaVypocet::Clear();
  TypVypoctu = kTeorieMS;
  TypBet = 0;
  Koef_k = 1.0;
  e = f = 0.0;
  BetonazZivira = 0;
  Vd = Uvd = Vyuziti = 0;
  Vyhovuje = true;
  Ufd = Ubd = SVd = Qyu = sy = Qbu = Qpu = Es = Iwp = s = 0;
  KrivkaS.fill(0);
  KrivkaR.fill(0);
  Vysledek = 0;
  Qsu = q0 = qs = Beta = I1 = Rk = Rh = 0;
}

// Fields are assigned as they are read and the ranges are checked afterwards, so an exception
// leaves the record partly filled and it must not be used further. Only the method, the
// technology, the concreting, k, e and f are checked; the results are taken as read. Vysledek and
// the values cleared along with Qsu are not in the stream and keep what they held before.
void TPilota_SvislaUnos::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  ReadFlags(Stream);
  ZatezStav = ReadInteger(Stream);
  TypVypoctu = ReadInteger(Stream);
  TypBet = ReadInteger(Stream);
  Koef_k = ReadReal(Stream);
  e = ReadReal(Stream);
  f = ReadReal(Stream);
  BetonazZivira = ReadInteger(Stream);
  Vd = ReadReal(Stream);
  Uvd = ReadReal(Stream);
  Vyuziti = ReadReal(Stream);
  Vyhovuje = ReadBoolean(Stream);
  // The order of this list is the order in the stream. Store must name the same fields in the same
  // sequence: two swapped names would still read without an error, but into the wrong fields.
  for (double* v : {&Ufd, &Ubd, &SVd, &Qyu, &sy, &Qbu, &Qpu}) *v = ReadReal(Stream);
  // The two curves are interleaved point by point: S0, R0, S1, R1 and so on. With 41 points this
  // takes 82 reals, and a change of kBodyKrivky changes the stream layout.
  for (std::size_t i = 0; i < KrivkaS.size(); ++i) {
    KrivkaS[i] = ReadReal(Stream);
    KrivkaR[i] = ReadReal(Stream);
  }
  for (double* v : {&Es, &Iwp, &s}) *v = ReadReal(Stream);
  // The record's frame and its text go by one of the three analyses, one of the seven technologies
  // and one of the three ways of concreting: a file with another is damaged.
  velt::RequireInRange({{static_cast<double>(TypVypoctu), {kTeorieMS, kOprena}, "typ výpočtu", 0},
                        {static_cast<double>(TypBet), {0, 6}, "technologie", 0},
                        {static_cast<double>(BetonazZivira), {0, 2}, "betonáž zivira", 0}});
  velt::RequireInRange({{Koef_k, kKoefKRange, "Jiný součinitel vlivu technologie k"}, {e, velt::kAnyQuantityRange, "e"}, {f, velt::kAnyQuantityRange, "f"}});
  ReadChecksAndLayers(Stream, Context);
}

// Mirrors Load field by field. There is no length or tag before a field, so anything added or
// moved here needs the same change in Load and a version by which older records can be told apart.
void TPilota_SvislaUnos::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteFlags(Stream);
  WriteInteger(Stream, ZatezStav);
  WriteInteger(Stream, TypVypoctu);
  WriteInteger(Stream, TypBet);
  WriteReal(Stream, Koef_k);
  WriteReal(Stream, e);
  WriteReal(Stream, f);
  WriteInteger(Stream, BetonazZivira);
  WriteReal(Stream, Vd);
  WriteReal(Stream, Uvd);
  WriteReal(Stream, Vyuziti);
  WriteBoolean(Stream, Vyhovuje);
  for (double v : {Ufd, Ubd, SVd, Qyu, sy, Qbu, Qpu}) WriteReal(Stream, v);
  for (std::size_t i = 0; i < KrivkaS.size(); ++i) {
    WriteReal(Stream, KrivkaS[i]);
    WriteReal(Stream, KrivkaR[i]);
  }
  for (double v : {Es, Iwp, s}) WriteReal(Stream, v);
  WriteChecksAndLayers(Stream, Context);
}

// ---- Horizontal capacity -----------------------------------------------------------------------

VELT_DEFINE_CLASS(TPilota_VodorUnos, TPilotaVypocet)

TPilota_VodorUnos::TPilota_VodorUnos(TPilotaVypocetList* AOwner)
    : TPilotaVypocet(AOwner), Kh(EmptyRow()), KhPrubeh(EmptyRow()) {
  // Has to come before Clear, which reaches DropResults and calls Reset on each of the three
  // outputs.
  for (auto& output : Vystupy) output = std::make_unique<TVystupy_MKP>();
  Clear();
}

TPilota_VodorUnos::~TPilota_VodorUnos() = default;

// Puts back the input defaults and leaves the results to DropResults. Kh and KhPrubeh are emptied
// in place, so references obtained from their getters stay valid.
void TPilota_VodorUnos::Clear() {
  TPilotaVypocet::Clear();
  TypVypoctu = kKhUzivatelske;
  Kh->Clear();
  KhPrubeh->Clear();
  Zelezobeton = DeformaceHlavy = PootoceniHlavy = true;
  Deformace = Pootoceni = 0;
  VetknutaVPate = false;
  Pocet = 6;
  Profil = 16;
  Kryti = 40;
  DropResults();
  // Bits 0 and 3 give 1 + 8 = 9: draw everything, hatched.
  Kresba = kKreslitVse | kSrafovat;
  VelikostPopisu = 4;
}

// Leaves the inputs, the layers and the drawing settings alone, so a reader can discard damaged
// results and keep the rest of the record. A new result field belongs here, and in ResultsSound if
// it is a real number.
void TPilota_VodorUnos::DropResults() {
  for (double* v : {&Nmin, &Nmax, &M, &NRdMin, &MRdMin, &NRdMax, &MRdMax, &Ro, &RoMin, &RoMax, &Ec, &Es, &fcd, &fctd,
                    &fyd, &fycd})
    *v = 0;
  KodMin = KodMax = 0;
  for (auto& output : Vystupy) output->Reset();
  Spocteno = false;
  VyhovujeUnosnost = VyhovujeVyztuzeni = false;
  VyuzitiUnosnost = StupenVyztuzeni = 0;
  M1 = M2 = H1 = H2 = 0;
  Zprava.clear();
}

namespace {

bool SoundNumber(double V) { return velt::kAnyQuantityRange.Holds(V); }

// A course along the pile: depths in order, every number sound.
bool SoundCourse(const TQLRadaBodu* Row) {
  // A missing course counts as sound, and so does an empty one, for which the loop does not run.
  if (!Row) return true;
  // Starting from the lowest limit lets the first depth pass the order test below.
  double last = -velt::kAnyQuantityLimit;
  for (std::int32_t i = Row->GetBaseIndex(); i <= Row->GetLastIndex(); ++i) {
    const TBodRady p = Row->GetPoint(i);
    // Equal depths are accepted, so a course may jump at one depth: 0, 2, 2, 5 passes, while 0, 3,
    // 2 fails at its last point.
    if (!SoundNumber(p.X) || !SoundNumber(p.Y) || p.X < last) return false;
    last = p.X;
  }
  return true;
}

// As for a course, but the values may come in any order; a missing or empty list is sound.
bool SoundList(const TDoubleList* List) {
  if (!List) return true;
  for (std::int32_t i = List->GetBaseIndex(); i <= List->GetLastIndex(); ++i)
    if (!SoundNumber(List->GetValue(i))) return false;
  return true;
}

}  // namespace

// The diameter matters only for the cover. For Prumer = 0.8 m the cover may be 10 to 0.8 / 4 *
// 1000 = 200 mm. Load passes the largest diameter allowed, which gives the widest limit, so a
// narrower pile needs a second check with its own diameter.
void TPilota_VodorUnos::RequireEntryRanges(double Prumer) const {
  velt::RequireInRange({{Deformace, kDeformaceRange, "Deformace"},
                        {Pootoceni, kPootoceniRange, "Pootočení"},
                        {Profil, kProfilRange, "Profil"},
                        {Pocet, kPocetRange, "Počet", 0},
                        {Kryti, KrytiRange(Prumer), "Krytí"}});
}

// Checks real numbers only; result codes, verdicts and the message are not examined. The outputs
// are dereferenced untested, which relies on the constructor and Load filling all three places.
bool TPilota_VodorUnos::ResultsSound() const {
  for (double v : {Nmin, Nmax, M, NRdMin, MRdMin, NRdMax, MRdMax, Ro, RoMin, RoMax, Ec, Es, fcd, fctd, fyd, fycd,
                   VyuzitiUnosnost, StupenVyztuzeni, M1, M2, H1, H2})
    if (!SoundNumber(v)) return false;
  for (const auto& output : Vystupy) {
    const TVystupy_MKP& o = *output;
    for (double v : {o.ExtDeformace, o.ExtPootoceni, o.ExtPosouvajici, o.ExtNapeti, o.MaxMoment, o.MinMoment,
                     o.MaxAbsMoment})
      if (!SoundNumber(v)) return false;
    for (const TQLRadaBodu* row : {o.Deformace.get(), o.Pootoceni.get(), o.Posouvajici.get(), o.Moment.get(),
                                   o.Napeti.get()})
      if (!SoundCourse(row)) return false;
    for (const TDoubleList* list : {o.Seznam1.get(), o.Seznam2.get(), o.Seznam3.get()})
      if (!SoundList(list)) return false;
  }
  return true;
}

// Inputs and results are treated differently: an input out of range raises an error and the record
// is refused, whereas unsound results are dropped and the inputs survive. The method comes before
// the load number here, the reverse of the vertical record.
void TPilota_VodorUnos::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  ReadFlags(Stream);
  TypVypoctu = ReadInteger(Stream);
  // The frame, its drawing and the text each go by one of the four ways of giving Kh.
  velt::RequireInRange({{static_cast<double>(TypVypoctu), {kKhUzivatelske, kKhCSN}, "způsob zadání Kh", 0}});
  ZatezStav = ReadInteger(Stream);
  Kh = ReadRow(Stream);
  KhPrubeh = ReadRow(Stream);
  Zelezobeton = ReadBoolean(Stream);
  DeformaceHlavy = ReadBoolean(Stream);
  PootoceniHlavy = ReadBoolean(Stream);
  Deformace = ReadReal(Stream);
  Pootoceni = ReadReal(Stream);
  VetknutaVPate = ReadBoolean(Stream);
  // Pocet is a number of bars but is stored as a real, like the values after it. The list runs
  // from the three reinforcement inputs straight into the results of the section check.
  for (double* v : {&Pocet, &Profil, &Kryti, &Nmin, &Nmax, &M, &NRdMin, &MRdMin, &NRdMax, &MRdMax, &Ro, &RoMin, &RoMax,
                    &Ec, &Es, &fcd, &fctd, &fyd, &fycd})
    *v = ReadReal(Stream);
  KodMin = ReadInteger(Stream);
  KodMax = ReadInteger(Stream);
  for (auto& output : Vystupy) {
    std::unique_ptr<TVystupy_MKP> read = velt::ReadObjectAs<TVystupy_MKP>(Stream, Context);
    // An absent output becomes an empty one, because ResultsSound and DropResults go through all
    // three without a null test.
    output = read ? std::move(read) : std::make_unique<TVystupy_MKP>();
  }
  Spocteno = ReadBoolean(Stream);
  VyhovujeUnosnost = ReadBoolean(Stream);
  VyuzitiUnosnost = ReadReal(Stream);
  VyhovujeVyztuzeni = ReadBoolean(Stream);
  StupenVyztuzeni = ReadReal(Stream);
  Kresba = 0;
  ReadSet(Stream, &Kresba, 1);
  VelikostPopisu = ReadInteger(Stream);
  RequireKresbaVysledku(*this);
  ReadChecksAndLayers(Stream, Context);
  // These four values and the message stand behind the check marks and layers, not with the other
  // results, and Store keeps the same place for them.
  for (double* v : {&M1, &M2, &H1, &H2}) *v = ReadReal(Stream);
  Zprava = ReadString(Stream);
  // The document holds the cover to its pile once it has read it.
  RequireEntryRanges(TPilotaGeometrie::kPrumerRange.Max);
  // Results are computed again from the inputs: damaged ones are forgotten rather than drawn.
  if (!ResultsSound()) DropResults();
}

// Writes results even when Spocteno is false; the flag travels with them and tells whether they
// hold.
void TPilota_VodorUnos::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteFlags(Stream);
  WriteInteger(Stream, TypVypoctu);
  WriteInteger(Stream, ZatezStav);
  WriteRadaBodu(Stream, Kh.get());
  WriteRadaBodu(Stream, KhPrubeh.get());
  WriteBoolean(Stream, Zelezobeton);
  WriteBoolean(Stream, DeformaceHlavy);
  WriteBoolean(Stream, PootoceniHlavy);
  WriteReal(Stream, Deformace);
  WriteReal(Stream, Pootoceni);
  WriteBoolean(Stream, VetknutaVPate);
  for (double v : {Pocet, Profil, Kryti, Nmin, Nmax, M, NRdMin, MRdMin, NRdMax, MRdMax, Ro, RoMin, RoMax, Ec, Es, fcd,
                   fctd, fyd, fycd})
    WriteReal(Stream, v);
  WriteInteger(Stream, KodMin);
  WriteInteger(Stream, KodMax);
  for (const auto& output : Vystupy) WriteObject(Stream, output.get(), Context);
  WriteBoolean(Stream, Spocteno);
  WriteBoolean(Stream, VyhovujeUnosnost);
  WriteReal(Stream, VyuzitiUnosnost);
  WriteBoolean(Stream, VyhovujeVyztuzeni);
  WriteReal(Stream, StupenVyztuzeni);
  WriteSet(Stream, &Kresba, 1);
  WriteInteger(Stream, VelikostPopisu);
  WriteChecksAndLayers(Stream, Context);
  for (double v : {M1, M2, H1, H2}) WriteReal(Stream, v);
  WriteString(Stream, Zprava);
}

// ---- Value tables of the finite-element curve --------------------------------------------------

void WritePrubehy(TStream& Stream, const TPrubehyPoPiloteDorvik& Table) {
  // Layout: version 0, the count n of increments, n loads, the count m of nodes, the axis maximum,
  // m nodes, then n rows of m values. The counts come from Zatizeni and Uzly, not from Hodnoty.
  WriteSmallint(Stream, 0);
  WriteInteger(Stream, static_cast<std::int32_t>(Table.Zatizeni.size()));
  for (double v : Table.Zatizeni) WriteDouble(Stream, v);
  WriteInteger(Stream, static_cast<std::int32_t>(Table.Uzly.size()));
  WriteDouble(Stream, Table.MaxOsa);
  for (double v : Table.Uzly) WriteDouble(Stream, v);
  // The reader expects exactly n times m values. A row that is missing or too short in Hodnoty is
  // therefore filled up with 0.0, and surplus values are left out.
  for (std::size_t i = 0; i < Table.Zatizeni.size(); ++i)
    for (std::size_t j = 0; j < Table.Uzly.size(); ++j)
      WriteDouble(Stream, i < Table.Hodnoty.size() && j < Table.Hodnoty[i].size() ? Table.Hodnoty[i][j] : 0.0);
}

// Counts are checked against the rest of the stream before memory is reserved for them, and the
// values only after the whole table has been read. An exception can leave the table partly filled.
void ReadPrubehy(TStream& Stream, TPrubehyPoPiloteDorvik& Table) {
  Table.Clear();
  const std::int16_t version = ReadSmallint(Stream);
  // The courses are a level of the finite-element record: a newer one is named as the record is.
  if (version > 0)
    throw EVeltNovejsiVerzeDat("Čtená data (" + std::string(TQL_MKP_Pilota_SvislaUnos::StaticClass()->Name) +
                               ") byla vytvořena novější verzí programu - kontaktujte distributora pro upgrade!");
  if (version < 0) throw EReadError("Chyba čtení: verze průběhů " + std::to_string(version) + ".");
  // Tells whether Count doubles of 8 bytes can still follow. Dividing the bytes left avoids an
  // overflow from multiplying the count: with 100 bytes left, 12 fit and 13 do not.
  const auto fits = [&](std::int64_t Count, std::int64_t Extra) {
    return Count >= 0 && Count <= (velt::BytesLeft(Stream) - Extra) / 8;
  };
  const std::int32_t n = ReadInteger(Stream);
  if (!fits(n, 0)) throw EReadError("Chyba čtení: tabulka hodnot piloty má více přírůstků než hodnot");
  Table.Zatizeni.resize(static_cast<std::size_t>(n));
  for (double& v : Table.Zatizeni) v = ReadDouble(Stream);
  // The test below counts all that follows: for n = 2 and m = 3 it is 3 * (2 + 1) + 1 = 10
  // doubles, the axis maximum, 3 nodes and 6 values. The product is taken in 64 bits, as two
  // 32-bit counts could overflow. A negative m needs its own test: m = -1 with n = 0 gives 0,
  // which fits would accept.
  const std::int32_t m = ReadInteger(Stream);
  // The nodes, the axis maximum and n rows of m values must all be there.
  if (m < 0 || !fits(static_cast<std::int64_t>(m) * (static_cast<std::int64_t>(n) + 1) + 1, 0))
    throw EReadError("Chyba čtení: tabulka hodnot piloty má více uzlů než hodnot");
  Table.MaxOsa = ReadDouble(Stream);
  Table.Uzly.resize(static_cast<std::size_t>(m));
  for (double& v : Table.Uzly) v = ReadDouble(Stream);
  Table.Hodnoty.assign(static_cast<std::size_t>(n), std::vector<double>(static_cast<std::size_t>(m)));
  for (auto& row : Table.Hodnoty)
    for (double& v : row) v = ReadDouble(Stream);
  // What the analysis derived: numbers the table and the drawing can show, each refused by what
  // the courses' display ("Průběhy namáhání po pilotě") draws it as.
  const auto sound = [](const std::vector<double>& Values, const char* Name) {
    // One call for each value, so that the error carries the name of the group to which the bad
    // number belongs.
    for (double v : Values) velt::RequireInRange({{v, velt::kAnyQuantityRange, Name}});
  };
  velt::RequireInRange({{Table.MaxOsa, velt::kAnyQuantityRange, "maximum osy (průběhy po pilotě)"}});
  sound(Table.Zatizeni, "zatížení F (průběhy po pilotě)");
  sound(Table.Uzly, "uzel (průběhy po pilotě)");
  for (const auto& row : Table.Hodnoty) sound(row, "hodnota (průběhy po pilotě)");
}

// ---- Finite-element curve ----------------------------------------------------------------------

VELT_DEFINE_CLASS(TQL_MKP_Pilota_SvislaUnos, TPilotaVypocet)

TQL_MKP_Pilota_SvislaUnos::TQL_MKP_Pilota_SvislaUnos(TPilotaVypocetList* AOwner)
    : TPilotaVypocet(AOwner), ZatezKrivka(EmptyRow()), SmykDeformace(EmptyRow()) {
  // Clear empties both curves through their pointers, so the initialiser list has to create them
  // first.
  Clear();
}

TQL_MKP_Pilota_SvislaUnos::~TQL_MKP_Pilota_SvislaUnos() = default;

// Rows are cloned because each record owns its own; the tables are copied by value. HloubkaProSmyk
// is copied although it is also an input, since the shear curve belongs to the depth actually
// used. Owner, layers and check marks stay those of this record.
void TQL_MKP_Pilota_SvislaUnos::TakeResults(const TQL_MKP_Pilota_SvislaUnos& From) {
  ZatezKrivka = From.GetZatezKrivka().CloneRow();
  SmykDeformace = From.GetSmykDeformace().CloneRow();
  Prubehy = From.Prubehy;
  Vysledek = From.Vysledek;
  Spocteno = From.Spocteno;
  Zatizeni = From.Zatizeni;
  HloubkaProSmyk = From.HloubkaProSmyk;
}

void TQL_MKP_Pilota_SvislaUnos::Clear() {
  TPilotaVypocet::Clear();
  Zobrazeni = 0;
  Pomer_l_d = 2.5;
  DelkaZatKrivky = 1.0;
  MaxDeformace = 25.0;
  PocetPrirZat = 10;
  Vysledek = 0;
  Zatizeni = 0;
  Rezervy1.fill(0);
  Rezerva2 = true;
  Spocteno = false;
  Rezervy3.fill(0);
  ZatezKrivka->Clear();
  for (auto& table : Prubehy) table.Clear();
  KoefPlastTreni = 1.0;
  Rezervy4.fill(0);
  HloubkaProSmyk = 4.0;
  SmykDeformace->Clear();
}

void TQL_MKP_Pilota_SvislaUnos::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, kVersion);
  ReadFlags(Stream);
  ZatezStav = ReadInteger(Stream);
  Zobrazeni = ReadInteger(Stream);
  // The frame draws and the text writes one of the three displays of the curve.
  velt::RequireInRange({{static_cast<double>(Zobrazeni), {0, 2}, "zobrazení", 0}});
  Pomer_l_d = ReadDouble(Stream);
  DelkaZatKrivky = ReadDouble(Stream);
  MaxDeformace = ReadDouble(Stream);
  PocetPrirZat = ReadInteger(Stream);
  Vysledek = ReadInteger(Stream);
  Zatizeni = ReadDouble(Stream);
  for (double& v : Rezervy1) v = ReadDouble(Stream);
  Rezerva2 = ReadBoolean(Stream);
  Spocteno = ReadBoolean(Stream);
  for (double& v : Rezervy3) v = ReadDouble(Stream);
  ZatezKrivka = ReadRow(Stream);
  for (auto& table : Prubehy) ReadPrubehy(Stream, table);
  ReadChecksAndLayers(Stream, Context);
  // Set before the version test, so that a version 0 record loaded into a used object does not
  // keep the object's earlier values.
  KoefPlastTreni = 1.0;
  Rezervy4.fill(0);
  if (version >= 1) {
    KoefPlastTreni = ReadDouble(Stream);
    for (double& v : Rezervy4) v = ReadDouble(Stream);
  }
  HloubkaProSmyk = 4.0;
  if (version >= 2) {
    HloubkaProSmyk = ReadDouble(Stream);
    SmykDeformace = ReadRow(Stream);
  } else {
    SmykDeformace = EmptyRow();
    // Without a shear curve the stored results are incomplete, so the record counts as not
    // computed, whatever flag was read above.
    Spocteno = false;
  }
  // The depth of the shear curve: its frame takes 0 to the pile's length, and the document brings
  // a deeper one back onto the pile once it knows the pile.
  velt::RequireInRange({{KoefPlastTreni, kKoefPlastTreniRange, "Koef. zvětšení mezního plášť. tření vlivem technol."},
                        {Zatizeni, velt::kAnyQuantityRange, "zatížení Q"},
                        {HloubkaProSmyk, velt::AtLeast(0), "V hloubce"}});
  // Points outside the range refuse the whole record here, unlike the horizontal record, which
  // would only lose its results. The order of the points is not tested.
  for (const TQLRadaBodu* row : {ZatezKrivka.get(), SmykDeformace.get()})
    if (row) RequireRowInRange(*row, velt::kAnyQuantityRange, velt::kAnyQuantityRange);
}

// Always writes the newest layout, whatever version was read. The additions of versions 1 and 2
// stand at the end, behind the layers, so the part shared with version 0 keeps its place.
void TQL_MKP_Pilota_SvislaUnos::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteFlags(Stream);
  WriteInteger(Stream, ZatezStav);
  WriteInteger(Stream, Zobrazeni);
  WriteDouble(Stream, Pomer_l_d);
  WriteDouble(Stream, DelkaZatKrivky);
  WriteDouble(Stream, MaxDeformace);
  WriteInteger(Stream, PocetPrirZat);
  WriteInteger(Stream, Vysledek);
  WriteDouble(Stream, Zatizeni);
  for (double v : Rezervy1) WriteDouble(Stream, v);
  WriteBoolean(Stream, Rezerva2);
  WriteBoolean(Stream, Spocteno);
  for (double v : Rezervy3) WriteDouble(Stream, v);
  WriteRadaBodu(Stream, ZatezKrivka.get());
  for (const auto& table : Prubehy) WritePrubehy(Stream, table);
  WriteChecksAndLayers(Stream, Context);
  WriteDouble(Stream, KoefPlastTreni);
  for (double v : Rezervy4) WriteDouble(Stream, v);
  WriteDouble(Stream, HloubkaProSmyk);
  WriteRadaBodu(Stream, SmykDeformace.get());
}

// ---- Record lists ------------------------------------------------------------------------------

VELT_DEFINE_ABSTRACT_CLASS(TPilotaVypocetList, TWRCollection)
VELT_DEFINE_CLASS(TPilota_SvislaUnosList, TPilotaVypocetList)
VELT_DEFINE_CLASS(TPilota_VodorUnosList, TPilotaVypocetList)
VELT_DEFINE_CLASS(TQL_MKP_Pilota_SvislaUnosList, TPilotaVypocetList)

TPilotaVypocetList::TPilotaVypocetList() {
  (void)registered;
  // Records are numbered from 1, while report positions count from 0; At adds the base between the
  // two.
  SetBaseIndex(1);
}

// The class expected from the stream is the list's own record class, which is what the casts in
// the typed getters rely on. The caller takes over the released record; its Owner is a plain
// pointer that does not keep the list alive.
TVeltObject* TPilotaVypocetList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TVeltObject> item = velt::ReadObjectExpecting(Stream, RecordClass(), Context);
  if (!item) throw EReadError("Chyba čtení: seznam výpočtů piloty neobsahuje žádný výpočet");
  static_cast<TPilotaVypocet*>(item.get())->Owner = this;
  return item.release();
}

// The collection level, with its items, comes before the list's own fields, so Rezerva and
// Tisknout are not yet read while the records are being loaded.
void TPilotaVypocetList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  ReadVersion(Stream, kVersion);
  Rezerva = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
}

void TPilotaVypocetList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, kVersion);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisknout);
}

// With an empty list Shown is ignored and a record with default values is created. The list owns
// the result; the pointer returned is only for use while the record stays in it.
TPilotaVypocet* TPilotaVypocetList::AddVypocet(const TPilotaVypocet* Shown) {
  std::unique_ptr<TVeltObject> record;
  if (Shown && TWRCollection::GetCount() > 0) record = Shown->Clone(0);
  else record.reset(RecordClass()->NewInstance());
  // Taken before the move, which empties record; the object itself does not change its address.
  auto* result = static_cast<TPilotaVypocet*>(record.get());
  // Needed on both paths: a new instance has no owner, and a clone carries the owner of Shown,
  // which may be another list.
  result->Owner = this;
  Add(std::move(record));
  return result;
}

velt::com::HRESULT TPilotaVypocetList::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  if (iid == velt::report::IReportChildren::iid()) {
    *object = static_cast<velt::report::IReportChildren*>(this);
    return velt::com::S_OK;
  }
  return TWRCollection::QueryInterface(iid, object);
}

// The list adds no text of its own; its part in the report is a title and its children.
velt::com::HRESULT TPilotaVypocetList::WriteVypis(velt::report::IVeltVystup*, std::int32_t) { return velt::com::S_OK; }

velt::com::HRESULT TPilotaVypocetList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  // The title is the text one past the kind's base: a base of 500 gives text 501.
  return velt::ReportGuard([&] { *Title = velt::ReportText(TitleBase() + 1); });
}

// Counts all records, including those without a report object, so GetItem may give null for a
// position within the count.
velt::com::HRESULT TPilotaVypocetList::GetCount(std::int32_t* Count) {
  if (!Count) return velt::com::E_POINTER;
  *Count = TWRCollection::GetCount();
  return velt::com::S_OK;
}

velt::com::HRESULT TPilotaVypocetList::GetItem(std::int32_t Index, velt::com::IUnknown** Item) {
  if (!Item) return velt::com::E_POINTER;
  *Item = nullptr;
  // A position out of range is not an error: the caller gets success and a null item, the same as
  // for a record without a report, and has to test the pointer.
  if (Index < 0 || Index >= TWRCollection::GetCount()) return velt::com::S_OK;
  // Position 0 is the record numbered 1.
  TPilotaVypocet* record = At(Index);
  // The output is a counted object: the walker releases what it is handed.
  if (record->Vystup) {
    record->Vystup->AddRef();
    *Item = record->Vystup.Get();
  }
  return velt::com::S_OK;
}
