// The plate solver module as the plate program meets it: registered into a store of its own,
// created by class id, handed a progress object and run on exchange files.

#include "ComCreate.h"
#include "PlateFixture.h"
#include "PlatvikInterfaces.h"
#include "Registry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace velt::platesolver {
namespace {

namespace fs = std::filesystem;
using com::ComPtr;
using namespace test;

// Registers the library once for the whole suite. The tests share one folder, so each uses file
// names of its own in it.
class PlatvikModule : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new TempFolder;
    // Must come before std::system, because the child process inherits the environment as it is at
    // that moment.
    setenv("VELT_REGISTRY_DIR", (dir_->Path() / "registry").c_str(), 1);
    std::string bin = VELT_BIN_DIR;
    ASSERT_EQ(std::system((bin + "/veltregsvr " + bin + "/libPlatvik.so").c_str()), 0);
    com::CoInitialize();
  }
  static void TearDownTestSuite() {
    com::CoUninitialize();
    unsetenv("VELT_REGISTRY_DIR");
    // Deleted after CoUninitialize, as the registry store lies inside this folder.
    delete dir_;
  }
  static ComPtr<IVeltVavov> Create() {
    ComPtr<IVeltVavov> solver;
    // EXPECT does not stop the caller, so a failed creation is recorded and comes back as an empty
    // pointer.
    EXPECT_EQ(com::CoCreateInstance(CLSID_VeltVavov(), &solver), com::S_OK);
    return solver;
  }
  static inline TempFolder* dir_ = nullptr;
};

TEST_F(PlatvikModule, RegistrationKeys) {
  registry::Registry reg(registry::RootKey::ClassesRoot);
  const std::string cls = "\\CLSID\\{082C0F4E-4A44-11D2-9D73-000000000000}";
  struct Key {
    std::string path, name, value;
  };
  const Key keys[] = {
      {"\\VeltVavov.VeltVavov.1", "", "VeltVavov Class"},
      {"\\VeltVavov.VeltVavov.1\\CLSID", "", "{082C0F4E-4A44-11D2-9D73-000000000000}"},
      {"\\VeltVavov.VeltVavov\\CurVer", "", "VeltVavov.VeltVavov.1"},
      {cls, "", "VeltVavov Class"},
      {cls + "\\ProgID", "", "VeltVavov.VeltVavov.1"},
      {cls + "\\VersionIndependentProgID", "", "VeltVavov.VeltVavov"},
      {cls + "\\InprocServer32", "ThreadingModel", "Apartment"},
      {cls + "\\TypeLib", "", "{082C0F40-4A44-11D2-9D73-000000000000}"},
  };
  for (const auto& k : keys) {
    ASSERT_TRUE(reg.OpenKeyReadOnly(k.path)) << k.path;
    // An empty name reads the key's default value. The "?" stands in for a missing value and
    // matches none of the expected strings, so absence fails the comparison.
    EXPECT_EQ(reg.ReadString(k.name).value_or("?"), k.value) << k.path;
  }
  ASSERT_TRUE(reg.OpenKeyReadOnly(cls + "\\InprocServer32"));
  // Only the file name is compared, since the folder depends on where the build put the library.
  EXPECT_EQ(fs::path(reg.ReadString("").value_or("")).filename(), "libPlatvik.so");
}

