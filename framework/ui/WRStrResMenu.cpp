#include "WRStrResMenu.h"

#include "KVLangMenu.h"
#include "KVModule.h"
#include "Registry.h"
#include "WRStrRes.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace {

constexpr char kMarkedProperty[] = "veltMarkedItem";

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

std::string Trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

velt::IVeltApplicationNew* Host() {
  velt::TVeltModule* module = velt::VeltModule();
  return module ? module->Host() : nullptr;
}

}  // namespace

void FillOutLangMenu(QMenu* parent) {
  TWRCollection* list = velt::OutLangList();
  const std::int32_t count = list ? list->GetCount() : 0;
  if (count == 0) {
    if (velt::ModIndexTable().empty()) {
      parent->setEnabled(false);
      parent->menuAction()->setEnabled(false);
    } else {
      AddLanguageMenuItem(parent, 0, kLanguageMenuGroupIndex, "AppOutLang_", {}, true,
                          "Pseudočeština (Interní)")
          ->setEnabled(false);
    }
    return;
  }
  QAction* follow = AddLanguageMenuItem(parent, 0, kLanguageMenuGroupIndex, "AppOutLang_",
                                        OnOutLangClick, true, "[podle aplikace]");
  if (count < 2) {
    follow->setEnabled(false);
    return;
  }
  std::string current;
  if (velt::IVeltApplicationNew* host = Host()) host->GetOutLanguage(&current);
  current = Upper(current);
  for (std::int32_t i = 0; i < count; ++i) {
    const TVeltLang* lang = velt::LangAt(*list, i);
    AddLanguageMenuItem(parent, -1, kLanguageMenuGroupIndex,
                        "OutLang" + std::to_string(i) + "_" + lang->Sign, OnOutLangClick,
                        Upper(lang->Sign) == current, lang->Name);
  }
  if (QActionGroup* group = follow->actionGroup())
    if (QAction* marked = group->checkedAction())
      group->setProperty(kMarkedProperty, marked->objectName());
}

void OnOutLangClick(QAction* item) {
  // The radio group marks an item as it is triggered, so the item marked before is remembered
  // in the group: choosing it again changes nothing.
  QActionGroup* group = item->actionGroup();
  if (group && group->property(kMarkedProperty).toString() == item->objectName()) return;
  if (group) group->setProperty(kMarkedProperty, item->objectName());
  item->setChecked(true);
  const std::string name = item->objectName().toStdString();
  const auto underscore = name.find('_');
  const std::string sign = underscore == std::string::npos ? "" : Trimmed(name.substr(underscore + 1));
  const auto args = velt::CommandLineArgs();
  if (!args.empty()) {
    velt::registry::Registry reg(velt::registry::RootKey::CurrentUser);
    if (reg.OpenKey("Software\\Velt\\LangOut", true)) reg.WriteString(args.front(), sign);
  }
  if (velt::IVeltApplicationNew* host = Host())
    host->SetOutLanguage(sign);
  else
    velt::LoadOutLanguage(sign);
}
