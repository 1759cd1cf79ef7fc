// libFuzzer entry of the earth-pressure job-file fuzzer: each input is a ".qtl" job, opened through
// the window's file side, every mode drawn offscreen, computed, printed, saved and reopened
// (JobFileRun.h). A run that crashes, hangs, shows a failure of the program's own or saves what
// does not open again is a finding. The seeds are replayed by the program's tests.
#include "IlvarTestSupport.h"
#include "JobFileFuzz.h"
#include "ZirerZ_Main.h"

namespace {

struct TIlvarJob {
  TIlvarJob() {
    velt::SetModuleVersionInfo({"VELT", "Zirer", "VELT Zirer", "1.0.0.0"});
    velt::SetCommandLineArgs({"Ilvar"});
    Form = std::make_unique<velt::zirer::TForm_Main>();
    Form->resize(1100, 700);
    Form->show();
    QApplication::processEvents();
  }
  ilvartest::CzechTexts Texts;
  std::unique_ptr<velt::zirer::TForm_Main> Form;
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* Argc, char*** Argv) {
  velt::fuzz::StartJobApplication(Argc, Argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  static TIlvarJob* job = new TIlvarJob;  // lives as long as the process
  velt::fuzz::RunJob(*job->Form, "qtl", Data, Size);
  return 0;
}
