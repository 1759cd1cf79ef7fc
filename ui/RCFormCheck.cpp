#include "RCFormCheck.h"

#include "RCEdits.h"

#include <QSignalBlocker>
#include <QTabWidget>

namespace {

// The child widgets of a control in creation order, without separate windows.
QList<QWidget*> ChildControls(QWidget* Control) {
  QList<QWidget*> list;
  for (QObject* child : Control->children())
    if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow()) list.push_back(w);
  return list;
}

}  // namespace

bool CheckControlsValid(QWidget* Control) {
  if (!Control) return true;
  // A grid keeps the editor of its current cell shown but sized to nothing until an edit opens;
  // its text is the cell's and is checked when that edit ends, not here.
  if (auto* edit = qobject_cast<TCustomTextEdit*>(Control);
      edit && !edit->isHidden() && edit->isEnabled() && !edit->size().isEmpty() && !edit->CheckValid())
    return false;
  if (auto* pages = qobject_cast<QTabWidget*>(Control)) {
    const int active = pages->currentIndex();
    // The pages the walk turns to are not pages the user picked: the form is told of none but
    // the page of an edit that failed, which stays in front of the user.
    QSignalBlocker quiet(pages);
    for (int i = 0; i < pages->count(); ++i) {
      QWidget* page = pages->widget(i);
      if (!pages->isTabVisible(i) || !pages->isTabEnabled(i) || !page->isEnabled()) continue;
      for (QWidget* child : ChildControls(page)) {
        if (child->isHidden()) continue;
        pages->setCurrentIndex(i);
        if (!CheckControlsValid(child)) {
          quiet.unblock();
          if (i != active) emit pages->currentChanged(i);
          return false;
        }
      }
    }
    pages->setCurrentIndex(active);
    return true;
  }
  // A panel hidden by its form (the controls of another kind of input) shows the user nothing to
  // mend: its edits are not checked.
  for (QWidget* child : ChildControls(Control))
    if (!child->isHidden() && !CheckControlsValid(child)) return false;
  return true;
}
