// The drawing-settings desktop block and the common settings, against bytes laid out by hand.
#include "QLZ_NastaveniKresby.h"
#include "QLZ_SchemeState.h"
#include "WRStream.h"

#include "../../framework/ByteFixture.h"
#include "../../support/DamagedField.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace {

constexpr TColor kSilver = 0xC0C0C0, kLime = 0x00FF00, kRed = 0x0000FF, kWhite = 0xFFFFFF;

Bytes DrawFlags(bool Always, bool WhenActive) { return Bytes().i32(0).u8(Always).u8(WhenActive); }

// The settings of a version-3 chunk, with the fields that tell two objects apart as arguments.
struct Common3 {
  TColor Pozadi = 0x112233;
  std::int16_t Roztazeni = 17;
  double Nasobitel = 2.5;
  TColor Sleep = 0x010203, Green = 0x040506, Red = 0x070809, Other = 0x0A0B0C;
  double Krok = 25.0, SrovRovina = 312.5;
  std::int32_t Deleni = 4;
  bool MeritkoAlways = false, MeritkoActive = true, SrovAlways = true, SrovActive = false;
  TColor BarvaMeritka = 0x00AA00, BarvaSrov = 0x0000AA;

  Bytes Data() const {
    return Bytes()
        .i32(3)
        .i32(Pozadi)
        .i16(Roztazeni)
        .f64(Nasobitel)
        .i32(Sleep)
        .i32(Green)
        .i32(Red)
        .i32(Other)
        .f64(Krok)
        .f64(SrovRovina)
        .i32(Deleni)
        .append(DrawFlags(MeritkoAlways, MeritkoActive))
        .append(DrawFlags(SrovAlways, SrovActive))
        .i32(BarvaMeritka)
        .i32(BarvaSrov);
  }
};

// One chunk: class name, size from the size field on, data.
Bytes Chunk(const std::string& Name, const Bytes& Data, std::int32_t Size = -1) {
  if (Size < 0) Size = static_cast<std::int32_t>(Data.data.size()) + 4;
  return Bytes().str(Name).i32(Size).append(Data);
}

// The height multiplier and the four colours that came with version 2, at their presets.
void ExpectVersionTwoPresets() {
  EXPECT_EQ(velt::HeightExaggeration(), 1.0);
  EXPECT_EQ(ColorSleepZadavani, kSilver);
  EXPECT_EQ(ColorTextVystupuGreen, kLime);
  EXPECT_EQ(ColorTextVystupuRed, kRed);
  EXPECT_EQ(ColorTextVystupuOther, kWhite);
}

void Load(TNastaveniDesktop& Desktop, const Bytes& Block) {
  TMemoryStream s;
  Fill(s, Block);
  Desktop.LoadFromStream(s);
}

TEST(DrawFlags, SixBytesWithTheReservedWordIgnoredOnReading) {
  TMemoryStream s;
  WriteDrawFlags(s, {false, true});
  EXPECT_EQ(Contents(s), DrawFlags(false, true).data);
  Fill(s, Bytes().i32(-7).u8(1).u8(0));
  EXPECT_EQ(ReadDrawFlags(s), (TDrawFlags{true, false}));
  EXPECT_EQ(s.GetPosition(), 6);
}

TEST(NastaveniCommon, WritesVersionThreeInTheLaidDownOrder) {
  TNastaveniCommon common;
  const Common3 v;
  BarvaPozadi = v.Pozadi;
  KonstantaRoztazeni = v.Roztazeni;
  velt::SetHeightExaggeration(v.Nasobitel);
  ColorSleepZadavani = v.Sleep, ColorTextVystupuGreen = v.Green, ColorTextVystupuRed = v.Red;
  ColorTextVystupuOther = v.Other;
  common.KrokMeritka = v.Krok, common.SrovRovina = v.SrovRovina, common.DeleniMeritka = v.Deleni;
  common.KreslitMeritko = {false, true}, common.KreslitSrovRovina = {true, false};
  common.BarvaMeritka = v.BarvaMeritka, common.BarvaSrovRovina = v.BarvaSrov;
  TMemoryStream s;
  common.SaveSettings(s);
  EXPECT_EQ(Contents(s), v.Data().data);
  common.Reset(1);
}

