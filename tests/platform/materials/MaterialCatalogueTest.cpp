#include "MaterialCatalogue.h"

#include "ComObject.h"

#include <gtest/gtest.h>

namespace {

using namespace velt;
using namespace velt::materials;

TEST(MaterialCatalogue, CreatesKnownItemsWithTheirStandardCode) {
  com::ComPtr<IMaterialEditor> editor = GetMaterialEditor();
  ASSERT_TRUE(editor);
  EXPECT_EQ(GetMaterialEditor().Get(), editor.Get());  // one per process

  com::ComPtr<com::IUnknown> material;
  ASSERT_EQ(editor->CreateMaterial(kKindConcrete, 324, material.Put()), com::S_OK);
  com::ComPtr<IMaterialBase> base = material.As<IMaterialBase>();
  ASSERT_TRUE(base);
  std::int32_t kind = 0, code = 0, number = 0;
  EXPECT_EQ(base->GetKind(&kind), com::S_OK);
  EXPECT_EQ(base->GetNormaCode(&code), com::S_OK);
  EXPECT_EQ(base->GetNumber(&number), com::S_OK);
  EXPECT_EQ(kind, kKindConcrete);
  EXPECT_EQ(code, 5);
  EXPECT_EQ(number, 324);
  EXPECT_EQ(base->GetKind(nullptr), com::E_POINTER);

  // An unknown item, or a known number under another kind, leaves the out reference empty.
  EXPECT_EQ(editor->CreateMaterial(kKindSteel, 324, material.Put()), com::E_INVALIDARG);
  EXPECT_FALSE(material);
  EXPECT_EQ(editor->CreateMaterial(kKindConcrete, 1, material.Put()), com::E_INVALIDARG);
  EXPECT_FALSE(material);
}

struct Quantity : com::ComObject<Quantity, com::IUnknown> {};

TEST(MaterialCatalogue, KeepsTheQuantitiesHandedToIt) {
  com::ComPtr<IMaterialUnits> units = GetMaterialEditor().As<IMaterialUnits>();
  ASSERT_TRUE(units);
  com::ComPtr<com::IUnknown> modulus(new Quantity), thermal(new Quantity), weight(new Quantity);
  EXPECT_EQ(units->SetModulusUnits(modulus.Get()), com::S_OK);
  EXPECT_EQ(units->SetThermalUnits(thermal.Get()), com::S_OK);
  EXPECT_EQ(units->SetWeightUnits(weight.Get()), com::S_OK);
  EXPECT_EQ(GetCatalogueUnits(0).Get(), modulus.Get());
  EXPECT_EQ(GetCatalogueUnits(1).Get(), thermal.Get());
  EXPECT_EQ(GetCatalogueUnits(2).Get(), weight.Get());
  EXPECT_FALSE(GetCatalogueUnits(3));
  units->SetModulusUnits(nullptr);
  EXPECT_FALSE(GetCatalogueUnits(0));
}

}  // namespace
