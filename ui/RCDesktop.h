#pragma once
// The multi-window desktop of an MDI main window. Every child window is backed by a persistent
// TDesktopItem that outlives its window: it remembers the window class, caption and icon, the
// normal bounds and the window state, whether the window is minimized into the minimize panel
// (then it stands there as a button and has no window), and the hints of the arrangement. The
// window itself, a TDesktopForm (an MDI child of the desktop's QMdiArea), exists only while the
// desktop is visible, the item is enabled and the item is not in the panel.
//
// TDesktop owns the items of one MDI main window: it shows or hides all their windows at once,
// collects the window moves of an arrangement or a stretch into one batch, stretches the layout
// when the client area changes size (250 ms after the last change), arranges the windows, lists
// them in the window menu and saves and restores the layout in the registry, an INI file or a data
// file. A stretch moves the windows only: the layout stays as it was read or last given, and is
// saved so. Two desktops may share one client area; each handles only its own windows.
//
// Everything here lives on the main thread.

#include "FClasses.h"
#include "FConst.h"
#include "RCAppInfo.h"
#include "RCMinimize.h"

#include <QAction>
#include <QIcon>
#include <QMdiSubWindow>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <QMdiArea>
#include <QMenu>
class TDesktop;
class TDesktopForm;
class TActivationMonitor;

// --- Window classes

// What the system calls a class of TDesktopForm: its stored name and how to make one.
struct TDesktopFormClassInfo {
  const char* Name;
  TDesktopForm* (*Create)(QWidget* Owner);
};
using TDesktopFormClass = const TDesktopFormClassInfo*;

