// The plate report tree: what the folders offer as the model changes, the stored layouts with
// their older versions, the output helpers and the section frame.
#include "DS_Data.h"
#include "DS_Dimenzace.h"
#include "DS_Linie.h"
#include "DS_Oblast.h"
#include "DS_TextoveVystupy.h"
#include "PlateReportTestSupport.h"
#include "PlateTestModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

using namespace velt;
using namespace velt::plate;
using plate_report_test::ReadAll;
using plate_report_test::RecordingOutput;
using plate_report_test::Section;
using plate_report_test::Stored;
using plate_test::Bytes;

TDSTextoveVystupy& RootOf(TDSData& m) {
  auto* root = dynamic_cast<TDSTextoveVystupy*>(m.TextOutputs.get());
  EXPECT_NE(root, nullptr);
  return *root;
}

// The child the folder hands out at Index through its interface (nil when not offered).
TDSVystup* ChildAt(TDSVystup& Folder, std::int32_t Index) {
  com::IUnknown* item = reinterpret_cast<com::IUnknown*>(1);
  EXPECT_EQ(Folder.GetItem(Index, &item), com::S_OK);
  return item ? static_cast<TDSVystup*>(static_cast<TVeltObject*>(item)) : nullptr;
}

std::int32_t CountOf(TDSVystup& Folder) {
  std::int32_t n = -1;
  EXPECT_EQ(Folder.GetCount(&n), com::S_OK);
  return n;
}

std::vector<bool> OfferedPlaces(TDSVystup& Folder) {
  std::vector<bool> offered;
  for (std::int32_t i = 0; i < CountOf(Folder); ++i) offered.push_back(ChildAt(Folder, i) != nullptr);
  return offered;
}

bool Answers(TDSVystup& Section, const com::IID& iid) {
  void* p = nullptr;
  return Section.QueryInterface(iid, &p) == com::S_OK && p;
}

TEST(PlateReportTree, ANewModelOffersInputDataAndDesignOnly) {
  TDSData m;
  TDSTextoveVystupy& root = RootOf(m);
  EXPECT_EQ(root.Model, &m);
  EXPECT_EQ(OfferedPlaces(root), (std::vector<bool>{true, false, true}));
  // The root is a folder only; every other section a node too.
  EXPECT_FALSE(Answers(root, report::IReportItem::iid()));
  EXPECT_TRUE(Answers(root, report::IReportChildren::iid()));
  EXPECT_FALSE(Answers(root, report::IProvideVypis::iid()));

  TDSVystup& input = *ChildAt(root, 0);
  EXPECT_EQ(input.ClassName(), "TDSVstupniDataVystupy");
  EXPECT_EQ(OfferedPlaces(input), (std::vector<bool>{true, false, false, false, false, false, false}));
  TDSVystup& design = *ChildAt(root, 2);
  EXPECT_EQ(OfferedPlaces(design), (std::vector<bool>{true, false}));
  // The design results keep their place but answer no children before the design is computed.
  TDSVystup& designResults = *design.Children[1];
  EXPECT_EQ(CountOf(designResults), 0);
  EXPECT_EQ(ChildAt(designResults, 1), designResults.Children[1].get());  // asked all the same
  EXPECT_EQ(ChildAt(designResults, 2), nullptr);
  TDSVystup& results = *root.Children[1];
  EXPECT_EQ(CountOf(results), 6);
  EXPECT_EQ(OfferedPlaces(results), std::vector<bool>(6, false));

  // Outside the places: nil and S_OK.
  for (TDSVystup* folder : {static_cast<TDSVystup*>(&root), &input, &design, &results}) {
    EXPECT_EQ(ChildAt(*folder, -1), nullptr);
    EXPECT_EQ(ChildAt(*folder, CountOf(*folder)), nullptr);
  }
}

