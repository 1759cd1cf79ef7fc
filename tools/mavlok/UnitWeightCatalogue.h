#pragma once
// The catalogue of unit weights of building materials and its resources: the 17 material groups
// with their fixed structure (table name, row count, string-id range, unit), the source table
// checked in beside the library, and the resources written from it: the string table, the group
// index "INDEX" and one table per group in the "VDBF" layout.

#include <cstdint>
#include <string>
#include <vector>

namespace velt::mavlok {

// The fixed structure of one material group; the group's own string id is its number (1 to 17).
struct TGroupStructure {
  const char* Table;  // the "Soubor" of the index; the resource name is its capitals
  int Rows;
  int FirstId, LastId;  // the group's string ids, the title row's first
  const char* Unit;     // "kg/m3" or "kg/m2"
};
const std::vector<TGroupStructure>& GroupStructure();

constexpr std::size_t kTitleWidth = 45;
constexpr double kMinWeight = 0.3;
constexpr double kMaxWeight = 11400.0;

// The title row of a group: its name padded with blanks to 45 characters, then its unit.
std::string GroupTitle(const std::string& Name, const std::string& Unit);

struct TCatalogueRow {
  int StringId = 0;
  std::int32_t Code = 0;  // 0 heading, 1 per volume (kg/m3), 2 per area (kg/m2)
  double Weight = 0;      // 0 with code 1 or 2: a row without a value
  std::string Text;       // UTF-8
};

struct TCatalogueGroup {
  std::string Name;                // UTF-8
  std::vector<TCatalogueRow> Rows;  // in string-id order, the title first
};

// Reads a source table (UTF-8): "G;<group>;<table>;<name>" gives a group, the 17 in order;
// "<group>;<string id>;<code>;<weight>;<text>" a row of it; blank lines and lines beginning with
// "#" are skipped. A table that breaks the structure raises std::runtime_error naming the file
// and line.
std::vector<TCatalogueGroup> ReadCatalogue(const std::string& FileName);

struct TResource {
  std::uint32_t Type = 0;
  std::uint32_t Id = 0;
  std::string Name;  // empty for a resource known by id
  std::vector<std::uint8_t> Bytes;
};

// One table in the "VDBF" layout. A field is a text (9), a double (7) or an int32 (3).
struct TTableField {
  std::string Name;
  std::uint8_t Type = 0;
};
struct TTableValue {
  std::string Text;  // code page 1250 bytes, for a text field
  double Double = 0;
  std::int32_t Int = 0;
};
std::vector<std::uint8_t> TableBytes(const std::vector<TTableField>& Fields,
                                     const std::vector<std::vector<TTableValue>>& Rows);

// The strings (ids of the groups, titles and rows; code page 1250), "INDEX" and the group tables.
std::vector<TResource> CatalogueResources(const std::vector<TCatalogueGroup>& Groups);

// A C++ source that defines the resource directory over the resources.
std::string ResourceDirectorySource(const std::vector<TResource>& Resources);

}  // namespace velt::mavlok
