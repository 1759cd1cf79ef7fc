// The module as a caller meets it: registered with veltregsvr, its classes created by class id,
// the generator driven through a recording model; and the slot order of every interface.

#include "ComCreate.h"
#include "MeshGen.h"
#include "MockModel.h"
#include "Registry.h"

#include "../../support/ChildProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>

namespace velt::meshgen::test {
namespace {

namespace fs = std::filesystem;
using registry::Registry;
using registry::RootKey;

// The vtable slot of a virtual member function (Itanium ABI: the pointer holds 1 + the byte
// offset of its vtable entry).
template <class C, class F>
int SlotOf(F C::*member) {
  // The bytes are copied out because C++ has no cast from a member function pointer to an integer.
  // With 8-byte pointers slot 3 lies at byte offset 24, so ptr holds 25 and (25 - 1) / 8 gives 3
  // again.
  struct {
    std::uintptr_t ptr, adj;
  } rep;
  static_assert(sizeof member == sizeof rep);
  std::memcpy(&rep, &member, sizeof rep);
  return static_cast<int>((rep.ptr - 1) / sizeof(void*));
}

// Callers reach a method by its position in the vtable, so adding, moving or removing one shifts
// those behind it. Slots 0 to 2 belong to IUnknown, which makes 3 the first slot of an interface's
// own methods.
TEST(MeshvoInterfaces, MethodsStandInTheirSlots) {
  struct Case {
    int actual, expected;
    const char* what;
  };
  // The rows include the seams between base and derived interfaces: the node base ends at 14 and
  // I2DGenUzel goes on at 15, the line base ends at 19 and I2DGenLinie goes on at 20. A method
  // added to a base interface therefore shows up in the derived rows too.
  const Case cases[] = {
      {SlotOf(&IVelt2DGenerator::Generuj), 3, "Generuj"},
      {SlotOf(&IVelt2DGenerator::get_ErrInfo2), 10, "ErrInfo2"},
      {SlotOf(&IVeltOptimizer::Optimize), 3, "Optimize"},
      {SlotOf(&IVeltOptimizer::put_Progress), 7, "optimizer put Progress"},
      {SlotOf(&IVeltOptimizerData::Node_Renumber), 7, "Node_Renumber"},
      {SlotOf(&I2DGenProgress::ProgressTo), 5, "ProgressTo"},
      {SlotOf(&sorter2d::I2DBaseUzel::put_ListB_Data), 14, "last node base method"},
      {SlotOf(&I2DGenUzel::get_Zahusteni_Dosah), 15, "node Zahusteni_Dosah"},
      {SlotOf(&I2DGenUzel::put_BodSite), 18, "put BodSite"},
      {SlotOf(&sorter2d::I2DBaseLinie::get_LineTag), 11, "LineTag"},
      {SlotOf(&sorter2d::I2DBaseLinie::put_Region2), 19, "last line base method"},
      {SlotOf(&I2DGenLinie::get_TypDeleni), 20, "TypDeleni"},
      {SlotOf(&I2DGenLinie::put_BodySite_Data), 27, "line put BodySite_Data"},
      {SlotOf(&sorter2d::I2DBaseOblast::get_ListB_Count), 14, "ListB_Count"},
      {SlotOf(&sorter2d::I2DBaseOblast::get_ListC_Count), 18, "ListC_Count"},
      {SlotOf(&sorter2d::I2DBaseOblast::get_InnerRegions_Data), 24, "InnerRegions_Data"},
      {SlotOf(&sorter2d::I2DBaseOblast::put_InnerRegions_Data), 25, "last region base method"},
      {SlotOf(&I2DGenOblast::get_TypOblasti), 26, "TypOblasti"},
      {SlotOf(&I2DGenOblast::get_Sit_Delka), 32, "Sit_Delka"},
      {SlotOf(&I2DGenOblast::put_PrvkySite_Data), 36, "region put PrvkySite_Data"},
      {SlotOf(&sorter2d::I2DBaseData::get_Regions_Count), 5, "Regions_Count"},
      {SlotOf(&sorter2d::I2DBaseData::get_Epsilon), 11, "last data base method"},
      {SlotOf(&I2DGenData::get_Smoothing), 12, "data Smoothing"},
      {SlotOf(&I2DGenData::get_GenOblasti_Data), 16, "get_GenOblasti_Data"},
      {SlotOf(&I2DGenData::put_PrvkySite_Data_Bod4), 32, "put Bod4"},
      {SlotOf(&I2DGenData::put_Generovano), 36, "put Generovano"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

// Each number is right-aligned in five columns: 12 becomes three spaces and two digits, and five
// such fields make 25 characters. A zero is printed as a digit, not left blank.
TEST(MeshvoInterfaces, ProgressTextIsFiveFieldsOfFive) {
  const std::string text = FormatProgressText(1, 12, 2, 345, 3);
  EXPECT_EQ(text, "    1   12    2  345    3");
  EXPECT_EQ(text.size(), 25u);
  EXPECT_EQ(FormatProgressText(4, 0, 0, 0, 0), "    4    0    0    0    0");
}

// Gives each test a registry of its own in a temporary directory, so that registering the module
// leaves the user's entries alone. SetUp and RegSvr must name the same directory, since the child
// process writes what Value and Exists read here.
class MeshvoModule : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "velt-meshvo-XXXXXX").string();
    dir_ = mkdtemp(pattern.data());
    if (const char* old = std::getenv("VELT_REGISTRY_DIR")) old_ = old;
    // Set before CoInitialize, so that COM calls in this process look classes up in the registry
    // that the child fills.
    setenv("VELT_REGISTRY_DIR", (dir_ / "registry").c_str(), 1);
    com::CoInitialize();
  }
  // Undoes SetUp backwards: COM is shut down while the temporary registry still exists, then the
  // variable gets its former value, and the directory goes last.
  void TearDown() override {
    com::CoUninitialize();
    if (old_.empty())
      unsetenv("VELT_REGISTRY_DIR");
    else
      setenv("VELT_REGISTRY_DIR", old_.c_str(), 1);
    fs::remove_all(dir_);
  }
  // Runs veltregsvr as a child process and returns what WaitChild reports, where the tests take 0
  // as success. The /u switch goes before the library path.
  int RegSvr(bool unregister) {
    std::vector<std::string> args;
    if (unregister) args.push_back("/u");
    args.push_back(std::string(VELT_BIN_DIR) + "/libMeshvo.so");
    const pid_t pid = velt::test::StartChild(std::string(VELT_BIN_DIR) + "/veltregsvr", args,
                                             {{"VELT_REGISTRY_DIR", (dir_ / "registry").string()}});
    return velt::test::WaitChild(pid);
  }
  // A key that cannot be opened gives nullopt, which compares unequal to any string, so an
  // EXPECT_EQ on it fails with a message.
  static std::optional<std::string> Value(const std::string& key, const std::string& name = "") {
    Registry reg(RootKey::ClassesRoot);
    if (!reg.OpenKeyReadOnly(key)) return std::nullopt;
    return reg.ReadString(name);
  }
  static bool Exists(const std::string& key) { return Registry(RootKey::ClassesRoot).KeyExists(key); }

  fs::path dir_;
  std::string old_;
};

TEST_F(MeshvoModule, RegistersBothClassesAndUnregistersThem) {
  ASSERT_EQ(RegSvr(false), 0);
  const std::string gen = "\\CLSID\\{119C1E0E-3A05-11D2-9D4F-000000000000}";
  const std::string opt = "\\CLSID\\{C0D74F84-CA15-4DC0-AD98-E81DC5F3768C}";
  EXPECT_EQ(Value(gen), "Velt2DGenerator Class");
  EXPECT_EQ(Value(gen + "\\ProgID"), "Velt2DGenerator.Velt2DGenerator.1");
  EXPECT_EQ(Value(gen + "\\VersionIndependentProgID"), "Velt2DGenerator.Velt2DGenerator");
  EXPECT_TRUE(Exists(gen + "\\Programmable"));
  EXPECT_EQ(Value(gen + "\\InprocServer32", "ThreadingModel"), "Apartment");
  EXPECT_TRUE(Value(gen + "\\InprocServer32")->ends_with("/libMeshvo.so"));
  EXPECT_EQ(Value("\\Velt2DGenerator.Velt2DGenerator.1"), "Velt2DGenerator Class");
  EXPECT_EQ(Value("\\Velt2DGenerator.Velt2DGenerator.1\\CLSID"),
            "{119C1E0E-3A05-11D2-9D4F-000000000000}");
  EXPECT_EQ(Value("\\Velt2DGenerator.Velt2DGenerator\\CurVer"), "Velt2DGenerator.Velt2DGenerator.1");

  EXPECT_EQ(Value(opt), "VeltOptimizer Class");
  EXPECT_EQ(Value(opt + "\\ProgID"), "Meshvo.VeltOptimizer.1");
  EXPECT_EQ(Value(opt + "\\VersionIndependentProgID"), "Meshvo.VeltOptimizer");
  // The optimizer's entries are not the same set as the generator's: no Programmable key, the
  // threading model both, and no CurVer.
  EXPECT_FALSE(Exists(opt + "\\Programmable"));
  EXPECT_EQ(Value(opt + "\\InprocServer32", "ThreadingModel"), "both");
  EXPECT_EQ(Value("\\Meshvo.VeltOptimizer\\CLSID"), "{C0D74F84-CA15-4DC0-AD98-E81DC5F3768C}");
  EXPECT_FALSE(Exists("\\Meshvo.VeltOptimizer\\CurVer"));

  ASSERT_EQ(RegSvr(true), 0);
  for (const char* key : {"\\Velt2DGenerator.Velt2DGenerator.1", "\\Velt2DGenerator.Velt2DGenerator",
                          "\\Meshvo.VeltOptimizer.1", "\\Meshvo.VeltOptimizer"})
    EXPECT_FALSE(Exists(key)) << key;
  EXPECT_FALSE(Exists(gen));
  EXPECT_FALSE(Exists(opt));
  EXPECT_TRUE(Exists("\\CLSID"));  // the classes' parent key stays
}

TEST_F(MeshvoModule, GeneratorCreatedByClassIdReadsThroughTheCallersObjects) {
  ASSERT_EQ(RegSvr(false), 0);
  com::ComPtr<IVelt2DGenerator> gen;
  ASSERT_EQ(com::CoCreateInstance(CLSID_Velt2DGenerator(), &gen), com::S_OK);
  com::ComPtr<IVeltOptimizer> opt;
  ASSERT_EQ(com::CoCreateInstance(CLSID_VeltOptimizer(), &opt), com::S_OK);

  // Two nodes and a free line: nothing to mesh.
  MockData data;
  AddNode(data, 0, 0);
  AddNode(data, 1, 0, 0.5, 0.25);
  AddStraight(data, 0, 1);
  MockProgress progress;
  Log log;
  // Record comes after the nodes and the line are added, because it names the objects present at
  // that moment: here Uzel0, Uzel1 and Linie0.
  data.Record(&log);
  progress.log = &log, progress.name = "Progress";

  EXPECT_EQ(gen->get_Data(), nullptr);
  EXPECT_EQ(gen->get_Progress(), nullptr);
  gen->put_Data(&data);
  gen->put_Progress(&progress);
  EXPECT_EQ(gen->get_Data(), &data);
  EXPECT_EQ(gen->get_Progress(), &progress);
  gen->Dump(nullptr);
  // Storing the two pointers, reading them back and calling Dump have reached no method of the
  // caller's objects, not even AddRef.
  EXPECT_TRUE(log.empty());

  EXPECT_EQ(gen->Generuj(), 0);
  EXPECT_EQ(gen->get_ErrInfo1(), 0);
  EXPECT_EQ(gen->get_ErrInfo2(), 0);
  // The counts first, then each node's coordinates and densification by its getter slots.
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[0], "Data.3");  // Nodes_Count
  for (const char* call : {"Data.4", "Data.5", "Data.14", "Data.15", "Uzel1.3", "Uzel1.4",
                           "Uzel1.15", "Uzel1.16", "Linie0.3", "Linie0.4", "Linie0.5",
                           "Linie0.11", "Linie0.20"})
    EXPECT_NE(std::find(log.begin(), log.end(), call), log.end()) << call;
  // Uncounted: the generator never adds or releases a reference to the caller's objects.
  for (const std::string& call : log) EXPECT_FALSE(call.ends_with(".1") || call.ends_with(".2")) << call;
  // No region to mesh: an empty mesh is handed back, and the nodes lie on no mesh point.
  EXPECT_EQ(data.Generovano, VARIANT_TRUE);
  EXPECT_TRUE(data.Prvky.empty());
  EXPECT_EQ(data.Nodes[0].BodSite, 0);  // the free node is a mesh point of its own
  EXPECT_EQ(data.Nodes[1].BodSite, 1);

