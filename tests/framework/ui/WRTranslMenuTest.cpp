#include "KVModule.h"
#include "WRTranslMenu.h"
#include "WRTransl.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

using namespace velt;

TEST(AppLanguageMenu, ShowsTheLanguagesWithTheCurrentOneMarked) {
  auto list = NewLangList();
  list->Add(new TVeltLang("CS", "čeština", "m.CS", 0x05));
  list->Add(new TVeltLang("EN", "English", "m.EN", 0x09));
  SetAppLangList(std::move(list));
  ModuleApplication().language = "en";
  QMenu menu;
  menu.setEnabled(false);
  FillAppLangMenu(&menu);
  const QList<QAction*> items = menu.actions();
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0]->objectName(), "AppLang0");
  EXPECT_EQ(items[0]->text(), QString::fromUtf8("čeština"));
  EXPECT_FALSE(items[0]->isChecked());
  EXPECT_EQ(items[1]->objectName(), "AppLang1");
  EXPECT_TRUE(items[1]->isChecked());
  for (QAction* a : items) EXPECT_FALSE(a->isEnabled());
  EXPECT_TRUE(menu.isEnabled());
  ModuleApplication().language.clear();
  FreeLanguageLists();
}
