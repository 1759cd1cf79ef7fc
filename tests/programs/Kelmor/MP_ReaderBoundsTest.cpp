// The micropile's readers hold every ranged field to what its entry takes: each bound taken, the
// entry's step past it refused naming the field as the frame captions it; an interface of the
// profile between its neighbours, as the dialog editing it offers.
#include "../ReaderRoundTrip.h"
#include "MP_Geometrie.h"
#include "MP_VypKoren.h"
#include "MP_VypPrurez.h"
#include "MP_Zatizeni.h"
#include "QL_Rozhrani_1D.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

namespace {

using namespace velt::test;

// A profile of interfaces at the given depths in their order, the surface first, as a job stores
// them.
std::unique_ptr<TQLRozhrani1DList> Profile(std::initializer_list<double> Depths) {
  auto list = std::make_unique<TQLRozhrani1DList>();
  list->Clear();
  list->SetSorted(false);
  for (double depth : Depths) {
    auto* interface = new TQLRozhrani1D;
    interface->Hloubka = depth;
    list->Add(interface);
  }
  return list;
}

TEST(MPReaderBounds, TheInputsTakeWhatTheirEntriesTake) {
  using G = TMPGeometrie;
  using K = TMPVypKoren;
  const auto geometry = [](const char* Caption, const velt::TEntryRange& Range, double G::*Field) {
    return StoredField<G>(Caption, Range, 0.01, [Field](G& g, double v) { g.*Field = v; });
  };
  const auto root = [](const char* Caption, const velt::TEntryRange& Range, double K::*Field) {
    return StoredField<K>(Caption, Range, 0.01, [Field](K& k, double v) { k.*Field = v; });
  };
  ExpectReaderBounds({
      geometry("Délka mikrozivira lp", G::kLpRange, &G::Lp),
      geometry("Délka kořene lk", G::kLkRange, &G::Lk),
      geometry("Průměr kořene dk", G::kDkRange, &G::Dk),
      geometry("Sklon mikrozivira α", G::kAlfaRange, &G::Alfa),
      geometry("Vysazení x", G::kXRange, &G::X),
      StoredField<TMPZatizeni>("N", TMPZatizeni::kNRange, 0.01, [](TMPZatizeni& z, double v) { z.N = v; }),
      StoredField<TMPZatizeni>("M", TMPZatizeni::kMRange, 0.01, [](TMPZatizeni& z, double v) { z.M = v; }),
      StoredField<TMPVypPrurez>("Modul reakce prostředí", TMPVypPrurez::kKRange, 0.01,
                                [](TMPVypPrurez& p, double v) { p.k = v; }),
      StoredField<K>("Metoda výpočtu", {mkBazant, mkLizzi}, 1, [](K& k, double v) { k.Metoda = StoredWhole(v); }),
      root("Prům. mezní plášť. tření", K::kTlakRange, &K::Parametr1),
      root("Velikost injekčního tlaku", K::kTlakRange, &K::Parametr2),
      root("pomDouble3", K::kDelkaRange, &K::Parametr3),
  });
}

TEST(MPReaderBounds, AnInterfaceLiesBetweenItsNeighbours) {
  const auto interface2 = [](double Below) {
    // The interface's own reader refuses a depth that is no number before it knows its place.
    return TReaderField{"Hloubka rozhraní", {0, Below, false, false}, 0.01, [Below](double v) {
                          return ReadBackAnswer(*(Below < TQLRozhrani1D::kNejvetsiHloubka ? Profile({0, v, Below})
                                                                                           : Profile({0, v})));
                        }};
  };
  ExpectReaderBounds({interface2(100), interface2(TQLRozhrani1D::kNejvetsiHloubka)});
  // The user's job: interface 2 at -0.01 m, the deepest, above the surface.
  EXPECT_EQ(ReadBackAnswer(*Profile({0, -0.01})),
            "Chyba čtení: Hloubka rozhraní 2 = -0.01 leží mimo rozsah (0.00, 200.00).");
  EXPECT_EQ(ReadBackAnswer(*Profile({0, 3, 2.99})),
            "Chyba čtení: Hloubka rozhraní 2 = 3.00 leží mimo rozsah (0.00, 2.99).");
}

}  // namespace
