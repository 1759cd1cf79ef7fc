/*
 * Exports the soil interfaces of small slope-stability documents to text files and compares the
 * result with expected bytes, lines and messages. The fixture gives each test its own temporary
 * folder and builds the documents in memory. ExportInterfaces and DeleteExportFiles work on that
 * folder and answer with an ExportMessage, whose kind and text are checked along with the files
 * left on disk. The line builders for a stage, a single file and the preview, and the soil labels,
 * are also checked directly, without a file between. Units are set up before a test builds its
 * document and released after it.
 */
#include "Stab_ExportRozhrani.h"

#include "KVMessage.h"
#include "QL_Units.h"
#include "StabTestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

using namespace stabtest;
using namespace velt::stab;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps CR LF and the single-byte Czech letters as they are on disk, which the
// byte-for-byte comparisons depend on. A file that cannot be opened gives an empty string, so the
// comparison fails instead of the read.
std::string ReadBytes(const fs::path& File) {
  std::ifstream in(File, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ExportRozhrani : public testing::Test {
 protected:
  void SetUp() override {
    velt::QLUnitsInit();
    // The process id and the test name together keep parallel runs, and tests of one run, out of
    // each other's folder.
    folder = fs::temp_directory_path() / ("stabexp-" + std::to_string(::getpid()) + "-" +
                                          testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that broke off may have left a folder of the same name; its files would show up in
    // Files() and spoil the exact lists.
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  // The documents are locals of the test bodies, so they are already destroyed when the units are
  // released here.
  void TearDown() override {
    fs::remove_all(folder);
    velt::QLUnitsExit();
  }
  // The export messages repeat the folder text as it was passed in, so expected texts are put
  // together from this same string, with its closing slash.
  std::string Folder() const { return folder.string() + "/"; }
  // Directory order is unspecified, hence the sort. Subfolders are listed by name too, which the
  // write-error test relies on.
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // One stage; the terrain without soil, under it an interface of the second rigid body.
  std::unique_ptr<TStabBase> TwoInterfaces() {
    auto doc = Document(0, 20);
    AddSoil(*doc, 30, 0, 18, 20);
    // This first rigid body is used by no interface. It makes the next one number 2 among the
    // rigid bodies, so the expected label is T2 although it is the third soil added.
    AddSoil(*doc, 0, 0, 25, 25, true);
    TQLZemina* body = AddSoil(*doc, 0, 0, 25, 25, true);
    AddInterface(*doc, {{0, 10}, {8, 10}, {12.5, 6.6667}, {20, 6.6667}}, nullptr);
    // 2.0004 and -3.25 exercise the three decimals: they must come out as 2.000 and -3.250, just
    // as 6.6667 above becomes 6.667.
    AddInterface(*doc, {{0, 2.0004}, {20, -3.25}}, body);
    return doc;
  }

  // Three stages over flat ground at 0 (soil 1) and an interface at -4 (soil 2); the second stage
  // cuts (3, 1) (6, -2) (14, -2) (17, 1), whose sides cross the ground at x = 4 and x = 16.
  std::unique_ptr<TStabBase> ThreeStages() {
    auto doc = Document(0, 20);
    TQLZemina* clay = AddSoil(*doc, 20, 10, 19, 20);
    TQLZemina* sand = AddSoil(*doc, 32, 0, 18, 20);
    AddInterface(*doc, {{0, 0}, {20, 0}}, clay);
    AddInterface(*doc, {{0, -4}, {20, -4}}, sand);
    TStabFaze* second = doc->AddFaze();
    std::string text;
    // The text is filled by the call; left empty, it means the cut was accepted.
    second->SetZarez(Row({{3, 1}, {6, -2}, {14, -2}, {17, 1}}).get(), text);
    EXPECT_EQ(text, "");
    second->ZarezChanged();
    // Added after the cut and given none of its own, so the third stage must report neither
    // embankment nor cut.
    doc->AddFaze();
    return doc;
  }

  fs::path folder;
};

// The single file of one stage with two interfaces, byte for byte: Windows-1250, CR LF, lengths in
// three decimals, "Z0" for the terrain without soil and "T2" for the second rigid body.
TEST_F(ExportRozhrani, SingleFileOfOneStageMatchesTheLayoutByteForByte) {
  auto doc = TwoInterfaces();
  const ExportMessage m = ExportInterfaces(*doc, Folder(), "Rozhr", true);
  EXPECT_EQ(m.Kind, velt::mkInformation);
  EXPECT_EQ(m.Text, "Export rozhraní uložen do souboru:\r" + Folder() + "Rozhr.TXT");
  EXPECT_EQ(Files(), std::vector<std::string>{"Rozhr.TXT"});

  // The literals are split after some escapes because a hex escape takes in every hex digit that
  // follows: in "Po\xE8" "et" the e would otherwise become part of the character code. Join them
  // only where the next letter is not a hex digit.
  const std::string expected =
      "% Export rozhran\xED - ZA\xC8\xC1TEK\r\n"
      "% Soubor    : Rozhr.TXT\r\n"
      "% Po\xE8" "et f\xE1z\xED: 1\r\n"
      "% [Z??] ... ZeminaIndex (Z0 ... zemina nep\xF8i\xF8" "azena)\r\n"
      "\r\n"
      "% B\xC1ZE rozhran\xED (f\xE1ze 1)\r\n"
      "Po\xE8" "et zadan\xFD" "ch rozhran\xED: 2\r\n"
      "Po\xE8" "et bod\xF9: 4\r\n"
      "[Z0];(0.000;10.000);(8.000;10.000);(12.500;6.667);(20.000;6.667)\r\n"
      "Po\xE8" "et bod\xF9: 2\r\n"
      "[T2];(0.000;2.000);(20.000;-3.250)\r\n"
      "\r\n"
      "% Export rozhran\xED - KONEC\r\n";
  EXPECT_EQ(ReadBytes(folder / "Rozhr.TXT"), expected);
}

// One file per stage: "_F1" to "_F3", each naming itself after "% Soubor: "; stage 1 shows the
// base interfaces, later stages their derived ones with the embankment and cut flags.
TEST_F(ExportRozhrani, OneFilePerStageWritesEachStageBlock) {
  auto doc = ThreeStages();
  const ExportMessage m = ExportInterfaces(*doc, Folder(), "Rozhr", false);
  EXPECT_EQ(m.Kind, velt::mkInformation);
  EXPECT_EQ(m.Text, "Export rozhraní uložen do souborů:\r(Rozhr_F1.TXT;Rozhr_F2.TXT;Rozhr_F3.TXT)");
  EXPECT_EQ(Files(), (std::vector<std::string>{"Rozhr_F1.TXT", "Rozhr_F2.TXT", "Rozhr_F3.TXT"}));

  const std::vector<std::string> head{"% Export rozhraní - ZAČÁTEK", "% Soubor: Rozhr_F1.TXT",
                                      "% [Z??] ... ZeminaIndex (Z0 ... zemina nepřiřazena)", "",
                                      "% BÁZE rozhraní (fáze 1)", "Počet zadaných rozhraní: 2"};
  const std::vector<std::string> f1 = ReadTextFileLines((folder / "Rozhr_F1.TXT").string());
  // Six head lines, two lines for each of the two interfaces, an empty line and the closing line:
  // 6 + 4 + 2 = 12. A file per stage has no line with the number of stages.
  ASSERT_EQ(f1.size(), 12u);
  EXPECT_EQ(std::vector<std::string>(f1.begin(), f1.begin() + 6), head);
  EXPECT_EQ(f1[7], "[Z1];(0.000;0.000);(20.000;0.000)");
  EXPECT_EQ(f1[9], "[Z2];(0.000;-4.000);(20.000;-4.000)");
  EXPECT_EQ(f1[11], "% Export rozhraní - KONEC");

  const std::vector<std::string> f2 = ReadTextFileLines((folder / "Rozhr_F2.TXT").string());
  // Everything after the opening line. The ground gets six points: its two ends, the crossings at
  // x = 4 and 16 and the cut's bottom at x = 6 and 14; the cut's ends at height 1 lie above the
  // ground and drop out. The interface at -4 lies below the cut and keeps its two points.
  const std::vector<std::string> block2{
      "% Soubor: Rozhr_F2.TXT",
      "% [Z??] ... ZeminaIndex (Z0 ... zemina nepřiřazena)",
      "",
      "% FÁZE číslo: 2",
      "% Násep: NE; Zářez: ANO",
      "Počet dopočítaných rozhraní: 2",
      "Počet bodů: 6",
      "[Z1];(0.000;0.000);(4.000;0.000);(6.000;-2.000);(14.000;-2.000);(16.000;0.000);(20.000;0.000)",
      "Počet bodů: 2",
      "[Z2];(0.000;-4.000);(20.000;-4.000)",
      "",
      "% Export rozhraní - KONEC"};
  ASSERT_EQ(f2.size(), 13u);
  EXPECT_EQ(std::vector<std::string>(f2.begin() + 1, f2.end()), block2);

  const std::vector<std::string> f3 = ReadTextFileLines((folder / "Rozhr_F3.TXT").string());
  ASSERT_GE(f3.size(), 7u);
  EXPECT_EQ(f3[4], "% FÁZE číslo: 3");
  EXPECT_EQ(f3[5], "% Násep: NE; Zářez: NE");
}

// The single file of several stages counts them and writes every block followed by an empty line;
// a stage without interfaces gives the count 0 and no point lines.
TEST_F(ExportRozhrani, SingleFileOfSeveralStagesAndAStageWithoutInterfaces) {
  auto doc = ThreeStages();
  const std::vector<std::string> lines = SingleFileLines(*doc, "X.TXT");
  EXPECT_EQ(lines[2], "% Počet fází: 3");
  // One empty line after the head and one after each of the three stage blocks.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), std::string()), 4);
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "% FÁZE číslo: 3"), 1);
  EXPECT_EQ(lines.back(), "% Export rozhraní - KONEC");

  auto empty = Document(0, 20);
  empty->AddFaze();
  // Stages are numbered from 1. Stage 1 uses the wording for entered interfaces, later stages the
  // one for derived interfaces with the flags. The block itself has no closing empty line.
  EXPECT_EQ(StageBlock(*empty, 2),
            (std::vector<std::string>{"% FÁZE číslo: 2", "% Násep: NE; Zářez: NE", "Počet dopočítaných rozhraní: 0"}));
  EXPECT_EQ(StageBlock(*empty, 1), (std::vector<std::string>{"% BÁZE rozhraní (fáze 1)", "Počet zadaných rozhraní: 0"}));
}

// The number in a label is the position in the soil's own list, counted from 1. Rigid bodies are
// counted apart from soils, so the fourth soil added here is T2, and a soil found in neither list
// is labelled like none at all.
TEST_F(ExportRozhrani, SoilLabelsInBothForms) {
  auto doc = Document(0, 20);
  TQLZemina* z1 = AddSoil(*doc, 30, 0, 18, 20);
  TQLZemina* z2 = AddSoil(*doc, 30, 0, 18, 20);
  z2->Nazev = "Jíl";
  AddSoil(*doc, 0, 0, 25, 25, true);
  TQLZemina* t2 = AddSoil(*doc, 0, 0, 25, 25, true);
  t2->Nazev = "Beton";
  TQLZemina stray;  // in neither list
  EXPECT_EQ(SoilLabel(*doc, z1, kSoilLabelShort), "Z1");
  EXPECT_EQ(SoilLabel(*doc, z2, kSoilLabelLong), "Z2 (Jíl)");
  EXPECT_EQ(SoilLabel(*doc, t2, kSoilLabelShort), "T2");
  EXPECT_EQ(SoilLabel(*doc, t2, kSoilLabelLong), "T2 (Beton)");
  EXPECT_EQ(SoilLabel(*doc, nullptr, kSoilLabelShort), "Z0");
  EXPECT_EQ(SoilLabel(*doc, nullptr, kSoilLabelLong), "Z0 (nepřiřazena)");
  EXPECT_EQ(SoilLabel(*doc, &stray, kSoilLabelShort), "Z0");
}

// The preview keeps the field width of the length format (11 places).
TEST_F(ExportRozhrani, PreviewListsBaseAndDerivedInterfaces) {
  auto doc = TwoInterfaces();
  const std::vector<std::string> lines = PreviewLines(*doc);
  // After "x=" comes a space and then the number set to the right in 11 places: six spaces and
  // 0.000. The list stops at the heading of the first derived interface.
  const std::vector<std::string> expected{
      "Začátek export rozhraní",
      "BASE: Zadané rozhraní:",
      " Body zadaného rozhraní č.: 1; zemina: Z0 (nepřiřazena)",
      "  č. 1 x=       0.000 z=      10.000",
      "  č. 2 x=       8.000 z=      10.000",
      "  č. 3 x=      12.500 z=       6.667",
      "  č. 4 x=      20.000 z=       6.667",
      " Body zadaného rozhraní č.: 2; zemina: T2 (body)",
      "  č. 1 x=       0.000 z=       2.000",
      "  č. 2 x=      20.000 z=      -3.250",
      "FÁZE: dopočítané rozhraní:",
      "Fáze č.: 1",
      " Body rozhraní č.: 1; zemina: Z0 (nepřiřazena)"};
  // The eight remaining lines are four points, the heading of the second interface (hence the
  // index + 4 below), its two points and the closing line.
  ASSERT_EQ(lines.size(), expected.size() + 8);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + expected.size()), expected);
  EXPECT_EQ(lines[expected.size() + 4], " Body rozhraní č.: 2; zemina: T2 (body)");
  EXPECT_EQ(lines.back(), "Konec export rozhraní");
}

