/*
 * Holds the bars of a stage, streams them, derives their end points, keeps their analysis states
 * and forces, and prints them as report tables. Geometry runs from head, length and slope through
 * CalcKonec to the end point, then through PropagateGeometry to the copies in later stages.
 * Results sit beside the input in two sets, picked by a Kind of 0 (stress) or 1 (stability), and
 * the list carries exclusion onward through Predchozi. In the list's selecting and counting
 * methods, Kind means the type of bar instead, 0 to 2.
 */
#include "Brenzo_Kotvy.h"

#include "KVEntryRange.h"
#include "Brenzo_ReportSupp.h"
#include "OutputStyles.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"
#include "gg_geom.h"
#include "Brenzo_ItemMarks.h"

#include <cmath>
#include <numbers>

namespace {

// Runs once during static initialisation, so both classes are registered before a stream is read
// by class. The constructors name the flag only to refer to it.
const bool g_registered = [] {
  velt::RegisterOutTextUnit(kBrenzoKotvyTextUnit, &BrenzoKotvyTextBase);
  RegisterPersistentClasses({TBrenzoKotva::StaticClass(), TBrenzoKotvaList::StaticClass()});
  return true;
}();

// N is an offset from the base, which is read at each call, so a base set after start-up is still
// honoured.
std::string OutText(std::int32_t N) { return velt::ReportText(BrenzoKotvyTextBase + N); }

// Streamed size of one piece record: 16 bytes of integers, 32 for two points, 48 of doubles and 8
// of reserve integers, 104 in all. It must follow any change to the record loop in Load, which
// bounds the record count with it.
constexpr std::int64_t kRecordBytes = 4 * 4 + 2 * 16 + 6 * 8 + 2 * 4;

// Takes the diameter, not the radius: 20 mm gives π · 10², about 314.16 mm².
double CircleArea(double D) { return std::numbers::pi * (D / 2) * (D / 2); }

// Offsets into the unit's report texts. The runs 2 to 4 and 5 to 7 must stay in the order of Druh,
// because KindName and WriteVypis add the kind to the first number of the run.
enum : std::int32_t {
  kTitle = 1, kKotvaTxt = 2, kRozperaTxt = 3, kGeovyztuhaTxt = 4, kKotvyHead = 5, kRozperyHead = 6,
  kGeovyztuhyHead = 7, kCislo = 8, kKotvy = 9, kNova = 10, kKotva = 11, kRozhr = 12, kRozhrCislo = 13,
  kPocatek = 14, kDelka = 15, kSklon = 16, kStupne = 17, kVzdMezi = 18, kAno = 19, kNe = 20, kBezRozhr = 21,
  kPrumer = 22, kModul = 23, kDopnuti = 24, kSila = 25, kPusobeni = 26, kVTlaku = 27, kAnoDopnuti = 28,
  kBezDopnuti = 29, kAnoTlak = 30, kNeTlak = 31, kCisloRozp = 32, kRozpery = 33, kNovaRozp = 34,
  kRozpera = 35, kAnoRozp = 36, kNeRozp = 37, kPlocha = 38, kModulRozp = 39, kCisloGeo = 40, kGeovyzt = 41,
  kNovaGeo = 42, kPevnost = 43, kTuhost = 44
};

std::string Length(double V) { return velt::fem::LengthText(V); }
std::string Unit(const std::string& U) { return "[" + U + "]"; }
std::string Plain(double V) { return velt::FloatToFixedStr(0, 2, V); }

}  // namespace

// Constant-initialised, so it already holds 0 when g_registered passes its address on, although it
// is defined further down.
std::int32_t BrenzoKotvyTextBase = 0;

VELT_DEFINE_CLASS(TBrenzoKotva, TVeltObject)

TBrenzoKotva::TBrenzoKotva() {
  (void)g_registered;
  // A virtual call made here reaches this class's version even while a derived object is being
  // built; a derived class has to apply its own defaults itself.
  SetDefaults();
}

