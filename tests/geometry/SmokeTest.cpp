#include <gtest/gtest.h>
#include "HXGeom2D.h"
TEST(Smoke, Builds) { EXPECT_EQ(velt::PtSideOfLine({0,0},{1,0},{0,1}), 1); }
