// The launchers run as child processes, headless, with their own registry store, message log
// and trace file in a temporary folder.

#include "../support/ChildProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

using velt::test::Lines;

// The name of the block of a launcher of this user.
std::string BlockName(pid_t pid) { return "/SHM" + std::to_string(pid) + "_" + std::to_string(geteuid()); }

class Launcher : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/velt-launcher-XXXXXX";
    dir_ = mkdtemp(pattern);
  }
  void TearDown() override { fs::remove_all(dir_); }

  struct Outcome {
    int exit_code = -1;
    pid_t pid = 0;
    std::vector<std::string> trace;
    std::vector<std::string> messages;
  };

  // Runs a program of bin/ with the test's environment and answers how it ended.
  Outcome Run(const std::string& program, std::vector<std::string> args,
              std::map<std::string, std::string> env = {},
              const std::function<void()>& before_exec = nullptr) {
    fs::remove(dir_ / "trace");
    fs::remove(dir_ / "messages");
    env["VELT_REGISTRY_DIR"] = (dir_ / "registry").string();
    // An empty log given by the test shows the boxes.
    env.try_emplace("VELT_MESSAGE_LOG", (dir_ / "messages").string());
    env["VELT_TEST_TRACE"] = (dir_ / "trace").string();
    env["QT_QPA_PLATFORM"] = "offscreen";
    env["XDG_RUNTIME_DIR"] = dir_.string();
    const std::string path = std::string(VELT_BIN_DIR) + "/" + program;
    Outcome out;
    out.pid = velt::test::StartChild(path, std::move(args), env, before_exec);
    out.exit_code = velt::test::WaitChild(out.pid);
    out.trace = Lines(dir_ / "trace");
    out.messages = Lines(dir_ / "messages");
    return out;
  }

  void RegisterTestModule(bool unregister = false) {
    std::vector<std::string> args;
    if (unregister) args.push_back("/u");
    args.push_back(std::string(VELT_BIN_DIR) + "/libVeltTestmod.so");
    ASSERT_EQ(Run("veltregsvr", args).exit_code, 0);
  }

  static bool SharedBlockLeft(pid_t pid) {
    struct stat s {};
    return ::stat(("/dev/shm" + BlockName(pid)).c_str(), &s) == 0;
  }

  fs::path dir_;
};

TEST_F(Launcher, EveryLauncherWithoutItsModuleShowsOneBoxWithItsCaption) {
  // The box is captioned with the launcher's name, the name the user started the program by.
  const std::vector<std::string> launchers = {"Vandor", "Jorvek", "Corvel", "Zarvok", "Osmir",  "Rudok",
                                              "Dunmar", "Falvin", "Ilvar",  "Selvan", "Pelvar", "Belmor",
                                              "Ulvek",  "Garnek", "Ekvor",  "Tormel", "Yselt",  "Kelmor",
                                              "Kavrin", "Wermit", "Lorvin", "Hestrov"};
  for (const std::string& launcher : launchers) {
    SCOPED_TRACE(launcher);
    // Arguments are the module's business; the launcher ignores them.
    Outcome out = Run(launcher, {"/NS", "file.dat"});
    EXPECT_EQ(out.exit_code, 0);
    EXPECT_EQ(out.messages,
              std::vector<std::string>{launcher + "\tError in instalation - please reinstall !"});
    EXPECT_FALSE(SharedBlockLeft(out.pid));
  }
}

TEST_F(Launcher, StartsAndFinishesTheProgramModuleInOrder) {
  RegisterTestModule();
  Outcome out = Run("Vandor", {"/NS"});
  EXPECT_EQ(out.exit_code, 0);
  EXPECT_TRUE(out.messages.empty());
  // INIT procedures run once, after the display check and the host connection and before the
  // main window, in registration order; EXIT procedures at the finish, in reverse order.
  const std::vector<std::string> expected = {
      "load",
      "check",
      "init A lang=cs",
      "init B",
      "init C",
      "before-main splash=0 host=1 shm=1 title=Zkouška",
      "main Zkouška",
      // the Czech user-interface library beside the module, named in Czech, checked as the
      // launcher's language
      "app languages čeština*",
      "run",
      "destroy",
      "exit C",
      "exit B",
      "unload"};
  EXPECT_EQ(out.trace, expected);
  EXPECT_FALSE(SharedBlockLeft(out.pid));
}

