#include "KVLangMenu.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

QStringList Names(const QMenu& menu) {
  QStringList names;
  for (QAction* a : menu.actions()) names << a->objectName();
  return names;
}

}  // namespace

TEST(LanguageMenuItem, InsertsAtTheIndexOrAppendsAndEnablesTheParent) {
  QMenu menu;
  menu.setEnabled(false);
  menu.menuAction()->setEnabled(false);
  AddLanguageMenuItem(&menu, -1, kLanguageMenuGroupIndex, "A", {}, false, "a");
  EXPECT_TRUE(menu.isEnabled());
  EXPECT_TRUE(menu.menuAction()->isEnabled());
  AddLanguageMenuItem(&menu, -1, kLanguageMenuGroupIndex, "B", {}, false, "b");
  menu.setEnabled(false);
  QAction* first = AddLanguageMenuItem(&menu, 0, kLanguageMenuGroupIndex, "First", {}, true,
                                       "Čeština");
  EXPECT_TRUE(menu.isEnabled());
  AddLanguageMenuItem(&menu, 9, kLanguageMenuGroupIndex, "Last", {}, false, "z");
  EXPECT_EQ(Names(menu), (QStringList{"First", "A", "B", "Last"}));
  EXPECT_EQ(first->text(), QString::fromUtf8("Čeština"));
  EXPECT_TRUE(first->isCheckable());
  EXPECT_TRUE(first->isChecked());
  EXPECT_EQ(LanguageMenuGroupIndex(first), 254);
}

TEST(LanguageMenuItem, RadioItemsOfOneGroupClearEachOtherAndReportClicks) {
  QMenu menu;
  QAction* clicked = nullptr;
  auto on_click = [&clicked](QAction* item) { clicked = item; };
  QAction* a = AddLanguageMenuItem(&menu, -1, 254, "OutLang0_CS", on_click, true, "Čeština");
  QAction* b = AddLanguageMenuItem(&menu, -1, 254, "OutLang1_EN", on_click, false, "English");
  QAction* other = AddLanguageMenuItem(&menu, -1, 7, "Other", {}, true, "other group");
  b->trigger();
  EXPECT_EQ(clicked, b);
  EXPECT_TRUE(b->isChecked());
  EXPECT_FALSE(a->isChecked());
  EXPECT_TRUE(other->isChecked());
  // Marking an item from code clears its group too.
  a->setChecked(true);
  EXPECT_FALSE(b->isChecked());
  // An item without handler can be chosen without effect.
  other->trigger();
  EXPECT_EQ(clicked, b);
}
