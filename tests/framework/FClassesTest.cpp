/*
 * Exercises the object streaming and class registry of FClasses against byte images written out by
 * hand. An object goes to the stream as its class name followed by one block per inheritance
 * level, root first, each opening with a version number. Reading looks the name up in the
 * registry, builds the object and lets Load walk the same levels. Two small stored classes
 * registered by the fixture carry most of the tests, and one left out of the registry shows how
 * the lookup fails. The registry belongs to the whole process, so a class registered by one test
 * stays visible to later ones.
 */
#include "FClasses.h"
#include "WRStream.h"

#include "ByteFixture.h"

#include <gtest/gtest.h>

namespace {

// A small stored class with two levels of its own, versions 1 and 0.
class TTestItem : public TVeltObject {
  VELT_CLASS(TTestItem)
  std::int32_t Value = 0;
  std::string Name = "default";

  void Load(TStream& Stream, std::int32_t Context) override {
    // The parent's level lies first in the stream, so it must be read before this level's version;
    // Store keeps the same order.
    TVeltObject::Load(Stream, Context);
    // The second argument is the newest version this level understands; a higher stored number
    // raises EVeltNovejsiVerzeDat before a field is read.
    std::int32_t version = ReadVersion(Stream, 1);
    Value = ReadInteger(Stream);
    // A version 0 level ends after Value, so reading a string there would eat into whatever
    // follows. Name then keeps its initializer.
    if (version >= 1) Name = ReadString(Stream);
  }
  void Store(TStream& Stream, std::int32_t Context) const override {
    TVeltObject::Store(Stream, Context);
    WriteVersion(Stream, 1);
    WriteInteger(Stream, Value);
    WriteString(Stream, Name);
  }
  std::uint32_t Assign(const TVeltObject& Source, std::int32_t Mode) override {
    // The difference bits are taken before the fields are overwritten; computed afterwards, Value
    // would compare equal and bit 16 would be lost.
    std::uint32_t bits = TVeltObject::Assign(Source, Mode) | Differs(Source);
    const auto& s = static_cast<const TTestItem&>(Source);
    Value = s.Value;
    Name = s.Name;
    return bits;
  }
  std::uint32_t Differs(const TVeltObject& Other) const override {
    // The cast is unchecked, so Other has to be a TTestItem or derived from it. Only Value yields
    // a bit here.
    const auto& o = static_cast<const TTestItem&>(Other);
    return TVeltObject::Differs(Other) | (o.Value != Value ? 16u : 0u);
  }
};
VELT_DEFINE_CLASS(TTestItem, TVeltObject)

class TTestDerived : public TTestItem {
  VELT_CLASS(TTestDerived)
  void Load(TStream& Stream, std::int32_t Context) override {
    TTestItem::Load(Stream, Context);
    // This level has no fields, yet its version number still takes four bytes and must be consumed
    // to leave the stream at the object's end.
    ReadVersion(Stream, 0);
  }
  void Store(TStream& Stream, std::int32_t Context) const override {
    TTestItem::Store(Stream, Context);
    WriteVersion(Stream, 0);
  }
};
VELT_DEFINE_CLASS(TTestDerived, TTestItem)

// Never registered.
class TUnlisted : public TVeltObject {
  VELT_CLASS(TUnlisted)
};
VELT_DEFINE_CLASS(TUnlisted, TVeltObject)

class FClassesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SetUp runs before each test of the fixture, while the registry outlives them, so the static
    // flag limits the registration to once per process.
    static bool registered = false;
    if (!registered) RegisterPersistentClasses({TTestItem::StaticClass(), TTestDerived::StaticClass()});
    registered = true;
  }
  TMemoryStream s;
};

// Byte image of a TTestItem at version 1 whose Name is "x". The class name and the root's version
// are parameters, so that a caller can store a name that does not match the layout.
Bytes Item(const std::string& name, std::int32_t root, std::int32_t value) {
  return Bytes().str(name).i32(root).i32(1).i32(value).str("x");
}

TEST_F(FClassesTest, NilIsTheStringNIL) {
  WriteObject(s, nullptr, 0);
  EXPECT_EQ(Contents(s), Bytes().i32(3).hex({'N', 'I', 'L'}).data);
  s.SetPosition(0);
  EXPECT_EQ(ReadObject(s, 0), nullptr);
  // Four bytes of length and three of text; no version follows a nil object.
  EXPECT_EQ(s.GetPosition(), 7);
}

