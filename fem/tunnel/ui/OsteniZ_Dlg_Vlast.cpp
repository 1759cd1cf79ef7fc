#include "OsteniZ_Dlg_Vlast.h"

#include "BrenzoZ_Dlg_1VolnyUzel.h"
#include "QL_Units.h"
#include "RCEdits.h"
#include "RCFormCheck.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velt::tunnel {

TOsteniZ_Dlg_Vlast::TOsteniZ_Dlg_Vlast(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("TOsteniZ_Dlg_Vlast"));
  setWindowTitle(QString::fromUtf8("Vlastnosti ostění"));
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(this);
  group->setObjectName(QStringLiteral("GB_Vlastnosti"));
  auto* grid = new QGridLayout(group);
  TE_Nazev = new TTextEdit(group);
  TE_Nazev->setObjectName(QStringLiteral("TE_Nazev"));
  grid->addWidget(new QLabel(QString::fromUtf8("Název :"), group), 0, 0);
  grid->addWidget(TE_Nazev, 0, 1, 1, 2);
  const std::string name = QuantityUnit(ql_unit::kMainLength);
  const QString unit = QStringLiteral("[%1]").arg(name.empty() ? QStringLiteral("m") : QString::fromStdString(name));
  FE_RefBodX = new TFloatEdit(group);
  FE_RefBodX->setObjectName(QStringLiteral("FE_RefBodX"));
  FE_RefBodZ = new TFloatEdit(group);
  FE_RefBodZ->setObjectName(QStringLiteral("FE_RefBodZ"));
  int row = 1;
  for (auto [edit, caption] : {std::pair{FE_RefBodX, "Referenční bod X :"}, std::pair{FE_RefBodZ, "Referenční bod Z :"}}) {
    brenzo::LengthEdit(edit);
    edit->SetExitChecks(ecFormat | ecRange);
    grid->addWidget(new QLabel(QString::fromUtf8(caption), group), row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(new QLabel(unit, group), row, 2);
    ++row;
  }
  layout->addWidget(group);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  BB_OK = new QPushButton(QString::fromUtf8("&OK"), this);
  BB_OK->setObjectName(QStringLiteral("BB_OK"));
  BB_OK->setDefault(true);
  BB_Storno = new QPushButton(QString::fromUtf8("&Storno"), this);
  BB_Storno->setObjectName(QStringLiteral("BB_Storno"));
  buttons->addWidget(BB_OK);
  buttons->addWidget(BB_Storno);
  layout->addLayout(buttons);
  connect(BB_OK, &QPushButton::clicked, this, &QDialog::accept);
  connect(BB_Storno, &QPushButton::clicked, this, &QDialog::reject);
}

void TOsteniZ_Dlg_Vlast::done(int Result) {
  if (Result == QDialog::Accepted && !CheckControlsValid(this)) return;
  QDialog::done(Result);
}

void TOsteniZ_Dlg_Vlast::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  if (TE_Nazev->isVisible() && TE_Nazev->isEnabled()) TE_Nazev->setFocus();
}

bool ExecuteVlastnostiOsteni(std::string& Name, TXYPt& RefPoint, QWidget* Owner, const TDialogRunner& Runner) {
  TOsteniZ_Dlg_Vlast dialog(Owner);
  dialog.TE_Nazev->setText(QString::fromStdString(Name));
  dialog.FE_RefBodX->SetValue(RefPoint.X);
  dialog.FE_RefBodZ->SetValue(RefPoint.Y);
  if (RunDialog(dialog, Runner) != QDialog::Accepted) return false;
  Name = dialog.TE_Nazev->text().toStdString();
  RefPoint = TXYPt{dialog.FE_RefBodX->Value(), dialog.FE_RefBodZ->Value()};
  return true;
}

}  // namespace velt::tunnel
