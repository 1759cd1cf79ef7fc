#include "DS_Options.h"

#include "PlateTestBytes.h"

#include <gtest/gtest.h>

#include <map>
#include <variant>

namespace {

using namespace velt::plate;

// The key "Options" in memory; Writes counts down to a failing write when set.
class TMemoryStore : public IOptionsStore {
 public:
  using Value = std::variant<std::int32_t, std::string, std::vector<std::uint8_t>>;
  bool exists = false;
  std::map<std::string, Value, std::less<>> values;
  int failAtWrite = -1;

  bool Open(bool ForWriting) override {
    if (ForWriting) exists = true;
    return exists;
  }
  void Close() override {}
  template <class T>
  bool Read(std::string_view Name, T& Out) {
    const auto it = values.find(Name);
    if (it == values.end() || !std::holds_alternative<T>(it->second)) return false;
    Out = std::get<T>(it->second);
    return true;
  }
  bool ReadInteger(std::string_view Name, std::int32_t& V) override { return Read(Name, V); }
  bool ReadString(std::string_view Name, std::string& V) override { return Read(Name, V); }
  bool ReadBinary(std::string_view Name, std::vector<std::uint8_t>& V) override { return Read(Name, V); }
  bool Write(std::string_view Name, Value V) {
    if (failAtWrite == 0) return false;
    if (failAtWrite > 0) --failAtWrite;
    values[std::string(Name)] = std::move(V);
    return true;
  }
  bool WriteInteger(std::string_view Name, std::int32_t V) override { return Write(Name, V); }
  bool WriteString(std::string_view Name, std::string_view V) override { return Write(Name, std::string(V)); }
  bool WriteBinary(std::string_view Name, const std::vector<std::uint8_t>& V) override { return Write(Name, V); }
  bool Clear() override {
    values.clear();
    return true;
  }
};

void ExpectDefaults(const TPlateOptions& o, const TColorSets& c) {
  EXPECT_FALSE(o.ClipboardInColor);
  EXPECT_FALSE(o.IsoBlackWhite);
  EXPECT_EQ(o.FontViewerScreen, 4.0);
  EXPECT_EQ(o.FontViewerPrinter, 3.0);
  EXPECT_EQ(o.FontMeshScreen, 3.0);
  EXPECT_EQ(o.FontMeshPrinter, 2.0);
  EXPECT_EQ(o.FontResultsScreen, 3.5);
  EXPECT_EQ(o.FontResultsPrinter, 3.0);
  EXPECT_EQ(o.FontPaletteScreen, 3.5);
  EXPECT_EQ(o.FontPalettePrinter, 3.0);
  EXPECT_EQ(o.EntryGridOriginX, 0.0);
  EXPECT_EQ(o.EntryGridOriginY, 0.0);
  EXPECT_EQ(o.EntryGridFrequencyX, 1.0);
  EXPECT_EQ(o.EntryGridFrequencyY, 1.0);
  EXPECT_TRUE(o.EntryGridSnap);
  EXPECT_EQ(o.EntryAngleOrigin, 0.0);
  EXPECT_EQ(o.EntryAngleFrequency, 5.0);
  EXPECT_EQ(o.EntryRadiusFrequency, 1.0);
  EXPECT_EQ(o.EntryHeightFrequency, 1.0);
  EXPECT_EQ(c.ActiveIndex(), 0);
  EXPECT_EQ(c.ActiveColorSet().Color(TColorSettings::Background), 0);
  EXPECT_EQ(c.User().Scheme, 2);
  EXPECT_EQ(c.User().Colors, TColorSettings(0).Colors);
}

TPlateOptions Edited() {
  TPlateOptions o;
  o.ClipboardInColor = true;
  o.FontMeshPrinter = 2.5;
  o.EntryGridOriginX = -12.345678901234;
  o.EntryAngleFrequency = 7.5;
  o.EntryGridSnap = false;
  return o;
}

TEST(PlateOptions, AFirstStartHasTheDefaults) {
  TMemoryStore store;
  TPlateOptions o = Edited();
  const auto colors = ReadPlateOptions(store, o);
  ExpectDefaults(o, *colors);
}

TEST(PlateOptions, WrittenOptionsReadBack) {
  TMemoryStore store;
  const TPlateOptions o = Edited();
  auto user = std::make_unique<TColorSettings>(2);
  user->Color(TColorSettings::Qmax) = 0x102030;
  TColorSets colors(std::move(user), 2);
  ASSERT_TRUE(WritePlateOptions(store, o, colors));
  EXPECT_EQ(std::get<std::string>(store.values["EntryGridOriginX"]), "-12.345678901234");
  EXPECT_EQ(std::get<std::string>(store.values["FontMeshPrinter"]), "2.5");
  EXPECT_EQ(std::get<std::int32_t>(store.values["ActiveColor"]), 2);
  EXPECT_EQ(std::get<std::int32_t>(store.values["EntryGridSnap"]), 0);
  EXPECT_EQ(std::get<std::vector<std::uint8_t>>(store.values["UserColor"]).size(), 4 + 14 + 4 + 4 + 29 * 4u);

  TPlateOptions back;
  const auto read = ReadPlateOptions(store, back);
  EXPECT_TRUE(back.ClipboardInColor);
  EXPECT_EQ(back.FontMeshPrinter, 2.5);
  EXPECT_EQ(back.EntryGridOriginX, -12.345678901234);
  EXPECT_EQ(back.EntryAngleFrequency, 7.5);
  EXPECT_FALSE(back.EntryGridSnap);
  EXPECT_EQ(read->ActiveIndex(), 2);
  EXPECT_EQ(read->ActiveColorSet().Color(TColorSettings::Qmax), 0x102030);
}

TEST(PlateOptions, NumbersReadWithEitherSeparator) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  const Case cases[] = {{"3.5", true, 3.5},  {"3,5", true, 3.5},   {"-0,25", true, -0.25}, {"1e-3", true, 0.001},
                        {"+2", true, 2},     {"", false, 0},       {"3.5mm", false, 0},    {"1.2.3", false, 0},
                        {" 3", false, 0},    {"nan", false, 0},    {"inf", false, 0}};
  for (const Case& c : cases) {
    double v = -99;
    EXPECT_EQ(ParseOptionNumber(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
  EXPECT_EQ(OptionNumberText(0.1), "0.1");
  EXPECT_EQ(OptionNumberText(1.0 / 3), "0.333333333333333");

  // A key written where the separator is "," still reads.
  TMemoryStore store;
  WritePlateOptions(store, TPlateOptions{}, TColorSets());
  store.values["FontViewerScreen"] = std::string("4,5");
  TPlateOptions o;
  ReadPlateOptions(store, o);
  EXPECT_EQ(o.FontViewerScreen, 4.5);
}

TEST(PlateOptions, ABadOrMissingValueGivesEveryDefault) {
  struct Case {
    const char* what;
    void (*spoil)(TMemoryStore&);
  };
  const Case cases[] = {
      {"text not a number", [](TMemoryStore& s) { s.values["EntryHeightOrigin"] = std::string("x"); }},
      {"first text missing", [](TMemoryStore& s) { s.values.erase("FontViewerScreen"); }},
      {"flag missing", [](TMemoryStore& s) { s.values.erase("EntryGridSnap"); }},
      {"user set missing", [](TMemoryStore& s) { s.values.erase("UserColor"); }},
      {"user set cut short",
       [](TMemoryStore& s) { std::get<std::vector<std::uint8_t>>(s.values["UserColor"]).resize(40); }},
      {"user set of another class",
       [](TMemoryStore& s) {
         plate_test::Bytes b;
         b.Head("TXYZPtList");
         s.values["UserColor"] = b.data;
       }},
      {"active colour missing", [](TMemoryStore& s) { s.values.erase("ActiveColor"); }},
  };
  for (const Case& c : cases) {
    TMemoryStore store;
    ASSERT_TRUE(WritePlateOptions(store, Edited(), TColorSets(nullptr, 1)));
    c.spoil(store);
    TPlateOptions o;
    const auto colors = ReadPlateOptions(store, o);
    SCOPED_TRACE(c.what);
    ExpectDefaults(o, *colors);
  }
}

TEST(PlateOptions, AnActiveColourOutsideTheSetsGivesTheBlackSet) {
  TMemoryStore store;
  WritePlateOptions(store, Edited(), TColorSets());
  store.values["ActiveColor"] = std::int32_t{7};
  TPlateOptions o;
  const auto colors = ReadPlateOptions(store, o);
  EXPECT_EQ(colors->ActiveIndex(), 0);
  EXPECT_EQ(colors->ActiveColorSet().Scheme, 0);
  EXPECT_TRUE(o.ClipboardInColor);  // the other options stand
}

TEST(PlateOptions, AFailedWriteEmptiesTheKey) {
  for (int fail : {0, 5, 21}) {
    TMemoryStore store;
    store.failAtWrite = fail;
    EXPECT_FALSE(WritePlateOptions(store, Edited(), TColorSets(nullptr, 1))) << fail;
    EXPECT_TRUE(store.values.empty()) << fail;
    TPlateOptions o;
    const auto colors = ReadPlateOptions(store, o);
    ExpectDefaults(o, *colors);
  }
}

TEST(PlateOptions, DrawingColoursFollowASet) {
  TakeDrawingColors(TColorSettings(1));
  EXPECT_EQ(PlateDrawingColors().SelectedItems, 0x008000);
  EXPECT_EQ(PlateDrawingColors().SelectedLoads, 0x008000);
  EXPECT_EQ(PlateDrawingColors().Highlighted, 0xFF0000);
  TakeDrawingColors(TColorSettings(0));
  EXPECT_EQ(PlateDrawingColors().SelectedItems, 0x00FF00);
}

}  // namespace