// Declares and defines the window class of a TDesktopForm descendant (with a constructor taking
// the owner widget).
#define VELT_DESKTOP_FORM(Self) public: static TDesktopFormClass FormClass();
#define VELT_DEFINE_DESKTOP_FORM(Self)                                                    \
  TDesktopFormClass Self::FormClass() {                                                  \
    static const TDesktopFormClassInfo info{#Self, [](QWidget* o) -> TDesktopForm* { return new Self(o); }}; \
    return &info;                                                                        \
  }

// Process-wide list of window classes that stored layouts may name; names compare without regard
// to case, and the first class of a name stays.
void RegisterDesktopFormClass(TDesktopFormClass FormClass);
TDesktopFormClass FindDesktopFormClass(std::string_view Name);

// The integer that marks a bound not given yet.
inline constexpr std::int32_t kBoundNotGiven = static_cast<std::int32_t>(0x80000000u);

// --- Items

class TDesktopItem : public TVeltObject, public IMinimizable {
  VELT_CLASS(TDesktopItem)
 public:
  // Init: the defaults a derived item class changes in its own constructor (caption, icon,
  // arrangement order, proportion).
  TDesktopItem();
  ~TDesktopItem() override;

  // The virtual constructor's part after Init: window class, tag and flags.
  virtual void Create(TDesktopFormClass FormClass, std::int32_t Tag, std::int32_t Flags);

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  virtual void QueryNoClose(bool& NoClose);
  // A derived item keeps and reapplies its own view state across the life of its window.
  virtual void SaveFormState(TDesktopForm* Form);
  virtual void RestoreFormState(TDesktopForm* Form);

  // IMinimizable: into the panel (or an ordinary minimize) and back to the remembered state.
  void Minimize() override;
  void Restore() override;

  bool Shown() const { return shown_; }
  TMinimizeButton* Button() const { return button_; }
  std::int32_t Flags() const { return flags_; }
  std::int32_t Tag() const { return tag_; }
  TDesktop* Desktop() const { return desktop_; }
  TDesktopFormClass FormClass() const { return form_class_; }
  TDesktopForm* Form() const { return form_; }
  bool NoClose() const { return no_close_; }
  const QString& Caption() const { return caption_; }
  void SetCaption(const QString& Text);
  const QIcon& Icon() const { return icon_; }
  void SetIcon(const QIcon& Value);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool Value);
  std::int32_t Left() const { return left_; }
  std::int32_t Top() const { return top_; }
  std::int32_t Width() const { return width_; }
  std::int32_t Height() const { return height_; }
  bool BoundsGiven() const;
  // The bounds the layout holds (left, top, width, height): as read, or as last given by anyone
  // but the stretch onto the client area (the user's moves, an arrangement, the program). The
  // window's bounds above are these stretched onto the client area; a stored layout holds these,
  // so that a window that only followed the client area's size changes nothing stored.
  std::array<std::int32_t, 4> LayoutBounds() const { return {layout_left_, layout_top_, layout_width_, layout_height_}; }
  // 0 normal, 1 minimized, 2 maximized.
  int WindowState() const { return window_state_; }
  bool InPanel() const { return in_panel_; }
  int EffectiveState() const { return in_panel_ ? 1 : window_state_; }
  std::uint32_t ArrangeOrder = 2;
  std::int32_t MinWidth;
  std::int32_t MinHeight;
  std::int32_t ProportionX() const { return proportion_x_; }
  std::int32_t ProportionY() const { return proportion_y_; }
  void SetProportion(std::int32_t X, std::int32_t Y);

  void SetBounds(std::int32_t Left, std::int32_t Top, std::int32_t Width, std::int32_t Height);
  void SetEdges(std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom);
  void SetBoundsRect(const TRect& Rect) { SetEdges(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom); }
  void SetWindowState(int State);
  void UpdateVisibility();
  void CreateForm();
  void DestroyForm();
  void CreateMinimizeButton(bool Visible);
  void FreeMinimizeButton();

 private:
  friend class TDesktop;
  friend class TDesktopForm;
  void IconChanged();
  void PlaceWindow();
  // The window's bounds become the layout's, for every item of the desktop: a layout given on
  // the client area as it now stands.
  void TakeLayoutFromWindows();

  bool shown_ = false;
  QPointer<TMinimizeButton> button_;
  bool updating_ = false;
  bool form_closing_ = false;
  bool freeing_form_ = false;
  bool placing_ = false;  // the desktop moves the window on the item's behalf
  bool following_ = false;  // the item takes the bounds the window got from the desktop's placing
  std::int32_t flags_ = 0;
  std::int32_t tag_ = 0;
  TDesktop* desktop_ = nullptr;
  TDesktopFormClass form_class_ = nullptr;
  TDesktopForm* form_ = nullptr;
  bool no_close_ = false;
  QString caption_;
  QIcon icon_;
  bool enabled_ = true;
  std::int32_t left_ = kBoundNotGiven, top_ = kBoundNotGiven;
  std::int32_t width_ = kBoundNotGiven, height_ = kBoundNotGiven;
  std::int32_t layout_left_ = kBoundNotGiven, layout_top_ = kBoundNotGiven;
  std::int32_t layout_width_ = kBoundNotGiven, layout_height_ = kBoundNotGiven;
  int window_state_ = 0;
  bool in_panel_ = false;
  std::int32_t proportion_x_ = 2, proportion_y_ = 1;
};

// --- Windows

// The base of every desktop window. A desktop window is only ever made by its item's CreateForm,
// and its caption is changed only through the item.
class TDesktopForm : public QMdiSubWindow {
  Q_OBJECT
  VELT_DESKTOP_FORM(TDesktopForm)
 public:
  explicit TDesktopForm(QWidget* Owner = nullptr);
  ~TDesktopForm() override;

  TDesktopItem* Item() const { return item_; }
  bool Active() const { return active_; }
  virtual void Activated();
  virtual void Deactivated();
  void SetActivationMonitor(TActivationMonitor* Monitor);
  // Takes the window's normal bounds and state into the item.
  void UpdateItemFromWindow();

