/*
 * Checks the bit patterns that stand for unset numbers, and the storing of COM objects in a stream
 * as a 16-byte class identifier followed by the object's own data. A small component, its counting
 * factory and an object that cannot be stored serve as subjects. The fixture registers the factory
 * and ties the class to IValue before each test; writing then goes through the component's Save,
 * and reading through the registration, the factory and Load. Failures are expected as ComError,
 * with the target pointer left empty where a class is refused.
 */
#include "ComUtils.h"

#include "ComCreate.h"
#include "ComObject.h"
#include "ComStreams.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace velt::com;

namespace {

TEST(UnsetValues, OnlyTheAllOnesPatternIsUnset) {
  const double unset = UnsetDouble();
  std::uint8_t bytes[8];
  std::memcpy(bytes, &unset, 8);
  for (std::uint8_t b : bytes) EXPECT_EQ(b, 0xFF);
  EXPECT_TRUE(IsUnsetDouble(unset));
  double x = 1;
  SetUnsetDouble(x);
  EXPECT_TRUE(IsUnsetDouble(x));

  // These are NaNs too, some only one bit away from the unset pattern, so the test must compare
  // bits. A check with isnan would take them for unset, and a comparison with == would fail even
  // for the unset value itself, since a NaN equals nothing.
  const std::uint64_t other_nans[] = {0x7FF8000000000000ull, 0xFFF8000000000000ull, 0x7FFFFFFFFFFFFFFFull,
                                      0xFFFFFFFFFFFFFFFEull, 0xFFF0000000000001ull};
  for (std::uint64_t bits : other_nans) {
    double nan;
    std::memcpy(&nan, &bits, 8);
    ASSERT_TRUE(std::isnan(nan));
    EXPECT_FALSE(IsUnsetDouble(nan)) << std::hex << bits;
  }
  EXPECT_FALSE(IsUnsetDouble(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(IsUnsetDouble(0.0));

  EXPECT_EQ(UnsetInt(), static_cast<std::int32_t>(0x80000000u));
  // The lowest int is written as a subtraction because 2147483648 alone does not fit an int. Its
  // neighbour on the next line must already count as an ordinary number.
  EXPECT_TRUE(IsUnsetInt(-2147483647 - 1));
  EXPECT_FALSE(IsUnsetInt(-2147483647));
  std::int32_t v = 0;
  SetUnsetInt(v);
  EXPECT_TRUE(IsUnsetInt(v));
}

struct IValue : IUnknown {
  static const IID& iid() {
    static const IID id = MakeGuid("{0E9B6F10-7A51-4C1D-9D7B-4E6B7A3C2F01}");
    return id;
  }
  virtual std::int32_t Value() = 0;
  virtual void SetValue(std::int32_t v) = 0;
};

struct INotThere : IUnknown {
  static const IID& iid() {
    static const IID id = MakeGuid("{0E9B6F10-7A51-4C1D-9D7B-4E6B7A3C2F02}");
    return id;
  }
};

const CLSID kComponent = MakeGuid("{0E9B6F10-7A51-4C1D-9D7B-4E6B7A3C2F03}");

// An outside component that persists one int32 through its stream.
class Component final : public ComObject<Component, IValue, IPersistStream> {
 public:
  std::int32_t Value() override { return value_; }
  void SetValue(std::int32_t v) override { value_ = v; }
  HRESULT GetClassID(CLSID* c) override {
    *c = kComponent;
    return S_OK;
  }
  HRESULT IsDirty() override { return S_FALSE; }
  HRESULT Load(IStream* s) override {
    ULONG read = 0;
    HRESULT hr = s->Read(&value_, 4, &read);
    // A read that ends early need not report failure, so the byte count is checked as well.
    // Without it a stream that stops inside the number would load as a component with a wrong
    // value.
    return FAILED(hr) || read != 4 ? STG_E_READFAULT : S_OK;
  }
  HRESULT Save(IStream* s, bool) override { return s->Write(&value_, 4, nullptr); }
  HRESULT GetSizeMax(std::uint64_t*) override { return E_NOTIMPL; }

 private:
  std::int32_t value_ = 0;
};

// Counts the components it makes, so that a test sees whether reading created one.
class Factory final : public ComObject<Factory, IClassFactory> {
 public:
  static inline int made = 0;
  HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) override {
    if (outer) return CLASS_E_NOAGGREGATION;
    // Counted after the aggregation check, so a refused call does not show up as a component made.
    // The local pointer holds the component while QueryInterface gives the caller a reference of
    // its own.
    ++made;
    ComPtr<IValue> c(new Component);
    return c->QueryInterface(iid, object);
  }
  HRESULT LockServer(bool) override { return S_OK; }
};

// Offers IValue but not IPersistStream, so there is no way to write it and WritePersistObject has
// to fail.
class PlainObject final : public ComObject<PlainObject, IValue> {
 public:
  std::int32_t Value() override { return 0; }
  void SetValue(std::int32_t) override {}
};

class ComUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ComPtr<IClassFactory> f(new Factory);
    cookie_ = CoRegisterClassObject(kComponent, f.Get());
    // Ties the stored class to the one interface a reader may expect from it. TearDown revokes
    // only the factory, so this call is repeated for each test of the fixture and must stand being
    // repeated.
    RegisterStoredClass(IValue::iid(), kComponent);
  }
  void TearDown() override { CoRevokeClassObject(cookie_); }
  ULONG cookie_ = 0;
};

