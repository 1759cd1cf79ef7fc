// The text output of a main window finishes every stage it prepared, also when a later stage's
// preparation throws; old data go to their converter only under names it reads as they are, and
// a converted file that cannot be read is refused in one sentence.
#include "FrameHost.h"
#include "KVMessage.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_FileSide.h"
#include "RtlConvert.h"
#include "Registry.h"
#include "WRStream.h"

#include <QMainWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A stage that counts its output steps; one of them may refuse to prepare.
class TCountingFaze : public velt::test::THostFaze {
 public:
  explicit TCountingFaze(TQLBase* Base, bool Throws) : THostFaze(Base), Throws(Throws) {}
  void PrepareOutput() override {
    if (Throws) throw std::runtime_error("the stage cannot prepare its output");
    ++Prepared;
  }
  void PrepareOutput2() override { ++MarksApplied; }
  void FinishOutput() override {
    if (Prepared > Finished) ++Finished;
  }
  bool Throws = false;
  int Prepared = 0, MarksApplied = 0, Finished = 0;
};

TEST(TextOutput, AStageThatFailsToPrepareLeavesNoOtherStageUnfinished) {
  velt::test::THostDocument doc;
  TCountingFaze* stages[3];
  for (int i = 0; i < 3; ++i) {
    stages[i] = new TCountingFaze(&doc, i == 1);
    doc.GetFazeList().Add(stages[i]);
  }
  int shown = 0, afterwards = 0;
  EXPECT_THROW(velt::RunTextOutput(
                   doc, nullptr, [&](velt::report::IReportItem*) { ++shown; }, [&] { ++afterwards; }),
               std::runtime_error);
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(afterwards, 1);
  EXPECT_FALSE(doc.GetOutputBusy());
  // The first stage was prepared: its marks went onto its output before it gave them back.
  EXPECT_EQ(stages[0]->Prepared, 1);
  EXPECT_EQ(stages[0]->MarksApplied, 1);
  EXPECT_EQ(stages[0]->Finished, 1);
  EXPECT_EQ(stages[2]->Prepared, 0);

  // Without a failure every stage goes through all three steps once.
  stages[1]->Throws = false;
  for (TCountingFaze* s : stages) s->Prepared = s->MarksApplied = s->Finished = 0;
  velt::RunTextOutput(doc, nullptr, [&](velt::report::IReportItem*) { EXPECT_TRUE(doc.GetOutputBusy()); }, nullptr);
  for (TCountingFaze* s : stages) {
    EXPECT_EQ(s->Prepared, 1);
    EXPECT_EQ(s->MarksApplied, 1);
    EXPECT_EQ(s->Finished, 1);
  }
  EXPECT_FALSE(doc.GetOutputBusy());
}

// An environment variable set for the life of the object, then given back its value.
class TScopedEnv {
 public:
  TScopedEnv(const char* Name, const std::string& Value) : FName(Name) {
    if (const char* old = std::getenv(Name)) FOld = old;
    setenv(Name, Value.c_str(), 1);
  }
  ~TScopedEnv() {
    if (FOld)
      setenv(FName, FOld->c_str(), 1);
    else
      unsetenv(FName);
  }

 private:
  const char* FName;
  std::optional<std::string> FOld;
};

