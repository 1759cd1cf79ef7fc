#pragma once
// The terrain program's file side: what its data file ("qtr") holds beside the terrain document,
// handed to the suite's file side (TQLFileSide) as its kind and hooks. The file side keeps the
// commands (New, Open, Save, Save as, the recent files and folders, the close query), the
// caption and the header check; this class adds the volume document, the drawing configuration
// and the engine's working folder between the document and the desktop settings, and installs
// the three documents together in the window that owns them.
//
// Use: the window that owns the documents (an ITRMainWindow) makes a TTRFileSide on itself,
// builds its TQLFileSide from Kind() and Hooks() (directly, or through the program-window
// skeleton), and keeps both for its life, the TTRFileSide first made and last freed: the hooks
// refer to it. Its ITRMainWindow::SetFileName goes to the TQLFileSide's SetFileName.
//
// - New: a new terrain document, a volume document tied to it, a default configuration, the
//   working folder emptied; no project dialog.
// - Open: the file is read whole (its packed folder into a fresh folder of its own) before
//   anything is installed; only then do the three documents replace the window's and the
//   unpacked files the working folder's (their control files pointed at it). A file that fails
//   anywhere keeps the window's documents and the working folder as they were.
// - Save: the working folder is emptied first when no model was generated (neither document's
//   nor one that came with the opened file); the file is written beside the target and renamed
//   over it, so a failed save leaves the previous file as it was and the document modified.
//
// Used on the main thread only.

#include "QL_FileSide.h"
#include "Riruz_DataFile.h"

#include <functional>
#include <memory>
#include <string>

class ITRMainWindow;

namespace velt::riruz {

// What the window does around the installing of documents; each may be empty.
struct TTRFileSideEvents {
  // Documents were installed: Opened from a file (else a new document); ConfigRead when the file
  // held the configuration (else the layers are to be set from the default one).
  std::function<void(bool Opened, bool ConfigRead)> Installed;
  // After New, Open and a recent file, installed or not: the scene is set up again.
  std::function<void()> Refresh;
  // The desktop settings were put back or preset after a failed read.
  std::function<void()> DesktopRestored;
};

class TTRFileSide {
 public:
  explicit TTRFileSide(ITRMainWindow& Owner, TTRFileSideEvents Events = {});
  ~TTRFileSide();
  TTRFileSide(const TTRFileSide&) = delete;
  TTRFileSide& operator=(const TTRFileSide&) = delete;

  // The terrain data file: kind 0x100000EE, header version 1, "qtr", the filter of the program's
  // own files (ProgramFilesFilter), the settings name "QEL_Riruz".
  static TFileSideKind Kind();
  // Hooks on this object and its owner, for the TQLFileSide built from Kind().
  TFileSideHooks Hooks();

  // At start-up: the first file named on the command line when it can be read, else a new
  // document (also when there is none). Answers whether the file was opened.
  bool OpenFirstFileParam(TQLFileSide& Side);

 private:
  struct TPending;
  std::unique_ptr<TTRData> NewDocument();
  void SetDocument(std::unique_ptr<TQLBase> Document);
  bool LoadBeforeDesktop(TStream& Stream, TQLBase& Document);
  void StoreBeforeDesktop(TStream& Stream);
  bool BeforeSave();

  ITRMainWindow& FOwner;
  TTRFileSideEvents FEvents;
  // What was read beside the terrain document, until it is installed or dropped.
  std::unique_ptr<TPending> FPending;
};

}  // namespace velt::riruz
