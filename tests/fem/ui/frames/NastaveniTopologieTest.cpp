// The topology layers' drawing settings: their stream against byte fixtures, both colour
// schemes, a newer version and a stream that ends early, and the desktop block that carries them.

#include "Brenzo_NastaveniTopologie.h"
#include "QLZ_NastaveniKresby.h"
#include "SettingsStreamSupport.h"
#include "RtlStreams.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using settingstest::Bytes;
using settingstest::ReadInto;
using settingstest::Written;

// Version 0, the three draw-flag words (int32 0, always, while active), the five colours.
const Bytes kVolneUzlyScheme1{0, 0, 0, 0,                                         // version
                              0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // marks, labels, numbers
                              0xFF, 0xFF, 0, 0, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0,  // point, mark, label
                              0xFF, 0, 0, 0, 0, 0xFF, 0xFF, 0};                      // number, fifth

TEST(BrenzoTopologySettings, FreePointsWriteTheirFixtureAndReadEveryField) {
  TNastaveniVolneUzly uzly;
  EXPECT_EQ(Written(uzly), kVolneUzlyScheme1);

  // Another file's values: labels drawn while active, numbers always, the black-and-white colours.
  Bytes other = kVolneUzlyScheme1;
  other[15] = 1;  // labels: while active
  other[20] = 1;  // numbers: always
  const std::int32_t colours[5] = {0x800000, 0x008000, 0x800000, 0x0000FF, 0x123456};
  std::memcpy(other.data() + 22, colours, sizeof colours);
  ReadInto(uzly, other);
  EXPECT_EQ(uzly.KreslitPopis, (TDrawFlags{false, true}));
  EXPECT_EQ(uzly.KreslitCisla, (TDrawFlags{true, false}));
  EXPECT_EQ(uzly.BarvaZnacky, 0x008000);
  EXPECT_EQ(uzly.BarvaRezerva, 0x123456);
  EXPECT_EQ(Written(uzly), other);
}

// The points layer: three draw-flag words, then the free-point, interface-point, mark, label and
// number colours.
const Bytes kBodyScheme1{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                         0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0, 0, 0};

// The points and the edges layers share the layout and the defaults, under names of their own.
TEST(BrenzoTopologySettings, PointsAndEdgesWriteTheirFixtureInBothSchemes) {
  TNastaveniBody body;
  TNastaveniHrany hrany;
  for (TNastaveniVolneARozhrani* s : {static_cast<TNastaveniVolneARozhrani*>(&body),
                                      static_cast<TNastaveniVolneARozhrani*>(&hrany)}) {
    SCOPED_TRACE(s->ClassName());
    EXPECT_EQ(Written(*s), kBodyScheme1);
    s->Reset(2);
    EXPECT_EQ(s->BarvaVolnych, 0x800000);
    EXPECT_EQ(s->BarvaRozhrani, 0x008000);
    EXPECT_EQ(s->BarvaZnacky, 0x008000);
    EXPECT_EQ(s->BarvaPopisu, 0x800000);
    Bytes other = kBodyScheme1;
    other[21] = 1;  // numbers while active
    ReadInto(*s, other);
    EXPECT_EQ(s->KreslitCisla, (TDrawFlags{false, true}));
    EXPECT_EQ(s->BarvaVolnych, 0xFFFF00);
    EXPECT_EQ(Written(*s), other);
  }
  auto unitOfError = [](TQelNastaveni& S) {
    try {
      S.Reset(0);
    } catch (const EVeltException& e) {
      return std::string(e.what());
    }
    return std::string();
  };
  EXPECT_NE(unitOfError(body).find("Brenzo_LayerBody (1)"), std::string::npos);
  EXPECT_NE(unitOfError(hrany).find("Brenzo_LayerHrany (1)"), std::string::npos);
}

// The free lines, version 1: the three end-symbol switches, the line, mark, label and number
// colours, then the lines switch, the start-marker switch and its colour.
const Bytes kVolneLinieScheme1{1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                               0xFF, 0xFF, 0, 0, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0, 0, 0,
                               0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0};

TEST(BrenzoTopologySettings, FreeLinesWriteVersionOneAndReadVersionZeroWithDefaults) {
  TNastaveniVolneLinie linie;
  EXPECT_EQ(Written(linie), kVolneLinieScheme1);
  // A version-0 block: the same first fields, no lines switch, start marker or its colour.
  Bytes older(kVolneLinieScheme1.begin(), kVolneLinieScheme1.begin() + 38);
  older[0] = 0;
  older[14] = 1;  // labels always
  linie.Reset(2);
  linie.KreslitLinie = {false, false};
  linie.KreslitZacatek = {true, true};
  ReadInto(linie, older);
  EXPECT_EQ(linie.KreslitPopis, (TDrawFlags{true, false}));
  EXPECT_EQ(linie.BarvaLinie, 0x00FFFF);
  EXPECT_EQ(linie.KreslitLinie, (TDrawFlags{true, true}));
  EXPECT_EQ(linie.KreslitZacatek, (TDrawFlags{false, false}));
  EXPECT_EQ(linie.BarvaZacatku, 0x00FFFF);
  linie.Reset(2);
  EXPECT_EQ(linie.BarvaZacatku, 0x800000);
  EXPECT_EQ(linie.BarvaLinie, 0x800000);
  EXPECT_THROW(linie.Reset(5), EVeltException);
  Bytes newer = kVolneLinieScheme1;
  newer[0] = 2;
  EXPECT_THROW(ReadInto(linie, newer), EVeltNovejsiVerzeDat);
}

