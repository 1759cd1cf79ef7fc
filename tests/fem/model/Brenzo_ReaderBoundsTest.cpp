// The finite-element model's readers hold every ranged field of its items to what their entries
// take: each bound taken, the step past it (and a value that is no number) refused naming the field
// as its dialog or frame captions it. Contacts, beams and their cross-sections, surcharges, anchors
// supports and the mesh densities of nodes and lines.
#include "Brenzo_DediraPrvky.h"
#include "Brenzo_Kontakty.h"
#include "Brenzo_Kotvy.h"
#include "Brenzo_Oblasti.h"
#include "Brenzo_Podepreni.h"
#include "Brenzo_Pritizeni.h"
#include "Brenzo_VolneUzly.h"
#include "Brenzo_Prurez.h"
#include "Brenzo_ZahusLinie.h"
#include "Brenzo_ZahusUzlu.h"
#include "../../programs/ReaderRoundTrip.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace velt::test;

// A real field of T, set by Set into a right object otherwise.
template <class T>
TReaderField Real(std::string Caption, const velt::TEntryRange& Range, double Step, std::function<void(T&, double)> Set) {
  // T appears only inside the std::function parameter, and a lambda gives nothing to deduce it
  // from, so callers name the type, as in Real<K>. Step is how far outside a bound the refused
  // value lies. It has to suit the field's size: too large a step would let a bound that is
  // slightly off go unnoticed.
  return StoredField<T>(std::move(Caption), Range, Step, std::move(Set));
}

// A whole number stored as an int32: only whole numbers of its type can be stored.
template <class T>
TReaderField Whole(std::string Caption, const velt::TEntryRange& Range, std::function<void(T&, std::int32_t)> Set) {
  // The bounds check works in doubles, so this wrapper turns each trial value into an int32 before
  // the caller's setter sees it. The step is 1 because that is the nearest value outside a
  // whole-number range: for {0, 3} the values 0 and 3 are taken, and -1 and 4 are refused.
  TReaderField field = StoredField<T>(std::move(Caption), Range, 1, [Set](T& Object, double V) { Set(Object, StoredWhole(V)); });
  // An int32 has no NaN and no fractions, so the field is marked to keep it from being tried with
  // values it could never hold.
  field.Store = TFieldStore::Integer;
  return field;
}

// Both stiffnesses share one range and both reductions share another, so the caption is what tells
// which of the two fields the reader refused. The material model is bounded by its first and last
// constants; a model added beyond kSawTooth needs that pair widened here, or the new value would
// still be expected to be refused.
TEST(BrenzoReaderBounds, AContactTakesWhatItsFrameTakes) {
  using K = TBrenzo_Kontakt;
  ExpectReaderBounds({
      Real<K>("Soudržnost c", K::kSoudrznostRange, 0.01, [](K& k, double v) { k.Soudrznost = v; }),
      Real<K>("Koeficient tření μ", K::kKoefTreniRange, 0.01, [](K& k, double v) { k.KoefTreni = v; }),
      Real<K>("pevnost v tahu", K::kPevnostTahRange, 0.01, [](K& k, double v) { k.PevnostTah = v; }),
      Real<K>("Smyková tuhost ks", K::kTuhostRange, 0.01, [](K& k, double v) { k.Ks = v; }),
      Real<K>("Normálová tuhost kn", K::kTuhostRange, 0.01, [](K& k, double v) { k.Kn = v; }),
      Real<K>("Úhel dilatance ψ", K::kDilatanceRange, 0.01, [](K& k, double v) { k.Dilatance = v; }),
      Real<K>("δc", K::kRedukceRange, 0.01, [](K& k, double v) { k.RedukceC = v; }),
      Real<K>("δμ", K::kRedukceRange, 0.01, [](K& k, double v) { k.RedukceTreni = v; }),
      Real<K>("Úhel drsnosti α", K::kDrsnostRange, 0.01, [](K& k, double v) { k.Drsnost = v; }),
      Whole<K>("Materiálový model", {K::kElasticky, K::kSawTooth}, [](K& k, std::int32_t v) { k.Model = v; }),
  });
}

