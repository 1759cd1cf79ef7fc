/*
 * Checks the anchor items, which also stand for struts and reinforcements according to Druh, and
 * the list that holds them. Stream tests read byte fixtures of several versions and try single
 * values at the edges of their ranges. Plain object tests cover the end point, the chain of
 * copies, the forces and the states of two analyses, chosen by an argument of 0 or 1. The list
 * tests go on to counting by kind, carrying states over from a previous stage, and the printed
 * tables of each kind.
 */
#include "Brenzo_Kotvy.h"
#include "ComUtils.h"
#include "ModelTestSupport.h"
#include "../../support/DamagedField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using modeltest::Bytes;

namespace {

// An item as the item's dialog enters it: every value within its field's range.
void EnteredItem(TBrenzoKotva& K) {
  // A new anchor has length 0, which is refused when a list is read, so the range tests start from
  // this filled-in item and change one value of it.
  K.Hlava = {1, -2};
  K.Delka = 6;
  K.Sklon = 15;
}

}  // namespace

// The dialog's ranges, each shown with two decimals: length, spacing, diameter [mm], area [mm2],
// modulus and tensile stiffness above 0, slope -90 to 360°, prestress (a re-tensioned copy's
// either way) and rupture force from 0, the thermal expansion coefficient above 0 up to 1, the
// largest compressive force below 0 or not given; all within the bounds of their quantities: a
// length's 10^5 (the diameter's and the area's too), a modulus's 10^6 MPa and a force's 10^6 kN.
// A stored item holding another is refused; the length where a stage's list is read, for the
// document's template keeps the new item's 0.
TEST(KotvaStream, AValueItsDialogWouldRefuseIsAReadError) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  using velt::test::ExpectOnlyTakenValuesRead;
  // Dopnuti is off in these items, so the prestress starts at 0. The value 1e-300 shows that the
  // expansion coefficient has no smallest step above 0, and UnsetDouble() is the accepted way to
  // leave the compressive limit out.
  ExpectOnlyTakenValuesRead<TBrenzoKotva>(
      {{"sklon", &TBrenzoKotva::Sklon, {-90, 0, 360}, {nan, inf, -90.01, 360.01}},
       {"rozestup", &TBrenzoKotva::Rozestup, {0.01, 1, 1e5}, {nan, inf, 0, -1, 1.0001e5}},
       {"průměr", &TBrenzoKotva::Prumer, {0.01, 20, 1e5}, {nan, inf, 0, -20, 100000.01, 1e8}},
       {"plocha", &TBrenzoKotva::Plocha, {0.01, 314.16, 1e5}, {nan, inf, 0, -1, 100000.01, 1e8}},
       {"modul", &TBrenzoKotva::E, {0.01, 210000, 1e6}, {nan, inf, 0, -1, 1.0001e6}},
       {"předpětí", &TBrenzoKotva::Predpeti, {0, 100, 1e6}, {nan, inf, -0.01, 1.0001e6}},
       {"pevnost", &TBrenzoKotva::PevnostTah, {0, 1000, 1e6}, {nan, inf, -0.01, 1.0001e6}},
       {"tuhost", &TBrenzoKotva::TuhostTah, {0.01, 10000, 1e6}, {nan, inf, 0, -1, 1.0001e6}},
       {"roztažnost", &TBrenzoKotva::SoucRoztaznosti, {1e-300, 1e-5, 1}, {nan, inf, 0, -1e-5, 1.01}},
       {"max. tlak", &TBrenzoKotva::RezervaDouble, {UnsetDouble(), -1e6, -100, -0.01},
        {nan, -inf, 0, 0.005, 5, -1.0001e6}}},
      EnteredItem);
  // With Dopnuti on, the prestress may be negative: -50 reads here, while -0.01 is refused in the
  // table above.
  ExpectOnlyTakenValuesRead<TBrenzoKotva>(
      {{"síla dopnutí", &TBrenzoKotva::Predpeti, {-1e6, -50, 1e6}, {nan, -inf, -1.0001e6, 1.0001e6}}},
      [](TBrenzoKotva& K) {
        // This function stands in for EnteredItem in the call, so it has to fill in the item
        // itself before it sets the flag.
        EnteredItem(K);
        K.Dopnuti = true;
      });
  // The length needs a list around the item, because an anchor read alone may have length 0. The
  // bound is the smallest value the dialog can show: 0.01 passes and 0.009 does not.
  const auto listReadsWithLength = [](double V) {
    TBrenzoKotvaList list;
    auto* k = new TBrenzoKotva;
    EnteredItem(*k);
    k->Delka = V;
    list.Add(k);
    return velt::test::ReadsBack(velt::test::ObjectBytes(list));
  };
  for (double v : {0.01, 6.0, 1e5}) EXPECT_TRUE(listReadsWithLength(v)) << "délka " << v;
  for (double v : {nan, inf, -inf, 0.0, 0.009, -1.0, 1.0001e5}) EXPECT_FALSE(listReadsWithLength(v)) << "délka " << v;
  EXPECT_TRUE(velt::test::ReadsBack(velt::test::ObjectBytes(TBrenzoKotva()))) << "the template";
  // The head's coordinates lie inside a nested point, which a pointer to a member of the anchor
  // cannot reach, so they get a loop of their own. Each is tried alone, with the other left at its
  // valid value.
  for (const bool z : {false, true}) {
    const auto readsWith = [&](double V) {
      TBrenzoKotva k;
      EnteredItem(k);
      (z ? k.Hlava.Y : k.Hlava.X) = V;
      return velt::test::ReadsBack(velt::test::ObjectBytes(k));
    };
    for (double v : {-1e5, 0.0, 12.5, 1e5}) EXPECT_TRUE(readsWith(v)) << "hlava " << z << " " << v;
    for (double v : {nan, inf, -inf, 1.0001e5}) EXPECT_FALSE(readsWith(v)) << "hlava " << z << " " << v;
  }
}

