/*
 * Turns the text table of the unit weight catalogue into the C++ source of a data-only resource
 * library. ReadCatalogue parses the file and checks it against the fixed list in GroupStructure;
 * CatalogueResources makes string and table resources of the result, and ResourceDirectorySource
 * writes those out as source. The later steps index the group list by position and do not repeat
 * the checks, so they need groups in the order that ReadCatalogue enforces. Texts are UTF-8 until
 * they become string resources in code page 1250, and the tables hold only references to them.
 */
#include "UnitWeightCatalogue.h"

#include "Cp1250.h"
#include "TextLines.h"
#include "ResourceDirectory.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <stdexcept>

namespace velt::mavlok {

// Each entry gives the table name, the most rows, the first and last string id and the unit. The
// row count equals the size of the id range, as in 60 rows for ids 36 to 95, and the ranges follow
// each other without gaps from 18 to 702. Ids 1 to 17 stay free for the group names, so a change
// to one range moves all the later ones.
const std::vector<TGroupStructure>& GroupStructure() {
  static const std::vector<TGroupStructure> groups = {
      {"ZAT_Azbest", 18, 18, 35, "kg/m3"},    {"ZAT_Betony", 60, 36, 95, "kg/m3"},
      {"ZAT_Cihly", 78, 96, 173, "kg/m3"},    {"ZAT_Dlazby", 24, 174, 197, "kg/m3"},
      {"ZAT_Drevo", 29, 198, 226, "kg/m3"},   {"ZAT_Hnojiva", 16, 227, 242, "kg/m3"},
      {"ZAT_Horniny", 50, 243, 292, "kg/m3"}, {"ZAT_Izolace", 63, 293, 355, "kg/m3"},
      {"ZAT_Kovy", 14, 356, 369, "kg/m3"},    {"ZAT_Malty", 14, 370, 383, "kg/m3"},
      {"ZAT_Paliva", 25, 384, 408, "kg/m3"},  {"ZAT_Chemie", 38, 409, 446, "kg/m3"},
      {"ZAT_Krytiny", 31, 447, 477, "kg/m2"}, {"ZAT_Sypka", 20, 478, 497, "kg/m3"},
      {"ZAT_Plodiny", 49, 498, 546, "kg/m3"}, {"ZAT_Zasypy", 52, 547, 598, "kg/m3"},
      {"ZAT_Zdiva", 104, 599, 702, "kg/m3"},
  };
  return groups;
}

// A name of 4 characters gets 41 spaces before the unit when the width is 45. A name at or over
// the width is not cut; the unit then follows it directly.
std::string GroupTitle(const std::string& Name, const std::string& Unit) {
  // Padded by characters as the catalogue shows them, one byte each in the code page.
  std::string title = Name;
  // Counted in the code page because an accented letter takes two bytes in UTF-8 and would make
  // the padding too short.
  std::size_t chars = Utf8ToCp1250(Name).size();
  for (; chars < kTitleWidth; ++chars) title += ' ';
  return title + Unit;
}

namespace {

// Returns fewer than count fields when separators are missing, so callers check the size before
// they index. With a count of 2, "a;b;c" gives "a" and "b;c".
std::vector<std::string> SplitFields(const std::string& line, std::size_t count) {
  // The last field is the rest of the line, so that a text may hold the separator.
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (fields.size() + 1 < count) {
    const std::size_t semi = line.find(';', start);
    if (semi == std::string::npos) break;
    fields.push_back(line.substr(start, semi - start));
    start = semi + 1;
  }
  fields.push_back(line.substr(start));
  return fields;
}

// The whole text must be the number: from_chars skips no leading blanks, the end check refuses
// trailing characters, and an empty or overflowing text fails.
bool ParseInt(const std::string& s, int& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

// from_chars ignores the locale, so the decimal separator is a point on every machine.
bool ParseDouble(const std::string& s, double& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end && !s.empty();
}

}  // namespace

// Stops at the first fault with an exception that names the file and line. Blank lines and lines
// starting with # are skipped but still counted.
std::vector<TCatalogueGroup> ReadCatalogue(const std::string& FileName) {
  std::ifstream file(FileName, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read the catalogue " + FileName);
  const auto& structure = GroupStructure();
  std::vector<TCatalogueGroup> groups;
  std::set<int> ids;
  int number = 0;
  // Always throws, so the code after a failed check may rely on what was checked.
  auto fail = [&](const std::string& why) {
    throw std::runtime_error(FileName + ":" + std::to_string(number) + ": " + why);
  };
  for (std::string line; velt::GetTextLine(file, line);) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind("G;", 0) == 0) {
      const auto f = SplitFields(line, 4);
      int group = 0;
      if (f.size() != 4 || !ParseInt(f[1], group)) fail("a group line is G;<group>;<table>;<name>");
      // The next group must be one more than those read so far, and the upper bound keeps the
      // index into the structure valid below.
      if (group != static_cast<int>(groups.size()) + 1 || group > static_cast<int>(structure.size()))
        fail("group " + f[1] + " out of order; the groups are 1 to 17 in order");
      if (f[2] != structure[group - 1].Table)
        fail("group " + f[1] + " has the table " + structure[group - 1].Table + ", not " + f[2]);
      if (f[3].empty()) fail("group " + f[1] + " has no name");
      groups.push_back({f[3], {}});
      continue;
    }
    const auto f = SplitFields(line, 5);
    int group = 0, id = 0, code = 0;
    double weight = 0;
    if (f.size() != 5 || !ParseInt(f[0], group) || !ParseInt(f[1], id) || !ParseInt(f[2], code) ||
        !ParseDouble(f[3], weight))
      fail("a row is <group>;<string id>;<code>;<weight>;<text>");
    // A row may belong to any group already opened, not only to the latest one.
    if (group < 1 || group > static_cast<int>(groups.size()))
      fail("row of group " + f[0] + " before that group's line");
    const TGroupStructure& g = structure[group - 1];
    TCatalogueGroup& target = groups[group - 1];
    if (id < g.FirstId || id > g.LastId)
      fail("string id " + f[1] + " outside the ids " + std::to_string(g.FirstId) + " to " +
           std::to_string(g.LastId) + " of group " + f[0]);
    if (static_cast<int>(target.Rows.size()) >= g.Rows)
      fail("group " + f[0] + " holds " + std::to_string(g.Rows) + " rows at most");
    if (!ids.insert(id).second) fail("string id " + f[1] + " given twice");
    if (code < 0 || code > 2) fail("code " + f[2] + " is none of 0, 1 and 2");
    // Zero passes without the range check. The range is tested in negated form so that a NaN,
    // which from_chars accepts, is refused as well.
    if (weight != 0 && !(weight >= kMinWeight && weight <= kMaxWeight))
      fail("weight " + f[3] + " outside 0.3 to 11400");
    if (f[4].empty()) fail("string id " + f[1] + " has no text");
    // A character that the code page lacks does not survive the way there and back, so the
    // comparison finds it.
    if (Cp1250ToUtf8(Utf8ToCp1250(f[4])) != f[4])
      fail("the text of string id " + f[1] + " does not fit code page 1250");
    // The first id of a group is its title row, whose text must match what GroupTitle builds from
    // the name on the group line.
    if (id == g.FirstId && f[4] != GroupTitle(target.Name, g.Unit))
      fail("the title of group " + f[0] + " is not its name padded to 45 characters and " + g.Unit);
    target.Rows.push_back({id, code, weight, f[4]});
  }
  number = 0;
  if (groups.size() != structure.size()) fail("the catalogue needs all 17 groups");
  for (std::size_t i = 0; i < groups.size(); ++i) {
    auto& rows = groups[i].Rows;
    // Rows may stand in any order in the file. Sorting by the unique ids brings the title, which
    // has the lowest id, to the front for the check below.
    std::sort(rows.begin(), rows.end(),
              [](const TCatalogueRow& a, const TCatalogueRow& b) { return a.StringId < b.StringId; });
    if (rows.empty() || rows.front().StringId != structure[i].FirstId)
      fail("group " + std::to_string(i + 1) + " lacks its title row");
  }
  return groups;
}

namespace {

// Little-endian; beyond the value's eight bytes the field is zero-filled.
void Put(std::vector<std::uint8_t>& out, std::uint64_t v, std::size_t bytes) {
  // Shifting v step by step keeps fields wider than eight bytes defined, where a single shift by
  // 64 or more would not be.
  for (std::size_t i = 0; i < bytes; ++i, v >>= 8) out.push_back(static_cast<std::uint8_t>(v & 0xFF));
}

// Bits needed to hold the largest entry; one bit at least, so that a table of one entry has room.
int WidthFor(const std::vector<std::uint64_t>& entries) {
  std::uint64_t largest = 0;
  for (auto e : entries) largest = std::max(largest, e);
  // Offsets 0, 4 and 12 need 4 bits; a lone offset 0 has a bit width of 0 and is raised to 1.
  return std::max(1, static_cast<int>(std::bit_width(largest)));
}

// Entries of `width` bits packed from the least significant bit of the first byte up.
std::vector<std::uint8_t> PackedEntries(const std::vector<std::uint64_t>& entries, int width) {
  // The size is rounded up to whole bytes. Entries 0, 5 and 10 at 4 bits take 12 bits, so two
  // bytes: 0x50 and 0x0A.
  std::vector<std::uint8_t> out((entries.size() * width + 7) / 8, 0);
  for (std::size_t i = 0; i < entries.size(); ++i)
    for (int b = 0; b < width; ++b)
      if ((entries[i] >> b) & 1) {
        const std::size_t bit = i * width + b;
        out[bit / 8] |= static_cast<std::uint8_t>(1u << (bit % 8));
      }
  return out;
}

// A row is a 13-byte header, the packed offsets of its values and the values themselves, with
// offsets counted from the first value. The row needs one value per field, in field order. A
// catalogue row with the text "%19" has values of 4, 8 and 4 bytes at offsets 0, 4 and 12; the
// offsets pack into 2 bytes, so the values start at byte 15.
std::vector<std::uint8_t> RowBytes(const std::vector<TTableField>& fields,
                                   const std::vector<TTableValue>& row) {
  std::vector<std::uint8_t> values;
  std::vector<std::uint64_t> offsets;
  for (std::size_t j = 0; j < fields.size(); ++j) {
    offsets.push_back(values.size());
    const TTableValue& v = row[j];
    switch (fields[j].Type) {
      case 9:
        // The length is stored in one byte ahead of the text, hence the limit.
        if (v.Text.size() > 255) throw std::runtime_error("a text longer than 255 bytes");
        values.push_back(static_cast<std::uint8_t>(v.Text.size()));
        values.insert(values.end(), v.Text.begin(), v.Text.end());
        break;
      case 7: {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v.Double, 8);
        Put(values, bits, 8);
        break;
      }
      case 3:
        Put(values, static_cast<std::uint32_t>(v.Int), 4);
        break;
      default:
        throw std::runtime_error("unknown field type");
    }
  }
  const int a = WidthFor(offsets);
  const auto table = PackedEntries(offsets, a);
  std::vector<std::uint8_t> out;
  Put(out, static_cast<std::uint64_t>(a), 1);
  Put(out, fields.size(), 1);
  Put(out, 0, 7);
  Put(out, 13 + table.size(), 4);
  out.insert(out.end(), table.begin(), table.end());
  out.insert(out.end(), values.begin(), values.end());
  return out;
}

}  // namespace

