#include "Dlg_Memo.h"

#include <QFont>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

TForm_Memo::TForm_Memo(QWidget* parent) : QDialog(parent) {
  setObjectName("Form_Memo");
  setWindowTitle("Form_Memo");
  QFont formFont("Tahoma");
  formFont.setPixelSize(12);
  setFont(formFont);

  Memo = new QPlainTextEdit(this);
  Memo->setObjectName("Memo");
  Memo->setReadOnly(true);
  Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont memoFont("Courier New");
  memoFont.setPixelSize(12);
  memoFont.setFixedPitch(true);
  memoFont.setStyleHint(QFont::Monospace);
  Memo->setFont(memoFont);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(Memo);
}

TForm_Memo* CreateMemoDialog(const QString& Caption) {
  auto* form = new TForm_Memo(nullptr);
  form->setWindowTitle(Caption);
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->geometry();
    form->resize(area.width() / 4 * 3, area.height() / 4 * 3);
    form->move(area.center() - form->rect().center());
  }
  return form;
}