TEST(OldDataConverter, ATemporaryFolderWithALineBreakIsRefusedAndNothingIsWrittenOutsideIt) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "velt-converter-XXXXXX").string();
  const fs::path dir = mkdtemp(pattern.data());
  {
    TScopedEnv registry("VELT_REGISTRY_DIR", (dir / "registry").string());
    velt::registry::Registry reg(velt::registry::RootKey::LocalMachine);
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Velt", true));
    reg.WriteString("QeloConvertPath", (dir / "konvertor").string());
    // The converter writes its result under the second name it reads, as the real ones do.
    const fs::path converter = dir / "konvertor" / "StaryDos";
    fs::create_directories(converter.parent_path());
    std::ofstream(converter) << "#!/bin/sh\nread from\nread to\necho converted > \"$to\"\necho 'DOSEXITCODE: 0'\n";
    fs::permissions(converter, fs::perms::owner_all);
    const fs::path source = dir / "stara.Q11";
    std::ofstream(source) << "old";
    const fs::path tmp = dir / "a\nb";
    fs::create_directories(tmp);
    TScopedEnv temporary("TMPDIR", tmp.string());
    std::vector<std::string> messages;
    velt::SetMessageBoxAnswerer([&](const velt::TMessageRequest& R) {
      messages.push_back(R.text);
      return velt::DefaultMessageResult(R.buttons);
    });
    bool imported = false;
    EXPECT_FALSE(velt::ImportOldDataFile(source.string(), "StaryDos", "Unit", 5, [&](const std::string&) {
      imported = true;
      return true;
    }));
    velt::SetMessageBoxAnswerer(nullptr);
    EXPECT_FALSE(imported);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("Import dat: Název souboru nesmí obsahovat konec řádku.\rSoubor: " + tmp.string() + "/~CV", 0), 0u)
        << messages[0];
    // Nothing where the cut name points, and the temporary folder is left empty.
    EXPECT_FALSE(fs::exists(dir / "a"));
    EXPECT_TRUE(fs::is_empty(tmp));
  }
  fs::remove_all(dir);
}

// A window whose document is no settings document writes its own body: a body that fails names
// the file once, keeps the data unsaved and leaves no file behind.
TEST(FileSideSave, AFailedBodyNamesTheFileOnceAndKeepsTheDataModified) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "velt-fileside-XXXXXX").string();
  const fs::path dir = mkdtemp(pattern.data());
  {
    TScopedEnv registry("VELT_REGISTRY_DIR", (dir / "registry").string());
    QMainWindow form;
    TNastaveniDesktop desktop;
    bool modified = true;
    velt::TFileSideHooks hooks;
    hooks.IsModified = [&] { return modified; };
    hooks.SetModified = [&](bool M) { modified = M; };
    hooks.WriteBody = [](TStream& Stream) -> std::string {
      WriteInteger(Stream, 1);
      throw EWriteError("Stream write error");
    };
    velt::TFileSideKind kind{};
    kind.KindId = 77, kind.Version = 1, kind.Extension = "dat", kind.AppName = "VeltFileSideTest";
    velt::TQLFileSide side(form, kind, desktop, hooks);
    const std::string name = (dir / "data.dat").string();
    std::string text;
    EXPECT_FALSE(side.SaveToFile(name, &text));
    EXPECT_EQ(text, "Chyba při zápisu do souboru " + name + "!");
    EXPECT_TRUE(modified);
    EXPECT_FALSE(fs::exists(name));
  }
  fs::remove_all(dir);
}

// A setting whose reader refuses a negative value (as a damaged chunk is refused).
class TNastaveniKladne : public TQelNastaveni {
  VELT_CLASS(TNastaveniKladne)
  using TQelNastaveni::Reset;
  void Reset(std::int32_t) override { Value = 0; }
  void SaveSettings(TStream& Stream) const override { WriteInteger(Stream, Value); }
  void LoadSettings(TStream& Stream) override {
    const std::int32_t v = ReadInteger(Stream);
    if (v < 0) throw EReadError();
    Value = v;
  }
  std::int32_t Value = 0;
};
VELT_DEFINE_CLASS(TNastaveniKladne, TQelNastaveni)

