// The cantilever wall's shapes: the defaults and their outline, the type changes, the stem forms,
// the record's stored form against hand-built bytes, and the engine's toe finder on the outline.
#include "DUvu_Proc.h"

#include "ByteFixture.h"
#include "../../support/DamagedField.h"
#include "FClasses.h"
#include "RtlStreams.h"
#include "TL_Konstrukce.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

std::vector<TXYPt> Outline(TUZedTvarZdi& t) {
  TXYPtList list;
  DUvuTvarToOutline(t, list);
  std::vector<TXYPt> out;
  for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i) out.push_back(list.GetPoint(i));
  return out;
}

TUZedTvarZdi Defaults() {
  TUZedTvarZdi t;
  t.Typ = 1;
  DUvuTvarReset(t);
  return t;
}

void ExpectPoints(const std::vector<TXYPt>& got, const std::vector<TXYPt>& expected) {
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].X, expected[i].X, 1e-9) << "point " << i + 1;
    EXPECT_NEAR(got[i].Y, expected[i].Y, 1e-9) << "point " << i + 1;
  }
}

TEST(DUvuProc, DefaultsGiveTheFourteenPoints) {
  TUZedTvarZdi t = Defaults();
  EXPECT_EQ(t.Drik, 0.6);
  EXPECT_DOUBLE_EQ(t.s1, 12.5);
  ExpectPoints(Outline(t), {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 5}, {3, 5}, {3, 5.8}, {2.5, 5.8},
                            {2.5, 5.6}, {-2.1, 5.6}, {-2.1, 5}, {-0.6, 5}, {-0.2, 0}});
  EXPECT_DOUBLE_EQ(t.Drik, 0.6);
  t.s1 = 0;
  const std::vector<TXYPt> p = Outline(t);
  EXPECT_EQ(p[12].X, -0.2);
  EXPECT_EQ(t.Drik, 0.2);
}

TEST(DUvuProc, StemFormsAndSparePoints) {
  // Type 3: the whole stem leans; its crest lies h/s2 further towards the soil than its foot.
  TUZedTvarZdi t = Defaults();
  DUvuTvarSetType(3, t);
  t.s2 = 10;
  std::vector<TXYPt> p = Outline(t);
  EXPECT_NEAR(p[5].X, -0.5, 1e-12);           // the back face at the base: B = -h/s2
  EXPECT_NEAR(p[12].X, -0.5 - 0.6, 1e-12);    // the front face at the base: B - k
  EXPECT_EQ(p[13].X, -0.6);                   // the crest's front corner
  t.s2 = 0;
  p = Outline(t);
  EXPECT_EQ(p[12].X, -0.6);
  // Types 2 and 4 put their spare points at the crest, 6, 8 and 10 at the heel's end.
  for (std::int32_t typ : {2, 4}) {
    TUZedTvarZdi u = Defaults();
    DUvuTvarSetType(typ, u);
    p = Outline(u);
    EXPECT_EQ(p[5].X, 0.0);
    EXPECT_EQ(p[6].Y, 0.0);
  }
  for (std::int32_t typ : {6, 8, 10}) {
    TUZedTvarZdi u = Defaults();
    DUvuTvarSetType(typ, u);
    p = Outline(u);
    EXPECT_EQ(p[7].X, p[9].X) << typ;
    EXPECT_EQ(p[7].Y, 5.6) << typ;
    EXPECT_EQ(p[8].Y, 5.6) << typ;
  }
}

