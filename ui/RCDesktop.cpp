#include "RCDesktop.h"

#include "KVMessage.h"
#include "RCDesktopDlg.h"
#include "ScopedFlag.h"
#include "WRStream.h"

#include <QApplication>
#include <QCollator>
#include <QEvent>
#include <QMdiArea>
#include <QMenu>
#include <QResizeEvent>
#include <QStyle>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const char kIndexFormat[] = "%s%2.2d";
const char kWindowName[] = "Window";

std::vector<TDesktopFormClass>& FormClassList() {
  static std::vector<TDesktopFormClass> list;
  return list;
}

// The item whose window is being constructed: the window's constructor takes it from here.
TDesktopItem* g_creating_item = nullptr;

// Stored layouts name the item class; it is readable as soon as this unit is part of a program.
[[maybe_unused]] const bool ItemClassRegistered = (RegisterPersistentClass(TDesktopItem::StaticClass()), true);

// Nearest integer, halves to even (the default rounding mode).
std::int32_t Near(double X) { return static_cast<std::int32_t>(std::lrint(X)); }

bool SameName(std::string_view A, std::string_view B) {
  return A.size() == B.size() &&
         std::equal(A.begin(), A.end(), B.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

// The size between two edges. Edges stretched from a damaged layout may lie far apart; the size
// must not overflow.
std::int32_t Span(std::int32_t Lo, std::int32_t Hi) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{Hi} - Lo, INT32_MIN, INT32_MAX));
}

// Whether each of a window's four bounds is given.
bool AllGiven(std::int32_t Left, std::int32_t Top, std::int32_t Width, std::int32_t Height) {
  return Left != kBoundNotGiven && Top != kBoundNotGiven && Width != kBoundNotGiven && Height != kBoundNotGiven;
}

int StyleMetric(QStyle::PixelMetric Metric, int Fallback) {
  return qApp ? QApplication::style()->pixelMetric(Metric) : Fallback;
}

}  // namespace

void RegisterDesktopFormClass(TDesktopFormClass FormClass) {
  if (!FormClass || FindDesktopFormClass(FormClass->Name)) return;
  FormClassList().push_back(FormClass);
}

TDesktopFormClass FindDesktopFormClass(std::string_view Name) {
  for (TDesktopFormClass c : FormClassList())
    if (SameName(c->Name, Name)) return c;
  return nullptr;
}

// =================================================================================================
// TDesktopItem

VELT_DEFINE_CLASS(TDesktopItem, TVeltObject)

TDesktopItem::TDesktopItem() {
  const int frame = StyleMetric(QStyle::PM_MdiSubWindowFrameWidth, 4);
  MinWidth = 112 + 2 * frame;
  MinHeight = StyleMetric(QStyle::PM_TitleBarHeight, 22) + 2 * frame;
}

TDesktopItem::~TDesktopItem() {
  DestroyForm();
  FreeMinimizeButton();
  if (TDesktop* desktop = desktop_) {
    desktop->RemoveItem(this);
    desktop_ = nullptr;
    desktop->RebuildWindowMenu();
  }
}

void TDesktopItem::Create(TDesktopFormClass FormClass, std::int32_t Tag, std::int32_t Flags) {
  flags_ = Flags;
  tag_ = Tag;
  form_class_ = FormClass;
  desktop_ = nullptr;
  form_ = nullptr;
  enabled_ = true;
  left_ = top_ = width_ = height_ = kBoundNotGiven;
  layout_left_ = layout_top_ = layout_width_ = layout_height_ = kBoundNotGiven;
  window_state_ = 0;
  in_panel_ = false;
  QueryNoClose(no_close_);
}

void TDesktopItem::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 1);
  flags_ = ReadInteger(Stream);
  tag_ = ReadInteger(Stream);
  const std::string class_name = ReadString(Stream);
  enabled_ = ReadBoolean(Stream);
  const TPoint place = ReadPoint(Stream);
  const TPoint size = ReadPoint(Stream);
  const std::int32_t state = ReadInteger(Stream);
  in_panel_ = ReadBoolean(Stream);
  if (state < 0 || state > 2) throw EReadError("Chyba čtení: poškozený stav okna.");
  layout_left_ = left_ = place.X;
  layout_top_ = top_ = place.Y;
  layout_width_ = width_ = size.X;
  layout_height_ = height_ = size.Y;
  window_state_ = state;
  form_class_ = FindDesktopFormClass(class_name);
  desktop_ = nullptr;
  form_ = nullptr;
  QueryNoClose(no_close_);
  if (!form_class_) RaiseInternalError("RCDesktop", 1, "Read of unregistred TDesktopForm class");
}

void TDesktopItem::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 1);
  WriteInteger(Stream, flags_);
  WriteInteger(Stream, tag_);
  WriteString(Stream, form_class_ ? form_class_->Name : "");
  WriteBoolean(Stream, enabled_);
  WritePoint(Stream, TPoint{layout_left_, layout_top_});
  WritePoint(Stream, TPoint{layout_width_, layout_height_});
  WriteInteger(Stream, window_state_);
  WriteBoolean(Stream, in_panel_);
}

void TDesktopItem::QueryNoClose(bool& NoClose) { NoClose = false; }
void TDesktopItem::SaveFormState(TDesktopForm*) {}
void TDesktopItem::RestoreFormState(TDesktopForm*) {}

void TDesktopItem::Minimize() { SetWindowState(1); }
void TDesktopItem::Restore() { SetWindowState(window_state_); }

bool TDesktopItem::BoundsGiven() const { return AllGiven(left_, top_, width_, height_); }

void TDesktopItem::SetProportion(std::int32_t X, std::int32_t Y) {
  proportion_x_ = std::max(1, X);
  proportion_y_ = std::max(1, Y);
}

void TDesktopItem::SetCaption(const QString& Text) {
  if (Text == caption_) return;
  caption_ = Text;
  if (form_) {
    const velt::ScopedFlag captionGuard(form_->caption_guard_);
    form_->setWindowTitle(caption_);
  }
  if (button_) button_->SetCaption(caption_);
  if (desktop_) desktop_->RebuildWindowMenu();
}

void TDesktopItem::SetIcon(const QIcon& Value) {
  icon_ = Value;
  IconChanged();
}

void TDesktopItem::IconChanged() {
  if (form_) form_->setWindowIcon(icon_);
  if (button_) button_->SetIcon(icon_);
}

void TDesktopItem::SetEnabled(bool Value) {
  if (Value == enabled_) return;
  enabled_ = Value;
  UpdateVisibility();
}

