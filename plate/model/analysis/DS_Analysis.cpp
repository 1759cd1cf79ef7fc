// The analysis run: mesh, checks, exchange file, solver, results, combinations, envelopes and the
// design, with every failure in the analysis message list.
#include "DS_Analysis.h"

#include "DS_Data.h"
#include "DS_Dimenzace.h"
#include "DS_Exchange.h"
#include "DS_Kombinace.h"
#include "DS_Obalka.h"
#include "DS_OtherUtils.h"
#include "KVMessage.h"
#include "KVSysUtils.h"
#include "MaskedFloatingPoint.h"
#include "Utf16.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace velt::plate {
namespace {

// Deletes the file when the run ends, however it ends.
class TTemporaryFile {
 public:
  // The constructor only stores the name. The destructor removes whatever stands under it, so the
  // solver may rewrite the file in between.
  explicit TTemporaryFile(std::string Name) : FName(std::move(Name)) {}
  ~TTemporaryFile() {
    std::error_code ignored;
    // The error_code overload puts a failed deletion into ignored instead of throwing, because
    // this destructor can run while an exception is already unwinding the run.
    std::filesystem::remove(FName, ignored);
  }
  TTemporaryFile(const TTemporaryFile&) = delete;
  TTemporaryFile& operator=(const TTemporaryFile&) = delete;
  const std::string& Name() const { return FName; }

 private:
  std::string FName;
};

// The readable dump of the input part: in the user's temporary folder (the program's own folder
// need not be writable), named after the program with the extension ".IN".
std::string DumpFileName() {
  std::error_code error;
  // A link that cannot be read falls back to "plate", so the dump is then called plate.IN. An
  // extension of the program's own name is replaced: app.bin gives app.IN.
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || exe.empty()) exe = "plate";
  return (std::filesystem::path(GetTempDir()) / exe.filename().replace_extension(".IN")).string();
}

}  // namespace

// Code 0 must not arrive here, since it would get the default text. Codes without their own text
// keep their number: -7 gives "Chyba výpočtu číslo -7!".
std::string SolverResultMessage(std::int32_t Code) {
  switch (Code) {
    case -1: return "Chyba nemůže nastat";
    case -2: return "Chyba při čtení dat";
    case -3: return "Chybné fyzikální vlastnosti materiálu";
    case -4: return "Chyba při výpočtu pravých stran";
    case -5: return "Chyba při výpočtu matice tuhosti nosníku";
    case -6:
      return "Singulární matice soustavy - zkuste změnit síť konečných prvků na čistě trojúhelníkovou (Obecná "
             "data)";
    default: return "Chyba výpočtu číslo " + std::to_string(Code) + "!";
  }
}

bool TDSData::RunAnalysis(const TAnalysisProgressMaker& ShowProgress) {
  // Below state 2 there is no mesh to compute on. The user must agree to generate one, and a
  // refusal or a failed generation ends the run before old results are touched.
  if (State < 2) {
    if (AppMessageDlg("Není vygenerována síť! \r Vygenerovat síť a pak spustit výpočet?", mkConfirmation, mbYesNo, 0,
                      -1) != mrYes)
      return false;
    // The meshing window belongs to this block, so it is closed before the window of the
    // computation opens.
    std::unique_ptr<IAnalysisProgress> meshing =
        ShowProgress ? ShowProgress("Generování sítě konečných prvků") : nullptr;
    if (!GenerateMesh(meshing ? meshing->MeshProgress() : nullptr)) return false;
  }
  // Old results go before the input is checked, so a refused run also leaves the model without
  // them.
  ClearResults();
  Update(0);
  if (!CheckAnalysisInput()) return false;

  std::unique_ptr<IAnalysisProgress> window = ShowProgress ? ShowProgress("Výpočet") : nullptr;
  if (window) window->SetDecodeMeshMessages(false);
  // progress is borrowed from window, so window must outlive the lending to the solver and the
  // design callbacks below. That is why it is reset only after the inner block.
  platesolver::IVavovVypProgress* progress = window ? window->SolverProgress() : nullptr;
  std::string failure;
  {
    // Declared before lent, so it is destroyed after it: the solver first gives back the progress
    // interface, then the exchange file is deleted.
    const TTemporaryFile file(GetTempFileNameEx("~FD"));
    if (window) window->ShowText("Vytvářím data pro výpočtový modul...");
    {
      // This block closes the dump before the solver starts. A dump that cannot be opened is given
      // up and the run goes on without it.
      std::unique_ptr<std::ofstream> dump;
      if (HasSwitch("DUMP_VYPOCTU")) {
        const std::string name = DumpFileName();
        dump = std::make_unique<std::ofstream>(name, std::ios::trunc);
        if (!*dump) dump.reset();
        else AppMessageDlg("Vstupy: " + name, mkInformation, mbOK, 0, -1);
      }
      WriteExchangeFile(*this, file.Name(), progress, dump.get());
    }
    const TLentProgress<platesolver::IVeltVavov, platesolver::IVavovVypProgress> lent(Solver.Get(), progress);
    try {
      if (window) {
        window->ShowText("Spouštím výpočet...");
        window->SetDecodeSolverMessages(true);
      }
      std::int32_t code = 0;
      {
        // The block ends the life of masked right after the solver call, before any result is
        // read.
        TMaskedFloatingPoint masked;
        const std::u16string wide = Utf8ToUtf16(file.Name());
        // Decoding of solver messages must be off again on both ways out. The rethrown exception
        // reaches the outer handler, which turns it into the failure text.
        try {
          code = Solver->VypocetFile(wide.c_str());
        } catch (...) {
          if (window) window->SetDecodeSolverMessages(false);
          throw;
        }
      }
      if (window) window->SetDecodeSolverMessages(false);
      if (code == 0) {
        if (window) window->ShowText("Zpracovávám výsledky...");
        ReadExchangeFile(*this, file.Name());
        if (window) window->ShowText("Dopočítávám kombinace...");
        SpoctiKombinace(*this);
        if (window) window->ShowText("Dopočítávám obálky kombinací...");
        SpoctiObalky(*this);
        // An empty text stands both for good input and for a design that is switched off, hence
        // the second test of DesignEnabled below.
        const std::string designInput = DesignEnabled ? CheckDesignInput() : std::string();
        // A design skipped for its input is no failure of the analysis; the reason stays as a
        // warning beside the results.
        if (!designInput.empty()) AnalysisErrors->Add(1, Utf8ToUtf16(designInput), nullptr);
        if (DesignEnabled && designInput.empty()) {
          TDesignProgress design;
          if (window) {
            // The callbacks keep plain pointers, which is enough because ComputeAll is called
            // while window still exists.
            IAnalysisProgress* w = window.get();
            design.Text = [w](const std::string& Text) { w->ShowText(Text); };
            design.Maximum = [progress](std::int32_t V) { progress->ClearProgress(V); };
            design.Position = [progress](std::int32_t V) { progress->ProgressTo(V); };
          }
          DesignResults->ComputeAll(window ? &design : nullptr);
        }
      } else {
        failure = SolverResultMessage(code);
      }
    } catch (const std::exception& e) {
      failure = std::string("Interní chyba výpočtu!\r") + e.what();
    }
  }
  // The window is closed before ShowFirstError can show a message.
  window.reset();
  if (!failure.empty()) {
    // Results read before a later step failed are not kept.
    ClearResults();
    AnalysisErrors->Add(3, Utf8ToUtf16(failure), nullptr);
  }
  return !ShowFirstError(AnalysisErrors.Get());
}

}  // namespace velt::plate
