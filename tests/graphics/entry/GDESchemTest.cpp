// The editable schema: layer defaults and their protocol answers, the schema's answers for
// layers it does not have, the active layer, links, marking, modes and loading from a stream.

#include "GDETestModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velt;

namespace {

// A layer class of a program: records when it is told that it exists, with the link it has then.
std::vector<std::pair<std::string, std::int32_t>> gCreated;
// Entries stay in gCreated from one test to the next, so a test that checks them clears the list
// first.
class ProgramLayer : public TCustomGDESchemaLayer {
  VELT_POLY_ITEM(ProgramLayer)
 public:
  using TCustomGDESchemaLayer::TCustomGDESchemaLayer;
  // Name and link are read at the moment of the call, which makes the record sensitive to links
  // being resolved too late.
  void DoCreate() override { gCreated.push_back({Name(), Link()}); }
};

}  // namespace

TEST(GDESchema, NewLayerDefaultsAndUnansweredProtocol) {
  TGDESchema S;
  // An extra layer goes in first, so that L sits at index 1 and its default name shows the number.
  S.Layers().AddLayer();
  TCustomGDESchemaLayer* L = S.Layers().AddLayer();
  EXPECT_EQ(L->Attributes(), 838);
  EXPECT_EQ(L->ItemClass(), icDontCare);
  EXPECT_EQ(L->Link(), -1);
  EXPECT_EQ(L->Name(), "Layer1");  // the collection id
  EXPECT_EQ(L->AddMode()->Name(), "Add");
  EXPECT_EQ(L->CurrentMode(), L->AddMode());
  EXPECT_EQ(L->UserModes().Add()->Name(), "UserMode0");
  EXPECT_EQ(L->UserModes().Add()->Name(), "UserMode1");
  EXPECT_FALSE(L->Selectable());
  EXPECT_FALSE(L->Marked());

  // No events: nothing, and every mouse event goes on.
  EXPECT_EQ(L->GetItemCount(), 0);
  // A null world will do here, because without a handler nobody uses it.
  const TXYRect R = L->GetItemRect(nullptr, 0);
  EXPECT_TRUE(R.X1 == 0 && R.Y1 == 0 && R.X2 == 0 && R.Y2 == 0);
  EXPECT_EQ(L->GetItemExtent(nullptr, 0), nullptr);
  EXPECT_FALSE(L->ItemContainsPt(nullptr, 0, TXYPt{0, 0}));
  EXPECT_FALSE(L->ItemIntersectLine(nullptr, 0, TXYPt{0, 0}, TXYPt{1, 1}));
  EXPECT_FALSE(L->ItemIntersectPolygon(nullptr, 0, {TXYPt{0, 0}}, true));
  EXPECT_TRUE(L->ItemMouseDown(nullptr, 0, Qt::LeftButton, {}, TXYPt{0, 0}));
  EXPECT_TRUE(L->ItemMouseMove(nullptr, 0, {}, TXYPt{0, 0}));
  EXPECT_TRUE(L->ItemMouseDblClick(nullptr, 0, Qt::LeftButton, {}, TXYPt{0, 0}));
}

