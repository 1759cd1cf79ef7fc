#include "FileDialogs.h"

#include "ReportUi.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QStringList>

#include <filesystem>
#include <utility>
#include <vector>

namespace velt {

namespace {

TFileDialogAnswerer& Answerer() {
  static TFileDialogAnswerer answerer;
  return answerer;
}

std::string& LastJobFolder() {
  static std::string folder;
  return folder;
}

bool IsFolder(const std::string& Path) {
  std::error_code ec;
  return !Path.empty() && std::filesystem::is_directory(Path, ec);
}

std::vector<std::string> SplitBars(const std::string& Text) {
  std::vector<std::string> parts;
  std::string::size_type start = 0;
  while (true) {
    const auto bar = Text.find('|', start);
    parts.push_back(Text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return parts;
}

// A chosen name without an extension gets the default one.
void AddDefaultExt(TFileDialog& Dialog) {
  if (Dialog.FileName.empty() || Dialog.DefaultExt.empty()) return;
  const std::filesystem::path path(Dialog.FileName);
  if (!path.has_extension()) Dialog.FileName += "." + Dialog.DefaultExt;
}

}  // namespace

void SetFileDialogAnswerer(TFileDialogAnswerer Value) { Answerer() = std::move(Value); }

void SetLastJobFolder(const std::string& Folder) {
  LastJobFolder() = Folder;
  // The report's save dialogs start where these do.
  report::SetSaveFolderSource([] { return QString::fromStdString(TFileDialog().StartDir()); });
}

std::string TFileDialog::StartDir() const {
  if (!InitialDir.empty()) return InitialDir;
  const std::filesystem::path file(FileName);
  if (file.is_absolute() && IsFolder(file.parent_path().string())) return file.parent_path().string();
  if (IsFolder(LastJobFolder())) return LastJobFolder();
  const std::string documents =
      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
  if (IsFolder(documents)) return documents;
  return QDir::homePath().toStdString();
}

std::string FileDialogFilter(const std::string& Filter) {
  if (Filter.empty()) return {};
  const std::vector<std::string> parts = SplitBars(Filter);
  std::string result;
  for (std::size_t i = 0; i < parts.size(); i += 2) {
    std::string description = parts[i];
    std::string patterns = i + 1 < parts.size() ? parts[i + 1] : std::string();
    for (char& c : patterns)
      if (c == ';') c = ' ';
    // The platform's dialog takes the patterns from the parentheses of the description.
    if (!patterns.empty() && description.find('(' + patterns + ')') == std::string::npos)
      description += " (" + patterns + ")";
    if (!result.empty()) result += ";;";
    result += description;
  }
  return result;
}

bool TFileDialog::Execute(QWidget* Parent) {
  bool confirmed = false;
  if (Answerer()) {
    confirmed = Answerer()(*this);
  } else {
    QFileDialog dialog(Parent, QString::fromStdString(Title));
    dialog.setAcceptMode(Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(QString::fromStdString(FileDialogFilter(Filter)));
    if (!DefaultExt.empty()) dialog.setDefaultSuffix(QString::fromStdString(DefaultExt));
    dialog.setDirectory(QString::fromStdString(StartDir()));
    if (!FileName.empty()) dialog.selectFile(QString::fromStdString(FileName));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
      FileName = dialog.selectedFiles().first().toStdString();
      confirmed = true;
    }
  }
  if (!confirmed || FileName.empty()) return false;
  AddDefaultExt(*this);
  return true;
}

}  // namespace velt
