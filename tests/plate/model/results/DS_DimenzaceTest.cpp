#include "DS_Dimenzace.h"

#include "ByteFixture.h"
#include "DS_Data.h"
#include "DS_DesignSection.h"
#include "DS_Kombinace.h"
#include "DS_LineValues.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_Texts.h"
#include "PlateTestMaterials.h"
#include "RtlStreams.h"
#include "WRStream.h"

#include <gtest/gtest.h>

namespace velt::plate {
namespace {

// Two triangles sharing the edge of nodes 1 and 2: element 0 of a 0.25 m concrete plate (macro 1),
// element 1 of a macro-element without material (macro 2). One combination with mx 50 and a
// resultant shear of 20 at every node, by Eurocode EC2.
struct Design {
  TDSData model;
  TDSMakroprvek* concrete = nullptr;
  TDSMakroprvek* bare = nullptr;
  TDSKombinace* combination = nullptr;
  Design() {
    RegisterPlateModelClasses();
    concrete = new TDSMakroprvek(&model);
    concrete->Number = 1;
    concrete->Thickness = 0.25;
    concrete->Material = PlateMaterial(materials::kKindConcrete, 25, 2.6, 0);
    bare = new TDSMakroprvek(&model);
    bare->Number = 2;
    bare->Thickness = 0.25;
    model.MacroElements->Add(concrete);
    model.MacroElements->Add(bare);
    model.MeshPoints = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    model.MeshElements = {{{0, 1, 2}, concrete, {0, 0, 1, 1}}, {{1, 3, 2}, bare, {0, 0, 1, 1}}};
    model.NewPointTree();
    model.DesignStandard = 1;
    model.LongitudinalSteel = PlateMaterial(materials::kKindReinforcement, 435, 435, 500);
    combination = new TDSKombinace(&model);
    combination->Number = 1;
    for (int i = 0; i < 4; ++i) {
      TUzlSily f;
      f.V[0] = 50;
      f.V[4] = 20;
      DeriveForceComponents(f);
      combination->Extreme.NodeForces.push_back(f);
    }
    model.Combinations->AddKombinace(combination);
  }
};

TEST(PlateDesignResults, ANodeOfTwoMacroElementsHasTwoRecords) {
  Design f;
  TDSVysledkyDimenzace& d = *f.model.DesignResults;
  ASSERT_TRUE(d.ComputeAll());
  EXPECT_TRUE(d.Computed);
  ASSERT_EQ(d.NodeRecords.size(), 4u);
  EXPECT_EQ(d.NodeRecords[0].size(), 1u);
  ASSERT_EQ(d.NodeRecords[1].size(), 2u);
  EXPECT_EQ(d.NodeRecords[3].size(), 1u);

  const TDSDimenzaceRec* r = d.FindRecord(0, f.concrete);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->M1Max, 50.0);
  EXPECT_EQ(r->M1Min, 0.0);
  EXPECT_EQ(r->Vd, 20.0);
  const TPlateDesignValues v = PlateDesignValues(1, 25, 2.6, 500, 435, 0.25);
  const TDirectionDesign want = DesignDirection(1, v, 50, 0, 30, 30, 0.25);
  EXPECT_DOUBLE_EQ(r->AsBottom1, want.AsBottom);
  EXPECT_GT(r->AsBottom1, 375.0);  // above the minimum of 0.15 %
  EXPECT_EQ(r->Flags & kDimBottom1Raised, 0);
  EXPECT_EQ(r->Asw, 0.0);  // far below Vc
  const TDSDimenzaceRec* b = d.FindRecord(1, f.bare);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->Flags, kDimNotDesignable1 | kDimNotDesignable2 | kDimShearExceeded | kDimNoConcrete);

