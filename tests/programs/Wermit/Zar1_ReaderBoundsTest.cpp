// The sheet pile wall's readers hold every ranged field to what its entry takes: each bound taken,
// the step past it refused naming the field as the frame captions it.
#include "../ReaderRoundTrip.h"
#include "Zar1_Posouzeni.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace velt::test;
using G = TZar1Geometrie;
using P = TZar1Posouzeni;

TEST(Zar1ReaderBounds, TheInputsTakeWhatTheirEntriesTake) {
  // The soil below the bottom of an anchored wall, as the frame enters it.
  const auto soil = [](const char* Caption, const velt::TEntryRange& Range, double G::*Field) {
    return StoredField<G>(Caption, Range, 0.01, [Field](G& g, double v) {
      g.Kotvena = true;
      g.*Field = v;
    });
  };
  ExpectReaderBounds({
      StoredField<G>("Hloubka jámy", kZar1HloubkaJamyRange, 0.01, [](G& g, double v) { g.HloubkaJamy = v; }),
      soil("Úhel vnitřního tření φ", kZar1FiRange, &G::Fi),
      soil("Objemová tíha zeminy γ", kZar1GamaRange, &G::Gama),
      soil("Třecí úhel aktivní δa", kZar1DeltaRange, &G::DeltaA),
      soil("Třecí úhel pasivní δp", kZar1DeltaRange, &G::DeltaP),
      StoredField<TZar1ZadanyTlak>("Ta", kZar1TaRange, 0.01, [](TZar1ZadanyTlak& z, double v) { z.Ta = v; }),
      StoredField<P>("velikost popisu", velt::kLabelSizeRange, 1, [](P& p, double v) { p.VelikostPopisu = StoredWhole(v); }),
      StoredField<P>("Součinitel redukce pasivního tlaku", kZar1RedukceRange, 0.01,
                     [](P& p, double v) { p.SoucinitelRedukce = v; }),
  });
  // What the analysis wrote, values of any quantity named as the print names them.
  const auto result = [](const char* Caption, double P::*Field) {
    return StoredField<P>(Caption, kZar1PrubehRange, 1, [Field](P& p, double v) { p.*Field = v; });
  };
  ExpectReaderBounds({
      result("přídavná hloubka vetknutí", &P::PridavnaHloubka),
      result("hloubka vetknutí", &P::HloubkaVetknuti),
      result("délka vetknutí", &P::DelkaVetknuti),
      result("největší ohybový moment", &P::Mmax),
      result("největší posouvající síla", &P::Qmax),
      result("hydraulický gradient", &P::Gradient),
  });
  // An unanchored wall keeps the soil it brings, as long as it is a number.
  G g;
  g.Kotvena = false;
  g.Fi = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(ReadBackAnswer(g), "Chyba čtení: Úhel vnitřního tření φ = nan není číslo.");
}

}  // namespace
