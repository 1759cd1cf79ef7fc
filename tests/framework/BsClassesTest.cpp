/*
 * Pins down how objects derived from TBsObject stream themselves, assign, compare and announce
 * changes. Small sample classes each keep or break one rule of the framework. The tests feed them
 * hand-written byte streams or call them directly, then check either the resulting state or the
 * exact number and text of the precondition failure. Streaming runs from the base outwards: each
 * Load or Store calls the inherited one first, then handles its own version and fields, so the
 * byte order follows the class hierarchy. Change tests rely on nested BeginChange and EndChange
 * calls, where only the outermost close raises the event.
 */
#include "BsClasses.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using velt::BsMemoryStream;
using Bytes = std::vector<uint8_t>;

namespace {

// A level with data, streaming one 16-bit word in version 2 (version 1 had none).
class TSampleData : public TBsPolymorphicObject {
  BS_CLASS(TSampleData, TBsPolymorphicObject)
 public:
  static uint8_t ClassFlags() { return kBsFlagNoAssign | kBsFlagNoDiffers; }
  // The inherited call must come first, because it consumes the signature and the base versions
  // that precede this level's bytes. A stored version 1 carries no word, so Value then keeps what
  // it had.
  void Load(velt::BsByteStream& stream) override {
    inherited::Load(stream);
    if (ReadVersion(stream, StaticClassType(), 2) >= 2) Value = BsReadWord(stream);
  }
  void Store(velt::BsByteStream& stream) override {
    inherited::Store(stream);
    WriteVersion(stream, StaticClassType(), 2);
    BsWriteWord(stream, Value);
  }
  // Opens its own bracket, so it works alone or nested. Inside a caller's bracket the number is
  // only collected; called alone, this bracket is the outermost one and the event fires before
  // Touch returns. What EndChange hands back is dropped.
  void Touch(int property) {
    TBsChangeSet ignored;
    BeginChange(ignored);
    BsSetInclude(CollectedChanges(), property);
    EndChange(ignored);
  }
  uint16_t Value = 0;
};

// Read under its old class name as well.
class TRenamedData : public TSampleData {
  BS_CLASS(TRenamedData, TSampleData)
 public:
  // With kBsFlagNoData this level writes no version byte: its stored form is the signature, three
  // versions (1, 1, 2) and the word, just as long as that of TSampleData.
  static uint8_t ClassFlags() { return kBsFlagNoData | kBsFlagNoAssign | kBsFlagNoDiffers; }

