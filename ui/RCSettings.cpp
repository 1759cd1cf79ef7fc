#include "RCSettings.h"

#include "KVMessage.h"
#include "WRStream.h"

#include <algorithm>
#include <cstdio>

namespace {

std::string Lower(const std::string& s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool SameText(const std::string& a, const std::string& b) { return Lower(a) == Lower(b); }

TSettingsDialogs& Dialogs() {
  static TSettingsDialogs dialogs;
  return dialogs;
}

const char kIndexFormat[] = "%s%2.2d";

std::string FormatWith(const std::string& format, const std::string& value) {
  std::string out = format;
  const size_t at = out.find("%s");
  if (at != std::string::npos) out.replace(at, 2, value);
  return out;
}

}  // namespace

// --- TSettings ------------------------------------------------------------------------------------

VELT_DEFINE_CLASS(TSettings, TVeltObject)

void TSettings::Load(TStream& Stream, std::int32_t Context) {
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 1);
  kind_ = ReadInteger(Stream);
  main_form_ = nullptr;
  if (kind_ == 1 || kind_ == 2) {
    enabled_ = ReadByte(Stream) != 0;
    name_ = ReadString(Stream);
    description_ = ReadString(Stream);
  } else {
    enabled_ = false;
    name_.clear();
    description_.clear();
  }
}

void TSettings::Store(TStream& Stream, std::int32_t Context) const {
  TVeltObject::Store(Stream, Context);
  WriteVersion(Stream, 1);
  WriteInteger(Stream, kind_);
  if (kind_ == 1 || kind_ == 2) {
    WriteByte(Stream, enabled_ ? 1 : 0);
    WriteString(Stream, name_);
    WriteString(Stream, description_);
  }
}

bool TSettings::SameSettings(const TSettings&) const { return true; }
void TSettings::AssignSettings(const TSettings&) {}

void TSettings::NotifyHandlers(TSettingsChangeType Change, std::uint32_t Param) {
  // A handler may remove itself: call a copy of the list.
  std::vector<Handler> handlers = handlers_;
  for (const Handler& h : handlers) h.fn(this, Change, Param);
}

int TSettings::AddHandler(TEventSettingsChanged Handler) {
  if (!Handler) return 0;
  handlers_.push_back({next_handler_, std::move(Handler)});
  return next_handler_++;
}

void TSettings::RemoveHandler(int Id) {
  for (size_t i = handlers_.size(); i-- > 0;)
    if (handlers_[i].id == Id) {
      handlers_[i] = std::move(handlers_.back());
      handlers_.pop_back();
      return;
    }
}

void TSettings::SetKind(int Value) {
  if (Value == kind_) return;
  kind_ = Value;
  if (kind_ != 1 && kind_ != 2) {
    enabled_ = false;
    name_.clear();
    description_.clear();
  }
  if (kind_ != 0) main_form_ = nullptr;
}

void TSettings::SetEnabled(bool Value) {
  if ((kind_ != 1 && kind_ != 2) || Value == enabled_) return;
  enabled_ = Value;
  NotifyHandlers(sctEnabled, 0);
}

void TSettings::SetName(const std::string& Value) {
  if ((kind_ != 1 && kind_ != 2) || Value == name_) return;
  name_ = Value;
  NotifyHandlers(sctName, 0);
}

void TSettings::SetDescription(const std::string& Value) {
  if ((kind_ != 1 && kind_ != 2) || Value == description_) return;
  description_ = Value;
  NotifyHandlers(sctDescription, 0);
}

void TSettings::SetMainForm(QWidget* Value) {
  if (kind_ != 0 || Value == main_form_) return;
  main_form_ = Value;
  if (Value) Changed(0xFFFFFFFFu);
}

void TSettings::Changed(std::uint32_t Param) { NotifyHandlers(sctSettings, Param); }

std::string SettingsKindText(int Kind) {
  return Kind == 1 ? "pevné" : Kind == 2 ? "uživatelské" : "";
}

// --- TSettingsList --------------------------------------------------------------------------------

void TSettingsList::Add(TSettings* Set) {
  if (kind_ >= 0 && kind_ <= 2) Set->SetKind(kind_);
  items_.push_back(Set);
}

void TSettingsList::Clear() {
  while (!items_.empty()) {
    delete items_.back();
    items_.pop_back();
  }
}

TSettings* TSettingsList::Items(int Index) const {
  return Index >= 0 && Index < Count() ? items_[static_cast<size_t>(Index)] : nullptr;
}

std::vector<TSettings*> TSettingsList::Release() {
  std::vector<TSettings*> out;
  out.swap(items_);
  return out;
}

