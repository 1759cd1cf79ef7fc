// The lining carrier and the lining file: filled from a designer document, written, read back and
// handed to a new document; refused files and failed saves.
#include "Osteni_DataSave.h"

#include "LiningFileFuzz.h"
#include "LiningTestSupport.h"
#include "OrdinaryUser.h"
#include "TempFolder.h"
#include "WRStream.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
const char kProgram[] = "Ostění";
using TempFolder = velt::test::TTempFolder;


// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison.
std::string Bytes(const std::string& File) {
  std::ifstream in(File, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
// The temporary stream truncates the old contents and is closed at the end of the statement, so
// the bytes are in the file before the next call opens it.
void Put(const std::string& File, const std::string& Bytes) { std::ofstream(File, std::ios::binary) << Bytes; }

class LiningFile : public LiningDocumentTest {
 protected:
  void SetUp() override {
    LiningDocumentTest::SetUp();
    // Saving and opening reach Common through this pointer. Common is declared before Desktop and
    // is therefore destroyed after it.
    Desktop.Add(&Common);
  }
  void TearDown() override {
    // Opening a lining file writes these settings and the globals below, which outlive the
    // fixture; without the reset one test's colours and scale would reach the next.
    Common.Reset(1);
    BarvaPozadi = 0;
    ColorSleepZadavani = 0xC0C0C0;
    velt::SetHeightExaggeration(1.0);
    LiningDocumentTest::TearDown();
  }
  // A designer document: range -15..15 by -5..5, two free points joined by a line with a beam on
  // it and a densification point.
  std::unique_ptr<TVozevBase> Lining() {
    auto doc = std::make_unique<TVozevBase>();
    doc->Auxiliary = true;
    doc->XMin = -15;
    doc->XMax = 15;
    doc->YMin = -5;
    doc->YMax = 5;
    std::int32_t index = -1;
    doc->AddVolnyUzel(index, new TBrenzo_VolnyUzel(TXYPt{-1.5, -2.598}), false);
    doc->AddVolnyUzel(index, new TBrenzo_VolnyUzel(TXYPt{1.5, -2.598}), false);
    auto line = std::make_unique<TBrenzo_VolnaLinie>(doc.get());
    line->SetDefaults();
    line->Bod1Volny = line->Bod2Volny = true;
    // Both ends are free points named by their position in the list, so the points must be added
    // first: 0 is x = -1.5 and 1 is x = 1.5.
    line->Index1 = 0;
    line->Index2 = 1;
    doc->AddVolnaLinie(index, line.release(), false);
    auto point = new TBrenzo_ZahusUzlu(doc.get());
    doc->ZahusUzly->Add(point);
    auto beam = new TBrenzo_DediraPrvek(doc.get());
    beam->Volna = true;
    beam->IndexLinie = 0;
    // The beam hangs on the first stage, not on the document itself, and refers by IndexLinie 0 to
    // the line added above.
    doc->GetFaze(doc->GetStages().GetBaseIndex())->Dediray->Add(beam);
    return doc;
  }
  TNastaveniCommon Common;
  TNastaveniDesktop Desktop;
};

// Saved, opened and saved again: the same bytes, and the opened document holds what was saved.
TEST_F(LiningFile, SavedReopenedAndSavedAgainGivesTheSameBytes) {
  TempFolder folder;
  const std::string file = (folder / "ring.qos").string();
  auto doc = Lining();
  // These values differ from the ones TearDown sets, and from those set before the file is opened,
  // so each can be told apart when it comes back.
  BarvaPozadi = 0xFFFFFF;
  ColorSleepZadavani = 0x808080;
  velt::SetHeightExaggeration(2.0);
  Common.KrokMeritka = 2.5;
  SaveLiningFile(file, kProgram, *doc, "Kruh", TXYPt{0.5, -1}, Desktop);
  const std::string first = Bytes(file);

  // The header: signature, 0, kind 0x10000018, version 0; then the carrier by its class name.
  ASSERT_GT(first.size(), 44u);
  auto int32At = [&](std::size_t at) {
    std::int32_t v;
    std::memcpy(&v, first.data() + at, 4);
    return v;
  };
  EXPECT_EQ(first.compare(0, std::strlen(kDataFileSignature), kDataFileSignature), 0);
  EXPECT_EQ(int32At(32), 0x10000018);
  EXPECT_EQ(int32At(36), 0);
  EXPECT_NE(first.find("TDataSaveOsteni", 44), std::string::npos);

  // Overwrites what was saved; the checks after opening can pass only if OpenLiningFile itself
  // restores 0xFFFFFF, 0x808080, 2.0 and 2.5.
  BarvaPozadi = 0;
  ColorSleepZadavani = 0;
  velt::SetHeightExaggeration(1.0);
  Common.KrokMeritka = 10;
  std::string name;
  TXYPt ref{0, 0};
  auto opened = OpenLiningFile(file, kProgram, Desktop, name, ref);
  ASSERT_TRUE(opened);
  EXPECT_TRUE(opened->Auxiliary);
  EXPECT_EQ(name, "Kruh");
  EXPECT_EQ(ref.X, 0.5);
  EXPECT_EQ(ref.Y, -1);
  EXPECT_EQ(std::vector<double>({opened->XMin, opened->XMax, opened->YMin, opened->YMax}),
            std::vector<double>({-15, 15, -5, 5}));
  EXPECT_EQ(BarvaPozadi, 0xFFFFFF);
  EXPECT_EQ(ColorSleepZadavani, 0x808080);
  EXPECT_EQ(velt::HeightExaggeration(), 2.0);
  EXPECT_EQ(Common.KrokMeritka, 2.5);
  ASSERT_EQ(opened->VolneUzly->GetCount(), 2);
  EXPECT_EQ(opened->VolneUzly->GetItem(1)->Bod.X, 1.5);
  ASSERT_EQ(opened->VolneLinie->GetCount(), 1);
  // The owner has to be the opened document. The end point is then the free point that Index2 = 1
  // names, at x = 1.5.
  EXPECT_EQ(opened->VolneLinie->GetItem(0)->Owner, opened.get());
  EXPECT_EQ(opened->VolneLinie->GetItem(0)->GetEndPoint().X, 1.5);
  EXPECT_EQ(opened->ZahusUzly->GetCount(), 1);
  const auto& beams = *opened->GetFaze(opened->GetStages().GetBaseIndex())->Dediray;
  ASSERT_EQ(beams.GetCount(), 1);
  EXPECT_EQ(beams.GetItem(0)->Owner, opened.get());

  // The second save uses the name, reference point and settings as opening left them, so a saved
  // value that opening lost or altered shows as a difference in bytes.
  const std::string again = (folder / "again.qos").string();
  SaveLiningFile(again, kProgram, *opened, name, ref, Desktop);
  EXPECT_EQ(Bytes(again), first);
}

TEST_F(LiningFile, RefusesAnotherKindADamagedFileAndANewerVersion) {
  TempFolder folder;
  const std::string file = (folder / "ring.qos").string();
  auto doc = Lining();
  SaveLiningFile(file, kProgram, *doc, "Kruh", TXYPt{0, 0}, Desktop);
  const std::string good = Bytes(file);
  // Works on a copy, so each case changes the good file in one place. The checksum is not
  // recomputed, yet the kind and version cases expect their own messages and not the checksum one.
  auto patched = [&](std::size_t at, std::int32_t value) {
    std::string b = good;
    std::memcpy(b.data() + at, &value, 4);
    return b;
  };
  std::string damaged = good;
  // Flips a single bit beyond the kind at 32 and the version at 36; both still match, and only the
  // checksum can give the damage away.
  damaged[60] ^= 0x20;
  const std::vector<std::pair<std::string, std::string>> cases = {
      {patched(32, 0x10000017), "Tento soubor nebyl vytvořen programem Ostění!"},  // a tunnel file
      {damaged, "Chybné CRC souboru - soubor je poškozen!"},
      {patched(36, 1), "Data novější verze programu Ostění!"},
  };
  for (const auto& [bytes, message] : cases) {
    Put(file, bytes);
    // Set to a known value before each attempt, to show that a refused file leaves the caller's
    // name alone.
    std::string name = "kept";
    TXYPt ref{0, 0};
    try {
      OpenLiningFile(file, kProgram, Desktop, name, ref);
      ADD_FAILURE() << message;
    } catch (const velt::EDataFileError& e) {
      EXPECT_EQ(std::string(e.what()), message);
    }
    EXPECT_EQ(name, "kept");
  }
}

// A save that cannot be completed leaves the old file as it was and no temporary file: the disk
// filling up halfway, and a folder the user may not write in.
TEST_F(LiningFile, FailedSaveLeavesTheOldFile) {
  TempFolder folder;
  const std::string file = (folder / "ring.qos").string();
  Put(file, "old lining");
  auto doc = Lining();
  // Makes the file far larger than the limit set below: coordinates held as doubles alone take 400
  // x 16 = 6400 bytes against 2048.
  for (int i = 0; i < 400; ++i) {
    std::int32_t index = -1;
    doc->AddVolnyUzel(index, new TBrenzo_VolnyUzel(TXYPt{i * 0.01, 1}), false);
  }

  rlimit old_limit{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  // The default action of SIGXFSZ ends the process. With the signal ignored, a write past the
  // limit fails with an error that the save can report.
  auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old_limit;
  // Lowers just the soft limit; with the hard limit unchanged, the process may raise it again
  // afterwards.
  small.rlim_cur = 2048;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string message;
  try {
    SaveLiningFile(file, kProgram, *doc, "Kruh", TXYPt{0, 0}, Desktop);
  } catch (const velt::EDataFileError& e) {
    message = e.what();
  }
  // The limit holds for every regular file this process writes, so it is lifted before the checks,
  // which may print output of their own.
  setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_EQ(message, "Chyba při zápisu do souboru " + file + "!");
  EXPECT_EQ(Bytes(file), "old lining");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"ring.qos"});

  // The folder read-only, the save made by an ordinary user.
  fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  // Both failures give the same text, so a message left from the first would let the second check
  // pass without any exception.
  message.clear();
  {
    // Root is not held back by permission bits, so the save has to run as another user. The folder
    // stays readable and searchable for everyone; only writing is denied.
    velt::test::TOrdinaryUser user;
    try {
      SaveLiningFile(file, kProgram, *doc, "Kruh", TXYPt{0, 0}, Desktop);
    } catch (const velt::EDataFileError& e) {
      message = e.what();
    }
  }
  EXPECT_EQ(message, "Chyba při zápisu do souboru " + file + "!");
  EXPECT_EQ(Bytes(file), "old lining");
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"ring.qos"});
}