TEST_F(FClassesTest, ObjectIsWrittenLevelByLevel) {
  TTestDerived d;
  d.Value = 42;
  d.Name = "ž";
  WriteObject(s, &d, 0);
  // Root version 0, then version 1 with 42 and the name, then the derived level's version 0. The ž
  // is the single byte 0x9E in the stream but two bytes in memory as UTF-8, so both directions
  // convert.
  EXPECT_EQ(Contents(s),
            Bytes().str("TTestDerived").i32(0).i32(1).i32(42).str("\x9E").i32(0).data);
  s.SetPosition(0);
  auto back = ReadObject(s, 0);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->ClassType(), TTestDerived::StaticClass());
  EXPECT_EQ(static_cast<TTestDerived&>(*back).Value, 42);
  EXPECT_EQ(static_cast<TTestDerived&>(*back).Name, "ž");
}

TEST_F(FClassesTest, OlderLevelVersionLeavesLaterFieldsAtTheirDefaults) {
  Fill(s, Bytes().str("TTestItem").i32(0).i32(0).i32(5));
  auto item = ReadObject(s, 0);
  EXPECT_EQ(static_cast<TTestItem&>(*item).Value, 5);
  EXPECT_EQ(static_cast<TTestItem&>(*item).Name, "default");
}

// The lookup is case-sensitive: the upper and lower case spellings of a registered name fail just
// like an unknown one.
TEST_F(FClassesTest, UnregisteredNameIsInternalErrorFive) {
  for (const std::string& name : {std::string("TFoo"), std::string("TTESTITEM"), std::string("ttestitem")}) {
    Fill(s, Item(name, 0, 1));
    try {
      ReadObject(s, 0);
      FAIL() << name;
    } catch (const EVeltException& e) {
      EXPECT_EQ(std::string(e.what()), "Interní chyba: FClasses (5): Čtení neregistrovaného objektu " + name + "!");
    }
    // Reading stops right after the name, before the first version: "TFoo" leaves the position at
    // 8.
    EXPECT_EQ(s.GetPosition(), 4 + static_cast<std::int64_t>(name.size()));
  }
}

TEST_F(FClassesTest, NewerVersionNamesTheMostDerivedClass) {
  // Here the root level is the one too new, 1 where 0 is written, yet the message names the class
  // of the whole object.
  Fill(s, Bytes().str("TTestDerived").i32(1).i32(1).i32(1).str("x").i32(0));
  try {
    ReadObject(s, 0);
    FAIL();
  } catch (const EVeltNovejsiVerzeDat& e) {
    EXPECT_STREQ(e.what(),
                 "Čtená data (TTestDerived) byla vytvořena novější verzí programu - kontaktujte "
                 "distributora pro upgrade!");
  }
  Fill(s, Bytes().str("TTestItem").i32(0).i32(2).i32(1));
  EXPECT_THROW(ReadObject(s, 0), EVeltNovejsiVerzeDat);
}

TEST_F(FClassesTest, GivenClassOverridesTheStoredName) {
  // The stored name is not registered, but it is only read past: the class passed in decides what
  // is built. The name NIL still gives a null result.
  Fill(s, Item("TSomethingElse", 0, 9));
  auto item = ReadObjectOfClass(s, TTestItem::StaticClass(), 0);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->ClassType(), TTestItem::StaticClass());
  EXPECT_EQ(static_cast<TTestItem&>(*item).Value, 9);

  Fill(s, Bytes().str("NIL"));
  EXPECT_EQ(ReadObjectOfClass(s, TTestItem::StaticClass(), 0), nullptr);
}

TEST_F(FClassesTest, ExpectedClassRefusesAnotherRegisteredClass) {
  Fill(s, Item("TTestItem", 0, 3));
  EXPECT_THROW(velt::ReadObjectAs<TTestDerived>(s, 0), EReadError);
  Fill(s, Bytes().str("TTestDerived").i32(0).i32(1).i32(3).str("x").i32(0));
  auto derived = velt::ReadObjectAs<TTestItem>(s, 0);  // a derived class is welcome
  ASSERT_NE(derived, nullptr);
  EXPECT_EQ(derived->Value, 3);
}

TEST_F(FClassesTest, DamagedObjectStreamsAreReadErrors) {
  const Bytes cases[] = {
      Bytes().str("TTestItem").i32(0).i32(1),      // ends inside a level
      Bytes().str("TTestItem").i32(-1),            // negative version
      Bytes().i32(1000).hex({'T'}),                // name longer than the stream
      Bytes(),                                     // nothing at all
  };
  for (const Bytes& c : cases) {
    Fill(s, c);
    EXPECT_THROW(ReadObject(s, 0), EReadError);
  }
}