// --- TSettingsAdminStrings ------------------------------------------------------------------------

namespace {
struct BuiltIn {
  int index;
  const char* text;
};
const BuiltIn kBuiltIn[] = {
    {0, "Správce pohledů"},
    {1, "Výběr pohledů k tisku"},
    {2, "Nový pohled"},
    {3, "Vlastnosti pohledu"},
    {16, "Opravdu si přejete odstranit pohled \"%s\"?"},
    {17, "Tento pohled je již uložen pod jménem \"%s\".\r\nMá se přesto uložit?"},
    {18, "Uživatelsky definovaný pohled \"%s\" již existuje.\r\nPřejete si jej nahradit aktuálním pohledem?"},
    {19, "Název \"%s\" není platným názvem pro pohled.\r\nJe očekáván neprázdný název, který není použit pro "
         "pevně definovaný pohled."},
    {20, "Název \"%s\" není platným názvem pro pohled.\r\nJe očekáván neprázdný název, který není použit pro "
         "jiný pohled."},
    {32, "Pohledy"},
    {33, "Uloží aktuální pohled"},
    {34, "Seznam pohledů"},
    {35, "Zobrazí předchozí pohled"},
    {36, "Zobrazí následující pohled"},
    {37, "Otevře správce pohledů"},
};
}  // namespace

TSettingsAdminStrings::TSettingsAdminStrings(std::function<void()> OnToolbarTexts)
    : on_toolbar_texts_(std::move(OnToolbarTexts)) {
  for (const BuiltIn& b : kBuiltIn) strings_.push_back({b.index, kDefault});
}

std::string TSettingsAdminStrings::Stored(int Index) const {
  for (const auto& [i, s] : strings_)
    if (i == Index) return s;
  return std::string();
}

std::string TSettingsAdminStrings::Text(int Index) const {
  for (const auto& [i, s] : strings_)
    if (i == Index) {
      if (!SameText(s, kDefault)) return s;
      for (const BuiltIn& b : kBuiltIn)
        if (b.index == Index) return b.text;
    }
  return std::string();
}

void TSettingsAdminStrings::SetString(int Index, const std::string& Value) {
  for (auto& [i, s] : strings_)
    if (i == Index && s != Value) {
      s = Value;
      if (Index >= 32 && Index <= 37 && on_toolbar_texts_) on_toolbar_texts_();
    }
}

bool TSettingsAdminStrings::IsStored(int Index) const { return !SameText(Stored(Index), kDefault); }

// --- Dialog installation --------------------------------------------------------------------------

void SetSettingsDialogs(TSettingsDialogs D) { Dialogs() = std::move(D); }
const TSettingsDialogs& SettingsDialogs() { return Dialogs(); }

// --- TCustomSettingsAdmin -------------------------------------------------------------------------

TCustomSettingsAdmin::TCustomSettingsAdmin(QObject* Owner)
    : TComponentEx(Owner), strings_([this] {
        for (ISettingsAdminView* t : toolbars_) t->AdminTextsChanged();
      }) {
  static const bool registered = (RegisterPersistentClass(TSettings::StaticClass()), true);
  (void)registered;
}

TCustomSettingsAdmin::~TCustomSettingsAdmin() {
  StoreOnce();
  for (TSettings* s : items_) delete s;
}

TSettings* TCustomSettingsAdmin::Items(int Index) const {
  return Index >= 0 && Index < Count() ? items_[static_cast<size_t>(Index)] : nullptr;
}
TSettings* TCustomSettingsAdmin::Fixed(int Index) const {
  return Index >= 0 && Index < fixed_count_ ? items_[static_cast<size_t>(Index)] : nullptr;
}
TSettings* TCustomSettingsAdmin::User(int Index) const {
  return Index >= 0 && Index < UserCount() ? items_[static_cast<size_t>(fixed_count_ + Index)] : nullptr;
}

