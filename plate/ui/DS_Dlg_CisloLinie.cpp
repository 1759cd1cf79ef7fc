/*
 * Asks for a line's number and accepts it only if the model has such a line. SelectLineDialog
 * fills the edit, runs the dialog and reads the number back; done holds the dialog open on a wrong
 * entry. The caller's number changes only when true is returned.
 */
#include "DS_Dlg_CisloLinie.h"

#include "ComUtils.h"
#include "DS_Data.h"
#include "DS_Dlg_1Item.h"
#include "DS_DlgSupp.h"
#include "KVMessage.h"
#include "QL_EditLimits.h"
#include "RCEdits.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

namespace velt::plate {

TDlg_CisloLinie::TDlg_CisloLinie(const TDSData* Model, QWidget* Parent) : QDialog(Parent), FModel(Model) {
  setObjectName(QStringLiteral("TDlg_CisloLinie"));
  setWindowTitle(QStringLiteral("Výběr linie"));
  auto* layout = new QVBoxLayout(this);
  auto* box = new QGroupBox(QStringLiteral("Číslo linie"), this);
  auto* grid = new QGridLayout(box);
  IE_Cislo = new TIntEdit(box);
  IE_Cislo->setObjectName(QStringLiteral("IE_Cislo"));
  // An empty entry is allowed here and passes done as an unset number.
  IntegerEntry(IE_Cislo, kItemNumberRange, {.AllowEmpty = true, .Places = 5});
  grid->addWidget(new QLabel(QStringLiteral("Číslo:"), box), 0, 0);
  grid->addWidget(IE_Cislo, 0, 1);
  layout->addWidget(box);
  OkCancelRow(this, layout, BT_OK, BT_Storno, QStringLiteral("&OK"), QStringLiteral("&Storno"));
  resize(178, 90);
}

void TDlg_CisloLinie::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  IE_Cislo->setFocus();
}

void TDlg_CisloLinie::done(int Result) {
  if (Result == QDialog::Accepted) {
    // The entry is checked first, so Value is read from a valid edit.
    if (!IE_Cislo->CheckValid()) return;
    const std::int32_t number = IE_Cislo->Value();
    // Without a model no number can be found, so anything but an empty entry is refused.
    if (!IsUnsetInt(number) && (!FModel || !FModel->LineByNumber(number))) {
      AppMessageDlg("Linie číslo " + std::to_string(number) + " neexistuje!", mkError, mbOK, -1, -1);
      IE_Cislo->setFocus();
      IE_Cislo->selectAll();
      return;
    }
  }
  QDialog::done(Result);
}

bool SelectLineDialog(std::int32_t& LineNumber, const TDSData* Model, QWidget* Parent) {
  TDlg_CisloLinie dialog(Model, Parent);
  // An unset number passed in is handed to the edit as it is.
  dialog.IE_Cislo->SetValue(LineNumber);
  if (dialog.exec() != QDialog::Accepted) return false;
  // An empty number chooses no line: the window keeps what it shows.
  const std::int32_t number = dialog.IE_Cislo->Value();
  if (IsUnsetInt(number)) return false;
  LineNumber = number;
  return true;
}

}  // namespace velt::plate
