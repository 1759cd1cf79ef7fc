#include "QL_Kotvy.h"

#include "WRStream.h"

#include "../../framework/ByteFixture.h"
#include "../../support/DamagedField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

TEST(QLKotva, NewAnchorDefaults) {
  TQLKotva k;
  EXPECT_EQ(k.VzdalMeziKotvami, 1.0);
  EXPECT_EQ(k.Modul, 210000.0);
  EXPECT_EQ(k.Indexy[0], -1);
  EXPECT_EQ(k.Indexy[2], -1);
  EXPECT_FALSE(k.Dopnuti);
  EXPECT_FALSE(k.GetFlag());
  k.SetFlag(true);
  EXPECT_EQ(k.Flags, 0x08);
}

// Ends worked by hand: cos 30° = 0.8660254, sin 30° = 0.5.
TEST(QLKotva, EndsAndSlope) {
  TQLKotva k;
  k.Pocatek = {0, 10};
  k.Delka = 10;
  k.Sklon = 30;
  k.CalcKonec();
  EXPECT_NEAR(k.Konec2.X, 8.660254, 1e-6);
  EXPECT_NEAR(k.Konec2.Y, 5.0, 1e-12);
  EXPECT_NEAR(k.Konec1.X, 8.660254, 1e-6);
  EXPECT_NEAR(k.Konec1.Y, 15.0, 1e-12);

  struct Case {
    TXYPt end;
    double sklon;
  };
  const Case cases[] = {
      {{8.660254037844386, 5.0}, 30},  // below and right at 30°
      {{5, 10}, 360},                  // straight right: 360, not 0
      {{0, 4}, 90},                    // straight below
  };
  for (const Case& c : cases) {
    k.Konec2 = c.end;
    k.SetSlopeFromPoints();
    EXPECT_NEAR(k.Sklon, c.sklon, 1e-9);
  }
  EXPECT_NEAR(k.Konec2.X, 0, 1e-9);  // recomputed from the slope 90
  EXPECT_NEAR(k.Konec2.Y, 0, 1e-9);
}

Bytes AnchorBytes(std::int32_t version) {
  Bytes b;
  b.str("TQLKotva").i32(0).i32(version).i32(1).u8(0x08).str("K1");
  for (double v : {1.0, 2.0, 3.0, 4.0, 5.0, 6.0}) b.f64(v);
  for (double v : {7.0, 30.0, 2.5, 150.0, 200000.0, 0.75, 32.0, 0.1, 0.2, 0.3}) b.f64(v);
  if (version >= 1)
    for (double v : {1.1, 1.2, 1.3, 1.4, 1.5, 1.6}) b.f64(v);
  if (version >= 2) b.u8(1);
  if (version >= 3) b.i32(4).i32(5).i32(6);
  return b;
}

TEST(QLKotva, StreamsAreByteExact) {
  Bytes stored;
  stored.str("TQLKotvaList").i32(0).i32(0).i32(1).i32(1).append(AnchorBytes(3)).i32(1);
  stored.i32(1).i32(8).u8(0).i32(2).u8(0xF4).u8(0x03);  // Druhy 1012
  TMemoryStream s;
  Fill(s, stored);
  auto list = velt::ReadObjectAs<TQLKotvaList>(s, 0);
  ASSERT_TRUE(list);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  EXPECT_EQ(list->Druhy, 1012);
  EXPECT_EQ(list->Extra, 8);
  EXPECT_FALSE(list->Tisknout);
  const TQLKotva& k = *list->GetKotva(1);
  EXPECT_EQ(k.Nazev, "K1");
  EXPECT_EQ(k.Konec2.Y, 6.0);
  EXPECT_EQ(k.Sklon, 30.0);
  EXPECT_EQ(k.Prumer, 32.0);
  EXPECT_EQ(k.Vysledky[2], 0.3);
  EXPECT_EQ(k.Vysledky2[5], 1.6);
  EXPECT_TRUE(k.Dopnuti);
  EXPECT_EQ(k.Indexy[2], 6);

  TMemoryStream out;
  WriteObject(out, list.get(), 0);
  EXPECT_EQ(Contents(out), stored.data);
}

TEST(QLKotva, OlderVersionsReadWithTheirFixedValues) {
  TMemoryStream s;
  Fill(s, AnchorBytes(0));
  auto k = velt::ReadObjectAs<TQLKotva>(s, 0);
  ASSERT_TRUE(k);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  EXPECT_EQ(k->Vysledky2[0], 0);
  EXPECT_FALSE(k->Dopnuti);
  EXPECT_EQ(k->Indexy[1], -1);

  Bytes list0;
  list0.str("TQLKotvaList").i32(0).i32(0).i32(0).i32(0).i32(1).i32(0).i32(0).u8(1);
  Fill(s, list0);
  auto l = velt::ReadObjectAs<TQLKotvaList>(s, 0);
  ASSERT_TRUE(l);
  EXPECT_EQ(l->Druhy, 0);
  EXPECT_EQ(s.GetPosition(), s.GetSize());

  Bytes newer = AnchorBytes(3);
  newer.data[4 + 8 + 4] = 4;
  Fill(s, newer);
  EXPECT_THROW(ReadObject(s, 0), EVeltNovejsiVerzeDat);
}

// An anchor as the one-anchor dialog enters it: every value within its field's range.
void EnteredAnchor(TQLKotva& K) {
  K.Pocatek = {1, 2};
  K.Delka = 5;
  K.Sklon = 20;
}