namespace {

// The anchor level up to the fields of version 0, with the given version number.
Bytes AnchorHead(std::int32_t Version) {
  // The geometry is consistent: from (1, 2), a length of 10 at 36.87° gives 8 across and 6 down,
  // that is the end (9, -4). The stored area 1000 deliberately disagrees with the diameter 32,
  // which shows whether the area was read or computed.
  Bytes b;
  b.Object("TBrenzoKotva").I32(Version).Set1(0x00).Str("K1").Pt(1, 2).Pt(9, -4).F64(10).F64(36.87);
  return b.F64(2.5).F64(150).F64(200000).F64(1000).F64(32).U8(1).U8(0).I32(3).U8(7).I32(4).I32(7).I32(8);
}

Bytes AnchorV6() {
  Bytes b = AnchorHead(6);
  b.I32(2).F64(55.5).F64(500).U8(1).F64(-7).I32(2).F64(2000);
  // The count of element records, which has to match the two records that follow.
  b.I32(2);
  // The four forces after the points are start and end for the stress analysis, then start and end
  // for the stability analysis: 1, 2, 3, 4. This piece ends at node 22, where the next one starts
  // with 6, 8, 9, 11; ElementForcesClearAndJoin relies on these numbers.
  b.I32(11).I32(21).I32(22).I32(1).Pt(0, 0).Pt(1, 0).F64(1).F64(2).F64(3).F64(4).F64(5).F64(6).I32(7).I32(8);
  b.I32(12).I32(22).I32(23).I32(1).Pt(1, 0).Pt(2, 0).F64(6).F64(8).F64(9).F64(11).F64(0).F64(0).I32(0).I32(0);
  return b.I32(2).F64(1.5).F64(2.5).F64(2e-5);
}

}  // namespace

