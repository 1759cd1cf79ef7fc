#include "DS_Dlg_Moznosti.h"

#include "DS_OptionsStore.h"
#include "DS_Styles.h"
#include "DS_Units.h"
#include "GDEAdmin.h"
#include "GDESchem.h"
#include "KVMessage.h"
#include "RCAppInfo.h"
#include "RCCtrls.h"
#include "RCEdits.h"
#include "ScopedRegistryDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using namespace velt::plate;
using C = TColorSettings;

class PlateOptionsRegistry : public ::testing::Test {
 protected:
  PlateOptionsRegistry() : registry_(std::filesystem::path(dir_.path().toStdString()) / "registry") {
    app_.AppName = "Velt_Vavov";
  }
  QTemporaryDir dir_;
  velt::test::TScopedRegistryDir registry_;
  TCustomAppInfo app_;
};

// Fails its Nth write; the rest goes to the application's key.
class TFailingStore : public TAppInfoOptionsStore {
 public:
  TFailingStore(TCustomAppInfo& App, int FailAt) : TAppInfoOptionsStore(App), left_(FailAt) {}
  bool WriteString(std::string_view Name, std::string_view Value) override {
    return left_-- != 0 && TAppInfoOptionsStore::WriteString(Name, Value);
  }

 private:
  int left_;
};

TEST_F(PlateOptionsRegistry, TheKeyOptionsHoldsTheOptionsUntilAWriteFails) {
  TAppInfoOptionsStore store(app_);
  TPlateOptions o;
  auto colors = ReadPlateOptions(store, o);
  EXPECT_EQ(o.FontViewerScreen, 4.0);
  EXPECT_EQ(colors->ActiveIndex(), 0);

  o.FontResultsScreen = 5.5;
  o.EntryGridFrequencyY = 0.25;
  colors->SetActiveIndex(1);
  ASSERT_TRUE(WritePlateOptions(store, o, *colors));
  ASSERT_TRUE(app_.OpenRegKey(rkCurrentUser, "Options", false, kRegAccessRead));
  EXPECT_NE(app_.OpenRegKeyPath().find("VELT\\Velt_Vavov"), std::string::npos) << app_.OpenRegKeyPath();
  std::string text;
  EXPECT_TRUE(app_.ReadRegString("EntryGridFrequencyY", text));
  EXPECT_EQ(text, "0.25");
  std::int32_t active = -1;
  EXPECT_TRUE(app_.ReadRegInteger("ActiveColor", active));
  EXPECT_EQ(active, 1);
  app_.CloseRegKey();

  TPlateOptions back;
  EXPECT_EQ(ReadPlateOptions(store, back)->ActiveIndex(), 1);
  EXPECT_EQ(back.FontResultsScreen, 5.5);

  TFailingStore failing(app_, 3);
  EXPECT_FALSE(WritePlateOptions(failing, o, *colors));
  ASSERT_TRUE(app_.OpenRegKey(rkCurrentUser, "Options", false, kRegAccessRead));
  EXPECT_FALSE(app_.RegValueExists("ClipboardInColor"));
  EXPECT_FALSE(app_.RegValueExists("UserColor"));
  app_.CloseRegKey();
  TPlateOptions next;
  colors = ReadPlateOptions(store, next);
  EXPECT_EQ(next.FontResultsScreen, 3.5);
  EXPECT_EQ(next.EntryGridFrequencyY, 1.0);
  EXPECT_EQ(colors->ActiveIndex(), 0);
}

TEST(PlateOptionsFonts, TheOptionsSetTheDrawingFontHeights) {
  TPlateOptions o;
  o.FontMeshPrinter = 2.5;
  o.FontPaletteScreen = 6;
  ApplyFontHeights(o);
  EXPECT_EQ(PlateFont(TPlateFont::MeshPrinter).Height.Value, 2.5);
  EXPECT_EQ(PlateFont(TPlateFont::PaletteScreen).Height.Value, 6.0);
  EXPECT_EQ(PlateFont(TPlateFont::PaletteScreen).Height.Units, velt::unMM);
  EXPECT_EQ(PlateFont(TPlateFont::ModelScreen).Height.Value, 4.0);
  ApplyFontHeights(TPlateOptions{});
  EXPECT_EQ(PlateFont(TPlateFont::MeshPrinter).Height.Value, 2.0);
}

