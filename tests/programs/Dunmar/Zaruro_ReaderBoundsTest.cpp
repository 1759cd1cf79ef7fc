// The reinforced block wall's readers hold a block's fields and the wall's inclination to what
// their entries take: each bound taken, the step past it refused naming the field as the dialog
// captions it; the mesh's anchorage and capacity above 0 where the mesh overlaps.
#include "../ReaderRoundTrip.h"
#include "Zaruro_Geometrie.h"

#include <gtest/gtest.h>

namespace {

using namespace velt::test;
using B = TZaruroBlok;

TEST(ZaruroReaderBounds, TheInputsTakeWhatTheirEntriesTake) {
  const auto block = [](const char* Caption, const velt::TEntryRange& Range, double B::*Field, bool Mesh = false) {
    return StoredField<B>(Caption, Range, 0.01, [=](B& b, double v) {
      b.PresahSite = Mesh;
      if (Mesh) b.Kotveni = b.Unosnost = 1;
      b.*Field = v;
    });
  };
  ExpectReaderBounds({
      block("Šířka", B::kSideRange, &B::Sirka),
      block("Výška", B::kSideRange, &B::Vyska),
      block("Odskok", B::kStepRange, &B::Odstup),
      block("Délka kotvení", B::kKotveniRange, &B::Kotveni, true),
      block("Únosnost sítě", B::kUnosnostRange, &B::Unosnost, true),
      StoredField<TZaruroBlokList>("Sklon zdi", velt::kBlockWallInclinationRange, 0.01,
                                   [](TZaruroBlokList& l, double v) { l.Sklon = v; }),
  });
}

}  // namespace
