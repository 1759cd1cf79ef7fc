#pragma once
// The program driver: the COM object through which a program module is run, by its launcher
// (Initialize, Run, Finish) or, in dialog mode, by another program (InitializeDialog, the
// caption and geometry operations, ExecuteDialog, FinishDialog). It owns the program's main
// window for the time of the run. A driver object serves one run; it is created by the module's
// class factory (TVeltDriverFactory) and lives on the main thread.

#include "VeltIntf.h"

#include <QPointer>
#include <QWidget>
#include <atomic>
#include <functional>
#include <string>

namespace velt {

// True once InitializeDialog has begun, false once Initialize has begun; the main windows read
// it to choose their dialog-mode appearance.
bool DialogMode();

// Modal results of a window shown modally (the values the message box answers too).
inline constexpr int kModalResultNone = 0;
inline constexpr int kModalResultOK = 1;
inline constexpr int kModalResultCancel = 2;

// Ends the modal showing of Form with Result (the form is asked to close and is hidden when it
// agrees; the caller frees it).
void SetModalResult(QWidget* Form, int Result);
// The modal result Form holds at present: kModalResultNone until SetModalResult gives one.
int GetModalResult(const QWidget* Form);
// Shows Form application-modal and waits until it is closed; answers the modal result set by
// SetModalResult, kModalResultNone when it was closed otherwise.
int ShowModal(QWidget* Form);
// Runs the event loop while Form is shown: until the program hides it (closes it) or it is
// destroyed. Returns at once when it is not visible.
void WaitWhileShown(QWidget* Form);

class TBaseDriver : public IVeltProgramDriver, public IVeltDialogDriver {
 public:
  TBaseDriver();
  TBaseDriver(const TBaseDriver&) = delete;
  TBaseDriver& operator=(const TBaseDriver&) = delete;

  // IUnknown: the base answers IUnknown and IVeltProgramDriver; TAppDlgDriver adds the dialog
  // interfaces.
  HRESULT QueryInterface(const IID& iid, void** object) override;
  com::ULONG AddRef() override;
  com::ULONG Release() override;

  HRESULT Initialize() override;
  HRESULT Run() override;
  HRESULT Finish() override;

  HRESULT InitializeDialog() override;
  // A program with a document of its own overrides these two; the base does nothing.
  HRESULT ShowDialog() override { return com::S_OK; }
  HRESULT LoadDocument(com::IStream*) override { return com::S_OK; }
  HRESULT FinishDialog() override;
  HRESULT GetCaption(std::string* caption) override;
  HRESULT SetCaption(const std::string& caption) override;
  HRESULT GetLeft(std::int32_t* value) override;
  HRESULT SetLeft(std::int32_t value) override;
  HRESULT GetTop(std::int32_t* value) override;
  HRESULT SetTop(std::int32_t value) override;
  HRESULT GetWidth(std::int32_t* value) override;
  HRESULT SetWidth(std::int32_t value) override;
  HRESULT GetHeight(std::int32_t* value) override;
  HRESULT SetHeight(std::int32_t value) override;
  HRESULT ExecuteDialog(com::IStream* document, std::int16_t* confirmed) override;
  HRESULT LoadFromStream(com::IStream* stream) override;
  HRESULT GetDialogResult(std::int32_t* result) override;
  HRESULT DialogReserved3() override { return com::S_OK; }
  HRESULT SetString(std::int32_t kind, const std::string& text) override;
  HRESULT GetFlag(std::int32_t kind, std::int16_t* flag) override;
  HRESULT DialogReserved4() override { return com::S_OK; }

  bool Initialised() const { return initialised_; }
  QWidget* MainWindow() const { return main_window_; }

 protected:
  virtual ~TBaseDriver();

  // What the program's class overrides.
  virtual int MinColors() { return 16; }
  virtual int MinScreenWidth() { return 800; }
  virtual int MinScreenHeight() { return 600; }
  virtual int MinTempFreeMB() { return 0; }
  virtual void BeforeCreateMainForm() {}
  virtual bool UseStartupScreen() { return true; }
  // Creates the program's main window and stores it with SetMainWindow.
  virtual void CreateMainForm() = 0;
  // Clears the main-window field and frees the window; must accept a missing window.
  virtual void DestroyMainForm() = 0;

  void SetMainWindow(QWidget* window) { main_window_ = window; }
  bool DialogInterfacesExposed() const { return dialog_interfaces_; }
  void ExposeDialogInterfaces(bool on) { dialog_interfaces_ = on; }

 private:
  std::atomic<com::ULONG> refs_{0};
  bool initialised_ = false;
  bool dialog_interfaces_ = false;
  QPointer<QWidget> main_window_;
};

// The driver of programs that another program can run as a dialog.
class TAppDlgDriver : public TBaseDriver {
 public:
  TAppDlgDriver() { ExposeDialogInterfaces(true); }
};

// The driver of programs without dialog mode.
class TAppDriver : public TBaseDriver {};

// A program whose main window is one plain window titled with the program's title; the drivers
// of the programs derive from it until they bring their own main windows.
class TPlainProgramDriver : public TAppDlgDriver {
 protected:
  void CreateMainForm() override;
  void DestroyMainForm() override;
};

// The number of driver objects and class-factory locks alive in this module (DllCanUnloadNow).
std::int32_t ModuleObjectCount();

// The class factory of a program's driver class. Made once per module while the module loads
// (in the module's declaration, see ProgramModule.h); it registers the class with the module's
// COM server under the driver class's name, with the description "<name> object", multiple
// instances and the apartment threading model. The module's server owns it.
class TVeltDriverFactory final : public com::IClassFactory {
 public:
  using Creator = std::function<TBaseDriver*()>;
  TVeltDriverFactory(Creator creator, std::string class_name, const com::CLSID& clsid);

  HRESULT QueryInterface(const IID& iid, void** object) override;
  com::ULONG AddRef() override;
  com::ULONG Release() override;
  HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) override;
  HRESULT LockServer(bool lock) override;

  const std::string& ClassName() const { return class_name_; }
  std::string Description() const { return class_name_ + " object"; }
  const com::CLSID& ClassId() const { return clsid_; }

 private:
  ~TVeltDriverFactory() = default;
  std::atomic<com::ULONG> refs_{1};  // the server's reference
  Creator creator_;
  std::string class_name_;
  com::CLSID clsid_;
};

template <class Driver>
TVeltDriverFactory::Creator DriverCreator() {
  return [] { return new Driver; };
}

// The module's COM server: its class factories and the exports of its library.
HRESULT ModuleGetClassObject(const com::CLSID* clsid, const IID* iid, void** object);
HRESULT ModuleCanUnloadNow();
HRESULT ModuleRegisterServer();
HRESULT ModuleUnregisterServer();
// Frees the module's class factories (when the library unloads).
void ReleaseModuleClassFactories();

// Makes the framework's forms serve this module: the message box, the screen for the display
// check, the hidden application window. Called by the driver before it shows anything.
void InstallFrameworkForms();

}  // namespace velt
