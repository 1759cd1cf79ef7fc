/*
 * Asks for a node number and lets OK through only when the model has that node. The constructor
 * hangs the existence check on the number field, and done asks the field again before the dialog
 * may close. The model is only read; its pointer is kept, so it must outlive the dialog.
 */
#include "DS_Dlg_CisloStycniku.h"

#include "ComUtils.h"
#include "DS_Data.h"
#include "DS_Dlg_1Item.h"
#include "DS_DlgSupp.h"
#include "KVMessage.h"
#include "QL_EditLimits.h"
#include "RCEdits.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace velt::plate {

TDlg_CisloStycniku::TDlg_CisloStycniku(const TDSData* Model, QWidget* Parent) : QDialog(Parent), FModel(Model) {
  setObjectName(QStringLiteral("TDlg_CisloStycniku"));
  setWindowTitle(QStringLiteral("Výběr styčníku"));
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(QStringLiteral("Číslo styčníku"), this);
  auto* grid = new QGridLayout(group);
  IE_Cislo = new TIntEdit(group);
  IE_Cislo->setObjectName(QStringLiteral("IE_Cislo"));
  IE_Cislo->SetMaxLength(5);
  IntegerEntry(IE_Cislo, kItemNumberRange, {.AllowEmpty = true});
  // The range is the model's nodes: a number without a node says so and keeps the dialog open.
  IE_Cislo->OnCheckRange = [this](TCustomTextEdit*) {
    const std::int32_t n = IE_Cislo->Value();
    if (IsUnsetInt(n)) return true;
    // Without a model every number is refused, as is 0 or a negative one.
    if (n >= 1 && FModel && FModel->NodeByNumber(n)) return true;
    AppMessageDlg("Styčník číslo " + std::to_string(n) + " neexistuje!", mkError, mbOK, 0, -1);
    return false;
  };
  grid->addWidget(new QLabel(QStringLiteral("Číslo:"), group), 0, 0);
  grid->addWidget(IE_Cislo, 0, 1);
  layout->addWidget(group);
  OkCancelRow(this, layout, BT_OK, BT_Storno, QStringLiteral("&OK"), QStringLiteral("&Storno"));
}

void TDlg_CisloStycniku::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  IE_Cislo->setFocus();
}

void TDlg_CisloStycniku::done(int Result) {
  // An empty field passes the range check above, so it is refused here separately. Cancelling
  // skips both tests and closes even over a wrong number.
  if (Result == QDialog::Accepted && (!IE_Cislo->CheckValid() || IsUnsetInt(IE_Cislo->Value()))) return;
  QDialog::done(Result);
}

}  // namespace velt::plate