std::vector<std::uint8_t> TableBytes(const std::vector<TTableField>& Fields,
                                     const std::vector<std::vector<TTableValue>>& Rows) {
  std::vector<std::uint8_t> out = {'V', 'D', 'B', 'F'};
  Put(out, 0, 2);
  Put(out, 1, 2);
  Put(out, 16, 4);
  // The header before the columns takes 18 bytes and each column 31 (2 + 1 + 20 + 1 + 7), so three
  // columns put the data block at byte 111. A change to either layout must change these numbers
  // too.
  const std::size_t data_block = 18 + 31 * Fields.size();
  Put(out, data_block, 4);
  Put(out, Fields.size(), 2);
  for (std::size_t j = 0; j < Fields.size(); ++j) {
    const std::string& name = Fields[j].Name;
    if (name.size() > 20) throw std::runtime_error("a field name longer than 20 bytes");
    Put(out, j, 2);
    Put(out, name.size(), 1);
    out.insert(out.end(), name.begin(), name.end());
    Put(out, 0, 20 - name.size());
    Put(out, Fields[j].Type, 1);
    Put(out, 0, 7);
  }
  // The rows are built first because the width of the offset table, and so the place where the
  // rows start, depends on their sizes.
  std::vector<std::uint8_t> rows;
  std::vector<std::uint64_t> offsets;
  for (const auto& row : Rows) {
    offsets.push_back(rows.size());
    const auto bytes = RowBytes(Fields, row);
    rows.insert(rows.end(), bytes.begin(), bytes.end());
  }
  const int w = WidthFor(offsets);
  const auto table = PackedEntries(offsets, w);
  Put(out, static_cast<std::uint64_t>(w), 1);
  Put(out, Rows.size(), 4);
  Put(out, 0, 4);
  // Counted from the start of the whole table, unlike the value start in a row, which counts from
  // that row. The 13 is the block's own header: 1 + 4 + 4 + 4 bytes.
  Put(out, data_block + 13 + table.size(), 4);
  out.insert(out.end(), table.begin(), table.end());
  out.insert(out.end(), rows.begin(), rows.end());
  return out;
}

