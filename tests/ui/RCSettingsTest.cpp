/*
 * Checks a settings administrator that keeps fixed and user sets, by storing them to the registry,
 * an INI file or a stream and loading them again. The sets are of a one-number class, filled in
 * through two initialization callbacks, and the outcome is compared as a list of names in which a
 * trailing "-" marks a disabled set. One index runs over both lists, fixed sets first. A counter
 * of calls to the user callback tells whether a load used stored data or fell back to the
 * defaults. Installed functions answer the dialogs and message boxes.
 */
#include "RCSettings.h"
#include "SettingsFixture.h"

#include "KVMessage.h"
#include "Registry.h"
#include "WRStream.h"

using velt::registry::Registry;
using velt::registry::RootKey;

// A program's settings: one value.
class TZoomSettings : public TSettings {
  VELT_CLASS(TZoomSettings)
 public:
  int Zoom = 100;
  // Reads in the order in which Store writes: the base part, the version, then the zoom. The
  // values carry no names in the stream, so a change to one method needs the same change in the
  // other.
  void Load(TStream& S, std::int32_t C) override {
    TSettings::Load(S, C);
    ReadVersion(S, 1);
    Zoom = ReadInteger(S);
  }
  void Store(TStream& S, std::int32_t C) const override {
    TSettings::Store(S, C);
    WriteVersion(S, 1);
    WriteInteger(S, Zoom);
  }
  // A set of another class gives a null cast and counts as different. Name and kind are not
  // compared, which is why an unnamed current set can match a stored one when saving looks for
  // duplicates.
  bool SameSettings(const TSettings& O) const override {
    auto* z = dynamic_cast<const TZoomSettings*>(&O);
    return z && z->Zoom == Zoom;
  }
  // Takes over the zoom alone; a set of another class leaves this one as it was.
  void AssignSettings(const TSettings& O) override {
    if (auto* z = dynamic_cast<const TZoomSettings*>(&O)) Zoom = z->Zoom;
  }
};
VELT_DEFINE_CLASS(TZoomSettings, TSettings)

// Another stored class that is no setting set.
class TStranger : public TVeltObject {
  VELT_CLASS(TStranger)
};
VELT_DEFINE_CLASS(TStranger, TVeltObject)

namespace {

TZoomSettings* Make(const char* name, int zoom) {
  auto* s = new TZoomSettings;
  // The kind has to be set before the name, because SetName does nothing on a set of kind 0. Sets
  // for the user list start as kind 1 too; one that was stored and loaded again is expected to
  // have kind 2.
  s->SetKind(1);
  s->SetName(name);
  s->Zoom = zoom;
  return s;
}

class SettingSets : public SettingsStore {
 protected:
  void SetUp() override {
    SettingsStore::SetUp();
    // Both classes are registered so that stored objects of either can be created again. The
    // refusal tests thus depend on the stranger not being a setting, and not on its class being
    // unknown.
    RegisterPersistentClasses({TZoomSettings::StaticClass(), TStranger::StaticClass()});
    admin_.StorageInfo.SetAppInfo(app_.get());
    admin_.StorageInfo.RegSubKey = "Settings\\Test";
    admin_.StorageInfo.INIFileName = Ini();
    admin_.OnInitializeFixedSettings = [](TCustomSettingsAdmin*, TSettingsList& l) {
      l.Add(Make("Celek", 100));
      l.Add(Make("Detail", 400));
    };
    admin_.OnInitializeUserSettings = [this](TCustomSettingsAdmin*, TSettingsList& l) {
      ++user_defaults_;
      l.Add(Make("Moje", 250));
    };
  }
  void TearDown() override {
    // The installed functions outlive the test body and may refer to its local variables, so both
    // are removed before the next test runs.
    velt::SetMessageBoxAnswerer(nullptr);
    SetSettingsDialogs({});
    SettingsStore::TearDown();
  }
  Registry Key() {
    Registry r(RootKey::CurrentUser);
    // The path is made of the application name, the first two numbers of the file version and the
    // sub-key given in SetUp. It has to match the place the administrator uses, or the tests would
    // look at an empty key.
    r.OpenKey("\\Software\\VELT\\QEL_Brenzo\\4.0\\Settings\\Test", true);
    return r;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (int i = 0; i < admin_.Count(); ++i)
      out.push_back(admin_.Items(i)->Name() + (admin_.Items(i)->Enabled() ? "" : "-"));
    return out;
  }

