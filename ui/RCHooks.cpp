/*
 * Hands the application's Qt events to registered handlers, tells registered widgets when the
 * mouse enters or leaves them, and keeps a table of numbered cursors and a nested busy cursor.
 * Each hook puts an event filter on the application with its first handler and takes it off with
 * its last. The mouse monitor is one such handler, helped by a timer for changes that no mouse
 * event reports. Hooks, monitor, cursors and the list register live in one module-wide object, and
 * HooksUnitExit takes down what was left in the application, monitor first.
 */
#include "RCHooks.h"

#include "KVInitExit.h"
#include "ModuleStatic.h"

#include <QApplication>
#include <QBitmap>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <map>

namespace {

class HookFilter : public QObject {
 public:
  explicit HookFilter(THook* Hook) : hook_(Hook) {}
  // Returning true stops Qt from delivering the event. The type test comes first, so handlers run
  // only for events of their hook's kind.
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    return hook_->Watches(Event) && hook_->Dispatch(Watched, Event);
  }

 private:
  THook* hook_;
};

// What the unit owns outlives the C++ statics: at the process's end the module's unload
// notification runs the unit's exit after the statics are gone (exit() called while the
// application runs, as when the X connection breaks), and cursor lists of windows that go then
// still leave the register. The exit takes the monitor before the hooks it unregisters from.
struct TUnitObjects {
  std::unique_ptr<TSingleThreadHooks> hooks;
  std::unique_ptr<TMouseMonitor> monitor;
  std::map<int, QCursor> cursors;
  std::vector<TCustomCursorList*> lists;
};

TUnitObjects& UnitObjects() { return velt::ModuleStatic<TUnitObjects>(); }

std::unique_ptr<TSingleThreadHooks>& HooksInstance() { return UnitObjects().hooks; }

std::unique_ptr<TMouseMonitor>& MonitorInstance() { return UnitObjects().monitor; }

std::map<int, QCursor>& CursorTable() { return UnitObjects().cursors; }

std::vector<TCustomCursorList*>& ListRegister() { return UnitObjects().lists; }

int g_busy_depth = 0;
bool g_exit_registered = false;

// Whatever this unit leaves in the application (filters, the timer, cursors) belongs to the module
// that made it; the module's EXIT procedures take it away again.
void EnsureExitRegistered() {
  if (g_exit_registered) return;
  // HooksUnitExit clears this flag, so use after an exit registers the exit again.
  g_exit_registered = true;
  velt::RegisterUnitProcs(nullptr, HooksUnitExit, "RCHooks");
}

}  // namespace

// --- Hooks ----------------------------------------------------------------------------------------

THook::~THook() = default;

// Returns the id that RemoveHandler takes, or 0 when all kMaxHandlers slots are taken. Live
// handlers fill slots 0 to count_ - 1 without gaps.
int THook::AddHandler(THookHandler Handler) {
  if (count_ >= kMaxHandlers) return 0;
  table_[static_cast<size_t>(count_++)] = {next_id_, std::move(Handler)};
  if (!Installed()) owner_->InstallHook(*this);
  return next_id_++;
}

void THook::RemoveHandler(int Id) {
  for (int i = 0; i < count_; ++i) {
    if (table_[static_cast<size_t>(i)].id != Id) continue;
    --count_;
    // The last entry fills the gap: of three handlers, removing slot 0 moves slot 2 there, which
    // also changes the calling order. Clearing the vacated slot releases what its handler
    // captured.
    table_[static_cast<size_t>(i)] = std::move(table_[static_cast<size_t>(count_)]);
    table_[static_cast<size_t>(count_)] = {};
    break;
  }
  if (count_ == 0 && Installed()) owner_->UninstallHook(*this);
}

bool THook::Watches(const QEvent* Event) const {
  switch (GetHookType()) {
    case htGetMessage:
      return true;
    case htCallWndProc:
      switch (Event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::WindowStateChange:
          return true;
        default:
          return false;
      }
    case htMouse:
      switch (Event->type()) {
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::NonClientAreaMouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
          return true;
        default:
          return false;
      }
    case htKeyboard:
      return Event->type() == QEvent::KeyPress || Event->type() == QEvent::KeyRelease;
  }
  return false;
}