TEST_F(Launcher, StartUpPictureIsShownUnlessNS) {
  RegisterTestModule();
  for (const char* arg : {"/ns", "x"}) {
    SCOPED_TRACE(arg);
    Outcome out = Run("Vandor", {arg});
    EXPECT_EQ(out.exit_code, 0);
    ASSERT_GE(out.trace.size(), 6u);
    EXPECT_EQ(out.trace[5], std::string("before-main splash=") + (arg[0] == '/' ? "0" : "1") +
                                " host=1 shm=1 title=Zkouška");
  }
}

TEST_F(Launcher, TooSmallScreenRefusesToStartAndEndsNormally) {
  RegisterTestModule();
  // The headless screen is 800 by 800 pixels.
  Outcome out = Run("Vandor", {"/NS"}, {{"VELT_TEST_MIN_WIDTH", "801"}});
  EXPECT_EQ(out.exit_code, 0);
  EXPECT_EQ(out.trace, (std::vector<std::string>{"load", "check", "run", "destroy", "unload"}));
  EXPECT_EQ(out.messages,
            std::vector<std::string>{
                "Chyba\tProgram nelze spustit:\\r\\nrozlišení obrazovky (800 x 800) je menší než "
                "minimální požedované (801 x 600) - změňte nastavení obrazovky!"});
  EXPECT_FALSE(SharedBlockLeft(out.pid));
}

TEST_F(Launcher, FailingModuleCallsEndTheProcessWithRunTimeError229) {
  RegisterTestModule();
  {
    Outcome out = Run("Vandor", {"/NS"}, {{"VELT_TEST_FAIL", "Run"}});
    EXPECT_EQ(out.exit_code, 229);
    // Neither Finish nor the end of COM runs; the host is still unpublished.
    ASSERT_FALSE(out.trace.empty());
    EXPECT_EQ(out.trace.back(), "run");
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0].rfind("Error\tRuntime error 229 at ", 0), 0u);
    EXPECT_FALSE(SharedBlockLeft(out.pid));
  }
  {
    // An INIT procedure that raises: the others still run, the host sees the failure.
    Outcome out = Run("Vandor", {"/NS"}, {{"VELT_TEST_FAIL", "Init"}});
    EXPECT_EQ(out.exit_code, 229);
    EXPECT_EQ(out.trace, (std::vector<std::string>{"load", "check", "init A lang=cs", "init B",
                                                   "init C"}));
    EXPECT_FALSE(SharedBlockLeft(out.pid));
  }
}

// The platform ends the process with exit() when the display goes away, from inside whatever
// event loop runs: here the loop of a message box, which is a child of the module's application
// window. The module, unloaded while its driver is still in use, must not free its windows
// under the running box (nor after the forms library's statics are gone).
TEST_F(Launcher, ProcessEndingUnderAMessageBoxEndsCleanly) {
  RegisterTestModule();
  Outcome out = Run("Vandor", {"/NS"}, {{"VELT_TEST_END_IN_BOX", "1"}, {"VELT_MESSAGE_LOG", ""}});
  EXPECT_EQ(out.exit_code, 4);
  // The units still end; the box never returns and the module's forms are left to the end.
  const auto end = std::find(out.trace.begin(), out.trace.end(), "end in box");
  ASSERT_NE(end, out.trace.end());
  EXPECT_EQ(std::vector<std::string>(end, out.trace.end()),
            (std::vector<std::string>{"end in box", "exit C", "exit B"}));
}

TEST_F(Launcher, AnotherProgramRunsAsADialogInsideTheProcess) {
  RegisterTestModule();
  ASSERT_EQ(Run("veltregsvr", {std::string(VELT_BIN_DIR) + "/libIlvarmod.so"}).exit_code, 0);
  Outcome out = Run("Vandor", {"/NS"}, {{"VELT_TEST_DIALOG", "1"}});
  EXPECT_EQ(out.exit_code, 0);
  EXPECT_TRUE(out.messages.empty()) << ::testing::PrintToString(out.messages);
  ASSERT_EQ(out.trace.size(), 15u);
  EXPECT_EQ(out.trace[6], "dialog left=-1");
  // The program's own window takes its caption from the caller in dialog mode, not from its file.
  EXPECT_EQ(out.trace[7], "dialog caption= left=17 clients=2 title=Zkouška splash=0");
  EXPECT_EQ(out.trace[8], "main Zkouška");
}