TEST_F(ExportRozhrani, MissingFolderWritesNothing) {
  auto doc = TwoInterfaces();
  const std::string missing = Folder() + "nic/";
  // Both modes must answer with an error message rather than throw, and must not create the
  // folder.
  for (bool single : {true, false}) {
    const ExportMessage m = ExportInterfaces(*doc, missing, "Rozhr", single);
    EXPECT_EQ(m.Kind, velt::mkError);
    EXPECT_EQ(m.Text, "Zadaná cesta neexistuje!\r(" + missing + ")");
  }
  EXPECT_TRUE(Files().empty());
  EXPECT_FALSE(fs::exists(missing));
}

// A folder typed without its trailing separator still receives the files inside it, and a base
// name cannot lead out of the folder.
TEST_F(ExportRozhrani, FilesStayInsideTheChosenFolder) {
  auto doc = TwoInterfaces();
  fs::create_directories(folder / "sub");
  ExportInterfaces(*doc, (folder / "sub").string(), "Rozhr", true);
  EXPECT_TRUE(fs::exists(folder / "sub" / "Rozhr.TXT"));
  // Plain joining of folder and base name would have produced this file next to the folder.
  EXPECT_FALSE(fs::exists(folder / "subRozhr.TXT"));

  // From sub/ this name would lead to Rozhr.TXT one level up. Export and deletion both refuse it
  // by an exception, not by a message.
  EXPECT_THROW(ExportInterfaces(*doc, Folder() + "sub/", "../Rozhr", true), std::invalid_argument);
  EXPECT_THROW(DeleteExportFiles(1, Folder() + "sub/", "../Rozhr"), std::invalid_argument);
  EXPECT_FALSE(fs::exists(folder / "Rozhr.TXT"));
}

