// The footing's readers hold every ranged field to what its entry takes: each bound taken, the
// entry's step past it refused naming the field as the frame captions it, with the value and the
// bounds at the entry's decimals; a total within what its column and the overhangs leave it.
#include "../ReaderRoundTrip.h"
#include "Vudid_1MS.h"
#include "Vudid_2MS.h"
#include "Vudid_Dimenzace.h"
#include "Vudid_Geometrie.h"
#include "Vudid_SterkPolstar.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace {

using namespace velt::test;
using G = TVudidGeometrie;

// The caption handed in with each field is the text its refusal has to name, so it must match the
// reader's wording letter for letter. A caption paired with the wrong member fails here even when
// both share one range.
TEST(VudidReaderBounds, TheGeometryTakesWhatItsEntriesTake) {
  // The member pointer is captured by value, so the setter returned here stays valid after this
  // lambda has ended. The field is set alone, with the rest of the footing at its defaults.
  const auto geometry = [](const char* Caption, const velt::TEntryRange& Range, double Step, double G::*Field) {
    return StoredField<G>(Caption, Range, Step, [Field](G& g, double v) { g.*Field = v; });
  };
  // A column's size keeps the total its column with the overhangs.
  const auto column = [](const char* Caption, double G::*Column, double G::*Total, double G::*A, double G::*B) {
    return StoredField<G>(Caption, G::kRozmerRange, 0.01, [=](G& g, double v) {
      g.*Column = v;
      // The total's own bounds follow from the column: a column of 0.40 m allows 0.40 to 2000.40,
      // one of 5 m allows 5 to 2005. Changing the column alone could leave the total below it, and
      // the answer would then concern the total instead of the column under test.
      g.*Total = g.*A + v + g.*B;
    });
  };
  // The step is the entry's finest digit, 0.001 for ax to by but 0.01 for avx to bvy. The two
  // totals carry literal bounds because theirs depend on the column and have no constant of their
  // own. The type is an integer, hence the step of 1 and the conversion through StoredWhole.
  ExpectReaderBounds({
      geometry("Tloušťka základu t", G::kRozmerRange, 0.01, &G::t),
      geometry("Tloušťka základu tv", G::kRozmerRange, 0.01, &G::tv),
      column("Rozměr sloupu cx", &G::cx, &G::x, &G::ax, &G::bx),
      column("Rozměr sloupu cy", &G::cy, &G::y, &G::ay, &G::by),
      geometry("Průměr sloupu c", G::kRozmerRange, 0.01, &G::PrumerSloupu),
      geometry("Průměr dp", G::kRozmerRange, 0.01, &G::Prumer_d),
      geometry("Průměr dvp", G::kRozmerRange, 0.01, &G::Prumer_dv),
      geometry("Hl. založení hz", G::kHloubkaRange, 0.01, &G::hz),
      geometry("Hl. uprav. terénu d", G::kHloubkaRange, 0.01, &G::d),
      geometry("Natočení vudid α", G::kAlfaRange, 0.01, &G::Alfa),
      geometry("Obejm. tíha nadloží", G::kGamaRange, 0.01, &G::gama_Nadlozi),
      geometry("Výp souč. vl. tíhy vudid", G::kSoucinitelRange, 0.01, &G::gama_m_Vudid),
      geometry("Výp souč. vl. tíhy nadl.", G::kSoucinitelRange, 0.01, &G::gama_m_Nadlozi),
      geometry("Délka pasu", G::kDelkaPasuRange, 0.01, &G::DelkaPasu),
      geometry("ax", G::kPresahRange, 0.001, &G::ax),
      geometry("bx", G::kPresahRange, 0.001, &G::bx),
      geometry("ay", G::kPresahRange, 0.001, &G::ay),
      geometry("by", G::kPresahRange, 0.001, &G::by),
      geometry("avx", G::kPresahRange, 0.01, &G::avx),
      geometry("bvx", G::kPresahRange, 0.01, &G::bvx),
      geometry("avy", G::kPresahRange, 0.01, &G::avy),
      geometry("bvy", G::kPresahRange, 0.01, &G::bvy),
      // The default column of 0.40 m: the total from it to it with two overhangs of 1000 m.
      geometry("Celk. rozměr x", {0.4, 2000.4}, 0.01, &G::x),
      geometry("Celk. rozměr y", {0.4, 2000.4}, 0.01, &G::y),
      StoredField<G>("typ vudid", {0, G::kStupnovitaKruhova}, 1,
                     [](G& g, double v) { g.TypVudid = StoredWhole(v); }),
  });
}

TEST(VudidReaderBounds, ATotalPastItsOverhangsIsRefusedAtTheBoundItsEntryShows) {
  G g;  // column 0.40 m
  // The upper bound is 0.40 + 2 x 1000 = 2000.40, whatever the overhangs stored in this footing
  // are.
  g.x = 3000;
  const std::string answer = ReadBackAnswer(g);
  EXPECT_NE(answer.find("Celk. rozměr x = 3000.00 leží mimo rozsah <0.40, 2000.40>."), std::string::npos) << answer;
  G h;
  // At the entry's three decimals this value would read 1000.000, the same as the bound it breaks.
  // The message therefore has to show the value with a fourth decimal while the bounds keep three.
  h.ax = 1000.0004;
  EXPECT_NE(ReadBackAnswer(h).find("ax = 1000.0004 leží mimo rozsah <0.000, 1000.000>."), std::string::npos)
      << ReadBackAnswer(h);
}