// Covers the newest layout, the two oldest, and the difference between the defaults of reading and
// those of a new anchor.
TEST(KotvaStream, Version6RoundTripsAndVersion0TakesDefaults) {
  std::vector<std::uint8_t> written;
  auto k = modeltest::ReadBack<TBrenzoKotva>(AnchorV6(), &written);
  ASSERT_TRUE(k);
  EXPECT_EQ(written, AnchorV6().Data());
  EXPECT_EQ(k->Nazev, "K1");
  EXPECT_EQ(k->Plocha, 1000);
  EXPECT_EQ(k->RezervaByte, 7);
  EXPECT_EQ(k->UzelKonce, 8);
  EXPECT_EQ(k->PevnostTah, 500);
  EXPECT_EQ(k->Druh, TBrenzoKotva::kGeovyztuha);
  // Must stop the test on a wrong count, since the next lines index the elements.
  ASSERT_EQ(k->Prvky.size(), 2u);
  EXPECT_EQ(k->Prvky[0].RezervaInt[1], 8);
  EXPECT_EQ(k->Prvky[1].Sila1Kon, 11);
  EXPECT_EQ(k->ElementList(), "11,12");
  EXPECT_EQ(k->SoucRoztaznosti, 2e-5);

  // Version 0: no states, tensile strength 100000, the area from the diameter, stiffness 100.
  auto old = modeltest::ReadBack<TBrenzoKotva>(AnchorHead(0));
  ASSERT_TRUE(old);
  EXPECT_EQ(old->Stav0, 0);
  EXPECT_EQ(old->Sila0, 0);
  EXPECT_EQ(old->PevnostTah, 100000.0);
  EXPECT_DOUBLE_EQ(old->Plocha, 256 * std::numbers::pi);  // π (32/2)²
  EXPECT_FALSE(old->PusobeniVTlaku);
  EXPECT_EQ(old->RezervaDouble, -100.0);
  EXPECT_EQ(old->Druh, TBrenzoKotva::kKotva);
  EXPECT_EQ(old->TuhostTah, 100.0);
  EXPECT_TRUE(old->Prvky.empty());
  EXPECT_EQ(old->Stav1, 0);
  EXPECT_EQ(old->SoucRoztaznosti, 0.00001);
  EXPECT_EQ(old->ElementList(), "");

  // Version 1 carries the stress-analysis state and force, but not yet the tensile strength.
  Bytes v1 = AnchorHead(1);
  // Two fields more than version 0. The area is still taken from the diameter here, so a stored
  // area does not count yet.
  v1.I32(2).F64(12.5);
  auto first = modeltest::ReadBack<TBrenzoKotva>(v1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Stav0, 2);
  EXPECT_EQ(first->Sila0, 12.5);
  EXPECT_EQ(first->PevnostTah, 100000.0);
  EXPECT_DOUBLE_EQ(first->Plocha, 256 * std::numbers::pi);
  EXPECT_EQ(first->TuhostTah, 100.0);

  // A new anchor.
  TBrenzoKotva fresh;
  // A new anchor has a strength of 1000, against 100000 for an old record that lacks the field.
  // The two defaults are separate, and changing one must not move the other.
  EXPECT_EQ(fresh.PevnostTah, 1000.0);
  EXPECT_DOUBLE_EQ(fresh.Plocha, 100 * std::numbers::pi);
  EXPECT_EQ(fresh.Stav0, -1);
  EXPECT_TRUE(fresh.NaRozhrani);

  // A record count the file cannot hold, and a newer version, are refused.
  Bytes huge = AnchorHead(5);
  // The count claims 268,435,456 records and none follows, so reading must fail and not return an
  // anchor with made-up elements.
  huge.I32(2).F64(55.5).F64(500).U8(1).F64(-7).I32(2).F64(2000).I32(0x10000000);
  Bytes newer = AnchorHead(7);
  for (const Bytes* bad : {&huge, &newer}) {
    TMemoryStream in;
    modeltest::Fill(in, *bad);
    EXPECT_ANY_THROW(ReadObject(in, 0));
  }
}