// The dialog's ranges, each shown with two decimals: length above 0.1 m, slope -90 to 360°,
// spacing from 0.1 m, diameter 1 to 1000 mm (0 where the program's anchors have none), modulus
// from 1000 MPa, within the bounds of a length (10^5 m) and a modulus (10^6 MPa). A stored anchor
// holding another is refused. Its force is any number a result takes until its list says whether
// it was entered (below).
TEST(QLKotva, AValueItsDialogWouldRefuseIsAReadError) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  velt::test::ExpectOnlyTakenValuesRead<TQLKotva>(
      {{"délka", &TQLKotva::Delka, {0.11, 5, 1e5}, {nan, inf, -inf, 0, 0.1, -1, 1.0001e5}},
       {"sklon", &TQLKotva::Sklon, {-90, 0, 360}, {nan, inf, -inf, -90.01, 360.01}},
       {"vzdálenost", &TQLKotva::VzdalMeziKotvami, {0.1, 2.5, 1e5}, {nan, inf, 0, 0.09, -1, 1.0001e5}},
       {"průměr", &TQLKotva::Prumer, {0, 1, 32, 1000}, {nan, inf, -1, 0.99, 1000.01}},
       {"modul", &TQLKotva::Modul, {1000, 210000, 1e6}, {nan, inf, 0, 999.99, 1.0001e6}},
       {"síla", &TQLKotva::Sila, {-1e15, -0.23, 0, 150, 1e15}, {nan, inf, -inf, -1.01e15, 1.01e15}},
       {"hodnota programu", &TQLKotva::HodnotaProgramu, {-1, 0, 0.75}, {nan, inf, -inf}}},
      EnteredAnchor);
  for (const bool depth : {false, true}) {
    const auto readsWith = [&](double V) {
      TQLKotva k;
      EnteredAnchor(k);
      (depth ? k.Pocatek.Y : k.Pocatek.X) = V;
      return velt::test::ReadsBack(velt::test::ObjectBytes(k));
    };
    for (double v : {-1e5, 0.0, 12.5, 1e5}) EXPECT_TRUE(readsWith(v)) << "počátek " << depth << " " << v;
    for (double v : {nan, inf, -inf, 1.0001e5, -2e5}) EXPECT_FALSE(readsWith(v)) << "počátek " << depth << " " << v;
  }
}

// The force as its list takes it. Where the program's columns offer it for entry (the sheeting
// check's 1012, the slopes' 246, a list stored without its columns) it lies within the dialog's
// range, from 0 (a re-tensioned anchor's either way) within a force's bound (10^6 kN). The
// sheeting design offers none: its analysis writes the support's reaction, negative where the
// anchor is pressed, and a job it saved opens again. So does the sheeting check's analysis for a
// copy of the stage before's anchor that is not re-tensioned (F_prev + movement · k, -5.20 kN
// where a backfill moved the wall back): its list holds the forces once the stages' links are read.
TEST(QLKotvaList, AnEnteredForceIsHeldToItsEntryAComputedOneIsAnyNumber) {
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const struct {
    std::uint16_t Druhy;
    bool Dopnuti, Copy;
    std::vector<double> Taken, Refused;
  } cases[] = {
      {116, false, false, {-0.23, -226.25, 0, 2e6, -1e15}, {nan, inf, -1.01e15}},
      {1012, false, false, {0, 150, 1e6}, {-0.01, 1.0001e6, nan}},
      {1012, true, false, {-1e6, -50, 0, 1e6}, {-1.0001e6, 1.0001e6, inf}},
      {1012, true, true, {-1e6, -50, 0, 1e6}, {-1.0001e6, 1.0001e6, inf}},
      {1012, false, true, {-5.20, -21.93, 0, 61.37, 2e6, -1e15}, {nan, inf, -1.01e15}},
      {246, false, false, {0, 150}, {-0.01, -0.23}},
      {0, false, false, {0, 150}, {-0.01, 2e6}},
  };
  TQLKotva before;
  EnteredAnchor(before);
  for (const auto& c : cases)
    for (const bool taken : {true, false})
      for (double force : taken ? c.Taken : c.Refused) {
        SCOPED_TRACE(std::to_string(c.Druhy) + (c.Dopnuti ? " dopnutí " : " ") + (c.Copy ? "kopie " : "") +
                     std::to_string(force));
        TQLKotvaList list;
        list.Druhy = c.Druhy;
        auto* anchor = new TQLKotva;
        EnteredAnchor(*anchor);
        anchor->Dopnuti = c.Dopnuti;
        anchor->Sila = force;
        list.Add(anchor);
        EXPECT_EQ(list.SilaVypoctena(), c.Druhy == 116);
        const bool sheetingCheck = c.Druhy == TQLKotvaList::kDruhyPosudek;
        if (!sheetingCheck) {
          EXPECT_EQ(velt::test::ReadsBack(velt::test::ObjectBytes(list)), taken);
          continue;
        }
        // The list itself takes any finite force: which ones it computed only the links tell.
        EXPECT_EQ(velt::test::ReadsBack(velt::test::ObjectBytes(list)), std::isfinite(force) && std::fabs(force) <= 1e15);
        if (c.Copy) anchor->Prev = &before;
        EXPECT_EQ(list.SilaVypoctena(*anchor), c.Copy && !c.Dopnuti);
        bool held = true;
        try {
          list.RequireForcesInRange();
        } catch (const EReadError&) {
          held = false;
        }
        EXPECT_EQ(held, taken);
      }
}

}  // namespace
