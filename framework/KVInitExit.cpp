#include "KVInitExit.h"

#include "KVModuleInfo.h"
#include "ModuleStatic.h"
#include "VeltIntf.h"

#include <exception>
#include <filesystem>

namespace velt {

std::string TDeferredUnits::Name() const {
  return module_name_.empty() ? GetModuleFileNameOnly() : module_name_;
}

void TDeferredUnits::RegisterUnitProcs(UnitProc init, UnitProc exit,
                                       const std::string& unit_name) {
  if (init) init_list_.push_back({unit_name, init});
  if (exit) exit_list_.push_back({unit_name, exit});
}

void TDeferredUnits::AllowedInitProcs() {
  if (load_gate_)
    throw EVeltInitExitException(Name() + ": second call to AllowedInitProcs");
  load_gate_ = true;
  RunDeferredInit();
}

void TDeferredUnits::AllowedUpdateFromApplication() {
  if (host_gate_)
    throw EVeltInitExitException(Name() + ": second call to AllowedUpdateFromApplication");
  host_gate_ = true;
  RunDeferredInit();
}

void TDeferredUnits::RunDeferredInit() {
  if (!load_gate_ || !host_gate_) return;
  if (!module_) throw EVeltInitExitException(Name() + ": VeltModule = nil");
  com::OleCheck(module_->BeforeInitProcs());
  RunInitProcs();
  com::OleCheck(module_->AfterInitProcs());
}

// A failure of one procedure is reported under its unit's name, the remaining procedures still
// run, and the last failure reaches the caller. Exceptions of other classes leave at once.
void TDeferredUnits::RunInitProcs() {
  std::exception_ptr failure;
  while (!init_list_.empty()) {
    Entry entry = init_list_.front();
    init_list_.erase(init_list_.begin());
    try {
      entry.proc();
    } catch (const std::exception& e) {
      failure = std::make_exception_ptr(EVeltInitExitException(
          Name() + ": Error executing Velt INIT procedure of unit " + entry.unit + "\r" +
          e.what()));
    }
  }
  if (failure) std::rethrow_exception(failure);
}

void TDeferredUnits::RunExitProcs() {
  std::exception_ptr failure;
  while (!exit_list_.empty()) {
    Entry entry = exit_list_.back();
    exit_list_.pop_back();
    try {
      entry.proc();
    } catch (const std::exception& e) {
      failure = std::make_exception_ptr(EVeltInitExitException(
          Name() + ": error executing Velt EXIT procedure of unit " + entry.unit + "\r" +
          e.what()));
    }
  }
  if (failure) std::rethrow_exception(failure);
}

void TDeferredUnits::RunDeferredExit() {
  if (!load_gate_ || !host_gate_ || !exit_pending_) return;
  exit_pending_ = false;
  RunExitProcs();
}

void TDeferredUnits::ModuleDllProc(int reason) {
  if (reason == 1)
    AllowedInitProcs();
  else if (reason == 0)
    RunDeferredExit();
}

TDeferredUnits& DeferredUnits() {
  return ModuleStatic<TDeferredUnits>();
}

void RegisterUnitProcs(UnitProc init, UnitProc exit, const std::string& unit_name) {
  DeferredUnits().RegisterUnitProcs(init, exit, unit_name);
}
void AllowedInitProcs() { DeferredUnits().AllowedInitProcs(); }
void AllowedUpdateFromApplication() { DeferredUnits().AllowedUpdateFromApplication(); }
void RunDeferredExit() { DeferredUnits().RunDeferredExit(); }
void ModuleDllProc(int reason) { DeferredUnits().ModuleDllProc(reason); }

std::string GetModuleFileNameOnly() {
  return std::filesystem::path(GetModuleFileNameLong().substr(0, 260)).filename().string();
}

}  // namespace velt