TEST(Kotva, EndPointStatesAndForces) {
  TBrenzoKotva k;
  k.Hlava = {2, 3};
  k.Delka = 5;
  // A positive slope leads downwards and Z grows upwards, so the end is (X + L·cos, Z - L·sin).
  // From (2, 3) with L = 5, a slope of 90° gives (2, -2) and -90° gives (2, 8).
  const struct { double Sklon, X, Z; } ends[] = {{0, 7, 3}, {90, 2, -2}, {180, -3, 3}, {-90, 2, 8}};
  for (const auto& e : ends) {
    k.Sklon = e.Sklon;
    k.CalcKonec();
    EXPECT_NEAR(k.Konec.X, e.X, 1e-12) << e.Sklon;
    EXPECT_NEAR(k.Konec.Y, e.Z, 1e-12) << e.Sklon;
  }
  // Any slope: the end lies at distance L down the slope (3-4-5 triangle for atan(3/4)).
  for (double slope : {12.5, 36.86989764584402, 71.0, 133.0}) {
    k.Sklon = slope;
    k.CalcKonec();
    EXPECT_NEAR(std::hypot(k.Konec.X - 2, k.Konec.Y - 3), 5, 1e-12);
    // The height difference is taken as head minus end, because the slope is counted downwards.
    EXPECT_NEAR(std::atan2(3 - k.Konec.Y, k.Konec.X - 2) * 180 / std::numbers::pi, slope, 1e-9);
  }
  // The cosine is 0.8 and the sine 0.6, so the end is (2 + 4, 3 - 3).
  k.Sklon = 36.86989764584402;
  k.CalcKonec();
  EXPECT_NEAR(k.Konec.X, 6, 1e-12);
  EXPECT_NEAR(k.Konec.Y, 0, 1e-12);

  // Geometry goes down the chain of copies.
  TBrenzoKotva next, last;
  k.Dalsi = &next;
  next.Dalsi = &last;
  // The check is on the last copy, two links away, so the geometry has to travel the whole chain
  // and not just to the next one.
  k.PropagateGeometry();
  EXPECT_EQ(last.Konec.X, k.Konec.X);
  EXPECT_EQ(last.Sklon, k.Sklon);
  last.Dalsi = &k;  // a chain that leads round stops where it started
  // There is no expectation to check here: the call passing is the result, as a walk that missed
  // its starting point would not end.
  k.PropagateGeometry();

  // Forces are stored per unit of width and multiplied by the spacing: 40 · 2.5 = 100, and for the
  // strut 8 · 2.5 = 20 and 12 · 2.5 = 30.
  k.Sila0 = 40;
  k.Rozestup = 2.5;
  EXPECT_EQ(k.ComputedForce(), 100);
  k.SilaRozpery0 = 8;
  k.SilaRozpery1 = 12;
  EXPECT_EQ(k.StrutForce(0), 20);
  EXPECT_EQ(k.StrutForce(1), 30);
  EXPECT_ANY_THROW(k.StrutForce(2));

  // Anchors never take part in the stability analysis; struts as their state says.
  k.Stav0 = 0;
  k.Stav1 = 2;
  EXPECT_TRUE(k.IsExcluded(0));
  EXPECT_TRUE(k.IsExcluded(1));
  k.Druh = TBrenzoKotva::kRozpera;
  EXPECT_FALSE(k.IsExcluded(1));
  k.Stav1 = 0;
  EXPECT_TRUE(k.IsExcluded(1));
  EXPECT_ANY_THROW(k.IsExcluded(2));
  // An unknown kind is an error and is not treated as one of the three.
  k.Druh = 5;
  EXPECT_ANY_THROW(k.IsExcluded(1));

  EXPECT_EQ(TBrenzoKotva::KindName(1, false), "Rozpěra");
  EXPECT_EQ(TBrenzoKotva::StartName(2, false), "Začátek geovýztuhy");
  EXPECT_EQ(TBrenzoKotva::EndName(0, true), "Konec kotvy");
  EXPECT_ANY_THROW(TBrenzoKotva::KindName(3, false));
  EXPECT_ANY_THROW(TBrenzoKotva::EndName(-1, false));
}

