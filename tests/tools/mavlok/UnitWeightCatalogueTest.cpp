// The unit-weight catalogue library as its outside reader meets it: the resource directory
// found in libMavlok.so, the index and the group tables decoded by a reader written here from
// the table layout alone; the tool's layout on a full-size source table; and the refusal of a
// source table that breaks the catalogue's structure.

#include "Cp1250.h"
#include "ResourceDirectory.h"
#include "UnitWeightCatalogue.h"

#include "../../support/ChildProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <strings.h>
#include <unistd.h>

namespace velt::mavlok::test {
namespace {

namespace fs = std::filesystem;

// ---- an independent reader of the "VDBF" layout ----

std::uint64_t Le(const std::uint8_t* p, int bytes) {
  // Little-endian, whatever the host's byte order: the highest byte is taken first and shifted up
  // by the lower ones. The bytes 0x12, 0x01 give 0x0112 = 274. At most 8 bytes fit.
  std::uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

// Entries are packed without gaps, lowest bit first, and may cross byte borders. With width 9,
// entry 1 covers bits 9 to 17: the upper seven bits of byte 1 and the lower two of byte 2. Width 0
// gives 0.
std::uint64_t Entry(const std::uint8_t* table, std::size_t i, int width) {
  std::uint64_t v = 0;
  for (int b = 0; b < width; ++b) {
    const std::size_t bit = i * width + b;
    v |= static_cast<std::uint64_t>((table[bit / 8] >> (bit % 8)) & 1) << b;
  }
  return v;
}

// Only the member that matches the field's type is filled; the others keep their defaults.
struct Value {
  std::string Text;
  double Double = 0;
  std::int32_t Int = 0;
};

struct Table {
  std::vector<std::pair<std::string, int>> Fields;  // name, type
  int W = 0;
  std::vector<std::size_t> RowStart, RowLength;  // from the start of the resource
  std::vector<int> A;                            // the field-offset width of each row
  std::vector<std::vector<Value>> Rows;
};

// Walks the table from front to back: an 18-byte header, the field descriptions, the packed row
// offsets, then the rows. The checks are EXPECTs, because ASSERT cannot be used in a function that
// returns a value; decoding therefore goes on after a mismatch.
Table Decode(const std::uint8_t* d, std::size_t size) {
  Table t;
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(d), 4), "VDBF");
  EXPECT_EQ(Le(d + 4, 2), 0u);
  EXPECT_EQ(Le(d + 6, 2), 1u);
  EXPECT_EQ(Le(d + 8, 4), 16u);
  const std::size_t n = Le(d + 16, 2);
  const std::size_t block = Le(d + 12, 4);
  // The row block follows the field descriptions directly: with three fields it starts at 18 + 31
  // × 3 = 111.
  EXPECT_EQ(block, 18 + 31 * n);
  for (std::size_t j = 0; j < n; ++j) {
    const std::uint8_t* f = d + 18 + 31 * j;
    EXPECT_EQ(Le(f, 2), j);
    // Byte 2 is the length of the name, which starts at byte 3; the type stands at byte 23, which
    // leaves 20 bytes for the name.
    t.Fields.emplace_back(std::string(reinterpret_cast<const char*>(f + 3), f[2]), f[23]);
  }
  t.W = d[block];
  const std::size_t m = Le(d + block + 1, 4);
  const std::size_t first = Le(d + block + 9, 4);
  // The packed offsets are rounded up to whole bytes: 14 rows of 9 bits are 126 bits, so 16 bytes,
  // and the first row begins 13 + 16 = 29 bytes after the block.
  EXPECT_EQ(first, block + 13 + (m * t.W + 7) / 8);
  // All row starts are collected before any row is read, since the end of a row is known only from
  // the next start. The stored offsets count from the first row.
  for (std::size_t i = 0; i < m; ++i) t.RowStart.push_back(first + Entry(d + block + 13, i, t.W));
  for (std::size_t i = 0; i < m; ++i) {
    // A row ends where the next begins, the last one at the end of the resource.
    const std::size_t end = i + 1 < m ? t.RowStart[i + 1] : size;
    const std::uint8_t* r = d + t.RowStart[i];
    t.RowLength.push_back(end - t.RowStart[i]);
    t.A.push_back(r[0]);
    EXPECT_EQ(r[1], n);
    const std::size_t values = Le(r + 9, 4);
    // A row has its own 13-byte head and packed field offsets. Three fields of 4 bits take 12
    // bits, so 2 bytes, and the values begin at 15.
    EXPECT_EQ(values, 13 + (n * r[0] + 7) / 8);
    std::vector<Value> row;
    // End of the value read last, counted from the start of the row; it is compared with the row's
    // length below.
    std::size_t last_end = values;
    for (std::size_t j = 0; j < n; ++j) {
      // Field offsets count from the start of the values, not from the start of the row.
      const std::uint8_t* v = r + values + Entry(r + 13, j, r[0]);
      Value value;
      switch (t.Fields[j].second) {
        // A text is one length byte followed by its characters, without a terminating zero being
        // relied on.
        case 9:
          value.Text = std::string(reinterpret_cast<const char*>(v + 1), v[0]);
          last_end = (v - r) + 1 + v[0];
          break;
        case 7: {
          // The bytes are assembled into an integer first and its bits then copied, so neither
          // alignment nor byte order of the host matters.
          const std::uint64_t bits = Le(v, 8);
          std::memcpy(&value.Double, &bits, 8);
          last_end = (v - r) + 8;
          break;
        }
        case 3:
          value.Int = static_cast<std::int32_t>(Le(v, 4));
          last_end = (v - r) + 4;
          break;
        default:
          ADD_FAILURE() << "field type " << t.Fields[j].second;
      }
      row.push_back(value);
    }
    // Rows must be packed without gaps: the last field has to end exactly where the next row
    // starts.
    EXPECT_EQ(last_end, end - t.RowStart[i]) << "row " << i << " does not end where the next begins";
    t.Rows.push_back(row);
  }
  return t;
}

// ---- the resources as a list, from the library or from the tool's writer ----

struct Resources {
  std::map<int, std::string> Strings;  // UTF-8
  std::map<std::string, Table> Tables;  // by name in capitals