  // A rectangle is meshed and handed back.
  log.clear();
  // Reset so that the check after the second run cannot pass on the value left by the first.
  data.Generovano = VARIANT_FALSE;
  AddRectangle(data, 5, 0, 7, 1, 0.5);
  // The new nodes Uzel2 to Uzel5, lines Linie1 to Linie4 and region Oblast0 have no log yet, so
  // Record runs again.
  data.Record(&log);
  EXPECT_EQ(gen->Generuj(), 0);
  EXPECT_EQ(data.Generovano, VARIANT_TRUE);
  EXPECT_FALSE(data.Prvky.empty());
  EXPECT_EQ(gen->get_ErrInfo1(), 0);

  // Without its data and progress objects the optimizer renumbers nothing.
  double impr = -1;
  EXPECT_EQ(opt->Optimize(&impr), -1);
  // impr started at -1, so reading 1.0 shows that Optimize writes it even when it returns -1.
  EXPECT_EQ(impr, 1.0);
  EXPECT_EQ(opt->get_Data(), nullptr);

  com::ComPtr<IUnknown> unknown = gen.As<IUnknown>();
  EXPECT_TRUE(unknown);
  EXPECT_FALSE(gen.As<IVeltOptimizer>());
  // Aggregation is not offered.
  com::ComPtr<com::IClassFactory> factory;
  ASSERT_EQ(com::CoGetClassObject(CLSID_Velt2DGenerator(), com::IClassFactory::iid(), factory.PutVoid()),
            com::S_OK);
  void* object = nullptr;
  // A non-null outer object is what asks for aggregation; a plain creation passes null there.
  EXPECT_EQ(factory->CreateInstance(unknown.Get(), IVelt2DGenerator::iid(), &object),
            com::CLASS_E_NOAGGREGATION);

  // The module may be unloaded only when no object and no factory reference is left.
  void* module = dlopen((std::string(VELT_BIN_DIR) + "/libMeshvo.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
  // RTLD_NOLOAD gives a handle only for a library already in the process, so null would mean that
  // creating the classes had not loaded this one. The handle counts as one more dlopen reference,
  // which the dlclose at the end gives back.
  ASSERT_NE(module, nullptr);
  auto can_unload = reinterpret_cast<com::DllCanUnloadNowProc>(dlsym(module, "DllCanUnloadNow"));
  ASSERT_NE(can_unload, nullptr);
  EXPECT_EQ(can_unload(), com::S_FALSE);
  factory.Reset();
  // unknown was obtained from gen, so the generator object lives until both are reset.
  unknown.Reset();
  gen.Reset();
  EXPECT_EQ(can_unload(), com::S_FALSE);  // the optimizer is still alive
  opt.Reset();
  // can_unload may still be called here, since the dlopen handle keeps the code mapped after the
  // last object is gone.
  EXPECT_EQ(can_unload(), com::S_OK);
  dlclose(module);
}

}  // namespace
}  // namespace velt::meshgen::test
