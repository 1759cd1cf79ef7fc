/*
 * Builds the row of closing buttons for a plate dialog and turns a quantity's value and unit name
 * into text, with a plain fallback where no unit is given.
 */
#include "DS_DlgSupp.h"

#include "ComPtr.h"
#include "KVNumber.h"
#include "PhysUnits.h"

#include <QBoxLayout>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

#include <cstdio>

namespace velt::plate {

void OkCancelRow(QDialog* Dialog, QBoxLayout* Layout, QPushButton*& Ok, QPushButton*& Cancel, const QString& OkText,
                 const QString& CancelText) {
  auto* row = new QHBoxLayout;
  // The stretch comes first and takes the spare width, which pushes both buttons to the right
  // edge.
  row->addStretch(1);
  Ok = new QPushButton(OkText, Dialog);
  Ok->setObjectName(QStringLiteral("BB_OK"));
  Ok->setDefault(true);
  Cancel = new QPushButton(CancelText, Dialog);
  Cancel->setObjectName(QStringLiteral("BB_Storno"));
  QObject::connect(Ok, &QPushButton::clicked, Dialog, &QDialog::accept);
  QObject::connect(Cancel, &QPushButton::clicked, Dialog, &QDialog::reject);
  row->addWidget(Ok);
  row->addWidget(Cancel);
  Layout->addLayout(row);
}

std::string FormatInUnit(units::IFU_Base* Unit, double Value) {
  com::ComPtr<format::IFloatFormatAttr> f;
  // A missing unit, a failed call and an empty format all fall through to "%g", which writes 0.30
  // as "0.3".
  if (Unit && com::SUCCEEDED(Unit->GetFormat(f.Put())) && f) return FormatFloatValue(f.Get(), true, Value);
  char text[64];
  std::snprintf(text, sizeof text, "%g", Value);
  return text;
}

std::string UnitNameOf(units::IFU_Base* Unit) {
  std::string name;
  if (Unit) Unit->GetUnitName(&name);
  return name;
}

}  // namespace velt::plate
