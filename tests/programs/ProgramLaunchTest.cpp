// Every launcher starts its program module: the modules are registered with veltregsvr in a
// registry of the test's own, all twenty-two launchers then run at once, headless, each with a
// probe that closes the main window as soon as it shows.

#include "KVConnect.h"
#include "QLPrograms.h"
#include "../support/ChildProcess.h"

#include <QRectF>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

using velt::test::Lines;

class Programs : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/velt-programs-XXXXXX";
    dir_ = mkdtemp(pattern);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Starts a program of bin/ with the test's environment; answers its process id.
  pid_t Start(const std::string& program, std::vector<std::string> args, const std::string& tag,
              bool probe, const std::map<std::string, std::string>& more = {}) {
    std::map<std::string, std::string> env = more;
    if (!env.count("VELT_REGISTRY_DIR")) env["VELT_REGISTRY_DIR"] = (dir_ / "registry").string();
    env["VELT_MESSAGE_LOG"] = (dir_ / (tag + ".messages")).string();
    env["VELT_PROBE_TRACE"] = (dir_ / (tag + ".trace")).string();
    if (!env.count("QT_QPA_PLATFORM")) env["QT_QPA_PLATFORM"] = "offscreen";
    env["XDG_RUNTIME_DIR"] = dir_.string();
    // The terrain program writes its engine's configuration into the user's configuration folder.
    env["XDG_CONFIG_HOME"] = (dir_ / "config").string();
    if (probe) {
      env["LD_PRELOAD"] = VELT_PROBE_LIBRARY;
      // The sanitizer's run-time need not come first when the probe is preloaded.
      const char* asan = std::getenv("ASAN_OPTIONS");
      env["ASAN_OPTIONS"] = std::string(asan ? asan : "") + ":verify_asan_link_order=0";
    }
    const std::string path = std::string(VELT_BIN_DIR) + "/" + program;
    return velt::test::StartChild(path, std::move(args), env);
  }

  static int Wait(pid_t pid) { return velt::test::WaitChild(pid); }

  // Registers every program module, and the modules they create objects of, in the test's registry.
  int Register() {
    std::vector<std::string> modules;
    for (const auto& p : velt::Programs()) modules.push_back(std::string(VELT_BIN_DIR) + "/lib" + p.Launcher + "mod.so");
    // The finite-element document's mesh has its generator created by class id.
    modules.push_back(std::string(VELT_BIN_DIR) + "/libMeshvo.so");
    // The plate model's solver likewise.
    modules.push_back(std::string(VELT_BIN_DIR) + "/libPlatvik.so");
    return Wait(Start("veltregsvr", modules, "register", false));
  }

  fs::path dir_;
};

