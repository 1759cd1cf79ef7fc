/*
 * Models the beams of the finite-element model: section, material, side contacts, temperature load
 * and analysis results, with the list that stores and reports them. GetStiffness turns the section
 * kind and its sizes into area, second moment, moduli and weight, and the weight averaging and
 * both report forms draw on it. Load fills in what older versions lack and then checks ranges, so
 * later code can rely on the kind and the end fixing of a loaded beam. Results are kept apart by
 * analysis kind, 0 or 1, and the methods that clear or complete them raise an internal error for
 * another value.
 */
#include "Brenzo_DediraPrvky.h"

#include "KVEntryRange.h"
#include "Brenzo_ReportSupp.h"
#include "Brenzo_VolneLinie.h"
#include "ComUtils.h"
#include "OutputStyles.h"
#include "QL_Units.h"
#include "Ql_Material.h"
#include "StreamAdapter.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"
#include "Brenzo_ItemMarks.h"

#include <algorithm>
#include <cmath>

namespace {

// Runs during static initialisation and registers the report texts and both persistent classes.
// The text unit is given the address of DediraPrvkyTextBase, the number that OutText counts from.
const bool g_registered = [] {
  velt::RegisterOutTextUnit(kDediraPrvkyTextUnit, &DediraPrvkyTextBase);
  RegisterPersistentClasses({TBrenzo_DediraPrvek::StaticClass(), TBrenzo_DediraPrvekList::StaticClass()});
  return true;
}();

// N is an offset from the unit's base and not a global text number: with a base of 500, kTitle
// asks for text 501.
std::string OutText(std::int32_t N) { return velt::ReportText(DediraPrvkyTextBase + N); }

namespace mat = velt::materials;

// The depth that the temperature gradient of a sheet pile and of values given directly is taken
// over.
constexpr double kDefaultDepth = 0.3;

// Slots of N and Q in a block of an element record, for the stress and the stability analysis.
constexpr int kAveraged[] = {1, 2, 6, 7};

// A list missing from the stream becomes an empty one, so the slots of Body0 and Body1 are not
// null after loading. ClearBeamResults and SetNosnikDefaults call Clear on them without a test.
std::unique_ptr<TXYPtList> ReadPoints(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TXYPtList> list = velt::ReadObjectAs<TXYPtList>(Stream, Context);
  return list ? std::move(list) : std::make_unique<TXYPtList>();
}

std::unique_ptr<TBrenzo_Kontakt> ReadContact(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TBrenzo_Kontakt> k = velt::ReadObjectAs<TBrenzo_Kontakt>(Stream, Context);
  // A side without its parameters gets the defaults, as a beam of an old file does.
  return k ? std::move(k) : std::make_unique<TBrenzo_Kontakt>(nullptr);
}

std::string Plain(double V, int Decimals = 2) { return velt::FloatToFixedStr(0, Decimals, V); }
// Second moments are small numbers that two fixed decimals would print as zero: 0.00225 comes out
// as 2.2500E-03.
std::string Sci(double V) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.4E", V);
  return buffer;
}

// Offsets of the report texts. Two runs are reached by arithmetic and must stay contiguous and in
// order: kUlozeni0 + Ulozeni covers 16 to 19, and kElastickyCell + Model covers 57 to 59.
enum : std::int32_t {
  kTitle = 1, kTypNosniku = 2, kZbObdelnik = 3, kVyskaPrurezu = 4, kSirkaPrurezu = 5, kMaterialText = 6,
  kPilotovaStena = 7, kProfilZivira = 8, kOsovaVzdalPilot = 9, kOcelovyI = 10, kOsovaVzdalProfilu = 11,
  kPrurezText = 12, kNatoceni = 13, kVlastniZadani = 14, kUlozeniText = 15, kUlozeni0 = 16,
  kTihaAno = 20, kTihaNe = 21, kPlocha = 22, kMoment = 23, kModulE = 24, kModulG = 25, kTiha = 26,
  kKontaktVlevo = 27, kKontaktVpravo = 28, kTopologie = 29, kParametry = 30, kGeometrie = 31,
  kNosnikCislo = 32, kCislo = 33, kAktivni = 34, kZmena = 35, kTypNosnikuHead = 36, kPrurParam = 37,
  kNosn = 38, kParam = 39, kAHead = 40, kIyHead = 41, kAnoAkt = 42, kNeAkt = 43, kAnoZm = 44, kNeZm = 45,
  kZbCell = 46, kPilotaCell = 47, kOcelCell = 48, kVlastniCell = 49, kUmisteni = 50, kKontaktHead = 51,
  kVlevo = 52, kModelHead = 53, kKontaktu = 54, kVpravo = 55, kKontaktu2 = 56, kElastickyCell = 57,
  kMohrCell = 58, kSawCell = 59
};

}  // namespace

std::int32_t DediraPrvkyTextBase = 0;

VELT_DEFINE_CLASS(TBrenzo_DediraPrvek, TBrenzo_LinieBase)

TBrenzo_DediraPrvek::TBrenzo_DediraPrvek()
    : ParametryVlevo(std::make_unique<TBrenzo_Kontakt>(nullptr)),
      ParametryVpravo(std::make_unique<TBrenzo_Kontakt>(nullptr)) {
  (void)g_registered;
  for (auto& l : Body0) l = std::make_unique<TXYPtList>();
  for (auto& l : Body1) l = std::make_unique<TXYPtList>();
}

