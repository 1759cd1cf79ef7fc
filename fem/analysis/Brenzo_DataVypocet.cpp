/*
 * Keeps the settings of a finite-element computation: it fills them with defaults for one of two
 * kinds of task, moves them to and from a versioned stream, tells whether they differ from the
 * defaults and prints them with the texts of a registered report unit. Reset is the source of
 * today's defaults, for the constructors and, through a fresh object, for IsNonStandard; Load has
 * its own values for fields that an older stream lacks. Load and Store must handle the same fields
 * in the same order. The two free functions at the end stream a separate node record under the
 * same rule.
 */
#include "Brenzo_DataVypocet.h"

#include "KVNumber.h"
#include "OutputStyles.h"
#include "String_Common.h"
#include "WRStrRes.h"
#include "WRStream.h"

#include <cmath>

namespace {

// Runs during static initialisation, so no other code has to call it. The text unit is given the
// address of DataVypocetTextBase and not its value, and OutText reads the variable at each call,
// so a base set after registration still takes effect.
const bool g_registered = [] {
  velt::RegisterOutTextUnit(kDataVypocetTextUnit, &DataVypocetTextBase);
  RegisterPersistentClasses({TBrenzoDataVypocet::StaticClass()});
  return true;
}();

// N counts from 1: OutText(16) means the entry at index 15 of DataVypocetCzechTexts. With a base
// of 200 it would ask for report text 216.
std::string OutText(std::int32_t N) { return velt::ReportText(DataVypocetTextBase + N); }

// Decimals of the shared number formats the settings are shown with; two values are the same
// setting when they show alike.
constexpr std::uint8_t kStepPlaces = 3;       // the initial computation step
// Four places are needed for the default plasticity tolerance of 0.0001, which three places would
// show as zero. The constants serve the report, the comparison in IsNonStandard and the range
// check in Load, so changing one affects all three.
constexpr std::uint8_t kTolerancePlaces = 4;  // the tolerances, with the line-search tolerance
constexpr std::uint8_t kFactorPlaces = 3;     // reduction factors, line-search limits, load/displacement ratio
constexpr std::uint8_t kArcPlaces = 4;        // the arc length

std::string Num(std::uint8_t Places, double V) { return FloatToStrWD(0, Places, true, V); }
// Compares the formatted texts instead of using a numeric tolerance, so whatever the report prints
// alike also compares alike. With three places 0.90001 and 0.90002 are equal; with four places
// 0.001 and 0.0001 are not.
bool Same(std::uint8_t Places, double A, double B) { return Num(Places, A) == Num(Places, B); }

// Fmt with its "%s" and "%d" places filled in order: report texts come from a text module and
// are never handed to printf as a format.
std::string Fill(const std::string& Fmt, std::initializer_list<std::string> Values) {
  std::string out;
  auto next = Values.begin();
  for (std::size_t i = 0; i < Fmt.size(); ++i) {
    // Both placeholders are treated the same, as the values arrive already formatted. Once the
    // values run out, further placeholders are copied as they stand, and surplus values are
    // ignored. A percent sign at the very end or before another letter is ordinary text; the
    // length test keeps the look-ahead inside the string.
    if (Fmt[i] == '%' && i + 1 < Fmt.size() && (Fmt[i + 1] == 's' || Fmt[i + 1] == 'd') &&
        next != Values.end()) {
      // The value goes straight to the output and is not scanned again, so a "%s" inside it stays
      // literal. The extra step of i skips the placeholder's letter.
      out += *next++;
      ++i;
    } else {
      out += Fmt[i];
    }
  }
  return out;
}

std::string Int(std::int32_t V) { return std::to_string(V); }

// One enumeration: its user-interface texts, the report text number of value 0, and the internal
// errors of a value outside it.
std::string EnumText(std::int32_t Value, bool Report, std::initializer_list<const char*> Names,
                     std::int32_t FirstReportText, int UiError, int ReportError) {
  // The check must come before the lookup and relies on RaiseInternalError not returning, since
  // the interface branch below would otherwise index outside Names.
  if (Value < 0 || Value >= static_cast<std::int32_t>(Names.size()))
    RaiseInternalError(kDataVypocetUnit, Report ? ReportError : UiError);
  // The report texts of one enumeration must be consecutive and in value order. For the stiffness
  // update, value 2 with first text 3 gives text 5. The two wordings may differ: there the report
  // shortens what the interface spells out.
  return Report ? OutText(FirstReportText + Value) : std::string(Names.begin()[Value]);
}

void Line(velt::report::IVeltVystup* Doc, const std::string& Text) { Doc->WriteLine(Text.c_str()); }

}  // namespace

