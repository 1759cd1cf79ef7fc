// The earth-pressure engine's readers hold every ranged field to what its entry takes: each bound
// taken, the step past it refused naming the field as its frame or dialog captions it (a value only
// the analysis writes as the print or the frame shows it), and a choice held to those offered.
#include "../../programs/ReaderRoundTrip.h"
#include "Stab_DataVypocet.h"
#include "TL_Dimenzace.h"
#include "TL_Nastaveni.h"
#include "TL_OdporNaLici.h"
#include "TL_Posouzeni.h"
#include "TL_WallProgram.h"
#include "TL_ZadanaSila.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using namespace velt::test;
using S = TTLNastaveni;

TEST(TLReaderBounds, TheSettingsTakeWhatTheirEntriesTake) {
  const auto factor = [](const char* Caption, const velt::TEntryRange& Range, double S::*Field) {
    return StoredField<S>(Caption, Range, 0.01, [Field](S& s, double v) { s.*Field = v; });
  };
  const auto whole = [](const char* Caption, const velt::TEntryRange& Range, std::int32_t S::*Field) {
    TReaderField field = StoredField<S>(Caption, Range, 1, [Field](S& s, double v) { s.*Field = StoredWhole(v); });
    field.Store = TFieldStore::Integer;
    return field;
  };
  ExpectReaderBounds({
      // The factors in use and the user's own, both as the user's fields take them.
      factor("S. redukce úhlu vnitřního tření γmφ", S::kRedukceRange, &S::GamaMFi),
      factor("S. redukce soudržnosti γmc", S::kRedukceRange, &S::GamaMC),
      factor("S. redukce Poissonova čísla γmν", S::kRedukceRange, &S::GamaMNy),
      factor("S. redukce obj. tíhy před konstr. γmγ", S::kRedukceRange, &S::GamaMGamaPred),
      factor("S. redukce obj. tíhy za konstr. γmγ", S::kRedukceRange, &S::GamaMGamaZa),
      factor("S. redukce úhlu vnitřního tření γmφ", S::kRedukceRange, &S::UzivGamaMFi),
      factor("S. redukce soudržnosti γmc", S::kRedukceRange, &S::UzivGamaMC),
      factor("S. redukce Poissonova čísla γmν", S::kRedukceRange, &S::UzivGamaMNy),
      factor("S. redukce obj. tíhy před konstr. γmγ", S::kRedukceRange, &S::UzivGamaMGamaPred),
      factor("S. redukce obj. tíhy za konstr. γmγ", S::kRedukceRange, &S::UzivGamaMGamaZa),
      factor("Stupeň bezp. na posunutí", S::kStupenRange, &S::FSPosunuti),
      factor("Stupeň bezp. na překlopení", S::kStupenRange, &S::FSPreklopeni),
      factor("Stupeň bezp. namáh. sítě", S::kStupenSiteRange, &S::FSSite),
      factor("S. redukce tření mezi bloky kt", S::kKtRange, &S::Kt),
      factor("Koef. regulující místo aktivace zemního odporu wp", S::kWpRange, &S::Wp),
      whole("Počet dělení stěny na KP", S::kPocetDeleniRange, &S::PocetDeleni),
      // The choices: the pressure kinds and the methods the computation knows.
      whole("Tlak působící na zeď", S::kDruhTlakuRange, &S::DruhTlaku),
      whole("Výpočet", S::kMetodaRange, &S::Metoda),
  });
}

