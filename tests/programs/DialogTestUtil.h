#pragma once
// Driving the modal windows of a dialog run from the test: an action runs on the first visible
// top-level window that matches, as soon as it shows (the test plays the user).

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>

namespace velt::test {

// The watch, which a test stops when the window it waits for never came.
inline QPointer<QTimer> WhenShown(std::function<bool(QWidget*)> Match, std::function<void(QWidget*)> Action) {
  auto* timer = new QTimer(QCoreApplication::instance());
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, Match, Action] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible() || !Match(w)) continue;
      timer->stop();
      timer->deleteLater();
      Action(w);
      return;
    }
  });
  timer->start();
  return timer;
}

inline std::function<bool(QWidget*)> Named(const char* Name) {
  return [Name](QWidget* w) { return w->objectName() == QLatin1String(Name); };
}

// Clicks the window's button (or check box) of that name.
inline void Click(QWidget* Window, const char* Name) {
  if (auto* b = Window->findChild<QAbstractButton*>(QLatin1String(Name))) b->click();
}

}  // namespace velt::test
