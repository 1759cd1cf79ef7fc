#pragma once
// For the probes preloaded into a launcher: calls a function once, when the program's first main
// window has been shown (from inside its show event: what the window queued runs afterwards).

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>

#include <functional>
#include <utility>

namespace velt::bench {

class TMainWindowShown : public QObject {
 public:
  explicit TMainWindowShown(std::function<void()> OnShown)
      : QObject(QCoreApplication::instance()), onShown_(std::move(OnShown)) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  bool eventFilter(QObject* Object, QEvent* Event) override {
    if (!seen_ && Event->type() == QEvent::Show) {
      auto* window = qobject_cast<QMainWindow*>(Object);
      if (window && window->isWindow()) {
        seen_ = true;
        onShown_();
      }
    }
    return false;
  }

 private:
  std::function<void()> onShown_;
  bool seen_ = false;
};

}  // namespace velt::bench