// A job whose data read but one of whose settings did not opens, with the setting as it was, and
// says so once; a job read whole says nothing.
TEST(FileSideLoad, ASettingThatCannotBeReadIsToldAndTheJobOpens) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "velt-fileside-XXXXXX").string();
  const fs::path dir = mkdtemp(pattern.data());
  {
    TScopedEnv registry("VELT_REGISTRY_DIR", (dir / "registry").string());
    velt::test::RegisterHostClasses();
    QMainWindow form;
    TNastaveniKladne setting;
    TNastaveniDesktop desktop;
    desktop.Add(&setting);
    std::unique_ptr<TQLBase> document = std::make_unique<velt::test::THostDocument>();
    velt::TFileSideHooks hooks;
    hooks.Document = [&]() -> TQLBase* { return document.get(); };
    hooks.SetDocument = [&](std::unique_ptr<TQLBase> D) { document = std::move(D); };
    velt::TFileSideKind kind{};
    kind.KindId = 77, kind.Version = 1, kind.Extension = "dat", kind.AppName = "VeltFileSideTest";
    kind.DocumentClass = velt::test::THostDocument::StaticClass();
    velt::TQLFileSide side(form, kind, desktop, hooks);
    std::vector<std::string> told;
    velt::SetMessageBoxAnswerer([&](const velt::TMessageRequest& R) {
      told.push_back(R.text);
      return velt::mrOk;
    });
    const std::string good = (dir / "good.dat").string(), bad = (dir / "bad.dat").string();
    setting.Value = 5;
    ASSERT_TRUE(side.SaveToFile(good));
    setting.Value = -1;
    ASSERT_TRUE(side.SaveToFile(bad));
    setting.Value = 7;
    EXPECT_TRUE(side.LoadFromFile(bad));
    EXPECT_EQ(setting.Value, 7);
    EXPECT_EQ(told, std::vector<std::string>{kSettingsReadWarning});
    told.clear();
    EXPECT_TRUE(side.LoadFromFile(good));
    EXPECT_EQ(setting.Value, 5);
    EXPECT_TRUE(told.empty());
    velt::SetMessageBoxAnswerer(nullptr);
  }
  fs::remove_all(dir);
}

// A document that would save to other bytes than it was saved with, with no mark of its own set,
// shows the mark once a command asks, and the close asks to save it; one that would save to the
// same bytes shows none; a save takes the mark away. The document's own mark stays unset: setting
// it would drop what its stages derived.
TEST(FileSideSave, AChangeNobodyMarkedShowsInTheCaptionAndIsAskedAboutOnClosing) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "velt-fileside-XXXXXX").string();
  const fs::path dir = mkdtemp(pattern.data());
  {
    TScopedEnv registry("VELT_REGISTRY_DIR", (dir / "registry").string());
    velt::test::RegisterHostClasses();
    QMainWindow form;
    form.setWindowTitle(QStringLiteral("Program [data.dat]"));
    TNastaveniDesktop desktop;
    auto document = std::make_unique<velt::test::THostDocument>();
    velt::TFileSideHooks hooks;
    hooks.Document = [&]() -> TQLBase* { return document.get(); };
    velt::TFileSideKind kind{};
    kind.KindId = 77, kind.Version = 1, kind.Extension = "dat", kind.AppName = "VeltFileSideTest";
    kind.DocumentClass = velt::test::THostDocument::StaticClass();
    velt::TQLFileSide side(form, kind, desktop, hooks);
    const std::string name = (dir / "data.dat").string();
    ASSERT_TRUE(side.SaveToFile(name));
    side.NoteUnmarkedChanges();
    EXPECT_FALSE(form.windowTitle().contains(QLatin1Char('*')));

    document->ProjectText = "written behind the mark";
    side.NoteUnmarkedChanges();
    EXPECT_TRUE(form.windowTitle().contains(QLatin1Char('*')));
    EXPECT_FALSE(document->GetModified());
    std::vector<std::string> asked;
    velt::SetMessageBoxAnswerer([&](const velt::TMessageRequest& R) {
      asked.push_back(R.text);
      return velt::mrCancel;
    });
    EXPECT_FALSE(side.CloseQuery());
    velt::SetMessageBoxAnswerer(nullptr);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].find("Uložit"), std::string::npos) << asked[0];

    ASSERT_TRUE(side.SaveToFile(name));
    EXPECT_FALSE(form.windowTitle().contains(QLatin1Char('*')));
  }
  fs::remove_all(dir);
}