// A desktop with one object registered twice writes two identical chunks and reads both into it.
TEST(NastaveniDesktop, AnObjectRegisteredTwiceHasTwoIdenticalChunks) {
  TNastaveniCommon common;
  TNastaveniDesktop desktop;
  desktop.Add(&common);
  desktop.Add(&common);
  common.KrokMeritka = 25.0;
  TMemoryStream s;
  desktop.Store(s);
  Common3 v;
  v.Pozadi = 0, v.Roztazeni = 10, v.Nasobitel = 1.0, v.Sleep = kSilver, v.Green = kLime, v.Red = kRed;
  v.Other = kWhite, v.SrovRovina = 0, v.Deleni = 10, v.MeritkoAlways = true, v.MeritkoActive = false;
  v.SrovAlways = false, v.BarvaMeritka = 0x00FFFF, v.BarvaSrov = 0xFFFF00;
  const Bytes chunk = Chunk("TNastaveniCommon", v.Data(), 78);
  EXPECT_EQ(Contents(s), Bytes().i32(2).append(chunk).append(chunk).data);

  common.KrokMeritka = 1.0;
  s.SetPosition(0);
  desktop.LoadFromStream(s);
  EXPECT_EQ(common.KrokMeritka, 25.0);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
}

TEST(NastaveniDesktop, TwoObjectsOfOneClassAreRestoredByPosition) {
  TNastaveniCommon first, second;
  TNastaveniDesktop desktop;
  desktop.Add(&first);
  desktop.Add(&second);
  Common3 a, b;
  a.Krok = 5.0, b.Krok = 50.0;
  a.SrovRovina = -3.0, b.SrovRovina = 7.0;
  Load(desktop, Bytes().i32(2).append(Chunk("TNastaveniCommon", a.Data())).append(Chunk("TNastaveniCommon", b.Data())));
  EXPECT_EQ(first.KrokMeritka, 5.0);
  EXPECT_EQ(first.SrovRovina, -3.0);
  EXPECT_EQ(second.KrokMeritka, 50.0);
  EXPECT_EQ(second.SrovRovina, 7.0);
  // The drawing-wide settings are the last chunk's.
  EXPECT_EQ(BarvaPozadi, 0x112233);
  EXPECT_EQ(KonstantaRoztazeni, 17);
  EXPECT_EQ(velt::HeightExaggeration(), 2.5);
  EXPECT_EQ(second.KreslitMeritko, (TDrawFlags{false, true}));
  EXPECT_EQ(second.KreslitSrovRovina, (TDrawFlags{true, false}));
  EXPECT_EQ(second.BarvaMeritka, 0x00AA00);
  EXPECT_EQ(second.BarvaSrovRovina, 0x0000AA);
  first.Reset(1);
}

// A settings object of another class, that tells what it read.
class TNastaveniJiny : public TQelNastaveni {
  VELT_CLASS(TNastaveniJiny)
  using TQelNastaveni::Reset;
  void Reset(std::int32_t) override { Value = 0; }
  void SaveSettings(TStream& Stream) const override { WriteInteger(Stream, Value); }
  void LoadSettings(TStream& Stream) override { Value = ReadInteger(Stream); }
  std::int32_t Value = 0;
};
VELT_DEFINE_CLASS(TNastaveniJiny, TQelNastaveni)

// Chunks written in another order than the entries stand in: an entry never reads a chunk of
// another class, even one whose class some other entry has.
TEST(NastaveniDesktop, AnEntryNeverReadsTheChunkOfAnotherClass) {
  TNastaveniCommon common;
  TNastaveniJiny other;
  other.Value = 5;
  TNastaveniDesktop desktop;
  desktop.Add(&common);
  desktop.Add(&other);
  Common3 a;
  a.Krok = 33.0;
  common.KrokMeritka = 4.0;
  Load(desktop, Bytes().i32(2).append(Chunk("TNastaveniJiny", Bytes().i32(77))).append(Chunk("TNastaveniCommon", a.Data())));
  EXPECT_EQ(common.KrokMeritka, 4.0);
  EXPECT_EQ(other.Value, 5);
  Load(desktop, Bytes().i32(2).append(Chunk("TNastaveniCommon", a.Data())).append(Chunk("TNastaveniJiny", Bytes().i32(77))));
  EXPECT_EQ(common.KrokMeritka, 33.0);
  EXPECT_EQ(other.Value, 77);
  common.Reset(1);
}

