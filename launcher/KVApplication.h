#pragma once
// The host application object of a launcher process. Exactly one exists per launcher: created
// and published (PublishApplicationObject) before the main block runs, unpublished and freed
// (UnpublishApplicationObject) after it. Program modules loaded into the process find it through
// the shared-memory block, register as clients and use it for what belongs to the process as a
// whole: the main window, run mode, languages, title and product texts, the first module's file
// name and the table of shared services.
//
// Its reference counting is switched off: its lifetime is the launcher's. All calls come on the
// process's main thread; no locks.

#include "VeltIntf.h"

#include <functional>
#include <string>
#include <vector>

namespace velt {

class TVeltApplication final : public IVeltApplicationNew, public IVeltApplicationShutdown {
 public:
  TVeltApplication() = default;
  // Unregisters the remaining clients (each receives SetApplication(nil)) and releases the
  // services.
  ~TVeltApplication();
  TVeltApplication(const TVeltApplication&) = delete;
  TVeltApplication& operator=(const TVeltApplication&) = delete;

  HRESULT QueryInterface(const IID& iid, void** object) override;
  com::ULONG AddRef() override { return static_cast<com::ULONG>(-1); }
  com::ULONG Release() override { return static_cast<com::ULONG>(-1); }

  HRESULT GetInstance(std::int32_t* instance) override;
  HRESULT GetClientCount(std::int32_t* count) override;
  HRESULT GetClient(std::int32_t index, IVeltModuleClient** client) override;
  HRESULT RegisterClient(IUnknown* client, std::int32_t* index) override;
  HRESULT UnregisterClient(IUnknown* client) override;
  HRESULT RegisterService(const std::string& name, IUnknown* service) override;
  HRESULT UnregisterService(IUnknown* service) override;
  HRESULT FindService(const std::string& name, IUnknown** service) override;
  HRESULT GetMainWindow(WindowHandle* window) override;
  HRESULT SetMainWindow(WindowHandle window) override;
  HRESULT GetRunMode(std::int32_t* mode) override;
  HRESULT SetRunMode(std::int32_t mode) override;
  HRESULT GetLanguage(std::string* sign) override;
  HRESULT GetOutLanguage(std::string* sign) override;
  HRESULT SetOutLanguage(const std::string& sign) override;
  HRESULT GetTitle(std::string* title) override;
  HRESULT SetTitle(const std::string& title) override;
  HRESULT GetModuleFileName(std::string* name) override;
  HRESULT SetModuleFileName(const std::string& name) override;
  HRESULT GetProductText(std::string* text) override;
  HRESULT SetProductText(const std::string& text) override;

  HRESULT ShutdownModules() override;

  // Not part of any interface: the launcher's main block sets the user-interface language.
  void SetLanguage(const std::string& sign);

  bool IsReady() const { return run_mode_ != -1; }

 private:
  template <class Call>
  void NotifyClients(Call call);
  void NotifyReady();

  std::vector<IUnknown*> clients_;  // identities, each holding one reference
  struct Service {
    std::string name;
    IUnknown* service;  // holds one reference
  };
  std::vector<Service> services_;
  WindowHandle main_window_ = 0;
  std::int32_t run_mode_ = -1;
  std::string title_;
  std::string product_text_;
  std::string module_file_name_;
  std::string language_;
  std::string out_language_;
};

// A failure answered by a module to the host or to the launcher is fatal to the process: the
// handler ends it with the run-time error code (229). The default handler unpublishes the host
// and ends the process at once with that exit code; a launcher installs one that also tells the
// user, tests one that records the call.
using FatalErrorHandler = std::function<void(int code)>;
void SetFatalErrorHandler(FatalErrorHandler handler);
[[noreturn]] void RaiseFatalRunError(int code);
// Checks a module's answer; a failure result is fatal.
void CheckModuleResult(HRESULT hr);

// The host of this launcher process (nil before publication and after unpublication).
TVeltApplication* VeltApplication();
// Creates the host and publishes it in the shared-memory block, made new and for this process
// alone: a block of the same name that an ended process of this user left is replaced, one of
// another user is left alone and the next name taken. False when the block cannot be made (the host still exists, but
// modules will not find it), with the reason in Error when given. The block goes when the process
// ends through exit as well.
bool PublishApplicationObject(std::string* Error = nullptr);
// Clears the pointer, removes the shared-memory block and frees the host.
void UnpublishApplicationObject();
// Removes the shared-memory block's file and nothing else: safe in a signal handler of a process
// that is about to end by that signal.
void RemovePublishedBlockOnSignal();

}  // namespace velt
