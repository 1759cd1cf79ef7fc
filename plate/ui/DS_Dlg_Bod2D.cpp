/*
 * Lets the user enter a point's X and Y in the current length unit. The constructor builds both
 * rows through one lambda, and the caller reads the edits after the dialog is accepted. Every way
 * of closing ends in done, which is where the entries are checked.
 */
#include "DS_Dlg_Bod2D.h"
#include "DS_Dlg_1Item.h"

#include "DS_DlgSupp.h"
#include "DS_Units.h"
#include "RCEdits.h"
#include "RCFormCheck.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace velt::plate {

TDS_Dlg_Bod2D::TDS_Dlg_Bod2D(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("TDS_Dlg_Bod2D"));
  setWindowTitle(QStringLiteral("Souřadnice bodu"));
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(QStringLiteral("Souřadnice"), this);
  auto* grid = new QGridLayout(group);
  const QString unit = QString::fromStdString("[" + UnitNameOf(LengthUnit()) + "]");
  // Takes the member pointer by reference, so the new edit is stored in FE_X or FE_Y.
  auto edit = [&](TFloatEdit*& E, const char* Name, const char* Label, int Row) {
    E = new TFloatEdit(group);
    E->setObjectName(QLatin1String(Name));
    QuantityEdit(E, LengthUnit(), -kCoordinateLimit, kCoordinateLimit, false);
    grid->addWidget(new QLabel(QString::fromUtf8(Label), group), Row, 0);
    grid->addWidget(E, Row, 1);
    grid->addWidget(new QLabel(unit, group), Row, 2);
  };
  edit(FE_X, "FE_X", "Souřadnice X:", 0);
  edit(FE_Y, "FE_Y", "Souřadnice Y:", 1);
  layout->addWidget(group);
  OkCancelRow(this, layout, BT_OK, BT_Storno, QStringLiteral("&OK"), QStringLiteral("&Storno"));
}

void TDS_Dlg_Bod2D::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  FE_X->setFocus();
}

void TDS_Dlg_Bod2D::done(int Result) {
  // Cancelling skips the check, so a bad entry cannot hold the user in the dialog.
  if (Result == QDialog::Accepted && !CheckControlsValid(this)) return;
  QDialog::done(Result);
}

}  // namespace velt::plate
