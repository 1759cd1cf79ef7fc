/*
 * Builds a modal dialog for a schema's grid and carries the values between the two. The
 * constructor makes the widgets and wires the buttons; it knows nothing of the schema.
 * ShowGridSnapDialog fills the edits from the schema, runs the dialog and writes the values back
 * after OK, so a cancelled dialog leaves the schema as it was. OK closes the dialog once
 * CheckControlsValid has passed, which is why the values are read without a further check.
 */
#include "Dlg_Grid_Snap.h"

#include "GDESchem.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "VGLClass.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace velt {

namespace {

// The edit belongs to Parent, which deletes it. The object name repeats the field's name, so the
// widget can be found by it.
TFloatEdit* NewEdit(QWidget* Parent, const char* Name) {
  auto* edit = new TFloatEdit(Parent);
  edit->setObjectName(QString::fromLatin1(Name));
  edit->AttrFormat()->SetPlaces(11);
  edit->setAlignment(Qt::AlignRight);
  return edit;
}

}  // namespace

TDlg_GridSnap::TDlg_GridSnap(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("Dlg_GridSnap"));
  setWindowTitle(QString::fromUtf8("Nastavení mřížky a zarovnání"));
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(QString::fromUtf8("Mřížka souřadnic"), this);
  group->setObjectName(QStringLiteral("GB_MrizkaSouradnic"));
  auto* grid = new QGridLayout(group);
  FE_Pocatek_X = NewEdit(group, "FE_Pocatek_X");
  FE_Pocatek_Y = NewEdit(group, "FE_Pocatek_Y");
  FE_Velikost_X = NewEdit(group, "FE_Velikost_X");
  FE_Velikost_Y = NewEdit(group, "FE_Velikost_Y");
  // A grid's step is a length, 0 where there is no grid (a new schema's): never below.
  for (TFloatEdit* step : {FE_Velikost_X, FE_Velikost_Y}) step->AttrRange()->SetMin(0);
  // One row of seven cells: caption, then label, edit and unit for X and again for Y. The check
  // boxes below span the same seven columns.
  auto row = [&](int Row, const char* Caption, TFloatEdit* X, TFloatEdit* Y) {
    grid->addWidget(new QLabel(QString::fromUtf8(Caption), group), Row, 0);
    grid->addWidget(new QLabel(QStringLiteral("X:"), group), Row, 1);
    grid->addWidget(X, Row, 2);
    grid->addWidget(new QLabel(QStringLiteral("[m]"), group), Row, 3);
    grid->addWidget(new QLabel(QStringLiteral("Y:"), group), Row, 4);
    grid->addWidget(Y, Row, 5);
    grid->addWidget(new QLabel(QStringLiteral("[m]"), group), Row, 6);
  };
  row(0, "Počátek:", FE_Pocatek_X, FE_Pocatek_Y);
  row(1, "Velikost:", FE_Velikost_X, FE_Velikost_Y);
  // The Y edits are labelled "Y:" alone: a refusal names the row as well.
  FE_Pocatek_Y->setAccessibleName(QString::fromUtf8("Počátek Y"));
  FE_Velikost_Y->setAccessibleName(QString::fromUtf8("Velikost Y"));
  CB_ZobrazitMrizku = new QCheckBox(QString::fromUtf8("Zobrazit mřížku"), group);
  CB_ZobrazitMrizku->setObjectName(QStringLiteral("CB_ZobrazitMrizku"));
  CB_Zarovnavat = new QCheckBox(QString::fromUtf8("Zarovnávat do mřížky"), group);
  CB_Zarovnavat->setObjectName(QStringLiteral("CB_Zarovnavat"));
  grid->addWidget(CB_ZobrazitMrizku, 2, 0, 1, 7);
  grid->addWidget(CB_Zarovnavat, 3, 0, 1, 7);
  layout->addWidget(group);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  BB_OK = new QPushButton(QStringLiteral("OK"), this);
  BB_OK->setObjectName(QStringLiteral("BB_OK"));
  BB_OK->setDefault(true);
  BB_Storno = new QPushButton(QStringLiteral("Storno"), this);
  BB_Storno->setObjectName(QStringLiteral("BB_Storno"));
  buttons->addWidget(BB_OK);
  buttons->addWidget(BB_Storno);
  layout->addLayout(buttons);
  // A value that does not read as a number keeps the dialog open on that edit.
  connect(BB_OK, &QPushButton::clicked, this, [this] {
    if (CheckControlsValid(this)) accept();
  });
  connect(BB_Storno, &QPushButton::clicked, this, &QDialog::reject);
}

bool ShowGridSnapDialog(TCustomGDESchema& Schema, QWidget* Parent,
                        const std::function<void(TFloatEdit* Length)>& LengthEntry) {
  // The pointer frees the dialog on both returns; without it a dialog with a parent would live on
  // until the parent went.
  auto dialog = std::make_unique<TDlg_GridSnap>(Parent);
  // LengthEntry runs before the values are set, so what it changes on an edit is in place when the
  // schema's number arrives. An empty function leaves the edits as the constructor made them.
  if (LengthEntry)
    for (TFloatEdit* length :
         {dialog->FE_Pocatek_X, dialog->FE_Pocatek_Y, dialog->FE_Velikost_X, dialog->FE_Velikost_Y})
      LengthEntry(length);
  dialog->FE_Pocatek_X->SetValue(Schema.Grid().Origin().X());
  dialog->FE_Pocatek_Y->SetValue(Schema.Grid().Origin().Y());
  dialog->FE_Velikost_X->SetValue(Schema.Grid().Frequency().X());
  dialog->FE_Velikost_Y->SetValue(Schema.Grid().Frequency().Y());
  dialog->CB_ZobrazitMrizku->setChecked(Schema.GridShow());
  dialog->CB_Zarovnavat->setChecked(Schema.GridSnap());
  if (dialog->exec() != QDialog::Accepted) return false;
  // The edits go into a copy of the schema's grid, so whatever else the grid holds is carried over
  // by Assign, and the schema gets origin and spacing together in one SetGrid call.
  TGridClass grid;
  grid.Assign(Schema.Grid());
  grid.Origin().SetX(dialog->FE_Pocatek_X->Value());
  grid.Origin().SetY(dialog->FE_Pocatek_Y->Value());
  grid.Frequency().SetX(dialog->FE_Velikost_X->Value());
  grid.Frequency().SetY(dialog->FE_Velikost_Y->Value());
  Schema.SetGrid(grid);
  Schema.SetGridShow(dialog->CB_ZobrazitMrizku->isChecked());
  Schema.SetGridSnap(dialog->CB_Zarovnavat->isChecked());
  return true;
}

}  // namespace velt
