// The footing document and stage: the input check, the analysis driver, the load references,
// the soil references in the stream, profile transfer, the print tree and saving.
#include "ZarvokTestSupport.h"

#include "QL_ProfilConnect.h"
#include "../../support/DamagedField.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using zarvoktest::Document;

// The pointer leads into the stage's own list, so a test that sets Zemina through it changes the
// very input that CheckData and PrepareOutput then look at.
TQLRozhrani1D* Top(Document& F) {
  TQLRozhrani1DList& rows = F.stage().GetRozhrani();
  return rows.GetRozhrani(rows.GetBaseIndex());
}

// The outcome is judged by the message alone: an empty string means the input passed, and what
// CheckData itself returns is dropped.
std::string Check(TVudidBase& Doc) {
  std::string text;
  Doc.CheckData(text);
  return text;
}

// Writing leaves the position at the end, so it goes back to 0 before the read. Loaded() has to
// follow, because the stored soil indices are checked there. A failed read returns null after
// recording the failure, so callers test the pointer before using it.
std::unique_ptr<TVudidBase> Reopen(const std::vector<std::uint8_t>& Bytes) {
  TMemoryStream s;
  s.WriteBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
  s.SetPosition(0);
  auto doc = velt::ReadObjectAs<TVudidBase>(s, 0);
  EXPECT_TRUE(doc);
  if (doc) doc->Loaded();
  return doc;
}

TEST(VudidBase, ANewDocument) {
  zarvoktest::CzechTexts texts;
  TVudidBase doc;
  EXPECT_EQ(doc.GetFazeList().GetCount(), 1);
  TVudidFaze& stage = *doc.GetAktVudidFaze();
  EXPECT_EQ(stage.GetZatizeni().GetCount(), 0);
  EXPECT_EQ(stage.Get1MS().GetCount(), 0);
  EXPECT_TRUE(doc.Tisknout);
  EXPECT_TRUE(stage.Tisknout);
  EXPECT_EQ(doc.GetGeometrie().TypVudid, TVudidGeometrie::kCentricka);
  EXPECT_EQ(doc.GetMaterial().ProgramKind, 4);
  EXPECT_FALSE(doc.GetSterkPolstar().Zadano);
  // Asked last, so it also shows that reading through the getters above does not mark the document
  // as changed.
  EXPECT_FALSE(doc.GetModified());
}

// The document starts with all three faults at once. Each step repairs only the one just reported,
// so the next message shows which check comes after it.
TEST(VudidBase, TheThreeChecksInTheirOrder) {
  Document f;
  Top(f)->Zemina = nullptr;
  f.doc.GetSterkPolstar().Zadano = true;
  // rfind from position 0 can match only at the very start, so this tests the beginning of the
  // message and leaves its remainder open.
  EXPECT_EQ(Check(f.doc).rfind("Do rozhraní ", 0), 0u);
  Top(f)->Zemina = f.soil(1);
  EXPECT_EQ(Check(f.doc), "Není zadáno žádné zatížení!");
  f.AddLoad(500);
  EXPECT_EQ(Check(f.doc), "Do štěrkopískového polštáře nebyla přiřazena zemina!");
  f.doc.GetSterkPolstar().Zemina = f.soil(1);
  EXPECT_EQ(Check(f.doc), "");
}