int TCustomSettingsAdmin::IndexOf(const TSettings* Set) const {
  auto it = std::find(items_.begin(), items_.end(), Set);
  return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void TCustomSettingsAdmin::Notify(int Change, int Index) {
  std::vector<ISettingsAdminView*> toolbars = toolbars_;
  for (ISettingsAdminView* t : toolbars) t->AdminChanged(Change, Index);
}

void TCustomSettingsAdmin::Attach(TSettings* Set) {
  Set->AddHandler([this](TSettings* s, TSettingsChangeType, std::uint32_t) { Notify(1, IndexOf(s)); });
}

void TCustomSettingsAdmin::Insert(int Index, TSettings* Set) {
  Attach(Set);
  items_.insert(items_.begin() + Index, Set);
  Notify(2, Index);
}

void TCustomSettingsAdmin::Replace(int Index, TSettings* Set) {
  Attach(Set);
  delete items_[static_cast<size_t>(Index)];
  items_[static_cast<size_t>(Index)] = Set;
  Notify(1, Index);
}

void TCustomSettingsAdmin::RemoveAll() {
  for (TSettings* s : items_) delete s;
  items_.clear();
  fixed_count_ = 0;
  Notify(0, -1);
}

void TCustomSettingsAdmin::MakeFixed() {
  TSettingsList list(1);
  if (OnInitializeFixedSettings) OnInitializeFixedSettings(this, list);
  for (TSettings* s : list.Release()) {
    Attach(s);
    items_.push_back(s);
  }
  fixed_count_ = Count();
  Notify(0, -1);
}

void TCustomSettingsAdmin::InitializeEmpty() { RemoveAll(); }

void TCustomSettingsAdmin::InitializeDefault() {
  RemoveAll();
  MakeFixed();
  TSettingsList list(2);
  if (OnInitializeUserSettings) OnInitializeUserSettings(this, list);
  for (TSettings* s : list.Release()) Insert(Count(), s);
}

void TCustomSettingsAdmin::LoadFromRegistry() { LoadFrom(true); }
void TCustomSettingsAdmin::LoadFromIniFile() { LoadFrom(false); }
void TCustomSettingsAdmin::StoreToRegistry() { StoreTo(true); }
void TCustomSettingsAdmin::StoreToIniFile() { StoreTo(false); }

void TCustomSettingsAdmin::LoadFrom(bool Reg) {
  RemoveAll();
  MakeFixed();
  TCustomAppInfo* app = StorageInfo.AppInfo();
  if (!app) return;
  if (!(Reg ? app->OpenRegKey(StorageInfo.RegRootKey, StorageInfo.RegSubKey, false, kRegAccessRead)
            : app->OpenIni(StorageInfo.INIFileName, StorageInfo.INISection)))
    return;
  auto read_string = [&](const std::string& n, std::string& v) {
    return Reg ? app->ReadRegString(n, v) : app->ReadIniString(n, v);
  };
  std::vector<std::string> names;
  for (int i = 0;; ++i) {
    std::string name;
    if (!read_string(FormatIndexedName("Fixed", kIndexFormat, i), name)) break;
    names.push_back(name);
  }
  std::string marker;
  const bool choice_stored = !names.empty() || read_string(FormatListName("Fixed"), marker);
  for (int i = 0; i < fixed_count_; ++i) {
    TSettings* s = items_[static_cast<size_t>(i)];
    const bool listed = std::any_of(names.begin(), names.end(), [&](const std::string& n) { return SameText(n, s->Name()); });
    s->SetEnabled(!choice_stored || listed);
  }

  TSettingsList users(2);
  bool failed = false, any = false;
  // A stored set is outside input: it must be a setting set, never whatever class it names.
  auto reader = [](TStream& st, void* d) {
    auto* out = static_cast<std::unique_ptr<TSettings>*>(d);
    *out = velt::ReadObjectAs<TSettings>(st, 0);
  };
  for (int i = 0;; ++i) {
    const std::string name = FormatIndexedName("User", kIndexFormat, i);
    if (!(Reg ? app->RegValueExists(name) : app->IniKeyExists(name))) break;
    std::unique_ptr<TSettings> set;
    if (!(Reg ? app->ReadRegStream(name, &set, reader) : app->ReadIniStream(name, &set, reader)) || !set) {
      failed = true;
      break;
    }
    users.Add(set.release());
    any = true;
  }
  if (!failed && !any) failed = !read_string(FormatListName("User"), marker);
  Reg ? app->CloseRegKey() : app->CloseIni();
  if (failed) {
    users.Clear();
    if (OnInitializeUserSettings) OnInitializeUserSettings(this, users);
  }
  for (TSettings* s : users.Release()) {
    s->SetKind(2);
    Insert(Count(), s);
  }
}

void TCustomSettingsAdmin::StoreTo(bool Reg) {
  TCustomAppInfo* app = StorageInfo.AppInfo();
  if (!app) return;
  if (!(Reg ? app->OpenRegKey(StorageInfo.RegRootKey, StorageInfo.RegSubKey, true, kRegAccessWrite)
            : app->OpenIni(StorageInfo.INIFileName, StorageInfo.INISection)))
    return;
  auto write_string = [&](const std::string& n, const std::string& v) {
    return Reg ? app->WriteRegString(n, v) : app->WriteIniString(n, v);
  };
  auto delete_value = [&](const std::string& n) { return Reg ? app->DeleteRegValue(n) : app->DeleteIniKey(n); };
  auto delete_mask = [&](const std::string& m) { return Reg ? app->DeleteRegValues(m) : app->DeleteIniKeys(m); };

  delete_mask(FormatName("Fixed", "%s##"));
  int written = 0;
  for (int i = 0; i < fixed_count_; ++i)
    if (items_[static_cast<size_t>(i)]->Enabled())
      write_string(FormatIndexedName("Fixed", kIndexFormat, written++), items_[static_cast<size_t>(i)]->Name());
  if (written > 0)
    delete_value(FormatListName("Fixed"));
  else
    write_string(FormatListName("Fixed"), GetEmptyListMarker());

  delete_mask(FormatName("User", "%s##"));
  auto writer = [](TStream& st, void* d) { WriteObject(st, static_cast<const TSettings*>(d), 0); };
  for (int i = 0; i < UserCount(); ++i) {
    const std::string name = FormatIndexedName("User", kIndexFormat, i);
    Reg ? app->WriteRegStream(name, User(i), writer) : app->WriteIniStream(name, User(i), writer);
  }
  if (UserCount() > 0)
    delete_value(FormatListName("User"));
  else
    write_string(FormatListName("User"), GetEmptyListMarker());
  Reg ? app->CloseRegKey() : app->CloseIni();
}

void TCustomSettingsAdmin::SaveToStream(TStream& Stream) const {
  std::vector<std::string> names;
  for (int i = 0; i < fixed_count_; ++i)
    if (items_[static_cast<size_t>(i)]->Enabled()) names.push_back(items_[static_cast<size_t>(i)]->Name());
  WriteInteger(Stream, static_cast<std::int32_t>(names.size()));
  for (const std::string& n : names) WriteString(Stream, n);
  WriteInteger(Stream, UserCount());
  for (int i = 0; i < UserCount(); ++i) WriteObject(Stream, User(i), 0);
}

void TCustomSettingsAdmin::LoadFromStream(TStream& Stream) {
  RemoveAll();
  MakeFixed();
  const std::int32_t n = ReadInteger(Stream);
  if (n < 0 || n > velt::BytesLeft(Stream) / 4) throw EReadError("TCustomSettingsAdmin: damaged list of views.");
  std::vector<std::string> names;
  for (std::int32_t i = 0; i < n; ++i) names.push_back(ReadString(Stream));
  for (int i = 0; i < fixed_count_; ++i) {
    TSettings* s = items_[static_cast<size_t>(i)];
    s->SetEnabled(std::any_of(names.begin(), names.end(), [&](const std::string& x) { return SameText(x, s->Name()); }));
  }
  const std::int32_t m = ReadInteger(Stream);
  if (m < 0 || m > velt::BytesLeft(Stream) / 4) throw EReadError("TCustomSettingsAdmin: damaged list of views.");
  TSettingsList users(2);
  try {
    for (std::int32_t i = 0; i < m; ++i) {
      std::unique_ptr<TSettings> set = velt::ReadObjectAs<TSettings>(Stream, 0);
      if (!set) throw EReadError("TCustomSettingsAdmin: a view is missing.");
      users.Add(set.release());
    }
  } catch (...) {
    users.Clear();
    throw;
  }
  for (TSettings* s : users.Release()) Insert(Count(), s);
}

int TCustomSettingsAdmin::SaveCurrent(const TSettings& Current) {
  std::unique_ptr<TVeltObject> made(Current.ClassType()->NewInstance ? Current.ClassType()->NewInstance() : new TSettings());
  std::unique_ptr<TSettings> copy(static_cast<TSettings*>(made.release()));
  copy->SetKind(2);
  copy->SetEnabled(true);
  copy->AssignSettings(Current);
  if (TSettings* same = FindSame(*copy, nullptr, kKindAll)) {
    const std::string text = FormatWith(strings_.Text(satMessageSaveDuplicate), same->Name());
    if (velt::AppMessageDlg(text, velt::mkConfirmation, velt::mbYesNo, 0, -1) != velt::mrYes) return -1;
  }
  if (!Dialogs().Properties || !Dialogs().Properties(*this, *copy, false)) return -1;
  TSettings* existing = FindByName(copy->Name(), nullptr, kKindAll);
  if (existing && existing->Kind() != 2) return -1;
  if (existing) {
    const int index = IndexOf(existing);
    Replace(index, copy.release());
    return index;
  }
  Insert(Count(), copy.release());
  return Count() - 1;
}

int TCustomSettingsAdmin::ApplySettings(int Index, TSettings& Target) const {
  TSettings* s = Items(Index);
  if (!s) return -1;
  Target.AssignSettings(*s);
  return Index;
}

int TCustomSettingsAdmin::RemoveUser(int Index, bool QueryOnly) {
  if (Index < fixed_count_ || Index >= Count()) return -1;
  if (QueryOnly) return Index;
  const std::string text = FormatWith(strings_.Text(satMessageRemoveSettings), items_[static_cast<size_t>(Index)]->Name());
  if (velt::AppMessageDlg(text, velt::mkConfirmation, velt::mbYesNo, 0, -1) != velt::mrYes) return -1;
  delete items_[static_cast<size_t>(Index)];
  items_.erase(items_.begin() + Index);
  Notify(3, Index);
  return Index;
}

int TCustomSettingsAdmin::EditUser(int Index, bool QueryOnly) {
  if (Index < fixed_count_ || Index >= Count()) return -1;
  if (QueryOnly) return Index;
  if (!Dialogs().Properties || !Dialogs().Properties(*this, *items_[static_cast<size_t>(Index)], true)) return -1;
  return Index;
}

int TCustomSettingsAdmin::MoveUser(int Index, int Delta, bool QueryOnly) {
  const int target = Index + Delta;
  if (Index < fixed_count_ || Index >= Count() || target < fixed_count_ || target >= Count()) return -1;
  if (QueryOnly) return target;
  std::swap(items_[static_cast<size_t>(Index)], items_[static_cast<size_t>(target)]);
  Notify(4, target);
  return target;
}

void TCustomSettingsAdmin::ShowAdminDialog(ISettingsAdminView* Toolbar) {
  if (Dialogs().Admin) Dialogs().Admin(*this, Toolbar);
}

bool TCustomSettingsAdmin::ExecuteDialog(std::unique_ptr<TSettingsList>& List) {
  auto list = std::make_unique<TSettingsList>(-1);
  for (TSettings* s : items_)
    if (s->Enabled()) list->Add(s);
  if (!Dialogs().Preprint || !Dialogs().Preprint(*this, *list)) {
    List.reset();
    return false;
  }
  List = std::move(list);
  return true;
}

TSettings* TCustomSettingsAdmin::FindByName(const std::string& Name, const TSettings* Except, unsigned Kinds) const {
  for (TSettings* s : items_)
    if (s != Except && s->Kind() >= 0 && s->Kind() <= 2 && (Kinds & (1u << s->Kind())) && SameText(s->Name(), Name))
      return s;
  return nullptr;
}

TSettings* TCustomSettingsAdmin::FindSame(const TSettings& Set, const TSettings* Except, unsigned Kinds) const {
  for (TSettings* s : items_)
    if (s != Except && s->Kind() >= 0 && s->Kind() <= 2 && (Kinds & (1u << s->Kind())) && s->SameSettings(Set))
      return s;
  return nullptr;
}

int TCustomSettingsAdmin::VisibleToIndex(int VisibleIndex) const {
  if (VisibleIndex < 0) return -1;
  int v = 0;
  for (int i = 0; i < Count(); ++i)
    if (items_[static_cast<size_t>(i)]->Enabled() && v++ == VisibleIndex) return i;
  return -1;
}

int TCustomSettingsAdmin::IndexToVisible(int Index) const {
  if (Index < 0 || Index >= Count() || !items_[static_cast<size_t>(Index)]->Enabled()) return -1;
  int v = 0;
  for (int i = 0; i < Index; ++i)
    if (items_[static_cast<size_t>(i)]->Enabled()) ++v;
  return v;
}

void TCustomSettingsAdmin::RegisterToolbar(ISettingsAdminView* Toolbar) {
  if (std::find(toolbars_.begin(), toolbars_.end(), Toolbar) == toolbars_.end()) toolbars_.push_back(Toolbar);
}

void TCustomSettingsAdmin::UnregisterToolbar(ISettingsAdminView* Toolbar) {
  toolbars_.erase(std::remove(toolbars_.begin(), toolbars_.end(), Toolbar), toolbars_.end());
}

void TCustomSettingsAdmin::Loaded() {
  switch (AutoLoad) {
    case alInitializeEmpty: InitializeEmpty(); break;
    case alInitializeDefault: InitializeDefault(); break;
    case alLoadFromRegistry: LoadFromRegistry(); break;
    case alLoadFromINIFile: LoadFromIniFile(); break;
  }
}

void TCustomSettingsAdmin::Store() {
  if (AutoStore == asStoreToRegistry) StoreToRegistry();
  if (AutoStore == asStoreToINIFile) StoreToIniFile();
}