TBrenzo_DediraPrvek::TBrenzo_DediraPrvek(IBrenzoDocument* AOwner) : TBrenzo_LinieBase(AOwner) {
  (void)g_registered;
  for (auto& l : Body0) l = std::make_unique<TXYPtList>();
  for (auto& l : Body1) l = std::make_unique<TXYPtList>();
  ParametryVlevo = std::make_unique<TBrenzo_Kontakt>(AOwner);
  ParametryVpravo = std::make_unique<TBrenzo_Kontakt>(AOwner);
  // Has to come last: it dereferences both contacts and the point lists, which must exist by then.
  SetNosnikDefaults();
}

TBrenzo_DediraPrvek::~TBrenzo_DediraPrvek() = default;

void TBrenzo_DediraPrvek::SetNosnikDefaults() {
  SetDefaults();
  PriznakyNosniku = 0;
  TypPrurezu = kObdelnik;
  TypStetovnice = 0;
  A = Rezerva1 = I = Rezerva2 = Rezerva3 = 0;
  Sirka = 1.0;
  Vyska = 0.3;
  E = 27000.0;
  G = 11300.0;
  for (auto& l : Body0) l->Clear();
  for (auto& l : Body1) l->Clear();
  Zmena = false;
  ObjemovaTiha = 25.0;
  KontaktVlevo = KontaktVpravo = false;
  ParametryVlevo->SetKontaktDefaults();
  ParametryVpravo->SetKontaktDefaults();
  VlastniTiha = true;
  ProfilZivira = 1.0;
  OsovaVzdalPilot = 3.0;
  OsovaVzdalProfilu = 2.0;
  Ulozeni = 0;
  Teplota = false;
  T1Zac = T1Kon = T2Zac = T2Kon = 0;
  Natoceni = 0;
  SoucRoztaznosti = 0.00001;
}

// The contacts hold their own copy of the line's geometry and end indices. A change to the beam's
// line does not reach them until this runs again.
void TBrenzo_DediraPrvek::RefreshEndRecords() {
  for (TBrenzo_Kontakt* side : {ParametryVlevo.get(), ParametryVpravo.get()}) {
    side->GeometrickyTyp = GeometrickyTyp;
    side->Volna = Volna;
    side->Bod1Volny = Bod1Volny;
    side->Bod2Volny = Bod2Volny;
    side->IndexRozhr1 = IndexRozhr1;
    side->IndexRozhr2 = IndexRozhr2;
    side->Index1 = Index1;
    side->Index2 = Index2;
    side->IndexLinie = IndexLinie;
    side->Stred = Stred;
    side->Polomer = Polomer;
    side->KladnySmysl = KladnySmysl;
  }
}