 protected:
  void closeEvent(QCloseEvent* Event) override;
  void moveEvent(QMoveEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void changeEvent(QEvent* Event) override;

 private:
  friend class TDesktopItem;
  bool caption_guard_ = false;
  TDesktopItem* item_ = nullptr;
  bool active_ = false;
  TActivationMonitor* monitor_ = nullptr;
};

// Tells its owner which of the registered windows is the current one: the active one, or with
// SingleIsCurrent the only registered window when none is active.
class TActivationMonitor {
 public:
  using TChangeEvent = std::function<void(TActivationMonitor* Sender, TDesktopForm* Form)>;
  TActivationMonitor(bool SingleIsCurrent, TChangeEvent OnChange);
  ~TActivationMonitor();
  TActivationMonitor(const TActivationMonitor&) = delete;
  TActivationMonitor& operator=(const TActivationMonitor&) = delete;

  void AddForm(TDesktopForm* Form);
  void RemoveForm(TDesktopForm* Form);
  int Count() const { return static_cast<int>(forms_.size()); }
  TDesktopForm* Forms(int Index) const;
  TDesktopForm* CurrentForm() const { return current_; }
  void Update();

 private:
  std::vector<TDesktopForm*> forms_;
  bool single_is_current_;
  TDesktopForm* single_ = nullptr;
  TDesktopForm* current_ = nullptr;
  TChangeEvent on_change_;
};

// --- Arrangement

enum TArrangeKind { akCascade = 0, akTileHorizontal = 1, akTileVertical = 2, akOptimal = 3 };
enum TLayoutMode { lmRow, lmColumn };
using TArrangeProc = void (TDesktop::*)(const TRect& Area, const std::vector<TDesktopItem*>& Group);

struct TArrangeGroup {
  std::vector<TDesktopItem*> Items;
  std::int32_t Id = 0;
  TRect Area{0, 0, 0, 0};
  TArrangeProc ArrangeProc = nullptr;
};

class TArrangeGroups {
 public:
  TArrangeGroup* Find(std::int32_t Id);
  TArrangeGroup* FindOrAdd(std::int32_t Id);
  int Count() const { return static_cast<int>(groups_.size()); }
  TArrangeGroup* Groups(int Index);

 private:
  std::vector<std::unique_ptr<TArrangeGroup>> groups_;
};

// The most windows the optimal arrangement lays out.
inline constexpr int kMaxOptimalWindows = 10;

// Ascending ArrangeOrder, then descending proportion area; equal items keep their order.
void SortGroup(std::vector<TDesktopItem*>& Group);
double LayoutSequence(const TRect& Rect, TLayoutMode Mode, const std::vector<TDesktopItem*>& Group, int First,
                      int Last, std::vector<TRect>& Rects);
void ChooseLayout(const TRect& Rect, const std::vector<TDesktopItem*>& Group, std::vector<TRect>& Rects);
struct TLayoutSize {
  int Width;
  int Height;
};
TLayoutSize MinimalLayoutSize(int Width, TLayoutMode Mode, const std::vector<TDesktopItem*>& Group, double Scale,
                              int First, int Last);
int MinimalGroupHeight(int Width, const std::vector<TDesktopItem*>& Group);
int BandHeight(const TRect& ClientArea, int Wanted);

// --- The desktop

struct TDesktopEvents {
  std::function<void(TDesktop* Sender)> OnCreateDefault;
  std::function<void(TDesktop* Sender, TDesktopItem* Item)> OnItemAdded;
  std::function<void(TDesktop* Sender, TDesktopItem* Item)> OnItemRemoved;
};

class TDesktop : public QObject {
  Q_OBJECT
 public:
  // Loads by AutoLoad at once; the destructor stores by AutoStore.
  TDesktop(QMdiArea* MdiClient, const TShortStorageInfoClass& StorageInfo, TAutoStore AutoStore,
           TAutoLoad AutoLoad, TDesktopEvents Events, TMinimizePanel* MinimizePanel, QMenu* WindowMenu);
  ~TDesktop() override;

  QMdiArea* MdiClient() const { return static_cast<QMdiArea*>(mdi_client_.data()); }
  TMinimizePanel* MinimizePanel() const { return minimize_panel_; }
  QMenu* WindowMenu() const { return window_menu_; }
  TShortStorageInfoClass StorageInfo{rkCurrentUser, "", "", ""};

