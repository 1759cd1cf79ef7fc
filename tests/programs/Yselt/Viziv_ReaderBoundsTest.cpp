// The bridge abutment's readers hold its loads, its footing steps and its design record to what
// their entries take: each bound taken, the step past it refused naming the field as the frame
// captions it.
#include "../ReaderRoundTrip.h"
#include "Viziv_Dimenzace.h"
#include "Viziv_Geometrie.h"
#include "Viziv_Material.h"
#include "Viziv_StupneZakl.h"
#include "Viziv_Zatizeni.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using namespace velt::test;
using Z = TVizivZatizeni;
using S = TViziv_StupneZakl;
using D = TVizivDimenzace;
using M = TVizivMaterial;
using G = TVizivGeometrie;

TEST(VizivReaderBounds, TheInputsTakeWhatTheirEntriesTake) {
  const auto load = [](const char* Caption, const velt::TEntryRange& Range, double Z::*Field) {
    return StoredField<Z>(Caption, Range, 0.01, [Field](Z& z, double v) { z.*Field = v; });
  };
  const auto step = [](const char* Caption, const velt::TEntryRange& Range, double S::*Field) {
    return StoredField<S>(Caption, Range, 0.01, [Field](S& s, double v) { s.*Field = v; });
  };
  const auto design = [](const char* Caption, const velt::TEntryRange& Range, double Step, double D::*Field) {
    return StoredField<D>(Caption, Range, Step, [Field](D& d, double v) { d.*Field = v; });
  };
  ExpectReaderBounds({
      load("Umístění a1", Z::kDelkaRange, &Z::a1),
      load("Výška", Z::kDelkaRange, &Z::Vyska),
      load("Umístění a2", Z::kDelkaRange, &Z::a2),
      load("Stálé - svislé", Z::kSvislaRange, &Z::Stale_Svis),
      load("Nahodilé dlouhodobé - svislé", Z::kSvislaRange, &Z::NahodDlouhod_Svis),
      load("Nahodilé krátkodobé - svislé", Z::kSvislaRange, &Z::NahodKratkod_Svis),
      load("Přechodová vavov - svislé", Z::kSvislaRange, &Z::PrechVavov_Svis),
      load("Stálé - koef.", Z::kKoefRange, &Z::KoefStale),
      load("Nahodilé dlouhodobé - koef.", Z::kKoefRange, &Z::KoefNahodDlouhod),
      load("Nahodilé krátkodobé - koef.", Z::kKoefRange, &Z::KoefNahodKratkod),
      load("Přechodová vavov - koef.", Z::kKoefRange, &Z::KoefPrechVavov),
      load("Nahodilé krátkodobé - vodorovné", Z::kVodorovnaRange, &Z::NahodKratkod_Vodor),
      load("Přechodová vavov - vodorovné", Z::kVodorovnaRange, &Z::PrechVavov_Vodor),
      step("Tloušťka", S::kTloustkaRange, &S::Tloustka),
      step("Přední výstupek", S::kVystupekRange, &S::PredniVystupek),
      step("Zadní výstupek", S::kVystupekRange, &S::ZadniVystupek),
      design("Krytí", kKrytiRange, 0.1, &D::Kryti),
      design("Profil vlož.", kProfilVyztuzeRange, 0.1, &D::ProfilVyztuze),
      design("Součinitel dovoleného namáhání (č. 47)", D::kSoucDovNamahRange, 0.01, &D::SoucDovNamah),
      StoredField<M>("Objemová tíha opěry γ", M::kGamaZdiRange, 0.01, [](M& m, double v) { m.GamaZdi = v; }),
      StoredField<M>("Betonářská ocel", {0, M::kSteelTypes - 1}, 1, [](M& m, double v) { m.TypOceli = StoredWhole(v); }),
      StoredField<M>("Materiál opěry", {0, M::kConcreteRows - 1}, 1, [](M& m, double v) { m.TypBetonu = StoredWhole(v); }),
  });
}