TEST(NastaveniDesktop, VersionOneGivesTheDefaultsOfWhatItLacks) {
  TNastaveniCommon common;
  TNastaveniDesktop desktop;
  desktop.Add(&common);
  Common3 other;
  other.Krok = 77;
  Load(desktop, Bytes().i32(1).append(Chunk("TNastaveniCommon", other.Data())));
  ColorTextVystupuRed = 0x123456;
  ASSERT_EQ(common.KrokMeritka, 77);
  Load(desktop, Bytes().i32(1).append(Chunk("TNastaveniCommon", Bytes().i32(1).i32(0x0000FF).i16(12))));
  EXPECT_EQ(BarvaPozadi, 0x0000FF);
  EXPECT_EQ(KonstantaRoztazeni, 12);
  ExpectVersionTwoPresets();
  EXPECT_EQ(common.KrokMeritka, 10.0);
  EXPECT_EQ(common.DeleniMeritka, 10);
  EXPECT_EQ(common.SrovRovina, 0.0);
  EXPECT_EQ(common.KreslitMeritko, (TDrawFlags{true, false}));
  EXPECT_EQ(common.KreslitSrovRovina, (TDrawFlags{false, false}));
  EXPECT_EQ(common.BarvaMeritka, 0x00FFFF);     // yellow
  EXPECT_EQ(common.BarvaSrovRovina, 0xFFFF00);  // aqua
  common.Reset(1);
}

// A short chunk leaves its object as it was, a long one and an unknown one are passed over, and a
// chunk beyond the entries is skipped: the chunks after each are read all the same.
TEST(NastaveniDesktop, ShortLongUnknownAndSurplusChunksDoNotDisturbTheOthers) {
  TNastaveniCommon first, second;
  TNastaveniDesktop desktop;
  desktop.Add(&first);
  desktop.Add(&second);
  Common3 a, b;
  a.Krok = 5.0, b.Krok = 50.0;
  const Bytes full = a.Data();
  Bytes cut;
  cut.data.assign(full.data.begin(), full.data.begin() + 40);
  Bytes longer = b.Data();
  longer.i32(99).i32(98);

  first.KrokMeritka = 3.0;
  Load(desktop, Bytes()
                    .i32(4)
                    .append(Chunk("TNastaveniCommon", cut))
                    .append(Chunk("TNastaveniCommon", longer))
                    .append(Chunk("TNastaveniCommon", a.Data()))
                    .append(Chunk("TNastaveniCommon", a.Data())));
  EXPECT_EQ(first.KrokMeritka, 3.0);
  EXPECT_EQ(second.KrokMeritka, 50.0);

  // An unknown class is skipped unread, though it takes its position.
  second.KrokMeritka = 1.0;
  Load(desktop, Bytes()
                    .i32(3)
                    .append(Chunk("TNastaveniNeznamy", Bytes().i32(0).i32(1)))
                    .append(Chunk("TNastaveniCommon", b.Data()))
                    .append(Chunk("TNastaveniCommon", a.Data())));
  EXPECT_EQ(first.KrokMeritka, 3.0);
  EXPECT_EQ(second.KrokMeritka, 50.0);
  first.Reset(1);
}

