#include "Dlg_InfoStrList.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

std::function<void(TDlg_InfoStringList*)> OnInfoStringsShown;

TDlg_InfoStringList::TDlg_InfoStringList(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("TDlg_InfoStringList"));
  GB_Informace = new QGroupBox(QStringLiteral("Informace"), this);
  ME_Informace = new QPlainTextEdit(GB_Informace);
  ME_Informace->setObjectName(QStringLiteral("ME_Informace"));
  ME_Informace->setReadOnly(true);
  ME_Informace->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  ME_Informace->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  (new QVBoxLayout(GB_Informace))->addWidget(ME_Informace);
  BB_OK = new QPushButton(QStringLiteral("&OK"), this);
  BB_OK->setObjectName(QStringLiteral("BB_OK"));
  BB_OK->setDefault(true);
  connect(BB_OK, &QPushButton::clicked, this, &QDialog::accept);
}

void TDlg_InfoStringList::SetClientSize(int Width, int Height) {
  setFixedSize(Width, Height);
  GB_Informace->setGeometry(4, 4, Width - 8, Height - 37);
  BB_OK->setGeometry((Width - 75) / 2, Height - 32, 75, 25);
}

void TDlg_InfoStringList::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  BB_OK->setFocus();
}

bool ShowInfoStrings(int Width, int Height, const std::vector<std::string>& Lines, QWidget* Parent) {
  try {
    TDlg_InfoStringList dialog(Parent);
    dialog.setWindowTitle(QString());
    dialog.SetClientSize(Width, Height);
    QStringList text;
    for (const std::string& line : Lines) text << QString::fromStdString(line);
    dialog.ME_Informace->setPlainText(text.join(QLatin1Char('\n')));
    if (OnInfoStringsShown) {
      dialog.show();
      OnInfoStringsShown(&dialog);
      if (!dialog.isVisible()) return dialog.result() == QDialog::Accepted;
    }
    return dialog.exec() == QDialog::Accepted;
  } catch (const std::exception&) {
    return false;
  }
}