TEST_F(FClassesTest, CloneCopiesThroughTheStream) {
  TTestItem item;
  item.Value = 7;
  item.Name = "klon";
  auto copy = item.Clone(0);
  ASSERT_NE(copy, nullptr);
  // Name is compared on its own because Differs looks only at Value.
  EXPECT_EQ(static_cast<TTestItem&>(*copy).Name, "klon");
  EXPECT_EQ(item.Differs(*copy), 0u);

  TUnlisted unlisted;
  try {
    // Clone reads back what it wrote, so it needs a registered class and fails with the reader's
    // message.
    unlisted.Clone(0);
    FAIL();
  } catch (const EVeltException& e) {
    EXPECT_STREQ(e.what(), "Interní chyba: FClasses (5): Čtení neregistrovaného objektu TUnlisted!");
  }
}

TEST_F(FClassesTest, CreateCopyAndRootBits) {
  TTestItem item;
  item.Value = 11;
  auto copy = CreateCopy(item);
  EXPECT_EQ(static_cast<TTestItem&>(*copy).Value, 11);
  TVeltObject a, b;
  EXPECT_EQ(a.Assign(b, 0), 0u);
  EXPECT_EQ(a.Differs(b), 0u);
  // Interface references never own the object.
  EXPECT_EQ(a.AddRef(), 0xFFFFFFFFu);
  // The object lives on the stack, so a Release that deleted it would be fatal; the constant count
  // shows that nothing is counted.
  EXPECT_EQ(a.Release(), 0xFFFFFFFFu);
}

TEST(FClassesErrors, MessagesOfTheErrorHelpers) {
  const TVeltClassInfo bitarr{"TBitArr", nullptr, nullptr};
  try {
    RaiseClassError<EVeltException>(&bitarr, "abc");
  } catch (const EVeltException& e) {
    EXPECT_STREQ(e.what(), "TBitArr: abc.");
  }
  try {
    RaiseInternalError("WRSystem", 1);
  } catch (const EVeltException& e) {
    EXPECT_STREQ(e.what(), "Interní chyba: WRSystem (1)");
  }
  try {
    // The explicit length 5 keeps the embedded zero in the string, while what() is a C string and
    // ends at it, leaving "ab".
    RaiseInternalError("WRSystem", 23, std::string("ab\0cd", 5));
  } catch (const EVeltException& e) {
    EXPECT_STREQ(e.what(), "Interní chyba: WRSystem (23): ab");
  }
  TVeltObject root;
  try {
    root.Error("x");
  } catch (const EVeltException& e) {
    EXPECT_STREQ(e.what(), "TVeltObject: x.");
  }
}

}  // namespace

namespace {

TEST(FClassesRegistry, FrameworkClassesComeFirstAndAbstractOnesAreNotBuilt) {
  const std::vector<TVeltClass>& classes = GetRegisteredClasses();
  ASSERT_GE(classes.size(), 9u);
  EXPECT_STREQ(classes[0]->Name, "TBitArr");
  EXPECT_STREQ(classes[1]->Name, "TWRCollection");
  EXPECT_STREQ(classes[2]->Name, "TDataVector");
  // The third member is the function that builds an object; null marks a class that cannot be
  // built, and reading then reports it like an unregistered one.
  const TVeltClassInfo abstract{"TAbstract", TVeltObject::StaticClass(), nullptr};
  TMemoryStream s;
  Fill(s, Bytes().str("TAbstract").i32(0));
  try {
    ReadObjectOfClass(s, &abstract, 0);
    FAIL();
  } catch (const EVeltException& e) {
    EXPECT_STREQ(e.what(), "Interní chyba: FClasses (5): Čtení neregistrovaného objektu TAbstract!");
  }
}

}  // namespace

namespace {

TEST(FClassesRegistry, AReplacingClassTakesTheStandInsPlaceWhateverTheOrder) {
  // The registry keeps the addresses of these descriptors, as the comparison with &real shows, so
  // they are static and outlive the test.
  static const TVeltClassInfo stand_in{"TReplacedByName", nullptr, []() -> TVeltObject* { return new TVeltObject(); }};
  static const TVeltClassInfo real{"TReplacedByName", nullptr, []() -> TVeltObject* { return new TTestItem(); }};
  static const TVeltClassInfo other{"TAppendedByName", nullptr, []() -> TVeltObject* { return new TTestItem(); }};
  // Counts the entries with this name and hands back the last one; last stays untouched when there
  // is none.
  auto count = [](std::string_view name, TVeltClass& last) {
    int n = 0;
    for (TVeltClass c : GetRegisteredClasses())
      if (name == c->Name) {
        ++n;
        last = c;
      }
    return n;
  };
  RegisterPersistentClass(&stand_in);
  RegisterPersistentClassReplacing(&real);
  TVeltClass found = nullptr;
  EXPECT_EQ(count("TReplacedByName", found), 1);
  EXPECT_EQ(found, &real);
  // No entry has this name yet, so the replacing call simply adds one.
  RegisterPersistentClassReplacing(&other);
  EXPECT_EQ(count("TAppendedByName", found), 1);
  EXPECT_EQ(found, &other);
}

}  // namespace
