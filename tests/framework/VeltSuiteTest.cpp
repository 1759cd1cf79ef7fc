/*
 * Checks that the launcher list yields 22 different names and that a module library's name is the
 * launcher's between "lib" and "mod.so".
 */
#include "VeltSuite.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(VeltSuite, TwentyTwoDistinctLaunchers) {
  // The set keeps a repeated name once, so the size counts different names.
  std::set<std::string_view> names(velt::kLaunchers.begin(), velt::kLaunchers.end());
  EXPECT_EQ(names.size(), 22u);
}

TEST(VeltSuite, ModuleLibrarySitsBesideLauncher) {
  EXPECT_EQ(velt::ModuleLibraryName("Ilvar"), "libIlvarmod.so");
  EXPECT_EQ(velt::ModuleLibraryName("Pelvar"), "libPelvarmod.so");
}
