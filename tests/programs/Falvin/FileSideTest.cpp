// The slope-stability window's file side: its data files, the questions before modified data are
// lost, closing in both modes, the recent files and the import of old DOS data through the
// converter. Each test runs with its own registry, temporary folder and host whose title the
// messages name.

// Before any Qt header, whose keyword macros would meet the fixture's names.
#include "StabConvertedFile.h"

#include "Falvin_Main.h"

#include "FClasses.h"
#include "FileDialogs.h"
#include "KVApplication.h"
#include "KVDriver.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "KVModuleInfo.h"
#include "QL_Nasep.h"
#include "QLZ_NastaveniKresby.h"
#include "QLZ_NastaveniKresbyUi.h"
#include "RCRecent.h"
#include "Registry.h"
#include "RtlStreams.h"
#include "StabTestSupport.h"
#include "WRStream.h"
#include "../../support/OrdinaryUser.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

// Reads one real through the reader of the current file generation: it stands where a document's
// first real would stand, so that a test sees which form of reals an opened file is read in.
class TRealsProbe : public TStabBase {
  VELT_CLASS(TRealsProbe)
  void Load(TStream& Stream, std::int32_t) override {
    ReadWhileDoubles = RealsAreDoubles;
    Value = ReadReal(Stream);
  }
  bool ReadWhileDoubles = true;
  double Value = 0;
};
VELT_DEFINE_CLASS(TRealsProbe, TStabBase)

namespace {

namespace fs = std::filesystem;
using namespace velt;
using namespace stabtest;
using velt::stab::TForm_Main;

using FileBytes = std::string;

FileBytes ReadBytes(const fs::path& File) {
  std::ifstream in(File, std::ios::binary);
  return FileBytes(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& File, const FileBytes& Data) { std::ofstream(File, std::ios::binary) << Data; }

// A data file of the program from its parts: the header, then Body, then the checksum.
void WriteDataFile(const fs::path& File, std::int32_t Kind, std::int32_t Version,
                   const std::function<void(TStream&)>& Body) {
  TMemoryStream stream;
  WriteDataFileHeader(stream, Kind, Version);
  Body(stream);
  PatchDataFileCRC(stream);
  WriteBytes(File, FileBytes(static_cast<const char*>(stream.Memory()), static_cast<std::size_t>(stream.GetSize())));
}

std::size_t FilesIn(const fs::path& Folder) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()));
}

using velt::test::TOrdinaryUser;

// Runs Save with Folder readable but not writable for anyone.
template <class F>
auto WithReadOnlyFolder(const fs::path& Folder, F Save) {
  fs::permissions(Folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  struct Restore {
    const fs::path& folder;
    ~Restore() {
      std::error_code ec;
      fs::permissions(folder, fs::perms::owner_all, ec);
    }
  } restore{Folder};
  TOrdinaryUser user;
  return Save();
}

class FileSide : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/velt-stabfile-XXXXXX";
    dir_ = mkdtemp(pattern);
    // Folders a user other than the superuser may enter (the read-only folder test needs it).
    fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    tmp_ = dir_ / "tmp";
    fs::create_directories(tmp_);
    setenv("VELT_REGISTRY_DIR", (dir_ / "registry").c_str(), 1);
    setenv("TMPDIR", tmp_.c_str(), 1);
    SetModuleVersionInfo({"VELT", "Roda", "VELT Roda", "1.0.0.0"});
    SetCommandLineArgs({"Falvin", "/NS"});
    QApplication::setQuitOnLastWindowClosed(false);
    ASSERT_TRUE(PublishApplicationObject());
    VeltApplication()->SetTitle(HostTitle);
    ModuleLoaded(nullptr);
    stab::RegisterStabClasses();
    static const bool registered = [] {
      RegisterPersistentClass(TRealsProbe::StaticClass());
      return true;
    }();
    (void)registered;
    SetMessageBoxAnswerer([this](const TMessageRequest& R) {
      Messages.push_back(R.text);
      Kinds.push_back(R.kind);
      if (Answers.empty()) return DefaultMessageResult(R.buttons);
      const int answer = Answers.front();
      Answers.pop_front();
      return answer;
    });
    SetFileDialogAnswerer([this](TFileDialog& D) {
      Dialogs.push_back(D);
      if (Chosen.empty()) return false;
      D.FileName = Chosen.front();
      Chosen.pop_front();
      return !D.FileName.empty();
    });
  }
  void TearDown() override {
    Form.reset();
    SetFileDialogAnswerer(nullptr);
    SetMessageBoxAnswerer(nullptr);
    ModuleUnloading();
    UnpublishApplicationObject();
    SetCommandLineArgs({});
    unsetenv("TMPDIR");
    unsetenv("VELT_REGISTRY_DIR");
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }

  TForm_Main& Open() {
    Form = std::make_unique<TForm_Main>();
    Form->show();
    QApplication::processEvents();
    return *Form;
  }
  TStabBase& Doc() { return *Form->GetDocument(); }
  // A section with one interface, modified.
  void UseSection() {
    auto doc = Document(-15, 15);
    TQLZemina* soil = AddSoil(*doc, 25, 8, 18, 20);
    AddInterface(*doc, {{-15, 0}, {-3, 0}, {3, 6}, {15, 6}}, soil);
    Form->SetDocument(std::move(doc));
    Doc().SetModified(true);
  }
  std::string Caption() const { return Form->windowTitle().toStdString(); }
  std::vector<std::string> RecentFiles() const { return Form->FileSide->RecentFiles->Files().Items; }
  void SetConvertPath(const std::string& Folder) {
    registry::Registry reg(registry::RootKey::LocalMachine);
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Velt", true));
    reg.WriteString("QeloConvertPath", Folder);
  }
  std::string Script(const fs::path& File, const std::string& Body) {
    fs::create_directories(File.parent_path());
    std::ofstream(File) << "#!/bin/sh\n" << Body;
    fs::permissions(File, fs::perms::owner_all);
    return File.string();
  }
  void ClearLog() {
    Messages.clear();
    Kinds.clear();
  }

  // The title of the program that runs the window: the program itself, or its caller.
  std::string HostTitle = "Roda";
  fs::path dir_, tmp_;
  std::unique_ptr<TForm_Main> Form;
  std::vector<std::string> Messages;
  std::vector<int> Kinds;
  std::deque<int> Answers;
  std::vector<TFileDialog> Dialogs;
  std::deque<std::string> Chosen;
};

