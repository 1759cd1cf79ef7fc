// The drawing configuration: the stored layout of a new configuration, older versions of the
// container and of its settings objects, and refused newer versions.

#include "Riruz_Config.h"
#include "TerrainTestSupport.h"

namespace {

// A stored object opens with its class name, a zero Int32 and its version. Passing another version
// here is how the tests imitate older and newer data.
Bytes Head(const char* cls, std::int32_t v) {
  Bytes b;
  b.str(cls).i32(0).i32(v);
  return b;
}

// Every part of a new configuration, from the layouts.
std::vector<Bytes> NewParts() {
  // The order is that of the container, and the tests replace parts by index: 0, 5, 6 and 7. Part
  // 12, the last, is the one that containers below version 2 lack.
  return {
      Head("TTRConfigBody", 1).u8(1).u8(0).u8(1).f64(4).u8(0).u8(0),
      Head("TTRConfigHrany", 1).u8(1).u8(0).u8(1).u8(0),
      Head("TTRConfigVrty", 1).u8(1).u8(0).u8(1).u8(1).u8(0).f64(4).u8(0),
      Head("TTRConfigTrojuhelniky", 0).u8(1).i32(0),
      Head("TTRConfigVrstevnice", 0).u8(0).f64(0.5).i32(1),
      Head("TTRConfigRariruStavba", 3).u8(1).u8(1).u8(0).u8(1).u8(0).f64(4).u8(0),
      Head("TTRConfigRariruNaLinii", 2).u8(1),
      Head("TTRConfigLiniovaStavba", 3).u8(1).u8(1).u8(1).u8(0).u8(0).u8(0),
      Head("TTRConfigBodyKubatur", 0).u8(1).u8(0).u8(1).f64(4),
      Head("TTRConfigHranyKubatur", 0).u8(1).u8(0).u8(1),
      Head("TTRConfigKubatury", 0).u8(0),
      Head("TTRConfigCtvercovaSit", 0).u8(1).f64(1),
      Head("TTRConfigZakladniData", 0).u8(1).u8(1),
  };
}

// Builds a container of any version from given parts. The 324 view bytes came with version 1, the
// thirteenth part with version 2 and the final flag with version 3. The parts keep their own
// versions, so both kinds of version can be varied separately.
Bytes Container(std::int32_t v, const std::vector<Bytes>& parts) {
  Bytes b = Head("TTRConfigData", v);
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (i < 12 || v >= 2) b.append(parts[i]);
  b.i32(1).i32(0).i32(0);
  if (v >= 1) b.raw(std::vector<std::uint8_t>(324, 0).data(), 324);
  if (v >= 3) b.u8(1);
  return b;
}

// Ownership moves from the general object to a pointer of the real type. The cast checks nothing,
// so the bytes must describe a TTRConfigData. A refused version leaves as an exception from
// ReadBytes.
std::unique_ptr<TTRConfigData> Read(const Bytes& b) {
  RegisterTerrainConfigClasses();
  auto o = ReadBytes(b.data);
  return std::unique_ptr<TTRConfigData>(static_cast<TTRConfigData*>(o.release()));
}

}  // namespace

TEST(TerrainConfig, NewConfigurationMatchesTheLayoutAndReadsBack) {
  TTRConfigData c;
  // The expected bytes are built by hand, so an error made alike in writing and reading would
  // still show.
  EXPECT_EQ(StoredBytes(c), Container(3, NewParts()).data);
  auto r = Read(Container(3, NewParts()));
  EXPECT_TRUE(r->NactenoZeSouboru);
  EXPECT_EQ(StoredBytes(*r), StoredBytes(c));
  EXPECT_EQ(r->Vrstevnice->Krok, 0.5);
  EXPECT_EQ(r->CtvercovaSit->Krok, 1.0);
}

