// The gravity wall's shapes: the defaults, the type changes, the outline of every type with its
// thresholds, the record's stored form against hand-built bytes, and the engine's toe finder on
// the outlines this program builds.
#include "RIvo_Proc.h"

#include "ByteFixture.h"
#include "../../support/DamagedField.h"
#include "ConvertedFileFixture.h"
#include "FClasses.h"
#include "RtlStreams.h"
#include "TL_Konstrukce.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

std::vector<TXYPt> Outline(TTZedTvarZdi& t) {
  TXYPtList list;
  RIvoTvarToOutline(t, list);
  std::vector<TXYPt> out;
  for (std::int32_t i = list.GetBaseIndex(); i <= list.GetLastIndex(); ++i) out.push_back(list.GetPoint(i));
  return out;
}

TTZedTvarZdi Defaults(std::int32_t Typ = 1) {
  TTZedTvarZdi t;
  t.Typ = 1;
  RIvoTvarReset(t);
  if (Typ != 1) RIvoTvarSetType(Typ, t);
  return t;
}

void ExpectPoints(const std::vector<TXYPt>& got, const std::vector<TXYPt>& expected) {
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].X, expected[i].X, 1e-6) << "point " << i;
    EXPECT_NEAR(got[i].Y, expected[i].Y, 1e-6) << "point " << i;
  }
}

TEST(RIvoProc, Type1DefaultsGiveTheTenPointsAndK4) {
  TTZedTvarZdi t = Defaults();
  EXPECT_EQ(t.k1, 0.5);
  EXPECT_EQ(t.s2, 20.0);
  EXPECT_DOUBLE_EQ(t.k4, 0.9);
  // P5: the base y = 2.5 + (x + 0.9)/20 meets the back line x = -(y - 2)/4, i.e. y = 2 - 4x:
  // -4.05 x = 0.545.
  const double x5 = -0.545 / 4.05, y5 = 2 - 4 * x5;
  ExpectPoints(Outline(t), {{0, 0}, {0, 0}, {0, 0}, {0, 2}, {0, 2}, {x5, y5}, {-0.9, 2.5}, {-0.9, 2}, {-0.9, 2},
                            {-0.5, 0}});
  EXPECT_NEAR(x5, -0.134568, 1e-6);
  EXPECT_NEAR(y5, 2.538272, 1e-6);
  EXPECT_DOUBLE_EQ(t.k4, 0.9);
}

TEST(RIvoProc, FrontBatterThresholdDiffersForType9) {
  for (std::int32_t typ = 1; typ <= 9; ++typ) {
    TTZedTvarZdi t = Defaults(typ);
    t.s1 = 0.0005;
    const std::vector<TXYPt> p = Outline(t);
    // P1 is the last point, P2 the one before it.
    if (typ == 9) {
      // The back face: P7 at b = k2/s1 = 4000 behind the crown.
      EXPECT_NEAR(p[3].X, 2.0 / 0.0005, 1e-6);
      EXPECT_NEAR(t.k4, 0.5 + 4000, 1e-6);
    } else {
      EXPECT_NEAR(p[9].X, p[8].X, 1e-12) << "type " << typ;
    }
  }
}

TEST(RIvoProc, TypeChangesBringInFreshValues) {
  TTZedTvarZdi t = Defaults(7);
  EXPECT_EQ(t.k5, 0.45);
  t.k5 = 0.8;
  t.k6 = 1.2;
  RIvoTvarSetType(1, t);
  EXPECT_EQ(t.k5, 0.0);
  EXPECT_EQ(t.k6, 0.0);
  EXPECT_EQ(t.k7, 0.0);
  RIvoTvarSetType(7, t);
  EXPECT_EQ((std::vector<double>{t.k5, t.k6, t.k7, t.k8, t.k9}), (std::vector<double>{0.45, 0.3, 0.3, 0.3, 0.1}));
  EXPECT_EQ(t.s3, 0.0);
  // Types 4 and 8 never change k4.
  for (std::int32_t typ : {4, 8}) {
    TTZedTvarZdi u = Defaults(typ);
    u.k4 = 7.5;
    Outline(u);
    EXPECT_EQ(u.k4, 7.5);
  }
  EXPECT_THROW(RIvoTvarSetType(10, t), Exception);
  t.Typ = 0;
  EXPECT_THROW(Outline(t), Exception);
}

