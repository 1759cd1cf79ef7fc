#include "Brenzo_RozhraniEx.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

using modeltest::Bytes;

namespace {

// An extended interface of two points: the point row (record vector of 24-byte points from index
// 1, kind, flags), the interface's level (version 2 and its three stored integers), its own.
Bytes Interface(std::int32_t Rezerva) {
  Bytes b;
  b.Object("TBrenzoRozhraniEx").I32(0).I32(2).I32(4).I32(24).I32(1);
  b.F64(0).F64(-1).U8(1).U8(0).Raw("\0\0\0\0\0\0", 6);
  b.F64(10).F64(-2).U8(0).U8(0).Raw("\0\0\0\0\0\0", 6);
  b.I32(0).I32(0).Set1(0);
  b.I32(2).I32(-1).I32(-1).I32(1);
  return b.I32(0).I32(Rezerva);
}

TEST(RozhraniExStream, InterfaceAndListRoundTripByteForByte) {
  Bytes list;
  list.Object("TBrenzoRozhraniExList").I32(0).I32(1).I32(4).Append(Interface(6)).I32(0);
  list.I32(0).F64(0).F64(10);
  list.I32(0).I32(0).U8(1);
  list.I32(0).I32(4).U8(0);
  std::vector<std::uint8_t> written;
  auto read = modeltest::ReadBack<TBrenzoRozhraniExList>(list, &written);
  ASSERT_TRUE(read);
  EXPECT_EQ(written, list.Data());
  EXPECT_EQ(read->Rezerva, 4);
  EXPECT_FALSE(read->Tisk);
  ASSERT_EQ(read->GetCount(), 1);
  const TBrenzoRozhraniEx* row = read->GetItem(0);
  EXPECT_EQ(row->Rezerva, 6);
  EXPECT_DOUBLE_EQ(row->GetPoint(2).Y, -2);
  // The segment lists are not stored: empty until the document rebuilds them.
  EXPECT_EQ(row->SegmentCount(), 0);
  EXPECT_THROW(row->Segment(0), std::out_of_range);

  std::int16_t printed = 1;
  read->GetPrinted(&printed);
  EXPECT_EQ(printed, 0);
  read->SetPrinted(2);
  EXPECT_TRUE(read->Tisk);
  read->Tisk = false;
  read->Clear();
  EXPECT_TRUE(read->Tisk);
  EXPECT_EQ(read->Rezerva, 0);

  Bytes newer;
  newer.Object("TBrenzoRozhraniEx").I32(0).I32(0).I32(0).I32(24).I32(1).I32(0).I32(0).Set1(0);
  newer.I32(2).I32(-1).I32(-1).I32(1).I32(1);
  TMemoryStream in;
  modeltest::Fill(in, newer);
  EXPECT_THROW(ReadObject(in, 0), EVeltNovejsiVerzeDat);
}

TEST(RozhraniEx, SegmentsAreBuiltPerPairOfPointsAndSharedByClones) {
  modeltest::TestDocument doc;
  doc.AddInterface({{0, 0}, {5, -1}, {10, 0}});
  doc.AddInterface({{3, -4}});
  TBrenzoRozhraniExList list;
  list.TakeInterfaces(doc.Rozhrani);
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_DOUBLE_EQ(list.GetItem(0)->GetPoint(2).Y, -1);

  TWRCollection meshLines;  // what the mesh owns
  meshLines.Add(new TVeltObject);
  meshLines.Add(new TVeltObject);
  std::vector<std::int32_t> asked;
  for (std::int32_t i = 0; i < list.GetCount(); ++i)
    list.GetItem(i)->RebuildSegments([&](std::int32_t Segment, TWRCollection& Lines) {
      asked.push_back(Segment);
      Lines.Add(meshLines.GetItem(Segment));
    });
  EXPECT_EQ(asked, (std::vector<std::int32_t>{0, 1}));
  EXPECT_EQ(list.GetItem(0)->SegmentCount(), 2);
  EXPECT_EQ(list.GetItem(1)->SegmentCount(), 0);  // one point: no segment
  EXPECT_EQ(list.GetItem(0)->Segment(1).GetItem(0), meshLines.GetItem(1));

  auto copy = list.GetItem(0)->Clone(0);
  auto* twin = static_cast<TBrenzoRozhraniEx*>(copy.get());
  twin->Segment(0).Clear();
  EXPECT_EQ(list.GetItem(0)->Segment(0).GetCount(), 0);
  // Emptying through SetDefaults keeps the number of segments; the mesh lines stay the mesh's.
  twin->SetDefaults();
  EXPECT_EQ(list.GetItem(0)->SegmentCount(), 2);
  EXPECT_EQ(list.GetItem(0)->Segment(1).GetCount(), 0);
  copy.reset();  // the source keeps the collections it shares
  EXPECT_EQ(list.GetItem(0)->SegmentCount(), 2);
  EXPECT_EQ(meshLines.GetCount(), 2);
}

TEST(RozhraniEx, ReportNode) {
  modeltest::InstallCzechTexts({{&RozhraniExTextBase, &RozhraniExCzechTexts()}});
  TBrenzoRozhraniExList list;
  std::string title;
  EXPECT_EQ(list.GetTitle(&title), velt::com::S_OK);
  EXPECT_EQ(title, "Rozhraní Brenzo");
  modeltest::TextReport out;
  EXPECT_EQ(list.WriteVypis(&out, 0), velt::com::S_OK);
  EXPECT_EQ(out.Text, "");
  std::int32_t kind = 5;
  list.GetSubCount(&kind);
  EXPECT_EQ(kind, 0);
  modeltest::RemoveCzechTexts();
}

}  // namespace
