/*
 * Builds the OK and Storno row of a dialog: the buttons are children of the dialog, which deletes
 * them, while the returned row has no parent until the caller adds it to a layout.
 */
#include "RiruzZ_FrameHost.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

QHBoxLayout* OkStornoRow(QDialog* Dialog, QPushButton*& OK, QPushButton*& Storno) {
  auto* row = new QHBoxLayout;
  OK = new QPushButton(QStringLiteral("&OK"), Dialog);
  OK->setObjectName(QStringLiteral("BB_OK"));
  OK->setDefault(true);
  Storno = new QPushButton(QStringLiteral("&Storno"), Dialog);
  Storno->setObjectName(QStringLiteral("BB_Storno"));
  row->addStretch();
  row->addWidget(OK);
  row->addWidget(Storno);
  QObject::connect(OK, &QPushButton::clicked, Dialog, &QDialog::accept);
  QObject::connect(Storno, &QPushButton::clicked, Dialog, &QDialog::reject);
  return row;
}