// The job takes its name from its file: a job opened from a copy under another name would save
// another name than its file holds, and shows the mark at once; its own file opens unmarked, and
// the copy saved once opens unmarked too.
TEST(FileSideLoad, AJobOpenedUnderAnotherNameShowsTheMarkBeforeItsSaveWritesOtherBytes) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "velt-fileside-XXXXXX").string();
  const fs::path dir = mkdtemp(pattern.data());
  {
    TScopedEnv registry("VELT_REGISTRY_DIR", (dir / "registry").string());
    velt::test::RegisterHostClasses();
    QMainWindow form;
    TNastaveniDesktop desktop;
    std::unique_ptr<TQLBase> document = std::make_unique<velt::test::THostDocument>();
    velt::TFileSideHooks hooks;
    hooks.Document = [&]() -> TQLBase* { return document.get(); };
    hooks.SetDocument = [&](std::unique_ptr<TQLBase> D) { document = std::move(D); };
    velt::TFileSideKind kind{};
    kind.KindId = 77, kind.Version = 1, kind.Extension = "dat", kind.AppName = "VeltFileSideTest";
    kind.DocumentClass = velt::test::THostDocument::StaticClass();
    velt::TQLFileSide side(form, kind, desktop, hooks);
    const auto marked = [&] { return form.windowTitle().contains(QLatin1Char('*')); };
    const fs::path original = dir / "jama.dat", copy = dir / "kopie.dat";
    side.SetFileName(original.string());
    ASSERT_TRUE(side.SaveToFile(original.string()));
    fs::copy_file(original, copy);

    ASSERT_TRUE(side.OpenAnyFile(copy.string()));
    EXPECT_EQ(document->JobName, "kopie");
    EXPECT_TRUE(marked());
    ASSERT_TRUE(side.SaveToFile(copy.string()));
    EXPECT_FALSE(marked());
    ASSERT_TRUE(side.OpenAnyFile(copy.string()));
    EXPECT_FALSE(marked());

    ASSERT_TRUE(side.OpenAnyFile(original.string()));
    EXPECT_EQ(document->JobName, "jama");
    EXPECT_FALSE(marked());
  }
  fs::remove_all(dir);
}

// The caption's mark follows the bytes the next save would write: a mark set by a look that
// computed again what the file holds, or by an edit taken back, goes at the next look; a real
// change keeps it; and the closing question lets the window compare first (it does so when its
// user's hand may have changed what it stores), whenever the job last changed.
TEST(FileSideSave, TheMarkFollowsTheBytesTheNextSaveWouldWrite) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "velt-fileside-XXXXXX").string();
  const fs::path dir = mkdtemp(pattern.data());
  {
    TScopedEnv registry("VELT_REGISTRY_DIR", (dir / "registry").string());
    velt::test::RegisterHostClasses();
    QMainWindow form;
    form.setWindowTitle(QStringLiteral("Program [data.dat]"));
    TNastaveniDesktop desktop;
    auto document = std::make_unique<velt::test::THostDocument>();
    std::int32_t beside = 1;
    velt::TFileSideHooks hooks;
    hooks.Document = [&]() -> TQLBase* { return document.get(); };
    hooks.StoreBeforeDesktop = [&](TStream& Stream, TQLBase&) { WriteInteger(Stream, beside); };
    velt::TQLFileSide* compared = nullptr;
    hooks.BeforeQuestion = [&] { compared->NoteUnmarkedChanges(); };
    velt::TFileSideKind kind{};
    kind.KindId = 77, kind.Version = 1, kind.Extension = "dat", kind.AppName = "VeltFileSideTest";
    kind.DocumentClass = velt::test::THostDocument::StaticClass();
    velt::TQLFileSide side(form, kind, desktop, hooks);
    compared = &side;
    document->OnChange = [&](TVeltObject*) { side.DocumentModifiedChanged(); };
    const auto marked = [&] { return form.windowTitle().contains(QLatin1Char('*')); };
    const std::string name = (dir / "data.dat").string();
    ASSERT_TRUE(side.SaveToFile(name));

    document->SetModified(true);
    ASSERT_TRUE(marked());
    side.NoteUnmarkedChanges();
    EXPECT_FALSE(marked());
    EXPECT_FALSE(document->GetModified());

    document->ProjectText = "taken back";
    document->SetModified(true);
    document->ProjectText.clear();
    side.NoteUnmarkedChanges();
    EXPECT_FALSE(marked());

    ++beside;
    std::vector<std::string> asked;
    velt::SetMessageBoxAnswerer([&](const velt::TMessageRequest& R) {
      asked.push_back(R.text);
      return velt::mrCancel;
    });
    EXPECT_FALSE(side.CloseQuery());
    velt::SetMessageBoxAnswerer(nullptr);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].find("Uložit"), std::string::npos) << asked[0];
    EXPECT_TRUE(marked());

    ASSERT_TRUE(side.SaveToFile(name));
    document->ProjectText = "kept";
    document->SetModified(true);
    side.NoteUnmarkedChanges();
    EXPECT_TRUE(marked());
    EXPECT_TRUE(document->GetModified());
  }
  fs::remove_all(dir);
}

