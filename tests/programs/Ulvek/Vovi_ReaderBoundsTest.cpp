// The nailed wall's readers hold the facing, its cover and the nails' inclination to what their
// entries take: each bound taken, the step past it refused naming the field as its entry captions
// it.
#include "../ReaderRoundTrip.h"
#include "Vovi_Geometrie.h"
#include "Vovi_Hrebiky.h"
#include "Vovi_Rez.h"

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
  const auto nail = [](const char* Caption, const velt::TEntryRange& Range, double TVovi::*Field) {
    return StoredField<TVovi>(Caption, Range, 0.01, [Field](TVovi& n, double v) {
      // A row of nails right in every other value.
      n.Hloubka = n.Etaz = n.Vzdalenost = 1, n.Delka = 5, n.Prumer = 32, n.Unosnost = 100;
      n.*Field = v;
    });
  };
  const auto section = [](const char* Caption, const velt::TEntryRange& Range, double TVoviRez::*Field) {
    return StoredField<TVoviRez>(Caption, Range, 0.01, [Field](TVoviRez& r, double v) {
      r.Hloubka = 1, r.Profil = 16, r.Pocet = 4, r.Kryti = 40;
      r.*Field = v;
    });
  };
  ExpectReaderBounds({
      StoredField<G>("Tloušťka bet. krytu", G::kTloustkaKrytuRange, 0.01, [](G& g, double v) { g.TloustkaKrytu = v; },
                     [] { return Facing(5, 0); }),
      StoredField<TVoviList>("Sklon hřebíků", TVoviList::kSklonRange, 0.01, [](TVoviList& l, double v) { l.Sklon = v; }),
      nail("Hloubka", TVovi::kHloubkaRange, &TVovi::Hloubka),
      nail("Etáž", TVovi::kEtazRange, &TVovi::Etaz),
      nail("Délka", TVovi::kDelkaRange, &TVovi::Delka),
      nail("Průměr", TVovi::kPrumerRange, &TVovi::Prumer),
      nail("Vzdálenost", TVovi::kVzdalenostRange, &TVovi::Vzdalenost),
      nail("Únosnost", TVovi::kUnosnostRange, &TVovi::Unosnost),
      section("Hloubka", TVoviRez::kHloubkaRange, &TVoviRez::Hloubka),
      section("Profil", TVoviRez::kProfilRange, &TVoviRez::Profil),
      section("Počet", TVoviRez::kPocetRange, &TVoviRez::Pocet),
      section("Krytí", TVoviRez::kKrytiRange, &TVoviRez::Kryti),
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
