#pragma once
// Named setting sets ("pohledy", views) and their keeper. A program derives its settings class
// from TSettings; its live object is the current set (kind 0), copies are kept as fixed sets,
// which the program makes in code, and user sets, which the user saves under a name. The keeper
// holds the fixed and user sets, stores the user sets and the choice of shown fixed sets in the
// registry, the settings file or a document's stream, and feeds the toolbars and dialogs.
//
// Main thread only. The keeper owns its sets; the current set belongs to the program.

#include "FClasses.h"
#include "RCAppInfo.h"
#include "RCClass.h"
#include "RCToolbars.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QToolButton;
class QWidget;
class TSettings;

enum TSettingsChangeType { sctEnabled, sctName, sctDescription, sctSettings };

using TEventSettingsChanged = std::function<void(TSettings* Sender, TSettingsChangeType Change, std::uint32_t Param)>;

class TSettings : public TVeltObject {
  VELT_CLASS(TSettings)
 public:
  TSettings() = default;

  void Load(TStream& Stream, std::int32_t Context) override;
  void Store(TStream& Stream, std::int32_t Context) const override;

  // Whether Other holds the same setting values; the base has none and answers true.
  virtual bool SameSettings(const TSettings& Other) const;
  // Copies the setting values only (not kind, enablement, name, description or handlers).
  virtual void AssignSettings(const TSettings& Source);
  virtual void NotifyHandlers(TSettingsChangeType Change, std::uint32_t Param);

  // Handlers are told in the order they came; the id serves RemoveHandler.
  int AddHandler(TEventSettingsChanged Handler);
  void RemoveHandler(int Id);

  // 0 the program's current set, 1 fixed set, 2 user set.
  int Kind() const { return kind_; }
  void SetKind(int Value);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool Value);
  const std::string& Name() const { return name_; }
  void SetName(const std::string& Value);
  const std::string& Description() const { return description_; }
  void SetDescription(const std::string& Value);
  QWidget* MainForm() const { return main_form_; }
  void SetMainForm(QWidget* Value);
  // A program's subclass calls this after any of its settings changed.
  void Changed(std::uint32_t Param);

 private:
  struct Handler {
    int id;
    TEventSettingsChanged fn;
  };
  std::vector<Handler> handlers_;
  int next_handler_ = 1;
  int kind_ = 0;
  bool enabled_ = true;
  QWidget* main_form_ = nullptr;
  std::string name_, description_;
};

// The display text of a kind: "pevné", "uživatelské", else empty.
std::string SettingsKindText(int Kind);

// A plain list of sets; a list of kind 0 to 2 stamps its kind on every set added, -1 leaves them.
// Destroying the list leaves its sets; Clear frees them.
class TSettingsList {
 public:
  explicit TSettingsList(int Kind) : kind_(Kind) {}
  int Kind() const { return kind_; }
  void Add(TSettings* Set);
  void Clear();
  int Count() const { return static_cast<int>(items_.size()); }
  TSettings* Items(int Index) const;
  std::vector<TSettings*> Release();

 private:
  int kind_;
  std::vector<TSettings*> items_;
};

// The texts of the dialogs and toolbars, addressed by index.
class TSettingsAdminStrings {
 public:
  static constexpr const char* kDefault = "<default>";
  explicit TSettingsAdminStrings(std::function<void()> OnToolbarTexts = nullptr);
  // The effective text: the stored string, or the built-in one while it is "<default>".
  std::string Text(int Index) const;
  std::string Stored(int Index) const;
  void SetString(int Index, const std::string& Value);
  // Written to a form only when not "<default>".
  bool IsStored(int Index) const;

 private:
  std::vector<std::pair<int, std::string>> strings_;
  std::function<void()> on_toolbar_texts_;
};

// The text indices.
enum TSettingsAdminText {
  satCaptionAdmin = 0, satCaptionPreprint = 1, satCaptionAddSettings = 2, satCaptionEditSettings = 3,
  satMessageRemoveSettings = 16, satMessageSaveDuplicate = 17, satMessageSaveOverwrite = 18,
  satMessageInvalidNameAdd = 19, satMessageInvalidNameEdit = 20,
  satToolbarCaption = 32, satToolbarHintSave = 33, satToolbarHintRestore = 34, satToolbarHintPrev = 35,
  satToolbarHintNext = 36, satToolbarHintAdmin = 37
};

