#include "RCDesktop.h"
#include "RCDesktopDlg.h"
#include "SettingsFixture.h"

#include "KVMessage.h"
#include "Registry.h"
#include "WRStream.h"

#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <array>
#include <cstring>

using velt::registry::Registry;
using velt::registry::RootKey;

namespace {

class TViewForm : public TDesktopForm {
  VELT_DESKTOP_FORM(TViewForm)
 public:
  using TDesktopForm::TDesktopForm;
};
VELT_DEFINE_DESKTOP_FORM(TViewForm)

class TTableForm : public TDesktopForm {
  VELT_DESKTOP_FORM(TTableForm)
 public:
  using TDesktopForm::TDesktopForm;
};
VELT_DEFINE_DESKTOP_FORM(TTableForm)

// A window class that is never registered.
class TStrayForm : public TDesktopForm {
  VELT_DESKTOP_FORM(TStrayForm)
 public:
  using TDesktopForm::TDesktopForm;
};
VELT_DEFINE_DESKTOP_FORM(TStrayForm)

// The tables window of a program: it offers no close command.
class TFixedItem : public TDesktopItem {
  VELT_CLASS(TFixedItem)
 public:
  void QueryNoClose(bool& NoClose) override { NoClose = true; }
};
VELT_DEFINE_CLASS(TFixedItem, TDesktopItem)

class DesktopTest : public SettingsStore {
 protected:
  void SetUp() override {
    SettingsStore::SetUp();
    RegisterDesktopFormClass(TViewForm::FormClass());
    RegisterDesktopFormClass(TTableForm::FormClass());
    area_ = std::make_unique<QMdiArea>();
    area_->resize(800, 600);
    area_->show();
    panel_ = std::make_unique<TMinimizePanel>();
    menu_ = std::make_unique<QMenu>();
  }
  void TearDown() override {
    desktop_.reset();
    menu_.reset();
    panel_.reset();
    area_.reset();
    velt::SetMessageBoxAnswerer(nullptr);
    SettingsStore::TearDown();
  }
  TShortStorageInfoClass Storage() {
    TShortStorageInfoClass info{rkCurrentUser, "Desktop", Ini(), "Desktop"};
    info.SetAppInfo(app_.get());
    return info;
  }
  template <class D = TDesktop>
  std::unique_ptr<D> Make(TAutoLoad load = alInitializeEmpty, TAutoStore store = asNone, bool panel = true,
                          TDesktopEvents events = {}) {
    return std::make_unique<D>(area_.get(), Storage(), store, load, std::move(events), panel ? panel_.get() : nullptr,
                               menu_.get());
  }
  static TDesktopItem* Add(TDesktop& d, const char* caption, int tag = 0) {
    TDesktopItem* item = d.AddItem(TDesktopItem::StaticClass(), TViewForm::FormClass(), tag);
    item->SetCaption(QString::fromUtf8(caption));
    return item;
  }
  Registry Key() {
    Registry r(RootKey::CurrentUser);
    r.OpenKey("\\Software\\VELT\\QEL_Brenzo\\4.0\\Desktop", true);
    return r;
  }