TEST(VudidBase, TheDriverComputesBearingRecordsOnlyWithDesignLoads) {
  Document f;
  f.Square(2);
  f.AddRecord();
  f.AddRecord();
  f.AddLoad(500, 0, 0, 0, 0, false);
  f.doc.PrepareOutput();
  EXPECT_FALSE(f.stage().Get1MS().Get1MS(1)->Vystup);  // service loads only: skipped

  f.AddLoad(600);
  f.doc.PrepareOutput();
  TVudid_1MS& second = *f.stage().Get1MS().Get1MS(2);
  ASSERT_TRUE(second.Vystup);
  std::string title;
  std::int32_t kind = 0;
  second.Vystup->GetTitle(&title);
  second.Vystup->GetKind(&kind);
  EXPECT_EQ(title, "Únosnost č. 2");
  EXPECT_EQ(kind, 8);
  EXPECT_EQ(zarvoktest::Text(second.Vystup.Get()).rfind("Posouzení únosnosti č. 2 (Patka)", 0), 0u);
  // The print tree hands the reports out; finishing the output takes them back.
  velt::com::IUnknown* child = nullptr;
  EXPECT_EQ(f.stage().Get1MS().GetItem(1, &child), velt::com::S_OK);
  ASSERT_NE(child, nullptr);
  // GetItem hands out a counted reference, which the caller has to give back.
  child->Release();
  f.doc.FinishOutputFazes();
  EXPECT_FALSE(second.Vystup);

  // An incomplete input computes nothing.
  Top(f)->Zemina = nullptr;
  // The report is already gone at this point, so an empty Vystup afterwards means that this call
  // created none.
  f.doc.PrepareOutput();
  EXPECT_FALSE(second.Vystup);
}

