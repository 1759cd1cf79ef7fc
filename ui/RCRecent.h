#pragma once
// The recent data files and folders of a main window, shown as numbered items under two menus,
// and the main window's remembered placement. Both fill themselves in Loaded (the form calls it
// once its properties are set) and save themselves once when the owner form goes.
//
// Created by the main window, which owns them; main thread only.

#include "RCAppInfo.h"
#include "RCClass.h"

#include <QMenu>
#include <QPointer>
#include <QRect>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>


// Strings with a maximum count (negative: no limit), the most recent first.
class TRecentList {
 public:
  std::vector<std::string> Items;
  int MaxCount() const { return max_count_; }
  void SetMaxCount(int N);
  // An entry equal to S without regard to case moves to the head, keeping its letter case; else
  // S goes to the head. Then the list is truncated.
  void AddItem(const std::string& S);
  void Truncate();
  int Count() const { return static_cast<int>(Items.size()); }
  void Clear() { Items.clear(); }

  // Entries "<N>00", "<N>01"… of the open key or selected section; "<N>List" = "<empty>" marks a
  // list that was saved empty. Loading first migrates the old one-digit names. True when entries
  // were read or the list was saved empty.
  bool LoadFromRegistry(TCustomAppInfo& AppInfo, const std::string& N);
  bool LoadFromIni(TCustomAppInfo& AppInfo, const std::string& N);
  bool SaveToRegistry(TCustomAppInfo& AppInfo, const std::string& N);
  bool SaveToIni(TCustomAppInfo& AppInfo, const std::string& N);

 private:
  int max_count_ = -1;
};

class TCustomRecentFiles : public TComponentEx {
  Q_OBJECT
 public:
  static constexpr int kMaxEntries = 35;
  explicit TCustomRecentFiles(QObject* Owner = nullptr);
  ~TCustomRecentFiles() override;

  TAutoLoad AutoLoad = alLoadFromRegistry;
  TAutoStore AutoStore = asStoreToRegistry;
  TShortStorageInfoClass StorageInfo{rkCurrentUser, "RecentFiles", "%AppDir%\\%AppName%.ini", "RecentFiles"};

  QMenu* FilesRoot() const { return files_root_.data(); }
  void SetFilesRoot(QMenu* Value);
  QMenu* FoldersRoot() const { return folders_root_.data(); }
  void SetFoldersRoot(QMenu* Value);
  int FilesCount() const { return files_count_; }
  void SetFilesCount(int Value);
  int FoldersCount() const { return folders_count_; }
  void SetFoldersCount(int Value);
  bool FilesWithPath() const { return files_with_path_; }
  void SetFilesWithPath(bool Value);

  // Lists never stored are filled here; a list that need not be filled comes as nullptr.
  std::function<void(QObject* Sender, TRecentList* FileList, TRecentList* FolderList)> OnInitializeLists;
  std::function<void(QObject* Sender, const std::string& FileName)> OnReopenFile;
  std::function<void(QObject* Sender, const std::string& FolderName)> OnReopenFolder;

  const TRecentList& Files() const { return files_; }
  const TRecentList& Folders() const { return folders_; }

  // After every successful opening or saving of a data file (a full path).
  void AddFile(const std::string& FileName);
  // Fills the lists by AutoLoad.
  void Loaded();
  // Saves by AutoStore.
  void Store() override;

  virtual void InitializeLists(TRecentList* FileList, TRecentList* FolderList);
  virtual void ReopenFile(const std::string& FileName);
  virtual void ReopenFolder(const std::string& FolderName);

 private:
  void BuildMenu(bool Files);
  static void ClearMenu(QMenu* Root);

  TRecentList files_, folders_;
  QPointer<QMenu> files_root_, folders_root_;
  int files_count_ = 5, folders_count_ = 5;
  bool files_with_path_ = true;
};

class TRecentFiles : public TCustomRecentFiles {
  Q_OBJECT
 public:
  using TCustomRecentFiles::TCustomRecentFiles;
};

// --- Window placement ---------------------------------------------------------------------------

struct TWindowPlaceInfo {
  static constexpr std::int32_t kNotGiven = INT32_MIN;
  std::int32_t Left = kNotGiven, Top = kNotGiven, Width = kNotGiven, Height = kNotGiven;
  // 1 normal, 2 minimized, 3 maximized; -1 none.
  std::int32_t State = -1;
  bool operator==(const TWindowPlaceInfo&) const = default;
};

// The show command the process was started with: 1 normal, 2 minimized, 3 maximized.
void SetStartupShowCommand(int Command);
int StartupShowCommand();

class TCustomWindowPlacer : public TComponentEx {
  Q_OBJECT
 public:
  // Owner is the main window whose placement is kept.
  explicit TCustomWindowPlacer(QObject* Owner = nullptr);
  ~TCustomWindowPlacer() override;

  TAutoLoad AutoLoad = alLoadFromRegistry;
  TAutoStore AutoStore = asStoreToRegistry;
  TShortStorageInfoClass StorageInfo{rkCurrentUser, "MainWindow", "%AppDir%\\%AppName%.ini", "MainWindow"};
  bool PreserveMinimized = false;
  std::function<void(QObject* Sender, TWindowPlaceInfo& Placement)> OnInitializePlacement;

  const TWindowPlaceInfo& Placement() const { return placement_; }
  // The owner window's normal rectangle and show state.
  TWindowPlaceInfo GetPlacement() const;
  void ApplyPlacement(const TWindowPlaceInfo& P);
  virtual void InitializePlacement(TWindowPlaceInfo& Placement);

  void Loaded();
  void Store() override;

 private:
  QWidget* Form() const;
  int hook_id_ = 0;
  TWindowPlaceInfo placement_;
};

class TWindowPlacer : public TCustomWindowPlacer {
  Q_OBJECT
 public:
  using TCustomWindowPlacer::TCustomWindowPlacer;
};
