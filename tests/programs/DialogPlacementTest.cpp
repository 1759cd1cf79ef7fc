// Where the dialogs of every program open on a screen of 1024 x 768 (SmallScreenTestApp.cpp): in
// every mode of each program's window, every "Přidat" of the mode's frame is pressed and each
// window it opens is taken down as it shows. Its frame must lie inside the screen's available
// area and over the window it belongs to: inside it where it fits, else centred on it. The main
// window is placed twice: from the place and size a larger screen left (1500 x 950 at (50, 30)),
// and smaller than the screen in its upper part, where a dialog hung below a table at the
// window's foot would open below the window.

#include "HangWatchdog.h"
#include "RCWindowPlace.h"
#include "SweptPrograms.h"

#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace velt;
using namespace velt::test;

struct TShownWindow {
  std::string Title;
  QRect Frame;
  QRect Owner;
};

bool IsTransient(const QWidget* W) {
  const Qt::WindowType type = W->windowType();
  return type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen || qobject_cast<const QDockWidget*>(W);
}

// Runs Action and takes down every window that shows meanwhile, noting where it opened and the
// frame of the window it belongs to (Main when it names none).
std::vector<TShownWindow> WindowsOpenedBy(QWidget& Main, const std::function<void()>& Action) {
  std::vector<TShownWindow> shown;
  QSet<const QWidget*> seen;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) seen.insert(w);
  std::vector<QPointer<QWidget>> open;
  QTimer timer;
  timer.setInterval(5);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible() || seen.contains(w) || IsTransient(w)) continue;
      seen.insert(w);
      const QWidget* owner = OwnerWindow(w);
      if (!owner || !owner->isVisible()) owner = &Main;
      shown.push_back({w->windowTitle().toStdString(), w->frameGeometry(), owner->frameGeometry()});
      open.emplace_back(w);
    }
    // The newest first: a window opened from another is closed before it.
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
      QWidget* w = *it;
      if (!w || !w->isVisible()) continue;
      if (auto* dialog = qobject_cast<QDialog*>(w))
        dialog->reject();
      else
        w->close();
      break;
    }
  });
  timer.start();
  Action();
  timer.stop();
  return shown;
}

// Inside the screen's available area; over the owner's part of the screen: inside it when it fits
// there, else with its centre on it.
void ExpectOverOwnerInsideScreen(const TShownWindow& S, const QRect& Area, const std::string& Where) {
  const auto text = [&](const QRect& R) {
    return std::to_string(R.width()) + "x" + std::to_string(R.height()) + " at (" + std::to_string(R.x()) + ", " +
           std::to_string(R.y()) + ")";
  };
  EXPECT_TRUE(Area.contains(S.Frame)) << Where << ": \"" << S.Title << "\" " << text(S.Frame) << " off the screen "
                                      << text(Area);
  const QRect owner = S.Owner.intersected(Area);
  if (owner.isEmpty()) return;
  if (S.Frame.width() <= owner.width() && S.Frame.height() <= owner.height())
    EXPECT_TRUE(owner.contains(S.Frame)) << Where << ": \"" << S.Title << "\" " << text(S.Frame)
                                         << " not over its window " << text(owner);
  else
    EXPECT_TRUE(owner.contains(S.Frame.center())) << Where << ": \"" << S.Title << "\" " << text(S.Frame)
                                                  << " not centred on its window " << text(owner);
}

bool IsAddButton(const QPushButton* B) {
  return B->isVisible() && B->isEnabled() && B->text().remove(QLatin1Char('&')).startsWith(QString::fromUtf8("Přidat"));
}

// Every mode of the window, every "Přidat" of its frame; answers how many windows opened.
int CheckAddDialogs(TProgramWindow& W, const QRect& Area, const std::string& Where) {
  int opened = 0;
  for (std::int32_t mode = 0; mode < W.ModeCount(); ++mode) {
    // The mode table may leave numbers out.
    if (W.ModeCaption(mode).isEmpty()) continue;
    // A mode whose button the program serves itself (no frame of the table) is not entered here.
    try {
      W.ModeClick(mode);
    } catch (const std::exception&) {
      continue;
    }
    QApplication::processEvents();
    if (W.CurrentMode() != mode || !W.CurrentFrame()) continue;
    const std::string at = Where + ", mode \"" + W.ModeCaption(mode).toStdString() + "\"";
    for (QPushButton* b : W.CurrentFrame()->findChildren<QPushButton*>()) {
      if (!IsAddButton(b)) continue;
      QPointer<QPushButton> button(b);
      for (const TShownWindow& s : WindowsOpenedBy(W, [&] {
             if (button) button->click();
           })) {
        ExpectOverOwnerInsideScreen(s, Area, at);
        ++opened;
      }
      QApplication::processEvents();
      // A press may have changed the frame: its buttons are gone with it.
      if (W.CurrentMode() != mode) break;
    }
  }
  return opened;
}

using DialogPlacement = TProgramSweep<TSweepProgram>;

TEST_P(DialogPlacement, EveryAddDialogOpensOverItsWindowInsideTheScreen) {
  const TSweepProgram& program = GetParam();
  if (AnotherProgramIsSwept(program.Launcher)) GTEST_SKIP();
  HangWatchdog watchdog(std::string("the dialogs of ") + program.Launcher, std::chrono::seconds(600));
  TMessageCollector messages;
  TSweepWindow w = program.Make();
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(area.size(), QSize(1024, 768));
  w.Form->setGeometry(50, 30, 1500, 950);
  w.Form->show();
  QApplication::processEvents();
  if (program.Content) program.Content(*w.Form);
  QApplication::processEvents();
  int opened = CheckAddDialogs(*w.Form, area, std::string(program.Launcher) + " from a larger screen");
  // Smaller than the screen, in its upper part, as small as the window goes.
  w.Form->setGeometry(20, 10, 700, 400);
  QApplication::processEvents();
  opened += CheckAddDialogs(*w.Form, area, std::string(program.Launcher) + " in the screen's upper part");
  // The plate program's input runs through its processor's tool windows, with no "Přidat" in
  // the frames of its mode table.
  if (std::string(program.Launcher) != "Pelvar") EXPECT_GT(opened, 0) << program.Launcher;
  std::printf("%s: %d windows opened\n", program.Launcher, opened);
}

INSTANTIATE_TEST_SUITE_P(Programs, DialogPlacement, ::testing::ValuesIn(SweptPrograms()),
                         [](const ::testing::TestParamInfo<TSweepProgram>& P) { return std::string(P.param.Launcher); });

}  // namespace
