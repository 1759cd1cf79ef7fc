/*
 * Checks the viewer of collected errors and the dialog for a description with a note, from their
 * input to what they show and hand back. The viewer is filled from an ErrorList, whose message
 * kinds select the text colours. The description dialog works on the caller's two variables, which
 * change only on confirmation. Calls that block in a modal loop need their WhenModal action queued
 * beforehand.
 */
#include "Dlg_InfoErrList.h"
#include "Dlg_ObecnaData.h"

#include "FClasses.h"
#include "KVMessage.h"
#include "RCEdits.h"
#include "RichEdit98X.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

#include <functional>

using velt::errorlist::ErrorList;

namespace {

// Each call serves one dialog only, since the timer fires once; a test that opens two dialogs
// queues an action before each.
void WhenModal(std::function<void(QWidget*)> Act) {
  QTimer::singleShot(0, [Act] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    Act(modal);
  });
}

// The colour of the first character of line i of the viewer.
QColor LineColour(TDlg_InfoErrList& dialog, int i) {
  // Blocks count from 0. For a cursor past the start of a line, charFormat() describes the
  // character before it, so one step to the right yields the format of the first character.
  QTextBlock block = dialog.RE_Info->document()->findBlockByNumber(i);
  QTextCursor cursor(block);
  cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor);
  return cursor.charFormat().foreground().color();
}

}  // namespace

TEST(Dlg_InfoErrList, EmptyListShowsNothing) {
  // Should a dialog open after all, the timer closes it, so the test fails on the flag instead of
  // hanging.
  bool shown = false;
  QTimer::singleShot(0, [&] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      shown = true;
      modal->close();
    }
  });
  // A null list and a list without messages must behave alike.
  ShowInfoErrList("Chyba korekce dat", nullptr);
  auto list = ErrorList::Create();
  ShowInfoErrList("Chyba korekce dat", list.Get());
  // With no modal loop run, the timer is still pending; it has to fire here, before the flag is
  // checked and while the captured variable still exists.
  QApplication::processEvents();
  EXPECT_FALSE(shown);
}

TEST(Dlg_InfoErrList, KindColoursSlashesAndCopy) {
  auto list = ErrorList::Create();
  list->Add(0, u"Začátek");
  list->Add(3, u"Soubor C:\\data\\síť.dat nelze číst");
  list->Add(4, u"Modrá");
  TDlg_InfoErrList dialog;
  FillInfoErrList(dialog, "Chyba korekce dat", list.Get(), DefaultInfoColors);
  EXPECT_EQ(dialog.windowTitle(), "Chyba korekce dat");
  const QString text = dialog.RE_Info->toPlainText();
  // Backslashes in a message come out as forward slashes: C:\data becomes C:/data.
  EXPECT_TRUE(text.contains(QString::fromUtf8("Soubor C:/data/síť.dat nelze číst"))) << text.toStdString();
  EXPECT_EQ(LineColour(dialog, 1), QColor(255, 0, 0));  // kind 3: red
  EXPECT_EQ(LineColour(dialog, 2), QColor(0, 0, 255));  // kind 4: blue
  // Emptied first, so that the text found afterwards can only come from the click.
  QApplication::clipboard()->clear();
  QTest::mouseClick(dialog.BU_ToCLP, Qt::LeftButton);
  EXPECT_TRUE(QApplication::clipboard()->text().contains(QString::fromUtf8("Začátek")));
  // Copying must not leave the text selected in the viewer.
  EXPECT_FALSE(dialog.RE_Info->textCursor().hasSelection());
}

TEST(Dlg_InfoErrList, KindOutsideTheColoursIsAnInternalError) {
  auto list = ErrorList::Create();
  list->Add(6, u"?");
  TDlg_InfoErrList dialog;
  // Caught by hand because the message text is compared too; FAIL() marks the case in which
  // nothing is thrown.
  try {
    FillInfoErrList(dialog, "x", list.Get(), DefaultInfoColors);
    FAIL() << "no error";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Interní chyba: Dlg_InfoErrList (1)");
  }
}

TEST(Dlg_ObecnaData, ConfirmKeepsLineBreaksCancelChangesNothing) {
  std::string description = "Opěrná zeď";
  std::vector<std::string> note = {"první", "druhý"};
  WhenModal([](QWidget* w) {
    auto* d = static_cast<TDlg_ObecnaData*>(w);
    EXPECT_EQ(d->ME_Poznamka->toPlainText(), QString::fromUtf8("první\ndruhý"));
    // Both fields are edited before cancelling, so the checks below prove that neither edit
    // reaches the caller.
    d->TE_Popis->setText("zmeneno");
    d->ME_Poznamka->setPlainText("x");
    QTest::mouseClick(d->BB_Storno, Qt::LeftButton);
  });
  EXPECT_FALSE(ExecuteDlgObecnaData(description, note));
  EXPECT_EQ(description, "Opěrná zeď");
  EXPECT_EQ(note, (std::vector<std::string>{"první", "druhý"}));
  WhenModal([](QWidget* w) {
    auto* d = static_cast<TDlg_ObecnaData*>(w);
    d->TE_Popis->clear();  // an empty description is allowed
    d->ME_Poznamka->setPlainText(QString::fromUtf8("řádek 1\n\nřádek 3"));
    QTest::mouseClick(d->BB_OK, Qt::LeftButton);
  });
  EXPECT_TRUE(ExecuteDlgObecnaData(description, note));
  EXPECT_EQ(description, "");
  // The note is split at each line break, and the blank line survives as an empty string: three
  // elements, not two.
  EXPECT_EQ(note, (std::vector<std::string>{"řádek 1", "", "řádek 3"}));
}

TEST(Dlg_ObecnaData, InvalidDescriptionKeepsTheDialogOpen) {
  // Answers any message box at once with OK; a box waiting for a user would block the test.
  velt::SetMessageBoxAnswerer([](const velt::TMessageRequest&) { return int(velt::mrOk); });
  TDlg_ObecnaData dialog;
  dialog.show();
  // A caller may narrow the description's range; here an empty one is refused.
  dialog.TE_Popis->AttrRange()->SetAllowEmpty(false);
  dialog.TE_Popis->clear();
  QTest::mouseClick(dialog.BB_OK, Qt::LeftButton);
  EXPECT_TRUE(dialog.isVisible());
  dialog.TE_Popis->setText("ok");
  QTest::mouseClick(dialog.BB_OK, Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // The answerer outlives the dialog, so it is taken out again for the tests that follow.
  velt::SetMessageBoxAnswerer(nullptr);
}
