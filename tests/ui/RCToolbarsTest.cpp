/*
 * Checks which controls a toolbar shows, how a toolbar's place becomes a 34-byte record and back,
 * and how placers restore and store that place in a main window. A placer takes its place when it
 * is constructed, from a stored record, an initialization event or the window as it stands, and
 * has stored it by the time it is destroyed. Tests therefore close a scope and then read the store
 * or open a new window. Dock 0 is the top, 2 the left and 3 the right. The last test follows the
 * focus and look of a drop-down list.
 */
#include "RCToolbars.h"
#include "SettingsFixture.h"

#include "RCHooks.h"
#include "Registry.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QToolButton>

using velt::registry::Registry;
using velt::registry::RootKey;

namespace {

// A bar built from a pattern: a letter is a button (upper case shown, lower case hidden), "|" a
// separator.
class PatternBar : public TStandardToolbar {
 public:
  explicit PatternBar(std::string pattern) : TStandardToolbar("Pattern"), pattern_(std::move(pattern)) {
    // Construct is called here and not from the base constructor, where virtual calls would not
    // reach the overrides below and pattern_ would not exist yet.
    Construct();
  }
  // Control k belongs to character k of the pattern, because CreateButtons adds exactly one
  // control for each character, separators included.
  std::string Shown() {
    std::string out;
    for (int k = 0; k < ControlCount(); ++k)
      if (IsControlVisible(k)) out += pattern_[static_cast<size_t>(k)];
    return out;
  }

 protected:
  void CreateButtons() override {
    for (char c : pattern_)
      AddControl(c == '|' ? AddSeparator() : AddButton(QImage(), nullptr, 0, QString(c)), 0);
  }
  // The index counts buttons and skips separators. In "Ab|c|D" button 3 is the D, although it is
  // control 5. An index past the last button gives false.
  bool GetButtonVisible(int i) override {
    int n = 0;
    for (char c : pattern_)
      if (c != '|' && n++ == i) return std::isupper(static_cast<unsigned char>(c)) != 0;
    return false;
  }
  bool GetButtonEnabled(int i) override { return i == 0; }