  std::unique_ptr<QMdiArea> area_;
  std::unique_ptr<TMinimizePanel> panel_;
  std::unique_ptr<QMenu> menu_;
  std::unique_ptr<TDesktop> desktop_;
};

struct ItemState {
  std::string form_class;
  int tag, flags, left, top, width, height, state;
  bool in_panel, enabled;
  bool operator==(const ItemState&) const = default;
};

std::vector<ItemState> States(const TDesktop& d) {
  std::vector<ItemState> v;
  for (int i = 0; i < d.ItemCount(); ++i) {
    const TDesktopItem* it = d.Items(i);
    v.push_back({it->FormClass()->Name, it->Tag(), it->Flags(), it->Left(), it->Top(), it->Width(), it->Height(),
                 it->WindowState(), it->InPanel(), it->Enabled()});
  }
  return v;
}

// --- Items and windows

TEST_F(DesktopTest, WindowsComeAndGoWithTheDesktop) {
  desktop_ = Make();
  TDesktopItem* a = Add(*desktop_, "Půdorys");
  EXPECT_EQ(a->Form(), nullptr);  // hidden desktop: no window
  EXPECT_FALSE(a->BoundsGiven());
  desktop_->Show();
  ASSERT_NE(a->Form(), nullptr);
  EXPECT_EQ(a->Form()->windowTitle(), QString::fromUtf8("Půdorys"));
  // Never placed: the client area chose a place, which the item took.
  EXPECT_TRUE(a->BoundsGiven());
  a->SetBounds(10, 20, 300, 200);
  EXPECT_EQ(a->Form()->geometry(), QRect(10, 20, 300, 200));
  a->Form()->setGeometry(30, 40, 250, 150);  // the user moves it
  EXPECT_EQ(a->Left(), 30);
  EXPECT_EQ(a->Height(), 150);
  desktop_->Hide();
  EXPECT_EQ(a->Form(), nullptr);
  EXPECT_EQ(a->Width(), 250);  // the item outlives its window
  desktop_->Show();
  EXPECT_EQ(a->Form()->geometry(), QRect(30, 40, 250, 150));
  // A caption written past the item is put back.
  a->Form()->setWindowTitle("jiný");
  EXPECT_EQ(a->Form()->windowTitle(), QString::fromUtf8("Půdorys"));
  a->SetEnabled(false);
  EXPECT_EQ(a->Form(), nullptr);
}

TEST_F(DesktopTest, ClosingTheWindowRemovesTheItemUnlessNoClose) {
  desktop_ = Make();
  desktop_->Show();
  TDesktopItem* a = Add(*desktop_, "A");
  TDesktopItem* fixed = desktop_->AddItem(TFixedItem::StaticClass(), TViewForm::FormClass(), 0);
  ASSERT_TRUE(fixed->NoClose());
  fixed->Form()->close();
  a->Form()->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_EQ(desktop_->ItemCount(), 1);
  EXPECT_EQ(desktop_->Items(0), fixed);
  EXPECT_NE(fixed->Form(), nullptr);
  // Closing by window class; no classes closes all.
  Add(*desktop_, "B");
  desktop_->CreateItem(TDesktopItem::StaticClass(), TTableForm::FormClass(), 0, 0);
  desktop_->CloseItemsOfFormClasses({TTableForm::FormClass()});
  EXPECT_EQ(desktop_->ItemCount(), 2);
  desktop_->CloseItemsOfFormClasses({});
  EXPECT_EQ(desktop_->ItemCount(), 0);
}

TEST_F(DesktopTest, ClientAreaGoingFirstKeepsTheItems) {
  // A main window may free its client area before the desktop: the layout stays.
  desktop_ = Make();
  desktop_->Show();
  Add(*desktop_, "A")->SetBounds(1, 2, 100, 50);
  Add(*desktop_, "B");
  area_.reset();
  ASSERT_EQ(desktop_->ItemCount(), 2);
  EXPECT_EQ(desktop_->Items(0)->Form(), nullptr);
  EXPECT_EQ(desktop_->Items(0)->Width(), 100);
  TMemoryStream stream;
  desktop_->SaveToStream(stream);
  desktop_->Hide();
  desktop_->Show();  // no client area: no windows, no crash
  EXPECT_EQ(desktop_->Items(1)->Form(), nullptr);
}

TEST_F(DesktopTest, MinimizeIntoThePanelAndBack) {
  desktop_ = Make();
  desktop_->Show();
  TDesktopItem* a = Add(*desktop_, "Řez");
  a->SetWindowState(2);
  ASSERT_TRUE(a->Form()->isMaximized());
  a->Minimize();
  EXPECT_EQ(a->Form(), nullptr);
  ASSERT_NE(a->Button(), nullptr);
  EXPECT_EQ(panel_->ButtonCount(), 1);
  EXPECT_EQ(a->Button()->Caption(), QString::fromUtf8("Řez"));
  EXPECT_TRUE(a->InPanel());
  EXPECT_EQ(a->WindowState(), 2);  // kept, so it comes back maximized
  EXPECT_EQ(a->EffectiveState(), 1);
  // The button's click restores it once the click has been handled.
  QTest::mouseClick(a->Button(), Qt::LeftButton, {}, QPoint(3, 3));
  QApplication::processEvents();
  ASSERT_NE(a->Form(), nullptr);
  EXPECT_TRUE(a->Form()->isMaximized());
  EXPECT_EQ(a->Button(), nullptr);
  EXPECT_EQ(panel_->ButtonCount(), 0);
  // The window's own minimize command also goes into the panel.
  a->SetWindowState(0);
  a->Form()->showMinimized();
  QApplication::processEvents();
  EXPECT_EQ(a->Form(), nullptr);
  EXPECT_TRUE(a->InPanel());
  EXPECT_EQ(a->WindowState(), 0);
}

TEST_F(DesktopTest, PanelStateFollowsThePresenceOfAPanel) {
  // Saved in the panel, loaded where there is none: an ordinary minimized window; and back.
  desktop_ = Make();
  desktop_->Show();
  TDesktopItem* a = Add(*desktop_, "A");
  a->Minimize();
  TMemoryStream stream;
  desktop_->SaveToStream(stream);
  desktop_.reset();
  auto plain = Make(alInitializeEmpty, asNone, false);
  stream.Seek(0, soBeginning);
  plain->LoadFromStream(stream);
  plain->Show();
  TDesktopItem* b = plain->Items(0);
  ASSERT_NE(b->Form(), nullptr);
  EXPECT_TRUE(b->Form()->isMinimized());
  EXPECT_EQ(b->EffectiveState(), 1);
  TMemoryStream again;
  plain->SaveToStream(again);
  plain.reset();
  desktop_ = Make();
  again.Seek(0, soBeginning);
  desktop_->LoadFromStream(again);
  desktop_->Show();
  EXPECT_TRUE(desktop_->Items(0)->InPanel());
  EXPECT_EQ(desktop_->Items(0)->Form(), nullptr);
  EXPECT_EQ(panel_->ButtonCount(), 1);
}

// --- Stream and storage

TEST_F(DesktopTest, ItemStreamLayout) {
  // One item written out from the layout: class name, root level, item level 1 and its fields.
  TMemoryStream fixture;
  WriteString(fixture, "TDesktopItem");
  WriteInteger(fixture, 0);
  WriteInteger(fixture, 1);
  WriteInteger(fixture, 1);   // Flags
  WriteInteger(fixture, 7);   // Tag
  WriteString(fixture, "tviewform");  // class names compare without case
  const std::uint8_t enabled = 0;
  fixture.Write(&enabled, 1);
  for (std::int32_t v : {5, 6, 300, 200, 2}) WriteInteger(fixture, v);
  const std::uint8_t in_panel = 1;
  fixture.Write(&in_panel, 1);
  fixture.Seek(0, soBeginning);
  auto item = velt::ReadObjectAs<TDesktopItem>(fixture, 0);
  ASSERT_TRUE(item);
  EXPECT_EQ(item->FormClass(), TViewForm::FormClass());
  EXPECT_EQ(item->Flags(), 1);
  EXPECT_EQ(item->Tag(), 7);
  EXPECT_FALSE(item->Enabled());
  EXPECT_EQ(item->Left(), 5);
  EXPECT_EQ(item->Height(), 200);
  EXPECT_EQ(item->WindowState(), 2);
  EXPECT_TRUE(item->InPanel());
  // Written back, byte for byte the same but for the class name's spelling.
  TMemoryStream out;
  WriteObject(out, item.get(), 0);
  ASSERT_EQ(out.GetSize(), fixture.GetSize());
  const auto* a = static_cast<const std::uint8_t*>(out.Memory());
  const auto* b = static_cast<const std::uint8_t*>(fixture.Memory());
  // Name 16, two versions 8, flags and tag 8, then the window class: length 4 and 9 letters.
  EXPECT_EQ(std::memcmp(a, b, 36), 0);
  EXPECT_EQ(std::memcmp(a + 45, b + 45, static_cast<size_t>(out.GetSize() - 45)), 0);
}

TEST_F(DesktopTest, SavedLayoutReloadsEqual) {
  desktop_ = Make();
  desktop_->Show();
  TDesktopItem* a = Add(*desktop_, "A", 1);
  a->SetBounds(10, 20, 300, 200);
  TDesktopItem* b = Add(*desktop_, "B", 2);
  b->SetBounds(320, 20, 200, 100);
  b->SetWindowState(2);
  TDesktopItem* c = desktop_->CreateItem(TDesktopItem::StaticClass(), TTableForm::FormClass(), 3, 1);
  c->SetBounds(0, 300, 500, 150);
  c->Minimize();
  TDesktopItem* d = Add(*desktop_, "D", 4);
  d->SetEnabled(false);
  const auto before = States(*desktop_);

  TMemoryStream stream;
  desktop_->SaveToStream(stream);
  auto copy = Make();
  stream.Seek(0, soBeginning);
  copy->LoadFromStream(stream);
  EXPECT_EQ(States(*copy), before);
  copy.reset();

  desktop_->SaveToRegistry();
  auto reg = Make(alLoadFromRegistry);
  EXPECT_EQ(States(*reg), before);
  reg.reset();
  desktop_->SaveToINIFile();
  auto ini = Make(alLoadFromINIFile);
  EXPECT_EQ(States(*ini), before);
}

TEST_F(DesktopTest, EmptyAndShrunkLayoutsInTheRegistry) {
  int defaults = 0;
  TDesktopEvents events;
  events.OnCreateDefault = [&](TDesktop* d) {
    ++defaults;
    Add(*d, "Výchozí");
  };
  // A key without any layout: the default windows.
  auto fresh = Make(alLoadFromRegistry, asNone, true, events);
  EXPECT_EQ(defaults, 1);
  EXPECT_EQ(fresh->ItemCount(), 1);
  fresh->Clear();
  fresh->SaveToRegistry();
  EXPECT_EQ(Key().GetValueNames(), (std::vector<std::string>{"WindowList"}));
  EXPECT_EQ(Key().ReadString("WindowList"), std::optional<std::string>("<empty>"));
  fresh.reset();
  auto empty = Make(alLoadFromRegistry, asNone, true, events);
  EXPECT_EQ(empty->ItemCount(), 0);  // saved empty loads empty
  EXPECT_EQ(defaults, 1);

  for (int i = 0; i < 5; ++i) Add(*empty, "W");
  empty->SaveToRegistry();
  while (empty->ItemCount() > 3) empty->FreeItem(empty->Items(empty->ItemCount() - 1));
  empty->SaveToRegistry();
  auto names = Key().GetValueNames();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Window00", "Window01", "Window02"}));
}

TEST_F(DesktopTest, StoredLayoutsMustHoldItemsOfRegisteredClasses) {
  // A stream whose second item names an unregistered class: empty desktop, internal error.
  TMemoryStream stream;
  {
    TDesktopItem good, stray;
    good.Create(TViewForm::FormClass(), 0, 0);
    stray.Create(TStrayForm::FormClass(), 0, 0);
    WriteInteger(stream, 2);
    WriteObject(stream, &good, 0);
    WriteObject(stream, &stray, 0);
  }
  desktop_ = Make();
  Add(*desktop_, "old");
  stream.Seek(0, soBeginning);
  try {
    desktop_->LoadFromStream(stream);
    ADD_FAILURE() << "loaded";
  } catch (const EVeltException& e) {
    EXPECT_NE(std::string(e.what()).find("RCDesktop (1)"), std::string::npos) << e.what();
  }
  EXPECT_EQ(desktop_->ItemCount(), 0);

  // An object of another class, or a damaged value, in the registry: the default windows.
  TDesktopEvents events;
  int defaults = 0;
  events.OnCreateDefault = [&](TDesktop*) { ++defaults; };
  TMemoryStream other;
  WriteString(other, "TVeltObject");
  WriteInteger(other, 0);
  const auto* p = static_cast<const std::uint8_t*>(other.Memory());
  Key().WriteBinary("Window00", std::vector<std::uint8_t>(p, p + other.GetSize()));
  auto loaded = Make(alLoadFromRegistry, asNone, true, events);
  EXPECT_EQ(loaded->ItemCount(), 0);
  EXPECT_EQ(defaults, 1);
  Key().WriteBinary("Window00", {1, 2, 3});
  loaded = Make(alLoadFromRegistry, asNone, true, events);
  EXPECT_EQ(defaults, 2);
  // A huge count in a data file is refused before anything is read.
  TMemoryStream damaged;
  WriteInteger(damaged, 1 << 30);
  damaged.Seek(0, soBeginning);
  EXPECT_THROW(loaded->LoadFromStream(damaged), EReadError);
}

// --- Stretching

TEST_F(DesktopTest, LiveResizeStretchesOnceAfterTheQuietTime) {
  desktop_ = Make();
  desktop_->Show();
  const TRect client = desktop_->GetClientArea();
  TDesktopItem* a = Add(*desktop_, "A");
  TDesktopItem* b = Add(*desktop_, "B");
  a->SetEdges(0, 0, client.Right / 2, client.Bottom);
  b->SetEdges(client.Right / 2, 0, client.Right, client.Bottom);
  const int frame_w = area_->width() - client.Right, frame_h = area_->height() - client.Bottom;

  area_->resize(700, 500);
  EXPECT_TRUE(desktop_->ResizeTimer().isActive());
  EXPECT_EQ(a->Left() + a->Width(), client.Right / 2) << "stretched before the size settled";
  // The quiet time runs out without the event loop, so the timer cannot fire meanwhile: what is
  // left of it is nothing, however slowly the machine runs.
  QThread::msleep(2 * TDesktop::kResizeQuietMs);
  const int left = desktop_->ResizeTimer().remainingTime();
  EXPECT_EQ(left, 0);
  area_->resize(900, 650);  // the quiet time starts again
  EXPECT_TRUE(desktop_->ResizeTimer().isActive());
  EXPECT_GT(desktop_->ResizeTimer().remainingTime(), left);
  // A loaded machine may fire the timer late: wait for it rather than for a fixed time.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !desktop_->ResizeTimer().isActive(); }, 60000));
  const int w = 900 - frame_w, h = 650 - frame_h;
  // The union (0, 0, client) maps onto (0, 0, w, h).
  EXPECT_EQ(b->Left() + b->Width(), w);
  EXPECT_EQ(a->Height(), h);
  EXPECT_EQ(a->Width(), static_cast<int>(std::lrint(double(client.Right / 2) * w / client.Right)));

  // Under the lock nothing happens, and the size reached becomes the reference.
  // The stretch comes only from the timer: a timer that was never started stretches nothing later.
  desktop_->LockResize();
  area_->resize(600, 400);
  QApplication::processEvents();
  EXPECT_FALSE(desktop_->ResizeTimer().isActive());
  EXPECT_EQ(a->Height(), h);
  desktop_->UnlockResize();
  area_->resize(600, 400);
  QApplication::processEvents();
  EXPECT_FALSE(desktop_->ResizeTimer().isActive());
  EXPECT_EQ(a->Height(), h);

  // Hidden: remembered, stretched when shown again.
  desktop_->Hide();
  area_->resize(800, 600);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !desktop_->ResizeTimer().isActive(); }, 60000));
  EXPECT_TRUE(desktop_->RescalePending());
  EXPECT_EQ(a->Height(), h);
  desktop_->Show();
  EXPECT_FALSE(desktop_->RescalePending());
  EXPECT_EQ(a->Height(), desktop_->GetClientArea().Bottom);
}

