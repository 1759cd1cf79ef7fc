#pragma once
// The radio menu items of the language menus (user-interface and report languages). Main
// thread only; the items belong to their parent menu.

#include <functional>
#include <string>

class QAction;
class QMenu;

// The group index the language menus use for their radio items.
inline constexpr int kLanguageMenuGroupIndex = 254;

using TLanguageMenuClick = std::function<void(QAction* item)>;

// Enables the parent; creates an item with the caption, the name (objectName) and the click
// handler (may be empty); inserts it at the index, or appends it when the index is negative or
// past the end; puts it into the parent's exclusive radio group of that group index and sets its
// check mark.
QAction* AddLanguageMenuItem(QMenu* parent, int index, int group_index, const std::string& name,
                             TLanguageMenuClick on_click, bool checked,
                             const std::string& caption);

// The radio group index of an item made by AddLanguageMenuItem; -1 for any other item.
int LanguageMenuGroupIndex(const QAction* item);
