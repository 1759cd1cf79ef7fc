// The solver module as the finite-element program meets it: registered into a store of its own,
// created by class id, run on files and asked to stop.

#include "ComCreate.h"
#include "RecordingProgress.h"
#include "Registry.h"
#include "SolvraInterfaces.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace velt::fesolver {
namespace {

namespace fs = std::filesystem;
using com::ComPtr;
using test::RecordingProgress;

// Every test in this suite works against one class registration, made once in a temporary
// directory and shared through static state. Suite setup points the registry variable there, runs
// the registration tool on the built library and only then initialises COM; teardown undoes this
// in reverse order. Each test that needs a solver gets a fresh one from Create, so a flag set in
// one test does not reach the next.
class SolvraModule : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // A writable array, because mkdtemp replaces the X characters in place.
    char pattern[] = "/tmp/velt-solvra-XXXXXX";
    dir_ = mkdtemp(pattern);
    // Set before the tool is started, since a child process inherits the environment as it stands
    // at that moment.
    setenv("VELT_REGISTRY_DIR", (dir_ / "registry").c_str(), 1);
    std::string bin = VELT_BIN_DIR;
    ASSERT_EQ(std::system((bin + "/veltregsvr " + bin + "/libSolvra.so").c_str()), 0);
    com::CoInitialize();
  }
  static void TearDownTestSuite() {
    com::CoUninitialize();
    unsetenv("VELT_REGISTRY_DIR");
    fs::remove_all(dir_);
  }
  static ComPtr<IVeltBrenzo> Create() {
    ComPtr<IVeltBrenzo> solver;
    // EXPECT, because ASSERT needs a function returning void; callers therefore assert the pointer
    // themselves before using it.
    EXPECT_EQ(com::CoCreateInstance(CLSID_VeltBrenzo(), &solver), com::S_OK);
    return solver;
  }
  static inline fs::path dir_;
};

TEST_F(SolvraModule, RegistrationKeys) {
  registry::Registry reg(registry::RootKey::ClassesRoot);
  const std::string cls = "\\CLSID\\{E48F3753-CB0D-40F3-84E6-5B6F7A24C078}";
  struct Key {
    // An empty name selects the key's default value.
    std::string path, name, value;
  };
  const Key keys[] = {
      {"\\Solvra.VeltBrenzo.1", "", "VeltBrenzo Class"},
      {"\\Solvra.VeltBrenzo.1\\CLSID", "", "{E48F3753-CB0D-40F3-84E6-5B6F7A24C078}"},
      {"\\Solvra.VeltBrenzo", "", "VeltBrenzo Class"},
      {"\\Solvra.VeltBrenzo\\CLSID", "", "{E48F3753-CB0D-40F3-84E6-5B6F7A24C078}"},
      {"\\Solvra.VeltBrenzo\\CurVer", "", "Solvra.VeltBrenzo.1"},
      {cls, "", "VeltBrenzo Class"},
      {cls + "\\ProgID", "", "Solvra.VeltBrenzo.1"},
      {cls + "\\VersionIndependentProgID", "", "Solvra.VeltBrenzo"},
      {cls + "\\InprocServer32", "ThreadingModel", "Apartment"},
      {cls + "\\TypeLib", "", "{30E18450-CECE-435A-B22E-334A07C7CE2D}"},
  };
  for (const auto& k : keys) {
    ASSERT_TRUE(reg.OpenKeyReadOnly(k.path)) << k.path;
    // A missing value becomes "?", which matches no expected entry and so fails.
    EXPECT_EQ(reg.ReadString(k.name).value_or("?"), k.value) << k.path;
  }
  ASSERT_TRUE(reg.OpenKeyReadOnly(cls + "\\InprocServer32"));
  // The directory depends on the build, so only the file name is compared.
  EXPECT_EQ(fs::path(reg.ReadString("").value_or("")).filename(), "libSolvra.so");
}

TEST_F(SolvraModule, ObjectAnswersItsInterfacesAndKeepsTheStopFlag) {
  ComPtr<IVeltBrenzo> solver = Create();
  ASSERT_TRUE(solver);
  // Starts at -1 so that a getter that writes nothing cannot pass for the expected 0.
  std::int32_t flag = -1;
  EXPECT_EQ(solver->get_BreakFlag(&flag), com::S_OK);
  EXPECT_EQ(flag, 0);
  solver->put_BreakFlag(1);
  solver->get_BreakFlag(&flag);
  EXPECT_EQ(flag, 1);
  void* other = nullptr;
  EXPECT_EQ(solver->QueryInterface(IBrenzoProgressInfo::iid(), &other), com::E_NOINTERFACE);
  EXPECT_EQ(solver->QueryInterface(com::IUnknown::iid(), &other), com::S_OK);
  // A successful QueryInterface hands over a reference, and a raw pointer has to give it back by
  // hand.
  static_cast<com::IUnknown*>(other)->Release();
}

TEST_F(SolvraModule, MissingInputGivesResult1AfterTheOpeningCalls) {
  ComPtr<IVeltBrenzo> solver = Create();
  ASSERT_TRUE(solver);
  ComPtr<RecordingProgress> progress(new RecordingProgress);
  const std::u16string missing = u"/nonexistent/vstup Ž.in";
  std::int32_t result = -1;
  // The failure travels in the result, 1, while the call itself still returns S_OK.
  EXPECT_EQ(solver->Calculate_01(missing.c_str(), u"/nonexistent/out.txt", progress.Get(), &result), com::S_OK);
  EXPECT_EQ(result, 1);
  // Comparing the whole list fixes the order of the calls and rules out further ones.
  EXPECT_EQ(progress->calls, (std::vector<std::string>{"ClearProgress(2)", test::kMessage0}));
  // A null progress object gets no call; the result is the same.
  result = -1;
  EXPECT_EQ(solver->Calculate_01(missing.c_str(), nullptr, nullptr, &result), com::S_OK);
  EXPECT_EQ(result, 1);
}

}  // namespace
}  // namespace velt::fesolver
