#pragma once
// The process's application object of the forms library. Every event, timer and queued call of
// the program is delivered through it, so it is the one place where an exception raised by a
// command is caught: the user sees the error in the system's message box and the program runs on
// (an exception must never cross the forms library's event delivery, which would end the program
// and lose the unsaved job).

#include <QApplication>

namespace velt {

class TGuardedApplication : public QApplication {
 public:
  TGuardedApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// Shows an exception that reached the event delivery: the error's own text, in the error box.
void ShowUncaughtError(const char* text);

// Loads the forms library's own Czech texts (file, print and page dialogs) once per process.
void InstallQtTranslations();

}  // namespace velt