void TDesktopItem::SetBounds(std::int32_t L, std::int32_t T, std::int32_t W, std::int32_t H) {
  if (L == left_ && T == top_ && W == width_ && H == height_ && EffectiveState() == 0) return;
  left_ = L;
  top_ = T;
  width_ = W;
  height_ = H;
  if (!following_ && !(desktop_ && desktop_->stretching_)) TakeLayoutFromWindows();
  if (!form_ || updating_) return;
  if (desktop_ && desktop_->update_count_ > 0) {
    if (std::find(desktop_->pending_.begin(), desktop_->pending_.end(), this) == desktop_->pending_.end())
      desktop_->pending_.push_back(this);
  } else {
    PlaceWindow();
  }
}

void TDesktopItem::TakeLayoutFromWindows() {
  const auto take = [](TDesktopItem& Item) {
    Item.layout_left_ = Item.left_, Item.layout_top_ = Item.top_;
    Item.layout_width_ = Item.width_, Item.layout_height_ = Item.height_;
  };
  take(*this);
  if (desktop_)
    for (TDesktopItem* item : desktop_->items_) take(*item);
}

void TDesktopItem::SetEdges(std::int32_t L, std::int32_t T, std::int32_t R, std::int32_t B) {
  SetBounds(L, T, Span(L, R), Span(T, B));
}

// Puts the window, as a normal window, at the item's bounds; the window's own notifications are
// ignored meanwhile and the item then takes the result once.
void TDesktopItem::PlaceWindow() {
  if (!form_) return;
  velt::ScopedFlag placingGuard(placing_);
  if (form_->isMaximized() || form_->isMinimized()) form_->showNormal();
  if (BoundsGiven()) form_->setGeometry(left_, top_, width_, height_);
  placingGuard.Release();
  const velt::ScopedFlag followingGuard(following_);
  form_->UpdateItemFromWindow();
}

void TDesktopItem::SetWindowState(int State) {
  const int old_state = window_state_;
  const bool old_panel = in_panel_;
  if (State == 1 && desktop_ && desktop_->MinimizePanel()) {
    in_panel_ = true;  // WindowState stays, so Restore brings back the state the window had
  } else {
    window_state_ = State;
    in_panel_ = false;
  }
  if (!shown_ || updating_) return;
  if (old_panel == in_panel_ && old_state == window_state_) return;
  if (!old_panel && in_panel_) {
    CreateMinimizeButton(false);
    DestroyForm();
    if (button_) button_->show();
  } else if (old_panel && !in_panel_) {
    if (button_) button_->hide();
    CreateForm();
    FreeMinimizeButton();
  } else if (form_) {
    const velt::ScopedFlag placingGuard(placing_);
    if (window_state_ == 2)
      form_->showMaximized();
    else if (window_state_ == 1)
      form_->showMinimized();
    else
      form_->showNormal();
  }
}

void TDesktopItem::UpdateVisibility() {
  if (!desktop_) return;
  if (!shown_) {
    const bool panel = desktop_->MinimizePanel() != nullptr;
    if (in_panel_ && !panel) {
      in_panel_ = false;
      window_state_ = 1;
    } else if (window_state_ == 1 && panel) {
      in_panel_ = true;
      window_state_ = 0;
    }
  }
  const bool now = desktop_->Visible() && enabled_;
  if (now == shown_) return;
  shown_ = now;
  if (!shown_) {
    DestroyForm();
    FreeMinimizeButton();
  } else if (in_panel_) {
    CreateMinimizeButton(true);
  } else {
    CreateForm();
  }
  desktop_->RebuildWindowMenu();
}

void TDesktopItem::CreateForm() {
  if (form_ || !form_class_ || !desktop_ || !desktop_->MdiClient()) return;
  g_creating_item = this;
  TDesktopForm* form = form_class_->Create(nullptr);
  g_creating_item = nullptr;
  velt::ScopedFlag captionGuard(form->caption_guard_);
  form->setWindowTitle(caption_);
  captionGuard.Release();
  if (!icon_.isNull()) form->setWindowIcon(icon_);
  if (no_close_) form->setWindowFlag(Qt::WindowCloseButtonHint, false);
  velt::ScopedFlag placingGuard(placing_);
  desktop_->MdiClient()->addSubWindow(form);
  // Bounds never given leave the place and size to the client area, and the layout takes them.
  const bool placed = BoundsGiven();
  if (placed) form->setGeometry(left_, top_, width_, height_);
  if (window_state_ == 2)
    form->showMaximized();
  else if (window_state_ == 1)
    form->showMinimized();
  else
    form->show();
  placingGuard.Release();
  {
    const velt::ScopedFlag followingGuard(following_);
    if (!placed) following_ = false;
    form->UpdateItemFromWindow();
  }
  RestoreFormState(form);
}

void TDesktopItem::DestroyForm() {
  if (!form_) return;
  SaveFormState(form_);
  form_closing_ = true;
  freeing_form_ = true;
  delete form_;
  form_ = nullptr;
  form_closing_ = false;
  freeing_form_ = false;
}

void TDesktopItem::CreateMinimizeButton(bool Visible) {
  if (button_ || !desktop_ || !desktop_->MinimizePanel()) return;
  button_ = desktop_->MinimizePanel()->AddButton(this, caption_, Visible, icon_);
}

void TDesktopItem::FreeMinimizeButton() { delete button_.data(); }

// =================================================================================================
// TDesktopForm

VELT_DEFINE_DESKTOP_FORM(TDesktopForm)

TDesktopForm::TDesktopForm(QWidget* Owner) : QMdiSubWindow(Owner) {
  item_ = g_creating_item;
  g_creating_item = nullptr;
  if (item_) item_->form_ = this;
  // Closing a desktop window frees it, and with it its item.
  setAttribute(Qt::WA_DeleteOnClose);
}

TDesktopForm::~TDesktopForm() {
  SetActivationMonitor(nullptr);
  TDesktopItem* item = item_;
  if (!item) return;
  if (item->desktop_ && item->desktop_->active_form_ == this) item->desktop_->active_form_ = nullptr;
  item_ = nullptr;
  item->form_ = nullptr;
  if (!item->freeing_form_) delete item;  // the user closed the window: the item leaves too
}

void TDesktopForm::Activated() {
  active_ = true;
  if (monitor_) monitor_->Update();
}

void TDesktopForm::Deactivated() {
  active_ = false;
  if (monitor_) monitor_->Update();
}

