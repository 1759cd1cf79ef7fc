#pragma once
// A value typed into a field and left, as a user leaves it, and the warning the field answers
// with: a table of such cases shows which values a field refuses, naming itself, and which it
// takes because they mean something there.

#include "KVMessage.h"
#include "RCEdits.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QStackedWidget>
#include <QTabWidget>
#include <QFocusEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velt::test {

// The user enters the edit, types Text over what it holds and leaves it by Tab.
inline void TypeOver(TCustomTextEdit* Edit, const QString& Text) {
  QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
  QCoreApplication::sendEvent(Edit, &in);
  Edit->setText(Text);
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(Edit, &out);
  QCoreApplication::processEvents();
}

// The boxes shown while Typed was entered (and, in a dialog, checked as its OK checks it), each
// "caption|text"; none when the field took it.
inline std::vector<std::string> TypeAndLeave(TCustomTextEdit* Edit, const QString& Typed) {
  std::vector<std::string> shown;
  SetMessageBoxAnswerer([&shown](const TMessageRequest& R) {
    shown.push_back(R.caption + "|" + R.text);
    return DefaultMessageResult(R.buttons);
  });
  // The field's window is the active one and the field has the focus, as when the user clicks it:
  // an edit left for another window keeps what it holds unchecked.
  // The user sees the field: the tab page it lies on is the one shown.
  for (QWidget* w = Edit; w && w->parentWidget(); w = w->parentWidget())
    if (auto* pages = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
        pages && qobject_cast<QStackedWidget*>(w->parentWidget()))
      pages->setCurrentWidget(w);
  QCoreApplication::processEvents();
  QApplication::setActiveWindow(Edit->window());
  Edit->setFocus(Qt::OtherFocusReason);
  TypeOver(Edit, Typed);
  // A dialog's fields keep their range for its OK, which checks each field as here.
  if (shown.empty() && qobject_cast<const QDialog*>(Edit->window())) Edit->CheckValid();
  SetMessageBoxAnswerer(nullptr);
  return shown;
}

// The user types Typed into Edit, leaves it for the next field and presses Ok (a dialog's OK or
// its button that takes the values): the boxes shown meanwhile, each "caption|text".
inline std::vector<std::string> TypeLeaveAndPress(TCustomTextEdit* Edit, const QString& Typed, QAbstractButton* Ok) {
  std::vector<std::string> shown;
  SetMessageBoxAnswerer([&shown](const TMessageRequest& R) {
    shown.push_back(R.caption + "|" + R.text);
    return DefaultMessageResult(R.buttons);
  });
  QApplication::setActiveWindow(Edit->window());
  TypeOver(Edit, Typed);
  if (Ok) Ok->click();
  QCoreApplication::processEvents();
  SetMessageBoxAnswerer(nullptr);
  return shown;
}

// One row of a table: the field, what is typed, whether the field refuses it and why.
struct TTypedCase {
  TCustomTextEdit* Edit;
  const char* Typed;
  bool Refused;
  const char* Why;
};

// Whether the boxes are the one refusal of the field named Caption.
inline bool RefusedNaming(const std::vector<std::string>& Shown, const std::string& Caption) {
  return Shown.size() == 1 && Shown[0].rfind("Chybná hodnota|" + Caption + ": Hodnota musí být v rozsahu", 0) == 0;
}

// Each case typed and left: a refused value names the field in the one warning (and a frame's
// field keeps what it held); a taken one shows nothing. The field gets its own text back after each case.
inline void ExpectTypedCases(const std::vector<TTypedCase>& Cases) {
  for (const TTypedCase& c : Cases) {
    const QString before = c.Edit->text();
    const std::vector<std::string> shown = TypeAndLeave(c.Edit, QString::fromLatin1(c.Typed));
    const std::string caption = FieldCaption(c.Edit).toStdString();  // on its page, laid out
    std::string boxes;
    for (const std::string& b : shown) boxes += "\n  " + b;
    if (c.Refused) {
      EXPECT_TRUE(RefusedNaming(shown, caption)) << caption << " took " << c.Typed << " (" << c.Why << ")" << boxes;
      if (!qobject_cast<const QDialog*>(c.Edit->window()))
        EXPECT_EQ(c.Edit->text(), before) << caption << " " << c.Typed;
    } else {
      EXPECT_TRUE(shown.empty()) << caption << " refused " << c.Typed << " (" << c.Why << ")" << boxes;
    }
    TypeAndLeave(c.Edit, before);
  }
}

}  // namespace velt::test