// Resets everything except the links Dalsi and Predchozi. These are the values of a new item; Load
// uses other fallbacks for fields an older stream lacks, so the two sets are not interchangeable.
void TBrenzoKotva::SetDefaults() {
  Priznaky = 0;
  Nazev.clear();
  Hlava = Konec = {0, 0};
  Delka = Sklon = 0;
  Rozestup = 1.0;
  Predpeti = 100.0;
  E = 210000.0;
  Prumer = 20.0;
  // Needs Prumer, so it has to come after it.
  Plocha = CircleArea(Prumer);
  Dopnuti = false;
  NaRozhrani = true;
  IndexRozhrani = 0;
  RezervaByte = 0;
  CisloReseni = UzelHlavy = UzelKonce = -1;
  Stav0 = -1;
  Sila0 = 0;
  PevnostTah = 1000.0;
  PusobeniVTlaku = false;
  RezervaDouble = -100.0;
  Druh = kKotva;
  TuhostTah = 10000.0;
  Prvky.clear();
  Stav1 = -1;
  SilaRozpery0 = SilaRozpery1 = 0;
  SoucRoztaznosti = 0.00001;
}

// Reads the fields in exactly the order Store writes them. Fields that came with a later version
// get their fallback before the version test, so loading into a used object leaves no old value
// behind. The range checks come last, because the range for Predpeti depends on Dopnuti.
void TBrenzoKotva::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  const std::int32_t version = ReadVersion(Stream, 6);
  ReadSet(Stream, &Priznaky, 1);
  Nazev = ReadString(Stream);
  Hlava = ReadXYPoint(Stream);
  Konec = ReadXYPoint(Stream);
  Delka = ReadDouble(Stream);
  Sklon = ReadDouble(Stream);
  Rozestup = ReadDouble(Stream);
  Predpeti = ReadDouble(Stream);
  // These three go through ReadReal, not ReadDouble, and must stay paired with WriteReal in Store.
  E = ReadReal(Stream);
  Plocha = ReadReal(Stream);
  Prumer = ReadReal(Stream);
  Dopnuti = ReadBoolean(Stream);
  NaRozhrani = ReadBoolean(Stream);
  IndexRozhrani = ReadInteger(Stream);
  RezervaByte = ReadByte(Stream);
  CisloReseni = ReadInteger(Stream);
  UzelHlavy = ReadInteger(Stream);
  UzelKonce = ReadInteger(Stream);
  Stav0 = 0;
  Sila0 = 0;
  if (version >= 1) {
    Stav0 = ReadInteger(Stream);
    Sila0 = ReadDouble(Stream);
  }
  if (version >= 2) {
    PevnostTah = ReadDouble(Stream);
  } else {
    // Below version 2 the strength is not in the stream, and the area just read is dropped in
    // favour of the one that follows from the diameter.
    PevnostTah = 100000.0;
    Plocha = CircleArea(Prumer);
  }
  PusobeniVTlaku = false;
  RezervaDouble = -100.0;
  if (version >= 3) {
    PusobeniVTlaku = ReadBoolean(Stream);
    RezervaDouble = ReadDouble(Stream);
  }
  // Streams below version 4 know no kind, so their items are all anchors.
  Druh = kKotva;
  TuhostTah = 100.0;
  if (version >= 4) {
    Druh = ReadInteger(Stream);
    // An anchor, a strut or a geo-reinforcement: the drawing, the dialog and the text know no other.
    velt::RequireInRange({{static_cast<double>(Druh), {kKotva, kGeovyztuha}, "druh kotvy", 0}});
    TuhostTah = ReadDouble(Stream);
  }
  Prvky.clear();
  Stav1 = 0;
  SilaRozpery0 = SilaRozpery1 = 0;
  if (version >= 5) {
    const std::int32_t count = ReadInteger(Stream);
    // The count is tested against the bytes left before memory is requested for it. With 1000
    // bytes left at most 9 records pass, since 9 · 104 = 936; a negative count is refused too.
    const std::int64_t left = Stream.GetSize() - Stream.GetPosition();
    if (count < 0 || count > left / kRecordBytes) throw EReadError("Chyba čtení: počet záznamů prvků");
    Prvky.resize(count);
    for (TInfoFreeElemChild& r : Prvky) {
      r.Cislo = ReadInteger(Stream);
      r.UzelZac = ReadInteger(Stream);
      r.UzelKon = ReadInteger(Stream);
      r.IndexPolozky = ReadInteger(Stream);
      r.Zacatek = ReadXYPoint(Stream);
      r.Konec = ReadXYPoint(Stream);
      // The same sequence of six as in Store; swapping two entries on one side only would silently
      // exchange forces.
      for (double* v : {&r.Sila0Zac, &r.Sila0Kon, &r.Sila1Zac, &r.Sila1Kon, &r.Rezerva[0], &r.Rezerva[1]})
        *v = ReadDouble(Stream);
      r.RezervaInt[0] = ReadInteger(Stream);
      r.RezervaInt[1] = ReadInteger(Stream);
    }
    Stav1 = ReadInteger(Stream);
    SilaRozpery0 = ReadDouble(Stream);
    SilaRozpery1 = ReadDouble(Stream);
  }
  SoucRoztaznosti = version >= 6 ? ReadDouble(Stream) : 0.00001;
  // The length is checked where an item of a stage is read: the document's template keeps the new
  // item's length of 0.
  velt::RequireInRange({{Hlava.X, kHlavaRange, "Počátek X"},
                        {Hlava.Y, kHlavaRange, "Počátek Z"},
                        {Sklon, kSklonRange, "Sklon"},
                        {Rozestup, kRozestupRange, "Vzdál. mezi kotvami"},
                        {Prumer, kPrumerRange, "Průměr"},
                        {Plocha, kPlochaRange, "Plocha"},
                        {E, kERange, "Modul pružnosti"},
                        {Predpeti, Dopnuti ? kSilaDopnutiRange : kPredpetiRange, Dopnuti ? "Síla v kotvě" : "Předpínací síla"},
                        {PevnostTah, kPevnostRange, "Síla na mezi přetržení"},
                        {TuhostTah, kTuhostRange, "Tuhost průř. v tahu (Eh)"},
                        {SoucRoztaznosti, kSoucRoztaznostiRange, "Souč. teplotní roztaž. αt", 6}});
  // Accepts the unset mark as well as a negative force; the fallback of -100 lies within the
  // range.
  velt::RequireInRangeOrUnset({{RezervaDouble, kMaxTlakRange, "největší síla v tlaku"}});
}

