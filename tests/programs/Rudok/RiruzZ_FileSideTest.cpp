// The terrain program's file side on a window that owns the three documents: New, Save as, Open,
// the refused files with their messages and the recent list, a save that fails half-way, and the
// command-line file at start-up.

#include "FileDialogs.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_FileSide.h"
#include "RCRecent.h"
#include "RiruzZ_FileSide.h"
#include "RiruzZ_Util.h"
#include "Riruz_Base.h"
#include "Riruz_Config.h"
#include "Riruz_MainWindow.h"
#include "ImportTestSupport.h"

#include <QMainWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using namespace velt;
using velt::riruz::TTRFileSide;

std::string FileText(const fs::path& Name) {
  std::ifstream in(Name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteText(const fs::path& Name, const std::string& Text) { std::ofstream(Name, std::ios::binary) << Text; }

// The window's side of the documents; the caption follows the modified mark, as the window has it.
class TOwner : public TPlainMainWindow {
 public:
  void SetTerrainData(std::unique_ptr<TTRData> D) override {
    TPlainMainWindow::SetTerrainData(std::move(D));
    if (Terrain) Terrain->OnChange = [this](TVeltObject*) {
      if (Changed) Changed();
    };
  }
  std::function<void()> Changed;
};

class TerrainFileSide : public ImportTest {
 protected:
  void SetUp() override {
    ImportTest::SetUp();
    CreateTempDir();
    ASSERT_TRUE(TempDirReady());
    TNastaveniCommon::UseTerrainLayout(true);
    Desktop.Add(&Common);
    Side = std::make_unique<TTRFileSide>(
        Owner, riruz::TTRFileSideEvents{[this](bool Opened, bool ConfigRead) {
                                          Installs.push_back({Opened, ConfigRead});
                                          EXPECT_TRUE(Owner.Terrain && Owner.Volume && Owner.Config);
                                          EXPECT_EQ(Owner.Volume->Riruz, Owner.Terrain.get());
                                        },
                                        nullptr, nullptr});
    Files = std::make_unique<TQLFileSide>(Form, TTRFileSide::Kind(), Desktop, Side->Hooks());
    Files->RecentFiles->AutoStore = asNone;
    Owner.Changed = [this] { Files->DocumentModifiedChanged(); };
    SetFileDialogAnswerer([this](TFileDialog& D) {
      if (Chosen.empty()) return false;
      D.FileName = Chosen;
      return true;
    });
  }
  void TearDown() override {
    SetFileDialogAnswerer(nullptr);
    Owner.Changed = nullptr;
    Files.reset();
    Side.reset();
    Owner.FreeDocuments();
    Common.Reset(1);
    TNastaveniCommon::UseTerrainLayout(false);
    RemoveTempDir();
    ImportTest::TearDown();
  }

  std::string Path(const char* Name) const { return (dir_ / Name).string(); }
  std::string Caption() const { return Form.windowTitle().toStdString(); }
  bool InRecent(const std::string& Name) const {
    const auto& items = Files->RecentFiles->Files().Items;
    return std::find(items.begin(), items.end(), Name) != items.end();
  }
  // A document with a point, saved as Name.
  std::string SavedDocument(const char* Name) {
    Files->NewExecute();
    auto* p = new TTRBodTerenu(Owner.Terrain.get());
    p->Cislo = 1;
    p->Bod = {1, 2, 300};
    Owner.Terrain->Body->Add(p);
    Owner.Terrain->SetModified(true);
    Chosen = Path(Name);
    Files->SaveAsExecute();
    Chosen.clear();
    return Path(Name);
  }

  QMainWindow Form;
  TOwner Owner;
  TNastaveniCommon Common;
  TNastaveniDesktop Desktop;
  std::unique_ptr<TTRFileSide> Side;
  std::unique_ptr<TQLFileSide> Files;
  std::vector<std::pair<bool, bool>> Installs;
  std::string Chosen;
};

TEST_F(TerrainFileSide, NewSaveAsAndOpenInstallTheThreeDocumentsTogether) {
  WriteText(TempDir() + "model0.dat", "earlier run");
  Files->NewExecute();
  EXPECT_TRUE(Texts().empty());  // no project dialog, nothing asked
  ASSERT_TRUE(Owner.Terrain);
  EXPECT_EQ(Installs, (std::vector<std::pair<bool, bool>>{{false, false}}));
  EXPECT_FALSE(Owner.Terrain->GetModified());
  EXPECT_FALSE(fs::exists(TempDir() + "model0.dat"));
  EXPECT_EQ(Caption().substr(Caption().size() - 16), "[nepojmenovaný]");
  Owner.Terrain->SetModified(true);
  EXPECT_EQ(Caption().substr(Caption().size() - 17), "[nepojmenovaný*]");
  Owner.Terrain->SetModified(false);

  // Saving a new document asks for a name; cancelling it leaves everything as it was.
  Owner.Terrain->SetModified(true);
  Files->SaveExecute();
  EXPECT_TRUE(Owner.Terrain->GetModified());
  EXPECT_EQ(Files->GetFileName(), "");

  // Without a model no engine files are stored: those of an earlier run go.
  const std::string file = Path("teren.qtr");
  WriteText(TempDir() + "velt_ter.err", "earlier run");
  Chosen = file;
  Files->SaveExecute();
  EXPECT_FALSE(fs::exists(TempDir() + "velt_ter.err"));
  Owner.Config->Vrstevnice->Krok = 4;
  Owner.Terrain->ModelVygenerovan = true;  // its engine files are kept
  WriteText(TempDir() + "model0.dat", "model");
  Owner.Terrain->SetModified(true);
  Files->SaveExecute();
  EXPECT_TRUE(Texts().empty());
  EXPECT_FALSE(Owner.Terrain->GetModified());
  EXPECT_EQ(Files->GetFileName(), file);
  EXPECT_EQ(Owner.Terrain->JobName, "teren");
  EXPECT_TRUE(InRecent(file));
  EXPECT_NE(Caption().find("[" + file + "]"), std::string::npos) << Caption();

  Files->NewExecute();
  TTRData* fresh = Owner.Terrain.get();
  EXPECT_EQ(Owner.Config->Vrstevnice->Krok, TTRConfigData().Vrstevnice->Krok);
  Files->OpenAnyFile(file);
  ASSERT_TRUE(Texts().empty()) << Texts().front();
  EXPECT_NE(Owner.Terrain.get(), fresh);
  EXPECT_EQ(Installs.back(), std::make_pair(true, true));
  EXPECT_EQ(Owner.Config->Vrstevnice->Krok, 4);
  EXPECT_TRUE(Owner.Generated);  // the model came with the file
  EXPECT_FALSE(Owner.Terrain->GetModified());
  EXPECT_EQ(FileText(TempDir() + "model0.dat"), "model");
  EXPECT_EQ(Files->GetFileName(), file);
}

// Files the program refuses: each shows its message, keeps the open documents and their engine
// files, and is added to the recent list, but for one that could not be read.
TEST_F(TerrainFileSide, RefusedFilesKeepTheOpenDocuments) {
  const std::string good = FileText(SavedDocument("dobry.qtr"));
  ASSERT_TRUE(Texts().empty());
  Files->NewExecute();
  WriteText(TempDir() + "model0.dat", "current");
  auto with = [&](std::size_t At, std::int32_t Value, bool Checksum) {
    std::string b = good;
    std::memcpy(b.data() + At, &Value, 4);
    if (Checksum) {
      TMemoryStream s;
      s.WriteBuffer(b.data(), static_cast<std::int64_t>(b.size()));
      PatchDataFileCRC(s);
      b.assign(static_cast<const char*>(s.Memory()), b.size());
    }
    return b;
  };
  std::string changed = good;
  changed[good.size() - 3] ^= 0x40;
  std::string cut = good.substr(0, good.size() - 10);
  {
    TMemoryStream s;
    s.WriteBuffer(cut.data(), static_cast<std::int64_t>(cut.size()));
    PatchDataFileCRC(s);
    cut.assign(static_cast<const char*>(s.Memory()), cut.size());
  }
  // The terrain document's class version, before its first table.
  const std::string level = std::string("\x0E\x00\x00\x00\x0D\x00\x00\x00TTRBodyVystup", 21);
  const std::size_t version = good.find(level);
  ASSERT_NE(version, std::string::npos);
  const struct {
    const char* Name;
    std::string Bytes;
    std::string Message;
    bool Recent;
  } cases[] = {
      {"jiny.qtr", with(32, 0x10000001, false), "Tento soubor nebyl vytvořen programem", true},
      {"zmeneny.qtr", changed, "Chybné CRC souboru - soubor je poškozen!", true},
      {"novejsi.qtr", with(36, 2, true), "Data novější verze programu", true},
      {"kratky.qtr", cut, "Chyba při čtení souboru!", false},
      {"trida.qtr", with(version, 15, true), "Čtená data (TTRData) byla vytvořena novější verzí programu", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string file = Path(c.Name);
    WriteText(file, c.Bytes);
    TTRData* before = Owner.Terrain.get();
    TTRConfigData* config = Owner.Config.get();
    shown_.clear();
    BarvaPozadi = 0x123456;
    Files->OpenAnyFile(file);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].rfind(c.Message, 0), 0u) << Texts()[0];
    EXPECT_EQ(Owner.Terrain.get(), before);
    EXPECT_EQ(Owner.Config.get(), config);
    EXPECT_EQ(Files->GetFileName(), "");
    EXPECT_EQ(FileText(TempDir() + "model0.dat"), "current");
    EXPECT_EQ(InRecent(file), c.Recent);
    // The desktop settings are as they were, but after a newer class, which presets them.
    EXPECT_EQ(BarvaPozadi, std::string(c.Name) == "trida.qtr" ? 0x000000 : 0x123456);
  }
  // Only the working folder and the files are left: no folder of a failed read.
  std::size_t folders = 0;
  for (const auto& e : fs::directory_iterator(dir_)) folders += e.is_directory();
  EXPECT_EQ(folders, 1u);
}

// A save that fails half-way leaves the file as it was and the document modified.
TEST_F(TerrainFileSide, AFailedSaveLeavesTheOldFileAndTheDocumentModified) {
  const std::string file = SavedDocument("teren.qtr");
  const std::string before = FileText(file);
  ASSERT_FALSE(before.empty());
  Owner.Terrain->ModelVygenerovan = true;
  Owner.Terrain->SetModified(true);
  // An engine file whose name the data file cannot store.
  WriteText(TempDir() + "model\xE2\x82\xAC\xF0\x9F\x98\x80.dat", "x");
  Files->SaveExecute();
  ASSERT_EQ(Texts().size(), 1u);
  EXPECT_EQ(Texts()[0], "Chyba při zápisu do souboru " + file + "!");
  EXPECT_EQ(FileText(file), before);
  EXPECT_TRUE(Owner.Terrain->GetModified());
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir_)) ++entries;
  EXPECT_EQ(entries, 2u);  // the file and the working folder, no temporary file
}

