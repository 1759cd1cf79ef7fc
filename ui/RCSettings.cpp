/*
 * Manages a list of named setting sets, stored in the registry, an INI file or a stream, and
 * offers them through a toolbar and a dialog. TCustomSettingsAdmin owns the sets in one vector,
 * fixed ones first and user ones after, split by fixed_count_. A change in a set runs its
 * handlers, the admin turns that into a Notify with the set's index, and registered toolbars
 * rebuild their drop-down. In the other direction a toolbar or dialog copies a chosen set into the
 * live TSettings object with ApplySettings and then calls Changed on it, because ApplySettings
 * itself announces nothing. List rows count enabled sets only, so VisibleToIndex and
 * IndexToVisible must translate between rows and admin indexes.
 */
#include "RCSettings.h"

#include "KVMessage.h"
#include "ScopedFlag.h"
#include "WRStream.h"

#include "RCSettingsDlg.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QPolygon>
#include <QToolButton>

#include <algorithm>
#include <cstdio>

namespace {

// Folds A to Z only and copies other bytes as they are, so UTF-8 text stays intact. "POHLED"
// becomes "pohled", but an accented capital such as "Č" is left unchanged and does not match its
// small form.
std::string Lower(const std::string& s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool SameText(const std::string& a, const std::string& b) { return Lower(a) == Lower(b); }

// The function-local static is built on first use, so hooks can be installed whatever the order in
// which other static objects are initialised.
TSettingsDialogs& Dialogs() {
  static TSettingsDialogs dialogs;
  return dialogs;
}

// Pads the number to at least two digits: 5 gives "05" and 12 gives "12". StoreTo and LoadFrom
// must share this format, or stored names would not be found again.
const char kIndexFormat[] = "%s%2.2d";

// Replaces the first "%s" by plain text substitution, not by printf, so a percent sign in a set's
// name or in a customised message has no special effect. A format without "%s" comes back
// unchanged.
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
  // Reads fields in exactly the order Store writes them: base part, version, kind, then the
  // enabled flag, name and description for kinds 1 and 2 only. The main form is a live pointer
  // that is not streamed, so it is reset here.
  TVeltObject::Load(Stream, Context);
  ReadVersion(Stream, 1);
  kind_ = ReadInteger(Stream);
  main_form_ = nullptr;
  if (kind_ == 1 || kind_ == 2) {
    enabled_ = ReadByte(Stream) != 0;
    name_ = ReadString(Stream);
    description_ = ReadString(Stream);
  } else {
    // Nothing follows the kind in the stream for other kinds, so the fields are cleared to keep an
    // object that is loaded a second time from holding on to its old name.
    enabled_ = false;
    name_.clear();
    description_.clear();
  }
}

// The kind goes out before the optional fields because Load uses it to decide whether they follow.
// A new field needs the same change in both methods.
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

// The base class holds no settings to compare, so two plain sets count as equal and AssignSettings
// copies nothing. Searches such as FindSame become meaningful only with a class that supplies its
// own pair.
bool TSettings::SameSettings(const TSettings&) const { return true; }
void TSettings::AssignSettings(const TSettings&) {}

// Handlers added or removed while the round is running take effect from the next round, since this
// one works through the copy.
void TSettings::NotifyHandlers(TSettingsChangeType Change, std::uint32_t Param) {
  // A handler may remove itself: call a copy of the list.
  std::vector<Handler> handlers = handlers_;
  for (const Handler& h : handlers) h.fn(this, Change, Param);
}

// Returns the id that RemoveHandler needs. An empty function is not stored and gives 0, which the
// toolbar also uses to mean that it has no handler.
int TSettings::AddHandler(TEventSettingsChanged Handler) {
  if (!Handler) return 0;
  handlers_.push_back({next_handler_, std::move(Handler)});
  return next_handler_++;
}

void TSettings::RemoveHandler(int Id) {
  for (size_t i = handlers_.size(); i-- > 0;)
    if (handlers_[i].id == Id) {
      // Fills the gap with the last entry instead of shifting the rest, so the calling order of
      // the remaining handlers may change. With ids 1, 2, 3, removing 1 leaves 3, 2.
      handlers_[i] = std::move(handlers_.back());
      handlers_.pop_back();
      return;
    }
}

// Keeps the rule that only kinds 1 and 2 carry a flag, name and description, and only kind 0 a
// main form. Handlers are not told about a change of kind.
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

// Ignored for kinds other than 1 and 2, so SetKind has to come first on a new object. An unchanged
// value returns without notifying, which lets the dialog call this for each of its rows and cause
// a notification only for those that really changed.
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

// Accepted for kind 0 only. Assigning a form announces a change with all parameter bits set, while
// clearing it to null stays silent.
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
  // A list made with kind 0, 1 or 2 stamps that kind on what it receives. A list made with -1
  // leaves the sets as they are, which matters when they already belong to an admin.
  if (kind_ >= 0 && kind_ <= 2) Set->SetKind(kind_);
  items_.push_back(Set);
}

// Deletes the sets themselves, not just the pointers. Use Release instead when the sets are to
// live on elsewhere.
void TSettingsList::Clear() {
  while (!items_.empty()) {
    delete items_.back();
    items_.pop_back();
  }
}