// Writes version 6 whatever version the item was read from, so every field goes out
// unconditionally. A new field belongs at the end, with a higher version here and in Load and a
// fallback there for older streams.
void TBrenzoKotva::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 6);
  WriteItemFlags(Stream, Priznaky);
  WriteString(Stream, Nazev);
  WriteXYPoint(Stream, Hlava);
  WriteXYPoint(Stream, Konec);
  WriteDouble(Stream, Delka);
  WriteDouble(Stream, Sklon);
  WriteDouble(Stream, Rozestup);
  WriteDouble(Stream, Predpeti);
  WriteReal(Stream, E);
  WriteReal(Stream, Plocha);
  WriteReal(Stream, Prumer);
  WriteBoolean(Stream, Dopnuti);
  WriteBoolean(Stream, NaRozhrani);
  WriteInteger(Stream, IndexRozhrani);
  WriteByte(Stream, RezervaByte);
  WriteInteger(Stream, CisloReseni);
  WriteInteger(Stream, UzelHlavy);
  WriteInteger(Stream, UzelKonce);
  WriteInteger(Stream, Stav0);
  WriteDouble(Stream, Sila0);
  WriteDouble(Stream, PevnostTah);
  WriteBoolean(Stream, PusobeniVTlaku);
  WriteDouble(Stream, RezervaDouble);
  WriteInteger(Stream, Druh);
  WriteDouble(Stream, TuhostTah);
  // The count precedes the records because Load sizes the vector from it.
  WriteInteger(Stream, static_cast<std::int32_t>(Prvky.size()));
  for (const TInfoFreeElemChild& r : Prvky) {
    WriteInteger(Stream, r.Cislo);
    WriteInteger(Stream, r.UzelZac);
    WriteInteger(Stream, r.UzelKon);
    WriteInteger(Stream, r.IndexPolozky);
    WriteXYPoint(Stream, r.Zacatek);
    WriteXYPoint(Stream, r.Konec);
    for (double v : {r.Sila0Zac, r.Sila0Kon, r.Sila1Zac, r.Sila1Kon, r.Rezerva[0], r.Rezerva[1]})
      WriteDouble(Stream, v);
    WriteInteger(Stream, r.RezervaInt[0]);
    WriteInteger(Stream, r.RezervaInt[1]);
  }
  WriteInteger(Stream, Stav1);
  WriteDouble(Stream, SilaRozpery0);
  WriteDouble(Stream, SilaRozpery1);
  WriteDouble(Stream, SoucRoztaznosti);
}

