// The binary contract of the sorting component: every method in its slot, and the check item.

#include "Sorter2D.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace velt::sorter2d {
namespace {

// The vtable slot of a virtual member function (Itanium ABI: the pointer holds 1 + the byte
// offset of its vtable entry).
template <class C, class F>
int SlotOf(F C::*member) {
  struct {
    std::uintptr_t ptr, adj;
  } rep;
  // The copy below is only valid if a member pointer is exactly these two words, so a platform
  // that lays it out differently stops at compile time.
  static_assert(sizeof member == sizeof rep);
  std::memcpy(&rep, &member, sizeof rep);
  // With 8-byte pointers, a method in slot 6 lies at byte offset 48, so ptr holds 49 and (49 - 1)
  // / 8 gives 6. This holds for virtual methods only: for a non-virtual one ptr is the function's
  // address.
  return static_cast<int>((rep.ptr - 1) / sizeof(void*));
}

// Callers built separately reach a COM method by its slot number, so inserting, removing or
// reordering virtual methods breaks them even though this code still compiles. The lowest slot
// expected here is 3, because the three IUnknown methods take 0 to 2.
TEST(Sorter2DInterfaces, MethodsStandInTheirSlots) {
  struct Case {
    int actual, expected;
    const char* what;
  };
  // A listed method also guards the ones declared before it: one more method ahead of
  // get_StartAngle would move it from 10 to 11.
  const Case cases[] = {
      {SlotOf(&I2DBaseUzel::put_ParentRegion), 6, "node put ParentRegion"},
      {SlotOf(&I2DBaseUzel::get_ListA_Count), 7, "node ListA_Count"},
      {SlotOf(&I2DBaseLinie::get_StartAngle), 10, "StartAngle"},
      {SlotOf(&I2DBaseLinie::put_LineTag), 12, "put LineTag"},
      {SlotOf(&I2DBaseLinie::get_Points_Count), 13, "line Points_Count"},
      {SlotOf(&I2DBaseLinie::get_Region1), 16, "Region1"},
      {SlotOf(&I2DBaseLinie::put_Region2), 19, "put Region2"},
      {SlotOf(&I2DBaseOblast::get_Points_Y), 9, "region Points_Y"},
      {SlotOf(&I2DBaseData::get_Regions_Data), 8, "Regions_Data"},
      {SlotOf(&I2DBaseData::put_Sorted), 10, "put Sorted"},
      {SlotOf(&I2DBaseData::get_Epsilon), 11, "Epsilon"},
      {SlotOf(&I2DCorrectorData::MergeNodes), 3, "MergeNodes"},
      {SlotOf(&I2DCorrectorData::MergeRegions), 5, "MergeRegions"},
      {SlotOf(&I2DCorrectorData::NodeAt), 6, "NodeAt"},
      {SlotOf(&I2DCorrectorData::SplitLine), 7, "SplitLine"},
      {SlotOf(&I2DCorrectorData::SplitRegion), 8, "SplitRegion"},
      {SlotOf(&I2DCorrectorData::PointInRegion), 9, "PointInRegion"},
      {SlotOf(&I2DCorrectorData::SortData), 10, "SortData"},
      {SlotOf(&IVelt2DSorter2::put_Data), 6, "sorter put Data"},
      {SlotOf(&IVelt2DSorter2::Sort), 9, "Sort"},
      {SlotOf(&IVelt2DCorrector2::put_Data), 5, "corrector put Data"},
      {SlotOf(&IVelt2DCorrector2::Correct), 6, "Correct"},
      {SlotOf(&I2DSortContext::BeginSort), 8, "context BeginSort"},
      {SlotOf(&I2DCheckItem::put_Kind), 4, "put Kind"},
      {SlotOf(&I2DCheckItem::put_Index1), 6, "put first index"},
      {SlotOf(&I2DCheckItem::put_Index2), 8, "put second index"},
      {SlotOf(&I2DItemIdent::get_Ident), 3, "Ident"},
      {SlotOf(&I2DSortProgress::ProgressTo), 5, "sort ProgressTo"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(Sorter2DCheckItem, KeepsWhatTheCheckSets) {
  com::ComPtr<I2DCheckItem> Item = T2DCheckItem::Create();
  // No expected value is -5, so a getter that writes nothing is noticed.
  std::int32_t Kind = -5, First = -5, Second = -5;
  Item->get_Index2(&Second);
  EXPECT_EQ(Second, -1);  // a warning about one item leaves the second unset
  // Three different values, so that setters or getters sharing or swapping a field would fail the
  // checks below.
  Item->put_Kind(2);
  Item->put_Index1(4);
  Item->put_Index2(9);
  Item->get_Kind(&Kind);
  Item->get_Index1(&First);
  Item->get_Index2(&Second);
  EXPECT_EQ(Kind, 2);
  EXPECT_EQ(First, 4);
  EXPECT_EQ(Second, 9);
  EXPECT_EQ(Item->get_Kind(nullptr), com::E_POINTER);
  // An error list keeps the item with its entry, and hands it back.
  com::ComPtr<errorlist::IVeltErrorList> List(errorlist::ErrorList::Create().Get());
  std::int32_t Entry = -1;
  List->Add(2, u"", &Entry);
  // The assertions from here on stop the test at the first failure, since the later steps use the
  // pointers obtained here.
  ASSERT_EQ(List->put_Item(Entry, Item.Get()), com::S_OK);
  com::ComPtr<com::IUnknown> Back;
  ASSERT_EQ(List->get_Item(Entry, Back.Put()), com::S_OK);
  // The list returns a plain IUnknown, so the item's own interface has to be asked for again.
  com::ComPtr<I2DCheckItem> Again = Back.As<I2DCheckItem>();
  ASSERT_TRUE(Again);
  Again->get_Index1(&First);
  EXPECT_EQ(First, 4);
}

// Neither component is given data through put_Data before it is run.
TEST(Sorter2DComponents, WithoutDataTheyRefuseToRun) {
  std::int32_t Result = 0;
  EXPECT_EQ(TVelt2DSorter::Create()->Sort(nullptr, 0, &Result), com::E_UNEXPECTED);
  EXPECT_EQ(Result, 3);
  // Cleared so that the 3 left by Sort cannot satisfy the check on Correct.
  Result = 0;
  EXPECT_EQ(TVelt2DCorrector::Create()->Correct(nullptr, nullptr, 1, &Result), com::E_UNEXPECTED);
  EXPECT_EQ(Result, 3);
}

}  // namespace
}  // namespace velt::sorter2d
