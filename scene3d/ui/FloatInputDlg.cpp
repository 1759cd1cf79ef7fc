/*
 * Builds a fixed-size modal dialog around one number field and runs it as a single blocking call.
 * The constructor lays out the controls and sets a starting format and range check;
 * ExecFloatInputDlg then fills in the caption, prompt, unit and limits of one question before
 * exec() and copies the number out after an accepted close.
 */
#include "FloatInputDlg.h"

#include "KVNumber.h"
#include "RCEditLimits.h"
#include "RCEdits.h"
#include "RCFormCheck.h"
#include "RCLabels.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <memory>

namespace velt::scene3d {

TFFloatInputDlg::TFFloatInputDlg(QWidget* Parent) : QDialog(Parent) {
  setObjectName("FFloatInputDlg");
  setWindowTitle(QString::fromUtf8("Editace offsetu pracovní roviny"));
  setFixedSize(230, 93);
  QFont F("Tahoma");
  F.setPixelSize(12);
  setFont(F);
  PromptGroupBox = new QGroupBox(this);
  PromptGroupBox->setGeometry(5, 0, 220, 54);
  LA_Popis = new QLabel("[<N>]", PromptGroupBox);
  LA_Popis->setObjectName("LA_Popis");
  LA_Popis->setGeometry(12, 23, 60, 14);
  PromptEdit = new ::TFloatEdit(PromptGroupBox);
  PromptEdit->setObjectName("PromptEdit");
  PromptEdit->setGeometry(80, 19, 89, 22);
  PromptEdit->AttrFormat()->SetPlaces(11);
  PromptEdit->AttrRange()->SetAllowEmpty(false);
  PromptEdit->SetExitChecks(ecFormat | ecRange);
  PromptEdit->SetInactiveAlign(iaRight);
  PromptEdit->SetValue(0);
  IL_Units = new ::TIndexLabel(PromptGroupBox);
  IL_Units->setObjectName("IL_Units");
  IL_Units->setGeometry(180, 22, 22, 17);
  IL_Units->SetCaption("[ - ]");
  BB_OK = new QPushButton("&OK", this);
  BB_OK->setGeometry(80, 61, 70, 27);
  BB_OK->setDefault(true);
  BB_Storno = new QPushButton("&Storno", this);
  BB_Storno->setGeometry(155, 61, 70, 27);
  // OK is not wired straight to accept(): the field checks run first, and a failed one leaves the
  // dialog open for correction.
  connect(BB_OK, &QPushButton::clicked, this, [this] {
    if (CheckControlsValid(this)) accept();
  });
  connect(BB_Storno, &QPushButton::clicked, this, &QDialog::reject);
}

bool ExecFloatInputDlg(const QString& Caption, const QString& Prompt, const QString& Units, double Limit,
                       double& Value) {
  auto Dlg = std::make_unique<TFFloatInputDlg>(QApplication::activeWindow());
  Dlg->setWindowTitle(Caption);
  Dlg->LA_Popis->setText(QString("%1 =").arg(Prompt));
  // A refusal names the prompt, as the label shows it without its " =".
  Dlg->PromptEdit->setAccessibleName(Prompt);
  // The range is symmetric, so a Limit of 500 admits -500 to 500; Limit must not be negative, or
  // the minimum would lie above the maximum.
  Dlg->PromptEdit->AttrRange()->SetMin(-Limit);
  Dlg->PromptEdit->AttrRange()->SetMax(Limit);
  SetEditLimit(Dlg->PromptEdit, Limit);
  // "mm" becomes "[mm]"; with no unit the caption set by the constructor stays.
  if (!Units.isEmpty()) Dlg->IL_Units->SetCaption(QString("[%1]").arg(Units));
  Dlg->PromptEdit->SetValue(Value);
  if (Dlg->exec() != QDialog::Accepted) return false;
  Value = Dlg->PromptEdit->Value();
  return true;
}

}  // namespace velt::scene3d