// Slope is in degrees and turns downwards, hence the minus on Y: head (0, 0), length 10 and slope
// 30 give the end (8.66, -5). Call it after changing head, length or slope, as the setters of
// these plain fields do nothing else.
void TBrenzoKotva::CalcKonec() {
  const double a = Sklon * std::numbers::pi / 180;
  Konec = {Hlava.X + Delka * std::cos(a), Hlava.Y - Delka * std::sin(a)};
}

// Goes only forward, so copies in earlier stages keep their geometry. The end point is copied as
// it stands, not recomputed: run CalcKonec first.
void TBrenzoKotva::PropagateGeometry() {
  // A chain that led back to this item would never end: stop where it started.
  for (TBrenzoKotva* k = Dalsi; k && k != this; k = k->Dalsi) {
    k->Hlava = Hlava;
    k->Konec = Konec;
    k->Delka = Delka;
    k->Sklon = Sklon;
  }
}

std::string TBrenzoKotva::ElementList() const {
  std::string s;
  for (const TInfoFreeElemChild& r : Prvky) s += std::to_string(r.Cislo) + ",";
  // Drops the last comma; without pieces the string stays empty and there is nothing to drop.
  if (!s.empty()) s.pop_back();
  return s;
}

// Resets the state and piece forces of one analysis and leaves the other's alone. The piece
// records themselves remain, as do Sila0 and the two strut forces.
void TBrenzoKotva::ClearResults(std::int32_t Kind) {
  if (Kind != 0 && Kind != 1) RaiseInternalError(kKotvyUnit, 3);
  // No results is a state of its own: 0 would read as eliminated.
  if (Kind == 0) Stav0 = -1;
  else Stav1 = -1;
  for (TInfoFreeElemChild& r : Prvky) {
    if (Kind == 0) r.Sila0Zac = r.Sila0Kon = 0;
    else r.Sila1Zac = r.Sila1Kon = 0;
  }
}

// Evens out the force where two neighbouring pieces meet: an end of 10 and a following start of 14
// both become 12. The pieces must lie in order along the bar. The outer ends stay as they are, and
// a second run changes nothing.
void TBrenzoKotva::CompleteResults(std::int32_t Kind) {
  if (Kind != 0 && Kind != 1) RaiseInternalError(kKotvyUnit, 1);
  // Written as i + 1 < size because size() - 1 would wrap round to a huge number for an empty
  // vector.
  for (std::size_t i = 0; i + 1 < Prvky.size(); ++i) {
    double& end = Kind == 0 ? Prvky[i].Sila0Kon : Prvky[i].Sila1Kon;
    double& start = Kind == 0 ? Prvky[i + 1].Sila0Zac : Prvky[i + 1].Sila1Zac;
    end = start = (end + start) / 2;
  }
}

// Scales the stored force by the spacing: 50 at a spacing of 2 gives 100. The last line relies on
// RaiseInternalError not returning.
double TBrenzoKotva::StrutForce(std::int32_t Kind) const {
  if (Kind == 0) return SilaRozpery0 * Rozestup;
  if (Kind == 1) return SilaRozpery1 * Rozestup;
  RaiseInternalError(kKotvyUnit, 13);
}

// Only state 0 counts as excluded; -1, not yet set up, does not.
bool TBrenzoKotva::IsExcluded(std::int32_t Kind) const {
  if (Kind == 0) return Stav0 == 0;
  if (Kind == 1) {
    // Anchors take no part in the stability analysis, whatever Stav1 holds.
    if (Druh == kKotva) return true;
    if (Druh == kRozpera || Druh == kGeovyztuha) return Stav1 == 0;
    RaiseInternalError(kKotvyUnit, 14);
  }
  RaiseInternalError(kKotvyUnit, 12);
}