// --- Data files ------------------------------------------------------------------------------------

TEST_F(FileSide, ASavedFileReopensAndSavesAgainByteForByte) {
  Open();
  UseSection();
  TNastaveniCommon& common = *Form->LayerCommon->Settings;
  common.KrokMeritka = 25;
  const fs::path file = dir_ / "svah.qst";
  Chosen = {file.string()};
  Form->SaveAsExecute();
  ASSERT_TRUE(Messages.empty()) << Messages[0];
  EXPECT_FALSE(Doc().GetModified());
  EXPECT_EQ(Caption(), "VELT Roda - Roda [" + file.string() + "]");
  EXPECT_EQ(RecentFiles(), std::vector<std::string>{file.string()});
  std::vector<std::string> beside;
  for (const auto& entry : fs::directory_iterator(dir_))
    if (entry.path().filename().string().rfind("svah", 0) == 0) beside.push_back(entry.path().filename().string());
  EXPECT_EQ(beside, std::vector<std::string>{"svah.qst"});
  const FileBytes saved = ReadBytes(file);

  // Through a new document, so that the file's content is what comes back.
  Form->SetDocument(Document(-15, 15));
  Form->SetFileName("");
  common.KrokMeritka = 10;
  EXPECT_EQ(Form->GetFileName(), "");
  Form->OpenAnyFile(file.string());
  ASSERT_TRUE(Messages.empty()) << Messages[0];
  EXPECT_EQ(Form->GetFileName(), file.string());
  EXPECT_EQ(Doc().JobName, "svah");
  EXPECT_EQ(Doc().GetRozhrani().GetCount(), 1);
  EXPECT_EQ(common.KrokMeritka, 25);
  EXPECT_TRUE(Form->SaveToFile(file.string()));
  EXPECT_EQ(ReadBytes(file), saved);
}

// A host whose title is not the program's internal name: a file of another kind names the
// program, a newer header the host.
class FileSideUnderAnotherHost : public FileSide {
 protected:
  FileSideUnderAnotherHost() { HostTitle = "Hostitel"; }
};