// Reads the fields in exactly the order Store writes them; each version added its fields behind a
// test, with a default for older files. A new field needs a higher number here and in Store, and
// its own branch. Range checks on the sizes wait until the end, when defaults and conversions are
// in place.
void TBrenzo_DediraPrvek::Load(TStream& Stream, std::int32_t Context) {
  TBrenzo_LinieBase::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, 10);
  ReadSet(Stream, &PriznakyNosniku, 1);
  TypPrurezu = ReadInteger(Stream);
  TypStetovnice = ReadInteger(Stream);
  for (double* v : {&A, &Rezerva1, &I, &Rezerva2, &Rezerva3, &Sirka, &Vyska, &E, &G}) *v = ReadDouble(Stream);
  for (auto& l : Body0) l = ReadPoints(Stream, Context);
  velt::ReadMaterial(Stream, Material, velt::TMaterialUse::Elastic);
  Prurez = velt::ReadObjectAs<TBrenzoPrurez>(Stream, Context);
  Zmena = version >= 1 ? ReadBoolean(Stream) : false;
  ObjemovaTiha = version >= 2 ? ReadDouble(Stream) : 25.0;
  // Files before version 3 have no second set of lists, the one that goes with analysis kind 1.
  // Empty lists stand in, as nothing may be read from the stream for them.
  for (auto& l : Body1) l = version >= 3 ? ReadPoints(Stream, Context) : std::make_unique<TXYPtList>();
  if (version >= 4) {
    KontaktVlevo = ReadBoolean(Stream);
    KontaktVpravo = ReadBoolean(Stream);
    ParametryVlevo = ReadContact(Stream, Context);
    ParametryVpravo = ReadContact(Stream, Context);
  } else {
    KontaktVlevo = KontaktVpravo = false;
    ParametryVlevo = std::make_unique<TBrenzo_Kontakt>(nullptr);
    ParametryVpravo = std::make_unique<TBrenzo_Kontakt>(nullptr);
  }
  VlastniTiha = version >= 5 ? ReadBoolean(Stream) : true;
  // The conversion must precede the range check on the kind: an old 3, for instance, becomes 4,
  // the kind with its own values. An old rectangle instead takes its width and height from the
  // stored section, replacing the two numbers read above.
  if (version < 6) {
    // The pile wall came in as kind 1 and moved the later kinds up by one.
    if (TypPrurezu != kObdelnik) ++TypPrurezu;
    else if (Prurez && Prurez->KodGeometrie == TBrenzoPrurez::kObdelnik) {
      Sirka = Prurez->Sirka;
      Vyska = Prurez->Vyska;
    }
  }
  // The beam's stiffness, its text and its table go by one of the five kinds of section.
  velt::RequireInRange({{static_cast<double>(TypPrurezu), {kObdelnik, kVlastni}, "typ průřezu", 0}});
  // The sheet pile type is checked just for a sheet pile wall. With another kind the number is not
  // used to look up a section, so a stray value does not make the file unreadable.
  if (TypPrurezu == kStetovnice)
    velt::RequireInRange({velt::WholeValue(TypStetovnice, kStetovniceRange, "typ štětovnice")});
  // Versions below 7 keep these values, the same as those of a new beam.
  ProfilZivira = 1.0;
  OsovaVzdalPilot = 3.0;
  OsovaVzdalProfilu = 2.0;
  if (version >= 7) {
    ProfilZivira = ReadDouble(Stream);
    OsovaVzdalPilot = ReadDouble(Stream);
    OsovaVzdalProfilu = ReadDouble(Stream);
  }
  Ulozeni = 0;
  Teplota = false;
  T1Zac = T1Kon = T2Zac = T2Kon = 0;
  if (version >= 8) {
    Ulozeni = ReadInteger(Stream);
    // A beam's ends are fixed or hinged, four ways in all, which the table shows as a picture.
    velt::RequireInRange({{static_cast<double>(Ulozeni), {0, 3}, "uložení nosníku", 0}});
    Teplota = ReadBoolean(Stream);
    for (double* v : {&T1Zac, &T1Kon, &T2Zac, &T2Kon}) *v = ReadDouble(Stream);
  }
  Natoceni = version >= 9 ? ReadDouble(Stream) : 0;
  SoucRoztaznosti = version >= 10 ? ReadDouble(Stream) : 0.00001;
  // Temperatures are checked even when Teplota is off, and the pile and profile spacings whatever
  // the kind of section, so switching either later meets values within range.
  velt::RequireInRange({{Sirka, kRozmerRange, "Šířka průřezu b"},
                        {Vyska, kRozmerRange, "Výška průřezu h"},
                        {ProfilZivira, kPilotaRange, "Profil zivira"},
                        {OsovaVzdalPilot, kPilotaRange, "Osová vzdálenost pilot"},
                        {OsovaVzdalProfilu, kOsovaVzdalProfiluRange, "Osová vzdálenost profilů"},
                        {Natoceni, kNatoceniRange, "Natočení průřezu"},
                        {E, kModulRange, "Modul pružnosti"},
                        {G, kModulRange, "Modul pružnosti ve smyku"},
                        {ObjemovaTiha, kObjemovaTihaRange, "Objemová tíha"},
                        {SoucRoztaznosti, kRoztaznostRange, "Součinitel teplotní roztažnosti", 6},
                        {T1Zac, kOtepleniRange, "Vlevo, začátek"},
                        {T1Kon, kOtepleniRange, "Vlevo, konec"},
                        {T2Zac, kOtepleniRange, "Vpravo, začátek"},
                        {T2Kon, kOtepleniRange, "Vpravo, konec"}});
  // A beam of another section keeps the own area and second moment of a new beam, 0, until the
  // user gives it a section of its own.
  const bool own = TypPrurezu == kVlastni;
  // With own values a zero area is refused, since GetStiffness hands it on unchanged. For another
  // kind a zero passes, but a nonzero leftover still has to lie in the range.
  if (own || A != 0) velt::RequireInRange({{A, kPlochaRange, "Plocha průřezu", 4}});
  if (own || I != 0) velt::RequireInRange({{I, kMomentSetrvacnostiRange, "Moment setrvačnosti", 6}});
}

// Writes the newest layout, whatever version the beam was loaded from. The order is a contract
// with Load: a field moved here and not there shifts every value after it.
void TBrenzo_DediraPrvek::Store(TStream& Stream, std::int32_t Context) const {
  TBrenzo_LinieBase::Store(Stream, Context);
  WriteVersion(Stream, 10);
  WriteItemFlags(Stream, PriznakyNosniku);
  WriteInteger(Stream, TypPrurezu);
  WriteInteger(Stream, TypStetovnice);
  for (double v : {A, Rezerva1, I, Rezerva2, Rezerva3, Sirka, Vyska, E, G}) WriteDouble(Stream, v);
  for (const auto& l : Body0) WriteObject(Stream, l.get(), Context);
  {
    velt::TStreamAdapter adapter(Stream);
    WritePersistObject(&adapter, Material.Get());
  }
  WriteObject(Stream, Prurez.get(), Context);
  WriteBoolean(Stream, Zmena);
  WriteDouble(Stream, ObjemovaTiha);
  for (const auto& l : Body1) WriteObject(Stream, l.get(), Context);
  WriteBoolean(Stream, KontaktVlevo);
  WriteBoolean(Stream, KontaktVpravo);
  WriteObject(Stream, ParametryVlevo.get(), Context);
  WriteObject(Stream, ParametryVpravo.get(), Context);
  WriteBoolean(Stream, VlastniTiha);
  WriteDouble(Stream, ProfilZivira);
  WriteDouble(Stream, OsovaVzdalPilot);
  WriteDouble(Stream, OsovaVzdalProfilu);
  WriteInteger(Stream, Ulozeni);
  WriteBoolean(Stream, Teplota);
  for (double v : {T1Zac, T1Kon, T2Zac, T2Kon}) WriteDouble(Stream, v);
  WriteDouble(Stream, Natoceni);
  WriteDouble(Stream, SoucRoztaznosti);
}

// The contacts of the copy are pointed at this beam's document, because Load creates or reads them
// without giving them an owner. The cast relies on the base returning an object of this same
// class.
std::unique_ptr<TVeltObject> TBrenzo_DediraPrvek::Clone(std::int32_t Context) const {
  std::unique_ptr<TVeltObject> copy = TBrenzo_LinieBase::Clone(Context);
  auto* beam = static_cast<TBrenzo_DediraPrvek*>(copy.get());
  beam->ParametryVlevo->Owner = Owner;
  beam->ParametryVpravo->Owner = Owner;
  return copy;
}

