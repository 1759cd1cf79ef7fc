/*
 * Dirties the load prototypes, gives the window a fresh model and checks that the prototypes are
 * back at their defaults.
 */
#include "DS_Admin.h"
#include "PlateWindowFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace velt;
using namespace velt::plate;

class PlateWindowLoads : public velt::plate::test::TPlateWindowTest {};

TEST_F(PlateWindowLoads, ANewModelStartsTheLoadDialogsFromTheirDefaults) {
  // Each value set here differs from the default expected below, so stale prototypes cannot pass.
  ZatPrototypy().LineForce.Kind = 0;
  ZatPrototypy().LineForce.Direction = 2;
  ZatPrototypy().LineForce.Values[0] = -8;
  ZatPrototypy().NodeForce.Values[0] = -3;
  auto model = std::make_unique<TDSData>();
  model->AfterConstruction();
  Window->SetModel(std::move(model));
  // Merely zeroing the prototype would fail here.
  EXPECT_EQ(ZatPrototypy().LineForce.Kind, 1);  // "Rovnoměrné na celou"
  EXPECT_EQ(ZatPrototypy().LineForce.Direction, 0);
  EXPECT_EQ(ZatPrototypy().LineForce.Values[0], 0);
  EXPECT_EQ(ZatPrototypy().NodeForce.Values[0], 0);
}

}  // namespace
