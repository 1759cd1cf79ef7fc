// The bridge abutment's readers hold its loads, its footing steps and its design record to what
// their entries take: each bound taken, the step past it refused naming the field as the frame
// captions it.
#include "../ReaderRoundTrip.h"
#include "Viziv_Dimenzace.h"
#include "Viziv_Material.h"
#include "Viziv_StupneZakl.h"
#include "Viziv_Zatizeni.h"

#include <gtest/gtest.h>

namespace {

using namespace velt::test;
using Z = TVizivZatizeni;
using S = TViziv_StupneZakl;
using D = TVizivDimenzace;
using M = TVizivMaterial;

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

}  // namespace