TEST_F(Programs, EveryLauncherStartsItsProgramAndEndsCleanly) {
  // Every program names itself by the name it is started by: in its caption, in the question
  // before it ends and in the program registry, where the other programs list it.
  const std::vector<std::string> launchers = {"Vandor", "Jorvek", "Corvel", "Zarvok", "Osmir",  "Rudok",
                                              "Dunmar", "Falvin", "Ilvar",  "Selvan", "Pelvar", "Belmor",
                                              "Ulvek",  "Garnek", "Ekvor",  "Tormel", "Yselt",  "Kelmor",
                                              "Kavrin", "Wermit", "Lorvin", "Hestrov"};
  const auto& programs = velt::Programs();
  ASSERT_EQ(programs.size(), launchers.size());
  for (std::size_t i = 0; i < launchers.size(); ++i) EXPECT_EQ(programs[i].Launcher, launchers[i]);
  ASSERT_EQ(Register(), 0);

  // Registering made the program-registry entries of the programs that take part.
  setenv("VELT_REGISTRY_DIR", (dir_ / "registry").c_str(), 1);
  auto names = [](std::int32_t category) {
    std::set<std::string> found;
    for (const auto& p : velt::GetRegisteredPrograms(category, {0}, {})) found.insert(p->AppName);
    return found;
  };
  EXPECT_EQ(names(0), (std::set<std::string>{"Falvin"}));
  EXPECT_EQ(names(2),
            (std::set<std::string>{"Selvan", "Tormel", "Ulvek", "Wermit", "Yselt", "Zarvok", "Belmor",
                                   "Corvel", "Dunmar", "Ekvor", "Ilvar", "Kelmor"}));
  EXPECT_EQ(names(3), (std::set<std::string>{"Kavrin", "Osmir", "Vandor", "Falvin", "Garnek",
                                             "Hestrov", "Jorvek"}));
  unsetenv("VELT_REGISTRY_DIR");

  std::map<std::string, pid_t> running;
  for (const auto& p : programs) running[p.Launcher] = Start(p.Launcher, {"/NS"}, p.Launcher, true);
  for (const auto& p : programs) {
    SCOPED_TRACE(p.Launcher);
    const pid_t pid = running[p.Launcher];
    EXPECT_EQ(Wait(pid), 0);
    // The main window names the product, the program and the file; it asks before the program ends.
    const std::string launcher = p.Launcher;
    const std::string caption = "VELT " + launcher + " - " + launcher + " [nepojmenovaný]";
    EXPECT_EQ(Lines(dir_ / (std::string(p.Launcher) + ".trace")),
              std::vector<std::string>{"main " + caption});
    const std::vector<std::string> messages = {"Potvrzení\tOpravdu ukončit program " + launcher + "?"};
    EXPECT_EQ(Lines(dir_ / (std::string(p.Launcher) + ".messages")), messages);
    struct stat s {};
    EXPECT_NE(::stat(("/dev/shm/SHM" + std::to_string(pid) + "_" + std::to_string(geteuid())).c_str(), &s), 0);
  }
}


// A file named on the command line that is not there, and a text file given a program's extension,
// are each told in one message before the program goes on with a new job: the one as not found,
// the other as no job of the program. Programs of each file side: the geotechnical window's, the
// plate's, the finite-element one's and the terrain's.
TEST_F(Programs, AFileNamedOnTheCommandLineThatIsNotThereOrNoJobIsTold) {
  ASSERT_EQ(Register(), 0);
  const struct {
    const char* Launcher;
    const char* Extension;
  } programs[] = {{"Vandor", "qnv"}, {"Pelvar", "fds"}, {"Osmir", "qmk"}, {"Rudok", "qtr"}};
  for (const auto& p : programs) {
    SCOPED_TRACE(p.Launcher);
    const std::string launcher = p.Launcher;
    const fs::path missing = dir_ / ("chybi." + std::string(p.Extension));
    const fs::path text = dir_ / ("text." + std::string(p.Extension));
    std::ofstream(text, std::ios::binary) << "Toto je textový soubor, ne úloha.\r\n";
    const std::string quit = "Potvrzení\tOpravdu ukončit program " + launcher + "?";
    const struct {
      fs::path File;
      std::string Told;
    } cases[] = {{missing, "Chyba\tSoubor " + missing.string() + " nenalezen!"},
                 {text, "Chyba\tTento soubor nebyl vytvořen programem " + launcher + "!"}};
    for (const auto& c : cases) {
      const std::string tag = launcher + "-" + c.File.stem().string();
      EXPECT_EQ(Wait(Start(p.Launcher, {c.File.string()}, tag, true)), 0);
      EXPECT_EQ(Lines(dir_ / (tag + ".messages")), (std::vector<std::string>{c.Told, quit})) << c.File;
      EXPECT_EQ(Lines(dir_ / (tag + ".trace")),
                std::vector<std::string>{"main VELT " + launcher + " - " + launcher + " [nepojmenovaný]"});
    }
  }
}

