// The program lists of the structure exchange, filled from a registry of the test's own.

#include "Riruz_Connect.h"
#include "Registry.h"
#include "TerrainTestSupport.h"

#include <map>

using velt::registry::Registry;
using velt::registry::RootKey;

namespace {

// Points the registry at a folder inside the test's temporary directory, so the machine's own
// entries play no part. The base SetUp runs first because dir_ is needed; TearDown goes the other
// way, releasing the programs first and the directory last.
class ExchangeLists : public TerrainTempDir {
 protected:
  void SetUp() override {
    TerrainTempDir::SetUp();
    if (const char* old = std::getenv("VELT_REGISTRY_DIR")) old_registry_ = old;
    setenv("VELT_REGISTRY_DIR", (dir_ / "registry").c_str(), 1);
  }
  void TearDown() override {
    UvolniProgramy();
    // An empty string stands for "was not set", so a variable that was set but empty ends up
    // removed.
    if (old_registry_.empty()) unsetenv("VELT_REGISTRY_DIR");
    else setenv("VELT_REGISTRY_DIR", old_registry_.c_str(), 1);
    TerrainTempDir::TearDown();
  }
  // Registers one program with its values. A failed ASSERT returns from this function only and the
  // calling test goes on. Entries have to be in place before NactiProgramy reads them.
  static void Put(const std::string& category, const std::string& clsid,
                  const std::map<std::string, std::string>& values) {
    Registry reg(RootKey::LocalMachine);
    ASSERT_TRUE(reg.OpenKey("\\SOFTWARE\\Velt\\" + category + "\\0\\" + clsid, true));
    for (const auto& [name, value] : values) ASSERT_TRUE(reg.WriteString(name, value));
  }
  // Joins the names in list order, so one comparison covers the contents, the order and the
  // length.
  static std::string Names(const TProgramList& list) {
    std::string text;
    for (const TVeltProgram* p : list) text += p->AppName + ";";
    return text;
  }
  std::string old_registry_;
};

const char* const kA = "{00000000-0000-0000-0000-00000000000A}";
const char* const kB = "{00000000-0000-0000-0000-00000000000B}";
const char* const kC = "{00000000-0000-0000-0000-00000000000C}";
const char* const kD = "{00000000-0000-0000-0000-00000000000D}";
// Never registered as a program of its own; it occurs only as the PairID of B.
const char* const kPairOfB = "{00000000-0000-0000-0000-0000000000BB}";

}  // namespace

TEST_F(ExchangeLists, ListsHoldOnlyProgramsWithANonZeroValue) {
  Put("Profil1D", kA, {{"AppName", "A"}, {"Installed", "1"}, {"Rariru", "1"}});
  Put("Profil1D", kB, {{"AppName", "B"}, {"Installed", "1"}, {"RariruNaLinii", "1"}, {"PairID", kPairOfB}});
  Put("Profil1D", kC, {{"AppName", "C"}, {"Installed", "1"}, {"Rariru", "0"}});
  Put("Profil1D", kD, {{"AppName", "D"}, {"Installed", "1"}});  // no value at all
  NactiProgramy();
  EXPECT_EQ(Names(ProgramyRariru()), "A;");
  // A has no RariruNaLinii value and still appears here, after B: the programs of the first list
  // are offered on a line as well. A value of "0", as C has, counts the same as none.
  EXPECT_EQ(Names(ProgramyRariruNaLinii()), "B;A;");
  EXPECT_EQ(ProgramyRariruNaLinii()[1], ProgramyRariru()[0]);  // shared, not copied
  // No cross-section program: the third list holds the not-installed descriptor alone.
  ASSERT_EQ(ProgramyRezu().size(), 1u);
  EXPECT_EQ(ProgramyRezu()[0], NenainstalovanyProgram());
  EXPECT_EQ(NenainstalovanyProgram()->AppName, "Nenainstalovaný program");
  EXPECT_EQ(NenainstalovanyProgram()->ProductName, "Qelo");
  EXPECT_EQ(NenainstalovanyProgram()->Installed, 0);

  EXPECT_EQ(NajdiProgram(velt::com::MakeGuid(kA))->AppName, "A");
  EXPECT_EQ(NajdiProgram(velt::com::MakeGuid(kB))->AppName, "B");
  EXPECT_EQ(NajdiProgram(velt::com::MakeGuid(kPairOfB))->AppName, "B");  // by its pair id
  // C is installed but got into no list, so the search falls back to the descriptor instead of a
  // null pointer.
  EXPECT_EQ(NajdiProgram(velt::com::MakeGuid(kC)), NenainstalovanyProgram());
  EXPECT_EQ(NajdiProgram(velt::com::GUID_NULL), NenainstalovanyProgram());
}

// The same entry without values that was left out under Profil1D is accepted under Profil2D.
TEST_F(ExchangeLists, CrossSectionProgramsNeedNoValueAndEmptyListsGetTheDescriptor) {
  Put("Profil2D", kC, {{"AppName", "C"}, {"Installed", "1"}});
  NactiProgramy();
  EXPECT_EQ(Names(ProgramyRezu()), "C;");
  EXPECT_EQ(Names(ProgramyRariru()), "Nenainstalovaný program;");
  EXPECT_EQ(Names(ProgramyRariruNaLinii()), "Nenainstalovaný program;");
}
