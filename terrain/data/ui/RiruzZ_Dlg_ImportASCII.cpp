/*
 * Lets the user pick a text file of points, the order of its coordinates, the use of point labels
 * and a scale for each axis, then imports it. The click handlers keep FileName, Order and
 * WithLabels up to date, while the scales are read from their edits only when Import is pressed.
 * BB_OKClick passes all of them to ImportASCIIPoints and hands the resulting terrain to the main
 * window. ImportDone links it with done, which accepts the dialog only after a finished import.
 */
#include "RiruzZ_Dlg_ImportASCII.h"

#include "FileDialogs.h"
#include "ImportDialogRow.h"
#include "KVMessage.h"
#include "QL_EditLimits.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "RCHooks.h"
#include "Riruz_Base.h"
#include "Riruz_MainWindow.h"
#include "RiruzZ_ImportASCII.h"
#include "VeltGB.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace {

// The scale of one axis: a factor within ±1 that is not 0 (a scale of 0 would put every point of
// the file on one line, two points on one spot), checked as the edit is left and again by Import.
// Its warning names the axis: "Měřítko X".
TFloatEdit* ScaleEdit(QWidget* Parent, const char* Name, const char* Caption) {
  auto* edit = new TFloatEdit(Parent);
  edit->setObjectName(QString::fromLatin1(Name));
  edit->setAccessibleName(QString::fromUtf8(Caption));
  velt::QuantityEntry(edit, velt::ql_unit::kRatio3, {.Places = 11, .DecPlaces = 3, .Range = velt::TFieldRange{-1, 1}});
  edit->AttrRange()->SetIncludeZero(false);
  edit->SetExitChecks(ecFormat | ecRange);
  // The starting value lies within the range, so an untouched edit passes the check made by
  // Import.
  edit->SetValue(1.0);
  return edit;
}

}  // namespace

TTR_Dlg_ImportASCII::TTR_Dlg_ImportASCII(ITRMainWindow& Main, QWidget* Parent) : QDialog(Parent), main_(Main) {
  setObjectName(QStringLiteral("TTR_Dlg_ImportASCII"));
  setWindowTitle(QStringLiteral("Import"));
  resize(327, 185);
  auto* layout = new QVBoxLayout(this);

  auto* file = new QHBoxLayout;
  file->addWidget(new QLabel(QStringLiteral("Soubor:"), this));
  TE_ImportFajl = new QLineEdit(this);
  TE_ImportFajl->setObjectName(QStringLiteral("TE_ImportFajl"));
  // The path cannot be typed: it comes only from B_OtevritClick, which keeps this text and
  // FileName equal.
  TE_ImportFajl->setEnabled(false);
  file->addWidget(TE_ImportFajl, 1);
  B_Otevrit = new QPushButton(QString::fromUtf8("&Otevřít"), this);
  B_Otevrit->setObjectName(QStringLiteral("B_Otevrit"));
  file->addWidget(B_Otevrit);
  layout->addLayout(file);

  auto* middle = new QHBoxLayout;
  FRGB_Typ = new TVeltRadioGroup(this);
  FRGB_Typ->setObjectName(QStringLiteral("FRGB_Typ"));
  FRGB_Typ->setTitle(QString::fromUtf8("Pořadí souřadnic"));
  // The item's index is what reaches the import as options.Order, 0 for XYZ up to 3 for ZYX, so
  // moving an item changes the meaning of the number.
  FRGB_Typ->SetItems({QStringLiteral("XYZ"), QStringLiteral("YXZ"), QStringLiteral("ZXY"), QStringLiteral("ZYX")});
  FRGB_Typ->SetItemIndex(0);
  middle->addWidget(FRGB_Typ);
  auto* scale = new TVeltGroupBox(QString::fromUtf8("Měřítko vstupních souřadnic"), this);
  auto* grid = new QGridLayout(scale);
  FE_X_nasobek = ScaleEdit(scale, "FE_X_nasobek", "Měřítko X");
  FE_Y_nasobek = ScaleEdit(scale, "FE_Y_nasobek", "Měřítko Y");
  FE_Z_nasobek = ScaleEdit(scale, "FE_Z_nasobek", "Měřítko Z");
  const char* captions[] = {"X  .", "Y  .", "Z  ."};
  TFloatEdit* edits[] = {FE_X_nasobek, FE_Y_nasobek, FE_Z_nasobek};
  for (int i = 0; i < 3; ++i) {
    grid->addWidget(new QLabel(QString::fromLatin1(captions[i]), scale), i, 0);
    grid->addWidget(edits[i], i, 1);
  }
  middle->addWidget(scale);
  layout->addLayout(middle);

  layout->addLayout(velt::ImportDialogRow(this, CB_CisloBodu, BB_OK, BB_Storno));

  // Matches the check box, which starts checked; setChecked does not emit clicked, so the handler
  // would not set this field.
  WithLabels = true;
  connect(B_Otevrit, &QPushButton::clicked, this, &TTR_Dlg_ImportASCII::B_OtevritClick);
  connect(FRGB_Typ, &TVeltRadioGroup::Click, this, &TTR_Dlg_ImportASCII::FRGB_TypClick);
  connect(CB_CisloBodu, &QCheckBox::clicked, this, &TTR_Dlg_ImportASCII::CB_CisloBoduClick);
  connect(BB_OK, &QPushButton::clicked, this, &TTR_Dlg_ImportASCII::BB_OKClick);
  connect(BB_Storno, &QPushButton::clicked, this, &QDialog::reject);
}

