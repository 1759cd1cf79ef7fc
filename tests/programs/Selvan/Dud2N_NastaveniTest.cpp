// The drawing settings of the sheeting check's input layers: the two standard colour sets, their
// stream bytes written out from the layouts, a version from the future and an unknown scheme.
#include "../../../tools/fuzz/DesktopFuzz.h"
#include "ByteFixture.h"
#include "Dud2N_Nastaveni.h"
#include "QLZ_NastaveniKresby.h"
#include "RtlStreams.h"
#include "../../support/DamagedField.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace {

std::string ErrorOf(const std::function<void()>& Action) {
  try {
    Action();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

Bytes& Flags(Bytes& B, TDrawFlags F) { return B.i32(0).u8(F.Always).u8(F.WhenActive); }

// Saving gives Expected; loading Expected into a fresh object and saving again gives it back; a
// version 1 is refused as newer data and scheme 3 is the named internal error.
void CheckStream(TQelNastaveni& Saved, TQelNastaveni& Fresh, const Bytes& Expected, const std::string& Error) {
  TMemoryStream m;
  Saved.SaveSettings(m);
  EXPECT_EQ(Contents(m), Expected.data);
  Fill(m, Expected);
  Fresh.LoadSettings(m);
  EXPECT_EQ(m.GetPosition(), m.GetSize());
  TMemoryStream again;
  Fresh.SaveSettings(again);
  EXPECT_EQ(Contents(again), Expected.data);
  Fill(m, Bytes().i32(1));
  EXPECT_THROW(Fresh.LoadSettings(m), EVeltNovejsiVerzeDat);
  EXPECT_EQ(ErrorOf([&] { Saved.Reset(3); }), Error);
}

TEST(NastaveniDud2, WallSections) {
  TNastaveniDud2_Geometrie s;
  EXPECT_EQ(s.BarvaKonstrukce, 0xFF00FF);
  EXPECT_EQ(s.BarvaPodrobneKoty, 0xFFFF00);
  EXPECT_DOUBLE_EQ(s.TlCary, 0.2);
  s.Reset(2);
  s.VyplnUseku = {true, false};
  s.TlCary = 0.5;  // never stored
  Bytes b;
  b.i32(0);
  for (TDrawFlags f : {TDrawFlags{true, true}, TDrawFlags{true, true}, TDrawFlags{true, true}, TDrawFlags{true, false}})
    Flags(b, f);
  for (TColor c : {0x800000, 0x000000, 0xFF0000, 0x0000FF, 0x808080}) b.i32(c);
  TNastaveniDud2_Geometrie back;
  CheckStream(s, back, b, "Interní chyba: Dud2Z_Geometrie (3)");
  EXPECT_EQ(back.BarvaKonstrukce, 0x800000);
  EXPECT_EQ(back.BarvaPopisUseku, 0x0000FF);
  EXPECT_EQ(back.VyplnUseku, (TDrawFlags{true, false}));
  EXPECT_DOUBLE_EQ(back.TlCary, 0.2);
}

TEST(NastaveniDud2, ExcavationStoresTheDimensionColourFirst) {
  TNastaveniDud2_Hloubeni s;
  EXPECT_EQ(s.BarvaKoty, 0xFFFF00);
  s.Reset(2);
  s.TlCary = 1.5;
  Bytes b;
  b.i32(0);
  Flags(b, {true, true}).i32(0x800000).i32(0x000080).f64(1.5);
  TNastaveniDud2_Hloubeni back;
  CheckStream(s, back, b, "Interní chyba: Dud2Z_Hloubeni (4)");
  EXPECT_EQ(back.BarvaKoty, 0x800000);
  EXPECT_EQ(back.BarvaRiruz, 0x000080);
  EXPECT_DOUBLE_EQ(back.TlCary, 1.5);
}

TEST(NastaveniDud2, Supports) {
  TNastaveniDud2_Podpory s;
  EXPECT_EQ(s.BarvaPopis, 0xFFFFFF);
  s.Reset(2);
  s.Koty = {false, true};
  Bytes b;
  b.i32(0);
  Flags(b, {true, true});
  Flags(b, {false, true}).i32(0x800000).i32(0x008000).i32(0x800000);
  TNastaveniDud2_Podpory back;
  CheckStream(s, back, b, "Interní chyba: Dud2Z_Podpory (3)");
  EXPECT_EQ(back.Koty, (TDrawFlags{false, true}));
  EXPECT_EQ(back.BarvaPopis, 0x008000);
}

TEST(NastaveniDud2, SubgradeModulus) {
  TNastaveniModulKh s;
  EXPECT_EQ(s.BarvaModulKh, 0x00FFFF);
  EXPECT_EQ(s.BarvaPopisBodu, 0x808000);
  s.Reset(2);
  Bytes b;
  b.i32(0);
  for (TDrawFlags f : {TDrawFlags{true, true}, TDrawFlags{true, true}, TDrawFlags{false, false},
                       TDrawFlags{true, false}, TDrawFlags{false, false}})
    Flags(b, f);
  for (TColor c : {0x008000, 0x008000, 0x800000, 0x800000, 0x800000}) b.i32(c);
  TNastaveniModulKh back;
  CheckStream(s, back, b, "Interní chyba: Dud2Z_ModulKh (8)");
  EXPECT_EQ(back.Stupnice, (TDrawFlags{true, false}));
  EXPECT_EQ(back.BarvaFillPolygonu, 0x800000);
}

TEST(NastaveniDud2, InternalStabilityKeepsTheRootMarkSwitchOutOfTheStream) {
  TNastaveniDud2_VnitrStab s;
  EXPECT_EQ(s.BarvaPosuzKotva, 0x00FF00);
  s.Reset(2);
  s.KorenKotvy = {false, false};
  Bytes b;
  b.i32(0);
  Flags(b, {true, false}).i32(0x008000).i32(0x0000FF).i32(0x808080);
  TNastaveniDud2_VnitrStab back;
  back.KorenKotvy = {false, true};
  CheckStream(s, back, b, "Interní chyba: Dud2Z_VnitrStab (3)");
  EXPECT_EQ(back.KorenKotvy, (TDrawFlags{false, true}));
  EXPECT_EQ(back.BarvaKorenKotvy, 0x008000);
}

// The data file's desktop block carries every object under its class name and reads each back.
TEST(NastaveniDud2, DesktopBlockRoundTrip) {
  TNastaveniDud2_Geometrie g;
  TNastaveniDud2_Hloubeni h;
  TNastaveniDud2_VnitrStab v;
  g.Reset(2);
  h.TlCary = 2.5;
  TNastaveniDesktop out;
  for (TQelNastaveni* s : std::initializer_list<TQelNastaveni*>{&g, &h, &v}) out.Add(s);
  TMemoryStream m;
  out.Store(m);
  TNastaveniDud2_Geometrie g2;
  TNastaveniDud2_Hloubeni h2;
  TNastaveniDud2_VnitrStab v2;
  TNastaveniDesktop in;
  for (TQelNastaveni* s : std::initializer_list<TQelNastaveni*>{&g2, &h2, &v2}) in.Add(s);
  m.SetPosition(0);
  in.LoadFromStream(m);
  EXPECT_EQ(g2.BarvaKonstrukce, 0x800000);
  EXPECT_DOUBLE_EQ(h2.TlCary, 2.5);
}

// The desktop fuzzer with the sheeting settings: its seeds (a block of the fuzzer's own layout
// in the white scheme, the same with a chunk from a newer version, the five objects alone in
// another order), and every seed of its own and of the common desktop fuzzer, cut at every length.
void Replay(const std::vector<std::uint8_t>& Bytes) {
  for (std::size_t n = 0; n <= Bytes.size(); ++n)
    velt::fuzz::DesktopInputWith<TNastaveniDud2_Geometrie, TNastaveniDud2_Hloubeni, TNastaveniDud2_Podpory,
                                 TNastaveniModulKh, TNastaveniDud2_VnitrStab>(Bytes.data(), n);
}

std::vector<std::pair<std::string, std::vector<std::uint8_t>>> DesktopSeeds() {
  TNastaveniCommon common, other;
  TNastaveniDud2_Geometrie g;
  TNastaveniDud2_Hloubeni h;
  TNastaveniDud2_Podpory p;
  TNastaveniModulKh k;
  TNastaveniDud2_VnitrStab v;
  auto block = [](std::initializer_list<TQelNastaveni*> Items) {
    TNastaveniDesktop desktop;
    for (TQelNastaveni* s : Items) desktop.Add(s);
    TMemoryStream m;
    desktop.Store(m);
    return Contents(m);
  };
  for (TQelNastaveni* s : std::initializer_list<TQelNastaveni*>{&common, &other, &g, &h, &p, &k, &v}) s->Reset(2);
  std::vector<std::uint8_t> all = block({&common, &common, &g, &h, &p, &k, &v, &other});
  // The wall settings' version, behind the two common chunks and the wall chunk's name and size.
  std::vector<std::uint8_t> newer = all;
  {
    TMemoryStream m;
    TNastaveniDesktop desktop;
    desktop.Add(&common);
    desktop.Add(&common);
    desktop.Store(m);
    const std::size_t at = Contents(m).size() + 4 + std::string("TNastaveniDud2_Geometrie").size() + 4;
    newer[at] = 1;
  }
  return {{"sheeting-all.desktop", all},
          {"sheeting-newer.desktop", newer},
          {"sheeting-reordered.desktop", block({&v, &k, &p, &h, &g})}};
}

// Run with VELT_WRITE_FUZZ_SEEDS set to write the seeds again after the layout changed.
TEST(SheetingDesktopFuzzCorpus, SeedsAndTheCommonCorpusReadWithoutCrashing) {
  namespace fs = std::filesystem;
  const fs::path own = fs::path(VELT_TEST_DATA_DIR) / "fuzz-desktop";
  const auto seeds = DesktopSeeds();
  if (std::getenv("VELT_WRITE_FUZZ_SEEDS")) {
    fs::create_directories(own);
    for (const auto& [name, data] : seeds)
      std::ofstream(own / name, std::ios::binary).write(reinterpret_cast<const char*>(data.data()),
                                                      static_cast<std::streamsize>(data.size()));
  }
  for (const auto& [name, data] : seeds) {
    SCOPED_TRACE(name);
    std::ifstream in(own / name, std::ios::binary);
    ASSERT_TRUE(in) << "missing seed";
    EXPECT_EQ((std::vector<std::uint8_t>{std::istreambuf_iterator<char>(in), {}}), data);
  }
  // The fuzzer's layout reads the full block back into every object; the newer chunk is refused.
  {
    TNastaveniCommon common, other;
    TNastaveniDud2_Geometrie g;
    TNastaveniDud2_Hloubeni h;
    TNastaveniDud2_Podpory p;
    TNastaveniModulKh k;
    TNastaveniDud2_VnitrStab v;
    TNastaveniDesktop desktop;
    for (TQelNastaveni* s : std::initializer_list<TQelNastaveni*>{&common, &common, &g, &h, &p, &k, &v, &other})
      desktop.Add(s);
    TMemoryStream m;
    Fill(m, Bytes().raw(seeds[0].second.data(), seeds[0].second.size()));
    desktop.LoadFromStream(m);
    EXPECT_EQ(g.BarvaKonstrukce, 0x800000);
    EXPECT_EQ(k.BarvaModulKh, 0x008000);
    EXPECT_EQ(v.BarvaPosuzKotva, 0x0000FF);
    Fill(m, Bytes().raw(seeds[1].second.data(), seeds[1].second.size()));
    EXPECT_THROW(desktop.LoadFromStream(m), EVeltNovejsiVerzeDat);
  }
  int files = 0;
  for (const fs::path& dir : {own, fs::path(VELT_TEST_DATA_DIR) / "../../../geotech/frames/data/fuzz-desktop"}) {
    for (const auto& entry : fs::directory_iterator(dir)) {
      SCOPED_TRACE(entry.path().filename().string());
      std::ifstream in(entry.path(), std::ios::binary);
      Replay(std::vector<std::uint8_t>{std::istreambuf_iterator<char>(in), {}});
      ++files;
    }
  }
  EXPECT_GE(files, 9);
}

}  // namespace

namespace {

// The excavation drawing's line width is read as its entry takes it: a job holding another is refused as a
// whole, not opened with a width the entry then refuses.
TEST(NastaveniDud2Reader, ReadOnlyALineWidthItsEntryTakes) {
  velt::test::ExpectLineWidthReader<TNastaveniDud2_Hloubeni>([](TNastaveniDud2_Hloubeni& S, double V) { S.TlCary = V; });
}

}  // namespace