  // The later macro-element's record heads the list; the texts are joined without the last ";".
  char number[32];
  std::snprintf(number, sizeof number, "%.2f", want.AsBottom);
  EXPECT_EQ(d.NodeText(22, 1, false), std::string("M2 [N];M1 ") + number);
  EXPECT_EQ(d.NodeText(22, 1, false, 0), number);  // the record of element 0's macro-element
  // Pairs: the bare records are left out of the areas.
  EXPECT_DOUBLE_EQ(d.Pairs[5].Max, want.AsBottom);
  EXPECT_DOUBLE_EQ(d.Pairs[5].Min, want.AsBottom);
  EXPECT_EQ(d.Pairs[4].Min, 0.0);
  EXPECT_EQ(d.Pairs[12].Max, 20.0);

  // At a node the node's records; elsewhere one record computed there; outside nothing.
  std::vector<TDSDimenzaceRec> at;
  EXPECT_TRUE(d.RecordsAt({1, 0}, at));
  EXPECT_EQ(at.size(), 2u);
  EXPECT_TRUE(d.RecordsAt({0.2, 0.2}, at));
  ASSERT_EQ(at.size(), 1u);
  EXPECT_EQ(at[0].NodeIndex, -1);
  EXPECT_DOUBLE_EQ(at[0].AsBottom1, want.AsBottom);
  EXPECT_FALSE(d.RecordsAt({5, 5}, at));
  EXPECT_TRUE(at.empty());
  EXPECT_EQ(d.PointText(22, {5, 5}, true), "");
  TDSDimenzaceRec out;
  EXPECT_FALSE(d.ComputeRecord({5, 5}, out, nullptr, -1, -1));
  EXPECT_EQ(out.Flags, kDimOutside);
}

TEST(PlateDesignResults, WithoutAnExtremeCombinationNothingIsNeededAndPairsStayZero) {
  Design f;
  f.combination->BuildAsExtremal = false;
  f.bare->Material = nullptr;
  TDSVysledkyDimenzace& d = *f.model.DesignResults;
  d.ComputeAll();
  const TDSDimenzaceRec* r = d.FindRecord(0, f.concrete);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->M1Max, 0.0);
  EXPECT_EQ(r->Vd, 0.0);
  EXPECT_EQ(r->AsBottom1 + r->AsTop1 + r->AsBottom2 + r->AsTop2, 0.0);
  EXPECT_EQ(r->Flags & (kDimBottom1Raised | kDimTop1Raised), 0);

  // No concrete anywhere: the area pairs are reached by no record and stay 0.
  f.concrete->Material = nullptr;
  d.ComputeAll();
  for (const auto& p : d.Pairs) {
    EXPECT_EQ(p.Min, 0.0);
    EXPECT_EQ(p.Max, 0.0);
  }
}

TEST(PlateDesignResults, DesignTexts) {
  TDSDimenzaceRec r;
  r.AsTop1 = 12.5;
  r.Flags = kDimNotDesignable1;
  EXPECT_EQ(DesignValueText(r, 21), "[N]");
  EXPECT_EQ(DesignValueText(r, 25), "[N]");
  EXPECT_EQ(DesignValueText(r, 23), "0.00");
  r.Flags = kDimTop1Raised;
  EXPECT_EQ(DesignValueText(r, 21), "12.50*");
  EXPECT_EQ(DesignValueText(r, 22), "0.00");
  EXPECT_THROW(DesignValueText(r, 16), EVeltException);
  EXPECT_THROW(DesignUnitText(33), EVeltException);
  r.Flags = kDimNotDesignable1 | kDimShearExceeded;
  r.RhoBottom1 = 1;
  r.Asw = 3;
  r.AsTop2 = 4;
  ClearUndesignedValues(r);
  EXPECT_EQ(r.AsTop1 + r.RhoBottom1 + r.Asw, 0.0);
  EXPECT_EQ(r.AsTop2, 4.0);
}