// Filling a carrier only refers to the document's lists; handing one over replaces the lists of the
// receiving document and makes it the owner of everything on them.
TEST_F(LiningFile, CarrierRefersToListsAndMoveHandsThemOver) {
  auto doc = Lining();
  {
    TDataSaveOsteni carrier;
    carrier.FillFromDocument(*doc, "A", TXYPt{1, 2});
    EXPECT_EQ(carrier.FreePoints, doc->VolneUzly.get());
    EXPECT_EQ(carrier.Beams, doc->GetFaze(doc->GetStages().GetBaseIndex())->Dediray.get());
  }
  // The carrier has been destroyed by now; the lists and the line's link to its points must have
  // survived it.
  EXPECT_EQ(doc->VolneUzly->GetCount(), 2);
  EXPECT_EQ(doc->VolneLinie->GetItem(0)->GetEndPoint().X, 1.5);

  TMemoryStream stream;
  TDataSaveOsteni written;
  written.FillFromDocument(*doc, "A", TXYPt{1, 2});
  WriteObject(stream, &written, 0);
  // Writing leaves the position at the end of the data, so reading needs it back at the start.
  stream.SetPosition(0);
  auto read = velt::ReadObjectAs<TDataSaveOsteni>(stream, 0);
  ASSERT_TRUE(read);
  TVozevBase target;
  std::int32_t index = -1;
  // A point already in the target tells replacing from appending: two points afterwards, the first
  // at x = -1.5, where appending would give three with x = 9 in front.
  target.AddVolnyUzel(index, new TBrenzo_VolnyUzel(TXYPt{9, 9}), false);
  std::string name;
  TXYPt ref{0, 0};
  read->MoveToDocument(target, name, ref);
  EXPECT_EQ(name, "A");
  EXPECT_EQ(ref.Y, 2);
  // The same pointer on both sides shows that the list itself was handed over, not a copy of it.
  EXPECT_EQ(target.VolneUzly.get(), read->FreePoints);
  ASSERT_EQ(target.VolneUzly->GetCount(), 2);
  EXPECT_EQ(target.VolneUzly->GetItem(0)->Bod.X, -1.5);
  EXPECT_EQ(target.VolneLinie->GetItem(0)->Owner, &target);
  EXPECT_EQ(static_cast<TBrenzo_ZahusUzlu*>(target.ZahusUzly->GetItem(0))->Owner, &target);
  EXPECT_EQ(target.GetFaze(target.GetStages().GetBaseIndex())->Dediray->GetItem(0)->Owner, &target);
  read.reset();  // the lists now belong to the document
  // Reads through the line to free point 0 once the carrier is gone, which would touch freed
  // memory if the carrier had still owned the lists.
  EXPECT_EQ(target.VolneLinie->GetItem(0)->GetStartPoint().X, -1.5);
}