TSettings* TSettingsList::Items(int Index) const {
  return Index >= 0 && Index < Count() ? items_[static_cast<size_t>(Index)] : nullptr;
}

// Hands over the pointers and leaves the list empty, so a later Clear on it cannot delete sets
// that now have another owner.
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
// Default texts by index. The numbering has gaps, so entries are found by searching for the index
// and not by position. SetString counts 32 to 37 as the toolbar's texts.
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
  // Each entry starts with the kDefault marker instead of the text itself, so an untouched string
  // can be told apart from one that was set.
  for (const BuiltIn& b : kBuiltIn) strings_.push_back({b.index, kDefault});
}

// Gives the raw entry, which may be the kDefault marker. Text is the method that turns the marker
// into the built-in wording.
std::string TSettingsAdminStrings::Stored(int Index) const {
  for (const auto& [i, s] : strings_)
    if (i == Index) return s;
  return std::string();
}

std::string TSettingsAdminStrings::Text(int Index) const {
  for (const auto& [i, s] : strings_)
    if (i == Index) {
      // The marker is compared without regard to ASCII case. Any other content is returned as
      // stored, so a customised text takes precedence over the table.
      if (!SameText(s, kDefault)) return s;
      for (const BuiltIn& b : kBuiltIn)
        if (b.index == Index) return b.text;
    }
  return std::string();
}

// An index that is not in the table is ignored, as entries are never added here. Only a real
// change to one of the toolbar texts runs the callback, through which the admin makes its toolbars
// reload their captions and hints.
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
  // The static initialiser registers the class once per process, however many admins are created.
  static const bool registered = (RegisterPersistentClass(TSettings::StaticClass()), true);
  (void)registered;
}

// Storing needs the sets, so StoreOnce has to come before they are deleted.
TCustomSettingsAdmin::~TCustomSettingsAdmin() {
  StoreOnce();
  for (TSettings* s : items_) delete s;
}

// An index outside the list gives null instead of failing, and callers rely on that when they pass
// -1 for no selection. Fixed and User work the same way on their own parts: with three fixed sets,
// User(0) is items_[3].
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

// Change codes as used by the callers: 0 the whole list, with index -1; 1 a set changed or was
// replaced; 2 inserted; 3 removed; 4 moved. The copy lets a view register or unregister while it
// is being called.
void TCustomSettingsAdmin::Notify(int Change, int Index) {
  std::vector<ISettingsAdminView*> toolbars = toolbars_;
  for (ISettingsAdminView* t : toolbars) t->AdminChanged(Change, Index);
}

// The index is looked up when the event arrives, not when the handler is attached, so it stays
// right after sets have moved. The handler captures this admin, so an attached set must not
// outlive it.
void TCustomSettingsAdmin::Attach(TSettings* Set) {
  Set->AddHandler([this](TSettings* s, TSettingsChangeType, std::uint32_t) { Notify(1, IndexOf(s)); });
}

// Takes ownership of the set. fixed_count_ is not adjusted, so Index must not lie inside the fixed
// part; the callers here append at Count().
void TCustomSettingsAdmin::Insert(int Index, TSettings* Set) {
  Attach(Set);
  items_.insert(items_.begin() + Index, Set);
  Notify(2, Index);
}

// Deletes the old set and puts the new one in its place, so the position and the number of sets
// stay the same. Pointers to the old set are invalid from here on, and Notify makes the toolbars
// look up their selection again.
void TCustomSettingsAdmin::Replace(int Index, TSettings* Set) {
  Attach(Set);
  delete items_[static_cast<size_t>(Index)];
  items_[static_cast<size_t>(Index)] = Set;
  Notify(1, Index);
}

// fixed_count_ is reset together with the vector and before the notification, so views that read
// the admin during Notify see a consistent empty list.
void TCustomSettingsAdmin::RemoveAll() {
  for (TSettings* s : items_) delete s;
  items_.clear();
  fixed_count_ = 0;
  Notify(0, -1);
}

// Needs an empty items_, since afterwards the whole vector counts as fixed; callers run RemoveAll
// first. The sets are pushed directly instead of through Insert so that views get a single
// notification once fixed_count_ is right.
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

// The fixed sets must be in place before the user sets are appended, because the boundary is taken
// from Count() at the end of MakeFixed.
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