// A stretch onto the client area moves the windows only: the layout is saved as it was given,
// before and after the client area changed size, stretched or not, and read back it stretches
// onto the client area and saves to the same bytes. A window the user moves gives the layout
// anew, on the client area as it stands.
TEST_F(DesktopTest, AStretchChangesNothingSavedAndAMovedWindowDoes) {
  desktop_ = Make();
  desktop_->Show();
  const TRect client = desktop_->GetClientArea();
  TDesktopItem* a = Add(*desktop_, "A");
  TDesktopItem* b = Add(*desktop_, "B");
  a->SetEdges(0, 0, client.Right / 2, client.Bottom);
  b->SetEdges(client.Right / 2, 0, client.Right - 40, client.Bottom / 2);
  auto saved = [&](TDesktop& D) {
    TMemoryStream s;
    D.SaveToStream(s);
    return std::string(static_cast<const char*>(s.Memory()), static_cast<std::size_t>(s.GetSize()));
  };
  auto readBack = [&](const std::string& Bytes) {
    TMemoryStream s;
    s.WriteBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
    s.SetPosition(0);
    desktop_->LoadFromStream(s);
  };
  const std::string given = saved(*desktop_);

  // Not yet stretched (under the lock), then stretched onto two other sizes and back.
  desktop_->LockResize();
  area_->resize(600, 400);
  QApplication::processEvents();
  desktop_->UnlockResize();
  EXPECT_EQ(saved(*desktop_), given);
  for (const QSize size : {QSize(500, 300), QSize(900, 650), QSize(600, 400)}) {
    area_->resize(size);
    desktop_->FitToClient();
    const TRect now = desktop_->GetClientArea();
    EXPECT_EQ(b->Left() + b->Width(), now.Right);
    EXPECT_EQ(a->Height(), now.Bottom);
    EXPECT_EQ(saved(*desktop_), given);
  }
  readBack(given);
  desktop_->FitToClient();
  const TRect now = desktop_->GetClientArea();
  EXPECT_EQ(desktop_->Items(0)->Height(), now.Bottom);
  EXPECT_EQ(saved(*desktop_), given);

  // The user moves a window: both windows' bounds as they stand are the layout now.
  TDesktopItem* moved = desktop_->Items(1);
  moved->Form()->move(moved->Left() + 10, moved->Top() + 5);
  QApplication::processEvents();
  for (const TDesktopItem* item : {desktop_->Items(0), moved})
    EXPECT_EQ(item->LayoutBounds(), (std::array<std::int32_t, 4>{item->Left(), item->Top(), item->Width(), item->Height()}));
  EXPECT_EQ(moved->Top(), 5);
  const std::string after = saved(*desktop_);
  EXPECT_NE(after, given);
  readBack(after);
  EXPECT_EQ(saved(*desktop_), after);
}