// What a toolbar showing a keeper is told: 0 all sets replaced, 1 a set changed or replaced,
// 2 inserted, 3 removed, 4 two exchanged; and that its texts changed.
class ISettingsAdminView {
 public:
  virtual ~ISettingsAdminView() = default;
  virtual void AdminChanged(int Change, int Index) = 0;
  virtual void AdminTextsChanged() = 0;
};

// Kinds as a set: bit 0 current, bit 1 fixed, bit 2 user.
inline constexpr unsigned kKindCurrent = 1, kKindFixed = 2, kKindUser = 4, kKindAll = 7;

class TCustomSettingsAdmin;

// Stand-ins for the dialogs of the setting sets (tests install them); without them the keeper
// shows its own dialogs modally.
struct TSettingsDialogs {
  // Edits Set's name and description; EditMode false for a new set. True on OK.
  std::function<bool(TCustomSettingsAdmin& Admin, TSettings& Set, bool EditMode)> Properties;
  std::function<void(TCustomSettingsAdmin& Admin, ISettingsAdminView* Toolbar)> Admin;
  // Lets the user choose from List, which it may shorten; true on OK.
  std::function<bool(TCustomSettingsAdmin& Admin, TSettingsList& List)> Preprint;
};
void SetSettingsDialogs(TSettingsDialogs Dialogs);
const TSettingsDialogs& SettingsDialogs();

class TCustomSettingsAdmin : public TComponentEx {
  Q_OBJECT
 public:
  explicit TCustomSettingsAdmin(QObject* Owner = nullptr);
  ~TCustomSettingsAdmin() override;

  TAutoLoad AutoLoad = alInitializeDefault;
  TAutoStore AutoStore = asNone;
  TShortStorageInfoClass StorageInfo{rkCurrentUser, "Settings\\Xxxx", "%AppDir%\\%AppName%.ini", "Settings\\Xxxx"};
  TSettingsAdminStrings& Strings() { return strings_; }

  std::function<void(TCustomSettingsAdmin* Sender, TSettingsList& List)> OnInitializeFixedSettings;
  std::function<void(TCustomSettingsAdmin* Sender, TSettingsList& List)> OnInitializeUserSettings;

  int Count() const { return static_cast<int>(items_.size()); }
  TSettings* Items(int Index) const;
  int FixedCount() const { return fixed_count_; }
  TSettings* Fixed(int Index) const;
  int UserCount() const { return Count() - fixed_count_; }
  TSettings* User(int Index) const;

  void InitializeEmpty();
  void InitializeDefault();
  void LoadFromRegistry();
  void LoadFromIniFile();
  void StoreToRegistry();
  void StoreToIniFile();
  // Document form: the enabled fixed sets' names, then the user sets as objects. Reading errors
  // propagate.
  void LoadFromStream(TStream& Stream);
  void SaveToStream(TStream& Stream) const;

  int SaveCurrent(const TSettings& Current);
  int ApplySettings(int Index, TSettings& Target) const;
  int RemoveUser(int Index, bool QueryOnly);
  int EditUser(int Index, bool QueryOnly);
  int MoveUser(int Index, int Delta, bool QueryOnly);
  void ShowAdminDialog(ISettingsAdminView* Toolbar);
  // The enabled sets for the user to choose from; the list holds the keeper's sets, not copies.
  bool ExecuteDialog(std::unique_ptr<TSettingsList>& List);
  TSettings* FindByName(const std::string& Name, const TSettings* Except, unsigned Kinds) const;
  TSettings* FindSame(const TSettings& Set, const TSettings* Except, unsigned Kinds) const;
  int VisibleToIndex(int VisibleIndex) const;
  int IndexToVisible(int Index) const;
  int IndexOf(const TSettings* Set) const;

  void RegisterToolbar(ISettingsAdminView* Toolbar);
  void UnregisterToolbar(ISettingsAdminView* Toolbar);

  void Loaded();
  void Store() override;

 private:
  void Notify(int Change, int Index);
  void Insert(int Index, TSettings* Set);
  void Replace(int Index, TSettings* Set);
  void Attach(TSettings* Set);
  void RemoveAll();
  void MakeFixed();
  void LoadFrom(bool Registry);
  void StoreTo(bool Registry);

  std::vector<TSettings*> items_;
  int fixed_count_ = 0;
  std::vector<ISettingsAdminView*> toolbars_;
  TSettingsAdminStrings strings_;
};

