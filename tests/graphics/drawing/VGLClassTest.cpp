// Record wrappers: one change event per setter, per whole-record setter and per assignment, none
// for an empty update bracket, and the grid's sub-objects kept apart from its own event.

#include "VGLClass.h"

#include <gtest/gtest.h>

namespace velt {
namespace {

TEST(RecordClass, ChangeEventsAreCountedPerChangeOrBracket) {
  TXYPtClass p, q;
  int changes = 0;
  p.OnChange = [&](TRecordClass&) { ++changes; };
  p.SetX(1);
  p.SetY(2);
  EXPECT_EQ(changes, 2);
  p.SetXYPt(TXYPt{3, 4});
  EXPECT_EQ(changes, 3);
  q.SetXYPt(TXYPt{5, 6});
  p.Assign(q);
  EXPECT_EQ(changes, 4);
  EXPECT_EQ(p.X(), 5);
  p.BeginUpdate();
  p.EndUpdate();
  EXPECT_EQ(changes, 4);
  p.BeginUpdate();
  p.SetX(1);
  p.SetY(1);
  p.EndUpdate();
  EXPECT_EQ(changes, 5);
}

TEST(RecordClass, AssignAcrossClasses) {
  TXYPtClass p;
  TPointClass q;
  EXPECT_THROW(p.Assign(q), EConvertError);
  TXYRectClass r;
  r.SetXYRect(TXYRect{1, 2, 3, 4});
  EXPECT_NO_THROW(r.Assign(q));  // a rectangle ignores other classes
  EXPECT_EQ(r.XYRect().X2, 3);
}

TEST(RecordClass, GridSubObjectsDoNotFireTheGridsEvent) {
  TGridClass g;
  int changes = 0;
  g.OnChange = [&](TRecordClass&) { ++changes; };
  g.Origin().SetX(5);
  EXPECT_EQ(changes, 0);
  g.SetInflate(true);
  EXPECT_EQ(changes, 1);
  TGridClass h;
  h.Frequency().SetXYPt(TXYPt{2, 3});
  h.MinDistance().SetUnitsValue(UnitsValue(unCM, 1));
  g.Assign(h);
  EXPECT_EQ(changes, 2);
  const TGridRec rec = g.GetGridRec();
  EXPECT_EQ(rec.Frequency.Y, 3);
  EXPECT_EQ(rec.MinDistance, UnitsValue(unCM, 1));
  EXPECT_FALSE(rec.Inflate);
  EXPECT_FALSE(TUnitsSizeClass().UnitsStored());
  EXPECT_TRUE(g.MinDistance().UnitsStored());
}

}  // namespace
}  // namespace velt
