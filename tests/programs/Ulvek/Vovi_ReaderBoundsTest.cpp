// The nailed wall's readers hold the facing, its cover and the nails' inclination to what their
// entries take: each bound taken, the step past it refused naming the field as its entry captions
// it.
#include "../ReaderRoundTrip.h"
#include "Vovi_Geometrie.h"
#include "Vovi_Hrebiky.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace velt::test;
using G = TVoviGeometrie;

// A facing from the top to Depth at the offset Offset.
std::unique_ptr<G> Facing(double Depth, double Offset) {
  auto g = std::make_unique<G>();
  g->GetBody().Clear();
  std::string message;
  std::int32_t index = -1, error = 0;
  g->GetBody().InsertPoint(velt::TXYPt{0, 0}, 0, message, index, error);
  g->GetBody().InsertPoint(velt::TXYPt{Depth, Offset}, 0, message, index, error);
  return g;
}

TEST(VoviReaderBounds, TheFacingTakesWhatItsDialogTakes) {
  ExpectReaderBounds({
      StoredField<G>("Tloušťka bet. krytu", G::kTloustkaKrytuRange, 0.01, [](G& g, double v) { g.TloustkaKrytu = v; },
                     [] { return Facing(5, 0); }),
      StoredField<TVoviList>("Sklon hřebíků", TVoviList::kSklonRange, 0.01, [](TVoviList& l, double v) { l.Sklon = v; }),
  });
  // The deepest point from a centimetre below the top (a facing has a height) to 1000 m.
  ExpectRowPointBounds({
      TReaderField{"Hloubka bodu líce", {0.01, G::kHloubkaRange.Max}, 0.01,
                   [](double v) { return ReadBackAnswer(*Facing(v, 0)); }},
      TReaderField{"Pořadnice X bodu líce", G::kPoradniceRange, 0.01,
                   [](double v) { return ReadBackAnswer(*Facing(5, v)); }},
  });
}

}  // namespace
