/*
 * Builds checkable menu items and keeps their group index as a dynamic property on both the item
 * and its QActionGroup, so a group is found again from the menu alone and no table is kept
 * elsewhere.
 */
#include "KVLangMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace {

constexpr char kGroupIndexProperty[] = "veltGroupIndex";

// The parent's radio group of the index, made on first use; items of one group clear each other.
QActionGroup* RadioGroup(QMenu* parent, int group_index) {
  for (QActionGroup* g : parent->findChildren<QActionGroup*>(QString(), Qt::FindDirectChildrenOnly))
    if (g->property(kGroupIndexProperty).toInt() == group_index) return g;
  auto* group = new QActionGroup(parent);
  group->setProperty(kGroupIndexProperty, group_index);
  group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
  return group;
}

}  // namespace

QAction* AddLanguageMenuItem(QMenu* parent, int index, int group_index, const std::string& name,
                             TLanguageMenuClick on_click, bool checked,
                             const std::string& caption) {
  parent->setEnabled(true);
  parent->menuAction()->setEnabled(true);
  auto* item = new QAction(QString::fromStdString(caption), parent);
  item->setObjectName(QString::fromStdString(name));
  if (on_click)
    QObject::connect(item, &QAction::triggered, item,
                     [item, on_click = std::move(on_click)] { on_click(item); });
  // The new item is not in this list yet, as having the menu for a parent does not add it there.
  // With three items, index 1 inserts before the second, and 3 or -1 appends.
  const QList<QAction*> items = parent->actions();
  if (index >= 0 && index < items.size())
    parent->insertAction(items[index], item);
  else
    parent->addAction(item);
  item->setProperty(kGroupIndexProperty, group_index);
  item->setCheckable(true);
  RadioGroup(parent, group_index)->addAction(item);
  // Checked after joining the group, so that the group clears the mark set before. This emits no
  // triggered signal, so on_click does not run.
  item->setChecked(checked);
  return item;
}

int LanguageMenuGroupIndex(const QAction* item) {
  const QVariant v = item->property(kGroupIndexProperty);
  return v.isValid() ? v.toInt() : -1;
}
