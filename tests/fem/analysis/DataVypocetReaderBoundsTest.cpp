// The analysis settings' reader holds every setting to what the settings dialog's field takes:
// each bound taken, the step past it refused naming the setting as the dialog captions it (with
// its page where two pages share a caption). The summary of the last run, which the run writes
// and no field bounds, may hold any value a quantity takes, of either sign.
#include "Brenzo_DataVypocet.h"
#include "../../programs/ReaderRoundTrip.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using namespace velt::test;
using S = TBrenzoDataVypocet;

TReaderField Real(std::string Caption, const velt::TEntryRange& Range, double Step, double S::*Field) {
  return StoredField<S>(std::move(Caption), Range, Step, [Field](S& s, double v) { s.*Field = v; });
}

TReaderField Whole(std::string Caption, const velt::TEntryRange& Range, std::int32_t S::*Field) {
  TReaderField field =
      StoredField<S>(std::move(Caption), Range, 1, [Field](S& s, double v) { s.*Field = StoredWhole(v); });
  field.Store = TFieldStore::Integer;
  return field;
}

TEST(DataVypocetReaderBounds, EverySettingTakesWhatItsFieldTakes) {
  ExpectReaderBounds({
      Whole("Metoda", S::kTwoChoices, &S::MetodaVypoctu),
      Whole("Změna matice tuhosti", S::kThreeChoices, &S::UpdateStiffness),
      Real("Tolerance chyby posunutí", S::kToleranceRange, 0.0001, &S::ToleranceChybyPosunu),
      Real("Tolerance chyby nevyrovnaných sil", S::kToleranceRange, 0.0001, &S::ToleranceChybyNevyrovSil),
      Real("Tolerance chyby energie", S::kToleranceRange, 0.0001, &S::ToleranceChybyEnergie),
      Whole("Maximální počet iterací pro jeden výp. krok", S::kMaxIteraciRange, &S::MaxIterTimeStep),
      Real("Počáteční výpočtový krok", S::kPocatCasKrokRange, 0.001, &S::PocatCasKrok),
      Real("Redukční faktor", S::kFactorRange, 0.001, &S::RedukcniFaktor),
      Real("Min. redukční faktor", S::kFactorRange, 0.001, &S::MinRedukcniFaktor),
      Whole("Redukce parametrů zeminy", S::kThreeChoices, &S::RedukceParametruZeminy),
      Whole("Relaxační faktor", S::kRelaxacniFaktorRange, &S::RelaxacniFaktor),
      Whole("Maximální počet relaxací", S::kPocetRelaxaciRange, &S::MaxPocetRelaxaci),
      Whole("Minimální počet iterací pro jeden výp. krok", S::kPocetKrokuRange, &S::MinIterTimeStep),
      Whole("Metoda (Arc-length)", S::kTwoChoices, &S::ArcLengthMethod),
      Whole("Délka oblouku", S::kThreeChoices, &S::ArcLengthDelkaOblouku),
      Real("zadaná délka oblouku", S::kDelkaObloukuRange, 0.0001, &S::DelkaOblouku),
      Whole("Optimální počet iterací v 1. výp. kroku", S::kPocetKrokuRange, &S::ArcLengthOptimPocetIteraci),
      Real("Poměr zatížení/posun", S::kPomerZatizPosunRange, 0.001, &S::ArcLengthPomerZatizPosun),
      Whole("Relaxační faktor (Arc-length)", S::kRelaxacniFaktorRange, &S::ArcLengthRelaxacniFaktor),
      Whole("Maximální počet relaxací (Arc-length)", S::kPocetRelaxaciRange, &S::ArcLengthMaxPocetRelaxaci),
      Whole("Maximální počet výpočtových kroků", S::kPocetKrokuRange, &S::ArcLengthMaxPocetVypoctKroku),
      Whole("Způsob řešení", S::kTwoChoices, &S::MetodaLineSearch),
      Real("Tolerance chyby nevyrovnaných sil (Line search)", S::kFactorRange, 0.0001, &S::ToleranceChybyLineSearch),
      Whole("Maximální počet iterací pro line search", S::kMaxIteraciRange, &S::MaxPocetIterLineSearch),
      Real("Line search limit - minimum", S::kFactorRange, 0.001, &S::LineSearchLimitMin),
      Real("Line search limit - maximum", S::kFactorRange, 0.001, &S::LineSearchLimitMax),
      Real("Tolerance chyby návratu na plochu plasticity", S::kToleranceRange, 0.0001,
           &S::ToleranceChybyNavratuNaPlochuPlast),
      Whole("Maximální počet iterací pro jeden plastický krok", S::kMaxIteraciRange, &S::MaxIterLocal),
  });
}

TEST(DataVypocetReaderBounds, TheLastRunsSummaryTakesAnyQuantity) {
  ExpectReaderBounds({
      Real("dosažené zatížení", S::kRunSummaryRange, 1, &S::DosazeneZatizeni),
      Real("redukovaná soudržnost c", S::kRunSummaryRange, 1, &S::RedukovanaSoudrznost),
      Real("redukovaný úhel vnitřního tření φ", S::kRunSummaryRange, 1, &S::RedukovanyUhelTreni),
  });
  // What the run writes of its code and its arc-length steps is read as it stands: the account of
  // the run words an unknown code itself.
  for (const std::int32_t v : {std::numeric_limits<std::int32_t>::min(), -1, 99, std::numeric_limits<std::int32_t>::max()}) {
    EXPECT_EQ(ReadBackAnswer<S>([v](S& s, double) { s.KodVysledku = v, s.PocetKrokuArcLength = v; }, 0), "") << v;
  }
}

}  // namespace
