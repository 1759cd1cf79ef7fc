#include "QL_Stab_Common.h"

#include "ComCreate.h"
#include "ComUtils.h"
#include "FClasses.h"
#include "KVConnect.h"
#include "KVMessage.h"
#include "RtlStreams.h"
#include "Stab_Base.h"
#include "StreamAdapter.h"
#include "TL_Base.h"

#include <QWidget>

#include <exception>
#include <string>
#include <vector>

namespace velt::stab {

namespace {

void ShowError(const std::string& Text) { AppMessageDlg(Text, mkError, mbOK, 0, -1); }

// The slope-stability program's driver, nil when none is installed. Only the registry's own
// entries of the program's two ids are created, by class id through COM.
com::ComPtr<IVeltDialogDriver> FindDriver(int Kind) {
  com::ComPtr<IVeltDialogDriver> driver;
  if (Kind != 1) return driver;
  TVeltProgramList programs = GetRegisteredPrograms(0, {0}, {});
  RemoveNotInstalled(programs);
  const com::CLSID driver_id = com::MakeGuid(kStabDriverClsid);
  const com::CLSID pair_id = com::MakeGuid(kStabPairId);
  for (const std::unique_ptr<TVeltProgram>& program : programs) {
    if (program->ClassID != driver_id && program->ClassID != pair_id) continue;
    program->CreateConnection(driver);
    break;
  }
  return driver;
}

// Ends the dialog whatever happened after it began: the window is freed, the driver let go and
// the libraries nobody uses any more unloaded.
class TDialogEnd {
 public:
  explicit TDialogEnd(com::ComPtr<IVeltDialogDriver>& Driver) : driver_(Driver) {}
  ~TDialogEnd() {
    if (driver_) driver_->FinishDialog();
    driver_.Reset();
    com::CoFreeUnusedLibraries();
  }
  TDialogEnd(const TDialogEnd&) = delete;
  TDialogEnd& operator=(const TDialogEnd&) = delete;

 private:
  com::ComPtr<IVeltDialogDriver>& driver_;
};

}  // namespace

void RunSlopeStability(TTLBase& Document, QWidget* MainForm, const TStabTaskBuilder& Builder, int Kind) {
  std::string text;
  Document.CheckData(text);
  if (!text.empty()) {
    ShowError(text);
    return;
  }
  try {
    com::ComPtr<IVeltDialogDriver> driver = FindDriver(Kind);
    if (!driver) {
      ShowError("Není nainstalován program Daridovuv svahu!");
      return;
    }
    if (!Builder) RaiseInternalError("QL_Stab_Common", 1);
    if (!Document.GetAktFaze()) RaiseInternalError("QL_Stab_Common", 3);
    TTLFaze& stage = *Document.GetAktFaze();
    std::unique_ptr<TVeltObject> roda;
    if (const TVeltObject* kept = stage.GetStabTask(0)) roda = kept->Clone(0);
    std::string msg;
    Builder(Document, roda, msg);
    if (!msg.empty()) {
      ShowError(msg);
      return;
    }
    // Only a slope-stability document can be handed over.
    auto* task = dynamic_cast<TStabBase*>(roda.get());
    if (!task) RaiseInternalError("QL_Stab_Common", 2);
    // What the task could not take of the input (an anchor whose axis misses the terrain, say)
    // is told before the program opens with it.
    const std::vector<std::string> notices = task->TakeNotices();
    if (!notices.empty()) {
      std::string said;
      for (const std::string& n : notices) said += (said.empty() ? "" : "\n") + n;
      AppMessageDlg(said, mkWarning, mbOK, 0, -1);
    }

    TMemoryStream memory;
    TStreamAdapter stream(memory);
    TDialogEnd end(driver);
    WriteObject(memory, roda.get(), 0);
    roda.reset();
    memory.SetPosition(0);
    com::OleCheck(driver->InitializeDialog());
    if (MainForm) {
      const QRect outer = MainForm->frameGeometry();
      const QRect client = MainForm->geometry();
      com::OleCheck(driver->SetTop(outer.y() + (outer.height() - client.height()) / 2));
      com::OleCheck(driver->SetLeft(outer.x() + (outer.width() - client.width()) / 2));
      com::OleCheck(driver->SetHeight(client.height()));
      com::OleCheck(driver->SetWidth(client.width()));
    }
    std::int16_t changed = 0;
    com::OleCheck(driver->ExecuteDialog(&stream, &changed));
    if (changed) {
      // The returned document is read before the stage lets go of its kept one: a stream that
      // cannot be read leaves the stage as it was.
      memory.SetPosition(0);
      std::unique_ptr<TVeltObject> returned = ReadObjectExpecting(memory, TStabBase::StaticClass(), 0);
      if (!returned) throw EReadError("Chyba čtení: nevrátil se žádný dokument stability svahu");
      // Its soil references resolve against its own lists.
      static_cast<TStabBase*>(returned.get())->Loaded();
      stage.SetModified(true);
      stage.SetStabTask(0, std::move(returned));
    }
  } catch (const std::exception& e) {
    ShowError(e.what());
  }
}

}  // namespace velt::stab