TEST(RIvoProc, OutlinesOfTheOtherTypes) {
  // Type 3: toe 0.45, heel 0.4, vertical back of the footing, base falling 1/20 from P4.
  TTZedTvarZdi t = Defaults(3);
  ExpectPoints(Outline(t), {{0, 0}, {0, 0}, {0, 0}, {0, 2}, {0.4, 2}, {0.4, 2.5 + 1.75 / 20}, {-1.35, 2.5},
                            {-1.35, 2}, {-0.9, 2}, {-0.5, 0}});
  // Type 4: back face vertical to k8 = 0.3, then battered by s3 = 4 down to the base.
  TTZedTvarZdi u = Defaults(4);
  const std::vector<TXYPt> p = Outline(u);
  EXPECT_NEAR(p[4].Y, 0.3, 1e-12);
  // base y = 2.5 + (x + 0.9)/20 meets y = 0.3 - 4x.
  const double x5 = (0.3 - 2.5 - 0.045) / (4 + 0.05);
  EXPECT_NEAR(p[5].X, x5, 1e-9);
  EXPECT_NEAR(p[5].Y, 0.3 - 4 * x5, 1e-9);
  // A horizontal base and a vertical back that never meet it the other way raise an error and
  // keep the outline.
  TTZedTvarZdi w = Defaults(3);
  w.s2 = 0;
  w.k3 = 0;  // P4 on the footing's top: the base still meets the vertical back
  EXPECT_NO_THROW(Outline(w));
}