// Leaves, under the calling process's id, the block that an ended process with the same id would
// have left: its host pointer means nothing here. Size 0 stands for a process ended before it
// sized the block.
void LeaveStaleBlock(off_t size, uid_t owner, const std::string& name = BlockName(getpid())) {
  const int fd = shm_open(name.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) _exit(126);
  if (size > 0) {
    unsigned char block[16] = {16};
    const std::uintptr_t host = 0xDEAD0;
    std::memcpy(block + 4, &host, sizeof host);
    block[12] = 7;  // the ended process's token
    if (write(fd, block, sizeof block) != static_cast<ssize_t>(sizeof block)) _exit(126);
  }
  if (owner != geteuid() && fchown(fd, owner, owner) != 0) _exit(126);
  close(fd);
}

TEST_F(Launcher, StaleSharedBlockUnderTheSameProcessIdIsNeverTakenForTheHost) {
  for (off_t size : {16, 0}) {
    SCOPED_TRACE(size);
    // The registration tool finds no host; the launcher replaces the block with its own.
    Outcome reg = Run("veltregsvr", {std::string(VELT_BIN_DIR) + "/libVeltTestmod.so"}, {},
                      [size] { LeaveStaleBlock(size, geteuid()); });
    EXPECT_EQ(reg.exit_code, 0);
    shm_unlink(BlockName(reg.pid).c_str());
    Outcome out = Run("Vandor", {"/NS"}, {}, [size] { LeaveStaleBlock(size, geteuid()); });
    EXPECT_EQ(out.exit_code, 0);
    EXPECT_TRUE(out.messages.empty());
    ASSERT_GE(out.trace.size(), 6u);
    EXPECT_EQ(out.trace[5], "before-main splash=0 host=1 shm=1 title=Zkouška");
    EXPECT_FALSE(SharedBlockLeft(out.pid));
  }
}

TEST_F(Launcher, SharedBlocksOfAnotherUserNeverStopTheStart) {
  if (geteuid() != 0) GTEST_SKIP() << "only an administrator can make a block of another user";
  RegisterTestModule();
  // Another user's blocks under the launcher's process id, with and without this user's id.
  const uid_t nobody = 65534;
  Outcome out = Run("Vandor", {"/NS"}, {}, [] {
    LeaveStaleBlock(16, 65534, "/SHM" + std::to_string(getpid()));
    LeaveStaleBlock(16, 65534);
  });
  EXPECT_EQ(out.exit_code, 0);
  EXPECT_TRUE(out.messages.empty());
  ASSERT_GE(out.trace.size(), 6u);
  // The first name is taken by the other user: the host is found under the next one.
  EXPECT_EQ(out.trace[5], "before-main splash=0 host=1 shm=1 title=Zkouška");
  // The other user's blocks stay as they were, and the launcher's own went with it.
  for (const std::string& name : {"/SHM" + std::to_string(out.pid), BlockName(out.pid)}) {
    struct stat info {};
    EXPECT_EQ(::stat(("/dev/shm" + name).c_str(), &info), 0) << name;
    EXPECT_EQ(info.st_uid, nobody) << name;
    shm_unlink(name.c_str());
  }
  struct stat info {};
  EXPECT_NE(::stat(("/dev/shm" + BlockName(out.pid) + "_1").c_str(), &info), 0);
}