// Yields an empty pointer when no material is set, so callers test the result before using it.
velt::com::ComPtr<mat::IMaterialBase> TBrenzo_DediraPrvek::MaterialBase() const {
  return Material ? Material.As<mat::IMaterialBase>() : velt::com::ComPtr<mat::IMaterialBase>();
}

// Works out the section values the analysis and the reports share. Moduli and unit weight come
// from the material, except for a section with its own values, which brings all of them itself.
// Walls of piles or steel profiles are smeared: the value of one member is divided by the spacing
// s, giving values per unit length of wall.
TBrenzoTuhost TBrenzo_DediraPrvek::GetStiffness() const {
  TBrenzoTuhost t;
  const auto material = MaterialBase();
  // A beam without its material has no stiffness and no weight from it.
  const auto fromMaterial = [&](velt::com::HRESULT (mat::IMaterialBase::*Get)(double*)) {
    // A getter that fails may already have written to v, so the failure branch sets it back to
    // zero.
    double v = 0;
    if (material && velt::com::FAILED(((*material).*Get)(&v))) v = 0;
    return v;
  };
  if (TypPrurezu == kVlastni) {
    t.E = E;
    t.G = G;
    t.ObjemovaTiha = ObjemovaTiha;
  } else {
    t.E = fromMaterial(&mat::IMaterialBase::GetModulus);
    t.G = fromMaterial(&mat::IMaterialBase::GetShearModulus);
    t.ObjemovaTiha = fromMaterial(&mat::IMaterialBase::GetUnitWeight);
  }
  // Applies to own values as well as to the material's weight. Area, second moment and moduli
  // stay, so the beam remains stiff but weightless.
  if (!VlastniTiha) t.ObjemovaTiha = 0;
  switch (TypPrurezu) {
    case kObdelnik:
      t.A = Sirka * Vyska;
      t.I = Sirka * Vyska * Vyska * Vyska / 12;
      break;
    case kPilotovaStena: {
      const double d = ProfilZivira;
      // Piles cannot stand closer than touching, so the spacing is at least the diameter. With the
      // defaults, d = 1.0 and s = 3.0, the area is 0.7854 / 3 = 0.2618 and the second moment
      // 0.04909 / 3 = 0.01636. A spacing of 0.5 would be raised to 1.0.
      const double s = std::max(OsovaVzdalPilot, d);
      if (s <= 0) break;  // no pile: no section rather than a division by zero
      t.A = d * d * std::numbers::pi / 4 / s;
      t.I = d * d * d * d * std::numbers::pi / 64 / s;
      break;
    }
    case kStetovnice: GetSheetPileSection(TypStetovnice, t.A, t.I); break;
    case kOcelovyI:
      // Without a profile or a positive spacing, area and second moment keep the values of the
      // fresh record, and no division takes place.
      if (Prurez && OsovaVzdalProfilu > 0) {
        const double s = OsovaVzdalProfilu;
        double i2 = 0, i12 = 0;
        t.A = Prurez->A / s;
        // The profile may be turned about its axis, so its moments are rotated by Natoceni first.
        // The beam bends in one plane and takes the first result; i2 and i12 are discarded.
        RotateSecondMoments(t.I, i2, i12, Natoceni, Prurez->Iyz / s, Prurez->Iz / s, Prurez->Iy / s);
      }
      break;
    case kVlastni:
      t.A = A;
      t.I = I;
      break;
    default: break;
  }
  return t;
}

// Follows the split in GetStiffness: own values bring their own coefficient, the other kinds ask
// the material. A missing material or a failed call gives 0, which means no thermal strain.
double TBrenzo_DediraPrvek::GetThermalExpansion() const {
  if (TypPrurezu == kVlastni) return SoucRoztaznosti;
  if (TypPrurezu < 0 || TypPrurezu > kVlastni) RaiseInternalError(kDediraPrvkyUnit, 14);
  double alpha = 0;
  if (const auto material = MaterialBase(); material && velt::com::FAILED(material->GetThermalExpansion(&alpha)))
    alpha = 0;
  return alpha;
}

// Averages the weight by area over a beam that replaces an earlier one: the earlier area keeps its
// weight and the added area gets the new one. With area 0.5 and weight 25 over an earlier 0.3 of
// weight 24, the result is (7.2 + 0.2 * 25) / 0.5 = 24.4. The earlier beam is asked the same way,
// so a chain of stages is followed back to its start.
double TBrenzo_DediraPrvek::GetEffectiveWeight() const {
  const TBrenzoTuhost own = GetStiffness();
  // A beam that names itself as its predecessor would recurse without end, so it counts as having
  // none.
  if (!Predchozi || Predchozi == this) return own.ObjemovaTiha;
  // A beam without area carries no weight to average.
  if (own.A == 0) return own.ObjemovaTiha;
  const double ap = Predchozi->GetArea();
  const double gp = Predchozi->GetEffectiveWeight();
  return (gp * ap + (own.A - ap) * own.ObjemovaTiha) / own.A;
}