  void Clear();
  void ResetToDefault();
  TDesktopItem* AddItem(TVeltClass ItemClass, TDesktopFormClass FormClass, std::int32_t Tag);
  TDesktopItem* CreateItem(TVeltClass ItemClass, TDesktopFormClass FormClass, std::int32_t Tag,
                           std::int32_t Flags);
  void InsertItem(TDesktopItem* Item);
  void RemoveItem(TDesktopItem* Item);
  void FreeItem(TDesktopItem* Item);
  // Frees, from the last to the first, every item of one of the classes; no classes: every item.
  void CloseItemsOfFormClasses(const std::vector<TDesktopFormClass>& Classes);
  int ItemCount() const { return static_cast<int>(items_.size()); }
  TDesktopItem* Items(int Index) const;
  TDesktopItem* ActiveItem() const;
  void ActivateItem(TDesktopItem* Item);

  bool Visible() const { return visible_; }
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  void SetVisible(bool Value);
  void UpdateItems();

  void BeginUpdate() { ++update_count_; }
  void EndUpdate();
  int UpdateCount() const { return update_count_; }
  void LockResize() { ++resize_lock_; }
  void UnlockResize() { --resize_lock_; }
  int ResizeLock() const { return resize_lock_; }
  bool RescalePending() const { return rescale_pending_; }
  // Stretches the layout onto the client area now, or when the desktop is shown again.
  void ClientResized();
  void FitToClient();
  TRect GetClientArea() const;
  // The single-shot timer that waits for the client area to stop changing size.
  const QTimer& ResizeTimer() const { return resize_timer_; }
  static constexpr int kResizeQuietMs = 250;

  void StoreFormStates();
  void SaveToStream(TStream& Stream);
  void LoadFromStream(TStream& Stream);
  void SaveToRegistry() { SaveTo(true); }
  void SaveToINIFile() { SaveTo(false); }
  void LoadFromRegistry() { LoadFrom(true); }
  void LoadFromINIFile() { LoadFrom(false); }

  void Arrange(int ArrangeKind);
  void Cascade(const TRect& Area, const std::vector<TDesktopItem*>& Group);
  void TileHorizontal(const TRect& Area, const std::vector<TDesktopItem*>& Group);
  void TileVertical(const TRect& Area, const std::vector<TDesktopItem*>& Group);
  void Optimal(const TRect& Area, const std::vector<TDesktopItem*>& Group);

  void RebuildWindowMenu();
  void UpdateWindowMenuChecks();
  // Lets the user pick one of Items in the window-list dialog and brings it to the front.
  void ShowMoreWindows(const std::vector<TDesktopItem*>& Items);

 protected:
  struct TDeferLoad {};
  // For descendants: loads nothing; the descendant's constructor calls RunAutoLoad at its end and
  // its destructor calls Shutdown first, so that its overrides take part in both.
  TDesktop(QMdiArea* MdiClient, const TShortStorageInfoClass& StorageInfo, TAutoStore AutoStore,
           TAutoLoad AutoLoad, TDesktopEvents Events, TMinimizePanel* MinimizePanel, QMenu* WindowMenu,
           TDeferLoad);
  void RunAutoLoad();
  void Shutdown();

  virtual std::int32_t GetGroup(TDesktopItem* Item);
  virtual void AssignGroupAreas(const TRect& ClientArea, int ArrangeKind, TArrangeGroups& Groups);
  virtual void DoCreateDefault();
  virtual void DoItemAdded(TDesktopItem* Item);
  virtual void DoItemRemoved(TDesktopItem* Item);

  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  friend class TDesktopItem;
  friend class TDesktopForm;
  void SaveTo(bool Reg);
  void LoadFrom(bool Reg);
  void ClientSizeChanged();
  void SubWindowActivated(QMdiSubWindow* Window);

