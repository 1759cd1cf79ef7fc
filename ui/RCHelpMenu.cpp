/*
 * Builds the path of the PDF manual, decides whether the help items show, and opens the file.
 * InitHelpMenu resolves and checks the path once, keeps it in the TClickHelpContents singleton and
 * connects the click. A click goes through OpenHelpFile, which checks the file again, so a manual
 * removed in the meantime ends in a message box.
 */
#include "RCHelpMenu.h"

#include "KVMessage.h"
#include "KVModule.h"
#include "KVModuleInfo.h"

#include <QAction>
#include <QDesktopServices>
#include <QUrl>

#include <filesystem>

namespace fs = std::filesystem;

std::string HelpFileNameFor(const std::string& ModuleFileName, const std::string& Language) {
  const fs::path module(ModuleFileName);
  std::string stem = module.stem().string();
  // The size test keeps the stem of a module called just lib.so, which would otherwise become
  // empty.
  if (stem.rfind("lib", 0) == 0 && stem.size() > 3) stem.erase(0, 3);
  std::string name = stem + "Hlp";
  if (!Language.empty()) name += "_" + Language;
  return (module.parent_path() / (name + ".pdf")).string();
}

std::string GetHelpFileName() {
  std::string language;
  if (velt::IVeltApplicationNew* host = velt::GetHostApplication()) {
    host->GetLanguage(&language);
    host->Release();
  }
  return HelpFileNameFor(velt::GetModuleFileNameLong(), language);
}

TClickHelpContents& TClickHelpContents::Instance() {
  static TClickHelpContents instance;
  return instance;
}

void InitHelpMenu(QAction* ContentsItem, QAction* SecondItem, const std::string& FileName) {
  const std::string name = FileName.empty() ? GetHelpFileName() : FileName;
  std::error_code ec;
  // With the error_code overload an unreadable path counts as a missing manual instead of
  // throwing.
  const bool exists = fs::is_regular_file(name, ec);
  if (exists) {
    TClickHelpContents::Instance().FileName = name;
    if (ContentsItem) {
      ContentsItem->setVisible(true);
      // Drops every earlier receiver of triggered, so a repeated call does not open the manual
      // twice per click. The lambda reads FileName at click time, so the last manual found
      // applies.
      QObject::disconnect(ContentsItem, &QAction::triggered, nullptr, nullptr);
      QObject::connect(ContentsItem, &QAction::triggered,
                       [] { TClickHelpContents::Instance().Click(); });
    }
    if (SecondItem) SecondItem->setVisible(true);
  } else {
    if (ContentsItem) ContentsItem->setVisible(false);
    if (SecondItem) SecondItem->setVisible(false);
  }
}

bool OpenHelpFile(const std::string& FileName) {
  const std::string name = FileName.empty() ? GetHelpFileName() : FileName;
  std::error_code ec;
  std::string text;
  if (!fs::is_regular_file(name, ec)) {
    text = "Soubor s nápovědou " + name + " nebyl nalezen!";
  } else if (QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(name)))) {
    return true;
  } else {
    // The desktop opens a document only through a viewer registered for its type.
    text = "Nemáte nainstalován žádný prohlížeč PDF souborů. Nainstalujte jej z originálního CD VELT!";
  }
  velt::SystemMessageBox(velt::MessageKindCaption(velt::mkError), text, 0x10);
  return false;
}
