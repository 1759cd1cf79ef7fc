#include "Com.h"
#include "ComCreate.h"
#include "ComObject.h"
#include "ComStreams.h"

#include <gtest/gtest.h>

#include <cstring>
#include <unistd.h>

using namespace velt::com;

namespace {

struct IThing : IUnknown {
  static const IID& iid() {
    static const IID id = MakeGuid("{6B29FC40-CA47-1067-B31D-00DD010662DA}");
    return id;
  }
  virtual int Value() = 0;
};

int g_alive = 0;

class Thing final : public ComObject<Thing, IThing, IPersistStream> {
 public:
  Thing() { ++g_alive; }
  ~Thing() override { --g_alive; }
  int Value() override { return 42; }
  HRESULT GetClassID(CLSID* c) override {
    *c = MakeGuid("{11111111-2222-3333-4444-555555555555}");
    return S_OK;
  }
  HRESULT IsDirty() override { return S_FALSE; }
  HRESULT Load(IStream*) override { return S_OK; }
  HRESULT Save(IStream*, bool) override { return S_OK; }
  HRESULT GetSizeMax(std::uint64_t*) override { return E_NOTIMPL; }
};

class ThingFactory final : public ComObject<ThingFactory, IClassFactory> {
 public:
  HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) override {
    if (outer) return CLASS_E_NOAGGREGATION;
    ComPtr<IThing> t(new Thing);
    return t->QueryInterface(iid, object);
  }
  HRESULT LockServer(bool) override { return S_OK; }
};

}  // namespace

TEST(Guid, TextRoundTripAndRejects) {
  const char* text = "{6B29FC40-CA47-1067-B31D-00DD010662DA}";
  auto g = StringToGuid(text);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->Data1, 0x6B29FC40u);
  EXPECT_EQ(g->Data2, 0xCA47u);
  EXPECT_EQ(g->Data4[0], 0xB3u);
  EXPECT_EQ(GuidToString(*g), text);
  EXPECT_EQ(StringToGuid("{6b29fc40-ca47-1067-b31d-00dd010662da}"), g);
  for (const char* bad : {"", "6B29FC40-CA47-1067-B31D-00DD010662DA", "{6B29FC40-CA47-1067-B31D-00DD010662DX}",
                          "{6B29FC40CA47-1067-B31D-00DD010662DA0}"})
    EXPECT_FALSE(StringToGuid(bad)) << bad;
}

TEST(Guid, StreamLayoutIsLittleEndianFields) {
  std::uint8_t bytes[16];
  GuidToBytes(MakeGuid("{00112233-4455-6677-8899-AABBCCDDEEFF}"), bytes);
  const std::uint8_t expected[16] = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                                     0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
  EXPECT_EQ(0, std::memcmp(bytes, expected, 16));
}

TEST(ComObject, QueryInterfaceFindsBasesAndCountsReferences) {
  {
    ComPtr<IThing> t(new Thing);
    EXPECT_EQ(g_alive, 1);
    auto persist = t.As<IPersist>();
    ASSERT_TRUE(persist);
    CLSID c;
    persist->GetClassID(&c);
    EXPECT_EQ(GuidToString(c), "{11111111-2222-3333-4444-555555555555}");
    EXPECT_TRUE(t.As<IPersistStream>());
    EXPECT_TRUE(t.As<IUnknown>());
    EXPECT_FALSE(t.As<IStream>());
  }
  EXPECT_EQ(g_alive, 0);
}

TEST(ComCreate, RegisteredClassObjectCreatesInstances) {
  const CLSID clsid = MakeGuid("{A0000000-0000-0000-0000-000000000001}");
  ComPtr<IThing> t;
  EXPECT_EQ(CoCreateInstance(clsid, &t), REGDB_E_CLASSNOTREG);
  ULONG cookie = CoRegisterClassObject(clsid, ComPtr<IClassFactory>(new ThingFactory).Get());
  ASSERT_EQ(CoCreateInstance(clsid, &t), S_OK);
  EXPECT_EQ(t->Value(), 42);
  CoRevokeClassObject(cookie);
  t.Reset();
  EXPECT_EQ(g_alive, 0);
}

TEST(ComStreams, MemoryStreamReadsWritesSeeksAndReportsShortReads) {
  auto s = CreateMemoryStream();
  ULONG n = 0;
  ASSERT_EQ(s->Write("abcdef", 6, &n), S_OK);
  EXPECT_EQ(n, 6u);
  std::uint64_t pos = 0;
  ASSERT_EQ(s->Seek(2, SeekOrigin::Set, &pos), S_OK);
  char buf[8] = {};
  EXPECT_EQ(s->Read(buf, 8, &n), S_FALSE);
  EXPECT_EQ(n, 4u);
  EXPECT_STREQ(buf, "cdef");
  EXPECT_TRUE(FAILED(s->Seek(-1, SeekOrigin::Set, nullptr)));
  ASSERT_EQ(WriteClassStm(s.Get(), MakeGuid("{00112233-4455-6677-8899-AABBCCDDEEFF}")), S_OK);
  EXPECT_EQ(MemoryStreamBytes(s.Get()).size(), 22u);
  s->Seek(6, SeekOrigin::Set, nullptr);
  CLSID c;
  ASSERT_EQ(ReadClassStm(s.Get(), &c), S_OK);
  EXPECT_EQ(GuidToString(c), "{00112233-4455-6677-8899-AABBCCDDEEFF}");
  EXPECT_EQ(ReadClassStm(s.Get(), &c), STG_E_READFAULT);
}

TEST(ComStreams, FileStreamRoundTripAndMissingFile) {
  auto path = std::filesystem::temp_directory_path() / ("velt_com_" + std::to_string(getpid()));
  {
    ComPtr<IStream> s;
    ASSERT_EQ(CreateFileStream(path, FileMode::Create, &s), S_OK);
    ASSERT_EQ(s->Write("xyz", 3, nullptr), S_OK);
  }
  ComPtr<IStream> s;
  ASSERT_EQ(CreateFileStream(path, FileMode::Read, &s), S_OK);
  std::uint64_t size = 0;
  s->Size(&size);
  EXPECT_EQ(size, 3u);
  std::filesystem::remove(path);
  EXPECT_EQ(CreateFileStream(path, FileMode::Read, &s), STG_E_FILENOTFOUND);
}
