#pragma once
// The help menu of every program: the PDF manual lies beside the program module, named after the
// module (without "lib" and the extension) with "Hlp", the user-interface language and ".pdf"
// (libKavrinmod.so in Czech: KavrinmodHlp_cs.pdf). The menu items show only when the manual is
// there; clicking opens it with the desktop's viewer (nothing passed to a shell), and a failure is
// reported in Czech. Main thread only.

#include <string>

class QAction;

// The manual's name for a module file and a language sign (no language: no "_" part).
std::string HelpFileNameFor(const std::string& ModuleFileName, const std::string& Language);
// The manual of this module in the host's user-interface language.
std::string GetHelpFileName();
// Shows both items and makes ContentsItem open the manual when the manual exists, hides both
// otherwise; either item may be nil. An empty FileName means GetHelpFileName.
void InitHelpMenu(QAction* ContentsItem, QAction* SecondItem, const std::string& FileName = {});
// Opens the manual; false after telling the user why it could not be opened.
bool OpenHelpFile(const std::string& FileName = {});

// The process-wide holder of the manual's name behind the contents item.
class TClickHelpContents {
 public:
  static TClickHelpContents& Instance();
  std::string FileName;
  void Click() { OpenHelpFile(FileName); }
};
