#include "RCWindow.h"

#include "KVModule.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace velt {

TWindow::TWindow(QWidget* parent, const QString& caption) : parent_(parent), caption_(caption) {}

TWindow::~TWindow() { DestroyHandle(); }

Qt::WindowFlags TWindow::GetCreateParams(QRect& /*geometry*/) { return Qt::Window; }

void TWindow::CreateHandle() {
  if (handle_) return;
  QRect geometry;
  Qt::WindowFlags flags = GetCreateParams(geometry);
  handle_ = new QWidget(parent_, flags);
  handle_->setWindowTitle(caption_);
  if (geometry.isValid()) handle_->setGeometry(geometry);
  Created();
}

void TWindow::DestroyHandle() {
  if (!handle_) return;
  Destroying();
  delete std::exchange(handle_, nullptr);
}

namespace {

// Title bar and borders of a common window manager, for a window whose frame is not known yet.
constexpr QMargins kFrameAllowance(4, 28, 4, 4);

// The start of a span of Length that lies inside [Low, High) as far as it can, its start first.
int FitSpan(int Start, int Length, int Low, int High) { return std::max(Low, std::min(Start, High - Length)); }

}  // namespace

QMargins WindowFrameMargins(const QWidget* Window, bool Allowance) {
  if (!Window) return {};
  const QRect frame = Window->frameGeometry(), client = Window->geometry();
  if (Window->testAttribute(Qt::WA_WState_Created) && frame != client)
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
  // A frameless window has none; any other, until its frame is known, the allowance if asked for.
  if (!Allowance || Window->windowFlags().testFlag(Qt::FramelessWindowHint)) return {};
  return kFrameAllowance;
}

QRect AvailableScreenArea(const QRect& Rect) {
  QScreen* screen = QGuiApplication::screenAt(Rect.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

QRect FitRectIntoArea(const QRect& Rect, const QRect& Area, const QMargins& Frame) {
  if (Area.isEmpty()) return Rect;
  const QRect room = Area.marginsRemoved(Frame);
  const int width = std::max(1, std::min(Rect.width(), room.width()));
  const int height = std::max(1, std::min(Rect.height(), room.height()));
  return QRect(FitSpan(Rect.left(), width, room.left(), room.left() + room.width()),
               FitSpan(Rect.top(), height, room.top(), room.top() + room.height()), width, height);
}

void FitWindowIntoScreen(QWidget* Window, const QMargins& Frame) {
  if (!Window || !Window->isWindow()) return;
  if (Window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
  const QRect now = Window->geometry();
  const QRect area = AvailableScreenArea(now);
  QRect fitted = FitRectIntoArea(now, area, Frame);
  // A window that cannot be made as small as the area keeps its least size, its top left inside.
  // (Its layout's least size counts before the layout has made it the window's.)
  const QSize least = Window->minimumSize().expandedTo(Window->minimumSizeHint());
  fitted.setSize(fitted.size().expandedTo(least).boundedTo(Window->maximumSize()));
  fitted = QRect(FitRectIntoArea(fitted, area, Frame).topLeft(), fitted.size());
  if (fitted != now) Window->setGeometry(fitted);
}

bool TWindow::Close() {
  if (!handle_ || !CanClose()) return false;
  DestroyHandle();
  return true;
}

Qt::WindowFlags THiddenWindow::GetCreateParams(QRect& geometry) {
  geometry = QRect(0, 0, 1, 1);
  return Qt::Tool | Qt::FramelessWindowHint;
}

void InstallApplicationWindow() {
  SetApplicationWindowProvider([]() -> WindowHandle {
    auto* window = new THiddenWindow(nullptr, QString());
    window->CreateHandle();
    AddModuleUnloadHook([window] { delete window; });
    return reinterpret_cast<WindowHandle>(window->Handle());
  });
}

}  // namespace velt