 private:
  std::string pattern_;
};

TEST(StandardToolbar, SeparatorsStandOnlyBetweenShownButtons) {
  // A separator shows only with a visible button on both sides, and a run of them shrinks to one:
  // in "Ab|c|D" the hidden c leaves two neighbours, of which one remains.
  const std::pair<const char*, const char*> cases[] = {
      {"Ab|c|D", "A|D"}, {"|A|B|", "A|B"}, {"A||B", "A|B"}, {"a|B", "B"}, {"A|b", "A"}, {"A|", "A"},
  };
  for (const auto& [pattern, shown] : cases) EXPECT_EQ(PatternBar(pattern).Shown(), shown) << pattern;
  PatternBar bar("Ab|c|D");
  // Six characters make six controls, four of them buttons with indexes 0 to 3, so asking for
  // button 4 gives null.
  EXPECT_EQ(bar.ButtonCount(), 4);
  EXPECT_EQ(bar.ControlCount(), 6);
  EXPECT_EQ(bar.GetButton(4), nullptr);
  EXPECT_TRUE(bar.GetButton(0)->isEnabled());
  EXPECT_FALSE(bar.GetButton(3)->isEnabled());
}

// 34 bytes written out from the layout: version 1, visible, floating, dock 2 (left), row 1,
// position 3, floating at (-5, 260), sizes 0x1234 and 40.
const std::uint8_t kRecord[34] = {1, 0, 0, 0,  1, 0,  2, 0, 0, 0,  1, 0, 0, 0,  3, 0, 0, 0,
                                  0xFB, 0xFF, 0xFF, 0xFF,  4, 1, 0, 0,  0x34, 0x12, 0, 0,  40, 0, 0, 0};
// The same place as in the record. Its integers take four bytes, lowest first: FB FF FF FF is -5,
// and 4, 1, 0, 0 is 4 + 256 = 260. The version, two one-byte flags and seven integers make 4 + 2 +
// 28 = 34 bytes.
const TToolbarPlacement kPlacement{true, false, 2, 1, 3, -5, 260, 0x1234, 40};

TEST(ToolbarPlacement, RecordBytes) {
  TMemoryStream s;
  TToolbarPlacer::WritePlacement(s, kPlacement);
  ASSERT_EQ(s.GetSize(), kToolbarPlacementSize);
  EXPECT_EQ(std::memcmp(s.Memory(), kRecord, 34), 0);
  s.Seek(0, soBeginning);
  TToolbarPlacement p;
  TToolbarPlacer::ReadPlacement(s, p);
  EXPECT_EQ(p, kPlacement);
  // A short record changes nothing.
  TMemoryStream shorter;
  // Twenty bytes end inside the floating x, which takes bytes 18 to 21. The fields before it are
  // complete, yet they must not reach the caller's placement when the read fails.
  shorter.Write(kRecord, 20);
  shorter.Seek(0, soBeginning);
  TToolbarPlacement q;
  EXPECT_ANY_THROW(TToolbarPlacer::ReadPlacement(shorter, q));
  EXPECT_EQ(q, TToolbarPlacement());
}

class Toolbars : public SettingsStore {
 protected:
  void TearDown() override {
    SettingsStore::TearDown();
    HooksUnitExit();
  }
  // Fills in both the registry and the INI location under the same name, so that one value can
  // serve a placer that loads from one store and saves to the other.
  TLongStorageInfo Info(const char* name) {
    TLongStorageInfo info;
    GetRegStorageInfo(app_.get(), rkCurrentUser, "Toolbars", name, info);
    info.INIFileName = Ini();
    info.INISection = "Toolbars";
    info.INIKey = name;
    return info;
  }
  // A window with three toolbars on top, in one row.
  struct Window {
    // The window is declared before the toolbars and so is destroyed after them. In the other
    // order it would delete them as its children, although they are members and not heap objects.
    QMainWindow mw;
    QToolBar a{"A"}, b{"B"}, c{"C"};
    Window() {
      for (QToolBar* t : {&a, &b, &c}) {
        t->addAction("x");
        mw.addToolBar(Qt::TopToolBarArea, t);
      }
      mw.resize(400, 300);
      mw.show();
    }
  };
};

TEST_F(Toolbars, RecordInRegistryAndIniMatchesTheLayout) {
  Registry r(RootKey::CurrentUser);
  r.OpenKey("\\Software\\VELT\\QEL_Brenzo\\4.0\\Toolbars", true);
  r.WriteBinary("B", std::vector<std::uint8_t>(kRecord, kRecord + 34));
  {
    // The window comes before the placer, so the placer goes first and can still reach its
    // toolbar.
    Window w;
    TToolbarPlacer placer(&w.b, Info("B"), asStoreToINIFile, alLoadFromRegistry, nullptr, nullptr,
                          MakeToolbarDocks(&w.mw));
    QApplication::processEvents();
    // The floating record reopens docked left (the only toolbar there: row 0, position 0).
    EXPECT_EQ(w.mw.toolBarArea(&w.b), Qt::LeftToolBarArea);
    EXPECT_FALSE(w.b.isFloating());
    EXPECT_EQ(placer.GetPlacement(), (TToolbarPlacement{true, true, 2, 0, 0, -5, 260, 0x1234, 40}));
  }
  std::string hex;
  for (int i = 0; i < 34; ++i) {
    // Byte 5 is the docked flag, after the version and the visible flag. Bytes 10 and 14 are the
    // low bytes of row and position. The floating point and the sizes keep their stored values
    // although the bar is docked.
    std::uint8_t byte = i == 5 ? 1 : i == 10 || i == 14 ? 0 : kRecord[i];  // docked, row 0, pos 0
    hex += "0123456789abcdef"[byte >> 4];
    hex += "0123456789abcdef"[byte & 15];
  }
  EXPECT_EQ(ReadFile(Ini()), "[Toolbars]\nB=" + hex + "\n");
}

TEST_F(Toolbars, DockedPlaceRoundTripsThroughTheStore) {
  {
    Window w;
    w.mw.removeToolBar(&w.c);
    w.mw.addToolBar(Qt::LeftToolBarArea, &w.c);
    // The break has to be in place before B is added again; without it B would join the first row.
    w.mw.addToolBarBreak(Qt::TopToolBarArea);
    w.mw.removeToolBar(&w.b);
    w.mw.addToolBar(Qt::TopToolBarArea, &w.b);  // row 1 of the top area
    w.b.show();
    w.c.show();
    QApplication::processEvents();
    TToolbarPlacer pb(&w.b, Info("B"), asStoreToRegistry, alInitializeEmpty, nullptr, nullptr, MakeToolbarDocks(&w.mw));
    TToolbarPlacer pc(&w.c, Info("C"), asStoreToRegistry, alInitializeEmpty, nullptr, nullptr, MakeToolbarDocks(&w.mw));
    EXPECT_EQ(pb.GetPlacement().DockRow, 1);
    EXPECT_EQ(pc.GetPlacement().DockIndex, 2);
    // Hidden after its placer was made, so the new window finds it hidden only if the record holds
    // the state at the end and not the one at construction.
    w.c.hide();
  }
  Window w;
  TToolbarDocks docks = MakeToolbarDocks(&w.mw);
  // The three placers share the docks and are made within one update. Geometry is compared only
  // after the update has ended and the events have been processed.
  BeginDocksUpdate(docks);
  TToolbarPlacer pa(&w.a, Info("A"), asNone, alLoadFromRegistry, nullptr, nullptr, docks);
  TToolbarPlacer pb(&w.b, Info("B"), asNone, alLoadFromRegistry, nullptr, nullptr, docks);
  TToolbarPlacer pc(&w.c, Info("C"), asNone, alLoadFromRegistry, nullptr, nullptr, docks);
  EndDocksUpdate(docks);
  QApplication::processEvents();
  EXPECT_FALSE(w.a.isHidden());  // never stored: as designed
  EXPECT_TRUE(w.c.isHidden());
  EXPECT_EQ(w.mw.toolBarArea(&w.c), Qt::LeftToolBarArea);
  EXPECT_EQ(pb.GetPlacement().DockIndex, 0);
  EXPECT_GT(w.b.geometry().top(), w.a.geometry().top());
}

TEST_F(Toolbars, MissingRecordAsksTheInitializationEventWithTheCurrentPlace) {
  Window w;
  int calls = 0;
  // The event receives the current place, top dock and third in the row (position 2), and changes
  // it directly. Writing dock 3 into it moves the toolbar to the right side.
  auto init = [&](TToolbarPlacer*, TToolbarPlacement& p) {
    ++calls;
    EXPECT_EQ(p.DockIndex, 0);
    EXPECT_EQ(p.DockPos, 2);
    p.DockIndex = 3;
  };
  TToolbarPlacer placer(&w.c, Info("C"), asNone, alLoadFromRegistry, init, nullptr, MakeToolbarDocks(&w.mw));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(w.mw.toolBarArea(&w.c), Qt::RightToolBarArea);
}

TEST_F(Toolbars, ActionAndVisibilityStayInStep) {
  Window w;
  QAction action;
  // The placer gives the empty action its text and status tip from the toolbar's title. From then
  // on each side follows the other: triggering hides the bar, and showing the bar checks the
  // action.
  TToolbarPlacer placer(&w.b, Info("B"), asNone, alInitializeEmpty, nullptr, &action, MakeToolbarDocks(&w.mw));
  EXPECT_EQ(action.text(), "B");
  EXPECT_EQ(action.statusTip(), QString::fromUtf8("Zobrazí nebo skryje panel nástrojů \"B\""));
  EXPECT_TRUE(action.isChecked());
  action.trigger();
  EXPECT_TRUE(w.b.isHidden());
  EXPECT_FALSE(action.isChecked());
  w.b.show();
  EXPECT_TRUE(action.isChecked());
}

TEST_F(Toolbars, DropDownGivesTheFocusBackWhenItsListCloses) {
  QWidget form;
  auto* edit = new QLineEdit(&form);
  auto* drop = new TDropDown97(&form);
  drop->SetItems({"a", "b"});
  drop->move(0, 40);
  form.show();
  QApplication::setActiveWindow(&form);
  edit->setFocus();
  QApplication::processEvents();
  // The edit field had the focus before this, so it is the one that must get it back after
  // CloseUp. Events are processed after each step, before the focus is checked.
  drop->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_TRUE(drop->Active());
  EXPECT_EQ(drop->DropButton()->autoRaise(), false);
  drop->DropDown();
  drop->CloseUp();
  QApplication::processEvents();
  EXPECT_EQ(form.focusWidget(), edit);
  EXPECT_FALSE(drop->Active());
  EXPECT_TRUE(drop->DropButton()->autoRaise());
  EXPECT_EQ(drop->height(), QFontMetrics(drop->font()).height() + 6);
  // The mouse monitor's events switch the look too.
  QEvent enter(static_cast<QEvent::Type>(TCustomDropDown97::kMouseEnter));
  QApplication::sendEvent(drop, &enter);
  EXPECT_TRUE(drop->MouseInside());
  EXPECT_EQ(drop->BorderStyle(), bsSingleBorder);
}

}  // namespace
