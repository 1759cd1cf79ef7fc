// libFuzzer entry of the slope-stability job-file fuzzer: each input is a ".qst" job, opened
// through the window's file side, every mode drawn offscreen, computed, printed, saved and reopened
// (JobFileRun.h). A run that crashes, hangs, shows a failure of the program's own or saves what
// does not open again is a finding. The seeds are replayed by the program's tests.
#include "Falvin_Main.h"
#include "JobFileFuzz.h"
#include "KVApplication.h"
#include "Stab_Base.h"

namespace {

struct TFalvinJob {
  TFalvinJob() {
    velt::SetModuleVersionInfo({"VELT", "Roda", "VELT Roda", "1.0.0.0"});
    velt::SetCommandLineArgs({"Falvin", "/NS"});
    velt::PublishApplicationObject();
    velt::VeltApplication()->SetTitle("Roda");
    velt::ModuleLoaded(nullptr);
    velt::stab::RegisterStabClasses();
    Form = std::make_unique<velt::stab::TForm_Main>();
    Form->resize(1100, 700);
    Form->show();
    QApplication::processEvents();
  }
  std::unique_ptr<velt::stab::TForm_Main> Form;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv) {
  velt::fuzz::StartJobApplication(Argc, Argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  static TFalvinJob* job = new TFalvinJob;  // lives as long as the process
  velt::fuzz::RunJob(*job->Form, "qst", Data, Size);
  return 0;
}
