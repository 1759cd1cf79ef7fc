#include "VeltErrorList.h"

#include <gtest/gtest.h>

using namespace velt;
using namespace velt::errorlist;

TEST(ErrorList, ReadsMessagesInOrderThroughTheInterface) {
  auto list = ErrorList::Create();
  list->Add(3, u"Uzel 12 leží mimo oblast");
  list->Add(0, u"Hotovo");
  com::ComPtr<IVeltErrorList> intf = list.As<IVeltErrorList>();
  ASSERT_TRUE(intf);

  std::int32_t count = -1, kind = -1;
  std::u16string text;
  ASSERT_EQ(intf->get_Count(&count), com::S_OK);
  EXPECT_EQ(count, 2);
  ASSERT_EQ(intf->get_Kind(0, &kind), com::S_OK);
  EXPECT_EQ(kind, 3);
  ASSERT_EQ(intf->get_Text(0, &text), com::S_OK);
  EXPECT_EQ(text, u"Uzel 12 leží mimo oblast");
  ASSERT_EQ(intf->get_Text(1, &text), com::S_OK);
  EXPECT_EQ(text, u"Hotovo");
}

TEST(ErrorList, IndexOutsideTheListIsRefused) {
  auto list = ErrorList::Create();
  list->Add(1, u"a");
  std::int32_t kind = 7;
  std::u16string text = u"keep";
  EXPECT_EQ(list->get_Kind(1, &kind), com::E_INVALIDARG);
  EXPECT_EQ(list->get_Kind(-1, &kind), com::E_INVALIDARG);
  EXPECT_EQ(list->get_Text(5, &text), com::E_INVALIDARG);
  EXPECT_EQ(kind, 7);
  EXPECT_EQ(text, u"keep");
  EXPECT_EQ(list->get_Count(nullptr), com::E_POINTER);
}