bool THook::Dispatch(QObject* Window, QEvent* Event) {
  // A handler may add or remove handlers while it runs: call a copy of the table.
  std::vector<THookHandler> handlers;
  handlers.reserve(static_cast<size_t>(count_));
  for (int i = 0; i < count_; ++i) handlers.push_back(table_[static_cast<size_t>(i)].handler);
  const bool may_swallow = GetHookType() == htMouse || GetHookType() == htKeyboard;
  // Since the copy is called, a handler removed by an earlier one in this round still runs once
  // more. For mouse and keyboard hooks the first true ends the round; for the other two kinds the
  // result is ignored.
  for (const THookHandler& h : handlers) {
    const bool swallowed = h(Window, Event);
    if (may_swallow && swallowed) return true;
  }
  return false;
}

THooks::~THooks() = default;

TSingleThreadHooks::~TSingleThreadHooks() {
  // Each filter holds a bare pointer to its hook, so the filters must go before the hook members
  // are destroyed.
  for (THook* h : {static_cast<THook*>(get_message_.get()), static_cast<THook*>(call_wnd_proc_.get()),
                   static_cast<THook*>(mouse_.get()), static_cast<THook*>(keyboard_.get())})
    if (h && h->Installed()) UninstallHook(*h);
}

void TSingleThreadHooks::CreateHooks() {
  get_message_ = std::make_unique<TGetMessageHook>(this);
  call_wnd_proc_ = std::make_unique<TCallWndProcHook>(this);
  mouse_ = std::make_unique<TMouseHook>(this);
  keyboard_ = std::make_unique<TKeyboardHook>(this);
}

void TSingleThreadHooks::InstallHook(THook& Hook) {
  if (Hook.Installed()) return;
  // The filter has no QObject parent; it lives until UninstallHook deletes it.
  auto* filter = new HookFilter(&Hook);
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(filter);
  SetFilter(Hook, filter);
}

void TSingleThreadHooks::UninstallHook(THook& Hook) {
  QObject* filter = Filter(Hook);
  if (!filter) return;
  // At a late exit the application object may already be gone, and then only the filter itself is
  // left to delete.
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(filter);
  delete filter;
  SetFilter(Hook, nullptr);
}

TSingleThreadHooks& SingleThreadHooks() {
  auto& hooks = HooksInstance();
  if (!hooks) {
    EnsureExitRegistered();
    hooks = std::make_unique<TSingleThreadHooks>();
  }
  return *hooks;
}

// --- Mouse monitor --------------------------------------------------------------------------------

TMouseMonitor::TMouseMonitor() : timer_(std::make_unique<QTimer>()) {
  timer_->setInterval(10);
  QObject::connect(timer_.get(), &QTimer::timeout, [this] { Poll(); });
}

TMouseMonitor::~TMouseMonitor() {
  timer_->stop();
  // Asks HooksInstance and not SingleThreadHooks, which would create a new set of hooks in the
  // middle of the exit.
  if (hook_id_ != 0 && HooksInstance()) HooksInstance()->MouseHook()->RemoveHandler(hook_id_);
}

bool TMouseMonitor::Polling() const { return timer_->isActive(); }

// Polling is needed when the pointer can change widgets without a mouse event arriving here: a
// current widget may be left for another program's window, and a held button, a grab or a popup
// redirects the moves.
bool TMouseMonitor::NeedsPolling() const {
  if (entries_.empty()) return false;
  return current_ >= 0 || QGuiApplication::mouseButtons() != Qt::NoButton || QWidget::mouseGrabber() ||
         QApplication::activePopupWidget();
}

void TMouseMonitor::UpdateTimer() {
  const bool needed = NeedsPolling();
  // A running timer is left alone; restarting it on each mouse move would keep putting off the
  // next poll.
  if (needed && !timer_->isActive())
    timer_->start();
  else if (!needed && timer_->isActive())
    timer_->stop();
}

// Gives -1 for null or an unregistered object, which SetCurrent takes as no current widget. Only
// the exact object matches, so a child of a registered widget does not count as that widget.
int TMouseMonitor::IndexOf(const QObject* Window) const {
  if (!Window) return -1;
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].window == Window) return static_cast<int>(i);
  return -1;
}

void TMouseMonitor::Add(QWidget* Window, int EnterMsg, int LeaveMsg) {
  // A second Add of the same widget is ignored and the first message numbers stay in force.
  if (!Window || IndexOf(Window) >= 0) return;
  entries_.push_back({Window, EnterMsg, LeaveMsg});
  // One look now: the pointer may already be over the new widget or a button held.
  UpdateTimer();
  if (hook_id_ == 0)
    hook_id_ = SingleThreadHooks().MouseHook()->AddHandler(
        [this](QObject* w, QEvent* e) { return OnMouse(w, e); });
}