TEST_F(FileSideUnderAnotherHost, AFileThatCannotBeTakenKeepsTheDocumentAndTellsWhy) {
  Open();
  UseSection();
  const fs::path good = dir_ / "dobry.qst";
  ASSERT_TRUE(Form->SaveToFile(good.string()));
  const FileBytes bytes = ReadBytes(good);
  auto patched = [&](std::size_t At, char Value) {
    FileBytes b = bytes;
    b[At] = Value;
    return b;
  };
  struct Case {
    const char* name;
    FileBytes data;
    std::string message;
    bool listed;
  };
  // The header: signature (28 bytes), int32 0, kind at 32, version at 36, checksum at 40.
  const Case cases[] = {
      {"jiny.qst", patched(32, 0x03), "Tento soubor nebyl vytvořen programem Roda!", true},
      {"crc.qst", patched(bytes.size() - 1, static_cast<char>(bytes.back() ^ 0x5A)),
       "Chybné CRC souboru - soubor je poškozen!", true},
      {"novejsi.qst", patched(36, 0x02), "Data novější verze programu Hostitel!", true},
      {"kratky.qst", bytes.substr(0, 30), "Chyba při čtení souboru!\rChyba čtení: soubor končí předčasně nebo je poškozen.", false},
      {"chybi.qst", FileBytes(), "Chyba při čtení souboru!", false},
  };
  Form->SetFileName(good.string());
  Doc().SetModified(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = dir_ / c.name;
    if (!c.data.empty()) WriteBytes(file, c.data);
    TStabBase* before = Form->GetDocument();
    const std::string caption = Caption();
    ClearLog();
    EXPECT_FALSE(Form->LoadFromFile(file.string()));
    EXPECT_EQ(Messages, std::vector<std::string>{c.message});
    EXPECT_EQ(Kinds, std::vector<int>{mkError});
    EXPECT_EQ(Form->GetDocument(), before);
    EXPECT_TRUE(Doc().GetModified());
    EXPECT_EQ(Caption(), caption);
    EXPECT_EQ(Form->GetFileName(), good.string());
    // A file whose header was read goes to the head of the list, whatever it said.
    EXPECT_EQ(RecentFiles().front() == file.string(), c.listed);
  }
}

TEST_F(FileSide, ANewerClassVersionResetsTheDesktopSettingsAndOtherFailuresKeepThem) {
  Open();
  UseSection();
  const fs::path known = dir_ / "znamy.qst";
  Form->SetFileName(known.string());
  TStabBase* before = Form->GetDocument();
  const std::string caption = Caption();
  TNastaveniCommon& common = *Form->LayerCommon->Settings;
  // The root level of a stored object is version 0; a file that says 1 is of a newer program.
  const fs::path newer = dir_ / "trida.qst";
  WriteDataFile(newer, 0x10000005, 1, [](TStream& S) {
    WriteString(S, "TStabBase");
    WriteInteger(S, 1);
  });
  common.KrokMeritka = 25;
  common.BarvaMeritka = 0xFF0000;
  EXPECT_FALSE(Form->LoadFromFile(newer.string()));
  EXPECT_EQ(Messages, std::vector<std::string>{"Čtená data (TStabBase) byla vytvořena novější verzí programu - "
                                               "kontaktujte distributora pro upgrade!"});
  EXPECT_EQ(Form->GetDocument(), before);
  EXPECT_TRUE(Doc().GetModified());
  EXPECT_EQ(Caption(), caption);
  EXPECT_EQ(Form->GetFileName(), known.string());
  EXPECT_EQ(RecentFiles().front(), newer.string());
  // The standard set 1 (black paper).
  EXPECT_EQ(common.KrokMeritka, 10);
  EXPECT_EQ(common.BarvaMeritka, 0x00FFFFu);

  // A file whose document reads but whose last settings chunk is cut short: the settings read
  // before the fault are put back as they were.
  Form->SetDocument(Document(-15, 15));
  common.KrokMeritka = 50;
  const fs::path good = dir_ / "dobry.qst";
  ASSERT_TRUE(Form->SaveToFile(good.string()));
  const FileBytes bytes = ReadBytes(good);
  const fs::path cut = dir_ / "useknuty.qst";
  WriteDataFile(cut, 0x10000005, 1, [&](TStream& S) {
    S.WriteBuffer(bytes.data() + kDataFileHeaderSize, static_cast<std::int64_t>(bytes.size()) - kDataFileHeaderSize - 4);
  });
  common.KrokMeritka = 25;
  ClearLog();
  EXPECT_FALSE(Form->LoadFromFile(cut.string()));
  EXPECT_EQ(Messages, std::vector<std::string>{"Chyba při čtení souboru!\rChyba čtení: soubor končí předčasně nebo je poškozen."});
  EXPECT_EQ(common.KrokMeritka, 25);
}

