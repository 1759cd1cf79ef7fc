// The sheeting design's wall data, given pressure diagram and analysis variants: their defaults
// and their stored forms against bytes built by hand from the layouts, older versions included.
#include "Zar1_Posouzeni.h"

#include "ByteFixture.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// The two levels every object starts with: its class name and the base level's version 0.
Bytes Head(const std::string& ClassName) { return std::move(Bytes().str(ClassName).i32(0)); }

// A point row of (x, y) points, each 24 bytes: x, y, the first-among-equals flag, marks, padding.
Bytes Row(const std::vector<std::pair<double, double>>& Points) {
  Bytes b = Head("TQLRadaBodu");
  const auto n = static_cast<std::int32_t>(Points.size());
  b.i32(0).i32(n).i32(n).i32(24).i32(1);
  for (auto [x, y] : Points) b.f64(x).f64(y).u8(1).u8(0).hex({0, 0, 0, 0, 0, 0});
  return std::move(b.i32(0).i32(0).i32(1).u8(0));
}

std::unique_ptr<TVeltObject> Read(const Bytes& bytes) {
  TMemoryStream in;
  Fill(in, bytes);
  std::unique_ptr<TVeltObject> object = ReadObject(in, 0);
  EXPECT_EQ(in.GetPosition(), in.GetSize());
  return object;
}

template <class T>
std::unique_ptr<T> ReadAs(const Bytes& bytes) {
  std::unique_ptr<TVeltObject> object = Read(bytes);
  auto* typed = dynamic_cast<T*>(object.get());
  EXPECT_NE(typed, nullptr);
  object.release();
  return std::unique_ptr<T>(typed);
}

std::vector<std::uint8_t> Written(const TVeltObject& object) {
  TMemoryStream out;
  WriteObject(out, &object, 0);
  return Contents(out);
}

TEST(Zar1Geometrie, DefaultsAndVersionZeroLayout) {
  TZar1Geometrie g;
  EXPECT_TRUE(g.Tisknout);
  EXPECT_FALSE(g.Kotvena);
  EXPECT_EQ(g.HloubkaJamy, 6.0);
  EXPECT_EQ(g.Gama, 20.0);
  EXPECT_EQ(g.Fi, 30.0);
  EXPECT_EQ(g.DeltaA, 0.0);
  EXPECT_EQ(g.HloubkaNulovehoBodu, 0.0);

  // Two Booleans, then the thirteen reals in the order of the record.
  Bytes b = Head("TZar1Geometrie");
  b.i32(0).u8(0).u8(1);
  for (double v : {4.5, 19.0, 32.0, 10.0, 15.0, 0.0, 0.8, 2.9, 2.4, 0.28, 3.2, 0.17, 0.26}) b.f64(v);
  auto read = ReadAs<TZar1Geometrie>(b);
  ASSERT_TRUE(read);
  EXPECT_FALSE(read->Tisknout);
  EXPECT_TRUE(read->Kotvena);
  EXPECT_EQ(read->HloubkaJamy, 4.5);
  EXPECT_EQ(read->Gama, 19.0);
  EXPECT_EQ(read->Fi, 32.0);
  EXPECT_EQ(read->DeltaA, 10.0);
  EXPECT_EQ(read->DeltaP, 15.0);
  EXPECT_EQ(read->HloubkaNulovehoBodu, 0.8);
  EXPECT_EQ(read->RozdilK, 2.9);
  EXPECT_EQ(read->RozdilKRed, 2.4);
  EXPECT_EQ(read->Ka, 0.28);
  EXPECT_EQ(read->Kp, 3.2);
  EXPECT_EQ(read->DeltaARad, 0.17);
  EXPECT_EQ(read->DeltaPRad, 0.26);
  EXPECT_EQ(Written(*read), b.data);
  read->Reset();
  EXPECT_TRUE(read->Tisknout);
  EXPECT_EQ(read->HloubkaJamy, 6.0);
  EXPECT_EQ(read->Kp, 0.0);
}

// Whether the stored object reads back; false where its reader refuses it with the read error.
bool ReadsBack(const Bytes& bytes) {
  TMemoryStream in;
  Fill(in, bytes);
  try {
    return ReadObject(in, 0) != nullptr;
  } catch (const EReadError&) {
    return false;
  }
}