  // Looks a table up regardless of ASCII case, so "index" and "ZAT_Kovy" both work, but only if
  // the stored names are in capitals. An unknown name throws instead of returning an empty table.
  const Table& Find(std::string name) const {
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    auto it = Tables.find(name);
    if (it == Tables.end()) throw std::runtime_error("no table " + name);
    return it->second;
  }
  // A "Popis" of the form "%id" stands for that string.
  std::string Describe(const std::string& popis) const {
    // A text without the percent sign is returned as it is; an id that is not in the list gives an
    // empty text. "%18" looks up string 18.
    if (popis.empty() || popis[0] != '%') return popis;
    auto it = Strings.find(std::atoi(popis.c_str() + 1));
    return it == Strings.end() ? std::string() : it->second;
  }
};

// Returns void because it uses ASSERT, which only leaves this function: after a failure the caller
// goes on to its next resource.
void Add(Resources& out, std::uint32_t type, std::uint32_t id, const char* name,
         const std::uint8_t* data, std::size_t size) {
  if (type == resources::kResourceString) {
    // Strings are stored in code page 1250 and converted here, so that they compare equal to the
    // UTF-8 literals and the source table.
    out.Strings[static_cast<int>(id)] = Cp1250ToUtf8(std::string(reinterpret_cast<const char*>(data), size));
  } else {
    ASSERT_EQ(type, resources::kResourceTable);
    ASSERT_NE(name, nullptr);
    out.Tables[name] = Decode(data, size);
  }
}

Resources FromTool(const std::vector<TResource>& list) {
  Resources out;
  // A resource without a name is passed with a null pointer, as Add expects it from a library
  // entry.
  for (const auto& r : list)
    Add(out, r.Type, r.Id, r.Name.empty() ? nullptr : r.Name.c_str(), r.Bytes.data(), r.Bytes.size());
  return out;
}

struct SourceRow {
  int Group, Id, Code;
  double Weight;
  std::string Text;
};

// The rows of the shipped source table, read here without the tool.
std::vector<SourceRow> ShippedRows() {
  std::ifstream in(std::string(VELT_SOURCE_DIR) + "/resources/Mavlok/Katalog.txt");
  std::vector<SourceRow> rows;
  for (std::string line; std::getline(in, line);) {
    // Besides blank lines and comments this skips the group lines, which begin with G; only the
    // rows remain.
    if (line.empty() || line[0] == '#' || line[0] == 'G') continue;
    std::istringstream s(line);
    std::string f[4];
    // Only the first four fields are split at semicolons. The rest of the line is the text, which
    // may therefore contain semicolons itself.
    for (auto& x : f) std::getline(s, x, ';');
    std::string text;
    std::getline(s, text);
    rows.push_back({std::stoi(f[0]), std::stoi(f[1]), std::stoi(f[2]), std::stod(f[3]), text});
  }
  return rows;
}

struct Group {
  const char* Name;
  const char* Table;
};
// The order is part of the catalogue: entry g is group g + 1, row g of the index and string id g +
// 1.
const Group kGroups[17] = {
    {"Azbestocementové a jiné materiály a výrobky", "ZAT_Azbest"},
    {"Betony", "ZAT_Betony"},
    {"Cihly, tvárnice a jiná kusová staviva", "ZAT_Cihly"},
    {"Dlažby, mazaniny, vozovky", "ZAT_Dlazby"},
    {"Dřevo a výrobky za dřeva", "ZAT_Drevo"},
    {"Hnojiva", "ZAT_Hnojiva"},
    {"Horniny a zeminy", "ZAT_Horniny"},
    {"Izolační materiály a výrobky", "ZAT_Izolace"},
    {"Kovy", "ZAT_Kovy"},
    {"Malty a omítky", "ZAT_Malty"},
    {"Paliva", "ZAT_Paliva"},
    {"Produkty rudného a chemického průmyslu", "ZAT_Chemie"},
    {"Střešní krytiny", "ZAT_Krytiny"},
    {"Sypká staviva", "ZAT_Sypka"},
    {"Zemědělské plodiny a krmiva", "ZAT_Plodiny"},
    {"Zásypové materiály", "ZAT_Zasypy"},
    {"Zdivo z přírodních a umělých staviv", "ZAT_Zdiva"},
};

// Loads and decodes the library once for all tests of the suite. The decoded tables and strings
// are copies, so they do not point into the library's memory.
class ShippedCatalogue : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    handle_ = dlopen((std::string(VELT_BIN_DIR) + "/libMavlok.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle_, nullptr) << dlerror();
    auto* dir = static_cast<const VeltResourceDirectoryData*>(dlsym(handle_, resources::kDirectorySymbol));
    ASSERT_NE(dir, nullptr);
    res_ = new Resources;
    for (std::uint32_t i = 0; i < dir->Count; ++i) {
      const VeltResourceEntry& e = dir->Entries[i];
      EXPECT_EQ(e.Language, 1029u);
      Add(*res_, e.Type, e.Id, e.Name, e.Data, e.Size);
    }
  }
  static void TearDownTestSuite() {
    delete res_;
    res_ = nullptr;
    // The handle is null if the library could not be loaded, and dlclose must not be called then.
    if (handle_) dlclose(handle_);
  }
  static void* handle_;
  static Resources* res_;
};
void* ShippedCatalogue::handle_ = nullptr;
Resources* ShippedCatalogue::res_ = nullptr;

TEST_F(ShippedCatalogue, IndexListsTheSeventeenGroupsAndTheirTables) {
  const Table& index = res_->Find("index");
  ASSERT_EQ(index.Fields.size(), 2u);
  EXPECT_EQ(index.Fields[0], (std::pair<std::string, int>("Popis", 9)));
  EXPECT_EQ(index.Fields[1], (std::pair<std::string, int>("Soubor", 9)));
  ASSERT_EQ(index.Rows.size(), 17u);
  for (int g = 0; g < 17; ++g) {
    EXPECT_EQ(index.Rows[g][0].Text, "%" + std::to_string(g + 1));
    EXPECT_EQ(res_->Describe(index.Rows[g][0].Text), kGroups[g].Name);
    EXPECT_EQ(index.Rows[g][1].Text, kGroups[g].Table);
    EXPECT_NO_THROW(res_->Find(kGroups[g].Table)) << kGroups[g].Table;
  }
  // The index itself and the 17 group tables.
  EXPECT_EQ(res_->Tables.size(), 18u);
}

TEST_F(ShippedCatalogue, GroupTablesHoldTheSourceRows) {
  const auto source = ShippedRows();
  std::map<int, std::vector<SourceRow>> by_group;
  for (const auto& r : source) by_group[r.Group].push_back(r);
  ASSERT_EQ(by_group.size(), 17u);
  std::size_t total = 0;
  for (auto& [g, rows] : by_group) {
    // The source file need not be sorted, while the rows of a table are expected in ascending
    // order of their string ids.
    std::sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.Id < b.Id; });
    const Table& t = res_->Find(kGroups[g - 1].Table);
    ASSERT_EQ(t.Fields.size(), 3u);
    EXPECT_EQ(t.Fields[1], (std::pair<std::string, int>("Hmotnost", 7)));
    EXPECT_EQ(t.Fields[2], (std::pair<std::string, int>("KodHmotnosti", 3)));
    ASSERT_EQ(t.Rows.size(), rows.size()) << kGroups[g - 1].Table;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(t.Rows[i][0].Text, "%" + std::to_string(rows[i].Id));
      EXPECT_EQ(res_->Describe(t.Rows[i][0].Text), rows[i].Text);
      EXPECT_EQ(t.Rows[i][1].Double, rows[i].Weight);
      EXPECT_EQ(t.Rows[i][2].Int, rows[i].Code);
      const double w = t.Rows[i][1].Double;
      // Weight 0 is left out of the range check, as titles and headings carry it.
      if (w != 0) {
        EXPECT_GE(w, 0.3);
        EXPECT_LE(w, 11400.0);
      }
    }
    total += rows.size();
  }
  for (const auto& [id, text] : res_->Strings) {
    EXPECT_FALSE(text.empty()) << id;
    EXPECT_TRUE(id >= 1 && id <= 702) << id;
  }
  // One string for each group name and one for each row; nothing left over and nothing shared.
  EXPECT_EQ(res_->Strings.size(), 17 + total);
}