void TTR_Dlg_ImportASCII::B_OtevritClick() {
  velt::TFileDialog dialog;
  dialog.Filter = "ASCII formát (*.*)|*.*";
  dialog.DefaultExt = "*";
  dialog.FileName = FileName;
  // A cancelled file dialog keeps the earlier file, and the Import button stays as it was.
  if (!dialog.Execute(this)) return;
  FileName = dialog.FileName;
  TE_ImportFajl->setText(QString::fromStdString(FileName));
  BB_OK->setEnabled(true);
}

void TTR_Dlg_ImportASCII::FRGB_TypClick() { Order = FRGB_Typ->ItemIndex(); }

void TTR_Dlg_ImportASCII::CB_CisloBoduClick() { WithLabels = CB_CisloBodu->isChecked(); }

void TTR_Dlg_ImportASCII::BB_OKClick() {
  ImportDone = false;
  // A scale refused by its edit is not used: the file is read only with the three in range.
  if (!CheckControlsValid(this)) return;
  TImportASCIIOptions options;
  options.Order = Order;
  options.WithLabels = WithLabels;
  options.ScaleX = FE_X_nasobek->Value();
  options.ScaleY = FE_Y_nasobek->Value();
  options.ScaleZ = FE_Z_nasobek->Value();
  std::string error;
  std::unique_ptr<TTRData> data;
  BeginBusyCursor();
  try {
    data = ImportASCIIPoints(FileName, options, error);
  } catch (const std::exception& e) {
    // Turning the exception into text keeps data null, so both kinds of failure meet in the test
    // below, and the busy cursor is ended before any message appears.
    error = e.what();
  }
  EndBusyCursor();
  if (!data) {
    velt::AppMessage(error, velt::mkError, velt::mbOK);
    // The dialog stays open with its settings, so the user can change them or pick another file
    // and try again.
    return;
  }
  velt::TakeOverImportedTerrain(main_, std::move(data));
  // Has to be set before done, which would otherwise ignore the Accepted result and leave the
  // dialog open.
  ImportDone = true;
  done(QDialog::Accepted);
}

// QDialog::accept also ends here, so an accept that does not come from a finished import is
// dropped; a rejection passes through.
void TTR_Dlg_ImportASCII::done(int Result) {
  if (Result == QDialog::Accepted && !ImportDone) return;
  QDialog::done(Result);
}

// Runs the dialog modally; true means that a terrain was taken over, false that the user left
// without one.
bool ImportASCIIData(ITRMainWindow& Main, QWidget* Parent) {
  TTR_Dlg_ImportASCII dialog(Main, Parent);
  return dialog.exec() == QDialog::Accepted;
}