  // Kept as a plain widget: it is compared while the client area is being destroyed.
  QPointer<QWidget> mdi_client_;
  QPointer<QMenu> window_menu_;
  QPointer<TMinimizePanel> minimize_panel_;
  TDesktopEvents events_;
  TAutoLoad auto_load_;
  TAutoStore auto_store_;
  QTimer resize_timer_;
  int last_width_ = 0, last_height_ = 0;
  int resize_lock_ = 0;
  bool rescale_pending_ = false;
  // The layout is being stretched onto the client area: the windows' bounds change, the layout's stay.
  bool stretching_ = false;
  int update_count_ = 0;
  std::vector<TDesktopItem*> pending_;
  std::vector<TDesktopItem*> items_;
  bool visible_ = false;
  bool shut_down_ = false;
  TDesktopForm* active_form_ = nullptr;  // cleared by the window's destructor
};

// A desktop whose one table window (flag bit 0) is arranged in a band along the bottom.
class TDesktopWithTable : public TDesktop {
  Q_OBJECT
 public:
  TDesktopWithTable(QMdiArea* MdiClient, const TShortStorageInfoClass& StorageInfo, TAutoStore AutoStore,
                    TAutoLoad AutoLoad, TDesktopEvents Events, TMinimizePanel* MinimizePanel, QMenu* WindowMenu);
  ~TDesktopWithTable() override;

  TDesktopItem* TableItem() const { return table_item_; }
  // The table item, made with flag 1 when there is none yet.
  TDesktopItem* AddTableItem(TVeltClass ItemClass, TDesktopFormClass FormClass, std::int32_t Tag);

 protected:
  std::int32_t GetGroup(TDesktopItem* Item) override;
  void AssignGroupAreas(const TRect& ClientArea, int ArrangeKind, TArrangeGroups& Groups) override;
  void DoItemAdded(TDesktopItem* Item) override;
  void DoItemRemoved(TDesktopItem* Item) override;

 private:
  TDesktopItem* table_item_ = nullptr;
};

// A desktop whose table windows (flag bit 0) share a band along the bottom.
class TDesktopWithTables : public TDesktop {
  Q_OBJECT
 public:
  TDesktopWithTables(QMdiArea* MdiClient, const TShortStorageInfoClass& StorageInfo, TAutoStore AutoStore,
                     TAutoLoad AutoLoad, TDesktopEvents Events, TMinimizePanel* MinimizePanel, QMenu* WindowMenu);
  ~TDesktopWithTables() override;

  const std::vector<TDesktopItem*>& TableItems() const { return table_items_; }

 protected:
  std::int32_t GetGroup(TDesktopItem* Item) override;
  void AssignGroupAreas(const TRect& ClientArea, int ArrangeKind, TArrangeGroups& Groups) override;
  void DoItemAdded(TDesktopItem* Item) override;
  void DoItemRemoved(TDesktopItem* Item) override;

 private:
  std::vector<TDesktopItem*> table_items_;
};

// --- Window menu

class TDesktopMenuItem : public QAction {
  Q_OBJECT
 public:
  enum TKind { mkWindow = 0, mkMore = 1, mkSeparator = 2 };
  static TDesktopMenuItem* CreateForItem(TDesktop* Desktop, QChar AccelChar, TDesktopItem* Item, QObject* Owner);
  static TDesktopMenuItem* CreateMore(TDesktop* Desktop, std::vector<TDesktopItem*> ItemList, QObject* Owner);
  static TDesktopMenuItem* CreateSeparator(TDesktop* Desktop, QObject* Owner);

  TKind Kind() const { return kind_; }
  TDesktop* Desktop() const { return desktop_; }
  TDesktopItem* Item() const { return item_; }
  const std::vector<TDesktopItem*>& ItemList() const { return item_list_; }

 private:
  TDesktopMenuItem(TKind Kind, TDesktop* Desktop, QObject* Owner);
  TKind kind_;
  TDesktop* desktop_;
  TDesktopItem* item_ = nullptr;
  std::vector<TDesktopItem*> item_list_;
};
