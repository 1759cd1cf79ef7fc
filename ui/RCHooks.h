#pragma once
// Services that the controls and windows of every program share: the user-interface thread's
// hooks (event filters on the application, each dispatching to at most 32 handlers), the mouse
// monitor that tells registered widgets when the pointer comes over them and goes away, the
// numbered cursor table with the cursor lists that fill it, and the busy cursor.
//
// Everything lives on the main thread. The hooks, the monitor and the cursor table belong to the
// module that created them: HooksUnitExit (run by the module's EXIT procedures) removes the
// filters, stops the timer and clears the cursors, so that nothing left in the application calls
// into a module that has been unloaded.

#include <QCursor>
#include <QObject>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QEvent;
class QTimer;
class QWidget;

// --- Hooks ------------------------------------------------------------------------------------

// A handler gets the receiving object and the event. Mouse and keyboard handlers swallow the event
// by answering true; the answers of the other hooks' handlers are ignored.
using THookHandler = std::function<bool(QObject* Window, QEvent* Event)>;

enum THookType { htGetMessage = 3, htCallWndProc = 4, htMouse = 7, htKeyboard = 2 };

class THooks;

class THook {
 public:
  static constexpr int kMaxHandlers = 32;
  explicit THook(THooks* Owner) : owner_(Owner) {}
  virtual ~THook();
  THook(const THook&) = delete;
  THook& operator=(const THook&) = delete;

  virtual THookType GetHookType() const = 0;
  // The id of the new handler (ids only grow); 0 when 32 handlers are registered already.
  int AddHandler(THookHandler Handler);
  // The last entry takes the removed one's place; without handlers the hook is removed.
  void RemoveHandler(int Id);
  int Count() const { return count_; }
  bool Installed() const { return filter_ != nullptr; }

  // Runs the handlers for an event that this hook's type watches.
  bool Dispatch(QObject* Window, QEvent* Event);
  // Whether the hook's type watches this event.
  bool Watches(const QEvent* Event) const;

 private:
  friend class THooks;
  struct Entry {
    int id = 0;
    THookHandler handler;
  };
  THooks* owner_;
  std::array<Entry, kMaxHandlers> table_{};
  int count_ = 0;
  int next_id_ = 1;
  QObject* filter_ = nullptr;  // the installed event filter
};

class TGetMessageHook : public THook {
 public:
  using THook::THook;
  THookType GetHookType() const override { return htGetMessage; }
};
// Sees Move, Resize, Show and WindowStateChange of every widget.
class TCallWndProcHook : public THook {
 public:
  using THook::THook;
  THookType GetHookType() const override { return htCallWndProc; }
};
class TMouseHook : public THook {
 public:
  using THook::THook;
  THookType GetHookType() const override { return htMouse; }
};
class TKeyboardHook : public THook {
 public:
  using THook::THook;
  THookType GetHookType() const override { return htKeyboard; }
};

class THooks {
 public:
  THooks() = default;
  virtual ~THooks();
  virtual void CreateHooks() = 0;
  virtual void InstallHook(THook& Hook) = 0;
  virtual void UninstallHook(THook& Hook) = 0;

  TGetMessageHook* GetMessageHook() const { return get_message_.get(); }
  TCallWndProcHook* CallWndProcHook() const { return call_wnd_proc_.get(); }
  TMouseHook* MouseHook() const { return mouse_.get(); }
  TKeyboardHook* KeyboardHook() const { return keyboard_.get(); }

 protected:
  static void SetFilter(THook& Hook, QObject* Filter) { Hook.filter_ = Filter; }
  static QObject* Filter(THook& Hook) { return Hook.filter_; }
  std::unique_ptr<TGetMessageHook> get_message_;
  std::unique_ptr<TCallWndProcHook> call_wnd_proc_;
  std::unique_ptr<TMouseHook> mouse_;
  std::unique_ptr<TKeyboardHook> keyboard_;
};

// The hooks of the main thread: each installed hook is an event filter on the application.
class TSingleThreadHooks : public THooks {
 public:
  TSingleThreadHooks() { CreateHooks(); }
  ~TSingleThreadHooks() override;
  void CreateHooks() override;
  void InstallHook(THook& Hook) override;
  void UninstallHook(THook& Hook) override;
};

// The module's hooks, created on the first call.
TSingleThreadHooks& SingleThreadHooks();

// --- Mouse monitor ------------------------------------------------------------------------------

// Sends a registered widget an event of its enter type when the pointer comes over it and of its
// leave type when the pointer goes away; a leave always comes before the next enter.
//
// The pointer coming over a registered widget is seen by the mouse hook (a move over it). Only
// going away can happen without an event the hook sees (out of the program's windows, under a
// popup, a widget that grabs the mouse), so the 10 ms look at the pointer runs only while it can
// find something: a registered widget is current, a button is held or a popup (a drop-down's list)
// is open. Otherwise the program does no work while the user does nothing.
class TMouseMonitor {
 public:
  TMouseMonitor();
  ~TMouseMonitor();