TEST(DUvuProc, TypeChanges) {
  TUZedTvarZdi t = Defaults();
  DUvuTvarSetType(5, t);
  EXPECT_DOUBLE_EQ(t.x1, 0.9);
  EXPECT_EQ(t.x2, 0.5);
  EXPECT_EQ((std::vector<double>{t.h1, t.h2, t.v3}), (std::vector<double>{1.0, 0.3, 0.8}));
  const std::vector<TXYPt> p = Outline(t);
  ExpectPoints({p[1], p[2], p[3], p[4]}, {{0, 1.0}, {0.8, 1.0}, {0.8, 1.3}, {0, 1.3}});
  DUvuTvarSetType(4, t);
  EXPECT_EQ(t.k, 0.6);
  EXPECT_EQ(t.Drik, 0.6);
  EXPECT_THROW(DUvuTvarSetType(11, t), Exception);
  t.Typ = 0;
  EXPECT_THROW(Outline(t), Exception);
  EXPECT_THROW(DUvuTvarReset(t), Exception);
}

TEST(DUvuProc, AShapeThatCrossesItselfIsRefusedNamingItsDimension) {
  for (std::int32_t type = 1; type <= kDUvuTypeCount; ++type) {
    TUZedTvarZdi t = Defaults();
    DUvuTvarSetType(type, t);
    EXPECT_EQ(DUvuTvarCheck(t), "") << type;
  }
  struct Case {
    std::int32_t type;
    double TUZedTvarZdi::*field;
    double value;
    const char* message;
  };
  const std::vector<Case> cases = {
      // A step 6 m deep under a 5 m stem: the back face runs through the base.
      {9, &TUZedTvarZdi::h1, 6.0, "Zadaný tvar konstrukce nelze sestrojit, její obrys se neuzavírá nebo protíná sám sebe. Upravte rozměr h1."},
      // A toe of -4 m puts the front edge of the base behind the heel's end.
      {2, &TUZedTvarZdi::v1, -4.0, "Zadaný tvar konstrukce nelze sestrojit, její obrys se neuzavírá nebo protíná sám sebe. Upravte rozměr v1."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    TUZedTvarZdi t = Defaults();
    DUvuTvarSetType(c.type, t);
    t.*c.field = c.value;
    EXPECT_EQ(DUvuTvarCheck(t), c.message);
  }
  // The heel's top raised 2 m (xx), a sound wall, then a key 10 m deep (x2): putting either back
  // mends the shape. The refusal names the one the user changed last, else the first of them.
  TUZedTvarZdi t = Defaults();
  t.xx = 2.0;
  ASSERT_EQ(DUvuTvarCheck(t), "");
  t.x2 = 10.0;
  const std::string refusal = "Zadaný tvar konstrukce nelze sestrojit, její obrys se neuzavírá nebo protíná sám sebe. Upravte rozměr ";
  EXPECT_EQ(DUvuTvarCheck(t, "x2"), refusal + "x2.");
  EXPECT_EQ(DUvuTvarCheck(t, "xx"), refusal + "xx.");
  EXPECT_EQ(DUvuTvarCheck(t), refusal + "xx.");
  // A last change that alone cannot mend the shape leaves the choice to the others.
  EXPECT_EQ(DUvuTvarCheck(t, "h"), refusal + "xx.");
}

// A base slab too thin for its reinforcement and the stem's moment is refused naming xx, whatever
// the type; the thinnest one that holds them is taken.
TEST(DUvuProc, ABaseTooThinToCarryTheStemIsRefusedNamingIt) {
  for (std::int32_t type = 1; type <= kDUvuTypeCount; ++type) {
    TUZedTvarZdi t = Defaults();
    DUvuTvarSetType(type, t);
    t.xx = 0.05;
    t.x1 = 0.35;  // the key still reaches below the base
    EXPECT_EQ(DUvuTvarCheck(t),
              "Základová deska tloušťky xx = 0.05 m je tenčí než 0.15 m a nenese ohyb dříku ani výztuž s krytím. "
              "Upravte rozměr xx.")
        << type;
    t.xx = 0.15;
    EXPECT_EQ(DUvuTvarCheck(t), "") << type;
  }
}

TEST(DUvuProc, StoredFormAgainstHandBuiltBytes) {
  TUZedTvarZdi t = Defaults();
  DUvuTvarSetType(9, t);
  TMemoryStream out;
  DUvuTvarStore(out, t);
  Bytes expected;
  expected.i16(0);
  for (double v : {t.k, t.s1, t.s2, t.h, t.h1, t.h2, t.v1, t.v2, t.v3, t.x1, t.x2, t.xx, t.Drik}) expected.f64(v);
  expected.i32(9);
  EXPECT_EQ(Contents(out), expected.data);
  EXPECT_EQ(expected.data.size(), 110u);

  Bytes other;
  other.i16(3);
  for (int i = 1; i <= 13; ++i) other.f64(i * 0.5);
  other.i32(10);
  TMemoryStream in;
  Fill(in, other);
  TUZedTvarZdi r = Defaults();
  DUvuTvarLoad(in, r);
  EXPECT_EQ(r.k, 0.5);
  EXPECT_EQ(r.Drik, 6.5);
  EXPECT_EQ(r.Typ, 10);
  other.data.resize(other.data.size() - 4);
  other.i32(11);
  Fill(in, other);
  EXPECT_THROW(DUvuTvarLoad(in, r), EReadError);
  EXPECT_EQ(r.Typ, 10);
}

TEST(DUvuProc, ToeOfTheDefaultOutline) {
  TTLKonstrukce k;
  TUZedTvarZdi t = Defaults();
  DUvuTvarToOutline(t, k.GetObrys());
  k.SetKind(0);
  double a = 0, h = 0;
  TXYPt j, b;
  ASSERT_TRUE(k.FindToe(a, j, b, h));
  EXPECT_NEAR(a, 1.5, 1e-12);
  EXPECT_NEAR(j.X, -0.6, 1e-12);
  EXPECT_NEAR(j.Y, 5.0, 1e-12);
  EXPECT_NEAR(b.X, -0.6, 1e-12);
  EXPECT_NEAR(b.Y, 5.6, 1e-12);
  EXPECT_NEAR(h, 0.6, 1e-12);
  t.v1 = 0;
  DUvuTvarToOutline(t, k.GetObrys());
  EXPECT_FALSE(k.FindToe(a, j, b, h));
  EXPECT_EQ(a, 0.0);
  EXPECT_EQ(h, 0.0);
}


// The shape's dimensions and batters as the shape frame's fields take them: a dimension from 5 cm
// (or 0 where the type does not use it), the base slab, which every type has, from 15 cm, a batter
// from 0, all within 1000; a record holding another is refused where it is read.
TEST(DUvuProc, AShapeValueItsFieldWouldRefuseIsAReadError) {
  const auto reads = [](TUZedTvarZdi t) {
    TMemoryStream s;
    DUvuTvarStore(s, t);
    s.SetPosition(0);
    TUZedTvarZdi back;
    try {
      DUvuTvarLoad(s, back);
    } catch (const EReadError& e) {
      EXPECT_STREQ(e.what(), "Chyba při čtení souboru!");
      return false;
    }
    return true;
  };
  const double nan = std::nan(""), inf = HUGE_VAL;
  const std::vector<velt::test::TFieldValues<TUZedTvarZdi>> rows = {
      {"k", &TUZedTvarZdi::k, {0.05, 1000}, {nan, inf, -0.5, 0.04, 2000}},
      {"v1", &TUZedTvarZdi::v1, {0, 0.05, 1000}, {nan, inf, 2000}},
      {"x1", &TUZedTvarZdi::x1, {0.05, 1000}, {nan, inf, 2000}},
      {"x2", &TUZedTvarZdi::x2, {0.05, 1000}, {nan, -inf, 2000}},
      {"xx", &TUZedTvarZdi::xx, {0.15, 1000}, {nan, inf, 0, 0.05, 0.149, 1000.01}},
      {"Dřík", &TUZedTvarZdi::Drik, {0, 1000}, {nan, inf, 0.01}},
      {"s1", &TUZedTvarZdi::s1, {0, 1000}, {nan, inf, -0.01, 2000}},
  };
  velt::test::ExpectOnlyTakenValuesRead(rows, Defaults, reads);
}

}  // namespace
