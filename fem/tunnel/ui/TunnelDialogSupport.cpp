#include "TunnelDialogSupport.h"

#include "BrenzoZ_Dlg_1VolnyUzel.h"
#include "QL_Units.h"
#include "RCEdits.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace velt::tunnel {

QString LengthUnitLabel() {
  const std::string name = QuantityUnit(ql_unit::kMainLength);
  return QStringLiteral("[%1]").arg(name.empty() ? QStringLiteral("m") : QString::fromStdString(name));
}

TLengthRow AddLengthRow(QGridLayout& Grid, int Row, const char* Name, const char* Caption) {
  QWidget* parent = Grid.parentWidget();
  TLengthRow row;
  row.Caption = new QLabel(QString::fromUtf8(Caption), parent);
  row.Edit = new TFloatEdit(parent);
  row.Edit->setObjectName(QString::fromUtf8(Name));
  brenzo::LengthEdit(row.Edit);
  row.Edit->SetExitChecks(ecFormat | ecRange);
  row.Caption->setBuddy(row.Edit);
  row.Unit = new QLabel(LengthUnitLabel(), parent);
  Grid.addWidget(row.Caption, Row, 0);
  Grid.addWidget(row.Edit, Row, 1);
  Grid.addWidget(row.Unit, Row, 2);
  return row;
}

QHBoxLayout* OkStornoRow(QDialog& Dialog, QWidget* Parent, QPushButton*& OK, QPushButton*& Storno) {
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  OK = new QPushButton(QString::fromUtf8("&OK"), Parent);
  OK->setObjectName(QStringLiteral("BB_OK"));
  OK->setDefault(true);
  Storno = new QPushButton(QString::fromUtf8("&Storno"), Parent);
  Storno->setObjectName(QStringLiteral("BB_Storno"));
  buttons->addWidget(OK);
  buttons->addWidget(Storno);
  QObject::connect(OK, &QPushButton::clicked, &Dialog, &QDialog::accept);
  QObject::connect(Storno, &QPushButton::clicked, &Dialog, &QDialog::reject);
  return buttons;
}

}  // namespace velt::tunnel