TEST(Kotva, ElementForcesClearAndJoin) {
  auto k = modeltest::ReadBack<TBrenzoKotva>(AnchorV6());
  ASSERT_TRUE(k);
  // Joint of the two pieces: end of the first (2) and start of the second (6) become 4; the
  // stability-analysis forces (4 and 9) become 6.5.
  k->CompleteResults(0);
  EXPECT_EQ(k->Prvky[0].Sila0Kon, 4);
  EXPECT_EQ(k->Prvky[1].Sila0Zac, 4);
  EXPECT_EQ(k->Prvky[0].Sila0Zac, 1);
  EXPECT_EQ(k->Prvky[1].Sila1Zac, 9);
  k->CompleteResults(1);
  EXPECT_EQ(k->Prvky[0].Sila1Kon, 6.5);
  EXPECT_EQ(k->Prvky[1].Sila1Zac, 6.5);
  EXPECT_ANY_THROW(k->CompleteResults(2));

  // Clearing sets the state to -1, which differs from the 0 of an excluded anchor, and zeroes the
  // forces of this analysis while the element records stay.
  k->ClearResults(1);
  EXPECT_EQ(k->Stav1, -1);  // no result, not eliminated
  EXPECT_EQ(k->Prvky[1].Sila1Kon, 0);
  EXPECT_EQ(k->Prvky[1].Sila0Kon, 8);  // the other kind stays
  k->ClearResults(0);
  EXPECT_EQ(k->Stav0, -1);
  EXPECT_EQ(k->Prvky[0].Sila0Zac, 0);
  EXPECT_ANY_THROW(k->ClearResults(-1));
}

TEST(KotvaList, KindsAndStates) {
  TBrenzoKotvaList list;
  // Items count from 1, so GetItem(1) is the first and the indexes below are 1-based too.
  EXPECT_EQ(list.GetBaseIndex(), 1);
  const std::int32_t kinds[] = {1, 0, 1, 2, 0, 1};
  for (std::int32_t kind : kinds) {
    // A bare new anchor would not do: the list is read back below, and that refuses a length of 0.
    auto* k = modeltest::NewAnchor();
    k->Druh = kind;
    list.Add(k);
  }
  EXPECT_EQ(list.IndexesOfKind(1), (std::vector<std::int32_t>{1, 3, 6}));
  EXPECT_EQ(list.CountOfKind(0), 2);
  // The limit is inclusive: struts stand at 1, 3 and 6, so two are found up to 5 and three up to
  // 6.
  EXPECT_EQ(list.NumberOfKindUpTo(1, 5), 2);
  EXPECT_EQ(list.NumberOfKindUpTo(1, 6), 3);
  EXPECT_ANY_THROW(list.CountOfKind(3));

  // States of the stress analysis after the previous stage: excluded items stay excluded.
  TBrenzoKotva excluded, computed;
  excluded.Stav0 = 0;
  computed.Stav0 = 2;
  list.GetItem(1)->Predchozi = &excluded;
  list.GetItem(1)->Stav0 = 2;
  list.GetItem(2)->Predchozi = &computed;
  list.GetItem(2)->Stav0 = 2;
  // The first step before an analysis resets states to -1, but passes over an item whose
  // predecessor was excluded; item 1 still holds its 2. Item 3 has no predecessor and is reset
  // like item 2.
  list.InitStates(0);
  EXPECT_EQ(list.GetItem(1)->Stav0, 2);
  EXPECT_EQ(list.GetItem(2)->Stav0, -1);
  EXPECT_EQ(list.GetItem(3)->Stav0, -1);
  // The second step takes over the exclusion: item 1 goes from 2 to 0. A computed predecessor
  // passes nothing on, so item 2 stays at -1.
  list.KeepStates(0);
  EXPECT_EQ(list.GetItem(1)->Stav0, 0);
  EXPECT_EQ(list.GetItem(2)->Stav0, -1);
  list.GetItem(4)->Stav1 = 2;
  list.InitStates(1);
  EXPECT_EQ(list.GetItem(4)->Stav1, -1);
  list.KeepStates(1);
  EXPECT_ANY_THROW(list.InitStates(2));
  EXPECT_ANY_THROW(list.KeepStates(-1));

  list.GetItem(4)->Prvky.resize(3);
  list.FreeElements();
  EXPECT_TRUE(list.GetItem(4)->Prvky.empty());

  list.Tisknout = false;
  list.Rezerva = 3;
  TMemoryStream s;
  WriteObject(s, &list, 0);
  s.SetPosition(0);
  auto back = velt::ReadObjectAs<TBrenzoKotvaList>(s, 0);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GetCount(), 6);
  EXPECT_EQ(back->GetBaseIndex(), 1);
  EXPECT_FALSE(back->Tisknout);
  EXPECT_EQ(back->Rezerva, 3);
  // The last item is a strut, so its kind shows that the items came back in order.
  EXPECT_EQ(back->GetItem(6)->Druh, 1);
  TMemoryStream again;
  WriteObject(again, back.get(), 0);
  EXPECT_EQ(modeltest::StreamBytes(again), modeltest::StreamBytes(s));
}

