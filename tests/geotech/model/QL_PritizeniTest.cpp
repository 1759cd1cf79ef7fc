#include "QL_Pritizeni.h"

#include "WRStream.h"

#include "../../framework/ByteFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <bit>
#include <cstdint>

namespace {

TQLPritizeni* Surcharge(std::int32_t typ, double x0, double l, double q1, double q2 = 0, double sirka = 0) {
  auto* p = new TQLPritizeni;
  p->Typ = typ;
  p->PoradniceX = x0;
  p->Delka = l;
  p->Velikost = q1;
  p->VelikostVpravo = q2;
  p->Sirka = sirka;
  return p;
}

TEST(QLPritizeni, NewSurchargeActsInLoadCases2And3) {
  TQLPritizeni p;
  EXPECT_FALSE(p.GetZS1());
  EXPECT_TRUE(p.GetZS2());
  EXPECT_TRUE(p.GetZS3());
  EXPECT_FALSE(p.GetNaPovrchu());
  EXPECT_EQ(p.Flags, 0x30);
  p.SetNaPovrchu(true);
  p.SetZS2(false);
  EXPECT_EQ(p.Flags, 0x60);
  EXPECT_EQ(p.Next, nullptr);
  EXPECT_EQ(p.Prev, nullptr);
}

Bytes SurchargeBytes(std::int32_t version) {
  Bytes b;
  b.str("TQLPritizeni").i32(0).i32(version).str("P\xF8" "it\xED\x9E" "en\xED").i32(1).u8(0x48).i32(2);
  for (double v : {10.0, 20.0, 1.5, 3.0, 0.5, 12.0, 2.25}) b.f64(v);
  if (version >= 1) b.u8(1);
  return b;
}

Bytes ListBytes(const std::vector<Bytes>& items, std::uint16_t druhy) {
  Bytes b;
  b.str("TQLPritizeniList").i32(0).i32(0).i32(static_cast<std::int32_t>(items.size()))
      .i32(static_cast<std::int32_t>(items.size()));
  for (const Bytes& item : items) b.append(item);
  b.i32(1).i32(0).i32(9).i32(2).u8(static_cast<std::uint8_t>(druhy & 0xFF)).u8(static_cast<std::uint8_t>(druhy >> 8));
  b.u8(0);
  return b;
}

TEST(QLPritizeni, StreamsAreByteExact) {
  const Bytes stored = ListBytes({SurchargeBytes(1)}, 47230);
  TMemoryStream s;
  Fill(s, stored);
  auto list = velt::ReadObjectAs<TQLPritizeniList>(s, 0);
  ASSERT_TRUE(list);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  EXPECT_EQ(list->Druhy, 47230);
  EXPECT_EQ(list->Extra, 9);
  EXPECT_FALSE(list->Tisknout);
  ASSERT_EQ(list->GetCount(), 1);
  const TQLPritizeni& p = *list->GetPritizeni(1);
  EXPECT_EQ(p.Nazev, "Přitížení");
  EXPECT_TRUE(p.GetZS1());
  EXPECT_TRUE(p.GetNaPovrchu());
  EXPECT_EQ(p.Typ, 2);
  EXPECT_EQ(p.VelikostVpravo, 20.0);
  EXPECT_EQ(p.Hloubka, 2.25);
  EXPECT_TRUE(p.ZmenaPritizeni);

  TMemoryStream out;
  WriteObject(out, list.get(), 0);
  EXPECT_EQ(Contents(out), stored.data);
}

TEST(QLPritizeni, Version0HasNoChangeOfMagnitudeAndNewerIsRefused) {
  TMemoryStream s;
  Fill(s, SurchargeBytes(0));
  auto p = velt::ReadObjectAs<TQLPritizeni>(s, 0);
  ASSERT_TRUE(p);
  EXPECT_FALSE(p->ZmenaPritizeni);
  EXPECT_EQ(s.GetPosition(), s.GetSize());

  Bytes newer = SurchargeBytes(1);
  newer.data[4 + 12 + 4] = 2;
  Fill(s, newer);
  EXPECT_THROW(ReadObject(s, 0), EVeltNovejsiVerzeDat);
}

// A concentrated surcharge spreads its force over its length and width; one without a width (0,
// as old data have point loads, or never entered) counts one metre across, as the circular slope
// analysis has it, so that its resultant is never infinite. A negative size is refused on reading.
TEST(QLPritizeni, APointLoadWithoutAWidthCountsOneMetreAndNegativeSizesAreRefused) {
  auto bytes = [](std::int32_t Typ, double Delka, double Sirka) {
    Bytes b;
    b.str("TQLPritizeni").i32(0).i32(1).str("P").i32(1).u8(0x40).i32(Typ);
    for (double v : {40.0, 0.0, 1.0, Delka, Sirka, 0.0, 0.0}) b.f64(v);
    b.u8(0);
    return b;
  };
  struct Case {
    std::int32_t Typ;
    double Delka, Sirka;
    bool Read;
    double Resultant;  // on [0, 10]: 40 kN over the length and the width
  };
  const double unset = std::bit_cast<double>(~std::uint64_t{0});
  for (const Case& c : {Case{3, 2, 4, true, 40.0 / 4}, Case{3, 2, 0, true, 40.0}, Case{3, 2, unset, true, 40.0},
                        Case{3, 0, 0, true, 0.0}, Case{3, 2, -1, false, 0}, Case{3, -2, 4, false, 0},
                        Case{1, -3, 0, false, 0}, Case{2, -3, 0, false, 0}, Case{1, 3, 0, true, 3 * 40.0},
                        Case{0, -1, -1, true, 10 * 40.0}}) {
    SCOPED_TRACE(testing::Message() << c.Typ << " " << c.Delka << " " << c.Sirka);
    TMemoryStream s;
    Fill(s, bytes(c.Typ, c.Delka, c.Sirka));
    if (!c.Read) {
      EXPECT_THROW(ReadObject(s, 0), EReadError);
      continue;
    }
    auto p = velt::ReadObjectAs<TQLPritizeni>(s, 0);
    ASSERT_TRUE(p);
    TQLPritizeniList l;
    l.Add(p.release());
    EXPECT_NEAR(l.Vyslednice(0, 10), c.Resultant, 1e-12);
  }
}

// What the surcharge dialog cannot take is refused on reading: an unknown kind, a length beyond
// 10^5 m, a magnitude beyond 10^6 kPa, a slope beyond a full turn, a value that is not finite;
// the unset value of a field left empty is read.
TEST(QLPritizeni, KindsAndValuesTheDialogCannotTakeAreRefused) {
  const double unset = std::bit_cast<double>(~std::uint64_t{0});
  const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
  struct Case {
    std::int32_t Typ;
    double Velikost, PoradniceX, Delka, Sklon;
    bool Read;
  };
  for (const Case& c : {Case{1, 40, 1, 3, 0, true}, Case{1, -1e6, -1e5, 1e5, 360, true},
                        Case{0, 40, unset, unset, unset, true}, Case{4, 40, 1, 3, 0, false},
                        Case{-1, 40, 1, 3, 0, false}, Case{1, 40, 1, 1.5e5, 0, false},
                        Case{1, 40, -2e5, 3, 0, false}, Case{1, 2e6, 1, 3, 0, false}, Case{1, inf, 1, 3, 0, false},
                        Case{1, 40, nan, 3, 0, false}, Case{1, 40, 1, 3, 400, false}, Case{0, 40, inf, 3, 0, false}}) {
    SCOPED_TRACE(testing::Message() << c.Typ << " " << c.Velikost << " " << c.PoradniceX << " " << c.Delka << " "
                                    << c.Sklon);
    Bytes b;
    b.str("TQLPritizeni").i32(0).i32(1).str("P").i32(1).u8(0x40).i32(c.Typ);
    for (double v : {c.Velikost, 0.0, c.PoradniceX, c.Delka, 0.0, c.Sklon, 0.0}) b.f64(v);
    b.u8(0);
    TMemoryStream s;
    Fill(s, b);
    if (c.Read)
      EXPECT_TRUE(velt::ReadObjectAs<TQLPritizeni>(s, 0));
    else
      EXPECT_THROW(ReadObject(s, 0), EReadError);
  }
}

TEST(QLPritizeniList, ClearKeepsDruhy) {
  TQLPritizeniList l;
  EXPECT_EQ(l.GetBaseIndex(), 1);
  EXPECT_TRUE(l.Tisknout);
  l.Druhy = 254;
  l.Extra = 3;
  l.Tisknout = false;
  l.Add(new TQLPritizeni);
  l.Clear();
  EXPECT_EQ(l.GetCount(), 0);
  EXPECT_EQ(l.Extra, 0);
  EXPECT_TRUE(l.Tisknout);
  EXPECT_EQ(l.Druhy, 254);
}

// Loads integrated by hand: a strip carries q·L, a trapezoid the mean of its end values times the
// covered length, a concentrated force spread over L × width.
TEST(QLPritizeniList, ResultantOnAnInterval) {
  struct Case {
    const char* what;
    TQLPritizeni* (*make)();
    double x1, x2, expected;
  };
  const Case cases[] = {
      {"strip inside", [] { return Surcharge(1, 2, 3, 10); }, 0, 10, 30},
      {"strip cut on the left", [] { return Surcharge(1, 2, 3, 10); }, 3, 10, 20},
      {"strip outside", [] { return Surcharge(1, 2, 3, 10); }, 6, 10, 0},
      {"full area", [] { return Surcharge(0, 7, 1, 5); }, 0, 10, 50},
      {"full area counts from 0", [] { return Surcharge(0, 7, 1, 5); }, -4, 10, 50},
      {"full area left of 0", [] { return Surcharge(0, 0, 0, 5); }, -4, -1, 0},
      {"trapezoid whole", [] { return Surcharge(2, 0, 4, 0, 8); }, 0, 4, 16},
      {"trapezoid right half", [] { return Surcharge(2, 0, 4, 0, 8); }, 2, 4, 12},
      {"concentrated whole", [] { return Surcharge(3, 1, 2, 40, 0, 4); }, 0, 10, 10},
      {"concentrated half", [] { return Surcharge(3, 1, 2, 40, 0, 4); }, 2, 10, 5},
  };
  for (const Case& c : cases) {
    TQLPritizeniList l;
    l.Add(c.make());
    EXPECT_NEAR(l.Vyslednice(c.x1, c.x2), c.expected, 1e-12) << c.what;
  }
  TQLPritizeniList empty;
  EXPECT_EQ(empty.Vyslednice(0, 10), 0);
  TQLPritizeniList two;
  two.Add(Surcharge(1, 2, 3, 10));
  two.Add(Surcharge(0, 0, 0, 5));
  EXPECT_NEAR(two.Vyslednice(0, 10), 80, 1e-12);
}

TEST(QLPritizeniList, ShiftedCopySeenFromANewOrigin) {
  TQLPritizeniList l;
  l.Add(Surcharge(1, 1, 4, 10));       // crosses the origin 3: 0.01 over 2
  l.Add(Surcharge(1, 5, 1, 10));       // right of it: at 2 over 1
  l.Add(Surcharge(1, 1, 1.9, 10));     // ends at 2.9: dropped
  l.Add(Surcharge(2, 1, 4, 0, 8));     // trapezoid: starts anew at x = 3 with q = 4
  l.Add(Surcharge(3, 2, 2, 40, 0, 1)); // concentrated: half of it remains, 20 kN over 1 m
  l.Add(Surcharge(0, 0, 0, 5));        // full area is copied as it is
  l.GetPritizeni(1)->Next = l.GetPritizeni(2);
  const double before = l.Vyslednice(3, 100);

  auto shifted = l.ShiftedCopy(3);
  ASSERT_EQ(shifted->GetCount(), 5);
  const TQLPritizeni& a = *shifted->GetPritizeni(1);
  EXPECT_EQ(a.PoradniceX, 0.01);
  EXPECT_EQ(a.Delka, 2);
  EXPECT_EQ(a.Next, nullptr);  // copies carry no links
  EXPECT_EQ(shifted->GetPritizeni(2)->PoradniceX, 2);
  EXPECT_EQ(shifted->GetPritizeni(2)->Delka, 1);
  EXPECT_EQ(shifted->GetPritizeni(3)->Delka, 2);
  EXPECT_EQ(shifted->GetPritizeni(3)->Velikost, 4);
  EXPECT_EQ(shifted->GetPritizeni(3)->VelikostVpravo, 8);
  EXPECT_EQ(shifted->GetPritizeni(4)->Velikost, 20);
  EXPECT_EQ(shifted->GetPritizeni(4)->Delka, 1);
  EXPECT_EQ(shifted->GetPritizeni(5)->Typ, 0);
  // The original is untouched.
  EXPECT_EQ(l.GetCount(), 6);
  EXPECT_EQ(l.GetPritizeni(1)->PoradniceX, 1);
  EXPECT_EQ(l.Vyslednice(3, 100), before);
}

}  // namespace
