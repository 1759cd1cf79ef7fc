/*
 * Ties the terrain program's three documents to the suite's file side through a set of callbacks.
 * On opening, LoadBeforeDesktop reads the parts beside the terrain into FPending, SetDocument
 * takes them and installs everything in the window, and LoadFinished drops what was not taken. An
 * empty FPending is how SetDocument recognises a new document. On saving, BeforeSave may empty the
 * working folder and StoreBeforeDesktop writes the additional parts.
 */
#include "RiruzZ_FileSide.h"

#include "KVSysUtils.h"
#include "QL_Base.h"
#include "RiruzZ_Util.h"
#include "Riruz_Base.h"
#include "Riruz_Config.h"
#include "Riruz_MainWindow.h"

#include <filesystem>
#include <system_error>

namespace velt::riruz {

namespace {

// Files whose terrain document predates this version carry no generated boundary of their own.
constexpr std::int32_t kBoundaryFrom = 10;

}  // namespace

struct TTRFileSide::TPending {
  TTerrainFileParts Parts;
  std::unique_ptr<TUnpackFolder> Folder;  // the opened file's engine files
};

TTRFileSide::TTRFileSide(ITRMainWindow& Owner, TTRFileSideEvents Events)
    : FOwner(Owner), FEvents(std::move(Events)) {}

// Defaulted here, where TPending is complete; the unique_ptr member could not delete it from the
// header.
TTRFileSide::~TTRFileSide() = default;

TFileSideKind TTRFileSide::Kind() {
  const std::string filter = ProgramFilesFilter(kTerrainFileExtension);
  TFileSideKind kind{kTerrainFileKind, kTerrainFileVersion, TTRData::StaticClass(), kTerrainFileExtension, "",
                     filter, filter, "QEL_Riruz", "", "RiruzZ_Main", 1, ""};
  kind.NewAsksProject = false;
  return kind;
}

TFileSideHooks TTRFileSide::Hooks() {
  TFileSideHooks hooks;
  hooks.Document = [this]() -> TQLBase* { return FOwner.TerrainData(); };
  hooks.SetDocument = [this](std::unique_ptr<TQLBase> Document) { SetDocument(std::move(Document)); };
  hooks.NewDocument = [this]() -> std::unique_ptr<TQLBase> { return NewDocument(); };
  hooks.ReadConverted = [](const std::string&) -> std::unique_ptr<TQLBase> { return nullptr; };
  hooks.DesktopRestored = [this] {
    if (FEvents.DesktopRestored) FEvents.DesktopRestored();
  };
  hooks.ReinitializeWorld = [this] {
    if (FEvents.Refresh) FEvents.Refresh();
  };
  hooks.BeforeSave = [this](TQLBase&, const std::string&) { return BeforeSave(); };
  hooks.StoreBeforeDesktop = [this](TStream& Stream, TQLBase&) { StoreBeforeDesktop(Stream); };
  hooks.LoadBeforeDesktop = [this](TStream& Stream, TQLBase& Document) { return LoadBeforeDesktop(Stream, Document); };
  hooks.LoadFinished = [this](bool) { FPending.reset(); };
  return hooks;
}

std::unique_ptr<TTRData> TTRFileSide::NewDocument() {
  // Parts left here would make SetDocument treat the new document as an opened file and install
  // their volumes with it.
  FPending.reset();
  return std::make_unique<TTRData>();
}

bool TTRFileSide::LoadBeforeDesktop(TStream& Stream, TQLBase& Document) {
  FPending.reset();
  auto* data = dynamic_cast<TTRData*>(&Document);
  if (!data) throw EReadError("Chyba čtení: dokument není dokumentem terénu");
  // Filled as a local and moved to FPending only when reading has succeeded; if the read throws,
  // FPending stays empty and the partial data go with the local.
  auto pending = std::make_unique<TPending>();
  pending->Folder = std::make_unique<TUnpackFolder>();
  pending->Parts = ReadTerrainFileParts(Stream, *data, pending->Folder->Path());
  // Taken before the move, which leaves pending null.
  const bool desktop = pending->Parts.DesktopFollows;
  FPending = std::move(pending);
  return desktop;
}

void TTRFileSide::SetDocument(std::unique_ptr<TQLBase> Document) {
  // Moved out at once, so FPending is empty however this method ends.
  std::unique_ptr<TPending> pending = std::move(FPending);
  auto* read = dynamic_cast<TTRData*>(Document.get());
  if (!read) return;  // the hooks hand only terrain documents
  std::unique_ptr<TTRData> data(read);
  // release() gives up the pointer without deleting it, leaving data as the sole owner.
  Document.release();
  const bool opened = pending != nullptr;
  if (!pending) {
    pending = std::make_unique<TPending>();
    pending->Parts.Volumes = std::make_unique<TTRKubaturyData>(data.get());
    pending->Parts.Config = std::make_unique<TTRConfigData>();
  }
  // Still reaches the document after data has been moved into the window.
  TTRData& installed = *data;
  FOwner.SetBusy(true);
  FOwner.FreeDocuments();
  // The working folder belongs to the documents it is installed with.
  if (pending->Folder)
    pending->Folder->Commit();
  else
    ClearTempDir();
  FOwner.SetConfigData(std::move(pending->Parts.Config));
  FOwner.SetTerrainData(std::move(data));
  pending->Parts.Volumes->Riruz = &installed;
  FOwner.SetVolumeData(std::move(pending->Parts.Volumes));
  FOwner.SetBusy(false);
  // An opened file of version 9 gets its boundary generated here, one of version 10 does not, and
  // a new document never does.
  if (opened && installed.NactenaVerze < kBoundaryFrom) installed.GenerujOkraj();
  FOwner.SetModelGenerated(opened && installed.ModelVygenerovan);
  if (FEvents.Installed) FEvents.Installed(opened, pending->Parts.ConfigRead);
}

bool TTRFileSide::BeforeSave() {
  const TTRData* data = FOwner.TerrainData();
  const TTRKubaturyData* volumes = FOwner.VolumeData();
  // No engine files of an earlier run are stored with data that have no model.
  if (!(data && data->ModelVygenerovan) && !(volumes && volumes->ModelVygenerovan) && !FOwner.ModelGenerated())
    ClearTempDir();
  // A save is never refused here; emptying the folder is the only effect.
  return true;
}

void TTRFileSide::StoreBeforeDesktop(TStream& Stream) {
  // A window always has both beside its terrain document; a stand-in keeps the file whole.
  std::unique_ptr<TTRKubaturyData> noVolumes;
  std::unique_ptr<TTRConfigData> noConfig;
  const TTRKubaturyData* volumes = FOwner.VolumeData();
  const TTRConfigData* config = FOwner.ConfigData();
  if (!volumes) volumes = (noVolumes = std::make_unique<TTRKubaturyData>(FOwner.TerrainData())).get();
  if (!config) config = (noConfig = std::make_unique<TTRConfigData>()).get();
  // Without a ready working folder the writer receives an empty path.
  WriteTerrainFileParts(Stream, *volumes, *config, TempDirReady() ? TempDir() : std::string());
}

bool TTRFileSide::OpenFirstFileParam(TQLFileSide& Side) {
  if (Side.OpenFirstFileParam()) return true;
  Side.NewExecute();
  return false;
}

}  // namespace velt::riruz