TEST(GDESchema, LayerOutsideTheCollectionGetsTheNeutralAnswers) {
  test::Model M;
  M.AddNode(TXYPt{10, 10});
  // With this third layer the valid indexes are 0 to 2, so the loop tries 3 just past the end, 5
  // further out and -1 below the start.
  M.schema.Layers().AddLayer();
  int Asked = 0;
  M.nodeLayer->OnItemSelect = [&](TCustomGDESchemaLayer*, std::int32_t, TSelectAction) { ++Asked; };
  for (std::int32_t L : {5, -1, 3}) {
    EXPECT_EQ(M.schema.GetItemCount(L), 0);
    const TXYRect R = M.schema.GetItemRect(nullptr, L, 0);
    EXPECT_TRUE(R.X1 == 0 && R.X2 == 0 && R.Y1 == 0 && R.Y2 == 0);
    EXPECT_FALSE(M.schema.ItemContainsPt(nullptr, L, 0, TXYPt{10, 10}));
    EXPECT_FALSE(M.schema.ItemIntersectLine(nullptr, L, 0, TXYPt{0, 0}, TXYPt{20, 20}));
    EXPECT_TRUE(M.schema.ItemMouseUp(nullptr, L, 0, Qt::LeftButton, {}, TXYPt{0, 0}));
    EXPECT_EQ(M.schema.GetLayerAttributes(L), 0);
    M.schema.ItemSelect(L, 0, saSelect);
  }
  EXPECT_EQ(Asked, 0);
  // The counterpart with a valid index: the node at (10, 10) reaches 3 units each way, so (11, 9)
  // lies inside it.
  EXPECT_TRUE(M.schema.ItemContainsPt(nullptr, 0, 0, TXYPt{11, 9}));
}

TEST(GDESchema, RemovingTheActiveLayerActivatesLayerZeroAndTheLastLeavesEntryMode) {
  test::Model M;
  // Declared after the model, so the admin is destroyed while the schema it refers to still
  // exists.
  TCustomGDEAdmin Admin;
  Admin.SetGDESchema(&M.schema);
  EXPECT_EQ(M.schema.ActiveLayer(), M.nodeLayer);  // the first layer added became active
  M.lineLayer->Activate();
  Admin.SetMode(3);
  ASSERT_EQ(Admin.GetMode(), 3);
  EXPECT_EQ(Admin.ModeInfo().Layer, M.lineLayer);
  // Deleting the layer object also takes it out of the schema. M.lineLayer dangles from here on
  // and must not be used again.
  delete M.lineLayer;
  EXPECT_EQ(M.schema.ActiveLayer(), M.nodeLayer);
  EXPECT_EQ(Admin.ModeInfo().Layer, M.nodeLayer);  // the entry follows the new active layer
  EXPECT_EQ(Admin.GetMode(), 3);
  M.schema.Layers().Delete(0);
  EXPECT_EQ(M.schema.ActiveLayer(), nullptr);
  // Losing the last layer drops the entry from mode 3 to 2, whereas losing the line layer above
  // left mode 3 in place.
  EXPECT_EQ(Admin.GetMode(), 2);
  // Without layers entry modes are refused.
  Admin.SetMode(4);
  EXPECT_EQ(Admin.GetMode(), 2);
}

TEST(GDESchema, DestroyedLinkTargetLeavesNoLink) {
  test::Model M;
  TCustomGDESchemaLayer* Third = M.schema.Layers().AddLayer();
  Third->SetLink(0);
  std::vector<std::uint16_t> Flags;
  // Set after the model made its link, so the list holds only what deleting the target causes.
  M.lineLayer->OnChanged = [&](TCustomGDESchemaLayer*, std::uint16_t F) { Flags.push_back(F); };
  // The line layer moves up to index 0 here. A link kept as the bare number 0 would now make it
  // point at itself, hence the expected -1.
  delete M.nodeLayer;
  EXPECT_EQ(M.lineLayer->Link(), -1);
  EXPECT_EQ(Third->Link(), -1);
  EXPECT_EQ(Flags, std::vector<std::uint16_t>{lcLink});
  Third->SetLink(0);
  EXPECT_EQ(Third->LinkLayer(), M.lineLayer);  // now at index 0
  Third->SetLink(-5);
  EXPECT_EQ(Third->LinkLayer(), nullptr);
}