TEST_F(TerrainFileSide, TheCommandLineFileOpensAndOneThatCannotGivesANewDocument) {
  const std::string file = SavedDocument("teren.qtr");
  Files->SetFileName("");
  const std::vector<std::string> args = CommandLineArgs();
  SetCommandLineArgs({"Rudok", "-x", file});
  Owner.FreeDocuments();
  EXPECT_TRUE(Side->OpenFirstFileParam(*Files));
  EXPECT_EQ(Files->GetFileName(), file);
  ASSERT_TRUE(Owner.Terrain);
  EXPECT_EQ(Owner.Terrain->Body->GetCount(), 1);
  for (const std::vector<std::string>& line :
       {std::vector<std::string>{"Rudok", Path("chybi.qtr")}, std::vector<std::string>{"Rudok"}}) {
    Owner.FreeDocuments();
    SetCommandLineArgs(line);
    EXPECT_FALSE(Side->OpenFirstFileParam(*Files));
    ASSERT_TRUE(Owner.Terrain);
    EXPECT_EQ(Owner.Terrain->Body->GetCount(), 0);
    EXPECT_EQ(Files->GetFileName(), "");
    EXPECT_TRUE(Owner.Volume && Owner.Config);
  }
  SetCommandLineArgs(args);
}

}  // namespace
