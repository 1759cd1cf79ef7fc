/*
 * Exercises plate nodes and the shared item helpers against byte images built by hand and small
 * models built in place. The stream tests fill a memory stream, read the object back, compare its
 * fields and its rewritten bytes, and then turn stored positions into pointers against a TDSData.
 * The remaining tests build nodes directly and check selection, cloning, supports and the
 * generator interface. Stored references are list positions until ResolveReferences runs. The
 * interface instead works with indices that RenumberItems assigns after the lists are filled.
 */
#include "DS_Data.h"
#include "DS_Items.h"

#include "../PlateTestBytes.h"

#include "ComUtils.h"
#include "PhysUnits.h"
#include "RtlStreams.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace velt;
using namespace velt::plate;
using plate_test::Bytes;

// Writing leaves the stream at its end, so the position goes back to 0; a read straight after the
// write would find nothing.
void Fill(TMemoryStream& s, const Bytes& b) {
  s.WriteBuffer(b.data.data(), static_cast<std::int64_t>(b.data.size()));
  s.SetPosition(0);
}

// Serialises the object and copies the bytes out. The pointer from Memory() belongs to the local
// stream and dies with it, so the vector must be built before the return.
std::vector<std::uint8_t> Image(const TVeltObject& object) {
  TMemoryStream s;
  WriteObject(s, &object, 0);
  const auto* p = static_cast<const std::uint8_t*>(s.Memory());
  return {p, p + s.GetSize()};
}

// Node 12 at (1.5, -2) in region kind 1 (itself), with lines 0 and 1 and region 0, densified,
// mesh point 7, fixed in Z and a spring about Y.
Bytes NodeFixture() {
  Bytes b;
  b.Head("TDSStycnik");
  // Head has already written the class name and the root version. What follows is the base version
  // 0, number 12, Selected, Marked, and the region reference as kind 1, position 0.
  b.I(0).I(12).B(true).B(false).I(1).I(0);  // base level
  b.I(0).D(1.5).D(-2.0).Ints({0, 1}).Ints({0}).B(true).D(0.4).D(0.25).I(7);
  // One kind and stiffness pair for each of the three supports: fixed, free, and a spring of 2500.
  b.I(1).D(0.0).I(0).D(0.0).I(2).D(2500.0);
  return b;
}

// Number is set before Add because the list keeps its items in number order: adding 7, 1, 5 gives
// 1, 5, 7. The caller keeps a plain pointer for access and does not delete it.
TDSStycnik* AddNode(TDSData& model, std::int32_t number, TXYPt at) {
  auto* node = new TDSStycnik(&model);
  node->Number = number;
  node->Point = at;
  model.Nodes->Add(node);
  return node;
}

TEST(PlateNode, ReadsTheStoredLayoutAndWritesItBack) {
  TMemoryStream s;
  Fill(s, NodeFixture());
  auto node = ReadObjectAs<TDSStycnik>(s, 0);
  ASSERT_TRUE(node);
  // The reader must consume exactly the record. In a file of consecutive objects, one byte too
  // many or too few would shift whatever comes next.
  EXPECT_EQ(s.GetPosition(), s.GetSize());
  EXPECT_EQ(node->Number, 12);
  EXPECT_TRUE(node->Selected);
  EXPECT_FALSE(node->Marked);
  EXPECT_EQ(node->Point.X, 1.5);
  EXPECT_EQ(node->Point.Y, -2.0);
  EXPECT_TRUE(node->Densify);
  EXPECT_EQ(node->DensifyReach, 0.4);
  EXPECT_EQ(node->DensifyLength, 0.25);
  EXPECT_EQ(node->MeshPoint, 7);
  EXPECT_EQ(node->Supports[0].SupportKind, 1);
  EXPECT_EQ(node->Supports[2].SupportKind, 2);
  EXPECT_EQ(node->Supports[2].Stiffness, 2500.0);
  // Unresolved, the node writes the positions it read.
  EXPECT_EQ(Image(*node), NodeFixture().data);

  // Resolved against a model: the self reference and the two lists become items.
  TDSData model;
  // Numbers 1 and 2 put the lines at positions 0 and 1, which are the positions held in the
  // fixture's line list.
  auto* line0 = new TDSBase(&model);
  line0->Number = 1;
  auto* line1 = new TDSBase(&model);
  line1->Number = 2;
  model.Lines->Add(line0);
  model.Lines->Add(line1);
  auto* region = new TDSBase(&model);
  model.MacroElements->Add(region);
  model.Regions->Add(region);
  node->ResolveReferences(model);
  // The model has no nodes at this point, so kind 1 cannot be a lookup in the node list; it yields
  // the node being resolved.
  EXPECT_EQ(node->OwnerRegion, node.get());
  ASSERT_EQ(node->NodeLines->GetCount(), 2);
  EXPECT_EQ(node->NodeLines->GetItem(0), line0);
  EXPECT_EQ(node->NodeLines->GetItem(1), line1);
  EXPECT_EQ(node->NodeRegions->GetItem(0), region);
  node->Model = nullptr;  // the node does not belong to the model's list
}