// The constant 0 is in place before any dynamic initialisation, so although this line stands below
// g_registered it cannot overwrite a base that registration has already set.
std::int32_t DataVypocetTextBase = 0;

VELT_DEFINE_CLASS(TBrenzoDataVypocet, TVeltObject)

TBrenzoDataVypocet::TBrenzoDataVypocet() : TBrenzoDataVypocet(0) {}

// Naming g_registered here only uses the variable; the registration itself is not repeated for
// each object.
TBrenzoDataVypocet::TBrenzoDataVypocet(std::int32_t Kind) {
  (void)g_registered;
  Reset(Kind);
}

// Sets every field, so nothing from an earlier run or load survives. Kind 1 differs from kind 0 in
// just three of them: MaxPocetRelaxaci (4 instead of 2), PocatCasKrok (1.0 instead of 0.25) and
// RespektovatMaterRozhr (true instead of false). Another kind is refused before any field is
// touched.
void TBrenzoDataVypocet::Reset(std::int32_t Kind) {
  if (Kind != 0 && Kind != 1) RaiseInternalError(kDataVypocetUnit, 6);
  const bool stability = Kind == 1;
  Rezerva1 = 0;
  Tisknout = true;
  SpolecnaHodnota = 0;
  MetodaVypoctu = kNewtonRaphson;
  ToleranceChybyPosunu = 0.01;
  RelaxacniFaktor = 2;
  MaxIterLocal = 10;
  MaxIterTimeStep = 50;
  MinIterTimeStep = 1;
  MaxPocetRelaxaci = stability ? 4 : 2;
  PocatCasKrok = stability ? 1.0 : 0.25;
  JeDaridovuv = false;
  Rezerva2 = false;
  Rezerva3 = Rezerva4 = true;
  Rezerva5 = 4;
  KodVysledku = 0;
  DosazeneZatizeni = 1.0;
  RedukcniFaktor = 0.9;
  MinRedukcniFaktor = 0.99;
  UpdateStiffness = 1;
  ToleranceChybyNevyrovSil = 0.01;
  ToleranceChybyEnergie = 0.01;
  ToleranceChybyNavratuNaPlochuPlast = 0.0001;
  LineSearch = true;
  MetodaLineSearch = 1;
  ToleranceChybyLineSearch = 0.8;
  LineSearchLimitMin = 0.1;
  LineSearchLimitMax = 1.0;
  MaxPocetIterLineSearch = 3;
  RedukceParametruZeminy = 2;
  RespektovatMaterRozhr = stability;
  ArcLengthMethod = 0;
  ArcLengthDelkaOblouku = 0;
  DelkaOblouku = 0.002;
  ArcLengthOptimalizovatDelkuOblouku = false;
  ArcLengthOptimPocetIteraci = 8;
  ArcLengthPomerZatizPosun = 0;
  ArcLengthOptimalizovatPomerZatizPosun = false;
  ArcLengthRelaxacniFaktor = 2;
  ArcLengthMaxPocetRelaxaci = 2;
  ArcLengthMaxPocetVypoctKroku = 10;
  RedukovanaSoudrznost = RedukovanyUhelTreni = 0;
  PocetKrokuArcLength = 0;
  GeostatickaStandardni = true;
  Rezerva6 = false;
}