// The same rule for what a window stores beside its document and for a window that writes its
// whole body itself: a change there that nobody marked shows the mark after a look. Writing the
// body to compare tells the user nothing; the body's warning comes with a save.
TEST(FileSideSave, AChangeBesideTheDocumentOrInAWindowsOwnBodyShowsTheMark) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "velt-fileside-XXXXXX").string();
  const fs::path dir = mkdtemp(pattern.data());
  {
    TScopedEnv registry("VELT_REGISTRY_DIR", (dir / "registry").string());
    velt::test::RegisterHostClasses();
    std::vector<std::string> shown;
    velt::SetMessageBoxAnswerer([&](const velt::TMessageRequest& R) {
      shown.push_back(R.text);
      return velt::DefaultMessageResult(R.buttons);
    });
    velt::TFileSideKind kind{};
    kind.KindId = 77, kind.Version = 1, kind.Extension = "dat", kind.AppName = "VeltFileSideTest";
    kind.DocumentClass = velt::test::THostDocument::StaticClass();
    auto document = std::make_unique<velt::test::THostDocument>();
    std::int32_t beside = 1;
    bool modified = false;
    for (const bool ownBody : {false, true}) {
      SCOPED_TRACE(ownBody ? "own body" : "beside the document");
      QMainWindow form;
      form.setWindowTitle(QStringLiteral("Program [data.dat]"));
      TNastaveniDesktop desktop;
      velt::TFileSideHooks hooks;
      if (ownBody) {
        hooks.Document = []() -> TQLBase* { return nullptr; };
        hooks.IsModified = [&] { return modified; };
        hooks.SetModified = [&](bool M) { modified = M; };
        hooks.WriteBody = [&](TStream& Stream) {
          WriteInteger(Stream, beside);
          return std::string("the window's settings were not written");
        };
      } else {
        hooks.Document = [&]() -> TQLBase* { return document.get(); };
        hooks.StoreBeforeDesktop = [&](TStream& Stream, TQLBase&) { WriteInteger(Stream, beside); };
      }
      velt::TQLFileSide side(form, kind, desktop, hooks);
      const std::string name = (dir / "data.dat").string();
      ASSERT_TRUE(side.SaveToFile(name));
      EXPECT_EQ(shown, ownBody ? std::vector<std::string>{"the window's settings were not written"}
                               : std::vector<std::string>{});
      shown.clear();
      side.NoteUnmarkedChanges();
      EXPECT_FALSE(form.windowTitle().contains(QLatin1Char('*')));
      ++beside;
      side.NoteUnmarkedChanges();
      EXPECT_TRUE(form.windowTitle().contains(QLatin1Char('*')));
      EXPECT_TRUE(shown.empty());
      EXPECT_FALSE(modified);
      EXPECT_FALSE(document->GetModified());
      ASSERT_TRUE(side.SaveToFile(name));
      EXPECT_FALSE(form.windowTitle().contains(QLatin1Char('*')));
      shown.clear();
    }
    velt::SetMessageBoxAnswerer(nullptr);
  }
  fs::remove_all(dir);
}

}  // namespace