TEST(PlateNode, NewerVersionAndBadReferencesAreRefused) {
  Bytes newer;
  // The fixture has version 0 here. The record stops right after the 1, so the refusal has to come
  // before further fields are read.
  newer.Head("TDSStycnik").I(1);
  TMemoryStream s;
  Fill(s, newer);
  EXPECT_THROW(ReadObjectAs<TDSStycnik>(s, 0), EVeltNovejsiVerzeDat);

  // A reference the file cannot hold is a damaged file, refused naming it (it once ended in an
  // internal error).
  TDSData model;
  // Kinds run from 0 to 3, so 4 and -1 fail on the kind itself. Kinds 2 and 3 are valid but look
  // into empty lists, where the last position is 0 - 1 = -1; hence the range <0, -1> in the
  // message.
  const struct {
    TRegionRef Bad;
    const char* Account;
  } bad[] = {
      {{4, 0}, "Chyba čtení: druh oblasti prvku = 4 leží mimo rozsah <0, 3>."},
      {{-1, 0}, "Chyba čtení: druh oblasti prvku = -1 leží mimo rozsah <0, 3>."},
      {{2, 0}, "Chyba čtení: oblast prvku = 0: přípustný rozsah <0, -1> je prázdný."},
      {{3, -1}, "Chyba čtení: oblast prvku = -1: přípustný rozsah <0, -1> je prázdný."},
  };
  for (const auto& b : bad) {
    TDSStycnik node;
    node.StoredRegion = b.Bad;
    try {
      node.ResolveRegion(model);
      // Reached only when nothing was thrown; without it a silently accepted reference would pass.
      ADD_FAILURE() << b.Bad.Kind;
    } catch (const EReadError& e) {
      EXPECT_STREQ(e.what(), b.Account);
    }
  }
  // A region that is not in the model cannot be written.
  TDSStycnik node(&model);
  TDSBase stranger;
  node.OwnerRegion = &stranger;
  TMemoryStream out;
  EXPECT_THROW(node.Store(out, 0), EVeltException);
}

// Kind 0 is no region, 1 the node itself, 2 a macro-element and 3 an opening. The position counts
// within the list of that kind, so m1, the second macro-element, is stored as 2, 1. The combined
// Regions list stays empty here and is not needed for storing.
TEST(PlateNode, RegionReferencesStoreByKindAndPosition) {
  TDSData model;
  auto* m0 = new TDSBase(&model);
  auto* m1 = new TDSBase(&model);
  m1->Number = 1;
  auto* o0 = new TDSBase(&model);
  model.MacroElements->Add(m0);
  model.MacroElements->Add(m1);
  model.Openings->Add(o0);
  TDSStycnik* node = AddNode(model, 1, {0, 0});
  struct Case {
    TDSBase* region;
    std::int32_t kind, position;
  } cases[] = {{nullptr, 0, 0}, {node, 1, 0}, {m1, 2, 1}, {o0, 3, 0}};
  for (const Case& c : cases) {
    node->OwnerRegion = c.region;
    std::vector<std::uint8_t> image = Image(*node);
    // Class name (4 + 10), root version, base version, number, two flags: then the reference.
    std::size_t at = 4 + 10 + 4 + 4 + 4 + 2;
    std::int32_t kind = 0, position = 0;
    // The offset adds up to 28, so the kind fills bytes 28 to 31 and the position 32 to 35. memcpy
    // lifts the integers out without treating the byte buffer as an array of int.
    std::memcpy(&kind, &image[at], 4);
    std::memcpy(&position, &image[at + 4], 4);
    EXPECT_EQ(kind, c.kind);
    EXPECT_EQ(position, c.position);
  }
}

TEST(PlateNode, CloneKeepsTheModelAndPointsItsSelfReferenceAtItself) {
  TDSData model;
  TDSStycnik* node = AddNode(model, 3, {1, 1});
  auto* line = new TDSBase(&model);
  model.Lines->Add(line);
  node->NodeLines->Add(line);
  node->OwnerRegion = node;
  // Clone returns an owning pointer to a base type. It is released and wrapped again at once, so
  // ownership passes to the typed pointer.
  auto copy = std::unique_ptr<TDSStycnik>(static_cast<TDSStycnik*>(node->Clone(0).release()));
  EXPECT_EQ(copy->Model, &model);
  // A plain member copy would leave the clone pointing at the original node. The line list is
  // likewise a new list, though it holds the same line.
  EXPECT_EQ(copy->OwnerRegion, copy.get());
  ASSERT_EQ(copy->NodeLines->GetCount(), 1);
  EXPECT_EQ(copy->NodeLines->GetItem(0), line);
  EXPECT_NE(copy->NodeLines.get(), node->NodeLines.get());
  EXPECT_EQ(copy->Number, 3);
}

