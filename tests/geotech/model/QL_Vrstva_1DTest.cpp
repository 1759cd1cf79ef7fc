/*
 * Checks the layers of a one-dimensional soil profile: splitting a layer at a depth, finding a
 * layer by depth, the flag bits and the stored form. Layers are numbered from 1 and follow one
 * another downwards, the bottom of one being the top of the next. NewLayer() and Fill3() build the
 * profiles; the stream test compares whole byte sequences.
 */
#include "QL_Vrstva_1D.h"

#include "ByteFixture.h"
#include "QL_Zeminy.h"

#include <gtest/gtest.h>

namespace {

// Middle and thickness are derived from the bounds, so 4 to 6 m gives 5 and 2.
TQLVrstva1D* NewLayer(double top, double bottom) {
  auto* v = new TQLVrstva1D;
  v->Horni = top;
  v->Dolni = bottom;
  v->Stred = (top + bottom) / 2;
  v->Mocnost = bottom - top;
  return v;
}

// Layers 0-4, 4-6, 6-10 m.
void Fill3(TQLVrstva1DList& l) {
  l.Add(NewLayer(0, 4));
  l.Add(NewLayer(4, 6));
  l.Add(NewLayer(6, 10));
}

TEST(QLVrstva1D, SplitInterpolatesTheTopAndBottomPairs) {
  TQLZemina soil;
  TQLVrstva1DList l;
  TQLVrstva1D* v = NewLayer(0, 4);
  v->Zemina = &soil;
  v->Fi = 28;
  SetNesoudrzna(*v, true);
  // Each pair holds the number of a layer's value at its top and at its bottom; 35 and 39 belong
  // together although they are not neighbours.
  const int pairs[6][2] = {{20, 21}, {22, 23}, {24, 25}, {26, 27}, {29, 30}, {35, 39}};
  for (const auto& p : pairs) {
    v->Value(p[0]) = 10;
    v->Value(p[1]) = 30;
  }
  v->Value(28) = 7;  // not a pair: the same in both parts
  l.Add(v);

  ASSERT_TRUE(l.SplitAt(1.0));
  ASSERT_EQ(l.GetCount(), 2);
  const TQLVrstva1D& up = *l.GetVrstva(1);
  const TQLVrstva1D& down = *l.GetVrstva(2);
  EXPECT_EQ(up.Horni, 0);
  EXPECT_EQ(up.Dolni, 1);
  EXPECT_DOUBLE_EQ(up.Mocnost, 1);
  EXPECT_DOUBLE_EQ(up.Stred, 0.5);
  EXPECT_EQ(down.Horni, 1);
  EXPECT_EQ(down.Dolni, 4);
  EXPECT_DOUBLE_EQ(down.Mocnost, 3);
  EXPECT_DOUBLE_EQ(down.Stred, 2.5);
  for (const auto& p : pairs) {
    SCOPED_TRACE(p[0]);
    EXPECT_DOUBLE_EQ(up.Value(p[0]), 10);
    EXPECT_DOUBLE_EQ(up.Value(p[1]), 15);  // 10 + 1/4 * 20
    EXPECT_DOUBLE_EQ(down.Value(p[0]), 15);
    EXPECT_DOUBLE_EQ(down.Value(p[1]), 30);
  }
  for (const TQLVrstva1D* part : {&up, &down}) {
    EXPECT_EQ(part->Value(28), 7);
    EXPECT_EQ(part->Fi, 28);
    // Both parts point to the same soil object, which is not duplicated by the split.
    EXPECT_EQ(part->Zemina, &soil);
    EXPECT_TRUE(GetNesoudrzna(*part));
  }
}

TEST(QLVrstva1D, SplitAtABoundaryOrOutsideChangesNothing) {
  TQLVrstva1DList l;
  Fill3(l);
  // A depth within 5e-7 of a boundary counts as the boundary itself, so no layer of almost no
  // thickness arises.
  for (double z : {0.0, 4.0, 4.0 + 5e-7, 6.0 - 5e-7, 10.0, 12.0, -1.0}) {
    EXPECT_FALSE(l.SplitAt(z)) << z;
    EXPECT_EQ(l.GetCount(), 3);
  }
  EXPECT_TRUE(l.SplitAt(5.0));
  EXPECT_EQ(l.GetCount(), 4);
  EXPECT_EQ(l.GetVrstva(3)->Horni, 5.0);
}

TEST(QLVrstva1D, DepthQueries) {
  TQLVrstva1DList l;
  Fill3(l);
  EXPECT_EQ(l.IndexAtDepth(0.0), 1);
  EXPECT_EQ(l.IndexAtDepth(4.0), 2);   // exactly at a bottom: the next layer
  EXPECT_EQ(l.IndexAtDepth(9.99), 3);
  EXPECT_EQ(l.IndexAtDepth(10.0), 3);  // below every layer: the count
  EXPECT_EQ(l.IndexAtDepth(50.0), 3);
  // The middle of layer 1 is 2 and must lie strictly between the two bounds, the deeper one given
  // first.
  EXPECT_TRUE(l.MidInRange(1, 3.0, 1.0));
  EXPECT_FALSE(l.MidInRange(1, 2.0, 1.0));  // middle on a bound
  EXPECT_FALSE(l.MidInRange(1, 3.0, 2.0));
  EXPECT_THROW(l.GetVrstva(4), Exception);
}

TEST(QLVrstva1D, FlagBits) {
  TQLVrstva1D v;
  SetZnacka6(v, true);
  EXPECT_EQ(v.Flags, 0x40);
  SetHornina(v, true);
  SetNesoudrzna(v, true);
  // 0x49 is 0x40 for Znacka6 plus 0x08 and 0x01 for the other two. Clearing 0x40 after setting
  // 0x02 leaves 0x0B below.
  EXPECT_EQ(v.Flags, 0x49);
  EXPECT_TRUE(GetZnacka6(v) && GetHornina(v) && GetNesoudrzna(v));
  EXPECT_FALSE(GetZadavatEoed(v));
  v.Flags |= 0x02;
  EXPECT_TRUE(GetZadavatEoed(v));
  SetZnacka6(v, false);
  EXPECT_EQ(v.Flags, 0x0B);
  v.SetDefaults();
  EXPECT_EQ(v.Flags, 0);
}

TEST(QLVrstva1D, StreamIsByteExactWithoutSoils) {
  Bytes layer;
  layer.str("TQLVrstva1D").i32(0).i32(0).i32(1).u8(0x41);
  // Value number n is n * 0.5, so a number read back tells its place: 4.0 in GamaSu is the eighth,
  // 4.5 in Hodnoty[0] the ninth.
  for (int n = 1; n <= 40; ++n) layer.f64(n * 0.5);
  Bytes stored;
  stored.str("TQLVrstva1DList").i32(0).i32(0).i32(1).i32(1).append(layer).i32(1);
  // The list ends with a byte set stored as its length, here 4, and then its bytes.
  stored.i32(0).i32(4).hex({1, 2, 3, 4});
  TMemoryStream s;
  Fill(s, stored);
  auto l = velt::ReadObjectAs<TQLVrstva1DList>(s, 0);
  ASSERT_TRUE(l);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  const TQLVrstva1D& v = *l->GetVrstva(1);
  EXPECT_EQ(v.Flags, 0x41);
  EXPECT_EQ(v.Horni, 0.5);
  EXPECT_EQ(v.GamaSu, 4.0);
  EXPECT_EQ(v.Hodnoty[0], 4.5);
  EXPECT_EQ(v.Value(40), 20.0);
  EXPECT_EQ(v.Zemina, nullptr);
  EXPECT_EQ(l->Extra[3], 4);
  TMemoryStream out;
  WriteObject(out, l.get(), 0);
  EXPECT_EQ(Contents(out), stored.data);
  // A set longer than four bytes is refused.
  Bytes bad;
  bad.str("TQLVrstva1DList").i32(0).i32(0).i32(0).i32(0).i32(1).i32(0).i32(5).hex({1, 2, 3, 4, 5});
  TMemoryStream b;
  Fill(b, bad);
  EXPECT_THROW(velt::ReadObjectAs<TQLVrstva1DList>(b, 0), EReadError);
}

}  // namespace