TEST_F(ShippedCatalogue, MetalsHaveTheirTitleBronzeAndCopper) {
  const Table& kovy = res_->Find("ZAT_KOVY");
  ASSERT_GE(kovy.Rows.size(), 3u);
  // The unit starts after 45 characters: "Kovy" has 4 and 41 spaces, the roofing title below 15
  // and 30. Letters are counted, not UTF-8 bytes.
  EXPECT_EQ(res_->Describe(kovy.Rows[0][0].Text), "Kovy" + std::string(41, ' ') + "kg/m3");
  EXPECT_EQ(kovy.Rows[0][1].Double, 0.0);
  EXPECT_EQ(kovy.Rows[0][2].Int, 0);
  std::map<std::string, std::pair<double, int>> rows;
  for (const auto& r : kovy.Rows) rows[res_->Describe(r[0].Text)] = {r[1].Double, r[2].Int};
  // A missing name would be inserted as (0, 0) by the map and so fail the comparison.
  EXPECT_EQ(rows["Bronz"], (std::pair<double, int>(8600, 1)));
  EXPECT_EQ(rows["Měď"], (std::pair<double, int>(8900, 1)));
  EXPECT_TRUE(rows.count("Cín") && rows.count("Hliník"));
  // The title of the roofing group carries the unit per area.
  EXPECT_EQ(res_->Describe(res_->Find("ZAT_Krytiny").Rows[0][0].Text),
            "Střešní krytiny" + std::string(30, ' ') + "kg/m2");
}

