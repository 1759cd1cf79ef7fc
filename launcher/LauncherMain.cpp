// The main block shared by all launchers. A launcher holds nothing but the host application
// object and this block: it sets the user-interface language, starts COM, creates its program
// module's driver by class id and runs it. Each launcher is built with its own driver class id
// (VELT_DRIVER_CLSID) and error-box caption (VELT_ERROR_CAPTION); the command line is left to
// the program module.

#include "ComCreate.h"
#include "KVApplication.h"
#include "KVGuardedApp.h"
#include "KVMessage.h"
#include "RCMsgBox.h"
#include "VeltIntf.h"

#include <csignal>
#include <cstdio>
#include <string>

namespace {

// The platform's fatal run-time error report: the code and the address it was raised at.
void ReportRunError(int code) {
  char text[128];
  std::snprintf(text, sizeof text, "Runtime error %d at %p", code, __builtin_return_address(0));
  velt::SystemMessageBox("Error", text, 0x10);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace velt;
  // Launcher initialisation. A write past the file-size limit then fails with an error that the
  // save reports, instead of ending the program on the spot.
  std::signal(SIGXFSZ, SIG_IGN);
  if (std::string error; !PublishApplicationObject(&error)) {
    SystemMessageBox(VELT_ERROR_CAPTION, error, 0x10);
    UnpublishApplicationObject();
    return 1;
  }
  SetFatalErrorHandler(ReportRunError);
  {
    // The process's application of the forms library, on the main thread; it outlives the
    // program module, which is unloaded when COM ends.
    TGuardedApplication application(argc, argv);
    InstallAppMessageBox();

    VeltApplication()->SetLanguage("cs");
    com::CoInitialize();
    {
      com::ComPtr<IVeltProgramDriver> driver;
      com::CoCreateInstance(com::MakeGuid(VELT_DRIVER_CLSID), nullptr, IVeltProgramDriver::iid(),
                            driver.PutVoid());
      if (driver) {
        CheckModuleResult(driver->Initialize());
        CheckModuleResult(driver->Run());
        CheckModuleResult(driver->Finish());
      } else {
        SystemMessageBox(VELT_ERROR_CAPTION, "Error in instalation - please reinstall !", 0x10);
      }
    }
    com::CoUninitialize();
  }
  // Launcher finalisation.
  UnpublishApplicationObject();
  return 0;
}