// A wall or a given pressure holding a value its entry refuses is refused on reading: it would
// open, and then stop each analysis with a range error. The soil below the bottom is the anchored
// wall's entry; an unanchored wall keeps what it holds there as long as it is a number.
TEST(Zar1Geometrie, AValueItsEntryRefusesIsAReadError) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    bool Kotvena;
    std::size_t Index;  // into the reals: depth, unit weight, friction, wall friction active and passive
    double Value;
    bool Read;
  } cases[] = {
      {false, 0, nan, false},  {false, 0, 0.0, false}, {true, 0, 1000.01, false}, {false, 0, 1000, true},
      {true, 1, nan, false},   {true, 1, 0.5, false},  {false, 1, 0.5, true},     {false, 1, nan, false},
      {true, 2, 80.01, false}, {true, 2, 80, true},    {false, 2, 85, true},      {false, 2, nan, false},
      {true, 3, -0.01, false}, {true, 4, 60.01, false}, {false, 4, nan, false},   {true, 4, 60, true},
      // What the zero point derived (u, the differences of K, Ka, Kp, the wall frictions in
      // radians): any finite number, as the computation gives, and nothing else.
      {true, 6, nan, false},   {false, 7, 1e300, false}, {true, 9, -nan, false},  {true, 10, 1e16, false},
      {true, 12, nan, false},  {true, 6, 0.0, true},     {false, 8, -2.4, true},
  };
  for (const auto& c : cases) {
    std::vector<double> reals = {4.5, 19.0, 32.0, 10.0, 15.0, 0.0, 0.8, 2.9, 2.4, 0.28, 3.2, 0.17, 0.26};
    reals[c.Index] = c.Value;
    Bytes b = Head("TZar1Geometrie");
    b.i32(0).u8(1).u8(c.Kotvena ? 1 : 0);
    for (double v : reals) b.f64(v);
    EXPECT_EQ(ReadsBack(b), c.Read) << (c.Kotvena ? "anchored" : "unanchored") << ", real " << c.Index << " = "
                                    << c.Value;
  }
  for (const auto& [ta, read] : {std::pair{nan, false}, std::pair{-1.0, false}, std::pair{0.0, true}}) {
    Bytes b = Head("TZar1ZadanyTlak");
    b.i32(0).u8(1).u8(1).f64(ta).append(Row({{0.0, 10.0}, {3.0, 40.0}}));
    EXPECT_EQ(ReadsBack(b), read) << "Ta = " << ta;
  }
}

TEST(Zar1ZadanyTlak, ResetLeavesTheDiagramEmptyAndTheLayoutHoldsTheRow) {
  TZar1ZadanyTlak p;
  EXPECT_TRUE(p.Tisknout);
  EXPECT_FALSE(p.Zadany);
  EXPECT_EQ(p.Ta, 100.0);
  EXPECT_EQ(p.GetBody().GetCount(), 0);
  EXPECT_EQ(p.GetBody().GetBaseIndex(), 1);

  Bytes b = Head("TZar1ZadanyTlak");
  b.i32(0).u8(1).u8(1).f64(85.0).append(Row({{0.0, 10.0}, {3.0, 40.0}, {5.5, 60.0}}));
  auto read = ReadAs<TZar1ZadanyTlak>(b);
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->Zadany);
  EXPECT_EQ(read->Ta, 85.0);
  ASSERT_EQ(read->GetBody().GetCount(), 3);
  EXPECT_EQ(read->GetBody().GetPoint(2).X, 3.0);
  EXPECT_EQ(read->GetBody().GetPoint(3).Y, 60.0);
  EXPECT_EQ(Written(*read), b.data);

  // A stream without a row (nil) reads as an empty diagram.
  Bytes nil = Head("TZar1ZadanyTlak");
  nil.i32(0).u8(0).u8(0).f64(100.0).str("NIL");
  auto empty = ReadAs<TZar1ZadanyTlak>(nil);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->GetBody().GetCount(), 0);
  read->Reset();
  EXPECT_FALSE(read->Zadany);
  EXPECT_EQ(read->GetBody().GetCount(), 0);
}

// A variant of the given version: settings, results, the five rows and what the version adds.
Bytes Variant(std::int32_t Version, bool Spocteno, bool Chyba, double Gradient) {
  Bytes b = Head("TZar1Posouzeni");
  b.i32(Version).u8(0).u8(0x31).i32(5).f64(0.7).u8(0).f64(0.3);
  for (double v : {2.1, 2.4, 0.0, 210.0, 95.0}) b.f64(v);
  b.append(Row({{0.0, 0.0}, {8.0, -120.0}}));  // moment
  b.append(Row({{0.0, 0.0}, {8.0, 35.0}}));    // shear
  for (int i = 0; i < 3; ++i) b.append(Row({}));
  if (Version >= 1) b.u8(Spocteno).u8(Chyba);
  if (Version >= 2) b.f64(Gradient);
  return b;
}

TEST(Zar1Posouzeni, DefaultsAndTheBits) {
  TZar1Posouzeni v;
  EXPECT_EQ(v.Volby, 8);
  EXPECT_TRUE(v.GetMinimDimenzTlak());
  EXPECT_EQ(v.Kresba, 12);
  EXPECT_TRUE(v.GetKreslitVyznamne());
  EXPECT_TRUE(v.GetSrafovat());
  EXPECT_FALSE(v.GetKreslitVse());
  EXPECT_EQ(v.VelikostPopisu, 4);
  EXPECT_EQ(v.SoucinitelRedukce, 1.0);
  EXPECT_TRUE(v.VetknutaPata);
  EXPECT_FALSE(v.Spocteno);
  v.SetPrubehySilne(true);
  v.SetKreslitVyznamne(false);
  EXPECT_EQ(v.Kresba, 0x28);
}

