// The contacts layer's drawing settings: the stream of version 2 against its byte fixture, the
// defaults that versions 0 and 1 give the fields they lack, both colour schemes, a newer version
// and a stream that ends early.

#include "Brenzo_NastaveniKontakty.h"
#include "SettingsStreamSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace settingstest;

// Version 2: marks, labels and numbers (int32 0, always, while active), the contact, mark, label
// and number colours, the contacts switch, the start switch and the start colour.
const Bytes kKontaktyScheme1{2, 0, 0, 0,                                               // version
                             0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,     // marks, labels, numbers
                             0xFF, 0xFF, 0, 0, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0,     // contact, mark, label
                             0xFF, 0, 0, 0,                                            // number
                             0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0,                       // contacts, start
                             0xFF, 0xFF, 0, 0};                                        // start colour

TEST(BrenzoContactSettings, VersionTwoWritesItsFixtureAndReadsEveryField) {
  TNastaveniKontakty s;
  EXPECT_EQ(Written(s), kKontaktyScheme1);
  Bytes other = kKontaktyScheme1;
  other[20] = 1;  // numbers always
  other[42] = 0;  // contacts not always
  other[48] = 1;  // start always
  other[50] = 0x12;
  ReadInto(s, other);
  EXPECT_EQ(s.KreslitCisla, (TDrawFlags{true, false}));
  EXPECT_EQ(s.KreslitLinie, (TDrawFlags{false, true}));
  EXPECT_EQ(s.KreslitZacatek, (TDrawFlags{true, false}));
  EXPECT_EQ(s.BarvaZacatku, 0x00FF12);
  EXPECT_EQ(Written(s), other);
}

TEST(BrenzoContactSettings, OlderVersionsGiveTheLaterFieldsTheirSchemeOneValues) {
  TNastaveniKontakty s;
  struct Case {
    std::uint8_t Version;
    std::size_t Length;
    TDrawFlags Contacts;
  };
  // Version 1 carries the contacts switch (here off while active), version 0 ends before it.
  for (const Case& c : {Case{0, 38, {true, true}}, Case{1, 44, {true, false}}}) {
    SCOPED_TRACE(static_cast<int>(c.Version));
    Bytes older(kKontaktyScheme1.begin(), kKontaktyScheme1.begin() + static_cast<std::ptrdiff_t>(c.Length));
    older[0] = c.Version;
    if (c.Length > 38) older[43] = 0;
    s.Reset(2);
    s.KreslitLinie = {false, false};
    s.KreslitZacatek = {true, true};
    ReadInto(s, older);
    EXPECT_EQ(s.KreslitLinie, c.Contacts);
    EXPECT_EQ(s.KreslitZacatek, (TDrawFlags{false, false}));
    EXPECT_EQ(s.BarvaZacatku, 0x00FFFF);
    EXPECT_EQ(s.BarvaLinie, 0x00FFFF);  // read from the file, not the scheme-2 value
  }
}

TEST(BrenzoContactSettings, SchemesNewerVersionsAndShortStreams) {
  TNastaveniKontakty s;
  s.Reset(2);
  EXPECT_EQ(s.BarvaLinie, 0x800000);
  EXPECT_EQ(s.BarvaZnacky, 0x008000);
  EXPECT_EQ(s.BarvaPopisu, 0x800000);
  EXPECT_EQ(s.BarvaCisla, 0x0000FF);
  EXPECT_EQ(s.BarvaZacatku, 0x800000);
  EXPECT_EQ(s.KreslitLinie, (TDrawFlags{true, true}));
  Bytes newer = kKontaktyScheme1;
  newer[0] = 3;
  EXPECT_THROW(ReadInto(s, newer), EVeltNovejsiVerzeDat);
  EXPECT_THROW(ReadInto(s, Bytes(kKontaktyScheme1.begin(), kKontaktyScheme1.end() - 1)), Exception);
  try {
    s.Reset(3);
    ADD_FAILURE() << "scheme 3 accepted";
  } catch (const EVeltException& e) {
    EXPECT_NE(std::string(e.what()).find("BrenzoZ_Kontakty (1)"), std::string::npos) << e.what();
  }
}

}  // namespace
