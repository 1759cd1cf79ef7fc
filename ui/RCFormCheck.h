#pragma once
// The check that dialogs run before they accept their input: every visible, enabled validated
// edit of a control's tree must hold a valid value (an edit sized to nothing, a grid cell's editor
// while no edit is open, is not one). The walk visits a tab widget's pages in index
// order (hidden and disabled pages are skipped), making each page current while its controls are
// checked; when every page passes, the page that was current before is current again, when an
// edit fails its page stays current and the edit has the focus (the edit has told the user why).
// The tab widget tells its form of the failed edit's page only, as of a page the user picked: a
// form that acts on its page (fills its list, focuses its first row) does nothing for the walk.
// Main thread only.

class QWidget;

bool CheckControlsValid(QWidget* Control);