TEST(NastaveniDesktop, BadSizesAndNewerVersionsAreErrors) {
  TNastaveniCommon common;
  TNastaveniDesktop desktop;
  desktop.Add(&common);
  const Common3 v;
  struct Case {
    const char* what;
    Bytes block;
  };
  const Case reads[] = {
      {"size below 4", Bytes().i32(1).str("TNastaveniCommon").i32(3).append(v.Data())},
      {"size past the data", Bytes().i32(1).append(Chunk("TNastaveniCommon", v.Data(), 200))},
      {"negative size", Bytes().i32(1).str("TNastaveniCommon").i32(-8)},
      {"count past the data", Bytes().i32(2).append(Chunk("TNastaveniCommon", v.Data()))},
  };
  for (const Case& c : reads) {
    EXPECT_THROW(Load(desktop, c.block), EReadError) << c.what;
  }
  Bytes newer = v.Data();
  newer.data[0] = 4;
  EXPECT_THROW(Load(desktop, Bytes().i32(1).append(Chunk("TNastaveniCommon", newer))), EVeltNovejsiVerzeDat);
  EXPECT_NO_THROW(Load(desktop, Bytes().i32(0)));
  EXPECT_NO_THROW(Load(desktop, Bytes().i32(-5)));
  common.Reset(1);
}

// A reference level that is no number, or beyond what any entry takes, is a damaged job: it is
// refused whole with the read error rather than opened into a field that refuses it. Any finite
// level within the backstop is kept as read (the drawing keeps it within the model).
TEST(NastaveniDesktop, AReferenceLevelNoEntryTakesRefusesTheJob) {
  TNastaveniCommon common;
  TNastaveniDesktop desktop;
  desktop.Add(&common);
  Common3 v;
  for (const double bad : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(), 2e15, -2e15}) {
    v.SrovRovina = bad;
    EXPECT_THROW(Load(desktop, Bytes().i32(1).append(Chunk("TNastaveniCommon", v.Data()))), velt::EDataFileError)
        << bad;
  }
  for (const double kept : {-250.75, 0.0, 1e5}) {
    v.SrovRovina = kept;
    Load(desktop, Bytes().i32(1).append(Chunk("TNastaveniCommon", v.Data())));
    EXPECT_EQ(common.SrovRovina, kept);
  }
  common.Reset(1);
}

// An exaggeration its entry (0.01 to 100) would refuse is a damaged job, refused whole as the step
// and the level are: put back quietly, it opened the job with every drawing setting at what the
// program had before (1.00 for a job's 1.04, a reference level of 0 for its −5).
TEST(NastaveniDesktop, AnExaggerationNoEntryTakesRefusesTheJob) {
  TNastaveniCommon common;
  TNastaveniDesktop desktop;
  desktop.Add(&common);
  Common3 v;
  for (double bad : {0.0, 0.0099, -1.0, 100.01, 1000.0, std::numeric_limits<double>::quiet_NaN()}) {
    v.Nasobitel = bad;
    EXPECT_THROW(Load(desktop, Bytes().i32(1).append(Chunk("TNastaveniCommon", v.Data()))), velt::EDataFileError)
        << bad;
  }
  for (double kept : {0.01, 1.04, 100.0}) {
    v.Nasobitel = kept;
    v.SrovRovina = -5;
    Load(desktop, Bytes().i32(1).append(Chunk("TNastaveniCommon", v.Data())));
    EXPECT_EQ(velt::HeightExaggeration(), kept);
    EXPECT_EQ(common.SrovRovina, -5.0);
    EXPECT_FALSE(desktop.SettingsPutBack());
  }
  common.Reset(1);
}