void TDesktopForm::SetActivationMonitor(TActivationMonitor* Monitor) {
  if (Monitor == monitor_) return;
  if (monitor_) monitor_->RemoveForm(this);
  monitor_ = Monitor;
  if (monitor_) monitor_->AddForm(this);
}

void TDesktopForm::UpdateItemFromWindow() {
  if (!item_ || item_->form_closing_ || item_->placing_) return;
  const Qt::WindowStates st = windowState();
  const bool minimized = st & Qt::WindowMinimized;
  const bool maximized = st & Qt::WindowMaximized;
  // A minimize goes into the panel (queued by changeEvent); the passing MDI icon is not a state.
  if (minimized && item_->desktop_ && item_->desktop_->MinimizePanel()) return;
  const velt::ScopedFlag updatingGuard(item_->updating_);
  if (!minimized && !maximized) item_->SetBounds(x(), y(), width(), height());
  item_->SetWindowState(minimized ? 1 : maximized ? 2 : 0);
}

void TDesktopForm::closeEvent(QCloseEvent* Event) {
  if (item_ && item_->no_close_) {
    Event->ignore();
    return;
  }
  QMdiSubWindow::closeEvent(Event);
}

void TDesktopForm::moveEvent(QMoveEvent* Event) {
  QMdiSubWindow::moveEvent(Event);
  UpdateItemFromWindow();
}

void TDesktopForm::resizeEvent(QResizeEvent* Event) {
  QMdiSubWindow::resizeEvent(Event);
  UpdateItemFromWindow();
}

void TDesktopForm::changeEvent(QEvent* Event) {
  QMdiSubWindow::changeEvent(Event);
  if (!item_) return;
  if (Event->type() == QEvent::WindowTitleChange && !caption_guard_ && windowTitle() != item_->caption_) {
    // The caption belongs to the item; a change past it is put back.
    const velt::ScopedFlag captionGuard(caption_guard_);
    setWindowTitle(item_->caption_);
    return;
  }
  if (Event->type() != QEvent::WindowStateChange) return;
  const auto* change = static_cast<QWindowStateChangeEvent*>(Event);
  TDesktop* desktop = item_->desktop_;
  if (!item_->placing_ && !item_->form_closing_ && (windowState() & Qt::WindowMinimized) &&
      !(change->oldState() & Qt::WindowMinimized) && desktop && desktop->MinimizePanel()) {
    // The minimize command puts the window into the panel. The window cannot free itself inside
    // its own event, so the move follows once this event has been handled.
    item_->window_state_ = (change->oldState() & Qt::WindowMaximized) ? 2 : 0;
    QPointer<TDesktopForm> self(this);
    QMetaObject::invokeMethod(
        desktop, [self] { if (self && self->item_) self->item_->Minimize(); }, Qt::QueuedConnection);
    return;
  }
  UpdateItemFromWindow();
}

// =================================================================================================
// TActivationMonitor

TActivationMonitor::TActivationMonitor(bool SingleIsCurrent, TChangeEvent OnChange)
    : single_is_current_(SingleIsCurrent), on_change_(std::move(OnChange)) {}

TActivationMonitor::~TActivationMonitor() {
  on_change_ = nullptr;
  while (!forms_.empty()) forms_.back()->SetActivationMonitor(nullptr);
}

void TActivationMonitor::AddForm(TDesktopForm* Form) {
  forms_.push_back(Form);
  Update();
}

void TActivationMonitor::RemoveForm(TDesktopForm* Form) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), Form), forms_.end());
  Update();
}

TDesktopForm* TActivationMonitor::Forms(int Index) const {
  return Index >= 0 && Index < Count() ? forms_[static_cast<size_t>(Index)] : nullptr;
}

void TActivationMonitor::Update() {
  TDesktopForm* old_current = current_;
  TDesktopForm* active = nullptr;
  for (TDesktopForm* f : forms_)
    if (f->Active()) active = f;
  single_ = single_is_current_ && forms_.size() == 1 ? forms_.front() : nullptr;
  current_ = active ? active : single_;
  if (current_ != old_current && on_change_) on_change_(this, current_);
}

// =================================================================================================
// TDesktop

TDesktop::TDesktop(QMdiArea* MdiClient, const TShortStorageInfoClass& Info, TAutoStore AutoStore,
                   TAutoLoad AutoLoad, TDesktopEvents Events, TMinimizePanel* Panel, QMenu* WindowMenu)
    : TDesktop(MdiClient, Info, AutoStore, AutoLoad, std::move(Events), Panel, WindowMenu, TDeferLoad{}) {
  RunAutoLoad();
}

TDesktop::TDesktop(QMdiArea* MdiClient, const TShortStorageInfoClass& Info, TAutoStore AutoStore,
                   TAutoLoad AutoLoad, TDesktopEvents Events, TMinimizePanel* Panel, QMenu* WindowMenu, TDeferLoad)
    : mdi_client_(MdiClient), window_menu_(WindowMenu), minimize_panel_(Panel), events_(std::move(Events)),
      auto_load_(AutoLoad), auto_store_(AutoStore) {
  StorageInfo.Assign(Info);
  resize_timer_.setSingleShot(true);
  resize_timer_.setInterval(kResizeQuietMs);
  connect(&resize_timer_, &QTimer::timeout, this, &TDesktop::ClientResized);
  if (mdi_client_) {
    last_width_ = mdi_client_->width();
    last_height_ = mdi_client_->height();
    mdi_client_->installEventFilter(this);
    connect(MdiClient, &QMdiArea::subWindowActivated, this, &TDesktop::SubWindowActivated);
    // The client area frees its child windows; the items let go of them first and stay.
    connect(mdi_client_, &QObject::destroyed, this, [this](QObject* client) {
      client->removeEventFilter(this);
      for (TDesktopItem* item : items_) item->DestroyForm();
    });
  }
}

void TDesktop::RunAutoLoad() {
  switch (auto_load_) {
    case alInitializeEmpty: Clear(); break;
    case alInitializeDefault: ResetToDefault(); break;
    case alLoadFromRegistry: LoadFromRegistry(); break;
    case alLoadFromINIFile: LoadFromINIFile(); break;
  }
}

void TDesktop::Shutdown() {
  if (shut_down_) return;
  shut_down_ = true;
  resize_timer_.stop();
  if (auto_store_ == asStoreToRegistry)
    SaveToRegistry();
  else if (auto_store_ == asStoreToINIFile)
    SaveToINIFile();
  Clear();
  visible_ = false;
  RebuildWindowMenu();
}

TDesktop::~TDesktop() {
  Shutdown();
  if (mdi_client_) mdi_client_->removeEventFilter(this);
}