TEST(RIvoProc, AShapeThatMakesNoWallIsRefusedNamingItsDimension) {
  for (std::int32_t type = 1; type <= kRIvoTypeCount; ++type) EXPECT_EQ(RIvoTvarCheck(Defaults(type)), "") << type;
  struct Case {
    std::int32_t type;
    double TTZedTvarZdi::*field;
    double value;
    const char* message;
  };
  const std::vector<Case> cases = {
      // The back of the footing going 20 m forward per metre of depth meets the base 5.45 m in
      // front of the wall's back, through the front face.
      {1, &TTZedTvarZdi::s3, 0.05, "Zadaný tvar konstrukce nelze sestrojit, její obrys se neuzavírá nebo protíná sám sebe. Upravte rozměr s3."},
      // So deep that the base and the back of the footing no longer meet in any point.
      {1, &TTZedTvarZdi::k2, 1e90, "Zadaný tvar konstrukce nelze sestrojit, její obrys se neuzavírá nebo protíná sám sebe. Upravte rozměr k2."},
      // The toe's front edge behind the heel's end of a type 3 wall is no footing.
      {3, &TTZedTvarZdi::k5, -5.0, "Zadaný tvar konstrukce nelze sestrojit, její obrys se neuzavírá nebo protíná sám sebe. Upravte rozměr k5."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    TTZedTvarZdi t = Defaults(c.type);
    t.*c.field = c.value;
    EXPECT_EQ(RIvoTvarCheck(t), c.message);
  }
  // Type 4 with s1 = 0 and s3 = 0 makes a wall; s3 changed from 0 back to its default 4 makes
  // none. The refusal names s3, the dimension the user changed, though s1 differs from its
  // default too: putting s3 back to the 0 it had mends the shape.
  {
    TTZedTvarZdi t = Defaults(4);
    ASSERT_EQ(t.s3, 4.0);
    t.s1 = 0;
    t.s3 = 0;
    ASSERT_EQ(RIvoTvarCheck(t), "");
    t.s3 = 4;
    ASSERT_NE(RIvoTvarCheck(t), "");
    EXPECT_EQ(RIvoTvarCheck(t, "s3", 0.0),
              "Zadaný tvar konstrukce nelze sestrojit, její obrys se neuzavírá nebo protíná sám sebe. Upravte rozměr s3.");
  }
  // The outline of a shape that cannot be built stays as it was.
  TTZedTvarZdi t = Defaults();
  TXYPtList outline;
  RIvoTvarToOutline(t, outline);
  const std::vector<TXYPt> before = Outline(t);
  t.k2 = 1e90;
  EXPECT_FALSE(RIvoTvarTryOutline(t, outline));
  std::vector<TXYPt> after;
  for (std::int32_t i = outline.GetBaseIndex(); i <= outline.GetLastIndex(); ++i) after.push_back(outline.GetPoint(i));
  ExpectPoints(after, before);
  EXPECT_NEAR(t.k4, 0.9, 1e-12);
}

TEST(RIvoProc, StoredFormAgainstHandBuiltBytes) {
  TTZedTvarZdi t = Defaults(2);
  TMemoryStream out;
  RIvoTvarStore(out, t);
  Bytes expected;
  expected.i16(0);
  for (double v : {t.k1, t.k2, t.k3, t.k4, t.k5, t.k6, t.k7, t.k8, t.k9, t.s1, t.s2, t.s3}) expected.f64(v);
  expected.i32(2);
  EXPECT_EQ(Contents(out), expected.data);
  EXPECT_EQ(expected.data.size(), 102u);

  // Any version is read; the record is zeroed first; a type outside 1..9 is a read error.
  Bytes other;
  other.i16(7);
  for (int i = 1; i <= 12; ++i) other.f64(i * 0.25);
  other.i32(9);
  TMemoryStream in;
  Fill(in, other);
  TTZedTvarZdi r = Defaults();
  RIvoTvarLoad(in, r);
  EXPECT_EQ(r.k1, 0.25);
  EXPECT_EQ(r.s3, 3.0);
  EXPECT_EQ(r.Typ, 9);
  Bytes bad = other;
  bad.data.resize(bad.data.size() - 4);
  bad.i32(10);
  Fill(in, bad);
  EXPECT_THROW(RIvoTvarLoad(in, r), EReadError);
  EXPECT_EQ(r.Typ, 9);
}

TEST(RIvoProc, OldStreamFormReadsTenByteReals) {
  Bytes old;
  old.i16(0);
  for (int i = 1; i <= 12; ++i) convtest::ext(old, i * 0.125);
  old.i32(4);
  TMemoryStream in;
  Fill(in, old);
  TTZedTvarZdi r = Defaults();
  RealsAreDoubles = false;
  RIvoTvarLoad(in, r);
  RealsAreDoubles = true;
  EXPECT_EQ(r.k1, 0.125);
  EXPECT_EQ(r.s3, 1.5);
  EXPECT_EQ(r.Typ, 4);
  EXPECT_EQ(in.GetPosition(), in.GetSize());
}

TEST(RIvoProc, ToeOfTheGravityOutlines) {
  TTLKonstrukce k;
  TTZedTvarZdi t = Defaults();
  RIvoTvarToOutline(t, k.GetObrys());
  k.SetKind(0);
  double a = 0, h = 0;
  TXYPt j, b;
  EXPECT_FALSE(k.FindToe(a, j, b, h));
  EXPECT_EQ(a, 0.0);

  t = Defaults(2);
  RIvoTvarToOutline(t, k.GetObrys());
  k.SetKind(0);
  ASSERT_TRUE(k.FindToe(a, j, b, h));
  EXPECT_NEAR(a, 0.45, 1e-12);
  EXPECT_NEAR(j.X, -0.9, 1e-12);
  EXPECT_NEAR(j.Y, 2.0, 1e-12);
  // The base under J: y = 2.5 + 0.45/20.
  EXPECT_NEAR(b.Y, 2.5225, 1e-9);
  EXPECT_NEAR(h, 0.5225, 1e-9);
}


// The shape's dimensions and batters as the shape frame's fields take them: a dimension from 5 cm
// (or 0 where the type does not use it), a batter from 0, both within 1000; a record holding
// another is refused where it is read.
TEST(RIvoProc, AShapeValueItsFieldWouldRefuseIsAReadError) {
  const auto reads = [](TTZedTvarZdi t) {
    TMemoryStream s;
    RIvoTvarStore(s, t);
    s.SetPosition(0);
    TTZedTvarZdi back;
    try {
      RIvoTvarLoad(s, back);
    } catch (const EReadError& e) {
      EXPECT_TRUE(velt::test::IsReadRefusal(e.what())) << e.what();
      return false;
    }
    return true;
  };
  const double nan = std::nan(""), inf = HUGE_VAL;
  const std::vector<velt::test::TFieldValues<TTZedTvarZdi>> rows = {
      {"k1", &TTZedTvarZdi::k1, {0.05, 1000}, {nan, inf, -0.5, 0.04, 2000}},
      {"k2", &TTZedTvarZdi::k2, {0, 0.05, 1000}, {nan, -inf, 1000.5}},
      {"k9", &TTZedTvarZdi::k9, {0, 1000}, {nan, inf, -0.1, 0.04}},
      {"s1", &TTZedTvarZdi::s1, {0, 1000}, {nan, inf, -0.01, 2000}},
      {"s2", &TTZedTvarZdi::s2, {0, 1000}, {nan, inf, 2000}},
      {"s3", &TTZedTvarZdi::s3, {0, 1000}, {nan, -inf, 2000}},
  };
  velt::test::ExpectOnlyTakenValuesRead(rows, [] { return Defaults(); }, reads);
}

}  // namespace