TEST(PlateNode, SupportsDensificationAndLabel) {
  TDSStycnik node;
  EXPECT_FALSE(node.IsSupported());
  for (int component = 0; component < 3; ++component) {
    // One component is enough, whether fixed (1) or sprung (2).
    for (int kind : {1, 2}) {
      TDSStycnik n;
      n.Supports[component].SupportKind = kind;
      EXPECT_TRUE(n.IsSupported()) << component << kind;
    }
  }
  node.DensifyReach = 2;
  node.DensifyLength = 0.5;
  // The stored values 2 and 0.5 stay hidden behind zeros until Densify is set.
  EXPECT_EQ(node.get_Zahusteni_Dosah(), 0.0);
  EXPECT_EQ(node.get_Zahusteni_Delka(), 0.0);
  node.Densify = true;
  EXPECT_EQ(node.get_Zahusteni_Dosah(), 2.0);
  EXPECT_EQ(node.get_Zahusteni_Delka(), 0.5);

  node.Number = 12;
  std::u16string text;
  EXPECT_EQ(node.GetPopis(&text), com::S_OK);
  EXPECT_EQ(text, u"12");
  void* face = nullptr;
  EXPECT_EQ(node.QueryInterface(IVeltPopis::iid(), &face), com::S_OK);
  EXPECT_EQ(node.QueryInterface(meshgen::I2DGenUzel::iid(), &face), com::S_OK);
  // The cast from void* is valid only because the latest query asked for this very interface;
  // after the IVeltPopis query it would be wrong.
  EXPECT_EQ(static_cast<meshgen::I2DGenUzel*>(face)->get_BodSite(), node.MeshPoint);
}

TEST(PlateNode, SelectionTests) {
  TDSStycnik node;
  node.Point = {1, 1};
  // The offsets 0.3 and 0.4 give exactly the reach, which still counts as a hit; 0.3 and 0.41 give
  // about 0.508 and miss.
  EXPECT_TRUE(node.HitPoint({1.3, 1.4}, 0.5));   // distance 0.5
  EXPECT_FALSE(node.HitPoint({1.3, 1.41}, 0.5));
  EXPECT_TRUE(node.HitPoint({1, 1}, 0));
  EXPECT_FALSE(node.HitPoint({1, 1}, -1));
  // In floating point 1.1 - 1 comes out slightly above 0.1, so the reach needs the small margin.
  EXPECT_TRUE(node.HitSegment({0, 1.1}, {2, 1.1}, 0.1 + 1e-12));
  EXPECT_FALSE(node.HitSegment({0, 1.2}, {2, 1.2}, 0.1));
  EXPECT_FALSE(node.HitSegment({1.5, 1}, {3, 1}, 0.1));  // beyond the segment's end
  EXPECT_FALSE(node.HitSegment({1, 1}, {1, 1}, 1));      // a point is no segment
  const TXYPt square[] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  EXPECT_TRUE(node.HitPolygon(square, false));
  // The node is now a corner of the polygon. With false it has to lie inside; with true the
  // boundary counts as well.
  const TXYPt edge[] = {{1, 0}, {2, 0}, {2, 1}, {1, 1}};
  EXPECT_FALSE(node.HitPolygon(edge, false));
  EXPECT_TRUE(node.HitPolygon(edge, true));
}

TEST(PlateNode, FacesAddressItemsByWorkIndexAndCheckEveryIndex) {
  TDSData model;
  TDSStycnik* node = AddNode(model, 1, {0, 0});
  auto* l1 = new TDSBase(&model);
  l1->Number = 1;
  auto* l2 = new TDSBase(&model);
  l2->Number = 2;
  model.Lines->Add(l1);
  model.Lines->Add(l2);
  auto* region = new TDSBase(&model);
  model.MacroElements->Add(region);
  model.Regions->Add(region);
  // Assigns the work indices the interface uses. They start at 0, so the line numbered 2 is
  // addressed as 1.
  model.RenumberItems();

  meshgen::I2DGenUzel* face = node;
  face->put_ListA_Count(3);
  EXPECT_EQ(face->get_ListA_Count(), 3);
  face->put_ListA_Data(0, 1);
  face->put_ListA_Data(1, 7);   // no such line: none
  face->put_ListA_Data(5, 0);   // no such entry: ignored
  EXPECT_EQ(face->get_ListA_Data(0), 1);
  EXPECT_EQ(node->NodeLines->GetItem(0), l2);
  EXPECT_EQ(face->get_ListA_Data(1), -1);
  EXPECT_EQ(face->get_ListA_Data(9), -1);
  face->put_ListA_Count(1);
  EXPECT_EQ(face->get_ListA_Count(), 1);

  face->put_ListB_Count(1);
  face->put_ListB_Data(0, 0);
  EXPECT_EQ(face->get_ListB_Data(0), 0);
  face->put_ParentRegion(0);
  EXPECT_EQ(node->OwnerRegion, region);
  EXPECT_EQ(face->get_ParentRegion(), 0);
  // -2 is a value of its own and reads back unchanged, whereas index 3, past the single region,
  // reads back as -1.
  face->put_ParentRegion(-2);
  EXPECT_EQ(face->get_ParentRegion(), -2);
  face->put_ParentRegion(3);
  EXPECT_EQ(face->get_ParentRegion(), -1);
  // Faces never count references on the item.
  face->AddRef();
  face->Release();
  EXPECT_EQ(model.Nodes->GetCount(), 1);
}