TEST_F(DesktopTest, StretchLeavesMaximizedAndDisabledWindows) {
  desktop_ = Make();
  desktop_->Show();
  TDesktopItem* b = Add(*desktop_, "B");
  b->SetBounds(10, 10, 50, 50);
  b->SetEnabled(false);
  TDesktopItem* a = Add(*desktop_, "A");
  a->SetBounds(0, 0, 100, 100);
  a->SetWindowState(2);
  desktop_->FitToClient();
  EXPECT_EQ(a->Width(), 100);
  EXPECT_EQ(b->Width(), 50);
  EXPECT_TRUE(a->Form()->isMaximized());
  // EndUpdate more often than BeginUpdate does nothing.
  desktop_->EndUpdate();
  EXPECT_EQ(desktop_->UpdateCount(), 0);
  // Moves inside an update wait for its end and come back as normal windows.
  desktop_->BeginUpdate();
  a->SetBounds(5, 5, 200, 150);
  EXPECT_TRUE(a->Form()->isMaximized());
  desktop_->EndUpdate();
  EXPECT_FALSE(a->Form()->isMaximized());
  EXPECT_EQ(a->Form()->geometry(), QRect(5, 5, 200, 150));
  EXPECT_EQ(a->WindowState(), 0);
  // Bounds from a damaged layout stretch without overflowing.
  TDesktopItem* wild = Add(*desktop_, "W");
  wild->SetBounds(-2147483647, -5, 2147483647, 2147483647);
  desktop_->FitToClient();
  EXPECT_EQ(wild->Left(), 0);
  EXPECT_EQ(wild->Top(), 0);
}

