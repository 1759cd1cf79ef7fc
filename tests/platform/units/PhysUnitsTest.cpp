#include "PhysUnits.h"

#include <gtest/gtest.h>

namespace {

using namespace velt;
using namespace velt::units;

com::ComPtr<IFU_Base> Make(Quantity q) {
  com::ComPtr<IFU_Base> made;
  EXPECT_EQ(CreateQuantity(QuantityClassId(q), IFU_Base::iid(), made.PutVoid()), com::S_OK);
  return made;
}

TEST(PhysUnits, ClassesAnswerTheirOwnInterface) {
  com::ComPtr<IFU_Base> length = Make(Quantity::L);
  ASSERT_TRUE(length);
  EXPECT_TRUE(length.As<IFU_Delka>());
  com::ComPtr<IFU_Base> ratio = Make(Quantity::K1);
  ASSERT_TRUE(ratio);
  EXPECT_FALSE(ratio.As<IFU_Delka>());
  void* own = nullptr;
  EXPECT_EQ(ratio->QueryInterface(QuantityInterfaceId(Quantity::K1), &own), com::S_OK);
  ASSERT_NE(own, nullptr);
  static_cast<IFU_Base*>(own)->Release();

  void* none = reinterpret_cast<void*>(1);
  EXPECT_EQ(CreateQuantity(com::MakeGuid("{00000000-0000-0000-0000-000000000001}"), IFU_Base::iid(), &none),
            com::REGDB_E_CLASSNOTREG);
  EXPECT_EQ(none, nullptr);
}

TEST(PhysUnits, UnitChoicesFormatAndName) {
  com::ComPtr<IFU_Base> length = Make(Quantity::L);
  std::string name;
  EXPECT_EQ(length->SetUnit(2), com::S_OK);
  length->GetUnitName(&name);
  EXPECT_EQ(name, "mm");
  EXPECT_EQ(length->SetUnit(7), com::E_INVALIDARG);
  std::int32_t unit = -1;
  length->GetUnit(&unit);
  EXPECT_EQ(unit, 2);
  EXPECT_EQ(length->SetUnit2(0), com::E_NOTIMPL);

  com::ComPtr<IFU_Base> weight = Make(Quantity::K5);
  EXPECT_EQ(weight->SetUnit2(1), com::S_OK);
  std::int32_t unit2 = -1;
  weight->GetUnit2(&unit2);
  EXPECT_EQ(unit2, 1);

  com::ComPtr<format::IFloatFormatAttr> f1, f2;
  ASSERT_EQ(length->GetFormat(f1.Put()), com::S_OK);
  ASSERT_EQ(length->GetFormat(f2.Put()), com::S_OK);
  EXPECT_EQ(f1.Get(), f2.Get());
  f1->set_DecPlaces(4);
  std::int32_t dec = 0;
  f2->get_DecPlaces(&dec);
  EXPECT_EQ(dec, 4);

  com::ComPtr<IFU_Base> flow = Make(Quantity::K10);
  EXPECT_EQ(flow->SetUnit(7), com::S_OK);
}

}  // namespace
