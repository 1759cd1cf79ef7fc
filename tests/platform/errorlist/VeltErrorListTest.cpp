#include "VeltErrorList.h"

#include "ComStreams.h"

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

TEST(ErrorList, SeverityItemsAndClearing) {
  auto list = ErrorList::Create();
  std::int32_t highest = -1, index = -1;
  list->get_MaxSeverity(&highest);
  EXPECT_EQ(highest, 0);
  list->Add(2, u"varování", &index);
  EXPECT_EQ(index, 0);
  list->Add(3, u"chyba", &index);
  list->Add(1, u"poznámka", &index);
  EXPECT_EQ(index, 2);
  list->get_MaxSeverity(&highest);
  EXPECT_EQ(highest, 3);
  auto item = ErrorList::Create();
  EXPECT_EQ(list->put_Item(1, item.As<IVeltErrorList>().Get()), com::S_OK);
  EXPECT_EQ(list->put_Item(3, nullptr), com::E_INVALIDARG);
  com::ComPtr<com::IUnknown> got;
  list->get_Item(1, got.Put());
  EXPECT_NE(got.Get(), nullptr);
  list->Clear();
  std::int32_t count = -1;
  list->get_Count(&count);
  EXPECT_EQ(count, 0);
}

TEST(ErrorList, StoresItselfAndRefusesADamagedCount) {
  auto list = ErrorList::Create();
  list->Add(3, u"Čára 4 se kříží", nullptr);
  list->Add(2, u"", nullptr);
  auto stream = com::CreateMemoryStream();
  ASSERT_EQ(list->Save(stream.Get(), true), com::S_OK);
  std::vector<std::uint8_t> bytes = com::MemoryStreamBytes(stream.Get());
  // count, then kind, length and UTF-16 text of each message
  ASSERT_EQ(bytes.size(), 4u + 8u + 2u * 15u + 8u);

  auto back = ErrorList::Create();
  ASSERT_EQ(back->Load(com::CreateMemoryStream(bytes).Get()), com::S_OK);
  std::u16string text;
  back->get_Text(0, &text);
  EXPECT_EQ(text, u"Čára 4 se kříží");
  std::int32_t kind = 0;
  back->get_Kind(1, &kind);
  EXPECT_EQ(kind, 2);

  bytes[0] = 0xFF;  // a count of millions in a few dozen bytes
  EXPECT_EQ(back->Load(com::CreateMemoryStream(bytes).Get()), com::STG_E_READFAULT);
  std::int32_t count = -1;
  back->get_Count(&count);
  EXPECT_EQ(count, 0);
}