// A false return tells GetTemperature that there is no depth to divide by. Depth is left untouched
// in that case.
bool TBrenzo_DediraPrvek::SectionDepth(double& Depth) const {
  switch (TypPrurezu) {
    case kPilotovaStena: Depth = ProfilZivira; return true;
    case kStetovnice:
    case kVlastni: Depth = kDefaultDepth; return true;
    case kObdelnik:
    case kOcelovyI:
      if (!Prurez || Prurez->Vyska <= 0) return false;
      Depth = Prurez->Vyska;
      return true;
    default: RaiseInternalError(kDediraPrvkyUnit, 6);
  }
}

// Interpolates the temperatures of both faces to the point and splits them into a mean and a
// gradient across the depth. With 20 on the left, 10 on the right and a depth of 0.3, T is 15 and
// Gt is 33.3; a warmer left face gives a positive gradient. On a false return both outputs are 0.
bool TBrenzo_DediraPrvek::GetTemperature(const TXYPt& P, double& T, double& Gt) const {
  T = Gt = 0;
  double d = 0;
  if (!SectionDepth(d) || d <= 0) return false;
  const double length = GetLength();
  // The clamp holds a point slightly beyond an end, as rounding can produce, to that end's
  // temperature. A beam of no length uses its start values.
  const double r = length > 0 ? std::clamp(GetLengthTo(P) / length, 0.0, 1.0) : 0.0;
  const double t1 = T1Zac + (T1Kon - T1Zac) * r;
  const double t2 = T2Zac + (T2Kon - T2Zac) * r;
  T = (t1 + t2) / 2;
  Gt = (t1 - t2) / d;
  return true;
}

// Packs the two hinges as bits: 1 for the start, 2 for the end. A beam hinged at the end alone
// gets 2, one hinged at both gets 3, and 0 is fixed at both. HingeAtStart, HingeAtEnd,
// UlozeniSymbol and the report texts rely on this coding.
void TBrenzo_DediraPrvek::SetUlozeni(bool HingeStart, bool HingeEnd) {
  Ulozeni = (HingeStart ? 1 : 0) + 2 * (HingeEnd ? 1 : 0);
}

bool TBrenzo_DediraPrvek::HingeAtStart() const {
  if (Ulozeni < 0 || Ulozeni > 3) RaiseInternalError(kDediraPrvkyUnit, 11);
  return Ulozeni == 1 || Ulozeni == 3;
}

bool TBrenzo_DediraPrvek::HingeAtEnd() const {
  if (Ulozeni < 0 || Ulozeni > 3) RaiseInternalError(kDediraPrvkyUnit, 12);
  return Ulozeni == 2 || Ulozeni == 3;
}

// Makes N and Q continuous along the beam by giving both elements at a joint the mean of their two
// values: 10 and 14 both become 12. M is left as the solver gave it. The elements must lie in the
// vector in order along the beam, since neighbours are taken by index. Kind picks the result
// vector; within it the slots of both analysis blocks are averaged.
void TBrenzo_DediraPrvek::CompleteResults(std::int32_t Kind) {
  if (Kind != 0 && Kind != 1) RaiseInternalError(kDediraPrvkyUnit, 5);
  // An analysis that has not produced results leaves no vector, and there is nothing to complete.
  TDataVector* v = Vysledky[Kind].get();
  if (!v) return;
  const auto average = [](TBrenzoVysledekPrvku* A, TBrenzoVysledekPrvku* B) {
    for (int slot : kAveraged) {
      const double mean = (A->Konec[slot] + B->Zacatek[slot]) / 2;
      A->Konec[slot] = B->Zacatek[slot] = mean;
    }
  };
  for (std::int32_t i = v->GetBaseIndex(); i < v->GetLastIndex(); ++i)
    average(static_cast<TBrenzoVysledekPrvku*>(v->GetItem(i)), static_cast<TBrenzoVysledekPrvku*>(v->GetItem(i + 1)));
  // A ring's last element ends where its first starts: that node is a joint like the others.
  if (v->GetCount() > 2) {
    auto* last = static_cast<TBrenzoVysledekPrvku*>(v->GetItem(v->GetLastIndex()));
    auto* first = static_cast<TBrenzoVysledekPrvku*>(v->GetItem(v->GetBaseIndex()));
    // Elements 4-5, 5-6 and 6-4 close at node 4, so the last end is averaged with the first start.
    // The second test rules out a first element that begins and ends in one node.
    if (last->UzelKon == first->UzelZac && first->UzelZac != first->UzelKon) average(last, first);
  }
}

// Returns 1 for an element running to the right or straight up, -1 for one running to the left or
// straight down. From (0,0) to (2,-1) gives 1, from (0,0) to (0,-1) gives -1, and two coinciding
// points give 1.
int ElementSense(const TXYPt& A, const TXYPt& B) {
  // The solver's own rule on the same coordinates.
  const double dx = B.X - A.X, dy = B.Y - A.Y;
  return dx > 0 || (dx == 0 && dy >= 0) ? 1 : -1;
}

namespace {
bool HasNode(const std::vector<TXYPt>& Nodes, std::int32_t N) {
  return N >= 0 && static_cast<std::size_t>(N) < Nodes.size();
}
}  // namespace

