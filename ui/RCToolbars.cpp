/*
 * Gives a program toolbars whose buttons are shown, enabled and pressed by asking virtual methods,
 * and remembers where a toolbar was docked. Construct has the subclass create its controls and
 * then runs the three Update methods. A TToolbarPlacer restores a placement in its constructor and
 * stores it in its destructor; AreaRows reads the rows of a dock and PlaceInArea rebuilds them,
 * with properties on the toolbars holding what a hidden one's geometry cannot tell. The drop-down
 * at the end has a border only while in use and hands the focus back when its list closes.
 */
#include "RCToolbars.h"

#include "RCHooks.h"
#include "WRStream.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLayout>
#include <QMainWindow>
#include <QToolButton>

#include <algorithm>
#include <map>

namespace {

const char kTagProperty[] = "veltTag";
const char kSeparatorProperty[] = "veltSeparator";
// What the placer keeps on a toolbar between restoring and saving: the place in its row (for a
// hidden toolbar, which has no geometry to read it from) and the floating fields of its record.
const char kRowProperty[] = "veltDockRow";
const char kPosProperty[] = "veltDockPos";
const char kFloatProperty[] = "veltFloating";

// The position in this table is the DockIndex written to stored records, so reordering it would
// send saved toolbars to other docks.
const Qt::ToolBarArea kAreas[4] = {Qt::TopToolBarArea, Qt::BottomToolBarArea, Qt::LeftToolBarArea,
                                   Qt::RightToolBarArea};

int AreaIndex(Qt::ToolBarArea area) {
  for (int i = 0; i < 4; ++i)
    if (kAreas[i] == area) return i;
  return -1;
}

// The docked toolbars of one area by rows, each row in order.
std::vector<std::vector<QToolBar*>> AreaRows(QMainWindow* mw, Qt::ToolBarArea area, const QToolBar* except) {
  // Pending layout changes are carried out first, since the rows are read from the toolbars'
  // geometry.
  if (mw->layout()) mw->layout()->activate();
  const bool horizontal = area == Qt::TopToolBarArea || area == Qt::BottomToolBarArea;
  struct Slot {
    QToolBar* tb;
    int row_key, pos_key;
  };
  std::vector<Slot> shown;
  std::vector<std::pair<std::pair<int, int>, QToolBar*>> hidden;
  for (QToolBar* tb : mw->findChildren<QToolBar*>(Qt::FindDirectChildrenOnly)) {
    if (tb == except || tb->isFloating() || mw->toolBarArea(tb) != area) continue;
    if (tb->isHidden()) {
      // A toolbar without these properties yields 0 for both and so goes to the start of the first
      // row.
      hidden.push_back({{tb->property(kRowProperty).toInt(), tb->property(kPosProperty).toInt()}, tb});
      continue;
    }
    const QRect g = tb->geometry();
    // In the top and bottom docks y tells the row and x the place in it; in the side docks the two
    // swap.
    shown.push_back({tb, horizontal ? g.y() : g.x(), horizontal ? g.x() : g.y()});
  }
  std::sort(shown.begin(), shown.end(), [](const Slot& a, const Slot& b) {
    return a.row_key != b.row_key ? a.row_key < b.row_key : a.pos_key < b.pos_key;
  });
  std::vector<std::vector<QToolBar*>> rows;
  for (size_t i = 0; i < shown.size(); ++i) {
    // A new row starts where the row key changes: top toolbars at x, y of 0, 0 and 120, 0 and 0,
    // 30 give a row of two and a row of one.
    if (i == 0 || shown[i].row_key != shown[i - 1].row_key) rows.emplace_back();
    rows.back().push_back(shown[i].tb);
  }
  // Hidden toolbars go in by ascending place, so each insertion finds the earlier ones already
  // there. With A and B shown, hidden ones at places 1 and 2 give A, first, second, B.
  std::sort(hidden.begin(), hidden.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [place, tb] : hidden) {
    const size_t row = static_cast<size_t>(std::max(0, place.first));
    // This may open gaps: a hidden toolbar of row 5 beside one shown row leaves rows 1 to 4 empty.
    // They are dropped at the end, and it becomes row 1.
    if (row >= rows.size()) rows.resize(row + 1);
    auto& r = rows[row];
    r.insert(r.begin() + std::min<std::ptrdiff_t>(std::max(0, place.second), static_cast<std::ptrdiff_t>(r.size())), tb);
  }
  rows.erase(std::remove_if(rows.begin(), rows.end(), [](const auto& r) { return r.empty(); }), rows.end());
  return rows;
}

// Lays the area out again with Toolbar at (Row, Pos); a row or position beyond the last goes last.
void PlaceInArea(QMainWindow* mw, QToolBar* toolbar, Qt::ToolBarArea area, int row, int pos) {
  // The toolbar itself is left out, so row and pos count among the others only.
  std::vector<std::vector<QToolBar*>> rows = AreaRows(mw, area, toolbar);
  const size_t r = static_cast<size_t>(std::clamp(row, 0, static_cast<int>(rows.size())));
  if (r == rows.size()) rows.emplace_back();
  auto& line = rows[r];
  line.insert(line.begin() + std::clamp<std::ptrdiff_t>(pos, 0, static_cast<std::ptrdiff_t>(line.size())), toolbar);
  std::map<QToolBar*, bool> hidden;
  for (auto& l : rows)
    for (QToolBar* tb : l) {
      // The state is noted first because removeToolBar hides the toolbar; addToolBar does not show
      // it again, so setVisible below does.
      hidden[tb] = tb->isHidden();
      mw->removeToolBar(tb);
    }
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) mw->addToolBarBreak(area);
    for (size_t j = 0; j < rows[i].size(); ++j) {
      QToolBar* tb = rows[i][j];
      mw->addToolBar(area, tb);
      tb->setVisible(!hidden[tb]);
      tb->setProperty(kRowProperty, static_cast<int>(i));
      tb->setProperty(kPosProperty, static_cast<int>(j));
    }
  }
}

}  // namespace