TEST(GDESchema, MarkingNeedsSelectableAndClearingSelectableUnmarks) {
  TGDESchema S;
  TCustomGDESchemaLayer* L = S.Layers().AddLayer();
  std::vector<std::uint16_t> Flags;
  L->OnChanged = [&](TCustomGDESchemaLayer*, std::uint16_t F) { Flags.push_back(F); };
  L->SetMarked(true);
  // The refused call changes nothing and announces nothing; the flag list stays empty.
  EXPECT_FALSE(L->Marked());
  EXPECT_TRUE(Flags.empty());
  L->SetSelectable(true);
  L->SetMarked(true);
  EXPECT_TRUE(L->Marked());
  EXPECT_TRUE(S.Layers().HasMarkedLayer());
  L->SetSelectable(false);
  EXPECT_FALSE(L->Marked());
  // Clearing the selectable state takes the mark away first, so lcMarked is announced before
  // lcSelectable.
  EXPECT_EQ(Flags, (std::vector<std::uint16_t>{lcSelectable, lcMarked, lcMarked, lcSelectable}));
}

TEST(GDESchema, DestroyingTheCurrentUserModeReturnsToTheAddMode) {
  TGDESchema S;
  TCustomGDESchemaLayer* L = S.Layers().AddLayer();
  TGDESchemaLayerUserMode* U = L->UserModes().Add();
  TGDESchemaLayerUserMode* Other = L->UserModes().Add();
  U->Activate();
  EXPECT_TRUE(U->IsCurrent());
  // A mode that is not current can go without disturbing the current one; only the count drops.
  delete Other;
  EXPECT_EQ(L->CurrentMode(), U);
  EXPECT_EQ(L->UserModes().Count(), 1);
  delete U;
  EXPECT_EQ(L->CurrentMode(), L->AddMode());
  EXPECT_EQ(L->UserModes().Count(), 0);
}

TEST(GDESchema, LoadedLinksBeforeTellingLayersTheyExist) {
  // Registered before either schema is built, so both collections are made with the class already
  // known.
  RegisterGDESchemaLayer(ProgramLayer::StaticClass());
  gCreated.clear();
  std::vector<TPolyElement> Stored;
  {
    // Source lives only in this block, so the stored elements have to stand on their own once its
    // layers are gone.
    TGDESchema Source;
    auto* A = Source.Layers().AddLayer(ProgramLayer::StaticClass());
    auto* B = Source.Layers().AddLayer(ProgramLayer::StaticClass());
    auto* C = Source.Layers().AddLayer(ProgramLayer::StaticClass());
    A->SetName("A"), B->SetName("B"), C->SetName("C");
    // C links back to A and A links forward to C. Resolving each link while its layer is being
    // read would miss A's, as layer 2 does not exist yet.
    C->SetLink(0);
    A->SetLink(2);  // a link to a layer that comes later in the stream
    Stored = Source.Layers().Elements();
  }
  // Drops whatever the layers of Source recorded, leaving only calls made for Loaded.
  gCreated.clear();
  TGDESchema Loaded;
  Loaded.SetLoading(true);
  Loaded.Layers().LoadElements(Stored);
  EXPECT_TRUE(gCreated.empty());  // not for layers being read
  // Loading ends here: links are resolved first, then the layers are told in index order. A
  // therefore records link 2, although its target was read last.
  Loaded.Loaded();
  ASSERT_EQ(Loaded.Layers().Count(), 3);
  EXPECT_EQ(Loaded.Layers().GetLayer(2)->LinkLayer(), Loaded.Layers().GetLayer(0));
  EXPECT_EQ(Loaded.Layers().GetLayer(0)->LinkLayer(), Loaded.Layers().GetLayer(2));
  EXPECT_EQ(gCreated, (std::vector<std::pair<std::string, std::int32_t>>{{"A", 2}, {"B", -1}, {"C", 0}}));
  // No layer was activated by hand; after loading, layer 0 is the active one.
  EXPECT_EQ(Loaded.ActiveLayer(), Loaded.Layers().GetLayer(0));

  // A schema whose collection was made before a class existed refuses that class.
  TPolyElement Foreign;
  // The stored element names its class in the ItemClass property, and this name was never
  // registered.
  Foreign.Properties.push_back({"ItemClass", TPolyValue{"NoSuchLayer", false, {}}});
  EXPECT_THROW(Loaded.Layers().LoadElements({Foreign}), EClassNotFound);
}