// --- Arrangement

std::vector<std::unique_ptr<TDesktopItem>> Proportioned(std::initializer_list<std::pair<int, int>> ps) {
  std::vector<std::unique_ptr<TDesktopItem>> v;
  for (auto [x, y] : ps) {
    v.push_back(std::make_unique<TDesktopItem>());
    v.back()->SetProportion(x, y);
  }
  return v;
}
std::vector<TDesktopItem*> Ptrs(const std::vector<std::unique_ptr<TDesktopItem>>& v) {
  std::vector<TDesktopItem*> p;
  for (auto& i : v) p.push_back(i.get());
  return p;
}

TEST(DesktopArrangement, TwoWideWindowsSideBySideOrStacked) {
  auto items = Proportioned({{2, 1}, {2, 1}});
  struct Case {
    TRect area;
    std::vector<TRect> expected;
  };
  // Side by side each is drawn at zoom min (W/4, H), stacked at min (W/2, H/2): side by side wins
  // from W = 2H on (the single row wins ties).
  const Case cases[] = {
      {{0, 0, 400, 100}, {{0, 0, 200, 100}, {200, 0, 400, 100}}},
      {{0, 0, 300, 100}, {{0, 0, 150, 100}, {150, 0, 300, 100}}},
      {{0, 0, 200, 100}, {{0, 0, 100, 100}, {100, 0, 200, 100}}},
      {{0, 0, 190, 100}, {{0, 0, 190, 50}, {0, 50, 190, 100}}},
      {{10, 20, 160, 120}, {{10, 20, 160, 70}, {10, 70, 160, 120}}},
  };
  for (const Case& c : cases) {
    std::vector<TRect> rects;
    ChooseLayout(c.area, Ptrs(items), rects);
    EXPECT_EQ(rects, c.expected) << c.area.Right << "x" << c.area.Bottom;
  }
  // One window fills the area exactly.
  auto one = Proportioned({{3, 2}});
  std::vector<TRect> rects;
  ChooseLayout({0, 0, 777, 333}, Ptrs(one), rects);
  EXPECT_EQ(rects, (std::vector<TRect>{{0, 0, 777, 333}}));
}