void TDesktop::Clear() {
  while (!items_.empty()) delete items_.back();
  update_count_ = 0;
  pending_.clear();
}

void TDesktop::ResetToDefault() {
  Clear();
  DoCreateDefault();
  ClientResized();
}

TDesktopItem* TDesktop::AddItem(TVeltClass ItemClass, TDesktopFormClass FormClass, std::int32_t Tag) {
  return CreateItem(ItemClass, FormClass, Tag, 0);
}

TDesktopItem* TDesktop::CreateItem(TVeltClass ItemClass, TDesktopFormClass FormClass, std::int32_t Tag,
                                   std::int32_t Flags) {
  if (!ItemClass || !ItemClass->NewInstance || !ItemClass->InheritsFrom(TDesktopItem::StaticClass()))
    RaiseInternalError("RCDesktop", 3, "Očekávána třída položky plochy");
  auto* item = static_cast<TDesktopItem*>(ItemClass->NewInstance());
  item->Create(FormClass, Tag, Flags);
  item->desktop_ = this;
  InsertItem(item);
  item->UpdateVisibility();
  return item;
}

void TDesktop::InsertItem(TDesktopItem* Item) {
  items_.push_back(Item);
  DoItemAdded(Item);
}

void TDesktop::RemoveItem(TDesktopItem* Item) {
  DoItemRemoved(Item);
  items_.erase(std::remove(items_.begin(), items_.end(), Item), items_.end());
  pending_.erase(std::remove(pending_.begin(), pending_.end(), Item), pending_.end());
}

void TDesktop::FreeItem(TDesktopItem* Item) { delete Item; }

void TDesktop::CloseItemsOfFormClasses(const std::vector<TDesktopFormClass>& Classes) {
  for (int i = ItemCount() - 1; i >= 0; --i) {
    if (i >= ItemCount()) continue;
    TDesktopItem* item = items_[static_cast<size_t>(i)];
    if (Classes.empty() || std::find(Classes.begin(), Classes.end(), item->FormClass()) != Classes.end())
      delete item;
  }
}

TDesktopItem* TDesktop::Items(int Index) const {
  return Index >= 0 && Index < ItemCount() ? items_[static_cast<size_t>(Index)] : nullptr;
}

TDesktopItem* TDesktop::ActiveItem() const {
  if (!mdi_client_) return nullptr;
  auto* form = qobject_cast<TDesktopForm*>(MdiClient()->currentSubWindow());
  if (!form || !form->Item() || form->Item()->desktop_ != this) return nullptr;
  return form->Item();
}

void TDesktop::ActivateItem(TDesktopItem* Item) {
  if (!visible_ || !mdi_client_) return;
  if (Item && Item->Enabled()) {
    Item->Restore();
    if (Item->Form()) MdiClient()->setActiveSubWindow(Item->Form());
  } else if (!Item) {
    MdiClient()->setActiveSubWindow(nullptr);
  }
}

void TDesktop::SetVisible(bool Value) {
  if (Value == visible_) return;
  if (Value && rescale_pending_) {
    rescale_pending_ = false;
    FitToClient();  // the items have no windows yet
  }
  visible_ = Value;
  UpdateItems();
  RebuildWindowMenu();
}

void TDesktop::UpdateItems() {
  // A copy: an item may leave while its window comes or goes.
  const std::vector<TDesktopItem*> items = items_;
  for (TDesktopItem* item : items)
    if (std::find(items_.begin(), items_.end(), item) != items_.end()) item->UpdateVisibility();
}

void TDesktop::EndUpdate() {
  if (update_count_ <= 0) return;
  if (--update_count_ > 0) return;
  const std::vector<TDesktopItem*> pending = std::move(pending_);
  pending_.clear();
  for (TDesktopItem* item : pending) item->PlaceWindow();
}

void TDesktop::ClientResized() {
  if (visible_)
    FitToClient();
  else
    rescale_pending_ = true;
}

TRect TDesktop::GetClientArea() const {
  if (!mdi_client_) return TRect{0, 0, 0, 0};
  const QSize size = MdiClient()->viewport()->size();
  return TRect{0, 0, size.width(), size.height()};
}

namespace {

// An item's bounds when a layout is stretched onto a client area.
struct TFittedBounds {
  TDesktopItem* Item;
  std::int32_t Left, Top, Width, Height;
};

// The layout of Items stretched onto Client: the union of the normal windows' layout bounds
// (enabled, not maximized, bounds given) becomes the client area. Empty when nothing is to be
// stretched.
std::vector<TFittedBounds> FittedToClient(const std::vector<TDesktopItem*>& Items, const TRect& Client) {
  std::vector<TDesktopItem*> candidates;
  bool have_union = false;
  std::int64_t ul = 0, ut = 0, ur = 0, ub = 0;
  for (TDesktopItem* item : Items) {
    const auto [left, top, width, height] = item->LayoutBounds();
    if (!item->Enabled() || item->EffectiveState() == 2 || !AllGiven(left, top, width, height)) continue;
    candidates.push_back(item);
    const std::int64_t l = left, t = top;
    const std::int64_t r = l + width, b = t + height;
    if (r <= l || b <= t) continue;  // an empty rectangle does not widen the union
    if (!have_union) {
      ul = l, ut = t, ur = r, ub = b;
      have_union = true;
    } else {
      ul = std::min(ul, l), ut = std::min(ut, t), ur = std::max(ur, r), ub = std::max(ub, b);
    }
  }
  if (candidates.empty() || !have_union || Client.Right <= Client.Left || Client.Bottom <= Client.Top) return {};
  const double sx = double(Client.Right - Client.Left) / double(ur - ul);
  const double sy = double(Client.Bottom - Client.Top) / double(ub - ut);
  const double ox = double(Client.Left) - double(ul), oy = double(Client.Top) - double(ut);
  std::vector<TFittedBounds> fitted;
  for (TDesktopItem* item : candidates) {
    const auto [layoutLeft, layoutTop, width, height] = item->LayoutBounds();
    const double l = layoutLeft, t = layoutTop;
    const std::int32_t left = Near((l + ox) * sx), top = Near((t + oy) * sy);
    fitted.push_back({item, left, top, Span(left, Near((l + width + ox) * sx)), Span(top, Near((t + height + oy) * sy))});
  }
  return fitted;
}

}  // namespace

void TDesktop::FitToClient() {
  const std::vector<TFittedBounds> fitted = FittedToClient(items_, GetClientArea());
  if (fitted.empty()) return;
  const velt::ScopedFlag stretchingGuard(stretching_);
  BeginUpdate();
  for (const TFittedBounds& f : fitted) f.Item->SetBounds(f.Left, f.Top, f.Width, f.Height);
  EndUpdate();
}

