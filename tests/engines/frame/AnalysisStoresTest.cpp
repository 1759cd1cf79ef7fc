// Streams of the second-order, stability and dynamic result stores.
#include "FrameModel.h"
#include "QSVyOdvozene.h"
#include "WRStream.h"

#include <gtest/gtest.h>

using namespace frametest;

namespace {

// The bytes are copied out because the stream and its buffer end with this call. Pointers don't
// convert to uint8_t, so the braces pick the vector's range constructor, not a two-element list.
std::vector<std::uint8_t> Written(const TVysledky& s) {
  TMemoryStream m;
  WriteObject(m, &s, 0);
  const auto* p = static_cast<const std::uint8_t*>(m.Memory());
  return {p, p + m.GetSize()};
}

// Writing leaves the position at the end, so it goes back to 0 before the object is read.
template <class T>
std::unique_ptr<T> Read(const std::vector<std::uint8_t>& bytes) {
  // Both registrations run on every call, so repeating them has to be harmless.
  RegisterFrameResultClasses();
  RegisterFrameAnalysisClasses();
  TMemoryStream m;
  m.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  m.SetPosition(0);
  return velt::ReadObjectAs<T>(m, 0);
}

// The load case is added before the combination item that points to it. The records hold 1, 0 and
// 2 entries, so an empty one sits between filled ones. Tvary and the stability combinations stay
// unset.
std::unique_ptr<TVyslDyn> HandBuilt() {
  auto s = std::make_unique<TVyslDyn>();
  s->CreateTopology(2, 1, 0);
  s->CreateLoadCases();
  SetNode(*s, 1, 0, 0, 0);
  SetNode(*s, 2, 3, 0, 0);
  FixNode(*s, 1);
  SetMember(*s, 1, 1, 2);
  AddCase(*s, 0, 1.35);
  s->ModusDR = 8;
  s->KombinaceDR = std::make_unique<TVypKombinaceList>();
  auto k = std::make_unique<TVypKombinace>(s.get(), 2, 1);
  k->CreateItems(1);
  k->Polozka(1) = {1, s->LoadCase(1), 1.5};
  s->KombinaceDR->AddCombination(std::move(k));
  s->Chyba = 3;
  s->IdentChyby = -7;
  s->PocetKB = 2;
  s->StatusDR = 1;
  s->ModusLS = 16;
  s->ErrKomb = 4;
  s->PocetIteraci = 12;
  s->DosazenaPresnost = 1.25e-7;
  s->StatusLS = 2;
  s->Slova = {16, 1, 2, 3, 4};
  s->Cisla5 = {5, 6, 7, 8, 9};
  s->Zaznamy = {{{1, 2, 3, 4}}, {}, {{5, 6, 7, 8}, {9, 10, 11, 12}}};
  s->Posledni = 77;
  return s;
}

// Equal bytes after a second write cover fields not checked one by one, but would miss a field
// that both directions skip, hence the direct checks. The combination must point to the load case
// of the store read back, and the shape's Owner, not set here, to that store.
TEST(AnalysisStores, DynamicStoreRoundTripsEveryLevel) {
  auto s = HandBuilt();
  auto shape = std::make_unique<TVypVlastniTvar>();
  shape->Tvar = {TSix{1, 2, 3, 4, 5, 6}, TSix{}};
  shape->VlastniCislo = 42.5;
  shape->Cislo = 1;
  s->Tvary.push_back(std::move(shape));
  const auto bytes = Written(*s);
  auto r = Read<TVyslDyn>(bytes);
  ASSERT_TRUE(r);
  EXPECT_EQ(Written(*r), bytes);
  EXPECT_EQ(r->SecondOrderModus(), 8);
  EXPECT_EQ(r->StabilityModus(), 16);
  ASSERT_EQ(r->SecondOrderCombinations()->GetCount(), 1);
  EXPECT_EQ(r->SecondOrderCombinations()->Get(1)->Polozka(1).ZS, r->LoadCase(1));
  EXPECT_EQ(r->StabilityCombinations(), nullptr);
  EXPECT_EQ(r->IdentChyby, -7);
  EXPECT_DOUBLE_EQ(r->DosazenaPresnost, 1.25e-7);
  ASSERT_EQ(r->Tvary.size(), 1u);
  EXPECT_EQ(r->Tvary[0]->Owner, r.get());
  EXPECT_DOUBLE_EQ(r->Tvary[0]->Tvar[0][5], 6.0);
  ASSERT_EQ(r->Zaznamy.size(), 3u);
  EXPECT_TRUE(r->Zaznamy[1].empty());
  EXPECT_DOUBLE_EQ(r->Zaznamy[2][1][3], 12.0);
  EXPECT_EQ(r->Posledni, 77);
}

// With no shapes written, Zaznamy must still be read from the right place: its first record's
// third number is 3.
TEST(AnalysisStores, EmptyShapeCollectionKeepsTheRecordArrays) {
  auto s = HandBuilt();
  auto r = Read<TVyslDyn>(Written(*s));
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->Tvary.empty());
  EXPECT_DOUBLE_EQ(r->Zaznamy[0][0][2], 3.0);
  // A cut stream is refused, not read past its end.
  auto bytes = Written(*s);
  // The start stays intact, so the failure comes from the missing tail.
  bytes.resize(bytes.size() - 9);
  EXPECT_ANY_THROW(Read<TVyslDyn>(bytes));
}

}  // namespace
