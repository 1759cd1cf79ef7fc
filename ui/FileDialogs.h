#pragma once
// The open and save dialogs of a main window, kept as the window's components: the filter in the
// form "description|patterns|description|patterns", the default extension, the starting folder
// and the file name, which the dialog fills when the user confirms it.
//
// Tests never show a dialog: SetFileDialogAnswerer answers every dialog of the process in its
// place. Main thread only.

#include <functional>
#include <string>

class QWidget;

namespace velt {

struct TFileDialog {
  bool Save = false;
  std::string Title;
  std::string Filter;
  std::string DefaultExt;  // without the dot; added to a chosen name that has no extension
  std::string InitialDir;
  std::string FileName;
  // The folder the dialog opens in: InitialDir, else the folder of a FileName with a path, else
  // the last job's folder, else the user's documents folder (never the folder the program was
  // started from).
  std::string StartDir() const;
  // Shows the dialog (asking before a save overwrites a file); true when confirmed, with FileName
  // the chosen file.
  bool Execute(QWidget* Parent);
};

// Answers in place of the user: true to confirm with the FileName it leaves in the dialog.
using TFileDialogAnswerer = std::function<bool(TFileDialog& Dialog)>;
void SetFileDialogAnswerer(TFileDialogAnswerer Answerer);

// The folder of the job opened or saved last (the recent-files list tells it at start and after
// every opening or saving).
void SetLastJobFolder(const std::string& Folder);

// The filter in the form the file dialogs of the platform take ("Soubory (*.a);;Jiné (*.b)").
std::string FileDialogFilter(const std::string& Filter);

}  // namespace velt