namespace {

std::string Upper(std::string s) {
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

TResource StringResource(int id, const std::string& utf8) {
  const std::string bytes = Utf8ToCp1250(utf8);
  return {resources::kResourceString, static_cast<std::uint32_t>(id), {},
          std::vector<std::uint8_t>(bytes.begin(), bytes.end())};
}

std::string Reference(int id) { return "%" + std::to_string(id); }

}  // namespace

// Group names take the string ids 1 to 17 by position, then come the row texts under their own
// ids, the INDEX table and one table per group. Groups must stand in the order of GroupStructure,
// which supplies the table names.
std::vector<TResource> CatalogueResources(const std::vector<TCatalogueGroup>& Groups) {
  const auto& structure = GroupStructure();
  std::vector<TResource> out;
  for (std::size_t i = 0; i < Groups.size(); ++i)
    out.push_back(StringResource(static_cast<int>(i) + 1, Groups[i].Name));
  for (const auto& group : Groups)
    for (const auto& row : group.Rows) out.push_back(StringResource(row.StringId, row.Text));

  std::vector<std::vector<TTableValue>> index;
  // The index keeps the table name in mixed case while the resource itself is named in capitals,
  // so a lookup has to ignore case.
  for (std::size_t i = 0; i < Groups.size(); ++i)
    index.push_back({{Reference(static_cast<int>(i) + 1)}, {structure[i].Table}});
  out.push_back({resources::kResourceTable, 0, "INDEX",
                 TableBytes({{"Popis", 9}, {"Soubor", 9}}, index)});

  // The order of these columns must match the order of the values pushed for each row below.
  const std::vector<TTableField> fields = {{"Popis", 9}, {"Hmotnost", 7}, {"KodHmotnosti", 3}};
  for (std::size_t i = 0; i < Groups.size(); ++i) {
    std::vector<std::vector<TTableValue>> rows;
    for (const auto& row : Groups[i].Rows) {
      TTableValue weight, code;
      weight.Double = row.Weight;
      code.Int = row.Code;
      rows.push_back({{Reference(row.StringId)}, weight, code});
    }
    out.push_back({resources::kResourceTable, 0, Upper(structure[i].Table), TableBytes(fields, rows)});
  }
  return out;
}

std::string ResourceDirectorySource(const std::vector<TResource>& Resources) {
  std::string src =
      "// Written by veltmavlok from the catalogue's source table.\n"
      "#include \"ResourceDirectory.h\"\n\nnamespace {\n";
  char number[16];
  for (std::size_t r = 0; r < Resources.size(); ++r) {
    src += "const std::uint8_t kData" + std::to_string(r) + "[] = {";
    const auto& bytes = Resources[r].Bytes;
    // C++ allows no array of size zero, so an empty resource gets one byte, while its entry still
    // states the size 0.
    if (bytes.empty()) src += "0";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      std::snprintf(number, sizeof number, "%u,", static_cast<unsigned>(bytes[i]));
      src += number;
      if (i % 24 == 23) src += '\n';
    }
    src += "};\n";
  }
  src += "const VeltResourceEntry kEntries[] = {\n";
  for (std::size_t r = 0; r < Resources.size(); ++r) {
    const TResource& res = Resources[r];
    // Names are plain capitals and digits with underscores; nothing needs escaping.
    const std::string name = res.Name.empty() ? "nullptr" : "\"" + res.Name + "\"";
    // The values follow the member order of VeltResourceEntry, since the generated code
    // initialises it by position.
    src += "  {" + std::to_string(res.Type) + ", " + std::to_string(res.Id) + ", " + name + ", " +
           std::to_string(resources::kLanguageCzech) + ", kData" + std::to_string(r) + ", " +
           std::to_string(res.Bytes.size()) + "},\n";
  }
  // A const object has internal linkage by default; the extern "C" declaration makes it external
  // under its plain name, and the visibility attribute exports it even from a build that hides
  // symbols. The arrays stay private in the unnamed namespace and are reached through this object.
  src += "};\n}  // namespace\n\n"
         "extern \"C\" __attribute__((visibility(\"default\"))) const VeltResourceDirectoryData\n"
         "    VeltResourceDirectory{" + std::to_string(Resources.size()) + ", kEntries};\n";
  return src;
}

}  // namespace velt::mavlok
