// A program module for the launcher tests. It stands in for the beam program's module (it
// registers its driver under that launcher's class id, in the tests' own registry store) and
// writes what happens to it, one line each, to the file named by VELT_TEST_TRACE.
//   VELT_TEST_MIN_WIDTH   the driver's minimum screen width
//   VELT_TEST_FAIL        "Run": the driver's Run answers a failure; "Init": unit B's INIT raises

#include "KVMessage.h"
#include "ProgramModule.h"
#include "RCStartupWindow.h"
#include "VeltIntf.h"

#include <QMainWindow>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <sys/stat.h>

namespace {

void Trace(const std::string& line) {
  const char* file = std::getenv("VELT_TEST_TRACE");
  if (!file) return;
  if (FILE* f = std::fopen(file, "a")) {
    std::fprintf(f, "%s\n", line.c_str());
    std::fclose(f);
  }
}

bool Failing(const char* what) {
  const char* fail = std::getenv("VELT_TEST_FAIL");
  return fail && std::strcmp(fail, what) == 0;
}

bool SharedBlockExists() {
  struct stat s {};
  return ::stat(("/dev/shm/" + velt::GetSharedMappingName()).c_str(), &s) == 0;
}

void InitA() { Trace("init A lang=" + velt::ModuleApplication().language); }
void InitB() {
  Trace("init B");
  if (Failing("Init")) throw std::runtime_error("B cannot start");
}
void ExitB() { Trace("exit B"); }
void ExitC() { Trace("exit C"); }
void InitC() { Trace("init C"); }

class TVeltTest4 final : public velt::TPlainProgramDriver {
 public:
  velt::HRESULT Run() override {
    Trace("run");
    if (Failing("Run")) return velt::com::E_FAIL;
    return TPlainProgramDriver::Run();
  }

 protected:
  int MinColors() override {
    Trace("check");
    return TPlainProgramDriver::MinColors();
  }
  int MinScreenWidth() override {
    const char* w = std::getenv("VELT_TEST_MIN_WIDTH");
    return w ? std::atoi(w) : TPlainProgramDriver::MinScreenWidth();
  }
  void BeforeCreateMainForm() override {
    velt::IVeltApplicationNew* host = velt::GetHostApplication();
    Trace(std::string("before-main splash=") + (velt::IsStartupScreenShown() ? "1" : "0") +
          " host=" + (host ? "1" : "0") + " shm=" + (SharedBlockExists() ? "1" : "0") +
          " title=" + velt::GetAppTitle());
    if (host) host->Release();
  }
  void CreateMainForm() override {
    TPlainProgramDriver::CreateMainForm();
    Trace("main " + MainWindow()->windowTitle().toStdString());
    // The user closes the window as soon as the program runs.
    QTimer::singleShot(50, MainWindow(), &QWidget::close);
  }
  void DestroyMainForm() override {
    Trace("destroy");
    TPlainProgramDriver::DestroyMainForm();
  }
};

void DeclareModule() {
  Trace("load");
  velt::SetModuleVersionInfo({"VELT", "Zkouška", "VELT Zkouška", "2.5.0.1"});
  velt::RegisterUnitProcs(InitA, nullptr, "A");
  velt::RegisterUnitProcs(InitB, ExitB, "B");
  velt::RegisterUnitProcs(nullptr, ExitC, "C");
  velt::RegisterUnitProcs(InitC, nullptr, "C2");
  velt::AddModuleUnloadHook([] { Trace("unload"); });
  new velt::TVeltDriverFactory(velt::DriverCreator<TVeltTest4>(), "TVeltTest4",
                               velt::com::MakeGuid("{C3BB05EA-9C10-11D3-8EBD-F743DE2DC80E}"));
}

}  // namespace

VELT_PROGRAM_MODULE(DeclareModule)
