/*
 * Stores COM components in a stream as a class identifier followed by the component's own data,
 * and rebuilds them from that pair. Writing and reading mirror each other: the null identifier
 * stands for no object and nothing follows it. Both read functions go through CreateAndLoad and
 * differ in the interface they answer.
 */
#include "ComUtils.h"

#include "ComCreate.h"

#include <cstring>

using namespace velt::com;

std::int32_t ReadIntFromIStream(IStream* Stream) {
  std::int32_t value = 0;
  Stream->Read(&value, 4, nullptr);
  return value;
}

void ReadWideStringFromIStream(IStream* Stream, std::u16string& S) {
  std::int32_t n = ReadIntFromIStream(Stream);
  if (n <= 0) {
    S.clear();
    return;
  }
  std::uint64_t position = 0, size = 0;
  OleCheck(Stream->Seek(0, SeekOrigin::Current, &position));
  OleCheck(Stream->Size(&size));
  // The position test comes first so that the unsigned subtraction cannot wrap, and the byte count
  // is doubled in 64 bits. With n = 5, position 4 and size 12, 10 bytes are wanted but 8 remain,
  // so it throws.
  if (position > size || std::uint64_t{static_cast<std::uint32_t>(n)} * 2 > size - position)
    throw ComError(STG_E_READFAULT, "Chyba čtení dat");
  S.assign(static_cast<std::size_t>(n), u'\0');
  ULONG read = 0;
  OleCheck(Stream->Read(S.data(), static_cast<ULONG>(n) * 2, &read));
}

bool SameGUID(const GUID& A, const GUID& B) {
  std::uint8_t a[16], b[16];
  GuidToBytes(A, a);
  GuidToBytes(B, b);
  return std::memcmp(a, b, 16) == 0;
}

void WritePersistObject(IStream* Stream, IUnknown* Obj) {
  if (!Obj) {
    OleCheck(WriteClassStm(Stream, GUID_NULL));
    return;
  }
  ComPtr<IPersistStream> persist = ComPtr<IUnknown>(Obj).As<IPersistStream>();
  // Checked before the identifier is written, so a refused object adds nothing to the stream.
  if (!persist) throw ComError(E_NOINTERFACE, "Rozhraní není podporováno");
  CLSID clsid;
  OleCheck(persist->GetClassID(&clsid));
  OleCheck(WriteClassStm(Stream, clsid));
  OleCheck(persist->Save(Stream, true));
}

void WritePersistIntf(IStream* Stream, IUnknown* Intf) { WritePersistObject(Stream, Intf); }

namespace {

ComPtr<IUnknown> CreateAndLoad(IStream* stream, const IID& expected) {
  CLSID clsid;
  OleCheck(ReadClassStm(stream, &clsid));
  if (SameGUID(clsid, GUID_NULL)) return {};
  if (!IsStoredClass(expected, clsid))
    throw ComError(STG_E_READFAULT, "Chyba čtení: uložená komponenta jiného druhu");
  ComPtr<IPersistStream> persist;
  OleCheck(CoCreateInstance(clsid, &persist));
  OleCheck(persist->Load(stream));
  return persist.As<IUnknown>();
}

}  // namespace

void ReadPersistObject(IStream* Stream, const IID& IID, void** Obj) {
  *Obj = nullptr;
  ComPtr<IUnknown> object = CreateAndLoad(Stream, IID);
  if (object && FAILED(object->QueryInterface(IID, Obj))) *Obj = nullptr;
}

void ReadPersistIntf(IStream* Stream, const IID& Expected, ComPtr<IUnknown>* Intf) {
  *Intf = CreateAndLoad(Stream, Expected);
}
