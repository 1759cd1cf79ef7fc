/*
 * Asks for a lower and an upper whole number within given limits. Each number has an edit, which
 * holds the value, and a spin box whose arrows write into that edit. VyberOdDo runs Prepare, shows
 * the dialog and reads the edits after OK.
 */
#include "VyberDlg.h"

#include "DS_DlgSupp.h"

#include "QL_EditLimits.h"
#include "RCEdits.h"
#include "RCFormCheck.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace velt::plate {

TDlg_VyberOdDo::TDlg_VyberOdDo(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("Dlg_VyberOdDo"));
  setWindowTitle(QStringLiteral("Vyber skupinu"));
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  auto pair = [&](int Row, const char* Label, const char* Edit, const char* UpDown, TIntEdit*& E, QSpinBox*& U) {
    E = new TIntEdit(this);
    E->setObjectName(QLatin1String(Edit));
    U = new QSpinBox(this);
    U->setObjectName(QLatin1String(UpDown));
    // Only the arrows of the up-down show; the edit beside it holds the number.
    U->setFixedWidth(18);
    U->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    grid->addWidget(new QLabel(QString::fromUtf8(Label), this), Row, 0);
    grid->addWidget(E, Row, 1);
    grid->addWidget(U, Row, 2);
    // E is captured by value: the parameter is a reference that ends with the lambda call, while
    // the pointer stays good as long as the edit.
    connect(U, qOverload<int>(&QSpinBox::valueChanged), this, [E](int Value) { E->SetValue(Value); });
  };
  pair(0, "Od :", "IE_Dolni", "UD_Dolni", IE_Dolni, UD_Dolni);
  pair(1, "Do :", "IE_Horni", "UD_Horni", IE_Horni, UD_Horni);
  layout->addLayout(grid);
  QPushButton *ok = nullptr, *cancel = nullptr;
  OkCancelRow(this, layout, ok, cancel, QStringLiteral("&OK"), QStringLiteral("&Storno"));
}

bool TDlg_VyberOdDo::Prepare(std::int32_t Min, std::int32_t Max) {
  // Both limits must fit a signed 16-bit number; with a Max of 40000 the dialog is not shown.
  if (Min < -32768 || Max > 32767 || Min > 32767 || Max < -32768) return false;
  for (TIntEdit* e : {IE_Dolni, IE_Horni}) IntegerEntry(e, {static_cast<double>(Min), static_cast<double>(Max)});
  for (QSpinBox* u : {UD_Dolni, UD_Horni}) u->setRange(Min, Max);
  // Set directly, because a spin box signals only a change: with a Min of 0 the new spin box
  // already stands at 0 and would leave the edit unset.
  IE_Dolni->SetValue(Min);
  IE_Horni->SetValue(Max);
  UD_Dolni->setValue(Min);
  UD_Horni->setValue(Max);
  return true;
}

void TDlg_VyberOdDo::done(int Result) {
  // A failed check keeps the dialog open; cancelling skips the check.
  if (Result == QDialog::Accepted && !CheckControlsValid(this)) return;
  QDialog::done(Result);
}

// From and To are written only after OK, so the caller's values survive a cancel or refused
// limits.
bool VyberOdDo(std::int32_t Min, std::int32_t Max, std::int32_t& From, std::int32_t& To) {
  TDlg_VyberOdDo dialog;
  if (!dialog.Prepare(Min, Max)) return false;
  if (dialog.exec() != QDialog::Accepted) return false;
  From = dialog.IE_Dolni->Value();
  To = dialog.IE_Horni->Value();
  return true;
}

}  // namespace velt::plate
