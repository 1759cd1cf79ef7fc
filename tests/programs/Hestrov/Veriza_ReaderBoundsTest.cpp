// The reinforced slope's readers hold a reinforcement's parameters and the reduction factors to
// what their entries take: each bound taken, the step past it refused naming the field as its
// entry captions it.
#include "../ReaderRoundTrip.h"
#include "Veriza_DataVypocet.h"
#include "Veriza_Nastaveni.h"
#include "Veriza_Verizay.h"

#include <gtest/gtest.h>

namespace {

using namespace velt::test;
using R = TQLVerizaa;
using N = TVerizaNastaveni;
using C = TVerizaDataVypocet;

TEST(VerizaReaderBounds, TheInputsTakeWhatTheirEntriesTake) {
  const auto reinforcement = [](const char* Caption, const velt::TEntryRange& Range, double R::*Field) {
    return StoredField<R>(Caption, Range, 0.01, [Field](R& r, double v) { r.*Field = v; });
  };
  const auto factor = [](const char* Caption, double N::*Field) {
    return StoredField<N>(Caption, N::kRedukceRange, 0.01, [Field](N& n, double v) { n.*Field = v; });
  };
  ExpectReaderBounds({
      reinforcement("Efektivní šířka", R::kSirkaRange, &R::EffectiveWidth),
      reinforcement("Koef. redukce únosnosti na vytržení", R::kKoeficientRange, &R::PullOut),
      reinforcement("Únos. na usmyknutí tanφa / tanφ", R::kKoeficientRange, &R::DirectShear),
      StoredField<R>("Počátek X", R::kBodRange, 0.01, [](R& r, double v) { r.Start.X = v; }),
      factor("S. redukce úhlu vnitřního tření", &N::GamaFi),
      factor("S. redukce soudržnosti", &N::GamaC),
      factor("S. redukce úhlu vnitřního tření", &N::UserGamaFi),
      factor("S. redukce soudržnosti", &N::UserGamaC),
      StoredField<N>("Výpočet", {N::kClassical, N::kLimitStates}, 1, [](N& n, double v) { n.Metoda = StoredWhole(v); }),
  });
}

// An analysis case: its slip circle and its ellipse as their dialogs take them, its surface type
// one of the two, and the results the solver writes back (any number, or not given).
TEST(VerizaReaderBounds, ACaseTakesWhatItsDialogsAndTheSolverGive) {
  using K = SmPlochaKruh;
  const auto real = [](const char* Caption, const velt::TEntryRange& Range, std::function<void(C&, double)> Set) {
    return StoredField<C>(Caption, Range, 0.01, std::move(Set));
  };
  ExpectReaderBounds({
      real("střed X", K::kStredRange, [](C& c, double v) { c.Kruh.Stred.X = v; }),
      real("střed Z", K::kStredRange, [](C& c, double v) { c.Kruh.Stred.Y = v; }),
      real("úhel α1", K::kUhelRange, [](C& c, double v) { c.Kruh.Alfa1 = v; }),
      real("úhel α2", K::kUhelRange, [](C& c, double v) { c.Kruh.Alfa2 = v; }),
      // A radius of 0 is a case with no circle.
      real("poloměr R", {0, K::kPolomerRange.Max}, [](C& c, double v) { c.Kruh.R = v; }),
      StoredField<C>("Smyk.plocha", {0, 1}, 1, [](C& c, double v) { c.TypSmPlochy = StoredWhole(v); }),
      real("Stupeň stability kruhové smykové plochy", velt::kAnyQuantityRange, [](C& c, double v) { c.StupenKruh = v; }),
      real("Stupeň stability polygonální smykové plochy", velt::kAnyQuantityRange,
           [](C& c, double v) { c.StupenPolygon = v; }),
      real("Průsečík výztuhy", velt::kAnyQuantityRange, [](C& c, double v) { c.GetVysledky1().Add(v); }),
      real("Využití výztuhy", velt::kAnyQuantityRange, [](C& c, double v) {
        c.GetVysledky1().Add(1);
        c.GetVysledky2().Add(v);
      }),
      real("Střed X", C::kElipsaStredRange, [](C& c, double v) { c.ElipsaStred.X = v; }),
      real("Střed Z", C::kElipsaStredRange, [](C& c, double v) { c.ElipsaStred.Y = v; }),
      real("Vodorovná poloosa a", C::kElipsaARange, [](C& c, double v) { c.ElipsaA = v; }),
      real("Svislá poloosa b", C::kElipsaBRange, [](C& c, double v) { c.ElipsaB = v; }),
      StoredField<C>("Dělení elipsy", C::kElipsaDeleniRange, 1, [](C& c, double v) { c.ElipsaDeleni = StoredWhole(v); }),
  });
  // Not given until computed or entered: taken as it stands.
  const std::unique_ptr<C> blank = std::make_unique<C>();
  blank->GetVysledky1().Add(UnsetDouble());
  EXPECT_EQ(ReadBackAnswer(*blank), "");
}

}  // namespace
