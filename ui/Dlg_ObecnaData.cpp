#include "Dlg_ObecnaData.h"

#include "RCEdits.h"
#include "RCFormCheck.h"
#include "VeltGB.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TDlg_ObecnaData::TDlg_ObecnaData(QWidget* parent) : QDialog(parent) {
  setObjectName("Dlg_ObecnaData");
  setWindowTitle(QString::fromUtf8("Obecné údaje o projektu"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  QFont f("Tahoma");
  f.setPixelSize(12);
  setFont(f);
  GB_ObecnaData = new TVeltGroupBox(this);
  GB_ObecnaData->setObjectName("GB_ObecnaData");
  LA_Popis = new QLabel(QString::fromUtf8("Popis:"), GB_ObecnaData);
  TE_Popis = new TTextEdit(GB_ObecnaData);
  TE_Popis->setObjectName("TE_Popis");
  TE_Popis->AttrRange()->SetAllowEmpty(true);
  LA_Poznamka = new QLabel(QString::fromUtf8("Poznámka:"), GB_ObecnaData);
  ME_Poznamka = new QPlainTextEdit(GB_ObecnaData);
  ME_Poznamka->setObjectName("ME_Poznamka");
  ME_Poznamka->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  ME_Poznamka->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  LA_Popis->setBuddy(TE_Popis);
  LA_Poznamka->setBuddy(ME_Poznamka);
  auto* grid = new QGridLayout(GB_ObecnaData);
  grid->addWidget(LA_Popis, 0, 0);
  grid->addWidget(TE_Popis, 0, 1);
  grid->addWidget(LA_Poznamka, 1, 0, Qt::AlignTop);
  grid->addWidget(ME_Poznamka, 1, 1);
  BB_OK = new QPushButton("OK", this);
  BB_OK->setObjectName("BB_OK");
  BB_OK->setDefault(true);
  BB_Storno = new QPushButton("Storno", this);
  BB_Storno->setObjectName("BB_Storno");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(BB_OK);
  buttons->addWidget(BB_Storno);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(GB_ObecnaData, 1);
  layout->addLayout(buttons);
  resize(420, 260);
  connect(BB_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BB_Storno, &QPushButton::clicked, this, &QDialog::reject);
}

bool TDlg_ObecnaData::FormCloseQuery(int Result) {
  return Result != QDialog::Accepted || CheckControlsValid(this);
}

void TDlg_ObecnaData::done(int Result) {
  if (FormCloseQuery(Result)) QDialog::done(Result);
}

void FillDlgObecnaData(TDlg_ObecnaData& Dialog, const std::string& Description,
                       const std::vector<std::string>& Note) {
  Dialog.TE_Popis->setText(QString::fromStdString(Description));
  QStringList lines;
  for (const std::string& line : Note) lines << QString::fromStdString(line);
  Dialog.ME_Poznamka->setPlainText(lines.join('\n'));
}

bool ExecuteDlgObecnaData(std::string& Description, std::vector<std::string>& Note,
                          QWidget* parent) {
  TDlg_ObecnaData dialog(parent);
  FillDlgObecnaData(dialog, Description, Note);
  if (QScreen* screen = dialog.screen())
    dialog.move(screen->availableGeometry().center() - dialog.rect().center());
  if (dialog.exec() != QDialog::Accepted) return false;
  Description = dialog.TE_Popis->text().toStdString();
  Note.clear();
  const QString text = dialog.ME_Poznamka->toPlainText();
  if (!text.isEmpty())
    for (const QString& line : text.split('\n')) Note.push_back(line.toStdString());
  return true;
}