// --- TStandardToolbar -----------------------------------------------------------------------------

TStandardToolbar::TStandardToolbar(const QString& Caption, QWidget* Parent) : QToolBar(Caption, Parent) {
  setObjectName(Caption);
}

TStandardToolbar::~TStandardToolbar() = default;

// Runs virtual methods of the subclass, so it has to be called once the subclass is ready for
// them, not from the base constructor.
void TStandardToolbar::Construct() {
  CreateButtons();
  buttons_.clear();
  // Button indices skip the separators: Save, separator, Next gives button 0 and button 1. The
  // Update methods pass these indices on, so the list must be filled before they run.
  for (const Control& c : controls_)
    if (!IsSeparator(c.widget)) buttons_.push_back(c.widget);
  UpdateVisible();
  UpdateEnabled();
  UpdateDown();
}

bool TStandardToolbar::IsSeparator(const QWidget* Control) {
  return Control && Control->property(kSeparatorProperty).toBool();
}

QWidget* TStandardToolbar::AddControl(QWidget* Control, int Tag) {
  Control->setProperty(kTagProperty, Tag);
  Control->setEnabled(false);
  // A widget in a QToolBar is shown and hidden through its action, so the action is kept beside
  // it. The control starts disabled and hidden until Construct sets the real state.
  QAction* action = addWidget(Control);
  action->setVisible(false);
  controls_.push_back({Control, action});
  return Control;
}

// Only makes the button; it becomes part of the toolbar when handed to AddControl. A strip of 64
// by 16 gives its left 16 by 16 as the icon, while a square, tall or empty picture is used whole.
QToolButton* TStandardToolbar::AddButton(const QImage& Glyph, std::function<void()> OnClick, int Kind,
                                         const QString& Hint) {
  auto* button = new QToolButton(this);
  // A strip holds width / height pictures; the first is the button's face.
  QImage face = Glyph;
  if (Glyph.width() > 0 && Glyph.height() > 0 && Glyph.width() > Glyph.height())
    face = Glyph.copy(0, 0, Glyph.height(), Glyph.height());
  button->setIcon(QIcon(QPixmap::fromImage(face)));
  button->setAutoRaise(true);
  button->setToolTip(Hint);
  button->setStatusTip(Hint);
  if (Kind == 1) {
    // A group of its own: the button toggles on its own.
    button->setCheckable(true);
    button->setProperty("veltGroup", next_group_++);
  }
  // An empty OnClick is not connected, as calling it would throw.
  if (OnClick) connect(button, &QToolButton::clicked, this, [OnClick] { OnClick(); });
  return button;
}

QWidget* TStandardToolbar::AddSeparator() {
  auto* separator = new QFrame(this);
  separator->setProperty(kSeparatorProperty, true);
  const bool horizontal = orientation() == Qt::Horizontal;
  separator->setFrameStyle((horizontal ? QFrame::VLine : QFrame::HLine) | QFrame::Sunken);
  if (horizontal)
    separator->setFixedWidth(8);
  else
    separator->setFixedHeight(8);
  return separator;
}

TCustomDropDown* TStandardToolbar::SetDropDownHint(const QString& Hint, TCustomDropDown* DropDown) {
  DropDown->setToolTip(Hint);
  DropDown->setStatusTip(Hint);
  return DropDown;
}