// Assigns every field either from the stream or from a fallback, so the result does not depend on
// what the object held before. The fallbacks are written out here and not taken from Reset, so
// that a change of today's defaults leaves the meaning of old files alone.
void TBrenzoDataVypocet::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  // The 10 is the newest layout known here and must equal the number Store writes. A new field
  // goes at the end of both methods, with both numbers raised and a fallback for version 10 and
  // older.
  const std::int32_t version = ReadVersion(Stream, 10);
  Rezerva1 = ReadInteger(Stream);
  Tisknout = ReadBoolean(Stream);
  SpolecnaHodnota = ReadInteger(Stream);
  MetodaVypoctu = ReadInteger(Stream);
  ToleranceChybyPosunu = ReadDouble(Stream);
  RelaxacniFaktor = ReadInteger(Stream);
  MaxIterLocal = ReadInteger(Stream);
  MaxIterTimeStep = ReadInteger(Stream);
  MinIterTimeStep = ReadInteger(Stream);
  MaxPocetRelaxaci = ReadInteger(Stream);
  PocatCasKrok = ReadDouble(Stream);

  // Fields added by later versions; older files get the values those versions assumed, which
  // are not always today's defaults.
  JeDaridovuv = Rezerva2 = false;
  Rezerva3 = Rezerva4 = true;
  // The version steps add up: a version 4 stream passes this test and those for 2, 3 and 4, then
  // ends, and the remaining fields take their fallbacks. A version 0 stream ends with
  // PocatCasKrok.
  if (version >= 1) {
    JeDaridovuv = ReadBoolean(Stream);
    Rezerva2 = ReadBoolean(Stream);
    Rezerva3 = ReadBoolean(Stream);
    Rezerva4 = ReadBoolean(Stream);
  }
  Rezerva5 = 4;
  KodVysledku = 0;
  DosazeneZatizeni = 1.0;
  RedukcniFaktor = 0.9;
  if (version >= 2) {
    Rezerva5 = ReadInteger(Stream);
    KodVysledku = ReadInteger(Stream);
    DosazeneZatizeni = ReadDouble(Stream);
    RedukcniFaktor = ReadDouble(Stream);
  }
  // Only the chosen branch of the conditional runs, so an older stream is not advanced for a field
  // it does not hold.
  MinRedukcniFaktor = version >= 3 ? ReadDouble(Stream) : 0.99;
  UpdateStiffness = 1;
  ToleranceChybyNevyrovSil = ToleranceChybyEnergie = 0.01;
  // Ten times the value Reset gives (0.0001). A file older than version 4 therefore keeps the
  // coarser tolerance, and IsNonStandard reports it as changed, since the two differ at four
  // decimals.
  ToleranceChybyNavratuNaPlochuPlast = 0.001;
  LineSearch = true;
  MetodaLineSearch = 1;
  ToleranceChybyLineSearch = 0.8;
  LineSearchLimitMin = 0.1;
  LineSearchLimitMax = 1.0;
  MaxPocetIterLineSearch = 3;
  if (version >= 4) {
    UpdateStiffness = ReadInteger(Stream);
    ToleranceChybyNevyrovSil = ReadDouble(Stream);
    ToleranceChybyEnergie = ReadDouble(Stream);
    ToleranceChybyNavratuNaPlochuPlast = ReadDouble(Stream);
    LineSearch = ReadBoolean(Stream);
    MetodaLineSearch = ReadInteger(Stream);
    ToleranceChybyLineSearch = ReadDouble(Stream);
    LineSearchLimitMin = ReadDouble(Stream);
    LineSearchLimitMax = ReadDouble(Stream);
    MaxPocetIterLineSearch = ReadInteger(Stream);
  }
  RedukceParametruZeminy = version >= 5 ? ReadInteger(Stream) : 2;
  // False whatever the kind of task, as Load does not know the kind; Reset would give true for
  // kind 1.
  RespektovatMaterRozhr = false;
  ArcLengthMethod = ArcLengthDelkaOblouku = 0;
  DelkaOblouku = 0.002;
  ArcLengthOptimalizovatDelkuOblouku = false;
  ArcLengthOptimPocetIteraci = 8;
  ArcLengthPomerZatizPosun = 0;
  ArcLengthOptimalizovatPomerZatizPosun = false;
  ArcLengthRelaxacniFaktor = 2;
  // This limit and the next one also differ from Reset, which gives 2 relaxations and 10 steps, so
  // a file older than version 6 compares as non-standard for both kinds.
  ArcLengthMaxPocetRelaxaci = 5;
  ArcLengthMaxPocetVypoctKroku = 100;
  if (version >= 6) {
    RespektovatMaterRozhr = ReadBoolean(Stream);
    ArcLengthMethod = ReadInteger(Stream);
    ArcLengthDelkaOblouku = ReadInteger(Stream);
    DelkaOblouku = ReadDouble(Stream);
    ArcLengthOptimalizovatDelkuOblouku = ReadBoolean(Stream);
    ArcLengthOptimPocetIteraci = ReadInteger(Stream);
    ArcLengthPomerZatizPosun = ReadDouble(Stream);
    ArcLengthOptimalizovatPomerZatizPosun = ReadBoolean(Stream);
    ArcLengthRelaxacniFaktor = ReadInteger(Stream);
    ArcLengthMaxPocetRelaxaci = ReadInteger(Stream);
    ArcLengthMaxPocetVypoctKroku = ReadInteger(Stream);
  }
  RedukovanaSoudrznost = RedukovanyUhelTreni = 0;
  if (version >= 7) {
    RedukovanaSoudrznost = ReadDouble(Stream);
    RedukovanyUhelTreni = ReadDouble(Stream);
  }
  PocetKrokuArcLength = version >= 8 ? ReadInteger(Stream) : 0;
  GeostatickaStandardni = version >= 9 ? ReadBoolean(Stream) : true;
  Rezerva6 = version >= 10 ? ReadBoolean(Stream) : false;
  // Each setting is named as the settings dialog captions it (with its page where two pages share
  // a caption); the summary of the last run as the run's account calls it. Counts and choices are
  // whole numbers, written as such.
  const auto whole = [](std::int32_t V, const velt::TEntryRange& Range, const char* Name) {
    // A double holds every 32-bit integer exactly, so the conversion cannot move a count across a
    // limit.
    return velt::WholeValue(static_cast<double>(V), Range, Name);
  };
  // The check runs after the whole object has been read, so the fields already hold the stream's
  // values when one is refused. The fallbacks pass through the same ranges: narrowing a range
  // below must not exclude a fallback above, or old files that rely on it would be refused too.
  velt::RequireInRange({whole(MetodaVypoctu, kTwoChoices, "Metoda"),
                        {ToleranceChybyPosunu, kToleranceRange, "Tolerance chyby posunutí", kTolerancePlaces},
                        whole(RelaxacniFaktor, kRelaxacniFaktorRange, "Relaxační faktor"),
                        whole(MaxIterLocal, kMaxIteraciRange, "Maximální počet iterací pro jeden plastický krok"),
                        whole(MaxIterTimeStep, kMaxIteraciRange, "Maximální počet iterací pro jeden výp. krok"),
                        whole(MinIterTimeStep, kPocetKrokuRange, "Minimální počet iterací pro jeden výp. krok"),
                        whole(MaxPocetRelaxaci, kPocetRelaxaciRange, "Maximální počet relaxací"),
                        {PocatCasKrok, kPocatCasKrokRange, "Počáteční výpočtový krok", kStepPlaces},
                        {DosazeneZatizeni, kRunSummaryRange, "dosažené zatížení", 6},
                        {RedukcniFaktor, kFactorRange, "Redukční faktor", kFactorPlaces},
                        {MinRedukcniFaktor, kFactorRange, "Min. redukční faktor", kFactorPlaces},
                        whole(UpdateStiffness, kThreeChoices, "Změna matice tuhosti"),
                        {ToleranceChybyNevyrovSil, kToleranceRange, "Tolerance chyby nevyrovnaných sil", kTolerancePlaces},
                        {ToleranceChybyEnergie, kToleranceRange, "Tolerance chyby energie", kTolerancePlaces},
                        {ToleranceChybyNavratuNaPlochuPlast, kToleranceRange, "Tolerance chyby návratu na plochu plasticity",
                         kTolerancePlaces},
                        whole(MetodaLineSearch, kTwoChoices, "Způsob řešení"),
                        {ToleranceChybyLineSearch, kFactorRange, "Tolerance chyby nevyrovnaných sil (Line search)",
                         kTolerancePlaces},
                        {LineSearchLimitMin, kFactorRange, "Line search limit - minimum", kFactorPlaces},
                        {LineSearchLimitMax, kFactorRange, "Line search limit - maximum", kFactorPlaces},
                        whole(MaxPocetIterLineSearch, kMaxIteraciRange, "Maximální počet iterací pro line search"),
                        whole(RedukceParametruZeminy, kThreeChoices, "Redukce parametrů zeminy"),
                        whole(ArcLengthMethod, kTwoChoices, "Metoda (Arc-length)"),
                        whole(ArcLengthDelkaOblouku, kThreeChoices, "Délka oblouku"),
                        {DelkaOblouku, kDelkaObloukuRange, "zadaná délka oblouku", kArcPlaces},
                        whole(ArcLengthOptimPocetIteraci, kPocetKrokuRange, "Optimální počet iterací v 1. výp. kroku"),
                        {ArcLengthPomerZatizPosun, kPomerZatizPosunRange, "Poměr zatížení/posun", kFactorPlaces},
                        whole(ArcLengthRelaxacniFaktor, kRelaxacniFaktorRange, "Relaxační faktor (Arc-length)"),
                        whole(ArcLengthMaxPocetRelaxaci, kPocetRelaxaciRange, "Maximální počet relaxací (Arc-length)"),
                        whole(ArcLengthMaxPocetVypoctKroku, kPocetKrokuRange, "Maximální počet výpočtových kroků"),
                        {RedukovanaSoudrznost, kRunSummaryRange, "redukovaná soudržnost c"},
                        {RedukovanyUhelTreni, kRunSummaryRange, "redukovaný úhel vnitřního tření φ"}});
}

