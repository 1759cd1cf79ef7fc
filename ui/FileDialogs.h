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
  // Shows the dialog (asking before a save overwrites a file); true when confirmed, with FileName
  // the chosen file.
  bool Execute(QWidget* Parent);
};

// Answers in place of the user: true to confirm with the FileName it leaves in the dialog.
using TFileDialogAnswerer = std::function<bool(TFileDialog& Dialog)>;
void SetFileDialogAnswerer(TFileDialogAnswerer Answerer);

// The filter in the form the file dialogs of the platform take ("Soubory (*.a);;Jiné (*.b)").
std::string FileDialogFilter(const std::string& Filter);

}  // namespace velt