QWidget* TStandardToolbar::GetControl(int Index) const {
  return Index >= 0 && Index < ControlCount() ? controls_[static_cast<size_t>(Index)].widget : nullptr;
}

QWidget* TStandardToolbar::GetButton(int Index) const {
  return Index >= 0 && Index < ButtonCount() ? buttons_[static_cast<size_t>(Index)] : nullptr;
}

// A separator shows only with a visible button somewhere before it and another between it and the
// next separator. In A, separator, B, separator, C with B hidden, the first separator goes and the
// second stays, so two never stand together.
bool TStandardToolbar::IsControlVisible(int Index) {
  QWidget* control = GetControl(Index);
  if (!control) return false;
  auto button_index = [this](const QWidget* w) {
    return static_cast<int>(std::find(buttons_.begin(), buttons_.end(), w) - buttons_.begin());
  };
  if (!IsSeparator(control)) return GetButtonVisible(button_index(control));
  if (Index == ControlCount() - 1) return false;
  bool before = false;
  for (int k = 0; k < Index && !before; ++k) {
    QWidget* c = GetControl(k);
    before = !IsSeparator(c) && GetButtonVisible(button_index(c));
  }
  if (!before) return false;
  for (int k = Index + 1; k < ControlCount(); ++k) {
    QWidget* c = GetControl(k);
    if (IsSeparator(c)) return false;
    if (GetButtonVisible(button_index(c))) return true;
  }
  return false;
}

void TStandardToolbar::UpdateVisible() {
  for (int k = 0; k < ControlCount(); ++k) controls_[static_cast<size_t>(k)].action->setVisible(IsControlVisible(k));
}

void TStandardToolbar::UpdateEnabled() {
  for (int i = 0; i < ButtonCount(); ++i) buttons_[static_cast<size_t>(i)]->setEnabled(GetButtonEnabled(i));
}

void TStandardToolbar::UpdateDown() {
  for (int i = 0; i < ButtonCount(); ++i)
    if (auto* b = qobject_cast<QToolButton*>(buttons_[static_cast<size_t>(i)])) {
      const bool down = GetButtonDown(i);
      // setChecked does not emit clicked, so following the program's state does not run OnClick.
      if (b->isCheckable())
        b->setChecked(down);
      else
        b->setDown(down);
    }
}

// --- Docks ----------------------------------------------------------------------------------------

TToolbarDocks MakeToolbarDocks(QMainWindow* Window) { return TToolbarDocks{Window}; }

// setUpdatesEnabled keeps no count, so with nested pairs the first EndDocksUpdate turns painting
// on again.
void BeginDocksUpdate(const TToolbarDocks& Docks) {
  if (Docks.Window) Docks.Window->setUpdatesEnabled(false);
}

void EndDocksUpdate(const TToolbarDocks& Docks) {
  if (Docks.Window) Docks.Window->setUpdatesEnabled(true);
}

// --- TToolbarPlacer -------------------------------------------------------------------------------

TToolbarPlacer::TToolbarPlacer(QToolBar* Toolbar, const TLongStorageInfo& StorageInfo, TAutoStore StoreMode,
                               TAutoLoad LoadMode, TInitializeEvent OnInitialize, QAction* Action,
                               const TToolbarDocks& Docks)
    : toolbar_(Toolbar), info_(StorageInfo), store_(StoreMode), load_(LoadMode),
      on_initialize_(std::move(OnInitialize)), action_(Action), docks_(Docks) {
  if (action_ && toolbar_) {
    const QString caption = toolbar_->windowTitle();
    action_->setText(caption);
    action_->setStatusTip(QString::fromUtf8("Zobrazí nebo skryje panel nástrojů \"%1\"").arg(caption));
    action_->setCheckable(true);
    action_->setChecked(!toolbar_->isHidden());
    // setChecked does not emit triggered, so the check mark update below cannot toggle the toolbar
    // back. Each connection has the other object as its context and ends when either is destroyed.
    QObject::connect(action_, &QAction::triggered, toolbar_,
                     [tb = toolbar_.data()] { tb->setVisible(tb->isHidden()); });
    // The check mark follows the toolbar's own state, not the window's: hiding the window hides
    // its toolbars from view without unchecking them.
    QObject::connect(toolbar_, &QToolBar::visibilityChanged, action_,
                     [a = action_.data(), tb = toolbar_.data()] { a->setChecked(!tb->isHidden()); });
  }

  // The toolbar's present place is the starting value handed to OnInitialize and is applied as it
  // is when there is no handler.
  TToolbarPlacement p = GetPlacement();
  switch (load_) {
    case alInitializeEmpty:
      return;
    case alInitializeDefault:
      InitializePlacement(p);
      ApplyPlacement(p);
      return;
    case alLoadFromRegistry:
    case alLoadFromINIFile: {
      TCustomAppInfo* app = info_.AppInfo;
      const bool reg = load_ == alLoadFromRegistry;
      bool read = false;
      TToolbarPlacement stored = p;
      auto reader = [](TStream& s, void* d) { ReadPlacement(s, *static_cast<TToolbarPlacement*>(d)); };
      if (app && (reg ? app->OpenRegKey(info_.RegRootKey, info_.RegSubKey, false, kRegAccessRead)
                      : app->OpenIni(info_.INIFileName, info_.INISection))) {
        read = reg ? app->ReadRegStream(info_.RegValueName, &stored, reader)
                   : app->ReadIniStream(info_.INIKey, &stored, reader);
        reg ? app->CloseRegKey() : app->CloseIni();
      }
      // read stays false when there is no AppInfo or the key or file does not open, and then the
      // place is initialised as for alInitializeDefault.
      if (read) {
        ApplyPlacement(stored);
      } else {
        InitializePlacement(p);
        ApplyPlacement(p);
      }
      return;
    }
  }
}