TEST(PlateOptionsEntry, TheGridAndSnapsGoToTheDrawingAndBack) {
  velt::TGDESchema schema;
  velt::TGDEAdmin admin;
  TPlateOptions o;
  o.EntryGridOriginX = 0.5;
  o.EntryGridFrequencyY = 0.2;
  o.EntryGridSnap = false;
  o.EntryRadiusFrequency = 0.25;
  o.EntryHeightOrigin = 0.1;
  o.EntryAngleFrequency = 15;
  ApplyEntryOptions(o, schema, admin);
  EXPECT_EQ(schema.Grid().Origin().X(), 0.5);
  EXPECT_EQ(schema.Grid().Frequency().Y(), 0.2);
  EXPECT_FALSE(schema.GridSnap());
  EXPECT_EQ(admin.EntrySnapRadius().Frequency(), 0.25);
  EXPECT_EQ(admin.EntrySnapHeight().Origin(), 0.1);
  EXPECT_EQ(admin.EntrySnapAngle().Frequency(), 15.0);

  // A grid changed on the drawing is what the options then hold.
  schema.Grid().Frequency().SetX(2);
  schema.SetGridSnap(true);
  TPlateOptions back;
  TakeEntryOptions(back, schema, admin);
  EXPECT_EQ(back.EntryGridFrequencyX, 2.0);
  EXPECT_TRUE(back.EntryGridSnap);
  EXPECT_EQ(back.EntryGridOriginX, 0.5);
  EXPECT_EQ(back.EntryAngleFrequency, 15.0);
  EXPECT_EQ(back.EntryHeightOrigin, 0.1);
}

// Runs Action on the options dialog once it is shown modally.
void WhenShown(std::function<void(TDlg_Moznosti&)> Action) {
  QTimer::singleShot(0, [Action] {
    auto* d = qobject_cast<TDlg_Moznosti*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    Action(*d);
  });
}

// Picks a colour in a picker as the user would, through the picker's own dialog.
void PickColor(TColorPicker* Picker, const QColor& Color) {
  velt::SetColorDialogRunner([Color](QWidget*, QColor& C) {
    C = Color;
    return true;
  });
  // The list selects "vlastní", its last entry, and tells of the user's choice.
  Picker->setCurrentIndex(Picker->count() - 1);
  emit Picker->activated(Picker->count() - 1);
  velt::SetColorDialogRunner(nullptr);
}

TEST(PlateOptionsDialog, ShowsTheOptionsAndTheSetInUse) {
  TPlateOptions o;
  TColorSets colors;
  TDlg_Moznosti d;
  d.LoadOptions(o, colors);
  EXPECT_EQ(d.FE_ObrPrvky->Value(), 4.0);
  EXPECT_EQ(d.FE_PrnSit->Value(), 2.0);
  EXPECT_EQ(d.FE_Velikost_Uhel->Value(), 5.0);
  EXPECT_TRUE(d.CB_Krok->isChecked());
  EXPECT_EQ(d.CX_BarevneSchema->count(), 3);
  EXPECT_EQ(d.CX_BarevneSchema->itemText(1), QString::fromUtf8("bílé pozadí"));
  EXPECT_EQ(d.CX_BarevneSchema->currentIndex(), 0);
  EXPECT_EQ(d.Picker(C::Background)->ColorVal(), QColor(0, 0, 0));
  EXPECT_FALSE(d.Picker(C::Background)->isEnabled());  // the fixed sets are not edited
  d.CX_BarevneSchema->setCurrentIndex(1);
  EXPECT_EQ(d.Picker(C::Background)->ColorVal(), QColor(255, 255, 255));
  EXPECT_EQ(d.Picker(C::PopisSitKP)->ColorVal(), QColor(0, 0, 128));
  d.CX_BarevneSchema->setCurrentIndex(2);
  EXPECT_TRUE(d.Picker(C::Background)->isEnabled());
  EXPECT_EQ(d.findChild<TColorPicker*>("CP_VlastniTihaZatPrvku"), d.Picker(C::VlastniTihaZatPrvku));
}

TEST(PlateOptionsDialog, WhiteBackgroundOnOkLeavesTheUserColours) {
  TPlateOptions o;
  TColorSets colors;
  const auto userBefore = colors.User().Colors;
  WhenShown([](TDlg_Moznosti& d) {
    EXPECT_EQ(d.PC_Moznosti->currentWidget()->objectName(), "TS_Obecne");
    d.CX_BarevneSchema->setCurrentIndex(1);
    d.CB_Izoplochy->setChecked(true);
    d.BB_OK->click();
  });
  ASSERT_TRUE(ShowOptionsDialog(o, colors));
  EXPECT_EQ(colors.ActiveIndex(), 1);
  EXPECT_EQ(colors.ActiveColorSet().Color(C::Background), 0xFFFFFF);
  EXPECT_EQ(colors.ActiveColorSet().Color(C::Mrizka), 0x000000);
  EXPECT_EQ(colors.User().Colors, userBefore);
  EXPECT_TRUE(o.IsoBlackWhite);
}

