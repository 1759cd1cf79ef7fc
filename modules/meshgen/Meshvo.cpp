// The mesh generator module as an in-process server: the generator and optimizer classes, their
// class factories, and the registration of both classes.

#include "Meshvo.h"

#include "ComObject.h"
#include "MeshPipeline.h"
#include "MeshRenumber.h"
#include "Registry.h"

#include <atomic>
#include <dlfcn.h>
#include <string>

// Serves two COM classes from a shared library through four exported entry points, which also
// register and unregister them. A caller gets a class's static factory from DllGetClassObject,
// creates an object through CreateInstance, puts its data and progress pointers, and starts the
// run, which is handed on to RunGeneration or OptimizeNumbering. Two module-wide counters, one of
// living objects and one of factory references and locks, decide whether DllCanUnloadNow lets the
// library go.
#define MESHVO_EXPORT extern "C" __attribute__((visibility("default")))

namespace velt::meshgen {

namespace {

// Raised and lowered by the constructors and destructors of both classes, so an object still held
// by a caller keeps the module loaded even after its factory was released.
std::atomic<long> g_objects{0};
std::atomic<long> g_locks{0};

// The generator of one caller. Created and used on the caller's thread. It keeps the data and
// progress pointers it is given without counting them: the caller owns both and keeps them
// alive while the generator works, and takes its data interface back before it frees it.
class Velt2DGenerator final : public com::ComObject<Velt2DGenerator, IVelt2DGenerator> {
 public:
  Velt2DGenerator() { ++g_objects; }
  ~Velt2DGenerator() override { --g_objects; }

  // Clears the error details of an earlier run first, then passes the result of RunGeneration on
  // unchanged.
  std::int32_t Generuj() override {
    err_info1_ = 0;
    err_info2_ = 0;
    return RunGeneration(data_, progress_);
  }
  void Dump(report::IVeltVystup*) override {}
  // Returns the pointer exactly as it was put, without AddRef, so the caller must not release it
  // on account of this call.
  I2DGenData* get_Data() override { return data_; }
  void put_Data(I2DGenData* value) override { data_ = value; }
  I2DGenProgress* get_Progress() override { return progress_; }
  void put_Progress(I2DGenProgress* value) override { progress_ = value; }
  std::int32_t get_ErrInfo1() override { return err_info1_; }
  std::int32_t get_ErrInfo2() override { return err_info2_; }

 private:
  I2DGenData* data_ = nullptr;
  I2DGenProgress* progress_ = nullptr;
  std::int32_t err_info1_ = 0, err_info2_ = 0;
};

// The node renumbering of one caller; pointers kept uncounted as by the generator.
class VeltOptimizer final : public com::ComObject<VeltOptimizer, IVeltOptimizer> {
 public:
  VeltOptimizer() { ++g_objects; }
  ~VeltOptimizer() override { --g_objects; }

  std::int32_t Optimize(double* Impr) override {
    hidden1_ = 0;
    hidden2_ = 0;
    return OptimizeNumbering(data_, progress_, Impr);
  }
  IVeltOptimizerData* get_Data() override { return data_; }
  void put_Data(IVeltOptimizerData* value) override { data_ = value; }
  I2DGenProgress* get_Progress() override { return progress_; }
  void put_Progress(I2DGenProgress* value) override { progress_ = value; }

 private:
  IVeltOptimizerData* data_ = nullptr;
  I2DGenProgress* progress_ = nullptr;
  std::int32_t hidden1_ = 0, hidden2_ = 0;
};

// Class factory for T. It has no count of its own: both factories and LockServer share g_locks, so
// with one reference held on each factory and one server lock, the next AddRef returns 4.
template <class T>
class Factory final : public com::IClassFactory {
 public:
  HRESULT QueryInterface(const IID& iid, void** object) override {
    if (!object) return com::E_POINTER;
    *object = nullptr;
    // The null already stored in the result stays there on refusal, and no reference is taken.
    if (!(iid == IUnknown::iid() || iid == com::IClassFactory::iid())) return com::E_NOINTERFACE;
    *object = static_cast<com::IClassFactory*>(this);
    AddRef();
    return com::S_OK;
  }
  // The factories are static objects of the module; their references count as locks.
  com::ULONG AddRef() override { return static_cast<com::ULONG>(++g_locks); }
  // Reaching zero destroys nothing, because the factories are static; it only stops holding back
  // the unloading.
  com::ULONG Release() override { return static_cast<com::ULONG>(--g_locks); }
  HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) override {
    if (!object) return com::E_POINTER;
    *object = nullptr;
    if (outer) return com::CLASS_E_NOAGGREGATION;
    T* made = new T;
    // This temporary reference keeps the object alive during QueryInterface. On success the
    // caller's own reference outlasts the Release below; on an unknown interface nobody else holds
    // the object, and that Release ends it.
    made->AddRef();
    const HRESULT hr = made->QueryInterface(iid, object);
    made->Release();
    return hr;
  }
  HRESULT LockServer(bool lock) override {
    lock ? ++g_locks : --g_locks;
    return com::S_OK;
  }
};

Factory<Velt2DGenerator> g_generator_factory;
Factory<VeltOptimizer> g_optimizer_factory;

// Looks up the library that contains this very function, which gives the module's file and not
// that of the host program. An empty result means the lookup failed.
std::string ModulePath() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&ModulePath), &info) == 0 || !info.dli_fname) return {};
  return info.dli_fname;
}