// The file fuzzer's seeds, whole and cut short: each either opens and saves again to its own
// bytes, or is refused.
TEST_F(LiningFile, FuzzSeedsReadWhole) {
  TempFolder folder;
  const std::string file = (folder / "seed.qos").string();
  auto doc = Lining();
  SaveLiningFile(file, kProgram, *doc, "Kruh", TXYPt{0.5, -1}, Desktop);
  const fs::path seeds = fs::path(VELT_TEST_DATA_DIR) / "fuzz-qos";
  // With this variable set, the run first refreshes the stored seed from the file just saved;
  // otherwise the seeds are used as they are.
  if (std::getenv("VELT_WRITE_FUZZ_SEEDS")) {
    fs::create_directories(seeds);
    fs::copy_file(file, seeds / "ring.qos", fs::copy_options::overwrite_existing);
  }
  int count = 0;
  for (const auto& entry : fs::directory_iterator(seeds)) {
    const std::string bytes = Bytes(entry.path().string());
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    // Cuts at 0, 7, 14, 21 and so on. As 7 and 4 share no factor, the cuts fall at each offset
    // within a four-byte group: 0, 3, 2, 1.
    for (std::size_t n = 0; n <= bytes.size(); n += 7) velt::fuzz::liningfile::OneInput(data, n);
    // The loop reaches the full length only when it is a multiple of 7; a file of 100 bytes would
    // stop at 98.
    velt::fuzz::liningfile::OneInput(data, bytes.size());
    ++count;
  }
  // An empty seed folder would otherwise pass without testing anything.
  EXPECT_GE(count, 1);
}

}  // namespace
