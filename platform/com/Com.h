#pragma once
// The component-object base of the suite: IUnknown-style interfaces with reference counting,
// 16-byte class and interface identifiers, HRESULT result codes and the stream interfaces that
// model objects and outside components persist themselves through.
//
// Objects are created on the main thread and are not shared between threads unless a caller says
// so; reference counts are atomic all the same, since the analysis worker holds references.

#include <atomic>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velt::com {

using HRESULT = std::int32_t;
using ULONG = std::uint32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);
inline constexpr HRESULT E_POINTER = static_cast<HRESULT>(0x80004003u);
inline constexpr HRESULT E_ABORT = static_cast<HRESULT>(0x80004004u);
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
inline constexpr HRESULT E_UNEXPECTED = static_cast<HRESULT>(0x8000FFFFu);
inline constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
inline constexpr HRESULT CLASS_E_NOAGGREGATION = static_cast<HRESULT>(0x80040110u);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = static_cast<HRESULT>(0x80040111u);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = static_cast<HRESULT>(0x80040154u);
inline constexpr HRESULT CO_E_NOTINITIALIZED = static_cast<HRESULT>(0x800401F0u);
inline constexpr HRESULT CO_E_DLLNOTFOUND = static_cast<HRESULT>(0x800401F8u);
inline constexpr HRESULT CO_E_ERRORINDLL = static_cast<HRESULT>(0x800401F9u);
inline constexpr HRESULT STG_E_INVALIDFUNCTION = static_cast<HRESULT>(0x80030001u);
inline constexpr HRESULT STG_E_FILENOTFOUND = static_cast<HRESULT>(0x80030002u);
inline constexpr HRESULT STG_E_ACCESSDENIED = static_cast<HRESULT>(0x80030005u);
inline constexpr HRESULT STG_E_INVALIDPOINTER = static_cast<HRESULT>(0x80030009u);
inline constexpr HRESULT STG_E_MEDIUMFULL = static_cast<HRESULT>(0x80030070u);
inline constexpr HRESULT STG_E_READFAULT = static_cast<HRESULT>(0x8003001Eu);
inline constexpr HRESULT STG_E_WRITEFAULT = static_cast<HRESULT>(0x8003001Du);
inline constexpr HRESULT STG_E_SEEKERROR = static_cast<HRESULT>(0x80030019u);

constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
constexpr bool FAILED(HRESULT hr) { return hr < 0; }

// A class or interface identifier, laid out as on disk: Data1..Data3 little-endian, Data4 bytes.
struct GUID {
  std::uint32_t Data1 = 0;
  std::uint16_t Data2 = 0;
  std::uint16_t Data3 = 0;
  std::uint8_t Data4[8] = {};

  friend bool operator==(const GUID& a, const GUID& b);
  friend bool operator<(const GUID& a, const GUID& b);
};
using IID = GUID;
using CLSID = GUID;

inline constexpr GUID GUID_NULL{};

// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper case, as the registry writes class ids.
std::string GuidToString(const GUID& g);
// Accepts the braced form (case-insensitive); anything else gives no value.
std::optional<GUID> StringToGuid(std::string_view text);
// A GUID from its text form in a constant context; a malformed literal is a programming error.
GUID MakeGuid(std::string_view text);
// The 16 bytes of the GUID in their stream layout, and back.
void GuidToBytes(const GUID& g, std::uint8_t out[16]);
GUID GuidFromBytes(const std::uint8_t in[16]);

// A failed result raised as an exception (the platform's safe-call checking).
class ComError : public std::runtime_error {
 public:
  ComError(HRESULT hr, const std::string& message);
  explicit ComError(HRESULT hr);
  HRESULT Code() const { return code_; }

 private:
  HRESULT code_;
};

// Raises ComError when hr is a failure.
void OleCheck(HRESULT hr);

// Runs the body of an interface operation: S_OK, or E_UNEXPECTED when the body raises, which is
// what every operation at a component boundary answers instead of letting an exception cross it.
template <class Body>
HRESULT Guarded(Body body) {
  try {
    body();
    return S_OK;
  } catch (const std::exception&) {
    return E_UNEXPECTED;
  }
}

struct IUnknown {
  static const IID& iid();
  virtual HRESULT QueryInterface(const IID& iid, void** object) = 0;
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

 protected:
  ~IUnknown() = default;
};

struct IClassFactory : IUnknown {
  static const IID& iid();
  virtual HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) = 0;
  virtual HRESULT LockServer(bool lock) = 0;

 protected:
  ~IClassFactory() = default;
};

enum class SeekOrigin : std::uint32_t { Set = 0, Current = 1, End = 2 };

struct ISequentialStream : IUnknown {
  static const IID& iid();
  // Reads up to count bytes; *read (if given) receives how many were read. A short read at the
  // end answers S_FALSE (as file streams do), not a failure.
  virtual HRESULT Read(void* buffer, ULONG count, ULONG* read) = 0;
  virtual HRESULT Write(const void* buffer, ULONG count, ULONG* written) = 0;

 protected:
  ~ISequentialStream() = default;
};

struct IStream : ISequentialStream {
  static const IID& iid();
  virtual HRESULT Seek(std::int64_t move, SeekOrigin origin, std::uint64_t* new_position) = 0;
  virtual HRESULT SetSize(std::uint64_t size) = 0;
  // Total size in bytes.
  virtual HRESULT Size(std::uint64_t* size) = 0;

 protected:
  ~IStream() = default;
};

struct IPersist : IUnknown {
  static const IID& iid();
  virtual HRESULT GetClassID(CLSID* clsid) = 0;

 protected:
  ~IPersist() = default;
};

struct IPersistStream : IPersist {
  static const IID& iid();
  virtual HRESULT IsDirty() = 0;
  virtual HRESULT Load(IStream* stream) = 0;
  virtual HRESULT Save(IStream* stream, bool clear_dirty) = 0;
  virtual HRESULT GetSizeMax(std::uint64_t* size) = 0;

 protected:
  ~IPersistStream() = default;
};

// The class identifier of a stored object, written and read as its 16 bytes.
HRESULT WriteClassStm(IStream* stream, const CLSID& clsid);
HRESULT ReadClassStm(IStream* stream, CLSID* clsid);

}  // namespace velt::com