TEST_F(FileSide, AVersionZeroFileIsReadWithOldRealsAndTheSwitchComesBack) {
  Open();
  // 2.5 as a 10-byte extended real: mantissa 0xA000000000000000, exponent 16383 + 1.
  const FileBytes extended{'\0', '\0', '\0', '\0', '\0', '\0', '\0', '\xA0', '\x00', '\x40'};
  const fs::path old = dir_ / "stary.qst";
  WriteDataFile(old, 0x10000005, 0, [&](TStream& S) {
    WriteString(S, "TRealsProbe");
    S.WriteBuffer(extended.data(), 10);
    WriteInteger(S, 0);  // no desktop settings
  });
  ASSERT_TRUE(Form->LoadFromFile(old.string())) << Messages[0];
  auto* probe = dynamic_cast<TRealsProbe*>(Form->GetDocument());
  ASSERT_NE(probe, nullptr);
  EXPECT_FALSE(probe->ReadWhileDoubles);
  EXPECT_EQ(probe->Value, 2.5);
  EXPECT_TRUE(RealsAreDoubles);

  // Cut inside the real: reading fails, and the switch is back all the same.
  const fs::path cut = dir_ / "stary_useknuty.qst";
  WriteDataFile(cut, 0x10000005, 0, [&](TStream& S) {
    WriteString(S, "TRealsProbe");
    S.WriteBuffer(extended.data(), 6);
  });
  EXPECT_FALSE(Form->LoadFromFile(cut.string()));
  EXPECT_EQ(Messages, std::vector<std::string>{"Chyba při čtení souboru!\rChyba čtení: soubor končí předčasně nebo je poškozen."});
  EXPECT_EQ(Form->GetDocument(), probe);
  EXPECT_TRUE(RealsAreDoubles);
}

TEST_F(FileSide, AFailedSaveKeepsThePreviousFileAndTheModifiedMark) {
  Open();
  UseSection();
  const fs::path folder = dir_ / "jen_cteni";
  fs::create_directories(folder);
  const fs::path file = folder / "svah.qst";
  ASSERT_TRUE(Form->SaveToFile(file.string()));
  const FileBytes before = ReadBytes(file);
  AddSoil(Doc(), 30, 0, 19, 21);
  Doc().SetModified(true);
  const bool saved = WithReadOnlyFolder(folder, [&] { return Form->SaveToFile(file.string()); });
  EXPECT_FALSE(saved);
  EXPECT_EQ(Messages, std::vector<std::string>{"Chyba při zápisu do souboru " + file.string() + "!"});
  EXPECT_EQ(ReadBytes(file), before);
  EXPECT_EQ(FilesIn(folder), 1u);
  EXPECT_TRUE(Doc().GetModified());
}

TEST_F(FileSide, AFailedSaveAsKeepsTheFileNameCaptionAndModifiedMark) {
  Open();
  UseSection();
  const fs::path known = dir_ / "znamy.qst";
  ASSERT_TRUE(Form->SaveToFile(known.string()));
  Form->SetFileName(known.string());
  Doc().SetModified(true);
  const std::string caption = "VELT Roda - Roda [" + known.string() + "*]";
  ASSERT_EQ(Caption(), caption);
  const fs::path folder = dir_ / "jen_cteni";
  fs::create_directories(folder);
  const fs::path file = folder / "novy.qst";
  Chosen = {file.string()};
  WithReadOnlyFolder(folder, [&] { Form->SaveAsExecute(); });
  EXPECT_EQ(Messages, std::vector<std::string>{"Chyba při zápisu do souboru " + file.string() + "!"});
  EXPECT_EQ(FilesIn(folder), 0u);
  EXPECT_EQ(Form->GetFileName(), known.string());
  EXPECT_EQ(Caption(), caption);
  EXPECT_TRUE(Doc().GetModified());
  EXPECT_EQ(Doc().JobName, "znamy");
  EXPECT_EQ(RecentFiles().front(), known.string());
}

// --- Questions -------------------------------------------------------------------------------------