// An earlier export is replaced whole. A file that cannot be written (here a folder holds its
// name) stops the export there: the files before it stay, no temporary file is left behind.
TEST_F(ExportRozhrani, ExportReplacesOldFilesAndStopsAtAWriteError) {
  auto doc = ThreeStages();
  {
    // Longer than the new export, so writing over it without cutting it off would leave a tail of
    // x. The inner block closes the stream before the export starts.
    std::ofstream old(folder / "Rozhr.TXT", std::ios::binary);
    old << std::string(5000, 'x');
  }
  ExportInterfaces(*doc, Folder(), "Rozhr", true);
  EXPECT_EQ(ReadBytes(folder / "Rozhr.TXT"), TextFileBytes(SingleFileLines(*doc, "Rozhr.TXT")));

  fs::create_directory(folder / "Rozhr_F2.TXT");
  EXPECT_ANY_THROW(ExportInterfaces(*doc, Folder(), "Rozhr", false));
  // Stage 1 was written before the failure and stage 3 was never reached. Rozhr.TXT is from the
  // export above, and Rozhr_F2.TXT is still the folder.
  EXPECT_EQ(Files(), (std::vector<std::string>{"Rozhr.TXT", "Rozhr_F1.TXT", "Rozhr_F2.TXT"}));
  EXPECT_TRUE(fs::is_directory(folder / "Rozhr_F2.TXT"));
}

