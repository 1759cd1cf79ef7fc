#include "RCWindowPlace.h"

#include <QApplication>
#include <QDockWidget>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace velt {

QRect FitRectInto(const QRect& Rect, const QRect& Area) {
  if (Area.isEmpty()) return Rect;
  QRect r(Rect.topLeft(), Rect.size().boundedTo(Area.size()));
  if (r.right() > Area.right()) r.moveRight(Area.right());
  if (r.bottom() > Area.bottom()) r.moveBottom(Area.bottom());
  if (r.left() < Area.left()) r.moveLeft(Area.left());
  if (r.top() < Area.top()) r.moveTop(Area.top());
  return r;
}

QRect RectOverOwner(const QSize& Size, const QRect& Owner, const QRect& Area) {
  const QRect over = Owner.isValid() ? Owner : Area;
  QRect r(QPoint(0, 0), Size);
  r.moveCenter(over.center());
  return FitRectInto(r, Area);
}

QWidget* OwnerWindow(const QWidget* Window) {
  if (!Window) return nullptr;
  if (QWidget* parent = Window->parentWidget()) {
    QWidget* owner = parent->window();
    // A floating dock is a window of its own, but it belongs to the main window it floats from.
    while (qobject_cast<QDockWidget*>(owner) && owner->parentWidget()) owner = owner->parentWidget()->window();
    return owner;
  }
  QWidget* active = QApplication::activeWindow();
  if (active && active != Window) return active;
  // Nothing active (the desktop gave the focus elsewhere): the program's main window.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != Window && w->isVisible() && qobject_cast<QMainWindow*>(w)) return w;
  return nullptr;
}

QRect AvailableScreenArea(const QWidget* Window) {
  const QWidget* owner = OwnerWindow(Window);
  QScreen* screen = nullptr;
  if (owner && owner->isVisible()) screen = QGuiApplication::screenAt(owner->frameGeometry().center());
  if (!screen && owner) screen = owner->screen();
  if (!screen && Window) screen = Window->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

QSize WindowDecoration(const QWidget* Window) {
  if (!Window) return QSize(0, 0);
  if (Window->isVisible()) return (Window->frameGeometry().size() - Window->geometry().size()).expandedTo(QSize(0, 0));
  const QWidget* model = OwnerWindow(Window);
  if (!model || !model->isVisible()) {
    model = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != Window && w->isVisible() && !(w->windowFlags() & Qt::FramelessWindowHint) &&
          (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog)) {
        model = w;
        break;
      }
  }
  if (!model) return QSize(0, 0);
  return (model->frameGeometry().size() - model->geometry().size()).expandedTo(QSize(0, 0));
}

namespace {

// The client size that fits the area with the decoration around it, never below the minimum.
QSize ClientSizeWithin(const QWidget* Window, const QRect& Area, const QSize& Decoration) {
  QSize most = (Area.size() - Decoration).expandedTo(QSize(1, 1));
  return Window->size().boundedTo(most).expandedTo(Window->minimumSize());
}

}  // namespace

void PlaceOverOwner(QWidget* Window) {
  if (!Window) return;
  const QRect area = AvailableScreenArea(Window);
  if (area.isEmpty()) return;
  const QSize decoration = WindowDecoration(Window);
  // A window never sized takes its layout's size only when shown: take it now.
  if (!Window->isVisible() && !Window->testAttribute(Qt::WA_Resized)) Window->adjustSize();
  const QSize client = ClientSizeWithin(Window, area, decoration);
  if (client != Window->size()) Window->resize(client);
  const QWidget* owner = OwnerWindow(Window);
  const QRect over = owner && owner->isVisible() ? owner->frameGeometry().intersected(area) : QRect();
  const QRect outer = RectOverOwner(client + decoration, over, area);
  Window->move(outer.topLeft());
}

void KeepInsideScreen(QWidget* Window) {
  if (!Window) return;
  const QRect area = AvailableScreenArea(Window);
  if (area.isEmpty()) return;
  const QSize decoration = WindowDecoration(Window);
  const QSize client = ClientSizeWithin(Window, area, decoration);
  if (client != Window->size()) Window->resize(client);
  // pos() is the frame's corner once shown, the client's before.
  const QRect outer = FitRectInto(QRect(Window->pos(), client + decoration), area);
  if (outer.topLeft() != Window->pos()) Window->move(outer.topLeft());
}

}  // namespace velt