TEST(PlateReportTree, FoldersFollowTheModel) {
  TDSData m;
  PlateBuilder b{m};
  TDSTextoveVystupy& root = RootOf(m);
  TDSVystup& input = *root.Children[0];
  std::vector<TDSLinie*> lines = b.Square(1, 0, 0, 4);
  EXPECT_EQ(OfferedPlaces(input), (std::vector<bool>{true, true, true, false, false, false, false}));
  auto* macro = b.Region<TDSMakroprvek>(1, lines);
  b.Region<TDSOtvor>(2, {});
  EXPECT_EQ(OfferedPlaces(input), (std::vector<bool>{true, true, true, true, true, false, false}));

  // Results: the model analysed; beams and subsoil as the items say.
  TDSVystup& results = *root.Children[1];
  const auto offered = [&] {
    std::vector<bool> v;
    for (std::int32_t i = 0; i < 6; ++i) v.push_back(results.Offered(i));
    return v;
  };
  EXPECT_EQ(offered(), std::vector<bool>(6, false));
  m.State = 3;
  EXPECT_NE(ChildAt(root, 1), nullptr);
  EXPECT_EQ(offered(), (std::vector<bool>{true, true, true, false, true, false}));
  lines[2]->IsBeam = true;
  macro->OnSubsoil = true;
  EXPECT_EQ(offered(), std::vector<bool>(6, true));
  EXPECT_FALSE(results.Offered(6));
  // Results dropped again: nothing offered, the count stays.
  m.State = 2;
  EXPECT_EQ(offered(), std::vector<bool>(6, false));
  EXPECT_EQ(ChildAt(root, 1), nullptr);
  EXPECT_EQ(CountOf(results), 6);

  // The design results once computed, with their two folders of two leaves each.
  TDSVystup& design = *root.Children[2];
  m.DesignResults->Computed = true;
  EXPECT_EQ(OfferedPlaces(design), (std::vector<bool>{true, true}));
  TDSVystup& designResults = *ChildAt(design, 1);
  EXPECT_EQ(OfferedPlaces(designResults), (std::vector<bool>{true, true}));
  EXPECT_TRUE(Answers(designResults, report::IProvideVypis::iid()));
  EXPECT_TRUE(Answers(designResults, report::IReportChildren::iid()));
  for (std::int32_t k = 0; k < 2; ++k) {
    TDSVystup& folder = *ChildAt(designResults, k);
    EXPECT_TRUE(Answers(folder, report::IVystupFolderOption::iid()));
    EXPECT_FALSE(Answers(folder, report::IProvideVypis::iid()));
    std::int16_t option = -1;
    EXPECT_EQ(folder.GetFolderOption(&option), com::S_OK);
    EXPECT_EQ(option, 0);
    EXPECT_EQ(OfferedPlaces(folder), (std::vector<bool>{true, true}));
  }
}