// Most fields are tried on a beam as it is constructed. Area and second moment are tried on a beam
// with a section of its own, and the sheet pile type on a sheet pile section, because whether such
// a field is held depends on the section type.
TEST(BrenzoReaderBounds, ABeamTakesWhatItsDialogTakes) {
  using B = TBrenzo_DediraPrvek;
  // A beam of a section of its own, right in its area and second moment.
  const auto own = [](B& b) {
    b.TypPrurezu = B::kVlastni;
    // The two values agree with each other: a rectangle 1 wide and 0.3 high has area 1 * 0.3 = 0.3
    // and second moment 1 * 0.3^3 / 12 = 0.00225.
    b.A = 0.3;
    b.I = 0.00225;
  };
  // In the rows that use own, the comma runs it first and then overwrites the one field under
  // trial, so a refusal can only come from that field. The reverse order would put the valid value
  // back. The section type row needs it too, since its upper bound kVlastni is a section that must
  // have a valid area and second moment.
  ExpectReaderBounds({
      Real<B>("Šířka průřezu b", B::kRozmerRange, 0.01, [](B& b, double v) { b.Sirka = v; }),
      Real<B>("Výška průřezu h", B::kRozmerRange, 0.01, [](B& b, double v) { b.Vyska = v; }),
      Real<B>("Profil zivira", B::kPilotaRange, 0.01, [](B& b, double v) { b.ProfilZivira = v; }),
      Real<B>("Osová vzdálenost pilot", B::kPilotaRange, 0.01, [](B& b, double v) { b.OsovaVzdalPilot = v; }),
      Real<B>("Osová vzdálenost profilů", B::kOsovaVzdalProfiluRange, 0.01, [](B& b, double v) { b.OsovaVzdalProfilu = v; }),
      Real<B>("Natočení průřezu", B::kNatoceniRange, 0.01, [](B& b, double v) { b.Natoceni = v; }),
      Real<B>("Modul pružnosti", B::kModulRange, 0.01, [](B& b, double v) { b.E = v; }),
      Real<B>("Modul pružnosti ve smyku", B::kModulRange, 0.01, [](B& b, double v) { b.G = v; }),
      Real<B>("Objemová tíha", B::kObjemovaTihaRange, 0.01, [](B& b, double v) { b.ObjemovaTiha = v; }),
      Real<B>("Součinitel teplotní roztažnosti", B::kRoztaznostRange, 1e-6, [](B& b, double v) { b.SoucRoztaznosti = v; }),
      Real<B>("Vlevo, začátek", B::kOtepleniRange, 0.01, [](B& b, double v) { b.T1Zac = v; }),
      Real<B>("Vlevo, konec", B::kOtepleniRange, 0.01, [](B& b, double v) { b.T1Kon = v; }),
      Real<B>("Vpravo, začátek", B::kOtepleniRange, 0.01, [](B& b, double v) { b.T2Zac = v; }),
      Real<B>("Vpravo, konec", B::kOtepleniRange, 0.01, [](B& b, double v) { b.T2Kon = v; }),
      Real<B>("Plocha průřezu", B::kPlochaRange, 0.0001, [own](B& b, double v) { own(b), b.A = v; }),
      Real<B>("Moment setrvačnosti", B::kMomentSetrvacnostiRange, 1e-6, [own](B& b, double v) { own(b), b.I = v; }),
      Whole<B>("typ průřezu", {B::kObdelnik, B::kVlastni}, [own](B& b, std::int32_t v) { own(b), b.TypPrurezu = v; }),
      Whole<B>("uložení nosníku", {0, 3}, [](B& b, std::int32_t v) { b.Ulozeni = v; }),
      Whole<B>("typ štětovnice", B::kStetovniceRange, [](B& b, std::int32_t v) {
        // The type is chosen before its number is tried, because the number is held only for this
        // section; the check after the table shows 99 being accepted on a beam of another section.
        b.TypPrurezu = B::kStetovnice;
        b.TypStetovnice = v;
      }),
  });
  // A beam of another section keeps whatever sheet pile it was last given.
  EXPECT_EQ(ReadBackAnswer<B>([](B& b, double) { b.TypStetovnice = 99; }, 0), "");
}

// A product moment can take either sign, unlike Iy and Iz, so Iyz has a range of its own. The
// moments step by 1e-6 and the area by 0.0001, since sections have small values: a second moment
// such as 0.00225 is already less than the 0.01 used for the dimensions.
TEST(BrenzoReaderBounds, ABeamsSectionTakesWhatASectionHolds) {
  using P = TBrenzoPrurez;
  ExpectReaderBounds({
      Real<P>("Plocha průřezu A", P::kPlochaRange, 0.0001, [](P& p, double v) { p.A = v; }),
      Real<P>("Moment setrvačnosti Iy", P::kMomentRange, 1e-6, [](P& p, double v) { p.Iy = v; }),
      Real<P>("Moment setrvačnosti Iz", P::kMomentRange, 1e-6, [](P& p, double v) { p.Iz = v; }),
      Real<P>("Deviační moment Iyz", P::kDeviacniMomentRange, 1e-6, [](P& p, double v) { p.Iyz = v; }),
      Real<P>("Výška průřezu h", P::kRozmerRange, 0.01, [](P& p, double v) { p.Vyska = v; }),
      Real<P>("Šířka průřezu b", P::kRozmerRange, 0.01, [](P& p, double v) { p.Sirka = v; }),
  });
}