class TSettingsAdmin : public TCustomSettingsAdmin {
  Q_OBJECT
 public:
  using TCustomSettingsAdmin::TCustomSettingsAdmin;
};

// --- Toolbar ------------------------------------------------------------------------------------

enum TSettingsToolbarButton { tsbCustom1, tsbCustom2, tsbSave, tsbRestore, tsbPrev, tsbNext, tsbAdmin };
using TSettingsToolbarButtons = unsigned;
inline constexpr TSettingsToolbarButtons kDefaultSettingsButtons = 124;  // all but the two custom

// The sets of one keeper in a drop-down that names the stored set equal to the program's current
// set ("<žádné>" when none is), with save, previous, next and keeper-dialog buttons.
class TCustomSettingsToolbar : public TStandardToolbar, public ISettingsAdminView {
  Q_OBJECT
 public:
  explicit TCustomSettingsToolbar(QWidget* Parent = nullptr);
  ~TCustomSettingsToolbar() override;

  TCustomSettingsAdmin* Admin() const { return admin_; }
  void SetAdmin(TCustomSettingsAdmin* Value);
  // The program's current set, watched for changes.
  TSettings* Settings() const { return settings_; }
  void SetSettings(TSettings* Value);
  TSettingsToolbarButtons Used() const { return used_; }
  void SetUsed(TSettingsToolbarButtons Value);
  void SetCustomGlyph(int Index, const QImage& Glyph);
  void SetCustomHint(int Index, const QString& Hint);
  std::function<void(TCustomSettingsToolbar* Sender, int Index, QWidget* Button)> OnCustomClick;

  TCustomDropDown97* DropDownList() const { return list_; }
  TSettings* Selected() const { return selected_; }
  // Chooses the row (a keeper index) when it equals the current set, else the first equal set.
  void SelectRow(int Row);

  void AdminChanged(int Change, int Index) override;
  void AdminTextsChanged() override;

 protected:
  void CreateButtons() override;
  bool GetButtonVisible(int Index) override;
  bool GetButtonEnabled(int Index) override;

 private:
  void FillList();
  void ApplyRow(int Row);
  void Step(int Delta);
  void UpdateButtons();

  TCustomSettingsAdmin* admin_ = nullptr;
  TSettings* settings_ = nullptr;
  int settings_handler_ = 0;
  TSettings* selected_ = nullptr;
  TSettingsToolbarButtons used_ = kDefaultSettingsButtons;
  TCustomDropDown97* list_ = nullptr;
  QToolButton* custom_[2] = {};
  QToolButton* save_ = nullptr;
  QToolButton* prev_ = nullptr;
  QToolButton* next_ = nullptr;
  QToolButton* admin_button_ = nullptr;
  bool filling_ = false;
};

class TSettingsToolbar : public TCustomSettingsToolbar {
  Q_OBJECT
 public:
  using TCustomSettingsToolbar::TCustomSettingsToolbar;
};

// The pictures of the toolbar's buttons by their numbers 3000 to 3005.
QImage SettingsGlyph(int Id);

// --- Keeper dialog ------------------------------------------------------------------------------

class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QPushButton;

// The keeper's sets with their check boxes: managing mode (enable, remove, edit, move, apply to
// the calling toolbar) or print-choice mode (the checked sets form the chosen list).
class TSettingsAdminDialog : public QDialog {
  Q_OBJECT
 public:
  TSettingsAdminDialog(TCustomSettingsAdmin& Admin, TCustomSettingsToolbar* Toolbar);
  TSettingsAdminDialog(TCustomSettingsAdmin& Admin, TSettingsList& List);

  QTreeWidget* ListView() const { return list_view_; }
  QPushButton* Button(const char* Name) const;
  void SelectRow(int Row);

 protected:
  // The columns share the list's width once it is laid out.
  void showEvent(QShowEvent* E) override;

 private:
  void Build();
  void FillRow(int Row);
  void UpdateButtons();
  void RowsChecked();
  void Accept();

  int mode_;
  TCustomSettingsAdmin& admin_;
  TCustomSettingsToolbar* toolbar_ = nullptr;
  TSettingsList* chosen_ = nullptr;
  QTreeWidget* list_view_ = nullptr;
  bool filling_ = false;
  bool columns_sized_ = false;
};