void TMouseMonitor::Remove(QWidget* Window) {
  const int index = IndexOf(Window);
  if (index < 0) return;
  // The leave event must go out while the entry still exists at this index.
  if (index == current_) SetCurrent(-1);
  const int last = Count() - 1;
  if (index != last) {
    entries_[static_cast<size_t>(index)] = entries_[static_cast<size_t>(last)];
    // With entries A, B, C and C current, removing A moves C from 2 to 0, and current_ must follow
    // or it would point past the end.
    if (current_ == last) current_ = index;
  }
  entries_.pop_back();
  UpdateTimer();
  if (entries_.empty()) {
    if (hook_id_ != 0) SingleThreadHooks().MouseHook()->RemoveHandler(hook_id_);
    hook_id_ = 0;
  }
}

void TMouseMonitor::SetCurrent(int Index) {
  if (Index == current_) return;
  const int old = current_;
  // Set before the events are sent, so code they trigger already sees the new state.
  current_ = Index;
  // The events go out synchronously, the leave first.
  if (old >= 0 && old < Count()) {
    // A copy, because the receiver may add or remove widgets and so move the entries in memory.
    Entry e = entries_[static_cast<size_t>(old)];
    if (e.window) {
      QEvent leave(static_cast<QEvent::Type>(e.leave));
      QCoreApplication::sendEvent(e.window, &leave);
    }
  }
  if (Index >= 0 && Index < Count()) {
    Entry e = entries_[static_cast<size_t>(Index)];
    if (e.window) {
      QEvent enter(static_cast<QEvent::Type>(e.enter));
      QCoreApplication::sendEvent(e.window, &enter);
    }
  }
}

void TMouseMonitor::Poll() {
  // A grabbing widget receives the mouse wherever the pointer is, so it goes first. Outside the
  // application's windows widgetAt gives null, which becomes -1 and sends the leave.
  QWidget* window = QWidget::mouseGrabber();
  if (!window) window = QApplication::widgetAt(QCursor::pos());
  SetCurrent(IndexOf(window));
  UpdateTimer();
}

bool TMouseMonitor::OnMouse(QObject* Window, QEvent* Event) {
  if (Event->type() == QEvent::MouseMove)
    SetCurrent(IndexOf(Window));
  else if (Event->type() == QEvent::NonClientAreaMouseMove)
    SetCurrent(-1);
  // A press may start a grab and a release end it; a move may have made a widget current.
  UpdateTimer();
  return false;
}

TMouseMonitor& MouseMonitor() {
  auto& monitor = MonitorInstance();
  if (!monitor) {
    EnsureExitRegistered();
    monitor = std::make_unique<TMouseMonitor>();
  }
  return *monitor;
}

// Null when no monitor has been made; unlike MouseMonitor it creates nothing.
TMouseMonitor* ExistingMouseMonitor() { return MonitorInstance().get(); }

// --- Cursors --------------------------------------------------------------------------------------

void SetCursorEntry(int Id, const QCursor* Cursor) {
  // The table keeps its own copy, and a second call with the same Id replaces it. A null Cursor
  // erases the entry.
  if (Cursor) {
    EnsureExitRegistered();
    CursorTable()[Id] = *Cursor;
  } else {
    CursorTable().erase(Id);
  }
}

QCursor CursorEntry(int Id) {
  auto it = CursorTable().find(Id);
  return it == CursorTable().end() ? QCursor(Qt::ArrowCursor) : it->second;
}

bool HasCursorEntry(int Id) { return CursorTable().count(Id) != 0; }

// Bytes 0 to 7 hold the hot spot, 8 to 135 the AND mask and from 136 on the XOR mask, 128 bytes
// each for 32 by 32 bits. AND all ones with XOR all zeros is fully transparent.
TCursorImage EmptyCursorImage() {
  TCursorImage image{};
  std::fill(image.begin() + 8, image.begin() + 136, 0xFF);
  return image;
}