// Fixed sets come from the program and only their enabled state is stored, as a list of names;
// user sets are stored whole. If there is no app info or the store does not open, the admin is
// left with the fixed sets alone.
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
  // Reading stops at the first missing number, so StoreTo has to number the names without gaps.
  for (int i = 0;; ++i) {
    std::string name;
    if (!read_string(FormatIndexedName("Fixed", kIndexFormat, i), name)) break;
    names.push_back(name);
  }
  std::string marker;
  // Separates "never stored" from "stored with nothing enabled". With no names and no marker every
  // fixed set is enabled; with no names but a marker every one is disabled; otherwise just the
  // listed names are enabled.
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
    // The void pointer must be exactly the address of a unique_ptr<TSettings>, as passed in the
    // calls below.
    auto* out = static_cast<std::unique_ptr<TSettings>*>(d);
    *out = velt::ReadObjectAs<TSettings>(st, 0);
  };
  for (int i = 0;; ++i) {
    const std::string name = FormatIndexedName("User", kIndexFormat, i);
    if (!(Reg ? app->RegValueExists(name) : app->IniKeyExists(name))) break;
    std::unique_ptr<TSettings> set;
    if (!(Reg ? app->ReadRegStream(name, &set, reader) : app->ReadIniStream(name, &set, reader)) || !set) {
      // One unreadable set spoils the whole group: the sets read so far are dropped below and the
      // defaults are used, so the user does not end up with half a list.
      failed = true;
      break;
    }
    users.Add(set.release());
    any = true;
  }
  // No user sets is a valid stored state if the marker is there. Without the marker nothing was
  // ever stored, and that leads to the defaults as well.
  if (!failed && !any) failed = !read_string(FormatListName("User"), marker);
  Reg ? app->CloseRegKey() : app->CloseIni();
  if (failed) {
    // The list may already own some sets from before the failure. They are deleted first so that
    // the event starts from an empty list.
    users.Clear();
    if (OnInitializeUserSettings) OnInitializeUserSettings(this, users);
  }
  for (TSettings* s : users.Release()) {
    s->SetKind(2);
    Insert(Count(), s);
  }
}

// Writes what LoadFrom expects to read. The store is opened for writing, and if that fails nothing
// is changed.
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

  // Old numbered names are deleted first. Otherwise a shorter new list would leave earlier entries
  // behind it, and LoadFrom would read on into them.
  delete_mask(FormatName("Fixed", "%s##"));
  // Counts names written, not sets visited, which keeps the numbers dense. If sets 0 and 2 of
  // three are enabled, they are stored under numbers 0 and 1.
  int written = 0;
  for (int i = 0; i < fixed_count_; ++i)
    if (items_[static_cast<size_t>(i)]->Enabled())
      write_string(FormatIndexedName("Fixed", kIndexFormat, written++), items_[static_cast<size_t>(i)]->Name());
  // The unnumbered list name exists only when the list is empty. It is deleted as soon as there
  // are entries, and LoadFrom uses its presence to recognise a list that was stored empty.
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

// Layout: number of enabled fixed sets, their names, number of user sets, then the user sets as
// objects. LoadFromStream reads the same sequence.
void TCustomSettingsAdmin::SaveToStream(TStream& Stream) const {
  std::vector<std::string> names;
  for (int i = 0; i < fixed_count_; ++i)
    if (items_[static_cast<size_t>(i)]->Enabled()) names.push_back(items_[static_cast<size_t>(i)]->Name());
  WriteInteger(Stream, static_cast<std::int32_t>(names.size()));
  for (const std::string& n : names) WriteString(Stream, n);
  WriteInteger(Stream, UserCount());
  for (int i = 0; i < UserCount(); ++i) WriteObject(Stream, User(i), 0);
}

// The current sets are dropped before anything is read, so after an exception the admin holds the
// fixed sets and no user sets. Unlike LoadFrom, an empty name list here simply disables all fixed
// sets.
void TCustomSettingsAdmin::LoadFromStream(TStream& Stream) {
  RemoveAll();
  MakeFixed();
  const std::int32_t n = ReadInteger(Stream);
  // A count is rejected if it is negative or more than a quarter of the bytes left, before the
  // loop starts. With 40 bytes left, at most 10 entries are accepted, so a damaged count cannot
  // cause a huge loop.
  if (n < 0 || n > velt::BytesLeft(Stream) / 4) throw EReadError("Chyba čtení: poškozený seznam pohledů.");
  std::vector<std::string> names;
  for (std::int32_t i = 0; i < n; ++i) names.push_back(ReadString(Stream));
  for (int i = 0; i < fixed_count_; ++i) {
    TSettings* s = items_[static_cast<size_t>(i)];
    s->SetEnabled(std::any_of(names.begin(), names.end(), [&](const std::string& x) { return SameText(x, s->Name()); }));
  }
  const std::int32_t m = ReadInteger(Stream);
  if (m < 0 || m > velt::BytesLeft(Stream) / 4) throw EReadError("Chyba čtení: poškozený seznam pohledů.");
  // User sets are collected apart and join the admin only after all of them were read. On an error
  // the list still owns them, so they are deleted before the exception goes on.
  TSettingsList users(2);
  try {
    for (std::int32_t i = 0; i < m; ++i) {
      std::unique_ptr<TSettings> set = velt::ReadObjectAs<TSettings>(Stream, 0);
      if (!set) throw EReadError("Chyba čtení: chybí pohled.");
      users.Add(set.release());
    }
  } catch (...) {
    users.Clear();
    throw;
  }
  for (TSettings* s : users.Release()) Insert(Count(), s);
}

