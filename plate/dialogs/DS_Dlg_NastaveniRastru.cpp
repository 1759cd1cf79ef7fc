/*
 * Edits the origin, the steps and the angle of a raster in a small modal form. ShowRasterDialog
 * loads the five fields from the raster, runs the dialog and hands the values back in one
 * SetRaster call after acceptance; done stands between the two and refuses to accept while a field
 * fails its check.
 */
#include "DS_Dlg_NastaveniRastru.h"

#include "DS_Dlg_1Item.h"
#include "DS_DlgSupp.h"
#include "DS_Rastr.h"
#include "DS_Units.h"
#include "RCEdits.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velt::plate {

TDS_Dlg_NastaveniRastru::TDS_Dlg_NastaveniRastru(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("TDS_Dlg_NastaveniRastru"));
  setWindowTitle(QStringLiteral("Nastavení rastru"));
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(QStringLiteral("Rastr pro kreslení hodnot"), this);
  auto* grid = new QGridLayout(group);
  // E refers to the member pointer, so the helper fills FE_X and the others itself. Unit and Range
  // differ by field: the steps have their own range, apart from that of the coordinates.
  auto edit = [&](TFloatEdit*& E, const char* Name, units::IFU_Base* Unit, const TEntryRange& Range) {
    E = new TFloatEdit(group);
    E->setObjectName(QLatin1String(Name));
    QuantityEdit(E, Unit, Range);
  };
  edit(FE_X, "FE_X", LengthUnit(), kCoordinateRange);
  edit(FE_Y, "FE_Y", LengthUnit(), kCoordinateRange);
  edit(FE_DX, "FE_DX", LengthUnit(), kRasterStepRange);
  edit(FE_DY, "FE_DY", LengthUnit(), kRasterStepRange);
  edit(FE_Uhel, "FE_Uhel", AngleUnit(), kAngleRange);
  const QString length = UnitLabelText(LengthUnit()), angle = UnitLabelText(AngleUnit());
  grid->addWidget(new QLabel(QStringLiteral("Počátek:"), group), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("X"), group), 0, 1);
  grid->addWidget(FE_X, 0, 2);
  grid->addWidget(new QLabel(length, group), 0, 3);
  grid->addWidget(new QLabel(QStringLiteral("Y"), group), 0, 4);
  grid->addWidget(FE_Y, 0, 5);
  grid->addWidget(new QLabel(length, group), 0, 6);
  grid->addWidget(new QLabel(QStringLiteral("Krok:"), group), 1, 0);
  grid->addWidget(new QLabel(QStringLiteral("dX"), group), 1, 1);
  grid->addWidget(FE_DX, 1, 2);
  grid->addWidget(new QLabel(length, group), 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("dY"), group), 1, 4);
  grid->addWidget(FE_DY, 1, 5);
  grid->addWidget(new QLabel(length, group), 1, 6);
  grid->addWidget(new QLabel(QStringLiteral("Úhel:"), group), 2, 0);
  // Column 2 is shared with X and dX, so the three fields stand under each other.
  grid->addWidget(FE_Uhel, 2, 2);
  grid->addWidget(new QLabel(angle, group), 2, 3);
  layout->addWidget(group);
  OkCancelRow(this, layout, BB_OK, BB_Storno);
}

// Checks the fields in the order of the form and stops at the first that fails, leaving the dialog
// open. Any other result closes it unchecked, so bad input cannot block cancelling.
void TDS_Dlg_NastaveniRastru::done(int Result) {
  if (Result == QDialog::Accepted)
    for (TFloatEdit* e : {FE_X, FE_Y, FE_DX, FE_DY, FE_Uhel})
      if (!e->CheckValid()) return;
  QDialog::done(Result);
}

bool ShowRasterDialog(TDSRastr& Raster, QWidget* Parent) {
  TDS_Dlg_NastaveniRastru dialog(Parent);
  dialog.FE_X->SetValue(Raster.Origin.X);
  dialog.FE_Y->SetValue(Raster.Origin.Y);
  dialog.FE_DX->SetValue(Raster.Spacing.X);
  dialog.FE_DY->SetValue(Raster.Spacing.Y);
  dialog.FE_Uhel->SetValue(Raster.Angle);
  // Raster has been read but not changed up to here, so the caller's raster stays as it was on
  // cancel.
  if (dialog.exec() != QDialog::Accepted) return false;
  Raster.SetRaster({dialog.FE_X->Value(), dialog.FE_Y->Value()}, {dialog.FE_DX->Value(), dialog.FE_DY->Value()},
                   dialog.FE_Uhel->Value());
  return true;
}

}  // namespace velt::plate