TEST_F(PlatvikModule, InterfacesAndProgressReference) {
  ComPtr<IVeltVavov> solver = Create();
  ASSERT_TRUE(solver);
  static const IID dispatch = com::MakeGuid("{00020400-0000-0000-C000-000000000046}");
  struct Case {
    const IID* iid;
    HRESULT expected;
  } cases[] = {{&com::IUnknown::iid(), com::S_OK},
               {&IVeltVavov::iid(), com::S_OK},
               {&dispatch, com::E_NOINTERFACE},
               {&IVavovVypProgress::iid(), com::E_NOINTERFACE}};
  for (const auto& c : cases) {
    // Starts as a non-null pointer so that the check below proves a refused request sets it to
    // null rather than leaving it alone.
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(solver->QueryInterface(*c.iid, &out), c.expected);
    if (c.expected == com::S_OK) {
      EXPECT_EQ(out, static_cast<void*>(static_cast<IVeltVavov*>(solver.Get())));
      // Gives back the reference that the successful QueryInterface added.
      static_cast<com::IUnknown*>(out)->Release();
    } else {
      EXPECT_EQ(out, nullptr);
    }
  }
  EXPECT_EQ(solver->QueryInterface(IVeltVavov::iid(), nullptr), com::E_POINTER);
  // The expected result is 0 for a null argument and for a live object alike.
  EXPECT_EQ(solver->VypocetStream(nullptr), 0);
  EXPECT_EQ(solver->VypocetStream(solver.Get()), 0);

  RecordingProgress progress;
  EXPECT_EQ(solver->get_Progress(), nullptr);
  // The solver stores the bare pointer, so the caller must keep the object alive until it is
  // replaced or cleared. As the getter adds no reference either, its result must not be released.
  solver->put_Progress(&progress);
  EXPECT_EQ(solver->get_Progress(), &progress);
  EXPECT_EQ(progress.refs, 1u);  // neither put nor get counts the reference
  solver->put_Progress(nullptr);
  EXPECT_EQ(progress.refs, 1u);
  EXPECT_TRUE(progress.calls.empty());
}

// A 2 × 2 plate held by its subsoil alone, with one load per case: case 0 loads the centre node 5,
// case 1 loads the point (0.4, 1.5). That point lies in the cell [0, 1] × [1, 2], which is element
// index 1·2 + 0 = 2.
PlateModel TwoCaseModel() {
  PlateModel m = GridPlate(2, 2, 2, 2, 3e7, 1.25e7, 0.25);
  m.subsoils.push_back({0, 2e4, 1e3});
  m.load_case_codes = {1, 1};
  m.nodal_loads.push_back({GridNode(2, 1, 1), 0, -40, 0, 0});
  m.point_loads.push_back({0.4, 1.5, 2, 1, -25, 3, 0});
  return m;
}

TEST_F(PlatvikModule, RunReportsFourPhasesInOrder) {
  ComPtr<IVeltVavov> solver = Create();
  RecordingProgress progress;
  solver->put_Progress(&progress);
  const fs::path path = dir_->Path() / "~FDrun.tmp";
  PlateModel m = TwoCaseModel();
  WriteBytes(path, ExchangeBytes(m));
  const std::u16string name = path.u16string();
  ASSERT_EQ(solver->VypocetFile(name.c_str()), 0);
  const auto& c = progress.calls;
  std::vector<std::string> head = {"T:1", "C:100", "P:0", "P:50", "P:100",
                                   "T:2", "C:100", "P:0", "P:10"};
  // Guards the range built on the next line, which would run past the end of a shorter record.
  ASSERT_GT(c.size(), head.size());
  EXPECT_EQ(std::vector<std::string>(c.begin(), c.begin() + head.size()), head);
  // One call per element during the assembly: 10, 31.25, 52.5, 73.75, then 100.
  EXPECT_EQ(c[9], "P:10");
  // With four elements the step is 21.25, so element 1 reports 10 + 21.25 = 31.25. "P:10" appears
  // twice in a row: once closing the head and once for element 0.
  EXPECT_EQ(c[10], "P:31.25");
  EXPECT_EQ(c[12], "P:73.75");
  EXPECT_EQ(c[13], "P:100");
  EXPECT_EQ(c[14], "T:3");
  auto four = std::find(c.begin(), c.end(), "T:4");
  ASSERT_NE(four, c.end());
  EXPECT_EQ(c.back(), "P:100");
  // Each of the four phases resets the range to 100 once.
  EXPECT_EQ(std::count(c.begin(), c.end(), "C:100"), 4);
  EXPECT_EQ(std::count(c.begin(), c.end(), std::string("I:0")), 0);
  // Detaching makes the next run silent, and it has to happen before progress goes out of scope
  // because the solver holds no reference.
  solver->put_Progress(nullptr);

  // A null progress object gets no call and changes nothing of the result.
  const fs::path quiet = dir_->Path() / "~FDquiet.tmp";
  WriteBytes(quiet, ExchangeBytes(m));
  ASSERT_EQ(solver->VypocetFile(quiet.u16string().c_str()), 0);
  EXPECT_EQ(ReadBytes(quiet), ReadBytes(path));
}