// Every program names itself in its file dialogs and its about item as its caption does: its open
// and save dialogs list its own files under that name (the old DOS data and the tunnel program's
// finite-element files under theirs), and its help menu's about item names it.
TEST_F(Programs, EveryProgramNamesItsFilesAndItsAboutItemAsItsCaptionDoes) {
  struct TNamed {
    const char* Name;         // as the caption shows it
    const char* Extension;    // the program's own files
    const char* OldData;      // the old DOS data it reads, "" for none
    const char* AlsoOpens = "";
  };
  const std::map<std::string, TNamed> table = {
      {"Vandor", {"Vandor", "qno", ""}},
      {"Jorvek", {"Jorvek", "qsk", ""}},
      {"Corvel", {"Corvel", "quz", "qe1"}},
      {"Zarvok", {"Zarvok", "qpa", "qe4"}},
      {"Osmir", {"Osmir", "qmk", ""}},
      {"Rudok", {"Rudok", "qtr", ""}},
      {"Dunmar", {"Dunmar", "qga", ""}},
      {"Falvin", {"Falvin", "qst", "q11"}},
      {"Ilvar", {"Ilvar", "qtl", "qe3"}},
      {"Selvan", {"Selvan", "qp2", "qe8"}},
      {"Pelvar", {"Pelvar", "FDS", "000"}},
      {"Belmor", {"Belmor", "qtz", "qe2"}},
      {"Ulvek", {"Ulvek", "qhr", "q13"}},
      {"Garnek", {"Garnek", "qpo", "q16"}},
      {"Ekvor", {"Ekvor", "qpz", ""}},
      {"Tormel", {"Tormel", "qpi", "qe5"}},
      {"Yselt", {"Yselt", "qop", "q14"}},
      {"Kelmor", {"Kelmor", "qmp", ""}},
      {"Kavrin", {"Kavrin", "qtu", "", "Soubory QEL MKP (*.qmk)"}},
      {"Wermit", {"Wermit", "qp1", "qe7"}},
      {"Lorvin", {"Lorvin", "qvy", ""}},
      {"Hestrov", {"Hestrov", "qvz", ""}},
  };
  const auto& programs = velt::Programs();
  ASSERT_EQ(programs.size(), table.size());
  ASSERT_EQ(Register(), 0);
  std::map<std::string, pid_t> running;
  for (const auto& p : programs)
    running[p.Launcher] = Start(p.Launcher, {"/NS"}, p.Launcher, true, {{"VELT_PROBE_NAMES", "1"}});
  for (const auto& p : programs) {
    SCOPED_TRACE(p.Launcher);
    EXPECT_EQ(Wait(running[p.Launcher]), 0);
    ASSERT_TRUE(table.count(p.Launcher));
    const TNamed& named = table.at(p.Launcher);
    const std::string name = named.Name;
    const std::string own = "Soubory QEL " + name + " (*." + named.Extension + ")";
    std::string open = own;
    if (*named.OldData) open += std::string(";;Soubory QEL Dos (*.") + named.OldData + ")";
    if (*named.AlsoOpens) open += std::string(";;") + named.AlsoOpens;
    EXPECT_EQ(Lines(dir_ / (std::string(p.Launcher) + ".trace")),
              (std::vector<std::string>{"about O aplikaci &" + name + "...", "open " + open, "save " + own,
                                        "main VELT " + name + " - " + name + " [nepojmenovaný]"}));
  }
}

// What the probe saw of one main window (VELT_PROBE_LAYOUT): its frame, the available area of its
// screen and the buttons of its tool windows, each reachable or not, enabled or not.
struct TSeenWindow {
  QRectF Frame, Area;
  std::map<std::string, std::pair<bool, bool>> Buttons;  // name: reachable, enabled
};

