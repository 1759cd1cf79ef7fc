#pragma once
// Waits until desktops have stretched their layouts onto their client areas. The stretch waits
// for the client area to keep its size for a quiet time, so a test waits for the stretch itself,
// never for a fixed time that a loaded machine may overrun; a wide watchdog catches a stretch
// that never comes.
#include "RCDesktop.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <initializer_list>

namespace velt::test {

inline void SettleDesktops(std::initializer_list<const TDesktop*> Desktops) {
  const QDeadlineTimer watchdog(60000);
  for (;;) {
    QApplication::processEvents();
    bool waiting = false;
    for (const TDesktop* d : Desktops) waiting = waiting || (d && d->ResizeTimer().isActive());
    if (!waiting) break;
    if (watchdog.hasExpired()) {
      ADD_FAILURE() << "a desktop did not stretch onto its client area within 60 s";
      break;
    }
    QThread::msleep(5);
  }
  // What the stretch itself posted.
  QApplication::processEvents();
}

}  // namespace velt::test
