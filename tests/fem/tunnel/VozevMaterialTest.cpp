// The two-dimensional materials: the four values the materials frame shows, read through the
// material object's interfaces, and the stored form with its class id.

#include "MaterialCatalogue.h"
#include "Vozev_Material2D.h"

#include "../model/ModelTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(VozevMaterial2D, ValuesComeFromTheMaterialsInterfaces) {
  TVozevMaterial2D empty;
  EXPECT_EQ(empty.MaterialName(), "");
  EXPECT_EQ(empty.MaterialRbd(), 0);
  velt::materials::OwnMaterialValues values;
  values.name = "Beton tunelu";
  values.compressive = 17.0;
  values.tensile = 1.2;
  values.modulus = 30000;
  values.shear = 12500;  // ν 0.2: the finite elements take both elastic constants
  TVozevMaterial2D m;
  m.Material = velt::materials::CreateOwnMaterial(values);
  EXPECT_EQ(m.MaterialName(), "Beton tunelu");
  EXPECT_EQ(m.MaterialRbd(), 17.0);
  EXPECT_EQ(m.MaterialRbtd(), 1.2);
  EXPECT_EQ(m.MaterialEb(), 30000);

  // Stored and read back through its own class id.
  TMemoryStream s;
  WriteObject(s, &m, 0);
  s.SetPosition(0);
  auto read = velt::ReadObjectAs<TVozevMaterial2D>(s, 0);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->MaterialName(), "Beton tunelu");
  EXPECT_EQ(read->MaterialRbtd(), 1.2);
}

TEST(VozevMaterial2D, TheNullIdIsAnEmptyEntryAndAnUnknownClassIdAReadError) {
  modeltest::Bytes none;
  none.Object("TVozevMaterial2D").I32(0).Set1(0).Raw(std::string(16, '\0').data(), 16);
  TMemoryStream a;
  modeltest::Fill(a, none);
  auto read = velt::ReadObjectAs<TVozevMaterial2D>(a, 0);
  ASSERT_TRUE(read);
  EXPECT_FALSE(read->Material);

  modeltest::Bytes foreign;
  const std::string id = "\x11\x22\x33\x44\x55\x66\x77\x88\x99\xAA\xBB\xCC\xDD\xEE\xFF\x01";
  foreign.Object("TVozevMaterial2D").I32(0).Set1(0).Raw(id.data(), 16).I32(3).I32(1);
  TMemoryStream b;
  modeltest::Fill(b, foreign);
  EXPECT_ANY_THROW(velt::ReadObjectAs<TVozevMaterial2D>(b, 0));
}

}  // namespace
