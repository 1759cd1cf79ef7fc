#pragma once
// The terrain window over the built terrain engine loaded from its folder, for the tests that go
// through the engine: its registry, working folder, Czech texts and the analysing test program
// set up and removed again, every message box recorded and answered with its first button, and a
// small document of 8 x 5 terrain points with two boreholes and two layers. The window is made
// by the test, or by the program's driver as the launcher has it made.

#include "../../support/CzechReportTexts.h"
#include "../../support/ScopedRegistryDir.h"

#include "Atlas_Support.h"
#include "EngineFolder.h"
#include "FileDialogs.h"
#include "KVMessage.h"
#include "KVModule.h"
#include "KVModuleInfo.h"
#include "KVSysUtils.h"
#include "QLZ_NastaveniKresby.h"
#include "QL_Units.h"
#include "Registry.h"
#include "RiruzZ_Main.h"
#include "Riruz_Base.h"
#include "Riruz_Connect.h"
#include "Riruz_Driver.h"
#include "Riruz_TextVystup.h"
#include "Riruz_Texts.h"
#include "Riruz_Vystupy.h"
#include "TerrainTestProgram.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QToolButton>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace rudoktest {

using namespace velt;
using namespace velt::riruz;
using namespace velt::test;

// The driver a launcher gets from the program's module.
class TLaunchedDriver final : public TRiruzDriver {};

struct EngineWindow {
  // Register, when given, adds entries to the program registry before the window reads it;
  // ThroughDriver has the driver's Initialize make the window; File, when given, stands on the
  // program's command line, as a job opened from the file manager.
  explicit EngineWindow(const std::function<void()>& Register = {}, bool ThroughDriver = false,
                        const std::string& File = {})
      : Registry(std::filesystem::path(Dir.path().toStdString()) / "registry") {
    setenv("TMPDIR", Dir.path().toLocal8Bit().constData(), 1);
    setenv("XDG_CONFIG_HOME", (Dir.path() + "/config").toLocal8Bit().constData(), 1);
    SetMessageBoxAnswerer([this](const TMessageRequest& R) {
      Messages.push_back(R.text);
      return DefaultMessageResult(R.buttons);
    });
    registry::Registry reg(registry::RootKey::LocalMachine);
    reg.OpenKey("\\SOFTWARE\\Velt", true);
    reg.WriteString("AtlasPath", EngineFolderCopy(std::filesystem::path(Dir.path().toStdString()) / "engine"));
    ModuleApplication().language = "cs";
    SetAtlasHaltHandler([this] { ++Halts; });
    AtlasSupportStart();
    CreateTempDir();
    QLUnitsInit();
    reporttest::InstallCzechTexts({{&RiruzVystupyTextBase, &RiruzVystupyCzechTexts()},
                                   {&RiruzBaseTextBase, &RiruzBaseCzechTexts()},
                                   {&RiruzTextVystupTextBase, &RiruzTextVystupCzechTexts()}});
    Program = std::make_unique<TTestProgramRegistration>(Run);
    if (Register) Register();
    NactiProgramy();
    SetModuleVersionInfo({"VELT", "Vuver", "VELT Vuver", "1.0.0.0"});
    if (File.empty())
      SetCommandLineArgs({"Rudok"});
    else
      SetCommandLineArgs({"Rudok", File});
    if (ThroughDriver) {
      // What the program's module declares before a launcher gets its driver.
      TNastaveniCommon::UseTerrainLayout(true);
      Driver = new TLaunchedDriver;
      Driver->AddRef();
      Started = Driver->Initialize() == com::S_OK;
      Form.reset(qobject_cast<TForm_Main*>(Driver->MainWindow()));
      if (!Form) return;
    } else {
      Form = std::make_unique<TForm_Main>();
    }
    Form->resize(1000, 760);
    Form->show();
    QApplication::processEvents();
  }
  ~EngineWindow() {
    if (Driver) {
      // The driver frees the window it made.
      (void)Form.release();
      Driver->Finish();
      Driver->Release();
      TNastaveniCommon::UseTerrainLayout(false);
    }
    Form.reset();
    SetCommandLineArgs({});
    UvolniProgramy();
    Program.reset();
    reporttest::RemoveCzechTexts();
    QLUnitsExit();
    RemoveTempDir();
    AtlasSupportEnd();
    SetAtlasHaltHandler({});
    ModuleApplication().language.clear();
    SetFileDialogAnswerer(nullptr);
    SetMessageBoxAnswerer(nullptr);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("TMPDIR");
  }
  TTRData& Data() { return *Form->Data; }

  // 8 x 5 points on the grid from (-7, -4) to (7, 4), two boreholes with the interface 3 m down.
  void FillDocument(double (*Ground)(double X, double Y)) {
    Data().PridejVrstvu();
    std::int32_t n = 0;
    for (int i = 0; i < 8; ++i)
      for (int j = 0; j < 5; ++j) {
        auto* b = new TTRBodTerenu(&Data());
        b->Cislo = ++n;
        const double x = -7 + 2 * i, y = -4 + 2 * j;
        b->Bod = {x, y, Ground(x, y)};
        Data().Body->Add(b);
      }
    for (auto [number, x, y] : {std::tuple{1, -3.0, -1.0}, std::tuple{2, 3.0, 1.0}}) {
      auto* v = new TTRVrt(&Data(), Data().PocetVrstev());
      v->Cislo = number;
      v->Nazev = "V" + std::to_string(number);
      v->Bod = {x, y, Ground(x, y)};
      v->Hloubka = 10;
      v->Mocnosti->SetValue(1, 3.0);
      Data().Vrty->Add(v);
    }
    Form->SynchronizujVrstvy();
    Form->ZmenaDat(true);
  }
  template <class Frame>
  Frame* ModeFrame(std::int32_t Mode) {
    Form->ModeButtons[Mode]->click();
    QApplication::processEvents();
    return qobject_cast<Frame*>(Form->CurrentFrame());
  }

  QTemporaryDir Dir;
  TScopedRegistryDir Registry;
  std::vector<std::string> Messages;
  int Halts = 0;
  TRun Run;
  std::unique_ptr<TTestProgramRegistration> Program;
  TLaunchedDriver* Driver = nullptr;
  bool Started = false;
  std::unique_ptr<TForm_Main> Form;
};

}  // namespace rudoktest