// Must mirror the reading order in Load exactly, because the fields carry no names or tags in the
// stream and a swapped pair would shift or mix up values.
void TBrenzoDataVypocet::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  // The newest layout is written even for an object loaded from an older file. Its fallbacks
  // thereby become stored values: a version 3 file saved again carries the tolerance 0.001
  // explicitly.
  WriteVersion(Stream, 10);
  WriteInteger(Stream, Rezerva1);
  WriteBoolean(Stream, Tisknout);
  WriteInteger(Stream, SpolecnaHodnota);
  WriteInteger(Stream, MetodaVypoctu);
  WriteDouble(Stream, ToleranceChybyPosunu);
  WriteInteger(Stream, RelaxacniFaktor);
  WriteInteger(Stream, MaxIterLocal);
  WriteInteger(Stream, MaxIterTimeStep);
  WriteInteger(Stream, MinIterTimeStep);
  WriteInteger(Stream, MaxPocetRelaxaci);
  WriteDouble(Stream, PocatCasKrok);
  WriteBoolean(Stream, JeDaridovuv);
  WriteBoolean(Stream, Rezerva2);
  WriteBoolean(Stream, Rezerva3);
  WriteBoolean(Stream, Rezerva4);
  WriteInteger(Stream, Rezerva5);
  WriteInteger(Stream, KodVysledku);
  WriteDouble(Stream, DosazeneZatizeni);
  WriteDouble(Stream, RedukcniFaktor);
  WriteDouble(Stream, MinRedukcniFaktor);
  WriteInteger(Stream, UpdateStiffness);
  WriteDouble(Stream, ToleranceChybyNevyrovSil);
  WriteDouble(Stream, ToleranceChybyEnergie);
  WriteDouble(Stream, ToleranceChybyNavratuNaPlochuPlast);
  WriteBoolean(Stream, LineSearch);
  WriteInteger(Stream, MetodaLineSearch);
  WriteDouble(Stream, ToleranceChybyLineSearch);
  WriteDouble(Stream, LineSearchLimitMin);
  WriteDouble(Stream, LineSearchLimitMax);
  WriteInteger(Stream, MaxPocetIterLineSearch);
  WriteInteger(Stream, RedukceParametruZeminy);
  WriteBoolean(Stream, RespektovatMaterRozhr);
  WriteInteger(Stream, ArcLengthMethod);
  WriteInteger(Stream, ArcLengthDelkaOblouku);
  WriteDouble(Stream, DelkaOblouku);
  WriteBoolean(Stream, ArcLengthOptimalizovatDelkuOblouku);
  WriteInteger(Stream, ArcLengthOptimPocetIteraci);
  WriteDouble(Stream, ArcLengthPomerZatizPosun);
  WriteBoolean(Stream, ArcLengthOptimalizovatPomerZatizPosun);
  WriteInteger(Stream, ArcLengthRelaxacniFaktor);
  WriteInteger(Stream, ArcLengthMaxPocetRelaxaci);
  WriteInteger(Stream, ArcLengthMaxPocetVypoctKroku);
  WriteDouble(Stream, RedukovanaSoudrznost);
  WriteDouble(Stream, RedukovanyUhelTreni);
  WriteInteger(Stream, PocetKrokuArcLength);
  WriteBoolean(Stream, GeostatickaStandardni);
  WriteBoolean(Stream, Rezerva6);
}

