/*
 * Creates unit quantities through the COM factory and checks what they answer: which interfaces
 * they have, which unit choices they take, and which names and number formats they give back. Make
 * covers the plain quantities, while the composite test calls CreateQuantity itself with composite
 * class ids. The tests share no objects, but the order inside each one matters, because later
 * expectations read the unit that earlier calls left set.
 */
#include "PhysUnits.h"

#include <gtest/gtest.h>

namespace {

using namespace velt;
using namespace velt::units;

com::ComPtr<IFU_Base> Make(Quantity q) {
  com::ComPtr<IFU_Base> made;
  // A fatal ASSERT needs a function returning void, so a failed creation is only recorded here and
  // the pointer still goes back to the test.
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
  // No ComPtr holds the reference behind this raw pointer, so it is released by hand. The cast
  // from void* relies on the returned interface starting with IFU_Base at the same address.
  static_cast<IFU_Base*>(own)->Release();

  // Starts non-null so that the null check below proves the factory cleared the output on failure.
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
  // The -1 cannot pass for a stored choice: reading 2 shows that the refused 7 left the earlier
  // SetUnit(2) in force.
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
  // Both calls must hand out one shared format object, so the 4 decimals set through f1 are read
  // through f2.
  EXPECT_EQ(f1.Get(), f2.Get());
  f1->set_DecPlaces(4);
  std::int32_t dec = 0;
  f2->get_DecPlaces(&dec);
  EXPECT_EQ(dec, 4);

  com::ComPtr<IFU_Base> flow = Make(Quantity::K10);
  // The same 7 that the length refused is valid here: the range of choices belongs to the
  // quantity.
  EXPECT_EQ(flow->SetUnit(7), com::S_OK);

  // The second moment of area of a section, in the powers of the lengths.
  com::ComPtr<IFU_Base> inertia = Make(Quantity::K15);
  ASSERT_TRUE(inertia);
  for (const auto& [choice, unitName] : {std::pair{0, "m4"}, std::pair{1, "cm4"}, std::pair{2, "mm4"}}) {
    EXPECT_EQ(inertia->SetUnit(choice), com::S_OK);
    inertia->GetUnitName(&name);
    EXPECT_EQ(name, unitName);
  }
  EXPECT_EQ(inertia->SetUnit(3), com::E_INVALIDARG);
}

// A thermal expansion of about 1e-5 1/K would be 0.000 in the fixed form: the class starts in the
// exponent form, the others in the fixed one.
TEST(PhysUnits, ThermalExpansionStartsInTheExponentForm) {
  for (const auto& [q, exponent] : {std::pair{Quantity::K7, true}, std::pair{Quantity::L, false},
                                    std::pair{Quantity::K6, false}}) {
    com::ComPtr<format::IFloatFormatAttr> f;
    // The pointer from Make is gone after this statement; f keeps its own reference to the format.
    ASSERT_EQ(Make(q)->GetFormat(f.Put()), com::S_OK);
    format::VARIANT_BOOL always = format::VARIANT_FALSE;
    f->get_ExpAlways(&always);
    EXPECT_EQ(always != format::VARIANT_FALSE, exponent);
  }
}

}  // namespace

namespace {

using namespace velt;
using namespace velt::units;

TEST(PhysUnits, CompositeClassesTakeOneChoicePerComponent) {
  com::ComPtr<IFU_Base> made;
  ASSERT_EQ(CreateQuantity(CompositeClassId(CompositeQuantity::RotStiffnessPerLength), IFU_Base::iid(),
                           made.PutVoid()),
            com::S_OK);
  com::ComPtr<IFU_Composite> q = made.As<IFU_Composite>();
  ASSERT_TRUE(q);
  EXPECT_FALSE(made.As<IFU_Delka>());
  std::int32_t count = 0;
  q->GetComponentCount(&count);
  EXPECT_EQ(count, 4);
  EXPECT_EQ(q->SetComponentUnit(0, 1), com::S_OK);
  EXPECT_EQ(q->SetComponentUnit(2, 1), com::S_OK);
  EXPECT_EQ(q->SetComponentUnit(3, 2), com::S_OK);
  std::string name;
  q->GetUnitName(&name);
  // Component 1 was not set, so its starting choice supplies part of this name.
  EXPECT_EQ(name, "kNm/rad/mm");
  // Bad components and choices keep the unit.
  EXPECT_EQ(q->SetComponentUnit(4, 0), com::E_INVALIDARG);
  EXPECT_EQ(q->SetComponentUnit(1, 3), com::E_INVALIDARG);
  q->GetUnitName(&name);
  EXPECT_EQ(name, "kNm/rad/mm");
  // SetUnit and SetUnit2 are the first two components.
  EXPECT_EQ(q->SetUnit2(1), com::S_OK);
  std::int32_t second = -1;
  q->GetComponentUnit(1, &second);
  EXPECT_EQ(second, 1);

  com::ComPtr<IFU_Base> force;
  ASSERT_EQ(CreateQuantity(CompositeClassId(CompositeQuantity::Force), IFU_Base::iid(), force.PutVoid()), com::S_OK);
  // A missing second component gives E_NOTIMPL here, whereas SetComponentUnit answers a bad index
  // with E_INVALIDARG.
  EXPECT_EQ(force->SetUnit2(0), com::E_NOTIMPL);
  void* own = nullptr;
  ASSERT_EQ(force->QueryInterface(CompositeInterfaceId(CompositeQuantity::Force), &own), com::S_OK);
  static_cast<IFU_Base*>(own)->Release();

  com::ComPtr<IFU_Base> power;
  ASSERT_EQ(CreateQuantity(CompositeClassId(CompositeQuantity::LengthPower), IFU_Base::iid(), power.PutVoid()),
            com::S_OK);
  com::ComPtr<IFU_Composite> section = power.As<IFU_Composite>();
  section->SetComponentUnit(0, 1);
  // The power comes with the call and follows the chosen unit: choice 1 with power 4 gives cm4.
  section->GetUnitNameForPower(4, &name);
  EXPECT_EQ(name, "cm4");
  EXPECT_EQ(section->GetUnitNameForPower(0, &name), com::E_INVALIDARG);
}

}  // namespace