TEST(DesktopArrangement, ThreeWindowsCutIntoAColumnAndARow) {
  // 3:2, 3:2, 2:1 in 600 x 400: the best is the first window on the left and the other two
  // stacked on the right (areas 6 : 8 split the width at 600 * 6/14 = 257).
  auto items = Proportioned({{3, 2}, {3, 2}, {2, 1}});
  std::vector<TRect> rects;
  ChooseLayout({0, 0, 600, 400}, Ptrs(items), rects);
  // Left 257 x 400: zoom min (257/3, 400/2) = 85.7; right 343 wide, cut at 400 * 6/8 = 300:
  // 3:2 in 343 x 300 gives min (114, 150) = 114 and 2:1 in 343 x 100 gives 100.
  // A single row scores min (600/8, 400/2) = 75 and a single column min (600/3, 400/5) = 80.
  EXPECT_EQ(rects, (std::vector<TRect>{{0, 0, 257, 400}, {257, 0, 600, 300}, {257, 300, 600, 400}}));
}

TEST(DesktopArrangement, SortByOrderThenArea) {
  auto items = Proportioned({{3, 2}, {2, 1}, {3, 2}, {1, 1}});
  items[3]->ArrangeOrder = 1;
  auto group = Ptrs(items);
  SortGroup(group);
  EXPECT_EQ(group, (std::vector<TDesktopItem*>{items[3].get(), items[0].get(), items[2].get(), items[1].get()}));
}

TEST(DesktopArrangement, BandHeightAndMinimalHeight) {
  EXPECT_EQ(BandHeight({0, 0, 800, 1200}, 220), 220);
  EXPECT_EQ(BandHeight({0, 0, 800, 600}, 220), 200);  // a third
  EXPECT_EQ(BandHeight({0, 0, 800, 1200}, 10), 150);  // an eighth
  EXPECT_EQ(BandHeight({0, 0, 800, 2}, 10), 0);       // 0 and 0
  // Two tables of minimum 100 x 50 at 2:1: zoom 50, each 100 x 50; a row fits 300 wide,
  // 150 wide only a column.
  auto tables = Proportioned({{2, 1}, {2, 1}});
  for (auto& t : tables) {
    t->MinWidth = 100;
    t->MinHeight = 50;
  }
  EXPECT_EQ(MinimalGroupHeight(300, Ptrs(tables)), 50);
  EXPECT_EQ(MinimalGroupHeight(150, Ptrs(tables)), 100);
  EXPECT_EQ(MinimalGroupHeight(90, Ptrs(tables)), -1);
}

