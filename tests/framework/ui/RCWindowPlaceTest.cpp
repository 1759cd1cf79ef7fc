// Where windows open: fitted into the screen's available area and over the window they belong to.
#include "RCWindowPlace.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

using namespace velt;

TEST(WindowPlace, ARectangleIsFittedIntoTheAreaByTheLeastMove) {
  const QRect area(0, 0, 1024, 768);
  struct Case {
    const char* what;
    QRect rect, fitted;
  };
  const Case cases[] = {
      {"inside: stays", QRect(100, 50, 400, 300), QRect(100, 50, 400, 300)},
      {"off the right and bottom: moved in", QRect(900, 700, 400, 300), QRect(624, 468, 400, 300)},
      {"off the left and top: moved in", QRect(-50, -20, 400, 300), QRect(0, 0, 400, 300)},
      {"a saved 1500 x 950 at (50, 30): made as large as the area", QRect(50, 30, 1500, 950), QRect(0, 0, 1024, 768)},
      {"taller only: keeps its left", QRect(300, 100, 200, 900), QRect(300, 0, 200, 768)},
  };
  for (const Case& c : cases) EXPECT_EQ(FitRectInto(c.rect, area), c.fitted) << c.what;
  EXPECT_EQ(FitRectInto(QRect(5, 5, 10, 10), QRect()), QRect(5, 5, 10, 10)) << "no area: left alone";
}

TEST(WindowPlace, ARectangleIsCentredOverItsOwnerInsideTheArea) {
  const QRect area(0, 0, 1600, 1000);
  // Centred over the owner.
  EXPECT_EQ(RectOverOwner(QSize(400, 200), QRect(100, 100, 800, 600), area), QRect(300, 300, 400, 200));
  // An owner at the screen's edge: as near its centre as the screen allows.
  EXPECT_EQ(RectOverOwner(QSize(400, 200), QRect(1400, 900, 400, 300), area), QRect(1200, 800, 400, 200));
  // No owner: centred on the area.
  EXPECT_EQ(RectOverOwner(QSize(400, 200), QRect(), area), QRect(600, 400, 400, 200));
}

// A window shown without a parent (the lining designer, a progress window) opens over the
// program's window, not in the screen's corner, and never larger than the screen.
TEST(WindowPlace, AWindowWithoutAParentOpensOverTheProgramsWindowInsideTheScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QMainWindow main;
  main.setGeometry(area.left() + area.width() / 2, area.top() + 20, area.width() / 2 - 10, area.height() / 2);
  main.show();
  QApplication::processEvents();
  QWidget designer;
  designer.resize(area.width() / 4, area.height() / 8);
  PlaceOverOwner(&designer);
  designer.show();
  QApplication::processEvents();
  EXPECT_TRUE(main.frameGeometry().contains(designer.frameGeometry()));
  designer.hide();
  QWidget huge;
  huge.resize(area.width() + 300, area.height() + 200);
  PlaceOverOwner(&huge);
  huge.show();
  QApplication::processEvents();
  EXPECT_TRUE(area.contains(huge.frameGeometry()));
}

}  // namespace