 protected:
  // Offers one extra signature, at index 0, and reports found as false for other indexes. In the
  // stream it appears low byte first, as 21 3E.
  void AlternativeSignature(int index, uint16_t& signature, bool& found) override {
    found = index == 0;
    if (found) signature = 0x3E21;  // signature of "TOldSampleData"
  }
};

// Leaves out the inherited calls in both directions, so its own version call is the first one made
// and the base levels have not been passed.
class TForgetful : public TBsPolymorphicObject {
  BS_CLASS(TForgetful, TBsPolymorphicObject)
 public:
  static uint8_t ClassFlags() { return kBsFlagNoAssign | kBsFlagNoDiffers; }
  void Load(velt::BsByteStream& stream) override { ReadVersion(stream, StaticClassType(), 1); }
  void Store(velt::BsByteStream& stream) override { WriteVersion(stream, StaticClassType(), 1); }
};

// Names the wrong class level in its own version call.
class TMisplaced : public TBsPolymorphicObject {
  BS_CLASS(TMisplaced, TBsPolymorphicObject)
 public:
  static uint8_t ClassFlags() { return kBsFlagNoAssign | kBsFlagNoDiffers; }
  void Load(velt::BsByteStream& stream) override {
    inherited::Load(stream);
    // The inherited call has already dealt with the TBsObject level, so naming it again leaves the
    // TMisplaced level without a version call.
    ReadVersion(stream, TBsObject::StaticClassType(), 1);
  }
  void Store(velt::BsByteStream& stream) override {
    inherited::Store(stream);
    WriteVersion(stream, TBsObject::StaticClassType(), 1);
  }
};

// Has data of its own (no flag 1) but streams nothing.
class TStoresNothing : public TBsPolymorphicObject {
  BS_CLASS(TStoresNothing, TBsPolymorphicObject)
 public:
  // kBsFlagNoData is left out on purpose: the level thereby claims data, and the absent Store
  // override contradicts that claim.
  static uint8_t ClassFlags() { return kBsFlagNoAssign | kBsFlagNoDiffers; }
};

// Neither overrides Assign nor declares kBsFlagNoAssign itself; the Assign test expects this
// silence to be reported as failure 6.
class TSilentAboutAssign : public TBsObject {
  BS_CLASS(TSilentAboutAssign, TBsObject)
};

// The accepted counterpart: it has no Assign override and its flags say so.
class TDeclaresNoAssign : public TBsObject {
  BS_CLASS(TDeclaresNoAssign, TBsObject)
 public:
  static uint8_t ClassFlags() { return kBsFlagNoAssign | kBsFlagNoDiffers; }
};

// Declares that it leaves Assign alone but overrides it all the same.
class TContradictsFlags : public TDeclaresNoAssign {
  BS_CLASS(TContradictsFlags, TDeclaresNoAssign)
 public:
  static uint8_t ClassFlags() { return kBsFlagNoAssign | kBsFlagNoDiffers; }
  // Forwarding adds no behaviour; the presence of the override alone is what contradicts
  // kBsFlagNoAssign.
  void Assign(TBsObject* source, TBsChangeSet& changes) override { inherited::Assign(source, changes); }
};

// Runs f and demands an EAssertionFailed from unit BsClasses with exactly this number and text. An
// exception of another type is not caught here, so it leaves the helper and fails the test.
template <class F>
void ExpectPrecondition(F&& f, int number, const std::string& text) {
  try {
    f();
    // Reached only when f returns normally. ADD_FAILURE is not fatal, so the calling test goes on
    // with its remaining checks.
    ADD_FAILURE() << "no precondition failure, expected #" << number;
  } catch (const velt::EAssertionFailed& e) {
    EXPECT_EQ(e.UnitName(), "BsClasses");
    EXPECT_EQ(e.Number(), number);
    EXPECT_EQ(e.Text(), text);
  }
}

// Stored form of TSampleData with Value 0x1234: signature 0x45A7, TBsObject 1,
// TBsPolymorphicObject 1, TSampleData 2, the word.
const Bytes kSampleBytes = {0xA7, 0x45, 0x01, 0x01, 0x02, 0x34, 0x12};

}  // namespace

TEST(BsClasses, StoredFormIsSignatureThenOneVersionPerLevel) {
  TSampleData object;
  object.Value = 0x1234;
  BsMemoryStream out;
  object.Store(out);
  EXPECT_EQ(out.Bytes(), kSampleBytes);

  BsMemoryStream in(kSampleBytes);
  auto loaded = velt::BsLoadObject<TSampleData>(in);
  EXPECT_EQ(loaded->Value, 0x1234);
  // Load must consume all seven bytes, so that an object stored after this one would start at the
  // right place.
  EXPECT_EQ(in.Position(), kSampleBytes.size());
}

TEST(BsClasses, OlderVersionLoadsWithoutTheNewField) {
  // The last byte is version 1 of TSampleData and nothing follows it. An attempt to read the word
  // would run out of data instead of leaving 0.
  BsMemoryStream in(Bytes{0xA7, 0x45, 0x01, 0x01, 0x01});
  EXPECT_EQ(velt::BsLoadObject<TSampleData>(in)->Value, 0);
}

TEST(BsClasses, NewerStoredVersionIsRefusedWithTheClassName) {
  // Version 3 exceeds the 2 that TSampleData reads. Two more bytes follow, so the refusal comes
  // from the version and not from a short stream.
  BsMemoryStream in(Bytes{0xA7, 0x45, 0x01, 0x01, 0x03, 0x00, 0x00});
  try {
    velt::BsLoadObject<TSampleData>(in);
    FAIL();
  } catch (const EBsStorageNewerVersion& e) {
    EXPECT_STREQ(e.what(), "TSampleData");
  }
}