TEST_F(DesktopTest, ArrangeKinds) {
  desktop_ = Make();
  desktop_->Show();
  const TRect c = desktop_->GetClientArea();
  std::vector<TDesktopItem*> w;
  for (const char* s : {"A", "B", "C"}) w.push_back(Add(*desktop_, s));
  TDesktopItem* minimized = Add(*desktop_, "M");
  minimized->SetBounds(1, 2, 30, 40);
  minimized->Minimize();
  w[1]->SetWindowState(2);  // maximized ones are arranged and come back normal

  desktop_->Arrange(akTileVertical);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(w[i]->Left(), i * c.Right / 3);
    EXPECT_EQ(w[i]->Left() + w[i]->Width(), (i + 1) * c.Right / 3);
    EXPECT_EQ(w[i]->Height(), c.Bottom);
  }
  EXPECT_EQ(w[1]->Form()->geometry(), QRect(c.Right / 3, 0, 2 * c.Right / 3 - c.Right / 3, c.Bottom));
  EXPECT_FALSE(w[1]->Form()->isMaximized());
  EXPECT_EQ(minimized->Width(), 30);

  desktop_->Arrange(akTileHorizontal);
  EXPECT_EQ(w[2]->Top(), 2 * c.Bottom / 3);
  EXPECT_EQ(w[2]->Width(), c.Right);

  desktop_->Arrange(akCascade);
  const int d = w[1]->Left();
  EXPECT_GT(d, 0);
  EXPECT_EQ(w[1]->Top(), d);
  EXPECT_EQ(w[2]->Left() + w[2]->Width(), c.Right);  // the last ends at the bottom-right corner
  EXPECT_EQ(w[2]->Top() + w[2]->Height(), c.Bottom);
  EXPECT_EQ(w[0]->Width(), c.Right - 2 * d);

  desktop_->Arrange(7);  // no such kind: nothing moves
  EXPECT_EQ(w[2]->Top() + w[2]->Height(), c.Bottom);
}

TEST_F(DesktopTest, ElevenWindowsCannotBeArrangedOptimally) {
  desktop_ = Make();
  desktop_->Show();
  std::vector<std::string> texts;
  velt::SetMessageBoxAnswerer([&](const velt::TMessageRequest& r) {
    texts.push_back(r.text);
    EXPECT_EQ(r.kind, velt::mkError);
    EXPECT_EQ(r.buttons, velt::mbOK);
    return velt::mrOk;
  });
  for (int i = 0; i < 11; ++i) Add(*desktop_, "W")->SetBounds(i, i, 100, 80);
  desktop_->Arrange(akOptimal);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0],
            "Tento způsob uspořádání nelze použít, protože\nje otevřeno příliš mnohom oken. Zavřete některá\n"
            "okna nebo použijte jiný způsob uspořádání.");
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(desktop_->Items(i)->Left(), i);
    EXPECT_EQ(desktop_->Items(i)->Form()->geometry(), QRect(i, i, 100, 80));
  }
  desktop_->FreeItem(desktop_->Items(10));
  desktop_->Arrange(akOptimal);  // ten are fine
  EXPECT_EQ(texts.size(), 1u);
}

TEST_F(DesktopTest, TablesBandAlongTheBottom) {
  area_->resize(1000, 620);
  auto desk = Make<TDesktopWithTable>();
  desk->Show();
  const TRect c = desk->GetClientArea();
  TDesktopItem* view = Add(*desk, "Výkres");
  TDesktopItem* table = desk->AddTableItem(TDesktopItem::StaticClass(), TTableForm::FormClass(), 0);
  EXPECT_EQ(desk->AddTableItem(TDesktopItem::StaticClass(), TTableForm::FormClass(), 0), table);
  table->MinHeight = 220;
  desk->Arrange(akTileVertical);
  const int band = BandHeight(c, 220);
  ASSERT_EQ(band, std::min(220, c.Bottom / 3));
  EXPECT_EQ(table->Top(), c.Bottom - band);
  EXPECT_EQ(table->Height(), band);
  EXPECT_EQ(table->Width(), c.Right);  // alone in its band: optimal fills it
  EXPECT_EQ(view->Height(), c.Bottom - band);
  // Without a table window taking part the others use the whole area.
  table->Minimize();
  desk->Arrange(akTileVertical);
  EXPECT_EQ(view->Height(), c.Bottom);
  desk.reset();
}

// --- Window menu

std::vector<QString> MenuTexts(const QMenu& m) {
  std::vector<QString> v;
  for (QAction* a : m.actions()) v.push_back(a->isSeparator() ? "-" : a->text());
  return v;
}