// Record i names load i. With load 2 deleted, record 1 keeps 1, record 2 loses its load and falls
// to 0, and record 3 follows its load from 3 down to 2.
TEST(VudidBase, DeletingALoadMovesTheLaterReferencesDown) {
  const struct {
    std::int32_t Deleted;
    std::int32_t After[3];
  } cases[] = {{1, {0, 1, 2}}, {2, {1, 0, 2}}, {3, {1, 2, 0}}};
  for (const auto& c : cases) {
    Document f;
    for (int i = 1; i <= 3; ++i) {
      f.AddLoad(100 * i);
      f.AddRecord(i);
    }
    f.stage().DeleteZatizeni(c.Deleted);
    EXPECT_EQ(f.stage().GetZatizeni().GetCount(), 2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(f.stage().Get1MS().Get1MS(i + 1)->Zatizeni, c.After[i]) << c.Deleted;
  }
}

TEST(VudidBase, ALoadTurnedServiceLeavesTheBearingRecordsThatNamedIt) {
  Document f;
  f.AddLoad(100);
  f.AddLoad(200);
  f.AddRecord(2);
  f.AddRecord(1);
  f.stage().GetZatizeni().GetItem(2)->Vypoctove = false;
  // The flag was set directly on the load, so the stage is told separately. Load 2 stays in the
  // list, so no numbers shift: the record naming it falls to 0 and the one naming load 1 keeps it.
  f.stage().ZatizeniChanged(2);
  EXPECT_EQ(f.stage().Get1MS().Get1MS(1)->Zatizeni, 0);
  EXPECT_EQ(f.stage().Get1MS().Get1MS(2)->Zatizeni, 1);
  f.stage().GetZatizeni().GetItem(1)->Vypoctove = true;
  f.stage().ZatizeniChanged(1);  // a design load stays named
  EXPECT_EQ(f.stage().Get1MS().Get1MS(2)->Zatizeni, 1);
}

// With terrain 100 and base 98.5 the depth is 100 - 98.5 = 1.5. A base at 100.5 would give -0.5,
// so the terrain elevation is raised to the base and the depth is 0.
TEST(VudidBase, ATransferredFoundationElevation) {
  Document source;
  std::unique_ptr<TQLProfilConnect> transfer = source.doc.CreateProfilConnect();
  const struct {
    double Terrain, Base, Elevation, Depth;
  } cases[] = {{100, 98.5, 100, 1.5}, {100, 100.5, 100.5, 0}};
  for (const auto& c : cases) {
    Document f;
    transfer->KotaTerenu = c.Terrain;
    transfer->Hodnoty[0] = c.Base;
    f.doc.ApplyProfilConnect(*transfer, true, true, true);
    EXPECT_NEAR(f.doc.KotaTerenu, c.Elevation, 1e-12);
    EXPECT_NEAR(f.geo().hz, c.Depth, 1e-12);
  }
}

TEST(VudidBase, SoilReferencesThroughTheStream) {
  Document f({{0, 30, 0, 18}, {3, 25, 5, 19}});
  f.AddLoad(400);
  f.AddRecord().Zemina = f.soil(2);
  f.AddRecord();
  TVudidSterkPolstar& cushion = f.doc.GetSterkPolstar();
  cushion.Zadano = true;
  cushion.Zemina = f.soil(2);
  std::unique_ptr<TVudidBase> copy = Reopen(zarvoktest::Written(f.doc));
  ASSERT_TRUE(copy);
  // Compared with the copy's own list: a restored reference has to point to the soil of the
  // reopened document, not to that of the source.
  EXPECT_EQ(copy->GetSterkPolstar().Zemina, copy->GetZeminy().GetZemina(2));
  EXPECT_EQ(copy->GetAktVudidFaze()->Get1MS().Get1MS(1)->Zemina, copy->GetZeminy().GetZemina(2));
  EXPECT_EQ(copy->GetAktVudidFaze()->Get1MS().Get1MS(2)->Zemina, nullptr);

  // The cushion's soil deleted: the cushion keeps none and is stored with -1.
  copy->DeleteZemina(2);
  EXPECT_EQ(copy->GetSterkPolstar().Zemina, nullptr);
  EXPECT_EQ(copy->GetAktVudidFaze()->Get1MS().Get1MS(1)->Zemina, nullptr);
  const std::vector<std::uint8_t> bytes = zarvoktest::Written(*copy);
  TMemoryStream tail;
  copy->GetSterkPolstar().Store(tail, 0);
  // The int32 after the cushion object is -1.
  const std::vector<std::uint8_t> minusOne{0xFF, 0xFF, 0xFF, 0xFF};
  // The cushion stored alone serves as the pattern that locates it in the whole document; its soil
  // index follows directly after the match.
  auto it = std::search(bytes.begin(), bytes.end(), static_cast<const std::uint8_t*>(tail.Memory()),
                        static_cast<const std::uint8_t*>(tail.Memory()) + tail.GetSize());
  ASSERT_NE(it, bytes.end());
  EXPECT_TRUE(std::equal(minusOne.begin(), minusOne.end(), it + tail.GetSize()));
}

TEST(VudidBase, ASoilIndexBeyondTheListIsAReadError) {
  Document f;
  f.doc.GetSterkPolstar().Zemina = f.soil(1);
  std::vector<std::uint8_t> bytes = zarvoktest::Written(f.doc);
  TMemoryStream tail;
  f.doc.GetSterkPolstar().Store(tail, 0);
  auto it = std::search(bytes.begin(), bytes.end(), static_cast<const std::uint8_t*>(tail.Memory()),
                        static_cast<const std::uint8_t*>(tail.Memory()) + tail.GetSize());
  ASSERT_NE(it, bytes.end());
  // Only the lowest byte of the little-endian int32 is replaced; the upper three are already zero
  // for so small an index.
  it[tail.GetSize()] = 9;  // soil 9 of one
  TMemoryStream s;
  s.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  s.SetPosition(0);
  // Reopen cannot be used here, since it calls Loaded() itself. The read succeeds with the bad
  // index, and the error comes only when Loaded() resolves it.
  auto doc = velt::ReadObjectAs<TVudidBase>(s, 0);
  ASSERT_TRUE(doc);
  EXPECT_THROW(doc->Loaded(), EReadError);
}

TEST(VudidBase, AReopenedDocumentSavesTheSameBytes) {
  Document f({{0, 28, 4, 19}, {2.5, 33, 0, 20}});
  f.AddLoad(700, 40, -20, 15, 5);
  f.AddLoad(300, 0, 0, 0, 0, false);
  TVudid_1MS& r = f.AddRecord(1);
  r.SmykovaPlocha = TVudid_1MS::kTerzaghi;
  f.stage().Vypocet1MS(1, nullptr, nullptr);
  f.doc.GetSterkPolstar().d_sp = 0.7;
  const std::vector<std::uint8_t> first = zarvoktest::Written(f.doc);
  std::unique_ptr<TVudidBase> copy = Reopen(first);
  ASSERT_TRUE(copy);
  // Comparing whole streams covers the stored fields without naming them: one that is written but
  // not restored shows up wherever its value here differs from the default.
  EXPECT_EQ(zarvoktest::Written(*copy), first);
}

TEST(VudidBase, TheStagePrintTreeLeavesOutAnAbsentCushionAndNoSurcharges) {
  Document f;
  // An absent child is still answered with S_OK, but with a null item, so presence is read from
  // the pointer and not from the result code.
  auto child = [&](std::int32_t i) {
    velt::com::IUnknown* item = nullptr;
    EXPECT_EQ(f.stage().GetItem(i, &item), velt::com::S_OK);
    const bool present = item != nullptr;
    if (item) item->Release();
    return present;
  };
  std::int32_t count = 0;
  f.stage().GetCount(&count);
  // The count includes the absent children, so the positions of the others stay fixed whether or
  // not a cushion or surcharge exists.
  EXPECT_EQ(count, 9);
  EXPECT_TRUE(child(5));
  EXPECT_FALSE(child(3));
  EXPECT_FALSE(child(6));
  EXPECT_FALSE(child(8));
  f.doc.GetSterkPolstar().Zadano = true;
  EXPECT_TRUE(child(6));
  // Index -1 names no existing surcharge, so the call adds the new one.
  std::int32_t index = -1;
  f.stage().SetSedPritizeni(index, new TSedPritizeni);
  EXPECT_TRUE(child(8));
}

TEST(VudidBase, DrawingExtents) {
  Document f;  // x 2, y 1.6, ax 0.8, cx 0.4, hz 2; stretch 10: s = 2 * 1.3
  const double s = 2.6;
  EXPECT_NEAR(f.doc.GetDrawSize(), s, 1e-12);
  double left = 0, right = 0;
  f.doc.GetRezXRange(left, right);
  // Half the width of 2 m plus one s on the left, -3.6, and two on the right, 6.2.
  EXPECT_NEAR(left, -1.0 - s, 1e-12);
  EXPECT_NEAR(right, 1.0 + 2 * s, 1e-12);
  f.doc.GetSterkPolstar().Zadano = true;
  const TXYRect r = f.doc.GetProfilRect();
  EXPECT_NEAR(r.X1, s + 1, 1e-12);
  EXPECT_NEAR(r.X2, 1.5 * s + 1, 1e-12);
  EXPECT_NEAR(r.Y2, 2 + 2 + 1, 1e-12);  // the cushion's bottom, plus 1
  EXPECT_NEAR(f.doc.GetProfilX(), -1.2, 1e-12);
}

// A design standard beyond the known ones is refused where it is read: the footing opened and its
// punching check then raised an internal error, not knowing the standard.
TEST(VudidBase, AnUnknownDesignStandardIsAReadError) {
  using namespace velt::test;
  Document f;
  // The last argument must differ from the present value, hence 1 when Norma is 0 and 0 otherwise.
  const std::size_t at = FieldOffset(f.doc, f.doc.Norma, f.doc.Norma == 0 ? 1 : 0);
  // 0 and 5 are the ends of the accepted range. Below, 6 is the first value past it, and -1 would
  // slip through a check of the upper bound alone.
  for (std::int32_t n : {0, 5}) EXPECT_TRUE(ReadsBack(WithInt32At(ObjectBytes(f.doc), at, n))) << n;
  for (std::int32_t n : {6, -1, 0x7FFFFFFF}) EXPECT_FALSE(ReadsBack(WithInt32At(ObjectBytes(f.doc), at, n))) << n;
}

}  // namespace