TEST(TerrainConfig, SurfacesAndViewRoundTrip) {
  TTRConfigData c;
  for (std::int32_t k : {0, 1, 2}) {
    auto v = std::make_unique<TTRConfigVrstva>();
    v->Druh = k;
    v->Barva = 0xE00000;
    v->Zobrazovat = k == 0;
    c.Trojuhelniky->Vrstvy.push_back(std::move(v));
  }
  // The first and last of the 324 bytes are set, which shows up a view that is cut short or
  // shifted.
  c.Pohled[0] = 7;
  c.Pohled[323] = 9;
  c.Vyhlazeni = 2;
  const auto stored = StoredBytes(c);
  auto r = ReadBytes(stored);
  auto* rc = static_cast<TTRConfigData*>(r.get());
  ASSERT_EQ(rc->Trojuhelniky->Vrstvy.size(), 3u);
  EXPECT_EQ(rc->Trojuhelniky->Vrstvy[2]->Druh, 2);
  EXPECT_EQ(rc->Pohled[323], 9);
  EXPECT_EQ(StoredBytes(*rc), stored);
  // Only the length is compared: after the head come 1 + 4 + 4 + 4 = 13 bytes. The values are
  // covered by the round trip above.
  Bytes surface = Head("TTRConfigVrstva", 0).u8(1).i32(2).hex({0x00, 0x00, 0xE0, 0x00}).i32(0);
  EXPECT_EQ(StoredBytes(*c.Trojuhelniky->Vrstvy[2]).size(), surface.data.size());
}

TEST(TerrainConfig, OlderVersionsGetTheirDefaults) {
  // A version 1 container has neither the ZakladniData part nor the final flag, so all three
  // values must come from defaults, and all are true.
  auto v1 = Read(Container(1, NewParts()));
  EXPECT_TRUE(v1->ZakladniData->OsySouradnic);
  EXPECT_TRUE(v1->ZakladniData->HranicniObdelnik);
  EXPECT_TRUE(v1->UlozitPredGeneraci);
  auto v0 = Read(Container(0, NewParts()));
  EXPECT_EQ(v0->Pohled[0], 0);

  std::vector<Bytes> parts = NewParts();
  // Version 1 holds four flags and no size; Velikost must then be 4.0.
  parts[5] = Head("TTRConfigRariruStavba", 1).u8(1).u8(0).u8(1).u8(0);
  auto s1 = Read(Container(3, parts));
  EXPECT_EQ(s1->RariruStavba->Velikost, 4.0);
  EXPECT_FALSE(s1->RariruStavba->JakoBitmapu);
  EXPECT_FALSE(s1->RariruStavba->Cislovat);
  parts[5] = Head("TTRConfigRariruStavba", 0).u8(1).u8(1).u8(0);
  EXPECT_TRUE(Read(Container(3, parts))->RariruStavba->JakoBitmapu);
  // Structures on a line: version 1 skips one Boolean before and two after the flag, version 0
  // one before and one after.
  parts = NewParts();
  // The skipped bytes are 1 and the flag itself is 0, so taking a wrong byte would read as true.
  parts[6] = Head("TTRConfigRariruNaLinii", 1).u8(1).u8(0).u8(1).u8(1);
  EXPECT_FALSE(Read(Container(3, parts))->RariruNaLinii->Cislovat);
  parts[6] = Head("TTRConfigRariruNaLinii", 0).u8(1).u8(0).u8(1);
  EXPECT_FALSE(Read(Container(3, parts))->RariruNaLinii->Cislovat);
  parts = NewParts();
  // Version 0 ends after the size, without the last two flags of version 1. The size 2.5 differs
  // from the default 4, which proves it was read.
  parts[0] = Head("TTRConfigBody", 0).u8(0).u8(1).u8(0).f64(2.5);
  auto b0 = Read(Container(3, parts));
  EXPECT_EQ(b0->Body->Velikost, 2.5);
  EXPECT_FALSE(b0->Body->VyskaBodu);

  // The version is checked for the container and again for each part tried: a version 4 part
  // inside a valid version 3 container stops the whole read.
  EXPECT_THROW(Read(Container(4, NewParts())), EVeltNovejsiVerzeDat);
  parts = NewParts();
  parts[7] = Head("TTRConfigLiniovaStavba", 4).u8(1).u8(1).u8(1).u8(0).u8(0).u8(0);
  EXPECT_THROW(Read(Container(3, parts)), EVeltNovejsiVerzeDat);
}
