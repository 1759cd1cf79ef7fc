// The tunnel program module's list lays out the report-text units that the tunnel model
// registers, the two-dimensional materials among them, so its report-text step can index them.

#include "OutTextLayout.h"
#include "Vozev_Material2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

TEST(KavrinUnits, TheTunnelListIndexesEveryTunnelUnit) {
  using namespace velt::outtexts;
  const auto layout = LayOut(ReadUnitList(std::string(VELT_SOURCE_DIR) + "/resources/outtexts/Kavrinmod.txt"));
  const std::vector<std::string> tunnel = {kVozevMaterial2DTextUnit, "OBI_VOZEV_MONITORY_PAS", "OBI_VOZEV_OSTENI_PAS",
                                           "OBI_VOZEV_OBLASTI_PAS", "OBI_VOZEV_EXCAVATION_PAS", "OBI_VOZEV_BASE_PAS"};
  velt::TResIndexTable index;
  ASSERT_NO_THROW(index = IndexOf(layout, tunnel));
  ASSERT_EQ(index.size(), tunnel.size());
  EXPECT_TRUE(std::any_of(index.begin(), index.end(),
                          [](const velt::TResIndexEntry& e) { return e.name == "OBI_VOZEV_MATERIALY2D_PAS"; }));
}

}  // namespace