// A chunk that cannot be read leaves every value as it was (also an exaggeration in force that
// the reader itself would refuse, set by the program, not read), raises nothing, lets the chunks
// after it be read, and is told: the file side says that the settings were not all read.
TEST(NastaveniDesktop, AChunkThatCannotBeReadIsPutBackAndTold) {
  TNastaveniCommon common;
  TNastaveniJiny other;
  TNastaveniDesktop desktop;
  desktop.Add(&common);
  desktop.Add(&other);
  const Bytes full = Common3().Data();
  Bytes cut;  // ends inside the scale's step, after the colours were read
  cut.data.assign(full.data.begin(), full.data.begin() + 40);
  velt::SetHeightExaggeration(0.0);
  BarvaPozadi = 0x445566, ColorSleepZadavani = 0x778899, KonstantaRoztazeni = 9;
  common.KrokMeritka = 3.0;
  other.Value = 0;
  EXPECT_NO_THROW(
      Load(desktop, Bytes().i32(2).append(Chunk("TNastaveniCommon", cut)).append(Chunk("TNastaveniJiny", Bytes().i32(77)))));
  EXPECT_TRUE(desktop.SettingsPutBack());
  EXPECT_EQ(velt::HeightExaggeration(), 0.0);
  EXPECT_EQ(BarvaPozadi, 0x445566);
  EXPECT_EQ(ColorSleepZadavani, 0x778899);
  EXPECT_EQ(KonstantaRoztazeni, 9);
  EXPECT_EQ(common.KrokMeritka, 3.0);
  EXPECT_EQ(other.Value, 77);
  // The next read that takes every chunk says nothing.
  Load(desktop, Bytes().i32(2).append(Chunk("TNastaveniCommon", full)).append(Chunk("TNastaveniJiny", Bytes().i32(78))));
  EXPECT_FALSE(desktop.SettingsPutBack());
  common.Reset(1);
}

TEST(NastaveniCommon, SchemesSetTheirColours) {
  TNastaveniCommon common;
  common.Reset(2);
  EXPECT_EQ(common.BarvaMeritka, 0xFF0000);
  EXPECT_EQ(common.BarvaSrovRovina, 0xFF00FF);
  EXPECT_EQ(BarvaPozadi, 0x000000);  // Reset leaves the drawing-wide colours at scheme 1
  SetDrawingWideColors(2);
  EXPECT_EQ(BarvaPozadi, 0xFFFFFF);
  EXPECT_EQ(ColorSleepZadavani, 0x808080);
  EXPECT_EQ(ColorTextVystupuOther, 0x000000);
  EXPECT_EQ(ColorTextVystupuGreen, 0x008000);
  EXPECT_EQ(ColorTextVystupuRed, 0x0000FF);
  try {
    common.Reset(3);
    FAIL();
  } catch (const EVeltException& e) {
    EXPECT_STREQ(e.what(), "Interní chyba: QLZ_NastaveniKresby (2)");
  }
  common.Reset(1);
}

}  // namespace