TEST_F(FileSide, ModifiedDataAreOfferedForSavingBeforeNewOpenAndARecentFile) {
  Open();
  const fs::path other = dir_ / "jiny.qst";
  UseSection();
  // Named after its file, as a save under that name names it.
  Doc().JobName = "jiny";
  ASSERT_TRUE(Form->SaveToFile(other.string()));
  const std::string question = "Data byla změněna. Uložit [nepojmenovaný]?";
  const std::vector<std::pair<const char*, std::function<void()>>> commands = {
      {"new", [&] { Form->NewExecute(); }},
      {"open", [&] { Form->OpenExecute(); }},
      {"recent file", [&] { Form->RecentFileClick(other.string()); }},
      {"recent folder", [&] { Form->RecentFolderClick(dir_.string()); }},
  };
  for (const auto& [name, command] : commands) {
    SCOPED_TRACE(name);
    Doc().SetModified(true);
    TStabBase* before = Form->GetDocument();
    // Yes, and the save dialog is cancelled: nothing happens.
    ClearLog();
    Dialogs.clear();
    Answers = {mrYes};
    command();
    EXPECT_EQ(Messages, std::vector<std::string>{question});
    EXPECT_EQ(Kinds, std::vector<int>{mkConfirmation});
    ASSERT_EQ(Dialogs.size(), 1u);
    EXPECT_TRUE(Dialogs[0].Save);
    EXPECT_EQ(Form->GetDocument(), before);
    EXPECT_TRUE(Doc().GetModified());
    EXPECT_EQ(Form->GetFileName(), "");
    // Storno: the command is abandoned before any file dialog, the data stay as they were. Were it
    // to go on, the new document's project dialog would wait for a user: the watchdog closes it.
    ClearLog();
    Dialogs.clear();
    Answers = {mrCancel};
    {
      QTimer watchdog;
      watchdog.setSingleShot(true);
      QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
      });
      watchdog.start(60000);
      command();
    }
    EXPECT_EQ(Messages, std::vector<std::string>{question});
    EXPECT_TRUE(Dialogs.empty());
    EXPECT_EQ(Form->GetDocument(), before);
    EXPECT_TRUE(Doc().GetModified());
    EXPECT_EQ(Form->GetFileName(), "");
  }
  // No: the command goes on without saving.
  Doc().SetModified(true);
  ClearLog();
  Answers = {mrNo};
  Form->RecentFileClick(other.string());
  EXPECT_EQ(Messages, std::vector<std::string>{question});
  EXPECT_EQ(Form->GetFileName(), other.string());
  EXPECT_FALSE(Doc().GetModified());
  // Unmodified data: no question; the recent folder starts the open dialog there, empty.
  ClearLog();
  Dialogs.clear();
  Form->RecentFolderClick(dir_.string());
  EXPECT_TRUE(Messages.empty());
  ASSERT_EQ(Dialogs.size(), 1u);
  EXPECT_FALSE(Dialogs[0].Save);
  EXPECT_EQ(Dialogs[0].InitialDir, dir_.string());
  EXPECT_EQ(Dialogs[0].FileName, "");
  EXPECT_EQ(Dialogs[0].DefaultExt, "qst");
}

