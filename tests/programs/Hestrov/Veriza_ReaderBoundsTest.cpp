// The reinforced slope's readers hold a reinforcement's parameters and the reduction factors to
// what their entries take: each bound taken, the step past it refused naming the field as its
// entry captions it.
#include "../ReaderRoundTrip.h"
#include "Veriza_Nastaveni.h"
#include "Veriza_Verizay.h"

#include <gtest/gtest.h>

namespace {

using namespace velt::test;
using R = TQLVerizaa;
using N = TVerizaNastaveni;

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

}  // namespace