TSeenWindow SeenWindow(const fs::path& Trace) {
  TSeenWindow seen;
  auto rect = [](std::istringstream& in) {
    double l = 0, t = 0, w = 0, h = 0;
    in >> l >> t >> w >> h;
    return QRectF(l, t, w, h);
  };
  for (const std::string& line : Lines(Trace)) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    if (word == "frame") seen.Frame = rect(in);
    if (word == "area") seen.Area = rect(in);
    if (word == "button") {
      std::string name;
      int reachable = 0, enabled = 0;
      in >> name >> reachable >> enabled;
      seen.Buttons[name] = {reachable != 0, enabled != 0};
    }
  }
  return seen;
}

// Every program's main window opened on a 1024 x 768 screen, from a first start and with the place
// and size it was left at on a 1600 x 1000 screen (1500 x 950 at 50, 30), lies inside the screen's
// available area, and every button of its mode panels can be seen whole and is enabled as it is on
// the larger screen.
TEST_F(Programs, EveryMainWindowOpensInsideASmallScreen) {
  ASSERT_EQ(Register(), 0);
  // The offscreen screens, of the sizes a user's desktops have.
  auto screen = [this](const std::string& Name, int Width, int Height) {
    const fs::path file = dir_ / (Name + ".json");
    std::ofstream(file) << "{\"screens\": [{\"name\": \"" << Name << "\", \"x\": 0, \"y\": 0, \"width\": " << Width
                        << ", \"height\": " << Height << ", \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}";
    return "offscreen:configfile=" + file.string();
  };
  const std::string large = screen("large", 1600, 1000), small = screen("small", 1024, 768);
  // The first start on the small screen keeps its registry apart from the runs that leave a place.
  fs::copy(dir_ / "registry", dir_ / "first", fs::copy_options::recursive);
  const auto& programs = velt::Programs();
  // Runs every program at once with the probe and one more setting; answers where it saw each.
  auto runAll = [&](const std::string& Run, std::map<std::string, std::string> Env) {
    Env["VELT_PROBE_LAYOUT"] = "1";
    std::map<std::string, pid_t> running;
    for (const auto& p : programs) running[p.Launcher] = Start(p.Launcher, {"/NS"}, Run + p.Launcher, true, Env);
    std::map<std::string, TSeenWindow> seen;
    for (const auto& p : programs) {
      EXPECT_EQ(Wait(running[p.Launcher]), 0) << Run << " " << p.Launcher;
      seen[p.Launcher] = SeenWindow(dir_ / (Run + p.Launcher + ".trace"));
    }
    return seen;
  };
  const auto first = runAll("first", {{"QT_QPA_PLATFORM", small}, {"VELT_REGISTRY_DIR", (dir_ / "first").string()}});
  // On the large screen the user leaves the window large; the program keeps that place.
  const auto usual = runAll("large", {{"QT_QPA_PLATFORM", large}, {"VELT_PROBE_PLACE", "50,30,1500,950"}});
  const auto restored = runAll("restored", {{"QT_QPA_PLATFORM", small}});
  for (const auto& p : programs) {
    SCOPED_TRACE(p.Launcher);
    const TSeenWindow& reference = usual.at(p.Launcher);
    ASSERT_FALSE(reference.Buttons.empty());
    for (const auto& [run, seen] : {std::pair{"first start", &first.at(p.Launcher)},
                                   std::pair{"restored", &restored.at(p.Launcher)}}) {
      SCOPED_TRACE(run);
      ASSERT_EQ(seen->Area, QRectF(0, 0, 1024, 768));
      EXPECT_TRUE(seen->Area.contains(seen->Frame)) << seen->Frame.x() << ", " << seen->Frame.y() << " "
                                                    << seen->Frame.width() << " x " << seen->Frame.height();
      ASSERT_EQ(seen->Buttons.size(), reference.Buttons.size());
      for (const auto& [name, state] : seen->Buttons) {
        EXPECT_TRUE(state.first) << name << " cannot be reached";
        ASSERT_TRUE(reference.Buttons.count(name)) << name;
        EXPECT_EQ(state.second, reference.Buttons.at(name).second) << name;
      }
    }
  }
}

}  // namespace
