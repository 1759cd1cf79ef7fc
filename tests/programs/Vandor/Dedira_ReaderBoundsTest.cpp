// The beam's readers hold every ranged field to what its entry takes: each bound taken, the
// entry's step past it refused naming the field as the frame or the dialog captions it.
#include "../ReaderRoundTrip.h"
#include "Dedira_Geometrie.h"
#include "Dedira_NastaveniKresby.h"
#include "Dedira_Podpory.h"
#include "Dedira_ReakcePodl.h"
#include "Dedira_Vysledky.h"
#include "Dedira_ZatStavy.h"
#include "QL_RadaBodu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace velt::test;

TEST(DediraReaderBounds, TheInputsTakeWhatTheirEntriesTake) {
  using P = TDediraPodpora;
  using L = TDediraPritizeni;
  using R = TDediraReakcePodl;
  using U = TDediraUsek;
  // Field is captured by value because the setter runs after this lambda has returned, when a
  // reference to the parameter would dangle. The same holds for the helpers below.
  const auto support = [](const char* Caption, const velt::TEntryRange& Range, double P::*Field) {
    return StoredField<P>(Caption, Range, 0.01, [Field](P& p, double v) { p.*Field = v; });
  };
  // The kind is set before the field, so x, the length and both values are tried on a trapezoidal
  // load, whatever kind a new load starts with.
  const auto load = [](const char* Caption, const velt::TEntryRange& Range, double L::*Field) {
    return StoredField<L>(Caption, Range, 0.01, [Field](L& l, double v) {
      l.Druh = L::kLichobeznik;
      l.*Field = v;
    });
  };
  const auto section = [](const char* Caption, const velt::TEntryRange& Range, double U::*Field) {
    return StoredField<U>(Caption, Range, 0.001, [Field](U& u, double v) { u.*Field = v; });
  };
  // The ranges are the program's own constants, so a changed constant moves these cases with it;
  // the stream tests hold the literal numbers. Whole-number fields use step 1 and pass through
  // StoredWhole: a subsoil type of 0 to 2 is tried past its ends at -1 and 3.
  ExpectReaderBounds({
      support("Umístění", kDediraPolohaRange, &P::X),
      support("Vynucená deformace", P::kPosunRange, &P::Posun),
      support("Vynucené pootočení", P::kPootoceniRange, &P::Pootoceni),
      load("x", kDediraPolohaRange, &L::X),
      load("Délka", kDediraPolohaRange, &L::Delka),
      load("Vel1", L::kHodnotaRange, &L::Hodnota1),
      load("Vel2", L::kHodnotaRange, &L::Hodnota2),
      StoredField<L>("Typ zatížení", {L::kSila, L::kLichobeznik}, 1, [](L& l, double v) { l.Druh = StoredWhole(v); }),
      StoredField<TDediraZatStav>("Koef. ZS", TDediraZatStav::kSoucinitelRange, 0.01,
                                  [](TDediraZatStav& z, double v) { z.Soucinitel = v; }),
      StoredField<R>("typ podloží", {0, 2}, 1, [](R& r, double v) { r.Mode = StoredWhole(v); }),
      StoredField<R>("Počet iterací C1, C2", R::kIteraceRange, 1, [](R& r, double v) { r.Iterace = StoredWhole(v); }),
      StoredField<R>("Počet dělení KP", R::kDeleniRange, 1, [](R& r, double v) { r.Deleni = StoredWhole(v); }),
      section("Délka úseku", U::kDelkaRange, &U::Delka),
      section("Šířka průřezu", U::kRozmerRange, &U::B),
      section("Výška průřezu", U::kRozmerRange, &U::H),
      StoredField<TDediraNastaveniKresby>("Zkreslení průběhu", TDediraNastaveniKresby::kZkresleniRange, 0.01,
                                          [](TDediraNastaveniKresby& n, double v) { n.Zkresleni = v; }),
  });
}