// Compares the choices that steer the computation with the defaults of Kind. Left out are
// Tisknout, the Rezerva fields, JeDaridovuv, GeostatickaStandardni and the values KodVysledku,
// DosazeneZatizeni, RedukovanaSoudrznost, RedukovanyUhelTreni and PocetKrokuArcLength, so a
// difference in those alone does not count.
bool TBrenzoDataVypocet::IsNonStandard(std::int32_t Kind) const {
  // Building the reference object runs Reset, so a kind other than 0 or 1 raises the internal
  // error here. Settings at their defaults for kind 0 are non-standard for kind 1, for example by
  // the initial step of 0.25 against 1.0.
  const TBrenzoDataVypocet d(Kind);
  return SpolecnaHodnota != d.SpolecnaHodnota || MetodaVypoctu != d.MetodaVypoctu ||
         RelaxacniFaktor != d.RelaxacniFaktor || MaxIterLocal != d.MaxIterLocal ||
         MinIterTimeStep != d.MinIterTimeStep ||
         !Same(kFactorPlaces, RedukcniFaktor, d.RedukcniFaktor) ||
         !Same(kFactorPlaces, MinRedukcniFaktor, d.MinRedukcniFaktor) ||
         MaxPocetRelaxaci != d.MaxPocetRelaxaci || !Same(kStepPlaces, PocatCasKrok, d.PocatCasKrok) ||
         UpdateStiffness != d.UpdateStiffness || MaxIterTimeStep != d.MaxIterTimeStep ||
         !Same(kTolerancePlaces, ToleranceChybyPosunu, d.ToleranceChybyPosunu) ||
         !Same(kTolerancePlaces, ToleranceChybyNevyrovSil, d.ToleranceChybyNevyrovSil) ||
         !Same(kTolerancePlaces, ToleranceChybyEnergie, d.ToleranceChybyEnergie) ||
         RespektovatMaterRozhr != d.RespektovatMaterRozhr ||
         !Same(kTolerancePlaces, ToleranceChybyNavratuNaPlochuPlast, d.ToleranceChybyNavratuNaPlochuPlast) ||
         LineSearch != d.LineSearch || MetodaLineSearch != d.MetodaLineSearch ||
         !Same(kTolerancePlaces, ToleranceChybyLineSearch, d.ToleranceChybyLineSearch) ||
         !Same(kFactorPlaces, LineSearchLimitMin, d.LineSearchLimitMin) ||
         !Same(kFactorPlaces, LineSearchLimitMax, d.LineSearchLimitMax) ||
         MaxPocetIterLineSearch != d.MaxPocetIterLineSearch ||
         RedukceParametruZeminy != d.RedukceParametruZeminy || ArcLengthMethod != d.ArcLengthMethod ||
         ArcLengthDelkaOblouku != d.ArcLengthDelkaOblouku ||
         !Same(kArcPlaces, DelkaOblouku, d.DelkaOblouku) ||
         ArcLengthOptimalizovatDelkuOblouku != d.ArcLengthOptimalizovatDelkuOblouku ||
         ArcLengthOptimPocetIteraci != d.ArcLengthOptimPocetIteraci ||
         !Same(kFactorPlaces, ArcLengthPomerZatizPosun, d.ArcLengthPomerZatizPosun) ||
         ArcLengthOptimalizovatPomerZatizPosun != d.ArcLengthOptimalizovatPomerZatizPosun ||
         ArcLengthRelaxacniFaktor != d.ArcLengthRelaxacniFaktor ||
         ArcLengthMaxPocetRelaxaci != d.ArcLengthMaxPocetRelaxaci ||
         ArcLengthMaxPocetVypoctKroku != d.ArcLengthMaxPocetVypoctKroku;
}