namespace {

// An old file whose converted form an import cannot read is refused naming the user's old file,
// never the converter's temporary one, with the reader's account of the value; a refusal the
// import words itself is shown as it is, with the user's file.
TEST(OldDataConverter, AConvertedFileTheImportCannotReadIsRefusedNamingTheUsersFile) {
  QMainWindow form;
  TNastaveniDesktop desktop;
  std::vector<std::string> shown;
  velt::SetMessageBoxAnswerer([&](const velt::TMessageRequest& R) {
    shown.push_back(R.text);
    return velt::DefaultMessageResult(R.buttons);
  });
  const std::string name = "/tmp/~CV123.tmp";
  const std::string source = "/home/projekt/stara.q11";
  const std::string notOpened = "Import dat: Zkonvertovaný soubor nebyl správně otevřen.\rSoubor: " + source;
  const struct {
    std::function<void()> Raise;
    std::string Shown;
  } cases[] = {
      {[] { throw EReadError("Chyba čtení: přitížení: délka nan"); }, notOpened + "\rChyba čtení: přitížení: délka nan"},
      {[] { throw EConvertError("'abc' není platné celé číslo"); }, notOpened + "\r'abc' není platné celé číslo"},
      {[] { throw std::out_of_range("abstract"); }, notOpened + "\rabstract"},
      {[] {}, notOpened},
      {[] { throw velt::EDataFileError("Import dat: vrstva zivira č. 2 nemá v převáděných datech údaje (3 z 2)."); },
       "Import dat: vrstva zivira č. 2 nemá v převáděných datech údaje (3 z 2).\rSoubor: " + source},
  };
  for (const auto& c : cases) {
    bool taken = false;
    velt::TFileSideHooks hooks;
    hooks.ReadConverted = [&](const std::string&) -> std::unique_ptr<TQLBase> {
      c.Raise();
      return nullptr;
    };
    hooks.SetDocument = [&](std::unique_ptr<TQLBase>) { taken = true; };
    velt::TFileSideKind kind{};
    kind.KindId = 77, kind.Version = 1, kind.Extension = "dat", kind.AppName = "VeltFileSideTest";
    velt::TQLFileSide side(form, kind, desktop, hooks);
    shown.clear();
    EXPECT_FALSE(side.ImportConvertedData(name, source));
    EXPECT_EQ(shown, std::vector<std::string>{c.Shown});
    EXPECT_FALSE(taken);
  }
  velt::SetMessageBoxAnswerer(nullptr);
}

// The job an import hands over opens again: one that its reader refuses (an anchor's entered force
// below 0) is refused in the import's words with the reader's account, naming the user's file; one
// that reads is taken.
TEST(OldDataConverter, AnImportedJobThatWouldNotOpenAgainIsRefused) {
  velt::test::RegisterHostClasses();
  QMainWindow form;
  TNastaveniDesktop desktop;
  std::vector<std::string> shown;
  velt::SetMessageBoxAnswerer([&](const velt::TMessageRequest& R) {
    shown.push_back(R.text);
    return velt::DefaultMessageResult(R.buttons);
  });
  const std::string source = "/home/projekt/stara.q11";
  for (const bool reopens : {true, false}) {
    SCOPED_TRACE(reopens);
    bool taken = false;
    velt::TFileSideHooks hooks;
    hooks.ReadConverted = [&](const std::string&) -> std::unique_ptr<TQLBase> {
      auto doc = std::make_unique<velt::test::THostDocument>();
      auto* stage = new velt::test::THostFaze(doc.get());
      doc->GetFazeList().Add(stage);
      auto* anchor = new TQLKotva;
      anchor->Delka = 5;
      anchor->Sila = reopens ? 50 : -5;
      stage->GetKotvy().Add(anchor);
      return doc;
    };
    hooks.SetDocument = [&](std::unique_ptr<TQLBase>) { taken = true; };
    hooks.ReinitializeWorld = [] {};
    velt::TFileSideKind kind{};
    kind.KindId = 77, kind.Version = 1, kind.Extension = "dat", kind.AppName = "VeltFileSideTest";
    velt::TQLFileSide side(form, kind, desktop, hooks);
    shown.clear();
    EXPECT_EQ(side.ImportConvertedData("/tmp/~CV123.tmp", source), reopens);
    EXPECT_EQ(taken, reopens);
    if (reopens) {
      EXPECT_TRUE(shown.empty());
      continue;
    }
    ASSERT_EQ(shown.size(), 1u);
    const std::string& text = shown[0];
    const std::string head =
        "Import dat: Ze zkonvertovaného souboru vznikla úloha, kterou program znovu neotevře.\rChyba čtení: ";
    const std::string tail = "\rSoubor: " + source;
    EXPECT_EQ(text.rfind(head, 0), 0u) << text;
    EXPECT_TRUE(text.size() > tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0) << text;
  }
  velt::SetMessageBoxAnswerer(nullptr);
}

}  // namespace