TEST_F(DesktopTest, WindowMenuListsFiveAndTheRest) {
  const QLocale before;
  QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));  // the user's order: č after c
  struct Restore {
    QLocale l;
    ~Restore() { QLocale::setDefault(l); }
  } restore{before};
  menu_->addAction(QString::fromUtf8("&Kaskáda"));
  desktop_ = Make();
  std::vector<TDesktopItem*> w;
  for (const char* s : {"fáze", "Bod", "čára", "Deska", "Athéna", "Zatížení"}) w.push_back(Add(*desktop_, s));
  EXPECT_EQ(menu_->actions().size(), 1);  // hidden: no entries
  desktop_->Show();
  // Sorted by caption, case aside, in the locale's order.
  EXPECT_EQ(MenuTexts(*menu_),
            (std::vector<QString>{QString::fromUtf8("&Kaskáda"), "-", QString::fromUtf8("&1. Athéna"), "&2. Bod",
                                  QString::fromUtf8("&3. čára"), "&4. Deska", QString::fromUtf8("&5. fáze"),
                                  QString::fromUtf8("D&alší okna ...")}));
  EXPECT_EQ(menu_->actions()[2]->statusTip(), QString::fromUtf8("Přenese okno \"Athéna\" do popředí"));
  // The sixth window active: the more-windows entry carries the check.
  desktop_->ActivateItem(w[5]);
  EXPECT_EQ(desktop_->ActiveItem(), w[5]);
  for (int i = 2; i < 7; ++i) EXPECT_FALSE(menu_->actions()[i]->isChecked());
  EXPECT_TRUE(menu_->actions()[7]->isChecked());
  desktop_->ActivateItem(w[1]);
  EXPECT_TRUE(menu_->actions()[3]->isChecked());
  EXPECT_FALSE(menu_->actions()[7]->isChecked());

  // The dialog lists all six by caption; choosing the sixth restores it from the panel.
  w[5]->Minimize();
  std::vector<QString> listed;
  QTimer::singleShot(0, [&] {
    auto* dlg = qobject_cast<TDesktopItemListDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(dlg->windowTitle(), QString::fromUtf8("Přenést do popředí"));
    for (int i = 0; i < dlg->LV_ItemList->topLevelItemCount(); ++i)
      listed.push_back(dlg->LV_ItemList->topLevelItem(i)->text(0));
    dlg->LV_ItemList->setCurrentItem(dlg->LV_ItemList->topLevelItem(5));
    dlg->BB_OK->click();
  });
  menu_->actions()[7]->trigger();
  EXPECT_EQ(listed, (std::vector<QString>{QString::fromUtf8("Athéna"), "Bod", QString::fromUtf8("čára"), "Deska",
                                          QString::fromUtf8("fáze"), QString::fromUtf8("Zatížení")}));
  EXPECT_FALSE(w[5]->InPanel());
  EXPECT_EQ(desktop_->ActiveItem(), w[5]);

  // A disabled item is neither numbered nor listed; hiding removes every entry.
  w[0]->SetEnabled(false);
  EXPECT_EQ(menu_->actions().size(), 7);
  desktop_->Hide();
  EXPECT_EQ(MenuTexts(*menu_), (std::vector<QString>{QString::fromUtf8("&Kaskáda")}));
}

TEST_F(DesktopTest, WindowListDialogButtons) {
  TDesktopItem a, b;
  a.SetCaption("A");
  b.SetCaption("B");
  TDesktopItem* selected = nullptr;
  std::unique_ptr<TDesktopItemListDialog> dlg(TDesktopItemListDialog::ExecuteItemList({&a, &b}, selected));
  EXPECT_FALSE(dlg->BB_OK->isEnabled());  // nothing selected
  EXPECT_TRUE(dlg->BB_Cancel->isEnabled());
  dlg->LV_ItemList->setCurrentItem(dlg->LV_ItemList->topLevelItem(1));
  EXPECT_TRUE(dlg->BB_OK->isEnabled());
  dlg->BB_Cancel->click();
  EXPECT_EQ(selected, nullptr);
  selected = &a;
  dlg.reset(TDesktopItemListDialog::ExecuteItemList({&a, &b}, selected));
  EXPECT_TRUE(dlg->LV_ItemList->topLevelItem(0)->isSelected());
  dlg->LV_ItemList->setCurrentItem(dlg->LV_ItemList->topLevelItem(1));
  dlg->BB_OK->click();
  EXPECT_EQ(selected, &b);
  EXPECT_EQ(dlg->result(), QDialog::Accepted);
}

TEST(DesktopActivationMonitor, CurrentIsTheActiveOrTheSingleForm) {
  std::vector<TDesktopForm*> seen;
  TActivationMonitor monitor(true, [&](TActivationMonitor*, TDesktopForm* f) { seen.push_back(f); });
  auto* one = new TDesktopForm;
  auto* two = new TDesktopForm;
  one->SetActivationMonitor(&monitor);
  EXPECT_EQ(monitor.CurrentForm(), one);  // the only one
  two->SetActivationMonitor(&monitor);
  EXPECT_EQ(monitor.CurrentForm(), nullptr);
  two->Activated();
  EXPECT_EQ(monitor.CurrentForm(), two);
  two->Deactivated();
  delete two;
  EXPECT_EQ(monitor.CurrentForm(), one);
  EXPECT_EQ(seen, (std::vector<TDesktopForm*>{one, nullptr, two, nullptr, one}));
  EXPECT_EQ(monitor.Forms(5), nullptr);
  delete one;
}

}  // namespace
