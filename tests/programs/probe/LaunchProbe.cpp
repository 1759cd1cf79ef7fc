// Preloaded into a launcher by the program tests: once the launcher's application exists it
// watches for the program's main window, writes its title (one line "main <title>") to the file
// named by VELT_PROBE_TRACE and closes it, as a user would right after the start.

#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

void Trace(const QByteArray& line) {
  const char* file = std::getenv("VELT_PROBE_TRACE");
  if (!file) return;
  if (FILE* f = std::fopen(file, "a")) {
    std::fprintf(f, "%s\n", line.constData());
    std::fclose(f);
  }
}

void StartProbe() {
  auto* timer = new QTimer(QCoreApplication::instance());
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* window = qobject_cast<QMainWindow*>(w);
      if (!window || !window->isVisible()) continue;
      Trace("main " + window->windowTitle().toUtf8());
      window->close();
    }
  });
  timer->start();
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartProbe)
