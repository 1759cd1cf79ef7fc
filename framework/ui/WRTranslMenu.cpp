#include "WRTranslMenu.h"

#include "KVLangMenu.h"
#include "KVModule.h"
#include "WRTransl.h"

#include <QAction>
#include <QMenu>

namespace {

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// The host's user-interface language; without a host the language this module applied last.
std::string HostLanguage() {
  std::string sign;
  if (velt::TVeltModule* module = velt::VeltModule(); module && module->Host())
    module->Host()->GetLanguage(&sign);
  else
    sign = velt::ModuleApplication().language;
  return sign;
}

}  // namespace

void FillAppLangMenu(QMenu* parent) {
  const std::string current = Upper(HostLanguage());
  TWRCollection* list = velt::AppLangList();
  if (!list) return;
  for (std::int32_t i = 0; i < list->GetCount(); ++i) {
    const TVeltLang* lang = velt::LangAt(*list, i);
    QAction* item = AddLanguageMenuItem(parent, -1, kLanguageMenuGroupIndex,
                                        "AppLang" + std::to_string(i), {},
                                        Upper(lang->Sign) == current, lang->Name);
    item->setEnabled(false);
  }
}
