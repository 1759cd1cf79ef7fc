#pragma once
// Texts cross component interfaces as UTF-16 and live in memory as UTF-8. An unpaired surrogate
// becomes U+FFFD on the way to UTF-8, and so does a malformed UTF-8 sequence on the way back.

#include <string>
#include <string_view>

namespace velt {

std::string Utf16ToUtf8(std::u16string_view text);
// Appends the UTF-8 bytes of one code point.
void AppendUtf8(std::string& out, char32_t code_point);
std::u16string Utf8ToUtf16(std::string_view text);

}  // namespace velt