std::string TBrenzoKotva::KindName(std::int32_t Druh, bool Report) {
  static const char* const names[] = {"Kotva", "Rozpěra", "Geovýztuha"};
  if (Druh < 0 || Druh > 2) RaiseInternalError(kKotvyUnit, Report ? 6 : 7);
  // The report name comes from the text table by offset, so Druh 1 gives kRozperaTxt; otherwise
  // the fixed name is used.
  return Report ? OutText(kKotvaTxt + Druh) : names[Druh];
}

std::string TBrenzoKotva::StartName(std::int32_t Druh, bool Report) {
  static const char* const names[] = {"Začátek kotvy", "Začátek rozpěry", "Začátek geovýztuhy"};
  if (Druh < 0 || Druh > 2) RaiseInternalError(kKotvyUnit, Report ? 8 : 9);
  return names[Druh];
}

std::string TBrenzoKotva::EndName(std::int32_t Druh, bool Report) {
  static const char* const names[] = {"Konec kotvy", "Konec rozpěry", "Konec geovýztuhy"};
  if (Druh < 0 || Druh > 2) RaiseInternalError(kKotvyUnit, Report ? 10 : 11);
  return names[Druh];
}

// ---------------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TBrenzoKotvaList, TWRCollection)

TBrenzoKotvaList::TBrenzoKotvaList() {
  (void)g_registered;
  SetBaseIndex(1);
}

// Interfaces come from two bases: the report side is asked first, and what it declines goes to the
// collection. AddRef and Release both lead to the collection's count, so one count covers the
// object.
velt::com::HRESULT TBrenzoKotvaList::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TWRCollection::QueryInterface(iid, object);
}

void TBrenzoKotvaList::Load(TStream& Stream, std::int32_t Context) {
  TWRCollection::Load(Stream, Context);
  ReadVersion(Stream, 0);
  Rezerva = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
}

void TBrenzoKotvaList::Store(TStream& Stream, std::int32_t Context) const {
  TWRCollection::Store(Stream, Context);
  WriteVersion(Stream, 0);
  WriteInteger(Stream, Rezerva);
  WriteBoolean(Stream, Tisknout);
}

// Also puts the list's own streamed fields back to their defaults; DruhVypisu keeps its value.
void TBrenzoKotvaList::Clear() {
  TWRCollection::Clear();
  Rezerva = 0;
  Tisknout = true;
}

// Refuses a length below 0.01, which the item's own Load lets through. The check runs while the
// unique_ptr still owns the item, so a throw frees it; afterwards the caller owns the raw pointer.
// A null item is passed on as null.
TVeltObject* TBrenzoKotvaList::ReadItem(TStream& Stream, std::int32_t Context) {
  std::unique_ptr<TVeltObject> item = velt::ReadObjectExpecting(Stream, TBrenzoKotva::StaticClass(), Context);
  if (item) velt::RequireInRange({{static_cast<const TBrenzoKotva*>(item.get())->Delka, TBrenzoKotva::kDelkaRange, "Délka"}});
  return item.release();
}

// Returns list indexes for GetItem, ascending, not positions within the kind. They hold only until
// the list changes.
std::vector<std::int32_t> TBrenzoKotvaList::IndexesOfKind(std::int32_t Kind) const {
  if (Kind < 0 || Kind > 2) RaiseInternalError(kKotvyUnit, 2);
  std::vector<std::int32_t> out;
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i)
    if (GetItem(i)->Druh == Kind) out.push_back(i);
  return out;
}

std::int32_t TBrenzoKotvaList::CountOfKind(std::int32_t Kind) const {
  return static_cast<std::int32_t>(IndexesOfKind(Kind).size());
}

// Gives an item's running number within its kind, Index included: for kinds 0, 1, 0, index 3 and
// kind 0 the result is 2. An index past the end counts the whole list. It matches the row number
// in the report.
std::int32_t TBrenzoKotvaList::NumberOfKindUpTo(std::int32_t Kind, std::int32_t Index) const {
  std::int32_t n = 0;
  for (std::int32_t i = GetBaseIndex(); i <= std::min(Index, GetLastIndex()); ++i)
    if (GetItem(i)->Druh == Kind) ++n;
  return n;
}

void TBrenzoKotvaList::FreeElements() {
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) GetItem(i)->Prvky.clear();
}