TEST(BsClasses, ForeignSignatureIsAClassMismatch) {
  // Everything after the zero signature is well formed, which leaves the signature as the only
  // reason to refuse.
  BsMemoryStream in(Bytes{0x00, 0x00, 0x01, 0x01, 0x02, 0x00, 0x00});
  try {
    velt::BsLoadObject<TSampleData>(in);
    FAIL();
  } catch (const EBsStorageClassMismatch& e) {
    EXPECT_STREQ(e.what(), "TSampleData");
  }
}

TEST(BsClasses, AlternativeSignatureIsAccepted) {
  BsMemoryStream in(Bytes{0x21, 0x3E, 0x01, 0x01, 0x02, 0x07, 0x00});
  EXPECT_EQ(velt::BsLoadObject<TRenamedData>(in)->Value, 7);
  // These bytes start with the signature of the parent, TSampleData. Deriving from a class does
  // not make its signature acceptable.
  BsMemoryStream foreign(Bytes{0xA7, 0x45, 0x01, 0x01, 0x02, 0x07, 0x00});
  EXPECT_THROW(velt::BsLoadObject<TRenamedData>(foreign), EBsStorageClassMismatch);
}

TEST(BsClasses, ShortDataRaisesTheStreamError) {
  // The stream ends after the low byte of the word.
  BsMemoryStream in(Bytes{0xA7, 0x45, 0x01, 0x01, 0x02, 0x34});
  EXPECT_THROW(velt::BsLoadObject<TSampleData>(in), velt::EBsStreamError);
}

TEST(BsClasses, LoadWithoutInheritedCallIsNamedAtItsOwnReadVersion) {
  // One byte is enough: without the inherited call no signature is read, and the failure is raised
  // at the first version call. The message names the nearest base level first, then the class that
  // skipped it.
  BsMemoryStream in(Bytes{0x01});
  ExpectPrecondition([&] { velt::BsLoadObject<TForgetful>(in); }, 10,
                     "Incorrect ReadVersion call in TBsPolymorphicObject.Load or missing inherited Load call in "
                     "TForgetful.Load");
}

TEST(BsClasses, StoreWithoutInheritedCallIsNamedAtItsOwnWriteVersion) {
  TForgetful object;
  BsMemoryStream out;
  ExpectPrecondition([&] { object.Store(out); }, 12,
                     "Incorrect WriteVersion call in TBsPolymorphicObject.Store or missing inherited Store call in "
                     "TForgetful.Store");
}

TEST(BsClasses, VersionCallNamingAnotherLevelIsMisplaced) {
  // Signature and base versions are valid, so loading gets as far as the misplaced call itself.
  BsMemoryStream in(Bytes{0x8C, 0x48, 0x01, 0x01, 0x01});  // signature of "TMisplaced" is 0x488C
  ExpectPrecondition([&] { velt::BsLoadObject<TMisplaced>(in); }, 8,
                     "Misplaced ReadVersion(?, TBsObject, ?) call or missing ReadVersion call in TMisplaced.Load");
  // Created on the heap because BsFree destroys it below, after the failed Store, to show that
  // destruction still works.
  auto* object = new TMisplaced;
  BsMemoryStream out;
  ExpectPrecondition([&] { object->Store(out); }, 9,
                     "Misplaced WriteVersion(?, TBsObject, ?) call or missing WriteVersion call in TMisplaced.Store");
  // The failed pass leaves no trail behind for destruction.
  EXPECT_NO_THROW(velt::BsFree(object));
}

TEST(BsClasses, DataLevelThatDoesNotStreamBreaksItsFlags) {
  TStoresNothing object;
  BsMemoryStream out;
  ExpectPrecondition([&] { object.Store(out); }, 6,
                     "Virtual method TStoresNothing.Store definition (or absence) does not comply with class flags");
}

