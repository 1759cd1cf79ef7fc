/*
 * Converts GUIDs between their struct, their braced text and a 16-byte form, and builds the
 * interface identifiers, the error type and the class-id stream helpers on that. StringToGuid
 * reports bad text as an empty optional, which MakeGuid turns into an exception for the literals
 * in the iid() functions. GuidToBytes and GuidFromBytes are inverses with a layout independent of
 * the host's byte order; the ordering and both stream helpers depend on it. The stream helpers
 * return failures as HRESULTs, while OleCheck converts a failed one into a ComError.
 */
#include "Com.h"
#include "ComDispatch.h"

#include <cstdio>
#include <cstring>

namespace velt::com {

bool operator==(const GUID& a, const GUID& b) {
  return a.Data1 == b.Data1 && a.Data2 == b.Data2 && a.Data3 == b.Data3 &&
         std::memcmp(a.Data4, b.Data4, 8) == 0;
}

// Compares the byte form, so the order is total and agrees with ==, but it is not numeric: Data1 =
// 0x100 starts 00 01 and sorts before Data1 = 1, which starts 01 00.
bool operator<(const GUID& a, const GUID& b) {
  std::uint8_t x[16], y[16];
  GuidToBytes(a, x);
  GuidToBytes(b, y);
  return std::memcmp(x, y, 16) < 0;
}

std::string GuidToString(const GUID& g) {
  // The text takes 38 characters plus the terminator.
  char text[40];
  std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                static_cast<unsigned>(g.Data1), g.Data2, g.Data3, g.Data4[0], g.Data4[1],
                g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
  return text;
}

namespace {
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Does no bounds check: the caller must have made sure that pos + digits lies within text. On
// false, value holds only the digits read so far.
bool ReadHex(std::string_view text, std::size_t pos, std::size_t digits, std::uint64_t& value) {
  value = 0;
  for (std::size_t i = 0; i < digits; ++i) {
    int v = HexValue(text[pos + i]);
    if (v < 0) return false;
    value = value * 16 + static_cast<unsigned>(v);
  }
  return true;
}
}  // namespace

std::optional<GUID> StringToGuid(std::string_view text) {
  // {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}: 38 characters.
  if (text.size() != 38 || text.front() != '{' || text.back() != '}' || text[9] != '-' ||
      text[14] != '-' || text[19] != '-' || text[24] != '-')
    return std::nullopt;
  GUID g;
  std::uint64_t v;
  if (!ReadHex(text, 1, 8, v)) return std::nullopt;
  g.Data1 = static_cast<std::uint32_t>(v);
  if (!ReadHex(text, 10, 4, v)) return std::nullopt;
  g.Data2 = static_cast<std::uint16_t>(v);
  if (!ReadHex(text, 15, 4, v)) return std::nullopt;
  g.Data3 = static_cast<std::uint16_t>(v);
  // Starts of the Data4 byte pairs; the jump from 22 to 25 steps over the dash at 24.
  const std::size_t pos[8] = {20, 22, 25, 27, 29, 31, 33, 35};
  for (int i = 0; i < 8; ++i) {
    if (!ReadHex(text, pos[i], 2, v)) return std::nullopt;
    g.Data4[i] = static_cast<std::uint8_t>(v);
  }
  return g;
}

GUID MakeGuid(std::string_view text) {
  auto g = StringToGuid(text);
  if (!g) throw std::invalid_argument("malformed GUID literal: " + std::string(text));
  return *g;
}

void GuidToBytes(const GUID& g, std::uint8_t out[16]) {
  // Lowest byte first: 0x0C733A30 is stored as 30 3A 73 0C.
  for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(g.Data1 >> (8 * i));
  for (int i = 0; i < 2; ++i) out[4 + i] = static_cast<std::uint8_t>(g.Data2 >> (8 * i));
  for (int i = 0; i < 2; ++i) out[6 + i] = static_cast<std::uint8_t>(g.Data3 >> (8 * i));
  std::memcpy(out + 8, g.Data4, 8);
}

GUID GuidFromBytes(const std::uint8_t in[16]) {
  GUID g;
  // Widened before shifting, since a byte of 0x80 or more shifted by 24 would overflow int.
  g.Data1 = static_cast<std::uint32_t>(in[0]) | static_cast<std::uint32_t>(in[1]) << 8 |
            static_cast<std::uint32_t>(in[2]) << 16 | static_cast<std::uint32_t>(in[3]) << 24;
  g.Data2 = static_cast<std::uint16_t>(in[4] | in[5] << 8);
  g.Data3 = static_cast<std::uint16_t>(in[6] | in[7] << 8);
  std::memcpy(g.Data4, in + 8, 8);
  return g;
}

namespace {
std::string Describe(HRESULT hr) {
  char text[64];
  std::snprintf(text, sizeof text, "COM error 0x%08X", static_cast<unsigned>(hr));
  return text;
}
}  // namespace

ComError::ComError(HRESULT hr, const std::string& message) : std::runtime_error(message), code_(hr) {}
ComError::ComError(HRESULT hr) : ComError(hr, Describe(hr)) {}

void OleCheck(HRESULT hr) {
  if (FAILED(hr)) throw ComError(hr);
}

// The well-known identifiers of the base interfaces.
const IID& IUnknown::iid() {
  // Built on the first call, so other static initialisers can use it whatever their order.
  static const IID id = MakeGuid("{00000000-0000-0000-C000-000000000046}");
  return id;
}
const IID& IDispatch::iid() {
  static const IID id = MakeGuid("{00020400-0000-0000-C000-000000000046}");
  return id;
}
const IID& IClassFactory::iid() {
  static const IID id = MakeGuid("{00000001-0000-0000-C000-000000000046}");
  return id;
}
const IID& ISequentialStream::iid() {
  static const IID id = MakeGuid("{0C733A30-2A1C-11CE-ADE5-00AA0044773D}");
  return id;
}
const IID& IStream::iid() {
  static const IID id = MakeGuid("{0000000C-0000-0000-C000-000000000046}");
  return id;
}
const IID& IPersist::iid() {
  static const IID id = MakeGuid("{0000010C-0000-0000-C000-000000000046}");
  return id;
}
const IID& IPersistStream::iid() {
  static const IID id = MakeGuid("{00000109-0000-0000-C000-000000000046}");
  return id;
}

HRESULT WriteClassStm(IStream* stream, const CLSID& clsid) {
  if (!stream) return E_INVALIDARG;
  std::uint8_t bytes[16];
  GuidToBytes(clsid, bytes);
  // Starts at 0 so that a stream which succeeds without setting the count is taken as a short
  // write.
  ULONG written = 0;
  HRESULT hr = stream->Write(bytes, 16, &written);
  if (FAILED(hr)) return hr;
  return written == 16 ? S_OK : STG_E_MEDIUMFULL;
}

HRESULT ReadClassStm(IStream* stream, CLSID* clsid) {
  if (!stream || !clsid) return E_INVALIDARG;
  std::uint8_t bytes[16];
  ULONG read = 0;
  HRESULT hr = stream->Read(bytes, 16, &read);
  if (FAILED(hr)) return hr;
  // A short read can come with a success code; clsid stays untouched on every failure.
  if (read != 16) return STG_E_READFAULT;
  *clsid = GuidFromBytes(bytes);
  return S_OK;
}

}  // namespace velt::com