// Vel1 is one stored field with two captions. A new surcharge names it q₁, while one of type
// kPrimkove names it F, so the second row sets the type together with the value to reach the other
// caption over the same range.
TEST(BrenzoReaderBounds, ASurchargeTakesWhatItsDialogTakes) {
  using S = TBrenzoPritizeni;
  ExpectReaderBounds({
      Real<S>("q₁", S::kVelikostRange, 0.01, [](S& s, double v) { s.Vel1 = v; }),
      Real<S>("F", S::kVelikostRange, 0.01, [](S& s, double v) { s.Typ = S::kPrimkove, s.Vel1 = v; }),
      Real<S>("q₂", S::kVelikostRange, 0.01, [](S& s, double v) { s.Vel2 = v; }),
      Real<S>("x1", S::kPolohaRange, 0.01, [](S& s, double v) { s.X1 = v; }),
      Real<S>("x2", S::kPolohaRange, 0.01, [](S& s, double v) { s.X2 = v; }),
      Real<S>("z1", S::kPolohaRange, 0.01, [](S& s, double v) { s.Z1 = v; }),
      Real<S>("z2", S::kPolohaRange, 0.01, [](S& s, double v) { s.Z2 = v; }),
      Real<S>("Sklon", S::kSklonRange, 0.01, [](S& s, double v) { s.Sklon = v; }),
      Whole<S>("typ přitížení", {S::kPasove, S::kPrimkove}, [](S& s, std::int32_t v) { s.Typ = v; }),
  });
  // An inclination may be left without a value.
  EXPECT_EQ(ReadBackAnswer<S>([](S& s, double) { s.Sklon = UnsetDouble(); }, 0), "");
}

// Predpeti has both a caption and a range that depend on Dopnuti: without it the value is held to
// kPredpetiRange, with it to kSilaDopnutiRange. Hlava.Y is the vertical coordinate and is reported
// as Z. The largest compression force is kept in RezervaDouble.
TEST(BrenzoReaderBounds, AnAnchorTakesWhatItsDialogTakes) {
  using K = TBrenzoKotva;
  ExpectReaderBounds({
      Real<K>("Počátek X", K::kHlavaRange, 0.01, [](K& k, double v) { k.Hlava.X = v; }),
      Real<K>("Počátek Z", K::kHlavaRange, 0.01, [](K& k, double v) { k.Hlava.Y = v; }),
      Real<K>("Sklon", K::kSklonRange, 0.01, [](K& k, double v) { k.Sklon = v; }),
      Real<K>("Vzdál. mezi kotvami", K::kRozestupRange, 0.01, [](K& k, double v) { k.Rozestup = v; }),
      Real<K>("Průměr", K::kPrumerRange, 0.01, [](K& k, double v) { k.Prumer = v; }),
      Real<K>("Plocha", K::kPlochaRange, 0.01, [](K& k, double v) { k.Plocha = v; }),
      Real<K>("Modul pružnosti", K::kERange, 0.01, [](K& k, double v) { k.E = v; }),
      Real<K>("Předpínací síla", K::kPredpetiRange, 0.01, [](K& k, double v) { k.Predpeti = v; }),
      Real<K>("Síla v kotvě", K::kSilaDopnutiRange, 0.01, [](K& k, double v) { k.Dopnuti = true, k.Predpeti = v; }),
      Real<K>("Síla na mezi přetržení", K::kPevnostRange, 0.01, [](K& k, double v) { k.PevnostTah = v; }),
      Real<K>("Tuhost průř. v tahu (Eh)", K::kTuhostRange, 0.01, [](K& k, double v) { k.TuhostTah = v; }),
      Real<K>("Souč. teplotní roztaž. αt", K::kSoucRoztaznostiRange, 1e-6, [](K& k, double v) { k.SoucRoztaznosti = v; }),
      Real<K>("největší síla v tlaku", K::kMaxTlakRange, 0.01, [](K& k, double v) { k.RezervaDouble = v; }),
      Whole<K>("druh kotvy", {K::kKotva, K::kGeovyztuha}, [](K& k, std::int32_t v) { k.Druh = v; }),
  });
  // The length is held where a stage's list is read: the template item keeps a new item's 0.
  ExpectReaderBounds({{"Délka", K::kDelkaRange, 0.01, [](double v) {
                         // This row builds its own object instead of using Real, because the value
                         // sits in an item of a list and the whole list has to be written and read
                         // back for the length to be checked. The anchor is handed to the list and
                         // not freed here.
                         TBrenzoKotvaList list;
                         auto* k = new K;
                         k->Delka = v;
                         list.Add(k);
                         return ReadBackAnswer(list);
                       }}});
  // An anchor read alone passes with length 0 and with no value for its largest compression, which
  // an empty answer shows. Moving the length check into the anchor's own reader would break this
  // line. The trailing 0 is a trial value the setter ignores.
  EXPECT_EQ(ReadBackAnswer<K>([](K& k, double) { k.Delka = 0, k.RezervaDouble = UnsetDouble(); }, 0), "");
}

