#pragma once
// Deferred unit initialisation of a program module. No start-up work runs while the library is
// being loaded: every unit that needs start-up or shutdown work registers an INIT and an EXIT
// procedure under its unit name (RegisterUnitProcs), and the INIT procedures run once, later,
// when two gates are both open: the load gate (AllowedInitProcs, when the library's own loading
// has ended) and the host gate (AllowedUpdateFromApplication, when the host reports that the
// process is ready). The EXIT procedures run once, in reverse order, when the host shuts the
// modules down or, failing that, when the library is unloaded.
//
// Each module holds its own lists (the framework is linked into every module). Everything runs
// on the thread that loads the library, the process's main thread; no locks.

#include <stdexcept>
#include <string>
#include <vector>

namespace velt {

struct IVeltModuleClient;

class EVeltInitExitException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using UnitProc = void (*)();

// The lists and gates of one module. The module-wide instance is DeferredUnits(); tests make
// their own.
class TDeferredUnits {
 public:
  void RegisterUnitProcs(UnitProc init, UnitProc exit, const std::string& unit_name);
  void AllowedInitProcs();
  void AllowedUpdateFromApplication();
  void RunDeferredExit();
  // The library's load notification: 1 (attach) opens the load gate, 0 (detach) runs the EXIT
  // procedures; other reasons do nothing.
  void ModuleDllProc(int reason);

  void SetModuleObject(IVeltModuleClient* module) { module_ = module; }
  IVeltModuleClient* ModuleObject() const { return module_; }
  // The file name used in messages; GetModuleFileNameOnly() unless set.
  void SetModuleName(std::string name) { module_name_ = std::move(name); }

  bool InitDone() const { return load_gate_ && host_gate_; }

 private:
  struct Entry {
    std::string unit;
    UnitProc proc;
  };
  void RunDeferredInit();
  void RunInitProcs();
  void RunExitProcs();
  std::string Name() const;

  std::vector<Entry> init_list_;
  std::vector<Entry> exit_list_;
  bool load_gate_ = false;
  bool host_gate_ = false;
  bool exit_pending_ = true;
  IVeltModuleClient* module_ = nullptr;
  std::string module_name_;
};

TDeferredUnits& DeferredUnits();

void RegisterUnitProcs(UnitProc init, UnitProc exit, const std::string& unit_name);
void AllowedInitProcs();
void AllowedUpdateFromApplication();
void RunDeferredExit();
void ModuleDllProc(int reason);

// The program module's own file name without its folder.
std::string GetModuleFileNameOnly();

}  // namespace velt
