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

#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

// The end signals of a session (a logout, a closed terminal, a plain kill) end the program in
// order: the handler only writes into a pipe, the event loop reads it and quits, and the driver
// then frees its documents, which remove their working folders. Until the event loop can be told,
// the signal ends the process at once, after removing the host's block, which would otherwise be
// left behind.
int g_end_pipe[2] = {-1, -1};
volatile std::sig_atomic_t g_end_write = -1;

extern "C" void OnEndSignal(int signal) {
  if (g_end_write >= 0) {
    const char c = 1;
    [[maybe_unused]] const ssize_t n = write(g_end_write, &c, 1);
    return;
  }
  velt::RemovePublishedBlockOnSignal();
  std::signal(signal, SIG_DFL);
  raise(signal);
}

void HandleEndSignals() {
  struct sigaction action {};
  action.sa_handler = OnEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

void QuitOnEndSignals(QApplication& Application) {
  if (pipe2(g_end_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  g_end_write = g_end_pipe[1];
  auto* notifier = new QSocketNotifier(g_end_pipe[0], QSocketNotifier::Read, &Application);
  QObject::connect(notifier, &QSocketNotifier::activated, &Application, [] {
    char c = 0;
    while (read(g_end_pipe[0], &c, 1) > 0) {
    }
    // Every running event loop ends, the main window's and any modal one.
    QCoreApplication::exit(0);
  });
}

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
  // The finite-element solver's factorisation threads wait asleep: on a machine that does other
  // work, threads that spin while they wait take the cores from the work. The threads' runtime
  // reads this once, when a module first loads it, so it is set before any module is loaded; a
  // policy the user set is kept.
  setenv("OMP_WAIT_POLICY", "PASSIVE", 0);
  HandleEndSignals();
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
    QuitOnEndSignals(application);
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