// Prepares the states before an analysis. For stress, an item whose earlier copy is excluded keeps
// its state, and KeepStates deals with it; for stability each stage starts afresh.
void TBrenzoKotvaList::InitStates(std::int32_t Kind) {
  if (Kind != 0 && Kind != 1) RaiseInternalError(kKotvyUnit, 15);
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    TBrenzoKotva* k = GetItem(i);
    if (Kind == 1) k->Stav1 = -1;
    else if (!k->Predchozi || k->Predchozi->Stav0 == 2 || k->Predchozi->Stav0 == -1) k->Stav0 = -1;
  }
}

// Hands exclusion in the stress analysis on from the previous stage. It looks back one stage only,
// so stages must be handled in ascending order for an exclusion in stage 1 to reach stage 3.
void TBrenzoKotvaList::KeepStates(std::int32_t Kind) {
  if (Kind != 0 && Kind != 1) RaiseInternalError(kKotvyUnit, 16);
  if (Kind == 1) return;
  for (std::int32_t i = GetBaseIndex(); i <= GetLastIndex(); ++i) {
    TBrenzoKotva* k = GetItem(i);
    if (k->Predchozi && k->Predchozi->Stav0 == 0) k->Stav0 = 0;
  }
}

velt::com::HRESULT TBrenzoKotvaList::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  return velt::ReportGuard([&] { *Title = OutText(kTitle); });
}