  TSettingsAdmin admin_;
  int user_defaults_ = 0;
};

TEST_F(SettingSets, EmptyMarkersBothWays) {
  struct Case {
    bool store;
    bool ini;
  } cases[] = {{true, false}, {true, true}};
  for (const Case& c : cases) {
    admin_.InitializeDefault();
    // With both fixed sets disabled there is no fixed name to store, which is the case the
    // "<empty>" marker is for: it tells a list that was emptied from one that was never stored.
    admin_.Fixed(0)->SetEnabled(false);
    admin_.Fixed(1)->SetEnabled(false);
    // Index 2 is the first user set, as the two fixed sets take 0 and 1.
    admin_.RemoveUser(admin_.FixedCount(), true);
    velt::SetMessageBoxAnswerer([](const velt::TMessageRequest&) { return velt::mrYes; });
    admin_.RemoveUser(2, false);
    ASSERT_EQ(admin_.UserCount(), 0);
    c.ini ? admin_.StoreToIniFile() : admin_.StoreToRegistry();
    // InitializeDefault has already raised the counter. From zero, it shows whether the load
    // itself asked for the user defaults.
    user_defaults_ = 0;
    c.ini ? admin_.LoadFromIniFile() : admin_.LoadFromRegistry();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Celek-", "Detail-"})) << c.ini;
    EXPECT_EQ(user_defaults_, 0);
  }
  EXPECT_EQ(ReadFile(Ini()), "[Settings\\Xxxx]\nFixedList=<empty>\nUserList=<empty>\n");
  Registry r = Key();
  EXPECT_EQ(r.ReadString("FixedList").value_or(""), "<empty>");

  // Neither list stored: every fixed set shows and the user defaults come.
  r.DeleteValue("FixedList");
  r.DeleteValue("UserList");
  admin_.LoadFromRegistry();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Celek", "Detail", "Moje"}));
  EXPECT_EQ(user_defaults_, 1);
}

TEST_F(SettingSets, StoredChoiceAndUserSetsComeBack) {
  admin_.InitializeDefault();
  admin_.Fixed(0)->SetEnabled(false);
  admin_.StoreToRegistry();
  {
    Registry r = Key();
    // Enabled fixed sets alone are written, numbered from 00. With Celek disabled, Detail becomes
    // entry 00, and a list that has entries gets no FixedList marker.
    EXPECT_EQ(r.ReadString("Fixed00").value_or(""), "Detail");
    EXPECT_FALSE(r.ValueExists("FixedList"));
    EXPECT_TRUE(r.ValueExists("User00"));
  }
  user_defaults_ = 0;
  admin_.LoadFromRegistry();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Celek-", "Detail", "Moje"}));
  EXPECT_EQ(user_defaults_, 0);
  EXPECT_EQ(static_cast<TZoomSettings*>(admin_.User(0))->Zoom, 250);
  EXPECT_EQ(admin_.User(0)->Kind(), 2);
}

// The bytes form a valid stored object, but not a setting. Loading from the registry drops it
// without an exception and, having no usable user set left, calls for the defaults; the stream
// test below expects an exception for the same object.
TEST_F(SettingSets, AStoredObjectOfAnotherClassIsRefused) {
  TMemoryStream s;
  TStranger stranger;
  WriteObject(s, &stranger, 0);
  const auto* p = static_cast<const std::uint8_t*>(s.Memory());
  Registry r = Key();
  r.WriteBinary("User00", std::vector<std::uint8_t>(p, p + s.GetSize()));
  admin_.LoadFromRegistry();
  EXPECT_EQ(user_defaults_, 1);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Celek", "Detail", "Moje"}));
}

TEST_F(SettingSets, DocumentStreamIgnoresUnknownNames) {
  TMemoryStream s;
  // The stream holds a count of enabled fixed names, those names, a count of user sets and then
  // the sets as objects. "detail" finds Detail despite the case, the unknown name is passed over,
  // and Celek ends up disabled because it is not named.
  WriteInteger(s, 2);
  WriteString(s, "detail");
  WriteString(s, "Nic takového");
  WriteInteger(s, 1);
  std::unique_ptr<TZoomSettings> user(Make("Můj", 50));
  user->SetKind(2);
  WriteObject(s, user.get(), 0);
  s.Seek(0, soBeginning);
  admin_.LoadFromStream(s);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Celek-", "Detail", "Můj"}));
  EXPECT_EQ(user_defaults_, 0);

  TMemoryStream out;
  admin_.SaveToStream(out);
  out.Seek(0, soBeginning);
  TSettingsAdmin other;
  // The second administrator needs the same fixed sets, since the stream carries only their names
  // and not their values.
  other.OnInitializeFixedSettings = admin_.OnInitializeFixedSettings;
  other.LoadFromStream(out);
  EXPECT_EQ(other.User(0)->Name(), "Můj");

  // A stream that holds another class where a set belongs raises.
  TMemoryStream bad;
  // No fixed names and one user set, so the reader goes straight to the object of the wrong class.
  WriteInteger(bad, 0);
  WriteInteger(bad, 1);
  TStranger stranger;
  WriteObject(bad, &stranger, 0);
  bad.Seek(0, soBeginning);
  EXPECT_ANY_THROW(other.LoadFromStream(bad));
}

TEST_F(SettingSets, SavingAskAboutADuplicateAndReplacesAUserSetByName) {
  admin_.InitializeDefault();
  std::string asked;
  velt::SetMessageBoxAnswerer([&](const velt::TMessageRequest& r) {
    asked = r.text;
    return velt::mrYes;
  });
  std::string name = "Nový";
  // Plays the user who types a name and accepts. The name is captured by reference, so each later
  // save gets whatever the test has put in the variable.
  SetSettingsDialogs({[&](TCustomSettingsAdmin&, TSettings& s, bool) {
                        s.SetName(name);
                        return true;
                      },
                      nullptr, nullptr});
  TZoomSettings current;
  current.Zoom = 400;
  // Zoom 400 equals that of Detail, so the question comes up. After the yes, the new set goes
  // behind Moje: indexes 0 and 1 are fixed, 2 is Moje, 3 is new.
  EXPECT_EQ(admin_.SaveCurrent(current), 3);
  EXPECT_EQ(asked, "Tento pohled je již uložen pod jménem \"Detail\".\r\nMá se přesto uložit?");
  current.Zoom = 7;
  name = "moje";
  asked.clear();
  EXPECT_EQ(admin_.SaveCurrent(current), 2);  // replaces the user set of that name in its place
  EXPECT_EQ(asked, "");
  EXPECT_EQ(static_cast<TZoomSettings*>(admin_.User(0))->Zoom, 7);
  name = "CELEK";
  current.Zoom = 8;
  EXPECT_EQ(admin_.SaveCurrent(current), -1);  // a fixed set's name
  EXPECT_EQ(admin_.Count(), 4);
}

TEST_F(SettingSets, MovesAndIndexConversions) {
  admin_.InitializeDefault();
  velt::SetMessageBoxAnswerer([](const velt::TMessageRequest&) { return velt::mrYes; });
  SetSettingsDialogs({[](TCustomSettingsAdmin&, TSettings& s, bool) {
                        s.SetName("Druhá");
                        return true;
                      },
                      nullptr, nullptr});
  TZoomSettings current;
  current.Zoom = 1;
  ASSERT_EQ(admin_.SaveCurrent(current), 3);
  EXPECT_EQ(admin_.MoveUser(2, -1, false), -1);  // first user set upwards
  EXPECT_EQ(admin_.MoveUser(0, 1, false), -1);   // a fixed set
  // The result is the new index in the combined list, 2 + 1 = 3. Moves that would leave the user
  // part, or that start from a fixed set, give -1.
  EXPECT_EQ(admin_.MoveUser(2, 1, false), 3);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Celek", "Detail", "Druhá", "Moje"}));
  admin_.Fixed(1)->SetEnabled(false);
  // With Detail disabled, the combined indexes 0, 2 and 3 become the visible indexes 0, 1 and 2.
  // The disabled set has no visible index, and visible index 3 is past the end.
  EXPECT_EQ(admin_.IndexToVisible(1), -1);
  EXPECT_EQ(admin_.IndexToVisible(2), 1);
  EXPECT_EQ(admin_.VisibleToIndex(1), 2);
  EXPECT_EQ(admin_.VisibleToIndex(3), -1);
  EXPECT_EQ(admin_.FindByName("DRUHÁ", nullptr, kKindUser), nullptr);  // case folds ASCII letters only
  EXPECT_EQ(admin_.FindByName("druhá", nullptr, kKindUser), admin_.User(0));
  // The search is limited to user sets, so the fixed Celek is not found.
  EXPECT_EQ(admin_.FindByName("celek", nullptr, kKindUser), nullptr);
}

TEST(SettingsObject, SettersActOnNamedKindsAndNotify) {
  TSettings s;
  std::vector<int> changes;
  const int id = s.AddHandler([&](TSettings*, TSettingsChangeType c, std::uint32_t) { changes.push_back(c); });
  s.SetName("x");  // kind 0: no name
  EXPECT_EQ(s.Name(), "");
  s.SetKind(2);
  s.SetName("x");
  // Setting the same name again sends no notification, so five setter calls since the handler was
  // added, one of them on kind 0, are not five changes but three.
  s.SetName("x");
  s.SetEnabled(false);
  s.SetDescription("d");
  EXPECT_EQ(changes, (std::vector<int>{sctName, sctEnabled, sctDescription}));
  s.SetKind(0);
  EXPECT_EQ(s.Name(), "");
  EXPECT_FALSE(s.Enabled());
  s.RemoveHandler(id);
  s.Changed(5);
  EXPECT_EQ(changes.size(), 3u);
  EXPECT_EQ(SettingsKindText(1), "pevné");
  EXPECT_EQ(SettingsKindText(0), "");
}

}  // namespace