TEST(TLReaderBounds, AVerificationTakesWhatItsFieldsTake) {
  using P = TTLPosouzeni;
  // The adhesion and the angle as the user's own, in the ranges of their fields.
  const auto field = [](const char* Caption, const velt::TEntryRange& Range, double P::*Field) {
    return StoredField<P>(Caption, Range, 0.01, [Field](P& p, double v) {
      p.UzivHodnoty = true;
      p.*Field = v;
    });
  };
  ExpectReaderBounds({
      field("Soudržnost zeminy a", P::kARange, &P::A),
      field("Úhel vnitřního tření ψ", P::PsiRange(), &P::Psi),
      field("Únosnost základové půdy Rd", P::kRdRange, &P::Rd),
      field("Součinitel soudržnosti γa", P::kGamaMaRange, &P::GamaMa),
      field("Součinitel úhlu vnitřního tření γmψ", P::kGamaMpsiRange, &P::GamaMpsi),
      // A computed force's coefficient as its grid column takes it.
      StoredField<P>("součinitel dimenzace", kKoeficientRange, 0.01, [](P& p, double v) {
        const double one = 1.0;
        p.Koeficienty->Add(&one);
        p.Koeficienty->Add(&v);
      }),
  });
}

TEST(TLReaderBounds, AGivenForceTakesWhatItsDialogTakes) {
  using F = TTLZadanaSila;
  const auto field = [](const char* Caption, const velt::TEntryRange& Range, void (*Set)(F&, double)) {
    return StoredField<F>(Caption, Range, 0.01, [Set](F& f, double v) {
      f.Bod = {0.5, 1.5};
      Set(f, v);
    });
  };
  ExpectReaderBounds({
      field("Velikost Fx", F::kSilaRange, [](F& f, double v) { f.Fx = v; }),
      field("Velikost Fz", F::kSilaRange, [](F& f, double v) { f.Fz = v; }),
      field("Působiště x", F::kBodRange, [](F& f, double v) { f.Bod.X = v; }),
      field("Působiště z", F::kBodRange, [](F& f, double v) { f.Bod.Y = v; }),
  });
}