// ---- a full-size source table written out here ----

// The per-group codes of the full catalogue: title, then per volume, then per area; the masonry
// group has five further headings, and the title of the rocks and soils carries code 1.
struct Counts {
  int Headings, Volume, Area;
};
// Group 7 has no heading, because its title is counted under Volume; group 17 has its title and
// five headings, so 6. All counts together make 685 rows.
const Counts kCounts[17] = {{1, 17, 0}, {1, 59, 0}, {1, 72, 5}, {1, 23, 0}, {1, 28, 0}, {1, 15, 0},
                            {0, 50, 0}, {1, 61, 1}, {1, 13, 0}, {1, 13, 0}, {1, 24, 0}, {1, 37, 0},
                            {1, 0, 30}, {1, 19, 0}, {1, 48, 0}, {1, 51, 0}, {6, 56, 42}};
// Ids 1 to 17 are the group names, so the rows start at 18. Each first id is the previous one plus
// that group's rows: 18 + 18 = 36, 36 + 60 = 96. Group 17 ends at 599 + 104 - 1 = 702. This must
// be kept in step with kCounts.
const int kFirstId[17] = {18, 36, 96, 174, 198, 227, 243, 293, 356, 370, 384, 409, 447, 478, 498, 547, 599};

class SourceTable : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name into the pattern, so it needs a modifiable string. Each test
    // gets a directory of its own.
    std::string pattern = (fs::temp_directory_path() / "velt-mavlok-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
  }
  void TearDown() override { fs::remove_all(dir_); }

  static std::vector<std::string> FullSize() {
    std::vector<std::string> lines;
    for (int g = 0; g < 17; ++g)
      lines.push_back("G;" + std::to_string(g + 1) + ";" + kGroups[g].Table + ";" + kGroups[g].Name);
    for (int g = 0; g < 17; ++g) {
      const Counts& c = kCounts[g];
      const std::string unit = g == 12 ? "kg/m2" : "kg/m3";
      int id = kFirstId[g];
      // The id is raised inside the function, after the caller has built its text, so "Materiál
      // 19" stands in the row with id 19.
      auto row = [&](int code, const std::string& weight, const std::string& text) {
        lines.push_back(std::to_string(g + 1) + ";" + std::to_string(id++) + ";" +
                        std::to_string(code) + ";" + weight + ";" + text);
      };
      row(g == 6 ? 1 : 0, "0", GroupTitle(kGroups[g].Name, unit));
      // Counting starts at 1 because the title is already the first heading: 6 gives five more, 1
      // or 0 gives none.
      for (int i = 1; i < c.Headings; ++i) row(0, "0", "Oddíl " + std::to_string(i));
      // In group 7 the title has used up one of the 50 rows per volume, so 49 materials follow.
      // The weights reach at most 100 + 10 × 71 = 810, well within the accepted range.
      for (int i = 0; i < c.Volume - (g == 6 ? 1 : 0); ++i)
        row(1, std::to_string(100 + 10 * i), "Materiál " + std::to_string(id));
      for (int i = 0; i < c.Area; ++i) row(2, "0.3", "Výrobek " + std::to_string(id));
    }
    return lines;
  }
  // Always writes to the same name, so a second call replaces the first table. The stream is
  // closed on return, and the tool can read the complete file.
  std::string Write(const std::vector<std::string>& lines) {
    const std::string path = (dir_ / "Katalog.txt").string();
    std::ofstream out(path);
    for (const auto& l : lines) out << l << "\n";
    return path;
  }
  fs::path dir_;
};