TEST(Zar1Posouzeni, ReadsVersionsZeroToTwo) {
  struct Case {
    std::int32_t version;
    bool spocteno, chyba;
    double gradient;
  };
  for (const Case& c : {Case{0, false, false, 0.0}, Case{1, true, true, 0.0}, Case{2, true, false, 0.42}}) {
    SCOPED_TRACE(c.version);
    // The older versions stop early: what they lack reads as false and 0 whatever follows.
    auto v = ReadAs<TZar1Posouzeni>(Variant(c.version, true, c.version < 2, 0.42));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Volby, 0);
    EXPECT_EQ(v->Kresba, 0x31);
    EXPECT_EQ(v->VelikostPopisu, 5);
    EXPECT_EQ(v->SoucinitelRedukce, 0.7);
    EXPECT_FALSE(v->VetknutaPata);
    EXPECT_EQ(v->PridavnaHloubka, 0.3);
    EXPECT_EQ(v->HloubkaVetknuti, 2.1);
    EXPECT_EQ(v->DelkaVetknuti, 2.4);
    EXPECT_EQ(v->Mmax, 210.0);
    EXPECT_EQ(v->Qmax, 95.0);
    EXPECT_EQ(v->GetPrubehM().GetPoint(2).Y, -120.0);
    EXPECT_EQ(v->GetPrubehQ().GetPoint(2).Y, 35.0);
    EXPECT_EQ(v->GetZatizeni().GetCount(), 0);
    EXPECT_EQ(v->Spocteno, c.spocteno);
    EXPECT_EQ(v->Chyba, c.chyba);
    EXPECT_EQ(v->Gradient, c.gradient);
    if (c.version == 2) {
      EXPECT_EQ(Written(*v), Variant(2, true, false, 0.42).data);
    }
  }
  // A version beyond the program's is refused as data of a newer program.
  EXPECT_ANY_THROW(Read(Variant(3, false, false, 0.0)));
}

TEST(Zar1Posouzeni, CopyKeepsSettingsResultsAndOwner) {
  TZar1PosouzeniList list;
  auto* v = new TZar1Posouzeni(&list);
  list.Add(v);
  v->SoucinitelRedukce = 0.5;
  v->VetknutaPata = false;
  v->HloubkaVetknuti = 1.7;
  v->Spocteno = true;
  const TBodRady p = MakeBodRady(true, 2.0, -40.0);
  v->GetPrubehM().Add(&p);
  std::unique_ptr<TVeltObject> copy = v->Clone(0);
  auto* c = dynamic_cast<TZar1Posouzeni*>(copy.get());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Owner, &list);
  EXPECT_EQ(c->SoucinitelRedukce, 0.5);
  EXPECT_FALSE(c->VetknutaPata);
  EXPECT_EQ(c->HloubkaVetknuti, 1.7);
  EXPECT_TRUE(c->Spocteno);
  ASSERT_EQ(c->GetPrubehM().GetCount(), 1);
  EXPECT_EQ(c->GetPrubehM().GetPoint(1).Y, -40.0);
  EXPECT_EQ(Written(*c), Written(*v));
}

// A list of the given version holding one variant of version 2.
Bytes List(std::int32_t Version, bool Tisknout) {
  Bytes b = Head("TZar1PosouzeniList");
  b.i32(0).i32(1).i32(1).append(Variant(2, true, false, 0.0)).i32(1);
  b.i32(Version).i32(3);
  if (Version >= 1) b.u8(Tisknout);
  return b;
}

TEST(Zar1PosouzeniList, VersionZeroPrintsAndVersionOneKeepsItsFlag) {
  auto old = ReadAs<TZar1PosouzeniList>(List(0, false));
  ASSERT_TRUE(old);
  EXPECT_TRUE(old->Tisknout);
  EXPECT_EQ(old->Aktualni, 3);
  ASSERT_EQ(old->GetCount(), 1);
  EXPECT_EQ(old->GetPosouzeni(1)->Owner, old.get());
  EXPECT_EQ(Written(*old), List(1, true).data);

  auto current = ReadAs<TZar1PosouzeniList>(List(1, false));
  ASSERT_TRUE(current);
  EXPECT_FALSE(current->Tisknout);
  EXPECT_EQ(Written(*current), List(1, false).data);
  current->Clear();
  EXPECT_EQ(current->GetCount(), 0);
  EXPECT_EQ(current->Aktualni, 0);
}

}  // namespace