bool TDesktop::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == mdi_client_ && Event->type() == QEvent::Resize) ClientSizeChanged();
  return QObject::eventFilter(Watched, Event);
}

// A live resize sends many size changes; the layout is stretched once, when the client area has
// kept its size for the quiet time. Everything runs on the main thread.
void TDesktop::ClientSizeChanged() {
  const int w = mdi_client_->width(), h = mdi_client_->height();
  if (w == last_width_ && h == last_height_) return;
  last_width_ = w;
  last_height_ = h;
  if (resize_lock_ > 0) return;  // remembered, so the next change is measured from here
  resize_timer_.start();
}

void TDesktop::SubWindowActivated(QMdiSubWindow* Window) {
  auto* form = qobject_cast<TDesktopForm*>(Window);
  if (form && (!form->Item() || form->Item()->desktop_ != this)) form = nullptr;
  if (form != active_form_) {
    if (active_form_) active_form_->Deactivated();
    active_form_ = form;
    if (form) form->Activated();
  }
  UpdateWindowMenuChecks();
}

void TDesktop::StoreFormStates() {
  for (TDesktopItem* item : items_)
    if (item->Form()) item->SaveFormState(item->Form());
}

void TDesktop::SaveToStream(TStream& Stream) {
  StoreFormStates();
  // The items store their layout's bounds, which no stretch onto the client area changes: reading
  // stretches them onto the client area of that moment, so the layout saved again is the same.
  WriteInteger(Stream, ItemCount());
  for (TDesktopItem* item : items_) WriteObject(Stream, item, 0);
}

void TDesktop::LoadFromStream(TStream& Stream) {
  Clear();
  const std::int32_t count = ReadInteger(Stream);
  if (count < 0 || count > velt::BytesLeft(Stream) / 4) throw EReadError("Chyba čtení: poškozený seznam oken.");
  std::vector<std::unique_ptr<TDesktopItem>> read;
  for (std::int32_t i = 0; i < count; ++i) {
    // A stored layout is outside input: only desktop items are built from it.
    std::unique_ptr<TDesktopItem> item = velt::ReadObjectAs<TDesktopItem>(Stream, 0);
    if (!item) throw EReadError("Chyba čtení: chybí okno.");
    read.push_back(std::move(item));
  }
  for (auto& item : read) {
    item->desktop_ = this;
    InsertItem(item.release());
  }
  UpdateItems();
  ClientResized();
}

void TDesktop::SaveTo(bool Reg) {
  TCustomAppInfo* app = StorageInfo.AppInfo();
  if (!app) return;
  StoreFormStates();
  if (!(Reg ? app->OpenRegKey(StorageInfo.RegRootKey, StorageInfo.RegSubKey, true, kRegAccessWrite)
            : app->OpenIni(StorageInfo.INIFileName, StorageInfo.INISection)))
    return;
  Reg ? app->DeleteRegValues(FormatName(kWindowName, "%s##")) : app->DeleteIniKeys(FormatName(kWindowName, "%s##"));
  auto writer = [](TStream& st, void* d) { WriteObject(st, static_cast<const TDesktopItem*>(d), 0); };
  for (int i = 0; i < ItemCount(); ++i) {
    const std::string name = FormatIndexedName(kWindowName, kIndexFormat, i);
    Reg ? app->WriteRegStream(name, Items(i), writer) : app->WriteIniStream(name, Items(i), writer);
  }
  const std::string list = FormatListName(kWindowName);
  if (ItemCount() > 0)
    Reg ? app->DeleteRegValue(list) : app->DeleteIniKey(list);
  else
    Reg ? app->WriteRegString(list, GetEmptyListMarker()) : app->WriteIniString(list, GetEmptyListMarker());
  Reg ? app->CloseRegKey() : app->CloseIni();
}

void TDesktop::LoadFrom(bool Reg) {
  Clear();
  bool ok = true;
  std::vector<std::unique_ptr<TDesktopItem>> read;
  TCustomAppInfo* app = StorageInfo.AppInfo();
  if (app && (Reg ? app->OpenRegKey(StorageInfo.RegRootKey, StorageInfo.RegSubKey, false, kRegAccessRead)
                  : app->OpenIni(StorageInfo.INIFileName, StorageInfo.INISection))) {
    // A stored layout is outside input: only desktop items are built from it.
    auto reader = [](TStream& st, void* d) {
      *static_cast<std::unique_ptr<TDesktopItem>*>(d) = velt::ReadObjectAs<TDesktopItem>(st, 0);
    };
    for (int a = 0;; ++a) {
      const std::string name = FormatIndexedName(kWindowName, kIndexFormat, a);
      if (!(Reg ? app->RegValueExists(name) : app->IniKeyExists(name))) break;
      std::unique_ptr<TDesktopItem> item;
      ok = (Reg ? app->ReadRegStream(name, &item, reader) : app->ReadIniStream(name, &item, reader)) && item;
      read.push_back(std::move(item));
      if (!ok) break;
    }
    if (ok && read.empty()) {
      // A desktop saved empty loads empty; a key without any layout gets the default windows.
      std::string marker;
      const std::string list = FormatListName(kWindowName);
      ok = Reg ? app->ReadRegString(list, marker) : app->ReadIniString(list, marker);
    }
    Reg ? app->CloseRegKey() : app->CloseIni();
  } else {
    ok = false;
  }
  if (ok) {
    for (auto& item : read) {
      item->desktop_ = this;
      InsertItem(item.release());
    }
    UpdateItems();
  } else {
    read.clear();
    DoCreateDefault();
  }
  ClientResized();
}

std::int32_t TDesktop::GetGroup(TDesktopItem*) { return 0; }

void TDesktop::DoCreateDefault() {
  if (events_.OnCreateDefault) events_.OnCreateDefault(this);
}
void TDesktop::DoItemAdded(TDesktopItem* Item) {
  if (events_.OnItemAdded) events_.OnItemAdded(this, Item);
}
void TDesktop::DoItemRemoved(TDesktopItem* Item) {
  if (events_.OnItemRemoved) events_.OnItemRemoved(this, Item);
}

// --- Arrangement ---------------------------------------------------------------------------------

TArrangeGroup* TArrangeGroups::Find(std::int32_t Id) {
  for (auto& g : groups_)
    if (g->Id == Id) return g.get();
  return nullptr;
}