// Reads M, N and Q at one end of an element. M is turned by the element's sense, so its sign
// refers to the element's own direction; N and Q pass unchanged. If a node number is not in Nodes,
// the sense stays 1 and M keeps the solver's sign.
TBeamForces BeamForcesAt(const TBrenzoVysledekPrvku& R, bool End, std::int32_t Kind,
                         const std::vector<TXYPt>& Nodes) {
  // A record holds one block of five values per analysis, so Kind 1 starts at slot 5. Kind is not
  // tested here and has to be 0 or 1.
  const double* v = (End ? R.Konec : R.Zacatek) + Kind * 5;
  int element = 1;
  if (HasNode(Nodes, R.UzelZac) && HasNode(Nodes, R.UzelKon))
    element = ElementSense(Nodes[static_cast<std::size_t>(R.UzelZac)], Nodes[static_cast<std::size_t>(R.UzelKon)]);
  // The solver's M times the element's sense stretches the element's right-hand face, and the
  // solver's Q is dM/ds of that moment.
  return TBeamForces{element * v[0], v[1], v[2]};
}

// Empties the point lists of one analysis and the matching results in both contacts; those of the
// other analysis stay.
void TBrenzo_DediraPrvek::ClearBeamResults(std::int32_t Kind) {
  if (Kind != 0 && Kind != 1) RaiseInternalError(kDediraPrvkyUnit, 4);
  for (auto& l : Kind == 0 ? Body0 : Body1) l->Clear();
  ParametryVlevo->ClearResults(Kind);
  ParametryVpravo->ClearResults(Kind);
}

// The order of the names follows the numbering of TypPrurezu, so index 1 is the pile wall and 4
// the section with its own values.
std::string TBrenzo_DediraPrvek::SectionKindName(std::int32_t Kind) {
  static const char* const names[] = {"Obdélníkový nosník", "Pilotová stěna", "Štětovnice", "Ocelový I-průřez",
                                      "Vlastní zadání A,I,E,G"};
  if (Kind < 0 || Kind > 4) RaiseInternalError(kDediraPrvkyUnit, 1);
  return names[Kind];
}

std::string TBrenzo_DediraPrvek::UlozeniSymbol(std::int32_t Value) {
  static const char* const names[] = {"I---I", "o---I", "I---o", "o---o"};
  if (Value < 0 || Value > 3) RaiseInternalError(kDediraPrvkyUnit, 13);
  return names[Value];
}

namespace {

// A missing material and one whose name cannot be read both give an empty string, so the report
// line ends after its label.
std::string MaterialName(const velt::com::ComPtr<mat::IMaterialBase>& Material) {
  std::string name;
  if (Material && velt::com::FAILED(Material->GetName(&name))) name.clear();
  return name;
}

std::string Length(double V) { return velt::fem::LengthText(V); }
std::string LengthUnit() { return velt::fem::QuantityUnit(velt::fem::TBrenzoQuantity::Length); }
// Four decimals, because wall areas per metre are small: 0.2618 would shrink to 0.26 with the
// usual two.
std::string Area(double V) { return Plain(V, 4); }
constexpr char kAreaUnit[] = "m2";
constexpr char kInertiaUnit[] = "m4";
constexpr char kModulusUnit[] = "MPa";
std::string WeightUnit() { return velt::fem::QLUnitName(velt::ql_unit::kUnitWeight, "kN/m3"); }

}  // namespace

// Writes one beam as text: first what the user chose for its kind of section, then the values
// GetStiffness derives from it, then the contacts. The kind and the end fixing are checked before
// the test for a document, so a wrong value raises an error even with nothing to write to.
void TBrenzo_DediraPrvek::WriteParameters(velt::report::IVeltVystup* Doc) const {
  using velt::fem::FillText;
  if (TypPrurezu < 0 || TypPrurezu > kVlastni) RaiseInternalError(kDediraPrvkyUnit, 2);
  if (Ulozeni < 0 || Ulozeni > 3) RaiseInternalError(kDediraPrvkyUnit, 9);
  if (!Doc) return;
  const auto line = [&](const std::string& Text) { Doc->WriteLine(Text.c_str()); };
  const auto material = MaterialBase();
  Doc->WriteText(OutText(kTypNosniku).c_str());
  switch (TypPrurezu) {
    case kObdelnik:
      line(OutText(kZbObdelnik));
      line(FillText(OutText(kVyskaPrurezu), {Length(Vyska), LengthUnit()}));
      line(FillText(OutText(kSirkaPrurezu), {Length(Sirka), LengthUnit()}));
      break;
    case kPilotovaStena:
      line(OutText(kPilotovaStena));
      line(FillText(OutText(kProfilZivira), {Length(ProfilZivira), LengthUnit()}));
      line(FillText(OutText(kOsovaVzdalPilot), {Length(OsovaVzdalPilot), LengthUnit()}));
      break;
    case kStetovnice: line(GetSheetPileTypeName(TypStetovnice, true)); break;
    case kOcelovyI:
      line(OutText(kOcelovyI));
      line(FillText(OutText(kOsovaVzdalProfilu), {Length(OsovaVzdalProfilu), LengthUnit()}));
      line(OutText(kPrurezText) + (Prurez ? Prurez->Nazev : std::string()));
      break;
    default: line(OutText(kVlastniZadani)); break;
  }
  // A section with its own values takes its moduli from its own fields and not from the material,
  // so naming a material here would mislead.
  if (TypPrurezu != kVlastni) line(OutText(kMaterialText) + MaterialName(material));
  if (TypPrurezu == kOcelovyI)
    line(FillText(OutText(kNatoceni), {velt::fem::QLValueText(velt::ql_unit::kAngle, Natoceni),
                                       velt::fem::QLUnitName(velt::ql_unit::kAngle, "°")}));
  line("");
  line(OutText(kUlozeniText) + OutText(kUlozeni0 + Ulozeni));
  line(OutText(VlastniTiha ? kTihaAno : kTihaNe));
  // The printed weight is the one the analysis works with: 0 when own weight is switched off,
  // whatever the material says.
  const TBrenzoTuhost t = GetStiffness();
  line(FillText(OutText(kPlocha), {Area(t.A), kAreaUnit}));
  line(FillText(OutText(kMoment), {Sci(t.I), kInertiaUnit}));
  line(FillText(OutText(kModulE), {Plain(t.E), kModulusUnit}));
  line(FillText(OutText(kModulG), {Plain(t.G), kModulusUnit}));
  line(FillText(OutText(kTiha), {Plain(t.ObjemovaTiha), WeightUnit()}));
  line("");
  // A side's contact block only where that side borders a region of the model.
  if (!Owner) return;
  // The side argument is 1 for the left and 0 for the right. Both the beam's own flag and a
  // neighbouring region are needed, and without an owner the question cannot be put, hence the
  // return above.
  if (KontaktVlevo && Owner->HasRegionOnSide(*this, 1)) {
    line(OutText(kKontaktVlevo));
    ParametryVlevo->WriteParameters(Doc);
  }
  if (KontaktVpravo && Owner->HasRegionOnSide(*this, 0)) {
    line(OutText(kKontaktVpravo));
    ParametryVpravo->WriteParameters(Doc);
  }
}

