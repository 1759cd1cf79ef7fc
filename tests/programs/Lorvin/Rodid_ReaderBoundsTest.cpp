// The subsidence trough's readers hold every ranged field to what its entry takes: each bound
// taken, the step past it refused naming the field as the frame captions it.
#include "../ReaderRoundTrip.h"
#include "Rodid_Geometrie.h"
#include "Rodid_Vypocet.h"

#include <gtest/gtest.h>

namespace {

using namespace velt::test;
using G = TRodidGeometrie;
using V = TRodidVypocet;

TEST(RodidReaderBounds, TheInputsTakeWhatTheirEntriesTake) {
  const auto geometry = [](const char* Caption, const velt::TEntryRange& Range, double G::*Field) {
    return StoredField<G>(Caption, Range, 0.01, [Field](G& g, double v) { g.*Field = v; });
  };
  const auto analysis = [](const char* Caption, const velt::TEntryRange& Range, double Step, double V::*Field) {
    return StoredField<V>(Caption, Range, Step, [Field](V& r, double v) { r.*Field = v; });
  };
  ExpectReaderBounds({
      geometry("Poloměr výrubu r", G::kPolomerRange, &G::PolomerVyrubu),
      geometry("Mocnost nadloží hn", G::kNadloziRange, &G::MocnostNadlozi),
      geometry("Vzdál. mezi otvory d", G::kNadloziRange, &G::VzdalMeziVyruby),
      geometry("Poissonovo číslo ν", G::kNyRange, &G::Ny),
      geometry("Modul pružnosti E", G::kModulRange, &G::ModulPruz),
      analysis("Nás. zkreslení", V::kNasobekRange, 1, &V::NasobekZkresleni),
      analysis("Přitížení povrchu", V::kPritizeniRange, 0.01, &V::PritizeniPovrchu),
      analysis("Koef. výpočtu inflexního bodu", V::kKoefInflBoduRange, 0.01, &V::KoefVypoctuInflBodu),
      analysis("Posun líce výrubu u stropu", V::kPosunRange, 0.01, &V::PosunVyrubu),
      StoredField<V>("velikost popisu", velt::kLabelSizeRange, 1, [](V& r, double v) { r.VelikostPopisu = StoredWhole(v); }),
      StoredField<V>("Metoda výpočtu", V::kMetodaRange, 1, [](V& r, double v) { r.MetodaVypoctu = StoredWhole(v); }),
      StoredField<V>("Typ kotliny", V::kTypKotlinyRange, 1, [](V& r, double v) { r.TypKotliny = StoredWhole(v); }),
  });
  // The user's job: a method the list does not offer is refused by the list's caption, as a sentence.
  V r;
  r.MetodaVypoctu = 7;
  EXPECT_EQ(ReadBackAnswer(r), "Chyba čtení: Metoda výpočtu = 7 leží mimo rozsah <0, 2>.");
}

}  // namespace