// The prescribed displacements use their range as it stands, while the rotation and the three
// spring stiffnesses pass theirs through OrNone so that 0 is accepted as well. No row picks a
// support type first, so the stiffnesses are held without kPruzne being set.
TEST(BrenzoReaderBounds, ASupportTakesWhatItsDialogTakes) {
  using P = TBrenzoPodepreni;
  ExpectReaderBounds({
      Whole<P>("Typ podepření", {P::kPevne, P::kPruzne}, [](P& p, std::int32_t v) { p.Typ = v; }),
      Real<P>("Def. X", P::kVynucenyPosunRange, 0.01, [](P& p, double v) { p.HodnotaX = v; }),
      Real<P>("Def. Z", P::kVynucenyPosunRange, 0.01, [](P& p, double v) { p.HodnotaZ = v; }),
      // A rotation or a spring never ticked keeps 0, below its field's open range.
      Real<P>("Pootočení", P::OrNone(P::kVynuceneOtoceniRange), 0.01, [](P& p, double v) { p.HodnotaOy = v; }),
      Real<P>("K X", P::OrNone(P::kTuhostPruzinyRange), 0.01, [](P& p, double v) { p.TuhostX = v; }),
      Real<P>("K Z", P::OrNone(P::kTuhostPruzinyRange), 0.01, [](P& p, double v) { p.TuhostZ = v; }),
      Real<P>("K Y", P::OrNone(P::kTuhostPruzinyRange), 0.01, [](P& p, double v) { p.TuhostOy = v; }),
  });
}

// The unset state kNezadano is the lower bound and so a valid stored value; the whole numbers just
// below it and just above kAktivni are refused.
TEST(BrenzoReaderBounds, ARegionsActivationIsOneTheStageShows) {
  using R = TBrenzo_Oblast;
  ExpectReaderBounds({Whole<R>("Aktivace", {R::kNezadano, R::kAktivni}, [](R& r, std::int32_t v) { r.Aktivni = v; })});
}

// Both coordinates share one range, and the vertical one, stored as Bod.Y, is reported as Z.
TEST(BrenzoReaderBounds, AFreePointLiesWithinAModelsExtent) {
  using U = TBrenzo_VolnyUzel;
  ExpectReaderBounds({
      Real<U>("Volný uzel X", U::kBodRange, 0.01, [](U& u, double v) { u.Bod.X = v; }),
      Real<U>("Volný uzel Z", U::kBodRange, 0.01, [](U& u, double v) { u.Bod.Y = v; }),
  });
}

// Nodes and lines share the same two range constants and the same captions, so changing either
// constant moves the limit for both types. The element length steps by 0.001, finer than the
// radius. For the arc's {0, 6}, the values -1 and 7 are refused.
TEST(BrenzoReaderBounds, TheMeshDensitiesTakeWhatTheirDialogsTake) {
  using U = TBrenzo_ZahusUzlu;
  using L = TBrenzo_ZahusLinie;
  ExpectReaderBounds({
      Real<U>("Poloměr", kZahusteniPolomerRange, 0.01, [](U& u, double v) { u.Polomer = v; }),
      Real<U>("Délka", kZahusteniDelkaRange, 0.001, [](U& u, double v) { u.DelkaPrvku = v; }),
      Real<L>("Poloměr", kZahusteniPolomerRange, 0.01, [](L& l, double v) { l.Polomer = v; }),
      Real<L>("Délka", kZahusteniDelkaRange, 0.001, [](L& l, double v) { l.Delka = v; }),
      // A line's shape and its arc's way of being given, as every line of the model reads them.
      Whole<L>("tvar linie", {L::kUsecka, L::kKruznice}, [](L& l, std::int32_t v) { l.GeometrickyTyp = v; }),
      Whole<L>("způsob zadání oblouku", {0, 6}, [](L& l, std::int32_t v) { l.ZpusobOblouku = v; }),
  });
}

}  // namespace