TEST(PlateOptionsDialog, EditedUserColoursStayWhenAnotherSetIsChosen) {
  TPlateOptions o;
  TColorSets colors(nullptr, 2);
  WhenShown([](TDlg_Moznosti& d) {
    PickColor(d.Picker(C::Qmax), QColor(1, 2, 3));
    EXPECT_EQ(d.UserColorsCopy()->Color(C::Qmax), 1 + 256 * 2 + 65536 * 3);
    d.CX_BarevneSchema->setCurrentIndex(0);
    d.BB_OK->click();
  });
  ASSERT_TRUE(ShowOptionsDialog(o, colors));
  EXPECT_EQ(colors.ActiveIndex(), 0);
  EXPECT_EQ(colors.User().Color(C::Qmax), 1 + 256 * 2 + 65536 * 3);
  EXPECT_EQ(colors.ActiveColorSet().Color(C::Qmax), 0x00FFFF);  // yellow of the black set

  const TColorSettings* userBefore = &colors.User();
  const auto before = colors.User().Colors;
  WhenShown([](TDlg_Moznosti& d) {
    d.CX_BarevneSchema->setCurrentIndex(2);
    PickColor(d.Picker(C::Osa), QColor(9, 9, 9));
    d.FE_ObrPrvky->SetValue(7);
    d.BB_Storno->click();
  });
  EXPECT_FALSE(ShowOptionsDialog(o, colors));
  EXPECT_EQ(&colors.User(), userBefore);
  EXPECT_EQ(colors.User().Colors, before);
  EXPECT_EQ(colors.ActiveIndex(), 0);
  EXPECT_EQ(o.FontViewerScreen, 4.0);
}

TEST(PlateOptionsDialog, AnInvalidEditKeepsTheDialogOpen) {
  std::vector<std::string> messages;
  velt::SetMessageBoxAnswerer([&](const velt::TMessageRequest& r) {
    messages.push_back(r.text);
    return 1;
  });
  struct Case {
    const char* edit;
    double value;
  };
  const Case cases[] = {{"FE_PrnSkala", 25}, {"FE_ObrSit", 0}, {"FE_Velikost_X", 0}, {"FE_Pocatek_R", -1},
                        {"FE_Velikost_Uhel", -5}};
  for (const Case& c : cases) {
    TPlateOptions o;
    TColorSets colors;
    bool stayed = false;
    WhenShown([&](TDlg_Moznosti& d) {
      d.findChild<TFloatEdit*>(c.edit)->setText(QString::number(c.value));
      d.BB_OK->click();
      stayed = d.isVisible();
      EXPECT_EQ(d.focusWidget(), d.findChild<TFloatEdit*>(c.edit)) << c.edit;
      d.BB_Storno->click();
    });
    EXPECT_FALSE(ShowOptionsDialog(o, colors)) << c.edit;
    EXPECT_TRUE(stayed) << c.edit;
  }
  EXPECT_EQ(messages.size(), std::size(cases));
  velt::SetMessageBoxAnswerer(nullptr);

  // A valid value passes: the origin of the grid may be negative.
  TPlateOptions o;
  TColorSets colors;
  WhenShown([](TDlg_Moznosti& d) {
    d.FE_Pocatek_X->setText("-3.5");
    d.FE_PrnSkala->setText("20");
    d.BB_OK->click();
  });
  EXPECT_TRUE(ShowOptionsDialog(o, colors));
  EXPECT_EQ(o.EntryGridOriginX, -3.5);
  EXPECT_EQ(o.FontPalettePrinter, 20.0);
}

// The grid and snaps of the entry are lengths and angles of the plate: a step beyond the model's
// extent (100 000 m) or an angle beyond a full turn is refused where it is typed, naming the
// bound, and the bound itself is taken.
TEST(PlateOptionsDialog, TheEntryStepsAreBoundByTheirQuantity) {
  InitPlateUnits();
  std::vector<std::string> messages;
  struct Case {
    const char* edit;
    const char* typed;
    const char* bound;  // in the refusal, or nullptr when the value is taken
  } const cases[] = {
      {"FE_Velikost_X", "200000", "100000"}, {"FE_Pocatek_R", "1e6", "100000"}, {"FE_Velikost_Vyska", "100001", "100000"},
      {"FE_Velikost_Uhel", "400", "360"},    {"FE_Pocatek_Uhel", "360.5", "360"},
      {"FE_Velikost_Y", "100000", nullptr},  {"FE_Velikost_Uhel", "360", nullptr},
  };
  TDlg_Moznosti d;
  for (const Case& c : cases) {
    auto* e = d.findChild<TFloatEdit*>(c.edit);
    ASSERT_NE(e, nullptr) << c.edit;
    messages.clear();
    e->OnInvalidValue = [&](TCustomTextEdit*, const QString& Text) { messages.push_back(Text.toStdString()); };
    e->setText(QString::fromLatin1(c.typed));
    EXPECT_EQ(e->PassesChecks(ecFormat | ecRange), c.bound == nullptr) << c.edit << " " << c.typed;
    if (c.bound) {
      ASSERT_EQ(messages.size(), 1u) << c.edit;
      EXPECT_NE(messages[0].find(c.bound), std::string::npos) << messages[0];
    }
  }
}

}  // namespace
