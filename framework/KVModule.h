#pragma once
// The module object of a program module (one per module: the framework is linked into each) and
// the module-side operations that use the launcher's host application object. The module object
// is created when the library has loaded (ModuleLoaded), registers with the host found in the
// shared-memory block, receives the host's notifications and runs the module's EXIT procedures
// when the host shuts the modules down; it is freed when the library unloads (ModuleUnloading).
// Main thread only.

#include "KVInitExit.h"
#include "VeltIntf.h"

#include <functional>
#include <string>
#include <vector>

namespace velt {

class TVeltModule final : public IVeltModuleClient, public IVeltModuleExit {
 public:
  TVeltModule() = default;
  TVeltModule(const TVeltModule&) = delete;
  TVeltModule& operator=(const TVeltModule&) = delete;
  ~TVeltModule();

  // Not reference-counted: freed explicitly by the module.
  HRESULT QueryInterface(const IID& iid, void** object) override;
  com::ULONG AddRef() override { return static_cast<com::ULONG>(-1); }
  com::ULONG Release() override { return static_cast<com::ULONG>(-1); }

  HRESULT GetInstance(std::int32_t* instance) override;
  HRESULT GetApplication(IVeltApplicationNew** host) override;
  HRESULT SetApplication(IVeltApplicationNew* host) override;
  HRESULT SetLanguage(const std::string& sign) override;
  HRESULT SetOutLanguage(const std::string& sign) override;
  HRESULT GetLanguageCount(std::int32_t* count) override;
  HRESULT GetLanguageSign(std::int32_t index, std::string* sign) override;
  HRESULT GetOutLanguageCount(std::int32_t* count) override;
  HRESULT GetOutLanguageSign(std::int32_t index, std::string* sign) override;
  HRESULT AllowedUpdate() override;
  HRESULT MainWindowChanged() override;
  HRESULT BeforeInitProcs() override;
  HRESULT AfterInitProcs() override;
  HRESULT NoOperation() override;

  HRESULT ExitModule() override;

  IVeltApplicationNew* Host() const { return host_; }

 private:
  IVeltApplicationNew* host_ = nullptr;  // counted
};

// What the module's "application" holds: the window standing for the module towards the host,
// the owner window its forms take (the host's main window), its title and its languages.
struct TModuleApplication {
  WindowHandle owner_window = 0;
  std::string title;
  std::string language;      // user-interface language applied last
  std::string out_language;  // report language applied last
};
TModuleApplication& ModuleApplication();
// The module's application window, made on first use by the provider the forms layer installs
// (a hidden window); without one, a token unique to the module.
WindowHandle ModuleApplicationWindow();
void SetApplicationWindowProvider(std::function<WindowHandle()> provider);
// Called when the host's main window changes (forms re-parent their dialogs).
void SetOwnerWindowChangedHook(std::function<void(WindowHandle)> hook);

// Work to do when the module unloads (forms made by the module), run last registered first. The
// hooks do not run when the module ends in use (ModuleUnloading).
void AddModuleUnloadHook(std::function<void()> hook);

// The module object, nil before ModuleLoaded and after ModuleUnloading.
TVeltModule* VeltModule();

// The library's start and end: register the units through register_units, create the module
// object (joining the host when there is one) and open the load gate; at the end run the EXIT
// procedures if the host did not, leave the host and free the module object. Errors are shown in
// the message box; nothing escapes.
//
// in_use: the library goes while objects of the module are still alive, which happens only when
// the process ends from inside them (exit() called within one of its event loops, as the
// platform does when the display connection breaks under a message box). The forms library's
// statics are gone by then and the module's windows may be under a running modal loop (a box on
// the stack is a child of the application window), so the unload hooks, which free forms, are
// left out: the process's end takes their memory.
void ModuleLoaded(void (*register_units)());
void ModuleUnloading(bool in_use = false);

// The host of this process from the shared-memory block (a counted reference), or nil.
IVeltApplicationNew* GetHostApplication();

void ConnectToApplication(std::int32_t run_mode);
void DisconnectFromApplication();
std::string GetProductTitleText();
std::string GetProductNameText();
std::string GetAppTitle();

// The process's shared instance of an outside component: true when this call created and
// registered it (the caller releases it with ReleaseHostSharedObject), false when it existed
// already or could not be made (then a message was shown and object is nil).
bool GetHostSharedObject(const com::CLSID& clsid, const IID& iid, const std::string& display_name,
                         void** object);
void ReleaseHostSharedObject(IUnknown* object);

// The report languages this module offers; empty until the report texts are built.
const std::vector<std::string>& AvailableOutLanguages();
// The process's command line (from the system, or as a test set it).
std::vector<std::string> CommandLineArgs();
void SetCommandLineArgs(std::vector<std::string> args);

}  // namespace velt