namespace {

// The terrain program's layout of the common settings, chosen for the test's duration.
class TerrainCommon : public ::testing::Test {
 protected:
  void SetUp() override { TNastaveniCommon::UseTerrainLayout(true); }
  void TearDown() override {
    common.Reset(1);
    TNastaveniCommon::UseTerrainLayout(false);
  }
  // The version-2 part every layout shares.
  static Bytes Head(std::int32_t Version) {
    return Bytes().i32(Version).i32(0x112233).i16(17).f64(2.5).i32(0x010203).i32(0x040506).i32(0x070809).i32(0x0A0B0C);
  }
  void LoadChunk(const Bytes& Data) {
    TNastaveniDesktop desktop;
    desktop.Add(&common);
    Load(desktop, Bytes().i32(1).append(Chunk("TNastaveniCommon", Data)));
  }
  TNastaveniCommon common;
};

TEST_F(TerrainCommon, VersionThreeEndsWithTheTerrainColoursAndTheBackgroundAgain) {
  BarvaPozadi = 0x445566;
  KonstantaRoztazeni = 17;
  velt::SetHeightExaggeration(2.5);
  ColorSleepZadavani = 0x010203, ColorTextVystupuGreen = 0x040506, ColorTextVystupuRed = 0x070809;
  ColorTextVystupuOther = 0x0A0B0C;
  common.BarvaZmenenehoTerenu = 0x00AA00, common.BarvaPopisu = 0x000000;
  TMemoryStream s;
  common.SaveSettings(s);
  const Bytes expected = Bytes().i32(3).i32(0x445566).i16(17).f64(2.5).i32(0x010203).i32(0x040506)
                             .i32(0x070809).i32(0x0A0B0C).i32(0x00AA00).i32(0x000000).i32(0x445566);
  EXPECT_EQ(Contents(s), expected.data);

  // The later background wins over the first one.
  LoadChunk(Head(3).i32(0x0000AA).i32(0x808080).i32(0xFFFFFF));
  EXPECT_EQ(BarvaPozadi, 0xFFFFFF);
  EXPECT_EQ(common.BarvaZmenenehoTerenu, 0x0000AA);
  EXPECT_EQ(common.BarvaPopisu, 0x808080);
  EXPECT_EQ(KonstantaRoztazeni, 17);
  EXPECT_EQ(velt::HeightExaggeration(), 2.5);
  EXPECT_EQ(ColorTextVystupuOther, 0x0A0B0C);
}

TEST_F(TerrainCommon, OlderVersionsFillWhatTheyLack) {
  common.BarvaZmenenehoTerenu = 0x123456, common.BarvaPopisu = 0x654321;
  // Version 2 was drawn on black, with the presets of the later colours.
  LoadChunk(Head(2));
  EXPECT_EQ(BarvaPozadi, 0x000000);
  EXPECT_EQ(common.BarvaZmenenehoTerenu, 0x00FFFF);
  EXPECT_EQ(common.BarvaPopisu, 0xFFFFFF);
  EXPECT_EQ(ColorSleepZadavani, 0x010203);
  // Version 1 keeps its background and leaves the terrain colours alone.
  common.BarvaZmenenehoTerenu = 0x123456, common.BarvaPopisu = 0x654321;
  LoadChunk(Bytes().i32(1).i32(0x0000FF).i16(12));
  EXPECT_EQ(BarvaPozadi, 0x0000FF);
  EXPECT_EQ(KonstantaRoztazeni, 12);
  ExpectVersionTwoPresets();
  EXPECT_EQ(common.BarvaZmenenehoTerenu, 0x123456);
  EXPECT_EQ(common.BarvaPopisu, 0x654321);
}

TEST_F(TerrainCommon, PresetsKeepTheLabelColourWhateverTheNumber) {
  for (std::int32_t scheme : {1, 2, 7}) {
    SCOPED_TRACE(scheme);
    BarvaPozadi = 0xFFFFFF, KonstantaRoztazeni = 20, ColorSleepZadavani = 0x808080;
    velt::SetHeightExaggeration(3.0);
    common.BarvaZmenenehoTerenu = 0x0000FF, common.BarvaPopisu = 0x000000;
    common.Reset(scheme);
    EXPECT_EQ(BarvaPozadi, 0x000000);
    EXPECT_EQ(KonstantaRoztazeni, 10);
    ExpectVersionTwoPresets();
    EXPECT_EQ(common.BarvaZmenenehoTerenu, 0x00FFFF);
    EXPECT_EQ(common.BarvaPopisu, 0x000000);
  }
}

}  // namespace

