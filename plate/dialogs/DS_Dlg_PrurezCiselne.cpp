/*
 * Builds a modal form for typing a beam's cross-section as numbers, and moves the values between a
 * record and that form. The constructor creates the edits, done() refuses OK while a control is
 * invalid, and ShowNumericSectionDialog fills the edits, runs the form and reads them back. The
 * record is therefore written only from input that passed the check.
 */
#include "DS_Dlg_PrurezCiselne.h"

#include "DS_Dlg_1Item.h"
#include "DS_DlgSupp.h"
#include "DS_Units.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "RCLabels.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velt::plate {


TDlg_PrurezCiselne::TDlg_PrurezCiselne(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("TDlg_PrurezCiselne"));
  setWindowTitle(QStringLiteral("Průřez nosníku"));
  resize(346, 170);
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("Popis :"), this), 0, 0);
  TE_Prur_Nazev = new TTextEdit(this);
  TE_Prur_Nazev->setObjectName(QStringLiteral("TE_Prur_Nazev"));
  TE_Prur_Nazev->AttrRange()->SetAllowEmpty(false);
  TE_Prur_Nazev->SetInactiveAlign(iaLeft);
  grid->addWidget(TE_Prur_Nazev, 0, 1, 1, 3);
  // Each row holds the address of the member pointer it fills, so one loop can create the four
  // edits and still leave them reachable by name. The power is 4 for It and I2 and 2 for the
  // areas.
  const struct {
    TFloatEdit** edit;
    const char* name;
    const char* label;
    const char* symbol;
    int power;
  } rows[] = {
      {&FE_It, "FE_It", "Tuhost v prostém kroucení", "I\\_t\\- :", 4},
      {&FE_I2, "FE_I2", "Moment setrvačnosti", "I\\_2\\- :", 4},
      {&FE_A, "FE_A", "Plocha průřezu", "A :", 2},
      {&FE_As, "FE_As", "Smyková plocha", "A\\_s\\- :", 2},
  };
  int r = 1;
  for (const auto& row : rows) {
    grid->addWidget(new QLabel(QString::fromUtf8(row.label), this), r, 0);
    auto* symbol = new TIndexLabel(this);
    symbol->SetCaption(QString::fromUtf8(row.symbol));
    grid->addWidget(symbol, r, 1);
    auto* e = new TFloatEdit(this);
    e->setObjectName(QLatin1String(row.name));
    QuantityEdit(e, SectionUnit(), kSectionValueRange);
    // Section values in metres are small: a 0.1 by 0.1 square has I2 = 0.1^4 / 12 = 0.00000833333,
    // which fewer places would cut short.
    e->AttrFormat()->SetDecPlaces(11);
    e->SetInactiveAlign(iaRight);
    e->SetCapturedEnter(true);
    grid->addWidget(e, r, 2);
    auto* unit = new TIndexLabel(this);
    // The power goes into the label only; the edit itself gets the same SectionUnit() in each row.
    unit->SetCaption(UnitLabelText(SectionUnit(), row.power));
    grid->addWidget(unit, r, 3);
    *row.edit = e;
    ++r;
  }
  layout->addLayout(grid);
  OkCancelRow(this, layout, BB_OK, BB_Storno);
}

void TDlg_PrurezCiselne::done(int Result) {
  // Returning without QDialog::done keeps the window open for correction. Cancelling skips the
  // check, so invalid input can't trap the user.
  if (Result == QDialog::Accepted && !CheckControlsValid(this)) return;
  QDialog::done(Result);
}

bool ShowNumericSectionDialog(DDlg_PrurezCiselne& Record, QWidget* Parent) {
  TDlg_PrurezCiselne dialog(Parent);
  dialog.TE_Prur_Nazev->setText(QString::fromStdString(Record.Popis));
  dialog.FE_It->SetValue(Record.It);
  dialog.FE_I2->SetValue(Record.I2);
  dialog.FE_A->SetValue(Record.A);
  dialog.FE_As->SetValue(Record.As);
  // Leaving here on cancel keeps the caller's record as it was.
  if (dialog.exec() != QDialog::Accepted) return false;
  Record.Popis = dialog.TE_Prur_Nazev->text().toStdString();
  Record.It = dialog.FE_It->Value();
  Record.I2 = dialog.FE_I2->Value();
  Record.A = dialog.FE_A->Value();
  Record.As = dialog.FE_As->Value();
  return true;
}

}  // namespace velt::plate