// Writes the single kind set in DruhVypisu, first a geometry table, then a parameter table. A
// return inside the lambda ends only the lambda.
velt::com::HRESULT TBrenzoKotvaList::WriteVypis(velt::report::IVeltVystup* Doc, std::int32_t) {
  if (!Doc) return velt::com::S_OK;
  return velt::ReportGuard([&] {
    using velt::report::AlignLeft;
    using velt::report::AlignRight;
    const std::int32_t kind = DruhVypisu;
    if (kind < 0 || kind > 2) RaiseInternalError(kKotvyUnit, 2);
    const std::vector<std::int32_t> items = IndexesOfKind(kind);
    // Leaves before the heading, so a kind without items produces no output at all.
    if (items.empty()) return;
    const std::string len = Unit(velt::fem::QuantityUnit(velt::fem::TBrenzoQuantity::Length));
    WriteOutputHeading(Doc, OutText(kKotvyHead + kind));

    // Geometry.
    std::vector<velt::fem::TReportColumn> columns{{"12345", AlignRight}, {"123456", AlignLeft}, {"123456", AlignRight}};
    // Geo-reinforcements have no spacing column, which gives 3 + 4 = 7 columns against 8. The
    // header rows and the cells below add the spacing under the same condition and must stay in
    // step.
    const int values = kind == 2 ? 4 : 5;
    for (int c = 0; c < values; ++c) columns.push_back({"1234567890", AlignRight});
    velt::fem::BeginReportTable(Doc, columns);
    const std::int32_t cislo[] = {kCislo, kCisloRozp, kCisloGeo};
    const std::int32_t kotvy[] = {kKotvy, kRozpery, kGeovyzt};
    const std::int32_t nova[] = {kNova, kNovaRozp, kNovaGeo};
    const std::int32_t kotva[] = {kKotva, kRozpera, kGeovyzt};
    std::vector<std::string> first{OutText(cislo[kind]), OutText(nova[kind]), OutText(kRozhr), OutText(kPocatek),
                                   OutText(kPocatek), OutText(kDelka), OutText(kSklon)};
    std::vector<std::string> second{OutText(kotvy[kind]), OutText(kotva[kind]), OutText(kRozhrCislo),
                                    "X " + len, "Z " + len, len, OutText(kStupne)};
    if (kind != 2) {
      first.push_back(OutText(kVzdMezi));
      second.push_back(len);
    }
    velt::WriteReportRow(Doc, velt::kOutputBlue, first);
    velt::WriteReportRow(Doc, velt::kOutputBlue, second);
    velt::com::OleCheck(Doc->EndHeader());
    std::int32_t number = 0;
    for (std::int32_t i : items) {
      const TBrenzoKotva* k = GetItem(i);
      // An item without an earlier copy was added in this stage. Struts and geo-reinforcements
      // share one pair of yes/no texts.
      const bool isNew = !k->Predchozi;
      std::vector<std::string> cells{
          std::to_string(++number),
          OutText(kind == 0 ? (isNew ? kAno : kNe) : (isNew ? kAnoRozp : kNeRozp)),
          k->NaRozhrani ? std::to_string(k->IndexRozhrani) + "  " : OutText(kBezRozhr),
          Length(k->Hlava.X), Length(k->Hlava.Y), Length(k->Delka), Plain(k->Sklon)};
      if (kind != 2) cells.push_back(Length(k->Rozestup));
      velt::WriteReportRow(Doc, velt::kOutputBlack, cells);
    }
    velt::com::OleCheck(Doc->EndTable());
    Doc->WriteLine("");

    // Parameters.
    const std::string diameter = Unit("mm"), modulus = Unit("MPa");
    if (kind == 0) {
      velt::fem::BeginReportTable(Doc, {{"12345", AlignRight}, {"123456", AlignRight}, {"1234567890", AlignRight},
                                        {"1234567", AlignLeft}, {"1234567890", AlignRight}, {"12345678", AlignLeft}});
      velt::WriteReportRow(Doc, velt::kOutputBlue,
                           {OutText(kCislo), OutText(kPrumer), OutText(kModul), OutText(kDopnuti), OutText(kSila),
                            OutText(kPusobeni)});
      velt::WriteReportRow(Doc, velt::kOutputBlue,
                           {OutText(kKotvy), diameter, modulus, "", Unit("kN"), OutText(kVTlaku)});
    } else if (kind == 1) {
      velt::fem::BeginReportTable(Doc, {{"12345", AlignRight}, {"123456", AlignRight}, {"1234567890", AlignRight},
                                        {"1234567890", AlignRight}});
      velt::WriteReportRow(Doc, velt::kOutputBlue,
                           {OutText(kCisloRozp), OutText(kPrumer), OutText(kPlocha), OutText(kModulRozp)});
      velt::WriteReportRow(Doc, velt::kOutputBlue, {OutText(kRozpery), diameter, Unit("mm2"), modulus});
    } else {
      velt::fem::BeginReportTable(Doc, {{"12345", AlignRight}, {"1234567890", AlignRight}, {"1234567890", AlignRight},
                                        {"12345678", AlignLeft}});
      velt::WriteReportRow(Doc, velt::kOutputBlue,
                           {OutText(kCisloGeo), OutText(kPevnost), OutText(kTuhost), OutText(kPusobeni)});
      velt::WriteReportRow(Doc, velt::kOutputBlue,
                           {OutText(kGeovyzt), Unit("kN/m"), Unit("kN/m"), OutText(kVTlaku)});
    }
    velt::com::OleCheck(Doc->EndHeader());
    // Restarts so that an item has the same number in both tables.
    number = 0;
    for (std::int32_t i : items) {
      const TBrenzoKotva* k = GetItem(i);
      const std::string n = std::to_string(++number);
      const std::string tlak = OutText(k->PusobeniVTlaku ? kAnoTlak : kNeTlak);
      if (kind == 0) {
        std::string dopnuti, sila;
        // A copy shows its force only if it is re-tensioned in this stage; a new anchor shows its
        // prestress and leaves the re-tensioning cell blank.
        if (k->Predchozi) {
          dopnuti = OutText(k->Dopnuti ? kAnoDopnuti : kBezDopnuti);
          if (k->Dopnuti) sila = Plain(k->Predpeti);
        } else {
          sila = Plain(k->Predpeti);
        }
        velt::WriteReportRow(Doc, velt::kOutputBlack, {n, Plain(k->Prumer), Plain(k->E), dopnuti, sila, tlak});
      } else if (kind == 1) {
        velt::WriteReportRow(Doc, velt::kOutputBlack, {n, Plain(k->Prumer), Plain(k->Plocha), Plain(k->E)});
      } else {
        velt::WriteReportRow(Doc, velt::kOutputBlack, {n, Plain(k->PevnostTah), Plain(k->TuhostTah), tlak});
      }
    }
    velt::com::OleCheck(Doc->EndTable());
    Doc->WriteLine("");
  });
}