namespace {

// A layer's settings as the programs lay them out: a version, a switch pair, four colours in a
// row of which one is the same in both schemes, a pen width and a last colour.
class TNastaveniVrstvy : public TQelNastaveni {
  VELT_CLASS(TNastaveniVrstvy)
  using TQelNastaveni::Reset;
  TNastaveniVrstvy() { Reset(1); }
  void Reset(std::int32_t Scheme) override {
    const bool dark = Scheme == 1;
    Kreslit = {true, false};
    Konstrukce = dark ? 0xFFFF00 : 0x800000;
    Popisy = dark ? 0x00FFFF : 0x000000;
    Voda = 0x000080;
    Kota = dark ? 0x00FF00 : 0x008000;
    Tloustka = 0.5;
    Nadpis = dark ? 0xFFFFFF : 0x800000;
  }
  void SaveSettings(TStream& Stream) const override {
    WriteInteger(Stream, 1);
    WriteDrawFlags(Stream, Kreslit);
    for (TColor c : {Konstrukce, Popisy, Voda, Kota}) WriteInteger(Stream, c);
    WriteReal(Stream, Tloustka);
    WriteInteger(Stream, Nadpis);
  }
  void LoadSettings(TStream& Stream) override {
    ReadInteger(Stream);
    Kreslit = ReadDrawFlags(Stream);
    for (TColor* c : {&Konstrukce, &Popisy, &Voda, &Kota}) *c = ReadInteger(Stream);
    Tloustka = ReadReal(Stream);
    Nadpis = ReadInteger(Stream);
  }
  TDrawFlags Kreslit;
  TColor Konstrukce = 0, Popisy = 0, Voda = 0, Kota = 0, Nadpis = 0;
  double Tloustka = 0;
};
VELT_DEFINE_CLASS(TNastaveniVrstvy, TQelNastaveni)

// For a print on white paper every colour left at the dark paper's default takes the white
// paper's, each colour on its own and whole; what the user chose stays, and everything is the
// user's again afterwards.
TEST(WhitePaperColours, TheDarkDefaultsTakeTheWhiteOnesForTheSpanOfAPrint) {
  TNastaveniCommon common;
  TNastaveniVrstvy layer, changed;
  // The user's choices: one colour of the row (sharing bytes with its default), a switch, a
  // pen width, the scale step of the common settings and the height exaggeration.
  changed.Popisy = 0x00FF12;
  changed.Kreslit = {false, true};
  changed.Tloustka = 0.8;
  common.KrokMeritka = 25;
  velt::SetHeightExaggeration(2.0);
  TNastaveniDesktop desktop;
  desktop.Add(&common);
  desktop.Add(&layer);
  desktop.Add(&changed);
  desktop.Add(&layer);
  TNastaveniVrstvy white;
  white.Reset(2);
  {
    const velt::TWhitePaperColours onWhite(&desktop);
    EXPECT_EQ(BarvaPozadi, kWhite);
    EXPECT_EQ(ColorSleepZadavani, 0x808080);
    EXPECT_EQ(ColorTextVystupuOther, 0x000000);
    EXPECT_EQ(common.BarvaMeritka, 0xFF0000);
    EXPECT_EQ(common.BarvaSrovRovina, 0xFF00FF);
    EXPECT_EQ(common.KrokMeritka, 25);
    EXPECT_EQ(velt::HeightExaggeration(), 2.0);
    for (const TNastaveniVrstvy* l : {&layer, &changed}) {
      EXPECT_EQ(l->Konstrukce, white.Konstrukce);
      EXPECT_EQ(l->Voda, 0x000080);
      EXPECT_EQ(l->Kota, white.Kota);
      EXPECT_EQ(l->Nadpis, white.Nadpis);
    }
    EXPECT_EQ(layer.Popisy, white.Popisy);
    EXPECT_EQ(changed.Popisy, 0x00FF12);
    EXPECT_EQ(changed.Kreslit, (TDrawFlags{false, true}));
    EXPECT_EQ(changed.Tloustka, 0.8);
  }
  EXPECT_EQ(BarvaPozadi, 0x000000);
  EXPECT_EQ(ColorSleepZadavani, kSilver);
  EXPECT_EQ(ColorTextVystupuOther, kWhite);
  EXPECT_EQ(common.BarvaMeritka, 0x00FFFF);
  EXPECT_EQ(common.KrokMeritka, 25);
  EXPECT_EQ(velt::HeightExaggeration(), 2.0);
  EXPECT_EQ(layer.Konstrukce, 0xFFFF00);
  EXPECT_EQ(layer.Popisy, 0x00FFFF);
  EXPECT_EQ(changed.Popisy, 0x00FF12);
  EXPECT_EQ(changed.Nadpis, 0xFFFFFF);
  EXPECT_EQ(changed.Kreslit, (TDrawFlags{false, true}));
  // A paper the user coloured is white for the print too; the drawing-wide colours the user
  // chose stay.
  BarvaPozadi = 0x400000, ColorSleepZadavani = 0x123456;
  {
    const velt::TWhitePaperColours onWhite(&desktop);
    EXPECT_EQ(BarvaPozadi, 0x400000);
    EXPECT_EQ(ColorSleepZadavani, 0x123456);
    EXPECT_EQ(layer.Popisy, white.Popisy);
  }
  common.Reset(1);
}

// A setting that stores only its switch, whose schemes also set a colour it never stores and the
// colours of a record it does not own (a job's result drawing settings).
struct TJobDrawing {
  TColor Labels = 0, Grid = 0;
};
class TNastaveniVysledku : public TQelNastaveni, public IQelSchemeState {
  VELT_CLASS(TNastaveniVysledku)
  TNastaveniVysledku() { Reset(1); }
  using TQelNastaveni::Reset;
  void Reset(std::int32_t Scheme) override {
    Kreslit = {true, true};
    Znacky = Scheme == 1 ? 0x00FFFF : 0xFF0000;
    if (Job) {
      Job->Labels = Scheme == 1 ? 0xFFFFFF : 0x000000;
      Job->Grid = Scheme == 1 ? 0x00FFFF : 0x008000;
    }
  }
  void SaveSettings(TStream& Stream) const override {
    WriteInteger(Stream, 0);
    WriteDrawFlags(Stream, Kreslit);
  }
  void LoadSettings(TStream& Stream) override {
    ReadInteger(Stream);
    Kreslit = ReadDrawFlags(Stream);
  }
  void SaveSchemeState(TStream& Stream) const override {
    SaveSettings(Stream);
    WriteInteger(Stream, Znacky);
    WriteInteger(Stream, Job->Labels);
    WriteInteger(Stream, Job->Grid);
  }
  void LoadSchemeState(TStream& Stream) override {
    LoadSettings(Stream);
    Znacky = ReadInteger(Stream);
    Job->Labels = ReadInteger(Stream);
    Job->Grid = ReadInteger(Stream);
  }
  TDrawFlags Kreslit;
  TColor Znacky = 0;
  TJobDrawing* Job = nullptr;
};
VELT_DEFINE_CLASS(TNastaveniVysledku, TQelNastaveni)

// A setting whose schemes reach beyond its stored form prints by its whole scheme state and gets
// all of it back: the colour it never stores and the job's colours are the user's again after the
// print, the job's own choice staying through it.
TEST(WhitePaperColours, ASchemeStateBeyondTheStoredFormIsGivenBackWhole) {
  TJobDrawing job;
  TNastaveniVysledku results;
  results.Job = &job;
  results.Reset(1);
  job.Labels = 0x123456;  // the user's
  results.Kreslit = {false, true};
  TNastaveniDesktop desktop;
  desktop.Add(&results);
  {
    const velt::TWhitePaperColours onWhite(&desktop);
    EXPECT_EQ(results.Znacky, 0xFF0000);
    EXPECT_EQ(job.Grid, 0x008000);
    EXPECT_EQ(job.Labels, 0x123456);
    EXPECT_EQ(results.Kreslit, (TDrawFlags{false, true}));
  }
  EXPECT_EQ(results.Znacky, 0x00FFFF);
  EXPECT_EQ(job.Grid, 0x00FFFF);
  EXPECT_EQ(job.Labels, 0x123456);
  EXPECT_EQ(results.Kreslit, (TDrawFlags{false, true}));
}

}  // namespace

namespace {

// The scale step (0.1 to 1000 m) and the reference level (within the length bound of 10^5 m) are
// read as their entries take them; a job holding another is refused as a whole.
TEST(NastaveniCommon, ReadsOnlyAStepAndALevelTheirEntriesTake) {
  using velt::test::SettingsReadBack;
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  const auto step = [](TNastaveniCommon& S, double V) { S.KrokMeritka = V; };
  const auto level = [](TNastaveniCommon& S, double V) { S.SrovRovina = V; };
  for (double v : {0.1, 1000.0}) EXPECT_TRUE(SettingsReadBack<TNastaveniCommon>(step, v)) << v;
  for (double v : {nan, inf, 0.0, 0.09, 1000.5}) EXPECT_FALSE(SettingsReadBack<TNastaveniCommon>(step, v)) << v;
  for (double v : {-1e5, 0.0, 312.5, 1e5}) EXPECT_TRUE(SettingsReadBack<TNastaveniCommon>(level, v)) << v;
  for (double v : {nan, inf, -inf, -1.01e5, 1.01e5}) EXPECT_FALSE(SettingsReadBack<TNastaveniCommon>(level, v)) << v;
  TNastaveniCommon restored;
  restored.Reset(1);
}

}  // namespace