// The numbers passed here and in the five methods below are the first report text, the error for
// an interface text and the error for a report text. The report texts of the six enumerations lie
// end to end: 1-2, 3-5, 6-7, 8-10, 11-12 and 13-15.
std::string TBrenzoDataVypocet::MetodaText(std::int32_t Value, bool Report) {
  return EnumText(Value, Report, {"Newton-Raphson", "Arc-length"}, 1, 1, 9);
}
std::string TBrenzoDataVypocet::ZmenaMaticeText(std::int32_t Value, bool Report) {
  return EnumText(Value, Report, {"neměnit", "po každé iteraci", "po každém výpočtovém kroku"}, 3, 2, 10);
}
std::string TBrenzoDataVypocet::LineSearchText(std::int32_t Value, bool Report) {
  return EnumText(Value, Report, {"iterovat", "neiterovat"}, 6, 3, 16);
}
std::string TBrenzoDataVypocet::RedukceZeminyText(std::int32_t Value, bool Report) {
  return EnumText(Value, Report, {"redukovat c", "redukovat fi", "redukovat c, fi"}, 8, 4, 13);
}
// The interface names start with a capital because they stand alone; the report text is set into a
// sentence after a colon and so is lower case.
std::string TBrenzoDataVypocet::ArcLengthMetodaText(std::int32_t Value, bool Report) {
  return EnumText(Value, Report, {"Crisfield", "Konzistentně linearizovaná"}, 11, 7, 15);
}
std::string TBrenzoDataVypocet::DelkaObloukuText(std::int32_t Value, bool Report) {
  return EnumText(Value, Report, {"Určit z výp. kroku", "Přiřadit z předchozí fáze", "Zadat"}, 13, 8, 15);
}

