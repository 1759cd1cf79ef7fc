#include "Dlg_Memo.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>

#include <gtest/gtest.h>

#include <memory>

TEST(Dlg_Memo, CreatedWithCaptionAndThreeQuartersOfTheScreen) {
  std::unique_ptr<TForm_Memo> form(CreateMemoDialog(QString::fromUtf8("Vstupní soubor řešiče")));
  EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Vstupní soubor řešiče"));
  EXPECT_EQ(form->parent(), nullptr);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(form->width(), screen.width() / 4 * 3);
  EXPECT_EQ(form->height(), screen.height() / 4 * 3);
  EXPECT_EQ(form->geometry().center(), screen.center());
}

TEST(Dlg_Memo, MemoIsReadOnlyFixedPitchAndFillsTheForm) {
  TForm_Memo form;
  EXPECT_EQ(form.windowTitle(), "Form_Memo");
  EXPECT_EQ(form.font().pixelSize(), 12);
  ASSERT_NE(form.Memo, nullptr);
  EXPECT_EQ(form.Memo->objectName(), "Memo");
  EXPECT_TRUE(form.Memo->isReadOnly());
  EXPECT_EQ(form.Memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(form.Memo->font().family(), "Courier New");
  EXPECT_EQ(form.Memo->font().pixelSize(), 12);
  EXPECT_TRUE(form.Memo->font().fixedPitch());

  form.resize(400, 300);
  form.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(form.Memo->geometry(), form.rect());

  form.Memo->appendPlainText("line 1");
  form.Memo->appendPlainText("line 2");
  EXPECT_EQ(form.Memo->toPlainText(), "line 1\nline 2");
}
