/*
 * Covers the lists of recent files and folders, their menus, and the stored placement of a window.
 * Loaded reads the values from the registry or an INI file, and an event supplies them when
 * nothing complete was stored. The lists are written by Store or when their component is
 * destroyed, so some tests close a scope first and read the store afterwards. AutoStore is set to
 * asNone where a component must not write at its end.
 */
#include "RCRecent.h"
#include "SettingsFixture.h"

#include "RCHooks.h"
#include "Registry.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QWidget>

using velt::registry::Registry;
using velt::registry::RootKey;

namespace {

class Recent : public SettingsStore {
 protected:
  void TearDown() override {
    SettingsStore::TearDown();
    HooksUnitExit();
  }
  Registry Key(const char* sub) {
    Registry r(RootKey::CurrentUser);
    r.OpenKey(std::string("\\Software\\VELT\\QEL_Brenzo\\4.0\\") + sub, true);
    return r;
  }
};

TEST(RecentList, HeadLengthAndLimit) {
  TCustomRecentFiles rf;
  for (const char* f : {"/d/a.dat", "/d/b.dat", "/e/c.dat"}) rf.AddFile(f);
  rf.AddFile("/D/B.DAT");  // second entry: moves to the head with its stored case
  EXPECT_EQ(rf.Files().Items, (std::vector<std::string>{"/d/b.dat", "/e/c.dat", "/d/a.dat"}));
  // Adding a file also moves its folder to the head: "/e" was in front until the second "/d/b.dat"
  // came.
  EXPECT_EQ(rf.Folders().Items, (std::vector<std::string>{"/d", "/e"}));
  for (const char* f : {"/x/1", "/x/2", "/x/3"}) rf.AddFile(f);
  // Three files and three new ones make six, one over the limit of five in force here.
  EXPECT_EQ(rf.Files().Count(), 5);
  EXPECT_EQ(rf.Files().Items.back(), "/e/c.dat");  // the oldest went
  // A count above the maximum is cut to 35, not refused.
  rf.SetFilesCount(40);
  EXPECT_EQ(rf.FilesCount(), 35);
  // A smaller limit shortens the list at once, from its old end.
  rf.SetFilesCount(2);
  EXPECT_EQ(rf.Files().Items, (std::vector<std::string>{"/x/3", "/x/2"}));
  rf.AddFile("bare.dat");  // no folder part: the folders stay
  EXPECT_EQ(rf.Folders().Items.front(), "/x");
}

TEST(RecentMenu, EntriesAndEmptyItem) {
  TCustomRecentFiles rf;
  QMenu files, folders;
  rf.SetFilesRoot(&files);
  rf.SetFoldersRoot(&folders);
  // An empty list still gives one entry, disabled, so the menu is never blank.
  ASSERT_EQ(files.actions().size(), 1);
  EXPECT_EQ(files.actions()[0]->text(), QString::fromUtf8("(prázdné)"));
  EXPECT_FALSE(files.actions()[0]->isEnabled());
  rf.AddFile("/d/a.dat");
  rf.AddFile("/d/b.dat");
  ASSERT_EQ(files.actions().size(), 2);
  EXPECT_EQ(files.actions()[0]->text(), "&1 /d/b.dat");
  EXPECT_EQ(files.actions()[1]->statusTip(), QString::fromUtf8("Otevře soubor /d/a.dat"));
  EXPECT_EQ(folders.actions()[0]->statusTip(), QString::fromUtf8("Zobrazí seznam souborů ve složce /d"));
  // Only the caption loses the folder; the entry still reopens the file by its full path, as the
  // trigger below shows.
  rf.SetFilesWithPath(false);
  EXPECT_EQ(files.actions()[0]->text(), "&1 b.dat");
  std::string reopened;
  rf.OnReopenFile = [&](QObject*, const std::string& f) { reopened = f; };
  files.actions()[1]->trigger();
  EXPECT_EQ(reopened, "/d/a.dat");
}

TEST_F(Recent, EmptyListsSaveOnlyTheMarkerAndLoadWithoutInitializing) {
  int inits = 0;
  {
    // This component keeps its default AutoStore, so the end of the scope writes the two empty
    // lists.
    TRecentFiles rf;
    rf.StorageInfo.SetAppInfo(app_.get());
    rf.Loaded();  // no key yet: nothing is filled, no event
    EXPECT_EQ(inits, 0);
  }
  Registry r = Key("RecentFiles");
  EXPECT_EQ(r.GetValueNames(), (std::vector<std::string>{"FileList", "FolderList"}));
  // The marker tells a list stored empty from one never stored. That is why the second component
  // below loads no files and still does not raise the initializing event.
  EXPECT_EQ(r.ReadString("FileList").value_or(""), "<empty>");

  TRecentFiles rf;
  rf.StorageInfo.SetAppInfo(app_.get());
  rf.OnInitializeLists = [&](QObject*, TRecentList*, TRecentList*) { ++inits; };
  rf.Loaded();
  EXPECT_EQ(inits, 0);
  EXPECT_EQ(rf.Files().Count(), 0);
  rf.AutoStore = asNone;
}

TEST_F(Recent, NeverStoredListIsInitialized) {
  Registry r = Key("RecentFiles");
  // Only the folder list has been stored, so only the file list still needs its first content.
  r.WriteString("FolderList", "<empty>");
  TRecentFiles rf;
  rf.AutoStore = asNone;
  rf.StorageInfo.SetAppInfo(app_.get());
  TRecentList* files_arg = nullptr;
  // Starts as a non-null value that is never dereferenced, so the null found later must have come
  // from the event.
  TRecentList* folders_arg = reinterpret_cast<TRecentList*>(1);
  rf.OnInitializeLists = [&](QObject*, TRecentList* f, TRecentList* d) {
    files_arg = f;
    folders_arg = d;
    f->AddItem("/def/x.dat");
  };
  rf.Loaded();
  EXPECT_NE(files_arg, nullptr);
  EXPECT_EQ(folders_arg, nullptr);
  EXPECT_EQ(rf.Files().Items, std::vector<std::string>{"/def/x.dat"});
}

TEST_F(Recent, OldNamesMigrateAndEntriesWinOverTheMarker) {
  {
    Registry r = Key("RecentFiles");
    // Old names have one digit, File0 to File9; storing writes two, so File9 becomes File09.
    for (int i = 0; i < 10; ++i) r.WriteString("File" + std::to_string(i), "/f/" + std::to_string(i));
    r.WriteString("FolderList", "<empty>");
    // The marker and an entry are both present here, and the entry must win.
    r.WriteString("Folder00", "/f");
  }
  TRecentFiles rf;
  rf.StorageInfo.SetAppInfo(app_.get());
  // The limit has to be raised before loading so that all ten entries fit.
  rf.SetFilesCount(35);
  rf.Loaded();
  ASSERT_EQ(rf.Files().Count(), 10);
  EXPECT_EQ(rf.Files().Items[9], "/f/9");
  EXPECT_EQ(rf.Folders().Items, std::vector<std::string>{"/f"});
  rf.Store();
  Registry r = Key("RecentFiles");
  EXPECT_FALSE(r.ValueExists("File0"));
  EXPECT_EQ(r.ReadString("File09").value_or(""), "/f/9");
  // Both lists now have entries, so neither marker may remain.
  EXPECT_FALSE(r.ValueExists("FolderList"));
  EXPECT_FALSE(r.ValueExists("FileList"));
}

TEST_F(Recent, IniStoreWritesTwoDigitNames) {
  {
    TRecentFiles rf;
    rf.AutoStore = asStoreToINIFile;
    rf.StorageInfo.INIFileName = Ini();
    rf.StorageInfo.SetAppInfo(app_.get());
    rf.AddFile("/d/a.dat");
  }
  // Read after the scope has closed, because the file is written when rf is destroyed.
  EXPECT_EQ(ReadFile(Ini()), "[RecentFiles]\nFile00=/d/a.dat\nFolder00=/d\n");
  TRecentFiles rf;
  // Loading and storing are chosen separately: this component reads the INI file but writes
  // nothing.
  rf.AutoLoad = alLoadFromINIFile;
  rf.AutoStore = asNone;
  rf.StorageInfo.INIFileName = Ini();
  rf.StorageInfo.SetAppInfo(app_.get());
  rf.Loaded();
  EXPECT_EQ(rf.Files().Items, std::vector<std::string>{"/d/a.dat"});
}

TEST_F(Recent, MaximizedWindowReopensMaximizedOverItsNormalRectangle) {
  {
    QWidget form;
    auto* placer = new TWindowPlacer(&form);
    placer->StorageInfo.SetAppInfo(app_.get());
    // The normal rectangle is set before maximizing; it is what the placement must report,
    // together with state 3, instead of the size of the maximized window.
    form.setGeometry(100, 120, 300, 200);
    form.show();
    form.showMaximized();
    QApplication::processEvents();
    EXPECT_EQ(placer->Placement(), (TWindowPlaceInfo{100, 120, 300, 200, 3}));
    StoreComponents(&form);
  }
  Registry r = Key("MainWindow");
  EXPECT_EQ(r.ReadInteger("Size.Y").value_or(0), 200);
  EXPECT_EQ(r.ReadInteger("State").value_or(0), 3);

  QWidget form;
  TWindowPlacer placer(&form);
  placer.AutoStore = asNone;
  placer.StorageInfo.SetAppInfo(app_.get());
  placer.Loaded();
  EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
  form.show();
  // Leaving the maximized state shows whether the stored normal rectangle was given to the form
  // too.
  form.showNormal();
  QApplication::processEvents();
  EXPECT_EQ(form.geometry(), QRect(100, 120, 300, 200));
}

TEST_F(Recent, OldPlacementNamesExchangeHeightAndWidth) {
  {
    Registry r = Key("MainWindow");
    r.WriteInteger("Left", 10);
    r.WriteInteger("Top", 20);
    // Under the old names Height holds the horizontal size: 300 becomes the form's width and
    // Size.X.
    r.WriteInteger("Height", 300);
    r.WriteInteger("Width", 400);
    r.WriteInteger("State", 1);
  }
  QWidget form;
  TWindowPlacer placer(&form);
  placer.AutoStore = asNone;
  placer.StorageInfo.SetAppInfo(app_.get());
  placer.Loaded();
  EXPECT_EQ(form.geometry(), QRect(10, 20, 300, 400));
  Registry r = Key("MainWindow");
  // AutoStore is asNone, so loading itself has moved the values to the new names and deleted the
  // old ones.
  EXPECT_EQ(r.ReadInteger("Size.X").value_or(0), 300);
  EXPECT_FALSE(r.ValueExists("Height"));
}

TEST_F(Recent, StartupCommandAndPartialPlacement) {
  struct Case {
    int startup, stored_state;
    bool preserve;
    bool maximized;
  } cases[] = {{1, 2, false, false}, {1, 2, true, false}, {2, 3, false, false}, {3, 1, false, true}};
  for (const Case& c : cases) {
    SetStartupShowCommand(c.startup);
    QWidget form;
    TWindowPlacer placer(&form);
    placer.AutoLoad = alInitializeDefault;
    placer.AutoStore = asNone;
    placer.PreserveMinimized = c.preserve;
    placer.OnInitializePlacement = [&](QObject*, TWindowPlaceInfo& p) { p = {5, 6, 70, 80, c.stored_state}; };
    placer.Loaded();
    // Stored state 2 does not minimize the form in either of the first two cases, whatever
    // PreserveMinimized says.
    EXPECT_FALSE(form.windowState() & Qt::WindowMinimized);
    EXPECT_EQ(bool(form.windowState() & Qt::WindowMaximized), c.maximized) << c.startup;
    EXPECT_EQ(form.geometry(), QRect(5, 6, 70, 80));
  }
  // The startup command is shared by the program, so it goes back to 1 before the next placer
  // loads.
  SetStartupShowCommand(1);

  // Only four of five values stored: the initialization event decides, the stored ones are dropped.
  Registry r = Key("MainWindow");
  for (const char* n : {"Position.X", "Position.Y", "Size.X", "Size.Y"}) r.WriteInteger(n, 50);
  QWidget form;
  form.setGeometry(1, 2, 30, 40);
  TWindowPlacer placer(&form);
  placer.AutoStore = asNone;
  placer.StorageInfo.SetAppInfo(app_.get());
  int calls = 0;
  placer.OnInitializePlacement = [&](QObject*, TWindowPlaceInfo& p) {
    ++calls;
    // The event gets a fresh placement, not one partly filled with the stored 50s.
    EXPECT_EQ(p, TWindowPlaceInfo());
  };
  placer.Loaded();
  EXPECT_EQ(calls, 1);
  // The event left the placement unchanged, so the form keeps its own rectangle.
  EXPECT_EQ(form.geometry(), QRect(1, 2, 30, 40));
}

}  // namespace