// The results the analysis stores: any number an analysis gives, each refused by what the print
// calls it; a course's place from the beam's start, C1 and C2 never below 0.
TEST(DediraReaderBounds, TheResultsTakeWhatTheAnalysisWrites) {
  using V = TDediraVysledky;
  const auto value = [](const char* Caption, double TVystupy_MKP::*Field) {
    return StoredField<V>(Caption, velt::kAnyQuantityRange, 0.01, [Field](V& r, double v) { (*r.Vystupy).*Field = v; });
  };
  // A valid 1 goes in first, so the tried value is the list's second item and a reader that
  // checked only the first would be caught.
  const auto support = [](const char* Caption, std::unique_ptr<TDoubleList> TVystupy_MKP::*List) {
    return StoredField<V>(Caption, velt::kAnyQuantityRange, 0.01, [List](V& r, double v) {
      ((*r.Vystupy).*List)->Add(1);
      ((*r.Vystupy).*List)->Add(v);
    });
  };
  // A result's support place gets the same wide range as the reactions, unlike the place of an
  // input support, which is held to kDediraPolohaRange.
  ExpectReaderBounds({
      value("extrém průběhu Deformace", &TVystupy_MKP::ExtDeformace),
      value("extrém průběhu Pootočení", &TVystupy_MKP::ExtPootoceni),
      value("extrém průběhu Posouv. síla", &TVystupy_MKP::ExtPosouvajici),
      value("extrém průběhu Napětí", &TVystupy_MKP::ExtNapeti),
      value("Moment max.", &TVystupy_MKP::MaxMoment),
      value("Moment min.", &TVystupy_MKP::MinMoment),
      value("extrém průběhu Moment", &TVystupy_MKP::MaxAbsMoment),
      support("Umístění podpory", &TVystupy_MKP::Seznam1),
      support("Reakce v podpoře Síla", &TVystupy_MKP::Seznam2),
      support("Reakce v podpoře Moment", &TVystupy_MKP::Seznam3),
  });
  using L = TDediraVysledkyList;
  // Place picks the coordinate that carries the tried value. The other stays 1, which lies inside
  // both ranges, so a refusal can come only from the tried one.
  const auto course = [](const char* Caption, const velt::TEntryRange& Range, bool Place) {
    return StoredField<L>(Caption, Range, 0.01, [Place](L& l, double v) {
      const TBodRady p = MakeBodRady(true, Place ? v : 1, Place ? 1 : v);
      l.C1->Add(&p);
    });
  };
  ExpectRowPointBounds({
      course("souřadnice x bodu", {0, velt::kLengthLimit}, true),
      course("souřadnice z bodu", {0, velt::kAnyQuantityLimit}, false),
  });
}

// A course's value (a point of a row, whose reader refuses one that is no number on its own) at its
// dialog's three decimals: each bound taken, the step past it refused by the course's name.
TEST(DediraReaderBounds, ACoursesValueIsRefusedByTheCoursesName) {
  // Bands count from 1 and names from 0, hence band - 1: band 4 is "ny", whose range of 0.05 to
  // 0.45 is tried outside at 0.049 and 0.451.
  for (std::int32_t band = 1; band <= 5; ++band) {
    const velt::TEntryRange range = TDediraReakcePodl::CourseRange(band);
    const char* const names[] = {"C1", "C2", "Edef", "ny", "hz"};
    for (const TBoundCase& c : BoundCases(range, 0.001)) {
      // NaN is skipped because its refusal does not carry the course's name, which the check below
      // expects.
      if (std::isnan(c.Value)) continue;
      // A new record for each value keeps one case from affecting the next; only the course's
      // first point is changed.
      TDediraReakcePodl r;
      TQLRadaBodu& course = *r.Course(band);
      course.SetPointY(course.GetBaseIndex(), c.Value);
      // An empty answer means the record was read. Otherwise the message must begin with, for
      // example, "Chyba čtení: ny = "; what follows is not compared.
      const std::string answer = ReadBackAnswer(r);
      SCOPED_TRACE(std::string(names[band - 1]) + " = " + std::to_string(c.Value));
      if (c.Taken)
        EXPECT_EQ(answer, "");
      else
        EXPECT_EQ(answer.rfind(std::string("Chyba čtení: ") + names[band - 1] + " = ", 0), 0u) << answer;
    }
  }
}

}  // namespace
