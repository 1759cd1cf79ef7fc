#pragma once
// Conversion of texts from the Kamenický code page of the older, DOS-based generation of the
// plate program's data files. The conversion works on bytes: the text goes in as the bytes read
// from the old file and comes out as bytes of the code page the mode chooses, of the same length;
// the caller converts the result to UTF-8 (Cp1250ToUtf8 for mode 3).
//
// The mode is one value for the whole module, set on the main thread by the old-data reader.

#include <cstdint>
#include <string>
#include <string_view>

namespace velt {

enum TKamenickyMode : std::int32_t {
  kmToAscii = 0,    // accented letters to their plain letters
  kmNone = 1,       // no conversion (the initial mode)
  kmToCp852 = 2,    // to DOS Latin 2
  kmToCp1250 = 3,   // to Windows-1250, the code page of the user interface
};

void SetKamenickyMode(std::int32_t mode);
std::int32_t KamenickyMode();

// In mode 1 the text unchanged; in modes 0, 2 and 3 every byte below 128 copied and every byte
// from 128 on replaced by the mode's table. A mode outside 0 to 3 converts nothing.
std::string ConvertKamenickyText(std::string_view text);
// The same in the given mode, leaving the module's mode as it is: importers pass their mode
// instead of changing what later text output does.
std::string ConvertKamenickyText(std::string_view text, std::int32_t mode);

}  // namespace velt