TArrangeGroup* TArrangeGroups::FindOrAdd(std::int32_t Id) {
  if (TArrangeGroup* g = Find(Id)) return g;
  groups_.push_back(std::make_unique<TArrangeGroup>());
  groups_.back()->Id = Id;
  return groups_.back().get();
}

TArrangeGroup* TArrangeGroups::Groups(int Index) {
  return Index >= 0 && Index < Count() ? groups_[static_cast<size_t>(Index)].get() : nullptr;
}

void SortGroup(std::vector<TDesktopItem*>& Group) {
  std::stable_sort(Group.begin(), Group.end(), [](const TDesktopItem* a, const TDesktopItem* b) {
    if (a->ArrangeOrder != b->ArrangeOrder) return a->ArrangeOrder < b->ArrangeOrder;
    return std::int64_t{a->ProportionX()} * a->ProportionY() > std::int64_t{b->ProportionX()} * b->ProportionY();
  });
}

double LayoutSequence(const TRect& Rect, TLayoutMode Mode, const std::vector<TDesktopItem*>& Group, int First,
                      int Last, std::vector<TRect>& Rects) {
  auto px = [&](int i) { return double(Group[static_cast<size_t>(i)]->ProportionX()); };
  auto py = [&](int i) { return double(Group[static_cast<size_t>(i)]->ProportionY()); };
  double sx = 0, sy = 0;
  for (int i = First; i <= Last; ++i) {
    if (Mode == lmRow) {
      sx += px(i);
      sy = std::max(sy, py(i));
    } else {
      sx = std::max(sx, px(i));
      sy += py(i);
    }
  }
  const double scale_x = double(Rect.Right - Rect.Left) / sx;
  const double scale_y = double(Rect.Bottom - Rect.Top) / sy;
  double score = std::min(scale_x, scale_y);
  double run = 0;
  for (int i = First; i <= Last; ++i) {
    TRect& r = Rects[static_cast<size_t>(i)];
    if (Mode == lmRow) {
      r = TRect{Near(run * scale_x + Rect.Left), Rect.Top, Near((run + px(i)) * scale_x + Rect.Left), Rect.Bottom};
      run += px(i);
    } else {
      r = TRect{Rect.Left, Near(run * scale_y + Rect.Top), Rect.Right, Near((run + py(i)) * scale_y + Rect.Top)};
      run += py(i);
    }
  }
  double total = 0;
  for (int i = First; i <= Last; ++i) total += px(i) * py(i);
  double area = 0;
  std::vector<TRect> trial;
  for (int s = First; s < Last; ++s) {
    area += px(s) * py(s);
    const double f = area / total;
    trial = Rects;
    double first_score, second_score;
    if (Mode == lmRow) {
      const std::int32_t y = Near(f * (Rect.Bottom - Rect.Top) + Rect.Top);
      first_score = LayoutSequence(TRect{Rect.Left, Rect.Top, Rect.Right, y}, lmColumn, Group, First, s, trial);
      second_score = LayoutSequence(TRect{Rect.Left, y, Rect.Right, Rect.Bottom}, lmColumn, Group, s + 1, Last, trial);
    } else {
      const std::int32_t x = Near(f * (Rect.Right - Rect.Left) + Rect.Left);
      first_score = LayoutSequence(TRect{Rect.Left, Rect.Top, x, Rect.Bottom}, lmRow, Group, First, s, trial);
      second_score = LayoutSequence(TRect{x, Rect.Top, Rect.Right, Rect.Bottom}, lmRow, Group, s + 1, Last, trial);
    }
    const double cut_score = std::min(first_score, second_score);
    if (cut_score > score) {
      score = cut_score;
      std::copy(trial.begin() + First, trial.begin() + Last + 1, Rects.begin() + First);
    }
  }
  return score;
}

void ChooseLayout(const TRect& Rect, const std::vector<TDesktopItem*>& Group, std::vector<TRect>& Rects) {
  const int n = static_cast<int>(Group.size());
  Rects.assign(Group.size(), TRect{0, 0, 0, 0});
  if (n == 0) return;
  std::vector<TRect> row(Group.size()), column(Group.size());
  const double row_score = LayoutSequence(Rect, lmRow, Group, 0, n - 1, row);
  const double column_score = LayoutSequence(Rect, lmColumn, Group, 0, n - 1, column);
  Rects = row_score >= column_score ? row : column;
}

TLayoutSize MinimalLayoutSize(int Width, TLayoutMode Mode, const std::vector<TDesktopItem*>& Group, double Scale,
                              int First, int Last) {
  auto px = [&](int i) { return double(Group[static_cast<size_t>(i)]->ProportionX()); };
  auto py = [&](int i) { return double(Group[static_cast<size_t>(i)]->ProportionY()); };
  TLayoutSize best{-1, -1};
  auto accept = [&](TLayoutSize c) {
    if (c.Width >= 0 && c.Width <= Width && (best.Height > c.Height || best.Width < 0)) best = c;
  };
  TLayoutSize line{0, 0};
  for (int i = First; i <= Last; ++i) {
    const int w = Near(Scale * px(i)), h = Near(Scale * py(i));
    if (Mode == lmRow) {
      line.Width += w;
      line.Height = std::max(line.Height, h);
    } else {
      line.Width = std::max(line.Width, w);
      line.Height += h;
    }
  }
  accept(line);
  double total = 0;
  for (int i = First; i <= Last; ++i) total += px(i) * py(i);
  double area = 0;
  for (int s = First; s < Last; ++s) {
    area += px(s) * py(s);
    const double f = area / total;
    TLayoutSize c{-1, -1};
    if (Mode == lmRow) {
      const TLayoutSize p1 = MinimalLayoutSize(Width, lmColumn, Group, Scale, First, s);
      const TLayoutSize p2 = MinimalLayoutSize(Width, lmColumn, Group, Scale, s + 1, Last);
      if (p1.Width >= 0 && p2.Width >= 0) c = TLayoutSize{std::max(p1.Width, p2.Width), p1.Height + p2.Height};
    } else {
      const int split = Near(f * Width);
      const TLayoutSize p1 = MinimalLayoutSize(split, lmRow, Group, Scale, First, s);
      const TLayoutSize p2 = MinimalLayoutSize(Width - split, lmRow, Group, Scale, s + 1, Last);
      if (p1.Width >= 0 && p2.Width >= 0) c = TLayoutSize{p1.Width + p2.Width, std::max(p1.Height, p2.Height)};
    }
    accept(c);
  }
  return best;
}

