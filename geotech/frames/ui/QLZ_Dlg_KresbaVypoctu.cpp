#include "QLZ_Dlg_KresbaVypoctu.h"

#include "QL_Vystup_Supp.h"

#include <QCheckBox>
#include <QColor>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

TQLZ_Dlg_KresbaVypoctu::TQLZ_Dlg_KresbaVypoctu(QWidget* Parent) : QDialog(Parent) {
  setObjectName("QLZ_Dlg_KresbaVypoctu");
  setWindowTitle(QString::fromUtf8("Nastavení kresby výpočtu"));
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(this);
  auto* groupLayout = new QVBoxLayout(group);
  CB_KreslitBarevne = new QCheckBox(QString::fromUtf8("Vykreslování konstrukce podle nastavení desktopu"), group);
  CB_KreslitBarevne->setObjectName("CB_KreslitBarevne");
  groupLayout->addWidget(CB_KreslitBarevne);
  layout->addWidget(group);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  BB_OK = new QPushButton(QString::fromUtf8("&OK"), this);
  BB_OK->setObjectName("BB_OK");
  BB_OK->setDefault(true);
  BB_Storno = new QPushButton(QString::fromUtf8("&Storno"), this);
  BB_Storno->setObjectName("BB_Storno");
  buttons->addWidget(BB_OK);
  buttons->addWidget(BB_Storno);
  layout->addLayout(buttons);
  connect(BB_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BB_Storno, &QPushButton::clicked, this, &QDialog::reject);
}

bool ShowCalcDrawingDialog(bool& Flag, QWidget* Parent) {
  TQLZ_Dlg_KresbaVypoctu dialog(Parent);
  dialog.CB_KreslitBarevne->setChecked(Flag);
  if (dialog.exec() != QDialog::Accepted) return false;
  Flag = dialog.CB_KreslitBarevne->isChecked();
  return true;
}

namespace velt {

namespace {

void Apply(QLabel* Label, const TLabelText& Text) {
  if (!Label) return;
  Label->setText(QString::fromStdString(Text.Text));
  QPalette palette = Label->palette();
  // Colours are 0x00BBGGRR values.
  palette.setColor(QPalette::WindowText,
                   QColor(Text.Colour & 0xFF, (Text.Colour >> 8) & 0xFF, (Text.Colour >> 16) & 0xFF));
  Label->setPalette(palette);
}

}  // namespace

void ShowVerdict(bool Satisfied, QLabel* Verdict, QLabel* Percent, double U) {
  TLabelText verdict, percent;
  ShowVerdict(Satisfied, verdict, percent, U);
  Apply(Verdict, verdict);
  if (Percent) Percent->setText(QString::fromStdString(percent.Text));
}

void ShowNotComputed(QLabel* Verdict, QLabel* Percent) {
  TLabelText verdict, percent;
  ShowNotComputed(verdict, percent);
  Apply(Verdict, verdict);
  if (Percent) Percent->clear();
}

}  // namespace velt
