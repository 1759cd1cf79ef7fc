/*
 * Edits a lining's name and reference point in a small modal dialog. ExecuteVlastnostiOsteni fills
 * the edits, runs the dialog through the given runner and writes the caller's values back only
 * after acceptance.
 */
#include "OsteniZ_Dlg_Vlast.h"

#include "RCEdits.h"
#include "RCFormCheck.h"
#include "TunnelDialogSupport.h"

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
  FE_RefBodX = AddLengthRow(*grid, 1, "FE_RefBodX", "Referenční bod X :").Edit;
  FE_RefBodZ = AddLengthRow(*grid, 2, "FE_RefBodZ", "Referenční bod Z :").Edit;
  layout->addWidget(group);
  layout->addLayout(OkStornoRow(*this, this, BB_OK, BB_Storno));
}

// An accepted result first has to pass CheckControlsValid; if it fails, the dialog stays open with
// what was typed. Storno closes without that check.
void TOsteniZ_Dlg_Vlast::done(int Result) {
  if (Result == QDialog::Accepted && !CheckControlsValid(this)) return;
  QDialog::done(Result);
}

// The name gets the focus at each show, after the base class has handled the event.
void TOsteniZ_Dlg_Vlast::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  if (TE_Nazev->isVisible() && TE_Nazev->isEnabled()) TE_Nazev->setFocus();
}

// Name and RefPoint are untouched on Storno. The point's Y member carries the Z coordinate, so
// FE_RefBodZ is paired with RefPoint.Y in both directions.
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
