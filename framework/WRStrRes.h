#pragma once
// Report texts. Every unit that writes report texts owns a consecutive block of string ids; the
// first id of its block (its base id) is not compiled in but read at start from the index that
// the program's index library writes. The texts themselves come from the report-text library of
// the chosen report language. Main thread only.

#include "Com.h"
#include "KVLang.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace velt {

struct TModIndexEntry {
  std::string name;              // "OBI_" + unit name in capitals + "_PAS"
  std::int32_t* base = nullptr;  // the unit's base-id variable
  std::vector<std::int32_t*> more;  // further variables of the unit, registered under its name
};
using TModIndexTable = std::vector<TModIndexEntry>;

struct TResIndexEntry {
  std::string name;
  std::int32_t base = 0;
};
using TResIndexTable = std::vector<TResIndexEntry>;

// At most the first Count characters of a UTF-8 text, never cutting a character in two (report
// texts and names in report cells are shortened by characters, not bytes).
std::string FirstChars(const std::string& Text, std::size_t Count);

// The registered name of a report-writing unit ("String_Common" gives "OBI_STRING_COMMON_PAS").
std::string OutTextUnitName(const std::string& unit_name);
// Appends a unit; each report-writing unit calls it while the module loads. A name registered
// again stays one unit, whose every variable receives its base (set at once when the index has
// been applied already): a module registers the units of its list before they register
// themselves, so that its start-up finds them all however its files are ordered.
void RegisterOutTextUnit(const std::string& name, std::int32_t* base_id);
const TModIndexTable& ModIndexTable();

// The index stream: int32 format 1, int32 count, per entry int32 n, n UTF-16 code units of the
// name, int32 base id (little-endian). Reading checks every count against what remains and
// raises EReadError for a stream that cannot be right.
std::vector<std::uint8_t> WriteResIndexStream(const TResIndexTable& table);
TResIndexTable ReadResIndexStream(const std::vector<std::uint8_t>& bytes);
// Sets every registered unit's base id from the index: a different count is internal error
// "WRStrRes" 2, a unit missing from the index (names compared exactly) "WRStrRes" 3.
void ApplyResIndexTable(const TResIndexTable& table);
bool IndexApplied();

// What an index library's export VeltWriteResIndexTable does: writes the index stream of the
// table into the stream.
using TWriteResIndexTableProc = void (*)(com::IStream* stream);
void WriteResIndexTableTo(com::IStream* stream, const TResIndexTable& table);

// The INIT procedure of the report texts (registered by RegisterOutLangUnit under "WRStrRes"):
// reads the index from the index library beside the module (module name without extension +
// "Out.so", of the module's version) and applies it, then builds the report-language list. With
// report-text units registered and no such index library, the user is told and the process
// ends. Runs once; later calls do nothing.
void InitializeOutLang();
void RegisterOutLangUnit();

// Writes the registered unit names, one per line, in registration order (the file is created or
// replaced); a file error raises EFCreateError.
void WriteModIndexTable(const std::string& file_name);
// The same for the module's export WriteModIndexTable, whose file name is a UTF-16 text.
void WriteModIndexTableWide(const char16_t* file_name);

// The string table of a report language, texts by id. Its layout: the 8 bytes "VELTSTR1",
// int32 count, per text int32 id, int32 byte count, UTF-8 bytes (little-endian). A damaged table
// raises EReadError.
using TReportTexts = std::map<std::int32_t, std::string>;
TReportTexts ReadReportTextTable(const std::vector<std::uint8_t>& bytes,
                                 const std::string& file_name);
// The table held as a plain file.
TReportTexts ReadReportTextFile(const std::string& file_name);
// A report-text library: a data-only shared library whose export VeltReportTextTable hands out
// its table; the library is loaded, the texts copied and the library freed. A file that cannot be
// loaded as a library is read as a plain table file.
using TReportTextTableProc = void (*)(const std::uint8_t** data, std::uint32_t* size);
TReportTexts ReadReportTextLibrary(const std::string& file_name);

// Builds the report-language list from the report-text libraries beside the module
// (module name without extension + "Out." + sign) whose version is the module's, then checks the
// installation. Uses the language-module access of the user-interface languages.
void InitializeOutLangList();
// Loads the report language: the sign (empty: the user-interface language, else "CS"), else
// "EN", else "CS", else the first. Nothing happens while no report-text unit is registered.
void LoadOutLanguage(const std::string& sign);
// The sign of the loaded report language; empty while none is loaded.
const std::string& LoadedOutLanguage();

// Text id of the loaded report library (at most 255 characters); "(No Index text %d)" when the
// library has no such id; internal error "WRStrRes" 1 "(No LangModul)" when none is loaded.
std::string GetOutText(std::int32_t id);

// The unit's end (and tests): frees the loaded texts, the unit table and the report-language list.
void FinalizeOutLang();

}  // namespace velt