int MinimalGroupHeight(int Width, const std::vector<TDesktopItem*>& Group) {
  if (Group.empty()) return 0;
  double scale = 0;
  for (const TDesktopItem* item : Group)
    scale = std::max(scale, std::max(double(item->MinWidth) / item->ProportionX(),
                                     double(item->MinHeight) / item->ProportionY()));
  const int last = static_cast<int>(Group.size()) - 1;
  const TLayoutSize row = MinimalLayoutSize(Width, lmRow, Group, scale, 0, last);
  const TLayoutSize column = MinimalLayoutSize(Width, lmColumn, Group, scale, 0, last);
  if (row.Height >= 0 && column.Height >= 0) return std::min(row.Height, column.Height);
  if (row.Height >= 0) return row.Height;
  if (column.Height >= 0) return column.Height;
  return -1;
}

int BandHeight(const TRect& ClientArea, int Wanted) {
  const int h = ClientArea.Bottom - ClientArea.Top;
  const int lo = h / 8, hi = h / 3;
  return lo < hi ? std::min(std::max(Wanted, lo), hi) : std::max(std::min(Wanted, lo), hi);
}

void TDesktop::Arrange(int ArrangeKind) {
  TArrangeGroups groups;
  for (TDesktopItem* item : items_)
    if (item->Enabled() && item->EffectiveState() != 1) groups.FindOrAdd(GetGroup(item))->Items.push_back(item);
  AssignGroupAreas(GetClientArea(), ArrangeKind, groups);
  BeginUpdate();
  for (int i = 0; i < groups.Count(); ++i) {
    TArrangeGroup* g = groups.Groups(i);
    if (!g->ArrangeProc) continue;
    SortGroup(g->Items);
    (this->*(g->ArrangeProc))(g->Area, g->Items);
  }
  EndUpdate();
}

void TDesktop::AssignGroupAreas(const TRect& ClientArea, int ArrangeKind, TArrangeGroups& Groups) {
  TArrangeProc proc = nullptr;
  switch (ArrangeKind) {
    case akCascade: proc = &TDesktop::Cascade; break;
    case akTileHorizontal: proc = &TDesktop::TileHorizontal; break;
    case akTileVertical: proc = &TDesktop::TileVertical; break;
    case akOptimal: proc = &TDesktop::Optimal; break;
    default: break;
  }
  for (int i = 0; i < Groups.Count(); ++i) {
    Groups.Groups(i)->Area = ClientArea;
    Groups.Groups(i)->ArrangeProc = proc;
  }
}

void TDesktop::Cascade(const TRect& A, const std::vector<TDesktopItem*>& Group) {
  const int n = static_cast<int>(Group.size());
  const int d = StyleMetric(QStyle::PM_MdiSubWindowFrameWidth, 4) + StyleMetric(QStyle::PM_TitleBarHeight, 22);
  for (int r = 0; r < n; ++r)
    Group[static_cast<size_t>(r)]->SetEdges(A.Left + r * d, A.Top + r * d, A.Right - (n - 1) * d + r * d,
                                            A.Bottom - (n - 1) * d + r * d);
}

void TDesktop::TileHorizontal(const TRect& A, const std::vector<TDesktopItem*>& Group) {
  const int n = static_cast<int>(Group.size());
  const int h = A.Bottom - A.Top;
  for (int i = 0; i < n; ++i)
    Group[static_cast<size_t>(i)]->SetEdges(A.Left, A.Top + i * h / n, A.Right, A.Top + (i + 1) * h / n);
}

void TDesktop::TileVertical(const TRect& A, const std::vector<TDesktopItem*>& Group) {
  const int n = static_cast<int>(Group.size());
  const int w = A.Right - A.Left;
  for (int i = 0; i < n; ++i)
    Group[static_cast<size_t>(i)]->SetEdges(A.Left + i * w / n, A.Top, A.Left + (i + 1) * w / n, A.Bottom);
}

void TDesktop::Optimal(const TRect& Area, const std::vector<TDesktopItem*>& Group) {
  if (static_cast<int>(Group.size()) > kMaxOptimalWindows) {
    velt::AppMessageDlg(
        "Tento způsob uspořádání nelze použít, protože\nje otevřeno příliš mnohom oken. Zavřete některá\n"
        "okna nebo použijte jiný způsob uspořádání.",
        velt::mkError, velt::mbOK, 0, -1);
    return;
  }
  std::vector<TRect> rects;
  ChooseLayout(Area, Group, rects);
  for (size_t i = 0; i < Group.size(); ++i) Group[i]->SetBoundsRect(rects[i]);
}

// --- Table desktops ------------------------------------------------------------------------------

namespace {

void AssignBand(const TRect& ClientArea, TArrangeGroups& Groups, int Band) {
  const TRect upper{ClientArea.Left, ClientArea.Top, ClientArea.Right, ClientArea.Bottom - Band};
  const TRect lower{ClientArea.Left, ClientArea.Bottom - Band, ClientArea.Right, ClientArea.Bottom};
  for (int i = 0; i < Groups.Count(); ++i) {
    TArrangeGroup* g = Groups.Groups(i);
    if (g->Id == 1) {
      g->Area = lower;
      g->ArrangeProc = &TDesktop::Optimal;
    } else {
      g->Area = upper;
    }
  }
}

}  // namespace

TDesktopWithTable::TDesktopWithTable(QMdiArea* MdiClient, const TShortStorageInfoClass& Info, TAutoStore AutoStore,
                                     TAutoLoad AutoLoad, TDesktopEvents Events, TMinimizePanel* Panel,
                                     QMenu* WindowMenu)
    : TDesktop(MdiClient, Info, AutoStore, AutoLoad, std::move(Events), Panel, WindowMenu, TDeferLoad{}) {
  RunAutoLoad();
}

TDesktopWithTable::~TDesktopWithTable() { Shutdown(); }

TDesktopItem* TDesktopWithTable::AddTableItem(TVeltClass ItemClass, TDesktopFormClass FormClass, std::int32_t Tag) {
  return table_item_ ? table_item_ : CreateItem(ItemClass, FormClass, Tag, 1);
}

std::int32_t TDesktopWithTable::GetGroup(TDesktopItem* Item) { return Item->Flags() & 1; }

void TDesktopWithTable::AssignGroupAreas(const TRect& ClientArea, int ArrangeKind, TArrangeGroups& Groups) {
  TDesktop::AssignGroupAreas(ClientArea, ArrangeKind, Groups);
  const int band = Groups.Find(1) ? BandHeight(ClientArea, table_item_ ? table_item_->MinHeight : 0) : 0;
  AssignBand(ClientArea, Groups, band);
}

