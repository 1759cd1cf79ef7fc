/*
 * Builds the row's three widgets as children of Dialog, which thereby owns them, and hands them
 * back by reference; the caller connects their signals and must add the returned layout, which has
 * no parent yet, to its own.
 */
#include "ImportDialogRow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace velt {

QHBoxLayout* ImportDialogRow(QWidget* Dialog, QCheckBox*& Labels, QPushButton*& Import, QPushButton*& Cancel) {
  auto* row = new QHBoxLayout;
  Labels = new QCheckBox(QString::fromUtf8("Označení bodů"), Dialog);
  Labels->setObjectName(QStringLiteral("CB_CisloBodu"));
  Labels->setChecked(true);
  row->addWidget(Labels);
  row->addStretch();
  Import = new QPushButton(QStringLiteral("&Import"), Dialog);
  Import->setObjectName(QStringLiteral("BB_OK"));
  Import->setEnabled(false);
  Import->setDefault(true);
  Cancel = new QPushButton(QStringLiteral("&Storno"), Dialog);
  Cancel->setObjectName(QStringLiteral("BB_Storno"));
  row->addWidget(Import);
  row->addWidget(Cancel);
  return row;
}

}  // namespace velt