// What Register and Unregister need to know of one class. The identifier is a reference to the
// function-local static behind the CLSID function, so it stays valid when an entry is returned by
// value.
struct ClassEntry {
  const CLSID& clsid;
  const char* description;
  const char* prog_id;
  const char* independent_prog_id;
  const char* threading_model;
  bool programmable;  // the generator's key carries "Programmable" and its ProgID a CurVer
};

ClassEntry Generator() {
  return {CLSID_Velt2DGenerator(), "Velt2DGenerator Class", "Velt2DGenerator.Velt2DGenerator.1",
          "Velt2DGenerator.Velt2DGenerator", "Apartment", true};
}
ClassEntry Optimizer() {
  return {CLSID_VeltOptimizer(), "VeltOptimizer Class", "Meshvo.VeltOptimizer.1",
          "Meshvo.VeltOptimizer", "both", false};
}

// Each WriteString belongs to the key opened just before it, so the pairs must stay together and
// in order. The first failure makes ok false, and short-circuiting then skips all later steps.
bool Register(const ClassEntry& c, const std::string& path) {
  registry::Registry reg(registry::RootKey::ClassesRoot);
  const std::string clsid = com::GuidToString(c.clsid);
  const std::string key = "\\CLSID\\" + clsid;
  const std::string prog = std::string("\\") + c.prog_id;
  const std::string independent = std::string("\\") + c.independent_prog_id;
  bool ok = reg.OpenKey(prog, true) && reg.WriteString("", c.description) &&
            reg.OpenKey(prog + "\\CLSID", true) && reg.WriteString("", clsid);
  ok = ok && reg.OpenKey(independent, true) && reg.WriteString("", c.description) &&
       reg.OpenKey(independent + "\\CLSID", true) && reg.WriteString("", clsid);
  if (c.programmable)
    ok = ok && reg.OpenKey(independent + "\\CurVer", true) && reg.WriteString("", c.prog_id);
  ok = ok && reg.OpenKey(key, true) && reg.WriteString("", c.description) &&
       reg.OpenKey(key + "\\ProgID", true) && reg.WriteString("", c.prog_id) &&
       reg.OpenKey(key + "\\VersionIndependentProgID", true) &&
       reg.WriteString("", c.independent_prog_id);
  if (c.programmable) ok = ok && reg.OpenKey(key + "\\Programmable", true);
  // Records where the module lies and which threading model the class declares; the path is the
  // one found by ModulePath.
  ok = ok && reg.OpenKey(key + "\\InprocServer32", true) && reg.WriteString("", path) &&
       reg.WriteString("ThreadingModel", c.threading_model);
  return ok;
}

// Starts from the same three keys that Register writes under: both ProgIDs and the class
// identifier.
void Unregister(const ClassEntry& c) {
  registry::Registry reg(registry::RootKey::ClassesRoot);
  reg.DeleteKey(std::string("\\") + c.prog_id);
  reg.DeleteKey(std::string("\\") + c.independent_prog_id);
  reg.DeleteKey("\\CLSID\\" + com::GuidToString(c.clsid));
}

}  // namespace

}  // namespace velt::meshgen

using namespace velt;

MESHVO_EXPORT com::HRESULT DllGetClassObject(const com::CLSID* clsid, const com::IID* iid,
                                             void** object) {
  if (!clsid || !iid || !object) return com::E_POINTER;
  *object = nullptr;
  // The interface asked for here is one of the factory, not of the class: requesting
  // IVelt2DGenerator at this point gives E_NOINTERFACE, since that one is obtained through
  // CreateInstance.
  if (*clsid == meshgen::CLSID_Velt2DGenerator())
    return meshgen::g_generator_factory.QueryInterface(*iid, object);
  if (*clsid == meshgen::CLSID_VeltOptimizer())
    return meshgen::g_optimizer_factory.QueryInterface(*iid, object);
  return com::CLASS_E_CLASSNOTAVAILABLE;
}

// Both counters must be zero. With one generator alive and its factory released they stand at 1
// and 0, and the answer is S_FALSE.
MESHVO_EXPORT com::HRESULT DllCanUnloadNow() {
  return meshgen::g_objects == 0 && meshgen::g_locks == 0 ? com::S_OK : com::S_FALSE;
}

MESHVO_EXPORT com::HRESULT DllRegisterServer() {
  const std::string path = meshgen::ModulePath();
  // Stops before any key is written, as a class registered without a path could not be loaded.
  if (path.empty()) return com::E_FAIL;
  const bool ok = meshgen::Register(meshgen::Generator(), path) &&
                  meshgen::Register(meshgen::Optimizer(), path);
  return ok ? com::S_OK : com::E_FAIL;
}

MESHVO_EXPORT com::HRESULT DllUnregisterServer() {
  meshgen::Unregister(meshgen::Generator());
  meshgen::Unregister(meshgen::Optimizer());
  return com::S_OK;
}
