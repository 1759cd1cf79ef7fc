// The result store's stream form against bytes written out from the layout, and its checks.
#include "FrameModel.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace frametest;

namespace {

// Little-endian bytes of the layout, written field by field.
struct Bytes {
  std::vector<std::uint8_t> b;
  // The bytes are copied as they lie in memory, so the width of T fixes the width in the stream
  // and the result is little-endian only on a little-endian host. Calls go through the fixed-width
  // wrappers below because a bare literal would take its own type's size.
  template <class T>
  Bytes& raw(T v) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&v);
    b.insert(b.end(), p, p + sizeof v);
    return *this;
  }
  Bytes& i32(std::int32_t v) { return raw(v); }
  Bytes& i16(std::int16_t v) { return raw(v); }
  Bytes& u16(std::uint16_t v) { return raw(v); }
  Bytes& u8(std::uint8_t v) { return raw(v); }
  Bytes& f64(double v) { return raw(v); }
  // A string is its int32 length followed by the characters, without a terminator: "TVysledky"
  // takes 4 + 9 bytes.
  Bytes& str(const std::string& s) {
    i32(static_cast<std::int32_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
  Bytes& f64s(std::initializer_list<double> v) {
    for (double x : v) f64(x);
    return *this;
  }
  Bytes& zeros(std::size_t n) {
    b.insert(b.end(), n, 0);
    return *this;
  }
};

// Node record: X, Y, Z, six support codes, six springs, system, support number, auxiliary node.
void NodeBytes(Bytes& o, double x, std::uint8_t code, std::int32_t support, std::int32_t aux) {
  // The record takes 24 + 6 + 48 + 12 = 90 bytes. DamagedStreamsAreRefused counts on this size
  // when it skips two nodes as 180 bytes.
  o.f64s({x, 0.5, -1});
  for (int j = 0; j < 6; ++j) o.u8(code);
  for (int j = 0; j < 6; ++j) o.f64(j + 0.25);
  o.i32(0).i32(support).i32(aux);
}

// Member record from node 1 to node 2 with distinct values in every field.
void MemberBytes(Bytes& o) {
  o.i32(1).i32(2).u8(1).f64(15).i32(0).i32(0);
  // These run from 100 to 113 in the order A, Ay, Az, IIyh, IIzh, Fi, IIk, IIomega, yAh, zAh, E,
  // G, alfa, gama.
  for (int k = 0; k < 14; ++k) o.f64(100 + k);
  for (int j = 0; j < 6; ++j) o.u8(1);
  for (int j = 0; j < 6; ++j) o.u8(j % 3);
  // Four groups of six: start springs from 200, end springs from 206, start semi-rigid values from
  // 212, end ones from 218.
  for (int k = 0; k < 24; ++k) o.f64(200 + k);
  o.i32(1).i32(2).f64(0.3).f64(0.4);
  for (int k = 0; k < 6; ++k) o.f64(300 + k);
  o.i32(17).f64(4.0);
}

// Sets in memory the values that MemberBytes writes, so the two must be changed together. As
// nearly every number is different, two fields swapped in the stream show up as a byte difference.
void FillMember(TVypPrut& p) {
  p.Zac = 1;
  p.Kon = 2;
  p.Typ = 1;
  p.Natoceni = 15;
  const double vals[14] = {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113};
  p.A = vals[0], p.Ay = vals[1], p.Az = vals[2], p.IIyh = vals[3], p.IIzh = vals[4], p.Fi = vals[5], p.IIk = vals[6];
  p.IIomega = vals[7], p.yAh = vals[8], p.zAh = vals[9], p.E = vals[10], p.G = vals[11], p.alfa = vals[12], p.gama = vals[13];
  for (int j = 0; j < 6; ++j) {
    p.ZacPodm[j] = 1;
    p.KonPodm[j] = static_cast<std::uint8_t>(j % 3);
    p.ZacPero[j] = 200 + j;
    p.KonPero[j] = 206 + j;
    p.ZacPolotuhy[j] = 212 + j;
    p.KonPolotuhy[j] = 218 + j;
  }
  p.zacduz = 1;
  p.konduz = 2;
  p.zacMZDepl = 0.3;
  p.konMZDepl = 0.4;
  for (int j = 0; j < 3; ++j) {
    p.Podlozi2[j] = 300 + j;
    p.Podlozi3[j] = 303 + j;
  }
  p.Priznaky = 17;
  p.Delka = 4.0;
}

// The whole fixture: a store of two nodes, one member, one system, one load case with loads and
// results and one combination with results.
std::vector<std::uint8_t> Fixture(int NodeVersion = 2, bool OldExtremes = false) {
  // The defaults give the current layout, which HandBuilt must reproduce. NodeVersion 0 or 1 and
  // OldExtremes swap in a single older block each and leave the rest unchanged.
  Bytes o;
  o.str("TVysledky").i32(0).i32(0);
  o.i32(0).i32(1).i32(7);                       // int32 array
  o.i32(0).i32(1).i32(1).i32(3).f64(1.5);       // pair arrays
  // HandBuilt assigns neither the two 100s nor the 1e-6, so these pin values the store has without
  // being told.
  o.u16(5).f64(1e-9).i32(100).i32(100).f64(1e-6).i32(1).u8(3).u8(0).u8(1).u8(0).u8(1);
  o.i32(1);                                     // supports
  // Here the count comes before the version, the reverse of the arrays above.
  o.i32(2).i32(NodeVersion);
  if (NodeVersion == 2) {
    NodeBytes(o, 0, 1, 1, 9);
    NodeBytes(o, 4, 0, 0, -1);
  } else {
    // A version-0 record ends after the support number and has 86 bytes. Version 1 adds the
    // auxiliary node, and its records then equal those of version 2 byte for byte; only the
    // version number differs.
    for (int n = 0; n < 2; ++n) {
      o.f64s({n * 4.0, 0.5, -1});
      for (int j = 0; j < 6; ++j) o.u8(n == 0 ? 1 : 0);
      for (int j = 0; j < 6; ++j) o.f64(j + 0.25);
      o.i32(0).i32(n == 0 ? 1 : 0);
      if (NodeVersion == 1) o.i32(n == 0 ? 9 : -1);
    }
  }
  o.i32(1).i32(1);
  MemberBytes(o);
  o.i32(1).i32(0);
  for (int k = 0; k < 12; ++k) o.f64(k * 0.5);
  // Load-case list.
  o.i32(1).str("TVypZatStav").i32(0).i32(0);
  o.i32(0).i32(0).i32(2).f64(1.35);
  // A node without a load is a single 0 byte; a 1 announces six components. Only node 2 is loaded.
  o.i32(0).i32(2).u8(0).u8(1).f64s({1, 2, 3, 4, 5, 6});
  o.i32(0).i32(1).u8(1).i32(1).u16(2).u16(5).f64s({-7, 0, 0, 0, 0, 0, 0}).u8(0);
  o.i32(0).i32(1).i32(1).i32(3).f64s({0, 4, 0, 0, -7, 0, 0, -7});
  o.i32(0).i32(2);
  for (int k = 0; k < 12; ++k) o.f64(10 + k);
  o.i32(0).i32(0);                              // semi-rigid results: none
  // The table has capacity 4 but count 1, and only the one used item follows. The reader must
  // therefore take the number of items from the count and still restore the capacity.
  o.i32(0).i32(1).i32(4).i32(1).f64(2.0).i32(3);
  if (OldExtremes) {
    // The -99 is a marker: if the reader failed to drop the leading double, it would turn up as
    // the first extreme and shift the others by one.
    o.i32(0).i32(1).f64(-99);
    for (int k = 0; k < 16; ++k) o.f64(30 + k);
  } else {
    o.i32(1).i32(1);
    for (int k = 0; k < 16; ++k) o.f64(30 + k);
  }
  o.i32(1).i32(1);
  for (int k = 0; k < 12; ++k) o.f64(50 + k);
  o.i32(1).i32(1);
  for (int k = 0; k < 12; ++k) o.f64(70 + k);
  o.i32(0).i32(1).f64s({1, 2, 3, 4, 5, 6});
  // Combination list.
  o.i32(1).str("TVypKombinace").i32(0).i32(0);
  o.i32(0).i32(1).i32(3).i32(0).i32(1).i32(1).f64(1.5).u8(0);
  o.i32(0).i32(0).i32(0).i32(0);                // no deformations, no semi-rigid results
  o.i32(0).i32(1).i32(0).i32(0);                // one missing point table
  o.i32(1).i32(1);
  // k is negated as an integer, so the first value is +0.0 and not -0.0. HandBuilt negates an
  // integer too; a negative zero on one side would break the byte comparison.
  for (int k = 0; k < 16; ++k) o.f64(-k);
  o.i32(1).i32(1);
  for (int k = 0; k < 12; ++k) o.f64(k);
  o.i32(1).i32(1);
  for (int k = 0; k < 12; ++k) o.f64(-k);
  o.i32(0).i32(1).f64s({6, 5, 4, 3, 2, 1});
  o.f64(0.0).i32(0).i32(0).i32(0).i32(0);       // critical factor, normal-force tables, eigen shape
  o.u16(401).u16(0).u16(0).u16(1).u16(0).i32(0).i32(2).i16(1).i16(1).i16(1);
  return o.b;
}

// Builds the content of Fixture through the store's own interface. The order matters: topology
// before nodes and members, CreateResults before result values are written, and the load case
// before the combination item that points to it.
std::unique_ptr<TVysledky> HandBuilt() {
  auto s = std::make_unique<TVysledky>();
  s->Cisla = {7};
  s->Dvojice = {{{3, 1.5}}};
  s->Modus = 5;
  s->Presnost = 1e-9;
  s->TypKonstrukce = 1;
  s->Uvolneni = 3;
  s->CreateTopology(2, 1, 1);
  s->JePruzneUzly = 1;
  s->KombinaceJakoZS = 1;
  s->PocetPodpor = 1;
  for (int n = 1; n <= 2; ++n) {
    TVypUzel& u = s->Uzel(n);
    u.X = n == 1 ? 0 : 4;
    u.Y = 0.5;
    u.Z = -1;
    for (int j = 0; j < 6; ++j) {
      u.Podpora[j] = n == 1 ? 1 : 0;
      u.Pero[j] = j + 0.25;
    }
    u.CisloPodpory = n == 1 ? 1 : 0;
    u.PomocnyUzel = n == 1 ? 9 : -1;
  }
  FillMember(s->Prut(1));
  TVypSoustava& sys = s->Soustava(1);
  double* f = &sys.P[0];
  for (int k = 0; k < 12; ++k) f[k] = k * 0.5;
  s->CreateLoadCases();
  TVypZatStav* z = AddCase(*s, 0, 1.35);
  z->SetNodeLoad(2, {1, 2, 3, 4, 5, 6});
  z->AddMemberLoad({1, 2, 5, -7, 0, 0, 0, 0, 0, 0});
  z->SetLocalLoads(1, {{3, 0, 4, {0, 0, -7, 0, 0, -7}}});
  z->CreateResults();
  // Set after CreateResults, which itself leaves the state at 1.
  z->Stav = 2;
  // Twelve values over two nodes: k = 7 goes to node 2, component 1, as 17.
  for (int k = 0; k < 12; ++k) z->Deformace(1 + k / 6)[static_cast<std::size_t>(k % 6)] = 10 + k;
  z->Body(1) = std::make_unique<TDelBodyBlok>();
  z->Body(1)->Capacity = 4;
  z->Body(1)->Count = 1;
  z->Body(1)->Items = {{2.0, 3}, {0, 0}, {0, 0}, {0, 0}};
  for (int k = 0; k < 16; ++k) z->Extremy(1)[static_cast<std::size_t>(k)] = 30 + k;
  for (int k = 0; k < 12; ++k) {
    z->KoncoveSily(1)[static_cast<std::size_t>(k)] = 50 + k;
    z->UzloveAkce(1)[static_cast<std::size_t>(k)] = 70 + k;
  }
  z->Reakce(1) = {1, 2, 3, 4, 5, 6};
  s->CreateCombinations();
  // Switched off only while the combination creates its results, so that it gets no deformations,
  // as the fixture has none. It goes back to 1 afterwards because that is the value in the
  // stream's header.
  s->KombinaceJakoZS = 0;
  auto k = std::make_unique<TVypKombinace>(s.get(), 0, 1);
  k->CreateItems(1);
  k->Polozka(1) = {1, z, 1.5};
  k->CreateResults();
  s->KombinaceJakoZS = 1;
  k->Stav = 3;
  for (int i = 0; i < 16; ++i) k->FExtremy[0][static_cast<std::size_t>(i)] = -i;
  for (int i = 0; i < 12; ++i) {
    k->KoncoveSily(1)[static_cast<std::size_t>(i)] = i;
    k->UzloveAkce(1)[static_cast<std::size_t>(i)] = -i;
  }
  k->Reakce(1) = {6, 5, 4, 3, 2, 1};
  // The combination is filled completely before this, since k no longer owns it after the move.
  s->Kombinace->AddCombination(std::move(k));
  s->ChybaKod = 401;
  s->ChybaPrut = 1;
  s->Stav = 2;
  s->RezimVypoctu = 1;
  s->AktDruh = 1;
  s->AktIndex = 1;
  return s;
}

std::vector<std::uint8_t> Written(const TVysledky& s) {
  TMemoryStream m;
  WriteObject(m, &s, 0);
  const auto* p = static_cast<const std::uint8_t*>(m.Memory());
  // The bytes are copied out because the stream's memory ends with m.
  return {p, p + m.GetSize()};
}

std::unique_ptr<TVysledky> Read(const std::vector<std::uint8_t>& bytes) {
  RegisterFrameResultClasses();
  TMemoryStream m;
  m.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  // Writing leaves the position at the end, so it must go back to the start before reading.
  m.SetPosition(0);
  return velt::ReadObjectAs<TVysledky>(m, 0);
}

TEST(ResultStore, HandBuiltStoreMatchesTheLayoutAndReadsBackToTheSameBytes) {
  const std::vector<std::uint8_t> fixture = Fixture();
  // Checks the writer against the independent layout; the second comparison then checks the
  // reader. A round trip alone would miss an error made the same way in both.
  EXPECT_EQ(Written(*HandBuilt()), fixture);
  auto again = Read(fixture);
  ASSERT_TRUE(again);
  EXPECT_EQ(Written(*again), fixture);
  EXPECT_EQ(+again->Uzel(1).PomocnyUzel, 9);
  EXPECT_EQ(+again->Prut(1).Priznaky, 17);
  EXPECT_DOUBLE_EQ(+again->Prut(1).Podlozi3[2], 305);
  // The stream holds only the case number; reading must link the item to the case object of the
  // same store.
  EXPECT_EQ(again->Combination(1)->Polozka(1).ZS, again->LoadCase(1));
  EXPECT_EQ(again->LoadCase(1)->Body(1)->Capacity, 4);
}

TEST(ResultStore, OlderBlocksAreReadToTheCurrentForm) {
  // Version-0 nodes have no auxiliary number (−1); version 1 has it.
  auto v0 = Read(Fixture(0));
  EXPECT_EQ(+v0->Uzel(1).PomocnyUzel, -1);
  EXPECT_EQ(+v0->Uzel(2).PomocnyUzel, -1);
  // The springs lie before the fields that differ by version, and this one belongs to the second
  // node, so it is right only if the first record was read at its proper length.
  EXPECT_DOUBLE_EQ(+v0->Uzel(2).Pero[5], 5.25);
  auto v1 = Read(Fixture(1));
  EXPECT_EQ(+v1->Uzel(1).PomocnyUzel, 9);
  // Version-0 extremes carry seventeen doubles, of which the first is dropped.
  auto old = Read(Fixture(2, true));
  EXPECT_DOUBLE_EQ(old->LoadCase(1)->Extremy(1)[0], 30);
  EXPECT_DOUBLE_EQ(old->LoadCase(1)->Extremy(1)[15], 45);
  // Writing always gives the current form, so old extremes come out as version 1 without the
  // dropped value.
  EXPECT_EQ(Written(*old), Fixture());
}

TEST(ResultStore, ReadStoreHasNoSectionOrMaterialObjects) {
  auto s = HandBuilt();
  // Lives on the stack and only counts: Release never deletes, so the count can still be read when
  // it reaches 0.
  struct Counted : velt::com::IUnknown {
    int refs = 0;
    velt::com::HRESULT QueryInterface(const velt::com::IID&, void**) override { return -1; }
    velt::com::ULONG AddRef() override { return static_cast<velt::com::ULONG>(++refs); }
    velt::com::ULONG Release() override { return static_cast<velt::com::ULONG>(--refs); }
  } section;
  s->SetMemberObjects(1, &section, nullptr);
  EXPECT_EQ(section.refs, 1);
  const auto bytes = Written(*s);
  EXPECT_EQ(bytes, Fixture());  // the interface slots stay 0 in the file
  auto again = Read(bytes);
  EXPECT_EQ(again->MemberSection(1), nullptr);
  // The reference has to be given back here: section is declared after s and is destroyed before
  // it, so the store must not hold it when the test ends.
  s->FreeTopology();
  EXPECT_EQ(section.refs, 0);
}

TEST(ResultStore, DamagedStreamsAreRefused) {
  const std::vector<std::uint8_t> good = Fixture();
  // A node count beyond the bytes, a member naming a missing node, a wrong load-case node count.
  struct Spoil {
    std::size_t at;
    std::int32_t value;
  };
  // Offset of the node count, summed field by field from the start of Fixture: 96. Any change to
  // the header there must be repeated here.
  const std::size_t nodesAt = 4 + 9 + 4 + 4 + 12 + 24 + 2 + 8 + 8 + 8 + 4 + 5 + 4;
  // The second offset skips the node count and version (8), two records of 90 bytes and the member
  // count and version (8). It lands on the member's start node, which becomes 5 in a store of two
  // nodes.
  for (const Spoil& sp : {Spoil{nodesAt, 1000000}, Spoil{nodesAt + 8 + 180 + 8, 5}, Spoil{nodesAt, 3}}) {
    std::vector<std::uint8_t> bad = good;
    std::memcpy(bad.data() + sp.at, &sp.value, 4);
    EXPECT_ANY_THROW(Read(bad)) << sp.at;
  }
  // Lengths 0, 7, 14 and so on stay below the full size, so each prefix lacks at least one byte.
  for (std::size_t n = 0; n < good.size(); n += 7) {
    std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_ANY_THROW(Read(cut));
  }
}

TEST(ResultStore, CombinationItemOfAMissingLoadCaseHasNone) {
  std::vector<std::uint8_t> bytes = Fixture();
  // The item's load-case number follows "TVypKombinace", two versions, kind, flags, state, 0, count.
  const std::string tag = "TVypKombinace";
  const auto it = std::search(bytes.begin(), bytes.end(), tag.begin(), tag.end());
  // The seven int32 values in between make 28 bytes. The length prefix of the name lies before the
  // tag and does not count.
  const std::size_t at = static_cast<std::size_t>(it - bytes.begin()) + tag.size() + 4 * 7;
  const std::int32_t missing = 9;
  std::memcpy(bytes.data() + at, &missing, 4);
  auto s = Read(bytes);
  // Unlike a member naming a missing node, this does not refuse the stream: the number is kept and
  // only the pointer stays null.
  EXPECT_EQ(s->Combination(1)->Polozka(1).CisloZS, 9);
  EXPECT_EQ(s->Combination(1)->Polozka(1).ZS, nullptr);
}

TEST(ResultStore, CheckMemberEndsNamesTheFirstMechanism) {
  auto s = NewStore(4, 3);
  for (int m = 1; m <= 3; ++m) {
    SetNode(*s, m, m, 0, 0);
    // Inner nodes are set twice, with the same coordinates each time.
    SetNode(*s, m + 1, m + 1, 0, 0);
    SetMember(*s, m, m, m + 1);
  }
  s->CheckMemberEnds();
  EXPECT_EQ(s->ChybaKod, 0);
  // Members 3 and 2 are both mechanisms and the higher one is released first, so the expected 2
  // shows that the lowest member number is reported, not the order of the changes.
  s->Prut(3).ZacPodm[3] = s->Prut(3).KonPodm[3] = 0;  // torsion free at both ends
  s->Prut(2).ZacPodm[1] = s->Prut(2).KonPodm[1] = 0;  // shear free at both ends
  s->Prut(1).ZacPodm[5] = s->Prut(1).KonPodm[5] = 0;  // bending moment: a hinged bar, no mechanism
  s->CheckMemberEnds();
  EXPECT_EQ(s->ChybaKod, 401);
  EXPECT_EQ(s->ChybaPrut, 2);
}

TEST(ResultStore, LifecycleGuardsAndStates) {
  auto s = NewStore(2, 1);
  TVypZatStav* z = AddCase(*s);
  ASSERT_TRUE(z->CreateResults());
  EXPECT_EQ(z->Stav, 1);
  // A second call throws instead of replacing the results; CreateItems below behaves the same.
  EXPECT_THROW(z->CreateResults(), EVeltException);
  // Nodes are numbered from 1 and the store has two, so 3 is the first number past the end.
  EXPECT_THROW(z->Deformace(3), EVeltException);
  TVysledky empty;
  EXPECT_THROW(empty.CreateCombinations(), EVeltException);
  ASSERT_TRUE(s->CreateCombinations());
  EXPECT_EQ(s->Stav, 1);
  // A local combination that is never added to the store's list; it only refers to the store.
  TVypKombinace k(s.get(), 7, 0);
  EXPECT_THROW(k.CreateResults(), EVeltException);
  EXPECT_TRUE(k.CreateItems(2));
  EXPECT_THROW(k.CreateItems(2), EVeltException);
  s->FreeResults();
  EXPECT_EQ(s->Stav, 0);
  // The load case outlives FreeResults and only falls back to state 0, so z is still valid,
  // whereas the combinations are gone.
  EXPECT_EQ(z->Stav, 0);
  EXPECT_EQ(s->CombinationCount(), 0);
  EXPECT_FALSE(s->AllSupportsFixed());
}

}  // namespace
