// Preloaded into a launcher by the program tests: once the launcher's application exists it
// watches for the program's main window, writes its title (one line "main <title>") to the file
// named by VELT_PROBE_TRACE and closes it, as a user would right after the start.
//
// With VELT_PROBE_LAYOUT set, the probe lets the shown window settle first and then writes where
// it lies: "frame L T W H" (its frame), "area L T W H" (the available area of its screen) and one
// line "button <dock>/<button> <reachable> <enabled>" for each button of its docked tool windows
// but the edit window, where reachable (1 or 0) tells whether the button can be seen whole on the
// screen inside the window, its panel scrolled to it where the panel scrolls. With
// VELT_PROBE_PLACE="L,T,W,H" the probe then gives the window that place and size, as a user
// dragging it would, and lets it settle before it closes the window.
//
// With VELT_PROBE_NAMES set, the probe first writes how the window names its program in its menus
// and dialogs: "about <text>" for each item of its menus that opens the about box, then "open
// <filters>" and "save <filters>" with the file types the dialogs of its Open and Save as commands
// list ("a (*.x);;b (*.y)"; "none" when no file dialog showed), each dialog cancelled as a user
// would.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDockWidget>
#include <QFileDialog>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

void Trace(const QByteArray& line) {
  const char* file = std::getenv("VELT_PROBE_TRACE");
  if (!file) return;
  if (FILE* f = std::fopen(file, "a")) {
    std::fprintf(f, "%s\n", line.constData());
    std::fclose(f);
  }
}

QByteArray Rect(const QRect& r) {
  return QByteArray::number(r.left()) + ' ' + QByteArray::number(r.top()) + ' ' + QByteArray::number(r.width()) +
         ' ' + QByteArray::number(r.height());
}

// The part of Button's rectangle, in screen coordinates, that its window shows: cut by every
// widget it lies in, up to the window itself.
QRect ShownPart(QWidget* Button) {
  QRect shown(Button->mapToGlobal(QPoint(0, 0)), Button->size());
  for (QWidget* w = Button->parentWidget(); w; w = w->parentWidget()) {
    shown &= QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    if (w->isWindow()) break;
  }
  return shown;
}

void TraceLayout(QMainWindow* Window) {
  Trace("frame " + Rect(Window->frameGeometry()));
  const QRect area = Window->screen() ? Window->screen()->availableGeometry() : QRect();
  Trace("area " + Rect(area));
  for (QDockWidget* dock : Window->findChildren<QDockWidget*>()) {
    if (dock->objectName() == QStringLiteral("TW_Edit") || !dock->isVisible()) continue;
    for (QAbstractButton* b : dock->findChildren<QAbstractButton*>()) {
      // The dock's own title buttons and buttons kept hidden are no part of its panel.
      if (b->parentWidget() == dock || !b->isVisibleTo(dock)) continue;
      for (QWidget* w = b->parentWidget(); w && w != dock; w = w->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(w)) scroll->ensureWidgetVisible(b, 0, 0);
      const QRect whole(b->mapToGlobal(QPoint(0, 0)), b->size());
      const bool reachable = b->isVisible() && !whole.isEmpty() && ShownPart(b) == whole && area.contains(whole);
      const QString name = b->objectName().isEmpty() ? b->text() : b->objectName();
      Trace("button " + dock->objectName().toUtf8() + '/' + name.toUtf8() + ' ' + (reachable ? '1' : '0') + ' ' +
            (b->isEnabled() ? '1' : '0'));
    }
  }
}

// The file types of the dialog that Window's command Action shows: the dialog is cancelled as soon
// as it shows; a command that shows another window instead has it closed after a wide wait.
QByteArray DialogFilters(QMainWindow* Window, const char* Action) {
  auto* action = Window->findChild<QAction*>(QString::fromLatin1(Action));
  if (!action) return "none";
  QByteArray seen = "none";
  QTimer watch;
  watch.setInterval(10);
  int ticks = 0;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible()) {
        seen = dialog->nameFilters().join(QStringLiteral(";;")).toUtf8();
        dialog->reject();
        return;
      }
    if (++ticks > 3000)
      if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  watch.start();
  action->trigger();
  return seen;
}

void TraceNames(QMainWindow* Window) {
  for (QAction* a : Window->findChildren<QAction*>()) {
    QString text = a->text();
    text.remove(u'&');
    if (text.startsWith(QStringLiteral("O aplikaci"))) Trace("about " + a->text().toUtf8());
  }
  Trace("open " + DialogFilters(Window, "Open"));
  Trace("save " + DialogFilters(Window, "SaveAs"));
}

void StartProbe() {
  const bool layout = std::getenv("VELT_PROBE_LAYOUT") != nullptr;
  const bool names = std::getenv("VELT_PROBE_NAMES") != nullptr;
  const QList<QByteArray> place = qgetenv("VELT_PROBE_PLACE").split(',');
  auto* timer = new QTimer(QCoreApplication::instance());
  timer->setInterval(10);
  // Timer ticks since the window showed: a few rounds of the event loop let the window take its
  // size and place before it is looked at.
  auto ticks = std::make_shared<int>(-1);
  QObject::connect(timer, &QTimer::timeout, [=] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* window = qobject_cast<QMainWindow*>(w);
      if (!window || !window->isVisible()) continue;
      if (names && !window->property("veltProbeNamed").toBool()) {
        window->setProperty("veltProbeNamed", true);
        // The commands' dialogs run their own event loops, in which this timer must not run again.
        timer->stop();
        TraceNames(window);
        timer->start();
        return;
      }
      if (layout || place.size() == 4) {
        ++*ticks;
        if (*ticks == 20 && layout) TraceLayout(window);
        if (*ticks == 20 && place.size() == 4)
          window->setGeometry(place[0].toInt(), place[1].toInt(), place[2].toInt(), place[3].toInt());
        if (*ticks < 40) return;
      }
      Trace("main " + window->windowTitle().toUtf8());
      window->close();
    }
  });
  timer->start();
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(StartProbe)