TEST_F(ExportRozhrani, DeleteNamesTheFilesFromTheLastStageThenTheSingleFile) {
  // The first argument is the number of stages, from which the names _F3 down to _F1 follow.
  // Finding none of the files is a warning, not an error.
  const ExportMessage none = DeleteExportFiles(3, Folder(), "Rozhr");
  EXPECT_EQ(none.Kind, velt::mkWarning);
  EXPECT_EQ(none.Text, "Žádný soubor nebyl smazán!");

  auto doc = ThreeStages();
  ExportInterfaces(*doc, Folder(), "Rozhr", true);
  ExportInterfaces(*doc, Folder(), "Rozhr", false);
  // A file outside the export's naming, which the deletion must leave alone. The temporary stream
  // closes at the end of the statement, so the file is complete before the deletion.
  std::ofstream(folder / "Jine.TXT") << "x";
  const ExportMessage m = DeleteExportFiles(3, Folder(), "Rozhr");
  EXPECT_EQ(m.Kind, velt::mkInformation);
  EXPECT_EQ(m.Text, "Byly smazány následující soubory:\rRozhr_F3.TXT;Rozhr_F2.TXT;Rozhr_F1.TXT;Rozhr.TXT\rCesta: " +
                        Folder());
  EXPECT_EQ(Files(), std::vector<std::string>{"Jine.TXT"});
}

}  // namespace