TEST_F(FileSide, ClosingAsksAndOnlyTheRightAnswersClose) {
  Open();
  // Unmodified: one question, Yes closes.
  Answers = {mrNo};
  EXPECT_FALSE(Form->close());
  EXPECT_EQ(Messages, std::vector<std::string>{"Opravdu ukončit program Roda?"});
  EXPECT_TRUE(Form->isVisible());

  UseSection();
  const std::string question = "Konec programu Roda. Uložit data [nepojmenovaný]?";
  struct Case {
    const char* name;
    int answer;
    std::deque<std::string> chosen;
    bool closes;
  };
  const Case cases[] = {
      {"cancel", mrCancel, {}, false},
      {"yes, save dialog cancelled", mrYes, {}, false},
      {"no", mrNo, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Form->show();
    Doc().SetModified(true);
    ClearLog();
    Answers = {c.answer};
    Chosen = c.chosen;
    EXPECT_EQ(Form->close(), c.closes);
    EXPECT_EQ(Messages, std::vector<std::string>{question});
    EXPECT_EQ(Form->isVisible(), !c.closes);
  }
  // Yes with a file chosen saves and closes.
  Form->show();
  Doc().SetModified(true);
  const fs::path file = dir_ / "konec.qst";
  Answers = {mrYes};
  Chosen = {(dir_ / "konec").string()};
  EXPECT_TRUE(Form->close());
  EXPECT_TRUE(fs::exists(file));
  EXPECT_FALSE(Doc().GetModified());
}

// --- Recent files ------------------------------------------------------------------------------------

TEST_F(FileSide, RecentFilesAreKeptUnderTheProgramsNameAndReopenFromTheMenu) {
  const fs::path a = dir_ / "a.qst", b = dir_ / "b.qst";
  Open();
  UseSection();
  ASSERT_TRUE(Form->SaveToFile(a.string()));
  ASSERT_TRUE(Form->SaveToFile(b.string()));
  Form.reset();
  registry::Registry reg(registry::RootKey::CurrentUser);
  ASSERT_TRUE(reg.OpenKeyReadOnly("\\Software\\VELT\\QEL_Stab\\1.0\\RecentFiles"));
  EXPECT_EQ(reg.ReadString("File00").value_or(""), b.string());

  Open();
  ASSERT_EQ(RecentFiles(), (std::vector<std::string>{b.string(), a.string()}));
  const QList<QAction*> items = Form->FileSide->MI_Soubor_ZnovuOtevrit->actions();
  ASSERT_EQ(items.size(), 2);
  items[1]->trigger();
  EXPECT_TRUE(Messages.empty());
  EXPECT_EQ(Form->GetFileName(), a.string());
  EXPECT_EQ(RecentFiles().front(), a.string());
  ASSERT_EQ(Form->FileSide->MI_Soubor_Slozky->actions().size(), 1);
  EXPECT_TRUE(Form->FileSide->MI_Soubor_Slozky->actions()[0]->text().endsWith(QString::fromStdString(dir_.string())));
}

// A file dialog starts in the last job's folder, or in the user's documents, never in the folder
// the program was started from.
TEST_F(FileSide, TheFileDialogsStartInTheLastJobsFolderElseInTheDocuments) {
  const fs::path home = dir_ / "home", documents = home / "Documents", jobs = dir_ / "ulohy";
  fs::create_directories(documents);
  fs::create_directories(jobs);
  const std::string oldHome = getenv("HOME") ? getenv("HOME") : "";
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
  SetLastJobFolder("");
  Open();
  UseSection();
  Form->SaveAsExecute();
  ASSERT_EQ(Dialogs.size(), 1u);
  EXPECT_EQ(Dialogs.back().StartDir(), documents.string());

  Chosen = {(jobs / "uloha.qst").string()};
  Form->SaveAsExecute();
  Form->FileSide->OpenExecute();
  EXPECT_EQ(Dialogs.back().StartDir(), jobs.string());

  // The next run starts where the last job of the recent files lies.
  Form.reset();
  SetLastJobFolder("");
  Open();
  UseSection();
  Form->SaveAsExecute();
  EXPECT_EQ(Dialogs.back().StartDir(), jobs.string());
  Form.reset();
  SetLastJobFolder("");
  unsetenv("XDG_CONFIG_HOME");
  setenv("HOME", oldHome.c_str(), 1);
}

TEST_F(FileSide, TheWindowsPlaceIsKeptFromOneRunToTheNext) {
  Open();
  Form->setGeometry(140, 90, 1010, 720);
  Form.reset();
  registry::Registry reg(registry::RootKey::CurrentUser);
  ASSERT_TRUE(reg.OpenKeyReadOnly("\\Software\\VELT\\QEL_Stab\\1.0\\MainWindow"));
  EXPECT_EQ(reg.ReadInteger("Size.X").value_or(0), 1010);
  EXPECT_EQ(reg.ReadInteger("Size.Y").value_or(0), 720);

  // The place comes back inside the screen: the test's screen, lower than the kept place reaches
  // and narrower than the window can be made, has it moved up with its height whole, and as narrow
  // as it goes at the screen's left edge.
  Open();
  const QRect area = Form->screen()->availableGeometry(), frame = Form->frameGeometry();
  ASSERT_LT(area.bottom(), 90 + 720);
  EXPECT_EQ(Form->height(), 720);
  EXPECT_GE(frame.top(), area.top());
  EXPECT_EQ(frame.bottom(), area.bottom());
  EXPECT_EQ(frame.left(), area.left());
  EXPECT_EQ(Form->width(), Form->minimumWidth());
}

// --- Dialog mode -------------------------------------------------------------------------------------

// Runs the window in dialog mode as a program driver does, and ends it again.
class TDialogModeDriver final : public TAppDlgDriver {
 protected:
  void CreateMainForm() override {}
  void DestroyMainForm() override {}
};

// The window run by the retaining-wall program "RIvo".
class FileSideInDialog : public FileSide {
 protected:
  FileSideInDialog() { HostTitle = "RIvo"; }
};

TEST_F(FileSideInDialog, TheCloseBoxAsksOKClosesAndACopyIsSavedAsANewJob) {
  // A recent list from a normal run, which dialog mode neither shows nor changes.
  const fs::path earlier = dir_ / "drivejsi.qst";
  Open();
  ASSERT_TRUE(Form->SaveToFile(earlier.string()));
  const int normalWidth = Form->width();
  Form.reset();

  auto* driver = new TDialogModeDriver;
  driver->AddRef();
  ASSERT_EQ(driver->InitializeDialog(), com::S_OK);
  ASSERT_TRUE(DialogMode());
  Open();
  UseSection();
  EXPECT_TRUE(RecentFiles().empty());
  Form->resize(normalWidth + 37, Form->height());
  EXPECT_EQ(Caption(), "Daridovuv - RIvo");
  EXPECT_FALSE(Form->FileSide->MI_Soubor->menuAction()->isVisible());
  EXPECT_TRUE(Form->FileSide->MI_SouborDlg->menuAction()->isVisible());

  // "Uložit jako novou akci...": the file is written, the window keeps its name and caption.
  const fs::path copy = dir_ / "kopie.qst";
  Chosen = {copy.string()};
  Form->FileSide->MI_SouborDlg_UlozitJako->trigger();
  EXPECT_TRUE(fs::exists(copy));
  EXPECT_EQ(Form->GetFileName(), "");
  EXPECT_EQ(Caption(), "Daridovuv - RIvo");

  const std::string question = "Opravdu skončit bez předání dat do programu RIvo?";
  ClearLog();
  Answers = {mrNo, mrNo};
  EXPECT_FALSE(Form->close());
  Form->BB_Storno->click();
  EXPECT_EQ(Messages, (std::vector<std::string>{question, question}));
  EXPECT_EQ(Kinds, (std::vector<int>{mkWarning, mkWarning}));
  EXPECT_TRUE(Form->isVisible());
  ClearLog();
  Form->BB_OK->click();
  EXPECT_TRUE(Messages.empty());
  EXPECT_FALSE(Form->isVisible());
  EXPECT_EQ(GetModalResult(Form.get()), kModalResultOK);
  Form.reset();

  // Back to a normal run; the stored list is the normal run's.
  ModuleUnloading();
  driver->Initialize();
  driver->Finish();
  driver->Release();
  ModuleLoaded(nullptr);
  EXPECT_FALSE(DialogMode());
  registry::Registry reg(registry::RootKey::CurrentUser);
  ASSERT_TRUE(reg.OpenKeyReadOnly("\\Software\\VELT\\QEL_Stab\\1.0\\RecentFiles"));
  EXPECT_EQ(reg.ReadString("File00").value_or(""), earlier.string());
  EXPECT_FALSE(reg.ReadString("File01"));
  // Nor does the dialog's window leave its place for the next normal run.
  ASSERT_TRUE(reg.OpenKeyReadOnly("\\Software\\VELT\\QEL_Stab\\1.0\\MainWindow"));
  EXPECT_EQ(reg.ReadInteger("Size.X").value_or(0), normalWidth);
}

// --- Old DOS data ------------------------------------------------------------------------------------

TEST_F(FileSide, AMissingOrFailingConverterChangesNothingAndLeavesNoTemporaryFile) {
  Open();
  UseSection();
  const fs::path known = dir_ / "znamy.qst";
  ASSERT_TRUE(Form->SaveToFile(known.string()));
  Form->SetFileName(known.string());
  const fs::path source = dir_ / "stará data; x & y.Q11";
  WriteBytes(source, "old");
  const fs::path folder = dir_ / "konvertory";
  const fs::path log = dir_ / "konvertor.log";
  // The converter tells what it was given and where it ran, and fails.
  const std::string failing = "{ pwd; cat; } > '" + log.string() + "'\nexit 1\n";
  struct Case {
    const char* name;
    std::function<void()> setup;
    std::string message;
  };
  const Case cases[] = {
      {"no converter folder", [] {}, "Import dat: Nebyl nalezen konvertor dat DOS->Windows\rSoubor: FalvinDos"},
      {"no converter in the folder", [&] { SetConvertPath(folder.string()); },
       "Import dat: Nebyl nalezen konvertor dat DOS->Windows\rSoubor: " + folder.string() + "/FalvinDos"},
      {"converter fails",
       [&] {
         SetConvertPath(folder.string());
         Script(folder / "FalvinDos", failing);
       },
       "Import dat: Nepodařilo se spustit konvertor dat DOS->Windows\rSoubor: " + folder.string() + "/FalvinDos"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.setup();
    TStabBase* before = Form->GetDocument();
    const std::string caption = Caption();
    ClearLog();
    Form->OpenAnyFile(source.string());
    EXPECT_EQ(Messages, std::vector<std::string>{c.message});
    EXPECT_EQ(Kinds, std::vector<int>{mkError});
    EXPECT_EQ(Form->GetDocument(), before);
    EXPECT_EQ(Caption(), caption);
    EXPECT_EQ(Form->GetFileName(), known.string());
    EXPECT_EQ(FilesIn(tmp_), 0u);
  }
  // The converter read the two names from its input, one a line, and ran in its own folder.
  std::ifstream in(log);
  std::string where, from, to, rest;
  std::getline(in, where);
  std::getline(in, from);
  std::getline(in, to);
  EXPECT_FALSE(std::getline(in, rest));
  EXPECT_EQ(where, fs::canonical(folder).string());
  EXPECT_EQ(from, source.string());
  EXPECT_EQ(fs::path(to).parent_path(), tmp_);
  EXPECT_EQ(RecentFiles().front(), known.string());

  // Without a temporary folder there is no name for the converted file: nothing is run.
  fs::remove(log);
  setenv("TMPDIR", (dir_ / "chybi").c_str(), 1);
  ClearLog();
  Form->OpenAnyFile(source.string());
  EXPECT_EQ(Messages, std::vector<std::string>{"Interní chyba: StabZ_Main (5)"});
  EXPECT_FALSE(fs::exists(log));
  EXPECT_EQ(Form->GetFileName(), known.string());
}

TEST_F(FileSide, OldDataComeThroughTheConverterIntoANewDocumentNamedAfterThem) {
  Open();
  UseSection();
  const fs::path folder = dir_ / "konvertory";
  SetConvertPath(folder.string());
  const std::string converted = stabimport::WholeFile().write(dir_ / "prevedeny.dat");
  // Our stand-in of the converter: it writes the converted file where its input says and reports
  // success as the converters do.
  Script(folder / "FalvinDos", "read source\nread target\ncp '" + converted +
                                   "' \"$target\"\necho 'DOSEXITCODE: 0'\n");
  const fs::path old = dir_ / "svah.q11";
  WriteBytes(old, "old");
  Form->OpenAnyFile(old.string());
  ASSERT_TRUE(Messages.empty()) << Messages[0];
  const std::string qst = (dir_ / "svah.qst").string();
  EXPECT_EQ(Form->GetFileName(), qst);
  EXPECT_EQ(Caption().rfind("VELT Roda - Roda [" + qst, 0), 0u) << Caption();
  EXPECT_EQ(Doc().JobName, "svah");
  EXPECT_EQ(Doc().XMin, 0);
  EXPECT_EQ(Doc().XMax, 20);
  EXPECT_EQ(Doc().GetRozhrani().GetCount(), 2);
  stabimport::ExpectWholeFileDocument(Doc());
  // The embankment made a second stage, which the window shows.
  ASSERT_EQ(Doc().GetFazeList().GetCount(), 2);
  EXPECT_TRUE(Form->TP_Faze->findChildren<QToolButton*>().last()->isChecked());
  EXPECT_EQ(Form->CurrentMode(), stab::kModeNasep);
  EXPECT_EQ(RecentFiles().front(), old.string());
  EXPECT_EQ(FilesIn(tmp_), 0u);
}

TEST_F(FileSide, AConverterResultThatIsNoConvertedFileIsRefused) {
  Open();
  UseSection();
  const fs::path folder = dir_ / "konvertory";
  SetConvertPath(folder.string());
  const fs::path source = dir_ / "data.q11";
  WriteBytes(source, "old");
  // Ends well but writes no converted file.
  Script(folder / "FalvinDos", "echo 'DOSEXITCODE: 0'\n");
  TStabBase* before = Form->GetDocument();
  Form->OpenAnyFile(source.string());
  ASSERT_EQ(Messages.size(), 1u);
  // Named by the user's old file, not the converter's temporary one.
  EXPECT_EQ(Messages[0], "Import dat: Zkonvertovaný soubor není správně vytvořen.\rSoubor: " + source.string());
  EXPECT_EQ(Form->GetDocument(), before);
  EXPECT_EQ(Form->GetFileName(), "");
  EXPECT_EQ(FilesIn(tmp_), 0u);

  // A name with a line break would hand the converter a second name: it is refused unrun.
  fs::remove(folder / "FalvinDos");
  const fs::path log = dir_ / "spusten";
  Script(folder / "FalvinDos", "touch '" + log.string() + "'\n");
  const fs::path broken = dir_ / "a\nb.q11";
  WriteBytes(broken, "old");
  ClearLog();
  Form->OpenAnyFile(broken.string());
  EXPECT_EQ(Messages, std::vector<std::string>{"Import dat: Název souboru nesmí obsahovat konec řádku.\rSoubor: " +
                                               broken.string()});
  EXPECT_FALSE(fs::exists(log));
  EXPECT_EQ(FilesIn(tmp_), 0u);

  // A file that does not open as a converted file.
  ClearLog();
  EXPECT_FALSE(Form->ImportConvertedData(source.string()));
  EXPECT_EQ(Messages, std::vector<std::string>{"Import dat: Zkonvertovaný soubor nebyl správně otevřen.\rSoubor: " +
                                               source.string()});
  EXPECT_EQ(Form->GetDocument(), before);
}

}  // namespace