TEST_F(Launcher, AnEndSignalAtAnyTimeOfTheStartLeavesNoBlock) {
  // However early the signal comes, once the block is there, the block goes with the launcher.
  std::map<std::string, std::string> env{{"VELT_REGISTRY_DIR", (dir_ / "registry").string()},
                                         {"VELT_MESSAGE_LOG", (dir_ / "messages").string()},
                                         {"QT_QPA_PLATFORM", "offscreen"},
                                         {"XDG_RUNTIME_DIR", dir_.string()}};
  for (int delay : {0, 2000, 20000}) {
    SCOPED_TRACE(delay);
    // The block waited for is the launcher's own. Process ids come round again on a busy machine,
    // and a block an ended process left under this one's id would otherwise be taken for it: the
    // signal would then end the launcher before its start made a block at all, and that other
    // block would stay.
    const pid_t pid = velt::test::StartChild(std::string(VELT_BIN_DIR) + "/Vandor", {"/NS"}, env,
                                             [] { shm_unlink(BlockName(getpid()).c_str()); });
    for (int i = 0; i < 200000 && !SharedBlockLeft(pid); ++i) usleep(50);
    usleep(delay);
    kill(pid, SIGTERM);
    velt::test::WaitChild(pid);
    EXPECT_FALSE(SharedBlockLeft(pid));
    shm_unlink(BlockName(pid).c_str());
  }
}

TEST_F(Launcher, SaveBeyondTheFileSizeLimitIsAnErrorThatLeavesNothingBehind) {
  RegisterTestModule();
  const fs::path file = dir_ / "data" / "uloha.dat";
  fs::create_directories(file.parent_path());
  { std::ofstream(file) << "the previous file"; }
  Outcome out = Run("Vandor", {"/NS"}, {{"VELT_TEST_SAVE", file.string()}}, [] {
    const rlimit limit{64 * 1024, 64 * 1024};
    setrlimit(RLIMIT_FSIZE, &limit);
  });
  EXPECT_EQ(out.exit_code, 0);
  EXPECT_NE(std::find(out.trace.begin(), out.trace.end(),
                      "save failed: Chyba při zápisu do souboru " + file.string() + "!"),
            out.trace.end());
  EXPECT_EQ(Lines(file), std::vector<std::string>{"the previous file"});
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(Launcher, UnregisteredModuleIsNoLongerFound) {
  RegisterTestModule();
  RegisterTestModule(true);
  Outcome out = Run("Vandor", {});
  EXPECT_EQ(out.exit_code, 0);
  EXPECT_EQ(out.messages,
            std::vector<std::string>{"Vandor\tError in instalation - please reinstall !"});
  EXPECT_TRUE(out.trace.empty());
}

// A session that ends (a logout, a closed terminal, a plain kill) ends the program in order: the
// finite-element program's document, whose working folder holds its stage files, is freed and the
// folder goes with it.
TEST_F(Launcher, AnEndSignalEndsTheProgramInOrderAndLeavesNoWorkingFolder) {
  ASSERT_EQ(Run("veltregsvr", {std::string(VELT_BIN_DIR) + "/libOsmirmod.so",
                               std::string(VELT_BIN_DIR) + "/libMeshvo.so"})
                .exit_code,
            0);
  const fs::path temp = dir_ / "tmp";
  fs::create_directory(temp);
  auto working_folders = [&] {
    int count = 0;
    for (const auto& e : fs::directory_iterator(temp))
      if (e.path().filename().string().rfind("MKP", 0) == 0) ++count;
    return count;
  };
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    std::map<std::string, std::string> env{{"VELT_REGISTRY_DIR", (dir_ / "registry").string()},
                                           {"VELT_MESSAGE_LOG", (dir_ / "messages").string()},
                                           {"QT_QPA_PLATFORM", "offscreen"},
                                           {"XDG_RUNTIME_DIR", dir_.string()},
                                           {"TMPDIR", temp.string()}};
    const pid_t pid = velt::test::StartChild(std::string(VELT_BIN_DIR) + "/Osmir", {"/NS"}, env);
    // The window's new document has made its folder once the program runs.
    for (int i = 0; i < 1200 && working_folders() == 0; ++i) usleep(50000);
    ASSERT_EQ(working_folders(), 1);
    usleep(300000);
    kill(pid, signal);
    EXPECT_EQ(velt::test::WaitChild(pid), 0);
    EXPECT_EQ(working_folders(), 0);
    EXPECT_FALSE(SharedBlockLeft(pid));
  }
}

}  // namespace