// ---------------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TBrenzo_DediraPrvekList, TBrenzo_LinieBaseList)

TBrenzo_DediraPrvekList::TBrenzo_DediraPrvekList() {
  (void)g_registered;
  Clear();
}

// The list's own fields follow the base data, under a version number of their own that is separate
// from the version of the beams.
void TBrenzo_DediraPrvekList::Load(TStream& Stream, std::int32_t Context) {
  TBrenzo_LinieBaseList::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Rezerva = ReadInteger(Stream);
  Tisk = ReadBoolean(Stream);
}

void TBrenzo_DediraPrvekList::Store(TStream& Stream, std::int32_t Context) const {
  TBrenzo_LinieBaseList::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisk);
}

void TBrenzo_DediraPrvekList::Clear() {
  TBrenzo_LinieBaseList::Clear();
  Rezerva = 0;
  Tisk = true;
}

// Accepts a beam and hands it over as a raw pointer; whoever calls this takes ownership.
TVeltObject* TBrenzo_DediraPrvekList::ReadItem(TStream& Stream, std::int32_t Context) {
  return velt::ReadObjectExpecting(Stream, TBrenzo_DediraPrvek::StaticClass(), Context).release();
}

// The base clears its part of the results first, then each beam drops its point lists and contact
// results for the same analysis.
void TBrenzo_DediraPrvekList::ClearResults(std::int32_t Kind) {
  if (Kind != 0 && Kind != 1) RaiseInternalError(kDediraPrvkyUnit, 4);
  TBrenzo_LinieBaseList::ClearResults(Kind);
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) GetItem(i)->ClearBeamResults(Kind);
}

// Kind is checked before the beam, so a wrong value is reported even when Beam is null; a null
// beam with a valid kind is ignored.
void TBrenzo_DediraPrvekList::CompleteResults(TBrenzo_DediraPrvek* Beam, std::int32_t Kind) {
  if (Kind != 0 && Kind != 1) RaiseInternalError(kDediraPrvkyUnit, 5);
  if (Beam) Beam->CompleteResults(Kind);
}

// Scales the four end temperatures of one beam to arrow lengths of up to 10 against the largest
// size found among the beams with temperature switched on, so arrows of different beams compare.
// With a largest size of 20, temperatures 20, -10, 5 and 0 give 10, -5, 2.5 and 0.
void TBrenzo_DediraPrvekList::TemperatureArrows(std::int32_t Index, double Lengths[4]) const {
  // The starting limits are reversed on purpose: if no beam has temperature on, tmax stays below
  // tmin, the equal-size branch is taken, and nothing is divided by the starting value.
  double tmax = -1.0e38, tmin = 1.0e38;
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    const TBrenzo_DediraPrvek* b = GetItem(i);
    if (!b->Teplota) continue;
    for (double t : {b->T1Zac, b->T1Kon, b->T2Zac, b->T2Kon}) {
      tmax = std::max(tmax, std::fabs(t));
      tmin = std::min(tmin, std::fabs(t));
    }
  }
  const TBrenzo_DediraPrvek* b = GetItem(Index);
  const double temps[4] = {b->T1Zac, b->T1Kon, b->T2Zac, b->T2Kon};
  for (int k = 0; k < 4; ++k) {
    const double t = temps[k];
    if (t == 0) Lengths[k] = 0;
    // Temperatures all of one size draw at full length; the arrow still points the way its sign
    // says, or a cold face would be drawn as a warm one.
    else if (tmax - tmin <= 1e-5) Lengths[k] = t > 0 ? 10 : -10;
    else Lengths[k] = 10 * t / tmax;
  }
}

// Replaces the target's beams by clones of those that belong to Document; beams of another owner
// are skipped.
void TBrenzo_DediraPrvekList::CopyTo(TBrenzo_DediraPrvekList& Target, const IBrenzoDocument* Document) const {
  // The qualified call bypasses this class's Clear, which would also reset the target's Rezerva
  // and its print flag Tisk.
  Target.TWRCollection::Clear();
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    const TBrenzo_DediraPrvek* b = GetItem(i);
    if (b->Owner != Document) continue;
    // The clone is released into the list, so its pointer is no longer held here.
    Target.Add(b->Clone(0).release());
  }
}

VELT_BRENZO_OWN_PRINT_FLAG(TBrenzo_DediraPrvekList)

