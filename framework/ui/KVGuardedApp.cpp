#include "KVGuardedApp.h"

#include "KVMessage.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <exception>

namespace velt {

TGuardedApplication::TGuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TGuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    ShowUncaughtError(e.what());
  } catch (...) {
    ShowUncaughtError("Neznámá chyba");
  }
  return false;
}

void ShowUncaughtError(const char* text) {
  // A second failure while the box is up (a paint of the same figure) is not shown again.
  static bool showing = false;
  if (showing) return;
  showing = true;
  try {
    AppMessageDlg(text, mkError, mbOK, 0, -1);
  } catch (...) {
  }
  showing = false;
}

void InstallQtTranslations() {
  if (!QCoreApplication::instance()) return;
  // Owned by the application object: gone with it, loaded again for the next one.
  static QPointer<QTranslator> installed;
  if (installed) return;
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QLocale(QLocale::Czech), "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
    installed = translator;
  } else {
    delete translator;
  }
}

}  // namespace velt