TEST(PlateDesignResults, StreamReopensToTheSameBytes) {
  Design f;
  TDSVysledkyDimenzace& d = *f.model.DesignResults;
  d.ComputeAll();
  TMemoryStream s;
  WriteObject(s, &d, 0);
  const std::vector<std::uint8_t> bytes = Contents(s);
  s.SetPosition(0);
  std::unique_ptr<TVeltObject> back = ReadObject(s, 0);
  auto* r = dynamic_cast<TDSVysledkyDimenzace*>(back.get());
  ASSERT_TRUE(r);
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  ASSERT_EQ(r->NodeRecords.size(), 4u);
  ASSERT_EQ(r->NodeRecords[1].size(), 2u);
  EXPECT_EQ(r->NodeRecords[1][0].MacroIndex, 1);  // the list order survives
  EXPECT_EQ(r->Pairs[12].Max, 20.0);
  r->Model = &f.model;
  r->ResolveMacros();
  EXPECT_EQ(r->NodeRecords[1][0].Macro, f.bare);
  TMemoryStream again;
  WriteObject(again, r, 0);
  EXPECT_EQ(Contents(again), bytes);

  // A record count beyond the bytes, and a record of a node past the heads, are read errors.
  const std::size_t countAt = 4 + std::string("TDSVysledkyDimenzace").size() + 4 + 4 + 1 + 4 + 4;
  std::vector<std::uint8_t> big = bytes;
  big[countAt + 3] = 0x7f;
  Bytes b1;
  b1.raw(big.data(), big.size());
  TMemoryStream m1;
  Fill(m1, b1);
  EXPECT_THROW(ReadObject(m1, 0), EReadError);
  std::vector<std::uint8_t> node = bytes;
  node[countAt + 4] = 9;  // the first record's node index
  Bytes b2;
  b2.raw(node.data(), node.size());
  TMemoryStream m2;
  Fill(m2, b2);
  EXPECT_THROW(ReadObject(m2, 0), EReadError);
}

}  // namespace
}  // namespace velt::plate

namespace velt::plate {
namespace {

TEST(PlateDesignResults, AlongASegmentAndAModelLine) {
  Design f;
  f.model.DesignResults->ComputeAll();
  // From inside element 0 out of the plate: one piece of records, then a gap of not-given values.
  auto col = DesignAlongLine(f.model, {0.1, 0.1}, {0.1, 2});
  ASSERT_TRUE(col);
  const auto* first = static_cast<const TBodPrubehuDim*>(col->Sample(col->GetBaseIndex()));
  const auto* last = static_cast<const TBodPrubehuDim*>(col->Sample(col->GetLastIndex()));
  EXPECT_EQ(first->Element, 0);
  EXPECT_EQ(first->DesignRecord.M1Max, 50.0);
  EXPECT_EQ(last->Element, -1);
  EXPECT_TRUE(IsUnsetDouble(last->DesignRecord.AsBottom1));

  // The line along the shared edge from node 1 to node 2 keeps to its left region, the concrete
  // one; a mesh point without records reads as outside the mesh.
  auto* line = new TDSLinie(&f.model);
  line->Number = 1;
  line->Region1 = f.concrete;
  for (std::int32_t p : {1, 2}) line->MeshPointIndices->Add(p);
  f.model.Lines->Add(line);
  auto along = DesignAlongModelLine(f.model, 1);
  ASSERT_EQ(along->GetCount(), 2);
  for (std::int32_t i = along->GetBaseIndex(); i <= along->GetLastIndex(); ++i)
    EXPECT_EQ(static_cast<const TBodPrubehuDim*>(along->Sample(i))->DesignRecord.Macro, f.concrete);
  f.model.DesignResults->NodeRecords[2].clear();
  along = DesignAlongModelLine(f.model, 1);
  EXPECT_EQ(static_cast<const TBodPrubehuDim*>(along->Sample(along->GetLastIndex()))->DesignRecord.Flags, kDimOutside);
}

}  // namespace
}  // namespace velt::plate