// Returns the index of the saved set, or -1 if the user declines or the name belongs to a fixed
// set. Until Insert or Replace takes it over, the copy is held by a unique_ptr, so each early
// return frees it.
int TCustomSettingsAdmin::SaveCurrent(const TSettings& Current) {
  // The copy is made through the class record of Current, so it has the same run-time class and
  // AssignSettings can carry over everything that class holds. A class without a factory function
  // falls back to a plain TSettings.
  std::unique_ptr<TVeltObject> made(Current.ClassType()->NewInstance ? Current.ClassType()->NewInstance() : new TSettings());
  std::unique_ptr<TSettings> copy(static_cast<TSettings*>(made.release()));
  // The kind comes first because SetEnabled does nothing until the set is of kind 1 or 2.
  copy->SetKind(2);
  copy->SetEnabled(true);
  copy->AssignSettings(Current);
  // Looks for equal contents under any name, fixed or user, and asks before storing a second copy.
  if (TSettings* same = FindSame(*copy, nullptr, kKindAll)) {
    const std::string text = FormatWith(strings_.Text(satMessageSaveDuplicate), same->Name());
    if (velt::AppMessageDlg(text, velt::mkConfirmation, velt::mbYesNo, 0, -1) != velt::mrYes) return -1;
  }
  if (!(Dialogs().Properties ? Dialogs().Properties(*this, *copy, false) : NewSetDialog(*this, *copy))) return -1;
  // The name is known only after the dialog, so clashes are checked here. A user set of the same
  // name is replaced at its position; a new name goes to the end.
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

// Copies the set into Target and returns Index, or -1 if there is no such set. Target's handlers
// are not run, so the caller has to follow up with Changed.
int TCustomSettingsAdmin::ApplySettings(int Index, TSettings& Target) const {
  TSettings* s = Items(Index);
  if (!s) return -1;
  Target.AssignSettings(*s);
  return Index;
}

// Only user sets can be removed; a fixed index, or -1 for no selection, gives -1. With QueryOnly
// just the range check is done, which is how the dialog decides whether its buttons are enabled.
int TCustomSettingsAdmin::RemoveUser(int Index, bool QueryOnly) {
  if (Index < fixed_count_ || Index >= Count()) return -1;
  if (QueryOnly) return Index;
  const std::string text = FormatWith(strings_.Text(satMessageRemoveSettings), items_[static_cast<size_t>(Index)]->Name());
  if (velt::AppMessageDlg(text, velt::mkConfirmation, velt::mbYesNo, 0, -1) != velt::mrYes) return -1;
  delete items_[static_cast<size_t>(Index)];
  items_.erase(items_.begin() + Index);
  // Index is the position the set had; by now it may already belong to the next set or lie past
  // the end.
  Notify(3, Index);
  return Index;
}

// The dialog works on the set itself, not on a copy. Changes made through its setters reach the
// toolbars through the handler from Attach, so no Notify is needed here.
int TCustomSettingsAdmin::EditUser(int Index, bool QueryOnly) {
  if (Index < fixed_count_ || Index >= Count()) return -1;
  if (QueryOnly) return Index;
  TSettings& set = *items_[static_cast<size_t>(Index)];
  if (!(Dialogs().Properties ? Dialogs().Properties(*this, set, true) : EditSetDialog(*this, set))) return -1;
  return Index;
}

// Both the source and the target must lie in the user part, so a set cannot cross into the fixed
// ones. With 2 fixed sets out of 5, moving index 2 by -1 or index 4 by 1 gives -1, while moving 3
// by -1 gives 2.
int TCustomSettingsAdmin::MoveUser(int Index, int Delta, bool QueryOnly) {
  const int target = Index + Delta;
  if (Index < fixed_count_ || Index >= Count() || target < fixed_count_ || target >= Count()) return -1;
  if (QueryOnly) return target;
  std::swap(items_[static_cast<size_t>(Index)], items_[static_cast<size_t>(target)]);
  Notify(4, target);
  return target;
}

void TCustomSettingsAdmin::ShowAdminDialog(ISettingsAdminView* Toolbar) {
  if (Dialogs().Admin) {
    Dialogs().Admin(*this, Toolbar);
    return;
  }
  // A view that is not a TCustomSettingsToolbar becomes null in the cast. The dialog then still
  // manages the sets, but its OK button stays disabled as there is nothing to apply a set to.
  TSettingsAdminDialog dialog(*this, dynamic_cast<TCustomSettingsToolbar*>(Toolbar));
  dialog.exec();
}

// Lets the user pick sets, starting with the enabled ones ticked. On success List holds the chosen
// sets, otherwise it is reset to null.
bool TCustomSettingsAdmin::ExecuteDialog(std::unique_ptr<TSettingsList>& List) {
  // Kind -1 keeps Add from changing the kinds. The pointers stay the property of the admin, so
  // this list must not be emptied with Clear, which would delete them.
  auto list = std::make_unique<TSettingsList>(-1);
  for (TSettings* s : items_)
    if (s->Enabled()) list->Add(s);
  const bool ok = Dialogs().Preprint ? Dialogs().Preprint(*this, *list)
                                     : TSettingsAdminDialog(*this, *list).exec() == QDialog::Accepted;
  if (!ok) {
    List.reset();
    return false;
  }
  List = std::move(list);
  return true;
}

// Kinds is a bit mask with one bit per kind: kinds 1 and 2 together are 2 + 4 = 6. The range test
// on the kind comes before the shift, as shifting by a negative amount is undefined. Except leaves
// out one set, such as the one being renamed.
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

// The counter moves only for enabled sets, because && skips v++ for the others. With sets enabled,
// disabled, enabled, row 1 gives index 2 and row 2 gives -1.
int TCustomSettingsAdmin::VisibleToIndex(int VisibleIndex) const {
  if (VisibleIndex < 0) return -1;
  int v = 0;
  for (int i = 0; i < Count(); ++i)
    if (items_[static_cast<size_t>(i)]->Enabled() && v++ == VisibleIndex) return i;
  return -1;
}

// The inverse of VisibleToIndex. In a list of enabled, disabled, enabled, index 2 gives row 1, and
// index 1 gives -1 because a disabled set has no row.
int TCustomSettingsAdmin::IndexToVisible(int Index) const {
  if (Index < 0 || Index >= Count() || !items_[static_cast<size_t>(Index)]->Enabled()) return -1;
  int v = 0;
  for (int i = 0; i < Index; ++i)
    if (items_[static_cast<size_t>(i)]->Enabled()) ++v;
  return v;
}

// A view is entered once however often it registers, so it gets one call per change. The admin
// does not own it; the view has to unregister before it is destroyed.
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

// --- Toolbar --------------------------------------------------------------------------------------

QImage SettingsGlyph(int Id) {
  // The image starts transparent, so an unknown id gives an empty glyph instead of random pixels.
  QImage img(16, 16, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setPen(Qt::black);
  p.setBrush(Qt::black);
  switch (Id) {
    case 3000:  // custom: a dot
      p.drawEllipse(QRect(5, 5, 5, 5));
      break;
    case 3001:  // save: a disk
      p.setBrush(Qt::NoBrush);
      p.drawRect(2, 2, 11, 11);
      p.setBrush(Qt::black);
      p.drawRect(5, 2, 5, 4);
      p.drawLine(5, 10, 10, 10);
      break;
    case 3003:  // previous: a triangle pointing left
      p.drawPolygon(QPolygon({QPoint(10, 3), QPoint(10, 12), QPoint(5, 7)}));
      break;
    case 3004:  // next: a triangle pointing right
      p.drawPolygon(QPolygon({QPoint(5, 3), QPoint(5, 12), QPoint(10, 7)}));
      break;
    case 3005:  // keeper: a list
      for (int y : {3, 7, 11}) {
        p.drawRect(2, y, 1, 1);
        p.drawLine(5, y, 13, y);
      }
      break;
    default:
      break;
  }
  return img;
}

TCustomSettingsToolbar::TCustomSettingsToolbar(QWidget* Parent) : TStandardToolbar(QString(), Parent) {
  // CreateButtons places list_ among the buttons, so the drop-down has to exist before Construct
  // runs.
  list_ = new TCustomDropDown97(this);
  list_->setFixedWidth(128);
  list_->SetEmptyText(QString::fromUtf8("<žádné>"));
  list_->OnChange = [this](TCustomDropDown*) {
    // filling_ is set while the code itself changes the list, so only a choice made by the user
    // applies a set.
    if (filling_ || !admin_ || !settings_ || list_->Items().isEmpty()) return;
    ApplyRow(admin_->VisibleToIndex(list_->ItemIndex()));
  };
  FillList();
  SelectRow(-1);
  Construct();
  AdminTextsChanged();
}

TCustomSettingsToolbar::~TCustomSettingsToolbar() {
  // Both calls go through plain pointers, so the admin and the settings must outlive the toolbar
  // or be detached from it first with SetAdmin or SetSettings.
  if (admin_) admin_->UnregisterToolbar(this);
  if (settings_ && settings_handler_) settings_->RemoveHandler(settings_handler_);
}

void TCustomSettingsToolbar::CreateButtons() {
  custom_[0] = AddButton(SettingsGlyph(3000), [this] { if (OnCustomClick) OnCustomClick(this, 1, custom_[0]); }, 0, QString());
  custom_[1] = AddButton(SettingsGlyph(3000), [this] { if (OnCustomClick) OnCustomClick(this, 2, custom_[1]); }, 0, QString());
  AddControl(custom_[0], 1);
  AddControl(custom_[1], 2);
  AddControl(AddSeparator(), 0);
  save_ = AddButton(SettingsGlyph(3001), [this] { if (admin_ && settings_) admin_->SaveCurrent(*settings_); }, 0, QString());
  AddControl(save_, 2);
  AddControl(list_, 0);
  prev_ = AddButton(SettingsGlyph(3003), [this] { Step(-1); }, 0, QString());
  next_ = AddButton(SettingsGlyph(3004), [this] { Step(1); }, 0, QString());
  AddControl(prev_, -1);
  AddControl(next_, 1);
  AddControl(AddSeparator(), 0);
  admin_button_ = AddButton(SettingsGlyph(3005), [this] { if (admin_) admin_->ShowAdminDialog(this); }, 0, QString());
  AddControl(admin_button_, 6);
}

bool TCustomSettingsToolbar::GetButtonVisible(int Index) { return (used_ >> Index) & 1u; }

bool TCustomSettingsToolbar::GetButtonEnabled(int Index) {
  const bool ready = admin_ && settings_;
  const int count = static_cast<int>(list_->Items().size());
  const int chosen = list_->ItemIndex();
  switch (Index) {
    case tsbCustom1:
    case tsbCustom2: return true;
    case tsbSave: return ready;
    case tsbRestore: return ready && count > 0;
    // With no row chosen both step buttons stay enabled, as Step can enter the list from either
    // end. With three rows and row 0 chosen, previous is off and next is on.
    case tsbPrev: return ready && count > 0 && (chosen < 0 || chosen != 0);
    case tsbNext: return ready && count > 0 && (chosen < 0 || chosen != count - 1);
    case tsbAdmin: return admin_ != nullptr;
    default: return false;
  }
}

void TCustomSettingsToolbar::UpdateButtons() {
  // The constructor calls SelectRow before Construct, and that call ends up here.
  if (ButtonCount() == 0) return;  // still being built
  UpdateVisible();
  UpdateEnabled();
  UpdateDown();
}

void TCustomSettingsToolbar::SetUsed(TSettingsToolbarButtons Value) {
  used_ = Value;
  UpdateButtons();
}

void TCustomSettingsToolbar::SetCustomGlyph(int Index, const QImage& Glyph) {
  if (Index >= 1 && Index <= 2) custom_[Index - 1]->setIcon(QIcon(QPixmap::fromImage(Glyph)));
}

void TCustomSettingsToolbar::SetCustomHint(int Index, const QString& Hint) {
  if (Index >= 1 && Index <= 2) custom_[Index - 1]->setToolTip(Hint);
}

// Adds enabled sets only, in admin order, so a row number equals the visible index that
// VisibleToIndex expects. Names and hints are built in step and must stay the same length.
void TCustomSettingsToolbar::FillList() {
  QStringList names, hints;
  if (admin_)
    for (int i = 0; i < admin_->Count(); ++i)
      if (admin_->Items(i)->Enabled()) {
        names << QString::fromStdString(admin_->Items(i)->Name());
        hints << QString::fromStdString(admin_->Items(i)->Description());
      }
  const velt::ScopedFlag fillingGuard(filling_);
  list_->SetItems(names);
  list_->SetHints(hints);
}

// Row is an admin index, not a list row. It is kept if that set still equals the live settings;
// otherwise the first enabled set that does is taken, or none. So if sets 1 and 3 are equal,
// choosing 3 stays on 3, while passing -1 finds 1.
void TCustomSettingsToolbar::SelectRow(int Row) {
  int row = -1;
  if (admin_ && settings_) {
    TSettings* at = admin_->Items(Row);
    if (at && at->Enabled() && at->SameSettings(*settings_)) {
      row = Row;
    } else {
      for (int i = 0; i < admin_->Count() && row < 0; ++i)
        if (admin_->Items(i)->Enabled() && admin_->Items(i)->SameSettings(*settings_)) row = i;
    }
  }
  selected_ = admin_ ? admin_->Items(row) : nullptr;
  velt::ScopedFlag fillingGuard(filling_);
  list_->SetItemIndex(admin_ ? admin_->IndexToVisible(row) : -1);
  fillingGuard.Release();
  UpdateButtons();
}

// Needs both admin_ and settings_, which the callers check. Changed runs this toolbar's own
// handler, and that selects by the row the list shows at that moment; when stepping, this is still
// the old one. The final SelectRow settles on the row just applied.
void TCustomSettingsToolbar::ApplyRow(int Row) {
  if (admin_->ApplySettings(Row, *settings_) >= 0) settings_->Changed(0);
  SelectRow(Row);
}

void TCustomSettingsToolbar::Step(int Delta) {
  const int count = static_cast<int>(list_->Items().size());
  if (!admin_ || !settings_ || count == 0) {
    SelectRow(admin_ ? admin_->VisibleToIndex(list_->ItemIndex()) : -1);
    return;
  }
  const int chosen = list_->ItemIndex();
  // With no row chosen, stepping back starts at the last row and stepping forward at the first.
  // Otherwise the result stops at the ends: with five rows, one step on from row 4 stays at 4.
  const int next = chosen < 0 ? (Delta < 0 ? count - 1 : 0) : std::clamp(chosen + Delta, 0, count - 1);
  ApplyRow(admin_->VisibleToIndex(next));
}

void TCustomSettingsToolbar::SetAdmin(TCustomSettingsAdmin* Value) {
  if (Value == admin_) return;
  if (admin_) admin_->UnregisterToolbar(this);
  admin_ = Value;
  if (admin_) admin_->RegisterToolbar(this);
  AdminTextsChanged();
  UpdateButtons();
  // The list must be refilled from the new admin before SelectRow converts an index into a row.
  // Passing -1 searches for a set that matches the current settings.
  FillList();
  SelectRow(-1);
}

void TCustomSettingsToolbar::SetSettings(TSettings* Value) {
  if (Value == settings_) return;
  if (settings_ && settings_handler_) settings_->RemoveHandler(settings_handler_);
  settings_ = Value;
  // Cleared so that the id from the previous object is not used on the new one, or kept when there
  // is none.
  settings_handler_ = 0;
  if (settings_)
    settings_handler_ = settings_->AddHandler([this](TSettings*, TSettingsChangeType, std::uint32_t) {
      SelectRow(admin_ ? admin_->VisibleToIndex(list_->ItemIndex()) : -1);
    });
  UpdateButtons();
  SelectRow(admin_ ? admin_->VisibleToIndex(list_->ItemIndex()) : -1);
}

void TCustomSettingsToolbar::AdminChanged(int, int) {
  // The change code and index are not used: the list is rebuilt for each change. Inserting, moving
  // or disabling a set can shift the visible rows, so the old row number cannot be relied on.
  FillList();
  SelectRow(-1);
}

void TCustomSettingsToolbar::AdminTextsChanged() {
  auto text = [this](int i) { return admin_ ? QString::fromStdString(admin_->Strings().Text(i)) : QString(); };
  setWindowTitle(text(satToolbarCaption));
  for (auto [w, i] : {std::pair<QWidget*, int>{save_, satToolbarHintSave}, {list_, satToolbarHintRestore},
                      {prev_, satToolbarHintPrev}, {next_, satToolbarHintNext}, {admin_button_, satToolbarHintAdmin}})
    if (w) {
      w->setToolTip(text(i));
      w->setStatusTip(text(i));
    }
}

// --- Keeper dialog --------------------------------------------------------------------------------

TSettingsAdminDialog::TSettingsAdminDialog(TCustomSettingsAdmin& Admin, TCustomSettingsToolbar* Toolbar)
    : mode_(0), admin_(Admin), toolbar_(Toolbar) {
  Build();
}

TSettingsAdminDialog::TSettingsAdminDialog(TCustomSettingsAdmin& Admin, TSettingsList& List)
    : mode_(1), admin_(Admin), chosen_(&List) {
  // chosen_ is the caller's list and is changed as soon as a box is ticked, not only on OK. After
  // Cancel it holds the last ticks, and ExecuteDialog then throws it away.
  Build();
}

// Finds a button by the object name given in Build. The names used in UpdateButtons must match
// those, since in mode 0 the result is used without a null test.
QPushButton* TSettingsAdminDialog::Button(const char* Name) const {
  return findChild<QPushButton*>(QString::fromLatin1(Name));
}

void TSettingsAdminDialog::Build() {
  setObjectName("SettingsAdminDialog");
  QFont f(QStringLiteral("Tahoma"));
  f.setPixelSize(12);
  setFont(f);
  setWindowTitle(QString::fromStdString(admin_.Strings().Text(mode_ == 0 ? satCaptionAdmin : satCaptionPreprint)));
  resize(536, 248);

  list_view_ = new QTreeWidget(this);
  list_view_->setObjectName("LV_Settings");
  list_view_->setRootIsDecorated(false);
  list_view_->setHeaderLabels({QString::fromUtf8("Název"), QString::fromUtf8("Typ"), QString::fromUtf8("Popis")});
  list_view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_view_->setEditTriggers(QAbstractItemView::NoEditTriggers);

  auto* panel = new QWidget(this);
  auto* buttons = new QVBoxLayout(panel);
  auto add = [&](const char* name, const char* text) {
    auto* b = new QPushButton(QString::fromUtf8(text), panel);
    b->setObjectName(QString::fromLatin1(name));
    buttons->addWidget(b);
    return b;
  };
  if (mode_ == 0) {
    panel->setObjectName("PA_Admin");
    QPushButton* remove = add("BB_Admin_Remove", "O&dstranit");
    QPushButton* properties = add("BB_Admin_Properties", "&Vlastnosti");
    QPushButton* up = add("BB_Admin_MoveUp", "&Nahoru");
    QPushButton* down = add("BB_Admin_MoveDown", "&Dolů");
    buttons->addStretch();
    QPushButton* ok = add("BB_Admin_OK", "&OK");
    QPushButton* close = add("BB_Admin_Close", "&Zavřít");
    connect(remove, &QPushButton::clicked, this, [this] {
      const int row = list_view_->currentIndex().row();
      // Tree rows and admin indexes run in parallel, so the item is taken out only after the admin
      // has really removed the set. With no current row the index is -1, which RemoveUser rejects.
      if (admin_.RemoveUser(row, false) >= 0) delete list_view_->takeTopLevelItem(row);
      UpdateButtons();
    });
    connect(properties, &QPushButton::clicked, this, [this] {
      const int row = list_view_->currentIndex().row();
      if (admin_.EditUser(row, false) >= 0) FillRow(row);
      UpdateButtons();
    });
    for (auto [b, delta] : {std::pair{up, -1}, std::pair{down, 1}})
      connect(b, &QPushButton::clicked, this, [this, delta = delta] {
        const int row = list_view_->currentIndex().row();
        const int moved = admin_.MoveUser(row, delta, false);
        if (moved >= 0) {
          // The two sets have changed places in the admin, so both rows are written again from
          // their index, and the selection follows the moved set.
          FillRow(row);
          FillRow(moved);
          SelectRow(moved);
        }
        UpdateButtons();
      });
    connect(ok, &QPushButton::clicked, this, &TSettingsAdminDialog::Accept);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // QPushButton::click does nothing on a disabled button, so double-clicking a fixed set has no
    // effect.
    connect(list_view_, &QTreeWidget::itemDoubleClicked, properties, &QPushButton::click);
  } else {
    panel->setObjectName("PA_Preprint");
    buttons->addStretch();
    QPushButton* ok = add("BB_Preprint_OK", "&OK");
    ok->setDefault(true);
    QPushButton* cancel = add("BB_Preprint_Cancel", "&Storno");
    connect(ok, &QPushButton::clicked, this, &TSettingsAdminDialog::Accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  }
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(list_view_, 1);
  layout->addWidget(panel);

  velt::ScopedFlag fillingGuard(filling_);
  for (int i = 0; i < admin_.Count(); ++i) {
    auto* item = new QTreeWidgetItem(list_view_);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    FillRow(i);
  }
  fillingGuard.Release();
  // Connected after the rows are filled. Later writes by FillRow also raise itemChanged, and
  // filling_ keeps them from being taken for a tick by the user.
  connect(list_view_, &QTreeWidget::itemChanged, this, [this] {
    if (!filling_) RowsChecked();
  });
  connect(list_view_, &QTreeWidget::currentItemChanged, this, [this] { UpdateButtons(); });

  list_view_->setFocus();
  UpdateButtons();
}

void TSettingsAdminDialog::showEvent(QShowEvent* E) {
  QDialog::showEvent(E);
  // Column widths are set at the first show only, when the viewport has its laid-out size; widths
  // the user drags later are kept if the dialog is shown again.
  if (columns_sized_) return;
  columns_sized_ = true;
  // The width left of a vertical scroll bar, shared 4 : 3 : 8: each column in turn takes the
  // remaining width times its share over the remaining shares.
  int width = list_view_->viewport()->width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  int shares = 15;
  const int share[3] = {4, 3, 8};
  for (int c = 0; c < 3; ++c) {
    // Dividing what remains lets the last column take the rounding remainder. For 301 pixels:
    // 301*4/15 = 80, then 221*3/11 = 60, then 161*8/8 = 161, which adds up to 301.
    const int w = width * share[c] / shares;
    list_view_->setColumnWidth(c, w);
    width -= w;
    shares -= share[c];
  }
}

void TSettingsAdminDialog::FillRow(int Row) {
  QTreeWidgetItem* item = list_view_->topLevelItem(Row);
  TSettings* s = admin_.Items(Row);
  if (!item || !s) return;
  const velt::ScopedFlag fillingGuard(filling_);
  item->setText(0, QString::fromStdString(s->Name()));
  item->setText(1, QString::fromStdString(SettingsKindText(s->Kind())));
  item->setText(2, QString::fromStdString(s->Description()));
  bool checked = s->Enabled();
  // In mode 1 the tick means that the set is in chosen_, whatever its enabled state.
  if (mode_ == 1) {
    checked = false;
    for (int i = 0; i < chosen_->Count(); ++i) checked = checked || chosen_->Items(i) == s;
  }
  item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
}

void TSettingsAdminDialog::SelectRow(int Row) {
  if (QTreeWidgetItem* item = list_view_->topLevelItem(Row)) list_view_->setCurrentItem(item);
}

// The signal handler passes no row, so each row is compared with its set. In mode 0 SetEnabled
// ignores unchanged values, so only the toggled set notifies the toolbars.
void TSettingsAdminDialog::RowsChecked() {
  for (int i = 0; i < list_view_->topLevelItemCount() && i < admin_.Count(); ++i) {
    const bool checked = list_view_->topLevelItem(i)->checkState(0) == Qt::Checked;
    TSettings* s = admin_.Items(i);
    if (mode_ == 0) {
      s->SetEnabled(checked);
      continue;
    }
    // The list is taken apart and put together again to add or drop one entry. Release does not
    // delete the sets, which belong to the admin. A newly ticked set goes to the end, so the list
    // follows the order of ticking and not that of the rows.
    std::vector<TSettings*> kept = chosen_->Release();
    const bool present = std::find(kept.begin(), kept.end(), s) != kept.end();
    if (checked && !present) kept.push_back(s);
    if (!checked && present) kept.erase(std::find(kept.begin(), kept.end(), s));
    for (TSettings* k : kept) chosen_->Add(k);
  }
  UpdateButtons();
}

void TSettingsAdminDialog::UpdateButtons() {
  if (mode_ == 1) {
    if (QPushButton* ok = Button("BB_Preprint_OK")) ok->setEnabled(chosen_->Count() > 0);
    return;
  }
  const int row = list_view_->currentItem() ? list_view_->indexOfTopLevelItem(list_view_->currentItem()) : -1;
  // The query form returns before any question is asked or anything changes. RemoveUser and
  // EditUser accept the same indexes, so one answer serves both buttons.
  const bool user = admin_.RemoveUser(row, true) >= 0;
  Button("BB_Admin_Remove")->setEnabled(user);
  Button("BB_Admin_Properties")->setEnabled(user);
  Button("BB_Admin_MoveUp")->setEnabled(admin_.MoveUser(row, -1, true) >= 0);
  Button("BB_Admin_MoveDown")->setEnabled(admin_.MoveUser(row, 1, true) >= 0);
  Button("BB_Admin_OK")->setEnabled(toolbar_ && row >= 0);
}

void TSettingsAdminDialog::Accept() {
  if (mode_ == 1) {
    // An empty choice cannot be confirmed, in line with the OK button being disabled for it.
    if (chosen_->Count() > 0) accept();
    return;
  }
  const int row = list_view_->currentItem() ? list_view_->indexOfTopLevelItem(list_view_->currentItem()) : -1;
  // The selected set goes into the toolbar's live settings, and Changed must follow so that their
  // handlers, including the toolbar's, react. The dialog closes even if there was nothing to
  // apply.
  if (toolbar_ && toolbar_->Settings() && admin_.ApplySettings(row, *toolbar_->Settings()) >= 0)
    toolbar_->Settings()->Changed(0);
  accept();
}