void TDesktopWithTable::DoItemAdded(TDesktopItem* Item) {
  if (Item->Flags() & 1) table_item_ = Item;
  TDesktop::DoItemAdded(Item);
}

void TDesktopWithTable::DoItemRemoved(TDesktopItem* Item) {
  TDesktop::DoItemRemoved(Item);
  if ((Item->Flags() & 1) && table_item_ == Item) table_item_ = nullptr;
}

TDesktopWithTables::TDesktopWithTables(QMdiArea* MdiClient, const TShortStorageInfoClass& Info,
                                       TAutoStore AutoStore, TAutoLoad AutoLoad, TDesktopEvents Events,
                                       TMinimizePanel* Panel, QMenu* WindowMenu)
    : TDesktop(MdiClient, Info, AutoStore, AutoLoad, std::move(Events), Panel, WindowMenu, TDeferLoad{}) {
  RunAutoLoad();
}

TDesktopWithTables::~TDesktopWithTables() { Shutdown(); }

std::int32_t TDesktopWithTables::GetGroup(TDesktopItem* Item) { return Item->Flags() & 1; }

void TDesktopWithTables::AssignGroupAreas(const TRect& ClientArea, int ArrangeKind, TArrangeGroups& Groups) {
  TDesktop::AssignGroupAreas(ClientArea, ArrangeKind, Groups);
  TArrangeGroup* tables = Groups.Find(1);
  const int band =
      tables ? BandHeight(ClientArea, MinimalGroupHeight(ClientArea.Right - ClientArea.Left, tables->Items)) : 0;
  AssignBand(ClientArea, Groups, band);
}

void TDesktopWithTables::DoItemAdded(TDesktopItem* Item) {
  if (Item->Flags() & 1) table_items_.push_back(Item);
  TDesktop::DoItemAdded(Item);
}

void TDesktopWithTables::DoItemRemoved(TDesktopItem* Item) {
  TDesktop::DoItemRemoved(Item);
  table_items_.erase(std::remove(table_items_.begin(), table_items_.end(), Item), table_items_.end());
}

// --- Window menu ---------------------------------------------------------------------------------

TDesktopMenuItem::TDesktopMenuItem(TKind Kind, TDesktop* Desktop, QObject* Owner)
    : QAction(Owner), kind_(Kind), desktop_(Desktop) {}

TDesktopMenuItem* TDesktopMenuItem::CreateForItem(TDesktop* Desktop, QChar AccelChar, TDesktopItem* Item,
                                                  QObject* Owner) {
  auto* m = new TDesktopMenuItem(mkWindow, Desktop, Owner);
  m->item_ = Item;
  m->setText(QString("&%1. %2").arg(AccelChar).arg(Item->Caption()));
  m->setStatusTip(QString::fromUtf8("Přenese okno \"%1\" do popředí").arg(Item->Caption()));
  m->setCheckable(true);
  connect(m, &QAction::triggered, Desktop, [Desktop, Item] { Desktop->ActivateItem(Item); });
  return m;
}

TDesktopMenuItem* TDesktopMenuItem::CreateMore(TDesktop* Desktop, std::vector<TDesktopItem*> ItemList,
                                               QObject* Owner) {
  auto* m = new TDesktopMenuItem(mkMore, Desktop, Owner);
  m->item_list_ = std::move(ItemList);
  m->setText(QString::fromUtf8("D&alší okna ..."));
  m->setStatusTip(QString::fromUtf8("Zobrazí seznam otevřených oken"));
  m->setCheckable(true);
  connect(m, &QAction::triggered, Desktop, [Desktop, m] {
    const std::vector<TDesktopItem*> list = m->ItemList();  // the entry may be rebuilt meanwhile
    Desktop->ShowMoreWindows(list);
  });
  return m;
}

TDesktopMenuItem* TDesktopMenuItem::CreateSeparator(TDesktop* Desktop, QObject* Owner) {
  // A separator without text: a separator with text is drawn as a titled section.
  auto* m = new TDesktopMenuItem(mkSeparator, Desktop, Owner);
  m->setSeparator(true);
  return m;
}

void TDesktop::RebuildWindowMenu() {
  if (!window_menu_) return;
  // Entries leave the menu at once; they are freed later, since one of them may be the entry
  // whose command is running now.
  for (QAction* a : window_menu_->actions()) {
    auto* m = qobject_cast<TDesktopMenuItem*>(a);
    if (!m || m->Desktop() != this) continue;
    window_menu_->removeAction(m);
    m->deleteLater();
  }
  if (visible_) {
    std::vector<TDesktopItem*> list;
    for (TDesktopItem* item : items_)
      if (item->Enabled()) list.push_back(item);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(list.begin(), list.end(), [&collator](const TDesktopItem* a, const TDesktopItem* b) {
      return collator.compare(a->Caption(), b->Caption()) < 0;
    });
    if (!list.empty()) window_menu_->addAction(TDesktopMenuItem::CreateSeparator(this, window_menu_));
    for (size_t i = 0; i < std::min<size_t>(5, list.size()); ++i)
      window_menu_->addAction(
          TDesktopMenuItem::CreateForItem(this, QChar(char('1' + i)), list[i], window_menu_));
    if (list.size() > 5) window_menu_->addAction(TDesktopMenuItem::CreateMore(this, list, window_menu_));
  }
  UpdateWindowMenuChecks();
}

void TDesktop::UpdateWindowMenuChecks() {
  if (!window_menu_) return;
  TDesktopItem* active = ActiveItem();
  bool found = false;
  for (QAction* a : window_menu_->actions()) {
    auto* m = qobject_cast<TDesktopMenuItem*>(a);
    if (!m || m->Desktop() != this) continue;
    if (m->Kind() == TDesktopMenuItem::mkWindow) {
      const bool check = active && m->Item() == active;
      m->setChecked(check);
      if (check) found = true;
    } else if (m->Kind() == TDesktopMenuItem::mkMore) {
      m->setChecked(active && !found);
    }
  }
}

void TDesktop::ShowMoreWindows(const std::vector<TDesktopItem*>& Items) {
  TDesktopItem* selected = ActiveItem();
  std::unique_ptr<TDesktopItemListDialog> dialog(TDesktopItemListDialog::ExecuteItemList(
      Items, selected, mdi_client_ ? mdi_client_->window() : nullptr));
  if (dialog->exec() == QDialog::Accepted && selected) {
    selected->Restore();
    if (mdi_client_ && selected->Form()) MdiClient()->setActiveSubWindow(selected->Form());
  }
}
