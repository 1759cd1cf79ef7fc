#pragma once
// Support of the imports of older (DOS) data: the folder of the outside converters, the check of a
// converted file before it is read, and the old programs' pattern and colour codes.
//
// Used on the main thread by a program's import command.

#include <cstdint>
#include <string>

class TQlMaterial;

// The file identifier that every converter writes into its converted file.
inline constexpr std::int32_t kConvertedFileId = static_cast<std::int32_t>(0xFEFA0035u);

// The converters' folder from the machine's setting "QeloConvertPath" (with a trailing "/" when
// it lacks one); empty when the setting is missing.
void GetConvertPath(std::string& Path);
// The size of the file in bytes; a missing or unreadable file raises the file stream's error.
std::int64_t GetFileSize(const std::string& FileName);
// Checks a converted file and the converter's result code before the file is read; every fault is
// shown as an error message and answers false. A result other than 0 and 1 always answers false.
// Source, when given, is the user's old file that a message names in place of the converted one.
bool CheckConvertedFile(const std::string& FileName, std::int32_t ConverterResult, const std::string& Source = {});
// Refuses a code of the older data that the import does not know: EDataFileError, whose Czech
// text (which the import command shows as it is) names what the code stands for (What, in the
// genitive: "druhu přitížení") and its value.
[[noreturn]] void RefuseOldCode(const std::string& What, std::int64_t Code);
// Hatch pattern names of the old pattern codes 0 to 15 and colours (0x00BBGGRR) of the old colour
// codes 0 to 15; another code is refused (RefuseOldCode).
void GetPatternName(std::int32_t Code, std::string& Name);
std::int32_t GetPatternColor(std::int32_t Code);
// The concrete and reinforcing-steel codes of the older data: concrete code 1 to 8 makes the
// material's concrete catalogue item 301 + code (kind 3), steel code 1 to 6 makes its
// longitudinal reinforcement item 401, 403, 404, 404, 405 or 406 (kind 4); another code is
// refused (RefuseOldCode), and a catalogue that lacks the item raises internal error 3 or 4 of
// "QL_Import_Supp". The material is unchanged on an error.
void ImportVzorekZeminy(std::int32_t Code, TQlMaterial& Material);
void ImportVzorekHorniny(std::int32_t Code, TQlMaterial& Material);
