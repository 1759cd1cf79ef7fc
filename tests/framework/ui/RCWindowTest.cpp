// Windows inside the screen: a rectangle cut and moved into an available area, its frame around
// it, and a window given such a place on the test's screen.

#include "RCWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using velt::FitRectIntoArea;

TEST(FitRectIntoArea, CutsAndMovesARectangleIntoTheArea) {
  // A 1024 x 768 screen whose desktop panel takes its top 24 pixels.
  const QRect area(0, 24, 1024, 744);
  const QMargins frame(4, 28, 4, 4);
  struct Case {
    const char* what;
    QRect rect;
    QMargins frame;
    QRect fitted;
  } cases[] = {
      {"inside: stays", {100, 100, 600, 400}, {}, {100, 100, 600, 400}},
      {"inside with its frame: stays", {4, 52, 1016, 712}, frame, {4, 52, 1016, 712}},
      {"left on a larger screen: cut to the area, at its top left", {50, 30, 1500, 950}, {}, {0, 24, 1024, 744}},
      {"the same with a frame", {50, 30, 1500, 950}, frame, {4, 52, 1016, 712}},
      {"wider only: cut, its top kept", {10, 100, 1100, 500}, {}, {0, 100, 1024, 500}},
      {"past the right and bottom edges: moved in", {900, 700, 300, 200}, {}, {724, 568, 300, 200}},
      {"above and left of the area: moved in", {-200, -50, 300, 200}, frame, {4, 52, 300, 200}},
      {"on a screen no longer there: moved in whole", {2000, 1200, 500, 400}, frame, {520, 364, 500, 400}},
  };
  for (const Case& c : cases) EXPECT_EQ(FitRectIntoArea(c.rect, area, c.frame), c.fitted) << c.what;
  // Without an area (no screen) the rectangle stays.
  EXPECT_EQ(FitRectIntoArea(QRect(50, 30, 1500, 950), QRect()), QRect(50, 30, 1500, 950));
}

TEST(FitWindowIntoScreen, AWindowComesInsideItsScreenButKeepsItsLeastSize) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget window;
  window.setGeometry(area.left() + 50, area.top() + 30, area.width() + 400, area.height() + 300);
  velt::FitWindowIntoScreen(&window, QMargins(2, 3, 4, 5));
  EXPECT_EQ(window.geometry(), QRect(area.left() + 2, area.top() + 3, area.width() - 6, area.height() - 8));

  // A window that cannot be made that small keeps its least size, its top left inside.
  window.setMinimumSize(area.width() + 10, 100);
  window.setGeometry(area.right() - 100, area.top() + 40, area.width() + 10, 200);
  velt::FitWindowIntoScreen(&window, {});
  EXPECT_EQ(window.geometry(), QRect(area.left(), area.top() + 40, area.width() + 10, 200));

  // A maximized window is the window manager's.
  QWidget maximized;
  maximized.setGeometry(area.right() - 10, area.top(), 300, 200);
  maximized.setWindowState(Qt::WindowMaximized);
  velt::FitWindowIntoScreen(&maximized, {});
  EXPECT_EQ(maximized.geometry(), QRect(area.right() - 10, area.top(), 300, 200));
}

TEST(WindowFrameMargins, AnAllowanceUntilTheFrameIsKnown) {
  QWidget window;
  EXPECT_EQ(velt::WindowFrameMargins(&window), QMargins(4, 28, 4, 4));
  EXPECT_EQ(velt::WindowFrameMargins(&window, false), QMargins());
  QWidget frameless(nullptr, Qt::FramelessWindowHint);
  EXPECT_EQ(velt::WindowFrameMargins(&frameless), QMargins());
}

}  // namespace
