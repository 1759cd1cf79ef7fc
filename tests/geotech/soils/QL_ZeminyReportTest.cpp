/*
 * Drives a soil list through its report-item interface: one test flips the print flag and reads it
 * back, the other follows the block title as records are added and changed. The interface is
 * fetched from the list itself, so a call through it shows in the list's own fields. Titles pass
 * through a lookup that answers "T" plus the text number, so an expected string tells which text
 * was asked for.
 */
#include "QL_Zeminy.h"

#include "String_Common.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::string TestReportText(std::int32_t Id) { return "T" + std::to_string(Id); }

velt::report::IReportItem* ReportItemOf(TQLZeminaList& list) {
  // The cast names the base through which IUnknown is reached; the returned pointer may be cast
  // only to the interface whose iid was asked for.
  velt::com::IUnknown* unknown = static_cast<TVeltObject*>(&list);
  void* object = nullptr;
  EXPECT_EQ(unknown->QueryInterface(velt::report::IReportItem::iid(), &object), velt::com::S_OK);
  return static_cast<velt::report::IReportItem*>(object);
}

}  // namespace

TEST(QLZeminaListReport, PrintFlagAndKind) {
  TQLZeminaList list;
  velt::report::IReportItem* item = ReportItemOf(list);
  ASSERT_NE(item, nullptr);
  std::int16_t printed = 0;
  EXPECT_EQ(item->GetPrinted(&printed), velt::com::S_OK);
  EXPECT_EQ(printed, -1);
  EXPECT_EQ(item->SetPrinted(0), velt::com::S_OK);
  EXPECT_FALSE(list.Tisknout);
  EXPECT_EQ(item->GetPrinted(&printed), velt::com::S_OK);
  EXPECT_EQ(printed, 0);
  item->SetPrinted(7);  // any non-zero value selects the block
  EXPECT_TRUE(list.Tisknout);
  std::int32_t kind = 9;
  EXPECT_EQ(item->GetSubCount(&kind), velt::com::S_OK);
  EXPECT_EQ(kind, 0);
}

TEST(QLZeminaListReport, TitleFollowsTheFirstRecord) {
  velt::SetReportTextLookup(TestReportText);
  // With base 300, "T301" is the block's text 1 and "T320" its text 20.
  ZeminyTextBase = 300;
  TQLZeminaList list;
  velt::report::IReportItem* item = ReportItemOf(list);
  std::string title;
  EXPECT_EQ(item->GetTitle(&title), velt::com::S_OK);
  EXPECT_EQ(title, "T301");  // empty list: the soil title

  auto soil = std::make_unique<TQLZemina>();
  list.Add(std::move(soil));
  auto body = std::make_unique<TQLZemina>();
  body->SetTuheTeleso(true);
  list.Add(std::move(body));
  EXPECT_EQ(item->GetTitle(&title), velt::com::S_OK);
  EXPECT_EQ(title, "T301");  // only the first record counts

  list.GetZemina(1)->SetTuheTeleso(true);
  EXPECT_EQ(item->GetTitle(&title), velt::com::S_OK);
  EXPECT_EQ(title, "T320");

  // Without a report language the failing status comes back.
  velt::SetReportTextLookup(nullptr);
  EXPECT_NE(item->GetTitle(&title), velt::com::S_OK);
}