// The toolbar and the AppInfo must still exist at this point for the place to be stored, so the
// placer has to go before them.
TToolbarPlacer::~TToolbarPlacer() {
  TCustomAppInfo* app = info_.AppInfo;
  if (!app || !toolbar_ || store_ == asNone) return;
  TToolbarPlacement p = GetPlacement();
  auto writer = [](TStream& s, void* d) { WritePlacement(s, *static_cast<TToolbarPlacement*>(d)); };
  if (store_ == asStoreToRegistry) {
    if (!app->OpenRegKey(info_.RegRootKey, info_.RegSubKey, true, kRegAccessWrite)) return;
    app->WriteRegStream(info_.RegValueName, &p, writer);
    app->CloseRegKey();
  } else {
    if (!app->OpenIni(info_.INIFileName, info_.INISection)) return;
    app->WriteIniStream(info_.INIKey, &p, writer);
    app->CloseIni();
  }
}

void TToolbarPlacer::InitializePlacement(TToolbarPlacement& Placement) {
  if (on_initialize_) on_initialize_(this, Placement);
}

// Without a toolbar the result is a default record. The dock fields are filled only for a direct
// child of the dock window; row and place are found by searching AreaRows, which also covers a
// hidden toolbar.
TToolbarPlacement TToolbarPlacer::GetPlacement() const {
  TToolbarPlacement p;
  QToolBar* tb = toolbar_.data();
  if (!tb) return p;
  p.Visible = !tb->isHidden();
  p.Docked = !tb->isFloating();
  const QList<int> kept = [&] {
    QList<int> v;
    for (const QVariant& x : tb->property(kFloatProperty).toList()) v.push_back(x.toInt());
    return v.size() == 4 ? v : QList<int>{0, 0, 0, 0};
  }();
  p.FloatingLeft = kept[0];
  p.FloatingTop = kept[1];
  p.FloatRightX = kept[2];
  p.ClientHeight = kept[3];
  QMainWindow* mw = docks_.Window;
  if (mw && tb->parentWidget() == mw) {
    const Qt::ToolBarArea area = mw->toolBarArea(tb);
    p.DockIndex = AreaIndex(area);
    if (p.Docked && p.DockIndex >= 0) {
      const auto rows = AreaRows(mw, area, nullptr);
      for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
          if (rows[r][c] == tb) {
            p.DockRow = static_cast<int>(r);
            p.DockPos = static_cast<int>(c);
          }
    }
  }
  if (tb->isFloating()) {
    p.FloatingLeft = tb->x();
    p.FloatingTop = tb->y();
    // These two fields carry the width and height; ReadPlacement takes them back as a size.
    p.FloatRightX = tb->width();
    p.ClientHeight = tb->height();
  }
  return p;
}

