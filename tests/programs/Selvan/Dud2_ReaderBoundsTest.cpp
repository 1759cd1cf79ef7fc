// The sheeting's readers hold a wall section's and the pit's fields to what their entries take:
// each bound taken, the step past it refused naming the field as the dialog captions it.
#include "../ReaderRoundTrip.h"
#include "Dud2_Geometrie.h"
#include "Dud2_Vypocet.h"
#include "Dud2_Vstupy.h"

#include <gtest/gtest.h>

namespace {

using namespace velt::test;
using U = TDud2_GeometrieUsek;
using H = TDud2_Hloubeni;

TEST(Dud2ReaderBounds, TheInputsTakeWhatTheirEntriesTake) {
  // A field of a section of wall type Type.
  const auto section = [](const char* Caption, std::int32_t Type, const velt::TEntryRange& Range, double Step,
                          double U::*Field) {
    return StoredField<U>(Caption, Range, Step, [=](U& u, double v) {
      u.TypSteny = Type;
      // A section of its own is right in every other value.
      u.Jiny_A = 0.1, u.Jiny_I = 0.001, u.Jiny_b1 = 1, u.Jiny_E = u.Jiny_G = 20000;
      u.*Field = v;
    });
  };
  ExpectReaderBounds({
      section("Délka úseku", U::kZelezobetonova, U::kDelkaUsekuRange, 0.01, &U::DelkaUseku),
      section("Koef. redukce tlaků pod dnem jámy", U::kZelezobetonova, U::kKoefRedukceRange, 0.01, &U::KoefRedukce),
      section("Profil zivira", U::kPilotova, U::kProfilZiviraRange, 0.01, &U::ProfilZivira),
      section("Osová vzdálenost pilot", U::kPilotova, U::kOsovaVzdalRange, 0.01, &U::OsovaVzdal),
      section("Tloušťka stěny", U::kZelezobetonova, U::kTloustkaStenyRange, 0.01, &U::TloustkaSteny),
      section("Osová vzdálenost profilů", U::kIProfil, U::kOsovaVzdalProfiluRange, 0.01, &U::OsovaVzdalProfilu),
      section("Plocha průřezu", U::kVlastni, U::kJinyARange, 0.0001, &U::Jiny_A),
      section("Moment setrvačnosti", U::kVlastni, U::kJinyIRange, 0.0001, &U::Jiny_I),
      section("Šířka průřezu", U::kVlastni, U::kJinyB1Range, 0.01, &U::Jiny_b1),
      section("Modul pružnosti", U::kVlastni, U::kJinyModulRange, 0.01, &U::Jiny_E),
      section("Modul pružnosti ve smyku", U::kVlastni, U::kJinyModulRange, 0.01, &U::Jiny_G),
      StoredField<H>("Hloubka stavební jámy", H::kHloubkaJamyRange, 0.01, [](H& h, double v) { h.HloubkaJamy = v; }),
      StoredField<H>("Mocnost vrstvy", H::kMocnostVrstvyRange, 0.01, [](H& h, double v) { h.MocnostVrstvy = v; }),
  });
}

// The stage's analysis record: the page and the label size its frame offers, the iterations done,
// none below 0, and the extremes the analysis derived, values of any quantity named as the print
// names them.
TEST(Dud2ReaderBounds, TheAnalysisRecordTakesWhatItsFrameTakes) {
  using V = TDud2_Vypocet;
  const auto whole = [](const char* Caption, const velt::TEntryRange& Range, std::int32_t V::*Field) {
    TReaderField field = StoredField<V>(Caption, Range, 1, [Field](V& v, double x) { v.*Field = StoredWhole(x); });
    field.Store = TFieldStore::Integer;
    return field;
  };
  const auto extreme = [](const char* Caption, double TVystupy_MKP::*Field) {
    return StoredField<V>(Caption, velt::kAnyQuantityRange, 1, [Field](V& v, double x) { (*v.VysledkyMKP).*Field = x; });
  };
  ExpectReaderBounds({
      whole("stránka výsledků", V::kStrankaRange, &V::Stranka),
      whole("velikost popisu", velt::kLabelSizeRange, &V::VelikostPopisu),
      whole("počet iterací modulu reakce podloží", V::kPocetIteraciRange, &V::PocetIteraci),
      extreme("největší deformace", &TVystupy_MKP::ExtDeformace),
      extreme("největší pootočení", &TVystupy_MKP::ExtPootoceni),
      extreme("Maximální posouvající síla", &TVystupy_MKP::ExtPosouvajici),
      extreme("největší napětí", &TVystupy_MKP::ExtNapeti),
      extreme("největší moment", &TVystupy_MKP::MaxMoment),
      extreme("nejmenší moment", &TVystupy_MKP::MinMoment),
      extreme("Maximální moment", &TVystupy_MKP::MaxAbsMoment),
  });
}

}  // namespace
