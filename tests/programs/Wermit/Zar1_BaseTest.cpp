#include "Zar1_Base.h"
#include <gtest/gtest.h>
TEST(Zar1Base, Placeholder) { SUCCEED(); }
