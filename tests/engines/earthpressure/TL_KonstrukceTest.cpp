#include "TL_Konstrukce.h"

#include "WRStream.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// An L-shaped cantilever wall (x, depth): stem from (0, 0) down the back to the heel, base 3 m
// wide, toe 1 m in front of the stem's front face.
std::vector<TXYPt> CantileverOutline() {
  return {{0, 0}, {0, 4}, {1.5, 4}, {1.5, 4.5}, {-1.5, 4.5}, {-1.5, 4}, {-0.5, 4}, {-0.5, 0}};
}

TXYPtList List(const std::vector<TXYPt>& points) { return TXYPtList(points); }

TEST(TLKonstrukce, BackFaceAndExtremesOfAnOutline) {
  const TXYPtList outline = List(CantileverOutline());
  auto face = velt::tl::BackFaceFromOutline(outline);
  ASSERT_EQ(face->GetCount(), 4);
  EXPECT_EQ(face->GetPoint(face->GetLastIndex()).X, 1.5);
  EXPECT_EQ(face->GetPoint(face->GetLastIndex()).Y, 4.5);

  const velt::tl::OutlineExtremes e = velt::tl::GetOutlineExtremes(outline);
  EXPECT_EQ(e.Foot.X, -1.5);
  EXPECT_EQ(e.Foot.Y, 4.5);
  EXPECT_EQ(e.Deepest.X, 1.5);
  EXPECT_EQ(e.Width, 3.0);

  TXYPt foot{9, 9};
  ASSERT_TRUE(velt::tl::FootAfterDeepest(outline, foot));
  EXPECT_EQ(foot.X, -1.5);
  EXPECT_EQ(foot.Y, 4.5);
  EXPECT_FALSE(velt::tl::FootAfterDeepest(List({{0, 0}, {0, 3}}), foot));
  EXPECT_EQ(velt::tl::GetOutlineExtremes(TXYPtList()).FootIndex, -1);
}

TEST(TLKonstrukce, KeepsItsShapeThroughTheStream) {
  TTLKonstrukce k;
  k.SetKind(3);
  k.SetObrys(List(CantileverOutline()));
  EXPECT_DOUBLE_EQ(k.H, 4.5);
  k.SetRub(*velt::tl::BackFaceFromOutline(k.GetObrys()));
  TMemoryStream s;
  WriteObject(s, &k, 0);
  s.SetPosition(0);
  auto read = velt::ReadObjectAs<TTLKonstrukce>(s, 0);
  ASSERT_TRUE(read);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  EXPECT_EQ(read->GetKind(), 3);
  EXPECT_EQ(read->H, 4.5);
  EXPECT_EQ(read->GetObrys().GetCount(), 8);
  EXPECT_EQ(read->GetRub().GetCount(), 4);
  EXPECT_NEAR(read->GetObrys().Area(), 0.5 * 4 + 3 * 0.5, 1e-12);
  read->Reset();
  EXPECT_EQ(read->GetKind(), 0);
  EXPECT_EQ(read->GetObrys().GetCount(), 0);
}

}  // namespace