// The shape record's check that the wall programs' readers share: each dimension and batter named
// as the shape's frame labels it; a dimension its type does not use is 0.
TEST(TLReaderBounds, AShapeRecordTakesWhatItsFieldsTake) {
  const auto answer = [](auto Check) {
    try {
      Check();
    } catch (const std::exception& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  ExpectReaderBounds({
      {"h1", velt::tl::kShapeDimensionRange, 0.01,
       [&](double v) { return answer([v] { velt::tl::RequireShapeFields({{"k", 0.4}, {"h1", v}}, {{"s1", 0}}); }); }},
      {"s2", velt::tl::kShapeBatterRange, 0.01,
       [&](double v) { return answer([v] { velt::tl::RequireShapeFields({{"k", 0.4}}, {{"s1", 0}, {"s2", v}}); }); }},
  });
  EXPECT_EQ(answer([] { velt::tl::RequireShapeFields({{"k", 0.4}, {"h1", 0}}, {}); }), "");
}

// A slope task: the earthquake coefficients as the frame takes them (three decimals), the circle
// within the length bound, its angles where it may meet the terrain, the choices the frame and
// the analysis know, and the results values of any quantity, each named as the frame or the
// print shows it.
TEST(TLReaderBounds, ASlopeTaskTakesWhatItsFrameTakes) {
  using T = TStabDataVypocet;
  const auto field = [](const char* Caption, const velt::TEntryRange& Range, double Step, void (*Set)(T&, double)) {
    return StoredField<T>(Caption, Range, Step, [Set](T& t, double v) { Set(t, v); },
                          [] { return std::make_unique<T>(nullptr); });
  };
  const auto whole = [&](const char* Caption, const velt::TEntryRange& Range, void (*Set)(T&, double)) {
    TReaderField f = field(Caption, Range, 1, Set);
    f.Store = TFieldStore::Integer;
    return f;
  };
  // A factor not computed yet is unset; any computed one is a number.
  const auto result = [&](const char* Caption, void (*Set)(T&, double)) { return field(Caption, velt::kAnyQuantityRange, 1, Set); };
  ExpectReaderBounds({
      field("Faktor vodorovné akcelerace kn", StabNastaveni::kKhRange, 0.001, [](T& t, double v) { t.Nastaveni.kh = v; }),
      field("Koeficient svislého zemětřesení kv", StabNastaveni::kKvRange, 0.001, [](T& t, double v) { t.Nastaveni.kv = v; }),
      field("střed X", SmPlochaKruh::kStredRange, 0.01, [](T& t, double v) { t.Kruh.Stred.X = v; }),
      field("střed Z", SmPlochaKruh::kStredRange, 0.01, [](T& t, double v) { t.Kruh.Stred.Y = v; }),
      field("úhel α1", SmPlochaKruh::kUhelRange, 0.01, [](T& t, double v) { t.Kruh.Alfa1 = v; }),
      field("úhel α2", SmPlochaKruh::kUhelRange, 0.01, [](T& t, double v) { t.Kruh.Alfa2 = v; }),
      whole("Typ smykové plochy", StabNastaveni::kTypSmPlochyRange, [](T& t, double v) { t.Nastaveni.TypSmPlochy = StoredWhole(v); }),
      whole("kód výsledku polygonální plochy", VystupSarma::kStavSarmaRange, [](T& t, double v) { t.Sarma.StavSarma = StoredWhole(v); }),
      result("Fs (Sarma)", [](T& t, double v) { t.Sarma.StupenSarma = v; }),
      result("Fs (Bishop)", [](T& t, double v) { t.Bishop.StupenBishop = v; }),
      result("Fs (Petterson)", [](T& t, double v) { t.Bishop.StupenPetterson = v; }),
      result("největší efektivní napětí proužků", [](T& t, double v) { t.Bishop.MaxEfNapeti = v; }),
      result("největší pórový tlak proužků", [](T& t, double v) { t.Bishop.MaxPorTlak = v; }),
      result("Sumace aktivních sil", [](T& t, double v) { t.Bishop.SumaAktivnich = v; }),
      result("Sumace pasivních sil", [](T& t, double v) { t.Bishop.SumaPasivnich = v; }),
      result("efektivní napětí proužku 1", [](T& t, double v) { t.Bishop.EfNapeti[0] = v; }),
      result("pórový tlak proužku 20", [](T& t, double v) { t.Bishop.PorTlak[19] = v; }),
      result("délka kotvy č. 2", [](T& t, double v) {
        const double first = 4.5;
        t.GetDelkyKotev().Add(&first);
        t.GetDelkyKotev().Add(&v);
      }),
  });
  // The radius above 0 within the length bound, and 0 for a task with no circle yet.
  const TReaderField radius = field("poloměr R", SmPlochaKruh::kPolomerRange, 0.01, [](T& t, double v) { t.Kruh.R = v; });
  for (double v : {0.0, 0.01, velt::kLengthLimit}) EXPECT_EQ(radius.Read(v), "") << v;
  for (double v : {-0.01, velt::kLengthLimit + 0.01, std::numeric_limits<double>::quiet_NaN()})
    EXPECT_NE(radius.Read(v).find("poloměr R"), std::string::npos) << v;
  // A factor not computed yet stands unset.
  EXPECT_EQ(field("Fs (Bishop)", velt::kAnyQuantityRange, 1, [](T& t, double) { t.Bishop.StupenBishop = UnsetDouble(); }).Read(0), "");
}

// The resistance in front of the wall is passive, at rest or not considered, as its frame offers.
TEST(TLReaderBounds, TheFrontResistanceIsOfAKindItsFrameOffers) {
  TReaderField kind = StoredField<TTLOdporNaLici>("druh odporu na líci", {TTLOdporNaLici::kPasivni, TTLOdporNaLici::kNeuvazovan}, 1,
                                                  [](TTLOdporNaLici& o, double v) { o.Typ = StoredWhole(v); });
  kind.Store = TFieldStore::Integer;
  ExpectReaderBounds({kind});
}

}  // namespace