TEST(BrenzoTopologySettings, FreePointsSchemesAndRefusedInput) {
  TNastaveniVolneUzly uzly;
  uzly.KreslitZnacky = {false, false};
  uzly.Reset(2);
  EXPECT_EQ(uzly.KreslitZnacky, (TDrawFlags{true, true}));
  EXPECT_EQ(uzly.BarvaBodu, 0x800000);
  EXPECT_EQ(uzly.BarvaZnacky, 0x008000);
  EXPECT_EQ(uzly.BarvaPopisu, 0x800000);
  EXPECT_EQ(uzly.BarvaCisla, 0x0000FF);
  EXPECT_EQ(uzly.BarvaRezerva, 0x800000);
  EXPECT_THROW(uzly.Reset(3), EVeltException);

  Bytes newer = kVolneUzlyScheme1;
  newer[0] = 1;
  EXPECT_THROW(ReadInto(uzly, newer), EVeltNovejsiVerzeDat);
  const Bytes shortened(kVolneUzlyScheme1.begin(), kVolneUzlyScheme1.end() - 2);
  EXPECT_THROW(ReadInto(uzly, shortened), Exception);
}

TEST(BrenzoTopologySettings, TheDesktopCarriesTheFreePointsAfterTheCommonSettings) {
  TNastaveniCommon common;
  TNastaveniVolneUzly uzly;
  uzly.BarvaCisla = 0x00AA00;
  TNastaveniDesktop desktop;
  desktop.Add(&common);
  desktop.Add(&uzly);
  TMemoryStream stream;
  desktop.Store(stream);

  TNastaveniCommon common2;
  TNastaveniVolneUzly read;
  TNastaveniDesktop back;
  back.Add(&common2);
  back.Add(&read);
  stream.SetPosition(0);
  back.LoadFromStream(stream);
  EXPECT_EQ(read.BarvaCisla, 0x00AA00);
  EXPECT_EQ(Written(read), Written(uzly));
}

// The warning highlight, version 1: the draw-flag word, then the node, line and region colours.
const Bytes kTestTopoScheme1{1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0};

TEST(BrenzoTopologySettings, WarningHighlightReadsVersionZeroWithARedRegionColour) {
  TNastaveniTestTopo topo;
  EXPECT_EQ(Written(topo), kTestTopoScheme1);
  topo.BarvaOblasti = 0x00FF00;
  topo.Reset(2);
  EXPECT_EQ(Written(topo), kTestTopoScheme1);

  // Version 0 stops after the line colour; the node and line colours are the file's own.
  Bytes older(kTestTopoScheme1.begin(), kTestTopoScheme1.end() - 4);
  older[0] = 0;
  older[10] = 0x00;
  older[11] = 0xFF;  // node colour green
  older[9] = 0;      // drawn only while active
  topo.BarvaOblasti = 0x00FF00;
  ReadInto(topo, older);
  EXPECT_EQ(topo.BarvaUzlu, 0x00FF00);
  EXPECT_EQ(topo.BarvaLinie, 0x0000FF);
  EXPECT_EQ(topo.BarvaOblasti, 0x0000FF);
  EXPECT_EQ(topo.Kreslit, (TDrawFlags{true, false}));

  Bytes newer = kTestTopoScheme1;
  newer[0] = 2;
  EXPECT_THROW(ReadInto(topo, newer), EVeltNovejsiVerzeDat);
  EXPECT_THROW(ReadInto(topo, Bytes(kTestTopoScheme1.begin(), kTestTopoScheme1.end() - 1)), Exception);
  EXPECT_THROW(topo.Reset(3), EVeltException);
}

// The mesh points: version 0, three draw-flag words, four colours.
const Bytes kBodySiteScheme1{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                             0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0, 0, 0};

TEST(BrenzoTopologySettings, MeshPointsReadAndWriteTheirBlockUnchanged) {
  TNastaveniBodySite site;
  EXPECT_EQ(Written(site), kBodySiteScheme1);
  Bytes other = kBodySiteScheme1;
  other[15] = 1;     // second switch: while active
  other[22] = 0x12;  // first colour
  ReadInto(site, other);
  EXPECT_EQ(site.Kreslit2, (TDrawFlags{false, true}));
  EXPECT_EQ(site.Barva1, 0x00FF12);
  EXPECT_EQ(Written(site), other);
  site.Reset(2);
  EXPECT_EQ(site.Barva1, 0x800000);
  EXPECT_EQ(site.Barva2, 0x008000);
  EXPECT_EQ(site.Barva3, 0x800000);
  EXPECT_EQ(site.Barva4, 0x0000FF);
  EXPECT_THROW(site.Reset(0), EVeltException);
  Bytes newer = kBodySiteScheme1;
  newer[0] = 1;
  EXPECT_THROW(ReadInto(site, newer), EVeltNovejsiVerzeDat);
}