TEST_F(SourceTable, FullSizeCatalogueHasTheTableLayout) {
  const auto lines = FullSize();
  ASSERT_EQ(lines.size(), 17u + 685u);
  const Resources res = FromTool(CatalogueResources(ReadCatalogue(Write(lines))));
  // 702 different ids between 1 and 702 leave no gap.
  EXPECT_EQ(res.Strings.size(), 702u);
  EXPECT_EQ(res.Strings.begin()->first, 1);
  EXPECT_EQ(res.Strings.rbegin()->first, 702);

  // Every Kovy row is "%3xx", a double and an int32: 13 + 2 + 5 + 8 + 4 = 32 bytes; the largest
  // row offset 13 × 32 = 416 needs 9 bits.
  const Table& kovy = res.Find("ZAT_Kovy");
  ASSERT_EQ(kovy.Rows.size(), 14u);
  EXPECT_EQ(kovy.W, 9);
  for (std::size_t i = 0; i < 14; ++i) {
    // The values lie at 0, 5 and 13, so 4 bits per offset are enough and the three offsets fit in
    // the 2 bytes counted above.
    EXPECT_EQ(kovy.RowLength[i], 32u) << i;
    EXPECT_EQ(kovy.RowStart[i] - kovy.RowStart[0], 32 * i);
  }
  // INDEX: "%1" to "%9" put the table name at offset 3 (2 bits), "%10" on at offset 4 (3 bits).
  const Table& index = res.Find("INDEX");
  ASSERT_EQ(index.Rows.size(), 17u);
  for (int g = 0; g < 17; ++g) EXPECT_EQ(index.A[g], g < 9 ? 2 : 3) << g;

  std::size_t rows = 0;
  for (int g = 0; g < 17; ++g) {
    const Table& t = res.Find(kGroups[g].Table);
    rows += t.Rows.size();
    int area = 0, volume = 0, heading = 0;
    // The conditional picks the counter that is then raised: code 0 is a heading, 1 is per volume,
    // and whatever is left counts as per area.
    for (const auto& r : t.Rows) (r[2].Int == 0 ? heading : r[2].Int == 1 ? volume : area)++;
    EXPECT_EQ(heading, kCounts[g].Headings) << kGroups[g].Table;
    EXPECT_EQ(volume, kCounts[g].Volume) << kGroups[g].Table;
    EXPECT_EQ(area, kCounts[g].Area) << kGroups[g].Table;
  }
  EXPECT_EQ(rows, 685u);
}