// The geometry: the shape's and the wings' types, the section's dimensions, the abutment's length
// between what its wings leave it and the footing's, and both wings' fields. The wings' thickness
// is read without wings, where it takes no length of the abutment.
TEST(VizivReaderBounds, TheGeometryTakesWhatItsEntriesTake) {
  const auto field = [](const std::string& Caption, const velt::TEntryRange& Range, double G::*Field,
                        std::int32_t Wings = G::kZavesenaSym) {
    return StoredField<G>(Caption, Range, 0.01, [Field, Wings](G& g, double v) {
      g.TypKridla = Wings;
      g.*Field = v;
    });
  };
  std::vector<TReaderField> fields = {
      StoredField<G>("typ opěry", {1, 4}, 1, [](G& g, double v) { g.Rez.TypOpery = StoredWhole(v); }),
      StoredField<G>("typ křídel", {G::kZavesenaSym, G::kBezKridel}, 1,
                     [](G& g, double v) { g.TypKridla = StoredWhole(v); }),
      // The default wings of 0.4 m and the least length loaded by earth beside them, up to the
      // footing's 5.4 m.
      field("Délka opěry", {2 * 0.4 + G::kNejmensiZatizenaDelka, 5.4}, &G::SirkaOpery),
      field("b", G::kRozmerRange, &G::SirkaZeminy),
  };
  // The default shape (type 3) uses every dimension of the section.
  const char* const names[] = {"k1", "k2", "k3", "k4", "k5", "k6", "k7", "k8", "k9", "k10", "k11", "s1"};
  double TVizivRez::* const section[] = {&TVizivRez::k1, &TVizivRez::k2, &TVizivRez::k3,  &TVizivRez::k4,
                                         &TVizivRez::k5, &TVizivRez::k6, &TVizivRez::k7,  &TVizivRez::k8,
                                         &TVizivRez::k9, &TVizivRez::k10, &TVizivRez::k11, &TVizivRez::s1};
  for (std::int32_t i = 0; i < 12; ++i)
    fields.push_back(StoredField<G>(names[i], G::RezRange(i), 0.01,
                                    [f = section[i]](G& g, double v) { g.Rez.*f = v; }));
  for (const auto& [side, left] : {std::pair{" (levé křídlo)", true}, std::pair{" (pravé křídlo)", false}}) {
    const std::string s = side;
    for (const auto& [name, l, r] : {std::tuple{"a1", &G::a1L, &G::a1P}, std::tuple{"a2", &G::a2L, &G::a2P},
                                     std::tuple{"v1", &G::v1L, &G::v1P}, std::tuple{"v2", &G::v2L, &G::v2P}})
      fields.push_back(field(name + s, G::kRozmerOdNulyRange, left ? l : r));
    for (const auto& [name, l, r] : {std::tuple{"s", &G::sL, &G::sP}, std::tuple{"d1", &G::d1L, &G::d1P},
                                     std::tuple{"d2", &G::d2L, &G::d2P}})
      fields.push_back(field(name + s, G::kRozmerRange, left ? l : r));
    fields.push_back(field("t" + s, G::kRozmerRange, left ? &G::tL : &G::tP, G::kBezKridel));
    fields.push_back(field("Reduk. délka spáry pro dimenzaci" + s, G::kRozmerRange,
                           left ? &G::RedukVyskaProDimenzaciL : &G::RedukVyskaProDimenzaciP));
  }
  ExpectReaderBounds(fields);
  // The footing's length from above: below, the abutment's own length is the one refused.
  for (const TBoundCase& c : {TBoundCase{1000, true}, TBoundCase{1000.01, false},
                              TBoundCase{std::numeric_limits<double>::quiet_NaN(), false}}) {
    G g;
    g.SirkaZakladu = c.Value;
    const std::string answer = ReadBackAnswer(g);
    SCOPED_TRACE(c.Value);
    if (c.Taken)
      EXPECT_EQ(answer, "");
    else
      EXPECT_NE(answer.find("Délka základu"), std::string::npos) << answer;
  }
}

}  // namespace
