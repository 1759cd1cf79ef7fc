/*
 * Writes the document's working folder into a stream, restores it, and decides a file's type from
 * its name. Writing takes one of two paths: a temporary empty folder for topology, the real folder
 * otherwise. Reading goes by version, and its two tests overlap at 1, so such a file is first
 * unpacked and its logs are then converted on disk.
 */
#include "Brenzo_DataFile.h"

#include "Brenzo_Base.h"
#include "FClasses.h"
#include "RtlStreams.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr std::int32_t kTunnelKind = 0x10000017;

}  // namespace

std::int32_t BrenzoFileType(const std::string& FileName, std::int32_t StoredKind) {
  const fs::path path(FileName);
  if (path.extension() == ".qtu") return kBrenzoFileTypeTunnel;
  if (path.extension() == ".qmt" && StoredKind == kTunnelKind) return kBrenzoFileTypeTunnel;
  return kBrenzoFileTypeFE;
}

void WriteBrenzoWorkFolder(TStream& Stream, TBrenzoBase& Document, bool TopologyOnly, IGenProgress* Progress) {
  if (TopologyOnly) {
    // The topology carries no analysis files: an empty folder of the document's own is packed.
    const std::string empty = Document.PracovniSlozka + "000";
    std::error_code ec;
    fs::remove_all(empty, ec);
    fs::create_directory(empty);
    try {
      PackDirectory(empty, Stream, nullptr, "");
    } catch (...) {
      // The temporary folder must not outlive a failed packing; ec keeps a cleanup error from
      // replacing the exception that is rethrown.
      fs::remove_all(empty, ec);
      throw;
    }
    fs::remove_all(empty, ec);
    return;
  }
  Document.DeleteTransientFiles();
  PackDirectory(Document.PracovniSlozka, Stream, Progress, "Archivace pracovních souborů: ");
}

void ReadBrenzoWorkFolder(TStream& Stream, TBrenzoBase& Document, std::int32_t Version, IGenProgress* Progress) {
  if (Version >= 1) UnpackDirectory(Document.PracovniSlozka, Stream, Progress, "Načtení pracovních souborů: ");
  if (Version <= 1) MigrateStageLogs(Document);
}

void MigrateStageLogs(TBrenzoBase& Document) {
  for (std::int32_t s = Document.GetStages().GetBaseIndex(); s <= Document.GetStages().GetLastIndex(); ++s) {
    TBrenzoFaze* stage = Document.GetFaze(s);
    const fs::path name = fs::path(stage->SouborLog).filename();
    if (name.empty() || name == "." || name == "..")
      throw EReadError("Chyba čtení: protokol fáze č. " + std::to_string(s) + " nemá název souboru.");
    const fs::path folder(Document.PracovniSlozka);
    const fs::path old = folder / name;
    // A log named f1.log gives f1.LGN and f1.LGS.
    const std::string stem = (folder / name.stem()).string();
    stage->SouborLog = stem + ".LGN";
    stage->SouborLogStab = stem + ".LGS";
    std::error_code ec;
    // Both names are set by now, so a stage without a log file still gets them. A symbolic link is
    // not followed and counts as no log.
    if (!fs::is_regular_file(fs::symlink_status(old, ec))) continue;
    // A log that already bears the .LGN name has to skip this step, because the remove would
    // delete it.
    if (old != fs::path(stage->SouborLog)) {
      fs::remove(stage->SouborLog, ec);
      fs::rename(old, stage->SouborLog, ec);
      if (ec) throw EReadError("Chyba čtení: protokol fáze č. " + std::to_string(s) + " nelze přejmenovat.");
    }
    fs::copy_file(stage->SouborLog, stage->SouborLogStab, fs::copy_options::overwrite_existing, ec);
    if (ec) throw EReadError("Chyba čtení: protokol fáze č. " + std::to_string(s) + " nelze zkopírovat.");
  }
}