TEST_F(SourceTable, BrokenStructureIsRefusedWithItsLine) {
  // Line 18 is the title of the asbestos group (ids 18 to 35, 18 rows), line 19 its first row;
  // the full table uses every id, so a further row is one too many before its id is looked at.
  struct Case {
    const char* what;
    int line;  // 1-based line that is replaced, or 0 to append
    std::string text;
    std::string expected;
  };
  const std::string title = "1;18;0;0;" + GroupTitle(kGroups[0].Name, "kg/m3");
  const std::vector<Case> cases = {
      {"id outside the group", 19, "1;36;1;100;x", ":19: string id 36 outside the ids 18 to 35"},
      {"code 3", 19, "1;19;3;100;x", ":19: code 3"},
      {"weight below the range", 19, "1;19;1;0.2;x", ":19: weight 0.2 outside"},
      {"weight above the range", 19, "1;19;1;11401;x", ":19: weight 11401 outside"},
      {"title not padded", 18, "1;18;0;0;Azbestocementové a jiné materiály a výrobky kg/m3",
       ":18: the title of group 1"},
      {"title with the wrong unit", 18, "1;18;0;0;" + GroupTitle(kGroups[0].Name, "kg/m2"),
       ":18: the title of group 1"},
      {"empty text", 19, "1;19;1;100;", ":19: string id 19 has no text"},
      {"wrong table name", 1, "G;1;ZAT_Beton;Azbest", ":1: group 1 has the table ZAT_Azbest"},
      {"id given twice", 20, "1;19;1;100;x", ":20: string id 19 given twice"},
      {"not a number", 19, "1;19;1;1,5;x", ":19: a row is"},
      {"one row too many", 0, "1;35;1;100;x", ":703: group 1 holds 18 rows at most"},
  };
  for (const Case& c : cases) {
    // A fresh table for each case, so that the faults do not add up.
    auto lines = FullSize();
    if (c.line == 0)
      lines.push_back(c.text);
    else
      lines[c.line - 1] = c.text;
    try {
      ReadCatalogue(Write(lines));
      ADD_FAILURE() << c.what << " was accepted";
    } catch (const std::runtime_error& e) {
      // Only a part of the message is compared, since it begins with the path of the temporary
      // directory.
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

TEST_F(SourceTable, ToolRefusesABrokenTableAndWritesNothing) {
  auto lines = FullSize();
  const std::string good = Write(lines);
  const std::string out = (dir_ / "Resources.cpp").string();
  const std::string errors = (dir_ / "errors.txt").string();
  // Both runs use the same path, so writing the table again is enough to give the second run the
  // broken one. Opening the error file with "w" empties it, which leaves only the messages of the
  // last run.
  auto run = [&] {
    const pid_t pid = velt::test::StartChild(std::string(VELT_BIN_DIR) + "/veltmavlok", {good, out}, {},
                                             [&] { std::freopen(errors.c_str(), "w", stderr); });
    return velt::test::WaitChild(pid);
  };
  ASSERT_EQ(run(), 0);
  EXPECT_GT(fs::file_size(out), 0u);
  // Without this the output of the good run would still be there and hide whether the second run
  // wrote anything.
  fs::remove(out);

  lines[200] = "9;400;1;100;x";
  Write(lines);
  EXPECT_EQ(run(), 1);
  EXPECT_FALSE(fs::exists(out));
  const auto message = velt::test::Lines(errors);
  // One fault gives exactly one line of output, with file name and line number.
  ASSERT_EQ(message.size(), 1u);
  EXPECT_NE(message[0].find("Katalog.txt:201: string id 400 outside the ids 356 to 369"),
            std::string::npos)
      << message[0];
}

}  // namespace
}  // namespace velt::mavlok::test