TEST_F(ComUtilsTest, MissingObjectIsTheNullIdentifier) {
  ComPtr<IStream> s = CreateMemoryStream();
  WritePersistObject(s.Get(), nullptr);
  s->Write("rest", 4, nullptr);
  EXPECT_EQ(MemoryStreamBytes(s.Get()), (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                                   0, 0, 'r', 'e', 's', 't'}));
  s->Seek(0, SeekOrigin::Set, nullptr);
  ComPtr<IValue> back;
  ReadPersistObject(s.Get(), &back);
  EXPECT_FALSE(back);
  // Reading the null identifier takes its 16 bytes and no more, so whatever the caller stored next
  // is still there to be read.
  std::uint64_t pos = 0;
  s->Seek(0, SeekOrigin::Current, &pos);
  EXPECT_EQ(pos, 16u);
}

TEST_F(ComUtilsTest, ComponentIsStoredByClassAndOwnData) {
  ComPtr<IValue> c(new Component);
  c->SetValue(0x01020304);
  ComPtr<IStream> s = CreateMemoryStream();
  WritePersistObject(s.Get(), c.Get());
  std::vector<std::uint8_t> bytes = MemoryStreamBytes(s.Get());
  std::uint8_t clsid[16];
  GuidToBytes(kComponent, clsid);
  // 16 bytes of class identifier and 4 of the component's number. The number is stored low byte
  // first, so 0x01020304 begins with 0x04.
  ASSERT_EQ(bytes.size(), 20u);
  EXPECT_EQ(std::memcmp(bytes.data(), clsid, 16), 0);
  EXPECT_EQ(bytes[16], 0x04);

  s->Seek(0, SeekOrigin::Set, nullptr);
  ComPtr<IValue> back;
  ReadPersistObject(s.Get(), &back);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Value(), 0x01020304);

  s->Seek(0, SeekOrigin::Set, nullptr);
  ComPtr<IUnknown> any;
  // The caller may hold only a base pointer: the expected interface is passed as an identifier and
  // is what the class is judged by, while the result arrives as IUnknown.
  ReadPersistIntf(s.Get(), IValue::iid(), &any);
  EXPECT_TRUE(any.As<IValue>());

  // A reader that expects another interface refuses the class before it creates anything, also
  // where it asks only for the base interface.
  Factory::made = 0;
  s->Seek(0, SeekOrigin::Set, nullptr);
  ComPtr<INotThere> missing;
  EXPECT_THROW(ReadPersistObject(s.Get(), &missing), ComError);
  EXPECT_FALSE(missing);
  s->Seek(0, SeekOrigin::Set, nullptr);
  ComPtr<IUnknown> other;
  EXPECT_THROW(ReadPersistIntf(s.Get(), INotThere::iid(), &other), ComError);
  EXPECT_FALSE(other);
  EXPECT_EQ(Factory::made, 0);
}

TEST_F(ComUtilsTest, FailuresRaiseComErrors) {
  ComPtr<IValue> plain(new PlainObject);
  ComPtr<IStream> s = CreateMemoryStream();
  EXPECT_THROW(WritePersistObject(s.Get(), plain.Get()), ComError);

  std::uint8_t unknown[16];
  GuidToBytes(MakeGuid("{0E9B6F10-7A51-4C1D-9D7B-4E6B7A3C2FFF}"), unknown);
  ComPtr<IStream> u = CreateMemoryStream(std::vector<std::uint8_t>(unknown, unknown + 16));
  ComPtr<IValue> back;
  try {
    ReadPersistObject(u.Get(), &back);
    ADD_FAILURE() << "an unknown class was read";
  } catch (const ComError& e) {
    EXPECT_EQ(e.Code(), STG_E_READFAULT);  // refused as data, not looked up as a server
  }

  std::uint8_t known[16];
  GuidToBytes(kComponent, known);
  // The class is known and the component is created, but no data follows the identifier, so
  // Component::Load gets 0 of its 4 bytes and returns STG_E_READFAULT.
  ComPtr<IStream> cut = CreateMemoryStream(std::vector<std::uint8_t>(known, known + 16));
  EXPECT_THROW(ReadPersistObject(cut.Get(), &back), ComError);  // the component's own load fails
}

TEST(ComStreamValues, IntsWideStringsAndGuids) {
  // Three values in one run: the count 2 with the units O and K, the count 0x7FFFFFFF with no such
  // text behind it, and the four bytes 78 00 05 00. The refused count is consumed but nothing
  // after it, so the next integer read is 0x00050078.
  std::vector<std::uint8_t> bytes = {2, 0, 0, 0, 'O', 0, 'K', 0, 0xFF, 0xFF, 0xFF, 0x7F, 'x', 0, 5, 0};
  ComPtr<IStream> s = CreateMemoryStream(bytes);
  std::u16string text;
  ReadWideStringFromIStream(s.Get(), text);
  EXPECT_EQ(text, u"OK");
  EXPECT_THROW(ReadWideStringFromIStream(s.Get(), text), ComError);  // 0x7FFFFFFF units
  EXPECT_EQ(ReadIntFromIStream(s.Get()), 0x0005'0078);
  EXPECT_EQ(ReadIntFromIStream(s.Get()), 0);  // nothing left: the missing bytes read as zero

  GUID a = MakeGuid("{0E9B6F10-7A51-4C1D-9D7B-4E6B7A3C2F01}");
  GUID b = a;
  EXPECT_TRUE(SameGUID(a, b));
  b.Data4[7] ^= 1;
  EXPECT_FALSE(SameGUID(a, b));
}

}  // namespace
