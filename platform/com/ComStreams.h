#pragma once
// Streams over memory and over files, with the IStream interface that persistence writes to.

#include "Com.h"
#include "ComPtr.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace velt::com {

// A growable stream in memory. The bytes stay reachable through Bytes() for tests and copies.
ComPtr<IStream> CreateMemoryStream(std::vector<std::uint8_t> initial = {});
// The bytes of a memory stream made by CreateMemoryStream; empty for any other stream.
std::vector<std::uint8_t> MemoryStreamBytes(IStream* stream);

enum class FileMode { Read, Create };
// A stream over a file; Create truncates or creates. Fails with STG_E_FILENOTFOUND or
// STG_E_ACCESSDENIED.
HRESULT CreateFileStream(const std::filesystem::path& path, FileMode mode, ComPtr<IStream>* out);

}  // namespace velt::com