// Installs the anchors' text table for each test and takes it away afterwards, also when the test
// fails, so that no other test sees the Czech wording.
class KotvaReports : public ::testing::Test {
 protected:
  void SetUp() override { modeltest::InstallCzechTexts({{&BrenzoKotvyTextBase, &BrenzoKotvyCzechTexts()}}); }
  void TearDown() override { modeltest::RemoveCzechTexts(); }
};

TEST_F(KotvaReports, AnchorsStrutsAndReinforcements) {
  TBrenzoKotvaList list;
  TBrenzoKotva previous;
  // Returns the anchor already held by the list, so the lines below can still change it before the
  // reports are written.
  const auto add = [&](std::int32_t Kind, double X) {
    auto* k = new TBrenzoKotva();
    k->Druh = Kind;
    k->Hlava = {X, -1};
    k->Delka = 8;
    k->Sklon = 15;
    list.Add(k);
    return k;
  };
  auto* a1 = add(0, 0);
  add(1, 1);
  auto* a2 = add(0, 2);
  // Having a predecessor makes the anchor a continued one: the column for new anchors shows NE,
  // and its force is printed only when it is re-tensioned.
  a2->Predchozi = &previous;
  a2->Dopnuti = true;
  a2->Predpeti = 250;
  a2->NaRozhrani = false;
  a2->PusobeniVTlaku = true;
  auto* s2 = add(1, 3);
  s2->Predchozi = &previous;
  a1->IndexRozhrani = 2;

  // No reinforcement has been added yet, so this has to run before the add(2, 5) below. A kind
  // with no items gives success and no text, not even a heading.
  modeltest::TextReport none;
  list.DruhVypisu = 2;
  EXPECT_EQ(list.WriteVypis(&none, 0), velt::com::S_OK);
  EXPECT_EQ(none.Text, "");

  // Rows are numbered within the kind: a2 is third in the list but prints as 2. Its interface
  // column shows dashes because NaRozhrani is off, while a1 shows its index 2.
  list.DruhVypisu = 0;
  modeltest::TextReport anchors;
  EXPECT_EQ(list.WriteVypis(&anchors, 0), velt::com::S_OK);
  EXPECT_EQ(anchors.Text,
            "Kotvy\n"
            "columns: 12345>|123456<|123456>|1234567890>|1234567890>|1234567890>|1234567890>|1234567890>\n"
            "blue: Číslo|Nová|Rozhr.|Počátek|Počátek|Délka|Sklon |Vzd.mezi\n"
            "blue: kotvy|kotva|číslo|X [m]|Z [m]|[m]|[st.]|[m]\n"
            "---\n"
            "black: 1| ANO|2  |0.00|-1.00|8.00|15.00|1.00\n"
            "black: 2| NE|----|2.00|-1.00|8.00|15.00|1.00\n"
            "[end of table]\n"
            "\n"
            "columns: 12345>|123456>|1234567890>|1234567<|1234567890>|12345678<\n"
            "blue: Číslo|Průměr|Modul  |Dopnutí|Síla   |Působení\n"
            "blue: kotvy|[mm]|[MPa]||[kN]|v tlaku\n"
            "---\n"
            "black: 1|20.00|210000.00||100.00|NE    \n"
            "black: 2|20.00|210000.00|ANO  |250.00|ANO   \n"
            "[end of table]\n"
            "\n");

  // Switched off for the anchors' second report below; the struts' tables in between do not show
  // it.
  a2->Dopnuti = false;
  list.DruhVypisu = 1;
  modeltest::TextReport struts;
  EXPECT_EQ(list.WriteVypis(&struts, 0), velt::com::S_OK);
  EXPECT_EQ(struts.Text,
            "Rozpěry\n"
            "columns: 12345>|123456<|123456>|1234567890>|1234567890>|1234567890>|1234567890>|1234567890>\n"
            "blue: Číslo | Nová|Rozhr.|Počátek|Počátek|Délka|Sklon |Vzd.mezi\n"
            "blue: rozpěry|rozpěra|číslo|X [m]|Z [m]|[m]|[st.]|[m]\n"
            "---\n"
            "black: 1|  ANO|0  |1.00|-1.00|8.00|15.00|1.00\n"
            "black: 2|  NE|0  |3.00|-1.00|8.00|15.00|1.00\n"
            "[end of table]\n"
            "\n"
            "columns: 12345>|123456>|1234567890>|1234567890>\n"
            "blue: Číslo |Průměr|Plocha   |Modul \n"
            "blue: rozpěry|[mm]|[mm2]|[MPa]\n"
            "---\n"
            "black: 1|20.00|314.16|210000.00\n"
            "black: 2|20.00|314.16|210000.00\n"
            "[end of table]\n"
            "\n");
  modeltest::TextReport continued;
  list.DruhVypisu = 0;
  EXPECT_EQ(list.WriteVypis(&continued, 0), velt::com::S_OK);
  // A continued anchor that is not re-tensioned prints dashes for the re-tensioning and leaves the
  // force empty, although Predpeti still holds 250.
  EXPECT_NE(continued.Text.find("black: 2|20.00|210000.00|------||ANO   \n"), std::string::npos) << continued.Text;

  // Reinforcements have tables of their own: no spacing, and strength and tensile stiffness in
  // place of diameter and modulus.
  add(2, 5)->PevnostTah = 60;
  list.DruhVypisu = 2;
  modeltest::TextReport geo;
  EXPECT_EQ(list.WriteVypis(&geo, 0), velt::com::S_OK);
  EXPECT_EQ(geo.Text,
            "Geovýztuhy\n"
            "columns: 12345>|123456<|123456>|1234567890>|1234567890>|1234567890>|1234567890>\n"
            "blue: Číslo  |  Nová|Rozhr.|Počátek|Počátek|Délka|Sklon \n"
            "blue: geovýzt.|geovýzt.|číslo|X [m]|Z [m]|[m]|[st.]\n"
            "---\n"
            "black: 1|  ANO|0  |5.00|-1.00|8.00|15.00\n"
            "[end of table]\n"
            "\n"
            "columns: 12345>|1234567890>|1234567890>|12345678<\n"
            "blue: Číslo  |Síla na mezi přetrž.|Tuhost v tahu|Působení\n"
            "blue: geovýzt.|[kN/m]|[kN/m]|v tlaku\n"
            "---\n"
            "black: 1|60.00|10000.00|NE    \n"
            "[end of table]\n"
            "\n");

  // Kinds end at 2, and the error comes back as a status code. The title does not depend on the
  // chosen kind, so it is still available with this value set.
  list.DruhVypisu = 3;
  modeltest::TextReport failed;
  EXPECT_NE(list.WriteVypis(&failed, 0), velt::com::S_OK);
  std::string title;
  EXPECT_EQ(list.GetTitle(&title), velt::com::S_OK);
  EXPECT_EQ(title, "Kotvy");
}