TEST_F(PlatvikModule, TwoLoadCasesInOneRunEqualTwoRuns) {
  ComPtr<IVeltVavov> solver = Create();
  PlateModel both = TwoCaseModel();
  PlateModel first = both, second = both;
  // Each single run keeps one case and its load. The second case becomes index 0 there, so its
  // point load moves from lc 1 to lc 0.
  first.load_case_codes = {1};
  first.point_loads.clear();
  second.load_case_codes = {1};
  second.nodal_loads.clear();
  second.point_loads[0].lc = 0;
  std::vector<unsigned char> out[3];
  int i = 0;
  // One solver object does all three runs, so anything carried over from one run to the next would
  // also show as a difference.
  for (const PlateModel* m : {&both, &first, &second}) {
    const fs::path p = dir_->Path() / ("~FDcase" + std::to_string(i) + ".tmp");
    WriteBytes(p, ExchangeBytes(*m));
    ASSERT_EQ(solver->VypocetFile(p.u16string().c_str()), 0);
    out[i++] = ReadBytes(p);
  }
  // Each case's block of the one run is byte for byte the block of its own run.
  const std::size_t block = 4 + 28 * 9 + 4 + 44 * 9 + 4 + 4 + 12 * 9 + 4;  // R = 0, no beam
  // For 9 nodes a block is 4 + 252 + 4 + 396 + 4 + 4 + 108 + 4 = 776 bytes. Case 0 therefore fills
  // bytes 4 to 779 and case 1 bytes 780 to 1555; the leading 4 bytes are left out of the
  // comparison.
  ASSERT_GE(out[0].size(), 4 + 2 * block);
  EXPECT_TRUE(std::equal(out[0].begin() + 4, out[0].begin() + 4 + block, out[1].begin() + 4));
  EXPECT_TRUE(std::equal(out[0].begin() + 4 + block, out[0].begin() + 4 + 2 * block,
                         out[2].begin() + 4));
}

TEST_F(PlatvikModule, FailedRunsLeaveTheFile) {
  ComPtr<IVeltVavov> solver = Create();
  struct Case {
    const char* what;
    std::int32_t code;
    PlateModel model;
  };
  std::vector<Case> cases;
  PlateModel material = TwoCaseModel();
  // ν follows from E/(2G) − 1: 4e7/2.5e7 − 1 = 0.6, where the unchanged model has 3e7/2.5e7 − 1 =
  // 0.2.
  material.macros[0].e = 4e7;  // ν 0.6
  cases.push_back({"material", -3, material});
  PlateModel load = TwoCaseModel();
  load.point_loads[0].element = -1;
  cases.push_back({"point load", -4, load});
  PlateModel singular = TwoCaseModel();
  // Without the subsoil nothing holds the plate, so it can move as a rigid body and the equations
  // have no unique solution.
  singular.subsoils.clear();
  cases.push_back({"mechanism", -6, singular});
  for (const auto& c : cases) {
    const fs::path p = dir_->Path() / "~FDfail.tmp";
    // The copy in memory is the reference for the check after the run; a file that was partly
    // rewritten would differ from it.
    const auto bytes = ExchangeBytes(c.model);
    WriteBytes(p, bytes);
    EXPECT_EQ(solver->VypocetFile(p.u16string().c_str()), c.code) << c.what;
    EXPECT_EQ(ReadBytes(p), bytes) << c.what;
  }
  // A null name has a code of its own, distinct from the three model failures above.
  EXPECT_EQ(solver->VypocetFile(nullptr), -2);
}

}  // namespace
}  // namespace velt::platesolver