  // Ignored for a widget registered already (its event types stay).
  void Add(QWidget* Window, int EnterMsg, int LeaveMsg);
  // The widget gets its leave event first when the pointer is over it.
  void Remove(QWidget* Window);
  int Count() const { return static_cast<int>(entries_.size()); }
  int Current() const { return current_; }
  // Watching: something is registered and the mouse hook listens.
  bool Active() const { return hook_id_ != 0; }
  // The 10 ms timer runs.
  bool Polling() const;

  // One look at the pointer, as the 10 ms timer does: the widget that grabs the mouse, else the
  // widget under the pointer. The timer stops when it finds nothing that needs it.
  void Poll();

 private:
  struct Entry {
    QPointer<QWidget> window;
    int enter, leave;
  };
  int IndexOf(const QObject* Window) const;
  void SetCurrent(int Index);
  bool OnMouse(QObject* Window, QEvent* Event);
  bool NeedsPolling() const;
  void UpdateTimer();

  std::vector<Entry> entries_;
  int current_ = -1;
  std::unique_ptr<QTimer> timer_;
  int hook_id_ = 0;
};

TMouseMonitor& MouseMonitor();
// The monitor when one exists; nullptr after the unit's exit.
TMouseMonitor* ExistingMouseMonitor();

// --- Cursors ------------------------------------------------------------------------------------

// The application's numbered cursors (the platform keeps no such table). Screen::Cursor numbers
// below 1 are the standard shapes; the programs' own editing cursors lie above 255.
void SetCursorEntry(int Id, const QCursor* Cursor);
// The cursor under Id; the arrow when none is entered.
QCursor CursorEntry(int Id);
bool HasCursorEntry(int Id);

// A 32 by 32 monochrome cursor image: hot spot (int32 x, int32 y), AND mask, XOR mask; the masks
// are 32 rows of 4 bytes, top row first, leftmost pixel in the high bit.
inline constexpr int kCursorImageSize = 264;
using TCursorImage = std::array<std::uint8_t, kCursorImageSize>;
// A transparent cursor: hot spot (0, 0), AND mask all set, XOR mask clear.
TCursorImage EmptyCursorImage();
// The cursor of an image. Pixels that invert the screen are drawn black (X11 cursors cannot
// invert).
QCursor CursorFromImage(const TCursorImage& Image);

class TCustomCursorList;

class TCursorListItem {
 public:
  TCursorListItem(TCustomCursorList* Owner, int Id);
  ~TCursorListItem();
  TCursorListItem(const TCursorListItem&) = delete;
  TCursorListItem& operator=(const TCursorListItem&) = delete;

  std::string Name;
  std::int16_t CursorID() const { return cursor_id_; }
  void SetCursorID(std::int16_t Value);
  const TCursorImage& Image() const { return image_; }
  // Stores the image and, in a running application, makes the cursor and enters it under CursorID.
  void SetImage(const TCursorImage& Value);
  bool HasCursor() const { return cursor_ != nullptr; }

 private:
  std::int16_t cursor_id_ = 0;
  TCursorImage image_;
  std::unique_ptr<QCursor> cursor_;
};

class TCustomCursorList : public QObject {
  Q_OBJECT
 public:
  explicit TCustomCursorList(QObject* Owner = nullptr);
  ~TCustomCursorList() override;
  TCursorListItem& Add();
  int Count() const { return static_cast<int>(items_.size()); }
  TCursorListItem& Item(int Index) { return *items_.at(static_cast<size_t>(Index)); }
  void Delete(int Index);

 private:
  std::vector<std::unique_ptr<TCursorListItem>> items_;
  int next_id_ = 0;
};

class TCursorList : public TCustomCursorList {
  Q_OBJECT
 public:
  using TCustomCursorList::TCustomCursorList;
};

// Every cursor list that exists.
const std::vector<TCustomCursorList*>& CursorListRegister();

// --- Busy cursor --------------------------------------------------------------------------------

// The hour-glass for nested long operations; calls must be paired.
void BeginBusyCursor();
void EndBusyCursor();
int BusyCursorDepth();
// The hour-glass for the life of the object, ended also when the work raises.
class TBusyCursorScope {
 public:
  TBusyCursorScope() { BeginBusyCursor(); }
  ~TBusyCursorScope() { EndBusyCursor(); }
  TBusyCursorScope(const TBusyCursorScope&) = delete;
  TBusyCursorScope& operator=(const TBusyCursorScope&) = delete;
};

// --- Unit ---------------------------------------------------------------------------------------

// The first hook, monitor, cursor entry or busy cursor registers HooksUnitExit among the
// module's EXIT procedures. It frees the hooks (their filters leave the application), the mouse monitor (its timer stops) and
// clears the cursor table and the busy cursor.
void HooksUnitExit();
