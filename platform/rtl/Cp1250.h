#pragma once
// Texts are UTF-8 in memory and Windows-1250 bytes on disk. These conversions sit at the stream
// boundary; the five unassigned code-page bytes map to the control characters of the same number,
// so that any stored byte string survives reading and writing back unchanged.

#include <string>
#include <string_view>

namespace velt {

std::string Cp1250ToUtf8(std::string_view bytes);
// A character the code page cannot hold, and every malformed UTF-8 sequence, becomes '?'.
std::string Utf8ToCp1250(std::string_view text);

}  // namespace velt