TEST(PlateItemHelpers, SupportTextsPositionsAndExtremes) {
  com::ComPtr<units::IFU_Base> unit;
  ASSERT_EQ(units::CreateQuantity(units::CompositeClassId(units::CompositeQuantity::ForcePerLength),
                                  units::IFU_Base::iid(), unit.PutVoid()),
            com::S_OK);
  unit->SetUnit(1);
  com::ComPtr<format::IFloatFormatAttr> f;
  unit->GetFormat(f.Put());
  f->set_DecPlaces(1);
  EXPECT_EQ(SupportText({0, 0}, unit.Get()), "volné");
  EXPECT_EQ(SupportText({1, 0}, unit.Get()), "pevné");
  EXPECT_EQ(SupportText({2, 1500}, unit.Get()), "K = 1500.0 [kN/m]");
  EXPECT_THROW(SupportText({3, 0}, unit.Get()), EVeltException);

  TDSData model;
  TDSStycnik* a = AddNode(model, 7, {0, 0});
  TDSStycnik* b = AddNode(model, 1, {0, 0});
  TDSStycnik* c = AddNode(model, 5, {0, 0});
  // Sorted by number: 1, 5, 7.
  EXPECT_EQ(model.Nodes->GetItem(0), b);
  EXPECT_EQ(model.Nodes->GetItem(1), c);
  EXPECT_EQ(model.Nodes->GetItem(2), a);
  auto refs = NewRefCollection();
  refs->Add(a);
  refs->Add(nullptr);
  TDSStycnik outside;
  // This node was never added to the model, so like the null entry it maps to -1. The entry is
  // kept, which leaves the two lists parallel.
  refs->Add(&outside);
  auto positions = PositionList(*model.Nodes, *refs);
  ASSERT_EQ(positions->GetCount(), 3);
  EXPECT_EQ(positions->GetValue(0), 2);
  EXPECT_EQ(positions->GetValue(1), -1);
  EXPECT_EQ(positions->GetValue(2), -1);
  positions->SetValue(2, 99);
  // The position list is handed over and must not be used afterwards. Unlike ResolveRegion, this
  // conversion turns the out-of-range 99 into an empty entry instead of throwing.
  auto back = ItemsFromPositions(*model.Nodes, std::move(positions));
  ASSERT_EQ(back->GetCount(), 3);
  EXPECT_EQ(back->GetItem(0), a);
  EXPECT_EQ(back->ItemOrNil(1), nullptr);
  EXPECT_EQ(back->ItemOrNil(2), nullptr);

  TMinMaxRec r;
  // The extremes start at opposite ends so that the first value, 3, replaces both. Until then the
  // index is -1.
  InitMinMax(r, 1e300, -1e300);
  EXPECT_EQ(r.MinIndex, -1);
  for (auto [i, v] : {std::pair{0, 3.0}, {1, -2.0}, {2, -2.0}, {3, 5.0}, {4, 5.0}}) {
    UpdateMin(r.Min, r.MinIndex, i, v);
    UpdateMax(r.Max, r.MaxIndex, i, v);
  }
  EXPECT_EQ(r.Min, -2.0);
  EXPECT_EQ(r.MinIndex, 1);  // a tie keeps the earlier index
  EXPECT_EQ(r.MaxIndex, 3);
  TMemoryStream s;
  WriteMinMax(s, r);
  // Two doubles take 16 bytes, which leaves 4 for each index.
  EXPECT_EQ(s.GetSize(), 24);
  s.SetPosition(0);
  TMinMaxRec read = ReadMinMax(s);
  EXPECT_EQ(read.Max, 5.0);
  EXPECT_EQ(read.MinIndex, 1);

  double v3[3] = {1, 2, 3};
  ClearValues3(v3);
  // Clearing marks the values as unset; it does not make them zero.
  for (double v : v3) EXPECT_TRUE(IsUnsetDouble(v));
}

}  // namespace