std::string TBrenzo_DediraPrvekList::GetTitleText() const { return OutText(kTitle); }

// Writes the geometry table and then the parameters, either as a text block per beam in topology
// mode or as tables. No document or an empty list counts as success and leaves no heading behind.
velt::com::HRESULT TBrenzo_DediraPrvekList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  if (!Doc || GetCount() == 0) return velt::com::S_OK;
  return velt::ReportGuard([&] {
    using velt::report::AlignLeft;
    using velt::report::AlignRight;
    WriteOutputHeading(Doc, OutText(ZobrazitTopologii ? kTopologie : kGeometrie));
    WriteTable(Doc, 0);
    WriteOutputHeading(Doc, OutText(kParametry));
    if (ZobrazitTopologii) {
      for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
        Doc->WriteLine((OutText(kNosnikCislo) + std::to_string(i + 1)).c_str());
        GetItem(i)->WriteParameters(Doc);
      }
      // Leaves the lambda and not the method directly; the tables below belong to the other mode.
      return;
    }
    velt::fem::BeginReportTable(Doc, {{"12345", AlignRight},
                                      {"12345678", AlignLeft},
                                      {"1234567", AlignLeft},
                                      {"123456789012345678901", AlignLeft},
                                      {"123456789012", AlignRight},
                                      {"123456789012", AlignRight}});
    // The table has six columns, so both heading rows and the data rows pass six cells, with empty
    // strings where a heading has nothing to say.
    velt::WriteReportRow(Doc, velt::kOutputBlue,
                         {OutText(kCislo), OutText(kAktivni), OutText(kZmena), OutText(kTypNosnikuHead),
                          OutText(kPrurParam), ""});
    velt::WriteReportRow(Doc, velt::kOutputBlue,
                         {OutText(kNosn), "", OutText(kParam), "", OutText(kAHead) + " [" + kAreaUnit + "]",
                          OutText(kIyHead) + " [" + kInertiaUnit + "]"});
    velt::com::OleCheck(Doc->EndHeader());
    bool contacts = false;
    for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
      const TBrenzo_DediraPrvek* b = GetItem(i);
      // Gathered while the first table is written, so the contact table can be left out when no
      // beam uses a contact.
      contacts = contacts || b->KontaktVlevo || b->KontaktVpravo;
      std::string section;
      switch (b->TypPrurezu) {
        case TBrenzo_DediraPrvek::kObdelnik:
          section = velt::fem::FillText(OutText(kZbCell), {Length(b->Sirka), Length(b->Vyska), LengthUnit()});
          break;
        case TBrenzo_DediraPrvek::kPilotovaStena:
          section = velt::fem::FillText(OutText(kPilotaCell), {Length(b->ProfilZivira), LengthUnit()});
          break;
        case TBrenzo_DediraPrvek::kStetovnice: section = GetSheetPileTypeName(b->TypStetovnice, true); break;
        case TBrenzo_DediraPrvek::kOcelovyI:
          section = OutText(kOcelCell) + (b->Prurez ? b->Prurez->Nazev : std::string());
          break;
        case TBrenzo_DediraPrvek::kVlastni: section = OutText(kVlastniCell); break;
        default: RaiseInternalError(kDediraPrvkyUnit, 1);
      }
      const TBrenzoTuhost t = b->GetStiffness();
      velt::WriteReportRow(Doc, velt::kOutputBlack,
                           {std::to_string(i + 1), OutText(b->Aktivni ? kAnoAkt : kNeAkt),
                            OutText(b->Zmena ? kAnoZm : kNeZm), section, Area(t.A), Sci(t.I)});
    }
    velt::com::OleCheck(Doc->EndTable());
    if (!contacts) return;
    WriteOutputHeading(Doc, OutText(kUmisteni));
    velt::fem::BeginReportTable(Doc, {{"12345", AlignRight},
                                      {"1234567", AlignLeft},
                                      {"1234567890", AlignLeft},
                                      {"1234567", AlignLeft},
                                      {"1234567890", AlignLeft}});
    velt::WriteReportRow(Doc, velt::kOutputBlue,
                         {OutText(kCislo), OutText(kKontaktHead), OutText(kModelHead), OutText(kKontaktHead),
                          OutText(kModelHead)});
    velt::WriteReportRow(Doc, velt::kOutputBlue,
                         {OutText(kNosn), OutText(kVlevo), OutText(kKontaktu), OutText(kVpravo),
                          OutText(kKontaktu2)});
    velt::com::OleCheck(Doc->EndHeader());
    // A side without a contact gets an empty cell, and its model number is not examined. For an
    // active side the model must be 0 to 2, as it is added to the number of the first model text.
    const auto model = [](bool On, const TBrenzo_Kontakt& K) {
      if (!On) return std::string();
      if (K.Model < 0 || K.Model > 2) RaiseInternalError(kKontaktyUnit, 1);
      return OutText(kElastickyCell + K.Model);
    };
    for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
      const TBrenzo_DediraPrvek* b = GetItem(i);
      velt::WriteReportRow(Doc, velt::kOutputBlack,
                           {std::to_string(i + 1), OutText(b->KontaktVlevo ? kAnoAkt : kNeAkt),
                            model(b->KontaktVlevo, *b->ParametryVlevo), OutText(b->KontaktVpravo ? kAnoAkt : kNeAkt),
                            model(b->KontaktVpravo, *b->ParametryVpravo)});
    }
    velt::com::OleCheck(Doc->EndTable());
  });
}
