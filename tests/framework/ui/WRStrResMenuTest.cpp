#include "KVLang.h"
#include "KVModule.h"
#include "Registry.h"
#include "WRStrRes.h"
#include "WRStrResMenu.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

using namespace velt;
namespace fs = std::filesystem;

namespace {

class OutLanguageMenu : public ::testing::Test {
 protected:
  void SetUp() override {
    // The units that registered while the test program loaded are not the test's.
    FinalizeOutLang();
    dir_ = fs::temp_directory_path() / ("velt_outmenu_" + std::to_string(getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()
                                            ->current_test_info()->name());
    fs::create_directories(dir_);
    if (const char* old = std::getenv("VELT_REGISTRY_DIR")) old_registry_ = old;
    setenv("VELT_REGISTRY_DIR", dir_.c_str(), 1);
    SetCommandLineArgs({"/opt/velt/bin/Ilvar"});
  }
  void TearDown() override {
    FinalizeOutLang();
    FreeLanguageLists();
    SetCommandLineArgs({});
    if (old_registry_.empty())
      unsetenv("VELT_REGISTRY_DIR");
    else
      setenv("VELT_REGISTRY_DIR", old_registry_.c_str(), 1);
    fs::remove_all(dir_);
  }
  static void Languages(std::initializer_list<const char*> signs) {
    auto list = NewLangList();
    for (const char* s : signs) list->Add(new TVeltLang(s, std::string("jazyk ") + s, "", 0));
    SetOutLangList(std::move(list));
  }
  static std::optional<std::string> Stored() {
    registry::Registry reg(registry::RootKey::CurrentUser);
    if (!reg.OpenKeyReadOnly("Software\\Velt\\LangOut")) return std::nullopt;
    return reg.ReadString("/opt/velt/bin/Ilvar");
  }
  fs::path dir_;
  std::string old_registry_;
  std::int32_t base_ = 0;
};

QStringList Names(const QMenu& menu) {
  QStringList names;
  for (QAction* a : menu.actions()) names << a->objectName();
  return names;
}

}  // namespace

TEST_F(OutLanguageMenu, ChoosingALanguageStoresItForThisLauncher) {
  RegisterOutTextUnit("OBI_A_PAS", &base_);
  Languages({"CS", "EN"});
  QMenu menu;
  FillOutLangMenu(&menu);
  ASSERT_EQ(Names(menu), (QStringList{"AppOutLang_", "OutLang0_CS", "OutLang1_EN"}));
  const QList<QAction*> items = menu.actions();
  EXPECT_EQ(items[0]->text(), "[podle aplikace]");
  EXPECT_EQ(items[2]->text(), "jazyk EN");
  EXPECT_TRUE(items[0]->isChecked());  // no report language chosen: follows the application
  items[0]->trigger();                 // marked already: nothing is stored
  EXPECT_EQ(Stored(), std::nullopt);
  items[2]->trigger();
  EXPECT_EQ(Stored(), "EN");
  EXPECT_TRUE(items[2]->isChecked());
  EXPECT_FALSE(items[0]->isChecked());
  items[0]->trigger();
  EXPECT_EQ(Stored(), "");
}

TEST_F(OutLanguageMenu, FewLanguagesGiveOnlyADisabledItem) {
  QMenu none;
  FillOutLangMenu(&none);  // no report texts at all
  EXPECT_FALSE(none.isEnabled());
  EXPECT_TRUE(none.actions().isEmpty());

  RegisterOutTextUnit("OBI_A_PAS", &base_);
  QMenu pseudo;
  FillOutLangMenu(&pseudo);
  ASSERT_EQ(pseudo.actions().size(), 1);
  EXPECT_EQ(pseudo.actions()[0]->text(), QString::fromUtf8("Pseudočeština (Interní)"));
  EXPECT_FALSE(pseudo.actions()[0]->isEnabled());
  EXPECT_TRUE(pseudo.actions()[0]->isChecked());

  Languages({"CS"});
  QMenu one;
  FillOutLangMenu(&one);
  ASSERT_EQ(Names(one), QStringList{"AppOutLang_"});
  EXPECT_FALSE(one.actions()[0]->isEnabled());
}
