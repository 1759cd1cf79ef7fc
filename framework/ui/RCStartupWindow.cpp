/*
 * Shows a start-up picture and removes it by timers or on request. ShowStartupScreen builds a
 * TAppStartupScreen, which holds the window, two timers and a clock, and keeps it in Current,
 * whose value alone tells whether a picture is up. The first tick settles the end time and starts
 * the poll, which calls CloseStartupScreen once that time has passed. The message and unload hooks
 * close the picture through the same function.
 */
#include "RCStartupWindow.h"

#include "KVMessage.h"
#include "KVModule.h"
#include "RCWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace velt {

namespace {

class TStartupWindow final : public TWindow {
 public:
  TStartupWindow(const QPixmap& bitmap) : TWindow(nullptr, QString()), bitmap_(bitmap) {}

 protected:
  Qt::WindowFlags GetCreateParams(QRect& geometry) override {
    // Without a picture the window is 320 by 240 for the text; on a free desktop of 1920 by 1040
    // at the origin its corner is then at 800, 400.
    const QSize size = bitmap_.isNull() ? QSize(320, 240) : bitmap_.size();
    QRect desk(0, 0, 800, 600);
    if (QScreen* s = QGuiApplication::primaryScreen()) desk = s->availableGeometry();
    geometry = QRect(desk.left() + (desk.width() - size.width()) / 2,
                     desk.top() + (desk.height() - size.height()) / 2, size.width(),
                     size.height());
    return Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool;
  }
  void Created() override {
    QWidget* w = Handle();
    w->setAttribute(Qt::WA_ShowWithoutActivating);
    auto* content = new QLabel(w);
    if (bitmap_.isNull()) {
      const int h = w->height();
      content->setText(QString::fromUtf8("Soubor s úvodní obrazovkou\n\rprogramu nebyl nalezen.")
                           .remove('\r'));
      content->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      content->setGeometry(0, h / 3, w->width(), h - h / 3);
      w->setAutoFillBackground(true);
    } else {
      content->setPixmap(bitmap_);
      content->setGeometry(0, 0, w->width(), w->height());
    }
  }

 private:
  QPixmap bitmap_;
};

// The current picture of this module, with the timing that removes it.
struct TAppStartupScreen {
  // Members are destroyed in reverse order, so the timers stop before the window goes.
  TStartupWindow window;
  QTimer first_tick;
  QTimer poll;
  QElapsedTimer clock;
  qint64 end_time = 0;
  int linger = 0;
  explicit TAppStartupScreen(const QPixmap& bitmap) : window(bitmap) {}
};

TAppStartupScreen*& Current() {
  static TAppStartupScreen* screen = nullptr;
  return screen;
}

}  // namespace

void ShowStartupScreen(const QString& file_name, int min_time_ms, int linger_time_ms) {
  if (Current() || !QApplication::instance()) return;
  QPixmap bitmap;
  if (!file_name.isEmpty()) bitmap.load(file_name);
  auto* screen = new TAppStartupScreen(bitmap);
  Current() = screen;
  // The picture stays on top of other windows and could cover a message box.
  SetBeforeMessageHook([] { CloseStartupScreen(); });
  AddModuleUnloadHook([] { CloseStartupScreen(); });

  screen->window.CreateHandle();
  screen->window.Handle()->show();
  // Painted now: the main thread is busy initialising until the message loop runs.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

  screen->clock.start();
  screen->end_time = min_time_ms;
  screen->linger = linger_time_ms;
  // The first tick is handled once the main thread runs its message loop; from then on the
  // picture stays for LingerTime more.
  screen->first_tick.setSingleShot(true);
  screen->poll.setInterval(10);
  QObject::connect(&screen->first_tick, &QTimer::timeout, [screen] {
    // With a minimum of 0 and a linger of 500, a first tick at 1800 ms sets the end to 2300; a
    // minimum of 3000 would keep 3000.
    screen->end_time = std::max(screen->end_time, screen->clock.elapsed() + screen->linger);
    screen->poll.start();
  });
  QObject::connect(&screen->poll, &QTimer::timeout, [screen] {
    if (screen->clock.elapsed() >= screen->end_time) CloseStartupScreen();
  });
  // Started after the event pass above, which could otherwise count as the message loop's first
  // run.
  screen->first_tick.start(0);
}

void CloseStartupScreen() {
  // Current is cleared before the delete, so a call made during the destruction finds nothing to
  // delete.
  if (TAppStartupScreen* screen = std::exchange(Current(), nullptr)) delete screen;
}

bool IsStartupScreenShown() { return Current() != nullptr; }

void ShowSplashUnlessNS() {
  auto args = CommandLineArgs();
  for (std::size_t i = 1; i < args.size(); ++i) {
    QString a = QString::fromStdString(args[i]).toUpper();
    if (a == "/NS") return;
  }
  if (args.empty()) return;
  QFileInfo exe(QCoreApplication::applicationFilePath());
  // Only the last suffix is dropped: app.v2.exe looks for app.v2.bmp beside it.
  QString picture = exe.absolutePath() + "/" + exe.completeBaseName() + ".bmp";
  ShowStartupScreen(picture, 0, 500);
}

}  // namespace velt