TEST(PlateReportTree, CaptionsTicksAndTags) {
  TDSData m;
  TDSTextoveVystupy& root = RootOf(m);
  const struct {
    TDSVystup* section;
    const char* caption;
    bool tick;
  } cases[] = {
      {root.Children[0].get(), "Vstupní údaje", true},
      {root.Children[0]->Children[1].get(), "Styčníky", true},
      {root.Children[0]->Children[5].get(), "Zatěžovací stavy", true},
      {root.Children[1].get(), "Výsledky", true},
      {root.Children[2].get(), "Dimenzování", true},
      {root.Children[2]->Children[0].get(), "Vstupní data", true},
      {root.Children[2]->Children[1]->Children[0].get(), "Vnitřní síly", false},
      {root.Children[2]->Children[1]->Children[0]->Children[0].get(), "V uzlech sítě", false},
      {root.Children[2]->Children[1]->Children[1]->Children[1].get(), "V bodech rastru", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    std::string caption = "old";
    EXPECT_EQ(c.section->GetTitle(&caption), com::S_OK);
    EXPECT_EQ(caption, c.caption);
    std::int16_t printed = 7;
    EXPECT_EQ(c.section->GetPrinted(&printed), com::S_OK);
    EXPECT_EQ(printed, c.tick ? -1 : 0);
    std::int32_t tag = 7;
    EXPECT_EQ(c.section->GetSubCount(&tag), com::S_OK);
    EXPECT_EQ(tag, 0);
  }
  // Any non-zero value ticks; a folder's tick leaves its children alone.
  TDSVystup& input = *root.Children[0];
  input.SetPrinted(0);
  EXPECT_FALSE(input.Selected);
  EXPECT_TRUE(input.Children[1]->Selected);
  input.SetPrinted(5);
  EXPECT_TRUE(input.Selected);
}

TEST(PlateReportTree, TicksSurviveStoringTheModel) {
  TDSData m;
  TDSTextoveVystupy& root = RootOf(m);
  root.Children[0]->Children[2]->Selected = false;
  root.Children[2]->Children[1]->Children[1]->Selected = false;
  root.Children[2]->Children[1]->Children[0]->Children[0]->Selected = true;
  const std::vector<std::uint8_t> bytes = Stored(&m);
  std::unique_ptr<TVeltObject> read = ReadAll(bytes);
  auto& back = dynamic_cast<TDSData&>(*read);
  TDSTextoveVystupy& again = RootOf(back);
  EXPECT_EQ(again.Model, &back);
  EXPECT_EQ(again.Children[2]->Children[1]->Children[0]->Model, &back);
  EXPECT_FALSE(again.Children[0]->Children[2]->Selected);
  EXPECT_TRUE(again.Children[0]->Children[3]->Selected);
  EXPECT_FALSE(again.Children[2]->Children[1]->Children[1]->Selected);
  EXPECT_TRUE(again.Children[2]->Children[1]->Children[0]->Children[0]->Selected);
  EXPECT_EQ(Stored(&back), bytes);
}

TEST(PlateReportTree, EverySectionClassIsRegisteredForReading) {
  InstallPlateReport();
  std::vector<std::string> names;
  for (TVeltClass c : GetRegisteredClasses())
    if (c->InheritsFrom(TDSVystup::StaticClass()) && c->NewInstance) names.push_back(c->Name);
  // The root, its three folders, the seven input-data leaves, the eight design sections and the
  // result families' 61 sections.
  EXPECT_EQ(names.size(), 80u);
  for (const char* name : {"TDSTextoveVystupy", "TDSKombinaceVystupy", "TDSDimVyztuzVRastruVystupy"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
}

// ---- Stored layouts ----

// The stored image of a default section of the class made by the place (or "NIL").
void Fresh(Bytes& B, const TSectionPlace& Place) {
  if (!Place.Make) {
    B.S("NIL");
    return;
  }
  const std::vector<std::uint8_t> bytes = Stored(Place.Make(nullptr).get());
  B.data.insert(B.data.end(), bytes.begin(), bytes.end());
}

Bytes& InputFolder(Bytes& B, std::int32_t Version, bool Tick, bool Surplus = false) {
  Section(B, "TDSVstupniDataVystupy", Version, Tick);
  for (const char* leaf : {"TDSObecnaDataVystupy", "TDSStycnikyVystupy", "TDSLinieVystupy", "TDSMakroprvkyVystupy",
                           "TDSOtvoryVystupy", "TDSZatezovaciStavyVystupy", "TDSKombinaceVystupy"})
    Section(B, leaf, 0, std::string(leaf) != "TDSLinieVystupy");  // lines unticked
  if (Surplus) Section(B, "TDSObecnaDataVystupy", 0, true);
  return B;
}

Bytes& DesignFolder(Bytes& B) {
  Section(B, "TDSDimenzaceVystupy", 0, true);
  Section(B, "TDSDataDimenzovaniVystupy", 0, true);
  Section(B, "TDSDimenzovaniVystupy", 0, true);
  Section(B, "TDSDimVnitrniSilyVystupy", 0, false);
  Section(B, "TDSDimVnSilyVUzlechVystupy", 0, false);
  Section(B, "TDSDimVnSilyVRastruVystupy", 0, true);
  Section(B, "TDSDimVyztuzVystupy", 0, true);
  Section(B, "TDSDimVyztuzVUzlechVystupy", 0, false);
  Section(B, "TDSDimVyztuzVRastruVystupy", 0, true);
  return B;
}

// The results folder of the newest layout with fresh children in every place.
Bytes& ResultsFolder(Bytes& B, bool Tick) {
  Section(B, "TDSVysledkyVystupy", 3, Tick);
  for (const TSectionPlace& place : ResultPlaces()) Fresh(B, place);
  return B;
}

TEST(PlateReportStream, NewestLayoutFieldByField) {
  TDSData m;
  Bytes expected;
  Section(expected, "TDSTextoveVystupy", 3, true);
  InputFolder(expected, 3, true);
  ResultsFolder(expected, true);
  DesignFolder(expected);
  RootOf(m).Children[0]->Children[2]->Selected = false;
  EXPECT_EQ(Stored(m.TextOutputs.get()), expected.data);
}

TEST(PlateReportStream, OlderRootsReadWithTheirDefaultsAndStoreTheNewest) {
  // Every old root holds an input folder with the lines unticked and, from version 1, results
  // unticked; what is missing starts at its defaults. Versions 0 and 1 keep no tick of the root.
  Bytes newest;
  Section(newest, "TDSTextoveVystupy", 3, false);
  InputFolder(newest, 3, true);
  ResultsFolder(newest, false);
  DesignFolder(newest);

  Bytes v0;
  InputFolder(v0.Head("TDSTextoveVystupy").I(0), 3, true);
  Bytes v1;
  ResultsFolder(InputFolder(v1.Head("TDSTextoveVystupy").I(1), 3, true), false);
  Bytes v2;
  ResultsFolder(InputFolder(Section(v2, "TDSTextoveVystupy", 2, false), 3, true), false);

  Bytes freshResults;
  ResultsFolder(freshResults, true);
  Bytes v0expected;
  Section(v0expected, "TDSTextoveVystupy", 3, false);
  InputFolder(v0expected, 3, true);
  v0expected.data.insert(v0expected.data.end(), freshResults.data.begin(), freshResults.data.end());
  DesignFolder(v0expected);

  const struct {
    const char* name;
    const Bytes& in;
    const Bytes& out;
  } cases[] = {{"v0", v0, v0expected}, {"v1", v1, newest}, {"v2", v2, newest}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<TVeltObject> root = ReadAll(c.in.data);
    ASSERT_TRUE(root);
    EXPECT_FALSE(static_cast<TDSVystup&>(*root).Selected);
    EXPECT_EQ(Stored(root.get()), c.out.data);
  }
}

TEST(PlateReportStream, FoldersOfOlderVersionsReadWithTheirDefaults) {
  // Input data of version 2 with its surplus object; results of version 0 with three children
  // (unticked) and of version 2 with its surplus object.
  Bytes input2;
  InputFolder(input2, 2, false, true);
  Bytes input3;
  InputFolder(input3, 3, false);
  EXPECT_EQ(Stored(ReadAll(input2.data).get()), input3.data);

  Bytes results0;
  Section(results0, "TDSVysledkyVystupy", 0, false);
  Bytes results0expected;
  Section(results0expected, "TDSVysledkyVystupy", 3, false);
  const std::vector<TSectionPlace>& places = ResultPlaces();
  // The three stored places as nil, so that the layout needs no family's classes.
  results0.S("NIL").S("NIL").S("NIL");
  for (std::size_t k = 0; k < 6; ++k) {
    if (k == 0 || k == 1 || k == 4) results0expected.S("NIL");
    else Fresh(results0expected, places[k]);
  }
  EXPECT_EQ(Stored(ReadAll(results0.data).get()), results0expected.data);

  Bytes results2;
  Section(results2, "TDSVysledkyVystupy", 2, true);
  for (int k = 0; k < 6; ++k) results2.S("NIL");
  Section(results2, "TDSObecnaDataVystupy", 0, true);
  Bytes results3;
  Section(results3, "TDSVysledkyVystupy", 3, true);
  for (int k = 0; k < 6; ++k) results3.S("NIL");
  EXPECT_EQ(Stored(ReadAll(results2.data).get()), results3.data);
}

TEST(PlateReportStream, NewerVersionsAndForeignClassesAreRefused) {
  const struct {
    const char* cls;
    std::int32_t version;
  } newer[] = {{"TDSTextoveVystupy", 4}, {"TDSVstupniDataVystupy", 4}, {"TDSVysledkyVystupy", 4},
               {"TDSDimenzaceVystupy", 1}, {"TDSStycnikyVystupy", 1}, {"TDSDimVyztuzVystupy", 1}};
  for (const auto& c : newer) {
    SCOPED_TRACE(c.cls);
    Bytes b;
    Section(b, c.cls, c.version, true);
    try {
      ReadAll(b.data);
      ADD_FAILURE() << "read";
    } catch (const EVeltNovejsiVerzeDat& e) {
      EXPECT_NE(std::string(e.what()).find(std::string("Čtená data (") + c.cls + ") byla vytvořena novější verzí"),
                std::string::npos)
          << e.what();
    }
  }
  // A section of another place where a folder is expected, and a model item among sections.
  Bytes swapped;
  Section(swapped, "TDSTextoveVystupy", 3, true);
  Section(swapped, "TDSStycnikyVystupy", 0, true);
  EXPECT_THROW(ReadAll(swapped.data), EReadError);
  // A cut stream is a read error too.
  Bytes cut;
  InputFolder(cut, 3, true);
  cut.data.erase(cut.data.end() - 3, cut.data.end());
  EXPECT_ANY_THROW(ReadAll(cut.data));
}

std::vector<std::uint8_t> Seed(const char* Name) {
  std::ifstream in(std::string(VELT_PLATE_SEEDS_DIR) + "/" + Name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(PlateReportStream, TheFuzzerSeedsOfTheTreeRead) {
  // The roots of every version read whole and store the newest layout, which reads back the same.
  for (const char* name : {"report-root-v0.bin", "report-root-v1.bin", "report-root-v2.bin", "report-root-v3.bin"}) {
    SCOPED_TRACE(name);
    const std::vector<std::uint8_t> bytes = Seed(name);
    ASSERT_FALSE(bytes.empty());
    std::unique_ptr<TVeltObject> root = ReadAll(bytes);
    ASSERT_TRUE(root);
    EXPECT_EQ(Stored(ReadAll(Stored(root.get())).get()), Stored(root.get()));
  }
  // A whole model whose tree has the lines unticked.
  std::unique_ptr<TVeltObject> read = ReadAll(Seed("model-report.bin"));
  auto& model = dynamic_cast<TDSData&>(*read);
  TDSTextoveVystupy& root = RootOf(model);
  EXPECT_EQ(root.Children[0]->Children[2]->Model, &model);
  EXPECT_FALSE(root.Children[0]->Children[2]->Selected);
  EXPECT_TRUE(root.Children[0]->Children[3]->Selected);
  EXPECT_FALSE(root.Children[1]->Selected);
}

// ---- Output helpers ----

TEST(PlateReportAlignment, WidthsCountCharactersAndEscapesTakeNoRoom) {
  const struct {
    const char* text;
    std::int32_t width;
    const char* right;
    const char* left;
  } cases[] = {
      {"ab", 5, "   ab", "ab   "},
      {"a\\^b", 3, " a\\^b", "a\\^b "},  // one escape: a field of 5 for 4 characters
      {"abcde", 5, "abcde", "abcde"},
      {"abcdefg", 5, "abcde", "abcde"},
      {"Styčník", 9, "  Styčník", "Styčník  "},
      {"Styčník", 4, "Styč", "Styč"},
      {"ab\\", 4, " ab\\", "ab\\ "},  // a backslash at the end escapes nothing
      {"", 3, "   ", "   "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(AlignRight(c.text, c.width), c.right);
    EXPECT_EQ(AlignLeft(c.text, c.width), c.left);
  }
  // Centred: (5 - 2) / 2 + 0.5 = 2 blanks each side, cut to 5: one blank left behind.
  EXPECT_EQ(AlignCenter("ab", 5), "  ab ");
  EXPECT_EQ(AlignCenter("abc", 5), " abc ");
  EXPECT_EQ(AlignCenter("abcdef", 5), "abcde");
  EXPECT_EQ(AlignCenter("č", 4), "  č ");
  EXPECT_EQ(AlignCenter("a\\^", 5), " a\\^ ");  // no escape rule
}

TEST(PlateReportAlignment, FillTextPutsValuesInOrderAndNeverFormats) {
  EXPECT_EQ(FillText("Styčník %d z %s", {"3", "%s"}), "Styčník 3 z %s");
  EXPECT_EQ(FillText("100%% %5.2f %s", {"x"}), "100% x ");
  EXPECT_EQ(FillText("%n%p", {}), "");
}

TEST(PlateReportOutput, StylesScaleWithTheScreen) {
  RecordingOutput out;
  WriteSectionTitle(out, "Styčníky");
  EXPECT_EQ(out.Calls, (std::vector<std::string>{"heading 1", "size 11", "colour 16711680", "title 1", "line Styčníky",
                                                 "size 10", "colour 0", "title 0", "caption 0", "heading 0"}));
  const auto saved = ScreenPixelsPerInch();
  ScreenPixelsPerInch() = [] { return 120; };
  RecordingOutput large;
  WriteSectionTitle(large, "x");
  ScreenPixelsPerInch() = saved;
  EXPECT_EQ(large.Calls[1], "size 8");  // 11 × 96 div 120
  EXPECT_EQ(large.Calls[5], "size 8");  // 10 × 96 div 120

  // A failed call raises at once: nothing after it.
  RecordingOutput failing;
  failing.FailAt = 2;
  EXPECT_THROW(WriteSectionTitle(failing, "x"), com::ComError);
  EXPECT_EQ(failing.Calls.size(), 2u);
}

TEST(PlateReportOutput, WritingWithoutAnOutputSucceeds) {
  TDSData m;
  TDSTextoveVystupy& root = RootOf(m);
  for (TDSVystup* leaf : {root.Children[0]->Children[0].get(), root.Children[2]->Children[1].get()})
    EXPECT_EQ(leaf->WriteVypis(nullptr, 0), com::S_OK);
}

}  // namespace