// Prints the general settings, then the section of the chosen method, then the line search, with
// an empty line after each. The settings of the method not in use are left out, although
// IsNonStandard still compares them. A missing Doc is answered silently, even with an invalid
// Kind, as that test comes first.
void TBrenzoDataVypocet::WriteReport(velt::report::IVeltVystup* Doc, std::int32_t Kind) const {
  if (!Doc) return;
  if (Kind != 0 && Kind != 1) RaiseInternalError(kDataVypocetUnit, 6);
  ResetOutputStyle(Doc);
  WriteOutputHeading(Doc, OutText(16));
  WriteOutputMarkedLine(Doc, OutText(17));
  Line(Doc, OutText(18) + MetodaText(MetodaVypoctu, true));
  // The matrix type is derived from the update choice: 0, never updated, is reported as elastic
  // (text 19), while 1 and 2 are reported as tangent (text 20). The text has two places, filled in
  // this order.
  Line(Doc, Fill(OutText(21), {ZmenaMaticeText(UpdateStiffness, true), OutText(UpdateStiffness == 0 ? 19 : 20)}));
  Line(Doc, Fill(OutText(22), {Int(MaxIterTimeStep)}));
  Line(Doc, Fill(OutText(23), {Num(kStepPlaces, PocatCasKrok)}));
  Line(Doc, Fill(OutText(24), {Num(kTolerancePlaces, ToleranceChybyPosunu)}));
  Line(Doc, Fill(OutText(25), {Num(kTolerancePlaces, ToleranceChybyNevyrovSil)}));
  Line(Doc, Fill(OutText(26), {Num(kTolerancePlaces, ToleranceChybyEnergie)}));
  // The reduction of soil parameters is printed for kind 1 only, though the fields exist and are
  // stored for both kinds.
  if (Kind == 1) {
    Line(Doc, Fill(OutText(27), {Num(kFactorPlaces, RedukcniFaktor)}));
    Line(Doc, Fill(OutText(28), {Num(kFactorPlaces, MinRedukcniFaktor)}));
    Line(Doc, Fill(OutText(29), {RedukceZeminyText(RedukceParametruZeminy, true)}));
  }
  Line(Doc, OutText(RespektovatMaterRozhr ? 30 : 31));
  Line(Doc, "");

  if (MetodaVypoctu == kArcLength) {
    WriteOutputMarkedLine(Doc, OutText(37));
    Line(Doc, Fill(OutText(38), {ArcLengthMetodaText(ArcLengthMethod, true)}));
    Line(Doc, Fill(OutText(39), {DelkaObloukuText(ArcLengthDelkaOblouku, true)}));
    // The optimal iteration count is printed only when the arc length is optimised; otherwise one
    // line says that it is not.
    if (ArcLengthOptimalizovatDelkuOblouku) {
      Line(Doc, OutText(40));
      Line(Doc, Fill(OutText(41), {Int(ArcLengthOptimPocetIteraci)}));
    } else {
      Line(Doc, OutText(42));
    }
    // Unlike the arc length above, the ratio is printed in both cases, and the next line says
    // whether it is optimised.
    Line(Doc, Fill(OutText(43), {Num(kFactorPlaces, ArcLengthPomerZatizPosun)}));
    Line(Doc, OutText(ArcLengthOptimalizovatPomerZatizPosun ? 44 : 45));
    Line(Doc, Fill(OutText(46), {Int(ArcLengthRelaxacniFaktor)}));
    Line(Doc, Fill(OutText(47), {Int(ArcLengthMaxPocetRelaxaci)}));
    Line(Doc, Fill(OutText(48), {Int(ArcLengthMaxPocetVypoctKroku)}));
  } else {
    WriteOutputMarkedLine(Doc, OutText(32));
    Line(Doc, Fill(OutText(33), {Int(RelaxacniFaktor)}));
    // MaxPocetRelaxaci is printed for both kinds but under different wording: text 34 counts
    // relaxations per computation step, text 36 relaxations of the reduction factor. The minimum
    // number of iterations appears for kind 0 only.
    if (Kind == 0) {
      Line(Doc, Fill(OutText(34), {Int(MaxPocetRelaxaci)}));
      Line(Doc, Fill(OutText(35), {Int(MinIterTimeStep)}));
    } else {
      Line(Doc, Fill(OutText(36), {Int(MaxPocetRelaxaci)}));
    }
  }
  Line(Doc, "");

  // With the line search off, a single line says so and its stored parameters stay unprinted.
  if (LineSearch) {
    WriteOutputMarkedLine(Doc, OutText(49));
    Line(Doc, Fill(OutText(50), {LineSearchText(MetodaLineSearch, true)}));
    Line(Doc, Fill(OutText(51), {Num(kTolerancePlaces, ToleranceChybyLineSearch)}));
    Line(Doc, Fill(OutText(52), {Int(MaxPocetIterLineSearch)}));
    Line(Doc, Fill(OutText(53), {Num(kFactorPlaces, LineSearchLimitMin)}));
    Line(Doc, Fill(OutText(54), {Num(kFactorPlaces, LineSearchLimitMax)}));
  } else {
    WriteOutputMarkedLine(Doc, OutText(55));
  }
  Line(Doc, "");
}

