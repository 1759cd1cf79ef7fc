/*
 * Checks a collection that holds items of several classes, using small layer classes that write
 * and read their own properties. Items are turned into elements, which are property lists headed
 * by the class name, sent through a stream and loaded into a second collection for comparison.
 * Other tests cover refused classes, a changed item class, removal from either side and damaged
 * input. The shared counter g_alive, moved by constructors and destructors, shows whether replaced
 * and deleted items are really freed.
 */
#include "RCPlColl.h"

#include "FClasses.h"
#include "WRStream.h"

#include <gtest/gtest.h>

namespace {

int g_alive = 0;

// A layer with a name, counting the living items.
class TNamedLayer : public TPolyCollectionItem {
  VELT_POLY_ITEM(TNamedLayer)
 public:
  explicit TNamedLayer(TPolyCollectionAdapter* a) : TPolyCollectionItem(a) { ++g_alive; }
  ~TNamedLayer() override { --g_alive; }
  std::string Name;
  void WriteProperties(std::vector<std::pair<std::string, TPolyValue>>& Out) const override {
    Out.push_back({"Name", TPolyValue{Name, false, {}}});
  }
  void ReadProperty(const std::string& N, const TPolyValue& V) override {
    if (N == "Name") Name = V.Text;
  }
};

// A layer with a name and a nested list of modes.
class TModeLayer : public TNamedLayer {
  VELT_POLY_ITEM(TModeLayer)
 public:
  using TNamedLayer::TNamedLayer;
  std::vector<TPolyElement> UserModes;
  void WriteProperties(std::vector<std::pair<std::string, TPolyValue>>& Out) const override {
    // The base goes first, so Name comes before UserModes; the test below reads the properties by
    // position.
    TNamedLayer::WriteProperties(Out);
    Out.push_back({"UserModes", TPolyValue{"", true, UserModes}});
  }
  void ReadProperty(const std::string& N, const TPolyValue& V) override {
    TNamedLayer::ReadProperty(N, V);
    if (N == "UserModes") UserModes = V.List;
  }
};

// Left out of the class list of the collections here, so an element that names it must be refused.
class TOutsider : public TNamedLayer {
  VELT_POLY_ITEM(TOutsider)
 public:
  using TNamedLayer::TNamedLayer;
};


TEST(PolyCollection, ElementsNameTheirClassFirstAndReadBack) {
  TPolyCollection c({TNamedLayer::StaticClass(), TModeLayer::StaticClass()}, "Layers");
  static_cast<TNamedLayer*>(c.Add(TNamedLayer::StaticClass()))->Name = "Zaklad";
  auto* modes = static_cast<TModeLayer*>(c.Add(TModeLayer::StaticClass()));
  modes->Name = "Pomocny";
  modes->UserModes.push_back(TPolyElement{{{"Mode", TPolyValue{"1", false, {}}}}});
  EXPECT_EQ(modes->GetNamePath(), "Layers[1]");

  const std::vector<TPolyElement> elements = c.Elements();
  ASSERT_EQ(elements.size(), 2u);
  const auto& p = elements[1].Properties;
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0].first, "ItemClass");
  EXPECT_EQ(p[0].second.Text, "TModeLayer");
  EXPECT_EQ(p[1].first, "ItemData.Name");
  EXPECT_EQ(p[2].first, "ItemData.UserModes");
  EXPECT_TRUE(p[2].second.IsList);

  TMemoryStream s;
  WritePolyElements(s, elements);
  // Writing leaves the position at the end of the stream, so it must go back to the start before
  // reading.
  s.Seek(0, soBeginning);
  TPolyCollection back({TNamedLayer::StaticClass(), TModeLayer::StaticClass()}, "Layers");
  back.LoadElements(ReadPolyElements(s));
  ASSERT_EQ(back.Count(), 2);
  auto* read = dynamic_cast<TModeLayer*>(back.GetItem(1));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->Name, "Pomocny");
  EXPECT_EQ(read->UserModes, modes->UserModes);
  EXPECT_EQ(back.Elements(), elements);
}

TEST(PolyCollection, ClassOutsideTheListStopsReading) {
  TPolyCollection c({TNamedLayer::StaticClass()});
  std::vector<TPolyElement> elements{TPolyElement{{{"ItemClass", TPolyValue{"TOutsider", false, {}}}}}};
  try {
    c.LoadElements(elements);
    FAIL();
  } catch (const EClassNotFound& e) {
    EXPECT_STREQ(e.what(), "Class TOutsider is not valid item class for this collection");
  }
  // The refused element must not leave a half-made item behind.
  EXPECT_EQ(c.Count(), 0);
}

TEST(PolyCollection, SameClassKeepsTheItemAndEitherSideMayGoFirst) {
  // Later counts are compared with this value, so items alive elsewhere do not matter.
  const int before = g_alive;
  {
    TPolyCollection c({TNamedLayer::StaticClass(), TModeLayer::StaticClass()});
    auto* item = static_cast<TNamedLayer*>(c.Add(TNamedLayer::StaticClass()));
    item->Name = "a";
    TPolyCollectionAdapter* adapter = item->Adapter();
    adapter->SetItemClass("TNamedLayer");
    EXPECT_EQ(adapter->Item(), item);
    EXPECT_EQ(item->Name, "a");
    // Another class replaces the item: the old one is destroyed and a new one made, so the count
    // stays at one. From here "item" points to a freed object, and the test goes through the
    // collection instead.
    adapter->SetItemClass("TModeLayer");
    EXPECT_EQ(c.GetItem(0)->ClassName(), "TModeLayer");
    EXPECT_EQ(g_alive, before + 1);

    c.Add(TNamedLayer::StaticClass());
    TPolyCollectionItem* third = c.Add(TNamedLayer::StaticClass());
    delete third;  // the element leaves with its item
    EXPECT_EQ(c.Count(), 2);
    c.Delete(0);  // the item leaves with its element
    EXPECT_EQ(c.Count(), 1);
    EXPECT_EQ(g_alive, before + 1);
    // One item is left, so index 5 is cut to the last valid one, 0.
    c.GetItem(0)->SetIndex(5);
    EXPECT_EQ(c.GetItem(0)->GetIndex(), 0);
    EXPECT_THROW(c.GetItem(1), EListError);
    EXPECT_EQ(c.GetItemClass(-1), nullptr);
    // Two classes are listed, so 0 and 1 are valid and 2 is just past the end.
    EXPECT_EQ(c.GetItemClass(2), nullptr);
    EXPECT_EQ(c.GetItemClass(1), TModeLayer::StaticClass());
    EXPECT_EQ(c.FindItemClass("tmodelayer"), nullptr);  // exact names
  }
  EXPECT_EQ(g_alive, before);
}

TEST(PolyCollection, DamagedCountIsAReadingError) {
  TMemoryStream s;
  // The stream promises a million elements and holds none.
  WriteInteger(s, 1000000);
  s.Seek(0, soBeginning);
  EXPECT_THROW(ReadPolyElements(s), EReadError);
}

}  // namespace
