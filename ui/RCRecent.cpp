#include "RCRecent.h"

#include "FileDialogs.h"

#include "RCHooks.h"
#include "RCWindow.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QWidget>

#include <algorithm>

namespace {

const char kAccelerators[] = "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
const char kIndexFormat[] = "%s%2.2d";

std::string Lower(const std::string& s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string NamePart(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The directory part without one trailing separator; a bare name has none.
std::string FolderPart(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  if (slash == std::string::npos) return std::string();
  return path.substr(0, slash == 0 ? 1 : slash);
}

int g_startup_show_command = 1;

// Loading and saving share their steps; only the store's operations differ.
struct StoreOps {
  std::function<bool(const std::string&)> rename_pairs;
  std::function<bool(const std::string&, std::string&)> read;
  std::function<bool(const std::string&, const std::string&)> write;
  std::function<bool(const std::string&)> delete_values;
  std::function<bool(const std::string&)> delete_value;
};

StoreOps RegOps(TCustomAppInfo& a) {
  return {[&a](const std::string& p) { return a.RenameRegValues(p); },
          [&a](const std::string& n, std::string& v) { return a.ReadRegString(n, v); },
          [&a](const std::string& n, const std::string& v) { return a.WriteRegString(n, v); },
          [&a](const std::string& m) { return a.DeleteRegValues(m); },
          [&a](const std::string& n) { return a.DeleteRegValue(n); }};
}

StoreOps IniOps(TCustomAppInfo& a) {
  return {[&a](const std::string& p) { return a.RenameIniKeys(p); },
          [&a](const std::string& n, std::string& v) { return a.ReadIniString(n, v); },
          [&a](const std::string& n, const std::string& v) { return a.WriteIniString(n, v); },
          [&a](const std::string& m) { return a.DeleteIniKeys(m); },
          [&a](const std::string& n) { return a.DeleteIniKey(n); }};
}

bool LoadList(TRecentList& list, const StoreOps& ops, const std::string& N) {
  ops.rename_pairs(MakeRenamePairs(N, "%s%d", N, kIndexFormat, 0, 9));
  bool any = false;
  for (int i = 0;; ++i) {
    std::string value;
    if (!ops.read(FormatIndexedName(N, kIndexFormat, i), value)) break;
    list.Items.insert(list.Items.begin() + std::min<int>(i, list.Count()), value);
    any = true;
  }
  std::string marker;
  const bool result = any || ops.read(FormatListName(N), marker);
  list.Truncate();
  return result;
}

bool SaveList(const TRecentList& list, const StoreOps& ops, const std::string& N) {
  bool ok = ops.delete_values(N + "##");
  for (int i = 0; i < list.Count() && ok; ++i)
    ok = ops.write(FormatIndexedName(N, kIndexFormat, i), list.Items[static_cast<size_t>(i)]);
  if (list.Count() > 0) {
    ops.delete_value(FormatListName(N));
    return ok;
  }
  return ok && ops.write(FormatListName(N), GetEmptyListMarker());
}

}  // namespace

// --- TRecentList --------------------------------------------------------------------------------

void TRecentList::SetMaxCount(int N) {
  if (N == max_count_) return;
  max_count_ = N;
  Truncate();
}

void TRecentList::AddItem(const std::string& S) {
  const std::string key = Lower(S);
  auto it = std::find_if(Items.begin(), Items.end(), [&](const std::string& e) { return Lower(e) == key; });
  if (it != Items.end()) {
    std::string kept = *it;
    Items.erase(it);
    Items.insert(Items.begin(), kept);
  } else {
    Items.insert(Items.begin(), S);
  }
  Truncate();
}

void TRecentList::Truncate() {
  if (max_count_ < 0) return;
  if (Count() > max_count_) Items.resize(static_cast<size_t>(max_count_));
}

bool TRecentList::LoadFromRegistry(TCustomAppInfo& AppInfo, const std::string& N) {
  return LoadList(*this, RegOps(AppInfo), N);
}
bool TRecentList::LoadFromIni(TCustomAppInfo& AppInfo, const std::string& N) {
  return LoadList(*this, IniOps(AppInfo), N);
}
bool TRecentList::SaveToRegistry(TCustomAppInfo& AppInfo, const std::string& N) {
  return SaveList(*this, RegOps(AppInfo), N);
}
bool TRecentList::SaveToIni(TCustomAppInfo& AppInfo, const std::string& N) {
  return SaveList(*this, IniOps(AppInfo), N);
}

// --- TCustomRecentFiles -------------------------------------------------------------------------

TCustomRecentFiles::TCustomRecentFiles(QObject* Owner) : TComponentEx(Owner) {
  files_.SetMaxCount(files_count_);
  folders_.SetMaxCount(folders_count_);
}

TCustomRecentFiles::~TCustomRecentFiles() { StoreOnce(); }

void TCustomRecentFiles::SetFilesRoot(QMenu* Value) {
  if (Value == files_root_) return;
  ClearMenu(files_root_);
  files_root_ = Value;
  BuildMenu(true);
}

void TCustomRecentFiles::SetFoldersRoot(QMenu* Value) {
  if (Value == folders_root_) return;
  ClearMenu(folders_root_);
  folders_root_ = Value;
  BuildMenu(false);
}

void TCustomRecentFiles::SetFilesCount(int Value) {
  Value = std::min(Value, kMaxEntries);
  if (Value == files_count_) return;
  files_count_ = Value;
  files_.SetMaxCount(Value);
  BuildMenu(true);
}

void TCustomRecentFiles::SetFoldersCount(int Value) {
  Value = std::min(Value, kMaxEntries);
  if (Value == folders_count_) return;
  folders_count_ = Value;
  folders_.SetMaxCount(Value);
  BuildMenu(false);
}

void TCustomRecentFiles::SetFilesWithPath(bool Value) {
  if (Value == files_with_path_) return;
  files_with_path_ = Value;
  BuildMenu(true);
}

void TCustomRecentFiles::AddFile(const std::string& FileName) {
  files_.AddItem(FileName);
  BuildMenu(true);
  const std::string folder = FolderPart(FileName);
  if (folder.empty()) return;  // a bare name has no folder to remember
  velt::SetLastJobFolder(folder);
  folders_.AddItem(folder);
  BuildMenu(false);
}

void TCustomRecentFiles::ClearMenu(QMenu* Root) {
  if (!Root) return;
  for (QAction* a : Root->actions()) {
    Root->removeAction(a);
    if (a->parent() == Root) delete a;
  }
}

void TCustomRecentFiles::BuildMenu(bool Files) {
  QMenu* root = Files ? files_root_.data() : folders_root_.data();
  if (!root) return;
  ClearMenu(root);
  const TRecentList& list = Files ? files_ : folders_;
  if (list.Count() == 0) {
    QAction* a = root->addAction(QString::fromUtf8("(prázdné)"));
    a->setStatusTip(QString::fromUtf8("Seznam neobsahuje žádné položky"));
    a->setData(-1);
    a->setEnabled(false);
    return;
  }
  // Entries beyond the 35th of an unbounded list get no accelerator.
  for (int i = 0; i < list.Count(); ++i) {
    const std::string& entry = list.Items[static_cast<size_t>(i)];
    const std::string text = (!Files || files_with_path_) ? entry : NamePart(entry);
    QString caption = i < kMaxEntries ? QStringLiteral("&%1 %2").arg(QChar(kAccelerators[i]), QString::fromStdString(text))
                                      : QString::fromStdString(text);
    QAction* a = root->addAction(caption);
    a->setStatusTip(Files ? QString::fromUtf8("Otevře soubor %1").arg(QString::fromStdString(entry))
                          : QString::fromUtf8("Zobrazí seznam souborů ve složce %1").arg(QString::fromStdString(entry)));
    a->setData(i);
    connect(a, &QAction::triggered, this, [this, a, Files] {
      const int tag = a->data().toInt();
      const TRecentList& l = Files ? files_ : folders_;
      if (tag < 0 || tag >= l.Count()) return;
      const std::string picked = l.Items[static_cast<size_t>(tag)];
      Files ? ReopenFile(picked) : ReopenFolder(picked);
    });
  }
}

void TCustomRecentFiles::InitializeLists(TRecentList* FileList, TRecentList* FolderList) {
  if (OnInitializeLists) OnInitializeLists(this, FileList, FolderList);
}
void TCustomRecentFiles::ReopenFile(const std::string& FileName) {
  if (OnReopenFile) OnReopenFile(this, FileName);
}
void TCustomRecentFiles::ReopenFolder(const std::string& FolderName) {
  if (OnReopenFolder) OnReopenFolder(this, FolderName);
}

void TCustomRecentFiles::Loaded() {
  files_.Clear();
  folders_.Clear();
  switch (AutoLoad) {
    case alInitializeEmpty:
      ClearMenu(files_root_);
      ClearMenu(folders_root_);
      return;
    case alInitializeDefault:
      InitializeLists(&files_, &folders_);
      break;
    case alLoadFromRegistry:
    case alLoadFromINIFile: {
      TCustomAppInfo* app = StorageInfo.AppInfo();
      const bool reg = AutoLoad == alLoadFromRegistry;
      if (app && (reg ? app->OpenRegKey(StorageInfo.RegRootKey, StorageInfo.RegSubKey, false, kRegAccessWrite)
                      : app->OpenIni(StorageInfo.INIFileName, StorageInfo.INISection))) {
        const bool files_ok = reg ? files_.LoadFromRegistry(*app, "File") : files_.LoadFromIni(*app, "File");
        const bool folders_ok =
            reg ? folders_.LoadFromRegistry(*app, "Folder") : folders_.LoadFromIni(*app, "Folder");
        reg ? app->CloseRegKey() : app->CloseIni();
        if (!files_ok || !folders_ok)
          InitializeLists(files_ok ? nullptr : &files_, folders_ok ? nullptr : &folders_);
      }
      break;
    }
  }
  files_.Truncate();
  folders_.Truncate();
  // The file dialogs start where the last job lies.
  if (files_.Count() > 0 && !FolderPart(files_.Items.front()).empty())
    velt::SetLastJobFolder(FolderPart(files_.Items.front()));
  BuildMenu(true);
  BuildMenu(false);
}

void TCustomRecentFiles::Store() {
  TCustomAppInfo* app = StorageInfo.AppInfo();
  if (!app || AutoStore == asNone) return;
  if (AutoStore == asStoreToRegistry) {
    if (!app->OpenRegKey(StorageInfo.RegRootKey, StorageInfo.RegSubKey, true, kRegAccessWrite)) return;
    files_.SaveToRegistry(*app, "File");
    folders_.SaveToRegistry(*app, "Folder");
    app->CloseRegKey();
  } else {
    if (!app->OpenIni(StorageInfo.INIFileName, StorageInfo.INISection)) return;
    files_.SaveToIni(*app, "File");
    folders_.SaveToIni(*app, "Folder");
    app->CloseIni();
  }
}

// --- Window placer ------------------------------------------------------------------------------

void SetStartupShowCommand(int Command) { g_startup_show_command = Command; }
int StartupShowCommand() { return g_startup_show_command; }

TCustomWindowPlacer::TCustomWindowPlacer(QObject* Owner) : TComponentEx(Owner) {
  hook_id_ = SingleThreadHooks().CallWndProcHook()->AddHandler([this](QObject* w, QEvent* e) {
    if (w == Form() && (e->type() == QEvent::Move || e->type() == QEvent::Resize ||
                        e->type() == QEvent::Show || e->type() == QEvent::WindowStateChange))
      placement_ = GetPlacement();
    return false;
  });
}

TCustomWindowPlacer::~TCustomWindowPlacer() {
  StoreOnce();
  if (hook_id_ != 0) SingleThreadHooks().CallWndProcHook()->RemoveHandler(hook_id_);
}

QWidget* TCustomWindowPlacer::Form() const {
  auto* w = qobject_cast<QWidget*>(parent());
  return w && w->isWindow() ? w : nullptr;
}

TWindowPlaceInfo TCustomWindowPlacer::GetPlacement() const {
  TWindowPlaceInfo p;
  QWidget* form = Form();
  if (!form) return placement_;
  const bool special = form->isMaximized() || form->isMinimized() || form->isFullScreen();
  QRect r = special ? form->normalGeometry() : form->geometry();
  if (!r.isValid()) r = form->geometry();
  p.Left = r.left();
  p.Top = r.top();
  p.Width = r.width();
  p.Height = r.height();
  p.State = form->isMinimized() ? 2 : form->isMaximized() ? 3 : 1;
  return p;
}

void TCustomWindowPlacer::ApplyPlacement(const TWindowPlaceInfo& P) {
  QWidget* form = Form();
  if (!form) return;
  const bool position = P.Left != TWindowPlaceInfo::kNotGiven && P.Top != TWindowPlaceInfo::kNotGiven;
  const bool size = P.Width != TWindowPlaceInfo::kNotGiven && P.Height != TWindowPlaceInfo::kNotGiven;
  enum { None, Normal, Minimized, Maximized } target = None;
  switch (P.State) {
    case 1: target = Normal; break;
    case 2: target = PreserveMinimized ? Minimized : Normal; break;
    case 3: target = Maximized; break;
    default: break;
  }
  if (StartupShowCommand() == 2) target = Minimized;
  if (StartupShowCommand() == 3) target = Maximized;
  // The placer never minimizes the main window.
  if (target == Minimized) target = None;
  if (position)
    form->setGeometry(P.Left, P.Top, size ? P.Width : form->width(), size ? P.Height : form->height());
  else if (size)
    form->setGeometry(form->x(), form->y(), P.Width, P.Height);
  // A place kept from a larger screen, or from one no longer there, comes back inside the
  // available area of the screen the window opens on; a place that fits stays as it was kept
  // (the frame around it, not known before the window shows, is the window's to fit then).
  if (position || size) velt::FitWindowIntoScreen(form, velt::WindowFrameMargins(form, false));
  if (target == Normal) form->setWindowState(form->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
  if (target == Maximized) form->setWindowState((form->windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
  placement_ = GetPlacement();
}

void TCustomWindowPlacer::InitializePlacement(TWindowPlaceInfo& Placement) {
  if (OnInitializePlacement) OnInitializePlacement(this, Placement);
}

void TCustomWindowPlacer::Loaded() {
  TWindowPlaceInfo p;
  switch (AutoLoad) {
    case alInitializeEmpty:
      break;
    case alInitializeDefault:
      InitializePlacement(p);
      break;
    case alLoadFromRegistry:
    case alLoadFromINIFile: {
      TCustomAppInfo* app = StorageInfo.AppInfo();
      const bool reg = AutoLoad == alLoadFromRegistry;
      bool all = false;
      if (app && (reg ? app->OpenRegKey(StorageInfo.RegRootKey, StorageInfo.RegSubKey, false, kRegAccessWrite)
                      : app->OpenIni(StorageInfo.INIFileName, StorageInfo.INISection))) {
        // Older versions stored the height under Width and the width under Height.
        const char pairs[] = "Left\rPosition.X\rTop\rPosition.Y\rHeight\rSize.X\rWidth\rSize.Y";
        reg ? app->RenameRegValues(pairs) : app->RenameIniKeys(pairs);
        std::int32_t* fields[] = {&p.Left, &p.Top, &p.Width, &p.Height, &p.State};
        const char* names[] = {"Position.X", "Position.Y", "Size.X", "Size.Y", "State"};
        all = true;
        for (int i = 0; i < 5 && all; ++i)
          all = reg ? app->ReadRegInteger(names[i], *fields[i]) : app->ReadIniInteger(names[i], *fields[i]);
        reg ? app->CloseRegKey() : app->CloseIni();
      }
      if (!all) {
        p = TWindowPlaceInfo();
        InitializePlacement(p);
      }
      break;
    }
  }
  ApplyPlacement(p);
}

void TCustomWindowPlacer::Store() {
  TCustomAppInfo* app = StorageInfo.AppInfo();
  if (!app || AutoStore == asNone) return;
  const bool reg = AutoStore == asStoreToRegistry;
  if (!(reg ? app->OpenRegKey(StorageInfo.RegRootKey, StorageInfo.RegSubKey, true, kRegAccessWrite)
            : app->OpenIni(StorageInfo.INIFileName, StorageInfo.INISection)))
    return;
  const std::int32_t values[] = {placement_.Left, placement_.Top, placement_.Width, placement_.Height,
                                 placement_.State};
  const char* names[] = {"Position.X", "Position.Y", "Size.X", "Size.Y", "State"};
  for (int i = 0; i < 5; ++i)
    reg ? app->WriteRegInteger(names[i], values[i]) : app->WriteIniInteger(names[i], values[i]);
  reg ? app->CloseRegKey() : app->CloseIni();
}