QCursor CursorFromImage(const TCursorImage& Image) {
  // Reads the lowest byte first on any machine: 5, 1, 0, 0 gives 261. The top byte is made
  // unsigned before the shift so that its high bit does not overflow an int.
  auto i32 = [&](int at) {
    return static_cast<std::int32_t>(Image[at] | Image[at + 1] << 8 | Image[at + 2] << 16 |
                                     static_cast<std::uint32_t>(Image[at + 3]) << 24);
  };
  // AND 0 / XOR 0 black, AND 0 / XOR 1 white, AND 1 / XOR 0 transparent, AND 1 / XOR 1 inverted
  // (drawn black). A set bitmap bit is black, a set mask bit is drawn.
  std::uint8_t bits[128], mask[128];
  // For a = 0xF0 and x = 0xCC the mask is 0xCF and the bits are 0xC3: from the left, two pixels
  // each of inverted drawn black, transparent, white and black.
  for (int i = 0; i < 128; ++i) {
    const std::uint8_t a = Image[8 + i], x = Image[136 + i];
    mask[i] = static_cast<std::uint8_t>(~a | x);
    bits[i] = static_cast<std::uint8_t>((~a & ~x) | (a & x));
  }
  // Format_Mono takes the highest bit as the leftmost pixel; the default of fromData is lowest bit
  // first and would mirror every group of eight.
  QBitmap bitmap = QBitmap::fromData(QSize(32, 32), bits, QImage::Format_Mono);
  QBitmap maskmap = QBitmap::fromData(QSize(32, 32), mask, QImage::Format_Mono);
  return QCursor(bitmap, maskmap, i32(0), i32(4));
}

TCursorListItem::TCursorListItem(TCustomCursorList* Owner, int Id) : image_(EmptyCursorImage()) {
  Name = "cr" + (Owner ? Owner->objectName().toStdString() : std::string()) + std::to_string(Id);
}

TCursorListItem::~TCursorListItem() {
  // The item has a table entry only when it has both a number and a cursor, so only then is there
  // one to take back.
  if (cursor_id_ != 0 && cursor_) SetCursorEntry(cursor_id_, nullptr);
}

void TCursorListItem::SetCursorID(std::int16_t Value) {
  if (Value == cursor_id_) return;
  // The entry moves: the old number is freed before the cursor goes in under the new one. Number 0
  // means not registered.
  if (cursor_id_ != 0 && cursor_) SetCursorEntry(cursor_id_, nullptr);
  cursor_id_ = Value;
  if (cursor_id_ != 0 && cursor_) SetCursorEntry(cursor_id_, cursor_.get());
}

void TCursorListItem::SetImage(const TCursorImage& Value) {
  image_ = Value;
  // A QCursor built from bitmaps needs a GUI application; without one only the image bytes are
  // kept.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
  cursor_ = std::make_unique<QCursor>(CursorFromImage(image_));
  if (cursor_id_ != 0) SetCursorEntry(cursor_id_, cursor_.get());
}

TCustomCursorList::TCustomCursorList(QObject* Owner) : QObject(Owner) { ListRegister().push_back(this); }

TCustomCursorList::~TCustomCursorList() {
  items_.clear();
  auto& lists = ListRegister();
  lists.erase(std::remove(lists.begin(), lists.end(), this), lists.end());
}

TCursorListItem& TCustomCursorList::Add() {
  // Numbers are not reused after Delete, so default names do not repeat through it. Items are held
  // by pointer, so the returned reference survives growth of the list.
  items_.push_back(std::make_unique<TCursorListItem>(this, next_id_++));
  return *items_.back();
}

// Index must name an existing item. Its destructor also drops the item's cursor table entry.
void TCustomCursorList::Delete(int Index) { items_.erase(items_.begin() + Index); }

const std::vector<TCustomCursorList*>& CursorListRegister() { return ListRegister(); }

// --- Busy cursor ----------------------------------------------------------------------------------

void BeginBusyCursor() {
  EnsureExitRegistered();
  // Only the step from 0 to 1 sets the cursor and only the step from 1 to 0 restores it: two
  // nested pairs run through 1, 2, 1, 0. The depth counts even without a GUI application.
  if (g_busy_depth++ == 0 && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void EndBusyCursor() {
  // An unmatched call is ignored, so it cannot remove an override cursor that someone else has
  // set.
  if (g_busy_depth <= 0) return;
  if (--g_busy_depth == 0 && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    QGuiApplication::restoreOverrideCursor();
}

int BusyCursorDepth() { return g_busy_depth; }

// --- Unit -----------------------------------------------------------------------------------------

void HooksUnitExit() {
  // The monitor's destructor removes its handler from the mouse hook, so the hooks must still
  // exist here.
  MonitorInstance().reset();
  HooksInstance().reset();
  CursorTable().clear();
  while (g_busy_depth > 0) EndBusyCursor();
  g_exit_registered = false;
}
