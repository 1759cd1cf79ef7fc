#pragma once
// Toolbars of the main windows: a toolbar whose buttons a descendant creates in code and whose
// visible, enabled and pressed states it answers per button, the placer that remembers where one
// toolbar of a main window was and restores it, and the drop-down dressed to sit on a toolbar.
//
// A main window's toolbars live in its four toolbar areas: top, bottom, left and right are the
// dock indices 0 to 3; a toolbar break starts a new row, and the position is the order within a
// row. Main thread only.

#include "RCAppInfo.h"
#include "RCCtrls.h"

#include <QPointer>
#include <QToolBar>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QMainWindow;
class QToolButton;

class TStandardToolbar : public QToolBar {
  Q_OBJECT
 public:
  explicit TStandardToolbar(const QString& Caption, QWidget* Parent = nullptr);
  ~TStandardToolbar() override;

  // Descendants call this at the end of their constructor: it runs CreateButtons, builds the
  // button list and refreshes the three states.
  void Construct();

  // Appends a control (a button, drop-down or separator), stores Tag in it, disables and hides it.
  QWidget* AddControl(QWidget* Control, int Tag);
  // A toolbar button with the first square picture of Glyph. Kind 0 an ordinary button, kind 1 a
  // button that toggles on its own (a group of its own).
  QToolButton* AddButton(const QImage& Glyph, std::function<void()> OnClick, int Kind, const QString& Hint);
  QWidget* AddSeparator();
  TCustomDropDown* SetDropDownHint(const QString& Hint, TCustomDropDown* DropDown);

  void UpdateVisible();
  void UpdateEnabled();
  void UpdateDown();

  int ControlCount() const { return static_cast<int>(controls_.size()); }
  QWidget* GetControl(int Index) const;
  int ButtonCount() const { return static_cast<int>(buttons_.size()); }
  QWidget* GetButton(int Index) const;
  // Whether control Index is shown: a button as its descendant says; a separator only between
  // shown buttons.
  bool IsControlVisible(int Index);

  static bool IsSeparator(const QWidget* Control);

 protected:
  virtual void CreateButtons() {}
  virtual bool GetButtonVisible(int) { return true; }
  virtual bool GetButtonEnabled(int) { return false; }
  virtual bool GetButtonDown(int) { return false; }

 private:
  struct Control {
    QWidget* widget;
    QAction* action;  // the toolbar's action that shows the widget
  };
  std::vector<Control> controls_;
  std::vector<QWidget*> buttons_;
  int next_group_ = 1;
};

// The four toolbar areas of a main window: top, bottom, left, right.
struct TToolbarDocks {
  QMainWindow* Window = nullptr;
};
TToolbarDocks MakeToolbarDocks(QMainWindow* Window);
// Several placers restore their toolbars inside one bracket; the window repaints once after it.
void BeginDocksUpdate(const TToolbarDocks& Docks);
void EndDocksUpdate(const TToolbarDocks& Docks);

// Where a toolbar was; stored as 34 bytes: int32 version 1, uint8 Visible, uint8 Docked, int32
// DockIndex, DockRow, DockPos, FloatingLeft, FloatingTop, FloatRightX, ClientHeight.
struct TToolbarPlacement {
  bool Visible = true;
  bool Docked = true;
  std::int32_t DockIndex = -1;
  std::int32_t DockRow = 0;
  std::int32_t DockPos = 0;
  std::int32_t FloatingLeft = 0;
  std::int32_t FloatingTop = 0;
  std::int32_t FloatRightX = 0;
  std::int32_t ClientHeight = 0;
  bool operator==(const TToolbarPlacement&) const = default;
};
inline constexpr int kToolbarPlacementSize = 34;

class TToolbarPlacer {
 public:
  using TInitializeEvent = std::function<void(TToolbarPlacer* Sender, TToolbarPlacement& Placement)>;
  // Restores the toolbar at once by LoadMode. With an action, the action shows and hides the
  // toolbar and its check mark follows the toolbar's visibility.
  TToolbarPlacer(QToolBar* Toolbar, const TLongStorageInfo& StorageInfo, TAutoStore StoreMode,
                 TAutoLoad LoadMode, TInitializeEvent OnInitialize, QAction* Action, const TToolbarDocks& Docks);
  // Saves by StoreMode.
  ~TToolbarPlacer();
  TToolbarPlacer(const TToolbarPlacer&) = delete;
  TToolbarPlacer& operator=(const TToolbarPlacer&) = delete;

  TToolbarPlacement GetPlacement() const;
  void ApplyPlacement(const TToolbarPlacement& P);
  static void ReadPlacement(TStream& Stream, TToolbarPlacement& P);
  static void WritePlacement(TStream& Stream, const TToolbarPlacement& P);
  virtual void InitializePlacement(TToolbarPlacement& Placement);

 private:
  QPointer<QToolBar> toolbar_;
  TLongStorageInfo info_;
  TAutoStore store_;
  TAutoLoad load_;
  TInitializeEvent on_initialize_;
  QPointer<QAction> action_;
  TToolbarDocks docks_;
};

// The drop-down on a toolbar: flat while idle, sunken while focused or under the mouse, and giving
// the focus back to where it came from when its list closes.
class TCustomDropDown97 : public TCustomDropDown {
  Q_OBJECT
 public:
  // The mouse monitor's events for this control.
  static constexpr int kMouseEnter = 0x400;
  static constexpr int kMouseLeave = 0x401;
  explicit TCustomDropDown97(QWidget* Parent = nullptr);
  ~TCustomDropDown97() override;

  bool MouseInside() const { return mouse_inside_; }
  bool Active() const;
  void CloseUp() override;
  void UpdateHeight();

 protected:
  bool event(QEvent* E) override;
  void focusInEvent(QFocusEvent* E) override;
  void focusOutEvent(QFocusEvent* E) override;

 private:
  void UpdateLook();
  bool mouse_inside_ = false;
  QPointer<QWidget> previous_focus_;
};

class TDropDown97 : public TCustomDropDown97 {
  Q_OBJECT
 public:
  using TCustomDropDown97::TCustomDropDown97;
};
