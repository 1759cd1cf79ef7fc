#pragma once
// The menu that shows the user-interface languages of the program module. Main thread only.

class QMenu;

// Appends one disabled radio item per user-interface language ("AppLang%d", the language's
// name), check-marked where its sign is the host's language; the items only inform.
void FillAppLangMenu(QMenu* parent);
