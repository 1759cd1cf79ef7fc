#include "Riruz_ConnectUi.h"

#include "Com.h"
#include "ComCreate.h"
#include "ComPtr.h"
#include "KVConnect.h"
#include "KVMessage.h"
#include "KVSysUtils.h"
#include "QL_ProfilConnect.h"
#include "RCHooks.h"
#include "Riruz_Base.h"
#include "Riruz_Connect.h"
#include "Riruz_MainWindow.h"
#include "RtlStreams.h"
#include "StreamAdapter.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using velt::com::ComPtr;
using velt::com::OleCheck;

bool FileExists(const std::string& Name) {
  std::error_code ec;
  return !Name.empty() && fs::is_regular_file(Name, ec);
}

void DeleteIfExists(const std::string& Name) {
  std::error_code ec;
  if (!Name.empty()) fs::remove(Name, ec);
}

// The hourglass from the start of the run until it is ended (once), at the latest when the run
// leaves.
class TBusy {
 public:
  TBusy() { BeginBusyCursor(); }
  ~TBusy() { End(); }
  TBusy(const TBusy&) = delete;
  TBusy& operator=(const TBusy&) = delete;
  void End() {
    if (on_) EndBusyCursor();
    on_ = false;
  }

 private:
  bool on_ = true;
};

// Ends the dialog run whatever happened after the driver was made: its window is freed, the
// driver let go and the libraries nobody uses any more unloaded.
class TDialogEnd {
 public:
  explicit TDialogEnd(ComPtr<velt::IVeltDialogDriver>& Driver) : driver_(Driver) {}
  ~TDialogEnd() {
    if (driver_) driver_->FinishDialog();
    driver_.Reset();
    velt::com::CoFreeUnusedLibraries();
  }
  TDialogEnd(const TDialogEnd&) = delete;
  TDialogEnd& operator=(const TDialogEnd&) = delete;

 private:
  ComPtr<velt::IVeltDialogDriver>& driver_;
};

// The run's two temporary copies; the ones the link did not take are removed when the run ends.
struct TTemporaryCopies {
  std::string Data, Output;
  ~TTemporaryCopies() {
    DeleteIfExists(Data);
    DeleteIfExists(Output);
  }
};

// A copy of Source (when it is set and can be copied) under the fresh temporary name.
std::string TemporaryCopy(const char* Prefix, const std::string& Source) {
  std::string name = velt::GetTempFileNameEx(Prefix);
  if (name.empty()) throw EFCreateError("Nelze vytvořit dočasný soubor");
  DeleteIfExists(name);
  std::error_code ec;
  if (!Source.empty()) fs::copy_file(Source, name, fs::copy_options::overwrite_existing, ec);
  return name;
}

// A returned file replaces the link's file; when it did not come back the link keeps its old
// file and name, so that nothing it held is lost.
void TakeReturned(std::string& Kept, std::string& Returned, const char* Missing) {
  if (!FileExists(Returned)) {
    velt::AppMessage(Missing, velt::mkError, velt::mbOK);
    return;
  }
  if (FileExists(Kept)) DeleteIfExists(Kept);
  Kept = Returned;
  Returned.clear();
}

template <class Stavba>
void Spust(Stavba& S) {
  TBusy busy;
  try {
    if (!S.Info) RaiseInternalError("Riruz_Connect", 1, "stavba bez propojení");
    TTRStavbaInfo& info = *S.Info;
    const TVeltProgram* program = info.Program ? info.Program : NenainstalovanyProgram();
    ComPtr<velt::IVeltDialogDriver> driver;
    program->CreateConnection(driver);
    TDialogEnd end(driver);
    OleCheck(driver->InitializeDialog());
    if (MainForm) {
      const ITRMainWindow::TGeometry g = MainForm->Geometry();
      OleCheck(driver->SetLeft(g.Left + (g.Width - g.ClientWidth) / 2));
      OleCheck(driver->SetTop(g.Top + (g.Height - g.ClientHeight) / 2));
      OleCheck(driver->SetWidth(g.ClientWidth));
      OleCheck(driver->SetHeight(g.ClientHeight));
    }
    TTemporaryCopies copies;
    copies.Data = TemporaryCopy("~TD", info.SouborDat);
    copies.Output = TemporaryCopy("~TV", info.SouborVystupu);

    OleCheck(driver->SetString(0, copies.Data));
    std::int16_t opened = 0;
    OleCheck(driver->GetFlag(1, &opened));
    OleCheck(driver->SetString(1, copies.Output));
    OleCheck(driver->SetString(2, S.Nazev));
    if (info.Stav == 0 || info.Stav == 2 || !opened) {
      std::unique_ptr<TQLProfilConnect> profile = S.CreateProfilConnect();
      TMemoryStream memory;
      WriteObject(memory, profile.get(), 0);
      profile.reset();
      memory.SetPosition(0);
      velt::TStreamAdapter stream(memory);
      OleCheck(driver->LoadFromStream(&stream));
    }

    busy.End();
    std::int16_t confirmed = 0;
    OleCheck(driver->ExecuteDialog(nullptr, &confirmed));
    if (!confirmed) return;  // the copies go with TTemporaryCopies
    TakeReturned(info.SouborDat, copies.Data, "Soubor dat neexistuje!");
    TakeReturned(info.SouborVystupu, copies.Output, "Soubor výstupů neexistuje!");
    if (S.Data) S.Data->SetModified(true);
    std::int16_t computed = 0;
    OleCheck(driver->GetFlag(0, &computed));
    info.Stav = computed ? 1 : 2;
  } catch (const std::exception& e) {
    busy.End();
    char text[1024];
    std::snprintf(text, sizeof text, "Nepovedlo se spustit program! (%s).", e.what());
    velt::AppMessage(text, velt::mkError, velt::mbOK);
  }
}

}  // namespace

void SpustBodovouStavbu(TTRRariruStavba& Stavba) { Spust(Stavba); }

void SpustLiniovouStavbu(TTRLiniovaStavba& Stavba) { Spust(Stavba); }