void TToolbarPlacer::ApplyPlacement(const TToolbarPlacement& P) {
  QToolBar* tb = toolbar_.data();
  if (!tb) return;
  // The platform offers no call that floats a toolbar: a floating record reopens docked in its
  // last dock, and its floating fields are kept for the next save.
  tb->setProperty(kFloatProperty, QVariantList{P.FloatingLeft, P.FloatingTop, P.FloatRightX, P.ClientHeight});
  QMainWindow* mw = docks_.Window;
  // A DockIndex outside 0 to 3 keeps the toolbar in its present area; with no area either, only
  // the visibility is applied.
  if (mw) {
    Qt::ToolBarArea area = Qt::NoToolBarArea;
    if (P.DockIndex >= 0 && P.DockIndex < 4)
      area = kAreas[P.DockIndex];
    else if (tb->parentWidget() == mw)
      area = mw->toolBarArea(tb);
    if (area != Qt::NoToolBarArea) PlaceInArea(mw, tb, area, P.DockRow, P.DockPos);
  }
  // Comes last, since PlaceInArea gives the toolbar back the visibility it had before.
  tb->setVisible(P.Visible);
}

// ReadPlacement takes the fields by position, so a change of order or type here must be made there
// too.
void TToolbarPlacer::WritePlacement(TStream& Stream, const TToolbarPlacement& P) {
  WriteInteger(Stream, 1);
  WriteByte(Stream, P.Visible ? 1 : 0);
  WriteByte(Stream, P.Docked ? 1 : 0);
  WriteInteger(Stream, P.DockIndex);
  WriteInteger(Stream, P.DockRow);
  WriteInteger(Stream, P.DockPos);
  WritePoint(Stream, TPoint{P.FloatingLeft, P.FloatingTop});
  WritePoint(Stream, TPoint{P.FloatRightX, P.ClientHeight});
}

void TToolbarPlacer::ReadPlacement(TStream& Stream, TToolbarPlacement& P) {
  TToolbarPlacement r;
  ReadInteger(Stream);  // the version
  r.Visible = ReadByte(Stream) != 0;
  r.Docked = ReadByte(Stream) != 0;
  r.DockIndex = ReadInteger(Stream);
  r.DockRow = ReadInteger(Stream);
  r.DockPos = ReadInteger(Stream);
  const TPoint floating = ReadPoint(Stream);
  const TPoint size = ReadPoint(Stream);
  r.FloatingLeft = floating.X;
  r.FloatingTop = floating.Y;
  r.FloatRightX = size.X;
  r.ClientHeight = size.Y;
  P = r;  // a short record raises before anything is taken
}

// --- TCustomDropDown97 ----------------------------------------------------------------------------

TCustomDropDown97::TCustomDropDown97(QWidget* Parent) : TCustomDropDown(Parent) {
  SetBorderStyle(bsNoBorder);
  MouseMonitor().Add(this, kMouseEnter, kMouseLeave);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    // Focus moving back from a child is not recorded, so CloseUp returns to a widget outside the
    // control.
    if (now == this && old != this && old && !isAncestorOf(old)) previous_focus_ = old;
  });
  UpdateLook();
  UpdateHeight();
}

TCustomDropDown97::~TCustomDropDown97() {
  // The monitor may have gone with its module already.
  if (TMouseMonitor* monitor = ExistingMouseMonitor()) monitor->Remove(this);
}

bool TCustomDropDown97::Active() const { return hasFocus() || mouse_inside_; }

void TCustomDropDown97::UpdateLook() {
  const bool active = Active();
  SetBorderStyle(active ? bsSingleBorder : bsNoBorder);
  if (DropButton()) DropButton()->setAutoRaise(!active);
}

void TCustomDropDown97::UpdateHeight() {
  setFixedHeight(QFontMetrics(font()).height() + 6);
}

bool TCustomDropDown97::event(QEvent* E) {
  if (E->type() == kMouseEnter || E->type() == kMouseLeave) {
    mouse_inside_ = E->type() == kMouseEnter;
    UpdateLook();
    return true;
  }
  if (E->type() == QEvent::FontChange) UpdateHeight();
  return TCustomDropDown::event(E);
}

void TCustomDropDown97::focusInEvent(QFocusEvent* E) {
  TCustomDropDown::focusInEvent(E);
  UpdateLook();
}

void TCustomDropDown97::focusOutEvent(QFocusEvent* E) {
  // While the list is down the focus only visits it: keep where it came from.
  const bool dropped = Dropped();
  TCustomDropDown::focusOutEvent(E);
  // Losing the focus with the list closed means the user has gone elsewhere, so the remembered
  // widget is dropped and a later CloseUp cannot pull the focus back to it.
  if (!dropped) previous_focus_ = nullptr;
  UpdateLook();
}

void TCustomDropDown97::CloseUp() {
  // Asked before the base class closes the list, since afterwards the answer would be no. A
  // CloseUp with no list down thus leaves the focus alone.
  const bool was_dropped = Dropped();
  TCustomDropDown::CloseUp();
  if (was_dropped && previous_focus_) previous_focus_->setFocus(Qt::OtherFocusReason);
}