// The activation, version 2: the labels switch, the label, active and inactive colours, the fill
// switch.
const Bytes kAktivaceScheme1{2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0, 0,
                             0, 0, 0, 0, 1, 0};

TEST(BrenzoTopologySettings, ActivationReadsOlderVersionsWithTheFillOn) {
  TNastaveniAktivace a;
  EXPECT_EQ(Written(a), kAktivaceScheme1);
  // Version 1 ends before the fill switch.
  Bytes older(kAktivaceScheme1.begin(), kAktivaceScheme1.end() - 6);
  older[0] = 1;
  older[18] = 0xFF;  // inactive colour 0xFFFFFF
  older[19] = 0xFF;
  older[20] = 0xFF;
  a.KreslitVypln = {false, true};
  ReadInto(a, older);
  EXPECT_EQ(a.KreslitVypln, (TDrawFlags{true, false}));
  EXPECT_EQ(a.BarvaNeaktivni, 0xFFFFFF);
  a.Reset(2);
  EXPECT_EQ(a.BarvaPopisu, 0xFF0000);
  EXPECT_EQ(a.BarvaAktivni, 0xFF0000);
  EXPECT_EQ(a.BarvaNeaktivni, 0xFFFFFF);
  EXPECT_THROW(a.Reset(4), EVeltException);
  Bytes newer = kAktivaceScheme1;
  newer[0] = 3;
  EXPECT_THROW(ReadInto(a, newer), EVeltNovejsiVerzeDat);
}

// The densification points and lines, version 1: the marks, labels and numbers switches, the
// colours (points: densification, interface disc, mark, label, number, zone; lines: band, mark,
// label, number), then the densification switch.
const Bytes kZahusUzluScheme1{1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0,
                              0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0,
                              0xFF, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0, 0, 0, 0, 1, 1};
const Bytes kZahusLinieScheme1{1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0,
                               0xFF, 0xFF, 0, 0, 0, 0xFF, 0xFF, 0, 0xFF, 0xFF, 0, 0, 0xFF, 0, 0, 0,
                               0, 0, 0, 0, 1, 1};

TEST(BrenzoTopologySettings, DensificationWritesVersionOneAndReadsVersionZeroAsDrawn) {
  TNastaveniZahusUzlu uzly;
  TNastaveniZahusLinie linie;
  struct Case {
    TQelNastaveni* Settings;
    const Bytes* Fixture;
    TDrawFlags* Switch;
    std::int32_t* Band;
    const char* Unit;
  };
  for (const Case& c : {Case{&uzly, &kZahusUzluScheme1, &uzly.KreslitZahusteni, &uzly.BarvaZahusteni,
                             "BrenzoZ_ZahusUzlu (1)"},
                        Case{&linie, &kZahusLinieScheme1, &linie.KreslitZahusteni, &linie.BarvaZahusteni,
                             "BrenzoZ_ZahusLinie (1)"}}) {
    SCOPED_TRACE(c.Settings->ClassName());
    EXPECT_EQ(Written(*c.Settings), *c.Fixture);
    // Version 0 ends before the switch; a file's switch off is read back off.
    Bytes older(c.Fixture->begin(), c.Fixture->end() - 6);
    older[0] = 0;
    older[20] = 1;  // numbers always
    *c.Switch = {false, false};
    ReadInto(*c.Settings, older);
    EXPECT_EQ(*c.Switch, (TDrawFlags{true, true}));
    Bytes off = *c.Fixture;
    off[off.size() - 2] = 0;
    ReadInto(*c.Settings, off);
    EXPECT_EQ(*c.Switch, (TDrawFlags{false, true}));
    EXPECT_EQ(Written(*c.Settings), off);
    c.Settings->Reset(2);
    EXPECT_EQ(*c.Band, 0x800000);
    EXPECT_EQ(*c.Switch, (TDrawFlags{true, true}));
    Bytes newer = *c.Fixture;
    newer[0] = 2;
    EXPECT_THROW(ReadInto(*c.Settings, newer), EVeltNovejsiVerzeDat);
    EXPECT_THROW(ReadInto(*c.Settings, Bytes(c.Fixture->begin(), c.Fixture->end() - 1)), Exception);
    try {
      c.Settings->Reset(3);
      ADD_FAILURE() << "scheme 3 accepted";
    } catch (const EVeltException& e) {
      EXPECT_NE(std::string(e.what()).find(c.Unit), std::string::npos) << e.what();
    }
  }
  uzly.Reset(2);
  linie.Reset(2);
  EXPECT_EQ(uzly.BarvaRozhrani, 0x008000);
  EXPECT_EQ(uzly.BarvaZony, 0x800000);
  EXPECT_EQ(linie.BarvaZnacky, 0x008000);
}

}  // namespace