// Prints the two plasticity values that WriteReport leaves out. It writes no main heading and
// takes no kind, since both values have the same defaults for kinds 0 and 1.
void TBrenzoDataVypocet::WritePlasticityReport(velt::report::IVeltVystup* Doc) const {
  if (!Doc) return;
  ResetOutputStyle(Doc);
  WriteOutputMarkedLine(Doc, OutText(56));
  Line(Doc, Fill(OutText(57), {Num(kTolerancePlaces, ToleranceChybyNavratuNaPlochuPlast)}));
  Line(Doc, Fill(OutText(58), {Int(MaxIterLocal)}));
  Line(Doc, "");
}

velt::com::HRESULT TBrenzoDataVypocet::QueryInterface(const velt::com::IID& iid, void** object) {
  if (!object) return velt::com::E_POINTER;
  // The report interfaces are tried first; every other identifier goes on to TVeltObject, whose
  // answer is returned unchanged.
  if (QueryReportInterface(iid, object)) return velt::com::S_OK;
  return TVeltObject::QueryInterface(iid, object);
}

// Answers success without writing anything or looking at its arguments, so a caller sees an empty
// listing and not a failure.
velt::com::HRESULT TBrenzoDataVypocet::WriteVypis(velt::report::IVeltVystup*, std::int32_t) {
  return velt::com::S_OK;
}

velt::com::HRESULT TBrenzoDataVypocet::GetTitle(std::string* Title) {
  if (!Title) return velt::com::E_POINTER;
  // The title is the same text 16 that heads WriteReport. Lookup and string assignment both run
  // inside ReportGuard, whose result becomes the answer to the caller.
  return velt::ReportGuard([&] { *Title = OutText(16); });
}

// The record has no tags, so ReadNodeStatus must take the fields in this same order and with the
// same widths: bytes for the flags, integers and doubles for the rest.
void WriteNodeStatus(TStream& Stream, const TBrenzoNodeStatus& R) {
  WriteInteger(Stream, 0);
  WriteByte(Stream, R.Flag1);
  WriteByte(Stream, R.Flag2);
  WriteByte(Stream, R.Flag3);
  WriteInteger(Stream, R.Int1);
  WriteInteger(Stream, R.Int2);
  WriteDouble(Stream, R.Double1);
  WriteDouble(Stream, R.Double2);
  WriteInteger(Stream, R.Int3);
  WriteInteger(Stream, R.Int4);
  WriteByte(Stream, R.Flag4);
  WriteByte(Stream, R.Flag5);
}

// Each field is read in a statement of its own, which fixes the order of the reads; as arguments
// of one function call they could be evaluated in any order.
TBrenzoNodeStatus ReadNodeStatus(TStream& Stream) {
  TBrenzoNodeStatus r;
  // The leading integer is read and dropped, whatever its value. It still has to be consumed, or
  // Flag1 to Flag3 would be filled from its bytes and everything after them would be misplaced.
  ReadInteger(Stream);
  r.Flag1 = ReadByte(Stream);
  r.Flag2 = ReadByte(Stream);
  r.Flag3 = ReadByte(Stream);
  r.Int1 = ReadInteger(Stream);
  r.Int2 = ReadInteger(Stream);
  r.Double1 = ReadDouble(Stream);
  r.Double2 = ReadDouble(Stream);
  r.Int3 = ReadInteger(Stream);
  r.Int4 = ReadInteger(Stream);
  r.Flag4 = ReadByte(Stream);
  r.Flag5 = ReadByte(Stream);
  return r;
}
