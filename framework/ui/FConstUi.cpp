#include "FConstUi.h"

#include "KVInitExit.h"
#include "ModuleStatic.h"

#include <QApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>

#include <functional>

namespace {

std::int32_t Bits(Qt::KeyboardModifiers keys, Qt::MouseButtons buttons) {
  std::int32_t bits = 0;
  if (keys & Qt::ShiftModifier) bits |= 1;
  if (keys & Qt::AltModifier) bits |= 2;
  if (keys & Qt::ControlModifier) bits |= 4;
  if (buttons & Qt::LeftButton) bits |= 8;
  if (buttons & Qt::RightButton) bits |= 16;
  if (buttons & Qt::MiddleButton) bits |= 32;
  return bits;
}

}  // namespace

std::int32_t GetShiftStateBits() {
  return Bits(QGuiApplication::keyboardModifiers(), QGuiApplication::mouseButtons());
}

namespace {

// Asking the window system for the key state is a round trip to it; the programs poll the state
// every 100 ms, so asking each time kept a resting program busy. The window system is asked once
// whenever the application gains or loses the input focus, and from then on every key and pointer
// event that reaches the application tells the state of its moment (pointer events carry the
// modifiers also while another program has the keyboard).
class TKeyStateFollower : public QObject {
 public:
  // A child of the application: it goes with it, and a later application gets a follower anew.
  TKeyStateFollower() : QObject(qGuiApp) {
    qGuiApp->installEventFilter(this);
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this] { Ask(); });
    Ask();
  }
  Qt::KeyboardModifiers Modifiers() const { return asked_ ? modifiers_ : QGuiApplication::keyboardModifiers(); }

 protected:
  bool eventFilter(QObject*, QEvent* Event) override {
    switch (Event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::MouseMove:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::Wheel:
        asked_ = false;
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void Ask() {
    modifiers_ = QGuiApplication::queryKeyboardModifiers();
    asked_ = true;
  }
  Qt::KeyboardModifiers modifiers_;
  bool asked_ = false;
};

// Outlives the C++ statics: the unit's exit that deletes the follower runs at the process's end
// after they are gone.
struct TFollowerHolder {
  QPointer<TKeyStateFollower> follower;
};

QPointer<TKeyStateFollower>& Follower() { return velt::ModuleStatic<TFollowerHolder>().follower; }

}  // namespace

std::int32_t GetAsyncShiftStateBits() {
  if (!qGuiApp) return 0;
  QPointer<TKeyStateFollower>& follower = Follower();
  if (!follower) {
    // The module's end removes the follower before its code is unloaded.
    static bool registered = false;
    if (!registered) velt::RegisterUnitProcs(nullptr, [] { delete Follower().data(); }, "FConstUiKeyState");
    registered = true;
    follower = new TKeyStateFollower;
  }
  return Bits(follower->Modifiers(), QGuiApplication::mouseButtons());
}

void ActivateParentTabSheet(QWidget* Control) {
  // A tab widget keeps its pages in a stacked widget: the page is the child of that stack on the
  // way up from the control.
  for (QWidget* w = Control; w && w->parentWidget(); w = w->parentWidget()) {
    auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
    if (!stack) continue;
    if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) {
      const int index = tabs->indexOf(w);
      if (index >= 0) {
        tabs->setCurrentIndex(index);
        return;
      }
    }
  }
}

bool PrinterAvailable() { return !QPrinterInfo::defaultPrinter().isNull(); }

namespace {
// The default printer at its own resolution; nothing when there is no printer.
bool WithPrinter(const std::function<void(QPrinter&)>& use) {
  if (!PrinterAvailable()) return false;
  QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
  if (!printer.isValid()) return false;
  use(printer);
  return true;
}
}  // namespace

TPoint GetPrinterOffset() {
  TPoint offset{0, 0};
  WithPrinter([&](QPrinter& printer) {
    const QRect paint = printer.pageLayout().paintRectPixels(printer.resolution());
    const QRect full = printer.pageLayout().fullRectPixels(printer.resolution());
    offset = TPoint{paint.left() - full.left(), paint.top() - full.top()};
  });
  return offset;
}

TRect GetPrinterMargins() {
  const TPoint offset = GetPrinterOffset();
  return TRect{-offset.X, -offset.Y, 0, 0};
}

TPoint GetPrinterDPI() {
  TPoint dpi{0, 0};
  WithPrinter([&](QPrinter& printer) {
    dpi = TPoint{printer.logicalDpiX(), printer.logicalDpiY()};
  });
  return dpi;
}

TPoint PointToDevice(TPoint P, std::int32_t Kind) {
  const TPoint dpi = GetPrinterDPI();
  return TPoint{HundredthsMmToDevice(P.X, Kind, dpi.X), HundredthsMmToDevice(P.Y, Kind, dpi.Y)};
}

TRect RectToDevice(TRect R, std::int32_t Kind) {
  const TPoint a = PointToDevice(TPoint{R.Left, R.Top}, Kind);
  const TPoint b = PointToDevice(TPoint{R.Right, R.Bottom}, Kind);
  return TRect{a.X, a.Y, b.X, b.Y};
}