TEST(BsClasses, AssignChecksTheLevelsAgainstTheirFlags) {
  TSilentAboutAssign silent, other;
  TBsChangeSet changes;
  ExpectPrecondition([&] { silent.Assign(&other, changes); }, 6,
                     "Virtual method TSilentAboutAssign.Assign definition (or absence) does not comply with class flags");
  TDeclaresNoAssign declares, source;
  // The set starts with a member so that the next check proves Assign empties it, rather than
  // finding it empty from the start.
  BsSetInclude(changes, 5);
  declares.Assign(&source, changes);
  EXPECT_FALSE(BsSetNotEmpty(changes));
  TContradictsFlags contradicts;
  ExpectPrecondition([&] { contradicts.Assign(&source, changes); }, 6,
                     "Virtual method TContradictsFlags.Assign definition (or absence) does not comply with class flags");
  ExpectPrecondition([&] { declares.Assign(nullptr, changes); }, 3,
                     "TBsObject.Assign - cannot assign properties from NIL instance");
}

TEST(BsClasses, DiffersReportsDifferentClasses) {
  TDeclaresNoAssign a, b;
  TContradictsFlags c;
  TBsChangeSet differences;
  a.Differs(&b, differences);
  EXPECT_FALSE(BsSetNotEmpty(differences));
  // TContradictsFlags derives from TDeclaresNoAssign, yet it counts as a different class.
  // Comparing whole sets below also shows that no other difference is reported.
  a.Differs(&c, differences);
  TBsChangeSet expected;
  BsSetInclude(expected, kBsDiffClass);
  EXPECT_EQ(differences, expected);
  ExpectPrecondition([&] { a.Differs(nullptr, differences); }, 4,
                     "TBsObject.Differs - cannot compare properties with NIL instance");
}

TEST(BsClasses, ChangeEventFiresOnceWhenTheOutermostBracketCloses) {
  TSampleData object;
  std::vector<TBsChangeSet> events;
  object.OnChanged = [&](TBsObject* sender, const TBsChangeSet& changes) {
    EXPECT_EQ(sender, &object);
    events.push_back(changes);
  };
  TBsChangeSet changes;
  // Balanced nested brackets with nothing collected raise no event, not even at the outermost
  // close.
  object.BeginChange(changes);
  object.BeginChange(changes);
  object.EndChange(changes);
  object.EndChange(changes);
  EXPECT_TRUE(events.empty());

  object.BeginChange(changes);
  object.Touch(3);
  // Numbers 3 and 40 fall into different 32-bit words of the set, so both words must survive until
  // the event.
  object.Touch(40);
  EXPECT_TRUE(events.empty());
  object.EndChange(changes);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_TRUE(events[0].Contains(3));
  EXPECT_TRUE(events[0].Contains(40));
  // The outermost EndChange also gives the caller the same set that the event received.
  EXPECT_EQ(changes, events[0]);

  object.Touch(7);  // the collected set was cleared after the event
  ASSERT_EQ(events.size(), 2u);
  EXPECT_FALSE(events[1].Contains(3));
  EXPECT_TRUE(events[1].Contains(7));
}

TEST(BsClasses, UnbalancedBracketsArePreconditionFailures) {
  TSampleData object;
  TBsChangeSet changes;
  ExpectPrecondition([&] { object.EndChange(changes); }, 2, "TBsObject.EndChange - missing BeginChange call");
  auto* open = new TSampleData;
  open->BeginChange(changes);
  // The failed BsFree leaves both the object and the pointer intact, so the bracket can still be
  // closed and the object freed properly. Only the successful call sets the pointer to null.
  ExpectPrecondition([&] { velt::BsFree(open); }, 1, "TBsObject.Destroy - unbalanced Begin/EndChange calls");
  ASSERT_NE(open, nullptr);
  open->EndChange(changes);
  velt::BsFree(open);
  EXPECT_EQ(open, nullptr);
}