// The plan points the document derives: any real coordinate taken, one that is no number or an
// infinity refused naming the points and the coordinate.
TEST(VudidReaderBounds, ThePlanPointsTakeAnyRealCoordinate) {
  const double inf = std::numeric_limits<double>::infinity(), largest = std::numeric_limits<double>::max();
  const auto answer = [](auto Set) {
    // A fresh footing for each value keeps a refused coordinate from spoiling the next reading.
    // Set is copied into the returned function, which outlives this call.
    return [Set](double v) {
      G g;
      Set(g, v);
      return ReadBackAnswer(g);
    };
  };
  const auto cushion = [](double v) {
    TVudidSterkPolstar c;
    c.Body[4].X = v;
    return ReadBackAnswer(c);
  };
  // The cushion is a class of its own, so std::function brings its reader and the footing's under
  // one signature.
  const struct {
    const char* Caption;
    std::function<std::string(double)> Read;
  } points[] = {{"bod půdorysu x", answer([](G& g, double v) { g.BodyPudorys[0].X = v; })},
                {"bod půdorysu y", answer([](G& g, double v) { g.BodyPudorys[11].Y = v; })},
                {"bod půdorysu stupně x", answer([](G& g, double v) { g.BodyStupen[3].X = v; })},
                {"bod půdorysu polštáře x", cushion}};
  for (const auto& p : points) {
    SCOPED_TRACE(p.Caption);
    // An empty answer means the object was read back without a refusal. The largest finite doubles
    // of both signs show that no range is applied to these points.
    for (double v : {-largest, largest}) EXPECT_EQ(p.Read(v), "");
    // NaN compares false with both ends of a range, so a plain below-or-above test would let it
    // through; it needs a check of its own.
    for (double v : {std::numeric_limits<double>::quiet_NaN(), inf, -inf}) {
      const std::string refused = p.Read(v);
      // Searching backwards from position 0 can match only at the start, which makes this a prefix
      // test. The printed form of NaN or infinity after the equals sign is left open.
      EXPECT_EQ(refused.rfind(std::string("Chyba čtení: ") + p.Caption + " = ", 0), 0u) << refused;
    }
  }
}

TEST(VudidReaderBounds, TheRecordsTakeWhatTheirEntriesTake) {
  using D = TVudid_Dimenzace;
  using M = TVudid_1MS;
  const auto design = [](const char* Caption, const velt::TEntryRange& Range, double Step, double D::*Field) {
    return StoredField<D>(Caption, Range, Step, [Field](D& r, double v) { r.*Field = v; });
  };
  const auto bearing = [](const char* Caption, const velt::TEntryRange& Range, double Step, double M::*Field) {
    return StoredField<M>(Caption, Range, Step, [Field](M& r, double v) {
      r.VlastniParametry = true;  // the friction of its own from 0.01 degrees
      // A valid friction angle for the cases that test another field, so that a refusal can come
      // only from the field under test.
      r.fi_s = 30;
      // This assignment has to come last: when the field is fi_s itself, it replaces the 30 set
      // above. In the reverse order the tested angle would be lost and its bounds never reached.
      r.*Field = v;
    });
  };
  using C = TVudidSterkPolstar;
  // The bar counts step by 1, because a smaller step past the bound would leave a fraction, which
  // has a refusal of its own. The number of bends steps by 0.01 like the diameters.
  ExpectReaderBounds({
      design("Počet vložek (podélná výztuž ve směru X)", D::kPocetRange, 1, &D::n_x),
      design("Počet vložek (podélná výztuž ve směru Y)", D::kPocetRange, 1, &D::n_y),
      design("Profil vložky (podélná výztuž ve směru X)", D::kProfilRange, 0.01, &D::fi_x),
      design("Krytí (podélná výztuž ve směru Y)", D::kKrytiRange, 0.01, &D::kryti_y),
      design("Počet ohybů", D::kPocetOhybuRange, 0.01, &D::n_b),
      design("Profil ohybu", D::kProfilOhybuRange, 0.01, &D::fi_b),
      design("Úhel sklonu ohybu", D::kUhelOhybuRange, 0.01, &D::alfa_b),
      StoredField<TVudid_2MS>("Geostatické napětí v základové spáře", TVudid_2MS::kGeostatikaRange, 1,
                              [](TVudid_2MS& r, double v) { r.Geostatika = StoredWhole(v); }),
      bearing("Úhel tření konstrukce-zemina φ", M::FiRange(), 0.01, &M::fi_s),
      bearing("Soudržnost konstrukce-zemina a", M::kARange, 0.01, &M::a),
      bearing("γ nad základovou spárou", M::kGamaZadaneRange, 0.01, &M::gama1Zadane),
      bearing("γ pod základovou spárou", M::kGamaZadaneRange, 0.01, &M::gama2Zadane),
      bearing("φ pod základovou spárou", M::kFiZadaneRange, 0.01, &M::fi2Zadane),
      bearing("c pod základovou spárou", M::kCZadaneRange, 0.01, &M::c2Zadane),
      bearing("γmφ", M::kGamaMfiRange, 0.001, &M::gama_mfi),
      bearing("γmc", M::kGamaMcRange, 0.001, &M::gama_mc),
      StoredField<C>("Přesah okraje vudid dšp", C::kRozmerRange, 0.01, [](C& c, double v) { c.d_sp = v; }),
      StoredField<C>("Tloušťka polštáře hšp", C::kRozmerRange, 0.01, [](C& c, double v) { c.h_sp = v; }),
  });
}

TEST(VudidReaderBounds, ACountOfBarsWithAFractionIsRefusedWithTheFractionShown) {
  TVudid_Dimenzace r;
  // The count is held as a double, so a fraction can reach the reader. Shown without decimals it
  // would read as 4, and the message would contradict itself.
  r.n_x = 4.001;
  EXPECT_EQ(ReadBackAnswer(r), "Chyba čtení: Počet vložek (podélná výztuž ve směru X) = 4.001 není celé číslo.");
}

}  // namespace
